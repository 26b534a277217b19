// Text envelopes: a lens, a dome and a bowl that warp text between their top
// and bottom sides, and two half lenses and two crescents that warp it
// between their left and right sides. Each second form of a pair is the
// first one turned half round, its part list starting at the first's part 1.

#include "shapes/catalogue/catalogue_builders.h"

#include "drawing/gp_rects.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

TExactPart UpperArc()
{
    return ExactCurve(Milli(0, 500), Milli(300, 0), Milli(700, 0), Milli(1000, 500));
}

TExactPart LowerArc()
{
    return ExactCurve(Milli(1000, 500), Milli(700, 1000), Milli(300, 1000), Milli(0, 500));
}

TExactPart LeftBulgeTop()
{
    return ExactCurve(Milli(0, 500), Milli(200, 150), Milli(500, 130), Milli(500, 130));
}

TExactPart LeftBulgeBottom()
{
    return ExactCurve(Milli(500, 870), Milli(500, 870), Milli(200, 850), Milli(0, 500));
}

TExactParts Dome()
{
    return {UpperArc(), ExactLine(Milli(1000, 500), Milli(0, 500))};
}

TExactParts HalfLensLeft()
{
    return {LeftBulgeTop(), ExactLine(Milli(500, 130), Milli(500, 870)), LeftBulgeBottom()};
}

// The half lens with its straight side bent inwards into the left half of
// the ellipse about (0.5, 0.5) with semi-axes 0.15 and 0.37, in two quarter arcs.
TExactParts CrescentLeft()
{
    const float h = QuarterArcHandle(0.15);
    const float v = QuarterArcHandle(0.37);
    return {LeftBulgeTop(),
            ExactCurve(Milli(500, 130), {WithHandle(500, -1, h), {130, 0, 0}}, {{350, 0, 0}, WithHandle(500, -1, v)},
                       Milli(350, 500)),
            ExactCurve(Milli(350, 500), {{350, 0, 0}, WithHandle(500, 1, v)}, {WithHandle(500, -1, h), {870, 0, 0}},
                       Milli(500, 870)),
            LeftBulgeBottom()};
}

void SetHorzSides(TGPExtPolygon& Outline)
{
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0});
    Outline.SetBLParts({1});
}

}  // namespace

void AddFormForm11(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {UpperArc(), LowerArc()});
    SetHorzSides(Outline);
    Outline.SetInnerRect(MakeRectF(0.163f, 0.249f, 0.674f, 0.502f));
}

void AddFormForm12(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Dome());
    SetHorzSides(Outline);
    Outline.SetInnerRect(MakeRectF(0.163f, 0.249f, 0.674f, 0.253f));
}

// The inner rectangles of the turned forms are their own, not turned ones.
void AddFormForm13(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Dome(), TSquareSymmetry::HalfTurn, 1));
    SetHorzSides(Outline);
    Outline.SetInnerRect(MakeRectF(0.163f, 0.5f, 0.674f, 0.253f));
}

void AddFormForm14(TGPExtPolygon& Outline)
{
    AppendParts(Outline, HalfLensLeft());
    Outline.SetDeformKind(edkVert);
    Outline.SetLLParts({2, 0});
    Outline.SetRLParts({1});
    Outline.SetInnerRect(MakeRectF(0.163f, 0.262f, 0.336f, 0.477f));
}

void AddFormForm15(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(HalfLensLeft(), TSquareSymmetry::HalfTurn, 1));
    Outline.SetDeformKind(edkVert);
    Outline.SetLLParts({0});
    Outline.SetRLParts({1, 2});
    Outline.SetInnerRect(MakeRectF(0.5f, 0.262f, 0.336f, 0.477f));
}

void AddFormForm16(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CrescentLeft());
    Outline.SetDeformKind(edkVert);
    Outline.SetLLParts({3, 0});
    Outline.SetRLParts({1, 2});
    Outline.SetInnerRect(MakeRectF(0.132f, 0.31f, 0.214f, 0.372f));
}

void AddFormForm17(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(CrescentLeft(), TSquareSymmetry::HalfTurn, 1));
    Outline.SetDeformKind(edkVert);
    Outline.SetLLParts({0, 1});
    Outline.SetRLParts({2, 3});
    Outline.SetInnerRect(MakeRectF(0.65f, 0.31f, 0.214f, 0.372f));
}
