#include "platform/gdiplus/gp_banded_fill.h"

#include <QBrush>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Device lines per band: well below the rasterizer's own bands.
constexpr int kBandLines = 32;

// Outlines no taller than this are filled whole: the rasterizer passes over
// them a few times only, which costs less than a fill call per band (a
// motif's outline).
constexpr int kTallLines = 8 * kBandLines;

// A cubic curve as the painter's outline mapper flattens it: halved until
// each piece is flat to within threshold (relative to its length, measured
// along the axes) or has been halved nine times, the pieces' ends appended
// to points. The same points, not merely points as close, keep the cut
// outline's coverage the painter's own.
void Flatten(const std::array<QPointF, 4>& curve, qreal threshold, std::vector<QPointF>& points)
{
    using TCurve = std::array<QPointF, 4>;
    std::array<TCurve, 10> stack;
    std::array<int, 10> levels;
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    const auto mid = [](const QPointF& a, const QPointF& b) { return (a + b) * .5; };
    while (top >= 0) {
        const TCurve& b = stack[size_t(top)];
        const qreal dy = b[3].y() - b[0].y(), dx = b[3].x() - b[0].x();
        qreal l = std::abs(dx) + std::abs(dy);
        qreal d;
        if (l > 1.) {
            d = std::abs(dx * (b[0].y() - b[1].y()) - dy * (b[0].x() - b[1].x()))
                + std::abs(dx * (b[0].y() - b[2].y()) - dy * (b[0].x() - b[2].x()));
        } else {
            d = std::abs(b[0].x() - b[1].x()) + std::abs(b[0].y() - b[1].y()) + std::abs(b[0].x() - b[2].x())
                + std::abs(b[0].y() - b[2].y());
            l = 1.;
        }
        if (d < threshold * l || levels[size_t(top)] == 0) {
            points.push_back(b[3]);
            --top;
            continue;
        }
        const QPointF m12 = mid(b[0], b[1]), m23 = mid(b[1], b[2]), m34 = mid(b[2], b[3]);
        const QPointF m123 = mid(m12, m23), m234 = mid(m23, m34), m = mid(m123, m234);
        const TCurve first{b[0], m12, m123, m}, second{m, m234, m34, b[3]};
        stack[size_t(top)] = second;
        stack[size_t(top) + 1] = first;
        levels[size_t(top) + 1] = --levels[size_t(top)];
        ++top;
    }
}

// The bands of one fill: the transform's level lines at every kBandLines
// device lines from first to last, and the outline of each band as it is
// built. The first and last bands reach on beyond the device.
class TBands {
public:
    TBands(const QTransform& toDevice, int first, int last, Qt::FillRule rule)
        : FScale(toDevice.m22()), FShift(toDevice.dy()), FFirst(first), FLast(last)
    {
        FPaths.resize(size_t(last - first + 1));
        FOpen.assign(FPaths.size(), false);
        for (QPainterPath& path : FPaths)
            path.setFillRule(rule);
    }

    // Adds a line of the current figure, cut at every band line it crosses,
    // each part to the outline of its band.
    void Add(const QPointF& from, const QPointF& to)
    {
        const qreal y0 = Device(from.y()), y1 = Device(to.y());
        QPointF start = from;
        qreal startY = y0;
        const auto cutAt = [&](qreal line) {
            const qreal y = line * kBandLines;
            const QPointF cut = from + (to - from) * ((y - y0) / (y1 - y0));
            Put(start, cut, startY, y);
            start = cut;
            startY = y;
        };
        // The lines between two bands are those of the bands after the first.
        const qreal lowest = FFirst + 1, highest = FLast;
        if (y1 > y0) {
            for (qreal line = std::max(lowest, std::floor(y0 / kBandLines) + 1);
                 line <= highest && line * kBandLines < y1; ++line)
                cutAt(line);
        } else if (y1 < y0) {
            for (qreal line = std::min(highest, std::ceil(y0 / kBandLines) - 1);
                 line >= lowest && line * kBandLines > y1; --line)
                cutAt(line);
        }
        Put(start, to, startY, y1);
    }

    // Ends the current figure: every band it passed through closes its part.
    // Where the figure leaves a band it comes back across the same line, so
    // that the lines a band's outline draws between its parts lie on its
    // top or bottom and add no coverage.
    void EndFigure()
    {
        for (const int index : FTouched) {
            FPaths[size_t(index)].closeSubpath();
            FOpen[size_t(index)] = false;
        }
        FTouched.clear();
    }

    const std::vector<QPainterPath>& Paths() const { return FPaths; }

private:
    qreal Device(qreal y) const { return FScale * y + FShift; }

    // Adds the line from a to b, which lies between the device heights ya
    // and yb within one band, to that band's outline.
    void Put(const QPointF& a, const QPointF& b, qreal ya, qreal yb)
    {
        const qreal band = std::clamp(std::floor((ya + yb) / 2 / kBandLines), qreal(FFirst), qreal(FLast));
        const size_t index = size_t(int(band) - FFirst);
        QPainterPath& path = FPaths[index];
        if (!FOpen[index]) {
            path.moveTo(a);
            FOpen[index] = true;
            FTouched.push_back(int(index));
        } else if (path.currentPosition() != a) {
            path.lineTo(a);
        }
        path.lineTo(b);
    }

    qreal FScale;
    qreal FShift;
    int FFirst;
    int FLast;
    std::vector<QPainterPath> FPaths;
    std::vector<bool> FOpen;
    std::vector<int> FTouched;
};

}  // namespace

bool KeepsVectors(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() != QPaintEngine::Raster;
}

bool FillsInBands(const QPainter& painter, const QRectF& bounds)
{
    if (KeepsVectors(painter))
        return false;
    const QTransform& toDevice = painter.worldTransform();
    const QRectF device = toDevice.mapRect(bounds);
    return painter.testRenderHint(QPainter::Antialiasing) && toDevice.type() <= QTransform::TxScale
        && device.height() > kTallLines && std::isfinite(device.top()) && std::isfinite(device.bottom());
}

void FillDeviceArea(QPainter& painter, const QPainterPath& area, const QBrush& brush)
{
    const QRectF bounds = area.controlPointRect();
    if (!FillsInBands(painter, bounds)) {
        painter.fillPath(area, brush);
        return;
    }
    const QTransform& toDevice = painter.worldTransform();
    // Only the bands on the device are told apart.
    const QRectF device = toDevice.mapRect(bounds);
    const int deviceLines = painter.device() ? painter.device()->height() : 0;
    const qreal top = std::max<qreal>(device.top(), 0), bottom = std::min<qreal>(device.bottom(), deviceLines);
    if (!(bottom - top > kTallLines)) {
        painter.fillPath(area, brush);
        return;
    }
    // The painter flattens curves in the area's own units, to a quarter
    // pixel on the device.
    const qreal scale = std::max(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
    const qreal threshold = scale == 0 ? 0.25 : 0.25 / scale;
    TBands bands(toDevice, int(std::floor(top / kBandLines)), int(std::floor(bottom / kBandLines)), area.fillRule());
    QPointF start, current;
    bool open = false;
    const auto closeFigure = [&] {
        if (open && current != start)
            bands.Add(current, start);
        bands.EndFigure();
        open = false;
    };
    std::vector<QPointF> points;
    for (int i = 0; i < area.elementCount(); ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeFigure();
            start = current = e;
            open = true;
            break;
        case QPainterPath::LineToElement:
            bands.Add(current, e);
            current = e;
            break;
        case QPainterPath::CurveToElement:
            points.clear();
            Flatten({current, e, area.elementAt(i + 1), area.elementAt(i + 2)}, threshold, points);
            for (const QPointF& point : points) {
                bands.Add(current, point);
                current = point;
            }
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    closeFigure();
    for (const QPainterPath& path : bands.Paths())
        if (!path.isEmpty())
            painter.fillPath(path, brush);
}
