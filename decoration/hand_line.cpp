/*
 * Stores the wobble settings of a hand-drawn line, streams them, and draws by asking the
 * jittered-line helpers for Bezier points, which are passed straight to the graphics. The setters
 * call Changed only when a value really changes.
 */
#include "decoration/hand_line.h"

#include "base/filer.h"
#include "decoration/jittered_lines.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <vector>

namespace {

// What the line pages allow: 1 to 30 segments, a deviation up to 9.9 mm.
constexpr int32_t MaxSegments = 30;
constexpr float MaxDelta = 99;

}  // namespace

THandLine::THandLine(float Delta, int32_t Segments) : FSegments(Segments), FDelta(Delta) {}

THandLine::THandLine(TReader& Reader)
{
    // Not the virtual call of a derived class: those are not built yet.
    THandLine::Read(Reader);
}

// Copies both values directly, so unlike the setters it never calls Changed.
void THandLine::Assign(const THandLine& Source)
{
    FSegments = Source.FSegments;
    FDelta = Source.FDelta;
}

void THandLine::SetDelta(float Value)
{
    if (Value == FDelta)
        return;
    FDelta = Value;
    Changed();
}

void THandLine::SetSegments(int32_t Value)
{
    if (Value == FSegments)
        return;
    FSegments = Value;
    Changed();
}

void THandLine::Read(TReader& Reader)
{
    // Both values go into locals and are stored only after Segments passes its check, so a raised
    // read error leaves the previous values in place.
    const float Delta = ReadSingleIn(Reader, 0, MaxDelta);
    const int32_t Segments = Reader.ReadInteger();
    if (Segments < 1 || Segments > MaxSegments)
        RaiseReadError();
    FDelta = Delta;
    FSegments = Segments;
}

void THandLine::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FDelta);
    Writer.WriteInteger(FSegments);
}

void THandLine::DrawHLine(TMyGraphics& Graphics, const TGPPen* Pen, const TGPPointF& Start, float LineLength) const
{
    std::vector<TGPPointF> Points;
    // Points holds 3 * Segments + 1 points, the layout a chain of Bezier curves needs; fresh
    // random numbers give a different wobble on every call.
    JitteredHLinePoints(Start, LineLength, FDelta, FSegments, Points, false);
    Graphics.DrawBeziers(Pen, Points.data(), int(Points.size()));
}

void THandLine::DrawVLine(TMyGraphics& Graphics, const TGPPen* Pen, const TGPPointF& Start, float LineLength) const
{
    std::vector<TGPPointF> Points;
    JitteredVLinePoints(Start, LineLength, FDelta, FSegments, Points, false);
    Graphics.DrawBeziers(Pen, Points.data(), int(Points.size()));
}

void THandLine::DrawRectangle(TMyGraphics& Graphics, const TGPPen* Pen, const TGPRectF& Rect) const
{
    const float X = Rect.X, Y = Rect.Y, W = Rect.Width, H = Rect.Height;
    TGPGraphicsPath Path(FillModeAlternate);
    std::vector<TGPPointF> Points;
    JitteredHLinePoints({X, Y}, W, FDelta, FSegments, Points, false);
    Path.AddBeziers(Points.data(), int(Points.size()));
    JitteredVLinePoints({X + W, Y}, H, FDelta, FSegments, Points, false);
    Path.AddBeziers(Points.data(), int(Points.size()));
    // The bottom and left sides are generated in reverse, so the outline runs clockwise and each
    // side starts where the previous one ended. The segment lengths add up to the side, so the
    // joins meet up to float rounding.
    JitteredHLinePoints({X, Y + H}, W, FDelta, FSegments, Points, true);
    Path.AddBeziers(Points.data(), int(Points.size()));
    JitteredVLinePoints({X, Y}, H, FDelta, FSegments, Points, true);
    Path.AddBeziers(Points.data(), int(Points.size()));
    Path.CloseFigure();
    Graphics.DrawPath(Pen, &Path);
}
