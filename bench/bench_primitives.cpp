// Rectangles, ellipses, Bezier paths, short and full-page lines and dashed
// lines on a page-sized bitmap of the default format, next to bare QPainter
// on a premultiplied image of the same size.

#include "bench/bench_common.h"
#include "bench/page_compare.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QPainter>
#include <QPainterPath>

#include <random>
#include <vector>

using namespace zk::bench;

namespace {

// One box on the page with its colour. The same list feeds both sides of every comparison, so both
// draw identical geometry.
struct TShape {
    float X, Y, W, H;
    ARGB Color;
};

// The fixed seed makes every run and both renderers get the same shapes. The position range ends
// maxSize before the page edge, so a box of up to maxSize stays on the page.
std::vector<TShape> Shapes(int count, float maxSize)
{
    std::mt19937 random(42);
    // Width and height are drawn independently between 10 and maxSize, so boxes are rarely square.
    std::uniform_real_distribution<float> x(0, PageWidth - maxSize), y(0, PageHeight - maxSize), size(10, maxSize);
    std::uniform_int_distribution<uint32_t> color(0, 0xFFFFFF);
    std::vector<TShape> shapes;
    for (int i = 0; i < count; ++i)
        shapes.push_back({x(random), y(random), size(random), size(random), 0xC0000000u | color(random)});
    return shapes;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // 2000 boxes of 10 to 300 pixels a side.
    const std::vector<TShape> boxes = Shapes(2000, 300);

    ComparePage(
        "2000 rectangles", [&](TGPGraphics& g) {
            for (const TShape& s : boxes) {
                // A brush is made per shape inside the timed code, so its construction counts
                // against our side. Qt takes the colour directly.
                const TGPSolidBrush brush(s.Color);
                g.FillRectangle(&brush, s.X, s.Y, s.W, s.H);
            }
        },
        [&](QPainter& p) {
            for (const TShape& s : boxes)
                p.fillRect(QRectF(s.X, s.Y, s.W, s.H), QColor::fromRgba(s.Color));
        },
        1.3);

    ComparePage(
        "2000 ellipses", [&](TGPGraphics& g) {
            for (const TShape& s : boxes) {
                const TGPSolidBrush brush(s.Color);
                g.FillEllipse(&brush, s.X, s.Y, s.W, s.H);
            }
        },
        [&](QPainter& p) {
            // Without NoPen Qt would also stroke an outline, which FillEllipse does not draw.
            p.setPen(Qt::NoPen);
            for (const TShape& s : boxes) {
                p.setBrush(QColor::fromRgba(s.Color));
                p.drawEllipse(QRectF(s.X, s.Y, s.W, s.H));
            }
        },
        1.3);

    ComparePage(
        "2000 Bezier paths", [&](TGPGraphics& g) {
            for (const TShape& s : boxes) {
                TGPGraphicsPath path;
                // The first curve runs from the top-left to the bottom-right corner with controls
                // at the other two corners. The second curve returns to the start, giving a
                // closed, curved shape per box.
                path.AddBezier(s.X, s.Y, s.X + s.W, s.Y, s.X, s.Y + s.H, s.X + s.W, s.Y + s.H);
                path.AddBezier(s.X + s.W, s.Y + s.H, s.X + s.W / 2, s.Y + s.H, s.X, s.Y + s.H / 2, s.X, s.Y);
                path.CloseFigure();
                const TGPSolidBrush brush(s.Color);
                g.FillPath(&brush, &path);
            }
        },
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            for (const TShape& s : boxes) {
                // cubicTo continues from the current point, so the start point is given once here,
                // where AddBezier repeats it.
                QPainterPath path(QPointF(s.X, s.Y));
                path.cubicTo(s.X + s.W, s.Y, s.X, s.Y + s.H, s.X + s.W, s.Y + s.H);
                path.cubicTo(s.X + s.W / 2, s.Y + s.H, s.X, s.Y + s.H / 2, s.X, s.Y);
                path.closeSubpath();
                p.setBrush(QColor::fromRgba(s.Color));
                p.drawPath(path);
            }
        },
        1.3);

    ComparePage(
        "2000 lines, 3 px", [&](TGPGraphics& g) {
            for (const TShape& s : boxes) {
                const TGPPen pen(s.Color, 3);
                g.DrawLine(&pen, s.X, s.Y, s.X + s.W, s.Y + s.H);
            }
        },
        [&](QPainter& p) {
            for (const TShape& s : boxes) {
                // Flat caps and miter joins are set explicitly because a QPen otherwise uses
                // square caps and bevel joins.
                p.setPen(QPen(QColor::fromRgba(s.Color), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                p.drawLine(QPointF(s.X, s.Y), QPointF(s.X + s.W, s.Y + s.H));
            }
        },
        1.3);

    // Lines from anywhere to anywhere on the page, most of them long.
    std::mt19937 random(7);
    // The endpoints are independent across the whole page, so the average line spans a large part
    // of it.
    std::uniform_real_distribution<float> across(0, PageWidth), down(0, PageHeight);
    std::vector<QLineF> lines;
    for (int i = 0; i < 2000; ++i)
        lines.emplace_back(across(random), down(random), across(random), down(random));
    ComparePage(
        "2000 full-page lines, 2 px", [&](TGPGraphics& g) {
            for (size_t i = 0; i < lines.size(); ++i) {
                // The colour is borrowed from the box with the same index. This works because both
                // lists hold 2000 entries.
                const TGPPen pen(boxes[i].Color, 2);
                g.DrawLine(&pen, float(lines[i].x1()), float(lines[i].y1()), float(lines[i].x2()), float(lines[i].y2()));
            }
        },
        [&](QPainter& p) {
            for (size_t i = 0; i < lines.size(); ++i) {
                p.setPen(QPen(QColor::fromRgba(boxes[i].Color), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                p.drawLine(lines[i]);
            }
        },
        1.3);

    ComparePage(
        "2000 dashed lines, 3 px", [&](TGPGraphics& g) {
            for (const TShape& s : boxes) {
                TGPPen pen(s.Color, 3);
                // Dashes are counted in the timed code on both sides. Each side uses its library's
                // plain dash pattern at width 3.
                pen.SetDashStyle(DashStyleDash);
                g.DrawLine(&pen, s.X, s.Y, s.X + s.W, s.Y + s.H);
            }
        },
        [&](QPainter& p) {
            for (const TShape& s : boxes) {
                p.setPen(QPen(QColor::fromRgba(s.Color), 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
                p.drawLine(QPointF(s.X, s.Y), QPointF(s.X + s.W, s.Y + s.H));
            }
        },
        1.3);
    return 0;
}
