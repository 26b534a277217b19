// The hand fan, the cactus and the four-leaf clover.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int FanScallops = 23;

TExactPoint OnFanCircle(double Degrees, double Radius)
{
    const double t = Degrees * std::numbers::pi / 180;
    return Milli(int32_t(std::lround((0.5 + Radius * std::cos(t)) * 1000)),
                 int32_t(std::lround((0.5 + Radius * std::sin(t)) * 1000)));
}

// Travel along the fan's rim at an angle, turned outwards (+1), inwards
// (-1) or not at all (0) by 60 degrees.
void RimDirection(double Degrees, int Turn, double& Dx, double& Dy)
{
    const double t = Degrees * std::numbers::pi / 180;
    const double s = std::sin(std::numbers::pi / 3) * Turn;
    const double c = Turn == 0 ? 1 : 0.5;
    Dx = -std::sin(t) * c + std::cos(t) * s;
    Dy = std::cos(t) * c + std::sin(t) * s;
}

// The scallops of the fan's upper edge, from its left end to the peak of
// the last one: each a round bump of two curves between joints; four of
// them (the fourth, fifth and their mirror images) begin with a short
// straight step outwards.
TExactParts FanScallopsFrom(const TExactPoint& LeftEnd)
{
    constexpr double step = 180.0 / FanScallops;
    TOutlineSteps s(LeftEnd);
    for (int i = 0; i < FanScallops; ++i) {
        const double joint = 180 + i * step;
        if (i == 3 || i == 4 || i == 19 || i == 20)
            s.LineTo(OnFanCircle(joint, 0.467));
        double dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
        RimDirection(joint, 1, dx0, dy0);
        if (i == 0) {
            // Up from the left end, clear of the side.
            dx0 = -0.2;
            dy0 = -1;
        }
        RimDirection(joint + step / 2, 0, dx1, dy1);
        TExactPoint peak = OnFanCircle(joint + step / 2, 0.5);
        // The outermost scallops touch the sides upright, the middle one
        // the top.
        if (i == 0) {
            peak = Milli(0, peak.Y.Milli);
            dx1 = 0;
            dy1 = -1;
        }
        if (i == FanScallops / 2)
            peak = Milli(503, 0);
        if (i == FanScallops - 1) {
            peak = Milli(1000, 466);
            dx1 = 0;
            dy1 = 1;
        }
        s.CurveTo(peak, dx0, dy0, dx1, dy1);
        if (i == FanScallops - 1)
            break;
        RimDirection(joint + step, -1, dx2, dy2);
        s.CurveTo(OnFanCircle(joint + step, 0.455), dx1, dy1, dx2, dy2);
    }
    return s.Parts();
}

TExactParts CloverQuarter()
{
    // The lower lobes of the two lower leaves, cleft to slit to cleft.
    TOutlineSteps s(Milli(832, 832));
    s.SmoothTo(0.25, 1, {Knot(855, 920), Knot(800, 985), Knot(700, 1000, -1, 0), Knot(590, 955), Knot(530, 810),
                         Knot(500, 603, -0.1, -1)});
    s.SmoothTo(-0.15, 1, {Knot(465, 800), Knot(405, 950), Knot(300, 1000, -1, 0), Knot(200, 985), Knot(145, 920),
                          Knot(168, 832, 0.25, -1)});
    return s.Parts();
}

}  // namespace

void AddFormFaecher(TGPExtPolygon& Outline)
{
    const TExactParts scallops = FanScallopsFrom(Milli(5, 508));
    TOutlineSteps s(Milli(1000, 466));
    s.CurveTo(Milli(996, 492), 0, 1, -0.2, 1);
    // The straight sides and the crossed ends of the sticks.
    s.LineTo(Milli(536, 896)).LineTo(Milli(583, 937)).LineTo(Milli(561, 997)).LineTo(Milli(491, 935));
    s.LineTo(Milli(417, 1000)).LineTo(Milli(395, 940)).LineTo(Milli(445, 895)).LineTo(Milli(5, 508));
    s.Append(scallops);
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.162f, 0.156f, 0.676f, 0.494f});
}

void AddFormKaktus(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 545));
    s.SmoothTo(0, 1, {Knot(962, 671), Knot(870, 709, -1, 0)});
    s.LineTo(Milli(627, 709)).LineTo(Milli(627, 1000)).LineTo(Milli(368, 1000)).LineTo(Milli(368, 555));
    s.LineTo(Milli(129, 555));
    // The left arm bends up and ends in a half circle.
    s.SmoothTo(-1, 0, {Knot(38, 517), Knot(0, 426, 0, -1)});
    s.LineTo(Milli(0, 320));
    s.ArcAlong(0.129, 0.32, 0.129, 0.129, 180, 360, 4);
    s.CurveTo(Milli(258, 350), 0, 1, 0, 1).CurveTo(Milli(258, 378), 0, 1, 0, 1);
    s.LineTo(Milli(368, 378)).LineTo(Milli(368, 130));
    s.ArcAlong(0.4975, 0.1295, 0.1295, 0.1295, 180, 360, 4);
    s.LineTo(Milli(627, 531)).LineTo(Milli(740, 531)).LineTo(Milli(740, 305));
    s.ArcAlong(0.87, 0.305, 0.13, 0.13, 180, 360, 4);
    s.LineTo(Milli(1000, 545));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.37f, 0.034f, 0.261f, 0.966f});
}

// Four quarters turned exactly; then the two clefts that the turns put at
// x 0.168 are set to 0.167, their control points moved with them.
void AddFormKleeblatt(TGPExtPolygon& Outline)
{
    const TExactParts quarter = CloverQuarter();
    TExactParts clover = quarter;
    for (const TSquareSymmetry turn :
         {TSquareSymmetry::QuarterTurnCW, TSquareSymmetry::HalfTurn, TSquareSymmetry::QuarterTurnCCW}) {
        const TExactParts turned = MappedParts(quarter, turn, 0);
        clover.insert(clover.end(), turned.begin(), turned.end());
    }
    MoveJoint(clover, 11, Milli(167, 832));
    MoveJoint(clover, 23, Milli(167, 168));
    AppendParts(Outline, clover);
}
