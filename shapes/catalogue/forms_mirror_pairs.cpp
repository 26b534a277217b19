// Mirror pairs drawn by us: the airliner and the second lightning bolt. The
// second form of each pair is the first mirrored about x = 0.5 part for
// part in the same order, so it runs the other way round.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Nose to the right, clockwise from the tail notch: the upper tailplane,
// the fuselage's upper side with the swept-back upper wing, the blunt nose
// in four curves and two short lines, and the lower half back to the notch.
TExactParts AirlinerRight()
{
    TExactParts parts = CornerOutline({
        Milli(67, 500), Milli(0, 350), Milli(75, 350), Milli(160, 458), Milli(420, 443),
        Milli(351, 0), Milli(452, 0), Milli(620, 438), Milli(850, 436),
    });
    parts.pop_back();  // the corner list's closing line; the nose follows
    parts.push_back(ExactCurve(Milli(850, 436), Milli(900, 436), Milli(930, 442), Milli(950, 448)));
    parts.push_back(ExactLine(Milli(950, 448), Milli(970, 460)));
    parts.push_back(ExactCurve(Milli(970, 460), Milli(990, 472), Milli(1000, 485), Milli(1000, 499)));
    parts.push_back(ExactCurve(Milli(1000, 499), Milli(1000, 514), Milli(990, 528), Milli(970, 540)));
    parts.push_back(ExactLine(Milli(970, 540), Milli(950, 552)));
    parts.push_back(ExactCurve(Milli(950, 552), Milli(930, 558), Milli(900, 564), Milli(850, 564)));
    TExactParts lower = CornerOutline({
        Milli(850, 564), Milli(620, 562), Milli(452, 1000), Milli(351, 1000), Milli(420, 557),
        Milli(160, 542), Milli(75, 650), Milli(0, 650), Milli(67, 500),
    });
    lower.pop_back();
    parts.insert(parts.end(), lower.begin(), lower.end());
    return parts;
}

// Clockwise from the arrowhead's point at the lower left: up its left edge,
// in to the lower shaft, along the band's underside to the left edge, up
// the upper shaft to the cut top end, down to the band's upper side, out to
// the band's right end and down the lower shaft to the head's bottom edge.
TExactParts BoltToLowerLeft()
{
    return CornerOutline({
        Milli(285, 1000), Milli(285, 657), Milli(390, 730), Milli(580, 500), Milli(0, 500), Milli(0, 400),
        Milli(534, 0), Milli(609, 71), Milli(420, 400), Milli(1000, 400), Milli(650, 1000),
    });
}

}  // namespace

void AddFormFlugzeug1R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, AirlinerRight());
}

void AddFormFlugzeug1L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(AirlinerRight(), TSquareSymmetry::MirrorX, 0));
}

void AddFormBlitz2L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, BoltToLowerLeft());
}

void AddFormBlitz2R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(BoltToLowerLeft(), TSquareSymmetry::MirrorX, 0));
}
