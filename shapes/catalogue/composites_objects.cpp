// Signs and everyday objects: the globe, the female sign, the padlock, the
// bell, the pear, the signal horn, the wagon wheel and Saturn.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

// The foot's two round ends are half ellipses of four 45-degree arcs each. They are centred at y
// 0.9685 with a vertical radius of 0.0315, so they meet the foot's edges at y 0.9685 ± 0.0315,
// that is 937 and 1000. The right end runs from its top (818, 937) and the left end from its
// bottom (91, 1000), and each following run starts on the point where the arcs end.
void AddFormGlobus(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Ring, stem and foot clockwise from the ring's rightmost point, then the
    // ball's left and upper edge.
    outlines.Add(Joined({
        FreeformRun({Cv(1000, 376, 0, 1), Cv(800, 760), Cv(492, 853, -1, 0)}),
        TOutlineSteps(Milli(492, 853)).LineTo(Milli(492, 937)).LineTo(Milli(818, 937)).Parts(),
        EllipseArcs45(0.818, 0.9685, 0.038, 0.0315, 270, 4, true),
        TOutlineSteps(Milli(818, 1000)).LineTo(Milli(91, 1000)).Parts(),
        EllipseArcs45(0.091, 0.9685, 0.037, 0.0315, 90, 4, true),
        TOutlineSteps(Milli(91, 937)).LineTo(Milli(418, 937)).LineTo(Milli(418, 853)).Parts(),
        FreeformRun({Cv(418, 853, -1, -0.15), Cv(18, 691, -0.5, -1)}),
        TOutlineSteps(Milli(18, 691)).LineTo(Milli(104, 618)).Parts(),
        FreeformRun({Cv(104, 618, -0.6, -0.8), Cv(0, 375, 0, -1)}),
        EllipseArcs45(0.44, 0.375, 0.44, 0.375, 180, 2, true),
        FreeformRun({Cv(440, 0, 1, 0), Cv(724, 89, 0.8, 0.5)}),
        TOutlineSteps(Milli(724, 89)).LineTo(Milli(811, 16)).Parts(),
        FreeformRun({Cv(811, 16, 1, 0.7), Cv(1000, 376, 0, 1)}),
    }));
    // In the gap that follows, the ball's edge is taken clockwise from (871, 375) to (440, 744) on
    // radii 0.431 by 0.369, a little inside the ball's 0.44 by 0.375. The ring's edge comes back
    // from (441, 797) to (933, 377) against the clock, on radii 0.492 by 0.42.
    outlines.GivenInnerRect(0.089f, 0.14f, 0.688f, 0.474f);
    // The gap between ball and ring, against the clock.
    outlines.Add(Joined({
        TOutlineSteps(Milli(809, 97)).LineTo(Milli(766, 133)).Parts(),
        FreeformRun({Cv(766, 133, 0.6, 0.6), Cv(871, 375, 0, 1)}),
        EllipseArcs45(0.44, 0.375, 0.431, 0.369, 0, 2, true),
        FreeformRun({Cv(440, 744, -1, 0), Cv(156, 654, -0.8, -0.5)}),
        TOutlineSteps(Milli(156, 654)).LineTo(Milli(112, 691)).Parts(),
        FreeformRun({Cv(112, 691, 0.6, 0.5), Cv(441, 797, 1, 0)}),
        EllipseArcs45(0.441, 0.377, 0.492, 0.42, 90, 2, false),
        FreeformRun({Cv(933, 377, 0, -1), Cv(809, 97, -0.7, -0.8)}),
    }));
}

void AddFormWeiblich(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The start is the arc's point at 0 degrees: (0.5 + 0.5, 0.334), that is (1000, 334).
    TOutlineSteps sign(Milli(1000, 334));
    // Two arcs clockwise to 78.2 degrees end at about (0.5 + 0.5 · 0.2045, 0.334 + 0.334 · 0.979)
    // ≈ (0.602, 0.661), and EndAt puts the end on (602, 662), the top of the stem. The left arc
    // starts at 101.8 = 180 − 78.2, the mirrored angle. The last four 45-degree arcs go from the
    // leftmost point over the top back to (1000, 334).
    sign.ArcAlong(0.5, 0.334, 0.5, 0.334, 0, 78.2, 2)
        .EndAt(Milli(602, 662))
        .LineTo(Milli(602, 754))
        .LineTo(Milli(764, 754))
        .LineTo(Milli(764, 892))
        .LineTo(Milli(602, 892))
        .LineTo(Milli(602, 1000))
        .LineTo(Milli(397, 1000))
        .LineTo(Milli(397, 892))
        .LineTo(Milli(235, 892))
        .LineTo(Milli(235, 754))
        .LineTo(Milli(397, 754))
        .LineTo(Milli(397, 662))
        .ArcAlong(0.5, 0.334, 0.5, 0.334, 101.8, 180, 2)
        .Append(EllipseArcs45(0.5, 0.334, 0.5, 0.334, 180, 4, true));
    outlines.Add(sign.Parts());
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The hole: radii 0.2955 by 0.1975 about nearly the ring's centre, run not clockwise (false)
    // from its right point.
    outlines.Add(EllipseArcs45(0.4995, 0.3345, 0.2955, 0.1975, 0, 8, false));
}

void AddFormSchloss(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // From (1000, 957), rounded corners of 0.067 and 0.066 by 0.043 frame the bottom edge. The
    // left side runs up to the shoulder (0, 511) and in to (92, 468), then up to the shackle. The
    // shackle's three 45-degree arcs run from 180 to 315 degrees: 0.496 + 0.404 · 0.707 ≈ 0.782
    // and 0.26 − 0.26 · 0.707 ≈ 0.076, which is the point (782, 76) where the freeform run takes
    // over.
    outlines.Add(Joined({
        EllipseArcs45(0.933, 0.957, 0.067, 0.043, 0, 2, true),
        TOutlineSteps(Milli(933, 1000)).LineTo(Milli(66, 1000)).Parts(),
        EllipseArcs45(0.066, 0.957, 0.066, 0.043, 90, 2, true),
        TOutlineSteps(Milli(0, 957)).LineTo(Milli(0, 511)).Parts(),
        FreeformRun({Cv(0, 511, 0, -1), Cv(92, 468, 1, 0)}),
        TOutlineSteps(Milli(92, 468)).LineTo(Milli(92, 260)).Parts(),
        EllipseArcs45(0.496, 0.26, 0.404, 0.26, 180, 3, true),
        FreeformRun({Cv(782, 76, 0.286, 0.184), Cv(905, 318), Cv(902, 394), CornerCv(899, 468), Cv(1000, 511, 0, 1)}),
        TOutlineSteps(Milli(1000, 511)).LineTo(Milli(1000, 957)).Parts(),
    }));
    outlines.GivenInnerRect(0, 0.479f, 1, 0.521f);
    // The opening under the shackle: an arch from (743, 259) over the top to (249, 259), then
    // three straight parts round its flat bottom at y 468.
    outlines.Add({
        ExactCurve(Milli(743, 259), Milli(743, 216), Milli(719, 179), Milli(670, 147)),
        ExactCurve(Milli(670, 147), Milli(622, 116), Milli(564, 101), Milli(496, 101)),
        ExactCurve(Milli(496, 101), Milli(428, 101), Milli(370, 116), Milli(321, 147)),
        ExactCurve(Milli(321, 147), Milli(273, 179), Milli(249, 216), Milli(249, 259)),
        ExactLine(Milli(249, 259), Milli(249, 468)),
        ExactLine(Milli(249, 468), Milli(743, 468)),
        ExactLine(Milli(743, 468), Milli(743, 259)),
    });
}

// The piece of the rim's edge left of the clapper is a cubic part whose four
// points lie on one vertical line.
void AddFormGlocke(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // From the right end of the rim's top edge at y 909, the outline goes in to the clapper. Two
    // arcs clockwise lead from the clapper's right point (601, 909) to its bottom (500, 1000), and
    // a run comes back up to (396, 921). Then come the rim's left end, the left flank, four arcs
    // over the knob from (339, 143) to (660, 143), and the mirrored right flank.
    outlines.Add(Joined({
        TOutlineSteps(Milli(1000, 909)).LineTo(Milli(601, 909)).Parts(),
        EllipseArcs45(0.5, 0.909, 0.101, 0.091, 0, 2, true),
        FreeformRun({Cv(500, 1000, -1, 0), Cv(431, 975), Cv(396, 921, 0, -1)}),
        {ExactCurve(Milli(396, 921), Milli(396, 917), Milli(396, 913), Milli(396, 909))},
        TOutlineSteps(Milli(396, 909)).LineTo(Milli(0, 909)).LineTo(Milli(0, 788)).Parts(),
        FreeformRun({Cv(0, 788, 0.5, -1), Cv(80, 690), Cv(150, 520), Cv(215, 330), Cv(362, 215, 1, -0.6)}),
        FreeformRun({Cv(362, 215, 1, -0.6), Cv(339, 143, 0, -1)}),
        EllipseArcs45(0.4995, 0.143, 0.1605, 0.143, 180, 4, true),
        FreeformRun({Cv(660, 143, 0, 1), Cv(638, 215, 1, 0.6)}),
        FreeformRun({Cv(638, 215, 1, 0.6), Cv(785, 330), Cv(850, 520), Cv(920, 690), Cv(1000, 788, 0.5, 1)}),
        TOutlineSteps(Milli(1000, 788)).LineTo(Milli(1000, 909)).Parts(),
    }));
    outlines.GivenInnerRect(0.191f, 0.377f, 0.616f, 0.539f);
    // The hole in the knob: radii 0.0485 by 0.044, centred one thousandth above the knob's centre,
    // run not clockwise from its top.
    outlines.Add(EllipseArcs45(0.4995, 0.142, 0.0485, 0.044, 270, 8, false));
}

// The leaf comes first and carries the rectangle that lies over the fruit.
void AddFormBirne(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The leaf: five cubics that start and end at (859, 24). The fourth carries the outline from
    // the stalk end (467, 233) up to the leaf's tip (852, 0).
    outlines.Add({
        ExactCurve(Milli(859, 24), Milli(859, 63), Milli(833, 103), Milli(782, 143)),
        ExactCurve(Milli(782, 143), Milli(727, 184), Milli(662, 211), Milli(588, 223)),
        ExactCurve(Milli(588, 223), Milli(564, 227), Milli(523, 230), Milli(467, 233)),
        ExactCurve(Milli(467, 233), Milli(471, 106), Milli(599, 29), Milli(852, 0)),
        ExactCurve(Milli(852, 0), Milli(857, 8), Milli(859, 16), Milli(859, 24)),
    });
    outlines.GivenInnerRect(0.232f, 0.363f, 0.538f, 0.637f);
    // From the right point (1000, 755), four arcs run clockwise under the bottom to (0, 755). The
    // left flank climbs to (240, 389), four arcs on radii 0.26 by 0.126 go over the top of the
    // neck to (760, 389), and the right flank comes back down.
    outlines.Add(Joined({
        EllipseArcs45(0.5, 0.755, 0.5, 0.245, 0, 4, true),
        FreeformRun({Cv(0, 755, 0, -1), Cv(62, 638), Cv(178, 546), Cv(240, 389, 0, -1)}),
        EllipseArcs45(0.5, 0.389, 0.26, 0.126, 180, 4, true),
        FreeformRun({Cv(760, 389, 0, 1), Cv(822, 546), Cv(938, 638), Cv(1000, 755, 0, 1)}),
    }));
}

void AddFormSignalhorn(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // From the corner (1000, 816) the outline takes in the bell's bottom arc from (808, 668) to
    // (421, 668), steps down towards the mouthpiece at y 463, 481 and 501, and the mouthpiece's
    // round end from (131, 632) through (0, 407.5) to (131, 183). It then climbs back by steps at
    // y 315, 335 and 352, follows the upper flare to (1000, 0) and ends with the straight right
    // edge. Each lower step's y plus its upper partner's comes to 815 or 816.
    outlines.Add(Joined({
        FreeformRun({Cv(1000, 816, -1, -0.9), CornerCv(795, 549), Cv(808, 668, 0, 1)}),
        EllipseArcs45(0.6145, 0.668, 0.1935, 0.332, 0, 4, true),
        FreeformRun({Cv(421, 668, 0, -1), Cv(463, 463, 0.3, -1)}),
        TOutlineSteps(Milli(463, 463))
            .LineTo(Milli(438, 463))
            .LineTo(Milli(418, 463))
            .LineTo(Milli(418, 481))
            .LineTo(Milli(380, 481))
            .LineTo(Milli(380, 501))
            .LineTo(Milli(316, 501))
            .Parts(),
        FreeformRun({Cv(316, 501, -1, 0.3), Cv(248, 535), Cv(198, 598), Cv(131, 632, -1, 0)}),
        EllipseArcs45(0.131, 0.4075, 0.131, 0.2245, 90, 4, true),
        FreeformRun({Cv(131, 183, 1, 0), Cv(198, 218), Cv(248, 281), Cv(316, 315, 1, 0.3)}),
        TOutlineSteps(Milli(316, 315))
            .LineTo(Milli(380, 315))
            .LineTo(Milli(380, 335))
            .LineTo(Milli(418, 335))
            .LineTo(Milli(418, 352))
            .LineTo(Milli(438, 352))
            .Parts(),
        FreeformRun({Cv(438, 352, 1, -0.1), Cv(754, 290), Cv(1000, 0, 0.6, -1)}),
        TOutlineSteps(Milli(1000, 0)).LineTo(Milli(1000, 816)).Parts(),
    }));
    outlines.GivenInnerRect(0.011f, 0.338f, 0.989f, 0.134f);
    // The bell's mouth: eight cubics from its right point (725, 668), with x from 505 to 725 and y
    // from 481 to 856.
    outlines.Add({
        ExactCurve(Milli(725, 668), Milli(725, 612), Milli(713, 567), Milli(691, 533)),
        ExactCurve(Milli(691, 533), Milli(668, 499), Milli(640, 481), Milli(607, 481)),
        ExactCurve(Milli(607, 481), Milli(579, 481), Milli(555, 501), Milli(535, 540)),
        ExactCurve(Milli(535, 540), Milli(515, 579), Milli(505, 621), Milli(505, 668)),
        ExactCurve(Milli(505, 668), Milli(505, 720), Milli(516, 765), Milli(537, 801)),
        ExactCurve(Milli(537, 801), Milli(559, 838), Milli(585, 856), Milli(615, 856)),
        ExactCurve(Milli(615, 856), Milli(645, 856), Milli(671, 838), Milli(692, 801)),
        ExactCurve(Milli(692, 801), Milli(714, 764), Milli(725, 720), Milli(725, 668)),
    });
}

namespace {

// A straight part between two points given in thousandths.
TExactPart L(int X1, int Y1, int X2, int Y2)
{
    return ExactLine(Milli(X1, Y1), Milli(X2, Y2));
}

// A cubic from (X1, Y1) to (X2, Y2) with handles (S1x, S1y) and (S2x, S2y), all in thousandths.
TExactPart B(int X1, int Y1, int S1x, int S1y, int S2x, int S2y, int X2, int Y2)
{
    return ExactCurve(Milli(X1, Y1), Milli(S1x, S1y), Milli(S2x, S2y), Milli(X2, Y2));
}

}  // namespace

// The openings are added in their own order, not round the wheel; the last
// one keeps its first part of length zero.
void AddFormWagenrad(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The rim: eight 45-degree arcs clockwise from the right point (1, 0.5).
    outlines.Add(EllipseArcs45(0.5, 0.5, 0.5, 0.5, 0, 8, true));
    outlines.GivenInnerRect(0, 0, 0, 0);
    // Each opening is the wedge between two spokes: one cubic along the rim's inner edge, straight
    // sides that meet near the hub, and in most a short straight part of a few thousandths at the
    // hub end. Each list closes on its own first point. The rim's inner edge lies about 0.404 from
    // the centre: (863, 323) is √(363² + 177²) ≈ 404 thousandths from (500, 500).
    const TExactParts openings[16]{
        {B(863, 323, 847, 290, 827, 260, 803, 232), L(803, 232, 606, 429), L(606, 429, 863, 323)},
        {B(769, 198, 741, 173, 710, 153, 676, 136), L(676, 136, 570, 395), L(570, 395, 571, 396),
         L(571, 396, 769, 198)},
        {B(903, 476, 901, 439, 894, 402, 882, 367), L(882, 367, 623, 474), L(623, 474, 624, 476),
         L(624, 476, 903, 476)},
        {B(632, 118, 596, 106, 559, 99, 521, 97), L(521, 97, 521, 376), L(521, 376, 526, 376),
         L(526, 376, 632, 118)},
        {L(903, 524, 624, 524), L(624, 524, 623, 526), L(623, 526, 881, 633),
         B(881, 633, 893, 598, 901, 561, 903, 524)},
        {L(473, 377, 473, 97), B(473, 97, 435, 99, 399, 107, 364, 119), L(364, 119, 471, 377),
         L(471, 377, 473, 377)},
        {L(863, 678, 604, 571), L(604, 571, 604, 572), L(604, 572, 801, 770),
         B(801, 770, 825, 742, 846, 712, 863, 678)},
        {L(427, 396, 320, 138), B(320, 138, 287, 154, 257, 175, 230, 199), L(230, 199, 427, 396)},
        {L(394, 430, 196, 233), B(196, 233, 172, 261, 152, 292, 135, 325), L(135, 325, 394, 431),
         L(394, 431, 394, 430)},
        {L(766, 804, 569, 606), L(569, 606, 567, 607), L(567, 607, 674, 865),
         B(674, 865, 707, 848, 738, 828, 766, 804)},
        {L(375, 476, 117, 370), B(117, 370, 106, 404, 99, 439, 97, 476), L(97, 476, 375, 476)},
        {L(629, 883, 522, 624), L(522, 624, 521, 624), L(521, 624, 521, 903),
         B(521, 903, 558, 901, 593, 895, 629, 883)},
        {L(376, 525, 376, 524), L(376, 524, 97, 524), B(97, 524, 99, 561, 106, 597, 117, 631),
         L(117, 631, 376, 525)},
        {L(473, 903, 473, 629), L(473, 629, 368, 882), B(368, 882, 402, 894, 437, 901, 473, 903)},
        {L(396, 571, 394, 569), L(394, 569, 135, 675), B(135, 675, 152, 709, 173, 741, 198, 769),
         L(198, 769, 396, 571)},
        {L(430, 605, 430, 605), L(430, 605, 232, 803), B(232, 803, 260, 827, 290, 848, 323, 864),
         L(323, 864, 430, 605)},
    };
    // Added in the array's order, after the rim and before the hub.
    for (const TExactParts& opening : openings)
        outlines.Add(opening);
    // The hub: radii 0.0515 by 0.051, run not clockwise from its top.
    outlines.Add(EllipseArcs45(0.4995, 0.5, 0.0515, 0.051, 270, 8, false));
}

// Both outlines are given to FreeformClosed without repeating the first point at the end, whereas
// the FreeformRun lists in this file name both ends. The CornerCv points in the ball's outline
// come in pairs, one pair beside each end of the ring.
void AddFormSaturn(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The ball with the ring's two ends, clockwise from the right end.
    outlines.Add(FreeformClosed({
        Cv(1000, 500, 0, 1), CornerCv(785, 782), Cv(661, 942), Cv(500, 1000, -1, 0), Cv(339, 942),
        CornerCv(215, 782), Cv(0, 500, 0, -1), CornerCv(216, 216), Cv(340, 57), Cv(500, 0, 1, 0), Cv(661, 58),
        CornerCv(785, 218),
    }));
    outlines.GivenInnerRect(0.213f, 0.131f, 0.58f, 0.483f);
    // The gap inside the ring: its upper edge round the ball's lower half
    // from right to left, then the ring's inner edge back.
    outlines.Add(FreeformClosed({
        CornerCv(808, 282), Cv(838, 424), CornerCv(882, 500), Cv(715, 634), Cv(500, 665, -1, 0), Cv(285, 634),
        CornerCv(117, 500), Cv(161, 423), CornerCv(192, 283), Cv(36, 500, 0, 1), Cv(227, 732), Cv(500, 784, 1, 0),
        Cv(773, 732), Cv(964, 500, 0, -1),
    }));
}
