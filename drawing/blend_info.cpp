/*
 * Paints blends of layout objects with GDI+ and holds the blend record TBlendInfo: two ARGB
 * colours and a kind, read, written and converted from the older TColorInfo. PaintBlend is the
 * hub. It takes a line gradient from LinearBlendBrush, uses solid brushes for the one-colour
 * kinds, draws wedges through ConicFill, fills to-outer and to-inner through PathGradientFill, and
 * sends squares, rectangles, ellipses and rounded shapes to PathGradientKind. BlendFillRect adds
 * shortcuts for solid and line blends before clipping to the rectangle. The FillColorBands
 * functions walk a colour list in pairs, one two-colour gradient per cell, with an index the
 * caller keeps between calls.
 */
#include "drawing/blend_info.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half to even, as the class library rounds, into a coordinate.
int32_t Round32(double value)
{
    return static_cast<int32_t>(Round(value));
}

}  // namespace

// --- TBlendInfo

TBlendInfo::TBlendInfo(TBlendFillType Fill, ARGB Color1, ARGB Color2)
    : FColor1(Color1), FColor2(Color2), FFill(Fill)
{
}

void TBlendInfo::Copy(const TBlendInfo& Source)
{
    *this = Source;
}

void TBlendInfo::Copy(const TColorInfo& Source)
{
    // Joins each class-library colour with its alpha; ciUsed is not looked at.
    FColor1 = MakeARGB(Source.ciAlpha1, Source.ciColor1);
    FColor2 = MakeARGB(Source.ciAlpha2, Source.ciColor2);
    FFill = Source.ciFill;
}

bool TBlendInfo::IsSolidFill() const
{
    // Depends only on the alphas: true when both colours are fully opaque, whatever the kind.
    // Example: 0x80FF0000 has alpha 0x80, so the result is false.
    return (FColor1 >> 24) == 0xFF && (FColor2 >> 24) == 0xFF;
}

void TBlendInfo::Read(TReader& Reader)
{
    // Each colour is stored as a 64-bit integer, of which only the low 32 bits are kept. A kind
    // outside 0-255 raises the read error; kinds beyond the last one paint nothing in PaintBlend.
    FColor1 = ARGB(uint64_t(Reader.ReadInt64()));
    FColor2 = ARGB(uint64_t(Reader.ReadInt64()));
    const int32_t fill = Reader.ReadInteger();
    if (fill < 0 || fill > 0xFF)
        RaiseReadError();
    FFill = TBlendFillType(fill);
}

void TBlendInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(uint32_t(FColor1));
    Writer.WriteInteger(uint32_t(FColor2));
    Writer.WriteInteger(int32_t(FFill));
}

// The older versions are read through TColorInfo, so their rules apply unchanged: version 2
// colours are opaque, and version 3 turns clTransparent into transparent white.
void TBlendInfo::ReadV2(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV2(Reader, info);
    Copy(info);
}

void TBlendInfo::ReadV3(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV3(Reader, info);
    Copy(info);
}

void TBlendInfo::ReadV10(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV10(Reader, info);
    Copy(info);
}

// --- Painting

namespace {

TGPRectF RoundedRectF(const TGPRectF& R)
{
    // Each of X, Y, width and height is rounded half to even on its own.
    return MakeRectF(float(Round32(R.X)), float(Round32(R.Y)), float(Round32(R.Width)), float(Round32(R.Height)));
}

// The largest square in R, rounded to whole units, in the middle or in a
// corner (0 middle, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right).
TGPRectF SquareIn(const TGPRectF& R, int Corner)
{
    // Example: R of 200 × 100 at (0,0) gives side 100 at x = 50 for corner 0, and at x = 100, y =
    // 0 for corner 2.
    const float side = float(Round32(std::min(R.Width, R.Height)));
    float x = float(Round32(R.X + (R.Width - side) / 2));
    float y = float(Round32(R.Y + (R.Height - side) / 2));
    if (Corner != 0) {
        x = float(Corner == 2 || Corner == 4 ? Round32(R.X + R.Width - side) : Round32(R.X));
        y = float(Corner == 3 || Corner == 4 ? Round32(R.Y + R.Height - side) : Round32(R.Y));
    }
    return MakeRectF(x, y, side, side);
}

void FillArea(TGPGraphics& Graphics, const TGPBrush& Brush, const TGPGraphicsPath* Path, const TGPRectF& R)
{
    if (Path)
        Graphics.FillPath(&Brush, Path);
    else
        Graphics.FillRectangle(&Brush, R);
}

void PathGradientKind(TGPGraphics& Graphics, const TGPGraphicsPath* Path, const TGPRectF& R, ARGB Color1,
                      ARGB Color2, TBlendFillType Fill, bool UseFocus, float FocusX, float FocusY)
{
    TGPGraphicsPath2 shape;
    bool cornerFill = true;
    // Corner squares use a square in their corner, and circles an ellipse in the centred square.
    // bfRectM and the rectangle corner kinds use all of R, rounded; only bfRectM turns off the
    // fill outside the shape.
    switch (Fill) {
    case bfSquareM:
    case bfSquareTL:
    case bfSquareTR:
    case bfSquareBL:
    case bfSquareBR:
        shape.AddRectangle(SquareIn(R, Fill - bfSquareM));
        break;
    case bfRectM:
        cornerFill = false;
        shape.AddRectangle(RoundedRectF(R));
        break;
    case bfCircular:
        shape.AddEllipse(SquareIn(R, 0));
        break;
    case bfElliptic:
        shape.AddEllipse(R);
        break;
    case bfRounded:
        shape.AddRoundRect(R);
        break;
    case bfOval:
        shape.AddOval(R);
        break;
    default:
        shape.AddRectangle(RoundedRectF(R));
        break;
    }

    // The outer state also keeps the caller's clip against the path clip. The states are restored
    // in reverse order of saving, nested first.
    const GraphicsState outer = Graphics.Save();
    if (Path)
        Graphics.SetClip(Path, CombineModeIntersect);
    if (cornerFill) {
        // Outside the shape Rect shows colour 1, the boundary colour.
        const GraphicsState nested = Graphics.Save();
        Graphics.SetClip(&shape, CombineModeExclude);
        const TGPSolidBrush solid(Color1);
        Graphics.FillRectangle(&solid, R);
        Graphics.Restore(nested);
    }
    TGPPathGradientBrush brush(&shape);
    brush.SetCenterColor(Color2);
    int count = 1;
    // One surround colour is used for every point of the shape's boundary, with the second colour
    // at the centre.
    brush.SetSurroundColors(&Color1, count);
    // The corner kinds move the centre of the gradient to their corner of R, so it radiates from
    // there instead of from the shape's middle.
    switch (Fill) {
    case bfSquareTL:
    case bfRectTL:
        brush.SetCenterPoint({R.X, R.Y});
        break;
    case bfSquareTR:
    case bfRectTR:
        brush.SetCenterPoint({R.X + R.Width, R.Y});
        break;
    case bfSquareBL:
    case bfRectBL:
        brush.SetCenterPoint({R.X, R.Y + R.Height});
        break;
    case bfSquareBR:
    case bfRectBR:
        brush.SetCenterPoint({R.X + R.Width, R.Y + R.Height});
        break;
    default:
        break;
    }
    if (UseFocus)
        brush.SetFocusScales(FocusX, FocusY);
    const GraphicsState nested = Graphics.Save();
    if (cornerFill)
        Graphics.SetClip(&shape, CombineModeIntersect);
    // The gradient fills R, clipped to the shape wherever the outside was already painted in the
    // first colour.
    Graphics.FillRectangle(&brush, R);
    Graphics.Restore(nested);
    Graphics.Restore(outer);
}

// The brush of the kinds that run along a line, spanning R; null for
// every other kind.
std::unique_ptr<TGPBrush> LinearBlendBrush(const TGPRectF& R, ARGB Color1, ARGB Color2, TBlendFillType Fill)
{
    switch (Fill) {
    case bfVert:
    case bfVertM:
    case bfHorz:
    case bfHorzM: {
        const bool vertical = Fill == bfVert || Fill == bfVertM;
        auto linear = std::make_unique<TGPLinearGradientBrush>(
            R, Color1, Color2, vertical ? LinearGradientModeVertical : LinearGradientModeHorizontal);
        // Factors 0, 1, 0 at positions 0, 0.5 and 1 put the first colour at both edges and the
        // second in the middle.
        if (Fill == bfVertM || Fill == bfHorzM) {
            const float factors[] = {0, 1, 0};
            const float positions[] = {0, 0.5f, 1};
            linear->SetBlend(factors, positions, 3);
        }
        return linear;
    }
    case bfDiagTL:
    case bfDiagTR:
    case bfDiagBL:
    case bfDiagBR: {
        static constexpr float Angles[] = {45, 135, -45, 225};
        // Fill - bfDiagTL indexes the angles: bfDiagBL takes -45°. The false keeps the angle from
        // being scaled to the rectangle's proportions.
        return std::make_unique<TGPLinearGradientBrush>(R, Color1, Color2, Angles[Fill - bfDiagTL], false);
    }
    case bfVertR:
        return std::make_unique<TGPLinearGradientBrush>(R, Color2, Color1, LinearGradientModeVertical);
    case bfHorzR:
        return std::make_unique<TGPLinearGradientBrush>(R, Color2, Color1, LinearGradientModeHorizontal);
    case bfDiagForew:
        return CreateMirroredLinearBrush(R, Color1, Color2, LinearGradientModeForwardDiagonal);
    case bfDiagBackw:
        return CreateMirroredLinearBrush(R, Color1, Color2, LinearGradientModeBackwardDiagonal);
    default:
        return nullptr;
    }
}

// The blend of Fill laid out in R, filling Path or, without one, R.
void PaintBlend(TGPGraphics& Graphics, const TGPGraphicsPath* Path, const TGPRectF& R, ARGB Color1, ARGB Color2,
                TBlendFillType Fill, bool UseFocus, float FocusX, float FocusY)
{
    // The line brush is built first; the solid kinds replace it, and the conic and
    // to-outer/to-inner kinds ignore it and return.
    std::unique_ptr<TGPBrush> brush = LinearBlendBrush(R, Color1, Color2, Fill);
    switch (Fill) {
    case bfColor1:
        brush = std::make_unique<TGPSolidBrush>(Color1);
        break;
    case bfColor2:
        brush = std::make_unique<TGPSolidBrush>(Color2);
        break;
    case bfConic:
        ConicFill(Graphics, R, Color1, Color2, Path);
        return;
    case bfToOuter:
    case bfToInner: {
        TGPGraphicsPath own;
        // Without a path, a path of R is made, because the path gradient needs one. bfToOuter puts
        // the first colour in the centre, and bfToInner puts it at the edge.
        if (!Path)
            own.AddRectangle(R);
        const TGPGraphicsPath& area = Path ? *Path : own;
        if (Fill == bfToOuter)
            PathGradientFill(Graphics, area, Color1, Color2);
        else
            PathGradientFill(Graphics, area, Color2, Color1);
        return;
    }
    default:
        if (!brush) {
            // The range bfSquareM to bfOval covers the squares, the rectangles, the ellipses and
            // the rounded shapes. Any other kind without a brush, such as a byte beyond the last
            // kind, paints nothing.
            if (Fill >= bfSquareM && Fill <= bfOval)
                PathGradientKind(Graphics, Path, R, Color1, Color2, Fill, UseFocus, FocusX, FocusY);
            return;
        }
        break;
    }
    FillArea(Graphics, *brush, Path, R);
}

}  // namespace

bool IsLinearBlend(TBlendFillType Fill)
{
    // Exactly the kinds for which LinearBlendBrush returns a brush: bfVert to bfHorzM, bfDiagTL to
    // bfHorzR, and the two mirrored diagonals. The two lists must change together.
    return (Fill >= bfVert && Fill <= bfHorzM) || (Fill >= bfDiagTL && Fill <= bfHorzR) || Fill == bfDiagForew
           || Fill == bfDiagBackw;
}

void BlendFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect,
                   const TBlendInfo& BlendInfo)
{
    // Lays the blend over Rect and fills the path with it, without focus scales.
    PaintBlend(Graphics, &Path, Rect, BlendInfo.Color1(), BlendInfo.Color2(), BlendInfo.Fill(), false, 0, 0);
}

void BlendFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2, TBlendFillType Fill,
                   bool UseFocus, float FocusX, float FocusY)
{
    // A one-colour fill covers the rectangle exactly; only a gradient drawn
    // over the grown rectangle needs the clip, which costs a path clip per
    // call on a turned canvas.
    if (Fill == bfColor1 || Fill == bfColor2 || (IsLinearBlend(Fill) && Color1 == Color2)) {
        const TGPSolidBrush brush(Fill == bfColor2 ? Color2 : Color1);
        Graphics.FillRectangle(&brush, Rect);
        return;
    }
    // The blend is laid over the rectangle grown by one unit on every side, so its edge colours
    // reach the rectangle's border.
    const TGPRectF grown = OutsetRectF(Rect, 1, 1);
    // A gradient along a line paints the same colours inside the rectangle
    // whether it is laid over the grown rectangle and clipped or the
    // rectangle is filled with it at once; the clip would cost a path clip
    // per call on a turned canvas.
    if (const std::unique_ptr<TGPBrush> brush = LinearBlendBrush(grown, Color1, Color2, Fill)) {
        Graphics.FillRectangle(brush.get(), Rect);
        return;
    }
    // The path-gradient and conic kinds paint over the grown rectangle, so the clip keeps them
    // inside Rect; the caller's clip comes back afterwards.
    const GraphicsState state = Graphics.Save();
    Graphics.IntersectClip(Rect);
    PaintBlend(Graphics, nullptr, grown, Color1, Color2, Fill, UseFocus, FocusX, FocusY);
    Graphics.Restore(state);
}

void BlendFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, const TBlendInfo& BlendInfo)
{
    BlendFillRect(Graphics, Rect, BlendInfo.Color1(), BlendInfo.Color2(), BlendInfo.Fill(), false, 0, 0);
}

void BlendFillClippedPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect, ARGB Color1,
                          ARGB Color2, TBlendFillType Fill)
{
    // The caller's clip is saved and restored, so the path clip lasts only for this fill.
    const GraphicsState state = Graphics.Save();
    Graphics.SetClip(&Path, CombineModeIntersect);
    BlendFillRect(Graphics, Rect, Color1, Color2, Fill, false, 0, 0);
    Graphics.Restore(state);
}

void BlendFillClippedRect(TGPGraphics& Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect, ARGB Color1,
                          ARGB Color2, TBlendFillType Fill)
{
    const GraphicsState state = Graphics.Save();
    Graphics.IntersectClip(ClipRect);
    BlendFillRect(Graphics, Rect, Color1, Color2, Fill, false, 0, 0);
    Graphics.Restore(state);
}

void ColorInfoFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPRectF& Rect,
                       const TColorInfo& Info)
{
    // Converts the old record's colours and alphas to ARGB; ciUsed is not checked.
    BlendFillClippedPath(Graphics, Path, Rect, MakeARGB(Info.ciAlpha1, Info.ciColor1),
                         MakeARGB(Info.ciAlpha2, Info.ciColor2), Info.ciFill);
}

void ColorInfoFillRect(TGPGraphics& Graphics, const TGPRectF& ClipRect, const TGPRectF& Rect, const TColorInfo& Info)
{
    BlendFillClippedRect(Graphics, ClipRect, Rect, MakeARGB(Info.ciAlpha1, Info.ciColor1),
                         MakeARGB(Info.ciAlpha2, Info.ciColor2), Info.ciFill);
}

void ConicFill(TGPGraphics& Graphics, const TGPRectF& Rect, ARGB Color1, ARGB Color2, const TGPGraphicsPath* Path)
{
    constexpr int Steps = 128;
    ARGB table[Steps + 1];
    // 129 colours from Color2 at entry 0 to Color1 at entry 128, interpolating all four bytes,
    // alpha included. Example: alpha 0 to 255 gives 128 at entry 64 (127.5, rounded to even).
    for (int i = 0; i <= Steps; ++i) {
        ARGB colour = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const double c1 = (Color1 >> shift) & 0xFF;
            const double c2 = (Color2 >> shift) & 0xFF;
            colour |= ARGB(Round32(c2 + (c1 - c2) / Steps * i) & 0xFF) << shift;
        }
        table[i] = colour;
    }

    const GraphicsState state = Graphics.Save();
    // Without smoothing, neighbouring wedge edges are not blended with what lies behind them. The
    // clip keeps the wedges, which reach well past Rect, inside the path or the rectangle.
    Graphics.SetSmoothingMode(SmoothingModeHighSpeed);
    if (Path)
        Graphics.SetClip(Path, CombineModeIntersect);
    else
        Graphics.IntersectClip(Rect);
    const double e = Round32(std::max(Rect.Width, Rect.Height));
    const double r = Round32(std::sqrt(2.0) * e);
    const TGPPointF c{Rect.X + Rect.Width / 2, Rect.Y + Rect.Height / 2};
    TGPPointF previous{float(c.X + r / 2), c.Y};
    // Same wedge layout as the GDI conic blend: entry 0 covers no area, and each upper wedge is
    // mirrored below the centre line.
    for (int i = 0; i <= Steps; ++i) {
        const double t = -i * std::numbers::pi / Steps;
        const TGPPointF next{float(c.X + std::cos(t) * r), float(c.Y + std::sin(t) * r)};
        const TGPPointF upper[3] = {c, previous, next};
        const TGPPointF lower[3] = {c, {previous.X, 2 * c.Y - previous.Y}, {next.X, 2 * c.Y - next.Y}};
        const TGPSolidBrush brush(table[i]);
        Graphics.FillPolygon(&brush, upper, 3);
        Graphics.FillPolygon(&brush, lower, 3);
        previous = next;
    }
    Graphics.Restore(state);
}

void PathGradientFill(TGPGraphics& Graphics, const TGPGraphicsPath& Path, ARGB InnerColor, ARGB OuterColor)
{
    TGPPathGradientBrush brush(&Path);
    // For a path gradient, position 0 is the boundary and 1 the centre, so OuterColor lies along
    // the path and InnerColor in its middle.
    const ARGB colors[] = {OuterColor, InnerColor};
    const float positions[] = {0, 1};
    brush.SetInterpolationColors(colors, positions, 2);
    Graphics.FillPath(&brush, &Path);
}

std::unique_ptr<TGPLinearGradientBrush> CreateMirroredLinearBrush(const TGPRectF& Rect, ARGB Color1, ARGB Color2,
                                                                  LinearGradientMode Mode)
{
    auto brush = std::make_unique<TGPLinearGradientBrush>(Rect, Color1, Color2, Mode);
    // The blend runs from Color1 at both ends up to 80 % of the way towards Color2 in the middle.
    // The caller owns the returned brush.
    const float factors[] = {0, 0.5f, 0.8f, 0.5f, 0};
    const float positions[] = {0, 0.2f, 0.5f, 0.8f, 1};
    brush->SetBlend(factors, positions, 5);
    return brush;
}

// --- Colour-list cells

namespace {

// The colour at Index and the one after it; Index moves on to that one.
void NextPair(const TGPColors& Colors, int& Index, ARGB& Current, ARGB& Next)
{
    // Callers pass a non-empty list. An index out of range restarts at 0, and the last index
    // wraps: with three colours, index 2 gives colours 2 and 0 and leaves 0.
    if (Index < 0 || Index >= int(Colors.size()))
        Index = 0;
    Current = Colors[Index];
    Index = (Index + 1) % int(Colors.size());
    Next = Colors[Index];
}

void FillCell(TGPGraphics& Graphics, const TGPRectF& Cell, ARGB From, ARGB To, LinearGradientMode Mode)
{
    const GraphicsState state = Graphics.Save();
    // Fills the cell grown by one pixel under a clip to the cell, so the gradient's edges cover
    // the cell without seams.
    Graphics.IntersectClip(Cell);
    Graphics.SetSmoothingMode(SmoothingModeHighSpeed);
    const TGPLinearGradientBrush brush(Cell, From, To, Mode);
    Graphics.FillRectangle(&brush, OutsetRectF(Cell, 1, 1));
    Graphics.Restore(state);
}

std::unique_ptr<TGPGraphics> PixelGraphics(TGPBitmap& Bitmap)
{
    // Pixel units make Rect bitmap pixels. The graphics object is freed when the caller's pointer
    // goes out of scope.
    auto graphics = std::make_unique<TGPGraphics>(&Bitmap);
    graphics->SetPageUnit(UnitPixel);
    return graphics;
}

// The band size corrected so that Count bands fill Extent.
double CorrectedBand(int Band, int Count, double Extent)
{
    // The result equals Extent / Count whenever the two differ. Example: band 10, count 3, extent
    // 32 gives 10.67.
    double band = Band;
    if (Count * band != Extent)
        band += (Extent - Count * band) / Count;
    return band;
}

}  // namespace

void FillColorBandsH(TGPGraphics& Graphics, const TGPRectF& Rect, const TGPColors& Colors, int /*BandWidth*/,
                     int Count, int& ColorIndex)
{
    if (Colors.empty() || Count <= 0)
        return;
    // The band width argument is not used; the cells split Rect.Width evenly and touch without
    // overlap.
    const float width = Rect.Width / Count;
    for (int i = 0; i < Count; ++i) {
        ARGB from = 0;
        ARGB to = 0;
        // ColorIndex moves on by one per cell and comes back to the caller, so the next call
        // continues the colour sequence.
        NextPair(Colors, ColorIndex, from, to);
        FillCell(Graphics, MakeRectF(Rect.X + i * width, Rect.Y, width, Rect.Height), from, to,
                 LinearGradientModeHorizontal);
    }
}

void FillColorBandsH(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandWidth, int Count,
                     int& ColorIndex)
{
    // The temporary graphics object lives until the end of this statement.
    FillColorBandsH(*PixelGraphics(Bitmap), Rect, Colors, BandWidth, Count, ColorIndex);
}

void FillColorBandsV(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandHeight, int Count,
                     int& ColorIndex)
{
    if (Colors.empty() || Count <= 0)
        return;
    const auto graphics = PixelGraphics(Bitmap);
    const double band = CorrectedBand(BandHeight, Count, Rect.Height);
    // Each cell is one pixel taller than its share, capped at Rect.Height, and cells start at
    // i·Height/Count. Example: height 100 in 3 cells gives tops 0, 33.3 and 66.7, each 34.3 high.
    const float height = float(std::min<double>(band + 1, Rect.Height));
    for (int i = 0; i < Count; ++i) {
        ARGB from = 0;
        ARGB to = 0;
        NextPair(Colors, ColorIndex, from, to);
        FillCell(*graphics, MakeRectF(Rect.X, Rect.Y + i * Rect.Height / Count, Rect.Width, height), from, to,
                 LinearGradientModeVertical);
    }
}

void FillColorBandsHReverse(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandWidth,
                            int Count, int& ColorIndex)
{
    if (Colors.empty() || Count <= 0)
        return;
    const auto graphics = PixelGraphics(Bitmap);
    const double band = CorrectedBand(BandWidth, Count, Rect.Width);
    const float width = float(std::min<double>(band + 1, Rect.Width));
    // Cells are walked right to left and each gradient runs from the next colour back to the
    // current one, so the first pair ends up in the rightmost cell.
    for (int i = Count - 1; i >= 0; --i) {
        ARGB current = 0;
        ARGB next = 0;
        NextPair(Colors, ColorIndex, current, next);
        FillCell(*graphics, MakeRectF(Rect.X + i * Rect.Width / Count, Rect.Y, width, Rect.Height), next, current,
                 LinearGradientModeHorizontal);
    }
}

void FillColorBandsVReverse(TGPBitmap& Bitmap, const TGPRectF& Rect, const TGPColors& Colors, int BandHeight,
                            int Count, int& ColorIndex)
{
    if (Colors.empty() || Count <= 0)
        return;
    const auto graphics = PixelGraphics(Bitmap);
    const double band = CorrectedBand(BandHeight, Count, Rect.Height);
    const float height = float(std::min<double>(band + 1, Rect.Height));
    // Bottom to top, with each gradient reversed, like the horizontal reverse.
    for (int i = Count - 1; i >= 0; --i) {
        ARGB current = 0;
        ARGB next = 0;
        NextPair(Colors, ColorIndex, current, next);
        FillCell(*graphics, MakeRectF(Rect.X, Rect.Y + i * Rect.Height / Count, Rect.Width, height), next, current,
                 LinearGradientModeVertical);
    }
}

void FillHueGradient(TGPGraphics& Graphics, const TGPRectF& Rect)
{
    constexpr int Count = 13;
    ARGB colors[Count];
    float positions[Count];
    for (int i = 0; i < Count; ++i) {
        // Thirteen stops at hues 0, 30, …, 360, spaced evenly at i/12. The interpolation colours
        // replace the brush's two end colours.
        colors[i] = HSVToGPColor(i * 30, 100, 100);
        positions[i] = float(i) / (Count - 1);
    }
    TGPLinearGradientBrush brush(Rect, colors[0], colors[Count - 1], LinearGradientModeHorizontal);
    brush.SetInterpolationColors(colors, positions, Count);
    Graphics.FillRectangle(&brush, Rect);
}
