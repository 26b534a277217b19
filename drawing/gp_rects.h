#pragma once

// Rectangles and points between the class library (TRect, TPoint) and GDI+
// (TGPRectF, TGPRect, TGPPointF), and the small geometry every painter
// shares. Arithmetic runs in double and is stored as float; angles are in
// radians; points on an edge count as inside.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

class TGPGraphics;
class TGPRegion;

// The class library's float rectangle, given by its edges.
struct TRectF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend bool operator==(const TRectF&, const TRectF&) = default;
};

// Where one rectangle sits along one axis of another.
enum TRectAlign { raNear, raCenter, raFar };

// Conversions.
// A negative width is added to X and made positive; the same for height.
TGPRectF MakeRectF(float X, float Y, float Width, float Height);
TGPRectF MakeRectF(const TGPRect& R);
// Not normalised: Right < Left keeps a negative width.
TGPRectF MakeRectF(const TRect& R);
TGPRectF MakeRectF(const TGPPointF& TopLeft, const TGPPointF& BottomRight);
TGPRectF MakeRectF(const TPoint& TopLeft, const TPoint& BottomRight);
// Reversed edges are normalised.
TGPRectF MakeRectFFromEdges(float Left, float Top, float Right, float Bottom);
TGPRect MakeRect(int32_t X, int32_t Y, int32_t Width, int32_t Height);
TGPRect MakeRect(const TRect& R);
// Each value rounded on its own.
TGPRect MakeRect(const TGPRectF& R);
TRect GPRectToRect(const TGPRect& R);
// Left and top rounded, width and height rounded on their own.
TRect GPRectFToRect(const TGPRectF& R);
TRect GPRectFToRect(const TGPRectF& R, float DX, float DY);
TRectF GPRectFToRectF(const TGPRectF& R);
float GPRectFRight(const TGPRectF& R);
float GPRectFBottom(const TGPRectF& R);

// Rectangle geometry: functions returning a rectangle leave R as it is,
// the others change it.
TGPRectF InsetRectF(const TGPRectF& R, float DX, float DY);
TGPRectF InsetRectF(const TGPRectF& R, float Top, float Right, float Bottom, float Left);
TGPRectF OutsetRectF(const TGPRectF& R, float DX, float DY);
TGPRectF OutsetRectF(const TGPRectF& R, float Top, float Right, float Bottom, float Left);
void InflateRectF(TGPRectF& R, float DX, float DY);
void InflateGPRect(TGPRect& R, int32_t DX, int32_t DY);
void OffsetRectF(TGPRectF& R, float DX, float DY);
void SetRectFPos(TGPRectF& R, float X, float Y);
// Move that edge and keep the opposite one.
void SetRectFLeft(TGPRectF& R, float Value);
void SetRectFTop(TGPRectF& R, float Value);
void SetRectFRight(TGPRectF& R, float Value);
void SetRectFBottom(TGPRectF& R, float Value);
void CutRectFRight(TGPRectF& R, float D);
void CutRectFLeft(TGPRectF& R, float D);
void CenterRectFAt(TGPRectF& R, const TGPPointF& P);
TGPPointF RectFCenter(const TGPRectF& R);
// The size times Factor about the same centre.
TGPRectF ScaleRectF(const TGPRectF& R, float Factor);
// Inner's size placed in Outer.
TGPRectF AlignRectF(const TGPRectF& Outer, const TGPRectF& Inner, TRectAlign HAlign, TRectAlign VAlign);
// The largest rectangle with Source's aspect ratio inside Dest, centred;
// a source or destination of height 0 counts as square.
TGPRectF FitRectFAspect(const TGPRectF& Source, const TGPRectF& Dest);
TGPRect FitGPRectAspect(const TGPRect& Source, const TGPRect& Dest);
bool PtInRectF(const TGPRectF& R, const TGPPointF& P);
bool PtInRectF(const TGPRectF& R, float X, float Y);
bool PtInRectF(const TGPRectF& R, const TPoint& P);
bool RectFInRectF(const TGPRectF& Inner, const TGPRectF& Outer);
bool SameRectF(const TGPRectF& A, const TGPRectF& B);
// The bounds of R's corners turned about Center (or R's own centre).
TGPRectF RotatedRectFBounds(const TGPPointF& Center, const TGPRectF& R, double Angle);
TGPRectF RotatedRectFBounds(const TGPRectF& R, double Angle);
// R turned by 90 degrees about Center (or R's own centre).
TGPRectF RotateRectF90(const TGPPointF& Center, const TGPRectF& R);
TGPRectF RotateRectF90(const TGPRectF& R);

// Points.
TGPPointF AddPointF(const TGPPointF& A, const TGPPointF& B);
// A positive angle turns clockwise on the y-down page.
TGPPointF RotatePointF(const TGPPointF& Center, const TGPPointF& P, double Angle);
// The angle of P1 -> P2; ±π/2 for a vertical line, -π/2 for equal points.
double PointFAngle(const TGPPointF& P1, const TGPPointF& P2);
double PointFDistance(const TGPPointF& P1, const TGPPointF& P2);
bool PointFsWithin(const TGPPointF& P1, const TGPPointF& P2, double Distance);
// True with the crossing point when the segments P1-P2 and P3-P4 meet,
// ends included; parallel and collinear segments never meet.
bool SegmentIntersection(const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3, const TGPPointF& P4,
                         TGPPointF& P);

// Regions.
// The intersection has at least one scan under the identity matrix.
bool RegionsIntersect(const TGPRegion& Region1, const TGPRegion& Region2);
// The intersection is not empty on Graphics.
bool RegionsOverlap(const TGPGraphics& Graphics, const TGPRegion& Region1, const TGPRegion& Region2);
