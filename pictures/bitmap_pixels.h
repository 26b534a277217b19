#pragma once

// Pixel work on 32-bit ARGB bitmaps through locked data. A pixel is the
// little-endian value 0xAARRGGBB: byte 0 blue, 1 green, 2 red, 3 alpha,
// not premultiplied (a premultiplied bitmap is converted by the lock).
// Routines lock the whole bitmap and unlock it before they return; a bitmap
// that cannot be locked stays as it was. Colours passed in are ARGB values
// of which only blue, green and red count.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <memory>

class TGPBitmap;

// The first byte of row Y of locked data.
uint8_t* ScanLine(const BitmapData& Data, int32_t Y);
// 255 above 255, 0 below 0, else the value.
uint8_t ClampByte(int32_t Value);

// Rounds a finite value to the nearest integer, halves to the even
// neighbour, as the class library rounds; inline for per-pixel use.
inline int32_t PixelRound(double Value)
{
    return static_cast<int32_t>(std::nearbyint(Value));
}

// ClampByte(Round(Value)) for a finite value of any size.
inline uint8_t RoundClampByte(double Value)
{
    if (Value >= 255.0)
        return 255;
    if (Value <= 0.0)
        return 0;
    return static_cast<uint8_t>(PixelRound(Value));
}

// Round(0.3 red + 0.59 green + 0.11 blue) in double precision.
inline uint8_t GreyValue(uint8_t Blue, uint8_t Green, uint8_t Red)
{
    // 100 times the grey value, exactly. Away from a half the double sum
    // rounds the same way; at a half its tiny error decides, as it always did.
    const int32_t Exact = 30 * Red + 59 * Green + 11 * Blue;
    if (Exact % 100 != 50)
        return uint8_t((Exact + 50) / 100);
    return static_cast<uint8_t>(PixelRound(0.3 * Red + 0.59 * Green + 0.11 * Blue));
}

// The whole bitmap locked as straight 32-bit ARGB for as long as the object
// lives; Locked() is false when the bitmap refused (or is empty).
class TBitmapLock {
public:
    TBitmapLock(TGPBitmap& Bitmap, uint32_t Mode);
    ~TBitmapLock();
    TBitmapLock(const TBitmapLock&) = delete;
    TBitmapLock& operator=(const TBitmapLock&) = delete;

    bool Locked() const { return FLocked; }
    int32_t Width() const { return int32_t(FData.Width); }
    int32_t Height() const { return int32_t(FData.Height); }
    uint8_t* Row(int32_t Y) const { return ScanLine(FData, Y); }

private:
    TGPBitmap& FBitmap;
    BitmapData FData;
    bool FLocked = false;
};

// The pixels of a bitmap that is only read, as straight 32-bit ARGB: the
// bitmap's own memory when it is stored that way, else a converted copy.
// The bitmap must not change while the view lives.
class TPixelView {
public:
    explicit TPixelView(const TGPBitmap& Bitmap);

    int32_t Width() const { return FImage.width(); }
    int32_t Height() const { return FImage.height(); }
    const uint8_t* Row(int32_t Y) const { return FImage.constScanLine(Y); }
    // The pixel (X, Y) as its 32-bit value.
    uint32_t Pixel(int32_t X, int32_t Y) const { return reinterpret_cast<const uint32_t*>(Row(Y))[X]; }

private:
    QImage FImage;
};

// A new bitmap of that size in 32-bit ARGB, every byte 0 (transparent black).
std::unique_ptr<TGPBitmap> NewEmptyBitmap(int32_t Width, int32_t Height);
// A copy of the bitmap in 32-bit ARGB.
std::unique_ptr<TGPBitmap> CopyBitmap(const TGPBitmap& Bitmap);

enum TColorSwapType { cwtShiftRight, cwtShiftLeft, cwtSwapBlueAndRed, cwtSwapBlueAndGreen, cwtSwapRedAndGreen };

// Each routine below changes the bitmap in place.

// Contrast spreads values away from 128 (or pulls them toward it when
// negative) and brightness is added after it.
void BitmapBrightnessContrast(TGPBitmap& Bitmap, int32_t Brightness, int32_t Contrast);
void BitmapContrast(TGPBitmap& Bitmap, int32_t Contrast);
// Grey value in blue, green and red; alpha lowered to MaxAlpha.
void BitmapGrayScale(TGPBitmap& Bitmap, uint8_t MaxAlpha);
void BitmapInvert(TGPBitmap& Bitmap);
// Alpha lowered to MaxAlpha; colours stay.
void BitmapOpacity(TGPBitmap& Bitmap, uint8_t MaxAlpha);
// Every pixel gets the red, green and blue of Color and alpha 0: a fully
// transparent canvas whose colour channels already hold the colour, so
// that soft edges drawn on it later fade in that colour.
void BitmapFillTransparent(TGPBitmap& Bitmap, ARGB Color);
// Amount 0..127: Mono gives grey + (0, A, 2A), otherwise green + A and
// red + 2A of the colours themselves.
void BitmapSepia(TGPBitmap& Bitmap, int32_t Amount, bool Mono);
// Amount 0..511: offsets Random(Amount) - Amount div 2 from the program's
// generator, one per pixel (mono) or one per channel in the order red,
// green, blue (colour).
void BitmapNoiseMono(TGPBitmap& Bitmap, int32_t Amount);
void BitmapNoiseColor(TGPBitmap& Bitmap, int32_t Amount);

// The routines from here on leave pixels of alpha 0 as they are.

// Pixels at or below the threshold (grey value, or the channel sum against
// three times the threshold) take DarkColor, the others LightColor.
void BitmapBitonal(TGPBitmap& Bitmap, ARGB DarkColor, ARGB LightColor, uint8_t Threshold, bool Grayscale);
// Pixels within Tolerance (exclusive) of SourceColor in every channel take
// NewColor with their deviation from SourceColor carried over reversed.
void BitmapColorSubstitution(TGPBitmap& Bitmap, ARGB SourceColor, ARGB NewColor, uint8_t Tolerance);
// Step 1..256; the last row and the last column stay unchanged. Treats
// transparent pixels too.
void BitmapPosterize(TGPBitmap& Bitmap, int32_t Step);
// Pixels whose channel mean is above Threshold are inverted. Treats
// transparent pixels too.
void BitmapSolarise(TGPBitmap& Bitmap, int32_t Threshold);
// Each channel below its own threshold is inverted.
void BitmapSolarise3(TGPBitmap& Bitmap, uint8_t BlueThreshold, uint8_t GreenThreshold, uint8_t RedThreshold);
// Optionally inverts, then halves, then rearranges the channels.
void BitmapSwapColors(TGPBitmap& Bitmap, TColorSwapType ColorSwap, bool InvertColors, bool HalfColor);
