/*
 * Tests the dialog for recurring appointments and its exceptions dialog against the WTermine
 * store: a new entry and its written file, the dates and weekdays carried between kinds, the
 * ranges of the numbers, the checks of times, the list order and the import of exchange files. The
 * fixture creates one dialog per test on the group Gruppe, and Neu starts an entry so each test
 * can work in edit mode. Modal dialogs are driven with WhenModal, whose action is registered
 * before the call that opens them, and message boxes are answered through AnswerMessage before the
 * click that raises them. Times are TDateTime values in which a whole day is 1.0.
 */
#include "dialogs/calendar_data/dlg_termine_wieder.h"
#include "dialogs/calendar_data/dlg_wtermine_ausnahmen.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using namespace kalender_test;
using namespace termin_dialog_test;

namespace {

// Gives hours as a fraction of a day: Uhr(19) is 19 / 24, about 0.79, and Uhr(12) is the 0.5 that
// a new entry shows for both times.
TDateTime Uhr(int Stunde)
{
    return Stunde / 24.0;
}

class TermineWiederTest : public TerminDialogTest {
protected:
    TermineWiederTest()
    {
        Dialog = std::make_unique<TDlgTermineWieder>();
        Dialog->Init(Gruppe);
    }
    // Resetting the dialog here ends it before the base fixture's destructor runs.
    ~TermineWiederTest() override { Dialog.reset(); }

    // Leaves the dialog editing a new entry that has the given text and default values everywhere
    // else.
    void Neu(const QString& Text)
    {
        Dialog->BtnNeuClick();
        Dialog->EdtText->setText(Text);
    }

    std::unique_ptr<TDlgTermineWieder> Dialog;
};

TEST_F(TermineWiederTest, AWeeklyRehearsalIsWrittenAndComputedAnew)
{
    bool hat = false;
    // Computed before: the dialog must have the occurrences computed anew.
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, Gruppe, 5, 6, 2030, QStringLiteral(", "), false, hat), QString());
    // The action is registered before Execute opens the dialog modally. It enters a weekly
    // rehearsal on Wednesday from 19:00 to 21:00, takes it and closes the dialog.
    WhenModal<TDlgTermineWieder>([this](TDlgTermineWieder& W) {
        EXPECT_EQ(W.AktGruppe(), Gruppe);
        W.BtnNeuClick();
        EXPECT_EQ(W.DTPWTBeginn->DateTime(), 0.5);
        EXPECT_EQ(W.DTPWTEnde->DateTime(), 0.5);
        EXPECT_EQ(W.CBArt->currentText(), QStringLiteral("Alle ? Wochen ab dem ..."));
        EXPECT_EQ(W.IIAlleX->Value(), 4);
        EXPECT_FALSE(W.CPZeitraum->Checked());
        EXPECT_EQ(W.DTPAbDatum->DateTime(), D(1, 1, 2030));
        EXPECT_EQ(W.DTPBisDatum->DateTime(), D(31, 12, 2030));
        W.EdtText->setText(QStringLiteral("Chor"));
        W.CBArt->setCurrentIndex(wtaJedenWoTag);
        Setze(W.IIJedenWoTag, 1);
        W.CBJedenWoTag->setCurrentText(QStringLiteral("Mittwoch"));
        Waehle(W.DTPWTBeginn, Uhr(19));
        Waehle(W.DTPWTEnde, Uhr(21));
        W.BtnOK->click();
        EXPECT_FALSE(W.Editing());
        EXPECT_EQ(W.LBListe->item(0)->text(), QStringLiteral("Chor (19:00 - 21:00)"));
        W.BtnSchliessen->click();
    });
    // Execute returns true once an entry was taken. The file is then written and the occurrences
    // are computed anew, so 05.06.2030 yields Chor and 06.06 yields nothing.
    EXPECT_TRUE(TDlgTermineWieder::Execute(Gruppe));
    EXPECT_TRUE(QFileInfo::exists(WTermine->DateiPfad()));
    ASSERT_EQ(WTermine->Count(), 1);
    const TWTerminInfo* chor = WTermine->Items(0);
    EXPECT_EQ(chor->Art(), wtaJedenWoTag);
    // The weekday is stored as the combo index plus one with Monday as 1, so Mittwoch is 3.
    EXPECT_EQ(chor->WTag(), 3);
    EXPECT_EQ(chor->Gruppe(), Gruppe);
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, Gruppe, 5, 6, 2030, QStringLiteral(", "), false, hat),
              QStringLiteral("Chor"));
    EXPECT_EQ(WTermine->GetTerminName(st_DE, OE_XY, Gruppe, 6, 6, 2030, QStringLiteral(", "), false, hat), QString());
}

TEST_F(TermineWiederTest, TheWeekdayMovesTheStartDateInsideItsWeek)
{
    struct TFall {
        TDateTime Start;
        const char* Wochentag;
        TDateTime Erwartet;
    };
    // Picking a weekday keeps the date in its Monday-to-Sunday week: from Friday 07.06, Mittwoch
    // gives 05.06, and from Monday 03.06, Sonntag gives 09.06.
    const TFall faelle[] = {
        {D(7, 6, 2030), "Mittwoch", D(5, 6, 2030)},
        {D(3, 6, 2030), "Sonntag", D(9, 6, 2030)},
    };
    Neu(QStringLiteral("Probe"));
    Dialog->CBArt->setCurrentIndex(wtaJedenWoTag);
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Wochentag);
        Waehle(Dialog->DTPJedenWoTag, fall.Start);
        // Choosing a date first sets the weekday combo to that date's ISO weekday.
        EXPECT_EQ(Dialog->CBJedenWoTag->currentIndex() + 1, IsoWochentag(TerminTag(fall.Start)));
        Dialog->CBJedenWoTag->setCurrentText(QString::fromUtf8(fall.Wochentag));
        EXPECT_EQ(Dialog->DTPJedenWoTag->DateTime(), fall.Erwartet);
        EXPECT_EQ(Dialog->WTEdit().StartDatum(), fall.Erwartet);
        EXPECT_EQ(Dialog->WTEdit().WTag(), Dialog->CBJedenWoTag->currentIndex() + 1);
    }
    // Another kind keeps the date shown as the start, not as the period.
    Waehle(Dialog->DTPJedenWoTag, D(5, 6, 2030));
    // Switching the kind carries the date into the start date of the AlleX page, while the period
    // start keeps its default of 01.01.2030.
    Dialog->CBArt->setCurrentIndex(wtaAlleXWochen);
    EXPECT_EQ(Dialog->SeitenName(), QStringLiteral("AlleX"));
    EXPECT_EQ(Dialog->DTPStartDatum->DateTime(), D(5, 6, 2030));
    EXPECT_EQ(Dialog->WTEdit().StartDatum(), D(5, 6, 2030));
    EXPECT_EQ(Dialog->WTEdit().AbDatum(), D(1, 1, 2030));
    // And back: the weekday follows the date.
    Dialog->CBArt->setCurrentIndex(wtaJedenXWoTag);
    Dialog->CBWXTag->setCurrentText(QStringLiteral("Freitag"));
    Dialog->CBArt->setCurrentIndex(wtaJedenWoTag);
    EXPECT_EQ(Dialog->CBJedenWoTag->currentText(), QStringLiteral("Freitag"));
    EXPECT_EQ(Dialog->WTEdit().WTag(), 5);
}

TEST_F(TermineWiederTest, NumbersFollowTheRangeOfTheKindAndMonth)
{
    Neu(QStringLiteral("Zahlen"));
    Dialog->CBArt->setCurrentIndex(wtaAlleXTage);
    // 365 is valid for days. Switching to weeks clamps it to 52, both shown and stored.
    Setze(Dialog->IIAlleX, 365);
    Dialog->CBArt->setCurrentIndex(wtaAlleXWochen);
    EXPECT_EQ(Dialog->LbAlle->text(), QStringLiteral("Wochen"));
    EXPECT_EQ(Dialog->IIAlleX->Value(), 52);
    EXPECT_EQ(Dialog->WTEdit().XValue(), 52);

    Dialog->CBArt->setCurrentIndex(wtaDerXWoTag);
    // Day 31 is clamped to February's 28 once month 2 is set, and the working copy holds the
    // clamped day.
    Setze(Dialog->IITag, 31);
    Setze(Dialog->IIMonat, 2);
    EXPECT_EQ(Dialog->IITag->Value(), 28);
    EXPECT_EQ(Dialog->WTEdit().Tag(), 28);
    EXPECT_EQ(Dialog->WTEdit().Monat(), 2);

    // Every day from a day on is a rule of its own.
    Dialog->CBWTGanztaegig->setChecked(true);
    Dialog->CBArt->setCurrentIndex(wtaAlleXTage);
    Setze(Dialog->IIAlleX, 1);
    Dialog->BtnOK->click();
    ASSERT_FALSE(Dialog->Editing());
    EXPECT_EQ(WTermine->Items(0)->XValue(), 1);
    EXPECT_EQ(WTermine->Items(0)->Art(), wtaAlleXTage);
}

TEST_F(TermineWiederTest, TimesAreCheckedBeforeTheyAreTaken)
{
    struct TFall {
        const char* Name;
        int Beginn, Ende;
        bool Ganztaegig, Offen;
        const char* Titel;  // the message shown, none when empty
        int Antwort;
        bool Uebernommen;
    };
    // Begin and end are whole hours. 22 to 2 runs past midnight and asks for confirmation, where
    // answer 1 takes the entry and answer 2 refuses it. An end of 0 is taken without a question,
    // equal times with an open end are refused, and all-day ignores the times.
    const TFall faelle[] = {
        {"past midnight, refused", 22, 2, false, false, "Bestätigung?", 2, false},
        {"past midnight, confirmed", 22, 2, false, false, "Bestätigung?", 1, true},
        {"up to midnight", 22, 0, false, false, "", 0, true},
        {"equal times with an open end", 12, 12, false, true, "Falscher Zeitraum!", 1, false},
        {"all day whatever the times", 12, 12, true, false, "", 0, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Neu(QString::fromUtf8(fall.Name));
        Waehle(Dialog->DTPWTBeginn, Uhr(fall.Beginn));
        Waehle(Dialog->DTPWTEnde, Uhr(fall.Ende));
        Dialog->CBWTGanztaegig->setChecked(fall.Ganztaegig);
        Dialog->CBWTEndeOffen->setChecked(fall.Offen);
        std::shared_ptr<dialog_test::TShownMessage> meldung;
        if (*fall.Titel)
            meldung = AnswerMessage(fall.Antwort);
        Dialog->BtnOK->click();
        if (meldung) {
            EXPECT_EQ(meldung->Title, QString::fromUtf8(fall.Titel));
        }
        EXPECT_EQ(Dialog->Editing(), !fall.Uebernommen);
        // A refused entry is cancelled so the next row starts a fresh one.
        if (Dialog->Editing())
            Dialog->BtnCancelClick();
    }
    // A fresh entry has both times at 12:00, and equal times without an open end are refused too.
    // The three rows taken before are the count of 3: confirmed past midnight, up to midnight and
    // all day.
    const auto meldung = AnswerMessage(1);
    Neu(QStringLiteral("Gleich"));
    Dialog->BtnOK->click();
    EXPECT_TRUE(meldung->Text.startsWith(QStringLiteral("Das Ende (12:00) muss nach\ndem Beginn (12:00) liegen!")))
        << meldung->Text.toStdString();
    EXPECT_EQ(WTermine->Count(), 3);
}

TEST_F(TermineWiederTest, AnEditedTextTakesItsPlaceInTheTextOrder)
{
    // Two all-day entries give the rows Mitte and Zebra. Renaming Zebra in row 1 to Anton moves it
    // to the front of both the store and the list, and the selection follows it to row 0.
    for (const char* text : {"Mitte", "Zebra"}) {
        Neu(QString::fromUtf8(text));
        Dialog->CBWTGanztaegig->setChecked(true);
        Dialog->BtnOK->click();
    }
    Dialog->LBListe->setCurrentRow(1);
    Dialog->BtnAendernClick();
    Dialog->EdtText->setText(QStringLiteral("Anton"));
    Dialog->BtnOK->click();
    EXPECT_EQ(WTermine->Items(0)->Text(), QStringLiteral("Anton"));
    EXPECT_EQ(Dialog->LBListe->item(0)->text(), QStringLiteral("Anton (ganztägig)"));
    EXPECT_EQ(Dialog->LBListe->currentRow(), 0);
}

TEST_F(TermineWiederTest, ExceptionsAreTakenOverOnlyWhenConfirmed)
{
    Neu(QStringLiteral("Montags"));
    Setze(Dialog->IIAlleX, 1);
    Waehle(Dialog->DTPStartDatum, D(7, 1, 2030));
    // The weekly rule leaves the weekday box off. Ticking CBAnFT drops 22.04.2030 from the listed
    // dates, and a date ticked in the list becomes an exception when OK is pressed.
    WhenModal<TDlgWTermineAusnahmen>([](TDlgWTermineAusnahmen& A) {
        EXPECT_FALSE(A.GBWochentage->Enabled());
        EXPECT_EQ(A.TxtTermin->text(), QStringLiteral("Montags, Alle 1 Wochen ab dem 07.01.2030"));
        EXPECT_GE(Zeile(A.AusgTermine(), QStringLiteral("22.04.2030")), 0);
        A.CBAnFT->click();
        EXPECT_EQ(Zeile(A.AusgTermine(), QStringLiteral("22.04.2030")), -1) << "Easter Monday";
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("06.05.2030"));
        ASSERT_GE(zeile, 0);
        A.AusgTermine().item(zeile)->setCheckState(Qt::Checked);
        A.BtnOK->click();
    });
    Dialog->BtnAusnahmen->click();
    EXPECT_TRUE(Dialog->WTEdit().AusgAnFT());
    EXPECT_TRUE(Dialog->WTEdit().IstAusgTermin(D(6, 5, 2030)));
    EXPECT_TRUE(Dialog->Changed());

    // Reopened: the date is ticked; discarded, nothing changes.
    WhenModal<TDlgWTermineAusnahmen>([](TDlgWTermineAusnahmen& A) {
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("06.05.2030"));
        ASSERT_GE(zeile, 0);
        EXPECT_EQ(A.AusgTermine().item(zeile)->checkState(), Qt::Checked);
        A.AusgTermine().item(zeile)->setCheckState(Qt::Unchecked);
        A.CBAnFT->click();
        A.BtnCancel->click();
    });
    Dialog->BtnAusnahmen->click();
    EXPECT_TRUE(Dialog->WTEdit().AusgAnFT());
    EXPECT_TRUE(Dialog->WTEdit().IstAusgTermin(D(6, 5, 2030)));
}

TEST_F(TermineWiederTest, WeekdayExceptionsOnlyForRulesOnAnyWeekday)
{
    // Every kind is tried by its number from 0 to WTerminArtAnzahl - 1, and only the three kinds
    // in erwartet enable the weekday box.
    for (int art = 0; art < WTerminArtAnzahl; ++art) {
        TWTerminInfo info(Gruppe);
        info.SetArt(static_cast<TWTerminArt>(art));
        TDlgWTermineAusnahmen form;
        form.Laden(info);
        const bool erwartet = art == wtaAlleXTage || art == wtaAlleXMonate || art == wtaJedenXTag;
        EXPECT_EQ(form.GBWochentage->Enabled(), erwartet) << art;
    }
}

// Version 2's exchange file: two records into the group shown, or nothing
// when the second is cut short.
TEST_F(TermineWiederTest, OlderExchangeFilesAreReadWholeOrNotAtAll)
{
    // Produces a tag byte followed by the raw bytes of the double, in the machine's byte order.
    const auto dbl = [](char Tag, double Wert) {
        QByteArray b(1, Tag);
        b.append(reinterpret_cast<const char*>(&Wert), sizeof Wert);
        return b;
    };
    // Builds one record from the given text followed by field values that are the same for every
    // record.
    const auto satz = [&](const QByteArray& Text) {
        return Str(Text) + Bool(true) + Bool(false) + Bool(false) + Int8(1) + Int8(5) + Int8(2) + Bool(true)
            + Int32(0x0000FF) + Int8(0x40) + Int8(3) + Bool(false) + dbl(21, 0.75) + dbl(21, 0.8) + Bool(true);
    };
    const QString datei = DatenVerzeichnis + QStringLiteral("alt.dzkwt");
    SchreibeDatei(datei, Str("@DZKWT@") + Int8(2) + Int8(2) + satz("Eins") + satz("Zwei"));
    // The import opens a file dialog with a recurring-appointments title, a .dzkwt filter and
    // DatenVerzeichnis as its start directory; the action picks the file and accepts.
    WhenModal<QFileDialog>([&](QFileDialog& F) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Wiederkehrende Termine ..."));
        EXPECT_EQ(F.nameFilters(), QStringList{QStringLiteral("Termin-Dateien (*.dzkwt)")});
        // DatenVerzeichnis already ends with a separator, as its concatenation with a file name
        // shows, so a slash is added to the dialog's path before QFileInfo normalises both sides.
        EXPECT_EQ(QFileInfo(F.directory().absolutePath() + QStringLiteral("/")).absoluteFilePath(),
                  QFileInfo(DatenVerzeichnis).absoluteFilePath());
        F.selectFile(datei);
        // accept is called through the QDialog reference, where it is public, and the virtual call
        // still reaches the file dialog's own accept.
        static_cast<QDialog&>(F).accept();
    });
    Dialog->BtnImport2->click();
    EXPECT_EQ(Dialog->LBListe->count(), 2);
    EXPECT_TRUE(Dialog->Changed());

    // Three bytes are cut from the second record, so the read fails and neither record is added.
    // The count stays at the two from the first import.
    SchreibeDatei(datei, Str("@DZKWT@") + Int8(2) + Int8(2) + satz("Drei") + satz("Vier").chopped(3));
    const auto meldung = AnswerMessage(1);
    // Called directly with the path, which skips the file dialog.
    Dialog->Importieren(datei);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehler beim Lesen!"));
    EXPECT_TRUE(meldung->Text.startsWith(QStringLiteral("Beim Lesen der Datei \"") + datei)) << meldung->Text.toStdString();
    EXPECT_EQ(WTermine->Count(), 2);
}

}  // namespace
