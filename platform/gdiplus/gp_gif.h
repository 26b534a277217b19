#pragma once

#include <QByteArray>
#include <QImage>

// Encodes image as a GIF through giflib. Pictures of at most 256 colours
// (transparent pixels counting as one) keep their exact colours; others are
// reduced by median cut. Pixels with alpha below 128 become the transparent
// colour of a GIF89a graphic control block.
bool WriteGif(const QImage& image, QByteArray& out);
