// Every point operation on a 24-megapixel picture against a bare loop that
// reads and writes every pixel of the same picture once.

#include "bench/bench_common.h"
#include "pictures/bitmap_pixels.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace zk::bench;

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // 6000 × 4000 gives the 24,000,000 pixels, so every loop below touches 24 million values.
    const int W = 6000;
    const int H = 4000;
    QImage photo(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        // Red rises with x and green with y, so x = 3000 gives red 3000 * 255 / 6000 = 127. Blue
        // wraps every 256 steps of x + y. Alpha repeats 255 down to 192 every 64 columns, so the
        // picture is never fully opaque.
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < W; ++x)
            line[x] = qRgba(x * 255 / W, y * 255 / H, (x + y) & 0xFF, 255 - (x & 0x3F));
    }
    // This bitmap is replaced in the loop below before any operation runs, so the work closures
    // only ever see a bitmap built from the photo.
    auto bitmap = std::make_unique<TGPBitmap>(photo);

    // XOR with 0x00FFFFFF flips the three colour channels and keeps alpha: one read and one write
    // per pixel, the least a point operation can do.
    const double bare = Seconds([&] {
        auto* p = reinterpret_cast<quint32*>(photo.bits());
        // The count covers every pixel in one flat run. ARGB32 lines are 6000 * 4 = 24000 bytes
        // with no padding, so the scan lines lie back to back.
        const qsizetype n = qsizetype(W) * H;
        for (qsizetype i = 0; i < n; ++i)
            p[i] = p[i] ^ 0x00FFFFFFu;
    });

    // Each closure captures the bitmap pointer by reference, so it works on whatever bitmap the
    // loop has just installed.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"BitmapBrightnessContrast", [&] { BitmapBrightnessContrast(*bitmap, 10, 40); }},
        {"BitmapGrayScale", [&] { BitmapGrayScale(*bitmap, 255); }},
        {"BitmapInvert", [&] { BitmapInvert(*bitmap); }},
        {"BitmapOpacity", [&] { BitmapOpacity(*bitmap, 128); }},
        {"BitmapFillTransparent", [&] { BitmapFillTransparent(*bitmap, 0xFF808080); }},
        {"BitmapSepia", [&] { BitmapSepia(*bitmap, 40, true); }},
        {"BitmapNoiseMono", [&] { BitmapNoiseMono(*bitmap, 100); }},
        {"BitmapNoiseColor", [&] { BitmapNoiseColor(*bitmap, 100); }},
        {"BitmapBitonal", [&] { BitmapBitonal(*bitmap, 0xFF000000, 0xFFFFFFFF, 128, true); }},
        {"BitmapColorSubstitution", [&] { BitmapColorSubstitution(*bitmap, 0xFF808080, 0xFF204060, 60); }},
        {"BitmapPosterize", [&] { BitmapPosterize(*bitmap, 32); }},
        {"BitmapSolarise", [&] { BitmapSolarise(*bitmap, 128); }},
        {"BitmapSolarise3", [&] { BitmapSolarise3(*bitmap, 100, 120, 140); }},
        {"BitmapSwapColors", [&] { BitmapSwapColors(*bitmap, cwtShiftRight, true, false); }},
    };
    for (const auto& [name, work] : operations) {
        // Fresh pixels each time, so no operation runs on a flat result.
        bitmap = std::make_unique<TGPBitmap>(photo);
        // Every operation is set against the same bare time.
        Report(name, Seconds(work), bare, 1.2);
    }
    return 0;
}
