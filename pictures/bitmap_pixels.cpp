#include "pictures/bitmap_pixels.h"

#include "platform/gdiplus/gp_bitmap.h"

uint8_t* ScanLine(const BitmapData& Data, int32_t Y)
{
    return static_cast<uint8_t*>(Data.Scan0) + static_cast<std::ptrdiff_t>(Y) * Data.Stride;
}

uint8_t ClampByte(int32_t Value)
{
    if (Value > 255)
        return 255;
    if (Value < 0)
        return 0;
    return static_cast<uint8_t>(Value);
}

void BitmapFillTransparent(TGPBitmap& Bitmap, ARGB Color)
{
    const int32_t W = int32_t(Bitmap.GetWidth());
    const int32_t H = int32_t(Bitmap.GetHeight());
    if (W <= 0 || H <= 0)
        return;
    BitmapData Data;
    if (Bitmap.LockBits(TGPRect{0, 0, W, H}, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, Data) != Ok)
        return;
    const uint32_t Pixel = Color & 0x00FFFFFFu;
    for (int32_t Y = 0; Y < H; ++Y) {
        auto* Row = reinterpret_cast<uint32_t*>(ScanLine(Data, Y));
        for (int32_t X = 0; X < W; ++X)
            Row[X] = Pixel;
    }
    Bitmap.UnlockBits(Data);
}
