/*
 * Checks that a week calendar's arrangement page and hours page turn each change into one undo
 * step and mark the layout as changed. It also checks that the changes survive a save and reopen,
 * and that undo brings the old values back. SetUp fixes the preview to a 210 by 297 page at zoom
 * 20 and replaces the week calendar's dialog hook with one that returns at once. A single melde
 * handler serves as OnChanged for both pages. Zeichne draws a calendar with the mouse, and Binde
 * points both pages and the copy at it.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "calendar/feld_wo_kal.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QFile>

namespace {

// The arrangement page and the hours page of a week calendar drawn in the
// main window, hosted as the properties panel hosts them: each notice is
// one undo step against the panel's copy of the object, which then takes
// the object's values, and marks the layout changed.
struct WochenKalSeitenHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // Stops here if the base fixture's SetUp failed fatally, because the steps below use the
        // form it creates.
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        // Drawing a new week calendar calls this entry; it returns true without showing anything,
        // so the test is not blocked by a dialog.
        MainHooks().FeldDialoge[ftWochenKal].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        const auto melde = [this](TObject*) {
            // The undo step stores the copy while it still holds the values from before the
            // change. Only then does the copy take the new values, so the next change is undone
            // back to this state.
            UndoRedo->AddUndoChanged(QStringLiteral("(Angezeigte Infos geändert)"), *Kopie, true);
            Kopie->CopyValues(*Feld);
            Feld->Invalidate();
            LayoutGeaendert = true;
        };
        Anordnung.OnChanged = melde;
        Uhrzeiten.OnChanged = melde;
    }
    void TearDown() override
    {
        // Reset, so the entry that shows no dialog does not stay in the shared hooks for other
        // tests.
        MainHooks().FeldDialoge[ftWochenKal].Oeffnen = nullptr;
        Kopie.reset();
        // Starting a new object sets the object cursor, so the default cursor is restored.
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    TFeldWochenKal* Zeichne(int X, int Y)
    {
        Form->SetNeuesFeld(ftWochenKal, crObjWochenKal);
        // A drag from X,Y to 600 and 400 further draws the object; the new object becomes AktFeld,
        // and the cast gives null if it is not a week calendar.
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + 600, Y + 400);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + 600, Y + 400);
        return dynamic_cast<TFeldWochenKal*>(AktFeld);
    }
    void Binde(TFeldWochenKal* Kalender)
    {
        Feld = Kalender;
        // The copy must be made before any change, because the first undo step records it.
        Kopie = GetFelder()->CloneFeld(Kalender);
        Anordnung.SetInfos(Kalender);
        Uhrzeiten.SetInfos(Kalender);
    }

    TFraObjWochenKal Anordnung;
    TFraWoKalUhrzeiten Uhrzeiten;
    TFeldWochenKal* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(WochenKalSeitenHostTest, KindAndHourScaleAreUndoStepsThatSurviveSavingAndUndo)
{
    TFeldWochenKal* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    ASSERT_EQ(kalender->KalenderType(), wktWocheHorz);
    kalender->SetTagUhrzeiten(false);
    // Counted after drawing, so only the steps from the two pages are counted; the checks after
    // Binde show that loading the pages adds no step and does not mark the layout.
    const int undo = UndoRedo->UndoCount();
    LayoutGeaendert = false;
    Binde(kalender);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);

    Anordnung.CBDarstArt->SetValue(wktWocheVert);
    // OnChange is called directly as the combo box's change handler to apply the choice.
    Anordnung.CBDarstArt->OnChange(Anordnung.CBDarstArt);
    // Checking the box raises the hours page's notice by itself; the count below expects one step
    // from each page.
    Uhrzeiten.CPUhrzeiten->SetChecked(true);
    EXPECT_EQ(kalender->KalenderType(), wktWocheVert);
    EXPECT_TRUE(kalender->TagUhrzeiten());
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 2);
    EXPECT_TRUE(LayoutGeaendert);

    AktLayoutName = QStringLiteral("WochenSeiten");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/WochenSeiten");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    auto* gelesen = dynamic_cast<TFeldWochenKal*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->KalenderType(), wktWocheVert);
    EXPECT_TRUE(gelesen->TagUhrzeiten());
    QFile::remove(datei);
}

TEST_F(WochenKalSeitenHostTest, UndoRestoresKindAndHourScale)
{
    TFeldWochenKal* kalender = Zeichne(300, 300);
    ASSERT_TRUE(kalender);
    const int32_t id = kalender->ID();
    kalender->SetTagUhrzeiten(false);
    Binde(kalender);
    Anordnung.CBDarstArt->SetValue(wktWocheVert);
    Anordnung.CBDarstArt->OnChange(Anordnung.CBDarstArt);
    Uhrzeiten.CPUhrzeiten->SetChecked(true);

    // The two undos reverse the two steps, the hour scale first and then the kind.
    Form->AcEditUndo->trigger();
    Form->AcEditUndo->trigger();
    // Looked up again by ID, so the object is found by its ID after the two undos.
    auto* zurueck = dynamic_cast<TFeldWochenKal*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->KalenderType(), wktWocheHorz);
    EXPECT_FALSE(zurueck->TagUhrzeiten());
}

}  // namespace
