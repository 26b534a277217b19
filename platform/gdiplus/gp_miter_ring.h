#pragma once

// The area a solid pen with mitred joins covers along a closed polygon,
// worked out directly: the polygon pushed out by half the pen's width less
// the polygon pulled in by as much. Painting that area costs little more
// than filling the polygon, while the general stroker takes about twice as
// long again; patterns outline thousands of such polygons. A polygon that
// cuts in (a star) has its mitres on the inside at those corners; the two
// offsets then bound the pen's area as long as neither crosses itself.

#include <QPainterPath>
#include <QPolygonF>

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
