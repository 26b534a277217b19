#include "platform/gdiplus/gp_masked_fill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// Colours with every alpha, so that rounding differences would show.
QImage Colours(const QRect& rect)
{
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qPremultiply(qRgba((x * 7) & 255, (y * 5) & 255, 90, (x * 3 + y * 11) & 255)));
    return image;
}

QImage Page()
{
    QImage page(60, 50, QImage::Format_ARGB32_Premultiplied);
    page.fill(qPremultiply(qRgba(30, 200, 120, 140)));
    return page;
}

int Differing(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

}  // namespace

// The masked fill gives every pixel, the partly covered rim included, the
// value the painter gives it when it fills the area with the same colours as
// a brush, with and without smoothing and a clip.
TEST(MaskedFillTest, SamePixelsAsThePaintersBrushFill)
{
    QPainterPath area;
    area.addEllipse(QRectF(3.3, 4.6, 41.2, 37.9));
    QPainterPath clip;
    clip.addEllipse(QRectF(20.25, 10.5, 35, 33));
    const QRect rect = area.boundingRect().toAlignedRect();
    struct TCase {
        bool Smoothed, Clipped, ClipSmoothed;
    };
    for (const TCase& c : {TCase{true, false, false}, TCase{false, false, false}, TCase{true, true, true},
                           TCase{true, true, false}, TCase{false, true, true}}) {
        QImage expected = Page();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing, c.ClipSmoothed);
            if (c.Clipped)
                p.setClipPath(clip);
            p.setRenderHint(QPainter::Antialiasing, c.Smoothed);
            QBrush brush(Colours(rect));
            brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
            p.fillPath(area, brush);
        }
        QImage masked = Page();
        {
            QPainter p(&masked);
            ASSERT_TRUE(CanFillMasked(p));
            FillMasked(p, area, c.Clipped ? &clip : nullptr, c.ClipSmoothed, c.Smoothed, rect,
                       [](const QRect& strip) { return Colours(strip); });
        }
        EXPECT_EQ(Differing(masked, expected), 0) << c.Smoothed << c.Clipped << c.ClipSmoothed;
        // The fill reaches the rim and leaves the outside alone.
        EXPECT_NE(masked.pixel(24, 24), Page().pixel(24, 24));
        EXPECT_EQ(masked.pixel(1, 1), Page().pixel(1, 1));
    }
}

TEST(MaskedFillTest, OnlyForRasterPicturesBlendingOver)
{
    QImage page = Page();
    QPainter p(&page);
    EXPECT_TRUE(CanFillMasked(p));
    p.setCompositionMode(QPainter::CompositionMode_Source);
    EXPECT_FALSE(CanFillMasked(p));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(0.5);
    EXPECT_FALSE(CanFillMasked(p));
    p.end();
    QImage straight(10, 10, QImage::Format_ARGB32);
    QPainter q(&straight);
    EXPECT_FALSE(CanFillMasked(q));
}
