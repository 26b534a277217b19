/*
 * Tests calendar arithmetic on day, month and year triples: month lengths and day of year, adding
 * days and months, weekday numbers and their screen columns, ISO week numbers, and conversions
 * between weeks and dates. TTriple holds a date as the uint16_t fields that the routines fill
 * through references, and AusDatum turns a TDateTime into one for comparisons.
 * ErsterWochentagSetzen changes the global first weekday for one scope and restores it on
 * destruction, so a test that depends on the column layout does not pass its setting on to others.
 * Two tests compare with Qt's QDate and QLocale instead of hand-worked values.
 */
#include "calendar_data/datum.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

struct TTriple {
    uint16_t Tag, Monat, Jahr;
    // Defaulted equality lets EXPECT_EQ compare whole triples, and the operator<< below prints
    // them as day.month.year when a check fails.
    bool operator==(const TTriple&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TTriple& t)
{
    return os << t.Tag << '.' << t.Monat << '.' << t.Jahr;
}

TTriple AusDatum(TDateTime datum)
{
    TTriple t{};
    // DecodeDate fills year, month and day, the reverse of the field order.
    DecodeDate(datum, t.Jahr, t.Monat, t.Tag);
    return t;
}

// Sets ErsterWochentag for one test and restores it.
class ErsterWochentagSetzen {
public:
    // Saves the current global before overwriting it.
    explicit ErsterWochentagSetzen(uint8_t wert) : FAlt(ErsterWochentag) { ErsterWochentag = wert; }
    ~ErsterWochentagSetzen() { ErsterWochentag = FAlt; }

private:
    uint8_t FAlt;
};

TEST(Datum, MonthLengthsAndDayOfYear)
{
    EXPECT_EQ(TageImMonat(2, 2024), 29);
    EXPECT_EQ(TageImMonat(2, 2023), 28);
    // 1900 is divisible by 100 but not by 400, so its February has 28 days. 2000 is a leap year.
    EXPECT_EQ(TageImMonat(2, 1900), 28);
    EXPECT_EQ(TageImMonat(2, 2000), 29);
    EXPECT_EQ(TageImMonat(4, 2023), 30);
    EXPECT_EQ(TageImMonat(12, 2023), 31);
    // 1 March is day 61 in a leap year: 31 + 29 + 1.
    EXPECT_EQ(TagDesJahres(2024, 3, 1), 61);
    EXPECT_EQ(TagDesJahres(2023, 3, 1), 60);
    EXPECT_EQ(TagDesJahres(2023, 1, 1), 1);
    EXPECT_EQ(TagDesJahres(2024, 12, 31), 366);
}

TEST(Datum, DaysOfSeveralMonths)
{
    // The arguments are the first month, the year and the number of months.
    EXPECT_EQ(TageInMonaten(2, 2024, 1), 29);
    // December to February crosses into a leap year.
    EXPECT_EQ(TageInMonaten(12, 2023, 3), 31 + 31 + 29);
    // Twelve months from January give the length of the year, and zero months give 0.
    EXPECT_EQ(TageInMonaten(1, 2023, 12), 365);
    EXPECT_EQ(TageInMonaten(5, 2023, 0), 0);
}

TEST(Datum, AddingAndSubtractingDays)
{
    TTriple t{28, 2, 2024};
    // Two days after 28 February 2024 pass the leap day and land on 1 March.
    AddiereTage(t.Tag, t.Monat, t.Jahr, 2);
    EXPECT_EQ(t, (TTriple{1, 3, 2024}));
    // Going 61 days back from 1 March 2024: 60 days reach 1 January, and one more gives 31
    // December 2023.
    SubtrahiereTage(t.Tag, t.Monat, t.Jahr, 61);
    EXPECT_EQ(t, (TTriple{31, 12, 2023}));
    AddiereTage(t.Tag, t.Monat, t.Jahr, 65535);
    // The large count is checked against plain TDateTime addition, not against a hand-worked date.
    EXPECT_EQ(t, AusDatum(EncodeDate(2023, 12, 31) + 65535));

    TTriple r{};
    PlusTage(31, 12, 2023, 1, r.Tag, r.Monat, r.Jahr);
    EXPECT_EQ(r, (TTriple{1, 1, 2024}));
    // PlusTage takes a signed count and writes to separate output parameters.
    PlusTage(1, 3, 2023, -1, r.Tag, r.Monat, r.Jahr);
    EXPECT_EQ(r, (TTriple{28, 2, 2023}));
}

TEST(Datum, AddingMonthsClampsToTheMonthEnd)
{
    // 31 January plus one month is clamped to the last day of February, 28 or 29 depending on the
    // year. Negative counts go back across years, so −13 months from January 2024 gives December
    // 2022.
    const struct {
        TTriple Start;
        int Monate;
        TTriple Ergebnis;
    } faelle[] = {
        {{31, 1, 2021}, 1, {28, 2, 2021}},
        {{31, 1, 2024}, 1, {29, 2, 2024}},
        {{15, 11, 2023}, 3, {15, 2, 2024}},
        {{31, 3, 2024}, -1, {29, 2, 2024}},
        {{10, 1, 2024}, -13, {10, 12, 2022}},
    };
    for (const auto& f : faelle) {
        TTriple r{};
        PlusMonate(f.Start.Tag, f.Start.Monat, f.Start.Jahr, f.Monate, r.Tag, r.Monat, r.Jahr);
        EXPECT_EQ(r, f.Ergebnis) << f.Start << " + " << f.Monate;
    }
}

TEST(Datum, InvalidDatesRaiseAndLeaveOutValuesUnchanged)
{
    // Preset to 9.9.9 so that the checks after the throws prove the outputs were left untouched.
    TTriple r{9, 9, 9};
    EXPECT_THROW(PlusTage(31, 4, 2023, 1, r.Tag, r.Monat, r.Jahr), EConvertError);
    EXPECT_THROW(PlusTage(29, 2, 2023, 1, r.Tag, r.Monat, r.Jahr), EConvertError);
    EXPECT_THROW(PlusMonate(1, 0, 2023, 1, r.Tag, r.Monat, r.Jahr), EConvertError);
    EXPECT_EQ(r, (TTriple{9, 9, 9}));
    // Out of the representable years.
    EXPECT_THROW(PlusTage(1, 1, 1, -1, r.Tag, r.Monat, r.Jahr), EConvertError);
    EXPECT_THROW(PlusTage(31, 12, 9999, 1, r.Tag, r.Monat, r.Jahr), EConvertError);
    EXPECT_EQ(r, (TTriple{9, 9, 9}));
    // The week and weekday queries also check that the date is valid.
    EXPECT_THROW(KalenderWoche(31, 4, 2023), EConvertError);
    EXPECT_THROW(WochentagIndex(30, 2, 2024), EConvertError);
}

TEST(Datum, NthWeekdayCountsTheStartDay)
{
    TTriple r{};
    // The arguments are the count, the weekday 1..7 from Monday, the start day, the month and the
    // year. 31 August 2014 is a Sunday and counts itself, so the third Sunday is 14 September.
    NterWochentag(3, 7, 31, 8, 2014, r.Tag, r.Monat);
    EXPECT_EQ(r.Tag, 14);
    EXPECT_EQ(r.Monat, 9);
    // In 2015, 31 August is a Monday, and the Sundays that follow are 6, 13 and 20 September.
    NterWochentag(3, 7, 31, 8, 2015, r.Tag, r.Monat);
    EXPECT_EQ(r.Tag, 20);
    EXPECT_EQ(r.Monat, 9);
    // Friday 1 March 2024: the first Monday is 4 March, the first Thursday 7 March.
    NterWochentag(1, 1, 1, 3, 2024, r.Tag, r.Monat);
    EXPECT_EQ(r.Tag, 4);
    NterWochentag(1, 4, 1, 3, 2024, r.Tag, r.Monat);
    EXPECT_EQ(r.Tag, 7);
    // With a count of 0 and Friday as the weekday, the Friday start day itself comes back.
    NterWochentag(0, 5, 1, 3, 2024, r.Tag, r.Monat);
    EXPECT_EQ(r.Tag, 1);
}

TEST(Datum, WeekdayIndexAndColumns)
{
    // 13 December 2026 is a Sunday.
    EXPECT_EQ(WochentagIndex(13, 12, 2026), 6);
    EXPECT_EQ(WochentagIndex(14, 12, 2026), 0);
    // The time of day does not change the weekday.
    EXPECT_EQ(WochentagIndexDatum(EncodeDate(2026, 12, 13) + 0.75), 6);
    EXPECT_EQ(WochentagIndexDatum(-1.5), 4);  // 29 December 1899, noon: a Friday

    {
        // With Monday first (0), Monday sits in column 0 and Sunday in column 6.
        const ErsterWochentagSetzen montag(0);
        EXPECT_EQ(WochentagSpalte(14, 12, 2026), 0);
        EXPECT_EQ(WochentagSpalte(13, 12, 2026), 6);
        EXPECT_EQ(WochentagDerSpalte(0), 0);
    }
    {
        // With Sunday first (6), the columns shift by one: column 0 holds Sunday and column 6
        // holds Saturday.
        const ErsterWochentagSetzen sonntag(6);
        EXPECT_EQ(WochentagDerSpalte(0), 6);
        EXPECT_EQ(WochentagDerSpalte(6), 5);
        EXPECT_EQ(WochentagSpalte(13, 12, 2026), 0);
        EXPECT_EQ(WochentagSpalte(12, 12, 2026), 6);  // Saturday
        EXPECT_EQ(WochentagIndex(12, 12, 2026), 5);
        // Every column shows the weekday it claims to.
        for (uint16_t tag = 7; tag <= 13; ++tag)
            EXPECT_EQ(WochentagDerSpalte(WochentagSpalte(tag, 12, 2026)),
                      WochentagIndex(tag, 12, 2026));
    }
    // Unlike WochentagIndex, the column query does not raise for 31 April.
    EXPECT_NO_THROW(WochentagSpalte(31, 4, 2023));
}

TEST(Datum, FirstWeekdayComesFromTheLocale)
{
    // Preset to 3 so that the value read must come from the locale. Qt numbers Monday as 1, hence
    // the minus one.
    const ErsterWochentagSetzen sichern(3);
    LeseErstenWochentag();
    EXPECT_EQ(ErsterWochentag, QLocale::system().firstDayOfWeek() - 1);
}

TEST(Datum, IsoWeeksAtTheYearBoundaries)
{
    // Days around New Year that fall into the neighbouring year's week: 29 December 2014 is week
    // 1, and 1 January 2016 is still week 53.
    const struct {
        TTriple Datum;
        int KW;
    } faelle[] = {
        {{29, 12, 2014}, 1},  {{28, 12, 2014}, 52}, {{1, 1, 2016}, 53},  {{3, 1, 2016}, 53},
        {{4, 1, 2016}, 1},    {{31, 12, 2018}, 1},  {{1, 1, 2021}, 53},  {{31, 12, 2020}, 53},
        {{1, 1, 2023}, 52},   {{2, 1, 2023}, 1},    {{31, 12, 2024}, 1}, {{28, 12, 2026}, 53},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KalenderWoche(f.Datum.Tag, f.Datum.Monat, f.Datum.Jahr), f.KW) << f.Datum;
}

TEST(Datum, IsoWeeksAgreeWithQtForManyYears)
{
    // For every seventh year from 1600 to 2400, the days from 20 December to 10 January are
    // compared with QDate::weekNumber.
    for (int jahr = 1600; jahr <= 2400; jahr += 7) {
        for (QDate d(jahr, 12, 20); d <= QDate(jahr + 1, 1, 10); d = d.addDays(1)) {
            const auto tag = static_cast<uint16_t>(d.day());
            const auto monat = static_cast<uint16_t>(d.month());
            const auto j = static_cast<uint16_t>(d.year());
            ASSERT_EQ(KalenderWoche(tag, monat, j), d.weekNumber()) << d.toString().toStdString();
        }
        int isoJahr = 0;
        // 28 December always lies in the last ISO week of its year, so its week number is that
        // year's week count.
        const int letzteKW = QDate(jahr, 12, 28).weekNumber(&isoJahr);
        ASSERT_EQ(WochenImJahr(static_cast<uint16_t>(jahr)), letzteKW) << jahr;
    }
}

TEST(Datum, MondayOfWeek)
{
    EXPECT_EQ(AusDatum(MontagDerKW(53, 2015)), (TTriple{28, 12, 2015}));
    // 2016 has only 52 weeks, so week 53 rolls over to the Monday of week 1 of 2017.
    EXPECT_EQ(AusDatum(MontagDerKW(53, 2016)), (TTriple{2, 1, 2017}));
    EXPECT_EQ(AusDatum(MontagDerKW(0, 2016)), (TTriple{2, 1, 2017}));
    // Week 1 of 2019 starts in the previous year.
    EXPECT_EQ(AusDatum(MontagDerKW(1, 2019)), (TTriple{31, 12, 2018}));
    EXPECT_EQ(AusDatum(MontagDerKW(1, 2016)), (TTriple{4, 1, 2016}));
    EXPECT_EQ(AusDatum(MontagDerKW(52, 2016)), (TTriple{26, 12, 2016}));
}

TEST(Datum, MonthOfWeekAndDateFromWeek)
{
    // MonatDerKW gives the month of the week's Thursday. Week 1 of 2019 has its Monday in
    // December, but its Thursday is 3 January.
    EXPECT_EQ(MonatDerKW(1, 2019), 1);
    EXPECT_EQ(MonatDerKW(53, 2020), 12);
    EXPECT_EQ(MonatDerKW(5, 2024), 2);  // Thursday 1 February 2024

    TTriple r{};
    // After the outputs come the week, the year and the weekday 1..7. Monday of week 1 of 2019 is
    // 31 December 2018.
    DatumAusKW(r.Tag, r.Monat, r.Jahr, 1, 2019, 1);
    EXPECT_EQ(r, (TTriple{31, 12, 2018}));
    // Sunday of week 53 of 2020 is 3 January 2021.
    DatumAusKW(r.Tag, r.Monat, r.Jahr, 53, 2020, 7);
    EXPECT_EQ(r, (TTriple{3, 1, 2021}));
    DatumAusKW(r.Tag, r.Monat, r.Jahr, 10, 2024, 3);
    EXPECT_EQ(r, (TTriple{6, 3, 2024}));

    r = {9, 9, 9};
    // Week 53 in a 52-week year, week 0 and weekday 8 all raise and leave the outputs unchanged.
    EXPECT_THROW(DatumAusKW(r.Tag, r.Monat, r.Jahr, 53, 2016, 1), EConvertError);
    EXPECT_THROW(DatumAusKW(r.Tag, r.Monat, r.Jahr, 0, 2016, 1), EConvertError);
    EXPECT_THROW(DatumAusKW(r.Tag, r.Monat, r.Jahr, 5, 2016, 8), EConvertError);
    EXPECT_EQ(r, (TTriple{9, 9, 9}));
    EXPECT_THROW(MonatDerKW(53, 2016), EConvertError);
}

}  // namespace
