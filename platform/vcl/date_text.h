#pragma once

// Date and time texts in the user's locale, as the class library reads and
// writes them.

#include "platform/vcl/date_time.h"

#include <QChar>
#include <QString>

// The locale's short date format in Qt's notation, with the year widened
// to four digits ("dd.MM.yyyy" in German).
QString ShortDateFormat();
// The locale's date and time separators.
QChar DateSeparator();
QChar TimeSeparator();

// Two-digit years are read as the year within 100 years that starts this
// many years before the current year.
extern int TwoDigitYearCenturyWindow;
// The current year; FixCurrentYear(y) makes it y until FixCurrentYear(0)
// returns it to the clock, so that year expansion can be tested.
int CurrentYear();
void FixCurrentYear(int year);
// A year below 100 expanded by the century window; other years unchanged.
int ExpandTwoDigitYear(int year);

// The date text in the locale's short date format (DateToStr).
QString DateToStr(TDateTime date);
// The value in a class-library date format: "h"/"hh" hours, "n"/"nn"
// minutes, "s"/"ss" seconds, "ddddd" the date in the short date format,
// "t" the time in the locale's short time format; other characters stand
// as they are.
QString FormatDateTime(const QString& format, TDateTime value);
// The locale's long month name of month 1-12; empty for any other month.
QString LongMonthName(int month);

// Two or three numbers separated by the locale's date separator, in the
// order of the short date format; with two, the year is the current one.
bool TryStrToDate(const QString& text, TDateTime& date);
// Hours and minutes, optionally seconds with a fraction, separated by the
// locale's time separator.
bool TryStrToTime(const QString& text, TDateTime& time);
// A date, optionally followed by blanks and a time.
bool TryStrToDateTime(const QString& text, TDateTime& value);
