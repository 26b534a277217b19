/*
 * Tests the booking dialog TDlgResBelegungen and the personal schedule dialog TDlgPersZeitplan on
 * a PlanerTest fixture with the clock at 10.06.2030 12:00, one resource Saal, one person Anna and
 * an empty second group Leer. Message boxes are answered in advance with AnswerMessage, and a
 * nested modal dialog is driven by a handler set with WhenModal before the click that opens it.
 * The tests cover the defaults of a new entry, when OK is enabled, refused spans, the warning for
 * a begin in the past, deleting past entries per group, the end date following the begin date, and
 * the kinds' choice being refilled.
 */
#include "dialogs/calendar_data/dlg_pers_zeitplan.h"
#include "dialogs/calendar_data/dlg_res_belegungen.h"
#include "dialogs/calendar_data/dlg_termin_arten.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "platform/vcl/clock.h"

#include <QCheckBox>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// The clock stands at 10 June 2030, 12:00; the group "Team" has the
// resource "Saal" and the person "Anna".
class DlgZeitraeumeTest : public kalender_test::PlanerTest {
protected:
    DlgZeitraeumeTest() : PlanerTest("dlg_zeitraeume")
    {
        // Adding 0.5 to the date puts the clock at noon.
        FixNow(EncodeDate(2030, 6, 10) + 0.5);
        auto raum = std::make_unique<TRessource>(FGruppe);
        raum->SetName(QStringLiteral("Saal"));
        // The store takes ownership and returns the pointer kept in Saal for later checks.
        Saal = Ressourcen->AddInfo(std::move(raum));
        Anna = NeuePerson(QString(), QStringLiteral("Anna"));
        Leer = TerminGruppen->AddGruppe(QStringLiteral("Leer"));
    }
    ~DlgZeitraeumeTest() override { FixNow(0); }

    // A new booking with text, resource, person and the span.
    static void Neu(TDlgResBelegungen& Dialog, const QString& Text, TDateTime Beginn, TDateTime Ende)
    {
        // Starts a new entry and fills every field it needs; OK is left for the caller to click.
        Dialog.BtnNeu->click();
        Dialog.EdtText->setText(Text);
        // Index 0 is the only resource and the only person of the group.
        Dialog.CBRessource->SetItemIndex(0);
        Dialog.CBPerson->SetItemIndex(0);
        Dialog.CBPerson->OnChange(Dialog.CBPerson);
        // The picker pair splits a TDateTime: the whole days go to the date picker, the fraction
        // of a day to the time picker.
        Dialog.DTPBeginnDate->SetDateTime(std::floor(Beginn));
        Dialog.DTPBeginnTime->SetDateTime(Beginn - std::floor(Beginn));
        Dialog.DTPEndeDate->SetDateTime(std::floor(Ende));
        Dialog.DTPEndeTime->SetDateTime(Ende - std::floor(Ende));
    }
    // Stores a booking for Saal and Anna directly in ResBelegungen, without the dialog; Gruppe
    // defaults to FGruppe.
    TResBelegung* Gebucht(TDateTime Beginn, TDateTime Ende, bool Ganztaegig, TTerminGruppe* Gruppe = nullptr)
    {
        auto info = std::make_unique<TResBelegung>(Gruppe ? Gruppe : FGruppe);
        info->SetText(QStringLiteral("alt"));
        info->SetRessource(Saal);
        info->SetPerson(Anna);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        info->SetGanztaegig(Ganztaegig);
        return ResBelegungen->AddInfo(std::move(info));
    }

    TRessource* Saal = nullptr;
    TPersonInfo* Anna = nullptr;
    TTerminGruppe* Leer = nullptr;
};

TEST_F(DlgZeitraeumeTest, ANewEntryIsTomorrowAndWaitsForTextResourceAndPerson)
{
    TDlgResBelegungen dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    // A new entry starts on the day after the clock's 10.06, from 08:00 to 18:00.
    EXPECT_EQ(dialog.DTPBeginnDate->DateTime(), EncodeDate(2030, 6, 11));
    EXPECT_EQ(dialog.DTPBeginnTime->DateTime(), EncodeTime(8, 0, 0, 0));
    EXPECT_EQ(dialog.DTPEndeDate->DateTime(), EncodeDate(2030, 6, 11));
    EXPECT_EQ(dialog.DTPEndeTime->DateTime(), EncodeTime(18, 0, 0, 0));
    EXPECT_FALSE(dialog.BtnOK->isEnabled());
    dialog.EdtText->setText(QStringLiteral("Probe"));
    EXPECT_FALSE(dialog.BtnOK->isEnabled());
    dialog.CBRessource->SetItemIndex(0);
    dialog.CBRessource->OnChange(dialog.CBRessource);
    EXPECT_FALSE(dialog.BtnOK->isEnabled());
    dialog.CBPerson->SetItemIndex(0);
    dialog.CBPerson->OnChange(dialog.CBPerson);
    EXPECT_TRUE(dialog.BtnOK->isEnabled());
    // Text of blanks only counts as no text and disables OK again.
    dialog.EdtText->setText(QStringLiteral("  "));
    EXPECT_FALSE(dialog.BtnOK->isEnabled());
}

TEST_F(DlgZeitraeumeTest, SpansThatEndTooEarlyAreRefused)
{
    struct Case {
        const char* Name;
        TDateTime Beginn, Ende;
        bool Ganztaegig;
        const char* Meldung;  // empty: stored
    };
    // Equal begin and end is refused for a timed entry but stored for an all-day one; an all-day
    // end on the day before the begin is refused, and its message shows dates without times.
    const Case cases[] = {
        {"same time", EncodeDate(2031, 5, 10) + EncodeTime(14, 0, 0, 0), EncodeDate(2031, 5, 10) + EncodeTime(14, 0, 0, 0),
         false, "Das Ende (10.05.2031 14:00) muss nach\ndem Beginn (10.05.2031 14:00) liegen!\n"},
        {"same time all day", EncodeDate(2031, 5, 10) + EncodeTime(14, 0, 0, 0),
         EncodeDate(2031, 5, 10) + EncodeTime(14, 0, 0, 0), true, ""},
        {"end day before begin day", EncodeDate(2031, 5, 10) + EncodeTime(8, 0, 0, 0),
         EncodeDate(2031, 5, 9) + EncodeTime(18, 0, 0, 0), true,
         "Das Ende (09.05.2031) muss nach\ndem Beginn (10.05.2031) liegen!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reading the store again before each case keeps the entry stored by the all-day case out
        // of the next case's count.
        ResBelegungen->Read();
        TDlgResBelegungen dialog;
        dialog.Init(FGruppe);
        Neu(dialog, QStringLiteral("Probe"), c.Beginn, c.Ende);
        dialog.CBGanztaegig->setChecked(c.Ganztaegig);
        std::shared_ptr<dialog_test::TShownMessage> shown;
        // A non-empty expected text arms an answer for the message box; an empty one means no box
        // is expected.
        if (*c.Meldung)
            shown = AnswerMessage(1);
        dialog.BtnOK->click();
        if (*c.Meldung) {
            EXPECT_EQ(shown->Title, QStringLiteral("Falscher Zeitraum!"));
            EXPECT_EQ(shown->Text, QString::fromUtf8(c.Meldung));
            // A refused span leaves the dialog editing and stores nothing.
            EXPECT_TRUE(dialog.Editing());
            EXPECT_EQ(ResBelegungen->Count(), 0);
        } else {
            EXPECT_FALSE(dialog.Editing());
            ASSERT_EQ(ResBelegungen->Count(), 1);
            EXPECT_EQ(ResBelegungen->GetInfo(0)->Beginn(), c.Beginn);
            EXPECT_TRUE(ResBelegungen->GetInfo(0)->Ganztaegig());
        }
    }
}

TEST_F(DlgZeitraeumeTest, ABeginInThePastIsAskedAbout)
{
    // The begin on 09.06 lies before the clock's 10.06 12:00: answer 2 keeps the dialog editing
    // with nothing stored, answer 1 stores the entry.
    for (const int antwort : {2, 1}) {
        SCOPED_TRACE(antwort);
        TDlgResBelegungen dialog;
        dialog.Init(FGruppe);
        Neu(dialog, QStringLiteral(" X "), EncodeDate(2030, 6, 9) + EncodeTime(8, 0, 0, 0),
            EncodeDate(2030, 6, 12) + EncodeTime(8, 0, 0, 0));
        const auto shown = AnswerMessage(antwort);
        dialog.BtnOK->click();
        EXPECT_EQ(shown->Title, QStringLiteral("Warnung!"));
        EXPECT_EQ(shown->Text, QStringLiteral("Der Beginn des Termins liegt in der Vergangenheit!\n\nTrotzdem übernehmen?\n"));
        EXPECT_EQ(dialog.Editing(), antwort == 2);
        EXPECT_EQ(ResBelegungen->Count(), antwort == 2 ? 0 : 1);
    }
    // The text is stored as typed, blanks included.
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Text(), QStringLiteral(" X "));
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Ressource(), Saal);
    EXPECT_EQ(ResBelegungen->GetInfo(0)->Person(), Anna);
}

// The all-day entry ending on 10.06 is not past at noon, so neither AlteTermine nor the delete
// button reports one.
TEST_F(DlgZeitraeumeTest, PastEntriesAreOfferedForDeletingPerGroup)
{
    // An all-day entry ending today is over only at midnight.
    Gebucht(EncodeDate(2030, 6, 1), EncodeDate(2030, 6, 10), true);
    TDlgResBelegungen dialog;
    dialog.Init(FGruppe);
    EXPECT_FALSE(dialog.AlteTermine());
    EXPECT_FALSE(dialog.BtnAlteLoeschen->isEnabled());
    // Ending at 09.06 18:00, this timed entry is past; the Leer group gets a past entry too.
    TResBelegung* gestern = Gebucht(EncodeDate(2030, 6, 1), EncodeDate(2030, 6, 9) + 0.75, false);
    Gebucht(EncodeDate(2030, 6, 1), EncodeDate(2030, 6, 9), false, Leer);
    // The entries were added behind the dialog, so the group change handler is called to reread
    // them.
    dialog.CBGruppenChange();
    EXPECT_TRUE(dialog.AlteTermine());
    EXPECT_TRUE(dialog.BtnAlteLoeschen->isEnabled());
    dialog.BtnNeu->click();
    // While an entry is being edited the delete button is disabled.
    EXPECT_FALSE(dialog.BtnAlteLoeschen->isEnabled());
    dialog.BtnCancel->click();
    const auto shown = AnswerMessage(1);
    dialog.BtnAlteLoeschen->click();
    EXPECT_EQ(shown->Text, QStringLiteral("Sollen alle in der Vergangenheit liegende Termine gelöscht werden?\n"));
    // Only the past entry of FGruppe goes; the all-day entry and Leer's entry remain.
    EXPECT_EQ(ResBelegungen->Count(), 2);
    for (int i = 0; i < ResBelegungen->Count(); ++i)
        EXPECT_NE(ResBelegungen->GetInfo(i), gestern);
    // The list shows only the current group's remaining entry.
    EXPECT_EQ(dialog.LBListe->count(), 1);
    EXPECT_FALSE(dialog.BtnAlteLoeschen->isEnabled());
    EXPECT_TRUE(dialog.Changed());
    // The other group keeps its past entry, and the button shows it.
    dialog.CBGruppen->SetData(ItemValue(static_cast<TObject*>(Leer)));
    dialog.CBGruppenChange();
    EXPECT_TRUE(dialog.BtnAlteLoeschen->isEnabled());
}

TEST_F(DlgZeitraeumeTest, LeavingTheBeginDateMovesAnEarlierEnd)
{
    TDlgResBelegungen dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    dialog.DTPBeginnDate->SetDateTime(EncodeDate(2030, 6, 12));
    // Leaving the begin date at 12.06, after the end date 11.06, moves the end date to 12.06 and
    // keeps its time of 18:00.
    dialog.DTPBeginnDateExit();
    EXPECT_EQ(dialog.DTPEndeDate->DateTime(), EncodeDate(2030, 6, 12));
    EXPECT_EQ(dialog.DTPEndeTime->DateTime(), EncodeTime(18, 0, 0, 0));
}

// The kinds' dialog beside the choice: a kind added there is offered at
// once, the choice made before kept.
TEST_F(DlgZeitraeumeTest, TheKindsDialogRefillsTheChoice)
{
    auto art = std::make_unique<TTerminArt>(FGruppe);
    art->SetName(QStringLiteral("Spät"));
    TTerminArt* spaet = TerminArten->AddInfo(std::move(art));
    TDlgPersZeitplan dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    dialog.CBTerminArt->SetData(ItemValue(static_cast<TObject*>(spaet)));
    // The handler runs when the kinds' dialog is shown modally by the next click: it adds Früh,
    // confirms and closes.
    WhenModal<TDlgTerminArten>([](TDlgTerminArten& Arten) {
        Arten.BtnNeu->click();
        Arten.EdtName->setText(QStringLiteral("Früh"));
        Arten.BtnOK->click();
        Arten.BtnSchliessen->click();
    });
    dialog.BtnVerwTerminArten->click();
    // Both kinds are offered, Früh first, and the earlier choice Spät is still selected.
    ASSERT_EQ(dialog.CBTerminArt->count(), 2);
    EXPECT_EQ(dialog.CBTerminArt->itemText(0), QStringLiteral("Früh"));
    EXPECT_EQ(reinterpret_cast<TObject*>(dialog.CBTerminArt->Data()), spaet);
}

}  // namespace
