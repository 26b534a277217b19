#pragma once

// How the program's heap serves painting.

// Called once at start-up, before painting. The raster engine allocates
// and frees its clip and span buffers for every clipped operation, and the
// C library gives the freed top of the heap back to the system each time:
// taking it back unmaps pages with a flush of every processor's address
// cache the program has run on (painting workers included), which costs
// more than the painting. Freed memory is kept for reuse up to 64 MB, and
// blocks below 32 MB (all but page-sized pictures) come from the heap.
void KeepPaintingMemory();
