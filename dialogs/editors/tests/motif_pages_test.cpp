/*
 * Tests the flower, rays and star pages of the fill dialog TDlgFuellung, plus the unit conversion
 * between shown and stored values. Run registers a modal handler that performs Act and then clicks
 * OK or Cancel, and it returns what Execute returns. The page inputs edit the dialog's working
 * pattern (FPatternFlower, FPatternRays, FPatternStar). The tests expect those changes in the fill
 * only after OK. SetUp creates FrmPatternFill, which the star page's drop-down shows, and TearDown
 * frees it along with the dialog's shared instance.
 */
#include "dialogs/editors/fill/motif_pages.h"

#include "editors_test_util.h"

#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_flower.h"
#include "decoration/pattern_rays.h"
#include "decoration/pattern_star.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <functional>

using dialog_test::WhenModal;

namespace {

// The user types Text into the input and presses Enter.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    // The inputs take their value on Enter, so each change is committed before the next check.
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

QImage Preview(TDlgFuellung& Dialog)
{
    // The preview is painted into a transparent 200 x 120 image, so two renders can be compared
    // pixel by pixel.
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Dialog.PaintPreview(painter, image.rect());
    return image;
}

template <class T>
T& Page(TDlgFuellung& Dialog)
{
    // Finds the first child page of type T in the dialog.
    T* page = Dialog.findChild<T*>();
    EXPECT_NE(page, nullptr);
    return *page;
}

class MotifPagesTest : public ::testing::Test {
protected:
    void SetUp() override { CreateFrmPatternFill(); }
    void TearDown() override
    {
        TDlgFuellung::FreeInstance();
        FreeFrmPatternFill();
    }
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm = true)
    {
        // Act and Confirm are captured by value because the handler runs later, inside Execute's
        // modal loop.
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }
};

TEST_F(MotifPagesTest, FlowerInputsStoreConvertedAndRepaintThePreview)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternFlower flower;
    flower.SetDeltaX(30);
    flower.SetDeltaY(70);
    fill.SetPattern(&flower);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageBlumen& page = Page<TPageBlumen>(Dialog);
        // DeltaX 30 is stored in tenths of a millimetre and shown as 3.0 mm.
        EXPECT_DOUBLE_EQ(page.Verteilung->FIDeltaX->Value(), 3.0);
        EXPECT_DOUBLE_EQ(page.Verteilung->FIDeltaY->Value(), 7.0);
        const QImage before = Preview(Dialog);
        Enter(page.FIFlowerRadius, QStringLiteral("20"));
        // The shown value is a diameter in mm, so 20 becomes a radius of 100 tenths of a
        // millimetre.
        EXPECT_FLOAT_EQ(Dialog.FPatternFlower->Radius(), 100);
        EXPECT_NE(Preview(Dialog), before);
        // A comma decimal is accepted: 5,5 mm is stored as 55.
        Enter(page.FIFlowerLaenge, QStringLiteral("5,5"));
        EXPECT_FLOAT_EQ(Dialog.FPatternFlower->BlattLaenge(), 55);
        Enter(page.IIFlowerBlaetter, QStringLiteral("12"));
        EXPECT_EQ(Dialog.FPatternFlower->Blaetter(), 12);
        Enter(page.Verteilung->FIOffsetY, QStringLiteral("-2"));
        EXPECT_FLOAT_EQ(Dialog.FPatternFlower->OffsetY(), -20);
        page.Verteilung->CBStagger->click();
        EXPECT_TRUE(Dialog.FPatternFlower->Stagger());
    }));
    auto* stored = dynamic_cast<TPatternFlower*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->Radius(), 100);
    EXPECT_FLOAT_EQ(stored->BlattLaenge(), 55);
    // DeltaY was never touched, so it keeps the 70 it was created with.
    EXPECT_FLOAT_EQ(stored->DeltaY(), 70);
    EXPECT_TRUE(stored->Stagger());

    // Discarding leaves the stored flower as it was.
    ASSERT_FALSE(Run(
        fill, [](TDlgFuellung& Dialog) { Enter(Page<TPageBlumen>(Dialog).FIFlowerRadius, QStringLiteral("4")); },
        false));
    EXPECT_FLOAT_EQ(static_cast<TPatternFlower*>(fill.Pattern())->Radius(), 100);
}

TEST_F(MotifPagesTest, PetalDistanceFollowsTheInnerRadius)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternFlower flower;
    flower.SetRadius(100);
    fill.SetPattern(&flower);
    ASSERT_FALSE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            TPageBlumen& page = Page<TPageBlumen>(Dialog);
            // The petal distance may not go below the inner radius: a radius of 100 tenths gives a
            // minimum of -10 mm.
            EXPECT_DOUBLE_EQ(page.FIFlowerAbstand->Min(), -10);
            Enter(page.FIFlowerAbstand, QStringLiteral("-8"));
            EXPECT_FLOAT_EQ(Dialog.FPatternFlower->Abstand(), -80);
            // A diameter of 10 mm makes the radius 50, so the minimum becomes -5. The current -8
            // is clamped to -5, which is stored as -50.
            Enter(page.FIFlowerRadius, QStringLiteral("10"));
            EXPECT_DOUBLE_EQ(page.FIFlowerAbstand->Min(), -5);
            EXPECT_DOUBLE_EQ(page.FIFlowerAbstand->Value(), -5);
            EXPECT_FLOAT_EQ(Dialog.FPatternFlower->Abstand(), -50);
            // Button 1 answers the error message that the out-of-range entry raises. The stored
            // value must then stay at -50.
            const auto shown = dialog_test::AnswerMessage(1);
            Enter(page.FIFlowerAbstand, QStringLiteral("-8"));
            EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
            EXPECT_FLOAT_EQ(Dialog.FPatternFlower->Abstand(), -50);
        },
        false));
}

TEST_F(MotifPagesTest, RaysCentreWidthAndAutomaticLength)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternRays rays;
    rays.SetRayAbsWidth(20);
    rays.SetRayRelWidth(0.05f);
    rays.SetRayAsLine(false);
    rays.SetRayAutoLen(false);
    fill.SetPattern(&rays);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageStrahlen& page = Page<TPageStrahlen>(Dialog);
        TPatternRays& working = *Dialog.FPatternRays;
        Enter(page.FIRaysCenterH, QStringLiteral("0"));
        Enter(page.FIRaysCenterV, QStringLiteral("0"));
        // A centre typed as 0 is stored as 0.5, the middle, according to the Centre unit.
        EXPECT_FLOAT_EQ(working.CenterH(), 0.5f);
        EXPECT_FLOAT_EQ(working.CenterV(), 0.5f);

        // While rays are not lines, the width input shows the relative width in percent: 0.05
        // appears as 5.
        EXPECT_EQ(page.LbRaysRayWidth->text(), QStringLiteral("Rel. Breite:"));
        EXPECT_DOUBLE_EQ(page.FIRaysRayWidth->Value(), 5);
        // Switching to lines twice shows the absolute width (20 tenths, so 2 mm) and back each
        // time. Neither stored width may change.
        for (int round = 0; round < 2; ++round) {
            page.CBRaysAsLines->click();
            EXPECT_EQ(page.LbRaysRayWidth->text(), QStringLiteral("Breite (mm):"));
            EXPECT_DOUBLE_EQ(page.FIRaysRayWidth->Value(), 2);
            page.CBRaysAsLines->click();
        }
        EXPECT_FLOAT_EQ(working.RayAbsWidth(), 20);
        EXPECT_FLOAT_EQ(working.RayRelWidth(), 0.05f);
        Enter(page.FIRaysRayWidth, QStringLiteral("7"));
        // The input edits only the width of the current mode: 7 % sets the relative width, and the
        // absolute one stays 20.
        EXPECT_FLOAT_EQ(working.RayRelWidth(), 0.07f);
        EXPECT_FLOAT_EQ(working.RayAbsWidth(), 20);

        // The end is shown in percent, so 120 is stored as 1.2.
        Enter(page.FIRaysRayEnd, QStringLiteral("120"));
        page.CBRaysAutoLen->click();
        EXPECT_TRUE(working.RayAutoLen());
        // Automatic length disables the end input but keeps its last value.
        EXPECT_FALSE(page.FIRaysRayEnd->isEnabled());
        EXPECT_DOUBLE_EQ(page.FIRaysRayEnd->Value(), 120);
        EXPECT_FLOAT_EQ(working.RayEnd(), 1.2f);
    }));
    auto* stored = dynamic_cast<TPatternRays*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->CenterH(), 0.5f);
    EXPECT_TRUE(stored->RayAutoLen());
}

TEST_F(MotifPagesTest, StarSettersAndItsFillDropDown)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternStar star;
    star.Fill().SetFillType(pftMultiColor);
    fill.SetPattern(&star);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageSterne& page = Page<TPageSterne>(Dialog);
        TPatternStar& working = *Dialog.FPatternStar;
        Enter(page.IIStarCorners, QStringLiteral("7"));
        Enter(page.FIStarSize, QStringLiteral("30"));
        Enter(page.FIStarConcav, QStringLiteral("-40"));
        EXPECT_EQ(working.Corners(), 7);
        // Size 30 is read as a diameter and stored as a radius of 150 tenths of a millimetre. The
        // concavity is stored as typed.
        EXPECT_FLOAT_EQ(working.Radius(), 150);
        EXPECT_FLOAT_EQ(working.Concav(), -40);

        // The fill button shows the shared FrmPatternFill form, whose two check boxes edit the
        // star's blending.
        page.EBStarFill->Click();
        ASSERT_TRUE(FrmPatternFill->isVisible());
        QCheckBox* inside = FrmPatternFill->CheckBox1();
        QCheckBox* outward = FrmPatternFill->CheckBox2();
        EXPECT_EQ(inside->text(), QStringLiteral("innerhalb der Form"));
        EXPECT_EQ(outward->text(), QStringLiteral("von innen heraus"));
        // The outward option only becomes available once blending inside the form is on.
        EXPECT_FALSE(outward->isEnabled());
        inside->click();
        EXPECT_TRUE(working.BlendCenter());
        EXPECT_TRUE(outward->isEnabled());
        // The form is hidden before the dialog's OK click.
        FrmPatternFill->hide();
    }));
    auto* stored = dynamic_cast<TPatternStar*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Corners(), 7);
    EXPECT_TRUE(stored->BlendCenter());
}

TEST(FillEditorPageUnits, ShownAndStoredValues)
{
    struct Case {
        TValueUnit Unit;
        double Shown;
        double Stored;
    };
    // Stored values: MM multiplies by 10, Diameter by 5 (half the diameter in tenths of a
    // millimetre), Percent divides by 100, and Centre maps -50..50 to 0..1 around 0.5.
    const Case cases[] = {
        {TValueUnit::Plain, 45, 45},      {TValueUnit::MM, 2.5, 25},     {TValueUnit::Diameter, 20, 100},
        {TValueUnit::Percent, 5, 0.05},   {TValueUnit::Centre, 0, 0.5},  {TValueUnit::Centre, -50, 0},
    };
    for (const Case& c : cases) {
        // Each row is checked both ways, so the two conversions must be inverse for every unit.
        EXPECT_DOUBLE_EQ(StoredValue(c.Unit, c.Shown), c.Stored);
        EXPECT_DOUBLE_EQ(ShownValue(c.Unit, c.Stored), c.Shown);
    }
}

}  // namespace
