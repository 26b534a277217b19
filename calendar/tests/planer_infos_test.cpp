/*
 * Tests the family planner and the calendar planner settings. It covers start values, inserting
 * and removing columns or rows, stream round trips through Write and Read, and Assign. It also
 * covers reading of old alignment codes, rejection of damaged entry counts, and references to
 * persons and groups. Bytes writes an object through Written. ReadFrom feeds bytes to a reader,
 * optionally at a given layout version, and its result is compared with the record size to show
 * that the whole record was read.
 */
#include "calendar/fam_planer_infos.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/zell_infos.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/personen.h"
#include "calendar_data/termin_gruppen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

template <typename T>
QByteArray Bytes(const T& Objekt)
{
    // Calls the object's own Write on a fresh writer and returns the bytes.
    return Written([&](TWriter& w) { Objekt.Write(w); });
}

TEST(FamPlanerInfos, StartValuesCountAndRoundTrip)
{
    TFamPlanerInfos p;
    EXPECT_EQ(p.Count(), 4);
    EXPECT_EQ(p.Monate(), 1);
    EXPECT_EQ(p.Spalte(0).HorzEinheiten(), 7);
    EXPECT_EQ(p.Spalte(0).VertEinheiten(), 3);
    EXPECT_EQ(p.Spalte(0).GetZellInfo(fpitSonst4).Zelle(), (TRect{6, 0, 6, 6}));
    EXPECT_FALSE(p.MonFuellung().DoFill());
    EXPECT_FLOAT_EQ(p.DatFest(), 300);

    p.InsertSpalte(1).SetUebText(QStringLiteral("Anna"));
    p.Spalte(0).SetUebText(QStringLiteral("Ben"));
    // Inserting at 1 made five columns. Removing index 4 drops the last one, back to four, and the
    // inserted column "Anna" stays at index 1.
    p.RemoveSpalte(4);
    ASSERT_EQ(p.Count(), 4);
    EXPECT_EQ(p.Spalte(1).UebText(), QStringLiteral("Anna"));
    p.Spalte(1).GetZellInfo(fpitUrlaub2).SetZelle({1, 1, 2, 2});
    p.Spalte(1).SetVerwGruppe(true);
    p.SetZeigeMonat(fpzmSpalte);
    p.SetVTLFarbe(0xFF112233);
    p.SetZeiFuellen(true);

    TFamPlanerInfos gelesen;
    // The count is set to 9 first, so the read must replace it with the stored 4.
    gelesen.SetCount(9);
    const QByteArray bytes = Bytes(p);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(gelesen.Count(), 4);
    // Writing the read object again yields the same bytes, so each written value came back.
    EXPECT_EQ(Bytes(gelesen), bytes);

    TFamPlanerInfos kopie;
    kopie.Assign(p);
    EXPECT_EQ(Bytes(kopie), bytes);
    // SetCount also shrinks the list, here from four to two.
    p.SetCount(2);
    EXPECT_EQ(p.Count(), 2);
}

TEST(KalPlanerInfos, StartValuesCountAndRoundTrip)
{
    TKalPlanerInfos p;
    EXPECT_EQ(p.Count(), 4);
    EXPECT_EQ(p.ZeKGroesse(), szgFest);
    EXPECT_FLOAT_EQ(p.ZeKFest(), 300);
    EXPECT_TRUE(p.Zeile(0).HatInhalt());
    EXPECT_EQ(p.Zeile(0).Bundesland(), AktBundesland);

    p.SetKalPlanerInh(kpiResBelgung);
    p.SetMonateVert(true);
    p.InsertZeile(0).SetZekText(QStringLiteral("Raum 1"));
    p.Zeile(2).SetBundesland(DE_HH);
    p.Zeile(3).SetFuellFarbe(0x40FF0000);
    p.SetDaKHorzAusr(StringAlignmentFar);
    // The row inserted at 0 makes five rows, so rows 2 and 3 are the former rows 1 and 2.
    ASSERT_EQ(p.Count(), 5);

    TKalPlanerInfos gelesen;
    const QByteArray bytes = Bytes(p);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(Bytes(gelesen), bytes);
    EXPECT_EQ(gelesen.Zeile(0).ZekText(), QStringLiteral("Raum 1"));
    EXPECT_EQ(gelesen.Zeile(2).Bundesland(), DE_HH);

    TKalPlanerInfos kopie;
    kopie.Assign(p);
    EXPECT_EQ(Bytes(kopie), bytes);
    // Removing a row from the copy leaves the original at five, so Assign gave the copy rows of
    // its own.
    kopie.RemoveZeile(0);
    EXPECT_EQ(kopie.Count(), 4);
    EXPECT_EQ(p.Count(), 5);
}

TEST(PlanerInfos, OldAlignmentCodesBelowLayoutVersion22)
{
    struct TFall {
        int32_t Code;
        bool Horizontal;
        StringAlignment Erwartet;
    };
    // Below version 22, code 1 means Far horizontally but Center vertically, and code 2 means the
    // reverse. From 22 on, the code is the StringAlignment value itself.
    const TFall faelle[] = {
        {0, true, StringAlignmentNear},   {1, true, StringAlignmentFar},     {2, true, StringAlignmentCenter},
        {0, false, StringAlignmentNear},  {1, false, StringAlignmentCenter}, {2, false, StringAlignmentFar},
    };
    for (const TFall& f : faelle) {
        const QByteArray bytes = Written([&](TWriter& w) { w.WriteInteger(f.Code); });
        StringAlignment alt = StringAlignmentNear;
        StringAlignment neu = StringAlignmentNear;
        // The same bytes are read once at layout version 21 and once at 22.
        ReadFrom(bytes, [&](TReader& r) { alt = ReadPlanerAusrichtung(r, f.Horizontal); }, 21);
        ReadFrom(bytes, [&](TReader& r) { neu = ReadPlanerAusrichtung(r, f.Horizontal); }, 22);
        EXPECT_EQ(alt, f.Erwartet) << f.Code << f.Horizontal;
        EXPECT_EQ(neu, StringAlignment(f.Code));
    }
    const QByteArray drei = Written([](TWriter& w) { w.WriteInteger(3); });
    // Code 3 is no StringAlignment value, so reading it throws EReadError.
    EXPECT_THROW(ReadFrom(drei, [](TReader& r) { ReadPlanerAusrichtung(r, true); }), EReadError);
}

// The record of a planner of that many entries; with Gespeichert set the
// stored count (the writer's one-byte integer) is replaced by that value.
template <typename TInfos>
QByteArray PlanerSatz(int32_t Anzahl, std::optional<int32_t> Gespeichert = std::nullopt)
{
    TInfos p;
    p.SetCount(Anzahl);
    const QByteArray satz = Bytes(p);
    if (!Gespeichert)
        return satz;
    // The records of one and two entries part at the count's value byte.
    p.SetCount(1);
    const QByteArray eins = Bytes(p);
    qsizetype wert = 0;
    // The records for one entry and for two are equal up to the count, so the first differing
    // index is the count's value byte. The search always stops, because the counts differ.
    while (satz[wert] == eins[wert])
        ++wert;
    const QByteArray zahl = Written([&](TWriter& w) { w.WriteInteger(*Gespeichert); });
    // The byte before the value belongs to the count as well, so both are replaced by whatever
    // WriteInteger writes for the new value. That may be longer, as for 1000 or INT32_MAX.
    return satz.left(wert - 1) + zahl + satz.mid(wert + 1);
}

TEST(PlanerInfos, DamagedCountsAreReadErrorsThatKeepTheEntries)
{
    // Two entries written; the count says otherwise.
    struct TFall {
        const char* Name;
        bool Familie;
        int32_t Anzahl;
    };
    // Counts of 0, 1000 and INT32_MAX are tried on both planners, and a negative count on the
    // family planner.
    const TFall faelle[] = {
        {"no columns", true, 0},
        {"columns beyond the record", true, 1000},
        {"a negative count of columns", true, -1},
        {"columns at the 32-bit end", true, INT32_MAX},
        {"no rows", false, 0},
        {"rows beyond the record", false, 1000},
        {"rows at the 32-bit end", false, INT32_MAX},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        if (f.Familie) {
            TFamPlanerInfos ziel;
            ziel.Spalte(0).SetUebText(QStringLiteral("Anna"));
            const QByteArray satz = PlanerSatz<TFamPlanerInfos>(2, f.Anzahl);
            EXPECT_THROW(ReadFrom(satz, [&](TReader& r) { ziel.Read(r); }), EReadError);
            // After the failed read, the target still has its four entries and the text set before
            // it.
            ASSERT_EQ(ziel.Count(), 4);
            EXPECT_EQ(ziel.Spalte(0).UebText(), QStringLiteral("Anna"));
        } else {
            TKalPlanerInfos ziel;
            ziel.Zeile(0).SetZekText(QStringLiteral("Raum 1"));
            const QByteArray satz = PlanerSatz<TKalPlanerInfos>(2, f.Anzahl);
            EXPECT_THROW(ReadFrom(satz, [&](TReader& r) { ziel.Read(r); }), EReadError);
            ASSERT_EQ(ziel.Count(), 4);
            EXPECT_EQ(ziel.Zeile(0).ZekText(), QStringLiteral("Raum 1"));
        }
    }
    // The clean record, with its count rewritten as it stands, still reads.
    const QByteArray zwei = PlanerSatz<TKalPlanerInfos>(2, 2);
    EXPECT_EQ(zwei, PlanerSatz<TKalPlanerInfos>(2));
    TKalPlanerInfos planer;
    EXPECT_EQ(ReadFrom(zwei, [&](TReader& r) { planer.Read(r); }), zwei.size());
    EXPECT_EQ(planer.Count(), 2);
}

TEST(PlanerInfos, CountsBeyondTheCountInputReadBack)
{
    // Rows inserted on the row page, or one per person of a large group,
    // pass the 30 of the count input; columns likewise its 10. What the
    // program writes it reads again.
    const QByteArray spalten = PlanerSatz<TFamPlanerInfos>(11);
    TFamPlanerInfos familie;
    EXPECT_EQ(ReadFrom(spalten, [&](TReader& r) { familie.Read(r); }), spalten.size());
    EXPECT_EQ(familie.Count(), 11);
    const QByteArray zeilen = PlanerSatz<TKalPlanerInfos>(40);
    TKalPlanerInfos planer;
    EXPECT_EQ(ReadFrom(zeilen, [&](TReader& r) { planer.Read(r); }), zeilen.size());
    EXPECT_EQ(planer.Count(), 40);
}

TEST(PlanerInfos, ReferencesAreResolvedWhenAsked)
{
    // InitPersonen and DonePersonen bracket the use of the shared Personen list in this test.
    InitPersonen();
    auto person = std::make_unique<TPersonInfo>(TerminGruppen->Standard());
    person->SetNachname(QStringLiteral("Muster"));
    TPersonInfo* muster = Personen->AddPerson(std::move(person));
    TKalPlaZeile zeile;
    // A new row starts with the shared StandardPerson.
    EXPECT_EQ(zeile.PersonInfo(), StandardPerson.get());
    zeile.SetPersonInfo(muster);
    EXPECT_EQ(zeile.PersonInfo(), muster);
    // A person the data dialogs delete leaves the shared default behind.
    Personen->DelPerson(muster);
    // PersonInfo is resolved on each call, so once the person is deleted the row answers
    // StandardPerson.
    EXPECT_EQ(zeile.PersonInfo(), StandardPerson.get());
    DonePersonen();

    TFamPlaSpalte spalte;
    // A new column refers to the standard appointment group.
    EXPECT_EQ(spalte.Gruppe(), TerminGruppen->Standard());
}

TEST(PlanerInfos, KindNamesInOrder)
{
    TStringList liste;
    FillFamPlaInfoTypen(liste);
    // There is one name per kind, in kind order, and entry 9 carries the number 9.
    ASSERT_EQ(liste.Count(), FamPlaInfoTypCount);
    EXPECT_EQ(liste[0], QStringLiteral("Schulferien"));
    EXPECT_EQ(liste[9], QStringLiteral("Sonstiges 4"));
    EXPECT_EQ(liste.Numbers(9), 9);
}

}  // namespace
