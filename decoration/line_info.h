#pragma once

// The border line of filled objects and shapes: a line of LineWidth (world
// units) with a dash style, a dash cap and an alignment towards the fill,
// painted with a line fill along the dashes, optionally a second fill in
// the gaps, and optionally overlaid by compound bands. The line always
// fits inside the object's outer rectangle: its pen runs along that
// rectangle inset by half the width.

#include "decoration/fill_kinds.h"
#include "decoration/line_alignment.h"
#include "decoration/multi_lines.h"
#include "drawing/blend_info.h"
#include "drawing/gp_ext_pen.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

class TLineInfo : public TObject {
public:
    // Width 3, solid, flat dash caps, centred; a solid red line fill; a
    // vertical red-to-yellow gap fill that is off; one default band, off.
    TLineInfo();
    // As the plain line with a filling gradient line fill of the given
    // kind and colours, and the given width.
    TLineInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, float LineWidth);
    // The current record.
    explicit TLineInfo(TReader& Reader);
    TLineInfo(const TLineInfo& Source);
    TLineInfo& operator=(const TLineInfo&) = delete;
    ~TLineInfo() override;

    float LineWidth() const { return FLineWidth; }
    void SetLineWidth(float Value) { FLineWidth = Value; }
    TExtDashStyle DashStyle() const { return FDashStyle; }
    void SetDashStyle(TExtDashStyle Value) { FDashStyle = Value; }
    // The GDI+ dash cap, handed to the pen unchanged (0 flat, 2 round, 3 triangle).
    int32_t DashCap() const { return FDashCap; }
    void SetDashCap(int32_t Value) { FDashCap = Value; }
    TLineAlignment LineAlignment() const { return FLineAlignment; }
    void SetLineAlignment(TLineAlignment Value) { FLineAlignment = Value; }
    TFillLine& FillLine() const { return *FFillLine; }
    TFillLine& FillSpaces() const { return *FFillSpaces; }
    bool DoMultiLines() const { return FDoMultiLines; }
    void SetDoMultiLines(bool Value) { FDoMultiLines = Value; }
    TMultiLineInfos& MultiLines() const { return *FMultiLines; }
    // Copies Value's bands into the own list.
    void SetMultiLines(const TMultiLineInfos& Value) { FMultiLines->Copy(Value); }

    // Takes Source's values and copies its fills and bands into the own ones.
    void Copy(const TLineInfo& Source);

    // Gaps first (inverse dash pattern, gap fill), then the dashes (line
    // fill), then the bands. A solid fill strokes with a plain pen of its
    // colour; any other fill paints the bounds of the widened path,
    // clipped to it. A width of 0 or less draws nothing.
    void DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path);

    // OuterRect inset by half the width: where the pen runs.
    TGPRectF GetLineRect(const TGPRectF& OuterRect) const;
    // OuterRect inset by the width: the area inside the line.
    TGPRectF GetInnerRect(const TGPRectF& OuterRect) const;
    // OuterRect adjusted by UpdateFillRect.
    TGPRectF GetFillRect(const TGPRectF& OuterRect) const;
    // How far the fill reaches: centred to the middle of the line (half the
    // width in), inner under the whole line (unchanged), outer to the
    // line's inner edge (the width in).
    void UpdateFillRect(TGPRectF& InnerRect) const;
    void UpdateInnerRect(TGPRectF& InnerRect) const;

    // Current record: LineWidth (Float), DashStyle, DashCap, LineAlignment
    // (Integers), DoMultiLines (Boolean), the line-fill records of the
    // line fill and the gap fill, the band list. Read replaces the fills
    // and the bands by the ones read.
    void Read(TReader& Reader);
    // Layout versions 3 to 12: old fill kind, Integer width, the colour
    // record, texture name, from version 10 the hatch record; into the
    // line fill, which fills exactly when its kind is not ftNone.
    void ReadV12(TReader& Reader);
    // Below layout version 3: one old colour record into a gradient line fill.
    void ReadV2(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    // Strokes Path with Pen in Fill, as a plain colour when the fill is solid.
    void StrokeWithFill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, TGPExtPen& Pen, TFillLine& Fill,
                        TGPGraphicsPath* WorkPath) const;

    float FLineWidth = 3.0f;
    TExtDashStyle FDashStyle = edsSolid;
    int32_t FDashCap = 0;
    TLineAlignment FLineAlignment = laCenter;
    std::unique_ptr<TFillLine> FFillLine;
    std::unique_ptr<TFillLine> FFillSpaces;
    bool FDoMultiLines = false;
    std::unique_ptr<TMultiLineInfos> FMultiLines;
};
