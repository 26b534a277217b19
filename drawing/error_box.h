#pragma once

// The mark of an object that cannot be drawn as it stands (a barcode that
// does not fit its rectangle, a text it cannot encode): a red frame with
// both diagonals and the reason in red on white in its middle.

#include "platform/gdiplus/gp_types.h"

#include <QString>

class TGPFontInfo;
class TMyGraphics;

// Rect grown by 10 units on each side is outlined with a red pen of width
// 10 and crossed by its diagonals; Text is centred in it on its measured
// box filled white. Uses the shared pen and brush (the brush is left red).
void DrawErrorBox(TMyGraphics& Graphics, const TGPFontInfo& Font, const TGPRectF& Rect, const QString& Text);
