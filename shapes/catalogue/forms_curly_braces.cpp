// The opening and closing curly braces: lines and curves through the listed
// points. Every curve meets a stem side with a vertical tangent and the
// point, the notch, the arm ends and the top and bottom sides with a
// horizontal one; elsewhere its tangent runs along the chord of the points
// beside it, its control points a third of the chord out.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

void AddFormGeschwKlammerL(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1, 509));
    s.LineTo(Milli(0, 490));
    s.SmoothTo(1, 0, {Knot(202, 442), Knot(259, 286, 0, -1)});
    s.LineTo(Milli(259, 201));
    // Along the chord here the shoulder would rise past the top side.
    s.SmoothTo(0, -1, {Knot(315, 37, 1, -0.6), Knot(510, 0, 1, 0)});
    s.LineTo(Milli(553, 0)).LineTo(Milli(999, 0)).LineTo(Milli(999, 29));
    s.SmoothTo(-1, 0, {Knot(808, 54), Knot(760, 181, 0, 1)});
    s.LineTo(Milli(760, 288));
    s.SmoothTo(0, 1, {Knot(704, 448), Knot(504, 500, -1, 0)});
    s.SmoothTo(1, 0, {Knot(705, 552), Knot(760, 711, 0, 1)});
    s.LineTo(Milli(760, 818));
    s.SmoothTo(0, 1, {Knot(809, 945), Knot(999, 970, 1, 0)});
    s.LineTo(Milli(1000, 1000)).LineTo(Milli(553, 1000));
    s.SmoothTo(-1, 0, {Knot(522, 999), Knot(502, 999), Knot(314, 961), Knot(259, 799, 0, -1)});
    s.LineTo(Milli(259, 713));
    s.SmoothTo(0, -1, {Knot(202, 557), Knot(1, 509, -1, 0)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.257f, 0.0f, 0.308f, 1.0f});
}

// An outline of its own, not the opening brace mirrored.
void AddFormGeschwKlammerR(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 509));
    s.SmoothTo(-1, 0, {Knot(798, 557), Knot(742, 713, 0, 1)});
    s.LineTo(Milli(742, 840));
    // The two points a hair apart on the flat of the shoulder run level: a
    // chord's tangent would round to a kink in handles this short.
    s.SmoothTo(0, 1, {Knot(683, 963), Knot(488, 999, -1, 0), Knot(481, 999, -1, 0), Knot(447, 1000, -1, 0)});
    s.LineTo(Milli(0, 1000)).LineTo(Milli(0, 970));
    s.SmoothTo(1, 0, {Knot(189, 945), Knot(237, 852), Knot(238, 836), Knot(239, 818, 0, -1)});
    s.LineTo(Milli(239, 711));
    s.SmoothTo(0, -1, {Knot(295, 552), Knot(496, 500, 1, 0)});
    s.SmoothTo(-1, 0, {Knot(295, 448), Knot(239, 288, 0, -1)});
    s.LineTo(Milli(239, 181));
    s.SmoothTo(0, -1, {Knot(238, 163), Knot(237, 137), Knot(187, 54), Knot(0, 29, -1, 0)});
    s.LineTo(Milli(0, 0)).LineTo(Milli(498, 0));
    s.SmoothTo(1, 0, {Knot(684, 37), Knot(742, 157, 0, 1)});
    s.LineTo(Milli(742, 201)).LineTo(Milli(742, 286));
    s.SmoothTo(0, 1, {Knot(799, 442), Knot(1000, 490, 1, 0)});
    s.LineTo(Milli(1000, 509));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.458f, 0.0f, 0.284f, 1.0f});
}
