/*
 * Holds fixed tables of countries and of the regions of Germany, Austria and Switzerland, indexed
 * by the enum ordinals. From them it builds captions, selection lists, list-view rows,
 * abbreviation texts and lookup keys. Each lookup checks the ordinal against the table size and
 * gives an empty text beyond it. The regions of one country are found through OrgEinheitenBereich,
 * so RegionenImStaat, the fill functions and the texts agree on which ordinals belong to a
 * country. A region outside every range, such as OE_XY, is skipped for any country.
 */
#include "calendar_data/staaten.h"

#include "base/color_names.h"
#include "platform/vcl/string_list.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// One row per TStaat value; Feiertage decides whether FuelleStaaten offers the country.
struct TStaatInfo {
    const char* Kuerzel;
    const char* Name;
    bool Feiertage;
};

// Rows must stay in TStaat order, since the enum value is the index: "DE" sits at st_DE = 4.
constexpr std::array<TStaatInfo, StaatenAnzahl> Staaten{{
    {"??", "unbekannt", false},    {"BE", "Belgien", true},       {"BG", "Bulgarien", false},
    {"DK", "Dänemark", true},      {"DE", "Deutschland", true},   {"EE", "Estland", false},
    {"FI", "Finnland", false},     {"FR", "Frankreich", true},    {"GR", "Griechenland", false},
    {"IE", "Irland", false},       {"IT", "Italien", false},      {"LV", "Lettland", false},
    {"LT", "Litauen", false},      {"LU", "Luxemburg", true},     {"MT", "Malta", false},
    {"NL", "Niederlande", true},   {"AT", "Österreich", true},    {"PL", "Polen", true},
    {"PT", "Portugal", false},     {"RO", "Rumänien", false},     {"SE", "Schweden", false},
    {"SK", "Slowakei", false},     {"SI", "Slowenien", false},    {"ES", "Spanien", false},
    {"CZ", "Tschechien", true},    {"HU", "Ungarn", false},       {"GB", "Großbritanien", false},
    {"CY", "Zypern", false},       {"CH", "Schweiz", true},       {"LI", "Lichtenstein", true},
    {"NO", "Norwegen", false},     {"HR", "Kroatien", false},     {"IS", "Island", false},
    {"ME", "Montenegro", false},   {"MK", "Mazedonien", false},   {"RS", "Serbien", false},
    {"TR", "Türkei", false},       {"--", "", false},
}};

// Abbreviations repeat across countries ("BE" is both Berlin and Bern), so a region is told apart
// only by its ordinal or together with its country.
struct TOrgEinheitInfo {
    const char* Kuerzel;
    const char* Name;
};

// The index is the TOrgEinheit ordinal. Row 16 is OE_XY, which lies between the German and
// Austrian ranges and so belongs to no country's range.
constexpr std::array<TOrgEinheitInfo, OrgEinheitenAnzahl> OrgEinheiten{{
    {"BW", "Baden Württemberg"},
    {"BY", "Bayern"},
    {"BE", "Berlin"},
    {"BB", "Brandenburg"},
    {"HB", "Bremen"},
    {"HH", "Hamburg"},
    {"HE", "Hessen"},
    {"MV", "Mecklenburg-Vorpommern"},
    {"NI", "Niedersachsen"},
    {"NW", "Nordrhein-Westfalen"},
    {"RP", "Rheinland-Pfalz"},
    {"SL", "Saarland"},
    {"SN", "Sachsen"},
    {"ST", "Sachsen-Anhalt"},
    {"SH", "Schleswig-Holstein"},
    {"TH", "Thüringen"},
    {"--", "Keine Angabe"},
    {"Bgld.", "Burgenland"},
    {"Ktn.", "Kärnten"},
    {"NÖ", "Niederösterreich"},
    {"OÖ", "Oberösterreich"},
    {"Sbg.", "Salzburg"},
    {"Stmk.", "Steiermark"},
    {"T", "Tirol"},
    {"Vbg.", "Vorarlberg"},
    {"W", "Wien"},
    {"AG", "Aargau"},
    {"AI", "Appenzell Innerrhoden"},
    {"AR", "Appenzell Ausserrhoden"},
    {"BE", "Bern"},
    {"BL", "Basel-Landschaft"},
    {"BS", "Basel-Stadt"},
    {"FR", "Freiburg"},
    {"GE", "Genf"},
    {"GL", "Glarus"},
    {"GR", "Graubünden"},
    {"JU", "Jura"},
    {"LU", "Luzern"},
    {"NE", "Neuenburg"},
    {"NW", "Nidwalden"},
    {"OW", "Obwalden"},
    {"SG", "St. Gallen"},
    {"SH", "Schaffhausen"},
    {"SO", "Solothurn"},
    {"SZ", "Schwyz"},
    {"TG", "Thurgau"},
    {"TI", "Tessin"},
    {"UR", "Uri"},
    {"VD", "Waadt"},
    {"VS", "Wallis"},
    {"ZG", "Zug"},
    {"ZH", "Zürich"},
}};

// The caption of a region in the lists: "name (abbreviation)".
QString OrgEinheitEintrag(TOrgEinheit e)
{
    // For example, DE_BY gives "Bayern (BY)".
    return OrgEinheitName(e) + QStringLiteral(" (") + OrgEinheitKuerzel(e) + u')';
}

// The set's regions in the country's range, in number order.
std::vector<TOrgEinheit> RegionenImStaat(TStaat Staat, TOrgEinheiten Einheiten)
{
    // Stays empty for a country without regions and for a set holding none of its regions.
    std::vector<TOrgEinheit> regionen;
    TOrgEinheit von;
    TOrgEinheit bis;
    // von and bis are set only when the call returns true, so they are read only inside that
    // branch.
    if (OrgEinheitenBereich(Staat, von, bis))
        for (int e = von; e <= bis; ++e)
            if (Einheiten.Contains(static_cast<TOrgEinheit>(e)))
                regionen.push_back(static_cast<TOrgEinheit>(e));
    return regionen;
}

}  // namespace

QString StaatKuerzel(TStaat Staat)
{
    // TStaat is a byte, so a cast value up to 255 can arrive here; the bound check keeps it off
    // the table.
    return Staat < StaatenAnzahl ? QString::fromUtf8(Staaten[Staat].Kuerzel) : QString();
}

QString StaatName(TStaat Staat)
{
    return Staat < StaatenAnzahl ? QString::fromUtf8(Staaten[Staat].Name) : QString();
}

bool StaatHatFeiertage(TStaat Staat)
{
    // Also false for st_XY and st_ZZ, by their table rows.
    return Staat < StaatenAnzahl && Staaten[Staat].Feiertage;
}

QString OrgEinheitKuerzel(TOrgEinheit OrgEinheit)
{
    return OrgEinheit < OrgEinheitenAnzahl ? QString::fromUtf8(OrgEinheiten[OrgEinheit].Kuerzel) : QString();
}

QString OrgEinheitName(TOrgEinheit OrgEinheit)
{
    return OrgEinheit < OrgEinheitenAnzahl ? QString::fromUtf8(OrgEinheiten[OrgEinheit].Name) : QString();
}

// The ranges are inclusive and must match the enum blocks: Germany 0..15, Austria 17..25,
// Switzerland 26..51. Any other country leaves Von and Bis untouched.
bool OrgEinheitenBereich(TStaat Staat, TOrgEinheit& Von, TOrgEinheit& Bis)
{
    switch (Staat) {
    case st_DE:
        Von = DE_BW;
        Bis = DE_TH;
        return true;
    case st_AT:
        Von = AT_BL;
        Bis = AT_WI;
        return true;
    case st_CH:
        Von = CH_AG;
        Bis = CH_ZH;
        return true;
    default:
        return false;
    }
}

void FuelleBundeslaender(TStringList& Strings)
{
    // Clearing first makes each fill replace the list rather than append to it.
    Strings.Clear();
    for (int e = DE_BW; e <= DE_TH; ++e)
        Strings.AddObject(OrgEinheitName(static_cast<TOrgEinheit>(e)), ColorObject(e));
}

void FuelleOrgEinheiten(TStaat Staat, TStringList& Strings, const QString& ErsterEintrag)
{
    Strings.Clear();
    // The head entry carries OE_XY, so selecting it reads back as no region.
    if (!ErsterEintrag.isEmpty())
        Strings.AddObject(ErsterEintrag, ColorObject(OE_XY));
    TOrgEinheit von;
    TOrgEinheit bis;
    if (OrgEinheitenBereich(Staat, von, bis))
        for (int e = von; e <= bis; ++e)
            Strings.AddObject(OrgEinheitEintrag(static_cast<TOrgEinheit>(e)), ColorObject(e));
}

void FuelleOrgEinheitenListView(TStaat Staat, QStandardItemModel& Items)
{
    // clear() also drops any columns and header texts left by earlier use of the model.
    Items.clear();
    QList<QStandardItem*> zeilen;
    TOrgEinheit von;
    TOrgEinheit bis;
    if (OrgEinheitenBereich(Staat, von, bis))
        for (int e = von; e <= bis; ++e) {
            // The unique_ptr holds each row until it is released into the list; after appendRows
            // the model owns it.
            auto zeile = std::make_unique<QStandardItem>(OrgEinheitEintrag(static_cast<TOrgEinheit>(e)));
            // The region ordinal is stored as an int in the user role, so readers take it from
            // there rather than from the caption.
            zeile->setData(e, Qt::UserRole);
            zeilen.append(zeile.release());
        }
    // One insertion: a view showing the model is updated once.
    Items.invisibleRootItem()->appendRows(zeilen);
}

void FuelleStaaten(TStringList& Strings, int Art)
{
    Strings.Clear();
    // Any Art other than 1 or 2 gives no head entry. st_XY has Feiertage false, so it appears only
    // through these head entries.
    if (Art == 1)
        Strings.AddObject(QStringLiteral("(Keine Angabe)"), ColorObject(st_XY));
    else if (Art == 2)
        Strings.AddObject(QStringLiteral("Allgemeine Sondertage"), ColorObject(st_XY));
    // The order is the enum order, not alphabetical: Belgien, Dänemark, Deutschland, Frankreich,
    // Luxemburg, Niederlande, Österreich, Polen, Tschechien, Schweiz, Lichtenstein.
    for (int s = 0; s < StaatenAnzahl; ++s)
        if (Staaten[s].Feiertage)
            Strings.AddObject(QString::fromUtf8(Staaten[s].Name), ColorObject(s));
}

QString OrgEinheitenKuerzelText(TStaat Staat, TOrgEinheiten OrgEinheiten)
{
    QStringList teile;
    for (const TOrgEinheit e : RegionenImStaat(Staat, OrgEinheiten))
        teile << OrgEinheitKuerzel(e);
    // For Germany with {DE_BY, DE_BW} this gives "BW, BY", in number order rather than set order.
    return teile.join(QStringLiteral(", "));
}

QString OrgEinheitenNamenText(TStaat Staat, TOrgEinheiten OrgEinheiten)
{
    QStringList teile;
    for (const TOrgEinheit e : RegionenImStaat(Staat, OrgEinheiten))
        teile << OrgEinheitKuerzel(e) + QStringLiteral(" = ") + OrgEinheitName(e);
    // For example, "BW = Baden Württemberg, BY = Bayern".
    return teile.join(QStringLiteral(", "));
}

void StaatOEKeysAdd(std::vector<uint32_t>& List, TStaat Staat, TOrgEinheiten OrgEinheiten)
{
    // Only a set holding exactly OE_XY takes this path, and its key is added without searching the
    // list first.
    if (OrgEinheiten == TOrgEinheiten{OE_XY}) {
        List.push_back(StaatOEKey(Staat, OE_XY));
        return;
    }
    for (const TOrgEinheit e : RegionenImStaat(Staat, OrgEinheiten)) {
        // For example, (st_DE = 4, DE_BY = 1) gives 4 | 1 << 16 = 65540.
        const uint32_t key = StaatOEKey(Staat, e);
        // A linear search keeps each key once when several calls add to the same list; keys stay
        // in the order they were first added.
        if (std::find(List.begin(), List.end(), key) == List.end())
            List.push_back(key);
    }
}
