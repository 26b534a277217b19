/*
 * Tests the note field's frame and dialog. The frame tests bind TFraObjNotiz to the fixture's
 * object and count its change reports. They check the heading position and its captions, the unit
 * conversion, which inputs are enabled, and the margin range message. A combined frame must report
 * both inner frames as itself. The dialog tests check the eight pages, one step on accept and none
 * on discard, and the font page following another area.
 */
#include "dialogs/objects/dlg_feld_notizen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_notiz.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "document/layout_basis.h"
#include "objects/feld_notizen.h"
#include "text/font_info.h"

#include <QApplication>
#include <QLineEdit>

#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

using NotizenFixture = FeldFixture<TFeldNotizen>;

// Calls the change handler directly after setting the value, so the input's commit path runs
// without typing.
void Setze(TIntInput* Input, int32_t Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// The frame bound to the object, counting its change reports.
struct FraObjNotizTest : NotizenFixture {
    void SetUp() override
    {
        NotizenFixture::SetUp();
        // Every change the frame reports is counted, so each test can check how many writes it
        // triggered.
        Frame.OnNotizChanged = [this](TObject*) { ++Aenderungen; };
    }
    TFraObjNotiz Frame;
    int Aenderungen = 0;
};

TEST_F(FraObjNotizTest, TheHeadingPositionIsStoredAndNamesTheSizeGroupByWidthOrHeight)
{
    struct Fall {
        // A member pointer picks which radio button of the frame each case clicks.
        TMyRadioButton* TFraObjNotiz::*Knopf;
        TUberschriftLage Lage;
        const char* Gruppe;
        const char* Relativ;
        const char* Fest;
    };
    // A heading on the left or right sizes by width, and a heading on top sizes by height, so the
    // group and button captions follow.
    const std::vector<Fall> faelle = {
        {&TFraObjNotiz::RBLageLinks, ulLinks, "Breite des Bereiches:", "Relative Breite (in %):",
         "Feste Breite (in mm):"},
        {&TFraObjNotiz::RBLageOben, ulOben, "Höhe des Bereiches:", "Relative Höhe (in %):", "Feste Höhe (in mm):"},
        {&TFraObjNotiz::RBLageRechts, ulRechts, "Breite des Bereiches:", "Relative Breite (in %):",
         "Feste Breite (in mm):"},
    };
    Frame.SetInfos(Feld.get());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Gruppe);
        (Frame.*fall.Knopf)->click();
        EXPECT_EQ(Feld->UeberSchriftLage(), fall.Lage);
        EXPECT_EQ(Frame.GBUebGroesse->Caption(), QString::fromUtf8(fall.Gruppe));
        EXPECT_EQ(Frame.RBUebRelativ->text(), QString::fromUtf8(fall.Relativ));
        EXPECT_EQ(Frame.RBUebFest->text(), QString::fromUtf8(fall.Fest));
    }
    EXPECT_EQ(Aenderungen, 3);
}

// The units are converted on the way in: 15 % is stored as 0.15, and 0.3 mm and 12.5 mm are stored
// as 3 and 125 tenths. The heading text is trimmed of its blanks. Six user actions give six
// reports.
TEST_F(FraObjNotizTest, SizesAndLengthsAreStoredInTheObjectsUnitsAndTheHeadingTextTrimmed)
{
    Frame.SetInfos(Feld.get());
    Frame.RBUebRelativ->click();
    Setze(Frame.IIUebRelativ, 15);
    Frame.EdtText->setText(QStringLiteral(" Notizen: "));
    Change(Frame.FITLDicke, 0.3);
    Change(Frame.FIAbstLinks, 12.5);
    Setze(Frame.IILinienAnzahl, 7);
    EXPECT_FALSE(Feld->FesteGroesse());
    EXPECT_FLOAT_EQ(Feld->Relativ(), 0.15f);
    EXPECT_EQ(Feld->Text(), QStringLiteral("Notizen:"));
    EXPECT_FLOAT_EQ(Feld->TLDicke(), 3);
    EXPECT_FLOAT_EQ(Feld->AbstLinks(), 125);
    EXPECT_EQ(Feld->LinienAnzahl(), 7);
    EXPECT_EQ(Aenderungen, 6);

    // Loaded back, 0.15 shows as 15 per cent.
    TFraObjNotiz zweiter;
    zweiter.SetInfos(Feld.get());
    EXPECT_EQ(zweiter.IIUebRelativ->Value(), 15);
    EXPECT_DOUBLE_EQ(zweiter.FIAbstLinks->Value(), 12.5);
}

// SetInfos enables only the input of the chosen size mode and line mode, even when it switches
// from one object to another.
TEST_F(FraObjNotizTest, OnlyTheInputOfTheChosenModeIsEnabledAlsoAfterLoadingAnotherObject)
{
    Frame.show();
    Feld->SetFesteGroesse(true);
    Feld->SetFesterAbstand(true);
    Frame.SetInfos(Feld.get());
    EXPECT_TRUE(Frame.FIUebFest->isEnabled());
    EXPECT_FALSE(Frame.IIUebRelativ->isEnabled());

    TFeldNotizen relativ(Bereich, nullptr, 0, 0);
    relativ.SetLayer(nullptr);
    relativ.SetFesteGroesse(false);
    Frame.SetInfos(&relativ);
    EXPECT_TRUE(Frame.RBUebRelativ->isChecked());
    EXPECT_TRUE(Frame.IIUebRelativ->isEnabled());
    EXPECT_FALSE(Frame.FIUebFest->isEnabled());

    Frame.SetInfos(Feld.get());
    EXPECT_TRUE(Frame.FILinienAbstand->isEnabled());
    EXPECT_FALSE(Frame.IILinienAnzahl->isEnabled());
    // Choosing a line count stores a variable distance, so after the lines are switched off and on
    // again only the count input is enabled.
    Frame.RBLinienAnzahl->click();
    EXPECT_FALSE(Frame.FILinienAbstand->isEnabled());
    EXPECT_TRUE(Frame.IILinienAnzahl->isEnabled());
    Frame.CPLinien->CheckBox()->click();
    EXPECT_FALSE(Feld->LinienAnzeigen());
    EXPECT_FALSE(Frame.FILinienAbstand->isEnabled());
    EXPECT_FALSE(Frame.IILinienAnzahl->isEnabled());
    Frame.CPLinien->CheckBox()->click();
    EXPECT_TRUE(Feld->LinienAnzeigen());
    EXPECT_FALSE(Feld->FesterAbstand());
    EXPECT_FALSE(Frame.FILinienAbstand->isEnabled());
    EXPECT_TRUE(Frame.IILinienAnzahl->isEnabled());
}

TEST_F(FraObjNotizTest, AMarginOutOfRangeShowsTheRangeMessageAndKeepsTheMargin)
{
    Feld->SetAbstOben(50);
    Frame.SetInfos(Feld.get());
    Frame.show();
    TFloatInput* oben = Frame.FIAbstOben;
    // 25 mm lies outside the 0 to 20 mm range, so InputCanExit refuses to let the focus leave.
    oben->Edit()->setText(QStringLiteral("25"));
    EXPECT_FALSE(InputCanExit(oben->Edit()));
    auto meldung = AnswerMessage(1);
    // Events are processed so that the message raised by the check is shown and answered.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 0,0 und 20,0 liegen!"));
    // The margin keeps its 50 tenths.
    EXPECT_FLOAT_EQ(Feld->AbstOben(), 50);
}

TEST_F(FraObjNotizTest, TheCombinedFrameReportsBothFramesAsItself)
{
    TFraObjNotizen beide;
    std::vector<TObject*> sender;
    beide.OnChanged = [&](TObject* Sender) { sender.push_back(Sender); };
    // Loading through the combined frame reports nothing.
    beide.SetInfos(Feld.get());
    EXPECT_TRUE(sender.empty());
    Change(beide.FraNotizAbstand->FIUebVertAbstand, 2.5);
    beide.FraObjNotiz->RBLageRechts->click();
    // 2.5 mm is stored as 25 tenths. Both changes, from two different inner frames, arrive with
    // the combined frame as sender.
    EXPECT_FLOAT_EQ(Feld->UebVertAbstand(), 25);
    EXPECT_EQ(Feld->UeberSchriftLage(), ulRechts);
    EXPECT_EQ(sender, (std::vector<TObject*>{&beide, &beide}));
}

// ---- The dialog

struct DlgFeldNotizenTest : NotizenFixture {
    void TearDown() override
    {
        TDlgFeldNotizen::FreeInstance();
        NotizenFixture::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldNotizen&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldNotizen>(std::move(Act));
        return TDlgFeldNotizen::Execute(*Feld, nullptr, PageIndex);
    }
};

TEST_F(DlgFeldNotizenTest, TheEightPagesWithoutTextDistanceAndTurnedTextAndAnAcceptedChangeIsOneStep)
{
    QStringList seiten;
    bool abstand = true;
    bool gedreht = true;
    EXPECT_TRUE(Oeffne([&](TDlgFeldNotizen& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            seiten << Dialog.PageControl1->Pages(i)->Caption();
        // For notes, the distance panel is hidden and the turned text direction is disabled.
        abstand = Dialog.FraLageGroesse->PnAbstand->isVisibleTo(Dialog.FraLageGroesse);
        gedreht = Dialog.FraTextInfos->RBRichtGedreht->isEnabled();
        Dialog.FraObjNotiz->RBLageLinks->click();
        Dialog.FraObjNotiz->RBUebRelativ->click();
        Setze(Dialog.FraObjNotiz->IIUebRelativ, 15);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(seiten, (QStringList{"Eigenschaften des Notizfeldes", "Textformatierung", "Schrifteffekte", "Schrift",
                                   "Rahmen + Füllung", "Objektschatten", "Lage + Größe des Objektes",
                                   "Einrastpunkt"}));
    EXPECT_FALSE(abstand);
    EXPECT_FALSE(gedreht);
    EXPECT_EQ(Feld->UeberSchriftLage(), ulLinks);
    EXPECT_FLOAT_EQ(Feld->Relativ(), 0.15f);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    // A discarded position change leaves the heading on the left and the undo count at the one
    // step from the accept.
    EXPECT_FALSE(Oeffne([](TDlgFeldNotizen& Dialog) {
        Dialog.FraObjNotiz->RBLageOben->click();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    EXPECT_EQ(Feld->UeberSchriftLage(), ulLinks);
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
}

TEST_F(DlgFeldNotizenTest, AnotherAreaMakesTheFontPageShowThatAreasFont)
{
    TLayoutBereich* zweiter = Bereich->Seite()->Bereiche(1);
    // The second area has its own font of size 33, while the object takes its font from its area.
    // Choosing that area on page 6 must refresh the font page to 33.
    zweiter->SetValues(1000, 600, 0, 1400);
    zweiter->SetUseParentFont(false);
    zweiter->SetFontInfo(TFontInfo(QStringLiteral("Serif"), 33, 0xFF000000));
    Feld->SetUseParentFont(true);
    double vorher = 0;
    double nachher = 0;
    Oeffne(
        [&](TDlgFeldNotizen& Dialog) {
            vorher = Dialog.FraSchrift->FIFontSize->Value();
            TDataComboBox* liste = Dialog.FraLageGroesse->CBBereich;
            liste->SetData(ItemValue(zweiter));
            liste->OnChange(liste);
            nachher = Dialog.FraSchrift->FIFontSize->Value();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        6);
    EXPECT_NE(vorher, 33);
    EXPECT_DOUBLE_EQ(nachher, 33);
    // Discarding leaves the object in its first area.
    EXPECT_EQ(Feld->Bereich(), Bereich);
}

}  // namespace
