#include "platform/gdiplus/gp_miter_ring.h"

#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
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

// Whether the closed polygon has no two sides that meet but at the corner
// between neighbours. Sides are taken in the order of their left ends and
// each is held against those that begin within its own span across; past
// a few dozen such pairs per side the answer is no, so that a polygon
// whose sides all overlap across costs no more than the stroker would.
bool Simple(const QPolygonF& Polygon)
{
    const qsizetype n = Polygon.size();
    struct TSide {
        qsizetype Index;
        double Left, Right, Top, Bottom;
    };
    std::vector<TSide> sides;
    sides.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = Polygon[i];
        const QPointF& b = Polygon[(i + 1) % n];
        sides.push_back({i, std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                         std::max(a.y(), b.y())});
    }
    std::sort(sides.begin(), sides.end(), [](const TSide& s, const TSide& t) { return s.Left < t.Left; });
    const auto side = [&](qsizetype i) { return std::pair(Polygon[i], Polygon[(i + 1) % n]); };
    // Which side of the line through a and b the point p lies on.
    const auto turn = [](const QPointF& a, const QPointF& b, const QPointF& p) {
        const double t = Cross(b - a, p - a);
        return (t > 0) - (t < 0);
    };
    const qint64 mostPairs = 32 * qint64(n);
    qint64 pairs = 0;
    for (size_t k = 0; k < sides.size(); ++k) {
        const TSide& s = sides[k];
        for (size_t l = k + 1; l < sides.size() && sides[l].Left <= s.Right; ++l) {
            const TSide& t = sides[l];
            const qsizetype apart = std::abs(s.Index - t.Index);
            if (apart == 1 || apart == n - 1 || t.Top > s.Bottom || t.Bottom < s.Top)
                continue;
            if (++pairs > mostPairs)
                return false;
            const auto [a, b] = side(s.Index);
            const auto [c, d] = side(t.Index);
            // Touching counts as meeting; two sides on one line overlap,
            // their spans overlapping.
            if (turn(a, b, c) * turn(a, b, d) <= 0 && turn(c, d, a) * turn(c, d, b) <= 0)
                return false;
        }
    }
    return true;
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
    // Every corner turns by a clear angle, and the polygon runs round its
    // inside one way: the way of its area's sign.
    double area = 0;
    for (size_t i = 0; i < n; ++i)
        area += Cross(corners[i], corners[(i + 1) % n]);
    if (!(std::abs(area) > 0))
        return false;
    // Convex: every corner turns the way round the inside, once round in
    // all (five points joined in one stroke turn one way twice round).
    bool oneWay = true;
    double turning = 0;
    for (size_t i = 0; i < n; ++i) {
        const QPointF& from = directions[(i + n - 1) % n];
        const double t = Cross(from, directions[i]);
        if (!(std::abs(t) > 1e-6))
            return false;
        oneWay = oneWay && (t > 0) == (area > 0);
        turning += std::atan2(t, Dot(from, directions[i]));
    }
    const bool convex = oneWay && std::abs(std::abs(turning) - 2 * std::numbers::pi) < 1;
    // Outward normals: the inside lies on the side the polygon turns to.
    std::vector<QPointF> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const QPointF& d = directions[i];
        normals[i] = area > 0 ? QPointF(d.y(), -d.x()) : QPointF(-d.y(), d.x());
    }
    QPolygonF outer(static_cast<qsizetype>(n));
    QPolygonF inner(static_cast<qsizetype>(n));
    for (size_t i = 0; i < n; ++i) {
        const QPointF& a = normals[(i + n - 1) % n];
        const QPointF& b = normals[i];
        // The mitre: where the two sides' offsets meet, 1 / cos(half the
        // turn) half widths from the corner, on the outside of a corner
        // that bulges out and on the inside of one that cuts in.
        const QPointF miter = (a + b) / (1 + Dot(a, b));
        if (!(std::hypot(miter.x(), miter.y()) <= MiterLimit))
            return false;
        outer[qsizetype(i)] = corners[i] + HalfWidth * miter;
        inner[qsizetype(i)] = corners[i] - HalfWidth * miter;
    }
    // Both offsets keep every side, in its own direction: a side shorter
    // than its corners' mitres take would turn back on itself.
    for (size_t i = 0; i < n; ++i) {
        const qsizetype from = qsizetype(i), to = qsizetype((i + 1) % n);
        if (!(Dot(inner[to] - inner[from], directions[i]) > 0) || !(Dot(outer[to] - outer[from], directions[i]) > 0))
            return false;
    }
    // A convex polygon's offsets then turn one way only and cannot cross
    // themselves. Any other polygon, and both its offsets, must not cross
    // themselves: a waist narrower than the pen, or a notch, would make
    // the ring fold over.
    if (!convex) {
        QPolygonF polygon(static_cast<qsizetype>(n));
        for (size_t i = 0; i < n; ++i)
            polygon[qsizetype(i)] = corners[i];
        if (!Simple(polygon) || !Simple(outer) || !Simple(inner))
            return false;
    }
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

bool TGPMitredOutline::Holds(const QPen& pen, const TGPGraphicsPath& path) const
{
    if (!FKept || !(pen == FPen) || path.Types() != FTypes || path.Points().size() != FPoints.size())
        return false;
    const std::vector<TGPPointF>& points = path.Points();
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].X != FPoints[i].X || points[i].Y != FPoints[i].Y)
            return false;
    return true;
}

bool FlattenForRing(const TGPGraphicsPath& Path, double Scale, TGPGraphicsPath& Polygon)
{
    constexpr double kFlatness = 0.05;
    const std::vector<uint8_t>& types = Path.Types();
    const bool curved = std::any_of(types.begin(), types.end(), [](uint8_t type) {
        return (type & PathPointTypePathTypeMask) == PathPointTypeBezier;
    });
    if (!curved || !(Scale > 0) || !std::isfinite(Scale))
        return false;
    TGPGraphicsPath flat(Path);
    if (flat.Flatten(nullptr, float(kFlatness / Scale)) != Ok)
        return false;
    Polygon = flat;
    return true;
}
