/*
 * Tests block text layout in a rectangle and envelope text layout inside a path, using a sans face
 * 100 units high. The helpers turn the output path into per-figure bounds and group those into
 * lines by their bottoms. Each check then counts glyph figures per line and compares line widths
 * with the ink widths of unbroken runs; blanks draw no figure. The fixture measures the advances
 * of 'I' and a blank once, and InkWidth lays text out on a very wide rectangle so it stays on one
 * line. EnvelopeTextTest reuses that fixture for a circle, a ring and an envelope too small for
 * any line.
 */
#include "drawing/gp_envelope_text.h"

#include "platform/gdi/gdi_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TGPLogFont Sans100()
{
    TGPLogFont lf;
    // A negative height asks for a character height of 100 units.
    lf.lfHeight = -100;
    lf.lfFaceName = QStringLiteral("Liberation Sans");
    return lf;
}

// The bounds of each figure of a path.
std::vector<TGPRectF> FigureBounds(const TGPGraphicsPath& path)
{
    // Each start point opens a new rectangle at that point, and every later point of the figure
    // widens it. The path must therefore begin with a start point.
    std::vector<TGPRectF> result;
    const auto& pts = path.Points();
    const auto& types = path.Types();
    for (size_t k = 0; k < pts.size(); ++k) {
        if ((types[k] & PathPointTypePathTypeMask) == PathPointTypeStart)
            result.push_back(TGPRectF{pts[k].X, pts[k].Y, 0, 0});
        TGPRectF& r = result.back();
        const float l = std::min(r.X, pts[k].X), t = std::min(r.Y, pts[k].Y);
        const float rr = std::max(r.GetRight(), pts[k].X), bb = std::max(r.GetBottom(), pts[k].Y);
        r = TGPRectF{l, t, rr - l, bb - t};
    }
    return result;
}

// Holds a line's figure count and outer extent. Left and Right start far out, so the first figure
// added sets them.
struct TLineBox {
    int Figures = 0;
    float Left = 1e9f;
    float Right = -1e9f;
    float Bottom = -1e9f;
    float Width() const { return Right - Left; }
};

// Figures grouped into lines by their bottom, rounded to Step.
std::vector<TLineBox> Lines(const TGPGraphicsPath& path, float Step)
{
    // The key is the bottom measured in line steps, rounded. With a step of 115, bottoms of 90 and
    // 100 both give key 1 and 205 gives 2. std::map keeps keys ascending, so lines come out top to
    // bottom.
    std::map<long, TLineBox> lines;
    for (const TGPRectF& r : FigureBounds(path)) {
        TLineBox& l = lines[std::lround(r.GetBottom() / Step)];
        ++l.Figures;
        l.Left = std::min(l.Left, r.X);
        l.Right = std::max(l.Right, r.GetRight());
        l.Bottom = std::max(l.Bottom, r.GetBottom());
    }
    std::vector<TLineBox> result;
    for (const auto& [key, line] : lines)
        result.push_back(line);
    return result;
}

class BlockTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Text.SetFont(Sans100(), true);
        Metrics = TGdiFont(Sans100()).TextMetrics();
        // Advances are taken with a null previous character, so each one is for the glyph on its
        // own.
        I = Text.GetCharAdvance(QChar(), QLatin1Char('I'));
        Blank = Text.GetCharAdvance(QChar(), QLatin1Char(' '));
    }
    // Lays out into a rectangle at the origin; the line step.
    float Layout(TGPGraphicsPath& out, const QString& s, float width, TBTJustification j, bool doScale = false,
                 int* result = nullptr)
    {
        // The 10000-high rectangle leaves room for every line. lh goes in as 1 and comes back as
        // the line step the layout used.
        float lh = 1;
        TGPRectF bounds;
        const int r = Text.GetBlockText(&out, s, TGPRectF{0, 0, width, 10000}, j, StringAlignmentNear, false,
                                        doScale, false, QString(), bounds, lh);
        // The return value counts characters laid out; ten 'I's give 10 in the hard justification
        // test.
        if (result)
            *result = r;
        return lh;
    }
    // The width the glyphs' outlines of s take on one unbroken line.
    float InkWidth(const QString& s)
    {
        TGPGraphicsPath out;
        // A width of 100000 keeps any test string on one line, so the bounds give the ink of an
        // unbroken run.
        Layout(out, s, 100000, btjustLeft);
        TGPRectF b;
        out.GetBounds(b);
        return b.Width;
    }

    TGPBlockText Text;
    TTextMetric Metrics;
    float I = 0;
    float Blank = 0;
};

TEST_F(BlockTextTest, DefaultsAndBreakTypes)
{
    TGPBlockText fresh;
    float mn = 0, mx = 0;
    fresh.GetScaleMargins(mn, mx);
    // The defaults are scale margins of 0.99 and 1.02, hyphen character 45 and full justification.
    EXPECT_FLOAT_EQ(mn, 0.99f);
    EXPECT_FLOAT_EQ(mx, 1.02f);
    EXPECT_EQ(fresh.Hyphen(), QChar(45));
    EXPECT_EQ(fresh.Justification(), btjustFull);
    fresh.SetScaleMargins(0.5f, 2);
    fresh.GetScaleMargins(mn, mx);
    EXPECT_FLOAT_EQ(mn, 0.5f);
    EXPECT_FLOAT_EQ(mx, 2);

    struct Case {
        char16_t Prev, Ch;
        uint8_t Type;
    };
    // The type depends on the previous and current character together. A line feed gives 4
    // whatever precedes it, a carriage return gives 5, and a character after a hyphen or slash
    // gives 3. A blank gives 7 unless it follows a hyphen; character 166 gives 11; letters, or a
    // hyphen with no previous character, give 0.
    for (const Case& c : {Case{u'a', u'\n', 4}, Case{u'-', u'\n', 4}, Case{u'a', u'\r', 5}, Case{u'-', u'b', 3},
                          Case{u'/', u'b', 3}, Case{u'-', u' ', 3}, Case{u'a', u' ', 7}, Case{0, u' ', 7},
                          Case{u'a', 166, 11}, Case{u'a', u'b', 0}, Case{0, u'-', 0}}) {
        EXPECT_EQ(fresh.GetBreakType(QChar(c.Prev), QChar(c.Ch)), c.Type) << int(c.Prev) << " " << int(c.Ch);
    }
    EXPECT_EQ(fresh.GetBreakTypeAt(QStringLiteral("a-b"), 3, 3), 3);
    EXPECT_EQ(fresh.GetBreakTypeAt(QStringLiteral(" b"), 1, 2), 7);
}

TEST_F(BlockTextTest, FullJustificationSpreadsGlyphsAndLeavesTheLastLine)
{
    const QString first = QStringLiteral("II III");
    // W holds "II III" plus two 'I' advances. Adding " III" would need a blank and three more
    // 'I's, so the text breaks after "II III".
    const float W = InkWidth(first) + 2 * I;  // "II III III" does not fit
    TGPGraphicsPath out;
    const float step = Layout(out, QStringLiteral("II III III"), W, btjustFull);
    // The step is the rounded sum of ascent, descent and external leading.
    EXPECT_FLOAT_EQ(step, float(std::lround(Metrics.tmAscent + Metrics.tmDescent + Metrics.tmExternalLeading)));
    const std::vector<TLineBox> lines = Lines(out, step);
    ASSERT_EQ(lines.size(), 2u);
    // There are five figures because the blank draws none.
    EXPECT_EQ(lines[0].Figures, 5);
    const float bw = InkWidth(first);
    const float m = float(first.size());
    // The spare width W - bw is split into m = 6 shares, one per character of "II III". The last
    // share falls after the last glyph's ink, so the ink grows by five shares: with 60 spare, by
    // 50.
    EXPECT_NEAR(lines[0].Width(), bw + (m - 1) * (W - bw) / m, 0.05);
    EXPECT_NEAR(lines[0].Left, 0, 0.01);
    // The first baseline sits at the ascent, and 'I' has nothing below its baseline.
    EXPECT_NEAR(lines[0].Bottom, Metrics.tmAscent, 0.5);
    EXPECT_EQ(lines[1].Figures, 3);
    // The last line is not spread, so it keeps its plain ink width.
    EXPECT_NEAR(lines[1].Width(), InkWidth(QStringLiteral("III")), 0.05);
    EXPECT_NEAR(lines[1].Bottom, Metrics.tmAscent + step, 0.5);

    // Scaling instead of spreading fills the width exactly.
    TGPGraphicsPath scaled;
    Layout(scaled, QStringLiteral("II III III"), W, btjustFull, true);
    EXPECT_NEAR(Lines(scaled, step)[0].Width(), W, 0.05);
}

TEST_F(BlockTextTest, HardJustificationBreaksAtTheLastCharacterThatFits)
{
    // 4.5 'I' advances hold four 'I's, so ten break into 4, 4 and 2, and the return value counts
    // all ten.
    const float W = 4.5f * I;
    TGPGraphicsPath out;
    int result = 0;
    const float step = Layout(out, QStringLiteral("IIIIIIIIII"), W, btjustHard, false, &result);
    EXPECT_EQ(result, 10);
    const std::vector<TLineBox> lines = Lines(out, step);
    ASSERT_EQ(lines.size(), 3u);
    const float bw = InkWidth(QStringLiteral("IIII"));
    for (int k : {0, 1}) {
        EXPECT_EQ(lines[k].Figures, 4);
        // The same spreading rule as full justification applies with m = 4 characters: three
        // shares widen the ink.
        EXPECT_NEAR(lines[k].Width(), bw + 3 * (W - bw) / 4, 0.05);
    }
    EXPECT_EQ(lines[2].Figures, 2);
    EXPECT_NEAR(lines[2].Width(), InkWidth(QStringLiteral("II")), 0.05);

    // Full justification keeps an overlong word whole up to its break.
    TGPGraphicsPath full;
    Layout(full, QStringLiteral("IIIIIIIIII II"), W, btjustFull);
    const std::vector<TLineBox> fullLines = Lines(full, step);
    ASSERT_EQ(fullLines.size(), 2u);
    EXPECT_EQ(fullLines[0].Figures, 10);
    EXPECT_EQ(fullLines[1].Figures, 2);
}

TEST_F(BlockTextTest, BrokenBarHyphenatesOnlyWhereTheLineIsFull)
{
    // Character 166 sits inside the second word, between its two pairs of 'I's.
    const QString word = QStringLiteral("II II") + QChar(166) + QStringLiteral("II");
    // Wide: one line, the bar not drawn.
    TGPGraphicsPath wide;
    const float step = Layout(wide, word, 100000, btjustLeft);
    ASSERT_EQ(Lines(wide, step).size(), 1u);
    EXPECT_EQ(Lines(wide, step)[0].Figures, 6);
    // The bar takes no room: the ink width equals that of the same text without it.
    EXPECT_NEAR(Lines(wide, step)[0].Width(), InkWidth(QStringLiteral("II IIII")), 0.05);

    // Narrow: the word breaks at the bar with the hyphen at the line end.
    const float W = InkWidth(QStringLiteral("II II-")) + I / 2;
    for (TBTJustification j : {btjustLeft, btjustFull}) {
        TGPGraphicsPath out;
        Layout(out, word, W, j);
        const std::vector<TLineBox> lines = Lines(out, step);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Figures, 5);  // I I I I -
        EXPECT_EQ(lines[1].Figures, 2);
    }

    // A written hyphen stays on the first line.
    TGPGraphicsPath hyph;
    // The width fits "II-II", so the line breaks right after the written hyphen: "II-" on the
    // first line, then "IIII".
    Layout(hyph, QStringLiteral("II-IIII"), InkWidth(QStringLiteral("II-II")), btjustLeft);
    const std::vector<TLineBox> lines = Lines(hyph, step);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Figures, 3);
    EXPECT_EQ(lines[1].Figures, 4);
}

TEST_F(BlockTextTest, HardBreaksEmptyLinesAndAlignment)
{
    TGPGraphicsPath out;
    // The text is "II", a hard break, an empty line, then "I". Only two lines draw figures.
    const float step = Layout(out, QStringLiteral("II\r\n\r\nI"), 1000, btjustFull);
    std::vector<TLineBox> lines = Lines(out, step);
    ASSERT_EQ(lines.size(), 2u);
    // A hard line end is not justified; the empty line keeps its place.
    EXPECT_NEAR(lines[0].Width(), InkWidth(QStringLiteral("II")), 0.05);
    // The second drawn line is the third text line, so its baseline lies two steps below the
    // first.
    EXPECT_NEAR(lines[1].Bottom, Metrics.tmAscent + 2 * step, 0.5);

    struct Case {
        TBTJustification J;
        float Left, Right;
    };
    // In a 1000-wide rectangle, left alignment puts the ink at 0, centre alignment around 500 and
    // right alignment so it ends at 1000.
    const float w = InkWidth(QStringLiteral("III"));
    for (const Case& c : {Case{btjustLeft, 0, w}, Case{btjustCenter, 500 - w / 2, 500 + w / 2},
                          Case{btjustRight, 1000 - w, 1000}}) {
        TGPGraphicsPath p;
        Layout(p, QStringLiteral("III"), 1000, c.J);
        TGPRectF b;
        p.GetBounds(b);
        EXPECT_NEAR(b.X, c.Left, 0.05) << c.J;
        EXPECT_NEAR(b.GetRight(), c.Right, 0.05) << c.J;
    }
}

TEST_F(BlockTextTest, VerticalFarPutsTheBottomAboveTheExternalLeading)
{
    TGPGraphicsPath out;
    TGPRectF bounds;
    float lh = 1;
    const TGPRectF rect{30, 40, 1000, 600};
    // Far vertical alignment, with the sixth argument false.
    Text.GetBlockText(&out, QStringLiteral("II III"), rect, btjustLeft, StringAlignmentFar, false, false, false,
                      QString(), bounds, lh);
    TGPRectF b;
    out.GetBounds(b);
    // The ink of 'I' ends at the baseline, so the last baseline sits one external leading above
    // the rectangle's bottom. The returned bounds match that.
    EXPECT_NEAR(b.GetBottom(), rect.GetBottom() - Metrics.tmExternalLeading, 0.05);
    EXPECT_NEAR(bounds.GetBottom(), b.GetBottom(), 0.05);
    EXPECT_NEAR(b.X, 30, 0.05);

    // With the descent added the text stands higher by descent less leading.
    TGPGraphicsPath withDescent;
    Text.GetBlockText(&withDescent, QStringLiteral("II III"), rect, btjustLeft, StringAlignmentFar, true, false,
                      false, QString(), bounds, lh);
    withDescent.GetBounds(b);
    // The two terms reduce to the rectangle's bottom less the descent.
    EXPECT_NEAR(b.GetBottom(),
                rect.GetBottom() - Metrics.tmExternalLeading - (Metrics.tmDescent - Metrics.tmExternalLeading), 0.05);
}

TEST_F(BlockTextTest, TextFillRepeatsUntilTheRectangleIsFull)
{
    // W holds "II II II" with half an 'I' to spare, and a height of 3.5 steps fits three whole
    // lines.
    const float W = 6 * I + 2 * Blank + I / 2;
    float lh = 1;
    TGPRectF bounds;
    TGPGraphicsPath out;
    const float height = 3.5f * float(std::lround(Metrics.tmAscent + Metrics.tmDescent + Metrics.tmExternalLeading));
    // The third boolean repeats the text until the rectangle is full, joining repetitions with the
    // separator " ".
    Text.GetBlockText(&out, QStringLiteral("II"), TGPRectF{0, 0, W, height}, btjustLeft, StringAlignmentNear, false,
                      false, true, QStringLiteral(" "), bounds, lh);
    std::vector<TLineBox> lines = Lines(out, lh);
    ASSERT_EQ(lines.size(), 3u);
    for (const TLineBox& l : lines)
        EXPECT_EQ(l.Figures, 6);

    // Without a separator each repetition takes a line of its own.
    TGPGraphicsPath single;
    // lh is in and out, so it is reset to the start value the first layout got.
    lh = 1;
    Text.GetBlockText(&single, QStringLiteral("II"), TGPRectF{0, 0, W, height}, btjustLeft, StringAlignmentNear,
                      false, false, true, QString(), bounds, lh);
    lines = Lines(single, lh);
    ASSERT_EQ(lines.size(), 3u);
    for (const TLineBox& l : lines)
        EXPECT_EQ(l.Figures, 2);
}

class EnvelopeTextTest : public BlockTextTest {};

TEST_F(EnvelopeTextTest, CircleLinesAreWidestInTheMiddle)
{
    TGPGraphicsPath circle;
    // The circle has a diameter of 1000 and its centre at (500, 500).
    circle.AddEllipse(0, 0, 1000, 1000);
    TGPEnvelopeText env(circle, 0.25f);
    env.SetFont(Sans100(), true);
    TGPGraphicsPath out;
    float lh = 1;
    QString text;
    // 80 copies of "II " make 240 characters, more than the circle holds, so the return value
    // falls between 0 and the text length.
    for (int k = 0; k < 80; ++k)
        text += QStringLiteral("II ");
    const int result = env.GetEnvelopeText(&out, text, false, false, false, QString(), lh);
    EXPECT_GT(result, 0);
    EXPECT_LT(result, text.size());
    const std::vector<TLineBox> lines = Lines(out, lh);
    ASSERT_GE(lines.size(), 5u);
    // The middle line's strip is the widest chord of the circle, so it is wider than the first and
    // last lines.
    const size_t mid = lines.size() / 2;
    EXPECT_GT(lines[mid].Width(), lines.front().Width());
    EXPECT_GT(lines[mid].Width(), lines.back().Width());
    TGPRectF b;
    out.GetBounds(b);
    // The ink stays within the circle's bounding box, with 1 unit of slack at the sides.
    EXPECT_GE(b.X, -1);
    EXPECT_LE(b.GetRight(), 1001);
    EXPECT_GE(b.Y, 0);
    EXPECT_LE(b.GetBottom(), 1000);
}

TEST_F(EnvelopeTextTest, RingGivesTwoStripsOnMiddleLines)
{
    TGPGraphicsPath ring;
    ring.AddEllipse(0, 0, 1000, 1000);
    // The inner ellipse makes a hole from 300 to 700, a radius of 200 around the same centre.
    ring.AddEllipse(300, 300, 400, 400);
    TGPEnvelopeText env(ring, 0.25f);
    // Strip y values are baselines: line tops of 100, 450 and 800 plus 80 give 180, 530 and 880.
    const TBTStrips strips = env.GetStrips(3, 100, 350, 80, 0);
    // Top line one strip, middle line (top 450, baseline 530) two, bottom one.
    std::map<float, std::vector<TBTStrip>> byLine;
    for (const TBTStrip& s : strips)
        byLine[s.m_y].push_back(s);
    ASSERT_EQ(byLine.size(), 3u);
    EXPECT_EQ(byLine[180].size(), 1u);
    ASSERT_EQ(byLine[530].size(), 2u);
    EXPECT_EQ(byLine[880].size(), 1u);
    // The hole spans x from 300 to 700. The left strip ends before 310 and the right strip starts
    // past 690.
    EXPECT_LT(byLine[530][0].m_x + byLine[530][0].m_len, 310);
    EXPECT_GT(byLine[530][1].m_x, 690);

    env.SetFont(Sans100(), true);
    TGPGraphicsPath out;
    float lh = 1;
    env.GetEnvelopeText(&out, QStringLiteral("II II II II II II II II II II II II II II II II II II II II II"), true,
                        false, true, QStringLiteral(" "), lh);
    // Nothing lands in the hole.
    for (const TGPRectF& r : FigureBounds(out)) {
        // Figure centres must lie more than 190 from the middle, which is the hole's radius of 200
        // less a margin of 10.
        const float cx = r.X + r.Width / 2 - 500, cy = r.Y + r.Height / 2 - 500;
        EXPECT_GT(cx * cx + cy * cy, 190.0f * 190.0f);
    }
    EXPECT_GT(out.GetPointCount(), 0);
}

TEST_F(EnvelopeTextTest, TooSmallEnvelopeGivesNothing)
{
    TGPGraphicsPath tiny;
    tiny.AddEllipse(0, 0, 20, 20);
    TGPEnvelopeText env(tiny, 0.25f);
    env.SetFont(Sans100(), true);
    TGPGraphicsPath out;
    float lh = 1;
    // A 20-unit envelope cannot hold one line of a 100-unit face, so no characters are placed and
    // the path stays empty.
    EXPECT_EQ(env.GetEnvelopeText(&out, QStringLiteral("II II"), false, false, false, QString(), lh), 0);
    EXPECT_EQ(out.GetPointCount(), 0);
    EXPECT_EQ(env.Justification(), btjustFull);
    // With the first boolean true, the envelope's justification becomes hard.
    env.GetEnvelopeText(&out, QStringLiteral("II"), true, false, false, QString(), lh);
    EXPECT_EQ(env.Justification(), btjustHard);
}

}  // namespace
