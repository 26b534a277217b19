/*
 * Keeps three images at the device scroll size, an objects layer, a work layer and an optional
 * background, and composes them into a paint buffer on each paint. The host's paint events draw
 * into a layer only when a Repaint method asks; a paint of the widget just recomposes what the
 * layers hold. Zoom turns logical sizes into device sizes, and mouse positions are divided by the
 * scale before the base class handles them, so mouse handlers see logical coordinates.
 */
#include "controls/gp_edit_box.h"

#include "base/cursors.h"
#include "platform/vcl/math_utils.h"

#include <QPainter>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A layer of the new size that keeps what the old one held at its top left;
// what is new is Fill.
void ResizeLayer(QImage& Layer, int Width, int Height, QRgb Fill)
{
    // An unchanged size returns at once and keeps the layer's content; a null layer is just
    // filled.
    if (Layer.width() == Width && Layer.height() == Height)
        return;
    QImage sized(Width, Height, QImage::Format_RGB32);
    sized.fill(Fill);
    if (!Layer.isNull()) {
        QPainter painter(&sized);
        painter.drawImage(0, 0, Layer);
    }
    Layer = std::move(sized);
}

} // namespace

TGPEditBox::TGPEditBox(QWidget* AOwner)
    : TLumScrollingPaintBox(AOwner)
{
    // The objects layer starts white, its transparent colour, and the work
    // layer black, which leaves the picture unchanged.
    ResizeLayer(FPaintBmp, ScrollWidth(), ScrollHeight(), White);
    ResizeLayer(FObjectBmp, ScrollWidth(), ScrollHeight(), White);
    ResizeLayer(FSelectBmp, ScrollWidth(), ScrollHeight(), Black);
    FSetScrollWidth = ScrollWidth();
    FSetScrollHeight = ScrollHeight();
    FOutRect = Bounds(0, 0, ScrollWidth(), ScrollHeight());
}

void TGPEditBox::SetUseBackground(bool Value)
{
    if (Value == UseBackground())
        return;
    if (Value) {
        FBackground = std::make_unique<QImage>();
        ResizeLayer(*FBackground, FObjectBmp.width(), FObjectBmp.height(), White);
    } else {
        FBackground.reset();
    }
}

int TGPEditBox::Zoom() const
{
    // Rounding hides float error, so scale 1.25 reads back as zoom 125.
    return int(Round(double(FScale) * 100));
}

void TGPEditBox::SetZoom(int Value)
{
    // Below 1 % the scale would reach 0 and divide every position by zero.
    if (Value < 1 || Value == Zoom())
        return;
    FScale = float(Value / 100.0);
    if (OnZooming)
        OnZooming(this, FScale);
    // The logical sizes last set are rescaled: zooming to 200 turns a 400×300 logical size into
    // 800×600 device pixels.
    SetScrollSize(int(Round(double(FSetScrollWidth) * FScale)), int(Round(double(FSetScrollHeight) * FScale)));
    RepaintAll();
}

void TGPEditBox::SetScrollHeight(int Value)
{
    if (Value == FSetScrollHeight)
        return;
    FSetScrollHeight = Value;
    // The base class gets the device size; FSetScrollHeight keeps the logical one for later zooms.
    TLumScrollingPaintBox::SetScrollHeight(int(Round(double(Value) * FScale)));
}

void TGPEditBox::SetScrollWidth(int Value)
{
    if (Value == FSetScrollWidth)
        return;
    FSetScrollWidth = Value;
    TLumScrollingPaintBox::SetScrollWidth(int(Round(double(Value) * FScale)));
}

void TGPEditBox::UpdateOutRect()
{
    FOutRect = Rect(0, 0, Logical(ScrollWidth()), Logical(ScrollHeight()));
}

int TGPEditBox::Logical(int Device) const
{
    // At 200 % a device x of 150 gives 75.
    return int(Round(double(Device) / double(FScale)));
}

void TGPEditBox::RepaintAll()
{
    DoPaintBkGrd();
    DoPaintObjs();
    DoPaintWork();
    PaintBox()->update();
}

void TGPEditBox::RepaintBkGrd()
{
    if (!FBackground)
        return;
    DoPaintBkGrd();
    PaintBox()->update();
}

void TGPEditBox::RepaintObjs()
{
    // Objects and work layer are redrawn together; the background is left as it is.
    DoPaintObjs();
    DoPaintWork();
    PaintBox()->update();
}

void TGPEditBox::RepaintWork()
{
    DoPaintWork();
    PaintBox()->update();
}

void TGPEditBox::SetCursor(int32_t Value)
{
    FCursor = Value;
    PaintBox()->setCursor(ScreenCursor(Value));
}

void TGPEditBox::PaintLayer(QImage& Layer, const TGPEditBoxPaint& Event)
{
    // A layer without a handler keeps its pixels; nothing clears a layer first, so a handler draws
    // over what it held.
    if (!Event)
        return;
    QPainter painter(&Layer);
    Event(this, &painter, FOutRect, FScale);
}

void TGPEditBox::DoPaintBkGrd()
{
    if (FBackground)
        PaintLayer(*FBackground, OnPaintBkGrd);
}

void TGPEditBox::DoPaintObjs()
{
    PaintLayer(FObjectBmp, OnPaintObjs);
}

void TGPEditBox::DoPaintWork()
{
    PaintLayer(FSelectBmp, OnPaintWork);
}

void TGPEditBox::PaintBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TLumScrollingPaintBox::PaintBoxMouseDown(Sender, Button, Shift, Logical(X), Logical(Y));
}

void TGPEditBox::PaintBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y)
{
    TLumScrollingPaintBox::PaintBoxMouseMove(Sender, Shift, Logical(X), Logical(Y));
}

void TGPEditBox::PaintBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TLumScrollingPaintBox::PaintBoxMouseUp(Sender, Button, Shift, Logical(X), Logical(Y));
}

void TGPEditBox::Compose()
{
    const int w = FPaintBmp.width();
    const int h = FPaintBmp.height();
    // Without a background the buffer starts white, the objects layer's
    // transparent colour; keeping the last picture would XOR the work layer
    // into it again on every paint.
    if (FBackground) {
        QPainter painter(&FPaintBmp);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *FBackground);
    } else {
        FPaintBmp.fill(White);
    }
    for (int y = 0; y < h; ++y) {
        QRgb* buffer = reinterpret_cast<QRgb*>(FPaintBmp.scanLine(y));
        const QRgb* objects = reinterpret_cast<const QRgb*>(FObjectBmp.constScanLine(y));
        const QRgb* work = reinterpret_cast<const QRgb*>(FSelectBmp.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb pixel = buffer[x];
            // OR-ing in full alpha makes any pixel whose RGB is white count as transparent,
            // whatever its alpha byte.
            if ((objects[x] | Black) != White)
                pixel = objects[x];
            // The work pixel is XORed in and the alpha forced opaque: black work leaves the pixel,
            // white work inverts it, e.g. red 0xFFFF0000 becomes 0xFF00FFFF.
            buffer[x] = (pixel ^ work[x]) | Black;
        }
    }
}

void TGPEditBox::PaintBoxPaint(TObject*)
{
    Compose();
    Canvas()->drawImage(0, 0, FPaintBmp);
}

void TGPEditBox::ScrollSizeChanged()
{
    const int w = ScrollWidth();
    const int h = ScrollHeight();
    ResizeLayer(FPaintBmp, w, h, White);
    ResizeLayer(FObjectBmp, w, h, White);
    // Old content stays at the top left until the next Repaint; a smaller size crops it.
    ResizeLayer(FSelectBmp, w, h, Black);
    if (FBackground)
        ResizeLayer(*FBackground, w, h, White);
    // The logical rectangle follows every change of the content's device
    // size, by zoom, scroll size or resize alike.
    UpdateOutRect();
}
