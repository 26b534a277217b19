/*
 * Builds and transforms GDI+ paths: free functions that append lines, arcs, Beziers and rounded
 * rectangles to any TGPGraphicsPath, the preset outlines of TGPGraphicsPath2, and whole-path
 * operations such as centring, inflating, offsetting and replaying into a QPainterPath. Rectangle
 * edges are computed in double through TEdges and narrowed to float with F only when a point is
 * handed to the path. Whole-path moves build a fresh matrix and apply it through TransformPath.
 * Offset contours take two steps: OffsetContours widens and outlines a clone, then
 * PickOffsetContour chooses one of its subpaths.
 */
#include "drawing/gp_paths.h"

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Flatness for Widen and Outline in the offset and bounds routines: curves are flattened into
// lines that stray at most this far from them.
constexpr float OffsetFlatness = 0.25f;

float F(double v)
{
    return static_cast<float>(v);
}

// The edges of a rectangle in double.
struct TEdges {
    double L, T, R, B;
    // R and B are summed in double, so a large X plus a small Width is not rounded to float before
    // corners and radii are subtracted from it.
    explicit TEdges(const TGPRectF& r) : L(r.X), T(r.Y), R(double(r.X) + r.Width), B(double(r.Y) + r.Height) {}
};

Status Line(TGPGraphicsPath& path, double x1, double y1, double x2, double y2)
{
    return path.AddLine(F(x1), F(y1), F(x2), F(y2));
}

Status Arc(TGPGraphicsPath& path, double x, double y, double w, double h, float start)
{
    // Every arc from this helper sweeps 90 degrees; the caller picks the quarter through start.
    return path.AddArc(F(x), F(y), F(w), F(h), start, 90);
}

// The bottom-centre rounded rectangle up to (not including) its last line.
void RoundRectBody(TGPGraphicsPath& path, const TGPRectF& rect, double rw, double rh)
{
    const TEdges e(rect);
    // The start is the bottom midpoint, (R + L) / 2; for X 0, Width 100 and rw 10 the first line
    // runs leftwards from 50 to 10. The figure then goes clockwise on the page: bottom-left arc,
    // left side, top-left arc, top side, top-right arc, right side, bottom-right arc, ending at (R
    // - rw, B).
    Line(path, (e.R - rw + e.L + rw) / 2, e.B, e.L + rw, e.B);
    Arc(path, e.L, e.B - 2 * rh, 2 * rw, 2 * rh, 90);
    Line(path, e.L, e.B - rh, e.L, e.T + rh);
    Arc(path, e.L, e.T, 2 * rw, 2 * rh, 180);
    Line(path, e.L + rw, e.T, e.R - rw, e.T);
    Arc(path, e.R - 2 * rw, e.T, 2 * rw, 2 * rh, 270);
    Line(path, e.R, e.T + rh, e.R, e.B - rh);
    Arc(path, e.R - 2 * rw, e.B - 2 * rh, 2 * rw, 2 * rh, 0);
}

Status TransformPath(TGPGraphicsPath& path, const TGPMatrix& matrix)
{
    return path.Transform(&matrix);
}

}  // namespace

Status AddLineTo(TGPGraphicsPath& Path, const TGPPointF& P)
{
    TGPPointF last;
    const Status s = Path.GetLastPoint(last);
    // When the path has no last point, a zero-length line at P is added so that a following
    // AddLineTo or AddBezierTo starts from P, while the caller still gets the failing status.
    if (s != Ok) {
        Path.AddLine(P, P);
        return s;
    }
    return Path.AddLine(last, P);
}

Status AddLineTo(TGPGraphicsPath& Path, float X, float Y)
{
    return AddLineTo(Path, TGPPointF{X, Y});
}

Status AddLineTo(TGPGraphicsPath& Path, const TGPPoint& P)
{
    return AddLineTo(Path, TGPPointF{float(P.X), float(P.Y)});
}

Status AddLineTo(TGPGraphicsPath& Path, int32_t X, int32_t Y)
{
    return AddLineTo(Path, TGPPointF{float(X), float(Y)});
}

Status AddMoveTo(TGPGraphicsPath& Path, const TGPPointF& P)
{
    return Path.AddLine(P, P);
}

Status AddMoveTo(TGPGraphicsPath& Path, float X, float Y)
{
    return AddMoveTo(Path, TGPPointF{X, Y});
}

Status AddMoveTo(TGPGraphicsPath& Path, const TGPPoint& P)
{
    return AddMoveTo(Path, TGPPointF{float(P.X), float(P.Y)});
}

Status AddMoveTo(TGPGraphicsPath& Path, int32_t X, int32_t Y)
{
    return AddMoveTo(Path, TGPPointF{float(X), float(Y)});
}

Status AddArc90(TGPGraphicsPath& Path, float X, float Y, float Size, float StartAngle)
{
    // The circle about (X, Y) has the bounding square at X - Size, Y - Size, 2 Size wide; the sums
    // are done in double before narrowing.
    return Path.AddArc(F(double(X) - Size), F(double(Y) - Size), F(2.0 * Size), F(2.0 * Size), StartAngle, 90);
}

Status AddArc90(TGPGraphicsPath& Path, int32_t X, int32_t Y, int32_t Size, float StartAngle)
{
    // The bounding square is computed in int32_t and passed to the integer AddArc.
    return Path.AddArc(X - Size, Y - Size, 2 * Size, 2 * Size, StartAngle, 90);
}

Status AddBezierTo(TGPGraphicsPath& Path, const TGPPointF& Pt2, const TGPPointF& Pt3, const TGPPointF& Pt4)
{
    TGPPointF last;
    const Status s = Path.GetLastPoint(last);
    // Unlike AddLineTo, nothing is added to an empty path here: only the failing status is
    // returned.
    if (s != Ok)
        return s;
    return Path.AddBezier(last, Pt2, Pt3, Pt4);
}

Status AddRoundRect(TGPGraphicsPath& Path, const TGPRectF& Rect, float RoundW, float RoundH)
{
    const TEdges e(Rect);
    RoundRectBody(Path, Rect, RoundW, RoundH);
    // The closing line runs from the end of the bottom-right arc back to the bottom midpoint where
    // RoundRectBody started; the line's status is returned and CloseFigure's is dropped.
    const Status s = Line(Path, e.R - RoundW, e.B, (e.R - RoundW + e.L + RoundW) / 2, e.B);
    Path.CloseFigure();
    return s;
}

Status AddRoundRect(TGPGraphicsPath& Path, const TGPRect& Rect, int32_t RoundW, int32_t RoundH)
{
    return AddRoundRect(Path, MakeRectF(Rect), float(RoundW), float(RoundH));
}

Status AddRoundRect(TGPGraphicsPath& Path, const TRect& Rect, int32_t RoundW, int32_t RoundH)
{
    return AddRoundRect(Path, MakeRectF(Rect), float(RoundW), float(RoundH));
}

Status Translate(TGPGraphicsPath& Path, float DeltaX, float DeltaY)
{
    TGPMatrix m;
    // A fresh identity matrix carrying only the translation is applied to every point of the path.
    m.Translate(DeltaX, DeltaY);
    return TransformPath(Path, m);
}

Status RotateAt(TGPGraphicsPath& Path, float Angle, const TGPPointF& Center)
{
    TGPMatrix m;
    m.RotateAt(Angle, Center);
    return TransformPath(Path, m);
}

Status RotateAtCenter(TGPGraphicsPath& Path, float Angle)
{
    TGPRectF bounds;
    // The centre comes from the bounds before rotation, so the path turns in place about its own
    // middle.
    Path.GetBounds(bounds);
    return RotateAt(Path, Angle, RectFCenter(bounds));
}

Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TGPRectF& Rect, float RoundW, float RoundH)
{
    const TEdges e(Rect);
    const double rw = RoundW;
    const double rh = RoundH;
    // The order is that of RoundRectBody, but as eight separate calls, so the segments do not
    // join; the bottom edge is one full line from R - rw to L + rw instead of two halves meeting
    // at the midpoint.
    Graphics.DrawLine(Pen, F(e.R - rw), F(e.B), F(e.L + rw), F(e.B));
    Graphics.DrawArc(Pen, F(e.L), F(e.B - 2 * rh), F(2 * rw), F(2 * rh), 90, 90);
    Graphics.DrawLine(Pen, F(e.L), F(e.B - rh), F(e.L), F(e.T + rh));
    Graphics.DrawArc(Pen, F(e.L), F(e.T), F(2 * rw), F(2 * rh), 180, 90);
    Graphics.DrawLine(Pen, F(e.L + rw), F(e.T), F(e.R - rw), F(e.T));
    Graphics.DrawArc(Pen, F(e.R - 2 * rw), F(e.T), F(2 * rw), F(2 * rh), 270, 90);
    // The right side is the last straight line drawn and its status is the result; the final arc's
    // status is dropped.
    const Status s = Graphics.DrawLine(Pen, F(e.R), F(e.T + rh), F(e.R), F(e.B - rh));
    Graphics.DrawArc(Pen, F(e.R - 2 * rw), F(e.B - 2 * rh), F(2 * rw), F(2 * rh), 0, 90);
    return s;
}

Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TGPRect& Rect, int32_t RoundW, int32_t RoundH)
{
    return DrawRoundRect(Graphics, Pen, MakeRectF(Rect), float(RoundW), float(RoundH));
}

Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TRect& Rect, int32_t RoundW, int32_t RoundH)
{
    return DrawRoundRect(Graphics, Pen, MakeRectF(Rect), float(RoundW), float(RoundH));
}

std::unique_ptr<TGPGraphicsPath2> TGPGraphicsPath2::Clone() const
{
    // The copy keeps the fill mode; AddPath with connect false appends each figure as it is
    // instead of joining it to a previous one.
    auto copy = std::make_unique<TGPGraphicsPath2>(GetFillMode());
    copy->AddPath(*this, false);
    return copy;
}

Status TGPGraphicsPath2::AddOctagon(const TGPRectF& Rect)
{
    return AddOctagon(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

Status TGPGraphicsPath2::AddOctagon(float X, float Y, float Width, float Height)
{
    // One default cut for both axes, e.g. 10 for a 200 x 100 rectangle.
    const float delta = std::min(Width, Height) / 10;
    return AddOctagon(X, Y, Width, Height, delta, delta);
}

Status TGPGraphicsPath2::AddOctagon(const TGPRectF& Rect, float DeltaX, float DeltaY)
{
    return AddOctagon(Rect.X, Rect.Y, Rect.Width, Rect.Height, DeltaX, DeltaY);
}

Status TGPGraphicsPath2::AddOctagon(float X, float Y, float Width, float Height, float DeltaX, float DeltaY)
{
    // Each cut is clamped at the centre lines, so deltas larger than half a side meet in the
    // middle: for X 0, Y 0, Width 100, Height 40 and both deltas 30, both left-side points sit at
    // y 20 and the top points at x 30 and 70. The eight points run clockwise from the upper point
    // of the left side.
    const double cx = X + Width / 2.0;
    const double cy = Y + Height / 2.0;
    const double r = double(X) + Width;
    const double b = double(Y) + Height;
    const TGPPointF points[8] = {
        {X, F(std::min(double(Y) + DeltaY, cy))},
        {F(std::min(double(X) + DeltaX, cx)), Y},
        {F(std::max(r - DeltaX, cx)), Y},
        {F(r), F(std::min(double(Y) + DeltaY, cy))},
        {F(r), F(std::max(b - DeltaY, cy))},
        {F(std::max(r - DeltaX, cx)), F(b)},
        {F(std::min(double(X) + DeltaX, cx)), F(b)},
        {X, F(std::max(b - DeltaY, cy))},
    };
    return AddPolygon(points, 8);
}

Status TGPGraphicsPath2::AddOval(const TGPRectF& Rect)
{
    return AddOval(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

Status TGPGraphicsPath2::AddOval(float X, float Y, float Width, float Height)
{
    // With radius min(Width, Height) / 2 the arcs of the short sides meet: 100 x 40 gives radius
    // 20 and straight top and bottom edges 60 long.
    const float radius = std::min(Width, Height) / 2;
    return AddRoundRect(X, Y, Width, Height, radius, radius);
}

Status TGPGraphicsPath2::AddRoundRect(const TGPRectF& Rect)
{
    return AddRoundRect(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

Status TGPGraphicsPath2::AddRoundRect(float X, float Y, float Width, float Height)
{
    // The default radius is a tenth of the shorter side, e.g. 12 for a 120 x 200 rectangle.
    const float radius = std::min(Width, Height) / 10;
    return AddRoundRect(X, Y, Width, Height, radius, radius);
}

Status TGPGraphicsPath2::AddRoundRect(const TGPRectF& Rect, float RoundW, float RoundH)
{
    return AddRoundRect(Rect.X, Rect.Y, Rect.Width, Rect.Height, RoundW, RoundH);
}

Status TGPGraphicsPath2::AddRoundRect(float X, float Y, float Width, float Height, float RoundW, float RoundH)
{
    const TEdges e(TGPRectF{X, Y, Width, Height});
    const double rw = RoundW;
    const double rh = RoundH;
    // Starts with the top-left arc at the left side and runs clockwise; CloseFigure then joins the
    // last point on the left side to the first arc's start, and its status is returned.
    Arc(*this, e.L, e.T, 2 * rw, 2 * rh, 180);
    Line(*this, e.L + rw, e.T, e.R - rw, e.T);
    Arc(*this, e.R - 2 * rw, e.T, 2 * rw, 2 * rh, 270);
    Line(*this, e.R, e.T + rh, e.R, e.B - rh);
    Arc(*this, e.R - 2 * rw, e.B - 2 * rh, 2 * rw, 2 * rh, 0);
    Line(*this, e.R - rw, e.B, e.L + rw, e.B);
    Arc(*this, e.L, e.B - 2 * rh, 2 * rw, 2 * rh, 90);
    Line(*this, e.L, e.B - rh, e.L, e.T + rh);
    return CloseFigure();
}

Status TGPGraphicsPath2::AddTon(const TGPRectF& Rect)
{
    return AddTon(Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

Status TGPGraphicsPath2::AddTon(float X, float Y, float Width, float Height)
{
    // An exact float comparison: only an exactly square rectangle becomes a circle.
    if (Width == Height)
        return AddEllipse(X, Y, Width, Height);
    // StartFigure keeps the barrel from joining any figure still open in the path.
    StartFigure();
    const TEdges e(TGPRectF{X, Y, Width, Height});
    if (Height > Width) {
        const double w = Width;
        // Taller than wide: each cap is a half ellipse in a box Width wide and Width / 2 high,
        // placed at the top and at B - Width / 2, while the straight sides run between Width / 2
        // from either end. For Width 40 and Height 100 the top cap spans y 0 to 10, the sides y 20
        // to 80, and the bottom cap y 90 to 100.
        AddArc(X, Y, Width, F(w / 2), 180, 180);
        Line(*this, e.R, e.T + w / 2, e.R, e.B - w / 2);
        AddArc(X, F(e.B - w / 2), Width, F(w / 2), 0, 180);
        Line(*this, e.L, e.B - w / 2, e.L, e.T + w / 2);
    } else {
        // Wider than high: the same with caps on the left and right, in boxes Height / 2 wide and
        // Height high, starting at 90 and 270 degrees.
        const double h = Height;
        AddArc(X, Y, F(h / 2), Height, 90, 180);
        Line(*this, e.L + h / 2, e.T, e.R - h / 2, e.T);
        AddArc(F(e.R - h / 2), Y, F(h / 2), Height, 270, 180);
        Line(*this, e.R - h / 2, e.B, e.L + h / 2, e.B);
    }
    return CloseFigure();
}

Status AddRoundRectF(TGPGraphicsPath& Path, const TGPRectF& Rect, float RoundW, float RoundH)
{
    // Same outline as the free AddRoundRect, but the bottom segment back to the midpoint is left
    // to CloseFigure.
    RoundRectBody(Path, Rect, RoundW, RoundH);
    return Path.CloseFigure();
}

Status AddRoundRectI(TGPGraphicsPath& Path, const TGPRect& Rect, int32_t RoundW, int32_t RoundH)
{
    const int32_t l = Rect.X;
    const int32_t t = Rect.Y;
    const int32_t r = Rect.X + Rect.Width;
    const int32_t b = Rect.Y + Rect.Height;
    const int32_t rw = RoundW;
    const int32_t rh = RoundH;
    // Only the first point is halved in double, so an odd sum keeps its half: l 0 and r 101 start
    // the figure at x 50.5. The other segments use the integer overloads.
    Path.AddLine(F((r - rw + l + rw) / 2.0), F(b), F(l + rw), F(b));
    Path.AddArc(l, b - 2 * rh, 2 * rw, 2 * rh, 90, 90);
    Path.AddLine(l, b - rh, l, t + rh);
    Path.AddArc(l, t, 2 * rw, 2 * rh, 180, 90);
    Path.AddLine(l + rw, t, r - rw, t);
    Path.AddArc(r - 2 * rw, t, 2 * rw, 2 * rh, 270, 90);
    Path.AddLine(r, t + rh, r, b - rh);
    Path.AddArc(r - 2 * rw, b - 2 * rh, 2 * rw, 2 * rh, 0, 90);
    return Path.CloseFigure();
}

void CenterPathAt(TGPGraphicsPath& Path, const TGPPointF& P)
{
    TGPRectF bounds;
    Path.GetBounds(bounds);
    const TGPPointF center = RectFCenter(bounds);
    // Moves by P minus the centre of the bounds, with the subtraction done in double.
    Translate(Path, F(double(P.X) - center.X), F(double(P.Y) - center.Y));
}

void CenterPathInRect(TGPGraphicsPath& Path, const TGPRectF& Rect)
{
    CenterPathAt(Path, RectFCenter(Rect));
}

void InflatePath(TGPGraphicsPath& Path, float Amount)
{
    TGPRectF before;
    Path.GetBounds(before);
    // A line has no extent across itself: scaling that axis would divide by 0.
    const double sx = before.Width != 0 ? 2.0 * Amount / before.Width + 1 : 1;
    const double sy = before.Height != 0 ? 2.0 * Amount / before.Height + 1 : 1;
    // A negative Amount shrinks the path; below -Width / 2 the factor turns negative and mirrors
    // that axis.
    TGPMatrix scale;
    scale.Scale(F(sx), F(sy));
    TransformPath(Path, scale);
    TGPRectF after;
    Path.GetBounds(after);
    // The scale makes the width W + 2 Amount but works about the origin, which also shifts the
    // bounds; this translation puts their centre back. For X 10, Width 100 and Amount 5, sx 1.1
    // gives X 11 and Width 110, and the move of 10 - 11 + (100 - 110) / 2 = -6 leaves X 5, i.e. 5
    // wider on each side.
    Translate(Path, F(double(before.X) - after.X + (double(before.Width) - after.Width) / 2),
              F(double(before.Y) - after.Y + (double(before.Height) - after.Height) / 2));
}

std::unique_ptr<TGPGraphicsPath> OffsetContours(const TGPGraphicsPath& Path, float Offset)
{
    // Work on a clone so that Path is left unchanged and may also be the later Dest.
    auto contours = Path.Clone();
    // A pen of its own: the path may be built on a worker thread while the
    // UI thread draws, and a solid pen keeps the contour in one piece.
    const TGPPen pen(0xFF000000, Offset);
    // Widen turns the path into the outline of a stroke of width Offset, whose edges lie Offset /
    // 2 to each side; Outline then reduces that to its outline.
    contours->Widen(&pen, nullptr, OffsetFlatness);
    contours->Outline(nullptr, OffsetFlatness);
    return contours;
}

void PickOffsetContour(const TGPGraphicsPath& Contours, TGPGraphicsPath& Dest, bool OuterSubPath)
{
    TGPGraphicsPathIterator iterator(&Contours);
    bool closed = false;
    // The first subpath is taken as the outer contour; for the inner one a second NextSubpath call
    // replaces Dest with the next subpath. Nothing more is read when the first call finds no
    // subpath.
    if (iterator.NextSubpath(&Dest, closed) > 0 && !OuterSubPath)
        iterator.NextSubpath(&Dest, closed);
}

void GetInnerOffsetPath(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool OuterSubPath)
{
    // The contours are a separate temporary, released at the end of this statement, which is why
    // Dest may be Path itself.
    PickOffsetContour(*OffsetContours(Path, Offset), Dest, OuterSubPath);
}

void GetOuterOffsetPath(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool Flag)
{
    // The flag is inverted: Flag false picks the outer contour and Flag true the inner one.
    GetInnerOffsetPath(Path, Dest, Offset, !Flag);
}

TGPRectF PathOutlineBounds(const TGPGraphicsPath& Path)
{
    auto copy = Path.Clone();
    // Outline flattens curves at OffsetFlatness, so the bounds are taken from the flattened points
    // of a copy.
    copy->Outline(nullptr, OffsetFlatness);
    TGPRectF bounds;
    copy->GetBounds(bounds);
    return bounds;
}

void PathToDCPath(QPainterPath& DC, const TGPGraphicsPath& Path)
{
    DC.clear();
    const auto& points = Path.Points();
    const auto& types = Path.Types();
    // Every point is rounded to an integer before it reaches the painter.
    auto at = [&](size_t i) { return QPointF(double(Round(points[i].X)), double(Round(points[i].Y))); };
    for (size_t i = 0; i < points.size(); ++i) {
        size_t last = i;
        switch (types[i] & PathPointTypePathTypeMask) {
        case PathPointTypeStart:
            DC.moveTo(at(i));
            break;
        case PathPointTypeLine:
            DC.lineTo(at(i));
            break;
        case PathPointTypeBezier:
            // A Bezier consumes three points, two control points and an end; if fewer than three
            // remain, replay stops and the figures so far are kept.
            if (i + 2 >= points.size())
                return;
            DC.cubicTo(at(i), at(i + 1), at(i + 2));
            last = i + 2;
            break;
        default:
            break;
        }
        // The close flag is read on the last point consumed, the Bezier's end point, and i then
        // skips past the points used.
        if (types[last] & PathPointTypeCloseSubpath)
            DC.closeSubpath();
        i = last;
    }
}

Status DrawPathOnBitmap(TGPBitmap& Bitmap, const TGPPen* Pen, const TGPGraphicsPath& Path)
{
    TGPGraphics graphics(&Bitmap);
    // Pixel units and anti-aliasing apply to this stroke only; the Graphics object lives only for
    // the call.
    graphics.SetPageUnit(UnitPixel);
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    return graphics.DrawPath(Pen, &Path);
}

float ArcOfChord(float Height, float Chord, float& Radius, float& Angle)
{
    // The negated test also sends a NaN height into this branch.
    if (!(Height > 0)) {
        Radius = 0;
        Angle = 0;
        return 0;
    }
    const double h = Height;
    const double c = Chord;
    // From r^2 = (c / 2)^2 + (r - h)^2: for Height 1 and Chord 4 the radius is (4 + 16) / 8 = 2.5,
    // the angle 2 asin(0.8), about 106.26 degrees, and the result 1.5.
    const double radius = (4 * h * h + c * c) / (8 * h);
    // The ratio never exceeds 1 in exact arithmetic; rounding must not make
    // arcsin fail.
    const double ratio = std::clamp(c / (2 * radius), -1.0, 1.0);
    Radius = F(radius);
    Angle = F(2 * std::asin(ratio) * 180 / std::numbers::pi);
    // The result turns negative once Height exceeds the radius, e.g. Height 3 and Chord 4 give a
    // radius of about 2.17.
    return F(radius - h);
}
