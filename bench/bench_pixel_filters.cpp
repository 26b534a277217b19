// The picture filters on a 6000 x 4000 photo-like picture, on one thread and
// on all: against ImageMagick's equivalent on the same pixels and thread
// count where it has one (when the build found Magick++), otherwise against
// a bare separable 3x3 box blur on one thread, and stained glass against a
// bare nearest-seed loop divided by the thread count.
// "bench_pixel_filters small" runs on 1500 x 1000 instead; a further
// argument runs only the cases whose name contains it ("glass" for stained
// glass).

#include "bench/bench_common.h"
#include "pictures/bitmap_pixels.h"
#include "pictures/convolution_filters.h"
#include "pictures/displacement_filters.h"
#include "pictures/edge_filters.h"
#include "pictures/pixel_threads.h"
#include "pictures/window_filters.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QElapsedTimer>
#include <QImage>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#ifdef ZK_BENCH_MAGICK
#include <Magick++.h>
#endif

using namespace zk::bench;

namespace {

QImage PhotoLike(int W, int H)
{
    QImage photo(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < W; ++x)
            line[x] = qRgb((x * 255 / W + (x * y) % 7) & 0xFF, y * 255 / H, ((x / 40 + y / 40) * 37) & 0xFF);
    }
    return photo;
}

// A plain separable 3x3 box blur of the colours into a new picture.
void BareBoxBlur(const QImage& source, QImage& target)
{
    const int W = source.width();
    const int H = source.height();
    std::vector<int> rows(size_t(W) * 3);
    for (int y = 1; y < H - 1; ++y) {
        const uint8_t* a = source.constScanLine(y - 1);
        const uint8_t* b = source.constScanLine(y);
        const uint8_t* c = source.constScanLine(y + 1);
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k)
                rows[size_t(3 * x + k)] = a[4 * x + k] + b[4 * x + k] + c[4 * x + k];
        uint8_t* out = target.scanLine(y);
        for (int x = 1; x < W - 1; ++x) {
            for (int k = 0; k < 3; ++k)
                out[4 * x + k] = uint8_t((rows[size_t(3 * x - 3 + k)] + rows[size_t(3 * x + k)] +
                                          rows[size_t(3 * x + 3 + k)]) / 9);
            out[4 * x + 3] = b[4 * x + 3];
        }
    }
}

// A plain nearest-seed cell colouring with one seed per block of B.
void BareNearestSeed(const QImage& source, QImage& target, int B)
{
    const int W = source.width();
    const int H = source.height();
    const int BW = W / B, BH = H / B;
    std::vector<int> sx(size_t(BW * BH)), sy(size_t(BW * BH));
    for (int j = 0; j < BH; ++j)
        for (int i = 0; i < BW; ++i) {
            sx[size_t(j * BW + i)] = i * B + (i * 7 + j * 13) % B;
            sy[size_t(j * BW + i)] = j * B + (i * 11 + j * 5) % B;
        }
    for (int y = 0; y < H; ++y) {
        auto* out = reinterpret_cast<quint32*>(target.scanLine(y));
        const int j0 = std::min(y / B, BH - 1);
        for (int x = 0; x < W; ++x) {
            const int i0 = std::min(x / B, BW - 1);
            int best = INT32_MAX, chosen = 0;
            for (int j = std::max(0, j0 - 1); j <= std::min(BH - 1, j0 + 1); ++j)
                for (int i = std::max(0, i0 - 1); i <= std::min(BW - 1, i0 + 1); ++i) {
                    const int k = j * BW + i;
                    const int d = (sx[size_t(k)] - x) * (sx[size_t(k)] - x) + (sy[size_t(k)] - y) * (sy[size_t(k)] - y);
                    if (d < best)
                        best = d, chosen = k;
                }
            out[x] = reinterpret_cast<const quint32*>(source.constScanLine(sy[size_t(chosen)]))[sx[size_t(chosen)]];
        }
    }
}

// A filter given its own copy of the picture, which it may change or free.
using TFilter = std::function<void(std::unique_ptr<TGPBitmap>)>;

// Seconds one filter call takes, the best of Repeats after a warm-up. The
// copy it works on is made before the clock starts: a chain hands its
// bitmap over, and the references pay for no copy either.
double FilterSeconds(const TGPBitmap& Source, const TFilter& Filter, int Repeats)
{
    double Best = std::numeric_limits<double>::infinity();
    for (int I = 0; I <= Repeats; ++I) {
        auto Input = std::make_unique<TGPBitmap>(Source);
        QElapsedTimer Timer;
        Timer.start();
        Filter(std::move(Input));
        if (I > 0)
            Best = std::min(Best, double(Timer.nsecsElapsed()) / 1e9);
    }
    return Best;
}

struct TCase {
    const char* Name;
    TFilter Ours;
    std::string Magick;  // empty: no ImageMagick equivalent
    double AreaFactor;   // window area / 9 for the box-blur reference
};

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    const bool small = argc > 1 && std::strcmp(argv[1], "small") == 0;
    const std::string only = argc > (small ? 2 : 1) ? argv[small ? 2 : 1] : "";
    auto chosen = [&](const std::string& name) { return name.find(only) != std::string::npos; };
    const int W = small ? 1500 : 6000;
    const int H = small ? 1000 : 4000;
    const QImage photo = PhotoLike(W, H);
    const TGPBitmap source(photo);
    const int allThreads = PixelThreads();

    using TBitmap = std::unique_ptr<TGPBitmap>;
    auto kernel = [&](TConvolutionFilterType type) {
        return [=](TBitmap b) { BitmapApplyConvolution(std::move(b), ConvolutionFilters().GetFilter(type)); };
    };
    const std::vector<TCase> cases = {
        {"blur 3x3", kernel(cftBlur3x3), "3x3: 0,0.2,0,0.2,0.2,0.2,0,0.2,0", 1},
        {"Gaussian 5x5", kernel(cftGaussian5x5), "Gaussian5x5", 25.0 / 9},
        {"motion 9x9", kernel(cftMotion), "Motion9x9", 81.0 / 9},
        {"median 7x7", [&](TBitmap b) { BitmapMedian(std::move(b), 7); }, "median", 49.0 / 9},
        {"dilate 3x3", [&](TBitmap b) { BitmapDilateErode(std::move(b), 3, false, true, true, true); }, "dilate", 1},
        {"oil painting 5x5", [&](TBitmap b) { BitmapOilPainting(*b, 20, 5); }, "paint", 25.0 / 9},
        {"mosaic 10", [&](TBitmap b) { BitmapMosaic(*b, 10); }, "sample", 1},
        {"distortion 3", [&](TBitmap b) { BitmapDistortion(std::move(b), 3); }, "spread", 1},
        {"split blur", [&](TBitmap b) { BitmapSplitBlur(*b, 3); }, "", 1},
        {"relief", [&](TBitmap b) { BitmapEmboss(*b); }, "", 1},
        {"edge patterns", [&](TBitmap b) { BitmapEdgePatternScale(std::move(b), 0.5); }, "", 1},
        {"fuzzy blur 5", [&](TBitmap b) { BitmapFuzzyBlur(std::move(b), 5, 0.5, 1.5); }, "", 25.0 / 9},
        {"triangles", [&](TBitmap b) { BitmapTriangle(*b, 9); }, "", 1},
        {"ripples", [&](TBitmap b) { BitmapRippleTriangle(*b, 10); }, "", 1},
        {"edge mask", [&](TBitmap b) { BitmapEdgeMask(*b, 40); }, "", 1},
        {"edge tracing", [&](TBitmap b) { BitmapTraceEdges(*b, 40, 0xFF000000); }, "", 1},
        {"cartoon", [&](TBitmap b) { BitmapCartoon(std::move(b), 60, sftGaussian3x3); }, "", 1},
        {"abstract colours", [&](TBitmap b) {
             BitmapAbstractColors(std::move(b), 3, 40, true, true, true, ettBlack, cstNone);
         }, "", 1},
    };

    QImage boxTarget(W, H, QImage::Format_ARGB32);
    SetPixelThreads(1);
    const double boxBlur = Seconds([&] { BareBoxBlur(photo, boxTarget); }, 3);

#ifdef ZK_BENCH_MAGICK
    Magick::InitializeMagick(argv[0]);
    const Magick::Image magickSource(size_t(W), size_t(H), "BGRA", Magick::CharPixel, photo.constBits());
    auto kernelText = [](int size, const std::function<double(int, int)>& entry) {
        std::string text = std::to_string(size) + "x" + std::to_string(size) + ":";
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                text += (i || j ? "," : " ") + std::to_string(entry(i, j));
        return text;
    };
    const int gauss[25] = {2, 4, 5, 4, 2, 4, 9, 12, 9, 4, 5, 12, 15, 12, 5, 4, 9, 12, 9, 4, 2, 4, 5, 4, 2};
    auto magick = [&](const std::string& what) {
        Magick::Image image(magickSource);
        if (what == "median")
            image.medianFilter(7);
        else if (what == "dilate")
            image.morphology(MagickCore::DilateMorphology, "Square:1");
        else if (what == "paint")
            image.oilPaint(2);
        else if (what == "sample") {
            image.sample(Magick::Geometry(size_t(W / 10), size_t(H / 10)));
            image.sample(Magick::Geometry(size_t(W), size_t(H)));
        } else if (what == "spread")
            image.spread(3);
        else if (what == "Gaussian5x5")
            image.morphology(MagickCore::ConvolveMorphology,
                             kernelText(5, [&](int i, int j) { return gauss[i * 5 + j] / 159.0; }));
        else if (what == "Motion9x9")
            image.morphology(MagickCore::ConvolveMorphology, kernelText(9, [](int i, int j) {
                                 return i == j || i + j == 8 ? 1.0 / 18 : 0.0;
                             }));
        else
            image.morphology(MagickCore::ConvolveMorphology, what);
    };
#endif

    for (const int threads : {1, allThreads}) {
        SetPixelThreads(threads);
        const std::string suffix = threads == 1 ? ", one thread" : ", all threads";
        for (const TCase& c : cases) {
            if (!chosen(c.Name))
                continue;
            const double ours = FilterSeconds(source, c.Ours, 1);
            const std::string name = c.Name + suffix;
#ifdef ZK_BENCH_MAGICK
            if (!c.Magick.empty()) {
                Magick::ResourceLimits::thread(MagickCore::MagickSizeType(threads));
                const double reference = Seconds([&] { magick(c.Magick); }, 1);
                Report((name + " vs ImageMagick").c_str(), ours, reference, 1.5);
                continue;
            }
#endif
            if (threads != 1)
                Report((name + " vs one-thread 3x3 box blur").c_str(), ours, boxBlur, c.AreaFactor);
        }
        if (!chosen("stained glass 40"))
            continue;
        // The reference assumes perfect scaling over every thread, so one
        // busy moment of the machine decides a single run: both sides take
        // the best of three.
        const double glass = FilterSeconds(source, [](TBitmap b) {
            BitmapStainedGlass(std::move(b), 40, 1.0, dftEuclidean, false, 0, 0);
        }, 3);
        QImage glassTarget(W, H, QImage::Format_ARGB32);
        SetPixelThreads(1);
        const double bareGlass = Seconds([&] { BareNearestSeed(photo, glassTarget, 40); }, 3) / threads;
        Report(("stained glass 40" + suffix + " vs nearest seed / threads").c_str(), glass, bareGlass, 1.2);
    }
    SetPixelThreads(0);
    return 0;
}
