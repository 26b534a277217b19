/*
 * Checks the date and time serial numbers against fixed values and against QDate. A serial counts
 * days from 30 December 1899 in its whole part and carries the time of day in its fraction.
 * Encoding, decoding, weekday, leap years, month stepping and the clock are each tested only
 * through the public functions. The fixed-clock test must release the clock with FixNow(0) before
 * it ends, or later tests reading Date() or Now() would see its moment.
 */
#include "platform/vcl/date_time.h"
#include "platform/vcl/clock.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

struct Ymd {
    int y, m, d;
};

// Returns the calendar date of a serial as plain ints, so results compare directly against the
// test tables.
Ymd Decode(TDateTime value)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(value, y, m, d);
    return {y, m, d};
}

}  // namespace

TEST(DateTimeTest, EncodeAndDecodeAroundTheEpoch)
{
    // Each row pairs a date with its serial. 1899-12-30 is zero and 1 January 1900 is 2, so 1
    // March 1900 is 2 + 31 + 28 = 61, and that holds only because February 1900 has no 29th day.
    const struct { int y, m, d; double serial; } cases[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1899, 12, 29, -1},
        {1900, 3, 1, 61},  // 1900 is no leap year
        {2000, 2, 29, 36585}, {2024, 12, 31, 45657}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        const Ymd back = Decode(c.serial);
        EXPECT_EQ(back.y, c.y);
        EXPECT_EQ(back.m, c.m);
        EXPECT_EQ(back.d, c.d);
    }
}

TEST(DateTimeTest, EveryDayOfFourHundredYearsAgreesWithQDate)
{
    const QDate epoch(1899, 12, 30);
    // Every day from 1800 to 2199 is encoded and compared with QDate's day count from the same
    // epoch. This covers the century years 1800, 1900 and 2100, which are no leap years, and 2000,
    // which is one.
    for (QDate day(1800, 1, 1); day.year() < 2200; day = day.addDays(1)) {
        const double serial = static_cast<double>(epoch.daysTo(day));
        ASSERT_EQ(EncodeDate(day.year(), day.month(), day.day()), serial) << day.toString().toStdString();
        // The fraction is the time of day on either side of the epoch.
        const Ymd back = Decode(serial < 0 ? serial - 0.75 : serial + 0.75);
        ASSERT_EQ(QDate(back.y, back.m, back.d), day);
        // QDate numbers Monday 1 to Sunday 7, so day % 7 + 1 turns Sunday into 1 and Monday into
        // 2, the numbering DayOfWeek must return.
        ASSERT_EQ(DayOfWeek(serial), day.dayOfWeek() % 7 + 1);
    }
}

TEST(DateTimeTest, InvalidDatesRaiseTheConversionError)
{
    const struct { int y, m, d; } invalid[] = {
        {2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {0, 1, 1}, {10000, 1, 1},
    };
    for (const auto& c : invalid) {
        // Seeded so the check below proves that a failed TryEncodeDate leaves its output
        // untouched.
        TDateTime out = 123;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, out));
        EXPECT_EQ(out, 123);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
    try {
        EncodeDate(2023, 2, 29);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ungültiges Argument für Datumscodierung"));
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
}

TEST(DateTimeTest, TimeOfDayAlsoOnNegativeDates)
{
    const TDateTime t = EncodeTime(6, 30, 15, 250);
    uint16_t h = 0, mi = 0, s = 0, ms = 0;
    DecodeTime(t, h, mi, s, ms);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(mi, 30);
    EXPECT_EQ(s, 15);
    EXPECT_EQ(ms, 250);
    // -1.25 is 29 December 1899, 06:00: the fraction is a time, not a step back.
    DecodeTime(-1.25, h, mi, s, ms);
    EXPECT_EQ(h, 6);
    const Ymd d = Decode(-1.25);
    EXPECT_EQ(d.d, 29);
    EXPECT_EQ(DayOfWeek(-1.25), 6);  // a Friday
    // 0.99999999999 of a day lies within a millisecond of midnight, so rounding to whole
    // milliseconds reaches 24:00, which decodes as hour 0.
    DecodeTime(0.99999999999, h, mi, s, ms);  // rounds up into the next day
    EXPECT_EQ(h, 0);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2023));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2100, 2), 28);
    EXPECT_EQ(DaysInAMonth(2024, 4), 30);
    EXPECT_EQ(DaysInAMonth(2024, 12), 31);
}

TEST(DateTimeTest, IncMonthClampsTheDayAndKeepsTheTime)
{
    // The added 0.5 is noon, and each step must keep it. One month after 31 January 2024 is
    // February, whose last day in that leap year is the 29th.
    const TDateTime jan31 = EncodeDate(2024, 1, 31) + 0.5;
    EXPECT_EQ(IncMonth(jan31, 1), EncodeDate(2024, 2, 29) + 0.5);
    EXPECT_EQ(IncMonth(jan31, 13), EncodeDate(2025, 2, 28) + 0.5);
    EXPECT_EQ(IncMonth(jan31, -2), EncodeDate(2023, 11, 30) + 0.5);
    // Fifteen months back from March 2024 crosses into the previous year twice over: March 2023,
    // then December 2022.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 3, 15), -15), EncodeDate(2022, 12, 15));
}

TEST(DateTimeTest, TodayMatchesTheClock)
{
    const QDate today = QDate::currentDate();
    // Date() is today's serial with no fraction, and Now() must lie in the half-open day from
    // Date() to Date() + 1.
    EXPECT_EQ(Date(), EncodeDate(today.year(), today.month(), today.day()));
    EXPECT_GE(Now(), Date());
    EXPECT_LT(Now(), Date() + 1);
}

TEST(DateTimeTest, AFixedClockGivesItsMomentUntilReleased)
{
    const TDateTime moment = EncodeDate(2024, 4, 22) + EncodeTime(15, 30, 0, 0);
    FixNow(moment);
    EXPECT_EQ(Now(), moment);
    EXPECT_EQ(Date(), EncodeDate(2024, 4, 22));
    // Passing 0 releases the fixed moment, as the following check against the real date shows.
    FixNow(0);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Date(), EncodeDate(today.year(), today.month(), today.day()));
}
