#pragma once

// Effects that move pixels or regroup them into cells: mosaic, triangles,
// ripples, distortion and stained glass. The random ones draw from the
// program-wide generator, in pixel order.

#include "platform/gdiplus/gp_image_types.h"

#include <cstdint>
#include <memory>

class TGPBitmap;

enum TDistanceFormulaType { dftEuclidean, dftManhattan, dftChebyshev };

// Round(sqrt(dx^2 + dy^2)), the squares summed as integers.
int32_t EuclideanDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
int32_t ManhattanDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
int32_t ChebyshevDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

// In place: blocks of Size x Size from the top left take the colour of
// their top-left pixel; alpha stays. Size 1 or less changes nothing.
void BitmapMosaic(TGPBitmap& Bitmap, int32_t Size);
// In place: each row is cut into runs whose lengths follow two triangle
// waves of the row number, each run repeating its first pixel (alpha
// included). Sizes 1 to 5 act as 5; below 1 nothing changes.
void BitmapTriangle(TGPBitmap& Bitmap, int32_t Size);
// In place, rows from the bottom up: the colours of each row are copied
// down by an offset that runs along the row, at most min(height div 2,
// Amount): a triangle wave, a saw tooth, or random draws (after seeding
// the generator from the clock).
void BitmapRippleTriangle(TGPBitmap& Bitmap, int32_t Amount);
void BitmapRippleTooth(TGPBitmap& Bitmap, int32_t Amount);
void BitmapRippleRandom(TGPBitmap& Bitmap, int32_t Amount);
// Scatters each pixel's colour by random offsets of -(Amount + 1) .. Amount
// (never into column 0), then the 3x3 rank filter; source freed.
std::unique_ptr<TGPBitmap> BitmapDistortion(std::unique_ptr<TGPBitmap> Bitmap, int32_t Amount);
// Voronoi cells around one seed per block, placed by the generator set to
// the block's colour sum, so the same picture always gives the same cells;
// each cell takes its mean colour, opaque. With HighlightEdges the edges
// between cells are traced in EdgeColor. Source freed; BlockSize below 1
// returns a copy.
std::unique_ptr<TGPBitmap> BitmapStainedGlass(std::unique_ptr<TGPBitmap> Bitmap, int32_t BlockSize,
                                              double BlockFactor, TDistanceFormulaType DistanceType,
                                              bool HighlightEdges, uint8_t EdgeThreshold, ARGB EdgeColor);
