/*
 * Splits a picture's rows into contiguous ranges and runs them on several threads, with the
 * calling thread doing the first range. The thread count comes from a process-wide setting, or
 * from the hardware count when unset. It is then limited by the number of rows and by the pixel
 * total.
 */
#include "pictures/pixel_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// 0 means unset. SetPixelThreads stores no value below 0.
std::atomic<int32_t> ThreadSetting{0};

// Below this many pixels a thread costs more than it saves.
constexpr int64_t MinPixelsPerThread = 64 * 1024;

}  // namespace

int32_t PixelThreads()
{
    const int32_t Set = ThreadSetting.load(std::memory_order_relaxed);
    if (Set > 0)
        return Set;
    // hardware_concurrency may report 0, hence the minimum of 1.
    return std::max(1, int32_t(std::thread::hardware_concurrency()));
}

void SetPixelThreads(int32_t Count)
{
    ThreadSetting.store(std::max(0, Count), std::memory_order_relaxed);
}

void ParallelRows(int32_t Rows, int64_t PixelsPerRow, const std::function<void(int32_t First, int32_t Last)>& Work)
{
    if (Rows <= 0)
        return;
    const int64_t Pixels = int64_t(Rows) * std::max<int64_t>(PixelsPerRow, 1);
    // For 1000 rows of 1000 pixels with 8 threads set: 1,000,000 / 65536 = 15, so 8 threads are
    // used. For 100 rows of 1000 pixels the limit is 1, and the work stays on the caller.
    const int32_t Threads =
        int32_t(std::min<int64_t>({PixelThreads(), Rows, std::max<int64_t>(1, Pixels / MinPixelsPerThread)}));
    if (Threads <= 1) {
        Work(0, Rows);
        return;
    }
    std::vector<std::thread> Workers;
    Workers.reserve(size_t(Threads - 1));
    // For 10 rows on 3 threads the bounds are 0, 3, 6 and 10. The ranges differ by at most one row
    // and cover every row exactly once.
    auto Bound = [&](int32_t Part) { return int32_t(int64_t(Rows) * Part / Threads); };
    for (int32_t Part = 1; Part < Threads; ++Part)
        Workers.emplace_back(Work, Bound(Part), Bound(Part + 1));
    Work(0, Bound(1));
    for (std::thread& Worker : Workers)
        Worker.join();
}
