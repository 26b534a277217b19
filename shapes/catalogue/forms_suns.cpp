// Suns of sixteen rays around a disc. A model ray is turned round the
// middle; each turned ray is joined to the one before it at the named notch
// or valley, so that the outline closes without a gap, and the quarter
// turns of the first quarter make the other three exactly.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <array>
#include <cmath>

namespace {

// The first quarter and its images after one, two and three quarter turns.
TExactParts FourQuarters(const TExactParts& Quarter)
{
    return Joined({Quarter, MappedParts(Quarter, TSquareSymmetry::QuarterTurnCW, 0),
                   MappedParts(Quarter, TSquareSymmetry::HalfTurn, 0),
                   MappedParts(Quarter, TSquareSymmetry::QuarterTurnCCW, 0)});
}

TExactParts Slice(const TExactParts& Parts, size_t From, size_t To)
{
    return TExactParts(Parts.begin() + long(From), Parts.begin() + long(To));
}

// The flame pointing to the upper right from the notch before it: leading
// side, hook back to the sharp tip, trailing side swelling out and falling
// to the next notch.
TExactParts WaveFlame()
{
    return {
        ExactCurve(Milli(696, 212), Milli(699, 207), Milli(716, 204), Milli(746, 204)),
        ExactCurve(Milli(746, 204), Milli(764, 204), Milli(782, 204), Milli(801, 204)),
        ExactCurve(Milli(801, 204), Milli(844, 203), Milli(866, 193), Milli(866, 176)),
        ExactCurve(Milli(866, 176), Milli(866, 169), Milli(862, 161), Milli(856, 151)),
        ExactCurve(Milli(856, 151), Milli(871, 161), Milli(879, 174), Milli(879, 190)),
        ExactCurve(Milli(879, 190), Milli(879, 223), Milli(849, 263), Milli(789, 311)),
    };
}

// The first quarter of the wave sun: the top flame's trailing side, the
// zigzag at its notch, the next three flames and the right flame up to its
// tip. Each flame is the model turned, divided into parts its own way.
TExactParts WaveSunQuarter()
{
    const TExactParts top = TurnedParts(WaveFlame(), -45);
    const TExactParts next = TurnedParts(WaveFlame(), -22.5);
    const TExactParts third = TurnedParts(WaveFlame(), 22.5);
    const TExactParts right = TurnedParts(WaveFlame(), 45);
    TExactParts quarter = Joined({SplitCurve(top[4], 0.2), SplitCurve(top[5], 0.5)});
    quarter.push_back(ExactLine(Milli(569, 161), Milli(569, 162)));
    quarter.push_back(ExactCurve(Milli(569, 162), Milli(569, 161), Milli(570, 160), Milli(570, 159)));
    quarter.push_back(MergedCurves(next[0], next[1]));
    quarter.insert(quarter.end(), next.begin() + 2, next.begin() + 4);
    quarter = Joined({quarter, SplitCurve(next[4], 0.5), {next[5]}, WaveFlame()});
    quarter = Joined({quarter, SplitCurve(third[0], 0.15), Slice(third, 1, 6)});
    const TExactParts foot = SplitCurve(right[0], 0.15);
    quarter = Joined({quarter, {foot[0], MergedCurves(foot[1], right[1]), right[2], right[3]}});
    // The named points: the top flame's touch of the top edge and its notch,
    // then outer end, tip and notch of the flames after it.
    MoveJoint(quarter, 0, Milli(513, 0));
    MoveJoint(quarter, 3, Milli(569, 161));
    MoveJoint(quarter, 5, Milli(570, 159));
    MoveJoint(quarter, 7, Milli(714, 67));
    MoveJoint(quarter, 8, Milli(694, 41));
    MoveJoint(quarter, 11, Milli(696, 212));
    MoveJoint(quarter, 17, Milli(789, 311));
    MoveJoint(quarter, 21, Milli(964, 327));
    MoveJoint(quarter, 22, Milli(962, 313));
    MoveJoint(quarter, 24, Milli(839, 434));
    MoveJoint(quarter, 27, Milli(974, 531));
    // The top and right tips, each the quarter turn of the other's neighbour.
    MoveRunEnds(quarter, Milli(500, 1), Milli(999, 500));
    return quarter;
}

// One S-bent side from A to B in Count parts: a cubic whose control points
// stand off the chord to either side by Swing, cut at equal steps.
TExactParts SBentSide(const TExactPoint& A, const TExactPoint& B, double Swing, int Count)
{
    const double ax = A.X.Milli, ay = A.Y.Milli, bx = B.X.Milli, by = B.Y.Milli;
    const double length = std::hypot(bx - ax, by - ay);
    const double nx = -(by - ay) / length * Swing * 1000, ny = (bx - ax) / length * Swing * 1000;
    auto at = [&](double Share, double Off) {
        return Milli(int32_t(std::lround(ax + (bx - ax) * Share + nx * Off)),
                     int32_t(std::lround(ay + (by - ay) * Share + ny * Off)));
    };
    TExactParts parts;
    TExactPart rest = ExactCurve(A, at(1.0 / 3, 1), at(2.0 / 3, -1), B);
    for (int k = Count; k > 1; --k) {
        const TExactParts cut = SplitCurve(rest, 1.0 / k);
        parts.push_back(cut[0]);
        rest = cut[1];
    }
    parts.push_back(rest);
    return parts;
}

struct TWavyRay {
    TExactPoint Tip;
    TExactPoint Notch;  // the notch after the tip
    int Rising;         // parts from the notch before up to the tip
    int Falling;        // parts from the tip down to the notch after
};

// The first half of the sun of wavy flames: the top spike's falling side,
// rays 1 to 7, and the bottom spike's rising side up to its tip.
TExactParts WavySunHalf()
{
    constexpr double swing = 0.05;
    const TWavyRay rays[] = {
        {Milli(501, 0), Milli(538, 177), 0, 4},      {Milli(668, 84), Milli(700, 238), 7, 8},
        {Milli(842, 174), Milli(781, 316), 5, 6},    {Milli(937, 336), Milli(836, 455), 6, 6},
        {Milli(1000, 502), Milli(834, 546), 6, 7},   {Milli(934, 669), Milli(783, 682), 7, 7},
        {Milli(842, 826), Milli(699, 762), 5, 6},    {Milli(662, 917), Milli(535, 822), 6, 7},
        {Milli(499, 1000), Milli(499, 1000), 7, 0},
    };
    TExactParts parts;
    TExactPoint notch = rays[0].Tip;
    for (const TWavyRay& ray : rays) {
        if (ray.Rising > 0)
            parts = Joined({parts, SBentSide(notch, ray.Tip, swing, ray.Rising)});
        if (ray.Falling > 0)
            parts = Joined({parts, SBentSide(ray.Tip, ray.Notch, -swing, ray.Falling)});
        notch = ray.Notch;
    }
    return parts;
}

// The top finger from the valley before it over its arched apex to the
// valley after it.
TExactParts FingerRay()
{
    return {
        ExactCurve(Milli(432, 157), Milli(462, 152), Milli(477, 131), Milli(477, 96)),
        ExactCurve(Milli(477, 96), Milli(477, 89), Milli(476, 78), Milli(475, 64)),
        ExactCurve(Milli(475, 64), Milli(474, 50), Milli(473, 40), Milli(473, 34)),
        ExactCurve(Milli(473, 34), Milli(473, 11), Milli(482, 0), Milli(500, 0)),
        ExactCurve(Milli(500, 0), Milli(518, 0), Milli(527, 11), Milli(527, 34)),
        ExactCurve(Milli(527, 34), Milli(527, 40), Milli(526, 49), Milli(525, 63)),
        ExactCurve(Milli(525, 63), Milli(523, 76), Milli(522, 87), Milli(522, 94)),
        ExactCurve(Milli(522, 94), Milli(522, 130), Milli(538, 152), Milli(569, 158)),
    };
}

// Valleys and apexes of the first quarter: the ends of parts 3, 7, ... 27.
// The apex (1, 0.5) at the end of part 31 is the exact turn of the top one.
constexpr std::array<TExactPoint, 7> FingerJoints{Milli(569, 158), Milli(694, 39),  Milli(696, 211), Milli(856, 149),
                                                  Milli(792, 309), Milli(964, 312), Milli(842, 433)};

}  // namespace

void AddFormSonne3(TGPExtPolygon& Outline)
{
    AppendParts(Outline, FourQuarters(WaveSunQuarter()));
    Outline.CalcInnerRect();
}

// The half turn makes the second half, but for one cubic part in place of
// the turned last two parts of ray 7.
void AddFormSonne4(TGPExtPolygon& Outline)
{
    const TExactParts half = WavySunHalf();
    const TExactParts turned = MappedParts(half, TSquareSymmetry::HalfTurn, 0);
    TExactParts parts = Joined({half, Slice(turned, 0, 91)});
    parts.push_back(MergedCurves(turned[91], turned[92]));
    parts = Joined({parts, Slice(turned, 93, 100)});
    AppendParts(Outline, parts);
    Outline.CalcInnerRect();
}

void AddFormSonne5(TGPExtPolygon& Outline)
{
    const TExactParts ray = FingerRay();
    TExactParts quarter = Slice(ray, 4, 8);
    for (const double degrees : {22.5, 45.0, 67.5}) {
        const TExactParts turned = TurnedParts(ray, degrees);
        quarter.insert(quarter.end(), turned.begin(), turned.end());
    }
    const TExactParts right = MappedParts(Slice(ray, 0, 4), TSquareSymmetry::QuarterTurnCW, 0);
    quarter.insert(quarter.end(), right.begin(), right.end());
    for (size_t i = 0; i < FingerJoints.size(); ++i)
        MoveJoint(quarter, int(4 * i + 3), FingerJoints[i]);
    AppendParts(Outline, FourQuarters(quarter));
    Outline.CalcInnerRect();
}
