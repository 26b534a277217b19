#include "pictures/displacement_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/edge_filters.h"
#include "pictures/pixel_threads.h"
#include "pictures/window_filters.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

int32_t EuclideanDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    const int64_t Dx = int64_t(X1) - X2;
    const int64_t Dy = int64_t(Y1) - Y2;
    return PixelRound(std::sqrt(double(Dx * Dx + Dy * Dy)));
}

int32_t ManhattanDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    return std::abs(X1 - X2) + std::abs(Y1 - Y2);
}

int32_t ChebyshevDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    return std::max(std::abs(X1 - X2), std::abs(Y1 - Y2));
}

void BitmapMosaic(TGPBitmap& Bitmap, int32_t Size)
{
    if (Size <= 1)
        return;
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    // A block's top-left pixel keeps its own colour, so it can be read
    // after rows above it were done.
    for (int32_t Y = 0; Y < Lock.Height(); ++Y) {
        const uint8_t* Top = Lock.Row(Y - Y % Size);
        uint8_t* P = Lock.Row(Y);
        for (int32_t X = 0; X < Lock.Width(); ++X, P += 4) {
            const uint8_t* Corner = Top + 4 * (X - X % Size);
            P[0] = Corner[0];
            P[1] = Corner[1];
            P[2] = Corner[2];
        }
    }
}

void BitmapTriangle(TGPBitmap& Bitmap, int32_t Size)
{
    if (Size < 1)
        return;
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t H = std::max(Size, 5) / 2;
    const int32_t P = 2 * H + 1;
    const int32_t W = Lock.Width();
    // Each row reads only itself, so rows run in parallel.
    ParallelRows(Lock.Height(), W, [&](int32_t First, int32_t Last) {
        for (int32_t Y = First; Y < Last; ++Y) {
            int32_t A = Y % (2 * H);
            if (A > H)
                A = 2 * H - A;
            if (A == 0)
                A = P;
            const int32_t B = H + std::abs(H - Y % P);
            auto* Row = reinterpret_cast<uint32_t*>(Lock.Row(Y));
            uint32_t Held = Row[0];
            // X mod A and X mod B, counted along.
            for (int32_t X = 0, ModA = 0, ModB = 0; X < W; ++X) {
                if (ModA == 0 || ModB == 1)
                    Held = Row[X];
                Row[X] = Held;
                if (++ModA == A)
                    ModA = 0;
                if (++ModB == B)
                    ModB = 0;
            }
        }
    });
}

namespace {

// The ripples' shared frame: Next(offset) gives the offset after a pixel.
template <typename TNext>
void Ripple(TGPBitmap& Bitmap, int32_t Amount, TNext&& Next)
{
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t A = std::min(Lock.Height() / 2, Amount);
    if (A < 1)
        return;
    for (int32_t N = Lock.Height() - A - 1; N >= 0; --N) {
        int32_t Offset = 0;
        bool Rising = true;
        const uint8_t* Source = Lock.Row(N);
        for (int32_t X = 0; X < Lock.Width(); ++X, Source += 4) {
            uint8_t* Target = Lock.Row(N + Offset) + 4 * X;
            Target[0] = Source[0];
            Target[1] = Source[1];
            Target[2] = Source[2];
            Offset = Next(Offset, Rising, A);
        }
    }
}

}  // namespace

void BitmapRippleTriangle(TGPBitmap& Bitmap, int32_t Amount)
{
    Ripple(Bitmap, Amount, [](int32_t Offset, bool& Rising, int32_t A) {
        if (Rising && Offset == A)
            Rising = false;
        else if (!Rising && Offset == 0)
            Rising = true;
        return Rising ? Offset + 1 : Offset - 1;
    });
}

void BitmapRippleTooth(TGPBitmap& Bitmap, int32_t Amount)
{
    Ripple(Bitmap, Amount, [](int32_t Offset, bool&, int32_t A) { return Offset == A ? 0 : Offset + 1; });
}

void BitmapRippleRandom(TGPBitmap& Bitmap, int32_t Amount)
{
    Randomize();
    // A draw of 256 or more keeps only its low eight bits, as it always did.
    Ripple(Bitmap, Amount, [](int32_t, bool&, int32_t A) { return Random(A) & 0xFF; });
}

std::unique_ptr<TGPBitmap> BitmapDistortion(std::unique_ptr<TGPBitmap> Bitmap, int32_t Amount)
{
    auto Scattered = std::make_unique<TGPBitmap>(*Bitmap);
    {
        const TPixelView View(*Bitmap);
        TBitmapLock Lock(*Scattered, ImageLockModeRead | ImageLockModeWrite);
        if (!Lock.Locked())
            return Scattered;
        const int32_t W = View.Width();
        const int64_t N = int64_t(W) * View.Height();
        const int32_t A = Amount;
        const int32_t Range = int32_t(std::clamp<int64_t>(2 * int64_t(A) + 2, 0, INT32_MAX));
        const uint8_t* Source = View.Row(0);
        uint8_t* Target = Lock.Row(0);
        for (int64_t I = 0; I < N; ++I) {
            const int64_t Dx = int64_t(A) - Random(Range);
            const int64_t Column = I % W + Dx;
            if (Column <= 0 || Column >= W)
                continue;
            const int64_t Dy = int64_t(A) - Random(Range);
            const int64_t T = I + Dx + Dy * W;
            if (T < 0 || T >= N)
                continue;
            std::copy_n(Source + 4 * I, 3, Target + 4 * T);
        }
    }
    Bitmap.reset();
    return BitmapMedian(std::move(Scattered), 3);
}

namespace {

struct TVoronoiSeed {
    int32_t X;
    int32_t Y;
};

int32_t Distance(TDistanceFormulaType Type, const TVoronoiSeed& Seed, int32_t X, int32_t Y)
{
    switch (Type) {
    case dftManhattan:
        return ManhattanDistance(Seed.X, Seed.Y, X, Y);
    case dftChebyshev:
        return ChebyshevDistance(Seed.X, Seed.Y, X, Y);
    default:
        return EuclideanDistance(Seed.X, Seed.Y, X, Y);
    }
}

// The sum of the blue, green and red bytes of Count pixels; sixteen bytes
// at a time where the processor allows.
uint64_t ColourByteSum(const uint8_t* P, int32_t Count)
{
    uint64_t Sum = 0;
    int32_t I = 0;
#ifdef __SSE2__
    const __m128i Colours = _mm_set1_epi32(0x00FFFFFF);
    __m128i Wide = _mm_setzero_si128();
    for (; I + 4 <= Count; I += 4) {
        const __m128i Four = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 4 * I)), Colours);
        Wide = _mm_add_epi64(Wide, _mm_sad_epu8(Four, _mm_setzero_si128()));
    }
    Sum = uint64_t(_mm_cvtsi128_si64(Wide)) + uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(Wide, Wide)));
#endif
    for (; I < Count; ++I)
        Sum += uint64_t(P[4 * I] + P[4 * I + 1] + P[4 * I + 2]);
    return Sum;
}

// One seed per block of B x B inside the picture, in block-row order: the
// generator is set to the block's channel sum and draws the column, then
// the row. Columns is the number of block columns. The sums (wrapping in
// 32 bits, so their order does not matter) are taken in parallel; the
// draws stay in order.
std::vector<TVoronoiSeed> BlockSeeds(const TPixelView& View, int32_t B, int32_t& Columns)
{
    Columns = 0;
    for (int32_t Bx = 0; Bx < View.Width() - B; Bx += B)
        ++Columns;
    int32_t Rows = 0;
    for (int32_t By = 0; By < View.Height() - B; By += B)
        ++Rows;
    std::vector<uint32_t> Sums(size_t(int64_t(Rows) * Columns), 0);
    ParallelRows(Rows, int64_t(View.Width()) * B, [&](int32_t First, int32_t Last) {
        for (int32_t R = First; R < Last; ++R)
            for (int32_t Y = R * B; Y < R * B + B; ++Y) {
                const uint8_t* P = View.Row(Y);
                uint32_t* Sum = Sums.data() + int64_t(R) * Columns;
                for (int32_t C = 0; C < Columns; ++C, ++Sum)
                    *Sum += uint32_t(ColourByteSum(P + 4 * int64_t(C) * B, B));
            }
    });
    std::vector<TVoronoiSeed> Seeds;
    Seeds.reserve(Sums.size());
    for (int32_t R = 0; R < Rows; ++R)
        for (int32_t C = 0; C < Columns; ++C) {
            SetRandSeed(Sums[size_t(int64_t(R) * Columns + C)]);
            const int32_t X = C * B + Random(B);
            const int32_t Y = R * B + Random(B);
            Seeds.push_back({X, Y});
        }
    return Seeds;
}

// The distance at which the search for a pixel's seed stops early:
// Round(B / F), or never when that is no finite number.
int64_t StopDistance(int32_t B, double F)
{
    const double Q = B / F;
    if (!std::isfinite(Q) || std::abs(Q) > 1e15)
        return -1;
    return int64_t(std::nearbyint(Q));
}

// Values[0 .. Count - 1] = Value; four at a time where the processor allows.
void FillCells(int32_t* Values, int64_t Count, int32_t Value)
{
    int64_t I = 0;
#ifdef __SSE2__
    const __m128i Four = _mm_set1_epi32(Value);
    for (; I + 4 <= Count; I += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Values + I), Four);
#endif
    for (; I < Count; ++I)
        Values[I] = Value;
}

// How far along a row the distance of a seed Dy rows away stays at most
// Limit (0 or more): the largest column offset that does, or -1 when none.
int64_t ReachAlongRow(TDistanceFormulaType Type, int64_t Dy, int64_t Limit)
{
    Dy = std::abs(Dy);
    if (Dy > Limit)
        return -1;
    switch (Type) {
    case dftManhattan:
        return Limit - Dy;
    case dftChebyshev:
        return Limit;
    default: {
        // Round(Sqrt(s)) <= L exactly when s < (L + 1/2)^2, that is
        // s <= L^2 + L: the largest Dx with Dx^2 + Dy^2 <= Limit^2 + Limit.
        const int64_t Room = Limit * Limit + Limit - Dy * Dy;
        int64_t Dx = int64_t(std::sqrt(double(Room)));
        while (Dx * Dx > Room)
            --Dx;
        while ((Dx + 1) * (Dx + 1) <= Room)
            ++Dx;
        return Dx;
    }
    }
}

}  // namespace

std::unique_ptr<TGPBitmap> BitmapStainedGlass(std::unique_ptr<TGPBitmap> Bitmap, int32_t BlockSize,
                                              double BlockFactor, TDistanceFormulaType DistanceType,
                                              bool HighlightEdges, uint8_t EdgeThreshold, ARGB EdgeColor)
{
    if (BlockSize < 1)
        return CopyBitmap(*Bitmap);
    const int32_t B = BlockSize;
    int32_t W = 0;
    int32_t H = 0;
    // Each row as runs of pixels of one cell, from their first column;
    // rows without a candidate have none and turn transparent black.
    struct TCellRun {
        int32_t Start;
        int32_t Cell;
    };
    std::vector<std::vector<TCellRun>> RowRuns;
    std::vector<uint32_t> Average;
    {
        const TPixelView View(*Bitmap);
        W = View.Width();
        H = View.Height();
        RowRuns.resize(size_t(H));
        int32_t Columns = 0;
        const std::vector<TVoronoiSeed> Seeds = BlockSeeds(View, B, Columns);
        const int32_t BlockRows = Columns > 0 ? int32_t(Seeds.size()) / Columns : 0;
        const int64_t Reach = 4 * int64_t(B);
        // Seeds are taken in order and the first within the stopping
        // distance (never more than 4B, where the search starts) wins; when
        // none is that close, the last of the nearest within 4B does, and
        // when none is within 4B, the first candidate. -1: no early stop.
        const int64_t Stop = StopDistance(B, BlockFactor);
        const int64_t Early = Stop < 0 ? -1 : std::min(Stop, Reach);

        struct TTotals {
            int64_t Sum[3] = {0, 0, 0};
            int64_t Count = 0;
        };
        std::vector<TTotals> Totals(Seeds.size());
        std::mutex TotalsLock;

        // Every pixel's cell is found and the cells' colour totals summed;
        // the pixels are coloured once all totals are known. A row's
        // candidates are the seeds within 2B rows, in seed order. The early
        // search's winner is found for a whole row at once: each
        // candidate reaches a run of columns around its own, and painting
        // those runs from the last candidate to the first leaves the first
        // in order on every pixel. The remaining pixels are taken in runs of
        // at least one block's width, and each run keeps only the seeds that
        // can come within 4B of it: every distance is at least the larger
        // offset.
        const int32_t Run = std::max(B, 16);
        auto Candidate = [&](int32_t K, int32_t Y) {
            return int64_t(Seeds[size_t(K)].Y) - 2 * int64_t(B) <= Y && Y <= int64_t(Seeds[size_t(K)].Y) + 2 * int64_t(B);
        };
        // How far along its row a candidate Dy rows away reaches in the
        // early search, for every Dy a candidate can have.
        std::vector<int64_t> RowReach;
        for (int64_t Dy = 0; Early >= 0 && Dy <= std::min(Early, 2 * int64_t(B)); ++Dy)
            RowReach.push_back(ReachAlongRow(DistanceType, Dy, Early));
        ParallelRows(H, int64_t(W) * 4, [&](int32_t First, int32_t Last) {
            std::vector<TTotals> Local(Seeds.size());
            std::vector<int32_t> Near;
            std::vector<int32_t> Pick(static_cast<size_t>(W));
            std::vector<int64_t> Squares;
            for (int32_t Y = First; Y < Last; ++Y) {
                // Seeds lie inside their blocks, so rows of blocks further
                // than 2 away hold no candidate.
                const int32_t RowLo = std::max(0, Y / B - 2);
                const int32_t RowHi = std::min(BlockRows - 1, Y / B + 2);
                int32_t FirstCandidate = -1;
                for (int32_t R = RowLo; R <= RowHi && FirstCandidate < 0; ++R)
                    for (int32_t C = 0; C < Columns; ++C)
                        if (Candidate(R * Columns + C, Y)) {
                            FirstCandidate = R * Columns + C;
                            break;
                        }
                if (FirstCandidate < 0)
                    continue;
                std::fill(Pick.begin(), Pick.end(), -1);
                if (!RowReach.empty())
                    for (int32_t R = RowHi; R >= RowLo; --R)
                        for (int32_t C = Columns - 1; C >= 0; --C) {
                            const int32_t K = R * Columns + C;
                            const int64_t Dy = std::abs(int64_t(Seeds[size_t(K)].Y) - Y);
                            if (Dy >= int64_t(RowReach.size()))
                                continue;
                            const int64_t Reached = RowReach[size_t(Dy)];
                            const int64_t SeedX = Seeds[size_t(K)].X;
                            const int64_t Lo = std::max<int64_t>(0, SeedX - Reached);
                            const int64_t Hi = std::min<int64_t>(W - 1, SeedX + Reached);
                            if (Lo <= Hi)
                                FillCells(Pick.data() + Lo, Hi + 1 - Lo, K);
                        }
                const uint8_t* S = View.Row(Y);
                for (int32_t X0 = 0; X0 < W; X0 += Run) {
                    const int32_t X1 = std::min(W, X0 + Run) - 1;
                    if (std::find(Pick.begin() + X0, Pick.begin() + X1 + 1, -1) == Pick.begin() + X1 + 1)
                        continue;
                    const int32_t ColumnLo = int32_t(std::max<int64_t>(0, X0 - Reach) / B);
                    const int32_t ColumnHi = int32_t(std::min<int64_t>(Columns - 1, (X1 + Reach) / B));
                    Near.clear();
                    for (int32_t R = RowLo; R <= RowHi; ++R)
                        for (int32_t C = ColumnLo; C <= ColumnHi; ++C) {
                            const int32_t K = R * Columns + C;
                            if (!Candidate(K, Y))
                                continue;
                            const TVoronoiSeed& Seed = Seeds[size_t(K)];
                            const int64_t Lower = std::max<int64_t>(
                                {int64_t(X0) - Seed.X, int64_t(Seed.X) - X1, std::abs(int64_t(Seed.Y) - Y)});
                            if (Lower <= Reach)
                                Near.push_back(K);
                        }
                    Squares.resize(Near.size());
                    for (int32_t X = X0; X <= X1; ++X) {
                        if (Pick[size_t(X)] >= 0)
                            continue;
                        int32_t Chosen = FirstCandidate;
                        int64_t Best = Reach;
                        if (DistanceType == dftEuclidean) {
                            // The rounded root grows with the square: the
                            // nearest square gives the least distance, and
                            // the last seed at it wins.
                            int64_t Least = INT64_MAX;
                            for (size_t I = 0; I < Near.size(); ++I) {
                                const int64_t Dx = int64_t(Seeds[size_t(Near[I])].X) - X;
                                const int64_t Dy = int64_t(Seeds[size_t(Near[I])].Y) - Y;
                                Squares[I] = Dx * Dx + Dy * Dy;
                                Least = std::min(Least, Squares[I]);
                            }
                            if (!Near.empty()) {
                                const int64_t Nearest = PixelRound(std::sqrt(double(Least)));
                                if (Nearest <= Best)
                                    for (size_t I = Near.size(); I-- > 0;)
                                        if (Squares[I] <= Nearest * Nearest + Nearest) {
                                            Chosen = Near[I];
                                            break;
                                        }
                            }
                        } else
                            for (const int32_t K : Near) {
                                const int32_t Dist = Distance(DistanceType, Seeds[size_t(K)], X, Y);
                                if (Dist <= Best) {
                                    Best = Dist;
                                    Chosen = K;
                                }
                            }
                        Pick[size_t(X)] = Chosen;
                    }
                }
                // Runs of one cell are summed before they are added to it,
                // and kept for the colouring.
                std::vector<TCellRun>& Runs = RowRuns[size_t(Y)];
                for (int32_t X = 0; X < W;) {
                    const int32_t Cell = Pick[size_t(X)];
                    int64_t Sum[3] = {0, 0, 0};
                    const int32_t Start = X;
                    Runs.push_back({Start, Cell});
                    for (; X < W && Pick[size_t(X)] == Cell; ++X) {
                        Sum[0] += S[4 * X];
                        Sum[1] += S[4 * X + 1];
                        Sum[2] += S[4 * X + 2];
                    }
                    TTotals& T = Local[size_t(Cell)];
                    for (int32_t C = 0; C < 3; ++C)
                        T.Sum[C] += Sum[C];
                    T.Count += X - Start;
                }
            }
            const std::lock_guard<std::mutex> Guard(TotalsLock);
            for (size_t K = 0; K < Seeds.size(); ++K) {
                for (int32_t C = 0; C < 3; ++C)
                    Totals[K].Sum[C] += Local[K].Sum[C];
                Totals[K].Count += Local[K].Count;
            }
        });

        Average.assign(Seeds.size(), 0);
        for (size_t K = 0; K < Seeds.size(); ++K)
            Average[K] = 0xFF000000u |
                         (Totals[K].Count > 0 ? uint32_t(Totals[K].Sum[2] / Totals[K].Count) << 16 |
                                                    uint32_t(Totals[K].Sum[1] / Totals[K].Count) << 8 |
                                                    uint32_t(Totals[K].Sum[0] / Totals[K].Count)
                                              : 0u);
    }
    // The source is read no more: the result may take over its memory.
    auto Result = TGPBitmap::TakeOver(std::move(Bitmap));
    {
        TBitmapLock Lock(*Result, ImageLockModeWrite);
        if (!Lock.Locked())
            return Result;
        ParallelRows(H, W, [&](int32_t First, int32_t Last) {
            for (int32_t Y = First; Y < Last; ++Y) {
                auto* D = reinterpret_cast<uint32_t*>(Lock.Row(Y));
                const std::vector<TCellRun>& Runs = RowRuns[size_t(Y)];
                if (Runs.empty())
                    std::fill(D, D + W, 0u);
                for (size_t I = 0; I < Runs.size(); ++I)
                    std::fill(D + Runs[I].Start, D + (I + 1 < Runs.size() ? Runs[I + 1].Start : W),
                              Average[size_t(Runs[I].Cell)]);
            }
        });
    }
    if (HighlightEdges)
        return BitmapTraceEdges(*Result, EdgeThreshold, EdgeColor);
    return Result;
}
