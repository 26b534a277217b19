// Ornamental plaques and cartouches of the later shields, and the heraldic
// shield. The four-fold cartouches are a quarter turned, their lobes set to
// the distances from the edges they face and their tongue, spike and waist
// points then set as drawn.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

// Arched top and bottom, a round tab on each side.
void AddFormSchild21(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 500));
    s.SmoothTo(0, 1, {Knot(995, 570), Knot(975, 640), Knot(950, 680), Knot(933, 697, -0.7, 0.7)});
    s.LineTo(Milli(933, 912));
    s.SmoothTo(-0.5, 0.5, {Knot(880, 940), Knot(780, 968), Knot(650, 990), Knot(499, 1000, -1, 0), Knot(348, 990),
                           Knot(218, 968), Knot(118, 940), Knot(68, 912, -0.5, -0.5)});
    s.LineTo(Milli(68, 697));
    s.SmoothTo(-0.7, -0.7, {Knot(50, 680), Knot(25, 640), Knot(5, 570), Knot(0, 500, 0, -1), Knot(5, 430),
                            Knot(25, 360), Knot(50, 320), Knot(68, 303, 0.7, -0.7)});
    s.LineTo(Milli(68, 87));
    s.SmoothTo(0.5, -0.5, {Knot(118, 60), Knot(218, 32), Knot(348, 10), Knot(499, 0, 1, 0), Knot(650, 10),
                           Knot(780, 32), Knot(880, 60), Knot(933, 87, 0.5, 0.5)});
    s.LineTo(Milli(933, 303));
    s.SmoothTo(0.7, 0.7, {Knot(950, 320), Knot(975, 360), Knot(995, 430), Knot(1000, 500, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.06f, 0.068f, 0.88f, 0.864f});
}

namespace {

// The lower right quarter of the waisted cartouche, clockwise from the right
// tongue to the bottom tongue. Its corner lobe is two curves that meet on the
// diagonal at (D, D), their outer controls on the square's edges, so that
// the drawn lobe stops short of them; Handle places the control beside D.
TExactParts WaistedQuarter(int32_t D, int32_t Handle)
{
    TOutlineSteps s(Milli(994, 499));
    s.SmoothTo(-0.6, 0.8,
               {Knot(920, 560), Knot(871, 620, 0, 1), Knot(890, 720), Knot(940, 800), Knot(985, 860, 15, 40)});
    s.Append({ExactCurve(Milli(985, 860), Milli(1000, 900), Milli(1000, Handle), Milli(D, D)),
              ExactCurve(Milli(D, D), Milli(Handle, 1000), Milli(900, 1000), Milli(860, 985))});
    s.SmoothTo(-40, -15,
               {Knot(800, 940), Knot(720, 890), Knot(620, 871, -1, 0), Knot(560, 920), Knot(501, 994, -0.8, 0.6)});
    return s.Parts();
}

// The upper right quarter of the barbed cartouche, counter-clockwise from the
// right spike to the top spike. The lobe's right-hand curve runs from
// (Qx, 0.15) over a control at Sx to the lobe point (0.947, 0.055), Handle
// out along the diagonal from it; these three set how near the lobe comes to
// the square's edge.
TExactParts BarbedQuarter(int32_t Qx, int32_t Sx, int32_t Handle)
{
    TOutlineSteps s(Milli(934, 499));
    s.SmoothTo(-0.6, -0.8, {Knot(880, 430), Knot(860, 340), Knot(880, 280), Knot(922, 248, 0.6, -0.8),
                            Knot(904, 235, 0.2, -1), Knot(Qx, 150, Sx - Qx, -40)});
    s.Append({ExactCurve(Milli(Qx, 150), Milli(Sx, 110), Milli(947 + Handle, 55 + Handle), Milli(947, 55)),
              ExactCurve(Milli(947, 55), Milli(938, 46), Milli(892, 34), Milli(852, 41))});
    s.SmoothTo(-40, 7, {Knot(765, 100, -1, 0.2), Knot(752, 78, -0.8, -0.6), Knot(620, 140), Knot(501, 66, -0.8, -0.6)});
    return s.Parts();
}

}  // namespace

// Round corner lobes, waisted sides and a pointed tongue in the middle of
// each side: a quarter turned, the upper right lobe reaching 0.0001 nearer
// the top and right edges, the tongues and waists then set as listed.
void AddFormSchild22(TGPExtPolygon& Outline)
{
    const TExactParts quarter = WaistedQuarter(978, 956);
    TExactParts all = quarter;
    for (const TExactParts& turned :
         {MappedParts(quarter, TSquareSymmetry::QuarterTurnCW, 0), MappedParts(quarter, TSquareSymmetry::HalfTurn, 0),
          MappedParts(WaistedQuarter(979, 958), TSquareSymmetry::QuarterTurnCCW, 0)})
        all.insert(all.end(), turned.begin(), turned.end());
    MoveJoint(all, 9, Milli(620, 870));
    MoveJoint(all, 11, Milli(501, 993));
    MoveJoint(all, 13, Milli(380, 870));
    MoveJoint(all, 21, Milli(130, 620));
    MoveJoint(all, 23, Milli(7, 499));
    MoveJoint(all, 25, Milli(130, 380));
    MoveJoint(all, 35, Milli(501, 8));
    AppendParts(Outline, all);
    Outline.SetInnerRect(TGPRectF{0.124f, 0.12f, 0.753f, 0.759f});
}

// Counter-clockwise: corner lobes flanked by hooked barbs, hollow sides and
// a spike in the middle of each side. Each quarter is the same drawing turned,
// its lobe set to keep the distance from the edges it faces.
void AddFormSchild23(TGPExtPolygon& Outline)
{
    TExactParts all = BarbedQuarter(962, 969, 8);
    const TExactParts lower = BarbedQuarter(961, 969, 10);
    for (const TExactParts& turned : {MappedParts(BarbedQuarter(961, 968, 9), TSquareSymmetry::QuarterTurnCCW, 0),
                                      MappedParts(lower, TSquareSymmetry::HalfTurn, 0),
                                      MappedParts(lower, TSquareSymmetry::QuarterTurnCW, 0)})
        all.insert(all.end(), turned.begin(), turned.end());
    MoveJoint(all, 11, Milli(501, 66));
    MoveJoint(all, 23, Milli(67, 499));
    MoveJoint(all, 35, Milli(501, 935));
    MoveJoint(all, 47, Milli(934, 499));
    AppendParts(Outline, all);
    Outline.SetInnerRect(TGPRectF{0.155f, 0.152f, 0.69f, 0.695f});
}

// Eight round lobes: domes at top and bottom, one at each side, small ones
// at the corners.
void AddFormSchild24(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 498));
    s.SmoothTo(0, 1, {Knot(985, 580), Knot(923, 633, -0.8, 0.6)});
    s.SmoothTo(0.2, 1, {Knot(892, 791), Knot(792, 764, -0.6, -0.8)});
    s.SmoothTo(0.2, 1, {Knot(740, 930), Knot(499, 1000, -1, 0), Knot(258, 930), Knot(209, 764, -0.2, -1)});
    s.SmoothTo(-0.6, 0.8, {Knot(108, 791), Knot(77, 633, -0.2, -1)});
    s.SmoothTo(-0.8, -0.6, {Knot(15, 580), Knot(0, 498, 0, -1), Knot(15, 416), Knot(77, 367, 0.8, -0.6)});
    s.SmoothTo(-0.2, -1, {Knot(108, 209), Knot(209, 239, 0.6, 0.8)});
    s.SmoothTo(-0.2, -1, {Knot(258, 70), Knot(499, 0, 1, 0), Knot(740, 70), Knot(792, 239, 0.2, 1)});
    s.SmoothTo(0.6, -0.8, {Knot(892, 209), Knot(923, 367, 0.2, 1)});
    s.SmoothTo(0.8, 0.6, {Knot(985, 416), Knot(1000, 498, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.078f, 0.231f, 0.844f, 0.537f});
}

// A full-width band whose edges rise to a round tab between two notches.
void AddFormSchild25(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 987));
    s.LineTo(Milli(720, 987));
    s.SmoothTo(-0.4, -1, {Knot(650, 904, -1, 0), Knot(610, 960), Knot(570, 994, -1, 0.15), Knot(499, 1000, -1, 0),
                          Knot(428, 994, -1, -0.15), Knot(390, 960), Knot(350, 904, -1, 0), Knot(280, 987, -0.4, 1)});
    s.LineTo(Milli(0, 987)).LineTo(Milli(0, 15)).LineTo(Milli(280, 15));
    s.SmoothTo(0.4, 1, {Knot(350, 97, 1, 0), Knot(390, 40), Knot(428, 6, 1, -0.15), Knot(499, 0, 1, 0), Knot(570, 6, 1, 0.15),
                        Knot(610, 40), Knot(650, 97, 1, 0), Knot(720, 15, 0.4, -1)});
    s.LineTo(Milli(1000, 15)).LineTo(Milli(1000, 987));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.095f, 1.0f, 0.811f});
}

// Counter-clockwise: a square plate with a shallow recess and a small tab
// in its top and bottom edges.
void AddFormSchild26(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 1000));
    s.LineTo(Milli(1000, 0)).LineTo(Milli(742, 0));
    s.SmoothTo(-0.3, 1, {Knot(720, 45), Knot(703, 66, -1, 0)});
    s.LineTo(Milli(555, 66));
    s.SmoothTo(-0.5, -1, {Knot(502, 14, -1, 0), Knot(444, 66, -0.5, 1)});
    s.LineTo(Milli(298, 66));
    s.SmoothTo(-1, 0, {Knot(275, 45), Knot(255, 0, -0.3, -1)});
    s.LineTo(Milli(0, 0)).LineTo(Milli(0, 1000)).LineTo(Milli(255, 1000));
    s.SmoothTo(0.3, -1, {Knot(275, 955), Knot(298, 931, 1, 0)});
    s.LineTo(Milli(444, 931));
    s.SmoothTo(0.5, 1, {Knot(502, 986, 1, 0), Knot(555, 931, 0.5, -1)});
    s.LineTo(Milli(703, 931));
    s.SmoothTo(1, 0, {Knot(720, 955), Knot(742, 1000, 0.3, 1)});
    s.LineTo(Milli(1000, 1000));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.059f, 1.0f, 0.885f});
}

// Heraldic shield: a straight top with a hollow notch at each corner (the
// right one wider), flanks curving down to a point.
void AddFormSchild34(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(66, 0));
    s.SmoothTo(1, 0, {Knot(493, 0, 1, 0), Knot(920, 0, 1, 0)});
    s.SmoothTo(0, 1, {Knot(950, 75), Knot(1000, 106, 1, 0)});
    s.SmoothTo(0, 1, {Knot(995, 350, -0.05, 1), Knot(930, 600), Knot(780, 820), Knot(502, 1000, -0.8, 0.6)});
    s.SmoothTo(-0.8, -0.6, {Knot(130, 700), Knot(0, 106, 0, -1)});
    s.SmoothTo(1, 0, {Knot(45, 80), Knot(66, 0, 0, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.11f, 0.0f, 0.779f, 0.688f});
}
