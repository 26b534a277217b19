#pragma once

#include "platform/vcl/streams.h"

#include <QImage>

// The stream form of a bitmap: an uncompressed Windows BMP. Rows of 24-bit
// pictures are written as BGR, of pictures with alpha as BGRA, bottom-up.
// Rows go to the stream one at a time, so no second copy of the picture
// is made.
void WriteBmp(TStream& Stream, const QImage& Image, bool WithAlpha);

// Reads a BMP from the stream's position to its end. Uncompressed 24- and
// 32-bit pictures are decoded here row by row; every other kind goes to Qt's
// reader. A null image means the bytes are no BMP, a damaged one or one of
// more than MaxPicturePixels. A 32-bit picture whose alpha bytes are all
// zero counts as opaque, as most programs write them so.
QImage ReadBmp(TStream& Stream);
