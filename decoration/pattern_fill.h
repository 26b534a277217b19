#pragma once

// The fill of one element of a decorative pattern (a petal, a star, a ray,
// a stripe, a tile): one of six kinds, with a colour list whose colours a
// pattern hands out to its elements in turn, at random or one per row.
// Each list colour has its own ready solid brush, so painting an element
// makes no brush; the random-colour kind paints with a brush of the call.

#include "base/color_names.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class TGPGraphicsPath;
class TGPTexture;
class TMyGraphics;
class TReader;
class TWriter;

enum TPatternFillType : uint8_t { pftNone, pftBlending, pftTexture, pftHatched, pftMultiColor, pftRandomColors };
constexpr int PatternFillTypeCount = pftRandomColors + 1;

// The fewest bytes an element-fill record can take: every value at its
// shortest form.
constexpr int64_t MinPatternFillRecordSize = 23;

// "Alle Farben" ... "Sehr dunkle Farben": the brightness classes as the
// preview names them.
QString RandomColorRangeName(TRandomColorRange Range);

class TPatternFill : public TObject {
public:
    // A gradient (the default one), colours 0xFFBA55D3 and 0xFFFFE4E1.
    TPatternFill();
    // One list colour, painted as a multi-colour fill.
    explicit TPatternFill(ARGB Color);
    TPatternFill(TBlendFillType Fill, ARGB Color1, ARGB Color2);
    // A deep copy whose running indices start at 0.
    TPatternFill(const TPatternFill& Source);
    explicit TPatternFill(TReader& Reader);
    TPatternFill& operator=(const TPatternFill&) = delete;

    TPatternFillType FillType() const { return FFillType; }
    void SetFillType(TPatternFillType Value) { FFillType = Value; }
    TBlendInfo& BlendInfo() { return FBlendInfo; }
    const TBlendInfo& BlendInfo() const { return FBlendInfo; }
    TGPTexture* Texture() const { return FTexture; }
    // Null gives the library's empty texture.
    void SetTexture(TGPTexture* Value);
    TGPHatchInfo& HatchInfo() { return FHatchInfo; }
    const TGPHatchInfo& HatchInfo() const { return FHatchInfo; }
    bool RandomColors() const { return FRandomColors; }
    void SetRandomColors(bool Value) { FRandomColors = Value; }
    bool LineByLine() const { return FLineByLine; }
    void SetLineByLine(bool Value) { FLineByLine = Value; }
    bool Tilt() const { return FTilt; }
    void SetTilt(bool Value) { FTilt = Value; }
    TRandomColorRange ColorRange() const { return FColorRange; }
    void SetColorRange(TRandomColorRange Value) { FColorRange = Value; }
    bool GrayAllowed() const { return FGrayAllowed; }
    void SetGrayAllowed(bool Value) { FGrayAllowed = Value; }
    int32_t ColorIdx() const { return FColorIdx; }
    int32_t LineIdx() const { return FLineIdx; }

    // 0x00FFFFFF outside the list.
    ARGB GetFillColors(int Index) const;
    // Outside the list nothing changes.
    void SetFillColors(int Index, ARGB Value);
    int ColorCount() const { return int(FFillColors.size()); }
    int FillColorsCount() const { return ColorCount(); }
    const TGPColors& FillColors() const { return FFillColors; }

    // Painting; pftNone paints nothing, and so does a multi-colour fill
    // without colours. FillBrush, when given, paints a multi-colour fill
    // without touching the running index. A hatch turns with the drawing
    // when CanRotate.
    void Fill(TMyGraphics& Graphics, const TGPRectF& OutRect, bool CanRotate, const TGPBrush* FillBrush);
    // Path filled, a gradient spanning OutRect.
    void Fill(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& Path, bool CanRotate,
              const TGPBrush* FillBrush);
    // A gradient spanning the bounds of the path's outline.
    void Fill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, bool CanRotate, const TGPBrush* FillBrush);
    // A copy of the path moved by Pos.
    void Fill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Pos, bool CanRotate,
              const TGPBrush* FillBrush);

    // The colour (brush) of the next element: a random list entry with
    // RandomColors, else the one at ColorIdx, which then moves on unless
    // LineByLine. 0x00FFFFFF (null) for an empty list.
    ARGB CurrentColor();
    const TGPBrush* CurrentBrush();
    // ColorIdx := StartIdx within the list (0 for StartIdx <= 0).
    void ResetColorIdx(int32_t StartIdx);
    void ResetLineIdx();
    void SameLineIdx();
    // Next (Delta > 0) or previous row colour, wrapping round the list.
    void NextLineIdx(int32_t Delta);

    // The list operations keep one brush per colour; an index outside the
    // list changes nothing.
    void AddColor(ARGB Color);
    void InsertColor(int Index, ARGB Color);
    // Also starts both indices again at 0.
    void DeleteColor(int Index);
    void MoveColor(int FromIndex, int ToIndex);

    bool CanTilt() const;
    // Paints every pixel opaque.
    bool IsSolidFill() const;
    bool HasRandom() const;
    // The colours a multi-colour fill cycles through; 1 otherwise.
    int32_t Repeats() const;

    // The editors' preview of the fill in the pixel rectangle OutRect.
    void DrawInfoBox(QPainter& Canvas, const TRect& OutRect);
    void Write(TWriter& Writer) const;

private:
    void CreateBrushes();
    void PaintArea(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* Path, bool CanRotate,
                   const TGPBrush* FillBrush);

    TPatternFillType FFillType = pftBlending;
    TBlendInfo FBlendInfo;
    TGPTexture* FTexture;
    TGPHatchInfo FHatchInfo;
    TGPColors FFillColors;
    bool FRandomColors = false;
    bool FLineByLine = false;
    bool FTilt = false;
    TRandomColorRange FColorRange = rcrAll;
    bool FGrayAllowed = false;
    int32_t FColorIdx = 0;
    int32_t FLineIdx = 0;
    std::vector<std::unique_ptr<TGPSolidBrush>> FFillBrushes;
};
