// Everyday things: the apple, the eye, the horseshoe, the cherries, the fish
// hook, the anchor and the bomb.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

// Builds the apple from two outlines, the small closed shape above the body first and then the
// body. Milli values are thousandths of the unit square, so Milli(733, 30) is the point (0.733,
// 0.03).
void AddFormApfel(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Five cubic parts that close on themselves. The run goes from (0.733, 0.03) down to the low
    // tip (0.443, 0.283) and back over the top through (0.727, 0).
    outlines.Add({
        ExactCurve(Milli(733, 30), Milli(733, 77), Milli(714, 125), Milli(675, 174)),
        ExactCurve(Milli(675, 174), Milli(635, 224), Milli(588, 256), Milli(533, 271)),
        ExactCurve(Milli(533, 271), Milli(515, 276), Milli(485, 280), Milli(443, 283)),
        ExactCurve(Milli(443, 283), Milli(446, 129), Milli(541, 35), Milli(727, 0)),
        ExactCurve(Milli(727, 0), Milli(731, 10), Milli(733, 19), Milli(733, 30)),
    });
    // Set straight after the first Add, as in every form in this file; all four values lie between
    // 0 and 1.
    outlines.GivenInnerRect(0.202f, 0.316f, 0.596f, 0.684f);
    // The body, clockwise from its right side: the bottom dips between two
    // low points, the top between the shoulders.
    outlines.Add(FreeformClosed({
        Cv(1000, 574, 0, 1), Cv(960, 760), Cv(860, 900), Cv(690, 1000, -1, 0), Cv(500, 962, -1, 0),
        Cv(309, 1000, -1, 0), Cv(140, 900), Cv(40, 760), Cv(0, 574, 0, -1), Cv(40, 420), Cv(130, 320),
        Cv(274, 285, 1, 0), Cv(400, 290), Cv(500, 318, 1, 0), Cv(600, 290), Cv(725, 285, 1, 0), Cv(870, 320),
        Cv(960, 420),
    }));
}

namespace {

// A crescent inside the almond's right end, run against the clock. It climbs its outer side from
// (0.915, 0.501) to the tip (0.599, 0.148), comes down the inner side through (0.736, 0.501) to
// the tip (0.599, 0.852), and returns.
TExactParts EyeWhite()
{
    return {
        ExactCurve(Milli(915, 501), Milli(879, 410), Milli(834, 335), Milli(778, 273)),
        ExactCurve(Milli(778, 273), Milli(723, 211), Milli(663, 170), Milli(599, 148)),
        ExactCurve(Milli(599, 148), Milli(641, 180), Milli(674, 228), Milli(699, 291)),
        ExactCurve(Milli(699, 291), Milli(724, 355), Milli(736, 425), Milli(736, 501)),
        ExactCurve(Milli(736, 501), Milli(736, 576), Milli(724, 645), Milli(699, 709)),
        ExactCurve(Milli(699, 709), Milli(674, 773), Milli(641, 820), Milli(599, 852)),
        ExactCurve(Milli(599, 852), Milli(663, 830), Milli(723, 789), Milli(778, 727)),
        ExactCurve(Milli(778, 727), Milli(834, 666), Milli(879, 590), Milli(915, 501)),
    };
}

}  // namespace

void AddFormAuge(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The almond, clockwise in eight cubic parts from its right corner (1, 0.501) through (0.5,
    // 1), the left corner (0, 0.501) and (0.5, 0). Away from the two corners, the control points
    // at each joint lie nearly on one line.
    outlines.Add({
        ExactCurve(Milli(1000, 501), Milli(948, 655), Milli(879, 776), Milli(792, 864)),
        ExactCurve(Milli(792, 864), Milli(703, 955), Milli(606, 1000), Milli(500, 1000)),
        ExactCurve(Milli(500, 1000), Milli(394, 1000), Milli(296, 955), Milli(207, 864)),
        ExactCurve(Milli(207, 864), Milli(121, 776), Milli(52, 655), Milli(0, 501)),
        ExactCurve(Milli(0, 501), Milli(52, 346), Milli(121, 224), Milli(207, 135)),
        ExactCurve(Milli(207, 135), Milli(296, 45), Milli(394, 0), Milli(500, 0)),
        ExactCurve(Milli(500, 0), Milli(606, 0), Milli(703, 45), Milli(792, 135)),
        ExactCurve(Milli(792, 135), Milli(879, 224), Milli(948, 346), Milli(1000, 501)),
    });
    outlines.GivenInnerRect(0.257f, 0.272f, 0.484f, 0.461f);
    const TExactParts white = EyeWhite();
    outlines.Add(white);
    // Mirroring reverses an outline's turning sense, and running the parts backwards restores it,
    // so both crescents wind the same way. The last argument picks the part the copy starts with,
    // as in the other mapped forms.
    outlines.Add(MappedPartsBackwards(white, TSquareSymmetry::MirrorX, 5));
}

namespace {

// Four slots down the right branch, from y 0.411 to 0.855, each run against the clock. Two
// straight ends cross the branch, joined by curved inner and outer sides. The first slot splits
// its outer side at x 0.93 with a straight piece 0.012 long, so it has six parts where the others
// have four.
std::vector<TExactParts> NailHoles()
{
    return {
        {
            ExactCurve(Milli(930, 454), Milli(930, 442), Milli(929, 427), Milli(928, 411)),
            ExactLine(Milli(928, 411), Milli(880, 414)),
            ExactCurve(Milli(880, 414), Milli(882, 445), Milli(882, 475), Milli(880, 505)),
            ExactLine(Milli(880, 505), Milli(928, 509)),
            ExactCurve(Milli(928, 509), Milli(929, 493), Milli(930, 479), Milli(930, 466)),
            ExactLine(Milli(930, 466), Milli(930, 454)),
        },
        {
            ExactLine(Milli(922, 556), Milli(873, 548)),
            ExactCurve(Milli(873, 548), Milli(869, 577), Milli(861, 605), Milli(851, 632)),
            ExactLine(Milli(851, 632), Milli(897, 644)),
            ExactCurve(Milli(897, 644), Milli(908, 615), Milli(916, 586), Milli(922, 556)),
        },
        {
            ExactLine(Milli(880, 686), Milli(834, 670)),
            ExactCurve(Milli(834, 670), Milli(823, 694), Milli(809, 718), Milli(793, 739)),
            ExactLine(Milli(793, 739), Milli(833, 762)),
            ExactCurve(Milli(833, 762), Milli(851, 739), Milli(867, 713), Milli(880, 686)),
        },
        {
            ExactLine(Milli(806, 796), Milli(768, 770)),
            ExactCurve(Milli(768, 770), Milli(750, 790), Milli(731, 808), Milli(711, 823)),
            ExactLine(Milli(711, 823), Milli(743, 855)),
            ExactCurve(Milli(743, 855), Milli(765, 838), Milli(787, 818), Milli(806, 796)),
        },
    };
}

}  // namespace

// The shoe first, then eight slots: the four built by NailHoles on the right branch and their
// mirror images on the left.
void AddFormHufeisen(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The shoe, clockwise from its right side: down round the bottom, up the
    // left branch over the left heel, down the inner edge and up over the
    // right heel.
    outlines.Add(FreeformClosed({
        Cv(1000, 460, 0, 1), Cv(962, 667),  Cv(854, 842),  Cv(499, 1000, -1, 0), Cv(145, 842), Cv(38, 667),
        Cv(0, 460, 0, -1),   Cv(60, 180),   Cv(242, 0, 1, 0), Cv(300, 45, 0.6, 0.8), Cv(314, 136, -0.3, 1),
        Cv(188, 460, 0, 1),  Cv(219, 620),  Cv(279, 724),  Cv(499, 834, 1, 0),  Cv(719, 724), Cv(780, 620),
        Cv(812, 460, 0, -1), Cv(686, 136, -0.3, -1), Cv(700, 45, 0.6, -0.8), Cv(758, 0, 1, 0), Cv(940, 180),
    }));
    // All four values are zero here, unlike the apple's rect.
    outlines.GivenInnerRect(0, 0, 0, 0);
    const std::vector<TExactParts> holes = NailHoles();
    for (const TExactParts& hole : holes)
        outlines.Add(hole);
    // These are mirrored and reversed so that they turn the same way as the right-hand slots.
    for (const TExactParts& hole : holes)
        outlines.Add(MappedPartsBackwards(hole, TSquareSymmetry::MirrorX, 1));
}

void AddFormKirschen(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // A pointed shape closed in five parts from (0.903, 0.41). Its lower edge climbs to (0.586,
    // 0.06) and (0.591, 0.02), and a single part bulging to the upper right brings it back.
    outlines.Add({
        ExactCurve(Milli(903, 410), Milli(881, 408), Milli(848, 403), Milli(805, 394)),
        ExactCurve(Milli(805, 394), Milli(745, 374), Milli(693, 329), Milli(650, 260)),
        ExactCurve(Milli(650, 260), Milli(607, 193), Milli(586, 126), Milli(586, 60)),
        ExactCurve(Milli(586, 60), Milli(586, 46), Milli(588, 33), Milli(591, 20)),
        ExactCurve(Milli(591, 20), Milli(797, 68), Milli(901, 197), Milli(903, 410)),
    });
    outlines.GivenInnerRect(0, 0, 0, 0);
    // Both cherries and their stems in one outline, clockwise from the right
    // cherry's right side; the stems' top end is the one straight part.
    outlines.Add(FreeformClosed({
        Cv(1000, 779, 0, 1), Cv(936, 935), Cv(786, 1000, -1, 0), Cv(628, 938), Cv(564, 815, 0, -1), Cv(585, 750),
        CornerCv(634, 710), Cv(600, 520), Cv(540, 340), Cv(470, 200), CornerCv(413, 130), Cv(350, 260),
        Cv(290, 380), Cv(240, 500), CornerCv(207, 624), Cv(436, 789, 0, 1), Cv(370, 940), Cv(211, 1000, -1, 0),
        Cv(60, 935), Cv(0, 766, 0, -1), CornerCv(141, 649), Cv(180, 480), Cv(250, 320), Cv(320, 190),
        Cv(390, 90), CornerLn(465, 28), CornerCv(545, 0), Cv(530, 110), Cv(580, 250), Cv(640, 400),
        Cv(675, 540), CornerCv(691, 660), Cv(801, 554, 1, 0), Cv(940, 620),
    }));
}

// The hook as one outline with a hole in its eye. Its bends come from ArcAlong on ellipses, and
// EndAt names the point where each arc lands.
void AddFormAngelhaken(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Starts at the ring's right end: the ring has centre (0.7635, 0.138) and half-axes 0.2365 and
    // 0.138, so angle 0 gives x 0.7635 + 0.2365 = 1.
    TOutlineSteps hook(Milli(1000, 138));
    // Angles turn downward from the right. At 69.33 degrees the ring gives 0.7635 + 0.2365·cos
    // 69.33° ≈ 0.847 and 0.138 + 0.138·sin 69.33° ≈ 0.267, the shank's outer top; at 110.36
    // degrees it meets the inner side at (0.681, 0.268). Between them lie the bend through
    // (0.4235, 1), the barb up x 0 to its tip (0, 0.444), and the inner bend through (0.421,
    // 0.904).
    hook.ArcAlong(0.7635, 0.138, 0.2365, 0.138, 0, 69.33, 2)
        .EndAt(Milli(847, 268))
        .LineTo(Milli(847, 752))
        .ArcAlong(0.4235, 0.752, 0.4235, 0.248, 0, 180, 4)
        .EndAt(Milli(0, 752))
        .LineTo(Milli(0, 630))
        .LineTo(Milli(0, 444))
        .LineTo(Milli(248, 695))
        .LineTo(Milli(162, 694))
        .LineTo(Milli(162, 752))
        .ArcAlong(0.421, 0.752, 0.259, 0.152, 180, 0, 4)
        .LineTo(Milli(681, 268))
        .ArcAlong(0.7635, 0.138, 0.2365, 0.138, 110.36, 180, 2)
        .EndAt(Milli(527, 138))
        .ArcAlong(0.7635, 0.138, 0.2365, 0.138, 180, 360, 4)
        .EndAt(Milli(1000, 138));
    outlines.Add(hook.Parts());
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The eye's hole, centred at (0.7625, 0.1385) beside the ring's centre. It begins at its top
    // (270 degrees) and runs eight 45-degree arcs, with false running it against the clock,
    // opposite to the hook.
    outlines.Add(EllipseArcs45(0.7625, 0.1385, 0.0825, 0.0485, 270, 8, false));
}

void AddFormAnker(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Clockwise from the right fluke's tip (1, 0.663) round the bottom to the left tip. It then
    // goes in along the left arm, up the shank and the crossbar's left end, over the round head,
    // and back down the right side.
    outlines.Add(FreeformClosed({
        CornerLn(1000, 663), CornerLn(935, 901), CornerCv(889, 857), Cv(500, 1000, -1, 0), CornerLn(110, 857),
        CornerLn(65, 900),   CornerLn(0, 663),   CornerLn(244, 727), CornerCv(200, 769), Cv(300, 840),
        CornerLn(437, 873), CornerLn(437, 443), CornerLn(316, 443), CornerLn(316, 320), CornerLn(437, 320),
        CornerCv(437, 253), Cv(363, 134, 0, -1), Cv(500, 0, 1, 0), Cv(638, 134, 0, 1), CornerLn(564, 253),
        CornerLn(564, 320),  CornerLn(701, 320), CornerLn(701, 443), CornerLn(564, 443), CornerCv(564, 873),
        Cv(700, 840),        CornerLn(799, 769), CornerLn(756, 727),
    }));
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The centre x 0.5005 lies midway between the head's sides at 0.363 and 0.638, and y 0.134 is
    // where both sides have vertical tangents.
    outlines.Add(EllipseArcs45(0.5005, 0.134, 0.04125, 0.041, 270, 8, false));
}

// Each spark repeats its last side; the path runs back along that side
// between the two.
void AddFormBombe(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The ball and fuse as one outline. It runs from the neck's top right (0.347, 0.25) round the
    // ball to (0.177, 0.338), then up the neck. From there it follows the fuse's upper edge to its
    // round end near (0.75, 0.3) and returns along the lower edge. The fuse is a band about 0.064
    // wide, for example y 0.055 against 0.119 at x 0.352.
    outlines.Add({
        ExactLine(Milli(347, 250), Milli(347, 338)),
        ExactCurve(Milli(347, 338), Milli(464, 400), Milli(523, 508), Milli(523, 659)),
        ExactCurve(Milli(523, 659), Milli(523, 753), Milli(498, 834), Milli(447, 900)),
        ExactCurve(Milli(447, 900), Milli(395, 967), Milli(334, 1000), Milli(261, 1000)),
        ExactCurve(Milli(261, 1000), Milli(189, 1000), Milli(128, 967), Milli(77, 900)),
        ExactCurve(Milli(77, 900), Milli(26, 834), Milli(0, 754), Milli(0, 660)),
        ExactCurve(Milli(0, 660), Milli(0, 513), Milli(59, 405), Milli(177, 338)),
        ExactLine(Milli(177, 338), Milli(177, 250)),
        ExactCurve(Milli(177, 250), Milli(193, 239), Milli(213, 231), Milli(238, 226)),
        ExactLine(Milli(238, 226), Milli(238, 212)),
        ExactCurve(Milli(238, 212), Milli(238, 168), Milli(249, 131), Milli(271, 101)),
        ExactCurve(Milli(271, 101), Milli(293, 71), Milli(320, 55), Milli(352, 55)),
        ExactCurve(Milli(352, 55), Milli(395, 55), Milli(447, 89), Milli(507, 158)),
        ExactLine(Milli(507, 158), Milli(534, 187)),
        ExactCurve(Milli(534, 187), Milli(597, 258), Milli(648, 293), Milli(688, 293)),
        ExactCurve(Milli(688, 293), Milli(701, 293), Milli(718, 287), Milli(738, 273)),
        ExactCurve(Milli(738, 273), Milli(741, 271), Milli(745, 270), Milli(750, 270)),
        ExactCurve(Milli(750, 270), Milli(765, 270), Milli(773, 278), Milli(773, 293)),
        ExactCurve(Milli(773, 293), Milli(773, 310), Milli(764, 325), Milli(746, 338)),
        ExactCurve(Milli(746, 338), Milli(728, 351), Milli(707, 357), Milli(684, 357)),
        ExactCurve(Milli(684, 357), Milli(635, 357), Milli(575, 317), Milli(502, 237)),
        ExactLine(Milli(502, 237), Milli(474, 207)),
        ExactCurve(Milli(474, 207), Milli(421, 148), Milli(380, 119), Milli(351, 119)),
        ExactCurve(Milli(351, 119), Milli(308, 119), Milli(286, 155), Milli(286, 226)),
        ExactCurve(Milli(286, 226), Milli(308, 232), Milli(328, 240), Milli(347, 250)),
    });
    // Set after the first outline and before the sparks.
    outlines.GivenInnerRect(0.075f, 0.403f, 0.359f, 0.514f);
    // In each triple the first two corners lie 0.025 to 0.03 apart on the outer side. The third
    // reaches in to x 0.721–0.830, y 0.189–0.356, so each spark is a thin wedge pointing at the
    // fuse's end.
    const TExactPoint sparks[7][3]{
        {Milli(580, 21), Milli(600, 0), Milli(721, 208)},   {Milli(751, 0), Milli(776, 0), Milli(764, 189)},
        {Milli(926, 0), Milli(946, 20), Milli(808, 209)},   {Milli(971, 213), Milli(975, 243), Milli(830, 261)},
        {Milli(1000, 437), Milli(988, 463), Milli(822, 319)}, {Milli(847, 528), Milli(823, 539), Milli(787, 356)},
        {Milli(680, 606), Milli(657, 595), Milli(740, 355)},
    };
    // Each spark becomes its own outline, added in the order listed.
    for (const auto& spark : sparks) {
        TExactParts wedge = CornerOutline({spark[0], spark[1], spark[2]});
        wedge.push_back(wedge.back());
        outlines.Add(wedge);
    }
}
