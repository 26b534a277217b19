/*
 * Computes the times of the moon's four phases from a mean lunation number k, corrected by
 * periodic terms and additional terms, and converts them back to dates. NaechsteMondphase finds
 * the first phase of a kind after a date. BerechneMondphasen fills the shared MondphasenTabelle,
 * sorted by day, from January 2000 to the end of the fifth year after today. MondphaseEintrag and
 * MondphaseZeichen only search that table, so they find nothing until BerechneMondphasen has run.
 */
#include "calendar_data/mondphasen.h"

#include "calendar_data/astro.h"
#include "calendar_data/ortslage.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>
#include <cmath>

std::vector<TMondphase> MondphasenTabelle;

namespace {

constexpr double JD2000Jan1 = 2451544.5;

// One periodic term of a phase: coefficient (days), the power of E, and
// the multiples of M, M', F and Omega in its argument.
struct TPhasenTerm {
    double K;
    int EPotenz;
    int M, Ms, F, Om;
};

constexpr TPhasenTerm NeumondTerme[] = {
    {-0.40720, 0, 0, 1, 0, 0},  {0.17241, 1, 1, 0, 0, 0},   {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},   {0.00739, 1, -1, 1, 0, 0},  {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},   {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},  {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},  {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},  {0.00004, 0, 0, 2, -2, 0},  {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},  {0.00003, 0, 0, 2, 2, 0},   {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

constexpr TPhasenTerm VollmondTerme[] = {
    {-0.40614, 0, 0, 1, 0, 0},  {0.17302, 1, 1, 0, 0, 0},   {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},   {0.00734, 1, -1, 1, 0, 0},  {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},   {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},  {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},  {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},  {0.00004, 0, 0, 2, -2, 0},  {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},  {0.00003, 0, 0, 2, 2, 0},   {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

constexpr TPhasenTerm ViertelTerme[] = {
    {-0.62801, 0, 0, 1, 0, 0},  {0.17172, 1, 1, 0, 0, 0},   {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},   {0.00804, 0, 0, 0, 2, 0},   {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},   {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},  {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},  {-0.00028, 2, 2, 1, 0, 0},  {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},  {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},  {0.00004, 0, -2, 1, 0, 0},  {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},   {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The additional corrections: argument A = A0 + Ak * k (A1 also
// - 0.009173 T^2) and coefficient in days.
struct TZusatzTerm {
    double A0, Ak, K;
};

constexpr TZusatzTerm ZusatzTerme[] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

// The power of E picks 1, E or E times E. Any value other than 1 or 2 counts as 1.
double PeriodischeTerme(const TPhasenTerm* terme, size_t n, const TMondphaseMittel& m)
{
    double summe = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPhasenTerm& t = terme[i];
        const double e = t.EPotenz == 2 ? m.E * m.E : t.EPotenz == 1 ? m.E : 1;
        summe += t.K * e * SinG(t.M * m.M + t.Ms * m.Ms + t.F * m.F + t.Om * m.Om);
    }
    return summe;
}

template <size_t N>
double PeriodischeTerme(const TPhasenTerm (&terme)[N], const TMondphaseMittel& m)
{
    return PeriodischeTerme(terme, N, m);
}

}  // namespace

TMondphaseMittel MondphaseMittel(TDateTime Datum, int Phase)
{
    // c is the date's distance from JD2000Jan1 in units of 36525 days.
    const double c = (JulianischesDatum(Datum) - JD2000Jan1) / 36525;
    TMondphaseMittel m;
    // k is a whole number plus a quarter per phase. For example, c * 1236.85 = 300.4 with Phase 3
    // gives 300 + 0.75 = 300.75.
    m.k = static_cast<double>(Round(c * 1236.85)) + Phase / 4.0;
    const double k = m.k;
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    m.JDE = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.00000015 * T3 +
            0.00000000073 * T4;
    m.M = 2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3;
    m.Ms = 201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4;
    m.F = 160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
    m.Om = 124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3;
    // E is computed from the date's c, while the terms above use T, which is derived from k.
    m.E = 1 - 0.002516 * c - 0.0000074 * c * c;
    return m;
}

TDateTime MondphaseZeit(TDateTime Datum, int Phase)
{
    const TMondphaseMittel m = MondphaseMittel(Datum, Phase);
    double JDE = m.JDE;
    // A phase outside 0 to 3 gets no periodic terms, only the mean time and the additional terms.
    switch (Phase) {
    case 0:
        JDE += PeriodischeTerme(NeumondTerme, m);
        break;
    case 2:
        JDE += PeriodischeTerme(VollmondTerme, m);
        break;
    case 1:
    case 3: {
        JDE += PeriodischeTerme(ViertelTerme, m);
        const double W = 0.00306 - 0.00038 * m.E * CosG(m.M) + 0.00026 * CosG(m.Ms) -
                         0.00002 * CosG(m.Ms - m.M) + 0.00002 * CosG(m.Ms + m.M) +
                         0.00002 * CosG(2 * m.F);
        // The quarter correction W is added for phase 1 and subtracted for phase 3.
        JDE += Phase == 1 ? W : -W;
        break;
    }
    default:
        break;
    }
    const double T = m.k / 1236.85;
    for (size_t i = 0; i < std::size(ZusatzTerme); ++i) {
        const TZusatzTerm& z = ZusatzTerme[i];
        double A = z.A0 + z.Ak * m.k;
        // Only the first additional term gets the T squared part.
        if (i == 0)
            A -= 0.009173 * T * T;
        JDE += z.K * SinG(A);
    }
    // DeltaTTage(JDE) days are subtracted before converting, and BerechneMondphasen treats the
    // result as ut.
    return DatumAusJulianisch(JDE - DeltaTTage(JDE));
}

// Works on Julian days: a TDateTime before 1899 does not grow with time
// within a day.
TDateTime NaechsteMondphase(TDateTime Datum, int Phase)
{
    // Each step advances k by about 28 / 29.53, which is less than one, so the rounded lunation
    // rises by at most one per round and no phase is skipped. The loop returns the first computed
    // time strictly after Datum.
    const double jd = JulianischesDatum(Datum);
    double t = jd - 28;
    double r = t;
    while (r <= jd) {
        r = JulianischesDatum(MondphaseZeit(DatumAusJulianisch(t), Phase));
        t += 28;
    }
    return DatumAusJulianisch(r);
}

void BerechneMondphasen()
{
    // Clearing lets a repeated call rebuild the table, but it invalidates every pointer that
    // MondphaseEintrag has handed out.
    MondphasenTabelle.clear();
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    const TDateTime ende = EncodeDate(jahr + 5, 12, 31);
    TDateTime t = EncodeDate(2000, 1, 6);
    int p = 1;
    while (t <= ende) {
        const TDateTime ut = NaechsteMondphase(t, p);
        // The stored time is one hour after ut, plus another hour when IstSommerzeit(ut). The same
        // t starts the next search, which then begins just after this phase.
        t = ut + 1 / HoursPerDay;
        if (IstSommerzeit(ut))
            t += 1 / HoursPerDay;
        TMondphase eintrag;
        eintrag.Tag = std::floor(t);
        eintrag.Zeit = t - eintrag.Tag;
        // The phase kinds cycle 1, 2, 3, 0, starting with 1 on 6 January 2000, and give the
        // characters '1', '2', '3' and '0'.
        eintrag.Zeichen = static_cast<char16_t>(u'0' + p);
        const auto pos = std::lower_bound(
            MondphasenTabelle.begin(), MondphasenTabelle.end(), eintrag,
            [](const TMondphase& a, const TMondphase& b) { return Round(a.Tag - b.Tag) < 0; });
        MondphasenTabelle.insert(pos, eintrag);
        p = (p + 1) % 4;
    }
}

const TMondphase* MondphaseEintrag(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    TDateTime key = 0;
    // An invalid date yields nullptr without searching.
    if (!TryEncodeDate(Jahr, Monat, Tag, key))
        return nullptr;
    const auto pos = std::lower_bound(
        MondphasenTabelle.begin(), MondphasenTabelle.end(), key,
        [](const TMondphase& a, TDateTime k) { return Round(a.Tag - k) < 0; });
    // The pointer stays valid only until the next BerechneMondphasen.
    if (pos == MondphasenTabelle.end() || Round(pos->Tag - key) != 0)
        return nullptr;
    return &*pos;
}

char16_t MondphaseZeichen(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    const TMondphase* e = MondphaseEintrag(Tag, Monat, Jahr);
    // 0 means no phase on that day, or an invalid date.
    return e ? e->Zeichen : 0;
}
