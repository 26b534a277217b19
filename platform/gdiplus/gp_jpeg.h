#pragma once

#include "platform/gdiplus/gp_types.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG through libjpeg directly, for the quality and the resolution in the
// JFIF header that Qt's reader and writer do not expose.

struct TJpegInfo {
    float DpiX = 96;
    float DpiY = 96;
    bool Grayscale = false;
};

// Decodes a JPEG file image into a QImage in Format_RGB32: Ok, or
// UnknownImageFormat for damaged data, or OutOfMemory when the pixels would
// take more than maxPixelBytes or cannot be allocated; image is then null.
Status ReadJpeg(const QByteArray& bytes, qint64 maxPixelBytes, QImage& image, TJpegInfo& info);

// Encodes image (any format; alpha is dropped) at quality 0..100 with the
// resolution in dots per inch in the JFIF header.
bool WriteJpeg(const QImage& image, int quality, float dpiX, float dpiY, QByteArray& out);

// The same encoding written straight into a file: the rows of a 32-bit
// picture go to the encoder as they lie in memory, row by row, and the
// compressed data streams into the file, so that neither a copy of the
// picture nor of the file is held. Rows with transparency are turned
// into straight colours one row at a time, as WriteJpeg takes them.
// False, with no file left, when the picture is empty or the file cannot
// be written.
bool WriteJpegFile(const QImage& image, int quality, float dpiX, float dpiY, const QString& fileName);
