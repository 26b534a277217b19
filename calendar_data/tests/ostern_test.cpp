/*
 * Checks the Easter date and the days computed from it or from their own Sunday rules. The results
 * are compared against a table of known dates, and against two independent algorithms for every
 * year from 326 to 2498. Ostersonntag and its siblings write day and month into out-parameters.
 * The ...Datum forms return a TDateTime and raise EConvertError for a year without Easter.
 */
#include "calendar_data/ostern.h"

#include "platform/vcl/exceptions.h"

#include "calendar_data/tests/tag_monat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TTagMonat Ostern(int jahr)
{
    // Starting at 99 makes it visible if Ostersonntag leaves the outputs unwritten. Years without
    // Easter are expected to give 0 and 0.
    uint16_t tag = 99, monat = 99;
    Ostersonntag(static_cast<uint16_t>(jahr), tag, monat);
    return {tag, monat};
}

TTagMonat TagMonat(TDateTime datum)
{
    uint16_t j = 0, m = 0, d = 0;
    DecodeDate(datum, j, m, d);
    return {d, m};
}

// Easter by Meeus's Julian algorithm.
TTagMonat JulianischesOstern(int y)
{
    // Worked for 1582: a=2, b=0, c=5, d=20, e=4, f=138. That gives day 138 % 31 + 1 = 15 and month
    // 138 / 31 = 4, which is 15 April.
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int f = d + e + 114;
    return {f % 31 + 1, f / 31};
}

// Easter by the anonymous Gregorian algorithm (Meeus, Jones, Butcher).
TTagMonat GregorianischesOstern(int y)
{
    // Worked for 2024: a=10, b=20, c=24, h=4, l=5, m=0, n=123. That gives day 123 % 31 + 1 = 31
    // and month 123 / 31 = 3, which is 31 March.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n % 31 + 1, n / 31};
}

TEST(Ostern, KnownYears)
{
    // Years 326 to 2498 have an Easter, while 325, 2499, 0 and 9999 give 0 and 0. 1582 still
    // follows the Julian rule (15 April) and 1583 the Gregorian one (10 April).
    const struct {
        int Jahr;
        TTagMonat Ostern;
    } faelle[] = {
        {2019, {21, 4}}, {2024, {31, 3}}, {1981, {19, 4}}, {1954, {18, 4}}, {2049, {18, 4}},
        {2076, {19, 4}}, {2025, {20, 4}}, {2026, {5, 4}},  {1818, {22, 3}}, {2285, {22, 3}},
        {2038, {25, 4}}, {1583, {10, 4}}, {1582, {15, 4}}, {326, {3, 4}},   {2498, {13, 4}},
        {325, {0, 0}},   {2499, {0, 0}},  {0, {0, 0}},     {9999, {0, 0}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ostern(f.Jahr), f.Ostern) << f.Jahr;
}

TEST(Ostern, AgreesWithIndependentComputationForEveryYear)
{
    for (int jahr = 326; jahr <= 2498; ++jahr) {
        const TTagMonat erwartet = jahr < 1583 ? JulianischesOstern(jahr)
                                               : GregorianischesOstern(jahr);
        ASSERT_EQ(Ostern(jahr), erwartet) << jahr;
        // Dates are Gregorian, so only the Gregorian Easter falls on their Sunday.
        if (jahr >= 1583) {
            // DayOfWeek returns 1 for Sunday.
            ASSERT_EQ(DayOfWeek(OsterDatum(static_cast<uint16_t>(jahr))), 1) << jahr;
        }
    }
}

TEST(Ostern, YearsWithoutEasterRaiseForDates)
{
    uint16_t tag = 7, monat = 7;
    // Each Datum form raises for a year outside the range. Pfingstsonntag raises too and leaves
    // its out-parameters at 7 and 7.
    EXPECT_THROW(OsterDatum(325), EConvertError);
    EXPECT_THROW(KarfreitagDatum(2499), EConvertError);
    EXPECT_THROW(Pfingstsonntag(2499, tag, monat), EConvertError);
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(monat, 7);
}

TEST(Ostern, DaysThatHangOnEaster)
{
    using TTagFn = std::function<void(uint16_t, uint16_t&, uint16_t&)>;
    using TDatumFn = std::function<TDateTime(uint16_t)>;
    // Each row runs both the out-parameter form and the Datum form. With Easter 2024 on 31 March,
    // Karfreitag is 2 days before it, Aschermittwoch 46 before, Himmelfahrt 39 after,
    // Pfingstsonntag 49 after and Fronleichnam 60 after. The summer-time end moves from late
    // September (1991, 1995) to late October from 1996 on.
    const struct {
        const char* Name;
        TTagFn Tag;
        TDatumFn Datum;
        int Jahr;
        TTagMonat Erwartet;
    } faelle[] = {
        {"Karfreitag", Karfreitag, KarfreitagDatum, 2024, {29, 3}},
        {"Aschermittwoch", Aschermittwoch, AschermittwochDatum, 2024, {14, 2}},
        {"Aschermittwoch", Aschermittwoch, AschermittwochDatum, 2025, {5, 3}},
        {"ChristiHimmelfahrt", ChristiHimmelfahrt, ChristiHimmelfahrtDatum, 2024, {9, 5}},
        {"ChristiHimmelfahrt", ChristiHimmelfahrt, ChristiHimmelfahrtDatum, 2038, {3, 6}},
        {"Pfingstsonntag", Pfingstsonntag, PfingstsonntagDatum, 2024, {19, 5}},
        {"Fronleichnam", Fronleichnam, FronleichnamDatum, 2024, {30, 5}},
        {"Fronleichnam", Fronleichnam, FronleichnamDatum, 2038, {24, 6}},
        {"Advent1", Advent1, Advent1Datum, 2017, {3, 12}},
        {"Advent1", Advent1, Advent1Datum, 2018, {2, 12}},
        {"Advent1", Advent1, Advent1Datum, 2022, {27, 11}},
        {"Totensonntag", Totensonntag, TotensonntagDatum, 2017, {26, 11}},
        {"Totensonntag", Totensonntag, TotensonntagDatum, 2022, {20, 11}},
        {"SommerzeitBeginn", SommerzeitBeginn, SommerzeitBeginnDatum, 2024, {31, 3}},
        {"SommerzeitBeginn", SommerzeitBeginn, SommerzeitBeginnDatum, 2025, {30, 3}},
        {"SommerzeitEnde", SommerzeitEnde, SommerzeitEndeDatum, 1991, {29, 9}},
        {"SommerzeitEnde", SommerzeitEnde, SommerzeitEndeDatum, 1995, {24, 9}},
        {"SommerzeitEnde", SommerzeitEnde, SommerzeitEndeDatum, 1996, {27, 10}},
        {"SommerzeitEnde", SommerzeitEnde, SommerzeitEndeDatum, 2026, {25, 10}},
    };
    for (const auto& f : faelle) {
        uint16_t tag = 0, monat = 0;
        f.Tag(static_cast<uint16_t>(f.Jahr), tag, monat);
        EXPECT_EQ((TTagMonat{tag, monat}), f.Erwartet) << f.Name << ' ' << f.Jahr;
        EXPECT_EQ(TagMonat(f.Datum(static_cast<uint16_t>(f.Jahr))), f.Erwartet)
            << f.Name << "Datum " << f.Jahr;
    }
}

TEST(Ostern, SundayRulesGiveSundays)
{
    for (uint16_t jahr = 1990; jahr <= 2040; ++jahr) {
        for (TDateTime d : {Advent1Datum(jahr), SommerzeitBeginnDatum(jahr),
                            SommerzeitEndeDatum(jahr), MuttertagDatum(jahr), ErntedankDatum(jahr)})
            ASSERT_EQ(DayOfWeek(d), 1) << jahr;
        const TTagMonat muttertag = TagMonat(MuttertagDatum(jahr));
        ASSERT_EQ(muttertag.Monat, 5);
        ASSERT_TRUE(muttertag.Tag >= 8 && muttertag.Tag <= 14) << jahr;
        const TTagMonat advent = TagMonat(Advent1Datum(jahr));
        const TDateTime weihnachten = EncodeDate(jahr, 12, 25);
        // The first Advent lies 22 to 28 days before Christmas. For example, 3 December 2017 is 22
        // days before and 27 November 2022 is 28.
        ASSERT_TRUE(weihnachten - Advent1Datum(jahr) > 21 && weihnachten - Advent1Datum(jahr) <= 28)
            << jahr << ' ' << advent;
    }
    // Muttertag is the second Sunday of May (8 to 14 May) and Erntedank the first Sunday of
    // October, as these years show.
    EXPECT_EQ(TagMonat(MuttertagDatum(2022)), (TTagMonat{8, 5}));
    EXPECT_EQ(TagMonat(MuttertagDatum(2023)), (TTagMonat{14, 5}));
    EXPECT_EQ(TagMonat(ErntedankDatum(2023)), (TTagMonat{1, 10}));
    EXPECT_EQ(TagMonat(ErntedankDatum(2024)), (TTagMonat{6, 10}));
}

}  // namespace
