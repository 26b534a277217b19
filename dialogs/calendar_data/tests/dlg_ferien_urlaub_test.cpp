/*
 * Tests the school-holiday and vacation dialogs on top of the shared appointment-dialog fixture,
 * with the clock fixed and a default state preset. Entries are either put straight into the global
 * stores by Ferien and Urlaub, or entered through the dialogs' new, OK and paste buttons. Modal
 * runs are driven by WhenModal callbacks, and message boxes are answered in advance by
 * AnswerMessage. The checks cover what the list shows, how past entries are drawn grey, what
 * deleting old entries removes, how failed imports leave the store untouched, and when the store
 * file is written.
 */
#include "dialogs/calendar_data/dlg_ferien.h"
#include "dialogs/calendar_data/dlg_urlaub.h"

#include "base/program_identity.h"
#include "base/zkw_options.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/urlaub.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using termin_dialog_test::D;
using termin_dialog_test::Waehle;

namespace {

// The darkest grey of a list row's pixels: text drawn normally is near
// black, text of a past entry is drawn in the grey of disabled text.
int DunkelstesGrau(TMyListBox* Liste, int Zeile)
{
    // No row is made current, so no selection highlight colours the pixels. The window is shown so
    // the viewport paints when grabbed.
    Liste->setCurrentRow(-1);
    Liste->window()->show();
    const QImage bild = Liste->viewport()->grab().toImage();
    // The row's rect is clipped to the grabbed image so pixel reads stay in bounds; an empty
    // intersection leaves the result at 255.
    const QRect rect = Liste->visualItemRect(Liste->item(Zeile)) & bild.rect();
    int dunkel = 255;
    // Keeps the minimum grey over all the row's pixels: low for normal text, higher for greyed
    // text. The tests tell the two apart at 64.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dunkel = std::min(dunkel, qGray(bild.pixel(x, y)));
    return dunkel;
}

// The texts of the dialog's list rows in display order, for comparing with an expected list.
QStringList Zeilen(const TDatenDialog& Dialog)
{
    QStringList zeilen;
    for (int i = 0; i < Dialog.LBListe->count(); ++i)
        zeilen << Dialog.LBListe->item(i)->text();
    return zeilen;
}

// School holidays and vacations with the clock on 10 June 2030.
class FerienUrlaubDialogTest : public termin_dialog_test::TerminDialogTest {
protected:
    FerienUrlaubDialogTest()
    {
        // The added 0.5 puts the clock half a day into the fixed day, away from its midnight.
        // AktJahr matches that year.
        FixNow(D(10, 6, 2030) + 0.5);
        AktJahr = 2030;
        // Default state index: the first test expects the dialog to open on DE_NW with it, and the
        // standard test shows DE_HH stored as 5.
        Bundesland = 9;
        // The stores are created after the globals are set, and the destructor drops them in
        // reverse order.
        InitSchulferien();
        InitUrlaube();
    }
    ~FerienUrlaubDialogTest() override
    {
        DoneUrlaube();
        DoneSchulferien();
    }

    // Adds a school-holiday entry for one state straight into the store and returns the store's
    // pointer to it.
    static TFerienInfo* Ferien(const QString& Name, TDE_Bundesland Land, TDateTime Von, TDateTime Bis)
    {
        auto info = std::make_unique<TFerienInfo>(Land);
        info->SetName(Name);
        info->SetStartDate(Von);
        info->SetEndeDate(Bis);
        return Schulferien->AddInfo(std::move(info));
    }
    // Adds a vacation entry for a group and category straight into the store and returns the
    // store's pointer to it.
    static TUrlaubInfo* Urlaub(const QString& Name, TTerminGruppe* Gruppe, TUKategorie Kategorie, TDateTime Von,
                               TDateTime Bis)
    {
        auto info = std::make_unique<TUrlaubInfo>(Gruppe, Kategorie);
        info->SetName(Name);
        info->SetStartDate(Von);
        info->SetEndeDate(Bis);
        return Urlaube->AddInfo(std::move(info));
    }
    static void ZeigeLand(TDlgFerien& Dialog, TDE_Bundesland Land)
    {
        // Picks a state and calls the change handler by hand, as a user's pick would, so the list
        // is refilled for that state.
        Dialog.CBBundesland->SetValue(Land);
        Dialog.CBBundeslandChange();
    }
    // A school-year file: the year line and a line per state.
    static QString ImportDatei(const QString& Kopf, int Laender = 16)
    {
        // Writes the header line, then one line per state from DE_BW up to but excluding Laender,
        // each with two periods. The lines are joined with CRLF and written as Latin-1 into the
        // data folder. The default of 16 gives 17 lines and 32 periods; 15 drops the last state.
        QStringList zeilen{Kopf};
        for (int land = DE_BW; land < Laender; ++land)
            zeilen << OrgEinheitKuerzel(TOrgEinheit(land)) + QStringLiteral(";23.12-06.01;;;;;;;;23.12-06.01");
        const QString pfad = DatenVerzeichnis + QStringLiteral("import.zksf");
        kalender_test::SchreibeDatei(pfad, zeilen.join(QStringLiteral("\r\n")).toLatin1());
        return pfad;
    }
};

TEST_F(FerienUrlaubDialogTest, ANewSchoolHolidayIsListedUnderItsStateAndWrittenAtClose)
{
    const QString datei = Schulferien->DateiPfad();
    // The callback runs inside the modal dialog. It checks the default state, enters a period
    // under the state switched to, accepts it and closes.
    WhenModal<TDlgFerien>([](TDlgFerien& Dialog) {
        EXPECT_EQ(Dialog.Land(), DE_NW);
        ZeigeLand(Dialog, DE_BY);
        Dialog.BtnNeu->click();
        Dialog.Felder.EdtName->setText(QStringLiteral("Pfingsten"));
        Waehle(Dialog.Felder.DTPStart, D(10, 6, 2030));
        Waehle(Dialog.Felder.DTPEnde, D(21, 6, 2030));
        EXPECT_EQ(Dialog.Felder.TxtZeitraum->text(), QStringLiteral("10.06.2030 - 21.06.2030"));
        Dialog.BtnOK->click();
        EXPECT_EQ(Zeilen(Dialog), QStringList({"Pfingsten 2030"}));
        Dialog.BtnSchliessen->click();
    });
    // Execute reports true after the added entry, and the store file exists afterwards.
    EXPECT_TRUE(TDlgFerien::Execute());
    ASSERT_EQ(Schulferien->Count(), 1);
    const TFerienInfo* info = Schulferien->Items(0);
    EXPECT_EQ(info->Bundesland(), DE_BY);
    EXPECT_EQ(info->StartDate(), D(10, 6, 2030));
    EXPECT_EQ(info->EndeDate(), D(21, 6, 2030));
    // Without Brutto, the marked end equals the entered end.
    EXPECT_EQ(info->MarkEnde(), D(21, 6, 2030));
    ASSERT_TRUE(QFileInfo::exists(datei));

    // Opened and closed without a change: nothing is written.
    QFile::remove(datei);
    // The file is removed first, so its absence shows that an unchanged second run writes nothing.
    WhenModal<TDlgFerien>([](TDlgFerien& Dialog) { Dialog.BtnSchliessen->click(); });
    TDlgFerien::Execute();
    EXPECT_FALSE(QFileInfo::exists(datei));
}

TEST_F(FerienUrlaubDialogTest, SchoolHolidaysOfPastYearsAreGreyAndDeletedPerStateOrAll)
{
    // Two Bavarian entries, one ending in the previous year and one reaching into the current
    // year. Hamburg's old entry never shows in the Bavarian list.
    Ferien(QStringLiteral("Weihnachten"), DE_BY, D(23, 12, 2029), D(3, 1, 2030));
    Ferien(QStringLiteral("Herbst"), DE_BY, D(28, 10, 2029), D(20, 12, 2029));
    Ferien(QStringLiteral("Herbst"), DE_HH, D(28, 10, 2029), D(20, 12, 2029));
    TDlgFerien dialog;
    dialog.Oeffnen();
    dialog.Init();
    ZeigeLand(dialog, DE_BY);
    dialog.resize(dialog.size());
    // The autumn entry ended before the current year, so it is drawn grey, lighter than 64. The
    // Christmas entry ends this year and is drawn in dark text.
    ASSERT_EQ(Zeilen(dialog), QStringList({"Herbst 2029", "Weihnachten 2029/2030"}));
    EXPECT_GT(DunkelstesGrau(dialog.LBListe, 0), 64);
    EXPECT_LT(DunkelstesGrau(dialog.LBListe, 1), 64);

    // Answers the coming question with the first button and records its title and text.
    auto frage = AnswerMessage(1);
    dialog.BtnDeleteOld->click();
    EXPECT_EQ(frage->Title, QStringLiteral("Alte Einträge löschen?"));
    EXPECT_EQ(frage->Text, QStringLiteral("Sollen alle in der Liste angezeigten Einträge gelöscht werden,\n"
                                          "deren letzter Tag vor dem aktuellen Jahr liegt?\n"));
    // Only the shown state's old entry goes; the store still holds the Christmas entry and
    // Hamburg's old one.
    EXPECT_EQ(Zeilen(dialog), QStringList({"Weihnachten 2029/2030"}));
    EXPECT_EQ(Schulferien->Count(), 2);
    EXPECT_TRUE(dialog.Changed());

    // With the check box the other states' old entries go too.
    Ferien(QStringLiteral("Herbst"), DE_BY, D(28, 10, 2029), D(20, 12, 2029));
    // Another old Bavarian entry is added and the list refilled. This time the question window is
    // answered by hand: its check box is ticked before the first button is clicked.
    dialog.FillList();
    WhenModal<TExtDlgWindow>([](TExtDlgWindow& Window) {
        ASSERT_TRUE(Window.CheckBox);
        EXPECT_EQ(Window.CheckBox->text(), QStringLiteral("Auch die Ferien der anderen Bundesländer löschen."));
        Window.CheckBox->setChecked(true);
        Window.Buttons.front()->click();
    });
    dialog.BtnDeleteOld->click();
    // Both old autumn entries, Bavarian and Hamburg, are gone; only the Christmas entry remains.
    ASSERT_EQ(Schulferien->Count(), 1);
    EXPECT_EQ(Schulferien->Items(0)->Name(), QStringLiteral("Weihnachten"));
}

TEST_F(FerienUrlaubDialogTest, ImportSaysWhyItFailedAndLeavesTheStoreAsItWas)
{
    Ferien(QStringLiteral("Alt"), DE_BY, D(1, 7, 2029), D(2, 7, 2029));
    TDlgFerien dialog;
    dialog.Oeffnen();
    dialog.Init();
    struct Case {
        const char* Name;
        QString Datei;
    };
    // Each file is broken in one way: only 15 state lines, a comma after the year, or a header
    // padded past 65 KiB.
    const Case cases[] = {
        {"16 lines", ImportDatei(QStringLiteral("2030;"), 15)},
        {"a comma", ImportDatei(QStringLiteral("2030,"))},
        {"65 KiB", ImportDatei(QStringLiteral("2030;") + QString(65 * 1024, u' '))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto meldung = AnswerMessage(1);
        dialog.Importieren(c.Datei);
        EXPECT_EQ(meldung->Title, QStringLiteral("Schulferien importieren ..."));
        EXPECT_EQ(meldung->Text, QStringLiteral("Beim Lesen der Datei \n\"") + c.Datei +
                                     QStringLiteral("\"\ntrat folgender Fehler auf:\n"
                                                    "Die Datei hat falschen Inhalt oder falsches Format.\n\n"
                                                    "Es wurden keine Daten importiert!\n"));
        // After each failure the store keeps its single entry and the dialog stays unchanged.
        EXPECT_EQ(Schulferien->Count(), 1);
        EXPECT_FALSE(dialog.Changed());
    }

    auto ok = AnswerMessage(1);
    dialog.Importieren(ImportDatei(QStringLiteral("2030;")));
    EXPECT_TRUE(ok->Text.startsWith(QStringLiteral("Die Termine der Schulferien wurden importiert.\n\nHinweis:\n")));
    // A good file adds two periods for each of the 16 states to the one existing entry.
    EXPECT_EQ(Schulferien->Count(), 1 + 16 * 2);
    EXPECT_TRUE(dialog.Changed());

    // The year again, answered No: the question only, nothing changes.
    auto frage = AnswerMessage(2);
    dialog.Importieren(ImportDatei(QStringLiteral("2030;")));
    EXPECT_TRUE(frage->Text.startsWith(QStringLiteral("Die ausgewählte Datei beinhaltet Schulferien des Jahres 2030.")));
    EXPECT_EQ(Schulferien->Count(), 1 + 16 * 2);
}

TEST_F(FerienUrlaubDialogTest, StandardMakesTheShownStateTheDefaultAtOnce)
{
    {
        TDlgFerien dialog;
        dialog.Oeffnen();
        dialog.Init();
        // While the shown state is the default, the standard box is checked and disabled. Showing
        // another state unchecks and enables it.
        EXPECT_TRUE(dialog.CBDefBundesland->isChecked());
        EXPECT_FALSE(dialog.CBDefBundesland->isEnabled());
        ZeigeLand(dialog, DE_HH);
        EXPECT_FALSE(dialog.CBDefBundesland->isChecked());
        ASSERT_TRUE(dialog.CBDefBundesland->isEnabled());
        // Clicking it stores the shown state as the default at once, before the dialog closes, and
        // disables the box again.
        dialog.CBDefBundesland->click();
        EXPECT_EQ(Bundesland, 5);
        EXPECT_TRUE(dialog.CBDefBundesland->isChecked());
        EXPECT_FALSE(dialog.CBDefBundesland->isEnabled());
    }
    // A fresh dialog opens on the new default state.
    TDlgFerien dialog;
    dialog.Oeffnen();
    dialog.Init();
    EXPECT_EQ(dialog.Land(), DE_HH);
    EXPECT_EQ(dialog.CBBundesland->Value(), int32_t(DE_HH));
}

TEST_F(FerienUrlaubDialogTest, BruttoWidensTheMarkedPeriodOverTheWeekends)
{
    TDlgUrlaub dialog;
    dialog.Init(Gruppe);
    // A new vacation dialog starts in the first category.
    EXPECT_EQ(dialog.CBKategorie->currentText(), QStringLiteral("Urlaub 1"));
    dialog.BtnNeu->click();
    dialog.Felder.EdtName->setText(QStringLiteral("Sommer"));
    Waehle(dialog.Felder.DTPStart, D(17, 6, 2030));
    Waehle(dialog.Felder.DTPEnde, D(21, 6, 2030));
    EXPECT_EQ(dialog.Felder.TxtZeitraum->text(), QStringLiteral("17.06.2030 - 21.06.2030"));
    // The entered period runs Monday to Friday. Brutto widens the shown period to the Saturday
    // before and the Sunday after.
    dialog.Felder.CBBrutto->click();
    EXPECT_EQ(dialog.Felder.TxtZeitraum->text(), QStringLiteral("15.06.2030 - 23.06.2030"));
    // A first day beyond the last takes the last day along.
    Waehle(dialog.Felder.DTPStart, D(25, 6, 2030));
    EXPECT_EQ(dialog.Felder.DTPEnde->DateTime(), D(25, 6, 2030));
    // The pickers are reset to the weekday span before OK. The stored marks keep the weekend
    // widening, and the group and category are the dialog's.
    Waehle(dialog.Felder.DTPStart, D(17, 6, 2030));
    Waehle(dialog.Felder.DTPEnde, D(21, 6, 2030));
    dialog.BtnOK->click();
    ASSERT_EQ(Urlaube->Count(), 1);
    const TUrlaubInfo* info = Urlaube->Items(0);
    EXPECT_EQ(info->Kategorie(), ukUrlaub1);
    EXPECT_EQ(info->Gruppe(), Gruppe);
    EXPECT_EQ(info->MarkStart(), D(15, 6, 2030));
    EXPECT_EQ(info->MarkEnde(), D(23, 6, 2030));
}

TEST_F(FerienUrlaubDialogTest, VacationsThatEndedBeforeTodayAreGreyAndDeleted)
{
    // With today fixed, one entry ended yesterday and one ends today. The third is in the second
    // category and is not listed.
    Urlaub(QStringLiteral("Gestern"), Gruppe, ukUrlaub1, D(3, 6, 2030), D(9, 6, 2030));
    Urlaub(QStringLiteral("Heute"), Gruppe, ukUrlaub1, D(4, 6, 2030), D(10, 6, 2030));
    Urlaub(QStringLiteral("Anderswo"), Gruppe, ukUrlaub2, D(3, 6, 2030), D(9, 6, 2030));
    TDlgUrlaub dialog;
    dialog.Init(Gruppe);
    ASSERT_EQ(Zeilen(dialog), QStringList({"Gestern", "Heute"}));
    // Only the entry that ended before today is grey; one ending today counts as current.
    EXPECT_GT(DunkelstesGrau(dialog.LBListe, 0), 64);
    EXPECT_LT(DunkelstesGrau(dialog.LBListe, 1), 64);
    // The current row is on the entry that stays, and its fields remain shown after the delete.
    dialog.LBListe->setCurrentRow(1);
    auto frage = AnswerMessage(1);
    dialog.BtnDeleteOld->click();
    EXPECT_EQ(frage->Text, QStringLiteral("Sollen alle in der Liste angezeigten Einträge gelöscht werden,\n"
                                          "deren letzter Tag bereits in der Vergangenheit liegt?\n"));
    EXPECT_EQ(Zeilen(dialog), QStringList({"Heute"}));
    EXPECT_EQ(dialog.Felder.EdtName->text(), QStringLiteral("Heute"));
    // The second-category entry is not shown, so it survives along with the kept one.
    EXPECT_EQ(Urlaube->Count(), 2);
}

TEST_F(FerienUrlaubDialogTest, APastedVacationGoesIntoTheShownGroupAndCategory)
{
    TTerminGruppe* andere = TerminGruppen->AddGruppe(QStringLiteral("Andere"));
    TUrlaubInfo* quelle = Urlaub(QStringLiteral("Reise"), Gruppe, ukUrlaub1, D(1, 8, 2030), D(14, 8, 2030));
    // The source's month-name switch is set, to check that switches this dialog does not show are
    // copied.
    quelle->SetNameMonat(true);
    TDlgUrlaub dialog;
    dialog.Init(Gruppe);
    dialog.LBListe->setCurrentRow(0);
    dialog.BtnCopy->click();
    // The group box carries each group as an object pointer, so the other group is picked by its
    // pointer and the change handler is called by hand; the category is picked the same way.
    dialog.CBGruppen->SetData(ItemValue(static_cast<TObject*>(andere)));
    dialog.CBGruppenChange();
    dialog.CBKategorie->SetValue(ukUrlaub2);
    dialog.CBKategorieChange();
    EXPECT_TRUE(Zeilen(dialog).isEmpty());
    // Paste fills the editor with the copy; the store grows only when OK accepts it.
    dialog.BtnPaste->click();
    EXPECT_EQ(Urlaube->Count(), 1) << "added only on Übernehmen";
    dialog.BtnOK->click();
    EXPECT_EQ(Zeilen(dialog), QStringList({"Reise"}));
    ASSERT_EQ(Urlaube->Count(), 2);
    // The accepted copy is a new entry in the shown group and category, with the source's end date
    // and name switches.
    const auto* kopie = static_cast<const TUrlaubInfo*>(dialog.AktInfo());
    ASSERT_NE(kopie, quelle);
    EXPECT_EQ(kopie->Gruppe(), andere);
    EXPECT_EQ(kopie->Kategorie(), ukUrlaub2);
    EXPECT_EQ(kopie->EndeDate(), D(14, 8, 2030));
    EXPECT_TRUE(kopie->NameMonat()) << "the hidden name switches pass through";
    EXPECT_FALSE(kopie->NameStart() || kopie->NameEnde());

    // Back in the first category of the other group the list is empty, since the copy went to the
    // second category.
    dialog.CBKategorie->SetValue(ukUrlaub1);
    dialog.CBKategorieChange();
    EXPECT_EQ(Zeilen(dialog), QStringList()) << "the other group's first category stays empty";
}

}  // namespace
