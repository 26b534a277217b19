/*
 * Tests of the main window's colour scheme and holiday commands. Each test queues a handler with
 * WhenModal that operates the dialog once it runs modal, triggers the command, and then checks the
 * layout calendar and LayoutGeaendert. SpeichereUndOeffne then saves and reopens the layout to
 * show the choice survives the file. SchemaBytes writes the colour scheme out, so two states can
 * be compared byte for byte.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/tests/feiertag_bilder_angebot.h"
#include "app/layout_datei.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/environment.h"
#include "base/program_identity.h"
#include "base/layout_version.h"
#include "calendar/color_scheme.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/staaten.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/calendar/dlg_farbschema.h"
#include "dialogs/calendar/fra_fs_farben.h"
#include "dialogs/calendar_data/dlg_feiertage_verw.h"
#include "document/document_state.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/string_list.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// The main window's layout commands that open the calendar-wide dialogs
// through the hooks its start-up sets.
struct FrmMainLayoutDialogeTest : FrmMainFormTest {
    void SpeichereUndOeffne(const QString& Name)
    {
        AktLayoutName = Name;
        // The layout is saved under the program root's Layouts folder in the newest file version.
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        LayoutDateiVersion = NewestDateiVersion;
        ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        const QString datei = AktLayoutFile + QStringLiteral(".zkl");
        ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
        // The file is only removed when both saving and opening succeeded; a failed assertion
        // returns before this line.
        QFile::remove(datei);
    }
    Farbschema::TColorScheme& Schema() const { return Form->LayoutKalender()->FarbSchema(); }
    QByteArray SchemaBytes() const
    {
        // The scheme's own writer gives the bytes, so states are compared as the layout file would
        // store them.
        return Written([this](TWriter& W) { Schema().Write(W); });
    }
};

TEST_F(FrmMainLayoutDialogeTest, AnAcceptedColourSchemeIsSavedAndACancelledResetLeavesIt)
{
    ASSERT_TRUE(Form->AcLayoutFarbschema->isEnabled());
    // Cleared first, so only the command below can set the changed flag.
    LayoutGeaendert = false;
    WhenModal<TDlgFarbschema>([](TDlgFarbschema& Dialog) {
        // Clicked only when unchecked, so the scheme ends up in use either way.
        if (!Dialog.CBUseSchema->isChecked())
            Dialog.CBUseSchema->click();
        TLumColorBox* farbe = Dialog.FMonFrame[5]->FraTagZelleFe->CBTextColor;
        farbe->SetGPColor(0xFF123456);
        // The colour box's handler is called by hand once the colour is set, so the dialog takes
        // the change.
        farbe->OnChanged(farbe);
        Dialog.BtnOK->click();
    });
    Form->AcLayoutFarbschema->trigger();
    EXPECT_TRUE(LayoutGeaendert);
    ASSERT_TRUE(Schema().UseScheme());
    // The accepted scheme's bytes, against which the reopened layout and the cancelled dialog are
    // checked.
    const QByteArray angenommen = SchemaBytes();

    SpeichereUndOeffne(QStringLiteral("Farbschema"));
    EXPECT_TRUE(Schema().UseScheme());
    EXPECT_EQ(SchemaBytes(), angenommen);

    // "Alles auf Standard", then cancelled and the change discarded.
    WhenModal<TDlgFarbschema>([](TDlgFarbschema& Dialog) {
        // The reset is confirmed by answering the message with 1, and the dialog is then
        // cancelled.
        Dialog.BtnDefault->click();
        AnswerMessage(1);
        Dialog.BtnCancel->click();
        QCoreApplication::processEvents();
    });
    Form->AcLayoutFarbschema->trigger();
    // Cancelling drops the reset, so the scheme matches the accepted one byte for byte.
    EXPECT_EQ(SchemaBytes(), angenommen);
}

TEST_F(FrmMainLayoutDialogeTest, AustriaLimitedToTyrolIsTakenComputedAndKept)
{
    ASSERT_TRUE(Form->AcLayoutFeiertage->isEnabled());
    const auto oktober26 = [] {
        TStringList liste;
        const TDateTime tag = EncodeDate(AktJahr, 10, 26);
        // Only 26 October of the current year is listed, for the holidays the layout shows.
        AktFeiertageFuelleListe(tag, tag, true, false, false, false, false, false, false, liste);
        // The list keeps the names' break marks.
        return liste.Text().remove(QChar(0xAC)).remove(QChar(0xA6));
    };
    // Before the dialog the national holiday is missing on that day, so its presence later comes
    // from the new choice.
    ASSERT_FALSE(oktober26().contains(QStringLiteral("Nationalfeiertag")));

    LayoutGeaendert = false;
    WhenModal<TDlgFeiertageVerw>([](TDlgFeiertageVerw& Dialog) {
        TDlgFeiertageVerw::TAuswahl& erste = Dialog.Auswahl[0];
        // The first place is set to Austria, limited to one region, and the change handlers are
        // called after each value.
        erste.CBAnzStaat->SetValue(st_AT);
        erste.CBAnzStaat->OnChange(erste.CBAnzStaat);
        if (!erste.CBNurOrgEinh->isChecked())
            erste.CBNurOrgEinh->click();
        erste.CBAnzOrgEinh->SetValue(AT_TI);
        erste.CBAnzOrgEinh->OnChange(erste.CBAnzOrgEinh);
        // Yes accepts the choice and closes the dialog.
        Dialog.BtnYes->click();
    });
    Form->AcLayoutFeiertage->trigger();
    EXPECT_TRUE(LayoutGeaendert);
    const TLayoutFeiertage& wahl = Form->LayoutKalender()->Feiertage();
    EXPECT_EQ(wahl.AnzStaat(0), st_AT);
    EXPECT_TRUE(wahl.NurOrgEinh(0));
    EXPECT_EQ(wahl.AnzOrgEinh(0), AT_TI);
    EXPECT_TRUE(oktober26().contains(QStringLiteral("Nationalfeiertag")));

    // The program-wide country and region follow the first place at once.
    EXPECT_EQ(AktStaat, st_AT);
    // The region follows as well as the country.
    EXPECT_EQ(AktOrgEinheit, AT_TI);

    SpeichereUndOeffne(QStringLiteral("Tirol"));
    const TLayoutFeiertage& gelesen = Form->LayoutKalender()->Feiertage();
    EXPECT_EQ(gelesen.AnzStaat(0), st_AT);
    EXPECT_TRUE(gelesen.NurOrgEinh(0));
    EXPECT_EQ(gelesen.AnzOrgEinh(0), AT_TI);
    EXPECT_EQ(AktStaat, st_AT);
    EXPECT_EQ(AktOrgEinheit, AT_TI);
}

TEST_F(FrmMainLayoutDialogeTest, TheHolidayPicturesOfferTheHolidaysOfTheLayoutsFirstPlace)
{
    // The options stay on Germany; the layout shows Austria.
    ASSERT_EQ(FeierStaat, st_DE);
    // The layout's first place is Austria, not limited to a region, while the holiday options stay
    // on Germany.
    Form->LayoutKalender()->Feiertage().SetAnzStaat(0, st_AT);
    Form->LayoutKalender()->Feiertage().SetNurOrgEinh(0, false);
    Form->UpdateLayout();
    EXPECT_EQ(AktStaat, st_AT);
    // Without a region limit the program-wide region is OE_XY.
    EXPECT_EQ(AktOrgEinheit, OE_XY);

    // Finds the name entry of one holiday kind; nullptr when the list has none.
    const auto art = [](TFeiertag Art) -> const TFeiertagInfo* {
        for (int i = 0; i < Feiertage->Count(); ++i)
            if (Feiertage->Namen(i)->Feiertag() == Art)
                return Feiertage->Namen(i);
        return nullptr;
    };
    const TFeiertagInfo* national = art(ftAT_Nationalfeiertag);
    const TFeiertagInfo* einheit = art(ftDeutscheEinheit);
    ASSERT_TRUE(national && einheit);
    // The holiday picture offer includes Austria's national holiday but not German Unity Day, so
    // it follows the layout rather than the options.
    const QStringList angebot = FeiertagBilderAngebot(*Form);
    EXPECT_TRUE(angebot.contains(national->Name()));
    EXPECT_FALSE(angebot.contains(einheit->Name()));
}

}  // namespace
