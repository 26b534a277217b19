/*
 * Tests the dialogs that edit persons, resource kinds and resources, each built on the shared
 * list-dialog base TDatenDialog. The fixture comes from PlanerTest, which prepares a data folder
 * with the global lists and a current group FGruppe; the fixture adds a second group, Andere.
 * Helpers create schedules and bookings that point at a person, kind or resource. The tests check
 * two things: deletes are refused while such entries exist, and they succeed only after a
 * confirming answer. Other tests cover list texts, input limits, copy-paste into another group,
 * and writing the file when the modal dialog closes.
 */
#include "dialogs/calendar_data/dlg_personen.h"
#include "dialogs/calendar_data/dlg_ressourcen.h"
#include "dialogs/calendar_data/dlg_termin_arten.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "platform/vcl/string_list.h"

#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

class DlgPersonenTest : public kalender_test::PlanerTest {
protected:
    // Andere is the target group for the paste test. It is owned by TerminGruppen, so the fixture
    // keeps only a pointer.
    DlgPersonenTest() : PlanerTest("dlg_personen") { Andere = TerminGruppen->AddGruppe(QStringLiteral("Andere")); }

    // Takes a TDatenDialog so the same helper reads the list of any of the three dialogs.
    static QStringList Zeilen(const TDatenDialog& Dialog)
    {
        QStringList zeilen;
        for (int i = 0; i < Dialog.LBListe->count(); ++i)
            zeilen << Dialog.LBListe->item(i)->text();
        return zeilen;
    }
    // Creates a schedule entry with a fixed text in FGruppe for the given person. Ownership passes
    // to PersZeitplaene, and the pointer it returns is the list's own element.
    TPersZeitplan* Zeitplan(TPersonInfo* Person)
    {
        auto info = std::make_unique<TPersZeitplan>(FGruppe);
        info->SetPerson(Person);
        info->SetText(QStringLiteral("Dienst"));
        return PersZeitplaene->AddInfo(std::move(info));
    }
    // Creates a booking that uses both a person and a resource. This lets one entry block deleting
    // either of them.
    TResBelegung* Belegung(TPersonInfo* Person, TRessource* Ressource)
    {
        auto info = std::make_unique<TResBelegung>(FGruppe);
        info->SetPerson(Person);
        info->SetRessource(Ressource);
        info->SetText(QStringLiteral("Sitzung"));
        return ResBelegungen->AddInfo(std::move(info));
    }

    TTerminGruppe* Andere = nullptr;
};

TEST_F(DlgPersonenTest, ListTextsFollowTheNamesGiven)
{
    // Each case gives the three name fields and the list text the dialog should build from them.
    struct Case {
        const char* Nachname;
        const char* Vorname;
        const char* Anzeige;
        const char* Zeile;
    };
    const Case cases[] = {
        {"Müller", "Anna", "AM", "Müller, Anna (AM)"},
        {"", "Anna", "AM", "Anna (AM)"},
        {"  Müller ", "", "", "Müller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zeile);
        TDlgPersonen dialog;
        dialog.Init(FGruppe);
        dialog.BtnNeu->click();
        dialog.EdtNachname->setText(QString::fromUtf8(c.Nachname));
        dialog.EdtVorname->setText(QString::fromUtf8(c.Vorname));
        dialog.EdtAnzeige->setText(QString::fromUtf8(c.Anzeige));
        // After OK the new person is the current row, so its text can be checked there as well as
        // somewhere in the list.
        dialog.BtnOK->click();
        EXPECT_FALSE(dialog.Editing());
        EXPECT_TRUE(Zeilen(dialog).contains(QString::fromUtf8(c.Zeile))) << Zeilen(dialog).join('|').toStdString();
        EXPECT_EQ(dialog.LBListe->currentItem()->text(), QString::fromUtf8(c.Zeile));
    }
}

TEST_F(DlgPersonenTest, APersonNeedsALastOrAFirstNameAndAbbreviationsStopAtEight)
{
    TDlgPersonen dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    // A last name of blanks counts as empty after trimming. With no first name either, OK must
    // refuse.
    dialog.EdtNachname->setText(QStringLiteral("  "));
    dialog.EdtAnzeige->setText(QStringLiteral("AM"));
    // The abbreviation field takes at most eight characters, so the ninth, "I", is cut off.
    dialog.EdtKuerzel->insert(QStringLiteral("ABCDEFGHI"));
    EXPECT_EQ(dialog.EdtKuerzel->text(), QStringLiteral("ABCDEFGH"));
    const auto shown = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_EQ(shown->Title, QStringLiteral("Fehler!"));
    EXPECT_EQ(shown->Text, QStringLiteral("Entweder der Nachname oder der Vorname\nmuss angegeben werden!\n"));
    // The refusal keeps the dialog in edit mode and adds no person.
    EXPECT_TRUE(dialog.Editing());
    EXPECT_EQ(Personen->Count(), 0);
}

// Schedules are asked first, then bookings; only an unused person is
// deleted, after a question naming it.
TEST_F(DlgPersonenTest, AUsedPersonIsNotDeleted)
{
    TPersonInfo* anna = NeuePerson(QStringLiteral("Müller"), QStringLiteral("Anna"));
    auto raum = std::make_unique<TRessource>(FGruppe);
    raum->SetName(QStringLiteral("Saal"));
    TRessource* saal = Ressourcen->AddInfo(std::move(raum));
    // Three schedules and one booking use Anna. Schedules are checked first, so the first refusal
    // counts 3 and never mentions the booking.
    std::vector<TPersZeitplan*> plaene{Zeitplan(anna), Zeitplan(anna), Zeitplan(anna)};
    TResBelegung* belegung = Belegung(anna, saal);

    TDlgPersonen dialog;
    dialog.Init(FGruppe);
    dialog.LBListe->setCurrentRow(0);
    auto shown = AnswerMessage(1);
    dialog.BtnLoeschen->click();
    EXPECT_EQ(shown->Title, QStringLiteral("Löschen ..."));
    EXPECT_EQ(shown->Text, QStringLiteral("Das Löschen der Person \"Müller, Anna\" ist nicht möglich, \n"
                                          "da diese noch bei 3 Terminen der Zeit-/Einsatzpläne\n"
                                          "von Personen verwendet wird.\n\n"
                                          "Löschen Sie zuerst diese Termine oder ändern\n"
                                          "Sie bei diesen Terminen die Person.\n"));
    // Once the schedules are gone, the next attempt hits the booking check and reports 1 entry.
    for (TPersZeitplan* plan : plaene)
        PersZeitplaene->DeleteInfo(plan);
    shown = AnswerMessage(1);
    dialog.BtnLoeschen->click();
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("bei 1 Terminen der Verwendung/Belegung\nvon Ressourcen")));
    EXPECT_EQ(Personen->Count(), 1);
    ResBelegungen->DeleteInfo(belegung);
    // Only when nothing uses the person does the confirm question appear. Answer 1 deletes her and
    // marks the dialog changed.
    shown = AnswerMessage(1);
    dialog.BtnLoeschen->click();
    EXPECT_EQ(shown->Text, QStringLiteral("Soll die markierte Person\n\"Müller, Anna\"\nwirklich gelöscht werden?\n"));
    EXPECT_EQ(Personen->Count(), 0);
    EXPECT_TRUE(dialog.Changed());
}

// A planner's entry of a deleted person finds no person any more instead
// of a freed one, and still writes its id.
TEST_F(DlgPersonenTest, APlannerEntryOfADeletedPersonFindsNone)
{
    TPersonInfo* anna = NeuePerson(QStringLiteral("Müller"), QStringLiteral("Anna"));
    TTagPersonenInfos infos;
    // The planner entry holds Anna before the delete. After the delete its Person() must return
    // nullptr rather than the freed object.
    TTagPersonInfo* eintrag = infos.Add(std::make_unique<TTagPersonInfo>(anna));
    TDlgPersonen dialog;
    dialog.Init(FGruppe);
    dialog.LBListe->setCurrentRow(0);
    AnswerMessage(1);
    dialog.BtnLoeschen->click();
    EXPECT_EQ(Personen->Count(), 0);
    EXPECT_EQ(eintrag->Person(), nullptr);
    TMemoryStream stream;
    TWriter writer(stream, 1024);
    // Writing the entries after the delete must still work with the person gone.
    infos.Write(writer);
}

TEST_F(DlgPersonenTest, KindsAndResourcesRefuseDeletingWhileUsed)
{
    TPersonInfo* anna = NeuePerson(QStringLiteral("Müller"), QStringLiteral("Anna"));
    auto art = std::make_unique<TTerminArt>(FGruppe);
    art->SetName(QStringLiteral("Frühdienst"));
    TTerminArt* frueh = TerminArten->AddInfo(std::move(art));
    // Two schedules carry the kind Frühdienst, so the kind dialog's refusal counts 2 entries.
    for (int i = 0; i < 2; ++i)
        Zeitplan(anna)->SetTerminArt(frueh);
    auto raum = std::make_unique<TRessource>(FGruppe);
    raum->SetName(QStringLiteral("Saal"));
    TRessource* saal = Ressourcen->AddInfo(std::move(raum));
    Belegung(anna, saal);

    TDlgTerminArten arten;
    arten.Init(FGruppe);
    arten.LBListe->setCurrentRow(0);
    auto shown = AnswerMessage(1);
    arten.BtnLoeschen->click();
    EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Das Löschen der Terminart \"Frühdienst\" ist nicht möglich, \n"
                                                      "da diese noch bei 2 Terminen der Zeit-/Einsatzpläne")));
    EXPECT_EQ(TerminArten->Count(), 1);

    TDlgRessourcen ressourcen;
    ressourcen.Init(FGruppe);
    ressourcen.LBListe->setCurrentRow(0);
    shown = AnswerMessage(1);
    ressourcen.BtnLoeschen->click();
    EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Das Löschen der Ressource \"Saal\" ist nicht möglich, \n"
                                                      "da diese noch bei 1 Terminen der Verwendung/Belegung")));
    EXPECT_EQ(Ressourcen->Count(), 1);
    // Removing the only booking makes the resource deletable, so the next click asks the confirm
    // question.
    ResBelegungen->DeleteInfo(ResBelegungen->GetInfo(0));
    // Answer 2 declines the question, so the resource stays and Count is still 1.
    shown = AnswerMessage(2);
    ressourcen.BtnLoeschen->click();
    EXPECT_EQ(shown->Text, QStringLiteral("Soll die markierte Ressource\n\"Saal\"\nwirklich gelöscht werden?\n"));
    EXPECT_EQ(Ressourcen->Count(), 1);
}

TEST_F(DlgPersonenTest, APastedResourceKeepsItsLooksInTheOtherGroup)
{
    TDlgRessourcen dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    // The name is entered with blanks to show that they are trimmed, both in the list and in the
    // pasted copy.
    dialog.EdtName->setText(QStringLiteral(" Beamer "));
    dialog.EdtKuerzel->setText(QStringLiteral("BM"));
    // Colour and hatch style are set so the copy can be checked for keeping the resource's looks,
    // not just its name.
    dialog.CBFarbe->SetGPColor(0xFF3366CC);
    dialog.HSBMuster->SetValue(HatchStyleCross);
    dialog.BtnOK->click();
    EXPECT_EQ(Zeilen(dialog), QStringList({"Beamer"}));
    dialog.BtnCopy->click();
    // Selecting Andere in the group box alone does not refresh the list, so CBGruppenChange is
    // called by hand. The empty list proves the view switched groups.
    dialog.CBGruppen->SetData(ItemValue(static_cast<TObject*>(Andere)));
    dialog.CBGruppenChange();
    EXPECT_TRUE(Zeilen(dialog).isEmpty());
    dialog.BtnPaste->click();
    // OK stores the pasted entry as a new resource in Andere. The original stays in FGruppe, so
    // Count becomes 2.
    dialog.BtnOK->click();
    TStringList liste;
    Ressourcen->FuelleListe(liste, Andere);
    ASSERT_EQ(liste.Count(), 1);
    const auto* kopie = static_cast<const TRessource*>(liste.Objects(0));
    EXPECT_EQ(kopie->Name(), QStringLiteral("Beamer"));
    EXPECT_EQ(kopie->Kuerzel(), QStringLiteral("BM"));
    EXPECT_EQ(kopie->Farbe(), 0xFF3366CCu);
    EXPECT_EQ(kopie->Muster(), uint8_t(HatchStyleCross));
    EXPECT_EQ(Ressourcen->Count(), 2);
}

// The menu's run: the person is in the file once the dialog is closed.
TEST_F(DlgPersonenTest, ClosingWritesThePersons)
{
    // The queued steps run once Execute shows the dialog modally. They add one person and close
    // the dialog.
    WhenModal<TDlgPersonen>([](TDlgPersonen& Dialog) {
        Dialog.BtnNeu->click();
        Dialog.EdtNachname->setText(QStringLiteral("Müller"));
        Dialog.EdtVorname->setText(QStringLiteral("Anna"));
        Dialog.EdtAnzeige->setText(QStringLiteral("AM"));
        Dialog.BtnOK->click();
        Dialog.BtnSchliessen->click();
    });
    // Execute returns true here after a person was added. Reading the file back proves the close
    // wrote it.
    EXPECT_TRUE(TDlgPersonen::Execute(FGruppe));
    ASSERT_TRUE(Personen->Read());
    TStringList liste;
    Personen->FuelleListe(liste, TerminGruppen->GetGruppe(FGruppe->IntID()));
    EXPECT_EQ(liste.ToQStringList(), QStringList({"Müller, Anna (AM)"}));
}

}  // namespace
