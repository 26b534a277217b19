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

// The union of what `area` fills (by its own fill rule) and of pieces that
// each go once round what they fill, clockwise (as NormalizedContours gives
// them), ordered as NormalizedContours orders them: one sweep over all.
std::vector<QPolygonF> UnitedContours(const QPainterPath& area, const std::vector<QPolygonF>& pieces);

// What `area` fills cut to what `clip` fills, each by its own fill rule.
std::vector<QPolygonF> IntersectedContours(const QPainterPath& area, const QPainterPath& clip);

// Contours as one path that fills them by the winding rule.
QPainterPath ContoursPath(const std::vector<QPolygonF>& contours);

// Twice the signed area; positive for clockwise contours on the y-down page.
double SignedArea2(const QPolygonF& polygon);

// The length of the line through the points, closed back to its first.
double LineLength(const QPolygonF& line, bool closed);
