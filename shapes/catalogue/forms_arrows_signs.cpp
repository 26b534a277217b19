// Slim arrows in four directions and the cushion.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// A chevron head from the apex to both sides, its wing ends cut parallel to
// the shaft, and the shaft down to the bottom side; clockwise from the apex.
TExactParts SlimArrowUp()
{
    return CornerOutline({Milli(500, 0), Milli(1000, 446), Milli(1000, 613), Milli(567, 227), Milli(567, 1000),
                          Milli(433, 1000), Milli(433, 227), Milli(0, 613), Milli(0, 446)});
}

}  // namespace

void AddFormPfeil02O(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SlimArrowUp());
}

// Turned to the right, the outline begins at the outer end of the lower wing.
void AddFormPfeil02R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SlimArrowUp(), TSquareSymmetry::QuarterTurnCW, 1));
}

void AddFormPfeil02U(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SlimArrowUp(), TSquareSymmetry::HalfTurn, 0));
}

void AddFormPfeil02L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SlimArrowUp(), TSquareSymmetry::QuarterTurnCCW, 0));
}

void AddFormKissen(TGPExtPolygon& Outline)
{
    AppendParts(Outline,
                {ExactLine(Milli(16, 1000), Milli(0, 983)),
                 ExactCurve(Milli(0, 983), Milli(130, 843), Milli(195, 681), Milli(195, 499)),
                 ExactCurve(Milli(195, 499), Milli(195, 319), Milli(130, 158), Milli(0, 16)),
                 ExactLine(Milli(0, 16), Milli(16, 0)),
                 ExactCurve(Milli(16, 0), Milli(157, 130), Milli(318, 196), Milli(500, 195)),
                 ExactCurve(Milli(500, 195), Milli(682, 196), Milli(843, 130), Milli(983, 0)),
                 ExactLine(Milli(983, 0), Milli(1000, 16)),
                 ExactCurve(Milli(1000, 16), Milli(870, 158), Milli(805, 319), Milli(805, 500)),
                 ExactCurve(Milli(805, 500), Milli(805, 682), Milli(870, 843), Milli(1000, 983)),
                 ExactLine(Milli(1000, 983), Milli(983, 1000)),
                 ExactCurve(Milli(983, 1000), Milli(842, 870), Milli(680, 805), Milli(500, 805)),
                 ExactCurve(Milli(500, 805), Milli(319, 805), Milli(158, 870), Milli(16, 1000))});
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({4, 5});
    Outline.SetRLParts({7, 8});
    Outline.SetBLParts({10, 11});
    Outline.SetLLParts({1, 2});
    Outline.SetInnerRect(TGPRectF{0.195f, 0.195f, 0.61f, 0.61f});
}
