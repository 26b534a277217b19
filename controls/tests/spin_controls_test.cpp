/*
 * Tests the integer and float spin controls, their spin buttons and their link to a number edit.
 * ClickButton presses and releases a button at its centre with chosen modifiers, so the step size
 * can depend on Shift or Control. Most tests build a fresh control per table row and compare
 * Position, the associated edit's text and the event counters the handlers increment. Tests that
 * switch the global style services flag set it back to true at their end, so later tests draw
 * themed again.
 */
#include "controls/spin_controls.h"

#include "base/basics_forms.h"
#include "key_util.h"
#include "mouse_util.h"
#include "platform/vcl/exceptions.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;
using zk::testing::SendKey;

namespace {

void ClickButton(TSpinBtn* Button, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // Press and release use the same modifiers, since the step taken is expected to depend on
    // them.
    const QPoint centre = Button->rect().center();
    Press(Button, centre, Qt::LeftButton, Modifiers);
    Release(Button, centre, Qt::LeftButton, Modifiers);
}

TEST(SpinControlsTest, IntegerWrapReportsTheUnwrappedValue)
{
    struct Case {
        bool Wrap;
        int32_t Start;
        bool Up;
        int32_t Expected;
        std::vector<int32_t> Wraps;
    };
    // Max 59 with wrap on: up from 59 lands on 0 and OnWrap gets 60, the value before wrapping;
    // down from 0 lands on 59 with -1. Without wrap the position stays at the bound and OnWrap is
    // never called.
    const Case cases[] = {
        {true, 59, true, 0, {60}},  {true, 0, false, 59, {-1}},
        {false, 59, true, 59, {}},  {false, 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        TUpDownInt ud;
        ud.SetMax(59);
        ud.SetWrap(c.Wrap);
        ud.SetPosition(c.Start);
        std::vector<int32_t> wraps;
        ud.OnWrap = [&](TObject*, int32_t v) { wraps.push_back(v); };
        ClickButton(c.Up ? ud.BtnUp() : ud.BtnDown());
        EXPECT_EQ(ud.Position(), c.Expected);
        EXPECT_EQ(wraps, c.Wraps);
    }
}

TEST(SpinControlsTest, ModifierKeysChangeTheStep)
{
    struct IntCase {
        int32_t Increment;
        Qt::KeyboardModifiers Modifiers;
        int32_t Step;
    };
    // Shift multiplies an increment of 1 to a step of 10; Control turns increments of 1, 10 and 25
    // into steps of 1, 1 and 2; without modifiers the increment of 3 is used as is.
    const IntCase intCases[] = {
        {1, Qt::ShiftModifier, 10}, {1, Qt::ControlModifier, 1}, {10, Qt::ControlModifier, 1},
        {3, Qt::NoModifier, 3},     {25, Qt::ControlModifier, 2},
    };
    for (const IntCase& c : intCases) {
        TUpDownInt ud;
        ud.SetMax(1000);
        ud.SetIncrement(c.Increment);
        ClickButton(ud.BtnUp(), c.Modifiers);
        EXPECT_EQ(ud.Position(), c.Step) << c.Increment;
    }
    struct FloatCase {
        TPrecision Precision;
        double Increment;
        double Step;
    };
    // With Control: precision 2 turns 0.1 into 0.01 but keeps 0.05, precision 0 turns 10 into 1
    // but keeps 5, and precision 3 turns 0.01 into 0.001.
    const FloatCase floatCases[] = {{2, 0.1, 0.01}, {2, 0.05, 0.05}, {0, 10, 1}, {0, 5, 5}, {3, 0.01, 0.001}};
    for (const FloatCase& c : floatCases) {
        TUpDownFloat ud;
        ud.SetPrecision(c.Precision);
        ud.SetIncrement(c.Increment);
        ClickButton(ud.BtnUp(), Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(ud.Position(), c.Step) << c.Increment;
    }
}

TEST(SpinControlsTest, BoundsStayApart)
{
    TUpDownInt ud;
    ud.SetMin(10);
    // A maximum below the minimum is not accepted as given: after SetMin(10), SetMax(5) leaves Max
    // at 11.
    ud.SetMax(5);
    EXPECT_EQ(ud.Max(), 11);
    TUpDownInt other;
    // Raising the minimum past the default maximum leaves it at 99, one below that maximum; the
    // float control does the same.
    other.SetMin(200);
    EXPECT_EQ(other.Min(), 99);
    TUpDownFloat fl;
    fl.SetMin(200);
    EXPECT_DOUBLE_EQ(fl.Min(), 99);
    // The position is kept within the range.
    other.SetPosition(500);
    // 500 clamps to 100, the maximum left in place.
    EXPECT_EQ(other.Position(), 100);
}

TEST(SpinControlsTest, SecondAssociationRaisesAndKeepsTheAssociate)
{
    QWidget parent;
    auto* edit = new TNumEdit(&parent);
    edit->setObjectName(QStringLiteral("EdBreite"));
    auto* other = new TNumEdit(&parent);
    auto* first = new TUpDownInt(&parent);
    first->setObjectName(QStringLiteral("UdBreite"));
    auto* second = new TUpDownInt(&parent);
    first->SetAssociate(edit);
    second->SetAssociate(other);
    try {
        // The edit is already linked to first, so this raises an Exception whose message names
        // both the edit and first, and second keeps its earlier associate.
        second->SetAssociate(edit);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EdBreite ist bereits mit UdBreite verknüpft"));
    }
    EXPECT_EQ(second->Associate(), other);

    // A float spin control is of another family; a foreign parent is refused.
    auto* floatUd = new TUpDownFloat(&parent);
    // A float control may still link to the same edit, since it belongs to another family than the
    // integer ones.
    floatUd->SetAssociate(edit);
    EXPECT_EQ(floatUd->Associate(), edit);
    QWidget elsewhere;
    auto* foreign = new TNumEdit(&elsewhere);
    // An edit under another parent is refused, and first ends with no associate at all rather than
    // keeping its previous one.
    first->SetAssociate(foreign);
    EXPECT_EQ(first->Associate(), nullptr);
}

TEST(SpinControlsTest, BeforeChangingDecidesTheLandingValue)
{
    QWidget parent;
    auto* edit = new TNumEdit(&parent);
    // The edit's maximum of 100 lets the value 42 chosen by the handler show as is.
    edit->SetMaxValue(100);
    auto* ud = new TUpDownInt(&parent);
    ud->SetAssociate(edit);
    // The handler replaces the target value, so a click up from 0 lands on 42 instead of 1.
    ud->OnBeforeChanging = [](TObject*, bool&, int32_t& v) { v = 42; };
    ClickButton(ud->BtnUp());
    EXPECT_EQ(ud->Position(), 42);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    ud->CommitValue(7);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));

    TUpDownFloat fl;
    fl.OnBeforeChanging = [](TObject*, bool&, double& v) { v = 42; };
    // The float control lets its handler rewrite the value too, even on a down click.
    ClickButton(fl.BtnDown());
    EXPECT_DOUBLE_EQ(fl.Position(), 42);

    // A refusal keeps the position.
    ud->OnBeforeChanging = [](TObject*, bool& allow, int32_t&) { allow = false; };
    ClickButton(ud->BtnUp());
    EXPECT_EQ(ud->Position(), 42);
}

TEST(SpinControlsTest, ArrowKeysStepTheAssociateAndReportOnRelease)
{
    QWidget parent;
    auto* edit = new TNumEdit(&parent);
    auto* ud = new TUpDownInt(&parent);
    ud->SetAssociate(edit);
    edit->setText(QStringLiteral("5"));
    int changes = 0;
    int afters = 0;
    ud->OnChangeValue = [&](TObject*) { ++changes; };
    ud->OnAfterChanging = [&](TObject*) { ++afters; };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    // Two Key_Up presses take the edit from 5 to 7, with one OnChangeValue each, and keep the up
    // button drawn as pressed.
    QApplication::sendEvent(edit, &press);
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_EQ(ud->BtnUp()->BtnState(), sbsPressed);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(afters, 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    // OnAfterChanging fires only when the key is released, which also returns the button to
    // normal.
    QApplication::sendEvent(edit, &release);
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(ud->BtnUp()->BtnState(), sbsNormal);

    // With arrow keys switched off the edit ignores Key_Down, so the text stays 7.
    ud->SetArrowKeys(false);
    SendKey(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
}

TEST(SpinControlsTest, HeldButtonRepeatsThroughTheSharedTimer)
{
    TUpDownInt ud;
    ud.resize(13, 40);
    TSpinBtn* up = ud.BtnUp();
    // The timer is shared by all spin buttons; the test calls RepeatTimerTick directly instead of
    // waiting for it.
    QTimer* timer = TSpinBtn::RepeatTimer();
    const QPoint inside = up->rect().center();
    // A press steps once at once and starts the timer with a first delay of 400; after the first
    // tick it repeats every 100, one step per tick.
    Press(up, inside);
    EXPECT_EQ(ud.Position(), 1);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 400);
    TSpinBtn::RepeatTimerTick();
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_EQ(ud.Position(), 2);
    TSpinBtn::RepeatTimerTick();
    EXPECT_EQ(ud.Position(), 3);

    // Leaving the button while holding returns it to normal and ticks stop stepping; moving back
    // presses it again and stepping resumes, here from 3 to 4.
    Move(up, QPoint(up->width() + 5, inside.y()), Qt::LeftButton);
    EXPECT_EQ(up->BtnState(), sbsNormal);
    TSpinBtn::RepeatTimerTick();
    EXPECT_EQ(ud.Position(), 3);
    Move(up, inside, Qt::LeftButton);
    EXPECT_EQ(up->BtnState(), sbsPressed);
    TSpinBtn::RepeatTimerTick();
    EXPECT_EQ(ud.Position(), 4);

    // The release stops the timer and leaves the button hot because the pointer is still over it.
    Release(up, inside);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(up->BtnState(), sbsHot);
}

TEST(SpinControlsTest, ButtonLayoutSplitsTheHeight)
{
    struct Case {
        bool Styled;
        int Height;
        int ButtonHeight;
    };
    // Themed, a height of 20 splits into two buttons of 10; classic, 20 gives two of 9 and 21
    // gives two of 10, the down button placed at Height - ButtonHeight.
    const Case cases[] = {{true, 20, 10}, {false, 20, 9}, {false, 21, 10}};
    for (const Case& c : cases) {
        SetStyleServicesEnabled(c.Styled);
        TUpDownInt ud;
        ud.resize(13, c.Height);
        ud.show();
        EXPECT_EQ(ud.BtnUp()->geometry(), QRect(0, 0, 13, c.ButtonHeight));
        EXPECT_EQ(ud.BtnDown()->geometry(), QRect(0, c.Height - c.ButtonHeight, 13, c.ButtonHeight));
    }
    SetStyleServicesEnabled(true);
}

TEST(SpinControlsTest, DisabledClassicArrowIsEmbossed)
{
    SetStyleServicesEnabled(false);
    TSpinBtn button(nullptr, sbkVertUp);
    button.resize(21, 21);
    button.setEnabled(false);
    EXPECT_EQ(button.BtnState(), sbsDisabled);
    // The image is converted to RGB32 so its pixels compare directly with the RGB values of the
    // two system colours.
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Style services are switched back on right after the grab, before any assertion can end the
    // test early.
    SetStyleServicesEnabled(true);
    const QRgb shadow = ColorToQColor(clBtnShadow).rgb();
    const QRgb light = ColorToQColor(clBtnHighlight).rgb();
    // Inside the frame: the light copy reaches one pixel further right and
    // down than the shadow arrow over it.
    int shadowRight = -1, shadowBottom = -1, lightRight = -1, lightBottom = -1;
    // The scan from 3 to 17 stays inside the 21-pixel button and so skips its frame.
    for (int y = 3; y < 18; ++y)
        for (int x = 3; x < 18; ++x) {
            if (image.pixel(x, y) == shadow) {
                shadowRight = std::max(shadowRight, x);
                shadowBottom = std::max(shadowBottom, y);
            } else if (image.pixel(x, y) == light) {
                lightRight = std::max(lightRight, x);
                lightBottom = std::max(lightBottom, y);
            }
        }
    ASSERT_GE(shadowRight, 0);
    EXPECT_EQ(lightRight, shadowRight + 1);
    EXPECT_EQ(lightBottom, shadowBottom + 1);
}

}  // namespace
