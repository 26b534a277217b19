#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "shapes/ext_polygons.h"
#include "shapes/tests/shapes_test_util.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Blue = 0xFF0000FF;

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
    const TGPRectF frame = rectangle.FrameRect();
    const TGPRectF expected = rectangle.GetTextRect(inner);
    EXPECT_FLOAT_EQ(frame.X, expected.X);
    EXPECT_FLOAT_EQ(frame.Width, expected.Width);
    const int midY = static_cast<int>(frame.Y + frame.Height / 2);
    EXPECT_EQ(PixelAt(canvas.Bitmap, static_cast<int>(frame.X), midY) & 0x00FFFFFF, 0x00FF0000u);
    EXPECT_EQ(PixelAt(canvas.Bitmap, static_cast<int>(frame.X + frame.Width / 2), midY), White);
}

TEST(ExtPolygonsDrawTest, InvertedCornersAtTheLargestValueAreReadWidenedAndDrawn)
{
    using namespace shapes_test;
    // The form of a record once found with a value of 5.5e12 percent, at
    // the editor's largest value.
    const QByteArray record = Int8(esfInvRoundRect) + Ext(100) + Ext(20) + Ext(20) + Ext(20) + Ext(20) +
                              Bytes({vaTrue, vaTrue}) + Ext(0.0707) + Ext(0.0707) + Ext(0.8586) + Ext(0.8586) +
                              Bytes({vaTrue}) + Int8(0);
    std::unique_ptr<TGPExtPolygons> shape;
    ReadFrom(record, [&](TReader& r) { shape = std::make_unique<TGPExtPolygons>(r, 37); });
    // As the shape record is drawn in a layout, and at the largest size
    // the shape dialog offers (200 mm in tenths), scaled down to probe.
    for (const float size : {40.0f, 2000.0f}) {
        SCOPED_TRACE(size);
        const TGPRectF target{4, 4, size, size};
        TGPGraphicsPath path;
        shape->GetPath(path, target);
        TGPGraphicsPath inner;
        shape->GetInnerPath(path, inner, target, 3);
        ASSERT_GT(inner.GetPointCount(), 8);
        TCanvasFixture canvas;
        canvas.Graphics->ScaleTransform(40 / size, 40 / size);
        const TGPSolidBrush blue(Blue);
        canvas.Graphics->FillPath(&blue, &inner);
        const int centre = int(4 * 40 / size + 20);
        EXPECT_EQ(PixelAt(canvas.Bitmap, centre, centre), Blue);
        // The corners are cut by arcs reaching the middle of each side.
        EXPECT_EQ(PixelAt(canvas.Bitmap, centre - 18, centre - 18), White);
    }
}
