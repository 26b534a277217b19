/*
 * Tests the tool window that edits a curved text's path kind, character rotation and curve points
 * on the global TTextInfo setup. SetUp creates the global form, loads a seven-point free curve
 * into Info and counts the form's three callbacks; TearDown frees the form and resets the globals.
 * The tests open it with ShowForm and then drive the kind box, keys and buttons. They check what
 * Info holds after accept, discard or close, and whether the global LayoutGeaendert was set.
 */
#include "dialogs/objects/frm_edit_text_path.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/tests/mouse_util.h"
#include "document/document_state.h"
#include "text/text_info.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// A curved text on a free curve of 7 points, edited in the window.
class FrmEditTextPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // InitTextInfo runs before any TTextInfo is touched, and DoneTextInfo runs in TearDown
        // after the form is freed. The global LayoutGeaendert is reset on both sides so it cannot
        // leak between tests.
        InitTextInfo();
        LayoutGeaendert = false;
        Info.SetTextRichtung(trGeschwungen);
        Info.SetTextPfadTyp(tptKurve);
        Info.SetRotateChars(true);
        Info.SetCurvePts(SiebenPunkte());
        CreateFrmEditTextPath();
        Form = FrmEditTextPath;
        Form->OnPunktModus = [this](TObject*) { ++Modus; };
        Form->OnUebernommen = [this](TObject*) { ++Uebernommen; };
        Form->OnHide = [this](TObject*) { ++Versteckt; };
    }
    void TearDown() override
    {
        FreeFrmEditTextPath();
        DoneTextInfo();
        LayoutGeaendert = false;
    }

    static TPointFDynArray SiebenPunkte()
    {
        // x runs 0, 1/6, … 1 and y alternates 0.8 and 0.2, giving a zigzag of seven points.
        TPointFDynArray punkte;
        for (int i = 0; i < 7; ++i)
            punkte.push_back(TGPPointF(float(i) / 6, i % 2 ? 0.2f : 0.8f));
        return punkte;
    }

    // The user picks item Index of the kind box.
    void WaehleTyp(int Index)
    {
        // setCurrentIndex does not emit activated, which QComboBox emits only for user choices, so
        // the signal is emitted by hand.
        Form->CBTextPfadTyp->setCurrentIndex(Index);
        emit Form->CBTextPfadTyp->activated(Index);
    }

    void Taste(QEvent::Type Art, int Key, Qt::KeyboardModifiers Modifiers)
    {
        QKeyEvent taste(Art, Key, Modifiers);
        // The form sees the key before the control that has it.
        QApplication::sendEvent(Form->CBRotateChars, &taste);
    }

    static void Klicke(TImgSpeedBtn* Knopf)
    {
        // A real press and release at the centre, so the button's own mouse handling and latching
        // run, not just Click.
        zk::testing::Press(Knopf, Knopf->rect().center());
        zk::testing::Release(Knopf, Knopf->rect().center());
    }

    TTextInfo Info;
    TFrmEditTextPath* Form = nullptr;
    int Modus = 0;
    int Uebernommen = 0;
    int Versteckt = 0;
};

TEST_F(FrmEditTextPathTest, OffersTheFiveEditableKindsWithThePointCountOfTheCurve)
{
    ASSERT_EQ(Form->CBTextPfadTyp->count(), 5);
    const std::vector<std::pair<TTextPfadTyp, QString>> erwartet = {
        {tptKurve, QStringLiteral("Eine Kurve mit 7 Verlaufspunkten")},
        {tptBezier3, QStringLiteral("Einer Bézierkurve mit einem Stützpunkt")},
        {tptBezier4, QStringLiteral("Einer Bézierkurve mit zwei Stützpunkten")},
        {tptBezier5, QStringLiteral("Zweier Bézierkurven mit je einem Stützpunkt")},
        {tptBezier7, QStringLiteral("Zweier Bézierkurven mit je zwei Stützpunkten")},
    };
    // The item texts are checked after ShowForm has loaded Info, and the first one carries the
    // curve's 7 points.
    Form->ShowForm(Info, nullptr, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Form->CBTextPfadTyp->Values(i), erwartet[size_t(i)].first) << i;
        EXPECT_EQ(Form->TextPfadItemText(i), erwartet[size_t(i)].second) << i;
    }
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Verlauf des geschwungenen Textes bearbeiten:"));
    EXPECT_TRUE(Form->windowFlags() & Qt::Tool);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FrmEditTextPathTest, ShowsTheValuesAndOnlyTheFreeCurveHasItsPointButtons)
{
    Info.SetTextPfadTyp(tptBezier4);
    Info.SetRotateChars(false);
    Form->ShowForm(Info, nullptr, nullptr);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->CBTextPfadTyp->Value(), tptBezier4);
    EXPECT_FALSE(Form->CBRotateChars->Checked());
    // Only the free curve enables the point panel. Loading a Bézier kind leaves Info unchanged.
    EXPECT_FALSE(Form->PnAnkerpunkte->isEnabled());
    // Loading changed nothing.
    EXPECT_EQ(Info.TextPfadTyp(), tptBezier4);

    WaehleTyp(0);
    EXPECT_EQ(Info.TextPfadTyp(), tptKurve);
    EXPECT_TRUE(Form->PnAnkerpunkte->isEnabled());
    WaehleTyp(4);
    EXPECT_EQ(Info.TextPfadTyp(), tptBezier7);
    EXPECT_FALSE(Form->PnAnkerpunkte->isEnabled());
    Form->CBRotateChars->SetChecked(true);
    EXPECT_TRUE(Info.RotateChars());
}

TEST_F(FrmEditTextPathTest, ShiftAndCtrlSwitchThePointModes)
{
    Form->ShowForm(Info, nullptr, nullptr);
    struct TFall {
        const char* Name;
        QEvent::Type Art;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool VorherAdd;
        bool VorherDel;
        bool Add;
        bool Del;
    };
    // Each row gives a name, the event, key and modifiers, the add and delete states before, and
    // the states expected after. A Shift press latches add and drops delete, even without the
    // modifier flag and with Ctrl held. Ctrl as a key, or as the modifier of another key, latches
    // delete. Releasing either key drops only its own button, and a plain other key changes
    // nothing.
    const TFall faelle[] = {
        {"Shift down", QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, false, true, true, false},
        {"Shift down, flag not yet set", QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, false, false, true,
         false},
        {"Shift up", QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, true, false, false, false},
        {"Shift up leaves delete", QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, false, true, false, true},
        {"Ctrl down", QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, true, false, false, true},
        {"Ctrl up", QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, false, true, false, false},
        {"Ctrl up leaves add", QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, true, false, true, false},
        {"Shift wins over Ctrl", QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier, false,
         true, true, false},
        {"another key with Ctrl", QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, true, false, false, true},
        {"another key alone", QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, true, false, true, false},
    };
    for (const TFall& fall : faelle) {
        Form->BtnPointAdd->SetDown(fall.VorherAdd);
        Form->BtnPointDel->SetDown(fall.VorherDel);
        Taste(fall.Art, fall.Key, fall.Modifiers);
        EXPECT_EQ(Form->BtnPointAdd->Down(), fall.Add) << fall.Name;
        EXPECT_EQ(Form->BtnPointDel->Down(), fall.Del) << fall.Name;
    }
}

TEST_F(FrmEditTextPathTest, OnePointButtonRaisesTheOtherAndEveryChangeAsksTheMainWindow)
{
    Form->ShowForm(Info, nullptr, nullptr);
    Modus = 0;
    Klicke(Form->BtnPointAdd);
    EXPECT_TRUE(Form->BtnPointAdd->Down());
    EXPECT_FALSE(Form->BtnPointDel->Down());
    // The press and the latch.
    EXPECT_GE(Modus, 1);
    Modus = 0;
    Klicke(Form->BtnPointDel);
    EXPECT_TRUE(Form->BtnPointDel->Down());
    EXPECT_FALSE(Form->BtnPointAdd->Down());
    // The delete button went down, the add button up.
    EXPECT_GE(Modus, 2);
    Klicke(Form->BtnPointDel);
    EXPECT_FALSE(Form->BtnPointDel->Down());
    EXPECT_FALSE(Form->BtnPointAdd->Down());

    // A point added on the page: the button that was down goes up.
    Form->BtnPointAdd->SetDown(true);
    Modus = 0;
    // PunktGeaendert raises whichever button is down and fires OnPunktModus exactly once.
    Form->PunktGeaendert();
    EXPECT_FALSE(Form->BtnPointAdd->Down());
    EXPECT_EQ(Modus, 1);
}

TEST_F(FrmEditTextPathTest, DiscardGivesBackKindRotationAndPoints)
{
    Form->ShowForm(Info, nullptr, nullptr);
    // The points are changed on Info after ShowForm, yet discard restores the original seven. The
    // form therefore puts back what it had when shown, and restores the kind and rotation too,
    // with no accept and no layout mark.
    TPointFDynArray gezogen = SiebenPunkte();
    gezogen[3] = TGPPointF(0.5f, 0.5f);
    Info.SetCurvePts(gezogen);
    WaehleTyp(2);
    Form->CBRotateChars->SetChecked(false);
    ASSERT_EQ(Info.TextPfadTyp(), tptBezier4);
    Form->BtnVerwerfen->Click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Versteckt, 1);
    EXPECT_EQ(Info.TextPfadTyp(), tptKurve);
    EXPECT_TRUE(Info.RotateChars());
    EXPECT_EQ(Info.CurvePts(), SiebenPunkte());
    EXPECT_EQ(Uebernommen, 0);
    EXPECT_FALSE(LayoutGeaendert);
}

TEST_F(FrmEditTextPathTest, AcceptKeepsTheValuesMarksTheLayoutAndReloadsThePanel)
{
    Form->ShowForm(Info, nullptr, nullptr);
    // Index 1 is tptBezier3. Accept keeps it and the rotation change, fires OnUebernommen once and
    // sets the global LayoutGeaendert.
    WaehleTyp(1);
    Form->CBRotateChars->SetChecked(false);
    Form->BtnUebernehmen->Click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Versteckt, 1);
    EXPECT_EQ(Uebernommen, 1);
    EXPECT_TRUE(LayoutGeaendert);
    EXPECT_EQ(Info.TextPfadTyp(), tptBezier3);
    EXPECT_FALSE(Info.RotateChars());
}

TEST_F(FrmEditTextPathTest, ClosedByTheDesktopItDiscards)
{
    Form->ShowForm(Info, nullptr, nullptr);
    WaehleTyp(3);
    QCloseEvent schliessen;
    // Sending a QCloseEvent does not hide the widget by itself, so hide follows. The close alone
    // must discard the chosen kind, and OnHide counts once.
    QApplication::sendEvent(Form, &schliessen);
    Form->hide();
    EXPECT_EQ(Info.TextPfadTyp(), tptKurve);
    EXPECT_EQ(Versteckt, 1);
    EXPECT_FALSE(LayoutGeaendert);
}

TEST_F(FrmEditTextPathTest, ShowsAtTheMainWindowsClientPoint)
{
    QWidget haupt;
    haupt.setGeometry(40, 30, 900, 600);
    haupt.show();
    // The form is placed at client point (412, 0) of the given main window, in global coordinates.
    Form->ShowForm(Info, nullptr, &haupt);
    EXPECT_EQ(Form->pos(), haupt.mapToGlobal(QPoint(412, 0)));
}

}  // namespace
