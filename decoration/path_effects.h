#pragma once

// Effects painted around or behind a path: offset, blurred and turned
// shadows, glows, soft rims, double and glowing outlines, extrusions,
// oversized outlines, background shapes behind text lines, and the petal
// outline of the flower pattern.
//
// Sizes and offsets are in units of the graphics' page; colours are ARGB,
// and "alpha a over C" is C with its alpha byte replaced by a. Routines
// that change settings of the graphics restore them before they return,
// also on an exception. Fills use brushes of their own, so painting may
// run on several threads at once, each on its own graphics.

#include "platform/gdiplus/gp_graphics_types.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TGPBitmap;
class TGPFontFamily;
class TGPGraphicsPath;
class TGPPen;
class TGPStringFormat;
class TMyGraphics;

enum TGPShadowDirection : int32_t { sdBottomRight = 0, sdBottomLeft = 1, sdTopLeft = 2, sdTopRight = 3 };

enum TGPBkgrShapeForm : int32_t {
    sfRectangle = 0,
    sfRoundRect = 1,
    sfLeveled = 2,
    sfHexagon = 3,
    sfRoundLabel = 4,
    sfRoundedSides = 5
};

// The largest effect size the editors lead to: a text background of the
// whole font size at the largest font size (1638 points). Effects of larger
// or non-finite sizes paint nothing.
constexpr float MaxEffectSize = 1638;

// D towards Direction: (D, D) to the bottom right, (-D, -D) to the top left.
TGPPointF DirectionOffset(TGPShadowDirection Direction, float D);
// Round joins, or mitred joins clipped at twice the pen's width.
void SetJoin(TGPPen& Pen, bool RoundJoin);

// Seeds the program-wide random generator from the clock (start-up).
void InitPathEffects();

// The soft copies of shadows and glows: a bitmap covering Rect (world units
// of a millimetre-mode graphics) of transparent Color, on which Paint draws
// with the given smoothing, blurred Passes times. Null when Rect has no
// pixels.
std::unique_ptr<TGPBitmap> BlurredBitmap(const TGPRectF& Rect, ARGB Color, SmoothingMode Smoothing, int32_t Passes,
                                         const std::function<void(TMyGraphics&)>& Paint);

// The outline turned by -Angle degrees, moved by Offset in both axes
// towards Direction and filled in Color, everywhere but inside the turned
// outline shrunk by 1 unit. Soft blurs it: the shadow is rendered into a
// bitmap of one pixel per unit, grown by Offset on every side, softened
// by four passes of the split blur and drawn back.
void DrawAngledShadow(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle, float Offset, ARGB Color,
                      TGPShadowDirection Direction, bool Soft);
// The path moved by (DX, DY) in alpha 96 over Color; soft: n = the
// smaller offset rounded copies stepping one unit back towards the path,
// the farthest faintest (alpha 96 div n, 2 × that, ...).
void DrawPathShadow(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float DX, float DY, bool Soft, ARGB Color);
// Ceil(Size) strokes of widths 1, 2, ... over each other in alpha
// 597 div their count over Color (at most 255), densest near the path.
void DrawGlowPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Size);
// The text as a path with a glow, then filled in TextColor.
void DrawGlowText(TMyGraphics& Graphics, const QString& Text, const TGPFontFamily* FontFamily, int32_t FontStyle,
                  float EmSize, const TGPRectF& Rect, const TGPStringFormat* Format, ARGB TextColor, ARGB GlowColor,
                  float GlowSize);
// A band fading over Size around a solid core stroke of half-width
// Size × CoreRatio; the core has bevel joins unless RoundJoin.
void DrawSoftEdgeOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Size, float CoreRatio,
                         bool RoundJoin);
// The same band of GlowWidth strokes under a line of LineWidth.
void DrawGlowingOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB LineColor, ARGB GlowColor,
                        float LineWidth, float GlowWidth, bool RoundJoin);
// A stroke of 2 × (Width + OuterWidth) in OuterColor under one of
// 2 × Width in InnerColor.
void DrawDoubleOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB InnerColor, ARGB OuterColor,
                       float Width, float OuterWidth, bool RoundJoin);
// Filled copies from Depth units towards Direction back to one unit from
// the path; with Fade the farthest is faintest.
void DrawExtrusion(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Depth, bool Fade,
                   TGPShadowDirection Direction);
// The path (only its outer contours with OuterOnly) stroked Width wide and
// filled, all in Color.
void DrawOversizedPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Width, bool RoundJoin,
                       bool OuterOnly);
// Dest gets, section by marker section, the figures of Source that do not
// lie inside the figure before them (the counters of letters are left out).
void GetOuterContours(TMyGraphics& Graphics, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest);
// The background of a text line: ShapeRect (whose origin is the centre of
// DestRect) grown by the margins in the form asked, rendered at 300 dpi
// and drawn into DestRect grown to hold it; Softness fades the edges.
void DrawBackgroundShape(TMyGraphics& Graphics, const TGPRectF& DestRect, const TGPRectF& ShapeRect, ARGB Color,
                         float MarginX, float MarginY, float Softness, TGPBkgrShapeForm Form, float FormValue);
// One petal in Rect: a flat curve down the left, a full bulge back up the
// right; turned about Center by Angle radians.
void AddPetalPath(const TGPRectF& Rect, const TGPPointF& Center, float Angle, TGPGraphicsPath& Path);
