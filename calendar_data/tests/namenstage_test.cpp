/*
 * Checks the name-day list: how GetText picks, orders and limits the names of one day,
 * alphabetical order and re-sorting by index, the binary file record and its rejection of bad days
 * or short files, and the copy of a shared template into the user's file. Each test gets a fresh
 * list from InitNamenstage in the fixture's constructor, and DoneNamenstage tears it down. Neu
 * takes the month before the day, while GetText takes the day before the month.
 */
#include "calendar_data/namenstage.h"

#include "base/basics_folders.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <utility>

using namespace kalender_test;

namespace {

class NamenstageTest : public ::testing::Test {
protected:
    // FOrdner is a member, so it is built before the constructor body calls InitNamenstage, and it
    // is still alive when the destructor calls DoneNamenstage.
    NamenstageTest() : FOrdner(QStringLiteral("namenstage")) { InitNamenstage(); }
    ~NamenstageTest() override { DoneNamenstage(); }

    // Builds an entry, hands ownership to Namenstage through Add and returns the pointer Add gives
    // back, so a test can change the entry later. Entries are shown unless Anzeigen is false.
    static TNamenstag* Neu(uint16_t Monat, uint16_t Tag, int32_t Index, const char* Name, bool Weiblich,
                           bool Anzeigen = true)
    {
        auto item = std::make_unique<TNamenstag>();
        item->SetMonat(Monat);
        item->SetTag(Tag);
        item->SetIndex(Index);
        item->SetName(QString::fromUtf8(Name));
        item->SetWeiblich(Weiblich);
        item->SetAnzeigen(Anzeigen);
        return Namenstage->Add(std::move(item));
    }

    TDatenOrdner FOrdner;
};

TEST_F(NamenstageTest, DayTextsByGenderOrderAndLimit)
{
    // H is hidden, so it must never appear. F and M are ordered by their indexes 1 and 2. The
    // entries on 2 and 4 May sit on neighbouring days and must be left out.
    Neu(5, 3, 3, "H", true, false);
    Neu(5, 3, 2, "M", false);
    Neu(5, 3, 1, "F", true);
    Neu(5, 2, 1, "Vortag", true);
    Neu(5, 4, 1, "Folgetag", false);
    struct Fall {
        TNTArten Arten;
        TNTReihenfolge Reihenfolge;
        const char* Text;
    };
    // The day comes first in GetText, so 3, 5 is 3 May. List order puts F (index 1) before M
    // (index 2), and ntrMdannW puts the man first.
    const Fall Faelle[] = {
        {ntaAlle, ntrWieListe, "F, M"},   {ntaAlle, ntrWdannM, "F, M"},     {ntaAlle, ntrMdannW, "M, F"},
        {ntaWeibliche, ntrWieListe, "F"}, {ntaMaennlich, ntrMdannW, "M"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(Namenstage->GetText(3, 5, f.Arten, f.Reihenfolge, false, 0), QString::fromUtf8(f.Text)) << f.Text;
    // 1 May has no entries, so the text is an empty string.
    EXPECT_EQ(Namenstage->GetText(1, 5, ntaAlle, ntrWieListe, false, 0), QString());

    // At most one of each run; one gender only gives that gender's names.
    Neu(7, 1, 1, "F1", true);
    Neu(7, 1, 2, "M1", false);
    Neu(7, 1, 3, "F2", true);
    Neu(7, 1, 4, "M2", false);
    // With a limit of 1 and women first, one woman and one man are shown: F1, M1. In list order a
    // limit of 3 keeps the first three by index. A limit of -1 shows every name, with the men
    // first.
    EXPECT_EQ(Namenstage->GetText(1, 7, ntaAlle, ntrWdannM, false, 1), QStringLiteral("F1, M1"));
    EXPECT_EQ(Namenstage->GetText(1, 7, ntaAlle, ntrWieListe, false, 3), QStringLiteral("F1, M1, F2"));
    EXPECT_EQ(Namenstage->GetText(1, 7, ntaAlle, ntrMdannW, false, -1), QStringLiteral("M1, M2, F1, F2"));
    Neu(7, 2, 1, "Nur", true);
    Neu(7, 2, 2, "Frauen", true);
    // A day that has only women gives the same text whichever gender comes first.
    EXPECT_EQ(Namenstage->GetText(2, 7, ntaAlle, ntrWdannM, false, 0), QStringLiteral("Nur, Frauen"));
    EXPECT_EQ(Namenstage->GetText(2, 7, ntaAlle, ntrMdannW, false, 0), QStringLiteral("Nur, Frauen"));
}

TEST_F(NamenstageTest, AlphabeticalOrderIgnoresIndexAndCase)
{
    // Both names sit on 29 February, which is accepted as a day. Zora, on 28 February, must not
    // appear.
    TNamenstag* berta = Neu(2, 29, 1, "Berta", true);
    Neu(2, 29, 2, "anna", true);
    Neu(2, 28, 1, "Zora", true);
    // With the alphabetical flag the order ignores case and index, so anna comes before Berta.
    // Without it, the indexes 1 and 2 decide.
    EXPECT_EQ(Namenstage->GetText(29, 2, ntaAlle, ntrWieListe, true, 0), QStringLiteral("anna, Berta"));
    EXPECT_EQ(Namenstage->GetText(29, 2, ntaAlle, ntrWieListe, false, 0), QStringLiteral("Berta, anna"));

    // After Berta's index becomes 5, SortIndex reorders the list, so FillStrings gives anna (2)
    // before Berta (5). Each string carries its entry as its object.
    berta->SetIndex(5);
    Namenstage->SortIndex();
    TStringList liste;
    Namenstage->FillStrings(liste, 29, 2);
    EXPECT_EQ(liste.ToQStringList(), (QStringList{QStringLiteral("anna"), QStringLiteral("Berta")}));
    EXPECT_EQ(liste.Objects(1), berta);

    // Delete takes Berta out of the list, leaving anna and Zora.
    Namenstage->Delete(berta);
    EXPECT_EQ(Namenstage->GetText(29, 2, ntaAlle, ntrWieListe, true, 0), QStringLiteral("anna"));
    EXPECT_EQ(Namenstage->Count(), 2);
}

TEST_F(NamenstageTest, FileRecordRoundTripAndDamage)
{
    // The first byte is the entry count. It is followed by month 12, day 24, index 1, not female,
    // the name and the shown flag. Write must produce exactly these bytes again.
    const QByteArray datei = Int8(1) + Int8(12) + Int8(24) + Int8(1) + Bool(false) + Str("Adam") + Bool(true);
    SchreibeDatei(Namenstage->DateiPfad(), datei);
    ASSERT_TRUE(Namenstage->Read());
    ASSERT_EQ(Namenstage->Count(), 1);
    const TNamenstag* adam = Namenstage->Items(0);
    EXPECT_EQ(adam->Monat(), 12);
    EXPECT_EQ(adam->Tag(), 24);
    EXPECT_EQ(adam->Index(), 1);
    EXPECT_FALSE(adam->Weiblich());
    EXPECT_EQ(adam->Name(), QStringLiteral("Adam"));
    EXPECT_TRUE(adam->Anzeigen());
    Namenstage->Write();
    EXPECT_EQ(LeseDatei(Namenstage->DateiPfad()), datei);

    // A day no month has, and a file that ends early.
    const QByteArray falsch[] = {
        Int8(1) + Int8(13) + Int8(1) + Int8(1) + Bool(false) + Str("X") + Bool(true),
        Int8(1) + Int8(2) + Int8(30) + Int8(1) + Bool(false) + Str("X") + Bool(true),
        Int8(2) + datei.mid(Int8(1).size()),
    };
    // Month 13, 30 February, and a count of 2 followed by only one record must each make Read
    // fail.
    for (const QByteArray& f : falsch) {
        SchreibeDatei(Namenstage->DateiPfad(), f);
        EXPECT_FALSE(Namenstage->Read());
    }
    EXPECT_EQ(Namenstage->Count(), 1);
}

TEST_F(NamenstageTest, AMissingUserFileIsCopiedFromTheSharedFolder)
{
    // The data folder comes from ZEITKORB_DATA_DIR, so the template path must lie under the test
    // folder. Removing the template leaves Read nothing to copy.
    const QString installiert = zk::testing::MakeTestDir(QStringLiteral("namenstage_installiert"));
    qputenv("ZEITKORB_DATA_DIR", installiert.toLocal8Bit());
    const QString vorlage = TNamenstage::VorlagePfad();
    ASSERT_TRUE(vorlage.startsWith(installiert)) << qPrintable(vorlage);
    QFile::remove(vorlage);

    // Without the template, Read fails and must not create a user file.
    EXPECT_FALSE(Namenstage->Read());
    EXPECT_EQ(Namenstage->Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(Namenstage->DateiPfad()));

    const QByteArray inhalt = Int8(1) + Int8(12) + Int8(24) + Int8(1) + Bool(false) + Str("Adam") + Bool(true);
    QDir().mkpath(QFileInfo(vorlage).path());
    SchreibeDatei(vorlage, inhalt);
    // The template is made read-only for its owner. Read must still copy it byte for byte into the
    // user's file.
    QFile::setPermissions(vorlage, QFile::ReadOwner);
    ASSERT_TRUE(Namenstage->Read());
    EXPECT_EQ(Namenstage->GetText(24, 12, ntaAlle, ntrWieListe, false, 0), QStringLiteral("Adam"));
    EXPECT_EQ(LeseDatei(Namenstage->DateiPfad()), inhalt);
    EXPECT_EQ(LeseDatei(vorlage), inhalt);

    // The copy is the user's to change; the shared file stays as it was.
    Neu(1, 1, 1, "Neu", true);
    Namenstage->Write();
    EXPECT_EQ(LeseDatei(vorlage), inhalt);
    ASSERT_TRUE(Namenstage->Read());
    EXPECT_EQ(Namenstage->Count(), 2);
    // Write permission and the environment are put back for the tests that follow.
    QFile::setPermissions(vorlage, QFile::ReadOwner | QFile::WriteOwner);
    qunsetenv("ZEITKORB_DATA_DIR");
}

TEST_F(NamenstageTest, TheShippedListHoldsValidDaysInTableOrder)
{
    // DatenVerzeichnis is pointed at the folder of the shipped file named by
    // ZK_NAMENSTAGE_VORLAGE, so Read loads that list.
    DatenVerzeichnis = QFileInfo(QStringLiteral(ZK_NAMENSTAGE_VORLAGE)).path() + PathDelim;
    ASSERT_TRUE(Namenstage->Read());
    ASSERT_GT(Namenstage->Count(), 150);
    std::map<std::pair<int, int>, int> indexe;
    for (int i = 0; i < Namenstage->Count(); ++i) {
        const TNamenstag* item = Namenstage->Items(i);
        ASSERT_GE(item->Monat(), 1);
        ASSERT_LE(item->Monat(), 12);
        ASSERT_GE(item->Tag(), 1);
        // 2024 is a leap year, so 29 February counts as a valid day.
        ASSERT_LE(item->Tag(), DaysInAMonth(2024, item->Monat()));
        EXPECT_TRUE(item->Anzeigen());
        EXPECT_FALSE(item->Name().isEmpty());
        // Entries are counted per month and day in file order, so the n-th entry of a day must
        // carry index n. For example, the second entry of 29 June expects index 2.
        const int erwartet = ++indexe[std::make_pair(int(item->Monat()), int(item->Tag()))];
        EXPECT_EQ(item->Index(), erwartet) << item->Monat() << "." << item->Tag();
    }
    struct Fall {
        uint16_t Tag, Monat;
        const char* Name;
    };
    const Fall Faelle[] = {{19, 3, "Josef"},  {24, 6, "Johannes"}, {29, 6, "Peter"},
                           {29, 6, "Paul"},   {11, 11, "Martin"},  {6, 12, "Nikolaus"}};
    for (const Fall& f : Faelle) {
        const QStringList namen =
            Namenstage->GetText(f.Tag, f.Monat, ntaAlle, ntrWieListe, false, 0).split(QStringLiteral(", "));
        EXPECT_TRUE(namen.contains(QString::fromUtf8(f.Name))) << f.Name;
    }
    // 29 June must hold exactly these two names, with Peter first by index.
    EXPECT_EQ(Namenstage->GetText(29, 6, ntaAlle, ntrWieListe, false, 0), QStringLiteral("Peter, Paul"));
}

}  // namespace
