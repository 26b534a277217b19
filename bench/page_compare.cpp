/*
 * Times a drawing routine on our graphics against the same scene on bare QPainter, each painting
 * its own A4 surface, and reports both times with the caller's target, so each page benchmark only
 * supplies its two drawing functions.
 */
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
    // Cleared only once: every run paints over what earlier runs left.
    image.fill(0);
    // In turns, so that a machine slowing down for a while slows both.
    const TSideBySide times = SecondsSideBySide(
        [&] {
            TGPGraphics g(&bitmap);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            // Pixel units, so our coordinates mean the same as QPainter's device pixels.
            g.SetPageUnit(UnitPixel);
            ours(g);
        },
        [&] {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            bare(p);
        },
        5);
    Report(name, times.Ours, times.Bare, target);
}

}  // namespace zk::bench
