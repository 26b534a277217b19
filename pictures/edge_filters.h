#pragma once

// Edge tests that compare opposite neighbours of a pixel, and the filters
// that colour the edges or the areas between them. Only interior pixels
// (not on the outermost ring) can be edges.

#include "pictures/window_filters.h"
#include "platform/gdiplus/gp_image_types.h"

#include <cstdint>
#include <memory>

class TGPBitmap;

// Stored by the abstract-colours filter.
enum TEdgeTracingType { ettBlack, ettWhite, ettHalfIntensity, ettDoubleIntensity, ettColorInversion };

// Adds the channel differences of P and Q, each div Divisor, to Acc and
// tells whether Acc has reached Threshold.
bool EdgeDifferenceReached(ARGB P, ARGB Q, int32_t& Acc, uint8_t Threshold, int32_t Divisor);

// New bitmap, source kept: white where an interior pixel is an edge, black
// elsewhere, with the source's alpha; a transparent one-pixel frame.
std::unique_ptr<TGPBitmap> BitmapEdgeMask(const TGPBitmap& Bitmap, uint8_t Threshold);
// New bitmap, source kept: a copy whose edge pixels take EdgeColor.
std::unique_ptr<TGPBitmap> BitmapTraceEdges(const TGPBitmap& Bitmap, uint8_t Threshold, ARGB EdgeColor);
// Smooths, then blackens pixels whose opposite neighbours differ by more
// than Threshold; source freed.
std::unique_ptr<TGPBitmap> BitmapCartoon(std::unique_ptr<TGPBitmap> Bitmap, uint8_t Threshold,
                                         TSmoothingFilterType SmoothFilter);
// New bitmap, source kept, interior only: each pixel takes the mean colour
// of the most frequent of Levels brightness levels in its window.
std::unique_ptr<TGPBitmap> BitmapOilPainting(const TGPBitmap& Bitmap, int32_t Levels, int32_t FilterSize);
// The oil painting with the edge mask's edges in black; source freed.
std::unique_ptr<TGPBitmap> BitmapOilPaintingOutlined(std::unique_ptr<TGPBitmap> Bitmap, int32_t Levels,
                                                     int32_t FilterSize, uint8_t Threshold);
// The outlined or the plain oil painting; source freed.
std::unique_ptr<TGPBitmap> BitmapOilPaintingEffect(std::unique_ptr<TGPBitmap> Bitmap, bool Outlined, int32_t Levels,
                                                   int32_t FilterSize, uint8_t Threshold);
// The colour average with its edge pixels changed by EdgeType; source freed.
std::unique_ptr<TGPBitmap> BitmapAbstractColors(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize,
                                                uint8_t Threshold, bool ApplyBlue, bool ApplyGreen, bool ApplyRed,
                                                TEdgeTracingType EdgeType, TColorShiftType ShiftType);
