// Card suits of the first kind, the hearts and the five-petalled flower.
// The free drawings are told as runs of smooth curves through three-place
// points; the leaning heart's mirror is its exact image run backwards.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

TExactParts LeaningHeart()
{
    TOutlineSteps s(Milli(0, 273));
    // The top course: both lobes meeting in the notch.
    s.SmoothTo(0, -1, {Knot(80, 60), Knot(265, 0, 1, 0), Knot(501, 165, 0.3, 1)});
    s.SmoothTo(0.3, -1, {Knot(590, 35), Knot(736, 0, 1, 0), Knot(930, 70), Knot(1000, 256, 0, 1)});
    // One long sweep down to the point, the left flank curling back up.
    s.SmoothTo(0, 1, {Knot(965, 480), Knot(820, 710), Knot(570, 880), Knot(288, 1000, -1, 0.25)});
    s.SmoothTo(-0.45, -1, {Knot(110, 760), Knot(0, 273, 0, -1)});
    return s.Parts();
}

}  // namespace

void AddFormKarteKreuz1(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(843, 1000));
    s.LineTo(Milli(157, 1000)).LineTo(Milli(157, 972));
    // The foot flares into the stem, which meets the left lobe.
    s.SmoothTo(1, 0, {Knot(300, 955), Knot(410, 900), Knot(465, 780), Knot(480, 584, 0, -1)});
    s.SmoothTo(-0.55, 0.8, {Knot(425, 668), Knot(330, 737), Knot(215, 765), Knot(100, 735), Knot(28, 655),
                            Knot(0, 550, 0, -1), Knot(28, 443), Knot(100, 365), Knot(215, 335, 1, 0),
                            Knot(303, 353, 0.197, 0.088)});
    s.LineTo(Milli(331, 367));
    // The top lobe, a circle of radius 0.225 about (0.5, 0.225).
    s.SmoothTo(-0.643, -0.766, {Knot(275, 213), Knot(347, 60), Knot(500, 0, 1, 0), Knot(653, 60), Knot(725, 213),
                                Knot(669, 367, -0.643, 0.766)});
    s.LineTo(Milli(697, 353));
    s.CurveTo(Milli(752, 330), 0.197, -0.088, 0.047, -0.005);
    s.LineTo(Milli(799, 325));
    s.SmoothTo(0.047, -0.005, {Knot(900, 365), Knot(972, 443), Knot(1000, 550, 0, 1), Knot(972, 655),
                               Knot(900, 735), Knot(785, 765), Knot(670, 737), Knot(575, 668),
                               Knot(520, 584, -0.55, -0.8)});
    s.SmoothTo(0, 1, {Knot(560, 870), Knot(843, 972, 1, 0)});
    s.LineTo(Milli(843, 1000));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.08f, 0.37f, 0.84f, 0.22f});
}

void AddFormKartePik1(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(0, 597));
    // Up the left flank to the tip and down the right one.
    s.SmoothTo(0, -1, {Knot(25, 450), Knot(110, 320), Knot(250, 190), Knot(390, 85), Knot(501, 0, 0.6, -1)});
    s.SmoothTo(0.6, 1, {Knot(612, 85), Knot(752, 190), Knot(890, 320), Knot(972, 445), Knot(993, 520),
                        Knot(1000, 593, 0, 1)});
    // The right lobe bottoms out and turns up into the stem.
    s.SmoothTo(0, 1, {Knot(960, 730), Knot(790, 776, -1, 0), Knot(530, 663, -0.6, -0.5)});
    s.SmoothTo(0.05, 1, {Knot(543, 780), Knot(575, 870), Knot(660, 935), Knot(800, 963), Knot(932, 972, 1, 0)});
    s.LineTo(Milli(932, 1000)).LineTo(Milli(68, 1000)).LineTo(Milli(68, 972));
    s.SmoothTo(1, 0, {Knot(200, 963), Knot(340, 935), Knot(425, 870), Knot(470, 663, -0.05, -1)});
    s.SmoothTo(-0.6, 0.5, {Knot(210, 776, -1, 0), Knot(40, 730), Knot(0, 597, 0, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Outline.SetBLParts({11, 12, 13, 26, 27, 28});
    Outline.SetInnerRect(TGPRectF{0.08f, 0.43f, 0.84f, 0.24f});
}

void AddFormKarteHerz1(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(0, 205));
    s.SmoothTo(0, -1, {Knot(60, 55), Knot(236, 0, 1, 0), Knot(400, 50), Knot(502, 201, 0.35, 1)});
    s.SmoothTo(0.35, -1, {Knot(603, 50), Knot(763, 0, 1, 0), Knot(940, 55), Knot(1000, 201, 0, 1)});
    s.SmoothTo(0, 1, {Knot(985, 330), Knot(935, 460), Knot(850, 590), Knot(750, 710), Knot(635, 830),
                      Knot(522, 940, -0.02, 0.06)});
    s.LineTo(Milli(502, 1000));
    s.SmoothTo(-0.45, -1, {Knot(430, 870), Knot(350, 740), Knot(269, 627, -0.106, -0.12)});
    s.LineTo(Milli(163, 507));
    s.SmoothTo(-0.106, -0.12, {Knot(50, 350), Knot(0, 205, 0, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6, 7});
    Outline.SetBLParts({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Outline.SetInnerRect(TGPRectF{0.24f, 0.2f, 0.52f, 0.4f});
}

void AddFormKarteKaro1(TGPExtPolygon& Outline)
{
    // The dent is stored with the outline but does not shape a polygon.
    Outline.SetDellung(0.2f);
    Outline.AddRegularPolygon(4, 0);
    Outline.SetInnerRect(TGPRectF{0.25f, 0.25f, 0.5f, 0.5f});
}

void AddFormHerz01(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(0, 340));
    s.SmoothTo(0, -1, {Knot(28, 160), Knot(110, 45), Knot(243, 0, 1, 0), Knot(390, 45), Knot(500, 288, 0.25, 1)});
    s.SmoothTo(0.25, -1, {Knot(540, 140), Knot(620, 40), Knot(757, 0, 1, 0), Knot(890, 45), Knot(972, 160),
                          Knot(1000, 340, 0, 1)});
    // The flanks bulge out before they run into the point.
    s.SmoothTo(0, 1, {Knot(960, 520), Knot(829, 671, -0.092, 0.057)});
    s.LineTo(Milli(737, 728));
    s.SmoothTo(-0.092, 0.057, {Knot(580, 850), Knot(500, 1000, -0.3, 1)});
    s.SmoothTo(-0.3, -1, {Knot(420, 850), Knot(263, 728), Knot(171, 671), Knot(40, 520), Knot(0, 340, 0, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Outline.SetBLParts({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    Outline.SetInnerRect(TGPRectF{0.08f, 0.27f, 0.84f, 0.33f});
}

void AddFormHerz02L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, LeaningHeart());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1, 2, 3, 4, 5, 6});
    Outline.SetBLParts({7, 8, 9, 10, 11, 12});
    Outline.SetInnerRect(TGPRectF{0.08f, 0.15f, 0.84f, 0.36f});
}

// Mirrored and run backwards, so that it stays clockwise; the side lists
// follow the map k -> 12 - k.
void AddFormHerz02R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(LeaningHeart(), TSquareSymmetry::MirrorX, 12));
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({6, 7, 8, 9, 10, 11, 12});
    Outline.SetBLParts({0, 1, 2, 3, 4, 5});
    Outline.SetInnerRect(TGPRectF{0.08f, 0.15f, 0.84f, 0.36f});
}

// Five petals of nearly round ellipses (radii 0.186 and 0.192) around a
// middle, slits between them ending in short straight or round ends.
void AddFormBlume01(TGPExtPolygon& Outline)
{
    constexpr double rx = 0.186;
    constexpr double ry = 0.192;
    TOutlineSteps s(Milli(499, 0));
    // The upper petal's right half, into the slit beside the right petal.
    s.ArcAlong(0.499, 0.192, rx, ry, 270, 397, 4);
    s.CurveTo(Milli(619, 352), -0.6, 0.8, -0.6, 0.8);
    s.LineTo(Milli(626, 360));
    s.CurveTo(Milli(666, 313), 0.6, -0.8, 0.6, -0.8);
    s.ArcAlong(0.814, 0.429, rx, ry, 217, 360, 3).ArcAlong(0.814, 0.429, rx, ry, 0, 107.6, 3);
    s.CurveTo(Milli(711, 593), -0.954, -0.3, -0.954, -0.3);
    s.LineTo(Milli(703, 591)).LineTo(Milli(698, 594)).LineTo(Milli(696, 599));
    s.CurveTo(Milli(751, 625), 0.954, 0.3, 0.954, 0.3);
    s.ArcAlong(0.694, 0.808, 0.188, ry, 287.6, 450, 3).ArcAlong(0.694, 0.808, 0.188, ry, 90, 180, 3);
    // The slit between the lower petals, between straight walls.
    s.LineTo(Milli(506, 755));
    s.CurveTo(Milli(499, 747), 0, -1, -1, 0);
    s.CurveTo(Milli(493, 755), -1, 0, 0, 1);
    s.LineTo(Milli(493, 808));
    s.ArcAlong(0.308, 0.808, 0.185, ry, 0, 90, 3).ArcAlong(0.308, 0.808, 0.185, ry, 90, 252.6, 6);
    s.SmoothTo(0.954, -0.3, {Knot(296, 604, -0.3, -0.954), Knot(243, 599, -0.954, 0.3)});
    s.ArcAlong(0.186, 0.419, rx, ry, 72.6, 180, 4).ArcAlong(0.186, 0.419, rx, ry, 180, 324, 5);
    s.SmoothTo(0.587, 0.81, {Knot(374, 344, 0.81, -0.587), Knot(349, 305, -0.587, -0.81)});
    s.ArcAlong(0.499, 0.192, rx, ry, 144, 270, 3);
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.07f, 0.35f, 0.86f, 0.23f});
}
