/*
 * Draws extended polygon shapes onto a 100 × 100 ARGB bitmap and samples single pixels to check
 * three things: filling maps the outline into a target rectangle, clipping limits later fills, and
 * the text edit frame is stored and stroked. Each test builds its own canvas fixture, draws
 * through the shape and reads colours back with PixelAt.
 */
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Blue = 0xFF0000FF;

// A failed GetPixel is reported as a test failure and returns 0, so the caller's colour comparison
// also fails.
ARGB PixelAt(const TGPBitmap& bmp, int x, int y)
{
    ARGB c = 0;
    EXPECT_EQ(bmp.GetPixel(x, y, c), Ok);
    return c;
}

// A 100 × 100 white bitmap and a pixel-mode drawing context on it.
struct TCanvasFixture {
    TGPBitmap Bitmap{100, 100, PixelFormat32bppARGB};
    std::unique_ptr<TMyGraphics> Graphics;

    TCanvasFixture()
    {
        // Members are built before the constructor body runs, so Bitmap already exists when its
        // address is handed to the graphics object.
        Graphics = std::make_unique<TMyGraphics>(&Bitmap);
        Graphics->Clear(White);
    }
};

}  // namespace

TEST(ExtPolygonsDrawTest, FillScalesTheShapeIntoTheTargetRectangle)
{
    const TGPExtPolygons ellipse(esfEllipse);
    TCanvasFixture canvas;
    const TGPSolidBrush blue(Blue);
    // The rectangle spans x 20..80 and y 20..60, so the ellipse's centre lands at (50, 40) and y
    // 70 lies outside the box.
    ellipse.Fill(*canvas.Graphics, &blue, TGPRectF(20, 20, 60, 40));
    EXPECT_EQ(PixelAt(canvas.Bitmap, 50, 40), Blue);   // centre
    EXPECT_EQ(PixelAt(canvas.Bitmap, 22, 22), White);  // corner of the box, outside the ellipse
    EXPECT_EQ(PixelAt(canvas.Bitmap, 50, 70), White);  // below the box
}

TEST(ExtPolygonsDrawTest, ClippingKeepsLaterDrawingInsideTheOutlines)
{
    const TGPExtPolygons ellipse(esfEllipse);
    TCanvasFixture canvas;
    // The outlines live in the unit square; the editor scales them up.
    canvas.Graphics->ScaleTransform(100, 100);
    ellipse.Clipping(*canvas.Graphics);
    canvas.Graphics->ResetTransform();
    const TGPSolidBrush blue(Blue);
    canvas.Graphics->FillRectangle(&blue, TGPRectF(0, 0, 100, 100));
    EXPECT_EQ(PixelAt(canvas.Bitmap, 50, 50), Blue);
    EXPECT_EQ(PixelAt(canvas.Bitmap, 2, 2), White);
    EXPECT_EQ(PixelAt(canvas.Bitmap, 97, 97), White);

    // An empty shape's Clipping is expected to lift the ellipse clip, so the corner (2, 2) that
    // stayed white before now takes the fill.
    const TGPExtPolygons empty;
    empty.Clipping(*canvas.Graphics);
    canvas.Graphics->FillRectangle(&blue, TGPRectF(0, 0, 100, 100));
    EXPECT_EQ(PixelAt(canvas.Bitmap, 2, 2), Blue);
}

TEST(ExtPolygonsDrawTest, TheEditFrameIsRecordedAndDrawnInRed)
{
    TGPExtPolygons rectangle(esfRectangle);
    TCanvasFixture canvas;
    const TGPRectF inner(10, 10, 80, 60);
    rectangle.DrawEditTextRect(*canvas.Graphics, inner);
    // FrameRect reports the rectangle that DrawEditTextRect just stroked, and it must match
    // GetTextRect on the same inner rectangle horizontally.
    const TGPRectF frame = rectangle.FrameRect();
    const TGPRectF expected = rectangle.GetTextRect(inner);
    EXPECT_FLOAT_EQ(frame.X, expected.X);
    EXPECT_FLOAT_EQ(frame.Width, expected.Width);
    const int midY = static_cast<int>(frame.Y + frame.Height / 2);
    // Masking off the alpha byte compares only the colour channels: the frame's left edge at
    // mid-height must be red, and its interior must stay white.
    EXPECT_EQ(PixelAt(canvas.Bitmap, static_cast<int>(frame.X), midY) & 0x00FFFFFF, 0x00FF0000u);
    EXPECT_EQ(PixelAt(canvas.Bitmap, static_cast<int>(frame.X + frame.Width / 2), midY), White);
}
