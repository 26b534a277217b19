/*
 * Tests the tile pages of the fill editor, where expand boxes open a shared pattern-fill drop-down
 * window for a tile's fills. SetUp creates that window before any dialog runs, and TearDown frees
 * the dialog before it frees the window. Run queues the test's action with WhenModal, closes with
 * OK or Cancel as asked, and returns Execute's result, so a test can also check that a cancelled
 * run leaves the fill as it was. Controls are looked up by object name through Named, which fails
 * the test when a name is not found.
 */
#include "dialogs/editors/fill/page_kacheln.h"

#include "editors_test_util.h"

#include "controls/color_stuff.h"
#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/mouse_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_fill.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_rect.h"
#include "decoration/pattern_tiles.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_pattern_fill.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include <functional>

using dialog_test::WhenModal;
using editors_test::AnswerColorDialog;

namespace {

// A click with the mouse: a button of a group goes down first.
void ClickWithMouse(TImgSpeedBtn* Button)
{
    // Press and release go to the button's centre, so both events land inside its rectangle, as a
    // real mouse click would.
    const QPoint centre = Button->rect().center();
    zk::testing::Press(Button, centre);
    zk::testing::Release(Button, centre);
}

template <class T>
T* Named(TDlgFuellung& Dialog, const char* Name)
{
    // When the name is missing, Named reports the failure with the name and still returns nullptr.
    // Callers use the result without a null check.
    T* child = Dialog.findChild<T*>(QLatin1String(Name));
    EXPECT_NE(child, nullptr) << Name;
    return child;
}

class PageKachelnTest : public ::testing::Test {
protected:
    void SetUp() override { CreateFrmPatternFill(); }
    void TearDown() override
    {
        TDlgFuellung::FreeInstance();
        FreeFrmPatternFill();
    }
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm)
    {
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }
};

TEST_F(PageKachelnTest, TurnBoxFollowsWhetherTheStoneFillCanTurn)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternTileEllenbogen elbow;
    // The vertical fill is set to tilt before the tile is copied into the tiles pattern, so the
    // dialog opens with the turn box ticked.
    elbow.FuellungV().SetTilt(true);
    const TPatternTiles tiles{elbow};
    fill.SetPattern(&tiles);
    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            // WorkingTile gives the dialog's working tile, so its fill changes at once as buttons
            // in the drop-down are clicked.
            auto& tile = static_cast<TPatternTileEllenbogen&>(*Dialog.WorkingTile(pttEllenbogen));
            TMyCheckBox* turn = Named<TMyCheckBox>(Dialog, "CBTElKippenV");
            EXPECT_TRUE(turn->Checked());
            // The turn box is enabled exactly when the vertical fill can tilt.
            EXPECT_EQ(turn->isEnabled(), tile.FuellungV().CanTilt());
            Named<TExpandBox>(Dialog, "EBTElFuellungV")->Click();
            ASSERT_TRUE(FrmPatternFill->isVisible());
            EXPECT_EQ(FrmPatternFill->CheckBox1()->text(), QStringLiteral("Reihenweise"));
            TFraPatternFill& drop = *FrmPatternFill->FraPatternFill1;
            // A hatched fill enables the turn box. Switching to a blending fill disables it again
            // but leaves it ticked.
            drop.RBSchraffur->click();
            EXPECT_EQ(tile.FuellungV().FillType(), pftHatched);
            EXPECT_TRUE(turn->isEnabled());
            drop.RBFarbe->click();
            EXPECT_EQ(tile.FuellungV().FillType(), pftBlending);
            EXPECT_FALSE(turn->isEnabled());
            EXPECT_TRUE(turn->Checked());
            FrmPatternFill->hide();
        },
        true));
}

TEST_F(PageKachelnTest, JointsRotationAndChoicesAreStored)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternTileRechteck rect;
    // An offset of 7 matches none of the four offset buttons, so every one of them starts up.
    rect.SetVersatz(TPatternTileRechteckVersatz(7));
    const TPatternTiles tiles{rect};
    fill.SetPattern(&tiles);
    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            for (const char* name : {"BtnTReVersatz0", "BtnTReVersatz25", "BtnTReVersatz50", "BtnTReVersatz75"})
                EXPECT_FALSE(Named<TImgSpeedBtn>(Dialog, name)->Down()) << name;
            // The queued colour answer, alpha 0x80 included, is used when the joint colour box's
            // button opens the colour dialog.
            AnswerColorDialog(0x80123456);
            Named<TLumColorBox>(Dialog, "CBTReFugenFarbe")->BtnClick();
            ClickWithMouse(Named<TImgSpeedBtn>(Dialog, "BtnTReVersatz50"));
            Named<TImgButton>(Dialog, "BtnTReDrehungM45")->Click();
            // Switching to another tile page and back before OK leaves the rectangle as the stored
            // tile kind.
            Dialog.PCKacheln->SetActivePage(Dialog.TilePage(pttSechseck));
            Dialog.PCKacheln->SetActivePage(Dialog.TilePage(pttRechteck));
        },
        true));
    // Pattern() gives the base type, so it is cast to the tiles pattern, and its tile to the
    // rectangle kind this test stored.
    const auto& stored = static_cast<const TPatternTileRechteck&>(static_cast<TPatternTiles*>(fill.Pattern())->Tile());
    EXPECT_EQ(stored.FugenFarbe(), 0x80123456u);
    EXPECT_EQ(stored.Versatz(), ptrvHalbe);
    EXPECT_FLOAT_EQ(stored.Drehung(), -45);

    // Another tile page chosen and discarded keeps the kind.
    ASSERT_FALSE(Run(
        fill, [](TDlgFuellung& Dialog) { Dialog.PCKacheln->SetActivePage(Dialog.TilePage(pttParkett)); }, false));
    EXPECT_EQ(static_cast<TPatternTiles*>(fill.Pattern())->Tile().TileType(), pttRechteck);
}

TEST_F(PageKachelnTest, ParquetOffsetDecidesTheLineCaption)
{
    TFillInfo fill(true, frtReadFirst);
    const TPatternTiles tiles{TPatternTileParkett()};
    fill.SetPattern(&tiles);
    ASSERT_TRUE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            // The downward offset gives the drop-down's first box the caption "Spaltenweise"; the
            // right offset below gives "Reihenweise".
            ClickWithMouse(Named<TImgSpeedBtn>(Dialog, "BtnTPaVersatzUnten"));
            Named<TExpandBox>(Dialog, "EBTPaFuellungH1")->Click();
            EXPECT_EQ(FrmPatternFill->CheckBox1()->text(), QStringLiteral("Spaltenweise"));
            // Another window taking the focus closes the drop-down and its box.
            FrmPatternFill->hide();
            // The box is closed explicitly so that the next Click opens the drop-down again with
            // the caption for the new offset.
            Named<TExpandBox>(Dialog, "EBTPaFuellungH1")->Close();
            ClickWithMouse(Named<TImgSpeedBtn>(Dialog, "BtnTPaVersatzRechts"));
            Named<TExpandBox>(Dialog, "EBTPaFuellungH1")->Click();
            EXPECT_EQ(FrmPatternFill->CheckBox1()->text(), QStringLiteral("Reihenweise"));
            FrmPatternFill->hide();
        },
        true));
    // The stored offset is the last one chosen, which is the right offset.
    EXPECT_EQ(static_cast<const TPatternTileParkett&>(static_cast<TPatternTiles*>(fill.Pattern())->Tile()).Versatz(),
              tpvRechts);
}

}  // namespace
