/*
 * Builds the tile of one file entry: a fixed-size frame with a thumbnail box painted through a
 * callback, a name label and two corner buttons shown only while the tile is highlighted.
 * SetFileInfo links tile and entry both ways through SetFrame. The destructor and the next
 * SetFileInfo undo that link only while the entry still names this tile. Mouse enter and leave
 * switch the highlight, and clicks reach the owner only through those On callbacks that are set.
 */
#include "dialogs/open_file/fra_open_file.h"

#include "base/options.h"

#include <QAbstractScrollArea>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QToolButton>

namespace {

// The thumbnail's box; it paints through its tile.
class TThumbnailBox : public QWidget {
public:
    TThumbnailBox(QWidget* Parent, std::function<void(QPainter&)> Paint)
        : QWidget(Parent), FPaint(std::move(Paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPaint(painter);
    }

private:
    std::function<void(QPainter&)> FPaint;
};

// Makes a flat 18 × 18 button at X, 2 px from the top, hidden until HighlightOn shows it.
QToolButton* EckKnopf(QWidget* Parent, int X, const QString& Text)
{
    auto* button = new QToolButton(Parent);
    button->setGeometry(X, 2, 18, 18);
    button->setText(Text);
    button->setAutoRaise(true);
    button->hide();
    return button;
}

void SetTextColor(QLabel& Label, TColor Color)
{
    QPalette palette = Label.palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(Color));
    Label.setPalette(palette);
}

}  // namespace

TFraOpenFile::TFraOpenFile(QWidget* Parent) : QFrame(Parent)
{
    setFixedSize(Breite, Hoehe);
    QPalette palette = this->palette();
    // This colour shows only while autoFillBackground is on, which HighlightOn sets and
    // HighlightOff clears.
    palette.setColor(QPalette::Window, ColorToQColor(Farbe));
    setPalette(palette);
    // The parent's background shows until the mouse comes over the tile.
    setAutoFillBackground(false);

    PaintBox1 = new TThumbnailBox(this, [this](QPainter& Painter) { PaintBox1Paint(Painter); });
    PaintBox1->setGeometry(5, 5, 150, 150);
    LbDateiname = new QLabel(this);
    LbDateiname->setGeometry(5, 160, 150, 16);
    LbDateiname->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetTextColor(*LbDateiname, clWhite);
    // Breite - 20 puts the remove button at x 140, 2 px from the right edge, as the favourite mark
    // is at x 2 on the left.
    BtnRemove = EckKnopf(this, Breite - 20, QStringLiteral("\u00D7"));
    BtnRemove->setToolTip(QStringLiteral("Datei aus Auswahl entfernen.\r\n(Löscht nicht die Datei!)"));
    BtnFavorit = EckKnopf(this, 2, QStringLiteral("\u2605"));
    connect(BtnRemove, &QToolButton::clicked, this, [this] {
        if (OnClickRemove)
            OnClickRemove(this);
    });
}

TFraOpenFile::~TFraOpenFile()
{
    // Another tile may have taken the entry since, so the link is cleared only when it still
    // points here.
    if (FFileInfo && FFileInfo->Frame() == this) {
        FFileInfo->SetFrame(nullptr);
    }
}

void TFraOpenFile::SetFileInfo(TImageFileInfo* Value, TColor TextColor, bool CanDelete)
{
    if (FFileInfo && FFileInfo->Frame() == this)
        FFileInfo->SetFrame(nullptr);
    FFileInfo = Value;
    FTextColor = TextColor;
    FCanDelete = CanDelete;
    // With a null Value the label keeps its former text; only its colour and the thumbnail are
    // refreshed.
    if (FFileInfo) {
        FFileInfo->SetFrame(this);
        LbDateiname->setText(LbDateiname->fontMetrics().elidedText(FFileInfo->Filename() + FFileInfo->FileSuffix(),
                                                                   Qt::ElideMiddle, LbDateiname->width()));
    }
    SetTextColor(*LbDateiname, TextColor);
    PaintBox1->update();
}

bool TFraOpenFile::IsVisible() const
{
    const QWidget* parent = parentWidget();
    // The viewport of the scroll box the tile lies in.
    while (parent && !qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
        parent = parent->parentWidget();
    if (!parent)
        return true;
    // The tile's rectangle in viewport coordinates; a tile at y -200 spans -200 to -21 and misses
    // a viewport that starts at 0.
    const QRect tile(mapTo(parent, QPoint(0, 0)), size());
    return tile.intersects(parent->rect());
}

void TFraOpenFile::RepaintImage()
{
    PaintBox1->update();
}

void TFraOpenFile::HighlightOn()
{
    if (!isEnabled())
        return;
    // Built once from a 10 px rounded rectangle and kept after HighlightOff; the corner point (0,
    // 0) falls outside it.
    if (!FRounded) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
        FRounded = true;
    }
    setAutoFillBackground(true);
    SetTextColor(*LbDateiname, clBlack);
    BtnFavorit->setVisible(FFileInfo && FFileInfo->IstFavorit());
    BtnRemove->setVisible(FCanDelete);
    if (OnShowInfos)
        OnShowInfos(FFileInfo);
}

void TFraOpenFile::HighlightOff()
{
    setAutoFillBackground(false);
    SetTextColor(*LbDateiname, FTextColor);
    BtnFavorit->hide();
    BtnRemove->hide();
    if (OnShowInfos)
        OnShowInfos(nullptr);
}

void TFraOpenFile::enterEvent(QEnterEvent* Event)
{
    QFrame::enterEvent(Event);
    HighlightOn();
}

void TFraOpenFile::leaveEvent(QEvent* Event)
{
    QFrame::leaveEvent(Event);
    // A tile disabled while highlighted stays highlighted after the mouse leaves.
    if (isEnabled())
        HighlightOff();
}

void TFraOpenFile::mouseReleaseEvent(QMouseEvent* Event)
{
    // A release outside the tile, after dragging off it, does not choose the entry and goes to
    // QFrame instead.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClickFrame)
        OnClickFrame(FFileInfo);
    else
        QFrame::mouseReleaseEvent(Event);
}

void TFraOpenFile::PaintBox1Paint(QPainter& Painter)
{
    if (FFileInfo)
        FFileInfo->DrawImage(Painter, QRectF(PaintBox1->rect()));
}
