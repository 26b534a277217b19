#include "pictures/window_filters.h"

#include "pictures/bitmap_pixels.h"
#include "platform/gdiplus/gp_bitmap.h"

void BitmapSplitBlur(TGPBitmap& Bitmap, int32_t Distance)
{
    const int32_t W = int32_t(Bitmap.GetWidth());
    const int32_t H = int32_t(Bitmap.GetHeight());
    const int32_t D = Distance;
    if (D <= 0 || W <= D || H <= 0)
        return;
    BitmapData Data;
    if (Bitmap.LockBits(TGPRect{0, 0, W, H}, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, Data) != Ok)
        return;
    for (int32_t Y = 0; Y < H; ++Y) {
        const uint8_t* Upper = ScanLine(Data, Y - D < 0 ? Y : Y - D);
        const uint8_t* Lower = ScanLine(Data, Y + D >= H ? Y : Y + D);
        uint8_t* Row = ScanLine(Data, Y);
        for (int32_t X = 0; X < W - D; ++X) {
            const int32_t Left = 4 * (X - D < 0 ? X : X - D);
            const int32_t Right = 4 * (X + D);
            for (int32_t Channel = 0; Channel < 4; ++Channel) {
                const int32_t Sum = Upper[Left + Channel] + Lower[Left + Channel] + Upper[Right + Channel] +
                                    Lower[Right + Channel];
                Row[4 * X + Channel] = uint8_t(Sum / 4);
            }
        }
    }
    Bitmap.UnlockBits(Data);
}

void BitmapSplitBlurRepeat(TGPBitmap& Bitmap, int32_t Count)
{
    for (int32_t Pass = 0; Pass <= Count; ++Pass)
        BitmapSplitBlur(Bitmap, 3);
}
