#include "calendar_data/mondphasen.h"

#include "calendar_data/astro.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TDateTime Zeitpunkt(int j, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return EncodeDate(j, m, d) + EncodeTime(h, n, s, 0);
}

constexpr double Sekunde = 1 / SecsPerDay;

class MondphasenTabelleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BerechneMondphasen(); }
    static void TearDownTestSuite() { MondphasenTabelle.clear(); }
};

}  // namespace

// Meeus, examples 49.a (new moon of February 1977) and 49.b (last quarter
// of January 2044), in Julian ephemeris days: the phase times are those
// less Delta T.
TEST(MondphaseZeit, MatchesPublishedExamples)
{
    const TMondphaseMittel m = MondphaseMittel(EncodeDate(1977, 2, 15), 0);
    EXPECT_DOUBLE_EQ(m.k, -283);
    EXPECT_NEAR(m.JDE, 2443192.94102, 1e-4);
    const double jde1977 = 2443192.65118;
    EXPECT_NEAR(JulianischesDatum(MondphaseZeit(EncodeDate(1977, 2, 15), 0)), jde1977 - DeltaTTage(jde1977),
                2e-5);

    EXPECT_DOUBLE_EQ(MondphaseMittel(EncodeDate(2044, 1, 5), 3).k, 544.75);
    const double jde2044 = 2467636.49186;
    EXPECT_NEAR(JulianischesDatum(MondphaseZeit(EncodeDate(2044, 1, 5), 3)), jde2044 - DeltaTTage(jde2044),
                2e-5);
}

// Reference instants in universal time from PyEphem 4.1 (its own lunar and
// solar theories and phase search): its dynamical time, that is its
// universal time plus its own Delta T (which it extrapolates past 2018 to
// about 72.5 s for 2024), less the 69.18 s measured for 2024.
TEST(NaechsteMondphase, PhasesOf2024AgreeWithTheReference)
{
    const struct {
        int Phase;
        int Monat, Tag, Stunde, Minute;
        double Sekunde;
    } referenz[] = {
        {0, 1, 11, 11, 57, 24.9}, {1, 2, 16, 15, 0, 57.7},  {2, 3, 25, 7, 0, 19.6},   {3, 4, 2, 3, 14, 43.5},
        {0, 5, 8, 3, 21, 56.3},   {1, 6, 14, 5, 18, 25.9},  {2, 7, 21, 10, 17, 8.1},  {3, 8, 26, 9, 25, 51.8},
        {0, 9, 3, 1, 55, 34.5},   {1, 10, 10, 18, 55, 8.3}, {2, 11, 15, 21, 28, 32.2}, {3, 12, 22, 22, 18, 12.2},
    };
    double summe = 0;
    for (const auto& r : referenz) {
        const TDateTime erwartet =
            EncodeDate(2024, r.Monat, r.Tag) + (r.Stunde * 3600 + r.Minute * 60 + r.Sekunde) * Sekunde;
        const double abweichung = std::abs(NaechsteMondphase(erwartet - 3, r.Phase) - erwartet) / Sekunde;
        EXPECT_LT(abweichung, 20) << r.Monat << "/" << r.Tag;
        summe += abweichung;
    }
    EXPECT_LT(summe / std::size(referenz), 5);
}

TEST(NaechsteMondphase, FindsTheFirstPhaseAfterTheDate)
{
    struct Fall {
        TDateTime Datum;
        int Phase;
        TDateTime erwartet;
    };
    const Fall faelle[] = {
        {EncodeDate(2024, 6, 1), 0, Zeitpunkt(2024, 6, 6, 12, 37, 44)},
        {EncodeDate(2024, 6, 1), 1, Zeitpunkt(2024, 6, 14, 5, 18, 26)},
        {EncodeDate(2024, 6, 1), 2, Zeitpunkt(2024, 6, 22, 1, 7, 52)},
        {EncodeDate(2024, 6, 1), 3, Zeitpunkt(2024, 6, 28, 21, 53, 24)},
        // Just after a phase the next lunation's comes.
        {Zeitpunkt(2024, 6, 6, 12, 40), 0, Zeitpunkt(2024, 7, 5, 22, 57, 23)},
        {Zeitpunkt(2024, 6, 6, 12, 30), 0, Zeitpunkt(2024, 6, 6, 12, 37, 44)},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(NaechsteMondphase(f.Datum, f.Phase), f.erwartet, 10 * Sekunde)
            << f.Datum << " " << f.Phase;
    // The series gives the new moon of June 2024 at 12:38:48 dynamical time;
    // in universal time that is Delta T earlier.
    EXPECT_NEAR(NaechsteMondphase(EncodeDate(2024, 6, 1), 0),
                Zeitpunkt(2024, 6, 6, 12, 38, 48) - DeltaT(2024.43) * Sekunde, 2 * Sekunde);
}

TEST(NaechsteMondphase, RefusesDatesBeforeTheGregorianReform)
{
    EXPECT_THROW(NaechsteMondphase(EncodeDate(1500, 1, 1), 0), EConvertError);
}

TEST_F(MondphasenTabelleTest, HoldsEveryPhaseInLocalTime)
{
    ASSERT_FALSE(MondphasenTabelle.empty());
    const TMondphase& erster = MondphasenTabelle.front();
    EXPECT_EQ(erster.Tag, EncodeDate(2000, 1, 14));
    EXPECT_EQ(erster.Zeichen, u'1');

    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    // The search stops with the first phase past the end.
    const TDateTime ende = EncodeDate(jahr + 5, 12, 31);
    ASSERT_GE(MondphasenTabelle.size(), 2u);
    EXPECT_GT(MondphasenTabelle.back().Tag + MondphasenTabelle.back().Zeit, ende);
    EXPECT_LE(MondphasenTabelle[MondphasenTabelle.size() - 2].Tag, ende);

    for (size_t i = 1; i < MondphasenTabelle.size(); ++i) {
        const TMondphase& a = MondphasenTabelle[i - 1];
        const TMondphase& b = MondphasenTabelle[i];
        ASSERT_EQ(b.Zeichen, u'0' + (a.Zeichen - u'0' + 1) % 4) << i;
        const double abstand = (b.Tag + b.Zeit) - (a.Tag + a.Zeit);
        ASSERT_GT(abstand, 5.8) << i;
        ASSERT_LT(abstand, 8.6) << i;
        ASSERT_GE(b.Zeit, 0);
        ASSERT_LT(b.Zeit, 1);
    }
}

TEST_F(MondphasenTabelleTest, NewMoonOfJune2024InSummerTime)
{
    const TMondphase* e = MondphaseEintrag(6, 6, 2024);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Tag, EncodeDate(2024, 6, 6));
    EXPECT_NEAR(e->Zeit, EncodeTime(14, 38, 48, 0) - DeltaT(2024.43) * Sekunde, 1.5 * Sekunde);
    EXPECT_EQ(e->Zeichen, u'0');
    EXPECT_EQ(MondphaseZeichen(6, 6, 2024), u'0');
    EXPECT_EQ(MondphaseZeichen(14, 6, 2024), u'1');
}

TEST_F(MondphasenTabelleTest, WinterPhaseGetsOneHour)
{
    // Full moon of 15 December 2024 at 09:02 UT.
    const TMondphase* e = MondphaseEintrag(15, 12, 2024);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Zeichen, u'2');
    EXPECT_NEAR(e->Zeit, EncodeTime(10, 2, 0, 0), 2.0 / MinsPerDay);
}

TEST_F(MondphasenTabelleTest, SummerTimeLastsUntilOneOClockUniversalTime)
{
    // Last quarter on 26 October 2013 at 23:40:31 UT: on the end Sunday,
    // before the clocks went back at 01:00 UT, so 01:40 summer time.
    const TMondphase* e = MondphaseEintrag(27, 10, 2013);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Zeichen, u'3');
    EXPECT_NEAR(e->Zeit, EncodeTime(1, 40, 31, 0), 1.0 / MinsPerDay);
}

TEST_F(MondphasenTabelleTest, DayWithoutPhase)
{
    EXPECT_EQ(MondphaseEintrag(7, 6, 2024), nullptr);
    EXPECT_EQ(MondphaseZeichen(7, 6, 2024), 0);
    EXPECT_EQ(MondphaseZeichen(1, 1, 1999), 0);
    EXPECT_EQ(MondphaseZeichen(31, 2, 2024), 0);
}
