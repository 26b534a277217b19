#pragma once

// The compact outline notation the built-in forms are written in: the start
// point, then per part its kind and end point, points as x,y:
//   L x,y               straight part
//   A x,y               arc part made from its ends (straight until bent)
//   A[cx,cy] x,y        arc part with its control point
//   B[c1x,c1y c2x,c2y] x,y  Bezier part with two control points
// Side lists are written "top 7, 0, 1; right 1, 2; bottom 3; left 5", or
// "-" / "none" for no side lists.

#include "shapes/ext_polygon.h"

// Appends the parts of Text to Outline. A malformed text raises
// EConvertError; nothing is appended then.
void AddOutline(TGPExtPolygon& Outline, const char* Text);

struct TSideLists {
    TIntegerDynArray Top;
    TIntegerDynArray Right;
    TIntegerDynArray Bottom;
    TIntegerDynArray Left;
};

TSideLists ParseSideLists(const char* Text);
