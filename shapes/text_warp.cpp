/*
 * Bends text paths into a shape's side guides. DeformPath picks the guides by deform kind,
 * densifies the source with DensifyPath, and hands it to WarpPathHorz or WarpPathVert. Those run
 * WarpSections, which flattens each marker section and maps every point through WarpPoints.
 * WarpPoints places a point by its relative position in the layout rectangle: it reads the guides
 * through SideAt and interpolates between the straight edges that join the guides' end points.
 * FigureEnd and RunEnd split a path's type array into figures and runs of equal kind.
 */
#include "shapes/text_warp.h"

#include "platform/gdiplus/gp_path_iterator.h"
#include "shapes/ext_polygon.h"

#include <functional>
#include <vector>

namespace {

// Masks off the close and marker flags, leaving only whether the point starts a figure, continues
// a line or belongs to a Bezier.
uint8_t Kind(uint8_t Type)
{
    return Type & PathPointTypePathTypeMask;
}

// Numerator / Denominator as a Single, 0 when the division fails.
float Quotient(double Numerator, double Denominator)
{
    // A zero Denominator comes from a degenerate segment or rectangle; returning 0 makes the
    // callers fall back to the start of that segment or rectangle instead of producing an
    // infinity.
    return Denominator != 0 ? static_cast<float>(Numerator / Denominator) : 0.0f;
}

// One axis of a side: Along is the coordinate the side is ordered by,
// Across the one looked up.
using TAxis = float TGPPointF::*;

// Walks P to the first point whose relative position (measured from the first point, in units of
// Extent) reaches T, then interpolates Across within that segment. Example: P =
// (0,0),(50,10),(100,0), Extent 100, T = 0.25: the first segment ends at 0.5, so f = 0.25 / 0.5 =
// 0.5 and the result is 0 + 50 * 0.5 * 0.2 = 5.
float SideAt(float T, const TPointFDynArray& P, float Extent, TAxis Along, TAxis Across)
{
    const TGPPointF& first = P.front();
    const TGPPointF& last = P.back();
    if (Extent == 0) {
        // No extent to measure T against: stay on the side's span.
        const double t = T < 0 ? 0.0 : (T > 1 ? 1.0 : double(T));
        return static_cast<float>(first.*Across + t * (double(last.*Across) - first.*Across));
    }
    TGPPointF a = first;
    // With one or two points the side is a single segment, and T is used directly as its fraction
    // without clamping: for (0,10),(100,20), T = 0.3 gives 10 + 100 * 0.3 * 0.1 = 13. A single
    // point gives slope 0 and returns its own Across.
    TGPPointF c = P.size() > 1 ? P[1] : first;
    float f = T;
    if (P.size() > 2) {
        const double x0 = first.*Along;
        bool found = false;
        for (size_t i = 1; i < P.size(); ++i) {
            c = P[i];
            if (static_cast<float>((c.*Along - x0) / Extent) >= T) {
                const float posA = static_cast<float>((a.*Along - x0) / Extent);
                // A segment that does not advance along the axis has span 0, so f becomes 0 and
                // the lookup returns that segment's start.
                const float span = static_cast<float>((double(c.*Along) - a.*Along) / Extent);
                f = Quotient(double(T) - posA, span);
                found = true;
                break;
            }
            a = c;
        }
        if (!found)
            return last.*Across;  // beyond the side's end: its last point
    }
    // Slope times the segment's along length times f equals f times its across difference; a
    // segment with no along length gives slope 0 and returns a's Across.
    const float slope = Quotient(double(c.*Across) - a.*Across, double(c.*Along) - a.*Along);
    return static_cast<float>(a.*Across + (double(c.*Along) - a.*Along) * f * slope);
}

// Flattens Source section by section up to each marker and appends every
// figure to Dest with its points mapped; closed figures stay closed and
// every section ends with a marker.
void WarpSections(const TGPGraphicsPath& Source, TGPGraphicsPath& Dest,
                  const std::function<void(TGPPointF*, int)>& Map)
{
    Dest.Reset();
    TGPGraphicsPathIterator sections(&Source);
    TGPGraphicsPath scratch;
    // A source without markers is handled as a single section.
    while (sections.NextMarker(&scratch) > 0) {
        // Flattening turns Beziers into lines, so only the points need mapping; points is a
        // mutable copy while types is only read.
        scratch.Flatten(nullptr, WarpFlatness);
        const std::vector<uint8_t>& types = scratch.Types();
        std::vector<TGPPointF> points = scratch.Points();
        const int n = int(points.size());
        int start = 0;
        while (start < n) {
            // Each figure is mapped and added as a figure of its own, so the figures inside a
            // section stay separate after the warp.
            const int end = FigureEnd(types, start);
            Map(&points[size_t(start)], end - start);
            Dest.StartFigure();
            Dest.AddLines(&points[size_t(start)], end - start);
            // The close flag sits on a figure's last point; checking it there keeps closed
            // outlines closed.
            if (types[size_t(end - 1)] & PathPointTypeCloseSubpath)
                Dest.CloseFigure();
            start = end;
        }
        scratch.Reset();
        // Every section gets a marker whether or not the source had one at that place, so a source
        // with one marker between two sections yields two markers.
        Dest.SetMarker();
    }
}

}  // namespace

// The point at Start is taken to begin the figure and is not examined. Example: types start, line,
// line, line+close, start, line give 4 from Start 0 and 6 from Start 4.
int FigureEnd(const std::vector<uint8_t>& Types, int Start)
{
    const int n = int(Types.size());
    int end = Start + 1;
    while (end < n && Kind(Types[size_t(end)]) != PathPointTypeStart)
        ++end;
    return end;
}

int RunEnd(const std::vector<uint8_t>& Types, int RunStart, int FigureEnd)
{
    // Kind masks off the flags, so close and marker flags do not split a run. RunStart + 1 must
    // lie before FigureEnd. Example: start, line, line, Bezier, Bezier, Bezier in a figure ending
    // at 6 give run ends 2, then 5. The count includes RunStart, so a Bezier run has 1 + 3k
    // points, as AddBeziers needs.
    const uint8_t kind = Kind(Types[size_t(RunStart + 1)]);
    int end = RunStart + 1;
    while (end + 1 < FigureEnd && Kind(Types[size_t(end + 1)]) == kind)
        ++end;
    return end;
}

void DensifyPath(const TGPGraphicsPath& Source, TGPGraphicsPath& Dest)
{
    Dest.Reset();
    const std::vector<TGPPointF>& points = Source.Points();
    const std::vector<uint8_t>& types = Source.Types();
    const int n = int(points.size());
    int start = 0;
    while (start < n) {
        const int end = FigureEnd(types, start);
        Dest.StartFigure();
        const TGPPointF first = points[size_t(start)];
        // A lone start point has no run, so it is added by itself to keep the figure.
        if (end - start == 1)
            Dest.AddLines(&first, 1);
        for (int runStart = start; runStart < end - 1;) {
            const int runEnd = RunEnd(types, runStart, end);
            const int count = runEnd - runStart + 1;
            // Bezier runs are copied unchanged; WarpSections flattens them later.
            if (Kind(types[size_t(runEnd)]) == PathPointTypeBezier)
                Dest.AddBeziers(&points[size_t(runStart)], count);
            else
                AddLinesInSteps(Dest, &points[size_t(runStart)], count, false);
            // Markers inside a figure end a section there.
            if (runEnd < end - 1 && (types[size_t(runEnd)] & PathPointTypePathMarker))
                Dest.SetMarker();
            // Consecutive runs share their joint point, which is both the last point of one run
            // and the first of the next.
            runStart = runEnd;
        }
        const uint8_t lastType = types[size_t(end - 1)];
        // The closing edge is added in steps explicitly. The implicit edge of CloseFigure would
        // stay one straight segment between two mapped points and would not follow a curved guide.
        if (lastType & PathPointTypeCloseSubpath) {
            const TGPPointF last = points[size_t(end - 1)];
            if (last.X != first.X || last.Y != first.Y)
                AddLineInSteps(Dest, last.X, last.Y, first.X, first.Y);
            Dest.CloseFigure();
        }
        // A marker on the figure's last point is placed after the figure; markers on earlier
        // points were set in the run loop.
        if (lastType & PathPointTypePathMarker)
            Dest.SetMarker();
        start = end;
    }
}

void PathToPoints(const TGPGraphicsPath& Path, TPointFDynArray& Points)
{
    // Flattening a clone leaves Path as it is.
    auto copy = Path.Clone();
    copy->Flatten(nullptr, WarpFlatness);
    Points = copy->Points();
}

float EdgeXAt(float V, const TGPPointF& T, const TGPPointF& B, float Slope)
{
    // Slope is the edge's x change per unit of y, so the result is T.X plus V times the edge's x
    // difference.
    return static_cast<float>(T.X + (double(B.Y) - T.Y) * V * Slope);
}

float EdgeYAt(float U, const TGPPointF& L, const TGPPointF& R, float Slope)
{
    return static_cast<float>(L.Y + (double(R.X) - L.X) * U * Slope);
}

float SideYAt(float T, const TPointFDynArray& P, float W)
{
    return SideAt(T, P, W, &TGPPointF::X, &TGPPointF::Y);
}

float SideXAt(float T, const TPointFDynArray& P, float H)
{
    return SideAt(T, P, H, &TGPPointF::Y, &TGPPointF::X);
}

namespace {

// The envelope mapping along one axis pair: the guides First and Second run
// along Along (top and bottom for the horizontal warp, left and right for
// the vertical one); R's edges across them become the straight lines
// between the guides' end points.
void WarpPoints(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& First,
                const TPointFDynArray& Second, TAxis Along, TAxis Across)
{
    const bool alongX = Along == &TGPPointF::X;
    const float originAlong = alongX ? R.X : R.Y;
    const float extentAlong = alongX ? R.Width : R.Height;
    const float originAcross = alongX ? R.Y : R.X;
    const float extentAcross = alongX ? R.Height : R.Width;
    const TGPPointF f0 = First.front(), fn = First.back();
    const TGPPointF s0 = Second.front(), sn = Second.back();
    // Along change per unit across of the straight edges that join the guides' first points and
    // their last points; for the horizontal warp these are the left and right edges.
    const float slope0 = Quotient(double(s0.*Along) - f0.*Along, double(s0.*Across) - f0.*Across);
    const float slopeN = Quotient(double(sn.*Along) - fn.*Along, double(sn.*Across) - fn.*Across);
    const float extentFirst = fn.*Along - f0.*Along;
    const float extentSecond = sn.*Along - s0.*Along;
    for (int i = 0; i < Count; ++i) {
        TGPPointF& p = Points[i];
        // a and c are the point's relative positions in R and are not clamped to 0..1.
        const float a = Quotient(double(p.*Along) - originAlong, extentAlong);
        const float c = Quotient(double(p.*Across) - originAcross, extentAcross);
        const float edge0 = static_cast<float>(f0.*Along + (double(s0.*Across) - f0.*Across) * c * slope0);
        const float edgeN = static_cast<float>(fn.*Along + (double(sn.*Across) - fn.*Across) * c * slopeN);
        // Both guides are looked up at the same fraction a of their own along extents, not of R's.
        const float sideFirst = SideAt(a, First, extentFirst, Along, Across);
        const float sideSecond = SideAt(a, Second, extentSecond, Along, Across);
        // Example: R = 0,0,100,100, top (0,0),(50,10),(100,0), bottom (20,100),(100,90), point
        // (0,30): a = 0 and c = 0.3. edge0 = 0 + 100 * 0.3 * 0.2 = 6 and edgeN = 100, so x = 6.
        // The guides give 0 and 100 at a = 0, so y = 30.
        p.*Along = static_cast<float>(edge0 + double(a) * (double(edgeN) - edge0));
        p.*Across = static_cast<float>(sideFirst + double(c) * (double(sideSecond) - sideFirst));
    }
}

}  // namespace

void WarpPointsHorz(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Top,
                    const TPointFDynArray& Bottom)
{
    WarpPoints(R, Points, Count, Top, Bottom, &TGPPointF::X, &TGPPointF::Y);
}

void WarpPointsVert(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Left,
                    const TPointFDynArray& Right)
{
    WarpPoints(R, Points, Count, Left, Right, &TGPPointF::Y, &TGPPointF::X);
}

void WarpPathHorz(const TGPRectF& R, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest, const TPointFDynArray& Top,
                  const TPointFDynArray& Bottom)
{
    WarpSections(Source, Dest, [&](TGPPointF* p, int n) { WarpPointsHorz(R, p, n, Top, Bottom); });
}

void WarpPathVert(const TGPRectF& R, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest,
                  const TPointFDynArray& Left, const TPointFDynArray& Right)
{
    WarpSections(Source, Dest, [&](TGPPointF* p, int n) { WarpPointsVert(R, p, n, Left, Right); });
}

bool TGPExtPolygon::DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath& SourcePath,
                               TGPGraphicsPath& OutPath) const
{
    TPointFDynArray top, bottom, left, right;
    // Any kind other than these three sets neither flag; edkBoth needs all four guides.
    const bool horz = FDeformKind == edkHorz || FDeformKind == edkBoth;
    const bool vert = FDeformKind == edkVert || FDeformKind == edkBoth;
    if (horz) {
        GetTLPoints(OutRect, top);
        GetBLPoints(OutRect, bottom);
    }
    if (vert) {
        GetLLPoints(OutRect, left);
        GetRLPoints(OutRect, right);
    }
    // Without a kind, or with a side that gives no guide, there is nothing
    // to warp into: the text stays as it was laid out.
    if ((!horz && !vert) || (horz && (top.empty() || bottom.empty())) ||
        (vert && (left.empty() || right.empty()))) {
        // Even on refusal OutPath is replaced by a copy of the source; false tells the caller that
        // nothing was warped.
        OutPath.Reset();
        OutPath.AddPath(SourcePath, false);
        return false;
    }
    TGPGraphicsPath work(FillModeAlternate);
    DensifyPath(SourcePath, work);
    // For edkBoth the vertical warp runs first, and its output, already divided into marker
    // sections, is then warped horizontally.
    if (FDeformKind == edkBoth) {
        TGPGraphicsPath between(FillModeAlternate);
        WarpPathVert(OutRect, work, between, left, right);
        WarpPathHorz(OutRect, between, OutPath, top, bottom);
    } else if (horz) {
        WarpPathHorz(OutRect, work, OutPath, top, bottom);
    } else {
        WarpPathVert(OutRect, work, OutPath, left, right);
    }
    return true;
}
