#pragma once

// The drawing context every paint operation receives: a GDI+ graphics with
// the program's units. In millimetre mode the page unit is the millimetre
// and the page scale Faktor, 25.4 / the reference resolution, so that one
// world unit is one pixel of that resolution; in pixel mode a world unit
// is a device pixel and Faktor keeps 25.4 / the screen resolution. The
// context never owns its painter, printer or image; what its operations
// create (bitmaps, paths) belongs to the caller. Drawing returns the GDI+
// status and raises nothing.

#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/geometry_types.h"

#include <memory>

class TGPBitmap;
class TPrinterDevice;

class TMyGraphics : public TGPGraphics {
public:
    // On a painter its caller keeps; the painter's transform is the
    // owner's mapping and stays as it is. Anti-aliased text and shapes;
    // DoClear paints the surface opaque white.
    TMyGraphics(QPainter* Canvas, bool DoClear, bool InPixel);
    // On the printer's canvas, in millimetre mode at the printer's
    // horizontal resolution.
    TMyGraphics(TPrinterDevice* Printer, bool DoClear);
    // On a picture's pixels, in pixel mode with GDI+'s default settings.
    explicit TMyGraphics(TGPImage* Image);

    float Faktor() const { return FFaktor; }
    void SetFaktor(float Value) { FFaktor = Value; }

    // A new transparent 32-bit ARGB bitmap: Width × Height pixels (rounded
    // up) in pixel mode, otherwise Width and Height in tenths of a
    // millimetre at this graphics' resolution.
    std::unique_ptr<TGPBitmap> CreateBitmap(float Width, float Height);

    // Later drawing turns by Angle about Center (clockwise on the page);
    // an angle of 0 leaves the transform exactly as it is.
    void RotateDeg(const TGPPointF& Center, float Angle);
    void RotateRad(const TGPPointF& Center, double Angle);
    // Takes the rotation out of the world transform, keeping translation
    // and scale.
    void NoRotation();
    void MultiplyMatrix(const TGPMatrix& Matrix, MatrixOrder Order);
    // The region's integer bounds.
    TRect GetRegionRect(const TGPRegion& Region) const;

    using TGPGraphics::DrawPath;
    using TGPGraphics::FillPath;
    // A copy of Path moved by Pos; Path itself is unchanged.
    Status DrawPath(const TGPPen* Pen, const TGPGraphicsPath& Path, const TGPPointF& Pos);
    Status FillPath(const TGPBrush* Brush, const TGPGraphicsPath& Path, const TGPPointF& Pos);

    // The outline of AddRoundRectF.
    Status DrawRoundedRect(const TGPPen* Pen, const TGPRectF& Rect, float RX, float RY);
    Status DrawRoundedRect(const TGPPen* Pen, float X, float Y, float Width, float Height, float RX, float RY);
    // Four edges and four quarter arcs stroked one by one from the top
    // edge clockwise; the first failing stroke ends the drawing.
    Status DrawRoundedRect(const TGPPen* Pen, const TGPRect& Rect, int32_t RX, int32_t RY);
    Status DrawRoundedRect(const TGPPen* Pen, int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t RX,
                           int32_t RY);
    // Fill the AddRoundRectF or AddRoundRectI path.
    Status FillRoundRect(const TGPBrush* Brush, const TGPRectF& Rect, float RoundW, float RoundH);
    Status FillRoundRect(const TGPBrush* Brush, const TGPRect& Rect, int32_t RoundW, int32_t RoundH);
    Status FillRoundRect(const TGPBrush* Brush, const TRect& Rect, int32_t RoundW, int32_t RoundH);
    // Fill the rounded rectangle of TGPGraphicsPath2.
    Status FillRoundedRect(const TGPBrush* Brush, const TGPRectF& Rect, float RX, float RY);
    Status FillRoundedRect(const TGPBrush* Brush, float X, float Y, float Width, float Height, float RX, float RY);

private:
    // Page unit, scale and rendering settings of a canvas or printer context.
    void SetUp(bool DoClear, bool InPixel);

    float FFaktor;
};
