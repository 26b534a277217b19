/*
 * Checks the calendar text page, together with the font and text-info pages, as the properties
 * panel hosts it. Choosing a variable content and editing a month text each add undo steps and
 * survive saving the layout. Undo removes the month text again and redo restores it. Each test
 * draws a text object, clones it into Kopie and binds the page. The change notice then records
 * every step against Kopie and refreshes Kopie afterwards. TearDown puts back the saved dialog
 * hook and releases the month text dialog used by the tests.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "controls/image_buttons.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/dlg_monats_text.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QComboBox>
#include <QFile>
#include <QTabWidget>

namespace {

// The calendar text page bound to a calendar text drawn in the main window,
// with the host's font and text-format pages, hosted as the properties
// panel hosts it: each notice is one undo step against the panel's copy.
struct KalTextHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        // The previous hook is kept in Vorig so TearDown can put it back instead of clearing it.
        Vorig = MainHooks().FeldDialoge[ftText].Oeffnen;
        MainHooks().FeldDialoge[ftText].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        // Records the step against Kopie's old values first, then moves Kopie to the new ones, so
        // each notice is one step from the previous state.
        Page.OnTextChanged = [this](TObject*) {
            UndoRedo->AddUndoChanged(QStringLiteral("(Text geändert)"), *Kopie, true);
            Kopie->CopyValues(*Feld);
            Feld->Invalidate();
            LayoutGeaendert = true;
        };
    }
    void TearDown() override
    {
        MainHooks().FeldDialoge[ftText].Oeffnen = Vorig;
        // BtnAendernClick brings up the month text dialog; its instance is released so the next
        // test starts without it.
        TDlgMonatsText::FreeInstance();
        Kopie.reset();
        SetScreenCursorNumber(crDefault);
        // Reset so a later test that checks for no change is not misled by this one.
        LayoutGeaendert = false;
        FrmMainFormTest::TearDown();
    }

    std::function<bool(TFrmMain&, int32_t)> Vorig;
    TFraSchrift Schrift;
    TFraTextInfos TextInfos;
    TFraObjText Page;
    TFeldText* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(KalTextHostTest, AVariableTextAndAMarchTextAreUndoStepsThatSurviveSaving)
{
    // Drags a text object from (300, 300) to (900, 700).
    Form->SetNeuesFeld(ftText, crObjText);
    Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
    Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
    Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
    Feld = dynamic_cast<TFeldText*>(AktFeld);
    ASSERT_TRUE(Feld);
    const int32_t id = Feld->ID();
    // Cloned before SetInfos so Kopie holds the state before any page change.
    Kopie = GetFelder()->CloneFeld(Feld);
    // The page is bound together with the font page, the text-info page and the object's preview.
    Page.SetInfos(*Feld, &Schrift, &TextInfos, Feld->Preview());
    const int undo = UndoRedo->UndoCount();

    Page.PCText->setCurrentIndex(ttVar);
    // Selecting by index alone does not emit activated in Qt, so the signal is emitted by hand to
    // run the page's handler.
    Page.CBVarInhalt->setCurrentIndex(Page.CBVarInhalt->findData(int(vtTermine)));
    emit Page.CBVarInhalt->activated(Page.CBVarInhalt->currentIndex());
    // The tab switch and the content choice together give two steps.
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 2);
    EXPECT_EQ(Feld->VarText(), vtTermine);
    // With appointments as the variable content, the direction group box is disabled.
    EXPECT_FALSE(TextInfos.GBRichtung->Enabled());

    // The month tab turns the main window to the month of the selected row.
    Page.PCText->setCurrentIndex(ttMon);
    // Row 2 gives month 3, so rows count from zero and months from one.
    Page.PnMonatsTexteClick(2);
    EXPECT_EQ(AktMonat, 3);
    // The handler is registered before BtnAendernClick opens the dialog; it fills in the text and
    // applies it while the dialog is modal.
    dialog_test::WhenModal<TDlgMonatsText>([](TDlgMonatsText& Dialog) {
        Dialog.MmFixText->setPlainText(QStringLiteral("Frühling"));
        Dialog.BtnUebernehmen->Click();
    });
    Page.BtnAendernClick(2);
    ASSERT_NE(Feld->GetMonatsText(2), nullptr);
    EXPECT_EQ(Feld->GetMonatsText(2)->mtText, QStringLiteral("Frühling"));
    const int schritte = UndoRedo->UndoCount();
    // At least two further steps follow the two from the variable content, coming from the month
    // tab and the edited text.
    EXPECT_GT(schritte, undo + 3);
    EXPECT_TRUE(LayoutGeaendert);

    AktLayoutName = QStringLiteral("KalText");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/KalText");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    auto* gelesen = dynamic_cast<TFeldText*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    // The reopened object keeps the month type from the last tab chosen and still holds the
    // variable content picked before.
    EXPECT_EQ(gelesen->TextType(), ttMon);
    EXPECT_EQ(gelesen->VarText(), vtTermine);
    ASSERT_NE(gelesen->GetMonatsText(2), nullptr);
    EXPECT_EQ(gelesen->GetMonatsText(2)->mtText, QStringLiteral("Frühling"));
    QFile::remove(datei);
}

TEST_F(KalTextHostTest, UndoTakesBackTheMonthText)
{
    Form->SetNeuesFeld(ftText, crObjText);
    Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
    Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
    Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
    Feld = dynamic_cast<TFeldText*>(AktFeld);
    ASSERT_TRUE(Feld);
    const int32_t id = Feld->ID();
    Kopie = GetFelder()->CloneFeld(Feld);
    Page.SetInfos(*Feld, &Schrift, &TextInfos, Feld->Preview());
    // The month tab is selected first so the edit applies to a month text.
    Page.PCText->setCurrentIndex(ttMon);
    dialog_test::WhenModal<TDlgMonatsText>([](TDlgMonatsText& Dialog) {
        Dialog.MmFixText->setPlainText(QStringLiteral("Frühling"));
        Dialog.BtnUebernehmen->Click();
    });
    Page.BtnAendernClick(2);
    ASSERT_NE(Feld->GetMonatsText(2), nullptr);

    // Undo takes back the month text, leaving month 2 without one; redo brings it back, found
    // again by ID each time.
    Form->AcEditUndo->trigger();
    auto* zurueck = dynamic_cast<TFeldText*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->GetMonatsText(2), nullptr);
    Form->AcEditRedo->trigger();
    auto* wieder = dynamic_cast<TFeldText*>(GetFelder()->Find(id));
    ASSERT_TRUE(wieder);
    ASSERT_NE(wieder->GetMonatsText(2), nullptr);
    EXPECT_EQ(wieder->GetMonatsText(2)->mtText, QStringLiteral("Frühling"));
}

}  // namespace
