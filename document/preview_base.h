#pragma once

// What layout objects need of the page view that shows them: its scale,
// the mapping of area coordinates to device pixels, repainting a part, and
// the overlay of inverted drawings (handles, focus frames, rubber bands).
//
// Inverted drawing: an item drawn a second time at the same place removes
// the first, as drawing with exclusive or does. The overlay keeps the items
// that are present; the page view paints them with exclusive or over its
// picture. Items are kept in device pixels of the view.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <vector>

class QPainter;
class TLayoutBereich;

struct TOverlayItem {
    // A polyline with a cosmetic pen, or an image stretched into a rectangle.
    enum TKind : uint8_t { okPolyline, okImage };

    TKind Kind = okPolyline;
    std::vector<QPointF> Points;
    ARGB PenColor = 0;
    // Qt's pen style number (solid 1, dash 2, dot 3).
    int32_t PenStyle = 1;
    // Identifies the image: items with the same key and rectangle are the same.
    QString ImageKey;
    QImage Image;
    QRectF Rect;

    bool SameAs(const TOverlayItem& Other) const;
};

class TInvertOverlay {
public:
    // Adds the item, or removes it when an equal one is present.
    void Toggle(const TOverlayItem& Item);
    void Clear() { FItems.clear(); }
    bool IsEmpty() const { return FItems.empty(); }
    const std::vector<TOverlayItem>& Items() const { return FItems; }
    // Paints the items with exclusive or; images nearest-neighbour.
    void Paint(QPainter& Painter) const;

private:
    std::vector<TOverlayItem> FItems;
};

class TPreviewBase {
public:
    virtual ~TPreviewBase() = default;

    // Device pixels per layout unit.
    virtual double PixelsPerUnit() const = 0;
    // Area coordinates to device pixels; with a RotRect the drawing is
    // turned by 180 degrees within it (an area shown turned).
    virtual QTransform AreaToDevice(const TRect* RotRect) const = 0;
    // Repaints the part of the view that shows Rect (area coordinates).
    virtual void InvalidateRect(const TGPRectF& Rect) = 0;
    // The area open for editing on its own (shown unturned), null when the
    // whole page is shown.
    virtual TLayoutBereich* EditBereich() const { return nullptr; }
    bool EinzelBereich() const { return EditBereich() != nullptr; }

    TInvertOverlay& Overlay() { return FOverlay; }
    // Called after an item was drawn or removed; a view on screen shows the
    // overlay anew.
    virtual void OverlayChanged() {}

    // A blue dotted rectangle (area coordinates), turned within RotRect
    // when one is given; drawing it again removes it.
    void DrawFocusRect(const TRect& FocusRect, const TRect* RotRect);
    // A polyline of area coordinates, dotted, in ARGB Color.
    void DrawFocusPolyline(const std::vector<TGPPointF>& Points, ARGB Color, const TRect* RotRect);
    // An image stretched into Rect (area coordinates).
    void DrawImage(const QString& Key, const QImage& Image, const TGPRectF& Rect, const TRect* RotRect);

private:
    TInvertOverlay FOverlay;
};
