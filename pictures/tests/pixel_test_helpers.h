#pragma once

// Small pictures for the pixel routine tests.

#include "platform/gdiplus/gp_bitmap.h"

#include <memory>
#include <vector>

namespace pixel_tests {

// A W x H bitmap with every pixel Color.
inline std::unique_ptr<TGPBitmap> Uniform(int32_t W, int32_t H, ARGB Color)
{
    auto Bitmap = std::make_unique<TGPBitmap>(W, H);
    for (int32_t Y = 0; Y < H; ++Y)
        for (int32_t X = 0; X < W; ++X)
            Bitmap->SetPixel(X, Y, Color);
    return Bitmap;
}

// A W x H bitmap from its pixels, row by row.
inline std::unique_ptr<TGPBitmap> FromPixels(int32_t W, int32_t H, const std::vector<ARGB>& Pixels)
{
    auto Bitmap = std::make_unique<TGPBitmap>(W, H);
    for (int32_t I = 0; I < W * H; ++I)
        Bitmap->SetPixel(I % W, I / W, Pixels[size_t(I)]);
    return Bitmap;
}

// A photo-like picture: smooth runs with some texture, all alphas.
inline std::unique_ptr<TGPBitmap> Photo(int32_t W, int32_t H)
{
    std::vector<ARGB> Pixels;
    for (int32_t Y = 0; Y < H; ++Y)
        for (int32_t X = 0; X < W; ++X)
            Pixels.push_back(uint32_t(255 - (X * 7 + Y) % 64) << 24 | uint32_t(X * 255 / W) << 16 |
                             uint32_t(Y * 255 / H) << 8 | uint32_t((X * X + Y * 3) % 256));
    return FromPixels(W, H, Pixels);
}

inline ARGB PixelAt(const TGPBitmap& Bitmap, int32_t X, int32_t Y)
{
    ARGB C = 0;
    Bitmap.GetPixel(X, Y, C);
    return C;
}

inline std::vector<ARGB> PixelsOf(const TGPBitmap& Bitmap)
{
    std::vector<ARGB> Result;
    for (uint32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
        for (uint32_t X = 0; X < Bitmap.GetWidth(); ++X)
            Result.push_back(PixelAt(Bitmap, int32_t(X), int32_t(Y)));
    return Result;
}

// Whether (X, Y) lies within Frame pixels of the edge.
inline bool InFrame(const TGPBitmap& Bitmap, int32_t X, int32_t Y, int32_t Frame)
{
    return X < Frame || Y < Frame || X >= int32_t(Bitmap.GetWidth()) - Frame ||
           Y >= int32_t(Bitmap.GetHeight()) - Frame;
}

}  // namespace pixel_tests
