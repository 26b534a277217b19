/*
 * Tests the displacement filters (mosaic, triangle, three ripples, distortion and stained glass)
 * and the three distance helpers. Each test builds a small bitmap with the pixel_tests helpers
 * FromPixels, Photo or Uniform, runs a filter, and compares the pixel vector with values worked
 * out by hand. Filters that draw random numbers are made repeatable by calling SetRandSeed just
 * before them. The stained glass filter is also checked pixel by pixel against GlassByTheRule,
 * which computes the expected cells in a direct way.
 */
#include "pictures/displacement_filters.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/tests/pixel_test_helpers.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace pixel_tests;

namespace {

TEST(Mosaic, BlocksTakeTheColourOfTheirTopLeftPixel)
{
    // Alpha 0x10 * (index + 1), colour = index.
    std::vector<ARGB> Source;
    for (uint32_t I = 0; I < 9; ++I)
        Source.push_back((I + 1) << 28 | I);
    auto Bitmap = FromPixels(3, 3, Source);
    BitmapMosaic(*Bitmap, 2);
    // With block size 2 on 3 x 3, blocks start at columns 0 and 2 and rows 0 and 2. So pixel 4 at
    // (1, 1) takes the colour of index 0, pixel 5 at (2, 1) takes index 2, and pixel 7 at (1, 2)
    // takes index 6. The alpha of each pixel stays its own, because Expected rebuilds it from I.
    const uint32_t Colour[9] = {0, 0, 2, 0, 0, 2, 6, 6, 8};
    std::vector<ARGB> Expected;
    for (uint32_t I = 0; I < 9; ++I)
        Expected.push_back((I + 1) << 28 | Colour[I]);
    EXPECT_EQ(PixelsOf(*Bitmap), Expected);
    // A size of 1 or less is expected to leave every pixel as it was.
    for (int32_t Size : {1, 0, -1}) {
        auto Same = FromPixels(3, 3, Source);
        BitmapMosaic(*Same, Size);
        EXPECT_EQ(PixelsOf(*Same), Source) << Size;
    }
}

TEST(Triangle, SmallSizesActAsFiveAndRowsStartWithTheirOwnPixel)
{
    auto Reference = Photo(23, 9);
    const auto Source = PixelsOf(*Reference);
    BitmapTriangle(*Reference, 5);
    EXPECT_NE(PixelsOf(*Reference), Source);
    // Column 0 of row Y is index Y * 23 because the picture is 23 wide, so the first pixel of each
    // row must be kept.
    for (int32_t Y = 0; Y < 9; ++Y)
        EXPECT_EQ(PixelAt(*Reference, 0, Y), Source[size_t(Y * 23)]);
    // Sizes 1, 2 and 4 must give exactly the size-5 picture, which is how raising small sizes to
    // five is tested.
    for (int32_t Size : {1, 2, 4}) {
        auto Bitmap = Photo(23, 9);
        BitmapTriangle(*Bitmap, Size);
        EXPECT_EQ(PixelsOf(*Bitmap), PixelsOf(*Reference)) << Size;
    }
    // Zero and negative sizes must return the picture unchanged.
    for (int32_t Size : {0, -1}) {
        auto Bitmap = Photo(23, 9);
        BitmapTriangle(*Bitmap, Size);
        EXPECT_EQ(PixelsOf(*Bitmap), Source) << Size;
    }
}

TEST(Ripples, MoveColoursDownByOffsetsAlongTheRow)
{
    // Colour = 16 y + x, alpha of the row.
    std::vector<ARGB> Source;
    for (uint32_t Y = 0; Y < 3; ++Y)
        for (uint32_t X = 0; X < 4; ++X)
            Source.push_back((0xA0u + Y) << 24 | (16 * Y + X));
    auto Tooth = FromPixels(4, 3, Source);
    BitmapRippleTooth(*Tooth, 1);
    // Amount 1 moves odd columns down by one row and leaves even columns in place. Row 1, column 1
    // therefore holds 0x01 from row 0, but with row 1's alpha A1: only the colour moves, and the
    // alpha belongs to the row.
    EXPECT_EQ(PixelsOf(*Tooth), (std::vector<ARGB>{0xA0000000, 0xA0000001, 0xA0000002, 0xA0000003,  //
                                                    0xA1000010, 0xA1000001, 0xA1000012, 0xA1000003,  //
                                                    0xA2000020, 0xA2000011, 0xA2000022, 0xA2000013}));

    // A = min(height div 2, amount): one row high, or an amount below 1,
    // changes nothing.
    using TRipple = void (*)(TGPBitmap&, int32_t);
    // The casts give all three filters one function pointer type, so they can stand in a single
    // braced list.
    for (TRipple Ripple : {TRipple(BitmapRippleTriangle), TRipple(BitmapRippleTooth), TRipple(BitmapRippleRandom)}) {
        // A single row has height div 2 = 0, so even amount 5 must change nothing.
        auto Row = Photo(9, 1);
        const auto Before = PixelsOf(*Row);
        Ripple(*Row, 5);
        EXPECT_EQ(PixelsOf(*Row), Before);
        for (int32_t Amount : {0, -1}) {
            auto Bitmap = Photo(9, 6);
            const auto Original = PixelsOf(*Bitmap);
            Ripple(*Bitmap, Amount);
            EXPECT_EQ(PixelsOf(*Bitmap), Original) << Amount;
        }
    }
}

TEST(Ripples, TriangleOffsetsRiseToTheAmountAndFallBack)
{
    // Amount 2 on 8 x 5: row 2 moves by 0, 1, 2, 1, 0, 1, 2, 1.
    auto Bitmap = Uniform(8, 5, 0xFF000000);
    // Row 2 is painted blue, so the row that blue lands in shows how far each column was moved.
    for (int32_t X = 0; X < 8; ++X)
        Bitmap->SetPixel(X, 2, 0xFF0000FF);
    BitmapRippleTriangle(*Bitmap, 2);
    // Offsets repeat every 2 * amount = 4 columns, rising 0, 1, 2 and then falling back.
    const int32_t Offsets[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int32_t X = 0; X < 8; ++X)
        EXPECT_EQ(PixelAt(*Bitmap, X, 2 + Offsets[X]), 0xFF0000FFu) << X;
}

TEST(Distortion, NeverWritesIntoTheFirstColumn)
{
    // Column 0 opaque black, the rest faint white: the rank filter's entry
    // 1 at column 1 is the second of the three opaque pixels, all from
    // column 0, which stays black only if nothing lands there.
    for (uint32_t Seed : {1u, 2u, 3u, 4711u}) {
        auto Bitmap = Uniform(3, 40, 0x10FFFFFF);
        for (int32_t Y = 0; Y < 40; ++Y)
            Bitmap->SetPixel(0, Y, 0xFF000000);
        SetRandSeed(Seed);
        auto Result = BitmapDistortion(std::move(Bitmap), 2);
        // Rows 0 and 39 are left out because they lie on the frame.
        for (int32_t Y = 1; Y < 39; ++Y)
            ASSERT_EQ(PixelAt(*Result, 1, Y), 0xFF000000u) << Seed << " row " << Y;
    }
    // The same seed twice must give identical output, so the filter's randomness comes only from
    // the seeded generator.
    SetRandSeed(9);
    const auto First = PixelsOf(*BitmapDistortion(Photo(12, 10), 3));
    SetRandSeed(9);
    EXPECT_EQ(PixelsOf(*BitmapDistortion(Photo(12, 10), 3)), First);
}

TEST(StainedGlass, CellsDependOnThePictureOnly)
{
    SetRandSeed(1);
    const auto First = PixelsOf(*BitmapStainedGlass(Photo(40, 30), 6, 2.0, dftEuclidean, false, 0, 0));
    // A different seed, followed by a noise filter that uses up random numbers, must not change
    // the result. The cells are reseeded from the picture's own block sums, as GlassByTheRule
    // does.
    SetRandSeed(12345);
    auto Noise = Photo(3, 3);
    BitmapNoiseColor(*Noise, 200);
    EXPECT_EQ(PixelsOf(*BitmapStainedGlass(Photo(40, 30), 6, 2.0, dftEuclidean, false, 0, 0)), First);
    // Every pixel belongs to a cell, opaque, and the cells differ.
    for (ARGB P : First)
        EXPECT_EQ(P >> 24, 0xFFu);
    EXPECT_NE(First.front(), First.back());
    // With factor 0 there is no stopping distance. Manhattan and Chebyshev must still give a
    // picture that is not fully transparent.
    for (TDistanceFormulaType Type : {dftManhattan, dftChebyshev})
        EXPECT_NE(PixelsOf(*BitmapStainedGlass(Photo(40, 30), 6, 0.0, Type, false, 0, 0)), std::vector<ARGB>(1200, 0));
}

// The cells by the rule itself, pixel by pixel: seeds from the block sums,
// a row's candidates within 2B rows in seed order, the first within the
// stopping distance (at most 4B) wins, else the last nearest within 4B,
// else the first candidate; each cell takes the mean colour of its pixels.
std::vector<ARGB> GlassByTheRule(const TGPBitmap& Source, int32_t B, int32_t Early, TDistanceFormulaType Type)
{
    const std::vector<ARGB> P = PixelsOf(Source);
    const int32_t W = int32_t(Source.GetWidth()), H = int32_t(Source.GetHeight());
    // Adds up the red, green and blue bytes and ignores alpha.
    auto Colours = [](ARGB C) { return int32_t(C & 0xFF) + int32_t(C >> 8 & 0xFF) + int32_t(C >> 16 & 0xFF); };
    std::vector<std::pair<int32_t, int32_t>> Seeds;
    // The loops stop before the last B pixels, so the final block in each direction never gets a
    // seed. For 37 x 29 with B = 5, Bx runs 0..30 and By runs 0..20, which makes 7 * 5 = 35 seeds.
    for (int32_t By = 0; By < H - B; By += B)
        for (int32_t Bx = 0; Bx < W - B; Bx += B) {
            uint32_t Sum = 0;
            for (int32_t Y = By; Y < By + B; ++Y)
                for (int32_t X = Bx; X < Bx + B; ++X)
                    Sum += uint32_t(Colours(P[size_t(Y * W + X)]));
            // Reseeding with the block's colour sum makes each seed position depend only on that
            // block's pixels.
            SetRandSeed(Sum);
            // X is drawn before Y, so the two Random calls happen in a fixed order that the filter
            // must also follow.
            const int32_t X = Bx + Random(B);
            Seeds.push_back({X, By + Random(B)});
        }
    auto Distance = [&](size_t K, int32_t X, int32_t Y) {
        const auto [Sx, Sy] = Seeds[K];
        return Type == dftManhattan   ? ManhattanDistance(Sx, Sy, X, Y)
               : Type == dftChebyshev ? ChebyshevDistance(Sx, Sy, X, Y)
                                      : EuclideanDistance(Sx, Sy, X, Y);
    };
    // Cell -1 marks a pixel with no candidate seed. Such a pixel stays at 0, fully transparent, in
    // the result.
    std::vector<int64_t> Cell(size_t(W * H), -1);
    std::vector<std::array<int64_t, 4>> Totals(Seeds.size(), {0, 0, 0, 0});
    for (int32_t Y = 0; Y < H; ++Y)
        for (int32_t X = 0; X < W; ++X) {
            // Best starts at 4B, so the second pass accepts only seeds within 4B. Because it tests
            // with <=, a later seed at the same distance replaces an earlier one, so the last of
            // the nearest wins.
            int64_t Chosen = -1, First = -1, Best = 4 * B;
            // The first pass records the first seed within 2B rows. It stops at the first seed
            // within the stopping distance, unless Early is -1.
            for (size_t K = 0; K < Seeds.size() && Chosen < 0; ++K)
                if (std::abs(Seeds[K].second - Y) <= 2 * B) {
                    First = First < 0 ? int64_t(K) : First;
                    if (Early >= 0 && Distance(K, X, Y) <= Early)
                        Chosen = int64_t(K);
                }
            // The nearest-seed search runs only when no seed won early and at least one candidate
            // exists.
            for (size_t K = 0; K < Seeds.size() && Chosen < 0 && First >= 0; ++K)
                if (std::abs(Seeds[K].second - Y) <= 2 * B && Distance(K, X, Y) <= Best)
                    Best = Distance(K, X, Y), Cell[size_t(Y * W + X)] = int64_t(K);
            if (Chosen >= 0 || First >= 0) {
                int64_t& Own = Cell[size_t(Y * W + X)];
                // If no candidate lies within 4B, Own is still -1 and the pixel falls back to the
                // first candidate.
                Own = Chosen >= 0 ? Chosen : Own < 0 ? First : Own;
                const ARGB C = P[size_t(Y * W + X)];
                auto& T = Totals[size_t(Own)];
                // T holds the blue, green and red sums and the pixel count.
                T[0] += C & 0xFF, T[1] += C >> 8 & 0xFF, T[2] += C >> 16 & 0xFF, ++T[3];
            }
        }
    std::vector<ARGB> Result(P.size(), 0);
    for (size_t I = 0; I < P.size(); ++I)
        if (Cell[I] >= 0) {
            const auto& T = Totals[size_t(Cell[I])];
            // Each channel gets the truncated integer mean of its cell, and alpha is forced
            // opaque.
            Result[I] = 0xFF000000u | uint32_t(T[2] / T[3]) << 16 | uint32_t(T[1] / T[3]) << 8 | uint32_t(T[0] / T[3]);
        }
    return Result;
}

TEST(StainedGlass, CellsFollowTheRulePixelByPixel)
{
    struct TCase {
        TDistanceFormulaType Type;
        double Factor;
        int32_t Early;  // Round(B / Factor), at most 4B; -1 for none
    };
    const int32_t B = 5;
    // Early is Round(5 / Factor), capped at 20. For example, 5 / 2 = 2.5 is given as 2, 5 / 0.3 =
    // 16.7 as 17, and 5 / 0.1 = 50 is capped to 20. A huge factor gives 0, so only a seed on the
    // pixel itself stops early. Factor 0 or below gives -1.
    for (const TCase& C : {TCase{dftEuclidean, 1.0, 5}, TCase{dftManhattan, 1.0, 5}, TCase{dftChebyshev, 2.0, 2},
                           TCase{dftEuclidean, 0.3, 17}, TCase{dftManhattan, 0.1, 20}, TCase{dftEuclidean, 1e9, 0},
                           TCase{dftChebyshev, 0.0, -1}, TCase{dftEuclidean, -1.0, -1}})
        EXPECT_EQ(PixelsOf(*BitmapStainedGlass(Photo(37, 29), B, C.Factor, C.Type, false, 0, 0)),
                  GlassByTheRule(*Photo(37, 29), B, C.Early, C.Type))
            << C.Type << " " << C.Factor;
}

TEST(StainedGlass, OneBlockOrLessIsTransparentAndBadSizesCopy)
{
    // In each of these sizes W - B or H - B is 0 or less, so no block gets a seed and every pixel
    // must be 0.
    for (const auto& [W, H] : {std::pair{10, 10}, std::pair{10, 30}, std::pair{30, 8}})
        for (ARGB P : PixelsOf(*BitmapStainedGlass(Photo(W, H), 10, 1.0, dftManhattan, false, 0, 0)))
            ASSERT_EQ(P, 0u);
    // Size 0 or -1 must return a plain copy, even with edge highlighting switched on.
    for (int32_t Size : {0, -1})
        EXPECT_EQ(PixelsOf(*BitmapStainedGlass(Photo(8, 7), Size, 1.0, dftEuclidean, true, 10, 0xFFFF0000)),
                  PixelsOf(*Photo(8, 7)));
}

TEST(StainedGlass, HighlightedEdgesLieBetweenCellsAndNotOnTheRing)
{
    auto Result = BitmapStainedGlass(Photo(40, 30), 5, 1.0, dftChebyshev, true, 20, 0xFFFF00FF);
    int32_t Edges = 0;
    for (int32_t Y = 0; Y < 30; ++Y)
        for (int32_t X = 0; X < 40; ++X)
            if (PixelAt(*Result, X, Y) == 0xFFFF00FFu) {
                // The highlight colour must never appear on the one-pixel frame.
                EXPECT_FALSE(InFrame(*Result, X, Y, 1)) << X << "," << Y;
                ++Edges;
            }
    EXPECT_GT(Edges, 0);
}

TEST(Distances, FollowTheirFormulas)
{
    EXPECT_EQ(EuclideanDistance(0, 0, 3, 4), 5);
    // The square root of 2, about 1.41, comes back as the integer 1.
    EXPECT_EQ(EuclideanDistance(0, 0, 1, 1), 1);
    // |1 - (-2)| + |2 - 6| = 3 + 4 = 7, while the Chebyshev distance on the next line takes the
    // larger of the two, 4.
    EXPECT_EQ(ManhattanDistance(1, 2, -2, 6), 7);
    EXPECT_EQ(ChebyshevDistance(1, 2, -2, 6), 4);
}

}  // namespace
