/*
 * Tests for the TFraTextInfos frame. Each test fills the fixture's TTextInfo, loads it with
 * SetInfos along with a set of allowed directions, then drives the frame's controls. It checks
 * both what the controls show and what the frame writes back into the info, counting OnChange and
 * OnTextAusrChanged notifications. The cases cover angle display, direction pages and panels, the
 * old and new alignment models, optional direction buttons, disabling for multi-line text with
 * hints, vertical alignment lists, line height, line-break replacement characters and the path
 * type list. Text-info and hint-window globals are set up once per suite and released in reverse
 * order.
 */
#include "dialogs/editors/text/fra_text_infos.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_hint_window.h"
#include "controls/num_input.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "platform/vcl/string_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using dialog_test::Change;
using editors_test::ChooseCurrent;

// Default allowed set for Load; FormChanged receives the same set later and disables exactly these
// three radios.
const TTextRichtungen FormRichtungen{trKreisfoermig, trGeschwungen, trFormFuellung};

class FraTextInfosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitTextInfo();
        InitMyHintWindow();
    }
    static void TearDownTestSuite()
    {
        DoneMyHintWindow();
        DoneTextInfo();
    }

    FraTextInfosTest()
    {
        // Both counters start at zero, so a test can assert that loading notifies nothing and that
        // each user edit notifies once.
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.OnTextAusrChanged = [this](TObject*) { ++AusrChanges; };
    }

    // Tests change Info first and then call Load again to show the new values.
    void Load(TTextRichtungen Erlaubt = FormRichtungen) { Frame.SetInfos(Info, Erlaubt); }

    static void Hover(QWidget* Control)
    {
        // The move is sent synchronously at local point (4,4), with the global point taken from
        // mapToGlobal, so the hint window has already reacted when the next assertion runs.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), Control->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Control, &move);
    }

    TTextInfo Info;
    TFraTextInfos Frame;
    int Changes = 0;
    int AusrChanges = 0;
};

TEST_F(FraTextInfosTest, AngleShowsWithinNinetyDegreesAndStoresNegativeAsPositive)
{
    struct TCase {
        float Stored;
        double Shown;
    };
    // Shown values stay within ±90: 270 and 200 both show -90, 120 shows 90, 330 shows -30, and 45
    // is unchanged.
    for (const TCase& c : {TCase{270, -90}, TCase{200, -90}, TCase{45, 45}, TCase{120, 90}, TCase{330, -30}}) {
        Info.SetTxtAngle(c.Stored);
        Load();
        EXPECT_DOUBLE_EQ(Frame.FIGedreht->Value(), c.Shown) << c.Stored;
        EXPECT_EQ(Info.TxtAngle(), c.Stored) << "loading writes nothing";
    }
    // None of the five loads counted as a change.
    EXPECT_EQ(Changes, 0);
    Change(Frame.FIGedreht, -30);
    // A negative entry is stored as its positive equivalent: -30 + 360 = 330.
    EXPECT_FLOAT_EQ(Info.TxtAngle(), 330);
    Change(Frame.FIGedreht, 30);
    EXPECT_FLOAT_EQ(Info.TxtAngle(), 30);
    // One notification per edit: two edits give 2.
    EXPECT_EQ(Changes, 2);
}

TEST_F(FraTextInfosTest, DirectionChoosesItsPageAndRotationPanel)
{
    Load();
    struct TCase {
        TMyRadioButton* Radio;
        TTextRichtung Richtung;
        QWidget* Page;
        bool Gedreht, Vertikal;
    };
    // Only the rotated direction enables the rotation panel. The rotated and downward directions
    // enable both vertical alignment lists, and those two show the empty page.
    const TCase cases[] = {
        {Frame.RBRichtKreisfoermig, trKreisfoermig, Frame.TSKreisfoermig, false, false},
        {Frame.RBRichtGedreht, trGedreht, Frame.TSLeer, true, true},
        {Frame.RBRichtGeschwungen, trGeschwungen, Frame.TSGeschwungen, false, false},
        {Frame.RBRichtNachUnten, trNachUnten, Frame.TSLeer, false, true},
    };
    for (const TCase& c : cases) {
        c.Radio->click();
        EXPECT_EQ(Info.TextRichtung(), c.Richtung);
        EXPECT_EQ(Frame.PCTextRichtung->currentWidget(), c.Page) << c.Richtung;
        EXPECT_EQ(Frame.PnGedreht->isEnabled(), c.Gedreht) << c.Richtung;
        EXPECT_EQ(Frame.CBNVertAusrichtung->isEnabled(), c.Vertikal) << c.Richtung;
        EXPECT_EQ(Frame.CBAVertAusrichtung->isEnabled(), c.Vertikal) << c.Richtung;
    }
    // Four clicks, four notifications.
    EXPECT_EQ(Changes, 4);

    // Repeating the text on the new model shows the line-break page.
    Frame.CBTextFill->click();
    EXPECT_TRUE(Info.TextFill());
    EXPECT_EQ(Frame.PCTextRichtung->currentWidget(), Frame.TSTextFuellung);
    Frame.RBRichtSenkrecht->click();
    EXPECT_EQ(Frame.PCTextRichtung->currentWidget(), Frame.TSLeer);
}

// Form filling forces NeueAusricht to true and hides the old alignment tab. Going back to Normal
// shows the tab again but keeps the new model. Only selecting the old tab by hand writes
// NeueAusricht false.
TEST_F(FraTextInfosTest, FormFillingForcesTheNewModelAndHidesTheOld)
{
    Info.SetNeueAusricht(false);
    Load();
    // The index is taken while the tab is still visible, because isTabVisible expects an index and
    // not a widget.
    const int alte = Frame.PCAusrichtung->indexOf(Frame.TSAlteAusricht);
    EXPECT_EQ(Frame.PCAusrichtung->currentWidget(), Frame.TSAlteAusricht);

    Frame.RBRichtFormFuellung->click();
    EXPECT_EQ(Info.TextRichtung(), trFormFuellung);
    EXPECT_TRUE(Info.NeueAusricht());
    EXPECT_EQ(Frame.PCAusrichtung->currentWidget(), Frame.TSNeueAusricht);
    EXPECT_FALSE(Frame.PCAusrichtung->isTabVisible(alte));
    EXPECT_EQ(Frame.PCTextRichtung->currentWidget(), Frame.TSTextFuellung);

    Frame.RBRichtNormal->click();
    EXPECT_TRUE(Frame.PCAusrichtung->isTabVisible(alte));
    EXPECT_TRUE(Info.NeueAusricht());
    EXPECT_EQ(Frame.PCAusrichtung->currentWidget(), Frame.TSNeueAusricht);

    Frame.PCAusrichtung->setCurrentWidget(Frame.TSAlteAusricht);
    EXPECT_FALSE(Info.NeueAusricht());
}

// Each case lists which of the four optional radios its bit set should show. The five basic
// directions are visible whatever the set holds.
TEST_F(FraTextInfosTest, AllowedSetAddsOptionalDirections)
{
    struct TCase {
        uint16_t Erlaubt;
        bool Kreis, Geschwungen, Fuellung, Deformiert;
    };
    const TCase cases[] = {
        {0x000, false, false, false, false},
        {0x020, true, false, false, false},
        {0x040, false, true, false, false},
        {0x1E0, true, true, true, true},
    };
    for (const TCase& c : cases) {
        Load(TTextRichtungen::FromBits(c.Erlaubt));
        for (TMyRadioButton* basic : {Frame.RBRichtNormal, Frame.RBRichtNachUnten, Frame.RBRichtNachOben,
                                      Frame.RBRichtSenkrecht, Frame.RBRichtGedreht})
            EXPECT_FALSE(basic->isHidden()) << c.Erlaubt;
        EXPECT_EQ(!Frame.RBRichtKreisfoermig->isHidden(), c.Kreis) << c.Erlaubt;
        EXPECT_EQ(!Frame.RBRichtGeschwungen->isHidden(), c.Geschwungen) << c.Erlaubt;
        EXPECT_EQ(!Frame.RBRichtFormFuellung->isHidden(), c.Fuellung) << c.Erlaubt;
        EXPECT_EQ(!Frame.RBRichtDeformieren->isHidden(), c.Deformiert) << c.Erlaubt;
    }
    Load(TTextRichtungen{trGeschwungen});
    // With the circular radio hidden, the curved radio sits no lower than the circular one (y ≤ y
    // + 0), so the layout closes the gap.
    EXPECT_LT(Frame.RBRichtGeschwungen->y(), Frame.RBRichtKreisfoermig->y() + 1) << "no gap for a hidden button";
}

// A CR LF line break in the text disables the single-line directions (vertical and curved) but
// leaves Normal enabled. Hovering a disabled radio shows a hint, and hovering an enabled one
// clears it. An OnGetDisabledText handler is given the hovered control and replaces the hint text.
TEST_F(FraTextInfosTest, LineBreakDisablesSingleLineDirectionsWithAHint)
{
    Load();
    Frame.TextChanged(QStringLiteral("eine Zeile"));
    EXPECT_TRUE(Frame.RBRichtSenkrecht->isEnabled());
    Frame.TextChanged(QStringLiteral("zwei\r\nZeilen"));
    EXPECT_FALSE(Frame.RBRichtSenkrecht->isEnabled());
    EXPECT_FALSE(Frame.RBRichtGeschwungen->isEnabled());
    EXPECT_TRUE(Frame.RBRichtNormal->isEnabled());

    Hover(Frame.RBRichtSenkrecht);
    EXPECT_EQ(MyHintWindow->HintControl(), Frame.RBRichtSenkrecht);
    // The default hint uses "\r" as its line separator.
    EXPECT_EQ(MyHintWindow->HintText(), QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"));
    EXPECT_EQ(MyHintWindow->HintColor(), TColor(0xA6A6FF));
    Hover(Frame.RBRichtNormal);
    EXPECT_EQ(MyHintWindow->HintControl(), nullptr);

    QWidget* asked = nullptr;
    Frame.OnGetDisabledText = [&asked](TObject*, QWidget* Control, QString& Text) {
        asked = Control;
        Text = QStringLiteral("Nicht bei dieser Form");
    };
    Hover(Frame.RBRichtGeschwungen);
    EXPECT_EQ(asked, Frame.RBRichtGeschwungen);
    EXPECT_EQ(MyHintWindow->HintText(), QStringLiteral("Nicht bei dieser Form"));
    // Cancel clears the hint so it does not carry over into the old-model part below.
    MyHintWindow->Cancel();

    // The old model asks whether the text was stored on several lines.
    Info.SetNeueAusricht(false);
    Info.SetMultiLines(false);
    Load();
    // In the old model the typed line break alone leaves the vertical direction enabled, because
    // MultiLines is still false.
    Frame.TextChanged(QStringLiteral("zwei\r\nZeilen"));
    EXPECT_TRUE(Frame.RBRichtSenkrecht->isEnabled());
    Info.SetMultiLines(true);
    // Clicking word break makes the frame read MultiLines again; it is now true, so the vertical
    // direction is disabled. The click also stores WordBreak.
    Frame.RBUmbrechen->click();
    EXPECT_FALSE(Frame.RBRichtSenkrecht->isEnabled());
    EXPECT_TRUE(Info.WordBreak());
}

TEST_F(FraTextInfosTest, FormAndHostSwitchWhatCanBeEdited)
{
    Info.SetTextRichtung(trGedreht);
    Load();
    // The set passed to FormChanged disables its directions, and an empty set enables them all
    // again.
    Frame.FormChanged(FormRichtungen);
    for (TMyRadioButton* radio : {Frame.RBRichtKreisfoermig, Frame.RBRichtGeschwungen, Frame.RBRichtFormFuellung})
        EXPECT_FALSE(radio->isEnabled());
    Frame.FormChanged(TTextRichtungen());
    for (TMyRadioButton* radio : {Frame.RBRichtKreisfoermig, Frame.RBRichtGeschwungen, Frame.RBRichtFormFuellung})
        EXPECT_TRUE(radio->isEnabled());

    // Disabling the host disables the rotation panel too. Re-enabling restores it because the
    // loaded direction is trGedreht.
    Frame.ChangeEnabled(false);
    EXPECT_FALSE(Frame.isEnabled());
    EXPECT_FALSE(Frame.PnGedreht->isEnabled());
    Frame.ChangeEnabled(true);
    EXPECT_TRUE(Frame.GBRichtung->isEnabled());
    EXPECT_TRUE(Frame.PnGedreht->isEnabled());
}

TEST_F(FraTextInfosTest, VerticalListsFollowEachOtherAndLineHeightIsAFactor)
{
    Load();
    // Choosing in the new vertical list writes AlignmentV and mirrors the value into the old list;
    // choosing in the old list mirrors it back.
    Frame.CBNVertAusrichtung->SetValue(StringAlignmentFar);
    ChooseCurrent(Frame.CBNVertAusrichtung);
    EXPECT_EQ(Info.AlignmentV(), StringAlignmentFar);
    EXPECT_EQ(Frame.CBAVertAusrichtung->Value(), int(StringAlignmentFar));
    Frame.CBAVertAusrichtung->SetValue(StringAlignmentNear);
    ChooseCurrent(Frame.CBAVertAusrichtung);
    EXPECT_EQ(Frame.CBNVertAusrichtung->Value(), int(StringAlignmentNear));
    Frame.CBNHorzAusrichtung->SetValue(btjustFull);
    ChooseCurrent(Frame.CBNHorzAusrichtung);
    EXPECT_EQ(Info.Justification(), btjustFull);
    // Three choices gave three alignment notifications.
    EXPECT_EQ(AusrChanges, 3);

    // Line height is shown in percent and stored as a factor: 125 becomes 1.25, and 0.75 loads as
    // 75.
    Change(Frame.FIZeilenhoehe, 125);
    EXPECT_FLOAT_EQ(Info.Zeilenhoehe(), 1.25f);
    Info.SetZeilenhoehe(0.75f);
    Load();
    EXPECT_DOUBLE_EQ(Frame.FIZeilenhoehe->Value(), 75);
}

TEST_F(FraTextInfosTest, BlanksOfTheLineBreakReplacementShowAsTheirSign)
{
    // Each blank of the replacement characters is shown as "˽" in the edit, while Info keeps real
    // blanks.
    Info.SetLFExChars(QStringLiteral("  "));
    Load();
    EXPECT_EQ(Frame.EdtLFChars->text(), QStringLiteral("˽˽"));
    Frame.EdtLFChars->setCursorPosition(2);
    // A typed space at the end also appears as the sign, and "x" follows it. The stored text turns
    // the three signs back into blanks: "   x".
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(Frame.EdtLFChars, &space);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(Frame.EdtLFChars, &x);
    EXPECT_EQ(Frame.EdtLFChars->text(), QStringLiteral("˽˽˽x"));
    EXPECT_EQ(Info.LFExChars(), QStringLiteral("   x"));
    // Two keystrokes, two notifications.
    EXPECT_EQ(Changes, 2);
}

TEST_F(FraTextInfosTest, PathListCountsTheCurvePoints)
{
    // Five curve points, so the curve entry's text counts 5.
    Info.SetCurvePts(TPointFDynArray(5));
    Info.SetTextPfadTyp(tptBezier4);
    Load();
    ASSERT_EQ(Frame.CBTextPfadTyp->count(), 13);
    // The item data is not in index order: data 9 to 12 are placed after data 0 to 3 in turn, then
    // 4 to 8 follow.
    const int order[] = {0, 9, 1, 10, 2, 11, 3, 12, 4, 5, 6, 7, 8};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(Frame.CBTextPfadTyp->Values(i), order[i]) << i;
    EXPECT_EQ(Frame.CBTextPfadTyp->Value(), int(tptBezier4));
    EXPECT_EQ(Frame.TextPfadItemText(8), QStringLiteral("Eine Kurve mit 5 Verlaufspunkten"));
    // Index 8 holds the curve entry, so choosing it stores tptKurve.
    Frame.CBTextPfadTyp->setCurrentIndex(8);
    ChooseCurrent(Frame.CBTextPfadTyp);
    EXPECT_EQ(Info.TextPfadTyp(), tptKurve);
}

}  // namespace
