// Fleur-de-lis, wine and cocktail glasses, hand, fir tree, linden leaf and
// the four snowflakes. The six-armed flakes are one run turned by 60
// degrees about the centre, computed in double precision and rounded once
// to three places; the second and third flakes are quarter turns.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

struct TPointD {
    double X = 0;
    double Y = 0;
};

struct TPartD {
    TGPPolyPartType Kind = pptLine;
    std::array<TPointD, 4> P;  // start, control 1, control 2, end
};

using TPartsD = std::vector<TPartD>;

TPartsD ToDouble(const TExactParts& Parts)
{
    auto exact = [](const TExactPoint& P) { return TPointD{P.X.Milli / 1000.0, P.Y.Milli / 1000.0}; };
    TPartsD result;
    for (const TExactPart& part : Parts)
        result.push_back({part.Kind, {exact(part.Ps), exact(part.S1), exact(part.S2), exact(part.Pe)}});
    return result;
}

// Rounded once to three places and kept inside the square; a coordinate
// within Snap of a side is put on it.
TExactParts ToExact(const TPartsD& Parts, double Snap)
{
    auto coord = [Snap](double V) {
        if (V < Snap)
            V = 0;
        if (V > 1 - Snap)
            V = 1;
        return int32_t(std::lround(std::clamp(V, 0.0, 1.0) * 1000));
    };
    TExactParts result;
    for (const TPartD& part : Parts) {
        const auto& p = part.P;
        if (part.Kind == pptLine)
            result.push_back(ExactLine(Milli(coord(p[0].X), coord(p[0].Y)), Milli(coord(p[3].X), coord(p[3].Y))));
        else
            result.push_back(ExactCurve(Milli(coord(p[0].X), coord(p[0].Y)), Milli(coord(p[1].X), coord(p[1].Y)),
                                        Milli(coord(p[2].X), coord(p[2].Y)), Milli(coord(p[3].X), coord(p[3].Y))));
    }
    return result;
}

// The turn of the six-armed flakes: Times steps of 60 degrees clockwise
// about the centre, in a frame in which horizontal distances count Squeeze
// of vertical ones.
TPartsD Turned60(const TPartsD& Parts, int Times, double Squeeze)
{
    const double t = Times * std::numbers::pi / 3;
    const double c = std::cos(t);
    const double s = std::sin(t);
    TPartsD result = Parts;
    for (TPartD& part : result)
        for (TPointD& p : part.P) {
            const double u = Squeeze * (p.X - 0.5);
            const double v = p.Y - 0.5;
            p = {0.5 + (u * c - v * s) / Squeeze, 0.5 + u * s + v * c};
        }
    return result;
}

TPartsD Concat(std::initializer_list<TPartsD> Runs)
{
    TPartsD all;
    for (const TPartsD& run : Runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

TPartsD SixTurns(const TPartsD& Run, double Squeeze)
{
    TPartsD all;
    for (int k = 0; k < 6; ++k) {
        const TPartsD turned = Turned60(Run, k, Squeeze);
        all.insert(all.end(), turned.begin(), turned.end());
    }
    return all;
}

constexpr double FlakeSqueeze = 0.892;

TExactParts SnowflakeBroad()
{
    // The right arm from the corner above it: its upper side, the fork of
    // two flaring prongs, its lower side.
    const TExactParts arm = CornerOutline({Milli(600, 445), Milli(850, 445), Milli(917, 327), Milli(1000, 413),
                                           Milli(911, 505), Milli(1000, 597), Milli(917, 683), Milli(850, 566),
                                           Milli(602, 566)});
    // Turned in a frame that lets the slanting arms' prongs reach the top
    // and bottom edges as the level ones reach the sides.
    TExactParts flake = ToExact(SixTurns(ToDouble(TExactParts(arm.begin(), arm.end() - 1)), 1.043), 0.006);
    // The corners between the arms and the left fork as drawn.
    const TExactPoint corners[] = {Milli(602, 566), Milli(501, 625), Milli(399, 566),
                                   Milli(402, 445), Milli(501, 382), Milli(600, 445)};
    for (int k = 0; k < 6; ++k)
        MoveJoint(flake, 8 * k + 7, corners[k]);
    MoveJoint(flake, 8 * 3 + 3, Milli(88, 505));
    // Begin at the right arm's lower prong.
    return MappedParts(flake, TSquareSymmetry::Identity, 5);
}

}  // namespace

void AddFormLilie(TGPExtPolygon& Outline)
{
    // The right half from the middle petal's tip to the lower petal's tip.
    TOutlineSteps half(Milli(500, 0));
    half.SmoothTo(0.4, 1, {Knot(640, 327, 0, 1), Knot(560, 609, -0.3, 1)});
    half.LineTo(Milli(590, 609));
    half.SmoothTo(0.4, -1, {Knot(700, 380), Knot(850, 320), Knot(975, 420), Knot(1000, 559, 0, 1),
                            Knot(948, 655, -0.6, 0.8)});
    half.SmoothTo(-0.3, -1, {Knot(900, 540), Knot(800, 520), Knot(705, 609, -0.5, 1)});
    // The band's end and the curled lobe below it.
    half.LineTo(Milli(710, 614)).LineTo(Milli(710, 692)).LineTo(Milli(705, 697));
    half.SmoothTo(1, 0.2, {Knot(770, 712), Knot(835, 760), Knot(848, 800, 0, 1), Knot(810, 859, -1, 0),
                           Knot(750, 835), Knot(735, 780), Knot(690, 760), Knot(620, 697, -0.3, -1)});
    half.LineTo(Milli(590, 697));
    half.SmoothTo(0.2, 1, {Knot(600, 850), Knot(500, 1000, -0.5, 0.85)});
    // Begin at the right side petal's tip.
    AppendParts(Outline, MappedParts(MirrorClosed(half.Parts()), TSquareSymmetry::Identity, 8));
    Outline.SetInnerRect(TGPRectF{0.287f, 0.552f, 0.427f, 0.205f});
}

// Open by design: the last part runs along the rim to (1, 0), and the path's
// closing edge is the upper right side of the bowl.
void AddFormWeinglas(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 308));
    s.SmoothTo(0, 1, {Knot(830, 545), Knot(568, 612, -1, 0)});
    s.LineTo(Milli(568, 616));
    s.SmoothTo(0, 1, {Knot(690, 840), Knot(1000, 921, 1, 0.05)});
    s.LineTo(Milli(1000, 1000)).LineTo(Milli(0, 1000)).LineTo(Milli(0, 921));
    s.SmoothTo(1, -0.05, {Knot(308, 840), Knot(430, 616, 0, -1)});
    s.LineTo(Milli(430, 612));
    s.SmoothTo(-1, 0, {Knot(168, 545), Knot(0, 308, 0, -1)});
    s.LineTo(Milli(0, 0)).LineTo(Milli(1000, 0));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.099f, 0.0f, 0.802f, 0.512f});
}

void AddFormHand(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 311));
    // Down the little finger and the palm, round the thumb.
    s.SmoothTo(0, 1, {Knot(985, 400), Knot(955, 480), Knot(930, 560), Knot(905, 680), Knot(860, 820),
                      Knot(760, 930), Knot(542, 1000, -1, 0), Knot(360, 960), Knot(280, 870), Knot(235, 760),
                      Knot(150, 700), Knot(60, 630), Knot(0, 552, 0, -1), Knot(40, 505), Knot(130, 520),
                      Knot(215, 530), Knot(255, 480, 0.7, -0.7)});
    // The index finger.
    s.SmoothTo(-0.3, -1, {Knot(225, 360), Knot(205, 230), Knot(215, 120), Knot(273, 64, 1, 0), Knot(325, 95),
                          Knot(340, 200), Knot(355, 320), Knot(385, 420, 0.3, 1)});
    s.SmoothTo(1, 0.3, {Knot(425, 435), Knot(455, 420), Knot(468, 395), Knot(471, 375), Knot(472, 362, 0, -1)});
    // The middle and the ring finger.
    s.LineTo(Milli(472, 136));
    s.SmoothTo(0, -1, {Knot(495, 30), Knot(533, 0, 1, 0), Knot(575, 30), Knot(600, 140), Knot(610, 300),
                       Knot(625, 400, 0.2, 1)});
    s.SmoothTo(0.3, -1, {Knot(665, 260), Knot(710, 140), Knot(789, 84, 1, 0), Knot(845, 125), Knot(850, 250),
                         Knot(825, 380), Knot(790, 460), Knot(762, 486, -0.8, 0.5)});
    s.LineTo(Milli(766, 487));
    s.SmoothTo(0.6, -0.8, {Knot(870, 330), Knot(960, 240), Knot(1000, 311, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.33f, 0.483f, 0.473f, 0.434f});
}

void AddFormCoktailglas(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(1000, 35), Milli(577, 417), Milli(577, 826), Milli(877, 961),
                                        Milli(867, 1000), Milli(141, 1000), Milli(131, 961), Milli(422, 830),
                                        Milli(422, 417), Milli(0, 35), Milli(16, 0), Milli(983, 0)}));
    Outline.SetInnerRect(TGPRectF{0.099f, 0.0f, 0.802f, 0.2f});
}

void AddFormTannenbaum(TGPExtPolygon& Outline)
{
    // Five tiers stepping out from the tip; the crown's right half mirrors
    // the left about x 0.4995, the trunk stands a little right of it.
    AppendParts(Outline, CornerOutline({Milli(580, 831), Milli(580, 1000), Milli(433, 1000), Milli(433, 831),
                                        Milli(0, 831), Milli(250, 662), Milli(100, 662), Milli(320, 493),
                                        Milli(200, 493), Milli(390, 325), Milli(300, 325), Milli(450, 156),
                                        Milli(400, 156), Milli(499, 0), Milli(599, 156), Milli(549, 156),
                                        Milli(699, 325), Milli(609, 325), Milli(799, 493), Milli(679, 493),
                                        Milli(899, 662), Milli(749, 662), Milli(1000, 831)}));
    Outline.SetInnerRect(TGPRectF{0.33f, 0.232f, 0.34f, 0.608f});
}

void AddFormLindenblatt(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 624));
    // Below the widest tooth on the right, the base and the stalk.
    s.CurveTo(Milli(950, 680), -0.3, 1, -1, 0.3);
    s.LineTo(Milli(960, 740)).LineTo(Milli(890, 750)).LineTo(Milli(880, 810)).LineTo(Milli(820, 800));
    s.CurveTo(Milli(767, 851), -0.6, 0.5, -1, 0.1);
    s.LineTo(Milli(554, 851)).LineTo(Milli(554, 1000)).LineTo(Milli(445, 1000)).LineTo(Milli(445, 851));
    s.LineTo(Milli(232, 851));
    s.CurveTo(Milli(180, 800), -1, -0.1, -0.6, -0.5);
    s.LineTo(Milli(120, 810)).LineTo(Milli(110, 750)).LineTo(Milli(40, 740)).LineTo(Milli(50, 680));
    // The widest tooth on the left, then five teeth up to the tip.
    s.CurveTo(Milli(0, 624), -1, -0.3, -0.3, -1);
    s.LineTo(Milli(0, 614));
    s.CurveTo(Milli(40, 580), 0.2, -1, 0.8, -0.6);
    s.LineTo(Milli(10, 525)).LineTo(Milli(85, 480)).LineTo(Milli(45, 425)).LineTo(Milli(165, 375));
    s.LineTo(Milli(120, 310)).LineTo(Milli(270, 265)).LineTo(Milli(230, 200)).LineTo(Milli(390, 150));
    s.LineTo(Milli(360, 95)).LineTo(Milli(499, 0));
    // Five teeth down the right.
    s.LineTo(Milli(640, 95)).LineTo(Milli(610, 150)).LineTo(Milli(770, 200)).LineTo(Milli(730, 265));
    s.LineTo(Milli(880, 310)).LineTo(Milli(835, 375)).LineTo(Milli(955, 425)).LineTo(Milli(915, 480));
    s.LineTo(Milli(990, 525)).LineTo(Milli(960, 580));
    s.CurveTo(Milli(1000, 614), 0.6, 0.8, 0.2, 1);
    s.LineTo(Milli(1000, 624));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.161f, 0.236f, 0.678f, 0.573f});
}

// One run of eleven lines: the lower arm's left side with its twig, then
// the lower left arm's lower side with its twig and its end, which is the
// lower arm's right side turned by 60 degrees; five turns of the run
// follow. Coordinates on a side of the square are put on it.
void AddFormSchneeflocke1(TGPExtPolygon& Outline)
{
    const TExactParts west = CornerOutline({Milli(472, 1000), Milli(472, 900), Milli(375, 950), Milli(358, 917),
                                            Milli(472, 858), Milli(472, 543)});
    const TExactParts east = CornerOutline({Milli(528, 543), Milli(528, 858), Milli(642, 917), Milli(625, 950),
                                            Milli(528, 900), Milli(528, 1000), Milli(472, 1000)});
    const TPartsD run = Concat({ToDouble(TExactParts(west.begin(), west.end() - 1)),
                                Turned60(ToDouble(TExactParts(east.begin(), east.end() - 1)), 1, FlakeSqueeze)});
    AppendParts(Outline, ToExact(SixTurns(run, FlakeSqueeze), 0.0013));
}

void AddFormSchneeflocke2(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SnowflakeBroad());
}

void AddFormSchneeflocke3(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SnowflakeBroad(), TSquareSymmetry::QuarterTurnCW, 0));
}

// A soft arm drawn by hand, its right half mirrored, placed six times by
// the 60-degree turn; the first arm's top flank is three collinear lines
// and one curve of the last arm is drawn straight.
void AddFormSchneeflocke4(TGPExtPolygon& Outline)
{
    TOutlineSteps half(Milli(500, 0));
    half.CurveTo(Milli(539, 38), 1, 0, 0, 1);
    half.LineTo(Milli(539, 98)).LineTo(Milli(585, 52));
    half.CurveTo(Milli(646, 60), 1, -0.2, 0.2, 1);
    half.CurveTo(Milli(605, 98), -0.2, 1, -1, 0.6);
    half.CurveTo(Milli(560, 130), -1, 0.6, -0.6, 0.8);
    half.LineTo(Milli(545, 150));
    half.CurveTo(Milli(541, 165), -0.6, 0.8, -0.2, 1);
    half.CurveTo(Milli(539, 180), -0.2, 1, 0, 1);
    half.LineTo(Milli(539, 230)).LineTo(Milli(539, 280)).LineTo(Milli(539, 330));
    half.SmoothTo(0, 1, {Knot(560, 380), Knot(552, 420), Knot(539, 440, -0.6, 0.8)});
    const TExactParts& h = half.Parts();
    const TExactParts left = MappedPartsBackwards(h, TSquareSymmetry::MirrorX, int(h.size()) - 1);
    const TPartsD arm = Concat({ToDouble(TExactParts(h.begin() + 1, h.end())), Turned60(ToDouble(left), 1, FlakeSqueeze),
                                Turned60(ToDouble(TExactParts(h.begin(), h.begin() + 1)), 1, FlakeSqueeze)});
    TExactParts flake = ToExact(SixTurns(arm, FlakeSqueeze), 0.002);
    // The first arm's flank below the tip in three pieces.
    const TExactPart top = flake.front();
    flake.erase(flake.begin());
    flake.insert(flake.begin(), {ExactLine(top.Ps, Milli(539, 58)), ExactLine(Milli(539, 58), Milli(539, 78)),
                                 ExactLine(Milli(539, 78), top.Pe)});
    // One curve of the last arm's soft flank drawn straight.
    TExactPart& straight = flake[flake.size() - 18];
    straight = ExactLine(straight.Ps, straight.Pe);
    AppendParts(Outline, flake);
}
