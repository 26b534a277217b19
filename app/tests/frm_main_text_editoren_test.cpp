/*
 * Tests the main window's two text editors: the path editor for graphic text on a curve and the
 * rectangle editor for a shape's text area. The first fixture makes both editor forms through the
 * startup hook, adds a graphic text on a 7-point curve, selects it and counts calls of the
 * formatting refresh hook. Tests drive the editors through the window's actions and mouse
 * handlers, then check that discarding restores the text info, that accepting keeps it, and that
 * either way the window unlocks and the undo count stays the same. A second fixture and a free
 * test check when the editor forms and their hooks come and go with the startup units.
 */
#include "app/tests/frm_main_form_fixture.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"
#include "dialogs/objects/frm_edit_text_path.h"
#include "dialogs/objects/frm_edit_text_rect.h"
#include "document/document_state.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_shape.h"
#include "shapes/ext_polygons.h"
#include "text/text_info.h"

#include <QAction>

namespace {

// The main window with both editors made as at the program's start, and a
// graphic text on a free curve of 7 points across its middle chosen.
struct FrmMainTextEditorenTest : FrmMainFormTest {
    // The added graphic text; AddFeld takes the unique_ptr, so the fixture keeps only this cast
    // pointer.
    TFeldGrafikText* Text = nullptr;
    // Calls of the formatting refresh hook: accepting expects 1, discarding 0.
    int Formatierung = 0;

    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        // The editor forms exist only once this hook has run; without it FrmEditTextPath stays
        // null.
        MainHooks().FormulareErzeugen();
        // Replaced so each firing of the refresh hook is counted.
        MainHooks().TextFormatierungAktualisieren = [this] { ++Formatierung; };
        // A fixed zoom, so the window points that Stelle computes from WinRect do not depend on an
        // earlier zoom.
        Form->Preview()->SetZoom(100);
        auto feld = std::make_unique<TFeldGrafikText>(Form->AktBereich1(), nullptr, 300, 300);
        feld->SetWidth(1200);
        feld->SetHeight(400);
        feld->SetIstNeu(false);
        feld->EndChanging();
        TTextInfo& info = feld->TextInfo();
        info.SetTextRichtung(trGeschwungen);
        info.SetTextPfadTyp(tptKurve);
        info.SetRotateChars(true);
        // These are the seven points the discard test compares against.
        info.SetCurvePts(Kurve());
        Text = static_cast<TFeldGrafikText*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
        Waehle(Text);
        // Cleared so the tests see only what the editors change, not the adding of the text.
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        // An editor left open ends its editing mode.
        if (FrmEditTextPath && FrmEditTextPath->isVisible())
            FrmEditTextPath->BtnVerwerfen->Click();
        if (FrmEditTextRect && FrmEditTextRect->isVisible())
            FrmEditTextRect->BtnVerwerfen->Click();
        LayoutGeaendert = false;
        FrmMainFormTest::TearDown();
    }

    static TPointFDynArray Kurve()
    {
        TPointFDynArray punkte;
        // Evenly spaced at V = 0.5: U runs 0, 1/6, ..., 1, so point 3 sits at U = 0.5, the spot
        // Bearbeite drags.
        for (int i = 0; i < 7; ++i)
            punkte.push_back(TGPPointF(float(i) / 6, 0.5f));
        return punkte;
    }

    // The window position of the relative point (U, V) of the text, with
    // the page painted once in the editing mode.
    QPoint Stelle(float U, float V) const
    {
        // grab forces a paint, so WinRect holds the rectangle from the editing mode's painting.
        Form->Preview()->grab();
        const TGPRectF& r = Text->WinRect();
        // For example, WinRect X = 100 and Width = 400 with U = 0.25 give x = 200.
        return QPoint(int(std::lround(r.X + U * r.Width)), int(std::lround(r.Y + V * r.Height)));
    }

    // A drag with the main window's mouse handlers.
    void Ziehe(QPoint Von, QPoint Nach)
    {
        // A move without buttons comes first, so the pointer is over the start point before the
        // press.
        Form->LWPreviewLayoutMouseMove(0, Von.x(), Von.y());
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, Von.x(), Von.y());
        Form->LWPreviewLayoutMouseMove(ssLeft, Nach.x(), Nach.y());
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, Nach.x(), Nach.y());
    }

    // The editor shown by the command, with a point dragged upwards, the
    // second Bézier kind chosen and the characters no longer turned.
    void Bearbeite()
    {
        Form->AcEditTextPath->trigger();
        ASSERT_TRUE(FrmEditTextPath->isVisible());
        // Drags point 3 from the curve's middle towards the top; the next line checks that its Y
        // fell below 0.3.
        Ziehe(Stelle(0.5f, 0.5f), Stelle(0.5f, 0.1f));
        ASSERT_LT(Text->TextInfo().CurvePts()[3].Y, 0.3f);
        // Index 2 is the kind that the accept test reads back as tptBezier4; index 1 is
        // tptBezier3.
        FrmEditTextPath->CBTextPfadTyp->setCurrentIndex(2);
        // setCurrentIndex alone does not emit activated, so the signal is emitted here to run the
        // editor's handler.
        emit FrmEditTextPath->CBTextPfadTyp->activated(2);
        FrmEditTextPath->CBRotateChars->SetChecked(false);
    }

    // The state expected after either closing button: editor hidden, editing flag off, command
    // unchecked and window unlocked.
    void ExpectFrei() const
    {
        EXPECT_FALSE(FrmEditTextPath->isVisible());
        EXPECT_FALSE(TextPathEditing);
        EXPECT_FALSE(Form->AcEditTextPath->isChecked());
        EXPECT_FALSE(Form->BedienungGesperrt());
    }
};

TEST_F(FrmMainTextEditorenTest, TheCommandShowsThePathEditorOverTheLockedWindow)
{
    ASSERT_TRUE(Form->AcEditTextPath->isEnabled());
    Form->AcEditTextPath->trigger();
    ASSERT_TRUE(FrmEditTextPath->isVisible());
    // The editor is placed at x = 412 of the main window, given in global coordinates.
    EXPECT_EQ(FrmEditTextPath->pos(), Form->mapToGlobal(QPoint(412, 0)));
    EXPECT_TRUE(TextPathEditing);
    EXPECT_TRUE(Form->AcEditTextPath->isChecked());
    EXPECT_TRUE(Form->BedienungGesperrt());
    EXPECT_EQ(FrmEditTextPath->TextPfadItemText(0), QStringLiteral("Eine Kurve mit 7 Verlaufspunkten"));
    EXPECT_EQ(FrmEditTextPath->CBTextPfadTyp->Value(), tptKurve);
    EXPECT_TRUE(FrmEditTextPath->PnAnkerpunkte->isEnabled());
    FrmEditTextPath->CBTextPfadTyp->setCurrentIndex(1);
    emit FrmEditTextPath->CBTextPfadTyp->activated(1);
    EXPECT_EQ(Text->TextInfo().TextPfadTyp(), tptBezier3);
    // With a Bézier kind, the anchor point panel is disabled.
    EXPECT_FALSE(FrmEditTextPath->PnAnkerpunkte->isEnabled());
}

TEST_F(FrmMainTextEditorenTest, DiscardRestoresPointKindAndRotationAndUnlocksTheWindow)
{
    const int32_t schritte = UndoRedo->UndoCount();
    Bearbeite();
    FrmEditTextPath->BtnVerwerfen->Click();
    ExpectFrei();
    const TTextInfo& info = Text->TextInfo();
    EXPECT_EQ(info.CurvePts(), Kurve());
    EXPECT_EQ(info.TextPfadTyp(), tptKurve);
    EXPECT_TRUE(info.RotateChars());
    EXPECT_FALSE(LayoutGeaendert);
    EXPECT_EQ(Formatierung, 0);
    // Discarding adds no undo step.
    EXPECT_EQ(UndoRedo->UndoCount(), schritte);
}

TEST_F(FrmMainTextEditorenTest, AcceptKeepsTheChangesMarksTheLayoutAndReloadsThePanel)
{
    const int32_t schritte = UndoRedo->UndoCount();
    Bearbeite();
    const float gezogen = Text->TextInfo().CurvePts()[3].Y;
    FrmEditTextPath->BtnUebernehmen->Click();
    ExpectFrei();
    const TTextInfo& info = Text->TextInfo();
    EXPECT_EQ(info.CurvePts()[3].Y, gezogen);
    EXPECT_EQ(info.TextPfadTyp(), tptBezier4);
    EXPECT_FALSE(info.RotateChars());
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(Formatierung, 1);
    // Accepting adds no undo step either.
    EXPECT_EQ(UndoRedo->UndoCount(), schritte);
}

TEST_F(FrmMainTextEditorenTest, AClickAddingAPointReleasesTheAddButton)
{
    Form->AcEditTextPath->trigger();
    ASSERT_TRUE(FrmEditTextPath->isVisible());
    FrmEditTextPath->BtnPointAdd->SetDown(true);
    bool hinzu = false;
    bool weg = true;
    // Reports the add and remove buttons' states: add down, remove up.
    MainHooks().TextPfadKnoepfe(hinzu, weg);
    EXPECT_TRUE(hinzu);
    EXPECT_FALSE(weg);
    // A quarter of the way across, between curve points 1 and 2.
    const QPoint p = Stelle(0.25f, 0.5f);
    Form->LWPreviewLayoutMouseMove(0, p.x(), p.y());
    Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, p.x(), p.y());
    Form->LWPreviewLayoutMouseUp(mbLeft, 0, p.x(), p.y());
    EXPECT_EQ(Text->TextInfo().CurvePts().size(), 8u);
    EXPECT_FALSE(FrmEditTextPath->BtnPointAdd->Down());
    EXPECT_EQ(FrmEditTextPath->TextPfadItemText(0), QStringLiteral("Eine Kurve mit 8 Verlaufspunkten"));
    FrmEditTextPath->BtnVerwerfen->Click();
    // Discarding also removes the point added by the click.
    EXPECT_EQ(Text->TextInfo().CurvePts().size(), 7u);
}

TEST_F(FrmMainTextEditorenTest, TheRectangleEditorWorksOnTheShapesOutline)
{
    auto feld = std::make_unique<TFeldShape>(Form->AktBereich1(), nullptr, 300, 900);
    feld->SetWidth(800);
    feld->SetHeight(400);
    feld->SetIstNeu(false);
    feld->EndChanging();
    auto* shape = static_cast<TFeldShape*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
    Waehle(shape);
    const TGPRectF vorher = shape->OFPolygons().TextRect();
    const bool standard = shape->OFPolygons().StandardTR();
    ASSERT_TRUE(Form->AcEditTextRect->isEnabled());
    Form->AcEditTextRect->trigger();
    ASSERT_TRUE(FrmEditTextRect->isVisible());
    EXPECT_EQ(FrmEditTextRect->pos(), Form->mapToGlobal(QPoint(412, 0)));
    EXPECT_TRUE(Form->BedienungGesperrt());
    FrmEditTextRect->BtnFeldRand->Click();
    // The field edge button makes the text rectangle the whole outline, width 1.0 in relative
    // units.
    EXPECT_EQ(shape->OFPolygons().TextRect().Width, 1.0f);
    FrmEditTextRect->BtnVerwerfen->Click();
    EXPECT_FALSE(FrmEditTextRect->isVisible());
    EXPECT_FALSE(TextRectEditing);
    EXPECT_FALSE(Form->AcEditTextRect->isChecked());
    EXPECT_FALSE(Form->BedienungGesperrt());
    EXPECT_EQ(shape->OFPolygons().TextRect().Width, vorher.Width);
    EXPECT_EQ(shape->OFPolygons().StandardTR(), standard);
}

// A form entry set before the editors' unit starts.
struct TextEditorFormsTest : FrmMainTest {
    int Frueher = 0;

    void SetUp() override
    {
        // Set before the base SetUp, so the editors' unit starts with an entry already present and
        // must keep calling it.
        MainHooks().FormulareErzeugen = [this] { ++Frueher; };
        FrmMainTest::SetUp();
    }
};

TEST_F(TextEditorFormsTest, TheStartMakesBothHiddenEditorsAfterTheFillChooser)
{
    EXPECT_EQ(FrmEditTextPath, nullptr);
    EXPECT_FALSE(MainHooks().TextPfadBearbeiten);
    const std::unique_ptr<TFrmMain> form = Starte();
    // One call runs both the earlier entry (Frueher becomes 1) and the making of the editors.
    MainHooks().FormulareErzeugen();
    EXPECT_EQ(Frueher, 1);
    ASSERT_NE(FrmPatternFill, nullptr);
    ASSERT_NE(FrmEditTextPath, nullptr);
    ASSERT_NE(FrmEditTextRect, nullptr);
    EXPECT_FALSE(FrmEditTextPath->isVisible());
    EXPECT_FALSE(FrmEditTextRect->isVisible());
    EXPECT_TRUE(MainHooks().TextPfadBearbeiten);
    EXPECT_TRUE(MainHooks().TextRechteckBearbeiten);
    EXPECT_TRUE(MainHooks().TextPfadKnoepfe);
    EXPECT_TRUE(MainHooks().TextPfadPunktGeaendert);
}

TEST(TextEditorFormsEndTest, TheEndFreesBothEditorsAndDisablesTheCommands)
{
    int frueher = 0;
    MainHooks().FormulareErzeugen = [&frueher] { ++frueher; };
    {
        // Leaving this scope destroys the sequence and so ends the units.
        TStartupSequence sequence(ProgramStartupUnits());
        MainHooks().FormulareErzeugen();
        EXPECT_NE(FrmEditTextPath, nullptr);
        EXPECT_NE(FrmEditTextRect, nullptr);
    }
    EXPECT_EQ(FrmEditTextPath, nullptr);
    EXPECT_EQ(FrmEditTextRect, nullptr);
    EXPECT_FALSE(MainHooks().TextPfadBearbeiten);
    EXPECT_FALSE(MainHooks().TextRechteckBearbeiten);
    EXPECT_FALSE(MainHooks().TextPfadKnoepfe);
    EXPECT_FALSE(MainHooks().TextPfadPunktGeaendert);
    ASSERT_TRUE(MainHooks().FormulareErzeugen);
    // After the end the hook is the earlier entry again: it runs (frueher becomes 2) but makes no
    // editor.
    MainHooks().FormulareErzeugen();
    EXPECT_EQ(frueher, 2);
    EXPECT_EQ(FrmEditTextPath, nullptr);
    // Cleared so no later test calls the lambda that refers to this test's local.
    MainHooks().FormulareErzeugen = nullptr;
}

}  // namespace
