/*
 * Tests the German date and time text helpers: the fixed separators and short date format,
 * FormatDateTime output, expansion of two-digit years around the current year, and parsing of
 * dates, times and combined values. FixedYear pins the current year through FixCurrentYear, so the
 * century window and dates without a year give the same results on every run.
 */
#include "platform/vcl/date_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixes the current year for one test.
struct FixedYear {
    explicit FixedYear(int year) { FixCurrentYear(year); }
    ~FixedYear() { FixCurrentYear(0); }
};

TEST(DateTextTest, GermanShortDateHasAFourDigitYear)
{
    EXPECT_EQ(ShortDateFormat(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(DateSeparator(), QChar(u'.'));
    EXPECT_EQ(TimeSeparator(), QChar(u':'));
    EXPECT_EQ(DateToStr(EncodeDate(2005, 10, 20)), QStringLiteral("20.10.2005"));
    EXPECT_EQ(LongMonthName(10), QStringLiteral("Oktober"));
    EXPECT_TRUE(LongMonthName(0).isEmpty());
}

TEST(DateTextTest, FormatsTimesAndShortDates)
{
    // The time is added to the date as a fraction of a day, just as 23.0 / 24 below formats as
    // 23:00.
    const TDateTime wert = EncodeDate(2024, 5, 3) + EncodeTime(7, 5, 9, 0);
    // Single letters print without padding and doubled ones with two digits; ddddd is the short
    // date, t is hh:nn, and other text is copied.
    const struct { const char* Format; const char* Text; } cases[] = {
        {"hh:nn", "07:05"}, {"h:n:s", "7:5:9"}, {"hh:nn:ss", "07:05:09"}, {"ddddd", "03.05.2024"},
        {"t", "07:05"}, {"ddddd t", "03.05.2024 07:05"}, {"(t)", "(07:05)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.Format), wert), QString::fromLatin1(c.Text)) << c.Format;
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn"), 23.0 / 24), QStringLiteral("23:00"));
}

TEST(DateTextTest, TwoDigitYearsFollowTheCenturyWindow)
{
    const FixedYear year(2026);
    EXPECT_EQ(CurrentYear(), 2026);
    // With the year 2026, 76 to 99 fall in the 1900s and 0 to 75 in the 2000s; values of 100 and
    // above are kept as they are.
    const struct { int In, Out; } cases[] = {
        {5, 2005}, {80, 1980}, {76, 1976}, {75, 2075}, {0, 2000}, {99, 1999}, {100, 100}, {2005, 2005},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandTwoDigitYear(c.In), c.Out) << c.In;
}

TEST(DateTextTest, ReadsDatesTimesAndBoth)
{
    const FixedYear year(2026);
    // A missing year takes the current year; impossible days, other separators, extra parts and
    // five-digit years fail.
    const struct { const char* Text; bool Ok; int Y, M, D; } dates[] = {
        {"20.10.2005", true, 2005, 10, 20}, {" 1.2.05 ", true, 2005, 2, 1}, {"20.10", true, 2026, 10, 20},
        {"31.02.2005", false}, {"00.10.2005", false}, {"", false}, {"a.b.c", false},
        {"20.10.2005.1", false}, {"20/10/2005", false}, {"20.10.12345", false},
    };
    for (const auto& c : dates) {
        TDateTime date = -7;
        EXPECT_EQ(TryStrToDate(QString::fromUtf8(c.Text), date), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(date, EncodeDate(c.Y, c.M, c.D)) << c.Text;
        }
    }

    // After the decimal comma, ,04 gives 40 ms; 24:00 and a lone hour fail, while a blank before
    // the separator is allowed.
    const struct { const char* Text; bool Ok; int H, M, S, Ms; } times[] = {
        {"10:20", true, 10, 20, 0, 0}, {"10:20:30", true, 10, 20, 30, 0}, {"10:20:30,04", true, 10, 20, 30, 40},
        {"00:00", true, 0, 0, 0, 0}, {"24:00", false}, {"10", false}, {"1 :2", true, 1, 2, 0, 0}, {"xx:10", false},
    };
    for (const auto& c : times) {
        TDateTime time = -7;
        EXPECT_EQ(TryStrToTime(QString::fromUtf8(c.Text), time), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_DOUBLE_EQ(time, EncodeTime(c.H, c.M, c.S, c.Ms)) << c.Text;
        }
    }

    TDateTime both = 0;
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("20.10.2005 10:20:30"), both));
    EXPECT_DOUBLE_EQ(both, EncodeDate(2005, 10, 20) + EncodeTime(10, 20, 30, 0));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("20.10.2005"), both));
    EXPECT_EQ(both, EncodeDate(2005, 10, 20));
    // A bad time part makes the whole combined parse fail.
    EXPECT_FALSE(TryStrToDateTime(QStringLiteral("20.10.2005 25:00"), both));
}

}  // namespace
