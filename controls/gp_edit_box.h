#pragma once

// A zoomable drawing surface for interactive editors. The host works in
// logical units: it sets a logical scroll size and a zoom in percent, gets
// mouse positions in logical units, and fills three layers through events:
// a background, an objects layer whose white pixels are transparent, and a
// work layer (handles, rubber bands, drag previews) combined by XOR.

#include "controls/lum_scrolling_paint_box.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class TGPEditBox;

// OutRect is logical; a handler drawing GDI+ scales by Scale itself.
using TGPEditBoxPaint = std::function<void(TGPEditBox* Sender, QPainter* Canvas, const TRect& OutRect, float Scale)>;
using TGPEditBoxZooming = std::function<void(TGPEditBox* Sender, float Scale)>;

class TGPEditBox : public TLumScrollingPaintBox {
    Q_OBJECT
public:
    explicit TGPEditBox(QWidget* AOwner = nullptr);

    bool UseBackground() const { return FBackground != nullptr; }
    void SetUseBackground(bool Value);
    float Scale() const { return FScale; }
    int Zoom() const;
    void SetZoom(int Value);
    // In logical units; reading ScrollWidth and ScrollHeight gives device pixels.
    void SetScrollWidth(int Value) override;
    void SetScrollHeight(int Value) override;
    const TRect& OutRect() const { return FOutRect; }

    void RepaintAll();
    void RepaintBkGrd();
    void RepaintObjs();
    void RepaintWork();

    // The screen cursor of that number on the drawing surface.
    int32_t Cursor() const { return FCursor; }
    void SetCursor(int32_t Value);

    // The layers and the composed picture, each of the device scroll size.
    const QImage* Background() const { return FBackground.get(); }
    const QImage& ObjectBmp() const { return FObjectBmp; }
    const QImage& SelectBmp() const { return FSelectBmp; }
    const QImage& PaintBmp() const { return FPaintBmp; }

    TGPEditBoxPaint OnPaintBkGrd;
    TGPEditBoxPaint OnPaintObjs;
    TGPEditBoxPaint OnPaintWork;
    TGPEditBoxZooming OnZooming;

protected:
    void PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) override;
    void PaintBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void PaintBoxPaint(TObject* Sender) override;
    void ScrollSizeChanged() override;

private:
    void DoPaintBkGrd();
    void DoPaintObjs();
    void DoPaintWork();
    void PaintLayer(QImage& Layer, const TGPEditBoxPaint& Event);
    void UpdateOutRect();
    // Composes the layers into the paint buffer.
    void Compose();
    int Logical(int Device) const;

    std::unique_ptr<QImage> FBackground;
    QImage FObjectBmp;
    QImage FSelectBmp;
    QImage FPaintBmp;
    float FScale = 1.0f;
    int FSetScrollHeight = 0;
    int FSetScrollWidth = 0;
    TRect FOutRect;
    int32_t FCursor = 0;
};
