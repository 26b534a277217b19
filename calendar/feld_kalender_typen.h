#pragma once

// The arrangements of the calendar object and the choices of single
// arrangements, stored by ordinal, and the selection lists its property
// pages show.

#include <cstdint>

class TStringList;

enum TKalenderType : uint8_t {
    ktMonatBlock1,
    ktMonatBlock2,
    ktMonatSpalte1,
    ktMonatSpalte2,
    ktMonatZeile1,
    ktMonatZeile2,
    ktMonatZeile3,
    ktMonateHorz1,
    ktMonateHorz2,
    ktMonateVert1,
    ktMonateVert2,
    ktMonateBlock1,
    ktHalberMonat,
    ktFamPlaner,
    ktMonPlaner,
    ktEinsatzplan,
    ktPersBelegung,
    ktResBelegung,
    ktSchulferien,
    ktDesign,
};
constexpr int32_t KalenderTypeCount = ktDesign + 1;

// Where a month block of five rows puts the days it has no room for.
enum TTageDoppelt : uint8_t { tdAutoA, tdAutoE, tdAnfang, tdEnde };
constexpr int32_t TageDoppeltCount = tdEnde + 1;

// Week columns of a month block with weekdays in rows.
enum TMonSpalten : uint8_t { msNotwendig, msMindFuenf, msImmerSechs };
constexpr int32_t MonSpaltenCount = msImmerSechs + 1;

// Where a month in two columns breaks.
enum TM2SUmbruch : uint8_t { m2sImmer16, m2sMind15, m2sAusgl };
constexpr int32_t M2SUmbruchCount = m2sAusgl + 1;

// How a month in two rows aligns its second row.
enum TM2ZAusr : uint8_t { m2zLinks, m2zMitte, m2zRechts };
constexpr int32_t M2ZAusrCount = m2zRechts + 1;

// Widths of the month blocks of the year overview.
enum TSpaBreiten : uint8_t { sbGleichFest, sbGleichVar, sbNotwendig, sbUeberlappend };
constexpr int32_t SpaBreitenCount = sbUeberlappend + 1;

enum TDesignarten : uint8_t {
    daAnordnung_1x12,
    daAnordnung_2x6,
    daAnordnung_3x4,
    daAnordnung_4x3,
    daAnorndung_6x2,
    daAnordnung_12x1,
    daBlock_4x4,
    daBlock_5x5,
    daStreifen6u6,
    daKalenderUhr,
};
constexpr int32_t DesignartenCount = daKalenderUhr + 1;

enum TDesign4x4JahrPos : uint8_t { d4jpOben, d4jpRechts, d4jpUnten, d4jpLinks, d4jpMitte };
constexpr int32_t Design4x4JahrPosCount = d4jpMitte + 1;

enum TDesign5x5JahrPos : uint8_t { d5jpOhne, d5jpMitte, d5jpInnen, d5jpAussen };
constexpr int32_t Design5x5JahrPosCount = d5jpAussen + 1;

// Each clears Strings and adds one line per value, the value's ordinal as
// the line's number.
void GetKalenderTypeListe(TStringList& Strings);
void GetDesignartListe(TStringList& Strings);
void GetDK4x4JahrPosListe(TStringList& Strings);
void GetDK5x5JahrPosListe(TStringList& Strings);
