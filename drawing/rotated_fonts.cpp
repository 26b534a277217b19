/*
 * Creates GDI fonts turned by an angle in tenths of a degree and selects one into a device context
 * with a text colour. RestoreCanvasFont later deletes that font and puts back the previous one, so
 * the handle returned by SelectRotatedFont must be passed to it.
 */
#include "drawing/rotated_fonts.h"

#include "drawing/canvas_fonts.h"

#include <QPainter>

namespace {

COLORREF ColorRef(const QColor& color)
{
    return COLORREF(color.red()) | COLORREF(color.green()) << 8 | COLORREF(color.blue()) << 16;
}

}  // namespace

HFONT CreateRotatedFont(const QFont* Font, int32_t Angle)
{
    if (!Font)
        return 0;
    TGPLogFont logFont;
    FontToLogFont(Font, logFont);
    logFont.lfEscapement = Angle;
    logFont.lfOrientation = Angle;
    return CreateFontIndirect(logFont);
}

HFONT SelectRotatedFont(TGdiDC& Canvas, const QFont& Font, TColor Color, int32_t Angle)
{
    TSize extent;
    Canvas.GetViewportExtEx(extent);
    // Both axes mirrored turn the page by half a circle; the text follows.
    if (extent.cx < 0 && extent.cy < 0)
        Angle = (Angle + 1800) % 3600;
    const HFONT previous = Canvas.SelectObject(CreateRotatedFont(&Font, Angle));
    Canvas.SetTextColor(COLORREF(ColorToRGB(Color)));
    return previous;
}

void RestoreCanvasFont(TGdiDC& Canvas, HFONT OldFont)
{
    if (OldFont != 0)
        DeleteObject(Canvas.SelectObject(OldFont));
    if (Canvas.Painter())
        Canvas.SetTextColor(ColorRef(Canvas.Painter()->pen().color()));
}
