#include "app/tests/frm_main_fixture.h"

#include "dialogs/common/dlg_bereich_layout.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

namespace {

// A form entry set before the editors' unit starts.
struct EditorFormsTest : FrmMainTest {
    int Frueher = 0;

    void SetUp() override
    {
        MainHooks().FormulareErzeugen = [this] { ++Frueher; };
        FrmMainTest::SetUp();
    }
};

TEST_F(EditorFormsTest, TheStartMakesOneHiddenFillDropDownAndRunsTheEarlierEntry)
{
    const std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    EXPECT_EQ(FrmPatternFill, nullptr);
    // As the program entry does once the main window is made.
    ASSERT_TRUE(MainHooks().FormulareErzeugen);
    MainHooks().FormulareErzeugen();
    EXPECT_EQ(Frueher, 1);
    ASSERT_NE(FrmPatternFill, nullptr);
    EXPECT_FALSE(FrmPatternFill->isVisible());
}

TEST(EditorFormsEndTest, TheEndFreesTheDropDownAndGivesBackTheEarlierEntry)
{
    int frueher = 0;
    MainHooks().FormulareErzeugen = [&frueher] { ++frueher; };
    {
        TStartupSequence sequence(ProgramStartupUnits());
        MainHooks().FormulareErzeugen();
        EXPECT_NE(FrmPatternFill, nullptr);
        // The area dialog has both its frames from the editors.
        EXPECT_TRUE(BereichLayoutAvailable());
    }
    EXPECT_EQ(FrmPatternFill, nullptr);
    EXPECT_FALSE(BereichLayoutAvailable());
    ASSERT_TRUE(MainHooks().FormulareErzeugen);
    MainHooks().FormulareErzeugen();
    EXPECT_EQ(frueher, 2);
    EXPECT_EQ(FrmPatternFill, nullptr);
    MainHooks().FormulareErzeugen = nullptr;
}

}  // namespace
