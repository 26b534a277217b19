#pragma once

// Fills a device area with colours worked out per pixel, for pictures in
// memory. Qt fills an area with a picture or gradient brush by handing
// batches of its edge spans to a pool of threads and waiting for them; for
// the many small motifs of a pattern that hand-over costs far more than the
// colours. Here the area's coverage comes from a solid fill into a mask of
// its own (where spans stay in the calling thread), the colours are
// weighted by it as the painter weighs a brush by coverage, and the result
// is blended straight over the device's covered pixels as the painter
// blends a picture: the same pixels, rim included.

#include <QImage>
#include <QRect>

#include <functional>

class QBrush;
class QPainter;
class QPainterPath;
class QRectF;
class QTransform;

// Whether painter is a raster painter at full opacity on a premultiplied
// picture whose pixels are the device's.
bool PaintsOnMemoryPicture(const QPainter& painter);

// Whether FillMasked can paint for painter: such a painter, blending over.
bool CanFillMasked(const QPainter& painter);

// Paints area (device pixels) over the pixels of rect, in strips of lines;
// colours(strip) gives the premultiplied colours of a strip of rect in the
// top left of a picture at least as large, which is only read (a null
// picture: nothing there). The clip (device pixels, or null) is applied as
// the painter applies it, set while smoothing was clipSmoothed; the area is
// filled with smoothing as smoothed says; area and rect are device pixels
// whatever the painter's transform. The painter is left without a
// clip.
void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const std::function<QImage(const QRect&)>& colours);
// The same, where colours(strip, coverage) also gets the strip's coverage
// (premultiplied white): the colours of pixels it leaves at 0 are not
// shown, so they need not be worked out.
void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect,
                const std::function<QImage(const QRect&, const QImage&)>& colours);

// The colours of count device pixels of a line from (x, y) on, into out.
using TLineColours = std::function<void(int x, int y, int count, quint32* out)>;
// The same, with the colours given a line at a time, for the covered span
// of each line alone. A large area is shared out to threads, one per core:
// colours is then called from several threads at once, each for lines of
// its own.
void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const TLineColours& colours);
// Whether that fill shares an area of the bounds rect out to threads.
bool FillsInThreads(const QRect& rect);

// FillMasked for the rectangle rect turned and shifted by frame onto the
// device, within bounds (device pixels), in the colours of brush (whose
// transform maps onto the device): in bands of lines, each no wider than
// the rectangle's part in it, so that a long slanted stripe does not have
// its colours worked out over its whole bounding box.
void FillMaskedTurned(QPainter& painter, const QTransform& frame, const QRectF& rect, const QPainterPath* clip,
                      bool clipSmoothed, bool smoothed, const QRect& bounds, const QBrush& brush);
