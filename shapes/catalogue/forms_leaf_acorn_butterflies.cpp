// Maple leaf, acorn, the butterfly upright and turned, and the club, spade
// and heart of the second card suits. The butterfly and the heart are drawn
// as one half and its exact mirror; the club's lobes are circular arcs.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

TExactParts ButterflyUpright()
{
    // The right half, from the notch between the antennae round to the end
    // of the abdomen.
    TOutlineSteps half(Milli(500, 337));
    half.SmoothTo(0.4, -1, {Knot(575, 175), Knot(590, 138), Knot(622, 145), Knot(600, 200), Knot(550, 300),
                            Knot(532, 370), Knot(532, 427, 0, 1)});
    half.LineTo(Milli(580, 390));
    half.SmoothTo(0.5, -1, {Knot(660, 240), Knot(780, 90), Knot(948, 0, 1, 0), Knot(1000, 75, 0, 1)});
    half.SmoothTo(0, 1, {Knot(975, 270), Knot(900, 440), Knot(780, 520, -1, 0.2)});
    half.SmoothTo(0.5, 1, {Knot(865, 720), Knot(706, 1000, -1, 0)});
    half.SmoothTo(-1, 0, {Knot(590, 930), Knot(545, 720, -0.2, -1)});
    half.SmoothTo(0, 1, {Knot(500, 884, -1, 0)});
    // Begin on the right forewing; the left forewing keeps its own side
    // and top points.
    TExactParts whole = MappedParts(MirrorClosed(half.Parts()), TSquareSymmetry::Identity, 12);
    MoveJoint(whole, 15, Milli(0, 80));
    MoveJoint(whole, 16, Milli(53, 0));
    return whole;
}

}  // namespace

void AddFormAhornblatt(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(517, 1000));
    s.LineTo(Milli(483, 1000)).LineTo(Milli(483, 797));
    // The left half: lower lobe, side lobe with two teeth, the deep sinus.
    s.SmoothTo(-1, 0.15, {Knot(430, 808), Knot(340, 815), Knot(250, 793, -1, -0.3)});
    s.SmoothTo(-0.15, -1, {Knot(232, 720), Knot(205, 640, -0.3, -1)});
    s.SmoothTo(-1, 0.1, {Knot(150, 650), Knot(95, 640), Knot(35, 590), Knot(0, 507, -0.3, -1)});
    s.SmoothTo(0.8, -0.6, {Knot(55, 455, 0.5, -0.5)});
    s.SmoothTo(-0.4, -1, {Knot(30, 390), Knot(53, 328, 0.3, -1)});
    s.SmoothTo(1, 0.3, {Knot(120, 345), Knot(165, 350, 1, 0)});
    s.SmoothTo(0.3, -1, {Knot(190, 300), Knot(221, 267, 0.5, -1)});
    s.SmoothTo(0.3, 1, {Knot(260, 330), Knot(300, 375, 1, 0.3)});
    // The top lobe with its teeth.
    s.LineTo(Milli(318, 300));
    s.SmoothTo(0.24, -1, {Knot(330, 240), Knot(328, 175), Knot(322, 110, 0, -1)});
    s.SmoothTo(1, 0.3, {Knot(365, 125, 1, 0)});
    s.SmoothTo(0.3, -1, {Knot(385, 85), Knot(400, 50, 0.3, -1)});
    s.SmoothTo(1, 0.3, {Knot(430, 60, 1, 0)});
    s.SmoothTo(0.3, -1, {Knot(460, 40), Knot(480, 18), Knot(499, 0, 1, -0.6)});
    // The right half, near the mirror of the left.
    s.SmoothTo(1, 0.6, {Knot(520, 18), Knot(540, 40), Knot(570, 60, 1, 0)});
    s.SmoothTo(0.3, -1, {Knot(600, 50, 0.3, -1)});
    s.SmoothTo(0.3, 1, {Knot(615, 85), Knot(635, 125, 1, 0.3)});
    s.SmoothTo(1, -0.3, {Knot(678, 110, 0, 1)});
    s.SmoothTo(0, 1, {Knot(672, 175), Knot(670, 240, 0, 1)});
    s.LineTo(Milli(676, 300)).LineTo(Milli(690, 340)).LineTo(Milli(700, 375));
    s.SmoothTo(1, -0.3, {Knot(740, 330), Knot(779, 267, 0.3, -1)});
    s.SmoothTo(0.5, 1, {Knot(810, 300), Knot(835, 350, 0.3, 1)});
    s.SmoothTo(1, 0, {Knot(880, 345), Knot(948, 328, 1, -0.3)});
    s.SmoothTo(0.3, 1, {Knot(970, 390), Knot(945, 455, 0.4, 1)});
    s.SmoothTo(0.5, 0.5, {Knot(1000, 507, 0.8, 0.6)});
    s.LineTo(Milli(965, 590));
    s.SmoothTo(-0.6, 0.8, {Knot(905, 640), Knot(850, 650), Knot(795, 640, -1, -0.1)});
    s.SmoothTo(0.3, 1, {Knot(768, 720), Knot(750, 793, 0.15, 1)});
    s.SmoothTo(-1, 0.3, {Knot(620, 815), Knot(517, 797, -1, -0.15)});
    s.LineTo(Milli(517, 1000));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.24f, 0.46f, 0.52f, 0.23f});
}

void AddFormEichel(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 407));
    // Under the cap's right end, then the nut down to its cut point.
    s.SmoothTo(0, 1, {Knot(940, 462), Knot(820, 470, -1, 0)});
    s.SmoothTo(0.3, 1, {Knot(860, 620), Knot(830, 780), Knot(720, 910), Knot(600, 975), Knot(510, 1000, -1, 0)});
    s.LineTo(Milli(489, 1000));
    s.SmoothTo(-1, 0, {Knot(360, 965), Knot(200, 840), Knot(140, 620), Knot(180, 470, 0.3, -1)});
    s.SmoothTo(-1, 0, {Knot(60, 462), Knot(0, 407, 0, -1)});
    // The cap's top and the stalk, cut off straight.
    s.SmoothTo(0.2, -1, {Knot(426, 150, 1, -0.3)});
    s.SmoothTo(0.2, -1, {Knot(532, 0, 0.8, -0.6)});
    s.LineTo(Milli(633, 36));
    s.SmoothTo(-0.5, 0.85, {Knot(541, 150, -0.1, 1)});
    s.SmoothTo(1, 0.2, {Knot(1000, 407, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.161f, 0.245f, 0.678f, 0.57f});
}

void AddFormSchmetterlingV(TGPExtPolygon& Outline)
{
    AppendParts(Outline, ButterflyUpright());
    Outline.SetInnerRect(TGPRectF{0.161f, 0.448f, 0.678f, 0.289f});
}

// Turned a quarter clockwise, with an inner rectangle of its own.
void AddFormSchmetterlingH(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(ButterflyUpright(), TSquareSymmetry::QuarterTurnCW, 0));
    Outline.SetInnerRect(TGPRectF{0.263f, 0.156f, 0.295f, 0.688f});
}

void AddFormKarteKreuz2(TGPExtPolygon& Outline)
{
    // Side lobes of radius 0.22, the top lobe of radius 0.23, in arcs of
    // 45 degrees or less.
    TOutlineSteps s(Milli(1000, 630));
    s.ArcAlong(0.78, 0.63, 0.22, 0.22, 0, 172.6, 4).EndAt(Milli(563, 658));
    s.LineTo(Milli(533, 658));
    s.CurveTo(Milli(622, 1000), 0, 1, 0.57, 0.82);
    s.LineTo(Milli(378, 1000));
    s.CurveTo(Milli(466, 658), 0.57, -0.82, 0, -1);
    s.LineTo(Milli(436, 658));
    s.ArcAlong(0.22, 0.63, 0.22, 0.22, 7.4, 180, 4).ArcAlong(0.22, 0.63, 0.22, 0.22, 180, 312.4, 3);
    s.EndAt(Milli(368, 468));
    s.LineTo(Milli(389, 432));
    s.ArcAlong(0.5, 0.23, 0.23, 0.23, 118.8, 270, 4).ArcAlong(0.5, 0.23, 0.23, 0.23, 270, 421.4, 4);
    s.EndAt(Milli(610, 432));
    s.LineTo(Milli(631, 468));
    s.ArcAlong(0.78, 0.63, 0.22, 0.22, 227.4, 360, 3);
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.054f, 0.462f, 0.891f, 0.2f});
}

void AddFormKartePik2(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 672));
    s.SmoothTo(0, 1, {Knot(940, 820), Knot(785, 867, -1, 0), Knot(650, 820), Knot(573, 673, -0.3, -1)});
    s.LineTo(Milli(539, 674));
    s.SmoothTo(0, 1, {Knot(565, 880), Knot(647, 1000, 0.6, 1)});
    s.LineTo(Milli(353, 1000));
    s.SmoothTo(0.6, -1, {Knot(435, 880), Knot(461, 674, 0, -1)});
    s.LineTo(Milli(426, 673));
    s.SmoothTo(-0.3, 1, {Knot(350, 820), Knot(215, 867, -1, 0), Knot(60, 820), Knot(0, 672, 0, -1)});
    s.SmoothTo(0, -1, {Knot(30, 500), Knot(150, 330), Knot(330, 160), Knot(500, 0, 0.8, -0.75)});
    s.SmoothTo(0.8, 0.75, {Knot(670, 160), Knot(850, 330), Knot(970, 500), Knot(1000, 672, 0, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.054f, 0.462f, 0.891f, 0.2f});
}

void AddFormKarteHerz2(TGPExtPolygon& Outline)
{
    // The right half from the dip to the tip; both are sharp corners.
    TOutlineSteps half(Milli(500, 251));
    half.SmoothTo(0.35, -1, {Knot(570, 90), Knot(745, 0, 1, 0), Knot(925, 70), Knot(1000, 260, 0, 1), Knot(960, 480),
                             Knot(760, 760), Knot(500, 1000, -0.75, 0.66)});
    AppendParts(Outline, MappedParts(MirrorClosed(half.Parts()), TSquareSymmetry::Identity, 4));
    Outline.SetInnerRect(TGPRectF{0.056f, 0.25f, 0.888f, 0.229f});
}
