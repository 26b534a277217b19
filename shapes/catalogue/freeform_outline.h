#pragma once

// Outlines drawn freehand through named points. A knot is a three-place
// point and the kind of the part that leaves it; a cubic part's control
// points lie a third of its chord from its ends, along the tangent at each
// end, rounded to three decimals. A knot's tangent is given, or taken from a
// straight part that meets it, or from the chord between its neighbours; at
// a corner each side follows its own chord.

#include "shapes/catalogue/exact_coords.h"

#include <vector>

struct TFreeKnot {
    int32_t X = 0;  // thousandths
    int32_t Y = 0;
    bool LineOut = false;  // the part leaving the knot is straight
    double Dx = 0;         // tangent, (0, 0) when not given
    double Dy = 0;
    bool Corner = false;
    bool Cusp = false;  // turns back: arrives against the tangent, leaves along it
};

// A knot left by a cubic part, smooth or with the given tangent.
constexpr TFreeKnot Cv(int32_t X, int32_t Y, double Dx = 0, double Dy = 0)
{
    return {X, Y, false, Dx, Dy, false};
}
// A knot left by a straight part.
constexpr TFreeKnot Ln(int32_t X, int32_t Y)
{
    return {X, Y, true, 0, 0, false};
}
// Corners, left by a cubic or a straight part.
constexpr TFreeKnot CornerCv(int32_t X, int32_t Y)
{
    return {X, Y, false, 0, 0, true};
}
constexpr TFreeKnot CornerLn(int32_t X, int32_t Y)
{
    return {X, Y, true, 0, 0, true};
}

// A notch where the outline turns back on itself, leaving along (Dx, Dy).
constexpr TFreeKnot Cusp(int32_t X, int32_t Y, double Dx, double Dy)
{
    return {X, Y, false, Dx, Dy, false, true};
}

// The closed outline through Knots, the last part back to the first knot.
TExactParts FreeformClosed(const std::vector<TFreeKnot>& Knots);
// The open run from the first knot to the last; the last knot's kind is
// not used, and an end knot without a tangent follows its one chord.
TExactParts FreeformRun(const std::vector<TFreeKnot>& Knots);

// A polygon drawn in cubic parts that run straight: each part's control
// points a third and two thirds along its side, rounded to thousandths.
TExactParts StraightCurves(const std::vector<TExactPoint>& Corners);

// Joins runs into one outline.
TExactParts Joined(std::initializer_list<TExactParts> Runs);

// Parts moved by whole thousandths.
TExactParts MovedParts(const TExactParts& Parts, int32_t Dx, int32_t Dy);

// Count arcs of one circle from A to B, clockwise on the page, bulging to
// the left of the chord AB by Sagitta times its length: the lobes of a
// cloud or a crown drawn clockwise. A and B are kept exactly.
TExactParts Lobe(const TExactPoint& A, const TExactPoint& B, double Sagitta, int Count);
// The clockwise arcs of the circle through A, M and B: CountAM from A to M,
// CountMB from M to B.
TExactParts LobeThrough(const TExactPoint& A, const TExactPoint& M, const TExactPoint& B, int CountAM, int CountMB);
