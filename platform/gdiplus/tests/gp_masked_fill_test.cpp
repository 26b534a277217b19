#include "platform/gdiplus/gp_masked_fill.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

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

// The pixels where a channel of a and b differs by more than tolerance.
int Differing(const QImage& a, const QImage& b, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            bool apart = false;
            for (const int shift : {24, 16, 8, 0})
                apart = apart || std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance;
            count += apart;
        }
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

// An area reaching over the page's edges blends its colours over the
// pixels it covers on the page, as the painter does, and writes nothing
// beyond them.
TEST(MaskedFillTest, AreaOverThePageEdgesAsThePainterFillsIt)
{
    for (const QRectF& ellipse : {QRectF(-10.3, 30.6, 41.2, 37.9), QRectF(40.7, -12.2, 30.5, 28.1)}) {
        QPainterPath area;
        area.addEllipse(ellipse);
        const QRect rect = area.boundingRect().toAlignedRect();
        QImage expected = Page();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            QBrush brush(Colours(rect));
            brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
            p.fillPath(area, brush);
        }
        QImage masked = Page();
        {
            QPainter p(&masked);
            FillMasked(p, area, nullptr, true, true, rect, [](const QRect& strip) { return Colours(strip); });
        }
        EXPECT_EQ(Differing(masked, expected), 0) << ellipse.x();
        EXPECT_NE(masked, Page());
    }
}

// A long slanted area over a large page is painted in low strips, each as
// wide as its part in it: the same pixels as the painter's own fill, rim,
// clip and curved end included, and nothing beside it.
TEST(MaskedFillTest, LongSlantedAreaInNarrowStripsAsThePainterFillsIt)
{
    const QRect pageRect(0, 0, 700, 640);
    const QImage colours = Colours(pageRect);
    QPainterPath area;
    area.moveTo(10.4, 20.7);
    area.lineTo(690.2, 600.3);
    area.cubicTo(680, 630, 650, 635, 640.6, 625.1);
    area.closeSubpath();
    const QRect rect = area.boundingRect().toAlignedRect().intersected(pageRect);
    QPainterPath clip;
    clip.addEllipse(QRectF(100.5, 50.25, 520, 560));
    const auto page = [&] {
        QImage image(pageRect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(qPremultiply(qRgba(30, 200, 120, 140)));
        return image;
    };
    for (const bool clipped : {false, true})
        for (const bool smoothed : {true, false}) {
            QImage expected = page();
            {
                QPainter p(&expected);
                p.setRenderHint(QPainter::Antialiasing, smoothed);
                if (clipped)
                    p.setClipPath(clip);
                p.fillPath(area, QBrush(colours));
            }
            QImage masked = page();
            {
                QPainter p(&masked);
                FillMasked(p, area, clipped ? &clip : nullptr, smoothed, smoothed, rect,
                           [&](const QRect& strip) { return colours.copy(strip); });
            }
            EXPECT_EQ(Differing(masked, expected), 0) << clipped << smoothed;
            EXPECT_NE(masked.pixel(350, 311), page().pixel(350, 311));
            EXPECT_EQ(masked.pixel(600, 100), page().pixel(600, 100));
        }
}

// A large area given its colours a line at a time is shared out to a
// thread per core, strip by strip: the same pixels as the painter's own
// fill, rim and clip included, and nothing beside it.
TEST(MaskedFillTest, LargeAreaByLinesInThreadsAsThePainterFillsIt)
{
    const QRect pageRect(0, 0, 900, 800);
    const QImage colours = Colours(pageRect);
    QPainterPath area;
    area.addEllipse(QRectF(20.3, 15.6, 850.4, 770.2));
    const QRect rect = area.boundingRect().toAlignedRect();
    QPainterPath clip;
    clip.addEllipse(QRectF(100.5, 50.25, 620, 700));
    const auto page = [&] {
        QImage image(pageRect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(qPremultiply(qRgba(30, 200, 120, 140)));
        return image;
    };
    for (const bool clipped : {false, true}) {
        QImage expected = page();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            if (clipped)
                p.setClipPath(clip);
            p.fillPath(area, QBrush(colours));
        }
        std::mutex guard;
        std::condition_variable joined;
        std::set<std::thread::id> threads;
        const bool shared = QThread::idealThreadCount() > 1;
        QImage masked = page();
        {
            QPainter p(&masked);
            FillMasked(p, area, clipped ? &clip : nullptr, true, true, rect,
                       TLineColours([&](int x, int y, int count, quint32* out) {
                           {
                               // A thread's first line waits for a second
                               // thread to take a strip: on a busy machine
                               // the first could otherwise take them all.
                               std::unique_lock<std::mutex> lock(guard);
                               if (threads.insert(std::this_thread::get_id()).second) {
                                   joined.notify_all();
                                   if (shared)
                                       joined.wait_for(lock, std::chrono::seconds(30),
                                                       [&] { return threads.size() > 1; });
                               }
                           }
                           const auto* line = reinterpret_cast<const quint32*>(colours.constScanLine(y));
                           std::copy(line + x, line + x + count, out);
                       }));
        }
        EXPECT_EQ(Differing(masked, expected), 0) << clipped;
        EXPECT_NE(masked.pixel(450, 400), page().pixel(450, 400));
        EXPECT_EQ(masked.pixel(25, 20), page().pixel(25, 20));
        EXPECT_EQ(threads.size() > 1, QThread::idealThreadCount() > 1) << clipped;
    }
}

// A long turned stripe in a translucent gradient, painted in bands of
// lines each as wide as its part in it, gets the pixels the painter gives
// the turned rectangle. The painter steps through a gradient from where
// each span starts, and the turned rectangle's spans start elsewhere than
// the bands' lines: a channel can round up to two steps apart.
TEST(MaskedFillTest, TurnedRectangleInBandsAsThePainterFillsIt)
{
    const QRect page(0, 0, 150, 200);
    QTransform frame;
    frame.translate(75.3, 100.6);
    frame.rotate(-57);
    const QRectF rect(-120.4, -6.3, 240.8, 13.1);
    QLinearGradient gradient(QPointF(20, 10), QPointF(130, 190));
    gradient.setColorAt(0, QColor::fromRgba(0xC0FF0000));
    gradient.setColorAt(1, QColor::fromRgba(0x600000FF));
    const QBrush brush(gradient);
    QPainterPath clip;
    clip.addEllipse(QRectF(10.5, 20.25, 120, 150));
    struct TCase {
        bool Smoothed, Clipped;
    };
    for (const TCase& c : {TCase{true, false}, TCase{false, false}, TCase{true, true}}) {
        QImage expected(page.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(qPremultiply(qRgba(30, 200, 120, 140)));
        QImage masked = expected;
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing, c.Smoothed);
            if (c.Clipped)
                p.setClipPath(clip);
            QBrush turned = brush;
            turned.setTransform(frame.inverted());
            p.setWorldTransform(frame);
            p.fillRect(rect, turned);
        }
        {
            QPainter p(&masked);
            FillMaskedTurned(p, frame, rect, c.Clipped ? &clip : nullptr, c.Smoothed, c.Smoothed, page, brush);
        }
        EXPECT_EQ(Differing(masked, expected, 2), 0) << c.Smoothed << c.Clipped;
        // Unclipped, the stripe is painted from one end to the other,
        // beyond the first band of lines; the corners stay as they were.
        const QRgb background = masked.pixel(0, 0);
        const std::vector<qreal> along = c.Clipped ? std::vector<qreal>{0.0} : std::vector<qreal>{-110.0, 0.0, 110.0};
        for (const qreal a : along)
            EXPECT_NE(masked.pixel(frame.map(QPointF(a, 0)).toPoint()), background) << a;
        EXPECT_EQ(masked.pixel(page.right(), page.bottom()), background);
    }
}

// Fills one after the other share the thread's mask: whatever a fill
// left there (a turned stripe's tinted mask, an area crossing the page's
// corner whose lines off the page are never blended) must not show in a
// later fill, which gets the painter's pixels, also after a smaller fill
// in between.
TEST(MaskedFillTest, EachFillAfterAnotherAsThePainterFillsIt)
{
    QPainterPath corner;
    corner.addEllipse(QRectF(-20.3, -15.6, 50.2, 44.9));
    QPainterPath small;
    small.addEllipse(QRectF(4.6, 3.2, 40.1, 35.7));
    const QRect smallRect = small.boundingRect().toAlignedRect();
    const QImage smallColours = Colours(smallRect);
    QTransform frame;
    frame.translate(30.2, 25.4);
    frame.rotate(35);
    const QRectF stripe(-25.5, -4.25, 51, 8.5);
    QLinearGradient gradient(QPointF(0, 0), QPointF(60, 50));
    gradient.setColorAt(0, QColor::fromRgba(0xC0FF0000));
    gradient.setColorAt(1, QColor::fromRgba(0x600000FF));
    const std::vector<std::function<void(QPainter&)>> before = {
        [&](QPainter& p) { FillMaskedTurned(p, frame, stripe, nullptr, true, true, QRect(0, 0, 60, 50), QBrush(gradient)); },
        [&](QPainter& p) {
            FillMasked(p, corner, nullptr, true, true, QRect(0, 0, 30, 30),
                       [](const QRect& strip) { return Colours(strip); });
        },
    };
    for (size_t k = 0; k < before.size(); ++k)
        for (const bool byLines : {false, true}) {
            QImage first = Page();
            {
                QPainter p(&first);
                before[k](p);
                QPainterPath dot;
                dot.addEllipse(QRectF(2.5, 2.5, 3, 3));
                FillMasked(p, dot, nullptr, true, true, QRect(2, 2, 4, 4),
                           [](const QRect& strip) { return Colours(strip); });
            }
            QImage expected = Page();
            {
                QPainter p(&expected);
                p.setRenderHint(QPainter::Antialiasing);
                QBrush brush(smallColours);
                brush.setTransform(QTransform::fromTranslate(smallRect.x(), smallRect.y()));
                p.fillPath(small, brush);
            }
            QImage masked = Page();
            {
                QPainter p(&masked);
                if (byLines)
                    FillMasked(p, small, nullptr, true, true, smallRect,
                               TLineColours([&](int x, int y, int count, quint32* out) {
                                   for (int i = 0; i < count; ++i)
                                       out[i] = smallColours.pixel(x + i - smallRect.x(), y - smallRect.y());
                               }));
                else
                    FillMasked(p, small, nullptr, true, true, smallRect,
                               [&](const QRect&) { return smallColours; });
            }
            EXPECT_EQ(Differing(masked, expected), 0) << k << byLines;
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

// Through the graphics: a translucent solid colour and a linear gradient
// fill a curved area with the very pixels the painter's own fill gives.
TEST(MaskedFillTest, GraphicsFillsAsThePainterDoes)
{
    TGPGraphicsPath path;
    path.AddEllipse(3.3f, 4.6f, 41.2f, 37.9f);
    path.AddBezier(10.0f, 45.0f, 30.0f, 20.0f, 50.0f, 60.0f, 58.0f, 30.0f);
    const TGPSolidBrush solid(0x80336699);
    const TGPLinearGradientBrush linear(TGPPointF{0, 0}, TGPPointF{40, 30}, 0xC0FF0000, 0x400000FF);
    // The gradient as the painter's own brush on the device; the painter
    // steps through a gradient from where each span starts, which can round
    // a colour one step apart.
    TGPBrushTarget target;
    target.DeviceRect = QRect(0, 0, 60, 50);
    target.WorldToDevice = QTransform::fromTranslate(0.5, 0.5);
    QBrush gradient;
    ASSERT_TRUE(linear.EngineBrush(target, gradient));
    const std::pair<const TGPBrush*, QBrush> cases[] = {{&solid, QBrush(QColor::fromRgba(0x80336699))},
                                                        {&linear, gradient}};
    for (const auto& [brush, expectedBrush] : cases) {
        TGPBitmap bitmap(60, 50);
        {
            TGPGraphics g(&bitmap);
            g.Clear(0x8C1EC878);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            ASSERT_EQ(g.FillPath(brush, &path), Ok);
        }
        QImage expected(60, 50, QImage::Format_ARGB32_Premultiplied);
        expected.fill(qPremultiply(0x8C1EC878));
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            // Smoothed geometry lies half a pixel further on than Qt's.
            p.fillPath(path.ToQPainterPath().translated(0.5, 0.5), expectedBrush);
        }
        const QImage ours = bitmap.NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(Differing(ours, expected, brush == &solid ? 0 : 1), 0) << brush->GetType();
        EXPECT_NE(ours.pixel(24, 24), qPremultiply(0x8C1EC878));
    }
}

// A path gradient made from a star's own outline (curved between its tips)
// paints the same pixels wherever the star lies: in a picture just its
// size, at the top left of a larger one, partly off its top left, as far
// from every edge, moved by whole pixels. Its centre line runs through the
// pixel centres above and below the centre and through the top tip, where
// rounding must not leave those pixels without colour. Blended to the
// centre by a table, and with colours along the outline; in pixels and
// scaled.
TEST(MaskedFillTest, StarGradientPaintsTheSameWhereverTheStarLies)
{
    const auto star = [](int corners, double radius) {
        TGPGraphicsPath path;
        for (int k = 0; k < corners; ++k) {
            const double a = -M_PI / 2 + k * 2 * M_PI / corners, b = a + 2 * M_PI / corners;
            const double m = (a + b) / 2, inner = radius * 0.3;
            const TGPPointF t1{float(radius * std::cos(a)), float(radius * std::sin(a))};
            const TGPPointF t2{float(radius * std::cos(b)), float(radius * std::sin(b))};
            const TGPPointF knee{float(inner * std::cos(m)), float(inner * std::sin(m))};
            path.AddBezier(t1, knee, knee, t2);
        }
        path.CloseFigure();
        return path;
    };
    struct Case {
        int Corners;
        double Scale;
        bool Surround;
    };
    const auto paint = [&](const Case& c, int width, int height, double cx, double cy) {
        const TGPGraphicsPath path = star(c.Corners, 24 / c.Scale);
        TGPPathGradientBrush brush(&path);
        if (c.Surround) {
            brush.SetCenterColor(0xFFFFF0C0);
            // The last point (the top tip again) in the first one's colour.
            const ARGB around[] = {0xFFC02010, 0xFF2040C0, 0xFFC02010};
            int count = 3;
            brush.SetSurroundColors(around, count);
        } else {
            const ARGB colors[] = {0xFF102030, 0xFFE0C040, 0xFF40A0F0};
            const float positions[] = {0, 0.4f, 1};
            brush.SetInterpolationColors(colors, positions, 3);
        }
        TGPBitmap bitmap(width, height);
        {
            TGPGraphics g(&bitmap);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            const TGPMatrix place(float(c.Scale), 0, 0, float(c.Scale), float(cx), float(cy));
            g.SetTransform(&place);
            EXPECT_EQ(g.FillPath(&brush, &path), Ok);
        }
        return bitmap.NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    struct Place {
        int Width, Height;
        double X, Y;
    };
    const Case cases[] = {{5, 1, false}, {6, 0.25, false}, {6, 4, false}, {5, 1, true}, {6, 0.25, true}};
    const Place places[] = {{50, 50, 25, 25}, {120, 90, 25, 25}, {60, 60, 10, 12}, {50, 50, 25.25, 24.5}};
    constexpr int kAway = 64;
    for (const Case& c : cases)
        for (const Place& place : places) {
            const QImage near = paint(c, place.Width, place.Height, place.X, place.Y);
            const QImage away = paint(c, place.Width + 2 * kAway, place.Height + 2 * kAway, place.X + kAway,
                                      place.Y + kAway)
                                    .copy(kAway, kAway, place.Width, place.Height);
            EXPECT_EQ(Differing(near, away, 2), 0)
                << c.Corners << " corners scaled by " << c.Scale << (c.Surround ? " with surround colours" : "") << ", "
                << place.Width << "x" << place.Height << " at " << place.X << "," << place.Y;
            EXPECT_NE(qAlpha(near.pixel(int(place.X), int(place.Y) + 8)), 0);
        }
}

namespace {

// A gradient fill of path on a page of size cleared to a translucent
// colour, through the graphics and through the painter with the brush's
// own engine brush: ours first, the painter's second.
std::pair<QImage, QImage> GradientFills(const TGPLinearGradientBrush& Brush, const TGPGraphicsPath& Path,
                                        const QSize& Size)
{
    TGPBrushTarget target;
    target.DeviceRect = QRect(QPoint(0, 0), Size);
    target.WorldToDevice = QTransform::fromTranslate(0.5, 0.5);
    QBrush expectedBrush;
    EXPECT_TRUE(Brush.EngineBrush(target, expectedBrush));
    TGPBitmap bitmap(Size.width(), Size.height());
    {
        TGPGraphics g(&bitmap);
        g.Clear(0x8C1EC878);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        EXPECT_EQ(g.FillPath(&Brush, &Path), Ok);
    }
    QImage expected(Size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(qPremultiply(0x8C1EC878));
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Path.ToQPainterPath().translated(0.5, 0.5), expectedBrush);
    }
    return {bitmap.NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected};
}

}  // namespace

// A short slanted gradient repeats and mirrors many times over a fill, on
// both sides of its start, with several colours between its ends: the fill
// through the graphics gives the painter's own pixels over the area, and
// leaves the page outside it as it was.
TEST(MaskedFillTest, RepeatedGradientsFillAsThePainterDoes)
{
    TGPGraphicsPath path;
    path.AddEllipse(2.7f, 3.1f, 70.4f, 52.8f);
    const ARGB colors[] = {0xFFFF0000, 0x8000FF00, 0xFF0000FF};
    const float positions[] = {0.0f, 0.3f, 1.0f};
    for (const WrapMode wrap : {WrapModeTile, WrapModeTileFlipX}) {
        TGPLinearGradientBrush brush(TGPPointF{31.2f, 20.4f}, TGPPointF{38.9f, 15.1f}, 0, 0);
        ASSERT_EQ(brush.SetInterpolationColors(colors, positions, 3), Ok);
        ASSERT_EQ(brush.SetWrapMode(wrap), Ok);
        const auto [ours, expected] = GradientFills(brush, path, QSize(80, 60));
        EXPECT_EQ(Differing(ours, expected, 1), 0) << wrap;
        EXPECT_EQ(ours.pixel(79, 59), qPremultiply(0x8C1EC878)) << wrap;
    }
}

// A gradient fill running past every edge of the page, opaque and
// translucent: the colours of each line follow from the line's first
// covered pixel, wherever the page cuts it, and the page's pixels are the
// painter's own.
TEST(MaskedFillTest, GradientPastThePageEdgesFillsAsThePainterDoes)
{
    TGPGraphicsPath path;
    path.AddEllipse(-23.4f, -17.2f, 104.6f, 91.3f);
    for (const ARGB end : {0xFF0000FFu, 0x400000FFu}) {
        const TGPLinearGradientBrush brush(TGPPointF{-9.3f, 2.2f}, TGPPointF{47.1f, 38.6f}, 0xFFFF8000, end);
        const auto [ours, expected] = GradientFills(brush, path, QSize(60, 50));
        EXPECT_EQ(Differing(ours, expected, 1), 0) << std::hex << end;
        EXPECT_NE(ours.pixel(0, 0), qPremultiply(0x8C1EC878)) << std::hex << end;
    }
}
