// The candle in a cup-shaped holder on a dish, its flame on a short wick.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// The holder's left side from the dish up to its rim: a fillet, a straight
// stretch and the flare out to the rim's corner.
TExactParts HolderLeft()
{
    TOutlineSteps s(Milli(358, 926));
    s.CurveTo(Milli(328, 901), -1, 0, 0, -1);
    s.CurveTo(Milli(328, 856), 0, -1, 0, -1);
    s.CurveTo(Milli(277, 782), 0, -1, -0.6, -1);
    return s.Parts();
}

TExactParts Candle()
{
    TOutlineSteps s(Milli(44, 1000));
    s.Append({ExactCurve(Milli(44, 1000), Milli(15, 978), Milli(0, 954), Milli(0, 926))});
    s.LineTo(Milli(358, 926)).Append(HolderLeft());
    s.LineTo(Milli(336, 782)).LineTo(Milli(336, 442));
    // The wax drip, then the top rising to the wick.
    s.SmoothTo(-1, -0.6, {Knot(305, 432), Knot(297, 404, 0, -1)});
    s.CurveTo(Milli(479, 330), 1, -0.5, 1, -0.3);
    s.SmoothTo(0.1, -1, {Knot(481, 310), Knot(484, 290), Knot(487, 269, 0.1, -1)});
    s.SmoothTo(-1, -0.4, {Knot(450, 250), Knot(420, 197, 0, -1), Knot(430, 120), Knot(458, 50), Knot(491, 0, 0.5, -1)});
    s.SmoothTo(0.4, 1, {Knot(560, 60), Knot(605, 120), Knot(618, 169, 0, 1), Knot(521, 272, -1, 0.6)});
    s.SmoothTo(-0.2, 1, {Knot(515, 300), Knot(509, 327, -0.1, 1)});
    // The top rising to the raised corner on the right.
    s.SmoothTo(1, -0.4, {Knot(560, 300), Knot(610, 268), Knot(637, 255, 1, 0), Knot(664, 279, 0, 1)});
    s.LineTo(Milli(664, 782)).LineTo(Milli(724, 782));
    TExactParts holderRight = MappedPartsBackwards(HolderLeft(), TSquareSymmetry::MirrorX, 2);
    MoveRunEnds(holderRight, Milli(724, 782), Milli(642, 926));
    s.Append(holderRight).LineTo(Milli(1000, 926));
    s.Append({ExactCurve(Milli(1000, 926), Milli(1000, 954), Milli(985, 978), Milli(956, 1000))});
    s.LineTo(Milli(44, 1000));
    return s.Parts();
}

}  // namespace

void AddFormKerze01(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Candle());
    Outline.SetInnerRect(TGPRectF{0, 0, 0, 0});
}
