#pragma once

// The kinds, paper formats and page periods of a calendar, with their
// display names, sizes and the months or weeks one page covers. Files
// store each enumeration by its ordinal.

#include <QString>

#include <array>
#include <cstdint>

enum TKalenderArt : uint8_t { kaUebersicht, kaKlappKalender, kaHeftKalender, kaBuchKalender };
constexpr int32_t KalenderArtCount = kaBuchKalender + 1;

enum TKalenderFormat : uint8_t {
    kfUnbekannt,
    kfDIN_A1_Hochformat,
    kfDIN_A1_Querformat,
    kfDIN_A2_Hochformat,
    kfDIN_A2_Querformat,
    kfDIN_A3_Hochformat,
    kfDIN_A3_Querformat,
    kfDIN_A4_Hochformat,
    kfDIN_A4_Querformat,
    kfDIN_A5_Hochformat,
    kfDIN_A5_Querformat,
    kfDIN_A6_Hochformat,
    kfDIN_A6_Querformat,
    kfTischkalender1,
    kfTischkalender2,
    kfKuechenkalender1,
    kfKuechenkalender2,
    kfSonder,
};
constexpr int32_t KalenderFormatCount = kfSonder + 1;

enum TSeitenZeitraum : uint8_t {
    sz1Jahr,
    sz6Monate,
    sz4Monate,
    sz3Monate,
    sz2Monate,
    sz1Monat,
    szHMonat,
    szDMonat,
    szVMonat,
    szHWoche,
    sz1Woche,
    sz2Wochen,
    sz3Wochen,
    sz4Wochen,
    sz6Wochen,
    sz8Wochen,
    sz9Wochen,
};
constexpr int32_t SeitenZeitraumCount = sz9Wochen + 1;

// Where the special page sits: before or after the months.
enum TSonderLage : uint8_t { slAnfang, slEnde };
constexpr int32_t SonderLageCount = slEnde + 1;

// Where the special page sits in a booklet.
enum THeftKalType : uint8_t { hktAnfang, hktMitte, hktEnde };
constexpr int32_t HeftKalTypeCount = hktEnde + 1;

// The display names of the formats, indexed by the format.
extern const std::array<QString, KalenderFormatCount> KalenderFormatNamen;

// The paper size of a format in tenths of a millimetre; 0 × 0 for
// kfUnbekannt and kfSonder, which keep the size they have.
struct TKalenderGroesse {
    int32_t Breite;
    int32_t Hoehe;
};
TKalenderGroesse KalenderFormatGroesse(TKalenderFormat Format);

// Months and weeks one page of the period covers; both 0 for the periods
// that are neither (szHMonat, szDMonat, szVMonat).
int32_t MonateProSeite(TSeitenZeitraum Zeitraum);
float WochenProSeite(TSeitenZeitraum Zeitraum);
// The name the layout dialog shows; empty for the periods not offered.
QString SeitenZeitraumName(TSeitenZeitraum Zeitraum);
