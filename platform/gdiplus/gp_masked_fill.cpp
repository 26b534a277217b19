#include "platform/gdiplus/gp_masked_fill.h"

#include "platform/gdiplus/gp_banded_fill.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A premultiplied colour weighted by a coverage of 0 .. 255, rounded as the
// painter rounds it when it blends a brush over a partly covered pixel.
quint32 Weighted(quint32 color, quint32 coverage)
{
    quint32 rb = (color & 0x00FF00FF) * coverage;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF) + 0x00800080) >> 8) & 0x00FF00FF;
    quint32 ag = ((color >> 8) & 0x00FF00FF) * coverage;
    ag = (ag + ((ag >> 8) & 0x00FF00FF) + 0x00800080) & 0xFF00FF00;
    return ag | rb;
}

}  // namespace

bool PaintsOnMemoryPicture(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    return device && engine && engine->type() == QPaintEngine::Raster && device->devType() == QInternal::Image
        && static_cast<const QImage*>(device)->format() == QImage::Format_ARGB32_Premultiplied
        && static_cast<const QImage*>(device)->devicePixelRatio() == 1 && painter.opacity() == 1;
}

bool CanFillMasked(const QPainter& painter)
{
    return PaintsOnMemoryPicture(painter) && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

namespace {

// How an area's coverage is painted into a mask, shifted by an offset, and
// where it lies on the device, where that is known.
struct TCover {
    std::function<void(QPainter&, const QPointF&)> Paint;
    std::optional<QRectF> Bounds;
};

// The strips of one fill share one mask picture and its painter: a strip
// then costs no new picture, painter or paint engine, which a long turned
// stripe of many low bands would pay for each. The colours' picture is only
// read and may be a shared one larger than the strip.
//
// A small mask is kept for the thread's next fills: a pattern fills
// thousands of small motifs one after the other, and a new picture with
// its paint engine costs more than such a motif's coverage and colours.
class TStripPainter {
public:
    explicit TStripPainter(const QSize& largest)
    {
        constexpr qint64 kKeptPixels = 256 * 1024;
        TKeptMask& kept = KeptMask();
        if (!kept.Busy && qint64(largest.width()) * largest.height() <= kKeptPixels) {
            if (kept.Mask.width() < largest.width() || kept.Mask.height() < largest.height()) {
                kept.Mask = QImage(largest.expandedTo(kept.Mask.size()), QImage::Format_ARGB32_Premultiplied);
                kept.Mask.fill(0);
                kept.Dirty = QRect();
            }
            kept.Busy = true;
            FStore = &kept;
        } else {
            FOwn.Mask = QImage(largest, QImage::Format_ARGB32_Premultiplied);
            FOwn.Dirty = FOwn.Mask.rect();
            FStore = &FOwn;
        }
        if (FStore->Mask.isNull())
            return;
        // The painter's device is a view of the mask's top left of largest's
        // size: the painter rasterizes an area within its device's bounds,
        // so a long area in a low strip costs the strip's lines, not the
        // kept mask's.
        FBits = FStore->Mask.bits();
        FMask = QImage(FBits, largest.width(), largest.height(), FStore->Mask.bytesPerLine(),
                       QImage::Format_ARGB32_Premultiplied);
        FPainter.begin(&FMask);
    }

    ~TStripPainter()
    {
        if (FPainter.isActive())
            FPainter.end();
        FStore->Busy = false;
    }

    TStripPainter(const TStripPainter&) = delete;
    TStripPainter& operator=(const TStripPainter&) = delete;

    // Paints over strip what cover paints, clipped as described, in the
    // colours colours(strip, coverage) gives: the strip's coverage into the
    // mask, then the colours weighted by it over the device. Only the
    // strip's part of the mask is cleared and read:
    // what a wider earlier cover left beside it is never looked at.
    void PaintStrip(QPainter& painter, const QRect& strip, const QPainterPath* clip, bool clipSmoothed, bool smoothed,
                    const TCover& cover, const std::function<QImage(const QRect&, const QImage&)>& colours)
    {
        if (!Fits(strip))
            return;
        Cover(strip, clip, clipSmoothed, smoothed, cover);
        // The strip's part of the mask, without a copy, for colours to see
        // which pixels show.
        const QImage coverage(FBits, strip.width(), strip.height(), FMask.bytesPerLine(),
                              QImage::Format_ARGB32_Premultiplied);
        QImage pixels = colours(strip, coverage);
        if (pixels.isNull() || pixels.width() < strip.width() || pixels.height() < strip.height())
            return;
        if (pixels.format() != QImage::Format_ARGB32_Premultiplied)
            pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
        BlendOver(painter, strip, pixels);
    }

    // PaintStrip for colours given a line at a time: colours(x, y, count,
    // out) gives the colours of count device pixels from (x, y) on, for the
    // covered span of each line, and they are blended at once, while the
    // line is still at hand.
    void PaintStripByLines(QPainter& painter, const QRect& strip, const QPainterPath* clip, bool clipSmoothed,
                           bool smoothed, const TCover& cover, const TLineColours& colours)
    {
        if (!Fits(strip))
            return;
        Cover(strip, clip, clipSmoothed, smoothed, cover);
        if (FLine.size() < size_t(strip.width()))
            FLine.resize(size_t(strip.width()));
        const QRect onPage = strip.intersected(static_cast<const QImage*>(painter.device())->rect());
        ForCoveredSpans(strip, [&](int y, const quint32* line, int first, int last) {
            if (y < onPage.top() || y > onPage.bottom())
                return;
            colours(strip.left() + first, y, last - first + 1, FLine.data() + first);
            PrefetchAhead(painter, strip, y, onPage.bottom(), first, last);
            BlendLine(DeviceLine(painter, strip, y), line, FLine.data(),
                      std::max(first, onPage.left() - strip.left()), std::min(last, onPage.right() - strip.left()));
        });
    }

    // PaintStrip for colours the painter's brush gives: after the coverage,
    // tint paints the brush over the mask, keeping it in (the painter's own
    // weighting by coverage), over no less than every covered pixel of the
    // strip and no more than it need: the colours are worked out only there.
    void PaintStripTinted(QPainter& painter, const QRect& strip, const QPainterPath* clip, bool clipSmoothed,
                          bool smoothed, const TCover& cover, const std::function<void(QPainter&, const QPointF&)>& tint)
    {
        if (!Fits(strip))
            return;
        Cover(strip, clip, clipSmoothed, smoothed, cover);
        // The coverage holds the clip already: the strip alone bounds the tint.
        FPainter.resetTransform();
        FPainter.setClipRect(QRect(QPoint(0, 0), strip.size()));
        FPainter.setRenderHint(QPainter::Antialiasing, false);
        FPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint(FPainter, -QPointF(strip.topLeft()));
        FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPointF(strip.topLeft()), FMask, QRectF(0, 0, strip.width(), strip.height()));
    }

private:
    // Blends the colours, weighted by the coverage in the mask, over the
    // device's pixels of strip, as the painter blends a picture over them,
    // and only where the coverage shows: no picture of the weighted colours
    // is made to be laid over the device.
    void BlendOver(const QPainter& painter, const QRect& strip, const QImage& pixels)
    {
        const QRect onPage = strip.intersected(static_cast<const QImage*>(painter.device())->rect());
        ForCoveredSpans(strip, [&](int y, const quint32* line, int first, int last) {
            first = std::max(first, onPage.left() - strip.left());
            last = std::min(last, onPage.right() - strip.left());
            if (y < onPage.top() || y > onPage.bottom() || first > last)
                return;
            PrefetchAhead(painter, strip, y, onPage.bottom(), first, last);
            BlendLine(DeviceLine(painter, strip, y), line,
                      reinterpret_cast<const quint32*>(pixels.constScanLine(y - strip.top())), first, last);
        });
    }

    // Calls use(y, line, first, last) for every line y of strip that the
    // mask covers, with the mask's line and its covered span. The kept mask
    // has the span cleared afterwards, so that the next fill finds it clear
    // (a fill's own mask goes with it).
    template <typename TUse>
    void ForCoveredSpans(const QRect& strip, const TUse& use)
    {
        const bool wipe = FStore != &FOwn;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(FBits + (y - strip.top()) * FMask.bytesPerLine());
            int first = 0, last = strip.width() - 1;
            CoveredSpan(line, first, last);
            if (first > last)
                continue;
            use(y, line, first, last);
            if (wipe)
                std::memset(line + first, 0, size_t(last - first + 1) * sizeof(quint32));
        }
        if (wipe && QRect(QPoint(0, 0), strip.size()).contains(FStore->Dirty))
            FStore->Dirty = QRect();
    }

    // Narrows first .. last to the covered pixels of a line of the mask;
    // first passes last where none is.
    static void CoveredSpan(const quint32* line, int& first, int& last)
    {
        // Four pixels at a time over the uncovered sides, which a slanted
        // face leaves wide in its box.
        while (first + 3 <= last && (line[first] | line[first + 1] | line[first + 2] | line[first + 3]) < 0x01000000)
            first += 4;
        while (first <= last && line[first] < 0x01000000)
            ++first;
        while (last - 3 >= first && (line[last] | line[last - 1] | line[last - 2] | line[last - 3]) < 0x01000000)
            last -= 4;
        while (last >= first && line[last] < 0x01000000)
            --last;
    }

    // The device's pixels of line y, from the strip's left on.
    static quint32* DeviceLine(const QPainter& painter, const QRect& strip, int y)
    {
        const auto* page = static_cast<const QImage*>(painter.device());
        // The painter has its device's memory to itself once it began and
        // paints there straight: so may this (bits() could make a copy).
        return reinterpret_cast<quint32*>(const_cast<uchar*>(page->constScanLine(y))) + strip.left();
    }

    // Asks for the device's pixels first .. last of a line a little below
    // y (up to bottom) ahead of their blending: a shape's lines lie far
    // apart in a page's memory, and blending a translucent colour must
    // read every pixel, which would otherwise wait for each in turn.
    static void PrefetchAhead(const QPainter& painter, const QRect& strip, int y, int bottom, int first, int last)
    {
        constexpr int kLinesAhead = 2;
        constexpr int kPixelsPerCacheLine = 16;
        if (y + kLinesAhead > bottom || first > last)
            return;
        const quint32* ahead = DeviceLine(painter, strip, y + kLinesAhead);
        for (int i = first; i < last + kPixelsPerCacheLine; i += kPixelsPerCacheLine)
            __builtin_prefetch(ahead + std::min(i, last), 1);
    }

    // Blends the colours first .. last of a line, weighted by its coverage,
    // over the device's pixels: a fully covered opaque colour, the most of
    // a face, is a plain copy.
    static void BlendLine(quint32* device, const quint32* coverage, const quint32* colour, int first, int last)
    {
        for (int i = first; i <= last;) {
            // Four fully covered opaque pixels at a time are copied.
            if (i + 3 <= last && (coverage[i] & coverage[i + 1] & coverage[i + 2] & coverage[i + 3]) >= 0xFF000000
                && (colour[i] & colour[i + 1] & colour[i + 2] & colour[i + 3]) >= 0xFF000000) {
                std::memcpy(device + i, colour + i, 4 * sizeof(quint32));
                i += 4;
                continue;
            }
            const quint32 weight = coverage[i] >> 24;
            const quint32 source = weight == 255 ? colour[i] : Weighted(colour[i], weight);
            if (source >= 0xFF000000)
                device[i] = source;
            else if (source != 0)
                device[i] = source + Weighted(device[i], 255 - (source >> 24));
            ++i;
        }
    }

    bool Fits(const QRect& strip) const
    {
        return FPainter.isActive() && strip.width() <= FMask.width() && strip.height() <= FMask.height();
    }

    // The strip's coverage, clipped as described, into the top left of the
    // mask, as opaque white weighted by it.
    void Cover(const QRect& strip, const QPainterPath* clip, bool clipSmoothed, bool smoothed, const TCover& cover)
    {
        const QRect inMask(QPoint(0, 0), strip.size());
        const QRect stale = FStore->Dirty & inMask;
        for (int j = stale.top(); j <= stale.bottom(); ++j)
            std::memset(FBits + j * FMask.bytesPerLine() + stale.left() * qsizetype(sizeof(quint32)), 0,
                        size_t(stale.width()) * sizeof(quint32));
        FStore->Dirty |= inMask;
        const QPointF shift = -QPointF(strip.topLeft());
        FPainter.resetTransform();
        // The painter works a turned rectangle's edges out within its clip
        // or device: clipped to the strip, the coverage is the same as in a
        // picture of the strip's own size. An area within the strip needs
        // no clip: it paints nothing beside it.
        if (clip || !cover.Bounds || !QRectF(strip).contains(*cover.Bounds))
            FPainter.setClipRect(QRect(QPoint(0, 0), strip.size()));
        else if (FPainter.hasClipping())
            FPainter.setClipping(false);
        if (clip) {
            FPainter.setRenderHint(QPainter::Antialiasing, clipSmoothed);
            FPainter.setClipPath(clip->translated(shift), Qt::IntersectClip);
        }
        FPainter.setRenderHint(QPainter::Antialiasing, smoothed);
        cover.Paint(FPainter, shift);
    }

    // A mask and what is known of it: the one kept for a thread's fills is
    // Busy while a fill paints on it; outside Dirty it is clear.
    struct TKeptMask {
        QImage Mask;
        bool Busy = false;
        QRect Dirty;
    };
    static TKeptMask& KeptMask()
    {
        thread_local TKeptMask kept;
        return kept;
    }

    // The thread's kept mask, or FOwn for a fill too large for it, and the
    // view of it the painter paints on.
    TKeptMask* FStore = nullptr;
    TKeptMask FOwn;
    QImage FMask;
    uchar* FBits = nullptr;
    QPainter FPainter;
    // One line's colours, for PaintStripByLines.
    std::vector<quint32> FLine;
};

// The horizontal extent of a convex polygon between the lines top and
// bottom; empty when it has no part there.
QRectF ExtentBetween(const QPolygonF& polygon, qreal top, qreal bottom)
{
    qreal left = std::numeric_limits<qreal>::max(), right = std::numeric_limits<qreal>::lowest();
    const auto take = [&](qreal x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % n];
        if (a.y() >= top && a.y() <= bottom)
            take(a.x());
        for (const qreal y : {top, bottom})
            if ((a.y() - y) * (b.y() - y) < 0)
                take(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()));
    }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

// The strips FillMasked paints area over rect in, each handed to paint with
// the strip painter and the area's coverage.
using TPaintStrip = std::function<void(TStripPainter&, const QRect&, const TCover&)>;

// Lines of the strips a fill is cut into: fresh memory for a page-sized
// picture costs more than its colours.
constexpr int kStripLines = 512;
// Lines of the low strips that follow a long slanted area, and of those a
// fill's threads share out.
constexpr int kNarrowStripLines = 64;
// A fill of fewer pixels keeps to full strips in the calling thread.
constexpr qint64 kLargeArea = 512 * 512;
// An outline of more elements is not followed strip by strip: every strip
// would go over the whole of it.
constexpr int kShortOutline = 1000;

// The strips of kNarrowStripLines lines that rect is cut into, each only as
// wide as the area's part in it (a pixel more each side for the smoothed
// rim); strips the area misses are left out. The pixels they hold in all
// go to covered.
std::vector<QRect> NarrowStrips(const QPainterPath& area, const QRect& rect, qint64& covered)
{
    const QList<QPolygonF> outline = area.toSubpathPolygons();
    std::vector<QRect> strips;
    covered = 0;
    for (int top = rect.top(); top <= rect.bottom(); top += kNarrowStripLines) {
        const int lines = std::min(kNarrowStripLines, rect.bottom() + 1 - top);
        QRectF extent;
        for (const QPolygonF& polygon : outline)
            extent = extent.united(ExtentBetween(polygon, top, top + lines));
        if (extent.isNull())
            continue;
        const int left = std::max(rect.left(), int(std::floor(extent.left())) - 1);
        const int right = std::min(rect.right(), int(std::ceil(extent.right())) + 1);
        if (left <= right) {
            strips.emplace_back(left, top, right - left + 1, lines);
            covered += qint64(strips.back().width()) * lines;
        }
    }
    return strips;
}

// How an area is filled white into a strip's mask.
TCover CoverOf(const QPainterPath& area, const QBrush& white)
{
    // Moved by the painter's transform rather than as a copy of the area.
    return {[&area, &white](QPainter& coverage, const QPointF& shift) {
                coverage.setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
                coverage.fillPath(area, white);
            },
            area.controlPointRect()};
}

void FillMaskedStrips(QPainter& painter, const QPainterPath& area, const QRect& rect, const TPaintStrip& paint)
{
    painter.setClipping(false);
    const QBrush white(Qt::white);
    const TCover cover = CoverOf(area, white);
    // A long slanted area (a ray across the page) covers little of its
    // bounding box: lower strips, each only as wide as the area's part in
    // it, spare working out colours no pixel shows. Every strip fills the
    // whole area once more, so only a large area with a short outline that
    // leaves most of its box empty is cut so.
    if (qint64(rect.width()) * rect.height() >= kLargeArea && area.elementCount() <= kShortOutline) {
        qint64 covered = 0;
        const std::vector<QRect> strips = NarrowStrips(area, rect, covered);
        if (2 * covered < qint64(rect.width()) * rect.height()) {
            TStripPainter masks(QSize(rect.width(), std::min(kNarrowStripLines, rect.height())));
            for (const QRect& strip : strips)
                paint(masks, strip, cover);
            return;
        }
    }
    TStripPainter masks(QSize(rect.width(), std::min(kStripLines, rect.height())));
    for (int top = rect.top(); top <= rect.bottom(); top += kStripLines) {
        const QRect strip(rect.left(), top, rect.width(), std::min(kStripLines, rect.bottom() + 1 - top));
        paint(masks, strip, cover);
    }
}

// How many threads share a fill by lines of rect: one per core for a large
// area of many strips, else the calling thread alone.
int ThreadsFor(const QRect& rect)
{
    if (qint64(rect.width()) * rect.height() < kLargeArea)
        return 1;
    return std::clamp(std::min(QThread::idealThreadCount(), rect.height() / kNarrowStripLines), 1, 16);
}

// A copy of path with data of its own: the painter keeps what it works out
// of a path in the path's shared data, which threads must not share.
QPainterPath OwnCopy(const QPainterPath& path)
{
    QPainterPath copy;
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    return copy;
}

// FillMasked by lines with threads threads taking low strips in turn, each
// with a mask of its own; every strip's lines are blended by the thread
// that covered it, so no two threads touch the same device line.
void FillMaskedInThreads(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                         bool smoothed, const QRect& rect, const TLineColours& colours, int threads)
{
    painter.setClipping(false);
    std::vector<QRect> strips;
    if (area.elementCount() <= kShortOutline) {
        qint64 covered = 0;
        strips = NarrowStrips(area, rect, covered);
    } else {
        for (int top = rect.top(); top <= rect.bottom(); top += kNarrowStripLines)
            strips.emplace_back(rect.left(), top, rect.width(), std::min(kNarrowStripLines, rect.bottom() + 1 - top));
    }
    std::atomic<size_t> next{0};
    const auto work = [&] {
        const QPainterPath ownArea = OwnCopy(area);
        const std::optional<QPainterPath> ownClip = clip ? std::optional(OwnCopy(*clip)) : std::nullopt;
        const QBrush white(Qt::white);
        const TCover cover = CoverOf(ownArea, white);
        TStripPainter masks(QSize(rect.width(), std::min(kNarrowStripLines, rect.height())));
        for (size_t i = next++; i < strips.size(); i = next++)
            masks.PaintStripByLines(painter, strips[i], ownClip ? &*ownClip : nullptr, clipSmoothed, smoothed, cover,
                                    colours);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace

void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const std::function<QImage(const QRect&)>& colours)
{
    FillMasked(painter, area, clip, clipSmoothed, smoothed, rect,
               [&](const QRect& strip, const QImage&) { return colours(strip); });
}

void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const std::function<QImage(const QRect&, const QImage&)>& colours)
{
    FillMaskedStrips(painter, area, rect, [&](TStripPainter& masks, const QRect& strip, const auto& cover) {
        masks.PaintStrip(painter, strip, clip, clipSmoothed, smoothed, cover, colours);
    });
}

void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const TLineColours& colours)
{
    if (const int threads = ThreadsFor(rect); threads > 1) {
        FillMaskedInThreads(painter, area, clip, clipSmoothed, smoothed, rect, colours, threads);
        return;
    }
    FillMaskedStrips(painter, area, rect, [&](TStripPainter& masks, const QRect& strip, const auto& cover) {
        masks.PaintStripByLines(painter, strip, clip, clipSmoothed, smoothed, cover, colours);
    });
}

bool FillsInThreads(const QRect& rect)
{
    return ThreadsFor(rect) > 1;
}

void FillMaskedTurned(QPainter& painter, const QTransform& frame, const QRectF& rect, const QPainterPath* clip,
                      bool clipSmoothed, bool smoothed, const QRect& bounds, const QBrush& brush)
{
    // Bands low enough that the painter fills their colours and coverage in
    // the calling thread.
    constexpr int kBandLines = 64;
    painter.setClipping(false);
    const QPolygonF corners = frame.map(QPolygonF(rect));
    const auto under = [&](const QPointF& shift) { return frame * QTransform::fromTranslate(shift.x(), shift.y()); };
    const TCover cover{[&](QPainter& coverage, const QPointF& shift) {
                           coverage.setWorldTransform(under(shift));
                           coverage.fillRect(rect, Qt::white);
                       },
                       std::nullopt};
    // The tint, unsmoothed, takes the pixels whose centres lie within a
    // pixel and a half of the rectangle along its sides: every pixel the
    // rectangle touches is among them.
    const qreal across = std::hypot(frame.m11(), frame.m12()), down = std::hypot(frame.m21(), frame.m22());
    const QRectF wider = across > 0 && down > 0 ? rect.adjusted(-1.5 / across, -1.5 / down, 1.5 / across, 1.5 / down)
                                                : rect;
    const auto tint = [&](QPainter& mask, const QPointF& shift) {
        const QTransform toMask = under(shift);
        QBrush moved = brush;
        moved.setTransform(brush.transform() * QTransform::fromTranslate(shift.x(), shift.y()) * toMask.inverted());
        mask.setWorldTransform(toMask);
        mask.fillRect(wider, moved);
    };
    TStripPainter masks(QSize(bounds.width(), std::min(kBandLines, bounds.height())));
    for (int top = bounds.top(); top <= bounds.bottom(); top += kBandLines) {
        const int lines = std::min(kBandLines, bounds.bottom() + 1 - top);
        const QRectF extent = ExtentBetween(corners, top, top + lines);
        if (extent.isNull())
            continue;
        // A pixel more on each side for the smoothed rim.
        const int left = std::max(bounds.left(), int(std::floor(extent.left())) - 1);
        const int right = std::min(bounds.right(), int(std::ceil(extent.right())) + 1);
        if (left > right)
            continue;
        masks.PaintStripTinted(painter, QRect(left, top, right - left + 1, lines), clip, clipSmoothed, smoothed, cover,
                               tint);
    }
}
