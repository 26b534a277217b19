// The light bulb: a glass dome over the full width on a neck and a screw
// base of three ridges a side, with a shallow cap.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Three ridges between the grooves at X, one part out to the crest at
// CrestX and one back; Ys gives crest, groove, crest, groove, crest, end.
void Ridges(TOutlineSteps& Steps, int32_t X, int32_t CrestX, const int32_t (&Ys)[6], double Up)
{
    const double out = CrestX < X ? -1 : 1;
    for (int i = 0; i < 6; i += 2) {
        Steps.CurveTo(Milli(CrestX, Ys[i]), out, 0.4 * Up, 0, Up);
        Steps.CurveTo(Milli(X, Ys[i + 1]), 0, Up, -out, 0.4 * Up);
    }
}

TExactParts LightBulb()
{
    TOutlineSteps s(Milli(339, 955));
    Ridges(s, 339, 300, {928, 899, 868, 834, 800, 766}, -1);
    s.SmoothTo(0, -1, {Knot(330, 690), Knot(240, 610), Knot(130, 540), Knot(51, 473), Knot(0, 360, 0, -1)});
    // The dome along the upper half of its ellipse, in eighths; its top
    // and its end on the right edge moved to the named points.
    TOutlineSteps arc(Milli(0, 360));
    arc.ArcAlong(0.5, 0.36, 0.5, 0.36, 180, 360, 8);
    TExactParts dome = arc.Parts();
    MoveJoint(dome, 3, Milli(499, 0));
    s.Append(dome).EndAt(Milli(1000, 344));
    s.LineTo(Milli(1000, 360));
    s.SmoothTo(0, 1, {Knot(985, 420), Knot(941, 473), Knot(862, 540), Knot(752, 610), Knot(662, 690),
                      Knot(653, 762, 0, 1)});
    Ridges(s, 653, 684, {800, 832, 868, 899, 928, 955}, 1);
    s.SmoothTo(-0.6, 1, {Knot(620, 985), Knot(492, 1000, -1, 0), Knot(370, 985), Knot(339, 955, -0.6, -1)});
    return s.Parts();
}

}  // namespace

void AddFormGluehbirne(TGPExtPolygon& Outline)
{
    AppendParts(Outline, LightBulb());
    Outline.SetInnerRect(TGPRectF{0.179f, 0.058f, 0.642f, 0.555f});
}
