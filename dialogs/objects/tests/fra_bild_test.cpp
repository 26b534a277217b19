/*
 * Tests for the picture frame. Each fixture binds a TBildInfos with vignette switched on to a
 * TFraBild and counts every OnChanged report. The helpers below act on the inputs and lists the
 * way a user would. The tests then check both the values written into the info object and which
 * panels the frame opens. The last test covers the alignment frame, which writes its buttons
 * straight into a TFeldBild.
 */
#include "dialogs/objects/fra_bild.h"
#include "dialogs/objects/fra_bild_ausrichtung.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using dialog_test::AnswerMessage;

namespace {

// A value entered as the user does: the input takes it and reports it.
void Change(TIntInput* Input, int32_t Value)
{
    // The handler is called here by hand, and only when one is set, so the frame reacts as it
    // would to typing, not just to a changed display value.
    Input->SetValue(Value);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// The shape of that caption chosen as the user does.
void Waehle(TDataComboBox* Box, const QString& Caption)
{
    const int index = Box->findText(Caption);
    // A fatal assertion inside a void helper ends only the helper, so the test goes on; the
    // message names the caption that was not found.
    ASSERT_GE(index, 0) << Caption.toStdString();
    Box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted by hand to reach the frame's handler.
    emit Box->activated(index);
}

struct FraBildTest : ::testing::Test {
    void SetUp() override
    {
        // Vignette is set before binding so the width group can open; the width group test relies
        // on this when it chooses "Kreis".
        Infos.SetVignette(true);
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        // Loading does not count as a change: the timer test expects zero reports after its edits.
        Frame.SetInfos(&Infos, true);
    }
    TBildInfos Infos;
    TFraBild Frame;
    int Aenderungen = 0;
};

TEST_F(FraBildTest, TheShapeListHoldsTheTwentyNineFadesInDisplayOrderWithTheirOrdinals)
{
    const QStringList namen = {
        "vertikal", "vertikal (umgekehrt)", "vert. zur Mitte", "horizontal", "horizontal (umgekehrt)",
        "horz. zur Mitte", "nach außen", "nach innen", "diag. / nach innen", " diag. \\ nach innen",
        "Quadrat mittig", "Q obenlinks", "Q obenrechts", "Q untenlinks", "Q untenrechts", "Rechteck mittig",
        "R obenlinks", "R obenrechts", "R untenlinks", "R untenrechts", "Kreis", "Ellipse", "Abgr. Rechteck",
        "Oval", "konisch", "diag. von obenlinks", "diag. von obenrechts", "diag. von untenlinks",
        "diag. von untenrechts"};
    ASSERT_EQ(Frame.CBVerlauf->count(), 29);
    for (int i = 0; i < 29; ++i) {
        EXPECT_EQ(Frame.CBVerlauf->itemText(i), namen[i]);
        // The list starts two places into BlendFillDisplayOrder, so item i holds the ordinal at i
        // + 2. For example, item 1 is bfVertR and item 20 ("Kreis") is bfCircular.
        EXPECT_EQ(Frame.CBVerlauf->Values(i), int32_t(BlendFillDisplayOrder[i + 2])) << i;
    }
    EXPECT_EQ(Frame.CBVerlauf->Values(1), int32_t(bfVertR));
    EXPECT_EQ(Frame.CBVerlauf->Values(20), int32_t(bfCircular));
}

TEST_F(FraBildTest, OnlyShapesThatUseTheWidthsEnableTheWidthGroup)
{
    struct TFall {
        const char* Form;
        TBlendFillType Verlauf;
        bool Breiten;
    };
    const TFall faelle[] = {
        {"Kreis", bfCircular, true},   {"vertikal", bfVert, false},      {"Quadrat mittig", bfSquareM, true},
        {"Oval", bfOval, true},        {"konisch", bfConic, false},      {"nach außen", bfToOuter, false},
        {"R untenrechts", bfRectBR, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Form);
        // The counter is reset for each case so that every choice must report exactly once.
        Aenderungen = 0;
        Waehle(Frame.CBVerlauf, QString::fromUtf8(fall.Form));
        EXPECT_EQ(Infos.Verlauf(), fall.Verlauf);
        EXPECT_EQ(Frame.GBVerlauf->isEnabled(), fall.Breiten);
        EXPECT_EQ(Aenderungen, 1);
    }
    // Inside the group only the chosen width mode is open.
    Waehle(Frame.CBVerlauf, QStringLiteral("Kreis"));
    Frame.RBVerlGleich->click();
    EXPECT_FALSE(Infos.VerlAnders());
    EXPECT_TRUE(Frame.PnVerlGleich->isEnabled());
    EXPECT_FALSE(Frame.PnVerlAnders->isEnabled());
    // Without vignette nothing of it is open.
    Frame.CBVignette->click();
    EXPECT_FALSE(Infos.Vignette());
    EXPECT_FALSE(Frame.PnVignette->isEnabled());
    EXPECT_FALSE(Frame.GBVerlauf->isEnabled());
}

TEST_F(FraBildTest, SpinningRepaintsOnceAfterThePauseAndLeavingTheInputRepaintsAtOnce)
{
    // Each value is written into the object at once, but the report waits: every step restarts the
    // 500 ms timer.
    for (int32_t wert : {95, 90, 85, 80, 75})
        Change(Frame.IIDeckung, wert);
    EXPECT_EQ(Infos.Deckung(), 75);
    EXPECT_EQ(Aenderungen, 0);
    EXPECT_TRUE(Frame.Timer1->isActive());
    EXPECT_EQ(Frame.Timer1->interval(), 500);
    // The timer slot is called directly instead of waiting for the event loop; it reports once and
    // stops the timer.
    Frame.Timer1Timer();
    EXPECT_EQ(Aenderungen, 1);
    EXPECT_FALSE(Frame.Timer1->isActive());

    Change(Frame.IIVerlHorz, 40);
    // Leaving the input reports at once with no pending timer. The 40 on screen is stored as the
    // fraction 0.4.
    Frame.IIVerlHorz->OnAfterChanging(Frame.IIVerlHorz);
    EXPECT_FLOAT_EQ(Infos.VerlHorz(), 0.4f);
    EXPECT_EQ(Aenderungen, 2);
    EXPECT_FALSE(Frame.Timer1->isActive());
}

TEST_F(FraBildTest, ANewPictureDropsTheRepaintPendingForThePreviousOne)
{
    Change(Frame.IITransparenz, 50);
    ASSERT_TRUE(Frame.Timer1->isActive());
    TBildInfos andere;
    // Rebinding stops the pending timer so the old report never fires for the new object. The old
    // object keeps the 50, which was written before the switch.
    Frame.SetInfos(&andere, false);
    EXPECT_FALSE(Frame.Timer1->isActive());
    EXPECT_EQ(Frame.IITransparenz->Value(), andere.Transparenz());
    EXPECT_EQ(Infos.Transparenz(), 50);
}

TEST_F(FraBildTest, AValueAboveOneHundredIsRefusedWithTheRangeMessage)
{
    Frame.show();
    Frame.IIDeckung->Edit()->setText(QStringLiteral("101"));
    EXPECT_FALSE(InputCanExit(Frame.IIDeckung->Edit()));
    // The message comes from the posted leave check.
    auto meldung = AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 0 und 100 liegen!"));
    // The refused 101 never reaches the object, which keeps 100.
    EXPECT_EQ(Infos.Deckung(), 100);
}

TEST_F(FraBildTest, TheFadeTargetSetsTheModeAndOpensTheColourOnlyForColour)
{
    Frame.RBFarbe->click();
    EXPECT_EQ(Infos.VignetteModus(), vmFarbe);
    // The colour box opens only for vmFarbe; each click on a mode reports once.
    EXPECT_TRUE(Frame.CBFarbe->Enabled());
    EXPECT_EQ(Aenderungen, 1);
    Frame.RBSchwarz->click();
    EXPECT_EQ(Infos.VignetteModus(), vmSchwarz);
    EXPECT_FALSE(Frame.CBFarbe->Enabled());
    EXPECT_EQ(Aenderungen, 2);
}

TEST(FraBildAusrichtungTest, TheButtonsWriteTheAlignmentsIntoTheObject)
{
    TFeldBild feld(nullptr, nullptr, 0, 0);
    feld.SetHAlign(raNear);
    feld.SetVAlign(raFar);
    feld.SetAlignPic(false);
    TFraBildAusrichtung frame;
    int aenderungen = 0;
    frame.OnChanged = [&](TObject*) { ++aenderungen; };
    // Binding only sets the buttons and reports nothing, so each of the three clicks below adds
    // exactly one report.
    frame.SetInfos(&feld);
    EXPECT_TRUE(frame.RBHAlignNear->isChecked());
    EXPECT_TRUE(frame.RBVAlignFar->isChecked());
    EXPECT_FALSE(frame.CBAlignPic->isChecked());
    EXPECT_EQ(aenderungen, 0);
    frame.RBHAlignFar->click();
    frame.RBVAlignCenter->click();
    frame.CBAlignPic->click();
    EXPECT_EQ(feld.HAlign(), raFar);
    EXPECT_EQ(feld.VAlign(), raCenter);
    EXPECT_TRUE(feld.AlignPic());
    EXPECT_EQ(aenderungen, 3);
}

}  // namespace
