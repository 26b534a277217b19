#pragma once

#include "platform/vcl/date_time.h"

#include <QString>

#include <cstdint>

class TReader;
class TWriter;

// The place of the sun and moon times and the texts shown in day cells.

extern QString OrtName;
// Geographic longitude in degrees, east negative.
extern double Laenge;
// Geographic latitude in degrees, north positive.
extern double Breite;
// Hours added to the shown times.
extern double Offset;

// "Kassel", longitude -9.483, latitude 51.317, offset 0.
void SetzeStandardOrtslage();

// Whether central European summer time is in force at the universal time
// UT: from 01:00 UT on the last Sunday of March to 01:00 UT on the Sunday
// it ends.
bool IstSommerzeit(TDateTime UT);

// "M: hh:nn - hh:nn" and "S: hh:nn - hh:nn": rise and set on that day in
// local time at the current place; "--:--" for a time that does not fall
// on the day or cannot be computed.
QString MondAufUntergangText(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
QString SonnenAufUntergangText(uint16_t Tag, uint16_t Monat, uint16_t Jahr);

// The place record of print files: String OrtName, Float Laenge, Float
// Breite, Float Offset. Reading sets the place only when the whole record
// is sound: a value that is no number, a latitude beyond 90 degrees, a
// longitude beyond 360 or an offset beyond 24 hours raises the filer's read
// error and keeps the place in force.
void LeseOrtslage(TReader& Reader);
void SchreibeOrtslage(TWriter& Writer);

// Start-up of the sun and moon unit: the default place and the phase
// table; shutdown frees the table and clears the place name.
void InitMondstuff();
void DoneMondstuff();
