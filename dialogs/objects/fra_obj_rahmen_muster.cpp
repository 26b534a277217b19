/*
 * Builds and drives the pattern page: a grid with one row per strip (TRMusterInfo) of the bound
 * object's pattern frame, showing thickness, colour, a colours button, distance, a pattern preview
 * and a pattern button. The grid reads and writes each strip through callbacks given the row's
 * item pointer. Lengths are kept in tenths of a millimetre and shown in millimetres. The buttons
 * add, insert, remove and move strips in FFeld->MusterInfos; ZeigeMuster then rebinds the grid to
 * that list, selects a row and updates the buttons, and every change reports through Changed.
 */
#include "dialogs/objects/fra_obj_rahmen.h"

#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/input_grid.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/editors/fill/dlg_farben_muster.h"
#include "dialogs/objects/dlg_rahmen_muster.h"
#include "drawing/blend_info.h"
#include "drawing/my_graphics.h"
#include "objects/feld_rahmen.h"
#include "objects/rahmen_muster.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/format.h"

#include <QPainter>

namespace {

// Column indices in the order BuildMusterPage adds the columns: thickness, colour box, "..."
// button for colours, distance, pattern preview, "..." button for the pattern. Adding or
// reordering columns must keep this enum in step.
enum TMusterSpalte { msDicke, msFarbe, msFarben, msAbstand, msMuster, msBearbeiten };

TGPRectF ToRectF(const QRect& R) { return TGPRectF(float(R.x()), float(R.y()), float(R.width()), float(R.height())); }

// The grid hands each row's item as an untyped pointer; for this grid it is always a strip of the
// bound object's list.
TRMusterInfo* Strip(void* Item) { return static_cast<TRMusterInfo*>(Item); }

// A numeric column with one decimal and 0.1 steps whose range is checked, so values outside
// Min..Max raise the grid's OnRangeError.
void AddZahlSpalte(TInputGrid* Grid, const QString& Caption, double Min, double Max)
{
    TGridColumn* c = Grid->Columns()->Add();
    c->SetGridColType(gctFloatInput);
    c->SetCaption(Caption);
    c->SetPrecision(1);
    c->SetIncrement(0.1);
    c->SetMinValue(Min);
    c->SetMaxValue(Max);
    c->SetCheckRange(true);
    c->SetWidth(70);
}

// A narrow column showing a "..." button; its click arrives in OnBtnClick with the column index.
void AddKnopfSpalte(TInputGrid* Grid)
{
    TGridColumn* c = Grid->Columns()->Add();
    c->SetGridColType(gctButton);
    c->SetWidth(24);
    TStringList text;
    text.Add(QStringLiteral("..."));
    c->SetStrings(text);
}

}  // namespace

void TFraObjRahmen::BuildMusterPage()
{
    IGMuster = new TInputGrid(TSRaMuster);
    IGMuster->setGeometry(4, 4, 424, 380);
    IGMuster->SetOptions(IGMuster->Options() | igoRowSelect | igoRowHeader | igoRowIndicator | igoUpdateAfterEdit);
    IGMuster->SetFixedWidth(14);
    // Thickness from 0.1 to 2.0 mm, i.e. 1 to 20 tenths in the strip.
    AddZahlSpalte(IGMuster, QStringLiteral("Dicke"), 0.1, 2.0);
    TGridColumn* farbe = IGMuster->Columns()->Add();
    farbe->SetGridColType(gctColorBox);
    farbe->SetCaption(QStringLiteral("Farbe"));
    farbe->SetWidth(90);
    AddKnopfSpalte(IGMuster);
    AddZahlSpalte(IGMuster, QStringLiteral("Abstand"), 0.0, 10.0);
    TGridColumn* muster = IGMuster->Columns()->Add();
    muster->SetGridColType(gctFixText);
    muster->SetCaption(QStringLiteral("Muster"));
    muster->SetAutoSizing(true);
    AddKnopfSpalte(IGMuster);

    // Column msDicke reads the thickness, and any other column reads the distance; both are in
    // tenths, so a distance of 15 shows as 1.5.
    IGMuster->OnGetFloat = [](TInputGrid*, int32_t ACol, int32_t, void* Item, double& Value, bool& OK) {
        OK = true;
        Value = (ACol == msDicke ? Strip(Item)->Dicke() : Strip(Item)->Abstand()) / 10.0;
    };
    // Only the two numeric columns supply text, as "1.5 mm"; the grid gets OK false for every
    // other column.
    IGMuster->OnGetCellText = [](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        OK = ACol == msDicke || ACol == msAbstand;
        if (OK)
            Text = Format(QStringLiteral("%.1f mm"),
                          {(ACol == msDicke ? Strip(Item)->Dicke() : Strip(Item)->Abstand()) / 10.0});
    };
    IGMuster->OnSetFloat = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, double Value, bool&) {
        // Millimetres back to tenths: 0.3 entered becomes 3. An unchanged value returns before
        // UpdateRow and Changed, so leaving a cell without editing reports nothing.
        const float wert = float(Value * 10);
        TRMusterInfo* strip = Strip(Item);
        if (wert == (ACol == msDicke ? strip->Dicke() : strip->Abstand()))
            return;
        if (ACol == msDicke)
            strip->SetDicke(wert);
        else
            strip->SetAbstand(wert);
        IGMuster->UpdateRow();
        Changed();
    };
    IGMuster->OnGetColor = [](TInputGrid*, int32_t, int32_t, void* Item, uint32_t& Color) {
        Color = Strip(Item)->Farbe();
    };
    // The colour dialog handler is created once here and copied into the grid's callback.
    const TLCBBtnClick farbDialog = ColorDialogClick();
    IGMuster->OnColorBtnClick = [farbDialog](TInputGrid* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        farbDialog(Sender, Color, Alpha, Changed);
    };
    // A chosen colour makes a single-colour strip.
    IGMuster->OnChangeColor = [this](TInputGrid*, int32_t, int32_t, void* Item, uint32_t Color) {
        Strip(Item)->SetFarbe(Color);
        Strip(Item)->SetColored(false);
        IGMuster->UpdateData();
        Changed();
    };
    // The colours column opens the multi-colour dialog, and the other button column opens the
    // pattern dialog. Only a confirmed dialog refreshes the grid and reports a change; a null item
    // does nothing.
    IGMuster->OnBtnClick = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, QString&) {
        if (!Item)
            return;
        const bool bestaetigt = ACol == msFarben ? TDlgFarbenMuster::Execute(*Strip(Item))
                                                 : TDlgRahmenMuster::Execute(*Strip(Item));
        if (!bestaetigt)
            return;
        IGMuster->UpdateData();
        Changed();
    };
    IGMuster->OnDrawCell = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, QPainter* Canvas, TRect ARect,
                                  TGridDrawState State, bool& Drawed) {
        const QRect zelle(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
        // Only the colour and pattern columns are painted here; for the others Drawed stays false
        // and the grid draws the cell itself.
        if (ACol != msFarbe && ACol != msMuster)
            return;
        Canvas->fillRect(zelle, palette().color(State & gdSelected ? QPalette::Highlight : QPalette::Base));
        if (ACol == msFarbe) {
            DrawMusterFarbe(*Canvas, zelle.adjusted(2, 2, -2, -2), *Strip(Item));
        } else {
            const QRect innen = zelle.adjusted(2, 2, -2, -2);
            Canvas->fillRect(innen, Qt::white);
            const QRect muster = innen.adjusted(2, 2, -2, -2);
            // QRect's right and bottom are inclusive while TRect's are exclusive, hence +1: a
            // 20-pixel-wide rect at x 10 has right() 29 and becomes TRect right 30.
            Strip(Item)->DrawMuster(*Canvas, TRect{muster.left(), muster.top(), muster.right() + 1, muster.bottom() + 1});
        }
        Drawed = true;
    };
    // Min and Max fill the parameters of the shared range message.
    IGMuster->OnRangeError = [this](TInputGrid*, const QString& Min, const QString& Max, const QString&) {
        MsgRangeError->ExecuteParams({Min, Max});
    };
    // Moving the selection re-evaluates which move and remove buttons apply.
    IGMuster->OnChangeRow = [this](TInputGrid*, int32_t, void*) { UpdateMusterButtons(); };

    BtnMusterHinzufuegen = AddButton(TSRaMuster, QStringLiteral("Linie hinzufügen"), QRect(4, 392, 130, 26));
    BtnMusterEinfuegen = AddButton(TSRaMuster, QStringLiteral("Linie einfügen"), QRect(140, 392, 130, 26));
    BtnMusterEntfernen = AddButton(TSRaMuster, QStringLiteral("Linie entfernen"), QRect(276, 392, 130, 26));
    const QString verschiebt = QStringLiteral("Verschiebt die ausgewählte\n");
    BtnMusterAnfang = AddPictureButton(TSRaMuster, bkArrowTop, verschiebt + QStringLiteral("Linie an den Anfang (Außen)"),
                                       QRect(434, 4, 24, 24));
    BtnMusterHoeher = AddPictureButton(TSRaMuster, bkArrowUp,
                                       verschiebt + QStringLiteral("Linie eine Position höher (nach außen)"),
                                       QRect(434, 30, 24, 24));
    BtnMusterTiefer = AddPictureButton(TSRaMuster, bkArrowDown,
                                       verschiebt + QStringLiteral("Linie eine Position tiefer (nach innen)"),
                                       QRect(434, 56, 24, 24));
    BtnMusterEnde = AddPictureButton(TSRaMuster, bkArrowBottom, verschiebt + QStringLiteral("Linie an das Ende (Innen)"),
                                     QRect(434, 82, 24, 24));
    BtnMusterHinzufuegen->OnClick = [this](TObject*) { MusterNeu(true); };
    BtnMusterEinfuegen->OnClick = [this](TObject*) { MusterNeu(false); };
    BtnMusterEntfernen->OnClick = [this](TObject*) { MusterEntfernen(); };
    BtnMusterAnfang->OnClick = [this](TObject*) { MusterVerschieben(0); };
    // At row 0 this asks for row -1, which MusterVerschieben rejects; the button is disabled there
    // as well.
    BtnMusterHoeher->OnClick = [this](TObject*) { MusterVerschieben(IGMuster->Row() - 1); };
    BtnMusterTiefer->OnClick = [this](TObject*) { MusterVerschieben(IGMuster->Row() + 1); };
    BtnMusterEnde->OnClick = [this](TObject*) { MusterVerschieben(IGMuster->RowCount() - 1); };
}

// Paints a strip's colour cell. The checkerboard brush is created on first use and kept for later
// cells. A multi-coloured strip shows its colour bands over the checkerboard; a single colour
// shows as a bar on white when opaque, or on the checkerboard so transparency stays visible.
void TFraObjRahmen::DrawMusterFarbe(QPainter& Canvas, const QRect& Rect, const TRMusterInfo& Info)
{
    if (!FBkgrBrush)
        FBkgrBrush = std::make_unique<TGPHatchBrush>(HatchStyleLargeCheckerBoard, 0xFF808080, 0xFFFFFFFF);
    TMyGraphics graphics(&Canvas, false, true);
    if (Info.Colored()) {
        graphics.FillRectangle(FBkgrBrush.get(), ToRectF(Rect));
        const TGPColors bands = BandColorList(Info.Colors(), Info.Oszilated());
        const int count = int(bands.size());
        const int breite = TDlgFarbenMuster::BandWidth(Rect.width(), count);
        if (count == 0 || breite <= 0)
            return;
        // The band run is count*breite wide and centred, with the leftover split on both sides:
        // with a run of 80 in an 86-pixel rect it starts 3 pixels in.
        const QRect lauf(Rect.left() + (Rect.width() - count * breite) / 2, Rect.top(), count * breite, Rect.height());
        int index = 0;
        FillColorBandsH(graphics, ToRectF(lauf), bands, breite, count, index);
        return;
    }
    // The top byte of the colour is its alpha; only 0xFF counts as opaque.
    if ((Info.Farbe() >> 24) == 0xFF)
        Canvas.fillRect(Rect, Qt::white);
    else
        graphics.FillRectangle(FBkgrBrush.get(), ToRectF(Rect));
    // Vertical centre of the rect, with the bar 10 pixels high and inset 4 pixels on each side:
    // top 2 and bottom 17 give 10, so the bar covers 5 to 14.
    const int mitte = (Rect.top() + Rect.bottom() + 1) / 2;
    Canvas.fillRect(QRect(Rect.left() + 4, mitte - 5, Rect.width() - 8, 10), QColor::fromRgba(Info.Farbe()));
}

void TFraObjRahmen::MusterNeu(bool Anhaengen)
{
    // Returns while unbound or when the grid does not allow leaving its current cell edit.
    if (!FFeld || !IGMuster->CanLeaveGrid(false))
        return;
    TRMusterInfos& infos = FFeld->MusterInfos();
    const int32_t row = IGMuster->Row();
    int32_t ziel = row;
    // Appends when asked or when no valid row is selected; otherwise the new strip goes in at the
    // selected index and the old strip moves one lower.
    if (Anhaengen || row < 0 || row >= infos.Count()) {
        infos.Add(std::make_unique<TRMusterInfo>());
        ziel = infos.Count() - 1;
    } else {
        infos.Insert(row, std::make_unique<TRMusterInfo>());
    }
    ZeigeMuster(ziel);
    Changed();
}

void TFraObjRahmen::MusterEntfernen()
{
    // At least one strip always remains; removing is refused at a count of 1.
    if (!FFeld || FFeld->MusterInfos().Count() <= 1 || !IGMuster->CanLeaveGrid(false))
        return;
    const int32_t row = IGMuster->Row();
    if (row < 0 || row >= FFeld->MusterInfos().Count())
        return;
    FFeld->MusterInfos().Delete(row);
    // Keeps the same index selected, or the new last one: removing row 2 of 3 selects row 1.
    ZeigeMuster(std::min(row, FFeld->MusterInfos().Count() - 1));
    Changed();
}

void TFraObjRahmen::MusterVerschieben(int32_t Nach)
{
    const int32_t row = IGMuster->Row();
    // Refuses targets outside the list and the current row itself, so the end buttons do nothing
    // when the strip is already there.
    if (!FFeld || Nach < 0 || Nach >= FFeld->MusterInfos().Count() || Nach == row || !IGMuster->CanLeaveGrid(false))
        return;
    // The selection then follows the moved strip to its new index.
    FFeld->MusterInfos().Move(row, Nach);
    ZeigeMuster(Nach);
    Changed();
}

void TFraObjRahmen::ZeigeMuster(int32_t Row)
{
    // The grid reads the strips directly from the object's list; when unbound it gets a null list
    // and no rows.
    IGMuster->SetExternData(FFeld ? &FFeld->MusterInfos().Infos() : static_cast<TObjPool<TRMusterInfo>*>(nullptr));
    IGMuster->SetRowCount(FFeld ? FFeld->MusterInfos().Count() : 0);
    if (IGMuster->RowCount() > 0)
        IGMuster->SetRow(std::clamp(Row, 0, IGMuster->RowCount() - 1));
    IGMuster->UpdateData();
    UpdateMusterButtons();
}

void TFraObjRahmen::UpdateMusterButtons()
{
    const int32_t row = IGMuster->Row();
    const int32_t count = FFeld ? FFeld->MusterInfos().Count() : 0;
    // Removing needs more than one strip; up moves need a row above, down moves a row below. With
    // count 3, row 0 enables only down and end.
    BtnMusterEntfernen->setEnabled(count > 1);
    BtnMusterAnfang->setEnabled(row > 0);
    BtnMusterHoeher->setEnabled(row > 0);
    BtnMusterTiefer->setEnabled(row < count - 1);
    BtnMusterEnde->setEnabled(row < count - 1);
}
