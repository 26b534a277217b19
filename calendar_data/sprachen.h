#pragma once

#include "platform/vcl/string_list.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// The languages of month and weekday texts and their name tables.
//
// Languages are numbered 0..42; 0 and 1 are no languages but the list
// choices "<Keine ausgewählt>" and "(wie Grundeinstellung)".

constexpr int SprachenAnzahl = 43;
constexpr int SpracheKeine = 0;
constexpr int SpracheStandard = 1;
constexpr int SpracheDeutsch = 2;

// Bit n set for each language n that has month names, respectively weekday names.
constexpr uint64_t SprachenMaske(int Von, int Bis)
{
    uint64_t maske = 0;
    for (int n = Von; n <= Bis; ++n)
        maske |= uint64_t{1} << n;
    return maske;
}
constexpr uint64_t MonatsSprachenMaske = SprachenMaske(2, 32) | SprachenMaske(36, 38)
                                         | SprachenMaske(41, 42);
constexpr uint64_t WochentagSprachenMaske = SprachenMaske(2, 35) | SprachenMaske(37, 42);

// The name of a language number; empty outside 0..42.
QString SprachName(int Sprache);

enum TMonatName : uint8_t { mnKomplett, mnKurz3, mnKurz2, mnKurz1 };
enum TWoTagName : uint8_t { tnKomplett, tnKurz3, tnKurz2, tnKurz1 };

// Which languages a calendar text shows and how: siSprachen of the eight
// entries of siSprache (entries below 2 standing for none), spread over
// siZeilen lines, siTrenner between two names on one line.
struct TSprachenInfo {
    int32_t siSprachen = 1;
    std::array<uint8_t, 8> siSprache{SpracheDeutsch, 0, 0, 0, 0, 0, 0, 0};
    int32_t siZeilen = 1;
    QString siTrenner = QStringLiteral("/");

    bool operator==(const TSprachenInfo&) const = default;
};

// German alone on one line, separator "/".
inline const TSprachenInfo StandardSprachenInfo{};

// The list object that stands for a language number in the lists below, and
// back; SpracheDesObjekts gives -1 for an object that stands for none.
TObject* SprachObjekt(int Sprache);
int SpracheDesObjekts(const TObject* Objekt);

// The names of the languages 2..42 whose bit is set in Mask, sorted by
// name, each with its SprachObjekt; "(wie Grundeinstellung)" and
// "<Keine ausgewählt>" on top when asked for, in this order.
std::unique_ptr<TStringList> SprachenListe(uint64_t Mask, bool MitKeine, bool MitStandard);
void FuelleMonatsSprachen(TStringList& Strings, bool MitKeine, bool MitStandard);
void FuelleWochentagSprachen(TStringList& Strings, bool MitKeine, bool MitStandard);

// One name from the tables, cut to its first 3, 2 or 1 characters for the
// short forms; empty for a language without such names. Monat 1..12,
// WoTag 0 = Monday .. 6 = Sunday.
QString MonatsnameSprache(int Sprache, TMonatName Art, int Monat);
QString WochentagnameSprache(int Sprache, TWoTagName Art, int WoTag);
