/*
 * Tests how zodiac symbols are worked out, the symbol chooser, and the zodiac dialog.
 * SternzeichenSymbole builds one character code per sign from a start sign and a code.
 * TDlgSZeichenSymbs lets the user pick that code from a grid of the font's characters.
 * TDlgSternzeichen edits the sign names and switches, saves and writes zodiac files in the data
 * folder. The fixture writes a "Standard" zodiac file first and frees the zodiac data afterwards.
 * The tests drive the dialogs both directly and through Execute with queued modal steps.
 */
#include "dialogs/calendar_data/dlg_sternzeichen.h"
#include "dialogs/calendar_data/dlg_szeichen_symbs.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "platform/vcl/streams.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

TEST(SternzeichenSymboleTest, CodesFollowTheChosenSignAndWrap)
{
    // Codes holds the expected code for each sign from 1 to 12. The sign Start gets Code, and each
    // later sign, wrapping from 12 back to 1, gets the next code.
    struct Case {
        const char* Name;
        QString Symbole;
        int Start;
        int Code;
        std::array<int, 12> Codes;  // of signs 1..12
    };
    const Case cases[] = {
        {"Aries at 94", QStringLiteral("ghi^_`abcdef"), 4, 94, {103, 104, 105, 94, 95, 96, 97, 98, 99, 100, 101, 102}},
        {"past 255 at 33", QStringLiteral("ghi^_`abcdef"), 1, 250, {250, 251, 252, 253, 254, 255, 33, 34, 35, 36, 37, 38}},
        {"a short string", QStringLiteral("abcde"), 12, 40, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString symbole = SternzeichenSymbole(c.Symbole, c.Start, c.Code);
        ASSERT_EQ(symbole.size(), 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(symbole[i].unicode(), c.Codes[size_t(i)]) << "sign " << i + 1;
    }
}

// The default signs and symbols in a fresh data folder, whose zodiac file
// is "Standard".
class DlgSternzeichenTest : public ::testing::Test {
protected:
    DlgSternzeichenTest() : FOrdner(QStringLiteral("dlg_sternzeichen"))
    {
        // InitSternzeichen fills the default signs. Writing them under "Standard" gives the tests
        // a real file to read, compare and copy.
        InitSternzeichen();
        SZeichenDatei = QStringLiteral("Standard");
        SchreibeSternzeichen();
    }
    ~DlgSternzeichenTest() override { DoneSternzeichen(); }

    kalender_test::TDatenOrdner FOrdner;
};

TEST_F(DlgSternzeichenTest, TheChooserStartsAtTheSignsCharacterAndRebuildsTheSymbols)
{
    TDlgSZeichenSymbs dialog;
    // Sign 4 in the symbols is the character "^". The chooser starts at its code, 94, and selects
    // row 3 of the sign box, which is the zero-based index of sign 4.
    dialog.Oeffnen(QStringLiteral("Wingdings"), QStringLiteral("ghi^_`abcdef"), 4);
    EXPECT_EQ(dialog.ZchnIdx(), 94);
    EXPECT_EQ(dialog.CBSternzeichen->currentIndex(), 3);
    EXPECT_EQ(dialog.CBFontName->currentText(), QStringLiteral("Wingdings"));
    EXPECT_EQ(dialog.SGZeichen->columnCount(), 10);
    ASSERT_NE(dialog.SGZeichen->currentItem(), nullptr);
    // Each grid cell keeps its character code under Qt::UserRole + 1, so the current cell can be
    // checked by code rather than by position.
    EXPECT_EQ(dialog.SGZeichen->currentItem()->data(Qt::UserRole + 1).toInt(), 94);
    // The first cell holds the first character the font draws.
    dialog.SGZeichenClick(0, 0);
    // The first cell holds code 33, and choosing it rebuilds all twelve symbols from sign 4
    // onward.
    EXPECT_EQ(dialog.ZchnIdx(), 33);
    EXPECT_EQ(dialog.Symbole(), SternzeichenSymbole(QStringLiteral("ghi^_`abcdef"), 4, 33));
    dialog.CBSternzeichen->setCurrentIndex(0);
    EXPECT_EQ(dialog.Start(), 1);
    // Choosing sign 1 rebuilds the symbols from the start and the code alone. That is why an empty
    // string gives the same result.
    EXPECT_EQ(dialog.Symbole(), SternzeichenSymbole(QString(), 1, 33));
}

TEST_F(DlgSternzeichenTest, AnEmptyDisplayNameIsRefused)
{
    TDlgSternzeichen dialog;
    dialog.Oeffnen();
    // The dialog lists all twelve signs. Row 3 is Widder, shown with its date range.
    EXPECT_EQ(dialog.LBListe->count(), 12);
    dialog.LBListe->setCurrentRow(3);
    EXPECT_TRUE(dialog.TxtSternzeichen->text().startsWith(QStringLiteral("Widder (21.03. - ")))
        << dialog.TxtSternzeichen->text().toStdString();
    dialog.BtnAendern->click();
    // A name of blanks is refused after trimming and the dialog stays in edit mode. The accepted
    // name is stored trimmed.
    dialog.EdtBezeichnung->setText(QStringLiteral("  "));
    const auto shown = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_EQ(shown->Text, QStringLiteral("Das Feld \"Bezeichnung\" darf nicht leer sein!\n"));
    EXPECT_TRUE(dialog.Editing());
    dialog.EdtBezeichnung->setText(QStringLiteral(" Aries "));
    dialog.BtnOK->click();
    EXPECT_EQ(static_cast<const TSternzeichen*>(dialog.AktInfo())->szBezeichnung, QStringLiteral("Aries"));
    EXPECT_TRUE(dialog.Changed());
}

TEST_F(DlgSternzeichenTest, AnotherFileIsReadFromTheDataFolderOrTheOldOneStays)
{
    TDlgSternzeichen dialog;
    dialog.Oeffnen();
    // The copy lies outside the data folder, so choosing it fails to read, and the dialog keeps
    // "Standard" both in the global and in the label.
    const QString fremd = zk::testing::MakeTestDir(QStringLiteral("sternzeichen_fremd")) + QStringLiteral("/Eigene.dzksz");
    zk::testing::WriteFileBytes(fremd, kalender_test::LeseDatei(SternzeichenDateiPfad()));
    const auto shown = AnswerMessage(1);
    dialog.AndereDatei(fremd);
    EXPECT_EQ(shown->Title, QStringLiteral("Fehler beim Lesen!"));
    EXPECT_EQ(shown->Text, QStringLiteral("Beim Lesen der Datei \"Eigene\" ist ein Fehler aufgetreten!\n\n"
                                          "Es wird weiter die ursprünglich\nausgewählte Datei (\"Standard\") verwendet.\n"));
    EXPECT_EQ(SZeichenDatei, QStringLiteral("Standard"));
    EXPECT_EQ(dialog.TxtSZDatei->text(), QStringLiteral("Standard"));

    // Saved under the name in the data folder, then it can be chosen.
    dialog.SpeichernUnter(fremd);
    EXPECT_TRUE(QFileInfo::exists(SternzeichenDateiPfad()));
    EXPECT_EQ(dialog.TxtSZDatei->text(), QStringLiteral("Eigene"));
    // Only the base name counts: a path in another folder still selects the data folder's
    // "Standard". The switch clears Changed.
    dialog.AndereDatei(QStringLiteral("/irgendwo/Standard.dzksz"));
    EXPECT_EQ(SZeichenDatei, QStringLiteral("Standard"));
    EXPECT_FALSE(dialog.Changed());
    // An empty name has no file.
    dialog.SpeichernUnter(QStringLiteral("/irgendwo/.dzksz"));
    EXPECT_EQ(SZeichenDatei, QStringLiteral("Standard"));
}

TEST_F(DlgSternzeichenTest, OtherSymbolsAloneAreWrittenAtClose)
{
    WhenModal<TDlgSternzeichen>([](TDlgSternzeichen& Dialog) {
        // The inner steps run when the chooser opens from BtnZeichensatz. They pick code 33 and
        // confirm, which marks the zodiac dialog changed.
        WhenModal<TDlgSZeichenSymbs>([](TDlgSZeichenSymbs& Symbs) {
            Symbs.SGZeichenClick(0, 0);
            Symbs.BtnOK->click();
        });
        Dialog.BtnZeichensatz->click();
        EXPECT_TRUE(Dialog.Changed());
        Dialog.BtnSchliessen->click();
    });
    // The expected symbols are worked out before Execute, from the symbols and start in place
    // before the dialog changes them.
    const QString erwartet = SternzeichenSymbole(SZSymbole, SZStart, 33);
    TDlgSternzeichen::Execute();
    EXPECT_EQ(SZSymbole, erwartet);
    // Clearing the global and reading the file back proves the new symbols were written at close,
    // not just kept in memory.
    SZSymbole = QString();
    ASSERT_TRUE(LeseSternzeichen());
    EXPECT_EQ(SZSymbole, erwartet);
}

TEST_F(DlgSternzeichenTest, APrintFileLeavesOnlySavingUnderAnotherName)
{
    // As in the places test, writing and then reading print-file data puts the program into the
    // print-file state.
    InitTerminGruppen();
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        WriteKalenderDatenPrint(writer);
    }
    druck.SetPosition(0);
    TReader reader(druck, 1024);
    ASSERT_TRUE(ReadKalenderDatenPrint(reader));
    TDlgSternzeichen dialog;
    dialog.Oeffnen();
    dialog.LBListe->setCurrentRow(0);
    // In that state only BtnSZSpeichern stays enabled: editing, choosing a file and choosing
    // symbols are all blocked.
    EXPECT_FALSE(dialog.BtnAendern->isEnabled());
    EXPECT_FALSE(dialog.BtnSZDatei->isEnabled());
    EXPECT_FALSE(dialog.BtnZeichensatz->isEnabled());
    EXPECT_TRUE(dialog.BtnSZSpeichern->isEnabled());
    DoneTerminGruppen();
}

}  // namespace
