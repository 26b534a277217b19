/*
 * Tests the main window's date navigation: the month spin box, the month combo box, the year and
 * week inputs, and the start, end and step buttons. Kalender sets a calendar's start, span and
 * layout template. Jahr sets the year input with its signals blocked and then calls SetAktJahr, so
 * that call alone changes the state. The checks compare the globals AktMonat, AktJahr and AktWoche
 * with what the widgets show.
 */
#include "app/tests/frm_main_anordnen_fixture.h"

#include "base/program_identity.h"
#include "calendar/layout_vorlagen.h"
#include "calendar_data/datum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

struct FrmMainNavigationTest : FrmMainBefehleTest {
    // A calendar of the layout type from Monat/Jahr over Monate months.
    void Kalender(TLayoutType Typ, uint16_t Monat, uint16_t Jahr, uint16_t Monate)
    {
        TLayoutKalender& k = *Form->LayoutKalender();
        k.SetAnfangJahr(Jahr);
        // Jahresanfang is true only when the calendar starts in January.
        k.SetJahresanfang(Monat == 1);
        k.SetAnfangMonat(Monat);
        k.SetZeitraumMonate(Monate);
        k.SetAktLayout(LayoutVorlagen->GetVorlage(Typ));
        // The calendar's end is recomputed after its start and span are set.
        k.UpdateKalenderEnde();
    }
    void Jahr(int32_t Wert)
    {
        // Blocking the signals keeps setValue from running the input's own handler, so SetAktJahr
        // is the only update.
        const QSignalBlocker blocker(Form->IIAktJahr);
        Form->IIAktJahr->setValue(Wert);
        Form->SetAktJahr(Wert);
    }
};

}  // namespace

TEST_F(FrmMainNavigationTest, TheMonthUpDownRunsOnIntoTheNeighbouringYears)
{
    Kalender(ltLayout1, 1, 2024, 12);
    // In place of the object overview's own refresh.
    std::vector<TFrmMain*> Inspektor;
    MainHooks().InspektorInfosAktualisieren = [&](TFrmMain& F) { Inspektor.push_back(&F); };
    // Going to a month runs the overview refresh once, for this form.
    Form->GeheZuMonat(12, 2024);
    ASSERT_EQ(Inspektor.size(), 1u);
    EXPECT_EQ(Inspektor[0], Form.get());
    // Setting 13 rolls over to January of the next year, and the spin box, year input and combo
    // box all follow.
    Form->UDAktMonat->setValue(13);
    EXPECT_EQ(AktMonat, 1);
    EXPECT_EQ(AktJahr, 2025);
    EXPECT_EQ(Form->UDAktMonat->value(), 1);
    EXPECT_EQ(Form->IIAktJahr->value(), 2025);
    EXPECT_EQ(Form->CBAktMonat->currentIndex(), 0);

    // Setting 0 rolls back to December of the year before.
    Form->UDAktMonat->setValue(0);
    EXPECT_EQ(AktMonat, 12);
    EXPECT_EQ(AktJahr, 2024);
    EXPECT_EQ(Form->UDAktMonat->value(), 12);
    EXPECT_EQ(Form->IIAktJahr->value(), 2024);
    EXPECT_EQ(Form->CBAktMonat->currentIndex(), 11);
}

TEST_F(FrmMainNavigationTest, AMonthAfterTheEndOfASpanningCalendarCountsToTheYearBefore)
{
    // A 12-month calendar from April 2024 ends in March 2025.
    Kalender(ltLayoutFR, 4, 2024, 12);
    ASSERT_EQ(Form->LayoutKalender()->EndeMonat(), 3);
    ASSERT_EQ(Form->LayoutKalender()->EndeJahr(), 2025);
    // With the year at 2025, November (index 10) lies after the end in March 2025, so the year
    // falls back to 2024.
    Jahr(2025);
    Form->CBAktMonat->setCurrentIndex(10);
    Form->CBAktMonatChange();
    EXPECT_EQ(AktMonat, 11);
    EXPECT_EQ(AktJahr, 2024);
    EXPECT_EQ(Form->IIAktJahr->value(), 2024);
    EXPECT_EQ(Form->UDAktMonat->value(), 11);

    // A month within the period keeps its year.
    Form->GeheZuMonat(2, 2025);
    EXPECT_EQ(AktJahr, 2025);
}

TEST_F(FrmMainNavigationTest, TheMonthButtonsFollowTheStartAndTheEnd)
{
    struct TFall {
        TLayoutType Typ;
        uint16_t Monate;
        bool VorherAmAnfang;
    };
    // VorherAmAnfang says whether the month-down button is enabled at the start month.
    const TFall faelle[] = {
        {ltLayoutFR, 6, false}, {ltLayoutJS, 18, false}, {ltLayoutFR, 12, true}, {ltLayout1, 6, true}};
    for (const TFall& fall : faelle) {
        Kalender(fall.Typ, 4, 2024, fall.Monate);
        Form->GeheZuMonat(4, 2024);
        // At the start month the start button is disabled and the end button enabled.
        EXPECT_FALSE(Form->BtnMonKalAnfang->isEnabled());
        EXPECT_TRUE(Form->BtnMonKalEnde->isEnabled());
        EXPECT_EQ(Form->BtnMonateDec->isEnabled(), fall.VorherAmAnfang) << int(fall.Typ) << " " << fall.Monate;
        EXPECT_TRUE(Form->BtnMonateInc->isEnabled());
        Form->GeheZuMonat(5, 2024);
        EXPECT_TRUE(Form->BtnMonKalAnfang->isEnabled());
        EXPECT_TRUE(Form->BtnMonateDec->isEnabled());
    }
    // The start button goes back to the start month.
    Form->BtnMonKalAnfang->click();
    EXPECT_EQ(AktMonat, 4);
    EXPECT_EQ(AktJahr, 2024);
}

TEST_F(FrmMainNavigationTest, TheWeekInputStepsIntoTheNeighbouringYears)
{
    Jahr(2021);
    Form->SetAktWoche(1);
    Form->ShowWochenZeitraum();
    // Week 1 of 2021 runs from Monday 4 to Sunday 10 January, and the input allows up to 53.
    EXPECT_EQ(Form->TxtAktZeitraum->text(), QStringLiteral("04.01.2021 - 10.01.2021"));
    EXPECT_EQ(Form->IIAktWoche->maximum(), 53);

    // Typed 0 shows week 1.
    Form->IIAktWoche->setValue(3);
    Form->IIAktWoche->setValue(0);
    EXPECT_EQ(Form->IIAktWoche->value(), 1);
    EXPECT_EQ(AktWoche, 1);

    // Down at week 1: the last week of the year before.
    Form->IIAktWoche->stepBy(-1);
    EXPECT_EQ(AktJahr, 2020);
    EXPECT_EQ(Form->IIAktJahr->value(), 2020);
    // 2020 has 53 weeks, so stepping down lands on week 53, in December.
    EXPECT_EQ(Form->IIAktWoche->value(), 53);
    EXPECT_EQ(AktWoche, 53);
    EXPECT_EQ(AktMonat, 12);

    // Up: 51 to 52, 52 on to week 1 of the next year.
    Jahr(2021);
    Form->IIAktWoche->setValue(51);
    // 2021 has 52 weeks, so the second step goes from 52 to week 1 of 2022, which starts on 3
    // January 2022.
    Form->IIAktWoche->stepBy(1);
    EXPECT_EQ(AktWoche, 52);
    EXPECT_EQ(AktJahr, 2021);
    Form->IIAktWoche->stepBy(1);
    EXPECT_EQ(AktWoche, 1);
    EXPECT_EQ(AktJahr, 2022);
    EXPECT_EQ(Form->IIAktWoche->value(), 1);
    EXPECT_EQ(Form->IIAktJahr->value(), 2022);
    EXPECT_EQ(Form->TxtAktZeitraum->text(), QStringLiteral("03.01.2022 - 09.01.2022"));
}

TEST_F(FrmMainNavigationTest, TheWeekOfAMonthAndItsYearComeFromItsFirstDay)
{
    struct TFall {
        TSeitenZeitraum Seiten;
        uint16_t Jahr;
        int32_t Monat;
        uint16_t Woche;
        uint16_t AktJahr;
        TDateTime Montag;
    };
    // Where months name the pages the year stays the month's; where weeks
    // do, it is the week's.
    const TFall faelle[] = {
        {sz1Woche, 2021, 1, 53, 2020, EncodeDate(2020, 12, 28)},
        {sz1Woche, 2027, 3, 9, 2027, EncodeDate(2027, 3, 1)},
        {sz1Monat, 2027, 3, 9, 2027, EncodeDate(2027, 3, 1)},
        {sz1Monat, 2021, 1, 53, 2021, EncodeDate(2020, 12, 28)},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Jahr << "-" << f.Monat << " " << int(f.Seiten));
        Form->LayoutKalender()->SetSeitenZeitraum(f.Seiten);
        Jahr(f.Jahr);
        Form->SetAktMonat(f.Monat);
        EXPECT_EQ(AktMonat, f.Monat);
        EXPECT_EQ(AktWoche, f.Woche);
        EXPECT_EQ(AktJahr, f.AktJahr);
        EXPECT_EQ(Form->UDAktMonat->value(), f.Monat);
        EXPECT_EQ(Form->IIAktJahr->value(), f.AktJahr);
        EXPECT_EQ(Form->CBAktMonat->currentIndex(), f.Monat - 1);
        if (f.Seiten == sz1Woche) {
            // On week pages the week's Monday is also compared with the expected date.
            EXPECT_EQ(MontagDerKW(AktWoche, AktJahr), f.Montag);
            EXPECT_EQ(Form->IIAktWoche->value(), f.Woche);
        }
    }
}

TEST_F(FrmMainNavigationTest, InitAktDatumShowsTheMonthPageOfAMonthCalendar)
{
    Kalender(ltLayoutFR, 4, 2024, 12);
    // A month calendar shows the month page (index 0) with the year input moved into its group,
    // and the start month becomes current.
    Form->InitAktDatum();
    EXPECT_EQ(Form->NBAktDatum->currentIndex(), 0);
    EXPECT_EQ(Form->IIAktJahr->parentWidget(), Form->GBAktMonat);
    EXPECT_EQ(AktMonat, 4);
    EXPECT_EQ(AktJahr, 2024);
    Kalender(ltLayout1, 1, 2024, 12);
    Form->InitAktDatum();
    EXPECT_EQ(AktMonat, 1);
}

TEST_F(FrmMainNavigationTest, InitAktDatumShowsTheWeekPageOfAWeekCalendar)
{
    TLayoutKalender& k = *Form->LayoutKalender();
    k.SetSeitenZeitraum(sz1Woche);
    k.SetAnfangJahr(2021);
    k.SetJahresanfang(false);
    k.SetAnfangWoche(10);
    // A week calendar starting in week 10 of 2021 shows the week page with the year input moved
    // there; that week's Monday, 8 March, gives month 3.
    Form->InitAktDatum();
    EXPECT_EQ(Form->NBAktDatum->currentIndex(), 1);
    EXPECT_EQ(Form->IIAktJahr->parentWidget(), Form->GBAktWoche);
    EXPECT_EQ(AktWoche, 10);
    EXPECT_EQ(AktJahr, 2021);
    EXPECT_EQ(AktMonat, 3);
    EXPECT_EQ(Form->IIAktWoche->value(), 10);
    EXPECT_EQ(Form->TxtAktZeitraum->text(), QStringLiteral("08.03.2021 - 14.03.2021"));

    // Back to months: the year input returns to the month page.
    k.SetSeitenZeitraum(sz1Monat);
    // Switching back to month pages moves the year input back into the month group.
    Form->InitAktDatum();
    EXPECT_EQ(Form->NBAktDatum->currentIndex(), 0);
    EXPECT_EQ(Form->IIAktJahr->parentWidget(), Form->GBAktMonat);
}
