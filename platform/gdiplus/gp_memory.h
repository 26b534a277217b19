#pragma once

#include <QImage>
#include <QRect>

// How the program's heap serves painting.

// Called once at start-up, before painting. The raster engine allocates
// and frees its clip and span buffers for every clipped operation, and the
// C library gives the freed top of the heap back to the system each time:
// taking it back unmaps pages with a flush of every processor's address
// cache the program has run on (painting workers included), which costs
// more than the painting. Freed memory is kept for reuse up to 64 MB, and
// blocks below 32 MB (all but page-sized pictures) come from the heap.
void KeepPaintingMemory();

// 32-bit pixels whose every byte is 0: no fill pass runs, and each page is
// first touched by whichever thread writes it. Blocks the C library would
// map on their own (32 MB and more) come straight from the system, asking
// for its large pages where it offers them: such a picture is otherwise
// first touched in ten thousand small pages or more, each a trap into the
// system, which on a virtual machine costs more than the pass over the
// pixels itself. Null when the memory cannot be had.
QImage ZeroPixels(int width, int height, QImage::Format format);

// The pixels of rect (within source) in format, with source's resolution,
// offset and texts, as QImage::copy and convertToFormat give them. Between
// 32-bit layouts the copy lies in ZeroPixels' memory and is converted a
// band at a time; other layouts are copied by Qt. Null when the memory
// cannot be had.
QImage PixelsCopy(const QImage& source, const QRect& rect, QImage::Format format);
