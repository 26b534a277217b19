#pragma once

#include "platform/vcl/geometry_types.h"

#include <cmath>
#include <numbers>
#include <vector>

using TRects = std::vector<TRect>;

enum THitArea {
    haNoHit, haTLeft, haTop, haTRight, haLeft, haCenter, haRight,
    haBLeft, haBottom, haBRight, haRotate, haFixed
};

// R's size centred in outer.
TRect CenterRect(const TRect& r, const TRect& outer);
// R's size placed in outer by the text alignment and layout.
TRect AlignRect(const TRect& r, const TRect& outer, TAlignment hAlign, TTextLayout vAlign);
// The largest square in r, placed by AlignRect.
TRect SquareInRect(const TRect& r, TAlignment hAlign, TTextLayout vAlign);
// The largest rectangle with source's aspect ratio, centred in outer.
TRect FitRectAspect(const TRect& source, const TRect& outer);
TRect NormalizeRect(const TRect& r);
// a lies wholly inside b, borders included.
bool RectInsideRect(const TRect& a, const TRect& b);
// Which handle zone of r (enlarged by margin, border wide) the point hits.
THitArea GetHitArea(const TRect& r, int32_t x, int32_t y, int32_t margin, int32_t border);
// Turns (x, y) about (cx, cy) by angle radians, rounding half to even.
void RotatePoint(int32_t& x, int32_t& y, int32_t cx, int32_t cy, double angle);

// The angle in radians of the line from p1 to p2, for any point type with
// X and Y; ±π/2 for a vertical line (−π/2 also when both points coincide).
template <typename TPointType>
double PointAngle(const TPointType& p1, const TPointType& p2)
{
    const double dx = p2.X - p1.X;
    const double dy = p2.Y - p1.Y;
    if (dx == 0)
        return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return std::atan2(dy, dx);
}
