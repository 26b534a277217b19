// The ice-cream cones and chord pentagons: each family is its upright form
// turned by the symmetries of the unit square, the parts kept in their
// cyclic order from a shifted start.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// A half disc of radius 0.25 about (0.5, 0.25) on a cone pointing down.
TExactParts ConeUpright()
{
    TOutlineSteps steps(Milli(250, 250));
    steps.ArcTo(Milli(500, 250), Milli(500, 0))
        .ArcTo(Milli(500, 250), Milli(750, 250))
        .LineTo(Milli(500, 1000))
        .LineTo(Milli(250, 250));
    return steps.Parts();
}

TExactParts PentagonUpright()
{
    return CornerOutline({Milli(500, 0), Milli(1000, 750), Milli(800, 1000), Milli(200, 1000), Milli(0, 750)});
}

TGPPointF Mid(const TGPExtPolygon& Outline, int Index)
{
    return PartMidPoint(*Outline.Part(Index));
}

}  // namespace

void AddFormEisTueteO(TGPExtPolygon& Outline)
{
    AppendParts(Outline, ConeUpright());
    Outline.SetInnerRect({Mid(Outline, 3).X, 0.04f}, Mid(Outline, 2));
}

void AddFormEisTueteR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ConeUpright(), TSquareSymmetry::QuarterTurnCW, 3));
    Outline.SetInnerRect(Mid(Outline, 0), {0.96f, Mid(Outline, 3).Y});
}

void AddFormEisTueteU(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ConeUpright(), TSquareSymmetry::HalfTurn, 2));
    Outline.SetInnerRect(Mid(Outline, 0), {Mid(Outline, 1).X, 0.96f});
}

void AddFormEisTueteL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ConeUpright(), TSquareSymmetry::QuarterTurnCCW, 2));
    Outline.SetInnerRect({0.04f, Mid(Outline, 0).Y}, Mid(Outline, 1));
}

// The side lists are not turned: each pentagon names its own upper and
// lower boundary, and all four warp text horizontally.

void AddFormSehnen5EckO(TGPExtPolygon& Outline)
{
    AppendParts(Outline, PentagonUpright());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({4, 0});
    Outline.SetBLParts({1, 2, 3});
    Outline.SetInnerRect(Mid(Outline, 4), {Mid(Outline, 0).X, 1.0f});
}

void AddFormSehnen5EckR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PentagonUpright(), TSquareSymmetry::QuarterTurnCW, 3));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1});
    Outline.SetBLParts({2, 3});
    Outline.SetInnerRect({0.0f, Mid(Outline, 1).Y}, Mid(Outline, 2));
}

void AddFormSehnen5EckU(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PentagonUpright(), TSquareSymmetry::HalfTurn, 1));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2});
    Outline.SetBLParts({3, 4});
    Outline.SetInnerRect({Mid(Outline, 4).X, 0.0f}, Mid(Outline, 3));
}

void AddFormSehnen5EckL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(PentagonUpright(), TSquareSymmetry::QuarterTurnCCW, 0));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1});
    Outline.SetBLParts({3, 4});
    Outline.SetInnerRect(Mid(Outline, 0), {1.0f, Mid(Outline, 4).Y});
}
