#include "calendar_data/astro.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace {

constexpr double Grad = std::numbers::pi / 180;
constexpr double JD1899 = 2415018.5;  // Julian day of TDateTime 0
constexpr double JD2000 = 2451545.0;  // J2000.0
constexpr double JD2000Jan1 = 2451544.5;  // 1 January 2000, 0 h
constexpr double KmProAE = 149597869;

// First day of the Gregorian calendar, 15 October 1582, and the day after
// the last that TDateTime holds, 1 January 10000, as TDateTime and as
// Julian day.
constexpr double Gregor = -115858;
constexpr double JDGregor = 2299160.5;
constexpr double Jahr10000 = 2958466;
constexpr double JDJahr10000 = JD1899 + Jahr10000;

double Jahrhunderte(double JD)
{
    return (JD - JD2000) / 36525;
}

// One row of the nutation series: multiples of D, M, M', F, Omega, then
// the sine and cosine coefficients in 0.0001" with their rates per century.
struct TNutationsTerm {
    int D, M, Ms, F, Om;
    double S, ST, C, CT;
};

// The 31 largest terms of the IAU 1980 nutation.
constexpr TNutationsTerm NutationsTerme[] = {
    {0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9},
    {-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1},
    {0, 0, 0, 2, 2, -2274, -0.2, 977, -0.5},
    {0, 0, 0, 0, 2, 2062, 0.2, -895, 0.5},
    {0, 1, 0, 0, 0, 1426, -3.4, 54, -0.1},
    {0, 0, 1, 0, 0, 712, 0.1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 1.2, 224, -0.6},
    {0, 0, 0, 2, 1, -386, -0.4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -0.1},
    {-2, -1, 0, 2, 2, 217, -0.5, -95, 0.3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 0.1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 0.1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -0.1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -0.1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 0.1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
};

// Periodic terms of the moon's longitude and distance: multiples of D, M,
// M', F, then the coefficient of the longitude (sine, 0.000001 degree) and
// of the distance (cosine, 0.001 km).
struct TMondLRTerm {
    int D, M, Ms, F;
    double L, R;
};

constexpr TMondLRTerm MondLRTerme[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},   {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},     {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},          {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},       {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},       {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},        {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},           {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},            {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},           {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},         {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
};

// Periodic terms of the moon's latitude (sine, 0.000001 degree).
struct TMondBTerm {
    int D, M, Ms, F;
    double B;
};

constexpr TMondBTerm MondBTerme[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// TD - UT measured at the start of each year from 2005 (seconds).
constexpr int ErstesMessjahr = 2005;
constexpr double DeltaTGemessen[] = {
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,  // 2005-2015
    68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18, 69.14,         // 2016-2025
};
constexpr double LetztesMessjahr = ErstesMessjahr + std::size(DeltaTGemessen) - 1;

// Horner's scheme: c[0] + c[1] t + c[2] t^2 + ...
template <size_t N>
double Polynom(const double (&c)[N], double t)
{
    double r = 0;
    for (size_t i = N; i-- > 0;)
        r = r * t + c[i];
    return r;
}

// The long-term parabola of Espenak and Meeus.
double DeltaTParabel(double Jahr)
{
    const double u = (Jahr - 1820) / 100;
    return -20 + 32 * u * u;
}

// Espenak and Meeus' forecast for 2005 to 2050.
double DeltaTPrognose(double Jahr)
{
    return Polynom({62.92, 0.32217, 0.005589}, Jahr - 2000);
}

// The polynomial expressions of Espenak and Meeus, by period.
double DeltaTPolynom(double y)
{
    if (y < -500)
        return DeltaTParabel(y);
    if (y < 500)
        return Polynom({10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521},
                       y / 100);
    if (y < 1600)
        return Polynom({1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
                       (y - 1000) / 100);
    if (y < 1700)
        return Polynom({120, -0.9808, -0.01532, 1.0 / 7129}, y - 1600);
    if (y < 1800)
        return Polynom({8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000}, y - 1700);
    if (y < 1860)
        return Polynom({13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
                        0.000000000875},
                       y - 1800);
    if (y < 1900)
        return Polynom({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174}, y - 1860);
    if (y < 1920)
        return Polynom({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, y - 1900);
    if (y < 1941)
        return Polynom({21.20, 0.84493, -0.076100, 0.0020936}, y - 1920);
    if (y < 1961)
        return Polynom({29.07, 0.407, -1.0 / 233, 1.0 / 2547}, y - 1950);
    if (y < 1986)
        return Polynom({45.45, 1.067, -1.0 / 260, -1.0 / 718}, y - 1975);
    if (y < 2005)
        return Polynom({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}, y - 2000);
    if (y < 2050)
        return DeltaTPrognose(y);
    if (y < 2150)
        return DeltaTParabel(y) - 0.5628 * (2150 - y);
    return DeltaTParabel(y);
}

// The factor of a term with this multiple of the sun's anomaly: the
// eccentricity of the earth's orbit has shrunk since the epoch.
double EFaktor(int M, double E)
{
    const int n = std::abs(M);
    return n == 1 ? E : n == 2 ? E * E : 1;
}

// Interpolates from the values of three consecutive days at n days from
// the middle one; angles that pass 360 in between are taken across it.
double Interpoliere3(double y1, double y2, double y3, double n)
{
    double a = y2 - y1;
    double b = y3 - y2;
    if (a > 100)
        a -= 360;
    else if (a < -100)
        a += 360;
    if (b > 100)
        b -= 360;
    else if (b < -100)
        b += 360;
    return y2 + n / 2 * (a + b + n * (b - a));
}

// The fraction of x in 0 .. 1.
double Bruchteil(double x)
{
    return x - std::floor(x);
}

// The correction of the day fraction m of a rise (Art 0), set (1) or
// transit (2), from the positions of the days before, of and after.
double KorrekturSchritt(double m, int Art, double theta0, double phi, double L, double h0,
                        const TKoerperPos& p1, const TKoerperPos& p2, const TKoerperPos& p3)
{
    const double theta = theta0 + 360.985647 * m;
    const double alpha = Interpoliere3(p1.Alpha, p2.Alpha, p3.Alpha, m);
    const double delta = Interpoliere3(p1.Delta, p2.Delta, p3.Delta, m);
    double H = NormWinkel(theta - L - alpha);
    if (H > 180)
        H -= 360;
    if (Art == 2)
        return -H / 360;
    const double h = ArcSinG(SinG(phi) * SinG(delta) + CosG(phi) * CosG(delta) * CosG(H));
    return (h - h0) / (360 * CosG(delta) * CosG(phi) * SinG(H));
}

// The position at the dynamical time of the universal Julian day JD.
TKoerperPos Position(bool Sonne, double JD)
{
    const TDateTime td = DatumAusJulianisch(JD + DeltaTTage(JD));
    return Sonne ? SonnenPosition(td) : MondPosition(td);
}

}  // namespace

E_NoRiseSet::E_NoRiseSet() : Exception(QString::fromUtf8(SNoRiseSet)) {}

// std::nearbyint rounds halves to even like Round, without an integer that
// could overflow.
double NormWinkel(double x)
{
    double r = x - 360 * std::nearbyint(x / 360);
    while (r < 0)
        r += 360;
    return r;
}

double SinG(double x)
{
    return std::sin(NormWinkel(x) * Grad);
}

double CosG(double x)
{
    return std::cos(NormWinkel(x) * Grad);
}

double TanG(double x)
{
    return std::tan(NormWinkel(x) * Grad);
}

double ArcSinG(double x)
{
    return std::asin(x) / Grad;
}

double ArcCosG(double x)
{
    return std::acos(x) / Grad;
}

double ArcTanG(double x)
{
    return std::atan(x) / Grad;
}

double ArcTan2G(double Y, double X)
{
    return std::atan2(Y, X) / Grad;
}

// A TDateTime before 1899-12-30 keeps a positive time of day behind its
// negative day number, so the day and the time are taken apart first.
double JulianischesDatum(TDateTime t)
{
    if (!(t >= Gregor && t < Jahr10000))
        throw EConvertError(QString::fromUtf8(SDatumAusserhalb));
    const double tag = std::trunc(t);
    return JD1899 + tag + std::abs(t - tag);
}

TDateTime DatumAusJulianisch(double JD)
{
    if (!(JD >= JDGregor && JD < JDJahr10000))
        throw EConvertError(QString::fromUtf8(SDatumAusserhalb));
    const double tage = JD - JD1899;
    const double tag = std::floor(tage);
    const double zeit = tage - tag;
    return tag >= 0 ? tage : tag - zeit;
}

double DeltaT(double Jahr)
{
    if (Jahr < ErstesMessjahr || Jahr >= 2050)
        return DeltaTPolynom(Jahr);
    if (Jahr < LetztesMessjahr) {
        const double t = Jahr - ErstesMessjahr;
        const auto i = static_cast<size_t>(t);
        return DeltaTGemessen[i] + (t - i) * (DeltaTGemessen[i + 1] - DeltaTGemessen[i]);
    }
    // What the forecast overshoots at the last measurement fades out by 2050.
    const double ueberschuss = DeltaTPrognose(LetztesMessjahr) - DeltaTGemessen[std::size(DeltaTGemessen) - 1];
    return DeltaTPrognose(Jahr) - ueberschuss * (2050 - Jahr) / (2050 - LetztesMessjahr);
}

double DeltaTTage(double JD)
{
    return DeltaT(2000 + (JD - JD2000Jan1) / 365.2425) / SecsPerDay;
}

double SternzeitGreenwich(TDateTime Datum)
{
    const double D = JulianischesDatum(Datum) - JD2000;
    const double T = D / 36525;
    return NormWinkel(280.46061837 + 360.98564736629 * D + T * T * (0.000387933 - T / 38710000));
}

void Aequatorial(TKoerperPos& Pos, double JD)
{
    const double T = Jahrhunderte(JD);
    const double T2 = T * T, T3 = T2 * T;
    const double Om = NormWinkel(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000);
    const double D = NormWinkel(297.85036 + 445267.11148 * T - 0.0019142 * T2 + T3 / 189474);
    const double M = NormWinkel(357.52772 + 35999.05034 * T - 0.0001603 * T2 - T3 / 300000);
    const double Ms = NormWinkel(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250);
    const double F = NormWinkel(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270);

    double dPsi = 0, dEps = 0;
    for (const TNutationsTerm& n : NutationsTerme) {
        const double arg = n.D * D + n.M * M + n.Ms * Ms + n.F * F + n.Om * Om;
        dPsi += (n.S + n.ST * T) * SinG(arg);
        dEps += (n.C + n.CT * T) * CosG(arg);
    }

    Pos.Lambda = NormWinkel(Pos.Lambda + dPsi * 0.0001 / 3600);
    const double eps =
        (84381.448 - 46.815 * T - 0.00059 * T2 + 0.001813 * T3 + dEps * 0.0001) / 3600;
    Pos.Alpha = ArcTan2G(SinG(Pos.Lambda) * CosG(eps) - TanG(Pos.Beta) * SinG(eps), CosG(Pos.Lambda));
    Pos.Delta = ArcSinG(SinG(Pos.Beta) * CosG(eps) + CosG(Pos.Beta) * SinG(eps) * SinG(Pos.Lambda));
}

// The nutation in longitude is left to Aequatorial and the aberration is
// counted once, so the longitude is the apparent one.
TKoerperPos SonnenPosition(TDateTime Zeit)
{
    const double JD = JulianischesDatum(Zeit);
    const double T = Jahrhunderte(JD);
    const double T2 = T * T, T3 = T2 * T;
    const double M = 357.5291 + 35999.0503 * T - 0.0001559 * T2 - 0.00000048 * T3;
    const double C = (1.9146 - 0.004817 * T - 0.000014 * T2) * SinG(M) +
                     (0.019993 - 0.000101 * T) * SinG(2 * M) + 0.00029 * SinG(3 * M);
    const double wahreLaenge = NormWinkel(280.46645 + 36000.76983 * T + 0.0003032 * T2 + C);
    const double e = 0.016708617 - 0.000042037 * T - 0.0000001236 * T2;
    const double R = 1.000001018 * (1 - e * e) / (1 + e * CosG(M + C));

    TKoerperPos Pos;
    Pos.Distanz = R * KmProAE;
    Pos.Lambda = NormWinkel(wahreLaenge - 0.005691611 / R);
    Pos.Beta = 0;
    Aequatorial(Pos, JD);
    return Pos;
}

TKoerperPos MondPosition(TDateTime Zeit)
{
    const double JD = JulianischesDatum(Zeit);
    const double T = Jahrhunderte(JD);
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double M = NormWinkel(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000);
    const double F = NormWinkel(93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000 +
                                T4 / 863310000);
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double Ms = NormWinkel(134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699 -
                                 T4 / 1471200);
    const double Ls = NormWinkel(218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841 -
                                 T4 / 65194000);
    const double D = NormWinkel(297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868 -
                                T4 / 113065000);

    double sl = 0, sr = 0, sb = 0;
    for (const TMondLRTerm& t : MondLRTerme) {
        const double arg = t.D * D + t.M * M + t.Ms * Ms + t.F * F;
        const double e = EFaktor(t.M, E);
        sl += t.L * e * SinG(arg);
        sr += t.R * e * CosG(arg);
    }
    for (const TMondBTerm& t : MondBTerme)
        sb += t.B * EFaktor(t.M, E) * SinG(t.D * D + t.M * M + t.Ms * Ms + t.F * F);

    const double A1 = 119.75 + 131.849 * T;
    const double A2 = 53.09 + 479264.29 * T;
    const double A3 = 313.45 + 481266.484 * T;
    sl += 3958 * SinG(A1) + 1962 * SinG(Ls - F) + 318 * SinG(A2);
    sb += -2235 * SinG(Ls) + 382 * SinG(A3) + 175 * SinG(A1 - F) + 175 * SinG(A1 + F) +
          127 * SinG(Ls - Ms) - 115 * SinG(Ls + Ms);

    TKoerperPos Pos;
    Pos.Distanz = 385000.56 + sr / 1000;
    Pos.Lambda = NormWinkel(Ls + sl / 1000000);
    Pos.Beta = sb / 1000000;
    Aequatorial(Pos, JD);
    return Pos;
}

double MondDistanz(TDateTime Zeit)
{
    return MondPosition(Zeit).Distanz;
}

void Topozentrisch(TKoerperPos& Pos, TDateTime Zeit, double Breite, double Laenge, double Hoehe)
{
    const double u = ArcTanG(0.99664719 * TanG(Breite));
    const double rhoSin = 0.99664719 * SinG(u) + Hoehe / 6378140 * SinG(Breite);
    const double rhoCos = CosG(u) + Hoehe / 6378140 * CosG(Breite);
    const double JD = JulianischesDatum(Zeit);
    const double distanz = MondDistanz(DatumAusJulianisch(JD + DeltaTTage(JD)));
    Pos.Parallaxe = ArcSinG(SinG(0.0024427778) / (distanz / KmProAE));
    const double sinPi = SinG(Pos.Parallaxe);
    const double H = SternzeitGreenwich(Zeit) - Laenge - Pos.Alpha;
    const double nenner = CosG(Pos.Delta) - rhoCos * sinPi * CosG(H);
    const double dAlpha = ArcTanG(-rhoCos * sinPi * SinG(H) / nenner);
    Pos.Delta = ArcTanG((SinG(Pos.Delta) - rhoSin * sinPi) * CosG(dAlpha) / nenner);
    Pos.Alpha += dAlpha;
}

// The moon's standard altitude includes its parallax, so its positions are
// geocentric: correcting them for the observer as well would count the
// parallax twice. The correction step is repeated until it settles, since
// one step leaves the fast-moving moon minutes off.
TDateTime AufUntergang(TDateTime Datum, double Breite, double Laenge, bool Sonne, int Art)
{
    if (Art < 0 || Art > 2)
        return 0;
    const double phi = Breite;
    const double L = Laenge;

    double h0 = -0.8333;
    if (!Sonne) {
        TKoerperPos pos = Position(false, JulianischesDatum(Datum));
        Topozentrisch(pos, Datum, Breite, Laenge, 0);
        h0 = 0.7275 * pos.Parallaxe - 0.5666667;
    }

    // Positions at the 0 h universal time of the three days, sidereal time
    // at the middle one's.
    const TDateTime D = std::trunc(Datum);
    const double JD = JulianischesDatum(D);
    const double theta0 = SternzeitGreenwich(D);
    const TKoerperPos p1 = Position(Sonne, JD - 1);
    const TKoerperPos p2 = Position(Sonne, JD);
    const TKoerperPos p3 = Position(Sonne, JD + 1);

    const double cosH0 = (SinG(h0) - SinG(phi) * SinG(p2.Delta)) / (CosG(phi) * CosG(p2.Delta));
    if (!(cosH0 >= -1 && cosH0 <= 1))
        throw E_NoRiseSet();
    const double H0 = ArcCosG(cosH0);

    const double m0 = (p2.Alpha + L - theta0) / 360;
    double m = Bruchteil(Art == 0 ? m0 - H0 / 360 : Art == 1 ? m0 + H0 / 360 : m0);

    for (int schritt = 0; schritt < 10; ++schritt) {
        const double dm = KorrekturSchritt(m, Art, theta0, phi, L, h0, p1, p2, p3);
        m += dm;
        if (std::abs(dm) < 1e-6)
            break;
    }
    // Near the polar limits the body may only graze the horizon.
    if (!std::isfinite(m))
        throw E_NoRiseSet();
    return DatumAusJulianisch(JD + m);
}

TDateTime SonnenAufgang(TDateTime Datum, double Breite, double Laenge)
{
    return AufUntergang(Datum, Breite, Laenge, true, 0);
}

TDateTime SonnenUntergang(TDateTime Datum, double Breite, double Laenge)
{
    return AufUntergang(Datum, Breite, Laenge, true, 1);
}

TDateTime MondAufgang(TDateTime Datum, double Breite, double Laenge)
{
    return AufUntergang(Datum, Breite, Laenge, false, 0);
}

TDateTime MondUntergang(TDateTime Datum, double Breite, double Laenge)
{
    return AufUntergang(Datum, Breite, Laenge, false, 1);
}
