// The drops, and the third egg upright and in its three turns. The
// upright egg is drawn smoothly through its named points; the turns map it
// part for part, so each keeps its start point turned and runs clockwise.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Widest at y = 0.591: a blunt lower half in four parts from the right
// point, a narrow upper half in six parts back to it.
TExactParts Egg3Upright()
{
    return SmoothCurves({
        {Milli(1000, 591), 0, 1},
        {Milli(855, 874)},
        {Milli(500, 1000), -1, 0},
        {Milli(144, 874)},
        {Milli(0, 591), 0, -1},
        {Milli(59, 350)},
        {Milli(228, 109)},
        {Milli(500, 0), 1, 0},
        {Milli(773, 109)},
        {Milli(941, 349)},
        {Milli(1000, 591), 0, 1},
    });
}

}  // namespace

// Each direction keeps an inner rectangle of its own, not the turned one.

void AddFormEi3Oben(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Egg3Upright());
    Outline.SetInnerRect(TGPRectF{0.136f, 0.203f, 0.728f, 0.665f});
}

void AddFormEi3Rechts(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Egg3Upright(), TSquareSymmetry::QuarterTurnCW, 0));
    Outline.SetInnerRect(TGPRectF{0.114f, 0.154f, 0.705f, 0.693f});
}

void AddFormEi3Unten(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Egg3Upright(), TSquareSymmetry::HalfTurn, 0));
    Outline.SetInnerRect(TGPRectF{0.147f, 0.121f, 0.705f, 0.679f});
}

void AddFormEi3Links(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Egg3Upright(), TSquareSymmetry::QuarterTurnCCW, 0));
    Outline.SetInnerRect(TGPRectF{0.181f, 0.158f, 0.703f, 0.685f});
}

// A round bottom, half an ellipse in four arcs from the right end, then the
// left flank bulging out and curving in to the tip, and its mirror image
// back down. The flanks meet the ellipse upright.
void AddFormTropfen2(TGPExtPolygon& Outline)
{
    TExactParts parts = EllipseArcs45(0.5, 0.706, 0.5, 0.294, 0, 4, true);
    const TExactParts left = SmoothCurves({
        {Milli(0, 706), 0, -1},
        {Milli(202, 370), 1, -1},
        {Milli(500, 0), 0.2, -1},
    });
    const TExactParts right = MappedPartsBackwards(left, TSquareSymmetry::MirrorX, 1);
    parts.insert(parts.end(), left.begin(), left.end());
    parts.insert(parts.end(), right.begin(), right.end());
    AppendParts(Outline, parts);
    Outline.SetInnerRect(TGPRectF{0.099f, 0.434f, 0.803f, 0.479f});
}

// The first drop, clockwise from the left end of its widest place: the left
// flank swings in over a short straight piece to the point, the right flank
// back out over its own, then the round bottom in four arcs. Its point sits
// at x 0.499; the bottom is the half ellipse about the middle.
void AddFormTropfen(TGPExtPolygon& Outline)
{
    TExactParts parts = SmoothCurves({{Milli(0, 670), 0, -1}, {Milli(100, 450), 0.1, -0.09}});
    parts.push_back(ExactLine(Milli(100, 450), Milli(200, 360)));
    const TExactParts toPoint = SmoothCurves({
        {Milli(200, 360), 0.1, -0.09},
        {Milli(380, 180), 0.7, -1},
        {Milli(499, 0), 0.25, -1},
    });
    const TExactParts fromPoint = SmoothCurves({
        {Milli(499, 0), 0.25, 1},
        {Milli(620, 180), 0.7, 1},
        {Milli(800, 360), 0.1, 0.09},
    });
    const TExactParts rightFoot = SmoothCurves({{Milli(900, 450), 0.1, 0.09}, {Milli(1000, 670), 0, 1}});
    const TExactParts bottom = EllipseArcs45(0.5, 0.67, 0.5, 0.33, 0, 4, true);
    parts.insert(parts.end(), toPoint.begin(), toPoint.end());
    parts.insert(parts.end(), fromPoint.begin(), fromPoint.end());
    parts.push_back(ExactLine(Milli(800, 360), Milli(900, 450)));
    parts.insert(parts.end(), rightFoot.begin(), rightFoot.end());
    parts.insert(parts.end(), bottom.begin(), bottom.end());
    AppendParts(Outline, parts);
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6, 7});
    Outline.SetBLParts({8, 9, 10, 11});
    Outline.SetInnerRect(TGPRectF{0.14f, 0.44f, 0.72f, 0.47f});
}
