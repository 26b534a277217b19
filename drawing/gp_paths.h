#pragma once

// Path building on top of GDI+'s path: operations every path of the system
// offers (as free functions on TGPGraphicsPath and TGPGraphics), the
// ready-made outlines of TGPGraphicsPath2, and routines on whole paths.
// Angles of arcs and rotations are degrees, clockwise on the y-down page.

#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/geometry_types.h"

#include <memory>

class QPainterPath;
class TGPBitmap;
class TGPGraphics;
class TGPPen;

// A line from the path's last point to P. On an empty path the failing
// status of the last-point query is returned and P becomes the last point.
Status AddLineTo(TGPGraphicsPath& Path, const TGPPointF& P);
Status AddLineTo(TGPGraphicsPath& Path, float X, float Y);
Status AddLineTo(TGPGraphicsPath& Path, const TGPPoint& P);
Status AddLineTo(TGPGraphicsPath& Path, int32_t X, int32_t Y);
// The zero-length line P-P, so that P becomes the last point.
Status AddMoveTo(TGPGraphicsPath& Path, const TGPPointF& P);
Status AddMoveTo(TGPGraphicsPath& Path, float X, float Y);
Status AddMoveTo(TGPGraphicsPath& Path, const TGPPoint& P);
Status AddMoveTo(TGPGraphicsPath& Path, int32_t X, int32_t Y);
// A quarter of the circle about (X, Y) with radius Size, from StartAngle.
Status AddArc90(TGPGraphicsPath& Path, float X, float Y, float Size, float StartAngle);
Status AddArc90(TGPGraphicsPath& Path, int32_t X, int32_t Y, int32_t Size, float StartAngle);
// A cubic Bezier from the path's last point.
Status AddBezierTo(TGPGraphicsPath& Path, const TGPPointF& Pt2, const TGPPointF& Pt3, const TGPPointF& Pt4);
// A closed rounded rectangle that starts and ends in the middle of the
// bottom edge; radii are not limited, so large ones make the arcs overlap.
// Returns the status of the last line.
Status AddRoundRect(TGPGraphicsPath& Path, const TGPRectF& Rect, float RoundW, float RoundH);
Status AddRoundRect(TGPGraphicsPath& Path, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
Status AddRoundRect(TGPGraphicsPath& Path, const TRect& Rect, int32_t RoundW, int32_t RoundH);
// The whole path moved, turned about Center, or turned about the centre
// of its bounds.
Status Translate(TGPGraphicsPath& Path, float DeltaX, float DeltaY);
Status RotateAt(TGPGraphicsPath& Path, float Angle, const TGPPointF& Center);
Status RotateAtCenter(TGPGraphicsPath& Path, float Angle);
// The outline of AddRoundRect stroked as four lines and four arcs, each
// starting the pen's dash pattern anew; the status of the last line.
Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TGPRectF& Rect, float RoundW, float RoundH);
Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
Status DrawRoundRect(TGPGraphics& Graphics, const TGPPen* Pen, const TRect& Rect, int32_t RoundW, int32_t RoundH);

// A path with ready-made outlines.
class TGPGraphicsPath2 : public TGPGraphicsPath {
public:
    using TGPGraphicsPath::TGPGraphicsPath;

    std::unique_ptr<TGPGraphicsPath2> Clone() const;

    // Corners cut min(Width, Height) / 10, or DeltaX wide and DeltaY high;
    // a cut never passes the middle of a side.
    Status AddOctagon(const TGPRectF& Rect);
    Status AddOctagon(float X, float Y, float Width, float Height);
    Status AddOctagon(const TGPRectF& Rect, float DeltaX, float DeltaY);
    Status AddOctagon(float X, float Y, float Width, float Height, float DeltaX, float DeltaY);
    // Radii min(Width, Height) / 2: a circle or a rectangle with round ends.
    Status AddOval(const TGPRectF& Rect);
    Status AddOval(float X, float Y, float Width, float Height);
    // A closed rounded rectangle starting at the top-left corner; radii
    // min(Width, Height) / 10 unless given.
    Status AddRoundRect(const TGPRectF& Rect);
    Status AddRoundRect(float X, float Y, float Width, float Height);
    Status AddRoundRect(const TGPRectF& Rect, float RoundW, float RoundH);
    Status AddRoundRect(float X, float Y, float Width, float Height, float RoundW, float RoundH);
    // A barrel: elliptic caps on the two short sides; an ellipse when square.
    Status AddTon(const TGPRectF& Rect);
    Status AddTon(float X, float Y, float Width, float Height);
};

// The rounded rectangle of AddRoundRect closed by CloseFigure instead of a
// last line; the status of CloseFigure.
Status AddRoundRectF(TGPGraphicsPath& Path, const TGPRectF& Rect, float RoundW, float RoundH);
Status AddRoundRectI(TGPGraphicsPath& Path, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
// Moves the path so that the centre of its bounds lies on P (or on the
// centre of Rect).
void CenterPathAt(TGPGraphicsPath& Path, const TGPPointF& P);
void CenterPathInRect(TGPGraphicsPath& Path, const TGPRectF& Rect);
// Scales the path about its centre so that its bounds grow by Amount on
// every side; an axis without extent is left unscaled.
void InflatePath(TGPGraphicsPath& Path, float Amount);
// Dest becomes a contour Offset / 2 away from the closed Path: the inner
// one, or the outer one with OuterSubPath; empty when there is none. Path
// and Dest may be the same path.
void GetInnerOffsetPath(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool OuterSubPath);
void GetOuterOffsetPath(const TGPGraphicsPath& Path, TGPGraphicsPath& Dest, float Offset, bool Flag);
// The two steps of GetInnerOffsetPath, for callers that keep the traced
// contours: Path widened by a solid pen of width Offset, as contours ...
std::unique_ptr<TGPGraphicsPath> OffsetContours(const TGPGraphicsPath& Path, float Offset);
// ... and Dest made the inner contour of those, or the outer one with
// OuterSubPath.
void PickOffsetContour(const TGPGraphicsPath& Contours, TGPGraphicsPath& Dest, bool OuterSubPath);
// The bounds of the path's outline (flatness 0.25); the path is unchanged.
TGPRectF PathOutlineBounds(const TGPGraphicsPath& Path);
// Replays the path as a device's current path, as a GDI path would hold
// it: DC is cleared, figures start with moveTo, lines and Beziers follow,
// closed figures are closed; every coordinate is rounded to an integer.
void PathToDCPath(QPainterPath& DC, const TGPGraphicsPath& Path);
// Strokes the path on the bitmap in pixels, anti-aliased.
Status DrawPathOnBitmap(TGPBitmap& Bitmap, const TGPPen* Pen, const TGPGraphicsPath& Path);

// The circular arc of height Height bulging over a chord of length Chord:
// its Radius and its Angle in degrees; returns the distance of the
// circle's centre from the chord (Radius - Height). A height of 0 or less
// has no arc: Radius, Angle and the result are 0 and the edge stays the
// straight chord.
float ArcOfChord(float Height, float Chord, float& Radius, float& Angle);
