#pragma once

#include <QImage>

// How the program's heap serves painting.

// Called once at start-up, before painting. The raster engine allocates
// and frees its clip and span buffers for every clipped operation, and the
// C library gives the freed top of the heap back to the system each time:
// taking it back unmaps pages with a flush of every processor's address
// cache the program has run on (painting workers included), which costs
// more than the painting. Freed memory is kept for reuse up to 64 MB, and
// blocks below 32 MB (all but page-sized pictures) come from the heap.
void KeepPaintingMemory();

// 32-bit pixels whose every byte is 0, from calloc: large blocks come
// from the system already zeroed, so no fill pass runs and each page is
// first touched by whichever thread writes it. Null when the memory cannot
// be had.
QImage ZeroPixels(int width, int height, QImage::Format format);
