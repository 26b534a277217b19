/*
 * Tests the planner page of the calendar layout frame. It checks how the month count and stacking
 * enable the arrangement and horizontal-line groups, and covers the row event, the abbreviation
 * option and the month height. Month counts are entered through Monate, which sets the input and
 * calls its change handler.
 */
#include "calendar/kal_planer_infos.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/tests/fra_obj_kalender_fixture.h"

#include <QStackedWidget>

#include <vector>

namespace {

struct KalPlanerSeite : FraObjKalenderSeite {
    TKalPlanerInfos& Kp() { return Feld->KalPlaInfos(); }
    void Monate(int32_t Anzahl)
    {
        Frame.IIKPMonate->SetValue(Anzahl);
        Frame.IIKPMonate->OnChangeValue(Frame.IIKPMonate);
    }
};

TEST_F(KalPlanerSeite, TheArrangementAndHorizontalLineGroupsFollowMonthsAndStacking)
{
    // A single month disables both groups.
    Kp().SetMonate(1);
    Kp().SetMonateVert(true);
    Binde(ktMonPlaner);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSKalPlaner);
    EXPECT_FALSE(Frame.GBKPMonate->Enabled());
    EXPECT_FALSE(Frame.KPHTL->Box->Enabled());

    // Three stacked months enable both groups; side by side, only the arrangement group stays
    // enabled.
    Monate(3);
    EXPECT_EQ(Kp().Monate(), 3);
    EXPECT_TRUE(Frame.GBKPMonate->Enabled());
    EXPECT_TRUE(Frame.KPHTL->Box->Enabled());
    Frame.RBKPMonateHorz->setChecked(true);
    EXPECT_FALSE(Kp().MonateVert());
    EXPECT_TRUE(Frame.GBKPMonate->Enabled());
    EXPECT_FALSE(Frame.KPHTL->Box->Enabled());
    Monate(1);
    EXPECT_FALSE(Frame.GBKPMonate->Enabled());
    // Three notices: two count changes and one stacking change.
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(KalPlanerSeite, TheRowCountRaisesTheRowEvent)
{
    std::vector<int32_t> zeilen;
    // Records every row count the frame reports.
    Frame.OnZeilen = [&](TObject*, int32_t Anzahl) { zeilen.push_back(Anzahl); };
    Binde(ktEinsatzplan);
    Frame.IIKPZeilen->SetValue(4);
    Frame.IIKPZeilen->OnChangeValue(Frame.IIKPZeilen);
    EXPECT_EQ(Kp().Count(), 4);
    EXPECT_EQ(zeilen, std::vector<int32_t>{4});
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(KalPlanerSeite, AbbreviationsOnlyAreDisabledInTheMonthPlannerKeepingTheirValue)
{
    Kp().SetZeigeKuerzel(true);
    Binde(ktEinsatzplan);
    EXPECT_TRUE(Frame.CBKPZeigeKuerzel->isEnabled());
    // In ktMonPlaner the abbreviation box is disabled but keeps its checked state and the stored
    // flag.
    Waehle(ktMonPlaner);
    EXPECT_FALSE(Frame.CBKPZeigeKuerzel->isEnabled());
    EXPECT_TRUE(Frame.CBKPZeigeKuerzel->isChecked());
    EXPECT_TRUE(Kp().ZeigeKuerzel());
    Waehle(ktSchulferien);
    EXPECT_TRUE(Frame.CBKPZeigeKuerzel->isEnabled());
}

TEST_F(KalPlanerSeite, AFilledDateHeadCellLoadedEnablesItsFillPanel)
{
    // A loaded fill flag checks the box and enables the fill panel.
    Kp().DaKFuellung().SetDoFill(true);
    Binde(ktMonPlaner);
    EXPECT_TRUE(Frame.CBKPDaKFuellen->isChecked());
    EXPECT_TRUE(Frame.PnKPDaKFuellung->Enabled());
    Frame.CBKPDaKFuellen->setChecked(false);
    EXPECT_FALSE(Kp().DaKFuellung().DoFill());
    EXPECT_FALSE(Frame.PnKPDaKFuellung->Enabled());
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(KalPlanerSeite, TheMonthHeightFollowsTheMonthRowPanel)
{
    Kp().SetZeigeMonat(false);
    Kp().SetMonGroesse(szgRelativ);
    // Shown, as the page is used: an unchecked panel disables the controls
    // on it once they are laid out.
    Frame.show();
    Binde(ktMonPlaner);
    EXPECT_FALSE(Frame.KPMonHoehe->IIRelativ->isEnabled());
    // Checking the panel enables the relative height field, since the kept size is relative, but
    // not the fixed field; an entry of 8 is stored as 8.
    Frame.CPKPZeigeMonat->CheckBox()->click();
    EXPECT_TRUE(Kp().ZeigeMonat());
    EXPECT_TRUE(Frame.KPMonHoehe->IIRelativ->isEnabled());
    EXPECT_FALSE(Frame.KPMonHoehe->FIFest->isEnabled());
    Frame.KPMonHoehe->IIRelativ->SetValue(8);
    Frame.KPMonHoehe->IIRelativ->OnChangeValue(Frame.KPMonHoehe->IIRelativ);
    EXPECT_FLOAT_EQ(Kp().MonRelativ(), 8.0f);
    EXPECT_EQ(Meldungen, 2);
}

}  // namespace
