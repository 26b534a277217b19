#pragma once

#include <cstdint>

// The most pixels a picture whose size a file's header states may have:
// an A0 sheet (841 x 1189 mm) at 300 dpi, more than any page the program
// prints needs. A raster picture claiming more is refused before anything
// is allocated.
constexpr int64_t MaxPicturePixels = int64_t(9934) * 14044;

// A metafile is a vector picture: it needs pixels only for the screen,
// thumbnails, effects and saving it as a raster picture, and its frame at
// 300 dpi is as sharp as any print of it. So it is played at most at that
// resolution, and into at most an A3 sheet (297 x 420 mm) at 300 dpi; a
// larger frame is played at a lower resolution, keeping its size on paper.
constexpr double MaxMetafileDpi = 300;
constexpr int64_t MaxMetafilePixels = int64_t(3508) * 4961;

// Whether width x height pixels are a picture within that bound; compared
// by division, so that no size a header gives can overflow the product.
constexpr bool PixelsWithinLimit(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxPicturePixels / height;
}
