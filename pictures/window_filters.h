#pragma once

// Filters that compute a pixel from pixels around it.

#include <cstdint>

class TGPBitmap;

// Softens in place: every byte (blue, green, red and alpha) of a pixel
// becomes the mean of the four pixels Distance rows above and below and
// Distance columns left and right of it (the pixel's own row or column
// where that lies outside). Rows run from the top and pixels from the
// left, and pixels already done are read with their new values. The last
// Distance columns stay unchanged; Distance 0 changes nothing.
void BitmapSplitBlur(TGPBitmap& Bitmap, int32_t Distance);
// Count + 1 passes of the split blur with distance 3.
void BitmapSplitBlurRepeat(TGPBitmap& Bitmap, int32_t Count);
