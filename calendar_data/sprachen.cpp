/*
 * Maps language numbers to German language names, to fixed list objects, and to month and weekday
 * names from the name tables. SprachenListe builds a sorted list of the languages selected by a
 * bit mask. Each entry's object is that language's TSprachObjekt, so SpracheDesObjekts can turn a
 * chosen entry back into its number.
 */
#include "calendar_data/sprachen.h"

#include "calendar_data/name_tabellen.h"

namespace {

// Indexed by language number, so the order must match the language constants used by the loops
// below.
const char* const SprachNamen[SprachenAnzahl] = {
    "<Keine ausgewählt>",
    "(wie Grundeinstellung)",
    "Deutsch",
    "Englisch",
    "Französisch",
    "Italienisch",
    "Spanisch",
    "Portugisisch",
    "Holändisch",
    "Dänisch",
    "Schwedisch",
    "Norwegisch",
    "Finnisch",
    "Polnisch",
    "Türkisch",
    "Lateinisch",
    "Germanisch",
    "Esperanto",
    "Estnisch",
    "Irisch",
    "Isländisch",
    "Kroatisch",
    "Lettisch",
    "Litauisch",
    "Luxemburgisch",
    "Maltesisch",
    "Rumänisch",
    "Schottisch",
    "Slowakisch",
    "Slowenisch",
    "Tschechisch",
    "Ungarisch",
    "Walisisch",
    "Kölsch",
    "Schwäbisch",
    "Schweizerdeutsch",
    "Österreichisch",
    "Sindarin (Feensprache)",
    "Baskisch",
    "Bairisch",
    "Plattdüütsch",
    "Allemanisch",
    "Keltisch",
};

// Stands for one language number as the object of a list entry.
class TSprachObjekt : public TObject {
public:
    int Nummer = 0;
};

std::array<TSprachObjekt, SprachenAnzahl>& SprachObjekte()
{
    // Built once on the first call; the objects keep their addresses for the whole run, so lists
    // may hold them as entry objects.
    static std::array<TSprachObjekt, SprachenAnzahl> objekte = [] {
        std::array<TSprachObjekt, SprachenAnzahl> a;
        for (int i = 0; i < SprachenAnzahl; ++i)
            a[i].Nummer = i;
        return a;
    }();
    return objekte;
}

QString Gekuerzt(const char* Name, int Art)
{
    const QString name = QString::fromUtf8(Name);
    // Art 0 is the whole name, 1..3 keep the first 3, 2 or 1 characters.
    return Art >= 1 && Art <= 3 ? name.left(4 - Art) : name;
}

}  // namespace

QString SprachName(int Sprache)
{
    if (Sprache < 0 || Sprache >= SprachenAnzahl)
        return {};
    return QString::fromUtf8(SprachNamen[Sprache]);
}

TObject* SprachObjekt(int Sprache)
{
    if (Sprache < 0 || Sprache >= SprachenAnzahl)
        return nullptr;
    return &SprachObjekte()[Sprache];
}

int SpracheDesObjekts(const TObject* Objekt)
{
    // Finds the number by address; returns -1 for nullptr or any object not from SprachObjekte.
    const auto& objekte = SprachObjekte();
    for (const TSprachObjekt& o : objekte)
        if (&o == Objekt)
            return o.Nummer;
    return -1;
}

std::unique_ptr<TStringList> SprachenListe(uint64_t Mask, bool MitKeine, bool MitStandard)
{
    auto liste = std::make_unique<TStringList>();
    // Bit n of Mask selects language n; numbers below SpracheDeutsch are never taken from the
    // mask.
    for (int n = SpracheDeutsch; n < SprachenAnzahl; ++n)
        if (Mask & (uint64_t{1} << n))
            liste->AddObject(SprachName(n), SprachObjekt(n));
    // Sorted before the special entries are inserted so they stay on top. MitStandard goes in last
    // at index 0 and so ends above the "none" entry.
    liste->Sort();
    if (MitKeine)
        liste->InsertObject(0, SprachName(SpracheKeine), SprachObjekt(SpracheKeine));
    if (MitStandard)
        liste->InsertObject(0, SprachName(SpracheStandard), SprachObjekt(SpracheStandard));
    return liste;
}

void FuelleMonatsSprachen(TStringList& Strings, bool MitKeine, bool MitStandard)
{
    // Assign copies the lines and objects from the temporary list, which is freed afterwards; the
    // objects stay valid because they are static.
    Strings.Assign(*SprachenListe(MonatsSprachenMaske, MitKeine, MitStandard));
}

void FuelleWochentagSprachen(TStringList& Strings, bool MitKeine, bool MitStandard)
{
    Strings.Assign(*SprachenListe(WochentagSprachenMaske, MitKeine, MitStandard));
}

QString MonatsnameSprache(int Sprache, TMonatName Art, int Monat)
{
    if (Monat < 1 || Monat > 12)
        return {};
    // The first row with that language wins; Monat is 1-based, the table 0-based.
    for (int i = 0; i < MonatsNamenZeilen; ++i)
        if (MonatsNamen[i].Sprache == Sprache)
            return Gekuerzt(MonatsNamen[i].Namen[Monat - 1], Art);
    return {};
}

QString WochentagnameSprache(int Sprache, TWoTagName Art, int WoTag)
{
    if (WoTag < 0 || WoTag > 6)
        return {};
    // WoTag indexes the row directly, 0 to 6; an unknown language gives an empty string.
    for (int i = 0; i < WochentagsNamenZeilen; ++i)
        if (WochentagsNamen[i].Sprache == Sprache)
            return Gekuerzt(WochentagsNamen[i].Namen[WoTag], Art);
    return {};
}
