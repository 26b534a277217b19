#pragma once

// The small corner pictures of the frame-line page's corner list: the top
// left corner of a frame whose left side comes up from the bottom middle of
// S and whose top side runs out to its right middle, drawn with the
// canvas' pen (and its brush inside closed figures).

#include "decoration/rahmen_ecken.h"
#include "platform/vcl/geometry_types.h"

class TGdiDC;

void DrawCornerPreview(TGdiDC& Canvas, const TRect& S, TRLEckenTyp Typ);
