/*
 * Draws lines of fixed-width text under a character ruler and lets the mouse add, move and delete
 * column breaks in a sorted vector that the caller owns. Setze hands over the lines, the vector
 * and the scroll length, and Bereiche places both scroll bars and sizes their ranges from the
 * widget size and one character cell. Position turns a pixel x into a character boundary. While a
 * break is dragged, the press, move and release handlers share FZiehen, FVon, FBis and FZiehPos,
 * and only the release writes the new position back into the vector.
 */
#include "dialogs/calendar_data/text_import_umbrueche.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// Thickness in pixels of both scroll bars; the text area and the ruler take the rest of the
// widget.
constexpr int BarDicke = 16;

}  // namespace

TUmbruchEditor::TUmbruchEditor(QWidget* Parent) : QWidget(Parent)
{
    QFont schrift(QStringLiteral("Courier New"), 10);
    schrift.setStyleHint(QFont::TypeWriter);
    setFont(schrift);
    const QFontMetrics metrics(schrift);
    // The typewriter hint asks for a fixed-pitch font, so the advance of X serves as every
    // column's width; max(1, …) keeps the divisions in Bereiche and Position from dividing by
    // zero.
    FZeichenBreite = std::max(1, metrics.horizontalAdvance(u'X'));
    FZeilenHoehe = std::max(1, metrics.height());
    HorzBar = new QScrollBar(Qt::Horizontal, this);
    VertBar = new QScrollBar(Qt::Vertical, this);
    // Scrolling only changes the offsets that paintEvent reads, so a repaint is all that is
    // needed.
    connect(HorzBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(VertBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void TUmbruchEditor::Setze(const QStringList* Zeilen, std::vector<int>* Umbrueche, int Laenge)
{
    FZeilen = Zeilen;
    FUmbrueche = Umbrueche;
    FLaenge = Laenge;
    // A drag left over from an earlier vector would otherwise index into the new one.
    FZiehen = -1;
    HorzBar->setValue(0);
    VertBar->setValue(0);
    Bereiche();
    update();
}

void TUmbruchEditor::Bereiche()
{
    HorzBar->setGeometry(0, height() - BarDicke, width() - BarDicke, BarDicke);
    VertBar->setGeometry(width() - BarDicke, 0, BarDicke, height() - BarDicke);
    // Example: a 656-pixel-wide widget with 8-pixel cells shows (656 - 16) / 8 = 80 columns, so a
    // Laenge of 120 scrolls from 0 to 40.
    const int spalten = (width() - BarDicke) / FZeichenBreite;
    const int zeilen = (height() - BarDicke - LinealHoehe) / FZeilenHoehe;
    HorzBar->setRange(0, std::max(0, FLaenge - spalten));
    HorzBar->setPageStep(std::max(1, spalten));
    VertBar->setRange(0, std::max(0, int(FZeilen ? FZeilen->size() : 0) - zeilen));
    VertBar->setPageStep(std::max(1, zeilen));
}

void TUmbruchEditor::resizeEvent(QResizeEvent*)
{
    Bereiche();
}

int TUmbruchEditor::Position(int X) const
{
    // Rounds to the nearest boundary: with 8-pixel cells, x = 3 gives (3 + 4) / 8 = 0 and x = 4
    // gives 1; then the first visible column is added.
    return (X + FZeichenBreite / 2) / FZeichenBreite + HorzBar->value();
}

int TUmbruchEditor::UmbruchBei(int Position) const
{
    if (!FUmbrueche)
        return -1;
    // An exact match is required, and the result is the break's index in the vector, not its
    // position.
    const auto stelle = std::find(FUmbrueche->begin(), FUmbrueche->end(), Position);
    return stelle == FUmbrueche->end() ? -1 : int(stelle - FUmbrueche->begin());
}

void TUmbruchEditor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int breite = width() - BarDicke;
    const int hoehe = height() - BarDicke;
    p.fillRect(0, 0, breite, hoehe, Qt::white);
    p.setPen(Qt::black);
    const int links = HorzBar->value();
    QFont lineal(QStringLiteral("Arial"), 8);
    p.setFont(lineal);
    for (int x = 0, pos = links; x < breite; x += FZeichenBreite, ++pos) {
        // Every column gets a tick, with a longer one on multiples of 5; numbers appear only on
        // every tenth column from 10 on.
        const int strich = pos % 5 == 0 ? 4 : 2;
        p.drawLine(x, LinealHoehe - 3 - strich, x, LinealHoehe - 3);
        if (pos >= 10 && pos % 10 == 0)
            p.drawText(QRect(x - 20, 0, 40, LinealHoehe - 8), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(pos));
    }
    p.drawLine(0, LinealHoehe - 2, breite, LinealHoehe - 2);
    p.drawLine(0, LinealHoehe - 1, breite, LinealHoehe - 1);
    p.setFont(font());
    const QFontMetrics metrics(font());
    // Each line is cut to the visible columns plus one partly visible column, starting at the
    // horizontal offset.
    for (int z = VertBar->value(), y = LinealHoehe; FZeilen && z < FZeilen->size() && y < hoehe;
         ++z, y += FZeilenHoehe)
        p.drawText(0, y + metrics.ascent(), FZeilen->at(z).mid(links, breite / FZeichenBreite + 1));
    if (!FUmbrueche)
        return;
    for (size_t i = 0; i < FUmbrueche->size(); ++i) {
        // The dragged break is skipped here and drawn at its live position further below.
        if (int(i) == FZiehen)
            continue;
        const int x = ((*FUmbrueche)[i] - links) * FZeichenBreite;
        p.setPen(Qt::red);
        p.drawLine(x, LinealHoehe, x, hoehe);
        const QPoint dreieck[3] = {{x - 4, LinealHoehe - 6}, {x + 4, LinealHoehe - 6}, {x, LinealHoehe - 1}};
        p.setBrush(Qt::red);
        p.drawPolygon(dreieck, 3);
    }
    if (FZiehen >= 0) {
        const int x = (FZiehPos - links) * FZeichenBreite;
        // XOR with white inverts a 3-pixel strip, so the dragged break stays visible over both
        // text and background.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(x - 1, LinealHoehe, 3, hoehe - LinealHoehe, Qt::white);
    }
}

void TUmbruchEditor::mousePressEvent(QMouseEvent* Event)
{
    if (!FUmbrueche || Event->button() != Qt::LeftButton)
        return;
    const int pos = Position(Event->position().toPoint().x());
    const int index = UmbruchBei(pos);
    FGedrueckt = index;
    if (index >= 0) {
        FZiehen = index;
        // The drag limits are the neighbouring breaks, or 0 and INT_MAX at the ends;
        // mouseMoveEvent keeps the break strictly between them, so the vector stays sorted.
        FVon = index > 0 ? (*FUmbrueche)[size_t(index - 1)] : 0;
        FBis = size_t(index + 1) < FUmbrueche->size() ? (*FUmbrueche)[size_t(index + 1)] : INT_MAX;
        FZiehPos = pos;
    } else if (pos > 0) {
        FUmbrueche->insert(std::lower_bound(FUmbrueche->begin(), FUmbrueche->end(), pos), pos);
    }
    update();
}

void TUmbruchEditor::mouseMoveEvent(QMouseEvent* Event)
{
    if (FZiehen < 0)
        return;
    const int pos = Position(Event->position().toPoint().x());
    if (pos > FVon && pos < FBis) {
        FZiehPos = pos;
        update();
    }
}

void TUmbruchEditor::mouseReleaseEvent(QMouseEvent*)
{
    // Only a drag that started on a break writes anything back.
    if (FZiehen < 0)
        return;
    (*FUmbrueche)[size_t(FZiehen)] = FZiehPos;
    FZiehen = -1;
    update();
}

void TUmbruchEditor::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so
    // FGedrueckt still names the break that the first press hit.
    if (FUmbrueche && FGedrueckt >= 0 && size_t(FGedrueckt) < FUmbrueche->size())
        FUmbrueche->erase(FUmbrueche->begin() + FGedrueckt);
    FGedrueckt = -1;
    FZiehen = -1;
    update();
}

void TUmbruchEditor::wheelEvent(QWheelEvent* Event)
{
    // At 120 units per wheel notch, one notch scrolls 3 lines; setValue clamps the result to the
    // range.
    VertBar->setValue(VertBar->value() - Event->angleDelta().y() / 40);
}
