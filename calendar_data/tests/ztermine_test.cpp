/*
 * Tests the periodic appointments list and its appointment records. Each test uses the fixture to
 * add records to the shared ZTermine list in FGruppe. It then computes the dates of one year and
 * checks them as "dd.mm.yyyy" strings. It also covers exception days and the checklist that edits
 * them, cell painting, period queries, and a write/read round trip of the list file.
 */
#include "calendar_data/tests/termin_test_hilfen.h"

#include "platform/gdiplus/gp_hatch.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

using namespace kalender_test;

namespace {

class ZTermineTest : public TerminTest {
protected:
    // Builds an appointment with the deviating period and the holiday shift turned off, so each
    // test switches on only what it checks. Ownership passes to ZTermine, and the returned pointer
    // stays valid while the list holds the record.
    TZTerminInfo* Neu(const QString& Text, TZTerminArt Art, int32_t X, TDateTime Start)
    {
        auto info = std::make_unique<TZTerminInfo>(FGruppe);
        info->SetText(Text);
        info->SetArt(Art);
        info->SetXValue(X);
        info->SetStartDatum(Start);
        info->SetAltZeitraum(false);
        info->SetAusgFT(false);
        return ZTermine->AddInfo(std::move(info));
    }

    // Computes only this record's dates for the single year Jahr, using the same region arguments
    // as the list-wide calls, and returns them as date text in computed order.
    std::vector<QString> Daten(TZTerminInfo& Info, uint16_t Jahr)
    {
        TZTBerechTermine termine;
        Info.BerechneTermine(st_DE, OE_XY, FGruppe, Jahr, Jahr, true, false, termine);
        std::vector<QString> daten;
        for (int i = 0; i < termine.Count(); ++i)
            daten.push_back(DatumText(TerminTag(termine.GetItem(i)->Datum())));
        return daten;
    }

    static bool Enthaelt(const std::vector<QString>& Daten, const char* Datum)
    {
        return std::find(Daten.begin(), Daten.end(), QString::fromLatin1(Datum)) != Daten.end();
    }
};

// 1 January 2024 is a Monday, so the weekly rule gives Mondays. Between 1 April and 30 September
// every second Monday counts (8 April is skipped), and the weekly rhythm resumes on 7 October.
TEST_F(ZTermineTest, DeviatingIntervalWithinItsPeriod)
{
    TZTerminInfo* t = Neu(QStringLiteral("Tonne"), wtaAlleXWochen, 1, D(1, 1, 2024));
    t->SetAltZeitraum(true);
    t->SetAltAbDatum(D(1, 4, 2024));
    t->SetAltBisDatum(D(30, 9, 2024));
    t->SetAltIntervall(2);
    const std::vector<QString> daten = Daten(*t, 2024);
    for (const char* da : {"18.03.2024", "25.03.2024", "01.04.2024", "15.04.2024", "02.09.2024", "16.09.2024",
                           "30.09.2024", "07.10.2024"})
        EXPECT_TRUE(Enthaelt(daten, da)) << da;
    for (const char* nicht : {"08.04.2024", "09.09.2024", "23.09.2024"})
        EXPECT_FALSE(Enthaelt(daten, nicht)) << nicht;

    // An interval of 0 or less means no deviating period.
    for (int32_t alt : {0, -1}) {
        t->SetAltIntervall(alt);
        // A leap year that starts on a Monday has 366 days, which is 52 weeks plus 2 days, so it
        // has 53 Mondays: the plain weekly series.
        EXPECT_EQ(Daten(*t, 2024).size(), 53u) << alt;
    }
}

// Each monthly step builds on the previous result, not on the start day: 31 January clamps to 29
// February, and from then on the series stays on the 29th.
TEST_F(ZTermineTest, MonthlyStepsChainTheMonthEnd)
{
    TZTerminInfo* t = Neu(QStringLiteral("Monat"), wtaAlleXMonate, 1, D(31, 1, 2024));
    std::vector<QString> daten = Daten(*t, 2024);
    daten.resize(4);
    EXPECT_EQ(daten, (std::vector<QString>{"31.01.2024", "29.02.2024", "29.03.2024", "29.04.2024"}));
    // A step of 0 yields no dates at all, and switching the kind does not produce any either.
    t->SetXValue(0);
    EXPECT_TRUE(Daten(*t, 2024).empty());
    t->SetArt(wtaJedenWoTag);
    EXPECT_TRUE(Daten(*t, 2024).empty());
}

TEST_F(ZTermineTest, HolidayWeeksShiftTheDay)
{
    // Weekly on Thursdays from 4 January 2024, with the holiday shift on.
    TZTerminInfo* t = Neu(QStringLiteral("Abfuhr"), wtaAlleXWochen, 1, D(4, 1, 2024));
    t->SetAusgFT(true);
    struct TFall {
        bool ArbFrei;
        const char* Vorher;
        const char* Nachher;
    };
    // Each row gives a date without the shift and the date it must become. When both are equal,
    // the date must simply survive.
    const TFall Faelle[] = {
        {true, "02.05.2024", "03.05.2024"},   // 1 May, Wednesday, lies before
        {true, "28.03.2024", "27.03.2024"},   // Good Friday lies after
        {true, "09.05.2024", "10.05.2024"},   // Ascension Day itself
        {true, "30.05.2024", "30.05.2024"},   // Corpus Christi: a working day outside its regions
        {false, "30.05.2024", "31.05.2024"},
    };
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Vorher);
        t->SetAusgFTArbFrei(f.ArbFrei);
        const std::vector<QString> daten = Daten(*t, 2024);
        EXPECT_TRUE(Enthaelt(daten, f.Nachher));
        // The old date is only checked for absence when the appointment actually moved, since the
        // Corpus Christi row keeps its day.
        if (QLatin1String(f.Vorher) != QLatin1String(f.Nachher)) {
            EXPECT_FALSE(Enthaelt(daten, f.Vorher));
        }
    }

    // A weekday shift applies to the rules whose weekday varies.
    TZTerminInfo* tage = Neu(QStringLiteral("Alle 3 Tage"), wtaAlleXTage, 3, D(1, 1, 2024));
    // Weekday 0 shifted by 1 moves Monday 1 January to Tuesday 2 January. The every-3-days rule
    // lands on varying weekdays, so the shift applies to it.
    tage->SetAusgWoTag(0, true);
    tage->SetAusgWoTage(0, 1);
    EXPECT_TRUE(Enthaelt(Daten(*tage, 2024), "02.01.2024"));
    EXPECT_FALSE(Enthaelt(Daten(*tage, 2024), "01.01.2024"));
    t->SetAusgFT(false);
    // Weekday 3 is Thursday, counting from Monday 0. The weekly Thursday rule still keeps 4
    // January despite the shift.
    t->SetAusgWoTag(3, true);
    t->SetAusgWoTage(3, 1);
    EXPECT_TRUE(Enthaelt(Daten(*t, 2024), "04.01.2024")) << "weekly appointments keep their weekday";
}

TEST_F(ZTermineTest, ExceptionDayMovesTheOccurrence)
{
    TZTerminInfo* t = Neu(QStringLiteral("Abfuhr"), wtaAlleXWochen, 1, D(4, 1, 2024));
    t->SetAusgFT(true);
    // 3 May 2024 is a Friday. The alternate day is given with half a day added, and AltTag returns
    // it without the time part.
    auto ausnahme = std::make_unique<TAusgZTTag>(D(3, 5, 2024));
    ausnahme->SetAltTag(D(4, 5, 2024) + 0.5);
    EXPECT_EQ(ausnahme->AltTag(), D(4, 5, 2024));
    // The weekdays count from Monday 0, so Friday is 4 and Saturday is 5.
    EXPECT_EQ(ausnahme->WoTag(), 4);
    EXPECT_EQ(ausnahme->AltWoTag(), 5);
    // The list text uses ">>" for a move to a later day and "<<" for an earlier one, as the second
    // record below shows.
    EXPECT_EQ(ausnahme->GetListBoxText(), QStringLiteral("03.05.2024, Fr >> 04.05.2024, Sa"));
    t->AusgTage().Add(std::move(ausnahme));

    // The whole list is computed, so the exception must show up in the list's day index: the
    // occurrence appears on 4 May and disappears from 3 May.
    ZTermine->BerechneTermine(st_DE, OE_XY, FGruppe, 2024, 2024);
    const TZTBerechTag* tag = ZTermine->BerechTermine().FindeTermin(D(4, 5, 2024));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Termine(), std::vector<TZTerminInfo*>{t});
    EXPECT_EQ(ZTermine->BerechTermine().FindeTermin(D(3, 5, 2024)), nullptr);

    TAusgZTTag zurueck(D(4, 5, 2024));
    zurueck.SetAltTag(D(2, 5, 2024));
    EXPECT_EQ(zurueck.GetListBoxText(), QStringLiteral("04.05.2024, Sa << 02.05.2024, Do"));
}

TEST_F(ZTermineTest, CheckListGivesCopiesAndKeepsOtherYears)
{
    // Every 10th of the month, starting at date 0. One exception lies in 2001, and one on 10
    // February of the current year, which is taken from the system date.
    TZTerminInfo* t = Neu(QStringLiteral("Monat"), wtaJedenXTag, 10, 0);
    auto alt = std::make_unique<TAusgZTTag>(D(10, 3, 2001));
    alt->SetAltTag(D(11, 3, 2001));
    t->AusgTage().Add(std::move(alt));
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    auto dieses = std::make_unique<TAusgZTTag>(D(10, 2, jahr));
    dieses->SetAltTag(D(12, 2, jahr));
    t->AusgTage().Add(std::move(dieses));

    QStandardItemModel liste;
    TZTBerechTermine termine;
    std::vector<std::unique_ptr<TAusgZTTag>> objekte;
    // The model gets one checkable row per computed date, with a matching copied exception object
    // per row. The assertions rely on rows 0 to 2 being the 10th of January, February and March of
    // the current year.
    t->FuelleAusgTermine(st_DE, OE_XY, liste, termine, objekte);
    ASSERT_EQ(liste.rowCount(), 36);
    ASSERT_EQ(objekte.size(), 36u);
    EXPECT_EQ(liste.item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(liste.item(1)->text().contains(QStringLiteral(" >> ")));
    // The row's object is a copy, not the stored exception, so editing it changes nothing until
    // SetzteAusgTermine runs.
    EXPECT_NE(objekte[1].get(), t->AusgTage().GetAusnahme(D(10, 2, jahr)));
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);

    // Unchecking row 1 drops the February exception. Checking row 2 with a changed alternate day
    // adds a March exception.
    liste.item(1)->setCheckState(Qt::Unchecked);
    objekte[2]->SetAltTag(D(9, 3, jahr));
    liste.item(2)->setCheckState(Qt::Checked);
    t->SetzteAusgTermine(liste);
    EXPECT_EQ(t->AusgTage().GetAusnahme(D(10, 2, jahr)), nullptr);
    EXPECT_EQ(t->AusgTage().GetTermin(D(10, 3, jahr)), D(9, 3, jahr));
    // The 2001 exception is not among the rows and must survive the update.
    EXPECT_EQ(t->AusgTage().GetTermin(D(10, 3, 2001)), D(11, 3, 2001));
    // The copies are dropped before counting, which shows that the stored exceptions do not depend
    // on them.
    objekte.clear();
    EXPECT_EQ(t->AusgTage().Count(), 2);
}

TEST_F(ZTermineTest, ADayCellInAStripPerAppointment)
{
    // Three appointments every 5th day share 5 May 2024 and get red, green and blue.
    const ARGB farben[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int i = 0; i < 3; ++i) {
        TZTerminInfo* t = Neu(QString(QChar(u'A' + i)), wtaJedenXTag, 5, 0);
        t->SetFarbe(farben[i]);
    }
    ZTermine->BerechneTermine(st_DE, OE_XY, FGruppe, 2024, 2024);
    for (const bool hoch : {false, true}) {
        SCOPED_TRACE(hoch);
        // A wide cell of 30 by 10 splits into three vertical strips side by side. A tall cell of
        // 10 by 30 splits into stacked strips. Each sample point lies 5 px into strip i.
        const int b = hoch ? 10 : 30, h = hoch ? 30 : 10;
        auto bild = Zeichne(b, h, [&](TMyGraphics& g) { ZTermine->FillCellPart(g, TGPRectF(0, 0, b, h), D(5, 5, 2024)); });
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Pixel(*bild, hoch ? 5 : 5 + 10 * i, hoch ? 5 + 10 * i : 5), farben[i]) << i;
    }
    // 6 May has no appointment, so the cell stays white.
    auto leer = Zeichne(30, 10, [&](TMyGraphics& g) { ZTermine->FillCellPart(g, TGPRectF(0, 0, 30, 10), D(6, 5, 2024)); });
    EXPECT_EQ(Pixel(*leer, 15, 5), 0xFFFFFFFFu);

    // A hatch fills on a transparent ground.
    ZTermine->Items(0)->SetMuster(HatchStyleVertical);
    auto schraffiert =
        Zeichne(30, 10, [&](TMyGraphics& g) { ZTermine->Items(0)->FillCellPart(g, TGPRectF(0, 0, 30, 10)); });
    // In row 5 of the hatched cell, white pixels and red pixels must both occur.
    EXPECT_GE(Spalten(*schraffiert, 5, 0xFFFFFFFF).first, 0) << "white between the lines";
    EXPECT_GE(Spalten(*schraffiert, 5, 0xFFFF0000).first, 0);
}

TEST_F(ZTermineTest, AllAppointmentsOfAPeriodOnceEach)
{
    // A falls on every day, and B on 1, 4 and 7 January.
    TZTerminInfo* a = Neu(QStringLiteral("A"), wtaAlleXTage, 1, D(1, 1, 2024));
    TZTerminInfo* b = Neu(QStringLiteral("B"), wtaAlleXTage, 3, D(1, 1, 2024));
    ZTermine->BerechneTermine(st_DE, OE_XY, FGruppe, 2024, 2024);
    std::vector<TObject*> termine;
    // With the flag cleared, each record comes back once, in list order.
    EXPECT_TRUE(ZTermine->GetAlleTermine(D(1, 1, 2024), D(7, 1, 2024), false, termine));
    EXPECT_EQ(termine, (std::vector<TObject*>{a, b}));
    termine.clear();
    // With the flag set, seven entries come back for 1 to 7 January.
    EXPECT_TRUE(ZTermine->GetAlleTermine(D(1, 1, 2024), D(7, 1, 2024), true, termine));
    EXPECT_EQ(termine.size(), 7u);
    termine.clear();
    // 2026 was never computed, so the query finds nothing and returns false.
    EXPECT_FALSE(ZTermine->GetAlleTermine(D(1, 1, 2026), D(7, 1, 2026), false, termine));

    TStringList liste;
    ZTermine->FuelleListe(liste, FGruppe);
    EXPECT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste[1], QStringLiteral("B"));
}

TEST_F(ZTermineTest, RecordsRoundTripWithExceptionDays)
{
    // Sets nearly every stored field so that the round trip covers them.
    TZTerminInfo* t = Neu(QStringLiteral("Gelbe Tonne"), wtaAlleXMonate, 2, D(3, 1, 2024));
    t->SetAltZeitraum(true);
    t->SetAltIntervall(1);
    t->SetAusgWoTag(2, true);
    t->SetAusgWoTage(2, -3);
    t->SetAusgFT(true);
    t->SetAusgVorFT(-2);
    t->SetAusgFTSo(true);
    t->SetMuster(12);
    auto ausnahme = std::make_unique<TAusgZTTag>(D(3, 5, 2024));
    ausnahme->SetAltTag(D(6, 5, 2024));
    t->AusgTage().Add(std::move(ausnahme));
    // The copy moves to the standard group and gets its own exception objects, not shared
    // pointers.
    TZTerminInfo kopie(TerminGruppen->Standard(), *t);
    EXPECT_EQ(kopie.Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(kopie.AusgTage().GetTermin(D(3, 5, 2024)), D(6, 5, 2024));
    EXPECT_NE(kopie.AusgTage().Items(0), t->AusgTage().Items(0));

    // The printed form is captured before writing so it can be compared after reading back. The
    // inner scope closes the writer before the stream is used.
    TMemoryStream vorher;
    {
        TWriter w(vorher, 1024);
        ZTermine->WritePrint(w);
    }
    ZTermine->Write();
    // The file must begin with the list's marker string followed by two single bytes.
    EXPECT_TRUE(LeseDatei(ZTermine->DateiPfad()).startsWith(Str("@ZKD_ZTermine@") + Int8(1) + Int8(1)));
    ASSERT_TRUE(ZTermine->Read());
    ASSERT_EQ(ZTermine->Count(), 1);
    EXPECT_EQ(ZTermine->Items(0)->GetAusgWoTage(2), -3);
    TMemoryStream nachher;
    {
        TWriter w(nachher, 1024);
        ZTermine->WritePrint(w);
    }
    // Identical printed bytes mean that the read list matches the written one field for field.
    EXPECT_EQ(vorher.Bytes(), nachher.Bytes());

    // An exception day's weekday beyond Sunday is damage.
    QByteArray b = nachher.Bytes();
    // Locates the last exception-day record by its byte pattern. lastIndexOf returns -1 when the
    // pattern is absent, which the assertion excludes.
    const QByteArray tagSatz = Int8(4) + Dbl(17, D(6, 5, 2024)) + Int8(0);
    const qsizetype stelle = b.lastIndexOf(tagSatz);
    ASSERT_GT(stelle, 0);
    // The byte after the record's leading byte becomes 9, and reading the file must then fail.
    b[stelle + 1] = 9;
    SchreibeDatei(ZTermine->DateiPfad(), b);
    EXPECT_FALSE(ZTermine->Read());
}

}  // namespace
