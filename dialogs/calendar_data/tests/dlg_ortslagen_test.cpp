/*
 * Tests the places dialog against a places file the fixture writes into a private data folder.
 * Each test opens a TDlgOrtslagen with Oeffnen, drives its list, fields and buttons, and then
 * checks two things: the rewritten file bytes, and the program's global place (OrtName, Breite,
 * Laenge, Offset) after OrtUebernehmen. Message boxes are answered ahead of time with
 * AnswerMessage, which also records their title and text. The fixture's destructor resets the
 * global place, so no test leaves its place behind for the next.
 */
#include "dialogs/calendar_data/dlg_ortslagen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// A places file of three lines in Windows-1252, and the place "Irgendwo".
class DlgOrtslagenTest : public ::testing::Test {
protected:
    // The data folder object is built before the body runs, so TOrteDatei::Pfad() already points
    // into it when the file is written.
    DlgOrtslagenTest() : FOrdner(QStringLiteral("dlg_ortslagen"))
    {
        // The lines are deliberately out of alphabetical order, so the tests can check that the
        // dialog sorts the list and rewrites the file in list order.
        zk::testing::WriteFileBytes(TOrteDatei::Pfad(), QByteArray("M\xFCnchen=48,08|11,35\xD6+00\r\n"
                                                                   "Kassel=51,19|09,29\xD6+00\r\n"
                                                                   "Bern=46,57|07,27\xD6+00\r\n"));
        // The fixture sets a place that is not in the file, so a test can tell whether
        // OrtUebernehmen changed the globals.
        OrtName = QStringLiteral("Irgendwo");
        Breite = 1;
        Laenge = 2;
        Offset = 0;
    }
    // SetzeStandardOrtslage restores the default place, because OrtName and the coordinates are
    // globals shared by every test.
    ~DlgOrtslagenTest() override { SetzeStandardOrtslage(); }

    // Collects the list box texts in row order; tests compare this against the expected sorted
    // order.
    static QStringList Zeilen(const TDlgOrtslagen& Dialog)
    {
        QStringList zeilen;
        for (int i = 0; i < Dialog.LBListe->count(); ++i)
            zeilen << Dialog.LBListe->item(i)->text();
        return zeilen;
    }
    // Reads the places file back as raw bytes, so assertions see the exact encoding and the CRLF
    // line ends.
    static QByteArray Datei() { return kalender_test::LeseDatei(TOrteDatei::Pfad()); }

    kalender_test::TDatenOrdner FOrdner;
};

TEST_F(DlgOrtslagenTest, TheProgramsPlaceIsSelectedAndTakenAtSchliessen)
{
    // The lowercase name still selects "Kassel" at row 1, so the program's place is matched to a
    // list entry without regard to case.
    OrtName = QStringLiteral("kassel");
    TDlgOrtslagen dialog;
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(Zeilen(dialog), QStringList({"Bern", "Kassel", "München"}));
    EXPECT_EQ(dialog.LBListe->currentRow(), 1);
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Kassel"));
    // The text "51,19" splits into whole degrees 51 and minutes 19; the same happens for the
    // longitude 09,29.
    EXPECT_EQ(dialog.IIBreiteG->Value(), 51);
    EXPECT_EQ(dialog.IIBreiteM->Value(), 19);
    EXPECT_TRUE(dialog.RBOestlLaenge->isChecked());
    EXPECT_EQ(dialog.IILaengeG->Value(), 9);
    EXPECT_EQ(dialog.IILaengeM->Value(), 29);
    EXPECT_EQ(dialog.IIStunden->Value(), 0);
    // Accepting it unchanged writes the same lines, in list order.
    const QByteArray vorher = Datei();
    // Changing and confirming without edits rewrites the whole file, now sorted: Bern, Kassel,
    // München.
    dialog.BtnAendern->click();
    dialog.BtnOK->click();
    EXPECT_EQ(Datei(), QByteArray("Bern=46,57|07,27\xD6+00\r\nKassel=51,19|09,29\xD6+00\r\nM\xFCnchen=48,08|11,35\xD6+00\r\n"));
    // OrtUebernehmen converts degrees and minutes to a decimal. For example, 51 + 19/60 = 51.3167.
    // The eastern longitude 9 + 29/60 comes out negative, as -9.4833.
    dialog.OrtUebernehmen();
    EXPECT_EQ(OrtName, QStringLiteral("Kassel"));
    EXPECT_NEAR(Breite, 51.3167, 0.0001);
    EXPECT_NEAR(Laenge, -9.4833, 0.0001);
    EXPECT_EQ(Offset, 0);
}

TEST_F(DlgOrtslagenTest, NewPlacesAreWrittenInTheirSortedPlace)
{
    // Each case gives a name, latitude degrees, hemisphere and hour offset, plus the line expected
    // in the file. Longitude is always 9 degrees and the minutes stay 0.
    struct Case {
        const char* Name;
        int BreiteG;
        bool West;
        int Stunden;
        const char* Zeile;
    };
    const Case cases[] = {
        {"Lissabon", 38, true, -2, "Lissabon=38,00|09,00W-02"},
        {"Kiruna", 67, false, 3, "Kiruna=67,00|09,00\xD6+03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDlgOrtslagen dialog;
        ASSERT_TRUE(dialog.Oeffnen());
        // A new entry starts with the eastern longitude checked, so only the western case has to
        // switch the radio button.
        dialog.BtnNeu->click();
        EXPECT_TRUE(dialog.RBOestlLaenge->isChecked());
        dialog.EdtName->insert(QString::fromUtf8(c.Name));
        // The "=" is refused because it separates a name from its data in the file line.
        dialog.EdtName->insert(QStringLiteral("="));
        EXPECT_EQ(dialog.EdtName->text(), QString::fromUtf8(c.Name)) << "\"=\" cannot be typed";
        dialog.IIBreiteG->SetValue(c.BreiteG);
        dialog.IILaengeG->SetValue(9);
        (c.West ? dialog.RBWestlLaenge : dialog.RBOestlLaenge)->setChecked(true);
        dialog.IIStunden->SetValue(c.Stunden);
        // OK leaves edit mode, selects the new name in its sorted row, and writes the line. For
        // Lissabon this gives "38,00|09,00W-02", with zero-padded minutes and a signed two-digit
        // hour.
        dialog.BtnOK->click();
        EXPECT_FALSE(dialog.Editing());
        EXPECT_EQ(dialog.LBListe->currentItem()->text(), QString::fromUtf8(c.Name));
        EXPECT_TRUE(Datei().contains(QByteArray(c.Zeile) + "\r\n")) << Datei().constData();
    }
    // A fresh dialog reads the file back, which proves both additions were stored in sorted order.
    TDlgOrtslagen dialog;
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(Zeilen(dialog), QStringList({"Bern", "Kassel", "Kiruna", "Lissabon", "München"}));
}

TEST_F(DlgOrtslagenTest, DeletingShowsTheFirstPlace)
{
    OrtName = QStringLiteral("Kassel");
    TDlgOrtslagen dialog;
    ASSERT_TRUE(dialog.Oeffnen());
    // Answer 1 confirms the delete question, so the delete goes ahead.
    const auto shown = AnswerMessage(1);
    dialog.BtnLoeschen->click();
    EXPECT_EQ(shown->Text, QStringLiteral("Soll der markierte Ort\n\"Kassel\"\nwirklich gelöscht werden?\n"));
    EXPECT_EQ(Zeilen(dialog), QStringList({"Bern", "München"}));
    // After the delete the selection falls back to row 0, which is Bern, not to Kassel's
    // neighbour.
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Bern"));
    EXPECT_EQ(Datei(), QByteArray("Bern=46,57|07,27\xD6+00\r\nM\xFCnchen=48,08|11,35\xD6+00\r\n"));
}

// An unlisted place and a print file's data leave the program's place.
TEST_F(DlgOrtslagenTest, SchliessenWithoutAListedPlaceOrWithAPrintFileChangesNothing)
{
    {
        TDlgOrtslagen dialog;
        ASSERT_TRUE(dialog.Oeffnen());
        // With "Irgendwo" unlisted, nothing is selected and Aendern is disabled.
        EXPECT_EQ(dialog.LBListe->currentRow(), -1);
        EXPECT_TRUE(dialog.EdtName->text().isEmpty());
        EXPECT_FALSE(dialog.BtnAendern->isEnabled());
        dialog.OrtUebernehmen();
        EXPECT_EQ(OrtName, QStringLiteral("Irgendwo"));
    }
    // The print file's data: the groups' list holds it.
    InitTerminGruppen();
    // Writing and then reading print-file data puts the program into the print-file state that the
    // dialog checks. The writer sits in its own block, so it is gone before the stream is rewound
    // and read.
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        WriteKalenderDatenPrint(writer);
    }
    druck.SetPosition(0);
    TReader reader(druck, 1024);
    ASSERT_TRUE(ReadKalenderDatenPrint(reader));
    OrtName = QStringLiteral("Bern");
    TDlgOrtslagen dialog;
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Bern"));
    // With print-file data, Neu and Aendern are disabled even though Bern is listed and shown.
    EXPECT_FALSE(dialog.BtnNeu->isEnabled());
    EXPECT_FALSE(dialog.BtnAendern->isEnabled());
    // Breite is reset to 1 so the test can see that OrtUebernehmen leaves it alone in this state.
    Breite = 1;
    dialog.OrtUebernehmen();
    EXPECT_EQ(Breite, 1);
    // DoneTerminGruppen balances the InitTerminGruppen above, because the fixture does not own the
    // groups list.
    DoneTerminGruppen();
}

TEST_F(DlgOrtslagenTest, AMissingFileIsCopiedFromTheInstalledOneOrReported)
{
    const QString vorlage = TOrteDatei::VorlagePfad();
    // Both files are removed, so there is neither a data file nor an installed template to copy
    // from.
    QFile::remove(TOrteDatei::Pfad());
    QFile::remove(vorlage);
    {
        TDlgOrtslagen dialog;
        const auto shown = AnswerMessage(1);
        // Oeffnen fails and reports where the file could not be found.
        EXPECT_FALSE(dialog.Oeffnen());
        EXPECT_EQ(shown->Title, QStringLiteral("Fehler!"));
        EXPECT_TRUE(shown->Text.startsWith(QStringLiteral("Die Datei (Orte.txt) mit den Ortsnamen und -lagedaten\n"
                                                          "kann nicht im Verzeichnis \"")));
    }
    QDir().mkpath(QFileInfo(vorlage).path());
    // This template starts with a UTF-8 byte order mark, unlike the fixture's data file. The
    // dialog still reads it after copying it to the data path.
    zk::testing::WriteFileBytes(vorlage, QByteArray("\xEF\xBB\xBFKassel=51,19|09,29\xC3\x96+00\r\n"));
    OrtName = QStringLiteral("Kassel");
    TDlgOrtslagen dialog;
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(dialog.EdtName->text(), QStringLiteral("Kassel"));
    EXPECT_TRUE(QFileInfo::exists(TOrteDatei::Pfad()));
    QFile::remove(vorlage);
}

TEST_F(DlgOrtslagenTest, ATooLargeFileIsNotRead)
{
    // One byte over MaxOrteDateiGroesse is enough for the file to be refused before any of it is
    // parsed.
    zk::testing::WriteFileBytes(TOrteDatei::Pfad(), QByteArray(MaxOrteDateiGroesse + 1, 'x'));
    TDlgOrtslagen dialog;
    const auto shown = AnswerMessage(1);
    EXPECT_FALSE(dialog.Oeffnen());
    EXPECT_EQ(shown->Text, QStringLiteral("Die Datei (%1) ist zu groß.\n").arg(TOrteDatei::Pfad()));
}

}  // namespace
