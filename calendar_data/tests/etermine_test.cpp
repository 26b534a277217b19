/*
 * Tests the list of timed appointments in ETermine: how a day cell draws their bars, the order and
 * day texts of a day's entries, removal of past entries, import without duplicates, the change
 * counter behind the day index, and reading and writing the record file, including the older
 * exchange format. The fixture adds Neu on top of TerminTest. Each appointment is created in
 * FGruppe unless another group is given, gets one fixed colour and is handed to ETermine, which
 * keeps it and returns a pointer for later changes. The drawing tests paint into a 240 by 20 image
 * and read pixels back, so in a cell 240 wide one hour is 10 pixels.
 */
#include "calendar_data/tests/termin_test_hilfen.h"

#include "platform/gdiplus/gp_hatch.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

using namespace kalender_test;

namespace {

class ETermineTest : public TerminTest {
protected:
    TETerminInfo* Neu(const QString& Text, TDateTime Beginn, TDateTime Ende, TTerminGruppe* Gruppe = nullptr)
    {
        // A null group falls back to the fixture's FGruppe.
        auto info = std::make_unique<TETerminInfo>(Gruppe ? Gruppe : FGruppe);
        info->SetText(Text);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        info->SetFarbe(0xFFFF0000);
        // AddInfo takes the entry over, and the pointer it returns is used to change the entry in
        // place later.
        return ETermine->AddInfo(std::move(info));
    }
};

TEST_F(ETermineTest, BarsOverSeveralDaysAndAnOpenEnd)
{
    // Monday 22:00 to Wednesday 06:00.
    TETerminInfo* t = Neu(QStringLiteral("Reise"), D(1, 1, 2024) + Uhr(22), D(3, 1, 2024) + Uhr(6));
    const TGPRectF zelle(0, 0, 240, 20);
    // The expected x ranges per day: 22:00 is 220 px on the first day, the middle day is filled,
    // and 06:00 is 60 px on the last day.
    const std::pair<int, int> erwartet[] = {{220, 240}, {0, 240}, {0, 60}};
    for (int i = 0; i < 3; ++i) {
        auto bild = Zeichne(240, 20, [&](TMyGraphics& g) {
            ETermine->PaintZeitraum(g, zelle, false, D(1 + i, 1, 2024), FGruppe);
        });
        EXPECT_NEAR(Getoent(*bild, 10).first, erwartet[i].first, 1) << i;
        EXPECT_NEAR(Getoent(*bild, 10).second, erwartet[i].second, 1) << i;
        // The middle of each bar must carry the appointment's colour.
        EXPECT_EQ(Pixel(*bild, (erwartet[i].first + erwartet[i].second) / 2, 10), 0xFFFF0000u) << i;
    }
    // The text rectangle is the bar's part of the first day, from 220 to 240.
    EXPECT_EQ(t->TxtRect().X, 220);
    EXPECT_EQ(t->TxtRect().Width, 20);
    auto andereGruppe = Zeichne(240, 20, [&](TMyGraphics& g) {
        ETermine->PaintZeitraum(g, zelle, false, D(2, 1, 2024), TerminGruppen->Standard());
    });
    // Painting for the standard group draws nothing, which shows as -1 for the first toned column.
    EXPECT_EQ(Getoent(*andereGruppe, 10).first, -1);

    // The text belongs to the first day only.
    TFontInfo font(QStringLiteral("Arial"), 8, 0xFF0000FF);
    auto text = Zeichne(240, 20, [&](TMyGraphics& g) {
        ETermine->PaintText(g, font, StringAlignmentNear, StringAlignmentNear, 0, 2, 1, 2024, FGruppe, false);
    });
    EXPECT_EQ(Spalten(*text, 10, 0xFFFFFFFF), std::make_pair(0, 240));

    // Open end at 10:00 with an end of 09:00 the same day: to the cell's
    // end, in an arrow one hour of the cell long.
    TETerminInfo* offen = Neu(QStringLiteral("Offen"), D(8, 1, 2024) + Uhr(10), D(8, 1, 2024) + Uhr(9));
    offen->SetEndeOffen(true);
    auto pfeil = Zeichne(240, 20, [&](TMyGraphics& g) {
        ETermine->PaintZeitraum(g, zelle, false, D(8, 1, 2024), FGruppe);
    });
    // The bar starts at 10:00, which is 100 px, and runs to the end of the cell even though the
    // end time lies before the start.
    EXPECT_NEAR(Getoent(*pfeil, 10).first, 100, 1);
    EXPECT_EQ(Getoent(*pfeil, 10).second, 240);
    // The tip narrows from x 230 to its point at (240, 10).
    EXPECT_EQ(Pixel(*pfeil, 228, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixel(*pfeil, 238, 2), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(*pfeil, 238, 18), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(*pfeil, 238, 10), 0xFFFF0000u);
}

TEST_F(ETermineTest, AllDayFirstAndTimedByStart)
{
    Neu(QStringLiteral("Acht"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9));
    TETerminInfo* ganz = Neu(QStringLiteral("Zoo"), D(6, 5, 2024) + Uhr(12), D(6, 5, 2024) + Uhr(12));
    ganz->SetGanztaegig(true);
    // Sort is called before the last two entries are added, yet the list below is in order, so the
    // order also covers later additions.
    ETermine->Sort();
    Neu(QStringLiteral("Sieben"), D(6, 5, 2024) + Uhr(7), D(6, 5, 2024) + Uhr(9));
    Neu(QStringLiteral("Vortag"), D(5, 5, 2024) + Uhr(23), D(6, 5, 2024) + Uhr(1));
    QStringList texte;
    for (int i = 0; i < ETermine->Count(); ++i)
        texte << ETermine->GetInfo(i)->Text();
    // An entry that began the day before comes first, then all-day entries, then timed ones by
    // start.
    EXPECT_EQ(texte, (QStringList{"Vortag", "Zoo", "Sieben", "Acht"}));

    bool gefunden = false;
    // The day's entries are joined with the given separator, and gefunden is set.
    EXPECT_EQ(ETermineTagesText(FGruppe, 6, 5, 2024, QStringLiteral(", "), false, gefunden),
              QStringLiteral("Vortag, Zoo, Sieben, Acht"));
    EXPECT_TRUE(gefunden);
    ganz->SetMarkieren(true);
    ETermine->GetInfo(0)->SetMarkieren(false);
    ETermine->GetInfo(2)->SetMarkieren(false);
    ETermine->GetInfo(3)->SetAnzeigen(false);
    // With the flag set, the text keeps the unmarked Vortag and Sieben and leaves out the marked
    // Zoo and the hidden Acht.
    EXPECT_EQ(ETermineTagesText(FGruppe, 6, 5, 2024, QStringLiteral(", "), true, gefunden),
              QStringLiteral("Vortag, Sieben"));
    // Reset so that the next check shows a day without entries leaves it false.
    gefunden = false;
    EXPECT_EQ(ETermineTagesText(FGruppe, 7, 5, 2024, QStringLiteral(", "), false, gefunden), QString());
    EXPECT_FALSE(gefunden);

    QString datum, zeit, text;
    ETerminListText(*ETermine->GetInfo(2), datum, zeit, text);
    // Timed entries show their start in brackets, and all-day entries show a fixed marker instead.
    EXPECT_EQ(datum + zeit + text, QStringLiteral("06.05.2024: (07:00) Sieben"));
    ETerminListText(*ganz, datum, zeit, text);
    EXPECT_EQ(datum + zeit + text, QStringLiteral("06.05.2024: [ganztägig] Zoo"));
    EXPECT_EQ(ETermine->GetInfo(2)->GetTerminText(), QStringLiteral("07:00: Sieben"));
    EXPECT_EQ(ganz->GetTerminText(), QStringLiteral("Zoo"));
}

TEST_F(ETermineTest, AppointmentsThatAreOver)
{
    const TDateTime heute = Date();
    // An all-day entry that ends today is not yet over.
    TETerminInfo* ganz = Neu(QStringLiteral("Heute ganz"), heute - 2, heute);
    ganz->SetGanztaegig(true);
    // A timed entry of the standard group that ended an hour ago makes only that group report old
    // entries.
    Neu(QStringLiteral("Anderer"), Now() - 3 / HoursPerDay, Now() - 1 / HoursPerDay, TerminGruppen->Standard());
    EXPECT_FALSE(ETermine->HatAlteTermine(FGruppe));
    EXPECT_TRUE(ETermine->HatAlteTermine(TerminGruppen->Standard()));
    Neu(QStringLiteral("Vorbei"), Now() - 2 / HoursPerDay, Now() - 1 / HoursPerDay);
    Neu(QStringLiteral("Gestern ganz"), heute - 1, heute - 1)->SetGanztaegig(true);
    EXPECT_TRUE(ETermine->HatAlteTermine(FGruppe));
    // Removes only FGruppe's past entries. The other group's old entry stays, and the order is
    // kept.
    ETermine->LoescheAlteTermine(FGruppe);
    ASSERT_EQ(ETermine->Count(), 2);
    EXPECT_EQ(ETermine->GetInfo(0)->Text(), QStringLiteral("Heute ganz"));
    EXPECT_EQ(ETermine->GetInfo(1)->Text(), QStringLiteral("Anderer"));
}

TEST_F(ETermineTest, ImportAddsOnlyNewAppointments)
{
    Neu(QStringLiteral("Arzt"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9));
    // The same times with the text in different case add nothing to the import list.
    ETerminImportieren(FGruppe, QStringLiteral("ARZT"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9), false, false);
    EXPECT_EQ(ETermineImport->Count(), 0);
    // The same entry with the last flag set is added, and it is the one found selected below. The
    // entry for the standard group is added as well.
    ETerminImportieren(FGruppe, QStringLiteral("Arzt"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9), false, true);
    ETerminImportieren(TerminGruppen->Standard(), QStringLiteral("Arzt"), D(6, 5, 2024) + Uhr(8),
                       D(6, 5, 2024) + Uhr(9), false, false);
    ASSERT_EQ(ETermineImport->Count(), 2);
    EXPECT_TRUE(ETermineImport->GetInfo(0)->Selected());
    // The lookup for the ETermine kind returns the data list, not ETermineImport.
    EXPECT_EQ(KalenderListe(TKalenderListeArt::ETermine), ETermine.get()) << "the import list is not the data list";

    // A copy made with another group keeps the text, but GleicherTermin no longer matches the
    // original. The copy moved back into FGruppe is found by TerminExists.
    const TETerminInfo kopie(TerminGruppen->Standard(), *ETermine->GetInfo(0));
    EXPECT_EQ(kopie.Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(kopie.Text(), QStringLiteral("Arzt"));
    EXPECT_FALSE(kopie.GleicherTermin(*ETermine->GetInfo(0)));
    EXPECT_TRUE(ETermine->TerminExists(TETerminInfo(FGruppe, kopie)));

    TStringList liste;
    ETermine->FuelleListe(liste, FGruppe);
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste[0], QStringLiteral("X"));
}

// Only appointments held by a list make lists index their days again: an
// import of many lines must not re-sort the stored list for every line.
TEST_F(ETermineTest, OnlyListedAppointmentsOutdateTheDayIndex)
{
    TETerminInfo* arzt = Neu(QStringLiteral("Arzt"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9));
    ASSERT_EQ(ETermine->TermineAmTag(TerminTag(D(6, 5, 2024))).size(), 1u);
    // The counter is read after the day index has been built once, so the checks below count only
    // the later changes.
    const uint64_t stand = TETerminInfo::Aenderungen();
    // Changing a free-standing entry and importing a line must both leave the counter unchanged.
    TETerminInfo frei(FGruppe);
    frei.SetBeginn(D(7, 5, 2024));
    frei.SetEnde(D(7, 5, 2024));
    ETerminImportieren(FGruppe, QStringLiteral("Zahnarzt"), D(8, 5, 2024), D(8, 5, 2024), true, false);
    EXPECT_EQ(TETerminInfo::Aenderungen(), stand);

    // A listed appointment moved is found on its new day.
    arzt->SetBeginn(D(9, 5, 2024) + Uhr(8));
    arzt->SetEnde(D(9, 5, 2024) + Uhr(9));
    EXPECT_GT(TETerminInfo::Aenderungen(), stand);
    // After the move the old day is empty and the new day holds the entry, so the index was
    // rebuilt.
    EXPECT_TRUE(ETermine->TermineAmTag(TerminTag(D(6, 5, 2024))).empty());
    EXPECT_EQ(ETermine->TermineAmTag(TerminTag(D(9, 5, 2024))).size(), 1u);

    // Taken out of its list, it no longer counts.
    std::unique_ptr<TETerminInfo> heraus = ETermine->RemoveInfo(arzt);
    const uint64_t danach = TETerminInfo::Aenderungen();
    heraus->SetBeginn(D(10, 5, 2024));
    EXPECT_EQ(TETerminInfo::Aenderungen(), danach);
}

TEST_F(ETermineTest, RecordsAndTheOlderExchangeFile)
{
    TETerminInfo* t = Neu(QStringLiteral("Konzert"), D(6, 5, 2024) + Uhr(20), D(6, 5, 2024) + Uhr(23));
    t->SetMuster(HatchStyleCross);
    t->SetEndeOffen(true);
    t->SetSelected(false);
    // The expected bytes are built field by field with the fixture helpers, in the order they are
    // written.
    ETermine->Write();
    const double beginn = t->Beginn();
    const QByteArray erwartet = Str("@ZKD_ETERMINE@") + Int8(1) + Int8(1) + Int8(char(FGruppe->IntID()))
        + Str("Konzert") + Dbl(17, beginn) + Dbl(17, t->Ende()) + Bool(false) + Bool(true)
        + Int64(0xFFFF0000) + Int8(HatchStyleCross) + Bool(true) + Bool(true) + Bool(false);
    EXPECT_EQ(LeseDatei(ETermine->DateiPfad()), erwartet);
    ETermine->Clear();
    ASSERT_TRUE(ETermine->Read());
    ASSERT_EQ(ETermine->Count(), 1);
    EXPECT_EQ(ETermine->GetInfo(0)->Beginn(), D(6, 5, 2024) + Uhr(20));
    // The selection flag survives the round trip.
    EXPECT_FALSE(ETermine->GetInfo(0)->Selected());

    // A begin that is no date is damage.
    QByteArray kaputt = erwartet;
    // Only the begin value is replaced with NaN, and Read must then report failure.
    kaputt.replace(Dbl(17, beginn), Dbl(17, std::nan("")));
    SchreibeDatei(ETermine->DateiPfad(), kaputt);
    EXPECT_FALSE(ETermine->Read());

    const QByteArray alt = Str("@DZKET@") + Int8(1) + Int8(1) + Str("Alt") + Bool(true) + Bool(false)
        + Int32(0x00FF00) + Int8(0x7F) + Int8(53) + Dbl(21, D(2, 2, 2024) + 0.25) + Dbl(21, D(2, 2, 2024) + 0.5)
        + Bool(false) + Bool(true) + Bool(true);
    // With the current file gone, Read falls back to Standard.dzket in the data folder.
    QFile::remove(ETermine->DateiPfad());
    SchreibeDatei(DatenVerzeichnis + QStringLiteral("Standard.dzket"), alt);
    ASSERT_TRUE(ETermine->Read());
    ASSERT_EQ(ETermine->Count(), 1);
    const TETerminInfo* a = ETermine->GetInfo(0);
    EXPECT_EQ(a->Gruppe(), TerminGruppen->Standard());
    // The old record's separate byte becomes the top byte of the colour: 0x7F over 0x00FF00 gives
    // 0x7F00FF00.
    EXPECT_EQ(a->Farbe(), 0x7F00FF00u);
    EXPECT_FALSE(a->Markieren());
    EXPECT_TRUE(a->Ganztaegig());
    // After the old file has been read, the current file exists again.
    EXPECT_TRUE(QFile::exists(ETermine->DateiPfad()));

    const QString datei = DatenVerzeichnis + QStringLiteral("x.dzket");
    SchreibeDatei(datei, alt);
    // Import appends to the existing list, which brings it to two entries.
    ASSERT_TRUE(ETermine->Import(datei, FGruppe));
    EXPECT_EQ(ETermine->Count(), 2);
    // Cutting three bytes off the end damages the record, so Import fails and adds nothing.
    SchreibeDatei(datei, alt.left(alt.size() - 3));
    EXPECT_FALSE(ETermine->Import(datei, FGruppe));
    EXPECT_EQ(ETermine->Count(), 2) << "the damaged record adds nothing";

    // Three records cut in the third: the two whole ones are not kept either.
    QByteArray satz = alt.mid(Str("@DZKET@").size() + 2 * Int8(1).size());
    // The second leading byte is raised to 3 to match the three records.
    const QByteArray drei = Str("@DZKET@") + Int8(1) + Int8(3) + satz + satz + satz.left(satz.size() - 3);
    SchreibeDatei(datei, drei);
    EXPECT_FALSE(ETermine->Import(datei, FGruppe));
    EXPECT_EQ(ETermine->Count(), 2);
}

}  // namespace
