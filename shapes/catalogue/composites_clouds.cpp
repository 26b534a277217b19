// The three clouds with weather below them. They share one cloud: the
// cloud of the lightning form scaled in height to each form's bottom line.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

#include <cmath>

namespace {

constexpr int32_t LightningCloudBottom = 488;

// A flat bottom from right to left, then thirteen billows back over the top.
TExactParts LightningCloud()
{
    return {
        ExactLine(Milli(1000, 488), Milli(0, 488)),
        ExactCurve(Milli(0, 488), Milli(17, 425), Milli(47, 390), Milli(88, 381)),
        ExactCurve(Milli(88, 381), Milli(92, 236), Milli(141, 164), Milli(234, 164)),
        ExactCurve(Milli(234, 164), Milli(246, 164), Milli(257, 165), Milli(267, 169)),
        ExactCurve(Milli(267, 169), Milli(277, 119), Milli(298, 78), Milli(331, 46)),
        ExactCurve(Milli(331, 46), Milli(362, 15), Milli(398, 0), Milli(437, 0)),
        ExactCurve(Milli(437, 0), Milli(492, 0), Milli(542, 28), Milli(587, 84)),
        ExactCurve(Milli(587, 84), Milli(614, 62), Milli(644, 52), Milli(676, 52)),
        ExactCurve(Milli(676, 52), Milli(757, 52), Milli(803, 112), Milli(814, 232)),
        ExactCurve(Milli(814, 232), Milli(822, 228), Milli(831, 227), Milli(842, 227)),
        ExactCurve(Milli(842, 227), Milli(873, 227), Milli(898, 239), Milli(916, 264)),
        ExactCurve(Milli(916, 264), Milli(934, 289), Milli(943, 322), Milli(943, 364)),
        ExactCurve(Milli(943, 364), Milli(943, 375), Milli(943, 388), Milli(941, 403)),
        ExactCurve(Milli(941, 403), Milli(977, 415), Milli(996, 443), Milli(1000, 488)),
    };
}

TExactPoint ScaledY(const TExactPoint& P, int32_t Bottom)
{
    const double y = double(P.Y.Milli) * Bottom / LightningCloudBottom;
    return Milli(P.X.Milli, int32_t(std::lround(y)));
}

// The cloud with its bottom line at Bottom thousandths: every y of the
// lightning cloud times Bottom / 0.488, rounded to thousandths.
TExactParts Cloud(int32_t Bottom)
{
    TExactParts parts = LightningCloud();
    for (TExactPart& part : parts) {
        part.Ps = ScaledY(part.Ps, Bottom);
        part.S1 = ScaledY(part.S1, Bottom);
        part.S2 = ScaledY(part.S2, Bottom);
        part.Pe = ScaledY(part.Pe, Bottom);
    }
    return parts;
}

void AddCloud(TCompositeOutlines& Outlines, int32_t Bottom)
{
    Outlines.Add(Cloud(Bottom));
    Outlines.GivenInnerRect(0.17f, 0.18f, 0.64f, 0.334f);
}

// A five-armed flake leaning a little clockwise, squeezed across: each arm a
// bar with a square end, from the upper corner of the right arm's end round.
TExactParts Snowflake()
{
    return CornerOutline({Milli(653, 722), Milli(649, 752), Milli(603, 740), Milli(609, 807), Milli(589, 811),
                          Milli(582, 744), Milli(540, 773), Milli(531, 746), Milli(573, 717), Milli(541, 668),
                          Milli(556, 647), Milli(588, 696), Milli(611, 636), Milli(629, 650), Milli(607, 710)});
}

// Rain drops with a pointed top leaning right; the two differ only in how
// their round bottoms are divided.
TExactParts RainDrop()
{
    return {
        ExactCurve(Milli(631, 644), Milli(625, 675), Milli(621, 710), Milli(621, 750)),
        ExactCurve(Milli(621, 750), Milli(621, 787), Milli(610, 806), Milli(588, 806)),
        ExactCurve(Milli(588, 806), Milli(565, 806), Milli(554, 790), Milli(554, 758)),
        ExactCurve(Milli(554, 758), Milli(554, 711), Milli(580, 673), Milli(631, 644)),
    };
}

TExactParts RainDropInFive()
{
    return {
        ExactCurve(Milli(376, 644), Milli(371, 669), Milli(368, 694), Milli(367, 720)),
        ExactCurve(Milli(367, 720), Milli(367, 750), Milli(365, 769), Milli(363, 777)),
        ExactCurve(Milli(363, 777), Milli(359, 796), Milli(349, 806), Milli(333, 806)),
        ExactCurve(Milli(333, 806), Milli(311, 806), Milli(299, 790), Milli(299, 758)),
        ExactCurve(Milli(299, 758), Milli(299, 710), Milli(325, 672), Milli(376, 644)),
    };
}

}  // namespace

void AddFormWolkeSchnee(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    AddCloud(outlines, 516);
    const TExactParts flake = Snowflake();
    outlines.Add(flake);
    outlines.Add(MovedParts(flake, -253, 0));
    outlines.Add(MovedParts(flake, -133, 189));
    outlines.Add(MovedParts(flake, -386, 189));
}

void AddFormWolkeRegen(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    AddCloud(outlines, 525);
    outlines.Add(RainDrop());
    outlines.Add(RainDropInFive());
    outlines.Add(MovedParts(RainDrop(), -133, 194));
    outlines.Add(MovedParts(RainDropInFive(), -134, 194));
}

void AddFormWolkeBlitz(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    AddCloud(outlines, LightningCloudBottom);
    outlines.Add(CornerOutline({Milli(573, 718), Milli(394, 1000), Milli(450, 780), Milli(350, 748), Milli(434, 566),
                                Milli(522, 566), Milli(466, 688)}));
}
