/*
 * Sets up GDI+ drawing contexts over a screen painter, a printer or an image, and adds helpers for
 * rotation, offset paths and rounded rectangles. Painter and printer contexts draw in millimetres
 * scaled by FFaktor, with antialiased text and lines and an optional white clear. Image contexts
 * draw in plain pixels. The many rounded-rectangle overloads funnel into a few path-building or
 * segment-drawing versions.
 */
#include "drawing/my_graphics.h"

#include "base/basics_forms.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/printer_device.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_region.h"

#include <cmath>
#include <numbers>

namespace {

float FaktorFor(int32_t dpi)
{
    // Millimetres per pixel at the given dpi, with 0 or negative falling back to 96. 96 gives
    // 0.2646 and 600 gives 0.0423.
    return 25.4f / float(dpi > 0 ? dpi : 96);
}

QPainter* PrinterCanvas(TPrinterDevice* printer)
{
    return printer ? printer->Canvas() : nullptr;
}

}  // namespace

TMyGraphics::TMyGraphics(QPainter* Canvas, bool DoClear, bool InPixel)
    : TGPGraphics(Canvas), FFaktor(FaktorFor(ScreenDPI))
{
    SetUp(DoClear, InPixel);
}

TMyGraphics::TMyGraphics(TPrinterDevice* Printer, bool DoClear)
    : TGPGraphics(PrinterCanvas(Printer)), FFaktor(FaktorFor(Printer ? Printer->LogPixelsX() : ScreenDPI))
{
    SetUp(DoClear, false);
}

TMyGraphics::TMyGraphics(TGPImage* Image) : TGPGraphics(Image), FFaktor(FaktorFor(ScreenDPI))
{
    // Pixel units only; none of the smoothing, text hint or clear that SetUp adds.
    SetPageUnit(UnitPixel);
}

void TMyGraphics::SetUp(bool DoClear, bool InPixel)
{
    if (InPixel) {
        SetPageUnit(UnitPixel);
    } else {
        SetPageUnit(UnitMillimeter);
        // At 96 dpi one page unit is 0.2646 mm, the size of one 96-dpi pixel.
        SetPageScale(FFaktor);
    }
    SetTextRenderingHint(TextRenderingHintAntiAlias);
    SetSmoothingMode(SmoothingModeAntiAlias);
    if (DoClear)
        Clear(0xFFFFFFFF);
}

std::unique_ptr<TGPBitmap> TMyGraphics::CreateBitmap(float Width, float Height)
{
    double w = Width;
    double h = Height;
    // Outside pixel units, Width and Height count 254 per inch, so 508 at 96 dpi gives 192 pixels.
    // ceil rounds partial pixels up: 10.2 becomes 11.
    if (GetPageUnit() != UnitPixel) {
        w = w / 254 * GetDpiX();
        h = h / 254 * GetDpiY();
    }
    return std::make_unique<TGPBitmap>(int32_t(std::ceil(w)), int32_t(std::ceil(h)), PixelFormat32bppARGB);
}

void TMyGraphics::RotateDeg(const TGPPointF& Center, float Angle)
{
    // Angle 0 leaves the transform untouched.
    if (Angle == 0)
        return;
    // Translate, rotate, then translate back, so the rotation turns about Center rather than the
    // origin.
    TranslateTransform(Center.X, Center.Y);
    RotateTransform(Angle);
    TranslateTransform(-Center.X, -Center.Y);
}

void TMyGraphics::RotateRad(const TGPPointF& Center, double Angle)
{
    // Radians to degrees: π/2 becomes 90.
    RotateDeg(Center, float(Angle * 180 / std::numbers::pi));
}

void TMyGraphics::NoRotation()
{
    TGPMatrix world;
    GetTransform(&world);
    const auto m = world.GetElements();
    // m[1] is the matrix's second element; when it is 0 there is no rotation term to undo.
    if (m[1] == 0)
        return;
    // atan2 keeps the angle right under scaling, where the cosine alone
    // would be scaled too (and leave arccos's domain beyond 1).
    const double angle = std::atan2(double(m[1]), double(m[0])) * 180 / std::numbers::pi;
    RotateTransform(float(-angle));
}

void TMyGraphics::MultiplyMatrix(const TGPMatrix& Matrix, MatrixOrder Order)
{
    MultiplyTransform(&Matrix, Order);
}

TRect TMyGraphics::GetRegionRect(const TGPRegion& Region) const
{
    TGPRect bounds;
    Region.GetBounds(bounds);
    return GPRectToRect(bounds);
}

Status TMyGraphics::DrawPath(const TGPPen* Pen, const TGPGraphicsPath& Path, const TGPPointF& Pos)
{
    // The caller's path is cloned, so the offset never changes it.
    auto moved = Path.Clone();
    Translate(*moved, Pos.X, Pos.Y);
    return DrawPath(Pen, moved.get());
}

Status TMyGraphics::FillPath(const TGPBrush* Brush, const TGPGraphicsPath& Path, const TGPPointF& Pos)
{
    auto moved = Path.Clone();
    Translate(*moved, Pos.X, Pos.Y);
    return FillPath(Brush, moved.get());
}

Status TMyGraphics::DrawRoundedRect(const TGPPen* Pen, const TGPRectF& Rect, float RX, float RY)
{
    TGPGraphicsPath path;
    AddRoundRectF(path, Rect, RX, RY);
    return DrawPath(Pen, &path);
}

Status TMyGraphics::DrawRoundedRect(const TGPPen* Pen, float X, float Y, float Width, float Height, float RX, float RY)
{
    return DrawRoundedRect(Pen, MakeRectF(X, Y, Width, Height), RX, RY);
}

Status TMyGraphics::DrawRoundedRect(const TGPPen* Pen, const TGPRect& Rect, int32_t RX, int32_t RY)
{
    return DrawRoundedRect(Pen, Rect.X, Rect.Y, Rect.Width, Rect.Height, RX, RY);
}

Status TMyGraphics::DrawRoundedRect(const TGPPen* Pen, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                    int32_t RX, int32_t RY)
{
    const float x = float(X);
    const float y = float(Y);
    const float r = float(X + Width);
    const float b = float(Y + Height);
    const float rx = float(RX);
    const float ry = float(RY);
    // Draws clockwise from the top edge, shortening each side by the radius at both ends and
    // adding the corner arcs. The first status other than Ok stops the chain and is returned. With
    // X 0, Width 100 and RX 10, the top line runs from 10 to 90 and its arc spans 80 to 100.
    Status s = DrawLine(Pen, x + rx, y, r - rx, y);
    if (s == Ok)
        s = DrawArc(Pen, r - 2 * rx, y, 2 * rx, 2 * ry, 270, 90);
    if (s == Ok)
        s = DrawLine(Pen, r, y + ry, r, b - ry);
    if (s == Ok)
        s = DrawArc(Pen, r - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry, 0, 90);
    if (s == Ok)
        s = DrawLine(Pen, r - rx, b, x + rx, b);
    if (s == Ok)
        s = DrawArc(Pen, x, b - 2 * ry, 2 * rx, 2 * ry, 90, 90);
    if (s == Ok)
        s = DrawLine(Pen, x, b - ry, x, y + ry);
    if (s == Ok)
        s = DrawArc(Pen, x, y, 2 * rx, 2 * ry, 180, 90);
    return s;
}

Status TMyGraphics::FillRoundRect(const TGPBrush* Brush, const TGPRectF& Rect, float RoundW, float RoundH)
{
    TGPGraphicsPath path;
    AddRoundRectF(path, Rect, RoundW, RoundH);
    return FillPath(Brush, &path);
}

Status TMyGraphics::FillRoundRect(const TGPBrush* Brush, const TGPRect& Rect, int32_t RoundW, int32_t RoundH)
{
    TGPGraphicsPath path;
    AddRoundRectI(path, Rect, RoundW, RoundH);
    return FillPath(Brush, &path);
}

Status TMyGraphics::FillRoundRect(const TGPBrush* Brush, const TRect& Rect, int32_t RoundW, int32_t RoundH)
{
    return FillRoundRect(Brush, MakeRect(Rect), RoundW, RoundH);
}

Status TMyGraphics::FillRoundedRect(const TGPBrush* Brush, const TGPRectF& Rect, float RX, float RY)
{
    return FillRoundedRect(Brush, Rect.X, Rect.Y, Rect.Width, Rect.Height, RX, RY);
}

Status TMyGraphics::FillRoundedRect(const TGPBrush* Brush, float X, float Y, float Width, float Height, float RX,
                                    float RY)
{
    // Built with TGPGraphicsPath2's own AddRoundRect, not the AddRoundRectF that FillRoundRect
    // uses.
    TGPGraphicsPath2 path;
    path.AddRoundRect(X, Y, Width, Height, RX, RY);
    return FillPath(Brush, &path);
}
