/*
 * Tests the recurring appointments: the dates each rule kind yields, exclusions around holidays,
 * weekdays and single dates, the order and texts of a day's entries, night appointments past
 * midnight, painting, the data file and the older exchange file. The TerminTest fixture supplies
 * German holidays, the lists and the group FGruppe. Neu adds rules to WTermine, which owns them.
 * Before a day is queried with TermineAmTag or painted, the tests run BerechneTermine for a state,
 * group and year.
 */
#include "calendar_data/tests/termin_test_hilfen.h"

#include "platform/gdiplus/gp_hatch.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QFileInfo>
#include <QStandardItemModel>

using namespace kalender_test;

namespace {

class WTermineTest : public TerminTest {
protected:
    // Creates a rule in FGruppe with its kind, its number X and its start date. The pointer stays
    // valid until the rule is deleted from WTermine.
    TWTerminInfo* Neu(const QString& Text, TWTerminArt Art, int32_t X, TDateTime Start)
    {
        auto info = std::make_unique<TWTerminInfo>(FGruppe);
        info->SetText(Text);
        info->SetArt(Art);
        info->SetXValue(X);
        info->SetStartDatum(Start);
        return WTermine->AddInfo(std::move(info));
    }

    // Computes one rule's dates in Germany for the years Von to Bis and returns them as dd.MM.yyyy
    // text, in the order the computation gives them.
    std::vector<QString> Daten(TWTerminInfo& Info, uint16_t Von, uint16_t Bis)
    {
        std::vector<TWTBerechTag> liste;
        Info.BerechneTermine(st_DE, OE_XY, FGruppe, Von, Bis, false, true, false, liste);
        std::vector<QString> daten;
        for (const TWTBerechTag& e : liste)
            daten.push_back(DatumText(TerminTag(e.Datum)));
        return daten;
    }

    // TermineAmTag returns a pointer range [von, bis) into the results computed for that day.
    std::vector<QString> TagesTexte(uint16_t Tag, uint16_t Monat, uint16_t Jahr)
    {
        WTermine->BerechneTermine(st_DE, OE_XY, FGruppe, Jahr, Jahr, false);
        int64_t tag = 0;
        TagNummer(Jahr, Monat, Tag, tag);
        std::vector<QString> texte;
        const auto [von, bis] = WTermine->TermineAmTag(tag);
        for (const TWTBerechTag* e = von; e != bis; ++e)
            texte.push_back(e->Termin->Text());
        return texte;
    }
};

TEST_F(WTermineTest, RulesGiveTheirDates)
{
    // When Alle is false, only the first dates are compared: the result is cut to the length of
    // Erwartet, so a rule that runs all year lists just its start.
    struct TFall {
        const char* Name;
        TWTerminArt Art;
        int32_t X;
        uint16_t WTag, Tag, Monat;
        TDateTime Start;
        uint16_t Jahr;
        bool Alle;
        std::vector<QString> Erwartet;
    };
    // Every month from 31 January clamps to each month's last day (29 February, 30 April).
    // Thirteen months from 15 January 2023 gives 15 February 2024. For every ten days from 1
    // January 2020, 1 January 2024 is day 1461, and the next multiple of ten, 1470, is 10 January.
    // WTag counts Monday as 1. A weekday of 9, an interval of 0 or a negative interval gives
    // nothing.
    const TFall Faelle[] = {
        {"every month from the 31st", wtaAlleXMonate, 1, 1, 1, 1, D(31, 1, 2024), 2024, false,
         {"31.01.2024", "29.02.2024", "31.03.2024", "30.04.2024", "31.05.2024"}},
        {"13 months as older files hold", wtaAlleXMonate, 13, 1, 1, 1, D(15, 1, 2023), 2024, true, {"15.02.2024"}},
        {"day 30 of every month", wtaJedenXTag, 30, 1, 1, 1, 0, 2024, false,
         {"30.01.2024", "29.02.2024", "30.03.2024"}},
        {"fifth Friday", wtaJedenXWoTag, 5, 5, 1, 1, 0, 2024, true,
         {"29.03.2024", "31.05.2024", "30.08.2024", "29.11.2024"}},
        {"4th Thursday on or after 1 November", wtaDerXWoTag, 4, 4, 1, 11, 0, 2018, true, {"22.11.2018"}},
        {"29 February in a common year", wtaDerXWoTag, 1, 1, 29, 2, 0, 2023, true, {}},
        {"Mondays from a Wednesday", wtaJedenWoTag, 1, 1, 1, 1, D(3, 1, 2024), 2024, false,
         {"08.01.2024", "15.01.2024"}},
        {"every two weeks from the year before", wtaAlleXWochen, 2, 1, 1, 1, D(25, 12, 2023), 2024, false,
         {"08.01.2024", "22.01.2024"}},
        {"every ten days from four years before", wtaAlleXTage, 10, 1, 1, 1, D(1, 1, 2020), 2024, false,
         {"10.01.2024", "20.01.2024"}},
        {"weekday 9", wtaJedenWoTag, 1, 9, 1, 1, D(3, 1, 2024), 2024, true, {}},
        {"interval 0", wtaAlleXTage, 0, 1, 1, 1, D(3, 1, 2024), 2024, true, {}},
        {"interval -3 months", wtaAlleXMonate, -3, 1, 1, 1, D(3, 1, 2024), 2024, true, {}},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TWTerminInfo* t = Neu(QStringLiteral("T"), f.Art, f.X, f.Start);
        t->SetWTag(f.WTag);
        t->SetTag(f.Tag);
        t->SetMonat(f.Monat);
        std::vector<QString> daten = Daten(*t, f.Jahr, f.Jahr);
        if (!f.Alle)
            daten.resize(std::min(daten.size(), f.Erwartet.size()));
        EXPECT_EQ(daten, f.Erwartet);
    }
}

TEST_F(WTermineTest, ExclusionsAroundAHoliday)
{
    // Ascension Day 2024 is Thursday 9 May.
    struct TFall {
        const char* Name;
        std::function<void(TWTerminInfo&)> Setze;
        std::vector<QString> Erwartet;
    };
    // A daily rule limited to 8–10 May runs with one exclusion at a time, and each case drops one
    // day. SetAusgWoTag uses 3 for Thursday, one less than WTag's numbering.
    const TFall Faelle[] = {
        {"none", [](TWTerminInfo&) {}, {"08.05.2024", "09.05.2024", "10.05.2024"}},
        {"before", [](TWTerminInfo& t) { t.SetAusgVorFT(true); }, {"09.05.2024", "10.05.2024"}},
        {"on", [](TWTerminInfo& t) { t.SetAusgAnFT(true); }, {"08.05.2024", "10.05.2024"}},
        {"after", [](TWTerminInfo& t) { t.SetAusgNachFT(true); }, {"08.05.2024", "09.05.2024"}},
        {"Thursdays", [](TWTerminInfo& t) { t.SetAusgWoTag(3, true); }, {"08.05.2024", "10.05.2024"}},
        {"single date", [](TWTerminInfo& t) {
             QStandardItemModel liste;
             auto* zeile = new QStandardItem;
             zeile->setData(QVariant::fromValue(qlonglong(TerminTag(D(10, 5, 2024)))), Qt::UserRole);
             zeile->setCheckable(true);
             zeile->setCheckState(Qt::Checked);
             liste.appendRow(zeile);
             t.SetzteAusgTermine(liste);
         },
         {"08.05.2024", "09.05.2024"}},
        {"outside the period", [](TWTerminInfo& t) {
             // Setze runs after the set-up, so this narrows the period to 9 May alone.
             t.SetZeitraum(true);
             t.SetAbDatum(D(9, 5, 2024));
             t.SetBisDatum(D(9, 5, 2024));
         },
         {"09.05.2024"}},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TWTerminInfo* t = Neu(QStringLiteral("Täglich"), wtaAlleXTage, 1, D(8, 5, 2024));
        t->SetZeitraum(true);
        t->SetAbDatum(D(8, 5, 2024));
        t->SetBisDatum(D(10, 5, 2024));
        f.Setze(*t);
        EXPECT_EQ(Daten(*t, 2024, 2024), f.Erwartet);
        // Each case's rule is deleted again, so the list holds only one case at a time.
        WTermine->DeleteInfo(t);
    }
}

TEST_F(WTermineTest, OccurrencesOfADaySortByRuleAllDayStartAndText)
{
    TWTerminInfo* monatlich = Neu(QStringLiteral("Beitrag"), wtaAlleXMonate, 1, D(6, 5, 2024));
    monatlich->SetGanztaegig(true);
    TWTerminInfo* neun = Neu(QStringLiteral("A neun"), wtaAlleXTage, 1, D(1, 5, 2024));
    neun->SetBeginn(Uhr(9));
    TWTerminInfo* acht = Neu(QStringLiteral("Z acht"), wtaAlleXTage, 1, D(1, 5, 2024));
    acht->SetBeginn(Uhr(8));
    TWTerminInfo* ganz = Neu(QStringLiteral("M ganz"), wtaAlleXTage, 1, D(1, 5, 2024));
    ganz->SetGanztaegig(true);
    // On 6 May 2024 the daily rules come before the monthly one, all-day before timed, and timed
    // ones by start time. "Z acht" (8:00) precedes "A neun" (9:00) despite its text, and the
    // monthly "Beitrag" is last even though it is all-day.
    EXPECT_EQ(TagesTexte(6, 5, 2024), (std::vector<QString>{"M ganz", "Z acht", "A neun", "Beitrag"}));
}

TEST_F(WTermineTest, NextDayEntriesOnlyForTheAnswersThatAskForThem)
{
    TWTerminInfo* nacht = Neu(QStringLiteral("Nachtdienst"), wtaAlleXWochen, 1, D(1, 1, 2024));
    nacht->SetBeginn(Uhr(22));
    nacht->SetEnde(Uhr(6));
    nacht->SetMarkieren(true);
    bool hat = false;
    // The night runs weekly from 22:00 to 06:00, starting 1 January, so 2 January is its second
    // day. With the bool before hat false the name is given; with it true the name is empty. hat
    // is set in both cases.
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, FGruppe, 2, 1, 2024, QStringLiteral(", "), false, hat),
              QStringLiteral("Nachtdienst"));
    EXPECT_TRUE(hat);
    // The day column does not show the night's second day as an appointment.
    EXPECT_FALSE(SammleTermineTag(st_DE, OE_XY, FGruppe, 2, 1, 2024, true, false));
    hat = false;
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, FGruppe, 2, 1, 2024, QStringLiteral(", "), true, hat),
              QString());
    EXPECT_TRUE(hat);
    // GetTermin finds the rule on its second day but not on 3 January.
    EXPECT_EQ(WTermine->GetTermin(st_DE, OE_XY, FGruppe, 2, 1, 2024), nacht);
    EXPECT_EQ(WTermine->GetTermin(st_DE, OE_XY, FGruppe, 3, 1, 2024), nullptr);
}

TEST_F(WTermineTest, AnotherCountryComputesAgain)
{
    TWTerminInfo* t = Neu(QStringLiteral("Training"), wtaAlleXTage, 1, D(1, 1, 2024));
    t->SetAusgAnFT(true);
    bool hat = false;
    // 3 October is a holiday in Germany only.
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, FGruppe, 3, 10, 2024, QString(), false, hat), QString());
    // Passing st_AT computes again instead of reusing the German result, in which 3 October was
    // excluded.
    EXPECT_EQ(WTermine->GetTerminName(st_AT, OE_XY, FGruppe, 3, 10, 2024, QString(), false, hat),
              QStringLiteral("Training"));
    // Another group has none.
    EXPECT_EQ(WTermine->GetTermin(st_AT, OE_XY, TerminGruppen->Standard(), 3, 10, 2024), nullptr);
}

TEST_F(WTermineTest, NightBarsOnBothDaysAndTheTextOnTheFirst)
{
    TWTerminInfo* nacht = Neu(QStringLiteral("Nacht"), wtaAlleXWochen, 1, D(1, 1, 2024));
    nacht->SetBeginn(Uhr(22));
    nacht->SetEnde(Uhr(6));
    nacht->SetMarkieren(true);
    nacht->SetFarbe(0xFFFF0000);
    nacht->SetMuster(HatchStyleTotal);
    WTermine->BerechneTermine(st_DE, OE_XY, FGruppe, 2024, 2024, true);
    const TGPRectF zelle(0, 0, 240, 20);
    auto tag1 = Zeichne(240, 20, [&](TMyGraphics& g) { WTermine->PaintZeitraum(g, zelle, false, D(1, 1, 2024)); });
    // The 240-pixel cell spans 24 hours at ten pixels an hour. So 22:00 starts the bar at x 220 on
    // 1 January, and 06:00 ends the next day's bar at x 60. Edges may be blended, hence the
    // tolerance of one.
    EXPECT_NEAR(Getoent(*tag1, 10).first, 220, 1);
    EXPECT_EQ(Getoent(*tag1, 10).second, 240);
    EXPECT_EQ(Pixel(*tag1, 230, 10), 0xFFFF0000u);
    EXPECT_EQ(nacht->TxtRect().X, 220);
    auto tag2 = Zeichne(240, 20, [&](TMyGraphics& g) { WTermine->PaintZeitraum(g, zelle, false, D(2, 1, 2024)); });
    EXPECT_EQ(Getoent(*tag2, 10).first, 0);
    EXPECT_NEAR(Getoent(*tag2, 10).second, 60, 1);
    EXPECT_EQ(Pixel(*tag2, 30, 10), 0xFFFF0000u);
    EXPECT_EQ(nacht->TxtRect().X, 220) << "the next day keeps the first day's text place";

    TFontInfo font(QStringLiteral("Arial"), 8, 0xFF0000FF);
    auto text2 = Zeichne(240, 20, [&](TMyGraphics& g) {
        WTermine->PaintText(g, font, StringAlignmentNear, StringAlignmentNear, 0, 2, 1, 2024, false);
    });
    // PaintText for 2 January draws nothing: every pixel of row 10 stays white.
    EXPECT_EQ(Spalten(*text2, 10, 0xFFFFFFFF), std::make_pair(0, 240));

    // A hatch leaves its gaps transparent: the white below shows.
    nacht->SetMuster(HatchStyleHorizontal);
    auto schraffiert =
        Zeichne(240, 20, [&](TMyGraphics& g) { WTermine->PaintZeitraum(g, zelle, false, D(1, 1, 2024)); });
    // Counting one column over all rows shows both the white gaps and the red lines.
    int weiss = 0, rot = 0;
    for (int y = 0; y < 20; ++y) {
        weiss += Pixel(*schraffiert, 230, y) == 0xFFFFFFFF;
        rot += Pixel(*schraffiert, 230, y) == 0xFFFF0000;
    }
    EXPECT_GT(weiss, 0);
    EXPECT_GT(rot, 0);
}

TEST_F(WTermineTest, Texts)
{
    TWTerminInfo* t = Neu(QStringLiteral("Chor"), wtaJedenWoTag, 2, D(1, 1, 2024));
    t->SetWTag(3);
    t->SetBeginn(Uhr(19, 30));
    t->SetEnde(Uhr(21));
    EXPECT_EQ(t->GetTerminText(), QStringLiteral("19:30: Chor"));
    EXPECT_EQ(t->ListenText(), QStringLiteral("Chor (19:30 - 21:00)"));
    // wtaJedenWoTag with X 2 and WTag 3 reads as the 2nd Wednesday.
    EXPECT_EQ(t->TerminArtText(), QStringLiteral("Jeden 2. Mittwoch ab dem 01.01.2024"));
    EXPECT_EQ(t->ZeitraumText(), QStringLiteral("ganzjährig"));
    t->SetEndeOffen(true);
    EXPECT_EQ(t->ListenText(), QStringLiteral("Chor (19:30 -> ??" "?)"));
    t->SetGanztaegig(true);
    EXPECT_EQ(t->GetTerminText(), QStringLiteral("Chor"));
    EXPECT_EQ(t->ListenText(), QStringLiteral("Chor (ganztägig)"));
    t->SetZeitraum(true);
    // The time part 0.75 of AbDatum does not show in ZeitraumText.
    t->SetAbDatum(D(1, 4, 2024) + 0.75);
    t->SetBisDatum(D(30, 9, 2024));
    EXPECT_EQ(t->ZeitraumText(), QStringLiteral("01.04.2024 - 30.09.2024"));
    t->SetArt(wtaDerXWoTag);
    t->SetTag(1);
    t->SetMonat(11);
    EXPECT_EQ(t->TerminArtText(), QStringLiteral("Der 2. Mittwoch nach dem 1.11. jeden Jahres"));

    TStringList liste;
    WTermine->FuelleListe(liste, FGruppe);
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Objects(0), t);
}

TEST_F(WTermineTest, CheckListReplacesOnlyTheDatesItLists)
{
    TWTerminInfo* t = Neu(QStringLiteral("Monatlich"), wtaJedenXTag, 15, 0);
    QStandardItemModel alt;
    for (TDateTime d : {D(15, 1, 2001), D(15, 6, 2001)}) {
        auto* zeile = new QStandardItem;
        zeile->setData(QVariant::fromValue(qlonglong(TerminTag(d))), Qt::UserRole);
        zeile->setCheckable(true);
        zeile->setCheckState(Qt::Checked);
        alt.appendRow(zeile);
    }
    t->SetzteAusgTermine(alt);

    QStandardItemModel liste;
    // FuelleAusgTermine lists the rule's dates from 15 January of the current year in 36 rows.
    // Each row carries its day number under Qt::UserRole, and its text starts with the date and ",
    // ".
    t->FuelleAusgTermine(st_DE, OE_XY, liste);
    ASSERT_EQ(liste.rowCount(), 36);
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    EXPECT_EQ(liste.item(0)->data(Qt::UserRole).toLongLong(), TerminTag(D(15, 1, jahr)));
    EXPECT_TRUE(liste.item(0)->text().startsWith(DatumText(TerminTag(D(15, 1, jahr))) + QStringLiteral(", ")));
    // Only listed dates are replaced. Ticking row 1 excludes 15 February of this year, while the
    // unticked row 0 is not excluded. 15 June 2001 is not listed and stays excluded. The time part
    // 0.3 is ignored.
    liste.item(1)->setCheckState(Qt::Checked);
    t->SetzteAusgTermine(liste);
    EXPECT_TRUE(t->IstAusgTermin(D(15, 2, jahr) + 0.3));
    EXPECT_FALSE(t->IstAusgTermin(D(15, 1, jahr)));
    EXPECT_TRUE(t->IstAusgTermin(D(15, 6, 2001))) << "dates outside the listed years stay excluded";

    // Listed, unticked: no longer excluded.
    QStandardItemModel wieder;
    t->FuelleAusgTermine(st_DE, OE_XY, wieder);
    EXPECT_EQ(wieder.item(1)->checkState(), Qt::Checked);
    wieder.item(1)->setCheckState(Qt::Unchecked);
    t->SetzteAusgTermine(wieder);
    EXPECT_FALSE(t->IstAusgTermin(D(15, 2, jahr)));
}

TEST_F(WTermineTest, RecordsRoundTripThroughTheDataFile)
{
    TWTerminInfo* t = Neu(QStringLiteral("Stammtisch ä"), wtaDerXWoTag, 3, D(2, 2, 2024));
    t->SetAnzeigen(false);
    t->SetMarkieren(true);
    t->SetFarbe(0x80123456);
    t->SetMuster(7);
    t->SetZeitraum(true);
    t->SetAbDatum(D(1, 3, 2024));
    t->SetBisDatum(D(1, 9, 2024));
    t->SetBeginn(Uhr(18, 15));
    t->SetEnde(Uhr(23));
    t->SetEndeOffen(true);
    t->SetWTag(5);
    t->SetTag(28);
    t->SetMonat(2);
    t->SetAusgWoTag(6, true);
    t->SetAusgNachFT(true);
    t->SetAusgFerien(true);
    t->SetAusgUrlaub(ukSonst4, true);
    // A second rule in the standard group puts two groups in the list; after Read it comes first,
    // and the Stammtisch rule sits at index 1.
    Neu(QStringLiteral("Andere"), wtaAlleXTage, 2, D(1, 1, 2024))->SetGruppe(TerminGruppen->Standard());

    TMemoryStream vorher;
    {
        TWriter w(vorher, 1024);
        WTermine->WritePrint(w);
    }
    WTermine->Write();
    ASSERT_TRUE(WTermine->Read());
    ASSERT_EQ(WTermine->Count(), 2);
    EXPECT_EQ(WTermine->Items(1)->Text(), QStringLiteral("Stammtisch ä"));
    EXPECT_EQ(WTermine->Items(1)->Gruppe(), FGruppe);
    EXPECT_TRUE(WTermine->Items(1)->GetAusgUrlaub(ukSonst4));
    TMemoryStream nachher;
    {
        TWriter w(nachher, 1024);
        WTermine->WritePrint(w);
    }
    // WritePrint gives the same bytes before and after the Write/Read round trip, so every field
    // set above survives the data file.
    EXPECT_EQ(vorher.Bytes(), nachher.Bytes());
}

TEST_F(WTermineTest, DamagedRecordsEndInAReadError)
{
    // A rule beyond the seven and an excluded-date count beyond the bytes.
    for (const QByteArray& schwanz : {Int8(7) + Int8(1), Int8(6) + Int8(1)}) {
        // Both tails share this record. The first fails on the rule value 7. The second has a
        // valid rule and fails on the count of 1000000 excluded dates.
        QByteArray satz = Int8(0) + Str("T") + Bool(true) + Bool(false) + Int8(1) + Int8(53) + Bool(false)
            + Dbl(17, 45000) + Dbl(17, 45100) + Dbl(17, 0.5) + Dbl(17, 0.5) + Bool(false) + Bool(false) + schwanz
            + Int8(1) + Int8(1) + Int8(1) + Dbl(17, 45000);
        for (int i = 0; i < 21; ++i)
            satz += Bool(false);
        satz += Int32(1000000);
        SchreibeDatei(WTermine->DateiPfad(), Str("@ZKD_WTERMINE@") + Int8(1) + Int8(1) + satz);
        EXPECT_FALSE(WTermine->Read());
    }
}

TEST_F(WTermineTest, OlderExchangeFileImportsIntoTheGroup)
{
    // Version 1: no colour or times; version 2 with them.
    const QByteArray v1 = Str("@DZKWT@") + Int8(1) + Int8(2)
        // every 2 weeks from 1.1.2024, excluded on Sundays
        + Str("Alt") + Bool(true) + Bool(true) + Bool(false) + Int8(2) + Int8(2) + Dbl(17, D(1, 1, 2024))
        // day 5 of every month
        + Str("Miete") + Bool(true) + Bool(false) + Bool(true) + Int8(5) + Int8(4);
    // Read picks up Standard.dzkwt and puts its rules in the standard group with defaults:
    // all-day, begin and end 0.5, full hatch, an opaque colour, and a period that is off but spans
    // 2024.
    SchreibeDatei(DatenVerzeichnis + QStringLiteral("Standard.dzkwt"), v1);
    ASSERT_TRUE(WTermine->Read());
    ASSERT_EQ(WTermine->Count(), 2);
    const TWTerminInfo* alt = WTermine->Items(0);
    EXPECT_EQ(alt->Gruppe(), TerminGruppen->Standard());
    EXPECT_TRUE(alt->Ganztaegig());
    EXPECT_EQ(alt->Beginn(), 0.5);
    EXPECT_EQ(alt->Ende(), 0.5);
    EXPECT_EQ(alt->Muster(), HatchStyleTotal);
    EXPECT_EQ(alt->Farbe() >> 24, 0xFFu);
    EXPECT_TRUE(alt->GetAusgWoTag(6));
    EXPECT_FALSE(alt->Zeitraum());
    EXPECT_EQ(alt->AbDatum(), D(1, 1, 2024));
    EXPECT_EQ(alt->BisDatum(), D(31, 12, 2024));
    const TWTerminInfo* miete = WTermine->Items(1);
    EXPECT_TRUE(miete->AusgAnFT());
    // A rule stored without a start date gets 1 January 1899.
    EXPECT_EQ(miete->StartDatum(), D(1, 1, 1899));
    EXPECT_TRUE(QFileInfo::exists(WTermine->DateiPfad())) << "the import is saved at once";

    const QByteArray v2 = Str("@DZKWT@") + Int8(2) + Int8(1) + Str("Neu") + Bool(true) + Bool(false) + Bool(false)
        + Int8(1) + Int8(5) + Int8(2) + Bool(true) + Int32(0x0000FF) + Int8(0x40) + Int8(3) + Bool(false)
        + Dbl(21, 0.75) + Dbl(21, 0.8) + Bool(true);
    const QString datei = DatenVerzeichnis + QStringLiteral("import.dzkwt");
    SchreibeDatei(datei, v2);
    // Import adds to the chosen group. Version 2 adds colour, alpha, hatch and times: 0x0000FF
    // with alpha 0x40 becomes 0x40FF0000.
    ASSERT_TRUE(WTermine->Import(datei, FGruppe));
    const TWTerminInfo* neu = WTermine->Items(2);
    EXPECT_EQ(neu->Text(), QStringLiteral("Neu"));
    EXPECT_EQ(neu->Gruppe(), FGruppe);
    EXPECT_EQ(neu->Farbe(), 0x40FF0000u);
    EXPECT_EQ(neu->WTag(), 2);
    EXPECT_EQ(neu->Beginn(), 0.75);
    EXPECT_TRUE(neu->EndeOffen());

    // A record cut short: nothing of the file is added.
    SchreibeDatei(datei, Str("@DZKWT@") + Int8(2) + Int8(2) + v2.mid(Str("@DZKWT@").size() + 4)
                             + v2.mid(Str("@DZKWT@").size() + 4).chopped(3));
    // Import is all or nothing: the count stays at 3.
    EXPECT_FALSE(WTermine->Import(datei, FGruppe));
    EXPECT_EQ(WTermine->Count(), 3);

    // A file too short to hold its header is refused, and so is one with another header.
    SchreibeDatei(datei, Int8(1));
    EXPECT_FALSE(WTermine->Import(datei, FGruppe));
    SchreibeDatei(datei, Str("@DZKET@") + Int8(1) + Int8(0));
    EXPECT_FALSE(WTermine->Import(datei, FGruppe));
}

}  // namespace
