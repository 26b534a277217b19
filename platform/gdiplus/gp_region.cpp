/*
 * Keeps a region as one Qt path plus a flag for the infinite region, whose path is the fixed
 * extent kInfiniteRect. Rectangles and GDI+ paths enter through PathOf, which turns them into
 * closed polygons. Every set operation goes through CombinePath, where the flag lets intersect and
 * union with an infinite operand skip the path arithmetic, while xor, exclude and complement work
 * on the extent's path and give a finite result. GetRegionScans samples the path at unit-cell
 * centres row by row and merges equal adjacent rows into rectangles. Failures recorded by
 * SetStatus stay in FLastStatus until GetLastStatus reads and clears them.
 */
#include "platform/gdiplus/gp_region.h"

#include "platform/gdiplus/gp_contours.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The extent GDI+ gives an infinite region.
const TGPRectF kInfiniteRect{-4194304.0f, -4194304.0f, 8388608.0f, 8388608.0f};

// One non-horizontal polygon side, stored top to bottom (y0 < y1); dir is +1 when the polygon ran
// downward along it and -1 when upward, so summing dir across a row gives the winding number.
struct Edge {
    double x0, y0, x1, y1;
    int dir;
};

using Runs = std::vector<std::pair<int64_t, int64_t>>;  // [first cell, last cell + 1)
}  // namespace

TGPRegion::TGPRegion()
{
    MakeInfinite();
}

TGPRegion::TGPRegion(const TGPRectF& rect) : FPath(PathOf(rect)) {}

TGPRegion::TGPRegion(const TGPRect& rect)
    : FPath(PathOf(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}))
{
}

TGPRegion::TGPRegion(const TGPGraphicsPath* path)
{
    // A null path leaves FPath empty and FInfinite false, so the region is empty and the failure
    // waits for GetLastStatus.
    if (path)
        FPath = PathOf(path);
    else
        FLastStatus = InvalidParameter;
}

std::unique_ptr<TGPRegion> TGPRegion::Clone() const
{
    return std::make_unique<TGPRegion>(*this);
}

Status TGPRegion::SetStatus(Status s)
{
    if (s != Ok)
        FLastStatus = s;
    return s;
}

Status TGPRegion::GetLastStatus()
{
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

QPainterPath TGPRegion::PathOf(const TGPRectF& rect)
{
    QPainterPath p;
    // Negative widths and heights are normalized, so {10, 0, -4, 2} covers x 6 to 10; a rectangle
    // of zero width or height gives an empty path.
    const double left = std::min(rect.X, rect.X + rect.Width), right = std::max(rect.X, rect.X + rect.Width);
    const double top = std::min(rect.Y, rect.Y + rect.Height), bottom = std::max(rect.Y, rect.Y + rect.Height);
    if (right > left && bottom > top)
        p.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return p;
}

QPainterPath TGPRegion::PathOf(const TGPGraphicsPath* path)
{
    // Works on a copy so the caller's path is not flattened, and the region holds only straight
    // segments.
    TGPGraphicsPath flat(*path);
    flat.Flatten();
    QPainterPath q = flat.ToQPainterPath();
    // Every figure of a path encloses area, closed or not.
    QPainterPath closed;
    // Keeps the source path's fill rule, which GetRegionScans reads to choose winding or even-odd
    // counting.
    closed.setFillRule(q.fillRule());
    for (const QPolygonF& poly : q.toSubpathPolygons()) {
        closed.addPolygon(poly);
        closed.closeSubpath();
    }
    return closed;
}

Status TGPRegion::MakeInfinite()
{
    FPath = PathOf(kInfiniteRect);
    FInfinite = true;
    return Ok;
}

Status TGPRegion::MakeEmpty()
{
    FPath = QPainterPath();
    FInfinite = false;
    return Ok;
}

Status TGPRegion::CombinePath(const QPainterPath& other, bool otherInfinite, CombineMode mode)
{
    switch (mode) {
    case CombineModeReplace:
        FPath = other;
        FInfinite = otherInfinite;
        return Ok;
    // An infinite operand leaves the other side as it is: intersecting with an infinite region
    // keeps this one, and an infinite region takes the other whole, flag included.
    case CombineModeIntersect:
        if (FInfinite) {
            FPath = other;
            FInfinite = otherInfinite;
        } else if (!otherInfinite) {
            FPath = FPath.intersected(other);
        }
        return Ok;
    // Uniting with an infinite region makes this one infinite; an infinite region stays as it is
    // whatever it is united with.
    case CombineModeUnion:
        if (otherInfinite)
            return MakeInfinite();
        if (!FInfinite)
            FPath = FPath.united(other);
        return Ok;
    // Xor, exclude and complement compute on the paths as they are, an infinite region counting as
    // its kInfiniteRect extent, and the result is always treated as finite.
    case CombineModeXor:
        FPath = FPath.united(other).subtracted(FPath.intersected(other));
        FInfinite = false;
        return Ok;
    case CombineModeExclude:
        FPath = FPath.subtracted(other);
        FInfinite = false;
        return Ok;
    case CombineModeComplement:
        FPath = other.subtracted(FPath);
        FInfinite = false;
        return Ok;
    }
    // Reached only by a mode outside the listed values.
    return SetStatus(InvalidParameter);
}

Status TGPRegion::Combine(const TGPRegion& other, CombineMode mode)
{
    // Copy first: a region may be combined with itself.
    const QPainterPath path = other.FPath;
    return CombinePath(path, other.FInfinite, mode);
}

// Defines the rectangle, integer rectangle, path and region overloads of one operation; rectangles
// and paths always count as finite operands, and a null path or region records InvalidParameter
// and changes nothing.
#define ZK_REGION_OP(Name, Mode)                                                               \
    Status TGPRegion::Name(const TGPRectF& rect) { return CombinePath(PathOf(rect), false, Mode); } \
    Status TGPRegion::Name(const TGPRect& rect)                                                \
    {                                                                                          \
        return Name(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}); \
    }                                                                                          \
    Status TGPRegion::Name(const TGPGraphicsPath* path)                                        \
    {                                                                                          \
        return path ? CombinePath(PathOf(path), false, Mode) : SetStatus(InvalidParameter);    \
    }                                                                                          \
    Status TGPRegion::Name(const TGPRegion* region)                                            \
    {                                                                                          \
        return region ? Combine(*region, Mode) : SetStatus(InvalidParameter);                  \
    }

ZK_REGION_OP(Intersect, CombineModeIntersect)
ZK_REGION_OP(Union, CombineModeUnion)
ZK_REGION_OP(Xor, CombineModeXor)
ZK_REGION_OP(Exclude, CombineModeExclude)
ZK_REGION_OP(Complement, CombineModeComplement)

#undef ZK_REGION_OP

Status TGPRegion::Translate(float dx, float dy)
{
    // An infinite region is not moved, so its path stays the fixed extent; Transform below does
    // the same.
    if (!FInfinite)
        FPath.translate(dx, dy);
    return Ok;
}

Status TGPRegion::Transform(const TGPMatrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    if (!FInfinite)
        FPath = matrix->ToQTransform().map(FPath);
    return Ok;
}

Status TGPRegion::GetBounds(TGPRectF& rect) const
{
    // An empty region reports a zero rectangle even when its path still has a bounding box from
    // pieces of no area.
    if (FInfinite) {
        rect = kInfiniteRect;
        return Ok;
    }
    if (IsEmpty()) {
        rect = {};
        return Ok;
    }
    const QRectF r = FPath.boundingRect();
    rect = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    return Ok;
}

Status TGPRegion::GetBounds(TGPRect& rect) const
{
    TGPRectF f;
    GetBounds(f);
    // Each value rounded on its own, as GDI+ does.
    auto round = [](float v) { return int32_t(std::floor(double(v) + 0.5)); };
    // For example X 0.5 and Width 0.5 become 1 and 1, a rectangle from 1 to 2 though the area ends
    // at 1.
    rect = {round(f.X), round(f.Y), round(f.Width), round(f.Height)};
    return Ok;
}

bool TGPRegion::IsVisible(float x, float y) const
{
    // Tests against the path itself, so for an infinite region only points inside the extent are
    // visible.
    return FPath.contains(QPointF(x, y));
}

bool TGPRegion::IsVisible(const TGPRectF& rect) const
{
    // A rectangle that IsEmptyArea reports is never visible, even if it lies inside the region.
    return !rect.IsEmptyArea() && FPath.intersects(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
}

bool TGPRegion::IsEmpty() const
{
    if (FInfinite)
        return false;
    if (FPath.isEmpty())
        return true;
    // Sums half of SignedArea2 over the contours from NormalizedContours and treats a total of at
    // most 1e-9 as empty, so a path whose pieces enclose no measurable area counts as empty.
    double area = 0;
    for (const QPolygonF& poly : NormalizedContours(FPath))
        area += SignedArea2(poly) / 2;
    return area <= 1e-9;
}

bool TGPRegion::Equals(const TGPRegion* region) const
{
    if (!region)
        return false;
    // Two infinite regions are equal and an infinite one never equals a finite one, whatever their
    // paths; finite regions are equal when their xor is empty within IsEmpty's tolerance.
    if (FInfinite || region->FInfinite)
        return FInfinite == region->FInfinite;
    TGPRegion difference(*this);
    difference.Xor(region);
    return difference.IsEmpty();
}

Status TGPRegion::GetRegionScans(const TGPMatrix* matrix, std::vector<TGPRect>& rects) const
{
    rects.clear();
    // The matrix is ignored for an infinite region, whose scans are always of the untransformed
    // extent.
    const QPainterPath path = matrix && !FInfinite ? matrix->ToQTransform().map(FPath) : FPath;
    std::vector<Edge> edges;
    double minY = std::numeric_limits<double>::max(), maxY = std::numeric_limits<double>::lowest();
    std::vector<double> vertexYs;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        for (int i = 0, n = int(poly.size()); i < n; ++i) {
            // The index wraps so each polygon's closing side, from its last vertex back to the
            // first, is included.
            const QPointF a = poly[i], b = poly[(i + 1) % n];
            minY = std::min(minY, a.y());
            maxY = std::max(maxY, a.y());
            vertexYs.push_back(a.y());
            // Horizontal sides are never crossed by a row's centre line and are dropped, but their
            // vertices still count in minY, maxY and vertexYs.
            if (a.y() == b.y())
                continue;
            if (a.y() < b.y())
                edges.push_back({a.x(), a.y(), b.x(), b.y(), 1});
            else
                edges.push_back({b.x(), b.y(), a.x(), a.y(), -1});
        }
    }
    // Only horizontal sides, or no polygons at all, give no rectangles.
    if (edges.empty())
        return Ok;
    std::sort(vertexYs.begin(), vertexYs.end());
    const bool winding = path.fillRule() == Qt::WindingFill;

    Runs previous;
    int64_t previousTop = 0, previousBottom = 0;
    auto flush = [&]() {
        for (const auto& run : previous)
            rects.push_back({int32_t(run.first), int32_t(previousTop), int32_t(run.second - run.first),
                             int32_t(previousBottom - previousTop)});
        previous.clear();
    };
    std::vector<std::pair<double, int>> crossings;
    // Rows run from the first whose centre is not above minY to the last whose centre lies below
    // maxY: minY 0.6 and maxY 3.5 give rows 1 and 2.
    const int64_t lastRow = int64_t(std::ceil(maxY - 0.5));
    for (int64_t row = int64_t(std::ceil(minY - 0.5)); row < lastRow;) {
        // Cell rows are sampled at their centres.
        const double yc = double(row) + 0.5;
        crossings.clear();
        bool allVertical = true;
        for (const Edge& e : edges)
            if (e.y0 <= yc && yc < e.y1) {
                crossings.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
                allVertical = allVertical && e.x0 == e.x1;
            }
        std::sort(crossings.begin(), crossings.end());
        Runs runs;
        int count = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            // Crossing k opens the span to crossing k + 1 when the winding sum is nonzero, or, for
            // even-odd, when an odd number of crossings lie at or left of it.
            count = winding ? count + crossings[k].second : count ^ 1;
            if (count == 0)
                continue;
            // Covers the cells whose centres lie in [x of crossing k, x of crossing k + 1):
            // crossings at 0.3 and 2.7 give cells 0 to 2, while 0.6 and 0.9 give none.
            const int64_t first = int64_t(std::ceil(crossings[k].first - 0.5));
            const int64_t end = int64_t(std::ceil(crossings[k + 1].first - 0.5));
            if (end <= first)
                continue;
            // Spans that touch or overlap join into one run, so adjacent spans of a winding fill
            // make one rectangle.
            if (!runs.empty() && runs.back().second >= first)
                runs.back().second = std::max(runs.back().second, end);
            else
                runs.push_back({first, end});
        }
        // Between two vertex heights, vertical edges give the same runs.
        int64_t nextRow = row + 1;
        // A row with no crossings also counts, so gaps between shapes are skipped too; a
        // rectangle, the infinite extent included, takes one sample instead of one per unit.
        if (allVertical) {
            const auto next = std::upper_bound(vertexYs.begin(), vertexYs.end(), yc);
            if (next != vertexYs.end())
                nextRow = std::max(nextRow, std::min(lastRow, int64_t(std::ceil(*next - 0.5))));
        }
        // A row extends the open band only when its runs match and it starts where the band ends;
        // otherwise the band is emitted as one rectangle per run and this row opens a new one.
        // Rows without runs never extend a band and emit nothing.
        if (runs == previous && previousBottom == row && !runs.empty()) {
            previousBottom = nextRow;
        } else {
            flush();
            previous = runs;
            previousTop = row;
            previousBottom = nextRow;
        }
        row = nextRow;
    }
    // Emits the last open band.
    flush();
    return Ok;
}

Status TGPRegion::GetRegionScans(const TGPMatrix* matrix, std::vector<TGPRectF>& rects) const
{
    std::vector<TGPRect> scans;
    // The same scans as whole-unit rectangles in float.
    const Status s = GetRegionScans(matrix, scans);
    rects.clear();
    for (const auto& r : scans)
        rects.push_back({float(r.X), float(r.Y), float(r.Width), float(r.Height)});
    return s;
}

int TGPRegion::GetRegionScansCount(const TGPMatrix* matrix) const
{
    std::vector<TGPRect> scans;
    // Builds the full scan list only to count it, so it costs as much as GetRegionScans.
    GetRegionScans(matrix, scans);
    return int(scans.size());
}
