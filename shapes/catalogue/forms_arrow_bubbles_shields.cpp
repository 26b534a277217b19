// The first arrow in four directions, the rounded and jagged speech bubbles
// with their mirrors, and the first two shields. Turned and mirrored forms
// are exact images of their base, so each stores the Single nearest the
// mapped three-place decimal.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Arrow pointing up: a broad head with rounded barbs over a narrow neck,
// standing on a block whose bottom edge rises towards the middle.
TExactParts ArrowUp()
{
    TOutlineSteps s(Milli(32, 976));
    s.CurveTo(Milli(0, 930), -0.7, -0.7, 0, -1);
    s.LineTo(Milli(0, 620));
    s.SmoothTo(0, -1, {Knot(10, 587), Knot(45, 570, 0.95, -0.31)});
    s.LineTo(Milli(350, 470));
    s.SmoothTo(0.95, -0.31, {Knot(391, 430, 0, -1)});
    s.SmoothTo(0, -1, {Knot(391, 360, 0, -1)});
    s.SmoothTo(0, -1, {Knot(360, 330, -1, 0), Knot(250, 330, -1, 0)});
    s.LineTo(Milli(80, 330));
    // Round the left barb and up the head's curved left edge to the tip.
    s.SmoothTo(-1, 0, {Knot(45, 315), Knot(28, 287, 0, -1), Knot(70, 235), Knot(300, 110), Knot(500, 0, 1, -0.45)});
    s.LineTo(Milli(930, 235));
    s.SmoothTo(0.88, 0.47, {Knot(965, 258), Knot(972, 287, 0, 1), Knot(955, 315), Knot(920, 330, -1, 0)});
    s.LineTo(Milli(640, 330));
    s.SmoothTo(-1, 0, {Knot(609, 360, 0, 1)});
    s.SmoothTo(0, 1, {Knot(609, 430, 0, 1)});
    s.SmoothTo(0, 1, {Knot(650, 470, 0.95, 0.31), Knot(750, 503), Knot(850, 536), Knot(955, 570, 0.95, 0.31)});
    s.SmoothTo(0.95, 0.31, {Knot(990, 587), Knot(1000, 620, 0, 1), Knot(1000, 700, 0, 1)});
    // A curve part drawing a straight piece.
    s.CurveTo(Milli(1000, 850), 0, 1, 0, 1);
    s.LineTo(Milli(1000, 930));
    s.SmoothTo(0, 1, {Knot(988, 985), Knot(950, 1000, -1, 0)});
    s.LineTo(Milli(850, 1000));
    s.SmoothTo(-1, 0, {Knot(750, 986), Knot(650, 966), Knot(559, 950, -1, -0.135)});
    s.LineTo(Milli(500, 942)).LineTo(Milli(441, 950));
    s.CurveTo(Milli(300, 975), -1, 0.135, -1, 0.16);
    s.LineTo(Milli(200, 990)).LineTo(Milli(100, 1000)).LineTo(Milli(60, 1000));
    s.SmoothTo(-1, 0, {Knot(44, 993), Knot(32, 976, -0.7, -0.7)});
    return s.Parts();
}

// Oval balloon with a curved tail at the lower right.
TExactParts RoundBubble()
{
    constexpr double cx = 0.4894;
    constexpr double cy = 0.4104;
    TOutlineSteps s(Milli(0, 410));
    s.ArcAlong(cx, cy, cx, cy, 180, 360, 4).ArcAlong(cx, cy, cx, cy, 0, 30, 1);
    s.SmoothTo(0.5, 0.87, {Knot(955, 760), Knot(985, 860), Knot(1000, 926, 0.1, 1)});
    s.SmoothTo(-0.55, 1, {Knot(920, 1000, -1, 0), Knot(820, 940), Knot(734, 766, -0.6, -0.3)});
    s.ArcAlong(cx, cy, cx, cy, 60, 180, 3);
    return s.Parts();
}

// A starburst of fifteen points, one drawn out to the lower right corner.
TExactParts JaggedBubble()
{
    return CornerOutline({Milli(1000, 440), Milli(831, 614), Milli(982, 1000), Milli(714, 789), Milli(716, 906),
                          Milli(596, 816), Milli(549, 967), Milli(470, 839), Milli(373, 942), Milli(349, 816),
                          Milli(225, 893), Milli(254, 763), Milli(158, 777), Milli(217, 670), Milli(0, 713),
                          Milli(166, 565), Milli(40, 492), Milli(159, 421), Milli(74, 301), Milli(212, 283),
                          Milli(179, 130), Milli(340, 211), Milli(363, 51), Milli(470, 161), Milli(561, 0),
                          Milli(614, 169), Milli(747, 89), Milli(746, 237), Milli(877, 236), Milli(808, 382)});
}

}  // namespace

void AddFormPfeil01O(TGPExtPolygon& Outline)
{
    AppendParts(Outline, ArrowUp());
    Outline.SetInnerRect(TGPRectF{0.03f, 0.55f, 0.94f, 0.4f});
}

void AddFormPfeil01R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ArrowUp(), TSquareSymmetry::QuarterTurnCW, 0));
    Outline.SetInnerRect(TGPRectF{0.05f, 0.03f, 0.4f, 0.94f});
}

void AddFormPfeil01U(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ArrowUp(), TSquareSymmetry::HalfTurn, 0));
    Outline.SetInnerRect(TGPRectF{0.03f, 0.05f, 0.94f, 0.4f});
}

void AddFormPfeil01L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ArrowUp(), TSquareSymmetry::QuarterTurnCCW, 0));
    Outline.SetInnerRect(TGPRectF{0.55f, 0.03f, 0.4f, 0.94f});
}

void AddFormSprechBlase01(TGPExtPolygon& Outline)
{
    AppendParts(Outline, RoundBubble());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3});
    Outline.SetBLParts({4, 11, 12, 13});
    Outline.SetInnerRect(TGPRectF{0.11f, 0.13f, 0.75f, 0.55f});
}

void AddFormSprechBlase02(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(RoundBubble(), TSquareSymmetry::MirrorX, 7));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({4, 5, 6, 7});
    Outline.SetBLParts({8, 9, 10, 3});
    Outline.SetInnerRect(TGPRectF{0.14f, 0.13f, 0.75f, 0.55f});
}

void AddFormSprechBlase05(TGPExtPolygon& Outline)
{
    AppendParts(Outline, JaggedBubble());
    Outline.SetInnerRect(TGPRectF{0.13f, 0.26f, 0.72f, 0.54f});
}

// Mirrored, but with the inner rectangle of the first bubble.
void AddFormSprechBlase06(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(JaggedBubble(), TSquareSymmetry::MirrorX, 13));
    Outline.SetInnerRect(TGPRectF{0.13f, 0.26f, 0.72f, 0.54f});
}

void AddFormSchild01(TGPExtPolygon& Outline)
{
    // The right half from the middle of the top edge to the point.
    TOutlineSteps half(Milli(500, 1));
    half.SmoothTo(1, 0.3, {Knot(690, 45), Knot(875, 0, 1, -0.3)});
    half.SmoothTo(1, 0.25, {Knot(970, 120), Knot(1000, 305, 0, 1), Knot(925, 700, -0.5, 1), Knot(500, 1000, -1, 0.55)});
    AppendParts(Outline, MappedParts(MirrorClosed(half.Parts()), TSquareSymmetry::Identity, 8));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6, 7});
    Outline.SetBLParts({8, 9, 10, 11});
    Outline.SetInnerRect(TGPRectF{0.12f, 0.07f, 0.76f, 0.67f});
}

void AddFormSchild02(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(0, 206));
    s.LineTo(Milli(205, 0));
    s.SmoothTo(1, 0.25, {Knot(350, 38), Knot(497, 0, 1, -0.3)});
    s.SmoothTo(1, 0.3, {Knot(645, 38), Knot(795, 0, 1, -0.25)});
    s.LineTo(Milli(1000, 206));
    // The sides pinch in and swell out again.
    s.SmoothTo(-0.3, 1, {Knot(955, 290), Knot(942, 384, 0, 1), Knot(1000, 674, 0, 1), Knot(965, 855),
                         Knot(850, 963, -1, 0)});
    s.LineTo(Milli(560, 963));
    s.SmoothTo(-1, 0, {Knot(497, 1000, -1, 0), Knot(434, 963, -1, 0)});
    s.LineTo(Milli(144, 963));
    s.SmoothTo(-1, 0, {Knot(35, 855), Knot(0, 674, 0, -1), Knot(58, 384, 0, -1), Knot(45, 290), Knot(0, 206, -0.3, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5});
    Outline.SetBLParts({9, 10, 11, 12, 13, 14, 15, 16});
    Outline.SetInnerRect(TGPRectF{0.12f, 0.09f, 0.76f, 0.83f});
}
