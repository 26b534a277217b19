// Composite forms listed point for point: the star cut out of a disc, the
// exclamation mark, the alien head, the radiation sign, the male sign, the
// hourglass and the seven rhombi.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/outline_steps.h"

#include <cmath>
#include <numbers>

// Ten corners clockwise on the page from the top tip (499, 10), tips and inner corners in turn.
// The disc is added after the star, so in this shape the star is the cut-out inside the disc.
void AddFormSternSymbol1(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    outlines.Add(CornerOutline({Milli(499, 10), Milli(369, 345), Milli(30, 345), Milli(290, 557), Milli(194, 894),
                                Milli(499, 697), Milli(805, 894), Milli(693, 557), Milli(970, 345), Milli(631, 345)}));
    // Set right after the first outline, the star, and before the disc, as in every builder in
    // this file; in AddFormBirne the rectangle set this way goes with the outline added just
    // before it.
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The disc: sixteen arcs of 22.5 degrees from the leftmost point, upwards first.
    const double handle = 4.0 / 3.0 * std::tan(22.5 / 4 * std::numbers::pi / 180);
    // For arcs of 22.5 degrees the handle factor is 4/3 · tan(5.625°) ≈ 4/3 · 0.0985 ≈ 0.131 of
    // the radius. Start 180 is the leftmost point (0, 0.5), and 16 × 22.5 = 360 closes the circle.
    outlines.Add(EllipseArcs(0.5, 0.5, 0.5, 0.5, 180, 22.5, 16, true, handle));
}

void AddFormAusrufeZchn1(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The drop: from its point (500, 568) up the left flank to the leftmost point (0, 208), over
    // the top with one straight part from (324, 6) to (461, 0), and down the right side back to
    // the point. Each part starts where the one before it ends.
    outlines.Add({
        ExactCurve(Milli(500, 568), Milli(475, 524), Milli(450, 492), Milli(424, 474)),
        ExactCurve(Milli(424, 474), Milli(404, 459), Milli(360, 440), Milli(292, 416)),
        ExactCurve(Milli(292, 416), Milli(230, 397), Milli(185, 382), Milli(156, 370)),
        ExactCurve(Milli(156, 370), Milli(128, 358), Milli(104, 347), Milli(86, 336)),
        ExactCurve(Milli(86, 336), Milli(29, 301), Milli(0, 259), Milli(0, 208)),
        ExactCurve(Milli(0, 208), Milli(0, 168), Milli(18, 131), Milli(53, 99)),
        ExactCurve(Milli(53, 99), Milli(83, 71), Milli(114, 51), Milli(148, 38)),
        ExactCurve(Milli(148, 38), Milli(193, 20), Milli(252, 9), Milli(324, 6)),
        ExactLine(Milli(324, 6), Milli(461, 0)),
        ExactCurve(Milli(461, 0), Milli(586, 0), Milli(681, 4), Milli(747, 11)),
        ExactCurve(Milli(747, 11), Milli(812, 17), Milli(871, 39), Milli(922, 76)),
        ExactCurve(Milli(922, 76), Milli(974, 113), Milli(1000, 157), Milli(1000, 208)),
        ExactCurve(Milli(1000, 208), Milli(1000, 269), Milli(958, 319), Milli(873, 359)),
        ExactLine(Milli(873, 359), Milli(711, 415)),
        ExactCurve(Milli(711, 415), Milli(649, 435), Milli(603, 454), Milli(574, 474)),
        ExactCurve(Milli(574, 474), Milli(552, 489), Milli(528, 521), Milli(500, 568)),
    });
    // Set between the drop and the dot, so it goes with the drop.
    outlines.GivenInnerRect(0.16f, 0.01f, 0.68f, 0.36f);
    // The dot: eight cubics clockwise from its top (500, 606) through its right (829, 803), bottom
    // (500, 1000) and left (171, 803), which makes it 658 wide and 394 high.
    outlines.Add({
        ExactCurve(Milli(500, 606), Milli(594, 606), Milli(672, 624), Milli(735, 661)),
        ExactCurve(Milli(735, 661), Milli(797, 697), Milli(829, 745), Milli(829, 803)),
        ExactCurve(Milli(829, 803), Milli(829, 860), Milli(798, 906), Milli(737, 944)),
        ExactCurve(Milli(737, 944), Milli(676, 981), Milli(597, 1000), Milli(500, 1000)),
        ExactCurve(Milli(500, 1000), Milli(406, 1000), Milli(328, 982), Milli(265, 945)),
        ExactCurve(Milli(265, 945), Milli(203, 909), Milli(171, 861), Milli(171, 803)),
        ExactCurve(Milli(171, 803), Milli(171, 747), Milli(202, 700), Milli(263, 662)),
        ExactCurve(Milli(263, 662), Milli(324, 625), Milli(403, 606), Milli(500, 606)),
    });
}

namespace {

// The right half of the alien head, from the top middle down to the chin.
TExactParts AlienHalf()
{
    // Five cubics from (500, 0) to (500, 1000). The third part starts at the widest point (1000,
    // 356), which is where AddFormSymbol02 starts the head.
    return {
        ExactCurve(Milli(500, 0), Milli(660, 0), Milli(785, 34), Milli(875, 103)),
        ExactCurve(Milli(875, 103), Milli(958, 167), Milli(1000, 251), Milli(1000, 356)),
        ExactCurve(Milli(1000, 356), Milli(1000, 467), Milli(969, 576), Milli(907, 682)),
        ExactCurve(Milli(907, 682), Milli(853, 774), Milli(785, 851), Milli(702, 913)),
        ExactCurve(Milli(702, 913), Milli(625, 971), Milli(557, 1000), Milli(500, 1000)),
    };
}

}  // namespace

// The head runs clockwise from the right: the right half's lower parts, the
// whole left half as the mirror image run backwards, the right half's upper
// parts. The eyes are drawn each by itself; they are not mirror images.
void AddFormSymbol02(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    const TExactParts half = AlienHalf();
    // Parts 2 to 4: from the widest point (1000, 356) down to the chin.
    TExactParts head(half.begin() + 2, half.end());
    // The mirror image, taken about the vertical middle and run backwards, goes from the chin up
    // to the top middle, so it carries on from where part 4 ended.
    for (const TExactPart& part : MappedPartsBackwards(half, TSquareSymmetry::MirrorX, 4))
        head.push_back(part);
    // Parts 0 and 1 close the head from the top middle back to (1000, 356), the point the outline
    // started on.
    head.push_back(half[0]);
    head.push_back(half[1]);
    outlines.Add(head);
    outlines.GivenInnerRect(0, 0, 0, 0);
    // Right eye, x from 593 to 849: six cubics that start and end on its outer corner (846, 473).
    outlines.Add({
        ExactCurve(Milli(846, 473), Milli(815, 477), Milli(788, 482), Milli(763, 488)),
        ExactCurve(Milli(763, 488), Milli(702, 502), Milli(661, 519), Milli(638, 540)),
        ExactCurve(Milli(638, 540), Milli(610, 567), Milli(595, 611), Milli(593, 674)),
        ExactCurve(Milli(593, 674), Milli(621, 670), Milli(648, 666), Milli(672, 660)),
        ExactCurve(Milli(672, 660), Milli(730, 647), Milli(771, 631), Milli(795, 611)),
        ExactCurve(Milli(795, 611), Milli(832, 581), Milli(849, 535), Milli(846, 473)),
    });
    // Left eye, x from 154 to 407: five cubics that start and end on its inner corner (407, 674).
    outlines.Add({
        ExactCurve(Milli(407, 674), Milli(407, 656), Milli(405, 639), Milli(402, 623)),
        ExactCurve(Milli(402, 623), Milli(394, 586), Milli(380, 558), Milli(362, 540)),
        ExactCurve(Milli(362, 540), Milli(328, 508), Milli(259, 486), Milli(154, 473)),
        ExactCurve(Milli(154, 473), Milli(151, 535), Milli(168, 581), Milli(205, 611)),
        ExactCurve(Milli(205, 611), Milli(240, 640), Milli(308, 661), Milli(407, 674)),
    });
}

void AddFormRadioAktiv(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Lower left blade: along its top edge from (0, 545) to (335, 545), round the centre to (409,
    // 691), out along the straight side to (230, 1000), and back over the outer arc.
    outlines.Add({
        ExactLine(Milli(0, 545), Milli(335, 545)),
        ExactLine(Milli(335, 545), Milli(335, 561)),
        ExactCurve(Milli(335, 561), Milli(335, 586), Milli(342, 610), Milli(355, 633)),
        ExactCurve(Milli(355, 633), Milli(367, 656), Milli(385, 675), Milli(409, 691)),
        ExactLine(Milli(409, 691), Milli(230, 1000)),
        ExactCurve(Milli(230, 1000), Milli(156, 944), Milli(100, 878), Milli(61, 802)),
        ExactCurve(Milli(61, 802), Milli(23, 726), Milli(3, 640), Milli(0, 545)),
    });
    // Set after the lower left blade, so it goes with that blade.
    outlines.GivenInnerRect(0.37f, 0.02f, 0.26f, 0.24f);
    // Lower right blade, from its bottom corner (765, 1000) in to the centre, round it to (666,
    // 545), out to (1000, 545), and back over the outer arc.
    outlines.Add({
        ExactLine(Milli(765, 1000), Milli(589, 694)),
        ExactCurve(Milli(589, 694), Milli(614, 676), Milli(633, 655), Milli(646, 631)),
        ExactCurve(Milli(646, 631), Milli(659, 606), Milli(665, 577), Milli(666, 545)),
        ExactLine(Milli(666, 545), Milli(1000, 545)),
        ExactCurve(Milli(1000, 545), Milli(997, 644), Milli(976, 732), Milli(937, 809)),
        ExactCurve(Milli(937, 809), Milli(897, 885), Milli(840, 949), Milli(765, 1000)),
    });
    // Centre disc, x from 417 to 583 and y from 448 to 628: eight cubics clockwise from its left
    // point.
    outlines.Add({
        ExactCurve(Milli(417, 539), Milli(417, 514), Milli(425, 492), Milli(442, 475)),
        ExactCurve(Milli(442, 475), Milli(458, 457), Milli(477, 448), Milli(501, 448)),
        ExactCurve(Milli(501, 448), Milli(524, 448), Milli(543, 457), Milli(559, 475)),
        ExactCurve(Milli(559, 475), Milli(575, 493), Milli(583, 514), Milli(583, 539)),
        ExactCurve(Milli(583, 539), Milli(583, 565), Milli(575, 586), Milli(559, 603)),
        ExactCurve(Milli(559, 603), Milli(543, 620), Milli(524, 628), Milli(501, 628)),
        ExactCurve(Milli(501, 628), Milli(477, 628), Milli(457, 620), Milli(441, 603)),
        ExactCurve(Milli(441, 603), Milli(425, 586), Milli(417, 565), Milli(417, 539)),
    });
    // Top blade from its right corner (736, 63): down the straight side to the centre's edge,
    // round that edge to (422, 384), up the other side to (257, 70), and over the outer arc back.
    outlines.Add({
        ExactLine(Milli(736, 63), Milli(578, 384)),
        ExactCurve(Milli(578, 384), Milli(563, 376), Milli(550, 370), Milli(537, 366)),
        ExactCurve(Milli(537, 366), Milli(525, 363), Milli(513, 361), Milli(501, 361)),
        ExactCurve(Milli(501, 361), Milli(487, 361), Milli(474, 363), Milli(461, 366)),
        ExactCurve(Milli(461, 366), Milli(449, 370), Milli(436, 376), Milli(422, 384)),
        ExactLine(Milli(422, 384), Milli(257, 70)),
        ExactCurve(Milli(257, 70), Milli(298, 46), Milli(338, 29), Milli(377, 17)),
        ExactCurve(Milli(377, 17), Milli(416, 6), Milli(454, 0), Milli(493, 0)),
        ExactCurve(Milli(493, 0), Milli(537, 0), Milli(580, 5), Milli(620, 16)),
        ExactCurve(Milli(620, 16), Milli(660, 26), Milli(699, 42), Milli(736, 63)),
    });
}

void AddFormMaennlich(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Arrow and ring in one outline. From (1000, 346) it follows the arrow head's lower edge and
    // the shaft to (704, 406), goes clockwise round the ring, whose centre is about (383, 617) and
    // whose radius is about 383, then takes the shaft's upper edge out to the head's corners and
    // closes along the head's right edge.
    outlines.Add({
        ExactLine(Milli(1000, 346), Milli(882, 228)),
        ExactLine(Milli(882, 228), Milli(704, 406)),
        ExactCurve(Milli(704, 406), Milli(745, 470), Milli(766, 540), Milli(766, 617)),
        ExactCurve(Milli(766, 617), Milli(766, 722), Milli(729, 813), Milli(654, 888)),
        ExactCurve(Milli(654, 888), Milli(579, 963), Milli(489, 1000), Milli(383, 1000)),
        ExactCurve(Milli(383, 1000), Milli(277, 1000), Milli(187, 963), Milli(112, 888)),
        ExactCurve(Milli(112, 888), Milli(37, 813), Milli(0, 722), Milli(0, 617)),
        ExactCurve(Milli(0, 617), Milli(0, 511), Milli(37, 420), Milli(112, 345)),
        ExactCurve(Milli(112, 345), Milli(187, 270), Milli(277, 233), Milli(383, 233)),
        ExactCurve(Milli(383, 233), Milli(460, 233), Milli(530, 254), Milli(593, 296)),
        ExactLine(Milli(593, 296), Milli(772, 117)),
        ExactLine(Milli(772, 117), Milli(653, 0)),
        ExactLine(Milli(653, 0), Milli(1000, 0)),
        ExactLine(Milli(1000, 0), Milli(1000, 346)),
    });
    // Set after the ring with its arrow, so it goes with that outline.
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The ring's hole, about the same centre with a radius of about 227. It runs from its right
    // point (610, 617) up over the top, which is against the clock on the page and the opposite
    // way from the ring.
    outlines.Add({
        ExactCurve(Milli(610, 617), Milli(610, 554), Milli(588, 501), Milli(543, 456)),
        ExactCurve(Milli(543, 456), Milli(499, 412), Milli(445, 390), Milli(383, 390)),
        ExactCurve(Milli(383, 390), Milli(321, 390), Milli(268, 412), Milli(223, 456)),
        ExactCurve(Milli(223, 456), Milli(179, 501), Milli(156, 554), Milli(156, 617)),
        ExactCurve(Milli(156, 617), Milli(156, 679), Milli(179, 732), Milli(223, 776)),
        ExactCurve(Milli(223, 776), Milli(268, 821), Milli(321, 843), Milli(383, 843)),
        ExactCurve(Milli(383, 843), Milli(445, 843), Milli(499, 821), Milli(543, 776)),
        ExactCurve(Milli(543, 776), Milli(588, 732), Milli(610, 679), Milli(610, 617)),
    });
}

namespace {

// The hole between the glass and the right post.
TExactParts HourglassRightSpace()
{
    // Bottom right, top right, then the point on the left. Measured with y pointing down, this
    // triangle turns the other way from the frame plate.
    return CornerOutline({Milli(813, 864), Milli(813, 135), Milli(547, 500)});
}

}  // namespace

// The frame plate repeats its last straight part, so its path joins the end
// of the twelfth part to the start of the thirteenth by a straight segment.
void AddFormSanduhr(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The frame runs clockwise on the page from the bottom right corner: the bottom edge
    // leftwards, the left post with its notches at y 901 and 99, the top edge, then the right
    // post.
    outlines.Add({
        ExactLine(Milli(1000, 1000), Milli(0, 1000)),
        ExactLine(Milli(0, 1000), Milli(0, 901)),
        ExactLine(Milli(0, 901), Milli(62, 901)),
        ExactLine(Milli(62, 901), Milli(62, 99)),
        ExactLine(Milli(62, 99), Milli(0, 99)),
        ExactLine(Milli(0, 99), Milli(0, 0)),
        ExactLine(Milli(0, 0), Milli(1000, 0)),
        ExactLine(Milli(1000, 0), Milli(1000, 99)),
        ExactLine(Milli(1000, 99), Milli(938, 99)),
        ExactLine(Milli(938, 99), Milli(938, 901)),
        ExactLine(Milli(938, 901), Milli(1000, 901)),
        ExactLine(Milli(1000, 901), Milli(1000, 1000)),
        ExactLine(Milli(1000, 901), Milli(1000, 1000)),
    });
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The right hole goes in first and the left one follows.
    outlines.Add(HourglassRightSpace());
    // Mirrored about the vertical middle, the corners become (187, 864), (187, 135) and (453,
    // 500). Mirroring alone would reverse the direction of travel, and running the parts backwards
    // turns it back, so both holes turn the same way.
    outlines.Add(MappedPartsBackwards(HourglassRightSpace(), TSquareSymmetry::MirrorX, 1));
}

// Seven rhombi, each drawn by itself from its own four vertices.
void AddFormSiebenRauten(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Top left rhombus from its top vertex. The four vertices of each rhombus are listed clockwise
    // on the page, though not every list starts on the top vertex.
    outlines.Add(CornerOutline({Milli(327, 0), Milli(478, 230), Milli(327, 467), Milli(175, 230)}));
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(CornerOutline({Milli(672, 0), Milli(826, 230), Milli(672, 467), Milli(519, 230)}));
    // Middle row: centre, left, right. The right one, y from 268 to 730, sits a little higher than
    // the other two, which run from 272 to 734.
    outlines.Add(CornerOutline({Milli(652, 500), Milli(499, 734), Milli(346, 500), Milli(499, 272)}));
    outlines.Add(CornerOutline({Milli(305, 500), Milli(153, 734), Milli(0, 500), Milli(153, 272)}));
    outlines.Add(CornerOutline({Milli(847, 268), Milli(1000, 496), Milli(847, 730), Milli(693, 496)}));
    // Bottom row: left, then right.
    outlines.Add(CornerOutline({Milli(327, 530), Milli(478, 766), Milli(327, 1000), Milli(175, 766)}));
    outlines.Add(CornerOutline({Milli(672, 530), Milli(825, 766), Milli(672, 1000), Milli(517, 766)}));
}
