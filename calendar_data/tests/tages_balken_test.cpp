/*
 * Tests the geometry of day bars. BalkenRect maps start and end fractions of a day onto a cell
 * along its vertical or horizontal axis, BalkenPfeilUmriss gives a closed six-point outline ending
 * in a tip, and BalkenMitPfeil decides when the tip is drawn.
 */
#include "calendar_data/tages_balken.h"

#include <gtest/gtest.h>

namespace {

const TGPRectF Zelle{10, 20, 48, 240};

TEST(TagesBalken, RectMovesStartAndLengthAlongTheDayAxis)
{
    // 06:00 to 18:00 of a day running downwards: the middle half of the height.
    TGPRectF v = BalkenRect(Zelle, true, 0.25, 0.75);
    EXPECT_FLOAT_EQ(v.X, 10);
    EXPECT_FLOAT_EQ(v.Width, 48);
    EXPECT_FLOAT_EQ(v.Y, 80);
    EXPECT_FLOAT_EQ(v.Height, 120);

    // Across the cell, 0.5 to 1.0 of the width 48 gives x = 10 + 24 = 34 and width 24, while the
    // full height is kept.
    TGPRectF h = BalkenRect(Zelle, false, 0.5, 1.0);
    EXPECT_FLOAT_EQ(h.Y, 20);
    EXPECT_FLOAT_EQ(h.Height, 240);
    EXPECT_FLOAT_EQ(h.X, 34);
    EXPECT_FLOAT_EQ(h.Width, 24);
}

TEST(TagesBalken, ArrowOutlineHasItsTipInTheMiddleOfTheEnd)
{
    const TGPRectF b{0, 0, 40, 100};
    // With a tip of length 10 the body ends at 90 and the tip sits at (20, 100), the middle of the
    // end. The first point repeats to close the outline.
    const auto v = BalkenPfeilUmriss(b, true, 10);
    const std::array<TGPPointF, 6> ErwartetV{{{0, 0}, {40, 0}, {40, 90}, {20, 100}, {0, 90}, {0, 0}}};
    EXPECT_EQ(v, ErwartetV);

    const auto h = BalkenPfeilUmriss(b, false, 10);
    const std::array<TGPPointF, 6> ErwartetH{{{0, 0}, {30, 0}, {40, 50}, {30, 100}, {0, 100}, {0, 0}}};
    EXPECT_EQ(h, ErwartetH);
}

TEST(TagesBalken, ArrowOnlyForAnOpenEndAtLeastASecondLong)
{
    struct Fall {
        bool EndeOffen;
        double a, e;
        bool Pfeil;
    };
    const Fall Faelle[] = {
        {false, 0.25, 0.75, false},
        {true, 0.25, 0.75, true},
        {true, 0.5, 0.5, false},
        {true, 0.5, 0.5 + TagesSekunde / 2, false},
        {true, 0.0, TagesSekunde, true},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(BalkenMitPfeil(f.EndeOffen, f.a, f.e), f.Pfeil) << f.a << " " << f.e;
}

} // namespace
