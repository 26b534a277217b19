#pragma once

// Where a point falls on a device: its pixel and its position within it, in
// the steps the rasterizer places geometry at. A shape painted with its
// origin at one such position covers the same pixels, relative to the
// pixel, wherever else it falls the same way: a picture of it can serve.

#include <QPoint>
#include <QPointF>

#include <cmath>
#include <utility>

// The rasterizer places geometry in 64ths of a pixel.
constexpr int PixelPhaseSteps = 64;

struct TPixelPhase {
    QPoint Pixel;
    std::pair<int, int> Phase;
};

// The pixel and phase of at (finite, well within the range of int); a
// position that rounds to the next pixel counts as that pixel's first.
inline TPixelPhase PixelPhase(const QPointF& at)
{
    double pixelX = std::floor(at.x()), pixelY = std::floor(at.y());
    int phaseX = int(std::lround((at.x() - pixelX) * PixelPhaseSteps));
    int phaseY = int(std::lround((at.y() - pixelY) * PixelPhaseSteps));
    if (phaseX == PixelPhaseSteps) {
        phaseX = 0;
        pixelX += 1;
    }
    if (phaseY == PixelPhaseSteps) {
        phaseY = 0;
        pixelY += 1;
    }
    return {QPoint(int(pixelX), int(pixelY)), {phaseX, phaseY}};
}
