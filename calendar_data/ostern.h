#pragma once

#include "platform/vcl/date_time.h"

#include <cstdint>

// Easter and the movable days that hang on it, on the first Sunday of
// Advent or on the daylight-saving rules. Easter is known for the years
// 326..2498: Julian up to 1582, Gregorian from 1583.
//
// The day-and-month forms and the ...Datum forms raise EConvertError for a
// year outside that range; Ostersonntag itself then gives day and month 0.

void Ostersonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime OsterDatum(uint16_t Jahr);

// Easter - 2.
void Karfreitag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime KarfreitagDatum(uint16_t Jahr);
// Easter - 46.
void Aschermittwoch(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime AschermittwochDatum(uint16_t Jahr);
// Easter + 39.
void ChristiHimmelfahrt(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime ChristiHimmelfahrtDatum(uint16_t Jahr);
// Easter + 49.
void Pfingstsonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime PfingstsonntagDatum(uint16_t Jahr);
// Easter + 60.
void Fronleichnam(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime FronleichnamDatum(uint16_t Jahr);

// The fourth Sunday before 25 December.
void Advent1(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime Advent1Datum(uint16_t Jahr);
// First Advent - 7.
void Totensonntag(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime TotensonntagDatum(uint16_t Jahr);

// The last Sunday of March.
void SommerzeitBeginn(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime SommerzeitBeginnDatum(uint16_t Jahr);
// The last Sunday of October; before 1996 the last Sunday of September.
void SommerzeitEnde(uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);
TDateTime SommerzeitEndeDatum(uint16_t Jahr);

// The second Sunday of May.
TDateTime MuttertagDatum(uint16_t Jahr);
// The first Sunday of October.
TDateTime ErntedankDatum(uint16_t Jahr);
