/*
 * Tests for the passepartout fill frame. The fixture binds a TFeldPassepartout without a layer and
 * counts OnChanged and OnImageChanged separately. The tests check that the alignment lists open
 * only for one aspect mode, and what happens when the picture is switched on while the object has
 * none.
 */
#include "dialogs/objects/fra_pp_fuellung.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "drawing/shape_params.h"
#include "objects/feld_passepartout.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

using dialog_test::WhenModal;

namespace {

struct FraPPFuellungTest : ::testing::Test {
    void SetUp() override
    {
        Feld.SetLayer(nullptr);
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        Frame.OnImageChanged = [this](TObject*) { ++Bilder; };
        Frame.SetInfos(&Feld);
        Frame.show();
    }
    static void Waehle(TDataComboBox* Box, int Index)
    {
        Box->SetItemIndex(Index);
        Box->OnChange(Box);
    }
    TFeldPassepartout Feld{nullptr, nullptr, 0, 0};
    TFraPPFuellung Frame;
    int Aenderungen = 0;
    int Bilder = 0;
};

TEST_F(FraPPFuellungTest, OnlyTheOuterFormFollowingThePictureEnablesTheAlignment)
{
    Feld.SetZeigeBild(true);
    Frame.SetInfos(&Feld);
    // The aspect list's indices 0–3 map to these modes in this order.
    const TPPImageAspectRatio arten[] = {iarKeine, iarÄußere, iarInnere, iarImage};
    for (int i = 0; i < 4; ++i) {
        Waehle(Frame.CBAspect, i);
        EXPECT_EQ(Feld.BildAspect(), arten[i]);
        EXPECT_EQ(Frame.CBHAusr->isEnabled(), arten[i] == iarÄußere) << i;
        EXPECT_EQ(Frame.CBVAusr->isEnabled(), arten[i] == iarÄußere) << i;
    }
    Waehle(Frame.CBAspect, 1);
    Waehle(Frame.CBHAusr, 2);
    Waehle(Frame.CBVAusr, 0);
    EXPECT_EQ(Feld.BildHAusr(), halRight);
    EXPECT_EQ(Feld.BildVAusr(), valTop);
    // Seven reports: four from the loop and three from the three choices after it.
    EXPECT_EQ(Aenderungen, 7);
    // Without the picture the alignment has no meaning.
    Frame.CPBild->SetChecked(false);
    EXPECT_FALSE(Feld.ZeigeBild());
    EXPECT_FALSE(Frame.CBHAusr->isEnabled());
}

TEST_F(FraPPFuellungTest, SwitchingThePictureOnWithoutOneAsksForItAndACancelSwitchesItOffAgain)
{
    // The object has no picture yet, so switching it on opens the source dialog. WhenModal answers
    // that dialog with discard, so the switch falls back to off and nothing is reported.
    ASSERT_TRUE(Feld.InnerBild().Empty());
    bool gefragt = false;
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
        gefragt = true;
        Quelle.BtnVerwerfen->click();
    });
    Frame.CPBild->SetChecked(true);
    EXPECT_TRUE(gefragt);
    EXPECT_FALSE(Frame.CPBild->Checked());
    EXPECT_FALSE(Feld.ZeigeBild());
    EXPECT_EQ(Aenderungen, 0);
    EXPECT_EQ(Bilder, 0);
}

}  // namespace
