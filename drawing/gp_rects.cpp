/*
 * Converts rectangles and points between the class library's integer and edge-based types and the
 * GDI+ origin-and-size types, and supplies the geometry the painters share: insetting, aligning,
 * aspect fitting, rotation, hit tests, segment crossing and region overlap. Each float result is
 * formed in double and narrowed once by F; integer results go through R32, which rounds with the
 * library's Round. FitSize is the one helper behind both aspect-fitting functions. All functions
 * are free and keep no state, so they may be called in any order.
 */
#include "drawing/gp_rects.h"

#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Narrows a double to float; it is applied once per stored value, after the sums and differences
// have been formed in double.
float F(double v)
{
    return static_cast<float>(v);
}

// Rounds with the library's Round before casting, so the cast only sees a whole number.
int32_t R32(double v)
{
    return static_cast<int32_t>(Round(v));
}

// Width and height of the largest rectangle of Source's aspect ratio in
// Dest (before centring).
void FitSize(double sw, double sh, double dw, double dh, double& w, double& h)
{
    // Example: source 200 x 100 (aspect 2) in destination 100 x 100 (aspect 1); 2 > 1, so the
    // width fills and w = 100, h = 50. A zero source width gives aspect 0, which takes the else
    // branch and yields w = 0.
    const double aspect = sh != 0 ? sw / sh : 1;
    const double destAspect = dh != 0 ? dw / dh : 1;
    if (aspect > destAspect) {
        w = dw;
        h = dw / aspect;
    } else {
        h = dh;
        w = dh * aspect;
    }
}

}  // namespace

TGPRectF MakeRectF(float X, float Y, float Width, float Height)
{
    // Example: X 10, Width -4 becomes X 6, Width 4, the same span with a positive width.
    if (Width < 0) {
        X = F(double(X) + Width);
        Width = -Width;
    }
    if (Height < 0) {
        Y = F(double(Y) + Height);
        Height = -Height;
    }
    return {X, Y, Width, Height};
}

TGPRectF MakeRectF(const TGPRect& R)
{
    return {float(R.X), float(R.Y), float(R.Width), float(R.Height)};
}

TGPRectF MakeRectF(const TRect& R)
{
    // The differences are taken in double, so Right - Left cannot overflow int32 before the
    // conversion.
    return {float(R.Left), float(R.Top), F(double(R.Right) - R.Left), F(double(R.Bottom) - R.Top)};
}

TGPRectF MakeRectF(const TGPPointF& TopLeft, const TGPPointF& BottomRight)
{
    return {TopLeft.X, TopLeft.Y, F(double(BottomRight.X) - TopLeft.X), F(double(BottomRight.Y) - TopLeft.Y)};
}

TGPRectF MakeRectF(const TPoint& TopLeft, const TPoint& BottomRight)
{
    return {float(TopLeft.X), float(TopLeft.Y), F(double(BottomRight.X) - TopLeft.X),
            F(double(BottomRight.Y) - TopLeft.Y)};
}

TGPRectF MakeRectFFromEdges(float Left, float Top, float Right, float Bottom)
{
    // Edges become signed sizes here, and MakeRectF normalises a negative one; e.g. Left 5, Right
    // 2 gives X 2, Width 3.
    return MakeRectF(Left, Top, F(double(Right) - Left), F(double(Bottom) - Top));
}

TGPRect MakeRect(int32_t X, int32_t Y, int32_t Width, int32_t Height)
{
    if (Width < 0) {
        X += Width;
        Width = -Width;
    }
    if (Height < 0) {
        Y += Height;
        Height = -Height;
    }
    return {X, Y, Width, Height};
}

TGPRect MakeRect(const TRect& R)
{
    return {R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top};
}

TGPRect MakeRect(const TGPRectF& R)
{
    return {R32(R.X), R32(R.Y), R32(R.Width), R32(R.Height)};
}

TRect GPRectToRect(const TGPRect& R)
{
    return {R.X, R.Y, R.X + R.Width, R.Y + R.Height};
}

TRect GPRectFToRect(const TGPRectF& R)
{
    return GPRectFToRect(R, 0, 0);
}

TRect GPRectFToRect(const TGPRectF& R, float DX, float DY)
{
    // Only the origin is rounded after the offset; the right edge is left plus the rounded width,
    // so the width survives. Example: X 1.4, Width 2.4 gives left 1, right 3, where rounding the
    // right edge 3.8 itself would give 4.
    const int32_t left = R32(double(R.X) + DX);
    const int32_t top = R32(double(R.Y) + DY);
    return {left, top, left + R32(R.Width), top + R32(R.Height)};
}

TRectF GPRectFToRectF(const TGPRectF& R)
{
    return {R.X, R.Y, GPRectFRight(R), GPRectFBottom(R)};
}

float GPRectFRight(const TGPRectF& R)
{
    return F(double(R.X) + R.Width);
}

float GPRectFBottom(const TGPRectF& R)
{
    return F(double(R.Y) + R.Height);
}

TGPRectF InsetRectF(const TGPRectF& R, float DX, float DY)
{
    // The result is not normalised: an inset of more than half the width leaves a negative width.
    return {F(double(R.X) + DX), F(double(R.Y) + DY), F(double(R.Width) - 2.0 * DX), F(double(R.Height) - 2.0 * DY)};
}

TGPRectF InsetRectF(const TGPRectF& R, float Top, float Right, float Bottom, float Left)
{
    return {F(double(R.X) + Left), F(double(R.Y) + Top), F(double(R.Width) - Left - Right),
            F(double(R.Height) - Top - Bottom)};
}

TGPRectF OutsetRectF(const TGPRectF& R, float DX, float DY)
{
    TGPRectF result = R;
    // The two-sided outset is InflateRectF applied to a copy, so R itself is untouched.
    InflateRectF(result, DX, DY);
    return result;
}

TGPRectF OutsetRectF(const TGPRectF& R, float Top, float Right, float Bottom, float Left)
{
    return {F(double(R.X) - Left), F(double(R.Y) - Top), F(double(R.Width) + Left + Right),
            F(double(R.Height) + Top + Bottom)};
}

void InflateRectF(TGPRectF& R, float DX, float DY)
{
    R = {F(double(R.X) - DX), F(double(R.Y) - DY), F(double(R.Width) + 2.0 * DX), F(double(R.Height) + 2.0 * DY)};
}

void InflateGPRect(TGPRect& R, int32_t DX, int32_t DY)
{
    R = {R.X - DX, R.Y - DY, R.Width + 2 * DX, R.Height + 2 * DY};
}

void OffsetRectF(TGPRectF& R, float DX, float DY)
{
    R.X = F(double(R.X) + DX);
    R.Y = F(double(R.Y) + DY);
}

void SetRectFPos(TGPRectF& R, float X, float Y)
{
    R.X = X;
    R.Y = Y;
}

void SetRectFLeft(TGPRectF& R, float Value)
{
    // The width is computed from the old X before X is overwritten. Example: X 10, Width 20, Value
    // 14 gives Width 16, X 14, keeping the right edge at 30.
    R.Width = F(double(R.Width) - (double(Value) - R.X));
    R.X = Value;
}

void SetRectFTop(TGPRectF& R, float Value)
{
    R.Height = F(double(R.Height) - (double(Value) - R.Y));
    R.Y = Value;
}

void SetRectFRight(TGPRectF& R, float Value)
{
    // X is not touched, so the left edge stays and only the width follows the new right edge.
    R.Width = F(double(Value) - R.X);
}

void SetRectFBottom(TGPRectF& R, float Value)
{
    R.Height = F(double(Value) - R.Y);
}

void CutRectFRight(TGPRectF& R, float D)
{
    R.Width = F(double(R.Width) - D);
}

void CutRectFLeft(TGPRectF& R, float D)
{
    // X moves right by D and the width shrinks by D, so the right edge stays where it was.
    R.X = F(double(R.X) + D);
    R.Width = F(double(R.Width) - D);
}

void CenterRectFAt(TGPRectF& R, const TGPPointF& P)
{
    // The size is kept; only the origin moves, so that the centre lands on P.
    R.X = F(double(P.X) - R.Width / 2.0);
    R.Y = F(double(P.Y) - R.Height / 2.0);
}

TGPPointF RectFCenter(const TGPRectF& R)
{
    return {F(double(R.X) + R.Width / 2.0), F(double(R.Y) + R.Height / 2.0)};
}

TGPRectF ScaleRectF(const TGPRectF& R, float Factor)
{
    const double w = double(R.Width) * Factor;
    const double h = double(R.Height) * Factor;
    // Example: (0, 0, 100, 50) with Factor 0.5 gives w 50, h 25, and the origin moves by half of
    // what was lost: (25, 12.5, 50, 25).
    return {F(double(R.X) + (R.Width - w) / 2), F(double(R.Y) + (R.Height - h) / 2), F(w), F(h)};
}

TGPRectF AlignRectF(const TGPRectF& Outer, const TGPRectF& Inner, TRectAlign HAlign, TRectAlign VAlign)
{
    // Only Inner's size is used; its X and Y are ignored. raNear, and any value the switch does
    // not list, places Inner at Outer's start.
    auto place = [](double start, double outer, double inner, TRectAlign align) {
        switch (align) {
        case raCenter:
            return F(start + (outer - inner) / 2);
        case raFar:
            return F(start + outer - inner);
        case raNear:
            break;
        }
        return F(start);
    };
    return {place(Outer.X, Outer.Width, Inner.Width, HAlign), place(Outer.Y, Outer.Height, Inner.Height, VAlign),
            Inner.Width, Inner.Height};
}

TGPRectF FitRectFAspect(const TGPRectF& Source, const TGPRectF& Dest)
{
    double w = 0;
    double h = 0;
    FitSize(Source.Width, Source.Height, Dest.Width, Dest.Height, w, h);
    // Continuing the FitSize example with a destination at (0, 0): the 100 x 50 fit gets Y = (100
    // - 50) / 2 = 25, so it sits centred vertically.
    return {F(Dest.X + (Dest.Width - w) / 2), F(Dest.Y + (Dest.Height - h) / 2), F(w), F(h)};
}

TGPRect FitGPRectAspect(const TGPRect& Source, const TGPRect& Dest)
{
    double w = 0;
    double h = 0;
    FitSize(Source.Width, Source.Height, Dest.Width, Dest.Height, w, h);
    // The offsets and the size are each rounded on their own with R32.
    return {Dest.X + R32((Dest.Width - w) / 2), Dest.Y + R32((Dest.Height - h) / 2), R32(w), R32(h)};
}

bool PtInRectF(const TGPRectF& R, const TGPPointF& P)
{
    return PtInRectF(R, P.X, P.Y);
}

bool PtInRectF(const TGPRectF& R, float X, float Y)
{
    return X >= R.X && X <= double(R.X) + R.Width && Y >= R.Y && Y <= double(R.Y) + R.Height;
}

bool PtInRectF(const TGPRectF& R, const TPoint& P)
{
    return PtInRectF(R, float(P.X), float(P.Y));
}

bool RectFInRectF(const TGPRectF& Inner, const TGPRectF& Outer)
{
    return Inner.X >= Outer.X && Inner.Y >= Outer.Y
           && double(Inner.X) + Inner.Width <= double(Outer.X) + Outer.Width
           && double(Inner.Y) + Inner.Height <= double(Outer.Y) + Outer.Height;
}

bool SameRectF(const TGPRectF& A, const TGPRectF& B)
{
    // Exact float comparison: values that differ only by rounding count as different.
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

TGPRectF RotatedRectFBounds(const TGPPointF& Center, const TGPRectF& R, double Angle)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    const double xs[4] = {R.X, double(R.X) + R.Width, double(R.X) + R.Width, R.X};
    const double ys[4] = {R.Y, R.Y, double(R.Y) + R.Height, double(R.Y) + R.Height};
    // The first corner (i == 0) seeds all four extremes, so these zero starting values never reach
    // the result.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const double dx = xs[i] - Center.X;
        const double dy = ys[i] - Center.Y;
        const double x = Center.X + dx * c - dy * s;
        const double y = Center.Y + dx * s + dy * c;
        minX = i == 0 ? x : std::min(minX, x);
        maxX = i == 0 ? x : std::max(maxX, x);
        minY = i == 0 ? y : std::min(minY, y);
        maxY = i == 0 ? y : std::max(maxY, y);
    }
    // Example: the square (0, 0, 2, 2) turned by π/4 about (1, 1) puts its corners √2 from the
    // centre on the axes, giving bounds (1 - √2, 1 - √2, 2√2, 2√2).
    return {F(minX), F(minY), F(maxX - minX), F(maxY - minY)};
}

TGPRectF RotatedRectFBounds(const TGPRectF& R, double Angle)
{
    return RotatedRectFBounds(RectFCenter(R), R, Angle);
}

TGPRectF RotateRectF90(const TGPPointF& Center, const TGPRectF& R)
{
    // The bottom-left corner, turned by +90 degrees (x' = cx - dy, y' = cy + dx), becomes the new
    // top-left, and width and height swap. Example: R (0, 0, 4, 2) about (2, 1) gives (1, -1, 2,
    // 4), centred on (2, 1) again.
    return {F(double(Center.X) - (double(R.Y) + R.Height - Center.Y)), F(double(Center.Y) + (double(R.X) - Center.X)),
            R.Height, R.Width};
}

TGPRectF RotateRectF90(const TGPRectF& R)
{
    return RotateRectF90(RectFCenter(R), R);
}

TGPPointF AddPointF(const TGPPointF& A, const TGPPointF& B)
{
    return {F(double(A.X) + B.X), F(double(A.Y) + B.Y)};
}

TGPPointF RotatePointF(const TGPPointF& Center, const TGPPointF& P, double Angle)
{
    const double dx = double(P.X) - Center.X;
    const double dy = double(P.Y) - Center.Y;
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    return {F(Center.X + dx * c - dy * s), F(Center.Y + dx * s + dy * c)};
}

double PointFAngle(const TGPPointF& P1, const TGPPointF& P2)
{
    const double dx = double(P2.X) - P1.X;
    const double dy = double(P2.Y) - P1.Y;
    // atan2 already gives ±π/2 for a vertical line with nonzero dy; this branch decides the case
    // of equal points, which get -π/2.
    if (dx == 0)
        return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return std::atan2(dy, dx);
}

double PointFDistance(const TGPPointF& P1, const TGPPointF& P2)
{
    return std::hypot(double(P2.X) - P1.X, double(P2.Y) - P1.Y);
}

bool PointFsWithin(const TGPPointF& P1, const TGPPointF& P2, double Distance)
{
    return PointFDistance(P1, P2) <= Distance;
}

bool SegmentIntersection(const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3, const TGPPointF& P4,
                         TGPPointF& P)
{
    const double ax = double(P2.X) - P1.X;
    const double ay = double(P2.Y) - P1.Y;
    const double bx = double(P4.X) - P3.X;
    const double by = double(P4.Y) - P3.Y;
    // d is the cross product of the two direction vectors; it is 0 for parallel or collinear
    // segments and for a zero-length segment.
    const double d = bx * ay - by * ax;
    if (d == 0)
        return false;
    // P1 + t a = P3 + u b, solved by Cramer's rule.
    const double cx = double(P3.X) - P1.X;
    const double cy = double(P3.Y) - P1.Y;
    const double u = (ax * cy - ay * cx) / d;
    if (u < 0 || u > 1)
        return false;
    const double t = (bx * cy - by * cx) / d;
    if (t < 0 || t > 1)
        return false;
    // Example: P1 (0, 0), P2 (2, 2), P3 (0, 2), P4 (2, 0): d = 8, u = t = 0.5, giving P = (1, 1).
    P = {F(P3.X + u * bx), F(P3.Y + u * by)};
    return true;
}

bool RegionsIntersect(const TGPRegion& Region1, const TGPRegion& Region2)
{
    // Intersect works on the clone, so neither argument region is changed.
    auto common = Region1.Clone();
    common->Intersect(&Region2);
    return common->GetRegionScansCount(nullptr) > 0;
}

// Our regions are kept in world units, where emptiness does not depend on
// the graphics they are shown on.
bool RegionsOverlap(const TGPGraphics&, const TGPRegion& Region1, const TGPRegion& Region2)
{
    auto common = Region1.Clone();
    common->Intersect(&Region2);
    return !common->IsEmpty();
}
