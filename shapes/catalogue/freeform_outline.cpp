/*
 * Turns lists of knots into exact outline parts, and supplies helpers that build or combine runs.
 * Build walks the knots in order. It emits a line where a knot is marked LineOut, and otherwise a
 * cubic whose controls sit a third of the chord out along the end tangents, rounded to
 * thousandths. FreeformClosed, FreeformRun and StraightCurves all go through Build. Joined and
 * MovedParts concatenate and shift runs, while Lobe and LobeThrough fit a circle and hand the
 * sweep to TOutlineSteps, so the arc ends land exactly on the given points.
 */
#include "shapes/catalogue/freeform_outline.h"

#include "shapes/catalogue/outline_steps.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

using TDir = std::pair<double, double>;

TDir Unit(double Dx, double Dy)
{
    const double length = std::hypot(Dx, Dy);
    // A zero-length direction stays (0, 0), so a control built from it falls on its own knot
    // rather than dividing by zero.
    if (length == 0)
        return {0, 0};
    return {Dx / length, Dy / length};
}

TDir Chord(const TFreeKnot& A, const TFreeKnot& B)
{
    return Unit(double(B.X - A.X), double(B.Y - A.Y));
}

TExactPoint Point(const TFreeKnot& K)
{
    return Milli(K.X, K.Y);
}

// Knots with their neighbours; Closed wraps around.
TExactParts Build(const std::vector<TFreeKnot>& Knots, bool Closed)
{
    const size_t n = Knots.size();
    TExactParts parts;
    if (n < 2)
        return parts;
    // at wraps, so on a closed run the last part goes from knot n-1 back to knot 0; previous and
    // next return null past the ends of an open run instead.
    auto at = [&](size_t i) -> const TFreeKnot& { return Knots[i % n]; };
    auto previous = [&](size_t i) -> const TFreeKnot* {
        if (i > 0)
            return &Knots[i - 1];
        return Closed ? &Knots[n - 1] : nullptr;
    };
    auto next = [&](size_t i) -> const TFreeKnot* {
        if (i + 1 < n)
            return &Knots[i + 1];
        return Closed ? &Knots[0] : nullptr;
    };
    // The tangent at knot i on its way in (In) or out.
    auto tangent = [&](size_t i, bool In) -> TDir {
        const TFreeKnot& k = Knots[i];
        // A cusp arrives along the reverse of its given direction, so the incoming control lies on
        // the same side as the outgoing one and the outline doubles back; this is checked before
        // the given tangent is used.
        if (k.Cusp && In)
            return Unit(-k.Dx, -k.Dy);
        if (k.Dx != 0 || k.Dy != 0)
            return Unit(k.Dx, k.Dy);
        const TFreeKnot* before = previous(i);
        const TFreeKnot* after = next(i);
        // An open run's end knot without a tangent has only one neighbour and follows the chord to
        // it.
        if (!before)
            return Chord(k, *after);
        if (!after)
            return Chord(*before, k);
        // Without a given direction, a corner uses each side's own chord. Otherwise a straight
        // part arriving or leaving fixes the tangent, so the curve meets the line smoothly.
        // Otherwise the tangent is the chord between the two neighbours.
        if (k.Corner)
            return In ? Chord(*before, k) : Chord(k, *after);
        if (before->LineOut)
            return Chord(*before, k);
        if (k.LineOut)
            return Chord(k, *after);
        return Chord(*before, *after);
    };
    const size_t count = Closed ? n : n - 1;
    for (size_t i = 0; i < count; ++i) {
        const TFreeKnot& a = at(i);
        const TFreeKnot& b = at(i + 1);
        if (a.LineOut) {
            parts.push_back(ExactLine(Point(a), Point(b)));
            continue;
        }
        // Example: from (0, 0) to (300, 0) with both tangents (1, 0), third is 100 and the
        // controls land at (100, 0) and (200, 0).
        const double third = std::hypot(double(b.X - a.X), double(b.Y - a.Y)) / 3;
        const auto [ax, ay] = tangent(i, false);
        // The modulo only takes effect on a closed run, where the last part ends at knot 0.
        const auto [bx, by] = tangent((i + 1) % n, true);
        parts.push_back(ExactCurve(Point(a),
                                   Milli(int32_t(std::lround(a.X + third * ax)), int32_t(std::lround(a.Y + third * ay))),
                                   Milli(int32_t(std::lround(b.X - third * bx)), int32_t(std::lround(b.Y - third * by))),
                                   Point(b)));
    }
    return parts;
}

}  // namespace

TExactParts FreeformClosed(const std::vector<TFreeKnot>& Knots)
{
    return Build(Knots, true);
}

TExactParts FreeformRun(const std::vector<TFreeKnot>& Knots)
{
    return Build(Knots, false);
}

TExactParts StraightCurves(const std::vector<TExactPoint>& Corners)
{
    std::vector<TFreeKnot> knots;
    for (const TExactPoint& corner : Corners)
        knots.push_back(CornerCv(corner.X.Milli, corner.Y.Milli));
    return FreeformClosed(knots);
}

TExactParts Joined(std::initializer_list<TExactParts> Runs)
{
    TExactParts parts;
    for (const TExactParts& run : Runs)
        parts.insert(parts.end(), run.begin(), run.end());
    return parts;
}

namespace {

TExactPoint Moved(const TExactPoint& P, int32_t Dx, int32_t Dy)
{
    // Only Milli changes, so the copy keeps every other field of each coordinate.
    TExactPoint q = P;
    q.X.Milli += Dx;
    q.Y.Milli += Dy;
    return q;
}

}  // namespace

TExactParts MovedParts(const TExactParts& Parts, int32_t Dx, int32_t Dy)
{
    TExactParts moved;
    for (const TExactPart& part : Parts)
        moved.push_back({part.Kind, Moved(part.Ps, Dx, Dy), Moved(part.S1, Dx, Dy), Moved(part.S2, Dx, Dy),
                         Moved(part.Pe, Dx, Dy)});
    return moved;
}


namespace {

struct TCircle {
    double Cx;
    double Cy;
    double R;
};

double X(const TExactPoint& P)
{
    return P.X.Milli / 1000.0;
}

double Y(const TExactPoint& P)
{
    return P.Y.Milli / 1000.0;
}

// Clockwise arcs of Circle from A to B.
TExactParts ArcsOf(const TCircle& Circle, const TExactPoint& A, const TExactPoint& B, int Count)
{
    constexpr double degrees = 180 / std::numbers::pi;
    const double from = std::atan2(Y(A) - Circle.Cy, X(A) - Circle.Cx) * degrees;
    double to = std::atan2(Y(B) - Circle.Cy, X(B) - Circle.Cx) * degrees;
    // Raising to above from makes the sweep run with increasing angle, which is clockwise on a
    // y-down page; if A and B coincide, the sweep is a full 360 degrees.
    while (to <= from)
        to += 360;
    TOutlineSteps steps(A);
    // ArcAlong starts at A, and EndAt snaps the computed last end, with its control, onto B,
    // absorbing rounding.
    steps.ArcAlong(Circle.Cx, Circle.Cy, Circle.R, Circle.R, from, to, Count).EndAt(B);
    return steps.Parts();
}

}  // namespace

TExactParts Lobe(const TExactPoint& A, const TExactPoint& B, double Sagitta, int Count)
{
    const double dx = X(B) - X(A);
    const double dy = Y(B) - Y(A);
    const double chord = std::hypot(dx, dy);
    const double s = Sagitta * chord;
    // Radius from chord and sagitta: for chord 1 and Sagitta 0.5, s is 0.5 and r is (0.25 + 0.25)
    // / 1 = 0.5, a half circle centred on the chord's midpoint.
    const double r = (chord * chord / 4 + s * s) / (2 * s);
    // Outwards of a clockwise outline lies to the left of the travel.
    const double nx = dy / chord;
    const double ny = -dx / chord;
    // The centre lies r - s from the chord's midpoint, on the side opposite the bulge.
    const TCircle circle{(X(A) + X(B)) / 2 - nx * (r - s), (Y(A) + Y(B)) / 2 - ny * (r - s), r};
    return ArcsOf(circle, A, B, Count);
}

TExactParts LobeThrough(const TExactPoint& A, const TExactPoint& M, const TExactPoint& B, int CountAM, int CountMB)
{
    const double ax = X(A), ay = Y(A), bx = X(M), by = Y(M), cx = X(B), cy = Y(B);
    // Circumcentre of the three points; d is four times the signed area of their triangle.
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    const TCircle circle{ux, uy, std::hypot(ax - ux, ay - uy)};
    // Both sweeps share one circle, so the arcs meet at M with a common tangent.
    return Joined({ArcsOf(circle, A, M, CountAM), ArcsOf(circle, M, B, CountMB)});
}
