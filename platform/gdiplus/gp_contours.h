#pragma once

// Contours of a filled area, identified by geometry rather than by the order
// Qt's boolean operations return them in: every outer contour runs
// clockwise on the y-down page and is followed by the holes it holds (which
// run the other way, so either fill rule gives the same area); outer
// contours come top to bottom, then left to right.

#include <QPainterPath>
#include <QPolygonF>

#include <vector>

// The area `path` fills (by its own fill rule), as ordered open polygons
// (the closing point is not repeated). Figures with coordinates beyond any
// page (or not finite) are left out.
std::vector<QPolygonF> NormalizedContours(const QPainterPath& path);

// Twice the signed area; positive for clockwise contours on the y-down page.
double SignedArea2(const QPolygonF& polygon);
