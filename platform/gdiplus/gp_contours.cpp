/*
 * Turns painter paths into contours that never cross by running Clipper's union or intersection
 * over their flattened subpaths, then orients and orders what comes out. Swept scales points to
 * integers, sweeps them into a PolyTree, and collects the contours that have area into Node
 * records with a parent and a depth. It then flips each contour so even depths have positive
 * signed area and odd depths negative, and emits them depth-first with siblings sorted by top,
 * then left. The three public contour functions differ only in the inputs, fill rules and clip
 * type they hand to Swept, and ContoursPath turns the list back into a path.
 */
#include "platform/gdiplus/gp_contours.h"

#include <QLineF>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

double LineLength(const QPolygonF& line, bool closed)
{
    double length = 0;
    for (qsizetype k = 1; k < line.size(); ++k)
        length += QLineF(line[k - 1], line[k]).length();
    // The emptiness test keeps last() and first() off an empty polygon; a one-point line gives 0
    // either way.
    if (closed && !line.isEmpty())
        length += QLineF(line.last(), line.first()).length();
    return length;
}

// The shoelace sum, with the index wrapping so the last point pairs with the first. For example,
// (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, twice the unit area, and positive because it
// runs clockwise on a y-down page. An empty polygon gives 0 without the modulo running.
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

// Clipper works in integers: world units are scaled by this much, which
// keeps a billionth of a unit (outlines in the unit square need it) and,
// within Clipper's high range, leaves room for any page.
constexpr double kClipperScale = 1 << 30;
// The bound on a scaled coordinate's magnitude, kept below what llround can return in 64 bits.
constexpr double kClipperLimit = 4e18;

// With swap the axes trade places (and back in FromClipper).
bool ToClipper(const QPolygonF& poly, bool swap, ClipperLib::Path& out)
{
    out.clear();
    out.reserve(size_t(poly.size()));
    for (const QPointF& p : poly) {
        const double x = p.x() * kClipperScale, y = p.y() * kClipperScale;
        // The negated test also fails NaN and infinity. One bad point rejects the whole polygon,
        // which ToClipperPaths then drops. For example, x = 4e9 scales to about 4.3e18 and is
        // refused.
        if (!(std::fabs(x) < kClipperLimit) || !(std::fabs(y) < kClipperLimit))
            return false;
        const ClipperLib::cInt ix = std::llround(x), iy = std::llround(y);
        out.push_back(swap ? ClipperLib::IntPoint{iy, ix} : ClipperLib::IntPoint{ix, iy});
    }
    return true;
}

QPolygonF FromClipper(const ClipperLib::Path& path, bool swap)
{
    QPolygonF poly;
    poly.reserve(qsizetype(path.size()));
    for (const ClipperLib::IntPoint& p : path) {
        const QPointF q(double(p.X) / kClipperScale, double(p.Y) / kClipperScale);
        // Transposing again undoes the swap ToClipper applied.
        poly << (swap ? q.transposed() : q);
    }
    return poly;
}

// A kept contour. Parent indexes the nearest kept ancestor (-1 for none), and depth counts only
// kept ancestors.
struct Node {
    QPolygonF poly;
    QRectF bounds;
    int parent = -1;
    int depth = 0;
    std::vector<int> children;
};

// The contours of the tree below node, depth-first, with their parents.
void CollectNodes(const ClipperLib::PolyNode& node, bool swap, int parent, int depth, std::vector<Node>& nodes)
{
    for (const ClipperLib::PolyNode* child : node.Childs) {
        QPolygonF poly = FromClipper(child->Contour, swap);
        int index = parent;
        // A contour with under three points or next to no area is skipped, but its children are
        // still collected. They are attached to the skipped contour's parent at the same depth, so
        // the nesting parity stays right.
        if (poly.size() >= 3 && std::fabs(SignedArea2(poly)) >= 1e-12) {
            index = int(nodes.size());
            const QRectF bounds = poly.boundingRect();
            nodes.push_back({std::move(poly), bounds, parent, depth, {}});
            if (parent >= 0)
                nodes[size_t(parent)].children.push_back(index);
        }
        CollectNodes(*child, swap, index, index == parent ? depth : depth + 1, nodes);
    }
}

ClipperLib::Paths ToClipperPaths(const QList<QPolygonF>& polygons, bool swap)
{
    ClipperLib::Paths paths;
    for (const QPolygonF& poly : polygons) {
        ClipperLib::Path converted;
        // Polygons with under three points, or with a point out of range, are left out without an
        // error.
        if (poly.size() >= 3 && ToClipper(poly, swap, converted))
            paths.push_back(std::move(converted));
    }
    return paths;
}

ClipperLib::PolyFillType RuleOf(const QPainterPath& path)
{
    return path.fillRule() == Qt::WindingFill ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
}

// The sweep (Clipper) of `type` over subject and clip, each by its own
// fill rule, giving contours that never cross, with their nesting. It runs
// along the longer side of the bounds, where its line meets the fewest
// edges at a time (a long stroke along the page meets only a few).
std::vector<QPolygonF> Swept(const QRectF& bounds, const QList<QPolygonF>& subject, ClipperLib::PolyFillType subjectRule,
                             const QList<QPolygonF>& clip, ClipperLib::PolyFillType clipRule, ClipperLib::ClipType type)
{
    const bool swap = bounds.width() > bounds.height();
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipperPaths(subject, swap), ClipperLib::ptSubject, true);
    if (!clip.isEmpty())
        clipper.AddPaths(ToClipperPaths(clip, swap), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(type, tree, subjectRule, clipRule);

    std::vector<Node> nodes;
    CollectNodes(tree, swap, -1, 0, nodes);
    std::vector<int> roots;
    for (int i = 0; i < int(nodes.size()); ++i) {
        Node& node = nodes[size_t(i)];
        if (node.parent < 0)
            roots.push_back(i);
        // Area is measured after FromClipper has undone the swap, because transposing the axes
        // flips orientation. An outer contour (depth 0) with negative area is reversed, and so is
        // a hole (depth 1) with positive area.
        const bool clockwise = SignedArea2(node.poly) > 0;
        if (clockwise != (node.depth % 2 == 0))
            std::reverse(node.poly.begin(), node.poly.end());
    }
    auto before = [&](int a, int b) {
        const QRectF& ra = nodes[size_t(a)].bounds;
        const QRectF& rb = nodes[size_t(b)].bounds;
        if (ra.top() != rb.top())
            return ra.top() < rb.top();
        return ra.left() < rb.left();
    };
    // Depth-first: each contour, then what it holds.
    std::vector<QPolygonF> result;
    result.reserve(nodes.size());
    std::vector<int> stack;
    // Siblings are pushed in reverse sorted order, so the topmost pops first. A node's children
    // are pushed only after the node is popped, so each contour is followed by everything it holds
    // before its next sibling.
    auto push = [&](std::vector<int>& ids) {
        std::sort(ids.begin(), ids.end(), before);
        stack.insert(stack.end(), ids.rbegin(), ids.rend());
    };
    push(roots);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        result.push_back(nodes[size_t(i)].poly);
        push(nodes[size_t(i)].children);
    }
    return result;
}

}  // namespace

std::vector<QPolygonF> NormalizedContours(const QPainterPath& path)
{
    // A union with no clip merges the path's own overlapping subpaths by its fill rule. The
    // control-point rectangle contains the curves, so it serves as the bounds for choosing the
    // sweep direction.
    return Swept(path.controlPointRect(), path.toSubpathPolygons(), RuleOf(path), {}, ClipperLib::pftNonZero,
                 ClipperLib::ctUnion);
}

std::vector<QPolygonF> UnitedContours(const QPainterPath& area, const std::vector<QPolygonF>& pieces)
{
    QRectF bounds = area.controlPointRect();
    for (const QPolygonF& piece : pieces)
        bounds = bounds.united(piece.boundingRect());
    // The pieces go in as the clip under the nonzero rule, so each clockwise piece adds its area
    // once.
    return Swept(bounds, area.toSubpathPolygons(), RuleOf(area), QList<QPolygonF>(pieces.begin(), pieces.end()),
                 ClipperLib::pftNonZero, ClipperLib::ctUnion);
}

std::vector<QPolygonF> IntersectedContours(const QPainterPath& area, const QPainterPath& clip)
{
    return Swept(area.controlPointRect().united(clip.controlPointRect()), area.toSubpathPolygons(), RuleOf(area),
                 clip.toSubpathPolygons(), RuleOf(clip), ClipperLib::ctIntersection);
}

QPainterPath ContoursPath(const std::vector<QPolygonF>& contours)
{
    QPainterPath path;
    // Holes run against their outer contours, so the winding rule fills exactly the contours'
    // area.
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& contour : contours) {
        path.addPolygon(contour);
        path.closeSubpath();
    }
    return path;
}
