/*
 * Lays out and paints symbol frames, which are rows of font characters, metafile pictures or
 * shapes set along the four edges of a rectangle, and reads and writes the first two kinds of
 * symbol. Each Layout function counts how many whole symbols fit along the top and the sides, can
 * centre a tighter frame for fixed spacing, and fills the Top, Bottom, Left and Right lists of a
 * TRSymbolLayout with cells, size factors and quarter turns. Inner is the rectangle left inside
 * the symbols. A TSizer is passed by value to each run and walks the symbol size from one end of
 * the run to the other. The Paint functions measure the symbols, call the matching Layout
 * function, draw every place and return Inner.
 */
#include "objects/rahmen_symbole.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/feld_basis.h"
#include "document/layout_lengths.h"
#include "drawing/my_graphics.h"
#include "drawing/symbol_fonts.h"
#include "objects/shape_info.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"

#include <algorithm>

namespace {

// From this layout version a character's size is a Float and its colour
// ARGB; before, an Integer and a class-library colour.
constexpr int32_t FloatFontCharVersion = 36;
// The largest font size the symbol editor offers, in points.
constexpr float MaxSymbolFontSize = 10000;

// ------------------------------------------------------------- layout

int64_t SymbolCount(float Edge, float Length, int32_t Min)
{
    // A symbol of no length with no spacing cannot be counted: no run.
    const int64_t unit = Round(Length) + Min;
    if (unit <= 0)
        return 0;
    // n symbols with n - 1 gaps fit when n*Length + (n-1)*Min <= Edge, that is n <= (Edge + Min) /
    // (Length + Min), cut to whole symbols. Edge 100, Length 18 and Min 2 give 102 / 20 = 5, which
    // take 98.
    return std::max<int64_t>(Round(double(Edge) + Min) / unit, 0);
}

float Spacing(int64_t Count, float Length, float Edge, const TRSymbolSettings& S)
{
    // With fixed spacing, or a single symbol that has no gap to share, the least spacing is used.
    if (S.FixAbstand || Count == 1)
        return float(S.MinAbstand);
    // Otherwise the room left over is spread over the Count - 1 gaps, so the end cells meet the
    // ends of the edge. Edge 100 with five symbols of 18 gives (100 - 90) / 4 = 2.5.
    return (Edge - float(Count) * Length) / float(Count - 1);
}

// The size of a run of whole symbols with the least spacing.
float FixedLength(int64_t Count, float Length, int32_t Min)
{
    // Five symbols of 18 with Min 2 give 90 + 8 = 98.
    return float(Count) * Length + float(Count - 1) * float(Min);
}

void ShrinkCentred(TGPRectF& R, int64_t CountH, float W, int64_t CountV, float H)
{
    // A run without symbols leaves its direction alone.
    if (CountH > 0) {
        // Centres the narrower run: Width 100 and W 98 move X by 1.
        R.X += (R.Width - W) / 2;
        R.Width = W;
    }
    if (CountV > 0) {
        R.Y += (R.Height - H) / 2;
        R.Height = H;
    }
}

// These kinds place a run in pairs from both ends inwards, so both ends of a run get the same
// size. The other kinds run clockwise.
bool Pairs(TRSVarGroesse V) { return V == rsvGleich || V == rsvIKleiner || V == rsvIGroesser; }

// Top and bottom start small and grow for these; the sides likewise for
// their own set.
bool StartsSmallH(TRSVarGroesse V) { return V == rsvIGroesser || V == rsvWGroesser || V == rsvGroesser; }
bool StartsSmallV(TRSVarGroesse V) { return V == rsvIGroesser || V == rsvWGroesser || V == rsvKleiner; }

// +1 growing, -1 shrinking, 0 no change along the run.
float SignH(TRSVarGroesse V) { return V == rsvGleich ? 0.0f : StartsSmallH(V) ? 1.0f : -1.0f; }
float SignV(TRSVarGroesse V) { return V == rsvGleich ? 0.0f : StartsSmallV(V) ? 1.0f : -1.0f; }

// The size of the symbols as a run goes on: a factor for characters and
// shapes, cells shrunk on every side for metafiles.
class TSizer {
public:
    // The factor moves from its start by (1 - m), spread over the steps of the run, which are half
    // the count in pairs. MinGroesse 40 with ten clockwise symbols starting small gives 0.4, 0.46
    // and so on up to 0.94. Shrinking runs start at 1 and go down by 0.06.
    static TSizer Factor(const TRSymbolSettings& S, int64_t Count, bool StartSmall, float Sign)
    {
        TSizer z;
        const float m = float(S.MinGroesse) / 100;
        z.FF = StartSmall ? m : 1;
        const double per = Pairs(S.VarGroesse) ? double(Count) / 2 : double(Count);
        // With no symbols, or a sign of 0, the factor stays fixed.
        z.FQ = Count > 0 ? Sign * float((1 - m) / per) : 0;
        return z;
    }
    // For metafile cells, dx is half the width a cell loses per step, so a cell that starts small
    // is inset by dx*k, which is half the whole loss. W 100, MinGroesse 40 and k 6 give dx 5, so
    // the first cell is 40 wide, then 50, then 60.
    static TSizer Shrink(const TRSymbolSettings& S, int64_t Count, float W, float H, bool StartSmall, float Sign)
    {
        TSizer z;
        z.FMeta = true;
        // With no symbols or an unchanging size, every cell keeps its full extent.
        if (Count <= 0 || Sign == 0)
            return z;
        // k is the count for kinds ordered after rsvIGroesser in the enumeration, and half the
        // count otherwise.
        const double k = S.VarGroesse > rsvIGroesser ? double(Count) : double(Count) / 2;
        const double dx = (W - W * S.MinGroesse / 100.0) / k / 2;
        const double dy = (H - H * S.MinGroesse / 100.0) / k / 2;
        if (StartSmall) {
            z.FSX = float(Round(dx * k));
            z.FSY = float(Round(dy * k));
        }
        // The inset falls at each step when growing and rises when shrinking. Both are rounded
        // separately, so the end size can differ a little from MinGroesse.
        z.FDX = -Sign * float(Round(dx));
        z.FDY = -Sign * float(Round(dy));
        return z;
    }

    TRSymbolPlace Place(const TGPRectF& Cell, int Turn) const
    {
        if (!FMeta)
            return {Cell, FF, Turn};
        // Metafile cells carry their size in the inset, with a factor of 1.
        return {TGPRectF(Cell.X + FSX, Cell.Y + FSY, Cell.Width - 2 * FSX, Cell.Height - 2 * FSY), 1, Turn};
    }
    // Called after each place, or after each pair, so both cells of a pair share one size.
    void Step()
    {
        FF += FQ;
        FSX += FDX;
        FSY += FDY;
    }

private:
    // Set only by Shrink; it chooses between factor and inset in Place.
    bool FMeta = false;
    float FF = 1;
    float FQ = 0;
    float FSX = 0;
    float FSY = 0;
    float FDX = 0;
    float FDY = 0;
};

// A top or bottom run: pairs from both ends, or clockwise (the bottom run
// from its right end).
void RunH(std::vector<TRSymbolPlace>& Out, int64_t C, TGPRectF Left, TGPRectF Right, float Step, bool PairsOrder,
          bool Bottom, TSizer Size, int Turn)
{
    // In pairs, each round places the left and right cells at one size and then moves both
    // inwards. An odd count ends with the middle cell, which Left has reached after C / 2 steps.
    if (PairsOrder) {
        for (int64_t r = 0; r < C / 2; ++r) {
            Out.push_back(Size.Place(Left, Turn));
            Out.push_back(Size.Place(Right, Turn));
            Left.X += Step;
            Right.X -= Step;
            Size.Step();
        }
        if (C % 2)
            Out.push_back(Size.Place(Left, Turn));
        return;
    }
    // Clockwise, the top run goes left to right and the bottom run goes right to left.
    TGPRectF cell = Bottom ? Right : Left;
    for (int64_t i = 0; i < C; ++i) {
        Out.push_back(Size.Place(cell, Turn));
        cell.X += Bottom ? -Step : Step;
        Size.Step();
    }
}

// A side run of characters or metafiles: its end positions stay free for
// the corner symbols of the top and bottom runs.
void RunSideBetweenCorners(std::vector<TRSymbolPlace>& Out, int64_t C, TGPRectF Top, TGPRectF Bottom, float Step,
                           bool PairsOrder, bool LeftRun, TSizer Size, int Turn, bool StepBeforeMiddle)
{
    if (PairsOrder) {
        for (int64_t r = 0; r < C / 2; ++r) {
            // The first pair would sit on the corner cells of the top and bottom runs, so round 0
            // only advances the position and the size.
            if (r > 0) {
                Out.push_back(Size.Place(Top, Turn));
                Out.push_back(Size.Place(Bottom, Turn));
            }
            Top.Y += Step;
            Bottom.Y -= Step;
            Size.Step();
        }
        if (C % 2) {
            // Metafile runs step the size once more before the middle symbol.
            if (StepBeforeMiddle)
                Size.Step();
            Out.push_back(Size.Place(Top, Turn));
        }
        return;
    }
    // Clockwise, the first and last of the C positions are corners, so only positions 1 to C - 2
    // get a symbol. Fewer than two positions give none.
    if (C < 2)
        return;
    // The left run goes up from its bottom end, and the right run goes down from its top end.
    TGPRectF cell = LeftRun ? Bottom : Top;
    for (int64_t r = 0; r < C - 1; ++r) {
        if (r > 0)
            Out.push_back(Size.Place(cell, Turn));
        cell.Y += LeftRun ? -Step : Step;
        Size.Step();
    }
}

// A side run of shapes between the top and bottom runs: every position
// holds a symbol.
void RunSideShapes(std::vector<TRSymbolPlace>& Out, int64_t C, TGPRectF Top, TGPRectF Bottom, float Step,
                   bool PairsOrder, bool LeftRun, TSizer Size, int Turn)
{
    // The first side symbol is one step past the start value that the top run's corner symbols
    // get.
    Size.Step();
    if (PairsOrder) {
        for (int64_t r = 0; r < C / 2; ++r) {
            Out.push_back(Size.Place(Top, Turn));
            Out.push_back(Size.Place(Bottom, Turn));
            Top.Y += Step;
            Bottom.Y -= Step;
            Size.Step();
        }
        if (C % 2)
            Out.push_back(Size.Place(Top, Turn));
        return;
    }
    TGPRectF cell = LeftRun ? Bottom : Top;
    for (int64_t r = 0; r < C; ++r) {
        Out.push_back(Size.Place(cell, Turn));
        cell.Y += LeftRun ? -Step : Step;
        Size.Step();
    }
}

void TopAndBottom(TRSymbolLayout& L, const TGPRectF& P, int64_t C, float W, float H, const TRSymbolSettings& S,
                  const TSizer& Size, int BottomTurn)
{
    // The step between cell origins is the symbol width plus the spacing for this edge.
    const float step = W + Spacing(C, W, P.Width, S);
    const bool pairs = Pairs(S.VarGroesse);
    const float right = P.X + P.Width - W;
    // Both runs get copies of one sizer, so top and bottom are sized alike. The top is never
    // turned, and the bottom is turned by BottomTurn.
    RunH(L.Top, C, TGPRectF(P.X, P.Y, W, H), TGPRectF(right, P.Y, W, H), step, pairs, false, Size, 0);
    const float bottom = P.Y + P.Height - H;
    RunH(L.Bottom, C, TGPRectF(P.X, bottom, W, H), TGPRectF(right, bottom, W, H), step, pairs, true, Size,
         BottomTurn);
}

// Insets by H on the left and right and by V at the top and bottom. Negative values grow the
// rectangle.
TGPRectF Shrunk(const TGPRectF& R, float H, float V)
{
    return TGPRectF(R.X + H, R.Y + V, R.Width - 2 * H, R.Height - 2 * V);
}

}  // namespace

// WH and HH are the bounds of the top and bottom character, and WV and HV those of the side
// character. With Spiegeln the side characters are turned a quarter (Turn 3 on the left, 1 on the
// right), so they take WV along the side and HV across it. The bottom characters are turned half
// round.
TRSymbolLayout LayoutFontSymbols(const TGPRectF& Rect, float WH, float HH, float WV, float HV,
                                 const TRSymbolSettings& S)
{
    const int32_t min = S.MinAbstand;
    const float dH = WH - HH, dV = WV - HV;
    const float aV = S.Spiegeln ? WV : HV;
    const float qV = S.Spiegeln ? HV : WV;
    TGPRectF r = Rect;
    const int64_t cH = SymbolCount(r.Width, WH, min);
    const int64_t cV = SymbolCount(r.Height, aV, min);
    // With Spiegeln the rectangle is grown by dV above and below for the centring and shrunk back
    // afterwards. The centred height therefore comes to the fixed side length less 2 * dV.
    if (S.FixAbstand) {
        if (S.Spiegeln)
            r = Shrunk(r, 0, -dV);
        ShrinkCentred(r, cH, FixedLength(cH, WH, min), cV, FixedLength(cV, aV, min));
        if (S.Spiegeln)
            r = Shrunk(r, 0, dV);
    }
    TRSymbolLayout l;
    TGPRectF p = r;
    TopAndBottom(l, p, cH, WH, HH, S, TSizer::Factor(S, cH, StartsSmallH(S.VarGroesse), SignH(S.VarGroesse)),
                 S.Spiegeln ? 2 : 0);
    // The side runs use the rectangle grown by dV at both ends, so their end cells reach dV beyond
    // r.
    if (S.Spiegeln)
        p = Shrunk(p, 0, -dV);
    const float step = aV + Spacing(cV, aV, p.Height, S);
    const TSizer size = TSizer::Factor(S, cV, StartsSmallV(S.VarGroesse), SignV(S.VarGroesse));
    const bool pairs = Pairs(S.VarGroesse);
    const float bottom = p.Y + p.Height - aV, right = p.X + p.Width - qV;
    RunSideBetweenCorners(l.Left, cV, TGPRectF(p.X, p.Y, qV, aV), TGPRectF(p.X, bottom, qV, aV), step, pairs, true,
                          size, S.Spiegeln ? 3 : 0, false);
    RunSideBetweenCorners(l.Right, cV, TGPRectF(right, p.Y, qV, aV), TGPRectF(right, bottom, qV, aV), step, pairs,
                          false, size, S.Spiegeln ? 1 : 0, false);
    // The inner rectangle is inset across by the top character's width plus the gap, and
    // vertically by the side character's height plus the gap. With Spiegeln the horizontal inset
    // becomes HH + min.
    l.Inner = Shrunk(r, WH + float(min), HV + float(min));
    if (S.Spiegeln)
        l.Inner = Shrunk(l.Inner, -dH, 0);
    return l;
}

// Metafiles are never rotated; the Turn bits only mirror them, bit 0 horizontally and bit 1
// vertically. With Spiegeln the bottom row is flipped upside down and the right side left to
// right. The side runs count and step by HV.
TRSymbolLayout LayoutMetaSymbols(const TGPRectF& Rect, float WH, float HH, float WV, float HV,
                                 const TRSymbolSettings& S)
{
    const int32_t min = S.MinAbstand;
    TGPRectF r = Rect;
    const int64_t cH = SymbolCount(r.Width, WH, min);
    const int64_t cV = SymbolCount(r.Height, HV, min);
    if (S.FixAbstand)
        ShrinkCentred(r, cH, FixedLength(cH, WH, min), cV, FixedLength(cV, HV, min));
    TRSymbolLayout l;
    const TGPRectF p = r;
    TopAndBottom(l, p, cH, WH, HH, S,
                 TSizer::Shrink(S, cH, WH, HH, StartsSmallH(S.VarGroesse), SignH(S.VarGroesse)), S.Spiegeln ? 2 : 0);
    const float step = HV + Spacing(cV, HV, p.Height, S);
    const TSizer size = TSizer::Shrink(S, cV, WV, HV, StartsSmallV(S.VarGroesse), SignV(S.VarGroesse));
    const bool pairs = Pairs(S.VarGroesse);
    const float bottom = p.Y + p.Height - HV, right = p.X + p.Width - WV;
    RunSideBetweenCorners(l.Left, cV, TGPRectF(p.X, p.Y, WV, HV), TGPRectF(p.X, bottom, WV, HV), step, pairs, true,
                          size, 0, true);
    RunSideBetweenCorners(l.Right, cV, TGPRectF(right, p.Y, WV, HV), TGPRectF(right, bottom, WV, HV), step, pairs,
                          false, size, S.Spiegeln ? 1 : 0, true);
    // Inset across by the side picture's width, and vertically by the top picture's height plus
    // the gap.
    l.Inner = Shrunk(r, WV, HH + float(min));
    return l;
}

// Shape side runs lie wholly between the top and bottom rows. Their count is taken over the height
// less one row and one gap at each end, and every side position holds a shape. With Spiegeln the
// side shapes are turned a quarter, which swaps their extent along and across the side.
TRSymbolLayout LayoutShapeSymbols(const TGPRectF& Rect, float WH, float HH, float WV, float HV,
                                  const TRSymbolSettings& S)
{
    const int32_t min = S.MinAbstand;
    const float across = S.Spiegeln ? HV : WV;
    const float along = S.Spiegeln ? WV : HV;
    const float ends = 2 * (HH + float(min));
    TGPRectF r = Rect;
    const int64_t cH = SymbolCount(r.Width, WH, min);
    const int64_t cV = SymbolCount(r.Height - ends, along, min);
    // The side runs lie between the top and bottom runs, so the fixed frame
    // keeps room for those above and below them.
    if (S.FixAbstand)
        ShrinkCentred(r, cH, FixedLength(cH, WH, min), cV, FixedLength(cV, along, min) + ends);
    TRSymbolLayout l;
    TGPRectF p = r;
    TopAndBottom(l, p, cH, WH, HH, S, TSizer::Factor(S, cH, StartsSmallH(S.VarGroesse), SignH(S.VarGroesse)),
                 S.Spiegeln ? 2 : 0);
    // The side runs start below the top row and its gap, and end above the bottom row's gap.
    p.Y += HH + float(min);
    p.Height = r.Height - ends;
    const float step = along + Spacing(cV, along, p.Height, S);
    const TSizer size = TSizer::Factor(S, cV, StartsSmallV(S.VarGroesse), SignV(S.VarGroesse));
    const bool pairs = Pairs(S.VarGroesse);
    const float bottom = p.Y + p.Height - along, right = p.X + p.Width - across;
    RunSideShapes(l.Left, cV, TGPRectF(p.X, p.Y, across, along), TGPRectF(p.X, bottom, across, along), step, pairs,
                  true, size, S.Spiegeln ? 3 : 0);
    RunSideShapes(l.Right, cV, TGPRectF(right, p.Y, across, along), TGPRectF(right, bottom, across, along), step,
                  pairs, false, size, S.Spiegeln ? 1 : 0);
    // Inset horizontally by the side shape's cross extent, and vertically by the top row plus its
    // gap.
    l.Inner = Shrunk(r, across, HH + float(min));
    return l;
}

// ------------------------------------------------------------- drawing

void FillPathInCell(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPBrush& Brush, float Scale,
                    const TGPRectF& Cell, int Turn)
{
    // Works on a clone, so the shared path stays untouched for the next cell. It scales first and
    // then measures the scaled bounds b.
    const std::unique_ptr<TGPGraphicsPath> path = Path.Clone();
    const TGPMatrix scale(Scale, 0, 0, Scale, 0, 0);
    path->Transform(&scale);
    TGPRectF b;
    path->GetBounds(b);
    // Only quarter turns are used; any Turn is reduced to its low two bits.
    Turn &= 3;
    static constexpr float Cos[4] = {1, 0, -1, 0};
    static constexpr float Sin[4] = {0, 1, 0, -1};
    const float c = Cos[Turn], s = Sin[Turn];
    float tx = 0, ty = 0;
    // tx and ty move the origin of the turned bounds onto the cell, and the lines after the switch
    // centre the bounds in it.
    switch (Turn) {
    case 0:
        tx = Cell.X - b.X;
        ty = Cell.Y - b.Y;
        break;
    case 1:
        tx = Cell.X + b.Y;
        ty = Cell.Y - b.X;
        break;
    // For turn 2, c = -1, so x' = b.Width - x + tx. b.X then lands at Cell.X + (Cell.Width -
    // b.Width) / 2 + b.Width, and the right edge lands at the centred left edge, so the path is
    // mirrored into the same centred span.
    case 2:
        tx = Cell.X + b.X;
        ty = Cell.Y + b.Y;
        break;
    default:
        tx = Cell.X - b.Y;
        ty = Cell.Y + b.X;
        break;
    }
    tx += (Cell.Width - b.Width) / 2;
    ty += (Cell.Height - b.Height) / 2;
    // Turned about the centre of the bounds' size: p' = Rot(p - m) + m + t.
    const float mx = b.Width / 2, my = b.Height / 2;
    // The elements are m11, m12, m21, m22, dx, dy, giving x' = c*x - s*y + dx and y' = s*x + c*y +
    // dy.
    const TGPMatrix place(c, s, -s, c, mx - (c * mx - s * my) + tx, my - (s * mx + c * my) + ty);
    path->Transform(&place);
    Graphics.FillPath(&Brush, path.get());
}

// Mirrors by moving the rectangle's origin to its far edge and negating that extent before
// drawing.
void DrawImageMirrored(TMyGraphics& Graphics, const TGPImage& Image, const TGPRectF& Rect, bool FlipH, bool FlipV)
{
    TGPRectF r = Rect;
    if (FlipH) {
        r.X += r.Width;
        r.Width = -r.Width;
    }
    if (FlipV) {
        r.Y += r.Height;
        r.Height = -r.Height;
    }
    Graphics.DrawImage(&Image, r);
}

TGPRectF PaintFontSymbols(TMyGraphics& Graphics, const TGPRectF& R, const TRSFontChar& CharH,
                          const TRSFontChar& CharV, bool FontVert, const TRSymbolSettings& S)
{
    // Each character becomes a path once and is refilled for every cell. Without FontVert the
    // sides reuse the top character's path and colour.
    const std::unique_ptr<TGPGraphicsPath> pathH = CharH.CreatePath(Graphics);
    const std::unique_ptr<TGPGraphicsPath> ownV = FontVert ? CharV.CreatePath(Graphics) : nullptr;
    const TGPGraphicsPath& pathV = ownV ? *ownV : *pathH;
    const TGPSolidBrush brushH(CharH.FontColor());
    const TGPSolidBrush brushV(FontVert ? CharV.FontColor() : CharH.FontColor());
    TGPRectF bh, bv;
    pathH->GetBounds(bh);
    pathV.GetBounds(bv);
    // Sizes come from the paths' bounds at their font size, not from font metrics.
    const TRSymbolLayout l = LayoutFontSymbols(R, bh.Width, bh.Height, bv.Width, bv.Height, S);
    for (const auto* run : {&l.Top, &l.Bottom})
        for (const TRSymbolPlace& p : *run)
            FillPathInCell(Graphics, *pathH, brushH, p.Size, p.Cell, p.Turn);
    for (const auto* run : {&l.Left, &l.Right})
        for (const TRSymbolPlace& p : *run)
            FillPathInCell(Graphics, pathV, brushV, p.Size, p.Cell, p.Turn);
    return l.Inner;
}

TGPRectF PaintMetaSymbols(TMyGraphics& Graphics, const TGPRectF& R, const TRSMetaInfo& MetaH,
                          const TRSMetaInfo* MetaV, const TRSymbolSettings& S)
{
    // Without a side picture, the top picture serves the sides.
    const TRSMetaInfo& v = MetaV ? *MetaV : MetaH;
    const TRSymbolLayout l = LayoutMetaSymbols(R, float(MetaH.Width()), float(MetaH.Height()), float(v.Width()),
                                               float(v.Height()), S);
    for (const auto* run : {&l.Top, &l.Bottom})
        for (const TRSymbolPlace& p : *run)
            DrawImageMirrored(Graphics, MetaH.EMF(), p.Cell, p.Turn & 1, p.Turn & 2);
    for (const auto* run : {&l.Left, &l.Right})
        for (const TRSymbolPlace& p : *run)
            DrawImageMirrored(Graphics, v.EMF(), p.Cell, p.Turn & 1, p.Turn & 2);
    return l.Inner;
}

TGPRectF PaintShapeSymbols(TMyGraphics& Graphics, const TGPRectF& R, TShapeInfo& ShapeH, TShapeInfo* ShapeV,
                           const TRSymbolSettings& S)
{
    TShapeInfo& v = ShapeV ? *ShapeV : ShapeH;
    // BeginDrawing is called once for each distinct shape. EndDrawing is called for ShapeH and v
    // on both ways out, and an exception is rethrown.
    ShapeH.BeginDrawing();
    if (&v != &ShapeH)
        v.BeginDrawing();
    TGPRectF inner;
    try {
        const TRSymbolLayout l = LayoutShapeSymbols(R, ShapeH.Width(), ShapeH.Height(), v.Width(), v.Height(), S);
        for (const auto* run : {&l.Top, &l.Bottom})
            for (const TRSymbolPlace& p : *run)
                ShapeH.Draw(Graphics, p.Cell, p.Size, 90.0f * float(p.Turn));
        for (const auto* run : {&l.Left, &l.Right})
            for (const TRSymbolPlace& p : *run)
                v.Draw(Graphics, p.Cell, p.Size, 90.0f * float(p.Turn));
        inner = l.Inner;
    } catch (...) {
        ShapeH.EndDrawing();
        v.EndDrawing();
        throw;
    }
    ShapeH.EndDrawing();
    v.EndDrawing();
    return inner;
}

// ------------------------------------------------------ font characters

TRSFontChar::TRSFontChar(TReader& Reader) { Read(Reader); }

// Copies through Assign, which sets all four fields.
TRSFontChar::TRSFontChar(const TRSFontChar& Source) : TObject() { Assign(Source); }

void TRSFontChar::Assign(const TRSFontChar& Source)
{
    FName = Source.FName;
    FSize = Source.FSize;
    FColor = Source.FColor;
    FChar = Source.FChar;
}

void TRSFontChar::Read(TReader& Reader)
{
    // A leading flag, which Write sets to true, is read and dropped.
    Reader.ReadBoolean();
    FName = Reader.ReadString();
    // The layout version being read decides the form. Newer streams hold a float size within range
    // and an ARGB read as 64 bits. Older ones hold an integer size checked against the same range
    // and a class-library colour, which is converted to ARGB.
    if (LayoutVersion >= FloatFontCharVersion) {
        FSize = ReadSingleIn(Reader, 0, MaxSymbolFontSize);
        FColor = ARGB(uint64_t(Reader.ReadInt64()));
    } else {
        const int32_t size = Reader.ReadInteger();
        if (size < 0 || size > MaxSymbolFontSize)
            RaiseReadError();
        FSize = float(size);
        FColor = ColorToARGB(TColor(Reader.ReadInteger()));
    }
    FChar = Reader.ReadChar();
}

// Always writes the newest form, with the flag first.
void TRSFontChar::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteString(FName);
    Writer.WriteFloat(FSize);
    Writer.WriteInteger(uint32_t(FColor));
    Writer.WriteChar(FChar);
}

// Returns an empty path when the font cannot be made, its family cannot be read, or Faktor is 0.
// Otherwise the path holds the outline of the text SymbolFontText gives, placed at the origin,
// with the font size divided by Faktor.
std::unique_ptr<TGPGraphicsPath> TRSFontChar::CreatePath(TMyGraphics& Graphics) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    const TSymbolText symbol = SymbolFontText(FName, QString(FChar));
    const std::unique_ptr<TGPFont> font = Graphics.CreateFont(symbol.Font, FSize, TFontStyles());
    TGPFontFamily family;
    if (!font || font->GetFamily(&family) != Ok || Graphics.Faktor() == 0)
        return path;
    path->AddString(symbol.Text, -1, &family, FontStyleRegular, font->GetSize() / Graphics.Faktor(),
                    TGPPointF(0, 0), TGPStringFormat::GenericTypographic());
    return path;
}

// ------------------------------------------------------ metafile symbols

TRSMetaInfo::TRSMetaInfo(const TGPMetafile& Graphic, int32_t Width, int32_t Height)
    : FEMF(std::make_unique<TGPMetafile>(Graphic)), FHeight(Height), FWidth(Width)
{
}

TRSMetaInfo::TRSMetaInfo(TReader& Reader) { Read(Reader); }

// Copies the picture into a new metafile of its own; Source must hold one.
TRSMetaInfo::TRSMetaInfo(const TRSMetaInfo& Source)
    : TObject(), FEMF(std::make_unique<TGPMetafile>(*Source.FEMF)), FHeight(Source.FHeight), FWidth(Source.FWidth)
{
}

TRSMetaInfo::~TRSMetaInfo() = default;

// Reads the picture, then the height, then the width. A stream that cannot be read, or a size
// outside 0..MaxLayoutLength, raises a read error. The fields change only after every check has
// passed.
void TRSMetaInfo::Read(TReader& Reader)
{
    std::unique_ptr<TGPMetafile> emf;
    if (!ReadBinaryStream(Reader, [&](TMemoryStream& Stream) { emf = std::make_unique<TGPMetafile>(Stream); }))
        RaiseReadError();
    const int32_t height = Reader.ReadInteger();
    const int32_t width = Reader.ReadInteger();
    if (height < 0 || height > MaxLayoutLength || width < 0 || width > MaxLayoutLength)
        RaiseReadError();
    FEMF = std::move(emf);
    FHeight = height;
    FWidth = width;
}

// Height is written before width, the order in which Read takes them.
void TRSMetaInfo::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    WriteBinaryStream(Writer, [&](TMemoryStream& Stream) { Stream.WriteBytes(FEMF->Bytes()); });
    Writer.WriteInteger(FHeight);
    Writer.WriteInteger(FWidth);
}
