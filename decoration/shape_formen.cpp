/*
 * Builds closed outlines fitted into a rectangle and adds them to a GDI+ path: rounded and
 * chamfered rectangles, ovals, diamonds, hexagons, regular polygons, several kinds of star, three
 * kinds of cross, and shapes whose sides bulge. Polygonal shapes first compute their corner
 * points, either with CalcPolygonPoints or from the rectangle's edges, and then add them as one
 * figure through AddPoints. Curved shapes add lines, arcs and Béziers in clockwise order around
 * the shape. Corner counts are checked against MaxPolygonEcken before any angle step is divided
 * out, so a bad count adds nothing.
 */
#include "decoration/shape_formen.h"

#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

float F(double Value) { return static_cast<float>(Value); }

bool ValidCount(int Count) { return Count >= 1 && Count <= MaxPolygonEcken; }

// The point at angle A (degrees, counter-clockwise, 90 up) on the circle of
// radius R about Centre.
TGPPointF PointAt(const TGPPointF& Centre, double R, double A)
{
    // The sine is subtracted because page y grows downwards. For example, Centre (0,0), R 10 and A
    // 90 give (0,-10), straight above the centre.
    return {F(Centre.X + R * std::cos(A * DegToRad)), F(Centre.Y - R * std::sin(A * DegToRad))};
}

float Left(const TGPRectF& R) { return R.X; }
float Top(const TGPRectF& R) { return R.Y; }
// The sum is taken in double and narrowed only once, so Right and Bottom round the same way
// everywhere.
float Right(const TGPRectF& R) { return F(double(R.X) + R.Width); }
float Bottom(const TGPRectF& R) { return F(double(R.Y) + R.Height); }
float ShorterHalf(const TGPRectF& R) { return std::min(R.Width, R.Height) / 2; }

void AddPoints(TGPGraphicsPath& Path, const std::vector<TGPPointF>& Points)
{
    // An empty list adds no figure at all.
    if (!Points.empty())
        Path.AddPolygon(Points.data(), int(Points.size()));
}

// The notch of the crosses and the inner rectangle it leaves.
TGPRectF CrossInner(const TGPRectF& R, const TPolygonInfos& Infos, float Size, float& X)
{
    // With a 100×60 rectangle: Relativ with RelValue 25 gives X = 15. Size 20 fits (40 ≤ 60) and
    // gives X = 20. Size 40 does not fit (80 > 60) and is cut to X = 27.
    const float Shorter = std::min(R.Width, R.Height);
    if (Infos.Relativ())
        X = F(double(Shorter) * Infos.RelValue() / 100);
    else
        X = 2 * Size > Shorter ? F(double(Shorter) * 45 / 100) : Size;
    // The notch width X is passed back through the out parameter, because Kreuz2 and Kreuz3 also
    // use it as the radius of their arcs.
    return InsetRectF(R, X, X);
}

// The concave star in R (outer radius R0, inner Ri) from the first angle A.
void AddKonkavStar(TGPGraphicsPath& Path, const TGPPointF& Centre, int Count, double R0, double Ri, double A)
{
    // Half is half the angle between two tips. For Count 5 the tips lie 72 degrees apart, and each
    // inner point sits 36 degrees past the previous tip.
    const double Half = 360.0 / Count / 2;
    TGPPointF P = PointAt(Centre, R0, A);
    for (int i = 0; i < Count; ++i) {
        const TGPPointF C = PointAt(Centre, Ri, A + Half);
        A += 2 * Half;
        const TGPPointF Q = PointAt(Centre, R0, A);
        // Both control points lie on the inner point, so every side is a cubic curve pulled in
        // towards the centre, not a straight line.
        Path.AddBezier(P, C, C, Q);
        P = Q;
    }
    // After Count steps A has moved on by 360 degrees, so the last Q lies on the first P.
    Path.CloseFigure();
}

// One side of a cushion from P1 to P2; Inward is the unit normal towards
// the inside of the rectangle.
void AddKissenSide(TGPGraphicsPath& Path, const TGPPointF& P1, const TGPPointF& P2, float Bulge, float NX, float NY)
{
    // A zero bulge is a straight side; ArcOfChord is only asked for a real bulge.
    if (Bulge == 0) {
        Path.AddLine(P1, P2);
        return;
    }
    const float Chord = F(std::hypot(double(P2.X) - P1.X, double(P2.Y) - P1.Y));
    float Radius = 0;
    float Angle = 0;
    const float Distance = ArcOfChord(std::fabs(Bulge), Chord, Radius, Angle);
    // The sign of the bulge picks which side of the chord, along the given normal, holds the arc's
    // centre. It also picks the direction of the sweep.
    const double Side = Bulge > 0 ? Distance : -Distance;
    const TGPPointF Centre{F((double(P1.X) + P2.X) / 2 + NX * Side), F((double(P1.Y) + P2.Y) / 2 + NY * Side)};
    // PointFAngle's result is divided by DegToRad to give the start angle in degrees, as AddArc
    // needs.
    const double Start = PointFAngle(Centre, P1) / DegToRad;
    Path.AddArc(Centre.X - Radius, Centre.Y - Radius, 2 * Radius, 2 * Radius, F(Start), Bulge > 0 ? Angle : -Angle);
}

// The corners of R moved in by the outward bulges.
struct TInnerCorners {
    float L, T, R, B;
};

TInnerCorners InnerCorners(const TGPRectF& R, const TBuchtungenInfos& Buchtungen)
{
    // Only positive bulges move a corner in, by the bulge itself, so the curve that bows out of
    // the side ends on R's edge. For example, R.X 0 with BuchtungL 10 gives L = 10. A zero or
    // negative bulge keeps the corner.
    return {Buchtungen.BuchtungL() > 0 ? Left(R) + Buchtungen.BuchtungL() : Left(R),
            Buchtungen.BuchtungO() > 0 ? Top(R) + Buchtungen.BuchtungO() : Top(R),
            Buchtungen.BuchtungR() > 0 ? Right(R) - Buchtungen.BuchtungR() : Right(R),
            Buchtungen.BuchtungU() > 0 ? Bottom(R) - Buchtungen.BuchtungU() : Bottom(R)};
}

}  // namespace

void CalcPolygonPoints(const TGPPointF& Centre, int Count, float Radius, float Rotation, float Schaerfe,
                       bool Star, std::vector<TGPPointF>& Points)
{
    // The list is cleared first, so an invalid count leaves it empty; AddStarPolygon relies on
    // this.
    Points.clear();
    if (!ValidCount(Count))
        return;
    const double Step = 360.0 / Count;
    // The loop covers every step, so the corner at Rotation + 90 is still among the points, but it
    // comes last. For Count 4 and Rotation 0 the angles are 180, 270, 360 and 450.
    double A = double(Rotation) + Step + 90;
    if (!Star) {
        Points.reserve(size_t(Count));
        for (int i = 0; i < Count; ++i, A += Step)
            Points.push_back(PointAt(Centre, Radius, A));
        return;
    }
    // sin((180 − Step)/2) is the distance from the centre to the middle of a side, as a share of
    // the radius. With Schaerfe 0 the inner points therefore lie on the sides, and with Schaerfe
    // 100 they lie on the centre. For example, Count 4, Radius 10 and Schaerfe 50 give 10 × 0.7071
    // × 0.5 ≈ 3.54.
    const double Inner = Radius * std::sin((180 - Step) / 2 * DegToRad) * (100 - double(Schaerfe)) / 100;
    Points.reserve(2 * size_t(Count));
    for (int i = 0; i < Count; ++i) {
        Points.push_back(PointAt(Centre, Radius, A));
        A += Step / 2;
        Points.push_back(PointAt(Centre, Inner, A));
        A += Step / 2;
    }
}

void AddEllipsePolygon(TGPGraphicsPath& Path, const TGPRectF& R, int Count, float Rotation)
{
    if (!ValidCount(Count))
        return;
    const TGPPointF C = RectFCenter(R);
    std::vector<TGPPointF> Points;
    // The first corner lies at Rotation + 90 itself, not one step on as in CalcPolygonPoints.
    double A = double(Rotation) + 90;
    for (int i = 0; i < Count; ++i, A += 360.0 / Count)
        Points.push_back({F(C.X + std::cos(A * DegToRad) * R.Width / 2), F(C.Y - std::sin(A * DegToRad) * R.Height / 2)});
    AddPoints(Path, Points);
    Path.CloseFigure();
}

void AddStarPolygon(TGPGraphicsPath& Path, const TGPPointF& Centre, int Count, float Radius, float Rotation)
{
    std::vector<TGPPointF> Corners;
    CalcPolygonPoints(Centre, Count, Radius, Rotation, 0, false, Corners);
    if (Corners.empty())
        return;
    std::vector<TGPPointF> Ordered;
    Ordered.reserve(Corners.size());
    // For an odd count, stepping by two and wrapping to 1 visits every corner once. Count 5 gives
    // the order 0, 2, 4, 1, 3, a single closed star.
    if (Count % 2 != 0) {
        int i = 0;
        for (int n = 0; n < Count; ++n) {
            Ordered.push_back(Corners[size_t(i)]);
            i += 2;
            if (i >= Count)
                i = 1;
        }
        AddPoints(Path, Ordered);
        return;
    }
    // For an even count, stepping by two never reaches the odd corners. The even corners and the
    // odd corners therefore become two figures; Count 6 gives two triangles.
    for (int First = 0; First < 2; ++First) {
        Ordered.clear();
        for (int i = First; i < Count; i += 2)
            Ordered.push_back(Corners[size_t(i)]);
        AddPoints(Path, Ordered);
    }
}

void AddOutlineRoundRect(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen)
{
    // When RundungG is set, RundungA is used on both axes; otherwise RundungH is used across and
    // RundungV down.
    const float Rx = Rundungen.RundungG() ? Rundungen.RundungA() : Rundungen.RundungH();
    const float Ry = Rundungen.RundungG() ? Rundungen.RundungA() : Rundungen.RundungV();
    const float L = Left(R), T = Top(R), Ri = Right(R), B = Bottom(R);
    // TopStart, RightStart, BottomStart and LeftStart (and LeftEnd) record where each straight
    // edge must begin or end, so it meets the arc of a rounded corner or the point of a sharp one.
    float TopStart = L, LeftEnd = T;
    if (Rundungen.EckeOL()) {
        // The box of each arc is 2Rx by 2Ry in its corner. The top-left arc runs clockwise from
        // 180 (left) to 270 (top).
        Path.AddArc(L, T, 2 * Rx, 2 * Ry, 180, 90);
        TopStart = L + Rx;
        LeftEnd = T + Ry;
    }
    float RightStart = T;
    if (Rundungen.EckeOR()) {
        Path.AddLine(TopStart, T, Ri - Rx, T);
        Path.AddArc(Ri - 2 * Rx, T, 2 * Rx, 2 * Ry, 270, 90);
        RightStart = T + Ry;
    } else {
        Path.AddLine(TopStart, T, Ri, T);
    }
    float BottomStart = Ri;
    if (Rundungen.EckeUR()) {
        Path.AddLine(Ri, RightStart, Ri, B - Ry);
        Path.AddArc(Ri - 2 * Rx, B - 2 * Ry, 2 * Rx, 2 * Ry, 0, 90);
        BottomStart = Ri - Rx;
    } else {
        Path.AddLine(Ri, RightStart, Ri, B);
    }
    float LeftStart = B;
    if (Rundungen.EckeUL()) {
        Path.AddLine(BottomStart, B, L + Rx, B);
        Path.AddArc(L, B - 2 * Ry, 2 * Rx, 2 * Ry, 90, 90);
        LeftStart = B - Ry;
    } else {
        Path.AddLine(BottomStart, B, L, B);
    }
    // The left edge runs up to LeftEnd, which is below the top-left arc or at the top corner, and
    // the figure is then closed.
    Path.AddLine(L, LeftStart, L, LeftEnd);
    Path.CloseFigure();
}

void AddOutlineAchteck(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen)
{
    const float Dx = Rundungen.RundungG() ? Rundungen.RundungA() : Rundungen.RundungH();
    const float Dy = Rundungen.RundungG() ? Rundungen.RundungA() : Rundungen.RundungV();
    const float L = Left(R), T = Top(R), Ri = Right(R), B = Bottom(R);
    const TGPPointF C = RectFCenter(R);
    std::vector<TGPPointF> P;
    if (Rundungen.EckeOL()) {
        // Each chamfer point is held to the centre line, so opposite chamfers meet at most in the
        // middle. With R 100×40 and Dx = Dy = 30, the top-left corner gives (0, 20) and (30, 0).
        P.push_back({L, std::min(T + Dy, C.Y)});
        P.push_back({std::min(L + Dx, C.X), T});
    } else {
        P.push_back({L, T});
    }
    if (Rundungen.EckeOR()) {
        P.push_back({std::max(C.X, Ri - Dx), T});
        P.push_back({Ri, std::min(T + Dy, C.Y)});
    } else {
        P.push_back({Ri, T});
    }
    if (Rundungen.EckeUR()) {
        P.push_back({Ri, std::max(C.Y, B - Dy)});
        P.push_back({std::max(C.X, Ri - Dx), B});
    } else {
        P.push_back({Ri, B});
    }
    if (Rundungen.EckeUL()) {
        P.push_back({std::min(C.X, L + Dx), B});
        P.push_back({L, std::max(C.Y, B - Dy)});
    } else {
        P.push_back({L, B});
    }
    AddPoints(Path, P);
}

void AddOutlineOval(TGPGraphicsPath& Path, const TGPRectF& R)
{
    // The radius is half the shorter side on both axes, so a square becomes a circle.
    const float Radius = R.Width >= R.Height ? R.Height / 2 : R.Width / 2;
    AddRoundRect(Path, R, Radius, Radius);
}

void AddOutlineRaute(TGPGraphicsPath& Path, const TGPRectF& R)
{
    const TGPPointF C = RectFCenter(R);
    // The four points are the midpoints of R's edges, in clockwise order.
    AddPoints(Path, {{C.X, Top(R)}, {Right(R), C.Y}, {C.X, Bottom(R)}, {Left(R), C.Y}});
}

// Rotation 90 puts the first corner at the left, so the top and bottom edges are flat.
void AddOutlineSechseckH(TGPGraphicsPath& Path, const TGPRectF& R) { AddEllipsePolygon(Path, R, 6, 90); }

// Rotation 0 puts a corner straight up, so the left and right edges are vertical.
void AddOutlineSechseckV(TGPGraphicsPath& Path, const TGPRectF& R) { AddEllipsePolygon(Path, R, 6, 0); }

void AddOutlinePolygon(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    std::vector<TGPPointF> Points;
    // The radius is half the shorter side, so the polygon stays inside R even when R is not
    // square.
    CalcPolygonPoints(RectFCenter(R), Infos.Ecken(), ShorterHalf(R), Infos.Drehung(), 0, false, Points);
    AddPoints(Path, Points);
}

void AddOutlineStern(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    AddStarPolygon(Path, RectFCenter(R), Infos.Ecken(), ShorterHalf(R), Infos.Drehung());
}

void AddOutlineSternPoly(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    std::vector<TGPPointF> Points;
    CalcPolygonPoints(RectFCenter(R), Infos.Ecken(), ShorterHalf(R), Infos.Drehung(), Infos.Schaerfe(), true,
                      Points);
    AddPoints(Path, Points);
}

void AddOutlineSternKonkav(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    if (!ValidCount(Infos.Ecken()))
        return;
    const double R0 = ShorterHalf(R);
    // The first tip is at Drehung + 90, which is straight up for 0. Schaerfe 40 with R0 50 gives
    // an inner radius of 30.
    AddKonkavStar(Path, RectFCenter(R), Infos.Ecken(), R0, R0 * (100 - double(Infos.Schaerfe())) / 100,
                  double(Infos.Drehung()) + 90);
}

void AddOutlineSternWeihn(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    const int Count = Infos.Ecken();
    if (!ValidCount(Count))
        return;
    const TGPPointF C = RectFCenter(R);
    const double Sharp = (100 - double(Infos.Schaerfe())) / 100;
    const double R0 = ShorterHalf(R);
    const double Ri = R0 * Sharp;
    const double Half = 360.0 / Count / 2;
    TGPGraphicsPath A;
    AddKonkavStar(A, C, Count, R0, Ri, double(Infos.Drehung()) + 90);
    // R2 is halfway between the tips and the inner radius of the first star. For R0 50 and
    // Schaerfe 40, Ri is 30, R2 is 40 and the second star's inner radius is 24.
    const double R2 = (R0 - Ri) * 0.5 + Ri;
    TGPGraphicsPath B;
    // The second star is turned by Half so its tips lie between those of the first.
    AddKonkavStar(B, C, Count, R2, R2 * Sharp, double(Infos.Drehung()) + Half + 90);
    Path.AddPath(B, false);
    Path.AddPath(A, false);
    // GraphicsPath::Outline replaces everything in Path, including figures added before this call,
    // with its outline. Curves are flattened to 0.25.
    Path.Outline(nullptr, 0.25f);
}

void AddKreuzPolygon(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner)
{
    const float L = Left(Outer), T = Top(Outer), R = Right(Outer), B = Bottom(Outer);
    const float IL = Left(Inner), IT = Top(Inner), IR = Right(Inner), IB = Bottom(Inner);
    // The twelve points run clockwise from the top-left of the upper arm. The cross is the outer
    // rectangle with a square cut out of each corner, each square the size of the notch.
    AddPoints(Path, {{IL, T}, {IR, T}, {IR, IT}, {R, IT}, {R, IB}, {IR, IB}, {IR, B}, {IL, B}, {IL, IB},
                     {L, IB}, {L, IT}, {IL, IT}});
}

void AddKreuzKonkav(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, float Radius)
{
    const float L = Left(Outer), T = Top(Outer), R = Right(Outer), B = Bottom(Outer);
    const float IL = Left(Inner), IT = Top(Inner), IR = Right(Inner), IB = Bottom(Inner);
    Path.AddLine(L, IT, L, IB);
    // Each notch is one AddArc90 of Radius at an outer corner; it sits between the straight arm
    // ends.
    AddArc90(Path, L, B, Radius, 270);
    Path.AddLine(IL, B, IR, B);
    AddArc90(Path, R, B, Radius, 180);
    Path.AddLine(R, IB, R, IT);
    AddArc90(Path, R, T, Radius, 90);
    Path.AddLine(IR, T, IL, T);
    AddArc90(Path, L, T, Radius, 0);
    Path.CloseFigure();
}

void AddKreuzRund(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, float Radius)
{
    const float L = Left(Outer), T = Top(Outer), R = Right(Outer), B = Bottom(Outer);
    const float IL = Left(Inner), IT = Top(Inner), IR = Right(Inner), IB = Bottom(Inner);
    const float r = Radius;
    Path.AddLine(L, IT, L, IB);
    // Each notch takes two arcs of half size. They are placed r along both sides from the outer
    // corner.
    AddArc90(Path, L, B - r, r, 270);
    AddArc90(Path, L + r, B, r, 270);
    Path.AddLine(IL, B, IR, B);
    AddArc90(Path, R - r, B, r, 180);
    AddArc90(Path, R, B - r, r, 180);
    Path.AddLine(R, IB, R, IT);
    AddArc90(Path, R, T + r, r, 90);
    AddArc90(Path, R - r, T, r, 90);
    Path.AddLine(IR, T, IL, T);
    AddArc90(Path, L + r, T, r, 0);
    AddArc90(Path, L, T + r, r, 0);
    Path.CloseFigure();
}

void AddOutlineKreuz1(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    float X = 0;
    AddKreuzPolygon(Path, R, CrossInner(R, Infos, Size, X));
}

void AddOutlineKreuz2(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    float X = 0;
    const TGPRectF Inner = CrossInner(R, Infos, Size, X);
    AddKreuzKonkav(Path, R, Inner, X);
}

void AddOutlineKreuz3(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size)
{
    float X = 0;
    const TGPRectF Inner = CrossInner(R, Infos, Size, X);
    // Half the notch width is the radius, so the two arcs of each notch together span it.
    AddKreuzRund(Path, R, Inner, X / 2);
}

void AddOutlineKissen(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen)
{
    const TInnerCorners I = InnerCorners(R, Buchtungen);
    // The sides go clockwise from the inner top-left corner. Each normal points into the
    // rectangle, so the top side gets (0, 1) because y grows downwards.
    AddKissenSide(Path, {I.L, I.T}, {I.R, I.T}, Buchtungen.BuchtungO(), 0, 1);
    AddKissenSide(Path, {I.R, I.T}, {I.R, I.B}, Buchtungen.BuchtungR(), -1, 0);
    AddKissenSide(Path, {I.R, I.B}, {I.L, I.B}, Buchtungen.BuchtungU(), 0, -1);
    AddKissenSide(Path, {I.L, I.B}, {I.L, I.T}, Buchtungen.BuchtungL(), 1, 0);
    Path.CloseFigure();
}

void AddOutlineZylinder(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen)
{
    const TInnerCorners I = InnerCorners(R, Buchtungen);
    const auto Side = [&Path](float Bulge, const TGPPointF& P1, const TGPPointF& P2, const TGPRectF& Box,
                              float Start) {
        if (Bulge == 0)
            Path.AddLine(P1, P2);
        else
            Path.AddArc(Box, Start, Bulge > 0 ? 180.0f : -180.0f);
    };
    // Absolute values size the boxes, because the direction is carried only by the sign of the
    // sweep.
    const float O = std::fabs(Buchtungen.BuchtungO());
    const float Ri = std::fabs(Buchtungen.BuchtungR());
    const float U = std::fabs(Buchtungen.BuchtungU());
    const float L = std::fabs(Buchtungen.BuchtungL());
    // The arc starts at 180, the left end of the box, which is P1. With O = 5 after InnerCorners
    // moved the top down by 5, the arc reaches R's top edge exactly.
    Side(Buchtungen.BuchtungO(), {I.L, I.T}, {I.R, I.T}, TGPRectF{I.L, I.T - O, I.R - I.L, 2 * O}, 180);
    Side(Buchtungen.BuchtungR(), {I.R, I.T}, {I.R, I.B}, TGPRectF{I.R - Ri, I.T, 2 * Ri, I.B - I.T}, 270);
    Side(Buchtungen.BuchtungU(), {I.R, I.B}, {I.L, I.B}, TGPRectF{I.L, I.B - U, I.R - I.L, 2 * U}, 0);
    Side(Buchtungen.BuchtungL(), {I.L, I.B}, {I.L, I.T}, TGPRectF{I.L - L, I.T, 2 * L, I.B - I.T}, 90);
    Path.CloseFigure();
}
