/*
 * Tests for rectangle conversions and geometry helpers, point and segment math, and region
 * intersection, all checked against hand-worked coordinates. ExpectRect compares the four fields,
 * with an optional tolerance for results computed with trigonometry.
 */
#include "drawing/gp_rects.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_region.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

void ExpectRect(const TGPRectF& r, float x, float y, float w, float h, float tol = 0)
{
    EXPECT_NEAR(r.X, x, tol);
    EXPECT_NEAR(r.Y, y, tol);
    EXPECT_NEAR(r.Width, w, tol);
    EXPECT_NEAR(r.Height, h, tol);
}

}  // namespace

TEST(RectConversion, MakeRectFNormalisesOnlyTheSizeForm)
{
    // The size form with negative width and height is flipped: 10 - 4 = 6 and 20 - 6 = 14, size 4
    // × 6. The edge form with right 6 < left 10 keeps a width of -4.
    ExpectRect(MakeRectF(10, 20, -4, -6), 6, 14, 4, 6);
    ExpectRect(MakeRectF(TRect{10, 20, 6, 30}), 10, 20, -4, 10);
    ExpectRect(MakeRectFFromEdges(10, 20, 6, 14), 6, 14, 4, 6);
    ExpectRect(MakeRectF(TGPPointF{1, 2}, TGPPointF{4, 8}), 1, 2, 3, 6);
    EXPECT_EQ(MakeRect(10, 20, -4, -6), (TGPRect{6, 14, 4, 6}));
    // Each field is rounded on its own, half to even: 0.5 → 0, 1.5 → 2, 2.5 → 2, 3.5 → 4.
    EXPECT_EQ(MakeRect(TGPRectF{0.5f, 1.5f, 2.5f, 3.5f}), (TGPRect{0, 2, 2, 4}));
}

TEST(RectConversion, GPRectFToRectRoundsSizeOnItsOwn)
{
    // The position and size are rounded separately, and then added: left 0 + width 2 = right 2,
    // top 2 + height 2 = bottom 4.
    EXPECT_EQ(GPRectFToRect(TGPRectF{0.5f, 1.5f, 2.5f, 2.5f}), (TRect{0, 2, 2, 4}));
    EXPECT_EQ(GPRectFToRect(TGPRectF{0.5f, 1.5f, 2.5f, 2.5f}, 1, 1), (TRect{2, 2, 4, 4}));
    // Width and height become right and bottom: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(GPRectToRect(TGPRect{1, 2, 3, 4}), (TRect{1, 2, 4, 6}));
    EXPECT_EQ(GPRectFToRectF(TGPRectF{1, 2, 3, 4}), (TRectF{1, 2, 4, 6}));
}

TEST(RectGeometry, InsetOutsetInflateAndEdges)
{
    const TGPRectF r{10, 20, 100, 50};
    ExpectRect(InsetRectF(r, 5, 10), 15, 30, 90, 30);
    // The four amounts are applied top, right, bottom, left: x gains 4, y gains 1, width loses 2 +
    // 4 and height loses 1 + 3. OutsetRectF uses the same order the other way.
    ExpectRect(InsetRectF(r, 1, 2, 3, 4), 14, 21, 94, 46);
    ExpectRect(OutsetRectF(r, 1, 2, 3, 4), 6, 19, 106, 54);
    ExpectRect(OutsetRectF(r, 5, 10), 5, 10, 110, 70);
    TGPRectF m = r;
    InflateRectF(m, -5, -5);
    ExpectRect(m, 15, 25, 90, 40);
    OffsetRectF(m, 1, 2);
    ExpectRect(m, 16, 27, 90, 40);
    // Moving the left edge keeps the right edge at 106, so the width becomes 106 - 20 = 86.
    // SetRectFBottom likewise keeps the top at 27, giving a height of 100 - 27 = 73.
    SetRectFLeft(m, 20);
    ExpectRect(m, 20, 27, 86, 40);
    SetRectFBottom(m, 100);
    ExpectRect(m, 20, 27, 86, 73);
    CutRectFLeft(m, 6);
    ExpectRect(m, 26, 27, 80, 73);
    CenterRectFAt(m, {0, 0});
    // Centring on the origin puts the rectangle half its size to each side: -80 / 2 = -40 and -73
    // / 2 = -36.5.
    ExpectRect(m, -40, -36.5f, 80, 73);
    const TGPPointF c = RectFCenter(r);
    EXPECT_EQ(c.X, 60);
    EXPECT_EQ(c.Y, 45);
    // The scaling is about the centre (60,45): the width becomes 200, so x = 60 - 100 = -40, and y
    // = 45 - 50 = -5.
    ExpectRect(ScaleRectF(r, 2), -40, -5, 200, 100);
}

TEST(RectGeometry, AlignAndFit)
{
    const TGPRectF outer{0, 0, 100, 50};
    const TGPRectF inner{7, 7, 20, 10};
    // Only the inner rectangle's size counts; its own position (7,7) is ignored.
    ExpectRect(AlignRectF(outer, inner, raNear, raFar), 0, 40, 20, 10);
    ExpectRect(AlignRectF(outer, inner, raCenter, raCenter), 40, 20, 20, 10);
    ExpectRect(AlignRectF(outer, inner, raFar, raNear), 80, 0, 20, 10);
    ExpectRect(FitRectFAspect({0, 0, 200, 100}, {0, 0, 100, 100}), 0, 25, 100, 50);
    ExpectRect(FitRectFAspect({0, 0, 50, 100}, {0, 0, 100, 100}), 25, 0, 50, 100);
    // A source of height 0 is fitted as a square.
    ExpectRect(FitRectFAspect({0, 0, 30, 0}, {10, 0, 100, 50}), 35, 0, 50, 50);
    // A 3:1 source fits 10 wide by 10 / 3 ≈ 3.33 high, so y = (10 - 3.33) / 2 ≈ 3.33, and both
    // round to 3.
    EXPECT_EQ(FitGPRectAspect({0, 0, 3, 1}, {0, 0, 10, 10}), (TGPRect{0, 3, 10, 3}));
}

TEST(RectGeometry, ContainmentIncludesEdges)
{
    const TGPRectF r{0, 0, 10, 10};
    // All four edges count as inside, so the far corner (10,10) passes, and 10.01 is the first x
    // outside.
    EXPECT_TRUE(PtInRectF(r, 10, 10));
    EXPECT_TRUE(PtInRectF(r, TPoint{0, 0}));
    EXPECT_FALSE(PtInRectF(r, TGPPointF{10.01f, 5}));
    EXPECT_TRUE(RectFInRectF({0, 0, 10, 10}, r));
    // This rectangle runs from x = 1 to 11, past the outer right edge at 10.
    EXPECT_FALSE(RectFInRectF({1, 1, 10, 1}, r));
    EXPECT_TRUE(SameRectF(r, {0, 0, 10, 10}));
}

TEST(RectGeometry, Rotations)
{
    // A quarter turn about the centre (10,5) turns 20 × 10 into 10 × 20 around the same centre.
    ExpectRect(RotatedRectFBounds({0, 0, 20, 10}, std::numbers::pi / 2), 5, -5, 10, 20, 1e-5f);
    ExpectRect(RotateRectF90({0, 0, 20, 10}), 5, -5, 10, 20);
    // Turning about the origin maps (x, y) to (-y, x): y 2 to 6 becomes x -6 to -2, and x 1 to 4
    // becomes y 1 to 4.
    ExpectRect(RotateRectF90({0, 0}, {1, 2, 3, 4}), -6, 1, 4, 3);
    const TGPPointF p = RotatePointF({1, 1}, {2, 1}, std::numbers::pi / 2);
    EXPECT_NEAR(p.X, 1, 1e-6);
    EXPECT_NEAR(p.Y, 2, 1e-6);  // clockwise on the y-down page
}

TEST(Points, AngleDistanceAndSegments)
{
    // Two identical points have no direction, and they give -π/2.
    EXPECT_DOUBLE_EQ(PointFAngle({3, 3}, {3, 3}), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(PointFAngle({0, 0}, {0, 5}), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(PointFAngle({0, 0}, {-1, 0}), std::numbers::pi);
    EXPECT_DOUBLE_EQ(PointFDistance({0, 0}, {3, 4}), 5);
    EXPECT_TRUE(PointFsWithin({0, 0}, {3, 4}, 5));
    EXPECT_FALSE(PointFsWithin({0, 0}, {3, 4}, 4.9));

    TGPPointF p;
    ASSERT_TRUE(SegmentIntersection({0, 0}, {10, 0}, {2, -1}, {2, 9}, p));
    EXPECT_EQ(p.X, 2);
    EXPECT_EQ(p.Y, 0);
    // Ends count.
    EXPECT_TRUE(SegmentIntersection({0, 0}, {10, 0}, {10, 0}, {10, 5}, p));
    // Meeting only in the extension of one segment.
    EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {12, -1}, {12, 9}, p));
    // The second segment starts at y = 1, above the first, so even an overlap along x does not
    // count.
    EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {2, 1}, {2, 9}, p));
    // Parallel and collinear.
    EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}, p));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {10, 0}, {5, 0}, {15, 0}, p));
}

TEST(Regions, IntersectAndOverlap)
{
    const TGPRegion a(TGPRectF{0, 0, 10, 10});
    const TGPRegion b(TGPRectF{5, 5, 10, 10});
    const TGPRegion c(TGPRectF{20, 20, 5, 5});
    EXPECT_TRUE(RegionsIntersect(a, b));
    EXPECT_FALSE(RegionsIntersect(a, c));
    TGPBitmap bitmap(10, 10);
    TGPGraphics graphics(&bitmap);
    // RegionsOverlap needs a graphics context, which is created here on a small bitmap.
    EXPECT_TRUE(RegionsOverlap(graphics, a, b));
    EXPECT_FALSE(RegionsOverlap(graphics, a, c));
}
