/*
 * Keeps one layout page's grid and raster settings per axis, stores them in a fixed field order,
 * draws the grid, and corrects moves, resizes, single points and keyboard steps against it.
 * Drawing and the drag corrections act only while FSichtbar is set; KorrigierePos and the raster
 * steps ignore it. A drag correction copies one axis's settings into a TAxis and adds the origin
 * of the object's grid rectangle. It then runs Correct, which reads and writes back a virtual
 * position kept on the object, so each delta of a drag builds on the ones before. Every position
 * test goes through GridMod, so on-line checks compare exact hundredths against 0.
 */
#include "document/gitter.h"

#include "base/filer.h"
#include "document/feld_basis.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_lengths.h"
#include "document/layout_window.h"
#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

#include <cmath>

// Working in whole hundredths keeps the remainder free of float residues, so callers can test it
// against 0. Example: A 123.456 and B 50 give 12346 % 5000 = 2346, so 23.46; A -30 and B 50 give
// -30, not 20.
float GridMod(float A, float B)
{
    const int64_t b = Round(double(B) * 100);
    // Guards the integer % below against a zero divisor.
    if (b == 0)
        return 0;
    return float(double(Round(double(A) * 100) % b) / 100);
}

// One axis of the grid as the corrections see it.
struct TGitter::TAxis {
    // Copies of one axis's stored values; AxisX and AxisY fill them and leave GridOrigin at 0 for
    // the caller to set.
    float Gitter;
    float GVersatz;
    float FangDelta;
    float Raster;
    float RVersatz;
    bool Einfangen;
    bool Einrasten;
    // x (or y) of the grid rectangle of the object's area.
    float GridOrigin;
};

namespace {

float RightOf(const TGPRectF& R) { return R.X + R.Width; }
float BottomOf(const TGPRectF& R) { return R.Y + R.Height; }

TGPRectF GitterRectOf(const TFeldBasis& Feld)
{
    // An object without an area gets an empty rectangle, so its grid counts from 0.
    return Feld.Bereich() ? Feld.Bereich()->GetGitterRect() : TGPRectF{};
}

// The grid lines of one direction over the visible rectangle, each drawn on
// a white ground.
void DrawLines(TMyGraphics& Graphics, const TGPPen* Ground, const TGPPen* Pen, float First, float Step, float Last,
               float From, float To, bool Vertical, float Only, bool OnlyOne)
{
    // Each pass starts at First and adds Step until it passes Last.
    for (float p = First; p <= Last; p += Step) {
        // With OnlyOne set, only the line whose position equals Only exactly is drawn; DrawTouched
        // relies on this to draw just the lines through the snap point.
        if (OnlyOne && p != Only)
            continue;
        // The white ground pen goes first and the patterned pen over it, so the gaps of the dots
        // or dashes show white.
        for (const TGPPen* pen : {Ground, Pen}) {
            // Vertical lines run at x = p from y From to To; horizontal ones at y = p from x From
            // to To.
            if (Vertical)
                Graphics.DrawLine(pen, p, From, p, To);
            else
                Graphics.DrawLine(pen, From, p, To, p);
        }
    }
}

}  // namespace

// A gray dotted pen for the grid and a dark red dashed pen for the lines through the snap point;
// their widths are set anew on each draw.
TGitter::TGitter(bool Sichtbar)
    : FNeuSichtbar(Sichtbar),
      FGitterPen(std::make_unique<TGPPen>(0xFF808080, 1.0f)),
      FTouchPen(std::make_unique<TGPPen>(0xFF8B0000, 1.0f))
{
    FGitterPen->SetDashStyle(DashStyleDot);
    // Dashes of 4 on, 4 off, in the pen's width units.
    const float dashes[] = {4, 4};
    FTouchPen->SetDashPattern(dashes, 2);
    // Clear takes visibility from FNeuSichtbar, so the constructor argument is also what every
    // later Clear returns to.
    Clear();
}

TGitter::~TGitter() = default;

float TGitter::StepOr(float Value, float Default)
{
    // NaN and infinities fail isfinite, and anything under MinStep, including 0 and negatives,
    // takes Default: 0.004 gives Default, 0.01 stays.
    return std::isfinite(Value) && Value >= MinStep ? Value : Default;
}

// Resets spacings, catch distances, raster steps, both modes and visibility; the grid and raster
// offsets keep their values.
void TGitter::Clear()
{
    FGitterX = FGitterY = DefaultGitter;
    FSichtbar = FNeuSichtbar;
    FEinfangen = false;
    FFangDeltaX = FFangDeltaY = DefaultFangDelta;
    FRasterX = FRasterY = DefaultRaster;
    FEinrasten = false;
}

void TGitter::Assign(const TGitter& Source)
{
    FGitterX = Source.FGitterX;
    FGitterY = Source.FGitterY;
    FGVersatzX = Source.FGVersatzX;
    FGVersatzY = Source.FGVersatzY;
    FSichtbar = Source.FSichtbar;
    FEinfangen = Source.FEinfangen;
    FFangDeltaX = Source.FFangDeltaX;
    FFangDeltaY = Source.FFangDeltaY;
    FRasterX = Source.FRasterX;
    FRasterY = Source.FRasterY;
    FRVersatzX = Source.FRVersatzX;
    FRVersatzY = Source.FRVersatzY;
    FEinrasten = Source.FEinrasten;
}

std::unique_ptr<TGitter> TGitter::Clone() const
{
    // Constructed visible, so the clone's FNeuSichtbar is true whatever the source's was; Assign
    // then copies the current visibility.
    auto clone = std::make_unique<TGitter>(true);
    clone->Assign(*this);
    return clone;
}

void TGitter::Read(TReader& Reader)
{
    // A step that cannot divide takes its default; an offset that is not a
    // length of the page tree is a damaged record.
    const auto step = [&Reader](float Default) { return StepOr(float(Reader.ReadFloat()), Default); };
    const auto offset = [&Reader] { return ReadSingleIn(Reader, -MaxLayoutLength, MaxLayoutLength); };
    // The order must stay field for field that of Write; a field read out of place shifts every
    // later value.
    FGitterX = step(DefaultGitter);
    FGitterY = step(DefaultGitter);
    FGVersatzX = offset();
    FGVersatzY = offset();
    FSichtbar = Reader.ReadBoolean();
    FEinfangen = Reader.ReadBoolean();
    FFangDeltaX = step(DefaultFangDelta);
    FFangDeltaY = step(DefaultFangDelta);
    FRasterX = step(DefaultRaster);
    FRasterY = step(DefaultRaster);
    FRVersatzX = offset();
    FRVersatzY = offset();
    FEinrasten = Reader.ReadBoolean();
}

void TGitter::Write(TWriter& Writer) const
{
    // Writes the thirteen values unchecked; Read applies the step and offset limits on the way
    // back in.
    Writer.WriteFloat(FGitterX);
    Writer.WriteFloat(FGitterY);
    Writer.WriteFloat(FGVersatzX);
    Writer.WriteFloat(FGVersatzY);
    Writer.WriteBoolean(FSichtbar);
    Writer.WriteBoolean(FEinfangen);
    Writer.WriteFloat(FFangDeltaX);
    Writer.WriteFloat(FFangDeltaY);
    Writer.WriteFloat(FRasterX);
    Writer.WriteFloat(FRasterY);
    Writer.WriteFloat(FRVersatzX);
    Writer.WriteFloat(FRVersatzY);
    Writer.WriteBoolean(FEinrasten);
}

// ------------------------------------------------------------------ drawing

void TGitter::DrawGitter(TMyGraphics& Graphics, const TLayoutWindow& Preview) const
{
    if (!FSichtbar)
        return;
    const TRect v = Preview.VisibleRect();
    // The pen width falls as the zoom grows: Zoom 100 gives 2 layout units, Zoom 400 gives 0.5.
    const float width = 200.0f / float(Preview.Zoom());
    FGitterPen->SetWidth(width);
    const TGPPen ground(ColorToARGB(clWhite), width);
    // Starts at the spacing multiple at or before the left edge, shifted by the offset: Left 130,
    // spacing 50, offset 10 gives 130 - 30 + 10 = 110.
    const float x0 = float(v.Left) - GridMod(float(v.Left), FGitterX) + FGVersatzX;
    const float y0 = float(v.Top) - GridMod(float(v.Top), FGitterY) + FGVersatzY;
    // Vertical lines across the visible height, then horizontal ones across the visible width.
    DrawLines(Graphics, &ground, FGitterPen.get(), x0, FGitterX, float(v.Right), float(v.Top), float(v.Bottom), true,
              0, false);
    DrawLines(Graphics, &ground, FGitterPen.get(), y0, FGitterY, float(v.Bottom), float(v.Left), float(v.Right),
              false, 0, false);
}

void TGitter::DrawTouched(TMyGraphics& Graphics, const TLayoutWindow& Preview, const TFeldBasis& Feld) const
{
    if (!FSichtbar)
        return;
    float sx = Feld.GetSnapPosX();
    // A snap coordinate that is not a whole number of spacings from the offset lies off the grid
    // and is marked -1; with both marked, nothing is drawn.
    if (GridMod(sx - FGVersatzX, FGitterX) != 0)
        sx = -1;
    float sy = Feld.GetSnapPosY();
    if (GridMod(sy - FGVersatzY, FGitterY) != 0)
        sy = -1;
    if (sx < 0 && sy < 0)
        return;
    const TRect v = Preview.VisibleRect();
    const float width = 200.0f / float(Preview.Zoom());
    FTouchPen->SetWidth(width);
    const TGPPen ground(ColorToARGB(clWhite), width);
    const float x0 = float(v.Left) - GridMod(float(v.Left), FGitterX) + FGVersatzX;
    const float y0 = float(v.Top) - GridMod(float(v.Top), FGitterY) + FGVersatzY;
    // Only the line at the snap coordinate is drawn in each direction.
    DrawLines(Graphics, &ground, FTouchPen.get(), x0, FGitterX, float(v.Right), float(v.Top), float(v.Bottom), true,
              sx, true);
    DrawLines(Graphics, &ground, FTouchPen.get(), y0, FGitterY, float(v.Bottom), float(v.Left), float(v.Right),
              false, sy, true);
}

// -------------------------------------------------------------- corrections

TGitter::TAxis TGitter::AxisX() const
{
    // GridOrigin starts at 0; the drag corrections set it from the object's grid rectangle.
    return {FGitterX, FGVersatzX, FFangDeltaX, FRasterX, FRVersatzX, FEinfangen, FEinrasten, 0};
}

TGitter::TAxis TGitter::AxisY() const
{
    return {FGitterY, FGVersatzY, FFangDeltaY, FRasterY, FRVersatzY, FEinfangen, FEinrasten, 0};
}

void TGitter::Correct(const TAxis& Axis, float Reference, float& MovePos, float& d)
{
    // A zero delta changes nothing, not even the virtual position.
    if (d == 0)
        return;
    const bool left = d < 0;
    // Raster mode wins over catching when both are on.
    if (Axis.Einrasten) {
        const float e = Axis.RVersatz + Axis.GridOrigin;
        const float c = MovePos + d;
        // c is the virtual position after this delta and f its distance past the last raster line;
        // when c is on a raster line, f is 0 and d passes through unchanged.
        const float f = GridMod(c - e, Axis.Raster);
        if (f != 0) {
            // The object goes to the next raster line in the direction of travel, but one already
            // on a line stays until c has gone more than half a step: raster 50, reference and
            // MovePos 100, d -10 gives c 90, f 40 > 25, so d 0; a further d -20 gives c 70, f 20,
            // target 50, so d -50.
            const float target = left ? c - f : c - f + Axis.Raster;
            const bool onRaster = GridMod(Reference - e, Axis.Raster) == 0;
            const bool beforeHalf = left ? f > Axis.Raster / 2 : f < Axis.Raster / 2;
            d = onRaster && beforeHalf ? 0 : target - Reference;
        }
        // The virtual position follows the mouse whatever d became, so held-back movement is not
        // lost.
        MovePos = c;
    } else if (Axis.Einfangen) {
        const float e = Axis.GVersatz + Axis.GridOrigin;
        const float c = MovePos + d;
        const bool onLine = GridMod(Reference - e, Axis.Gitter) == 0;
        const bool near = left ? Reference - c <= Axis.FangDelta : c - Reference <= Axis.FangDelta;
        // An object sitting on a grid line stays held while c is within FangDelta of it in the
        // direction of travel: spacing 50, catch 20, reference and MovePos 100, d 15 gives c 115
        // and d 0.
        if (onLine && near) {
            d = 0;
        } else {
            // Caught on a line, the reference goes onto it: measured from
            // the virtual position it would miss the line whenever an
            // earlier catch left the object ahead of the mouse.
            const float m = GridMod(c - e, Axis.Gitter);
            // Otherwise the object goes to the line near c in the direction of travel when c is
            // within FangDelta of it, else to c itself: continuing with d 10, c 125 is 25 short of
            // 150, so d 25 puts the object at 125; a further d 10 gives c 135, 15 short of 150,
            // and d 25 lands it on the line.
            if (left) {
                d = m <= Axis.FangDelta ? (c - m) - Reference : c - Reference;
            } else {
                const float o = c - m + Axis.Gitter;
                d = o - c <= Axis.FangDelta ? o - Reference : c - Reference;
            }
        }
        MovePos = c;
    }
}

void TGitter::FeldEinfangenHorz(TFeldBasis& Feld, float& dx) const
{
    if (!FSichtbar)
        return;
    TAxis axis = AxisX();
    axis.GridOrigin = GitterRectOf(Feld).X;
    float pos = Feld.MovePosX();
    // The snap point is the reference; the object's virtual position is updated in place, so the
    // next delta continues from it.
    Correct(axis, Feld.GetSnapPosX(), pos, dx);
    Feld.SetMovePosX(pos);
}

void TGitter::FeldEinfangenVert(TFeldBasis& Feld, float& dy) const
{
    if (!FSichtbar)
        return;
    TAxis axis = AxisY();
    axis.GridOrigin = GitterRectOf(Feld).Y;
    float pos = Feld.MovePosY();
    Correct(axis, Feld.GetSnapPosY(), pos, dy);
    Feld.SetMovePosY(pos);
}

bool TGitter::FeldEinfangen(TFeldBasis& Feld, float& dx, float& dy) const
{
    FeldEinfangenHorz(Feld, dx);
    FeldEinfangenVert(Feld, dy);
    // Either delta still non-zero after correction means the object actually moves.
    return dx != 0 || dy != 0;
}

bool TGitter::FeldEinfangen(TFeldBasis& Feld, TSizeTypeSet SizeTypeSet, float& dx, float& dy) const
{
    // Rotated objects and a hidden grid leave both deltas as given.
    if (FSichtbar && !Feld.Rotated()) {
        const TGPRectF& rb = Feld.RotBounds();
        const TGPRectF grid = GitterRectOf(Feld);
        if (SizeTypeSet.Contains(stLeft) || SizeTypeSet.Contains(stRight)) {
            TAxis axis = AxisX();
            axis.GridOrigin = grid.X;
            float pos = Feld.MovePosX();
            // The dragged edge is the reference; with both left and right in the set, the left
            // edge is used.
            Correct(axis, SizeTypeSet.Contains(stLeft) ? rb.X : RightOf(rb), pos, dx);
            Feld.SetMovePosX(pos);
        }
        if (SizeTypeSet.Contains(stTop) || SizeTypeSet.Contains(stBottom)) {
            TAxis axis = AxisY();
            axis.GridOrigin = grid.Y;
            float pos = Feld.MovePosY();
            // With both top and bottom in the set, the top edge is used.
            Correct(axis, SizeTypeSet.Contains(stTop) ? rb.Y : BottomOf(rb), pos, dy);
            Feld.SetMovePosY(pos);
        }
    }
    return dx != 0 || dy != 0;
}

void TGitter::KorrigierePos(float& X, float& Y) const
{
    // Unlike the drag corrections, offsets count from 0 here, not from an area's grid rectangle.
    const auto korrigiere = [this](float& P, float Gitter, float GVersatz, float FangDelta, float Raster, float RVersatz) {
        // Catching is tried first, toward the line below and then the line above: spacing 50,
        // catch 20, 118 goes to 100 and 135 to 150; 125 is caught by neither and falls through to
        // the raster.
        if (FEinfangen) {
            const float a = GridMod(P - GVersatz, Gitter);
            if (a <= FangDelta) {
                P -= a;
                return;
            }
            if (Gitter - a <= FangDelta) {
                P += Gitter - a;
                return;
            }
        }
        if (FEinrasten) {
            const float a = GridMod(P - RVersatz, Raster);
            // Rounds to the nearest raster line, with an exact half going down: raster 50, 130
            // gives 150 and 125 gives 100.
            P = a > Raster / 2 ? P + Raster - a : P - a;
        }
    };
    korrigiere(X, FGitterX, FGVersatzX, FFangDeltaX, FRasterX, FRVersatzX);
    korrigiere(Y, FGitterY, FGVersatzY, FFangDeltaY, FRasterY, FRVersatzY);
}

// ------------------------------------------------------------ keyboard steps

float TGitter::NextRaster(float P, float Versatz, float Raster, bool Forward)
{
    // On a line, a step goes a full raster; between lines, it reaches the nearest one in that
    // direction: raster 50, P 130 gives 20 forward and -30 back, P 150 gives 50 and -50.
    const float r = GridMod(P - Versatz, Raster);
    if (Forward)
        return r != 0 ? Raster - r : Raster;
    return r != 0 ? -r : -Raster;
}

float TGitter::GetNextLeftRaster(const TFeldBasis& Feld, bool UseSnapPos) const
{
    // Without the snap point, both horizontal steps measure from the right edge of the rotated
    // bounds.
    const float p = UseSnapPos ? Feld.GetSnapPosX() : RightOf(Feld.RotBounds());
    return NextRaster(p, FRVersatzX, FRasterX, false);
}

float TGitter::GetNextRightRaster(const TFeldBasis& Feld, bool UseSnapPos) const
{
    const float p = UseSnapPos ? Feld.GetSnapPosX() : RightOf(Feld.RotBounds());
    return NextRaster(p, FRVersatzX, FRasterX, true);
}

float TGitter::GetNextTopRaster(const TFeldBasis& Feld, bool UseSnapPos) const
{
    // Without the snap point, both vertical steps measure from the bottom edge of the rotated
    // bounds.
    const float p = UseSnapPos ? Feld.GetSnapPosY() : BottomOf(Feld.RotBounds());
    return NextRaster(p, FRVersatzY, FRasterY, false);
}

float TGitter::GetNextBottomRaster(const TFeldBasis& Feld, bool UseSnapPos) const
{
    const float p = UseSnapPos ? Feld.GetSnapPosY() : BottomOf(Feld.RotBounds());
    return NextRaster(p, FRVersatzY, FRasterY, true);
}

void TGitter::ZeigeStatus(const QString& Text) const
{
    QString text = Text;
    // The hint names only the modes that are on; with both, " ~Umschalt~ verhindert
    // Einfangen/Einrasten." is appended.
    if (FEinfangen || FEinrasten) {
        text += QStringLiteral(" ~Umschalt~ verhindert ");
        if (FEinfangen && FEinrasten)
            text += QStringLiteral("Einfangen/Einrasten");
        else
            text += FEinfangen ? QStringLiteral("Einfangen") : QStringLiteral("Einrasten");
        text += QLatin1Char('.');
    }
    // Without a handler the text goes nowhere.
    if (OnStatusText)
        OnStatusText(text);
}
