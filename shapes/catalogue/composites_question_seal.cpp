// The question mark, the star of six drops and the jagged seal.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

#include <vector>

namespace {

// The dot: an ellipse from its right end, clockwise, in arcs of 45 degrees.
TExactParts QuestionDot()
{
    return EllipseArcs45(0.5, 0.889, 0.167, 0.111, 0, 8, true);
}

// The hook over its stem. Its inside is the upper half of the dot moved up
// by 0.667 and run from right to left, so hook and dot read as one letter.
TExactParts QuestionHook()
{
    const TExactParts dot = QuestionDot();
    const TExactParts upperHalf(dot.begin() + 4, dot.end());
    TOutlineSteps s(Milli(1000, 222));
    s.SmoothTo(0, 1, {Knot(784, 421), Knot(667, 546, 0, 1)});
    s.LineTo(Milli(667, 667)).LineTo(Milli(333, 667)).LineTo(Milli(333, 556));
    s.SmoothTo(0, -1, {Knot(387, 433), Knot(526, 348), Knot(667, 222, 0, -1)});
    s.Append(MovedParts(MappedPartsBackwards(upperHalf, TSquareSymmetry::Identity, 3), 0, -667));
    s.LineTo(Milli(333, 288)).LineTo(Milli(0, 288)).LineTo(Milli(0, 222));
    // Over the top along the ellipse around (0.5, 0.222), 0.5 across and
    // 0.222 down, the tangents those of the ellipse at each junction.
    s.SmoothTo(0, -1, {Knot(179, 53, 0.383, -0.1427), Knot(500, 0, 1, 0), Knot(822, 53, 0.383, 0.1427),
                       Knot(1000, 222, 0, 1)});
    return s.Parts();
}


// The six drops of the drop star, clockwise from the lower left: a round
// head outside, a tail bending back against the turn to a point near the
// middle. Each is drawn by itself through its own knots.
std::vector<TExactParts> StarDrops()
{
    return {
        FreeformClosed({
            Cv(45, 713), Cv(53, 646), Cv(101, 597), Cv(176, 582), Cv(241, 580), Cv(317, 576), Cv(383, 570),
            CornerCv(459, 561), Cv(443, 641), Cv(409, 713), Cv(350, 770), Cv(288, 805), Cv(216, 839), Cv(136, 834),
            Cv(70, 792),
        }),
        FreeformClosed({
            Cv(77, 233), Cv(165, 233), Cv(240, 271), Cv(300, 346), Cv(358, 412), CornerCv(420, 475), Cv(339, 505),
            Cv(266, 517), Cv(183, 508), Cv(110, 479), Cv(42, 445), Cv(0, 371, 0, -1), Cv(17, 297),
        }),
        FreeformClosed({
            Cv(530, 24), Cv(568, 105), Cv(554, 190), Cv(523, 262), Cv(492, 345), CornerCv(464, 430), Cv(407, 378),
            Cv(363, 316), Cv(340, 241), Cv(335, 165), Cv(339, 91), Cv(382, 25), Cv(458, 0),
        }),
        FreeformClosed({
            Cv(957, 285), Cv(938, 353), Cv(891, 401), Cv(828, 416), Cv(754, 418), Cv(680, 422), Cv(616, 428),
            CornerCv(542, 437), Cv(558, 358), Cv(591, 286), Cv(641, 235), Cv(709, 195), Cv(779, 162), Cv(858, 167),
            Cv(922, 208),
        }),
        FreeformClosed({
            Ln(926, 768), Cv(885, 777, -1, 0), Cv(777, 746), Cv(729, 689), Cv(679, 631), Cv(633, 580), CornerCv(578, 525),
            Cv(659, 495), Cv(733, 483), Cv(816, 492), Cv(890, 521), Cv(958, 554), Cv(1000, 628, 0, 1), Cv(983, 701),
        }),
        FreeformClosed({
            Cv(470, 972), Cv(445, 934), Cv(430, 887), Cv(433, 837), Cv(453, 793), Cv(472, 748), Cv(487, 712),
            Cv(504, 666), Cv(520, 619), CornerCv(536, 572), Cv(578, 608), Cv(612, 646), Cv(637, 686), Cv(655, 735),
            Cv(661, 785), Cv(665, 835), Cv(667, 885), Cv(648, 939), Cv(618, 975), Cv(560, 1000, -1, 0), Cv(520, 996),
        }),
    };
}

// The jagged seal's rim from (0.953, 0.612) half way round, clockwise: 16
// teeth whose tips lie on the ellipse around the middle, 0.5 across and
// 0.424 down (the four beside the axes pushed out to the square's edges),
// and notches on that ellipse shrunk to between 0.875 and 0.95. The teeth
// stand wide round the notches that hold a piece, so that every piece keeps
// a hundredth clear of the rim. A notch without a piece ends in a part
// under 0.003 long, an axis notch in two. Every cubic part is drawn straight.
TExactParts SealRimHalf()
{
    return FreeformRun({
        CornerCv(953, 612), CornerCv(913, 622), CornerCv(926, 663), CornerCv(938, 704), CornerCv(900, 705),
        CornerCv(863, 706), CornerCv(862, 708), CornerCv(889, 767), CornerCv(850, 767), CornerCv(810, 767),
        CornerCv(810, 800), CornerCv(809, 833), CornerCv(778, 820), CornerCv(747, 806), CornerCv(746, 807),
        CornerCv(754, 865), CornerCv(720, 850), CornerCv(687, 835), CornerCv(673, 898), CornerCv(627, 855),
        CornerCv(625, 856), CornerCv(615, 913), CornerCv(589, 890), CornerCv(563, 867), CornerCv(530, 924),
        CornerCv(503, 871), CornerLn(501, 871), CornerLn(500, 871), CornerCv(494, 871), CornerCv(465, 923),
        CornerCv(448, 894), CornerCv(432, 866), CornerCv(406, 889), CornerCv(380, 912), CornerCv(370, 854),
        CornerCv(368, 854), CornerCv(321, 896), CornerCv(308, 833), CornerCv(274, 848), CornerCv(241, 862),
        CornerCv(249, 804), CornerCv(248, 803), CornerCv(216, 816), CornerCv(185, 829), CornerCv(184, 766),
        CornerCv(146, 765), CornerCv(108, 764), CornerCv(121, 734), CornerCv(134, 704), CornerCv(133, 702),
        CornerCv(96, 700), CornerCv(58, 698), CornerCv(73, 662), CornerCv(88, 625), CornerCv(49, 605),
        CornerCv(10, 585), CornerCv(18, 544), CornerCv(25, 502), CornerCv(25, 500), CornerCv(25, 498),
        CornerCv(16, 464), CornerCv(6, 431), CornerCv(47, 388)
    });
}

std::vector<TExactParts> SealPiecesLeftHalf()
{
    return {
        StraightCurves({Milli(399, 935), Milli(429, 883), Milli(456, 941), Milli(426, 999)}),
        StraightCurves({Milli(261, 894), Milli(293, 851), Milli(316, 915), Milli(283, 965)}),
        StraightCurves({Milli(125, 806), Milli(161, 777), Milli(179, 849), Milli(141, 886)}),
        StraightCurves({Milli(44, 630), Milli(47, 712), Milli(25, 713), Milli(1, 707), Milli(0, 656), Milli(3, 607),
                       Milli(24, 623)}),
        StraightCurves({Milli(48, 362), Milli(6, 379), Milli(5, 331), Milli(6, 281), Milli(30, 277), Milli(52, 279)}),
        StraightCurves({Milli(185, 147), Milli(167, 219), Milli(130, 189), Milli(146, 110)}),
        StraightCurves({Milli(322, 83), Milli(299, 147), Milli(266, 104), Milli(289, 33)}),
        StraightCurves({Milli(461, 58), Milli(434, 116), Milli(405, 64), Milli(431, 0)}),
    };
}

}  // namespace

void AddFormFragezeichen(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    outlines.Add(QuestionHook());
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(QuestionDot());
}

void AddFormTropfenStern(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    const std::vector<TExactParts> drops = StarDrops();
    outlines.Add(drops.front());
    outlines.GivenInnerRect(0, 0, 0, 0);
    for (size_t i = 1; i < drops.size(); ++i)
        outlines.Add(drops[i]);
}

// A seal with a zigzag rim of 32 teeth and 16 small pieces outside every
// second notch; the half turn about the middle maps the form onto itself.
void AddFormForm21(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    const TExactParts half = SealRimHalf();
    outlines.Add(Joined({half, MappedParts(half, TSquareSymmetry::HalfTurn, 0)}));
    const std::vector<TExactParts> pieces = SealPiecesLeftHalf();
    for (const TExactParts& piece : pieces)
        outlines.Add(piece);
    for (size_t i = 0; i < pieces.size(); ++i)
        // The turned right-hand piece above the middle starts at its fourth corner.
        outlines.Add(MappedParts(pieces[i], TSquareSymmetry::HalfTurn, i == 3 ? 3 : 0));
    outlines.ComputedInnerRect();
}
