// The label shield and the plain curved frames among the later badges.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

// A label with convex sides and a cusp in the middle of its top and bottom
// edges, through its listed points; the top edge is the bottom edge
// mirrored. The corners turn by about 48 degrees, the cusps by 132.
void AddFormSchild35(TGPExtPolygon& Outline)
{
    TOutlineSteps bottom(Milli(921, 800));
    bottom.SmoothTo(-0.707, 0.707, {Knot(783, 884), Knot(709, 867), Knot(641, 849), Knot(501, 1000, -0.407, 0.914)});
    bottom.SmoothTo(-0.407, -0.914, {Knot(370, 856), Knot(306, 872), Knot(232, 889), Knot(79, 800, -0.707, -0.707)});
    // Beside (0.082, 0.764) the handles are short; a slightly steeper tangent
    // than the chord's keeps the join smooth once they are rounded.
    TOutlineSteps left(Milli(79, 800));
    left.SmoothTo(0.05, -1, {Knot(82, 764, -0.25, -1), Knot(61, 713), Knot(21, 661), Knot(0, 500), Knot(21, 341), Knot(61, 292),
                             Knot(82, 238), Knot(79, 200, -0.05, -1)});
    TOutlineSteps right(Milli(921, 200));
    right.SmoothTo(-0.05, 1, {Knot(919, 228), Knot(940, 291), Knot(979, 344), Knot(1000, 517), Knot(979, 670),
                              Knot(940, 716), Knot(919, 774), Knot(921, 800, 0.05, 1)});
    TExactParts all = bottom.Parts();
    all.insert(all.end(), left.Parts().begin(), left.Parts().end());
    const TExactParts top = MappedPartsBackwards(bottom.Parts(), TSquareSymmetry::MirrorY, 7);
    all.insert(all.end(), top.begin(), top.end());
    all.insert(all.end(), right.Parts().begin(), right.Parts().end());
    AppendParts(Outline, all);
    Outline.CalcInnerRect();
}

// The barrel: parabolic arches at top and bottom between two short sides.
void AddFormForm18(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactCurve(Milli(1000, 628), Milli(841, 876), Milli(675, 1000), Milli(501, 1000)),
                          ExactCurve(Milli(501, 1000), Milli(331, 1000), Milli(165, 883), Milli(0, 649)),
                          ExactLine(Milli(0, 649), Milli(0, 351)),
                          ExactCurve(Milli(0, 351), Milli(165, 117), Milli(331, 0), Milli(501, 0)),
                          ExactCurve(Milli(501, 0), Milli(675, 0), Milli(841, 124), Milli(1000, 372)),
                          ExactLine(Milli(1000, 372), Milli(1000, 628))});
    Outline.CalcInnerRect();
}

// The spindle, pointed at top and bottom.
void AddFormForm24(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactCurve(Milli(502, 0), Milli(553, 48), Milli(616, 92), Milli(689, 132)),
                          ExactCurve(Milli(689, 132), Milli(717, 148), Milli(760, 180), Milli(818, 227)),
                          ExactCurve(Milli(818, 227), Milli(848, 249), Milli(891, 281), Milli(946, 325)),
                          ExactCurve(Milli(946, 325), Milli(982, 359), Milli(1000, 426), Milli(1000, 526)),
                          ExactCurve(Milli(1000, 526), Milli(1000, 573), Milli(995, 609), Milli(984, 633)),
                          ExactCurve(Milli(984, 633), Milli(976, 652), Milli(962, 669), Milli(942, 684)),
                          ExactCurve(Milli(942, 684), Milli(914, 703), Milli(870, 735), Milli(812, 779)),
                          ExactCurve(Milli(812, 779), Milli(759, 823), Milli(716, 854), Milli(684, 871)),
                          ExactCurve(Milli(684, 871), Milli(649, 890), Milli(624, 904), Milli(609, 914)),
                          ExactCurve(Milli(609, 914), Milli(575, 937), Milli(539, 965), Milli(502, 1000)),
                          ExactCurve(Milli(502, 1000), Milli(454, 958), Milli(395, 916), Milli(324, 874)),
                          ExactCurve(Milli(324, 874), Milli(300, 861), Milli(257, 828), Milli(195, 777)),
                          ExactCurve(Milli(195, 777), Milli(163, 754), Milli(118, 721), Milli(60, 678)),
                          ExactCurve(Milli(60, 678), Milli(40, 661), Milli(25, 643), Milli(17, 622)),
                          ExactCurve(Milli(17, 622), Milli(6, 595), Milli(0, 558), Milli(0, 509)),
                          ExactCurve(Milli(0, 509), Milli(0, 452), Milli(6, 408), Milli(18, 378)),
                          ExactCurve(Milli(18, 378), Milli(27, 355), Milli(42, 335), Milli(64, 318)),
                          ExactCurve(Milli(64, 318), Milli(94, 298), Milli(140, 265), Milli(201, 219)),
                          ExactCurve(Milli(201, 219), Milli(229, 196), Milli(272, 164), Milli(329, 124)),
                          ExactCurve(Milli(329, 124), Milli(363, 104), Milli(387, 90), Milli(399, 81)),
                          ExactCurve(Milli(399, 81), Milli(431, 60), Milli(465, 33), Milli(502, 0))});
    Outline.CalcInnerRect();
}
