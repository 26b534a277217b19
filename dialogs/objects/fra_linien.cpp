/*
 * Edits the list of lines in a frame decoration with an input grid, one row for each TRLinienInfo
 * of the bound TRahmenInfos. The grid reads and writes the line objects through callbacks.
 * Thickness, distance and size are shown in millimetres over values stored in tenths, the colour
 * uses a colour box with a painted sample, and the corner kind uses a list whose items are drawn
 * as corner pictures. The buttons add, insert, remove and move lines in the bound list. After each
 * such change, ZeigeZeile resizes the grid, keeps the selection in range and updates the buttons,
 * and then OnChange is raised. resizeEvent places all the buttons by hand and moves the remove
 * button to the right edge when the frame is narrow.
 */
#include "dialogs/objects/fra_linien.h"

#include "base/basics_forms.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/input_grid.h"
#include "decoration/rahmen_ecken_preview.h"
#include "decoration/rahmen_linien.h"
#include "drawing/gp_colors.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/vcl/format.h"

#include <QEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

// These are column indices in the order the constructor adds the columns, and every callback
// compares ACol with them.
enum TSpalte { spDicke, spFarbe, spAbstand, spEcken, spGroesse };

// The corner kinds in the order of the list.
constexpr std::array<TRLEckenTyp, RLEckenTypCount> EckenFolge = {
    rletEckig,         rletSchraeg,       rletRund,          rletKonkavEcke1,   rletKonkavEcke3,  rletKonkavEcke2,
    rletKonkavRund1,   rletKonkavRund4,   rletKonkavRund2,   rletKonkavRund3,   rletKonkavRund5,  rletKonkavRund6,
    rletKonvexQuadrat, rletKonkavKreis90, rletKonvexKreis1,  rletKonvexKreis2,  rletKonvexKreis90};

// Returns the position of Typ in EckenFolge. A kind that is not in the list gives 0, which is
// rletEckig.
int32_t EckenIndex(TRLEckenTyp Typ)
{
    for (size_t i = 0; i < EckenFolge.size(); ++i)
        if (EckenFolge[i] == Typ)
            return int32_t(i);
    return 0;
}

// Below this width the remove button moves to the right edge.
constexpr int SchmaleBreite = 392;
constexpr int ButtonBreite = 120;

// Red goes in the low byte, then green, then blue; for example, (255, 128, 0) gives 0x000080FF.
COLORREF ToColorRef(const QColor& Color) { return COLORREF(Color.red() | Color.green() << 8 | Color.blue() << 16); }

// Number columns show one decimal place, check their range and start 70 pixels wide.
void AddZahlSpalte(TInputGrid* Grid, const QString& Caption, double Min, double Max, double Step)
{
    TGridColumn* c = Grid->Columns()->Add();
    c->SetGridColType(gctFloatInput);
    c->SetCaption(Caption);
    c->SetPrecision(1);
    c->SetIncrement(Step);
    c->SetMinValue(Min);
    c->SetMaxValue(Max);
    c->SetCheckRange(true);
    c->SetWidth(70);
}

// The corner picture of Typ, as high as the cell, in the text colour.
void DrawEcke(QPainter& Canvas, const TRect& Rect, TRLEckenTyp Typ, bool Selected)
{
    const QPalette p;
    const QColor grund = Selected ? p.color(QPalette::Highlight) : p.color(QPalette::Base);
    const QColor text = Selected ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text);
    Canvas.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), grund);
    // A square as high as the cell is centred in it and inset by 1 pixel. For example, a 60 by 20
    // cell at left 0 gives a side of 20, links 20 and a square from 21 to 39.
    const int seite = Rect.Height();
    const int links = Rect.Left + (Rect.Width() - seite) / 2;
    const TRect s{links + 1, Rect.Top + 1, links + seite - 1, Rect.Bottom - 1};
    TGdiDC dc(&Canvas);
    const HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(text));
    const HBRUSH brush = CreateSolidBrush(ToColorRef(grund));
    const HGDIOBJ oldPen = dc.SelectObject(pen);
    const HGDIOBJ oldBrush = dc.SelectObject(brush);
    DrawCornerPreview(dc, s, Typ);
    // The earlier pen and brush are selected back before the new ones are deleted.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

// The colour on a ground it shows on, with its opacity when not opaque.
void DrawFarbe(QPainter& Canvas, const TRect& Rect, uint32_t Farbe, bool Selected)
{
    const QPalette p;
    Canvas.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()),
                    p.color(Selected ? QPalette::Highlight : QPalette::Base));
    const QRect innen(Rect.Left + 2, Rect.Top + 2, Rect.Width() - 4, Rect.Height() - 4);
    // Bright colours, with a brightness of at least 224, lie on grey instead of white so they stay
    // visible.
    Canvas.fillRect(innen, ARGBBrightness(Farbe) >= 224 ? QColor(192, 192, 192) : QColor(Qt::white));
    const int mitte = (Rect.Top + Rect.Bottom) / 2;
    // The bar is drawn fully opaque; the opacity appears only as the text below.
    Canvas.fillRect(QRect(Rect.Left + 3, mitte - 2, Rect.Width() - 7, 5), QColor::fromRgb(Farbe | 0xFF000000u));
    const uint32_t alpha = Farbe >> 24;
    if (alpha == 0xFF)
        return;
    Canvas.setPen(Qt::black);
    // Integer percentage, so for example alpha 128 gives 128 × 100 / 255, which is 50%.
    Canvas.drawText(innen, Qt::AlignCenter, QStringLiteral("%1%").arg(alpha * 100 / 255));
}

}  // namespace

TFraLinien::TFraLinien(QWidget* Parent) : QWidget(Parent)
{
    resize(440, 200);
    IGLinien = new TInputGrid(this);
    IGLinien->SetOptions(IGLinien->Options() | igoRowSelect | igoRowHeader | igoRowIndicator | igoUpdateAfterEdit);
    IGLinien->SetFixedWidth(14);
    AddZahlSpalte(IGLinien, QStringLiteral("Dicke"), 0.1, 9.0, 0.1);
    TGridColumn* farbe = IGLinien->Columns()->Add();
    farbe->SetGridColType(gctColorBox);
    farbe->SetCaption(QStringLiteral("Farbe"));
    farbe->SetMinWidth(70);
    farbe->SetMaxWidth(120);
    farbe->SetWidth(90);
    AddZahlSpalte(IGLinien, QStringLiteral("Abstand"), 0.0, 10.0, 0.1);
    TGridColumn* ecken = IGLinien->Columns()->Add();
    ecken->SetGridColType(gctDropDownList);
    ecken->SetCaption(QStringLiteral("Ecken"));
    ecken->SetWidth(50);
    // The list holds one identical entry per corner kind. What shows in each entry is drawn by
    // OnDrawListItem.
    TStringList eintraege;
    for (size_t i = 0; i < EckenFolge.size(); ++i)
        eintraege.Add(QStringLiteral("X"));
    ecken->SetStrings(eintraege);
    AddZahlSpalte(IGLinien, QStringLiteral("Größe"), 1.0, 50.0, 1.0);

    const auto linie = [](void* Item) { return static_cast<TRLinienInfo*>(Item); };
    IGLinien->OnGetFloat = [linie](TInputGrid*, int32_t ACol, int32_t, void* Item, double& Value, bool& OK) {
        const TRLinienInfo* l = linie(Item);
        OK = true;
        // Any column other than thickness and distance reads Delta. Values are stored in tenths,
        // so 20 is shown as 2.0.
        Value = (ACol == spDicke ? l->Dicke() : ACol == spAbstand ? l->Abstand() : l->Delta()) / 10.0;
    };
    IGLinien->OnGetCellText = [linie](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        const TRLinienInfo* l = linie(Item);
        // Only the three number columns get text, for example "0.5 mm" for a thickness of 5.
        OK = ACol == spDicke || ACol == spAbstand || ACol == spGroesse;
        if (OK)
            Text = Format(QStringLiteral("%.1f mm"),
                          {(ACol == spDicke ? l->Dicke() : ACol == spAbstand ? l->Abstand() : l->Delta()) / 10.0});
    };
    IGLinien->OnSetFloat = [this, linie](TInputGrid*, int32_t ACol, int32_t, void* Item, double Value, bool&) {
        TRLinienInfo* l = linie(Item);
        const float wert = float(Value * 10);
        const float alt = ACol == spDicke ? l->Dicke() : ACol == spAbstand ? l->Abstand() : l->Delta();
        // The entry, multiplied by 10, is compared with the stored value. An equal value writes
        // nothing and raises no OnChange.
        if (wert == alt)
            return;
        if (ACol == spDicke)
            l->SetDicke(wert);
        else if (ACol == spAbstand)
            l->SetAbstand(wert);
        else
            l->SetDelta(wert);
        Changed();
    };
    IGLinien->OnGetColor = [linie](TInputGrid*, int32_t, int32_t, void* Item, uint32_t& Color) {
        Color = linie(Item)->Farbe();
    };
    const TLCBBtnClick farbDialog = ColorDialogClick();
    IGLinien->OnColorBtnClick = [farbDialog](TInputGrid* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        farbDialog(Sender, Color, Alpha, Changed);
    };
    IGLinien->OnChangeColor = [this, linie](TInputGrid*, int32_t, int32_t, void* Item, uint32_t Color) {
        linie(Item)->SetFarbe(Color);
        // UpdateRow repaints the row so that the new colour sample shows.
        IGLinien->UpdateRow();
        Changed();
    };
    IGLinien->OnGetValue = [linie](TInputGrid*, int32_t, int32_t, void* Item, int32_t& Value, bool& OK) {
        OK = true;
        Value = EckenIndex(linie(Item)->Typ());
    };
    IGLinien->OnSetValue = [this, linie](TInputGrid*, int32_t, int32_t, void* Item, int32_t Value, bool&) {
        // Out-of-range indices and an unchanged corner kind are ignored.
        if (Value < 0 || Value >= int32_t(EckenFolge.size()) || linie(Item)->Typ() == EckenFolge[size_t(Value)])
            return;
        linie(Item)->SetTyp(EckenFolge[size_t(Value)]);
        Changed();
    };
    IGLinien->OnDrawListItem = [](TInputGrid*, int32_t, int32_t, QPainter* Canvas, const TStringList*,
                                  int32_t Index, TRect ARect, TOwnerDrawState State, bool& Done) {
        // Done is set only for valid indices; other items are left to the grid's own drawing.
        if (Index < 0 || Index >= int32_t(EckenFolge.size()))
            return;
        DrawEcke(*Canvas, ARect, EckenFolge[size_t(Index)], State & odSelected);
        Done = true;
    };
    IGLinien->OnDrawCell = [linie](TInputGrid*, int32_t ACol, int32_t, void* Item, QPainter* Canvas, TRect ARect,
                                   TGridDrawState State, bool& Drawed) {
        if (ACol != spFarbe)
            return;
        DrawFarbe(*Canvas, ARect, linie(Item)->Farbe(), State & gdSelected);
        Drawed = true;
    };
    IGLinien->OnRangeError = [this](TInputGrid*, const QString& Min, const QString& Max, const QString& Neu) {
        if (OnRangeError)
            OnRangeError(this, Min, Max, Neu);
    };
    IGLinien->OnChangeRow = [this](TInputGrid*, int32_t, void*) { UpdateButtons(); };

    // The buttons are created at the origin; resizeEvent places them.
    BtnHinzufuegen = AddButton(this, QStringLiteral("Linie hinzufügen"), QRect(0, 0, ButtonBreite, 26));
    BtnEinfuegen = AddButton(this, QStringLiteral("Linie einfügen"), QRect(0, 0, ButtonBreite, 26));
    BtnEntfernen = AddButton(this, QStringLiteral("Linie entfernen"), QRect(0, 0, ButtonBreite, 26));
    const QString verschiebt = QStringLiteral("Verschiebt die ausgewählte\n");
    BtnAnfang = AddPictureButton(this, bkArrowTop, verschiebt + QStringLiteral("Linie an den Anfang (Außen)"),
                                 QRect(0, 0, 24, 24));
    BtnHoeher = AddPictureButton(this, bkArrowUp,
                                 verschiebt + QStringLiteral("Linie eine Position höher (nach außen)"),
                                 QRect(0, 0, 24, 24));
    BtnTiefer = AddPictureButton(this, bkArrowDown,
                                 verschiebt + QStringLiteral("Linie eine Position tiefer (nach innen)"),
                                 QRect(0, 0, 24, 24));
    BtnEnde = AddPictureButton(this, bkArrowBottom, verschiebt + QStringLiteral("Linie an das Ende (Innen)"),
                               QRect(0, 0, 24, 24));
    BtnHinzufuegen->OnClick = [this](TObject*) { NeueLinie(true); };
    BtnEinfuegen->OnClick = [this](TObject*) { NeueLinie(false); };
    BtnEntfernen->OnClick = [this](TObject*) { Entfernen(); };
    BtnAnfang->OnClick = [this](TObject*) { Verschieben(0); };
    // From the first row the target is -1, and from the last row it is the row count; Verschieben
    // rejects both.
    BtnHoeher->OnClick = [this](TObject*) { Verschieben(IGLinien->Row() - 1); };
    BtnTiefer->OnClick = [this](TObject*) { Verschieben(IGLinien->Row() + 1); };
    BtnEnde->OnClick = [this](TObject*) { Verschieben(IGLinien->RowCount() - 1); };
    UpdateButtons();
}

TFraLinien::~TFraLinien() = default;

void TFraLinien::SetInfos(TRahmenInfos* Infos)
{
    FInfos = Infos;
    // A null object gives the grid no data, and ZeigeZeile then sets zero rows.
    IGLinien->SetExternData(Infos ? &Infos->Linien() : static_cast<TObjPool<TRLinienInfo>*>(nullptr));
    ZeigeZeile(0);
    ChangeFormTyp();
}

void TFraLinien::ChangeFormTyp()
{
    const bool rechteck = FInfos && FInfos->Form().Form() == ftRechteck;
    IGLinien->Columns()->Items(spEcken)->SetVisible(rechteck);
    IGLinien->Columns()->Items(spGroesse)->SetVisible(rechteck);
}

void TFraLinien::NeueLinie(bool Anhaengen)
{
    // A pending cell edit must let the grid be left first; otherwise nothing is added.
    if (!FInfos || !IGLinien->CanLeaveGrid(false))
        return;
    const int32_t row = IGLinien->Row();
    const TRLinienInfo* vorlage = row >= 0 && row < FInfos->Count() ? FInfos->Linie(row) : nullptr;
    // The new line copies the selected line. Without a valid selection, a rectangular-corner line
    // with opaque black colour is built.
    auto neu = vorlage ? std::make_unique<TRLinienInfo>(*vorlage)
                       : std::make_unique<TRLinienInfo>(FInfos, rletEckig, 0xFF000000, 2, 4, 20);
    int32_t ziel = row;
    // The line is appended when asked to or when no row is valid, and Add gives its index.
    // Otherwise the new line takes the selected row's place and is selected there.
    if (Anhaengen || row < 0 || row >= FInfos->Count())
        ziel = FInfos->Linien().Add(std::move(neu));
    else
        FInfos->Linien().Insert(row, std::move(neu));
    ZeigeZeile(ziel);
    Changed();
}

void TFraLinien::Entfernen()
{
    // At least one line always remains, because removal is refused while only one is left.
    if (!FInfos || FInfos->Count() <= 1 || !IGLinien->CanLeaveGrid(false))
        return;
    int32_t row = IGLinien->Row();
    if (row < 0 || row >= FInfos->Count())
        return;
    FInfos->Delete(row);
    // The selection stays at the same index, or moves to the new last row; for example, removing
    // row 2 of 3 shows row 1.
    ZeigeZeile(std::min(row, FInfos->Count() - 1));
    Changed();
}

void TFraLinien::Verschieben(int32_t Nach)
{
    const int32_t row = IGLinien->Row();
    // The target must be a valid row other than the current one. After the move, the selection
    // follows the line.
    if (!FInfos || Nach < 0 || Nach >= FInfos->Count() || Nach == row || !IGLinien->CanLeaveGrid(false))
        return;
    FInfos->MoveLinie(row, Nach);
    ZeigeZeile(Nach);
    Changed();
}

void TFraLinien::ZeigeZeile(int32_t Row)
{
    IGLinien->SetRowCount(FInfos ? FInfos->Count() : 0);
    // The requested row is clamped, so row 5 with 3 rows selects row 2; with no rows, no row is
    // set.
    if (IGLinien->RowCount() > 0)
        IGLinien->SetRow(std::clamp(Row, 0, IGLinien->RowCount() - 1));
    IGLinien->UpdateData();
    UpdateButtons();
}

void TFraLinien::UpdateButtons()
{
    const int32_t row = IGLinien->Row();
    const int32_t count = FInfos ? FInfos->Count() : 0;
    // A disabled frame turns every button off; changeEvent runs this again when the enabled state
    // changes.
    const bool an = isEnabled() && FInfos;
    BtnHinzufuegen->setEnabled(an);
    BtnEinfuegen->setEnabled(an);
    // Remove needs more than one line, the same limit that Entfernen checks.
    BtnEntfernen->setEnabled(an && count > 1);
    BtnAnfang->setEnabled(an && row > 0);
    BtnHoeher->setEnabled(an && row > 0);
    BtnTiefer->setEnabled(an && row < count - 1);
    BtnEnde->setEnabled(an && row < count - 1);
}

void TFraLinien::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraLinien::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        UpdateButtons();
}

void TFraLinien::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    const int w = width();
    const int h = height();
    const int pfeile = ScaleToDPI(28);
    const int knopf = ScaleToDPI(26);
    const int breite = ScaleToDPI(ButtonBreite);
    // The grid leaves 28 pixels on the right for the arrows, and at the bottom a row of buttons
    // plus a 6-pixel gap.
    IGLinien->setGeometry(0, 0, w - pfeile, h - knopf - ScaleToDPI(6));
    const int y = h - knopf;
    BtnHinzufuegen->setGeometry(0, y, breite, knopf);
    // At 100% scale and a width of 360, remove sits at 240 and insert starts at 124, taking 360 −
    // 120 − 4 − 124 = 112 pixels. On a wider frame, insert starts at 124 and remove at 248.
    if (w < ScaleToDPI(SchmaleBreite)) {
        BtnEntfernen->setGeometry(w - breite, y, breite, knopf);
        const int links = breite + ScaleToDPI(4);
        BtnEinfuegen->setGeometry(links, y, std::max(0, w - breite - ScaleToDPI(4) - links), knopf);
    } else {
        BtnEinfuegen->setGeometry(breite + ScaleToDPI(4), y, breite, knopf);
        BtnEntfernen->setGeometry(2 * (breite + ScaleToDPI(4)), y, breite, knopf);
    }
    const int x = w - ScaleToDPI(24);
    // The four arrows stack 26 pixels apart down the right edge.
    int py = 0;
    for (TImgSpeedBtn* b : {BtnAnfang, BtnHoeher, BtnTiefer, BtnEnde}) {
        b->setGeometry(x, py, ScaleToDPI(24), ScaleToDPI(24));
        py += ScaleToDPI(26);
    }
}
