/*
 * Tests the panel that binds one TFillInfo. Its check box switches DoFill on the bound fill, its
 * button opens the fill editor, and OnChange fires only for changes the user makes. The fixture
 * shows the frame and counts OnChange calls in Changes. Edit registers a WhenModal handler before
 * clicking the button, so the modal editor is answered once it opens. TearDown clears the picture
 * hook and frees the editor's instance, so neither carries into the next test.
 */
#include "dialogs/editors/fill/fra_fuellung3.h"

#include "editors_test_util.h"

#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_basic.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/fill/bereich_fill_frame.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung.h"
#include "document/layout_basis.h"

#include <gtest/gtest.h>

using dialog_test::WhenModal;

namespace {

class FraFuellung3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Counts every OnChange call; tests compare it with the number of user actions to show
        // that binding a fill does not notify.
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.show();
    }
    void TearDown() override
    {
        // EditorHooks() is reached from every test, so a picture source set by one test is reset
        // here.
        EditorHooks().BildQuelle = nullptr;
        // FreeInstance drops the editor kept between openings, so each test opens a new one.
        TDlgFuellung::FreeInstance();
    }
    void ClickCheck() { Frame.CPFuellung->CheckBox()->click(); }
    // The editor opened from the panel's button; Act runs on it before the
    // user confirms or discards it.
    void Edit(const std::function<void(TDlgFuellung&)>& Act, bool Confirm)
    {
        // Must be registered before the click below, because the button opens the editor modally
        // and only returns after it closes.
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        Frame.BtnFuellung->Click();
    }

    TFraFuellung3 Frame;
    int Changes = 0;
};

TEST_F(FraFuellung3Test, TheCheckSwitchesTheBoundFillAndNotifiesOnlyTheUsersChanges)
{
    // The check starts unchecked with this fill, as the next line asserts, and a click later turns
    // DoFill on.
    TFillInfo fill(0xFF336699, false, frtReadFirst);
    Frame.SetFillInfo(&fill, true, nullptr);
    EXPECT_FALSE(Frame.CPFuellung->Checked());
    EXPECT_EQ(Changes, 0);

    ClickCheck();
    EXPECT_TRUE(fill.DoFill());
    EXPECT_EQ(Changes, 1);

    // With no fill bound, a click leaves the check unchecked and sends no notice, so Changes stays
    // at 1.
    Frame.SetFillInfo(static_cast<TFillInfo*>(nullptr), true, nullptr);
    EXPECT_FALSE(Frame.CPFuellung->Checked());
    ClickCheck();
    EXPECT_FALSE(Frame.CPFuellung->Checked());
    EXPECT_EQ(Changes, 1);
}

TEST_F(FraFuellung3Test, OnlyAConfirmedEditorChangesTheFillAndNotifies)
{
    // The hook is set here, so its absence is not why the editor below hides the picture option.
    EditorHooks().BildQuelle = [](TImageInfos&, bool, bool) { return false; };
    TFillInfo fill(0xFF336699, true, frtReadFirst);
    Frame.SetFillInfo(&fill, false, nullptr);

    Edit(
        [](TDlgFuellung& Dialog) {
            // The host allows no pictures, so the editor offers none.
            EXPECT_TRUE(Dialog.FraBGFuellung->RBBild->isHidden());
            Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptStripes));
        },
        false);
    // The editor was discarded, so the fill keeps no pattern and OnChange stays silent.
    EXPECT_EQ(fill.Pattern()->PatternType(), ptNone);
    EXPECT_EQ(Changes, 0);

    Edit([](TDlgFuellung& Dialog) { Dialog.PCMuster->SetActivePage(Dialog.PatternPage(ptStripes)); }, true);
    // Only after OK does the fill take the stripes pattern, with exactly one notice.
    EXPECT_EQ(fill.Pattern()->PatternType(), ptStripes);
    EXPECT_EQ(Changes, 1);
}

TEST(BereichFillFrame, EditsACopyThatTheAreaTakesOnlyWhenAsked)
{
    TLayoutBereich bereich(0, nullptr, 0, QString(), QStringLiteral("Blatt"));
    bereich.Fuellung().SetDoFill(false);
    // Records the address of the area's fill, so later checks can tell whether the area took a new
    // fill object.
    TFillInfo* original = &bereich.Fuellung();

    TFraBereichFuellung frame(nullptr);
    frame.SetTitle(QStringLiteral(" Hintergrund-Füllung: "));
    EXPECT_EQ(frame.Frame()->CPFuellung->Caption(), QStringLiteral(" Hintergrund-Füllung: "));

    // The frame edits a copy: the click checks the box, but the area's own fill still reports
    // DoFill false, and FreeFillInfo leaves the area's fill object in place.
    frame.SetFillInfo(bereich.Fuellung(), true, &bereich);
    frame.Frame()->CPFuellung->CheckBox()->click();
    EXPECT_FALSE(bereich.Fuellung().DoFill());
    frame.FreeFillInfo();
    EXPECT_EQ(&bereich.Fuellung(), original);

    frame.SetFillInfo(bereich.Fuellung(), true, &bereich);
    frame.Frame()->CPFuellung->CheckBox()->click();
    // GetFillInfo hands the edited copy to the area: its fill is now another object with DoFill
    // true, and the frame holds no fill afterwards.
    frame.GetFillInfo(bereich);
    EXPECT_NE(&bereich.Fuellung(), original);
    EXPECT_TRUE(bereich.Fuellung().DoFill());
    EXPECT_EQ(frame.Frame()->FillInfo(), nullptr);
}

}  // namespace
