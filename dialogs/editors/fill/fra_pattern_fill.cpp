/*
 * Builds the chooser frame for a pattern element's fill and keeps it in step with the bound
 * TPatternFill. One radio button per kind (none, blending, texture, hatch, changing colours,
 * random colours) sets the fill type, and each kind's controls are usable only while its radio is
 * checked. SetInfos binds a fill and copies its values into the controls. Most later control
 * events go through Edit, which changes the fill and then calls Notify. The colour list's buttons
 * and grid change the colour array directly and end in ColorListChanged. After ClearInfos, no
 * handler writes to a fill.
 */
#include "dialogs/editors/fill/fra_pattern_fill.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "base/environment.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/list_grid.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/string_list.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int FrameWidth = 340;
// ListWidth gives the colour panel, the grid and the extra-colour panel one width, and the colour
// boxes are anchored at its right edge. The current-colour box starts at 300 - 60 = 240 and the
// extra-colour box at 300 - 74 = 226.
constexpr int ListWidth = 300;
constexpr int ColorBoxWidth = 74;

}  // namespace

TFraPatternFill::TFraPatternFill(QWidget* Parent) : TFillChooserFrame(Parent)
{
    // This is the height of the tallest layout; the drop-down form later sets the frame to its own
    // client area in resizeEvent.
    resize(FrameWidth, 344);
    // When the group box reports a change, the kind rows are enabled again against its current
    // enabled state.
    GBFuellung->OnChange = [this](TObject*) { EnableKinds(GBFuellung->Enabled()); };
    ConnectKindRows();
    CreateColorList();
    CreateRandomRow();
    // Scaling runs after every control above has been created at its unscaled coordinates.
    ScaleFrameToDPI(this);
}

void TFraPatternFill::ConnectKindRows()
{
    RBKeine->OnClick = [this](TObject*) { KindClick(pftNone); };
    // Element fills take no picture: both stay hidden.
    RBBild->hide();
    BtnBild->hide();
    // The colour radio selects the blending type, whose gradient CBFarbe edits.
    RBFarbe->OnClick = [this](TObject*) { KindClick(pftBlending); };
    CBFarbe->OnChange = [this](TObject*) { CBFarbeChange(); };
    RBMuster->OnClick = [this](TObject*) { KindClick(pftTexture); };
    MBMuster->OnChange = [this](TObject*) { MBMusterChange(); };
    RBSchraffur->OnClick = [this](TObject*) { KindClick(pftHatched); };
    // Both hatch colour boxes share one handler, which tells them apart by pointer.
    CBVGFarbe->OnChanged = [this](TObject*) { HatchColorChanged(CBVGFarbe); };
    CBSchraffur->OnChange = [this](TObject*) { CBSchraffurChange(); };
    CBHGFarbe->OnChanged = [this](TObject*) { HatchColorChanged(CBHGFarbe); };
}

void TFraPatternFill::CreateColorList()
{
    // The changing-colour radio sits at y 134 and its panel spans 152 to 276, just above the
    // random row created at 278.
    RBMehrfarbig = AddRadio(GBFuellung, QStringLiteral("einfarbig mit wechselnden Farben:"), QRect(8, 134, 300, 18));
    RBMehrfarbig->OnClick = [this](TObject*) { KindClick(pftMultiColor); };
    PnMehrfarbig = AddPanel(GBFuellung, QRect(28, 152, ListWidth, 124));

    BtnColorAppend = AddPictureButton(PnMehrfarbig, bkNew, QStringLiteral("Hinzufügen einer weiteren Farbe"),
                                      QRect(0, 0, 22, 22));
    BtnColorAppend->OnClick = [this](TObject*) { BtnColorAppendClick(); };
    BtnColorInsert = AddPictureButton(PnMehrfarbig, bkPaste,
                                      QStringLiteral("Fügt eine weitere Farbe\nan der aktuelle Position ein."),
                                      QRect(23, 0, 22, 22));
    BtnColorInsert->OnClick = [this](TObject*) { BtnColorInsertClick(); };
    BtnColorDelete = AddPictureButton(PnMehrfarbig, bkEditDelete, QStringLiteral("Entfernt die aktuelle Farbe"),
                                      QRect(46, 0, 22, 22));
    BtnColorDelete->OnClick = [this](TObject*) { BtnColorDeleteClick(); };
    LbCurrentColor = AddLabel(PnMehrfarbig, QStringLiteral("Aktuell ausgewählte Farbe:"), 72, 4);
    CBCurrentColor = AddColorBox(PnMehrfarbig, QRect(ListWidth - 60, 0, 60, 24));
    // The box passes colour, alpha and the change flag by reference, so CurrentColorBtnClick runs
    // the colour dialog itself and tells the box whether to take the result.
    CBCurrentColor->OnBtnClick = [this](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        CurrentColorBtnClick(Color, Alpha, Changed);
    };
    // CurrentColorBtnClick has already written the colour into the fill; this handler only reports
    // the change.
    CBCurrentColor->OnChanged = [this](TObject*) { Notify(); };

    // There is one column per colour: row 0 is the header and row 1 the swatch. lgmHeader lets
    // columns be dragged by their header, and DGColorsColumnMoved repeats each move in the fill.
    DGColors = new TListGrid(PnMehrfarbig);
    DGColors->setGeometry(0, 28, ListWidth, 54);
    DGColors->SetRowCount(2);
    DGColors->SetHeaderRow(true);
    DGColors->SetDefaultColWidth(36);
    DGColors->SetMoves(lgmHeader);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSize(8);
    DGColors->setFont(gridFont);
    DGColors->OnSelectCell = [this](TListGrid*, int32_t ACol, int32_t) { DGColorsSelectCell(ACol); };
    // A double-click acts like the current-colour box's button, so it goes through
    // CurrentColorBtnClick for the selected column.
    DGColors->OnDblClick = [this](TObject*) { CBCurrentColor->BtnClick(); };
    DGColors->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) {
        DGColorsColumnMoved(FromIndex, ToIndex);
    };
    DGColors->OnDrawCell = [this](TListGrid*, int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                                  TGridDrawState State) {
        DGColorsDrawCell(ACol, ARow, Canvas, Rect, State & gdSelected);
    };

    CBRandom = AddCheckBox(PnMehrfarbig, QStringLiteral("Zufällige Reihenfolge"), QRect(0, 84, 200, 18));
    CBRandom->OnClick = [this](TObject*) { CBRandomClick(); };
    // The two spare boxes have no caption and start hidden. A host reaches them through the
    // drop-down form's CheckBox1 and CheckBox2, and their clicks only notify.
    CBExtInfo1 = AddCheckBox(PnMehrfarbig, QString(), QRect(0, 104, 150, 18));
    CBExtInfo2 = AddCheckBox(PnMehrfarbig, QString(), QRect(150, 104, 150, 18));
    for (TMyCheckBox* box : {CBExtInfo1, CBExtInfo2}) {
        box->hide();
        box->OnClick = [this](TObject*) { ExtChange(); };
    }
    // The extra-colour panel starts at y 124, the bottom of PnMehrfarbig's 124-pixel height, so it
    // lies outside the panel until ShowAt grows the panel by 36.
    PnExtColor = AddPanel(PnMehrfarbig, QRect(0, 124, ListWidth, 36));
    LbExtColor = AddLabel(PnExtColor, QString(), 0, 10);
    CBExtColor = AddColorBox(PnExtColor, QRect(ListWidth - ColorBoxWidth, 6, ColorBoxWidth, 24));
    CBExtColor->OnChanged = [this](TObject*) { ExtChange(); };
}

void TFraPatternFill::CreateRandomRow()
{
    // These y positions are the ones ShowAt moves down by 36 when the extra-colour row is shown.
    RBZufaellig = AddRadio(GBFuellung, QStringLiteral("zufällige Farben:"), QRect(8, 278, 130, 20));
    RBZufaellig->OnClick = [this](TObject*) { KindClick(pftRandomColors); };
    PnZufaellig = AddPanel(GBFuellung, QRect(140, 287, 190, 50));
    CBColorRange = new TDataComboBox(PnZufaellig);
    CBColorRange->SetStyle(csDropDownList);
    CBColorRange->setGeometry(0, 0, 188, 22);
    TStringList ranges;
    // Each range is stored with its list position as item data. CBColorRangeChange casts that
    // value back to TRandomColorRange, and SetInfos selects it with SetValue.
    FillColorRanges(ranges);
    for (int i = 0; i < ranges.Count(); ++i)
        CBColorRange->Items().AddObject(ranges[i], i);
    CBColorRange->OnChange = [this](TObject*) { CBColorRangeChange(); };
    CBGrayAllowed = AddCheckBox(PnZufaellig, QStringLiteral("Graustufen erlaubt"), QRect(0, 26, 188, 20));
    CBGrayAllowed->setToolTip(QStringLiteral("Es sind auch Graustufen erlaubt."));
    CBGrayAllowed->OnClick = [this](TObject*) { CBGrayAllowedClick(); };
}

// ---- Loading and enabling

void TFraPatternFill::SetInfos(TPatternFill* PatternFill)
{
    // The TLoading scope spans every setter below. By Edit's rule, handlers fired by these setters
    // change nothing.
    TLoading loading(*this);
    FPatternFill = PatternFill;

    // The order must match TPatternFillType's numbering, because FillType() indexes this array
    // without a check.
    TMyRadioButton* const kinds[PatternFillTypeCount] = {RBKeine,     RBFarbe,      RBMuster,
                                                         RBSchraffur, RBMehrfarbig, RBZufaellig};
    TMyRadioButton* kind = kinds[PatternFill->FillType()];
    kind->setChecked(true);
    // Focus goes only to a visible radio; the host can hide the changing-colour row.
    if (kind->isVisible())
        kind->setFocus();
    // Applies the group's enabled state again, so only the newly checked kind's controls are
    // usable.
    SetEnabled(GBFuellung->Enabled());

    CBFarbe->SetBlendInfo(PatternFill->BlendInfo());
    // The texture list is reloaded from PatternTexturePath before the fill's texture is selected
    // in it.
    MBMuster->SetPath(PatternTexturePath);
    MBMuster->Reload();
    MBMuster->SetTexture(PatternFill->Texture());

    const TGPHatchInfo& hatch = PatternFill->HatchInfo();
    CBSchraffur->SetHatchInfo(hatch);
    CBVGFarbe->SetGPColor(hatch.ForeColor());
    CBHGFarbe->SetGPColor(hatch.BackColor());

    // There is one column per stored colour; the first is selected and shown in CBCurrentColor.
    DGColors->SetColCount(PatternFill->FillColorsCount());
    DGColors->SetCol(0);
    ShowCurrentColor();
    SetRowHeights();
    UpdateDeleteButton();
    DGColors->viewport()->update();

    CBRandom->SetChecked(PatternFill->RandomColors());
    // The spare boxes are hidden on every binding, so a host that uses them must show them again
    // afterwards.
    CBExtInfo1->hide();
    CBExtInfo2->hide();
    CBColorRange->SetValue(PatternFill->ColorRange());
    CBGrayAllowed->SetChecked(PatternFill->GrayAllowed());
}

void TFraPatternFill::ClearInfos()
{
    FPatternFill = nullptr;
    OnChange = nullptr;
    // With no fill, the repaint draws only the header row (see DGColorsDrawCell).
    DGColors->viewport()->update();
}

void TFraPatternFill::SetEnabled(bool Enabled)
{
    GBFuellung->SetEnabled(Enabled);
    EnableKinds(Enabled);
}

void TFraPatternFill::EnableKinds(bool Enabled)
{
    // Each kind's controls are enabled only when the group is enabled and that kind's radio is
    // checked.
    BtnBild->setEnabled(Enabled && RBBild->isChecked());
    CBFarbe->SetEnabled(Enabled && RBFarbe->isChecked());
    MBMuster->SetEnabled(Enabled && RBMuster->isChecked());
    PnSchraffur->SetEnabled(Enabled && RBSchraffur->isChecked());
    PnMehrfarbig->SetEnabled(Enabled && RBMehrfarbig->isChecked());
    PnZufaellig->SetEnabled(Enabled && RBZufaellig->isChecked());
    // The delete rule reads PnMehrfarbig's enabled state, so it is applied again here.
    UpdateDeleteButton();
}

// ---- Handlers of the kinds and their values

void TFraPatternFill::Edit(const std::function<void(TPatternFill&)>& Change)
{
    if (FChanging || !FPatternFill)
        return;
    // The change is applied before Notify, so the host reads the updated fill.
    Change(*FPatternFill);
    Notify();
}

void TFraPatternFill::KindClick(TPatternFillType Kind)
{
    Edit([&](TPatternFill& Fill) {
        Fill.SetFillType(Kind);
        // Switching to the texture kind stores the texture MBMuster shows at that moment, since
        // MBMuster may never report a change.
        if (Kind == pftTexture)
            Fill.SetTexture(MBMuster->Texture());
        // Enabling is redone inside the edit, so it only changes while a fill is bound and the
        // frame is not loading.
        EnableKinds(GBFuellung->Enabled());
    });
}

void TFraPatternFill::CBFarbeChange()
{
    Edit([&](TPatternFill& Fill) {
        CBFarbe->GetBlendInfo(Fill.BlendInfo());
    });
}

void TFraPatternFill::MBMusterChange()
{
    Edit([&](TPatternFill& Fill) {
        Fill.SetTexture(MBMuster->Texture());
    });
}

void TFraPatternFill::HatchColorChanged(TLumColorBox* Box)
{
    Edit([&](TPatternFill& Fill) {
        TGPHatchInfo& hatch = Fill.HatchInfo();
        // The hatch preview and the stored hatch take the same colour: the foreground for
        // CBVGFarbe, the background otherwise.
        if (Box == CBVGFarbe) {
            CBSchraffur->SetForeground(Box->GPColor());
            hatch.SetForeColor(Box->GPColor());
        } else {
            CBSchraffur->SetBackground(Box->GPColor());
            hatch.SetBackColor(Box->GPColor());
        }
    });
}

void TFraPatternFill::CBSchraffurChange()
{
    Edit([&](TPatternFill& Fill) {
        Fill.HatchInfo().SetHatchStyle(CBSchraffur->Value());
    });
}

void TFraPatternFill::CBRandomClick()
{
    Edit([&](TPatternFill& Fill) {
        Fill.SetRandomColors(CBRandom->Checked());
    });
}

void TFraPatternFill::CBColorRangeChange()
{
    Edit([&](TPatternFill& Fill) {
        Fill.SetColorRange(TRandomColorRange(CBColorRange->Value()));
    });
}

void TFraPatternFill::CBGrayAllowedClick()
{
    Edit([&](TPatternFill& Fill) {
        Fill.SetGrayAllowed(CBGrayAllowed->Checked());
    });
}

void TFraPatternFill::ExtChange()
{
    // The spare controls change no fill; the host reads their state itself, so only the
    // notification is sent, and not while loading.
    if (!FChanging)
        Notify();
}

// ---- The colour list

void TFraPatternFill::BtnColorAppendClick()
{
    if (!FPatternFill)
        return;
    // The colour dialog opens with opaque black.
    TColor color = clBlack;
    uint8_t alpha = 255;
    // The binding is checked again after the modal colour dialog, since the frame may have been
    // unbound while it was open.
    if (!TDlgColors::Execute(color, alpha) || !FPatternFill)
        return;
    FPatternFill->AddColor(MakeARGB(alpha, color));
    DGColors->SetColCount(FPatternFill->FillColorsCount());
    // The appended colour is selected. With 3 colours, the new one lands in column 3 of 4.
    DGColors->SetCol(DGColors->ColCount() - 1);
    ShowCurrentColor();
    ColorListChanged();
}

void TFraPatternFill::BtnColorInsertClick()
{
    if (!FPatternFill)
        return;
    TColor color = clBlack;
    uint8_t alpha = 255;
    if (!TDlgColors::Execute(color, alpha) || !FPatternFill)
        return;
    // With no column selected (Col() is -1), the colour goes to the front. The inserted colour
    // then becomes the selected column.
    const int32_t col = std::max(DGColors->Col(), 0);
    FPatternFill->InsertColor(col, MakeARGB(alpha, color));
    DGColors->SetColCount(FPatternFill->FillColorsCount());
    DGColors->SetCol(col);
    ShowCurrentColor();
    ColorListChanged();
}

void TFraPatternFill::BtnColorDeleteClick()
{
    // Nothing is deleted when no column is selected.
    if (!FPatternFill || DGColors->Col() < 0)
        return;
    FPatternFill->DeleteColor(DGColors->Col());
    DGColors->SetColCount(FPatternFill->FillColorsCount());
    ShowCurrentColor();
    ColorListChanged();
}

void TFraPatternFill::CurrentColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    Changed = TDlgColors::Execute(Color, Alpha);
    if (!Changed || !FPatternFill)
        return;
    // The picked colour replaces the colour of the selected column, and the grid is repainted to
    // show it.
    FPatternFill->SetFillColors(DGColors->Col(), MakeARGB(Alpha, Color));
    DGColors->viewport()->update();
}

void TFraPatternFill::DGColorsSelectCell(int32_t ACol)
{
    if (FPatternFill)
        CBCurrentColor->SetGPColor(FPatternFill->GetFillColors(ACol));
}

void TFraPatternFill::DGColorsColumnMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (!FPatternFill)
        return;
    // The grid has already moved its column; moving the same colour in the fill keeps the column
    // order and the colour order equal.
    FPatternFill->MoveColor(FromIndex, ToIndex);
    ColorListChanged();
}

void TFraPatternFill::ShowCurrentColor()
{
    // This needs a bound fill; every caller runs it only after checking FPatternFill or binding
    // one.
    CBCurrentColor->SetGPColor(FPatternFill->GetFillColors(DGColors->Col()));
}

void TFraPatternFill::ColorListChanged()
{
    // Every change to the colour list ends here: the delete rule, then row heights, repaint and
    // the host's notification.
    UpdateDeleteButton();
    SetRowHeights();
    DGColors->viewport()->update();
    Notify();
}

void TFraPatternFill::UpdateDeleteButton()
{
    // Deleting is allowed only with more than two colours. Three colours enable it; after one
    // delete the two left disable it, so the button never takes the list below two.
    BtnColorDelete->setEnabled(PnMehrfarbig->Enabled() && FPatternFill && FPatternFill->FillColorsCount() > 2);
}

void TFraPatternFill::SetRowHeights()
{
    // The header row is 16 pixels high and the colour row is fitted from a 32-pixel base, both
    // scaled for DPI.
    DGColors->SetRowHeights(0, ScaleToDPI(16));
    DGColors->SetRowHeights(1, DGColors->FitRowHeight(ScaleToDPI(32)));
}

void TFraPatternFill::DGColorsDrawCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                                       bool Selected)
{
    // The header row is always drawn, but colour cells only with a bound fill; without a fill the
    // colour argument is 0.
    if (ARow == 0 || FPatternFill)
        DrawColorListCell(*DGColors, ACol, ARow, Canvas, Rect, Selected,
                          FPatternFill ? FPatternFill->GetFillColors(ACol) : 0);
}
