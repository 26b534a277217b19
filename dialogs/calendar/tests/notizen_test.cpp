/*
 * Tests the day-note editing chain of the calendar. TFraNotiz shows a TNotizInfo and writes it
 * back only on GetInfos. TDlgNotiz wraps that frame to add or edit a note in a TFeldKalender's
 * list. TFraKalTagNotizen lists the notes, and opens the dialog for new or changed notes.
 * WhenModal registers the action to run once a given dialog shows, and AnswerMessage queues the
 * answer for the next message box and records its title and text. Execute blocks until the dialog
 * closes. The tests cover text and date rules, one note per day, list order, deleting with a
 * question, and the fill preview.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/dlg_notiz.h"
#include "dialogs/calendar/fra_kal_tag_notizen.h"
#include "dialogs/calendar/fra_notiz.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/date_time.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// Builds a note with a date and text; ownership passes to whoever adds it to a note list.
std::unique_ptr<TNotizInfo> Notiz(TDateTime Datum, const QString& Text)
{
    auto notiz = std::make_unique<TNotizInfo>();
    notiz->SetDatum(Datum);
    notiz->SetText(Text);
    return notiz;
}

struct FraNotizTest : ::testing::Test {
    FraNotizTest()
    {
        Frame.OnClickOK = [this](TObject*) { ++OK; };
        // The frame is shown so its controls are enabled and respond to clicks.
        Frame.show();
    }
    TFraNotiz Frame;
    int OK = 0;
};

TEST_F(FraNotizTest, TheNoteIsShownAndWrittenOnlyWhenTakenOver)
{
    TNotizInfo notiz;
    notiz.SetDatum(EncodeDate(2031, 4, 2));
    notiz.SetText(QStringLiteral("Erste\r\nZweite"));
    notiz.SetSGroesseEigen(true);
    notiz.SetSGroesse(14);
    notiz.Fuellung().SetDoFill(true);
    Frame.SetInfos(notiz);
    // The note's CRLF line ends are shown as plain line feeds in the text box.
    EXPECT_EQ(Frame.MmText->toPlainText(), QStringLiteral("Erste\nZweite"));
    EXPECT_TRUE(Frame.CBSchriftGroesse->isChecked());
    EXPECT_TRUE(Frame.FISchriftGroesse->isEnabled());
    // The own-size flag enables the size input; the font name box stays disabled because the note
    // has no own font name.
    EXPECT_FALSE(Frame.CoBSchriftArt->isEnabled());
    EXPECT_TRUE(Frame.CPFuellung->Checked());

    // Controls change nothing until the note is asked for.
    Frame.MmText->setPlainText(QStringLiteral("  Neu\nDarunter \n "));
    Frame.CBSchriftFarbe->click();
    Frame.CPFuellung->CheckBox()->click();
    EXPECT_EQ(notiz.Text(), QStringLiteral("Erste\r\nZweite"));
    EXPECT_FALSE(notiz.SFarbeEigen());
    EXPECT_TRUE(notiz.Fuellung().DoFill());
    // The fill checkbox changes only the frame's own fill copy; the note keeps its fill until
    // GetInfos.
    EXPECT_FALSE(Frame.Fuellung().DoFill());

    Frame.DTPDatum->SetDateTime(EncodeDate(2031, 5, 6) + 0.5);
    // GetInfos drops the 0.5 time part, trims blanks around the whole text and stores line ends as
    // CRLF, so "  Neu\nDarunter \n " becomes "Neu\r\nDarunter".
    Frame.GetInfos(notiz);
    EXPECT_EQ(notiz.Datum(), EncodeDate(2031, 5, 6));
    EXPECT_EQ(notiz.Text(), QStringLiteral("Neu\r\nDarunter"));
    // The list text is the date followed by the first line only.
    EXPECT_EQ(notiz.ListText(), DateToStr(EncodeDate(2031, 5, 6)) + QStringLiteral(": Neu"));
    EXPECT_TRUE(notiz.SFarbeEigen());
    EXPECT_TRUE(notiz.SGroesseEigen());
    EXPECT_FLOAT_EQ(notiz.SGroesse(), 14.0f);
    // Even without an own font name, the stored name is "Arial" after GetInfos.
    EXPECT_EQ(notiz.SArt(), QStringLiteral("Arial"));
    EXPECT_FALSE(notiz.Fuellung().DoFill());
}

TEST_F(FraNotizTest, BlanksAreRefusedAndOnlyAPastDayAsks)
{
    TNotizInfo notiz;
    notiz.SetText(QStringLiteral(" \n  "));
    Frame.SetInfos(notiz);
    // A text of only blanks and line ends counts as empty: an error message appears and OnClickOK
    // is not called.
    auto leer = AnswerMessage(1);
    Frame.BtnOK->click();
    EXPECT_EQ(leer->Title, QStringLiteral("Fehler!"));
    EXPECT_TRUE(leer->Text.contains(QStringLiteral("Das Feld \"Name\" darf nicht leer sein!"))) << leer->Text.toStdString();
    EXPECT_EQ(OK, 0);

    Frame.MmText->setPlainText(QStringLiteral("Zahnarzt"));
    Frame.DTPDatum->SetDateTime(Date());
    // Today is not in the past, so it is accepted with no question.
    Frame.BtnOK->click();
    EXPECT_EQ(OK, 1);

    Frame.DTPDatum->SetDateTime(Date() - 1);
    // For yesterday a warning asks first; answered with 2 the note is not taken over, and answered
    // with 1 it is.
    auto nein = AnswerMessage(2);
    Frame.BtnOK->click();
    EXPECT_EQ(nein->Title, QStringLiteral("Warnung!"));
    EXPECT_TRUE(nein->Text.startsWith(QStringLiteral("Das Datum liegt in der Vergangenheit!"))) << nein->Text.toStdString();
    EXPECT_EQ(OK, 1);
    auto ja = AnswerMessage(1);
    Frame.BtnOK->click();
    EXPECT_EQ(OK, 2);
}

struct DlgNotizTest : ::testing::Test {
    // The dialog is kept as a single instance, so freeing it after each test makes the next test
    // start with a fresh one.
    ~DlgNotizTest() override { TDlgNotiz::FreeInstance(); }
    // Runs the dialog; Act works on it while it shows.
    bool Run(TNotizInfo* Notiz, TDateTime Datum, std::function<void(TDlgNotiz&)> Act)
    {
        // The action is registered before Execute, because Execute does not return until the
        // dialog is closed.
        WhenModal<TDlgNotiz>(std::move(Act));
        return TDlgNotiz::Execute(*Feld, Notiz, Datum);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    // Twenty days ahead, so no note date here triggers the past-date warning.
    const TDateTime Tag = Date() + 20;
};

TEST_F(DlgNotizTest, ANewNoteOnADayIsAddedAndShowsTheNotes)
{
    Feld->TagInhaltInfos().Items(tiNotiz).SetAnzeigen(false);
    QString titel;
    // A null note means a new one; the time part 0.3 is dropped from the date the dialog shows.
    const bool ok = Run(nullptr, Tag + 0.3, [&titel, this](TDlgNotiz& Dialog) {
        titel = Dialog.windowTitle();
        EXPECT_EQ(Dialog.FraNotiz1->DTPDatum->DateTime(), Tag);
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("Zahnarzt"));
        Dialog.FraNotiz1->BtnOK->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(titel, QStringLiteral("Neue Notiz:"));
    ASSERT_EQ(Feld->Notizen().Count(), 1);
    EXPECT_EQ(Feld->Notizen().FindNotiz(Tag)->Text(), QStringLiteral("Zahnarzt"));
    // Adding a note switches on the note display in the day contents.
    EXPECT_TRUE(Feld->TagInhaltInfos().Items(tiNotiz).Anzeigen());
}

TEST_F(DlgNotizTest, ASecondNoteOnADayIsRefusedAlsoWhenANoteIsMovedThere)
{
    TNotizInfo* erste = Feld->Notizen().AddNotiz(Notiz(Tag, QStringLiteral("Erste")));
    TNotizInfo* zweite = Feld->Notizen().AddNotiz(Notiz(Tag + 3, QStringLiteral("Zweite")));
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    const auto doppelt = [&meldung, this](TDlgNotiz& Dialog) {
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("Noch eine"));
        Dialog.FraNotiz1->DTPDatum->SetDateTime(Tag);
        meldung = AnswerMessage(1);
        Dialog.FraNotiz1->BtnOK->click();
        // The refusal keeps the dialog open, so Cancel is needed to close it, and Execute then
        // returns false.
        EXPECT_TRUE(Dialog.isVisible());
        Dialog.FraNotiz1->BtnCancel->click();
    };
    EXPECT_FALSE(Run(nullptr, Tag, doppelt));
    ASSERT_TRUE(meldung);
    EXPECT_TRUE(meldung->Text.startsWith(QStringLiteral("Pro Tag kann es nur eine Notiz geben!"))) << meldung->Text.toStdString();
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("(%1)").arg(DateToStr(Tag))));
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("Ändern Sie das Datum oder verwerfen Sie die Eingabe.")));
    EXPECT_EQ(Feld->Notizen().Count(), 2);

    meldung.reset();
    // Editing zweite and moving it onto Tag is refused in the same way; zweite keeps both its date
    // and its text.
    EXPECT_FALSE(Run(zweite, 0, doppelt));
    ASSERT_TRUE(meldung);
    EXPECT_EQ(zweite->Datum(), Tag + 3);
    EXPECT_EQ(zweite->Text(), QStringLiteral("Zweite"));
    EXPECT_EQ(erste->Text(), QStringLiteral("Erste"));
}

TEST_F(DlgNotizTest, AMovedNoteKeepsTheListInDateOrderAndCancelChangesNothing)
{
    TNotizInfo* erste = Feld->Notizen().AddNotiz(Notiz(Tag, QStringLiteral("Erste")));
    TNotizInfo* zweite = Feld->Notizen().AddNotiz(Notiz(Tag + 3, QStringLiteral("Zweite")));
    // erste moves from Tag to Tag + 5, after zweite, so the list is reordered by date and zweite
    // becomes item 0.
    EXPECT_TRUE(Run(erste, 0, [this](TDlgNotiz& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Notiz bearbeiten:"));
        Dialog.FraNotiz1->DTPDatum->SetDateTime(Tag + 5);
        Dialog.FraNotiz1->BtnOK->click();
    }));
    EXPECT_EQ(&Feld->Notizen().Items(0), zweite);
    EXPECT_EQ(Feld->Notizen().FindNotiz(Tag + 5), erste);

    EXPECT_FALSE(Run(zweite, 0, [](TDlgNotiz& Dialog) {
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("anders"));
        Dialog.FraNotiz1->BtnCancel->click();
    }));
    EXPECT_EQ(zweite->Text(), QStringLiteral("Zweite"));
    // Cancelling leaves an edited note unchanged and does not add a new one.
    EXPECT_FALSE(Run(nullptr, Tag + 9, [](TDlgNotiz& Dialog) {
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("verworfen"));
        Dialog.FraNotiz1->BtnCancel->click();
    }));
    EXPECT_EQ(Feld->Notizen().Count(), 2);
}

// Derives from the dialog fixture to reuse its field, its Tag and the per-test freeing of the
// dialog.
struct FraKalTagNotizenTest : DlgNotizTest {
    FraKalTagNotizenTest()
    {
        Seite.OnChanged = [this](TObject*) { ++Meldungen; };
        Seite.show();
    }
    TFraKalTagNotizen Seite;
    int Meldungen = 0;
};

TEST_F(FraKalTagNotizenTest, RowsPickingNewAndDeletingThePickedNote)
{
    Feld->Notizen().AddNotiz(Notiz(Tag, QStringLiteral("Arzt\r\num 9")));
    Seite.SetInfos(Feld.get());
    ASSERT_EQ(Seite.LBListe->count(), 1);
    // A row shows the date and the first line of the note only.
    EXPECT_EQ(Seite.LBListe->item(0)->text(), DateToStr(Tag) + QStringLiteral(": Arzt"));
    // Binding picks no row, so the change button starts disabled.
    EXPECT_EQ(Seite.Gewaehlt(), nullptr);
    EXPECT_FALSE(Seite.BtnAendern->isEnabled());
    EXPECT_EQ(Meldungen, 0);

    WhenModal<TDlgNotiz>([](TDlgNotiz& Dialog) {
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("Heute"));
        Dialog.FraNotiz1->BtnOK->click();
    });
    Seite.BtnNeu->click();
    ASSERT_EQ(Seite.LBListe->count(), 2);
    ASSERT_NE(Seite.Gewaehlt(), nullptr);
    EXPECT_EQ(static_cast<TNotizInfo*>(Seite.Gewaehlt())->Text(), QStringLiteral("Heute"));
    // The new note is picked in row 0 and sends one notice.
    EXPECT_EQ(Seite.LBListe->currentRow(), 0);
    EXPECT_TRUE(Seite.BtnLoeschen->isEnabled());
    EXPECT_EQ(Meldungen, 1);

    auto frage = AnswerMessage(1);
    Seite.BtnLoeschen->click();
    EXPECT_EQ(frage->Title, QStringLiteral("Löschen?"));
    EXPECT_TRUE(frage->Text.startsWith(QStringLiteral("Soll die markierte Notiz"))) << frage->Text.toStdString();
    // After the confirmed deletion the pick is cleared and the buttons that need a pick are
    // disabled again.
    EXPECT_EQ(Feld->Notizen().Count(), 1);
    EXPECT_EQ(Seite.Gewaehlt(), nullptr);
    EXPECT_FALSE(Seite.BtnAendern->isEnabled());
    EXPECT_FALSE(Seite.BtnLoeschen->isEnabled());
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FraKalTagNotizenTest, OldNotesAreDeletedUpToToday)
{
    Feld->Notizen().AddNotiz(Notiz(Date() - 2, QStringLiteral("vorgestern")));
    Feld->Notizen().AddNotiz(Notiz(Date(), QStringLiteral("heute")));
    Feld->Notizen().AddNotiz(Notiz(Date() + 1, QStringLiteral("morgen")));
    Seite.SetInfos(Feld.get());
    // Answered with 2, the question changes nothing and sends no notice.
    auto nein = AnswerMessage(2);
    Seite.BtnDelOld->click();
    EXPECT_EQ(nein->Title, QStringLiteral("Alte Einträge löschen?"));
    EXPECT_EQ(Feld->Notizen().Count(), 3);
    EXPECT_EQ(Meldungen, 0);
    auto ja = AnswerMessage(1);
    Seite.BtnDelOld->click();
    // Answered with 1, only the note before today is removed; today's and tomorrow's remain.
    ASSERT_EQ(Feld->Notizen().Count(), 2);
    EXPECT_EQ(Feld->Notizen().Items(0).Text(), QStringLiteral("heute"));
    EXPECT_EQ(Seite.LBListe->count(), 2);
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraKalTagNotizenTest, ThePreviewIsCoveredByThePickedNotesFill)
{
    const ARGB gruen = 0xFF20C040;
    TNotizInfo* notiz = Feld->Notizen().AddNotiz(Notiz(Tag, QStringLiteral(".")));
    notiz->Fuellung().Copy(std::make_unique<TFillInfo>(gruen, true, frtReadFirst).get());
    Seite.SetInfos(Feld.get());
    // With no note picked, the preview is white.
    const QImage leer = Seite.PBVorschau->grab().toImage();
    EXPECT_EQ(leer.pixel(2, 2), qRgb(255, 255, 255));
    Seite.LBListe->setCurrentRow(0);
    ASSERT_EQ(Seite.Gewaehlt(), notiz);
    const QImage bild = Seite.PBVorschau->grab().toImage();
    const int w = bild.width();
    const int h = bild.height();
    // Points one pixel in from each corner must show the picked note's green fill, so the fill
    // covers the whole preview.
    for (const QPoint p : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        EXPECT_EQ(bild.pixel(p), QColor::fromRgba(gruen).rgb()) << p.x() << "," << p.y();
}

}  // namespace
