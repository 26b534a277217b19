/*
 * Finds edges by comparing the opposite neighbours of each interior pixel, and builds the edge
 * mask, traced edges, cartoon, outlined oil painting and abstract-colour filters on that test.
 * RowEdges and RowOutlines fill a per-row flag array, with SSE2 taking four pixels per step and a
 * scalar loop taking the rest. ForInterior runs one of them over the rows in parallel and hands
 * each interior pixel, its neighbour rows and its flag to a filter-specific callback that writes
 * the locked result row. The tests read only the source view, so writes to the result never feed
 * back into later tests. The oil painting instead counts brightness levels over a square window
 * around each pixel.
 */
#include "pictures/edge_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/pixel_threads.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Each channel is divided before summing, so small differences can vanish: with a Divisor of 4,
// channel differences of 3, 3 and 3 add 0, not 2.
int32_t Difference(ARGB P, ARGB Q, int32_t Divisor)
{
    int32_t Sum = 0;
    // Shifts 0, 8 and 16 take blue, green and red; alpha at bit 24 is never compared.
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
    // Each channel is halved before the sum, so Halves can be below Whole div 2: differences of 1,
    // 1 and 1 give Whole 3 and Halves 0.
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
    // The straight pair (across and upright) and the diagonal pair (falling and rising) are each
    // tested on their own and on their summed halves. A bitwise or evaluates every test without
    // branching.
    const int32_t T = Threshold;
    return (Across.Halves + Upright.Halves >= T) | (Across.Whole >= T) | (Upright.Whole >= T) |
           (Falling.Halves + Rising.Halves >= T) | (Falling.Whole >= T) | (Rising.Whole >= T);
}

#ifdef __SSE2__
// Four pixels at once: the pixels themselves, the absolute differences of
// two sets without alpha (and each halved), the sum of a set's colour bytes.
inline __m128i LoadFour(const ARGB* P)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}

inline __m128i FourDifferences(__m128i P, __m128i Q, __m128i& Halves)
{
    // Saturating subtraction both ways gives zero one way and the absolute difference the other
    // way, so their or is the per-byte absolute difference.
    const __m128i Bytes = _mm_or_si128(_mm_subs_epu8(P, Q), _mm_subs_epu8(Q, P));
    // The 16-bit shift moves the low bit of each high byte into the byte below. The mask clears
    // those stray bits and the alpha byte, leaving each colour byte halved. Two halves add to at
    // most 254, so the byte addition in RowEdges cannot overflow.
    Halves = _mm_and_si128(_mm_srli_epi16(Bytes, 1), _mm_set1_epi32(0x007F7F7F));
    // Alpha is cleared so FourSums adds only the three colour differences.
    return _mm_and_si128(Bytes, _mm_set1_epi32(0x00FFFFFF));
}

inline __m128i FourSums(__m128i Bytes)
{
    const __m128i Evens = _mm_set1_epi32(0x00FF00FF);
    // Bytes 0 and 2 and bytes 1 and 3 are added as 16-bit pairs. The multiply-add with ones then
    // joins the two halves of each lane, giving one 32-bit sum per pixel of at most 4 x 255.
    const __m128i Pairs = _mm_add_epi16(_mm_and_si128(Bytes, Evens), _mm_and_si128(_mm_srli_epi32(Bytes, 8), Evens));
    return _mm_madd_epi16(Pairs, _mm_set1_epi16(1));
}

inline void StoreFour(__m128i Reached, uint8_t* Flags)
{
    // Every compare result lane is all ones or all zeros, so its sign bit alone gives the pixel's
    // flag.
    const int32_t Bits = _mm_movemask_ps(_mm_castsi128_ps(Reached));
    for (int32_t I = 0; I < 4; ++I)
        Flags[I] = uint8_t((Bits >> I) & 1);
}
#endif

// Edge[X] for the interior pixels X = 1 .. W - 2 of the rows: whether the
// pixel is an edge. Four pixels at a time where the processor allows.
void RowEdges(const TNeighbourRows& Rows, int32_t W, uint8_t Threshold, uint8_t* Edge)
{
    // Column 0 and column W - 1 are never flagged or written; the caller's buffer keeps whatever
    // those entries held.
    int32_t X = 1;
#ifdef __SSE2__
    // Comparing greater than Threshold - 1 is the same as reaching Threshold, as the scalar test
    // does. A threshold of 0 makes Below equal to -1, and every pixel is an edge.
    const __m128i Below = _mm_set1_epi32(int32_t(Threshold) - 1);
    // The loop stops while X + 3 is still at most W - 2, so the widest load, starting at X + 1,
    // ends at column W - 1 inside the row. For example, with W = 10 the groups start at X = 1 and
    // X = 5, and the scalar loop has nothing left.
    for (; X + 4 <= W - 1; X += 4) {
        __m128i AcrossHalf, UprightHalf, FallingHalf, RisingHalf;
        const __m128i Across = FourDifferences(LoadFour(Rows.Mid + X - 1), LoadFour(Rows.Mid + X + 1), AcrossHalf);
        const __m128i Upright = FourDifferences(LoadFour(Rows.Up + X), LoadFour(Rows.Down + X), UprightHalf);
        const __m128i Falling = FourDifferences(LoadFour(Rows.Up + X - 1), LoadFour(Rows.Down + X + 1), FallingHalf);
        const __m128i Rising = FourDifferences(LoadFour(Rows.Up + X + 1), LoadFour(Rows.Down + X - 1), RisingHalf);
        __m128i Reached = _mm_cmpgt_epi32(FourSums(_mm_add_epi8(AcrossHalf, UprightHalf)), Below);
        Reached = _mm_or_si128(Reached, _mm_cmpgt_epi32(FourSums(Across), Below));
        Reached = _mm_or_si128(Reached, _mm_cmpgt_epi32(FourSums(Upright), Below));
        Reached = _mm_or_si128(Reached, _mm_cmpgt_epi32(FourSums(_mm_add_epi8(FallingHalf, RisingHalf)), Below));
        Reached = _mm_or_si128(Reached, _mm_cmpgt_epi32(FourSums(Falling), Below));
        Reached = _mm_or_si128(Reached, _mm_cmpgt_epi32(FourSums(Rising), Below));
        StoreFour(Reached, Edge + X);
    }
#endif
    // The pixels left after the last full group of four, or all of them without SSE2.
    for (; X < W - 1; ++X)
        Edge[X] = IsEdge(Rows, X, Threshold) ? 1 : 0;
}

// The cartoon's outline test: the straight pairs' or the diagonal pairs'
// differences together above the threshold.
inline bool IsOutline(const TNeighbourRows& Rows, int32_t X, int32_t Threshold)
{
    // Unlike IsEdge, the outline needs to exceed Threshold strictly, and only the summed plain
    // differences count.
    return (PairDifference(Rows.Mid[X - 1], Rows.Mid[X + 1]).Whole + PairDifference(Rows.Up[X], Rows.Down[X]).Whole >
            Threshold) |
           (PairDifference(Rows.Up[X - 1], Rows.Down[X + 1]).Whole +
                PairDifference(Rows.Up[X + 1], Rows.Down[X - 1]).Whole >
            Threshold);
}

// Outline[X] for the interior pixels of the rows, as RowEdges.
void RowOutlines(const TNeighbourRows& Rows, int32_t W, uint8_t Threshold, uint8_t* Outline)
{
    int32_t X = 1;
#ifdef __SSE2__
    // Here Threshold is compared directly because the outline test is strictly greater. A pair sum
    // of at most 1530 fits the 32-bit lanes.
    const __m128i T = _mm_set1_epi32(Threshold);
    for (; X + 4 <= W - 1; X += 4) {
        __m128i Halves;
        const __m128i Straight = _mm_add_epi32(
            FourSums(FourDifferences(LoadFour(Rows.Mid + X - 1), LoadFour(Rows.Mid + X + 1), Halves)),
            FourSums(FourDifferences(LoadFour(Rows.Up + X), LoadFour(Rows.Down + X), Halves)));
        const __m128i Diagonal = _mm_add_epi32(
            FourSums(FourDifferences(LoadFour(Rows.Up + X - 1), LoadFour(Rows.Down + X + 1), Halves)),
            FourSums(FourDifferences(LoadFour(Rows.Up + X + 1), LoadFour(Rows.Down + X - 1), Halves)));
        StoreFour(_mm_or_si128(_mm_cmpgt_epi32(Straight, T), _mm_cmpgt_epi32(Diagonal, T)), Outline + X);
    }
#endif
    for (; X < W - 1; ++X)
        Outline[X] = IsOutline(Rows, X, Threshold) ? 1 : 0;
}

using TRowTest = void (*)(const TNeighbourRows& Rows, int32_t W, uint8_t Threshold, uint8_t* Flags);

// Runs Work(rows around Y, X, result pixel, whether RowTest found an edge)
// for the interior pixels at radius 1 of Result, locked with Mode, rows in
// parallel.
template <typename TPixelWork>
void ForInterior(const TPixelView& View, TGPBitmap& Result, uint32_t Mode, TRowTest RowTest, uint8_t Threshold,
                 TPixelWork&& Work)
{
    // A picture narrower or lower than 3 pixels has no interior, so Result is left as it was
    // given.
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    if (W <= 2 || H <= 2)
        return;
    // The lock spans the whole parallel pass; every worker writes to distinct rows through it.
    TBitmapLock Lock(Result, Mode);
    if (!Lock.Locked())
        return;
    // The interior rows 1 .. H - 2 are split as 0 .. H - 3, so each range is shifted by 1 below.
    // Each worker has its own flag buffer, sized to the full width so it can be indexed by X.
    ParallelRows(H - 2, W, [&](int32_t First, int32_t Last) {
        std::vector<uint8_t> Edge(size_t(W), 0);
        for (int32_t Y = 1 + First; Y < 1 + Last; ++Y) {
            const TNeighbourRows Rows(View, Y);
            RowTest(Rows, W, Threshold, Edge.data());
            // The 4-byte offset skips pixel 0 so D lines up with X = 1; this assumes 4 bytes per
            // pixel in the locked rows.
            uint8_t* D = Lock.Row(Y) + 4;
            for (int32_t X = 1; X < W - 1; ++X, D += 4)
                Work(Rows, X, D, Edge[size_t(X)] != 0);
        }
    });
}

}  // namespace

bool EdgeDifferenceReached(ARGB P, ARGB Q, int32_t& Acc, uint8_t Threshold, int32_t Divisor)
{
    // A Divisor below 1 counts as 1, so it never divides by zero. Acc carries over between calls:
    // channel differences of 10, 20 and 30 with Divisor 2 add 5 + 10 + 15 = 30.
    Acc += Difference(P, Q, Divisor < 1 ? 1 : Divisor);
    return Acc >= Threshold;
}

std::unique_ptr<TGPBitmap> BitmapEdgeMask(const TGPBitmap& Bitmap, uint8_t Threshold)
{
    const TPixelView View(Bitmap);
    auto Result = NewEmptyBitmap(View.Width(), View.Height());
    ForInterior(View, *Result, ImageLockModeWrite, RowEdges, Threshold,
                [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D, bool Edge) {
        // The three colour bytes are set alike, giving pure white or black.
        const uint8_t V = Edge ? 255 : 0;
        D[0] = D[1] = D[2] = V;
        D[3] = uint8_t(Rows.Mid[X] >> 24);
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapTraceEdges(const TGPBitmap& Bitmap, uint8_t Threshold, ARGB EdgeColor)
{
    const TPixelView View(Bitmap);
    // Only when both the declared format and the underlying image are 32-bit ARGB can the rows be
    // copied as raw 32-bit pixels.
    if (Bitmap.GetPixelFormat() == PixelFormat32bppARGB && Bitmap.NativeImage().format() == QImage::Format_ARGB32) {
        // The copy is written in the same parallel pass as the edges.
        auto Result = TGPBitmap::BlankLike(Bitmap);
        TBitmapLock Lock(*Result, ImageLockModeWrite);
        // If the lock fails the blank bitmap is returned unfilled.
        if (!Lock.Locked())
            return Result;
        const int32_t W = View.Width();
        const int32_t H = View.Height();
        // The edge colour's own alpha is dropped; each traced pixel keeps the source pixel's
        // alpha.
        const uint32_t Colour = EdgeColor & 0x00FFFFFFu;
        // Every row is copied, the outer rows included, so here the row range starts at 0 rather
        // than 1.
        ParallelRows(H, W, [&](int32_t First, int32_t Last) {
            std::vector<uint8_t> Edge(size_t(W), 0);
            for (int32_t Y = First; Y < Last; ++Y) {
                auto* D = reinterpret_cast<uint32_t*>(Lock.Row(Y));
                std::copy_n(reinterpret_cast<const uint32_t*>(View.Row(Y)), W, D);
                // The first and last rows, and pictures of width 2 or less, get the copy only.
                if (Y == 0 || Y == H - 1 || W <= 2)
                    continue;
                RowEdges(TNeighbourRows(View, Y), W, Threshold, Edge.data());
                for (int32_t X = 1; X < W - 1; ++X)
                    if (Edge[size_t(X)])
                        D[X] = (D[X] & 0xFF000000u) | Colour;
            }
        });
        return Result;
    }
    // The fallback copies the whole bitmap first, then recolours edge pixels in place with a
    // read-write lock. Edges are still tested on the source view.
    auto Result = std::make_unique<TGPBitmap>(Bitmap);
    ForInterior(View, *Result, ImageLockModeRead | ImageLockModeWrite, RowEdges, Threshold,
                [&](const TNeighbourRows&, int32_t, uint8_t* D, bool Edge) {
        // Only the blue, green and red bytes change; alpha stays as copied.
        if (Edge) {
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
    // The smoothing takes over the source, and the outlines are tested on the smoothed picture,
    // not the original.
    const std::unique_ptr<TGPBitmap> Smoothed = BitmapSmoothing(std::move(Bitmap), SmoothFilter);
    const TPixelView View(*Smoothed);
    auto Result = NewEmptyBitmap(View.Width(), View.Height());
    ForInterior(View, *Result, ImageLockModeWrite, RowOutlines, Threshold,
                [&](const TNeighbourRows& Rows, int32_t X, uint8_t* D, bool Outline) {
        // Outline pixels become black with the smoothed pixel's alpha; the other interior pixels
        // are copied unchanged.
        const ARGB Centre = Rows.Mid[X];
        *reinterpret_cast<uint32_t*>(D) = Outline ? Centre & 0xFF000000u : Centre;
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapOilPainting(const TGPBitmap& Bitmap, int32_t Levels, int32_t FilterSize)
{
    // Invalid parameters give an unfiltered copy.
    if (Levels < 1 || FilterSize < 1)
        return CopyBitmap(Bitmap);
    // The window is 2R + 1 square: FilterSize 5 gives R = 2, a 5 x 5 window; FilterSize 4 gives R
    // = 1; FilterSize 1 or 2 gives R = 0, and each pixel keeps its own colour.
    const int32_t R = (FilterSize - 1) / 2;
    const int32_t L = Levels;
    // The level of every channel sum, in the double precision of the rule.
    std::vector<int32_t> LevelOf(766);
    // Sums run from 0 to 765, and levels from 0 to L - 1. With L = 4, a sum of 384 has mean 128,
    // and 128 x 3 / 255 is about 1.51, giving level 2. With L = 1 every sum maps to level 0.
    for (int32_t Sum = 0; Sum < 766; ++Sum)
        LevelOf[size_t(Sum)] = PixelRound((Sum / 3.0) * (L - 1) / 255);
    const TPixelView View(Bitmap);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    auto Result = NewEmptyBitmap(W, H);
    // With no full window anywhere, Result is returned as created.
    if (W <= 2 * R || H <= 2 * R)
        return Result;
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    // Rows R .. H - R - 1 are the ones with a full window; the ranges start at 0 and are shifted
    // by R.
    ParallelRows(H - 2 * R, W, [&](int32_t First, int32_t Last) {
        std::vector<int32_t> Count(size_t(L), 0);
        std::vector<int32_t> Sums(size_t(3 * L), 0);
        std::vector<int32_t> Touched;
        for (int32_t Y = R + First; Y < R + Last; ++Y) {
            uint8_t* D = Lock.Row(Y) + 4 * R;
            for (int32_t X = R; X < W - R; ++X, D += 4) {
                // Only the levels used by the previous pixel are reset, so each pixel costs its
                // window size rather than a pass over all L levels.
                for (int32_t K : Touched) {
                    Count[size_t(K)] = 0;
                    Sums[size_t(3 * K)] = Sums[size_t(3 * K + 1)] = Sums[size_t(3 * K + 2)] = 0;
                }
                Touched.clear();
                // Largest starts at 0 and the window is never empty, so some level is always
                // chosen with a count of at least 1. On a tie the level that reached the count
                // first wins.
                int32_t Chosen = 0;
                int32_t Largest = 0;
                for (int32_t Line = Y - R; Line <= Y + R; ++Line) {
                    const uint8_t* P = View.Row(Line) + 4 * (X - R);
                    for (int32_t Column = -R; Column <= R; ++Column, P += 4) {
                        // The first three bytes are the colour channels; alpha is left out of the
                        // brightness.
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
                // The mean of each channel over the pixels of the chosen level, rounded and
                // clamped to a byte.
                for (int32_t C = 0; C < 3; ++C)
                    D[C] = RoundClampByte(double(Sums[size_t(3 * Chosen + C)]) / Count[size_t(Chosen)]);
                // Alpha comes from the centre pixel of the source.
                D[3] = View.Row(Y)[4 * X + 3];
            }
        }
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapOilPaintingOutlined(std::unique_ptr<TGPBitmap> Bitmap, int32_t Levels,
                                                     int32_t FilterSize, uint8_t Threshold)
{
    // Unlike BitmapOilPainting, invalid parameters return the source itself, not a copy.
    if (Levels < 1 || FilterSize < 1)
        return Bitmap;
    // Both derived bitmaps are built from the source before it is freed; both have the source's
    // size, so the loop below can index them alike.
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
            // A mask byte of 255 marks an edge, which becomes black with the painting's alpha.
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
    // With no averaging window the source is returned unchanged.
    if (FilterSize < 1)
        return Bitmap;
    auto Result = ColorAverageOf(*Bitmap, FilterSize, ApplyBlue, ApplyGreen, ApplyRed, ShiftType);
    // The edges of the source, where its edge mask would be white.
    const TPixelView View(*Bitmap);
    // Edges are tested on the unfiltered source, and the chosen change is applied to the averaged
    // pixel. The source is freed when the function returns.
    ForInterior(View, *Result, ImageLockModeRead | ImageLockModeWrite, RowEdges, Threshold,
                [&](const TNeighbourRows&, int32_t, uint8_t* D, bool Edge) {
        if (!Edge)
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
                // Halving rounds the result, and doubling is clamped to 255, so 200 doubles to
                // 255. Alpha is never changed.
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
