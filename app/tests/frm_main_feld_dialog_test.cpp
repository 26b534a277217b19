/*
 * Tests the area object's properties dialog through the main window, both for a newly drawn area
 * and for an existing one. The fixture sets up the preview and restores the cursor afterwards.
 * Zeichne drags an area in the new-object mode, which opens the dialog when the mouse is released.
 * Bearbeite fills in several pages and presses a button. The two Erwarte helpers check the stored
 * values, which are ten times the millimetre values typed into the dialog. The tests cover
 * accepting, saving and opening, undo, discarding, the submenu with its help topics, and assigning
 * before discarding.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/my_tab_ctrls.h"
#include "decoration/feld_schatten.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "dialogs/objects/dlg_feld_flaeche.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen3.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QAction>
#include <QFile>
#include <QMenu>

using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// The main window with the area dialog behind "Eigenschaften ..."; the
// whole A4 landscape sheet in view.
struct FrmMainFeldDialogTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // If the base setup failed, Form must not be touched.
        if (HasFatalFailure())
            return;
        // Sets the preview's user size to 210 × 297 at zoom 20, so the drag coordinates below fall
        // on the sheet.
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
    }
    void TearDown() override
    {
        // The new-object mode changes the screen cursor. It is reset so later tests start from
        // crDefault.
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }

    // An area drawn from (300, 300) to (900, 700) in the new-object mode.
    void Zeichne()
    {
        // Each test registers its dialog handler before calling this, because releasing the mouse
        // opens the dialog modally.
        Form->SetNeuesFeld(ftFlaeche, crObjFlaeche);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
        Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
    }
    // In the dialog: a border of 1.5 mm in the sixth dash style, outside
    // the outline, with round caps and hatched gaps; a glow of 4.5 mm, the
    // snap point at the bottom right, the position 25 mm from the left
    // margin mark; then Button.
    static void Bearbeite(TDlgFeldFlaeche& Dialog, TImgSpeedBtn* TFraDlgButtons::*Button)
    {
        TFraRahmen3* rahmen = Dialog.FraRahmenFuellung->FraRahmen;
        // The box is clicked only when unchecked, because a click toggles it and would otherwise
        // turn the border off.
        if (!rahmen->CPRahmen->Checked())
            rahmen->CPRahmen->CheckBox()->click();
        Change(rahmen->FIDicke, 1.5);
        rahmen->CBDashStyle->SetValue(edsDash31);
        // After SetValue, the change handler is called by hand so the frame applies the new dash
        // style.
        rahmen->CBDashStyle->OnChange(rahmen->CBDashStyle);
        for (TImgSpeedBtn* knopf : {rahmen->BtnLinePosOuter, rahmen->BtnDashCapRound}) {
            // Each button is set down before it is clicked, so the click selects it instead of
            // toggling it off.
            knopf->SetDown(true);
            knopf->Click();
        }
        rahmen->TSInverse->ToggleClickCheck();
        rahmen->Inverse.RBSchraffur->click();
        TFraSchatten* schatten = Dialog.FraSchatten;
        // The glow kind is applied through the box's change handler, after which its width is set.
        schatten->CBSchattenArt->SetItemIndex(saGluehen);
        schatten->CBSchattenArt->OnChange(schatten->CBSchattenArt);
        Change(schatten->FIBreite, 4.5);
        Dialog.FraEinrastpunkt->RBRechts->click();
        Dialog.FraEinrastpunkt->RBUnten->click();
        TFraLageGroesse* lage = Dialog.FraLageGroesse;
        // The horizontal position is made relative to the left margin mark, so the typed 25 mm
        // counts from there.
        lage->CBRelHPos->SetValue(rxpRahmenLinks);
        lage->CBRelHPos->OnChange(lage->CBRelHPos);
        Change(lage->FIPosX, 25.0);
        (Dialog.FraDlgButtons->*Button)->Click();
    }
    // Stored values are ten times the typed ones: 1.5 mm becomes 15, 4.5 becomes 45 and 25 becomes
    // 250.
    static void ErwarteBearbeitet(const TFeldBasis& Feld)
    {
        EXPECT_EQ(Feld.Schatten().Art(), saGluehen);
        EXPECT_FLOAT_EQ(Feld.Schatten().Breite(), 45);
        EXPECT_EQ(Feld.SnapHPos(), shpRight);
        EXPECT_EQ(Feld.SnapVPos(), svpBottom);
        EXPECT_EQ(Feld.RelXPos(), rxpRahmenLinks);
        EXPECT_FLOAT_EQ(Feld.PosX(), 250);
        const auto& flaeche = dynamic_cast<const TFeldFlaeche&>(Feld);
        EXPECT_TRUE(flaeche.DoOuterFill());
        const TLineInfo& linie = flaeche.OuterFill();
        EXPECT_FLOAT_EQ(linie.LineWidth(), 15);
        EXPECT_EQ(linie.DashStyle(), edsDash31);
        EXPECT_EQ(linie.LineAlignment(), laOuter);
        // The round cap is expected to be stored as 2.
        EXPECT_EQ(linie.DashCap(), 2);
        EXPECT_TRUE(linie.FillSpaces().DoFill());
        EXPECT_EQ(linie.FillSpaces().FillType(), ftHatched);
    }
    // Compares the border with the copy taken before the dialog opened, including whether the
    // outer fill was on.
    static void ErwarteUnveraendert(const TFeldBasis& Feld, bool DoOuterFill, const TLineInfo& neu)
    {
        const auto& flaeche = dynamic_cast<const TFeldFlaeche&>(Feld);
        EXPECT_EQ(flaeche.DoOuterFill(), DoOuterFill);
        const TLineInfo& linie = flaeche.OuterFill();
        EXPECT_FLOAT_EQ(linie.LineWidth(), neu.LineWidth());
        EXPECT_EQ(linie.DashStyle(), neu.DashStyle());
        EXPECT_EQ(linie.LineAlignment(), neu.LineAlignment());
        EXPECT_EQ(linie.DashCap(), neu.DashCap());
        EXPECT_EQ(linie.FillSpaces().DoFill(), neu.FillSpaces().DoFill());
    }
    // Text of the newest undo step, or an empty string if there is none.
    QString LetzterSchritt() const
    {
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
};

TEST_F(FrmMainFeldDialogTest, ANewAreaGetsItsDialogAndKeepsTheAcceptedValuesThroughSavingAndOpening)
{
    const int undo = UndoRedo->UndoCount();
    const int vorher = GetFelder()->Count();
    WhenModal<TDlgFeldFlaeche>([](TDlgFeldFlaeche& Dialog) { Bearbeite(Dialog, &TFraDlgButtons::BtnUebernehmen); });
    // The handler registered above runs when this drag ends. Accepting adds the area as one step
    // named "neu" and clears its new flag.
    Zeichne();
    ASSERT_EQ(GetFelder()->Count(), vorher + 1);
    ASSERT_TRUE(AktFeld);
    ErwarteBearbeitet(*AktFeld);
    EXPECT_FALSE(AktFeld->IstNeu());
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));

    AktLayoutName = QStringLiteral("Flaeche");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Flaeche");
    // The layout is saved under file version 24.
    LayoutDateiVersion = 24;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    // The file is opened again from disk. The area read last must carry every accepted value.
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    ASSERT_EQ(GetFelder()->Count(), vorher + 1);
    const TFeldBasis* gelesen = GetFelder()->Items(GetFelder()->Count() - 1);
    ASSERT_EQ(gelesen->FeldType(), ftFlaeche);
    ErwarteBearbeitet(*gelesen);
    QFile::remove(datei);
}

TEST_F(FrmMainFeldDialogTest, AcceptedChangesOfAnAreaAreOneStepThatUndoRevertsInFull)
{
    TFeldBasis* feld = Lege(1000, 500);
    Waehle(feld);
    const bool vorherAn = dynamic_cast<TFeldFlaeche*>(feld)->DoOuterFill();
    const TLineInfo linieVorher(dynamic_cast<TFeldFlaeche*>(feld)->OuterFill());
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldFlaeche>([](TDlgFeldFlaeche& Dialog) { Bearbeite(Dialog, &TFraDlgButtons::BtnUebernehmen); });
    // An existing area edited and accepted gives one "geändert" step and marks the layout changed.
    Form->DoEigenschaften(-1);
    ErwarteBearbeitet(*feld);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    EXPECT_TRUE(LayoutGeaendert);

    // Undo must bring back each value the dialog changed: no shadow, snap top left, absolute
    // position at 1000, and the border as it was.
    Form->AcEditUndo->trigger();
    const TFeldBasis* zurueck = GetFelder()->Find(feld->ID());
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->Schatten().Art(), saKeine);
    EXPECT_EQ(zurueck->SnapHPos(), shpLeft);
    EXPECT_EQ(zurueck->SnapVPos(), svpTop);
    EXPECT_EQ(zurueck->RelXPos(), rxpAbsolut);
    EXPECT_FLOAT_EQ(zurueck->PosX(), 1000);
    ErwarteUnveraendert(*zurueck, vorherAn, linieVorher);
}

TEST_F(FrmMainFeldDialogTest, DiscardingLeavesAnAreaAsItWasAndDeletesANewOne)
{
    TFeldBasis* feld = Lege(1000, 500);
    Waehle(feld);
    const bool vorherAn = dynamic_cast<TFeldFlaeche*>(feld)->DoOuterFill();
    const TLineInfo linieVorher(dynamic_cast<TFeldFlaeche*>(feld)->OuterFill());
    const int undo = UndoRedo->UndoCount();
    const int vorher = GetFelder()->Count();
    // Discarding after the same edits must change no value of the existing area and must not
    // remove it.
    WhenModal<TDlgFeldFlaeche>([](TDlgFeldFlaeche& Dialog) { Bearbeite(Dialog, &TFraDlgButtons::BtnVerwerfen); });
    Form->DoEigenschaften(-1);
    EXPECT_EQ(feld->Schatten().Art(), saKeine);
    EXPECT_EQ(feld->SnapHPos(), shpLeft);
    EXPECT_FLOAT_EQ(feld->PosX(), 1000);
    ErwarteUnveraendert(*feld, vorherAn, linieVorher);
    EXPECT_EQ(GetFelder()->Count(), vorher);

    // A freshly drawn area whose dialog is discarded is removed again, and the whole test leaves
    // the undo count where it started.
    WhenModal<TDlgFeldFlaeche>([](TDlgFeldFlaeche& Dialog) { Bearbeite(Dialog, &TFraDlgButtons::BtnVerwerfen); });
    Zeichne();
    EXPECT_EQ(GetFelder()->Count(), vorher);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
}

TEST_F(FrmMainFeldDialogTest, ThePropertiesSubmenuOfAnAreaListsItsFourPagesAndOpensEach)
{
    TFeldBasis* feld = Lege(1000, 500);
    Waehle(feld);
    // PMFeldPopup fills the submenu for the chosen area. The last-used entry is skipped, so only
    // the four pages remain.
    Form->PMFeldPopup();
    QStringList eintraege;
    QList<QAction*> seiten;
    for (QAction* eintrag : Form->PMEigenschaften->actions())
        if (eintrag != Form->PMEigenschaftenZuletzt) {
            eintraege << eintrag->text();
            seiten << eintrag;
        }
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Rahmen + Füllung"), QStringLiteral("Objektschatten"),
                                      QStringLiteral("Lage + Größe der Fläche"), QStringLiteral("Einrastpunkt")}));

    // Each page shows its help topic.
    const int hilfe[] = {88, 255, 2, 113};
    // Each entry must open its own page, and that page's help context must match the table in page
    // order.
    for (int seite = 0; seite < 4; ++seite) {
        int gezeigt = -1;
        int thema = -1;
        WhenModal<TDlgFeldFlaeche>([&](TDlgFeldFlaeche& Dialog) {
            gezeigt = Dialog.PageControl1->currentIndex();
            thema = WidgetHelpContext(Dialog.PageControl1->currentWidget());
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        });
        seiten.at(seite)->trigger();
        EXPECT_EQ(gezeigt, seite);
        EXPECT_EQ(thema, hilfe[seite]);
    }
}

TEST_F(FrmMainFeldDialogTest, ANewAreaAssignedInItsDialogStaysWhenTheDialogIsDiscarded)
{
    const int undo = UndoRedo->UndoCount();
    const int vorher = GetFelder()->Count();
    WhenModal<TDlgFeldFlaeche>([](TDlgFeldFlaeche& Dialog) {
        // Assigning applies the values before the discard. The drawn area therefore stays, with
        // its "neu" step.
        Dialog.FraDlgButtons->BtnZuweisen->Click();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    Zeichne();
    EXPECT_EQ(GetFelder()->Count(), vorher + 1);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
}

}  // namespace
