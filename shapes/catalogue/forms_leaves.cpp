// The sprig of three leaves: one polygon of line parts, clockwise from the
// right leaf's tip. Each edge is drawn through its named points as an even
// run of short lines: the leaves' lobes and the narrow slits where their
// stalks meet them, the stem with its curled tendril.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

void AddFormBlaetter01(TGPExtPolygon& Outline)
{
    // Points are in thousandths of the square, x to the right and y downward. The list reaches
    // every side: x is 1000 at its first and last point, y is 1000 at (607, 1000) and (588, 1000),
    // x is 0 at (0, 844) and y is 0 at (302, 0). Both ends lie on the right side, so the closing
    // edge between (1000, 516) and (1000, 544) runs along it. Where a stalk meets a leaf the
    // points go in and come back out: in from (769, 454) to (387, 560), then out again from (406,
    // 563), so moving one run past the other would make the outline cross itself.
    AppendParts(Outline, CornerOutline({
        Milli(1000, 544), Milli(983, 557), Milli(966, 571), Milli(948, 584), Milli(931, 597), Milli(914, 610),
        Milli(897, 623), Milli(879, 635), Milli(859, 645), Milli(839, 653), Milli(818, 659), Milli(798, 666),
        Milli(777, 672), Milli(756, 668), Milli(734, 664), Milli(713, 658), Milli(695, 646), Milli(683, 628),
        Milli(672, 609), Milli(663, 590), Milli(653, 570), Milli(657, 548), Milli(662, 527), Milli(674, 509),
        Milli(692, 496), Milli(710, 484), Milli(729, 473), Milli(749, 463), Milli(769, 454), Milli(726, 463),
        Milli(684, 476), Milli(642, 489), Milli(600, 503), Milli(558, 516), Milli(515, 528), Milli(473, 539),
        Milli(430, 550), Milli(387, 560), Milli(406, 563), Milli(426, 566), Milli(445, 569), Milli(465, 573),
        Milli(484, 577), Milli(503, 581), Milli(522, 586), Milli(541, 590), Milli(560, 596), Milli(579, 601),
        Milli(598, 606), Milli(613, 624), Milli(628, 642), Milli(641, 661), Milli(652, 681), Milli(663, 702),
        Milli(673, 723), Milli(682, 745), Milli(689, 767), Milli(695, 790), Milli(699, 813), Milli(702, 836),
        Milli(703, 859), Milli(702, 882), Milli(699, 905), Milli(692, 928), Milli(684, 949), Milli(675, 971),
        Milli(652, 981), Milli(630, 990), Milli(607, 1000), Milli(588, 1000), Milli(568, 987), Milli(548, 975),
        Milli(527, 963), Milli(506, 954), Milli(484, 945), Milli(461, 936), Milli(439, 928), Milli(417, 919),
        Milli(395, 910), Milli(373, 901), Milli(352, 891), Milli(331, 880), Milli(311, 868), Milli(292, 853),
        Milli(275, 837), Milli(263, 817), Milli(255, 794), Milli(250, 771), Milli(265, 751), Milli(286, 738),
        Milli(311, 736), Milli(336, 735), Milli(360, 733), Milli(385, 730), Milli(410, 726), Milli(434, 721),
        Milli(413, 712), Milli(392, 701), Milli(372, 688), Milli(353, 675), Milli(333, 662), Milli(313, 651),
        Milli(292, 640), Milli(270, 632), Milli(247, 629), Milli(224, 630), Milli(201, 635), Milli(180, 646),
        Milli(162, 661), Milli(147, 679), Milli(135, 699), Milli(124, 720), Milli(116, 742), Milli(109, 764),
        Milli(105, 787), Milli(102, 810), Milli(100, 834), Milli(97, 857), Milli(94, 880), Milli(79, 892),
        Milli(64, 904), Milli(40, 899), Milli(19, 889), Milli(8, 867), Milli(0, 844), Milli(2, 820), Milli(4, 795),
        Milli(8, 771), Milli(14, 747), Milli(19, 723), Milli(25, 700), Milli(32, 676), Milli(39, 653),
        Milli(47, 630), Milli(56, 607), Milli(65, 584), Milli(95, 584), Milli(124, 583), Milli(154, 579),
        Milli(183, 574), Milli(211, 567), Milli(240, 558), Milli(268, 549), Milli(296, 538), Milli(322, 525),
        Milli(346, 508), Milli(367, 487), Milli(385, 463), Milli(396, 436), Milli(401, 407), Milli(400, 377),
        Milli(393, 346), Milli(384, 317), Milli(369, 289), Milli(353, 262), Milli(343, 287), Milli(333, 312),
        Milli(323, 337), Milli(314, 363), Milli(304, 388), Milli(295, 413), Milli(285, 439), Milli(276, 464),
        Milli(252, 453), Milli(230, 440), Milli(210, 423), Milli(192, 403), Milli(181, 379), Milli(175, 354),
        Milli(176, 327), Milli(177, 300), Milli(182, 273), Milli(189, 247), Milli(198, 221), Milli(208, 196),
        Milli(218, 171), Milli(229, 146), Milli(240, 121), Milli(252, 96), Milli(264, 72), Milli(277, 48),
        Milli(289, 24), Milli(302, 0), Milli(322, 12), Milli(343, 24), Milli(363, 37), Milli(383, 49),
        Milli(403, 62), Milli(423, 74), Milli(443, 86), Milli(463, 99), Milli(482, 113), Milli(499, 129),
        Milli(515, 148), Milli(528, 167), Milli(541, 187), Milli(553, 207), Milli(565, 228), Milli(577, 248),
        Milli(574, 272), Milli(570, 296), Milli(564, 319), Milli(555, 341), Milli(542, 362), Milli(528, 381),
        Milli(511, 399), Milli(493, 415), Milli(474, 429), Milli(454, 442), Milli(434, 456), Milli(475, 448),
        Milli(516, 439), Milli(556, 429), Milli(597, 419), Milli(637, 408), Milli(677, 396), Milli(674, 364),
        Milli(671, 332), Milli(670, 300), Milli(675, 269), Milli(686, 239), Milli(704, 213), Milli(728, 192),
        Milli(758, 196), Milli(787, 204), Milli(813, 218), Milli(837, 237), Milli(859, 257), Milli(879, 279),
        Milli(898, 302), Milli(916, 327), Milli(932, 352), Milli(948, 377), Milli(963, 403), Milli(977, 430),
        Milli(989, 457), Milli(997, 486), Milli(1000, 516),
    }));
    // The four values are left, top, width and height as fractions of the square; the other forms'
    // rectangles show this by being centred, e.g. the rhombus's 0.193 + 0.613 / 2 = 0.4995. Here
    // the width and height are zero, so this form's inner rectangle has no area.
    Outline.SetInnerRect(TGPRectF{0, 0, 0, 0});
}
