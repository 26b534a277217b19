// How a path gradient brush works out its colours: from the centre out to
// the boundary, pixel by pixel, along the rays through the boundary's
// pieces.

#include "platform/gdiplus/gp_brush.h"

#include "platform/gdiplus/gp_brush_colours.h"
#include "platform/gdiplus/gp_masked_fill.h"
#include "platform/gdiplus/gp_path.h"

#include <QPointF>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A piece of a path gradient's boundary seen from the centre. A point v
// (relative to the centre) is Lambda A + Mu B; with both non-negative its
// ray from the centre crosses the piece at v / (Lambda + Mu), the part
// Mu / (Lambda + Mu) along it. Both are linear in v.
struct TGradientEdge {
    double Ax, Ay, Bx, By, Den;
    ARGB ColorA, ColorB;
    double Lambda(double x, double y) const { return (x * By - y * Bx) / Den; }
    double Mu(double x, double y) const { return (Ax * y - Ay * x) / Den; }
};

// A path gradient's colours from its boundary (position 0) to its centre
// (1) as a table of steps, each worked out when first needed, for one blend
// and colours.
struct TRampCache {
    static constexpr size_t kSteps = 1024;

    TGPGradientBlend Blend;
    ARGB EdgeColor = 0;
    ARGB CenterColor = 0;
    bool Gamma = false;
    std::vector<quint32> Ramp;
    std::vector<char> Known;

    bool Holds(const TGPGradientBlend& blend, ARGB edgeColor, ARGB centerColor, bool gamma) const
    {
        return !Ramp.empty() && EdgeColor == edgeColor && CenterColor == centerColor && Gamma == gamma
            && Blend == blend;
    }

    // The premultiplied colour of the step nearest to position (0 .. 1).
    quint32 Colour(double position)
    {
        const size_t k = size_t(position * kSteps + 0.5);
        if (!Known[k])
            Work(k);
        return Ramp[k];
    }

    // Every step, for threads that read the table side by side.
    void WorkAll()
    {
        for (size_t k = 0; k < Ramp.size(); ++k)
            if (!Known[k])
                Work(k);
    }

private:
    void Work(size_t k)
    {
        Ramp[k] = qPremultiply(Blend.ColorAt(double(k) / kSteps, EdgeColor, CenterColor, Gamma));
        Known[k] = true;
    }
};

// The table for blend and colours, kept past the brush: the motifs of a
// pattern are brushes of their own with the same blend and colours, a few
// per thread, as the kinds of a pattern's motifs (the stars of three
// kinds) take turns.
TRampCache& KeptRamp(const TGPGradientBlend& blend, ARGB edgeColor, ARGB centerColor, bool gamma)
{
    constexpr size_t kRampsKept = 4;
    thread_local std::array<TRampCache, kRampsKept> kept;
    thread_local size_t next = 0;
    const auto held = std::find_if(kept.begin(), kept.end(), [&](const TRampCache& ramp) {
        return ramp.Holds(blend, edgeColor, centerColor, gamma);
    });
    if (held != kept.end())
        return *held;
    TRampCache& made = kept[next];
    next = (next + 1) % kRampsKept;
    made.Blend = blend;
    made.EdgeColor = edgeColor;
    made.CenterColor = centerColor;
    made.Gamma = gamma;
    made.Ramp.assign(TRampCache::kSteps + 1, 0);
    made.Known.assign(TRampCache::kSteps + 1, false);
    return made;
}

// How many bands InBands cuts lines into, for work units of work in all:
// one thread per band where the machine has cores for them, but only where
// every band has enough work to outweigh starting a thread; small motifs
// stay in the calling thread.
int BandCount(int lines, qint64 work)
{
    constexpr int kMinLines = 16;
    constexpr qint64 kMinWork = 64 * 1024;
    const int bands = int(std::min<qint64>({QThread::idealThreadCount(), lines / kMinLines, work / kMinWork}));
    return std::clamp(bands, 1, 16);
}

// Runs work(first, end) over bands of the lines 0 .. lines - 1, each band
// but the first in a thread of its own.
void InBands(int lines, int bands, const std::function<void(int, int)>& work)
{
    if (bands == 1) {
        work(0, lines);
        return;
    }
    std::vector<std::thread> threads;
    for (int b = 1; b < bands; ++b)
        threads.emplace_back(work, lines * b / bands, lines * (b + 1) / bands);
    work(0, lines / bands);
    for (std::thread& t : threads)
        t.join();
}

// How far below 0 Lambda or Mu of a piece of the boundary may come out and
// still count as a crossing. A ray through a corner of the boundary runs
// along both pieces that meet there, and rounding can put it just outside
// each of them; the pixels on it (a star's centre line) would get no colour.
constexpr double kOnEdge = 1e-9;

// Narrows [lo, hi] towards the pixels i where f0 + i df >= -kOnEdge, keeping
// one pixel to spare each side for the exact test.
void NarrowToNonNegative(double f0, double df, int& lo, int& hi)
{
    if (df == 0) {
        if (f0 < -kOnEdge)
            hi = lo - 1;
        return;
    }
    const double bound = (-kOnEdge - f0) / df;
    const double limit = double(hi) + 2;
    if (df > 0)
        lo = std::max(lo, int(std::clamp(std::floor(bound) - 1, -1.0, limit)));
    else
        hi = std::min(hi, int(std::clamp(std::ceil(bound) + 1, -1.0, limit)));
}

struct TLinePoint {
    double X, Y;
};

// Cuts the polygon in (count points) by the half-plane f0 + f1 x + f2 y >=
// -slack into out (room for count + 1 points); returns out's count.
int ClipToHalfPlane(const TLinePoint* in, int count, const double f[3], double slack, TLinePoint* out)
{
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        const TLinePoint& a = in[k];
        const TLinePoint& b = in[(k + 1) % count];
        const double fa = f[0] + f[1] * a.X + f[2] * a.Y + slack;
        const double fb = f[0] + f[1] * b.X + f[2] * b.Y + slack;
        if (fa >= 0)
            out[kept++] = a;
        if ((fa >= 0) != (fb >= 0)) {
            const double t = fa / (fa - fb);
            out[kept++] = {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
        }
    }
    return kept;
}

// A function f(i, j) = F[0] + F[1] i + F[2] j of the pixel (i, j) of a
// picture, with a slack far beyond what rounding can move its value by
// within the picture: where f < -Slack, f computed any way is negative.
struct TPixelPlane {
    double F[3];
    double Slack;
    // Where f = -Slack on line j: at pixel BoundAt0 + j * BoundPerLine,
    // with a sixteenth of a pixel to spare on the side of the pixels kept.
    double BoundAt0 = 0;
    double BoundPerLine = 0;

    TPixelPlane(double f0, double fi, double fj, int width, int height)
        : F{f0, fi, fj},
          Slack(kOnEdge + 0.01 * (std::abs(fi) + std::abs(fj))
                + 1e-9 * (std::abs(f0) + std::abs(fi) * (width + 1) + std::abs(fj) * (height + 1)))
    {
        constexpr double kSpare = 1.0 / 16;
        if (fi != 0) {
            BoundAt0 = (-Slack - f0) / fi + (fi > 0 ? -kSpare : kSpare);
            BoundPerLine = -fj / fi;
        }
    }

    // f on pixel 0 of line j.
    double AtLine(int j) const { return F[0] + j * F[2]; }

    // Narrows [lo, hi] to about the pixels i of line j where f >= -Slack:
    // the slack already holds every pixel the exact test can let through,
    // and each pixel more is visited by every piece of the boundary on
    // every line.
    void Narrow(int j, double& lo, double& hi) const
    {
        const double bound = BoundAt0 + j * BoundPerLine;
        if (F[1] > 0)
            lo = std::max(lo, bound);
        else if (F[1] < 0)
            hi = std::min(hi, bound);
        else if (AtLine(j) < -Slack)
            hi = lo - 1;
    }
};

// The smallest whole number from x up, and the largest from x down, kept
// within [lo, hi]; without a call to the library for a few pixels' range.
int CeilIn(double x, int lo, int hi)
{
    const double kept = std::clamp(x, double(lo), double(hi));
    const int whole = int(kept);
    return whole < kept ? whole + 1 : whole;
}

int FloorIn(double x, int lo, int hi)
{
    const double kept = std::clamp(x, double(lo), double(hi));
    const int whole = int(kept);
    return whole > kept ? whole - 1 : whole;
}

// The lines first .. last of a picture of width x height pixels, pixel
// (i, j) on line j, where g and h can both be non-negative; last < first
// where they never are. The result errs on the wide side.
void LinesWhereBothHold(const TPixelPlane& g, const TPixelPlane& h, int width, int height, int& first, int& last)
{
    const TLinePoint corners[4] = {{-1, -1}, {double(width), -1}, {double(width), double(height)},
                                   {-1, double(height)}};
    TLinePoint once[5], twice[6];
    const int n1 = ClipToHalfPlane(corners, 4, g.F, g.Slack, once);
    const int n2 = n1 > 0 ? ClipToHalfPlane(once, n1, h.F, h.Slack, twice) : 0;
    first = 0;
    last = -1;
    if (n2 == 0)
        return;
    double top = twice[0].Y, bottom = twice[0].Y;
    for (int k = 1; k < n2; ++k) {
        top = std::min(top, twice[k].Y);
        bottom = std::max(bottom, twice[k].Y);
    }
    first = int(std::clamp(std::floor(top) - 1, 0.0, double(height)));
    last = int(std::clamp(std::ceil(bottom) + 1, -1.0, double(height - 1)));
}

// How far a brush unit stretches at most on the device, for the device to
// brush map; 0 where the map is not affine.
double DeviceScale(const QTransform& deviceToBrush)
{
    if (!deviceToBrush.isAffine())
        return 0;
    const QTransform toDevice = deviceToBrush.inverted();
    return std::sqrt(std::max(toDevice.m11() * toDevice.m11() + toDevice.m12() * toDevice.m12(),
                              toDevice.m21() * toDevice.m21() + toDevice.m22() * toDevice.m22()));
}

// Into how many lines a cubic curve is cut, so that none strays from the
// curve by more than an eighth of a device pixel (with deviceScale device
// pixels per unit; 0: unknown, the most pieces); a small curve needs few.
// The lines only set where the colours run to, not what is covered: an
// eighth of a pixel moves a colour by less than one of 256 steps where the
// ramp runs over 32 pixels or more, and every line costs a visit on every
// pixel line its wedge crosses.
int CurvePieces(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double deviceScale)
{
    constexpr int kMostPieces = 24;
    constexpr double kTolerance = 0.125;
    const QPointF a = p0 - 2 * p1 + p2, b = p1 - 2 * p2 + p3;
    const double bend = std::max(std::hypot(a.x(), a.y()), std::hypot(b.x(), b.y())) * deviceScale;
    if (!(deviceScale > 0) || !std::isfinite(bend))
        return kMostPieces;
    // A cubic strays from its chords by at most 6 * bend / (8 * pieces^2).
    return int(std::clamp(std::ceil(std::sqrt(0.75 * bend / kTolerance)), 1.0, double(kMostPieces)));
}

// Whether every ray from the centre crosses the boundary's pieces exactly
// once: all of them turn the same way about the centre, and the ray along
// the x axis crosses one (crossings of a ray in one turning sense count the
// times the boundary winds about the centre). Then the piece whose wedge
// holds a point is the only one that can give it a colour.
bool StarShaped(const std::vector<TGradientEdge>& edges)
{
    if (edges.empty())
        return false;
    const bool turn = edges[0].Den > 0;
    int crossings = 0;
    for (const TGradientEdge& e : edges) {
        if ((e.Den > 0) != turn)
            return false;
        // The piece crosses the axis at x = Den / (By - Ay): ahead of the
        // centre where the two have the same sign.
        if ((e.Ay >= 0) != (e.By >= 0) && (e.Den > 0) == (e.By > e.Ay))
            ++crossings;
    }
    return crossings == 1;
}

// Which pieces of the boundary each line of a picture visits, and, where
// the map from pixels to brush space is affine, the planes of their Lambda
// and Mu, which rule out cheaply the lines and pixels a piece misses.
struct TEdgeLines {
    std::vector<double> StepL, StepM;
    std::vector<std::pair<TPixelPlane, TPixelPlane>> Planes;
    // The pieces line j visits, in their order: LineEdges[LineStart[j]] ..
    // LineEdges[LineStart[j + 1] - 1].
    std::vector<int> LineStart, LineEdges;

    TEdgeLines(const std::vector<TGradientEdge>& edges, const QTransform& map, const QPointF& center, const QRect& rect)
        : StepL(edges.size()), StepM(edges.size()), LineStart(size_t(rect.height()) + 1, 0)
    {
        const int width = rect.width(), height = rect.height();
        const bool affine = map.isAffine();
        const QPointF origin = map.map(QPointF(rect.x() + 0.5, rect.y() + 0.5)) - center;
        std::vector<std::pair<int, int>> reach(edges.size(), {0, height - 1});
        for (size_t k = 0; k < edges.size(); ++k) {
            const TGradientEdge& e = edges[k];
            StepL[k] = e.Lambda(map.m11(), map.m12());
            StepM[k] = e.Mu(map.m11(), map.m12());
            if (!affine)
                continue;
            Planes.emplace_back(
                TPixelPlane(e.Lambda(origin.x(), origin.y()), StepL[k], e.Lambda(map.m21(), map.m22()), width, height),
                TPixelPlane(e.Mu(origin.x(), origin.y()), StepM[k], e.Mu(map.m21(), map.m22()), width, height));
            LinesWhereBothHold(Planes[k].first, Planes[k].second, width, height, reach[k].first, reach[k].second);
        }
        for (size_t k = 0; k < edges.size(); ++k)
            for (int j = reach[k].first; j <= reach[k].second; ++j)
                ++LineStart[size_t(j) + 1];
        for (int j = 0; j < height; ++j)
            LineStart[size_t(j) + 1] += LineStart[size_t(j)];
        LineEdges.resize(size_t(LineStart.back()));
        std::vector<int> fill(LineStart.begin(), LineStart.end() - 1);
        for (size_t k = 0; k < edges.size(); ++k)
            for (int j = reach[k].first; j <= reach[k].second; ++j)
                LineEdges[size_t(fill[size_t(j)]++)] = int(k);
    }

    // Narrows [lo, hi] (pixels of line j, within width) to about those of
    // piece k's pixels the exact test can let through; false where none is
    // left. Only where the map is affine.
    bool Narrow(size_t k, int j, int width, int& lo, int& hi) const
    {
        double roughLo = lo, roughHi = hi;
        Planes[k].first.Narrow(j, roughLo, roughHi);
        Planes[k].second.Narrow(j, roughLo, roughHi);
        if (roughLo > roughHi)
            return false;
        lo = CeilIn(roughLo, 0, width);
        hi = FloorIn(roughHi, -1, width - 1);
        return lo <= hi;
    }
};

// Where a direction (x, y), not (0, 0), points, as a number from 0 to 4
// that grows with its angle from the x axis as the angle does.
double PseudoAngle(double x, double y)
{
    const double p = x / (std::abs(x) + std::abs(y));
    return y >= 0 ? 1 - p : 3 + p;
}

// A boundary that every ray from the centre crosses once, its pieces in
// turn about the centre, swept a line of the picture at a time: along a
// line the pixels' rays turn one way, so the pieces are met in their order,
// and each gives the pixels of its wedge their Lambda and Mu at once.
class TStarSweep {
public:
    TStarSweep(const std::vector<TGradientEdge>& edges, const QTransform& map, const QPointF& center, const QRect& rect)
        : FWedges(edges.size()), FTurns(edges.size()), FLeft(edges[0].Den > 0),
          FOrigin(map.map(QPointF(rect.x() + 0.5, rect.y() + 0.5)) - center), FAcross(map.m11(), map.m12()),
          FDown(map.m21(), map.m22())
    {
        FStart = PseudoAngle(edges[0].Ax, edges[0].Ay);
        for (size_t k = 0; k < edges.size(); ++k) {
            const TGradientEdge& e = edges[k];
            FWedges[k] = {e.Lambda(FOrigin.x(), FOrigin.y()), e.Lambda(FDown.x(), FDown.y()),
                          e.Lambda(FAcross.x(), FAcross.y()), e.Mu(FOrigin.x(), FOrigin.y()),
                          e.Mu(FDown.x(), FDown.y()), e.Mu(FAcross.x(), FAcross.y())};
            FTurns[k] = Turned(e.Ax, e.Ay);
        }
        // The pixel where the centre lies: FOrigin + line FDown + pixel
        // FAcross = 0.
        const double det = FAcross.x() * FDown.y() - FAcross.y() * FDown.x();
        if (det != 0) {
            FCenterPixel = (FOrigin.y() * FDown.x() - FOrigin.x() * FDown.y()) / det;
            FCenterLine = (FOrigin.x() * FAcross.y() - FOrigin.y() * FAcross.x()) / det;
        }
    }

    int Pieces() const { return int(FWedges.size()); }

    // Calls shade(i, sum) with sum = Lambda + Mu of the crossing for every
    // pixel i of lo .. hi on line j that a wedge holds.
    template <typename TShade>
    void Line(int j, int lo, int hi, const TShade& shade) const
    {
        Sweep(j, lo, hi, shade);
        // So near the centre that rounding blurs which wedge holds a pixel,
        // every piece that can take it is asked for the nearest crossing.
        if (std::abs(j - FCenterLine) <= 1)
            for (int i = int(std::clamp(std::ceil(FCenterPixel - 1), double(lo), double(hi) + 1));
                 i <= int(std::clamp(std::floor(FCenterPixel + 1), double(lo) - 1, double(hi))); ++i)
                shade(i, Nearest(j, i));
    }

private:
    // Lambda and Mu of a piece at pixel (0, 0), per line down and per pixel
    // across.
    struct TWedge {
        double L0, LDown, LAcross, M0, MDown, MAcross;
    };

    template <typename TShade>
    void Sweep(int j, int lo, int hi, const TShade& shade) const
    {
        const QPointF first = FOrigin + j * FDown + lo * FAcross;
        const double turn = first.x() * FAcross.y() - first.y() * FAcross.x();
        if (turn == 0) {
            // A line through the centre: its rays point two ways only.
            for (int i = lo; i <= hi; ++i)
                ShadeOne(j, i, shade);
            return;
        }
        // Whether the rays turn along the pieces' order going right.
        const bool forward = (turn > 0) == FLeft;
        const int count = int(FWedges.size());
        int k = Find(first);
        int cur = lo;
        // Each piece is passed at most once per turn round the centre; a
        // pixel no wedge takes (rounding on a ray) is left out.
        int idle = 0;
        while (cur <= hi) {
            const TWedge& w = FWedges[size_t(k)];
            const double l0 = w.L0 + j * w.LDown, m0 = w.M0 + j * w.MDown;
            // Going forward the pixels leave the wedge where Lambda turns
            // negative, going back where Mu does.
            const double f0 = forward ? l0 : m0, df = forward ? w.LAcross : w.MAcross;
            int last = hi;
            if (df < 0)
                last = int(std::clamp(std::floor((-kOnEdge - f0) / df), double(cur) - 1, double(hi)));
            for (int i = cur; i <= last; ++i) {
                const double l = l0 + i * w.LAcross, m = m0 + i * w.MAcross;
                if (l >= -kOnEdge && m >= -kOnEdge)
                    shade(i, l + m);
            }
            if (last >= cur) {
                cur = last + 1;
                idle = 0;
            } else if (++idle > count) {
                ++cur;
                idle = 0;
                if (cur <= hi)
                    k = Find(FOrigin + j * FDown + cur * FAcross);
                continue;
            }
            k = forward ? (k + 1 == count ? 0 : k + 1) : (k == 0 ? count - 1 : k - 1);
        }
    }

    // The largest Lambda + Mu of pixel (i, j) over the pieces whose wedges
    // hold it; 0 where none does.
    double Nearest(int j, int i) const
    {
        double nearest = 0;
        for (const TWedge& w : FWedges) {
            const double l = w.L0 + j * w.LDown + i * w.LAcross, m = w.M0 + j * w.MDown + i * w.MAcross;
            if (l >= -kOnEdge && m >= -kOnEdge)
                nearest = std::max(nearest, l + m);
        }
        return nearest;
    }

    // How far the boundary turns from its first corner to (x, y), 0 .. 4.
    double Turned(double x, double y) const
    {
        const double d = FLeft ? PseudoAngle(x, y) - FStart : FStart - PseudoAngle(x, y);
        return d < 0 ? d + 4 : d;
    }

    // The piece whose wedge holds relative point v (not the centre).
    int Find(const QPointF& v) const
    {
        const auto after = std::upper_bound(FTurns.begin(), FTurns.end(), Turned(v.x(), v.y()));
        return int(after - FTurns.begin()) - 1;
    }

    template <typename TShade>
    void ShadeOne(int j, int i, const TShade& shade) const
    {
        const QPointF v = FOrigin + j * FDown + i * FAcross;
        if (v.x() == 0 && v.y() == 0)
            return;
        const TWedge& w = FWedges[size_t(Find(v))];
        const double l = w.L0 + j * w.LDown + i * w.LAcross, m = w.M0 + j * w.MDown + i * w.MAcross;
        if (l >= -kOnEdge && m >= -kOnEdge)
            shade(i, l + m);
    }

    std::vector<TWedge> FWedges;
    // How far each piece's first corner lies round from the first one's,
    // growing with the pieces' order.
    std::vector<double> FTurns;
    // Whether the pieces run anticlockwise about the centre (in brush space).
    bool FLeft;
    double FStart = 0;
    QPointF FOrigin, FAcross, FDown;
    // Where the centre lies in pixels across and lines down (far off where
    // the map has no inverse).
    double FCenterPixel = -1e9, FCenterLine = -1e9;
};

// A line's pixels lo .. hi whose colours are shown, after the coverage
// (premultiplied, of the picture's size, or null: all are): false where it
// leaves the whole line transparent.
bool ShownSpan(const QImage* coverage, int j, int& lo, int& hi)
{
    if (coverage) {
        const auto* weights = reinterpret_cast<const quint32*>(coverage->constScanLine(j));
        while (lo <= hi && weights[lo] >> 24 == 0)
            ++lo;
        while (hi >= lo && weights[hi] >> 24 == 0)
            --hi;
    }
    return lo <= hi;
}

}  // namespace

// What painting a path gradient on a target needs.
struct TGPPathGradientBrush::TSetup {
    QRect Rect;
    // Device pixel to brush space, and the centre in brush space.
    QTransform Map;
    QPointF Center;
    // The boundary as pieces in brush space, each with the colours at its
    // ends, relative to the centre.
    std::vector<TGradientEdge> Edges;
    // The ramp from the boundary to the centre, where the boundary has one
    // colour or preset colours replace it; else null.
    TRampCache* Ramp = nullptr;
};

bool TGPPathGradientBrush::Prepare(const TGPBrushTarget& target, TSetup& setup) const
{
    if (GetPointCount() < 2 || target.DeviceRect.isEmpty() || !DeviceToBrush(target, setup.Map))
        return false;
    setup.Rect = target.DeviceRect;
    // Curves are cut into short lines whose colours run from the curve's
    // start point to its end point.
    const QPointF c(FCenter.X, FCenter.Y);
    setup.Center = c;
    const double deviceScale = DeviceScale(setup.Map);
    std::vector<TGradientEdge>& edges = setup.Edges;
    auto addEdge = [&](QPointF a, QPointF b, ARGB ca, ARGB cb) {
        a -= c;
        b -= c;
        const double den = a.x() * b.y() - a.y() * b.x();
        // A piece in line with the centre is crossed by no ray beyond it.
        // Nor is one all but in line (a curve's end a hair's breadth from
        // the next one's start): its Lambda and Mu would be all rounding,
        // and the rays through it pass the pieces beside it within kOnEdge.
        if (std::abs(den) > 1e-12 * std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y()) && std::isfinite(den))
            edges.push_back({a.x(), a.y(), b.x(), b.y(), den, ca, cb});
    };
    const auto& pts = FPath->Points();
    const auto& types = FPath->Types();
    const int n = int(pts.size());
    auto at = [&](int k) { return QPointF(pts[size_t(k)].X, pts[size_t(k)].Y); };
    int start = 0;
    for (int i = 0; i < n;) {
        const bool figureEnd = i + 1 == n || (types[size_t(i + 1)] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (figureEnd) {
            addEdge(at(i), at(start), BoundaryColor(i, 0), FSurround.size() == 1 ? FSurround[0] : BoundaryColor(start, 0));
            start = ++i;
            continue;
        }
        if ((types[size_t(i + 1)] & PathPointTypePathTypeMask) == PathPointTypeBezier && i + 3 < n) {
            const QPointF p0 = at(i), p1 = at(i + 1), p2 = at(i + 2), p3 = at(i + 3);
            const ARGB c0 = BoundaryColor(i, 0), c3 = FSurround.size() == 1 ? FSurround[0] : BoundaryColor(i + 3, 0);
            // Between equal colours every mix gives the same colour.
            const ARGB same = MixColours(c0, c3, 0, FGamma);
            auto along = [&](double f) { return c0 == c3 ? same : MixColours(c0, c3, f, FGamma); };
            const int pieces = CurvePieces(p0, p1, p2, p3, deviceScale);
            QPointF prev = p0;
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces, u = 1 - t;
                const QPointF p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
                addEdge(prev, p, along(double(k - 1) / pieces), along(t));
                prev = p;
            }
            i += 3;
        } else {
            addEdge(at(i), at(i + 1), BoundaryColor(i, 0), BoundaryColor(i, 1));
            ++i;
        }
    }
    bool oneEdgeColor = !edges.empty();
    for (const TGradientEdge& e : edges)
        oneEdgeColor = oneEdgeColor && e.ColorA == edges[0].ColorA && e.ColorB == edges[0].ColorA;
    if (oneEdgeColor || FBlend.HasPresetColors())
        setup.Ramp = &KeptRamp(FBlend, edges.empty() ? 0 : edges[0].ColorA, FCenterColor, FGamma);
    return true;
}

namespace {

// The colours of a path gradient whose colour follows its ramp alone, under
// an affine map, a line of its picture at a time: only the nearest crossing
// counts, not its piece. A star-shaped boundary is swept; any other keeps
// the largest Lambda + Mu per pixel over the pieces whose wedges reach it.
class TRampLines {
public:
    TRampLines(const std::vector<TGradientEdge>& edges, const QTransform& map, const QPointF& center, const QRect& rect,
               TRampCache& ramp, ARGB centerColor)
        : FMap(map), FCenter(center), FRect(rect), FRamp(ramp), FCenterColor(qPremultiply(centerColor))
    {
        if (StarShaped(edges))
            FStar.emplace(edges, map, center, rect);
        else
            FEdges.emplace(edges, map, center, rect);
    }

    // Visits of pieces to lines in all, for the work there is: a sweep
    // passes about a quarter of the pieces on a line.
    qint64 Visits() const
    {
        return FEdges ? qint64(FEdges->LineEdges.size()) : qint64(FRect.height()) * (FStar->Pieces() / 4 + 1);
    }

    // The colours of pixels lo .. hi of line j into out (out[0]: pixel lo);
    // best has room for the line's pixels.
    void Line(int j, int lo, int hi, quint32* out, double* best) const
    {
        if (FStar) {
            std::fill(out, out + (hi - lo + 1), 0u);
            FStar->Line(j, lo, hi, [&](int i, double sum) { out[i - lo] = Shade(sum, i, j); });
            return;
        }
        const int width = FRect.width();
        std::fill(best + lo, best + hi + 1, 0.0);
        for (int v = FEdges->LineStart[size_t(j)]; v < FEdges->LineStart[size_t(j) + 1]; ++v) {
            const size_t k = size_t(FEdges->LineEdges[size_t(v)]);
            int first = lo, last = hi;
            if (!FEdges->Narrow(k, j, width, first, last))
                continue;
            const double l0 = FEdges->Planes[k].first.AtLine(j), dl = FEdges->StepL[k];
            const double m0 = FEdges->Planes[k].second.AtLine(j), dm = FEdges->StepM[k];
            for (int i = first; i <= last; ++i) {
                const double l = l0 + i * dl, m = m0 + i * dm;
                if (l >= -kOnEdge && m >= -kOnEdge)
                    best[size_t(i)] = std::max(best[size_t(i)], l + m);
            }
        }
        for (int i = lo; i <= hi; ++i)
            out[i - lo] = Shade(best[size_t(i)], i, j);
    }

private:
    // The colour of pixel (i, j) whose nearest crossing lies at sum =
    // Lambda + Mu (0: none).
    quint32 Shade(double sum, int i, int j) const
    {
        // Beyond the boundary: outside the path, not painted.
        if (sum > 0)
            return sum > 1 / (1 - 1e-9) ? 0 : FRamp.Colour(std::clamp(1 - sum, 0.0, 1.0));
        return AtCenter(i, j) ? FCenterColor : 0;
    }

    // The relative position of pixel 0 of line j.
    QPointF LineStart(int j) const { return FMap.map(QPointF(FRect.x() + 0.5, FRect.y() + j + 0.5)) - FCenter; }

    // Whether pixel (i, j)'s centre lies on the brush's centre, which no
    // ray leaves.
    bool AtCenter(int i, int j) const
    {
        const QPointF p0 = LineStart(j);
        return p0.x() + i * FMap.m11() == 0 && p0.y() + i * FMap.m12() == 0;
    }

    std::optional<TStarSweep> FStar;
    std::optional<TEdgeLines> FEdges;
    QTransform FMap;
    QPointF FCenter;
    QRect FRect;
    TRampCache& FRamp;
    quint32 FCenterColor;
};

// The work of rendering rect with visits of pieces to lines in all: a
// pixel costs about a quarter of a piece's visit to a line.
qint64 RenderWork(qint64 visits, const QRect& rect)
{
    return visits * 4 + qint64(rect.height()) * rect.width();
}

// TRampLines for a fill, a line of the device at a time, from any number
// of threads at once.
class TRampLineColours : public TGPLineColours {
public:
    TRampLineColours(TRampLines lines, const QRect& rect) : FRect(rect), FLines(std::move(lines)) {}

    void Line(int x, int y, int count, quint32* out) override
    {
        // The target's pixels alone have colours.
        const int j = y - FRect.y();
        const int lo = std::max(x, FRect.left()), hi = std::min(x + count - 1, FRect.right());
        if (j < 0 || j >= FRect.height() || lo > hi) {
            std::fill(out, out + count, 0u);
            return;
        }
        std::fill(out, out + (lo - x), 0u);
        std::fill(out + (hi - x + 1), out + count, 0u);
        // Each thread's own room for the nearest crossings of a line.
        thread_local std::vector<double> best;
        if (best.size() < size_t(FRect.width()))
            best.resize(size_t(FRect.width()));
        FLines.Line(j, lo - FRect.x(), hi - FRect.x(), out + (lo - x), best.data());
    }

private:
    QRect FRect;
    TRampLines FLines;
};

}  // namespace

std::unique_ptr<TGPLineColours> TGPPathGradientBrush::LineColours(const TGPBrushTarget& target) const
{
    TSetup setup;
    if (FWrap != WrapModeClamp || FFocusX != 0 || FFocusY != 0 || !Prepare(target, setup) || !setup.Ramp
        || !setup.Map.isAffine())
        return nullptr;
    // The lines of a large area are asked for by several threads at once:
    // the ramp is worked out whole before.
    if (FillsInThreads(setup.Rect))
        setup.Ramp->WorkAll();
    return std::make_unique<TRampLineColours>(
        TRampLines(setup.Edges, setup.Map, setup.Center, setup.Rect, *setup.Ramp, FCenterColor), setup.Rect);
}

QImage TGPPathGradientBrush::Render(const TGPBrushTarget& target) const
{
    TSetup setup;
    if (!Prepare(target, setup))
        return QImage();
    QImage image(target.DeviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    const QRect& r = setup.Rect;
    const QTransform& map = setup.Map;
    const QPointF& c = setup.Center;
    const std::vector<TGradientEdge>& edges = setup.Edges;
    const int width = image.width();
    const int height = image.height();
    // Outside its bounds a tiling brush repeats the bounds' picture.
    TGPRectF bounds;
    FPath->GetBounds(bounds);
    const bool tiled = FWrap != WrapModeClamp && bounds.Width > 0 && bounds.Height > 0;
    const bool focused = FFocusX != 0 || FFocusY != 0;

    // The colour of relative point (vx, vy) whose nearest boundary crossing
    // is edge e at sum = Lambda + Mu (0: none) and mu.
    auto shade = [&](double vx, double vy, const TGradientEdge* e, double sum, double mu) -> quint32 {
        if (vx == 0 && vy == 0)
            return qPremultiply(FCenterColor);
        // Beyond the boundary: outside the path, not painted.
        if (!e || !(sum > 0) || sum > 1 / (1 - 1e-9))
            return 0;
        double t = sum;
        if (focused) {
            const double focus = std::hypot(vx * FFocusX, vy * FFocusY) / std::hypot(vx, vy);
            t = focus >= 1 ? 0 : std::max(0.0, (t - focus) / (1 - focus));
        }
        const double position = std::clamp(1 - t, 0.0, 1.0);
        if (setup.Ramp)
            return setup.Ramp->Colour(position);
        const ARGB edgeColor = MixColours(e->ColorA, e->ColorB, std::clamp(mu / sum, 0.0, 1.0), FGamma);
        return qPremultiply(FBlend.ColorAt(position, edgeColor, FCenterColor, FGamma));
    };

    const bool flipX = FWrap == WrapModeTileFlipX || FWrap == WrapModeTileFlipXY;
    const bool flipY = FWrap == WrapModeTileFlipY || FWrap == WrapModeTileFlipXY;
    if (tiled) {
        for (int j = 0; j < height; ++j) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(j));
            for (int i = 0; i < width; ++i) {
                QPointF p = map.map(QPointF(r.x() + i + 0.5, r.y() + j + 0.5));
                p.setX(bounds.X + bounds.Width * WrapPosition((p.x() - bounds.X) / bounds.Width, flipX));
                p.setY(bounds.Y + bounds.Height * WrapPosition((p.y() - bounds.Y) / bounds.Height, flipY));
                const double vx = p.x() - c.x(), vy = p.y() - c.y();
                const TGradientEdge* hit = nullptr;
                double best = 0, bestMu = 0;
                for (const TGradientEdge& e : edges) {
                    const double l = e.Lambda(vx, vy), m = e.Mu(vx, vy);
                    if (l >= -kOnEdge && m >= -kOnEdge && l + m > best) {
                        best = l + m;
                        bestMu = m;
                        hit = &e;
                    }
                }
                line[i] = shade(vx, vy, hit, best, bestMu);
            }
        }
        return image;
    }

    // Along a scan line Lambda and Mu of every edge are linear, so each edge
    // is visited only over the pixels whose rays can cross it, and only on
    // the lines its wedge (seen from the centre) reaches. Bands of lines are
    // rendered side by side; they get the whole ramp first.
    // The threads write their own lines of the one buffer.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The pixels of a line that are shown: those the coverage leaves
    // transparent keep no colour.
    const QImage* coverage =
        target.Coverage && target.Coverage->size() == image.size() && target.Coverage->depth() == 32 ? target.Coverage
                                                                                                     : nullptr;
    // A line's shown span; a line that shows nothing is cleared at once,
    // the rest of one that does when its colours are in.
    const auto openLine = [&](int j, quint32*& line, int& shownLo, int& shownHi) {
        line = reinterpret_cast<quint32*>(bits + j * stride);
        shownLo = 0;
        shownHi = width - 1;
        if (ShownSpan(coverage, j, shownLo, shownHi)) {
            std::fill(line, line + shownLo, 0u);
            std::fill(line + shownHi + 1, line + width, 0u);
            return true;
        }
        std::fill(line, line + width, 0u);
        return false;
    };
    const auto bandsFor = [&](qint64 visits) {
        const int bands = BandCount(height, RenderWork(visits, r));
        if (bands > 1 && setup.Ramp)
            setup.Ramp->WorkAll();
        return bands;
    };
    const bool affine = map.isAffine();
    if (affine && setup.Ramp && !focused) {
        const TRampLines lines(edges, map, c, r, *setup.Ramp, FCenterColor);
        InBands(height, bandsFor(lines.Visits()), [&](int firstLine, int endLine) {
            std::vector<double> best(static_cast<size_t>(width));
            for (int j = firstLine; j < endLine; ++j) {
                quint32* line = nullptr;
                int shownLo = 0, shownHi = 0;
                if (openLine(j, line, shownLo, shownHi))
                    lines.Line(j, shownLo, shownHi, line + shownLo, best.data());
            }
        });
        return image;
    }
    const TEdgeLines edgeLines(edges, map, c, r);
    const double stepX = map.m11(), stepY = map.m12();
    InBands(height, bandsFor(qint64(edgeLines.LineEdges.size())), [&](int firstLine, int endLine) {
        const size_t pixels = size_t(width);
        std::vector<double> best(pixels), bestMu(pixels);
        std::vector<const TGradientEdge*> hit(pixels);
        for (int j = firstLine; j < endLine; ++j) {
            quint32* line = nullptr;
            int shownLo = 0, shownHi = 0;
            if (!openLine(j, line, shownLo, shownHi))
                continue;
            const QPointF p0 = map.map(QPointF(r.x() + 0.5, r.y() + j + 0.5)) - c;
            std::fill(best.begin() + shownLo, best.begin() + shownHi + 1, 0.0);
            std::fill(hit.begin() + shownLo, hit.begin() + shownHi + 1, nullptr);
            for (int v = edgeLines.LineStart[size_t(j)]; v < edgeLines.LineStart[size_t(j) + 1]; ++v) {
                const size_t k = size_t(edgeLines.LineEdges[size_t(v)]);
                // Either way [lo, hi] holds every pixel the exact test below
                // lets through that is shown.
                int lo = shownLo, hi = shownHi;
                if (affine && !edgeLines.Narrow(k, j, width, lo, hi))
                    continue;
                const TGradientEdge& e = edges[k];
                // The planes give Lambda and Mu of the line's first pixel
                // without a division.
                const double l0 = affine ? edgeLines.Planes[k].first.AtLine(j) : e.Lambda(p0.x(), p0.y());
                const double m0 = affine ? edgeLines.Planes[k].second.AtLine(j) : e.Mu(p0.x(), p0.y());
                const double dl = edgeLines.StepL[k], dm = edgeLines.StepM[k];
                if (!affine) {
                    NarrowToNonNegative(l0, dl, lo, hi);
                    NarrowToNonNegative(m0, dm, lo, hi);
                }
                for (int i = std::max(lo, 0); i <= hi && i < width; ++i) {
                    const double l = l0 + i * dl, m = m0 + i * dm;
                    if (l >= -kOnEdge && m >= -kOnEdge && l + m > best[size_t(i)]) {
                        best[size_t(i)] = l + m;
                        bestMu[size_t(i)] = m;
                        hit[size_t(i)] = &e;
                    }
                }
            }
            for (int i = shownLo; i <= shownHi; ++i)
                line[i] = shade(p0.x() + i * stepX, p0.y() + i * stepY, hit[size_t(i)], best[size_t(i)],
                                bestMu[size_t(i)]);
        }
    });
    return image;
}
