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

// The curved diamond: the upper right and lower left quarters as listed,
// the others their images about y = 0.5, run backwards.
void AddFormForm23(TGPExtPolygon& Outline)
{
    const TExactParts upperRight{ExactCurve(Milli(506, 1), Milli(569, 2), Milli(635, 33), Milli(703, 95)),
                                 ExactCurve(Milli(703, 95), Milli(746, 135), Milli(798, 196), Milli(859, 279)),
                                 ExactCurve(Milli(859, 279), Milli(894, 326), Milli(928, 372), Milli(963, 419)),
                                 ExactCurve(Milli(963, 419), Milli(988, 455), Milli(1000, 482), Milli(1000, 500))};
    const TExactParts lowerLeft{ExactCurve(Milli(506, 999), Milli(442, 1000), Milli(376, 970), Milli(307, 911)),
                                ExactCurve(Milli(307, 911), Milli(262, 871), Milli(208, 811), Milli(146, 729)),
                                ExactCurve(Milli(146, 729), Milli(79, 641), Milli(43, 593), Milli(38, 587)),
                                ExactCurve(Milli(38, 587), Milli(13, 549), Milli(0, 520), Milli(0, 500))};
    TExactParts all = upperRight;
    for (const TExactParts& run : {MappedPartsBackwards(upperRight, TSquareSymmetry::MirrorY, 3), lowerLeft,
                                   MappedPartsBackwards(lowerLeft, TSquareSymmetry::MirrorY, 3)})
        all.insert(all.end(), run.begin(), run.end());
    AppendParts(Outline, all);
    Outline.CalcInnerRect();
}

// The knobbed star: the upper right flank as listed, the lower right its
// image about y = 0.5 (but the joint after part 8, 0.001 higher), the left
// half the right half's image about x = 0.5, all run backwards.
void AddFormForm25(TGPExtPolygon& Outline)
{
    const TExactParts flank{ExactCurve(Milli(500, 0), Milli(588, 245), Milli(649, 367), Milli(685, 367)),
                            ExactCurve(Milli(685, 367), Milli(695, 367), Milli(705, 358), Milli(714, 340)),
                            ExactCurve(Milli(714, 340), Milli(727, 313), Milli(739, 287), Milli(752, 261)),
                            ExactCurve(Milli(752, 261), Milli(765, 234), Milli(775, 222), Milli(783, 223)),
                            ExactCurve(Milli(783, 223), Milli(792, 224), Milli(800, 234), Milli(808, 252)),
                            ExactCurve(Milli(808, 252), Milli(817, 274), Milli(825, 295), Milli(833, 316)),
                            ExactCurve(Milli(833, 316), Milli(858, 372), Milli(914, 433), Milli(1000, 500))};
    TExactParts right = flank;
    const TExactParts lower = MappedPartsBackwards(flank, TSquareSymmetry::MirrorY, 6);
    right.insert(right.end(), lower.begin(), lower.end());
    right[8].Pe = right[9].Ps = Milli(808, 747);
    TExactParts all = right;
    const TExactParts left = MappedPartsBackwards(right, TSquareSymmetry::MirrorX, 13);
    all.insert(all.end(), left.begin(), left.end());
    AppendParts(Outline, all);
    Outline.CalcInnerRect();
}
