/*
 * Shows one sheet of paper scaled into the control and converts between window pixels and layout
 * units (millimetres times PrintScale). Resize calls TakePageSize to get the page from the printer
 * or the user size, then derives the fitted sheet size, the scales, SheetRect and PrintRect.
 * Invalidate marks the sheet dirty. The next paintEvent then runs Paint, which renders background,
 * sheet and the owner's OnPaint into the off-screen buffer through the SetMapping transform.
 * paintEvent then copies the buffer and the overlay to the screen. Mouse and drop positions leave
 * in layout units unless RawMousePos is set.
 */
#include "document/preview.h"

#include "base/basics_forms.h"
#include "document/layout_printer.h"
#include "platform/vcl/math_utils.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Non-finite values, such as the infinity from a division by zero, become 0 instead of being cast
// to an integer.
int32_t RoundI(double Value) { return std::isfinite(Value) ? int32_t(Round(Value)) : 0; }

// The colour of the view's surroundings under the widget style.
const QColor StyledBackground(225, 242, 255);

// Restores the paint guard when painting ends, also by an exception.
class TPaintGuard {
public:
    // Sets the painting flag for the lifetime of the guard. The destructor turns the Paint calls
    // that arrived meanwhile (recorded in MustRefresh) into a single Invalidate.
    TPaintGuard(bool& Painting, bool& MustRefresh, TPreview& View)
        : FPainting(Painting), FMustRefresh(MustRefresh), FView(View)
    {
        FPainting = true;
    }
    ~TPaintGuard()
    {
        // Cleared before Invalidate so that the repaint it asks for is not taken for a nested
        // call.
        FPainting = false;
        if (FMustRefresh) {
            FMustRefresh = false;
            FView.Invalidate();
        }
    }
    // Copies are deleted because the guard holds references and a second destructor would clear
    // the flags twice.
    TPaintGuard(const TPaintGuard&) = delete;
    TPaintGuard& operator=(const TPaintGuard&) = delete;

private:
    bool& FPainting;
    bool& FMustRefresh;
    TPreview& FView;
};

// Converts an edge rectangle to Qt's origin-plus-size form.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

// Whether a usable printer is registered: the page view then takes sheet
// and printable area from it.
bool LayoutPrinterUsable()
{
    const TLayoutPrinter& printer = LayoutPrinter();
    // A printer counts as usable only with a non-empty name and a positive sheet width and height.
    return !printer.PrinterName().isEmpty() && printer.SheetWidth() > 0 && printer.SheetHeight() > 0;
}

}  // namespace

TPreview::TPreview(QWidget* Parent) : QWidget(Parent)
{
    // paintEvent covers the whole widget with the buffer, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive without a held button too, so OnMouseMove also reports hovering.
    setMouseTracking(true);
    // If querying the printer throws, the view falls back to the user size.
    try {
        FPrinterPage = LayoutPrinterUsable();
    } catch (...) {
        FPrinterPage = false;
    }
    // Gives the control room (97 pixels after the 8-pixel margin) so that Resize can build the
    // geometry and the buffer at once.
    QWidget::resize(105, 105);
    Resize();
}

TPreview::~TPreview() = default;

void TPreview::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    // Negative sizes become 0, and Resize then keeps the previous geometry because the control is
    // too small.
    setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
    Resize();
}

// ----------------------------------------------------------------- geometry

void TPreview::TakePageSize()
{
    // Usability is checked again because the printer may have changed since PrinterPage was set.
    // Dividing tenths by 10 gives whole millimetres, e.g. 2100 becomes 210.
    if (FPrinterPage && LayoutPrinterUsable()) {
        // The printer interface answers in tenths of a millimetre.
        const TLayoutPrinter& printer = LayoutPrinter();
        FPageWidth = RoundI(printer.SheetWidth() / 10.0);
        FPageHeight = RoundI(printer.SheetHeight() / 10.0);
        FOffsetX = double(RoundI(printer.LogOffsetLeft() / 10.0));
        FOffsetY = double(RoundI(printer.LogOffsetTop() / 10.0));
        const TRect printable = printer.PrintableRect();
        FPrintWidth = RoundI(printable.Width() / 10.0);
        FPrintHeight = RoundI(printable.Height() / 10.0);
        return;
    }
    // The printable area is the sheet minus the border on both sides, e.g. width 210 with border
    // 10 gives 190.
    FPageWidth = FUserWidth;
    FPageHeight = FUserHeight;
    FOffsetX = FUserBorderX;
    FOffsetY = FUserBorderY;
    FPrintWidth = FUserWidth - 2 * FUserBorderX;
    FPrintHeight = FUserHeight - 2 * FUserBorderY;
}

// Example: a control of 408x308 and a page of 210x297. The aspect 0.707 is not above 400/300, so
// Dy=300 and Dx=212.1. At zoom 100, Scale=300/297≈1.01 pixels per millimetre. Centred gives cx=98
// and cy=4.
void TPreview::Resize()
{
    TakePageSize();
    const int32_t w = width();
    const int32_t h = height();
    // A control of 8 pixels or less leaves no room for the sheet.
    if (w <= 8 || h <= 8 || FPageHeight == 0 || FPageWidth == 0)
        return;
    const double aspect = double(FPageWidth) / FPageHeight;
    // A page relatively wider than the free area is limited by the width; otherwise it is limited
    // by the height.
    if (aspect > double(w - 8) / (h - 8)) {
        FDx = w - 8;
        FDy = FDx / aspect;
    } else {
        FDy = h - 8;
        FDx = FDy * aspect;
    }
    // Zoom percent as a factor, e.g. 150 becomes 1.5. Dx and Dy stay unzoomed.
    FFaktor = FZoom / 100.0;
    FScale = FDy / FPageHeight * FFaktor;
    int32_t cx = 0;
    int32_t cy = 0;
    // Without centring the sheet starts at the control's top-left corner.
    if (FCentered) {
        cy = RoundI((h - FDy * FFaktor) / 2);
        cx = RoundI((w - FDx * FFaktor) / 2);
    }
    // The sheet rectangle is clamped to the control: a negative centring offset becomes 0 and the
    // size is cut to the control. At a high zoom it therefore covers only the visible part.
    FSheetRect = Bounds(std::max(0, cx), std::max(0, cy), std::min(w, RoundI(FDx * FFaktor)),
                        std::min(h, RoundI(FDy * FFaktor)));
    // Pixels per millimetre at zoom 100; the zoom factor is applied separately by the conversions.
    FScaleX = FDx / FPageWidth;
    FScaleY = FDy / FPageHeight;
    // Uses the unclamped origin and the zoomed scale, so the printable rectangle may reach outside
    // the control.
    FPrintRect = Bounds(cx + RoundI(FOffsetX * FScale), cy + RoundI(FOffsetY * FScale), RoundI(FPrintWidth * FScale),
                        RoundI(FPrintHeight * FScale));
    // The buffer is reallocated only when the size changed; the Invalidate below has it rendered
    // anew.
    if (FBuffer.size() != size())
        FBuffer = QImage(size(), QImage::Format_RGB32);
    Invalidate();
}

int32_t TPreview::PixelsToUnitsX(int32_t A) const
{
    // Example: ScaleX 1.01, zoom 100, PrintScale 100: 101 pixels give 101*100/1.01 = 10000 units,
    // i.e. 100 mm.
    if (FScaleX == 0 || FZoom == 0)
        return 0;
    return RoundI(A * double(FPrintScale) / FScaleX / (FZoom / 100.0));
}

int32_t TPreview::PixelsToUnitsY(int32_t A) const
{
    if (FScaleY == 0 || FZoom == 0)
        return 0;
    return RoundI(A * double(FPrintScale) / FScaleY / (FZoom / 100.0));
}

int32_t TPreview::MouseXToMM(int32_t X) const
{
    // Makes the pixel relative to the sheet origin including the scroll offset, then adds the user
    // offset converted from millimetres to units.
    return PixelsToUnitsX(X + FOffsetH - FSheetRect.Left) + FUserOffsetX * FPrintScale;
}

int32_t TPreview::MouseYToMM(int32_t Y) const
{
    return PixelsToUnitsY(Y + FOffsetV - FSheetRect.Top) + FUserOffsetY * FPrintScale;
}

TPoint TPreview::SheetPosToWinPos(const TPoint& P) const
{
    if (FPrintScale == 0)
        return {};
    // Example: 1000 units with ScaleX 1.01, PrintScale 100 and zoom 200 give 1000*1.01/100*2 ≈ 20
    // pixels.
    return {RoundI(P.X * FScaleX / FPrintScale * FZoom / 100.0), RoundI(P.Y * FScaleY / FPrintScale * FZoom / 100.0)};
}

TRect TPreview::SheetRectToWinRect(const TRect& R) const
{
    const TPoint tl = SheetPosToWinPos({R.Left, R.Top});
    const TPoint br = SheetPosToWinPos({R.Right, R.Bottom});
    // Both corners are scaled alone, so the result is relative to the sheet origin, not the
    // control.
    return {tl.X, tl.Y, br.X, br.Y};
}

float TPreview::GetOffsetH() const
{
    if (FScaleX == 0)
        return 0;
    // The same conversion as PixelsToUnitsX, but without rounding, so fractional offsets survive.
    return float(FOffsetH * double(FPrintScale) / FScaleX / (FZoom / 100.0));
}

float TPreview::GetOffsetV() const
{
    if (FScaleY == 0)
        return 0;
    return float(FOffsetV * double(FPrintScale) / FScaleY / (FZoom / 100.0));
}

TRect TPreview::VisibleSheetRect() const
{
    // Unlike PageRect, no user offset is added here, and the scroll offset is subtracted rather
    // than added.
    return {PixelsToUnitsX(FSheetRect.Left - FOffsetH), PixelsToUnitsY(FSheetRect.Top - FOffsetV),
            PixelsToUnitsX(FSheetRect.Right - FOffsetH), PixelsToUnitsY(FSheetRect.Bottom - FOffsetV)};
}

TRect TPreview::PageRect() const
{
    // Each edge goes through the mouse conversion, so the scroll and user offsets are included.
    return {MouseXToMM(FSheetRect.Left), MouseYToMM(FSheetRect.Top), MouseXToMM(FSheetRect.Right),
            MouseYToMM(FSheetRect.Bottom)};
}

TRect TPreview::VisibleRect() const
{
    return {MouseXToMM(FPrintRect.Left), MouseYToMM(FPrintRect.Top), MouseXToMM(FPrintRect.Right),
            MouseYToMM(FPrintRect.Bottom)};
}

double TPreview::PixelsPerUnit() const
{
    // The inverse of the factor PixelsToUnits divides by, i.e. pixels per layout unit at the
    // current zoom.
    return FPrintScale == 0 ? 0 : FScaleX * FZoom / 100.0 / FPrintScale;
}

// ------------------------------------------------------------------ mapping

QTransform TPreview::Mapping(const TRect* RotRect) const
{
    // The page size in layout units, e.g. 297 mm at PrintScale 100 gives 29700.
    const double windowW = double(FPageWidth) * FPrintScale;
    const double windowH = double(FPageHeight) * FPrintScale;
    // An empty page gives a transform that maps everything to one point, avoiding a division by
    // zero.
    if (windowW == 0 || windowH == 0)
        return QTransform::fromScale(0, 0);
    // The zoomed sheet size is rounded to whole pixels first, so the full page spans the same
    // pixels as SheetRect. Example: 300/29700 ≈ 0.0101 pixels per unit.
    double sx = RoundI(FDx * FZoom / 100.0) / windowW;
    double sy = RoundI(FDy * FZoom / 100.0) / windowH;
    // The device origin is the sheet's corner moved by the scroll offsets; the window origin is
    // the user offset in units.
    double originX = FSheetRect.Left - FOffsetH;
    double originY = FSheetRect.Top - FOffsetV;
    const double windowX = double(FUserOffsetX) * FPrintScale;
    const double windowY = double(FUserOffsetY) * FPrintScale;
    if (RotRect) {
        // The bottom right corner, mapped so far, becomes the origin of a
        // viewport running the other way.
        const double px = originX + (RotRect->Right - windowX) * sx;
        // With the negated scales, the window origin lands where RotRect's bottom right was, and
        // RotRect's bottom right lands on the sheet origin.
        const double py = originY + (RotRect->Bottom - windowY) * sy;
        originX = px;
        originY = py;
        sx = -sx;
        sy = -sy;
    }
    // device = origin + (p - window origin) * scale
    return QTransform(sx, 0, 0, sy, originX - windowX * sx, originY - windowY * sy);
}

void TPreview::SetMapping(QPainter& Canvas, const TRect* RotRect)
{
    // Zoomed sheet height in pixels over the page height in inches. Example: 300 / (297/25.4) ≈
    // 25.7 pixels per inch.
    if (FPageHeight != 0)
        FPixelsPerInch = FDy * FZoom / 100.0 / (FPageHeight / 25.4);
    Canvas.resetTransform();
    // The clip is set while the transform is still the identity, so it is in pixels. One extra
    // pixel keeps lines on the right and bottom sheet edges visible.
    Canvas.setClipRect(QRect(FSheetRect.Left, FSheetRect.Top, FSheetRect.Width() + 1, FSheetRect.Height() + 1));
    Canvas.setTransform(Mapping(RotRect));
}

void TPreview::ResetMapping(QPainter& Canvas)
{
    Canvas.resetTransform();
    Canvas.setClipping(false);
}

QPainter* TPreview::PrepareCanvas(const TRect* RotRect)
{
    // During Paint, the painter of the running paint is returned as it stands, with the mapping
    // Paint gave it.
    if (FPainting)
        return FPaintCanvas;
    // The buffer's painter is created on demand and lives until RestoreCanvas or the next Paint.
    // With a null buffer, callers get nullptr.
    if (!FDirectCanvas) {
        if (FBuffer.isNull())
            return nullptr;
        FDirectCanvas = std::make_unique<QPainter>(&FBuffer);
    }
    // The mapping is applied again on every call, so a new RotRect takes effect on a painter that
    // is already open.
    SetMapping(*FDirectCanvas, RotRect);
    return FDirectCanvas.get();
}

void TPreview::RestoreCanvas()
{
    if (!FDirectCanvas)
        return;
    // Ending the painter finishes drawing on the buffer before update() copies it to the screen.
    FDirectCanvas.reset();
    update();
}

void TPreview::DrawSelectRect(const TRect& R)
{
    // The corners become device pixels because paintEvent draws the overlay on an unmapped
    // painter.
    const QTransform map = Mapping(nullptr);
    const QPointF tl = map.map(QPointF(R.Left, R.Top));
    const QPointF br = map.map(QPointF(R.Right, R.Bottom));
    TOverlayItem item;
    item.Kind = TOverlayItem::okPolyline;
    item.PenColor = 0xFF000000;
    item.PenStyle = int32_t(Qt::DotLine);
    // Five points: the polyline returns to its start to close the band.
    item.Points = {tl, {br.x(), tl.y()}, br, {tl.x(), br.y()}, tl};
    Overlay().Toggle(item);
    OverlayChanged();
}

void TPreview::DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    DrawSelectRect(TRect{Left, Top, Right, Bottom});
}

void TPreview::GetTextRect(const QString& Text, const QFont& TextFont, TRect& TextRect, int Flags)
{
    // Points of the paper at the zoom shown, measured in device pixels.
    if (FPageHeight != 0)
        FPixelsPerInch = FDy * FZoom / 100.0 / (FPageHeight / 25.4);
    QFont font(TextFont);
    // A font given in pixels is taken as 96 dpi, e.g. 16 pixels become 12 points.
    const double points = TextFont.pointSizeF() > 0 ? TextFont.pointSizeF() : TextFont.pixelSize() * 72.0 / 96.0;
    // Example: 12 points at 25.7 pixels per inch give 4.28, so 4 pixels; the size is never below
    // 1.
    font.setPixelSize(std::max(1, RoundI(points * FPixelsPerInch / 72.0)));
    const QTransform map = Mapping(nullptr);
    bool invertible = false;
    const QTransform back = map.inverted(&invertible);
    // With a zero scale the transform cannot be inverted, and TextRect is left unchanged.
    if (!invertible)
        return;
    // Measured in device pixels, matching the pixel-sized font, then mapped back to units.
    const QRectF device = map.mapRect(QRectF(TextRect.Left, TextRect.Top, TextRect.Width(), TextRect.Height()));
    const QRectF measured = QFontMetricsF(font).boundingRect(device, Flags, Text);
    const QRectF units = back.mapRect(measured);
    TextRect = {RoundI(units.left()), RoundI(units.top()), RoundI(units.right()), RoundI(units.bottom())};
}

// --------------------------------------------------------------- user sizes

void TPreview::SetUserSize(int32_t Height, int32_t Width)
{
    Height = std::max(1, Height);
    Width = std::max(1, Width);
    if (Height == FUserHeight && Width == FUserWidth)
        return;
    FUserHeight = Height;
    FUserWidth = Width;
    // In printer mode the value is only stored; the printer's page stays in use.
    if (!FPrinterPage)
        Resize();
}

// Unlike the two-argument form, this always applies its values, and the borders are not clamped.
void TPreview::SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY)
{
    FUserHeight = std::max(1, Height);
    FUserWidth = std::max(1, Width);
    FUserBorderX = BorderX;
    FUserBorderY = BorderY;
    if (!FPrinterPage)
        Resize();
}

void TPreview::SetViewport(double Width, double Height, double OffsetX, double OffsetY)
{
    // The offsets only take effect at the repaint that SetUserSize causes; in printer mode nothing
    // asks for one.
    FUserOffsetX = RoundI(OffsetX);
    FUserOffsetY = RoundI(OffsetY);
    // Width and height swap places because SetUserSize takes the height first; the borders are
    // reset to 0.
    SetUserSize(RoundI(Height), RoundI(Width), 0, 0);
}

// --------------------------------------------------------------- properties

void TPreview::SetAcceptFiles(bool Value)
{
    if (Value == FAcceptFiles)
        return;
    FAcceptFiles = Value;
    // Qt then delivers drag events; dragEnterEvent still checks for local files.
    setAcceptDrops(Value);
}

void TPreview::SetCentered(bool Value)
{
    if (Value == FCentered)
        return;
    FCentered = Value;
    // Resize skips its repaint in a control that is too small; the Invalidate covers that case.
    Resize();
    Invalidate();
}

void TPreview::SetPrinterPage(bool Value)
{
    if (Value == FPrinterPage)
        return;
    // Turning the mode on holds only while a printer is usable; otherwise the flag stays false and
    // another request tries again.
    FPrinterPage = Value && LayoutPrinterUsable();
    Resize();
}

void TPreview::SetSheetColor(TColor Value)
{
    if (Value == FSheetColor)
        return;
    FSheetColor = Value;
    Invalidate();
}

void TPreview::SetShowPrintRect(bool Value)
{
    if (Value == FShowPrintRect)
        return;
    FShowPrintRect = Value;
    Invalidate();
}

void TPreview::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Invalidate();
}

void TPreview::SetUserBorderX(int32_t Value)
{
    if (Value == FUserBorderX)
        return;
    FUserBorderX = Value;
    if (!FPrinterPage)
        Resize();
}

void TPreview::SetUserBorderY(int32_t Value)
{
    if (Value == FUserBorderY)
        return;
    FUserBorderY = Value;
    if (!FPrinterPage)
        Resize();
}

void TPreview::SetUserHeight(int32_t Value)
{
    Value = std::max(1, Value);
    if (Value == FUserHeight)
        return;
    FUserHeight = Value;
    if (!FPrinterPage)
        Resize();
}

void TPreview::SetUserWidth(int32_t Value)
{
    Value = std::max(1, Value);
    if (Value == FUserWidth)
        return;
    FUserWidth = Value;
    if (!FPrinterPage)
        Resize();
}

void TPreview::SetUserOffsetX(int32_t Value)
{
    if (Value == FUserOffsetX)
        return;
    FUserOffsetX = Value;
    // The user offset enters only the mapping and the conversions, not the geometry, so a repaint
    // is enough.
    Invalidate();
}

void TPreview::SetUserOffsetY(int32_t Value)
{
    if (Value == FUserOffsetY)
        return;
    FUserOffsetY = Value;
    Invalidate();
}

void TPreview::SetZoom(int32_t Value)
{
    // Values below 50 percent become 50; there is no upper bound.
    Value = std::max(50, Value);
    if (Value == FZoom)
        return;
    FZoom = Value;
    // Resize recomputes the zoom factor, the scale and both rectangles.
    Resize();
}

void TPreview::SetOffsetH(int32_t Value)
{
    if (Value == FOffsetH)
        return;
    // The scroll offsets are pixels, read only by the mapping and the conversions.
    FOffsetH = Value;
    Invalidate();
}

void TPreview::SetOffsetV(int32_t Value)
{
    if (Value == FOffsetV)
        return;
    FOffsetV = Value;
    Invalidate();
}

// ----------------------------------------------------------------- painting

void TPreview::Invalidate()
{
    // Makes the next paintEvent render the buffer anew instead of just copying it.
    FSheetDirty = true;
    // Inside a paint event, the update is posted through the event loop so that it arrives after
    // the current paint.
    if (FInPaintEvent)
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    else
        update();
}

void TPreview::InvalidateRect(const TGPRectF&)
{
    // The buffer is painted whole, so any part asks for a sheet repaint.
    Invalidate();
}

void TPreview::PaintBackground(QPainter& Canvas)
{
    // With a style, the whole buffer gets a fixed colour; Paint later covers the sheet unless it
    // is transparent.
    if (StyleServicesEnabled()) {
        Canvas.fillRect(FBuffer.rect(), StyledBackground);
        return;
    }
    // The bands around R only: the sheet itself is never erased.
    const QRect all = FBuffer.rect();
    const QRect r = ToQRect(FShowPrintRect ? FPrintRect : FSheetRect);
    const QColor color = ColorToQColor(FColor);
    // Left and right bands span the full height; top and bottom bands span only the rectangle's
    // width. Example: buffer 408 wide, rectangle from 98 with width 212: the right band starts at
    // 310 and is 98 wide.
    Canvas.fillRect(QRect(all.left(), all.top(), std::max(0, r.left() - all.left()), all.height()), color);
    Canvas.fillRect(QRect(r.left() + r.width(), all.top(), std::max(0, all.right() + 1 - r.left() - r.width()),
                          all.height()),
                    color);
    Canvas.fillRect(QRect(r.left(), all.top(), r.width(), std::max(0, r.top() - all.top())), color);
    Canvas.fillRect(QRect(r.left(), r.top() + r.height(), r.width(), std::max(0, all.bottom() + 1 - r.top() - r.height())),
                    color);
    // The margins of the sheet outside the printable area stay hatched, because Paint then fills
    // only PrintRect with the sheet colour.
    if (FShowPrintRect) {
        const QRect sheet = ToQRect(FSheetRect);
        Canvas.fillRect(sheet, Qt::white);
        Canvas.fillRect(sheet, QBrush(Qt::red, Qt::BDiagPattern));
    }
}

void TPreview::Paint()
{
    // A nested call, e.g. from OnPaint, is only recorded; the guard repaints once at the end.
    if (FPainting) {
        FMustRefresh = true;
        return;
    }
    TPaintGuard guard(FPainting, FMustRefresh, *this);
    // Cleared before OnPaint, so an Invalidate from OnPaint marks the sheet again and leads to a
    // further paint.
    FSheetDirty = false;
    // Closes a direct canvas so that the buffer has only one painter.
    FDirectCanvas.reset();
    if (FBuffer.size() != size())
        FBuffer = QImage(size(), QImage::Format_RGB32);
    if (FBuffer.isNull())
        return;
    // The buffer copy of the sheet erases inverted marks; the editor draws
    // them again after the paint.
    Overlay().Clear();
    {
        QPainter canvas(&FBuffer);
        PaintBackground(canvas);
        // A transparent sheet keeps the background that PaintBackground left.
        if (!FTransparent)
            canvas.fillRect(ToQRect(FShowPrintRect ? FPrintRect : FSheetRect), ColorToQColor(FSheetColor));
        // A pen width of 0 is cosmetic in Qt: one pixel wide whatever the transform.
        canvas.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        canvas.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        SetMapping(canvas, nullptr);
        // TCanvasReset is declared after the painter, so it clears PaintCanvas before the painter
        // is destroyed, also when OnPaint throws.
        FPaintCanvas = &canvas;
        struct TCanvasReset {
            QPainter*& Canvas;
            ~TCanvasReset() { Canvas = nullptr; }
        } reset{FPaintCanvas};
        if (OnPaint)
            OnPaint(this);
        ResetMapping(canvas);
    }
    // Inside paintEvent the buffer is copied right after; otherwise an update shows it.
    if (!FInPaintEvent)
        update();
}

void TPreview::paintEvent(QPaintEvent*)
{
    // Tells Invalidate and Paint that a paint event is running; the struct clears the flag on
    // every exit.
    FInPaintEvent = true;
    struct TFlagReset {
        bool& Flag;
        ~TFlagReset() { Flag = false; }
    } reset{FInPaintEvent};
    // Only a dirty sheet is rendered again; a plain expose just copies the buffer.
    if (FSheetDirty)
        Paint();
    QPainter painter(this);
    painter.drawImage(0, 0, FBuffer);
    // The overlay is drawn over the copy on the widget, so its marks never enter the buffer.
    Overlay().Paint(painter);
}

void TPreview::resizeEvent(QResizeEvent*) { Resize(); }

// -------------------------------------------------------------------- mouse

void TPreview::mousePressEvent(QMouseEvent* Event) { Press(*Event, 0); }

void TPreview::Press(const QMouseEvent& Event, TShiftState Extra)
{
    TMouseButton button;
    // Buttons that MouseButtonOf does not map are ignored, and no press is recorded for them.
    if (!MouseButtonOf(Event, button))
        return;
    // Recorded so that the release can tell a click from a release whose press happened elsewhere.
    FPressed = true;
    const QPoint p = Event.position().toPoint();
    if (OnMouseDown)
        OnMouseDown(this, button, TShiftState(ShiftStateOf(Event) | Extra), FRawMousePos ? p.x() : MouseXToMM(p.x()),
                    FRawMousePos ? p.y() : MouseYToMM(p.y()));
}

void TPreview::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), FRawMousePos ? p.x() : MouseXToMM(p.x()),
                    FRawMousePos ? p.y() : MouseYToMM(p.y()));
    // While captured, Qt's implicit grab delivers moves outside the control; leaving the bounds
    // counts as leaving.
    if (FMouseCapture && !rect().contains(p))
        MouseLeaving();
}

void TPreview::mouseReleaseEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    // A click needs a press in this control, the left button, and a release inside the bounds.
    const bool click = FPressed && button == mbLeft && rect().contains(p);
    FPressed = false;
    if (click && OnClick)
        OnClick(this);
    if (OnMouseUp)
        OnMouseUp(this, button, ShiftStateOf(*Event), FRawMousePos ? p.x() : MouseXToMM(p.x()),
                  FRawMousePos ? p.y() : MouseYToMM(p.y()));
}

void TPreview::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double click carries the double state, as the
    // press handlers tell it from a first press by it.
    if (OnDblClick)
        OnDblClick(this);
    // OnDblClick fires before the press that carries ssDouble.
    Press(*Event, ssDouble);
}

void TPreview::leaveEvent(QEvent*)
{
    // Qt's implicit grab keeps the moves while a button is held; without a
    // button the leave event tells that the mouse is gone.
    if (FMouseCapture)
        MouseLeaving();
}

void TPreview::MouseLeaving()
{
    // The capture is cleared first, so OnMouseLeaving fires once per capture.
    FMouseCapture = false;
    if (OnMouseLeaving)
        OnMouseLeaving(this);
}

// ------------------------------------------------------------ dropped files

QStringList TPreview::LocalFiles(const QMimeData* Data)
{
    QStringList files;
    if (!Data)
        return files;
    // URLs that are not local files are skipped.
    for (const QUrl& url : Data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

void TPreview::dragEnterEvent(QDragEnterEvent* Event)
{
    // A drag is refused while the property is off or when no local file is offered.
    if (FAcceptFiles && !LocalFiles(Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TPreview::dropEvent(QDropEvent* Event)
{
    // The drop is always taken from the shell, handled or not.
    Event->acceptProposedAction();
    // DropFiles may still do nothing, e.g. without OnDropFiles or when no files were offered.
    DropFiles(LocalFiles(Event->mimeData()), Event->position().toPoint());
}

void TPreview::DropFiles(const QStringList& Files, const QPoint& Pos)
{
    if (!OnDropFiles || Files.isEmpty())
        return;
    // The drop is accepted unless OnAcceptFiles clears the flag.
    bool accept = true;
    if (OnAcceptFiles)
        OnAcceptFiles(this, Files, accept);
    if (!accept)
        return;
    // The position is given in layout units unless RawMousePos asks for pixels.
    const TPoint drop =
        FRawMousePos ? TPoint{Pos.x(), Pos.y()} : TPoint{MouseXToMM(Pos.x()), MouseYToMM(Pos.y())};
    OnDropFiles(this, Files, drop);
}
