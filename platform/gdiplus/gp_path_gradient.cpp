// How a path gradient brush works out its colours: from the centre out to
// the boundary, pixel by pixel, along the rays through the boundary's
// pieces.

#include "platform/gdiplus/gp_brush.h"

#include "platform/gdiplus/gp_brush_colours.h"
#include "platform/gdiplus/gp_path.h"

#include <QPointF>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// What a blend is made of, to tell blends apart.
struct TBlendKey {
    std::vector<float> Factors, Positions;
    std::vector<ARGB> Presets;
    std::vector<float> PresetPositions;

    explicit TBlendKey(const TGPGradientBlend& blend)
        : Factors(size_t(blend.GetBlendCount())), Positions(Factors.size()),
          Presets(size_t(blend.GetInterpolationColorCount())), PresetPositions(Presets.size())
    {
        blend.GetBlend(Factors.data(), Positions.data(), int(Factors.size()));
        blend.GetInterpolationColors(Presets.data(), PresetPositions.data(), int(Presets.size()));
    }
    bool operator==(const TBlendKey&) const = default;
};

// A path gradient's colours from its boundary to its centre as a table of
// steps, each worked out when first needed, for one blend and colours.
struct TRampCache {
    TBlendKey Blend{TGPGradientBlend()};
    ARGB EdgeColor = 0;
    ARGB CenterColor = 0;
    bool Gamma = false;
    std::vector<quint32> Ramp;
    std::vector<char> Known;

    bool Holds(const TBlendKey& blend, ARGB edgeColor, ARGB centerColor, bool gamma) const
    {
        return !Ramp.empty() && EdgeColor == edgeColor && CenterColor == centerColor && Gamma == gamma
            && Blend == blend;
    }
};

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

}  // namespace

QImage TGPPathGradientBrush::Render(const TGPBrushTarget& target) const
{
    QTransform map;
    if (GetPointCount() < 2 || !DeviceToBrush(target, map))
        return QImage();

    // The boundary as edges in brush space, each with the colours at its
    // ends; curves are cut into short lines whose colours run from the
    // curve's start point to its end point.
    const QPointF c(FCenter.X, FCenter.Y);
    const double deviceScale = DeviceScale(map);
    std::vector<TGradientEdge> edges;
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

    QImage image(target.DeviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    const QRect& r = target.DeviceRect;
    const int width = image.width();
    // Outside its bounds a tiling brush repeats the bounds' picture.
    TGPRectF bounds;
    FPath->GetBounds(bounds);
    const bool tiled = FWrap != WrapModeClamp && bounds.Width > 0 && bounds.Height > 0;

    // The ramp from the boundary (position 0) to the centre (1) as a table,
    // where the boundary has one colour or preset colours replace it.
    bool oneEdgeColor = !edges.empty();
    for (const TGradientEdge& e : edges)
        oneEdgeColor = oneEdgeColor && e.ColorA == edges[0].ColorA && e.ColorB == edges[0].ColorA;
    // A small motif uses few of its steps, so a step is worked out when
    // first needed; bands side by side get the whole table first.
    // The motifs of a pattern are brushes of their own with the same blend
    // and colours, so the table outlives the brush, a few per thread: the
    // kinds of a pattern's motifs (the stars of three kinds) take turns.
    constexpr size_t kRampSteps = 1024;
    constexpr size_t kRampsKept = 4;
    const ARGB rampEdgeColor = edges.empty() ? 0 : edges[0].ColorA;
    auto rampStep = [&](size_t k) {
        return qPremultiply(FBlend.ColorAt(double(k) / kRampSteps, rampEdgeColor, FCenterColor, FGamma));
    };
    thread_local std::array<TRampCache, kRampsKept> keptRamps;
    thread_local size_t nextRamp = 0;
    TRampCache noRamp;
    TRampCache* usedRamp = &noRamp;
    if (oneEdgeColor || FBlend.HasPresetColors()) {
        TBlendKey key(FBlend);
        const auto held = std::find_if(keptRamps.begin(), keptRamps.end(), [&](const TRampCache& kept) {
            return kept.Holds(key, rampEdgeColor, FCenterColor, FGamma);
        });
        if (held != keptRamps.end()) {
            usedRamp = &*held;
        } else {
            usedRamp = &keptRamps[nextRamp];
            nextRamp = (nextRamp + 1) % kRampsKept;
            *usedRamp = {std::move(key), rampEdgeColor, FCenterColor, FGamma, std::vector<quint32>(kRampSteps + 1),
                         std::vector<char>(kRampSteps + 1, false)};
        }
    }
    std::vector<quint32>& ramp = usedRamp->Ramp;
    std::vector<char>& rampKnown = usedRamp->Known;
    const bool focused = FFocusX != 0 || FFocusY != 0;

    // The table's colour at position (0..1).
    const auto rampColor = [&](double position) {
        const size_t k = size_t(position * kRampSteps + 0.5);
        if (!rampKnown[k]) {
            ramp[k] = rampStep(k);
            rampKnown[k] = true;
        }
        return ramp[k];
    };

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
        if (!ramp.empty())
            return rampColor(position);
        const ARGB edgeColor = MixColours(e->ColorA, e->ColorB, std::clamp(mu / sum, 0.0, 1.0), FGamma);
        return qPremultiply(FBlend.ColorAt(position, edgeColor, FCenterColor, FGamma));
    };

    const bool flipX = FWrap == WrapModeTileFlipX || FWrap == WrapModeTileFlipXY;
    const bool flipY = FWrap == WrapModeTileFlipY || FWrap == WrapModeTileFlipXY;
    if (tiled) {
        for (int j = 0; j < image.height(); ++j) {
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
    // rendered side by side.
    const double stepX = map.m11(), stepY = map.m12();
    const size_t pixels = size_t(width);
    const int height = image.height();
    std::vector<double> edgeStepL(edges.size()), edgeStepM(edges.size());
    // Where the map is affine, Lambda and Mu of every edge are linear in the
    // pixel too; they rule out cheaply the lines and pixels an edge misses.
    const bool affine = map.isAffine();
    std::vector<std::pair<TPixelPlane, TPixelPlane>> planes;
    // The edges each line visits, in their order: line j's are
    // lineEdges[lineStart[j]] .. lineEdges[lineStart[j + 1] - 1].
    std::vector<int> lineStart(size_t(height) + 1, 0), lineEdges;
    {
        const QPointF origin = map.map(QPointF(r.x() + 0.5, r.y() + 0.5)) - c;
        std::vector<std::pair<int, int>> reach(edges.size(), {0, height - 1});
        for (size_t k = 0; k < edges.size(); ++k) {
            const TGradientEdge& e = edges[k];
            edgeStepL[k] = e.Lambda(stepX, stepY);
            edgeStepM[k] = e.Mu(stepX, stepY);
            if (affine) {
                planes.emplace_back(TPixelPlane(e.Lambda(origin.x(), origin.y()), edgeStepL[k],
                                                e.Lambda(map.m21(), map.m22()), width, height),
                                    TPixelPlane(e.Mu(origin.x(), origin.y()), edgeStepM[k],
                                                e.Mu(map.m21(), map.m22()), width, height));
                LinesWhereBothHold(planes[k].first, planes[k].second, width, height, reach[k].first,
                                   reach[k].second);
            }
            for (int j = reach[k].first; j <= reach[k].second; ++j)
                ++lineStart[size_t(j) + 1];
        }
        for (int j = 0; j < height; ++j)
            lineStart[size_t(j) + 1] += lineStart[size_t(j)];
        lineEdges.resize(size_t(lineStart.back()));
        std::vector<int> fill(lineStart.begin(), lineStart.end() - 1);
        for (size_t k = 0; k < edges.size(); ++k)
            for (int j = reach[k].first; j <= reach[k].second; ++j)
                lineEdges[size_t(fill[size_t(j)]++)] = int(k);
    }
    // A pixel costs about a quarter of an edge's visit to a line.
    const int bands = BandCount(height, qint64(lineEdges.size()) * 4 + qint64(height) * width);
    if (bands > 1)
        for (size_t k = 0; k < ramp.size(); ++k) {
            ramp[k] = rampStep(k);
            rampKnown[k] = true;
        }
    // The threads write their own lines of the one buffer.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The pixels of line j that are shown: those the coverage leaves
    // transparent keep no colour.
    const QImage* coverage =
        target.Coverage && target.Coverage->size() == image.size() && target.Coverage->depth() == 32 ? target.Coverage
                                                                                                     : nullptr;
    const auto shownSpan = [&](int j, int& first, int& last) {
        first = 0;
        last = width - 1;
        if (!coverage)
            return;
        const auto* weights = reinterpret_cast<const quint32*>(coverage->constScanLine(j));
        while (first <= last && weights[first] >> 24 == 0)
            ++first;
        while (last >= first && weights[last] >> 24 == 0)
            --last;
    };
    // Where the colour follows the table alone, only the nearest crossing
    // counts, not its edge: a line keeps the largest Lambda + Mu per pixel.
    const bool rampOnly = affine && !ramp.empty() && !focused;
    // A line's shown span; a line that shows nothing is cleared at once.
    const auto openLine = [&](int j, quint32*& line, int& shownLo, int& shownHi) {
        line = reinterpret_cast<quint32*>(bits + j * stride);
        shownSpan(j, shownLo, shownHi);
        if (shownLo <= shownHi)
            return true;
        std::fill(line, line + width, 0u);
        return false;
    };
    const auto rampLines = [&](int firstLine, int endLine) {
        std::vector<double> best(pixels);
        for (int j = firstLine; j < endLine; ++j) {
            quint32* line = nullptr;
            int shownLo = 0, shownHi = 0;
            if (!openLine(j, line, shownLo, shownHi))
                continue;
            std::fill(best.begin() + shownLo, best.begin() + shownHi + 1, 0.0);
            for (int v = lineStart[size_t(j)]; v < lineStart[size_t(j) + 1]; ++v) {
                const size_t k = size_t(lineEdges[size_t(v)]);
                double roughLo = shownLo, roughHi = shownHi;
                planes[k].first.Narrow(j, roughLo, roughHi);
                planes[k].second.Narrow(j, roughLo, roughHi);
                if (roughLo > roughHi)
                    continue;
                const int lo = CeilIn(roughLo, 0, width);
                const int hi = FloorIn(roughHi, -1, width - 1);
                const double l0 = planes[k].first.AtLine(j), dl = edgeStepL[k];
                const double m0 = planes[k].second.AtLine(j), dm = edgeStepM[k];
                for (int i = lo; i <= hi; ++i) {
                    const double l = l0 + i * dl, m = m0 + i * dm;
                    if (l >= -kOnEdge && m >= -kOnEdge)
                        best[size_t(i)] = std::max(best[size_t(i)], l + m);
                }
            }
            const QPointF p0 = map.map(QPointF(r.x() + 0.5, r.y() + j + 0.5)) - c;
            std::fill(line, line + shownLo, 0u);
            std::fill(line + shownHi + 1, line + width, 0u);
            for (int i = shownLo; i <= shownHi; ++i) {
                const double sum = best[size_t(i)];
                if (sum > 0)
                    line[i] = sum > 1 / (1 - 1e-9) ? 0 : rampColor(std::clamp(1 - sum, 0.0, 1.0));
                else
                    line[i] = shade(p0.x() + i * stepX, p0.y() + i * stepY, nullptr, 0, 0);
            }
        }
    };
    if (rampOnly) {
        InBands(height, bands, rampLines);
        return image;
    }
    InBands(height, bands, [&](int firstLine, int endLine) {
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
            for (int v = lineStart[size_t(j)]; v < lineStart[size_t(j) + 1]; ++v) {
                const size_t k = size_t(lineEdges[size_t(v)]);
                // Either way [lo, hi] holds every pixel the exact test below
                // lets through that is shown.
                int lo = shownLo, hi = shownHi;
                if (affine) {
                    double roughLo = shownLo, roughHi = shownHi;
                    planes[k].first.Narrow(j, roughLo, roughHi);
                    planes[k].second.Narrow(j, roughLo, roughHi);
                    if (roughLo > roughHi)
                        continue;
                    lo = CeilIn(roughLo, 0, width);
                    hi = FloorIn(roughHi, -1, width - 1);
                }
                const TGradientEdge& e = edges[k];
                // The planes give Lambda and Mu of the line's first pixel
                // without a division.
                const double l0 = affine ? planes[k].first.AtLine(j) : e.Lambda(p0.x(), p0.y());
                const double m0 = affine ? planes[k].second.AtLine(j) : e.Mu(p0.x(), p0.y());
                const double dl = edgeStepL[k], dm = edgeStepM[k];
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
            std::fill(line, line + shownLo, 0u);
            std::fill(line + shownHi + 1, line + width, 0u);
            for (int i = shownLo; i <= shownHi; ++i)
                line[i] = shade(p0.x() + i * stepX, p0.y() + i * stepY, hit[size_t(i)], best[size_t(i)],
                                bestMu[size_t(i)]);
        }
    });
    return image;
}
