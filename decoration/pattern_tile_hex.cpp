/*
 * Draws hexagon and octagon tilings with joints and stores their settings. Each Paint turns
 * Corners into an element polygon and a joint ring made by Ring, hands them to a TTilePainter
 * together with the tile's fills, then lets LayRows walk rows of positions over the painter's
 * area. The fills' row colours are stepped in the callback after each row. Nothing is laid when
 * the size is not positive or Painter.Fits rejects the pitches. Read takes the fields in the order
 * Write stores them after the base header, so the two must change together.
 */
#include "decoration/pattern_tile_hex.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double PiHalf = std::numbers::pi / 2;

// N corners at radius R about the origin, the first at Start, stepping by
// 2π / N; y points down.
template <size_t N>
std::array<TGPPointF, N> Corners(double R, double Start)
{
    std::array<TGPPointF, N> Points;
    for (size_t i = 0; i < N; ++i) {
        const double Angle = Start + double(i) * 2 * std::numbers::pi / N;
        // Because y points down, growing angles run clockwise on screen. Each point is rounded to
        // float, so the pitches later taken as differences of corners carry float error.
        Points[i] = TGPPointF{float(R * std::cos(Angle)), float(R * std::sin(Angle))};
    }
    return Points;
}

template <size_t N>
std::unique_ptr<TGPGraphicsPath> Polygon(const std::array<TGPPointF, N>& Points)
{
    auto Path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    Path->AddPolygon(Points.data(), int(N));
    return Path;
}

template <size_t N>
std::unique_ptr<TGPGraphicsPath> Ring(const std::array<TGPPointF, N>& Outer, const std::array<TGPPointF, N>& Inner)
{
    auto Path = Polygon(Outer);
    // Both outlines share one path under the alternate fill mode, so filling it paints only the
    // band between them, the joint around one element.
    Path->AddPolygon(Inner.data(), int(N));
    return Path;
}

// Rows from the area's top-left corner while y ≤ Bottom + PitchY, each
// while x ≤ Right + PitchX; a row after an even-indexed one starts half a
// pitch to the right when Shifted. AfterRow runs after every row.
template <class F>
void LayRows(TTilePainter& Painter, double PitchX, double PitchY, bool Shifted, F AfterRow)
{
    const TGPRectF& B = Painter.Area();
    // Right and Bottom reach one pitch past the area, so tiles that are only partly visible at the
    // right and bottom edges are still painted.
    const double Right = double(B.X) + B.Width + PitchX, Bottom = double(B.Y) + B.Height + PitchY;
    double Start = B.X;
    for (int Row = 0;; ++Row) {
        const double Y = B.Y + Row * PitchY;
        // The negated comparison also ends the loop when a coordinate is NaN.
        if (!(Y <= Bottom))
            break;
        for (int Column = 0;; ++Column) {
            const double X = Start + Column * PitchX;
            if (!(X <= Right))
                break;
            Painter.PaintAt(X, Y);
        }
        if (Painter.Direct())
            AfterRow(Row);
        // With Shifted the rows start at B.X, B.X + PitchX/2, B.X and so on; a PitchX of 232.5
        // puts the odd-indexed rows at B.X + 116.25.
        Start = Shifted && Row % 2 == 0 ? B.X + PitchX / 2 : B.X;
    }
}

}  // namespace

// --- TPatternTileSechseck

TPatternTileSechseck::TPatternTileSechseck()
    : TPatternTileBasic(pttSechseck), FFuellung(std::make_unique<TPatternFill>())
{
    FFugenBreite = 5;
}

TPatternTileSechseck::TPatternTileSechseck(TReader& Reader) : TPatternTileSechseck()
{
    Read(Reader);
}

TPatternTileSechseck::TPatternTileSechseck(const TPatternTileBasic& Source) : TPatternTileSechseck()
{
    const auto* S = dynamic_cast<const TPatternTileSechseck*>(&Source);
    if (!S)
        return;
    CopyCommon(*S);
    FGroesse = S->FGroesse;
    FAufSpitze = S->FAufSpitze;
    // The fill is copied, not shared, so an edit to either tile's fill leaves the other tile
    // alone.
    FFuellung = std::make_unique<TPatternFill>(*S->FFuellung);
}

void TPatternTileSechseck::Read(TReader& Reader)
{
    FGroesse = ReadSize(Reader);
    FAufSpitze = Reader.ReadBoolean();
    FFugenBreite = ReadSize(Reader);
    FFugenFarbe = ReadColor(Reader);
    FDrehung = ReadSize(Reader);
    FFuellung = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileSechseck::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FGroesse);
    Writer.WriteBoolean(FAufSpitze);
    Writer.WriteFloat(FFugenBreite);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteFloat(FDrehung);
    FFuellung->Write(Writer);
}

void TPatternTileSechseck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, nullptr);
}

void TPatternTileSechseck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    Paint(Graphics, OutRect, &FillBasic);
}

void TPatternTileSechseck::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    const double G = FGroesse, J = FFugenBreite;
    // The negated test also turns away a NaN size; a size of zero or less draws nothing.
    if (!(G > 0))
        return;
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    // π/2 puts corners straight up and down, so the hexagon stands on a point; 0 puts corners left
    // and right, with flat sides at top and bottom.
    const double Start = FAufSpitze ? PiHalf : 0;
    const auto Inner = Corners<6>(G / 2, Start);
    // The outer outline lies half a joint width beyond the element, so two neighbours share one
    // joint J wide.
    const auto Outer = Corners<6>((G + J) / 2, Start);
    double PitchX, PitchY;
    // For G 150 and J 5 the outer radius is 77.5. On a point, PitchY = |−77.5 − 38.75| = 116.25
    // and PitchX = 2 · 67.12 = 134.23. Flat, PitchX = 155 + 77.5 = 232.5 and PitchY = 67.12; the
    // half-pitch shift from LayRows then fits each row into the gaps of the row before.
    if (FAufSpitze) {
        PitchY = std::abs(double(Outer[3].Y) - Outer[1].Y);
        PitchX = double(Outer[5].X) - Outer[1].X;
    } else {
        PitchX = (G + J) + (double(Outer[1].X) - Outer[2].X);
        PitchY = double(Outer[1].Y) - Outer[0].Y;
    }
    if (!Painter.Fits(PitchX, PitchY))
        return;
    Painter.AddJoint(Ring(Outer, Inner));
    Painter.AddElement(Polygon(Inner), *FFuellung);
    TPatternFill& Fill = *FFuellung;
    // With line-by-line colours the index steps by 1 after every row; otherwise it is kept after
    // an even-indexed row and stepped by −1 after an odd-indexed one.
    LayRows(Painter, PitchX, PitchY, true, [&](int Row) {
        if (Fill.LineByLine())
            Fill.NextLineIdx(1);
        else if (Row % 2 == 0)
            Fill.SameLineIdx();
        else
            Fill.NextLineIdx(-1);
    });
    Painter.Finish();
}

// --- TPatternTileAchteck

TPatternTileAchteck::TPatternTileAchteck()
    : TPatternTileBasic(pttAchteck),
      FFuellungA(std::make_unique<TPatternFill>()),
      FFuellungQ(std::make_unique<TPatternFill>())
{
    FFugenBreite = 5;
}

TPatternTileAchteck::TPatternTileAchteck(TReader& Reader) : TPatternTileAchteck()
{
    Read(Reader);
}

TPatternTileAchteck::TPatternTileAchteck(const TPatternTileBasic& Source) : TPatternTileAchteck()
{
    const auto* S = dynamic_cast<const TPatternTileAchteck*>(&Source);
    if (!S)
        return;
    CopyCommon(*S);
    FGroesse = S->FGroesse;
    FGedreht = S->FGedreht;
    FFuellungA = std::make_unique<TPatternFill>(*S->FFuellungA);
    FFuellungQ = std::make_unique<TPatternFill>(*S->FFuellungQ);
}

void TPatternTileAchteck::Read(TReader& Reader)
{
    FGroesse = ReadSize(Reader);
    FGedreht = Reader.ReadBoolean();
    FFugenBreite = ReadSize(Reader);
    FFugenFarbe = ReadColor(Reader);
    FDrehung = ReadSize(Reader);
    FFuellungA = std::make_unique<TPatternFill>(Reader);
    FFuellungQ = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileAchteck::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FGroesse);
    Writer.WriteBoolean(FGedreht);
    Writer.WriteFloat(FFugenBreite);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteFloat(FDrehung);
    FFuellungA->Write(Writer);
    FFuellungQ->Write(Writer);
}

void TPatternTileAchteck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, nullptr);
}

void TPatternTileAchteck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    Paint(Graphics, OutRect, &FillBasic);
}

void TPatternTileAchteck::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    const double G = FGroesse, J = FFugenBreite;
    if (!(G > 0))
        return;
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    // Starting at π/8 puts the corners at 22.5° + k · 45°, so the octagon has flat sides at top,
    // bottom, left and right.
    const double Start = std::numbers::pi / 8;
    const auto Inner = Corners<8>(G / 2 + 0.1, Start);
    const auto Outer = Corners<8>((G + J) / 2 + 0.1, Start);
    // Side is the inner octagon's side length less J/6; for G 300 and J 5 it is 2 · 150.1 · sin
    // 22.5° − 0.83 ≈ 114.05. R = Side/√2 below is the corner radius of a square whose side is
    // Side.
    const double Side = (double(Inner[1].X) - Inner[2].X) - J / 6;
    // Upright, Q is the lower right corner of the octagon's outer bounding square, the point where
    // four octagons of the square grid meet. Turned, Q lies on the centre line, (Side + J/2)/2 to
    // the left of the octagon's outer left corner.
    const TGPPointF Q = FGedreht ? TGPPointF{float(Outer[3].X - (Side + J / 2) / 2), 0}
                                 : TGPPointF{Outer[0].X, Outer[1].Y};
    const double R = Side / std::numbers::sqrt2;
    // A turn of 0 puts the first square corner on the +x axis, so the square stands on a corner;
    // π/4 sets it upright.
    const double Turn = FGedreht ? std::numbers::pi / 4 : 0;
    std::array<TGPPointF, 4> SquareInner, SquareOuter;
    for (size_t k = 0; k < 4; ++k) {
        const double Angle = Turn + double(k) * PiHalf;
        SquareInner[k] = RotatePointF(Q, {float(Q.X + R), Q.Y}, Angle);
        SquareOuter[k] = RotatePointF(Q, {float(Q.X + R + J / 2), Q.Y}, Angle);
    }
    // With the defaults Across and Height are both ≈ 281.97, so the upright grid uses that pitch
    // in unshifted rows. Turned, PitchX = 281.97 + 116.79 = 398.76 and PitchY = 281.97 − 82.58 =
    // 199.39, and each second row moves half of PitchX.
    const double Across = double(Outer[0].X) - Outer[3].X;
    const double Height = std::abs(double(Outer[1].Y) - Outer[6].Y);
    const double PitchX = FGedreht ? Across + (double(Outer[1].X) - Outer[2].X) : Across;
    const double PitchY = FGedreht ? Height - (double(Outer[7].Y) - Outer[6].Y) : Height;
    if (!Painter.Fits(PitchX, PitchY))
        return;
    Painter.AddJoint(Ring(Outer, Inner));
    Painter.AddJoint(Ring(SquareOuter, SquareInner));
    Painter.AddElement(Polygon(Inner), *FFuellungA);
    Painter.AddElement(Polygon(SquareInner), *FFuellungQ);
    LayRows(Painter, PitchX, PitchY, FGedreht, [&](int) {
        // Both fills are stepped by the same rule after every row: by 1 with line-by-line colours,
        // otherwise reset.
        for (TPatternFill* Fill : {FFuellungA.get(), FFuellungQ.get()}) {
            if (Fill->LineByLine())
                Fill->NextLineIdx(1);
            else
                Fill->ResetLineIdx();
        }
    });
    Painter.Finish();
}
