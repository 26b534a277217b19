/*
 * Builds the gingham and tartan pages of the fill dialog, each bound to one pattern object held by
 * the dialog. Simple inputs write through the pattern's setters, while hatch buttons and check
 * panels wrap their setter in Changed. The gingham page keeps two TDirection sets, H and V, each
 * with its own tab sheet, scroll box and frame list in the dialog, and rebinds frames by position
 * after each add, delete or move. The tartan page shows one tab sheet per band plus a trailing add
 * tab. It posts band deletion as an event after confirmation and remembers the last band tab, so a
 * cancelled add can return there. Both pages rebuild the pattern texture before the base refresh.
 */
#include "dialogs/editors/fill/woven_pages.h"

#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung_stoff_streifen.h"
#include "dialogs/editors/fill/fra_fuellung_tartan.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/messages.h"

#include <QCoreApplication>
#include <QScrollBar>

namespace {

// Height of one stripe frame. Frame positions, content height and the scroll step all use it.
constexpr int StripeFrameHeight = 34;

// The styles of the six hatch buttons, in their order.
constexpr std::array<HatchStyle, 6> WovenHatchStyles{
    HatchStyleTotal,        HatchStyle50Percent,      HatchStyleDarkDownwardDiagonal,
    HatchStyleDarkUpwardDiagonal, HatchStyleNarrowVertical, HatchStyleNarrowHorizontal};

// Six buttons of one group, one per hatch style; a button acts only when
// it goes down.
std::array<TImgSpeedBtn*, 6> AddHatchButtons(QWidget* Parent, const QString& Prefix, QPoint At, int Group,
                                             const std::function<void(HatchStyle)>& Store)
{
    // These names and captions follow WovenHatchStyles by index, so reordering one of the three
    // lists means reordering all of them.
    const char* names[] = {"Solid", "Hatch50", "Downward", "Upward", "Vert", "Horz"};
    const char* captions[] = {"■", "▒", "╲", "╱", "┃", "━"};
    std::array<TImgSpeedBtn*, 6> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* button = new TImgSpeedBtn(Parent);
        button->setObjectName(Prefix + QLatin1String(names[i]));
        button->SetCaption(QString::fromUtf8(captions[i]));
        // Buttons are 28 pixels wide on a 30 pixel pitch from At, so the sixth starts 150 pixels
        // to the right.
        button->setGeometry(At.x() + int(i) * 30, At.y(), 28, 26);
        // The gingham page passes group 1 and the tartan page group 2, so the two pages' buttons
        // sit in different groups.
        button->SetGroupIndex(Group);
        const HatchStyle style = WovenHatchStyles[i];
        // Store is captured by copy, so the caller's function object need not outlive this call.
        button->OnClick = [button, style, Store](TObject*) {
            if (button->Down())
                Store(style);
        };
        buttons[i] = button;
    }
    return buttons;
}

void ShowHatch(const std::array<TImgSpeedBtn*, 6>& Buttons, HatchStyle Style)
{
    // Exactly the button whose style equals Style goes down. A style outside the six leaves all
    // buttons up.
    for (size_t i = 0; i < Buttons.size(); ++i)
        Buttons[i]->SetDown(WovenHatchStyles[i] == Style);
}

// Starts checked; LoadControls sets the stored state once a pattern is loaded.
TLumCheckPanel* AddSamePanel(QWidget* Parent, const QString& Name, const QRect& Geometry)
{
    auto* panel = new TLumCheckPanel(Parent);
    panel->setObjectName(Name);
    panel->setGeometry(Geometry);
    panel->SetCaption(QStringLiteral("Alle Streifen mit ..."));
    panel->SetChecked(true);
    return panel;
}

TMyTabSheet* AddSheet(TMyPageControl* Control, const QString& Name, const QString& Caption)
{
    auto* sheet = new TMyTabSheet(Control);
    sheet->setObjectName(Name);
    sheet->SetCaption(Caption);
    sheet->SetPageControl(Control);
    return sheet;
}

}  // namespace

// Both pages are registered the same way: each loader calls Load on its own page for its pattern
// type.
void CreateWovenPages(TDlgFuellung& Dialog)
{
    auto* vichy = new TPageVichy(Dialog, Dialog.PatternPage(ptVichy));
    Dialog.SetPatternLoader(ptVichy, [vichy](TDlgFuellung&) { vichy->Load(); });
    auto* tartan = new TPageTartan(Dialog, Dialog.PatternPage(ptTartan));
    Dialog.SetPatternLoader(ptTartan, [tartan](TDlgFuellung&) { tartan->Load(); });
}

// --- Gingham

TPageVichy::TPageVichy(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 300);
    AddLabel(this, QStringLiteral("Musterart:"), 8, 10);
    CBVichyMuster = new TDataComboBox(this);
    CBVichyMuster->setObjectName(QStringLiteral("CBVichyMuster"));
    CBVichyMuster->setGeometry(8, 28, 250, 24);
    CBVichyMuster->SetStyle(csDropDownList);
    // The captions are indexed by the enum value, so the five kinds from pvmHorzStreifen to
    // pvmKaros must run 0 to 4 in this order. Each item stores its kind as data, and Value() reads
    // it back.
    const char* kinds[] = {"Nur horizontale Streifen", "Nur vertikale Streifen", "Karos nur mit horizontalen Streifen",
                           "Karos nur mit vertikalen Streifen", "Karos mit horz. und vert. Streifen"};
    for (int kind = pvmHorzStreifen; kind <= pvmKaros; ++kind)
        CBVichyMuster->Items().AddObject(QString::fromUtf8(kinds[kind]), kind);
    CBVichyMuster->OnChange = [this](TObject*) {
        // With no entry selected there is no kind to store.
        if (CBVichyMuster->ItemIndex() < 0)
            return;
        Changed([this] {
            Vichy()->SetVichyMuster(TPatternVichyMuster(CBVichyMuster->Value()));
            // A change of kind also changes which stripe tabs are shown.
            ShowStripePages();
        });
    };
    AddLabel(this, QStringLiteral("Streifen:"), 8, 62);
    HatchButtons = AddHatchButtons(this, QStringLiteral("BtnVichy"), QPoint(8, 80), 1, [this](HatchStyle Style) {
        Changed([this, Style] { Vichy()->SetHatchStyle(Style); });
    });
    AddLabel(this, QStringLiteral("Drehung:"), 8, 118);
    FIVichyDrehung = AddValueInput(this, QStringLiteral("FIVichyDrehung"), QRect(80, 114, 70, 22), -180, 180,
                                   TValueUnit::Plain, [this](float Value) { Vichy()->SetAngle(Value); });
    // The angle is shown in whole degrees and steps by 3.
    FIVichyDrehung->SetPrecision(0);
    FIVichyDrehung->SetIncrement(3);
    // Five buttons for -90, -45, 0, 45 and 90 degrees, named below in the same order.
    const std::vector<TImgButton*> turns = AddRotationButtons(this, QRect(8, 142, 48, 24), FIVichyDrehung,
                                                              {-90, -45, 0, 45, 90});
    const char* turnNames[] = {"BtnVichyDrehungM90", "BtnVichyDrehungM45", "BtnVichyDrehung0", "BtnVichyDrehungP45",
                               "BtnVichyDrehungP90"};
    for (size_t i = 0; i < turns.size(); ++i)
        turns[i]->setObjectName(QLatin1String(turnNames[i]));
    CBVichyOpaque = AddFlagBox(this, QStringLiteral("CBVichyOpaque"), QStringLiteral("Ohne Transparenz"),
                               QRect(8, 176, 200, 20), [this](bool Value) { Vichy()->SetOpaque(Value); });

    PCVichyStripes = new TMyPageControl(this);
    PCVichyStripes->setObjectName(QStringLiteral("PCVichyStripes"));
    PCVichyStripes->setGeometry(264, 0, 572, 300);
    H.Sheet = AddSheet(PCVichyStripes, QStringLiteral("TSVichyHStreifen"), QStringLiteral("Horizontale Streifen"));
    V.Sheet = AddSheet(PCVichyStripes, QStringLiteral("TSVichyVStreifen"), QStringLiteral("Vertikale Streifen"));
    // Vertical must be set before BuildDirection(V), because BuildDirection copies it into its
    // lambdas. Setting it later would leave the V controls writing horizontal values.
    V.Vertical = true;
    BuildDirection(H, QStringLiteral("H"), QStringLiteral("BtnVichyHAdd"));
    BuildDirection(V, QStringLiteral("V"), QStringLiteral("BtnVichyAddV"));
    // The H tab starts active; ShowStripePages adjusts this once a pattern is loaded.
    PCVichyStripes->SetActivePage(H.Sheet);
}

// Controls for one direction go onto Direction.Sheet. The lambdas keep a pointer to Direction,
// which is the member H or V, and a copy of its Vertical flag, and they call the H or V setter of
// the pattern by that flag.
void TPageVichy::BuildDirection(TDirection& Direction, const QString& Side, const QString& AddName)
{
    TDirection* direction = &Direction;
    const bool vertical = Direction.Vertical;
    QWidget* sheet = Direction.Sheet;
    Direction.CPSameSizes = AddSamePanel(sheet, QStringLiteral("CPVichySameSizes%1").arg(Side), QRect(4, 4, 276, 56));
    Direction.CPSameSizes->OnChecked = [this, direction, vertical](TObject*) {
        Changed([this, direction, vertical] {
            // The checked state is read from the panel when the change runs, not captured when the
            // controls are built.
            const bool same = direction->CPSameSizes->Checked();
            vertical ? Vichy()->SetSameSizesV(same) : Vichy()->SetSameSizesH(same);
        });
    };
    AddLabel(Direction.CPSameSizes, QStringLiteral("gleicher Breite:"), 8, 28);
    Direction.FISameSize = AddValueInput(Direction.CPSameSizes, QStringLiteral("FIVichySameSize%1").arg(Side),
                                         QRect(130, 24, 70, 22), 1, 100, TValueUnit::MM, [this, vertical](float Value) {
                                             vertical ? Vichy()->SetStripeSizeV(Value)
                                                      : Vichy()->SetStripeSizeH(Value);
                                         });
    // Starts at 1 mm, the input's minimum, until LoadControls sets the stored width.
    Direction.FISameSize->SetValue(1);
    Direction.CPSameGaps = AddSamePanel(sheet, QStringLiteral("CPVichySameGaps%1").arg(Side), QRect(286, 4, 276, 56));
    Direction.CPSameGaps->OnChecked = [this, direction, vertical](TObject*) {
        Changed([this, direction, vertical] {
            const bool same = direction->CPSameGaps->Checked();
            vertical ? Vichy()->SetSameGapsV(same) : Vichy()->SetSameGapsH(same);
        });
    };
    AddLabel(Direction.CPSameGaps, QStringLiteral("gleichem Abstand:"), 8, 28);
    Direction.FISameGap = AddValueInput(Direction.CPSameGaps, QStringLiteral("FIVichySameGap%1").arg(Side),
                                        QRect(130, 24, 70, 22), 0, 100, TValueUnit::MM, [this, vertical](float Value) {
                                            vertical ? Vichy()->SetStripeGapV(Value) : Vichy()->SetStripeGapH(Value);
                                        });
    Direction.CBStartGap = AddFlagBox(sheet, QStringLiteral("CBVichyStartGap%1").arg(Side),
                                      QStringLiteral("Mit Abstand beginnen"), QRect(8, 64, 200, 20),
                                      [this, vertical](bool Value) {
                                          vertical ? Vichy()->SetStartGapV(Value) : Vichy()->SetStartGapH(Value);
                                      });
    Direction.SBStripes = new TLumScrollBox(sheet);
    Direction.SBStripes->setObjectName(QStringLiteral("SBVichyStripes%1").arg(Side));
    Direction.SBStripes->setGeometry(4, 88, 510, 150);
    Direction.BtnAdd = AddButton(sheet, QStringLiteral("Weiteren Streifen hinzufügen"), QRect(4, 242, 230, 26));
    Direction.BtnAdd->setObjectName(AddName);
    // The add button works on this direction only; AddStripe picks the H or V stripe list from
    // Direction.Vertical.
    Direction.BtnAdd->OnClick = [this, direction](TObject*) { AddStripe(*direction); };
}

TPatternVichy* TPageVichy::Vichy() const { return Dialog().FPatternVichy.get(); }

bool TPageVichy::Bound() const { return Vichy() != nullptr; }

// The texture is rebuilt from the current pattern before the base refresh runs. Stripe frames call
// this on each of their edits.
void TPageVichy::Refresh()
{
    Vichy()->CreateTexture();
    TFillEditorPage::Refresh();
}

std::vector<TFraFuellungStoffStreifen*>& TPageVichy::Frames(const TDirection& Direction) const
{
    // Each direction has its own frame vector in the dialog, and Vertical picks FVichyFramesV or
    // FVichyFramesH.
    return Direction.Vertical ? Dialog().FVichyFramesV : Dialog().FVichyFramesH;
}

int32_t TPageVichy::Count(const TDirection& Direction) const
{
    return Direction.Vertical ? Vichy()->CountV() : Vichy()->CountH();
}

TFraFuellungStoffStreifen* TPageVichy::AddFrame(TDirection& Direction, int32_t Index)
{
    TDirection* direction = &Direction;
    auto* frame = new TFraFuellungStoffStreifen(Direction.SBStripes->Content());
    frame->setObjectName(QStringLiteral("FraFuellungStoffStreifen%1%2").arg(Direction.Vertical ? 'V' : 'H').arg(Index));
    // The y position subtracts the scroll bar's current value. With Index 3 and the view scrolled
    // by 68, the frame is moved to 102 - 68 = 34.
    frame->move(0, Index * StripeFrameHeight - Direction.SBStripes->verticalScrollBar()->value());
    frame->OnChange = [this](TObject*) { Refresh(); };
    frame->OnDeleteClick = [this, direction](TFraFuellungStoffStreifen*, int32_t I) { DeleteStripe(*direction, I); };
    frame->OnUpClick = [this, direction](TFraFuellungStoffStreifen*, int32_t I) { MoveStripe(*direction, I, I - 1); };
    frame->OnDownClick = [this, direction](TFraFuellungStoffStreifen*, int32_t I) {
        MoveStripe(*direction, I, I + 1);
    };
    frame->show();
    Frames(Direction).push_back(frame);
    // Content height follows the frame count, so four frames give 136 pixels.
    Direction.SBStripes->Content()->resize(Direction.SBStripes->viewport()->width(),
                                           int(Frames(Direction).size()) * StripeFrameHeight);
    return frame;
}

void TPageVichy::BuildFrames(TDirection& Direction)
{
    // All frames of this direction are deleted and recreated, one per stripe of that direction.
    // The other direction is left alone.
    for (TFraFuellungStoffStreifen* frame : Frames(Direction))
        delete frame;
    Frames(Direction).clear();
    for (int32_t i = 0; i < Count(Direction); ++i)
        AddFrame(Direction, i);
    if (Count(Direction) > 0)
        Direction.SBStripes->verticalScrollBar()->setSingleStep(StripeFrameHeight);
    BindFrames(Direction);
}

void TPageVichy::BindFrames(TDirection& Direction)
{
    const int32_t count = Count(Direction);
    std::vector<TFraFuellungStoffStreifen*>& frames = Frames(Direction);
    // Only the first min(frames, count) frames are bound, and each receives its index and the
    // total count.
    for (int32_t i = 0; i < int32_t(frames.size()) && i < count; ++i)
        frames[size_t(i)]->SetStripe(Direction.Vertical ? Vichy()->GetStripeV(i) : Vichy()->GetStripeH(i), i, count);
}

void TPageVichy::AddStripe(TDirection& Direction)
{
    Changed([this, &Direction] {
        TPatternVichy& vichy = *Vichy();
        // count is taken before adding, so it is also the index of the new stripe.
        const int32_t count = Count(Direction);
        const TPatternWebStripe* last = count == 0                ? nullptr
                                        : Direction.Vertical ? vichy.GetStripeV(count - 1)
                                                             : vichy.GetStripeH(count - 1);
        // A pattern read from a file may have no stripe of this direction.
        auto stripe = last ? std::make_unique<TPatternWebStripe>(*last) : std::make_unique<TPatternWebStripe>(0xFF000000);
        Direction.Vertical ? vichy.AddStripeV(std::move(stripe)) : vichy.AddStripeH(std::move(stripe));
        // The new frame is bound at once with count + 1, and its ColorBtnClick runs for the new
        // stripe. BindFrames then passes the new count to the older frames.
        TFraFuellungStoffStreifen* frame = AddFrame(Direction, count);
        frame->SetStripe(Direction.Vertical ? vichy.GetStripeV(count) : vichy.GetStripeH(count), count, count + 1);
        frame->ColorBtnClick();
        BindFrames(Direction);
    });
}

void TPageVichy::DeleteStripe(TDirection& Direction, int32_t Index)
{
    // Out-of-range indexes return before anything changes.
    if (Index < 0 || Index >= Count(Direction))
        return;
    Changed([this, &Direction, Index] {
        Direction.Vertical ? Vichy()->DeleteStripeV(Index) : Vichy()->DeleteStripeH(Index);
        // The last frame may be the one whose button is reporting: it is
        // hidden now and freed once its event has returned.
        std::vector<TFraFuellungStoffStreifen*>& frames = Frames(Direction);
        // As on the stripes page, the last frame goes and the rest are rebound. Deleting index 0
        // of three leaves frames 0 and 1 showing former stripes 1 and 2.
        TFraFuellungStoffStreifen* last = frames.back();
        frames.pop_back();
        last->hide();
        last->deleteLater();
        Direction.SBStripes->Content()->resize(Direction.SBStripes->viewport()->width(),
                                               int(frames.size()) * StripeFrameHeight);
        BindFrames(Direction);
    });
}

void TPageVichy::MoveStripe(TDirection& Direction, int32_t Index, int32_t Other)
{
    // Up on the first frame gives Other = -1 and down on the last gives Other = Count; both stop
    // here.
    if (Index < 0 || Other < 0 || Index >= Count(Direction) || Other >= Count(Direction))
        return;
    Changed([this, &Direction, Index, Other] {
        // Only the pattern order changes; the frames keep their places and are rebound.
        Direction.Vertical ? Vichy()->ExchangeV(Index, Other) : Vichy()->ExchangeH(Index, Other);
        BindFrames(Direction);
    });
}

void TPageVichy::ShowStripePages()
{
    // The visible sheet is made active before the other tab is hidden. For pvmKaros both tabs are
    // shown, and the active tab stays as it was.
    switch (Vichy()->VichyMuster()) {
        case pvmHorzStreifen:
        case pvmKarosNurHorz:
            H.Sheet->SetTabVisible(true);
            PCVichyStripes->SetActivePage(H.Sheet);
            V.Sheet->SetTabVisible(false);
            break;
        case pvmVertStreifen:
        case pvmKarosNurVert:
            V.Sheet->SetTabVisible(true);
            PCVichyStripes->SetActivePage(V.Sheet);
            H.Sheet->SetTabVisible(false);
            break;
        case pvmKaros:
            H.Sheet->SetTabVisible(true);
            V.Sheet->SetTabVisible(true);
            break;
    }
}

void TPageVichy::LoadControls()
{
    const TPatternVichy& vichy = *Vichy();
    CBVichyMuster->SetData(vichy.VichyMuster());
    ShowHatch(HatchButtons, vichy.GetHatchStyle());
    FIVichyDrehung->SetValue(vichy.Angle());
    // Each stored width and gap passes through ShownValue with TValueUnit::MM before it reaches
    // its input.
    H.FISameSize->SetValue(ShownValue(TValueUnit::MM, vichy.StripeSizeH()));
    V.FISameSize->SetValue(ShownValue(TValueUnit::MM, vichy.StripeSizeV()));
    H.FISameGap->SetValue(ShownValue(TValueUnit::MM, vichy.StripeGapH()));
    V.FISameGap->SetValue(ShownValue(TValueUnit::MM, vichy.StripeGapV()));
    H.CPSameSizes->SetChecked(vichy.SameSizesH());
    V.CPSameSizes->SetChecked(vichy.SameSizesV());
    H.CPSameGaps->SetChecked(vichy.SameGapsH());
    V.CPSameGaps->SetChecked(vichy.SameGapsV());
    H.CBStartGap->SetChecked(vichy.StartGapH());
    V.CBStartGap->SetChecked(vichy.StartGapV());
    CBVichyOpaque->SetChecked(vichy.Opaque());
    // Both frame lists are rebuilt, even for a direction whose tab will be hidden. ShowStripePages
    // runs last to match the tabs to the loaded kind.
    BuildFrames(H);
    BuildFrames(V);
    ShowStripePages();
}

// --- Tartan

TPageTartan::TPageTartan(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 300);
    AddLabel(this, QStringLiteral("Drehung:"), 8, 10);
    // The tartan angle is limited to 0 to 89 whole degrees, with buttons for 0 and 45 below.
    FITartanAngle = AddValueInput(this, QStringLiteral("FITartanAngle"), QRect(80, 6, 70, 22), 0, 89,
                                  TValueUnit::Plain, [this](float Value) { Tartan()->SetAngle(Value); });
    FITartanAngle->SetPrecision(0);
    const std::vector<TImgButton*> turns = AddRotationButtons(this, QRect(156, 4, 40, 26), FITartanAngle, {0, 45});
    turns[0]->setObjectName(QStringLiteral("BtnTartanAngle0"));
    turns[1]->setObjectName(QStringLiteral("BtnTartanAngle45"));
    AddLabel(this, QStringLiteral("Musterung:"), 8, 40);
    HatchButtons = AddHatchButtons(this, QStringLiteral("BtnTartan"), QPoint(8, 58), 2, [this](HatchStyle Style) {
        Changed([this, Style] { Tartan()->SetHatchStyle(Style); });
    });
    CBTartanOpaque = AddFlagBox(this, QStringLiteral("CBTartanOpaque"), QStringLiteral("Ohne\nTransparenz"),
                                QRect(8, 92, 160, 36), [this](bool Value) { Tartan()->SetOpaque(Value); });

    PCTartanBands = new TMyPageControl(this);
    PCTartanBands->setObjectName(QStringLiteral("PCTartanBands"));
    PCTartanBands->setGeometry(200, 0, 636, 300);
    // TSTartanBandNew is the add tab. Band sheets are moved in front of it, so it stays last.
    TSTartanBandNew = AddSheet(PCTartanBands, QStringLiteral("TSTartanBandNew"), QStringLiteral("Band hinzufügen"));
    PCTartanBands->OnChange = [this](TObject*) { PCTartanBandsChange(); };
    // Without bands the adding tab is already shown: a click on it adds.
    connect(PCTartanBands, &QTabWidget::tabBarClicked, this, [this](int Index) {
        // Adding needs a bound pattern, a click on the add tab, and the add tab already active.
        // When the tab is not yet active, the tab change goes to PCTartanBandsChange instead.
        if (Bound() && Index == PCTartanBands->indexOf(TSTartanBandNew) && PCTartanBands->ActivePage() == TSTartanBandNew)
            AddBand();
    });
}

TPatternTartan* TPageTartan::Tartan() const { return Dialog().FPatternTartan.get(); }

bool TPageTartan::Bound() const { return Tartan() != nullptr; }

void TPageTartan::Refresh()
{
    // Rebuilds the tartan texture before the base refresh; band frames call this on each of their
    // edits.
    Tartan()->CreateTexture();
    TFillEditorPage::Refresh();
}

// Index must equal the current size of FTartanSheets and FTartanFrames, as it does in both
// callers, so sheet, frame and band share one position. moveTab puts the new tab at Index: with
// two bands the new sheet goes to tab 2 and the add tab moves to 3.
void TPageTartan::AddBandPage(int32_t Index)
{
    auto* sheet = new TMyTabSheet(PCTartanBands);
    sheet->setObjectName(QStringLiteral("TSTartanBand%1").arg(Index));
    // Captions count from 1, so band index 0 shows as Band 1.
    sheet->SetCaption(QStringLiteral("Band %1").arg(Index + 1));
    sheet->SetPageControl(PCTartanBands);
    PCTartanBands->tabBar()->moveTab(PCTartanBands->indexOf(sheet), Index);
    Dialog().FTartanSheets.push_back(sheet);

    // The frame is a child of its sheet, so deleting the sheet would delete the frame with it.
    auto* frame = new TFraFuellungTartanBand(sheet);
    frame->setObjectName(QStringLiteral("FraTartanBand%1").arg(Index));
    frame->move(4, 2);
    frame->OnChange = [this](TObject*) { Refresh(); };
    frame->OnLeftClick = [this](TFraFuellungTartanBand*, int32_t I) { MoveBand(I, I - 1); };
    frame->OnRightClick = [this](TFraFuellungTartanBand*, int32_t I) { MoveBand(I, I + 1); };
    // Delete goes through AskDeleteBand, which asks first and posts the actual deletion.
    frame->OnDeleteClick = [this](TFraFuellungTartanBand*, int32_t I) { AskDeleteBand(I); };
    frame->SetBand(Tartan()->GetBand(Index), Index, Tartan()->Count());
    Dialog().FTartanFrames.push_back(frame);
}

void TPageTartan::BuildBandPages()
{
    // The page control's signals stay blocked for the whole rebuild. That way the tab switches
    // made here, including landing on the add tab when no band exists, are not taken as a user's
    // choice.
    const QSignalBlocker blocker(PCTartanBands);
    // Frames are deleted before their sheets. Since they are children of the sheets, deleting the
    // sheets first would already free them and this loop would free them twice.
    for (TFraFuellungTartanBand* frame : Dialog().FTartanFrames)
        delete frame;
    Dialog().FTartanFrames.clear();
    for (TMyTabSheet* sheet : Dialog().FTartanSheets)
        delete sheet;
    Dialog().FTartanSheets.clear();
    for (int32_t i = 0; i < Tartan()->Count(); ++i)
        AddBandPage(i);
    // Tab 0 is the first band, or the add tab when there is none. It is recorded as the tab to
    // return to after a cancelled add.
    PCTartanBands->setCurrentIndex(0);
    Dialog().FLastTartanSheet = PCTartanBands->ActivePage();
}

void TPageTartan::BindBands()
{
    // Rebinds frame i to band i with the current count and renumbers every caption by position, so
    // order and captions match after a move, add or delete.
    const int32_t count = Tartan()->Count();
    std::vector<TFraFuellungTartanBand*>& frames = Dialog().FTartanFrames;
    for (int32_t i = 0; i < int32_t(frames.size()) && i < count; ++i)
        frames[size_t(i)]->SetBand(Tartan()->GetBand(i), i, count);
    std::vector<TMyTabSheet*>& sheets = Dialog().FTartanSheets;
    for (size_t i = 0; i < sheets.size(); ++i)
        sheets[i]->SetCaption(QStringLiteral("Band %1").arg(i + 1));
}

void TPageTartan::MoveBand(int32_t Index, int32_t Other)
{
    if (Index < 0 || Other < 0 || Index >= Tartan()->Count() || Other >= Tartan()->Count())
        return;
    Changed([this, Index, Other] {
        // Sheets stay in place; after BindBands the two frames show the swapped bands.
        Tartan()->Exchange(Index, Other);
        BindBands();
    });
}

void TPageTartan::AskDeleteBand(int32_t Index)
{
    // The deletion is posted rather than run here, because DeleteBand frees the last frame, which
    // may be the one whose delete button is still reporting this click.
    if (Dialog().DlgDeleteTartanBand->Execute() == mrYes)
        QCoreApplication::postEvent(this, new TMessageEvent(MsgDeleteTartanBand, Index));
}

void TPageTartan::customEvent(QEvent* Event)
{
    // WParam carries the band index given to postEvent; every other event goes to the base class.
    if (int(Event->type()) == MsgDeleteTartanBand)
        DeleteBand(int32_t(static_cast<TMessageEvent*>(Event)->WParam()));
    else
        TFillEditorPage::customEvent(Event);
}

void TPageTartan::DeleteBand(int32_t Index)
{
    // The checks are repeated because the posted event runs later than the click that asked for
    // it.
    if (!Bound() || Index < 0 || Index >= Tartan()->Count())
        return;
    Changed([this, Index] {
        const QSignalBlocker blocker(PCTartanBands);
        Tartan()->DeleteBand(Index);
        // As on the stripe pages, the last frame and sheet are removed and BindBands shows the
        // remaining bands in order. The frame goes before its parent sheet.
        std::vector<TFraFuellungTartanBand*>& frames = Dialog().FTartanFrames;
        delete frames.back();
        frames.pop_back();
        std::vector<TMyTabSheet*>& sheets = Dialog().FTartanSheets;
        delete sheets.back();
        sheets.pop_back();
        // If removing the sheet left the add tab active, the last remaining band becomes active
        // instead. With no band left, the add tab stays active and is recorded.
        if (PCTartanBands->ActivePage() == TSTartanBandNew && !sheets.empty())
            PCTartanBands->SetActivePage(sheets.back());
        Dialog().FLastTartanSheet = PCTartanBands->ActivePage();
        BindBands();
    });
}

void TPageTartan::PCTartanBandsChange()
{
    // Tab changes during loading or without a pattern are ignored.
    if (Loading() || !Bound())
        return;
    // Choosing the add tab starts AddBand. Any band tab is recorded so a cancelled add can go back
    // to it.
    if (PCTartanBands->ActivePage() == TSTartanBandNew)
        AddBand();
    else
        Dialog().FLastTartanSheet = PCTartanBands->ActivePage();
}

void TPageTartan::AddBand()
{
    TPatternTartan& tartan = *Tartan();
    const TPatternTartanBand* last = tartan.LastBand();
    // Without a last band, the colour dialog starts from alpha 255 and colour 0; otherwise it
    // starts from the last band's colour and alpha.
    uint8_t alpha = 255;
    TColor color = 0;
    // A pattern read from a file may have no band to start from.
    if (last)
        ARGBToColorAlpha(last->Color(), alpha, color);
    // On cancel the previous tab is restored with signals blocked, so leaving the add tab is not
    // taken as a new tab choice.
    if (!TDlgColors::Execute(color, alpha)) {
        const QSignalBlocker blocker(PCTartanBands);
        PCTartanBands->SetActivePage(Dialog().FLastTartanSheet);
        return;
    }
    Changed([&] {
        const ARGB chosen = MakeARGB(alpha, color);
        // A copy of the last band takes the chosen colour; without a last band, a band is made
        // from the colour alone.
        tartan.AddBand(last ? std::make_unique<TPatternTartanBand>(*last, chosen)
                            : std::make_unique<TPatternTartanBand>(chosen));
        const QSignalBlocker blocker(PCTartanBands);
        // Signals stay blocked while the new sheet is added and activated, so activating it does
        // not start another add. It is then recorded as the last tab, and BindBands passes the new
        // count to every frame.
        AddBandPage(tartan.Count() - 1);
        PCTartanBands->SetActivePage(Dialog().FTartanSheets.back());
        Dialog().FLastTartanSheet = Dialog().FTartanSheets.back();
        BindBands();
    });
}

void TPageTartan::LoadControls()
{
    const TPatternTartan& tartan = *Tartan();
    FITartanAngle->SetValue(tartan.Angle());
    CBTartanOpaque->SetChecked(tartan.Opaque());
    ShowHatch(HatchButtons, tartan.GetHatchStyle());
    // Band sheets and frames are rebuilt last, from the loaded bands.
    BuildBandPages();
}
