// A 24-megapixel JPEG added to the picture store, built through its filter
// chain (no effects) and painted into a page rectangle, against Qt decoding
// the file and drawing it with QPainter.

#include "bench/bench_common.h"
#include "pictures/image_cache.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace zk::bench;

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // A 6000 x 4000 photo-like picture: smooth colour runs with some grain.
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, ((x * 7) ^ (y * 3)) & 0xFF);
    }
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("foto.jpg"));
    photo.save(file, "JPEG", 90);
    photo = QImage();

    InitImageCache();
    // The picture's place on an A4 page at 300 dpi.
    const TGPRectF rect{100, 100, 2280, 3308};
    TGPBitmap page(PageWidth, PageHeight);
    const double ours = Seconds([&] {
        TImageInfos chain;
        chain.LoadFromFile(file, true);
        TGPGraphics g(&page);
        g.SetPageUnit(UnitPixel);
        g.SetInterpolationMode(InterpolationModeHighQualityBicubic);
        chain.Paint(g, rect, false);
    });
    DoneImageCache();

    QImage bare(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    bare.fill(0);
    const double reference = Seconds([&] {
        const QImage picture(file);
        QPainter p(&bare);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(rect.Width, rect.Height), Qt::KeepAspectRatio);
        p.drawImage(QRectF(rect.X + (rect.Width - size.width()) / 2, rect.Y + (rect.Height - size.height()) / 2,
                           size.width(), size.height()),
                    picture);
    });
    Report("24 MP JPEG added, built and painted onto the page", ours, reference, 1.3);
    return 0;
}
