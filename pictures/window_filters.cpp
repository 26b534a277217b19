#include "pictures/window_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/convolution_filters.h"
#include "pictures/pixel_threads.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Trunc(Value) limited to a byte; what is not a number counts as 0.
uint8_t TruncClampByte(double Value)
{
    if (Value >= 255.0)
        return 255;
    if (!(Value > 0.0))
        return 0;
    return static_cast<uint8_t>(Value);
}

// Runs Work(Y, source row, result row) for the interior rows at Radius of a
// new, transparent black result, in parallel; nothing when the picture has
// no interior.
template <typename TRowWork>
std::unique_ptr<TGPBitmap> InteriorRows(const TGPBitmap& Source, int32_t Radius, TRowWork&& Work)
{
    const TPixelView View(Source);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    auto Result = NewEmptyBitmap(W, H);
    if (W <= 2 * Radius || H <= 2 * Radius)
        return Result;
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    ParallelRows(H - 2 * Radius, W, [&](int32_t First, int32_t Last) {
        for (int32_t Y = Radius + First; Y < Radius + Last; ++Y)
            Work(View, Y, Lock.Row(Y));
    });
    return Result;
}

// The window sums of blue, green and red over (2 Radius + 1)^2 pixels for
// the interior pixels of row Y, at Sums[3 (X - Radius) + channel].
void WindowSums(const TPixelView& View, int32_t Y, int32_t Radius, std::vector<int32_t>& Columns,
                std::vector<int32_t>& Sums)
{
    const int32_t W = View.Width();
    Columns.assign(size_t(3 * W), 0);
    for (int32_t Row = Y - Radius; Row <= Y + Radius; ++Row) {
        const uint8_t* P = View.Row(Row);
        for (int32_t X = 0; X < W; ++X, P += 4)
            for (int32_t C = 0; C < 3; ++C)
                Columns[size_t(3 * X + C)] += P[C];
    }
    const int32_t Inner = W - 2 * Radius;
    Sums.assign(size_t(3 * Inner), 0);
    int32_t Running[3] = {0, 0, 0};
    for (int32_t X = 0; X <= 2 * Radius; ++X)
        for (int32_t C = 0; C < 3; ++C)
            Running[C] += Columns[size_t(3 * X + C)];
    for (int32_t X = 0; X < Inner; ++X) {
        for (int32_t C = 0; C < 3; ++C) {
            Sums[size_t(3 * X + C)] = Running[C];
            if (X + 1 < Inner)
                Running[C] += Columns[size_t(3 * (X + 2 * Radius + 1) + C)] - Columns[size_t(3 * X + C)];
        }
    }
}

// Sums[k] += Bytes[k] for Count bytes; sixteen at a time where the
// processor allows.
void AddBytes(const uint8_t* Bytes, int32_t Count, int32_t* Sums)
{
    int32_t K = 0;
#ifdef __SSE2__
    const __m128i Zero = _mm_setzero_si128();
    for (; K + 16 <= Count; K += 16) {
        const __m128i Sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + K));
        const __m128i Low = _mm_unpacklo_epi8(Sixteen, Zero);
        const __m128i High = _mm_unpackhi_epi8(Sixteen, Zero);
        const __m128i Words[4] = {_mm_unpacklo_epi16(Low, Zero), _mm_unpackhi_epi16(Low, Zero),
                                  _mm_unpacklo_epi16(High, Zero), _mm_unpackhi_epi16(High, Zero)};
        auto* S = reinterpret_cast<__m128i*>(Sums + K);
        for (int32_t I = 0; I < 4; ++I)
            _mm_storeu_si128(S + I, _mm_add_epi32(_mm_loadu_si128(S + I), Words[I]));
    }
#endif
    for (; K < Count; ++K)
        Sums[K] += Bytes[K];
}

}  // namespace

std::unique_ptr<TGPBitmap> BitmapSmoothing(std::unique_ptr<TGPBitmap> Bitmap, TSmoothingFilterType SmoothFilter)
{
    const TSharedKernels& K = SharedKernels();
    switch (SmoothFilter) {
    case sftGaussian3x3:
        return BitmapConvolve(std::move(Bitmap), *K.KernelGaussian3x3, 1.0f / 16, 0);
    case sftGaussian5x5:
        return BitmapConvolve(std::move(Bitmap), *K.KernelGaussian5x5, 1.0f / 159, 0);
    case sftGaussian7x7:
        // The kernel sums to 140; 1/136 keeps the brightening stored looks have.
        return BitmapConvolve(std::move(Bitmap), *K.KernelGaussian7x7, 1.0f / 136, 0);
    case sftMedian3x3:
        return BitmapMedian(std::move(Bitmap), 3);
    case sftMedian5x5:
        return BitmapMedian(std::move(Bitmap), 5);
    case sftMedian7x7:
        return BitmapMedian(std::move(Bitmap), 7);
    case sftMedian9x9:
        return BitmapMedian(std::move(Bitmap), 9);
    case sftMean3x3:
        return BitmapConvolve(std::move(Bitmap), *K.KernelMean3x3, 1.0f / 9, 0);
    case sftMean5x5:
        return BitmapConvolve(std::move(Bitmap), *K.KernelMean5x5, 1.0f / 25, 0);
    case sftLowPass3x3:
        return BitmapConvolve(std::move(Bitmap), *K.KernelLowPass3x3, 1.0f / 16, 0);
    case sftLowPass5x5:
        return BitmapConvolve(std::move(Bitmap), *K.KernelLowPass5x5, 1.0f / 60, 0);
    case sftSharpen3x3:
        return BitmapConvolve(std::move(Bitmap), *K.KernelSmoothSharpen3x3, 1.0f / 8, 0);
    case sftNone:
        break;
    }
    return Bitmap;
}

std::unique_ptr<TGPBitmap> BitmapMedian(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size)
{
    if (Size < 1)
        return CopyBitmap(*Bitmap);
    const int32_t R = (Size - 1) / 2;
    return InteriorRows(*Bitmap, R, [R](const TPixelView& View, int32_t Y, uint8_t* Row) {
        const int32_t W = View.Width();
        std::vector<int32_t> Window(size_t((2 * R + 1) * (2 * R + 1)));
        auto* Out = reinterpret_cast<uint32_t*>(Row);
        for (int32_t X = R; X < W - R; ++X) {
            size_t K = 0;
            for (int32_t Line = Y - R; Line <= Y + R; ++Line) {
                const auto* P = reinterpret_cast<const int32_t*>(View.Row(Line));
                for (int32_t Column = X - R; Column <= X + R; ++Column)
                    Window[K++] = P[Column];
            }
            // The entry at index R of the sorted window, as it was always taken.
            std::nth_element(Window.begin(), Window.begin() + R, Window.end());
            Out[X] = uint32_t(Window[size_t(R)]);
        }
    });
}

std::unique_ptr<TGPBitmap> BitmapBoxBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size)
{
    if (Size < 1)
        return CopyBitmap(*Bitmap);
    const TPixelView View(*Bitmap);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    auto Result = NewEmptyBitmap(W, H);
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return Result;
    const int32_t Half = Size / 2;
    const double F = 1.0 / (double(Size) * Size);
    const int64_t N = int64_t(W) * H;
    const auto* Pixels = reinterpret_cast<const uint8_t*>(View.Row(0));
    // The result of every window sum that can occur, when the table stays
    // small; else worked out pixel by pixel.
    const int64_t Largest = 255 * int64_t(2 * Half + 1) * (2 * Half + 1);
    std::vector<uint8_t> Scaled(Largest < (1 << 20) ? size_t(Largest + 1) : 0);
    for (size_t Sum = 0; Sum < Scaled.size(); ++Sum)
        Scaled[Sum] = TruncClampByte(double(Sum) * F);
    auto Out = [&](int32_t Sum) { return Scaled.empty() ? TruncClampByte(Sum * F) : Scaled[size_t(Sum)]; };
    ParallelRows(H, W, [&](int32_t First, int32_t Last) {
        // Column[4 k + channel]: the channel sums over the rows -Half ..
        // Half of linear pixel number base - Half + k, each neighbour
        // clamped on its own; the window sum is then a run of 2 Half + 1 of
        // these.
        const int32_t Count = W + 2 * Half;
        std::vector<int32_t> Column(size_t(4 * Count));
        for (int32_t Y = First; Y < Last; ++Y) {
            const int64_t Base = int64_t(Y) * W;
            const int64_t Start = Base - Half - int64_t(Half) * W;
            if (Start >= 0 && Base - Half + Count - 1 + int64_t(Half) * W <= N - 1) {
                // No neighbour of this row needs clamping: whole runs of rows.
                std::fill(Column.begin(), Column.end(), 0);
                for (int32_t Dy = -Half; Dy <= Half; ++Dy)
                    AddBytes(Pixels + 4 * (Base - Half + int64_t(Dy) * W), 4 * Count, Column.data());
            } else
                for (int32_t K = 0; K < Count; ++K) {
                    int32_t* Sum = Column.data() + 4 * K;
                    Sum[0] = Sum[1] = Sum[2] = 0;
                    for (int32_t Dy = -Half; Dy <= Half; ++Dy) {
                        const int64_t Index = std::clamp<int64_t>(Base - Half + K + int64_t(Dy) * W, 0, N - 1);
                        const uint8_t* P = Pixels + 4 * Index;
                        Sum[0] += P[0];
                        Sum[1] += P[1];
                        Sum[2] += P[2];
                    }
                }
            int32_t Running[3] = {0, 0, 0};
            for (int32_t K = 0; K <= 2 * Half; ++K)
                for (int32_t C = 0; C < 3; ++C)
                    Running[C] += Column[size_t(4 * K + C)];
            const uint8_t* S = View.Row(Y);
            uint8_t* D = Lock.Row(Y);
            for (int32_t X = 0; X < W; ++X, S += 4, D += 4) {
                for (int32_t C = 0; C < 3; ++C)
                    D[C] = Out(Running[C]);
                D[3] = S[3];
                if (X + 1 < W) {
                    const int32_t* Leaving = Column.data() + 4 * X;
                    const int32_t* Entering = Leaving + 4 * (2 * Half + 1);
                    for (int32_t C = 0; C < 3; ++C)
                        Running[C] += Entering[C] - Leaving[C];
                }
            }
        }
    });
    return Result;
}

namespace {

const char* const EdgePatternTexts[] = {"011011011", "000111111", "110110110", "111111000", "011011001",
                                        "100110110", "111011000", "111110000", "100110111", "001011111",
                                        "111110100", "000011111", "000110111", "001011011", "110110100"};

struct TEdgePatternTables {
    TStringList List;
    // Bit k of a window, row by row from the top left, is 1 << (8 - k).
    std::bitset<512> Known;
};

const TEdgePatternTables& EdgePatternTables()
{
    static const TEdgePatternTables Tables = [] {
        TEdgePatternTables T;
        T.List.SetSorted(true);
        for (const char* Text : EdgePatternTexts) {
            T.List.Add(QString::fromLatin1(Text));
            T.Known.set(size_t(std::stoi(Text, nullptr, 2)));
        }
        return T;
    }();
    return Tables;
}

// Sums[I]: the sum of the blue, green and red bytes of pixel I of Count;
// four at a time where the processor allows.
void ColourSums(const uint8_t* Pixels, int32_t Count, int32_t* Sums)
{
    int32_t I = 0;
#ifdef __SSE2__
    const __m128i Colours = _mm_set1_epi32(0x00FFFFFF);
    const __m128i Evens = _mm_set1_epi32(0x00FF00FF);
    for (; I + 4 <= Count; I += 4) {
        const __m128i Bytes =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Pixels + 4 * I)), Colours);
        const __m128i Pairs =
            _mm_add_epi16(_mm_and_si128(Bytes, Evens), _mm_and_si128(_mm_srli_epi32(Bytes, 8), Evens));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Sums + I), _mm_madd_epi16(Pairs, _mm_set1_epi16(1)));
    }
#endif
    for (; I < Count; ++I)
        Sums[I] = Pixels[4 * I] + Pixels[4 * I + 1] + Pixels[4 * I + 2];
}

// A window's pattern from its nine channel sums, row by row from the top
// left: bit 8 - k set where sum k lies above the mean of the nine.
uint32_t PatternOf(const int32_t* S)
{
    const int32_t Mean = (S[0] + S[1] + S[2] + S[3] + S[4] + S[5] + S[6] + S[7] + S[8]) / 9;
    uint32_t Pattern = 0;
    for (int32_t K = 0; K < 9; ++K)
        Pattern |= uint32_t(S[K] > Mean) << (8 - K);
    return Pattern;
}

// The patterns of Count pixels in a row, given the sums from the upper left,
// left and lower left neighbour of the first one on. A sum lies above
// the truncated mean exactly when nine times it exceeds the total, which
// four pixels at a time compare without dividing.
void RowPatterns(const int32_t* Up, const int32_t* Mid, const int32_t* Down, int32_t Count, uint16_t* Patterns)
{
    int32_t X = 0;
#ifdef __SSE2__
    for (; X + 4 <= Count; X += 4) {
        auto Load = [](const int32_t* P) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P)); };
        const __m128i S[9] = {Load(Up + X),  Load(Up + X + 1),  Load(Up + X + 2),
                              Load(Mid + X), Load(Mid + X + 1), Load(Mid + X + 2),
                              Load(Down + X), Load(Down + X + 1), Load(Down + X + 2)};
        const __m128i Total = _mm_add_epi32(
            _mm_add_epi32(_mm_add_epi32(_mm_add_epi32(S[0], S[1]), _mm_add_epi32(S[2], S[3])),
                          _mm_add_epi32(_mm_add_epi32(S[4], S[5]), _mm_add_epi32(S[6], S[7]))),
            S[8]);
        auto Above = [&](int32_t K) {
            const __m128i Nine = _mm_add_epi32(_mm_slli_epi32(S[K], 3), S[K]);
            return _mm_and_si128(_mm_cmpgt_epi32(Nine, Total), _mm_set1_epi32(1 << (8 - K)));
        };
        const __m128i Pattern = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(Above(0), Above(1)), _mm_or_si128(Above(2), Above(3))),
            _mm_or_si128(_mm_or_si128(Above(4), Above(5)), _mm_or_si128(Above(6), _mm_or_si128(Above(7), Above(8)))));
        alignas(16) int32_t Four[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(Four), Pattern);
        for (int32_t I = 0; I < 4; ++I)
            Patterns[X + I] = uint16_t(Four[I]);
    }
#endif
    for (; X < Count; ++X) {
        const int32_t S[9] = {Up[X], Up[X + 1], Up[X + 2], Mid[X], Mid[X + 1], Mid[X + 2], Down[X], Down[X + 1], Down[X + 2]};
        Patterns[X] = uint16_t(PatternOf(S));
    }
}

}  // namespace


const TStringList& EdgePatterns()
{
    return EdgePatternTables().List;
}

std::unique_ptr<TGPBitmap> BitmapEdgePatternScale(std::unique_ptr<TGPBitmap> Bitmap, double Factor)
{
    const std::bitset<512>& Known = EdgePatternTables().Known;
    // A copy of the source with some colours scaled, written in one pass
    // from the source.
    auto Result = TGPBitmap::BlankLike(*Bitmap);
    const TPixelView View(*Bitmap);
    const int32_t W = View.Width();
    const int32_t H = View.Height();
    TBitmapLock Lock(*Result, ImageLockModeWrite);
    if (!Lock.Locked())
        return CopyBitmap(*Bitmap);
    const int64_t N = int64_t(W) * H;
    const auto* Pixels = reinterpret_cast<const uint8_t*>(View.Row(0));
    // Map[1] scales a channel, Map[0] keeps it: no branch per pixel.
    uint8_t Map[2][256];
    for (int32_t V = 0; V < 256; ++V) {
        Map[0][V] = uint8_t(V);
        Map[1][V] = TruncClampByte(V * Factor);
    }
    ParallelRows(H, W, [&](int32_t First, int32_t Last) {
        // The channel sums of the linear pixels a row reaches: the rows
        // above and below it and one pixel beyond each end.
        std::vector<int32_t> Sums(size_t(3 * W + 2));
        std::vector<uint16_t> Patterns(static_cast<size_t>(W));
        for (int32_t Y = First; Y < Last; ++Y) {
            const int64_t Lo = std::max<int64_t>(0, int64_t(Y) * W - W - 1);
            const int64_t Hi = std::min<int64_t>(N - 1, int64_t(Y) * W + 2 * W);
            ColourSums(Pixels + 4 * Lo, int32_t(Hi - Lo + 1), Sums.data());
            const int32_t* S0 = Sums.data() - Lo;
            // The pixels whose whole window lies inside the picture take
            // their sums in place; the others clamp each neighbour.
            const int64_t RowStart = int64_t(Y) * W;
            const int32_t InsideLo = int32_t(std::clamp<int64_t>(W + 1 - RowStart, 0, W));
            const int32_t InsideHi = int32_t(std::clamp<int64_t>(N - W - 1 - RowStart, InsideLo, W));
            if (InsideLo < InsideHi) {
                const int32_t* Mid = S0 + RowStart + InsideLo - 1;
                RowPatterns(Mid - W, Mid, Mid + W, InsideHi - InsideLo, Patterns.data() + InsideLo);
            }
            auto Clamped = [&](int32_t X) {
                const int64_t Index = RowStart + X;
                int32_t S[9];
                int32_t K = 0;
                for (int32_t Dy = -1; Dy <= 1; ++Dy)
                    for (int32_t Dx = -1; Dx <= 1; ++Dx)
                        S[K++] = S0[std::clamp<int64_t>(Index + Dx + int64_t(Dy) * W, 0, N - 1)];
                Patterns[size_t(X)] = uint16_t(PatternOf(S));
            };
            for (int32_t X = 0; X < InsideLo; ++X)
                Clamped(X);
            for (int32_t X = InsideHi; X < W; ++X)
                Clamped(X);
            const uint8_t* P = View.Row(Y);
            uint8_t* D = Lock.Row(Y);
            for (int32_t X = 0; X < W; ++X, P += 4, D += 4) {
                const uint32_t Pattern = Patterns[size_t(X)];
                const uint8_t* Scaled = Map[Known[Pattern] ? 1 : 0];
                D[0] = Scaled[P[0]];
                D[1] = Scaled[P[1]];
                D[2] = Scaled[P[2]];
                D[3] = P[3];
            }
        }
    });
    return Result;
}

std::unique_ptr<TGPBitmap> BitmapFuzzyBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize, double EdgeFactor1,
                                           double EdgeFactor2)
{
    if (FilterSize < 1)
        return Bitmap;
    auto Result = BitmapEdgePatternScale(std::move(Bitmap), EdgeFactor1);
    Result = BitmapBoxBlur(std::move(Result), FilterSize);
    return BitmapEdgePatternScale(std::move(Result), EdgeFactor2);
}

void BitmapSplitBlur(TGPBitmap& Bitmap, int32_t Distance)
{
    const int32_t D = Distance;
    if (D <= 0 || int32_t(Bitmap.GetWidth()) <= D)
        return;
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t W = Lock.Width();
    const int32_t H = Lock.Height();
    // Row Y reads only rows Y - D, Y and Y + D, so the rows of each residue
    // of D form a chain of their own; the chains run in parallel, each in
    // order from the top.
    ParallelRows(D, int64_t(W) * ((H + D - 1) / D), [&](int32_t First, int32_t Last) {
        for (int32_t Chain = First; Chain < Last; ++Chain)
            for (int32_t Y = Chain; Y < H; Y += D) {
                const uint8_t* Upper = Lock.Row(Y - D < 0 ? Y : Y - D);
                const uint8_t* Lower = Lock.Row(Y + D >= H ? Y : Y + D);
                uint8_t* Row = Lock.Row(Y);
                for (int32_t X = 0; X < W - D; ++X) {
                    const int32_t Left = 4 * (X - D < 0 ? X : X - D);
                    const int32_t Right = 4 * (X + D);
                    for (int32_t Channel = 0; Channel < 4; ++Channel) {
                        const int32_t Sum = Upper[Left + Channel] + Lower[Left + Channel] + Upper[Right + Channel] +
                                            Lower[Right + Channel];
                        Row[4 * X + Channel] = uint8_t(Sum / 4);
                    }
                }
            }
    });
}

void BitmapSplitBlurRepeat(TGPBitmap& Bitmap, int32_t Count)
{
    for (int32_t Pass = 0; Pass <= Count; ++Pass)
        BitmapSplitBlur(Bitmap, 3);
}

void BitmapEmboss(TGPBitmap& Bitmap)
{
    TBitmapLock Lock(Bitmap, ImageLockModeRead | ImageLockModeWrite);
    if (!Lock.Locked())
        return;
    const int32_t W = Lock.Width();
    const int32_t Rows = Lock.Height() - 1;
    if (W < 4 || Rows < 1)
        return;
    // Each row reads the row below as it was. Bands of rows run in
    // parallel, each with a copy of the row below it taken beforehand.
    constexpr int32_t Band = 64;
    const int32_t Bands = (Rows + Band - 1) / Band;
    const size_t RowBytes = size_t(W) * 4;
    std::vector<uint8_t> Below(size_t(Bands) * RowBytes);
    for (int32_t B = 0; B < Bands; ++B)
        std::copy_n(Lock.Row(std::min(Rows, (B + 1) * Band)), RowBytes, Below.data() + size_t(B) * RowBytes);
    ParallelRows(Bands, int64_t(W) * Band, [&](int32_t First, int32_t Last) {
        for (int32_t B = First; B < Last; ++B) {
            const int32_t End = std::min(Rows, (B + 1) * Band);
            for (int32_t Y = B * Band; Y < End; ++Y) {
                uint8_t* P = Lock.Row(Y);
                const uint8_t* Next = (Y + 1 == End ? Below.data() + size_t(B) * RowBytes : Lock.Row(Y + 1)) + 12;
                for (int32_t X = 0; X < W - 3; ++X, P += 4, Next += 4)
                    for (int32_t C = 0; C < 3; ++C)
                        P[C] = uint8_t((P[C] + 255 - Next[C]) / 2);
            }
        }
    });
}

std::unique_ptr<TGPBitmap> BitmapDilateErode(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool Erode,
                                             bool ApplyBlue, bool ApplyGreen, bool ApplyRed)
{
    if (MatrixSize < 1)
        return CopyBitmap(*Bitmap);
    const int32_t R = (MatrixSize - 1) / 2;
    const bool Apply[3] = {ApplyBlue, ApplyGreen, ApplyRed};
    return InteriorRows(*Bitmap, R, [&](const TPixelView& View, int32_t Y, uint8_t* Row) {
        const int32_t W = View.Width();
        // The extreme of each column over the window's rows, then along the row.
        std::vector<uint8_t> Columns(size_t(3 * W), Erode ? 255 : 0);
        for (int32_t Line = Y - R; Line <= Y + R; ++Line) {
            const uint8_t* P = View.Row(Line);
            for (int32_t X = 0; X < W; ++X, P += 4)
                for (int32_t C = 0; C < 3; ++C) {
                    uint8_t& Extreme = Columns[size_t(3 * X + C)];
                    Extreme = Erode ? std::min(Extreme, P[C]) : std::max(Extreme, P[C]);
                }
        }
        const uint8_t* S = View.Row(Y);
        for (int32_t X = R; X < W - R; ++X) {
            for (int32_t C = 0; C < 3; ++C) {
                if (!Apply[C]) {
                    Row[4 * X + C] = S[4 * X + C];
                    continue;
                }
                uint8_t Extreme = Erode ? 255 : 0;
                for (int32_t Column = X - R; Column <= X + R; ++Column) {
                    const uint8_t V = Columns[size_t(3 * Column + C)];
                    Extreme = Erode ? std::min(Extreme, V) : std::max(Extreme, V);
                }
                Row[4 * X + C] = Extreme;
            }
            Row[4 * X + 3] = S[4 * X + 3];
        }
    });
}

std::unique_ptr<TGPBitmap> BitmapColorAverage(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool ApplyBlue,
                                              bool ApplyGreen, bool ApplyRed, TColorShiftType ShiftType)
{
    return ColorAverageOf(*Bitmap, MatrixSize, ApplyBlue, ApplyGreen, ApplyRed, ShiftType);
}

std::unique_ptr<TGPBitmap> ColorAverageOf(const TGPBitmap& Bitmap, int32_t MatrixSize, bool ApplyBlue, bool ApplyGreen,
                                          bool ApplyRed, TColorShiftType ShiftType)
{
    if (MatrixSize < 1)
        return CopyBitmap(Bitmap);
    const int32_t N = MatrixSize;
    const int32_t R = (N - 1) / 2;
    const bool Apply[3] = {ApplyBlue, ApplyGreen, ApplyRed};
    // Low byte of sum div N for every window sum that can occur, when the
    // table stays small; else divided pixel by pixel.
    const int64_t Largest = 255 * int64_t(2 * R + 1) * (2 * R + 1);
    std::vector<uint8_t> Quotient(Largest < (1 << 20) ? size_t(Largest + 1) : 0);
    for (size_t Sum = 0; Sum < Quotient.size(); ++Sum)
        Quotient[Sum] = uint8_t(int32_t(Sum) / N);
    auto Divided = [&](int32_t Sum) { return Quotient.empty() ? uint8_t(Sum / N) : Quotient[size_t(Sum)]; };
    // Windows up to 15 wide sum in 16 bits, sixteen bytes at a time.
    const bool Small = Largest <= 65535;
    const std::vector<uint16_t> Ones(size_t(2 * R + 1), 1);
    return InteriorRows(Bitmap, R, [&](const TPixelView& View, int32_t Y, uint8_t* Row) {
        const uint8_t* S = View.Row(Y);
        const int32_t W = View.Width();
        // Sums[Stride (X - R) + channel] holds the window sums of pixel X.
        auto Write = [&](const auto* Sums, int32_t Stride) {
            for (int32_t X = R; X < W - R; ++X, Sums += Stride) {
                uint8_t V[3];
                // Divided by the size, not by the pixel count, and kept in
                // eight bits: bright areas wrap to dark ones, as stored
                // looks expect.
                for (int32_t C = 0; C < 3; ++C)
                    V[C] = Apply[C] ? Divided(Sums[C]) : S[4 * X + C];
                uint8_t* D = Row + 4 * X;
                switch (ShiftType) {
                case cstShiftLeft:
                    D[0] = V[1], D[1] = V[2], D[2] = V[0];
                    break;
                case cstShiftRight:
                    D[0] = V[2], D[1] = V[0], D[2] = V[1];
                    break;
                default:
                    D[0] = V[0], D[1] = V[1], D[2] = V[2];
                    break;
                }
                D[3] = S[4 * X + 3];
            }
        };
        if (Small) {
            thread_local std::vector<uint16_t> Columns;
            thread_local std::vector<uint16_t> Sums;
            SeparableRowSums(View, Y, R, Ones, Ones, Columns, Sums);
            Write(Sums.data(), 4);
        } else {
            thread_local std::vector<int32_t> Columns;
            thread_local std::vector<int32_t> Sums;
            WindowSums(View, Y, R, Columns, Sums);
            Write(Sums.data(), 3);
        }
    });
}
