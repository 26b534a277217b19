#include "platform/gdiplus/gp_banded_fill.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 600;

QImage Page()
{
    QImage page(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(qPremultiply(qRgba(30, 200, 120, 140)));
    return page;
}

// The largest difference of a channel between a and b, and the pixels that
// differ from the untouched page.
struct TComparison {
    int Largest = 0;
    int Painted = 0;
};

TComparison Compare(const QImage& a, const QImage& b)
{
    const QImage page = Page();
    TComparison result;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int shift : {24, 16, 8, 0})
                result.Largest = std::max(result.Largest, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
            result.Painted += p != page.pixel(x, y);
        }
    return result;
}

// A ray from near the top left to the bottom, ending in an arc.
QPainterPath Ray()
{
    QPainterPath ray;
    ray.moveTo(20.3, 10.7);
    ray.lineTo(360.6, 560.2);
    ray.arcTo(QRectF(-300, -330, 700, 900), -50, -12);
    ray.closeSubpath();
    return ray;
}

// A tall five-pointed star crossing itself: its middle is covered twice.
QPainterPath Star(Qt::FillRule rule)
{
    QPainterPath star;
    star.setFillRule(rule);
    for (int i = 0; i < 5; ++i) {
        const double a = (i * 144 - 90) * M_PI / 180;
        const QPointF p(200.4 + 190 * std::cos(a), 300.2 + 285 * std::sin(a));
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

// A wedge from far above the page to far below it.
QPainterPath FarWedge()
{
    QPainterPath wedge;
    wedge.moveTo(150.3, -5e6);
    wedge.lineTo(260.7, 5e6);
    wedge.lineTo(-90.2, 5e6);
    wedge.closeSubpath();
    return wedge;
}

// A tall ring: an ellipse with a hole running the other way.
QPainterPath Ring()
{
    QPainterPath ring;
    ring.addEllipse(QRectF(15.5, 8.25, 360, 580));
    QPainterPath hole;
    hole.addEllipse(QRectF(95.7, 120.1, 200, 330));
    return ring.subtracted(hole);
}

QImage Filled(const QPainterPath& area, const QBrush& brush, const QPainterPath* clip, bool smoothed,
              const std::function<void(QPainter&, const QPainterPath&, const QBrush&)>& fill)
{
    QImage image = Page();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smoothed);
    p.setPen(Qt::NoPen);
    if (clip)
        p.setClipPath(*clip);
    fill(p, area, brush);
    return image;
}

void PainterFill(QPainter& p, const QPainterPath& area, const QBrush& brush)
{
    p.fillPath(area, brush);
}

}  // namespace

// A tall smoothed area cut into bands covers every pixel as the painter's
// own fill does, within the steps its rasterizer rounds a cut to; winding
// and alternate fill rules, holes, brushes, clips and an area reaching far
// beyond the page included.
TEST(BandedFillTest, TallAreasCoverThePixelsOfThePaintersFill)
{
    QLinearGradient blend(0, 0, kWidth, kHeight);
    blend.setColorAt(0, QColor(255, 0, 0, 200));
    blend.setColorAt(1, QColor(0, 0, 255, 90));
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(30.5, 40.25, 330, 500));
    const QPainterPath* const clip = &ellipse;
    const struct {
        const char* Name;
        QPainterPath Area;
    } areas[] = {
        {"ray", Ray()},
        {"star, winding", Star(Qt::WindingFill)},
        {"star, alternate", Star(Qt::OddEvenFill)},
        {"ring", Ring()},
        {"far wedge", FarWedge()},
    };
    for (const auto& area : areas)
        for (const QBrush& brush : {QBrush(QColor(200, 40, 90, 160)), QBrush(blend)})
            for (const QPainterPath* clipped : {static_cast<const QPainterPath*>(nullptr), clip}) {
                const QImage expected = Filled(area.Area, brush, clipped, true, PainterFill);
                const QImage banded = Filled(area.Area, brush, clipped, true, FillDeviceArea);
                const TComparison c = Compare(banded, expected);
                EXPECT_LE(c.Largest, 3) << area.Name << " " << bool(clipped);
                EXPECT_GT(c.Painted, 5000) << area.Name;
            }
}

// What is not cut goes to the painter unchanged: a low area, an unsmoothed
// one, one under a turn (its level lines are not the device's).
TEST(BandedFillTest, LowUnsmoothedOrTransformedAreasAreThePaintersFill)
{
    QPainterPath low;
    low.addEllipse(QRectF(10.3, 20.6, 370.2, 90.1));
    const QBrush brush(QColor(200, 40, 90, 160));
    QImage expected = Filled(low, brush, nullptr, true, PainterFill);
    EXPECT_EQ(Compare(Filled(low, brush, nullptr, true, FillDeviceArea), expected).Largest, 0);
    const QPainterPath tall = Star(Qt::WindingFill);
    expected = Filled(tall, brush, nullptr, false, PainterFill);
    EXPECT_EQ(Compare(Filled(tall, brush, nullptr, false, FillDeviceArea), expected).Largest, 0);
    const auto turned = [](QPainter& p, const QPainterPath& area, const QBrush& b, bool banded) {
        p.rotate(0.5);
        banded ? FillDeviceArea(p, area, b) : p.fillPath(area, b);
    };
    expected = Filled(tall, brush, nullptr, true,
                      [&](QPainter& p, const QPainterPath& a, const QBrush& b) { turned(p, a, b, false); });
    const QImage turnedFill = Filled(tall, brush, nullptr, true,
                                  [&](QPainter& p, const QPainterPath& a, const QBrush& b) { turned(p, a, b, true); });
    EXPECT_EQ(Compare(turnedFill, expected).Largest, 0);
}

// A tall outline drawn with a pen is widened and filled in bands: the
// pixels are the painter's own stroke, solid and dashed, within the same
// steps.
TEST(BandedFillTest, TallStrokesCoverThePixelsOfThePaintersStroke)
{
    for (const bool dashed : {false, true}) {
        TGPBitmap bitmap(kWidth, kHeight);
        std::unique_ptr<TGPGraphics> g = TGPGraphics::FromImage(&bitmap);
        g->SetSmoothingMode(SmoothingModeAntiAlias);
        g->SetPixelOffsetMode(PixelOffsetModeHalf);
        g->ScaleTransform(2, 2);
        TGPPen pen(0xC0B03060, 3.5f);
        pen.SetLineJoin(LineJoinRound);
        pen.SetStartCap(LineCapRound);
        pen.SetEndCap(LineCapRound);
        if (dashed)
            pen.SetDashStyle(DashStyleDash);
        TGPGraphicsPath path;
        path.AddBezier(TGPPointF{10.2f, 5.3f}, TGPPointF{190.7f, 60.1f}, TGPPointF{-40.4f, 200.5f},
                       TGPPointF{180.3f, 290.6f});
        path.AddLine(TGPPointF{180.3f, 290.6f}, TGPPointF{20.1f, 150.4f});
        ASSERT_EQ(g->DrawPath(&pen, &path), Ok);

        QImage expected(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        expected.fill(0);
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(2, 2);
        QPen qpen(QColor::fromRgba(0xC0B03060), 3.5);
        qpen.setJoinStyle(Qt::RoundJoin);
        qpen.setCapStyle(dashed ? Qt::FlatCap : Qt::RoundCap);
        if (dashed)
            qpen.setDashPattern({3, 1});
        p.setPen(qpen);
        p.drawPath(path.ToQPainterPath());
        p.end();

        const QImage& painted = bitmap.NativeImage();
        int largest = 0, count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb a = painted.pixel(x, y), b = expected.pixel(x, y);
                for (const int shift : {24, 16, 8, 0})
                    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
                count += qAlpha(a) != 0;
            }
        EXPECT_LE(largest, 3) << dashed;
        EXPECT_GT(count, 3000) << dashed;
    }
}

namespace {

// What a tall smoothed fill leaves in an SVG file: a device that keeps
// vectors takes the area as one path, and a brush the painter lacks as one
// picture, where a picture in memory is filled in bands and strips.
TEST(BandedFillTest, ADeviceThatKeepsVectorsTakesTheAreaWhole)
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(200, 3000));
    {
        QPainter painter(&generator);
        EXPECT_TRUE(KeepsVectors(painter));
        EXPECT_FALSE(FillsInBands(painter, QRectF(0, 0, 100, 3000)));
        TGPGraphics g(&painter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPSolidBrush solid(0xFF204080);
        g.FillEllipse(&solid, 10.0f, 10.0f, 80.0f, 2900.0f);
        const TGPPointF ecken[] = {{100, 10}, {190, 1500}, {100, 2990}, {110, 1500}};
        TGPPathGradientBrush verlauf(ecken, 4);
        verlauf.SetCenterColor(0xFFFF0000);
        ARGB rand = 0xFF0000FF;
        int anzahl = 1;
        verlauf.SetSurroundColors(&rand, anzahl);
        g.FillPolygon(&verlauf, ecken, 4);
    }
    const QByteArray text = svg.data();
    // The ellipse as one path (the SVG writer keeps no clip paths, so the
    // gradient's clip leaves none) and the gradient as one picture.
    EXPECT_EQ(text.count("<path"), 1);
    EXPECT_EQ(text.count("<image"), 1);

    QImage bild(200, 3000, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(KeepsVectors(painter));
    EXPECT_TRUE(FillsInBands(painter, QRectF(0, 0, 100, 3000)));
}

}  // namespace
