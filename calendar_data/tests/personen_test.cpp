/*
 * Checks the person list and the per-day planner entries that refer to persons by id. It covers
 * list texts and name order, id assignment and the fallback to the default person, the file
 * record, and moving persons out of a deleted group. It also covers how TTagPersonenInfos writes,
 * reads, copies and fills a list box. A planner entry holds an id and looks its person up in
 * Personen when asked. Deleting or re-reading persons therefore changes what Person() returns
 * without touching the entry.
 */
#include "calendar_data/personen.h"

#include "base/filer.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>
#include <QStandardItemModel>

using namespace kalender_test;

namespace {

class PersonenTest : public PlanerTest {
protected:
    PersonenTest() : PlanerTest("personen") {}
};

TEST_F(PersonenTest, ListTextsAndNameOrder)
{
    struct Fall {
        const char *Nachname, *Vorname, *Anzeige, *Text;
    };
    // Empty parts drop out with their separator: no last name leaves no comma, and no display name
    // leaves no brackets.
    const Fall Faelle[] = {
        {"Müller", "Anna", "AM", "Müller, Anna (AM)"},
        {"", "Anna", "", "Anna"},
        {"Müller", "", "", "Müller"},
        {"", "Anna", "A", "Anna (A)"},
    };
    for (const Fall& f : Faelle) {
        TPersonInfo p(FGruppe);
        p.SetNachname(QString::fromUtf8(f.Nachname));
        p.SetVorname(QString::fromUtf8(f.Vorname));
        p.SetAnzeige(QString::fromUtf8(f.Anzeige));
        EXPECT_EQ(PersonListText(p), QString::fromUtf8(f.Text)) << f.Text;
    }

    NeuePerson(QStringLiteral("müller"), QStringLiteral("Bernd"));
    NeuePerson(QStringLiteral("Zander"), QStringLiteral("Carl"));
    TPersonInfo* anna = NeuePerson(QStringLiteral("Müller"), QStringLiteral("anna"));
    NeuePerson(QStringLiteral("Adam"), QStringLiteral("Fremd"), TerminGruppen->Standard());
    TStringList liste;
    // Only persons of FGruppe are listed, sorted by last name and then first name, as the expected
    // order shows. Adam, of the default group, is left out.
    Personen->FuelleListe(liste, FGruppe);
    EXPECT_EQ(liste.ToQStringList(),
              (QStringList{QStringLiteral("Müller, anna"), QStringLiteral("müller, Bernd"), QStringLiteral("Zander, Carl")}));
    EXPECT_EQ(liste.Objects(0), anna);
}

TEST_F(PersonenTest, IdsFollowTheLastIdAndUnknownIdsGiveTheDefaultPerson)
{
    TPersonInfo* a = NeuePerson(QStringLiteral("A"), QString());
    TPersonInfo* b = NeuePerson(QStringLiteral("B"), QString());
    // Ids count up from the last one, so after 2 is deleted the next person gets 2 again. Id 0, an
    // unknown id and a negative id all give the default person.
    EXPECT_EQ(a->IntID(), 1);
    EXPECT_EQ(b->IntID(), 2);
    Personen->DelPerson(b);
    EXPECT_EQ(NeuePerson(QStringLiteral("C"), QString())->IntID(), 2);
    EXPECT_EQ(Personen->GetPerson(1), a);
    for (const int32_t id : {0, 3, -1})
        EXPECT_EQ(Personen->GetPerson(id), StandardPerson.get()) << id;
    EXPECT_EQ(StandardPerson->Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(StandardPerson->Muster(), MusterVoll);
    EXPECT_EQ(StandardPerson->Farbe() >> 24, 0xFFu);

    // A copy into another group gets id 0, while its names and colour are copied.
    const TPersonInfo kopie(TerminGruppen->Standard(), *a);
    EXPECT_EQ(kopie.IntID(), 0);
    EXPECT_EQ(kopie.Nachname(), QStringLiteral("A"));
    EXPECT_EQ(kopie.Farbe(), a->Farbe());
}

TEST_F(PersonenTest, FileRecordAndGroups)
{
    // With no file yet, Read succeeds and the list is empty.
    EXPECT_TRUE(Personen->Read());
    EXPECT_EQ(Personen->Count(), 0);

    TPersonInfo* p = NeuePerson(QStringLiteral("Mayer"), QStringLiteral("Anna"));
    p->SetAnzeige(QStringLiteral("AM"));
    p->SetKuerzel(QStringLiteral("M"));
    p->SetFarbe(0xFF102030);
    p->SetMuster(4);
    Personen->Write();
    const QByteArray erwartet = Str("@ZKD_PERSONEN@") + Int8(1) + Int8(1) + Int8(1) + Int8(1)
                              + Str("Mayer") + Str("Anna") + Str("AM") + Str("M") + Int64(0xFF102030) + Int8(4);
    EXPECT_EQ(LeseDatei(Personen->DateiPfad()), erwartet);

    ASSERT_TRUE(Personen->Read());
    ASSERT_EQ(Personen->Count(), 1);
    const TPersonInfo* gelesen = Personen->GetPerson(1);
    EXPECT_EQ(gelesen->Gruppe(), FGruppe);
    EXPECT_EQ(PersonListText(*gelesen), QStringLiteral("Mayer, Anna (AM)"));
    EXPECT_EQ(gelesen->Kuerzel(), QStringLiteral("M"));
    EXPECT_EQ(gelesen->Farbe(), 0xFF102030u);
    EXPECT_EQ(gelesen->Muster(), 4);

    int32_t used = 0;
    Personen->CountGruppe(FGruppe, used);
    EXPECT_EQ(used, 1);
    // DeleteGruppe moves the group's persons into the default group, and that move is still there
    // after a Read.
    Personen->DeleteGruppe(FGruppe);
    ASSERT_TRUE(Personen->Read());
    EXPECT_EQ(Personen->GetPerson(1)->Gruppe(), TerminGruppen->Standard());

    // A file with a different header makes Read fail.
    SchreibeDatei(Personen->DateiPfad(), Str("@ZKD_FALSCH@") + Int8(1) + Int8(0));
    EXPECT_FALSE(Personen->Read());
}

TEST_F(PersonenTest, PlannerEntriesKeepTheirIdsAndFindTheirPersonWhenAsked)
{
    TPersonInfo* bleibt = NeuePerson(QStringLiteral("Bleibt"), QString());
    TPersonInfo* weg = NeuePerson(QStringLiteral("Weg"), QString());
    TTagPersonenInfos infos;
    auto eins = std::make_unique<TTagPersonInfo>(bleibt);
    eins->SetAnzeigen(true);
    eins->SetZelle(TRect{1, 2, 3, 4});
    infos.Add(std::move(eins));
    infos.Add(std::make_unique<TTagPersonInfo>(weg));
    // A new entry's cell is 0, 0, 6, 0.
    EXPECT_EQ(infos.GetItems(1)->Zelle(), (TRect{0, 0, 6, 0}));

    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        infos.Write(writer);
    }
    // The count of entries comes first. Each entry follows as its person's id, the shown flag and
    // the four cell values.
    EXPECT_EQ(stream.Bytes(), Int8(2) + Int8(1) + Bool(true) + Int8(1) + Int8(2) + Int8(3) + Int8(4) + Int8(2)
                                  + Bool(false) + Int8(0) + Int8(0) + Int8(6) + Int8(0));
    // The entry of a deleted person keeps the id and finds no person.
    Personen->DelPerson(weg);
    // The entry keeps id 2, but Person() looks the id up and finds no one.
    EXPECT_EQ(infos.GetItems(1)->ItemID(), 2);
    EXPECT_EQ(infos.GetItems(1)->Person(), nullptr);
    Personen->Write();

    TPersonInfo* standard = StandardPerson.get();
    TTagPersonenInfos gelesen;
    gelesen.Add(std::make_unique<TTagPersonInfo>(standard));
    // The stream is rewound so the two entries written above are read back.
    stream.SetPosition(0);
    {
        TReader reader(stream, 1024);
        gelesen.Read(reader);
    }
    // Reading adds to what is there, in id order; the default person and
    // the deleted one are in no list, so their entries find none.
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(gelesen.GetItems(0)->ItemID(), 0);
    EXPECT_EQ(gelesen.GetItems(0)->Person(), nullptr);
    EXPECT_EQ(gelesen.GetItems(1)->Person(), bleibt);
    EXPECT_TRUE(gelesen.GetItems(1)->Anzeigen());
    EXPECT_EQ(gelesen.GetItems(1)->Zelle(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(gelesen.GetItems(2)->ItemID(), 2);
    EXPECT_EQ(gelesen.GetItems(2)->Person(), nullptr);
    // GetItem finds an entry by its person.
    EXPECT_EQ(gelesen.GetItem(bleibt), gelesen.GetItems(1));

    TTagPersonenInfos kopie;
    kopie.Add(std::make_unique<TTagPersonInfo>(standard));
    // Assign replaces the one entry kopie held with new copies of all three, keeping their ids,
    // flags and cells.
    kopie.Assign(gelesen);
    ASSERT_EQ(kopie.Count(), 3);
    EXPECT_NE(kopie.GetItems(1), gelesen.GetItems(1));
    EXPECT_EQ(kopie.GetItems(1)->Person(), bleibt);
    EXPECT_TRUE(kopie.GetItems(1)->Anzeigen());
    EXPECT_EQ(kopie.GetItems(1)->Zelle(), (TRect{1, 2, 3, 4}));
    EXPECT_EQ(kopie.GetItems(2)->ItemID(), 2);

    // Reading the list again makes new persons: the entries find the new
    // person of their id, and the default person outlives the read.
    ASSERT_TRUE(Personen->Read());
    EXPECT_EQ(StandardPerson.get(), standard);
    // Id 2 was deleted, so it resolves to the default person. Entry 1 now finds the new object at
    // Items(0).
    EXPECT_EQ(Personen->GetPerson(2), standard);
    EXPECT_EQ(Personen->Count(), 1);
    EXPECT_EQ(gelesen.GetItems(1)->Person(), Personen->Items(0));
    EXPECT_EQ(gelesen.GetItems(2)->Person(), nullptr);

    // Entries whose persons are gone are written with their ids.
    TMemoryStream wieder;
    {
        TWriter writer(wieder, 1024);
        gelesen.Write(writer);
    }
    // The rewrite starts with the count 3 and the default entry (id 0). It then repeats the
    // earlier bytes that followed their count.
    EXPECT_EQ(wieder.Bytes(), Int8(3) + Int8(0) + Bool(false) + Int8(0) + Int8(0) + Int8(6) + Int8(0)
                                  + stream.Bytes().mid(Int8(2).size()));
}

TEST_F(PersonenTest, PlannerEntryRecordsOutsideTheCellGridAreReadErrors)
{
    // One entry: id 1, shown, then the four cell values.
    const auto eintrag = [](int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten) {
        return Int8(1) + Bool(true) + Int32(Links) + Int32(Oben) + Int32(Rechts) + Int32(Unten);
    };
    struct Fall {
        const char* Was;
        QByteArray Bytes;
        bool Gut;
    };
    // Each cell value must lie in the grid from 0 to 35. A negative count, a count beyond the
    // bytes available, or any bad entry raises EReadError.
    const Fall Faelle[] = {
        {"the grid's corners", Int8(1) + eintrag(0, 0, 35, 35), true},
        {"left -1", Int8(1) + eintrag(-1, 0, 6, 0), false},
        {"top 36", Int8(1) + eintrag(0, 36, 6, 0), false},
        {"right 36", Int8(1) + eintrag(0, 0, 36, 0), false},
        {"bottom -2147483648", Int8(1) + eintrag(0, 0, 6, INT32_MIN), false},
        {"a count of -1", Int8(-1), false},
        {"more entries than bytes", Int32(0x7FFFFFFF) + eintrag(0, 0, 6, 0), false},
        {"a good entry before a bad one", Int8(2) + eintrag(0, 0, 6, 0) + eintrag(0, 0, 6, 99), false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Was);
        TMemoryStream stream;
        stream.SetBytes(f.Bytes);
        TTagPersonenInfos infos;
        TReader reader(stream, 1024);
        if (f.Gut) {
            infos.Read(reader);
            ASSERT_EQ(infos.Count(), 1);
            EXPECT_EQ(infos.GetItems(0)->Zelle(), (TRect{0, 0, 35, 35}));
        } else {
            EXPECT_THROW(infos.Read(reader), EReadError);
            // A failed read adds nothing, not even the good entry before the bad one.
            EXPECT_EQ(infos.Count(), 0);
        }
    }
}

TEST_F(PersonenTest, FillListBoxAddsHiddenEntriesAndKeepsOtherGroups)
{
    TTerminGruppe* andere = TerminGruppen->AddGruppe(QStringLiteral("Andere"));
    TPersonInfo* b = NeuePerson(QStringLiteral("Berger"), QString());
    TPersonInfo* a = NeuePerson(QStringLiteral("Adler"), QString());
    TPersonInfo* fremd = NeuePerson(QStringLiteral("Fremd"), QString(), andere);
    a->SetAnzeige(QStringLiteral("Adler A."));
    b->SetAnzeige(QStringLiteral("Berger B."));
    TTagPersonenInfos infos;
    infos.Add(std::make_unique<TTagPersonInfo>(fremd));
    auto gezeigt = std::make_unique<TTagPersonInfo>(b);
    gezeigt->SetAnzeigen(true);
    TTagPersonInfo* bEintrag = infos.Add(std::move(gezeigt));

    QStandardItemModel liste;
    liste.appendRow(new QStandardItem(QStringLiteral("alt")));
    // FillListBox replaces the old rows with one checkable row per person of FGruppe, with Adler
    // before Berger. A row is checked when its entry is shown, and it keeps the entry pointer
    // under Qt::UserRole.
    infos.FillListBox(liste, FGruppe);
    ASSERT_EQ(liste.rowCount(), 2);
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("Adler A."));
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste.item(1)->text(), QStringLiteral("Berger B."));
    EXPECT_EQ(liste.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(liste.item(1)->data(Qt::UserRole).value<void*>(), bEintrag);
    // Adler had no entry, so a hidden one is added. Fremd's entry from the other group stays,
    // which makes three.
    EXPECT_EQ(infos.Count(), 3);
    EXPECT_NE(infos.GetItem(fremd), nullptr);
    ASSERT_NE(infos.GetItem(a), nullptr);
    EXPECT_FALSE(infos.GetItem(a)->Anzeigen());
}

}  // namespace
