#pragma once

#include "calendar_data/sternzeichen.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/list.h"

class TFontInfo;
class TGPGraphicsPath;
class TMyGraphics;

// Writes the signs of Liste in lines within Rect in the font of FontInfo
// and its colour: per sign an optional colour box (filled like the band,
// whether the sign is shown or not), its symbol, its shown name and its
// date range "(von - bis)". Signs follow each other on a line while they
// fit, a separator's width apart ("  •  " between them with MitTrenner);
// a sign wider than Rect stands alone on its line. HAusrichtung and
// VAusrichtung: 0 left or top, 1 centred, 2 right or bottom. Every box
// and text drawn is added to Pfad as well, when there is one.
void ZeichneSternzeichen(TMyGraphics& Graphics, const TFontInfo& FontInfo, const TGPRectF& Rect,
                         const TList<TSternzeichen>& Liste, bool MitFarbe, bool MitSymbol, bool MitName, bool MitDatum,
                         bool MitTrenner, bool MitMonat, bool Nullen, int HAusrichtung, int VAusrichtung,
                         TGPGraphicsPath* Pfad);
