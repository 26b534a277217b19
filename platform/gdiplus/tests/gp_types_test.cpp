/*
 * Checks that the GDI+ style status, path point and matrix order constants keep fixed numbers, and
 * that the float and integer rectangle types behave as in GDI+. Contains treats the right and
 * bottom edges as outside, edges that only touch do not intersect, and Intersect, Union and
 * Inflate give the expected rectangles.
 */
#include "platform/gdiplus/gp_types.h"

#include <gtest/gtest.h>

TEST(GpTypesTest, StatusAndPointTypesKeepGdiplusNumbers)
{
    // Each enumerator must equal the listed number, so renumbering one fails here.
    EXPECT_EQ(Ok, 0);
    EXPECT_EQ(InsufficientBuffer, 5);
    EXPECT_EQ(UnknownImageFormat, 13);
    EXPECT_EQ(PropertyNotSupported, 20);
    EXPECT_EQ(ProfileNotFound, 21);
    EXPECT_EQ(PathPointTypeBezier, 3);
    EXPECT_EQ(PathPointTypePathMarker, 0x20);
    EXPECT_EQ(PathPointTypeCloseSubpath, 0x80);
    EXPECT_EQ(MatrixOrderPrepend, 0);
}

TEST(GpTypesTest, ContainsIsHalfOpenAsInGdiplus)
{
    // With x 10, y 20, width 30 and height 40, the rectangle covers x in [10, 40) and y in [20,
    // 60); (40, 30) lies on the right edge and (20, 60) on the bottom edge, so both are outside.
    const TGPRectF r{10, 20, 30, 40};
    const struct { float x, y; bool inside; } cases[] = {
        {10, 20, true}, {39.99f, 59.99f, true}, {40, 30, false}, {20, 60, false}, {9.99f, 30, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_TRUE(r.Contains(TGPRectF{10, 20, 30, 40}));
    // A width of 31 puts the right edge at 41, past 40, so the inner rectangle no longer fits.
    EXPECT_FALSE(r.Contains(TGPRectF{10, 20, 31, 40}));
    const TGPRect ri{0, 0, 10, 10};
    EXPECT_TRUE(ri.Contains(9, 9));
    // The integer rectangle follows the same half-open rule: x 10 is outside 0..10.
    EXPECT_FALSE(ri.Contains(10, 9));
}

TEST(GpTypesTest, IntersectUnionAndInflate)
{
    const TGPRectF a{0, 0, 10, 10};
    // Touching edges do not intersect.
    EXPECT_FALSE(a.IntersectsWith(TGPRectF{10, 0, 5, 5}));
    EXPECT_TRUE(a.IntersectsWith(TGPRectF{9, 9, 5, 5}));

    TGPRectF c;
    // a spans x 0..10 and y 0..10, and the other spans x 5..15 and y -5..5, so the overlap is x
    // 5..10 and y 0..5.
    EXPECT_TRUE(TGPRectF::Intersect(c, a, TGPRectF{5, -5, 10, 10}));
    EXPECT_EQ(c, (TGPRectF{5, 0, 5, 5}));
    EXPECT_FALSE(TGPRectF::Intersect(c, a, TGPRectF{20, 20, 1, 1}));
    // For disjoint rectangles, Intersect returns false and leaves an empty result.
    EXPECT_TRUE(c.IsEmptyArea());

    EXPECT_TRUE(TGPRectF::Union(c, a, TGPRectF{20, 30, 5, 5}));
    EXPECT_EQ(c, (TGPRectF{0, 0, 25, 35}));

    TGPRect i{10, 10, 20, 20};
    // This grows the left and right sides by 5 (x 10 to 5, width 20 to 30) and moves the top and
    // bottom in by 2 (y 10 to 12, height 20 to 16).
    i.Inflate(5, -2);
    EXPECT_EQ(i, (TGPRect{5, 12, 30, 16}));
    EXPECT_TRUE((TGPRect{0, 0, 0, 5}).IsEmptyArea());
    // A float width of 1e-8 also counts as empty, not only an exact zero.
    EXPECT_TRUE((TGPRectF{0, 0, 1e-8f, 5}).IsEmptyArea());
}
