/*
 * Tests the path helpers: adding lines, Béziers, arcs, rounded rectangles, ovals, octagons and
 * barrels; growing, centring and rotating paths; offset contours and outline bounds. It also
 * checks the arc geometry of ArcOfChord, replay into a QPainterPath with rounded coordinates, and
 * stroking on a TGPBitmap. Most checks compare bounds or exact point lists, so they fix both the
 * shape and the order in which its points are emitted.
 */
#include "drawing/gp_paths.h"

#include "drawing/gp_shared.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_pen.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectRect(const TGPRectF& r, float x, float y, float w, float h, float tol = 1e-4f)
{
    // Each field is compared with its own tolerance, 1e-4 unless given.
    EXPECT_NEAR(r.X, x, tol);
    EXPECT_NEAR(r.Y, y, tol);
    EXPECT_NEAR(r.Width, w, tol);
    EXPECT_NEAR(r.Height, h, tol);
}

TGPRectF Bounds(const TGPGraphicsPath& path)
{
    TGPRectF r;
    path.GetBounds(r);
    return r;
}

// Index of the line segment a -> b in the path, -1 when there is none.
int FindLine(const TGPGraphicsPath& path, TGPPointF a, TGPPointF b)
{
    // Only points typed as line segments count, and both ends must match exactly, so an edge drawn
    // the other way is not found.
    const auto& p = path.Points();
    const auto& t = path.Types();
    for (size_t i = 1; i < p.size(); ++i)
        if ((t[i] & PathPointTypePathTypeMask) == PathPointTypeLine && p[i - 1] == a && p[i] == b)
            return int(i);
    return -1;
}

}  // namespace

TEST(PathBuilding, LineMoveBezierAndArcTo)
{
    TGPGraphicsPath path;
    // An empty path has no current point to draw a line from.
    EXPECT_EQ(AddLineTo(path, 5.0f, 5.0f), InvalidParameter);
    EXPECT_EQ(AddBezierTo(path, {1, 1}, {2, 2}, {3, 3}), Ok);  // from (5, 5), the last point now
    EXPECT_EQ(AddLineTo(path, TGPPoint{10, 0}), Ok);
    EXPECT_EQ(path.Points().back(), (TGPPointF{10, 0}));
    // The line starts from the Bézier's end point (3, 3).
    EXPECT_EQ(path.Points()[path.Points().size() - 2], (TGPPointF{3, 3}));
    AddMoveTo(path, 20, 20);
    EXPECT_EQ(path.Points().back(), (TGPPointF{20, 20}));

    TGPGraphicsPath arc;
    // A quarter arc around (10, 10) with radius 5, starting at angle 0: it runs from (15, 10) to
    // (10, 15), clockwise on a y-down page.
    AddArc90(arc, 10.0f, 10.0f, 5.0f, 0.0f);
    EXPECT_NEAR(arc.Points().front().X, 15, 1e-5);
    EXPECT_NEAR(arc.Points().front().Y, 10, 1e-5);
    EXPECT_NEAR(arc.Points().back().X, 10, 1e-5);
    EXPECT_NEAR(arc.Points().back().Y, 15, 1e-5);
}

TEST(PathBuilding, RoundRectStartsInTheMiddleOfTheBottomEdge)
{
    TGPGraphicsPath path;
    // With zero radii, the figure starts at the middle of the bottom edge (50, 50) and ends there
    // with an explicit line as well as the close flag.
    AddRoundRect(path, TGPRectF{0, 0, 100, 50}, 0, 0);
    EXPECT_EQ(path.Points().front(), (TGPPointF{50, 50}));
    EXPECT_EQ(path.Points().back(), (TGPPointF{50, 50}));
    EXPECT_TRUE(path.Types().back() & PathPointTypeCloseSubpath);
    ExpectRect(Bounds(path), 0, 0, 100, 50);

    // Closed by CloseFigure instead of a last line.
    TGPGraphicsPath f;
    AddRoundRectF(f, TGPRectF{0, 0, 100, 50}, 10, 10);
    EXPECT_EQ(f.Points().front(), (TGPPointF{50, 50}));
    EXPECT_NE(f.Points().back(), (TGPPointF{50, 50}));
    EXPECT_TRUE(f.Types().back() & PathPointTypeCloseSubpath);
    TGPGraphicsPath i;
    AddRoundRectI(i, TGPRect{0, 0, 100, 50}, 10, 10);
    // The integer and float forms give the same points for the same rectangle.
    EXPECT_EQ(i.Points(), f.Points());
}

TEST(PathBuilding, OvalOctagonAndBarrel)
{
    TGPGraphicsPath2 oval;
    oval.AddOval(0, 0, 100, 40);
    ExpectRect(Bounds(oval), 0, 0, 100, 40);
    // The ends are half circles of radius 20, half the height, so the straight top runs from x 20
    // to 80; the bottom runs right to left.
    EXPECT_GE(FindLine(oval, {20, 0}, {80, 0}), 0);
    EXPECT_GE(FindLine(oval, {80, 40}, {20, 40}), 0);

    TGPGraphicsPath2 circle;
    circle.AddOval(0, 0, 40, 40);
    circle.Flatten(nullptr, 0.01f);
    // When width equals height, every flattened point lies within 0.02 of radius 20, so the oval
    // is a true circle.
    for (const TGPPointF& p : circle.Points())
        EXPECT_NEAR(std::hypot(p.X - 20.0, p.Y - 20.0), 20, 0.02);

    TGPGraphicsPath2 octagon;
    octagon.AddOctagon(TGPRectF{0, 0, 100, 50});
    const std::vector<TGPPointF> corners = {{0, 5}, {5, 0}, {95, 0}, {100, 5},
                                            {100, 45}, {95, 50}, {5, 50}, {0, 45}};
    // Eight corners, starting on the left edge and going clockwise, cut 5 in from each corner.
    EXPECT_EQ(octagon.Points(), corners);
    TGPGraphicsPath2 diamond;
    // These six arguments yield the same first two corners as the rectangle form.
    diamond.AddOctagon(0, 0, 10, 10, 50, 50);
    EXPECT_EQ(diamond.Points().front(), (TGPPointF{0, 5}));
    EXPECT_EQ(diamond.Points()[1], (TGPPointF{5, 0}));

    TGPGraphicsPath2 ton;
    ton.AddTon(0, 0, 30, 30);
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 30.0f, 30.0f);
    // A square barrel has exactly the points of an ellipse.
    EXPECT_EQ(ton.Points(), ellipse.Points());
    TGPGraphicsPath2 wide;
    wide.AddTon(0, 0, 100, 20);
    ExpectRect(Bounds(wide), 0, 0, 100, 20);
    // A barrel 20 high has ends of radius 10, so its straight top runs from x 10 to 90.
    EXPECT_GE(FindLine(wide, {10, 0}, {90, 0}), 0);

    auto copy = wide.Clone();
    EXPECT_EQ(copy->Points(), wide.Points());
    EXPECT_EQ(copy->Types(), wide.Types());
}

TEST(PathBuilding, InflateCentreAndTransforms)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 10, 20});
    InflatePath(path, 5);
    // Each side moves out by 5: (0, 0, 10, 20) becomes (-5, -5, 20, 30).
    ExpectRect(Bounds(path), -5, -5, 20, 30);

    // A horizontal line has no height: only its length grows.
    TGPGraphicsPath line;
    line.AddLine(0.0f, 0.0f, 10.0f, 0.0f);
    InflatePath(line, 5);
    ExpectRect(Bounds(line), -5, 0, 20, 0);
    // Growing must not turn the zero height into NaN coordinates.
    EXPECT_FALSE(std::isnan(line.Points().front().Y));

    CenterPathInRect(path, TGPRectF{100, 100, 20, 20});
    // A 20 x 30 path centred in a 20 x 20 rectangle at (100, 100) lands at y = 100 + (20 - 30) / 2
    // = 95.
    ExpectRect(Bounds(path), 100, 95, 20, 30);
    Translate(path, -100, -95);
    ExpectRect(Bounds(path), 0, 0, 20, 30);
    RotateAtCenter(path, 90);
    // Turning 90 degrees about the centre (10, 15) swaps width and height, giving (10 - 15, 15 -
    // 10, 30, 20).
    ExpectRect(Bounds(path), -5, 5, 30, 20);
    RotateAt(path, 180, {0, 0});
    // A half turn about the origin maps x to -25..5 and y to -25..-5.
    ExpectRect(Bounds(path), -25, -25, 30, 20);
}

TEST(PathBuilding, OffsetContoursAndOutlineBounds)
{
    TGPGraphicsPath square;
    square.AddRectangle(TGPRectF{0, 0, 100, 100});
    // A dash style left on the shared pen does not cut the contour, and the
    // shared pen is left alone: offset paths are also built on workers.
    SetSharedPen(0xFF000000, 1, DashStyleDash);
    TGPGraphicsPath inner;
    GetInnerOffsetPath(square, inner, 10, false);
    // The offset width is a stroke width, so the contour moves in by half of it: 5 on each side.
    ExpectRect(Bounds(inner), 5, 5, 90, 90, 0.01f);
    TGPGraphicsPath outer;
    GetOuterOffsetPath(square, outer, 10, false);
    ExpectRect(Bounds(outer), -5, -5, 110, 110, 0.01f);
    EXPECT_EQ(GPSharedPen->GetWidth(), 1);
    EXPECT_EQ(GPSharedPen->GetDashStyle(), DashStyleDash);
    // Restores a solid dash so later tests see the usual shared pen.
    SetSharedPen(0xFF000000, 1, DashStyleSolid);

    TGPGraphicsPath bezier;
    bezier.AddBezier(0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 100.0f, 100.0f, 0.0f);
    const TGPRectF bounds = PathOutlineBounds(bezier);
    // The curve is y(t) = 300 t (1 - t), which peaks at 75 when t = 0.5.
    EXPECT_NEAR(bounds.Height, 75, 0.3);  // the curve, not its control points
    // Plain GetBounds includes the control points and so reaches 100.
    ExpectRect(Bounds(bezier), 0, 0, 100, 100);
}

TEST(PathBuilding, ReplayIntoADevicePathRoundsAndCloses)
{
    TGPGraphicsPath path;
    path.AddBezier(0.4f, 0.0f, 2.6f, 10.0f, 7.5f, 10.0f, 10.0f, 0.0f);
    path.CloseFigure();
    path.AddLine(20.0f, 20.0f, 30.0f, 20.0f);
    QPainterPath dc;
    dc.moveTo(99, 99);
    PathToDCPath(dc, path);
    // Move, a curve of three elements, the closing line, move, line: seven in all. The earlier
    // moveTo(99, 99) does not remain as an element of its own.
    ASSERT_EQ(dc.elementCount(), 7);
    EXPECT_TRUE(dc.elementAt(0).isMoveTo());
    // Coordinates are rounded to integers: 0.4 becomes 0 and 2.6 becomes 3.
    EXPECT_EQ(QPointF(dc.elementAt(0)), QPointF(0, 0));
    EXPECT_TRUE(dc.elementAt(1).isCurveTo());
    EXPECT_EQ(QPointF(dc.elementAt(1)), QPointF(3, 10));
    EXPECT_EQ(QPointF(dc.elementAt(2)), QPointF(8, 10));  // 7.5 rounds to even
    EXPECT_EQ(QPointF(dc.elementAt(3)), QPointF(10, 0));
    // The close flag returns to the figure's start.
    EXPECT_TRUE(dc.elementAt(4).isLineTo());
    EXPECT_EQ(QPointF(dc.elementAt(4)), QPointF(0, 0));
    // The next figure starts with its own move.
    EXPECT_TRUE(dc.elementAt(5).isMoveTo());
    EXPECT_TRUE(dc.elementAt(6).isLineTo());
}

TEST(PathBuilding, DrawPathOnBitmapInPixels)
{
    TGPBitmap bitmap(20, 20);
    TGPGraphicsPath path;
    path.AddLine(0.0f, 10.0f, 20.0f, 10.0f);
    const TGPPen pen(0xFFFF0000, 4);
    // The bitmap is drawn in pixels, so a line at y 10 with width 4 covers (10, 10).
    EXPECT_EQ(DrawPathOnBitmap(bitmap, &pen, path), Ok);
    ARGB c = 0;
    bitmap.GetPixel(10, 10, c);
    EXPECT_EQ(c, 0xFFFF0000);
    bitmap.GetPixel(10, 2, c);
    // The bitmap starts transparent, and pixels away from the stroke keep alpha 0.
    EXPECT_EQ(ColorAlpha(c), 0);
}

TEST(ArcOfChordTest, RadiusAngleAndStraightEdge)
{
    float radius = 0, angle = 0;
    // Height 1 over chord 4 gives radius (1 + 2 * 2) / (2 * 1) = 2.5; the return value 1.5 is the
    // radius minus the height, and the angle is 2 * asin(2 / 2.5), about 106.26 degrees.
    EXPECT_FLOAT_EQ(ArcOfChord(1, 4, radius, angle), 1.5f);
    EXPECT_FLOAT_EQ(radius, 2.5f);
    EXPECT_NEAR(angle, 106.26, 0.01);
    // A half circle.
    ArcOfChord(2, 4, radius, angle);
    EXPECT_FLOAT_EQ(radius, 2);
    EXPECT_FLOAT_EQ(angle, 180);
    for (float height : {0.0f, -1.0f}) {
        // A height of zero or less gives 0 and sets both outputs to 0.
        EXPECT_EQ(ArcOfChord(height, 4, radius, angle), 0);
        EXPECT_EQ(radius, 0);
        EXPECT_EQ(angle, 0);
    }
}

TEST(PathBuilding, DrawRoundRectStrokesEveryPieceOnItsOwn)
{
    TGPBitmap bitmap(60, 40);
    TGPGraphics graphics(&bitmap);
    graphics.SetPageUnit(UnitPixel);
    // Dashes 4 long: a stroke that started its pattern anew paints its
    // first pixels, wherever the previous stroke's pattern ended.
    TGPPen pen(0xFFFF0000, 1);
    const float dashes[2] = {4, 3};
    pen.SetDashPattern(dashes, 2);
    // With corner radius 10, the edges start 10 in from each corner: top at x 15, right at y 15,
    // bottom at x 45 and left at y 25.
    EXPECT_EQ(DrawRoundRect(graphics, &pen, TRect{5, 5, 55, 35}, 10, 10), Ok);
    auto painted = [&](int x, int y) {
        ARGB c = 0;
        bitmap.GetPixel(x, y, c);
        return ColorAlpha(c) != 0;
    };
    EXPECT_TRUE(painted(16, 5));   // start of the top edge
    EXPECT_TRUE(painted(55, 16));  // start of the right edge
    EXPECT_TRUE(painted(43, 35));  // start of the bottom edge (drawn right to left)
    EXPECT_TRUE(painted(5, 24));   // start of the left edge (drawn upwards)
    // The centre stays unpainted, and so does (6, 6), which the rounded corner skips.
    EXPECT_FALSE(painted(30, 20));
    EXPECT_FALSE(painted(6, 6));
}
