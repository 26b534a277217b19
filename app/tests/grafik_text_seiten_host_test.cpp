/*
 * Checks that the graphic-text page and its text-format page, bound to a graphic text drawn with
 * the mouse, turn a font-size change into exactly one undo step. It also checks that the change
 * survives saving and reopening the layout, and that undo brings it back. SetUp wires the page's
 * change notice the way the properties panel does. Zeichne draws the object and Binde clones it
 * into Kopie and points both pages at it. Binde must run before any change so that Kopie holds the
 * state the first undo step records.
 */
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/num_input.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_grafik_text.h"
#include "text/graphic_font.h"

#include <QFile>

namespace {

// The graphic-text pages bound to a graphic text drawn in the main window,
// hosted as the properties panel hosts pages: each notice is one undo step
// against the panel's copy of the object, which then takes the object's
// values, and marks the layout changed.
struct GrafikTextSeitenHostTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        // The test reads the object's graphic font, so a loaded, non-empty font pool is a
        // precondition; the assertion stops the fixture otherwise.
        ASSERT_TRUE(GraphicsFontsPool && GraphicsFontsPool->Count() > 0);
        // A 210 by 297 page at zoom 20 gives the drawing coordinates used by Zeichne room on the
        // page.
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
        // The hook answers true for any new graphic text without showing anything, so drawing runs
        // through without user input; TearDown clears it again.
        MainHooks().FeldDialoge[ftGrafikText].Oeffnen = [](TFrmMain&, int32_t) { return true; };
        // Order matters: the step is recorded against Kopie while it still holds the values before
        // this change, then Kopie takes the new values so the next notice starts from here.
        // Without CopyValues a second change would record the state from before the first.
        Text.OnGrafikTextChanged = [this](TObject*) {
            UndoRedo->AddUndoChanged(QStringLiteral("(Angezeigte Infos geändert)"), *Kopie, true);
            Kopie->CopyValues(*Feld);
            Feld->Invalidate();
            LayoutGeaendert = true;
        };
    }
    void TearDown() override
    {
        // Cleared so later tests do not inherit the hook.
        MainHooks().FeldDialoge[ftGrafikText].Oeffnen = nullptr;
        Kopie.reset();
        // Drawing leaves the insert cursor set; it is put back for the next test.
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    TFeldGrafikText* Zeichne(int X, int Y)
    {
        // Drags from (X, Y) to (X + 600, Y + 300); for Zeichne(300, 300) the object spans 300..900
        // by 300..600. The result is null if the current object is not a graphic text.
        Form->SetNeuesFeld(ftGrafikText, crObjGrafiktext);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, X, Y);
        Form->LWPreviewLayoutMouseMove(ssLeft, X + 600, Y + 300);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, X + 600, Y + 300);
        return dynamic_cast<TFeldGrafikText*>(AktFeld);
    }
    void Binde(TFeldGrafikText* Grafiktext)
    {
        Feld = Grafiktext;
        // The clone is taken before the pages are bound, so it holds the untouched values.
        Kopie = GetFelder()->CloneFeld(Grafiktext);
        // The graphic-text page gets the format page as its partner, and the format page then
        // shows the object's text info.
        Text.SetInfos(*Grafiktext, &Format);
        Format.SetInfos(Grafiktext->TextInfo());
    }

    TFraObjGrafikText Text;
    TFraTextFormatierung Format;
    TFeldGrafikText* Feld = nullptr;
    std::unique_ptr<TFeldBasis> Kopie;
};

TEST_F(GrafikTextSeitenHostTest, TheCharacterHeightIsOneUndoStepThatSurvivesSavingAndUndo)
{
    TFeldGrafikText* grafiktext = Zeichne(300, 300);
    ASSERT_TRUE(grafiktext);
    const int32_t id = grafiktext->ID();
    ASSERT_NE(grafiktext->GraphicFont(), nullptr);
    const int undo = UndoRedo->UndoCount();
    LayoutGeaendert = false;
    Binde(grafiktext);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
    EXPECT_FALSE(LayoutGeaendert);

    // A field value of 12.5 lands as 125 on the object, so the size is stored at ten times the
    // shown value.
    dialog_test::Change(Text.FIFontSize, 12.5);
    EXPECT_FLOAT_EQ(grafiktext->FontSize(), 125);
    ASSERT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_TRUE(LayoutGeaendert);

    // Saving uses the current layout name and file at the newest file version; the file written is
    // AktLayoutFile plus ".zkl".
    AktLayoutName = QStringLiteral("GrafikTextSeiten");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/GrafikTextSeiten");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    // After reopening, the object is looked up again by its ID rather than through the old
    // pointer.
    auto* gelesen = dynamic_cast<TFeldGrafikText*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    EXPECT_FLOAT_EQ(gelesen->FontSize(), 125);
    QFile::remove(datei);

    // Rebinding to the reopened object makes Kopie a clone of it, so the undo step after the
    // change to 30 restores 125.
    Binde(gelesen);
    dialog_test::Change(Text.FIFontSize, 30);
    Form->AcEditUndo->trigger();
    auto* zurueck = dynamic_cast<TFeldGrafikText*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_FLOAT_EQ(zurueck->FontSize(), 125);
}

}  // namespace
