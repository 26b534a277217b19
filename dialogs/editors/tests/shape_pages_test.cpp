/*
 * Tests the shape, rhombus and star pages of the fill editor. SetUp prepares the polygon
 * thumbnails drawn by the shape grid and the shared pattern-fill drop-down window, and TearDown
 * frees the dialog and then those two in reverse order. Run queues the test's action with
 * WhenModal, closes with OK unless told to cancel, and returns Execute's result. Page finds the
 * dialog's child page of a given type. Placements draws a star pattern and reads back where its
 * random stars landed, so a test can tell whether a setting caused a new random layout.
 */
#include "dialogs/editors/fill/shape_pages.h"

#include "editors_test_util.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_shapes.h"
#include "decoration/pattern_xmas.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_verteilung.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "shapes/shape_thumbnails.h"

#include <gtest/gtest.h>

#include <functional>

using dialog_test::WhenModal;

namespace {

void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

template <class T>
T& Page(TDlgFuellung& Dialog)
{
    T* page = Dialog.findChild<T*>();
    // A missing page fails the test, but the pointer is still dereferenced on return.
    EXPECT_NE(page, nullptr);
    return *page;
}

// A click with the mouse, which moves the button of a group.
void ClickWithMouse(TImgSpeedBtn* Button)
{
    const QPoint centre = Button->rect().center();
    zk::testing::Press(Button, centre);
    zk::testing::Release(Button, centre);
}

// Where the random stars stand after a drawing, as the pattern placed them.
std::vector<std::pair<float, float>> Placements(TPatternXmasStar& Stars)
{
    TGPBitmap bitmap(200, 200);
    {
        // The graphics object is scoped so it is destroyed before the positions are read. Drawing
        // is what places the random stars.
        TMyGraphics graphics(&bitmap);
        Stars.Draw(graphics, MakeRectF(0, 0, 2000, 2000));
    }
    std::vector<std::pair<float, float>> places;
    // When no random stars are placed, the vector stays empty.
    for (int i = 0; i < Stars.RandomStarCount(); ++i)
        places.emplace_back(Stars.RandomStar(i).PosX(), Stars.RandomStar(i).PosY());
    return places;
}

class ShapePagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitPolygonBitmaps();
        CreateFrmPatternFill();
    }
    void TearDown() override
    {
        TDlgFuellung::FreeInstance();
        FreeFrmPatternFill();
        DonePolygonBitmaps();
    }
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm = true)
    {
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }
};

TEST_F(ShapePagesTest, SquareShapesTakeTheWidthAsHeight)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternShapes shapes;
    shapes.SetSquare(false);
    shapes.SetWidth(200);
    shapes.SetHeight(100);
    fill.SetPattern(&shapes);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageShapes& page = Page<TPageShapes>(Dialog);
        TPatternShapes& working = *Dialog.FPatternShapes;
        EXPECT_FALSE(page.BtnShapeSquare->Down());
        ClickWithMouse(page.BtnShapeSquare);
        EXPECT_TRUE(working.Square());
        // Turning square on copies the width into the height: the input shows 20 and the stored
        // height becomes 200, so inputs show a tenth of the stored value.
        EXPECT_DOUBLE_EQ(page.FIShapeHeight->Value(), 20);
        EXPECT_FLOAT_EQ(working.Height(), 200);
        // While square, entering width 30 stores 300 for both width and height.
        Enter(page.FIShapeWidth, QStringLiteral("30"));
        EXPECT_DOUBLE_EQ(page.FIShapeHeight->Value(), 30);
        EXPECT_FLOAT_EQ(working.Width(), 300);
        EXPECT_FLOAT_EQ(working.Height(), 300);
        ClickWithMouse(page.BtnShapeSquare);
        EXPECT_FALSE(working.Square());
        // Once square is off, the width changes alone: 40 is stored as 400 and the height stays at
        // 300.
        Enter(page.FIShapeWidth, QStringLiteral("40"));
        EXPECT_DOUBLE_EQ(page.FIShapeHeight->Value(), 30);
        EXPECT_FLOAT_EQ(working.Width(), 400);
        EXPECT_FLOAT_EQ(working.Height(), 300);
    }));
    auto* stored = dynamic_cast<TPatternShapes*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->Width(), 400);
    EXPECT_FLOAT_EQ(stored->Height(), 300);
    EXPECT_FALSE(stored->Square());
}

TEST_F(ShapePagesTest, TheShapeGridShowsAndChoosesTheForm)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternShapes shapes;
    shapes.SetShapeForm(esfRoundRect);
    fill.SetPattern(&shapes);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TBitmapGrid& grid = *Page<TPageShapes>(Dialog).BGShapeForm;
        EXPECT_EQ(grid.Count(), PolygonBitmaps()->Count());
        EXPECT_EQ(grid.Value(), esfRoundRect);
        grid.setFocus();
        // Right arrow in the focused grid moves to the next form, and the working pattern takes
        // the grid's value.
        zk::testing::SendKey(&grid, Qt::Key_Right);
        EXPECT_NE(Dialog.FPatternShapes->ShapeForm(), esfRoundRect);
        EXPECT_EQ(Dialog.FPatternShapes->ShapeForm(), grid.Value());
    }));
    EXPECT_NE(static_cast<TPatternShapes*>(fill.Pattern())->ShapeForm(), esfRoundRect);
}

TEST_F(ShapePagesTest, RhombusStarsPanelKeepsItsValuesWhenCleared)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternRauten rauten;
    rauten.SetStars(true);
    rauten.SetAnzahl(7);
    rauten.SetAngle(30);
    fill.SetPattern(&rauten);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageRauten& page = Page<TPageRauten>(Dialog);
        EXPECT_TRUE(page.IIRauteAnzahl->isEnabled());
        // Clicking the panel's own check box clears stars and disables the count, angle,
        // horizontal distance and stagger controls. Their values 7 and 30 stay as they were.
        page.CPRauteStars->CheckBox()->click();
        EXPECT_FALSE(Dialog.FPatternRauten->Stars());
        for (QWidget* control : std::initializer_list<QWidget*>{page.IIRauteAnzahl, page.FIRauteAngle,
                                                                page.Verteilung->FIDeltaX, page.Verteilung->CBStagger})
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_EQ(page.IIRauteAnzahl->Value(), 7);
        EXPECT_DOUBLE_EQ(page.FIRauteAngle->Value(), 30);
    }));
    auto* stored = dynamic_cast<TPatternRauten*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->Stars());
    EXPECT_EQ(stored->Anzahl(), 7);
}

TEST_F(ShapePagesTest, TheRepeatGroupShowsTheVerticalDistance)
{
    // The same check runs for three pattern kinds: deltas 30 and 70 show as 3 and 7 in the page's
    // Verteilung group, and each run cancels.
    const auto shown = [this](TPatternRepeat& Pattern, const std::function<TFraVerteilung*(TDlgFuellung&)>& Group) {
        TFillInfo fill(true, frtReadFirst);
        Pattern.SetDeltaX(30);
        Pattern.SetDeltaY(70);
        fill.SetPattern(&Pattern);
        double x = 0, y = 0;
        Run(
            fill,
            [&](TDlgFuellung& Dialog) {
                x = Group(Dialog)->FIDeltaX->Value();
                y = Group(Dialog)->FIDeltaY->Value();
            },
            false);
        EXPECT_DOUBLE_EQ(x, 3.0);
        EXPECT_DOUBLE_EQ(y, 7.0);
    };
    TPatternShapes shapes;
    shown(shapes, [](TDlgFuellung& Dialog) { return Page<TPageShapes>(Dialog).Verteilung; });
    TPatternRauten rauten;
    shown(rauten, [](TDlgFuellung& Dialog) { return Page<TPageRauten>(Dialog).Verteilung; });
    TPatternXmasStar stars;
    shown(stars, [](TDlgFuellung& Dialog) { return Page<TPageWeihnachten>(Dialog).Verteilung; });
}

TEST_F(ShapePagesTest, OnlyConcaveStarsKeepTheirBoxTickedAndDisabled)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternXmasStar stars;
    // With pwtKonkav as the only kind, its box is ticked and disabled. Ticking pwtWeihnachts
    // enables it again, and both kinds are then stored.
    stars.SetSternArten(false, true, false);
    fill.SetPattern(&stars);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageWeihnachten& page = Page<TPageWeihnachten>(Dialog);
        EXPECT_TRUE(page.CBKonkav->Checked());
        EXPECT_FALSE(page.CBKonkav->isEnabled());
        EXPECT_FALSE(page.CBWeihnachts->Checked());
        EXPECT_TRUE(page.CBWeihnachts->isEnabled());
        page.CBWeihnachts->click();
        EXPECT_TRUE(page.CBKonkav->isEnabled());
        EXPECT_TRUE(page.CBWeihnachts->isEnabled());
        EXPECT_EQ(Dialog.FPatternXmasStar->SternArten(), (TPatternWeihSternTypen{pwtWeihnachts, pwtKonkav}));
    }));
    EXPECT_EQ(static_cast<TPatternXmasStar*>(fill.Pattern())->SternArten(),
              (TPatternWeihSternTypen{pwtWeihnachts, pwtKonkav}));
}

TEST_F(ShapePagesTest, OnlyRandomStarsArePlacedAnewByTheKindSettings)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternXmasStar stars;
    // With repeat off, the page opens on the random distribution tab.
    stars.SetDoRepeat(false);
    fill.SetPattern(&stars);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageWeihnachten& page = Page<TPageWeihnachten>(Dialog);
        TPatternXmasStar& working = *Dialog.FPatternXmasStar;
        EXPECT_EQ(page.PCWeihVerteilung->ActivePage(), page.TSWeihZufVerteilung);
        EXPECT_TRUE(page.Kinds[pwtWeihnachts].PnMax->isEnabled());
        // This first drawing records the random star positions, and the fixed-tab check below
        // compares against them.
        const auto before = Placements(working);
        ASSERT_FALSE(before.empty());

        // The fixed tab turns repeat on and disables the maximum panels and the pwtKonkav minimum
        // spikes. A change made there leaves the random placements untouched.
        page.PCWeihVerteilung->SetActivePage(page.TSWeihFesteVerteilung);
        EXPECT_TRUE(working.DoRepeat());
        EXPECT_FALSE(page.Kinds[pwtWeihnachts].PnMax->isEnabled());
        EXPECT_FALSE(page.Kinds[pwtKonkav].SpitzenMin->isEnabled());
        Enter(page.Kinds[pwtWeihnachts].SpitzenMax, QStringLiteral("9"));
        EXPECT_EQ(working.Weih().SpitzenMax(), 9);
        EXPECT_EQ(Placements(working), before);

        // Back on the random tab, each kind setting drops the random stars to zero so they are
        // placed again; for example, 12 entered is stored as 120.
        page.PCWeihVerteilung->SetActivePage(page.TSWeihZufVerteilung);
        EXPECT_FALSE(working.DoRepeat());
        EXPECT_TRUE(page.Kinds[pwtKonkav].PnMax->isEnabled());
        Enter(page.Kinds[pwtKonkav].GroesseMax, QStringLiteral("12"));
        EXPECT_FLOAT_EQ(working.Konk().SizeMax(), 120);
        EXPECT_EQ(working.RandomStarCount(), 0);
        // The stars are drawn again so that the next check starts from placed stars and shows that
        // the pwtAbgerundet setting clears them too.
        Placements(working);
        // Sharpness is stored as entered, not scaled by ten.
        Enter(page.Kinds[pwtAbgerundet].SchaerfeMin, QStringLiteral("5"));
        EXPECT_FLOAT_EQ(working.Abgr().SharpMin(), 5);
        EXPECT_EQ(working.RandomStarCount(), 0);
        // The rounding input is in percent: 40 is stored as 0.4.
        Enter(page.IIAbgrAbrundung, QStringLiteral("40"));
        EXPECT_FLOAT_EQ(working.Abgr().Abrundung(), 0.4f);

        // Choosing a kind's page in PCWeihnachten sets SternTyp, and that value is what gets
        // stored.
        Dialog.PCWeihnachten->SetActivePage(Dialog.XmasStarPage(pwtKonkav));
        EXPECT_EQ(working.SternTyp(), pwtKonkav);
    }));
    auto* stored = dynamic_cast<TPatternXmasStar*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->DoRepeat());
    EXPECT_EQ(stored->SternTyp(), pwtKonkav);
    EXPECT_FLOAT_EQ(stored->Konk().SizeMax(), 120);
}

TEST_F(ShapePagesTest, TheStarFillOffersTheReversedOrderOnlyForCentreBlends)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternShapes shapes;
    // With a multi-colour fill, the centre box starts enabled and the reversed-order box starts
    // disabled.
    shapes.Fill().SetFillType(pftMultiColor);
    fill.SetPattern(&shapes);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        Page<TPageShapes>(Dialog).EBShapeFill->Click();
        ASSERT_TRUE(FrmPatternFill->isVisible());
        QCheckBox* centre = FrmPatternFill->CheckBox1();
        QCheckBox* reverse = FrmPatternFill->CheckBox2();
        EXPECT_EQ(centre->text(), QStringLiteral("von innen heraus"));
        EXPECT_EQ(reverse->text(), QStringLiteral("Reihenfolge drehen"));
        EXPECT_TRUE(centre->isEnabled());
        EXPECT_FALSE(reverse->isEnabled());
        // Ticking the centre box sets BlendCenter on the working pattern and enables the
        // reversed-order box.
        centre->click();
        EXPECT_TRUE(Dialog.FPatternShapes->BlendCenter());
        EXPECT_TRUE(reverse->isEnabled());
        FrmPatternFill->hide();
    }));
    EXPECT_TRUE(static_cast<TPatternShapes*>(fill.Pattern())->BlendCenter());
}

}  // namespace
