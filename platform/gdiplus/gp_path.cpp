/*
 * Builds GDI+-style paths as two parallel arrays, points and one type byte each, and turns arcs,
 * ellipses, pies and cardinal curves into cubic Beziers as it goes. Nearly every Add method first
 * calls AppendFirst, which either starts a figure or joins the open one, then uses Append for the
 * rest. CloseLast, StartFigure and CloseFigure set FNewFigure, so the next piece starts a figure
 * of its own. A failed call records its status through SetStatus; GetLastStatus returns it once
 * and clears it.
 */
#include "platform/gdiplus/gp_path.h"

#include <cmath>
#include <numbers>

namespace {
constexpr uint8_t kClose = PathPointTypeCloseSubpath;
constexpr uint8_t kMask = PathPointTypePathTypeMask;

TGPPointF ToF(const TGPPoint& p)
{
    return {float(p.X), float(p.Y)};
}

// A count of zero or less gives an empty vector.
std::vector<TGPPointF> ToF(const TGPPoint* points, int count)
{
    std::vector<TGPPointF> r;
    for (int i = 0; i < count; ++i)
        r.push_back(ToF(points[i]));
    return r;
}

// GDI+ gives arc angles as true directions from the centre of the ellipse;
// the Bezier construction needs the parameter angle of the same point.
double ParameterAngle(double degrees, double radiusX, double radiusY)
{
    const double rad = degrees * std::numbers::pi / 180.0;
    // On an axis (cosine or sine near zero) the true direction and the parameter angle coincide,
    // and a zero radius has no stretch to undo, so the angle is returned unchanged; this also
    // keeps the divisions below away from zero radii.
    if (radiusX == 0 || radiusY == 0 || std::fabs(std::cos(rad)) < 1e-5 || std::fabs(std::sin(rad)) < 1e-5)
        return rad;
    // A point at direction θ has rx·cos t ∝ cos θ and ry·sin t ∝ sin θ, so tan t = (rx/ry)·tan θ.
    // With rx = 2, ry = 1 and θ = 45°, t ≈ 63.4°; fabs keeps the quadrant for negative radii.
    double stretched = std::atan2(std::sin(rad) / std::fabs(radiusY), std::cos(rad) / std::fabs(radiusX));
    // Keep the number of whole turns, so that sweeps beyond 180 degrees stay.
    const double turns = std::round(rad / (2 * std::numbers::pi)) - std::round(stretched / (2 * std::numbers::pi));
    // For 300° with equal radii, rad ≈ 5.24 rounds to one turn and stretched ≈ −1.05 rounds to
    // none, so 2π is added back and the result is about 5.24 again.
    return stretched + turns * 2 * std::numbers::pi;
}
}  // namespace

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode) : FFillMode(fillMode) {}

TGPGraphicsPath::TGPGraphicsPath(const TGPPointF* points, const uint8_t* types, int count, FillMode fillMode)
    : FFillMode(fillMode)
{
    // Bad input leaves an empty path with InvalidParameter recorded; a count of zero is valid.
    if (!points || !types || count < 0) {
        FLastStatus = InvalidParameter;
        return;
    }
    FPoints.assign(points, points + count);
    FTypes.assign(types, types + count);
    // Given points leave FNewFigure false, so an open last figure goes on with the next added
    // piece.
    FNewFigure = count == 0;
}

std::unique_ptr<TGPGraphicsPath> TGPGraphicsPath::Clone() const
{
    // The copy includes FLastStatus and the figure state.
    return std::make_unique<TGPGraphicsPath>(*this);
}

Status TGPGraphicsPath::SetStatus(Status s) const
{
    // Ok never overwrites a recorded failure, so GetLastStatus reports the latest failure since it
    // was last read.
    if (s != Ok)
        FLastStatus = s;
    return s;
}

Status TGPGraphicsPath::GetLastStatus()
{
    const Status s = FLastStatus;
    // Reading clears the status.
    FLastStatus = Ok;
    return s;
}

Status TGPGraphicsPath::Reset()
{
    FPoints.clear();
    FTypes.clear();
    // Reset also restores the alternate fill mode.
    FFillMode = FillModeAlternate;
    FNewFigure = true;
    return Ok;
}

Status TGPGraphicsPath::SetFillMode(FillMode fillMode)
{
    FFillMode = fillMode;
    return Ok;
}

Status TGPGraphicsPath::GetPathData(TGPPathData& data) const
{
    data.Count = GetPointCount();
    data.Points = FPoints;
    data.Types = FTypes;
    return Ok;
}

Status TGPGraphicsPath::GetPathTypes(uint8_t* types, int count) const
{
    // The buffer must hold at least GetPointCount entries; a larger count is accepted and only the
    // first entries are written.
    if (!types || count < GetPointCount())
        return SetStatus(InsufficientBuffer);
    std::copy(FTypes.begin(), FTypes.end(), types);
    return Ok;
}

Status TGPGraphicsPath::GetPathPoints(TGPPointF* points, int count) const
{
    if (!points || count < GetPointCount())
        return SetStatus(InsufficientBuffer);
    std::copy(FPoints.begin(), FPoints.end(), points);
    return Ok;
}

Status TGPGraphicsPath::GetPathPoints(TGPPoint* points, int count) const
{
    if (!points || count < GetPointCount())
        return SetStatus(InsufficientBuffer);
    for (size_t i = 0; i < FPoints.size(); ++i)
        points[i] = {int32_t(std::floor(FPoints[i].X + 0.5)), int32_t(std::floor(FPoints[i].Y + 0.5))};
    return Ok;
}

Status TGPGraphicsPath::GetLastPoint(TGPPointF& lastPoint)
{
    if (FPoints.empty())
        return SetStatus(InvalidParameter);
    lastPoint = FPoints.back();
    return Ok;
}

bool TGPGraphicsPath::FigureActive() const
{
    // A figure is open only when no new one was asked for, the path has points and its last point
    // carries no close flag.
    return !FNewFigure && !FTypes.empty() && !(FTypes.back() & kClose);
}

void TGPGraphicsPath::AppendFirst(const TGPPointF& p)
{
    if (FigureActive()) {
        // A piece starting where the open figure ends adds no point, so joined pieces get no
        // zero-length line.
        if (!(FPoints.back() == p))
            Append(p, PathPointTypeLine);
    } else {
        Append(p, PathPointTypeStart);
    }
    FNewFigure = false;
}

void TGPGraphicsPath::Append(const TGPPointF& p, uint8_t type)
{
    FPoints.push_back(p);
    FTypes.push_back(type);
}

void TGPGraphicsPath::CloseLast()
{
    // On an empty path only the figure state changes.
    if (!FTypes.empty())
        FTypes.back() |= kClose;
    FNewFigure = true;
}

Status TGPGraphicsPath::StartFigure()
{
    FNewFigure = true;
    return Ok;
}

Status TGPGraphicsPath::CloseFigure()
{
    if (!FTypes.empty())
        CloseLast();
    FNewFigure = true;
    return Ok;
}

Status TGPGraphicsPath::CloseAllFigures()
{
    for (size_t i = 0; i < FTypes.size(); ++i)
        if (i + 1 == FTypes.size() || (FTypes[i + 1] & kMask) == PathPointTypeStart)
            FTypes[i] |= kClose;
    FNewFigure = true;
    return Ok;
}

Status TGPGraphicsPath::SetMarker()
{
    // The marker goes on the last point; on an empty path nothing is marked.
    if (!FTypes.empty())
        FTypes.back() |= PathPointTypePathMarker;
    return Ok;
}

Status TGPGraphicsPath::ClearMarkers()
{
    for (auto& t : FTypes)
        t &= uint8_t(~PathPointTypePathMarker);
    return Ok;
}

// Figures come in reverse order and each runs backwards. The segment type a
// point carries moves to the point the reversed segment ends at; close flags
// stay with their figure's (new) last point and a marker keeps the gap it
// marks, so figures and marker sections correspond one-to-one.
Status TGPGraphicsPath::Reverse()
{
    const int n = GetPointCount();
    if (n == 0)
        return Ok;
    std::vector<TGPPointF> points(FPoints.rbegin(), FPoints.rend());
    std::vector<uint8_t> types(n, 0);
    int start = 0;
    while (start < n) {
        int end = start;
        while (end + 1 < n && (FTypes[end + 1] & kMask) != PathPointTypeStart)
            ++end;
        // Old figure [start, end] becomes [n-1-end, n-1-start].
        const int newStart = n - 1 - end;
        for (int j = 0; j <= end - start; ++j) {
            const int oldIndex = end - j;
            // Keeps only the segment type and dash mode; close and marker flags are placed
            // separately below. Example: types S,L,B,B,B for one figure become S,B,B,B,L.
            types[newStart + j] = j == 0 ? uint8_t(PathPointTypeStart) : uint8_t(FTypes[oldIndex + 1] & (kMask | PathPointTypeDashMode));
        }
        if (FTypes[end] & kClose)
            types[n - 1 - start] |= kClose;
        start = end + 1;
    }
    for (int i = 0; i < n; ++i)
        if (FTypes[i] & PathPointTypePathMarker) {
            // A marker on point i marks the gap between i and i+1, which after reversal lies
            // before new point n−1−i, so it goes on n−2−i: with n = 5, a marker on point 1 moves
            // to point 2. A marker on the last point stays there.
            const int target = i == n - 1 ? n - 1 : n - 2 - i;
            types[target] |= PathPointTypePathMarker;
        }
    FPoints = std::move(points);
    FTypes = std::move(types);
    return Ok;
}

Status TGPGraphicsPath::AddLine(const TGPPointF& pt1, const TGPPointF& pt2)
{
    // pt1 may join the open figure instead of starting one.
    AppendFirst(pt1);
    Append(pt2, PathPointTypeLine);
    return Ok;
}

Status TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2)
{
    return AddLine(TGPPointF{x1, y1}, TGPPointF{x2, y2});
}

Status TGPGraphicsPath::AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return AddLine(float(x1), float(y1), float(x2), float(y2));
}

Status TGPGraphicsPath::AddLines(const TGPPointF* points, int count)
{
    // A single point is accepted and adds only a start or join.
    if (!points || count <= 0)
        return SetStatus(InvalidParameter);
    AppendFirst(points[0]);
    for (int i = 1; i < count; ++i)
        Append(points[i], PathPointTypeLine);
    return Ok;
}

Status TGPGraphicsPath::AddLines(const TGPPoint* points, int count)
{
    if (!points || count <= 0)
        return SetStatus(InvalidParameter);
    const auto pts = ToF(points, count);
    return AddLines(pts.data(), count);
}

// One Bezier per started quarter turn of the parameter angle, each with the
// control-arm length 4/3 tan(a/4) of the unit circle; a sweep of 360 degrees
// ends exactly on its start.
void TGPGraphicsPath::AppendArcBeziers(double x, double y, double w, double h, double startAngle, double sweepAngle)
{
    // Sweeps beyond one full turn are cut to one turn.
    sweepAngle = std::clamp(sweepAngle, -360.0, 360.0);
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double t0 = ParameterAngle(startAngle, rx, ry);
    // A full turn is set exactly 2π from the start, since converting the end angle would fold it
    // back onto t0.
    const double t1 = std::fabs(sweepAngle) >= 360 ? t0 + (sweepAngle > 0 ? 2 : -2) * std::numbers::pi
                                                  : ParameterAngle(startAngle + sweepAngle, rx, ry);
    const double span = t1 - t0;
    // One segment per started quarter turn; the 1e-9 keeps an exact 90° sweep at one segment
    // despite rounding. A span of 3π/4 gives 2, and a zero sweep still gives one degenerate
    // Bezier.
    const int segments = std::max(1, int(std::ceil(std::fabs(span) / (std::numbers::pi / 2) - 1e-9)));
    const double quarter = (span < 0 ? -1 : 1) * std::numbers::pi / 2;
    auto onEllipse = [&](double cosv, double sinv) { return TGPPointF{float(cx + cosv * rx), float(cy + sinv * ry)}; };

    const TGPPointF first = onEllipse(std::cos(t0), std::sin(t0));
    AppendFirst(first);
    double a = t0;
    for (int i = 0; i < segments; ++i) {
        const double b = i + 1 == segments ? t1 : a + quarter;
        const double half = (b - a) / 2;
        // 4/3·tan(half/2), written as (1−cos)/sin; a quarter turn gives about 0.5523. A zero half
        // would make 0/0, so k is set to 0.
        const double k = half == 0 ? 0 : 4.0 / 3.0 * (1 - std::cos(half)) / std::sin(half);
        const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        // Control points move along the unit-circle tangent (−sin, cos) by k from each end;
        // onEllipse then scales by the radii.
        Append(onEllipse(ca - k * sa, sa + k * ca), PathPointTypeBezier);
        Append(onEllipse(cb + k * sb, sb - k * cb), PathPointTypeBezier);
        // A full turn ends on the very first point, so the closed figure meets itself without
        // float mismatch.
        Append(i + 1 == segments && std::fabs(sweepAngle) >= 360 ? first : onEllipse(cb, sb), PathPointTypeBezier);
        a = b;
    }
}

Status TGPGraphicsPath::AddArc(const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    AppendArcBeziers(x, y, width, height, startAngle, sweepAngle);
    return Ok;
}

Status TGPGraphicsPath::AddArc(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle, float sweepAngle)
{
    return AddArc(float(x), float(y), float(width), float(height), startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4)
{
    AppendFirst(pt1);
    Append(pt2, PathPointTypeBezier);
    Append(pt3, PathPointTypeBezier);
    Append(pt4, PathPointTypeBezier);
    return Ok;
}

Status TGPGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    return AddBezier(TGPPointF{x1, y1}, TGPPointF{x2, y2}, TGPPointF{x3, y3}, TGPPointF{x4, y4});
}

Status TGPGraphicsPath::AddBeziers(const TGPPointF* points, int count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    AppendFirst(points[0]);
    for (int i = 1; i < count; ++i)
        Append(points[i], PathPointTypeBezier);
    return Ok;
}

// Cardinal spline: the tangent at P[i] is tension/3 (P[i+1] - P[i-1]) (at the
// ends of an open curve the neighbour is the end point itself), and segment
// i is the Bezier P[i], P[i] + T[i], P[i+1] - T[i+1], P[i+1]. Tension 0.5 is
// the Catmull-Rom spline.
Status TGPGraphicsPath::AddCardinal(const TGPPointF* points, int count, int offset, int segments, float tension,
                                    bool closed)
{
    const double c = double(tension) / 3.0;
    std::vector<std::pair<double, double>> tangents(count);
    for (int i = 0; i < count; ++i) {
        int next = i + 1, prev = i - 1;
        if (closed) {
            // A closed curve wraps its neighbours; an open one clamps them, so its end tangent is
            // c·(P1 − P0). Example with tension 0.5 and points (0,0), (3,0), (6,3): the tangent at
            // (3,0) is (1, 0.5).
            next %= count;
            prev = (prev + count) % count;
        } else {
            next = std::min(next, count - 1);
            prev = std::max(prev, 0);
        }
        tangents[i] = {c * (double(points[next].X) - points[prev].X), c * (double(points[next].Y) - points[prev].Y)};
    }
    // A closed curve always starts its own figure; an open one may join the open figure through
    // AppendFirst.
    if (closed)
        StartFigure();
    AppendFirst(points[offset]);
    for (int s = offset; s < offset + segments; ++s) {
        // The modulo lets a closed curve's last segment run from P[n−1] back to P[0].
        const int a = s % count, b = (s + 1) % count;
        Append({float(points[a].X + tangents[a].first), float(points[a].Y + tangents[a].second)}, PathPointTypeBezier);
        Append({float(points[b].X - tangents[b].first), float(points[b].Y - tangents[b].second)}, PathPointTypeBezier);
        Append(points[b], PathPointTypeBezier);
    }
    if (closed)
        CloseLast();
    return Ok;
}

Status TGPGraphicsPath::AddCurve(const TGPPointF* points, int count, float tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    return AddCardinal(points, count, 0, count - 1, tension, false);
}

Status TGPGraphicsPath::AddCurve(const TGPPointF* points, int count, int offset, int numberOfSegments, float tension)
{
    // offset + numberOfSegments may not pass the last point.
    if (!points || count < 2 || offset < 0 || numberOfSegments < 1 || offset + numberOfSegments > count - 1)
        return SetStatus(InvalidParameter);
    return AddCardinal(points, count, offset, numberOfSegments, tension, false);
}

Status TGPGraphicsPath::AddClosedCurve(const TGPPointF* points, int count, float tension)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    // A closed curve through n points has n segments.
    return AddCardinal(points, count, 0, count, tension, true);
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF& rect)
{
    // Always a closed figure of its own with four points, starting at the top-left corner.
    StartFigure();
    AppendFirst({rect.X, rect.Y});
    Append({rect.X + rect.Width, rect.Y}, PathPointTypeLine);
    Append({rect.X + rect.Width, rect.Y + rect.Height}, PathPointTypeLine);
    Append({rect.X, rect.Y + rect.Height}, PathPointTypeLine);
    CloseLast();
    return Ok;
}

Status TGPGraphicsPath::AddRectangle(const TGPRect& rect)
{
    return AddRectangle(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)});
}

Status TGPGraphicsPath::AddRectangles(const TGPRectF* rects, int count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    // The status of each AddRectangle is not checked; each returns Ok.
    for (int i = 0; i < count; ++i)
        AddRectangle(rects[i]);
    return Ok;
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF& rect)
{
    return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphicsPath::AddEllipse(float x, float y, float width, float height)
{
    StartFigure();
    // Starts at angle 0, the rightmost point: four quarter Beziers, 13 points.
    AppendArcBeziers(x, y, width, height, 0, 360);
    CloseLast();
    return Ok;
}

Status TGPGraphicsPath::AddEllipse(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return AddEllipse(float(x), float(y), float(width), float(height));
}

Status TGPGraphicsPath::AddPolygon(const TGPPointF* points, int count)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    StartFigure();
    // After StartFigure the first point always starts a new figure.
    AddLines(points, count);
    CloseLast();
    return Ok;
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint* points, int count)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    const auto pts = ToF(points, count);
    return AddPolygon(pts.data(), count);
}

Status TGPGraphicsPath::AddPie(const TGPRectF& rect, float startAngle, float sweepAngle)
{
    return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle)
{
    StartFigure();
    // The centre starts the figure, the arc joins it with a line, and closing draws the edge back
    // to the centre.
    AppendFirst({x + width / 2, y + height / 2});
    AppendArcBeziers(x, y, width, height, startAngle, sweepAngle);
    CloseLast();
    return Ok;
}

Status TGPGraphicsPath::AddPath(const TGPGraphicsPath& addingPath, bool connect)
{
    // An empty path adds nothing, even with connect.
    if (addingPath.FPoints.empty())
        return Ok;
    // Copy first: the path may be added to itself.
    const std::vector<TGPPointF> points = addingPath.FPoints;
    const std::vector<uint8_t> types = addingPath.FTypes;
    if (connect && FigureActive()) {
        // Joined by a line unless the first point repeats the last, in which case only the added
        // start's flags pass onto the existing end point.
        if (!(FPoints.back() == points[0]))
            Append(points[0], uint8_t((types[0] & ~kMask) | PathPointTypeLine));
        else
            FTypes.back() |= uint8_t(types[0] & ~kMask);
    } else {
        // Unjoined, the first point keeps its own type byte.
        Append(points[0], types[0]);
    }
    for (size_t i = 1; i < points.size(); ++i)
        Append(points[i], types[i]);
    // The added path's open last figure goes on with the next piece.
    FNewFigure = false;
    return Ok;
}

Status TGPGraphicsPath::Transform(const TGPMatrix* matrix)
{
    // A null matrix leaves the path unchanged.
    if (!matrix)
        return Ok;
    if (!FPoints.empty())
        matrix->TransformPoints(FPoints.data(), GetPointCount());
    return Ok;
}
