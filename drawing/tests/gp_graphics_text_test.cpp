/*
 * Tests text outlines built by TGPGraphicsText against a TGdiFont opened on the same log font,
 * which serves as the reference for advances, kerning and metrics. SetFont loads the kerning table
 * (TETKernings) and empties the glyph cache (TGPGlyphCache). LoadGlyph and AddGlyphAt fill that
 * cache with outlines. AddGlyphAt and GetGraphicsText then copy those outlines into a caller's
 * path and move a pen.
 */
#include "drawing/gp_graphics_text.h"

#include "platform/gdi/gdi_fonts.h"

#include <gtest/gtest.h>

namespace {

// Only the height and face are set; every other field keeps the TGPLogFont default.
TGPLogFont LogFont(const char* face, int32_t height)
{
    TGPLogFont lf;
    lf.lfHeight = height;
    lf.lfFaceName = QString::fromLatin1(face);
    return lf;
}

// Every figure in a path begins with one point of type PathPointTypeStart, so counting those
// points counts figures.
int Figures(const TGPGraphicsPath& path)
{
    int count = 0;
    for (uint8_t t : path.Types())
        if ((t & PathPointTypePathTypeMask) == PathPointTypeStart)
            ++count;
    return count;
}

TEST(GPGraphicsTextTest, KerningTableComesFromTheFontAndIsSearchedByPair)
{
    TGPGraphicsText text;
    text.SetFont(LogFont("Liberation Sans", -2048), true);
    const TETKernings& k = text.KerningPairs();
    ASSERT_GT(k.Count(), 0);
    const int32_t av = k.GetAmount(QLatin1Char('A'), QLatin1Char('V'));
    EXPECT_LT(av, 0);
    // The table entry must equal what the reference font reports for the same pair at the same
    // height.
    EXPECT_EQ(av, TGdiFont(LogFont("Liberation Sans", -2048)).KerningAmount(QLatin1Char('A'), QLatin1Char('V')));
    // A pair that is not in the table yields 0 rather than failing.
    EXPECT_EQ(k.GetAmount(QLatin1Char('H'), QLatin1Char('H')), 0);

    // Unsorted input; the pair is (left, right).
    const TKerningPair pairs[] = {{'V', 'A', -7}, {'A', 'V', -5}, {'T', 'o', -3}, {0xFFFF, 0xFFFF, 9}};
    TETKernings own;
    // The pairs arrive out of order, so every lookup below succeeds only if finding a pair does
    // not depend on input order; the 0xFFFF entry checks that the highest code unit is an ordinary
    // key.
    own.Fill(pairs, 4);
    EXPECT_EQ(own.GetAmount(QLatin1Char('A'), QLatin1Char('V')), -5);
    EXPECT_EQ(own.GetAmount(QLatin1Char('V'), QLatin1Char('A')), -7);
    EXPECT_EQ(own.GetAmount(QLatin1Char('T'), QLatin1Char('o')), -3);
    EXPECT_EQ(own.GetAmount(QChar(0xFFFF), QChar(0xFFFF)), 9);
    // ('o', 'T') is absent although ('T', 'o') is present, so the order within a pair matters.
    EXPECT_EQ(own.GetAmount(QLatin1Char('o'), QLatin1Char('T')), 0);
    // A count of 0 empties the table instead of keeping the earlier pairs.
    own.Fill(pairs, 0);
    EXPECT_EQ(own.Count(), 0);
}

TEST(GPGraphicsTextTest, GlyphCacheFindsWhatWasAdded)
{
    TGPGlyphCache cache;
    EXPECT_EQ(cache.Find(QLatin1Char('a')), nullptr);
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 1, 1});
    // Glyphs are added out of order ('z', 'a', 'm'), and Find must return the very pointer
    // AddGlyph gave back.
    TGlyphData* z = cache.AddGlyph(QLatin1Char('z'), path, {1, 1}, {2, 0});
    TGlyphData* a = cache.AddGlyph(QLatin1Char('a'), path, {1, 1}, {3, 0});
    TGlyphData* m = cache.AddGlyph(QLatin1Char('m'), path, {1, 1}, {4, 0});
    EXPECT_EQ(cache.Find(QLatin1Char('z')), z);
    EXPECT_EQ(cache.Find(QLatin1Char('a')), a);
    EXPECT_EQ(cache.Find(QLatin1Char('m')), m);
    EXPECT_EQ(cache.Find(QLatin1Char('b')), nullptr);
    // The cache keeps a copy of the path.
    path.Reset();
    // A rectangle has 4 points, so the cached outline survives resetting the source path.
    EXPECT_EQ(a->Path()->GetPointCount(), 4);
    cache.Clear();
    EXPECT_EQ(cache.Find(QLatin1Char('a')), nullptr);
}

TEST(GPGraphicsTextTest, BlankMovesThePenWithoutAFigureAndGlyphsKern)
{
    TGPGraphicsText text;
    text.SetFont(LogFont("Liberation Sans", -2048), true);
    const TGdiFont font(LogFont("Liberation Sans", -2048));

    TGPGraphicsPath path;
    TGPPointF pen{10, 20};
    // A space has no outline, so only the pen moves, by the space's advance; the return value is
    // the new pen X.
    const float x = text.AddGlyphAt(QLatin1Char(' '), QLatin1Char('H'), pen, &path);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_FLOAT_EQ(pen.X, 10 + font.GlyphAdvance(QLatin1Char(' ')));
    EXPECT_FLOAT_EQ(pen.Y, 20);
    EXPECT_FLOAT_EQ(x, pen.X);

    const float before = pen.X;
    // The next character is the right half of the kerning pair, so the pen moves by the advance of
    // 'A' plus the (A, V) amount.
    text.AddGlyphAt(QLatin1Char('A'), QLatin1Char('V'), pen, &path);
    const float kern = float(font.KerningAmount(QLatin1Char('A'), QLatin1Char('V')));
    EXPECT_FLOAT_EQ(pen.X, before + font.GlyphAdvance(QLatin1Char('A')) + kern);
    // GetCharAdvance takes the previous character first: the advance of 'A' is kerned with the
    // pair (V, A).
    EXPECT_FLOAT_EQ(text.GetCharAdvance(QLatin1Char('V'), QLatin1Char('A')),
                    font.GlyphAdvance(QLatin1Char('A')) + text.KerningPairs().GetAmount(QLatin1Char('V'),
                                                                                        QLatin1Char('A')));
    // 'A' is an outer contour and its counter, both closed, placed at the pen.
    EXPECT_EQ(Figures(path), 2);
    EXPECT_TRUE(path.Types().back() & PathPointTypeCloseSubpath);
    TGPRectF b;
    path.GetBounds(b);
    // With flipped Y the glyph sits on the baseline at pen Y and rises above it, and its left edge
    // lies near the pen's old X.
    EXPECT_NEAR(b.X, before, 5);
    EXPECT_NEAR(b.GetBottom(), 20, 1);
}

TEST(GPGraphicsTextTest, SetFontAgainEmptiesTheGlyphCache)
{
    TGPGraphicsText text;
    text.SetFont(LogFont("Liberation Sans", -1000), true);
    text.LoadGlyph(QLatin1Char('W'));
    ASSERT_NE(text.GlyphCache().Find(QLatin1Char('W')), nullptr);
    text.SetFont(LogFont("Liberation Mono", -1000), true);
    // Cached outlines from the old face must not be reused for the new one.
    EXPECT_EQ(text.GlyphCache().Count(), 0);
    // An empty QChar as the previous character means no kerning, so the plain advance of the mono
    // face is expected.
    EXPECT_FLOAT_EQ(text.GetCharAdvance(QChar(), QLatin1Char('W')),
                    TGdiFont(LogFont("Liberation Mono", -1000)).GlyphAdvance(QLatin1Char('W')));
    EXPECT_NE(text.Font(), 0u);
}

TEST(GPGraphicsTextTest, FlipYPutsTheTopBarOfTAboveTheBaseline)
{
    for (bool flip : {true, false}) {
        TGPGraphicsText text;
        text.SetFont(LogFont("Liberation Sans", -1000), flip);
        const TGlyphData* t = text.LoadGlyph(QLatin1Char('T'));
        TGPRectF b;
        t->Path()->GetBounds(b);
        SCOPED_TRACE(flip);
        if (flip) {
            // With flipping, 'T' extends into negative Y and rests on 0; without it, its top is at
            // 0 and it grows downward.
            EXPECT_LT(b.Y, -600);
            EXPECT_NEAR(b.GetBottom(), 0, 1);
        } else {
            EXPECT_NEAR(b.Y, 0, 1);
            EXPECT_GT(b.GetBottom(), 600);
        }
        EXPECT_GT(t->BlackBox().X, 0);
        // The advance in CellInc is wider than the inked width in BlackBox.
        EXPECT_GT(t->CellInc().X, t->BlackBox().X);
    }
}

TEST(GPGraphicsTextTest, GraphicsTextStandsBelowItsOriginAndCountsBytes)
{
    TGPGraphicsText text;
    text.SetFont(LogFont("Liberation Sans", -100), true);
    TGPGraphicsPath path;
    // Three characters give 6, two bytes per UTF-16 code unit.
    EXPECT_EQ(text.GetGraphicsText(&path, QStringLiteral("HIH"), TGPPointF{50, 40}), 6);
    EXPECT_EQ(path.GetFillMode(), FillModeWinding);
    EXPECT_EQ(Figures(path), 3);
    const TTextMetric tm = TGdiFont(LogFont("Liberation Sans", -100)).TextMetrics();
    TGPRectF b;
    path.GetBounds(b);
    // The origin is the top of the text cell, so the baseline, and with it the bottom of 'H', lies
    // one ascent below it.
    EXPECT_NEAR(b.GetBottom(), 40 + tm.tmAscent, 0.5);  // the baseline
    EXPECT_GT(b.Y, 40);
    EXPECT_NEAR(b.X, 50, 15);
    // A character #0 ends the text.
    TGPGraphicsPath cut;
    // Only "HI" is converted: 2 code units give 4 bytes and two figures. This also exercises the
    // integer point overload.
    EXPECT_EQ(text.GetGraphicsText(&cut, QStringLiteral("HI") + QChar() + QStringLiteral("H"), TGPPoint{0, 0}), 4);
    EXPECT_EQ(Figures(cut), 2);
}

TEST(GPGraphicsTextTest, WithoutAFontNothingIsAddedAndNothingFails)
{
    TGPGraphicsText text;
    TGPGraphicsPath path;
    TGPPointF pen;
    // Without SetFont, nothing is added, the pen stays at 0 and no error is raised.
    text.AddGlyphAt(QLatin1Char('A'), QChar(), pen, &path);
    EXPECT_EQ(path.GetPointCount(), 0);
    EXPECT_EQ(pen.X, 0);
    EXPECT_EQ(text.GetGraphicsText(&path, QStringLiteral("ab"), TGPPointF{}), 0);
}

}  // namespace
