/*
 * Tests the dialog for cyclic appointments and its exceptions dialog against the ZTermine store:
 * the defaults of a new entry, when it is written, the range of the count per kind, the weekday
 * shifts and single days moved to another date. The fixture creates one dialog per test on Gruppe.
 * Montags or the test itself starts a new entry, and Ausnahmen opens the exceptions dialog on that
 * entry's working copy, which ZTEdit exposes. What the exceptions dialog changes reaches the
 * working copy when OK is pressed there.
 */
#include "dialogs/calendar_data/dlg_termine_zyklisch.h"
#include "dialogs/calendar_data/dlg_ztermine_ausnahmen.h"

#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar_data/tests/termin_dialog_test_hilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using namespace termin_dialog_test;

namespace {

class TermineZyklischTest : public TerminDialogTest {
protected:
    TermineZyklischTest()
    {
        Dialog = std::make_unique<TDlgTermineZyklisch>();
        Dialog->Init(Gruppe);
    }
    ~TermineZyklischTest() override { Dialog.reset(); }

    // Every Monday from 6 May 2030, without the holiday shift.
    void Montags()
    {
        Dialog->BtnNeuClick();
        Dialog->EdtText->setText(QStringLiteral("Abfuhr"));
        Waehle(Dialog->DTPStartDatum, D(6, 5, 2030));
        // The holiday shift is on for a new entry, so one click turns it off, as the assert
        // confirms.
        Dialog->CPAusgFT->CheckBox()->click();
        ASSERT_FALSE(Dialog->ZTEdit().AusgFT());
    }
    // Runs the exceptions dialog on the working copy.
    void Ausnahmen(std::function<void(TDlgZTermineAusnahmen&)> Aktion)
    {
        // The action must be registered before the click, because the exceptions dialog runs
        // modally inside it.
        WhenModal<TDlgZTermineAusnahmen>(std::move(Aktion));
        Dialog->BtnAusnahmen->click();
    }
    // Selects the row of the date, ticks it as asked and moves it to Ziel.
    static void Verschiebe(TDlgZTermineAusnahmen& A, const QString& Datum, bool Haken, TDateTime Ziel)
    {
        const int zeile = Zeile(A.AusgTermine(), Datum);
        ASSERT_GE(zeile, 0) << Datum.toStdString();
        // The row is made current first so the move box refers to this date, and the box is
        // enabled only while the row is ticked.
        A.CLBAusgTermine->setCurrentIndex(A.AusgTermine().index(zeile, 0));
        A.AusgTermine().item(zeile)->setCheckState(Haken ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(A.GBAltTermin->Enabled(), Haken);
        Waehle(A.DTPAltTermin, Ziel);
    }

    std::unique_ptr<TDlgTermineZyklisch> Dialog;
};

TEST_F(TermineZyklischTest, ANewEntryIsWrittenOnlyWhenTaken)
{
    // First run: the new entry is cancelled before the dialog closes, so no file is written and
    // the store stays empty.
    WhenModal<TDlgTermineZyklisch>([](TDlgTermineZyklisch& Z) {
        Z.BtnNeuClick();
        EXPECT_TRUE(Z.CBMarkieren->isChecked());
        EXPECT_EQ(Z.CBArt->currentIndex(), int(wtaAlleXWochen));
        EXPECT_EQ(Z.IIAlleX->Value(), 1);
        EXPECT_FALSE(Z.CPAltZeitraum->Checked());
        EXPECT_EQ(Z.DTPAltAbDatum->DateTime(), D(1, 4, 2030));
        EXPECT_EQ(Z.DTPAltBisDatum->DateTime(), D(30, 9, 2030));
        EXPECT_EQ(Z.IIAltIntervall->Value(), 2);
        // The interval label reads Wochen because a new entry starts with the week kind.
        EXPECT_EQ(Z.LbZTAltIntervall->text(), QStringLiteral("Wochen"));
        EXPECT_TRUE(Z.CPAusgFT->Checked());
        EXPECT_EQ(Z.IIAusgVorFT->Value(), -1);
        EXPECT_EQ(Z.IIAusgAnFT->Value(), 1);
        EXPECT_EQ(Z.IIAusgNachFT->Value(), 1);
        EXPECT_TRUE(Z.CBAusgFTArbFrei->isChecked());
        EXPECT_FALSE(Z.CBAusgFTSa->isChecked());
        Z.EdtText->setText(QStringLiteral("Verworfen"));
        Z.BtnCancel->click();
        Z.BtnSchliessen->click();
    });
    TDlgTermineZyklisch::Execute(Gruppe);
    EXPECT_FALSE(QFileInfo::exists(ZTermine->DateiPfad()));
    EXPECT_EQ(ZTermine->Count(), 0);

    // Computed before: the dialog must have the days computed anew.
    ZTermine->BerechneTermine(st_DE, OE_XY, Gruppe, 2030, 2030);
    EXPECT_EQ(ZTermine->BerechTermine().Count(), 0);
    WhenModal<TDlgTermineZyklisch>([](TDlgTermineZyklisch& Z) {
        Z.BtnNeuClick();
        Z.EdtText->setText(QStringLiteral("Abfuhr"));
        // Taking the entry and closing writes the file. The days are then computed again, and 2030
        // yields 53 of them.
        Z.BtnOK->click();
        Z.BtnSchliessen->click();
    });
    TDlgTermineZyklisch::Execute(Gruppe);
    EXPECT_TRUE(QFileInfo::exists(ZTermine->DateiPfad()));
    ASSERT_EQ(ZTermine->Count(), 1);
    ZTermine->BerechneTermine(st_DE, OE_XY, Gruppe, 2030, 2030);
    EXPECT_EQ(ZTermine->BerechTermine().Count(), 53) << "the Tuesdays of 2030";
}

TEST_F(TermineZyklischTest, EveryDayNeedsTwoDaysAtLeast)
{
    Dialog->BtnNeuClick();
    Dialog->CBArt->setCurrentIndex(wtaAlleXTage);
    // Switching from weeks to days turns a count of 1 into 2, the least allowed for days.
    EXPECT_EQ(Dialog->IIAlleX->Value(), 2) << "one week becomes two days";
    EXPECT_EQ(Dialog->ZTEdit().XValue(), 2);
    EXPECT_EQ(Dialog->LbZTAltIntervall->text(), QStringLiteral("Tage"));
    const auto meldung = AnswerMessage(1);
    // Typing 1 is refused with a message giving the range 2 to 365, and the copy keeps 2. With
    // weeks, 1 is accepted.
    Tippe(Dialog->IIAlleX, 1);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen 2 und 365 liegen!"))) << meldung->Text.toStdString();
    EXPECT_EQ(Dialog->ZTEdit().XValue(), 2);

    Dialog->CBArt->setCurrentIndex(wtaAlleXWochen);
    Setze(Dialog->IIAlleX, 1);
    EXPECT_EQ(Dialog->ZTEdit().XValue(), 1);
}

TEST_F(TermineZyklischTest, WeekdayShiftsNameTheTargetDay)
{
    struct TFall {
        int WoTag;
        int32_t Tage;
        const char* Text;
    };
    // Index 0 is Monday and 6 is Sunday. Monday shifted by -1 lands on Sunday, Sunday by +2 on
    // Tuesday, and Wednesday by -6 on the Thursday before. The arrow shows the direction, and a
    // zero shift gives no text.
    const TFall faelle[] = {{0, -1, "<-- Sonntag"}, {6, 2, "--> Dienstag"}, {3, 0, ""}, {2, -6, "<-- Donnerstag"}};
    for (const TFall& fall : faelle)
        EXPECT_EQ(TDlgZTermineAusnahmen::ZielText(fall.WoTag, fall.Tage), QString::fromUtf8(fall.Text))
            << fall.WoTag << " " << fall.Tage;

    TZTerminInfo info(Gruppe);
    info.SetArt(wtaAlleXTage);
    info.SetXValue(3);
    // Monday's shift of -1 is on in the copy, so its panel is enabled and its label names the
    // target. Sunday's panel stays off until its box is ticked.
    info.SetAusgWoTag(0, true);
    info.SetAusgWoTage(0, -1);
    TDlgZTermineAusnahmen form;
    form.Laden(info);
    EXPECT_EQ(form.LbWoTag[0]->text(), QStringLiteral("um            Tage: <-- Sonntag"));
    EXPECT_TRUE(form.PnWoTag[0]->Enabled());
    EXPECT_FALSE(form.PnWoTag[6]->Enabled());
    // A Sunday shift of two moves Sunday's days and names the target.
    form.CBWoTag[6]->click();
    EXPECT_TRUE(form.PnWoTag[6]->Enabled());
    Setze(form.IIWoTag[6], 2);
    EXPECT_EQ(form.LbWoTag[6]->text(), QStringLiteral("um            Tage: --> Dienstag"));
    EXPECT_EQ(form.TerminKopie().GetAusgWoTage(6), 2);

    // The weekday panels follow the group box, and both are enabled only for the three kinds in
    // erwartet.
    for (int art = 0; art < WTerminArtAnzahl; ++art) {
        info.SetArt(static_cast<TWTerminArt>(art));
        TDlgZTermineAusnahmen andere;
        andere.Laden(info);
        const bool erwartet = art == wtaAlleXTage || art == wtaAlleXMonate || art == wtaJedenXTag;
        EXPECT_EQ(andere.GBWochentage->Enabled(), erwartet) << art;
        EXPECT_EQ(andere.PnWoTag[0]->Enabled(), erwartet) << art;
    }
}

TEST_F(TermineZyklischTest, AMovedDayIsKeptDroppedOrMovedBack)
{
    Montags();
    Ausnahmen([](TDlgZTermineAusnahmen& A) {
        // A ticked date moved to 14.05 shows both days in its row, and the label names the weekday
        // it moves to.
        Verschiebe(A, QStringLiteral("13.05.2030"), true, D(14, 5, 2030));
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("13.05.2030"));
        EXPECT_EQ(A.AusgTermine().item(zeile)->text(), QStringLiteral("13.05.2030, Mo >> 14.05.2030, Di"));
        EXPECT_EQ(A.LbAltAuf->text(), QStringLiteral("sich auf Dienstag, den:"));
        A.BtnOK->click();
    });
    // After OK, the working copy maps 13.05 to 14.05 as its only moved day.
    ASSERT_EQ(Dialog->ZTEdit().AusgTage().Count(), 1);
    EXPECT_EQ(Dialog->ZTEdit().AusgTage().GetTermin(D(13, 5, 2030)), D(14, 5, 2030));
    EXPECT_TRUE(Dialog->Changed());

    // Reopened: the move is listed ticked; unticked and taken over it goes.
    Ausnahmen([](TDlgZTermineAusnahmen& A) {
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("13.05.2030"));
        ASSERT_GE(zeile, 0);
        EXPECT_EQ(A.AusgTermine().item(zeile)->text(), QStringLiteral("13.05.2030, Mo >> 14.05.2030, Di"));
        EXPECT_EQ(A.AusgTermine().item(zeile)->checkState(), Qt::Checked);
        A.AusgTermine().item(zeile)->setCheckState(Qt::Unchecked);
        A.BtnOK->click();
    });
    EXPECT_EQ(Dialog->ZTEdit().AusgTage().Count(), 0);

    // Moved and moved back: listed without a move.
    Ausnahmen([](TDlgZTermineAusnahmen& A) {
        Verschiebe(A, QStringLiteral("13.05.2030"), true, D(14, 5, 2030));
        // Choosing the original date again undoes the move, so the row loses its target. Cancel
        // then leaves the copy without moved days.
        Waehle(A.DTPAltTermin, D(13, 5, 2030));
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("13.05.2030"));
        EXPECT_EQ(A.AusgTermine().item(zeile)->text(), QStringLiteral("13.05.2030, Mo"));
        A.BtnCancel->click();
    });
    EXPECT_EQ(Dialog->ZTEdit().AusgTage().Count(), 0);
}

TEST_F(TermineZyklischTest, ARefillAfterAShiftKeepsTheTickedMoves)
{
    Dialog->BtnNeuClick();
    Dialog->EdtText->setText(QStringLiteral("Dritter"));
    // Every three days from 06.05 gives 06.05, 09.05, 12.05 and so on, so 09.05 is one of the
    // listed days.
    Dialog->CBArt->setCurrentIndex(wtaAlleXTage);
    Setze(Dialog->IIAlleX, 3);
    Waehle(Dialog->DTPStartDatum, D(6, 5, 2030));
    Dialog->CPAusgFT->CheckBox()->click();
    Ausnahmen([](TDlgZTermineAusnahmen& A) {
        Verschiebe(A, QStringLiteral("09.05.2030"), true, D(10, 5, 2030));
        EXPECT_TRUE(A.GBAltTermin->isVisibleTo(&A));
        // Ticking Monday's shift refills the list and hides the move box. The tick and the move of
        // 09.05 survive the refill and reach the working copy on OK.
        A.CBWoTag[0]->click();
        EXPECT_FALSE(A.GBAltTermin->isVisibleTo(&A)) << "the refill hides the chosen day";
        const int zeile = Zeile(A.AusgTermine(), QStringLiteral("09.05.2030"));
        ASSERT_GE(zeile, 0);
        EXPECT_EQ(A.AusgTermine().item(zeile)->checkState(), Qt::Checked);
        A.BtnOK->click();
    });
    EXPECT_TRUE(Dialog->ZTEdit().GetAusgWoTag(0));
    EXPECT_EQ(Dialog->ZTEdit().AusgTage().GetTermin(D(9, 5, 2030)), D(10, 5, 2030));
}

}  // namespace
