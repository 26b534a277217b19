// A 12-megapixel picture drawn smoothly onto the page.

#include "bench/bench_common.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"

#include <QImage>
#include <QPainter>

using namespace zk::bench;

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // A 4000 x 3000 photo-like picture: smooth colour runs.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, (x + y) & 0xFF);
    }
    const TGPBitmap picture(photo);
    // 2280 x 1710 keeps the picture's 4:3 shape at a scale of 0.57.
    const QRectF target(100, 100, 2280, 1710);

    TGPBitmap bitmap(PageWidth, PageHeight);
    const double ours = Seconds([&] {
        TGPGraphics g(&bitmap);
        // Pixel units, so the target rectangle is in pixels like the QPainter's.
        g.SetPageUnit(UnitPixel);
        g.SetInterpolationMode(InterpolationModeHighQualityBicubic);
        g.DrawImage(&picture, TGPRectF{float(target.x()), float(target.y()), float(target.width()),
                                       float(target.height())});
    });
    QImage page(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    // The page is cleared once, not for every call.
    page.fill(0);
    const double bare = Seconds([&] {
        QPainter p(&page);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, photo);
    });
    Report("DrawImage of 12 MP onto the page", ours, bare, 1.5);
    return 0;
}
