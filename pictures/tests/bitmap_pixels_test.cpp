#include "pictures/bitmap_pixels.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapPixels, ClampByteLimitsToAByte)
{
    EXPECT_EQ(ClampByte(-1), 0);
    EXPECT_EQ(ClampByte(0), 0);
    EXPECT_EQ(ClampByte(128), 128);
    EXPECT_EQ(ClampByte(255), 255);
    EXPECT_EQ(ClampByte(256), 255);
}

TEST(BitmapPixels, FillTransparentKeepsTheColourAtAlphaZero)
{
    TGPBitmap Bitmap(5, 3);
    Bitmap.SetPixel(0, 0, 0xFF123456);
    Bitmap.SetPixel(4, 2, 0x80FFFFFF);
    BitmapFillTransparent(Bitmap, 0xCC808040);
    BitmapData Data;
    ASSERT_EQ(Bitmap.LockBits(TGPRect{0, 0, 5, 3}, ImageLockModeRead, PixelFormat32bppARGB, Data), Ok);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X)
            EXPECT_EQ(reinterpret_cast<const uint32_t*>(ScanLine(Data, Y))[X], 0x00808040u) << X << "," << Y;
    Bitmap.UnlockBits(Data);
}

TEST(BitmapPixels, FillTransparentOnAnEmptyBitmapDoesNothing)
{
    TGPBitmap Bitmap(0, 0);
    BitmapFillTransparent(Bitmap, 0xFF000000);
    EXPECT_EQ(Bitmap.GetWidth(), 0u);
}

}  // namespace
