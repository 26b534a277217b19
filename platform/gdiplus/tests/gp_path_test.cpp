#include "platform/gdiplus/gp_path.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
std::vector<uint8_t> Types(const TGPGraphicsPath& p)
{
    return p.Types();
}

void ExpectPoint(const TGPPointF& actual, double x, double y, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}
}  // namespace

TEST(GpPathTest, LinesConnectWithinAFigureAndDropARepeatedPoint)
{
    TGPGraphicsPath path;
    EXPECT_EQ(path.GetFillMode(), FillModeAlternate);
    path.AddLine(0.0f, 0.0f, 10.0f, 0.0f);
    path.AddLine(10.0f, 0.0f, 20.0f, 0.0f);  // starts where the figure ends
    path.AddLine(30.0f, 0.0f, 40.0f, 0.0f);  // joined by a line
    path.StartFigure();
    path.AddLine(0.0f, 5.0f, 1.0f, 5.0f);
    EXPECT_EQ(Types(path), (std::vector<uint8_t>{0, 1, 1, 1, 1, 0, 1}));
    TGPPointF last;
    ASSERT_EQ(path.GetLastPoint(last), Ok);
    EXPECT_EQ(last, (TGPPointF{1, 5}));

    TGPGraphicsPath empty;
    EXPECT_EQ(empty.GetLastPoint(last), InvalidParameter);
    EXPECT_EQ(empty.GetLastStatus(), InvalidParameter);
}

TEST(GpPathTest, CardinalCurveOfThreePointsIsTwoBeziers)
{
    const TGPPointF pts[] = {{0, 0}, {10, 10}, {20, 0}};
    TGPGraphicsPath path;
    ASSERT_EQ(path.AddCurve(pts, 3, 0.5f), Ok);
    ASSERT_EQ(path.GetPointCount(), 7);
    EXPECT_EQ(Types(path), (std::vector<uint8_t>{0, 3, 3, 3, 3, 3, 3}));
    // Tangent at P[i] = tension / 3 * (P[i+1] - P[i-1]), the ends using
    // themselves as the missing neighbour.
    const double expected[7][2] = {{0, 0},         {10.0 / 6, 10.0 / 6}, {10 - 20.0 / 6, 10}, {10, 10},
                                   {10 + 20.0 / 6, 10}, {20 - 10.0 / 6, 10.0 / 6}, {20, 0}};
    for (int i = 0; i < 7; ++i)
        ExpectPoint(path.Points()[i], expected[i][0], expected[i][1]);

    TGPGraphicsPath closed;
    ASSERT_EQ(closed.AddClosedCurve(pts, 3, 0.5f), Ok);
    ASSERT_EQ(closed.GetPointCount(), 10);
    EXPECT_EQ(closed.Types().back(), 0x83);
    EXPECT_EQ(closed.Points().back(), pts[0]);
    // Closed: the tangent at P0 runs from P2 to P1.
    ExpectPoint(closed.Points()[1], 0 + (10 - 20) / 6.0, 0 + (10 - 0) / 6.0);

    const TGPPointF one[] = {{0, 0}};
    EXPECT_EQ(path.AddCurve(one, 1), InvalidParameter);
}

TEST(GpPathTest, ArcsFollowGdiplusAngles)
{
    TGPGraphicsPath quarter;
    quarter.AddArc(0.0f, 0.0f, 100.0f, 50.0f, 0.0f, 90.0f);
    ASSERT_EQ(quarter.GetPointCount(), 4);
    ExpectPoint(quarter.Points().front(), 100, 25);
    ExpectPoint(quarter.Points().back(), 50, 50);  // the bottom of the ellipse

    // The start angle is the true direction from the centre, not the
    // parameter angle of the stretched circle.
    TGPGraphicsPath slanted;
    slanted.AddArc(0.0f, 0.0f, 100.0f, 50.0f, 45.0f, 10.0f);
    const TGPPointF s = slanted.Points().front();
    EXPECT_NEAR(std::atan2(s.Y - 25.0, s.X - 50.0) * 180 / M_PI, 45.0, 1e-4);
    EXPECT_NEAR(std::pow((s.X - 50) / 50, 2) + std::pow((s.Y - 25) / 25, 2), 1.0, 1e-5);

    // Negative sweeps run counter-clockwise on screen: from the right end up.
    TGPGraphicsPath ccw;
    ccw.AddArc(0.0f, 0.0f, 100.0f, 50.0f, 0.0f, -90.0f);
    ExpectPoint(ccw.Points().back(), 50, 0);
    EXPECT_LT(ccw.Points()[1].Y, 25);

    TGPGraphicsPath full;
    full.AddArc(0.0f, 0.0f, 100.0f, 50.0f, 30.0f, 360.0f);
    ASSERT_EQ(full.GetPointCount(), 13);
    EXPECT_EQ(full.Points().back(), full.Points().front());
    EXPECT_EQ(full.Types().back(), PathPointTypeBezier);  // an arc does not close

    TGPGraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 100.0f, 50.0f);
    ASSERT_EQ(ellipse.GetPointCount(), 13);
    ExpectPoint(ellipse.Points()[0], 100, 25);
    ExpectPoint(ellipse.Points()[3], 50, 50);
    ExpectPoint(ellipse.Points()[1], 100, 25 + 25 * 0.5522847, 1e-3);
    EXPECT_EQ(ellipse.Types().back(), 0x83);
}

TEST(GpPathTest, ClosedShapesAndPies)
{
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 10, 20});
    EXPECT_EQ(Types(path), (std::vector<uint8_t>{0, 1, 1, 0x81}));
    EXPECT_EQ(path.Points()[2], (TGPPointF{10, 20}));
    const TGPPointF tri[] = {{0, 0}, {5, 0}, {5, 5}};
    path.AddPolygon(tri, 3);
    path.AddLine(0.0f, 0.0f, 1.0f, 1.0f);  // after a closed figure: a new one
    EXPECT_EQ(Types(path), (std::vector<uint8_t>{0, 1, 1, 0x81, 0, 1, 0x81, 0, 1}));
    EXPECT_EQ(path.AddPolygon(tri, 2), InvalidParameter);

    TGPGraphicsPath pie;
    pie.AddPie(0.0f, 0.0f, 100.0f, 100.0f, 0.0f, 90.0f);
    EXPECT_EQ(Types(pie), (std::vector<uint8_t>{0, 1, 3, 3, 0x83}));
    ExpectPoint(pie.Points()[0], 50, 50);
    ExpectPoint(pie.Points()[1], 100, 50);
}

TEST(GpPathTest, AddPathConnectsOnlyWhenAsked)
{
    TGPGraphicsPath other;
    other.AddLine(10.0f, 0.0f, 20.0f, 0.0f);
    other.SetMarker();

    TGPGraphicsPath joined;
    joined.AddLine(0.0f, 0.0f, 10.0f, 0.0f);
    joined.AddPath(other, true);
    EXPECT_EQ(Types(joined), (std::vector<uint8_t>{0, 1, 0x21}));

    TGPGraphicsPath apart;
    apart.AddLine(0.0f, 0.0f, 10.0f, 0.0f);
    apart.AddPath(other, false);
    EXPECT_EQ(Types(apart), (std::vector<uint8_t>{0, 1, 0, 0x21}));
}

// Two figures: a closed polyline with a marker and an open Bezier with a
// marker at the end.
static TGPGraphicsPath MarkedPath()
{
    TGPGraphicsPath p;
    p.AddLine(0.0f, 0.0f, 10.0f, 0.0f);
    p.AddLine(10.0f, 0.0f, 10.0f, 10.0f);
    p.SetMarker();
    p.CloseFigure();
    p.AddBezier(20.0f, 0.0f, 25.0f, 5.0f, 30.0f, 5.0f, 35.0f, 0.0f);
    p.SetMarker();
    return p;
}

TEST(GpPathTest, MarkersAndCloseFlagsSurviveTransformReverseAndClone)
{
    const TGPGraphicsPath original = MarkedPath();
    ASSERT_EQ(Types(original), (std::vector<uint8_t>{0, 1, 0xA1, 0, 3, 3, 0x23}));

    auto clone = original.Clone();
    EXPECT_EQ(Types(*clone), Types(original));
    EXPECT_EQ(clone->Points(), original.Points());

    TGPGraphicsPath moved(original);
    TGPMatrix m;
    m.Translate(5, 7);
    moved.Transform(&m);
    EXPECT_EQ(Types(moved), Types(original));
    EXPECT_EQ(moved.Points()[6], (TGPPointF{40, 7}));

    TGPGraphicsPath reversed(original);
    reversed.Reverse();
    // The Bezier figure comes first, backwards; the closed figure keeps its
    // close flag on its new last point; each marker still ends its figure.
    EXPECT_EQ(Types(reversed), (std::vector<uint8_t>{0, 3, 3, 0x23, 0, 1, 0xA1}));
    EXPECT_EQ(reversed.Points()[0], (TGPPointF{35, 0}));
    EXPECT_EQ(reversed.Points()[4], (TGPPointF{10, 10}));
    reversed.Reverse();
    EXPECT_EQ(Types(reversed), Types(original));
    EXPECT_EQ(reversed.Points(), original.Points());

    TGPGraphicsPath cleared(original);
    cleared.ClearMarkers();
    EXPECT_EQ(Types(cleared), (std::vector<uint8_t>{0, 1, 0x81, 0, 3, 3, 3}));
}

TEST(GpPathTest, PathDataAndBuffers)
{
    const TGPGraphicsPath path = MarkedPath();
    TGPPathData data;
    path.GetPathData(data);
    EXPECT_EQ(data.Count, 7);
    EXPECT_EQ(data.Types, Types(path));
    std::vector<TGPPointF> small(3);
    EXPECT_EQ(path.GetPathPoints(small.data(), 3), InsufficientBuffer);
    std::vector<TGPPoint> ints(7);
    EXPECT_EQ(path.GetPathPoints(ints.data(), 7), Ok);
    EXPECT_EQ(ints[5], (TGPPoint{30, 5}));

    TGPGraphicsPath rebuilt(data.Points.data(), data.Types.data(), data.Count, FillModeWinding);
    EXPECT_EQ(rebuilt.GetFillMode(), FillModeWinding);
    EXPECT_EQ(Types(rebuilt), Types(path));
    // The last figure of rebuilt data is open, so a new line connects to it.
    rebuilt.AddLine(35.0f, 0.0f, 40.0f, 0.0f);
    EXPECT_EQ(rebuilt.Types().back(), PathPointTypeLine);
    EXPECT_EQ(rebuilt.GetPointCount(), 8);
}
