#pragma once

// Rows of a picture worked on by several threads. Used by routines whose
// result rows depend only on their source, so the bytes are the same for
// any number of threads.

#include <cstdint>
#include <functional>

// Calls Work(First, Last) for consecutive row ranges [First, Last) that
// together cover 0 .. Rows - 1, on up to PixelThreads() threads, and
// returns when all are done. Small pictures stay on the calling thread.
void ParallelRows(int32_t Rows, int64_t PixelsPerRow, const std::function<void(int32_t First, int32_t Last)>& Work);

// The number of threads ParallelRows may use: the processor count unless set.
int32_t PixelThreads();
// Sets that number; 0 or less goes back to the processor count.
void SetPixelThreads(int32_t Count);
