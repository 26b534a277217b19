/*
 * Tests TNumEdit and TFloatEdit, numeric line edits. The tests cover how typed keys are filtered,
 * how MaxLength follows the range bounds, how '<' and '>' rescale the step increment, how texts
 * are read and written with a dot for grouping and a comma for decimals, blank values, the range
 * check on leaving, and pasting. They also check the mark painted behind the digit that the step
 * acts on. Typing goes through the zk::testing key helpers, so the edits' key filters apply, while
 * setText and SetValue bypass those filters. The paint tests grab the widget into an image and
 * find glyphs and the marker colour by scanning pixel columns inside FormattingRect.
 */
#include "controls/num_edit.h"

#include "key_util.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using zk::testing::SendKey;
using zk::testing::TypeText;

namespace {

// Types into an emptied edit.
void Retype(QLineEdit* Edit, const QString& Text)
{
    // Clearing first means each character of Text passes the key filter against an empty field, so
    // the length and minus rules apply from the start.
    Edit->setText(QString());
    TypeText(Edit, Text);
}

TEST(NumEditTest, MaxLengthFollowsTheLongerBound)
{
    TNumEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    // The default bounds allow three characters, so the fourth digit of "1000" is dropped.
    EXPECT_EQ(edit.MaxLength(), 3);
    Retype(&edit, QStringLiteral("1000"));
    EXPECT_EQ(edit.text(), QStringLiteral("100"));

    // A minimum of -100 needs four characters with its sign and becomes the longer bound.
    edit.SetMinValue(-100);
    EXPECT_EQ(edit.MaxLength(), 4);
    Retype(&edit, QStringLiteral("-100"));
    EXPECT_EQ(edit.text(), QStringLiteral("-100"));
    EXPECT_EQ(edit.Value(), -100);

    // A text set by code is never cut.
    edit.SetValue(123456);
    EXPECT_EQ(edit.text(), QStringLiteral("123456"));
}

TEST(NumEditTest, KeyFilterDropsMisplacedMinusAndOtherCharacters)
{
    TNumEdit edit;
    edit.SetMaxValue(100000);
    // The filter drops a minus that would not land at position 0 and drops letters, so "12-a3"
    // leaves "123". A minus typed with the cursor at the front is kept.
    Retype(&edit, QStringLiteral("12-a3"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    edit.setCursorPosition(0);
    TypeText(&edit, QStringLiteral("-"));
    EXPECT_EQ(edit.text(), QStringLiteral("-123"));

    // Ctrl+V carries a control character and does nothing.
    QApplication::clipboard()->setText(QStringLiteral("77"));
    edit.setCursorPosition(4);
    SendKey(&edit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("-123"));
    // Keys without a character take their normal way.
    SendKey(&edit, Qt::Key_Home);
    EXPECT_EQ(edit.cursorPosition(), 0);
    // Delete at position 0 removes the minus.
    SendKey(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
}

TEST(NumEditTest, StepKeysChangeTheIncrementWithinTheirLimits)
{
    struct Case {
        int32_t Step, MinValue, MaxValue;
        QChar Key;
        int32_t Expected;
    };
    // '<' multiplies the step by ten and '>' divides it by ten. The rows where Expected equals
    // Step are those the edit's limits refuse. For example, with a maximum of 100000, 100 rises to
    // 1000 but 1000 stays, and with a minimum of 1, 10 does not drop.
    const Case cases[] = {
        {10, 0, 100000, u'>', 1},       {10, 1, 100000, u'>', 10},    {1000, 0, 100000, u'<', 1000},
        {100, 0, 100000, u'<', 1000},   {100, 0, 1000, u'<', 100},    {1, 0, 100, u'>', 1},
    };
    for (const Case& c : cases) {
        TNumEdit edit;
        edit.SetMaxValue(c.MaxValue);
        edit.SetMinValue(c.MinValue);
        edit.SetIncrement(c.Step);
        std::vector<double> reported;
        // OnIncrementChanged fires only when the step really changes, which the size check ties to
        // Expected != Step.
        edit.OnIncrementChanged = [&](TObject*, double v) { reported.push_back(v); };
        const QString before = edit.text();
        TypeText(&edit, QString(c.Key));
        EXPECT_EQ(edit.Increment(), c.Expected) << c.Step << " " << c.Key.toLatin1();
        // For integers, BtnDigit is the digit count of the step; for example, 1000 gives 4.
        EXPECT_EQ(edit.BtnDigit(), QString::number(c.Expected).size());
        EXPECT_EQ(reported.size(), c.Expected != c.Step ? 1u : 0u);
        // The step keys are consumed and never reach the text.
        EXPECT_EQ(edit.text(), before);
    }

    TFloatEdit floatEdit;
    // With precision 1 the float step cannot fall below 0.1: '>' leaves 0.1, and from 1 it reaches
    // 0.1. '<<' then multiplies it twice, to 10.
    floatEdit.SetPrecision(1);
    floatEdit.SetIncrement(0.1);
    TypeText(&floatEdit, QStringLiteral(">"));
    EXPECT_DOUBLE_EQ(floatEdit.Increment(), 0.1);
    floatEdit.SetIncrement(1);
    TypeText(&floatEdit, QStringLiteral(">"));
    EXPECT_DOUBLE_EQ(floatEdit.Increment(), 0.1);
    TypeText(&floatEdit, QStringLiteral("<<"));
    EXPECT_DOUBLE_EQ(floatEdit.Increment(), 10);
}

TEST(NumEditTest, FloatEditReadsAndWritesLocaleTexts)
{
    TFloatEdit edit;
    // The default text shows two decimals with a comma, while Format keeps the dot pattern
    // "#0.00".
    EXPECT_EQ(edit.text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit.Format(), QStringLiteral("#0.00"));
    // A lone minus, letters and an empty text all read as 0. Spaces around a number are ignored,
    // and dots are taken as grouping.
    const std::pair<QString, double> reads[] = {
        {QStringLiteral("-"), 0},           {QStringLiteral("1.234,5"), 1234.5}, {QStringLiteral(" 7,25 "), 7.25},
        {QStringLiteral("abc"), 0},         {QString(), 0},                      {QStringLiteral("-3,5"), -3.5},
    };
    for (const auto& [text, value] : reads) {
        edit.setText(text);
        EXPECT_DOUBLE_EQ(edit.Value(), value) << text.toStdString();
    }
    edit.SetValue(1234.5);
    // SetValue writes without grouping until SetThousands(true) turns it on. With grouping on and
    // precision 0, Format becomes ",#0".
    EXPECT_EQ(edit.text(), QStringLiteral("1234,50"));
    edit.SetThousands(true);
    EXPECT_EQ(edit.text(), QStringLiteral("1.234,50"));
    edit.SetPrecision(0);
    EXPECT_EQ(edit.Format(), QStringLiteral(",#0"));

    // One decimal separator at most; typing goes through the filter.
    TFloatEdit typed;
    Retype(&typed, QStringLiteral("1,2,5"));
    EXPECT_EQ(typed.text(), QStringLiteral("1,25"));
}

TEST(NumEditTest, BtnDigitFollowsTheFloatStep)
{
    // Each tenfold step moves BtnDigit one place left, except across the decimal separator: 0.1
    // gives 2 but 1 gives 4. A zero step gives 0.
    const std::pair<double, int32_t> cases[] = {{1, 4}, {10, 5}, {0.1, 2}, {0.01, 1}, {0.001, 2}, {0, 0}};
    for (const auto& [step, digit] : cases) {
        TFloatEdit edit;
        edit.SetIncrement(step);
        EXPECT_EQ(edit.BtnDigit(), digit) << step;
    }
}

TEST(NumEditTest, LeaveCheckKeepsTheTextWithoutHandler)
{
    TNumEdit edit;
    // Without an OnRangeError handler, the leave check keeps the out-of-range 500 and still fires
    // OnExit once.
    edit.SetCheckRange(true);
    edit.setText(QStringLiteral("500"));
    int exits = 0;
    edit.OnExit = [&](TObject*) { ++exits; };
    // CMEnter then CMExit stands in for a focus cycle, and the range check runs in CMExit.
    edit.CMEnter();
    edit.CMExit();
    EXPECT_EQ(edit.text(), QStringLiteral("500"));
    EXPECT_EQ(exits, 1);

    int32_t seen = 0;
    // The handler gets the value by reference. Setting accept writes its replacement, 80, into the
    // text.
    edit.OnRangeError = [&](TObject*, int32_t& v, bool& accept) {
        seen = v;
        v = 80;
        accept = true;
    };
    edit.CMExit();
    EXPECT_EQ(seen, 500);
    EXPECT_EQ(edit.text(), QStringLiteral("80"));
}

TEST(NumEditTest, BlankAndThousandsTexts)
{
    TNumEdit edit;
    edit.SetMaxValue(1000000);
    edit.SetBlankAllowed(true);
    // With BlankIsMaxInt, an empty text stands for the largest int32_t value, and SetValue of that
    // value writes an empty text.
    edit.SetBlankIsMaxInt(true);
    edit.setText(QString());
    EXPECT_EQ(edit.Value(), 2147483647);
    edit.SetValue(2147483647);
    EXPECT_EQ(edit.text(), QString());
    edit.SetBlankIsMaxInt(false);
    // With BlankIsMaxInt off, the empty text reads as 5, the new minimum.
    edit.SetMinValue(5);
    EXPECT_EQ(edit.Value(), 5);
    edit.SetValue(12345);
    edit.SetThousands(true);
    EXPECT_EQ(edit.text(), QStringLiteral("12.345"));
    EXPECT_EQ(edit.Value(), 12345);
    // Leading zeros switch grouping off and pad to the width of the maximum 1000000, which is
    // seven characters.
    edit.SetLeadingZeros(true);
    EXPECT_FALSE(edit.Thousands());
    EXPECT_EQ(edit.text(), QStringLiteral("0012345"));
}

TEST(NumEditTest, PasteKeepsTheNumberAndTheLength)
{
    TNumEdit edit;
    // Auto-select is off so that only the explicit selectAll below decides what Paste replaces.
    edit.SetAutoSelect(false);
    edit.setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("12345\nmore"));
    // Only the leading number "12345" of the clipboard text is used, cut to the three-character
    // MaxLength.
    edit.Paste();
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    edit.selectAll();
    edit.Paste();
    // Rewritten as the number the text starts with, else the minimum.
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
}

// The columns holding pixels darker than Threshold, grouped into runs.
std::vector<std::pair<int, int>> DarkRuns(const QImage& Image, const QRect& Rect, int Threshold)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    // The loop runs one column past Rect.right(), where the inner loop is skipped, so a run
    // touching the right edge is still closed.
    for (int x = Rect.left(); x <= Rect.right() + 1; ++x) {
        bool dark = false;
        for (int y = Rect.top(); x <= Rect.right() && y <= Rect.bottom() && !dark; ++y)
            dark = qGray(Image.pixel(x, y)) < Threshold;
        if (dark && start < 0)
            start = x;
        if (!dark && start >= 0) {
            // Runs are inclusive column pairs; for example, dark columns 3, 4, 5 and 8 give (3,5)
            // and (8,8).
            runs.emplace_back(start, x - 1);
            start = -1;
        }
    }
    return runs;
}

// The first and last columns holding the marker colour.
std::pair<int, int> CyanSpan(const QImage& Image, const QRect& Rect)
{
    // The search stops at the first marker pixel in each column. Both fields stay -1 when no
    // column holds the marker.
    int first = -1;
    int last = -1;
    for (int x = Rect.left(); x <= Rect.right(); ++x)
        for (int y = Rect.top(); y <= Rect.bottom(); ++y)
            if (Image.pixel(x, y) == qRgb(224, 255, 255)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

class NumEditPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Edit = std::make_unique<TNumEdit>();
        Edit->resize(120, 24);
        Edit->SetAlignment(taRightJustify);
        // Auto-select is off so that entering does not select the text, since a selection hides
        // the mark.
        Edit->SetAutoSelect(false);
        Edit->SetMaxValue(1000000);
    }
    // Converting to RGB32 makes pixel() values comparable with qRgb and qGray.
    QImage Render() const { return Edit->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::unique_ptr<TNumEdit> Edit;
};

TEST_F(NumEditPaint, MarkedDigitCellLiesBehindItsDigit)
{
    Edit->SetThousands(true);
    Edit->SetValue(12345);
    Edit->SetIncrement(1000);
    // Step 1000 makes BtnDigit 4, which is the '2' of "12.345". The grouping dot is not counted.
    ASSERT_EQ(Edit->BtnDigit(), 4);
    const QRect r = Edit->FormattingRect();
    const auto glyphs = DarkRuns(Render(), r, 128);
    ASSERT_EQ(glyphs.size(), 6u);  // 1 2 . 3 4 5
    EXPECT_EQ(CyanSpan(Render(), r).first, -1);  // not entered: no mark

    // The mark is painted only after CMEnter. Its span must cover glyph 1 ('2') and stay clear of
    // the '1' and the dot.
    Edit->CMEnter();
    const auto [left, right] = CyanSpan(Render(), r);
    ASSERT_GE(left, 0);
    EXPECT_LE(left, glyphs[1].first);
    EXPECT_GE(right, glyphs[1].second);
    EXPECT_GT(left, glyphs[0].second);
    EXPECT_LT(right, glyphs[2].first);

    // A selection hides the mark.
    Edit->selectAll();
    EXPECT_EQ(CyanSpan(Render(), r).first, -1);
}

TEST_F(NumEditPaint, DigitLeftOfTheTextShowsDots)
{
    Edit->SetValue(5);
    // Step 100 on the one-digit text "5" puts BtnDigit two places left of the text. The edit fills
    // those places with dots and marks the leftmost one.
    Edit->SetIncrement(100);
    Render();  // shown once before it is entered
    Edit->CMEnter();
    const QRect r = Edit->FormattingRect();
    const QImage image = Render();
    // Threshold 200 counts lighter pixels than the 128 used above, so the dots are found as runs.
    const auto marks = DarkRuns(image, r, 200);
    ASSERT_EQ(marks.size(), 3u);  // two dots and the 5
    const auto [left, right] = CyanSpan(image, r);
    ASSERT_GE(left, 0);
    EXPECT_LE(left, marks[0].first);
    EXPECT_GE(right, marks[0].second);
    EXPECT_LT(right, marks[1].first);
    // The marked cell is at least one '0' advance wide, less one pixel.
    EXPECT_GE(right - left + 1, QFontMetrics(Edit->font()).horizontalAdvance(u'0') - 1);
}

TEST(NumEditTest, FontTextHeightIsTheFontsHeight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    // FontTextHeight must match QFontMetrics::height for a fixed 20-pixel font.
    EXPECT_EQ(FontTextHeight(font), QFontMetrics(font).height());
}

}  // namespace
