#pragma once

// Renders into a transparent bitmap through the drawing context in pixel
// mode (one unit one pixel) and reads pixels back.

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

inline std::unique_ptr<TGPBitmap> Render(int W, int H, const std::function<void(TMyGraphics&)>& Paint)
{
    auto Bitmap = std::make_unique<TGPBitmap>(W, H);
    {
        TMyGraphics Graphics(Bitmap.get());
        Paint(Graphics);
    }
    return Bitmap;
}

inline ARGB PixelAt(const TGPBitmap& Bitmap, int X, int Y)
{
    ARGB C = 0;
    Bitmap.GetPixel(X, Y, C);
    return C;
}

inline int AlphaAt(const TGPBitmap& Bitmap, int X, int Y)
{
    return int(PixelAt(Bitmap, X, Y) >> 24);
}

inline bool AllTransparent(const TGPBitmap& Bitmap)
{
    for (uint32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
        for (uint32_t X = 0; X < Bitmap.GetWidth(); ++X)
            if (PixelAt(Bitmap, int(X), int(Y)) >> 24)
                return false;
    return true;
}

// Every channel within Tol of the expected one.
inline bool ColourNear(ARGB Actual, ARGB Expected, int Tol)
{
    for (int Shift = 0; Shift < 32; Shift += 8)
        if (std::abs(int((Actual >> Shift) & 0xFF) - int((Expected >> Shift) & 0xFF)) > Tol)
            return false;
    return true;
}

#define EXPECT_COLOUR(Actual, Expected, Tol) \
    EXPECT_TRUE(ColourNear((Actual), (Expected), (Tol))) << std::hex << (Actual) << " vs " << (Expected)

// The alpha of copies of the given alphas painted one over the other.
inline int Composite(const std::vector<int>& Alphas)
{
    double A = 0;
    for (int S : Alphas)
        A = S + A * (1 - S / 255.0);
    return int(std::lround(A));
}

// The largest difference of one premultiplied channel between two pages.
inline int LargestDifference(const TGPBitmap& A, const TGPBitmap& B)
{
    const QImage a = A.NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = B.NativeImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {24, 16, 8, 0})
                largest = std::max(largest, std::abs(int((la[x] >> shift) & 0xFF) - int((lb[x] >> shift) & 0xFF)));
    }
    return largest;
}
