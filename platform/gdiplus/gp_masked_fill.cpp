#include "platform/gdiplus/gp_masked_fill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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

bool CanFillMasked(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const QPaintEngine* engine = painter.paintEngine();
    return device && engine && engine->type() == QPaintEngine::Raster && device->devType() == QInternal::Image
        && static_cast<const QImage*>(device)->format() == QImage::Format_ARGB32_Premultiplied
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1;
}

void FillMasked(QPainter& painter, const QPainterPath& area, const QPainterPath* clip, bool clipSmoothed,
                bool smoothed, const QRect& rect, const std::function<QImage(const QRect&)>& colours)
{
    // Fresh memory for a page-sized picture costs more than its colours.
    constexpr int kStripLines = 512;
    painter.setClipping(false);
    for (int top = rect.top(); top <= rect.bottom(); top += kStripLines) {
        const QRect strip(rect.left(), top, rect.width(), std::min(kStripLines, rect.bottom() + 1 - top));
        QImage pixels = colours(strip);
        if (pixels.isNull())
            continue;
        if (pixels.format() != QImage::Format_ARGB32_Premultiplied)
            pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
        // The coverage: opaque white weighted by it holds it in every channel.
        QImage mask(strip.size(), QImage::Format_ARGB32_Premultiplied);
        if (mask.isNull())
            continue;
        mask.fill(0);
        {
            QPainter cover(&mask);
            const QPointF shift = -QPointF(strip.topLeft());
            if (clip) {
                cover.setRenderHint(QPainter::Antialiasing, clipSmoothed);
                cover.setClipPath(clip->translated(shift));
            }
            cover.setRenderHint(QPainter::Antialiasing, smoothed);
            cover.fillPath(area.translated(shift), Qt::white);
        }
        for (int j = 0; j < strip.height(); ++j) {
            const auto* weights = reinterpret_cast<const quint32*>(mask.constScanLine(j));
            auto* line = reinterpret_cast<quint32*>(pixels.scanLine(j));
            for (int i = 0; i < strip.width(); ++i) {
                const quint32 coverage = weights[i] >> 24;
                if (coverage != 255)
                    line[i] = coverage == 0 ? 0 : Weighted(line[i], coverage);
            }
        }
        painter.drawImage(strip.topLeft(), pixels);
    }
}
