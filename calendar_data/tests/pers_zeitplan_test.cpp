/*
 * Checks personal schedule entries: the bar an entry paints over the part of a day it covers, and
 * its colour and hatch from the entry, its kind or the paint argument. It also checks list order
 * and counts, duplicate detection, finding and deleting past entries, and the file record with ids
 * that no longer resolve. Every entry built by Neu belongs to the fixture's group, the person Sam
 * Schicht and the green kind Nachtdienst. Each paint call is rendered by a helper from the shared
 * test header and compared as pixel runs or single pixels.
 */
#include "calendar_data/pers_zeitplan.h"

#include "base/filer.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

#include <cmath>

using namespace kalender_test;

namespace {

// Fully opaque ARGB colours.
constexpr ARGB Rot = 0xFFFF0000, Gruen = 0xFF00FF00, Blau = 0xFF0000FF;

class PersZeitplanTest : public PlanerTest {
protected:
    PersZeitplanTest() : PlanerTest("perszeitplan")
    {
        FPerson = NeuePerson(QStringLiteral("Schicht"), QStringLiteral("Sam"));
        auto art = std::make_unique<TTerminArt>(FGruppe);
        art->SetName(QStringLiteral("Nachtdienst"));
        art->SetFarbe(Gruen);
        FArt = TerminArten->AddInfo(std::move(art));
    }

    // Fills a new entry with the fixture's person and kind, lets PersZeitplaene own it through
    // AddInfo, and returns the pointer for later changes.
    TPersZeitplan* Neu(TDateTime Beginn, TDateTime Ende, const char* Text = "", bool Ganztaegig = false)
    {
        auto info = std::make_unique<TPersZeitplan>(FGruppe);
        info->SetPerson(FPerson);
        info->SetTerminArt(FArt);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        info->SetGanztaegig(Ganztaegig);
        info->SetText(QString::fromUtf8(Text));
        return PersZeitplaene->AddInfo(std::move(info));
    }

    // Monday 1 July 2024.
    static TDateTime Montag(int Stunde) { return EncodeDate(2024, 7, 1) + Stunde / 24.0; }

    TPersonInfo* FPerson = nullptr;
    TTerminArt* FArt = nullptr;
};

TEST_F(PersZeitplanTest, BarsCoverTheTakenPartOfEachDay)
{
    // The entry runs from Monday 22:00 to Tuesday 06:00, because hours past 24 spill into the next
    // day. In a 240-pixel day one hour is 10 pixels, so Monday's bar runs from 220 to 240 and
    // Tuesday's from 0 to 60.
    TPersZeitplan* nacht = Neu(Montag(22), Montag(24 + 6));
    const auto Tag = [&](int Tag, const TPersonInfo* Person) {
        return Laeufe(240, 20, false, 10, [&](TGPGraphics& g) {
            PersZeitplaene->PaintZeitraum(g, TGPRectF(0, 0, 240, 20), false, Tag, 7, 2024, Person, 0);
        });
    };
    EXPECT_EQ(Tag(1, FPerson), (TLaeufe{{220, 240}}));
    EXPECT_EQ(Tag(2, FPerson), (TLaeufe{{0, 60}}));
    EXPECT_TRUE(Tag(3, FPerson).empty());
    EXPECT_TRUE(Tag(30, FPerson).empty());
    // Bars are drawn only for the given person, so the default person gets none.
    EXPECT_TRUE(Tag(1, StandardPerson.get()).empty());

    nacht->SetGanztaegig(true);
    // An all-day entry fills each of its days across the full width.
    EXPECT_EQ(Tag(2, FPerson), (TLaeufe{{0, 240}}));

    // The open end's arrow tip is a 24th of the column's height: 10 of 240.
    nacht->SetGanztaegig(false);
    nacht->SetEndeOffen(true);
    const auto Zeile = [&](int Y) {
        return Laeufe(60, 240, false, Y, [&](TGPGraphics& g) {
            PersZeitplaene->PaintZeitraum(g, TGPRectF(0, 0, 60, 240), true, 2, 7, 2024, FPerson, 0);
        });
    };
    // Drawn upright, y 0 to 60 covers the time up to 06:00. Row 45 is full width, row 55 lies in
    // the last 10 pixels and holds only the narrower tip, and row 61 is past the end.
    EXPECT_EQ(Zeile(45), (TLaeufe{{0, 60}}));
    const TLaeufe spitze = Zeile(55);
    ASSERT_EQ(spitze.size(), 1u);
    EXPECT_GT(spitze[0].first, 10);
    EXPECT_LT(spitze[0].second, 50);
    EXPECT_TRUE(Zeile(61).empty());
}

TEST_F(PersZeitplanTest, ColourAndHatchComeFromTheKindUnlessTheEntryHasItsOwn)
{
    TPersZeitplan* info = Neu(Montag(8), Montag(16));
    info->SetFarbe(Blau);
    info->SetMuster(HatchStyleHorizontal);
    const auto Farbe = [&](uint32_t Argument, int Y) {
        // The pixel at x 120 is 12:00, which lies inside the 08:00 to 16:00 bar.
        return Pixel(240, 24, 120, Y, [&](TGPGraphics& g) {
            info->PaintZeitraum(g, TGPRectF(0, 0, 240, 24), false, Montag(0), FPerson, Argument);
        });
    };
    // A paint argument of 0 uses the kind's green. A non-zero argument wins over both the kind and
    // the entry's own colour, and the entry's colour is used only once VerwFarbe is set.
    EXPECT_EQ(Farbe(0, 5), Gruen);
    EXPECT_EQ(Farbe(Rot, 5), Rot);
    info->SetVerwFarbe(true);
    EXPECT_EQ(Farbe(0, 5), Blau);
    EXPECT_EQ(Farbe(Rot, 5), Rot);

    // The own hatch leaves rows of the bar empty; the kind's solid fill none.
    const auto LeereZeilen = [&] {
        int leer = 0;
        for (int y = 0; y < 24; ++y)
            leer += Farbe(0, y) == 0;
        return leer;
    };
    EXPECT_EQ(LeereZeilen(), 0);
    info->SetVerwMuster(true);
    EXPECT_GT(LeereZeilen(), 0);
    info->SetVerwMuster(false);
    FArt->SetMuster(HatchStyleHorizontal);
    // Without its own hatch, the entry takes the kind's, which leaves gaps once the kind is
    // hatched.
    EXPECT_GT(LeereZeilen(), 0);
}

TEST_F(PersZeitplanTest, OrderCountsSameEntriesAndAge)
{
    Neu(Montag(9), Montag(10), "neun");
    Neu(Montag(8), Montag(10), "b");
    Neu(Montag(8), Montag(10), "A");
    Neu(Montag(12), Montag(13), "ganz", true);
    Neu(Montag(-20), Montag(-19), "vorher");
    QStringList texte;
    for (int i = 0; i < PersZeitplaene->Count(); ++i)
        texte << PersZeitplaene->GetInfo(i)->Text();
    // Entries sort by begin, so Sunday's entry comes first. The all-day entry starting at 12:00
    // still comes before the 08:00 entries, and A and b, with equal times, follow in text order.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("vorher"), QStringLiteral("ganz"), QStringLiteral("A"),
                                  QStringLiteral("b"), QStringLiteral("neun")}));

    EXPECT_EQ(PersZeitplaene->CountTerminArt(FArt), 5);
    PersZeitplaene->GetInfo(0)->SetTerminArt(StandardTerminArt.get());
    PersZeitplaene->GetInfo(1)->SetPerson(StandardPerson.get());
    // Entry 0 moved to the default kind and entry 1 to the default person, so each count drops by
    // one.
    EXPECT_EQ(PersZeitplaene->CountTerminArt(FArt), 4);
    EXPECT_EQ(PersZeitplaene->CountTerminArt(StandardTerminArt.get()), 1);
    EXPECT_EQ(PersZeitplaene->CountPerson(FPerson), 4);

    TPersZeitplan gleich(FGruppe, *PersZeitplaene->GetInfo(2));
    gleich.SetText(QStringLiteral("a"));
    // A copy that differs only in the case of its text counts as existing. A different open-end
    // flag, or another group, does not.
    EXPECT_TRUE(PersZeitplaene->TerminExists(gleich));
    gleich.SetEndeOffen(true);
    EXPECT_FALSE(PersZeitplaene->TerminExists(gleich));
    const TPersZeitplan andereGruppe(TerminGruppen->Standard(), *PersZeitplaene->GetInfo(2));
    EXPECT_FALSE(PersZeitplaene->TerminExists(andereGruppe));

    TStringList liste;
    PersZeitplaene->FuelleListe(liste, FGruppe);
    EXPECT_EQ(liste.Count(), 5);
    EXPECT_EQ(liste[0], QStringLiteral("X"));
    EXPECT_EQ(liste.Objects(0), PersZeitplaene->GetInfo(0));

    // All day: over once the day after the end has begun.
    PersZeitplaene->Clear();
    const TDateTime heute = Date();
    // An all-day entry is old once the day after its end day has begun. One ending yesterday at
    // noon is old; one ending today is not.
    TPersZeitplan* gestern = Neu(heute - 3, heute - 1 + 0.5, "gestern", true);
    EXPECT_TRUE(PersZeitplaene->HatAlteTermine(FGruppe));
    EXPECT_FALSE(PersZeitplaene->HatAlteTermine(TerminGruppen->Standard()));
    gestern->SetEnde(heute + 0.01);
    EXPECT_FALSE(PersZeitplaene->HatAlteTermine(FGruppe));
    Neu(Now() - 0.1, Now() - 0.05, "vorbei");
    Neu(heute - 2, heute + 2, "dauert");
    // Only vorbei, which ended 0.05 days ago, is removed. The test expects no file to be written
    // by this.
    PersZeitplaene->LoescheAlteTermine(FGruppe);
    ASSERT_EQ(PersZeitplaene->Count(), 2);
    EXPECT_FALSE(QFileInfo::exists(PersZeitplaene->DateiPfad()));
}

TEST_F(PersZeitplanTest, NewEntriesAndTheFileRecord)
{
    const TPersZeitplan neu(FGruppe);
    EXPECT_EQ(neu.Person(), StandardPerson.get());
    EXPECT_EQ(neu.TerminArt(), StandardTerminArt.get());
    // A new entry runs from 08:00 tomorrow (a third of a day) to 18:00 tomorrow (0.75 of a day).
    EXPECT_DOUBLE_EQ(neu.Beginn(), Date() + 1 + 1.0 / 3);
    EXPECT_DOUBLE_EQ(neu.Ende(), Date() + 1 + 0.75);
    EXPECT_EQ(neu.Muster(), MusterVoll);
    EXPECT_FALSE(neu.VerwFarbe() || neu.VerwMuster() || neu.EndeOffen() || neu.Ganztaegig());

    TPersZeitplan* info = Neu(Montag(8), Montag(16), "Dienst");
    info->SetEndeOffen(true);
    info->SetVerwMuster(true);
    info->SetFarbe(0xFF112233);
    info->SetMuster(7);
    PersZeitplaene->AddInfo(std::make_unique<TPersZeitplan>(FGruppe));
    PersZeitplaene->Write();
    const QByteArray erwartet = Str("@ZKD_PERSZP@") + Int8(1) + Int8(2) + Str("Dienst") + Int8(1) + Int8(1)
                              + Int8(1) + Datum(Montag(8)) + Datum(Montag(16)) + Bool(true) + Bool(false)
                              + Bool(false) + Int64(0xFF112233) + Bool(true) + Int8(7);
    // Only the start is compared, because the second, default entry's times depend on today's
    // date.
    EXPECT_TRUE(LeseDatei(PersZeitplaene->DateiPfad()).startsWith(erwartet));

    // Ids of a person and a kind that are gone read as the defaults.
    Personen->DelPerson(FPerson);
    ASSERT_TRUE(PersZeitplaene->Read());
    ASSERT_EQ(PersZeitplaene->Count(), 2);
    const TPersZeitplan* gelesen = PersZeitplaene->GetInfo(0);
    EXPECT_EQ(gelesen->Text(), QStringLiteral("Dienst"));
    EXPECT_EQ(gelesen->Person(), StandardPerson.get());
    EXPECT_EQ(gelesen->TerminArt(), FArt);
    EXPECT_EQ(gelesen->Gruppe(), FGruppe);
    EXPECT_TRUE(gelesen->EndeOffen() && gelesen->VerwMuster());
    EXPECT_EQ(gelesen->Farbe(), 0xFF112233u);
    EXPECT_EQ(gelesen->Muster(), 7);
    EXPECT_EQ(PersZeitplaene->GetInfo(1)->TerminArt(), StandardTerminArt.get());

    QString datum, zeit, text;
    PersZeitplanListText(*gelesen, datum, zeit, text);
    // Joined together, date, time and text give the date, the begin time in brackets and the text.
    EXPECT_EQ(datum + zeit + text, QStringLiteral("01.07.2024: (08:00) Dienst"));

    // A begin that is no number of days is a damaged file.
    QByteArray kaputt = LeseDatei(PersZeitplaene->DateiPfad());
    const double nan = std::nan("");
    kaputt.replace(Datum(Montag(8)), Datum(nan));
    SchreibeDatei(PersZeitplaene->DateiPfad(), kaputt);
    EXPECT_FALSE(PersZeitplaene->Read());
}

}  // namespace
