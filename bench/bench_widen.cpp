// Widening a zigzag polyline of 1,000 and 10,000 points, next to Qt's
// stroker of the same polyline.

#include "bench/bench_common.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <vector>

using namespace zk::bench;

namespace {

// x steps by 2 while y flips between 0 and 40, so every segment is nearly vertical and every join
// is a sharp turn. 1000 points span x from 0 to 1998.
std::vector<TGPPointF> Zigzag(int count)
{
    std::vector<TGPPointF> points;
    for (int i = 0; i < count; ++i)
        points.push_back({float(i) * 2.0f, (i % 2) ? 40.0f : 0.0f});
    return points;
}

double Ours(int count)
{
    const std::vector<TGPPointF> points = Zigzag(count);
    // Both sides stroke at width 6.
    const TGPPen pen(0xFF000000, 6);
    return Seconds([&] {
        // The path is built inside the timed code, as the Qt path is, so both times include
        // construction.
        TGPGraphicsPath path;
        path.AddLines(points.data(), int(points.size()));
        path.Widen(&pen);
    });
}

double Bare(int count)
{
    const std::vector<TGPPointF> points = Zigzag(count);
    return Seconds([&] {
        QPainterPath path(QPointF(points[0].X, points[0].Y));
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i].X, points[i].Y);
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        const QPainterPath outline = stroker.createStroke(path);
        // Writing the count into a volatile keeps the compiler from discarding the stroke as an
        // unused result.
        volatile int elements = outline.elementCount();
        (void)elements;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    const double ours1k = Ours(1000), ours10k = Ours(10000);
    Report("Widen of 1,000 points (bare: stroker)", ours1k, Bare(1000), 0);
    Report("Widen of 10,000 points (bare: stroker)", ours10k, Bare(10000), 0);
    // Ten times the points; the growth figure shows how our time scales with them.
    ReportGrowth("Widen 1,000 -> 10,000 points", ours1k, ours10k, 1.2);
    return 0;
}
