/*
 * Tests the stripes page of the fill editor, where each stripe of the pattern is edited in its own
 * frame, and the dialog keeps these frames in FStripeFrames in stripe order. Stripe and Stripes
 * build patterns with known sizes and gaps. Run puts a pattern into a fill, works the page inside
 * the modal dialog, confirms with OK and returns a copy of the stored stripes. The tests check
 * that appending, deleting and moving keep every frame bound to the stripe at its index, and that
 * the rotation buttons set the angle.
 */
#include "dialogs/editors/fill/page_streifen.h"

#include "editors_test_util.h"

#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_stripes.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung_streifen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

using dialog_test::WhenModal;

namespace {

std::unique_ptr<TPatternStripe> Stripe(float Size, float Gap)
{
    auto stripe = std::make_unique<TPatternStripe>();
    stripe->SetSize(Size);
    stripe->SetGap(Gap);
    return stripe;
}

class PageStreifenTest : public ::testing::Test {
protected:
    void TearDown() override { TDlgFuellung::FreeInstance(); }
    // Runs the editor on Stripes; Act works on the page, then the user confirms.
    std::unique_ptr<TPatternStripes> Run(const TPatternStripes& Stripes,
                                         const std::function<void(TDlgFuellung&, TPageStreifen&)>& Act)
    {
        TFillInfo fill(true, frtReadFirst);
        fill.SetPattern(&Stripes);
        WhenModal<TDlgFuellung>([Act](TDlgFuellung& Dialog) {
            Act(Dialog, *Dialog.findChild<TPageStreifen*>());
            Dialog.BtnOK->Click();
        });
        EXPECT_TRUE(TDlgFuellung::Execute(fill, nullptr));
        return std::make_unique<TPatternStripes>(*fill.Pattern());
    }
};

// Sizes 10, 20, 30 and gaps 5, 6, 7; none with Count 0.
std::unique_ptr<TPatternStripes> Stripes(int Count = 3)
{
    auto stripes = std::make_unique<TPatternStripes>();
    // Any stripes a new pattern starts with are removed first, so the result holds exactly Count
    // stripes; for example, Count 3 gives (10, 5), (20, 6) and (30, 7).
    while (stripes->Count() > 0)
        stripes->DeleteStripe(0);
    for (int i = 0; i < Count; ++i)
        stripes->AddStripe(Stripe(float(10 * (i + 1)), float(5 + i)));
    return stripes;
}

TEST_F(PageStreifenTest, AppendingCopiesTheLastStripeAndAnEmptyPatternGetsADefaultOne)
{
    const auto stored = Run(*Stripes(), [](TDlgFuellung& Dialog, TPageStreifen& Page) {
        ASSERT_EQ(Dialog.FStripeFrames.size(), 3u);
        // Appending copies the last stripe (size 30, gap 7) into a fourth stripe. Its new frame is
        // named with index 3 and bound to stripe 3.
        Page.BtnStripesAppend->Click();
        ASSERT_EQ(Dialog.FStripeFrames.size(), 4u);
        EXPECT_EQ(Dialog.FStripeFrames[3]->objectName(), QStringLiteral("FraFuellungStreifen3"));
        EXPECT_EQ(Dialog.FStripeFrames[3]->Stripe(), Dialog.FPatternStripes->GetStripe(3));
    });
    ASSERT_EQ(stored->Count(), 4);
    EXPECT_FLOAT_EQ(stored->GetStripe(3)->Size(), 30);
    EXPECT_FLOAT_EQ(stored->GetStripe(3)->Gap(), 7);

    // On a pattern with no stripes, appending adds a default-constructed stripe instead of a copy.
    const auto filled = Run(*Stripes(0), [](TDlgFuellung&, TPageStreifen& Page) { Page.BtnStripesAppend->Click(); });
    ASSERT_EQ(filled->Count(), 1);
    EXPECT_FLOAT_EQ(filled->GetStripe(0)->Size(), TPatternStripe().Size());
}

TEST_F(PageStreifenTest, DeletingTheMiddleStripeRebindsTheFrames)
{
    const auto stored = Run(*Stripes(), [](TDlgFuellung& Dialog, TPageStreifen&) {
        TPatternStripe* first = Dialog.FPatternStripes->GetStripe(0);
        TPatternStripe* third = Dialog.FPatternStripes->GetStripe(2);
        // Deleting the middle stripe moves the third frame down to index 1, still bound to the
        // same stripe object.
        Dialog.FStripeFrames[1]->BtnDelete->Click();
        ASSERT_EQ(Dialog.FStripeFrames.size(), 2u);
        EXPECT_EQ(Dialog.FStripeFrames[0]->Stripe(), first);
        EXPECT_EQ(Dialog.FStripeFrames[1]->Stripe(), third);
        EXPECT_EQ(Dialog.FStripeFrames[1]->Index(), 1);
        // The frame whose own button fired goes once its event is over.
        TFraFuellungStreifen* last = Dialog.FStripeFrames[1];
        last->BtnDelete->Click();
        // The deferred deletions are run here so the frame whose own button fired is gone before
        // the checks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Dialog.FStripeFrames.size(), 1u);
        EXPECT_EQ(Dialog.FStripeFrames[0]->Stripe(), first);
        // With one stripe left, its delete button is disabled.
        EXPECT_FALSE(Dialog.FStripeFrames[0]->BtnDelete->isEnabled());
    });
    ASSERT_EQ(stored->Count(), 1);
    EXPECT_FLOAT_EQ(stored->GetStripe(0)->Size(), 10);
}

TEST_F(PageStreifenTest, MovingAndRotationButtons)
{
    const auto stored = Run(*Stripes(), [](TDlgFuellung& Dialog, TPageStreifen& Page) {
        // Moving the third stripe up swaps it with the second, so stripe 1 now has size 30 and
        // frame 1 is bound to it.
        Dialog.FStripeFrames[2]->BtnMoveUp->Click();
        EXPECT_FLOAT_EQ(Dialog.FPatternStripes->GetStripe(1)->Size(), 30);
        EXPECT_EQ(Dialog.FStripeFrames[1]->Stripe(), Dialog.FPatternStripes->GetStripe(1));
        ASSERT_EQ(Page.RotationButtons.size(), std::size(TPageStreifen::RotationAngles));
        // Each button sets both the pattern angle and the angle input to its entry in
        // RotationAngles. The last one clicked, -67.5, is what gets stored.
        for (size_t i = 0; i < Page.RotationButtons.size(); ++i) {
            Page.RotationButtons[i]->Click();
            EXPECT_FLOAT_EQ(Dialog.FPatternStripes->Angle(), float(TPageStreifen::RotationAngles[i])) << i;
            EXPECT_DOUBLE_EQ(Page.FIStripesAngle->Value(), TPageStreifen::RotationAngles[i]);
        }
        EXPECT_EQ(Page.RotationButtons[1]->objectName(), QStringLiteral("BtnStripesP67"));
        // Clearing the same-sizes box is stored along with the moved stripe and the angle.
        Page.CPStripesSameSizes->SetChecked(false);
    });
    EXPECT_FLOAT_EQ(stored->Angle(), -67.5f);
    EXPECT_FLOAT_EQ(stored->GetStripe(1)->Size(), 30);
    EXPECT_FALSE(stored->SameSizes());
}

}  // namespace
