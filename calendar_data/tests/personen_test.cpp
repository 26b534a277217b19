#include "calendar_data/personen.h"

#include "base/filer.h"
#include "calendar_data/tests/planer_test_hilfen.h"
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
    Personen->FuelleListe(liste, FGruppe);
    EXPECT_EQ(liste.ToQStringList(),
              (QStringList{QStringLiteral("Müller, anna"), QStringLiteral("müller, Bernd"), QStringLiteral("Zander, Carl")}));
    EXPECT_EQ(liste.Objects(0), anna);
}

TEST_F(PersonenTest, IdsFollowTheLastIdAndUnknownIdsGiveTheDefaultPerson)
{
    TPersonInfo* a = NeuePerson(QStringLiteral("A"), QString());
    TPersonInfo* b = NeuePerson(QStringLiteral("B"), QString());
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

    const TPersonInfo kopie(TerminGruppen->Standard(), *a);
    EXPECT_EQ(kopie.IntID(), 0);
    EXPECT_EQ(kopie.Nachname(), QStringLiteral("A"));
    EXPECT_EQ(kopie.Farbe(), a->Farbe());
}

TEST_F(PersonenTest, FileRecordAndGroups)
{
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
    Personen->DeleteGruppe(FGruppe);
    ASSERT_TRUE(Personen->Read());
    EXPECT_EQ(Personen->GetPerson(1)->Gruppe(), TerminGruppen->Standard());

    SchreibeDatei(Personen->DateiPfad(), Str("@ZKD_FALSCH@") + Int8(1) + Int8(0));
    EXPECT_FALSE(Personen->Read());
}

TEST_F(PersonenTest, PlannerEntriesKeepTheDefaultPersonAcrossReads)
{
    TPersonInfo* bleibt = NeuePerson(QStringLiteral("Bleibt"), QString());
    TPersonInfo* weg = NeuePerson(QStringLiteral("Weg"), QString());
    TTagPersonenInfos infos;
    auto eins = std::make_unique<TTagPersonInfo>(bleibt);
    eins->SetAnzeigen(true);
    eins->SetZelle(TRect{1, 2, 3, 4});
    infos.Add(std::move(eins));
    infos.Add(std::make_unique<TTagPersonInfo>(weg));
    EXPECT_EQ(infos.GetItems(1)->Zelle(), (TRect{0, 0, 6, 0}));

    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        infos.Write(writer);
    }
    EXPECT_EQ(stream.Bytes(), Int8(2) + Int8(1) + Bool(true) + Int8(1) + Int8(2) + Int8(3) + Int8(4) + Int8(2)
                                  + Bool(false) + Int8(0) + Int8(0) + Int8(6) + Int8(0));
    Personen->DelPerson(weg);
    Personen->Write();

    TPersonInfo* standard = StandardPerson.get();
    TTagPersonenInfos gelesen;
    gelesen.Add(std::make_unique<TTagPersonInfo>(standard));
    stream.SetPosition(0);
    {
        TReader reader(stream, 1024);
        gelesen.Read(reader);
    }
    // Reading adds to what is there; the deleted person's entry reads as
    // the default person's and sorts first with it.
    ASSERT_EQ(gelesen.Count(), 3);
    EXPECT_EQ(gelesen.GetItems(0)->Person(), standard);
    EXPECT_EQ(gelesen.GetItems(1)->Person(), standard);
    EXPECT_EQ(gelesen.GetItems(2)->Person(), bleibt);
    EXPECT_TRUE(gelesen.GetItems(2)->Anzeigen());
    EXPECT_EQ(gelesen.GetItems(2)->Zelle(), (TRect{1, 2, 3, 4}));

    TTagPersonenInfos kopie;
    kopie.Add(std::make_unique<TTagPersonInfo>(standard));
    kopie.Assign(gelesen);
    ASSERT_EQ(kopie.Count(), 3);
    EXPECT_NE(kopie.GetItems(2), gelesen.GetItems(2));
    EXPECT_EQ(kopie.GetItems(2)->Person(), bleibt);
    EXPECT_TRUE(kopie.GetItems(2)->Anzeigen());
    EXPECT_EQ(kopie.GetItems(2)->Zelle(), (TRect{1, 2, 3, 4}));
    EXPECT_FALSE(kopie.GetItems(1)->Anzeigen());

    // The default person outlives reading the list again.
    ASSERT_TRUE(Personen->Read());
    EXPECT_EQ(StandardPerson.get(), standard);
    EXPECT_EQ(Personen->GetPerson(2), standard);
    EXPECT_EQ(Personen->Count(), 1);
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
    infos.FillListBox(liste, FGruppe);
    ASSERT_EQ(liste.rowCount(), 2);
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("Adler A."));
    EXPECT_EQ(liste.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste.item(1)->text(), QStringLiteral("Berger B."));
    EXPECT_EQ(liste.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(liste.item(1)->data(Qt::UserRole).value<void*>(), bEintrag);
    EXPECT_EQ(infos.Count(), 3);
    EXPECT_NE(infos.GetItem(fremd), nullptr);
    ASSERT_NE(infos.GetItem(a), nullptr);
    EXPECT_FALSE(infos.GetItem(a)->Anzeigen());
}

}  // namespace
