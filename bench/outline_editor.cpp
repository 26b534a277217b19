// One frame of dragging a point of a 64-part curve outline at zoom 400: the
// mouse move, the work layer (PaintWork), the composition of the layers and
// the paint of the canvas, against bare QPainter drawing the same preview
// white on black and XOR-combining it over a copy of the background.

#include "bench/bench_common.h"

#include "controls/gp_edit_box.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"
#include "shapes/poly_parts.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr int Parts = 64;
constexpr int Zoom = 400;
// 4.0, so the 300-unit logical square becomes 1200 device pixels.
constexpr float Scale = Zoom / 100.0f;
constexpr int Logical = 300;
constexpr double Radius = 120;
// The circle spans 30 to 270, and the bulge at Radius + 6 reaches 24 to 276, inside the logical
// square.
constexpr double Centre = 150;

QPointF OnCircle(double Turn, double R)
{
    // Turn is in whole turns, e.g. 0.25 gives (150, 270) with y pointing down.
    const double a = Turn * 2 * std::numbers::pi;
    return {Centre + R * std::cos(a), Centre + R * std::sin(a)};
}

TGPPointF Gp(const QPointF& P)
{
    return {float(P.x()), float(P.y())};
}

// Each part: start, one control point bulging outwards, end.
std::vector<std::vector<QPointF>> CurvePoints()
{
    // Part k ends where part k + 1 starts, and the last part ends at turn 1, the first part's
    // start, so the outline closes.
    std::vector<std::vector<QPointF>> parts;
    for (int k = 0; k < Parts; ++k)
        parts.push_back({OnCircle(double(k) / Parts, Radius), OnCircle((k + 0.5) / Parts, Radius + 6),
                         OnCircle(double(k + 1) / Parts, Radius)});
    return parts;
}

// The cardinal spline through Points with tension 0.5, as Beziers.
QPainterPath Cardinal(const std::vector<QPointF>& Points)
{
    QPainterPath path(Points.front());
    // Tension divided by three turns each tangent into a Bezier control offset.
    const double t = 0.5 / 3;
    for (size_t i = 0; i + 1 < Points.size(); ++i) {
        const QPointF prev = Points[i == 0 ? 0 : i - 1];
        // At the ends the point itself stands in for the missing neighbour. For three points the
        // first tangent is therefore P1 - P0.
        const QPointF next = Points[i + 2 < Points.size() ? i + 2 : i + 1];
        path.cubicTo(Points[i] + t * (Points[i + 1] - prev), Points[i + 1] - t * (next - Points[i]), Points[i + 1]);
    }
    return path;
}

QRectF Square(const QPointF& P, double Side)
{
    return {P.x() - Side / 2, P.y() - Side / 2, Side, Side};
}

// The bare reference: a canvas that shows a composed picture.
class TBareCanvas : public QWidget {
public:
    // Replaced by a fresh composition each frame before repaint.
    QImage Picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Picture);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Overwrite flag 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    InitGPShared();
    InitOutlinePens();
    const int device = int(Logical * Scale);
    const std::vector<std::vector<QPointF>> points = CurvePoints();

    // Ours: a shape with the outline on an edit canvas, its first point grabbed.
    TGPEditBox box;
    box.resize(device + 4, device + 4);
    box.SetScrollWidth(Logical);
    box.SetScrollHeight(Logical);
    box.SetZoom(Zoom);
    TGPExtPolygons shape;
    // The zoom is set before parts are added and before UpdatePath, which gets the same Scale.
    shape.ZoomChanged(Scale);
    TGPExtPolygon& outline = shape.NewOutline();
    for (const std::vector<QPointF>& part : points) {
        TPointFDynArray gp;
        for (const QPointF& p : part)
            gp.push_back(Gp(p));
        outline.Add(std::make_unique<TGPPolyCurvePart>(gp, &outline));
    }
    outline.UpdatePath(Scale);
    box.OnPaintObjs = [&](TGPEditBox*, QPainter* canvas, const TRect&, float scale) {
        canvas->fillRect(canvas->viewport(), Qt::white);
        TMyGraphics graphics(canvas, false, true);
        graphics.ScaleTransform(scale, scale);
        SetSharedPenRGB(0x00FF0000, 1, DashStyleSolid);
        shape.Draw(graphics, GPSharedPen.get());
    };
    box.OnPaintWork = [&](TGPEditBox*, QPainter* canvas, const TRect&, float scale) {
        canvas->fillRect(canvas->viewport(), Qt::black);
        TMyGraphics graphics(canvas, false, true);
        graphics.ScaleTransform(scale, scale);
        shape.PaintWork(graphics, scale);
    };
    box.show();
    QApplication::processEvents();
    const auto at = [](const QPointF& p) { return std::pair<int, int>{int(std::lround(p.x())), int(std::lround(p.y()))}; };
    // The control point is used for the selecting clicks and the start point for grabbing, both
    // rounded to whole coordinates.
    const auto [cx, cy] = at(points[0][1]);
    const auto [px, py] = at(points[0][0]);
    shape.MouseDown(&box, mbLeft, 0, cx, cy);  // the whole shape
    shape.MouseMove(&box, 0, 0, 0);
    shape.MouseDown(&box, mbLeft, 0, cx, cy);  // the outline
    shape.MouseMove(&box, 0, 0, 0);
    shape.MouseDown(&box, mbLeft, 0, cx, cy);  // the first part
    shape.MouseMove(&box, 0, px, py);
    shape.MouseDown(&box, mbLeft, 0, px, py);  // its start point
    // If the chain of clicks did not end editing point 0, the timed moves would drag nothing.
    if (shape.SelMode() != esmSelEdit || shape.PtIdx() != 0) {
        std::fprintf(stderr, "the point was not grabbed\n");
        return 1;
    }
    // The timed frames start from fully painted layers.
    box.RepaintAll();

    constexpr int Frames = 20;
    // The result is the time of one frame: the total over Frames divided by Frames.
    const double ours = zk::bench::Seconds([&] {
        for (int f = 0; f < Frames; ++f) {
            // With the left button held, each frame moves the point one step further along the
            // diagonal.
            shape.MouseMove(&box, ssLeft, px - f, py - f);
            box.PaintBox()->repaint();
        }
    }) / Frames;

    // Bare: the same preview on a black image, XORed over a background copy.
    QImage background(device, device, QImage::Format_RGB32);
    {
        background.fill(Qt::white);
        QPainter painter(&background);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Scale, Scale);
        painter.setPen(QPen(Qt::red, 1));
        for (const std::vector<QPointF>& part : points)
            painter.drawPath(Cardinal(part));
    }
    QImage work(device, device, QImage::Format_RGB32);
    TBareCanvas canvas;
    canvas.resize(device, device);
    canvas.show();
    QApplication::processEvents();
    const double bare = zk::bench::Seconds([&] {
        for (int f = 0; f < Frames; ++f) {
            const QPointF moved(px - f, py - f);
            work.fill(Qt::black);
            {
                QPainter painter(&work);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.scale(Scale, Scale);
                painter.setPen(QPen(Qt::white, 1 / Scale));
                // The start squares of parts 1 to 63 are sized as 5 divided by Scale, so they come
                // out 5 device pixels wide.
                for (int k = 1; k < Parts; ++k)
                    painter.drawRect(Square(points[size_t(k)][0], 5 / Scale));
                painter.fillRect(Square(points[0][0], 5 / Scale), Qt::white);
                painter.fillRect(Square(points[0][2], 3 / Scale), Qt::white);
                painter.setBrush(Qt::white);
                painter.drawEllipse(Square(points[0][1], 7 / Scale));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(Qt::red, 1 / Scale));
                // The grabbed point is both the start of part 0 and the end of part 63, so both
                // neighbouring curves are redrawn with it moved.
                std::vector<QPointF> first = points[0];
                first.front() = moved;
                std::vector<QPointF> last = points[Parts - 1];
                last.back() = moved;
                painter.drawPath(Cardinal(first));
                painter.drawPath(Cardinal(last));
                painter.drawRect(Square(moved, 7 / Scale));
            }
            // A fresh copy each frame keeps the XOR from building up. Black work pixels leave the
            // background unchanged.
            canvas.Picture = background;
            {
                QPainter painter(&canvas.Picture);
                painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                painter.drawImage(0, 0, work);
            }
            canvas.repaint();
        }
    }) / Frames;

    zk::bench::Report("point drag frame, 64 curve parts, zoom 400", ours, bare, 1.5);
    // Released in the reverse order of InitGPShared and InitOutlinePens.
    DoneOutlinePens();
    DoneGPShared();
    return 0;
}
