#include "drawing/gp_text_measure.h"

#include "drawing/my_graphics.h"
#include "drawing/tests/text_canvas.h"

#include <gtest/gtest.h>

#include <numeric>
#include <numbers>

namespace {

class TextMeasure : public ::testing::Test {
protected:
    TextCanvas FCanvas{200, 100};
    TGPFont FFont{QStringLiteral("Arial"), 20, FontStyleRegular, UnitPixel};

    TMyGraphics& G() { return FCanvas.G(); }
    float W(const QString& s) { return G().TextWidth(&FFont, s); }
    // The sum of the single characters' widths, as the line splitting adds.
    float CharSum(const QString& s)
    {
        float sum = 0;
        for (QChar c : s)
            sum += W(QString(c));
        return sum;
    }
    // Lines for a straight run of MaxWidth: a huge radius, a tiny angle.
    TTextLines Split(const QString& text, float maxWidth, bool wordWrap)
    {
        const float radius = 10000;
        TTextLines lines;
        SplitCircularText(G(), &FFont, text, radius, maxWidth * 360 / (2 * std::numbers::pi_v<float> * radius), 0,
                          wordWrap, lines);
        return lines;
    }
};

}  // namespace

TEST(LastBreakPos, CountsWhatStaysOnTheLine)
{
    const struct { const char* text; int expected; } cases[] = {
        {"abcde fghij", 5},  // the blank goes to the next line
        {"abcd-efgh", 5},    // the hyphen stays
        {"abcdefgh", 0},
        {"", 0},
        {"ab(cd", 2},        // breaks before "("
        {"ab)cd", 3},        // after ")"
        {"a b-c", 4},        // the last break character counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(LastBreakPos(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(LastBreakPos(QStringLiteral("10\u20AC")), 3);
    EXPECT_EQ(LastBreakPos(QStringLiteral("5\u00B0C")), 2);
    EXPECT_EQ(BreakChars.size(), 16);
}

TEST_F(TextMeasure, WidthsOfEmptyAndBlankTexts)
{
    EXPECT_EQ(W(QString()), 0.0f);
    const float blanks = W(QStringLiteral("   "));
    EXPECT_GT(blanks, 0.0f);
    EXPECT_GT(blanks, W(QStringLiteral("  ")));
    EXPECT_GT(MeasureTextBounds(G(), QStringLiteral("   "), &FFont).Width, 0.0f);
    EXPECT_GT(W(QStringLiteral("mm")), W(QStringLiteral("m")));
    EXPECT_GT(HyphenWidth(G(), &FFont), 0.0f);
    EXPECT_LT(HyphenWidth(G(), &FFont), W(QStringLiteral("m")));
}

TEST_F(TextMeasure, TextBoundsIgnoreTheRotation)
{
    const TGPRectF plain = MeasureTextBounds(G(), QStringLiteral("Hallo"), &FFont);
    G().RotateDeg(TGPPointF{0, 0}, 30);
    const TGPRectF rotated = MeasureTextBounds(G(), QStringLiteral("Hallo"), &FFont);
    EXPECT_NEAR(rotated.Width, plain.Width, 0.01);
    EXPECT_NEAR(rotated.Height, plain.Height, 0.01);
    TGPMatrix m;
    G().GetTransform(&m);
    EXPECT_NE(m.GetElements()[1], 0.0f);  // the caller's rotation is back
}

TEST_F(TextMeasure, WordWrapBreaksAfterTheLastBreakCharacter)
{
    const TTextLines lines = Split(QStringLiteral("aaaa bbbb"), CharSum(QStringLiteral("aaaa bb")) + 0.01f, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].tlText, QStringLiteral("aaaa"));
    EXPECT_EQ(lines[1].tlText, QStringLiteral("bbbb"));
    for (const TTextLine& line : lines) {
        ASSERT_EQ(line.tlWidths.size(), size_t(line.tlText.size()));
        EXPECT_NEAR(line.tlLength, std::accumulate(line.tlWidths.begin(), line.tlWidths.end(), 0.0f), 1e-3);
    }
    // Without a break character the word is cut where it no longer fits.
    const TTextLines cut = Split(QStringLiteral("abcdefgh"), CharSum(QStringLiteral("abcde")) + 0.01f, true);
    ASSERT_GE(cut.size(), 2u);
    EXPECT_EQ(cut[0].tlText, QStringLiteral("abcde"));
    EXPECT_EQ(cut[1].tlText, QStringLiteral("fgh"));
}

TEST_F(TextMeasure, WithoutWordWrapALongLineEndsInAnEllipsis)
{
    const QString ellipsis(QChar(0x2026));
    const TTextLines lines =
        Split(QStringLiteral("abcdefgh\nij\rxy"), CharSum(QStringLiteral("abcd")) + 0.01f, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].tlText, QStringLiteral("abc") + ellipsis);
    EXPECT_NEAR(lines[0].tlLength, CharSum(QStringLiteral("abc")) + W(ellipsis), 1e-3);
    EXPECT_EQ(lines[0].tlWidths.back(), W(ellipsis));
    EXPECT_EQ(lines[1].tlText, QString());  // the carriage return ends an empty line
    EXPECT_EQ(lines[2].tlText, QStringLiteral("xy"));

    // Not even one character fits: the line stays empty.
    const TTextLines none = Split(QStringLiteral("Wort"), 0.5f, false);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].tlText.isEmpty());
    EXPECT_EQ(none[0].tlLength, 0.0f);
}

TEST_F(TextMeasure, CircleLinesShrinkAndStopInsideTheCircle)
{
    const float h = G().TextSize(QStringLiteral("Xy"), &FFont).Height;
    TTextLines lines;
    SplitCircularText(G(), &FFont, QStringLiteral("abc"), h * 0.9f, 0, 0, true, lines);
    EXPECT_TRUE(lines.empty());

    // Equal angles span the whole circle: the circumference is the length.
    const float radius = 2.5f * h;
    const QString text(80, QChar('i'));
    SplitCircularText(G(), &FFont, text, radius, 0, 0, true, lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines[0].tlLength, 2 * std::numbers::pi_v<float> * radius);
    EXPECT_GT(lines[0].tlLength + W(QStringLiteral("i")), 2 * std::numbers::pi_v<float> * radius);
    // At most as many lines as the radius has line heights.
    EXPECT_LE(lines.size(), 2u);
}

TEST_F(TextMeasure, ColouredPiecesFlowAndJustify)
{
    const TGPRectF out{10, 20, 180, 60};
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const float block = 8;
    const float lineHeight = 12;
    TTxtPos pos;

    // Piece 2 starts a new line although it would fit.
    GetMultiColorTextPos(G(), &FFont, out, texts, StringAlignmentNear, StringAlignmentNear, block, lineHeight, 2, pos,
                         TGPColors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_FLOAT_EQ(pos[0].X, out.X);
    EXPECT_FLOAT_EQ(pos[0].Y, out.Y);
    EXPECT_FLOAT_EQ(pos[1].X, out.X + W(QStringLiteral("a")) + 2 * block);
    EXPECT_FLOAT_EQ(pos[1].Y, out.Y);
    EXPECT_FLOAT_EQ(pos[2].X, out.X);
    EXPECT_FLOAT_EQ(pos[2].Y, out.Y + lineHeight);

    // A piece without a colour reserves no block; one line, centred both
    // ways, or on the bottom edge.
    const TGPColors colours{0, 0xFF00FF00, 0};
    GetMultiColorTextPos(G(), &FFont, out, texts, StringAlignmentCenter, StringAlignmentFar, block, lineHeight, -1,
                         pos, colours);
    const float line = W(QStringLiteral("a")) + W(QStringLiteral("b")) + 2 * block + W(QStringLiteral("c"));
    EXPECT_FLOAT_EQ(pos[0].X, out.X + (out.Width - line) / 2);
    EXPECT_FLOAT_EQ(pos[1].X, pos[0].X + W(QStringLiteral("a")));
    EXPECT_FLOAT_EQ(pos[2].X, pos[1].X + W(QStringLiteral("b")) + 2 * block);
    for (const TGPPointF& p : pos)
        EXPECT_FLOAT_EQ(p.Y, out.Y + out.Height - lineHeight);
    GetMultiColorTextPos(G(), &FFont, out, texts, StringAlignmentFar, StringAlignmentCenter, block, lineHeight, -1,
                         pos, TGPColors{});
    EXPECT_FLOAT_EQ(pos[0].Y, out.Y + (out.Height - lineHeight) / 2);
    EXPECT_NEAR(pos[2].X + W(QStringLiteral("c")), out.X + out.Width, 1e-3);
}
