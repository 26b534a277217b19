/*
 * Tests for TGPImageAttributes. Each adjustment runs on one ARGB32 pixel through Applied: colour
 * matrices, gamma, colour keys and remap tables. The tests also cover adjust types falling back to
 * the default settings, application to TGPBitmap in several pixel formats, and wrap mode and
 * cloning. In the matrices, m[i][j] weighs input channel i (red, green, blue, alpha, then a
 * constant at index 4) into output channel j, with channels scaled to 0..1.
 */
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_image_attributes.h"

#include <gtest/gtest.h>

namespace {

ColorMatrix Identity()
{
    // m[4][4] = 1 keeps the constant row, so the identity adds no offsets.
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i)
        m.m[i][i] = 1;
    return m;
}

// Each output colour is the luminance; alpha passes unchanged.
ColorMatrix GreyKeepingAlpha()
{
    // Each output colour is 0.3 R + 0.59 G + 0.11 B. Pure red gives 0.3 * 255 = 76.5, which the
    // tests accept as 77 within 1.
    ColorMatrix m{};
    for (int j = 0; j < 3; ++j) {
        m.m[0][j] = 0.3f;
        m.m[1][j] = 0.59f;
        m.m[2][j] = 0.11f;
    }
    m.m[3][3] = 1;
    m.m[4][4] = 1;
    return m;
}

// The disabled-look matrix: the luminance is added to alpha as well.
ColorMatrix GreyAddingToAlpha()
{
    ColorMatrix m = GreyKeepingAlpha();
    // Column 3 is the alpha output, so alpha becomes alpha plus luminance. For 0x80FF0000 that is
    // 128 + 76.5 = 204.5, expected as 0xCD.
    m.m[0][3] = 0.3f;
    m.m[1][3] = 0.59f;
    m.m[2][3] = 0.11f;
    return m;
}

// Apply works in place on a 1x1 image and must leave it in ARGB32.
ARGB Applied(const TGPImageAttributes& attributes, ARGB pixel, ColorAdjustType type = ColorAdjustTypeBitmap)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, pixel);
    attributes.Apply(image, type);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    return image.pixel(0, 0);
}

// Each channel is compared within the tolerance, and the whole colour is printed in hex on
// failure.
void ExpectColor(ARGB got, int a, int r, int g, int b, int tolerance = 0)
{
    EXPECT_NEAR(ColorAlpha(got), a, tolerance) << std::hex << got;
    EXPECT_NEAR(ColorRed(got), r, tolerance) << std::hex << got;
    EXPECT_NEAR(ColorGreen(got), g, tolerance) << std::hex << got;
    EXPECT_NEAR(ColorBlue(got), b, tolerance) << std::hex << got;
}

}  // namespace

TEST(ImageAttributesTest, GreyMatrixTurnsRedIntoItsLuminanceAndKeepsAlpha)
{
    TGPImageAttributes attributes;
    ASSERT_EQ(attributes.SetColorMatrix(GreyKeepingAlpha()), Ok);
    ExpectColor(Applied(attributes, 0xFFFF0000), 255, 77, 77, 77, 1);
    ExpectColor(Applied(attributes, 0x80FF0000), 0x80, 77, 77, 77, 1);
    // Green gives 0.59 * 255 = 150.45, so 150.
    ExpectColor(Applied(attributes, 0xFF00FF00), 255, 150, 150, 150, 1);
}

TEST(ImageAttributesTest, MatrixResultsAreClampedAndTranslationsAdded)
{
    TGPImageAttributes attributes;
    ColorMatrix m = Identity();
    m.m[4][0] = 0.5f;   // red + 0.5
    m.m[4][1] = -0.5f;  // green - 0.5
    m.m[0][2] = 2.0f;   // blue + 2 * red
    attributes.SetColorMatrix(m);
    // With R = 200, G = 30 and B = 10, red becomes 200 + 127.5, clamped to 255. Green becomes 30 -
    // 127.5, clamped to 0. Blue becomes 10 + 400, clamped to 255.
    ExpectColor(Applied(attributes, 0xFFC81E0A), 255, 255, 0, 255);
    // On black only the translation acts: red is 0.5 * 255 = 127.5, expected as 128.
    ExpectColor(Applied(attributes, 0xFF000000), 255, 128, 0, 0);
}

TEST(ImageAttributesTest, SkipGraysLeavesGreyPixelsAlone)
{
    TGPImageAttributes attributes;
    ASSERT_EQ(attributes.SetColorMatrix(GreyAddingToAlpha(), ColorMatrixFlagsSkipGrays, ColorAdjustTypeBitmap), Ok);
    // A grey pixel (r = g = b) keeps even its alpha, although the matrix would add 100 to it.
    ExpectColor(Applied(attributes, 0x80646464), 0x80, 100, 100, 100);
    ExpectColor(Applied(attributes, 0x80FF0000), 0xCD, 77, 77, 77, 1);
    // AltGray is refused. GetLastStatus reports the error once and then reads Ok again.
    EXPECT_EQ(attributes.SetColorMatrix(Identity(), ColorMatrixFlagsAltGray), InvalidParameter);
    EXPECT_EQ(attributes.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(attributes.GetLastStatus(), Ok);
}

TEST(ImageAttributesTest, GammaColorKeyAndRemapTable)
{
    TGPImageAttributes gamma;
    ASSERT_EQ(gamma.SetGamma(2.0f), Ok);
    // Gamma 2 squares each normalised colour channel. 128 becomes (128/255)^2 * 255 = 64.25, so
    // 64; 64 becomes 16.06, so 16. Alpha stays 0x40.
    ExpectColor(Applied(gamma, 0x40804000), 0x40, 64, 16, 0);
    EXPECT_EQ(gamma.SetGamma(0), InvalidParameter);

    // Near-white becomes transparent; every channel must lie in range.
    TGPImageAttributes key;
    // The key spans 0xF0..0xFF in each colour channel; a pixel inside the range becomes 0, fully
    // transparent black.
    key.SetColorKey(0xFFF0F0F0, 0xFFFFFFFF);
    EXPECT_EQ(Applied(key, 0xFFF5FAF0), 0u);
    EXPECT_EQ(Applied(key, 0x20FFFFFF), 0u) << "the key ignores alpha";
    // Red 0xEF is below 0xF0, so the pixel is kept.
    EXPECT_EQ(Applied(key, 0xFFEFFFFF), 0xFFEFFFFFu);

    // Remapping matches the whole colour, alpha included, and comes first.
    TGPImageAttributes remap;
    const ColorMap map[] = {{0xFFFF0000, 0xFFFFFFFF}, {0xFF00FF00, 0x800000FF}};
    ASSERT_EQ(remap.SetRemapTable(2, map), Ok);
    EXPECT_EQ(Applied(remap, 0xFF00FF00), 0x800000FFu);
    // Alpha 0xFE differs from the map's 0xFF, so no entry matches.
    EXPECT_EQ(Applied(remap, 0xFEFF0000), 0xFEFF0000u);
    remap.SetColorKey(0xFFFFFFFF, 0xFFFFFFFF);
    // Red is first remapped to white, and white then falls in the key's range, which proves the
    // remap runs before the key.
    EXPECT_EQ(Applied(remap, 0xFFFF0000), 0u);
    ASSERT_EQ(remap.ClearRemapTable(), Ok);
    EXPECT_EQ(Applied(remap, 0xFFFF0000), 0xFFFF0000u);
    // A table of zero entries is refused.
    EXPECT_EQ(remap.SetRemapTable(0, map), InvalidParameter);
}

TEST(ImageAttributesTest, AdjustTypesFallBackToTheDefaultOnlyWhenTheyHaveNothing)
{
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(GreyKeepingAlpha());
    attributes.SetGamma(2.0f, ColorAdjustTypeBrush);
    // Bitmap has no settings of its own, so it uses the default matrix.
    ExpectColor(Applied(attributes, 0xFFFF0000, ColorAdjustTypeBitmap), 255, 77, 77, 77, 1);
    // Brush has its own gamma, so the default matrix is skipped entirely; gamma 2 leaves 255 and 0
    // unchanged.
    ExpectColor(Applied(attributes, 0xFFFF0000, ColorAdjustTypeBrush), 255, 255, 0, 0);
    // Pen has nothing of its own, but the default matrix still counts for it.
    EXPECT_TRUE(attributes.HasAdjustments(ColorAdjustTypePen));

    ASSERT_EQ(attributes.ClearColorMatrix(), Ok);
    EXPECT_FALSE(attributes.HasAdjustments(ColorAdjustTypeBitmap));
    EXPECT_EQ(Applied(attributes, 0xFFFF0000), 0xFFFF0000u);
    // Any and Count are not real adjust types and are refused.
    EXPECT_EQ(attributes.SetGamma(1.5f, ColorAdjustTypeAny), InvalidParameter);
    EXPECT_EQ(attributes.ClearGamma(ColorAdjustTypeCount), InvalidParameter);
}

TEST(ImageAttributesTest, AppliesToBitmapsThroughTheirPixels)
{
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(GreyKeepingAlpha());
    // Apply on a bitmap goes through its pixels and keeps its pixel format, including the 24-bit
    // one without alpha.
    for (PixelFormat format : {PixelFormat32bppARGB, PixelFormat32bppPARGB, PixelFormat24bppRGB}) {
        TGPBitmap bmp(2, 1, format);
        bmp.SetPixel(1, 0, 0xFFFF0000);
        ASSERT_EQ(attributes.Apply(bmp), Ok);
        ARGB c;
        bmp.GetPixel(1, 0, c);
        ExpectColor(c, 255, 77, 77, 77, 1);
        EXPECT_EQ(bmp.GetPixelFormat(), format);
    }
    TGPBitmap locked(1, 1);
    BitmapData data;
    locked.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppARGB, data);
    // A bitmap whose bits are locked gives WrongState.
    EXPECT_EQ(attributes.Apply(locked), WrongState);
    locked.UnlockBits(data);
}

TEST(ImageAttributesTest, WrapModeAndClonesKeepTheirSettings)
{
    TGPImageAttributes attributes;
    EXPECT_EQ(attributes.GetWrapMode(), WrapModeClamp);
    ASSERT_EQ(attributes.SetWrapMode(WrapModeTileFlipXY, 0xFF112233, true), Ok);
    attributes.SetColorMatrix(GreyKeepingAlpha());
    // The clone keeps its own settings: clearing the original's matrix afterwards must not reach
    // it.
    auto clone = attributes.Clone();
    attributes.ClearColorMatrix();
    EXPECT_EQ(clone->GetWrapMode(), WrapModeTileFlipXY);
    EXPECT_EQ(clone->GetWrapColor(), 0xFF112233u);
    EXPECT_TRUE(clone->GetWrapClamp());
    ExpectColor(Applied(*clone, 0xFFFF0000), 255, 77, 77, 77, 1);
    // 9 is outside the WrapMode values and is refused.
    EXPECT_EQ(attributes.SetWrapMode(WrapMode(9)), InvalidParameter);
}
