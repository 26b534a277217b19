#include "pictures/window_filters.h"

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
    EXPECT_EQ(Pixels(*Bitmap), (std::vector<ARGB>{0xFF320000, 0xFF7D0000, 0xFF520000, 0xFF280000}));
}

TEST(SplitBlur, ReadsRowsAboveWithTheirNewValues)
{
    // Alpha is blurred like the colours.
    auto Bitmap = MakeBitmap(2, 2, {0x00000000, 0x40000010, 0x80000020, 0xC0000030});
    BitmapSplitBlur(*Bitmap, 1);
    // (0,0): mean of (0,0), (1,0), (0,1), (1,1) = alpha 0x60, blue 0x18.
    // (0,1): above is the new (0,0): alpha (0x60+0x40+0x80+0xC0)/4 = 0x78,
    // blue (0x18+0x10+0x20+0x30)/4 = 0x1E.
    EXPECT_EQ(Pixels(*Bitmap), (std::vector<ARGB>{0x60000018, 0x40000010, 0x7800001E, 0xC0000030}));
}

TEST(SplitBlur, DistanceZeroOrANarrowPictureChangesNothing)
{
    const std::vector<ARGB> Source{0xFF102030, 0x80405060, 0x00708090, 0xFFFFFFFF, 0x12345678, 0x9ABCDEF0};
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
    BitmapSplitBlurRepeat(*Repeated, 3);
    for (int Pass = 0; Pass < 4; ++Pass)
        BitmapSplitBlur(*Single, 3);
    EXPECT_EQ(Pixels(*Repeated), Pixels(*Single));
    BitmapSplitBlur(*Single, 3);
    EXPECT_NE(Pixels(*Repeated), Pixels(*Single));
}

}  // namespace
