// Speech bubbles with rectangular, rounded, oval and octagonal bodies; the
// second of each of the first four designs is the first mirrored left to
// right with the part order kept, so it runs anticlockwise.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// The body is the rectangle from 0 to 1000 across and 0 to 681 down, its corners listed from the
// top left along the top edge. The tail leaves the bottom edge at x 777, reaches its tip at (465,
// 1000) and comes back at x 566, so its base is 211 wide and its tip lies left of that base.
TExactParts Bubble07()
{
    return CornerOutline({Milli(0, 0),
                          Milli(1000, 0),
                          Milli(1000, 681),
                          Milli(777, 681),
                          Milli(465, 1000),
                          Milli(566, 681),
                          Milli(0, 681)});
}

TExactParts Bubble09()
{
    // The rounded body is 709 high and the tail comes first. The list starts at the tail's right
    // foot (786, 709), runs to the tip (511, 1000) and back to the bottom edge at 621. It then
    // goes left along the bottom, up the left side, across the top and down the right side, each
    // corner made of two cubics, and ends where it began.
    return {ExactLine(Milli(786, 709), Milli(511, 1000)),
            ExactLine(Milli(511, 1000), Milli(621, 709)),
            ExactLine(Milli(621, 709), Milli(232, 709)),
            ExactCurve(Milli(232, 709), Milli(168, 709), Milli(114, 692), Milli(68, 658)),
            ExactCurve(Milli(68, 658), Milli(23, 625), Milli(0, 584), Milli(0, 535)),
            ExactLine(Milli(0, 535), Milli(0, 173)),
            ExactCurve(Milli(0, 173), Milli(0, 126), Milli(23, 86), Milli(68, 51)),
            ExactCurve(Milli(68, 51), Milli(114, 17), Milli(168, 0), Milli(232, 0)),
            ExactLine(Milli(232, 0), Milli(769, 0)),
            ExactCurve(Milli(769, 0), Milli(833, 0), Milli(888, 17), Milli(933, 51)),
            ExactCurve(Milli(933, 51), Milli(978, 86), Milli(1000, 126), Milli(1000, 173)),
            ExactLine(Milli(1000, 173), Milli(1000, 535)),
            ExactCurve(Milli(1000, 535), Milli(1000, 580), Milli(979, 620), Milli(937, 656)),
            ExactCurve(Milli(937, 656), Milli(895, 691), Milli(844, 709), Milli(786, 709))};
}

TExactParts Bubble11()
{
    // Here the tail is curved. The bottom right corner ends at (836, 740), and four cubics bend
    // out to the tip at (561, 1000) and back in to (618, 738), the point the list starts from, so
    // no straight part joins tail and body.
    return {ExactLine(Milli(618, 738), Milli(164, 738)),
            ExactCurve(Milli(164, 738), Milli(119, 738), Milli(80, 726), Milli(48, 702)),
            ExactCurve(Milli(48, 702), Milli(16, 678), Milli(0, 650), Milli(0, 618)),
            ExactLine(Milli(0, 618), Milli(0, 118)),
            ExactCurve(Milli(0, 118), Milli(0, 86), Milli(16, 59), Milli(48, 35)),
            ExactCurve(Milli(48, 35), Milli(80, 12), Milli(119, 0), Milli(164, 0)),
            ExactLine(Milli(164, 0), Milli(839, 0)),
            ExactCurve(Milli(839, 0), Milli(892, 0), Milli(932, 11), Milli(959, 34)),
            ExactCurve(Milli(959, 34), Milli(986, 56), Milli(1000, 84), Milli(1000, 118)),
            ExactLine(Milli(1000, 118), Milli(1000, 618)),
            ExactCurve(Milli(1000, 618), Milli(1000, 651), Milli(985, 680), Milli(956, 703)),
            ExactCurve(Milli(956, 703), Milli(926, 727), Milli(886, 739), Milli(836, 740)),
            ExactCurve(Milli(836, 740), Milli(832, 807), Milli(809, 860), Milli(769, 899)),
            ExactCurve(Milli(769, 899), Milli(728, 939), Milli(659, 972), Milli(561, 1000)),
            ExactCurve(Milli(561, 1000), Milli(613, 954), Milli(647, 906), Milli(663, 855)),
            ExactCurve(Milli(663, 855), Milli(679, 804), Milli(665, 765), Milli(618, 738))};
}

TExactParts Bubble13()
{
    // The oval body is 635 high, and each side is two cubics meeting at y 327. Only the top, from
    // 240 to 760, and the bottom stretch from 778 to the tail are straight. The tail is two
    // straight lines to a tip at (314, 1000).
    return {ExactLine(Milli(408, 635), Milli(314, 1000)),
            ExactLine(Milli(314, 1000), Milli(218, 635)),
            ExactCurve(Milli(218, 635), Milli(152, 635), Milli(99, 606), Milli(59, 549)),
            ExactCurve(Milli(59, 549), Milli(20, 491), Milli(0, 417), Milli(0, 327)),
            ExactCurve(Milli(0, 327), Milli(0, 237), Milli(23, 160), Milli(70, 96)),
            ExactCurve(Milli(70, 96), Milli(117, 32), Milli(174, 0), Milli(240, 0)),
            ExactLine(Milli(240, 0), Milli(760, 0)),
            ExactCurve(Milli(760, 0), Milli(825, 0), Milli(881, 32), Milli(929, 96)),
            ExactCurve(Milli(929, 96), Milli(976, 160), Milli(1000, 237), Milli(1000, 327)),
            ExactCurve(Milli(1000, 327), Milli(1000, 417), Milli(976, 491), Milli(927, 549)),
            ExactCurve(Milli(927, 549), Milli(878, 606), Milli(829, 635), Milli(778, 635)),
            ExactLine(Milli(778, 635), Milli(408, 635))};
}

TExactParts Bubble15()
{
    // The octagonal body has cut corners and is 637 high. The tail's right flank is upright at x
    // 462, falling to the tip (462, 1000), and its left flank slants back to (286, 637).
    return CornerOutline({Milli(1000, 177),
                          Milli(1000, 478),
                          Milli(822, 637),
                          Milli(462, 637),
                          Milli(462, 1000),
                          Milli(286, 637),
                          Milli(176, 637),
                          Milli(0, 490),
                          Milli(0, 177),
                          Milli(206, 0),
                          Milli(816, 0)});
}

TExactParts Bubble16()
{
    // This is a list of its own, not a mirror of form 15. Its corners start on the left side, its
    // tail's upright flank is the left one at x 532, and the slanting flank comes from (712, 627).
    return CornerOutline({Milli(0, 187),
                          Milli(183, 0),
                          Milli(788, 0),
                          Milli(1000, 187),
                          Milli(1000, 481),
                          Milli(788, 627),
                          Milli(712, 627),
                          Milli(532, 1000),
                          Milli(532, 627),
                          Milli(183, 627),
                          Milli(0, 481)});
}

}  // namespace

void AddFormSprechBlase07(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble07());
    // The inner rectangle is the body without the tail: the full width and 0.681 down, the bottom
    // edge's 681 thousandths.
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.681f});
}

void AddFormSprechBlase08(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Bubble07(), TSquareSymmetry::MirrorX, 0));
    // Mirroring left to right leaves every y unchanged, so the body's height and this rectangle
    // are the same as in form 07.
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.681f});
}

void AddFormSprechBlase09(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble09());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.709f});
}

void AddFormSprechBlase10(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Bubble09(), TSquareSymmetry::MirrorX, 0));
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.709f});
}

void AddFormSprechBlase11(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble11());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.738f});
}

void AddFormSprechBlase12(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Bubble11(), TSquareSymmetry::MirrorX, 0));
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.738f});
}

void AddFormSprechBlase13(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble13());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.635f});
}

void AddFormSprechBlase14(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(Bubble13(), TSquareSymmetry::MirrorX, 0));
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.635f});
}

void AddFormSprechBlase15(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble15());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.637f});
}

void AddFormSprechBlase16(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Bubble16());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.0f, 1.0f, 0.637f});
}
