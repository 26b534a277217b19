#pragma once

// Filters that compute a pixel from pixels around it. Two border rules:
// "interior only" computes rows and columns r .. size - 1 - r of a new,
// transparent black result; "linear clamping" numbers the pixels row by row
// and clamps a neighbour's number to the picture, so a neighbour left of
// the first column is the last pixel of the row above. Routines that return
// a new bitmap free the one passed in; a size below 1 returns the picture
// unchanged (as a copy where a new bitmap is due).


#include <cstdint>
#include <memory>

class TGPBitmap;
class TStringList;

// Stored by the cartoon filter.
enum TSmoothingFilterType {
    sftNone,
    sftGaussian3x3,
    sftGaussian5x5,
    sftGaussian7x7,
    sftMedian3x3,
    sftMedian5x5,
    sftMedian7x7,
    sftMedian9x9,
    sftMean3x3,
    sftMean5x5,
    sftLowPass3x3,
    sftLowPass5x5,
    sftSharpen3x3
};

enum TColorShiftType { cstNone, cstShiftLeft, cstShiftRight };

// One smoothing step; sftNone (and any value outside the enumeration)
// returns the very bitmap passed in.
std::unique_ptr<TGPBitmap> BitmapSmoothing(std::unique_ptr<TGPBitmap> Bitmap, TSmoothingFilterType SmoothFilter);
// Rank filter, interior only: the window's pixels sorted as signed 32-bit
// values, and the entry at index (Size - 1) div 2 taken, whole.
std::unique_ptr<TGPBitmap> BitmapMedian(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size);
// Box blur with linear clamping over offsets -Size div 2 .. Size div 2,
// divided by Size^2 and truncated; alpha stays.
std::unique_ptr<TGPBitmap> BitmapBoxBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size);
// The fifteen 3x3 patterns of edges and corners ("1" brighter than the
// window's mean), sorted; built once on first use.
const TStringList& EdgePatterns();
// Scales the colours of pixels on the bright side of straight edges and
// corners by Factor (linear clamping); the rest is copied.
std::unique_ptr<TGPBitmap> BitmapEdgePatternScale(std::unique_ptr<TGPBitmap> Bitmap, double Factor);
// Edge scaling by EdgeFactor1, box blur of FilterSize, edge scaling by
// EdgeFactor2.
std::unique_ptr<TGPBitmap> BitmapFuzzyBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize, double EdgeFactor1,
                                           double EdgeFactor2);

// Softens in place: every byte (blue, green, red and alpha) of a pixel
// becomes the mean of the four pixels Distance rows above and below and
// Distance columns left and right of it (the pixel's own row or column
// where that lies outside). Rows run from the top and pixels from the
// left, and pixels already done are read with their new values. The last
// Distance columns stay unchanged; Distance 0 changes nothing.
void BitmapSplitBlur(TGPBitmap& Bitmap, int32_t Distance);
// Count + 1 passes of the split blur with distance 3.
void BitmapSplitBlurRepeat(TGPBitmap& Bitmap, int32_t Count);
// Relief in place: each colour becomes (c + 255 - c') div 2 with c' the
// pixel three columns right and one row down; the last row and the last
// three columns stay.
void BitmapEmboss(TGPBitmap& Bitmap);
// Grey dilation (window maximum) or erosion (minimum) of the applied
// channels, interior only; the other channels keep the source.
std::unique_ptr<TGPBitmap> BitmapDilateErode(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool Erode,
                                             bool ApplyBlue, bool ApplyGreen, bool ApplyRed);
// Interior only: an applied channel becomes the low byte of its window sum
// div MatrixSize (not the pixel count, so bright areas wrap to dark ones);
// then the channels are rotated by ShiftType.
std::unique_ptr<TGPBitmap> BitmapColorAverage(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool ApplyBlue,
                                              bool ApplyGreen, bool ApplyRed, TColorShiftType ShiftType);
// The same as a new bitmap, the source staying with the caller.
std::unique_ptr<TGPBitmap> ColorAverageOf(const TGPBitmap& Bitmap, int32_t MatrixSize, bool ApplyBlue, bool ApplyGreen,
                                          bool ApplyRed, TColorShiftType ShiftType);
