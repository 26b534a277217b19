/*
 * Tests for the passepartout form frame. The fixture binds a rectangle info object, shows the
 * frame and counts OnChanged reports. Waehle sets the grid's value and calls OnSelectCell, the
 * same path a click in the grid takes. The tests check which detail page and help context each
 * form kind brings, how the cross loads and writes its indent, and that the form's outline is
 * rebuilt after a shape value is edited.
 */
#include "dialogs/objects/fra_pp_form_info.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/app_help.h"
#include "controls/lum_grids.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/objects/fra_shape.h"
#include "drawing/shape_params.h"
#include "objects/passepartout_formen.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygons.h"

#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

using dialog_test::Change;

namespace {

struct FraPPFormInfoTest : ::testing::Test {
    void SetUp() override
    {
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        Frame.SetInfos(&Info);
        // The frame is shown because the detail container's visibility is checked, and isVisible
        // is false for any widget whose window is hidden.
        Frame.show();
    }
    // The user picks the catalogue form of Typ in the grid.
    void Waehle(TPassepartoutTyp Typ)
    {
        Frame.BGForm->SetValue(intptr_t(Typ));
        Frame.BGForm->OnSelectCell(Frame.BGForm, 0, 0, intptr_t(Typ));
    }
    TPassepartoutInfo Info{pptRechteck};
    TFraPPFormInfo Frame;
    int Aenderungen = 0;
};

TEST_F(FraPPFormInfoTest, TheGridHoldsTheWholeCatalogueInSixColumns)
{
    // The grid holds one cell for every catalogue entry.
    EXPECT_EQ(Frame.BGForm->Count(), PassepartoutFormen->Count());
    EXPECT_EQ(Frame.BGForm->ColCount(), 6);
    EXPECT_EQ(Frame.BGForm->DefaultColWidth(), 60);
    EXPECT_EQ(Frame.BGForm->DefaultRowHeight(), 70);
}

TEST_F(FraPPFormInfoTest, EachKindShowsItsOwnDetailPage)
{
    const struct {
        TPassepartoutTyp Typ;
        // A null page pointer means the detail container is hidden for that kind. The three
        // crosses each have their own help context, while the other kinds share one.
        QWidget* TFraPPFormInfo::*Seite;
        int32_t Hilfe;
    } faelle[] = {
        {pptRechteck, nullptr, 236},
        {pptEllipse, nullptr, 236},
        {pptRoundRect, &TFraPPFormInfo::TSRundungen, 236},
        {pptAchteck, &TFraPPFormInfo::TSRundungen, 236},
        {pptSternPoly, &TFraPPFormInfo::TSPolygon, 236},
        {pptKreuz1, &TFraPPFormInfo::TSKreuz, 28},
        {pptKreuz2, &TFraPPFormInfo::TSKreuz, 29},
        {pptKreuz3, &TFraPPFormInfo::TSKreuz, 27},
        {pptKissen, &TFraPPFormInfo::TSBuchtung, 236},
        {pptZylinder, &TFraPPFormInfo::TSBuchtung, 236},
        {pptRectKoncav, &TFraPPFormInfo::TSShape, 236},
        {pptRectHKonvex, &TFraPPFormInfo::TSShape, 236},
    };
    for (const auto& fall : faelle) {
        Waehle(fall.Typ);
        EXPECT_EQ(Info.PPTyp(), fall.Typ);
        EXPECT_EQ(Frame.PCDetails->isVisible(), fall.Seite != nullptr) << int(fall.Typ);
        if (fall.Seite) {
            EXPECT_EQ(Frame.PCDetails->currentWidget(), Frame.*fall.Seite) << int(fall.Typ);
        }
        EXPECT_EQ(WidgetHelpContext(&Frame), fall.Hilfe) << int(fall.Typ);
    }
    // Every pick in the table reports exactly once.
    EXPECT_EQ(Aenderungen, int(std::size(faelle)));
}

TEST_F(FraPPFormInfoTest, CornersAreRoundedForTheRoundedRectangleAndFlattenedForTheOctagon)
{
    Waehle(pptRoundRect);
    // Both kinds use the same corner frame, which only changes its title.
    EXPECT_EQ(Frame.FraRundungen->LbTitel->text(), QStringLiteral(" Rundungen: "));
    Waehle(pptAchteck);
    EXPECT_EQ(Frame.FraRundungen->LbTitel->text(), QStringLiteral(" Abflachungen: "));
}

TEST_F(FraPPFormInfoTest, TheCrossShowsAtMost45PercentAndTheRelativeIndentLeavesTheFixedOne)
{
    TPassepartoutInfo kreuz(pptKreuz2);
    kreuz.FormInfos().SetRelValue(60);
    kreuz.FormInfos().SetRelativ(false);
    kreuz.Rundungen().SetRundungA(120);
    Frame.SetInfos(&kreuz);
    // A relative value of 60 is shown as 45, and RundungA 120 is shown as 12 in the fixed input.
    // Because the fixed mode is loaded, the relative input stays closed.
    EXPECT_EQ(Frame.IIKrRelativ->Value(), 45);
    EXPECT_DOUBLE_EQ(Frame.FIKrFest->Value(), 12);
    EXPECT_TRUE(Frame.RBKrFest->Checked());
    EXPECT_FALSE(Frame.IIKrRelativ->isEnabled());
    EXPECT_EQ(Aenderungen, 0);

    Frame.RBKrRelativ->click();
    Frame.IIKrRelativ->SetValue(20);
    Frame.IIKrRelativ->OnChangeValue(Frame.IIKrRelativ);
    EXPECT_TRUE(kreuz.FormInfos().Relativ());
    EXPECT_EQ(kreuz.FormInfos().RelValue(), 20);
    // Switching to relative and entering 20 leaves the stored fixed indent untouched.
    EXPECT_FLOAT_EQ(kreuz.Rundungen().RundungA(), 120);
    EXPECT_TRUE(Frame.IIKrRelativ->isEnabled());
    EXPECT_FALSE(Frame.FIKrFest->isEnabled());

    Frame.RBKrFest->click();
    EXPECT_FALSE(kreuz.FormInfos().Relativ());
}

TEST_F(FraPPFormInfoTest, AnAdjustedShapeValueRebuildsTheCachedOutline)
{
    TPassepartoutInfo form(pptRectKoncav);
    Frame.SetInfos(&form);
    const TGPRectF r(0, 0, 400, 300);
    // Just inside the old outline, at the middle of the left edge.
    float x = 0;
    // The loop steps right along y = 150 to the first point inside the outline; the assertion
    // makes sure one was found before the middle.
    while (x < 200 && !form.GetFormPath(r)->IsVisible(x, 150))
        ++x;
    ASSERT_LT(x, 200);
    const float probe = x + 1;
    Frame.FraShape->RBGleicheWerte->click();
    Change(Frame.FraShape->FIGleich, Frame.FraShape->FIGleich->Value() + 30);
    EXPECT_GT(Aenderungen, 0);
    // The probe lies one step inside the old edge. After the equal value is raised by 30 it must
    // fall outside, which an outline kept from before the edit would not do.
    EXPECT_FALSE(form.GetFormPath(r)->IsVisible(probe, 150));
}

}  // namespace
