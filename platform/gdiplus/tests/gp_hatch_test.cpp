/*
 * Tests for the hatch patterns. HatchPattern gives each style as eight row bytes, and
 * HatchIsForePixel asks whether one pixel is foreground; that answer repeats every 8 pixels in
 * both directions, negative coordinates included. HatchTile paints an 8x8 QImage with the
 * foreground and background colours. ForePixels counts the set bits so styles can be compared by
 * density.
 */
#include "platform/gdiplus/gp_hatch.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace {

// Sums the set bits of the eight row bytes, so a full tile would count 64 and an empty one 0.
int ForePixels(HatchStyle style)
{
    int n = 0;
    for (uint8_t row : HatchPattern(style))
        n += std::popcount(row);
    return n;
}

}  // namespace

TEST(HatchTest, HorizontalHasTheLineInRowZeroOnly)
{
    const QImage tile = HatchTile(HatchStyleHorizontal, 0xFFFF0000, 0xFF0000FF);
    ASSERT_EQ(tile.size(), QSize(8, 8));
    // Coordinates run to 15, so y = 8 must be foreground again through the 8-row wrap.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(HatchIsForePixel(HatchStyleHorizontal, x, y), y % 8 == 0) << x << "," << y;
    // The first colour is the foreground and the second the background, read down column 3.
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(tile.pixel(3, y), y == 0 ? 0xFFFF0000u : 0xFF0000FFu);
}

TEST(HatchTest, FiftyPercentIsACheckerBoard)
{
    // Here x + 1 reaches 8, so neighbours across the wrap must also differ.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_NE(HatchIsForePixel(HatchStyle50Percent, x, y), HatchIsForePixel(HatchStyle50Percent, x + 1, y));
    for (int y = 0; y < 8; ++y)
        EXPECT_NE(HatchIsForePixel(HatchStyle50Percent, 0, y), HatchIsForePixel(HatchStyle50Percent, 0, y + 1));
}

TEST(HatchTest, AllFiftyThreeStylesDiffer)
{
    std::set<THatchPattern> seen;
    for (int s = HatchStyleMin; s <= HatchStyleMax; ++s) {
        // insert() reports false for a pattern already seen, so any two identical styles fail
        // here; THatchPattern must be ordered for std::set.
        EXPECT_TRUE(seen.insert(HatchPattern(HatchStyle(s))).second) << "style " << s;
        EXPECT_GT(ForePixels(HatchStyle(s)), 0) << "style " << s;
        // Each pattern must be neither empty nor full.
        EXPECT_LT(ForePixels(HatchStyle(s)), 64) << "style " << s;
    }
    EXPECT_EQ(seen.size(), 53u);
}

TEST(HatchTest, PercentStylesGrowDenser)
{
    const HatchStyle percents[] = {HatchStyle05Percent, HatchStyle10Percent, HatchStyle20Percent,
                                   HatchStyle25Percent, HatchStyle30Percent, HatchStyle40Percent,
                                   HatchStyle50Percent, HatchStyle60Percent, HatchStyle70Percent,
                                   HatchStyle75Percent, HatchStyle80Percent, HatchStyle90Percent};
    const int share[] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
    for (size_t i = 0; i < std::size(percents); ++i) {
        // The tolerance is 7 percentage points. For example, 16 pixels give 16 * 100 / 64 = 25.
        EXPECT_NEAR(ForePixels(percents[i]) * 100.0 / 64, share[i], 7) << share[i] << "%";
        if (i > 0) {
            // Density must rise strictly from each style to the next.
            EXPECT_GT(ForePixels(percents[i]), ForePixels(percents[i - 1])) << share[i] << "%";
        }
    }
    EXPECT_EQ(ForePixels(HatchStyle25Percent), 16);
    EXPECT_EQ(ForePixels(HatchStyle75Percent), 48);
}

TEST(HatchTest, LinesRunTheWayTheirNamesSay)
{
    // Vertical: one column; forward and downward diagonals fall to the right,
    // backward and upward ones rise to the right.
    for (int y = 0; y < 8; ++y) {
        EXPECT_TRUE(HatchIsForePixel(HatchStyleVertical, 0, y));
        EXPECT_FALSE(HatchIsForePixel(HatchStyleVertical, 1, y));
        // A falling line matches the pixel one step right and one down, and x + 1 = 8 exercises
        // the wrap.
        for (HatchStyle falling : {HatchStyleForwardDiagonal, HatchStyleLightDownwardDiagonal,
                                   HatchStyleDarkDownwardDiagonal, HatchStyleWideDownwardDiagonal})
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(HatchIsForePixel(falling, x, y), HatchIsForePixel(falling, x + 1, y + 1)) << falling;
        for (HatchStyle rising : {HatchStyleBackwardDiagonal, HatchStyleLightUpwardDiagonal,
                                  HatchStyleDarkUpwardDiagonal, HatchStyleWideUpwardDiagonal})
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(HatchIsForePixel(rising, x, y), HatchIsForePixel(rising, x - 1, y + 1)) << rising;
    }
    // LargeGrid and Cross are expected to share one pattern.
    EXPECT_EQ(HatchPattern(HatchStyleLargeGrid), HatchPattern(HatchStyleCross));
}

TEST(HatchTest, StylesOutOfRangeHaveNoPattern)
{
    // HatchStyleTotal is the first value past the valid styles.
    EXPECT_FALSE(IsHatchStyle(HatchStyleTotal));
    EXPECT_FALSE(IsHatchStyle(-1));
    // An invalid style gives an empty pattern and a null tile rather than an error.
    EXPECT_EQ(ForePixels(HatchStyleTotal), 0);
    EXPECT_TRUE(HatchTile(HatchStyleTotal, 0xFF000000, 0xFFFFFFFF).isNull());
}
