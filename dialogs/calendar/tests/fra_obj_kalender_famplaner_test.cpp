/*
 * Tests the family-planner page of the calendar layout frame against the planner settings of the
 * bound calendar object. Each test loads settings, binds without notices, then drives controls. It
 * checks the stored values, which controls are enabled, the captions, and the number of change
 * notices.
 */
#include "calendar/fam_planer_infos.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/tests/fra_obj_kalender_fixture.h"
#include "text/font_info.h"

#include <QLabel>
#include <QStackedWidget>

#include <vector>

namespace {

struct FamPlanerSeite : FraObjKalenderSeite {
    // The planner settings belong to the bound calendar object, so changes made through the frame
    // show here.
    TFamPlanerInfos& Fp() { return Feld->FamPlaInfos(); }
};

// Sets the input, then calls its change handler as a user edit would.
void Eingabe(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    Input->OnChangeValue(Input);
}

TEST_F(FamPlanerSeite, TheColumnCountAppendsAndDeletesColumnsAndRaisesTheColumnEvent)
{
    std::vector<int32_t> spalten;
    // Records every column count the frame reports.
    Frame.OnSpalten = [&](TObject*, int32_t Anzahl) { spalten.push_back(Anzahl); };
    Fp().SetCount(3);
    Fp().Spalte(2).SetUebText(QStringLiteral("Papa"));
    Binde(ktFamPlaner);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSFamPlaner);
    EXPECT_EQ(Frame.IIFPSpalten->Value(), 3);

    // Growing from 3 to 5 appends columns and keeps column 2's heading; each change gives one
    // notice and one column event.
    Eingabe(Frame.IIFPSpalten, 5);
    EXPECT_EQ(Fp().Count(), 5);
    EXPECT_EQ(Fp().Spalte(2).UebText(), QStringLiteral("Papa"));
    EXPECT_EQ(spalten, std::vector<int32_t>{5});
    EXPECT_EQ(Meldungen, 1);
    Eingabe(Frame.IIFPSpalten, 2);
    EXPECT_EQ(Fp().Count(), 2);
    EXPECT_EQ(spalten, (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FamPlanerSeite, TheMonthChoiceRecaptionsTheSizeGroupOrDisablesItKeepingItsValues)
{
    Fp().SetZeigeMonat(fpzmZeile);
    Fp().SetMonGroesse(szgFest);
    Fp().SetMonFest(80);
    Binde(ktFamPlaner);
    // A loaded fixed height for the month row enables the fixed field.
    EXPECT_EQ(Frame.FPMonGroesse->Box->Caption(), QStringLiteral("Höhe der Monatszeile:"));
    EXPECT_TRUE(Frame.FPMonGroesse->FIFest->isEnabled());

    // Showing the month as a column recaptions the group for widths.
    Frame.RBFPMonSpalte->setChecked(true);
    EXPECT_EQ(Fp().ZeigeMonat(), fpzmSpalte);
    EXPECT_EQ(Frame.FPMonGroesse->Box->Caption(), QStringLiteral("Breite der Monatsspalte:"));
    EXPECT_EQ(Frame.FPMonGroesse->Gleich->text(), QStringLiteral("Breite wie übrige Spalten"));
    EXPECT_EQ(Frame.FPMonGroesse->Fest->text(), QStringLiteral("Feste Breite (in mm):"));

    // No month disables the size group and the fill panel but keeps the fixed choice and 80; the
    // two choices give two notices.
    Frame.RBFPMonNein->setChecked(true);
    EXPECT_EQ(Fp().ZeigeMonat(), fpzmNein);
    EXPECT_FALSE(Frame.FPMonGroesse->Box->Enabled());
    EXPECT_FALSE(Frame.FPMonGroesse->FIFest->isEnabled());
    EXPECT_FALSE(Frame.CPFPMonFuellen->Enabled());
    EXPECT_EQ(Fp().MonGroesse(), szgFest);
    EXPECT_FLOAT_EQ(Fp().MonFest(), 80.0f);
    EXPECT_EQ(Meldungen, 2);

    // Back to a row, the fixed field is enabled again and the relative field stays off, because
    // the kept size is fixed.
    Frame.RBFPMonZeile->setChecked(true);
    EXPECT_TRUE(Frame.FPMonGroesse->Box->Enabled());
    EXPECT_TRUE(Frame.FPMonGroesse->FIFest->isEnabled());
    EXPECT_FALSE(Frame.FPMonGroesse->IIRelativ->isEnabled());
    EXPECT_EQ(Frame.FPMonGroesse->Relativ->text(), QStringLiteral("Relative Höhe (in %):"));
}

TEST_F(FamPlanerSeite, TheDayKindBoxesSetTheirOwnFillsFlagAndEnableItsPanel)
{
    Fp().SetZeiFuellen(true);
    Fp().ZeiFuellung().SetFuellArt(zfaWieAngegeben);
    Binde(ktFamPlaner);
    const TZellFuellung& zf = Fp().ZeiFuellung();
    // The general fill flag is kept so the test can show that the day box leaves it alone.
    const bool einzeln = zf.Fuellung().DoFill();
    EXPECT_TRUE(Frame.FPZeiFuellung->GBWieAngegeben->Enabled());
    EXPECT_FALSE(Frame.FPZeiFuellung->PnImmer->Enabled());

    // Toggles the first day kind's own fill flag; its panel follows the box.
    Frame.FPZeiFuellung->Tage[0]->setChecked(!zf.FuellungNo().DoFill());
    EXPECT_EQ(zf.FuellungNo().DoFill(), Frame.FPZeiFuellung->Tage[0]->isChecked());
    EXPECT_EQ(Frame.FPZeiFuellung->PnTage[0]->Enabled(), Frame.FPZeiFuellung->Tage[0]->isChecked());
    EXPECT_EQ(zf.Fuellung().DoFill(), einzeln);
    EXPECT_EQ(Meldungen, 1);

    // Always fill: its panel is enabled, while the per-day group and the day panels are not.
    Frame.FPZeiFuellung->Immer->setChecked(true);
    EXPECT_EQ(zf.FuellArt(), zfaImmer);
    EXPECT_TRUE(Frame.FPZeiFuellung->PnImmer->Enabled());
    EXPECT_FALSE(Frame.FPZeiFuellung->GBWieAngegeben->Enabled());
    EXPECT_FALSE(Frame.FPZeiFuellung->PnTage[0]->Enabled());

    // Unchecking the panel turns the fill off and disables its controls, for three notices in all.
    Frame.FPZeiFuellung->Panel->CheckBox()->click();
    EXPECT_FALSE(Fp().ZeiFuellen());
    EXPECT_FALSE(Frame.FPZeiFuellung->PnImmer->Enabled());
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(FamPlanerSeite, TheHeadingFontSizeIsStoredInPointsAndItsUseFlagEnablesIt)
{
    Fp().SpKopfFont().SetUseSize(false);
    Binde(ktFamPlaner);
    EXPECT_FALSE(Frame.FPSpKFont->Size->isEnabled());
    // The use flag enables the size field.
    Frame.FPSpKFont->UseSize->setChecked(true);
    EXPECT_TRUE(Fp().SpKopfFont().UseSize());
    EXPECT_TRUE(Frame.FPSpKFont->Size->isEnabled());
    Frame.FPSpKFont->Size->SetValue(12);
    Frame.FPSpKFont->Size->OnChangeValue(Frame.FPSpKFont->Size);
    // The size 12 is stored as 12 points.
    EXPECT_FLOAT_EQ(Fp().SpKopfFont().Size(), 12.0f);
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FamPlanerSeite, AnOwnLineColourLoadedEnablesTheColourBoxAtOnce)
{
    Fp().SetHTLVwFarbe(true);
    Fp().SetHTLFarbe(0xFF112233);
    Fp().SetVTLVwDicke(true);
    Fp().SetVTLDicke(5);
    Binde(ktFamPlaner);
    // Loaded flags enable their own controls at once: the colour of the horizontal lines and the
    // thickness of the vertical ones.
    EXPECT_TRUE(Frame.FPHTL->Farbe->isEnabled());
    EXPECT_EQ(Frame.FPHTL->Farbe->GPColor(), 0xFF112233u);
    EXPECT_FALSE(Frame.FPHTL->Dicke->isEnabled());
    EXPECT_TRUE(Frame.FPVTL->Dicke->isEnabled());
    EXPECT_TRUE(Frame.FPVTL->LbMM->isEnabled());
    EXPECT_FALSE(Frame.FPVTL->Farbe->isEnabled());
    // A stored thickness of 5 shows as 0.5, a tenth.
    EXPECT_DOUBLE_EQ(Frame.FPVTL->Dicke->Value(), 0.5);

    Frame.FPVTL->Dicke->SetValue(1.5);
    // The entry 1.5 is stored back as 15.
    Frame.FPVTL->Dicke->OnChangeValue(Frame.FPVTL->Dicke);
    EXPECT_FLOAT_EQ(Fp().VTLDicke(), 15.0f);
    Frame.FPHTL->VwFarbe->setChecked(false);
    EXPECT_FALSE(Fp().HTLVwFarbe());
    EXPECT_FALSE(Frame.FPHTL->Farbe->isEnabled());
    EXPECT_EQ(Meldungen, 2);
}

}  // namespace
