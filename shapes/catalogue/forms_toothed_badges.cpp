// Badges with six teeth along the bottom edge and six along the top, sides
// swelling in two bulges about a waist and a shoulder at each corner: blunt
// teeth on straight flanks, or pointed ones. The lower half is drawn, the
// upper half is its half turn but for the parts named where it differs.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <cmath>

namespace {

// A near-straight cubic part to P: control points a third of the way along.
void StraightTo(TOutlineSteps& Steps, int32_t X, int32_t Y)
{
    const double dx = X - Steps.Current().X.Milli;
    const double dy = Y - Steps.Current().Y.Milli;
    Steps.CurveTo(Milli(X, Y), dx, dy, dx, dy);
}

TExactPoint Along(const TExactPoint& From, const TExactPoint& To, double Share)
{
    return Milli(int32_t(std::lround(From.X.Milli + (To.X.Milli - From.X.Milli) * Share)),
                 int32_t(std::lround(From.Y.Milli + (To.Y.Milli - From.Y.Milli) * Share)));
}

void StraightTo(TOutlineSteps& Steps, const TExactPoint& P)
{
    StraightTo(Steps, P.X.Milli, P.Y.Milli);
}

// How a blunt tooth's flanks are drawn; most rise from the root by a curve
// and two lines and fall by two lines and a curve.
struct TBluntTooth {
    TExactPoint Tip;
    TExactPoint Root;  // the root after the tooth
    bool CurveOut = true;
    bool OneRisingLine = false;
    bool CurvedDescent = false;
};

// From the root at the current point over the tooth to the next root: up
// the rising flank, two curves over the rounded tip (level at the tip
// itself), down the other flank and into the root, a sharp corner.
void BluntTooth(TOutlineSteps& Steps, const TBluntTooth& Tooth)
{
    const TExactPoint root = Steps.Current();
    const TExactPoint& tip = Tooth.Tip;
    if (Tooth.CurveOut)
        StraightTo(Steps, Along(root, tip, 0.15));
    else
        // The first line ends where the opposite tooth's turned image bends.
        Steps.LineTo(Milli(199, 850));
    if (!Tooth.OneRisingLine)
        Steps.LineTo(Along(root, tip, Tooth.CurveOut ? 0.5 : 0.65));
    Steps.LineTo(Along(root, tip, 0.82));
    const double rx = tip.X.Milli - root.X.Milli, ry = tip.Y.Milli - root.Y.Milli;
    const TExactPoint fall = Along(Tooth.Root, tip, 0.82);
    Steps.CurveTo(tip, rx, ry, -1, 0);
    Steps.CurveTo(fall, -1, 0, Tooth.Root.X.Milli - tip.X.Milli, Tooth.Root.Y.Milli - tip.Y.Milli);
    for (const double share : {0.5, 0.15}) {
        const TExactPoint p = Along(Tooth.Root, tip, share);
        if (Tooth.CurvedDescent)
            StraightTo(Steps, p);
        else
            Steps.LineTo(p);
    }
    StraightTo(Steps, Tooth.Root);
}

// Parts 0 to 75: from the start down the right side over its bulge and
// shoulder, six blunt teeth from right to left, the left shoulder and up
// the left bulge.
TExactParts BluntTeethLowerHalf()
{
    TOutlineSteps s(Milli(987, 465));
    s.SmoothTo(-0.4, 1, {Knot(977, 494), Knot(975, 500, 0, 1)});
    s.LineTo(Milli(975, 504));
    s.SmoothTo(0, 1, {Knot(980, 523), Knot(986, 546), Knot(990, 572), Knot(994, 599), Knot(996, 649, 0, 1),
                      Knot(995, 709), Knot(987, 725), Knot(976, 735), Knot(950, 737, -1, 0)});
    s.LineTo(Milli(941, 735));
    s.CurveTo(Milli(917, 728), -1, -0.25, -1, -0.3);
    s.LineTo(Milli(909, 725));
    s.CurveTo(Milli(892, 720), -1, -0.3, -1, -0.3);
    BluntTooth(s, {Milli(837, 890), Milli(765, 823)});
    BluntTooth(s, {Milli(704, 966), Milli(632, 875)});
    BluntTooth(s, {Milli(567, 1000), Milli(500, 891)});
    s.LineTo(Milli(499, 891));
    BluntTooth(s, {Milli(429, 1000), Milli(362, 874), true, true});
    BluntTooth(s, {Milli(292, 965), Milli(229, 820)});
    BluntTooth(s, {Milli(162, 885), Milli(103, 714), false, false, true});
    s.SmoothTo(-1, 0.3, {Knot(87, 720, -1, 0.3)});
    s.LineTo(Milli(79, 723)).LineTo(Milli(71, 725));
    s.SmoothTo(-1, 0.2, {Knot(38, 729), Knot(11, 723), Knot(4, 704), Knot(0, 679, 0, -1), Knot(2, 617),
                         Knot(5, 578, 0.1, -1)});
    s.LineTo(Milli(6, 569)).LineTo(Milli(8, 560));
    s.CurveTo(Milli(16, 527), 0.2, -1, 0.25, -1);
    return s.Parts();
}

// Parts 0 to 34: from the start down the right side, the shoulder, the six
// teeth from right to left, the left shoulder and up the left side to the
// waist. Every root is a short flat notch between two inward corners.
TExactParts SharpTeethLowerHalf()
{
    TOutlineSteps s(Milli(997, 408));
    s.SmoothTo(-0.1, 1, {Knot(982, 481), Knot(975, 500, -0.2, 1)});
    StraightTo(s, 975, 510);
    s.SmoothTo(0, 1, {Knot(996, 660, 0, 1), Knot(994, 717, -0.1, 1)});
    s.SmoothTo(-1, 0.27, {Knot(967, 724), Knot(894, 706, -1, -0.25)});
    // Tooth 1 rises in two parts, teeth 2 to 5 in one, tooth 6 in two and
    // falls in two.
    StraightTo(s, 890, 711);
    StraightTo(s, 870, 800);
    StraightTo(s, 853, 890);
    StraightTo(s, 768, 806);
    StraightTo(s, 764, 808);
    StraightTo(s, 711, 967);
    StraightTo(s, 635, 855);
    StraightTo(s, 630, 856);
    StraightTo(s, 569, 1000);
    StraightTo(s, 500, 871);
    s.LineTo(Milli(495, 871));
    StraightTo(s, 426, 1000);
    StraightTo(s, 365, 856);
    StraightTo(s, 360, 854);
    StraightTo(s, 284, 965);
    StraightTo(s, 232, 806);
    StraightTo(s, 227, 803);
    StraightTo(s, 185, 845);
    StraightTo(s, 142, 886);
    StraightTo(s, 124, 796);
    StraightTo(s, 106, 706);
    StraightTo(s, 102, 701);
    s.SmoothTo(-1, 0.25, {Knot(55, 717), Knot(2, 708, -0.9, -0.44)});
    s.SmoothTo(-0.03, -1, {Knot(0, 649, 0, -1), Knot(3, 592, 0.1, -1), Knot(11, 541), Knot(25, 500, 0.2, -1)});
    return s.Parts();
}

}  // namespace

void AddFormForm19(TGPExtPolygon& Outline)
{
    const TExactParts lower = BluntTeethLowerHalf();
    TExactParts upper = MappedParts(lower, TSquareSymmetry::HalfTurn, 0);
    // The halves meet at the two named points, 0.008 from each other's
    // images; the image of the first rising line of the last tooth is a
    // curve with its control points on that line.
    MoveRunEnds(upper, Milli(16, 527), Milli(987, 465));
    upper[56] = ExactCurve(upper[56].Ps, Milli(771, 180), Milli(781, 170), upper[56].Pe);
    AppendParts(Outline, Joined({lower, upper}));
    Outline.CalcInnerRect();
}

void AddFormForm20(TGPExtPolygon& Outline)
{
    TExactParts lower = SharpTeethLowerHalf();
    KeepControlsInSquare(lower);
    const TExactParts turned(lower.begin() + 2, lower.begin() + 33);
    AppendParts(Outline, Joined({lower, MappedParts(turned, TSquareSymmetry::HalfTurn, 0)}));
    Outline.CalcInnerRect();
}
