/*
 * Builds TGPRegion objects from rectangles and paths, combines them, and reads back point and
 * rectangle hit tests, bounds, equality and the integer scan rectangles from GetRegionScans. Areas
 * are measured through ScanArea, so each expected area is a sum over scans rather than an exact
 * geometric value.
 */
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"

#include <gtest/gtest.h>

namespace {
// Sums width times height over the region's scan rectangles, optionally mapped through a matrix.
// The product is widened to 64 bits first: a side as large as the infinite region's 8388608 gives
// 2^46 when squared, which would overflow a 32-bit int.
int64_t ScanArea(const TGPRegion& region, const TGPMatrix* matrix = nullptr)
{
    std::vector<TGPRect> scans;
    region.GetRegionScans(matrix, scans);
    int64_t area = 0;
    for (const auto& r : scans)
        area += int64_t(r.Width) * r.Height;
    return area;
}
}  // namespace

TEST(GpRegionTest, CombinedAreasOfTwoRectangles)
{
    const TGPRectF a{0, 0, 100, 100}, b{50, 50, 100, 100};
    // The two 100 by 100 squares overlap in a 50 by 50 square of 2500. So union is 10000 + 10000 -
    // 2500 = 17500, intersect is 2500, exclude (a without b) and complement (b without a) are 7500
    // each, xor is 17500 - 2500 = 15000, and replace leaves b's 10000.
    const struct { CombineMode mode; int64_t area; } cases[] = {
        {CombineModeUnion, 17500},
        {CombineModeIntersect, 2500},
        {CombineModeExclude, 7500},
        {CombineModeXor, 15000},
        {CombineModeComplement, 7500},
        {CombineModeReplace, 10000},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh region, because Combine changes the region it is called
        // on.
        TGPRegion region(a);
        ASSERT_EQ(region.Combine(TGPRegion(b), c.mode), Ok);
        EXPECT_EQ(ScanArea(region), c.area) << c.mode;
    }
    TGPRegion xorRegion(a);
    xorRegion.Xor(b);
    // (75, 75) lies in the overlap, which xor drops; (25, 25) is only in a and (125, 125) only in
    // b.
    EXPECT_FALSE(xorRegion.IsVisible(75, 75));
    EXPECT_TRUE(xorRegion.IsVisible(25, 25));
    EXPECT_TRUE(xorRegion.IsVisible(125, 125));
    TGPRegion complement(a);
    complement.Complement(b);
    EXPECT_TRUE(complement.IsVisible(125, 125));
    EXPECT_FALSE(complement.IsVisible(25, 25));
}

TEST(GpRegionTest, ScansOfAnLShapeAreTwoRectangles)
{
    // Removing the bottom-right quarter leaves a full-width top band and the left half of the
    // lower band, listed top to bottom.
    TGPRegion l(TGPRectF{0, 0, 100, 100});
    l.Exclude(TGPRectF{50, 50, 50, 50});
    std::vector<TGPRect> scans;
    ASSERT_EQ(l.GetRegionScans(nullptr, scans), Ok);
    EXPECT_EQ(scans, (std::vector<TGPRect>{{0, 0, 100, 50}, {0, 50, 50, 50}}));
    EXPECT_EQ(l.GetRegionScansCount(), 2);

    TGPMatrix m;
    m.Scale(2, 2);
    // The scale applies first, then the appended translation: (x, y) becomes (2x + 10, 2y), so {0,
    // 0, 100, 50} maps to {10, 0, 200, 100}.
    m.Translate(10, 0, MatrixOrderAppend);
    std::vector<TGPRectF> scaled;
    l.GetRegionScans(&m, scaled);
    EXPECT_EQ(scaled, (std::vector<TGPRectF>{{10, 0, 200, 100}, {10, 100, 100, 100}}));

    // Cells belong to the region when their centres do.
    TGPRegion thin(TGPRectF{0.6f, 0, 1.0f, 3});
    // The second call must replace what the first put into scans, or the single-rectangle
    // expectation fails. The thin rectangle spans x 0.6 to 1.6, which holds the centre 1.5 of
    // column 1 but not the centre 0.5 of column 0.
    l.GetRegionScans(nullptr, scans);
    thin.GetRegionScans(nullptr, scans);
    EXPECT_EQ(scans, (std::vector<TGPRect>{{1, 0, 1, 3}}));
}

TEST(GpRegionTest, InfiniteAndEmpty)
{
    TGPRegion infinite;
    EXPECT_TRUE(infinite.IsInfinite());
    EXPECT_FALSE(infinite.IsEmpty());
    TGPRectF bounds;
    infinite.GetBounds(bounds);
    // Infinite bounds run from -4194304 to +4194304 on both axes and come back as a single scan.
    EXPECT_EQ(bounds, (TGPRectF{-4194304.0f, -4194304.0f, 8388608.0f, 8388608.0f}));
    EXPECT_EQ(infinite.GetRegionScansCount(), 1);

    infinite.Intersect(TGPRectF{10, 20, 30, 40});
    EXPECT_FALSE(infinite.IsInfinite());
    infinite.GetBounds(bounds);
    EXPECT_EQ(bounds, (TGPRectF{10, 20, 30, 40}));

    // Everything but a hole.
    TGPRegion hole(TGPRectF{0, 0, 10, 10});
    // Complementing against a clone of an infinite region gives everything outside the 10 by 10
    // square. That is four scans: a band above, a piece to the left, a piece to the right, and a
    // band below.
    hole.Complement(TGPRegion().Clone().get());
    EXPECT_FALSE(hole.IsVisible(5, 5));
    EXPECT_TRUE(hole.IsVisible(-1000, 5));
    EXPECT_EQ(hole.GetRegionScansCount(), 4);

    TGPRegion apart(TGPRectF{0, 0, 10, 10});
    apart.Intersect(TGPRectF{20, 0, 10, 10});
    EXPECT_TRUE(apart.IsEmpty());
    apart.GetBounds(bounds);
    // An empty region reports zero bounds and no scans; rectangles that only share the edge x = 10
    // also intersect to nothing.
    EXPECT_EQ(bounds, (TGPRectF{0, 0, 0, 0}));
    EXPECT_EQ(apart.GetRegionScansCount(), 0);
    TGPRegion touching(TGPRectF{0, 0, 10, 10});
    touching.Intersect(TGPRectF{10, 0, 10, 10});
    EXPECT_TRUE(touching.IsEmpty());

    TGPRegion made(TGPRectF{0, 0, 1, 1});
    made.MakeEmpty();
    EXPECT_TRUE(made.IsEmpty());
    made.MakeInfinite();
    EXPECT_TRUE(made.IsInfinite());
}

TEST(GpRegionTest, PathsTransformsAndEquality)
{
    TGPGraphicsPath circle;
    circle.AddEllipse(0.0f, 0.0f, 100.0f, 100.0f);
    TGPRegion round(&circle);
    EXPECT_TRUE(round.IsVisible(50, 50));
    // (5, 5) is about 63.6 from the centre (50, 50), outside radius 50. The 20 by 20 rectangle
    // reaches (20, 20), 42.4 from the centre, while the 10 by 10 one stays 56.6 away.
    EXPECT_FALSE(round.IsVisible(5, 5));
    EXPECT_TRUE(round.IsVisible(TGPRectF{0, 0, 20, 20}));
    EXPECT_FALSE(round.IsVisible(TGPRectF{0, 0, 10, 10}));
    // The circle's area is π·50² ≈ 7853.98; the tolerance allows for counting whole cells by their
    // centres.
    EXPECT_NEAR(double(ScanArea(round)), 7853.98, 60);

    TGPRegion halves(TGPRectF{0, 0, 50, 100});
    halves.Union(TGPRectF{50, 0, 50, 100});
    TGPRegion whole(TGPRectF{0, 0, 100, 100});
    EXPECT_TRUE(halves.Equals(&whole));
    whole.Translate(1, 0);
    EXPECT_FALSE(halves.Equals(&whole));
    TGPMatrix back;
    back.Translate(-1, 0);
    whole.Transform(&back);
    EXPECT_TRUE(halves.Equals(&whole));

    // Alternate fill of a path leaves the nested rectangle out.
    TGPGraphicsPath frame;
    frame.AddRectangle(TGPRectF{0, 0, 30, 30});
    frame.AddRectangle(TGPRectF{10, 10, 10, 10});
    TGPRegion framed(&frame);
    // Alternate fill leaves the inner square out, giving 900 - 100 = 800. Winding fill counts it
    // and gives the full 30 × 30 = 900.
    EXPECT_EQ(ScanArea(framed), 800);
    frame.SetFillMode(FillModeWinding);
    EXPECT_EQ(ScanArea(TGPRegion(&frame)), 900);
}
