/*
 * Tests TGPColorMatrix, a 5×5 colour matrix built from grey, colour, contrast, brightness and
 * saturation parts, each with a Use flag. The tests check matrix entries after each setter, that
 * neutral values leave the parts unused, and that Reset brings back the identity. They also check
 * that CreateBitmap applies the matrix to whole pictures, to sections and to scaled copies. The
 * fixture starts the shared drawing state before each test and shuts it down afterwards.
 */
#include "pictures/color_matrix.h"

#include "drawing/gp_shared.h"
#include "pictures/tests/pixel_test_helpers.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

using namespace pixel_tests;

namespace {

// The comparison is exact, so any rounding left by a part makes this false.
bool IsIdentity(const ColorMatrix& M)
{
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            if (M.m[i][j] != (i == j ? 1.0f : 0.0f))
                return false;
    return true;
}

bool AnyInUse(const TGPColorMatrix& M)
{
    return M.UseGray() || M.UseColor() || M.UseContrast() || M.UseBrightness() || M.UseSaturation();
}

class ColorMatrixTest : public ::testing::Test {
protected:
    void SetUp() override { InitGPShared(); }
    void TearDown() override { DoneGPShared(); }
};

}  // namespace

TEST_F(ColorMatrixTest, NewMatrixIsTheIdentityAndDrawsPicturesUnchanged)
{
    TGPColorMatrix matrix;
    EXPECT_TRUE(IsIdentity(matrix.Matrix()));
    EXPECT_FALSE(AnyInUse(matrix));

    // Dump replaces the list's contents: the extra line is gone, leaving five rows of values with
    // a comma decimal point and three places, separated by three spaces.
    TStringList lines;
    lines.Add(QStringLiteral("left over"));
    matrix.Dump(lines);
    ASSERT_EQ(lines.Count(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("1,000   0,000   0,000   0,000   0,000"));
    EXPECT_EQ(lines[2], QStringLiteral("0,000   0,000   1,000   0,000   0,000"));
    EXPECT_EQ(lines[4], QStringLiteral("0,000   0,000   0,000   0,000   1,000"));

    // Every alpha from opaque to faint comes through exactly.
    const auto photo = Photo(23, 17);
    // The identity matrix must reproduce every pixel exactly, including partly transparent ones.
    const auto drawn = matrix.CreateBitmap(*photo, PixelFormat32bppARGB);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(PixelsOf(*drawn), PixelsOf(*photo));
}

TEST_F(ColorMatrixTest, NeutralValuesLeaveTheirPartsUnused)
{
    TGPColorMatrix matrix;
    matrix.Contrast(1);
    matrix.Brightness(0);
    matrix.Saturation(1);
    // On a fresh matrix, zero colour offsets also leave the colour part unused.
    matrix.SetColors(0, 0, 0);
    EXPECT_FALSE(AnyInUse(matrix));
    EXPECT_TRUE(IsIdentity(matrix.Matrix()));
}

TEST_F(ColorMatrixTest, SaturationZeroGivesTheLuminanceRows)
{
    TGPColorMatrix matrix;
    matrix.Saturation(0);
    EXPECT_TRUE(matrix.UseSaturation());
    // Row index is the input channel, so every output channel gets 0.3086 of red, 0.6094 of green
    // and 0.082 of blue.
    const float weights[3] = {0.3086f, 0.6094f, 0.082f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_FLOAT_EQ(matrix.Matrix().m[row][column], weights[row]) << row << "," << column;
    EXPECT_EQ(matrix.Matrix().m[3][3], 1.0f);
    EXPECT_EQ(matrix.Matrix().m[4][0], 0.0f);
}

TEST_F(ColorMatrixTest, ContrastScalesAndAddsItsSmallTranslation)
{
    TGPColorMatrix matrix;
    matrix.Contrast(1.5f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(matrix.Matrix().m[c][c], 1.5f);
        // The factor goes on the colour diagonal, and 0.001 goes into the translation row for the
        // three colour columns only, never for alpha.
        EXPECT_FLOAT_EQ(matrix.Matrix().m[4][c], 0.001f);
    }
    EXPECT_EQ(matrix.Matrix().m[4][3], 0.0f);
}

TEST_F(ColorMatrixTest, PartsAreJoinedBrightnessBeforeContrast)
{
    // A colour passes brightness first, so contrast scales it too:
    // (c + 0.1) x 2 + 0.001.
    TGPColorMatrix matrix;
    matrix.Contrast(2);
    matrix.Brightness(0.1f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[4][0], 0.201f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][0], 2.0f);
}

TEST_F(ColorMatrixTest, GreyIgnoresTheColourPart)
{
    TGPColorMatrix matrix;
    matrix.GrayScale(true);
    matrix.SetColors(0.5f, 0, 0);
    EXPECT_TRUE(matrix.UseColor());
    const auto red = Uniform(3, 3, 0xFFFF0000);
    const auto drawn = matrix.CreateBitmap(*red, PixelFormat32bppARGB);
    // The 0.5 red offset does not show: red input still comes out as an opaque grey with three
    // equal channels.
    const ARGB c = PixelAt(*drawn, 1, 1);
    EXPECT_EQ(c >> 24, 0xFFu);
    EXPECT_EQ((c >> 16) & 0xFF, (c >> 8) & 0xFF);
    EXPECT_EQ((c >> 8) & 0xFF, c & 0xFF);
    EXPECT_NEAR(int(c & 0xFF), 77, 1);
}

TEST_F(ColorMatrixTest, ColourPartsResetEachOther)
{
    TGPColorMatrix matrix;
    matrix.SetColor(0xFF336699);
    // Each channel of the colour is divided by 255 and placed in the translation row, so 0x33
    // gives 0.2 and 0x99 gives 0.6.
    EXPECT_FLOAT_EQ(matrix.Matrix().m[4][0], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[4][2], 0x99 / 255.0f);
    // Once a colour has been set, zero offsets bring back the identity but keep UseColor on.
    matrix.SetColors(0, 0, 0);
    EXPECT_TRUE(matrix.UseColor());
    EXPECT_TRUE(IsIdentity(matrix.Matrix()));

    // Factors in percent: 100 leaves a channel as it is.
    matrix.Coloring(ARGB(0xFF643200));
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][0], 1.0f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[1][1], 0.5f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[2][2], 0.0f);
    // Pure red in HSV; the earlier factors are gone.
    matrix.Coloring(0, 100, 100);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][0], 1.0f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[1][1], 0.0f);
    // Setting green's offset keeps the HSV factors from the call before.
    matrix.SetColorGreen(0.25f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[4][1], 0.25f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][0], 1.0f);
}

TEST_F(ColorMatrixTest, ResetLeavesTheIdentityAndNoPartInUse)
{
    TGPColorMatrix matrix;
    matrix.GrayScale(true);
    matrix.Contrast(3);
    matrix.Brightness(-0.2f);
    matrix.Saturation(2);
    matrix.Reset();
    EXPECT_FALSE(AnyInUse(matrix));
    EXPECT_TRUE(IsIdentity(matrix.Matrix()));
    // The parts start again from their initial values.
    matrix.Brightness(0.5f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[4][0], 0.5f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][0], 1.0f);
    EXPECT_FLOAT_EQ(matrix.Matrix().m[0][1], 0.0f);
}

TEST_F(ColorMatrixTest, BitmapsOfASectionAndOfAnotherSize)
{
    TGPColorMatrix matrix;
    matrix.Brightness(1);  // every colour channel to full
    const auto photo = Photo(8, 6);
    // The rect is x, y, width, height, so pixel 0,0 of the section is pixel 2,1 of the photo.
    // Brightness 1 fills the colour bits and keeps alpha.
    const auto section = matrix.CreateBitmap(*photo, TGPRect{2, 1, 4, 3}, PixelFormat32bppARGB);
    ASSERT_EQ(section->GetWidth(), 4u);
    ASSERT_EQ(section->GetHeight(), 3u);
    EXPECT_EQ(PixelAt(*section, 0, 0), PixelAt(*photo, 2, 1) | 0x00FFFFFF);

    // Another pixel format goes through drawing.
    const auto opaque = Uniform(8, 6, 0xFF102030);
    const auto drawn = matrix.CreateBitmap(*opaque, TGPRect{0, 0, 8, 6}, PixelFormat32bppRGB);
    EXPECT_EQ(PixelAt(*drawn, 3, 3) & 0x00FFFFFF, 0x00FFFFFFu);

    // Scaled: the matrix reaches every pixel; the picture's own pixels stay
    // opaque, only the smoothed outer edge lets the background through.
    const auto black = Uniform(2, 2, 0xFF000000);
    // A 2×2 picture is scaled to 4×4; the odd 5×3 case below checks that sizes other than whole
    // multiples also work.
    const auto scaled = matrix.CreateBitmap(*black, 4u, 4u, PixelFormat32bppARGB);
    ASSERT_EQ(scaled->GetWidth(), 4u);
    ASSERT_EQ(scaled->GetHeight(), 4u);
    for (const ARGB c : PixelsOf(*scaled))
        EXPECT_EQ(c & 0x00FFFFFF, 0x00FFFFFFu);
    EXPECT_EQ(PixelAt(*scaled, 1, 2), 0xFFFFFFFFu);
    const auto odd = matrix.CreateBitmap(*black, 5u, 3u, PixelFormat32bppARGB);
    ASSERT_EQ(odd->GetWidth(), 5u);
    EXPECT_EQ(PixelAt(*odd, 2, 1), 0xFFFFFFFFu);
}
