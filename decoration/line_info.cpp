/*
 * Reads, writes, copies and draws the settings of a border line: its width, dash style and cap,
 * alignment, a fill for the dashes, a fill for the gaps and a list of compound bands. DrawPath
 * builds one pen from the width and dash settings. It hands that pen first to StrokeWithFill for
 * the gap fill with the dash pattern inverted, then again for the line fill, and last to the band
 * list, which takes over its width and dash style. The rectangle helpers inset an outer rectangle
 * by the width or by half of it, so that the pen, the inside and the fill area line up with the
 * line. Read builds the new fills and bands before it replaces the owned ones.
 */
#include "decoration/line_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// The flatness of widening the path for fills that are not one colour.
constexpr float WidenFlatness = 0.1f;
// The line editor's widest line: 20 mm.
constexpr float MaxLineWidth = 200;

// The colour a solid line fill paints: colour 1 for bfColor1, else colour 2.
ARGB SolidColor(const TFillLine& Fill)
{
    const TBlendInfo& Blend = Fill.FillBlending().BlendInfo();
    return Blend.Fill() == bfColor1 ? Blend.Color1() : Blend.Color2();
}

// Maps a stream ordinal to an alignment. Any value outside 0..2, such as 7, falls back to laCenter
// instead of failing the read.
TLineAlignment LineAlignmentOf(int32_t Value)
{
    return Value >= laCenter && Value <= laOuter ? TLineAlignment(Value) : laCenter;
}

}  // namespace

TLineInfo::TLineInfo() : TLineInfo(bfColor1, 0xFFFF0000, 0xFFFFFF00, 3.0f) {}

TLineInfo::TLineInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, float LineWidth)
    : FLineWidth(LineWidth),
      FFillLine(std::make_unique<TFillLine>(FillType, Color1, Color2, true)),
      FFillSpaces(std::make_unique<TFillLine>(bfVert, 0xFFFF0000, 0xFFFFFF00, false)),
      FMultiLines(std::make_unique<TMultiLineInfos>())
{
}

// Starts from the default line. Read then overwrites every scalar field and replaces all three
// owned objects.
TLineInfo::TLineInfo(TReader& Reader) : TLineInfo()
{
    Read(Reader);
}

// Makes a deep copy: the new line gets its own copies of both fills and the band list, so the two
// lines share no objects.
TLineInfo::TLineInfo(const TLineInfo& Source)
    : FLineWidth(Source.FLineWidth),
      FDashStyle(Source.FDashStyle),
      FDashCap(Source.FDashCap),
      FLineAlignment(Source.FLineAlignment),
      FFillLine(std::make_unique<TFillLine>(*Source.FFillLine)),
      FFillSpaces(std::make_unique<TFillLine>(*Source.FFillSpaces)),
      FDoMultiLines(Source.FDoMultiLines),
      FMultiLines(std::make_unique<TMultiLineInfos>(*Source.FMultiLines))
{
}

TLineInfo::~TLineInfo() = default;

// Copies into the existing owned objects instead of replacing them, so references already handed
// out by FillLine(), FillSpaces() and MultiLines() stay valid.
void TLineInfo::Copy(const TLineInfo& Source)
{
    FLineWidth = Source.FLineWidth;
    FDashStyle = Source.FDashStyle;
    FDashCap = Source.FDashCap;
    FLineAlignment = Source.FLineAlignment;
    FDoMultiLines = Source.FDoMultiLines;
    FFillLine->Copy(*Source.FFillLine);
    FFillSpaces->Copy(*Source.FFillSpaces);
    FMultiLines->Copy(*Source.FMultiLines);
}

// Both passes of DrawPath share Pen and WorkPath. The solid case leaves its colour on the pen. The
// other case widens a copy of the path with the pen's geometry and lets the fill paint the result,
// so WorkPath must be non-null whenever Fill is not solid.
void TLineInfo::StrokeWithFill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, TGPExtPen& Pen,
                               TFillLine& Fill, TGPGraphicsPath* WorkPath) const
{
    if (Fill.SolidFill()) {
        Pen.SetColor(SolidColor(Fill));
        Graphics.DrawPath(&Pen, &Path);
        return;
    }
    // Clears whatever an earlier pass left in the shared work path before copying Path into it.
    WorkPath->Reset();
    WorkPath->AddPath(Path, false);
    WorkPath->CloseFigure();
    if (WorkPath->Widen(&Pen, nullptr, WidenFlatness) == Ok) {
        TGPRectF Bounds;
        WorkPath->GetBounds(Bounds);
        // A fill of an empty area has nothing to paint.
        if (Bounds.Width > 0 && Bounds.Height > 0)
            Fill.Fill(Graphics, Bounds, *WorkPath);
    }
    WorkPath->Reset();
}

void TLineInfo::DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path)
{
    // A width from a file may be 0 or less: there is no line to draw.
    if (!(FLineWidth > 0))
        return;
    // The black colour is only a placeholder. A solid fill sets its own colour in StrokeWithFill,
    // and widening uses only the pen's width, dashes, caps and join.
    TGPExtPen Pen(0xFF000000, FLineWidth);
    Pen.SetExtDashStyle(FDashStyle);
    // The stored integer goes to the pen as the GDI+ DashCap value. Read admits only 0, 2 and 3.
    Pen.SetDashCap(::DashCap(FDashCap));
    Pen.SetLineJoin(LineJoinBevel);

    // The work path exists only when at least one active fill is not solid. These are the only
    // cases in which StrokeWithFill touches it.
    std::unique_ptr<TGPGraphicsPath> WorkPath;
    if ((FFillLine->DoFill() && !FFillLine->SolidFill()) || (FFillSpaces->DoFill() && !FFillSpaces->SolidFill()))
        WorkPath = std::make_unique<TGPGraphicsPath>(FillModeWinding);

    // A solid line has no gaps, so the gap fill is skipped. The inverse dash makes the pen stroke
    // the gaps. It is switched off again so that the dashes and the bands use the normal pattern.
    if (FFillSpaces->DoFill() && FDashStyle != edsSolid) {
        Pen.SetInverseDash(true);
        StrokeWithFill(Graphics, Path, Pen, *FFillSpaces, WorkPath.get());
        Pen.SetInverseDash(false);
    }
    if (FFillLine->DoFill())
        StrokeWithFill(Graphics, Path, Pen, *FFillLine, WorkPath.get());
    // The bands come last, over both fills, at the pen's width and dash style.
    if (FDoMultiLines)
        FMultiLines->DrawPath(Graphics, Path, Pen);
}

TGPRectF TLineInfo::GetLineRect(const TGPRectF& OuterRect) const
{
    return InsetRectF(OuterRect, FLineWidth / 2, FLineWidth / 2);
}

TGPRectF TLineInfo::GetInnerRect(const TGPRectF& OuterRect) const
{
    return InsetRectF(OuterRect, FLineWidth, FLineWidth);
}

TGPRectF TLineInfo::GetFillRect(const TGPRectF& OuterRect) const
{
    TGPRectF Result = OuterRect;
    UpdateFillRect(Result);
    return Result;
}

// For example, with a width of 4 the fill area shrinks by 2 on each side when centred and by 4
// when outer, and stays as it is when inner.
void TLineInfo::UpdateFillRect(TGPRectF& InnerRect) const
{
    switch (FLineAlignment) {
    case laCenter:
        InflateRectF(InnerRect, -FLineWidth / 2, -FLineWidth / 2);
        break;
    case laInner:
        break;
    case laOuter:
        InflateRectF(InnerRect, -FLineWidth, -FLineWidth);
        break;
    }
}

// Always insets by the full width, whatever the alignment, just as GetInnerRect does.
void TLineInfo::UpdateInnerRect(TGPRectF& InnerRect) const
{
    InflateRectF(InnerRect, -FLineWidth, -FLineWidth);
}

void TLineInfo::Read(TReader& Reader)
{
    const float LineWidth = ReadSingleIn(Reader, 0, MaxLineWidth);
    const TExtDashStyle Style = DashStyleOf(Reader.ReadInteger());
    // The pen's dash caps: flat 0, round 2, triangle 3.
    const int32_t Cap = Reader.ReadInteger();
    // Any other cap value, such as 1, fails the read before any field of this line is changed.
    if (Cap != DashCapFlat && Cap != DashCapRound && Cap != DashCapTriangle)
        RaiseReadError();
    // The scalar fields are assigned only after the width, style and cap have all been read and
    // checked.
    FLineWidth = LineWidth;
    FDashStyle = Style;
    FDashCap = Cap;
    FLineAlignment = LineAlignmentOf(Reader.ReadInteger());
    FDoMultiLines = Reader.ReadBoolean();
    // The three records are read into locals first. The owned fill and band objects are swapped
    // out only after all of them have been built.
    auto FillLine = std::make_unique<TFillLine>(Reader);
    auto FillSpaces = std::make_unique<TFillLine>(Reader);
    auto MultiLines = std::make_unique<TMultiLineInfos>(Reader);
    FFillLine = std::move(FillLine);
    FFillSpaces = std::move(FillSpaces);
    FMultiLines = std::move(MultiLines);
}

void TLineInfo::ReadV12(TReader& Reader)
{
    FFillLine->SetFillType(ConvertOldFillType(Reader.ReadInteger()));
    const int32_t LineWidth = Reader.ReadInteger();
    // The old Integer width must lie in 0..200; the check is made before FLineWidth is changed.
    if (LineWidth < 0 || LineWidth > MaxLineWidth)
        RaiseReadError();
    FLineWidth = float(LineWidth);
    FFillLine->FillBlending().ReadV12(Reader);
    FFillLine->FillTexture().SetMusterName(Reader.ReadString());
    // The hatch record exists in the stream only from layout version 10 on.
    if (LayoutVersion >= 10)
        FFillLine->FillHatch().HatchInfo().ReadV10(Reader);
    // In these old records, whether the line fills follows solely from the fill kind.
    FFillLine->SetDoFill(FFillLine->FillType() != ftNone);
}

void TLineInfo::ReadV2(TReader& Reader)
{
    // Only the line fill's kind and colour record come from the stream; every other setting keeps
    // its value.
    FFillLine->SetFillType(ftBlending);
    FFillLine->FillBlending().ReadV2(Reader);
}

// Writes the fields in the exact order Read reads them; changing one side breaks the other.
void TLineInfo::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FLineWidth);
    Writer.WriteInteger(int32_t(FDashStyle));
    Writer.WriteInteger(FDashCap);
    Writer.WriteInteger(int32_t(FLineAlignment));
    Writer.WriteBoolean(FDoMultiLines);
    FFillLine->Write(Writer);
    FFillSpaces->Write(Writer);
    FMultiLines->Write(Writer);
}
