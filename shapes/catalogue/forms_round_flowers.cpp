// Flowers made of one model petal or scallop turned about the centre: the
// eight teardrop petals and the disc with twelve scallops. The turned copies
// are rounded to three decimals; where a listed joint differs from the
// rounded turn by a few thousandths, the listed joint is kept, so that
// neighbouring copies meet exactly there.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/exact_coords.h"
#include "shapes/ext_polygon.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// P turned clockwise on the page by Degrees about (0.5, 0.5).
TExactPoint Turned(const TExactPoint& P, double Degrees)
{
    const double a = Degrees * std::numbers::pi / 180;
    const double dx = P.X.Milli - 500.0;
    const double dy = P.Y.Milli - 500.0;
    return Milli(int32_t(std::lround(500 + dx * std::cos(a) - dy * std::sin(a))),
                 int32_t(std::lround(500 + dx * std::sin(a) + dy * std::cos(a))));
}

TExactPart TurnedPart(const TExactPart& Part, double Degrees)
{
    return ExactCurve(Turned(Part.Ps, Degrees), Turned(Part.S1, Degrees), Turned(Part.S2, Degrees),
                      Turned(Part.Pe, Degrees));
}

}  // namespace

// Petal k points to (k + 1) x 45 degrees, counted clockwise from straight
// up; the model is petal 3, pointing down. Each petal starts and ends at
// the listed notches where it leaves and reaches the centre.
void AddFormBlume03(TGPExtPolygon& Outline)
{
    const std::array<TExactPart, 8> model{
        ExactCurve(Milli(506, 516), Milli(528, 573), Milli(549, 630), Milli(570, 688)),
        ExactCurve(Milli(570, 688), Milli(592, 745), Milli(606, 797), Milli(613, 843)),
        ExactCurve(Milli(613, 843), Milli(619, 889), Milli(615, 927), Milli(600, 956)),
        ExactCurve(Milli(600, 956), Milli(585, 985), Milli(551, 1000), Milli(500, 1000)),
        ExactCurve(Milli(500, 1000), Milli(447, 1000), Milli(413, 985), Milli(397, 956)),
        ExactCurve(Milli(397, 956), Milli(381, 927), Milli(377, 889), Milli(383, 843)),
        ExactCurve(Milli(383, 843), Milli(390, 797), Milli(404, 745), Milli(425, 688)),
        ExactCurve(Milli(425, 688), Milli(447, 630), Milli(469, 573), Milli(492, 516)),
    };
    const std::array<TExactPoint, 8> notches{Milli(510, 481), Milli(516, 492), Milli(516, 506), Milli(506, 516),
                                             Milli(492, 516), Milli(481, 502), Milli(486, 490), Milli(496, 481)};
    TExactParts parts;
    for (int petal = 0; petal < 8; ++petal) {
        for (const TExactPart& part : model)
            parts.push_back(TurnedPart(part, (petal - 3) * 45.0));
        parts[size_t(8 * petal)].Ps = notches[size_t(petal)];
        parts.back().Pe = notches[size_t((petal + 1) % 8)];
    }
    AppendParts(Outline, parts);
}

// Scallop k runs from the notch at 15 + 30 k degrees out to its peak at
// 30 (k + 1) degrees and on to the next notch; the model is scallop 2,
// peaking at the middle of the right side. The outline starts at the notch
// right of the top scallop, at its listed place.
void AddFormBlume04(TGPExtPolygon& Outline)
{
    const std::array<TExactPart, 2> model{
        ExactCurve(Milli(933, 384), Milli(978, 400), Milli(1000, 439), Milli(1000, 500)),
        ExactCurve(Milli(1000, 500), Milli(1000, 561), Milli(978, 600), Milli(933, 616)),
    };
    TExactParts parts;
    for (int scallop = 0; scallop < 12; ++scallop)
        for (const TExactPart& part : model)
            parts.push_back(TurnedPart(part, (scallop - 2) * 30.0));
    parts.front().Ps = Milli(615, 69);
    parts.back().Pe = Milli(615, 69);
    AppendParts(Outline, parts);
    Outline.SetInnerRect(TGPRectF{0.099f, 0.194f, 0.803f, 0.612f});
}
