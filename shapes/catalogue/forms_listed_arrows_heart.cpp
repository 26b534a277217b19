// The rhombus, the arrows with a rounded foot and with a dented head in
// four directions, and the heart, as listed point for point. The arrows
// pointing right, down and left are mirror images of the upright one, part
// for part in the same order, so each runs the other way round.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/exact_coords.h"
#include "shapes/ext_polygon.h"

namespace {

// Clockwise from the top point's flat, each side two concave curves.
TExactParts Rhombus()
{
    // Each of the four points is a flat 30 long, such as (485, 0) to (515, 0), and each part
    // starts where the one before it ends, so the twelve parts close on themselves. The sides bow
    // inward: on the first curve the chord from (515, 0) to (688, 312) is at x 581 at height 119,
    // while the control point at that height sits at x 541, nearer the centre.
    return {
        ExactLine(Milli(485, 0), Milli(515, 0)),
        ExactCurve(Milli(515, 0), Milli(541, 119), Milli(598, 223), Milli(688, 312)),
        ExactCurve(Milli(688, 312), Milli(777, 402), Milli(881, 459), Milli(1000, 485)),
        ExactLine(Milli(1000, 485), Milli(1000, 515)),
        ExactCurve(Milli(1000, 515), Milli(882, 541), Milli(778, 598), Milli(688, 688)),
        ExactCurve(Milli(688, 688), Milli(599, 778), Milli(541, 882), Milli(515, 1000)),
        ExactLine(Milli(515, 1000), Milli(485, 1000)),
        ExactCurve(Milli(485, 1000), Milli(459, 882), Milli(402, 779), Milli(312, 689)),
        ExactCurve(Milli(312, 689), Milli(222, 600), Milli(118, 541), Milli(0, 515)),
        ExactLine(Milli(0, 515), Milli(0, 485)),
        ExactCurve(Milli(0, 485), Milli(118, 459), Milli(222, 402), Milli(312, 312)),
        ExactCurve(Milli(312, 312), Milli(402, 222), Milli(459, 118), Milli(485, 0)),
    };
}

// Anticlockwise from the left corner between shaft and head.
TExactParts RoundFootArrowUp()
{
    // The shaft widens from 276 at the head (362 to 638) to 286 at the foot (357 to 643), and the
    // foot is four curves meeting at (500, 1000). The barbs reach x 0 and x 1000 at height 379 and
    // the tip is (500, 0), so the arrow touches all four sides and each mirrored copy fills the
    // square in the same way.
    return {
        ExactLine(Milli(362, 364), Milli(357, 877)),
        ExactLine(Milli(357, 877), Milli(357, 880)),
        ExactCurve(Milli(357, 880), Milli(357, 919), Milli(369, 949), Milli(393, 969)),
        ExactCurve(Milli(393, 969), Milli(418, 990), Milli(453, 1000), Milli(500, 1000)),
        ExactCurve(Milli(500, 1000), Milli(546, 1000), Milli(582, 990), Milli(606, 969)),
        ExactCurve(Milli(606, 969), Milli(631, 949), Milli(643, 919), Milli(643, 880)),
        ExactLine(Milli(643, 880), Milli(643, 877)),
        ExactLine(Milli(643, 877), Milli(638, 364)),
        ExactLine(Milli(638, 364), Milli(739, 444)),
        ExactCurve(Milli(739, 444), Milli(757, 457), Milli(776, 468), Milli(796, 475)),
        ExactCurve(Milli(796, 475), Milli(816, 483), Milli(835, 486), Milli(854, 486)),
        ExactCurve(Milli(854, 486), Milli(891, 486), Milli(925, 475), Milli(955, 453)),
        ExactCurve(Milli(955, 453), Milli(985, 431), Milli(1000, 406), Milli(1000, 379)),
        ExactCurve(Milli(1000, 379), Milli(1000, 361), Milli(995, 346), Milli(985, 332)),
        ExactCurve(Milli(985, 332), Milli(975, 319), Milli(957, 304), Milli(933, 288)),
        ExactLine(Milli(933, 288), Milli(500, 0)),
        ExactLine(Milli(500, 0), Milli(65, 288)),
        ExactCurve(Milli(65, 288), Milli(41, 303), Milli(25, 318), Milli(15, 332)),
        ExactCurve(Milli(15, 332), Milli(5, 345), Milli(0, 361), Milli(0, 379)),
        ExactCurve(Milli(0, 379), Milli(0, 406), Milli(15, 431), Milli(45, 453)),
        ExactCurve(Milli(45, 453), Milli(75, 475), Milli(109, 486), Milli(146, 486)),
        ExactCurve(Milli(146, 486), Milli(165, 486), Milli(184, 483), Milli(203, 475)),
        ExactCurve(Milli(203, 475), Milli(223, 468), Milli(242, 458), Milli(259, 444)),
        ExactLine(Milli(259, 444), Milli(362, 364)),
    };
}

// Anticlockwise from the flat tip.
TExactParts DentedArrowUp()
{
    // The tip is a flat from (507, 0) back to (492, 0), made by the last part. The head's sides
    // are hollow: at height 107 the chord from (492, 0) to (339, 292) is at x 436, while the
    // control point there is at 476, toward the centre line. The shaft, from 186 to 813, runs down
    // to the bottom edge.
    return {
        ExactCurve(Milli(492, 0), Milli(476, 107), Milli(425, 204), Milli(339, 292)),
        ExactCurve(Milli(339, 292), Milli(252, 380), Milli(140, 450), Milli(0, 502)),
        ExactLine(Milli(0, 502), Milli(0, 512)),
        ExactLine(Milli(0, 512), Milli(186, 512)),
        ExactLine(Milli(186, 512), Milli(186, 1000)),
        ExactLine(Milli(186, 1000), Milli(813, 1000)),
        ExactLine(Milli(813, 1000), Milli(813, 512)),
        ExactLine(Milli(813, 512), Milli(1000, 512)),
        ExactLine(Milli(1000, 512), Milli(1000, 502)),
        ExactCurve(Milli(1000, 502), Milli(860, 450), Milli(747, 380), Milli(661, 292)),
        ExactCurve(Milli(661, 292), Milli(574, 204), Milli(523, 106), Milli(507, 0)),
        ExactLine(Milli(507, 0), Milli(492, 0)),
    };
}

// Clockwise from the notch between the lobes.
TExactParts Heart()
{
    // Curves mostly join smoothly: at (611, 49) the direction in, (54, -33), and the direction
    // out, (55, -33), nearly agree. The tip and the notch are corners: the run enters (499, 1000)
    // heading (-173, 158) and leaves it heading (-174, -158). The right lobe touches the top edge
    // at (780, 0), while the left one peaks at (221, 2).
    return {
        ExactCurve(Milli(499, 193), Milli(519, 130), Milli(557, 82), Milli(611, 49)),
        ExactCurve(Milli(611, 49), Milli(666, 16), Milli(722, 0), Milli(780, 0)),
        ExactCurve(Milli(780, 0), Milli(837, 0), Milli(888, 17), Milli(933, 51)),
        ExactCurve(Milli(933, 51), Milli(978, 85), Milli(1000, 138), Milli(1000, 208)),
        ExactCurve(Milli(1000, 208), Milli(1000, 350), Milli(960, 478), Milli(879, 592)),
        ExactCurve(Milli(879, 592), Milli(799, 707), Milli(672, 842), Milli(499, 1000)),
        ExactCurve(Milli(499, 1000), Milli(325, 842), Milli(199, 706), Milli(119, 590)),
        ExactCurve(Milli(119, 590), Milli(40, 474), Milli(0, 346), Milli(0, 208)),
        ExactCurve(Milli(0, 208), Milli(0, 139), Milli(22, 87), Milli(67, 54)),
        ExactCurve(Milli(67, 54), Milli(112, 20), Milli(163, 2), Milli(221, 2)),
        ExactCurve(Milli(221, 2), Milli(279, 1), Milli(335, 17), Milli(389, 49)),
        ExactCurve(Milli(389, 49), Milli(443, 82), Milli(480, 130), Milli(499, 193)),
    };
}

}  // namespace

void AddFormKaro(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Rhombus());
    Outline.SetInnerRect(TGPRectF{0.193f, 0.377f, 0.613f, 0.245f});
}

void AddFormRunderPfeilO(TGPExtPolygon& Outline)
{
    AppendParts(Outline, RoundFootArrowUp());
    Outline.SetInnerRect(TGPRectF{0.363f, 0.08f, 0.275f, 0.844f});
}

// The arrows pointing right, down and left reuse the upright parts through MappedParts. The last
// argument 0 keeps each copy starting at its first part, where the Identity calls elsewhere pass
// 5, 8 or 12 to start later. Each direction sets its own inner rectangle rather than mapping the
// upright one.
void AddFormRunderPfeilR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(RoundFootArrowUp(), TSquareSymmetry::AntiDiagonal, 0));
    Outline.SetInnerRect(TGPRectF{0.057f, 0.356f, 0.86f, 0.289f});
}

// The upright rectangle spans heights 0.08 to 0.924 and this one 0.058 to 0.929, so the two are
// not exact mirrors of each other.
void AddFormRunderPfeilU(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(RoundFootArrowUp(), TSquareSymmetry::MirrorY, 0));
    Outline.SetInnerRect(TGPRectF{0.359f, 0.058f, 0.279f, 0.871f});
}

void AddFormRunderPfeilL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(RoundFootArrowUp(), TSquareSymmetry::Diagonal, 0));
    Outline.SetInnerRect(TGPRectF{0.073f, 0.356f, 0.869f, 0.289f});
}

void AddFormGedellterPfeilO(TGPExtPolygon& Outline)
{
    AppendParts(Outline, DentedArrowUp());
    // The rectangle runs from 0.408 down to 1.0, the bottom edge where the shaft ends. Across, it
    // spans 0.184 to 0.816, just wider than the shaft's 0.186 to 0.813.
    Outline.SetInnerRect(TGPRectF{0.184f, 0.408f, 0.632f, 0.592f});
}

void AddFormGedellterPfeilR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(DentedArrowUp(), TSquareSymmetry::AntiDiagonal, 0));
    // Pointing right, the shaft's foot lies on the left side, so this rectangle starts at x 0. The
    // downward and left rectangles likewise touch the top and the right side.
    Outline.SetInnerRect(TGPRectF{0.0f, 0.18f, 0.6f, 0.639f});
}

void AddFormGedellterPfeilU(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(DentedArrowUp(), TSquareSymmetry::MirrorY, 0));
    Outline.SetInnerRect(TGPRectF{0.183f, 0.0f, 0.636f, 0.617f});
}

void AddFormGedellterPfeilL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(DentedArrowUp(), TSquareSymmetry::Diagonal, 0));
    Outline.SetInnerRect(TGPRectF{0.395f, 0.18f, 0.605f, 0.641f});
}

void AddFormHerz(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Heart());
    Outline.SetInnerRect(TGPRectF{0.061f, 0.172f, 0.878f, 0.441f});
}
