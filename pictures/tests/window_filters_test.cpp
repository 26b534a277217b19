/*
 * Tests the window filters on tiny pictures whose results are worked out by hand: split blur in
 * place, the rank filter, box blur, colour average, edge-pattern scaling, dilate and erode,
 * emboss, the smoothing switch, and sizes below 1. MakeBitmap and Pixels build a bitmap from
 * row-major pixels and read it back the same way. Filters that return a new bitmap leave
 * transparent black, 0, where their window does not fit, which the checks with InFrame and the
 * zeros in expected vectors rely on.
 */
#include "pictures/window_filters.h"

#include "pictures/tests/pixel_test_helpers.h"
#include "platform/vcl/string_list.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::unique_ptr<TGPBitmap> MakeBitmap(int W, int H, const std::vector<ARGB>& Pixels)
{
    auto Bitmap = std::make_unique<TGPBitmap>(W, H);
    for (int I = 0; I < W * H; ++I)
        Bitmap->SetPixel(I % W, I / W, Pixels[size_t(I)]);
    return Bitmap;
}

std::vector<ARGB> Pixels(const TGPBitmap& Bitmap)
{
    std::vector<ARGB> Result;
    for (uint32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
        for (uint32_t X = 0; X < Bitmap.GetWidth(); ++X) {
            ARGB C = 0;
            Bitmap.GetPixel(int32_t(X), int32_t(Y), C);
            Result.push_back(C);
        }
    return Result;
}

TEST(SplitBlur, WorksInPlaceFromTheLeftAndKeepsTheLastColumns)
{
    // One row: above and below are the row itself, so a pixel becomes the
    // mean of its left and right neighbours at distance 1, the left one
    // already blurred.
    auto Bitmap = MakeBitmap(4, 1, {0xFF000000, 0xFF640000, 0xFFC80000, 0xFF280000});
    BitmapSplitBlur(*Bitmap, 1);
    // Red 0, 100, 200, 40: X = 0 uses itself and X = 1, (0 + 100) / 2 = 50; X = 1 uses the new 50
    // and 200, giving 125; X = 2 uses 125 and 40, giving 82; X = 3 is past W - D and stays 40.
    EXPECT_EQ(Pixels(*Bitmap), (std::vector<ARGB>{0xFF320000, 0xFF7D0000, 0xFF520000, 0xFF280000}));
}

TEST(SplitBlur, ReadsRowsAboveWithTheirNewValues)
{
    // Alpha is blurred like the colours.
    auto Bitmap = MakeBitmap(2, 2, {0x00000000, 0x40000010, 0x80000020, 0xC0000030});
    // Only column 0 changes: X runs below W - D = 1.
    BitmapSplitBlur(*Bitmap, 1);
    // (0,0): mean of (0,0), (1,0), (0,1), (1,1) = alpha 0x60, blue 0x18.
    // (0,1): above is the new (0,0): alpha (0x60+0x40+0x80+0xC0)/4 = 0x78,
    // blue (0x18+0x10+0x20+0x30)/4 = 0x1E.
    EXPECT_EQ(Pixels(*Bitmap), (std::vector<ARGB>{0x60000018, 0x40000010, 0x7800001E, 0xC0000030}));
}

TEST(SplitBlur, DistanceZeroOrANarrowPictureChangesNothing)
{
    const std::vector<ARGB> Source{0xFF102030, 0x80405060, 0x00708090, 0xFFFFFFFF, 0x12345678, 0x9ABCDEF0};
    // D = 0 returns at once; widths 3 and 2 are not wider than D. The height 6 / W keeps six
    // pixels in each case.
    for (const auto& [W, D] : {std::pair{3, 0}, std::pair{3, 3}, std::pair{2, 5}}) {
        auto Bitmap = MakeBitmap(W, 6 / W, Source);
        BitmapSplitBlur(*Bitmap, D);
        EXPECT_EQ(Pixels(*Bitmap), Source) << "width " << W << " distance " << D;
    }
}

TEST(SplitBlur, RepeatRunsCountPlusOnePassesOfDistanceThree)
{
    std::vector<ARGB> Source;
    for (int I = 0; I < 12 * 9; ++I)
        Source.push_back(0xFF000000u | uint32_t((I * 37) % 256) << 16 | uint32_t((I * 11) % 256));
    auto Repeated = MakeBitmap(12, 9, Source);
    auto Single = MakeBitmap(12, 9, Source);
    // Count 3 runs passes 0 to 3, four passes; a fifth pass must differ.
    BitmapSplitBlurRepeat(*Repeated, 3);
    for (int Pass = 0; Pass < 4; ++Pass)
        BitmapSplitBlur(*Single, 3);
    EXPECT_EQ(Pixels(*Repeated), Pixels(*Single));
    BitmapSplitBlur(*Single, 3);
    EXPECT_NE(Pixels(*Repeated), Pixels(*Single));
}

TEST(RankFilter, TakesTheEntryAtTheRadiusOfTheSignedSort)
{
    std::vector<ARGB> Reds;
    for (uint32_t Red = 90; Red >= 10; Red -= 10)
        Reds.push_back(0xFF000000u | Red << 16);
    auto Result = BitmapMedian(MakeBitmap(3, 3, Reds), 3);
    // As signed values all these opaque pixels sort by red, 10 first, and index R = 1 is red 20 =
    // 0x14; the frame of radius 1 is 0.
    EXPECT_EQ(Pixels(*Result), (std::vector<ARGB>{0, 0, 0, 0, 0xFF140000, 0, 0, 0, 0}));

    // Signed: opaque pixels sort before those with alpha below 128.
    Reds[7] = 0x7FFFFFFF;
    Reds[8] = 0x10FFFFFF;
    // The two non-negative values now sort last, so the sorted window starts 30, 40, and index 1
    // is red 40 = 0x28.
    EXPECT_EQ(pixel_tests::PixelAt(*BitmapMedian(MakeBitmap(3, 3, Reds), 3), 1, 1), 0xFF280000u);

    auto Source = pixel_tests::Photo(5, 4);
    const auto Before = Pixels(*Source);
    // Size 1 gives radius 0: each pixel's one-entry window is itself and no frame is left.
    EXPECT_EQ(Pixels(*BitmapMedian(std::move(Source), 1)), Before);
}

TEST(BoxBlur, DividesBySizeSquaredWithLinearClamping)
{
    struct {
        int32_t Size;
        ARGB Color, Expected;
    } Uniforms[] = {{2, 0x80646464, 0x80E1E1E1}, {2, 0xFF727272, 0xFFFFFFFF}, {1, 0x40123456, 0x40123456}};
    for (const auto& Case : Uniforms)
        for (ARGB P : Pixels(*BitmapBoxBlur(pixel_tests::Uniform(4, 3, Case.Color), Case.Size)))
            EXPECT_EQ(P, Case.Expected) << Case.Size;
    // Neighbours left of the first column are the last pixels of the row
    // above; the first and last pixels stand in outside the picture.
    auto Result = BitmapBoxBlur(MakeBitmap(2, 2, {0xFF000000, 0xFF00005A, 0xFF0000B4, 0xFF000009}), 3);
    // Blue 0, 90, 180, 9 with size 3: pixel 0 reads linear indices -3 to 3 clamped to 0 to 3,
    // summing 369, and 369 / 9 = 41 = 0x29.
    EXPECT_EQ(Pixels(*Result), (std::vector<ARGB>{0xFF000029, 0xFF000034, 0xFF00002C, 0xFF000037}));
}

TEST(ColorAverage, DividesTheWindowSumBySizeAndKeepsTheLowByte)
{
    // Each window sums 9 x 200 = 1800 per channel, divided by 3 is 600, whose low byte is 88 =
    // 0x58.
    auto Result = BitmapColorAverage(pixel_tests::Uniform(5, 5, 0xFFC8C8C8), 3, true, true, true, cstNone);
    for (int32_t Y = 0; Y < 5; ++Y)
        for (int32_t X = 0; X < 5; ++X)
            EXPECT_EQ(pixel_tests::PixelAt(*Result, X, Y), pixel_tests::InFrame(*Result, X, Y, 1) ? 0u : 0xFF585858u);
    // Channels not applied keep the source; the shift rotates them.
    const struct {
        TColorShiftType Shift;
        ARGB Expected;
    } Shifts[] = {{cstNone, 0x80112233}, {cstShiftLeft, 0x80331122}, {cstShiftRight, 0x80223311}};
    for (const auto& Case : Shifts)
        EXPECT_EQ(Pixels(*BitmapColorAverage(pixel_tests::Uniform(1, 1, 0x80112233), 1, true, false, true, Case.Shift)),
                  std::vector<ARGB>{Case.Expected})
            << Case.Shift;
}

TEST(EdgePatternScale, ScalesOnlyTheBrightSideOfEdges)
{
    EXPECT_EQ(EdgePatterns().Count(), 15);
    EXPECT_TRUE(EdgePatterns().Sorted());
    for (double Factor : {0.25, 1.0, 3.0}) {
        // On a uniform picture no sum lies above the mean, so the pattern is 0, not one of the
        // fifteen, and nothing is scaled.
        auto Result = BitmapEdgePatternScale(pixel_tests::Uniform(4, 4, 0xFF505050), Factor);
        for (ARGB P : Pixels(*Result))
            EXPECT_EQ(P, 0xFF505050u) << Factor;
    }
    // Dark left column: the centre's window reads 011 / 011 / 011.
    auto Edge = MakeBitmap(3, 3, {0xFF000000, 0xFF646464, 0xFF646464, 0xFF000000, 0xFF646464, 0xFF646464,
                                  0xFF000000, 0xFF646464, 0xFF646464});
    // Each row's sums are 0, 300, 300, mean 200, so the pattern 011011011 is known and 100 x 0.5 =
    // 50 = 0x32.
    EXPECT_EQ(pixel_tests::PixelAt(*BitmapEdgePatternScale(std::move(Edge), 0.5), 1, 1), 0xFF323232u);
}

TEST(DilateErode, TakesTheWindowExtremeOfAppliedChannels)
{
    auto Source = pixel_tests::Photo(6, 5);
    const auto Before = Pixels(*Source);
    // With no channel applied the interior copies the source, alpha included.
    auto Copy = BitmapDilateErode(pixel_tests::Photo(6, 5), 3, false, false, false, false);
    for (int32_t Y = 0; Y < 5; ++Y)
        for (int32_t X = 0; X < 6; ++X)
            EXPECT_EQ(pixel_tests::PixelAt(*Copy, X, Y),
                      pixel_tests::InFrame(*Copy, X, Y, 1) ? 0u : Before[size_t(Y * 6 + X)]);

    auto Dot = pixel_tests::Uniform(3, 3, 0xFF101010);
    Dot->SetPixel(0, 0, 0x00F0F0F0);
    // Dilate on blue and red takes the window maximum 0xF0; green keeps the centre's 0x10, and
    // alpha is the centre's 0xFF, not the corner's 0.
    EXPECT_EQ(pixel_tests::PixelAt(*BitmapDilateErode(std::move(Dot), 3, false, true, false, true), 1, 1),
              0xFFF010F0u);
    auto Hole = pixel_tests::Uniform(3, 3, 0xFF808080);
    Hole->SetPixel(2, 2, 0xFF000000);
    // Erode takes the window minimum, 0 from the one black corner.
    EXPECT_EQ(pixel_tests::PixelAt(*BitmapDilateErode(std::move(Hole), 3, true, true, true, true), 1, 1),
              0xFF000000u);
}

TEST(Relief, ComparesWithThePixelThreeRightAndOneDown)
{
    auto Bitmap = MakeBitmap(4, 2, {0x80640A00, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
                                    0xFF000000, 0xFF1E0AFF});
    BitmapEmboss(*Bitmap);
    // Red (100 + 255 - 30) div 2, green (10 + 255 - 10) div 2, blue 0.
    EXPECT_EQ(Pixels(*Bitmap)[0], 0x80A27F00u);
    // Only X below W - 3 = 1 changes, and the last row has no row below, so pixel 1 keeps its
    // value.
    EXPECT_EQ(Pixels(*Bitmap)[1], 0xFF000000u);
}

TEST(Smoothing, NoneReturnsTheVeryBitmapAndMediansUseTheRankFilter)
{
    auto Source = pixel_tests::Photo(7, 7);
    TGPBitmap* Same = Source.get();
    auto Result = BitmapSmoothing(std::move(Source), sftNone);
    // sftNone hands the same bitmap back, not a copy.
    EXPECT_EQ(Result.get(), Same);
    EXPECT_EQ(Pixels(*BitmapSmoothing(pixel_tests::Photo(7, 7), sftMedian5x5)),
              Pixels(*BitmapMedian(pixel_tests::Photo(7, 7), 5)));
    auto Grey = BitmapSmoothing(pixel_tests::Uniform(9, 9, 0xFF8C8C8C), sftGaussian7x7);
    // 140 / 136 of 140 is 144.1.
    EXPECT_EQ(pixel_tests::PixelAt(*Grey, 4, 4), 0xFF909090u);
}

TEST(WindowFilters, SizesBelowOneLeaveThePictureUnchanged)
{
    for (int32_t Size : {0, -1}) {
        // Photo is deterministic, so a fresh picture of the same size serves as the expected
        // pixels.
        const auto Before = Pixels(*pixel_tests::Photo(6, 5));
        EXPECT_EQ(Pixels(*BitmapMedian(pixel_tests::Photo(6, 5), Size)), Before);
        EXPECT_EQ(Pixels(*BitmapBoxBlur(pixel_tests::Photo(6, 5), Size)), Before);
        EXPECT_EQ(Pixels(*BitmapDilateErode(pixel_tests::Photo(6, 5), Size, true, true, true, true)), Before);
        EXPECT_EQ(Pixels(*BitmapColorAverage(pixel_tests::Photo(6, 5), Size, true, true, true, cstShiftLeft)),
                  Before);
        EXPECT_EQ(Pixels(*BitmapFuzzyBlur(pixel_tests::Photo(6, 5), Size, 0.5, 2.0)), Before);
        auto Split = pixel_tests::Photo(6, 5);
        BitmapSplitBlur(*Split, Size);
        EXPECT_EQ(Pixels(*Split), Before);
    }
}

}  // namespace
