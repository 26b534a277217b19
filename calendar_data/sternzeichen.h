#pragma once

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/list.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

class TGPBrush;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

// The twelve zodiac signs with their fixed date ranges and their changeable
// display settings, the symbols that stand for them, the settings file and
// the zodiac block of print files.

// One sign. Name, dates and index are fixed; the rest is the user's.
class TSternzeichen : public TObject {
public:
    int32_t szIndex = 0;        // 1..12: Steinbock first
    QString szName;             // the fixed name
    QString szBezeichnung;      // the shown name
    uint16_t szVonTag = 0;
    uint16_t szVonMonat = 0;
    uint16_t szBisTag = 0;
    uint16_t szBisMonat = 0;
    TColor szFuellFarbe = 0;
    // The class library's brush style: 0 solid, 1 clear, 2..7 the hatches.
    int32_t szFuellMuster = 0;
    bool szAnzeigen = true;     // the band shows the sign
};
using PSternzeichen = TSternzeichen*;

constexpr int SternzeichenAnzahl = 12;
// The highest brush style a sign may carry (the diagonal cross).
constexpr int32_t SZMaxFuellMuster = 7;

// The signs in the order of the month in which each ends: entry m - 1 ends
// in month m. Created by InitSternzeichen, freed by DoneSternzeichen.
extern std::array<std::unique_ptr<TSternzeichen>, SternzeichenAnzahl> Sternzeichen;

// The font of the symbols, one symbol character per sign in szIndex order,
// the sign the symbols dialog selects first, and the version of the
// settings last read.
extern QString SZSymbolFont;
extern QString SZSymbole;
extern int32_t SZStart;
extern int32_t SZVersion;

inline const char* const SZStandardSymbolFont = "Wingdings";
inline const char* const SZStandardSymbole = "ghi^_`abcdef";
constexpr int32_t SZStandardStart = 4;

// The name of the settings file in the data folder, without its extension
// ".dzksz"; the options set it from "SZeichenDatei".
extern QString SZeichenDatei;

// The parts a zodiac text can show, and a set of them.
enum TSZAnzObjekt : uint8_t { szaoSymbol, szaoBezeichng, szaoBisDatum, szaoZeitraum };

class TSZAnzeige {
public:
    constexpr TSZAnzeige() = default;
    constexpr TSZAnzeige(std::initializer_list<TSZAnzObjekt> Objekte)
    {
        for (const TSZAnzObjekt o : Objekte)
            Include(o);
    }
    static constexpr TSZAnzeige FromBits(uint8_t Bits)
    {
        TSZAnzeige s;
        s.FBits = Bits & 0x0F;
        return s;
    }

    constexpr uint8_t Bits() const { return FBits; }
    constexpr bool Contains(TSZAnzObjekt O) const { return (FBits >> O) & 1u; }
    constexpr void Include(TSZAnzObjekt O) { FBits |= static_cast<uint8_t>(1u << O); }
    constexpr void Exclude(TSZAnzObjekt O) { FBits &= static_cast<uint8_t>(~(1u << O)); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TSZAnzeige&) const = default;

private:
    uint8_t FBits = 0;
};

// The sign of the day: the one that ends in Monat when Tag is not past its
// last day, else the next one (after December Steinbock). A month outside
// 1..12 raises EListError.
PSternzeichen SternzeichenVonTag(uint16_t Tag, uint16_t Monat);
// Zeichen is the sign of the day; true when the day is its first day.
bool IstSternzeichenBeginn(uint16_t Tag, uint16_t Monat, PSternzeichen& Zeichen);
// Empties Liste and adds the sign of the 1st of Monat and of each of the
// Anzahl months that follow (January after December): Anzahl + 1 signs, at
// least one.
void SternzeichenDerMonate(uint16_t Monat, int Anzahl, TList<TSternzeichen>& Liste);
// Empties Strings and adds the twelve fixed names with their signs.
void FuelleSternzeichen(TStringList& Strings);

// How a sign's symbol is drawn here. The stored symbols name characters of
// SZSymbolFont; where that font is the Windows symbol font "Wingdings",
// which Linux lacks, they are drawn through the program's Wingdings
// substitute (its zodiac characters "^" to "i" become the zodiac signs
// U+2648 to U+2653). Text is empty when SZSymbole holds no character for
// the sign.
struct TSternzeichenSymbol {
    QString Font;
    QString Text;
};
TSternzeichenSymbol SternzeichenSymbol(const TSternzeichen& Zeichen);

// The program's own symbol font, in which moon-phase contents are set.
// Linux has no such font, so its moon-phase characters '0' to '3' (new
// moon, first quarter, full moon, last quarter) are drawn as U+25CF,
// U+25D0, U+25CB and U+25D1 of "DejaVu Sans"; settings keep the family
// name. Any other font or character is drawn as it is.
inline const char* const ProgrammSymbolFont = "Lumak's Symbole";
TSternzeichenSymbol SymbolSchriftZeichen(const QString& Font, QChar Zeichen);

// The brush the sign fills with: a hatch of its pattern in its colour on
// a transparent ground, or its colour solid for pattern 0.
std::unique_ptr<TGPBrush> SternzeichenBrush(const TSternzeichen& Zeichen);
// Fills Rect with the sign's brush, whether the sign is shown or not.
void FuelleSternzeichenRect(TMyGraphics& Graphics, const TGPRectF& Rect, const TSternzeichen& Zeichen);
// Fills Rect with the day's sign when that sign is shown.
void ZeichneSternzeichenBand(TMyGraphics& Graphics, const TGPRectF& Rect, uint16_t Tag, uint16_t Monat);

// The settings file: the data folder, SZeichenDatei and ".dzksz". A name
// that is empty or could lead out of the data folder has no file.
QString SternzeichenDateiPfad();
// True when the whole file was read. A missing, foreign or damaged file
// gives false and changes nothing; a file of version 0 takes font, symbols
// and start sign, keeps the signs and gives false.
bool LeseSternzeichen();
// Replaces the file all or nothing; failures raise.
void SchreibeSternzeichen();

// The zodiac block of print files; reading takes the whole block or, when
// it raises, nothing.
void LeseSternzeichenLayout(TReader& Reader);
void SchreibeSternzeichenLayout(TWriter& Writer);

// Start-up: the twelve signs with their defaults and the default symbols;
// shutdown frees the signs.
void InitSternzeichen();
void DoneSternzeichen();
