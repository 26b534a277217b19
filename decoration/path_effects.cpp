/*
 * Paints shadows, glows, outlines, extrusions, text backgrounds and petal shapes around GDI+
 * paths. Each public routine first rejects sizes beyond MaxEffectSize. It then either draws
 * straight onto the given graphics or, for soft shadows and text backgrounds, renders into a
 * private ARGB bitmap and draws that back. Routines that change smoothing, clip or transform wrap
 * their work in a TGraphicsStateGuard, and the helpers in the anonymous namespace work inside that
 * guarded state. BlurredBitmap takes a painter callback, so the caller decides what lands in the
 * bitmap before the blur.
 */
#include "decoration/path_effects.h"

#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/my_graphics.h"
#include "pictures/bitmap_pixels.h"
#include "pictures/window_filters.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// Keeps Color's RGB bytes and puts Alpha in the top byte. The clamp turns a value such as 597 / 2
// = 298 into 255 instead of letting it spill past the byte.
ARGB AlphaOver(uint32_t Alpha, ARGB Color)
{
    return (Color & 0x00FFFFFFu) | (std::min<uint32_t>(Alpha, 255) << 24);
}

uint32_t AlphaOf(ARGB Color)
{
    return Color >> 24;
}

// Every caller holds a TGraphicsStateGuard around this, so the modes set here end with the effect.
void Smooth(TMyGraphics& Graphics)
{
    Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    Graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
}

// Effect sizes beyond MaxEffectSize (or not finite) come from damaged data;
// the effects paint nothing for them rather than loop or allocate that far.
bool EffectSizes(std::initializer_list<float> Sizes)
{
    // Because of fabs, negative offsets pass up to the same bound. NaN fails every comparison and
    // so is rejected.
    return std::all_of(Sizes.begin(), Sizes.end(), [](float S) { return std::fabs(S) <= MaxEffectSize; });
}

// A bitmap of W x H pixels that the effects may allocate.
bool EffectBitmapSize(double W, double H)
{
    // A 32bpp ARGB pixel takes four bytes. The product is computed in double so huge sizes cannot
    // overflow an integer before the comparison.
    return W * H * 4 <= double(MaxPictureBytes);
}

// Count strokes of widths First, First + 2, ... in alpha Alpha over Color,
// then the core of width Core in Color (bevel joins unless RoundJoin).
void StrokeBand(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB BandColor, int32_t Count, float First,
                ARGB CoreColor, float Core, bool RoundJoin)
{
    // The pen starts with round joins for every band stroke; only the core may switch to bevel.
    TGPPen Pen(BandColor, 1);
    Pen.SetLineJoin(LineJoinRound);
    if (Count > 0) {
        // Each band stroke gets an equal share of BandColor's alpha. With alpha 255 and Count 3,
        // each stroke has alpha 85, and the overlaps near the path add up to denser colour. A
        // Count of zero or below skips the band.
        Pen.SetColor(AlphaOver(AlphaOf(BandColor) / uint32_t(Count), BandColor));
        for (int32_t I = 0; I < Count; ++I) {
            // Each width is 2 more than the last, so every stroke reaches one more unit out on
            // each side of the path.
            Pen.SetWidth(First + 2.0f * float(I));
            Graphics.DrawPath(&Pen, &Path);
        }
    }
    // The core is drawn last, so it lies fully over the band.
    if (Core > 0) {
        Pen.SetColor(CoreColor);
        Pen.SetWidth(Core);
        if (!RoundJoin)
            Pen.SetLineJoin(LineJoinBevel);
        Graphics.DrawPath(&Pen, &Path);
    }
}

}  // namespace

TGPPointF DirectionOffset(TGPShadowDirection Direction, float D)
{
    // Any value other than the three listed cases, sdBottomRight included, gives the bottom-right
    // offset.
    switch (Direction) {
    case sdBottomLeft: return {-D, D};
    case sdTopLeft: return {-D, -D};
    case sdTopRight: return {D, -D};
    case sdBottomRight: break;
    }
    return {D, D};
}

void SetJoin(TGPPen& Pen, bool RoundJoin)
{
    if (RoundJoin) {
        Pen.SetLineJoin(LineJoinRound);
    } else {
        Pen.SetMiterLimit(2);
        Pen.SetLineJoin(LineJoinMiterClipped);
    }
}

void InitPathEffects()
{
    Randomize();
}

std::unique_ptr<TGPBitmap> BlurredBitmap(const TGPRectF& Rect, ARGB Color, SmoothingMode Smoothing, int32_t Passes,
                                         const std::function<void(TMyGraphics&)>& Paint)
{
    // Rounding up makes the bitmap cover all of Rect, so a width of 0.2 gives one pixel. A zero or
    // NaN width fails the test below and the routine returns null.
    const double CW = std::ceil(Rect.Width);
    const double CH = std::ceil(Rect.Height);
    if (!(CW >= 1 && CH >= 1) || !EffectBitmapSize(CW, CH))
        return nullptr;
    const int32_t W = int32_t(CW);
    const int32_t H = int32_t(CH);
    auto Bitmap = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    {
        TMyGraphics Soft(Bitmap.get());
        Soft.SetPageUnit(UnitMillimeter);
        Soft.SetPageScale(Soft.Faktor());
        Soft.SetSmoothingMode(Smoothing);
        // The translation puts Rect's top-left corner at pixel (0, 0), so Paint draws in the same
        // world coordinates as Rect.
        Soft.TranslateTransform(-Rect.X, -Rect.Y);
        Paint(Soft);
    }
    // The blur mixes the colours of transparent pixels in too, so those the
    // painting left clear (painters keep no colour there) take Color.
    BitmapData Data;
    // The drawing graphics has gone out of scope by now, so the painting is complete when the
    // pixels are locked. If locking fails, the recolouring is skipped and the blur still runs.
    if (Bitmap->LockBits(TGPRect{0, 0, W, H}, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, Data) == Ok) {
        for (int32_t Y = 0; Y < H; ++Y) {
            auto* Row = reinterpret_cast<uint32_t*>(ScanLine(Data, Y));
            for (int32_t X = 0; X < W; ++X)
                if ((Row[X] >> 24) == 0)
                    Row[X] = Color & 0x00FFFFFFu;
        }
        Bitmap->UnlockBits(Data);
    }
    BitmapSplitBlurRepeat(*Bitmap, Passes);
    return Bitmap;
}

void DrawAngledShadow(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle, float Offset, ARGB Color,
                      TGPShadowDirection Direction, bool Soft)
{
    // Angle is not a size, so it gets a separate finiteness test. An infinite or NaN angle paints
    // nothing.
    if (!EffectSizes({Offset}) || !std::isfinite(Angle))
        return;
    TGraphicsStateGuard Guard(Graphics);
    const TGPPointF D = DirectionOffset(Direction, Offset);
    std::unique_ptr<TGPMatrix> Turn;
    // A zero Angle leaves Turn null, and both transforms below are skipped.
    if (Angle != 0) {
        Turn = std::make_unique<TGPMatrix>();
        // The rotation is about the origin of the path's coordinates, not about the path's centre.
        Turn->Rotate(-Angle, MatrixOrderPrepend);
    }
    TGPGraphicsPath Work(Path.GetFillMode());
    Work.AddPath(Path, false);
    // Excluding the shrunk, turned outline keeps the shadow off the shape's inside. A rim one unit
    // wide along the edge can still take shadow colour.
    InflatePath(Work, -1);
    if (Turn)
        Work.Transform(Turn.get());
    Graphics.SetClip(&Work, CombineModeExclude);

    // Work is reused: it is emptied and refilled with the unshrunk outline, which becomes the
    // shadow shape itself.
    Work.Reset();
    Work.AddPath(Path, false);
    if (Turn)
        Work.Transform(Turn.get());
    // The move comes after the turn, so the offset stays in page directions whatever the angle.
    Translate(Work, D.X, D.Y);

    TGPSolidBrush Brush(Color);
    if (!Soft) {
        Graphics.FillPath(&Brush, &Work);
        return;
    }
    TGPRectF Bounds;
    Work.GetBounds(Bounds);
    // Growing the bounds by Offset gives the blur room to spread past the shape without being cut
    // off at the bitmap's border.
    InflateRectF(Bounds, Offset, Offset);
    const auto Bitmap = BlurredBitmap(Bounds, Color, SmoothingModeAntiAlias, 3,
                                      [&](TMyGraphics& Shadow) { Shadow.FillPath(&Brush, &Work); });
    // A null bitmap (bounds empty or too large) paints nothing, not even a hard shadow.
    if (Bitmap)
        Graphics.DrawImage(Bitmap.get(), Bounds, 0, 0, float(Bitmap->GetWidth()), float(Bitmap->GetHeight()),
                           UnitPixel);
}

void DrawPathShadow(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float DX, float DY, bool Soft, ARGB Color)
{
    if (!EffectSizes({DX, DY}))
        return;
    // Needs no state guard: it changes no setting of the graphics and only fills through its own
    // brush.
    TGPSolidBrush Brush(AlphaOver(96, Color));
    if (!Soft) {
        Graphics.FillPath(&Brush, Path, TGPPointF{DX, DY});
        return;
    }
    // Example: DX 4 and DY 3 give N 3 and Step 32. Copies land at (4, 3), (3, 2) and (2, 1) with
    // alphas 32, 64 and 96. An offset within 1 of zero stops shrinking while the other keeps
    // going.
    const int64_t N = Round(std::min(std::fabs(DX), std::fabs(DY)));
    // If the smaller offset rounds to zero, no soft shadow is painted at all.
    if (N <= 0)
        return;
    // This is integer division, so the nearest copy reaches 96 only when N divides 96.
    const uint32_t Step = uint32_t(96 / N);
    for (int64_t I = 1; I <= N; ++I) {
        Brush.SetColor(AlphaOver(uint32_t(I) * Step, Color));
        Graphics.FillPath(&Brush, Path, TGPPointF{DX, DY});
        if (DX > 1)
            DX -= 1;
        else if (DX < -1)
            DX += 1;
        if (DY > 1)
            DY -= 1;
        else if (DY < -1)
            DY += 1;
    }
}

void DrawGlowPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Size)
{
    if (!EffectSizes({Size}))
        return;
    // Example: Size 2.5 gives Count 3 and strokes of widths 1, 2 and 3, each in alpha 597 / 3 =
    // 199. A Size of zero or below paints nothing.
    const int32_t Count = int32_t(std::ceil(Size));
    if (Count <= 0)
        return;
    TGraphicsStateGuard Guard(Graphics);
    Smooth(Graphics);
    // The glow's total strength is spread over its strokes; one or two
    // strokes would need more than a byte and stay fully opaque instead.
    TGPPen Pen(AlphaOver(uint32_t(597 / Count), Color), 1);
    Pen.SetLineJoin(LineJoinRound);
    // The widest stroke goes on last, over the narrower ones.
    for (int32_t Width = 1; Width <= Count; ++Width) {
        Pen.SetWidth(float(Width));
        Graphics.DrawPath(&Pen, &Path);
    }
}

void DrawGlowText(TMyGraphics& Graphics, const QString& Text, const TGPFontFamily* FontFamily, int32_t FontStyle,
                  float EmSize, const TGPRectF& Rect, const TGPStringFormat* Format, ARGB TextColor, ARGB GlowColor,
                  float GlowSize)
{
    TGPGraphicsPath TextPath;
    // The glow is drawn first so the filled text covers its middle. The fill still happens when
    // DrawGlowPath rejects GlowSize.
    TextPath.AddString(Text, -1, FontFamily, FontStyle, EmSize, Rect, Format);
    DrawGlowPath(Graphics, TextPath, GlowColor, GlowSize);
    TGPSolidBrush Brush(TextColor);
    Graphics.FillPath(&Brush, &TextPath);
}

void DrawSoftEdgeOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Size, float CoreRatio,
                         bool RoundJoin)
{
    if (!EffectSizes({Size, Size * CoreRatio}))
        return;
    TGraphicsStateGuard Guard(Graphics);
    Smooth(Graphics);
    // Example: Size 4 and CoreRatio 0.25 give B 1. The band is Round(3) = 3 strokes of widths 2, 4
    // and 6, each at a third of Color's alpha, then a core of width 2 on top.
    const float B = Size * CoreRatio;
    StrokeBand(Graphics, Path, Color, int32_t(Round(Size - B)), 2 * B, Color, 2 * B, RoundJoin);
}

void DrawGlowingOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB LineColor, ARGB GlowColor,
                        float LineWidth, float GlowWidth, bool RoundJoin)
{
    if (!EffectSizes({LineWidth, GlowWidth}))
        return;
    TGraphicsStateGuard Guard(Graphics);
    Smooth(Graphics);
    // The band starts at the line's own width, so its first stroke lies under the line and the
    // glow shows from one unit past each side.
    StrokeBand(Graphics, Path, GlowColor, int32_t(Round(GlowWidth)), LineWidth, LineColor, LineWidth, RoundJoin);
}

void DrawDoubleOutline(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB InnerColor, ARGB OuterColor,
                       float Width, float OuterWidth, bool RoundJoin)
{
    if (!EffectSizes({Width, OuterWidth}))
        return;
    TGraphicsStateGuard Guard(Graphics);
    Smooth(Graphics);
    // Example: Width 2 and OuterWidth 1 give an outer stroke 6 wide with an inner one 4 wide over
    // it. That leaves a rim of OuterColor 1 unit wide on each side.
    TGPPen Pen(OuterColor, 2 * (Width + OuterWidth));
    SetJoin(Pen, RoundJoin);
    Graphics.DrawPath(&Pen, &Path);
    Pen.SetColor(InnerColor);
    Pen.SetWidth(2 * Width);
    Graphics.DrawPath(&Pen, &Path);
}

void DrawExtrusion(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Depth, bool Fade,
                   TGPShadowDirection Direction)
{
    if (!EffectSizes({Depth}))
        return;
    TGraphicsStateGuard Guard(Graphics);
    Smooth(Graphics);
    const TGPPointF Far = DirectionOffset(Direction, Depth);
    // Step points from Far back towards the path by one unit per axis.
    const TGPPointF Step{Far.X > 0 ? -1.0f : 1.0f, Far.Y > 0 ? -1.0f : 1.0f};
    // Translations accumulate on the graphics' transform; the guard undoes them.
    Graphics.TranslateTransform(Far.X, Far.Y);
    // A depth below one unit would start above a byte: it is one opaque copy.
    const uint32_t FadeStep = Depth > 0 ? uint32_t(std::min<int64_t>(Round(255.0 / Depth), 255)) : 255;
    uint32_t Alpha = 0;
    TGPSolidBrush Brush(Color);
    // Depth 3 fills copies at offsets 3, 2 and 1, never at the path itself. Depth 2.5 gives three
    // copies too (2.5, 1.5, 0.5), and zero or negative depth gives none.
    for (float Remaining = Depth; Remaining > 0; Remaining -= 1) {
        if (Fade) {
            // Example: Depth 3 gives FadeStep 85 and alphas 85, 170 and 255 from farthest to
            // nearest; the cap keeps the sum within a byte. Without Fade, every copy uses Color as
            // given.
            Alpha = Alpha + FadeStep > 254 ? 255 : Alpha + FadeStep;
            Brush.SetColor(AlphaOver(Alpha, Color));
        }
        Graphics.FillPath(&Brush, &Path);
        Graphics.TranslateTransform(Step.X, Step.Y);
    }
}

void DrawOversizedPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, ARGB Color, float Width, bool RoundJoin,
                       bool OuterOnly)
{
    if (!EffectSizes({Width}))
        return;
    TGPGraphicsPath Outer;
    if (OuterOnly)
        GetOuterContours(Graphics, Path, Outer);
    // Use is whichever path gets painted; Outer stays empty unless OuterOnly.
    const TGPGraphicsPath& Use = OuterOnly ? Outer : Path;
    TGPPen Pen(Color, Width);
    SetJoin(Pen, RoundJoin);
    // The stroke comes first and the fill then covers its inner half, so the shape grows by Width
    // / 2 on every side.
    Graphics.DrawPath(&Pen, &Use);
    TGPSolidBrush Brush(Color);
    Graphics.FillPath(&Brush, &Use);
}

void GetOuterContours(TMyGraphics&, const TGPGraphicsPath& Source, TGPGraphicsPath& Dest)
{
    // Dest is cleared first, so whatever it held before is lost.
    Dest.Reset();
    TGPGraphicsPathIterator Sections(&Source);
    TGPGraphicsPath Section;
    // Markers split Source into sections, and figures are compared only within one section.
    while (Sections.NextMarker(&Section) > 0) {
        TGPGraphicsPathIterator Figures(&Section);
        TGPGraphicsPath Figure;
        std::unique_ptr<TGPRegion> Previous;
        bool Closed = false;
        while (Figures.NextSubpath(&Figure, Closed) > 0) {
            auto Current = std::make_unique<TGPRegion>(&Figure);
            // The first figure of each section is always kept.
            bool Keep = !Previous;
            if (Previous) {
                TGPRegion United(*Previous);
                United.Union(Current.get());
                // The union equals the previous region only when the current figure lies inside
                // it. Previous is the figure just before, whether it was kept or not.
                Keep = !United.Equals(Previous.get());
            }
            if (Keep)
                Dest.AddPath(Figure, false);
            Previous = std::move(Current);
        }
    }
}

void DrawBackgroundShape(TMyGraphics& Graphics, const TGPRectF& DestRect, const TGPRectF& ShapeRect, ARGB Color,
                         float MarginX, float MarginY, float Softness, TGPBkgrShapeForm Form, float FormValue)
{
    // FormValue must lie in [-1, 1]; NaN fails this test too.
    if (!EffectSizes({MarginX, MarginY, Softness}) || !(std::fabs(FormValue) <= 1))
        return;
    TGPRectF Dest = DestRect;
    // R starts as the shape rectangle grown by the margins. The forms below may widen it further,
    // and Dest grows to match so the bitmap holds the whole shape.
    TGPRectF R = OutsetRectF(ShapeRect, MarginX, MarginY);
    const float E = FormValue;
    const float M = std::min(R.Width, R.Height);
    const float H = R.Height;
    TGPGraphicsPath Shape;
    switch (Form) {
    case sfRectangle:
        Shape.AddRectangle(R);
        InflateRectF(Dest, MarginX, MarginY);
        break;
    case sfRoundRect: {
        // Example: FormValue 1 on a rectangle 100 by 40 gives M 40 and Radius 20.
        const float Radius = E * M / 2;
        InflateRectF(R, Radius * 0.25f, 0);
        AddRoundRect(Shape, R, Radius, Radius);
        InflateRectF(Dest, MarginX, MarginY);
        break;
    }
    case sfLeveled: {
        const float C = E * M / 2;
        InflateRectF(R, C * 0.25f, 0);
        const float X = R.X, Y = R.Y, Ri = R.X + R.Width, B = R.Y + R.Height;
        // The eight points cut each corner by C along both edges, starting on the left edge below
        // the top-left corner.
        const TGPPointF Points[] = {{X, Y + C},  {X + C, Y}, {Ri - C, Y}, {Ri, Y + C},
                                    {Ri, B - C}, {Ri - C, B}, {X + C, B}, {X, B - C}};
        Shape.AddPolygon(Points, 8);
        InflateRectF(Dest, MarginX + C * 0.25f, MarginY);
        break;
    }
    case sfHexagon: {
        // The left and right points sit at mid height, K in from the corners. FormValue 1 gives K
        // = H / 2, which slants the sides at 45 degrees.
        const float K = H / 2 * E;
        InflateRectF(R, K, 0);
        const float X = R.X, Y = R.Y, Ri = R.X + R.Width, B = R.Y + R.Height, Mid = R.Y + H / 2;
        const TGPPointF Points[] = {{X, Mid}, {X + K, Y}, {Ri - K, Y}, {Ri, Mid}, {Ri - K, B}, {X + K, B}};
        Shape.AddPolygon(Points, 6);
        InflateRectF(Dest, MarginX + K, MarginY);
        break;
    }
    case sfRoundLabel: {
        // Each end is a half circle of diameter H, so G is its radius.
        const float G = H / 2;
        InflateRectF(R, G * 0.5f, 0);
        const float X = R.X, Y = R.Y, Ri = R.X + R.Width, B = R.Y + R.Height;
        Shape.AddLine(X + G, Y, Ri - G, Y);
        // The right arc starts at 270 degrees (the top) and the left one at 90 degrees (the
        // bottom). Each sweeps 180 degrees to meet the straight edges.
        Shape.AddArc(Ri - H, Y, H, H, 270, 180);
        Shape.AddLine(Ri - G, B, X + G, B);
        Shape.AddArc(X, Y, H, H, 90, 180);
        Shape.CloseFigure();
        InflateRectF(Dest, MarginX + G, MarginY);
        break;
    }
    case sfRoundedSides: {
        const float X = R.X, Y = R.Y, Ri = R.X + R.Width, B = R.Y + R.Height, Mid = R.Y + H / 2;
        Shape.AddLine(X, Y, Ri, Y);
        // Each side is a curve through the corner points and a middle point E × H outside the
        // edge; a negative FormValue bends the sides inward.
        const TGPPointF Right[] = {{Ri, Y}, {Ri + E * H, Mid}, {Ri, B}};
        Shape.AddCurve(Right, 3);
        Shape.AddLine(Ri, B, X, B);
        const TGPPointF Left[] = {{X, B}, {X - E * H, Mid}, {X, Y}};
        Shape.AddCurve(Left, 3);
        Shape.CloseFigure();
        InflateRectF(Dest, MarginX + E * H, MarginY);
        break;
    }
    }

    // 254 tenths of a millimetre make an inch, matching the 0.1 mm page scale and the 300 dpi
    // resolution set below. At that rate, a Dest 508 wide gives 600 pixels.
    const double CW = std::ceil(double(Dest.Width / 254 * 300));
    const double CH = std::ceil(double(Dest.Height / 254 * 300));
    if (!(CW >= 1 && CH >= 1) || !EffectBitmapSize(CW, CH))
        return;
    const int32_t W = int32_t(CW);
    const int32_t Ht = int32_t(CH);
    TGPBitmap Bitmap(W, Ht, PixelFormat32bppARGB);
    Bitmap.SetResolution(300, 300);
    {
        TMyGraphics Back(&Bitmap);
        Back.SetFaktor(0.1f);
        Back.SetPageUnit(UnitMillimeter);
        Back.SetPageScale(0.1f);
        Back.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
        Back.SetSmoothingMode(SmoothingModeAntiAlias);
        // Moves the origin to the bitmap's centre, which is where ShapeRect's origin lies.
        Back.TranslateTransform(Dest.Width / 2, Dest.Height / 2);
        // The bitmap starts fully transparent with white RGB, the same colour as the gradient's
        // clear end.
        Back.Clear(0x00FFFFFF);
        if (Softness > 0) {
            TGPPathGradientBrush Brush(&Shape);
            // In a path gradient the first colour sits on the boundary and the second at the
            // centre. So the edge is clear and the inside reaches 90 % of Color's alpha.
            const ARGB Colors[] = {0x00FFFFFF, AlphaOver(uint32_t(Round(0.9 * AlphaOf(Color))), Color)};
            const float Positions[] = {0, 1};
            Brush.SetInterpolationColors(Colors, Positions, 2);
            TGPRectF Bounds;
            Shape.GetBounds(Bounds);
            // Example: Bounds 200 wide with Softness 20 give a horizontal focus scale of 0.9, so
            // the fade covers the outer tenth of each half-width.
            Brush.SetFocusScales(1 - Softness / Bounds.Width, 1 - Softness / Bounds.Height);
            Back.FillPath(&Brush, &Shape);
        } else {
            TGPSolidBrush Brush(Color);
            Back.FillPath(&Brush, &Shape);
        }
    }
    // The bitmap's pixels map back onto the grown Dest in the target graphics' units.
    Graphics.DrawImage(&Bitmap, Dest, 0, 0, float(W), float(Ht), UnitPixel);
}

void AddPetalPath(const TGPRectF& Rect, const TGPPointF& Center, float Angle, TGPGraphicsPath& Path)
{
    const float X = Rect.X, Y = Rect.Y, W = Rect.Width, H = Rect.Height;
    const float CX = X + W / 2;
    // The seven points make two cubic Bézier segments from the top centre. The first has both
    // controls at the left bulge and ends at the bottom centre. The second returns with controls
    // beyond the right edge, below and above the rectangle.
    TGPPointF Points[] = {{CX, Y},
                          {X - W / 6, Y + H / 2},
                          {X - W / 6, Y + H / 2},
                          {CX, Y + H},
                          {X + W + W / 6, Y + H + H / 4},
                          {X + W + W / 6, Y - H / 4},
                          {CX, Y}};
    if (Angle != 0)
        for (TGPPointF& P : Points)
            P = RotatePointF(Center, P, Angle);
    // StartFigure keeps the petal apart from figures already in Path, and CloseFigure ends it at
    // its start point.
    Path.StartFigure();
    Path.AddBeziers(Points, 7);
    Path.CloseFigure();
}
