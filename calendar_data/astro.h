#pragma once

#include "platform/vcl/date_time.h"
#include "platform/vcl/exceptions.h"

// Positions of sun and moon, sidereal time and the times of rise, set and
// transit, after J. Meeus, "Astronomical Algorithms". Angles are degrees
// throughout, longitudes count west positive (east negative). The theories
// of sun, moon and phases run in dynamical time (TD), the earth's rotation
// in universal time (UT); DeltaT links the two.

// Raised when the body does not cross the horizon on the asked day.
class E_NoRiseSet : public Exception {
public:
    E_NoRiseSet();
};

// The message of E_NoRiseSet.
inline const char* const SNoRiseSet = "No rises or sets calculable";
// Raised (as EConvertError) for a date outside the Gregorian calendar's
// years that TDateTime holds.
inline const char* const SDatumAusserhalb =
    "Datum liegt außerhalb des Bereichs vom 15.10.1582 bis zum 31.12.9999";

// x reduced to 0 .. 360 (x - 360 r, r the nearest integer to x / 360 with
// halves to even, raised by 360 while negative).
double NormWinkel(double x);
double SinG(double x);
double CosG(double x);
double TanG(double x);
double ArcSinG(double x);
double ArcCosG(double x);
double ArcTanG(double x);
double ArcTan2G(double Y, double X);

// Julian day of a TDateTime and back. Dates before 15 October 1582 or after
// 31 December 9999 (and Julian days outside those days) raise
// EConvertError: the routines below have no meaning for them.
double JulianischesDatum(TDateTime t);
TDateTime DatumAusJulianisch(double JD);

// TD - UT in seconds for a decimal year (2024.5 is mid-2024): the
// polynomial expressions of Espenak and Meeus, with the values measured
// since 2005 in place of their 2005-2050 forecast, which the earth's faster
// rotation has overtaken (about 74 s for 2024 against the 69 s measured).
// Between the last measured year and 2050 the forecast is joined linearly.
double DeltaT(double Jahr);
// Delta T in days at a Julian day.
double DeltaTTage(double JD);

// Position of sun or moon.
struct TKoerperPos {
    double Lambda = 0;     // ecliptic longitude
    double Beta = 0;       // ecliptic latitude
    double Distanz = 0;    // kilometres
    double Alpha = 0;      // right ascension, -180 .. 180
    double Delta = 0;      // declination
    double Parallaxe = 0;  // the moon's equatorial horizontal parallax
};

// Mean sidereal time at Greenwich; Datum in universal time.
double SternzeitGreenwich(TDateTime Datum);

// Adds the nutation in longitude to Lambda and fills Alpha and Delta from
// Lambda and Beta with the true obliquity of the ecliptic.
void Aequatorial(TKoerperPos& Pos, double JD);

// Zeit in dynamical time.
TKoerperPos SonnenPosition(TDateTime Zeit);
TKoerperPos MondPosition(TDateTime Zeit);
double MondDistanz(TDateTime Zeit);

// Sets Parallaxe and turns Alpha and Delta of a moon position into those
// seen by an observer at Breite, Laenge and Hoehe metres above sea level;
// Zeit is universal time (the moon's distance is taken at its TD).
void Topozentrisch(TKoerperPos& Pos, TDateTime Zeit, double Breite, double Laenge, double Hoehe);

// Time of rise (Art 0), set (1) or transit (2) of the sun (Sonne true) or
// the moon near the universal-time day of Datum; 0 for another Art. The
// result may lie just outside that day when the body does not rise or set
// on it. Raises E_NoRiseSet when the body stays above or below the horizon.
TDateTime AufUntergang(TDateTime Datum, double Breite, double Laenge, bool Sonne, int Art);

TDateTime SonnenAufgang(TDateTime Datum, double Breite, double Laenge);
TDateTime SonnenUntergang(TDateTime Datum, double Breite, double Laenge);
TDateTime MondAufgang(TDateTime Datum, double Breite, double Laenge);
TDateTime MondUntergang(TDateTime Datum, double Breite, double Laenge);
