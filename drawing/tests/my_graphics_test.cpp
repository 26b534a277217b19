/*
 * Checks the general parts of TMyGraphics: constructor setup (units, Faktor, smoothing, clearing),
 * bitmap creation sizes, rotation about a point, removal of rotation from the transform, matrix
 * multiplication, region bounds, paths drawn at an offset and rounded rectangles. Canvas supplies
 * a transparent bitmap at a chosen resolution with an active painter. FakePrinter wraps a painter
 * as a printer device with a set resolution. Pixel reads through Canvas::At end and restart the
 * painter, and transforms are compared through their six matrix elements.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_paths.h"
#include "drawing/printer_device.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr ARGB kRed = 0xFFFF0000;

// A transparent bitmap at a given resolution with a painter on its pixels,
// as a window or bitmap canvas hands one to the drawing context.
struct Canvas {
    explicit Canvas(int w, int h, int dpi = 96) : Bitmap(w, h)
    {
        // 96 / 0.0254 = 3779.5, which rounds to 3780 dots per metre.
        const int dpm = int(std::lround(dpi / 0.0254));
        Bitmap.NativeImage().setDotsPerMeterX(dpm);
        Bitmap.NativeImage().setDotsPerMeterY(dpm);
        Painter.begin(&Bitmap.NativeImage());
    }
    ARGB At(int x, int y)
    {
        // The painter ends so that its drawing reaches the pixels, then restarts so that later
        // drawing on the same painter still works.
        Painter.end();
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        Painter.begin(&Bitmap.NativeImage());
        return c;
    }

    TGPBitmap Bitmap;
    QPainter Painter;
};

class FakePrinter : public TPrinterDevice {
public:
    // Only a painter and a horizontal resolution are supplied, and the printer test below shows
    // the context taking its Faktor from LogPixelsX.
    explicit FakePrinter(QPainter* painter, int dpi) : FPainter(painter), FDpi(dpi) {}
    QPainter* Canvas() override { return FPainter; }
    int32_t LogPixelsX() const override { return FDpi; }

private:
    QPainter* FPainter;
    int FDpi;
};

std::array<float, 6> Elements(const TMyGraphics& g)
{
    TGPMatrix m;
    g.GetTransform(&m);
    return m.GetElements();
}

}  // namespace

TEST(DrawingContext, ConstructorsSetUnitsAndFaktor)
{
    Canvas c(20, 20);
    {
        TMyGraphics g(&c.Painter, true, false);
        // At 96 dpi Faktor is 25.4 / 96 millimetres per device pixel, and in millimetre mode it
        // also serves as the page scale.
        EXPECT_FLOAT_EQ(g.Faktor(), 25.4f / 96);
        EXPECT_EQ(g.GetPageUnit(), UnitMillimeter);
        EXPECT_FLOAT_EQ(g.GetPageScale(), g.Faktor());
        EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeAntiAlias);
        EXPECT_EQ(g.GetTextRenderingHint(), TextRenderingHintAntiAlias);
    }
    EXPECT_EQ(c.At(5, 5), 0xFFFFFFFF);  // DoClear
    {
        TMyGraphics g(&c.Painter, false, true);
        EXPECT_EQ(g.GetPageUnit(), UnitPixel);
        EXPECT_FLOAT_EQ(g.Faktor(), 25.4f / 96);
        g.SetFaktor(2);
        EXPECT_EQ(g.Faktor(), 2);
    }
    FakePrinter printer(&c.Painter, 600);
    {
        TMyGraphics g(&printer, false);
        // The printer's 600 dpi gives a Faktor of 25.4 / 600.
        EXPECT_FLOAT_EQ(g.Faktor(), 25.4f / 600);
        EXPECT_EQ(g.GetPageUnit(), UnitMillimeter);
        EXPECT_FLOAT_EQ(g.GetPageScale(), 25.4f / 600);
    }
    TGPBitmap image(4, 4);
    {
        // A context on a bitmap uses pixels and no smoothing, and it leaves the bitmap uncleared.
        TMyGraphics g(&image);
        EXPECT_EQ(g.GetPageUnit(), UnitPixel);
        EXPECT_EQ(g.GetSmoothingMode(), SmoothingModeNone);
        EXPECT_FLOAT_EQ(g.Faktor(), 25.4f / 96);
    }
    ARGB px = 1;
    image.GetPixel(0, 0, px);
    EXPECT_EQ(px, 0u);  // never cleared
}

TEST(DrawingContext, CreateBitmapSizes)
{
    Canvas c(4, 4);
    {
        TMyGraphics mm(&c.Painter, false, false);
        // At 96 dpi, 254 and 127 give 96 and 48 pixels, which is a tenth of size / Faktor (254 /
        // (25.4 / 96) = 960).
        auto b = mm.CreateBitmap(254, 127);
        EXPECT_EQ(b->GetWidth(), 96u);
        EXPECT_EQ(b->GetHeight(), 48u);
        EXPECT_EQ(b->GetPixelFormat(), PixelFormat32bppARGB);
    }
    TMyGraphics px(&c.Painter, false, true);
    // In pixel mode sizes are used directly, with 10.2 rounded up to 11.
    auto b = px.CreateBitmap(10.2f, 3);
    EXPECT_EQ(b->GetWidth(), 11u);
    EXPECT_EQ(b->GetHeight(), 3u);
}

TEST(DrawingContext, Rotations)
{
    Canvas c(4, 4);
    TMyGraphics g(&c.Painter, false, false);
    g.TranslateTransform(3.3f, 1.7f);
    g.ScaleTransform(1.1f, 0.9f);
    const auto before = Elements(g);
    // A zero angle, in either unit, must leave the matrix bit for bit as it was.
    g.RotateDeg({5, 7}, 0);
    g.RotateRad({5, 7}, 0);
    EXPECT_EQ(std::memcmp(before.data(), Elements(g).data(), sizeof(before)), 0);

    g.RotateRad({5, 7}, std::numbers::pi / 2);
    const auto rad = Elements(g);
    // Clears the transform before rebuilding the same one with RotateDeg, which must match
    // RotateRad at π/2.
    g.SetTransform(nullptr);
    g.ResetTransform();
    g.TranslateTransform(3.3f, 1.7f);
    g.ScaleTransform(1.1f, 0.9f);
    g.RotateDeg({5, 7}, 90);
    EXPECT_EQ(rad, Elements(g));

    // The centre stays in place.
    g.ResetTransform();
    // Mapping (5, 7) back from page to world coordinates must return the same point, because the
    // rotation turns about it.
    g.RotateDeg({5, 7}, 30);
    TGPPointF p{5, 7};
    g.TransformPoints(CoordinateSpacePage, CoordinateSpaceWorld, &p, 1);
    EXPECT_NEAR(p.X, 5, 1e-4);
    EXPECT_NEAR(p.Y, 7, 1e-4);
}

TEST(DrawingContext, NoRotationUnderScaleAndBothSenses)
{
    Canvas c(4, 4);
    TMyGraphics g(&c.Painter, false, true);
    for (float angle : {30.0f, -30.0f, 150.0f, -120.0f}) {
        g.ResetTransform();
        g.TranslateTransform(10, 20);
        g.ScaleTransform(2, 2);
        g.RotateTransform(angle);
        // Strips the rotation but keeps the uniform scale of 2 and the translation (10, 20), for
        // angles in all four quadrants.
        g.NoRotation();
        const auto m = Elements(g);
        EXPECT_NEAR(m[0], 2, 1e-5) << angle;
        EXPECT_NEAR(m[1], 0, 1e-5) << angle;
        EXPECT_NEAR(m[2], 0, 1e-5) << angle;
        EXPECT_NEAR(m[3], 2, 1e-5) << angle;
        EXPECT_EQ(m[4], 10);
        EXPECT_EQ(m[5], 20);
    }
    g.ResetTransform();
    g.ScaleTransform(3, 2);
    const auto plain = Elements(g);
    // Without a rotation the matrix stays exactly the same, even with unequal scale.
    g.NoRotation();
    EXPECT_EQ(plain, Elements(g));
}

TEST(DrawingContext, MultiplyMatrixAndRegionRect)
{
    Canvas c(4, 4);
    TMyGraphics g(&c.Painter, false, true);
    g.TranslateTransform(10, 0);
    const TGPMatrix scale(2, 0, 0, 2, 0, 0);
    // Appending the scale applies it after the translation, so the offset of 10 becomes 20.
    g.MultiplyMatrix(scale, MatrixOrderAppend);
    EXPECT_EQ(Elements(g), (std::array<float, 6>{2, 0, 0, 2, 20, 0}));
    const TGPRegion region(TGPRectF{1.2f, 2, 10, 5});
    // The region spans y 2 to 7, so Top is 2 and Bottom is 7.
    const TRect r = g.GetRegionRect(region);
    EXPECT_EQ(r.Top, 2);
    EXPECT_EQ(r.Bottom, 7);
}

TEST(DrawingContext, PathAtOffsetLeavesTheCallersPath)
{
    Canvas c(40, 40);
    TMyGraphics g(&c.Painter, false, true);
    TGPGraphicsPath path;
    path.AddRectangle(TGPRectF{0, 0, 10, 10});
    const auto points = path.Points();
    const TGPSolidBrush brush(kRed);
    // The rectangle is filled at offset (20, 20) and outlined at (0, 20), so (25, 25) and the left
    // edge at (0, 25) are red while the untranslated (5, 5) stays empty.
    EXPECT_EQ(g.FillPath(&brush, path, {20, 20}), Ok);
    const TGPPen pen(kRed, 2);
    EXPECT_EQ(g.DrawPath(&pen, path, {0, 20}), Ok);
    EXPECT_EQ(path.Points(), points);
    EXPECT_EQ(c.At(25, 25), kRed);
    EXPECT_EQ(c.At(5, 5), 0u);
    EXPECT_EQ(c.At(0, 25), kRed);
}

TEST(DrawingContext, RoundedRectangleInMillimetreModeCoversThePredictedPixels)
{
    // At 96 dpi and Faktor 25.4 / 96, a world unit is one device pixel.
    Canvas c(80, 60);
    TMyGraphics g(&c.Painter, false, false);
    const TGPSolidBrush brush(kRed);
    // Covers x 10 to 70 and y 10 to 50 with corner radii of 10.
    ASSERT_EQ(g.FillRoundedRect(&brush, 10, 10, 60, 40, 10, 10), Ok);
    EXPECT_EQ(c.At(40, 30), kRed);   // centre
    EXPECT_EQ(c.At(40, 11), kRed);   // top edge between the corners
    EXPECT_EQ(c.At(11, 30), kRed);   // left edge
    // The corner pixels outside the quarter circles stay empty; just inside
    // the arcs they are painted.
    for (auto [x, y] : {std::pair{10, 10}, {69, 10}, {10, 49}, {69, 49}})
        EXPECT_EQ(c.At(x, y), 0u) << x << "," << y;
    for (auto [x, y] : {std::pair{14, 14}, {65, 14}, {14, 45}, {65, 45}})
        EXPECT_EQ(c.At(x, y), kRed) << x << "," << y;
    // Pixel centres lie on whole coordinates: the edges at 10 and 70, 10
    // and 50 cut their pixels in half, and the pixels beyond stay empty.
    for (auto [x, y] : {std::pair{10, 30}, {70, 30}, {40, 10}, {40, 50}})
        EXPECT_NEAR(ColorAlpha(c.At(x, y)), 128, 2) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 30}, {71, 30}, {40, 9}, {40, 51}})
        EXPECT_EQ(c.At(x, y), 0u) << x << "," << y;
}

TEST(DrawingContext, RoundRectOverloadsAgree)
{
    Canvas a(60, 40);
    Canvas b(60, 40);
    TMyGraphics ga(&a.Painter, false, true);
    TMyGraphics gb(&b.Painter, false, true);
    const TGPSolidBrush brush(kRed);
    // Without anti-aliasing each edge pixel is either set or not, so the two canvases can match
    // exactly.
    ga.SetSmoothingMode(SmoothingModeNone);
    gb.SetSmoothingMode(SmoothingModeNone);
    EXPECT_EQ(ga.FillRoundRect(&brush, TGPRectF{5, 5, 50, 30}, 8, 8), Ok);
    // TGPRectF takes a width and height, TRect a right and bottom, so both describe the same 5 to
    // 55 by 5 to 35 area.
    EXPECT_EQ(gb.FillRoundRect(&brush, TRect{5, 5, 55, 35}, 8, 8), Ok);
    for (auto [x, y] : {std::pair{5, 5}, {6, 6}, {30, 20}, {54, 34}, {8, 20}, {30, 6}})
        EXPECT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
}

TEST(DrawingContext, IntegerRoundedOutlineWithZeroRadiiDrawsTheEdges)
{
    Canvas c(40, 40);
    TMyGraphics g(&c.Painter, false, true);
    g.SetSmoothingMode(SmoothingModeNone);
    const TGPPen pen(kRed, 1);
    // Zero radii draw plain edges along x and y 5 and 35, and the inside stays empty.
    EXPECT_EQ(g.DrawRoundedRect(&pen, 5, 5, 30, 30, 0, 0), Ok);
    EXPECT_EQ(c.At(20, 5), kRed);
    EXPECT_EQ(c.At(35, 20), kRed);
    EXPECT_EQ(c.At(20, 35), kRed);
    EXPECT_EQ(c.At(5, 20), kRed);
    EXPECT_EQ(c.At(20, 20), 0u);
    EXPECT_EQ(g.DrawRoundedRect(&pen, TGPRectF{10, 10, 20, 20}, 5, 5), Ok);
    EXPECT_EQ(c.At(20, 10), kRed);
    // A radius of 5 rounds the corner away from pixel (10, 10), while the edge midpoint stays
    // drawn.
    EXPECT_EQ(c.At(10, 10), 0u);
}
