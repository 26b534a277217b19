/*
 * Checks the shared row splitter and the routines built on it. The first test shows that
 * ParallelRows hands each row of a range to exactly one worker call. The second shows that a dozen
 * pixel routines give the same pixels on one thread as on six. Each test changes the process-wide
 * thread count with SetPixelThreads and ends by setting 0, which the first test shows still leaves
 * at least one thread.
 */
#include "pictures/pixel_threads.h"

#include "pictures/bitmap_pixels.h"
#include "pictures/convolution_filters.h"
#include "pictures/displacement_filters.h"
#include "pictures/edge_filters.h"
#include "pictures/tests/pixel_test_helpers.h"
#include "pictures/window_filters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <utility>

using namespace pixel_tests;

namespace {

TEST(PixelThreads, RowRangesCoverEveryRowOnce)
{
    SetPixelThreads(3);
    // Atomic counters, because worker calls on different threads may bump them at the same time; a
    // row given twice or never shows as a count other than 1.
    std::vector<std::atomic<int>> Seen(1000);
    ParallelRows(1000, 1000, [&](int32_t First, int32_t Last) {
        for (int32_t Row = First; Row < Last; ++Row)
            ++Seen[size_t(Row)];
    });
    for (const auto& Count : Seen)
        EXPECT_EQ(Count.load(), 1);
    // 0 hands the choice back to the default, which must still report at least one thread.
    SetPixelThreads(0);
    EXPECT_GE(PixelThreads(), 1);
}

TEST(PixelThreads, OneThreadAndAllThreadsGiveTheSameBytes)
{
    using TRoutine = std::function<std::unique_ptr<TGPBitmap>(std::unique_ptr<TGPBitmap>)>;
    // Each routine takes and returns a bitmap so that in-place ones (grey, trace) and consuming
    // ones run through the same loop.
    const std::vector<std::pair<const char*, TRoutine>> Routines = {
        {"grey", [](auto B) { BitmapGrayScale(*B, 200); return B; }},
        {"kernel", [](auto B) { return BitmapApplyConvolution(std::move(B), ConvolutionFilters().GetFilter(cftMotion)); }},
        {"gradient", [](auto B) { return BitmapApplyConvolution(std::move(B), ConvolutionFilters().GetFilter(cftSobel3x3Filter)); }},
        {"median", [](auto B) { return BitmapMedian(std::move(B), 5); }},
        {"fuzzy", [](auto B) { return BitmapFuzzyBlur(std::move(B), 4, 0.5, 1.5); }},
        {"dilate", [](auto B) { return BitmapDilateErode(std::move(B), 5, false, true, false, true); }},
        {"average", [](auto B) { return BitmapColorAverage(std::move(B), 5, true, true, true, cstShiftRight); }},
        {"trace", [](auto B) { return BitmapTraceEdges(*B, 30, 0xFF00FF00); }},
        {"cartoon", [](auto B) { return BitmapCartoon(std::move(B), 60, sftGaussian3x3); }},
        {"oil", [](auto B) { return BitmapOilPaintingEffect(std::move(B), true, 20, 5, 40); }},
        {"abstract", [](auto B) { return BitmapAbstractColors(std::move(B), 3, 40, true, false, true, ettColorInversion, cstNone); }},
        {"glass", [](auto B) { return BitmapStainedGlass(std::move(B), 16, 1.5, dftEuclidean, true, 30, 0xFF000000); }},
    };
    // Large enough for four threads.
    const auto Source = Photo(640, 480);
    // Each routine runs on a fresh copy of Source for each thread count, because several consume
    // or change their input.
    for (const auto& [Name, Routine] : Routines) {
        SetPixelThreads(1);
        const auto One = PixelsOf(*Routine(std::make_unique<TGPBitmap>(*Source)));
        SetPixelThreads(6);
        const auto Many = PixelsOf(*Routine(std::make_unique<TGPBitmap>(*Source)));
        // Name is streamed so that a mismatch tells which routine differed.
        EXPECT_EQ(One, Many) << Name;
    }
    SetPixelThreads(0);
}

}  // namespace
