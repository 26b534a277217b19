#include "platform/gdiplus/gp_miter_ring.h"

#include <QPointF>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace {

double Cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The corners of a closed subpath of lines, without the closing repeat of
// the first; empty when the path is anything else.
std::vector<QPointF> Corners(const QPainterPath& Polygon)
{
    std::vector<QPointF> corners;
    const int count = Polygon.elementCount();
    if (count < 4 || !Polygon.elementAt(0).isMoveTo())
        return {};
    for (int i = 1; i < count; ++i)
        if (!Polygon.elementAt(i).isLineTo())
            return {};
    corners.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        corners.push_back(Polygon.elementAt(i));
    if (corners.back() != corners.front())
        return {};
    corners.pop_back();
    return corners;
}

}  // namespace

bool MiterOffsets(const QPainterPath& Polygon, double HalfWidth, double MiterLimit, QPolygonF& Outer,
                  QPolygonF& Inner)
{
    const std::vector<QPointF> corners = Corners(Polygon);
    const size_t n = corners.size();
    if (n < 3 || !(HalfWidth > 0))
        return false;
    // Unit directions of the sides; side i runs from corner i to corner i + 1.
    std::vector<QPointF> directions(n);
    for (size_t i = 0; i < n; ++i) {
        const QPointF side = corners[(i + 1) % n] - corners[i];
        const double length = std::hypot(side.x(), side.y());
        if (!(length > 0) || !std::isfinite(length))
            return false;
        directions[i] = side / length;
    }
    // Every corner turns the same way, by a clear angle.
    const double turn = Cross(directions[n - 1], directions[0]);
    for (size_t i = 0; i < n; ++i) {
        const double t = Cross(directions[(i + n - 1) % n], directions[i]);
        if (!(std::abs(t) > 1e-6) || (t > 0) != (turn > 0))
            return false;
    }
    // Outward normals: the inside lies on the side the polygon turns to.
    std::vector<QPointF> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const QPointF& d = directions[i];
        normals[i] = turn > 0 ? QPointF(d.y(), -d.x()) : QPointF(-d.y(), d.x());
    }
    QPolygonF outer(static_cast<qsizetype>(n));
    QPolygonF inner(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i) {
        const QPointF& a = normals[(i + n - 1) % n];
        const QPointF& b = normals[i];
        // The mitre: where the two sides' offsets meet, 1 / cos(half the
        // turn) half widths from the corner.
        const QPointF miter = (a + b) / (1 + Dot(a, b));
        if (!(std::hypot(miter.x(), miter.y()) <= MiterLimit))
            return false;
        outer[qsizetype(i)] = corners[i] + HalfWidth * miter;
        inner[qsizetype(i)] = corners[i] - HalfWidth * miter;
    }
    // The pulled-in polygon must keep every side, in its own direction.
    for (size_t i = 0; i < n; ++i)
        if (!(Dot(inner[qsizetype((i + 1) % n)] - inner[qsizetype(i)], directions[i]) > 0))
            return false;
    Outer = outer;
    Inner = inner;
    return true;
}

bool MiterRing(const QPainterPath& Polygon, double HalfWidth, double MiterLimit, QPainterPath& Ring)
{
    QPolygonF outer;
    QPolygonF inner;
    if (!MiterOffsets(Polygon, HalfWidth, MiterLimit, outer, inner))
        return false;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addPolygon(outer);
    ring.closeSubpath();
    ring.addPolygon(inner);
    ring.closeSubpath();
    Ring = ring;
    return true;
}
