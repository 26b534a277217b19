#include "shapes/text_warp.h"

#include "platform/gdiplus/gp_path_iterator.h"
#include "shapes/ext_polygon.h"

#include <functional>
#include <vector>

namespace {

uint8_t Kind(uint8_t Type)
{
    return Type & PathPointTypePathTypeMask;
}

// Numerator / Denominator as a Single, 0 when the division fails.
float Quotient(double Numerator, double Denominator)
{
    return Denominator != 0 ? static_cast<float>(Numerator / Denominator) : 0.0f;
}

// One axis of a side: Along is the coordinate the side is ordered by,
// Across the one looked up.
using TAxis = float TGPPointF::*;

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
    TGPPointF c = P.size() > 1 ? P[1] : first;
    float f = T;
    if (P.size() > 2) {
        const double x0 = first.*Along;
        bool found = false;
        for (size_t i = 1; i < P.size(); ++i) {
            c = P[i];
            if (static_cast<float>((c.*Along - x0) / Extent) >= T) {
                const float posA = static_cast<float>((a.*Along - x0) / Extent);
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
    while (sections.NextMarker(&scratch) > 0) {
        scratch.Flatten(nullptr, WarpFlatness);
        const std::vector<uint8_t>& types = scratch.Types();
        std::vector<TGPPointF> points = scratch.Points();
        const int n = int(points.size());
        int start = 0;
        while (start < n) {
            int end = start + 1;
            while (end < n && Kind(types[size_t(end)]) != PathPointTypeStart)
                ++end;
            Map(&points[size_t(start)], end - start);
            Dest.StartFigure();
            Dest.AddLines(&points[size_t(start)], end - start);
            if (types[size_t(end - 1)] & PathPointTypeCloseSubpath)
                Dest.CloseFigure();
            start = end;
        }
        scratch.Reset();
        Dest.SetMarker();
    }
}

}  // namespace

void DensifyPath(const TGPGraphicsPath& Source, TGPGraphicsPath& Dest)
{
    Dest.Reset();
    const std::vector<TGPPointF>& points = Source.Points();
    const std::vector<uint8_t>& types = Source.Types();
    const int n = int(points.size());
    int start = 0;
    while (start < n) {
        int end = start + 1;
        while (end < n && Kind(types[size_t(end)]) != PathPointTypeStart)
            ++end;
        Dest.StartFigure();
        const TGPPointF first = points[size_t(start)];
        if (end - start == 1)
            Dest.AddLines(&first, 1);
        for (int runStart = start; runStart < end - 1;) {
            const uint8_t kind = Kind(types[size_t(runStart + 1)]);
            int runEnd = runStart + 1;
            while (runEnd + 1 < end && Kind(types[size_t(runEnd + 1)]) == kind)
                ++runEnd;
            const int count = runEnd - runStart + 1;
            if (kind == PathPointTypeBezier)
                Dest.AddBeziers(&points[size_t(runStart)], count);
            else
                AddLinesInSteps(Dest, &points[size_t(runStart)], count, false);
            // Markers inside a figure end a section there.
            if (runEnd < end - 1 && (types[size_t(runEnd)] & PathPointTypePathMarker))
                Dest.SetMarker();
            runStart = runEnd;
        }
        const uint8_t lastType = types[size_t(end - 1)];
        if (lastType & PathPointTypeCloseSubpath) {
            const TGPPointF last = points[size_t(end - 1)];
            if (last.X != first.X || last.Y != first.Y)
                AddLineInSteps(Dest, last.X, last.Y, first.X, first.Y);
            Dest.CloseFigure();
        }
        if (lastType & PathPointTypePathMarker)
            Dest.SetMarker();
        start = end;
    }
}

void PathToPoints(const TGPGraphicsPath& Path, TPointFDynArray& Points)
{
    auto copy = Path.Clone();
    copy->Flatten(nullptr, WarpFlatness);
    Points = copy->Points();
}

float EdgeXAt(float V, const TGPPointF& T, const TGPPointF& B, float Slope)
{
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

void WarpPointsHorz(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Top,
                    const TPointFDynArray& Bottom)
{
    const TGPPointF t0 = Top.front(), tn = Top.back();
    const TGPPointF b0 = Bottom.front(), bn = Bottom.back();
    const float sL = Quotient(double(b0.X) - t0.X, double(b0.Y) - t0.Y);
    const float sR = Quotient(double(bn.X) - tn.X, double(bn.Y) - tn.Y);
    const float wT = tn.X - t0.X;
    const float wB = bn.X - b0.X;
    for (int i = 0; i < Count; ++i) {
        TGPPointF& p = Points[i];
        const float u = Quotient(double(p.X) - R.X, R.Width);
        const float v = Quotient(double(p.Y) - R.Y, R.Height);
        const float xl = EdgeXAt(v, t0, b0, sL);
        const float xr = EdgeXAt(v, tn, bn, sR);
        const float yt = SideYAt(u, Top, wT);
        const float yb = SideYAt(u, Bottom, wB);
        p.X = static_cast<float>(xl + double(u) * (double(xr) - xl));
        p.Y = static_cast<float>(yt + double(v) * (double(yb) - yt));
    }
}

void WarpPointsVert(const TGPRectF& R, TGPPointF* Points, int Count, const TPointFDynArray& Left,
                    const TPointFDynArray& Right)
{
    const TGPPointF l0 = Left.front(), ln = Left.back();
    const TGPPointF r0 = Right.front(), rn = Right.back();
    const float sT = Quotient(double(r0.Y) - l0.Y, double(r0.X) - l0.X);
    const float sB = Quotient(double(rn.Y) - ln.Y, double(rn.X) - ln.X);
    const float hL = ln.Y - l0.Y;
    const float hR = rn.Y - r0.Y;
    for (int i = 0; i < Count; ++i) {
        TGPPointF& p = Points[i];
        const float u = Quotient(double(p.X) - R.X, R.Width);
        const float v = Quotient(double(p.Y) - R.Y, R.Height);
        const float yt = EdgeYAt(u, l0, r0, sT);
        const float yb = EdgeYAt(u, ln, rn, sB);
        const float xl = SideXAt(v, Left, hL);
        const float xr = SideXAt(v, Right, hR);
        p.Y = static_cast<float>(yt + double(v) * (double(yb) - yt));
        p.X = static_cast<float>(xl + double(u) * (double(xr) - xl));
    }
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
        OutPath.Reset();
        OutPath.AddPath(SourcePath, false);
        return false;
    }
    TGPGraphicsPath work(FillModeAlternate);
    DensifyPath(SourcePath, work);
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
