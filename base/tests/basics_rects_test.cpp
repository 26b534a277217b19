/*
 * Checks the rectangle helpers with hand-computed numbers: which part of a rect a point hits,
 * fitting, centring and aligning one rect in another, normalizing and containment, rotating points
 * and the angle from one point to another. Rects are built as left, top, right, bottom, and the
 * right and bottom edges lie outside the rect. The cases also pin down how halves are rounded.
 */
#include "base/basics_rects.h"

#include <gtest/gtest.h>

// The last argument, 4, is the border width: a point within 4 pixels of an edge hits that edge,
// corners take both edges, and Margin widens the hit area outward on every side.
TEST(BasicsRectsTest, HitAreas)
{
    const TRect r = Rect(0, 0, 100, 100);
    const struct {
        int32_t X, Y, Margin;
        THitArea Expected;
    } cases[] = {
        {2, 2, 0, haTLeft},
        {50, 50, 0, haCenter},
        {50, 98, 0, haBottom},
        {4, 50, 0, haLeft},      // x = left + border is still the border
        {5, 50, 0, haCenter},
        {96, 50, 0, haRight},    // x = right - border
        {95, 50, 0, haCenter},
        {99, 0, 0, haTRight},
        {100, 50, 0, haNoHit},   // the right edge lies outside
        {50, 100, 0, haNoHit},
        {-1, 50, 0, haNoHit},
        {-1, 50, 2, haLeft},     // one pixel outside, within the margin
        {101, 101, 2, haBRight},
        {102, 50, 2, haNoHit},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetHitArea(r, c.X, c.Y, c.Margin, 4), c.Expected) << c.X << "," << c.Y;
}

TEST(BasicsRectsTest, FittingAndAligning)
{
    // A 2:1 source in a 100 square becomes 100 by 50, centred at y = 25; a 1:2 source in the
    // square at 10, 10 becomes 50 by 100 starting at x = 35.
    EXPECT_EQ(FitRectAspect(Rect(0, 0, 200, 100), Rect(0, 0, 100, 100)), Rect(0, 25, 100, 75));
    EXPECT_EQ(FitRectAspect(Rect(0, 0, 100, 200), Rect(10, 10, 110, 110)), Rect(35, 10, 85, 110));
    // A source without height counts as square.
    EXPECT_EQ(FitRectAspect(Rect(0, 0, 10, 0), Rect(0, 0, 40, 20)), Rect(10, 0, 30, 20));
    // Half to even: 100 / 8 = 12.5 gives 12.
    EXPECT_EQ(FitRectAspect(Rect(0, 0, 8, 1), Rect(0, 0, 100, 100)).Height(), 12);

    // Centring 10 in 25 leaves 15 spare, and half of that rounds down to an offset of 7.
    EXPECT_EQ(CenterRect(Rect(0, 0, 10, 10), Rect(0, 0, 25, 25)), Rect(7, 7, 17, 17));
    EXPECT_EQ(AlignRect(Rect(0, 0, 10, 4), Rect(0, 0, 100, 50), taRightJustify, tlBottom),
              Rect(90, 46, 100, 50));
    EXPECT_EQ(AlignRect(Rect(0, 0, 10, 4), Rect(0, 0, 100, 50), taLeftJustify, tlCenter),
              Rect(0, 23, 10, 27));
    // The square takes the smaller side, 40, and is centred in the width: (100 - 40) / 2 = 30.
    EXPECT_EQ(SquareInRect(Rect(0, 0, 100, 40), taCenter, tlTop), Rect(30, 0, 70, 40));
    // Corners are swapped so that left <= right and top <= bottom.
    EXPECT_EQ(NormalizeRect(Rect(10, 20, 0, 5)), Rect(0, 5, 10, 20));
    // A rect counts as inside an equal rect, but one that is a pixel wider does not.
    EXPECT_TRUE(RectInsideRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    EXPECT_FALSE(RectInsideRect(Rect(0, 0, 11, 10), Rect(0, 0, 10, 10)));
}

TEST(BasicsRectsTest, RotationAndAngles)
{
    int32_t x = 10, y = 0;
    // A quarter turn about the origin takes (10, 0) to (0, 10), so a positive angle turns from the
    // x axis toward the y axis.
    RotatePoint(x, y, 0, 0, std::numbers::pi / 2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 10);
    x = 3;
    y = 0;
    // cos 60° · 3 = 1.5 rounds to the even 2; sin 60° · 3 = 2.598 to 3.
    RotatePoint(x, y, 0, 0, std::numbers::pi / 3);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);

    struct P {
        float X, Y;
    };
    // The angle is in radians, measured from the first point to the second: straight down the y
    // axis gives pi / 2, up gives -pi / 2 and the negative x axis gives pi.
    EXPECT_DOUBLE_EQ(PointAngle(P{0, 0}, P{0, 5}), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(PointAngle(P{0, 0}, P{0, -5}), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(PointAngle(P{0, 0}, P{-1, 0}), std::numbers::pi);
    EXPECT_DOUBLE_EQ(PointAngle(P{1, 1}, P{2, 2}), std::numbers::pi / 4);
}
