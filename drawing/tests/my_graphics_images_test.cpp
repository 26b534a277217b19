/*
 * Exercises the picture-drawing calls of TMyGraphics on a blue 100 × 100 bitmap in pixel mode. The
 * tests cover the transparent and grey-scale options of DrawImage, its answer to a null bitmap,
 * and aspect-keeping scaling in DrawScaledImage and PaintImage. Each test draws first and then
 * reads pixels through Surface::At, which tears the context and the painter down before reading.
 * Expected colours are traced from source pixels through the scale of the destination rectangle.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr ARGB kBlue = 0xFF0000FF;

// A blue 100 × 100 pixel surface with a pixel-mode drawing context on it.
struct Surface {
    Surface() : Bitmap(100, 100, PixelFormat32bppARGB)
    {
        Bitmap.NativeImage().fill(kBlue);
        Painter.begin(&Bitmap.NativeImage());
        Graphics = std::make_unique<TMyGraphics>(&Painter, false, true);
    }
    // Destroying the context and ending the painter makes the painting visible in the bitmap.
    // After the first call the context is gone, so all drawing must come before any At.
    ARGB At(int x, int y)
    {
        Graphics.reset();
        // The check lets later At calls skip a painter that has already ended.
        if (Painter.isActive())
            Painter.end();
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return c;
    }

    TGPBitmap Bitmap;
    QPainter Painter;
    std::unique_ptr<TMyGraphics> Graphics;
};

// 10 × 10: a white left half, a near-white top right quarter (240) and a
// black bottom right quarter; two rows of the white half are a slightly
// darker grey (239).
std::unique_ptr<TGPBitmap> WhiteBackground()
{
    // The left half covers x 0 to 4. The right half splits at y 5 into 240 grey above and black
    // below, and rows 7 and 8 of the left half are then overwritten with 239.
    auto bitmap = std::make_unique<TGPBitmap>(10, 10, PixelFormat32bppARGB);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            bitmap->SetPixel(x, y, x < 5 ? 0xFFFFFFFF : y < 5 ? 0xFFF0F0F0 : 0xFF000000);
    for (int x = 0; x < 5; ++x)
        for (int y = 7; y < 9; ++y)
            bitmap->SetPixel(x, y, 0xFFEFEFEF);
    return bitmap;
}

// Compares all four bytes, alpha included, each within the tolerance.
bool Near(ARGB a, ARGB b, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

}  // namespace

TEST(DrawingContextPictures, TransparentLeavesNearWhiteOutAndTheSourceUnchanged)
{
    // Both transparent overloads: the whole bitmap, and a source rectangle.
    for (const bool withSource : {false, true}) {
        auto bitmap = WhiteBackground();
        const auto before = bitmap->NativeImage().copy();
        Surface s;
        // The 10 × 10 source is stretched tenfold, so surface pixel (20, 40) reads source (2, 4),
        // (80, 20) reads (8, 2), (80, 70) reads (8, 7) and (20, 80) reads (2, 8).
        const TGPRectF dest = MakeRectF(0, 0, 100, 100);
        const Status status =
            withSource ? s.Graphics->DrawImage(bitmap.get(), dest, MakeRectF(0, 0, 10, 10), UnitPixel, true, false, false)
                       : s.Graphics->DrawImage(bitmap.get(), dest, true, false, false);
        EXPECT_EQ(status, Ok);
        EXPECT_EQ(s.At(20, 40), kBlue) << withSource;           // white
        EXPECT_EQ(s.At(80, 20), kBlue) << withSource;           // 240 in each channel
        EXPECT_EQ(s.At(80, 70), 0xFF000000u) << withSource;     // black
        EXPECT_EQ(s.At(20, 80), 0xFFEFEFEFu) << withSource;     // 239 is drawn
        EXPECT_EQ(bitmap->NativeImage(), before) << withSource;
    }
}

TEST(DrawingContextPictures, GrayScaleDrawsTheLuminanceAndWinsOverTransparent)
{
    TGPBitmap red(4, 4, PixelFormat32bppARGB);
    red.NativeImage().fill(0xFFFF0000u);
    const ARGB grey = 0xFF4C4C4C;  // 0.3 × 255 = 76.5
    {
        Surface s;
        EXPECT_EQ(s.Graphics->DrawImage(&red, MakeRectF(0, 0, 100, 100), true, true, false), Ok);
        // Grey scale wins: pure red is not near white, so it is drawn rather than left out, but as
        // its luminance.
        EXPECT_TRUE(Near(s.At(50, 50), grey)) << std::hex << s.At(50, 50);
    }
    {
        Surface s;
        s.Graphics->DrawImage(&red, MakeRectF(0, 0, 100, 100), MakeRectF(0, 0, 2, 2), UnitPixel, false, true, false);
        EXPECT_TRUE(Near(s.At(50, 50), grey));
    }
    {
        Surface s;
        // The bool of the integer-rectangle overload selects grey scale; the rectangle spans 10 to
        // 30, which leaves (50, 50) blue.
        s.Graphics->DrawImage(&red, MakeRect(10, 10, 20, 20), true);
        EXPECT_TRUE(Near(s.At(20, 20), grey));
        EXPECT_EQ(s.At(50, 50), kBlue);
    }
    {
        Surface s;
        s.Graphics->DrawImage(&red, MakeRect(10, 10, 20, 20), false);
        EXPECT_EQ(s.At(20, 20), 0xFFFF0000u);
    }
}

TEST(DrawingContextPictures, NullBitmapIsAnInvalidParameter)
{
    Surface s;
    EXPECT_EQ(s.Graphics->DrawImage(nullptr, MakeRectF(0, 0, 5, 5), false, false, false), InvalidParameter);
    EXPECT_EQ(s.Graphics->DrawImage(nullptr, MakeRectF(0, 0, 5, 5), MakeRectF(0, 0, 5, 5), UnitPixel, true, false, true),
              InvalidParameter);
    EXPECT_EQ(s.Graphics->DrawImage(nullptr, MakeRect(0, 0, 5, 5), true), InvalidParameter);
    // None of the three calls drew anything.
    EXPECT_EQ(s.At(2, 2), kBlue);
}

TEST(DrawingContextPictures, ScaledImagesKeepTheirAspectCentred)
{
    TGPBitmap wide(200, 100, PixelFormat32bppARGB);
    wide.NativeImage().fill(0xFFFF0000u);
    for (int overload = 0; overload < 3; ++overload) {
        Surface s;
        if (overload == 0) {
            // A 200 × 100 image in a 100 × 100 box scales by 0.5 to 100 × 50 and is centred
            // vertically from y 25 to 75, so rows 20 and 80 stay blue and rows 30 and 70 turn red.
            EXPECT_EQ(s.Graphics->DrawScaledImage(&wide, MakeRect(0, 0, 100, 100)), Ok);
        } else if (overload == 1) {
            EXPECT_EQ(s.Graphics->DrawScaledImage(&wide, MakeRectF(0, 0, 100, 100)), Ok);
        } else {
            const TGPRectF used = s.Graphics->PaintImage(&wide, MakeRectF(0, 0, 100, 100));
            EXPECT_FLOAT_EQ(used.X, 0);
            EXPECT_FLOAT_EQ(used.Y, 25);
            EXPECT_FLOAT_EQ(used.Width, 100);
            EXPECT_FLOAT_EQ(used.Height, 50);
        }
        EXPECT_EQ(s.At(50, 20), kBlue) << overload;
        EXPECT_EQ(s.At(50, 30), 0xFFFF0000u) << overload;
        EXPECT_EQ(s.At(50, 70), 0xFFFF0000u) << overload;
        EXPECT_EQ(s.At(50, 80), kBlue) << overload;
    }
}
