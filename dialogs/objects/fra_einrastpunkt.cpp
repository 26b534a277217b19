/*
 * Edits the snap point of one bound TFeldBasis using two rows of radio buttons, one horizontal and
 * one vertical, each row in its own panel. A small picture marks the chosen point with a red
 * cross. Every button runs Click, which reads both rows, writes both positions into the object,
 * redraws the picture and reports OnChanged. SetFeld loads the buttons and the picture under a
 * lock on FUpdating, which Click checks.
 */
#include "dialogs/objects/fra_einrastpunkt.h"

#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "document/feld_basis.h"

#include <QLabel>
#include <QPainter>

namespace {

// Help context number given to the frame for its help topic.
constexpr int32_t EinrastpunktHelpContext = 113;

TMyRadioButton* Radio(QWidget* Parent, const QString& Text, int X)
{
    auto* button = new TMyRadioButton(Parent);
    button->setText(Text);
    // Every button sits at y 4 in its row and is 70 pixels wide; X places it in its column.
    button->setGeometry(X, 4, 70, 22);
    return button;
}

TLumPanel* Panel(QWidget* Parent, const QString& Caption, int Y)
{
    TLumPanel* panel = AddPanel(Parent, QRect(8, Y, 320, 30));
    AddLabel(panel, Caption, 4, 7);
    return panel;
}

}  // namespace

void TEinrastBild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The inner rectangle from (10, 10) to (width − 10, height − 10).
    const int links = 10;
    const int oben = 10;
    // For the 211 by 76 box this gives left 10, right 201, top 10 and bottom 66.
    const int rechts = width() - 10;
    const int unten = height() - 10;
    // A QRect made from two points includes both corners, so subtracting 1 makes the grey area end
    // just before rechts and unten. A cross at the right or bottom then sits on the edge.
    painter.fillRect(QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)), QColor(192, 192, 192));
    // 0 picks the near edge, 2 the far edge and any other value the middle. In the 211-wide box
    // the middle is x 105.
    const int x = Horizontal == 0 ? links : Horizontal == 2 ? rechts : (links + rechts) / 2;
    const int y = Vertikal == 0 ? oben : Vertikal == 2 ? unten : (oben + unten) / 2;
    painter.setPen(QPen(Qt::red, 3));
    // Two 10-pixel diagonals in a 3-pixel red pen form the cross.
    painter.drawLine(x - 5, y - 5, x + 5, y + 5);
    painter.drawLine(x - 5, y + 5, x + 5, y - 5);
}

TFraEinrastpunkt::TFraEinrastpunkt(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, EinrastpunktHelpContext);
    resize(440, 260);
    AddLabel(this, QStringLiteral("Das Objekt rastet am folgendem Punkt der Objektfläche ein:"), 12, 12);
    PnHorizontal = Panel(this, QStringLiteral("Horizontal:"), 36);
    RBLinks = Radio(PnHorizontal, QStringLiteral("Links"), 90);
    RBHMitte = Radio(PnHorizontal, QStringLiteral("Mitte"), 165);
    RBRechts = Radio(PnHorizontal, QStringLiteral("Rechts"), 240);
    PnVertikal = Panel(this, QStringLiteral("Vertikal:"), 68);
    RBOben = Radio(PnVertikal, QStringLiteral("Oben"), 90);
    RBVMitte = Radio(PnVertikal, QStringLiteral("Mitte"), 165);
    RBUnten = Radio(PnVertikal, QStringLiteral("Unten"), 240);
    PaintBox1 = new TEinrastBild(this);
    PaintBox1->setGeometry(100, 106, 211, 76);
    auto* hinweis = new QLabel(QStringLiteral("Der gleiche Punkt wird verwendet, wenn das Objekt an den\n"
                                              "Gitterlinien einrastet, und er wird als erster geprüft,\n"
                                              "wenn das Objekt an den Führungslinien einrastet."),
                               this);
    hinweis->move(12, 194);
    hinweis->adjustSize();
    for (TMyRadioButton* button : {RBLinks, RBHMitte, RBRechts, RBOben, RBVMitte, RBUnten})
        button->OnClick = [this](TObject*) { Click(); };
}

TFraEinrastpunkt::~TFraEinrastpunkt() = default;

void TFraEinrastpunkt::SetFeld(TFeldBasis* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    TLadeSperre sperre(FUpdating);
    TMyRadioButton* const horizontal[] = {RBLinks, RBHMitte, RBRechts};
    TMyRadioButton* const vertikal[] = {RBOben, RBVMitte, RBUnten};
    // SnapHPos and SnapVPos index the arrays directly, so they must lie from 0 to 2, in the order
    // left or top, middle, right or bottom.
    horizontal[Feld->SnapHPos()]->setChecked(true);
    vertikal[Feld->SnapVPos()]->setChecked(true);
    // The picture takes the same values, so it shows the loaded point.
    PaintBox1->Horizontal = Feld->SnapHPos();
    PaintBox1->Vertikal = Feld->SnapVPos();
    PaintBox1->update();
}

void TFraEinrastpunkt::Click()
{
    if (FUpdating || !FFeld)
        return;
    // If no button in a row is checked, the left or top position is taken.
    const TSnapHPos h = RBRechts->isChecked() ? shpRight : RBHMitte->isChecked() ? shpCenter : shpLeft;
    const TSnapVPos v = RBUnten->isChecked() ? svpBottom : RBVMitte->isChecked() ? svpCenter : svpTop;
    FFeld->SetSnapHPos(h);
    FFeld->SetSnapVPos(v);
    PaintBox1->Horizontal = h;
    PaintBox1->Vertikal = v;
    PaintBox1->update();
    if (OnChanged)
        OnChanged(this);
}
