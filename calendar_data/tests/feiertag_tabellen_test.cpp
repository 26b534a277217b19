/*
 * Checks the built-in holiday tables against current law and the ids under which their rows are
 * stored. The fixture gives each test a data folder of its own and a fresh global Feiertage list,
 * and Read with no data file yields the tables. BerechneAlleDaten must run before Gilt, because
 * Gilt compares each entry's date of the last computed year. The last test shows the other path: a
 * list written and read back is taken as stored, with no rows added from the tables.
 */
#include "calendar_data/feiertage.h"

#include "calendar_data/tests/kalender_test_hilfen.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kalender_test;

namespace {

class FeiertagTabellenTest : public ::testing::Test {
protected:
    // FOrdner is set up before InitFeiertage, and DoneFeiertage runs in the destructor body, so
    // the list is shut down before the folder member is destroyed.
    FeiertagTabellenTest() : FOrdner(QStringLiteral("feiertag_tabellen")) { InitFeiertage(); }
    ~FeiertagTabellenTest() override { DoneFeiertage(); }

    // Whether a used and shown entry of the country, a holiday or a special
    // day, falls on the day of the year last computed and holds in the
    // region (none: in the whole country).
    static bool Gilt(TStaat Staat, std::optional<TOrgEinheit> Region, uint16_t Tag, uint16_t Monat,
                     bool Sondertag)
    {
        for (int i = 0; i < Feiertage->Count(); ++i) {
            const TFeiertagInfo* info = Feiertage->IntID(i);
            // With a region, the entry must hold there by IstFeiertag. Without one, only entries
            // not limited to regions count, so a holiday of some regions never passes as
            // country-wide.
            if (info->Staat() == Staat && info->Sondertag() == Sondertag && info->Verwenden() &&
                info->Anzeigen() && info->AktTag() == Tag && info->AktMonat() == Monat &&
                (Region ? info->IstFeiertag(*Region) : !info->NurInOrgEinh()))
                return true;
        }
        return false;
    }

    TDatenOrdner FOrdner;
};

}  // namespace

// 2027: Good Friday 26 March, Store Bededag (Easter + 26) 23 April.
TEST_F(FeiertagTabellenTest, HolidaysOfTodaysLaw)
{
    ASSERT_TRUE(Feiertage->Read());
    // Easter 2027 is 28 March, so Good Friday is 26 March and Easter + 26 is 23 April, the dates
    // the Austrian, Czech and Danish rows ask for.
    Feiertage->BerechneAlleDaten(2027, true);
    // Each row is asked twice, once among holidays and once among special days. Austria has Good
    // Friday only as a special day and Czechia as a holiday, while the rows of Bavaria, North
    // Rhine-Westphalia and Saxony expect false for both.
    const struct {
        TStaat Staat;
        std::optional<TOrgEinheit> Region;
        uint16_t Tag, Monat;
        bool Feiertag, Sondertag;
    } faelle[] = {
        {st_DE, DE_HB, 31, 10, true, false},   {st_DE, DE_HH, 31, 10, true, false},
        {st_DE, DE_NI, 31, 10, true, false},   {st_DE, DE_SH, 31, 10, true, false},
        {st_DE, DE_SN, 31, 10, true, false},   {st_DE, DE_BY, 31, 10, false, false},
        {st_DE, DE_ST, 6, 1, true, false},     {st_DE, DE_BW, 6, 1, true, false},
        {st_DE, DE_NW, 6, 1, false, false},    {st_DE, DE_BE, 8, 3, true, false},
        {st_DE, DE_MV, 8, 3, true, false},     {st_DE, DE_BY, 8, 3, false, false},
        {st_DE, DE_TH, 20, 9, true, false},    {st_DE, DE_SN, 20, 9, false, false},
        {st_AT, std::nullopt, 26, 3, false, true}, {st_CZ, std::nullopt, 26, 3, true, false},
        {st_DK, std::nullopt, 23, 4, false, true}, {st_LU, std::nullopt, 9, 5, true, false},
        {st_LU, std::nullopt, 5, 5, false, false}, {st_NL, std::nullopt, 27, 4, true, false},
        {st_NL, std::nullopt, 30, 4, false, false}, {st_PL, std::nullopt, 24, 12, true, false},
    };
    for (const auto& f : faelle) {
        const std::string wo = StaatKuerzel(f.Staat).toStdString() + " " + std::to_string(f.Tag) + "." +
                               std::to_string(f.Monat) + ".";
        EXPECT_EQ(Gilt(f.Staat, f.Region, f.Tag, f.Monat, false), f.Feiertag) << wo;
        EXPECT_EQ(Gilt(f.Staat, f.Region, f.Tag, f.Monat, true), f.Sondertag) << wo;
    }
}

TEST_F(FeiertagTabellenTest, OldIdsKeepTheirEntriesNewOnesFollow)
{
    ASSERT_TRUE(Feiertage->Read());
    ASSERT_EQ(Feiertage->Count(), 232);
    EXPECT_EQ(Feiertage->NextID(), 233);
    // Ids up to 227 are the older table rows and must keep their content. 228 to 232 follow for
    // days added later, two of them of kind ftAnwender with a name instead of a kind.
    const struct {
        int32_t IntID;
        TStaat Staat;
        TFeiertag Kind;
        bool Sondertag;
        const char* LandName;
    } faelle[] = {
        {1, st_XY, ftValentinstag, true, ""},
        {44, st_DE, ftReformationstag, false, ""},
        {53, st_AT, ftKarfreitag, true, ""},
        {132, st_NL, ftNL_Koenigentag, false, "Koningsdag"},
        {166, st_DK, ftDK_BussUndBettag, true, "Store Bededag"},
        {227, st_CZ, ftCZ_Kriegsveteranen, true, ""},
        {228, st_DE, ftWelfrauentag, false, ""},
        {229, st_DE, ftAnwender, false, ""},
        {230, st_LU, ftAnwender, false, "Europadag"},
        {231, st_PL, ftHeiligabend, false, ""},
        {232, st_CZ, ftKarfreitag, false, ""},
    };
    for (const auto& f : faelle) {
        const TFeiertagInfo* info = Feiertage->GetInfo(f.IntID);
        ASSERT_NE(info, nullptr) << f.IntID;
        EXPECT_EQ(info->Staat(), f.Staat) << f.IntID;
        EXPECT_EQ(info->Feiertag(), f.Kind) << f.IntID;
        EXPECT_EQ(info->Sondertag(), f.Sondertag) << f.IntID;
        EXPECT_EQ(info->LandName(), QString::fromUtf8(f.LandName)) << f.IntID;
    }
    // A day that is no longer a holiday is a working day like any special day.
    EXPECT_TRUE(Feiertage->GetInfo(53)->IstWerktag());
    EXPECT_FALSE(Feiertage->GetInfo(53)->Hervorheben());
    // Days without a kind of their own are fixed dates with a name.
    const TFeiertagInfo* kindertag = Feiertage->GetInfo(229);
    // Rows of kind ftAnwender carry a fixed date and their own name, here limited to Thuringia.
    EXPECT_EQ(kindertag->Art(), ftaFestesDatum);
    EXPECT_EQ(kindertag->Name(), QStringLiteral("Weltkindertag"));
    EXPECT_EQ(kindertag->OrgEinheiten(), TOrgEinheiten({DE_TH}));
    EXPECT_EQ(Feiertage->GetInfo(230)->Name(), QStringLiteral("Europatag"));
    EXPECT_EQ(Feiertage->GetInfo(230)->Tag(), 9);
    EXPECT_EQ(Feiertage->GetInfo(230)->Monat(), 5);
}

TEST_F(FeiertagTabellenTest, KoningsdagMovesOffSunday)
{
    const struct {
        uint16_t Jahr, Tag;
    } faelle[] = {{2025, 26}, {2026, 27}, {2027, 27}, {2031, 26}, {2036, 26}};
    for (const auto& f : faelle) {
        uint16_t tag = 0, monat = 0;
        FeiertagDatum(ftNL_Koenigentag, f.Jahr, tag, monat);
        EXPECT_EQ(tag, f.Tag) << f.Jahr;
        EXPECT_EQ(monat, 4) << f.Jahr;
    }
}

// A list read from its data file keeps what was stored: the tables apply
// only where nothing was read.
TEST_F(FeiertagTabellenTest, StoredListIsNotTouchedByTheTables)
{
    // Two entries reuse ids of table rows with other content: Austria's Good Friday as no special
    // day, and Reformation Day limited to Brandenburg and Saxony.
    auto karfreitag = std::make_unique<TFeiertagInfo>(st_AT, false, ftKarfreitag, QString(), true, true, false,
                                                      TOrgEinheiten{});
    karfreitag->SetIntID(53);
    Feiertage->AddInfo(std::move(karfreitag));
    auto reformation = std::make_unique<TFeiertagInfo>(st_DE, false, ftReformationstag, QString(), true, false,
                                                       true, TOrgEinheiten{DE_BB, DE_SN});
    reformation->SetIntID(44);
    Feiertage->AddInfo(std::move(reformation));
    Feiertage->Write();
    // Done and Init drop the list in memory, so Read has only the file just written.
    DoneFeiertage();
    InitFeiertage();

    ASSERT_TRUE(Feiertage->Read());
    // Only the two stored entries come back, with their stored values, and id 228 of the tables is
    // not added to a list read from a file.
    ASSERT_EQ(Feiertage->Count(), 2);
    EXPECT_FALSE(Feiertage->GetInfo(53)->Sondertag());
    EXPECT_EQ(Feiertage->GetInfo(44)->OrgEinheiten(), TOrgEinheiten({DE_BB, DE_SN}));
    EXPECT_EQ(Feiertage->GetInfo(228), nullptr);
}
