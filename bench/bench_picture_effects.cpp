// The colours effect (grey with its saturation) and a chain of brightness,
// colours, transparency and opacity on a 24-megapixel picture, against bare
// loops that apply the same matrix and tables to the same pixels. Both
// sides start from a working copy of the picture, as effects in a chain do.

#include "bench/bench_common.h"
#include "drawing/gp_shared.h"
#include "pictures/bild_effekte.h"
#include "pictures/color_matrix.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

using namespace zk::bench;

namespace {

// The bare form of drawing through a colour matrix: source to a new picture.
QImage MatrixLoop(const QImage& Source, const ColorMatrix& M)
{
    // Each pixel is a row vector (r, g, b, a, 1) multiplied by the 5 × 5 matrix. The constant 1
    // brings in the matrix's fifth row as an offset, and only the first four output columns are
    // kept.
    QImage result(Source.size(), QImage::Format_ARGB32);
    // Clamps to 0..1, then rounds to a byte. Example: 0.5 × 255 + 0.5 = 128.0 gives 128.
    const auto toByte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int y = 0; y < Source.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(Source.constScanLine(y));
        auto* out = reinterpret_cast<quint32*>(result.scanLine(y));
        for (int x = 0; x < Source.width(); ++x) {
            const quint32 c = in[x];
            const float v[5] = {qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f, qAlpha(c) / 255.0f, 1.0f};
            float o[4];
            for (int j = 0; j < 4; ++j) {
                o[j] = 0;
                for (int i = 0; i < 5; ++i)
                    o[j] += v[i] * M.m[i][j];
            }
            out[x] = qRgba(toByte(o[0]), toByte(o[1]), toByte(o[2]), toByte(o[3]));
        }
    }
    return result;
}

// Brightness and contrast through their table, in place.
void TableLoop(QImage& Image, int32_t Brightness, int32_t Contrast)
{
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Values below 127 move down and the others move up, by their distance from 128 times
        // Contrast / 256. Example with Contrast 30 and Brightness 20: 0 becomes −15 + 20 = 5, 127
        // becomes 147, and 255 becomes 289, clamped to 255.
        const int64_t spread = v < 127 ? -(int64_t(128 - v) * Contrast) / 256 : (int64_t(std::abs(128 - v)) * Contrast) / 256;
        table[size_t(v)] = uint8_t(std::clamp<int64_t>(v + spread + Brightness, 0, 255));
    }
    auto* p = reinterpret_cast<quint32*>(Image.bits());
    const qsizetype n = qsizetype(Image.width()) * Image.height();
    for (qsizetype i = 0; i < n; ++i)
        p[i] = qRgba(table[qRed(p[i])], table[qGreen(p[i])], table[qBlue(p[i])], qAlpha(p[i]));
}

// Transparency of the colours within 4 of the corner, then opacity.
void AlphaLoop(QImage& Image, uint8_t Opacity)
{
    auto* p = reinterpret_cast<quint32*>(Image.bits());
    const qsizetype n = qsizetype(Image.width()) * Image.height();
    // The key colour is the last pixel, the bottom-right corner.
    const quint32 key = p[n - 1];
    // A channel matches when it lies within ±4 of the key's channel, with the range clipped to
    // 0..255.
    const auto inside = [](int c, int k) { return c >= std::max(k - 4, 0) && c <= std::min(k + 4, 255); };
    for (qsizetype i = 0; i < n; ++i)
        if (inside(qRed(p[i]), qRed(key)) && inside(qGreen(p[i]), qGreen(key)) && inside(qBlue(p[i]), qBlue(key)))
            p[i] &= 0x00FFFFFFu;
    for (qsizetype i = 0; i < n; ++i)
        p[i] = (p[i] & 0x00FFFFFFu) | quint32(std::min<int>(qAlpha(p[i]), Opacity)) << 24;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    InitGPShared();
    InitBildEffekte();
    const int W = 6000;
    const int H = 4000;
    // A horizontal red ramp, a vertical green ramp and blue from an XOR pattern, all opaque, fill
    // 6000 × 4000 = 24 million pixels.
    QImage photo(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < W; ++x)
            line[x] = qRgba(x * 255 / W, y * 255 / H, ((x * 7) ^ (y * 3)) & 0xFF, 255);
    }
    // The source bitmap is built once; each timed run hands an effect its own copy.
    const TGPBitmap source(photo);
    TImageInfos chain;

    // Grey with the saturation of 256/255 that comes with it.
    TBF_Farben grau(&chain);
    grau.SetGraustufen(true);
    TGPColorMatrix grauMatrix;
    grauMatrix.GrayScale(true);
    // The matrix adds the saturation of 256/255 that the effect applies along with grey.
    grauMatrix.Saturation(256.0f / 255);
    const double oursGrau = Seconds([&] { grau.Apply(std::make_unique<TGPBitmap>(source)); });
    // The bare side also starts from a copy of the photo, so both sides pay for one.
    const double bareGrau = Seconds([&] { MatrixLoop(photo.copy(), grauMatrix.Matrix()); });
    Report("colours effect, grey, 24 MP", oursGrau, bareGrau, 1.3);

    TBF_Farben saettigung(&chain);
    saettigung.SetSaettigung(400);
    TGPColorMatrix saettigungMatrix;
    // The effect's saturation of 400 maps to a matrix factor of 400/255, about 1.57.
    saettigungMatrix.Saturation(400.0f / 255);
    const double oursSaettigung = Seconds([&] { saettigung.Apply(std::make_unique<TGPBitmap>(source)); });
    const double bareSaettigung = Seconds([&] { MatrixLoop(photo.copy(), saettigungMatrix.Matrix()); });
    Report("colours effect, saturation, 24 MP", oursSaettigung, bareSaettigung, 1.3);

    TBF_Helligkeit helligkeit(&chain);
    helligkeit.SetHelligkeit(20);
    helligkeit.SetKontrast(30);
    TBF_Transparenz transparenz(&chain);
    TBF_Deckungsgrad deckung(&chain);
    deckung.SetDeckungsgrad(200);
    // Each Apply takes ownership of the bitmap and returns the one the next effect gets.
    const double oursChain = Seconds([&] {
        auto bitmap = std::make_unique<TGPBitmap>(source);
        bitmap = helligkeit.Apply(std::move(bitmap));
        bitmap = saettigung.Apply(std::move(bitmap));
        bitmap = transparenz.Apply(std::move(bitmap));
        bitmap = deckung.Apply(std::move(bitmap));
    });
    const double bareChain = Seconds([&] {
        QImage image = photo.copy();
        // Same brightness 20 and contrast 30 as the effect, then the same saturation matrix, then
        // transparency and opacity 200 in one pass.
        TableLoop(image, 20, 30);
        image = MatrixLoop(image, saettigungMatrix.Matrix());
        AlphaLoop(image, 200);
    });
    Report("brightness, colours, transparency, opacity, 24 MP", oursChain, bareChain, 1.3);
    // Shut down in reverse order of their setup.
    DoneBildEffekte();
    DoneGPShared();
    return 0;
}
