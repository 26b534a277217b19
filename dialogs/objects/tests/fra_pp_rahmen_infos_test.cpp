/*
 * Tests for the passepartout frame settings. The raised look is loaded into a hidden panel, and
 * edits there never reach the object or report a change. Each line box writes only its own line.
 * The embedded inner size frame writes the mat's InnerSize. Each write that does happen reports
 * exactly once.
 */
#include "dialogs/objects/fra_pp_rahmen_infos.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/up_down_edits.h"
#include "dialogs/objects/fra_pp_inner_size.h"
#include "objects/feld_passepartout.h"

#include <gtest/gtest.h>

using dialog_test::Change;

namespace {

struct FraPPRahmenInfosTest : ::testing::Test {
    void SetUp() override
    {
        Feld.SetLayer(nullptr);
        Feld.SetFrameRaised(true);
        Feld.SetRaisedWidth(35);
        Feld.OuterLine().SetWidth(10);
        Feld.InnerLine().SetWidth(20);
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        Frame.SetInfos(&Feld);
        Frame.show();
    }
    TFeldPassepartout Feld{nullptr, nullptr, 0, 0};
    TFraPPRahmenInfos Frame;
    int Aenderungen = 0;
};

TEST_F(FraPPRahmenInfosTest, TheRaisedLookIsLoadedHiddenAndNeverWritten)
{
    EXPECT_FALSE(Frame.PnErhaben->isVisible());
    EXPECT_TRUE(Frame.CBErhaben->Checked());
    // The stored raised width of 35 is shown as 3.5.
    EXPECT_DOUBLE_EQ(Frame.FIEffektBreite->Value(), 3.5);
    Frame.CBErhaben->click();
    Change(Frame.FIEffektBreite, 9);
    EXPECT_TRUE(Feld.FrameRaised());
    EXPECT_FLOAT_EQ(Feld.RaisedWidth(), 35);
    // The click and the new width change neither the object nor the report count.
    EXPECT_EQ(Aenderungen, 0);
}

TEST_F(FraPPRahmenInfosTest, EachLineBoxWritesItsOwnLineAndTheSizeFrameTheMatsWidth)
{
    EXPECT_FLOAT_EQ(Frame.LSBOuterLine->LineWidth(), 10);
    EXPECT_FLOAT_EQ(Frame.LSBInnerLine->LineWidth(), 20);
    // The spinner as the user turns it.
    TUpDownFloat* spinner = Frame.LSBInnerLine->UpDownFloat();
    // Position 4 on the spinner becomes an inner line width of 40, and the outer line keeps 10.
    spinner->SetPosition(4);
    spinner->OnChangeValue(spinner);
    EXPECT_FLOAT_EQ(Feld.InnerLine().Width(), 40);
    EXPECT_FLOAT_EQ(Feld.OuterLine().Width(), 10);
    EXPECT_EQ(Aenderungen, 1);

    Change(Frame.FraInnerSize->FIAbsMargin[0], 12.5);
    // The 12.5 entered in the embedded frame is stored as 125 and reported as the second change.
    EXPECT_FLOAT_EQ(Feld.InnerSize().AbsMarginLeft, 125);
    EXPECT_EQ(Aenderungen, 2);
}

}  // namespace
