/*
 * Maps each object kind to its display name, its two list image indices and whether it can be
 * filled, all from one table. Row k of the table belongs to kind k. Any ordinal past the table
 * falls back to row 0.
 */
#include "document/feld_types.h"

#include <array>

namespace {

struct TKindEntry {
    const char16_t* Name;
    int32_t Img16;
    int32_t Img22;
    bool CanBeFilled;
};

// Rows must stay in enum order, because lookups index by ordinal.
constexpr std::array<TKindEntry, FeldTypeCount> Kinds = {{
    {u"???", -1, -1, false},
    {u"Gruppe", 23, 82, false},
    {u"Text", 19, 20, true},
    {u"Sammelfeld", 14, 15, true},
    {u"Bild", 1, 2, false},
    {u"Fläche", 3, 4, true},
    {u"Form", 4, 5, true},
    {u"Linie", 9, 10, false},
    {u"Grafik", 5, 6, true},
    {u"Objekt (OLE)", 12, 13, true},
    {u"Rahmen", 13, 14, true},
    {u"Kalenderfeld", 8, 9, true},
    {u"Kalenderbilder", 7, 8, true},
    {u"Türchenfeld", 20, 21, false},
    {u"Tabelle", 18, 19, true},
    {u"Strichcodefeld", 16, 17, true},
    {u"Wochenfeld", 22, 23, true},
    {u"Notizfeld", 11, 12, true},
    {u"Mengentext", 10, 11, true},
    {u"Shape", 15, 16, false},
    {u"Grafiktext", 6, 7, false},
    {u"CLP-GHS-Feld", 2, 3, false},
    {u"2D-Codefeld", 17, 18, false},
    {u"Variabler Text", 36, 295, false},
    {u"NW-Tabelle", 52, 388, false},
    {u"NW-Tönnchen", 53, 389, false},
    {u"Passepartout", 54, 420, false},
}};

const TKindEntry& Entry(TFeldType Kind) { return Kinds[size_t(Kind) < Kinds.size() ? size_t(Kind) : 0]; }

}  // namespace

QString FeldTypeName(TFeldType Kind) { return QString::fromUtf16(Entry(Kind).Name); }

int32_t FeldTypeImg16(TFeldType Kind) { return Entry(Kind).Img16; }

int32_t FeldTypeImg22(TFeldType Kind) { return Entry(Kind).Img22; }

bool FeldTypeCanBeFilled(TFeldType Kind) { return Entry(Kind).CanBeFilled; }
