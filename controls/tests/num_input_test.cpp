/*
 * Drives TIntInput, TFloatInput and TNumUpDown, composite inputs made of a numeric edit, an
 * up-down and a value bar, through focus changes, keys, mouse presses and painting. Most tests use
 * InputFixture: a shown window with an integer input for 1..12 at value 5, another line edit and a
 * button that can take the focus, and counters fed by OnChangeValue, OnExit and OnRangeError. Some
 * effects, such as the range error after InputCanExit refuses, arrive only through the event
 * queue, so the tests pump it with QApplication::processEvents before checking. The tests pin down
 * when a typed value is committed, when the range check refuses it and keeps the focus, how Escape
 * and the cancel button restore the original value, and how wrap, page keys and OnBeforeChanging
 * shape each step.
 */
#include "controls/num_input.h"
#include "controls/forms.h"
#include "controls/up_down_edits.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "key_util.h"
#include "mouse_util.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zk::testing::Press;
using zk::testing::Release;
using zk::testing::SendKey;
using zk::testing::TypeText;

namespace {

// Destroying an input while its edit has the focus: Qt takes the focus
// from the edit after the input's own part is gone, and nothing of the
// input may be called then.
TEST(InputLifetimeTest, DestroyingAFocusedInputCallsNothingBack)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    // Kinds 0, 1 and 2 pick TIntInput, TFloatInput and TNumUpDown. A pointer to each one's OnExit
    // lets one handler count exits for all three.
    for (int kind = 0; kind < 3; ++kind) {
        QWidget* control = nullptr;
        TNotifyEvent* onExit = nullptr;
        if (kind == 0) {
            auto* input = new TIntInput(&window);
            onExit = &input->OnExit;
            control = input;
        } else if (kind == 1) {
            auto* input = new TFloatInput(&window);
            onExit = &input->OnExit;
            control = input;
        } else {
            auto* upDown = new TNumUpDown(&window);
            onExit = &upDown->OnExit;
            control = upDown;
        }
        int exits = 0;
        *onExit = [&exits](TObject*) { ++exits; };
        control->show();
        window.activateWindow();
        control->setFocus();
        QApplication::processEvents();
        // The focus sits on a child, the edit, which is the case the deletion must survive.
        ASSERT_TRUE(control->isAncestorOf(QApplication::focusWidget()));
        delete control;
        EXPECT_EQ(exits, 0);
    }
}

// An integer input 1..12 on a shown window, beside a line edit and a
// cancel button that can take the focus; the input records its events.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(300, 100);
        Input = new TIntInput(Window.get());
        Input->move(10, 10);
        Input->SetMin(1);
        Input->SetMax(12);
        Input->SetValue(5);
        Other = new QLineEdit(Window.get());
        Other->move(100, 10);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), Window.get());
        Cancel->move(200, 10);
        Input->OnChangeValue = [this](TObject*) { ++ChangeValues; };
        Input->OnExit = [this](TObject*) { ++Exits; };
        Window->show();
        // The window is shown and activated so setFocus gives real keyboard focus, and
        // processEvents lets that settle.
        Window->activateWindow();
        QApplication::processEvents();
    }
    TNumEdit* Edit() const { return Input->NumEdit(); }
    void Enter()
    {
        Edit()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Edit()->hasFocus());
    }
    void Retype(const QString& Text)
    {
        // Selecting all first makes the typed text replace the value rather than extend it.
        Edit()->selectAll();
        TypeText(Edit(), Text);
    }
    // Tab is sent as a key to the edit, so leaving goes through the input's own key handling
    // rather than a direct focus change.
    void TabAway() { SendKey(Edit(), Qt::Key_Tab, QStringLiteral("\t")); }
    void WithRangeErrorHandler()
    {
        // Each error is recorded as the minimum, maximum and value texts the input passes.
        Input->OnRangeError = [this](TObject*, const QString& lo, const QString& hi, const QString& v) {
            RangeErrors.push_back({lo, hi, v});
        };
    }

    std::unique_ptr<QWidget> Window;
    TIntInput* Input = nullptr;
    QLineEdit* Other = nullptr;
    QPushButton* Cancel = nullptr;
    int ChangeValues = 0;
    int Exits = 0;
    std::vector<std::vector<QString>> RangeErrors;
};

TEST_F(InputFixture, RangeErrorKeepsTheFocusWithAllSelected)
{
    WithRangeErrorHandler();
    Enter();
    Retype(QStringLiteral("50"));
    // 50 is outside 1..12. With a handler installed, leaving is refused: the edit keeps the focus
    // with all text selected, and nothing is committed.
    TabAway();
    ASSERT_EQ(RangeErrors.size(), 1u);
    EXPECT_EQ(RangeErrors[0], (std::vector<QString>{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("50")}));
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("50"));
    EXPECT_EQ(ChangeValues, 0);

    // Enter meets the same check.
    Retype(QStringLiteral("40\r"));
    EXPECT_EQ(RangeErrors.size(), 2u);
    EXPECT_EQ(ChangeValues, 0);
}

TEST_F(InputFixture, AutoRangeWithoutHandlerPullsToTheBound)
{
    // With AutoRange and no handler, leaving pulls 50 down to 12, commits it and lets the focus
    // move on to Other.
    Input->SetAutoRange(true);
    Enter();
    Retype(QStringLiteral("50"));
    TabAway();
    EXPECT_EQ(Edit()->text(), QStringLiteral("12"));
    EXPECT_GE(ChangeValues, 1);
    EXPECT_EQ(QApplication::focusWidget(), Other);
    EXPECT_EQ(Exits, 1);
}

TEST_F(InputFixture, EnterCommitsAndEscapeRestores)
{
    Enter();
    // Enter commits 7 and makes it the OrgValue, which Escape later returns to.
    Retype(QStringLiteral("7\r"));
    EXPECT_EQ(ChangeValues, 1);
    EXPECT_EQ(Input->OrgValue(), 7);

    std::vector<int> keys;
    // OnKeyDown sees the typed 9 but not the Escape key.
    Input->OnKeyDown = [&](TObject*, int& key, TShiftState) { keys.push_back(key); };
    Retype(QStringLiteral("9"));
    // Escape discards the uncommitted 9 and restores 7.
    SendKey(Edit(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("7"));
    EXPECT_EQ(keys, (std::vector<int>{int(Qt::Key_9)}));
}

TEST_F(InputFixture, PageKeysAskBeforeChanging)
{
    Enter();
    // A handler that clears allow stops the PageUp step, so the value and ChangeValues stay as
    // they were.
    Input->OnBeforeChanging = [](TObject*, bool& allow, int32_t&) { allow = false; };
    SendKey(Edit(), Qt::Key_PageUp);
    EXPECT_EQ(Input->Value(), 5);
    EXPECT_EQ(ChangeValues, 0);

    // The handler can replace the proposed value: PageDown lands on 11 and commits once, with one
    // OnAfterChanging.
    Input->OnBeforeChanging = [](TObject*, bool&, int32_t& v) { v = 11; };
    int afters = 0;
    Input->OnAfterChanging = [&](TObject*) { ++afters; };
    SendKey(Edit(), Qt::Key_PageDown);
    EXPECT_EQ(Input->Value(), 11);
    EXPECT_EQ(ChangeValues, 1);
    EXPECT_EQ(afters, 1);

    Input->OnBeforeChanging = nullptr;
    // With no handler, PageUp from 11 stops at the maximum 12.
    SendKey(Edit(), Qt::Key_PageUp);
    EXPECT_EQ(Input->Value(), 12);
}

TEST_F(InputFixture, CancelButtonClickChecksNothing)
{
    WithRangeErrorHandler();
    // Registering Cancel means a focus move to it skips the leave check. The button's "Tag"
    // property then points back at the input.
    Input->SetCancelButton(Cancel);
    int changings = 0;
    Input->OnChanging = [&](TObject*, bool&) { ++changings; };
    Enter();
    Retype(QStringLiteral("50"));
    // A click on the button moves the focus to it before the press arrives.
    Cancel->setFocus(Qt::MouseFocusReason);
    Press(Cancel, QPoint(5, 5));
    Release(Cancel, QPoint(5, 5));
    // With 50 still typed, no range error, commit, exit or OnChanging happens.
    EXPECT_EQ(QApplication::focusWidget(), Cancel);
    EXPECT_TRUE(RangeErrors.empty());
    EXPECT_EQ(ChangeValues, 0);
    EXPECT_EQ(Exits, 0);
    EXPECT_EQ(changings, 0);
    EXPECT_EQ(Cancel->property("Tag").value<QObject*>(), Input);

    // InputEscape, once the queue has run, restores the original 5 without any range check.
    InputEscape(Edit());
    QApplication::processEvents();
    EXPECT_EQ(Edit()->text(), QStringLiteral("5"));
    EXPECT_TRUE(RangeErrors.empty());
}

TEST_F(InputFixture, CanExitRefusesAndTheCheckFollowsLater)
{
    WithRangeErrorHandler();
    Enter();
    Retype(QStringLiteral("50"));
    // InputCanExit refuses 50 at once, but the range error is raised only after queued events run.
    // By then the edit has lost the focus.
    EXPECT_FALSE(InputCanExit(Edit()));
    EXPECT_TRUE(RangeErrors.empty());
    QApplication::processEvents();
    EXPECT_EQ(RangeErrors.size(), 1u);
    EXPECT_FALSE(Edit()->IsFocused());

    // InputReenter gives the focus back to the edit through the event queue.
    InputReenter(Edit());
    QApplication::processEvents();
    EXPECT_TRUE(Edit()->IsFocused());

    // A valid entry is committed at once.
    Retype(QStringLiteral("8"));
    const int before = ChangeValues;
    // For a valid entry, InputCanExit commits at once and returns true. It also returns true for a
    // widget that is not an input's edit and for null.
    EXPECT_TRUE(InputCanExit(Edit()));
    EXPECT_GT(ChangeValues, before);
    EXPECT_FALSE(Edit()->IsFocused());
    EXPECT_TRUE(InputCanExit(Other));
    EXPECT_TRUE(InputCanExit(nullptr));
}

TEST_F(InputFixture, SpinStepsAndWrapThroughTheInput)
{
    // With 0..59 and wrap on, stepping up from 59 lands on 0 and OnWrap receives 60, the value
    // before wrapping. Stepping down from 0 reports -1 and lands on 59.
    Input->SetMin(0);
    Input->SetMax(59);
    Input->SetWrap(true);
    Input->SetValue(59);
    std::vector<int32_t> wraps;
    Input->OnWrap = [&](TObject*, int32_t v) { wraps.push_back(v); };
    std::vector<TUDBtnType> clicks;
    Input->OnBtnClick = [&](TObject*, TUDBtnType b) { clicks.push_back(b); };
    TSpinBtn* up = Input->UpDownInt()->BtnUp();
    // A press and release on the up button steps once and leaves the focus on the edit.
    Press(up, up->rect().center());
    Release(up, up->rect().center());
    EXPECT_EQ(Input->Value(), 0);
    EXPECT_EQ(wraps, std::vector<int32_t>{60});
    EXPECT_EQ(clicks, std::vector<TUDBtnType>{btNext});
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    SendKey(Edit(), Qt::Key_Down);
    EXPECT_EQ(Input->Value(), 59);
    EXPECT_EQ(wraps, (std::vector<int32_t>{60, -1}));
}

TEST_F(InputFixture, BeforeChangingLandsStepsAndCommitsOn42)
{
    Input->SetMax(100);
    // Every step is forced to 42. Committing the typed 7 on leaving also passes through this
    // handler, so the value stays 42.
    Input->OnBeforeChanging = [](TObject*, bool&, int32_t& v) { v = 42; };
    Enter();
    SendKey(Edit(), Qt::Key_Up);
    EXPECT_EQ(Input->Value(), 42);
    Retype(QStringLiteral("7"));
    TabAway();
    EXPECT_EQ(Input->Value(), 42);
    Enter();
    SendKey(Edit(), Qt::Key_PageUp);
    EXPECT_EQ(Input->Value(), 42);
}

TEST(NumInputTest, ValueSetBeyondTheRange)
{
    TIntInput input;
    // AutoRange pulls 150 down to the maximum 100, while OrgValue keeps 150 and Changed is true.
    input.SetAutoRange(true);
    input.SetValue(150);
    EXPECT_EQ(input.Value(), 100);
    EXPECT_EQ(input.OrgValue(), 150);
    EXPECT_TRUE(input.Changed());

    TIntInput blank;
    blank.SetBlankAllowed(true);
    // BlankIsMaxInt shows the largest int32_t value as an empty text, while Value still returns
    // it.
    blank.SetBlankIsMaxInt(true);
    blank.SetValue(2147483647);
    EXPECT_EQ(blank.Text(), QString());
    EXPECT_EQ(blank.Value(), 2147483647);

    TFloatInput fl;
    EXPECT_DOUBLE_EQ(fl.Min(), 0);
    EXPECT_DOUBLE_EQ(fl.Max(), 100);
    EXPECT_DOUBLE_EQ(fl.Increment(), 1);
    EXPECT_EQ(fl.Precision(), 2);
    // SetText reads a dot as the decimal point and shows "12,50". The comma form "12,5" is not
    // read and leaves an empty text.
    fl.SetText(QStringLiteral("12.5"));
    EXPECT_EQ(fl.Text(), QStringLiteral("12,50"));
    fl.SetText(QStringLiteral("12,5"));
    EXPECT_EQ(fl.Text(), QString());
    fl.SetAutoRange(true);
    // AutoRange raises -3 to the minimum 0, while OrgValue keeps -3.
    fl.SetValue(-3);
    EXPECT_DOUBLE_EQ(fl.Value(), 0);
    EXPECT_DOUBLE_EQ(fl.OrgValue(), -3);
}

TEST(NumInputTest, FloatInputRangeErrorTextsUseTheEditFormat)
{
    TFloatInput input;
    input.SetMax(10);
    std::vector<QString> texts;
    input.OnRangeError = [&](TObject*, const QString& lo, const QString& hi, const QString& v) {
        texts = {lo, hi, v};
    };
    // The text is set on the inner edit, and CheckValue(true) reports the three texts in the
    // edit's format, with two decimals and a comma.
    input.FloatEdit()->setText(QStringLiteral("12,5"));
    input.CheckValue(true);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("0,00"), QStringLiteral("10,00"), QStringLiteral("12,50")}));
}

TEST(NumInputTest, LayoutPlacesEditBarAndButtons)
{
    TIntInput input;
    // The default 62x24 size leaves a 2-pixel border: the edit sits at (2,2) and is 16 high, the
    // bar fills rows 18..21, and the edit width is the 58 inner pixels minus the up-down and a
    // 2-pixel gap.
    EXPECT_EQ(input.size(), QSize(62, 24));
    input.show();
    const QRect edit = input.Edit()->geometry();
    EXPECT_EQ(edit.topLeft(), QPoint(2, 2));
    EXPECT_EQ(edit.height(), 16);
    EXPECT_EQ(edit.width(), 58 - input.UpDown()->width() - 2);
    EXPECT_EQ(input.ScrollRect(), QRect(QPoint(2, 18), QPoint(edit.right() + 2, 21)));
    // Hiding the scrollbar empties ScrollRect. At height 60 the up-down grows to 33 pixels.
    input.SetShowScrollbar(false);
    EXPECT_TRUE(input.ScrollRect().isEmpty());
    input.resize(62, 60);
    EXPECT_EQ(input.UpDown()->height(), 33);
}

TEST(NumInputTest, ValueBarFillsItsShare)
{
    // Style services are off so the bar is drawn in the plain colours checked below. They are
    // switched back on at the end.
    SetStyleServicesEnabled(false);
    TIntInput input;
    input.resize(102, 24);
    input.show();
    input.SetValue(25);
    const QRect bar = input.ScrollRect();
    // Value 25 of 0..100 fills a quarter of the bar, in integer arithmetic.
    const int filled = bar.width() * 25 / 100;
    auto render = [&] { return input.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QImage image = render();
    const int y = bar.center().y();
    const QRgb mixed = qRgb(64, 96, 96);
    const QRgb face = ColorToQColor(clBtnFace).rgb();
    // The filled colour is MixColors of the two colours at 25. The first and last filled columns
    // have it, and the first unfilled column and the right edge show the button face.
    EXPECT_EQ(ColorToQColor(MixColors(0x808000, 0x0000FF, 25)).rgb(), mixed);
    EXPECT_EQ(image.pixel(bar.left(), y), mixed);
    EXPECT_EQ(image.pixel(bar.left() + filled - 1, y), mixed);
    EXPECT_EQ(image.pixel(bar.left() + filled, y), face);
    EXPECT_EQ(image.pixel(bar.right(), y), face);

    // When disabled, the filled part is drawn in the grey text colour.
    input.setEnabled(false);
    image = render();
    EXPECT_EQ(image.pixel(bar.left(), y), ColorToQColor(clGrayText).rgb());
    input.setEnabled(true);

    // An empty range, with Min equal to Max at 25, gives BarPercent 0 and nothing filled.
    input.SetMin(25);
    input.SetMax(25);
    EXPECT_EQ(input.BarPercent(), 0);
    image = render();
    EXPECT_EQ(image.pixel(bar.left(), y), face);
    SetStyleServicesEnabled(true);
}

TEST(NumInputTest, DraggingOnTheBarSetsTheValue)
{
    TIntInput input;
    input.resize(102, 24);
    input.show();
    const QRect bar = input.ScrollRect();
    int afters = 0;
    input.OnAfterChanging = [&](TObject*) { ++afters; };
    const int y = bar.center().y();
    // At 85 pixels, a press 17 pixels in sets 20 (17/85 of 100), and a drag past the right end
    // clamps to 100. The whole drag fires OnAfterChanging once.
    ASSERT_EQ(bar.width(), 85);
    Press(&input, QPoint(bar.left() + 17, y));
    EXPECT_EQ(input.Value(), 20);
    zk::testing::Move(&input, QPoint(bar.right() + 20, y), Qt::LeftButton);
    EXPECT_EQ(input.Value(), 100);
    Release(&input, QPoint(bar.right() + 20, y));
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(input.BarPercent(), 100);
}

// In a form with a default button, Enter takes the typed value before the
// key goes on to the form; a value out of range is refused as on leaving.
TEST(NumInputTest, EnterInAFormTakesTheValueBeforeTheDefaultButton)
{
    TForm form;
    (new TButton(&form))->SetDefault(true);
    auto* input = new TIntInput(&form);
    input->SetMin(1);
    input->SetMax(12);
    input->SetValue(3);
    int rangeErrors = 0;
    std::vector<int> seen;
    input->OnRangeError = [&](TObject*, const QString&, const QString&, const QString&) { ++rangeErrors; };
    input->OnChangeValue = [&](TObject*) { seen.push_back(input->Value()); };
    form.show();
    QApplication::processEvents();
    ASSERT_TRUE(form.HandlesDialogKey(Qt::Key_Return));

    // setText bypasses the key filter, and only the Return key takes the key path.
    const auto enter = [input](const QString& Text) {
        input->NumEdit()->setText(Text);
        SendKey(input->NumEdit(), Qt::Key_Return, QStringLiteral("\r"));
    };
    enter(QStringLiteral("7"));
    EXPECT_EQ(seen, std::vector<int>{7});
    // 50 is outside 1..12, so Enter raises one range error and commits nothing. The valid 3 that
    // follows is committed.
    enter(QStringLiteral("50"));
    EXPECT_EQ(rangeErrors, 1);
    EXPECT_EQ(seen, std::vector<int>{7});
    enter(QStringLiteral("3"));
    EXPECT_EQ(seen, (std::vector<int>{7, 3}));
}

}  // namespace
