#pragma once

#include <QByteArray>
#include <QImage>

// JPEG through libjpeg directly, for the quality and the resolution in the
// JFIF header that Qt's reader and writer do not expose.

struct TJpegInfo {
    float DpiX = 96;
    float DpiY = 96;
    bool Grayscale = false;
};

// Decodes a JPEG file image into a QImage in Format_RGB32. Returns false on
// any decoding error; image is then null.
bool ReadJpeg(const QByteArray& bytes, QImage& image, TJpegInfo& info);

// Encodes image (any format; alpha is dropped) at quality 0..100 with the
// resolution in dots per inch in the JFIF header.
bool WriteJpeg(const QImage& image, int quality, float dpiX, float dpiY, QByteArray& out);
