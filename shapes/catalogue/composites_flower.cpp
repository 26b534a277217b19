// The flower inside an outline band: three nested contours of one freehand
// flower of five unequal petals. The outer contour is a curve in polar form
// about the centre, each petal a raised cosine between its neighbours'
// notches; the second and third contours are that curve moved inwards along
// its normals, so the band and the gap keep their widths all round. Each
// contour is cut into parts at chosen places; a part is the cubic whose
// handles follow the curve's derivative at its ends, or a straight chord.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr double CentreX = 0.5;
constexpr double CentreY = 0.5;
constexpr double NotchRadius = 0.34;

struct TPetal {
    double Angle;   // direction of the tip, degrees clockwise from +x on the page
    double Radius;  // distance of the tip from the centre
};

// Clockwise from the bottom petal: down, lower left, upper left, up leaning
// to the right, right.
constexpr std::array<TPetal, 5> Petals{{{83.8, 0.4999}, {165, 0.508}, {225, 0.48}, {282, 0.5035}, {366, 0.5021}}};

struct TVec {
    double X;
    double Y;
};

// The outer curve at parameter U: petal floor(U) at its tip for whole U,
// the notch to the next petal half-way.
TVec OuterCurve(double U)
{
    const double turns = std::floor(U / 5);
    double v = U - 5 * turns;
    const int i = std::min(int(v), 4);
    const double s = v - i;
    const TPetal& a = Petals[size_t(i)];
    TPetal b = Petals[size_t((i + 1) % 5)];
    if (i == 4)
        b.Angle += 360;
    const double angle = (a.Angle + s * (b.Angle - a.Angle) + 360 * turns) * std::numbers::pi / 180;
    const double tip = a.Radius + (b.Radius - a.Radius) * (1 - std::cos(std::numbers::pi * s)) / 2;
    const double r = NotchRadius + (tip - NotchRadius) * (1 + std::cos(2 * std::numbers::pi * s)) / 2;
    return {CentreX + r * std::cos(angle), CentreY + r * std::sin(angle)};
}

// The outer curve moved Inset inwards along its normal.
TVec Contour(double U, double Inset)
{
    constexpr double h = 1e-6;
    const TVec p = OuterCurve(U);
    const TVec before = OuterCurve(U - h);
    const TVec after = OuterCurve(U + h);
    const double tx = after.X - before.X;
    const double ty = after.Y - before.Y;
    const double length = std::hypot(tx, ty);
    double nx = -ty / length;
    double ny = tx / length;
    if (nx * (CentreX - p.X) + ny * (CentreY - p.Y) < 0) {
        nx = -nx;
        ny = -ny;
    }
    return {p.X + Inset * nx, p.Y + Inset * ny};
}

int32_t ToMilli(double Value)
{
    return static_cast<int32_t>(std::lround(Value * 1000));
}

TExactPoint ToExact(const TVec& P)
{
    return Milli(ToMilli(P.X), ToMilli(P.Y));
}

// The contour through the parameters Cuts (the last one a whole round from
// the first, either way), straight where Lines names the part, starting on
// Start where given, which replaces the constructed start point.
TExactParts ContourParts(double Inset, const std::vector<double>& Cuts, const std::vector<int>& Lines,
                         const std::optional<TExactPoint>& Start)
{
    constexpr double h = 1e-6;
    TExactParts parts;
    for (size_t k = 0; k + 1 < Cuts.size(); ++k) {
        const double a = Cuts[k];
        const double b = Cuts[k + 1];
        const double step = b > a ? h : -h;
        const TVec p0 = Contour(a, Inset);
        const TVec p3 = Contour(b, Inset);
        const TExactPoint ps = k == 0 && Start ? *Start : ToExact(p0);
        const TExactPoint pe = k + 2 == Cuts.size() && Start ? *Start : ToExact(p3);
        if (std::find(Lines.begin(), Lines.end(), int(k)) != Lines.end()) {
            parts.push_back(ExactLine(ps, pe));
            continue;
        }
        // Derivatives from inside the part: the curve may bend harder on the
        // other side of a tip.
        const TVec d0 = Contour(a + step, Inset);
        const TVec d3 = Contour(b - step, Inset);
        const double scale = (b - a) / 3 / step;
        const TVec s1{p0.X + (d0.X - p0.X) * scale, p0.Y + (d0.Y - p0.Y) * scale};
        const TVec s2{p3.X - (p3.X - d3.X) * scale, p3.Y - (p3.Y - d3.Y) * scale};
        parts.push_back(ExactCurve(ps, ToExact(s1), ToExact(s2), pe));
    }
    return parts;
}

// Parameters from First, Counts[i] equal steps through each following span
// of one unit; Direction +1 runs clockwise, -1 against it.
std::vector<double> Cuts(double First, std::initializer_list<int> Counts, int Direction)
{
    std::vector<double> cuts{First};
    double spanStart = First;
    for (const int count : Counts) {
        for (int k = 1; k <= count; ++k)
            cuts.push_back(spanStart + Direction * double(k) / count);
        spanStart += Direction;
    }
    return cuts;
}

}  // namespace

// The builder leaves the first outline's inner rectangle as created, empty,
// and the shape takes no text.
void AddFormBlume08(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Outer contour, clockwise from the tip of the bottom petal; its straight
    // part lies in the notch right of the top petal.
    outlines.Add(ContourParts(0, Cuts(0, {7, 7, 7, 7, 7}, 1), {24}, Milli(554, 997)));
    outlines.InnerRectNotSet();
    // Second contour, against the clock from beside the bottom tip; straight
    // in both notches at the foot of the top petal.
    outlines.Add(ContourParts(0.021, Cuts(4.91, {8, 8, 7, 8, 7}, -1), {11, 18}, std::nullopt));
    // Inner flower, clockwise from the bottom tip; straight beside the foot of
    // the top petal and on the upper edge of the lower left petal.
    outlines.Add(ContourParts(0.062, Cuts(0, {8, 8, 7, 8, 7}, 1), {11, 19, 26}, Milli(541, 936)));
}
