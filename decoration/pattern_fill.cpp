/*
 * Implements the element fill of decorative patterns: its construction and stream record, painting
 * by kind, the running colour indices, and the colour list with its parallel brush list. Every
 * painting call goes through PaintArea, which switches on the fill kind and either hands a
 * gradient, texture or hatch to its library painter or fills with a solid brush. FFillColors and
 * FFillBrushes change together, index for index, so an index means the same colour in both.
 * FColorIdx and FLineIdx are shared by CurrentColor, CurrentBrush and the row calls, and a pattern
 * steers them between elements.
 */
#include "decoration/pattern_fill.h"

#include "base/basics_forms.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/path_effects.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/random.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour range and grey flag joined the record after this layout version.
constexpr int32_t LastVersionWithoutColorRange = 28;

// Returned where there is no list colour: by CurrentColor on an empty list and by GetFillColors
// outside the list.
constexpr ARGB NoColor = 0x00FFFFFF;
constexpr ARGB Black = 0xFF000000;
constexpr ARGB White = 0xFFFFFFFF;

// Narrower bands than this are not drawn in the preview.
constexpr float MinBandWidth = 10;

// The bytes a colour of the list takes at least.
constexpr int64_t MinColorSize = 2;

// Constructors start FTexture here and SetTexture turns null into it, because Write and painting
// dereference FTexture without a check.
TGPTexture* NoTexture()
{
    return GPNoTexture.get();
}

// Bold text of size 12 centred in Rect, black with a white glow whose width scales with the screen
// DPI, so it stays readable over the gradient and multi-colour previews.
void DrawPreviewLabel(TMyGraphics& Graphics, const QString& Text, const TGPRectF& Rect)
{
    DrawGlowText(Graphics, Text, GPFamilyArial.get(), FontStyleBold, 12, Rect, GPFormatCentered.get(), Black, White,
                 float(ScaleToDPI(6)));
}

}  // namespace

// A value outside the six cases yields an empty string.
QString RandomColorRangeName(TRandomColorRange Range)
{
    switch (Range) {
    case rcrAll: return QStringLiteral("Alle Farben");
    case rcrVeryBright: return QStringLiteral("Sehr helle Farben");
    case rcrBright: return QStringLiteral("Helle Farben");
    case rcrMiddle: return QStringLiteral("Mittelhelle Farben");
    case rcrDark: return QStringLiteral("Dunkle Farben");
    case rcrVeryDark: return QStringLiteral("Sehr dunkle Farben");
    }
    return {};
}

// --- Construction

TPatternFill::TPatternFill() : FTexture(NoTexture()), FFillColors{0xFFBA55D3, 0xFFFFE4E1}
{
    // The default kind is a gradient, but the brushes are built anyway so the list is ready if the
    // kind becomes multi-colour.
    CreateBrushes();
}

TPatternFill::TPatternFill(ARGB Color) : FFillType(pftMultiColor), FTexture(NoTexture()), FFillColors{Color}
{
    CreateBrushes();
}

TPatternFill::TPatternFill(TBlendFillType Fill, ARGB Color1, ARGB Color2)
    : FBlendInfo(Fill, Color1, Color2), FTexture(NoTexture()), FFillColors{0xFFBA55D3, 0xFFFFE4E1}
{
    CreateBrushes();
}

// Copies everything except FColorIdx, FLineIdx and the brushes; the indices keep their initial 0,
// and CreateBrushes makes new brushes, so the copy shares none with Source.
TPatternFill::TPatternFill(const TPatternFill& Source)
    : TObject(),
      FFillType(Source.FFillType),
      FBlendInfo(Source.FBlendInfo),
      FTexture(Source.FTexture),
      FHatchInfo(Source.FHatchInfo),
      FFillColors(Source.FFillColors),
      FRandomColors(Source.FRandomColors),
      FLineByLine(Source.FLineByLine),
      FTilt(Source.FTilt),
      FColorRange(Source.FColorRange),
      FGrayAllowed(Source.FGrayAllowed)
{
    CreateBrushes();
}

// Fields are read in the same order Write writes them.
TPatternFill::TPatternFill(TReader& Reader) : FTexture(NoTexture())
{
    FFillType = TPatternFillType(ReadOrdinal(Reader, PatternFillTypeCount));
    FBlendInfo.Read(Reader);
    FTexture = GPTextures->GetItem(Reader);
    FHatchInfo.ReadV13(Reader);
    // A negative count aborts the read.
    const int32_t Count = Reader.ReadInteger();
    if (Count < 0)
        RaiseReadError();
    // Checks the stream against at least 2 bytes per announced colour before memory is reserved
    // for them; Count is promoted to 64 bits, so the product cannot overflow.
    Reader.CheckAvailable(Count * MinColorSize);
    FFillColors.reserve(size_t(Count));
    for (int32_t i = 0; i < Count; ++i)
        FFillColors.push_back(ARGB(uint64_t(Reader.ReadInt64())));
    FRandomColors = Reader.ReadBoolean();
    FLineByLine = Reader.ReadBoolean();
    FTilt = Reader.ReadBoolean();
    // Records of layout version 28 or older end here, so their range and grey flag keep the
    // defaults rcrAll and false.
    if (LayoutVersion > LastVersionWithoutColorRange) {
        FColorRange = TRandomColorRange(ReadOrdinal(Reader, rcrVeryDark + 1));
        FGrayAllowed = Reader.ReadBoolean();
    }
    CreateBrushes();
}

// Rebuilds the brush list from scratch, one solid brush per list colour in the same order; each
// constructor calls it once the colours are set.
void TPatternFill::CreateBrushes()
{
    FFillBrushes.clear();
    FFillBrushes.reserve(FFillColors.size());
    for (const ARGB Color : FFillColors)
        FFillBrushes.push_back(std::make_unique<TGPSolidBrush>(Color));
}

void TPatternFill::SetTexture(TGPTexture* Value)
{
    // Null becomes the empty library texture, which keeps FTexture usable by Write and painting.
    FTexture = Value ? Value : NoTexture();
}

// Always writes the current layout, including colour range and grey flag; the reader accepts these
// only from versions after 28.
void TPatternFill::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFillType));
    FBlendInfo.Write(Writer);
    FTexture->WriteIdent(Writer);
    FHatchInfo.Write(Writer);
    Writer.WriteInteger(int64_t(FFillColors.size()));
    for (const ARGB Color : FFillColors)
        Writer.WriteInteger(uint32_t(Color));
    Writer.WriteBoolean(FRandomColors);
    Writer.WriteBoolean(FLineByLine);
    Writer.WriteBoolean(FTilt);
    Writer.WriteInteger(int32_t(FColorRange));
    Writer.WriteBoolean(FGrayAllowed);
}

// --- Painting

void TPatternFill::PaintArea(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* Path,
                             bool CanRotate, const TGPBrush* FillBrush)
{
    // With a path the fill covers the path; without one it covers the whole OutRect.
    const auto FillWith = [&](const TGPBrush* Brush) {
        if (Path)
            Graphics.FillPath(Brush, Path);
        else
            Graphics.FillRectangle(Brush, OutRect);
    };
    switch (FFillType) {
    case pftNone: break;
    // The gradient spans OutRect even when a path limits what is painted.
    case pftBlending:
        if (Path)
            BlendFillPath(Graphics, *Path, OutRect, FBlendInfo);
        else
            BlendFillRect(Graphics, OutRect, FBlendInfo);
        break;
    case pftTexture:
        if (Path)
            FTexture->Fill(Graphics, *Path, FTilt);
        else
            FTexture->Fill(Graphics, OutRect, FTilt);
        break;
    case pftHatched:
        if (Path)
            HatchFillPath(Graphics, *Path, FHatchInfo, CanRotate, FTilt);
        else
            HatchFillRect(Graphics, OutRect, FHatchInfo, CanRotate, FTilt);
        break;
    case pftMultiColor:
        // A given FillBrush wins and leaves FColorIdx alone; otherwise CurrentBrush picks the next
        // list brush and may advance the index. An empty list gives null, and nothing is painted.
        if (const TGPBrush* Brush = FillBrush ? FillBrush : CurrentBrush())
            FillWith(Brush);
        break;
    case pftRandomColors: {
        // A brush of this call: painting may run on the zoom thread too.
        const TGPSolidBrush Brush(ColorToARGB(RandomColor(FColorRange, FGrayAllowed)));
        FillWith(&Brush);
        break;
    }
    }
}

void TPatternFill::Fill(TMyGraphics& Graphics, const TGPRectF& OutRect, bool CanRotate, const TGPBrush* FillBrush)
{
    PaintArea(Graphics, OutRect, nullptr, CanRotate, FillBrush);
}

void TPatternFill::Fill(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& Path, bool CanRotate,
                        const TGPBrush* FillBrush)
{
    PaintArea(Graphics, OutRect, &Path, CanRotate, FillBrush);
}

void TPatternFill::Fill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, bool CanRotate,
                        const TGPBrush* FillBrush)
{
    // Only a gradient spans the rectangle; measuring costs an outline.
    const TGPRectF Bounds = FFillType == pftBlending ? PathOutlineBounds(Path) : TGPRectF{};
    // When a path is given, the other kinds ignore OutRect, so they receive an empty rectangle.
    PaintArea(Graphics, Bounds, &Path, CanRotate, FillBrush);
}

void TPatternFill::Fill(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Pos, bool CanRotate,
                        const TGPBrush* FillBrush)
{
    // A clone is translated, so the caller's path keeps its position.
    const std::unique_ptr<TGPGraphicsPath> Moved = Path.Clone();
    Translate(*Moved, Pos.X, Pos.Y);
    Fill(Graphics, *Moved, CanRotate, FillBrush);
}

// --- Colour sequencing

ARGB TPatternFill::CurrentColor()
{
    // Example with three colours, in order and not line by line: FColorIdx 0, 1 and 2 return those
    // entries, and the index wraps back to 0 after 2. With LineByLine the index stays, so every
    // element gets the same colour until a row call moves it.
    if (FFillColors.empty())
        return NoColor;
    if (FRandomColors)
        return FFillColors[size_t(Random(ColorCount()))];
    // The clamp keeps the read inside the list whatever FColorIdx holds; for example, 7 with three
    // colours reads entry 2.
    const int32_t Index = std::clamp(FColorIdx, 0, ColorCount() - 1);
    if (!FLineByLine)
        FColorIdx = Index + 1 < ColorCount() ? Index + 1 : 0;
    return FFillColors[size_t(Index)];
}

// Mirrors CurrentColor over the brush list, so both move the same index in the same way; a random
// pick draws its own number.
const TGPBrush* TPatternFill::CurrentBrush()
{
    if (FFillBrushes.empty())
        return nullptr;
    if (FRandomColors)
        return FFillBrushes[size_t(Random(ColorCount()))].get();
    const int32_t Index = std::clamp(FColorIdx, 0, ColorCount() - 1);
    if (!FLineByLine)
        FColorIdx = Index + 1 < ColorCount() ? Index + 1 : 0;
    return FFillBrushes[size_t(Index)].get();
}

void TPatternFill::ResetColorIdx(int32_t StartIdx)
{
    // Example: StartIdx 5 with three colours gives 2; with an empty list the inner min gives -1,
    // which max lifts to 0.
    FColorIdx = StartIdx <= 0 ? 0 : std::max(0, std::min(StartIdx, ColorCount() - 1));
}

void TPatternFill::ResetLineIdx()
{
    FLineIdx = 0;
    FColorIdx = 0;
}

// Sets the element index back to the row index, so the next CurrentColor or CurrentBrush starts
// from the row's colour.
void TPatternFill::SameLineIdx()
{
    FColorIdx = FLineIdx;
}

// Wraps to the far end rather than by remainder: with three colours, FLineIdx 2 plus 1 gives 0 and
// 0 minus 1 gives 2, while 1 plus 2 also gives 0, not 1. An empty list leaves both indices at 0.
void TPatternFill::NextLineIdx(int32_t Delta)
{
    const int32_t Count = ColorCount();
    FLineIdx += Delta;
    if (Delta > 0) {
        if (FLineIdx >= Count)
            FLineIdx = 0;
    } else if (FLineIdx < 0) {
        FLineIdx = std::max(0, Count - 1);
    }
    // The element index follows, so the row's first element takes the row colour.
    FColorIdx = FLineIdx;
}

// --- Colour list

ARGB TPatternFill::GetFillColors(int Index) const
{
    return Index >= 0 && Index < ColorCount() ? FFillColors[size_t(Index)] : NoColor;
}

void TPatternFill::SetFillColors(int Index, ARGB Value)
{
    // An unchanged colour returns early; otherwise the brush at that index is recoloured in place
    // rather than rebuilt.
    if (Index < 0 || Index >= ColorCount() || FFillColors[size_t(Index)] == Value)
        return;
    FFillColors[size_t(Index)] = Value;
    FFillBrushes[size_t(Index)]->SetColor(Value);
}

void TPatternFill::AddColor(ARGB Color)
{
    FFillColors.push_back(Color);
    FFillBrushes.push_back(std::make_unique<TGPSolidBrush>(Color));
}

void TPatternFill::InsertColor(int Index, ARGB Color)
{
    if (Index < 0 || Index > ColorCount())
        return;
    // Index may equal ColorCount, which appends. Both lists take the entry at the same position,
    // and the running indices are not moved, so they may now point at a different colour.
    FFillColors.insert(FFillColors.begin() + Index, Color);
    FFillBrushes.insert(FFillBrushes.begin() + Index, std::make_unique<TGPSolidBrush>(Color));
}

void TPatternFill::DeleteColor(int Index)
{
    if (Index < 0 || Index >= ColorCount())
        return;
    FFillColors.erase(FFillColors.begin() + Index);
    FFillBrushes.erase(FFillBrushes.begin() + Index);
    // After the erase the indices could point past the list or at another colour, so both restart
    // at 0.
    FColorIdx = 0;
    FLineIdx = 0;
}

void TPatternFill::MoveColor(int FromIndex, int ToIndex)
{
    const int Count = ColorCount();
    if (FromIndex < 0 || FromIndex >= Count || ToIndex < 0 || ToIndex >= Count || FromIndex == ToIndex)
        return;
    // Takes the entry out and puts it back at ToIndex, shifting the entries between; with [a, b,
    // c], moving 0 to 2 gives [b, c, a]. The same lambda runs on colours and brushes, which keeps
    // them paired.
    const auto Move = [&](auto& List) {
        auto Item = std::move(List[size_t(FromIndex)]);
        List.erase(List.begin() + FromIndex);
        List.insert(List.begin() + ToIndex, std::move(Item));
    };
    Move(FFillColors);
    Move(FFillBrushes);
}

// --- Questions

bool TPatternFill::CanTilt() const
{
    return FFillType == pftTexture || FFillType == pftHatched;
}

bool TPatternFill::IsSolidFill() const
{
    switch (FFillType) {
    case pftNone: return false;
    case pftBlending: return FBlendInfo.IsSolidFill();
    case pftHatched: return FHatchInfo.IsSolidFill();
    case pftTexture:
    case pftMultiColor:
    // These kinds report opaque without looking at any colour's alpha.
    case pftRandomColors: return true;
    }
    // Reached only for a value outside the six kinds.
    return false;
}

bool TPatternFill::HasRandom() const
{
    return FFillType == pftMultiColor && FRandomColors;
}

int32_t TPatternFill::Repeats() const
{
    // Every other kind counts as 1.
    return FFillType == pftMultiColor ? ColorCount() : 1;
}

// --- Preview

void TPatternFill::DrawInfoBox(QPainter& Canvas, const TRect& OutRect)
{
    TMyGraphics Graphics(&Canvas, false, true);
    const TGPRectF Box = MakeRectF(OutRect);
    switch (FFillType) {
    case pftNone:
        Graphics.FillRectangle(GPWhiteBrush.get(), Box);
        Graphics.DrawText(QStringLiteral("Keine Füllung"), OutRect, Black, ScaleToDPI(12));
        break;
    case pftBlending:
        BlendFillRect(Graphics, Box, FBlendInfo);
        // A damaged record may keep a kind beyond the named ones.
        if (FBlendInfo.Fill() < BlendFillTypeCount)
            DrawPreviewLabel(Graphics, QString::fromUtf8(BlendFillName(FBlendInfo.Fill())), Box);
        break;
    case pftTexture: FTexture->Fill(Graphics, Box, FTilt); break;
    case pftHatched: HatchFillRect(Graphics, Box, FHatchInfo, false, false); break;
    case pftMultiColor: {
        if (FFillColors.empty())
            break;
        // Bands share the box width but are never narrower than 10: a 100-wide box with four
        // colours gets four bands of 25, while twenty colours would give 5, so bands of 10 are
        // used and only the first ten colours show. The negated test also catches a NaN width.
        const float Width = Box.Width;
        float BandWidth = Width / float(ColorCount());
        if (!(BandWidth > MinBandWidth))
            BandWidth = MinBandWidth;
        // The band count is rounded, then capped by the list size so no brush index runs past the
        // end.
        const int Bands = std::min(int(std::nearbyint(Width / BandWidth)), ColorCount());
        for (int i = 0; i < Bands; ++i)
            Graphics.FillRectangle(FFillBrushes[size_t(i)].get(),
                                   MakeRectF(Box.X + float(i) * BandWidth, Box.Y, BandWidth, Box.Height));
        // A random list still shows its colours in list order, with a label marking the order as
        // random.
        if (FRandomColors)
            DrawPreviewLabel(Graphics, QStringLiteral("(zufällig)"), Box);
        break;
    }
    case pftRandomColors:
        // The random kind has no fixed colours to show, so the preview names its brightness class
        // instead.
        Graphics.FillRectangle(GPWhiteBrush.get(), Box);
        Graphics.DrawText(QStringLiteral("Zufällig: ") + RandomColorRangeName(FColorRange), OutRect, Black,
                          ScaleToDPI(10));
        break;
    }
}
