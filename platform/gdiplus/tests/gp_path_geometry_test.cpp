/*
 * Checks the geometry operations of TGPGraphicsPath against values worked out independently of it.
 * Flattening is measured both ways against a densely sampled Bezier, areas come from the shoelace
 * formula over a sub-path's points, and bounds, hit tests and sub-path counts are compared with
 * numbers reckoned by hand for lines, rectangles, corners and dashes. Widening is probed for caps,
 * joins, miter limits, dash patterns, pen transforms, alignment and degenerate or non-finite pens.
 * Outline, Warp and the round trip through QPainterPath follow, the last checked by painting into
 * a QImage. Each test builds its own paths, so no test relies on another's state or order.
 */
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {
// Double-precision point, so the reference curve and the distances are worked out without float
// rounding.
struct Pt {
    double x, y;
};

// Evaluates the cubic Bezier with control points c[0..3] at t in Bernstein form: t = 0 gives c[0],
// t = 1 gives c[3], and at t = 0.5 the four weights are 1/8, 3/8, 3/8, 1/8.
Pt BezierAt(const TGPPointF* c, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
    return {a * c[0].X + b * c[1].X + d * c[2].X + e * c[3].X, a * c[0].Y + b * c[1].Y + d * c[2].Y + e * c[3].Y};
}

// Smallest distance from p to any segment: p is projected onto each segment with the parameter
// clamped to [0, 1] so the foot stays on the segment, and a zero-length segment falls back to its
// start point. With fewer than two points there is no segment and the 1e300 starting value comes
// back.
double DistanceToPolyline(Pt p, const std::vector<TGPPointF>& line)
{
    double best = 1e300;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const double ax = line[i].X, ay = line[i].Y, dx = line[i + 1].X - ax, dy = line[i + 1].Y - ay;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 == 0 ? 0 : std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len2, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - ax - t * dx, p.y - ay - t * dy));
    }
    return best;
}

// Signed area of the closed polygon through points start..end by the shoelace formula, the last
// point wrapping to start. The sign follows the direction: (0,0),(100,0),(100,100),(0,100) gives
// (0 + 10000 + 10000 + 0) / 2 = +10000, the same square listed the other way -10000.
double Area(const TGPGraphicsPath& path, int start, int end)
{
    double a = 0;
    for (int i = start; i <= end; ++i) {
        const TGPPointF& u = path.Points()[i];
        const TGPPointF& v = path.Points()[i == end ? start : i + 1];
        a += double(u.X) * v.Y - double(v.X) * u.Y;
    }
    return a / 2;
}

// GetBounds with no matrix and no pen, returned by value so bounds can be used inside one
// expression.
TGPRectF Bounds(const TGPGraphicsPath& path)
{
    TGPRectF r;
    path.GetBounds(r);
    return r;
}

// Each field is checked on its own so a failure names the one that is off; a tolerance of 0
// demands exact equality.
void ExpectRect(const TGPRectF& r, double x, double y, double w, double h, double tolerance = 1e-3)
{
    EXPECT_NEAR(r.X, x, tolerance);
    EXPECT_NEAR(r.Y, y, tolerance);
    EXPECT_NEAR(r.Width, w, tolerance);
    EXPECT_NEAR(r.Height, h, tolerance);
}
}  // namespace

// The curve swings up and down, and is flattened at three flatness values; closeness is checked
// both ways because a polyline cutting corners fails only the first check and one making detours
// only the second.
TEST(GpPathGeometryTest, FlatteningStaysWithinTheFlatnessBothWays)
{
    const TGPPointF c[4] = {{0, 0}, {30, 120}, {90, -60}, {120, 40}};
    for (const float flatness : {2.0f, 0.25f, 0.05f}) {
        TGPGraphicsPath path;
        path.AddBezier(c[0], c[1], c[2], c[3]);
        // A null matrix keeps the work in path coordinates, so the flatness compares directly with
        // the distances measured below.
        ASSERT_EQ(path.Flatten(nullptr, flatness), Ok);
        const auto& pts = path.Points();
        // Compared exactly: flattening must keep the curve's end points as given, not recomputed
        // ones.
        EXPECT_EQ(pts.front(), c[0]);
        EXPECT_EQ(pts.back(), c[3]);
        // Every point after the start must have become a line point; no Bezier type may be left.
        for (size_t i = 1; i < pts.size(); ++i)
            EXPECT_EQ(path.Types()[i], PathPointTypeLine);
        // Every point of the curve is near the polyline ...
        for (int k = 0; k <= 2000; ++k)
            ASSERT_LE(DistanceToPolyline(BezierAt(c, k / 2000.0), pts), flatness + 1e-4) << flatness;
        // ... and every point of the polyline near the curve.
        std::vector<TGPPointF> dense;
        // The reverse check needs the curve itself as a polyline; with 20000 steps its own chord
        // error is far below the 0.01 slack used there.
        for (int k = 0; k <= 20000; ++k) {
            const Pt p = BezierAt(c, k / 20000.0);
            dense.push_back({float(p.x), float(p.y)});
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            for (int k = 0; k <= 10; ++k) {
                // Eleven evenly spaced samples per polyline segment, both ends included, each
                // measured against the dense curve.
                const Pt q{pts[i].X + (pts[i + 1].X - pts[i].X) * k / 10.0, pts[i].Y + (pts[i + 1].Y - pts[i].Y) * k / 10.0};
                // The slack is 0.01 rather than 1e-4 because the dense curve was rounded to float
                // and is itself only a polyline.
                ASSERT_LE(DistanceToPolyline(q, dense), flatness + 0.01) << flatness;
            }
    }
}

TEST(GpPathGeometryTest, FlatnessDecidesThePointCountOnAUnitSquareArc)
{
    auto count = [](float flatness) {
        TGPGraphicsPath arc;
        // The arc lies on a circle of radius 0.5 and spans 90 degrees, so it strays from its chord
        // by at most 0.5 * (1 - cos 45°), about 0.146; a flatness of 2 therefore needs no inner
        // point, while 0.05 and 0.0001 must add some.
        arc.AddArc(0.0f, 0.0f, 1.0f, 1.0f, 180.0f, 90.0f);
        arc.Flatten(nullptr, flatness);
        return arc.GetPointCount();
    };
    EXPECT_EQ(count(2.0f), 2);  // larger than the whole part: just its ends
    EXPECT_GE(count(0.05f), 3);
    EXPECT_GE(count(0.0001f), 30);

    // Radius 50 scaled by 2 puts the ellipse's end point, (100, 50) in path units, at (200, 100);
    // flattening through the matrix must leave that mapped point last, with the flag byte the test
    // expects after SetMarker.
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 100.0f, 100.0f);
    ellipse.SetMarker();
    TGPMatrix m;
    m.Scale(2, 2);
    ellipse.Flatten(&m, 0.25f);
    EXPECT_EQ(ellipse.Types().back(), 0xA1);
    EXPECT_EQ(ellipse.Points().back(), (TGPPointF{200, 100}));
    // On a curved figure no finite subdivision could meet a flatness of 0, so it is refused.
    EXPECT_EQ(ellipse.Flatten(nullptr, 0), InvalidParameter);
}

// Bounds take the control points as they stand, not the curve's extremes: this Bezier only reaches
// y = 75 at t = 0.5 (3/8 * 100 + 3/8 * 100), yet the bounds are a full 100 high.
TEST(GpPathGeometryTest, BoundsCountControlPoints)
{
    TGPGraphicsPath path;
    path.AddBezier(0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 100.0f, 100.0f, 0.0f);
    ExpectRect(Bounds(path), 0, 0, 100, 100, 0);
    TGPMatrix m;
    m.Scale(2, 0.5f);
    TGPRectF r;
    // With a matrix the bounds are those of the mapped points: 100 * 2 = 200 wide, 100 * 0.5 = 50
    // high.
    path.GetBounds(r, &m);
    ExpectRect(r, 0, 0, 200, 50, 0);

    TGPGraphicsPath line;
    line.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    TGPPen pen(0xFF000000, 10);
    // A pen 10 wide adds half its width on each side of the horizontal line, so y runs from -5 to
    // 5; nothing is added along x.
    line.GetBounds(r, nullptr, &pen);
    ExpectRect(r, 0, -5, 100, 10);
}

// A 100-long line and a 10-wide pen give one closed band of four points whose signed area is 100 *
// 10 = 1000.
TEST(GpPathGeometryTest, WidenedLineIsABandOfThePenWidth)
{
    TGPGraphicsPath path;
    path.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    TGPPen pen(0xFF000000, 10);
    ASSERT_EQ(path.Widen(&pen), Ok);
    // Winding fill is set on the result so overlapping parts of the widened outline do not cancel
    // each other.
    EXPECT_EQ(path.GetFillMode(), FillModeWinding);
    ASSERT_EQ(path.GetPointCount(), 4);
    EXPECT_EQ(path.Types().back(), 0x81);
    ExpectRect(Bounds(path), 0, -5, 100, 10);
    EXPECT_NEAR(Area(path, 0, 3), 1000, 1e-3);

    // Square, round and triangle caps each reach half the pen width, 5, past both ends, widening
    // the bounds from 100 to 110 and moving the left edge to -5; flat caps stop at the ends.
    const struct { LineCap cap; double left, width; } caps[] = {
        {LineCapSquare, -5, 110}, {LineCapRound, -5, 110}, {LineCapTriangle, -5, 110}, {LineCapFlat, 0, 100},
    };
    for (const auto& c : caps) {
        TGPGraphicsPath capped;
        capped.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
        TGPPen p(0xFF000000, 10);
        p.SetLineCap(c.cap, c.cap, DashCapFlat);
        capped.Widen(&p);
        ExpectRect(Bounds(capped), c.left, -5, c.width, 10, 0.01);
    }

    // A figure of a single point paints nothing and does not shift the caps
    // onto the wrong figure.
    TGPGraphicsPath lone;
    // The one-point figure comes first: if its caps were taken as the line's, or the line's start
    // cap went to the wrong figure, the bounds would change. Only the line's start is square,
    // reaching x = -5, and nothing of (500, 500) may appear.
    const TGPPointF single[] = {{500, 500}};
    lone.AddLines(single, 1);
    lone.StartFigure();
    lone.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    TGPPen startOnly(0xFF000000, 10);
    startOnly.SetLineCap(LineCapSquare, LineCapFlat, DashCapFlat);
    ASSERT_EQ(lone.Widen(&startOnly), Ok);
    ExpectRect(Bounds(lone), -5, -5, 105, 10, 0.01);
}

// Each case caps the point count, so round caps must be flattened to the given flatness rather
// than with a count growing with the width; the 2e6 case checks the cap holds for very wide pens.
TEST(GpPathGeometryTest, RoundCapsKeepWithinTheFlatnessOfTheirCircle)
{
    const struct {
        float Width, Flatness;
        int MostPoints;
    } cases[] = {{6, 0.25f, 24}, {200, 0.25f, 80}, {2e6f, 0.25f, 2 * 16384 + 8}, {6, 2.0f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        TGPGraphicsPath path;
        path.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
        TGPPen pen(0xFF000000, c.Width);
        pen.SetLineCap(LineCapRound, LineCapRound, DashCapFlat);
        ASSERT_EQ(path.Widen(&pen, nullptr, c.Flatness), Ok);
        EXPECT_LE(path.GetPointCount(), c.MostPoints);
        // Beyond the end every corner lies on the circle, the tip is one,
        // and no side strays from the circle by more than the flatness.
        const double half = c.Width / 2;
        const auto fromEnd = [](const TGPPointF& p) { return std::hypot(p.X - 100.0, double(p.Y)); };
        const std::vector<TGPPointF>& points = path.Points();
        bool tip = false;
        for (size_t i = 0; i < points.size(); ++i) {
            const TGPPointF& p = points[i];
            // Only points past the line's end at x = 100 belong to the end cap; the 0.5 margin
            // leaves out the band's own corners at x = 100.
            if (p.X <= 100.5f)
                continue;
            // Each cap corner must lie on the circle of radius half the width about (100, 0),
            // within a relative 1e-5.
            EXPECT_NEAR(fromEnd(p), half, half * 1e-5);
            // The tip is the cap's farthest point, (100 + half, 0), and it must be one of the
            // corners.
            tip = tip || (std::abs(p.X - (100 + half)) <= half * 1e-6 && std::abs(p.Y) <= half * 1e-6);
            // The index wraps to 0 so the closing side is tested too.
            const TGPPointF& q = points[(i + 1) % points.size()];
            if (q.X > 100.5f) {
                // A chord strays furthest inside the circle at its midpoint, so the midpoint may
                // fall short of the radius by no more than the flatness.
                EXPECT_GE(fromEnd({(p.X + q.X) / 2, (p.Y + q.Y) / 2}), half - c.Flatness - half * 1e-5);
            }
        }
        EXPECT_TRUE(tip);
    }
    // A pen far beyond any page: its caps stop at the points of a flattened
    // circle (and the sweep leaves out what lies beyond its range).
    TGPGraphicsPath path;
    path.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    // At width 2e12 the count must stay under the same cap as for 2e6.
    TGPPen pen(0xFF000000, 2e12f);
    pen.SetLineCap(LineCapRound, LineCapRound, DashCapFlat);
    ASSERT_EQ(path.Widen(&pen), Ok);
    EXPECT_LE(path.GetPointCount(), 2 * 16384 + 8);
}

TEST(GpPathGeometryTest, WidenFollowsJoinsDashesAndPenTransform)
{
    // The band of the horizontal segment covers y from -5 to 5 and that of the vertical one x from
    // 95 to 105, so the miter corner is (105, -5) and the bevel edge runs from (100, -5) to (105,
    // 0), the line x - y = 105. (104, -4) gives 108 and (103, -3) gives 106, both past the bevel;
    // their distances from (100, 0) are about 5.66 and 4.24, so only the nearer one is inside the
    // round join of radius 5.
    const TGPPointF corner[] = {{0, 0}, {100, 0}, {100, 100}};
    // Probes just outside the outer corner at (100, 0).
    const struct { LineJoin join; bool at104, at103; } joins[] = {
        {LineJoinMiter, true, true}, {LineJoinBevel, false, false}, {LineJoinRound, false, true},
    };
    for (const auto& j : joins) {
        TGPGraphicsPath path;
        path.AddLines(corner, 3);
        TGPPen pen(0xFF000000, 10);
        pen.SetLineJoin(j.join);
        ASSERT_EQ(path.Widen(&pen), Ok);
        EXPECT_EQ(path.IsVisible(104, -4), j.at104) << j.join;
        EXPECT_EQ(path.IsVisible(103, -3), j.at103) << j.join;
        EXPECT_TRUE(path.IsVisible(50, 4));
    }

    // A corner whose miter is 3 pen widths long (1 / sin(half the angle)):
    // kept whole up to a limit of 3; beyond it LineJoinMiter cuts the tip
    // off and LineJoinMiterClipped bevels the corner.
    const double theta = 2 * std::asin(1.0 / 3);
    const TGPPointF sharp[] = {{0, 0}, {100, 0}, {float(100 - 100 * std::cos(theta)), float(100 * std::sin(theta))}};
    // theta = 2 * asin(1/3) is about 38.9°; the miter tip lies 5 * 3 = 15 from the corner along
    // the bisector, x about 100 + 15 * 0.943 = 114.14, and the bevel's rightmost point is the end
    // of the second band edge, 5 * sin(theta) right of the corner, x about 103.14.
    const double tip = 100 + 15 * std::cos(theta / 2), bevel = 100 + 5 * std::sin(theta);
    // A limit of 3.1 keeps the whole miter for both joins; LineJoinMiter at 2 must end strictly
    // between bevel and tip (104.14 to 113.14), while LineJoinMiterClipped at 2.9 must give
    // exactly the bevel.
    const struct { LineJoin join; float limit; double minRight, maxRight; } limits[] = {
        {LineJoinMiter, 3.1f, tip, tip},
        {LineJoinMiter, 2, bevel + 1, tip - 1},
        {LineJoinMiterClipped, 3.1f, tip, tip},
        {LineJoinMiterClipped, 2.9f, bevel, bevel},
    };
    for (const auto& l : limits) {
        TGPGraphicsPath path;
        path.AddLines(sharp, 3);
        TGPPen pen(0xFF000000, 10);
        pen.SetLineJoin(l.join);
        pen.SetMiterLimit(l.limit);
        path.Widen(&pen);
        const double right = Bounds(path).GetRight();
        EXPECT_GE(right, l.minRight - 0.01) << l.join << " " << l.limit;
        EXPECT_LE(right, l.maxRight + 0.01) << l.join << " " << l.limit;
    }

    // Dashes of 3 and gaps of 1 pen width: 6 on, 2 off along 100 units.
    TGPGraphicsPath dashed;
    dashed.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    TGPPen dashPen(0xFF000000, 2);
    dashPen.SetDashStyle(DashStyleDash);
    dashed.Widen(&dashPen);
    TGPGraphicsPathIterator it(&dashed);
    // The period is 6 + 2 = 8, so 100 units hold 12 whole dashes plus a 4-long piece from 96 to
    // 100: 13 contours.
    EXPECT_EQ(it.GetSubpathCount(), 13);
    // x = 5 falls in the first dash [0, 6) and x = 7 in the first gap [6, 8).
    EXPECT_TRUE(dashed.IsVisible(5, 0));
    EXPECT_FALSE(dashed.IsVisible(7, 0));

    // The pen transform shapes the nib; the path matrix maps the path first.
    TGPGraphicsPath line;
    line.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    // Stretching the nib by 2 in y doubles the band's half-height to 10; scaling the path by 2
    // instead doubles its length to 200 and leaves the pen's 10 unchanged.
    TGPPen tall(0xFF000000, 10);
    TGPMatrix stretch;
    stretch.Scale(1, 2);
    tall.SetTransform(stretch);
    TGPRectF r;
    line.GetBounds(r, nullptr, &tall);
    ExpectRect(r, 0, -10, 100, 20);
    TGPPen plain(0xFF000000, 10);
    TGPMatrix twice;
    twice.Scale(2, 2);
    line.GetBounds(r, &twice, &plain);
    ExpectRect(r, 0, -5, 200, 10);
}

TEST(GpPathGeometryTest, WidenCutsLinesIntoNoMoreThanTheMostDashes)
{
    // A line from the origin along x with a point every 10 units, as a
    // flattened curve has them (Qt's dasher strokes one segment that would
    // hold too many dashes solid by itself): every dash its own contour
    // while the pattern gives no more than MostDashes of them, past that one
    // solid contour over the gaps as well. Probes in the first dash and the
    // first gap.
    const float dot[] = {1, 1}, fine[] = {0.001f, 0.001f};
    const int most = int(MostDashes);
    struct Case {
        const char* Name;
        const float* Pattern;
        float Width, Length;
        int Contours;
        float InDash, InGap;
    };
    // The {1, 1} pattern is scaled by the pen width: at width 2 the dash and gap are 2 each,
    // period 4, giving 10 dashes over 40 with probes at 1 and 3. The fine pattern gives dashes of
    // 0.001 with period 0.002, so 50000 over 100 units.
    const Case cases[] = {
        {"dots 2 wide", dot, 2, 40, 10, 1, 3},
        {"dots at the most", dot, 1, 2.0f * float(most - 1), most - 1, 0.5f, 1.5f},
        {"dots past the most", dot, 1, 2.0f * float(most + 1), 1, 0.5f, 1.5f},
        {"500 dots a unit", fine, 1, 100, 1, 0.0005f, 0.0015f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TGPPointF> points;
        // A point every 10 units plus the exact end point, so no segment is longer than 10.
        for (float x = 0; x < c.Length; x += 10)
            points.push_back({x, 0});
        points.push_back({c.Length, 0});
        TGPGraphicsPath path;
        path.AddLines(points.data(), int(points.size()));
        TGPPen pen(0xFF000000, c.Width);
        pen.SetDashPattern(c.Pattern, 2);
        ASSERT_EQ(path.Widen(&pen), Ok);
        TGPGraphicsPathIterator it(&path);
        EXPECT_EQ(it.GetSubpathCount(), c.Contours);
        EXPECT_TRUE(path.IsVisible(c.InDash, 0));
        EXPECT_EQ(path.IsVisible(c.InGap, 0), c.Contours == 1);
        // Separate dashes end one dash before the line's end: over 40 units with period 4 the
        // tenth dash covers 36 to 38, so the width is 40 - 2. A solid contour spans the whole
        // length.
        ExpectRect(Bounds(path), 0, -c.Width / 2, c.Length - (c.Contours == 1 ? 0 : c.Width), c.Width);
    }
}

TEST(GpPathGeometryTest, NonFiniteCurvesAndPensEndAtOnce)
{
    const float Inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // The bad value sits in a control point; flattening must still return Ok and leave at most two
    // points.
    for (const TGPPointF bad : {TGPPointF(NaN, 0), TGPPointF(0, Inf), TGPPointF(-Inf, -Inf)}) {
        TGPGraphicsPath path;
        const TGPPointF curve[] = {{0, 0}, bad, {50, 100}, {100, 0}};
        path.AddBeziers(curve, 4);
        ASSERT_EQ(path.Flatten(nullptr, 0.25f), Ok);
        EXPECT_LE(path.GetPointCount(), 2);
    }

    // An infinite dashed pen would keep Qt's dash stroker busy for ever.
    TGPGraphicsPath line;
    line.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    // An infinite width scales the dash pattern to infinity; a NaN width, set on the same pen,
    // must be refused the same way.
    TGPPen pen(0xFF000000, Inf);
    pen.SetDashStyle(DashStyleDash);
    EXPECT_EQ(line.Widen(&pen), InvalidParameter);
    pen.SetWidth(NaN);
    EXPECT_EQ(line.Widen(&pen), InvalidParameter);
}

TEST(GpPathGeometryTest, HugeCurvesFlattenIntoABoundedNumberOfPoints)
{
    // An ellipse a million tenths of a millimetre wide, at 300 dpi.
    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 1e6f, 5e5f);
    TGPMatrix toDevice;
    // 300 / 254 turns tenths of a millimetre into pixels at 300 dpi, so the flatness is judged on
    // the device-sized ellipse, about 1.18e6 by 5.9e5; the count must land between 1000 and 5000.
    toDevice.Scale(300 / 254.0f, 300 / 254.0f);
    ASSERT_EQ(ellipse.Flatten(&toDevice), Ok);
    EXPECT_LE(ellipse.GetPointCount(), 5000);
    EXPECT_GE(ellipse.GetPointCount(), 1000);

    // Far beyond any page: no curve gives more than 4,096 lines.
    for (const float size : {1e12f, 1e30f}) {
        TGPGraphicsPath curve;
        curve.AddBezier(0.0f, 0.0f, 0.0f, size, size, size, size, 0.0f);
        ASSERT_EQ(curve.Flatten(), Ok);
        EXPECT_LE(curve.GetPointCount(), 4097) << size;
        // The last point must still be exactly the curve's end after the subdivision is capped.
        EXPECT_EQ(curve.Points().back(), (TGPPointF{size, 0}));
    }
}

TEST(GpPathGeometryTest, PensThinnerThanTheFlatnessWidenNothing)
{
    TGPGraphicsPath source;
    source.AddEllipse(0.0f, 0.0f, 40.0f, 20.0f);
    source.AddLine(0.0f, 50.0f, 100.0f, 50.0f);
    TGPMatrix twice;
    twice.Scale(2, 2);
    // Every width is thinner than 0.25, down to 0 and a float denormal; the path's points and
    // types must come back exactly as they were.
    for (const float width : {0.0f, 1e-30f, 5.04e-40f, 0.2f}) {
        SCOPED_TRACE(width);
        TGPPen pen(0xFF000000, width);
        // A fresh copy each round, since Widen changes the path in place.
        TGPGraphicsPath path(source);
        ASSERT_EQ(path.Widen(&pen), Ok);
        EXPECT_EQ(path.Points(), source.Points());
        EXPECT_EQ(path.Types(), source.Types());
        // With a matrix the path is only mapped.
        ASSERT_EQ(path.Widen(&pen, &twice), Ok);
        ASSERT_EQ(path.GetPointCount(), source.GetPointCount());
        // Point 1 of the ellipse, doubled exactly, shows the matrix was applied and nothing else.
        EXPECT_EQ(path.Points()[1].X, source.Points()[1].X * 2);
    }
    // As thick as the flatness, it widens.
    TGPPen pen(0xFF000000, 0.25f);
    // At 0.25 the pen widens: the points change and winding fill is set.
    TGPGraphicsPath path(source);
    ASSERT_EQ(path.Widen(&pen), Ok);
    EXPECT_EQ(path.GetFillMode(), FillModeWinding);
    EXPECT_NE(path.Points(), source.Points());
}

TEST(GpPathGeometryTest, WidenedRectangleGivesOuterThenInnerContour)
{
    // A centred 10-wide pen puts 5 outside and 5 inside each edge; an inset pen puts all 10
    // inside, so the outer contour stays on the rectangle and the inner moves in to 10.
    const struct { PenAlignment alignment; double outer, inner; } cases[] = {
        {PenAlignmentCenter, -5, 5},
        {PenAlignmentInset, 0, 10},
    };
    for (const auto& c : cases) {
        TGPGraphicsPath path;
        path.AddRectangle(TGPRectF{0, 0, 100, 100});
        TGPPen pen(0xFF000000, 10);
        pen.SetAlignment(c.alignment);
        ASSERT_EQ(path.Widen(&pen), Ok);
        TGPGraphicsPathIterator it(&path);
        ASSERT_EQ(it.GetSubpathCount(), 2);
        TGPGraphicsPath outer, inner;
        bool closed;
        // NextSubpath with a path copies each contour into its own path so their bounds can be
        // checked apart.
        it.NextSubpath(&outer, closed);
        EXPECT_TRUE(closed);
        it.NextSubpath(&inner, closed);
        ExpectRect(Bounds(outer), c.outer, c.outer, 100 - 2 * c.outer, 100 - 2 * c.outer);
        ExpectRect(Bounds(inner), c.inner, c.inner, 100 - 2 * c.inner, 100 - 2 * c.inner);
        // The inner contour is a hole: a point just outside it, at y = inner - 1, is in the band,
        // and the centre (50, 50) is not.
        EXPECT_TRUE(path.IsVisible(50, c.inner - 1));
        EXPECT_FALSE(path.IsVisible(50, 50));
    }
}

// An edge run there and back again adds nothing to the widened figure: no
// half-turn join sticks out, the band is that of the figure without it.
TEST(GpPathGeometryTest, RetracedEdgeAddsNoSpikeWhenWidened)
{
    // A half-turn mitered join would shoot far past the figure, so a wrong join shows as bounds
    // larger than those of the plain figure.
    const struct { std::vector<TGPPointF> retraced, plain; bool closed; } cases[] = {
        // A square whose last edge is drawn three times, down, up and down.
        {{{100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 90}, {100, 100}, {100, 90}, {100, 100}},
         {{100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 90}}, true},
        // A wedge whose last side runs back to the tip and out again.
        {{{0, 0}, {10, 0}, {5, 80}, {0, 0}, {5, 80}, {0, 0}}, {{0, 0}, {10, 0}, {5, 80}}, true},
        // An open line there and back.
        {{{0, 0}, {100, 0}, {0, 0}}, {{0, 0}, {100, 0}}, false},
    };
    auto widenedBounds = [](const std::vector<TGPPointF>& points, bool closed) {
        TGPGraphicsPath path;
        path.AddLines(points.data(), int(points.size()));
        if (closed)
            path.CloseFigure();
        TGPPen pen(0xFF000000, 10);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_EQ(path.Widen(&pen), Ok);
        TGPRectF bounds;
        path.GetBounds(bounds);
        return bounds;
    };
    for (const auto& c : cases) {
        const TGPRectF retraced = widenedBounds(c.retraced, c.closed);
        const TGPRectF plain = widenedBounds(c.plain, c.closed);
        EXPECT_NEAR(retraced.X, plain.X, 0.01);
        EXPECT_NEAR(retraced.Y, plain.Y, 0.01);
        EXPECT_NEAR(retraced.Width, plain.Width, 0.01);
        EXPECT_NEAR(retraced.Height, plain.Height, 0.01);
    }
}

TEST(GpPathGeometryTest, OutlineUnitesIntoContours)
{
    // Two 100 x 100 squares overlapping in a 50 x 50 corner unite into one contour of area 10000 +
    // 10000 - 2500 = 17500, bounded 0 to 150 each way.
    TGPGraphicsPath two;
    two.AddRectangle(TGPRectF{0, 0, 100, 100});
    two.AddRectangle(TGPRectF{50, 50, 100, 100});
    ASSERT_EQ(two.Outline(), Ok);
    TGPGraphicsPathIterator it(&two);
    EXPECT_EQ(it.GetSubpathCount(), 1);
    EXPECT_NEAR(Area(two, 0, two.GetPointCount() - 1), 17500, 1e-3);
    ExpectRect(Bounds(two), 0, 0, 150, 150, 0);

    // A hole drawn the other way round stays a hole, listed after its outer
    // contour and running the opposite way.
    TGPGraphicsPath ring;
    // The small square is added first yet comes out last: the outline orders contours outer square
    // (+10000), hole 80 x 80 (-6400), then the 20 x 20 island inside the hole (+400).
    ring.AddRectangle(TGPRectF{40, 40, 20, 20});
    const TGPPointF hole[] = {{10, 10}, {10, 90}, {90, 90}, {90, 10}};
    ring.AddRectangle(TGPRectF{0, 0, 100, 100});
    ring.AddPolygon(hole, 4);
    ASSERT_EQ(ring.Outline(), Ok);
    TGPGraphicsPathIterator rit(&ring);
    ASSERT_EQ(rit.GetSubpathCount(), 3);
    int s, e;
    bool closed;
    rit.NextSubpath(s, e, closed);
    EXPECT_NEAR(Area(ring, s, e), 10000, 1e-3);
    rit.NextSubpath(s, e, closed);
    EXPECT_NEAR(Area(ring, s, e), -6400, 1e-3);
    rit.NextSubpath(s, e, closed);
    EXPECT_NEAR(Area(ring, s, e), 400, 1e-3);
}

TEST(GpPathGeometryTest, WarpKeepsOrMapsCorners)
{
    const TGPRectF src{0, 0, 100, 100};
    const TGPPointF corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // Mapping the source rectangle onto its own corners must return every point exactly, including
    // the off-grid end (55.5, 12.25).
    TGPGraphicsPath same;
    same.AddPolygon(corners, 4);
    same.AddLine(30.0f, 70.0f, 55.5f, 12.25f);
    const TGPGraphicsPath before(same);
    // The corners go upper-left, upper-right, lower-left, lower-right, hence (0, 100) before (100,
    // 100).
    const TGPPointF rect[] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
    ASSERT_EQ(same.Warp(rect, 4, src), Ok);
    EXPECT_EQ(same.Points(), before.Points());

    // Destination order: upper-left, upper-right, lower-left, lower-right.
    const TGPPointF trapezoid[] = {{20, 0}, {80, 0}, {0, 100}, {100, 100}};
    TGPGraphicsPath bilinear;
    const TGPPointF probe[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}};
    bilinear.AddLines(probe, 5);
    // Bilinear warping takes the corners exactly and the centre to the average of the four
    // destination corners, (50, 50).
    ASSERT_EQ(bilinear.Warp(trapezoid, 4, src, nullptr, WarpModeBilinear), Ok);
    const std::vector<TGPPointF> expected = {{20, 0}, {80, 0}, {100, 100}, {0, 100}, {50, 50}};
    EXPECT_EQ(bilinear.Points(), expected);

    TGPGraphicsPath perspective;
    perspective.AddLines(probe, 5);
    // With the default mode the centre lands where the diagonals cross: (20, 0)+t(80, 100) and
    // (80, 0)+t(-80, 100) meet at t = 0.375, that is (50, 37.5), unlike the bilinear (50, 50).
    ASSERT_EQ(perspective.Warp(trapezoid, 4, src), Ok);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(perspective.Points()[i].X, expected[i].X, 1e-4);
        EXPECT_NEAR(perspective.Points()[i].Y, expected[i].Y, 1e-4);
    }
    // The centre goes where the diagonals of the trapezoid cross.
    EXPECT_NEAR(perspective.Points()[4].X, 50, 1e-4);
    EXPECT_NEAR(perspective.Points()[4].Y, 37.5, 1e-4);

    // Three points: a parallelogram.
    TGPGraphicsPath sheared;
    sheared.AddLines(probe, 5);
    // Three points fix an affine map, upper-left (10, 0), upper-right (110, 0), lower-left (0,
    // 50), so the lower-right corner goes to (110, 0) + (0, 50) - (10, 0) = (100, 50). Two points
    // are not enough.
    const TGPPointF three[] = {{10, 0}, {110, 0}, {0, 50}};
    ASSERT_EQ(sheared.Warp(three, 3, src), Ok);
    EXPECT_EQ(sheared.Points()[2], (TGPPointF{100, 50}));
    EXPECT_EQ(sheared.Warp(three, 2, src), InvalidParameter);
}

TEST(GpPathGeometryTest, HitTestsFollowFillModeAndPenWidth)
{
    // With the starting alternate fill the inner square is a hole; winding fill counts both
    // rectangles and fills the centre, and the same rule must reach the QPainterPath.
    TGPGraphicsPath nested;
    nested.AddRectangle(TGPRectF{0, 0, 100, 100});
    nested.AddRectangle(TGPRectF{25, 25, 50, 50});
    EXPECT_FALSE(nested.IsVisible(50, 50));
    EXPECT_TRUE(nested.IsVisible(10, 50));
    nested.SetFillMode(FillModeWinding);
    EXPECT_TRUE(nested.IsVisible(50, 50));
    EXPECT_EQ(nested.ToQPainterPath().fillRule(), Qt::WindingFill);

    TGPGraphicsPath line;
    line.AddLine(0.0f, 0.0f, 100.0f, 0.0f);
    TGPPen pen(0xFF000000, 4);
    // A 4-wide pen reaches 2 on either side of the line, so y = 1.9 is on the stroke and 2.1 is
    // off it.
    EXPECT_TRUE(line.IsOutlineVisible(50, 1.9f, &pen));
    EXPECT_FALSE(line.IsOutlineVisible(50, 2.1f, &pen));
    EXPECT_EQ(line.GetPointCount(), 2);  // the test leaves the path alone
}

TEST(GpPathGeometryTest, QtPathRoundTripKeepsFiguresAndCurves)
{
    // The ellipse brings Bezier points in a closed figure and the line an open one; converting to
    // QPainterPath and back must keep every type byte and point.
    TGPGraphicsPath path;
    path.AddEllipse(0.0f, 0.0f, 10.0f, 10.0f);
    path.AddLine(20.0f, 0.0f, 30.0f, 0.0f);
    TGPGraphicsPath back;
    back.AssignQPainterPath(path.ToQPainterPath());
    EXPECT_EQ(back.Types(), path.Types());
    EXPECT_EQ(back.Points(), path.Points());
}

TEST(GpPathGeometryTest, QtPathPaintsWithThePathsFillRule)
{
    // Pixel (6, 20) lies in the band between the rectangles, (20, 20) inside the inner one and (0,
    // 0) outside both; only the inner pixel depends on the fill rule.
    TGPGraphicsPath nested;
    nested.AddRectangle(TGPRectF{2, 2, 36, 36});
    nested.AddRectangle(TGPRectF{12, 12, 16, 16});
    for (const FillMode mode : {FillModeAlternate, FillModeWinding}) {
        nested.SetFillMode(mode);
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillPath(nested.ToQPainterPath(), Qt::black);
        // Painting is ended before the pixels are read.
        painter.end();
        EXPECT_EQ(image.pixel(6, 20), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(20, 20), mode == FillModeWinding ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << mode;
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
}
