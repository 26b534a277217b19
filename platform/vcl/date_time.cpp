/*
 * Converts between calendar dates, times of day and TDateTime doubles in the proleptic Gregorian
 * calendar. Dates become a day count from 0001-01-01 that DateDelta shifts to the 1899-12-30
 * origin, and SplitDateTime reverses this for the decode functions and DayOfWeek. Date and Now
 * read the system clock unless FixNow stored a non-zero moment, which they return instead. The
 * Encode functions throw EConvertError where the Try functions return false.
 */
#include "platform/vcl/date_time.h"

#include "platform/vcl/clock.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QDateTime>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

// The moment FixNow set; 0 while the system clock counts.
std::atomic<TDateTime> FixedNow{0};

// Day number of 1899-12-30, counting 0001-01-01 as day 0 (proleptic Gregorian).
constexpr int64_t DateDelta = 693593;

// Days from 0001-01-01 to January 1 of the given year: year 1 gives 0 and year 2 gives 365, with
// every earlier leap day counted.
int64_t DaysBeforeYear(int64_t year)
{
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Days of the year before the first of each month, indexed [leap][month]; column 0 is unused so
// that the month number indexes directly.
const int DaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

// Splits a date-time into whole days since 0001-01-01 (day 0) and the
// milliseconds of the day.
void SplitDateTime(TDateTime value, int64_t& days, int64_t& msecs)
{
    // The division truncates toward zero and the milliseconds use the absolute value, so -1.25
    // splits into the day before 1899-12-30 and 06:00, matching TDateTime's sign rule.
    const int64_t total = Round(value * MSecsPerDay);
    days = DateDelta + total / MSecsPerDay;
    msecs = std::llabs(total) % MSecsPerDay;
}

}  // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static const int Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : Days[month];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > DaysInAMonth(year, month))
        return false;
    const int64_t days = DaysBeforeYear(year) + DaysBeforeMonth[IsLeapYear(year)][month] + day - 1;
    date = static_cast<double>(days - DateDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError(QString::fromUtf8(vcl_messages::SDateEncodeError));
    return date;
}

void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day)
{
    int64_t days = 0;
    int64_t msecs = 0;
    SplitDateTime(date, days, msecs);
    // Values before 0001-01-01 decode to 0/0/0.
    if (days < 0) {
        year = month = day = 0;
        return;
    }
    // No year has more than 366 days, so this estimate is never past the true year and the loop
    // only steps forward: day 365 starts at year 1 and steps to year 2.
    int64_t y = days / 366 + 1;
    while (DaysBeforeYear(y + 1) <= days)
        ++y;
    const int64_t dayOfYear = days - DaysBeforeYear(y);
    const bool leap = IsLeapYear(static_cast<int>(y));
    // Searching down from December finds the last month that starts on or before dayOfYear; day of
    // year 0 gives January 1.
    int m = 12;
    while (DaysBeforeMonth[leap][m] > dayOfYear)
        --m;
    year = static_cast<uint16_t>(y);
    month = static_cast<uint16_t>(m);
    day = static_cast<uint16_t>(dayOfYear - DaysBeforeMonth[leap][m] + 1);
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0
        || msec > 999)
        return false;
    // Noon gives 43200000 / 86400000 = 0.5.
    time = (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime time = 0;
    if (!TryEncodeTime(hour, min, sec, msec, time))
        throw EConvertError(QString::fromUtf8(vcl_messages::STimeEncodeError));
    return time;
}

void DecodeTime(TDateTime time, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec)
{
    int64_t days = 0;
    int64_t msecs = 0;
    SplitDateTime(time, days, msecs);
    hour = static_cast<uint16_t>(msecs / 3600000);
    min = static_cast<uint16_t>(msecs / 60000 % 60);
    sec = static_cast<uint16_t>(msecs / 1000 % 60);
    msec = static_cast<uint16_t>(msecs % 1000);
}

// Day 0 gives (0 + 1) % 7 + 1 = 2, Monday; adding 7 before the second modulo keeps the result
// positive for days before year 1.
int DayOfWeek(TDateTime date)
{
    int64_t days = 0;
    int64_t msecs = 0;
    SplitDateTime(date, days, msecs);
    // 0001-01-01 was a Monday.
    return static_cast<int>(((days + 1) % 7 + 7) % 7) + 1;
}

TDateTime Date()
{
    // A pinned moment keeps its time in Now, but Date cuts it to that day's midnight.
    if (const TDateTime fixed = FixedNow.load(); fixed != 0)
        return std::trunc(fixed);
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

TDateTime Now()
{
    if (const TDateTime fixed = FixedNow.load(); fixed != 0)
        return fixed;
    // Date and time from one reading of the clock: read apart, a call at
    // midnight could join the new day's date to the old day's time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    return EncodeDate(day.year(), day.month(), day.day()) +
           EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
}

void FixNow(TDateTime Value)
{
    FixedNow.store(Value);
}

TDateTime IncMonth(TDateTime date, int months)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    // Months are counted from year 0, so carries across years fall out of / and %: 2024-01-31 plus
    // one month gives year 2024, month 2, and the day clamped to 29.
    int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    const int day = std::min<int>(d, DaysInAMonth(year, month));
    const double fraction = date - std::trunc(date);
    const TDateTime target = EncodeDate(year, month, day);
    // The time of day is put back with the same sign rule as for negative dates; EncodeDate throws
    // if the target year leaves 1..9999.
    return target >= 0 ? target + std::fabs(fraction) : target - std::fabs(fraction);
}
