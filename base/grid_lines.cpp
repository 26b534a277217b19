/*
 * Draws horizontal and vertical lines through one caller-owned pen, which is created on first use
 * and then just recoloured and resized.
 */
#include "base/grid_lines.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"

namespace {

// Reusing the caller's pen saves making a new one for every grid line.
void PreparePen(std::unique_ptr<TGPPen>& Pen, float Width, ARGB Color)
{
    if (!Pen) {
        Pen = std::make_unique<TGPPen>(Color, Width);
        return;
    }
    Pen->SetColor(Color);
    Pen->SetWidth(Width);
}

}  // namespace

void DrawHorzLine(TMyGraphics& Graphics, std::unique_ptr<TGPPen>& Pen, float Width, ARGB Color, float X1, float X2,
                  float Y)
{
    PreparePen(Pen, Width, Color);
    Graphics.DrawLine(Pen.get(), X1, Y, X2, Y);
}

void DrawVertLine(TMyGraphics& Graphics, std::unique_ptr<TGPPen>& Pen, float Width, ARGB Color, float X, float Y1,
                  float Y2)
{
    PreparePen(Pen, Width, Color);
    Graphics.DrawLine(Pen.get(), X, Y1, X, Y2);
}
