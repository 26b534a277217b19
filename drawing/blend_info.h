#pragma once

// The two-colour blend of layout objects: TBlendInfo (two ARGB colours and a
// blend kind), its stream records, and its painting with GDI+ into a path
// or a rectangle: linear, mirrored and diagonal gradients, path gradients
// of squares, rectangles, circles, ellipses and rounded shapes anchored in
// the middle or in a corner, and the conic blend. Also rows and columns of
// gradient cells from a colour list and the hue strip of the colour dialog.

#include "drawing/band_fills.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <memory>

class TGPBitmap;
class TGPGraphics;
class TGPGraphicsPath;
class TReader;
class TWriter;

class TBlendInfo : public TObject {
public:
    // Vertical, from opaque blue to opaque cyan.
    TBlendInfo() = default;
    TBlendInfo(TBlendFillType Fill, ARGB Color1, ARGB Color2);
    TBlendInfo(const TBlendInfo& Source) = default;
    TBlendInfo& operator=(const TBlendInfo& Source) = default;

    ARGB Color1() const { return FColor1; }
    ARGB Color2() const { return FColor2; }
    TBlendFillType Fill() const { return FFill; }
    void SetColor1(ARGB Value) { FColor1 = Value; }
    void SetColor2(ARGB Value) { FColor2 = Value; }
    void SetFill(TBlendFillType Value) { FFill = Value; }

    void Copy(const TBlendInfo& Source);
    // The colours with their alphas, and the kind.
    void Copy(const TColorInfo& Source);
    // Both colours opaque.
    bool IsSolidFill() const;

    // Colours as integers of their unsigned value (64-bit integers from
    // alpha 0x80 on), then the kind.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // The colour records of old layout versions.
    void ReadV2(TReader& Reader);
    void ReadV3(TReader& Reader);
    void ReadV10(TReader& Reader);

private:
    ARGB FColor1 = 0xFF0000FF;
    ARGB FColor2 = 0xFF00FFFF;
    TBlendFillType FFill = bfVert;
};

// The kinds whose colours run along a line across the rectangle they are
// laid out in, whatever the outline they fill.
bool IsLinearBlend(TBlendFillType Fill);

// The blend laid out in Rect (normally the path's bounds) filling Path.
void BlendFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect,
                   const TBlendInfo& BlendInfo);
// The blend within Rect: its geometry grows by 1 on each side, so that no
// gradient edge shows, while the clip keeps it in Rect. With UseFocus the
// path gradients take the focus scales.
void BlendFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2, TBlendFillType Fill,
                   bool UseFocus, float FocusX, float FocusY);
void BlendFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, const TBlendInfo& BlendInfo);
// The blend of Rect clipped to Path, resp. to ClipRect.
void BlendFillClippedPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect, ARGB Color1,
                          ARGB Color2, TBlendFillType Fill);
void BlendFillClippedRect(TGPGraphics& Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect, ARGB Color1,
                          ARGB Color2, TBlendFillType Fill);
void ColorInfoFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect,
                       const TColorInfo& Info);
void ColorInfoFillRect(TGPGraphics& Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect, const TColorInfo& Info);

// Wedges about Rect's centre in 129 colours: Color2 at the right, Color1 at
// the left, the same above and below. Clipped to Path, or to Rect without.
void ConicFill(TGPGraphics& Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2,
               const TGPGraphicsPath* Path = nullptr);
// Path filled from OuterColor on its boundary to InnerColor in its centre.
void PathGradientFill(TGPGraphics& Graphics, const TGPGraphicsPath& Path, ARGB InnerColor, ARGB OuterColor);
// Colour 1 at both ends, at most 80 percent of colour 2 in the middle.
std::unique_ptr<TGPLinearGradientBrush> CreateMirroredLinearBrush(const TGPRectF& Rect, ARGB Color1, ARGB Color2,
                                                                  LinearGradientMode Mode);

// Gradient cells from a colour list. ColorIndex is where the list goes on:
// each cell runs from the colour at ColorIndex to the next one (after the
// last colour comes the first), so successive calls continue the sequence.
// Count cells side by side from the left; BandWidth is not used.
void FillColorBandsH(TGPGraphics& Graphics, const TGPRectF& Rect, const TGPColors& Colors, int BandWidth, int Count,
                     int& ColorIndex);
void FillColorBandsH(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandWidth, int Count,
                     int& ColorIndex);
// Count rows from the top, BandHeight corrected to fill Rect.
void FillColorBandsV(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandHeight, int Count,
                     int& ColorIndex);
// Columns from the right edge to the left, resp. rows from the bottom up,
// each running from the next colour to the current one.
void FillColorBandsHReverse(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandWidth,
                            int Count, int& ColorIndex);
void FillColorBandsVReverse(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandHeight,
                            int Count, int& ColorIndex);

// The hue strip: 13 colours of hue 0, 30 .. 360 degrees at full
// saturation and value, left to right.
void FillHueGradient(TGPGraphics& Graphics, const TGPRectF& Rect);
