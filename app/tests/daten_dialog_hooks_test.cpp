/*
 * Drives the main window's data commands through their menu actions and checks that each opens its
 * dialog and writes the data file only when the user keeps a change. Each test starts the form
 * from the fixture and finds a QAction by object name. It queues a WhenModal handler that plays
 * the user inside the dialog, triggers the action, and then compares a snapshot of the data file
 * taken beforehand with one taken afterwards. The two helpers in the anonymous namespace are
 * shared by all three tests.
 */
#include "app/frm_main_einfuegen.h"
#include "app/tests/frm_main_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/zkw_options.h"
#include "calendar_data/feiertage.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/etermine.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_ferien.h"
#include "dialogs/calendar_data/dlg_namenstage.h"
#include "dialogs/calendar_data/dlg_termine_einzelne.h"
#include "dialogs/calendar_data/etermin_felder.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

using dialog_test::WhenModal;

namespace {

// A snapshot of one file: whether it exists, its bytes and its modification time. The defaulted ==
// lets one comparison assert that a dialog left the file alone, so a rewrite with the same bytes
// can still show up through the time.
struct TDateiStand {
    bool Da;
    QByteArray Bytes;
    QDateTime Zeit;
    bool operator==(const TDateiStand&) const = default;
};

// All three parts are read at the moment of the call, so the snapshot must be taken before the
// dialog runs.
TDateiStand Stand(const QString& Pfad)
{
    return {QFileInfo::exists(Pfad), kalender_test::LeseDatei(Pfad), QFileInfo(Pfad).lastModified()};
}

// Runs the input's OnChangeValue handler, if one is set, after the value is set, so the dialog
// handles the new value as it would a typed one.
void Setze(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

}  // namespace

// The program's start-up connects the data commands to their dialogs:
// the holidays, written only after an accepted change, and the groups.
TEST_F(FrmMainTest, TheDataCommandsOpenTheHolidayAndGroupDialogs)
{
    std::unique_ptr<TFrmMain> form = Starte();
    // The year fixes the list line checked below: 3 October in 2024 shows as 03.10.24.
    AktJahr = 2024;
    auto* feiertage = form->findChild<QAction*>(QStringLiteral("MIVerwFeiertage"));
    ASSERT_NE(feiertage, nullptr);
    ASSERT_EQ(feiertage->text(), QStringLiteral("&Feier- und Sondertage ..."));
    ASSERT_TRUE(feiertage->isEnabled());
    bool ergebnis = false;
    // Wraps the real hook so the test sees its result. The lambda keeps its own copy of the
    // original and stores what it returns in ergebnis on each call, telling an accepted change
    // (true) from a cancelled one (false).
    DialogHooks().Feiertage = [&ergebnis, echt = DialogHooks().Feiertage] { return ergebnis = echt(); };
    const QString pfad = Feiertage->DateiPfad();
    // Taken before any dialog runs; both the cancelled and the accepted pass are compared with
    // this snapshot.
    const TDateiStand vorher = Stand(pfad);

    WhenModal<TDlgFeiertage>([](TDlgFeiertage& Dialog) {
        Dialog.BtnNeuClick();
        Dialog.BtnCancelClick();
        Dialog.BtnSchliessen->click();
    });
    feiertage->trigger();
    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(Stand(pfad), vorher);

    QString zeile;
    // Second pass: a fixed-date entry on 3 October is accepted. Month and day go through Setze so
    // the dialog's handlers run before OK.
    WhenModal<TDlgFeiertage>([&zeile](TDlgFeiertage& Dialog) {
        EXPECT_EQ(Dialog.Staat(), st_DE);
        Dialog.BtnNeuClick();
        Dialog.EdtFTText->setText(QString::fromUtf8("Hof¬tag"));
        Dialog.RBDatumFest->setChecked(true);
        Setze(Dialog.IIFTMonat, 10);
        Setze(Dialog.IIFTTag, 3);
        Dialog.BtnOK->click();
        // Read while the dialog is still open. A null current item gives an empty string, which
        // then fails the check below.
        zeile = Dialog.LBListe->currentItem() ? Dialog.LBListe->currentItem()->text() : QString();
        Dialog.BtnSchliessen->click();
    });
    feiertage->trigger();
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(zeile, QStringLiteral("03.10.24: Hoftag"));
    EXPECT_NE(Stand(pfad), vorher);
    // Reads the holidays back so the search below checks what was saved.
    ASSERT_TRUE(Feiertage->Read());
    const TFeiertagInfo* hoftag = nullptr;
    // Searches by Name, and the last match wins if several share it. Name gives the text without
    // the ¬ mark while Text keeps it, as the two checks below expect.
    for (int i = 0; i < Feiertage->Count(); ++i)
        if (Feiertage->Namen(i)->Name() == QStringLiteral("Hoftag"))
            hoftag = Feiertage->Namen(i);
    ASSERT_NE(hoftag, nullptr);
    EXPECT_EQ(hoftag->IntID(), 233);
    EXPECT_EQ(hoftag->Text(), QString::fromUtf8("Hof¬tag"));

    auto* gruppen = form->findChild<QAction*>(QStringLiteral("MIVerwTerminGruppen"));
    ASSERT_NE(gruppen, nullptr);
    bool geoeffnet = false;
    // The groups dialog is only checked for opening; BtnVerwerfen closes it without keeping
    // anything.
    WhenModal<TDlgTerminGruppen>([&geoeffnet](TDlgTerminGruppen& Dialog) {
        geoeffnet = true;
        Dialog.BtnVerwerfen->click();
    });
    gruppen->trigger();
    EXPECT_TRUE(geoeffnet);
}

// School holidays open on the options' state and are written at close only
// after a change; the name days are one dialog, opened on 1 January.
TEST_F(FrmMainTest, TheSchoolHolidayAndNameDayCommandsOpenTheirDialogs)
{
    using termin_dialog_test::D;
    // Set before Starte so the started form carries DE_NW, which the dialog must report as its
    // Land.
    Bundesland = DE_NW;
    std::unique_ptr<TFrmMain> form = Starte();
    auto* ferien = form->findChild<QAction*>(QStringLiteral("MIVerwSchulferien"));
    ASSERT_NE(ferien, nullptr);
    ASSERT_EQ(ferien->text(), QStringLiteral("Schulferien (Deutschland) ..."));
    ASSERT_TRUE(ferien->isEnabled());
    const QString pfad = Schulferien->DateiPfad();
    const TDateiStand vorher = Stand(pfad);

    WhenModal<TDlgFerien>([](TDlgFerien& Dialog) { Dialog.BtnSchliessen->click(); });
    ferien->trigger();
    EXPECT_EQ(Stand(pfad), vorher);

    QStringList zeilen;
    WhenModal<TDlgFerien>([&zeilen](TDlgFerien& Dialog) {
        EXPECT_EQ(Dialog.Land(), DE_NW);
        // CBBundeslandChange runs after SetValue so the dialog switches to DE_BY as on a user's
        // choice. The new entry is then made under DE_BY, which the search after the dialog
        // checks.
        Dialog.CBBundesland->SetValue(DE_BY);
        Dialog.CBBundeslandChange();
        Dialog.BtnNeu->click();
        Dialog.Felder.EdtName->setText(QStringLiteral("Pfingsten"));
        termin_dialog_test::Waehle(Dialog.Felder.DTPStart, D(10, 6, 2030));
        termin_dialog_test::Waehle(Dialog.Felder.DTPEnde, D(21, 6, 2030));
        Dialog.BtnOK->click();
        // Lines are collected while the dialog is open; the new entry shows as its name followed
        // by the start year.
        for (int i = 0; i < Dialog.LBListe->count(); ++i)
            zeilen << Dialog.LBListe->item(i)->text();
        Dialog.BtnSchliessen->click();
    });
    ferien->trigger();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Pfingsten 2030")));
    EXPECT_NE(Stand(pfad), vorher);
    bool gefunden = false;
    // Any entry with this name under DE_BY counts; the loop does not stop at the first match.
    for (int i = 0; i < Schulferien->Count(); ++i)
        gefunden |= Schulferien->Items(i)->Name() == QStringLiteral("Pfingsten") &&
                    Schulferien->Items(i)->Bundesland() == DE_BY;
    EXPECT_TRUE(gefunden);

    auto* namenstage = form->findChild<QAction*>(QStringLiteral("MIVerwNamenstage"));
    ASSERT_NE(namenstage, nullptr);
    std::vector<const TDlgNamenstage*> dialoge;
    // Two openings, each expected to start at 1 January, even though the first one moved to the
    // 15th before closing.
    for (int mal = 0; mal < 2; ++mal) {
        WhenModal<TDlgNamenstage>([&dialoge](TDlgNamenstage& Dialog) {
            dialoge.push_back(&Dialog);
            EXPECT_EQ(Dialog.Tag(), 1);
            EXPECT_EQ(Dialog.Monat(), 1);
            Dialog.IITag->SetValue(15);
            Dialog.SelectDate();
            Dialog.BtnSchliessen->click();
        });
        namenstage->trigger();
    }
    ASSERT_EQ(dialoge.size(), 2u);
    // Compares addresses only: both openings handled the same dialog object.
    EXPECT_EQ(dialoge[0], dialoge[1]);
}

// Single appointments open on the calendar's group; a new one is written
// at close, a discarded one leaves the file alone.
TEST_F(FrmMainTest, TheSingleAppointmentCommandOpensOnTheCalendarsGroup)
{
    using termin_dialog_test::D;
    std::unique_ptr<TFrmMain> form = Starte();
    auto* termine = form->findChild<QAction*>(QStringLiteral("MIVerwETermine"));
    ASSERT_NE(termine, nullptr);
    ASSERT_EQ(termine->text(), QStringLiteral("&Einzelne Termine ..."));
    ASSERT_TRUE(termine->isEnabled());
    const QString pfad = ETermine->DateiPfad();
    // Fills in a one-hour appointment on 12 June 2030, from 10:00 to 11:00, then keeps it with OK
    // or drops it with Cancel before closing. Date and time are set on separate pickers; the check
    // below expects the beginning as date plus time.
    const auto neu = [](TDlgTermineEinzelne& Dialog, bool Annehmen) {
        Dialog.BtnNeu->click();
        TETerminFelder& f = *Dialog.Felder;
        f.EdtETText->setText(QStringLiteral("Arzt"));
        f.DTPETBeginnDate->SetDateTime(D(12, 6, 2030));
        f.DTPETBeginnTime->SetDateTime(EncodeTime(10, 0, 0, 0));
        f.DTPETEndeDate->SetDateTime(D(12, 6, 2030));
        f.DTPETEndeTime->SetDateTime(EncodeTime(11, 0, 0, 0));
        (Annehmen ? Dialog.BtnOK : Dialog.BtnCancel)->click();
        Dialog.BtnSchliessen->click();
    };

    const TDateiStand vorher = Stand(pfad);
    TTerminGruppe* gruppe = nullptr;
    // First pass drops the entry. The group captured here must be the calendar layout's own group,
    // and the file must stay unchanged.
    WhenModal<TDlgTermineEinzelne>([&](TDlgTermineEinzelne& Dialog) {
        gruppe = Dialog.AktGruppe();
        neu(Dialog, false);
    });
    termine->trigger();
    EXPECT_EQ(gruppe, form->LayoutKalender()->TerminGruppe());
    EXPECT_EQ(Stand(pfad), vorher);

    WhenModal<TDlgTermineEinzelne>([&](TDlgTermineEinzelne& Dialog) { neu(Dialog, true); });
    termine->trigger();
    EXPECT_NE(Stand(pfad), vorher);
    // Reads the file back and looks for an entry whose text and beginning match what was filled
    // in.
    ASSERT_TRUE(ETermine->Read());
    bool gefunden = false;
    for (int i = 0; i < ETermine->Count(); ++i)
        gefunden |= ETermine->GetInfo(i)->Text() == QStringLiteral("Arzt") &&
                    ETermine->GetInfo(i)->Beginn() == D(12, 6, 2030) + EncodeTime(10, 0, 0, 0);
    EXPECT_TRUE(gefunden);
}
