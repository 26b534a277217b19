/*
 * Tests the outline builders that add shapes to a graphics path: regular polygons, stars, crosses
 * with notched corners, ovals, rounded and bevelled rectangles, cushions, cylinders, hexagons and
 * a rhombus. Each case builds into a fresh path, mostly over the 100 by 100 square, then checks
 * point counts, the number of figures, exact point positions, or hit tests with IsVisible just
 * inside and just outside an edge or arc. Polygon builds the corner count and Schaerfe the
 * builders read, and Figures counts subpaths by their start markers.
 */
#include "decoration/shape_formen.h"

#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With its origin at 0, a point's coordinates are its offset into the shape, so the expected
// points below can be written down directly.
const TGPRectF Square{0, 0, 100, 100};

// Schaerfe defaults to 50. Cases that need the inner star points to lie on the polygon's edges
// pass 0.
TPolygonInfos Polygon(int Ecken, float Schaerfe = 50)
{
    TPolygonInfos Infos;
    Infos.SetEcken(Ecken);
    Infos.SetSchaerfe(Schaerfe);
    return Infos;
}

// The tolerance absorbs float rounding from the trigonometry that places the corners.
void ExpectNear(const TGPPointF& Actual, const TGPPointF& Expected, float Tol = 1e-3f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tol);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tol);
}

// A figure begins at each point whose type, masked to the path type bits, is Start. The mask is
// needed because close and marker flags share the same byte.
int Figures(const TGPGraphicsPath& Path)
{
    int N = 0;
    for (uint8_t Type : Path.Types())
        if ((Type & PathPointTypePathTypeMask) == PathPointTypeStart)
            ++N;
    return N;
}

// Perpendicular distance from P to the infinite line through A and B: the cross product's
// magnitude divided by the length of AB. For P=(0,1), A=(0,0), B=(2,0) it gives |0 - 2*1| / 2 = 1.
double DistanceToLine(const TGPPointF& P, const TGPPointF& A, const TGPPointF& B)
{
    const double Dx = B.X - A.X, Dy = B.Y - A.Y;
    return std::fabs(Dy * (P.X - A.X) - Dx * (P.Y - A.Y)) / std::hypot(Dx, Dy);
}

TEST(ShapeFormen, RegularPolygonAndStars)
{
    const TPolygonInfos Five = Polygon(5, 0);
    TGPGraphicsPath Pentagon;
    AddOutlinePolygon(Pentagon, Square, Five);
    ASSERT_EQ(Pentagon.GetPointCount(), 5);
    bool Top = false;
    // Some vertex must sit at the top centre (50, 0), so the pentagon stands on a point at the
    // top.
    for (const TGPPointF& P : Pentagon.Points())
        Top = Top || (std::fabs(P.X - 50) < 1e-3 && std::fabs(P.Y) < 1e-3);
    EXPECT_TRUE(Top);

    TGPGraphicsPath Star;
    AddOutlineStern(Star, Square, Five);
    ASSERT_EQ(Star.GetPointCount(), 5);
    EXPECT_EQ(Figures(Star), 1);
    // A five-pointed star joins every second pentagon corner. Because 5 and 2 share no factor, the
    // walk 0, 2, 4, 1, 3 visits all corners in one closed figure.
    const int Order[] = {0, 2, 4, 1, 3};
    for (int i = 0; i < 5; ++i)
        ExpectNear(Star.Points()[size_t(i)], Pentagon.Points()[size_t(Order[i])]);

    // With Schaerfe 0 the inner points lie on the pentagon's edges.
    TGPGraphicsPath Inner;
    AddOutlineSternPoly(Inner, Square, Five);
    ASSERT_EQ(Inner.GetPointCount(), 10);
    // Point 2i+1 lies between outer points i and i+1. With Schaerfe 0 it must lie on the pentagon
    // edge through pentagon vertices i and i+1.
    for (int i = 0; i < 5; ++i) {
        const auto& P = Pentagon.Points();
        EXPECT_LT(DistanceToLine(Inner.Points()[size_t(2 * i + 1)], P[size_t(i)], P[size_t((i + 1) % 5)]), 1e-3);
    }
}

TEST(ShapeFormen, EvenStarsAreTwoFiguresAndCountsOutsideTheRangeAddNothing)
{
    struct Case {
        int Ecken, Points, Figures;
    } const Cases[] = {{6, 6, 2}, {8, 8, 2}, {60, 60, 2}, {61, 61, 1}, {0, 0, 0}, {-3, 0, 0}, {1001, 0, 0}};
    for (const Case& C : Cases) {
        TGPGraphicsPath Path;
        AddOutlineStern(Path, Square, Polygon(C.Ecken));
        EXPECT_EQ(Path.GetPointCount(), C.Points) << C.Ecken;
        EXPECT_EQ(Figures(Path), C.Figures) << C.Ecken;
        TGPGraphicsPath Others;
        AddOutlinePolygon(Others, Square, Polygon(C.Ecken));
        AddOutlineSternKonkav(Others, Square, Polygon(C.Ecken));
        AddOutlineSternWeihn(Others, Square, Polygon(C.Ecken));
        // The three other builders are run for every count, but they are only checked to add
        // nothing for the counts the star rejects.
        if (C.Points == 0) {
            EXPECT_EQ(Others.GetPointCount(), 0) << C.Ecken;
        }
    }
    TGPGraphicsPath Sixty;
    AddOutlinePolygon(Sixty, Square, Polygon(60));
    EXPECT_EQ(Sixty.GetPointCount(), 60);
}

TEST(ShapeFormen, CrossNotches)
{
    TPolygonInfos Infos = Polygon(5);
    // In absolute mode the 30 is used directly. On the 50-wide rectangle the first point comes at
    // x 22.5, which is 2.5 left of the centre line at 25.
    Infos.SetRelativ(false);
    const TGPRectF Narrow{0, 0, 50, 100};
    TGPGraphicsPath Cross;
    AddOutlineKreuz1(Cross, Narrow, Infos, 30);
    ASSERT_EQ(Cross.GetPointCount(), 12);
    ExpectNear(Cross.Points()[0], {22.5f, 0});
    ExpectNear(Cross.Points()[2], {27.5f, 22.5f});

    Infos.SetRelativ(true);
    Infos.SetRelValue(40);
    TGPGraphicsPath Relative;
    AddOutlineKreuz1(Relative, Narrow, Infos, 30);
    // In relative mode with RelValue 40, the first point moves from 22.5 to 20.
    ExpectNear(Relative.Points()[0], {20, 0});

    // The concave notch is a quarter circle about the corner, the rounded
    // one two quarter arcs.
    Infos.SetRelativ(false);
    TGPGraphicsPath Konkav;
    AddOutlineKreuz2(Konkav, Square, Infos, 20);
    // (10,10) lies 14.1 from the corner (0,0), inside the quarter circle of radius 20, so it is
    // cut away. (16,16) lies 22.6 away, outside the circle, so it is kept.
    EXPECT_FALSE(Konkav.IsVisible(10, 10));
    EXPECT_TRUE(Konkav.IsVisible(16, 16));
    EXPECT_TRUE(Konkav.IsVisible(50, 1));
    TGPGraphicsPath Rund;
    AddOutlineKreuz3(Rund, Square, Infos, 20);
    EXPECT_FALSE(Rund.IsVisible(2, 2));
    EXPECT_FALSE(Rund.IsVisible(12, 5));  // inside the arc about (10, 0)
    EXPECT_TRUE(Rund.IsVisible(15, 15));
    EXPECT_TRUE(Rund.IsVisible(50, 50));
}

TEST(ShapeFormen, OvalRoundRectAndOctagon)
{
    TGPGraphicsPath Oval;
    AddOutlineOval(Oval, {0, 0, 100, 40});
    EXPECT_FALSE(Oval.IsVisible(5, 5));  // 21.2 from the arc's centre (20, 20)
    // (7,7) is 18.4 from (20,20). The arc's radius is 20, half the height of 40, so this point is
    // inside.
    EXPECT_TRUE(Oval.IsVisible(7, 7));
    EXPECT_TRUE(Oval.IsVisible(50, 1));

    TRundungenInfos None;
    // A radius with no corner flag set leaves the square unchanged: every point is a corner of it.
    None.SetRundungA(30);
    TGPGraphicsPath Plain;
    AddOutlineRoundRect(Plain, Square, None);
    ASSERT_GE(Plain.GetPointCount(), 4);
    for (const TGPPointF& P : Plain.Points())
        EXPECT_TRUE((P.X == 0 || P.X == 100) && (P.Y == 0 || P.Y == 100)) << P.X << "," << P.Y;
    EXPECT_TRUE(Plain.IsVisible(1, 1));

    TRundungenInfos Corner;
    Corner.SetEckeOL(true);
    Corner.SetRundungG(true);
    Corner.SetRundungA(30);
    TGPGraphicsPath Rounded;
    AddOutlineRoundRect(Rounded, Square, Corner);
    // Only the top-left corner is flagged, so (3,3) falls outside its rounding while (97,3), at
    // the top-right corner, stays inside.
    EXPECT_FALSE(Rounded.IsVisible(3, 3));
    EXPECT_TRUE(Rounded.IsVisible(97, 3));

    // Huge bevels stop at the centre lines: the rhombus through the edge
    // midpoints.
    TRundungenInfos Huge = Corner;
    Huge.SetEckeOR(true);
    Huge.SetEckeUL(true);
    Huge.SetEckeUR(true);
    Huge.SetRundungA(1000);
    TGPGraphicsPath Octagon;
    AddOutlineAchteck(Octagon, Square, Huge);
    ASSERT_EQ(Octagon.GetPointCount(), 8);
    // Each corner's bevel has two ends, and neighbouring corners meet at the same edge midpoint.
    // That is why each midpoint appears twice.
    const TGPPointF Midpoints[] = {{0, 50}, {50, 0}, {50, 0}, {100, 50}, {100, 50}, {50, 100}, {50, 100}, {0, 50}};
    for (size_t i = 0; i < 8; ++i)
        ExpectNear(Octagon.Points()[i], Midpoints[i]);
}

TEST(ShapeFormen, CushionAndCylinderBulges)
{
    using TAdd = void (*)(TGPGraphicsPath&, const TGPRectF&, const TBuchtungenInfos&);
    // Both builders share one signature and must meet the same expectations.
    for (const TAdd Add : {TAdd(AddOutlineKissen), TAdd(AddOutlineZylinder)}) {
        TBuchtungenInfos Flat;
        TGPGraphicsPath Rect;
        Add(Rect, Square, Flat);
        ASSERT_GE(Rect.GetPointCount(), 4);
        for (const TGPPointF& P : Rect.Points())
            EXPECT_TRUE((P.X == 0 || P.X == 100) && (P.Y == 0 || P.Y == 100)) << P.X << "," << P.Y;
        // With default flat infos the path is the plain square, and its third point is the
        // bottom-right corner.
        ExpectNear(Rect.Points()[2], {100, 100});

        TBuchtungenInfos Out;
        Out.SetBuchtungO(10);
        TGPGraphicsPath Outward;
        Add(Outward, Square, Out);
        // An outward bulge of 10 lowers the top corners to y 10 and lifts the middle to y 0. (1,5)
        // therefore lies above the lowered corner and is outside, and nothing rises above y 0.
        ExpectNear(Outward.Points()[0], {0, 10});
        EXPECT_TRUE(Outward.IsVisible(50, 0.5f));
        EXPECT_FALSE(Outward.IsVisible(50, -0.5f));
        EXPECT_FALSE(Outward.IsVisible(1, 5));

        TBuchtungenInfos In;
        In.SetBuchtungO(-10);
        TGPGraphicsPath Inward;
        Add(Inward, Square, In);
        // An inward bulge keeps the corners at y 0 and dips the middle to y 10. (50,9.5) is
        // outside, while (1,3) near a corner is still inside.
        ExpectNear(Inward.Points()[0], {0, 0});
        EXPECT_FALSE(Inward.IsVisible(50, 9.5f));
        EXPECT_TRUE(Inward.IsVisible(50, 10.5f));
        EXPECT_TRUE(Inward.IsVisible(1, 3));
    }
}

TEST(ShapeFormen, HexagonsAndRhombus)
{
    TGPGraphicsPath Lying;
    AddOutlineSechseckH(Lying, {0, 0, 100, 50});
    ASSERT_EQ(Lying.GetPointCount(), 6);
    ExpectNear(Lying.Points()[0], {0, 25});
    // The 50-high hexagon has half-height 25. The second point lies 25 times cos 30° (0.866) below
    // the centre line, at about 46.65.
    EXPECT_NEAR(Lying.Points()[1].Y, 25 + 25 * 0.866f, 1e-2);
    TGPGraphicsPath Standing;
    AddOutlineSechseckV(Standing, {0, 0, 100, 50});
    // The standing hexagon starts at the top centre.
    ExpectNear(Standing.Points()[0], {50, 0});
    TGPGraphicsPath Raute;
    AddOutlineRaute(Raute, Square);
    // The rhombus's second point is the midpoint of the right edge.
    ExpectNear(Raute.Points()[1], {100, 50});
}

}  // namespace
