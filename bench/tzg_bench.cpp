// Writing and reading a 24-megapixel picture as TZG against bare zlib
// compressing and inflating the same BMP bytes.

#include "pictures/tzg_image.h"

#include <QGuiApplication>

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Seconds since Start on the steady clock, which does not jump when the wall clock is changed.
double Sekunden(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // 6000 × 4000 is 24 million pixels, 72,000,000 bytes at three bytes each.
    constexpr int Breite = 6000, Hoehe = 4000;
    TTZGImage bild;
    bild.SetPixelFormat(pf24bit);
    bild.SetSize(Breite, Hoehe);
    // A photo-like picture: smooth gradients with a little fine detail.
    uint32_t zufall = 12345;
    for (int y = 0; y < Hoehe; ++y) {
        auto* zeile = reinterpret_cast<uint32_t*>(bild.Handle().scanLine(y));
        for (int x = 0; x < Breite; ++x) {
            zufall = zufall * 134775813u + 1u;
            // The top three bits, noise from 0 to 7, are added to the red ramp (x / 24) and the
            // green ramp (y / 16); blue follows (x + y) / 40 without noise.
            const uint32_t rauschen = zufall >> 29;
            zeile[x] = 0xFF000000u | ((x / 24 + rauschen) & 0xFF) << 16 | ((y / 16 + rauschen) & 0xFF) << 8 |
                       (((x + y) / 40) & 0xFF);
        }
    }

    TMemoryStream bmp;
    // The qualified call uses TBitmap's own SaveToStream, not an override in TTZGImage; these BMP
    // bytes are what the zlib side packs.
    bild.TBitmap::SaveToStream(bmp);
    const QByteArray& roh = bmp.Bytes();

    auto start = std::chrono::steady_clock::now();
    // compressBound gives the most space compress2 can need; compress2 then lowers laenge to the
    // packed size, which uncompress reads.
    uLongf laenge = compressBound(static_cast<uLong>(roh.size()));
    std::vector<Bytef> gepackt(laenge);
    compress2(gepackt.data(), &laenge, reinterpret_cast<const Bytef*>(roh.constData()),
              static_cast<uLong>(roh.size()), Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> entpackt(static_cast<size_t>(roh.size()));
    uLongf entpacktLaenge = static_cast<uLongf>(entpackt.size());
    uncompress(entpackt.data(), &entpacktLaenge, gepackt.data(), laenge);
    const double bar = Sekunden(start);

    start = std::chrono::steady_clock::now();
    TMemoryStream datei;
    bild.SaveToStream(datei);
    // The stream is rewound, so loading reads from the first byte.
    datei.SetPosition(0);
    TTZGImage wieder;
    wieder.LoadFromStream(datei);
    const double unser = Sekunden(start);

    std::printf("TZG write+read of %dx%d: ours %.3f s, bare zlib %.3f s, ratio %.2f (target 1.15)\n", Breite,
                Hoehe, unser, bar, unser / bar);
    // Exit status 1 when the picture read back has a different width.
    return wieder.Width() == Breite ? 0 : 1;
}
