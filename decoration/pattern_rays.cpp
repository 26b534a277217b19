/*
 * Builds the geometry of a sunburst for one rectangle in LayoutFor, then paints it either with its
 * own fills and pens or as a clip through which another fill is painted. The layout holds the
 * centre, the inner and outer radii and the angular step and width, and the path builders for
 * wedges, bars and border outlines read it. The own-fill Draw builds one ray about angle zero and
 * turns the graphics for each ray. The clip Draw lays every ray into one path in absolute
 * coordinates. Read and Write keep the scalars and the four sub-objects in one fixed order.
 */
#include "decoration/pattern_rays.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

// Angles are in degrees and grow clockwise on screen because Y points down, the same sense as the
// arc angles given to the path.
TGPPointF PointAt(const TGPPointF& Center, double Radius, double Angle)
{
    return {float(Center.X + Radius * std::cos(Angle * DegToRad)), float(Center.Y + Radius * std::sin(Angle * DegToRad))};
}

// The square serves as the bounding box of circles and arcs about Center.
TGPRectF SquareAbout(const TGPPointF& Center, double Side)
{
    return MakeRectF(float(Center.X - Side / 2), float(Center.Y - Side / 2), float(Side), float(Side));
}

enum TSide { sdLeft, sdTop, sdRight, sdBottom };

}  // namespace

struct TPatternRays::TLayout {
    TGPRectF R;
    TGPPointF C;
    // S is the smaller side of R, and R0 and L are the inner and outer radii. Step is the angle
    // between ray axes and G the angular width of a wedge; both stay zero when PaintsRays is
    // false.
    double S;
    double R0;
    double Step;
    double G;
    double L;
    TGPRectF InnerRect;
    TGPRectF OuterRect;

    // Ray 0 points along +X, and ray i lies i steps clockwise from it.
    double Axis(int32_t Ray) const { return Ray * Step; }

    // Where the ray from C at Angle leaves R, on which side.
    TGPPointF Exit(double Angle, TSide& Side) const
    {
        // Each edge gives the parameter Along at which the ray meets that edge's line, and the
        // smallest non-negative one is the first edge hit. A zero direction component skips its
        // pair of edges. Example: with R = (0, 0, 200, 100), C = (100, 50) and Angle 0, only Right
        // gives a non-negative Along (100), so the exit is (200, 50) on sdRight.
        const double DX = std::cos(Angle * DegToRad), DY = std::sin(Angle * DegToRad);
        const double Left = R.X, Top = R.Y, Right = double(R.X) + R.Width, Bottom = double(R.Y) + R.Height;
        double T = std::numeric_limits<double>::infinity();
        Side = sdRight;
        const auto Try = [&](double Edge, double From, double D, TSide Which) {
            if (D == 0)
                return;
            const double Along = (Edge - From) / D;
            if (Along >= 0 && Along < T) {
                T = Along;
                Side = Which;
            }
        };
        Try(Left, C.X, DX, sdLeft);
        Try(Right, C.X, DX, sdRight);
        Try(Top, C.Y, DY, sdTop);
        Try(Bottom, C.Y, DY, sdBottom);
        // With no edge ahead, as when C lies outside R and the ray points away, the centre itself
        // is returned.
        if (!std::isfinite(T))
            return C;
        TGPPointF P{float(C.X + T * DX), float(C.Y + T * DY)};
        // Exactly on its side, so that points of one side share it.
        switch (Side) {
        case sdLeft: P.X = float(Left); break;
        case sdRight: P.X = float(Right); break;
        case sdTop: P.Y = float(Top); break;
        case sdBottom: P.Y = float(Bottom); break;
        }
        return P;
    }

    // The corner that follows Side clockwise.
    TGPPointF CornerAfter(TSide Side) const
    {
        // Clockwise on screen runs left, top, right, bottom, so after the top side comes the
        // top-right corner.
        switch (Side) {
        case sdLeft: return {R.X, R.Y};
        case sdRight: return {R.X + R.Width, R.Y + R.Height};
        case sdTop: return {R.X + R.Width, R.Y};
        case sdBottom: return {R.X, R.Y + R.Height};
        }
        return {R.X, R.Y};
    }
};

TPatternRays::TPatternRays()
    : TPatternBasic(ptRays, true),
      FInnerFill(std::make_unique<TPatternFill>()),
      FInnerLine(std::make_unique<TLineStyle>(0xFFFFA500, 1, edsSolid, true)),
      FRayFill(std::make_unique<TPatternFill>()),
      FRayLine(std::make_unique<TLineStyle>(0xFFFFA500, 1, edsSolid, true))
{
}

// Read covers only the base and scalar settings. The two fills and two line styles follow in the
// stream in the order Write puts them, so these four lines must keep that order.
TPatternRays::TPatternRays(TReader& Reader) : TPatternBasic(ptRays, true)
{
    Read(Reader);
    FInnerFill = std::make_unique<TPatternFill>(Reader);
    FRayFill = std::make_unique<TPatternFill>(Reader);
    FInnerLine = std::make_unique<TLineStyle>(Reader);
    FRayLine = std::make_unique<TLineStyle>(Reader);
}

// A source of another pattern kind leaves every default in place, including the base settings,
// because Assign is reached only for a TPatternRays.
TPatternRays::TPatternRays(const TPatternBasic& Source) : TPatternRays()
{
    const auto* S = dynamic_cast<const TPatternRays*>(&Source);
    if (!S)
        return;
    Assign(Source);
    FInnerSize = S->FInnerSize;
    FCenterH = S->FCenterH;
    FCenterV = S->FCenterV;
    FRays = S->FRays;
    FRayAbsWidth = S->FRayAbsWidth;
    FRayRelWidth = S->FRayRelWidth;
    FRayStart = S->FRayStart;
    FRayEnd = S->FRayEnd;
    FRayAutoLen = S->FRayAutoLen;
    FRayPeaked = S->FRayPeaked;
    FRayAsLine = S->FRayAsLine;
    // The sub-objects are built new from the source's, so the two patterns do not share fills or
    // line styles.
    FInnerFill = std::make_unique<TPatternFill>(*S->FInnerFill);
    FRayFill = std::make_unique<TPatternFill>(*S->FRayFill);
    FInnerLine = std::make_unique<TLineStyle>(*S->FInnerLine);
    FRayLine = std::make_unique<TLineStyle>(*S->FRayLine);
}

void TPatternRays::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    FInnerSize = ReadFiniteSingle(Reader);
    FCenterH = ReadFiniteSingle(Reader);
    FCenterV = ReadFiniteSingle(Reader);
    FRays = Reader.ReadInteger();
    FRayAbsWidth = ReadFiniteSingle(Reader);
    FRayRelWidth = ReadFiniteSingle(Reader);
    FRayStart = ReadFiniteSingle(Reader);
    FRayEnd = ReadFiniteSingle(Reader);
    FRayAutoLen = Reader.ReadBoolean();
    FRayPeaked = Reader.ReadBoolean();
    FRayAsLine = Reader.ReadBoolean();
}

void TPatternRays::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteFloat(FInnerSize);
    Writer.WriteFloat(FCenterH);
    Writer.WriteFloat(FCenterV);
    Writer.WriteInteger(FRays);
    Writer.WriteFloat(FRayAbsWidth);
    Writer.WriteFloat(FRayRelWidth);
    Writer.WriteFloat(FRayStart);
    Writer.WriteFloat(FRayEnd);
    Writer.WriteBoolean(FRayAutoLen);
    Writer.WriteBoolean(FRayPeaked);
    Writer.WriteBoolean(FRayAsLine);
    FInnerFill->Write(Writer);
    FRayFill->Write(Writer);
    FInnerLine->Write(Writer);
    FRayLine->Write(Writer);
}

TPatternRays::TLayout TPatternRays::LayoutFor(const TGPRectF& R)
{
    TLayout L{};
    L.R = R;
    // Example: R = (0, 0, 200, 100) with the defaults gives C = (100, 50), S = 100 and R0 = 5, and
    // with 20 rays Step = 18 and G = 13.5.
    L.C = {R.X + R.Width * FCenterH, R.Y + R.Height * FCenterV};
    L.S = std::min(R.Width, R.Height);
    L.R0 = L.S * FRayStart / 2;
    L.InnerRect = SquareAbout(L.C, 2 * L.R0);
    // This guards the division by FRays: a zero, negative or too large count leaves Step and G at
    // zero.
    if (PaintsRays()) {
        L.Step = 360.0 / FRays;
        L.G = L.Step * FRayRelWidth;
    }
    // Auto length reaches the corner farthest from C by taking the opposite edge on each axis. In
    // the example the bottom-right corner is chosen, giving L = hypot(100, 50) ≈ 111.8.
    if (FRayAutoLen) {
        const double CornerX = FCenterH > 0.5f ? R.X : double(R.X) + R.Width;
        const double CornerY = FCenterV > 0.5f ? R.Y : double(R.Y) + R.Height;
        L.L = std::hypot(CornerX - L.C.X, CornerY - L.C.Y);
    } else {
        L.L = L.S * FRayEnd / 2;
    }
    L.OuterRect = SquareAbout(L.C, 2 * L.L);
    return L;
}

void TPatternRays::AddWedge(const TLayout& L, double Axis, double From, double Sweep, TGPGraphicsPath& Path) const
{
    Path.StartFigure();
    // A peaked wedge closes at a tip on the axis at R0, and with R0 zero the tip is C. Otherwise
    // it is an annular sector whose inner arc runs back with a negative sweep, so the figure stays
    // one loop.
    if (FRayPeaked || L.R0 == 0) {
        const TGPPointF Tip = FRayPeaked ? PointAt(L.C, L.R0, Axis) : L.C;
        Path.AddLine(Tip, PointAt(L.C, L.L, From));
        Path.AddArc(L.OuterRect, float(From), float(Sweep));
        Path.AddLine(PointAt(L.C, L.L, From + Sweep), Tip);
    } else {
        Path.AddLine(PointAt(L.C, L.R0, From), PointAt(L.C, L.L, From));
        Path.AddArc(L.OuterRect, float(From), float(Sweep));
        Path.AddLine(PointAt(L.C, L.L, From + Sweep), PointAt(L.C, L.R0, From + Sweep));
        Path.AddArc(L.InnerRect, float(From + Sweep), float(-Sweep));
    }
    Path.CloseFigure();
}

void TPatternRays::AddBorderOutline(const TLayout& L, int32_t Ray, TGPGraphicsPath& Path) const
{
    const double M = L.Axis(Ray);
    const double S = M - L.G / 2, E = M + L.G / 2;
    TSide Side1, Side2;
    const TGPPointF P1 = L.Exit(S, Side1);
    const TGPPointF P2 = L.Exit(E, Side2);
    std::vector<TGPPointF> Points;
    // The outline is also peaked when FRayStart is zero; R0 is then zero and the tip falls on C.
    const bool Peaked = FRayPeaked || FRayStart == 0;
    Points.push_back(Peaked ? PointAt(L.C, L.R0, M) : PointAt(L.C, L.R0, S));
    Points.push_back(P1);
    // Exit snaps each point onto its side, so two points on one side share X or Y exactly. When
    // both coordinates differ, the edges meet at a corner, and that corner is put between them.
    if (P1.X != P2.X && P1.Y != P2.Y)
        Points.push_back(L.CornerAfter(Side1));
    Points.push_back(P2);
    Path.StartFigure();
    if (Peaked) {
        Path.AddPolygon(Points.data(), int(Points.size()));
        return;
    }
    // The outline starts with the inner arc from E back to S, then the lines run out to the border
    // and back to the inner circle at E. CloseFigure joins that end to the arc's start.
    Points.push_back(PointAt(L.C, L.R0, E));
    Path.AddArc(L.InnerRect, float(E), float(-L.G));
    Path.AddLines(Points.data(), int(Points.size()));
    Path.CloseFigure();
}

void TPatternRays::AddBar(const TLayout& L, TGPGraphicsPath& Path) const
{
    // The bar runs along +X from R0 to L, centred on the axis and FRayAbsWidth wide; the callers
    // turn it to each ray's axis.
    const float W = FRayAbsWidth / 2;
    const TGPPointF Points[] = {{float(L.C.X + L.R0), L.C.Y - W},
                                {float(L.C.X + L.L), L.C.Y - W},
                                {float(L.C.X + L.L), L.C.Y + W},
                                {float(L.C.X + L.R0), L.C.Y + W}};
    Path.AddPolygon(Points, 4);
}

void TPatternRays::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const TLayout L = LayoutFor(OutRect);
    // The disc's diameter is FInnerSize times S, so 0.2 over a 100-pixel side gives a 20-pixel
    // disc.
    if (FInnerSize > 0) {
        const TGPRectF Disc = SquareAbout(L.C, L.S * FInnerSize);
        TGPGraphicsPath Path;
        Path.AddEllipse(Disc);
        FInnerFill->Fill(Graphics, OutRect, Path, false, nullptr);
        if (FInnerLine->Used())
            Graphics.DrawEllipse(FInnerLine->CreatePen().get(), Disc);
    }
    if (!PaintsRays())
        return;
    TGPGraphicsPath Ray;
    // One bar and its bounds serve every ray, and the guard undoes each turn before the next ray.
    if (FRayAsLine) {
        AddBar(L, Ray);
        const TGPRectF F = PathOutlineBounds(Ray);
        for (int32_t i = 0; i < FRays; ++i) {
            TGraphicsStateGuard Guard(Graphics);
            Graphics.RotateDeg(L.C, float(L.Axis(i)));
            FRayFill->Fill(Graphics, F, Ray, true, nullptr);
        }
        return;
    }
    // One pen serves all rays, and it is made only when the ray line is used.
    const std::unique_ptr<TGPExtPen> Pen = FRayLine->Used() ? FRayLine->CreatePen() : nullptr;
    // The wedge is built once about axis 0 and turned into place for each ray.
    AddWedge(L, 0, -L.G / 2, L.G, Ray);
    const TGPRectF F = PathOutlineBounds(Ray);
    for (int32_t i = 0; i < FRays; ++i) {
        {
            TGraphicsStateGuard Guard(Graphics);
            Graphics.RotateDeg(L.C, float(L.Axis(i)));
            FRayFill->Fill(Graphics, F, Ray, true, nullptr);
            // With auto length, the stroke follows the rectangle's border rather than the turned
            // wedge. That outline differs from ray to ray, so it is built per ray in absolute
            // coordinates and drawn after the guard has restored the transform.
            if (Pen && !FRayAutoLen)
                Graphics.DrawPath(Pen.get(), &Ray);
        }
        if (Pen && FRayAutoLen) {
            TGPGraphicsPath Border;
            AddBorderOutline(L, i, Border);
            Graphics.DrawPath(Pen.get(), &Border);
        }
    }
}

void TPatternRays::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    const TLayout L = LayoutFor(OutRect);
    // One shape: where the disc and rays overlap, the fill goes once.
    TGPGraphicsPath Path(FillModeWinding);
    if (FInnerSize > 0)
        Path.AddEllipse(SquareAbout(L.C, L.S * FInnerSize));
    if (PaintsRays()) {
        // Every ray is added at its own axis in absolute coordinates, because the whole set
        // becomes a single clip path.
        for (int32_t i = 0; i < FRays; ++i) {
            if (FRayAsLine) {
                TGPGraphicsPath Bar;
                AddBar(L, Bar);
                RotateAt(Bar, float(L.Axis(i)), L.C);
                Path.AddPath(Bar, false);
            } else if (FRayAutoLen) {
                // Auto-length rays use their border outline, so the clip stops at the rectangle's
                // edges.
                AddBorderOutline(L, i, Path);
            } else {
                AddWedge(L, L.Axis(i), L.Axis(i) - L.G / 2, L.G, Path);
            }
        }
    }
    TGraphicsStateGuard Guard(Graphics);
    Graphics.SetClip(&Path, CombineModeIntersect);
    FillBasic.Fill(Graphics, OutRect, false);
}
