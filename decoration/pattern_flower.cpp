/*
 * Implements two repeating motifs, flowers and circle rosettes, each a centre disc ringed by
 * satellites (petals or small circles) at even angles. Both kinds share DrawSatelliteRing for the
 * ring and follow the same record layout: the repeat base's fields, then the kind's scalars, then
 * two fills and two line styles. Each has a copying constructor that deep-copies a source of the
 * same kind. AddElementPath gives the outline for mask mode and DrawElement paints one element,
 * and both place satellites at the same angles, so mask and painting match. The base Draw drives
 * them over the grid while the pens set up in Draw are alive.
 */
#include "decoration/pattern_flower.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/path_effects.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

// Callers draw nothing at all for more than MaxSatellites satellites, and only the centre for zero
// or fewer.
bool PaintsSatellites(int32_t Count)
{
    return Count > 0 && Count <= MaxSatellites;
}

// A square of side Side centred on Center: the bounding box of a disc of diameter Side.
TGPRectF SquareAbout(const TGPPointF& Center, float Side)
{
    return MakeRectF(Center.X - Side / 2, Center.Y - Side / 2, Side, Side);
}

// Deep copies; a fill copy starts its colour indices at 0. The source must not be null.
std::unique_ptr<TLineStyle> CopyOf(const std::unique_ptr<TLineStyle>& Line)
{
    return std::make_unique<TLineStyle>(*Line);
}

std::unique_ptr<TPatternFill> CopyOf(const std::unique_ptr<TPatternFill>& Fill)
{
    return std::make_unique<TPatternFill>(*Fill);
}

}  // namespace

// --- Shared parts

void DrawSatelliteRing(TMyGraphics& Graphics, const TGPGraphicsPath& Satellite, const TGPRectF& FillRect,
                       const TGPPointF& Center, int32_t Count, float FirstAngle, TPatternFill& Fill,
                       bool DiffColors, const TGPPen* Pen)
{
    if (!PaintsSatellites(Count))
        return;
    // Without DiffColors one brush is taken before the loop, so every satellite of this element
    // shares a colour and the colour index moves once per element; with DiffColors a null brush
    // makes each Fill call take its own CurrentBrush.
    const TGPBrush* Brush = DiffColors ? nullptr : Fill.CurrentBrush();
    // Satellites are Step degrees apart, stepping in the negative direction: six satellites with
    // FirstAngle -90 sit at -90, -150, -210, -270, -330 and -390.
    const float Step = 360.0f / float(Count);
    float Angle = FirstAngle;
    for (int32_t i = 0; i < Count; ++i) {
        // The guard undoes this satellite's rotation and clip before the next one is drawn.
        TGraphicsStateGuard Guard(Graphics);
        // A single satellite is its own first one: tucking it under itself
        // would hide it.
        if (i == Count - 1 && Count > 1 && Fill.IsSolidFill()) {
            // The clip is the first satellite's area, set under that satellite's rotation and then
            // turned back, so the last satellite paints only outside it and seems to lie under the
            // first, which closes the ring evenly; only an opaque fill gets this.
            Graphics.RotateDeg(Center, FirstAngle);
            Graphics.SetClip(&Satellite, CombineModeExclude);
            Graphics.RotateDeg(Center, -FirstAngle);
        }
        Graphics.RotateDeg(Center, Angle);
        // Satellite is the satellite at angle 0; the rotation about Center puts it in place, and
        // FillRect turns with it.
        Fill.Fill(Graphics, FillRect, Satellite, true, Brush);
        if (Pen)
            Graphics.DrawPath(Pen, &Satellite);
        Angle -= Step;
    }
}

// --- TPatternFlower

TPatternFlower::TPatternFlower()
    : TPatternRepeat(ptFlower, true),
      FCenterFill(std::make_unique<TPatternFill>()),
      FCenterLine(std::make_unique<TLineStyle>(0xFF008000, 1, edsSolid, false)),
      FPentalFill(std::make_unique<TPatternFill>()),
      FPentalLine(std::make_unique<TLineStyle>(0xFF008000, 1, edsSolid, false))
{
}

// Read takes the base and scalar fields; the four parts follow in the order Write writes them:
// centre fill, petal fill, centre line, petal line.
TPatternFlower::TPatternFlower(TReader& Reader) : TPatternRepeat(ptFlower, true)
{
    Read(Reader);
    FCenterFill = std::make_unique<TPatternFill>(Reader);
    FPentalFill = std::make_unique<TPatternFill>(Reader);
    FCenterLine = std::make_unique<TLineStyle>(Reader);
    FPentalLine = std::make_unique<TLineStyle>(Reader);
}

// Delegating to the default constructor first leaves a default flower when Source is another kind,
// and gives the parts something to replace.
TPatternFlower::TPatternFlower(const TPatternBasic& Source) : TPatternFlower()
{
    const auto* S = dynamic_cast<const TPatternFlower*>(&Source);
    if (!S)
        return;
    // Assign copies the inherited fields; the rest are copied here, with the parts copied deeply.
    Assign(Source);
    FRadius = S->FRadius;
    FAbstand = S->FAbstand;
    FBlattLaenge = S->FBlattLaenge;
    FBlattBreite = S->FBlattBreite;
    FBlaetter = S->FBlaetter;
    FAngle = S->FAngle;
    FDiffColors = S->FDiffColors;
    FCenterFill = CopyOf(S->FCenterFill);
    FPentalFill = CopyOf(S->FPentalFill);
    FCenterLine = CopyOf(S->FCenterLine);
    FPentalLine = CopyOf(S->FPentalLine);
}

void TPatternFlower::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    FRadius = ReadFiniteSingle(Reader);
    FAbstand = ReadFiniteSingle(Reader);
    FBlattLaenge = ReadFiniteSingle(Reader);
    FBlattBreite = ReadFiniteSingle(Reader);
    // Drawing handles any petal count itself: nothing above MaxSatellites, and only the centre
    // below 1.
    FBlaetter = Reader.ReadInteger();
    FAngle = ReadFiniteSingle(Reader);
    FDiffColors = Reader.ReadBoolean();
}

void TPatternFlower::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteFloat(FRadius);
    Writer.WriteFloat(FAbstand);
    Writer.WriteFloat(FBlattLaenge);
    Writer.WriteFloat(FBlattBreite);
    Writer.WriteInteger(FBlaetter);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FDiffColors);
    FCenterFill->Write(Writer);
    FPentalFill->Write(Writer);
    FCenterLine->Write(Writer);
    FPentalLine->Write(Writer);
}

void TPatternFlower::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // Pens pairs each pen field with its line style and lives until the base Draw returns;
    // DrawElement reads FCenterPen and FPentalPen during that call.
    const TPaintPens Pens{{&FCenterPen, FCenterLine.get()}, {&FPentalPen, FPentalLine.get()}};
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternFlower::ElementBounds() const
{
    // A petal's far end lies at Radius + Abstand + BlattLaenge from the centre, so the side is
    // twice that: 10, 2 and 20 give 64. fabs keeps the size positive for negative settings.
    const float Side = std::fabs(2 * (FRadius + FAbstand + FBlattLaenge));
    return MakeRectF(0, 0, Side, Side);
}

void TPatternFlower::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    // More petals than MaxSatellites give no outline at all, in line with DrawElement, which then
    // paints nothing.
    if (FBlaetter > MaxSatellites)
        return;
    Path.AddEllipse(SquareAbout(Center, 2 * FRadius));
    if (!PaintsSatellites(FBlaetter))
        return;
    // The petal rectangle at angle 0 starts Abstand beyond the disc's edge, is BlattLaenge long,
    // and is centred vertically on Center.
    const TGPRectF Petal =
        MakeRectF(Center.X + FRadius + FAbstand, Center.Y - FBlattBreite / 2, FBlattLaenge, FBlattBreite);
    for (int32_t i = 0; i < FBlaetter; ++i) {
        // These are the angles DrawSatelliteRing uses from -90 - FAngle; for example, FAngle 0
        // with four petals gives -90, -180, -270 and -360 degrees, converted to radians for
        // AddPetalPath.
        const double Angle = (-90.0 - FAngle) - i * 360.0 / FBlaetter;
        AddPetalPath(Petal, Center, float(Angle * DegToRad), Path);
    }
}

void TPatternFlower::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    if (FBlaetter > MaxSatellites)
        return;
    const TGPRectF Petal =
        MakeRectF(Center.X + FRadius + FAbstand, Center.Y - FBlattBreite / 2, FBlattLaenge, FBlattBreite);
    // The petal fill spans the petal rectangle enlarged by a tenth of its length and width.
    const TGPRectF PetalFill = OutsetRectF(Petal, FBlattLaenge / 10, FBlattBreite / 10);
    Path.Reset();
    // Path becomes the single petal at angle 0; the ring rotates the graphics, not the path.
    AddPetalPath(Petal, Center, 0, Path);
    DrawSatelliteRing(Graphics, Path, PetalFill, Center, FBlaetter, -90 - FAngle, *FPentalFill, FDiffColors,
                      FPentalPen.get());

    // The centre is painted after the petals, so it lies on top wherever they overlap.
    const TGPRectF Middle = SquareAbout(Center, 2 * FRadius);
    Path.Reset();
    Path.AddEllipse(Middle);
    // The centre fill does not turn with the drawing, and its gradient spans the disc's square.
    FCenterFill->Fill(Graphics, Middle, Path, false, nullptr);
    if (FCenterPen)
        Graphics.DrawEllipse(FCenterPen.get(), Middle);
}

// --- TPatternCircles

TPatternCircles::TPatternCircles()
    : TPatternRepeat(ptCircles, true),
      FInnerFill(std::make_unique<TPatternFill>()),
      FInnerLine(std::make_unique<TLineStyle>(0xFFFF00FF, 1, edsSolid, false)),
      FOuterFill(std::make_unique<TPatternFill>()),
      FOuterLine(std::make_unique<TLineStyle>(0xFFFF00FF, 1, edsSolid, false))
{
}

// Same layout as the flower: base and scalars, then inner fill, outer fill, inner line, outer
// line.
TPatternCircles::TPatternCircles(TReader& Reader) : TPatternRepeat(ptCircles, true)
{
    Read(Reader);
    FInnerFill = std::make_unique<TPatternFill>(Reader);
    FOuterFill = std::make_unique<TPatternFill>(Reader);
    FInnerLine = std::make_unique<TLineStyle>(Reader);
    FOuterLine = std::make_unique<TLineStyle>(Reader);
}

// Delegation leaves a default rosette when Source is another kind; the parts are copied deeply.
TPatternCircles::TPatternCircles(const TPatternBasic& Source) : TPatternCircles()
{
    const auto* S = dynamic_cast<const TPatternCircles*>(&Source);
    if (!S)
        return;
    Assign(Source);
    FInnerRadius = S->FInnerRadius;
    FOuterCircles = S->FOuterCircles;
    FOuterDistance = S->FOuterDistance;
    FOuterRadius = S->FOuterRadius;
    FOuterAngle = S->FOuterAngle;
    FDiffColors = S->FDiffColors;
    FInnerFill = CopyOf(S->FInnerFill);
    FOuterFill = CopyOf(S->FOuterFill);
    FInnerLine = CopyOf(S->FInnerLine);
    FOuterLine = CopyOf(S->FOuterLine);
}

void TPatternCircles::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    FInnerRadius = ReadFiniteSingle(Reader);
    FOuterCircles = Reader.ReadInteger();
    FOuterDistance = ReadFiniteSingle(Reader);
    FOuterRadius = ReadFiniteSingle(Reader);
    FOuterAngle = ReadFiniteSingle(Reader);
    FDiffColors = Reader.ReadBoolean();
}

void TPatternCircles::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteFloat(FInnerRadius);
    Writer.WriteInteger(FOuterCircles);
    Writer.WriteFloat(FOuterDistance);
    Writer.WriteFloat(FOuterRadius);
    Writer.WriteFloat(FOuterAngle);
    Writer.WriteBoolean(FDiffColors);
    FInnerFill->Write(Writer);
    FOuterFill->Write(Writer);
    FInnerLine->Write(Writer);
    FOuterLine->Write(Writer);
}

void TPatternCircles::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // As for the flower, Pens lasts through the base Draw, during which DrawElement reads
    // FInnerPen and FOuterPen.
    const TPaintPens Pens{{&FInnerPen, FInnerLine.get()}, {&FOuterPen, FOuterLine.get()}};
    TPatternRepeat::Draw(Graphics, OutRect);
}

TGPRectF TPatternCircles::ElementBounds() const
{
    // An outer circle's far edge lies at InnerRadius + OuterDistance + 2 * OuterRadius from the
    // centre: 10, 3 and 5 give a side of 46.
    const float Side = std::fabs(2 * (FInnerRadius + FOuterDistance + 2 * FOuterRadius));
    return MakeRectF(0, 0, Side, Side);
}

void TPatternCircles::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    if (FOuterCircles > MaxSatellites)
        return;
    Path.AddEllipse(SquareAbout(Center, 2 * FInnerRadius));
    if (!PaintsSatellites(FOuterCircles))
        return;
    // The centre of the first outer circle at angle 0; RotatePointF turns it about Center by the
    // same angles the ring uses, given in radians.
    const TGPPointF First{Center.X + FInnerRadius + FOuterDistance + FOuterRadius, Center.Y};
    for (int32_t i = 0; i < FOuterCircles; ++i) {
        const double Angle = (-90.0 - FOuterAngle) - i * 360.0 / FOuterCircles;
        Path.AddEllipse(SquareAbout(RotatePointF(Center, First, Angle * DegToRad), 2 * FOuterRadius));
    }
}

void TPatternCircles::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    if (FOuterCircles > MaxSatellites)
        return;
    // The same first outer circle as a rectangle, its left edge OuterDistance beyond the inner
    // disc, so its centre matches First in AddElementPath.
    const TGPRectF Outer = MakeRectF(Center.X + FInnerRadius + FOuterDistance, Center.Y - FOuterRadius,
                                     2 * FOuterRadius, 2 * FOuterRadius);
    Path.Reset();
    Path.AddEllipse(Outer);
    DrawSatelliteRing(Graphics, Path, OutsetRectF(Outer, FOuterRadius / 10, FOuterRadius / 10), Center,
                      FOuterCircles, -90 - FOuterAngle, *FOuterFill, FDiffColors, FOuterPen.get());

    const TGPRectF Middle = SquareAbout(Center, 2 * FInnerRadius);
    Path.Reset();
    Path.AddEllipse(Middle);
    // Unlike the flower's centre, the inner gradient spans the disc's square enlarged by a tenth
    // of the radius.
    FInnerFill->Fill(Graphics, OutsetRectF(Middle, FInnerRadius / 10, FInnerRadius / 10), Path, false, nullptr);
    if (FInnerPen)
        Graphics.DrawEllipse(FInnerPen.get(), Middle);
}
