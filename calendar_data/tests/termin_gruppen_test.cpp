/*
 * Tests the appointment groups and the appointment kinds that belong to them: id numbering, lookup
 * with fallbacks, sorted name lists, the byte layout of both data files, files of an unsupported
 * version, and what deleting a group does to its kinds. Each test gets fresh global group and kind
 * lists from the fixture, plus a TDatenOrdner that also collects the warnings shown while reading.
 * Kinds are built through NeueArt, which hands them to the kind list; the list owns them from then
 * on and gives them their ids.
 */
#include "calendar_data/termin_arten.h"
#include "calendar_data/termin_gruppen.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardItemModel>

using namespace kalender_test;

namespace {

class TerminGruppenTest : public ::testing::Test {
protected:
    // FOrdner is a member, so it is constructed before the body runs and exists before either list
    // is initialised. Kinds are initialised after groups because they refer to them.
    TerminGruppenTest() : FOrdner(QStringLiteral("gruppen"))
    {
        InitTerminGruppen();
        InitTerminArten();
    }
    // Tear-down runs in the reverse order of set-up, so the kinds go before the groups they point
    // to.
    ~TerminGruppenTest() override
    {
        DoneTerminArten();
        DoneTerminGruppen();
    }

    static QStringList Texte(const TStringList& s)
    {
        return s.ToQStringList();
    }

    TDatenOrdner FOrdner;
};

// Path of the groups data file in DatenVerzeichnis; the tests read and write it directly to
// compare exact bytes.
QString GruppenPfad()
{
    return DatenVerzeichnis + QStringLiteral("TGruppen.zkd3");
}

QString ArtenPfad()
{
    return DatenVerzeichnis + QStringLiteral("TArten.zkd3");
}

// A new id is one more than the highest id in the list, and gaps are not reused. After deleting id
// 2 the next id is 2 again. After deleting id 1 the highest id is still 2, so the next is 3.
TEST_F(TerminGruppenTest, IdsStartAtOneAndFollowTheLastId)
{
    TTerminGruppe* a = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    TTerminGruppe* b = TerminGruppen->AddGruppe(QStringLiteral("Arbeit"));
    EXPECT_EQ(a->IntID(), 1);
    EXPECT_EQ(b->IntID(), 2);
    TerminGruppen->DelGruppe(b);
    EXPECT_EQ(TerminGruppen->AddGruppe(QStringLiteral("Verein"))->IntID(), 2);
    TerminGruppen->DelGruppe(a);
    EXPECT_EQ(TerminGruppen->AddGruppe(QStringLiteral("Sport"))->IntID(), 3);
    EXPECT_EQ(TerminGruppen->Count(), 2);
}

// Every id without a group resolves to the standard group (id 0, "(Standard)") and never to null;
// this covers 0, negatives and ids never handed out. KeineGruppe is a separate pseudo-group with
// id -1.
TEST_F(TerminGruppenTest, UnknownIdsGiveTheStandardGroup)
{
    TTerminGruppe* a = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    TTerminGruppe* standard = TerminGruppen->Standard();
    EXPECT_EQ(standard->IntID(), 0);
    EXPECT_EQ(standard->Name(), QStringLiteral("(Standard)"));
    for (const int32_t id : {0, -1, 2, 99, INT32_MIN})
        EXPECT_EQ(TerminGruppen->GetGruppe(id), standard) << id;
    EXPECT_EQ(TerminGruppen->GetGruppe(1), a);
    EXPECT_EQ(KeineGruppe->IntID(), -1);
    EXPECT_EQ(KeineGruppe->Name(), QStringLiteral("(Keine)"));
}

// FillStrings replaces the list's old content ("alt" is gone) and pairs each text with its group
// object. Passing true puts "(Keine)" before "(Standard)". The real groups follow, sorted without
// regard to case, so "beruf" falls between "Arbeit" and "Chor".
TEST_F(TerminGruppenTest, FillStringsPutsThePseudoGroupsFirstThenNamesIgnoringCase)
{
    TTerminGruppe* b = TerminGruppen->AddGruppe(QStringLiteral("beruf"));
    TTerminGruppe* a = TerminGruppen->AddGruppe(QStringLiteral("Arbeit"));
    TTerminGruppe* c = TerminGruppen->AddGruppe(QStringLiteral("Chor"));
    TStringList s;
    s.Add(QStringLiteral("alt"));
    TerminGruppen->FillStrings(s, true);
    EXPECT_EQ(Texte(s), QStringList({"(Keine)", "(Standard)", "Arbeit", "beruf", "Chor"}));
    EXPECT_EQ(s.Objects(0), KeineGruppe.get());
    EXPECT_EQ(s.Objects(1), TerminGruppen->Standard());
    EXPECT_EQ(s.Objects(2), a);
    EXPECT_EQ(s.Objects(3), b);
    EXPECT_EQ(s.Objects(4), c);
    TerminGruppen->FillStrings(s, false);
    EXPECT_EQ(Texte(s), QStringList({"(Standard)", "Arbeit", "beruf", "Chor"}));

    // The list view gets only the real groups and replaces its old rows. Each row stores the group
    // pointer under Qt::UserRole.
    QStandardItemModel ansicht;
    ansicht.appendRow(new QStandardItem(QStringLiteral("alt")));
    TerminGruppen->FillListView(ansicht);
    ASSERT_EQ(ansicht.rowCount(), 3);
    EXPECT_EQ(ansicht.item(0)->text(), QStringLiteral("Arbeit"));
    EXPECT_EQ(ansicht.item(2)->data(Qt::UserRole).value<void*>(), c);
}

// A renamed group keeps its place in the name order until the order is
// sorted again; a group added before that would be inserted by the stale
// order.
TEST_F(TerminGruppenTest, RenamedGroupsTakeTheirPlaceAfterSortNamen)
{
    TerminGruppen->AddGruppe(QStringLiteral("Arbeit"));
    TTerminGruppe* b = TerminGruppen->AddGruppe(QStringLiteral("Beruf"));
    TerminGruppen->AddGruppe(QStringLiteral("Chor"));
    b->SetName(QStringLiteral("Zoo"));
    TerminGruppen->SortNamen();
    TerminGruppen->AddGruppe(QStringLiteral("Dorf"));
    TStringList s;
    TerminGruppen->FillStrings(s, false);
    EXPECT_EQ(Texte(s), QStringList({"(Standard)", "Arbeit", "Chor", "Dorf", "Zoo"}));
}

TEST_F(TerminGruppenTest, GroupsFileByteForByte)
{
    TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    TerminGruppen->AddGruppe(QStringLiteral("Arbeit"));
    // After the header, a version and a count, groups are written in id order: Familie (id 1),
    // then Arbeit (id 2), each id followed by its name.
    TerminGruppen->Write();
    const QByteArray erwartet =
        Str("@ZKD_GRUPPEN@") + Int8(1) + Int8(2) + Int8(1) + Str("Familie") + Int8(2) + Str("Arbeit");
    EXPECT_EQ(LeseDatei(GruppenPfad()), erwartet);

    // Items are read in file order and sorted into both indexes.
    SchreibeDatei(GruppenPfad(), Str("@ZKD_GRUPPEN@") + Int8(1) + Int8(3) + Int8(7) + Str("Zug") + Int8(2)
                                     + Str("Bahn") + Int32(100000) + Str("Auto"));
    // The file lists ids 7, 2, 100000. Items follows id order (2, 7, 100000), while FillStrings
    // follows name order. Id 100000 is stored with Int32, not Int8.
    ASSERT_TRUE(TerminGruppen->Read());
    ASSERT_EQ(TerminGruppen->Count(), 3);
    EXPECT_EQ(TerminGruppen->Items(0)->IntID(), 2);
    EXPECT_EQ(TerminGruppen->Items(2)->IntID(), 100000);
    EXPECT_EQ(TerminGruppen->GetGruppe(7)->Name(), QStringLiteral("Zug"));
    // The next id follows the highest id read: 100000 + 1 = 100001.
    EXPECT_EQ(TerminGruppen->AddGruppe(QStringLiteral("Rad"))->IntID(), 100001);
    TStringList s;
    TerminGruppen->FillStrings(s, false);
    EXPECT_EQ(Texte(s), QStringList({"(Standard)", "Auto", "Bahn", "Rad", "Zug"}));
}

// A missing file is no error: Read still empties the list, returns true and creates no file.
TEST_F(TerminGruppenTest, MissingGroupsFileReadsTrueAndEmpty)
{
    TerminGruppen->AddGruppe(QStringLiteral("weg"));
    EXPECT_TRUE(TerminGruppen->Read());
    EXPECT_EQ(TerminGruppen->Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(GruppenPfad()));
}

// A file of version 2 is not loaded. ReadKalenderDaten stores the version in TerminGruppenVersion,
// leaves the list empty and emits exactly one warning through the data folder.
TEST_F(TerminGruppenTest, GroupsFileOfVersionTwoLoadsNothingAndWarns)
{
    const QByteArray datei = Str("@ZKD_GRUPPEN@") + Int8(2) + Int8(1) + Int8(1) + Str("Neu");
    SchreibeDatei(GruppenPfad(), datei);
    TerminGruppen->AddGruppe(QStringLiteral("vorher"));

    ReadKalenderDaten();

    EXPECT_EQ(TerminGruppen->Count(), 0);
    EXPECT_EQ(TerminGruppenVersion, 2);
    ASSERT_EQ(FOrdner.Warnungen.size(), 1u);
    EXPECT_EQ(FOrdner.Warnungen[0].first, QStringLiteral("Warnung!"));
    EXPECT_EQ(FOrdner.Warnungen[0].second,
              QStringList({"Beim Lesen der Termingruppen", "trat ein Fehler auf.", "",
                           "Es wurden keine Termingruppen geladen!"}));
    // The newer file is kept from being replaced by the empty list.
    TerminGruppen->AddGruppe(QStringLiteral("nachher"));
    // Because the file's version was not understood, Write throws EWriteError instead of
    // overwriting, and the file keeps its bytes.
    EXPECT_THROW(TerminGruppen->Write(), EWriteError);
    EXPECT_EQ(LeseDatei(GruppenPfad()), datei);
}

// A newly built kind has id 0, the given group, an empty name, hatch 53 and an opaque colour of at
// least medium brightness. The colour checks run on twenty constructions while the German
// colour-name table is loaded, and the table is freed afterwards.
TEST_F(TerminGruppenTest, NewKindHasTheDefaults)
{
    CreateGermanColorNames();
    TTerminGruppe* g = TerminGruppen->AddGruppe(QStringLiteral("Dienst"));
    for (int i = 0; i < 20; ++i) {
        const TTerminArt art(g);
        EXPECT_EQ(art.IntID(), 0);
        EXPECT_EQ(art.Gruppe(), g);
        EXPECT_TRUE(art.Name().isEmpty());
        EXPECT_EQ(art.Farbe() >> 24, 0xFFu);
        // The colour is split into its red, green and blue bytes, so ColorBrightness sees it
        // without the alpha byte.
        const TColor rgb = RGBColor((art.Farbe() >> 16) & 0xFF, (art.Farbe() >> 8) & 0xFF, art.Farbe() & 0xFF);
        EXPECT_GE(ColorBrightness(rgb), 128);
        EXPECT_EQ(art.Muster(), 53);
    }
    FreeColorNames();

    TTerminArt quelle(g);
    quelle.SetName(QStringLiteral("Frühdienst"));
    quelle.SetMuster(4);
    TerminArten->AddInfo(std::make_unique<TTerminArt>(g, quelle));
    // Building from another kind copies its name, colour and hatch, but takes the group passed in
    // and resets the id to 0.
    const TTerminArt kopie(TerminGruppen->Standard(), *TerminArten->Items(0));
    EXPECT_EQ(kopie.IntID(), 0);
    EXPECT_EQ(kopie.Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(kopie.Name(), quelle.Name());
    EXPECT_EQ(kopie.Farbe(), quelle.Farbe());
    EXPECT_EQ(kopie.Muster(), 4);
}

// Builds a kind in group g with the given name, colour and hatch (53 unless given). The returned
// pointer is owned by TerminArten, which also assigns the id.
TTerminArt* NeueArt(TTerminGruppe* g, const char* name, uint32_t farbe, uint8_t muster = 53)
{
    auto art = std::make_unique<TTerminArt>(g);
    art->SetName(QString::fromUtf8(name));
    art->SetFarbe(farbe);
    art->SetMuster(muster);
    return TerminArten->AddInfo(std::move(art));
}

TEST_F(TerminGruppenTest, KindColoursTakeTheSmallestIntegerFormAndRoundTrip)
{
    TTerminGruppe* g = TerminGruppen->AddGruppe(QStringLiteral("Dienst"));
    EXPECT_EQ(NeueArt(g, "Früh", 0xFF336699u, 3)->IntID(), 1);
    EXPECT_EQ(NeueArt(g, "Spät", 0x7F000010u)->IntID(), 2);
    TerminArten->Write();
    // Each colour takes the smallest integer form that holds it: 0xFF336699 is above the signed
    // 32-bit maximum and goes out as Int64, while 0x7F000010 fits and goes out as Int32. The
    // umlaut names are spelled as raw bytes rather than built with Str.
    const QByteArray erwartet = Str("@ZKD_TARTEN@") + Int8(1) + Int8(2)
                                + Int8(1) + Int8(1) + QByteArray("\x14\x05\x00\x00\x00" "Fr\xC3\xBCh", 10)
                                + Int64(0xFF336699) + Int8(3)
                                + Int8(2) + Int8(1) + QByteArray("\x14\x05\x00\x00\x00" "Sp\xC3\xA4t", 10)
                                + Int32(0x7F000010) + Int8(53);
    EXPECT_EQ(LeseDatei(ArtenPfad()), erwartet);

    // Reading back resolves the stored group id to the same group object g.
    ASSERT_TRUE(TerminArten->Read());
    ASSERT_EQ(TerminArten->Count(), 2);
    const TTerminArt* frueh = TerminArten->GetInfo(1);
    EXPECT_EQ(frueh->Name(), QString::fromUtf8("Früh"));
    EXPECT_EQ(frueh->Farbe(), 0xFF336699u);
    EXPECT_EQ(frueh->Muster(), 3);
    EXPECT_EQ(frueh->Gruppe(), g);
    EXPECT_EQ(TerminArten->GetInfo(2)->Farbe(), 0x7F000010u);
}

TEST_F(TerminGruppenTest, KindsResolveUnknownIdsAndBadHatchStyles)
{
    // Group 5 does not exist; hatch 200 is no style; 52 is the last one.
    SchreibeDatei(ArtenPfad(), Str("@ZKD_TARTEN@") + Int8(1) + Int8(2)
                                   + Int8(4) + Int8(5) + Str("A") + Int64(0xFF000000) + Int32(200)
                                   + Int8(9) + Int8(0) + Str("B") + Int8(0) + Int8(52));
    TTerminArt* standardArt = StandardTerminArt.get();
    ASSERT_TRUE(TerminArten->Read());
    // A kind whose group id is unknown falls back to the standard group. A hatch above the last
    // style becomes 53, while 52 is kept.
    EXPECT_EQ(TerminArten->GetInfo(4)->Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(TerminArten->GetInfo(4)->Muster(), 53);
    EXPECT_EQ(TerminArten->GetInfo(9)->Muster(), 52);
    // An id with no kind, including 0, gives the shared StandardTerminArt rather than null.
    EXPECT_EQ(TerminArten->GetInfo(5), standardArt);
    EXPECT_EQ(TerminArten->GetInfo(0), standardArt);

    // The default kind lives for the whole run: reading again keeps it.
    TMemoryStream druck;
    {
        // The writer ends its scope before the stream is rewound and read back. ReadPrint replaces
        // the list's kinds but leaves the StandardTerminArt object and its defaults in place.
        TWriter writer(druck, 1024);
        TerminArten->WritePrint(writer);
    }
    druck.SetPosition(0);
    {
        TReader reader(druck, 1024);
        EXPECT_TRUE(TerminArten->ReadPrint(reader));
    }
    EXPECT_EQ(TerminArten->Count(), 2);
    EXPECT_EQ(StandardTerminArt.get(), standardArt);
    EXPECT_EQ(standardArt->Gruppe(), TerminGruppen->Standard());
    EXPECT_TRUE(standardArt->Name().isEmpty());
    EXPECT_EQ(standardArt->Muster(), 53);
}

// A kinds file of version 2 is refused: Read returns false and empties the list, including the
// kind added before.
TEST_F(TerminGruppenTest, KindsFileOfVersionTwoLoadsNothing)
{
    SchreibeDatei(ArtenPfad(), Str("@ZKD_TARTEN@") + Int8(2) + Int8(1) + Int8(1) + Int8(0) + Str("A")
                                   + Int8(0) + Int8(53));
    TTerminGruppe* g = TerminGruppen->AddGruppe(QStringLiteral("g"));
    NeueArt(g, "vorher", 0xFF000000u);
    EXPECT_FALSE(TerminArten->Read());
    EXPECT_EQ(TerminArten->Count(), 0);
}

TEST_F(TerminGruppenTest, KindsPerGroup)
{
    TTerminGruppe* g1 = TerminGruppen->AddGruppe(QStringLiteral("eins"));
    TTerminGruppe* g2 = TerminGruppen->AddGruppe(QStringLiteral("zwei"));
    TTerminArt* b = NeueArt(g1, "beta", 0xFF000001u);
    TTerminArt* a = NeueArt(g1, "Alpha", 0xFF000002u);
    NeueArt(g2, "gamma", 0xFF000003u);

    TStringList s;
    // FuelleListe lists only the kinds of one group, sorted without regard to case, and replaces
    // the earlier content.
    TerminArten->FuelleListe(s, g1);
    EXPECT_EQ(s.ToQStringList(), QStringList({"Alpha", "beta"}));
    EXPECT_EQ(s.Objects(0), a);
    EXPECT_EQ(s.Objects(1), b);

    int32_t used = 5;
    // CountGruppe adds to the counter rather than resetting it: 5 + 2 kinds of g1 + 1 kind of g2 =
    // 8.
    TerminArten->CountGruppe(g1, used);
    TerminArten->CountGruppe(g2, used);
    EXPECT_EQ(used, 8);

    // After DelInfo, a lookup of the deleted id 1 falls back to StandardTerminArt.
    TerminArten->DelInfo(b);
    EXPECT_EQ(TerminArten->Count(), 2);
    EXPECT_EQ(TerminArten->GetInfo(1), StandardTerminArt.get());
    TerminArten->FuelleListe(s, g1);
    EXPECT_EQ(s.ToQStringList(), QStringList({"Alpha"}));
}

TEST_F(TerminGruppenTest, DeletingAGroupMovesItsKindsToTheStandardGroup)
{
    TTerminGruppe* leer = TerminGruppen->AddGruppe(QStringLiteral("leer"));
    TTerminGruppe* voll = TerminGruppen->AddGruppe(QStringLiteral("voll"));
    TTerminArt* art = NeueArt(voll, "Schicht", 0xFF00FF00u);

    // The kinds are handled while the group still exists, and only then is the group deleted. A
    // group without kinds leaves the kinds file unwritten. A group with kinds moves them to the
    // standard group and writes the file with group id 0.
    TerminArten->DeleteGruppe(leer);
    EXPECT_FALSE(QFileInfo::exists(ArtenPfad()));
    TerminGruppen->DelGruppe(leer);

    TerminArten->DeleteGruppe(voll);
    TerminGruppen->DelGruppe(voll);
    EXPECT_EQ(art->Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(LeseDatei(ArtenPfad()),
              Str("@ZKD_TARTEN@") + Int8(1) + Int8(1) + Int8(1) + Int8(0) + Str("Schicht") + Int64(0xFF00FF00)
                  + Int8(53));
}

}  // namespace
