// The smiley and three flowers drawn from circles and ellipses: five round
// petals, eight dots round a centre, and sixteen narrow petals.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

// The angle of P about (Cx, Cy), clockwise on the page from +x.
double AngleOf(const TExactPoint& P, double Cx, double Cy)
{
    return std::atan2(P.Y.Milli / 1000.0 - Cy, P.X.Milli / 1000.0 - Cx) * Degrees;
}

// Count arcs of the circle about (Cx, Cy) clockwise from the current point
// to To, which both lie on it to three decimals.
void ArcOnCircle(TOutlineSteps& Steps, double Cx, double Cy, double R, const TExactPoint& To, int Count)
{
    const double from = AngleOf(Steps.Current(), Cx, Cy);
    double to = AngleOf(To, Cx, Cy);
    while (to <= from)
        to += 360;
    Steps.ArcAlong(Cx, Cy, R, R, from, to, Count).EndAt(To);
}

// Eight arcs of 45 degrees clockwise round the ellipse filling the given
// bounds, from the point at StartDegrees.
TExactParts EllipseInBounds(double X0, double Y0, double X1, double Y1, int StartDegrees)
{
    return EllipseArcs45((X0 + X1) / 2, (Y0 + Y1) / 2, (X1 - X0) / 2, (Y1 - Y0) / 2, StartDegrees, 8, true);
}

}  // namespace

void AddFormSmiley1(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Twelve arcs of 30 degrees from the top.
    outlines.Add(EllipseArcs(0.5, 0.5, 0.5, 0.5, 270, 30, 12, true, 4.0 / 3 * std::tan(7.5 / Degrees)));
    outlines.GivenInnerRect(0, 0, 0, 0);
    const TExactParts leftEye = EllipseArcs45(0.308, 0.3965, 0.063, 0.0635, 270, 8, false);
    outlines.Add(leftEye);
    outlines.Add(MovedParts(leftEye, 383, 0));
    outlines.Add({
        ExactCurve(Milli(270, 661), Milli(296, 711), Milli(328, 749), Milli(366, 775)),
        ExactCurve(Milli(366, 775), Milli(404, 801), Milli(449, 814), Milli(500, 814)),
        ExactCurve(Milli(500, 814), Milli(551, 814), Milli(595, 801), Milli(634, 775)),
        ExactCurve(Milli(634, 775), Milli(672, 749), Milli(704, 711), Milli(730, 661)),
        ExactLine(Milli(730, 661), Milli(681, 633)),
        ExactCurve(Milli(681, 633), Milli(640, 708), Milli(580, 746), Milli(500, 746)),
        ExactCurve(Milli(500, 746), Milli(420, 746), Milli(359, 708), Milli(318, 633)),
        ExactLine(Milli(318, 633), Milli(270, 661)),
    });
}

void AddFormBlume05(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Each petal an arc of its own circle, from notch to notch.
    TOutlineSteps petals(Milli(1000, 435));
    ArcOnCircle(petals, 0.777, 0.435, 0.224, Milli(852, 647), 2);
    ArcOnCircle(petals, 0.673, 0.779, 0.22, Milli(500, 910), 4);
    ArcOnCircle(petals, 0.327, 0.779, 0.22, Milli(147, 647), 4);
    ArcOnCircle(petals, 0.223, 0.435, 0.224, Milli(282, 221), 5);
    ArcOnCircle(petals, 0.5, 0.217, 0.217, Milli(717, 221), 4);
    ArcOnCircle(petals, 0.777, 0.435, 0.224, Milli(1000, 435), 3);
    outlines.Add(petals.Parts());
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(EllipseArcs45(0.5005, 0.5075, 0.1455, 0.1495, 0, 8, false));
}

// Nine separate discs; the arcs whose span no rule gives take handles of
// 4/3 tan(span / 4) of the radius.
void AddFormBlume06(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    TOutlineSteps centre(Milli(502, 361));
    centre.ArcAlong(0.502, 0.51, 0.15, 0.149, 270, 450, 6)
        .ArcAlong(0.502, 0.51, 0.15, 0.149, 450, 540, 2)
        .ArcAlong(0.502, 0.51, 0.15, 0.149, 540, 630, 3);
    outlines.Add(centre.Parts());
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(EllipseInBounds(0.155, 0.07, 0.403, 0.323, 270));
    // The top petal has one arc more: three of 30 degrees over its top.
    const double cx = (0.437 + 0.686) / 2, cy = 0.254 / 2, rx = (0.686 - 0.437) / 2, ry = 0.254 / 2;
    TExactParts top = EllipseArcs45(cx, cy, rx, ry, 315, 5, true);
    TOutlineSteps over(top.back().Pe);
    over.ArcAlong(cx, cy, rx, ry, 540, 630, 3);
    const TExactParts back = EllipseArcs45(cx, cy, rx, ry, 270, 1, true);
    outlines.Add(Joined({top, over.Parts(), back}));
    outlines.Add(EllipseInBounds(0.683, 0.149, 0.932, 0.412, 0));
    outlines.Add(EllipseInBounds(0.747, 0.438, 1, 0.689, 45));
    outlines.Add(EllipseInBounds(0.599, 0.68, 0.845, 0.941, 90));
    outlines.Add(EllipseInBounds(0.312, 0.752, 0.565, 1, 135));
    outlines.Add(EllipseInBounds(0.07, 0.6, 0.32, 0.845, 180));
    outlines.Add(EllipseInBounds(0, 0.315, 0.253, 0.572, 225));
}

namespace {

struct TPolarPoint {
    double Angle;  // degrees, clockwise on the page from +x
    double Radius;
};

TExactPoint Polar(double Angle, double Radius)
{
    const double t = Angle / Degrees;
    return Milli(int32_t(std::lround((0.5 + Radius * std::cos(t)) * 1000)),
                 int32_t(std::lround((0.5 + Radius * std::sin(t)) * 1000)));
}

}  // namespace

// Sixteen narrow petals of unequal length and spacing round (0.5, 0.5). At
// two notches the curve that arrives crosses the one that leaves before
// reaching the notch, which leaves a fine unfilled slit between the petals.
void AddFormBlume11(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    constexpr TPolarPoint tips[16]{
        {94.9, 0.4938},  {117, 0.505},   {140.5, 0.512},  {162, 0.498},   {184.9, 0.4968}, {207, 0.519},
        {230, 0.508},    {252.5, 0.495}, {274.9, 0.5019}, {297, 0.51},    {320, 0.515},    {342.5, 0.499},
        {364.9, 0.4928}, {387, 0.506},   {410.5, 0.517},  {433, 0.5},
    };
    constexpr double notchRadius[16]{0.128, 0.131, 0, 0.134, 0.129, 0.133, 0.127, 0.135,
                                     0.13,  0,     0.128, 0.132, 0.136, 0.129, 0.131, 0.134};
    // The two notches named by point: after the third and the tenth petal.
    const TExactPoint slitNotch[2]{Milli(390, 555), Milli(579, 391)};
    TExactParts petals;
    for (int k = 0; k < 16; ++k) {
        const TPolarPoint& tip = tips[k];
        TPolarPoint next = tips[(k + 1) % 16];
        if (k == 15)
            next.Angle += 360;
        const double notchAngle = (tip.Angle + next.Angle) / 2;
        const bool slit = k == 2 || k == 9;
        const TExactPoint notch = slit ? slitNotch[k == 2 ? 0 : 1] : Polar(notchAngle, notchRadius[k]);
        // The sides reach the notch from the neighbouring petal's side where a
        // slit is wanted, so that the two curves cross.
        const double lean = slit ? (k == 2 ? -9 : -5) : 3.5;
        petals.push_back(ExactCurve(Polar(tip.Angle, tip.Radius), Polar(tip.Angle + 6, tip.Radius * 0.97),
                                    Polar(notchAngle - lean, 0.3), notch));
        petals.push_back(ExactCurve(notch, Polar(notchAngle + lean, 0.3), Polar(next.Angle - 6, next.Radius * 0.97),
                                    Polar(next.Angle, next.Radius)));
    }
    outlines.Add(petals);
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add({
        ExactCurve(Milli(556, 602), Milli(577, 589), Milli(595, 571), Milli(610, 547)),
        ExactCurve(Milli(610, 547), Milli(622, 507), Milli(621, 469), Milli(606, 434)),
        ExactCurve(Milli(606, 434), Milli(582, 390), Milli(541, 372), Milli(483, 380)),
        ExactCurve(Milli(483, 380), Milli(449, 382), Milli(422, 399), Milli(401, 430)),
        ExactLine(Milli(401, 430), Milli(386, 481)),
        ExactCurve(Milli(386, 481), Milli(384, 532), Milli(400, 566), Milli(431, 584)),
        ExactCurve(Milli(431, 584), Milli(456, 604), Milli(483, 612), Milli(510, 610)),
        ExactLine(Milli(510, 610), Milli(556, 602)),
    });
}
