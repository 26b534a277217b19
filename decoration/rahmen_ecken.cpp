/*
 * Builds the outlines of rectangle frames with decorated corners. CreateFramePath picks a walker
 * and a corner routine for each corner kind. The walker is AddCornerFrame (clockwise),
 * AddCornerFrameReverse (counter-clockwise) or AddCornerBoxFrame (fixed-size boxes). It adds the
 * straight edges and calls the routine once per corner box, so the frame becomes one figure closed
 * at the end. Each routine describes corner 1 only and uses TTurnedCorner to turn that figure
 * clockwise about the box centre for corners 2 to 4. CreateClippingPath reuses the same builders
 * on rectangles and corner sizes shifted by fractions of the line width.
 */
#include "decoration/rahmen_ecken.h"

#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// The figure of corner 1 turned clockwise about the box centre into the
// box of the given corner.
class TTurnedCorner {
public:
    // FTurns is Corner − 1, so corners 1 to 4 give 0 to 3 quarter turns; any other number makes
    // the corner invalid, and every routine then adds nothing.
    TTurnedCorner(float X1, float Y1, float X2, float Y2, int Corner)
        : FX1(X1), FY1(Y1), FX2(X2), FY2(Y2), FMx((X1 + X2) / 2), FMy((Y1 + Y2) / 2), FTurns(Corner - 1)
    {
    }

    bool Valid() const { return FTurns >= 0 && FTurns <= 3; }
    float X1() const { return FX1; }
    float Y1() const { return FY1; }
    float X2() const { return FX2; }
    float Y2() const { return FY2; }
    float Mx() const { return FMx; }
    float My() const { return FMy; }
    // The box side is taken from the x span alone; the routines treat the box as a square.
    float D() const { return FX2 - FX1; }

    // Each step maps the offset (Dx, Dy) from the box centre to (−Dy, Dx), which is clockwise with
    // y growing downwards. Example: box (0, 0, 10, 10), Corner 2, point (0, 10) has offset (−5,
    // 5), turns to (−5, −5) and comes out as (0, 0).
    TGPPointF P(float X, float Y) const
    {
        float Dx = X - FMx;
        float Dy = Y - FMy;
        for (int i = 0; i < FTurns; ++i) {
            const float T = Dx;
            Dx = -Dy;
            Dy = T;
        }
        return {FMx + Dx, FMy + Dy};
    }

    // Turns every point and adds them as connected lines; the buffer holds up to eight points, and
    // the routines pass two to five.
    void Lines(TGPGraphicsPath& Path, std::initializer_list<TGPPointF> Points) const
    {
        TGPPointF Turned[8];
        int N = 0;
        for (const TGPPointF& Q : Points)
            Turned[N++] = P(Q.X, Q.Y);
        Path.AddLines(Turned, N);
    }

    // The arc of the circle of Radius about (Cx, Cy), angles of corner 1.
    void Arc(TGPGraphicsPath& Path, float Cx, float Cy, float Radius, float Start, float Sweep) const
    {
        // Only the centre is turned, since the circle itself is unchanged; each quarter turn adds
        // 90 degrees to the start angle, which GDI+ measures clockwise.
        const TGPPointF C = P(Cx, Cy);
        Path.AddArc(C.X - Radius, C.Y - Radius, 2 * Radius, 2 * Radius, Start + 90.0f * FTurns, Sweep);
    }

private:
    float FX1, FY1, FX2, FY2, FMx, FMy;
    int FTurns;
};

float Right(const TGPRectF& R) { return R.X + R.Width; }
float Bottom(const TGPRectF& R) { return R.Y + R.Height; }

}  // namespace

// The top edge runs along O's top from I's left to I's right, and each corner box spans from one
// edge's end to the next edge's start. The corner routine must therefore run from its corner-1
// entry (X1, Y2) to its exit (X2, Y1) to keep the figure continuous.
void AddCornerFrame(TGPGraphicsPath& Path, const TGPRectF& O, const TGPRectF& I, TCornerProc Corner)
{
    const float OL = O.X, OT = O.Y, OR = Right(O), OB = Bottom(O);
    const float IL = I.X, IT = I.Y, IR = Right(I), IB = Bottom(I);
    Path.AddLine(IL, OT, IR, OT);
    Corner(Path, IR, OT, OR, IT, 2);
    Path.AddLine(OR, IT, OR, IB);
    Corner(Path, IR, IB, OR, OB, 3);
    Path.AddLine(IR, OB, IL, OB);
    Corner(Path, OL, IB, IL, OB, 4);
    Path.AddLine(OL, IB, OL, IT);
    Corner(Path, OL, OT, IL, IT, 1);
    Path.CloseFigure();
}

// Walks the same edges and boxes counter-clockwise from the left edge. It suits routines whose
// corner-1 figure runs from (X2, Y1) back to (X1, Y2), as the arcs of EckeKonkavRund and
// EckeKonkavRund3 do.
void AddCornerFrameReverse(TGPGraphicsPath& Path, const TGPRectF& O, const TGPRectF& I, TCornerProc Corner)
{
    const float OL = O.X, OT = O.Y, OR = Right(O), OB = Bottom(O);
    const float IL = I.X, IT = I.Y, IR = Right(I), IB = Bottom(I);
    Path.AddLine(OL, IT, OL, IB);
    Corner(Path, OL, IB, IL, OB, 4);
    Path.AddLine(IL, OB, IR, OB);
    Corner(Path, IR, IB, OR, OB, 3);
    Path.AddLine(OR, IB, OR, IT);
    Corner(Path, IR, OT, OR, IT, 2);
    Path.AddLine(IR, OT, IL, OT);
    Corner(Path, OL, OT, IL, IT, 1);
    Path.CloseFigure();
}

// The corner boxes are Size squares in O's corners, and the edges between them lie on I's lines
// rather than on O's; Clockwise picks the walking direction to suit the corner routine.
void AddCornerBoxFrame(TGPGraphicsPath& Path, const TGPRectF& O, const TGPRectF& I, float Size, bool Clockwise,
                       TCornerProc Corner)
{
    const float OL = O.X, OT = O.Y, OR = Right(O), OB = Bottom(O);
    const float IL = I.X, IT = I.Y, IR = Right(I), IB = Bottom(I);
    const float S = Size;
    if (Clockwise) {
        Path.AddLine(OL + S, IT, OR - S, IT);
        Corner(Path, OR - S, OT, OR, OT + S, 2);
        Path.AddLine(IR, OT + S, IR, OB - S);
        Corner(Path, OR - S, OB - S, OR, OB, 3);
        Path.AddLine(OR - S, IB, OL + S, IB);
        Corner(Path, OL, OB - S, OL + S, OB, 4);
        Path.AddLine(IL, OB - S, IL, OT + S);
        Corner(Path, OL, OT, OL + S, OT + S, 1);
    } else {
        Path.AddLine(IL, OT + S, IL, OB - S);
        Corner(Path, OL, OB - S, OL + S, OB, 4);
        Path.AddLine(OL + S, IB, OR - S, IB);
        Corner(Path, OR - S, OB - S, OR, OB, 3);
        Path.AddLine(IR, OB - S, IR, OT + S);
        Corner(Path, OR - S, OT, OR, OT + S, 2);
        Path.AddLine(OR - S, IT, OL + S, IT);
        Corner(Path, OL, OT, OL + S, OT + S, 1);
    }
    Path.CloseFigure();
}

void AddBezierPair(TGPGraphicsPath& Path, const TGPPointF& P0, const TGPPointF& P1, const TGPPointF& P2,
                   const TGPPointF& P3, const TGPPointF& P4)
{
    // Seven points make two cubic segments sharing P2; the first handle of each segment equals its
    // start point.
    const TGPPointF Points[7] = {P0, P0, P1, P2, P2, P3, P4};
    Path.AddBeziers(Points, 7);
}

void EckeSchraeg(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Lines(Path, {{X1, Y2}, {X2, Y1}});
}

// Goes to the box's inner corner (X2, Y2) before turning out, which cuts a square notch.
void EckeKonkavEcke(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Lines(Path, {{X1, Y2}, {X2, Y2}, {X2, Y1}});
}

// A quarter circle of radius D about the box's outer corner (X1, Y1), from (X2, Y1) clockwise to
// (X1, Y2), which is why it is used with AddCornerFrameReverse.
void EckeKonkavRund(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Arc(Path, X1, Y1, C.D(), 0, 90);
}

// Two quarter circles of radius D/2 meeting at the box centre, one about the middle of the bottom
// side and one about the middle of the right side, running from entry to exit.
void EckeKonkavRund2(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (!C.Valid())
        return;
    C.Arc(Path, C.Mx(), Y2, C.D() / 2, 180, 90);
    C.Arc(Path, X2, C.My(), C.D() / 2, 180, 90);
}

// A step: half-way across at Y2, up to the centre, across at the centre height, then up to the
// exit.
void EckeKonkavEcke2(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Lines(Path, {{X1, Y2}, {C.Mx(), Y2}, {C.Mx(), C.My()}, {X2, C.My()}, {X2, Y1}});
}

// The mirror of EckeKonkavRund2, about the middle of the top side and of the left side, running
// from exit back to entry.
void EckeKonkavRund3(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (!C.Valid())
        return;
    C.Arc(Path, C.Mx(), Y1, C.D() / 2, 0, 90);
    C.Arc(Path, X1, C.My(), C.D() / 2, 0, 90);
}

// Three quarters of the inscribed circle, from its top point clockwise round to its left point.
void EckeKonkavKreis90(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Arc(Path, C.Mx(), C.My(), C.D() / 2, 270, 270);
}

// The inscribed circle's quarter from its right point to its bottom point.
void EckeViertelkreis(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Arc(Path, C.Mx(), C.My(), C.D() / 2, 0, 90);
}

// From the inscribed circle's bottom point clockwise through left and top to its right point.
void EckeDreiviertelkreis(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    if (C.Valid())
        C.Arc(Path, C.Mx(), C.My(), C.D() / 2, 90, 270);
}

namespace {

// Entry and exit of a corner box as AddCornerFrame walks it.
bool EntryExit(const TTurnedCorner& C, TGPPointF& Entry, TGPPointF& Exit)
{
    if (!C.Valid())
        return false;
    Entry = C.P(C.X1(), C.Y2());
    Exit = C.P(C.X2(), C.Y1());
    return true;
}

}  // namespace

// The handles take P0's x and P4's x at the box's middle height, and the two curves meet at the
// box centre; only the ends are turned, the handles come from the box as given.
void EckeKonkavRund5(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    TGPPointF P0, P4;
    if (EntryExit(C, P0, P4))
        AddBezierPair(Path, P0, {P0.X, C.My()}, {C.Mx(), C.My()}, {P4.X, C.My()}, P4);
}

// Like EckeKonkavRund5 but with handles at the box's middle x and at P0's y and P4's y.
void EckeKonkavRund6(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner)
{
    const TTurnedCorner C(X1, Y1, X2, Y2, Corner);
    TGPPointF P0, P4;
    if (EntryExit(C, P0, P4))
        AddBezierPair(Path, P0, {C.Mx(), P0.Y}, {C.Mx(), C.My()}, {C.Mx(), P4.Y}, P4);
}

void CreateFramePath(TGPGraphicsPath& Path, TRLEckenTyp Typ, const TGPRectF& OutRect, float Delta)
{
    Path.Reset();
    const TGPRectF I = InsetRectF(OutRect, Delta, Delta);
    const TGPRectF Half = InsetRectF(OutRect, Delta / 2, Delta / 2);
    switch (Typ) {
    case rletEckig: Path.AddRectangle(OutRect); break;
    case rletSchraeg: AddCornerFrame(Path, OutRect, I, EckeSchraeg); break;
    case rletRund: AddRoundRect(Path, OutRect, Delta, Delta); break;
    // rletKonkavEcke3 builds the same frame as rletKonkavEcke1, and rletKonkavRund4 the same as
    // rletKonkavRund1; the preview tells them apart by a filled mark.
    case rletKonkavEcke1:
    case rletKonkavEcke3: AddCornerFrame(Path, OutRect, I, EckeKonkavEcke); break;
    case rletKonkavRund1:
    case rletKonkavRund4: AddCornerFrameReverse(Path, OutRect, I, EckeKonkavRund); break;
    case rletKonkavRund2: AddCornerFrame(Path, OutRect, I, EckeKonkavRund2); break;
    case rletKonkavEcke2: AddCornerFrame(Path, OutRect, I, EckeKonkavEcke2); break;
    case rletKonkavRund3: AddCornerFrameReverse(Path, OutRect, I, EckeKonkavRund3); break;
    case rletKonkavKreis90: AddCornerFrameReverse(Path, OutRect, I, EckeKonkavKreis90); break;
    case rletKonvexQuadrat: {
        const float OL = OutRect.X, OT = OutRect.Y, OR = Right(OutRect), OB = Bottom(OutRect);
        const float IL = I.X, IT = I.Y, IR = Right(I), IB = Bottom(I);
        const TGPPointF Points[13] = {{OL, OT}, {OL, IT}, {OR, IT}, {OR, OT}, {IR, OT}, {IR, OB}, {OR, OB},
                                      {OR, IB}, {OL, IB}, {OL, OB}, {IL, OB}, {IL, OT}, {OL, OT}};
        Path.AddLines(Points, 13);
        break;
    }
    case rletKonvexKreis1: AddCornerBoxFrame(Path, OutRect, Half, Delta, false, EckeViertelkreis); break;
    case rletKonvexKreis2: AddCornerBoxFrame(Path, OutRect, I, Delta, false, EckeDreiviertelkreis); break;
    case rletKonvexKreis90: AddCornerBoxFrame(Path, OutRect, Half, Delta, true, EckeDreiviertelkreis); break;
    case rletKonkavRund5: AddCornerFrame(Path, OutRect, I, EckeKonkavRund5); break;
    case rletKonkavRund6: AddCornerFrame(Path, OutRect, I, EckeKonkavRund6); break;
    }
}

void CreateClippingPath(TGPGraphicsPath& Path, TRLEckenTyp Typ, float Dicke, float Delta, const TGPRectF& OutRect)
{
    // H is half the line width. Example with Dicke 8 and Delta 20: H is 4, the default case builds
    // the frame with corners of 19, rletKonvexQuadrat clips to OutRect inset by 18, and
    // rletKonvexKreis90 uses the frame on OutRect inset by 1 with corners of 16.
    const float H = Dicke / 2;
    const TGPRectF R = OutRect;
    switch (Typ) {
    case rletRund:
    case rletKonvexKreis1: CreateFramePath(Path, Typ, OutsetRectF(R, H / 2, H / 2), Delta); break;
    case rletKonkavKreis90:
        // The cases that do not call CreateFramePath reset Path themselves; this one uses quarter
        // circles walked counter-clockwise.
        Path.Reset();
        AddCornerFrameReverse(Path, R, InsetRectF(R, Delta, Delta), EckeViertelkreis);
        break;
    case rletKonvexQuadrat:
        Path.Reset();
        Path.AddRectangle(InsetRectF(R, Delta - H / 2, Delta - H / 2));
        break;
    case rletKonvexKreis2:
        Path.Reset();
        Path.AddRectangle(InsetRectF(R, Delta, Delta));
        break;
    case rletKonvexKreis90: CreateFramePath(Path, Typ, InsetRectF(R, H / 4, H / 4), Delta - H); break;
    default: CreateFramePath(Path, Typ, R, Delta - H / 4); break;
    }
}
