/*
 * Keeps a view's inverted drawings as items in device pixels and paints them with exclusive or.
 * TPreviewBase's drawing methods map area coordinates through AreaToDevice, build an item and
 * toggle it in the overlay, so drawing the same thing twice removes it. OverlayChanged then tells
 * the view.
 */
#include "document/preview_base.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

bool TOverlayItem::SameAs(const TOverlayItem& Other) const
{
    if (Kind != Other.Kind)
        return false;
    if (Kind == okImage)
        return ImageKey == Other.ImageKey && Rect == Other.Rect;
    return Points == Other.Points && PenColor == Other.PenColor && PenStyle == Other.PenStyle;
}

void TInvertOverlay::Toggle(const TOverlayItem& Item)
{
    const auto present =
        std::find_if(FItems.begin(), FItems.end(), [&Item](const TOverlayItem& i) { return i.SameAs(Item); });
    // Only the first equal item is removed.
    if (present != FItems.end())
        FItems.erase(present);
    else
        FItems.push_back(Item);
}

void TInvertOverlay::Paint(QPainter& Painter) const
{
    // The restore at the end gives the caller back its composition mode and render hints.
    Painter.save();
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TOverlayItem& item : FItems) {
        if (item.Kind == TOverlayItem::okImage) {
            Painter.drawImage(item.Rect, item.Image);
            continue;
        }
        QPen pen(QColor::fromRgba(item.PenColor));
        // A cosmetic pen stays one device pixel wide whatever the painter's transform.
        pen.setCosmetic(true);
        pen.setWidth(1);
        pen.setStyle(Qt::PenStyle(item.PenStyle));
        Painter.setPen(pen);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawPolyline(item.Points.data(), int(item.Points.size()));
    }
    Painter.restore();
}

void TPreviewBase::DrawFocusRect(const TRect& FocusRect, const TRect* RotRect)
{
    const float l = float(FocusRect.Left);
    const float t = float(FocusRect.Top);
    const float r = float(FocusRect.Right);
    const float b = float(FocusRect.Bottom);
    // Five corners: the last repeats the first to close the frame.
    DrawFocusPolyline({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}}, 0xFF0000FF, RotRect);
}

void TPreviewBase::DrawFocusPolyline(const std::vector<TGPPointF>& Points, ARGB Color, const TRect* RotRect)
{
    // Points are mapped before the toggle, so a frame drawn with another RotRect lands elsewhere
    // and counts as a different item.
    const QTransform map = AreaToDevice(RotRect);
    TOverlayItem item;
    item.Kind = TOverlayItem::okPolyline;
    item.PenColor = Color;
    item.PenStyle = int32_t(Qt::DotLine);
    for (const TGPPointF& p : Points)
        item.Points.push_back(map.map(QPointF(p.X, p.Y)));
    FOverlay.Toggle(item);
    OverlayChanged();
}

void TPreviewBase::DrawImage(const QString& Key, const QImage& Image, const TGPRectF& Rect, const TRect* RotRect)
{
    TOverlayItem item;
    item.Kind = TOverlayItem::okImage;
    item.ImageKey = Key;
    item.Image = Image;
    item.Rect = AreaToDevice(RotRect).mapRect(QRectF(Rect.X, Rect.Y, Rect.Width, Rect.Height));
    FOverlay.Toggle(item);
    OverlayChanged();
}
