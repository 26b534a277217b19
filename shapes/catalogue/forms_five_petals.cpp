// The flower of five round petals on short necks. Its end points are all
// named; the curves leave and reach every compass point of a petal along
// the axes, turn sharply only into and out of the straight necks, and the
// top petal's outer half follows its circle.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <cmath>

namespace {

// The top petal's circle and the control-point distance of its 45 degree
// arcs, the radius times half the quarter-arc factor.
constexpr double CircleX = 0.5005;
constexpr double CircleY = 0.184;
constexpr double Handle = 0.051;

// P moved along the circle's clockwise tangent at P by Sign times the handle.
TExactPoint AlongCircle(const TExactPoint& P, double Sign)
{
    const double x = P.X.Milli / 1000.0;
    const double y = P.Y.Milli / 1000.0;
    const double rx = x - CircleX;
    const double ry = y - CircleY;
    const double length = std::hypot(rx, ry);
    return Milli(int32_t(std::lround((x - Sign * Handle * ry / length) * 1000)),
                 int32_t(std::lround((y + Sign * Handle * rx / length) * 1000)));
}

TExactParts FivePetals()
{
    // Each petal: the neck line, reached and left at a right angle and a
    // little more, then two curves out, four round the outer half between
    // its compass points and two in to the next neck.
    TExactParts parts = FreeformClosed({
        {311, 610, true, 0.974, -0.227, false}, Cv(303, 584, -0.933, 0.36), Cv(238, 607), Cv(179, 614, -1, 0),
        Cv(51, 559), Cv(0, 421, 0, -1), Cv(55, 290), Cv(183, 233, 1, 0), Cv(287, 268),
        {372, 369, true, 0.536, 0.844, false}, Cv(391, 355, -0.648, -0.762), Cv(335, 269), Cv(316, 184, 0, -1),
        Cv(370, 54), Cv(500, 0, 1, 0), Cv(631, 54), Cv(685, 184, 0, 1), Cv(666, 269),
        {609, 355, true, -0.611, 0.791, false}, Cv(630, 369, 0.495, -0.869), Cv(714, 268), Cv(818, 233, 1, 0),
        Cv(945, 291), Cv(1000, 427, 0, 1), Cv(948, 560), Cv(822, 614, -1, 0), Cv(763, 607),
        {697, 584, true, -0.933, -0.36, false}, Cv(689, 610, 0.974, 0.227), Cv(830, 681), Cv(881, 807, 0, 1),
        Cv(826, 943), Cv(693, 1000, -1, 0), Cv(561, 940), Cv(510, 784, 0, -1), Cv(511, 767),
        {513, 741, true, 0.07, -0.998, false}, Cv(488, 741, 0.07, 0.998), Cv(490, 767), Cv(490, 784, 0, 1),
        Cv(440, 941), Cv(307, 1000, -1, 0), Cv(175, 944), Cv(120, 807, 0, -1), Cv(171, 681),
    });
    for (int k = 12; k <= 15; ++k) {
        TExactPart& arc = parts[size_t(k)];
        arc.S1 = AlongCircle(arc.Ps, 1);
        arc.S2 = AlongCircle(arc.Pe, -1);
    }
    return parts;
}

}  // namespace

void AddFormBlume02(TGPExtPolygon& Outline)
{
    AppendParts(Outline, FivePetals());
    Outline.SetInnerRect(TGPRectF{0.307f, 0.372f, 0.386f, 0.374f});
}
