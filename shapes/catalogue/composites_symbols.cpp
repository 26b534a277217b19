// The heart exclamation mark, the heart on a ribbon, the two cloud speech
// bubbles, the tree and the skull and crossbones.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"

#include <array>
#include <cmath>
#include <vector>

void AddFormAusrufeZchn2(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The heart, clockwise from the notch at its top to the lower tip and
    // back; its straight parts run along the lower flanks.
    outlines.Add(FreeformClosed({
        CornerCv(500, 109), Cv(580, 30), Cv(750, 0, 1, 0), Cv(900, 40), Cv(1000, 200, 0, 1), Cv(975, 300),
        Cv(890, 390), Cv(770, 455), Ln(655, 495), Ln(575, 535), CornerLn(500, 569), Ln(425, 535), Cv(345, 495),
        Cv(170, 400), Cv(25, 300), Cv(0, 200, 0, -1), Cv(100, 40), Cv(250, 0, 1, 0), Cv(420, 30),
    }));
    outlines.GivenInnerRect(0.16f, 0.11f, 0.68f, 0.27f);
    outlines.Add(EllipseArcs45(0.5, 0.8025, 0.3, 0.1975, 270, 8, true));
}

void AddFormSymbol01(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The ribbon, clockwise from left of the loop: over the loop, along the
    // right arm to its forked end and back, down the stalk to its tip and up
    // again, along the left arm to its cut end and back.
    outlines.Add(FreeformClosed({
        Cv(420, 99),       Cv(450, 30),        Cv(530, 0, 1, 0),  Cv(620, 15),       Cv(665, 80),
        Cv(690, 122),      Cv(760, 100),       Cv(850, 60),       Cv(930, 38),       CornerLn(1000, 60),
        CornerLn(950, 110), CornerCv(1000, 170), Cv(940, 157),     Cv(880, 165),      Cv(820, 185),
        Cv(760, 210),      Cv(710, 230),       Cv(670, 242),      Cv(640, 252),      CornerLn(611, 267),
        Ln(597, 310),      Ln(580, 355),       Ln(560, 395),      CornerCv(525, 447), CornerLn(515, 437),
        Ln(530, 400),      Ln(548, 360),       Ln(565, 320),      Ln(578, 285),      CornerCv(588, 257),
        Cv(540, 245),      Cv(480, 226),       Cv(400, 212),      Cv(320, 216),      Cv(240, 230),
        Cv(160, 248),      Cv(70, 260),        CornerLn(0, 250),  CornerCv(0, 170),  Cv(60, 152),
        Cv(130, 141),      Cv(200, 133),       Cv(270, 127),      Cv(330, 120),      Cv(380, 110),
    }));
    outlines.GivenInnerRect(0.17f, 0.49f, 0.62f, 0.22f);
    outlines.Add({
        ExactCurve(Milli(598, 209), Milli(606, 189), Milli(611, 172), Milli(611, 157)),
        ExactCurve(Milli(611, 157), Milli(611, 128), Milli(603, 102), Milli(586, 80)),
        ExactCurve(Milli(586, 80), Milli(570, 57), Milli(550, 46), Milli(527, 46)),
        ExactCurve(Milli(527, 46), Milli(495, 46), Milli(479, 62), Milli(479, 95)),
        ExactCurve(Milli(479, 95), Milli(479, 118), Milli(494, 141), Milli(525, 165)),
        ExactLine(Milli(525, 165), Milli(590, 206)),
        ExactLine(Milli(590, 206), Milli(598, 209)),
    });
    // The heart, clockwise from the notch under the stalk; its tail swings
    // out at the lower right and ends in a point.
    outlines.Add(FreeformClosed({
        CornerLn(498, 478), Ln(530, 470),  CornerCv(565, 445), Cv(640, 360),        Cv(740, 322, 1, 0),
        Cv(835, 355),       Cv(860, 450, 0, 1), Cv(820, 570),   Cv(730, 670),        Cv(650, 750),
        Cv(660, 860),       CornerCv(732, 838), Cv(780, 750),   Cv(850, 760),        Cv(877, 850, 0, 1),
        Cv(820, 950),       Cv(690, 1000, -1, 0), Cv(540, 985), Cv(400, 910),        Cv(280, 800),
        Cv(190, 660),       Cv(159, 520, 0, -1), Cv(200, 380),  Cv(300, 322, 1, 0),  CornerLn(460, 445),
    }));
}

namespace {

// The cloud of the speech bubble, clockwise from its rightmost point: 21
// lobes between inward corners.
TExactParts SpeechCloud()
{
    const std::array corners{
        Milli(930, 406), Milli(879, 665), Milli(709, 771), Milli(600, 800), Milli(490, 812), Milli(380, 802),
        Milli(270, 782), Milli(170, 735), Milli(95, 655),  Milli(60, 500),  Milli(60, 322),  Milli(92, 212),
        Milli(160, 122), Milli(255, 68),  Milli(360, 60),  Milli(500, 60),  Milli(620, 80),  Milli(720, 72),
        Milli(815, 102), Milli(885, 150), Milli(930, 200),
    };
    const TExactPoint right = Milli(994, 303);
    const TExactParts start = LobeThrough(corners[20], right, corners[0], 1, 1);
    TExactParts cloud{start[1]};
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const TExactPoint& a = corners[k];
        const TExactPoint& b = corners[k + 1];
        if (k == 1)  // the largest lobe, bulging down towards the small ellipse
            cloud = Joined({cloud, LobeThrough(a, Milli(831, 899), b, 2, 1)});
        else if (k == 9)  // the leftmost lobe, its outermost point a joint
            cloud = Joined({cloud, LobeThrough(a, Milli(0, 411), b, 2, 1)});
        else if (k == 14)  // the highest lobe
            cloud = Joined({cloud, LobeThrough(a, Milli(430, 0), b, 1, 1)});
        else
            cloud = Joined({cloud, Lobe(a, b, 0.25, 3)});
    }
    cloud.push_back(start[0]);
    return cloud;
}

TExactParts SmallEllipse()
{
    return EllipseArcs45(0.924, 0.937, 0.076, 0.063, 0, 8, true);
}

}  // namespace

// The rectangle over the cloud is stored on the first outline, the small
// ellipse.
void AddFormSprechBlase03(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    outlines.Add(SmallEllipse());
    outlines.GivenInnerRect(0.1f, 0.13f, 0.8f, 0.57f);
    outlines.Add(SpeechCloud());
}

// The mirror image of the bubble with the ellipse at the lower right; the
// cloud comes first here.
void AddFormSprechBlase04(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    outlines.Add(MappedPartsBackwards(SpeechCloud(), TSquareSymmetry::MirrorX, 29));
    outlines.GivenInnerRect(0.1f, 0.13f, 0.8f, 0.57f);
    outlines.Add(MappedPartsBackwards(SmallEllipse(), TSquareSymmetry::MirrorX, 3));
}

// The rectangle over the crown sits on the first outline, the small gap
// left of the trunk.
void AddFormBaum02(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    TOutlineSteps leftGap(Milli(456, 562));
    leftGap.LineTo(Milli(420, 551))
        .LineTo(Milli(380, 546))
        .LineTo(Milli(340, 550))
        .LineTo(Milli(305, 565))
        .LineTo(Milli(285, 600))
        .LineTo(Milli(297, 645))
        .Append(FreeformRun({Cv(297, 645, 0.6, 0.6), Cv(368, 673), Cv(444, 694, 1, 0.1)}))
        .LineTo(Milli(456, 562));
    outlines.Add(leftGap.Parts());
    outlines.GivenInnerRect(0.18f, 0.26f, 0.69f, 0.21f);
    TOutlineSteps rightGap(Milli(729, 578));
    rightGap.LineTo(Milli(700, 560))
        .LineTo(Milli(670, 530))
        .LineTo(Milli(640, 505))
        .LineTo(Milli(600, 486))
        .LineTo(Milli(575, 500))
        .LineTo(Milli(571, 540))
        .LineTo(Milli(580, 600))
        .LineTo(Milli(600, 647))
        .Append(FreeformRun({Cv(600, 647, 0.6, -0.6), Cv(639, 617), Cv(729, 578, 1, -0.3)}));
    outlines.Add(rightGap.Parts());
    // The tree, clockwise from the right side of the crown.
    outlines.Add(Joined({
        FreeformRun({Cv(884, 340, 1, -0.2), Cv(1000, 410, 0, 1), Cv(898, 492, -1, 0.3)}),
        TOutlineSteps(Milli(898, 492)).LineTo(Milli(935, 504)).Parts(),
        Lobe(Milli(935, 504), Milli(820, 600), 0.3, 3),
        Lobe(Milli(820, 600), Milli(747, 615), 0.3, 2),
        FreeformRun({Cv(747, 615, -0.6, 0.3), Cv(680, 660), Cv(606, 712, -0.5, 0.5)}),
        FreeformRun({Cv(606, 712, 0.1, 1), Cv(610, 800), Cv(615, 880), Cv(624, 959, 0.1, 1)}),
        TOutlineSteps(Milli(624, 959))
            .LineTo(Milli(744, 971))
            .LineTo(Milli(866, 974))
            .LineTo(Milli(908, 989))
            .LineTo(Milli(910, 1000))
            .LineTo(Milli(113, 1000))
            .LineTo(Milli(112, 989))
            .LineTo(Milli(215, 973))
            .LineTo(Milli(318, 965))
            .LineTo(Milli(393, 966))
            .LineTo(Milli(419, 961))
            .Parts(),
        FreeformRun({Cv(419, 961, 0.05, -1), Cv(430, 880), Cv(438, 784, 0.03, -1)}),
        TOutlineSteps(Milli(438, 784)).LineTo(Milli(441, 746)).Parts(),
        FreeformRun({Cv(441, 746, -1, -0.3), Cv(360, 722), Cv(300, 700), Cv(244, 669, -1, -0.4)}),
        Lobe(Milli(244, 669), Milli(178, 656), 0.35, 4),
        Lobe(Milli(178, 656), Milli(112, 638), 0.35, 4),
        LobeThrough(Milli(112, 638), Milli(0, 561), Milli(112, 484), 3, 2),
        TOutlineSteps(Milli(112, 484)).LineTo(Milli(175, 471)).Parts(),
        Lobe(Milli(175, 471), Milli(150, 380), 0.35, 4),
        Lobe(Milli(150, 380), Milli(170, 300), 0.35, 4),
        Lobe(Milli(170, 300), Milli(219, 257), 0.35, 4),
        TOutlineSteps(Milli(219, 257)).LineTo(Milli(278, 208)).Parts(),
        Lobe(Milli(278, 208), Milli(300, 120), 0.35, 5),
        Lobe(Milli(300, 120), Milli(404, 70), 0.35, 4),
        TOutlineSteps(Milli(404, 70)).LineTo(Milli(462, 19)).Parts(),
        LobeThrough(Milli(462, 19), Milli(556, 0), Milli(650, 19), 2, 2),
        Lobe(Milli(650, 19), Milli(760, 80), 0.3, 4),
        Lobe(Milli(760, 80), Milli(850, 170), 0.3, 4),
        Lobe(Milli(850, 170), Milli(884, 340), 0.3, 5),
    }));
}

namespace {

struct TVec {
    double X;
    double Y;
};

TVec operator+(TVec A, TVec B)
{
    return {A.X + B.X, A.Y + B.Y};
}

TVec operator-(TVec A, TVec B)
{
    return {A.X - B.X, A.Y - B.Y};
}

TVec operator*(double F, TVec A)
{
    return {F * A.X, F * A.Y};
}

TExactPoint ToMilli(TVec P)
{
    return Milli(int32_t(std::lround(P.X * 1000)), int32_t(std::lround(P.Y * 1000)));
}

TVec Unit(TVec A)
{
    const double length = std::hypot(A.X, A.Y);
    return {A.X / length, A.Y / length};
}

// Where the lines P + s D and Q + t E meet.
TVec Meet(TVec P, TVec D, TVec Q, TVec E)
{
    const double det = D.X * E.Y - D.Y * E.X;
    const double s = ((Q.X - P.X) * E.Y - (Q.Y - P.Y) * E.X) / det;
    return P + s * D;
}

// A straight run from A to B as Count cubic parts, control points at the
// thirds.
TExactParts StraightCurves(TVec A, TVec B, int Count)
{
    TExactParts parts;
    for (int k = 0; k < Count; ++k) {
        const TVec p = A + (double(k) / Count) * (B - A);
        const TVec q = A + (double(k + 1) / Count) * (B - A);
        parts.push_back(ExactCurve(ToMilli(p), ToMilli(p + (1.0 / 3) * (q - p)), ToMilli(p + (2.0 / 3) * (q - p)),
                                   ToMilli(q)));
    }
    return parts;
}

constexpr double BoneHalfWidth = 0.035;
constexpr double KnobOffset = 0.04;
constexpr double KnobRadius = 0.048;

// The two crossed bones as one outline, clockwise from the upper crossing,
// the arm to the upper right first. Each bone end is two overlapping knobs.
TExactParts CrossedBones()
{
    const TVec centre{0.5, 0.775};
    // Arm ends placed so that the knobs touch the bounds: right 1 and left
    // 0, the upper knobs at y 0.582, the lower at y 1.
    const TVec ends[4]{{0.939, 0.668}, {0.939, 0.914}, {0.061, 0.914}, {0.061, 0.668}};
    TVec axis[4];
    TVec left[4];  // outwards along an arm, its left side
    for (int k = 0; k < 4; ++k) {
        axis[k] = Unit(ends[k] - centre);
        left[k] = {axis[k].Y, -axis[k].X};
    }
    // Corner k lies between arm k - 1 coming back in and arm k going out.
    TVec corners[4];
    for (int k = 0; k < 4; ++k) {
        const int before = (k + 3) % 4;
        corners[k] = Meet(centre + BoneHalfWidth * left[k], axis[k], centre - BoneHalfWidth * left[before],
                          axis[before]);
    }
    TExactParts bones;
    for (int k = 0; k < 4; ++k) {
        const TVec knobA = ends[k] + KnobOffset * left[k];
        const TVec knobB = ends[k] - KnobOffset * left[k];
        // Where the arm's sides meet the knobs, on the side towards the
        // crossing, and the notch between the knobs at the far end.
        const double along = std::sqrt(KnobRadius * KnobRadius -
                                       (KnobOffset - BoneHalfWidth) * (KnobOffset - BoneHalfWidth));
        const TVec out = knobA - along * axis[k] - (KnobOffset - BoneHalfWidth) * left[k];
        const TVec in = knobB - along * axis[k] + (KnobOffset - BoneHalfWidth) * left[k];
        const TVec notch = ends[k] + std::sqrt(KnobRadius * KnobRadius - KnobOffset * KnobOffset) * axis[k];
        const TVec back = corners[(k + 1) % 4];
        bones = Joined({bones, StraightCurves(corners[k], out, k == 0 ? 3 : 2),
                        LobeThrough(ToMilli(out), ToMilli(knobA + KnobRadius * axis[k]), ToMilli(notch), 2, 1),
                        LobeThrough(ToMilli(notch), ToMilli(knobB + KnobRadius * axis[k]), ToMilli(in), 1, 2),
                        StraightCurves(in, back, 2)});
    }
    return bones;
}

}  // namespace

// The cranium and the jaw are separate pieces; the eye sockets and the nose
// are holes in the cranium.
void AddFormPiratensymbol(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    outlines.Add(FreeformClosed({
        CornerLn(623, 458), Ln(500, 462),   CornerLn(377, 458), CornerCv(330, 440), CornerLn(250, 499),
        CornerCv(205, 465), Cv(153, 260, 0, -1), Cv(180, 150),  Cv(230, 80),        Cv(360, 12),
        Cv(500, 0, 1, 0),   Cv(640, 12),    Cv(770, 80),        Cv(848, 260, 0, 1), CornerLn(795, 465),
        CornerLn(750, 499), CornerCv(670, 440),
    }));
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(FreeformClosed({
        CornerLn(688, 473), CornerCv(680, 530), Cv(630, 585), Cv(560, 605), Cv(500, 611, -1, 0), Cv(370, 585),
        CornerLn(320, 530), CornerLn(309, 470), CornerLn(318, 467), CornerCv(335, 467), Cv(420, 515),
        Cv(500, 538, 1, 0), Cv(580, 515), CornerLn(665, 467), CornerLn(684, 467),
    }));
    outlines.Add(CrossedBones());
    outlines.Add({
        ExactCurve(Milli(273, 298), Milli(273, 339), Milli(301, 360), Milli(356, 360)),
        ExactCurve(Milli(356, 360), Milli(412, 360), Milli(440, 338), Milli(440, 293)),
        ExactCurve(Milli(440, 293), Milli(440, 257), Milli(413, 239), Milli(359, 239)),
        ExactCurve(Milli(359, 239), Milli(330, 239), Milli(309, 244), Milli(295, 254)),
        ExactCurve(Milli(295, 254), Milli(280, 263), Milli(273, 278), Milli(273, 298)),
    });
    outlines.Add({
        ExactCurve(Milli(567, 298), Milli(567, 339), Milli(595, 360), Milli(650, 360)),
        ExactCurve(Milli(650, 360), Milli(706, 360), Milli(734, 338), Milli(734, 293)),
        ExactCurve(Milli(734, 293), Milli(734, 275), Milli(727, 261), Milli(714, 252)),
        ExactCurve(Milli(714, 252), Milli(700, 243), Milli(680, 239), Milli(652, 239)),
        ExactCurve(Milli(652, 239), Milli(596, 239), Milli(567, 259), Milli(567, 298)),
    });
    // The nose, against the clock down its left side; two lobes meet below.
    outlines.Add(FreeformClosed({
        CornerCv(501, 350), Cv(470, 385), Cv(441, 415, 0, 1), Cv(460, 432, 1, 0), Cv(490, 430), CornerCv(501, 427),
        Cv(542, 432, 1, 0), Cv(562, 415, 0, -1), Cv(532, 385),
    }));
}
