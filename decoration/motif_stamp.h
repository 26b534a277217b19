#pragma once

// A motif that a pattern paints alike at many places (the same outline,
// fill and line about its own centre). It is painted once per position of
// its centre within a device pixel into a picture, which is then laid over
// the device wherever the centre falls there: filling a motif with a
// gradient costs many times what laying its picture over the device does.
// A picture costs more than painting the motif in place once, so the
// places are counted first: a position that comes more than once gets its
// picture at once, a position that comes once is painted in place.
// Where no picture can serve (no smoothing, other compositing, a device
// that is no picture in memory, a motif too large), the motif is painted
// at every place.

#include "platform/gdiplus/gp_pixel_phase.h"
#include "platform/gdiplus/gp_types.h"

#include <QPoint>
#include <QSize>
#include <QTransform>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TGPBitmap;
class TGPGraphicsPath;
class TGPPen;
class TMyGraphics;

class TMotifStamp {
public:
    // Bounds: all the motif paints about the origin, in world units, its
    // line's width included.
    explicit TMotifStamp(const TGPRectF& Bounds);
    ~TMotifStamp();
    TMotifStamp(const TMotifStamp&) = delete;
    TMotifStamp& operator=(const TMotifStamp&) = delete;

    // Paints at every one of Centers what Paint paints about the world
    // origin of the graphics it is given, in their order.
    void Draw(TMyGraphics& Graphics, const std::vector<TGPPointF>& Centers,
              const std::function<void(TMyGraphics&)>& Paint);

private:
    // Whether pictures can serve on Graphics; sizes them for its transform.
    bool Prepare(const TMyGraphics& Graphics);
    // Where Center falls on the device, if a picture can be laid there.
    std::optional<TPixelPhase> PlaceOf(const TGPPointF& Center) const;
    // The picture of the motif with its centre at Phase (64ths of a pixel).
    const TGPBitmap* Picture(const TMyGraphics& Graphics, const std::pair<int, int>& Phase,
                             const std::function<void(TMyGraphics&)>& Paint);

    TGPRectF FBounds;
    bool FKept = false;
    QTransform FLinear;
    // Where a picture's pixel (0, 0) lies from the device pixel of the
    // centre, and the pictures' size.
    QPoint FCorner;
    QSize FSize;
    std::map<std::pair<int, int>, std::unique_ptr<TGPBitmap>> FPictures;
};

// What Path filled and outlined by Pen (or none) covers, with half the
// pen's width to spare, for a stamp's bounds.
TGPRectF MotifBounds(const TGPGraphicsPath& Path, const TGPPen* Pen);
