#pragma once

#include "platform/vcl/date_time.h"

#include <cstdint>

// Plain date routines of the calendar: day/month/year arithmetic, weekdays
// in their four numberings and ISO 8601 weeks.
//
// Weekday numberings, each routine naming the one it uses:
//   weekday index      0 = Monday .. 6 = Sunday
//   ISO day of week    1 = Monday .. 7 = Sunday
//   Sunday-first day   1 = Sunday .. 7 = Saturday (DayOfWeek)
//   column             0 .. 6, counted from ErsterWochentag
//
// Every routine that turns a triple into a TDateTime raises EConvertError
// for a day that does not exist and then leaves its out values unchanged.

// The user's first day of the week as a weekday index; Monday until
// LeseErstenWochentag has read the locale.
extern uint8_t ErsterWochentag;

// Reads the first day of the week of the user's locale into ErsterWochentag.
void LeseErstenWochentag();

// Month length by the Gregorian rule; 0 for a month outside 1..12.
uint16_t TageImMonat(uint16_t Monat, uint16_t Jahr);
// The days of Monate months from Monat of Jahr on, across the turn of
// the year.
int32_t TageInMonaten(int32_t Monat, int32_t Jahr, int32_t Monate);
// Tag plus the lengths of the months before Monat.
uint16_t TagDesJahres(uint16_t Jahr, uint16_t Monat, uint16_t Tag);

void AddiereTage(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, uint16_t Tage);
void SubtrahiereTage(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, uint16_t Tage);
// The date Tage days later (earlier when negative).
void PlusTage(uint16_t Tag, uint16_t Monat, uint16_t Jahr, int32_t Tage, uint16_t& NeuTag,
              uint16_t& NeuMonat, uint16_t& NeuJahr);
// The date Monate months later; a day the target month lacks becomes its last day.
void PlusMonate(uint16_t Tag, uint16_t Monat, uint16_t Jahr, int32_t Monate, uint16_t& NeuTag,
                uint16_t& NeuMonat, uint16_t& NeuJahr);

// The first WoTag (ISO day of week) on or after the start date, the start
// date itself counting, then N - 1 weeks on.
void NterWochentag(int N, int WoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr,
                   uint16_t& NeuTag, uint16_t& NeuMonat);

// Column 0..6 of the date in a week that begins with ErsterWochentag; 0 for
// a triple that is no real date (never raises).
int WochentagSpalte(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
// Weekday index (0 = Monday) of the date.
int WochentagIndex(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
int WochentagIndexDatum(TDateTime Datum);
// Weekday index shown in a column.
int WochentagDerSpalte(int Spalte);

// Number of ISO weeks of a year: 52 or 53.
int WochenImJahr(uint16_t Jahr);
// ISO week number 1..53 of the date.
int KalenderWoche(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
// The whole day number of a date (days since 30 December 1899, rounded
// down).
int64_t TagesNummer(TDateTime Datum);
// The month 1..12 and the year of a date.
uint16_t MonatVon(TDateTime Datum);
uint16_t JahrVon(TDateTime Datum);

// An ISO week and the year it belongs to: the year of its Thursday.
struct TKW {
    uint16_t Woche;
    uint16_t Jahr;
};
TKW IsoWoche(TDateTime Datum);
// The Monday of ISO week KW of Jahr; for a week the year does not have,
// the Monday of week 1 of the next year.
TDateTime MontagDerKW(int KW, uint16_t Jahr);
// The month of the week's Thursday, the month to which the week counts.
int MonatDerKW(int KW, uint16_t Jahr);
// The date of weekday WoTag (ISO) in week KW of KWJahr; Jahr may differ
// from KWJahr when the day lies in a neighbouring year.
void DatumAusKW(uint16_t& Tag, uint16_t& Monat, uint16_t& Jahr, int KW, uint16_t KWJahr,
                int WoTag);
