/*
 * Tests the groups dialog on a data folder whose festival, vacation, booking and groups files use
 * the groups "Familie" and "Verein". The fixture writes those lists, shows "Verein" in a layout
 * calendar and makes it the current group. Each test works the dialog's group list by caption,
 * either directly or through Execute with queued modal steps. The tests check naming rules,
 * removal of a used group with its entries moved to the standard group, discarding all changes,
 * and refusals when a list cannot be written or the groups file could not be read. File bytes and
 * modification times are compared to prove what was or was not written.
 */
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/festtage.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "calendar_data/urlaub.h"
#include "controls/image_buttons.h"
#include "document/document_state.h"

#include <QDateTime>
#include <QFileInfo>
#include <QListView>
#include <QStandardItemModel>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// The groups "Familie" and "Verein", used by festivals, vacations and a
// booking of the data folder's files, and a calendar showing "Verein".
class TerminGruppenDialogTest : public ::testing::Test {
protected:
    TerminGruppenDialogTest() : FOrdner(QStringLiteral("gruppen_dialog"))
    {
        // Groups are created first because every other list's entries refer to a group. The
        // destructor frees the lists in reverse order.
        InitTerminGruppen();
        InitFesttage();
        InitUrlaube();
        InitPersonen();
        InitRessourcen();
        InitResBelegungen();
        Familie = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
        Verein = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
        // Verein gets five festivals, two vacations and one booking: 8 uses in all, the count that
        // the removal question reports.
        for (int i = 0; i < 5; ++i)
            Festtage->AddInfo(std::make_unique<TFesttagInfo>(Verein))->SetText(QStringLiteral("Fest %1").arg(i));
        Festtage->AddInfo(std::make_unique<TFesttagInfo>(Familie))->SetText(QStringLiteral("Geburtstag"));
        for (int i = 0; i < 2; ++i)
            Urlaube->AddInfo(std::make_unique<TUrlaubInfo>(Verein, ukUrlaub1));
        ResBelegungen->AddInfo(std::make_unique<TResBelegung>(Verein));
        // Writing every list gives the files a state that Dateien can compare against later.
        for (TKalenderListe* liste : Listen())
            liste->Write();
        // The calendar is registered with SetLayout so the dialog's changes to groups reach it.
        // The destructor clears the registration before freeing the calendar.
        Kalender = std::make_unique<TLayoutKalender>(nullptr, kfDIN_A4_Querformat);
        Kalender->SetTerminGruppe(Verein);
        SetLayout(Kalender.get());
        AktTerminGruppe = Verein;
    }
    ~TerminGruppenDialogTest() override
    {
        SetLayout(nullptr);
        Kalender.reset();
        DoneResBelegungen();
        DoneRessourcen();
        DonePersonen();
        DoneUrlaube();
        DoneFesttage();
        DoneTerminGruppen();
    }

    // The order here fixes the index of each file in Dateien and in failure messages.
    std::vector<TKalenderListe*> Listen() const
    {
        return {TerminGruppen.get(), Festtage.get(), Urlaube.get(), ResBelegungen.get()};
    }
    // Each file's bytes and time of change.
    std::vector<std::pair<QByteArray, QDateTime>> Dateien() const
    {
        std::vector<std::pair<QByteArray, QDateTime>> dateien;
        for (const TKalenderListe* liste : Listen())
            dateien.emplace_back(kalender_test::LeseDatei(liste->DateiPfad()),
                                 QFileInfo(liste->DateiPfad()).lastModified());
        return dateien;
    }
    static QStringList Captions(const TDlgTerminGruppen& Dialog)
    {
        QStringList captions;
        for (int i = 0; i < Dialog.Gruppen->rowCount(); ++i)
            captions << Dialog.Gruppen->item(i)->text();
        return captions;
    }
    // Selects the row with this caption. If no caption matches, the selection is left as it was.
    static void Waehle(TDlgTerminGruppen& Dialog, const QString& Caption)
    {
        for (int i = 0; i < Dialog.Gruppen->rowCount(); ++i)
            if (Dialog.Gruppen->item(i)->text() == Caption)
                Dialog.LVGruppen->setCurrentIndex(Dialog.Gruppen->index(i, 0));
    }

    kalender_test::TDatenOrdner FOrdner;
    TTerminGruppe* Familie = nullptr;
    TTerminGruppe* Verein = nullptr;
    std::unique_ptr<TLayoutKalender> Kalender;
};

TEST_F(TerminGruppenDialogTest, NewGroupsTakeTheFirstFreeNameAndDuplicatesAreRefused)
{
    TDlgTerminGruppen dialog;
    dialog.Init(Familie);
    EXPECT_EQ(dialog.AktGruppe(), Familie);
    // The standard group is not listed, so only the two named groups appear, sorted.
    EXPECT_EQ(Captions(dialog), QStringList({"Familie", "Verein"})) << "the standard group is not listed";
    dialog.BtnNeuClick();
    dialog.BtnNeuClick();
    // The second new group gets a counter suffix, and new rows are sorted in among the existing
    // ones.
    EXPECT_EQ(Captions(dialog), QStringList({"Familie", "Neue Gruppe", "Neue Gruppe (2)", "Verein"}));
    EXPECT_EQ(dialog.AktGruppe(), nullptr) << "a new item has no group yet";

    QStandardItem* zweite = dialog.Gruppen->item(2);
    const auto shown = AnswerMessage(1);
    // The duplicate check ignores case, so "NEUE GRUPPE" clashes with "Neue Gruppe". The edit is
    // undone after the message.
    zweite->setText(QStringLiteral("NEUE GRUPPE"));
    EXPECT_EQ(shown->Title, QStringLiteral("Doppelte Bezeichnung"));
    EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Eine Gruppe mit der Bezeichnung \"NEUE GRUPPE\"")))
        << shown->Text.toStdString();
    EXPECT_EQ(zweite->text(), QStringLiteral("Neue Gruppe (2)"));
    zweite->setText(QStringLiteral("  "));
    EXPECT_EQ(zweite->text(), QStringLiteral("Neue Gruppe (2)")) << "an empty name is not taken";

    // Renamed and new groups exist after "Übernehmen", in name order.
    zweite->setText(QStringLiteral("Chor"));
    dialog.Anwenden();
    TStringList namen;
    // FillStrings lists the standard group too, but NachName does not. So NachName()[0] is Chor
    // with id 3 and NachName()[2] is Neue Gruppe with id 4.
    TerminGruppen->FillStrings(namen, false);
    EXPECT_EQ(namen.ToQStringList(), QStringList({"(Standard)", "Chor", "Familie", "Neue Gruppe", "Verein"}));
    EXPECT_EQ(TerminGruppen->NachName()[0]->IntID(), 3);
    EXPECT_EQ(TerminGruppen->NachName()[2]->IntID(), 4);
}

TEST_F(TerminGruppenDialogTest, RemovingAUsedGroupMovesEverythingToTheStandardGroup)
{
    const auto vorher = Dateien();
    std::shared_ptr<dialog_test::TShownMessage> frage;
    WhenModal<TDlgTerminGruppen>([&](TDlgTerminGruppen& Dialog) {
        Waehle(Dialog, QStringLiteral("Verein"));
        frage = AnswerMessage(1);
        Dialog.BtnLoeschen->click();
        EXPECT_EQ(Captions(Dialog), QStringList({"Familie"}));
        // A new group made now takes an id past the removed one's.
        Dialog.BtnNeuClick();
        // Übernehmen closes the dialog, and Execute returns the group current at that moment.
        Dialog.BtnUebernehmen->click();
    });
    TTerminGruppe* gewaehlt = TDlgTerminGruppen::Execute(Verein);
    // The group returned is the new one, at position 1 in name order after Familie.
    EXPECT_EQ(gewaehlt, TerminGruppen->NachName()[1]);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->Title, QStringLiteral("Gruppe entfernen?"));
    EXPECT_TRUE(frage->Text.startsWith(QStringLiteral("Hinweis: Diese Gruppe wird noch 8 mal bei\n")))
        << frage->Text.toStdString();
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("auf die Gruppe \"(Standard)\" geändert!")));
    EXPECT_TRUE(frage->Text.endsWith(QStringLiteral("Soll die Gruppe \"Verein\" wirklich entfernt werden?\n")));

    TTerminGruppe* standard = TerminGruppen->Standard();
    int32_t imStandard = 0;
    Festtage->CountGruppe(standard, imStandard);
    Urlaube->CountGruppe(standard, imStandard);
    ResBelegungen->CountGruppe(standard, imStandard);
    // All 8 entries of Verein now belong to the standard group, whose id 0 the calendar now shows.
    EXPECT_EQ(imStandard, 8);
    EXPECT_EQ(Kalender->TerminGruppeID(), 0);
    EXPECT_EQ(AktTerminGruppe, standard);
    ASSERT_EQ(TerminGruppen->Count(), 2);
    EXPECT_EQ(TerminGruppen->NachName()[1]->Name(), QStringLiteral("Neue Gruppe"));
    EXPECT_EQ(TerminGruppen->NachName()[1]->IntID(), 3);
    const auto nachher = Dateien();
    // All four files were rewritten, including the groups file, because Verein is gone and a group
    // was added.
    for (size_t i = 0; i < nachher.size(); ++i)
        EXPECT_NE(nachher[i].first, vorher[i].first) << Listen()[i]->DateiPfad().toStdString();
}

TEST_F(TerminGruppenDialogTest, VerwerfenAsksAndYesLeavesEveryFileAlone)
{
    const auto vorher = Dateien();
    std::shared_ptr<dialog_test::TShownMessage> frage;
    WhenModal<TDlgTerminGruppen>([&](TDlgTerminGruppen& Dialog) {
        Waehle(Dialog, QStringLiteral("Verein"));
        AnswerMessage(1);
        Dialog.BtnLoeschen->click();
        // Answer 1 says yes to discarding. Execute then returns the group it was given, and every
        // file keeps its bytes and time.
        frage = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
    EXPECT_EQ(TDlgTerminGruppen::Execute(Familie), Familie);
    ASSERT_TRUE(frage);
    EXPECT_EQ(frage->Title, QStringLiteral("Verwerfen ... ?"));
    EXPECT_EQ(frage->Text, QStringLiteral("Sollen alle Änderungen verworfen werden?\n"));
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_EQ(TerminGruppen->Count(), 2);
    // The calendar still shows Verein because the queued removal was never applied.
    EXPECT_EQ(Kalender->TerminGruppe(), Verein);
}

// A list that may not be written keeps "Übernehmen" from starting
// removals that would stop half-way; it is named and nothing changes.
TEST_F(TerminGruppenDialogTest, AnUnwritableListIsNamedAndNothingChanges)
{
    // Reading garbage leaves the vacations list incomplete, and such a list may not be written. An
    // entry of Verein is added to it, so removing Verein would have to rewrite it.
    zk::testing::WriteFileBytes(Urlaube->DateiPfad(), QByteArray("kaputt"));
    Urlaube->Read();
    ASSERT_EQ(Urlaube->Stand(), TListenStand::lsUnvollstaendig);
    Urlaube->AddInfo(std::make_unique<TUrlaubInfo>(Verein, ukUrlaub1));
    const auto vorher = Dateien();
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool offen = false;
    WhenModal<TDlgTerminGruppen>([&](TDlgTerminGruppen& Dialog) {
        Waehle(Dialog, QStringLiteral("Verein"));
        AnswerMessage(1);
        Dialog.BtnLoeschen->click();
        meldung = AnswerMessage(1);
        Dialog.BtnUebernehmen->click();
        // The dialog is still visible after Übernehmen, so the refusal kept it open. Verwerfen
        // then closes it.
        offen = Dialog.isVisible();
        AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
    });
    TDlgTerminGruppen::Execute(Verein);
    EXPECT_TRUE(offen);
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->Text.contains(Urlaube->DateiPfad())) << meldung->Text.toStdString();
    EXPECT_EQ(Dateien(), vorher);
    EXPECT_EQ(Kalender->TerminGruppe(), Verein);
}

// A groups file that could not be read is never written over: nothing
// can be confirmed, and the warning of the start-up shows again.
TEST_F(TerminGruppenDialogTest, AnUnreadableGroupsFileLocksTheDialog)
{
    // Reading garbage marks the groups file unreadable. The group added afterwards exists only in
    // memory.
    zk::testing::WriteFileBytes(TerminGruppen->DateiPfad(), QByteArray("kaputt"));
    TerminGruppen->Read();
    TerminGruppen->AddGruppe(QStringLiteral("Rest"));
    TDlgTerminGruppen dialog;
    const auto warnung = AnswerMessage(1);
    // Init shows the warning again and locks every button that could change or confirm groups.
    dialog.Init(nullptr);
    EXPECT_EQ(warnung->Title, QStringLiteral("Warnung!"));
    Waehle(dialog, QStringLiteral("Rest"));
    for (TImgButton* button : {dialog.BtnNeu, dialog.BtnAendern, dialog.BtnLoeschen, dialog.BtnUebernehmen})
        EXPECT_FALSE(button->isEnabled()) << button->Caption().toStdString();
    // Calling the handler directly still adds nothing, so the lock sits in the handler and not
    // only in the button state.
    dialog.BtnNeuClick();
    EXPECT_EQ(Captions(dialog), QStringList({"Rest"}));
}

}  // namespace
