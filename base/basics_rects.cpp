/*
 * Geometry helpers on TRect: centring, aligning, fitting an aspect ratio, normalising,
 * containment, hit-testing a rectangle's edges and turning a point about a centre. The routines
 * that place a rectangle build their result from a left, top, width and height.
 */
#include "base/basics_rects.h"

#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

TRect Placed(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return Bounds(left, top, width, height);
}

}  // namespace

TRect CenterRect(const TRect& r, const TRect& outer)
{
    const int32_t w = r.Width();
    const int32_t h = r.Height();
    // Integer division rounds toward zero. Example: a rectangle 20 wide in outer 0..100 starts at
    // 40.
    return Placed((outer.Left + outer.Right - w) / 2, (outer.Top + outer.Bottom - h) / 2, w, h);
}

TRect AlignRect(const TRect& r, const TRect& outer, TAlignment hAlign, TTextLayout vAlign)
{
    const int32_t w = r.Width();
    const int32_t h = r.Height();
    // Left justification and top layout apply when no other case matches.
    int32_t left = outer.Left;
    if (hAlign == taRightJustify)
        left = outer.Right - w;
    else if (hAlign == taCenter)
        left = (outer.Left + outer.Right - w) / 2;
    int32_t top = outer.Top;
    if (vAlign == tlCenter)
        top = (outer.Top + outer.Bottom - h) / 2;
    else if (vAlign == tlBottom)
        top = outer.Bottom - h;
    return Placed(left, top, w, h);
}

TRect SquareInRect(const TRect& r, TAlignment hAlign, TTextLayout vAlign)
{
    const int32_t side = std::min(r.Width(), r.Height());
    return AlignRect(Bounds(0, 0, side, side), r, hAlign, vAlign);
}

TRect FitRectAspect(const TRect& source, const TRect& outer)
{
    // A zero height counts as ratio 1 rather than dividing by zero.
    const double a = source.Height() == 0 ? 1.0 : double(source.Width()) / source.Height();
    const double b = outer.Height() == 0 ? 1.0 : double(outer.Width()) / outer.Height();
    int32_t w = outer.Width();
    int32_t h = outer.Height();
    // Example: source 200 by 100 (ratio 2) in outer 0,0,100,100 gives width 100 and height 50,
    // placed at top 25.
    if (a > b)
        h = static_cast<int32_t>(Round(w / a));
    else
        w = static_cast<int32_t>(Round(h * a));
    return Placed((outer.Left + outer.Right - w) / 2, (outer.Top + outer.Bottom - h) / 2, w, h);
}

TRect NormalizeRect(const TRect& r)
{
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom),
            std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

bool RectInsideRect(const TRect& a, const TRect& b)
{
    return a.Left >= b.Left && a.Top >= b.Top && a.Right <= b.Right && a.Bottom <= b.Bottom;
}

THitArea GetHitArea(const TRect& r, int32_t x, int32_t y, int32_t margin, int32_t border)
{
    const TRect e{r.Left - margin, r.Top - margin, r.Right + margin, r.Bottom + margin};
    // The grown rectangle's right and bottom edges are exclusive.
    if (x < e.Left || x >= e.Right || y < e.Top || y >= e.Bottom)
        return haNoHit;
    // Example: r (10,10,50,30) with margin 2 and border 3 gives e (8,8,52,32); the point x 9, y 20
    // falls in column 0, row 1, which is haLeft.
    const int column = x <= e.Left + border ? 0 : (x >= e.Right - border ? 2 : 1);
    const int row = y <= e.Top + border ? 0 : (y >= e.Bottom - border ? 2 : 1);
    static constexpr THitArea Areas[3][3] = {
        {haTLeft, haLeft, haBLeft},
        {haTop, haCenter, haBottom},
        {haTRight, haRight, haBRight},
    };
    // The table is indexed by column first, then by row.
    return Areas[column][row];
}

void RotatePoint(int32_t& x, int32_t& y, int32_t cx, int32_t cy, double angle)
{
    // The angle is in radians; with y pointing down, a positive angle turns clockwise on screen.
    // Example: (10,0) about (0,0) by pi/2 becomes (0,10).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = x - cx;
    const double dy = y - cy;
    x = cx + static_cast<int32_t>(Round(dx * c - dy * s));
    y = cy + static_cast<int32_t>(Round(dx * s + dy * c));
}
