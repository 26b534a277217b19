#pragma once

#include "platform/vcl/date_time.h"

#include <cstdint>
#include <vector>

// The phases of the moon (0 new moon, 1 first quarter, 2 full moon, 3 last
// quarter) after Meeus, and the table of all phases from 2000 to five years
// ahead in central European time, summer time included.

// The mean lunation near a date and its fundamental arguments (degrees).
struct TMondphaseMittel {
    double k = 0;    // lunation number, plus Phase / 4
    double JDE = 0;  // Julian day of the mean phase
    double M = 0;    // the sun's mean anomaly
    double Ms = 0;   // the moon's mean anomaly
    double F = 0;    // the moon's argument of latitude
    double Om = 0;   // longitude of the ascending node
    double E = 0;    // eccentricity factor of the earth's orbit
};

TMondphaseMittel MondphaseMittel(TDateTime Datum, int Phase);
// The time of that phase of the lunation near Datum in universal time (the
// series gives dynamical time; Delta T is taken off).
TDateTime MondphaseZeit(TDateTime Datum, int Phase);
// The first time of that phase after Datum.
TDateTime NaechsteMondphase(TDateTime Datum, int Phase);

// One phase in local time.
struct TMondphase {
    double Tag = 0;        // the whole day, as TDateTime
    double Zeit = 0;       // the time of day
    char16_t Zeichen = 0;  // '0' + phase: the moon symbol font's character
};

// Ordered by Tag.
extern std::vector<TMondphase> MondphasenTabelle;

// Fills MondphasenTabelle from 6 January 2000 to 31 December of the
// current year + 5.
void BerechneMondphasen();

// The entry of the day, nullptr when no phase falls on it.
const TMondphase* MondphaseEintrag(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
// The entry's Zeichen, 0 when no phase falls on the day.
char16_t MondphaseZeichen(uint16_t Tag, uint16_t Monat, uint16_t Jahr);
