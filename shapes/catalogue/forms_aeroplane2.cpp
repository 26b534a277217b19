// The four-engined aeroplane seen from above, nose to the right, and the
// same aeroplane mirrored part for part, nose to the left.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Clockwise from the bend of the lower wing's trailing edge near the
// fuselage: aft along the fuselage, round the tail, forward and out over the
// upper wing and its two pods, round the nose, and out and back over the
// lower wing. Each pod has a straight front face between rounded corners;
// the short second or first curve of a corner stays a part of its own.
TExactParts AeroplaneRight()
{
    TOutlineSteps s(Milli(451, 683));
    s.LineTo(Milli(467, 593));
    // Fillet into the fuselage, then a corner where the fuselage runs aft.
    s.SmoothTo(0.016, -0.09, {Knot(468, 584), Knot(470, 577, 0.3, -1)});
    s.SmoothTo(-0.094, -0.032, {Knot(376, 545), Knot(171, 529, -1, -0.05)});
    s.LineTo(Milli(78, 667)).LineTo(Milli(0, 680)).LineTo(Milli(55, 512));
    s.SmoothTo(-1, -0.1, {Knot(29, 507), Knot(18, 500, 0, -1), Knot(29, 493), Knot(55, 488, 1, -0.1)});
    s.LineTo(Milli(0, 319)).LineTo(Milli(78, 333)).LineTo(Milli(171, 471));
    s.SmoothTo(1, -0.05, {Knot(376, 455), Knot(470, 421, 0.094, -0.034)});
    s.CurveTo(Milli(467, 406), -0.3, -1, -0.016, -0.09);
    s.LineTo(Milli(451, 317)).LineTo(Milli(325, 0));
    s.SmoothTo(1, 0, {Knot(390, 8), Knot(425, 39, 0.057, 0.081)});
    s.LineTo(Milli(482, 120));
    // Outer pod on the upper wing.
    s.LineTo(Milli(557, 125));
    s.SmoothTo(1, 0.05, {Knot(572, 128), Knot(578, 139, 0, 1)});
    s.LineTo(Milli(578, 153));
    s.SmoothTo(0, 1, {Knot(559, 167, -1, 0), Knot(556, 167, -1, 0)});
    s.LineTo(Milli(519, 175)).LineTo(Milli(583, 260));
    // Inner pod on the upper wing.
    s.LineTo(Milli(658, 264));
    s.SmoothTo(1, 0.05, {Knot(673, 267), Knot(679, 278, 0, 1)});
    s.LineTo(Milli(679, 292));
    s.SmoothTo(0, 1, {Knot(661, 307, -1, 0), Knot(658, 307, -1, 0)});
    s.LineTo(Milli(619, 313)).LineTo(Milli(717, 447));
    s.SmoothTo(1, 0.03, {Knot(924, 466), Knot(1000, 500, 0, 1), Knot(925, 534), Knot(717, 552, -1, 0.03)});
    s.LineTo(Milli(619, 686));
    // Inner pod on the lower wing, its front corners split otherwise.
    s.LineTo(Milli(658, 693));
    s.SmoothTo(1, 0.05, {Knot(672, 697), Knot(679, 709, 0, 1)});
    s.LineTo(Milli(679, 721));
    s.SmoothTo(0, 1, {Knot(673, 732), Knot(658, 736, -1, 0.05)});
    s.LineTo(Milli(583, 739)).LineTo(Milli(519, 825));
    // Outer pod on the lower wing.
    s.LineTo(Milli(556, 833));
    s.SmoothTo(1, 0, {Knot(559, 833, 1, 0), Knot(578, 847, 0, 1)});
    s.LineTo(Milli(578, 860));
    s.SmoothTo(0, 1, {Knot(572, 872), Knot(557, 875, -1, 0.05)});
    s.LineTo(Milli(482, 879)).LineTo(Milli(425, 960));
    s.SmoothTo(-0.057, 0.081, {Knot(390, 992), Knot(325, 1000, -1, 0)});
    s.LineTo(Milli(451, 683));
    return s.Parts();
}

}  // namespace

void AddFormFlugzeug2R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, AeroplaneRight());
}

void AddFormFlugzeug2L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(AeroplaneRight(), TSquareSymmetry::MirrorX, 0));
}
