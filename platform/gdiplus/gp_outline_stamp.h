#pragma once

// The outline a pen gives a path, kept to be painted again wherever the
// same path comes back shifted. The motifs of a pattern repeat one outline
// many times, and stroking it costs several times what painting the
// stroked area does. The area is kept in device pixels, so it serves while
// the graphics' scale and turn stay the same; a shift of the world
// transform (a motif drawn in a frame of its own) only moves it. On a
// picture in memory, even rasterizing the area again costs more than
// blending a picture of it: the area is painted once per position of its
// origin within a device pixel (in the steps of the painter's rasterizer)
// and that picture is laid over the device wherever the origin falls there.

#include "platform/gdiplus/gp_types.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class TGPOutlineStamp {
public:
    TGPOutlineStamp() = default;
    TGPOutlineStamp(const TGPOutlineStamp&) = delete;
    TGPOutlineStamp& operator=(const TGPOutlineStamp&) = delete;

private:
    friend class TGPGraphics;

    // Whether the area kept is the one of pen on a path of these points
    // under a transform with this linear part.
    bool Holds(const QPen& pen, const QTransform& toDevice, const std::vector<TGPPointF>& points,
               const std::vector<uint8_t>& types) const;

    QPen FPen;
    QTransform FLinear;
    std::vector<TGPPointF> FPoints;
    std::vector<uint8_t> FTypes;
    // The stroked area in device pixels, relative to where the path's
    // origin lies on the device.
    QPainterPath FArea;
    bool FKept = false;
    // Pictures of the area in the pen's colour by the origin's position
    // within a device pixel, in 64ths (the rasterizer's step) across and
    // down. A picture's pixel (0, 0) lies FPictureCorner from the device
    // pixel the origin falls in.
    std::map<std::pair<int, int>, QImage> FPictures;
    QPoint FPictureCorner;
    QSize FPictureSize;
    // The phases met so far.
    std::set<std::pair<int, int>> FPhasesSeen;
};
