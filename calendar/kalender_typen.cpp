/*
 * Backs the format and period lookups with tables indexed by the enumerations' ordinals, so each
 * table's order must match its enumeration exactly. Sizes are in tenths of a millimetre, width
 * first.
 */
#include "calendar/kalender_typen.h"

// The entries follow the order of TKalenderFormat, so reordering or inserting an enumerator shifts
// every later name.
const std::array<QString, KalenderFormatCount> KalenderFormatNamen = {
    QStringLiteral("unbekannt"),
    QStringLiteral("DIN A1 Hochformat"),
    QStringLiteral("DIN A1 Querformat"),
    QStringLiteral("DIN A2 Hochformat"),
    QStringLiteral("DIN A2 Querformat"),
    QStringLiteral("DIN A3 Hochformat"),
    QStringLiteral("DIN A3 Querformat"),
    QStringLiteral("DIN A4 Hochformat"),
    QStringLiteral("DIN A4 Querformat"),
    QStringLiteral("DIN A5 Hochformat"),
    QStringLiteral("DIN A5 Querformat"),
    QStringLiteral("DIN A6 Hochformat"),
    QStringLiteral("DIN A6 Querformat"),
    QStringLiteral("Tischkalender (297 × 70 mm)"),
    QStringLiteral("Tischkalender (297 × 105 mm)"),
    QStringLiteral("Küchenkalender (74,2 × 420 mm)"),
    QStringLiteral("Küchenkalender (99 × 420 mm)"),
    QStringLiteral("Kalenderformat wie angegeben"),
};

namespace {

// Width comes before height: kfDIN_A4_Hochformat gives {2100, 2970}, which is 210 × 297 mm, and
// the Querformat entry swaps the pair.
constexpr std::array<TKalenderGroesse, KalenderFormatCount> Groessen = {{
    {0, 0},
    {5940, 8410},
    {8410, 5940},
    {4200, 5940},
    {5940, 4200},
    {2970, 4200},
    {4200, 2970},
    {2100, 2970},
    {2970, 2100},
    {1480, 2100},
    {2100, 1480},
    {1050, 1480},
    {1480, 1050},
    {2970, 700},
    {2970, 1050},
    // 74.0 mm wide, although the name says 74,2.
    {740, 4200},
    {990, 4200},
    {0, 0},
}};

struct TZeitraumInfo {
    int32_t Monate;
    float Wochen;
    const char* Name;
};

// There is one row per TSeitenZeitraum. A month-based period sets Monate and leaves Wochen at 0,
// and a week-based one does the reverse. szHMonat, szDMonat and szVMonat have neither and no name.
constexpr std::array<TZeitraumInfo, SeitenZeitraumCount> Zeitraeume = {{
    {12, 0, "Komplettes Jahr"},
    {6, 0, "6 Monate"},
    {4, 0, "4 Monate"},
    {3, 0, "3 Monate"},
    {2, 0, "2 Monate"},
    {1, 0, "Ein Monat"},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0.5f, "Halbe Woche"},
    {0, 1, "Eine Woche"},
    {0, 2, "2 Wochen"},
    {0, 3, "3 Wochen"},
    {0, 4, "4 Wochen"},
    {0, 6, "6 Wochen"},
    {0, 8, "8 Wochen"},
    {0, 9, "9 Wochen"},
}};

}  // namespace

// Format must be below KalenderFormatCount, because std::array's operator[] does not check the
// index; the same holds for the three period lookups below.
TKalenderGroesse KalenderFormatGroesse(TKalenderFormat Format) { return Groessen[size_t(Format)]; }

int32_t MonateProSeite(TSeitenZeitraum Zeitraum) { return Zeitraeume[size_t(Zeitraum)].Monate; }

float WochenProSeite(TSeitenZeitraum Zeitraum) { return Zeitraeume[size_t(Zeitraum)].Wochen; }

// Returns an empty string for the three periods whose name entry is empty.
QString SeitenZeitraumName(TSeitenZeitraum Zeitraum) { return QString::fromUtf8(Zeitraeume[size_t(Zeitraum)].Name); }
