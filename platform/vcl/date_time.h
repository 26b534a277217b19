#pragma once

#include <cstdint>

// Days since 30 December 1899, the fraction being the time of day; files
// store it as this double. Negative values count back from 1899-12-30 with
// the fraction still meaning the time of that day.
using TDateTime = double;

constexpr double HoursPerDay = 24;
constexpr double MinsPerDay = 24 * 60;
constexpr double SecsPerDay = 24 * 60 * 60;
constexpr int64_t MSecsPerDay = 24LL * 60 * 60 * 1000;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Raises EConvertError for an invalid date.
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time);
// Raises EConvertError for an invalid time.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeTime(TDateTime time, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime date);

// Today at midnight, and the current local date and time.
TDateTime Date();
TDateTime Now();

// Moves by whole months, keeping the time and clamping the day to the
// length of the target month.
TDateTime IncMonth(TDateTime date, int months = 1);
