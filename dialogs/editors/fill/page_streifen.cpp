/*
 * Builds the stripes page of the fill dialog and keeps its controls in step with the dialog's
 * stripe pattern. The pattern and the list of per-stripe frames both live in the dialog, and the
 * page reaches them through Stripes() and Frames(). LoadControls copies the pattern into the
 * inputs and rebuilds one frame per stripe. Append, delete and move each edit the pattern inside
 * Changed and then rebind the frames by position, so frame i shows stripe i.
 */
#include "dialogs/editors/fill/page_streifen.h"

#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/pattern_stripes.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung_streifen.h"

#include <QScrollBar>

namespace {

// Height in pixels of one stripe frame. Frames are stacked at multiples of it, and the scroll
// content is sized to the frame count times it.
constexpr int FrameHeight = 34;

// Panels start checked before any pattern is loaded; LoadControls later sets them from the
// pattern.
TLumCheckPanel* AddSamePanel(QWidget* Parent, const QString& Name, const QRect& Geometry)
{
    auto* panel = new TLumCheckPanel(Parent);
    panel->setObjectName(Name);
    panel->setGeometry(Geometry);
    panel->SetCaption(QStringLiteral("Alle Streifen mit ..."));
    panel->SetChecked(true);
    return panel;
}

}  // namespace

void CreateStripesPage(TDlgFuellung& Dialog)
{
    auto* page = new TPageStreifen(Dialog, Dialog.PatternPage(ptStripes));
    Dialog.SetPatternLoader(ptStripes, [page](TDlgFuellung&) { page->Load(); });
}

TPageStreifen::TPageStreifen(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    // Input callbacks write straight to the pattern through Stripes(), while the two check panels
    // wrap their setter in Changed.
    resize(836, 290);
    AddLabel(this, QStringLiteral("Drehung:"), 8, 10);
    FIStripesAngle = AddValueInput(this, QStringLiteral("FIStripesAngle"), QRect(70, 6, 70, 22), -180, 180,
                                   TValueUnit::Plain, [this](float Value) { Stripes()->SetAngle(Value); });
    // These names pair with RotationAngles by position: P67 is 67.5 degrees and N22 is -22.5. Both
    // lists hold eight entries, which the naming loop below relies on.
    const char* names[] = {"BtnStripesP90", "BtnStripesP67", "BtnStripesP45", "BtnStripesP22",
                           "BtnStripes0",   "BtnStripesN22", "BtnStripesN45", "BtnStripesN67"};
    RotationButtons = AddRotationButtons(this, QRect(150, 4, 44, 26), FIStripesAngle,
                                         {RotationAngles[0], RotationAngles[1], RotationAngles[2], RotationAngles[3],
                                          RotationAngles[4], RotationAngles[5], RotationAngles[6], RotationAngles[7]});
    for (size_t i = 0; i < RotationButtons.size(); ++i)
        RotationButtons[i]->setObjectName(QLatin1String(names[i]));

    CPStripesSameSizes = AddSamePanel(this, QStringLiteral("CPStripesSameSizes"), QRect(540, 36, 290, 60));
    CPStripesSameSizes->OnChecked = [this](TObject*) {
        Changed([this] { Stripes()->SetSameSizes(CPStripesSameSizes->Checked()); });
    };
    AddLabel(CPStripesSameSizes, QStringLiteral("gleicher Breite:"), 8, 32);
    // The common width accepts 1 to 100 mm and starts at 1. The common gap below accepts 0 to 100,
    // so a gap may be zero but a width may not.
    FIStripesSameSize = AddValueInput(CPStripesSameSizes, QStringLiteral("FIStripesSameSize"), QRect(130, 28, 70, 22),
                                      1, 100, TValueUnit::MM, [this](float Value) { Stripes()->SetStripeSize(Value); });
    FIStripesSameSize->SetValue(1);
    CPStripesSameGaps = AddSamePanel(this, QStringLiteral("CPStripesSameGaps"), QRect(540, 102, 290, 60));
    CPStripesSameGaps->OnChecked = [this](TObject*) {
        Changed([this] { Stripes()->SetSameGaps(CPStripesSameGaps->Checked()); });
    };
    AddLabel(CPStripesSameGaps, QStringLiteral("gleichem Abstand:"), 8, 32);
    FIStripesSameGap = AddValueInput(CPStripesSameGaps, QStringLiteral("FIStripesSameGap"), QRect(130, 28, 70, 22), 0,
                                     100, TValueUnit::MM, [this](float Value) { Stripes()->SetStripeGap(Value); });

    SBStripes = new TLumScrollBox(this);
    SBStripes->setObjectName(QStringLiteral("SBStripes"));
    SBStripes->setGeometry(4, 36, 530, 214);
    BtnStripesAppend = AddButton(this, QStringLiteral("Weiteren Streifen hinzufügen"), QRect(4, 256, 230, 26));
    BtnStripesAppend->OnClick = [this](TObject*) { BtnStripesAppendClick(); };
}

// Null while the dialog holds no stripes pattern, which is what Bound reports. LoadControls and
// the click handlers expect it to be set.
TPatternStripes* TPageStreifen::Stripes() const { return Dialog().FPatternStripes.get(); }

bool TPageStreifen::Bound() const { return Stripes() != nullptr; }

// The frame vector belongs to the dialog, so adding or removing frames here changes the dialog's
// list.
std::vector<TFraFuellungStreifen*>& TPageStreifen::Frames() const { return Dialog().FStripeFrames; }

void TPageStreifen::LoadControls()
{
    const TPatternStripes& stripes = *Stripes();
    FIStripesAngle->SetValue(stripes.Angle());
    FIStripesSameSize->SetValue(ShownValue(TValueUnit::MM, stripes.StripeSize()));
    FIStripesSameGap->SetValue(ShownValue(TValueUnit::MM, stripes.StripeGap()));
    CPStripesSameSizes->SetChecked(stripes.SameSizes());
    CPStripesSameGaps->SetChecked(stripes.SameGaps());
    BuildFrames();
}

TFraFuellungStreifen* TPageStreifen::AddFrame(int32_t Index)
{
    // Frame Index sits at y = Index * 34, so Index 3 starts at 102. The content is then resized to
    // hold all frames: four frames make it 136 pixels high.
    auto* frame = new TFraFuellungStreifen(SBStripes->Content());
    frame->setObjectName(QStringLiteral("FraFuellungStreifen%1").arg(Index));
    frame->move(0, Index * FrameHeight);
    // A frame's own edits only refresh the view. Up and down go to MoveStripe, which ignores a
    // move past either end, so up on frame 0 does nothing.
    frame->OnChange = [this](TObject*) { Refresh(); };
    frame->OnDeleteClick = [this](TFraFuellungStreifen*, int32_t I) { DeleteStripe(I); };
    frame->OnUpClick = [this](TFraFuellungStreifen*, int32_t I) { MoveStripe(I, I - 1); };
    frame->OnDownClick = [this](TFraFuellungStreifen*, int32_t I) { MoveStripe(I, I + 1); };
    frame->show();
    Frames().push_back(frame);
    SBStripes->Content()->resize(SBStripes->viewport()->width(), int(Frames().size()) * FrameHeight);
    return frame;
}

void TPageStreifen::BuildFrames()
{
    // Every old frame is deleted before new ones are made, so the frame count always matches the
    // loaded pattern.
    for (TFraFuellungStreifen* frame : Frames())
        delete frame;
    Frames().clear();
    for (int32_t i = 0; i < Stripes()->Count(); ++i)
        AddFrame(i);
    // With at least one stripe, one scroll step moves by exactly one frame.
    if (Stripes()->Count() > 0)
        SBStripes->verticalScrollBar()->setSingleStep(FrameHeight);
    BindFrames();
}

void TPageStreifen::BindFrames()
{
    const int32_t count = Stripes()->Count();
    for (int32_t i = 0; i < int32_t(Frames().size()) && i < count; ++i)
        Frames()[size_t(i)]->SetStripe(Stripes()->GetStripe(i), i, count);
}

void TPageStreifen::BtnStripesAppendClick()
{
    Changed([this] {
        TPatternStripes& stripes = *Stripes();
        // A pattern read from a file may hold no stripe to copy.
        stripes.AddStripe(stripes.Count() > 0 ? std::make_unique<TPatternStripe>(*stripes.GetStripe(stripes.Count() - 1))
                                              : std::make_unique<TPatternStripe>());
        AddFrame(stripes.Count() - 1);
        BindFrames();
    });
}

void TPageStreifen::DeleteStripe(int32_t Index)
{
    Changed([this, Index] {
        // The model loses stripe Index, but the last frame is removed. With four stripes and Index
        // 1, three frames remain, and BindFrames shows former stripes 2 and 3 in frames 1 and 2.
        Stripes()->DeleteStripe(Index);
        // The last frame may be the one whose button is reporting: it is
        // hidden now and freed once its event has returned.
        TFraFuellungStreifen* last = Frames().back();
        Frames().pop_back();
        last->hide();
        last->deleteLater();
        SBStripes->Content()->resize(SBStripes->viewport()->width(), int(Frames().size()) * FrameHeight);
        BindFrames();
    });
}

void TPageStreifen::MoveStripe(int32_t Index, int32_t Other)
{
    // Only Other is range-checked: down on the last frame gives Other == Count and returns here.
    if (Other < 0 || Other >= Stripes()->Count())
        return;
    Changed([this, Index, Other] {
        // The frames don't move; BindFrames shows the swapped stripes in the same two frames.
        Stripes()->Exchange(Index, Other);
        BindFrames();
    });
}
