/*
 * Checks the list of printable pages a calendar offers for each kind and period: booklet sides and
 * leaves, month, week and book pages, together with the title and special page. Each entry has a
 * Text shown to the user and a Key. FuelleDruckSeiten puts the entries into a QListWidget with the
 * key in Qt::UserRole and checks those whose key was passed in. The booklet tables HeftBlaetter
 * and HeftBogen are checked for covering every page.
 */
#include "calendar/druck_seiten.h"
#include "calendar/tests/kalender_test_hilfen.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace {

// Keys of dated pages are compared against a date converted to int32_t this way.
int32_t Tag(int Jahr, int Monat, int Tag) { return int32_t(EncodeDate(Jahr, Monat, Tag)); }

// Every calendar here is A4 portrait. UpdateKalenderEnde runs after the start is set so the end
// follows it, and the tests call it again whenever the period length changes.
std::unique_ptr<TLayoutKalender> Kalender(TKalenderArt Art, TSeitenZeitraum Zeitraum, uint16_t Jahr)
{
    auto kalender = NeuerKalender(kfDIN_A4_Hochformat);
    kalender->SetKalenderArt(Art);
    kalender->SetSeitenZeitraum(Zeitraum);
    kalender->SetAnfangJahr(Jahr);
    kalender->UpdateKalenderEnde();
    return kalender;
}

TEST(DruckSeitenTest, BookletSheetsAndLeaves)
{
    TStandInPrinter printer;
    auto kalender = Kalender(kaHeftKalender, sz1Monat, 2021);

    // Two A4 pages a side of an A3 sheet.
    kalender->SetSelBlattFormat(ssDIN_A3);
    // Two pages a side give seven booklet entries, each naming a front (VS) and a back (RS) with
    // two pages each. The first key is 0 and the last is 7.
    ASSERT_EQ(kalender->SeitenProBlatt(), 2.0f);
    auto liste = DruckSeitenListe(*kalender, 1, 2021);
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("VS: Rückseite | Titelseite / RS: Sonderseite | Dez"));
    EXPECT_EQ(liste[0].Key, 0);
    EXPECT_EQ(liste[6].Text, QStringLiteral("VS: Jul | Mai / RS: Jun | Jun"));
    EXPECT_EQ(liste[6].Key, 7);

    // One A4 page spread over two A5 sheets: a leaf an entry.
    kalender->SetSelBlattFormat(ssDIN_A5);
    // Each leaf becomes one entry, so the count doubles to 14, and the last entry is keyed 12.
    ASSERT_EQ(kalender->BlaetterProSeite(), 2.0f);
    liste = DruckSeitenListe(*kalender, 1, 2021);
    ASSERT_EQ(liste.size(), 14u);
    EXPECT_EQ(liste.front().Text, QStringLiteral("VS: Titelseite / RS: Sonderseite"));
    EXPECT_EQ(liste.back().Text, QStringLiteral("VS: Dez / RS: Rückseite"));
    EXPECT_EQ(liste.back().Key, 12);

    // Starting in July, page 7 is January.
    kalender->SetJahresanfang(false);
    kalender->SetAnfangMonat(7);
    liste = DruckSeitenListe(*kalender, 7, 2021);
    EXPECT_EQ(liste[7].Text, QStringLiteral("VS: Dez / RS: Jan"));
}

TEST(DruckSeitenTest, BookletTablesHoldEveryPageOnceASide)
{
    // Every booklet type must place each of the 14 pages once on a front and once on a back. The
    // expected arrays are 14 long, so HeftSeiten must be 14. In HeftBogen the slots A to D of all
    // sheets together hold each page twice.
    for (THeftKalType typ : {hktAnfang, hktMitte, hktEnde}) {
        SCOPED_TRACE(int(typ));
        std::array<int, HeftSeiten> vorne{}, hinten{};
        for (const THeftBlatt& b : HeftBlaetter(typ)) {
            ++vorne[size_t(b.Vorne)];
            ++hinten[size_t(b.Hinten)];
        }
        EXPECT_EQ(vorne, (std::array<int, HeftSeiten>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(hinten, vorne);
        std::array<int, HeftSeiten> bogen{};
        for (const THeftBogen& b : HeftBogen(typ))
            for (int8_t s : {b.A, b.B, b.C, b.D})
                ++bogen[size_t(s)];
        // The title page stands on the first sheet twice: as the back cover and the front.
        EXPECT_EQ(bogen, (std::array<int, HeftSeiten>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    }
}

TEST(DruckSeitenTest, MonthPages)
{
    TStandInPrinter printer;
    auto kalender = Kalender(kaKlappKalender, sz2Monate, 2021);
    kalender->SetVerwTitelseite(false);
    kalender->SetVerwSonderseite(false);
    auto liste = DruckSeitenListe(*kalender, 1, 2021);
    // Two-month pages without title and special page give six entries for the year, each named by
    // its first and last month.
    ASSERT_EQ(liste.size(), 6u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("Januar 2021 - Februar 2021"));
    EXPECT_EQ(liste[0].Key, 44197);
    EXPECT_EQ(liste[5].Text, QStringLiteral("November 2021 - Dezember 2021"));

    kalender->SetSeitenZeitraum(sz3Monate);
    // Starting in November, a three-month page runs into the next year and is keyed by its first
    // day.
    liste = DruckSeitenListe(*kalender, 11, 2021);
    EXPECT_EQ(liste[0].Text, QStringLiteral("November 2021 - Januar 2022"));
    EXPECT_EQ(liste[0].Key, Tag(2021, 11, 1));

    // Title first, special page before or after the months.
    kalender->SetSeitenZeitraum(sz1Monat);
    kalender->SetVerwTitelseite(true);
    kalender->SetVerwSonderseite(true);
    kalender->SetSonderLage(slAnfang);
    liste = DruckSeitenListe(*kalender, 1, 2021);
    // Title, special page and 12 months make 14 entries; the title is keyed 0 and the special page
    // 13.
    ASSERT_EQ(liste.size(), 14u);
    EXPECT_EQ(liste[0].Key, 0);
    EXPECT_EQ(liste[1].Text, QStringLiteral("Sonderseite"));
    EXPECT_EQ(liste[1].Key, 13);
    EXPECT_EQ(liste[2].Text, QStringLiteral("Januar 2021"));
    kalender->SetSonderLage(slEnde);
    // slEnde moves the special page behind the months.
    EXPECT_EQ(DruckSeitenListe(*kalender, 1, 2021).back().Text, QStringLiteral("Sonderseite"));
}

TEST(DruckSeitenTest, BookPagesPairIntoSheets)
{
    TStandInPrinter printer;
    auto kalender = Kalender(kaBuchKalender, sz1Monat, 2021);
    kalender->SetVerwSonderseite(false);
    auto liste = DruckSeitenListe(*kalender, 1, 2021);
    // Title and 12 months are 13 pages paired front and back, so there are 7 sheets, the last with
    // a front only.
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("VS: Titelseite / RS: Jan 2021"));
    EXPECT_EQ(liste.back().Text, QStringLiteral("VS: Dez 2021"));
    EXPECT_EQ(liste.back().Key, Tag(2021, 12, 1));

    kalender->SetSeitenZeitraum(sz2Wochen);
    kalender->SetJahresanfang(false);
    kalender->SetAnfangWoche(12);
    kalender->SetZeitraumWochen(8);
    kalender->UpdateKalenderEnde();
    liste = DruckSeitenListe(*kalender, 1, 2021);
    // Eight weeks from week 12 in two-week pages make 4 pages, or 5 with the title, so 3 sheets.
    // The second sheet is keyed by the start of its front page, the second two-week page.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("VS: Titelseite / RS: 12. KW  - 13. KW 2021"));
    EXPECT_EQ(liste[1].Key, Tag(2021, 4, 5));
}

TEST(DruckSeitenTest, WeekPages)
{
    TStandInPrinter printer;
    auto kalender = Kalender(kaKlappKalender, szHWoche, 2021);
    kalender->SetVerwTitelseite(false);
    kalender->SetVerwSonderseite(true);
    kalender->SetJahresanfang(false);
    kalender->SetAnfangWoche(10);
    kalender->SetZeitraumWochen(2);
    kalender->UpdateKalenderEnde();
    auto liste = DruckSeitenListe(*kalender, 1, 2021);
    // Half-week pages split each week into two entries, the second starting three days later. Two
    // weeks give four entries, and the special page makes five.
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("10. KW (1/2) [08.03.2021 - 14.03.2021]"));
    EXPECT_EQ(liste[0].Key, Tag(2021, 3, 8));
    EXPECT_EQ(liste[1].Text, QStringLiteral("10. KW (2/2) [08.03.2021 - 14.03.2021]"));
    EXPECT_EQ(liste[1].Key, Tag(2021, 3, 11));
    EXPECT_EQ(liste[4].Text, QStringLiteral("Sonderseite"));

    kalender->SetSeitenZeitraum(sz3Wochen);
    kalender->SetZeitraumWochen(6);
    kalender->UpdateKalenderEnde();
    liste = DruckSeitenListe(*kalender, 1, 2021);
    // Six weeks in three-week pages are two entries plus the special page.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1].Text, QStringLiteral("13. - 15. KW [29.03.2021 - 18.04.2021]"));

    kalender->SetSeitenZeitraum(sz1Woche);
    EXPECT_EQ(DruckSeitenListe(*kalender, 1, 2021)[0].Text, QStringLiteral("10. KW [08.03.2021 - 14.03.2021]"));

    // A half-month period is neither: only title and special page.
    kalender->SetVerwTitelseite(true);
    kalender->SetSeitenZeitraum(szHMonat);
    liste = DruckSeitenListe(*kalender, 1, 2021);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Text, QStringLiteral("Titelseite"));
    EXPECT_EQ(liste[1].Text, QStringLiteral("Sonderseite"));
}

TEST(DruckSeitenTest, ListKeepsTheCheckedKeysAcrossARebuild)
{
    TStandInPrinter printer;
    auto kalender = Kalender(kaKlappKalender, sz1Monat, 2021);
    QListWidget seiten;
    kalender->FuelleDruckSeiten(seiten, {}, 1, 2021);
    // Title, 12 months and special page give 14 items. Item 3 is March, so its key is the first of
    // March.
    ASSERT_EQ(seiten.count(), 14);
    seiten.item(3)->setCheckState(Qt::Checked);
    QList<int32_t> gewaehlt;
    for (int i = 0; i < seiten.count(); ++i)
        if (seiten.item(i)->checkState() == Qt::Checked)
            gewaehlt.append(seiten.item(i)->data(Qt::UserRole).toInt());
    EXPECT_EQ(gewaehlt, QList<int32_t>{Tag(2021, 3, 1)});

    // Passing the checked keys back checks the same item after the rebuild and no other.
    kalender->FuelleDruckSeiten(seiten, gewaehlt, 1, 2021);
    ASSERT_EQ(seiten.count(), 14);
    for (int i = 0; i < seiten.count(); ++i)
        EXPECT_EQ(seiten.item(i)->checkState(), i == 3 ? Qt::Checked : Qt::Unchecked) << i;
    // The items are user-checkable.
    EXPECT_TRUE(seiten.item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
}

}  // namespace
