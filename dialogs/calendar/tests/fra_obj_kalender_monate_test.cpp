/*
 * Tests the months page of the calendar layout frame by driving its controls the way a user would,
 * then checking what the calendar field stores, which controls are enabled and how many change
 * notices arrive. Most tests set field values first and then call Binde with an arrangement, so
 * the page loads those values before any control is touched, and loading is expected not to count
 * as a change. Lengths are stored at ten times their shown value. Text typed into the head text is
 * stored on every keystroke but reported only once, when the timer expires.
 */
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/tests/fra_obj_kalender_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

using MonateSeite = FraObjKalenderSeite;

TEST_F(MonateSeite, EachArrangementShowsItsSubPageWithItsHelpContext)
{
    Binde(ktMonateHorz1);
    // Every arrangement switches the outer stack to TSMonate. ktMonateHorz1 and ktMonateVert1
    // share TSNormal, and all arrangements except ktMonateHorz2 and ktMonateVert2 use help context
    // 2133.
    const struct {
        TKalenderType Art;
        QWidget* Seite;
        int32_t Hilfe;
    } faelle[] = {
        {ktMonateHorz1, Frame.TSNormal, 2133},   {ktMonateVert1, Frame.TSNormal, 2133},
        {ktMonateHorz2, Frame.TSMonHorz2, 224},  {ktMonateVert2, Frame.TSMonVert2, 226},
        {ktMonateBlock1, Frame.TSMonBlock1, 2133},
    };
    for (const auto& fall : faelle) {
        Waehle(fall.Art);
        EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSMonate) << fall.Art;
        EXPECT_EQ(Frame.PCMonate->currentWidget(), fall.Seite) << fall.Art;
        EXPECT_EQ(Frame.AktHelpContext(), fall.Hilfe) << fall.Art;
    }
    // Switching arrangements through Waehle only changes pages and is expected to raise no change
    // notice.
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(MonateSeite, LoweringTheMonthCountPullsTheBlocksSideBySideDown)
{
    Feld->SetAnzMonate(12);
    Feld->SetMB1AnzSpalten(6);
    Binde(ktMonateBlock1);
    EXPECT_EQ(Frame.IIMonate->Value(), 12);
    EXPECT_EQ(Frame.IIMB1SpaAnzahl->Value(), 6);
    EXPECT_EQ(Frame.IIMB1SpaAnzahl->Max(), 12);

    // Lowering the months from 12 to 4 shrinks the column input's maximum to 4, which clamps its
    // value from 6 down to 4, and the clamped count is written back to the field. The whole step
    // raises a single notice.
    Frame.IIMonate->SetValue(4);
    Frame.IIMonate->OnChangeValue(Frame.IIMonate);
    EXPECT_EQ(Feld->AnzMonate(), 4);
    EXPECT_EQ(Frame.IIMB1SpaAnzahl->Max(), 4);
    EXPECT_EQ(Frame.IIMB1SpaAnzahl->Value(), 4);
    EXPECT_EQ(Feld->MB1AnzSpalten(), 4);
    EXPECT_EQ(Meldungen, 1);

    // Raising it again leaves the blocks as they are.
    Frame.IIMonate->SetValue(10);
    Frame.IIMonate->OnChangeValue(Frame.IIMonate);
    // Raising the months to 10 only widens the maximum; the column count stays at 4 and does not
    // return to 6.
    EXPECT_EQ(Frame.IIMB1SpaAnzahl->Max(), 10);
    EXPECT_EQ(Feld->MB1AnzSpalten(), 4);
    EXPECT_EQ(Meldungen, 2);
    EXPECT_TRUE(Frame.IIMB1SpaAnzahl->AutoRange());
    EXPECT_FALSE(Frame.IIMonate->AutoRange());
}

TEST_F(MonateSeite, The37DayBoxesChangeOnlyTheirOwnFlag)
{
    // Both flags start true, so if either box wrote the other's flag it would show up as a wrong
    // false. The three toggles give three notices.
    Feld->SetMH2Immer37(true);
    Feld->SetMV2Immer37(true);
    Binde(ktMonateHorz2);
    EXPECT_EQ(Frame.CBFMH2Immer37->text(), QStringLiteral("Es werden immer 37 Tagesspalten angezeigt"));
    Frame.CBFMH2Immer37->setChecked(false);
    EXPECT_FALSE(Feld->MH2Immer37());
    EXPECT_TRUE(Feld->MV2Immer37());
    Frame.CBFMV2Immer37->setChecked(false);
    EXPECT_FALSE(Feld->MV2Immer37());
    EXPECT_FALSE(Feld->MH2Immer37());
    Frame.CBFMH2Immer37->setChecked(true);
    EXPECT_TRUE(Feld->MH2Immer37());
    EXPECT_FALSE(Feld->MV2Immer37());
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(MonateSeite, TheWeekRowSwitchesTheCalendarWeekContentAndItsGroups)
{
    Feld->SetMB1KWZeigen(true);
    Binde(ktMonateBlock1);
    EXPECT_TRUE(Frame.CPMB1KalWochen->Checked());
    EXPECT_TRUE(Frame.GBMB1KWBreite->Enabled());
    // Clicking the panel's own check box clears the show flag and also hides the tiKalWoche item
    // of the day content. It then disables the width group and both height inputs inside it.
    Frame.CPMB1KalWochen->CheckBox()->click();
    EXPECT_FALSE(Feld->MB1KWZeigen());
    EXPECT_FALSE(Feld->TagInhaltInfos().Items(tiKalWoche).Anzeigen());
    EXPECT_FALSE(Frame.GBMB1KWBreite->Enabled());
    EXPECT_FALSE(Frame.IIMB1KWRelativ->isEnabled());
    EXPECT_FALSE(Frame.FIMB1KWFest->isEnabled());
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(MonateSeite, TheHeightChoiceEnablesOnlyItsOwnInput)
{
    Feld->SetMB1KWZeigen(true);
    Feld->MB1KWKopfZeile().SetGroesse(kgFest);
    Feld->MB1KWKopfZeile().SetFest(125);
    Feld->MB1KWKopfZeile().SetRelativ(7);
    Binde(ktMonateBlock1);
    // The fixed height 125 is shown as 12.5, while the relative value 7 is shown unscaled.
    EXPECT_TRUE(Frame.RBMB1KWFest->isChecked());
    EXPECT_TRUE(Frame.FIMB1KWFest->isEnabled());
    EXPECT_FALSE(Frame.IIMB1KWRelativ->isEnabled());
    EXPECT_DOUBLE_EQ(Frame.FIMB1KWFest->Value(), 12.5);
    EXPECT_EQ(Frame.IIMB1KWRelativ->Value(), 7);

    // Picking the relative radio stores kgRelativ and swaps which height input is enabled. A
    // relative value of 15 is stored as 15, but the top distance 2.5 is stored as 25. The radio,
    // the relative value and the distance give three notices.
    Frame.RBMB1KWRelativ->setChecked(true);
    EXPECT_EQ(Feld->MB1KWKopfZeile().Groesse(), kgRelativ);
    EXPECT_TRUE(Frame.IIMB1KWRelativ->isEnabled());
    EXPECT_FALSE(Frame.FIMB1KWFest->isEnabled());
    Frame.IIMB1KWRelativ->SetValue(15);
    Frame.IIMB1KWRelativ->OnChangeValue(Frame.IIMB1KWRelativ);
    EXPECT_FLOAT_EQ(Feld->MB1KWKopfZeile().Relativ(), 15.0f);
    Frame.FIMB1KWAbstOben->SetValue(2.5);
    Frame.FIMB1KWAbstOben->OnChangeValue(Frame.FIMB1KWAbstOben);
    EXPECT_FLOAT_EQ(Feld->MB1KWAbstOben(), 25.0f);
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(MonateSeite, AnUncheckedSeparatorKeepsThicknessAndColourDisabled)
{
    Feld->SetMB1KWZeigen(true);
    TTrennlinie& linie = Feld->MB1KWKopfZeile().Trennlinie();
    // Thickness and colour are both flagged as used, yet while the separator is hidden their
    // controls stay disabled; the used-thickness box still shows its stored state.
    linie.SetAnzeigen(false);
    linie.SetVerwDicke(true);
    linie.SetVerwFarbe(true);
    Binde(ktMonateBlock1);
    EXPECT_TRUE(Frame.CBMB1KWTLVwDicke->isChecked());
    EXPECT_FALSE(Frame.FIMB1KWTLDicke->isEnabled());
    EXPECT_FALSE(Frame.LbMB1KWTLmm->isEnabled());
    EXPECT_FALSE(Frame.CBMB1KWTLFarbe->isEnabled());

    Frame.CPMB1KWTrennlinie->CheckBox()->click();
    EXPECT_TRUE(linie.Anzeigen());
    EXPECT_TRUE(Frame.FIMB1KWTLDicke->isEnabled());
    EXPECT_TRUE(Frame.CBMB1KWTLFarbe->isEnabled());
    // Unchecking used-thickness disables only the thickness input and leaves the colour box
    // enabled. A thickness of 0.5 is stored as 5.
    Frame.CBMB1KWTLVwDicke->setChecked(false);
    EXPECT_FALSE(linie.VerwDicke());
    EXPECT_FALSE(Frame.FIMB1KWTLDicke->isEnabled());
    EXPECT_TRUE(Frame.CBMB1KWTLFarbe->isEnabled());
    Frame.FIMB1KWTLDicke->SetValue(0.5);
    Frame.FIMB1KWTLDicke->OnChangeValue(Frame.FIMB1KWTLDicke);
    EXPECT_FLOAT_EQ(linie.Dicke(), 5.0f);
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(MonateSeite, KeystrokesInTheHeadTextAreStoredAtOnceAndNotifiedOnce)
{
    Feld->SetMB1KWZeigen(true);
    Binde(ktMonateBlock1);
    // Each keystroke is written to the field at once, and no notice is raised while Timer1 runs.
    // Letting the timer expire yields exactly one notice for all five edits.
    for (const char* text : {"W", "Wo", "Woc", "Woch", "Woche"}) {
        Frame.EdtMB1KWText->setText(QString::fromLatin1(text));
        EXPECT_EQ(Feld->MB1KWText(), QString::fromLatin1(text));
    }
    EXPECT_EQ(Meldungen, 0);
    EXPECT_TRUE(Frame.Timer1->isActive());
    TimerAblaufen();
    EXPECT_EQ(Meldungen, 1);
}

}  // namespace
