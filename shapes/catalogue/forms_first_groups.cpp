// Outlines of the first catalogue groups given point for point: the tree,
// the second diamond, the waning moon and its mirror, the game piece, the
// lightning bolt and its mirror, and two shields.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Ten cubic curves, each starting where the one before ends. The outer rim runs from the right
// edge at (1, 0.696) through the bottom, the left edge and up to the upper tip at (0.304, 0). The
// inner edge then swings back through (0.409, 0.591) to the start, which closes the crescent.
TExactParts MoonWaning()
{
    return {ExactCurve(Milli(1000, 696), Milli(957, 789), Milli(893, 862), Milli(807, 917)),
            ExactCurve(Milli(807, 917), Milli(721, 972), Milli(626, 1000), Milli(524, 1000)),
            ExactCurve(Milli(524, 1000), Milli(380, 1000), Milli(256, 949), Milli(154, 846)),
            ExactCurve(Milli(154, 846), Milli(51, 744), Milli(0, 621), Milli(0, 476)),
            ExactCurve(Milli(0, 476), Milli(0, 374), Milli(27, 280), Milli(82, 194)),
            ExactCurve(Milli(82, 194), Milli(137, 107), Milli(211, 43), Milli(304, 0)),
            ExactCurve(Milli(304, 0), Milli(272, 70), Milli(255, 143), Milli(255, 220)),
            ExactCurve(Milli(255, 220), Milli(255, 365), Milli(307, 489), Milli(409, 591)),
            ExactCurve(Milli(409, 591), Milli(512, 694), Milli(635, 745), Milli(780, 745)),
            ExactCurve(Milli(780, 745), Milli(857, 745), Milli(931, 729), Milli(1000, 696))};
}

// Eleven straight segments. They zigzag from near the upper right corner down to the lower tip at
// (0.001, 1) and back up through the left steps to (0.481, 0). The last one returns to the first
// point.
TExactParts LightningRight()
{
    return {ExactLine(Milli(1000, 17), Milli(562, 277)),
            ExactLine(Milli(562, 277), Milli(869, 318)),
            ExactLine(Milli(869, 318), Milli(380, 608)),
            ExactLine(Milli(380, 608), Milli(575, 655)),
            ExactLine(Milli(575, 655), Milli(1, 1000)),
            ExactLine(Milli(1, 1000), Milli(195, 741)),
            ExactLine(Milli(195, 741), Milli(0, 694)),
            ExactLine(Milli(0, 694), Milli(278, 447)),
            ExactLine(Milli(278, 447), Milli(7, 410)),
            ExactLine(Milli(7, 410), Milli(481, 0)),
            ExactLine(Milli(481, 0), Milli(1000, 17))};
}

}  // namespace

// The tree is traced from the left end of its foot. It goes up 0.035 and in to the trunk at x
// 0.471, then up to the crown's base at y 0.769. From there it runs out to the left corner, up to
// the apex at (0.499, 0) and down to the right corner. It then mirrors the trunk and foot at x
// 0.530 and 0.822 and closes along the bottom edge.
void AddFormBaum01(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactLine(Milli(176, 1000), Milli(176, 965)),
                          ExactLine(Milli(176, 965), Milli(471, 965)),
                          ExactLine(Milli(471, 965), Milli(471, 769)),
                          ExactLine(Milli(471, 769), Milli(0, 769)),
                          ExactLine(Milli(0, 769), Milli(499, 0)),
                          ExactLine(Milli(499, 0), Milli(1000, 769)),
                          ExactLine(Milli(1000, 769), Milli(530, 769)),
                          ExactLine(Milli(530, 769), Milli(530, 965)),
                          ExactLine(Milli(530, 965), Milli(822, 965)),
                          ExactLine(Milli(822, 965), Milli(822, 1000)),
                          ExactLine(Milli(822, 1000), Milli(176, 1000))});
    // Reading the four values as left, top, width and height, the box spans x 0.24 to 0.76 and y
    // 0.4 to 0.77. Its lower edge sits at the crown's base, 0.769.
    Outline.SetInnerRect(TGPRectF{0.24f, 0.4f, 0.52f, 0.37f});
}

// The outline runs through four tips (right, bottom, left and top), with a joint midway along each
// side. The sides bow in towards the centre. For example, the joint (0.723, 0.734) has x + y =
// 1.457, short of the 1.5 that the straight chord between the right and bottom tips would give.
void AddFormKarteKaro2(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactCurve(Milli(1000, 500), Milli(910, 559), Milli(818, 637), Milli(723, 734)),
                          ExactCurve(Milli(723, 734), Milli(640, 819), Milli(565, 908), Milli(499, 1000)),
                          ExactCurve(Milli(499, 1000), Milli(435, 909), Milli(361, 820), Milli(276, 734)),
                          ExactCurve(Milli(276, 734), Milli(181, 637), Milli(89, 559), Milli(0, 500)),
                          ExactCurve(Milli(0, 500), Milli(89, 442), Milli(181, 364), Milli(276, 266)),
                          ExactCurve(Milli(276, 266), Milli(361, 180), Milli(435, 91), Milli(499, 0)),
                          ExactCurve(Milli(499, 0), Milli(565, 92), Milli(640, 181), Milli(723, 267)),
                          ExactCurve(Milli(723, 267), Milli(818, 364), Milli(910, 442), Milli(1000, 500))});
    // The box spans x 0.159 to 0.841 and y 0.342 to 0.658, centred on (0.5, 0.5).
    Outline.SetInnerRect(TGPRectF{0.159f, 0.342f, 0.682f, 0.316f});
}

void AddFormMondAb(TGPExtPolygon& Outline)
{
    // No inner rectangle is set here, nor for the mirrored moon or either bolt.
    AppendParts(Outline, MoonWaning());
}

// The mirror keeps the part order, so this outline runs the other way round.
void AddFormMondZu(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(MoonWaning(), TSquareSymmetry::MirrorX, 0));
}

// The outline starts with the base along the bottom edge. A straight flank climbs to (0.305,
// 0.387). Eight curves then round the head over its top at (0.499, 0) to (0.692, 0.387), and a
// second straight flank returns to the bottom right corner.
void AddFormSpielfigur(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactLine(Milli(1000, 1000), Milli(0, 1000)),
                          ExactLine(Milli(0, 1000), Milli(305, 387)),
                          ExactCurve(Milli(305, 387), Milli(214, 371), Milli(140, 347), Milli(84, 313)),
                          ExactCurve(Milli(84, 313), Milli(28, 279), Milli(0, 242), Milli(0, 202)),
                          ExactCurve(Milli(0, 202), Milli(0, 146), Milli(49, 99), Milli(146, 59)),
                          ExactCurve(Milli(146, 59), Milli(244, 20), Milli(361, 0), Milli(499, 0)),
                          ExactCurve(Milli(499, 0), Milli(637, 0), Milli(755, 20), Milli(853, 59)),
                          ExactCurve(Milli(853, 59), Milli(951, 99), Milli(1000, 146), Milli(1000, 202)),
                          ExactCurve(Milli(1000, 202), Milli(1000, 242), Milli(972, 279), Milli(915, 313)),
                          ExactCurve(Milli(915, 313), Milli(858, 347), Milli(784, 371), Milli(692, 387)),
                          ExactLine(Milli(692, 387), Milli(1000, 1000))});
    // This is a tall band from x 0.299 to 0.701 and from just below the top down to the base. Its
    // sides lie close to the flank tops at 0.305 and 0.692.
    Outline.SetInnerRect(TGPRectF{0.299f, 0.018f, 0.402f, 0.982f});
}

void AddFormBlitzR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, LightningRight());
}

// Mirrored part for part: the one bolt that runs counter-clockwise.
void AddFormBlitzL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(LightningRight(), TSquareSymmetry::MirrorX, 0));
}

void AddFormSchild13(TGPExtPolygon& Outline)
{
    // Twelve straight segments. Each of the four corners is cut off by two short segments through
    // a point such as (0.023, 0.023), and four long straight sides join them.
    AppendParts(Outline, {ExactLine(Milli(126, 0), Milli(23, 23)),
                          ExactLine(Milli(23, 23), Milli(0, 136)),
                          ExactLine(Milli(0, 136), Milli(0, 860)),
                          ExactLine(Milli(0, 860), Milli(23, 961)),
                          ExactLine(Milli(23, 961), Milli(118, 998)),
                          ExactLine(Milli(118, 998), Milli(883, 1000)),
                          ExactLine(Milli(883, 1000), Milli(986, 963)),
                          ExactLine(Milli(986, 963), Milli(1000, 854)),
                          ExactLine(Milli(1000, 854), Milli(1000, 125)),
                          ExactLine(Milli(1000, 125), Milli(982, 23)),
                          ExactLine(Milli(982, 23), Milli(869, 0)),
                          ExactLine(Milli(869, 0), Milli(126, 0))});
}

void AddFormSchild09(TGPExtPolygon& Outline)
{
    // The top and bottom have straight middle pieces and the sides are straight from y 0.131 to
    // 0.891. Each corner is replaced by two curves that dip inwards. For example, from (0.714, 0)
    // the upper right notch curves down to (0.830, 0.197) and back up to the side at (1, 0.131).
    AppendParts(Outline, {ExactLine(Milli(292, 0), Milli(714, 0)),
                          ExactCurve(Milli(714, 0), Milli(745, 140), Milli(784, 205), Milli(830, 197)),
                          ExactCurve(Milli(830, 197), Milli(876, 189), Milli(933, 167), Milli(1000, 131)),
                          ExactLine(Milli(1000, 131), Milli(1000, 891)),
                          ExactCurve(Milli(1000, 891), Milli(940, 832), Milli(883, 807), Milli(831, 816)),
                          ExactCurve(Milli(831, 816), Milli(778, 825), Milli(739, 886), Milli(714, 1000)),
                          ExactLine(Milli(714, 1000), Milli(280, 1000)),
                          ExactCurve(Milli(280, 1000), Milli(259, 895), Milli(222, 841), Milli(171, 837)),
                          ExactCurve(Milli(171, 837), Milli(119, 833), Milli(62, 851), Milli(0, 891)),
                          ExactLine(Milli(0, 891), Milli(0, 131)),
                          ExactCurve(Milli(0, 131), Milli(61, 189), Milli(119, 208), Milli(173, 189)),
                          ExactCurve(Milli(173, 189), Milli(227, 170), Milli(267, 107), Milli(292, 0))});
    // The box takes the full width. Vertically it spans 0.194 to 0.826, between the upper and
    // lower corner notches.
    Outline.SetInnerRect(TGPRectF{0.0f, 0.194f, 1.0f, 0.632f});
}
