/*
 * Edits one pattern strip as a copy held in FMuster, which Execute copies back only when the
 * dialog closes with mrYes. The constructor builds the controls and wires each handler to write
 * its value into FMuster and repaint the diagram, the preview or both. It calls Fill last, which
 * loads FMuster into the controls while FSetting is locked, so the handlers return early instead
 * of writing back. Lengths and heights are stored as ten times the millimetres shown, and sections
 * as fractions that the inputs show in per cent.
 */
#include "dialogs/objects/dlg_rahmen_muster.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/mal_flaeche.h"
#include "dialogs/objects/rahmen_steigungen.h"
#include "drawing/gp_colors.h"
#include "objects/rahmen_muster.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int HelpDialog = 174;
// Width in pixels of one section column; the labels A to I, the eight section inputs and the slope
// boxes are all laid out on this grid, starting 12 pixels right of DiagrammX.
constexpr int AbschnittBreite = 48;
constexpr int DiagrammX = 8;

// The list draws no text of its own; each item is painted by the OnDrawItem handler the caller
// sets.
TDataComboBox* AddBildListe(QWidget* Parent, const QRect& Geometry, int ItemHeight)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csOwnerDrawFixed);
    box->SetItemHeight(ItemHeight);
    box->setGeometry(Geometry);
    return box;
}

// The ranges of the section inputs A to H.
constexpr std::array<std::pair<int, int>, 8> AbschnittBereich = {
    {{0, 50}, {-90, 150}, {-50, 70}, {-90, 150}, {-50, 70}, {-90, 150}, {-50, 70}, {-90, 150}}};

}  // namespace

// The dialog lives only for this call, and the caller's MusterInfo is untouched unless the user
// accepts.
bool TDlgRahmenMuster::Execute(TRMusterInfo& MusterInfo)
{
    TDlgRahmenMuster dialog(MusterInfo);
    if (dialog.ShowModal() != mrYes)
        return false;
    MusterInfo.Copy(dialog.Muster());
    return true;
}

TDlgRahmenMuster::TDlgRahmenMuster(const TRMusterInfo& MusterInfo, QWidget* Parent)
    : TForm(Parent), FMuster(std::make_unique<TRMusterInfo>(MusterInfo))
{
    setWindowTitle(QStringLiteral("Rahmenmuster bearbeiten ..."));
    setFixedSize(ScaleToDPI(480), ScaleToDPI(420));
    SetWidgetHelpContext(this, HelpDialog);
    // One range message is shared by every numeric input of the dialog.
    MsgRangeError = CreateMsgRangeError(this);

    AddLabel(this, QStringLiteral("Mustertyp:"), 8, 14);
    CBMusterTyp = AddBildListe(this, QRect(90, 8, 150, 32), 26);
    // Each item has empty text and carries its type number as data, and DrawMusterTyp paints it.
    for (int i = 0; i < RMusterTypeCount; ++i)
        CBMusterTyp->Items().AddObject(QString(), i);
    CBMusterTyp->OnDrawItem = [this](TMyComboBox*, int Index, const QRect& Rect, TOwnerDrawState) {
        DrawMusterTyp(Index, Rect);
    };
    CBDynamisch = AddCheckBox(this, QStringLiteral("Musterlänge dynamisch ausgleichen"), QRect(256, 14, 220, 20));
    AddLabel(this, QStringLiteral("Musterlänge (in mm):"), 8, 52);
    FILaenge = AddFloatInput(this, QRect(150, 48, 80, 24), 1.0, 50.0, 1, 1, MsgRangeError.get());
    AddLabel(this, QStringLiteral("Höhe oben (in mm):"), 256, 52);
    FIHoeheO = AddFloatInput(this, QRect(390, 48, 80, 24), 0.0, 10.0, 0.1, 1, MsgRangeError.get());
    AddLabel(this, QStringLiteral("Höhe unten (in mm):"), 256, 80);
    FIHoeheU = AddFloatInput(this, QRect(390, 76, 80, 24), 0.0, 10.0, 0.1, 1, MsgRangeError.get());

    // The diagram of one period is painted from FMuster each time the area repaints.
    PBDiagramm = new TMalFlaeche(this, [this](QPainter& Canvas, const QRect&) { PaintDiagramm(Canvas); });
    PBDiagramm->setGeometry(DiagrammX, 106, 464, 130);
    const QString namen = QStringLiteral("ABCDEFGHI");
    for (int i = 0; i < 9; ++i)
        AddLabel(this, namen.mid(i, 1), DiagrammX + 12 + AbschnittBreite * i + 20, 236);
    for (int i = 0; i < 8; ++i) {
        // The limits of input i come from AbschnittBereich[i].
        FIAbschnitt[size_t(i)] =
            AddIntInput(this, QRect(DiagrammX + 12 + AbschnittBreite * i + 2, 252, 44, 24),
                        AbschnittBereich[size_t(i)].first, AbschnittBereich[size_t(i)].second, MsgRangeError.get());
        FIAbschnitt[size_t(i)]->SetShowButtons(false);
        // The index is captured by value, so each input reports its own section to
        // AbschnittChanged.
        FIAbschnitt[size_t(i)]->OnChangeValue = [this, i](TObject*) { AbschnittChanged(i); };
    }
    LbAbschnittI = AddLabel(this, QString(), DiagrammX + 12 + AbschnittBreite * 8 + 8, 256);
    AddLabel(this, QStringLiteral("in % der Musterlänge"), DiagrammX + 12, 310);
    for (int i = 0; i < 4; ++i) {
        // Column 2i+1 puts the four slope boxes under sections B, D, F and H.
        TDataComboBox* box =
            AddBildListe(this, QRect(DiagrammX + 12 + AbschnittBreite * (2 * i + 1) + 2, 280, 44, 25), 21);
        // One item per slope type, in type order, so an item index converts straight to
        // TRSteigType.
        for (int k = 0; k < RSteigTypeCount; ++k)
            box->Items().AddObject(QString(QChar('A' + k)), k);
        box->OnDrawItem = [this, i, box](TMyComboBox*, int Index, const QRect& Rect, TOwnerDrawState) {
            DrawSteigung(i, box, Index, Rect);
        };
        box->OnChange = [this, i, box](TObject*) {
            if (FSetting || box->ItemIndex() < 0)
                return;
            FMuster->SetSteigung(i, TRSteigType(box->ItemIndex()));
            Repaint();
        };
        CBSteigung[size_t(i)] = box;
    }
    PBVorschau = new TMalFlaeche(this, [this](QPainter& Canvas, const QRect& R) { PaintVorschau(Canvas, R); });
    PBVorschau->setGeometry(8, 330, 464, 44);

    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(136, 384, 104, 28));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->OnClick = [this](TObject*) {
        // The dialog closes with mrYes only when InputCanExit accepts the focused control.
        if (InputCanExit(focusWidget()))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(248, 384, 104, 28));
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(360, 384, 104, 28));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(HelpDialog); };

    // Changing the type also redraws the slope boxes, because DrawSteigung takes the direction of
    // each icon from the hills of the current type.
    CBMusterTyp->OnChange = [this](TObject*) {
        if (FSetting || CBMusterTyp->ItemIndex() < 0)
            return;
        FMuster->SetTyp(TRMusterType(CBMusterTyp->ItemIndex()));
        for (TDataComboBox* box : CBSteigung)
            box->update();
        Repaint();
    };
    FILaenge->OnChangeValue = [this](TObject*) {
        if (FSetting)
            return;
        // The input shows millimetres with one decimal and FMuster stores tenths, so 12.3 mm is
        // stored as 123.
        FMuster->SetLaenge(float(Round(FILaenge->Value() * 10)));
        PBVorschau->update();
    };
    CBDynamisch->OnClick = [this](TObject*) {
        if (FSetting)
            return;
        FMuster->SetDynamisch(CBDynamisch->Checked());
        PBVorschau->update();
    };
    FIHoeheO->OnChangeValue = [this](TObject*) {
        if (FSetting)
            return;
        FMuster->SetHoeheO(float(Round(FIHoeheO->Value() * 10)));
        PBVorschau->update();
    };
    FIHoeheU->OnChangeValue = [this](TObject*) {
        if (FSetting)
            return;
        FMuster->SetHoeheU(float(Round(FIHoeheU->Value() * 10)));
        PBVorschau->update();
    };
    Fill();
}

TDlgRahmenMuster::~TDlgRahmenMuster() = default;

void TDlgRahmenMuster::Fill()
{
    // While this lock is held, the change handlers see FSetting and return, so loading the
    // controls does not write back into FMuster.
    TLadeSperre sperre(FSetting);
    CBMusterTyp->SetItemIndex(FMuster->Typ());
    CBDynamisch->SetChecked(FMuster->Dynamisch());
    FILaenge->SetValue(FMuster->Laenge() / 10.0);
    for (int i = 0; i < 8; ++i)
        FIAbschnitt[size_t(i)]->SetValue(Round(FMuster->Abschnitt(i) * 100.0));
    FIHoeheO->SetValue(FMuster->HoeheO() / 10.0);
    FIHoeheU->SetValue(FMuster->HoeheU() / 10.0);
    ShowAbschnittI();
    for (int i = 0; i < 4; ++i)
        CBSteigung[size_t(i)]->SetItemIndex(FMuster->Steigung(i));
}

// Checks the new value of section Index against the total of all eight inputs, and stores it only
// when that total is in range.
void TDlgRahmenMuster::AbschnittChanged(int Index)
{
    if (FSetting)
        return;
    TIntInput* input = FIAbschnitt[size_t(Index)];
    int32_t summe = 0;
    for (TIntInput* i : FIAbschnitt)
        summe += i->Value();
    // The sections A to H must leave a period of more than 5 per cent and
    // may not run beyond it.
    if (summe <= 5 || summe > 100) {
        // The rejected input gets its stored value back under the lock, so resetting it does not
        // call this handler again.
        TLadeSperre sperre(FSetting);
        input->SetValue(Round(FMuster->Abschnitt(Index) * 100.0));
        return;
    }
    // Per cent back to a fraction: 25 becomes 0.25.
    FMuster->SetAbschnitt(Index, float(input->Value()) / 100.0f);
    ShowAbschnittI();
    PBVorschau->update();
}

void TDlgRahmenMuster::ShowAbschnittI()
{
    double summe = 0;
    for (int i = 0; i < 8; ++i)
        summe += FMuster->Abschnitt(i);
    LbAbschnittI->setText(QString::number(Round((1 - summe) * 100)));
    LbAbschnittI->adjustSize();
}

void TDlgRahmenMuster::DrawSteigung(int Index, TDataComboBox* Box, int Item, const QRect& Rect)
{
    QPainter* canvas = Box->Canvas();
    if (!canvas || Item < 0)
        return;
    canvas->fillRect(Rect, canvas->brush());
    // The icon is a square two pixels less than the item height on each side, centred across the
    // item.
    const int seite = Rect.height() - 4;
    const QRectF box(Rect.left() + (Rect.width() - seite) / 2.0, Rect.top() + 2, seite, seite);
    // Boxes 0 and 1 belong to the first hill and boxes 2 and 3 to the second, and each odd box is
    // the slope leading back down from its hill.
    const int huegel = Index / 2;
    const bool zurueck = Index % 2 == 1;
    const bool fallend = !HuegelOben(FMuster->Typ(), huegel);
    // The path starts at the bottom for a rising slope. For an upper hill, box 0 starts at the
    // bottom and box 1 at the top; for a lower hill this is reversed.
    const bool startUnten = zurueck == fallend;
    QPainterPath path(QPointF(box.left(), startUnten ? box.bottom() : box.top()));
    AddSteigung(path, TRSteigType(Item), box, fallend, zurueck);
    canvas->save();
    canvas->setRenderHint(QPainter::Antialiasing, true);
    canvas->setPen(QPen(canvas->pen().color(), 2));
    canvas->setBrush(Qt::NoBrush);
    canvas->drawPath(path);
    canvas->restore();
}

void TDlgRahmenMuster::DrawMusterTyp(int Item, const QRect& Rect)
{
    QPainter* canvas = CBMusterTyp->Canvas();
    if (!canvas || Item < 0)
        return;
    canvas->fillRect(Rect, canvas->brush());
    const QRect r = Rect.adjusted(3, 3, -3, -3);
    const int x = r.left();
    const int m = (r.top() + r.bottom()) / 2;
    // Each hill is drawn at the top when HuegelOben says so, otherwise at the bottom; both rejoin
    // the middle line.
    const int y1 = HuegelOben(TRMusterType(Item), 0) ? r.top() : r.bottom();
    const int y2 = HuegelOben(TRMusterType(Item), 1) ? r.top() : r.bottom();
    // The steps are fixed at 10 pixels, with a flat run at the start, between the two hills and at
    // the end to the right edge.
    const QPoint punkte[] = {{x, m},      {x + 10, m}, {x + 20, y1}, {x + 30, y1}, {x + 40, m},
                             {x + 50, m}, {x + 60, y2}, {x + 70, y2}, {x + 80, m}, {r.right(), m}};
    canvas->save();
    canvas->setPen(QPen(canvas->pen().color(), 2));
    canvas->drawPolyline(punkte, 10);
    canvas->restore();
}

void TDlgRahmenMuster::PaintDiagramm(QPainter& Canvas) { PaintMusterDiagramm(Canvas, *FMuster); }

void TDlgRahmenMuster::PaintVorschau(QPainter& Canvas, const QRect& Client)
{
    // A very light pattern colour is shown on grey, so that it stays visible.
    const bool hell = ARGBBrightness(FMuster->Farbe()) >= 224;
    Canvas.fillRect(Client, hell ? QColor(0xA9, 0xA9, 0xA9) : QColor(Qt::white));
    const QRect r = Client.adjusted(4, 4, -4, -4);
    // QRect's right() and bottom() are the last pixel inside, so one is added to get the outer
    // edges passed on.
    FMuster->DrawMuster(Canvas, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

void TDlgRahmenMuster::Repaint()
{
    PBDiagramm->update();
    PBVorschau->update();
}
