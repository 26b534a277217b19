#include "platform/gdiplus/gp_contours.h"

#include <algorithm>
#include <cmath>

double SignedArea2(const QPolygonF& p)
{
    double a = 0;
    for (int i = 0, n = int(p.size()); i < n; ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % n];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a;
}

namespace {
bool InsideOddEven(const QPolygonF& poly, const QPointF& pt)
{
    bool inside = false;
    for (int i = 0, n = int(poly.size()), j = n - 1; i < n; j = i++) {
        const QPointF& a = poly[i];
        const QPointF& b = poly[j];
        if ((a.y() > pt.y()) != (b.y() > pt.y())) {
            const double x = a.x() + (pt.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (pt.x() < x)
                inside = !inside;
        }
    }
    return inside;
}

// A point just inside the contour next to the middle of its longest edge;
// contours of a simplified area never cross, so it tells nesting reliably.
QPointF ProbePoint(const QPolygonF& poly)
{
    int best = 0;
    double bestLen = -1;
    const int n = int(poly.size());
    for (int i = 0; i < n; ++i) {
        const QPointF d = poly[(i + 1) % n] - poly[i];
        const double len = std::hypot(d.x(), d.y());
        if (len > bestLen) {
            bestLen = len;
            best = i;
        }
    }
    const QPointF a = poly[best], b = poly[(best + 1) % n];
    const QPointF mid = (a + b) / 2;
    if (bestLen <= 0)
        return mid;
    // Step a tiny way to the side the contour encloses.
    QPointF normal(-(b.y() - a.y()) / bestLen, (b.x() - a.x()) / bestLen);
    const double step = std::max(1e-6, bestLen * 1e-6);
    const QPointF probe = mid + normal * step;
    return InsideOddEven(poly, probe) ? probe : mid - normal * step;
}

struct Node {
    QPolygonF poly;
    QRectF bounds;
    int parent = -1;
    int depth = 0;
};
}  // namespace

std::vector<QPolygonF> NormalizedContours(const QPainterPath& path)
{
    std::vector<Node> nodes;
    for (QPolygonF poly : path.simplified().toSubpathPolygons()) {
        if (poly.size() > 1 && poly.first() == poly.last())
            poly.removeLast();
        if (poly.size() < 3 || std::fabs(SignedArea2(poly)) < 1e-12)
            continue;
        nodes.push_back({poly, poly.boundingRect()});
    }
    // Parent: the smallest contour that holds this one.
    const int n = int(nodes.size());
    for (int i = 0; i < n; ++i) {
        const QPointF probe = ProbePoint(nodes[i].poly);
        double bestArea = 0;
        for (int j = 0; j < n; ++j) {
            if (j == i || !nodes[j].bounds.contains(probe))
                continue;
            const double area = std::fabs(SignedArea2(nodes[j].poly));
            if (area <= std::fabs(SignedArea2(nodes[i].poly)) || !InsideOddEven(nodes[j].poly, probe))
                continue;
            if (nodes[i].parent < 0 || area < bestArea) {
                nodes[i].parent = j;
                bestArea = area;
            }
        }
    }
    for (auto& node : nodes) {
        for (int p = node.parent; p >= 0; p = nodes[p].parent)
            ++node.depth;
        const bool clockwise = SignedArea2(node.poly) > 0;
        if (clockwise != (node.depth % 2 == 0))
            std::reverse(node.poly.begin(), node.poly.end());
    }
    auto before = [&](int a, int b) {
        const QRectF& ra = nodes[a].bounds;
        const QRectF& rb = nodes[b].bounds;
        if (ra.top() != rb.top())
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    };
    std::vector<QPolygonF> result;
    std::vector<int> stack;
    auto childrenOf = [&](int parent) {
        std::vector<int> c;
        for (int i = 0; i < n; ++i)
            if (nodes[i].parent == parent)
                c.push_back(i);
        std::sort(c.begin(), c.end(), before);
        return c;
    };
    // Depth-first: each contour, then what it holds.
    std::vector<int> roots = childrenOf(-1);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        result.push_back(nodes[i].poly);
        const std::vector<int> kids = childrenOf(i);
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
    return result;
}
