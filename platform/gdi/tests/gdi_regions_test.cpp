/*
 * Tests the region layer: rectangle, polygon, ellipse and rounded-rectangle regions, their
 * combination, offsetting and hit testing, the rectangle list that GetRegionData exports, regions
 * built from paths and from a painter's clip, and filling, framing, inverting and painting regions
 * onto an image. Rectangles include their left and top edges and exclude their right and bottom
 * ones, which most expectations here check at the boundary pixels.
 */
#include "platform/gdi/gdi_regions.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Calls GetRegionData twice, once with no buffer to get the size and once to fill it, then reads
// the rectangles that follow the header.
std::vector<TRect> RectsOf(HRGN Region)
{
    const uint32_t Size = GetRegionData(Region, 0, nullptr);
    std::vector<uint8_t> Buffer(Size);
    EXPECT_EQ(GetRegionData(Region, Size, Buffer.data()), Size);
    RGNDATAHEADER Header;
    std::memcpy(&Header, Buffer.data(), sizeof(Header));
    // The header is 32 bytes, which is also where the rectangles start in the buffer.
    EXPECT_EQ(Header.dwSize, 32u);
    EXPECT_EQ(Header.iType, RDH_RECTANGLES);
    // The rectangle count comes from the header's nCount; an empty region gives an empty vector
    // without a copy.
    std::vector<TRect> Rects(Header.nCount);
    if (!Rects.empty())
        std::memcpy(Rects.data(), Buffer.data() + 32, Header.nCount * sizeof(TRect));
    return Rects;
}

TEST(GdiRegions, RectangleExcludesItsRightAndBottomEdges)
{
    // Corners given in reverse are normalised, so the box is (10, 5)–(30, 20).
    const HRGN R = CreateRectRgn(30, 20, 10, 5);  // given the wrong way round
    TRect Box;
    EXPECT_EQ(GetRgnBox(R, Box), SIMPLEREGION);
    EXPECT_EQ(Box, Rect(10, 5, 30, 20));
    EXPECT_TRUE(PtInRegion(R, 10, 5));
    EXPECT_TRUE(PtInRegion(R, 29, 19));
    // Column 30 and row 20 are the excluded right and bottom edges.
    EXPECT_FALSE(PtInRegion(R, 30, 19));
    EXPECT_FALSE(PtInRegion(R, 29, 20));
    // The rectangle (0, 0, 11, 6) shares pixel (10, 5) with the region; (0, 0, 10, 5) only touches
    // it at the corner and shares no pixel.
    EXPECT_TRUE(RectInRegion(R, Rect(0, 0, 11, 6)));
    EXPECT_FALSE(RectInRegion(R, Rect(0, 0, 10, 5)));
    // Deleting releases the handle, so a second delete of the same handle fails.
    EXPECT_TRUE(DeleteRgn(R));
    EXPECT_FALSE(DeleteRgn(R));
}

TEST(GdiRegions, CombiningGivesTheRegionKind)
{
    const HRGN A = CreateRectRgn(0, 0, 10, 10);
    const HRGN B = CreateRectRgn(5, 0, 20, 10);
    const HRGN D = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int32_t Mode;
        int32_t Kind;
        TRect Box;
    };
    // With A covering x 0–10 and B x 5–20: AND leaves 5–10, OR joins to one 0–20 rectangle, XOR
    // leaves the two parts 0–5 and 10–20 (hence complex), DIFF leaves 0–5, and COPY takes A alone.
    for (const Case& C : {Case{RGN_AND, SIMPLEREGION, Rect(5, 0, 10, 10)}, Case{RGN_OR, SIMPLEREGION, Rect(0, 0, 20, 10)},
                          Case{RGN_XOR, COMPLEXREGION, Rect(0, 0, 20, 10)},
                          Case{RGN_DIFF, SIMPLEREGION, Rect(0, 0, 5, 10)}, Case{RGN_COPY, SIMPLEREGION, Rect(0, 0, 10, 10)}}) {
        EXPECT_EQ(CombineRgn(D, A, B, C.Mode), C.Kind) << C.Mode;
        TRect Box;
        GetRgnBox(D, Box);
        EXPECT_EQ(Box, C.Box) << C.Mode;
    }
    const HRGN Far = CreateRectRgn(50, 50, 60, 60);
    // Regions that share no pixel intersect to an empty region.
    EXPECT_EQ(CombineRgn(D, A, Far, RGN_AND), NULLREGION);
    // A null handle as a source or as the destination makes the combination fail.
    EXPECT_EQ(CombineRgn(D, A, NullRgn, RGN_OR), RGN_ERROR);
    EXPECT_EQ(CombineRgn(NullRgn, A, B, RGN_OR), RGN_ERROR);
    // After the offset A covers x 3–13 and y 4–14, so (12, 13) lies inside.
    EXPECT_EQ(OffsetRgn(A, 3, 4), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(A, 12, 13));
    EXPECT_FALSE(EqualRgn(A, B));
    EXPECT_EQ(CombineRgn(D, A, NullRgn, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(A, D));
    for (HRGN R : {A, B, D, Far})
        DeleteRgn(R);
}

TEST(GdiRegions, SelfCrossingPolygonDependsOnTheFillMode)
{
    // A pentagram: its centre is covered twice.
    const std::vector<TPoint> Star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // Five points make the star; the final edge back to the first point is implied.
    const HRGN Alternate = CreatePolygonRgn(Star.data(), 5, ALTERNATE);
    const HRGN Winding = CreatePolygonRgn(Star.data(), 5, WINDING);
    // The centre is enclosed twice: alternate filling counts that as outside, winding counts it as
    // inside.
    EXPECT_FALSE(PtInRegion(Alternate, 50, 50));
    EXPECT_TRUE(PtInRegion(Winding, 50, 50));
    EXPECT_TRUE(PtInRegion(Alternate, 50, 10));
    // A single point cannot make a polygon, so no region is created.
    EXPECT_EQ(CreatePolygonRgn(Star.data(), 1, WINDING), NullRgn);
    DeleteRgn(Alternate);
    DeleteRgn(Winding);
}

TEST(GdiRegions, PolyPolygonHolesAndEllipses)
{
    const std::vector<TPoint> Points{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const std::vector<int32_t> Counts{4, 4};
    // The inner square lies within the outer one; under alternate filling it becomes a hole, so
    // (20, 20) is outside.
    const HRGN Ring = CreatePolyPolygonRgn(Points.data(), Counts.data(), 2, ALTERNATE);
    EXPECT_TRUE(PtInRegion(Ring, 5, 5));
    EXPECT_FALSE(PtInRegion(Ring, 20, 20));
    const HRGN Ellipse = CreateEllipticRgn(0, 0, 100, 50);
    EXPECT_TRUE(PtInRegion(Ellipse, 50, 25));
    EXPECT_FALSE(PtInRegion(Ellipse, 2, 2));
    // An ellipse is stored as rectangles of differing widths, so even this small one needs more
    // than ten.
    EXPECT_GT(RectsOf(Ellipse).size(), 10u);
    // The corner ellipse is 40 by 20, so (1, 1) lies in the cut-off corner while points on the
    // straight edges stay inside.
    const HRGN Round = CreateRoundRectRgn(0, 0, 100, 50, 40, 20);
    EXPECT_FALSE(PtInRegion(Round, 1, 1));
    EXPECT_TRUE(PtInRegion(Round, 50, 1));
    EXPECT_TRUE(PtInRegion(Round, 1, 25));
    for (HRGN R : {Ring, Ellipse, Round})
        DeleteRgn(R);
}

TEST(GdiRegions, RegionDataListsTheRectanglesTopToBottom)
{
    const HRGN A = CreateRectRgn(0, 0, 10, 10);
    const HRGN B = CreateRectRgn(20, 20, 30, 25);
    // The two rectangles share no rows, so the result lists them separately, the upper one first.
    CombineRgn(A, A, B, RGN_OR);
    EXPECT_EQ(RectsOf(A), (std::vector<TRect>{Rect(0, 0, 10, 10), Rect(20, 20, 30, 25)}));
    const HRGN Empty = CreateRectRgn(0, 0, 0, 0);
    EXPECT_TRUE(RectsOf(Empty).empty());
    // For a null handle the required size is zero.
    EXPECT_EQ(GetRegionData(NullRgn, 0, nullptr), 0u);
    for (HRGN R : {A, B, Empty})
        DeleteRgn(R);
}

TEST(GdiRegions, PathAndClipBecomeRegions)
{
    QPainterPath Path;
    Path.addRect(10, 10, 20, 20);
    // Converting consumes the path, leaving it empty.
    const HRGN FromPath = PathToRegion(Path);
    EXPECT_TRUE(Path.isEmpty());
    EXPECT_TRUE(PtInRegion(FromPath, 15, 15));
    EXPECT_FALSE(PtInRegion(FromPath, 35, 15));
    QPainterPath None;
    EXPECT_EQ(PathToRegion(None), NullRgn);

    QImage Image(50, 50, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    const HRGN Clip = CreateRectRgn(0, 0, 0, 0);
    // With no clip set the result is 0; after one is set it is 1 and the region holds the clip.
    EXPECT_EQ(GetClipRgn(&Painter, Clip), 0);
    Painter.translate(5, 5);
    Painter.setClipRect(0, 0, 10, 10);
    // The clip is set after a translation by (5, 5), and the region is in device coordinates, so
    // it comes out as (5, 5)–(15, 15).
    EXPECT_EQ(GetClipRgn(&Painter, Clip), 1);
    TRect Box;
    GetRgnBox(Clip, Box);
    EXPECT_EQ(Box, Rect(5, 5, 15, 15));
    DeleteRgn(FromPath);
    DeleteRgn(Clip);
}

TEST(GdiRegions, PaintingFillsFramesAndInverts)
{
    QImage Image(40, 40, QImage::Format_RGB32);
    Image.fill(Qt::white);
    // The region covers pixels 10 to 29 in both directions.
    const HRGN R = CreateRectRgn(10, 10, 30, 30);
    {
        QPainter Painter(&Image);
        EXPECT_TRUE(FillRgn(&Painter, R, QBrush(Qt::blue)));
        // The frame is 2 pixels wide at the sides and 3 high at top and bottom, drawn inside the
        // region over the blue fill.
        EXPECT_TRUE(FrameRgn(&Painter, R, QBrush(Qt::red), 2, 3));
    }
    EXPECT_EQ(Image.pixel(9, 20), qRgb(255, 255, 255));
    // Columns 10 and 11 are frame, column 12 is fill.
    EXPECT_EQ(Image.pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(11, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(12, 20), qRgb(0, 0, 255));
    // Rows 10 to 12 are frame, row 13 is fill.
    EXPECT_EQ(Image.pixel(20, 12), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(20, 13), qRgb(0, 0, 255));
    // On the right the frame takes columns 28 and 29; column 30 is outside the region.
    EXPECT_EQ(Image.pixel(29, 20), qRgb(255, 0, 0));
    EXPECT_EQ(Image.pixel(30, 20), qRgb(255, 255, 255));
    {
        QPainter Painter(&Image);
        // Inverting flips each channel, so blue becomes yellow and red becomes cyan, while pixels
        // outside the region stay as they were.
        EXPECT_TRUE(InvertRgn(&Painter, R));
        Painter.setBrush(Qt::green);
        const HRGN Small = CreateRectRgn(0, 0, 5, 5);
        // PaintRgn fills with the painter's current brush, set to green just above.
        EXPECT_TRUE(PaintRgn(&Painter, Small));
        DeleteRgn(Small);
        EXPECT_FALSE(FillRgn(&Painter, NullRgn, QBrush(Qt::black)));
    }
    EXPECT_EQ(Image.pixel(20, 20), qRgb(255, 255, 0));
    EXPECT_EQ(Image.pixel(10, 20), qRgb(0, 255, 255));
    EXPECT_EQ(Image.pixel(35, 35), qRgb(255, 255, 255));
    EXPECT_EQ(Image.pixel(2, 2), qRgb(0, 255, 0));
    DeleteRgn(R);
}

}  // namespace
