/*
 * Edits a TLineInfo: whether the line is drawn, its width, dash style, position on the outline and
 * dash caps. It also edits two fills, one for the line and one for the gaps of a dashed line, and
 * a list of overlaid bands. SetLineInfo loads everything while TLadeSperre holds FChanging, and
 * every editing handler returns while FChanging is set or no line is bound. Both fill tabs share
 * one set of handlers, built from a TLineFillControls and a member function that picks the
 * TFillLine when the handler runs. Each band is edited by a TFraMultiLine in a scroll box; after
 * any add, delete or swap the frames are rebound by index, so frame i shows band i.
 */
#include "dialogs/objects/fra_rahmen3.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "base/environment.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/my_button_controls.h"
#include "controls/my_img_list.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "decoration/multi_lines.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/dash_style_item.h"
#include "dialogs/objects/fra_multi_line.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/rahmen_bilder.h"

#include <QScrollBar>

#include <initializer_list>
#include <utility>

namespace {

// Width of each fill row; the hatch row splits it into two colour boxes with the hatch box between
// them.
constexpr int RowWidth = 300;
constexpr int ColorBoxWidth = 74;
// The dash style box lists 17 styles, and each item's data is its style number.
constexpr int DashStyleCount = 17;

// Makes a 26-pixel image button; buttons that share Gruppe form one set (1 for line position, 2
// for dash caps), and SetLineInfo presses one button in each set.
TImgSpeedBtn* BildKnopf(QWidget* Parent, TCustomImageList* Bilder, int32_t Bild, int32_t Gruppe,
                        const QString& Hint, int X, int Y)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetGroupIndex(Gruppe);
    knopf->SetEnabledImages(Bilder);
    knopf->SetEnabledIndex(Bild);
    knopf->setToolTip(Hint);
    knopf->setGeometry(X, Y, 26, 26);
    return knopf;
}

// Checks nothing of a group of radio buttons.
void UncheckAll(std::initializer_list<TMyRadioButton*> Buttons)
{
    // With auto-exclusive on, Qt does not let the checked radio button be unchecked, so
    // exclusivity is switched off around the reset.
    for (TMyRadioButton* button : Buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

}  // namespace

// FBilder is created in the initializer list, before the buttons that take their images from it.
TFraRahmen3::TFraRahmen3(QWidget* Parent) : QWidget(Parent), FBilder(CreateRahmenBilder())
{
    resize(440, 270);
    MsgRangeError = CreateMsgRangeError(this);

    CPRahmen = new TLumCheckPanel(this);
    CPRahmen->SetCaption(QStringLiteral("Rahmen:"));
    CPRahmen->SetChecked(true);
    // The check panel fills the whole frame; resizeEvent keeps it that way.
    CPRahmen->setGeometry(rect());

    AddLabel(CPRahmen, QStringLiteral("Dicke:"), 10, 26);
    // Thickness from 0.1 to 20 mm; the line stores tenths, so 1.5 mm is stored as 15.
    FIDicke = AddFloatInput(CPRahmen, QRect(50, 22, 64, 22), 0.1, 20, 0.1, 1, MsgRangeError.get());
    AddLabel(CPRahmen, QStringLiteral("mm"), 118, 26);
    CBDashStyle = new TDataComboBox(CPRahmen);
    CBDashStyle->SetStyle(csOwnerDrawFixed);
    CBDashStyle->setGeometry(150, 22, 130, 22);
    for (int32_t i = 0; i < DashStyleCount; ++i)
        CBDashStyle->Items().AddObject(QString::number(i), i);
    // Owner-drawn: each item is painted as the dash style held in its data, and Index -1 (no item)
    // draws nothing.
    CBDashStyle->OnDrawItem = [](TMyComboBox* Control, int Index, const QRect& Rect, TOwnerDrawState State) {
        if (Index >= 0)
            DrawDashStyleItem(*Control->Canvas(), Rect, TExtDashStyle(Control->Items().GetObject(Index)),
                              State & odSelected);
    };

    BtnLinePosCenter = BildKnopf(CPRahmen, FBilder.get(), 0, 1, QStringLiteral("Linie mittig auf dem Umriss"), 290,
                                 20);
    BtnLinePosInner = BildKnopf(CPRahmen, FBilder.get(), 1, 1, QStringLiteral("Linie innerhalb des Umrisses"), 316,
                                20);
    BtnLinePosOuter = BildKnopf(CPRahmen, FBilder.get(), 2, 1, QStringLiteral("Linie außerhalb des Umrisses"), 342,
                                20);
    PnDashCaps = AddPanel(CPRahmen, QRect(150, 48, 200, 28));
    AddLabel(PnDashCaps, QStringLiteral("Strich-Enden:"), 0, 6);
    BtnDashCapNormal = BildKnopf(PnDashCaps, FBilder.get(), 3, 2, QStringLiteral("Gerade Strich-Enden"), 88, 1);
    BtnDashCapTriangle = BildKnopf(PnDashCaps, FBilder.get(), 4, 2, QStringLiteral("Spitze Strich-Enden"), 114, 1);
    BtnDashCapRound = BildKnopf(PnDashCaps, FBilder.get(), 5, 2, QStringLiteral("Runde Strich-Enden"), 140, 1);

    CPCRahmen = new TCheckPageControl(CPRahmen);
    BuildFillTab(Fuellung, QStringLiteral("Linienfüllung"));
    BuildFillTab(Inverse, QStringLiteral("Inverse Füllung"));
    TSFuellung = Fuellung.Sheet;
    TSInverse = Inverse.Sheet;
    TSMultiLines = new TCheckTabSheet;
    TSMultiLines->SetCaption(QStringLiteral("Überlagerte Linien"));
    TSMultiLines->SetPageControl(CPCRahmen);
    SBMultiLines = new TLumScrollBox(TSMultiLines);
    SBMultiLines->setGeometry(4, 4, 390, 110);
    ImgButton1 = new TImgButton(TSMultiLines);
    ImgButton1->SetCaption(QStringLiteral("Linie hinzufügen"));
    ImgButton1->SetDefaultImages(true);
    ImgButton1->SetEnabledIndex(14);
    ImgButton1->setGeometry(4, 118, 150, 26);
    ScaleFrameToDPI(this);

    // Switching the panel on enables everything inside; the tabs and the
    // bands then apply their own rules again.
    CPRahmen->OnChange = [this](TObject*) { EnableInner(); };
    // Only FChanging is checked, because FDoFill belongs to this frame and not to the bound line.
    CPRahmen->OnChecked = [this](TObject*) {
        if (FChanging)
            return;
        FDoFill = CPRahmen->Checked();
        Changed();
    };
    FIDicke->OnChangeValue = [this](TObject*) {
        if (FChanging || !FLineInfo)
            return;
        FLineInfo->SetLineWidth(float(FIDicke->Value() * 10));
        Changed();
    };
    CBDashStyle->OnChange = [this](TObject*) {
        if (FChanging || !FLineInfo)
            return;
        FLineInfo->SetDashStyle(TExtDashStyle(CBDashStyle->Value()));
        // The gap fill only matters for dashed lines, so the Inverse tab is shown or hidden at
        // once.
        ShowInverse();
        Changed();
    };
    const std::pair<TImgSpeedBtn*, TLineAlignment> lagen[] = {
        {BtnLinePosCenter, laCenter}, {BtnLinePosInner, laInner}, {BtnLinePosOuter, laOuter}};
    // An init-capture copies the alignment, since a structured binding itself cannot be captured
    // in every language standard.
    for (const auto& [knopf, lage] : lagen)
        knopf->OnClick = [this, lage = lage](TObject*) {
            if (FChanging || !FLineInfo)
                return;
            FLineInfo->SetLineAlignment(lage);
            Changed();
        };
    // Cap codes 0, 3 and 2 for straight, pointed and round; SetLineInfo reads them back with 2 as
    // round, 3 as pointed and anything else as straight.
    const std::pair<TImgSpeedBtn*, int32_t> enden[] = {
        {BtnDashCapNormal, 0}, {BtnDashCapTriangle, 3}, {BtnDashCapRound, 2}};
    for (const auto& [knopf, ende] : enden)
        knopf->OnClick = [this, ende = ende](TObject*) {
            if (FChanging || !FLineInfo)
                return;
            FLineInfo->SetDashCap(ende);
            Changed();
        };

    // The member function is called each time a handler runs, so the handlers follow whichever
    // line is bound now and get null when none is.
    const std::pair<TLineFillControls*, TFillLine* (TFraRahmen3::*)() const> tabs[] = {
        {&Fuellung, &TFraRahmen3::LineFill}, {&Inverse, &TFraRahmen3::SpacesFill}};
    for (const auto& [tab, fill] : tabs) {
        TLineFillControls* c = tab;
        // Shared by the tab's check box and the three radio buttons; FillTabChanged refreshes the
        // enabling even while loading and writes only when allowed.
        const auto kind = [this, c, fill = fill](TObject*) { FillTabChanged(*c, (this->*fill)()); };
        c->Sheet->OnClickCheck = kind;
        c->RBVerlauf->OnClick = kind;
        c->RBMuster->OnClick = kind;
        c->RBSchraffur->OnClick = kind;
        c->CBVerlauf->OnChange = [this, c, fill = fill](TObject*) {
            TFillLine* f = (this->*fill)();
            if (FChanging || !f)
                return;
            c->CBVerlauf->GetBlendInfo(f->FillBlending().BlendInfo());
            Changed();
        };
        c->MBMuster->OnChange = [this, c, fill = fill](TObject*) {
            TFillLine* f = (this->*fill)();
            if (FChanging || !f)
                return;
            f->FillTexture().SetTexture(c->MBMuster->Texture());
            Changed();
        };
        c->CBSchraffur->OnChange = [this, c, fill = fill](TObject*) {
            TFillLine* f = (this->*fill)();
            if (FChanging || !f)
                return;
            f->FillHatch().HatchInfo().SetHatchStyle(c->CBSchraffur->Value());
            Changed();
        };
        c->CBVGFarbe->OnChanged = [this, c, fill = fill](TObject*) {
            TFillLine* f = (this->*fill)();
            if (FChanging || !f)
                return;
            // The hatch box's preview takes the new foreground colour as well as the stored hatch;
            // the background handler below does the same.
            const ARGB farbe = c->CBVGFarbe->GPColor();
            c->CBSchraffur->SetForeground(farbe);
            f->FillHatch().HatchInfo().SetForeColor(farbe);
            Changed();
        };
        c->CBHGFarbe->OnChanged = [this, c, fill = fill](TObject*) {
            TFillLine* f = (this->*fill)();
            if (FChanging || !f)
                return;
            const ARGB farbe = c->CBHGFarbe->GPColor();
            c->CBSchraffur->SetBackground(farbe);
            f->FillHatch().HatchInfo().SetBackColor(farbe);
            Changed();
        };
    }
    TSMultiLines->OnClickCheck = [this](TObject*) {
        if (FChanging || !FLineInfo)
            return;
        FLineInfo->SetDoMultiLines(TSMultiLines->Checked());
        Changed();
    };
    ImgButton1->OnClick = [this](TObject*) { AddLine(); };
}

TFraRahmen3::~TFraRahmen3() = default;

void TFraRahmen3::BuildFillTab(TLineFillControls& Controls, const QString& Caption)
{
    // The sheets join CPCRahmen in this order: line fill, then gap fill, then the overlaid bands.
    Controls.Sheet = new TCheckTabSheet;
    Controls.Sheet->SetCaption(Caption);
    Controls.Sheet->SetPageControl(CPCRahmen);
    QWidget* s = Controls.Sheet;
    Controls.RBVerlauf = AddRadio(s, QString(), QRect(8, 12, 18, 20));
    Controls.CBVerlauf = new TColorBlend(s);
    Controls.CBVerlauf->setGeometry(28, 8, RowWidth, 28);
    Controls.CBVerlauf->OnColorBox1Click = ColorDialogClick();
    Controls.CBVerlauf->OnColorBox2Click = ColorDialogClick();
    Controls.RBMuster = AddRadio(s, QString(), QRect(8, 50, 18, 20));
    Controls.MBMuster = new TGPMusterBox(s);
    Controls.MBMuster->setGeometry(28, 42, RowWidth, 34);
    Controls.RBSchraffur = AddRadio(s, QString(), QRect(8, 88, 18, 20));
    Controls.PnSchraffur = AddPanel(s, QRect(28, 84, RowWidth, 28));
    Controls.CBVGFarbe = AddColorBox(Controls.PnSchraffur, QRect(0, 2, ColorBoxWidth, 24));
    Controls.CBSchraffur = new TGPHatchStyleBox(Controls.PnSchraffur);
    // The hatch box sits between the two colour boxes: it starts at 78 and is 300 − 148 − 8 = 144
    // wide, so it ends 4 pixels before the back colour box at 226.
    Controls.CBSchraffur->setGeometry(ColorBoxWidth + 4, 2, RowWidth - 2 * ColorBoxWidth - 8, 24);
    Controls.CBHGFarbe = AddColorBox(Controls.PnSchraffur, QRect(RowWidth - ColorBoxWidth, 2, ColorBoxWidth, 24));
}

void TFraRahmen3::resizeEvent(QResizeEvent*)
{
    CPRahmen->setGeometry(rect());
    // The tab control starts 80 scaled pixels down, under the thickness row at 22 and the dash
    // caps panel that ends at 76, and keeps an 8-pixel margin on the other sides.
    const int oben = ScaleToDPI(80);
    CPCRahmen->setGeometry(ScaleToDPI(8), oben, width() - ScaleToDPI(16), height() - oben - ScaleToDPI(8));
}

// Null when no line is bound; the fill handlers rely on this to do nothing.
TFillLine* TFraRahmen3::LineFill() const { return FLineInfo ? &FLineInfo->FillLine() : nullptr; }

TFillLine* TFraRahmen3::SpacesFill() const { return FLineInfo ? &FLineInfo->FillSpaces() : nullptr; }

// LineInfo is read without a null check, so it must not be null; DoInnerFill goes both into
// FDoFill and into the panel's check.
void TFraRahmen3::SetLineInfo(bool DoInnerFill, TLineInfo* LineInfo)
{
    TLadeSperre sperre(FChanging);
    FLineInfo = LineInfo;
    FDoFill = DoInnerFill;
    CPRahmen->SetChecked(DoInnerFill);

    // Stored tenths are shown as millimetres, e.g. 15 shows 1.5.
    FIDicke->SetValue(LineInfo->LineWidth() / 10.0);
    CBDashStyle->SetValue(LineInfo->DashStyle());
    switch (LineInfo->DashCap()) {
    case 2:
        BtnDashCapRound->SetDown(true);
        break;
    case 3:
        BtnDashCapTriangle->SetDown(true);
        break;
    default:
        BtnDashCapNormal->SetDown(true);
        break;
    }
    TImgSpeedBtn* const lagen[] = {BtnLinePosCenter, BtnLinePosInner, BtnLinePosOuter};
    // The alignment value is used as the array index, so it must be 0 to 2, in the order centre,
    // inner, outer.
    lagen[LineInfo->LineAlignment()]->SetDown(true);

    // LoadFill ends in FillTabChanged, which finds FChanging set and so only refreshes the
    // enabling.
    LoadFill(Fuellung, LineInfo->FillLine());
    LoadFill(Inverse, LineInfo->FillSpaces());
    // Runs after the dash style is loaded, because it decides from that style whether the Inverse
    // tab is visible.
    ShowInverse();

    TSMultiLines->SetChecked(LineInfo->DoMultiLines());
    // FMultiLines must be set before RebuildLineFrames, which reads it.
    FMultiLines = &LineInfo->MultiLines();
    RebuildLineFrames();
    // Runs last, so the enabling follows all the check states just loaded.
    EnableInner();
}

void TFraRahmen3::LoadFill(TLineFillControls& Controls, TFillLine& Fill)
{
    Controls.Sheet->SetChecked(Fill.DoFill());
    switch (Fill.FillType()) {
    case ftBlending:
        Controls.RBVerlauf->setChecked(true);
        break;
    case ftTexture:
        Controls.RBMuster->setChecked(true);
        break;
    case ftHatched:
        Controls.RBSchraffur->setChecked(true);
        break;
    default:
        // Any other fill type leaves no radio button checked, so FillTabChanged then disables all
        // three editors of the tab.
        UncheckAll({Controls.RBVerlauf, Controls.RBMuster, Controls.RBSchraffur});
        break;
    }
    Controls.CBVerlauf->SetBlendInfo(Fill.FillBlending().BlendInfo());

    // A texture the library does not hold stays in the fill; the box shows
    // none until the user picks one.
    Controls.MBMuster->SetPath(PatternTexturePath);
    Controls.MBMuster->Reload();
    const QString name = Fill.FillTexture().MusterName();
    if (Controls.MBMuster->ComboBox()->Items().IndexOf(name) >= 0)
        Controls.MBMuster->SetText(name);
    else
        Controls.MBMuster->ClearSelection();

    const TGPHatchInfo& hatch = Fill.FillHatch().HatchInfo();
    Controls.CBSchraffur->SetHatchInfo(hatch);
    Controls.CBVGFarbe->SetGPColor(hatch.ForeColor());
    Controls.CBHGFarbe->SetGPColor(hatch.BackColor());
    // Passes the fill itself, but FChanging is set during loading, so only the enabling changes.
    FillTabChanged(Controls, &Fill);
}

void TFraRahmen3::EnableInner()
{
    // The sheets first apply their checked state to their children; the fill editors and band
    // frames are set after, so their own rules win.
    for (TCheckTabSheet* sheet : {TSFuellung, TSInverse, TSMultiLines})
        sheet->UpdateChildren();
    EnableFillEditors(Fuellung);
    EnableFillEditors(Inverse);
    for (TFraMultiLine* frame : FLineFrames)
        frame->SetEnabled(SBMultiLines->isEnabled());
}

void TFraRahmen3::EnableFillEditors(const TLineFillControls& Controls)
{
    // An editor is enabled only when its tab is checked and its radio button is the one chosen.
    const bool an = Controls.Sheet->Checked();
    Controls.CBVerlauf->SetEnabled(an && Controls.RBVerlauf->isChecked());
    Controls.MBMuster->SetEnabled(an && Controls.RBMuster->isChecked());
    Controls.PnSchraffur->SetEnabled(an && Controls.RBSchraffur->isChecked());
}

void TFraRahmen3::FillTabChanged(TLineFillControls& Controls, TFillLine* Fill)
{
    EnableFillEditors(Controls);
    // Enabling is refreshed before the guard, so it is right even while loading or with no line
    // bound.
    if (FChanging || !Fill)
        return;
    Fill->SetDoFill(Controls.Sheet->Checked());
    // With no radio button checked, DoFill is still written but the fill type stays as it was.
    if (Controls.RBVerlauf->isChecked())
        Fill->SetFillType(ftBlending);
    else if (Controls.RBMuster->isChecked())
        Fill->SetFillType(ftTexture);
    else if (Controls.RBSchraffur->isChecked())
        Fill->SetFillType(ftHatched);
    Changed();
}

void TFraRahmen3::ShowInverse()
{
    // No bound line counts as solid, so the Inverse tab is hidden then.
    const bool gestrichelt = FLineInfo && FLineInfo->DashStyle() != edsSolid;
    // Read before the tab is hidden, so that an active Inverse tab that is being hidden is
    // replaced by the line fill tab.
    const bool warAktiv = CPCRahmen->ActivePage() == TSInverse;
    TSInverse->SetTabVisible(gestrichelt);
    if (!gestrichelt && warAktiv)
        CPCRahmen->SetActivePage(TSFuellung);
}

// ---- Overlaid bands

void TFraRahmen3::RebuildLineFrames()
{
    // Frames are deleted at once here, so this must not run from a frame's own click; DeleteLine
    // uses deleteLater for that reason.
    for (TFraMultiLine* frame : FLineFrames)
        delete frame;
    FLineFrames.clear();
    for (int32_t i = 0; i < FMultiLines->Count(); ++i)
        FLineFrames.push_back(CreateLineFrame(i));
    RebindLineFrames();
    if (!FLineFrames.empty())
        SBMultiLines->verticalScrollBar()->setSingleStep(FLineFrames.front()->height());
}

TFraMultiLine* TFraRahmen3::CreateLineFrame(int32_t Index)
{
    // Each frame lives in the scroll box's content and starts with the scroll box's enabled state.
    auto* frame = new TFraMultiLine(SBMultiLines->Content());
    frame->setObjectName(QStringLiteral("TFraMultiLine%1").arg(Index));
    frame->SetEnabled(SBMultiLines->isEnabled());
    frame->OnChange = [this](TObject*) { Changed(); };
    // The frame passes its own index; ExchangeLines rejects a partner out of range, so "up" on the
    // first band and "down" on the last do nothing.
    frame->OnUpClick = [this](TFraMultiLine*, int32_t I) { ExchangeLines(I, I - 1); };
    frame->OnDownClick = [this](TFraMultiLine*, int32_t I) { ExchangeLines(I, I + 1); };
    frame->OnDeleteClick = [this](TFraMultiLine*, int32_t I) { DeleteLine(I); };
    frame->show();
    return frame;
}

void TFraRahmen3::RebindLineFrames()
{
    const int32_t count = FMultiLines->Count();
    // Bounded by both counts, so a frame list that differs in length from the bands never reads
    // past either.
    for (int32_t i = 0; i < count && i < int32_t(FLineFrames.size()); ++i)
        FLineFrames[size_t(i)]->SetLineInfo(FMultiLines->GetLine(i), i, count);
    PlaceLineFrames();
}

void TFraRahmen3::PlaceLineFrames()
{
    for (size_t i = 0; i < FLineFrames.size(); ++i)
        FLineFrames[i]->move(0, int(i) * FLineFrames[i]->height());
    SBMultiLines->UpdateScrollBars();
}

void TFraRahmen3::AddLine()
{
    // Nothing to add to before SetLineInfo has bound a line.
    if (!FMultiLines)
        return;
    // A record may hold no band at all; the list's own default band is
    // added then.
    const TMultiLineInfos neu;
    const TMultiLineInfo* vorlage = FMultiLines->Count() > 0 ? FMultiLines->GetLine(FMultiLines->Count() - 1)
                                                             : neu.GetLine(0);
    // The new band copies the last band; with bands 0 and 1, band 1 is copied to index 2.
    FMultiLines->Add(std::make_unique<TMultiLineInfo>(*vorlage));
    // Only one frame is created; RebindLineFrames then refreshes every frame's index and count.
    FLineFrames.push_back(CreateLineFrame(FMultiLines->Count() - 1));
    RebindLineFrames();
    Changed();
}

void TFraRahmen3::DeleteLine(int32_t Index)
{
    // An out-of-range index is ignored.
    if (Index < 0 || Index >= FMultiLines->Count())
        return;
    FMultiLines->Delete(Index);
    // The last sub-frame goes; it may be the one whose button is still
    // being pressed, so it is freed once the click has returned.
    if (!FLineFrames.empty()) {
        // Because frames are rebound by index, dropping the last frame is enough: after band 1 of
        // 3 is deleted, bands 0 and 2 become 0 and 1, frames 0 and 1 show them, and frame 2 goes.
        TFraMultiLine* letzter = FLineFrames.back();
        FLineFrames.pop_back();
        letzter->hide();
        letzter->deleteLater();
    }
    RebindLineFrames();
    Changed();
}

void TFraRahmen3::ExchangeLines(int32_t Index1, int32_t Index2)
{
    // Only the partner index is checked; Index1 is the calling frame's own index.
    if (Index2 < 0 || Index2 >= FMultiLines->Count())
        return;
    FMultiLines->Exchange(Index1, Index2);
    RebindLineFrames();
    Changed();
}

void TFraRahmen3::Changed()
{
    // Changed itself does not check FChanging; each handler that must stay silent while loading
    // checks it before calling.
    if (OnChange)
        OnChange(this);
}
