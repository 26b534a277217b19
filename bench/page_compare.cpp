#include "bench/page_compare.h"

#include "bench/bench_common.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"

#include <QImage>

namespace zk::bench {

void ComparePage(const char* name, const std::function<void(TGPGraphics&)>& ours,
                 const std::function<void(QPainter&)>& bare, double target)
{
    TGPBitmap bitmap(PageWidth, PageHeight);
    QImage image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    const double o = Seconds([&] {
        TGPGraphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.SetPageUnit(UnitPixel);
        ours(g);
    });
    const double b = Seconds([&] {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        bare(p);
    });
    Report(name, o, b, target);
}

}  // namespace zk::bench
