/*
 * Runs the fill dialog modally on Vichy and tartan patterns and edits them through its pages: the
 * Vichy kinds, the horizontal and vertical stripe frames, and one tab per tartan band plus a tab
 * that adds a band. Run schedules the edits for when the dialog is modal, then presses OK or
 * Cancel, and Execute's result tells which. During the run the dialog edits a working pattern
 * (FPatternVichy, FPatternTartan), and after OK each test reads the edited pattern back from the
 * fill. Deletions happen through posted events, so Settle runs them before counts are checked.
 */
#include "dialogs/editors/fill/woven_pages.h"

#include "editors_test_util.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_fuellung_stoff_streifen.h"
#include "dialogs/editors/fill/fra_fuellung_tartan.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

using dialog_test::WhenModal;
using editors_test::AnswerColorDialog;

namespace {

// Return makes the input take the typed text; setting the text alone stores nothing.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

// Finds the dialog's page of type T; a missing page is reported as a test failure.
template <class T>
T& Page(TDlgFuellung& Dialog)
{
    T* page = Dialog.findChild<T*>();
    EXPECT_NE(page, nullptr);
    return *page;
}

// Runs what was posted: deferred deletions and private messages.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bands of Tartan become one of each colour.
void SetBands(TPatternTartan& Tartan, std::initializer_list<ARGB> Colors)
{
    // Empties the tartan first so only the listed colours remain; an empty list leaves no band.
    while (Tartan.Count() > 0)
        Tartan.DeleteBand(0);
    for (ARGB color : Colors)
        Tartan.AddBand(std::make_unique<TPatternTartanBand>(color));
}

QStringList Captions(const TDlgFuellung& Dialog)
{
    QStringList captions;
    // Sheet captions in tab order, used to check the numbering after deletes and adds.
    for (const TMyTabSheet* sheet : Dialog.FTartanSheets)
        captions << sheet->Caption();
    return captions;
}

class WovenPagesTest : public ::testing::Test {
protected:
    // Frees the single dialog so each test starts with a new one.
    void TearDown() override { TDlgFuellung::FreeInstance(); }
    bool Run(TFillInfo& Fill, const std::function<void(TDlgFuellung&)>& Act, bool Confirm = true)
    {
        // Act runs while the dialog is modal; then OK or Cancel ends it, and Execute returns true
        // only in the tests that press OK.
        WhenModal<TDlgFuellung>([Act, Confirm](TDlgFuellung& Dialog) {
            Act(Dialog);
            (Confirm ? Dialog.BtnOK : Dialog.BtnCancel)->Click();
        });
        return TDlgFuellung::Execute(Fill, nullptr);
    }
};

TEST_F(WovenPagesTest, TheCheckKindShowsItsStripePages)
{
    struct Case {
        TPatternVichyMuster Muster;
        bool Horizontal;
        bool Vertical;
        bool VerticalActive;
    };
    // The vertical page is shown before each choice: both kinds keep it.
    const Case cases[] = {
        {pvmHorzStreifen, true, false, false}, {pvmVertStreifen, false, true, true},
        {pvmKarosNurHorz, true, false, false}, {pvmKarosNurVert, false, true, true},
        {pvmKaros, true, true, true},
    };
    TFillInfo fill(true, frtReadFirst);
    TPatternVichy vichy;
    vichy.SetVichyMuster(pvmKaros);
    // Same sizes and same gaps start off, so the clicks below turn them on before the shared
    // values are typed.
    vichy.SetSameSizesH(false);
    vichy.SetSameGapsV(false);
    fill.SetPattern(&vichy);
    ASSERT_TRUE(Run(fill, [&cases](TDlgFuellung& Dialog) {
        TPageVichy& page = Page<TPageVichy>(Dialog);
        for (const Case& c : cases) {
            page.V.Sheet->SetTabVisible(true);
            page.PCVichyStripes->SetActivePage(page.V.Sheet);
            // The chosen kind is stored in the working pattern and decides which stripe tabs show
            // and which is active.
            page.CBVichyMuster->SetData(c.Muster);
            editors_test::ChooseCurrent(page.CBVichyMuster);
            EXPECT_EQ(Dialog.FPatternVichy->VichyMuster(), c.Muster);
            EXPECT_EQ(page.H.Sheet->TabVisible(), c.Horizontal) << int(c.Muster);
            EXPECT_EQ(page.V.Sheet->TabVisible(), c.Vertical) << int(c.Muster);
            EXPECT_EQ(page.PCVichyStripes->ActivePage(), c.VerticalActive ? page.V.Sheet : page.H.Sheet)
                << int(c.Muster);
        }
        page.H.CPSameSizes->CheckBox()->click();
        page.V.CPSameGaps->CheckBox()->click();
        // 2,5 and 1,5 are stored as 25 and 15 tenths, read back after OK.
        Enter(page.H.FISameSize, QStringLiteral("2,5"));
        Enter(page.V.FISameGap, QStringLiteral("1,5"));
    }));
    auto* stored = dynamic_cast<TPatternVichy*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->StripeSizeH(), 25);
    EXPECT_FLOAT_EQ(stored->StripeGapV(), 15);
    // A cancelled second run shows the stored values again in millimetres.
    ASSERT_FALSE(Run(
        fill,
        [](TDlgFuellung& Dialog) {
            EXPECT_DOUBLE_EQ(Page<TPageVichy>(Dialog).H.FISameSize->Value(), 2.5);
            EXPECT_DOUBLE_EQ(Page<TPageVichy>(Dialog).V.FISameGap->Value(), 1.5);
        },
        false));
}

TEST_F(WovenPagesTest, StripesAreAddedWithTheirColourAndDeletedThroughTheirFrame)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternVichy vichy;
    // The new pattern's stripes are removed so there are exactly three horizontal stripes and no
    // vertical one.
    while (vichy.CountH() > 0)
        vichy.DeleteStripeH(0);
    while (vichy.CountV() > 0)
        vichy.DeleteStripeV(0);
    for (ARGB color : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})
        vichy.AddStripeH(std::make_unique<TPatternWebStripe>(color));
    fill.SetPattern(&vichy);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageVichy& page = Page<TPageVichy>(Dialog);
        TPatternVichy& working = *Dialog.FPatternVichy;
        ASSERT_EQ(Dialog.FVichyFramesH.size(), 3u);
        const TPatternWebStripe* third = working.GetStripeH(2);
        // Deleting through the middle frame takes effect once Settle runs the posted events.
        Dialog.FVichyFramesH[1]->BtnDelete->Click();
        Settle();
        ASSERT_EQ(working.CountH(), 2);
        ASSERT_EQ(Dialog.FVichyFramesH.size(), 2u);
        // The second frame now edits the former third stripe and is renamed with index 1.
        EXPECT_EQ(Dialog.FVichyFramesH[1]->Stripe(), third);
        EXPECT_EQ(Dialog.FVichyFramesH[1]->objectName(), QStringLiteral("FraFuellungStoffStreifenH1"));

        // An empty direction gets a stripe of its own.
        const auto shown = AnswerColorDialog(0xFF123456);
        // Adding to the empty vertical direction asks once for a colour and leaves a non-empty
        // tile.
        page.V.BtnAdd->Click();
        EXPECT_EQ(*shown, 1);
        ASSERT_EQ(working.CountV(), 1);
        EXPECT_EQ(working.GetStripeV(0)->Color(), 0xFF123456u);
        EXPECT_EQ(Dialog.FVichyFramesV.size(), 1u);
        EXPECT_FALSE(working.Tile().Empty());
    }));
    auto* stored = dynamic_cast<TPatternVichy*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CountH(), 2);
    EXPECT_EQ(stored->GetStripeH(1)->Color(), 0xFF0000FFu);
    EXPECT_EQ(stored->CountV(), 1);
}

TEST_F(WovenPagesTest, DeletingABandAfterYesRenumbersTheSheets)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternTartan tartan;
    SetBands(tartan, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu});
    fill.SetPattern(&tartan);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPatternTartan& working = *Dialog.FPatternTartan;
        EXPECT_EQ(Captions(Dialog), (QStringList{"Band 1", "Band 2", "Band 3"}));
        const TPatternTartanBand* third = working.GetBand(2);

        // "Nein" keeps everything.
        dialog_test::AnswerMessage(2);
        Dialog.FTartanFrames[1]->BtnDelete->Click();
        Settle();
        EXPECT_EQ(working.Count(), 3);

        const auto shown = dialog_test::AnswerMessage(1);
        // The band is not deleted at the click: the count stays 3 until Settle runs the posted
        // deletion.
        Dialog.FTartanFrames[1]->BtnDelete->Click();
        EXPECT_EQ(shown->Title, QStringLiteral("Löschen?"));
        EXPECT_EQ(working.Count(), 3);
        Settle();
        EXPECT_EQ(working.Count(), 2);
        // The remaining sheets are renumbered Band 1 and Band 2, and frame 1 now holds the former
        // third band.
        EXPECT_EQ(Captions(Dialog), (QStringList{"Band 1", "Band 2"}));
        ASSERT_EQ(Dialog.FTartanFrames.size(), 2u);
        EXPECT_EQ(Dialog.FTartanFrames[1]->Band(), third);
        // Three tabs: two bands and the tab that adds one.
        EXPECT_EQ(Page<TPageTartan>(Dialog).PCTartanBands->count(), 3);
    }));
    auto* stored = dynamic_cast<TPatternTartan*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Count(), 2);
    EXPECT_EQ(stored->GetBand(1)->Color(), 0xFF0000FFu);
}

TEST_F(WovenPagesTest, AddingABandThroughItsTab)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternTartan tartan;
    SetBands(tartan, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu});
    fill.SetPattern(&tartan);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageTartan& page = Page<TPageTartan>(Dialog);
        TPatternTartan& working = *Dialog.FPatternTartan;
        // Band 2's sheet is made active so it is the page returned to when adding is cancelled.
        page.PCTartanBands->SetActivePage(Dialog.FTartanSheets[1]);
        AnswerColorDialog(std::nullopt);
        // Switching to the adding tab opens the colour dialog; cancelling adds nothing and goes
        // back to Band 2.
        page.PCTartanBands->SetActivePage(page.TSTartanBandNew);
        EXPECT_EQ(page.PCTartanBands->ActivePage(), Dialog.FTartanSheets[1]);
        EXPECT_EQ(working.Count(), 3);

        AnswerColorDialog(0x80ABCDEF);
        // With a colour chosen, band 4 is added with band 3's size and becomes active, while the
        // adding tab stays last.
        page.PCTartanBands->SetActivePage(page.TSTartanBandNew);
        ASSERT_EQ(working.Count(), 4);
        EXPECT_EQ(working.GetBand(3)->Color(), 0x80ABCDEFu);
        EXPECT_FLOAT_EQ(working.GetBand(3)->Size(), working.GetBand(2)->Size());
        EXPECT_EQ(page.PCTartanBands->ActivePage(), Dialog.FTartanSheets[3]);
        EXPECT_EQ(Captions(Dialog).back(), QStringLiteral("Band 4"));
        EXPECT_EQ(page.PCTartanBands->Pages(page.PCTartanBands->count() - 1), page.TSTartanBandNew);

        const auto shown = dialog_test::AnswerMessage(1);
        // 90 degrees is rejected with an error message, and the 45 button then sets the angle.
        Enter(page.FITartanAngle, QStringLiteral("90"));
        EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
        Dialog.findChild<TImgButton*>(QStringLiteral("BtnTartanAngle45"))->Click();
        EXPECT_FLOAT_EQ(working.Angle(), 45);
    }));
    auto* stored = dynamic_cast<TPatternTartan*>(fill.Pattern());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Count(), 4);
    EXPECT_FLOAT_EQ(stored->Angle(), 45);
}

TEST_F(WovenPagesTest, ATartanWithoutBandsGetsOne)
{
    TFillInfo fill(true, frtReadFirst);
    TPatternTartan tartan;
    SetBands(tartan, {});
    fill.SetPattern(&tartan);
    ASSERT_TRUE(Run(fill, [](TDlgFuellung& Dialog) {
        TPageTartan& page = Page<TPageTartan>(Dialog);
        // With no bands the adding tab is the only one and already active.
        EXPECT_EQ(page.PCTartanBands->ActivePage(), page.TSTartanBandNew);
        AnswerColorDialog(0xFF204060);
        // The only tab is the one that adds: clicking it adds.
        emit page.PCTartanBands->tabBarClicked(page.PCTartanBands->indexOf(page.TSTartanBandNew));
        ASSERT_EQ(Dialog.FPatternTartan->Count(), 1);
        EXPECT_EQ(Dialog.FPatternTartan->GetBand(0)->Color(), 0xFF204060u);
        EXPECT_EQ(Captions(Dialog), (QStringList{"Band 1"}));
    }));
    EXPECT_EQ(static_cast<TPatternTartan*>(fill.Pattern())->Count(), 1);
}

}  // namespace
