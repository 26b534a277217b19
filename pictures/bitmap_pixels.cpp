/*
 * Per-pixel filters on bitmaps locked as 32-bit ARGB, where the four bytes of a pixel are blue,
 * green, red and alpha in that order. TBitmapLock locks the whole bitmap for the life of a scope
 * and unlocks it on exit, and the ForEach helpers build on it. They spread rows over threads
 * through ParallelRows when pixels are independent, and stay on the calling thread in reading
 * order when each pixel draws random numbers. Most filters leave alpha alone; only the gray-scale
 * and opacity filters cap it, and the transparent fill clears it.
 */
#include "pictures/bitmap_pixels.h"

#include "pictures/pixel_threads.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/random.h"

#include <algorithm>
#include <cstdlib>

uint8_t* ScanLine(const BitmapData& Data, int32_t Y)
{
    // The offset is computed in pointer width so that Y × Stride cannot overflow an int on large
    // bitmaps.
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

TBitmapLock::TBitmapLock(TGPBitmap& Bitmap, uint32_t Mode) : FBitmap(Bitmap)
{
    const int32_t W = int32_t(Bitmap.GetWidth());
    const int32_t H = int32_t(Bitmap.GetHeight());
    // An empty bitmap is never locked, so callers check Locked before using Row.
    FLocked = W > 0 && H > 0 && Bitmap.LockBits(TGPRect{0, 0, W, H}, Mode, PixelFormat32bppARGB, FData) == Ok;
}

TBitmapLock::~TBitmapLock()
{
    if (FLocked)
        FBitmap.UnlockBits(FData);
}

TPixelView::TPixelView(const TGPBitmap& Bitmap)
{
    const QImage& Native = Bitmap.NativeImage();
    // Sharing the pixels is a reference; only another layout is converted.
    FImage = Native.format() == QImage::Format_ARGB32 ? Native : Native.convertToFormat(QImage::Format_ARGB32);
}

std::unique_ptr<TGPBitmap> NewEmptyBitmap(int32_t Width, int32_t Height)
{
    return std::make_unique<TGPBitmap>(Width, Height, PixelFormat32bppARGB);
}

std::unique_ptr<TGPBitmap> CopyBitmap(const TGPBitmap& Bitmap)
{
    return std::make_unique<TGPBitmap>(Bitmap, PixelFormat32bppARGB);
}

namespace {

// Calls Visit(pixel bytes) for every pixel with the bitmap locked for
// reading and writing. Each pixel depends on itself only, so rows may run
// on several threads.
template <typename TVisit>
void ForEachPixel(TGPBitmap& Bitmap, TVisit&& Visit)
{
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t W = Lock.Width();
    ParallelRows(Lock.Height(), W, [&](int32_t First, int32_t Last) {
        for (int32_t Y = First; Y < Last; ++Y) {
            uint8_t* P = Lock.Row(Y);
            for (int32_t X = 0; X < W; ++X, P += 4)
                Visit(P);
        }
    });
}

// The same in reading order, rows from the top and pixels from the left,
// on the calling thread: for draws from the program's generator.
template <typename TVisit>
void ForEachPixelInOrder(TGPBitmap& Bitmap, TVisit&& Visit)
{
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t W = Lock.Width();
    for (int32_t Y = 0; Y < Lock.Height(); ++Y) {
        uint8_t* P = Lock.Row(Y);
        for (int32_t X = 0; X < W; ++X, P += 4)
            Visit(P);
    }
}

// The same for pixels whose alpha is not 0.
template <typename TVisit>
void ForEachVisiblePixel(TGPBitmap& Bitmap, TVisit&& Visit)
{
    ForEachPixel(Bitmap, [&](uint8_t* P) {
        if (P[3] != 0)
            Visit(P);
    });
}

uint8_t ChannelOf(ARGB Color, int32_t Channel)
{
    // Channel 0 is blue, 1 green and 2 red of a 0xAARRGGBB value, which matches the byte order of
    // a locked pixel.
    return uint8_t(Color >> (8 * Channel));
}

}  // namespace

void BitmapBrightnessContrast(TGPBitmap& Bitmap, int32_t Brightness, int32_t Contrast)
{
    // In 64 bits: stored contrasts and brightnesses may be any Integer.
    const auto clamp = [](int64_t Value) { return uint8_t(std::clamp<int64_t>(Value, 0, 255)); };
    uint8_t Table[256];
    // Values below 127 move down and the rest move up by their distance from 128 times Contrast /
    // 256, and then Brightness is added. With Contrast 64, 0 becomes −32 and clamps to 0, while
    // 200 becomes 218. A negative Contrast pulls values toward 128 instead.
    for (int64_t V = 0; V < 127; ++V)
        Table[V] = clamp(V - ((128 - V) * Contrast) / 256 + Brightness);
    for (int64_t V = 127; V < 256; ++V)
        Table[V] = clamp(V + (std::abs(128 - V) * Contrast) / 256 + Brightness);
    ForEachPixel(Bitmap, [&](uint8_t* P) {
        P[0] = Table[P[0]];
        P[1] = Table[P[1]];
        P[2] = Table[P[2]];
    });
}

void BitmapContrast(TGPBitmap& Bitmap, int32_t Contrast)
{
    BitmapBrightnessContrast(Bitmap, 0, Contrast);
}

void BitmapGrayScale(TGPBitmap& Bitmap, uint8_t MaxAlpha)
{
    ForEachPixel(Bitmap, [&](uint8_t* P) {
        // Alpha is capped at MaxAlpha in the same pass as the graying.
        const uint8_t Y = GreyValue(P[0], P[1], P[2]);
        P[0] = P[1] = P[2] = Y;
        P[3] = std::min(P[3], MaxAlpha);
    });
}

void BitmapInvert(TGPBitmap& Bitmap)
{
    ForEachPixel(Bitmap, [](uint8_t* P) {
        P[0] = uint8_t(255 - P[0]);
        P[1] = uint8_t(255 - P[1]);
        P[2] = uint8_t(255 - P[2]);
    });
}

void BitmapOpacity(TGPBitmap& Bitmap, uint8_t MaxAlpha)
{
    ForEachPixel(Bitmap, [&](uint8_t* P) { P[3] = std::min(P[3], MaxAlpha); });
}

void BitmapFillTransparent(TGPBitmap& Bitmap, ARGB Color)
{
    // Each pixel becomes fully transparent in the given colour: 0xFF336699 turns every pixel into
    // 0x00336699.
    const uint32_t Pixel = Color & 0x00FFFFFFu;
    ForEachPixel(Bitmap, [&](uint8_t* P) { *reinterpret_cast<uint32_t*>(P) = Pixel; });
}

void BitmapSepia(TGPBitmap& Bitmap, int32_t Amount, bool Mono)
{
    // Mono tints a gray value: gray 100 with Amount 20 gives blue 100, green 120 and red 140.
    // Otherwise the pixel's own green and red are raised the same way. Results are clamped to
    // 0–255.
    if (Mono) {
        ForEachPixel(Bitmap, [&](uint8_t* P) {
            const int32_t Y = GreyValue(P[0], P[1], P[2]);
            P[0] = uint8_t(Y);
            P[1] = ClampByte(Y + Amount);
            P[2] = ClampByte(Y + 2 * Amount);
        });
    } else {
        ForEachPixel(Bitmap, [&](uint8_t* P) {
            P[1] = ClampByte(P[1] + Amount);
            P[2] = ClampByte(P[2] + 2 * Amount);
        });
    }
}

void BitmapNoiseMono(TGPBitmap& Bitmap, int32_t Amount)
{
    // One offset of Random(Amount) − Amount / 2 moves all three channels alike, so the noise is
    // gray.
    ForEachPixelInOrder(Bitmap, [&](uint8_t* P) {
        const int32_t Offset = Random(Amount) - Amount / 2;
        P[2] = ClampByte(P[2] + Offset);
        P[1] = ClampByte(P[1] + Offset);
        P[0] = ClampByte(P[0] + Offset);
    });
}

void BitmapNoiseColor(TGPBitmap& Bitmap, int32_t Amount)
{
    // Three draws per pixel, red first, then green, then blue, so each channel gets its own
    // offset.
    ForEachPixelInOrder(Bitmap, [&](uint8_t* P) {
        P[2] = ClampByte(P[2] + Random(Amount) - Amount / 2);
        P[1] = ClampByte(P[1] + Random(Amount) - Amount / 2);
        P[0] = ClampByte(P[0] + Random(Amount) - Amount / 2);
    });
}

void BitmapBitonal(TGPBitmap& Bitmap, ARGB DarkColor, ARGB LightColor, uint8_t Threshold, bool Grayscale)
{
    // Without gray, the sum of the channels is compared with three times the threshold, and a
    // value equal to the limit counts as dark. Example: with Threshold 128, the channels 100, 140
    // and 144 sum to 384 and become DarkColor. Alpha is kept, and transparent pixels are not
    // touched.
    const int32_t Limit = Grayscale ? Threshold : 3 * Threshold;
    ForEachVisiblePixel(Bitmap, [&](uint8_t* P) {
        const int32_t V = Grayscale ? GreyValue(P[0], P[1], P[2]) : P[0] + P[1] + P[2];
        const ARGB Color = V <= Limit ? DarkColor : LightColor;
        for (int32_t C = 0; C < 3; ++C)
            P[C] = ChannelOf(Color, C);
    });
}

void BitmapColorSubstitution(TGPBitmap& Bitmap, ARGB SourceColor, ARGB NewColor, uint8_t Tolerance)
{
    // A pixel matches only when every channel lies strictly within Tolerance of SourceColor, so
    // Tolerance 0 matches nothing. A match gets NewColor with its deviation mirrored: source 100,
    // pixel 105 and new 50 give 45.
    ForEachVisiblePixel(Bitmap, [&](uint8_t* P) {
        for (int32_t C = 0; C < 3; ++C) {
            const int32_t S = ChannelOf(SourceColor, C);
            if (!(S - Tolerance < P[C] && P[C] < S + Tolerance))
                return;
        }
        for (int32_t C = 0; C < 3; ++C)
            P[C] = ClampByte(ChannelOf(NewColor, C) + ChannelOf(SourceColor, C) - P[C]);
    });
}

void BitmapPosterize(TGPBitmap& Bitmap, int32_t Step)
{
    // A step below 1 would divide by zero.
    if (Step < 1)
        return;
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    uint8_t Table[256];
    // Each value becomes Step times V / Step rounded by PixelRound, capped at 255 so a top level
    // above it still fits in a byte.
    for (int32_t V = 0; V < 256; ++V)
        Table[V] = uint8_t(std::min(Step * PixelRound(double(V) / Step), 255));
    for (int32_t Y = 0; Y < Lock.Height() - 1; ++Y) {
        uint8_t* P = Lock.Row(Y);
        for (int32_t X = 0; X < Lock.Width() - 1; ++X, P += 4) {
            P[0] = Table[P[0]];
            P[1] = Table[P[1]];
            P[2] = Table[P[2]];
        }
    }
}

void BitmapSolarise(TGPBitmap& Bitmap, int32_t Threshold)
{
    ForEachPixel(Bitmap, [&](uint8_t* P) {
        // The integer average of the three channels decides, and only pixels brighter than
        // Threshold are inverted.
        if ((P[0] + P[1] + P[2]) / 3 > Threshold) {
            P[0] = uint8_t(255 - P[0]);
            P[1] = uint8_t(255 - P[1]);
            P[2] = uint8_t(255 - P[2]);
        }
    });
}

void BitmapSolarise3(TGPBitmap& Bitmap, uint8_t BlueThreshold, uint8_t GreenThreshold, uint8_t RedThreshold)
{
    const uint8_t Thresholds[3] = {BlueThreshold, GreenThreshold, RedThreshold};
    ForEachVisiblePixel(Bitmap, [&](uint8_t* P) {
        // This works per channel and the other way round: each channel below its own threshold is
        // inverted.
        for (int32_t C = 0; C < 3; ++C)
            if (P[C] < Thresholds[C])
                P[C] = uint8_t(255 - P[C]);
    });
}

void BitmapSwapColors(TGPBitmap& Bitmap, TColorSwapType ColorSwap, bool InvertColors, bool HalfColor)
{
    ForEachVisiblePixel(Bitmap, [&](uint8_t* P) {
        uint8_t B = P[0], G = P[1], R = P[2];
        // Inversion and halving act on the copied values before they are rearranged. A ColorSwap
        // matching no case leaves the pixel as it was, discarding both.
        if (InvertColors) {
            B = uint8_t(255 - B);
            G = uint8_t(255 - G);
            R = uint8_t(255 - R);
        }
        if (HalfColor) {
            B /= 2;
            G /= 2;
            R /= 2;
        }
        switch (ColorSwap) {
        // Each channel moves one place: green into blue, red into green and blue into red.
        case cwtShiftRight:
            P[0] = G, P[1] = R, P[2] = B;
            break;
        case cwtShiftLeft:
            P[0] = R, P[1] = B, P[2] = G;
            break;
        case cwtSwapBlueAndRed:
            P[0] = R, P[1] = G, P[2] = B;
            break;
        case cwtSwapBlueAndGreen:
            P[0] = G, P[1] = B, P[2] = R;
            break;
        case cwtSwapRedAndGreen:
            P[0] = B, P[1] = R, P[2] = G;
            break;
        }
    });
}
