/*
 * Tests the week calendar layout frame by recording each event it raises by name, in order, so a
 * test can check both which of OnChanged, OnKalTypeChanged and OnUpdateTabs fire and in what
 * sequence. Binden loads the field and then clears the record, so each test sees only what its own
 * control changes raise. Choosing a kind moves shared groups between the full-week and half-week
 * pages, and radio buttons enable groups by their rules. Lengths are stored at ten times their
 * shown value. WochenText names the date range of an offset week, and that range depends on
 * whether the current layout document counts its pages in weeks or in months.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/layout_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

struct FraObjWochenKalTest : ::testing::Test {
    FraObjWochenKalTest()
    {
        // Each event appends its own name, so both the order and the count can be compared against
        // a list.
        Frame.OnChanged = [this](TObject*) { Ereignisse.push_back("Infos"); };
        Frame.OnKalTypeChanged = [this](TObject*) { Ereignisse.push_back("KalType"); };
        Frame.OnUpdateTabs = [this](TObject*) { Ereignisse.push_back("Tabs"); };
    }
    void Binden()
    {
        Frame.SetInfos(Feld.get());
        // Clearing after SetInfos drops the KalType event that loading raises.
        Ereignisse.clear();
    }
    void Waehle(TWoKalType Art)
    {
        Frame.CBDarstArt->SetValue(Art);
        Frame.CBDarstArt->OnChange(Frame.CBDarstArt);
    }

    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraObjWochenKal Frame;
    std::vector<std::string> Ereignisse;
};

TEST_F(FraObjWochenKalTest, LoadingRaisesOnlyTheKindOnce)
{
    Feld->SetKalenderType(wktHWocheVert);
    Feld->DatOZeile().SetRelativ(7.6f);
    Feld->DatOZeile().SetFesteHoehe(false);
    // Loading raises KalType once and nothing else. The stored relative height 7.6 is shown
    // rounded as 8, while the field keeps 7.6.
    Frame.SetInfos(Feld.get());
    EXPECT_EQ(Ereignisse, std::vector<std::string>{"KalType"});
    EXPECT_EQ(Frame.CBDarstArt->count(), 4);
    EXPECT_EQ(Frame.CBDarstArt->Value(), int(wktHWocheVert));
    EXPECT_EQ(Frame.PCKalType->currentWidget(), Frame.TSVert);
    EXPECT_EQ(Frame.PCVert->currentWidget(), Frame.TSVHalbeWoche);
    EXPECT_EQ(Frame.DFO.IIRelativ->Value(), 8);
    EXPECT_FLOAT_EQ(Feld->DatOZeile().Relativ(), 7.6f);
}

TEST_F(FraObjWochenKalTest, ANewKindRaisesKindTabsAndNoticeInThisOrderAndMovesTheGroups)
{
    Feld->SetKalenderType(wktWocheHorz);
    Binden();
    EXPECT_EQ(Frame.PCKalType->currentWidget(), Frame.TSHorz);
    Waehle(wktWocheVert);
    EXPECT_EQ(Feld->KalenderType(), wktWocheVert);
    // A newly chosen kind raises KalType, then Tabs, then Infos, in that order.
    EXPECT_EQ(Ereignisse, (std::vector<std::string>{"KalType", "Tabs", "Infos"}));
    EXPECT_EQ(Frame.PCKalType->currentWidget(), Frame.TSVert);
    // GBWVSaSo and GBWVLeeresFeld are single widgets that are moved into GBWVTage for wktWocheVert
    // and into GBWVHWTage for wktHWocheVert.
    EXPECT_EQ(Frame.GBWVSaSo->parentWidget(), Frame.GBWVTage);
    EXPECT_EQ(Frame.GBWVLeeresFeld->parentWidget(), Frame.GBWVTage);
    Waehle(wktHWocheVert);
    EXPECT_EQ(Frame.GBWVSaSo->parentWidget(), Frame.GBWVHWTage);
    EXPECT_EQ(Frame.GBWVLeeresFeld->parentWidget(), Frame.GBWVHWTage);
}

TEST_F(FraObjWochenKalTest, TheArrangementGroupsFollowTheirRules)
{
    Feld->SetKalenderType(wktWocheVert);
    Feld->SetZweiSpalten(true);
    Feld->SetVert2Spalten(wvs3Zeilen);
    Feld->SetNurDatumsfeld(false);
    Feld->SetVertHalbeWo(whwMoDo);
    Feld->SetOhneLeereZelle(false);
    Frame.show();
    Binden();
    // With wvs3Zeilen, GBWVSaSo is enabled and GBWVLeeresFeld is disabled; choosing wvsMoDo_FrSo
    // reverses both.
    EXPECT_TRUE(Frame.GBWVSaSo->isEnabled());
    EXPECT_FALSE(Frame.GBWVLeeresFeld->isEnabled());
    Frame.RBWVMoDo_FrSo->setChecked(true);
    EXPECT_EQ(Feld->Vert2Spalten(), wvsMoDo_FrSo);
    EXPECT_TRUE(Frame.GBWVLeeresFeld->isEnabled());
    EXPECT_FALSE(Frame.GBWVSaSo->isEnabled());

    // The AussenInnen choice clears DatLinksRechts and retitles the two date column groups to
    // "außen" and "innen".
    Frame.RBWVAussenInnen->setChecked(true);
    EXPECT_FALSE(Feld->DatLinksRechts());
    EXPECT_EQ(Frame.DatL.GBSpalte->title(), QStringLiteral("Datumsspalte \"außen\":"));
    EXPECT_EQ(Frame.DatR.GBSpalte->title(), QStringLiteral("Datumsspalte \"innen\":"));

    // RBWVNurDatFeld disables both date column groups and PnWVDatTagSpa, and RBWVDatTagSpa enables
    // them again.
    Frame.RBWVNurDatFeld->setChecked(true);
    EXPECT_TRUE(Feld->NurDatumsfeld());
    EXPECT_FALSE(Frame.DatL.GBSpalte->isEnabled());
    EXPECT_FALSE(Frame.DatR.GBSpalte->isEnabled());
    EXPECT_FALSE(Frame.PnWVDatTagSpa->Enabled());
    Frame.RBWVDatTagSpa->setChecked(true);
    EXPECT_TRUE(Frame.DatL.GBSpalte->isEnabled());
    EXPECT_TRUE(Frame.PnWVDatTagSpa->Enabled());

    Waehle(wktHWocheVert);
    // In the half week, CBOhneLeereZelle is enabled for RBWVHWMoMi, and checking it disables
    // GBWVLeeresFeld. RBWVHWFrSo disables the box and re-enables the group, even though the box is
    // still checked.
    Frame.RBWVHWMoMi->setChecked(true);
    EXPECT_TRUE(Frame.CBOhneLeereZelle->isEnabled());
    Frame.CBOhneLeereZelle->SetChecked(true);
    EXPECT_FALSE(Frame.GBWVLeeresFeld->isEnabled());
    Frame.RBWVHWFrSo->setChecked(true);
    EXPECT_FALSE(Frame.CBOhneLeereZelle->isEnabled());
    EXPECT_TRUE(Frame.GBWVLeeresFeld->isEnabled());
}

TEST_F(FraObjWochenKalTest, TwoWeekColumnsShowTheirGroupOnceAndTheSecondBoxes)
{
    Feld->SetKalenderType(wktWocheVert);
    Feld->SetZweiSpalten(false);
    Frame.show();
    Binden();
    // isVisible is only meaningful because the frame is shown; with a single column, GBWoSpalten
    // is hidden.
    EXPECT_FALSE(Frame.GBWoSpalten->isVisible());
    // The date column's y is read before and after the change, so the group appearing above it is
    // shown by the column moving down.
    const int obenOhne = Frame.DatL.GBSpalte->y();
    Frame.RBWVTage2Spalten->setChecked(true);
    EXPECT_TRUE(Feld->ZweiSpalten());
    // Changing the column count raises Tabs and Infos but not KalType.
    EXPECT_EQ(Ereignisse, (std::vector<std::string>{"Tabs", "Infos"}));
    // Widget geometry reflects layout changes only after the event loop has run, so positions are
    // read after processEvents.
    QApplication::processEvents();
    EXPECT_TRUE(Frame.GBWoSpalten->isVisible());
    EXPECT_TRUE(Frame.DatL.CBWoSpa2->isVisible());
    EXPECT_EQ(Frame.DatL.CBWoSpa1->text(), QStringLiteral("in Wochenspalte 1"));
    const int obenMit = Frame.DatL.GBSpalte->y();
    EXPECT_GT(obenMit, obenOhne);
    // Reloading the same field must leave the column where it is instead of moving it down a
    // second time.
    Frame.SetInfos(Feld.get());
    QApplication::processEvents();
    EXPECT_EQ(Frame.DatL.GBSpalte->y(), obenMit);
    // Switching back to vertical days hides the group, returns the column to its first y and
    // restores the caption "anzeigen:".
    Frame.RBWVTageVertikal->setChecked(true);
    QApplication::processEvents();
    EXPECT_FALSE(Frame.GBWoSpalten->isVisible());
    EXPECT_EQ(Frame.DatL.GBSpalte->y(), obenOhne);
    EXPECT_EQ(Frame.DatL.CBWoSpa1->text(), QStringLiteral("anzeigen:"));
}

TEST_F(FraObjWochenKalTest, ValuesAreStoredInTheirUnits)
{
    Feld->SetKalenderType(wktWocheHorz);
    Feld->SetSaSoZusammen(false);
    Feld->SetZeigeDatOZeile(true);
    Feld->DatOZeile().SetFesteHoehe(true);
    Feld->DatOZeile().SetVerwDicke(true);
    Frame.show();
    Binden();
    // A fixed height of 12.5 is stored as 125 and a zero distance as 0. Each of the four controls
    // raises one Infos event.
    Frame.DFO.FIFest->SetValue(12.5);
    Frame.DFO.FIFest->OnChangeValue(Frame.DFO.FIFest);
    EXPECT_FLOAT_EQ(Feld->DatOZeile().Fest(), 125.0f);
    Frame.DFO.FIAbstand->SetValue(0);
    Frame.DFO.FIAbstand->OnChangeValue(Frame.DFO.FIAbstand);
    EXPECT_FLOAT_EQ(Feld->DatOAbstand(), 0.0f);
    Frame.DFO.Linie.CBDicke->SetChecked(false);
    EXPECT_FALSE(Feld->DatOZeile().VerwDicke());
    EXPECT_FALSE(Frame.DFO.Linie.FIDicke->isEnabled());
    // SaSoZusammen swaps which height panel is enabled, turning PnSaSoHoehe on and PnNormHoehe
    // off.
    Frame.CBWHSaSoSpalte->SetChecked(true);
    EXPECT_TRUE(Feld->SaSoZusammen());
    EXPECT_FALSE(Frame.DFO.PnNormHoehe->Enabled());
    EXPECT_TRUE(Frame.DFO.PnSaSoHoehe->Enabled());
    EXPECT_EQ(Ereignisse, (std::vector<std::string>{"Infos", "Infos", "Infos", "Infos"}));
}

struct TWochenFall {
    bool WochenBasis;
    uint16_t Woche, Monat, Jahr;
    int32_t Offset;
    const char* Text;
};

TEST_F(FraObjWochenKalTest, TheWeekNamedIsTheWeekPainted)
{
    // WochenText depends on the globals AktWoche, AktMonat and AktJahr, so they are saved here and
    // restored after the cases.
    const uint16_t woche = AktWoche, monat = AktMonat, jahr = AktJahr;
    // The calendar document decides whether its pages count in months or weeks.
    TLayoutKalender dokument(nullptr, kfDIN_A4_Querformat);
    ASSERT_EQ(GetLayoutKalender(), &dokument);
    TLayoutKalender* kalender = &dokument;
    // The document's initial period is kept for the month-based case, and the assert in the loop
    // checks that it is month based.
    const auto zeitraum = kalender->SeitenZeitraum();
    Binden();
    // On a week basis, week 10 of 2024 runs from 04.03 to 10.03, and offset 1 moves it by seven
    // days. Week 53 of 2021 lies past that year's last ISO week, so it names the first week of
    // 2022. On a month basis, the same values name the week that holds 1 January 2021, running
    // from 28.12.2020 to 03.01.2021.
    const TWochenFall faelle[] = {
        {true, 10, 3, 2024, 0, "04.03.2024 - 10.03.2024"},
        {true, 10, 3, 2024, 1, "11.03.2024 - 17.03.2024"},
        {true, 53, 1, 2021, 0, "03.01.2022 - 09.01.2022"},
        {false, 53, 1, 2021, 0, "28.12.2020 - 03.01.2021"},
    };
    for (const TWochenFall& fall : faelle) {
        kalender->SetSeitenZeitraum(fall.WochenBasis ? sz1Woche : zeitraum);
        ASSERT_EQ(kalender->BasisIstMonat(), !fall.WochenBasis);
        AktWoche = fall.Woche;
        AktMonat = fall.Monat;
        AktJahr = fall.Jahr;
        EXPECT_EQ(Frame.WochenText(fall.Offset), QString::fromUtf8(fall.Text)) << fall.Text;
    }
    AktWoche = woche;
    AktMonat = monat;
    AktJahr = jahr;
}

TEST_F(FraObjWochenKalTest, AnOffsetOutOfRangeIsRefusedWithTheRangeMessage)
{
    Frame.show();
    Feld->SetWochenOffset(2);
    Binden();
    // 107 is one past the upper limit of 106. The refused entry leaves the offset at 2 and records
    // no event.
    Frame.IIOffset->Edit()->setText(QStringLiteral("107"));
    EXPECT_FALSE(InputCanExit(Frame.IIOffset->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen -53 und 106 liegen!"))) << meldung->Text.toStdString();
    EXPECT_EQ(Feld->WochenOffset(), 2);
    EXPECT_TRUE(Ereignisse.empty());
}

TEST_F(FraObjWochenKalTest, DefaultsAreShownAndTheHostIsTold)
{
    Feld->SetKalenderType(wktWocheVert);
    Feld->SetNurDatumsfeld(false);
    Feld->SetSaSoGleichHoch(false);
    Feld->SetDatLSpalte2(false);
    Binden();
    ASSERT_TRUE(Frame.RBWVDatTagSpa->isChecked());
    // Standard turns NurDatumsfeld and CBSaSoGleichHoch on, checks DatL.CBWoSpa2, disables the
    // date column group and raises the same three events as choosing a new kind.
    Frame.BtnStandard->Click();
    EXPECT_TRUE(Feld->NurDatumsfeld());
    EXPECT_TRUE(Frame.RBWVNurDatFeld->isChecked());
    EXPECT_TRUE(Frame.CBSaSoGleichHoch->isChecked());
    EXPECT_TRUE(Frame.DatL.CBWoSpa2->isChecked());
    EXPECT_FALSE(Frame.DatL.GBSpalte->isEnabled());
    EXPECT_EQ(Ereignisse, (std::vector<std::string>{"KalType", "Tabs", "Infos"}));
}

}  // namespace
