// Eggs of the first two kinds. The upright egg is built from its centre; the
// other directions are its quarter turns with the part list rotated so that
// every direction starts at the same place. Turning in exact thousandths
// gives each computed coordinate as its own axis value plus or minus the
// handle, as if built from its own centre.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Four quarter ellipses about (0.5, 0.6), clockwise from the top point.
TExactParts EggUpright()
{
    const TExactPoint c = Milli(500, 600);
    TOutlineSteps steps(Milli(500, 0));
    steps.ArcTo(c, Milli(1000, 600)).ArcTo(c, Milli(500, 1000)).ArcTo(c, Milli(0, 600)).ArcTo(c, Milli(500, 0));
    return steps.Parts();
}

// Blunt below the centre (0.5, 0.6), pointed at the apex (0.5, 0); clockwise
// from the left point. The pointed quarters take the handle of 0.5 along
// the axis and a shorter one across it at the apex, which both land on
// 0.6 - h(0.5) and 0.4 + h(0.5).
TExactParts PointedEggUpright()
{
    const float h = QuarterArcHandle(0.5);
    const TExactCoord low = WithHandle(600, -1, h);
    const TExactCoord high = WithHandle(400, 1, h);
    const TExactPoint c = Milli(500, 600);
    TOutlineSteps blunt(Milli(1000, 600));
    blunt.ArcTo(c, Milli(500, 1000)).ArcTo(c, Milli(0, 600));
    TExactParts parts{ExactCurve(Milli(0, 600), {{0, 0, 0}, low}, {low, {0, 0, 0}}, Milli(500, 0)),
                      ExactCurve(Milli(500, 0), {high, {0, 0, 0}}, {{1000, 0, 0}, low}, Milli(1000, 600))};
    parts.insert(parts.end(), blunt.Parts().begin(), blunt.Parts().end());
    return parts;
}

void SetEgg1Sides(TGPExtPolygon& Outline)
{
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({3, 0});
    Outline.SetRLParts({0, 1});
    Outline.SetBLParts({1, 2});
    Outline.SetLLParts({2, 3});
}

void SetEgg2Sides(TGPExtPolygon& Outline)
{
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({1, 2});
    Outline.SetBLParts({2, 3});
    Outline.SetLLParts({3, 0});
}

}  // namespace

// Each direction keeps an inner rectangle of its own, not the turned one.

void AddFormEi1Oben(TGPExtPolygon& Outline)
{
    AppendParts(Outline, EggUpright());
    SetEgg1Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.116f, 0.186f, 0.767f, 0.715f});
}

void AddFormEi1Rechts(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(EggUpright(), TSquareSymmetry::QuarterTurnCW, 3));
    SetEgg1Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.122f, 0.13f, 0.679f, 0.741f});
}

void AddFormEi1Unten(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(EggUpright(), TSquareSymmetry::HalfTurn, 2));
    SetEgg1Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.14f, 0.121f, 0.721f, 0.707f});
}

void AddFormEi1Links(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(EggUpright(), TSquareSymmetry::QuarterTurnCCW, 1));
    SetEgg1Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.178f, 0.146f, 0.712f, 0.707f});
}

void AddFormEi2Oben(TGPExtPolygon& Outline)
{
    AppendParts(Outline, PointedEggUpright());
    SetEgg2Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.256f, 0.118f, 0.488f, 0.831f});
}

void AddFormEi2Rechts(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PointedEggUpright(), TSquareSymmetry::QuarterTurnCW, 3));
    SetEgg2Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.086f, 0.177f, 0.716f, 0.645f});
}

void AddFormEi2Unten(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PointedEggUpright(), TSquareSymmetry::HalfTurn, 2));
    SetEgg2Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.176f, 0.09f, 0.648f, 0.704f});
}

void AddFormEi2Links(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PointedEggUpright(), TSquareSymmetry::QuarterTurnCCW, 1));
    SetEgg2Sides(Outline);
    Outline.SetInnerRect(TGPRectF{0.224f, 0.159f, 0.674f, 0.682f});
}
