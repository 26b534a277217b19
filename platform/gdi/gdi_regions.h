#pragma once

// GDI regions: integer areas made of rectangles, named by handles. A
// rectangle's right and bottom edges lie outside it, as in GDI. Handles
// come from the Create functions (those of rectangles, CombineRgn and
// GetRgnBox are the device context's) and are given back with DeleteRgn; a
// zero or deleted handle makes every function fail the way GDI fails
// (RGN_ERROR, false, 0 or nothing painted). The painting functions take the
// painter that stands for a device context and paint in its current
// coordinates.

#include "platform/gdi/gdi_dc.h"
#include "platform/vcl/geometry_types.h"

#include <cstdint>

class QBrush;
class QPainter;
class QPainterPath;

inline constexpr HRGN NullRgn = 0;

// Polygon fill modes.
inline constexpr int32_t ALTERNATE = 1;
inline constexpr int32_t WINDING = 2;

// The region data header GetRegionData writes before its rectangles.
inline constexpr uint32_t RDH_RECTANGLES = 1;
struct RGNDATAHEADER {
    uint32_t dwSize = 0;
    uint32_t iType = 0;
    uint32_t nCount = 0;
    uint32_t nRgnSize = 0;
    TRect rcBound;
};
static_assert(sizeof(RGNDATAHEADER) == 32);

// The ellipse inscribed in the rectangle.
HRGN CreateEllipticRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
HRGN CreateEllipticRgnIndirect(const TRect& Rect);
// FillMode ALTERNATE or WINDING; NullRgn for fewer than two points.
HRGN CreatePolygonRgn(const TPoint* Points, int32_t Count, int32_t FillMode);
// PolyCount polygons of PolyCounts[i] points each, one after the other in
// Points.
HRGN CreatePolyPolygonRgn(const TPoint* Points, const int32_t* PolyCounts, int32_t PolyCount, int32_t FillMode);
// Corners rounded by an ellipse EllipseWidth wide and EllipseHeight high.
HRGN CreateRoundRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t EllipseWidth,
                        int32_t EllipseHeight);
// The area of the device's current path (its fill rule decides), which is
// discarded; NullRgn when the path is empty.
HRGN PathToRegion(QPainterPath& DCPath);
// DeleteObject for region handles only.
bool DeleteRgn(HRGN Region);

// 1 and Dest the device's clip in device pixels; 0 when the device has
// no clip; -1 on error.
int32_t GetClipRgn(QPainter* DC, HRGN Dest);
bool EqualRgn(HRGN Region1, HRGN Region2);
bool PtInRegion(HRGN Region, int32_t X, int32_t Y);
// Any part of Rect lies in the region.
bool RectInRegion(HRGN Region, const TRect& Rect);
int32_t OffsetRgn(HRGN Region, int32_t X, int32_t Y);
// The header and the rectangles behind it, top to bottom and left to
// right. Without a buffer, or with one smaller than needed, returns the
// size needed (and writes nothing); otherwise the size written. 0 for a
// bad handle.
uint32_t GetRegionData(HRGN Region, uint32_t Count, void* Data);

bool FillRgn(QPainter* DC, HRGN Region, const QBrush& Brush);
// A border inside the region's edges, Width wide on vertical and Height
// high on horizontal edges.
bool FrameRgn(QPainter* DC, HRGN Region, const QBrush& Brush, int32_t Width, int32_t Height);
// Inverts the colours under the region.
bool InvertRgn(QPainter* DC, HRGN Region);
// Fills with the device's current brush.
bool PaintRgn(QPainter* DC, HRGN Region);
