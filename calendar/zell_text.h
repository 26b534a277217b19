#pragma once

// An aligned text in a rectangle of a day cell, optionally turned about
// the rectangle's centre: shared by the day cells of every calendar object.

#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

class TFontInfo;
class TMyGraphics;

// Laid out as one block in R (or in the bounds of R turned by Angle
// degrees), wrapped and trimmed at words, and cut at Clip (R when none);
// the size of the text drawn.
TGPSizeF ZeichneZellTextAusr(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& R,
                             StringAlignment HorzAlignment, StringAlignment VertAlignment, float Angle,
                             const TGPRectF* Clip = nullptr);
