#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QStandardItemModel;
class TStringList;

// The countries, stored by ordinal. st_XY is no country: holidays of
// country 0 are the general special days of every country.
enum TStaat : uint8_t {
    st_XY, st_BE, st_BG, st_DK, st_DE, st_EE, st_FI, st_FR, st_GR, st_IE,
    st_IT, st_LV, st_LT, st_LU, st_MT, st_NL, st_AT, st_PL, st_PT, st_RO,
    st_SE, st_SK, st_SI, st_ES, st_CZ, st_HU, st_GB, st_CY, st_CH, st_LI,
    st_NO, st_HR, st_IS, st_ME, st_MK, st_RS, st_TR, st_ZZ,
};
constexpr int StaatenAnzahl = st_ZZ + 1;

// The regions of Germany (0..15), Austria (17..25) and Switzerland
// (26..51), stored by ordinal; OE_XY is no region.
enum TOrgEinheit : uint8_t {
    DE_BW, DE_BY, DE_BE, DE_BB, DE_HB, DE_HH, DE_HE, DE_MV,
    DE_NI, DE_NW, DE_RP, DE_SL, DE_SN, DE_ST, DE_SH, DE_TH,
    OE_XY,
    AT_BL, AT_KN, AT_NI, AT_OB, AT_SB, AT_SM, AT_TI, AT_VA, AT_WI,
    CH_AG, CH_AI, CH_AR, CH_BE, CH_BL, CH_BS, CH_FR, CH_GE, CH_GL,
    CH_GR, CH_JU, CH_LU, CH_NE, CH_NW, CH_OW, CH_SG, CH_SH, CH_SO,
    CH_SZ, CH_TG, CH_TI, CH_UR, CH_VD, CH_VS, CH_ZG, CH_ZH,
};
constexpr int OrgEinheitenAnzahl = CH_ZH + 1;

// The German states, the regions 0..15.
using TDE_Bundesland = TOrgEinheit;

// A set of regions: bit n for region n.
class TOrgEinheiten {
public:
    constexpr TOrgEinheiten() = default;
    constexpr TOrgEinheiten(std::initializer_list<TOrgEinheit> Einheiten)
    {
        for (const TOrgEinheit e : Einheiten)
            Include(e);
    }
    static constexpr TOrgEinheiten FromBits(uint64_t Bits)
    {
        TOrgEinheiten s;
        s.FBits = Bits & ((uint64_t{1} << OrgEinheitenAnzahl) - 1);
        return s;
    }

    constexpr uint64_t Bits() const { return FBits; }
    constexpr bool Contains(TOrgEinheit E) const { return (FBits >> E) & 1u; }
    constexpr void Include(TOrgEinheit E) { FBits |= uint64_t{1} << E; }
    constexpr void Exclude(TOrgEinheit E) { FBits &= ~(uint64_t{1} << E); }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TOrgEinheiten&) const = default;

private:
    uint64_t FBits = 0;
};

// Code ("DE"), name ("Deutschland") and whether built-in holiday tables
// exist; "??" / "unbekannt" for st_XY, "--" and no name for st_ZZ. Values
// beyond st_ZZ give empty texts.
QString StaatKuerzel(TStaat Staat);
QString StaatName(TStaat Staat);
bool StaatHatFeiertage(TStaat Staat);

// Abbreviation ("BW", "Sbg.") and name of a region; empty beyond CH_ZH.
QString OrgEinheitKuerzel(TOrgEinheit OrgEinheit);
QString OrgEinheitName(TOrgEinheit OrgEinheit);

// The country's regions as the range Von..Bis; false for a country without.
bool OrgEinheitenBereich(TStaat Staat, TOrgEinheit& Von, TOrgEinheit& Bis);

// The 16 German states, each with its number as object.
void FuelleBundeslaender(TStringList& Strings);
// ErsterEintrag (when not empty) with object OE_XY, then the country's
// regions as "name (abbreviation)" with their numbers as objects.
void FuelleOrgEinheiten(TStaat Staat, TStringList& Strings, const QString& ErsterEintrag);
// The country's regions as list-view rows (caption as above, the number in
// the user role), added in one step.
void FuelleOrgEinheitenListView(TStaat Staat, QStandardItemModel& Items);
// Art 1: "(Keine Angabe)" first, Art 2: "Allgemeine Sondertage" first (both
// with object st_XY); then the countries with holiday tables in value order.
void FuelleStaaten(TStringList& Strings, int Art);

// The abbreviations of the set's regions that belong to the country, in
// number order, joined by ", "; the same as "abbreviation = name".
QString OrgEinheitenKuerzelText(TStaat Staat, TOrgEinheiten OrgEinheiten);
QString OrgEinheitenNamenText(TStaat Staat, TOrgEinheiten OrgEinheiten);

// Country in bits 0..7, region in bits 16..23.
constexpr uint32_t StaatOEKey(TStaat Staat, TOrgEinheit OrgEinheit)
{
    return static_cast<uint32_t>(Staat) | static_cast<uint32_t>(OrgEinheit) << 16;
}
// The set exactly {OE_XY}: the key of (Staat, OE_XY). Otherwise the key of
// each of the set's regions in the country, unless the list holds it.
void StaatOEKeysAdd(std::vector<uint32_t>& List, TStaat Staat, TOrgEinheiten OrgEinheiten);
