// Moon rise and set checked against reference values from an independent
// ephemeris: PyEphem 4.1 (the XEphem astronomy library, its own lunar
// theory and its own rise and set search), asked for the instant at which
// the moon's upper limb stands 34' below the horizon seen from the place at
// sea level, without further refraction. Its geocentric moon agrees with
// ours to two seconds of arc, Delta T allowed for on both sides.

#include "calendar_data/astro.h"
#include "calendar_data/ortslage.h"

#include <gtest/gtest.h>

namespace {

constexpr double Sekunde = 1 / SecsPerDay;

struct TUhrzeit {
    int Stunde, Minute;  // Stunde -1: no such event on the day
    double Sekunde;
};

// Rise and set of the moon on a universal-time day.
struct TReferenz {
    double Breite, Laenge;  // longitude east negative
    int Jahr, Monat, Tag;
    TUhrzeit Aufgang, Untergang;
};

const TReferenz Referenz[] = {
    {51.317, -9.483, 2024, 1, 3, {23, 31, 26.5}, {10, 48, 10.7}},  // Kassel
    {51.317, -9.483, 2024, 1, 17, {10, 8, 28.9}, {23, 58, 44.6}},  // Kassel
    {51.317, -9.483, 2024, 2, 3, {0, 54, 54.9}, {9, 43, 52.8}},  // Kassel
    {51.317, -9.483, 2024, 2, 17, {9, 29, 45.4}, {1, 56, 15.7}},  // Kassel
    {51.317, -9.483, 2024, 3, 3, {1, 15, 20.8}, {8, 33, 46.4}},  // Kassel
    {51.317, -9.483, 2024, 3, 17, {8, 48, 41.1}, {2, 11, 29.5}},  // Kassel
    {51.317, -9.483, 2024, 4, 3, {3, 3, 44.4}, {10, 26, 20.1}},  // Kassel
    {51.317, -9.483, 2024, 4, 17, {11, 11, 10.0}, {2, 42, 2.5}},  // Kassel
    {51.317, -9.483, 2024, 5, 3, {2, 14, 59.6}, {12, 33, 21.8}},  // Kassel
    {51.317, -9.483, 2024, 5, 17, {12, 32, 4.5}, {1, 29, 50.9}},  // Kassel
    {51.317, -9.483, 2024, 6, 3, {1, 15, 13.0}, {16, 2, 55.3}},  // Kassel
    {51.317, -9.483, 2024, 6, 17, {14, 58, 58.5}, {0, 17, 21.2}},  // Kassel
    {51.317, -9.483, 2024, 7, 3, {0, 22, 35.3}, {18, 2, 44.7}},  // Kassel
    {51.317, -9.483, 2024, 7, 17, {16, 30, 29.8}, {23, 39, 41.8}},  // Kassel
    {51.317, -9.483, 2024, 8, 3, {1, 57, 29.5}, {19, 13, 15.4}},  // Kassel
    {51.317, -9.483, 2024, 8, 17, {18, 5, 49.7}, {0, 14, 12.1}},  // Kassel
    {51.317, -9.483, 2024, 9, 3, {4, 45, 9.1}, {18, 19, 33.9}},  // Kassel
    {51.317, -9.483, 2024, 9, 17, {17, 27, 3.8}, {3, 40, 56.9}},  // Kassel
    {51.317, -9.483, 2024, 10, 3, {6, 3, 44.2}, {16, 57, 40.5}},  // Kassel
    {51.317, -9.483, 2024, 10, 17, {16, 12, 41.9}, {5, 38, 54.2}},  // Kassel
    {51.317, -9.483, 2024, 11, 3, {8, 45, 29.8}, {16, 11, 27.5}},  // Kassel
    {51.317, -9.483, 2024, 11, 17, {16, 3, 25.2}, {9, 11, 37.0}},  // Kassel
    {51.317, -9.483, 2024, 12, 3, {9, 52, 6.1}, {16, 29, 21.2}},  // Kassel
    {51.317, -9.483, 2024, 12, 17, {17, 7, 55.4}, {9, 46, 22.7}},  // Kassel
    {-0.22, 78.51, 2024, 1, 3, {4, 34, 41.1}, {16, 53, 29.3}},  // Quito
    {-0.22, 78.51, 2024, 2, 17, {18, 6, 49.7}, {5, 37, 30.2}},  // Quito
    {-0.22, 78.51, 2024, 4, 3, {6, 33, 0.5}, {19, 1, 23.8}},  // Quito
    {-0.22, 78.51, 2024, 5, 17, {19, 6, 8.2}, {6, 45, 35.5}},  // Quito
    {-0.22, 78.51, 2024, 7, 3, {8, 57, 15.2}, {21, 24, 13.7}},  // Quito
    {-0.22, 78.51, 2024, 8, 17, {21, 40, 16.4}, {9, 9, 51.5}},  // Quito
    {-0.22, 78.51, 2024, 10, 3, {11, 29, 17.8}, {23, 48, 48.2}},  // Quito
    {-0.22, 78.51, 2024, 11, 17, {0, 0, 58.5}, {12, 30, 5.8}},  // Quito
    {-33.87, -151.21, 2024, 1, 3, {13, 26, 24.4}, {1, 5, 12.3}},  // Sydney
    {-33.87, -151.21, 2024, 2, 17, {3, 27, 34.5}, {13, 19, 29.1}},  // Sydney
    {-33.87, -151.21, 2024, 4, 3, {14, 22, 1.6}, {4, 23, 46.4}},  // Sydney
    {-33.87, -151.21, 2024, 5, 17, {3, 45, 21.8}, {15, 25, 18.8}},  // Sydney
    {-33.87, -151.21, 2024, 7, 3, {19, 23, 2.0}, {4, 10, 34.7}},  // Sydney
    {-33.87, -151.21, 2024, 8, 17, {4, 20, 29.8}, {19, 28, 28.9}},  // Sydney
    {-33.87, -151.21, 2024, 10, 3, {19, 56, 54.0}, {8, 24, 57.8}},  // Sydney
    {-33.87, -151.21, 2024, 11, 17, {10, 30, 24.7}, {20, 6, 19.1}},  // Sydney
    {60.17, -24.94, 2024, 1, 3, {22, 33, 57.4}, {9, 44, 54.1}},  // Helsinki
    {60.17, -24.94, 2024, 2, 17, {7, 9, 9.4}, {2, 6, 12.5}},  // Helsinki
    {60.17, -24.94, 2024, 4, 3, {3, 25, 48.6}, {7, 57, 34.2}},  // Helsinki
    {60.17, -24.94, 2024, 5, 17, {11, 13, 23.5}, {0, 46, 2.7}},  // Helsinki
    {60.17, -24.94, 2024, 7, 3, {22, 17, 32.9}, {18, 35, 1.6}},  // Helsinki
    {60.17, -24.94, 2024, 8, 17, {18, 22, 44.1}, {23, 16, 15.4}},  // Helsinki
    {60.17, -24.94, 2024, 10, 3, {5, 13, 15.7}, {15, 36, 26.2}},  // Helsinki
    {60.17, -24.94, 2024, 11, 17, {13, 15, 22.2}, {9, 49, 7.8}},  // Helsinki
    {51.317, -9.483, 2024, 1, 4, {-1, 0, 0}, {10, 58, 24.7}},  // Kassel
    {51.317, -9.483, 2024, 1, 18, {10, 22, 19.5}, {-1, 0, 0}},  // Kassel
};

// Rise and set in Kassel, central European summer time, June 2024.
struct TReferenzText {
    int Tag;
    const char* Aufgang;
    const char* Untergang;
};

const TReferenzText ReferenzJuni2024[] = {
    {1, "02:48:54", "15:09:20"},  {2, "03:01:29", "16:35:09"},  {3, "03:15:12", "18:02:55"},
    {4, "03:31:47", "19:32:19"},  {5, "03:53:35", "21:00:19"},  {6, "04:24:05", "22:20:25"},
    {7, "05:07:28", "23:25:24"},  {8, "06:06:06", "--:--:--"},  {9, "07:17:11", "00:12:34"},
    {10, "08:34:03", "00:44:57"}, {11, "09:51:00", "01:07:21"}, {12, "11:05:22", "01:23:36"},
    {13, "12:16:54", "01:36:15"}, {14, "13:26:32", "01:46:53"}, {15, "14:35:44", "01:56:39"},
    {16, "15:46:05", "02:06:29"}, {17, "16:58:58", "02:17:21"}, {18, "18:15:12", "02:30:26"},
    {19, "19:34:02", "02:47:31"}, {20, "20:51:59", "03:11:23"}, {21, "22:02:23", "03:46:14"},
    {22, "22:58:35", "04:37:01"}, {23, "23:39:05", "05:45:48"}, {24, "--:--:--", "07:08:20"},
    {25, "00:07:15", "08:36:53"}, {26, "00:27:30", "10:05:38"}, {27, "00:43:07", "11:32:20"},
    {28, "00:56:21", "12:57:14"}, {29, "01:08:47", "14:21:42"}, {30, "01:21:49", "15:47:07"},
};

}  // namespace

TEST(MondReferenz, RiseAndSetAgreeWithTheReference)
{
    for (const TReferenz& r : Referenz) {
        const TDateTime tag = EncodeDate(r.Jahr, r.Monat, r.Tag);
        const TUhrzeit* zeiten[2] = {&r.Aufgang, &r.Untergang};
        for (int art = 0; art < 2; ++art) {
            const TUhrzeit& z = *zeiten[art];
            const std::string wo = std::to_string(r.Breite) + " " + std::to_string(r.Jahr) + "-" +
                                   std::to_string(r.Monat) + "-" + std::to_string(r.Tag) +
                                   (art == 0 ? " Aufgang" : " Untergang");
            const TDateTime t = AufUntergang(tag, r.Breite, r.Laenge, false, art);
            if (z.Stunde < 0) {
                // The computation lands on the neighbouring day's event.
                EXPECT_TRUE(t < tag || t >= tag + 1) << wo;
                continue;
            }
            const TDateTime erwartet =
                tag + (z.Stunde * 3600 + z.Minute * 60 + z.Sekunde) * Sekunde;
            EXPECT_NEAR(t, erwartet, 40 * Sekunde) << wo;
        }
    }
}

// The day texts show the event of the local day, to the minute, and
// "--:--" where the moon does not rise or set on it.
TEST(MondReferenz, DayTextsOfKassel)
{
    SetzeStandardOrtslage();
    for (const TReferenzText& r : ReferenzJuni2024) {
        const QString text = MondAufUntergangText(r.Tag, 6, 2024);
        ASSERT_EQ(text.length(), 16) << text.toStdString();
        const char* referenz[2] = {r.Aufgang, r.Untergang};
        for (int art = 0; art < 2; ++art) {
            const QString gezeigt = text.mid(art == 0 ? 3 : 11, 5);
            const QString ref = QString::fromLatin1(referenz[art]);
            const std::string wo = std::to_string(r.Tag) + ".6.2024 " + text.toStdString();
            if (ref.startsWith(u'-')) {
                EXPECT_EQ(gezeigt, QStringLiteral("--:--")) << wo;
                continue;
            }
            ASSERT_NE(gezeigt, QStringLiteral("--:--")) << wo;
            const double refMinuten =
                ref.left(2).toInt() * 60 + ref.mid(3, 2).toInt() + ref.mid(6, 2).toInt() / 60.0;
            const int minuten = gezeigt.left(2).toInt() * 60 + gezeigt.mid(3, 2).toInt();
            // The shown minute holds the reference time within the 40
            // seconds above.
            EXPECT_GE(refMinuten, minuten - 40 / 60.0) << wo;
            EXPECT_LT(refMinuten, minuten + 1 + 40 / 60.0) << wo;
        }
    }
    EXPECT_EQ(MondAufUntergangText(15, 6, 2024), QStringLiteral("M: 14:35 - 01:56"));
}
