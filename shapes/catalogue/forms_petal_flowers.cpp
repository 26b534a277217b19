// Flowers of many petals, each petal two curves: out from the notch before
// it to its tip and back in to the notch after it. Every petal is the
// bottom petal turned to its tip's angle, then its tip and notches set to
// their places, the control points beside them moving with them.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <vector>

namespace {

struct TPetal {
    TExactPoint Tip;
    double Degrees;  // the tip's angle, clockwise from straight up
    TExactPoint Notch;  // the notch after the petal
};

// Part 2j - 1 (the last part for petal 0) runs out to tip j, part 2j back
// in to the notch after it. Bottom is the bottom petal, out and back.
TExactParts PetalRing(const TExactParts& Bottom, const std::vector<TPetal>& Petals)
{
    const int n = int(2 * Petals.size());
    TExactParts parts{Bottom[1]};
    for (size_t j = 1; j < Petals.size(); ++j) {
        const TExactParts petal = TurnedParts(Bottom, Petals[j].Degrees - Petals[0].Degrees);
        parts.insert(parts.end(), petal.begin(), petal.end());
    }
    parts.push_back(Bottom[0]);
    for (size_t j = 0; j < Petals.size(); ++j) {
        MoveJoint(parts, (2 * int(j) + n - 1) % n, Petals[j].Tip);
        MoveJoint(parts, 2 * int(j), Petals[j].Notch);
    }
    return parts;
}

}  // namespace

void AddFormBlume09(TGPExtPolygon& Outline)
{
    TExactParts parts = PetalRing(
        {ExactCurve(Milli(562, 771), Milli(578, 920), Milli(544, 996), Milli(459, 1000)),
         ExactCurve(Milli(459, 1000), Milli(368, 967), Milli(353, 887), Milli(414, 760))},
        {{Milli(459, 1000), 185, Milli(414, 760)},
         {Milli(228, 931), 212, Milli(289, 695)},
         {Milli(49, 729), 243, Milli(232, 565)},
         {Milli(4, 469), 274, Milli(239, 412)},
         {Milli(76, 229), 303, Milli(327, 286)},
         {Milli(270, 57), 333, Milli(448, 210)},
         {Milli(577, 11), 369, Milli(592, 237)},
         {Milli(820, 114), 400, Milli(714, 324)},
         {Milli(961, 309), 427, Milli(782, 452)},
         {Milli(984, 560), 457, Milli(777, 605)},
         {Milli(919, 775), 483, Milli(691, 714)},
         {Milli(733, 950), 513, Milli(562, 771)}});
    // The control points that reach the sides the curve stays inside.
    KeepControlsInSquare(parts);
    parts[5].S2 = Milli(0, 552);
    parts[11].S2 = Milli(485, 0);
    parts[17].S2 = Milli(1000, 474);
    AppendParts(Outline, parts);
    Outline.CalcInnerRect();
}

void AddFormBlume10(TGPExtPolygon& Outline)
{
    TExactParts parts = PetalRing(
        {ExactCurve(Milli(521, 621), Milli(538, 876), Milli(517, 1000), Milli(458, 992)),
         ExactCurve(Milli(458, 992), Milli(403, 983), Milli(408, 858), Milli(471, 618))},
        {{Milli(458, 992), 185, Milli(471, 618)},
         {Milli(270, 940), 208, Milli(421, 594)},
         {Milli(130, 840), 227, Milli(390, 555)},
         {Milli(34, 672), 250, Milli(366, 516)},
         {Milli(5, 457), 275, Milli(382, 461)},
         {Milli(45, 262), 298, Milli(394, 415)},
         {Milli(161, 110), 319, Milli(432, 383)},
         {Milli(324, 24), 340, Milli(479, 368)},
         {Milli(537, 0), 364, Milli(533, 368)},
         {Milli(734, 56), 388, Milli(579, 391)},
         {Milli(889, 165), 409, Milli(610, 430)},
         {Milli(974, 337), 431, Milli(626, 477)},
         {Milli(990, 537), 454, Milli(630, 528)},
         {Milli(963, 735), 477, Milli(610, 571)},
         {Milli(835, 883), 499, Milli(575, 602)},
         {Milli(668, 969), 520, Milli(521, 621)}});
    KeepControlsInSquare(parts);
    parts[6].S1 = Milli(0, 614);
    parts[23].S2 = Milli(1000, 474);
    AppendParts(Outline, parts);
    Outline.CalcInnerRect();
}
