// Stars made of one arm, lobe, point or petal turned or mirrored round the
// middle: the star of eight rounded arms, the four-lobed clover, the six
// club-shaped arms, the six teardrop petals and the star of eight forked points. The turned copies are exact (quarter turns in integers, the turns
// of 45 degrees rounded once); then every point the design names is set to
// its value, the control point beside it moving with it.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <array>

namespace {

// Model and its seven images turned clockwise by 45, 90, ... 315 degrees.
TExactParts EightTurns(const TExactParts& Model)
{
    const TExactParts diagonal = TurnedParts(Model, 45);
    TExactParts parts;
    for (const TSquareSymmetry turn : {TSquareSymmetry::Identity, TSquareSymmetry::QuarterTurnCW,
                                       TSquareSymmetry::HalfTurn, TSquareSymmetry::QuarterTurnCCW}) {
        const TExactParts upright = MappedParts(Model, turn, 0);
        const TExactParts slanted = MappedParts(diagonal, turn, 0);
        parts.insert(parts.end(), upright.begin(), upright.end());
        parts.insert(parts.end(), slanted.begin(), slanted.end());
    }
    return parts;
}

// The north arm from the valley west of it round its cap to the valley east.
TExactParts NorthArm()
{
    return {
        ExactLine(Milli(409, 282), Milli(409, 90)),
        ExactCurve(Milli(409, 90), Milli(409, 65), Milli(416, 43), Milli(429, 26)),
        ExactCurve(Milli(429, 26), Milli(447, 9), Milli(471, 0), Milli(499, 0)),
        ExactCurve(Milli(499, 0), Milli(526, 0), Milli(547, 9), Milli(562, 26)),
        ExactCurve(Milli(562, 26), Milli(578, 46), Milli(587, 68), Milli(587, 90)),
        ExactLine(Milli(587, 90), Milli(587, 282)),
    };
}

// The named points of the arms after the north arm, clockwise: valley, end
// of the line out, outermost point, start of the line back.
constexpr std::array<std::array<TExactPoint, 4>, 7> ArmPoints{{
    {Milli(587, 282), Milli(720, 153), Milli(856, 144), Milli(856, 277)},
    {Milli(722, 415), Milli(912, 415), Milli(1000, 502), Milli(912, 592)},
    {Milli(722, 592), Milli(862, 727), Milli(856, 856), Milli(720, 851)},
    {Milli(587, 721), Milli(587, 908), Milli(499, 1000), Milli(409, 908)},
    {Milli(409, 721), Milli(269, 856), Milli(144, 856), Milli(138, 729)},
    {Milli(278, 592), Milli(86, 592), Milli(0, 502), Milli(86, 415)},
    {Milli(278, 415), Milli(133, 267), Milli(144, 144), Milli(265, 144)},
}};

// The west lobe from the hub corner below it round its head to the one above.
TExactParts WestLobe()
{
    return {
        ExactCurve(Milli(475, 524), Milli(451, 527), Milli(429, 535), Milli(410, 545)),
        ExactCurve(Milli(410, 545), Milli(392, 556), Milli(371, 574), Milli(349, 598)),
        ExactCurve(Milli(349, 598), Milli(324, 626), Milli(299, 647), Milli(272, 660)),
        ExactCurve(Milli(272, 660), Milli(245, 674), Milli(215, 681), Milli(183, 680)),
        ExactCurve(Milli(183, 680), Milli(130, 681), Milli(87, 664), Milli(52, 630)),
        ExactCurve(Milli(52, 630), Milli(17, 596), Milli(0, 552), Milli(0, 500)),
        ExactCurve(Milli(0, 500), Milli(0, 448), Milli(17, 405), Milli(51, 370)),
        ExactCurve(Milli(51, 370), Milli(86, 336), Milli(128, 318), Milli(178, 318)),
        ExactCurve(Milli(178, 318), Milli(212, 318), Milli(242, 325), Milli(268, 337)),
        ExactCurve(Milli(268, 337), Milli(294, 350), Milli(321, 371), Milli(348, 401)),
        ExactCurve(Milli(348, 401), Milli(369, 424), Milli(389, 441), Milli(408, 452)),
        ExactCurve(Milli(408, 452), Milli(427, 463), Milli(450, 471), Milli(475, 475)),
    };
}

// The fork towards the top-right corner and the curve to the next fork.
TExactParts ForkedPoint()
{
    return {
        ExactLine(Milli(826, 123), Milli(824, 174)),
        ExactLine(Milli(824, 174), Milli(877, 170)),
        ExactCurve(Milli(877, 170), Milli(821, 247), Milli(803, 312), Milli(825, 365)),
        ExactCurve(Milli(825, 365), Milli(846, 418), Milli(905, 451), Milli(1000, 463)),
    };
}

// The start of every part of the forked star, in order.
constexpr std::array<TExactPoint, 32> ForkJoints{
    Milli(826, 123), Milli(824, 174), Milli(877, 170), Milli(825, 365), Milli(1000, 463), Milli(961, 500),
    Milli(1000, 535), Milli(825, 635), Milli(877, 828), Milli(826, 828), Milli(830, 879), Milli(636, 826),
    Milli(537, 1000), Milli(500, 961), Milli(465, 1000), Milli(366, 827), Milli(170, 879), Milli(174, 828),
    Milli(123, 830), Milli(173, 637), Milli(0, 539), Milli(39, 500), Milli(0, 467), Milli(174, 366),
    Milli(121, 170), Milli(174, 174), Milli(170, 123), Milli(364, 176), Milli(463, 0), Milli(500, 39),
    Milli(537, 0), Milli(634, 175)};

TExactParts StarOfRoundedArms()
{
    const TExactParts arms = EightTurns(NorthArm());
    // From the outermost point of the north cap: its last three parts come first.
    TExactParts parts = MappedParts(arms, TSquareSymmetry::Identity, 3);
    for (size_t k = 0; k < ArmPoints.size(); ++k) {
        const int lineOut = 3 + 6 * int(k);
        MoveJoint(parts, lineOut - 1, ArmPoints[k][0]);
        MoveJoint(parts, lineOut, ArmPoints[k][1]);
        MoveJoint(parts, lineOut + 2, ArmPoints[k][2]);
        MoveJoint(parts, lineOut + 4, ArmPoints[k][3]);
    }
    MoveJoint(parts, 44, Milli(409, 282));
    // Moved with its joint, the first control of the north-west cap would
    // lie 0.0131 from the turned model; rounded the other way it keeps 0.013.
    parts[40].S1 = Milli(116, 250);
    return parts;
}

TExactParts FourLobes()
{
    const TExactParts west = WestLobe();
    TExactParts parts = Joined({west, MappedParts(west, TSquareSymmetry::QuarterTurnCW, 0),
                                MappedParts(west, TSquareSymmetry::HalfTurn, 0),
                                MappedParts(west, TSquareSymmetry::QuarterTurnCCW, 0)});
    // The tips and the hub corners where the turns miss them by a thousandth.
    MoveJoint(parts, 11, Milli(475, 475));
    MoveJoint(parts, 17, Milli(499, 0));
    MoveJoint(parts, 23, Milli(524, 475));
    MoveJoint(parts, 35, Milli(524, 524));
    MoveJoint(parts, 41, Milli(499, 1000));
    MoveJoint(parts, 47, Milli(475, 524));
    return parts;
}

TExactParts StarOfForkedPoints()
{
    TExactParts parts = EightTurns(ForkedPoint());
    for (size_t i = 0; i < ForkJoints.size(); ++i)
        MoveJoint(parts, int(i + ForkJoints.size() - 1) % int(ForkJoints.size()), ForkJoints[i]);
    return parts;
}

// The north-west teardrop petal, from the hub corner below it out along its
// lower side, round its end, which touches the left side, and back.
TExactParts NorthWestPetal()
{
    return FreeformRun({Cv(472, 498, -0.879, -0.477), Cv(343, 458), Cv(211, 421), Cv(46, 351, -0.879, -0.477),
                        Cv(12, 318), Cv(0, 274, 0, -1), Cv(44, 198), Cv(129, 197, 0.879, 0.477), Cv(278, 297),
                        Cv(381, 388), Cv(487, 475, 0.879, 0.477)});
}

// The north petal, upright, from the foot of the hub's short line to the
// next hub corner, round the top.
TExactParts NorthPetal()
{
    return FreeformRun({Cv(487, 466, -0.25, -1), Cv(445, 300), Cv(406, 120, 0, -1), Cv(440, 30), Cv(499, 0, 1, 0),
                        Cv(560, 30), Cv(598, 120, 0, 1), Cv(555, 300), Cv(514, 475, -0.15, 1)});
}

// A petal mirrored or turned from a model, then set to its own hub corners
// and to the point where it touches the square's side.
TExactParts PlacedPetal(TExactParts Petal, const TExactPoint& From, const TExactPoint& To, int Touch,
                        const TExactPoint& Side)
{
    MoveRunEnds(Petal, From, To);
    MoveJoint(Petal, Touch, Side);
    return Petal;
}

// The north-west club arm, from the top of the left flank out along its
// lower side, round its end, which touches the left side, and back to the
// valley beside the north arm.
TExactParts NorthWestClub()
{
    return FreeformRun({Cv(326, 477, -0.888, -0.46), Cv(242, 408), Cv(143, 395), Cv(59, 383), Cv(16, 350),
                        Cv(0, 298, 0, -1), Cv(45, 220), Cv(135, 220), Cv(200, 285), Cv(268, 359),
                        Cv(361, 382, 0.888, 0.46)});
}

TExactParts SixClubs()
{
    const TExactParts club = NorthWestClub();
    const int last = int(club.size()) - 1;
    return Joined({
        FreeformRun({Cv(461, 688, -0.4, -1), Cv(420, 640), Cv(359, 616, -0.888, 0.46)}),
        PlacedPetal(MappedPartsBackwards(club, TSquareSymmetry::MirrorY, last), Milli(359, 616), Milli(324, 527), 4,
                    Milli(0, 700)),
        FreeformRun({Cv(324, 527, 0.888, -0.46), Cv(323, 517), Ln(323, 506), Cv(323, 503), Cv(324, 490),
                     Cv(326, 477, -0.888, -0.46)}),
        club,
        FreeformRun({Cv(361, 382, 0.888, 0.46), Cv(420, 360), Cv(461, 313, 0.4, -1)}),
        FreeformRun({Cv(461, 313, 0.4, -1), Cv(429, 209), Cv(398, 93, 0, -1), Cv(425, 25), Cv(501, 0, 1, 0),
                     Cv(576, 25), Cv(604, 93, 0, 1), Cv(572, 209), Cv(541, 313, 0.4, 1)}),
        FreeformRun({Cv(541, 313, 0.4, 1), Cv(581, 360), Cv(638, 382, 0.888, -0.46)}),
        PlacedPetal(MappedPartsBackwards(club, TSquareSymmetry::MirrorX, last), Milli(638, 382), Milli(676, 474), 4,
                    Milli(1000, 300)),
        FreeformRun({Cv(676, 474, -0.888, 0.46), Cv(678, 488), Cv(679, 500), Cv(679, 512),
                     Cv(676, 527, 0.888, 0.46)}),
        PlacedPetal(MappedParts(club, TSquareSymmetry::HalfTurn, 0), Milli(676, 527), Milli(638, 616), 4,
                    Milli(1000, 699)),
        FreeformRun({Cv(638, 616, -0.888, 0.46), Cv(581, 641), Cv(541, 688, -0.4, 1)}),
        FreeformRun({Cv(541, 688, -0.4, 1), Cv(572, 793), Cv(604, 908, 0, 1), Cv(576, 975), Cv(501, 1000, -1, 0),
                     Cv(425, 975), Cv(398, 908, 0, -1), Cv(429, 792), Cv(461, 688, -0.4, -1)}),
    });
}

TExactParts SixTeardrops()
{
    const TExactParts west = NorthWestPetal();
    const TExactParts north = NorthPetal();
    const int last = int(west.size()) - 1;
    return Joined({
        PlacedPetal(MappedPartsBackwards(west, TSquareSymmetry::MirrorY, last), Milli(487, 520), Milli(472, 498), 4,
                    Milli(0, 719)),
        west,
        {ExactLine(Milli(487, 475), Milli(487, 466))},
        north,
        PlacedPetal(MappedPartsBackwards(west, TSquareSymmetry::MirrorX, last), Milli(514, 475), Milli(529, 498), 4,
                    Milli(1000, 284)),
        PlacedPetal(MappedParts(west, TSquareSymmetry::HalfTurn, 0), Milli(529, 498), Milli(514, 520), 4,
                    Milli(1000, 721)),
        PlacedPetal(MappedPartsBackwards(north, TSquareSymmetry::MirrorY, int(north.size()) - 1), Milli(514, 520),
                    Milli(487, 520), 3, Milli(501, 1000)),
    });
}

}  // namespace

void AddFormStern103(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SixClubs());
    Outline.SetInnerRect(TGPRectF{0.327f, 0.385f, 0.35f, 0.229f});
}

void AddFormStern104(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SixTeardrops());
}

void AddFormStern101(TGPExtPolygon& Outline)
{
    AppendParts(Outline, StarOfRoundedArms());
    Outline.SetInnerRect(TGPRectF{0.282f, 0.282f, 0.439f, 0.439f});
}

void AddFormStern102(TGPExtPolygon& Outline)
{
    AppendParts(Outline, FourLobes());
}

void AddFormStern115(TGPExtPolygon& Outline)
{
    AppendParts(Outline, StarOfForkedPoints());
    Outline.SetInnerRect(TGPRectF{0.181f, 0.183f, 0.634f, 0.635f});
}
