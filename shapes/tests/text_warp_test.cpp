#include "shapes/text_warp.h"

#include "platform/gdiplus/gp_path_iterator.h"
#include "shapes/ext_polygons.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Two sections: a closed square, then a marker and an open polyline.
TGPGraphicsPath TextLikePath()
{
    TGPGraphicsPath path;
    const TGPPointF square[] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
    path.AddLines(square, 4);
    path.CloseFigure();
    path.SetMarker();
    path.StartFigure();
    const TGPPointF stroke[] = {{70, 5}, {90, 45}};
    path.AddLines(stroke, 2);
    return path;
}

int CountFlag(const TGPGraphicsPath& path, uint8_t flag)
{
    int n = 0;
    for (const uint8_t t : path.Types())
        n += (t & flag) ? 1 : 0;
    return n;
}

}  // namespace

TEST(TextWarp, DensifyCutsLinesIntoUnitStepsAndKeepsStructure)
{
    TGPGraphicsPath dense;
    DensifyPath(TextLikePath(), dense);
    // The square: 50 + 30 + 50 + 30 unit steps with their shared corners.
    for (const TGPPointF& p : dense.Points()) {
        const bool onSquare = (p.X >= 10 && p.X <= 60 && (p.Y == 10 || p.Y == 40)) ||
                              ((p.X == 10 || p.X == 60) && p.Y >= 10 && p.Y <= 40);
        const bool onStroke = p.X >= 70 && p.X <= 90 && std::fabs(p.Y - (5 + 2 * (p.X - 70))) < 1e-4f;
        EXPECT_TRUE(onSquare || onStroke) << p.X << "," << p.Y;
    }
    EXPECT_GT(dense.GetPointCount(), 150);
    EXPECT_EQ(CountFlag(dense, PathPointTypeCloseSubpath), 1);
    EXPECT_EQ(CountFlag(dense, PathPointTypePathMarker), 1);
    TGPGraphicsPathIterator it(&dense);
    EXPECT_EQ(it.GetSubpathCount(), 2);
}

TEST(TextWarp, SideLookups)
{
    const TPointFDynArray top = {{0, 0}, {50, 10}, {100, 0}};
    EXPECT_FLOAT_EQ(SideYAt(0, top, 100), 0);
    EXPECT_FLOAT_EQ(SideYAt(0.25f, top, 100), 5);
    EXPECT_FLOAT_EQ(SideYAt(0.75f, top, 100), 5);
    // Two points: interpolated directly.
    EXPECT_FLOAT_EQ(SideYAt(0.3f, {{0, 10}, {100, 20}}, 100), 13);
    // Beyond the last point the side ends at its last point.
    EXPECT_FLOAT_EQ(SideYAt(1.5f, {{0, 0}, {50, 10}, {100, 4}}, 100), 4);
    // A side without extent stays between its end points.
    EXPECT_FLOAT_EQ(SideYAt(0.5f, {{10, 0}, {10, 8}, {10, 20}}, 0), 10);
    EXPECT_FLOAT_EQ(SideYAt(7, {{10, 0}, {10, 20}}, 0), 20);
    EXPECT_FLOAT_EQ(SideYAt(0.5f, {{10, 6}}, 0), 6);
    // The vertical lookup exchanges the axes.
    EXPECT_FLOAT_EQ(SideXAt(0.25f, {{0, 0}, {10, 50}, {0, 100}}, 100), 5);
}

TEST(TextWarp, EdgePointsFollowTheGuides)
{
    const TGPRectF r{0, 0, 100, 100};
    const TPointFDynArray top = {{0, 0}, {50, 10}, {100, 0}};
    const TPointFDynArray bottom = {{20, 100}, {100, 90}};
    TGPPointF points[] = {{0, 30}, {25, 0}, {100, 100}};
    WarpPointsHorz(r, points, 3, top, bottom);
    // u = 0: on the line from the first top point to the first bottom point.
    EXPECT_NEAR(points[0].X, 6, 1e-4);
    EXPECT_NEAR(points[0].Y, 30, 1e-4);
    // v = 0: on the top side.
    EXPECT_NEAR(points[1].X, 25, 1e-4);
    EXPECT_NEAR(points[1].Y, 5, 1e-4);
    EXPECT_NEAR(points[2].X, 100, 1e-4);
    EXPECT_NEAR(points[2].Y, 90, 1e-4);

    const TPointFDynArray left = {{0, 0}, {10, 50}, {0, 100}};
    const TPointFDynArray right = {{100, 20}, {100, 100}};
    TGPPointF vpoints[] = {{30, 0}, {0, 25}};
    WarpPointsVert(r, vpoints, 2, left, right);
    EXPECT_NEAR(vpoints[0].X, 30, 1e-4);
    EXPECT_NEAR(vpoints[0].Y, 6, 1e-4);
    EXPECT_NEAR(vpoints[1].X, 5, 1e-4);
    EXPECT_NEAR(vpoints[1].Y, 25, 1e-4);
}

TEST(TextWarp, StraightSidesLeaveTheTextAsDensified)
{
    const TGPRectF r{0, 0, 100, 50};
    const TGPGraphicsPath source = TextLikePath();
    TGPGraphicsPath dense;
    DensifyPath(source, dense);
    for (const TGPExtDeformKind kind : {edkHorz, edkVert, edkBoth}) {
        TGPExtPolygons shape(esfRectangle);
        shape.Polygon(0)->SetDeformKind(kind);
        ASSERT_TRUE(shape.CanDeform());
        TGPGraphicsPath out;
        ASSERT_TRUE(shape.DeformPath(r, source, out)) << int(kind);
        ASSERT_EQ(out.GetPointCount(), dense.GetPointCount()) << int(kind);
        for (int i = 0; i < out.GetPointCount(); ++i) {
            EXPECT_NEAR(out.Points()[size_t(i)].X, dense.Points()[size_t(i)].X, 1e-3) << int(kind) << " " << i;
            EXPECT_NEAR(out.Points()[size_t(i)].Y, dense.Points()[size_t(i)].Y, 1e-3) << int(kind) << " " << i;
        }
        // Each marker section and each closed figure survives one to one.
        EXPECT_EQ(CountFlag(out, PathPointTypePathMarker), 2) << int(kind);
        EXPECT_EQ(CountFlag(out, PathPointTypeCloseSubpath), 1) << int(kind);
        EXPECT_EQ(source.GetPointCount(), 6);  // the source is left alone
    }
}

TEST(TextWarp, CurvedSidesBendTheText)
{
    // The ellipse warps horizontally: a point at the middle of R's top edge
    // goes to the top of the ellipse, one at the left edge's middle to its
    // leftmost point.
    TGPExtPolygons shape(esfEllipse);
    ASSERT_TRUE(shape.CanDeform());
    const TGPRectF r{0, 0, 200, 100};
    TGPGraphicsPath source;
    source.AddLine(100.0f, 0.0f, 101.0f, 0.0f);
    source.StartFigure();
    source.AddLine(0.0f, 50.0f, 0.0f, 51.0f);
    TGPGraphicsPath out;
    ASSERT_TRUE(shape.DeformPath(r, source, out));
    EXPECT_NEAR(out.Points().front().X, 100, 0.5);
    EXPECT_NEAR(out.Points().front().Y, 0, 0.5);
    bool foundLeft = false;
    for (const TGPPointF& p : out.Points())
        foundLeft = foundLeft || (std::fabs(p.X) < 0.5f && std::fabs(p.Y - 50) < 0.5f);
    EXPECT_TRUE(foundLeft);
}

TEST(TextWarp, RefusedAndUnwarpableShapes)
{
    const TGPGraphicsPath source = TextLikePath();
    const TGPRectF r{0, 0, 100, 50};

    // edkNone: a copy of the source, false.
    TGPExtPolygons plain(esfRectangle);
    TGPGraphicsPath out;
    out.AddLine(1.0f, 1.0f, 2.0f, 2.0f);
    EXPECT_FALSE(plain.DeformPath(r, source, out));
    EXPECT_EQ(out.Points(), source.Points());
    EXPECT_EQ(out.Types(), source.Types());

    // Without outlines: the same.
    TGPExtPolygons empty;
    TGPGraphicsPath out2;
    EXPECT_FALSE(empty.DeformPath(r, source, out2));
    EXPECT_EQ(out2.Points(), source.Points());

    // A form of list A: refused and OutPath untouched.
    TGPExtPolygons composite(esfSmiley1);
    composite.Polygon(0)->SetDeformKind(edkHorz);
    TGPGraphicsPath out3;
    out3.AddLine(1.0f, 1.0f, 2.0f, 2.0f);
    EXPECT_FALSE(composite.DeformPath(r, source, out3));
    EXPECT_EQ(out3.GetPointCount(), 2);

    // 412 is refused by CanDeform only.
    TGPExtPolygons sieben(esfSiebenRauten);
    sieben.Polygon(0)->SetDeformKind(edkHorz);
    EXPECT_FALSE(sieben.CanDeform());
    TGPGraphicsPath out4;
    EXPECT_TRUE(sieben.DeformPath(r, source, out4));

    // A kind whose sides are not listed gives no guide: left as laid out.
    TGPExtPolygons rect(esfRectangle);
    TGPExtPolygon& outline = *rect.Polygon(0);
    outline.SetTLParts({});
    outline.SetDeformKind(edkHorz);
    TGPGraphicsPath out5;
    EXPECT_FALSE(rect.DeformPath(r, source, out5));
    EXPECT_EQ(out5.Points(), source.Points());
}
