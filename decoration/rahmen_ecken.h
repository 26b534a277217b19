#pragma once

// The corners of frame lines on a rectangle: the frame path a line is drawn
// along and the clipping path that fills inside it are clipped to, built by
// three frame builders that walk the rectangle as one figure and hand every
// corner box to a corner routine.
//
// A corner box is a square (x1, y1, x2, y2) with its corner number: 1 top
// left, 2 top right, 3 bottom right, 4 bottom left. The routines describe
// corner 1 and turn the same figure clockwise by 90 degrees per corner.

#include "platform/gdiplus/gp_types.h"

#include <cstdint>

class TGPGraphicsPath;

enum TRLEckenTyp {
    rletEckig,
    rletSchraeg,
    rletRund,
    rletKonkavEcke1,
    rletKonkavRund1,
    rletKonkavRund2,
    rletKonkavEcke2,
    rletKonkavRund3,
    rletKonkavEcke3,
    rletKonkavRund4,
    rletKonkavKreis90,
    rletKonvexQuadrat,
    rletKonvexKreis1,
    rletKonvexKreis2,
    rletKonvexKreis90,
    rletKonkavRund5,
    rletKonkavRund6
};
constexpr int32_t RLEckenTypCount = rletKonkavRund6 + 1;

using TCornerProc = void (*)(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);

// Clockwise from the top edge; the corners span Outer to Inner.
void AddCornerFrame(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, TCornerProc Corner);
// The same boxes counter-clockwise from the left edge.
void AddCornerFrameReverse(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner,
                           TCornerProc Corner);
// Size x Size corner boxes in the corners of Outer, edges on Inner.
void AddCornerBoxFrame(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, float Size,
                       bool Clockwise, TCornerProc Corner);
// The cubic curves (P0, P0, P1, P2) and (P2, P2, P3, P4).
void AddBezierPair(TGPGraphicsPath& Path, const TGPPointF& P0, const TGPPointF& P1, const TGPPointF& P2,
                   const TGPPointF& P3, const TGPPointF& P4);

void EckeSchraeg(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavEcke(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavRund(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavRund2(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavEcke2(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavRund3(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavKreis90(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeViertelkreis(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeDreiviertelkreis(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
// Entry and exit as AddCornerFrame walks; the curves are not turned.
void EckeKonkavRund5(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);
void EckeKonkavRund6(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2, int Corner);

// Path becomes the frame of corner kind Typ on OutRect with corners of
// size Delta.
void CreateFramePath(TGPGraphicsPath& Path, TRLEckenTyp Typ, const TGPRectF& OutRect, float Delta);
// Path becomes the area inside a line of width Dicke.
void CreateClippingPath(TGPGraphicsPath& Path, TRLEckenTyp Typ, float Dicke, float Delta, const TGPRectF& OutRect);
