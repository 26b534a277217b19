/*
 * Drives TGPGraphics over a TGPBitmap or a lent QPainter and checks the resulting pixels: page
 * units and scale, world transforms and their order, clips and combine modes, save/restore and
 * containers, compositing, shapes, images with attributes, and smoothing. The Canvas helper owns a
 * bitmap and a graphics made by FromImage, so each test draws through G and reads pixels back
 * through At and Painted. Rejected input, such as null pens, brushes or images, wrong point counts
 * and invalid units, is checked by status code. Two tests lend a QPainter and check that it comes
 * back with its own state, and one compares gradient fills pixel by pixel with the painter's own
 * fill of the engine brush.
 */
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_image_attributes.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// A transparent 100 x 100 bitmap at 96 dpi with a graphics on it.
struct Canvas {
    // The graphics is created after Bitmap exists, because it draws into it; G is declared after
    // Bitmap, so it is also destroyed first.
    explicit Canvas(int w = 100, int h = 100) : Bitmap(w, h) { G = TGPGraphics::FromImage(&Bitmap); }
    ARGB At(int x, int y) const
    {
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return c;
    }
    // Any non-zero alpha counts as painted, so even a faint smoothed edge does.
    bool Painted(int x, int y) const { return ColorAlpha(At(x, y)) != 0; }
    int PaintedInRow(int y) const
    {
        int n = 0;
        for (int x = 0; x < int(Bitmap.GetWidth()); ++x)
            n += Painted(x, y);
        return n;
    }

    TGPBitmap Bitmap;
    std::unique_ptr<TGPGraphics> G;
};

void ExpectNear(ARGB actual, ARGB expected, int tolerance)
{
    // Compares each channel on its own, alpha first (bits 24 to 31), so a small rounding
    // difference passes while a failure prints both colours in hex.
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(int((actual >> shift) & 0xFF), int((expected >> shift) & 0xFF), tolerance)
            << std::hex << actual << " vs " << expected;
}

}  // namespace

TEST(GraphicsTest, MillimetrePageUnitWithScaleSizesLinesByTheBitmapResolution)
{
    Canvas c;
    ASSERT_EQ(c.G->GetLastStatus(), Ok);
    EXPECT_EQ(c.G->GetDpiX(), 96);
    EXPECT_EQ(c.G->SetPageUnit(UnitMillimeter), Ok);
    EXPECT_EQ(c.G->SetPageScale(0.5f), Ok);
    const TGPPen pen(kRed, 4);
    // 10 units of half a millimetre: 5 mm = 18.9 px, from x = 18.9 to 37.8.
    EXPECT_EQ(c.G->DrawLine(&pen, 10, 10, 20, 10), Ok);
    // The 4-unit pen is 2 mm, about 7.6 px, so row 19 lies inside it; the 19 painted pixels are 19
    // to 37, whose centres lie between 18.9 and 37.8.
    EXPECT_EQ(c.PaintedInRow(19), 19);
    EXPECT_TRUE(c.Painted(19, 19));
    EXPECT_TRUE(c.Painted(37, 19));
    EXPECT_FALSE(c.Painted(18, 19));
    EXPECT_FALSE(c.Painted(38, 19));
    // World is not accepted as a page unit, and a zero scale is rejected.
    EXPECT_EQ(c.G->SetPageUnit(UnitWorld), InvalidParameter);
    EXPECT_EQ(c.G->SetPageScale(0), InvalidParameter);
}

TEST(GraphicsTest, WorldTransformsPrependByDefaultAndAppendOnRequest)
{
    Canvas c;
    const TGPSolidBrush brush(kRed);
    c.G->TranslateTransform(50, 0);
    c.G->RotateTransform(90);
    // Rotated first, then moved: (10, 0) lands on (50, 10).
    TGPPointF p{10, 0};
    c.G->TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
    EXPECT_NEAR(p.X, 50, 1e-4);
    EXPECT_NEAR(p.Y, 10, 1e-4);
    // The 4 × 4 square around world (10, 0) lands around device (50, 10).
    c.G->FillRectangle(&brush, 8, -2, 4, 4);
    EXPECT_TRUE(c.Painted(50, 10));

    c.G->ResetTransform();
    c.G->TranslateTransform(50, 0);
    // With MatrixOrderAppend the translation acts first: (10, 0) becomes (60, 0), and the quarter
    // turn takes that to (0, 60).
    c.G->RotateTransform(90, MatrixOrderAppend);
    p = {10, 0};
    c.G->TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, &p, 1);
    EXPECT_NEAR(p.X, 0, 1e-4);
    EXPECT_NEAR(p.Y, 60, 1e-4);
}

TEST(GraphicsTest, OwnerMappingOfAPainterStaysUnderThePageUnit)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(0);
    // 3780 dots per metre gives the image about 96 dpi (3780 × 0.0254 ≈ 96.01).
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    // The owner draws in tenths: ten units to the pixel.
    painter.scale(0.1, 0.1);
    {
        // The graphics borrows the painter, and its scope ends before the painter's state is
        // checked.
        TGPGraphics g(&painter);
        g.SetPageUnit(UnitPixel);
        const TGPSolidBrush brush(kBlue);
        // In the painter's tenths, 100 to 300 become pixels 10 to 30, so pixel 15 is inside while
        // pixels 9 and 30 are outside.
        EXPECT_EQ(g.FillRectangle(&brush, 100, 100, 200, 200), Ok);
    }
    // The painter keeps its own state.
    EXPECT_DOUBLE_EQ(painter.transform().m11(), 0.1);
    painter.end();
    EXPECT_EQ(image.pixel(15, 15), kBlue);
    EXPECT_EQ(image.pixel(9, 15), 0u);
    EXPECT_EQ(image.pixel(30, 15), 0u);
}

TEST(GraphicsTest, LentPainterKeepsItsStateThroughEveryKindOfOperation)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    // Every setting made here is checked after the graphics is gone, to show that no drawing call
    // left its own state behind.
    painter.setPen(QPen(Qt::green, 3));
    painter.setBrush(Qt::yellow);
    painter.setClipRect(QRect(0, 0, 80, 80));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    {
        TGPGraphics g(&painter);
        const TGPSolidBrush brush(kBlue);
        const TGPPen pen(kRed, 2);
        TGPBitmap picture(2, 2);
        // The calls cover clearing, filling, outlining and image drawing under a changed
        // interpolation mode.
        EXPECT_EQ(g.Clear(0xFF000000), Ok);
        EXPECT_EQ(g.FillRectangle(&brush, 10, 10, 20, 20), Ok);
        EXPECT_EQ(g.DrawRectangle(&pen, 10, 10, 20, 20), Ok);
        g.SetInterpolationMode(InterpolationModeNearestNeighbor);
        EXPECT_EQ(g.DrawImage(&picture, 40, 40, 10, 10), Ok);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().widthF(), 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 80, 80));
    EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_Multiply);
    // The world transform is also handed back unchanged, as the identity.
    EXPECT_TRUE(painter.transform().isIdentity());
}

TEST(GraphicsTest, OperationsOnOwnPainterInheritNothingFromEachOther)
{
    Canvas c;
    const TGPSolidBrush half(0x80FF0000);
    const TGPSolidBrush red(kRed);
    TGPBitmap picture(1, 1);
    picture.SetPixel(0, 0, 0xFF00FF00);
    // Clear replaces pixels; the fill after it must blend again.
    ASSERT_EQ(c.G->Clear(kBlue), Ok);
    c.G->SetClip(TGPRectF{0, 0, 50, 50});
    // The half-alpha red is clipped to the upper-left quarter and blends over blue there, giving
    // about 0x80 red and 0x7F blue, both above the 0x60 thresholds.
    ASSERT_EQ(c.G->FillRectangle(&half, 0, 0, 100, 100), Ok);
    // After ResetClip the image and the red square draw unclipped; the probe at (85, 65) shows
    // neither spreads past its own rectangle.
    c.G->ResetClip();
    ASSERT_EQ(c.G->DrawImage(&picture, 60, 60, 10, 10), Ok);
    ASSERT_EQ(c.G->FillRectangle(&red, 80, 0, 10, 10), Ok);

    const ARGB blended = c.At(10, 10);
    EXPECT_GT(ColorRed(blended), 0x60);
    EXPECT_GT(ColorBlue(blended), 0x60);
    // Outside the old clip only the cleared blue remains.
    EXPECT_EQ(c.At(70, 10), kBlue);
    EXPECT_EQ(c.At(65, 65), 0xFF00FF00);
    EXPECT_EQ(c.At(85, 5), kRed);
    EXPECT_EQ(c.At(85, 65), kBlue);
}

TEST(GraphicsTest, ExcludedClipLeavesTheInnerRectangleUntouched)
{
    Canvas c;
    const TGPSolidBrush brush(kRed);
    c.G->SetClip(TGPRectF{10, 10, 80, 80});
    // The clip is the 10 to 90 square minus the 30 to 50 square; the probe at (30, 30) shows the
    // excluded square's top-left corner is excluded too.
    c.G->ExcludeClip(TGPRectF{30, 30, 20, 20});
    c.G->FillRectangle(&brush, 0, 0, 100, 100);
    EXPECT_EQ(c.At(20, 20), kRed);
    EXPECT_EQ(c.At(85, 85), kRed);
    EXPECT_EQ(c.At(40, 40), 0u);
    EXPECT_EQ(c.At(30, 30), 0u);
    EXPECT_EQ(c.At(5, 5), 0u);
}

TEST(GraphicsTest, ClipCombineModes)
{
    // Clip A = (0,0)-(60,60), then B = (40,40)-(100,100) with the mode;
    // probes in A only, both, B only and neither.
    struct Case {
        CombineMode Mode;
        bool AOnly, Both, BOnly;
    };
    // Replace keeps only B, Intersect keeps both, Union either, Xor exactly one, Exclude A without
    // B, and Complement B without A.
    const Case cases[] = {
        {CombineModeReplace, false, true, true},  {CombineModeIntersect, false, true, false},
        {CombineModeUnion, true, true, true},     {CombineModeXor, true, false, true},
        {CombineModeExclude, true, false, false}, {CombineModeComplement, false, false, true},
    };
    for (const Case& k : cases) {
        Canvas c;
        const TGPSolidBrush brush(kRed);
        c.G->SetClip(TGPRectF{0, 0, 60, 60});
        EXPECT_EQ(c.G->SetClip(TGPRectF{40, 40, 60, 60}, k.Mode), Ok);
        // Clear obeys the clip, so it paints exactly the combined region.
        c.G->Clear(kRed);
        EXPECT_EQ(c.Painted(20, 20), k.AOnly) << k.Mode;
        EXPECT_EQ(c.Painted(50, 50), k.Both) << k.Mode;
        EXPECT_EQ(c.Painted(80, 80), k.BOnly) << k.Mode;
        EXPECT_FALSE(c.Painted(20, 80)) << k.Mode;
    }
}

TEST(GraphicsTest, ClipStaysOnTheDeviceAndReportsWorldBounds)
{
    Canvas c;
    // The clip is fixed in device space when it is set; the later translation does not move it and
    // only changes how it is reported.
    c.G->SetClip(TGPRectF{10, 10, 20, 20});
    c.G->TranslateTransform(10, 0);
    TGPRectF bounds;
    // Device 10 to 30, seen through a translation of 10, is world 0 to 20.
    EXPECT_EQ(c.G->GetClipBounds(bounds), Ok);
    EXPECT_FLOAT_EQ(bounds.X, 0);
    EXPECT_FLOAT_EQ(bounds.Width, 20);
    // World (5, 15) is device (15, 15), which is inside; world (25, 15) is device (35, 15), which
    // is outside.
    EXPECT_TRUE(c.G->IsVisible(5, 15));
    EXPECT_FALSE(c.G->IsVisible(25, 15));

    TGPRegion region;
    c.G->GetClip(&region);
    EXPECT_TRUE(region.IsVisible(5, 15));
    c.G->ResetClip();
    EXPECT_TRUE(c.G->IsVisible(80, 80));
    // With no clip, visibility is bounded by the 100 × 100 device.
    EXPECT_FALSE(c.G->IsVisible(200, 80));
}

TEST(GraphicsTest, SaveRestoreAndContainersNestTransformsAndClips)
{
    Canvas c;
    const TGPSolidBrush brush(kRed);
    c.G->TranslateTransform(20, 20);
    const GraphicsState state = c.G->Save();
    c.G->ScaleTransform(2, 2);
    c.G->SetSmoothingMode(SmoothingModeAntiAlias);
    // Restore brings back the transform and smoothing mode as they were at Save, dropping the
    // scale.
    c.G->Restore(state);
    EXPECT_EQ(c.G->GetSmoothingMode(), SmoothingModeNone);
    TGPMatrix m;
    c.G->GetTransform(&m);
    EXPECT_FLOAT_EQ(m.GetElements()[0], 1);

    c.G->SetClip(TGPRectF{0, 0, 30, 30});
    // Inside the container the transform starts as the identity, while the outer translation and
    // clip stay in force beneath it.
    const GraphicsContainer container = c.G->BeginContainer();
    TGPMatrix inner;
    c.G->GetTransform(&inner);
    EXPECT_TRUE(inner.IsIdentity());
    // Inside, the outer translation and clip still hold.
    c.G->FillRectangle(&brush, 0, 0, 60, 60);
    // The fill covers device 20 to 80, but the clip, set under the translation, is device 20 to
    // 50: (25, 25) is inside, (55, 55) is beyond the clip, and (10, 10) is before the offset.
    EXPECT_TRUE(c.Painted(25, 25));
    EXPECT_FALSE(c.Painted(55, 55));
    EXPECT_FALSE(c.Painted(10, 10));
    c.G->EndContainer(container);
    c.G->ResetClip();
    // After the container the translation of 20 applies again, so world 40 to 50 is device 60 to
    // 70.
    c.G->FillRectangle(&brush, 40, 40, 10, 10);
    EXPECT_TRUE(c.Painted(65, 65));

    // Source rectangle onto destination: 10 inner units fill 50 outer ones.
    Canvas d;
    // A destination of 50 over a source of 10 scales the inside by 5, so the fill of 0 to 10
    // covers device 0 to 50.
    const GraphicsContainer scaled = d.G->BeginContainer({0, 0, 50, 50}, {0, 0, 10, 10}, UnitPixel);
    d.G->FillRectangle(&brush, 0, 0, 10, 10);
    d.G->EndContainer(scaled);
    EXPECT_TRUE(d.Painted(45, 45));
    EXPECT_FALSE(d.Painted(55, 55));
}

TEST(GraphicsTest, ClearAndSourceCopyReplacePixels)
{
    Canvas c(10, 10);
    c.G->Clear(kRed);
    EXPECT_EQ(c.At(9, 9), kRed);
    const TGPSolidBrush half(0x800000FF);
    // SourceCopy writes the brush colour with its own alpha, replacing the red instead of blending
    // with it.
    c.G->SetCompositingMode(CompositingModeSourceCopy);
    c.G->FillRectangle(&half, 0, 0, 5, 10);
    ExpectNear(c.At(2, 2), 0x800000FF, 1);
    c.G->SetCompositingMode(CompositingModeSourceOver);
    c.G->FillRectangle(&half, 5, 0, 5, 10);
    // Half blue over opaque red: red is 255 × (1 − 0x80/255) ≈ 0x7F, blue is 0x80, and alpha stays
    // 0xFF.
    ExpectNear(c.At(7, 2), 0xFF7F0080, 1);
}

TEST(GraphicsTest, ShapesCoverTheirGeometry)
{
    Canvas c;
    const TGPSolidBrush brush(kRed);
    const TGPPen pen(kBlue, 2);
    c.G->FillEllipse(&brush, 0, 0, 40, 40);
    EXPECT_TRUE(c.Painted(20, 20));
    EXPECT_FALSE(c.Painted(2, 2));
    // Angles start on the positive x axis and run clockwise with y pointing down, so 0 to 90 is
    // the lower-right quarter of the pie around (70, 20).
    c.G->FillPie(&brush, 50, 0, 40, 40, 0, 90);
    EXPECT_TRUE(c.Painted(75, 25));
    EXPECT_FALSE(c.Painted(75, 15));
    const TGPPointF tri[] = {{0, 50}, {40, 50}, {0, 90}};
    c.G->FillPolygon(&brush, tri, 3);
    EXPECT_TRUE(c.Painted(5, 55));
    EXPECT_FALSE(c.Painted(35, 85));
    // A 2-unit pen is centred on the outline, so the left edge at x = 50 is blue while the inside
    // stays empty.
    c.G->DrawRectangle(&pen, 50, 50, 40, 40);
    EXPECT_EQ(c.At(50, 70), kBlue);
    EXPECT_FALSE(c.Painted(70, 70));
    c.G->DrawEllipse(&pen, TGPRectF{50, 50, 40, 40});
    EXPECT_EQ(c.At(70, 50), kBlue);
    // Null pens and brushes and an empty point list are all rejected with InvalidParameter.
    EXPECT_EQ(c.G->DrawLine(nullptr, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(c.G->FillRectangle(nullptr, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(c.G->DrawPolygon(&pen, tri, 0), InvalidParameter);
}

TEST(GraphicsTest, GreyColourMatrixThroughDrawImageKeepsAlpha)
{
    TGPBitmap red(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            red.SetPixel(x, y, x < 2 ? 0xFFFF0000 : 0x80FF0000);
    // Row i weights input channel i into each output column, so every colour channel gets 0.3 R +
    // 0.59 G + 0.11 B, while alpha and the translation row pass through.
    ColorMatrix grey{};
    for (int i = 0; i < 3; ++i) {
        grey.m[0][i] = 0.3f;
        grey.m[1][i] = 0.59f;
        grey.m[2][i] = 0.11f;
    }
    grey.m[3][3] = 1;
    grey.m[4][4] = 1;
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(grey);
    Canvas c(4, 4);
    c.G->SetCompositingMode(CompositingModeSourceCopy);
    EXPECT_EQ(c.G->DrawImage(&red, TGPRectF{0, 0, 4, 4}, 0, 0, 4, 4, UnitPixel, &attributes), Ok);
    // Pure red gives 0.3 × 255 ≈ 76.5, which is 0x4D in each colour channel; the half-transparent
    // pixel keeps alpha 0x80 because SourceCopy writes it unblended.
    ExpectNear(c.At(0, 0), 0xFF4D4D4D, 1);
    ExpectNear(c.At(3, 3), 0x804D4D4D, 1);
    // The picture itself is not changed.
    ARGB source = 0;
    red.GetPixel(0, 0, source);
    EXPECT_EQ(source, 0xFFFF0000u);
}

TEST(GraphicsTest, NearestNeighbourScalingMixesNoColours)
{
    TGPBitmap two(2, 1);
    two.SetPixel(0, 0, 0xFF000000);
    two.SetPixel(1, 0, 0xFFFFFFFF);
    Canvas c(20, 2);
    c.G->SetInterpolationMode(InterpolationModeNearestNeighbor);
    EXPECT_EQ(c.G->GetInterpolationMode(), InterpolationModeNearestNeighbor);
    c.G->DrawImage(&two, TGPRectF{0, 0, 20, 2});
    // Nearest neighbour turns each source pixel into ten destination pixels, with no blend at the
    // boundary at x = 10.
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(c.At(x, 1), x < 10 ? 0xFF000000u : 0xFFFFFFFFu) << x;

    Canvas smooth(20, 2);
    smooth.G->SetInterpolationMode(InterpolationModeHighQualityBilinear);
    smooth.G->DrawImage(&two, TGPRectF{0, 0, 20, 2});
    // Bilinear filtering mixes black and white in the middle, so red there lies strictly between 0
    // and 255.
    const ARGB middle = smooth.At(10, 1);
    EXPECT_GT(ColorRed(middle), 0);
    EXPECT_LT(ColorRed(middle), 255);
}

TEST(GraphicsTest, DrawImageForms)
{
    TGPBitmap picture(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.SetPixel(x, y, x < 5 ? kRed : kBlue);
    // Physical size: a 192-dpi picture covers half as many 96-dpi pixels.
    picture.SetResolution(192, 192);
    Canvas c;
    c.G->SetInterpolationMode(InterpolationModeNearestNeighbor);
    // At 192 dpi the 10 × 10 picture covers 5 × 5 device pixels: red below x = 2.5, blue after it,
    // and nothing at 6.
    EXPECT_EQ(c.G->DrawImage(&picture, 0, 0), Ok);
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(4, 4), kBlue);
    EXPECT_FALSE(c.Painted(6, 6));

    // A source rectangle: only the blue half, stretched.
    c.G->DrawImage(&picture, TGPRectF{20, 0, 20, 20}, 5, 0, 5, 10, UnitPixel);
    // Source columns 5 to 10 stretch across device 20 to 40, so both probes are blue and 41 is
    // past the rectangle.
    EXPECT_EQ(c.At(21, 10), kBlue);
    EXPECT_EQ(c.At(38, 10), kBlue);
    EXPECT_FALSE(c.Painted(41, 10));

    // A parallelogram: upper-left, upper-right, lower-left; mirrored here.
    const TGPPointF mirrored[] = {{70, 0}, {50, 0}, {70, 20}};
    // With the upper-left corner at (70, 0) and the upper-right at (50, 0), the picture is flipped
    // horizontally, so its red left half lands near x = 70.
    c.G->DrawImage(&picture, mirrored, 3);
    EXPECT_EQ(c.At(68, 10), kRed);
    EXPECT_EQ(c.At(52, 10), kBlue);
    // A parallelogram takes exactly three points, so four are rejected; a null image is rejected
    // as well.
    EXPECT_EQ(c.G->DrawImage(&picture, mirrored, 4), InvalidParameter);
    EXPECT_EQ(c.G->DrawImage(nullptr, 0.0f, 0.0f), InvalidParameter);
}

TEST(GraphicsTest, GraphicsOnAnImageWithoutPixelsFails)
{
    // FromImage with no image still returns an object; the failure shows in its status and in the
    // calls made on it.
    std::unique_ptr<TGPGraphics> g = TGPGraphics::FromImage(nullptr);
    EXPECT_EQ(g->GetLastStatus(), InvalidParameter);
    const TGPSolidBrush brush(kRed);
    EXPECT_EQ(g->FillRectangle(&brush, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(g->Clear(kRed), InvalidParameter);
}

TEST(GraphicsTest, SmoothedEdgesFollowThePixelOffsetMode)
{
    const TGPSolidBrush brush(kRed);
    // Pixel centres on whole coordinates: the rectangle's edges cut pixels
    // in half.
    Canvas c(30, 30);
    c.G->SetSmoothingMode(SmoothingModeAntiAlias);
    c.G->FillRectangle(&brush, 10, 10, 10, 10);
    // With pixel centres on whole numbers, pixel 10 spans 9.5 to 10.5 and the edge at 10 covers
    // half of it, about alpha 128; the same holds for pixel 20.
    EXPECT_NEAR(ColorAlpha(c.At(10, 15)), 128, 2);
    EXPECT_EQ(c.At(15, 15), kRed);
    EXPECT_NEAR(ColorAlpha(c.At(20, 15)), 128, 2);

    Canvas half(30, 30);
    half.G->SetSmoothingMode(SmoothingModeAntiAlias);
    half.G->SetPixelOffsetMode(PixelOffsetModeHalf);
    half.G->FillRectangle(&brush, 10, 10, 10, 10);
    // PixelOffsetModeHalf makes pixel 10 span 10 to 11, wholly inside, and pixel 20 span 20 to 21,
    // wholly outside.
    EXPECT_EQ(half.At(10, 15), kRed);
    EXPECT_EQ(half.At(19, 15), kRed);
    EXPECT_EQ(half.At(20, 15), 0u);
    EXPECT_EQ(half.G->SetSmoothingMode(SmoothingModeInvalid), InvalidParameter);
}

TEST(GraphicsTest, DrawImageContinuesPastThePictureByTheAttributesWrapMode)
{
    TGPBitmap picture(2, 1);
    picture.SetPixel(0, 0, kRed);
    picture.SetPixel(1, 0, kBlue);
    TGPImageAttributes attributes;
    // TileFlipX repeats the two pixels with every second copy mirrored: red blue, blue red, red
    // blue, blue red.
    attributes.SetWrapMode(WrapModeTileFlipX);
    Canvas c(8, 1);
    c.G->SetInterpolationMode(InterpolationModeNearestNeighbor);
    EXPECT_EQ(c.G->DrawImage(&picture, TGPRectF{0, 0, 8, 1}, 0, 0, 8, 1, UnitPixel, &attributes), Ok);
    const ARGB expected[] = {kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue, kRed};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(c.At(x, 0), expected[x]) << x;

    // Clamp paints everything outside the picture in the given border colour, so x = 5 is green.
    attributes.SetWrapMode(WrapModeClamp, 0xFF00FF00);
    Canvas clamped(8, 1);
    clamped.G->SetInterpolationMode(InterpolationModeNearestNeighbor);
    clamped.G->DrawImage(&picture, TGPRectF{0, 0, 8, 1}, 0, 0, 8, 1, UnitPixel, &attributes);
    EXPECT_EQ(clamped.At(1, 0), kBlue);
    EXPECT_EQ(clamped.At(5, 0), 0xFF00FF00u);
}

TEST(GraphicsTest, CurvesArcsRegionsAndPaths)
{
    Canvas c;
    const TGPSolidBrush brush(kRed);
    const TGPPen pen(kBlue, 3);
    // The lower half of a circle of radius 20 around (30, 30).
    c.G->DrawArc(&pen, 10, 10, 40, 40, 0, 180);
    EXPECT_EQ(c.At(30, 50), kBlue);
    EXPECT_FALSE(c.Painted(30, 10));
    // All four control points lie on y = 10, so the curve is the straight segment from 60 to 90.
    c.G->DrawBezier(&pen, 60, 10, 60, 10, 90, 10, 90, 10);
    EXPECT_EQ(c.At(75, 10), kBlue);
    const TGPPointF zig[] = {{60, 30}, {75, 40}, {90, 30}};
    // The curve passes through its given points, so the middle point (75, 40) is painted.
    c.G->DrawCurve(&pen, zig, 3);
    EXPECT_EQ(c.At(75, 40), kBlue);
    const TGPPointF blob[] = {{10, 60}, {40, 60}, {40, 90}, {10, 90}};
    c.G->FillClosedCurve(&brush, blob, 4);
    EXPECT_EQ(c.At(25, 75), kRed);
    // Alternate filling leaves the inner ellipse as a hole: (63, 75) lies in the ring and (75, 75)
    // at its centre.
    TGPGraphicsPath ring(FillModeAlternate);
    ring.AddEllipse(60.0f, 60.0f, 30.0f, 30.0f);
    ring.AddEllipse(70.0f, 70.0f, 10.0f, 10.0f);
    c.G->FillPath(&brush, &ring);
    EXPECT_EQ(c.At(63, 75), kRed);
    EXPECT_FALSE(c.Painted(75, 75));

    // The infinite region fills what the clip lets through.
    Canvas r(20, 20);
    r.G->SetClip(TGPRectF{5, 5, 5, 5});
    // A default region is infinite, so the fill is limited only by the 5 to 10 clip.
    TGPRegion infinite;
    EXPECT_EQ(r.G->FillRegion(&brush, &infinite), Ok);
    EXPECT_EQ(r.At(7, 7), kRed);
    EXPECT_FALSE(r.Painted(12, 12));
    TGPRegion square(TGPRectF{0, 0, 3, 3});
    r.G->ResetClip();
    r.G->FillRegion(&brush, &square);
    EXPECT_EQ(r.At(1, 1), kRed);
    EXPECT_FALSE(r.Painted(4, 1));
}

TEST(GraphicsTest, TurnedRectanglesFillAsTheirOutlines)
{
    // The same turned rectangle as a rectangle and as a five-point outline
    // (a corner split in two) covers the same pixels, solid and blended.
    const TGPLinearGradientBrush blend(TGPRectF{20, 40, 60, 20}, kRed, kBlue, LinearGradientModeHorizontal);
    const TGPSolidBrush solid(kRed);
    // A solid brush and a gradient brush, each cast to the base class so that the braced list has
    // one type.
    for (const TGPBrush* brush : {static_cast<const TGPBrush*>(&solid), static_cast<const TGPBrush*>(&blend)}) {
        Canvas asRect, asPath;
        for (Canvas* c : {&asRect, &asPath}) {
            c->G->SetSmoothingMode(SmoothingModeAntiAlias);
            // Turns the drawing 30 degrees about (50, 50): move there, rotate, move back, with
            // each step prepended.
            c->G->TranslateTransform(50, 50);
            c->G->RotateTransform(30);
            c->G->TranslateTransform(-50, -50);
        }
        asRect.G->FillRectangle(brush, TGPRectF{20, 40, 60, 20});
        TGPGraphicsPath path;
        // The top edge is split at (50, 40), which gives the outline a fifth point lying on the
        // same line.
        const TGPPointF corners[] = {{20, 40}, {50, 40}, {80, 40}, {80, 60}, {20, 60}};
        path.AddPolygon(corners, 5);
        asPath.G->FillPath(brush, &path);
        int painted = 0, differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                painted += asRect.Painted(x, y);
                differing += asRect.Painted(x, y) != asPath.Painted(x, y) ? 1 : 0;
                // Colours are compared only where both pixels are fully opaque, because smoothed
                // edges may differ a little in alpha.
                if (ColorAlpha(asPath.At(x, y)) == 255 && ColorAlpha(asRect.At(x, y)) == 255)
                    ExpectNear(asRect.At(x, y), asPath.At(x, y), 2);
            }
        // The rectangle's area is 60 × 20 = 1200, so over 1100 pixels are painted, and fewer than
        // 2 % of them may differ in coverage.
        EXPECT_GT(painted, 1100);
        EXPECT_LT(differing, painted / 50);
        // The middle of the turned rectangle is the middle of the blend.
        ExpectNear(asRect.At(50, 50), brush == &blend ? 0xFF800080 : kRed, 12);
    }
}

TEST(GraphicsTest, GradientFillsInManyStripsAsThePainterFillsThem)
{
    // A long turned stripe goes in many bands of lines and a long slanted
    // area in many low strips, of widths that change from strip to strip,
    // while one picture holds the colours of every strip in turn: the
    // pixels are those of the painter's own fill with the same gradient,
    // within the steps it takes through a gradient from a span's start. The
    // gradients span the shapes, so that no wrap lies inside.
    QTransform turn;
    turn.translate(300, 350);
    turn.rotate(-63);
    // The stripe is centred on the origin, which the turn moves to (300, 350) and rotates by −63
    // degrees.
    const QRectF stripe(-380.3, -8.4, 760.6, 17.2);
    const TGPPointF corners[] = {{10.4f, 20.7f}, {590.2f, 680.3f}, {570.6f, 690.1f}, {5.5f, 40.2f}};
    QPainterPath slanted;
    slanted.addPolygon(QPolygonF({{10.4, 20.7}, {590.2, 680.3}, {570.6, 690.1}, {5.5, 40.2}}));
    for (const bool turned : {true, false}) {
        // The gradient covers 800 × 40 about the origin for the stripe, or the whole 600 × 700
        // canvas for the slanted area.
        const TGPLinearGradientBrush blend(turned ? TGPRectF{-400, -20, 800, 40} : TGPRectF{0, 0, 600, 700},
                                           0xC0FF0000, 0x600000FF, LinearGradientModeForwardDiagonal);
        Canvas c(600, 700);
        c.G->SetSmoothingMode(SmoothingModeAntiAlias);
        c.G->SetPixelOffsetMode(PixelOffsetModeHalf);
        QImage expected(600, 700, QImage::Format_ARGB32_Premultiplied);
        expected.fill(0);
        // The target gives the device the brush paints into, its pixel rectangle and its
        // world-to-device mapping, and EngineBrush turns the gradient into a QBrush for it.
        TGPBrushTarget target;
        target.DeviceRect = expected.rect();
        target.WorldToDevice = turned ? turn : QTransform();
        QBrush engine;
        ASSERT_TRUE(blend.EngineBrush(target, engine));
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        if (turned) {
            c.G->TranslateTransform(300, 350);
            c.G->RotateTransform(-63);
            c.G->FillRectangle(&blend, TGPRectF{float(stripe.x()), float(stripe.y()), float(stripe.width()),
                                                float(stripe.height())});
            // The engine brush is built for device space; the painter below draws under turn, so
            // the inverse is folded into the brush to cancel it.
            engine.setTransform(engine.transform() * turn.inverted());
            p.setWorldTransform(turn);
            p.fillRect(stripe, engine);
        } else {
            TGPGraphicsPath path;
            path.AddPolygon(corners, 4);
            c.G->FillPath(&blend, &path);
            p.fillPath(slanted, engine);
        }
        p.end();
        // Both pictures must be in the same premultiplied format so that pixel() reads them back
        // the same way.
        const QImage& painted = c.Bitmap.NativeImage();
        ASSERT_EQ(painted.format(), QImage::Format_ARGB32_Premultiplied);
        int count = 0;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 600; ++x) {
                count += c.Painted(x, y);
                ExpectNear(painted.pixel(x, y), expected.pixel(x, y), 2);
                // Stops at the first failing pixel instead of reporting up to 420,000 of them.
                if (HasFailure())
                    return;
            }
        EXPECT_GT(count, 10000) << turned;
    }
}

TEST(GraphicsTest, SmallFillsUnderAPageWideClipKeepItsShape)
{
    // A page minus a hole clips small fills only where they are drawn.
    Canvas c(400, 400);
    TGPGraphicsPath hole;
    hole.AddEllipse(TGPRectF{40, 40, 20, 20});
    // Excluding the ellipse from the default infinite clip leaves the whole page except the
    // ellipse from 40 to 60.
    c.G->SetClip(&hole, CombineModeExclude);
    const TGPSolidBrush brush(kRed);
    c.G->FillRectangle(&brush, TGPRectF{30, 30, 40, 40});
    c.G->FillEllipse(&brush, TGPRectF{300, 300, 20, 20});
    EXPECT_FALSE(c.Painted(50, 50));
    EXPECT_TRUE(c.Painted(32, 32));
    EXPECT_TRUE(c.Painted(310, 310));
    // (100, 100) lies inside the clip but outside both fills, so the page-wide clip itself paints
    // nothing.
    EXPECT_FALSE(c.Painted(100, 100));
    EXPECT_FALSE(c.Painted(299, 310));
}

// A single smoothed line of a solid 2-unit pen covers the two pixel rows
// about it from end to end: its flat ends stop at its end points, square
// ends reach a unit beyond them; a slanted one keeps its width.
TEST(GraphicsTest, SingleSmoothedLineCoversItsWidthAndEnds)
{
    struct TCase {
        LineCap Cap;
        int FirstPainted, LastPainted;
    };
    // Flat caps end at the end points, so 9.5 to 49.5 covers pixels 10 to 49; square caps add half
    // the width, one unit, at each end, so 8.5 to 50.5 covers 9 to 50.
    for (const TCase& c : {TCase{LineCapFlat, 10, 49}, TCase{LineCapSquare, 9, 50}}) {
        Canvas canvas;
        canvas.G->SetSmoothingMode(SmoothingModeAntiAlias);
        canvas.G->SetPageUnit(UnitPixel);
        TGPPen pen(kRed, 2);
        pen.SetLineCap(c.Cap, c.Cap, DashCapFlat);
        // Smoothed drawing puts pixel centres on whole coordinates: this
        // line lies on the border between pixel rows 19 and 20.
        ASSERT_EQ(canvas.G->DrawLine(&pen, 9.5f, 19.5f, 49.5f, 19.5f), Ok);
        // A width of 2 about y = 19.5 spans 18.5 to 20.5, exactly rows 19 and 20.
        for (const int y : {19, 20})
            for (const int x : {c.FirstPainted, 30, c.LastPainted})
                ExpectNear(canvas.At(x, y), kRed, 2);
        for (const int y : {18, 21})
            EXPECT_FALSE(canvas.Painted(30, y)) << y;
        EXPECT_FALSE(canvas.Painted(c.FirstPainted - 1, 19));
        EXPECT_FALSE(canvas.Painted(c.LastPainted + 1, 19));
    }
    Canvas slanted;
    slanted.G->SetSmoothingMode(SmoothingModeAntiAlias);
    slanted.G->SetPageUnit(UnitPixel);
    const TGPPen pen(kBlue, 2);
    ASSERT_EQ(slanted.G->DrawLine(&pen, 10.0f, 10.0f, 90.0f, 90.0f), Ok);
    ExpectNear(slanted.At(50, 50), kBlue, 2);
    // (53, 50) lies 3/√2 ≈ 2.1 from the diagonal, beyond the half width of 1, and so does (50,
    // 47).
    EXPECT_FALSE(slanted.Painted(53, 50));
    EXPECT_FALSE(slanted.Painted(50, 47));
}
