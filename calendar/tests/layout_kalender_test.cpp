/*
 * Checks the calendar document: registration as the program's document, formats and sizes, page
 * and sheet counts, start and end of the period, navigation by month and week, the mapping from
 * months to pages, copying and resetting settings across pages, and appointment dates for the
 * calendar's group. Each test builds a fresh calendar with NeuerKalender and changes the period
 * through setters. Where a setter alone does not move the end, the test calls UpdateKalenderEnde
 * before reading it. One test saves and restores the shared AktWoche, AktMonat and AktJahr values
 * it changes. Another fills the global appointment lists and tears them down again in reverse
 * order.
 */
#include "base/program_identity.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/datum.h"
#include "calendar_data/festtage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"

#include <gtest/gtest.h>

namespace {

// A date from year, month and day, for comparing with the calendar's dates.
TDateTime Tag(int Jahr, int Monat, int Tag) { return EncodeDate(Jahr, Monat, Tag); }

TEST(LayoutKalenderTest, NewCalendarIsTheRegisteredFlipCalendarWithItsPages)
{
    auto kalender = NeuerKalender();
    EXPECT_EQ(GetLayoutKalender(), kalender.get());
    EXPECT_EQ(kalender->KalenderArt(), kaKlappKalender);
    EXPECT_EQ(kalender->AktLayout()->LayoutType(), ltLayout1);
    ASSERT_NE(kalender->GetKalenderSeite(0), nullptr);
    EXPECT_EQ(kalender->GetKalenderSeite(0)->Name(), QStringLiteral("Kalenderseite"));
    EXPECT_EQ(kalender->GetKalenderSeite(1), nullptr);
    // The special pages have negative indices. GetSeiteVonIndex maps -4 to the title page and -3
    // to the special page, and maps index 7, past the single calendar page, to that page.
    EXPECT_EQ(kalender->Titelseite()->Index(), -2);
    EXPECT_EQ(kalender->Sonderseite()->Name(), QStringLiteral("Sonderseite"));
    EXPECT_EQ(kalender->GetSeiteVonIndex(-4), kalender->Titelseite());
    EXPECT_EQ(kalender->GetSeiteVonIndex(-3), kalender->Sonderseite());
    EXPECT_EQ(kalender->GetSeiteVonIndex(7), kalender->GetKalenderSeite(0));
    EXPECT_EQ(kalender->SchnittmFarbe(), 0xFFFF4500u);
    EXPECT_EQ(kalender->TagSprachen.siTrenner, QStringLiteral(", "));
    EXPECT_EQ(kalender->MonSprachen.siTrenner, QStringLiteral("/"));
    EXPECT_EQ(kalender->GetBereichAlt(4), kalender->Titelseite()->Bereich2());
    EXPECT_EQ(kalender->GetBereich(0, -3, 0), kalender->Sonderseite()->Bereich1());

    // The new calendar's period is complete: twelve months of next year,
    // so that printing and export reach December.
    const uint16_t jahr = uint16_t(JahrVon(Date()) + 1);
    EXPECT_EQ(kalender->StartJahr(), jahr);
    EXPECT_EQ(kalender->EndeDate(), Tag(jahr, 12, 31));
    EXPECT_EQ(kalender->EndeMonat(), 12);
    EXPECT_EQ(kalender->EndeJahr(), jahr);
    EXPECT_EQ(kalender->GetZeitraum(), QStringLiteral("Januar %1 - Dezember %1").arg(jahr));
    uint16_t monat = 11, imJahr = jahr;
    // With one-month pages, November to December stays inside the period (false), while December
    // to January leaves it (true).
    EXPECT_FALSE(kalender->NextMonth(monat, imJahr));
    EXPECT_TRUE(kalender->NextMonth(monat, imJahr));

    // A clone does not take the program's document over.
    const auto clone = kalender->Clone();
    // The clone exists, yet the original stays registered until it is destroyed, after which
    // nothing is registered.
    EXPECT_EQ(GetLayoutKalender(), kalender.get());
    kalender.reset();
    EXPECT_EQ(GetLayoutKalender(), nullptr);
}

TEST(LayoutKalenderTest, FormatsApplyTheirSizes)
{
    struct Case {
        TKalenderFormat Format;
        float Breite;
        float Hoehe;
    };
    const Case cases[] = {
        {kfDIN_A4_Querformat, 2970, 2100},
        {kfDIN_A6_Hochformat, 1050, 1480},
        {kfTischkalender1, 2970, 700},
        {kfKuechenkalender1, 740, 4200},
    };
    auto kalender = NeuerKalender(kfDIN_A3_Hochformat);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Format));
        // Share -1 leaves the share as it is. Every format sets the calendar's width and height,
        // and area 1 of the first page takes the full width.
        kalender->SetFormat(c.Format, -1);
        EXPECT_EQ(kalender->Breite(), c.Breite);
        EXPECT_EQ(kalender->Hoehe(), c.Hoehe);
        EXPECT_EQ(kalender->GetKalenderSeite(0)->Bereich1()->Breite(), c.Breite);
    }
    EXPECT_EQ(KalenderFormatNamen[kfKuechenkalender1], QStringLiteral("Küchenkalender (74,2 × 420 mm)"));

    kalender->SetFormat(kfSonder, 1234, 567, -1);
    EXPECT_EQ(kalender->Breite(), 1234);
    EXPECT_EQ(kalender->Hoehe(), 567);
    // The special format takes the given 1234 × 567, and the orientation flag reads true for this
    // size, which is wider than high.
    EXPECT_TRUE(kalender->GetKalSeitenOrientation());

    // The current format again with -1: not even the size changes.
    kalender->SetFormat(kfDIN_A4_Querformat, -1);
    kalender->SetSize(1000, 1000);
    kalender->SetProzHoehe1(0.5f);
    kalender->SetFormat(kfDIN_A4_Querformat, -1);
    EXPECT_EQ(kalender->Breite(), 1000);
    EXPECT_EQ(kalender->ProzHoehe1(), 0.5f);
}

TEST(LayoutKalenderTest, PageCountsFollowThePeriod)
{
    auto kalender = NeuerKalender();
    kalender->SetSeitenZeitraum(sz2Wochen);
    kalender->SetZeitraumWochen(53);
    EXPECT_FALSE(kalender->BasisIstMonat());
    // Two-week pages over 53 weeks: the expected 27 and 26 are 53 / 2 rounded up and rounded down.
    EXPECT_EQ(kalender->AnzahlSeiten(), 27);
    EXPECT_EQ(kalender->KalenderSeiten(), 26);

    kalender->SetSeitenZeitraum(szHWoche);
    // Half-week pages: 53 weeks × 2 = 106 for both counts.
    EXPECT_EQ(kalender->AnzahlSeiten(), 106);
    EXPECT_EQ(kalender->KalenderSeiten(), 106);

    kalender->SetSeitenZeitraum(sz1Jahr);
    kalender->SetZeitraumMonate(13);
    // One-year pages over 13 months: 2 pages, but a calendar-page count of 1.
    EXPECT_EQ(kalender->AnzahlSeiten(), 2);
    EXPECT_EQ(kalender->KalenderSeiten(), 1);

    // Neither months nor weeks per page: no pages, no division by zero.
    kalender->SetSeitenZeitraum(szHMonat);
    EXPECT_EQ(kalender->AnzahlSeiten(), 0);
    EXPECT_EQ(kalender->KalenderSeiten(), 0);

    // A booklet has 14 month-based pages whatever period is stored.
    kalender->SetKalenderArt(kaHeftKalender);
    kalender->SetSeitenZeitraum(sz2Wochen);
    EXPECT_TRUE(kalender->BasisIstMonat());
    // The stored two-week period is ignored for the booklet, which counts in months.
    EXPECT_EQ(kalender->AnzahlSeiten(), 14);
    EXPECT_EQ(kalender->KalenderSeiten(), 0);
    EXPECT_TRUE(kalender->HatTitelseite());
    EXPECT_TRUE(kalender->BeidseitigerDruck());

    // Four A6 pages on an A4 sheet.
    kalender->SetFormat(kfDIN_A6_Hochformat, -1);
    kalender->SetSelBlattFormat(ssDIN_A4);
    // An A6 page is a quarter of A4, so 4 pages fit on a sheet. 14 pages / 4 = 3.5 sheets, and 1 /
    // 4 = 0.25 sheets per page.
    EXPECT_EQ(kalender->SeitenProBlatt(), 4.0f);
    EXPECT_EQ(kalender->AnzahlBlaetter(), 3.5f);
    EXPECT_EQ(kalender->BlaetterProSeite(), 0.25f);
}

TEST(LayoutKalenderTest, StartAndEndOfThePeriod)
{
    auto kalender = NeuerKalender();
    kalender->SetAnfangJahr(2021);

    kalender->SetSeitenZeitraum(sz1Woche);
    kalender->SetJahresanfang(true);
    // With a year start and week pages, 2021 begins on Monday 28 December 2020, which lies in week
    // 53 of 2020.
    EXPECT_EQ(kalender->StartDate(), Tag(2020, 12, 28));
    EXPECT_EQ(kalender->StartJahr(), 2020);
    EXPECT_EQ(kalender->StartWoche(), 53);
    // The month of the start week, as the week's page names it.
    EXPECT_EQ(kalender->StartMonat(), 12);

    kalender->SetJahresanfang(false);
    kalender->SetAnfangWoche(53);
    // 2021 has only 52 weeks, so week 53 becomes week 1 of 2022, which starts on 3 January.
    EXPECT_EQ(kalender->StartDate(), Tag(2022, 1, 3));
    EXPECT_EQ(kalender->StartJahr(), 2022);
    EXPECT_EQ(kalender->StartMonat(), 1);

    // Week 1 of 2026 starts on 29 December 2025 and is January's.
    kalender->SetAnfangJahr(2026);
    kalender->SetAnfangWoche(1);
    EXPECT_EQ(kalender->StartDate(), Tag(2025, 12, 29));
    EXPECT_EQ(kalender->StartJahr(), 2026);
    EXPECT_EQ(kalender->StartMonat(), 1);
    // Week 9 of 2026 runs from 23 February to 1 March and counts as February. Week 10 starts on 2
    // March.
    kalender->SetAnfangWoche(9);
    EXPECT_EQ(kalender->StartMonat(), 2);
    kalender->SetAnfangWoche(10);
    EXPECT_EQ(kalender->StartMonat(), 3);
    kalender->SetAnfangJahr(2021);

    kalender->SetAnfangWoche(10);
    kalender->SetZeitraumWochen(2);
    kalender->UpdateKalenderEnde();
    // Weeks 10 and 11 of 2021 run from 8 to 21 March.
    EXPECT_EQ(kalender->EndeDate(), Tag(2021, 3, 21));
    EXPECT_EQ(kalender->EndeWoche(), 11);
    EXPECT_EQ(kalender->GetZeitraum(), QStringLiteral("10. KW - 11. KW (08.03.2021 - 21.03.2021)"));

    kalender->SetSeitenZeitraum(sz3Monate);
    kalender->SetAnfangMonat(11);
    kalender->SetZeitraumMonate(12);
    kalender->UpdateKalenderEnde();
    EXPECT_EQ(kalender->StartDate(), Tag(2021, 11, 1));
    EXPECT_EQ(kalender->EndeDate(), Tag(2022, 10, 31));
    EXPECT_EQ(kalender->GetZeitraum(), QStringLiteral("November 2021 - Oktober 2022"));
    uint16_t monat = 0, jahr = 0;
    kalender->GetStartOfLastPage(monat, jahr);
    // Three-month pages starting in November 2021 begin in November, February, May and August, so
    // the last page starts in August 2022.
    EXPECT_EQ(monat, 8);
    EXPECT_EQ(jahr, 2022);
}

TEST(LayoutKalenderTest, MonthNavigationStepsByPageAndReportsLeavingThePeriod)
{
    auto kalender = NeuerKalender();
    kalender->SetAnfangJahr(2021);
    kalender->SetSeitenZeitraum(sz2Monate);
    kalender->UpdateKalenderEnde();
    uint16_t monat = 11, jahr = 2021;
    // With two-month pages through 2021, November 2021 steps to January 2022 and leaves the period
    // (true). September steps to November and stays inside (false).
    EXPECT_TRUE(kalender->NextMonth(monat, jahr));
    EXPECT_EQ(monat, 1);
    EXPECT_EQ(jahr, 2022);
    monat = 9;
    jahr = 2021;
    EXPECT_FALSE(kalender->NextMonth(monat, jahr));
    monat = 1;
    jahr = 2021;
    // Stepping back from January 2021 leaves the period to November 2020.
    EXPECT_TRUE(kalender->PrevMonth(monat, jahr));
    EXPECT_EQ(monat, 11);
    EXPECT_EQ(jahr, 2020);

    struct Case {
        int32_t Delta;
        uint16_t Monat, Jahr, NeuMonat, NeuJahr;
    };
    // The delta counts months, so 14 months from November 2020 gives January 2022.
    const Case cases[] = {{-24, 5, 2021, 5, 2019}, {14, 11, 2020, 1, 2022}, {-1, 1, 2021, 12, 2020}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Delta);
        monat = c.Monat;
        jahr = c.Jahr;
        kalender->OffsetAktDatum(c.Delta, monat, jahr);
        EXPECT_EQ(monat, c.NeuMonat);
        EXPECT_EQ(jahr, c.NeuJahr);
    }

    // One cycle of ltLayout3 at two months per page: six months.
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout3));
    monat = 3;
    jahr = 2021;
    // One ltLayout3 cycle at two months per page is six months, so March 2021 moves back to
    // September 2020.
    kalender->OffsetAktDatum(monat, jahr, true);
    EXPECT_EQ(monat, 9);
    EXPECT_EQ(jahr, 2020);

    // Switching tabs under the quarters moves three months per tab.
    kalender->SetSeitenZeitraum(sz1Monat);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutQ));
    monat = 2;
    jahr = 2021;
    // Two tabs of three months each move February to August.
    EXPECT_TRUE(kalender->OffsetAktDatum(0, 2, monat, jahr));
    EXPECT_EQ(monat, 8);
    EXPECT_FALSE(kalender->OffsetAktDatum(1, 1, monat, jahr));
    // These calls return false and leave the month at 8.
    EXPECT_FALSE(kalender->OffsetAktDatum(-2, 1, monat, jahr));
    EXPECT_EQ(monat, 8);
}

TEST(LayoutKalenderTest, HalfWeekPagesMoveTheWeekOnEverySecondStep)
{
    auto kalender = NeuerKalender();
    kalender->SetAnfangJahr(2021);
    kalender->SetSeitenZeitraum(szHWoche);
    kalender->SetZeitraumWochen(54);
    kalender->UpdateKalenderEnde();
    // The walk starts in its first week's month, whatever was shown.
    const uint16_t gezeigt[] = {AktWoche, AktMonat, AktJahr};
    AktMonat = 5;
    // The starting week sets the month: week 52 of 2021 and week 53 of 2020 lie in December, and
    // week 1 of 2026 counts as January.
    kalender->BeginWeekPrint(52, 2021);
    EXPECT_EQ(AktMonat, 12);
    kalender->BeginWeekPrint(53, 2020);
    EXPECT_EQ(AktMonat, 12);
    kalender->BeginWeekPrint(1, 2026);
    EXPECT_EQ(AktMonat, 1);
    kalender->BeginWeekPrint(52, 2021);
    uint16_t woche = 52, jahr = 2021, monat = 12;
    // On half-week pages the first step stays in week 52 and the second moves to week 1 of 2022.
    // Neither step leaves the 54-week period, and the step counter is back at 0 afterwards.
    EXPECT_FALSE(kalender->NextWeek(woche, jahr, monat));
    EXPECT_EQ(woche, 52);
    EXPECT_FALSE(kalender->NextWeek(woche, jahr, monat));
    EXPECT_EQ(woche, 1);
    EXPECT_EQ(jahr, 2022);
    EXPECT_EQ(monat, 1);
    EXPECT_EQ(kalender->WeekStep(), 0.0f);

    kalender->SetSeitenZeitraum(sz2Wochen);
    woche = 1;
    jahr = 2021;
    // Two-week pages step back two weeks. Since 2020 has 53 weeks, week 1 of 2021 lands in week 52
    // of 2020, outside the period.
    EXPECT_TRUE(kalender->PrevWeek(woche, jahr));
    EXPECT_EQ(woche, 52);
    EXPECT_EQ(jahr, 2020);
    AktWoche = gezeigt[0];
    AktMonat = gezeigt[1];
    AktJahr = gezeigt[2];
}

TEST(LayoutKalenderTest, PageOfAMonthFollowsTheTemplate)
{
    auto kalender = NeuerKalender();
    kalender->SetAnfangJahr(2021);
    kalender->SetJahresanfang(false);
    kalender->SetAnfangMonat(10);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutFR));
    EXPECT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 12);
    EXPECT_EQ(kalender->GetSeitenIndex(10, 2021), 0);
    // Starting in October 2021, January 2022 is the fourth month, so its page index is 3 (October,
    // November, December, January). GetDruckSeite picks that page.
    EXPECT_EQ(kalender->GetSeitenIndex(1, 2022), 3);
    EXPECT_EQ(kalender->GetDruckSeite(4, 1, 2022), kalender->GetKalenderSeite(3));

    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout2));
    // In ltLayout2 April 2021 lies on the second page. GetSeite with true gives that page and with
    // false the first.
    EXPECT_EQ(kalender->GetSeiteVonMonat(4, 2021), kalender->GetKalenderSeite(1));
    EXPECT_EQ(kalender->GetSeite(true), kalender->GetKalenderSeite(1));
    EXPECT_EQ(kalender->GetSeite(false), kalender->GetKalenderSeite(0));
}

TEST(LayoutKalenderTest, ResetAndCopyToAllPages)
{
    auto kalender = NeuerKalender();
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout2));
    TKalenderSeite* quelle = kalender->GetKalenderSeite(0);
    quelle->Fuellung().SetDoFill(true);
    quelle->SetProzSeite(true);
    quelle->SetProzHoehe1(0.25f);
    kalender->CopyToAllPages(*quelle);
    for (TKalenderSeite* seite : {kalender->GetKalenderSeite(1), kalender->Titelseite(), kalender->Sonderseite()}) {
        EXPECT_TRUE(seite->Fuellung().DoFill());
        // After copying, every page carries the source's own share 0.25, so area 1 is 0.25 × 2100
        // = 525 high.
        EXPECT_EQ(seite->AktProzHoehe1(), 0.25f);
        EXPECT_EQ(seite->Bereich1()->Hoehe(), 525);
    }
    const float rand2 = kalender->Sonderseite()->Bereich2()->RandLinks();
    quelle->Bereich1()->SetRandLinks(70);
    // Copying an area reaches only area 1 of each page, so area 2's margin stays at the value
    // saved before.
    kalender->CopyToAllPages(*quelle->Bereich1());
    EXPECT_EQ(kalender->Sonderseite()->Bereich1()->RandLinks(), 70);
    EXPECT_EQ(kalender->GetKalenderSeite(1)->Bereich1()->RandLinks(), 70);
    EXPECT_EQ(kalender->Sonderseite()->Bereich2()->RandLinks(), rand2);

    kalender->MonSprachen.siZeilen = 3;
    // Reset clears page fills and puts the month languages back to one line.
    kalender->Reset();
    EXPECT_FALSE(kalender->Titelseite()->Fuellung().DoFill());
    EXPECT_EQ(kalender->MonSprachen.siZeilen, 1);
}

TEST(LayoutKalenderTest, AppointmentDatesCoverTheCalendarsThreeYearsOfItsGroup)
{
    InitFesttage();
    TTerminGruppe* familie = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    auto info = std::make_unique<TFesttagInfo>(familie);
    info->SetText(QStringLiteral("Anna"));
    info->SetTag(3);
    info->SetMonat(3);
    // A yearly date on 3 March, a rule for every third day of the month and a cyclic rule, all in
    // the calendar's group.
    Festtage->AddInfo(std::move(info));

    InitWTermine();
    InitZTermine();
    auto monatlich = std::make_unique<TWTerminInfo>(familie);
    monatlich->SetArt(wtaJedenXTag);
    monatlich->SetXValue(3);
    WTermine->AddInfo(std::move(monatlich));
    auto zyklisch = std::make_unique<TZTerminInfo>(familie);
    zyklisch->SetArt(wtaJedenXTag);
    zyklisch->SetXValue(3);
    zyklisch->SetAusgFT(false);
    ZTermine->AddInfo(std::move(zyklisch));

    auto kalender = NeuerKalender();
    kalender->SetTerminGruppe(familie);
    kalender->BerechneTermine();
    EXPECT_EQ(PTTermine->Gruppe(), familie);
    ASSERT_EQ(PTTermine->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PTTermine->Termine(i)->Datum(), Tag(kalender->StartJahr() + i, 3, 3));
    // The monthly rule yields 12 months × 3 years = 36 dates, from 3 January of the first year to
    // 3 December of the third.
    ASSERT_EQ(WTermine->BerechTage().size(), 36u);
    EXPECT_EQ(WTermine->BerechTage().front().Datum, Tag(kalender->StartJahr(), 1, 3));
    EXPECT_EQ(WTermine->BerechTage().back().Datum, Tag(kalender->StartJahr() + 2, 12, 3));
    EXPECT_EQ(ZTermine->BerechTermine().Count(), 36);

    // The calendar is destroyed before the appointment lists it used are torn down, and the lists
    // are torn down in reverse order of their setup.
    kalender.reset();
    DoneZTermine();
    DoneWTermine();
    DoneFesttage();
    TerminGruppen->DelGruppe(familie);
}

}  // namespace
