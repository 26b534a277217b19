// Stars given corner for corner or part for part: the fifteen-pointed star,
// the pinwheel and its mirror image, the star with flat valleys, the crowned
// and the notched cross, the four-pointed star with concave sides, the thin
// and the compass-rose stars, the star of pointed arms and the leaning star
// and its mirror image. The crosses are one arm turned round the square.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

#include <initializer_list>
#include <vector>

namespace {

// Line parts through the corners of Arm and of its images after one, two
// and three quarter turns clockwise, back to the first corner.
TExactParts QuarterTurnedCorners(std::initializer_list<TExactPoint> Arm)
{
    // Corners are appended in place, and the k-th new corner is the turn of corner k. So the first
    // copy turns Arm once and each later pass turns the previous copy again. An arm of 4 corners
    // gives 4 + 12 = 16 corners.
    std::vector<TExactPoint> corners(Arm);
    for (size_t i = 0; i < 3 * Arm.size(); ++i)
        corners.push_back(MapPoint(TSquareSymmetry::QuarterTurnCW, corners[i]));
    TExactParts parts;
    for (size_t i = 0; i < corners.size(); ++i)
        parts.push_back(ExactLine(corners[i], corners[(i + 1) % corners.size()]));
    return parts;
}

TExactParts Pinwheel()
{
    // There are five blades of three parts each: a straight leading edge from a notch out to a
    // tip, then two cubics back in to the next notch. The first runs from notch (793, 581) to tip
    // (979, 829) and back to notch (549, 751); the last returns to (793, 581).
    return {
        ExactLine(Milli(793, 581), Milli(979, 829)),
        ExactCurve(Milli(979, 829), Milli(920, 839), Milli(853, 841), Milli(780, 835)),
        ExactCurve(Milli(780, 835), Milli(707, 830), Milli(630, 802), Milli(549, 751)),
        ExactLine(Milli(549, 751), Milli(359, 1000)),
        ExactCurve(Milli(359, 1000), Milli(331, 950), Milli(308, 890), Milli(292, 821)),
        ExactCurve(Milli(292, 821), Milli(275, 752), Milli(278, 672), Milli(303, 581)),
        ExactLine(Milli(303, 581), Milli(0, 477)),
        ExactCurve(Milli(0, 477), Milli(42, 437), Milli(94, 400), Milli(156, 364)),
        ExactCurve(Milli(156, 364), Milli(219, 329), Milli(298, 309), Milli(394, 303)),
        ExactLine(Milli(394, 303), Milli(394, 0)),
        ExactCurve(Milli(394, 0), Milli(449, 25), Milli(504, 61), Milli(560, 106)),
        ExactCurve(Milli(560, 106), Milli(616, 152), Milli(663, 218), Milli(699, 303)),
        ExactLine(Milli(699, 303), Milli(1000, 218)),
        ExactCurve(Milli(1000, 218), Milli(993, 274), Milli(975, 335), Milli(947, 399)),
        ExactCurve(Milli(947, 399), Milli(919, 462), Milli(867, 523), Milli(793, 581)),
    };
}

TExactParts LeaningStar()
{
    // Ten corners alternate tip and inner corner. The five tips are (485, 0), (920, 447), (1000,
    // 1000), (335, 910) and (0, 379), so the points differ in length.
    return CornerOutline({Milli(485, 0), Milli(661, 383), Milli(920, 447), Milli(661, 586), Milli(1000, 1000),
                          Milli(551, 712), Milli(335, 910), Milli(440, 586), Milli(0, 379), Milli(435, 379)});
}

}  // namespace

void AddFormStern105(TGPExtPolygon& Outline)
{
    // Thirty corners alternate tip and inner corner, giving fifteen tips starting from (500, 0).
    // The list is symmetric about x 500: each corner (x, y) is matched by (1000 - x, y), as (545,
    // 353) is by (455, 353).
    AppendParts(Outline, CornerOutline({Milli(500, 0), Milli(545, 353), Milli(654, 239), Milli(590, 417),
                                        Milli(760, 321), Milli(621, 445), Milli(1000, 326), Milli(625, 524),
                                        Milli(791, 536), Milli(625, 573), Milli(760, 704), Milli(576, 623),
                                        Milli(867, 1000), Milli(539, 662), Milli(584, 911), Milli(500, 699),
                                        Milli(416, 911), Milli(459, 662), Milli(133, 1000), Milli(424, 623),
                                        Milli(240, 704), Milli(375, 573), Milli(209, 536), Milli(373, 524),
                                        Milli(0, 326), Milli(383, 445), Milli(240, 321), Milli(414, 417),
                                        Milli(346, 239), Milli(455, 353)}));
    // The rectangle runs 0.38 to 0.624 across and 0.417 to 0.622 down; its top is the height of
    // the inner corners (590, 417) and (414, 417).
    Outline.SetInnerRect(TGPRectF{0.38f, 0.417f, 0.244f, 0.205f});
}

void AddFormStern106(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Pinwheel());
    Outline.SetInnerRect(TGPRectF{0.3f, 0.307f, 0.496f, 0.452f});
}

// The mirror keeps the part order and runs the other way round; the inner
// rectangle is the form's own, not the mirrored one.
void AddFormStern107(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Pinwheel(), TSquareSymmetry::MirrorX, 0));
    Outline.SetInnerRect(TGPRectF{0.202f, 0.303f, 0.494f, 0.452f});
}

void AddFormStern108(TGPExtPolygon& Outline)
{
    // Eight tips lie at the edges' middles and near the corners. Between two tips lie two corners
    // joined by a line, the flat valley, as from (566, 200) to (668, 240). The list starts in the
    // valley right of the top tip and ends at that tip, (502, 0).
    AppendParts(Outline, CornerOutline({Milli(566, 200), Milli(668, 240), Milli(856, 155), Milli(764, 341),
                                        Milli(802, 444), Milli(1000, 513), Milli(798, 576), Milli(754, 674),
                                        Milli(846, 863), Milli(664, 762), Milli(566, 800), Milli(502, 1000),
                                        Milli(430, 800), Milli(334, 760), Milli(142, 852), Milli(240, 665),
                                        Milli(200, 565), Milli(0, 499), Milli(200, 432), Milli(240, 333),
                                        Milli(156, 141), Milli(348, 232), Milli(432, 200), Milli(502, 0)}));
    Outline.SetInnerRect(TGPRectF{0.237f, 0.225f, 0.524f, 0.537f});
}

void AddFormStern109(TGPExtPolygon& Outline)
{
    // The six arm corners start at the middle square's corner (300, 300). The four turns give 24
    // corners and 24 lines, and the rectangle is that middle square, 0.3 to 0.7 each way.
    AppendParts(Outline, QuarterTurnedCorners({Milli(300, 300), Milli(300, 50), Milli(400, 100), Milli(500, 0),
                                               Milli(600, 100), Milli(700, 50)}));
    Outline.SetInnerRect(TGPRectF{0.3f, 0.3f, 0.4f, 0.4f});
}

void AddFormStern110(TGPExtPolygon& Outline)
{
    // The arm's end dips in a V from (330, 0) to (500, 170) and up to (670, 0), making the notch;
    // there are 16 corners in all.
    AppendParts(Outline, QuarterTurnedCorners({Milli(330, 330), Milli(330, 0), Milli(500, 170), Milli(670, 0)}));
    Outline.SetInnerRect(TGPRectF{0.33f, 0.33f, 0.34f, 0.34f});
}

void AddFormStern111(TGPExtPolygon& Outline)
{
    // Four tips sit on the edges' middles, and each concave side is two cubics meeting at a joint
    // such as (624, 644). The rectangle lies close to those joints, 0.373 to 0.625 across and
    // 0.343 to 0.644 down.
    AppendParts(Outline, {
        ExactCurve(Milli(1000, 500), Milli(825, 499), Milli(700, 547), Milli(624, 644)),
        ExactCurve(Milli(624, 644), Milli(549, 741), Milli(508, 860), Milli(502, 1000)),
        ExactCurve(Milli(502, 1000), Milli(496, 860), Milli(454, 741), Milli(376, 642)),
        ExactCurve(Milli(376, 642), Milli(298, 544), Milli(172, 496), Milli(0, 498)),
        ExactCurve(Milli(0, 498), Milli(172, 498), Milli(298, 450), Milli(376, 354)),
        ExactCurve(Milli(376, 354), Milli(454, 257), Milli(496, 139), Milli(502, 0)),
        ExactCurve(Milli(502, 0), Milli(508, 139), Milli(549, 258), Milli(624, 355)),
        ExactCurve(Milli(624, 355), Milli(700, 452), Milli(825, 500), Milli(1000, 500)),
    });
    Outline.SetInnerRect(TGPRectF{0.373f, 0.343f, 0.252f, 0.301f});
}

void AddFormStern112(TGPExtPolygon& Outline)
{
    // Eight tips alternate with inner corners; the upright tips stop at y 976 and 24, while the
    // others reach the edges.
    AppendParts(Outline, CornerOutline({Milli(1000, 500), Milli(580, 572), Milli(859, 1000), Milli(557, 678),
                                        Milli(500, 976), Milli(444, 678), Milli(143, 1000), Milli(420, 572),
                                        Milli(0, 500), Milli(420, 432), Milli(143, 0), Milli(444, 323),
                                        Milli(500, 24), Milli(557, 323), Milli(859, 0), Milli(580, 432)}));
    Outline.SetInnerRect(TGPRectF{0.397f, 0.316f, 0.206f, 0.368f});
}

void AddFormStern113(TGPExtPolygon& Outline)
{
    // Four long tips on the edges' middles alternate with four short diagonal tips such as (740,
    // 689), with an inner corner between each pair.
    AppendParts(Outline, CornerOutline({Milli(1000, 500), Milli(696, 557), Milli(740, 689), Milli(575, 644),
                                        Milli(498, 1000), Milli(418, 644), Milli(259, 689), Milli(301, 557),
                                        Milli(0, 500), Milli(301, 445), Milli(259, 313), Milli(418, 358),
                                        Milli(498, 0), Milli(575, 358), Milli(740, 313), Milli(696, 445)}));
    Outline.SetInnerRect(TGPRectF{0.296f, 0.359f, 0.4f, 0.285f});
}

void AddFormStern114(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(500, 0), Milli(600, 90), Milli(600, 260), Milli(719, 139),
                                        Milli(855, 145), Milli(861, 283), Milli(740, 400), Milli(910, 400),
                                        Milli(1000, 500), Milli(910, 600), Milli(744, 600), Milli(861, 720),
                                        Milli(855, 855), Milli(719, 861), Milli(600, 740), Milli(600, 910),
                                        Milli(500, 1000), Milli(400, 910), Milli(400, 740), Milli(280, 861),
                                        Milli(147, 857), Milli(139, 720), Milli(260, 600), Milli(90, 600),
                                        Milli(0, 500), Milli(90, 400), Milli(260, 400), Milli(139, 280),
                                        Milli(147, 145), Milli(285, 139), Milli(400, 260), Milli(400, 90)}));
    Outline.SetInnerRect(TGPRectF{0.258f, 0.26f, 0.483f, 0.485f});
}

void AddFormStern116(TGPExtPolygon& Outline)
{
    AppendParts(Outline, LeaningStar());
    Outline.SetInnerRect(TGPRectF{0.432f, 0.377f, 0.232f, 0.336f});
}

void AddFormStern117(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(LeaningStar(), TSquareSymmetry::MirrorX, 0));
    // The mirrored star's rectangle is given on its own, with the same height range as form 116,
    // 0.377 to 0.713.
    Outline.SetInnerRect(TGPRectF{0.338f, 0.377f, 0.229f, 0.336f});
}
