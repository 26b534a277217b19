#pragma once

// Widget fonts turned on a GDI device context, for the printer and preview
// code that writes rotated texts with plain GDI.

#include "platform/gdi/gdi_dc.h"
#include "platform/vcl/colors.h"

#include <QFont>

// A new font handle of Font's description with escapement and orientation
// Angle (tenths of a degree); 0 for a nil font. The caller deletes it.
HFONT CreateRotatedFont(const QFont* Font, int32_t Angle);
// Selects the rotated font into Canvas and sets the text colour to Color
// (system colours resolved). On a viewport mirrored in both axes the angle
// turns by 180 degrees. Returns the font that was selected before.
HFONT SelectRotatedFont(TGdiDC& Canvas, const QFont& Font, TColor Color, int32_t Angle);
// Selects OldFont back (when not 0) and deletes the rotated font it
// replaces; then the text colour is the canvas font's again (the painter's
// pen colour).
void RestoreCanvasFont(TGdiDC& Canvas, HFONT OldFont);
