#pragma once

// Shared construction of single-outline forms in exact coordinates: corner
// lists, quarter arcs by centre and end point, half circles, the S-shaped
// flares of flared arm ends, and ellipses in arcs of 45 degrees.

#include "shapes/catalogue/exact_coords.h"

#include <initializer_list>
#include <vector>

// The distance of the control points of a quarter circle of radius 1 drawn
// as one cubic curve, used with these six decimals throughout the catalogue.
constexpr double QuarterArcFactor = 0.552284;

// The handle length of a quarter arc of the given radius, held as a Single
// (0.25 gives 0.138071, 0.1 gives 0.0552284).
float QuarterArcHandle(double Radius);

// One line part from each corner to the next and a last one back to the first.
TExactParts CornerOutline(std::initializer_list<TExactPoint> Corners);

// A knot of a smooth run of curves (SmoothCurves): a three-place point and
// the direction of travel there, or (0, 0) for the direction of the chord
// from the knot before to the knot after.
struct TSmoothKnot {
    TExactPoint P;
    double Dx = 0;
    double Dy = 0;
};

constexpr TSmoothKnot Knot(int32_t X, int32_t Y, double Dx = 0, double Dy = 0)
{
    return {Milli(X, Y), Dx, Dy};
}

// An outline told as steps from its start point; each step appends parts
// from the current point. Points are plain three-place decimals.
class TOutlineSteps {
public:
    explicit TOutlineSteps(const TExactPoint& Start);

    TOutlineSteps& LineTo(const TExactPoint& P);
    // The quarter arc from the current point A to P around Center, one cubic
    // part: S1 = A + f (P - C), S2 = P + f (A - C) with f the quarter-arc
    // factor; each offset is a Single handle added once in double precision.
    TOutlineSteps& ArcTo(const TExactPoint& Center, const TExactPoint& P);
    // Two quarter arcs around Center, through Through to P.
    TOutlineSteps& HalfCircleTo(const TExactPoint& Center, const TExactPoint& Through, const TExactPoint& P);
    // An S-shaped part that leaves the current point and reaches P running
    // along an upright arm (control points half-way down, level with each end).
    TOutlineSteps& FlareAlongYTo(const TExactPoint& P);
    // The same along a horizontal arm.
    TOutlineSteps& FlareAlongXTo(const TExactPoint& P);
    // One cubic part to P that leaves the current point along (Dx0, Dy0) and
    // reaches P along (Dx1, Dy1), its control points a third of the chord
    // from the ends, rounded to three decimals.
    TOutlineSteps& CurveTo(const TExactPoint& P, double Dx0, double Dy0, double Dx1, double Dy1);
    // Smooth parts through Knots (see SmoothCurves), leaving the current
    // point along (Dx, Dy).
    TOutlineSteps& SmoothTo(double Dx, double Dy, std::initializer_list<TSmoothKnot> Knots);
    // Count arcs of equal span along the ellipse around (Cx, Cy) from the
    // current point, which lies on it at FromDegrees, to the point at
    // ToDegrees (see EllipseArcs); control points of the quarter-arc kind,
    // 4/3 tan(span / 4) of the tangent vector.
    TOutlineSteps& ArcAlong(double Cx, double Cy, double Rx, double Ry, double FromDegrees, double ToDegrees,
                            int Count);
    TOutlineSteps& Append(const TExactParts& Parts);
    // Moves the end of the last part to P, its second control point by the
    // same amount.
    TOutlineSteps& EndAt(const TExactPoint& P);

    const TExactParts& Parts() const { return FParts; }
    const TExactPoint& Current() const { return FCurrent; }

private:
    TExactParts FParts;
    TExactPoint FCurrent;
};

// Count cubic arcs of 45 degrees along the axis-parallel ellipse around
// (Cx, Cy) with radii Rx and Ry, from the point at StartDegrees (counted from
// +x towards +y, so growing angles turn clockwise on the page), clockwise or
// not. Each control point lies on the tangent at its end, 0.276142 times the
// tangent vector (-Rx sin t, Ry cos t) from it towards the other end; all
// points are rounded to three decimals.
TExactParts EllipseArcs45(double Cx, double Cy, double Rx, double Ry, int StartDegrees, int Count, bool Clockwise);

// The same construction for arcs of any span: Count arcs of StepDegrees each,
// the control points HandleFactor times the tangent vector from their ends.
TExactParts EllipseArcs(double Cx, double Cy, double Rx, double Ry, double StartDegrees, double StepDegrees, int Count,
                        bool Clockwise, double HandleFactor);

// A run of cubic parts through the given three-place points, each part's
// control points a third of its chord from its ends along the tangent there.
// A knot's tangent is given as a direction (Dx, Dy), or left (0, 0) to run
// parallel to the chord from the knot before it to the knot after it.
// Control points are rounded to three decimals, so that the symmetries map
// the run exactly.
TExactParts SmoothCurves(const std::vector<TSmoothKnot>& Knots);

// Every point turned clockwise on the page by Degrees about (0.5, 0.5),
// worked out in double precision and rounded once to thousandths. Quarter
// turns are exact with MappedParts; this is for the turns between them.
TExactParts TurnedParts(const TExactParts& Parts, double Degrees);

// A cubic part cut in two at the parameter T, the same curve; the new joint
// and control points rounded to thousandths.
// Moves the start of an open run of parts to Start and its end to End, the
// control point beside each moving with it.
void MoveRunEnds(TExactParts& Parts, const TExactPoint& Start, const TExactPoint& End);

// Control points outside the unit square moved onto its nearest side, so
// that a drawn outline keeps every point, control points included, inside.
void KeepControlsInSquare(TExactParts& Parts);

TExactParts SplitCurve(const TExactPart& Part, double T);
// One cubic part in place of two that meet smoothly: the one curve whose
// split at the ratio of their chord lengths gives them back.
TExactPart MergedCurves(const TExactPart& First, const TExactPart& Second);

// Half, then its mirror about x = 0.5 run backwards: a half drawn from the
// axis round to the axis becomes the whole, exactly symmetric outline.
TExactParts MirrorClosed(const TExactParts& Half);

// Moves the joint at the end of part Index (the start of the part after it,
// cyclically) to P, and the control points on either side of it by the
// same amount. Points must be plain three-place decimals.
void MoveJoint(TExactParts& Parts, int Index, const TExactPoint& P);

TExactParts SmoothCurves(std::initializer_list<TSmoothKnot> Knots);
