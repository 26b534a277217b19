/*
 * Tests the country and region tables. It checks codes, names and which countries have holiday
 * tables. Region lists are filled per country into string lists and item views, and each entry
 * stores its region number. The country lists, the texts built from a region set, the keys for a
 * country and region, and the region bit set are checked too. Objekt reads back the number stored
 * with a list entry through ObjectColor.
 */
#include "calendar_data/staaten.h"

#include "base/color_names.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace {

int Objekt(const TStringList& s, int i)
{
    return ObjectColor(s.Objects(i));
}

TEST(Staaten, CodesAndNames)
{
    struct TFall {
        TStaat Staat;
        const char* Kuerzel;
        const char* Name;
        bool Feiertage;
    };
    // st_XY is the unknown country and st_ZZ the end marker with code -- and no name; only the
    // entries marked true have holiday tables.
    const TFall faelle[] = {
        {st_XY, "??", "unbekannt", false},  {st_DK, "DK", "Dänemark", true},
        {st_DE, "DE", "Deutschland", true}, {st_AT, "AT", "Österreich", true},
        {st_GB, "GB", "Großbritanien", false}, {st_LI, "LI", "Lichtenstein", true},
        {st_TR, "TR", "Türkei", false},     {st_ZZ, "--", "", false},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(StaatKuerzel(f.Staat), QString::fromUtf8(f.Kuerzel));
        EXPECT_EQ(StaatName(f.Staat), QString::fromUtf8(f.Name));
        EXPECT_EQ(StaatHatFeiertage(f.Staat), f.Feiertage) << f.Kuerzel;
    }
    // A country number outside the table gives an empty code.
    EXPECT_EQ(StaatKuerzel(static_cast<TStaat>(38)), QString());
    int mitTabellen = 0;
    // Over all StaatenAnzahl countries, exactly 11 have holiday tables.
    for (int s = 0; s < StaatenAnzahl; ++s)
        mitTabellen += StaatHatFeiertage(static_cast<TStaat>(s));
    EXPECT_EQ(mitTabellen, 11);

    // Region codes repeat across countries, BE being Berlin and Bern, so a code alone does not
    // identify a region.
    EXPECT_EQ(OrgEinheitKuerzel(DE_BE), QStringLiteral("BE"));
    EXPECT_EQ(OrgEinheitName(DE_BE), QStringLiteral("Berlin"));
    EXPECT_EQ(OrgEinheitKuerzel(CH_BE), QStringLiteral("BE"));
    EXPECT_EQ(OrgEinheitName(CH_BE), QStringLiteral("Bern"));
    EXPECT_EQ(OrgEinheitKuerzel(OE_XY), QStringLiteral("--"));
    EXPECT_EQ(OrgEinheitName(OE_XY), QStringLiteral("Keine Angabe"));
    EXPECT_EQ(OrgEinheitKuerzel(AT_NI), QString::fromUtf8("NÖ"));
    EXPECT_EQ(OrgEinheitName(DE_BW), QString::fromUtf8("Baden Württemberg"));
    EXPECT_EQ(OrgEinheitName(CH_ZH), QString::fromUtf8("Zürich"));
    EXPECT_EQ(OrgEinheitName(static_cast<TOrgEinheit>(52)), QString());
}

TEST(Staaten, RegionListsPerCountry)
{
    struct TFall {
        TStaat Staat;
        int Anzahl;
        int Erste;
        const char* ErsterText;
        const char* LetzterText;
    };
    // Regions are numbered consecutively per country: Germany from 0 with 16, Austria from 17 with
    // 9, Switzerland from 26 with 26. Each text is the name followed by the code in brackets.
    const TFall faelle[] = {
        {st_DE, 16, 0, "Baden Württemberg (BW)", "Thüringen (TH)"},
        {st_AT, 9, 17, "Burgenland (Bgld.)", "Wien (W)"},
        {st_CH, 26, 26, "Aargau (AG)", "Zürich (ZH)"},
    };
    TStringList s;
    for (const TFall& f : faelle) {
        // Each fill replaces the list's contents, which is why s can be reused across countries
        // and checked by count.
        FuelleOrgEinheiten(f.Staat, s, QString());
        ASSERT_EQ(s.Count(), f.Anzahl);
        EXPECT_EQ(s[0], QString::fromUtf8(f.ErsterText));
        EXPECT_EQ(s[f.Anzahl - 1], QString::fromUtf8(f.LetzterText));
        for (int i = 0; i < f.Anzahl; ++i)
            EXPECT_EQ(Objekt(s, i), f.Erste + i);

        // A non-empty first text goes to index 0 with the region OE_XY and shifts the regions down
        // by one.
        FuelleOrgEinheiten(f.Staat, s, QStringLiteral("(alle)"));
        ASSERT_EQ(s.Count(), f.Anzahl + 1);
        EXPECT_EQ(s[0], QStringLiteral("(alle)"));
        EXPECT_EQ(Objekt(s, 0), OE_XY);
        EXPECT_EQ(Objekt(s, 1), f.Erste);

        QStandardItemModel ansicht;
        // The old row is removed by the fill; each new row keeps its region number under
        // Qt::UserRole.
        ansicht.appendRow(new QStandardItem(QStringLiteral("alt")));
        FuelleOrgEinheitenListView(f.Staat, ansicht);
        ASSERT_EQ(ansicht.rowCount(), f.Anzahl);
        EXPECT_EQ(ansicht.item(0)->text(), QString::fromUtf8(f.ErsterText));
        EXPECT_EQ(ansicht.item(f.Anzahl - 1)->data(Qt::UserRole).toInt(), f.Erste + f.Anzahl - 1);
    }
    // A country without regions gives an empty list, or just the given first text.
    FuelleOrgEinheiten(st_FR, s, QString());
    EXPECT_EQ(s.Count(), 0);
    FuelleOrgEinheiten(st_FR, s, QStringLiteral("keine"));
    EXPECT_EQ(s.ToQStringList(), QStringList{QStringLiteral("keine")});

    // FuelleBundeslaender lists the 16 German states numbered 0 to 15.
    FuelleBundeslaender(s);
    ASSERT_EQ(s.Count(), 16);
    EXPECT_EQ(s[2], QStringLiteral("Berlin"));
    EXPECT_EQ(Objekt(s, 15), 15);
}

TEST(Staaten, CountryLists)
{
    const QStringList laender = QString::fromUtf8("Belgien,Dänemark,Deutschland,Frankreich,Luxemburg,Niederlande,"
                                                  "Österreich,Polen,Tschechien,Schweiz,Lichtenstein")
                                    .split(u',');
    TStringList s;
    // The argument picks the head of the list: 0 the eleven countries alone, 1 a none entry
    // carrying st_XY, 2 a general special days entry, 12 in all.
    FuelleStaaten(s, 0);
    EXPECT_EQ(s.ToQStringList(), laender);
    EXPECT_EQ(Objekt(s, 0), st_BE);
    EXPECT_EQ(Objekt(s, 10), st_LI);
    FuelleStaaten(s, 1);
    EXPECT_EQ(s.ToQStringList(), QStringList{QStringLiteral("(Keine Angabe)")} + laender);
    EXPECT_EQ(Objekt(s, 0), st_XY);
    FuelleStaaten(s, 2);
    EXPECT_EQ(s[0], QStringLiteral("Allgemeine Sondertage"));
    EXPECT_EQ(s.Count(), 12);
}

TEST(Staaten, RegionTexts)
{
    const TOrgEinheiten set{DE_SL, DE_BW, DE_BY};
    // Codes come out sorted and comma-separated whatever the set order, and only regions of the
    // asked country count; a set holding only OE_XY gives an empty text.
    EXPECT_EQ(OrgEinheitenKuerzelText(st_DE, set), QStringLiteral("BW, BY, SL"));
    EXPECT_EQ(OrgEinheitenKuerzelText(st_AT, set), QString());
    EXPECT_EQ(OrgEinheitenKuerzelText(st_FR, set), QString());
    EXPECT_EQ(OrgEinheitenKuerzelText(st_DE, TOrgEinheiten{OE_XY}), QString());
    // Name texts pair code and name, so the same set gives BE = Berlin for Germany and BE = Bern
    // for Switzerland.
    EXPECT_EQ(OrgEinheitenNamenText(st_DE, TOrgEinheiten{DE_SL, DE_BE, CH_BE}),
              QStringLiteral("BE = Berlin, SL = Saarland"));
    EXPECT_EQ(OrgEinheitenNamenText(st_CH, TOrgEinheiten{DE_SL, DE_BE, CH_BE, CH_ZH}),
              QString::fromUtf8("BE = Bern, ZH = Zürich"));
    EXPECT_EQ(OrgEinheitenKuerzelText(st_AT, TOrgEinheiten{AT_WI, AT_BL}), QStringLiteral("Bgld., W"));
}

TEST(Staaten, CountryAndRegionKeys)
{
    // The packed keys are checked as exact numbers, so their layout is fixed by these tests.
    EXPECT_EQ(StaatOEKey(st_DE, DE_BY), 0x00010004u);
    EXPECT_EQ(StaatOEKey(st_CH, CH_ZH), 0x0033001Cu);
    EXPECT_EQ(StaatOEKey(st_TR, OE_XY), 0x00100024u);

    std::vector<uint32_t> keys;
    // OE_XY stands for the whole country only when the set holds none of that country's regions.
    // Otherwise one key per region is added in region order, and keys already present are not
    // added twice. A set with only other countries' regions adds nothing.
    StaatOEKeysAdd(keys, st_DE, TOrgEinheiten{OE_XY});
    EXPECT_EQ(keys, std::vector<uint32_t>{StaatOEKey(st_DE, OE_XY)});

    keys.clear();
    StaatOEKeysAdd(keys, st_DE, TOrgEinheiten{OE_XY, DE_BW});
    EXPECT_EQ(keys, std::vector<uint32_t>{StaatOEKey(st_DE, DE_BW)});

    StaatOEKeysAdd(keys, st_DE, TOrgEinheiten{DE_HH, DE_BW, AT_WI});
    EXPECT_EQ(keys, (std::vector<uint32_t>{StaatOEKey(st_DE, DE_BW), StaatOEKey(st_DE, DE_HH)}));

    keys.clear();
    StaatOEKeysAdd(keys, st_FR, TOrgEinheiten{DE_BW});
    EXPECT_TRUE(keys.empty());
    StaatOEKeysAdd(keys, st_FR, TOrgEinheiten{OE_XY});
    EXPECT_EQ(keys, std::vector<uint32_t>{StaatOEKey(st_FR, OE_XY)});
}

TEST(Staaten, RegionSetHoldsBitPerRegion)
{
    TOrgEinheiten s{CH_ZH, DE_BW};
    // Each region is the bit at its number, DE_BW bit 0 and CH_ZH bit 51, and FromBits keeps only
    // the 52 region bits.
    EXPECT_EQ(s.Bits(), (uint64_t{1} << 51) | 1u);
    s.Exclude(DE_BW);
    EXPECT_TRUE(s.Contains(CH_ZH));
    EXPECT_FALSE(s.Contains(DE_BW));
    EXPECT_EQ(TOrgEinheiten::FromBits(~uint64_t{0}).Bits(), (uint64_t{1} << 52) - 1);
}

}  // namespace
