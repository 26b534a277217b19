// The flared cross, the cancel and check marks, the four-pointed star, the
// scalloped frame, the cloud and the badge shields. The cross and the star
// are one quarter turned exactly; the ornate badges one half mirrored, with
// their named asymmetries set afterwards.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// A quarter and its three turns, clockwise.
TExactParts FourTurns(const TExactParts& Quarter)
{
    TExactParts whole = Quarter;
    for (const TSquareSymmetry turn :
         {TSquareSymmetry::QuarterTurnCW, TSquareSymmetry::HalfTurn, TSquareSymmetry::QuarterTurnCCW}) {
        const TExactParts turned = MappedParts(Quarter, turn, 0);
        whole.insert(whole.end(), turned.begin(), turned.end());
    }
    return whole;
}

// Every x moved by Dx thousandths.
TExactParts MovedAlongX(const TExactParts& Parts, int32_t Dx)
{
    auto moved = [Dx](const TExactPoint& P) { return Milli(P.X.Milli + Dx, P.Y.Milli); };
    TExactParts result;
    for (const TExactPart& part : Parts)
        result.push_back({part.Kind, moved(part.Ps), moved(part.S1), moved(part.S2), moved(part.Pe)});
    return result;
}

// The left half of an ornate badge from its bottom point over the left ear
// to its peak: ten curves, the ear's line, two curves.
TExactParts OrnateBadgeHalf(const TExactPoint& Bottom, std::initializer_list<TSmoothKnot> Side,
                            const TExactPoint& EarTop, std::initializer_list<TSmoothKnot> Top)
{
    TOutlineSteps s(Bottom);
    s.SmoothTo(-1, -0.35, Side);
    s.LineTo(EarTop);
    s.SmoothTo(1, 0.1, Top);
    return s.Parts();
}

}  // namespace

void AddFormKreuz2(TGPExtPolygon& Outline)
{
    // The top arm's right end step, the concave flanks into the notch and
    // out to the right arm, and the right arm's end.
    TOutlineSteps s(Milli(854, 0));
    s.LineTo(Milli(854, 33));
    s.CurveTo(Milli(534, 466), -0.9, 0.45, -0.25, 1);
    s.Append({Reversed(MapPart(TSquareSymmetry::AntiDiagonal, s.Parts().back()))});
    s.LineTo(Milli(1000, 146)).LineTo(Milli(1000, 854));
    AppendParts(Outline, FourTurns(s.Parts()));
}

// Two brush strokes crossing near (0.513, 0.631), about 0.14 wide there;
// the four notches of the crossing each of two short lines.
void AddFormCancel(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(495, 724));
    s.LineTo(Milli(470, 740));
    // The stroke to the lower left sags to the bottom edge before its tip.
    s.SmoothTo(-0.85, 0.527, {Knot(180, 1000, -1, 0), Knot(0, 800, -0.5, -1)});
    s.SmoothTo(1, -0.1, {Knot(200, 730), Knot(385, 628, 0.85, -0.527)});
    s.LineTo(Milli(411, 612)).LineTo(Milli(393, 588));
    // The stroke up to its tip on the top edge.
    s.SmoothTo(-0.6, -0.8, {Knot(305, 300), Knot(318, 0, 0.15, -1)});
    s.SmoothTo(0.35, 1, {Knot(430, 280), Knot(513, 514, 0.6, 0.8)});
    s.LineTo(Milli(531, 538)).LineTo(Milli(557, 522));
    // The stroke to the upper right.
    s.SmoothTo(0.85, -0.527, {Knot(780, 350), Knot(970, 275, 1, -0.2)});
    s.SmoothTo(-0.7, 0.7, {Knot(800, 460), Knot(641, 634, -0.85, 0.527)});
    s.LineTo(Milli(615, 650)).LineTo(Milli(633, 674));
    // The stroke to the right, back to the lowest notch.
    s.SmoothTo(0.6, 0.8, {Knot(1000, 739, 1, 0.1)});
    s.SmoothTo(-1, 0.15, {Knot(740, 800), Knot(513, 748, -0.6, -0.8)});
    s.LineTo(Milli(495, 724));
    AppendParts(Outline, s.Parts());
}

void AddFormOK(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(975, 0));
    s.LineTo(Milli(1000, 38));
    s.SmoothTo(-0.6, 0.8, {Knot(750, 350), Knot(500, 700), Knot(330, 930), Knot(225, 1000, -1, 0)});
    s.SmoothTo(-1, 0, {Knot(120, 880), Knot(40, 720), Knot(0, 609, -0.2, -1)});
    s.LineTo(Milli(70, 530));
    s.CurveTo(Milli(170, 620), 0.8, 0.6, 0.6, 0.8);
    s.LineTo(Milli(235, 735)).LineTo(Milli(270, 700));
    s.SmoothTo(0.6, -0.8, {Knot(600, 300), Knot(975, 0, 0.8, -0.6)});
    AppendParts(Outline, s.Parts());
}

void AddFormDiamant1(TGPExtPolygon& Outline)
{
    // The bottom tip's flat and the concave side up to the left tip.
    TOutlineSteps s(Milli(508, 1000));
    s.LineTo(Milli(492, 1000));
    s.SmoothTo(-0.15, -1, {Knot(345, 655, -0.707, -0.707), Knot(0, 508, -1, -0.15)});
    AppendParts(Outline, FourTurns(s.Parts()));
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({4, 5, 6, 7, 8});
    Outline.SetRLParts({7, 8, 9, 10, 11});
    Outline.SetBLParts({10, 11, 0, 1, 2});
    Outline.SetLLParts({1, 2, 3, 4, 5});
    Outline.SetInnerRect(TGPRectF{0.3f, 0.3f, 0.4f, 0.4f});
}

void AddFormRahmen01(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 1000));
    // Bottom, right to left: scallops 0.046 deep beside a straight middle.
    s.LineTo(Milli(950, 1000));
    s.SmoothTo(-0.5, -0.87, {Knot(850, 954, -1, 0), Knot(660, 954, -1, 0), Knot(564, 1000, -0.5, 0.87)});
    s.LineTo(Milli(437, 1000));
    s.SmoothTo(-0.5, -0.87, {Knot(341, 954, -1, 0), Knot(150, 954, -1, 0), Knot(50, 1000, -0.5, 0.87)});
    s.LineTo(Milli(0, 1000));
    // Left, upwards: scallops 0.055 deep, the upper one of two curves.
    s.LineTo(Milli(0, 950));
    s.SmoothTo(0.87, -0.5, {Knot(55, 850, 0, -1), Knot(55, 640, 0, -1), Knot(0, 537, -0.87, -0.5)});
    s.LineTo(Milli(0, 463));
    s.SmoothTo(0.87, -0.5, {Knot(55, 256, 0, -1), Knot(0, 50, -0.87, -0.5)});
    s.LineTo(Milli(0, 0));
    // Top, left to right.
    s.LineTo(Milli(50, 0));
    s.SmoothTo(0.5, 0.87, {Knot(150, 46, 1, 0), Knot(341, 46, 1, 0), Knot(437, 0, 0.5, -0.87)});
    s.LineTo(Milli(564, 0));
    s.SmoothTo(0.5, 0.87, {Knot(660, 46, 1, 0), Knot(850, 46, 1, 0), Knot(950, 0, 0.5, -0.87)});
    s.LineTo(Milli(1000, 0));
    // Right, downwards.
    s.LineTo(Milli(1000, 50));
    s.SmoothTo(-0.87, 0.5, {Knot(945, 150, 0, 1), Knot(945, 360, 0, 1), Knot(1000, 463, 0.87, 0.5)});
    s.LineTo(Milli(1000, 538));
    s.SmoothTo(-0.87, 0.5, {Knot(945, 640, 0, 1), Knot(945, 850, 0, 1), Knot(1000, 950, 0.87, 0.5)});
    s.LineTo(Milli(1000, 1000));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.049f, 0.04f, 0.901f, 0.92f});
}

void AddFormWolke(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 1000));
    s.LineTo(Milli(0, 1000));
    // Six lobes from the small one at the lower left to the small one at
    // the lower right; the highest touches the top.
    s.SmoothTo(0, -1, {Knot(0, 860, 0, -1), Knot(100, 720, 0.9, -0.45)});
    s.SmoothTo(-0.3, -1, {Knot(150, 450), Knot(270, 350, 1, 0.3)});
    s.SmoothTo(0, -1, {Knot(300, 120), Knot(437, 0, 1, 0), Knot(600, 220, 0.2, 1)});
    s.SmoothTo(0.5, -1, {Knot(750, 100, 1, 0), Knot(870, 300, 0.3, 1)});
    s.SmoothTo(1, -0.3, {Knot(975, 500, 0, 1), Knot(920, 720, -0.8, 0.6)});
    s.SmoothTo(1, -0.3, {Knot(1000, 860, 0, 1), Knot(1000, 1000, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.17f, 0.359f, 0.64f, 0.641f});
}

void AddFormAbzeichen01(TGPExtPolygon& Outline)
{
    // Only control points reach the side edges.
    AppendParts(Outline, {ExactLine(Milli(22, 0), Milli(992, 0)),
                          ExactCurve(Milli(992, 0), Milli(1000, 90), Milli(990, 180), Milli(975, 270)),
                          ExactCurve(Milli(975, 270), Milli(960, 360), Milli(935, 450), Milli(895, 540)),
                          ExactCurve(Milli(895, 540), Milli(850, 650), Milli(770, 760), Milli(680, 850)),
                          ExactCurve(Milli(680, 850), Milli(620, 910), Milli(560, 960), Milli(506, 1000)),
                          ExactCurve(Milli(506, 1000), Milli(300, 850), Milli(80, 650), Milli(30, 400)),
                          ExactCurve(Milli(30, 400), Milli(0, 250), Milli(0, 100), Milli(22, 0))});
    Outline.SetInnerRect(TGPRectF{0.18f, 0.0f, 0.64f, 0.688f});
}

void AddFormAbzeichen02(TGPExtPolygon& Outline)
{
    AppendParts(Outline, {ExactCurve(Milli(502, 1000), Milli(300, 900), Milli(120, 800), Milli(60, 550)),
                          ExactCurve(Milli(60, 550), Milli(20, 380), Milli(0, 200), Milli(0, 0)),
                          ExactCurve(Milli(0, 0), Milli(150, 120), Milli(380, 110), Milli(502, 2)),
                          ExactCurve(Milli(502, 2), Milli(620, 110), Milli(850, 120), Milli(1000, 0)),
                          ExactCurve(Milli(1000, 0), Milli(1000, 200), Milli(980, 380), Milli(940, 550)),
                          ExactCurve(Milli(940, 550), Milli(880, 800), Milli(700, 900), Milli(502, 1000))});
    Outline.SetInnerRect(TGPRectF{0.18f, 0.074f, 0.64f, 0.613f});
}

void AddFormAbzeichen03(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(999, 0));
    s.SmoothTo(0.02, 1, {Knot(1000, 200, 0, 1), Knot(980, 450), Knot(880, 700), Knot(720, 880),
                         Knot(500, 1000, -1, 0.5)});
    s.SmoothTo(-1, -0.5, {Knot(280, 880), Knot(120, 700), Knot(20, 450), Knot(0, 200, 0, -1),
                          Knot(2, 4, 0.02, -1)});
    s.SmoothTo(1, 0.5, {Knot(500, 125, 1, 0), Knot(999, 0, 1, -0.5)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.18f, 0.12f, 0.64f, 0.67f});
}

void AddFormAbzeichen04(TGPExtPolygon& Outline)
{
    TExactParts badge = MirrorClosed(OrnateBadgeHalf(
        Milli(500, 1000),
        {Knot(410, 960), Knot(290, 905), Knot(170, 840), Knot(80, 760), Knot(50, 650), Knot(90, 520, 0, -1),
         Knot(80, 400), Knot(40, 300), Knot(10, 240), Knot(0, 181, -0.1, -1)},
        Milli(56, 81), {Knot(280, 90), Knot(500, 0, 1, -0.4)}));
    // The right ear's top stands a little further in than the mirror's.
    MoveJoint(badge, 14, Milli(940, 81));
    AppendParts(Outline, badge);
    Outline.SetInnerRect(TGPRectF{0.18f, 0.102f, 0.64f, 0.739f});
}

// Point and peak at x 0.497: the half is mirrored about that upright.
void AddFormAbzeichen05(TGPExtPolygon& Outline)
{
    TExactParts badge = MovedAlongX(
        MirrorClosed(MovedAlongX(
            OrnateBadgeHalf(Milli(497, 1000),
                            {Knot(400, 960), Knot(280, 905), Knot(160, 840), Knot(53, 700, 0, -1), Knot(60, 600),
                             Knot(100, 500, 0, -1), Knot(80, 400), Knot(40, 320), Knot(10, 265),
                             Knot(0, 227, -0.1, -1)},
                            Milli(64, 109), {Knot(280, 100), Knot(497, 0, 1, -0.4)}),
            3)),
        -3);
    MoveJoint(badge, 21, Milli(942, 700));
    MoveJoint(badge, 14, Milli(932, 109));
    MoveJoint(badge, 15, Milli(1000, 227));
    AppendParts(Outline, badge);
    Outline.SetInnerRect(TGPRectF{0.132f, 0.14f, 0.736f, 0.721f});
}

void AddFormAbzeichen06(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(502, 0));
    s.LineTo(Milli(1000, 170));
    s.SmoothTo(0, 1, {Knot(996, 420, 0, 1), Knot(502, 1000, -1, 0.6)});
    s.SmoothTo(-1, -0.6, {Knot(0, 420, 0, -1), Knot(4, 166, 0, -1)});
    s.LineTo(Milli(502, 0));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.18f, 0.087f, 0.64f, 0.719f});
}

void AddFormAbzeichen07(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(336, 959));
    s.SmoothTo(-1, -0.25, {Knot(140, 840), Knot(65, 640), Knot(60, 420, 0, -1), Knot(0, 146, -0.45, -1)});
    s.LineTo(Milli(62, 69));
    s.SmoothTo(1, 0.15, {Knot(280, 75), Knot(499, 0, 1, -0.35)});
    s.SmoothTo(1, 0.35, {Knot(720, 75), Knot(940, 69, 1, -0.15)});
    s.LineTo(Milli(1000, 146));
    s.SmoothTo(-0.45, 1, {Knot(940, 420, 0, 1), Knot(935, 640), Knot(860, 840), Knot(664, 959, -1, 0.25)});
    s.SmoothTo(-1, 0.25, {Knot(500, 1000, -1, 0), Knot(336, 959, -1, -0.25)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.204f, 0.102f, 0.592f, 0.706f});
}
