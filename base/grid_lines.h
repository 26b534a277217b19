#pragma once

// Horizontal and vertical lines drawn with a pen the caller keeps, so that
// many grid lines share one pen: a missing pen is made, an existing one
// takes the colour and width.

#include "platform/gdiplus/gp_image_types.h"

#include <memory>

class TGPPen;
class TMyGraphics;

// Width in world units of the drawing context.
void DrawHorzLine(TMyGraphics& Graphics, std::unique_ptr<TGPPen>& Pen, float Width, ARGB Color, float X1, float X2,
                  float Y);
void DrawVertLine(TMyGraphics& Graphics, std::unique_ptr<TGPPen>& Pen, float Width, ARGB Color, float X, float Y1,
                  float Y2);
