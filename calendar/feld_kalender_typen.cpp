/*
 * Fills the selection lists of the calendar object's arrangements, design kinds and year positions
 * from fixed tables that pair an enum value with its display text. Fuelle clears the list, adds
 * the texts in table order and stores each entry's ordinal as the line's number. The arrangement
 * table is not in enum order: the half month, planners and school holidays come before the
 * multi-month types, so a caller must read the line's number rather than its index to get the
 * value. The other three tables follow their enum order.
 */
#include "calendar/feld_kalender_typen.h"

#include "platform/vcl/string_list.h"

#include <array>

namespace {

// Ordinal becomes the line's number; Text is UTF-8 so labels with umlauts or other non-ASCII
// letters survive the conversion.
struct TListenEintrag {
    int32_t Ordinal;
    const char* Text;
};

// N comes from the table's type, so one template serves all four tables; the index that Add
// returns is the line that receives the ordinal.
template <size_t N>
void Fuelle(TStringList& Strings, const std::array<TListenEintrag, N>& Eintraege)
{
    Strings.Clear();
    for (const TListenEintrag& e : Eintraege)
        Strings.SetNumber(Strings.Add(QString::fromUtf8(e.Text)), e.Ordinal);
}

// The day-based arrangements first, then the planners, then the ones of
// several months, and the design calendar last.
constexpr std::array<TListenEintrag, KalenderTypeCount> KalenderTypen = {{
    {ktMonatBlock1, "Monatsblock: Wochentage in Spalten"},
    {ktMonatBlock2, "Monatsblock: Wochentage in Zeilen"},
    {ktMonatSpalte1, "Monat einspaltig"},
    {ktMonatSpalte2, "Monat zweispaltig"},
    {ktMonatZeile1, "Monat einzeilig"},
    {ktMonatZeile2, "Monat zweizeilig"},
    {ktMonatZeile3, "Monat dreizeilig"},
    {ktHalberMonat, "Halber Monat"},
    {ktFamPlaner, "Familienplaner"},
    {ktMonPlaner, "Monatsplaner"},
    {ktEinsatzplan, "Personen: Zeit-/Einsatzplan"},
    {ktPersBelegung, "Personen: Ressourcenbelegung"},
    {ktResBelegung, "Ressourcen: Belegung durch Personen"},
    {ktSchulferien, "Übersicht über die deutschen Schulferien"},
    {ktMonateHorz1, "Mehrere Monate: Monat horizontal, Tagesdaten gleich"},
    {ktMonateHorz2, "Mehrere Monate: Monat horizontal, Wochentage gleich"},
    {ktMonateVert1, "Mehrere Monate: Monat vertikal, Tagesdaten gleich"},
    {ktMonateVert2, "Mehrere Monate: Monat vertikal, Wochentage gleich"},
    {ktMonateBlock1, "Jahresübersicht: Monate als Block"},
    {ktDesign, "Jahresübersicht mit besonderem Design"},
}};

// Listed in enum order, so here list index and ordinal agree.
constexpr std::array<TListenEintrag, DesignartenCount> Designarten = {{
    {daAnordnung_1x12, "Anordnung der Monate: 1 Zeile mit 12 Spalten"},
    {daAnordnung_2x6, "Anordnung der Monate: 2 Zeilen mit 6 Spalten"},
    {daAnordnung_3x4, "Anordnung der Monate: 3 Zeilen mit 4 Spalten"},
    {daAnordnung_4x3, "Anordnung der Monate: 4 Zeilen mit 3 Spalten"},
    {daAnorndung_6x2, "Anordnung der Monate: 6 Zeilen mit 2 Spalten"},
    {daAnordnung_12x1, "Anordnung der Monate: 12 Zeilen mit 1 Spalte"},
    {daBlock_4x4, "Anordnung: 4 x 4 Quadrate inkl. 4 für Jahreszahl"},
    {daBlock_5x5, "Anordnung: 5 x 5 Quadrate inkl. Jahreszahl"},
    {daStreifen6u6, "Anordnung: zwei Streifen mit je 6 Monaten"},
    {daKalenderUhr, "Anordnung der Monate wie die Ziffern einer Uhr"},
}};

// Also in enum order, from top through the middle.
constexpr std::array<TListenEintrag, Design4x4JahrPosCount> JahrPos4x4 = {{
    {d4jpOben, "oben (in der 1. Reihe)"},
    {d4jpRechts, "rechts (in der 4. Spalte)"},
    {d4jpUnten, "unten (in der 4. Reihe)"},
    {d4jpLinks, "links (in der 1. Spalte)"},
    {d4jpMitte, "in der Mitte"},
}};

constexpr std::array<TListenEintrag, Design5x5JahrPosCount> JahrPos5x5 = {{
    {d5jpOhne, "Keine Jahreszahl ausgeben"},
    {d5jpMitte, "Komplett in der Mitte (Feld G)"},
    {d5jpInnen, "In den Feldern D, E, I und J"},
    {d5jpAussen, "In den Feldern A, C, K und M"},
}};

}  // namespace

// Each of the four list functions only passes its table to Fuelle.
void GetKalenderTypeListe(TStringList& Strings) { Fuelle(Strings, KalenderTypen); }
void GetDesignartListe(TStringList& Strings) { Fuelle(Strings, Designarten); }
void GetDK4x4JahrPosListe(TStringList& Strings) { Fuelle(Strings, JahrPos4x4); }
void GetDK5x5JahrPosListe(TStringList& Strings) { Fuelle(Strings, JahrPos5x5); }
