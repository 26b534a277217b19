// Gradient and hatch brushes over the page, and a path gradient over a
// large ellipse, next to the painter's own gradients and patterns.

#include "bench/bench_common.h"
#include "bench/page_compare.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace zk::bench;

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // The whole A4 page at 300 dpi, in pixels.
    const QRectF page(0, 0, PageWidth, PageHeight);

    // Each comparison takes a name, our drawing through TGPGraphics, the QPainter reference, and a
    // number.
    ComparePage(
        "linear gradient of the page",
        [&](TGPGraphics& g) {
            // Opaque red to opaque blue in ARGB, running top-left to bottom-right like the
            // reference's two points.
            const TGPLinearGradientBrush brush(TGPRectF{0, 0, PageWidth, PageHeight}, 0xFFFF0000, 0xFF0000FF,
                                               LinearGradientModeForwardDiagonal);
            g.FillRectangle(&brush, 0.0f, 0.0f, float(PageWidth), float(PageHeight));
        },
        [&](QPainter& p) {
            QLinearGradient gradient(page.topLeft(), page.bottomRight());
            gradient.setColorAt(0, Qt::red);
            gradient.setColorAt(1, Qt::blue);
            p.fillRect(page, gradient);
        },
        2);

    ComparePage(
        "hatch of the page",
        [&](TGPGraphics& g) {
            const TGPHatchBrush brush(HatchStyleDiagonalCross, 0xFF000000, 0xFFFFFFFF);
            g.FillRectangle(&brush, 0.0f, 0.0f, float(PageWidth), float(PageHeight));
        },
        [&](QPainter& p) {
            // The Qt pattern brush paints only its lines, so the white background is filled first.
            p.fillRect(page, Qt::white);
            p.fillRect(page, QBrush(Qt::black, Qt::DiagCrossPattern));
        },
        2);

    // Fits the page: 140 + 2200 = 2340 < 2480 and 150 + 3200 = 3350 < 3508.
    const QRectF oval(140, 150, 2200, 3200);
    ComparePage(
        "path gradient of a 2200 x 3200 ellipse",
        [&](TGPGraphics& g) {
            TGPGraphicsPath path;
            path.AddEllipse(float(oval.x()), float(oval.y()), float(oval.width()), float(oval.height()));
            TGPPathGradientBrush brush(&path);
            brush.SetCenterColor(0xFFFFFFFF);
            const ARGB edge = 0xFF0000FF;
            int count = 1;
            brush.SetSurroundColors(&edge, count);
            g.FillPath(&brush, &path);
        },
        [&](QPainter& p) {
            // A radius of 1100 is half the width, so the reference gradient is circular while the
            // ellipse is 3200 tall.
            QRadialGradient gradient(oval.center(), oval.width() / 2);
            gradient.setColorAt(0, Qt::white);
            gradient.setColorAt(1, Qt::blue);
            p.setPen(Qt::NoPen);
            p.setBrush(gradient);
            p.drawEllipse(oval);
        },
        3);
    return 0;
}
