/*
 * Checks the astronomy routines against fixed reference values: angle reduction and degree
 * trigonometry, conversion between TDateTime and Julian day numbers with its valid range, the
 * clock correction by year, sidereal time, sun and moon positions, rise, set and transit times,
 * and the observer correction for the moon. Each expected value carries its own tolerance. The
 * observer test rebuilds its expected result from MondPosition, SternzeitGreenwich and the degree
 * functions, so it fails along with any of them.
 */
#include "calendar_data/astro.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a TDateTime from date and clock parts. The sum works because the date gives the whole
// days and the time gives the fraction, so 2000-01-01 12:00 is that day's number plus 0.5.
TDateTime Zeitpunkt(int j, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return EncodeDate(j, m, d) + EncodeTime(h, n, s, 0);
}

}  // namespace

TEST(NormWinkel, ReducesIntoZeroTo360)
{
    struct Fall {
        double x, erwartet;
    };
    // The last case reduces a large value: 1336 × 360 = 480960 is taken off, which leaves about
    // 307.88. Negative inputs come out positive, so -540 gives 180.
    const Fall faelle[] = {
        {-10, 350}, {370, 10}, {720, 0}, {180, 180}, {540, 180}, {-540, 180}, {359.5, 359.5},
        {481267.88134236, 481267.88134236 - 1336 * 360},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(NormWinkel(f.x), f.erwartet, 1e-9) << f.x;
    // An infinite input gives NaN, not a number in range and not an exception.
    EXPECT_TRUE(std::isnan(NormWinkel(HUGE_VAL)));
}

TEST(NormWinkel, DegreeTrigonometry)
{
    // Arguments are in degrees and lie outside 0..360 on purpose, so 390 must act as 30.
    EXPECT_NEAR(SinG(390), 0.5, 1e-12);
    EXPECT_NEAR(CosG(-60), 0.5, 1e-12);
    EXPECT_NEAR(TanG(225), 1, 1e-12);
    EXPECT_NEAR(ArcSinG(0.5), 30, 1e-12);
    EXPECT_NEAR(ArcCosG(-1), 180, 1e-12);
    EXPECT_NEAR(ArcTanG(1), 45, 1e-12);
    // The two-argument arc tangent returns -180..180, so the third quadrant gives -135 and not
    // 225.
    EXPECT_NEAR(ArcTan2G(-1, -1), -135, 1e-12);
}

TEST(JulianischesDatum, ConvertsBothWays)
{
    EXPECT_DOUBLE_EQ(JulianischesDatum(Zeitpunkt(2000, 1, 1, 12)), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianischesDatum(EncodeDate(1582, 10, 15)), 2299160.5);
    // Day 0 of TDateTime, 1899-12-30 at midnight, is Julian day 2415018.5.
    EXPECT_DOUBLE_EQ(JulianischesDatum(0), 2415018.5);
    // Before 1899-12-30 the time of day stands behind a negative day number:
    // -1.25 is 29 December 1899, 06:00.
    EXPECT_DOUBLE_EQ(JulianischesDatum(-1.25), 2415017.75);
    // The reverse mapping must give back the same negative encoding.
    EXPECT_DOUBLE_EQ(DatumAusJulianisch(2415017.75), -1.25);
    EXPECT_DOUBLE_EQ(DatumAusJulianisch(2451545.0), Zeitpunkt(2000, 1, 1, 12));
    EXPECT_DOUBLE_EQ(DatumAusJulianisch(2299160.5), EncodeDate(1582, 10, 15));
}

TEST(JulianischesDatum, RefusesDatesBeforeTheGregorianReform)
{
    // The lower bound is the first Gregorian day, 1582-10-15. The day before it, or Julian day
    // 2299160.4, is refused.
    EXPECT_THROW(JulianischesDatum(EncodeDate(1582, 10, 14)), EConvertError);
    EXPECT_THROW(DatumAusJulianisch(2299160.4), EConvertError);
    // The day after 9999-12-31, NaN and infinity all raise EConvertError, and the sun routines
    // raise the same error for a date in 1500.
    EXPECT_THROW(JulianischesDatum(EncodeDate(9999, 12, 31) + 1), EConvertError);
    EXPECT_THROW(JulianischesDatum(std::nan("")), EConvertError);
    EXPECT_THROW(DatumAusJulianisch(HUGE_VAL), EConvertError);
    EXPECT_THROW(SonnenPosition(EncodeDate(1500, 6, 1)), EConvertError);
    EXPECT_THROW(SonnenAufgang(EncodeDate(1500, 6, 1), 51, -9), EConvertError);
}

// The polynomials of Espenak and Meeus at the starts of their periods, the
// measured values in between and the joins on either side of them.
TEST(DeltaT, PolynomialsAndMeasuredValues)
{
    // The tolerance of each case is in seconds, and a year may be fractional, as in 2024.5.
    const struct {
        double Jahr, erwartet, Toleranz;
    } faelle[] = {
        {-1000, 25427.68, 0.01}, {0, 10583.6, 0.01},  {1000, 1574.2, 0.01}, {1600, 120, 0.01},
        {1700, 8.83, 0.01},      {1800, 13.72, 0.01}, {1860, 7.62, 0.01},   {1900, -2.79, 0.01},
        {1920, 21.20, 0.01},     {1950, 29.07, 0.01}, {1975, 45.45, 0.01},  {2000, 63.86, 0.01},
        {2016, 68.10, 0.01},     {2024, 69.18, 0.01}, {2024.5, 69.16, 0.01}, {2050, 93.0, 0.01},
        {2150, 328.48, 0.01},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(DeltaT(f.Jahr), f.erwartet, f.Toleranz) << f.Jahr;
    EXPECT_NEAR(DeltaT(2024), 69, 1);
    // Each join is approached from just below: the value a billionth of a year earlier must lie
    // within 0.1 s of the value at the join.
    for (double fuge : {2005.0, 2025.0, 2050.0})
        EXPECT_NEAR(DeltaT(fuge - 1e-9), DeltaT(fuge), 0.1) << fuge;
    // Beyond the measurements it rises steadily towards the forecast.
    EXPECT_GT(DeltaT(2030), DeltaT(2025));
    EXPECT_LT(DeltaT(2030), DeltaT(2040));
    // DeltaTTage takes a Julian day and returns days. Multiplied by SecsPerDay it must match
    // DeltaT(2024) in seconds.
    EXPECT_NEAR(DeltaTTage(JulianischesDatum(EncodeDate(2024, 1, 1))) * SecsPerDay, 69.18, 0.01);
}

// Meeus, examples 12.a and 12.b.
TEST(SternzeitGreenwich, MatchesPublishedExamples)
{
    // Results are in degrees, not hours. The second case adds 19:21 to the same date.
    EXPECT_NEAR(SternzeitGreenwich(EncodeDate(1987, 4, 10)), 197.693195, 1e-5);
    EXPECT_NEAR(SternzeitGreenwich(Zeitpunkt(1987, 4, 10, 19, 21)), 128.7378734, 1e-5);
}

// Meeus, example 47.a: the moon on 1992 April 12 at 0h.
TEST(MondPosition, MatchesPublishedExample)
{
    // Lambda and Beta are ecliptic angles, Alpha and Delta equatorial ones, all in degrees.
    // Distanz must equal what MondDistanz gives for the same instant.
    const TKoerperPos p = MondPosition(EncodeDate(1992, 4, 12));
    EXPECT_NEAR(p.Lambda, 133.167265, 2e-5);
    EXPECT_NEAR(p.Beta, -3.229126, 1e-5);
    EXPECT_NEAR(p.Distanz, 368409.7, 0.1);
    EXPECT_NEAR(p.Alpha, 134.688470, 5e-5);
    EXPECT_NEAR(p.Delta, 13.768368, 5e-5);
    EXPECT_NEAR(MondDistanz(EncodeDate(1992, 4, 12)), 368409.7, 0.1);
}

// Meeus, example 25.a: the sun on 1992 October 13 at 0h. The apparent
// longitude has the aberration and the nutation once each.
TEST(SonnenPosition, MatchesPublishedExample)
{
    const TKoerperPos p = SonnenPosition(EncodeDate(1992, 10, 13));
    EXPECT_NEAR(p.Lambda, 199.90895, 5e-4);
    // Alpha is expected as a negative angle, so right ascension comes out in -180..180 and not
    // 0..360.
    EXPECT_NEAR(p.Alpha, -161.61917, 5e-4);
    EXPECT_NEAR(p.Delta, -7.78507, 2e-4);
    EXPECT_NEAR(p.Distanz / 149597869, 0.99766, 1e-5);
    // The sun's latitude is exactly zero.
    EXPECT_DOUBLE_EQ(p.Beta, 0);
}

TEST(AufUntergang, OnlyRiseSetAndTransitAreKnown)
{
    // Kinds 3 and -1 return 0 instead of raising.
    EXPECT_EQ(AufUntergang(EncodeDate(2024, 6, 21), 51.317, -9.483, true, 3), 0);
    EXPECT_EQ(AufUntergang(EncodeDate(2024, 6, 21), 51.317, -9.483, true, -1), 0);
}

TEST(AufUntergang, SunTransitIsNoonCorrectedByTheEquationOfTime)
{
    // At Greenwich on 3 November the sun passes the meridian about 16m 24s early.
    const TDateTime t = AufUntergang(EncodeDate(2024, 11, 3), 51.5, 0, true, 2);
    // 12 · 60 − 16.4 = 703.6 minutes after midnight, about 11:43:36, within 0.2 minutes.
    EXPECT_NEAR((t - EncodeDate(2024, 11, 3)) * MinsPerDay, 12 * 60 - 16.4, 0.2);
}

TEST(AufUntergang, PolarDayHasNoRiseOrSet)
{
    const TDateTime mittsommer = EncodeDate(2024, 6, 21);
    // At latitude 70 the sun stays up at midsummer and stays down at midwinter, so both cases
    // raise E_NoRiseSet.
    EXPECT_THROW(SonnenAufgang(mittsommer, 70, -20), E_NoRiseSet);
    EXPECT_THROW(SonnenUntergang(EncodeDate(2024, 12, 21), 70, -20), E_NoRiseSet);
    try {
        SonnenUntergang(mittsommer, 70, -20);
        FAIL() << "no exception";
    } catch (const E_NoRiseSet& e) {
        // The exception carries this fixed message text.
        EXPECT_EQ(e.Message(), QStringLiteral("No rises or sets calculable"));
    }
}

// The observer's correction agrees with the plain vector difference of the
// moon's and the observer's positions (the observer on the ellipsoid with
// flattening 1/298.257, in earth radii).
TEST(Topozentrisch, EqualsTheVectorDifference)
{
    const double breite = 51.317, laenge = -9.483;
    const double f = 1 / 298.257;
    for (int stunde = 0; stunde < 24; stunde += 5) {
        const TDateTime t = EncodeDate(2024, 6, 15) + stunde / HoursPerDay;
        TKoerperPos p = MondPosition(t);
        // With r in earth radii, 1/r is the sine of the parallax checked below.
        const double r = p.Distanz / 6378.14;
        // The local sidereal angle is the Greenwich value minus laenge, so longitudes count
        // positive to the west. Here -9.483 adds 9.483 degrees.
        const double theta = SternzeitGreenwich(t) - laenge;
        // C places the observer in the equatorial plane and (1 − f)² C along the axis, both on the
        // flattened ellipsoid.
        const double C = 1 / std::sqrt(CosG(breite) * CosG(breite) +
                                       (1 - f) * (1 - f) * SinG(breite) * SinG(breite));
        const double x = r * CosG(p.Delta) * CosG(p.Alpha) - C * CosG(breite) * CosG(theta);
        const double y = r * CosG(p.Delta) * SinG(p.Alpha) - C * CosG(breite) * SinG(theta);
        const double z = r * SinG(p.Delta) - (1 - f) * (1 - f) * C * SinG(breite);

        // Topozentrisch changes p in place. The last argument is 0 here.
        Topozentrisch(p, t, breite, laenge, 0);
        // The difference is shifted by 180, reduced, then shifted back, so 359.99 against 0.01
        // counts as 0.02 and not 359.98.
        EXPECT_NEAR(NormWinkel(p.Alpha - ArcTan2G(y, x) + 180) - 180, 0, 3e-5) << stunde;
        EXPECT_NEAR(p.Delta, ArcTan2G(z, std::hypot(x, y)), 3e-5) << stunde;
        EXPECT_NEAR(p.Parallaxe, ArcSinG(1 / r), 3e-5);
    }
}
