/*
 * Tests the resource store and the booking store. It covers how bookings are painted as bars into
 * a day cell, which colour wins, how the list is ordered and counted, and how old bookings are
 * found and deleted. It also checks how resource ids are handed out, written and read back, and
 * how damaged booking files fail to read. The fixture adds a green person and a resource named
 * Raum to the Team group, and Neu books Raum for that person. Zeile paints a day of June 2024 into
 * a 240 x 20 bitmap and returns the opaque runs along one row.
 */
#include "calendar_data/ressourcen.h"

#include "base/filer.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

#include <tuple>

using namespace kalender_test;

namespace {

// All three colours are fully opaque, so Laeufe counts them as painted and Pixel returns them
// unchanged.
constexpr ARGB Rot = 0xFFFF0000, Gruen = 0xFF00FF00, Blau = 0xFF0000FF;

class RessourcenTest : public PlanerTest {
protected:
    // Its own data folder keeps these files apart from other suites.
    RessourcenTest() : PlanerTest("ressourcen")
    {
        FPerson = NeuePerson(QStringLiteral("Fahrer"), QStringLiteral("Fritz"));
        FPerson->SetFarbe(Gruen);
        FRaum = NeueRessource("Raum");
    }

    // Resources default to the Team group as persons do.
    TRessource* NeueRessource(const char* Name, TTerminGruppe* Gruppe = nullptr)
    {
        auto ressource = std::make_unique<TRessource>(Gruppe ? Gruppe : FGruppe);
        ressource->SetName(QString::fromUtf8(Name));
        return Ressourcen->AddInfo(std::move(ressource));
    }

    // Books Raum for the fixture's person in the Team group; the returned pointer stays owned by
    // the store and tests change the booking through it.
    TResBelegung* Neu(TDateTime Beginn, TDateTime Ende, const char* Text = "", bool Ganztaegig = false)
    {
        auto info = std::make_unique<TResBelegung>(FGruppe);
        info->SetRessource(FRaum);
        info->SetPerson(FPerson);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        info->SetGanztaegig(Ganztaegig);
        info->SetText(QString::fromUtf8(Text));
        return ResBelegungen->AddInfo(std::move(info));
    }

    static void Leeren()
    {
        // Index 0 is deleted until Count reaches zero, since each delete shifts the remaining
        // bookings down.
        while (ResBelegungen->Count() > 0)
            ResBelegungen->DeleteInfo(ResBelegungen->GetInfo(0));
    }

    // 1 June 2024 plus hours.
    static TDateTime Juni(int Stunde) { return EncodeDate(2024, 6, 1) + Stunde / 24.0; }

    // The painted runs along row Y of a horizontal 240 x 20 cell on day Tag of June 2024.
    static TLaeufe Zeile(int Tag, const TRessource* Ressource, int Y = 10)
    {
        // A 24-hour cell 240 wide gives 10 pixels per hour, so 10:00 starts at x 100; false picks
        // the horizontal layout and the last 0 means no colour override.
        return Laeufe(240, 20, false, Y, [&](TGPGraphics& g) {
            ResBelegungen->PaintZeitraum(g, TGPRectF(0, 0, 240, 20), false, Tag, 6, 2024, Ressource, 0);
        });
    }

    TPersonInfo* FPerson = nullptr;
    TRessource* FRaum = nullptr;
};

TEST_F(RessourcenTest, BarsCoverTheTakenPartOfEachDay)
{
    struct Fall {
        int Beginn, Ende;
        bool Ganztaegig;
        int Tag;
        TLaeufe Erwartet;
    };
    // 10:00 to 16:00 gives 100..160. 18:00 on day 1 to 06:00 on day 3 fills 180..240 on day 1, all
    // of day 2, 0..60 on day 3 and nothing on day 4. An all-day booking fills the whole cell on
    // each day it touches.
    const Fall Faelle[] = {
        {10, 16, false, 1, {{100, 160}}},
        {18, 48 + 6, false, 1, {{180, 240}}},
        {18, 48 + 6, false, 2, {{0, 240}}},
        {18, 48 + 6, false, 3, {{0, 60}}},
        {18, 48 + 6, false, 4, {}},
        {18, 24 + 6, true, 1, {{0, 240}}},
        {18, 24 + 6, true, 2, {{0, 240}}},
        // Ending at midnight: nothing left on the end day.
        {10, 24, false, 2, {}},
    };
    for (const Fall& f : Faelle) {
        // Each case starts from an empty store so only its own booking is painted.
        Leeren();
        Neu(Juni(f.Beginn), Juni(f.Ende), "", f.Ganztaegig);
        EXPECT_EQ(Zeile(f.Tag, FRaum), f.Erwartet) << f.Beginn << "-" << f.Ende << " day " << f.Tag;
    }
    // Nothing is booked on the standard resource, so its row stays transparent.
    EXPECT_TRUE(Zeile(1, StandardRessource.get()).empty());
}

TEST_F(RessourcenTest, AnOpenEndEndsInAnArrowATwentyFourthOfTheCellWidth)
{
    TResBelegung* info = Neu(Juni(10), Juni(16));
    info->SetEndeOffen(true);
    // Horizontal 240 x 20: the tip runs from 150 to 160.
    for (const auto& [y, von, bis] : {std::tuple{10, 158, 160}, {1, 150, 153}}) {
        // At the middle row the bar reaches almost to the tip at 160, near the top edge it stops
        // where the arrow has narrowed, so each row is checked against a range.
        const TLaeufe lauf = Zeile(1, FRaum, y);
        ASSERT_EQ(lauf.size(), 1u) << y;
        EXPECT_EQ(lauf[0].first, 100);
        EXPECT_GE(lauf[0].second, von) << y;
        EXPECT_LE(lauf[0].second, bis) << y;
    }

    // Vertical 60 x 240, 10:00 to 12:00 (rows 100 to 120): the tip is 60 / 24
    // = 2.5 long, so row 118 is still 36 wide round the middle.
    info->SetEnde(Juni(12));
    // In the vertical 60 x 240 cell time runs down the rows, so each row is scanned across its
    // width.
    const auto Reihe = [&](int Y) {
        return Laeufe(60, 240, false, Y, [&](TGPGraphics& g) {
            ResBelegungen->PaintZeitraum(g, TGPRectF(0, 0, 60, 240), true, 1, 6, 2024, FRaum, 0);
        });
    };
    // Row 110 lies before the tip, so the bar spans the full width there.
    EXPECT_EQ(Reihe(110), (TLaeufe{{0, 60}}));
    const TLaeufe spitze = Reihe(118);
    ASSERT_EQ(spitze.size(), 1u);
    EXPECT_GT(spitze[0].first, 5);
    EXPECT_LT(spitze[0].first, 15);
    EXPECT_GT(spitze[0].second, 45);
    EXPECT_LT(spitze[0].second, 55);

    // Ending at midnight of the end day: an empty bar, no arrow.
    info->SetEnde(Juni(24));
    EXPECT_TRUE(Zeile(2, FRaum).empty());
    // Row 1 reaching 240 shows that the bar on day 1 ends square at the cell edge.
    EXPECT_EQ(Zeile(1, FRaum, 1), (TLaeufe{{100, 240}}));
}

TEST_F(RessourcenTest, ColourArgumentBeforeOwnBeforeThePersons)
{
    TResBelegung* info = Neu(Juni(8), Juni(16));
    info->SetFarbe(Blau);
    const auto Farbe = [&](uint32_t Argument, bool NachPerson) {
        return Pixel(240, 20, 120, 10, [&](TGPGraphics& g) {
            if (NachPerson)
                ResBelegungen->PaintZeitraum(g, TGPRectF(0, 0, 240, 20), false, 1, 6, 2024, FPerson, Argument);
            else
                ResBelegungen->PaintZeitraum(g, TGPRectF(0, 0, 240, 20), false, 1, 6, 2024, FRaum, Argument);
        });
    };
    // Painting by resource and by person behaves the same. Without its own colour the booking
    // takes the person's green, with VerwFarbe it takes its own blue, and a nonzero argument such
    // as red overrides both.
    for (const bool nachPerson : {false, true}) {
        info->SetVerwFarbe(false);
        EXPECT_EQ(Farbe(0, nachPerson), Gruen);
        EXPECT_EQ(Farbe(Rot, nachPerson), Rot);
        info->SetVerwFarbe(true);
        EXPECT_EQ(Farbe(0, nachPerson), Blau);
        EXPECT_EQ(Farbe(Rot, nachPerson), Rot);
    }
    // The standard person has no bookings, so the pixel stays fully transparent.
    EXPECT_EQ(Pixel(240, 20, 120, 10, [&](TGPGraphics& g) {
                  ResBelegungen->PaintZeitraum(g, TGPRectF(0, 0, 240, 20), false, 1, 6, 2024, StandardPerson.get(), 0);
              }),
              0u);
}

TEST_F(RessourcenTest, OrderAgeCountsAndListTexts)
{
    Neu(Juni(9), Juni(10), "neun");
    Neu(Juni(8), Juni(10), "b");
    Neu(Juni(8), Juni(10), "A");
    Neu(Juni(14), Juni(15), "ganz", true);
    // The all-day booking comes first despite its 14:00 start, then the timed ones by start, the
    // two 08:00 bookings as A before b.
    QStringList texte;
    for (int i = 0; i < ResBelegungen->Count(); ++i)
        texte << ResBelegungen->GetInfo(i)->Text();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("ganz"), QStringLiteral("A"), QStringLiteral("b"),
                                  QStringLiteral("neun")}));
    EXPECT_EQ(ResBelegungen->CountRessource(FRaum), 4);
    EXPECT_EQ(ResBelegungen->CountPerson(FPerson), 4);
    EXPECT_EQ(ResBelegungen->CountPerson(StandardPerson.get()), 0);

    struct Fall {
        const TResBelegung* Info;
        const char* Text;
    };
    const Fall Faelle[] = {{ResBelegungen->GetInfo(0), "01.06.2024: [ganztägig] ganz"},
                           {ResBelegungen->GetInfo(1), "01.06.2024: (08:00) A"}};
    for (const Fall& f : Faelle) {
        QString datum, zeit, text;
        // ResBelegungListText splits a booking into date, time and text parts; an all-day booking
        // shows [ganztägig] where others show their start time.
        ResBelegungListText(*f.Info, datum, zeit, text);
        EXPECT_EQ(datum + zeit + text, QString::fromUtf8(f.Text));
    }
    QString datum, zeit, text;
    ResBelegungListText(*ResBelegungen->GetInfo(2), datum, zeit, text);
    EXPECT_EQ(datum, QStringLiteral("01.06.2024: "));
    EXPECT_EQ(zeit, QStringLiteral("(08:00) "));

    Leeren();
    // Age is measured against now. An all-day booking ending yesterday is old, moving its end past
    // midnight today makes it current, and a timed booking that ended about an hour ago counts as
    // old.
    const TDateTime heute = Date();
    TResBelegung* gestern = Neu(heute - 2, heute - 1 + 0.9, "gestern", true);
    EXPECT_TRUE(ResBelegungen->HatAlteTermine(FGruppe));
    gestern->SetEnde(heute + 0.01);
    EXPECT_FALSE(ResBelegungen->HatAlteTermine(FGruppe));
    Neu(Now() - 0.1, Now() - 0.05, "vorbei");
    EXPECT_TRUE(ResBelegungen->HatAlteTermine(FGruppe));
    // Deleting old bookings keeps only the current one, and the pointer to it still points at it.
    ResBelegungen->LoescheAlteTermine(FGruppe);
    ASSERT_EQ(ResBelegungen->Count(), 1);
    EXPECT_EQ(ResBelegungen->GetInfo(0), gestern);
}

TEST_F(RessourcenTest, ResourceIdsFilesAndPlannerEntries)
{
    // Ids count up from 1, and the id 2 freed by deleting Auto is handed out again to Bus.
    TRessource* auto1 = NeueRessource("Auto");
    EXPECT_EQ(FRaum->IntID(), 1);
    EXPECT_EQ(auto1->IntID(), 2);
    Ressourcen->DelInfo(auto1);
    TRessource* bus = NeueRessource("Bus");
    EXPECT_EQ(bus->IntID(), 2);
    EXPECT_EQ(Ressourcen->GetInfo(7), StandardRessource.get());
    EXPECT_EQ(StandardRessource->Gruppe(), TerminGruppen->Standard());

    TStringList namen;
    NeueRessource("Anderswo", TerminGruppen->Standard());
    // FuelleListe lists only the given group's resources, sorted by name; Anderswo in the standard
    // group is left out.
    Ressourcen->FuelleListe(namen, FGruppe);
    EXPECT_EQ(namen.ToQStringList(), (QStringList{QStringLiteral("Bus"), QStringLiteral("Raum")}));

    FRaum->SetKuerzel(QStringLiteral("R"));
    FRaum->SetFarbe(0xFF445566);
    Ressourcen->Write();
    // The file is compared only as a prefix: tag and header bytes, then the resource's name, short
    // name and colour.
    const QByteArray erwartet = Str("@ZKD_RESSOURCEN@") + Int8(1) + Int8(3) + Int8(1) + Int8(1) + Str("Raum")
                              + Str("R") + Int64(0xFF445566) + Int8(53);
    EXPECT_TRUE(LeseDatei(Ressourcen->DateiPfad()).startsWith(erwartet));

    // A booking of a resource deleted since reads as the standard resource,
    // which outlives reading the list again; a planner entry keeps the id
    // and finds no resource.
    TResBelegung* info = Neu(Juni(8), Juni(9), "Fahrt");
    info->SetRessource(bus);
    ResBelegungen->Write();
    // The planner entry is written while Bus still exists, so its stored id is 2.
    TTagResInfos infos;
    auto eintrag = std::make_unique<TTagResInfo>(bus);
    eintrag->SetAnzeigen(true);
    eintrag->SetZelle(TRect{0, 1, 2, 3});
    infos.Add(std::move(eintrag));
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        infos.Write(writer);
    }
    Ressourcen->DelInfo(bus);
    Ressourcen->Write();
    TRessource* standard = StandardRessource.get();
    // Reading again keeps the same standard resource object, so pointers taken before the read
    // still match.
    ASSERT_TRUE(Ressourcen->Read());
    EXPECT_EQ(StandardRessource.get(), standard);
    EXPECT_EQ(Ressourcen->Count(), 2);
    ASSERT_TRUE(ResBelegungen->Read());
    ASSERT_EQ(ResBelegungen->Count(), 1);
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Ressource(), standard);
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Person(), Personen->GetPerson(1));
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Text(), QStringLiteral("Fahrt"));

    // The read adds the stored entry for id 2 after the existing entry for Raum. Since no resource
    // has that id any more, it gets no resource but keeps its shown flag and cell.
    TTagResInfos gelesen;
    TRessource* raum = Ressourcen->GetInfo(1);
    gelesen.Add(std::make_unique<TTagResInfo>(raum));
    stream.SetPosition(0);
    {
        TReader reader(stream, 1024);
        gelesen.Read(reader);
    }
    ASSERT_EQ(gelesen.Count(), 2);
    EXPECT_EQ(gelesen.GetItems(1)->ItemID(), 2);
    EXPECT_EQ(gelesen.GetItems(1)->Ressource(), nullptr);
    EXPECT_TRUE(gelesen.GetItems(1)->Anzeigen());
    EXPECT_EQ(gelesen.GetItems(1)->Zelle(), (TRect{0, 1, 2, 3}));
    EXPECT_EQ(gelesen.GetItem(raum), gelesen.GetItems(0));

    QStandardItemModel liste;
    // Only entries whose resource is in the group reach the list box, Raum unchecked; filling it
    // leaves the entry without a resource in the list.
    gelesen.FillListBox(liste, FGruppe);
    ASSERT_EQ(liste.rowCount(), 1);
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("Raum"));
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(gelesen.Count(), 2);

    // A new booking starts with the standard resource and the default
    // person, so it can be written before the dialog sets them.
    ResBelegungen->AddInfo(std::make_unique<TResBelegung>(FGruppe));
    EXPECT_NO_THROW(ResBelegungen->Write());
}

TEST_F(RessourcenTest, DamagedBookingFilesKeepWhatWasRead)
{
    // Reading fails for the file cut short by three bytes and for one holding only the tag and two
    // header bytes; writing back the intact bytes reads again with one booking.
    Neu(Juni(8), Juni(9), "eins");
    ResBelegungen->Write();
    const QByteArray gut = LeseDatei(ResBelegungen->DateiPfad());
    SchreibeDatei(ResBelegungen->DateiPfad(), gut.left(gut.size() - 3));
    EXPECT_FALSE(ResBelegungen->Read());
    SchreibeDatei(ResBelegungen->DateiPfad(), Str("@ZKD_RESBELEG@") + Int8(2) + Int8(0));
    EXPECT_FALSE(ResBelegungen->Read());
    SchreibeDatei(ResBelegungen->DateiPfad(), gut);
    EXPECT_TRUE(ResBelegungen->Read());
    EXPECT_EQ(ResBelegungen->Count(), 1);
}

}  // namespace
