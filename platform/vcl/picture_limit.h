#pragma once

#include <cstdint>

// The most pixels a picture whose size a file's header states may have:
// an A0 sheet (841 x 1189 mm) at 300 dpi, more than any page the program
// prints needs. A raster picture claiming more is refused before anything
// is allocated; a metafile is played smaller (its frame keeps its aspect).
constexpr int64_t MaxPicturePixels = int64_t(9934) * 14044;

// Whether width x height pixels are a picture within that bound; compared
// by division, so that no size a header gives can overflow the product.
constexpr bool PixelsWithinLimit(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxPicturePixels / height;
}
