#pragma once

// The area a solid pen with mitred joins covers along a closed polygon,
// worked out directly: the polygon pushed out by half the pen's width less
// the polygon pulled in by as much. Painting that area costs little more
// than filling the polygon, while the general stroker takes about twice as
// long again; patterns outline thousands of such polygons. A polygon that
// cuts in (a star) has its mitres on the inside at those corners; the two
// offsets then bound the pen's area as long as neither crosses itself.

#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cstdint>
#include <vector>

// Ring receives the area for a single closed subpath of straight lines
// that does not cross itself and turns at every corner, when every mitre
// stays within MiterLimit half widths and both offsets keep all their
// sides and do not cross themselves; otherwise false and Ring is left
// alone, for the general stroker.
bool MiterRing(const QPainterPath& Polygon, double HalfWidth, double MiterLimit, QPainterPath& Ring);

// The two polygons that bound that area: Polygon pushed out and pulled in
// by HalfWidth; false under the same conditions.
bool MiterOffsets(const QPainterPath& Polygon, double HalfWidth, double MiterLimit, QPolygonF& Outer,
                  QPolygonF& Inner);

// Polygon: Path with its curves flattened to a twentieth of a device pixel,
// Scale device pixels to the unit, for the functions above. Their ring
// then lies where the curves' stroke lies within a few levels of
// coverage; the painter's own stroker offsets curves only to about a tenth
// of a pixel. False, and Polygon left alone, for a path without curves
// or a scale of no finite size.
bool FlattenForRing(const TGPGraphicsPath& Path, double Scale, TGPGraphicsPath& Polygon);

// The two offsets of one polygon for one pen, kept while that polygon is
// outlined again at other places, as a pattern's motifs are: they are
// worked out once instead of for every motif.
class TGPMitredOutline {
public:
    TGPMitredOutline() = default;
    TGPMitredOutline(const TGPMitredOutline&) = delete;
    TGPMitredOutline& operator=(const TGPMitredOutline&) = delete;

private:
    friend class TGPGraphics;

    // Whether what is kept is for pen on a path of these points.
    bool Holds(const QPen& pen, const TGPGraphicsPath& path) const;

    bool FKept = false;
    QPen FPen;
    std::vector<TGPPointF> FPoints;
    std::vector<uint8_t> FTypes;
    // Whether the polygon has offsets, and they: the pushed-out one as an
    // area, the pulled-in one as a path, both in the polygon's own units.
    bool FUsable = false;
    QPainterPath FOuter;
    TGPGraphicsPath FInner;
};
