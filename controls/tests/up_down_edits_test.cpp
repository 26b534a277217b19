/*
 * Tests the number and list up-down controls and the grid drawing helpers. The number fixture
 * shows a window with the control, a plain line edit and a cancel button; Enter gives the inner
 * edit focus and Retype replaces its whole text, so focus-out checks, Escape and key handling can
 * be driven with real focus changes. The list fixture holds three items whose data are the
 * integers 10, 20 and 30 stored as object pointers, starting on the middle item. The grid tests
 * paint into white QImages and judge the result by which pixels change colour.
 */
#include "controls/grid_routines.h"
#include "controls/lum_panel.h"
#include "controls/up_down_edits.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/exceptions.h"

#include "key_util.h"
#include "mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <memory>

using zk::testing::Press;
using zk::testing::Release;
using zk::testing::SendKey;
using zk::testing::TypeText;

namespace {

void Click(QWidget* Widget)
{
    // Press and release at the widget's centre with the default button.
    const QPoint centre = Widget->rect().center();
    Press(Widget, centre);
    Release(Widget, centre);
}

// A number input 0..100 on a shown window beside a line edit and a cancel
// button.
class NumUpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(300, 100);
        Input = new TNumUpDown(Window.get());
        Input->move(10, 10);
        Other = new QLineEdit(Window.get());
        Other->move(100, 10);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), Window.get());
        Cancel->move(200, 10);
        // The window is shown, activated and its events processed so that setFocus and focus loss
        // in the tests take effect.
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
    }
    TNumEdit* Edit() const { return Input->NumEdit(); }
    void Enter()
    {
        Edit()->setFocus();
        QApplication::processEvents();
        // An ASSERT inside a helper only returns from the helper; the test goes on unless it
        // checks for failures itself.
        ASSERT_TRUE(Edit()->hasFocus());
    }
    void Retype(const QString& Text)
    {
        // Selecting all first makes the typed text replace the current value instead of being
        // inserted into it.
        Edit()->selectAll();
        TypeText(Edit(), Text);
    }

    std::unique_ptr<QWidget> Window;
    TNumUpDown* Input = nullptr;
    QLineEdit* Other = nullptr;
    QPushButton* Cancel = nullptr;
};

TEST_F(NumUpDownTest, ButtonsAreNeverTallerThan33)
{
    struct Case {
        int Height;
        int Top;
        int UpDownHeight;
    };
    for (const bool themed : {false, true}) {
        SetStyleServicesEnabled(themed);
        TNumUpDown input(Window.get());
        input.show();
        const int inset = themed ? 1 : 0;
        // At height 40 the up-down is capped at 33 and placed at y 3, (40 - 33) / 2 rounded down;
        // at 22 it fills the height less the themed inset of 1 on each side.
        for (const Case& c : {Case{40, 3, 33}, Case{22, inset, 22 - 2 * inset}}) {
            input.resize(62, c.Height);
            EXPECT_EQ(input.UpDown()->y(), c.Top) << themed << c.Height;
            EXPECT_EQ(input.UpDown()->height(), c.UpDownHeight) << themed << c.Height;
            // The up-down sits flush with the right edge inside the inset, and the edit takes the
            // remaining width.
            EXPECT_EQ(input.UpDown()->x() + input.UpDown()->width(), 62 - inset);
            EXPECT_EQ(input.NumEdit()->width(), 62 - 2 * inset - input.UpDown()->width());
        }
        // With the buttons hidden the edit takes the whole inner width, 62 less twice the inset.
        input.SetShowButtons(false);
        EXPECT_TRUE(input.UpDown()->isHidden());
        EXPECT_EQ(input.NumEdit()->width(), 62 - 2 * inset);
    }
    SetStyleServicesEnabled(true);
}

TEST_F(NumUpDownTest, LeavingChecksTheRange)
{
    // With AutoRange the value is pulled into the range.
    Input->SetAutoRange(true);
    Enter();
    Retype(QStringLiteral("150"));
    // With AutoRange a tab out of 150 pulls the value to the maximum of 100 and lets the focus go.
    SendKey(Edit(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(Input->Value(), 100);
    EXPECT_FALSE(Edit()->hasFocus());

    // Without it the focus stays in the edit.
    Input->SetAutoRange(false);
    Enter();
    Retype(QStringLiteral("150"));
    // Without AutoRange the out-of-range 150 is kept and the focus stays in the edit.
    SendKey(Edit(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Input->Value(), 150);

    // A handler answers the value.
    Input->OnRangeError = [](TObject*, int32_t& NewValue, bool& Accept) {
        EXPECT_EQ(NewValue, 150);
        NewValue = 77;
        Accept = true;
    };
    Other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Input->Value(), 77);
    EXPECT_TRUE(Other->hasFocus());
}

TEST_F(NumUpDownTest, CancelButtonClickChecksNothing)
{
    int rangeErrors = 0;
    Input->OnRangeError = [&](TObject*, int32_t&, bool&) { ++rangeErrors; };
    // With a cancel button set, moving the focus to it by mouse skips the range check: no
    // OnRangeError, and 150 stays.
    Input->SetCancelButton(Cancel);
    Enter();
    Retype(QStringLiteral("150"));
    Cancel->setFocus(Qt::MouseFocusReason);
    Press(Cancel, QPoint(5, 5));
    Release(Cancel, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), Cancel);
    EXPECT_EQ(rangeErrors, 0);
    EXPECT_EQ(Input->Value(), 150);
}

TEST_F(NumUpDownTest, FirstDigitAfterAButtonRemovesTheSeparators)
{
    // Max 50000 allows 1233, which is shown with a group separator.
    Input->SetMax(50000);
    Input->SetValue(1233);
    EXPECT_EQ(Input->Text(), QStringLiteral("1.233"));
    QString seen;
    Input->OnKeyDown = [&](TObject* Sender, int&, TShiftState) {
        EXPECT_EQ(Sender, Input);
        seen = Input->Text();
    };
    int clicks = 0;
    Input->OnBtnClick = [&](TObject*, TUDBtnType Button) {
        EXPECT_EQ(Button, btNext);
        ++clicks;
    };
    // A button click steps to 1234, reports btNext and puts the focus in the edit.
    Click(Input->UpDown()->UpButton());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_EQ(Input->Text(), QStringLiteral("1.234"));
    Edit()->setCursorPosition(Edit()->text().size());
    // The first digit typed after the click removes the separators: OnKeyDown already sees 1234,
    // and the digit is appended to give 12345.
    SendKey(Edit(), Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(seen, QStringLiteral("1234"));
    EXPECT_EQ(Input->Text(), QStringLiteral("12345"));

    // Only the first key after a press does so.
    Input->SetValue(2000);
    // The value set by code here was not produced by a button press, so the separator in 2.000
    // stays when a key arrives.
    SendKey(Edit(), Qt::Key_Home);
    SendKey(Edit(), Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(seen, QStringLiteral("2.000"));
}

TEST_F(NumUpDownTest, EscapeReturnsToTheValueSetByCode)
{
    Input->SetValue(10);
    int keys = 0;
    Input->OnKeyDown = [&](TObject*, int&, TShiftState) { ++keys; };
    Enter();
    Click(Input->UpDown()->UpButton());
    Click(Input->UpDown()->UpButton());
    EXPECT_EQ(Input->Value(), 12);
    // Escape restores 10, the value last set by SetValue, discarding the two button steps; the
    // counter stays 0, so neither Escape nor the clicks reach OnKeyDown.
    SendKey(Edit(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Input->Value(), 10);
    EXPECT_EQ(Input->Text(), QStringLiteral("10"));
    EXPECT_EQ(keys, 0);

    // Also after typing.
    Retype(QStringLiteral("33"));
    SendKey(Edit(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Input->Text(), QStringLiteral("10"));

    // PageUp jumps to the maximum of 100 and PageDown to the minimum of 0.
    SendKey(Edit(), Qt::Key_PageUp);
    EXPECT_EQ(Input->Value(), 100);
    SendKey(Edit(), Qt::Key_PageDown);
    EXPECT_EQ(Input->Value(), 0);
}

TEST_F(NumUpDownTest, ButtonStepNotifiesTwiceAndTextsFollowTheRules)
{
    int changes = 0;
    Input->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Input);
        ++changes;
    };
    Input->SetValue(5);
    changes = 0;
    // A single button step raises OnChange twice.
    Click(Input->UpDown()->UpButton());
    EXPECT_EQ(changes, 2);

    // Blank text empties the control and detaches the up-down; text with surrounding spaces is
    // trimmed, reattached and read as 42; non-numeric text empties it again.
    Input->SetText(QStringLiteral("  "));
    EXPECT_EQ(Input->Text(), QString());
    EXPECT_EQ(Input->UpDown()->Associate(), nullptr);
    Input->SetText(QStringLiteral(" 42 "));
    EXPECT_EQ(Input->UpDown()->Associate(), Edit());
    EXPECT_EQ(Input->Value(), 42);
    Input->SetText(QStringLiteral("abc"));
    EXPECT_EQ(Input->Text(), QString());

    Input->SetAutoRange(true);
    // With AutoRange, 500 is pulled to 100, and lowering Max to 50 moves the up-down's position
    // along with it.
    Input->SetValue(500);
    EXPECT_EQ(Input->Value(), 100);
    Input->SetMax(50);
    EXPECT_EQ(Input->UpDown()->Position(), 50);
}

TEST_F(NumUpDownTest, ReadOnlyAndThemedFrame)
{
    // Read-only makes the edit read-only, disables the up-down and gives the frame its read-only
    // state; disabling takes precedence over read-only for the frame.
    Input->SetReadOnly(true);
    EXPECT_TRUE(Edit()->isReadOnly());
    EXPECT_FALSE(Input->UpDown()->isEnabled());
    EXPECT_EQ(Input->FrameState(), ufsReadOnly);
    Input->setEnabled(false);
    EXPECT_EQ(Input->FrameState(), ufsDisabled);
    Input->setEnabled(true);
    // Enabling passes the state to the up-down even when read-only.
    EXPECT_TRUE(Input->UpDown()->isEnabled());
    Input->SetReadOnly(false);
    Enter();
    // Focus in the edit gives the focused frame, and losing it back to Other gives the normal
    // frame.
    EXPECT_EQ(Input->FrameState(), ufsFocused);
    Other->setFocus();
    EXPECT_EQ(Input->FrameState(), ufsNormal);
}

TEST_F(NumUpDownTest, MouseEventsArriveInTheControlsCoordinates)
{
    QPoint down;
    Input->OnMouseDown = [&](TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
        EXPECT_EQ(Sender, Input);
        down = QPoint(X, Y);
    };
    QToolButton* up = Input->UpDown()->UpButton();
    // A press on the up button is reported with the control as sender and with coordinates mapped
    // into the control.
    Press(up, QPoint(2, 3));
    Release(up, QPoint(2, 3));
    EXPECT_EQ(down, up->mapTo(Input, QPoint(2, 3)));
    Press(Edit(), QPoint(4, 5));
    Release(Edit(), QPoint(4, 5));
    EXPECT_EQ(down, Edit()->mapTo(Input, QPoint(4, 5)));
}

class ListUpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each item carries an integer as its data pointer; Value and SetValue work with these
        // numbers.
        List.AddItem(QStringLiteral("A"), reinterpret_cast<TObject*>(intptr_t(10)));
        List.AddItem(QStringLiteral("B"), reinterpret_cast<TObject*>(intptr_t(20)));
        List.AddItem(QStringLiteral("C"), reinterpret_cast<TObject*>(intptr_t(30)));
        List.SetItemIndex(1);
        List.OnChange = [this](TObject*) { ++Changes; };
    }
    TListUpDown List;
    int Changes = 0;
};

TEST_F(ListUpDownTest, KeysStepThroughTheList)
{
    struct Case {
        TUDOrientation Orientation;
        int Key;
        QString Shown;
    };
    // Vertical: Up goes to the previous item and Down to the next, and from the middle of three
    // both page keys reach the end. Horizontal: the directions swap, so PageUp and Up lead to C
    // and PageDown to A.
    const Case cases[] = {
        {udVertical, Qt::Key_Up, QStringLiteral("A")},
        {udVertical, Qt::Key_Down, QStringLiteral("C")},
        {udVertical, Qt::Key_PageDown, QStringLiteral("C")},
        {udVertical, Qt::Key_PageUp, QStringLiteral("A")},
        {udHorizontal, Qt::Key_PageUp, QStringLiteral("C")},
        {udHorizontal, Qt::Key_Up, QStringLiteral("C")},
        {udHorizontal, Qt::Key_PageDown, QStringLiteral("A")},
    };
    for (const Case& c : cases) {
        List.SetOrientation(c.Orientation);
        List.SetItemIndex(1);
        SendKey(&List, c.Key);
        EXPECT_EQ(List.Text(), c.Shown) << c.Orientation << " " << c.Key;
    }
    // Left and Right are not the control's.
    List.SetItemIndex(1);
    // Left is left to other handlers, so the index stays 1.
    SendKey(&List, Qt::Key_Left);
    EXPECT_EQ(List.ItemIndex(), 1);
}

TEST_F(ListUpDownTest, ClearingAndRefilling)
{
    // Clearing leaves index -1, empty text and Value 0, and raises OnChange once.
    List.ClearItems();
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_EQ(List.Text(), QString());
    EXPECT_EQ(List.Value(), 0);
    EXPECT_EQ(Changes, 1);
    Changes = 0;
    TStringList items;
    items.Add(QStringLiteral("X"));
    items.Add(QStringLiteral("Y"));
    // Refilling selects the first item, raises OnChange once and sets the up-down's Max to the
    // last index, 2 - 1 = 1.
    List.SetItems(items);
    EXPECT_EQ(List.ItemIndex(), 0);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(List.UpDown()->Max(), 1);
}

TEST_F(ListUpDownTest, ButtonsAndSelectionByTextAndData)
{
    List.resize(124, 22);
    List.SetItemIndex(1);
    int clicks = 0;
    List.OnBtnClick = [&](TObject* Sender, TUDBtnType) {
        EXPECT_EQ(Sender, &List);
        ++clicks;
    };
    // The up button moves to the previous item, from B to A, and reports one OnBtnClick with the
    // list as sender.
    Click(List.UpDown()->UpButton());
    EXPECT_EQ(List.Text(), QStringLiteral("A"));
    EXPECT_EQ(clicks, 1);

    // SetValue selects by data and SetText by caption; an unknown caption leaves the selection
    // unchanged.
    List.SetValue(30);
    EXPECT_EQ(List.Text(), QStringLiteral("C"));
    List.SetText(QStringLiteral("B"));
    EXPECT_EQ(List.Value(), 20);
    List.SetText(QStringLiteral("Z"));
    EXPECT_EQ(List.Value(), 20);

    // Indexes outside the list clamp: 7 becomes 2, the last index, and -5 becomes 0.
    List.SetItemIndex(7);
    EXPECT_EQ(List.ItemIndex(), 2);
    List.SetItemIndex(-5);
    EXPECT_EQ(List.ItemIndex(), 0);
}

TEST(GridRoutines, CellTextLayouts)
{
    QImage image(200, 80, QImage::Format_ARGB32);
    // Collects each pixel row that holds any non-white pixel, so the first and last entry give the
    // vertical extent of the ink.
    const auto rows = [&] {
        std::vector<int> inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    inked.push_back(y);
                    break;
                }
        return inked;
    };
    const auto draw = [&](TTextLayout Layout) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // The text holds a carriage return between two words; the layout decides how it is drawn.
        DrawCellText(&painter, QStringLiteral("Eins\rZwei"), QRect(0, 0, 200, 80), taLeftJustify, Layout, true, false);
    };
    const int lineHeight = QFontMetrics(QApplication::font()).height();

    // With tlTop the ink spans less than one line and starts within the first line, so only one
    // line is drawn.
    draw(tlTop);
    std::vector<int> inked = rows();
    ASSERT_FALSE(inked.empty());
    EXPECT_LT(inked.back() - inked.front(), lineHeight);
    EXPECT_LT(inked.front(), lineHeight);

    draw(tlCenter);
    inked = rows();
    ASSERT_FALSE(inked.empty());
    EXPECT_GT(inked.back() - inked.front(), lineHeight);
    // With tlCenter both lines are drawn, centred in the 80-pixel rect; with a line height of 16,
    // for example, they lie between (80 - 32) / 2 = 24 and 56.
    const int top = (80 - 2 * lineHeight) / 2;
    EXPECT_GE(inked.front(), top);
    EXPECT_LE(inked.back(), top + 2 * lineHeight);
}

TEST(GridRoutines, EmbossedTextIsHighlightBelowRightOfShadow)
{
    QImage image(100, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(20);
        // Without antialiasing every pixel is either white or one of the exact emboss colours, so
        // equality comparisons work.
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        DrawCellText(&painter, QStringLiteral("I"), QRect(0, 0, 100, 30), taLeftJustify, tlCenter, false, true);
    }
    const QColor shadow = ColorToQColor(clBtnShadow);
    const QColor highlight = ColorToQColor(clBtnHighlight);
    // The rightmost shadow pixel of a row has the highlight one right and one down.
    int checked = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == shadow)
                last = x;
        // Rows whose last shadow pixel has no shadow below it are skipped, so the check only runs
        // within the stroke.
        if (last < 0 || image.pixelColor(last, y + 1) != shadow)
            continue;
        EXPECT_EQ(image.pixelColor(last + 1, y + 1), highlight) << y;
        ++checked;
    }
    // More than three checked rows make sure the emboss rule was tested at all.
    EXPECT_GT(checked, 3);
}

TEST(GridRoutines, CheckBoxesEditLineAndErrors)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    const QSize cell = CheckBoxGlyphSize();
    const QRect rect(0, 0, 40, 40);
    // The glyph is centred in the 40 by 40 rect.
    const int left = (40 - cell.width()) / 2;
    const int top = (40 - cell.height()) / 2;
    const QColor shadow = ColorToQColor(clBtnShadow);
    const auto draw = [&](TCheckBoxState State, bool Flat, bool Enabled) {
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawCheckBox(&painter, rect, State, Flat, Enabled);
    };
    // Flat: a shadow frame inset by one, a mark only when checked.
    draw(cbUnchecked, true, true);
    // Flat unchecked: a shadow frame one pixel in from the glyph's corner, a white corner and a
    // white centre; flat grayed and disabled keeps the centre white too.
    EXPECT_EQ(image.pixelColor(left + 1, top + 1), shadow);
    EXPECT_EQ(image.pixelColor(left, top), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(left + cell.width() / 2, top + cell.height() / 2), QColor(Qt::white));
    draw(cbGrayed, true, false);
    EXPECT_EQ(image.pixelColor(left + cell.width() / 2, top + cell.height() / 2), QColor(Qt::white));
    draw(cbChecked, true, true);
    const QImage flatChecked = image;
    int marked = 0;
    // Counts pixels inside the frame that are neither white nor shadow, i.e. the check mark.
    for (int y = top + 2; y < top + cell.height() - 2; ++y)
        for (int x = left + 2; x < left + cell.width() - 2; ++x)
            marked += flatChecked.pixelColor(x, y) != QColor(Qt::white) && flatChecked.pixelColor(x, y) != shadow;
    EXPECT_GT(marked, 3);

    // Plain: the style's indicator, different for each state and greyed when disabled.
    std::vector<QImage> plain;
    // The plain indicator must differ between unchecked, checked, grayed and disabled checked, and
    // never paint the rect's corner.
    for (const auto& [state, enabled] : {std::pair{cbUnchecked, true}, std::pair{cbChecked, true},
                                         std::pair{cbGrayed, true}, std::pair{cbChecked, false}}) {
        draw(state, false, enabled);
        plain.push_back(image);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }
    for (size_t i = 0; i < plain.size(); ++i)
        for (size_t j = i + 1; j < plain.size(); ++j)
            EXPECT_NE(plain[i], plain[j]) << i << j;

    QFont font;
    font.setPixelSize(13);
    // An edit line is three pixels taller than the font's line height.
    EXPECT_EQ(EditTextHeight(font), QFontMetrics(font).height() + 3);

    try {
        // RaiseGridError throws EInvalidGridOperation carrying the given message.
        RaiseGridError(QStringLiteral("Ungültige Zeile"));
        FAIL();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ungültige Zeile"));
    }

    QWidget parent;
    QWidget child(&parent);
    child.move(7, 9);
    QWidget sibling(&parent);
    sibling.move(20, 2);
    // The child at (7, 9) maps (1, 1) to (8, 10) in the parent; relative to the sibling at (20, 2)
    // that is (8 - 20, 10 - 2) = (-12, 8).
    EXPECT_EQ(ConvertClientPoint(&child, &parent, QPoint(1, 1)), QPoint(8, 10));
    EXPECT_EQ(ConvertClientPoint(&child, &sibling, QPoint(1, 1)), QPoint(-12, 8));
}

}  // namespace
