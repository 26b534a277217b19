/*
 * Drives the guideline dialog against a collection holding one selected vertical line. Some tests
 * run it modally through Execute with a WhenModal callback. Others build a dialog, call Init and
 * then call the button handlers directly. The tests check where new lines land, that deleting asks
 * by the line's name, and that Verwerfen restores everything the dialog changed. An accepted
 * session must leave exactly one uaGuidelinesChanged undo step, and a cancelled one none. Each
 * test brackets the global UndoRedo with InitUndoRedo and DoneUndoRedo because the dialog records
 * into it.
 */
#include "dialogs/common/dlg_fuehrungslinien.h"

#include "dialog_test_util.h"

#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "document/fuehrungslinien.h"
#include "document/layout_basis.h"
#include "document/undo_redo.h"

#include <QCheckBox>
#include <QListWidget>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

class FuehrungslinienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitUndoRedo();
        // The outer rectangle is 297 x 210 mm in tenths; its centre, (1485, 1050), is where a new
        // line goes when nothing is selected and no area is given.
        Linien.UpdatePosition(TGPRectF(0, 0, 2970, 2100));
        // Both start off so the tests can see a new visible line switch the lines on, and
        // Verwerfen switch them off again.
        Linien.SetSichtbar(false);
        Linien.SetObjRastPunkt(false);
        // A vertical line at 100 mm, selected.
        Linien.AddActiveLine(std::make_unique<TFuehrungslinie>(&Linien, 1000, 500, 90), true);
        Linien.AktLinie()->UpdatePosition(Linien.OutRect());
    }
    void TearDown() override { DoneUndoRedo(); }

    TFuehrungslinien Linien{nullptr};
};

TEST_F(FuehrungslinienTest, NewLinesFromAVerticalLineStepOneMillimetreRight)
{
    // Start true so a callback that never runs leaves the later EXPECT_FALSE checks failing.
    bool closedWhileEditing = true;
    bool verwerfenWhileEditing = true;
    WhenModal<TDlgFuehrungslinien>([&](TDlgFuehrungslinien& Dialog) {
        EXPECT_FALSE(Dialog.BtnUebernehmen->isEnabled()) << "nothing changed yet";
        Dialog.BtnLinieNeu->click();
        EXPECT_TRUE(Dialog.LineEditing());
        verwerfenWhileEditing = Dialog.BtnVerwerfen->isEnabled();
        EXPECT_FALSE(Dialog.LBLinien->isEnabled());
        EXPECT_FALSE(Dialog.BtnUebernehmen->isEnabled());
        // Neither close nor reject may end the dialog while a line is being edited; visibility is
        // sampled right after both.
        Dialog.close();
        Dialog.reject();
        closedWhileEditing = !Dialog.isVisible();
        EXPECT_EQ(Dialog.TxtBezeichnung->text(), Dialog.AktLinie()->Name());
        Dialog.BtnLineYes->click();
        EXPECT_FALSE(Dialog.LineEditing());
        EXPECT_TRUE(Dialog.CBSichtbar->isChecked()) << "a new visible line switches the lines on";
        Dialog.BtnLinieNeu->click();
        Dialog.BtnLineYes->click();
        // The original line plus two new ones.
        EXPECT_EQ(Dialog.LBLinien->count(), 3);
        const QListWidgetItem* current = Dialog.LBLinien->currentItem();
        EXPECT_TRUE(current && current->text() == Dialog.AktLinie()->Name());
        Dialog.BtnUebernehmen->click();
    });
    ASSERT_TRUE(TDlgFuehrungslinien::Execute(Linien, 4, nullptr));
    EXPECT_FALSE(closedWhileEditing);
    EXPECT_FALSE(verwerfenWhileEditing);
    // Each new line is placed 10 tenths right of the selected one, so the lines sit at 1000, 1010
    // and 1020 with Y unchanged at 500.
    ASSERT_EQ(Linien.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Linien.Linie(i)->IstVertikal());
        EXPECT_FLOAT_EQ(Linien.Linie(i)->DrehPosX(), 1000.0f + 10.0f * float(i));
        EXPECT_FLOAT_EQ(Linien.Linie(i)->DrehPosY(), 500.0f);
    }
    EXPECT_TRUE(Linien.Sichtbar());
    // Two new lines and a visibility change still give a single undo step for the whole session.
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaGuidelinesChanged);
}

TEST_F(FuehrungslinienTest, NewLineWithoutSelectionCrossesTheAreaCentre)
{
    // An area whose centre is (1000, 500), as the first case expects.
    TLayoutBereich bereich(0, nullptr, 0, QString(), QStringLiteral("Bereich"));
    bereich.SetValues(2000, 1000, 0, 0);
    struct Case {
        const char* Name;
        TFuehrungslinie* Selected;
        const TLayoutBereich* Bereich;
        float X;
        float Y;
        float Drehung;
    };
    TFuehrungslinie* vertical = Linien.AktLinie();
    // A line at (300, 400) turned by 30; a new line from it is expected 10 tenths further in both
    // X and Y, at (310, 410), with the same turn.
    auto diagonal = std::make_unique<TFuehrungslinie>(&Linien, 300, 400, 30);
    TFuehrungslinie* slanted = diagonal.get();
    Linien.AddLinie(std::move(diagonal), true);
    // Without a selection the new line has turn 0, horizontal. It goes through the centre of the
    // given area, or of the outer rectangle when there is no area.
    const Case cases[] = {
        {"the area's centre", nullptr, &bereich, 1000, 500, 0},
        {"the outer rectangle's centre", nullptr, nullptr, 1485, 1050, 0},
        {"a slanted line moves both ways", slanted, nullptr, 310, 410, 30},
        {"a vertical line moves right", vertical, nullptr, 1010, 500, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Selected)
            Linien.ActivateLine(c.Selected->ID());
        else
            Linien.ClearAktLinie();
        TDlgFuehrungslinien dialog;
        dialog.Init(Linien, c.Bereich);
        dialog.BtnLinieNeuClick();
        TFuehrungslinie* neu = dialog.AktLinie();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(Linien.AktLinie(), neu);
        EXPECT_FLOAT_EQ(neu->DrehPosX(), c.X);
        EXPECT_FLOAT_EQ(neu->DrehPosY(), c.Y);
        EXPECT_FLOAT_EQ(neu->Drehung(), c.Drehung);
        // Discarding the new line selects the one before again.
        dialog.BtnLineNoClick();
        EXPECT_EQ(Linien.Count(), 2);
        EXPECT_EQ(Linien.AktLinie(), c.Selected);
    }
}

TEST_F(FuehrungslinienTest, DeletingAsksByTheLinesName)
{
    const QString name = Linien.AktLinie()->Name();
    // No is answered first so the line still exists for the Yes pass; AnswerMessage(1) answers Yes
    // and 2 answers No.
    for (const bool yes : {false, true}) {
        TDlgFuehrungslinien dialog;
        dialog.Init(Linien, nullptr);
        auto shown = AnswerMessage(yes ? 1 : 2);
        dialog.BtnLinieLoeschenClick();
        EXPECT_EQ(shown->Title, QStringLiteral("Löschen?"));
        EXPECT_EQ(shown->Text, QStringLiteral("Soll die Führungslinie\n\"") + name +
                                   QStringLiteral("\"\nwirklich gelöscht werden?\n"))
            << shown->Text.toStdString();
        EXPECT_EQ(Linien.Count(), yes ? 0 : 1);
        EXPECT_EQ(dialog.Changed(), yes);
        EXPECT_EQ(dialog.LBLinien->count(), yes ? 0 : 1);
    }
}

TEST_F(FuehrungslinienTest, CancellingRestoresEverythingAndRecordsNothing)
{
    const ARGB farbe = Linien.Farbe();
    bool stayedAfterNo = false;
    WhenModal<TDlgFuehrungslinien>([&](TDlgFuehrungslinien& Dialog) {
        Dialog.CBSichtbar->setChecked(true);
        Dialog.CBObjRastPunkt->setChecked(true);
        Dialog.CBFarbe->SetGPColor(0xFF00FF00);
        // Setting the colour by code is followed by a direct OnChanged call, which runs the
        // dialog's colour handler as a user's pick would.
        Dialog.CBFarbe->OnChanged(Dialog.CBFarbe);
        EXPECT_EQ(Linien.Farbe(), 0xFF00FF00u) << "changes show at once";
        // Turn the line, take it, then add another.
        Dialog.BtnLinieBearb->click();
        // Turn 0 makes the vertical line horizontal, as the next check shows.
        Change(Dialog.FIDrehung, 0);
        Dialog.BtnLineYes->click();
        EXPECT_TRUE(Linien.Linie(0)->IstHorizontal());
        Dialog.BtnLinieNeu->click();
        Dialog.BtnLineYes->click();
        EXPECT_EQ(Linien.Count(), 2);
        // No keeps the dialog open, Yes leaves it.
        AnswerMessage(2);
        Dialog.BtnVerwerfen->click();
        stayedAfterNo = Dialog.isVisible();
        auto shown = AnswerMessage(1);
        Dialog.BtnVerwerfen->click();
        EXPECT_EQ(shown->Title, QStringLiteral("Änderungen verwerfen?"));
    });
    // Execute returns false for a discarded session, and everything it changed live is undone.
    EXPECT_FALSE(TDlgFuehrungslinien::Execute(Linien, 4, nullptr));
    EXPECT_TRUE(stayedAfterNo);
    ASSERT_EQ(Linien.Count(), 1);
    EXPECT_TRUE(Linien.Linie(0)->IstVertikal());
    EXPECT_FLOAT_EQ(Linien.Linie(0)->DrehPosX(), 1000);
    EXPECT_FALSE(Linien.Sichtbar());
    EXPECT_FALSE(Linien.ObjRastPunkt());
    EXPECT_EQ(Linien.Farbe(), farbe);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(FuehrungslinienTest, DiscardingALineEditRestoresTheLine)
{
    TDlgFuehrungslinien dialog;
    dialog.Init(Linien, nullptr);
    dialog.BtnLinieBearbClick();
    // Yes stays disabled until something in the line has changed.
    EXPECT_FALSE(dialog.BtnLineYes->isEnabled());
    Change(dialog.FIDrehPosX, 50);
    dialog.BtnHorizontal->click();
    EXPECT_TRUE(Linien.AktLinie()->IstHorizontal());
    EXPECT_TRUE(dialog.BtnLineYes->isEnabled());
    EXPECT_FALSE(dialog.BtnHorizontal->isEnabled());
    dialog.BtnLineNoClick();
    EXPECT_FALSE(dialog.LineEditing());
    EXPECT_TRUE(Linien.AktLinie()->IstVertikal());
    EXPECT_FLOAT_EQ(Linien.AktLinie()->DrehPosX(), 1000);
    // The field shows millimetres, so the restored 1000 tenths read as 100.
    EXPECT_TRUE(dialog.TxtStartX->text().startsWith(QStringLiteral("100"))) << dialog.TxtStartX->text().toStdString();
}

}  // namespace
