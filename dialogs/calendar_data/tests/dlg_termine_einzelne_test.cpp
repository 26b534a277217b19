/*
 * Drives the list dialog for single appointments and the one-entry dialog through their buttons,
 * and checks what reaches the shared ETermine store, the export, import and delete-old buttons,
 * and the message boxes. Each test builds its dialog on the fixture's group FGruppe, fills the
 * shared TETerminFelder through Setze and clicks OK, so the dialog's own checks run as they would
 * from the user interface. Message boxes are answered by AnswerMessage, which is set up before the
 * click that raises them. The list dialog keeps its changes in memory and reports Changed, while
 * the one-entry dialog writes the file at once.
 */
#include "dialogs/calendar_data/dlg_termine_einzelne.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/dlg_termin_einzel.h"
#include "dialogs/calendar_data/etermin_felder.h"
#include "dialogs/calendar_data/tests/etermine_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using namespace kalender_test;

namespace {

// The clock stands at 10.06.2030 12:00.
class EinzelneTermineTest : public ETermineFixture {
protected:
    // Works for either dialog's field set, and each TDateTime goes to both the date and the time
    // picker of its side, so one value such as D(12, 6, 2030) + Uhr(10) fixes the day and the hour
    // together.
    static void Setze(TETerminFelder& F, const char* Text, TDateTime Beginn, TDateTime Ende, bool Ganztaegig = false,
                      bool Offen = false)
    {
        F.EdtETText->setText(QString::fromUtf8(Text));
        F.DTPETBeginnDate->SetDateTime(Beginn);
        F.DTPETBeginnTime->SetDateTime(Beginn);
        F.DTPETEndeDate->SetDateTime(Ende);
        F.DTPETEndeTime->SetDateTime(Ende);
        F.CBETGanztaegig->setChecked(Ganztaegig);
        F.CBETEndeOffen->setChecked(Offen);
    }
};

}  // namespace

TEST_F(EinzelneTermineTest, NewAppointmentIsStoredAndWrittenOnClose)
{
    TDlgTermineEinzelne dialog;
    dialog.Init(FGruppe);
    EXPECT_EQ(dialog.AktGruppe(), FGruppe);
    EXPECT_FALSE(dialog.BtnETExport->isEnabled()) << "an empty group has nothing to export";
    EXPECT_TRUE(dialog.BtnImport2->isEnabled());
    EXPECT_FALSE(dialog.BtnDeleteOld->isEnabled());
    dialog.BtnNeu->click();
    ASSERT_TRUE(dialog.Editing());
    EXPECT_FALSE(dialog.BtnETImport->isEnabled());
    Setze(*dialog.Felder, "Arzt", D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    // OK stores the entry in the group shown and leaves edit mode, and the export button turns on
    // because the group now holds one entry.
    dialog.BtnOK->click();
    EXPECT_FALSE(dialog.Editing());
    ASSERT_EQ(ETermine->Count(), 1);
    const TETerminInfo* arzt = ETermine->GetInfo(0);
    EXPECT_EQ(arzt->Text(), QStringLiteral("Arzt"));
    EXPECT_EQ(arzt->Beginn(), D(12, 6, 2030) + Uhr(10));
    EXPECT_EQ(arzt->Ende(), D(12, 6, 2030) + Uhr(11));
    EXPECT_EQ(arzt->Gruppe(), FGruppe);
    EXPECT_TRUE(dialog.Changed());
    EXPECT_TRUE(dialog.BtnETExport->isEnabled());

    // A changed begin puts the appointment back in the store's order.
    Neu("Früher", D(11, 6, 2030) + Uhr(10), D(11, 6, 2030) + Uhr(11));
    // FillList rebuilds the rows after Neu added an entry outside the dialog; Früher on 11.06
    // sorts before Arzt on 12.06, so row 1 is Arzt.
    dialog.FillList();
    dialog.LBListe->setCurrentRow(1);
    ASSERT_EQ(dialog.AktInfo(), ETermine->GetInfo(1));
    dialog.BtnAendern->click();
    // Only the begin and the end date change, so the end time stays at 11:00 and Arzt now runs
    // 11.06 08:00 to 11:00, ahead of Früher at 10:00.
    dialog.Felder->DTPETBeginnDate->SetDateTime(D(11, 6, 2030));
    dialog.Felder->DTPETBeginnTime->SetDateTime(Uhr(8));
    dialog.Felder->DTPETEndeDate->SetDateTime(D(11, 6, 2030));
    dialog.BtnOK->click();
    EXPECT_EQ(ETermine->GetInfo(0)->Text(), QStringLiteral("Arzt"));
    EXPECT_EQ(ETermine->TermineAmTag(TerminTag(D(11, 6, 2030))).size(), 2u);
}

TEST_F(EinzelneTermineTest, ChecksOfTheTimes)
{
    // Each row goes first to the list dialog and then to the one-entry dialog, and their verdicts
    // differ in the open-end case: the list dialog takes it without a message, while the one-entry
    // dialog refuses it.
    struct Fall {
        const char* Was;
        TDateTime Beginn;
        TDateTime Ende;
        bool Ganztaegig;
        bool Offen;
        const char* Titel;  // of the message shown, null for none
        bool EinzelnAngenommen;
    };
    const TDateTime tag = D(12, 6, 2030);
    const std::vector<Fall> faelle = {
        {"all-day, end time before begin time", tag + Uhr(10), tag + Uhr(9), true, false, nullptr, true},
        {"timed, end time before begin time", tag + Uhr(10), tag + Uhr(9), false, false, "Falscher Zeitraum!", false},
        {"open end, equal times", tag + Uhr(10), tag + Uhr(10), false, true, nullptr, false},
        {"end day before begin day", tag + Uhr(10), tag - 1 + Uhr(11), true, false, "Falscher Zeitraum!", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Was);
        TDlgTermineEinzelne dialog;
        dialog.Init(FGruppe);
        dialog.BtnNeu->click();
        Setze(*dialog.Felder, "Termin", fall.Beginn, fall.Ende, fall.Ganztaegig, fall.Offen);
        // The answer is set up only when a message is expected, and a null Titel means OK must
        // take the entry silently and leave edit mode.
        auto shown = fall.Titel ? AnswerMessage(1) : nullptr;
        dialog.BtnOK->click();
        EXPECT_EQ(dialog.Editing(), fall.Titel != nullptr);
        if (shown) {
            EXPECT_EQ(shown->Title, QString::fromUtf8(fall.Titel));
        }

        TDlgTerminEinzel einzel;
        einzel.Init(FGruppe, tag);
        Setze(*einzel.Felder, "Termin", fall.Beginn, fall.Ende, fall.Ganztaegig, fall.Offen);
        auto meldung = fall.EinzelnAngenommen ? nullptr : AnswerMessage(1);
        einzel.BtnETOK->click();
        EXPECT_EQ(einzel.ModalResult() == mrOk, fall.EinzelnAngenommen);
        if (meldung) {
            EXPECT_EQ(meldung->Title, QStringLiteral("Falscher Zeitraum!"));
        }
    }

    TDlgTermineEinzelne dialog;
    dialog.Init(FGruppe);
    dialog.BtnNeu->click();
    Setze(*dialog.Felder, "Termin", tag + Uhr(10), tag + Uhr(9));
    // End 09:00 before begin 10:00 on 12.06: the message quotes both times in brackets.
    auto zeitraum = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_TRUE(zeitraum->Text.contains(QStringLiteral("(12.06.2030 09:00)"))) << zeitraum->Text.toStdString();
    EXPECT_TRUE(zeitraum->Text.contains(QStringLiteral("(12.06.2030 10:00)")));

    // Still editing after the refused period, the entry moves to 09.06, a day before the clock.
    // Answer 2 to the warning keeps editing, and answer 1 then takes the entry.
    Setze(*dialog.Felder, "Termin", D(9, 6, 2030) + Uhr(10), D(9, 6, 2030) + Uhr(11));
    auto warnung = AnswerMessage(2);
    dialog.BtnOK->click();
    EXPECT_EQ(warnung->Title, QStringLiteral("Warnung!"));
    EXPECT_TRUE(dialog.Editing()) << "No keeps the entry in edit";
    auto ja = AnswerMessage(1);
    dialog.BtnOK->click();
    EXPECT_FALSE(dialog.Editing());
    // A past entry that is taken turns on the delete-old button.
    EXPECT_TRUE(dialog.AlteTermine());
    EXPECT_TRUE(dialog.BtnDeleteOld->isEnabled());
}

TEST_F(EinzelneTermineTest, ExpiredAppointmentsAreGreyAndDeleted)
{
    const TDateTime heute = D(10, 6, 2030);
    auto neu = [this](const char* Text, TDateTime Beginn, TDateTime Ende, bool Ganztaegig) {
        return Neu(Text, Beginn, Ende, Ganztaegig);
    };
    // With the clock at 12:00, 10:00 to 11:00 has ended, 22:00 to 23:00 has not, and today's
    // all-day entry is not expired either.
    TETerminInfo* vorbei = neu("Vorbei", heute + Uhr(10), heute + Uhr(11), false);
    TETerminInfo* abend = neu("Abend", heute + Uhr(22), heute + Uhr(23), false);
    TETerminInfo* ganz = neu("Ganztags", heute, heute, true);
    EXPECT_TRUE(vorbei->Vorbei(Now()));
    EXPECT_FALSE(abend->Vorbei(Now()));
    EXPECT_FALSE(ganz->Vorbei(Now()));

    TDlgTermineEinzelne dialog;
    dialog.Init(FGruppe);
    ASSERT_TRUE(dialog.BtnDeleteOld->isEnabled());
    EXPECT_EQ(dialog.BtnDeleteOld->Caption(), QStringLiteral("Abgelaufene Termine löschen"));
    // Answer 1 confirms, so only the expired entry goes and 3 entries become 2. With no expired
    // entry left, the button turns off.
    auto frage = AnswerMessage(1);
    dialog.BtnDeleteOld->click();
    EXPECT_EQ(frage->Title, QStringLiteral("Termine löschen?"));
    EXPECT_EQ(ETermine->Count(), 2);
    EXPECT_FALSE(dialog.BtnDeleteOld->isEnabled());
    EXPECT_TRUE(dialog.Changed());

    // Switching to an empty group: nothing to export, the old import stays.
    dialog.CBGruppen->SetData(ItemValue(static_cast<TObject*>(TerminGruppen->Standard())));
    dialog.CBGruppenChange();
    EXPECT_FALSE(dialog.BtnETExport->isEnabled());
    EXPECT_TRUE(dialog.BtnImport2->isEnabled());
}

TEST_F(EinzelneTermineTest, OlderExchangeFileIntoTheGroupShown)
{
    TDlgTermineEinzelne dialog;
    dialog.Init(FGruppe);
    const QString datei = DatenVerzeichnis + QStringLiteral("kaputt.dzket");
    // The exchange file carries only the header and a few bytes. Reading fails with an error
    // message, and neither the store nor Changed is touched.
    SchreibeDatei(datei, Str("@DZKET@") + Int8(1) + Int8(2) + Str("Alt"));
    auto fehler = AnswerMessage(1);
    dialog.AltImportieren(datei);
    EXPECT_EQ(fehler->Title, QStringLiteral("Fehler beim Lesen!"));
    EXPECT_TRUE(fehler->Text.contains(QStringLiteral("Beim Lesen der Datei")));
    EXPECT_EQ(ETermine->Count(), 0);
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(EinzelneTermineTest, OneAppointmentFromADayCell)
{
    TDlgTerminEinzel dialog;
    // The time of day passed in is not used: the fields default to 08:00 to 18:00 on that day,
    // with both boxes ticked.
    dialog.Init(FGruppe, D(24, 12, 2030) + Uhr(15));
    EXPECT_EQ(dialog.Felder->Beginn(), D(24, 12, 2030) + Uhr(8));
    EXPECT_EQ(dialog.Felder->Ende(), D(24, 12, 2030) + Uhr(18));
    EXPECT_TRUE(dialog.Felder->CBETAnzeigen->isChecked());
    EXPECT_TRUE(dialog.Felder->CBETMarkieren->isChecked());
    dialog.Felder->EdtETText->setText(QStringLiteral("Bescherung"));
    // The one-entry dialog saves the store on OK, so the file exists only after the click.
    ASSERT_FALSE(QFileInfo::exists(ETermine->DateiPfad()));
    dialog.BtnETOK->click();
    EXPECT_EQ(dialog.ModalResult(), mrOk);
    ASSERT_EQ(ETermine->Count(), 1);
    EXPECT_EQ(ETermine->GetInfo(0)->Gruppe(), FGruppe);
    EXPECT_TRUE(QFileInfo::exists(ETermine->DateiPfad())) << "written at once";

    TDlgTerminEinzel vergangen;
    // 09.06 lies before the clock's 10.06, so OK asks whether to take it anyway. Answer 2 refuses,
    // the result is not mrOk and the store keeps one entry.
    vergangen.Init(FGruppe, D(9, 6, 2030));
    vergangen.Felder->EdtETText->setText(QStringLiteral("Gestern"));
    auto frage = AnswerMessage(2);
    vergangen.BtnETOK->click();
    EXPECT_TRUE(frage->Text.contains(QStringLiteral("Trotzdem übernehmen?")));
    EXPECT_NE(vergangen.ModalResult(), mrOk);
    EXPECT_EQ(ETermine->Count(), 1);
}
