#include "pictures/edge_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/pixel_threads.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <cstdlib>
#include <vector>

namespace {

int32_t Difference(ARGB P, ARGB Q, int32_t Divisor)
{
    int32_t Sum = 0;
    for (int32_t Shift = 0; Shift < 24; Shift += 8)
        Sum += std::abs(int32_t((P >> Shift) & 0xFF) - int32_t((Q >> Shift) & 0xFF)) / Divisor;
    return Sum;
}

// The three rows around an interior pixel, as 32-bit pixels.
struct TNeighbourRows {
    const ARGB* Up;
    const ARGB* Mid;
    const ARGB* Down;

    TNeighbourRows(const TPixelView& View, int32_t Y)
        : Up(reinterpret_cast<const ARGB*>(View.Row(Y - 1))),
          Mid(reinterpret_cast<const ARGB*>(View.Row(Y))),
          Down(reinterpret_cast<const ARGB*>(View.Row(Y + 1)))
    {
    }
};

// The channel differences of two pixels summed: Whole of the plain ones,
// Halves of each one div 2.
struct TPairDifference {
    int32_t Whole;
    int32_t Halves;
};

inline TPairDifference PairDifference(ARGB P, ARGB Q)
{
    const int32_t B = std::abs(int32_t(P & 0xFF) - int32_t(Q & 0xFF));
    const int32_t G = std::abs(int32_t((P >> 8) & 0xFF) - int32_t((Q >> 8) & 0xFF));
    const int32_t R = std::abs(int32_t((P >> 16) & 0xFF) - int32_t((Q >> 16) & 0xFF));
    return {B + G + R, (B >> 1) + (G >> 1) + (R >> 1)};
}

// The edge test at the interior pixel X of the rows. Its six steps each
// add differences that are never negative, so the pixel is an edge when
// any step's total reaches the threshold, whatever the order.
inline bool IsEdge(const TNeighbourRows& Rows, int32_t X, uint8_t Threshold)
{
    const TPairDifference Across = PairDifference(Rows.Mid[X - 1], Rows.Mid[X + 1]);
    const TPairDifference Upright = PairDifference(Rows.Up[X], Rows.Down[X]);
    const TPairDifference Falling = PairDifference(Rows.Up[X - 1], Rows.Down[X + 1]);
    const TPairDifference Rising = PairDifference(Rows.Up[X + 1], Rows.Down[X - 1]);
    const int32_t T = Threshold;
    return (Across.Halves + Upright.Halves >= T) | (Across.Whole >= T) | (Upright.Whole >= T) |
           (Falling.Halves + Rising.Halves >= T) | (Falling.Whole >= T) | (Rising.Whole >= T);
}

// Runs Work(rows around Y, X, result pixel) for the interior pixels at
// radius 1 of Result, locked with Mode, rows in parallel.
template <typename TPixelWork>
void ForInterior(const TPixelView& View, TGPBitmap& Result, uint32_t Mode, TPixelWork&& Work)
{
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    if (W <= 2 || H <= 2)
        return;
    TBitmapLock Lock(Result, Mode);
    if (!Lock.Locked())
        return;
    ParallelRows(H - 2, W, [&](int32_t First, int32_t Last) {
        for (int32_t Y = 1 + First; Y < 1 + Last; ++Y) {
            const TNeighbourRows Rows(View, Y);
            uint8_t* D = Lock.Row(Y) + 4;
            for (int32_t X = 1; X < W - 1; ++X, D += 4)
                Work(Rows, X, D);
        }
    });
}

}  // namespace

bool EdgeDifferenceReached(ARGB P, ARGB Q, int32_t& Acc, uint8_t Threshold, int32_t Divisor)
{
    Acc += Difference(P, Q, Divisor < 1 ? 1 : Divisor);
    return Acc >= Threshold;
}

std::unique_ptr<TGPBitmap> BitmapEdgeMask(const TGPBitmap& Bitmap, uint8_t Threshold)
{
    const TPixelView View(Bitmap);
    auto Result = NewEmptyBitmap(View.Width(), View.Height());
    ForInterior(View, *Result, ImageLockModeWrite, [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D) {
        const uint8_t V = IsEdge(Rows, X, Threshold) ? 255 : 0;
        D[0] = D[1] = D[2] = V;
        D[3] = uint8_t(Rows.Mid[X] >> 24);
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapTraceEdges(const TGPBitmap& Bitmap, uint8_t Threshold, ARGB EdgeColor)
{
    const TPixelView View(Bitmap);
    auto Result = std::make_unique<TGPBitmap>(Bitmap);
    ForInterior(View, *Result, ImageLockModeRead | ImageLockModeWrite,
                [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D) {
        if (IsEdge(Rows, X, Threshold)) {
            D[0] = uint8_t(EdgeColor);
            D[1] = uint8_t(EdgeColor >> 8);
            D[2] = uint8_t(EdgeColor >> 16);
        }
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapCartoon(std::unique_ptr<TGPBitmap> Bitmap, uint8_t Threshold,
                                         TSmoothingFilterType SmoothFilter)
{
    const std::unique_ptr<TGPBitmap> Smoothed = BitmapSmoothing(std::move(Bitmap), SmoothFilter);
    const TPixelView View(*Smoothed);
    auto Result = NewEmptyBitmap(View.Width(), View.Height());
    const int32_t T = Threshold;
    ForInterior(View, *Result, ImageLockModeWrite, [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D) {
        const ARGB Centre = Rows.Mid[X];
        const bool Edge = (PairDifference(Rows.Mid[X - 1], Rows.Mid[X + 1]).Whole +
                               PairDifference(Rows.Up[X], Rows.Down[X]).Whole > T) |
                          (PairDifference(Rows.Up[X - 1], Rows.Down[X + 1]).Whole +
                               PairDifference(Rows.Up[X + 1], Rows.Down[X - 1]).Whole > T);
        *reinterpret_cast<uint32_t*>(D) = Edge ? Centre & 0xFF000000u : Centre;
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapOilPainting(const TGPBitmap& Bitmap, int32_t Levels, int32_t FilterSize)
{
    if (Levels < 1 || FilterSize < 1)
        return CopyBitmap(Bitmap);
    const int32_t R = (FilterSize - 1) / 2;
    const int32_t L = Levels;
    // The level of every channel sum, in the double precision of the rule.
    std::vector<int32_t> LevelOf(766);
    for (int32_t Sum = 0; Sum < 766; ++Sum)
        LevelOf[size_t(Sum)] = PixelRound((Sum / 3.0) * (L - 1) / 255);
    const TPixelView View(Bitmap);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    auto Result = NewEmptyBitmap(W, H);
    if (W <= 2 * R || H <= 2 * R)
        return Result;
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    ParallelRows(H - 2 * R, W, [&](int32_t First, int32_t Last) {
        std::vector<int32_t> Count(size_t(L), 0);
        std::vector<int32_t> Sums(size_t(3 * L), 0);
        std::vector<int32_t> Touched;
        for (int32_t Y = R + First; Y < R + Last; ++Y) {
            uint8_t* D = Lock.Row(Y) + 4 * R;
            for (int32_t X = R; X < W - R; ++X, D += 4) {
                for (int32_t K : Touched) {
                    Count[size_t(K)] = 0;
                    Sums[size_t(3 * K)] = Sums[size_t(3 * K + 1)] = Sums[size_t(3 * K + 2)] = 0;
                }
                Touched.clear();
                int32_t Chosen = 0;
                int32_t Largest = 0;
                for (int32_t Line = Y - R; Line <= Y + R; ++Line) {
                    const uint8_t* P = View.Row(Line) + 4 * (X - R);
                    for (int32_t Column = -R; Column <= R; ++Column, P += 4) {
                        const int32_t K = LevelOf[size_t(P[0] + P[1] + P[2])];
                        if (Count[size_t(K)]++ == 0)
                            Touched.push_back(K);
                        for (int32_t C = 0; C < 3; ++C)
                            Sums[size_t(3 * K + C)] += P[C];
                        if (Count[size_t(K)] > Largest) {
                            Largest = Count[size_t(K)];
                            Chosen = K;
                        }
                    }
                }
                for (int32_t C = 0; C < 3; ++C)
                    D[C] = RoundClampByte(double(Sums[size_t(3 * Chosen + C)]) / Count[size_t(Chosen)]);
                D[3] = View.Row(Y)[4 * X + 3];
            }
        }
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapOilPaintingOutlined(std::unique_ptr<TGPBitmap> Bitmap, int32_t Levels,
                                                     int32_t FilterSize, uint8_t Threshold)
{
    if (Levels < 1 || FilterSize < 1)
        return Bitmap;
    const std::unique_ptr<TGPBitmap> Oil = BitmapOilPainting(*Bitmap, Levels, FilterSize);
    const std::unique_ptr<TGPBitmap> Mask = BitmapEdgeMask(*Bitmap, Threshold);
    Bitmap.reset();
    const TPixelView OilView(*Oil);
    const TPixelView MaskView(*Mask);
    auto Result = NewEmptyBitmap(OilView.Width(), OilView.Height());
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    ParallelRows(Lock.Height(), Lock.Width(), [&](int32_t First, int32_t Last) {
        for (int32_t Y = First; Y < Last; ++Y) {
            const auto* O = reinterpret_cast<const uint32_t*>(OilView.Row(Y));
            const uint8_t* M = MaskView.Row(Y);
            auto* D = reinterpret_cast<uint32_t*>(Lock.Row(Y));
            for (int32_t X = 0; X < Lock.Width(); ++X)
                D[X] = M[4 * X] == 255 ? O[X] & 0xFF000000u : O[X];
        }
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapOilPaintingEffect(std::unique_ptr<TGPBitmap> Bitmap, bool Outlined, int32_t Levels,
                                                   int32_t FilterSize, uint8_t Threshold)
{
    if (Outlined)
        return BitmapOilPaintingOutlined(std::move(Bitmap), Levels, FilterSize, Threshold);
    return BitmapOilPainting(*Bitmap, Levels, FilterSize);
}

std::unique_ptr<TGPBitmap> BitmapAbstractColors(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize,
                                                uint8_t Threshold, bool ApplyBlue, bool ApplyGreen, bool ApplyRed,
                                                TEdgeTracingType EdgeType, TColorShiftType ShiftType)
{
    if (FilterSize < 1)
        return Bitmap;
    auto Result = ColorAverageOf(*Bitmap, FilterSize, ApplyBlue, ApplyGreen, ApplyRed, ShiftType);
    // The edges of the source, where its edge mask would be white.
    const TPixelView View(*Bitmap);
    ForInterior(View, *Result, ImageLockModeRead | ImageLockModeWrite,
                [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D) {
        if (!IsEdge(Rows, X, Threshold))
            return;
        for (int32_t C = 0; C < 3; ++C) {
            switch (EdgeType) {
            case ettBlack:
                D[C] = 0;
                break;
            case ettWhite:
                D[C] = 255;
                break;
            case ettHalfIntensity:
                D[C] = uint8_t(PixelRound(D[C] * 0.5));
                break;
            case ettDoubleIntensity:
                D[C] = ClampByte(2 * D[C]);
                break;
            case ettColorInversion:
                D[C] = uint8_t(255 - D[C]);
                break;
            }
        }
    });
    return Result;
}
