/*
 * Builds outlines step by step and edits finished parts. TOutlineSteps keeps the current point
 * FCurrent and the parts so far. Each step appends parts starting at FCurrent and moves FCurrent
 * to the last end, so steps chain and the result is read with Parts. Quarter arcs keep their
 * handle lengths as handle terms on coordinates, while ellipse arcs, smooth curves, turns and
 * splits are computed in doubles and rounded to thousandths. The free functions move joints and
 * run ends, turn, split, merge or clamp parts; most reject handle-term coordinates through Plain.
 */
#include "shapes/catalogue/outline_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <utility>

float QuarterArcHandle(double Radius)
{
    // Handle length of a quarter arc of the given radius, in the radius's own units.
    return static_cast<float>(QuarterArcFactor * Radius);
}

TExactParts CornerOutline(std::initializer_list<TExactPoint> Corners)
{
    TExactParts parts;
    // Fewer than two corners give nothing. The last line closes back to the first corner, so two
    // corners give a line out and back.
    if (Corners.size() < 2)
        return parts;
    const TExactPoint* previous = nullptr;
    for (const TExactPoint& corner : Corners) {
        if (previous)
            parts.push_back(ExactLine(*previous, corner));
        previous = &corner;
    }
    parts.push_back(ExactLine(*previous, *Corners.begin()));
    return parts;
}

namespace {

// Steps work on plain decimals; a handle term in an input would be added to.
int32_t Plain(const TExactCoord& C)
{
    if (C.HandleSign != 0)
        throw std::invalid_argument("outline step on a computed coordinate");
    return C.Milli;
}

// Base + f * Delta, Delta in thousandths.
TExactCoord ArcOffset(const TExactCoord& Base, int32_t Delta)
{
    const int32_t base = Plain(Base);
    // A zero offset stays a plain coordinate; otherwise the handle's sign and radius come from
    // Delta, so Delta -500 gives sign -1 and the quarter-arc handle for radius 0.5.
    if (Delta == 0)
        return {base, 0, 0};
    return WithHandle(base, Delta > 0 ? int8_t(1) : int8_t(-1), QuarterArcHandle(std::abs(Delta) / 1000.0));
}

TExactCoord Middle(const TExactCoord& A, const TExactCoord& B)
{
    const int32_t sum = Plain(A) + Plain(B);
    // Only an even sum halves to whole thousandths; an odd one would need a fourth decimal, so it
    // is refused.
    if (sum % 2 != 0)
        throw std::invalid_argument("flare middle is not a three-place decimal");
    return {sum / 2, 0, 0};
}

}  // namespace

TOutlineSteps::TOutlineSteps(const TExactPoint& Start) : FCurrent(Start) {}

TOutlineSteps& TOutlineSteps::LineTo(const TExactPoint& P)
{
    FParts.push_back(ExactLine(FCurrent, P));
    FCurrent = P;
    return *this;
}

TOutlineSteps& TOutlineSteps::ArcTo(const TExactPoint& Center, const TExactPoint& P)
{
    const TExactPoint& a = FCurrent;
    // For a quarter arc the radii to the two ends are perpendicular, so each end's tangent is
    // parallel to the radius to the other end. Example: centre (500, 500), from (500, 0) to (1000,
    // 500): S1 is (500 + h, 0) and S2 is (1000, 500 - h), with h the handle for radius 0.5.
    const TExactPoint s1{ArcOffset(a.X, Plain(P.X) - Plain(Center.X)), ArcOffset(a.Y, Plain(P.Y) - Plain(Center.Y))};
    const TExactPoint s2{ArcOffset(P.X, Plain(a.X) - Plain(Center.X)), ArcOffset(P.Y, Plain(a.Y) - Plain(Center.Y))};
    FParts.push_back(ExactCurve(a, s1, s2, P));
    FCurrent = P;
    return *this;
}

TOutlineSteps& TOutlineSteps::HalfCircleTo(const TExactPoint& Center, const TExactPoint& Through,
                                           const TExactPoint& P)
{
    // Two quarter arcs round the same centre, meeting at Through, make the half circle.
    ArcTo(Center, Through);
    return ArcTo(Center, P);
}

TOutlineSteps& TOutlineSteps::FlareAlongYTo(const TExactPoint& P)
{
    const TExactCoord middle = Middle(FCurrent.Y, P.Y);
    // Both controls sit on the horizontal line halfway between the ends, so the flare leaves and
    // arrives along the Y axis.
    FParts.push_back(ExactCurve(FCurrent, {FCurrent.X, middle}, {P.X, middle}, P));
    FCurrent = P;
    return *this;
}

TOutlineSteps& TOutlineSteps::FlareAlongXTo(const TExactPoint& P)
{
    const TExactCoord middle = Middle(FCurrent.X, P.X);
    FParts.push_back(ExactCurve(FCurrent, {middle, FCurrent.Y}, {middle, P.Y}, P));
    FCurrent = P;
    return *this;
}

namespace {

constexpr double ArcHandle45 = QuarterArcFactor / 2;

int32_t ToMilli(double Value)
{
    return static_cast<int32_t>(std::lround(Value * 1000));
}

}  // namespace

TExactParts EllipseArcs(double Cx, double Cy, double Rx, double Ry, double StartDegrees, double StepDegrees, int Count,
                        bool Clockwise, double HandleFactor)
{
    TExactParts parts;
    const double step = Clockwise ? StepDegrees : -StepDegrees;
    // Direction of travel along the tangent: with the angle or against it.
    const double sense = Clockwise ? 1.0 : -1.0;
    // at gives the point at StartDegrees + Index * step, pushed along the ellipse tangent (-Rx sin
    // t, Ry cos t) by HandleSense * HandleFactor; HandleSense 0 gives the point on the ellipse
    // itself.
    auto at = [&](int Index, double HandleSense) {
        double degrees = std::fmod(StartDegrees + Index * step, 360.0);
        // fmod keeps the sign of its input, so negative angles are lifted into 0 to 360.
        if (degrees < 0)
            degrees += 360;
        const double t = degrees * std::numbers::pi / 180;
        const double x = Cx + Rx * std::cos(t);
        const double y = Cy + Ry * std::sin(t);
        return Milli(ToMilli(x + HandleSense * HandleFactor * -Rx * std::sin(t)),
                     ToMilli(y + HandleSense * HandleFactor * Ry * std::cos(t)));
    };
    // Each joint is computed from the same index in both parts that share it, so neighbouring
    // parts meet exactly despite rounding.
    for (int k = 0; k < Count; ++k)
        parts.push_back(ExactCurve(at(k, 0), at(k, sense), at(k + 1, -sense), at(k + 1, 0)));
    return parts;
}

TExactParts EllipseArcs45(double Cx, double Cy, double Rx, double Ry, int StartDegrees, int Count, bool Clockwise)
{
    return EllipseArcs(Cx, Cy, Rx, Ry, StartDegrees, 45, Count, Clockwise, ArcHandle45);
}

TExactParts SmoothCurves(std::initializer_list<TSmoothKnot> Knots)
{
    return SmoothCurves(std::vector<TSmoothKnot>(Knots));
}

TExactParts SmoothCurves(const std::vector<TSmoothKnot>& Knots)
{
    const std::vector<TSmoothKnot>& knots = Knots;
    const size_t n = knots.size();
    auto x = [&](size_t i) { return Plain(knots[i].P.X) / 1000.0; };
    auto y = [&](size_t i) { return Plain(knots[i].P.Y) / 1000.0; };
    // The unit tangent at knot i.
    auto tangent = [&](size_t i) {
        double dx = knots[i].Dx;
        double dy = knots[i].Dy;
        if (dx == 0 && dy == 0) {
            // An end knot has only one neighbour, so it must bring its own tangent; an interior
            // knot defaults to the chord between its neighbours.
            if (i == 0 || i + 1 == n)
                throw std::invalid_argument("end knot without a tangent");
            dx = x(i + 1) - x(i - 1);
            dy = y(i + 1) - y(i - 1);
        }
        const double length = std::hypot(dx, dy);
        return std::pair{dx / length, dy / length};
    };
    auto point = [](double X, double Y) {
        return Milli(int32_t(std::lround(X * 1000)), int32_t(std::lround(Y * 1000)));
    };
    TExactParts parts;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double third = std::hypot(x(i + 1) - x(i), y(i + 1) - y(i)) / 3;
        const auto [ax, ay] = tangent(i);
        const auto [bx, by] = tangent(i + 1);
        parts.push_back(ExactCurve(knots[i].P, point(x(i) + third * ax, y(i) + third * ay),
                                   point(x(i + 1) - third * bx, y(i + 1) - third * by), knots[i + 1].P));
    }
    return parts;
}

TOutlineSteps& TOutlineSteps::CurveTo(const TExactPoint& P, double Dx0, double Dy0, double Dx1, double Dy1)
{
    // Both knots are end knots here, so a zero tangent at either end throws.
    return Append(SmoothCurves({{FCurrent, Dx0, Dy0}, {P, Dx1, Dy1}}));
}

TOutlineSteps& TOutlineSteps::SmoothTo(double Dx, double Dy, std::initializer_list<TSmoothKnot> Knots)
{
    std::vector<TSmoothKnot> knots{{FCurrent, Dx, Dy}};
    knots.insert(knots.end(), Knots.begin(), Knots.end());
    return Append(SmoothCurves(knots));
}

TOutlineSteps& TOutlineSteps::ArcAlong(double Cx, double Cy, double Rx, double Ry, double FromDegrees,
                                       double ToDegrees, int Count)
{
    const double step = (ToDegrees - FromDegrees) / Count;
    // Handle factor 4/3 tan(step / 4), with degrees turned into radians over 720 rather than 180;
    // a 90-degree step gives 4/3 tan(22.5°), about 0.552.
    const double factor = 4.0 / 3 * std::tan(std::abs(step) * std::numbers::pi / 720);
    // The sign of step chooses the direction, and EllipseArcs receives only its size.
    TExactParts arcs = EllipseArcs(Cx, Cy, Rx, Ry, FromDegrees, std::abs(step), Count, step > 0, factor);
    if (!arcs.empty())
        arcs.front().Ps = FCurrent;
    return Append(arcs);
}

TOutlineSteps& TOutlineSteps::Append(const TExactParts& Parts)
{
    // An empty list leaves FCurrent where it is.
    if (Parts.empty())
        return *this;
    FParts.insert(FParts.end(), Parts.begin(), Parts.end());
    FCurrent = Parts.back().Pe;
    return *this;
}

namespace {

void Shift(TExactPoint& P, int32_t Dx, int32_t Dy)
{
    // Rebuilt from plain thousandths, so the shifted point carries no handle term.
    P = Milli(Plain(P.X) + Dx, Plain(P.Y) + Dy);
}

// Moves the end of Part to P and its second control point with it.
void MoveEnd(TExactPart& Part, const TExactPoint& P)
{
    if (Part.Kind != pptLine)
        Shift(Part.S2, Plain(P.X) - Plain(Part.Pe.X), Plain(P.Y) - Plain(Part.Pe.Y));
    Part.Pe = P;
}

}  // namespace

TOutlineSteps& TOutlineSteps::EndAt(const TExactPoint& P)
{
    if (!FParts.empty())
        MoveEnd(FParts.back(), P);
    FCurrent = P;
    return *this;
}

void MoveRunEnds(TExactParts& Parts, const TExactPoint& Start, const TExactPoint& End)
{
    if (Parts.empty())
        return;
    // Reversing the first part lets MoveEnd, which only touches the end and S2, move the start
    // together with S1; reversing back restores the direction. On a one-part run, both ends are
    // moved.
    TExactPart first = Reversed(Parts.front());
    MoveEnd(first, Start);
    Parts.front() = Reversed(first);
    MoveEnd(Parts.back(), End);
}

TExactParts MirrorClosed(const TExactParts& Half)
{
    TExactParts whole = Half;
    // Half's MirrorX image, taken backwards from its last part, is appended after Half to close
    // the outline.
    const TExactParts mirrored = MappedPartsBackwards(Half, TSquareSymmetry::MirrorX, int(Half.size()) - 1);
    whole.insert(whole.end(), mirrored.begin(), mirrored.end());
    return whole;
}

void MoveJoint(TExactParts& Parts, int Index, const TExactPoint& P)
{
    const size_t n = Parts.size();
    // Index names the joint at the end of part Index, so MoveJoint(parts, 11, P) moves the end of
    // part 11 and the start of part 12, each with its neighbouring control. The modulo makes the
    // last index the joint where the final part meets part 0.
    TExactPart& before = Parts[size_t(Index) % n];
    TExactPart& after = Parts[(size_t(Index) + 1) % n];
    TExactPart reversed = Reversed(after);
    MoveEnd(reversed, P);
    MoveEnd(before, P);
    // With a single part, both references are the same part; the reversed copy is dropped and only
    // the end moves.
    if (&after != &before)
        after = Reversed(reversed);
}

namespace {

TExactPoint Turned(const TExactPoint& P, double Cos, double Sin)
{
    // Turns about the square's centre (0.5, 0.5), clockwise on a y-down page for positive degrees.
    // Example at 90 degrees: (1, 0.5) is (0.5, 0) from the centre, becomes (0, 0.5) and lands at
    // (0.5, 1), so east goes to south.
    const double x = Plain(P.X) / 1000.0 - 0.5;
    const double y = Plain(P.Y) / 1000.0 - 0.5;
    return Milli(ToMilli(0.5 + x * Cos - y * Sin), ToMilli(0.5 + x * Sin + y * Cos));
}

}  // namespace

TExactParts TurnedParts(const TExactParts& Parts, double Degrees)
{
    const double t = Degrees * std::numbers::pi / 180;
    const double cos = std::cos(t);
    const double sin = std::sin(t);
    TExactParts turned;
    for (TExactPart part : Parts) {
        part.Ps = Turned(part.Ps, cos, sin);
        // A line's controls are left as they are; only its ends turn.
        if (part.Kind != pptLine) {
            part.S1 = Turned(part.S1, cos, sin);
            part.S2 = Turned(part.S2, cos, sin);
        }
        part.Pe = Turned(part.Pe, cos, sin);
        turned.push_back(part);
    }
    return turned;
}

namespace {

struct TXY {
    double X;
    double Y;
};

TXY Xy(const TExactPoint& P)
{
    return {Plain(P.X) / 1000.0, Plain(P.Y) / 1000.0};
}

TXY Lerp(const TXY& A, const TXY& B, double T)
{
    return {A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T};
}

TExactPoint Rounded(const TXY& P)
{
    return Milli(ToMilli(P.X), ToMilli(P.Y));
}

}  // namespace

TExactParts SplitCurve(const TExactPart& Part, double T)
{
    const TXY p0 = Xy(Part.Ps), p1 = Xy(Part.S1), p2 = Xy(Part.S2), p3 = Xy(Part.Pe);
    // De Casteljau at T. Both halves share one rounded middle point, so they join exactly; the
    // other inner points are rounded to thousandths separately.
    const TXY a = Lerp(p0, p1, T), b = Lerp(p1, p2, T), c = Lerp(p2, p3, T);
    const TXY d = Lerp(a, b, T), e = Lerp(b, c, T);
    const TExactPoint middle = Rounded(Lerp(d, e, T));
    return {ExactCurve(Part.Ps, Rounded(a), Rounded(d), middle), ExactCurve(middle, Rounded(e), Rounded(c), Part.Pe)};
}

TExactPart MergedCurves(const TExactPart& First, const TExactPart& Second)
{
    const TXY p0 = Xy(First.Ps), s1 = Xy(First.S1), s2 = Xy(Second.S2), p3 = Xy(Second.Pe);
    const TXY m = Xy(First.Pe);
    const double first = std::hypot(m.X - p0.X, m.Y - p0.Y);
    const double second = std::hypot(p3.X - m.X, p3.Y - m.Y);
    // The joint's share of the total chord length stands in for the split parameter. The controls
    // are stretched from the ends by 1/t and 1/(1-t), undoing a split's interpolation; with chords
    // 1 and 3, t is 0.25, giving factors 4 and 4/3.
    const double t = first / (first + second);
    return ExactCurve(First.Ps, Rounded(Lerp(p0, s1, 1 / t)), Rounded(Lerp(p3, s2, 1 / (1 - t))), Second.Pe);
}

namespace {

TExactCoord Clamped(const TExactCoord& C)
{
    // Clamped to 0 through 1000 and returned as a plain coordinate.
    return {std::clamp(Plain(C), 0, 1000), 0, 0};
}

}  // namespace

void KeepControlsInSquare(TExactParts& Parts)
{
    for (TExactPart& part : Parts) {
        // Only the controls of curves are clamped; end points and lines are left as they are, so
        // an end outside the square stays there.
        if (part.Kind == pptLine)
            continue;
        part.S1 = {Clamped(part.S1.X), Clamped(part.S1.Y)};
        part.S2 = {Clamped(part.S2.X), Clamped(part.S2.Y)};
    }
}
