/*
 * Checks TRegion against plain geometry. Rotated rectangles take angles in tenths of a degree.
 * Static helpers accept a null region and treat it as missing. Combining calls return GDI-style
 * result codes. Containment, rectangle decomposition, polygon and path construction, and painting
 * and clip reading on a QPainter canvas are checked too. The global list of live regions is
 * emptied by DoneRegions, and InitRegions is called afterwards so later tests start over.
 */
#include "decoration/region.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Region, RotateRectTurnsTheCornersAboutTheCentre)
{
    using Corners = std::array<TPoint, 4>;
    // 900 is 90 degrees: (100, 0) goes to (0, 100) and (100, 50) to (-50, 100), i.e. x' = -y, y' =
    // x about the origin.
    EXPECT_EQ(TRegion::RotateRectCorners(Rect(0, 0, 100, 50), Point(0, 0), 900),
              (Corners{Point(0, 0), Point(0, 100), Point(-50, 100), Point(-50, 0)}));
    EXPECT_EQ(TRegion::RotateRectCorners(Rect(0, 0, 100, 50), Point(0, 0), 0),
              (Corners{Point(0, 0), Point(100, 0), Point(100, 50), Point(0, 50)}));
    // 45 degrees about (10, 10): (20, 10) goes to 10 + 7.07 = 17, 10 + 7.07 = 17.
    EXPECT_EQ(TRegion::RotateRectCorners(Rect(10, 10, 20, 20), Point(10, 10), 450)[1], Point(17, 17));

    const auto Turned = TRegion::CreateRotateRect(Rect(0, 0, 100, 50), Point(0, 0), 900);
    EXPECT_TRUE(Turned->PointIsInside(-25, 50));
    EXPECT_TRUE(Turned->PointIsInside(Point(-49, 99)));
    EXPECT_FALSE(Turned->PointIsInside(25, 25));
    EXPECT_EQ(Turned->Bounds(), Rect(-50, 0, 0, 100));
    // RectIsInside is true here although most of the rectangle lies outside, because it tests for
    // overlap: (-5, -5, 1, 1) meets the turned area near (0, 0), while (1, 1, 10, 10) does not.
    EXPECT_TRUE(Turned->RectIsInside(Rect(-5, -5, 1, 1)));
    EXPECT_FALSE(Turned->RectIsInside(Rect(1, 1, 10, 10)));
}

TEST(Region, AMissingRegionIsNeverHitAndCombinesToError)
{
    const TRegion* None = nullptr;
    EXPECT_FALSE(TRegion::PointIsInside(None, Point(0, 0)));
    EXPECT_FALSE(TRegion::PointIsInside(None, 0, 0));
    EXPECT_FALSE(TRegion::RectIsInside(None, Rect(-100, -100, 100, 100)));
    TRegion Some(0, 0, 10, 10);
    EXPECT_FALSE(TRegion::IsEqual(None, Some));
    // 0 is the error result of a combine.
    EXPECT_EQ(TRegion::CombineOr(nullptr, &Some), 0);
    EXPECT_EQ(TRegion::CombineAnd(nullptr, Rect(0, 0, 5, 5)), 0);
    TRegion::Offset(nullptr, 5, 5);
    // A missing argument changes nothing.
    EXPECT_EQ(Some.CombineOr(static_cast<const TRegion*>(nullptr)), 0);
    EXPECT_EQ(Some.Assign(nullptr), 0);
    EXPECT_EQ(Some.Bounds(), Rect(0, 0, 10, 10));
    EXPECT_TRUE(TRegion::PointIsInside(&Some, 5, 5));
}

TEST(Region, CombiningWithRegionsAndRectangles)
{
    TRegion A(0, 0, 20, 20);
    const TRegion B(Rect(10, 0, 30, 20));
    // Results follow the GDI codes: the union of two rectangles is one rectangle (2), punching a
    // hole makes it complex (3), xor fills the hole again (2), and an empty intersection gives 1.
    EXPECT_EQ(A.CombineOr(&B), 2);
    EXPECT_EQ(A.Bounds(), Rect(0, 0, 30, 20));
    EXPECT_EQ(A.CombineDiff(Rect(10, 5, 20, 15)), 3);
    EXPECT_FALSE(A.PointIsInside(15, 10));
    EXPECT_EQ(A.CombineXor(Rect(10, 5, 20, 15)), 2);
    EXPECT_TRUE(A.PointIsInside(15, 10));
    EXPECT_EQ(A.CombineAnd(Rect(100, 100, 110, 110)), 1);
    EXPECT_EQ(A.Assign(&B), 2);
    EXPECT_TRUE(A.IsEqual(B));
    A.Offset(5, 0);
    EXPECT_EQ(A.Bounds(), Rect(15, 0, 35, 20));
    const TRegion Copy(A);
    EXPECT_TRUE(Copy.IsEqual(A));
}

TEST(Region, InnerAndOuter)
{
    const TRegion Big(0, 0, 100, 100);
    const TRegion Small(10, 10, 20, 20);
    const TRegion Beside(100, 0, 150, 100);
    const TRegion Empty(0, 0, 0, 0);
    EXPECT_TRUE(Big.IsInner(Small));
    // An empty region counts as inside any region.
    EXPECT_TRUE(Big.IsInner(Empty));
    EXPECT_FALSE(Small.IsInner(Big));
    // Touching along x = 100 still counts as outside.
    EXPECT_TRUE(Big.IsOuter(Beside));
    EXPECT_FALSE(Big.IsOuter(Small));
}

TEST(Region, RectsOfEmptyAndEllipticRegions)
{
    TRects Rects{Rect(1, 2, 3, 4)};
    // GetRects clears its output first, so the preloaded rectangle is gone for an empty region.
    TRegion(0, 0, 0, 0).GetRects(Rects);
    EXPECT_TRUE(Rects.empty());
    const auto Ellipse = TRegion::CreateElliptic(Rect(0, 0, 80, 40));
    Ellipse->GetRects(Rects);
    EXPECT_GT(Rects.size(), 10u);
    // The ellipse is split into more than 10 bands, none taller than 4.
    EXPECT_TRUE(std::all_of(Rects.begin(), Rects.end(), [](const TRect& R) { return R.Height() <= 4; }));
    const auto Polygon = TRegion::CreatePolygon({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, ALTERNATE);
    Polygon->GetRects(Rects);
    EXPECT_EQ(Rects, (TRects{Rect(0, 0, 10, 10)}));
}

TEST(Region, LiveRegionsAreListedAndFreedAtTheEnd)
{
    // Counting from Before keeps regions left by other tests out of the checks.
    const size_t Before = LiveRegions().size();
    auto First = std::make_unique<TRegion>(0, 0, 10, 10);
    auto Second = TRegion::CreateRoundRect(Rect(0, 0, 50, 50), 10, 10);
    ASSERT_EQ(LiveRegions().size(), Before + 2);
    // Regions are listed in creation order and leave the list when destroyed.
    EXPECT_EQ(LiveRegions()[Before], First.get());
    First.reset();
    ASSERT_EQ(LiveRegions().size(), Before + 1);
    EXPECT_EQ(LiveRegions().back(), Second.get());
    EXPECT_TRUE(Second->PointIsInside(25, 25));
    // DoneRegions empties the list and releases what each region held; InitRegions at the end sets
    // things up again for later tests.
    DoneRegions();
    EXPECT_TRUE(LiveRegions().empty());
    // What the region held is gone; the object itself is still safe to use
    // and to free.
    EXPECT_FALSE(Second->PointIsInside(25, 25));
    Second.reset();
    InitRegions();
}

TEST(Region, PolyPolygonAndPathRegions)
{
    const auto Ring = TRegion::CreatePolyPolygon(
        {Point(0, 0), Point(30, 0), Point(30, 30), Point(0, 30), Point(10, 10), Point(20, 10), Point(20, 20),
         Point(10, 20)},
        {4, 4}, ALTERNATE);
    EXPECT_TRUE(Ring->PointIsInside(5, 5));
    EXPECT_FALSE(Ring->PointIsInside(15, 15));
    // Counts asking for more points than given make no region.
    const auto Bad = TRegion::CreatePolyPolygon({Point(0, 0), Point(5, 5)}, {4}, ALTERNATE);
    EXPECT_EQ(Bad->Handle(), NullRgn);
    EXPECT_FALSE(Bad->PointIsInside(1, 1));
    QPainterPath Path;
    Path.addEllipse(0, 0, 40, 40);
    const auto FromPath = TRegion::CreateFormPath(Path);
    // CreateFormPath consumes the path, leaving it empty.
    EXPECT_TRUE(Path.isEmpty());
    EXPECT_TRUE(FromPath->PointIsInside(20, 20));
    EXPECT_FALSE(FromPath->PointIsInside(2, 2));
}

TEST(Region, PaintingOnACanvas)
{
    QImage Image(40, 40, QImage::Format_RGB32);
    Image.fill(Qt::white);
    {
        QPainter Canvas(&Image);
        Canvas.setBrush(Qt::blue);
        Canvas.setPen(QPen(Qt::red, 2));
        const TRegion Box(10, 10, 30, 30);
        // The 2-wide red outline lies inside the region: column 11 and (28, 28) are red, column 12
        // is blue fill, and column 30 stays white.
        Box.StrokeAndFill(&Canvas);
        const auto Clip = TRegion::CreateCurrentClipRgn(&Canvas);
        // With no clip set, the clip region comes back empty.
        EXPECT_EQ(Clip->Bounds(), TRect{});
        Canvas.setClipRect(0, 0, 5, 5);
        const auto Clipped = TRegion::CreateCurrentClipRgn(&Canvas);
        EXPECT_EQ(Clipped->Bounds(), Rect(0, 0, 5, 5));
    }
    EXPECT_EQ(Image.pixel(11, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(12, 20), qRgb(0, 0, 255));
    EXPECT_EQ(Image.pixel(28, 28), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(30, 20), qRgb(255, 255, 255));
}

}  // namespace
