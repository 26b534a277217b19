// The three banners and the shields 03 to 20 other than those given point
// for point.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

// Two swallow-tailed ends, raised at the upper left and lowered at the
// lower right, behind a panel with slightly slanting short sides.
void AddFormBanner03(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(860, 395), Milli(1000, 395), Milli(906, 675), Milli(1000, 1000),
                                        Milli(698, 1000), Milli(698, 816), Milli(140, 816), Milli(150, 624),
                                        Milli(0, 624), Milli(94, 325), Milli(0, 0), Milli(320, 0), Milli(320, 202),
                                        Milli(850, 202)}));
    Outline.SetInnerRect(TGPRectF{0.089f, 0.182f, 0.823f, 0.635f});
}

void AddFormSchild05(TGPExtPolygon& Outline)
{
    // Only control points reach the side edges of the square.
    AppendParts(Outline, {ExactLine(Milli(86, 0), Milli(924, 0)),
                          ExactLine(Milli(924, 0), Milli(924, 244)),
                          ExactCurve(Milli(924, 244), Milli(965, 300), Milli(1000, 400), Milli(999, 496)),
                          ExactCurve(Milli(999, 496), Milli(998, 590), Milli(962, 680), Milli(924, 739)),
                          ExactLine(Milli(924, 739), Milli(924, 1000)),
                          ExactLine(Milli(924, 1000), Milli(86, 1000)),
                          ExactLine(Milli(86, 1000), Milli(86, 750)),
                          ExactCurve(Milli(86, 750), Milli(40, 690), Milli(0, 600), Milli(3, 504)),
                          ExactCurve(Milli(3, 504), Milli(6, 410), Milli(44, 310), Milli(86, 244)),
                          ExactLine(Milli(86, 244), Milli(86, 0))});
    Outline.SetInnerRect(TGPRectF{0.08f, 0.0f, 0.846f, 1.0f});
}

// A pointed tip in the middle of each side, flanks at about 45 degrees, and
// one bevel at each corner.
void AddFormSchild14(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(506, 0), Milli(654, 148), Milli(780, 153), Milli(864, 217),
                                        Milli(864, 360), Milli(1000, 496), Milli(878, 618), Milli(878, 750),
                                        Milli(811, 817), Milli(689, 817), Milli(506, 1000), Milli(323, 817),
                                        Milli(215, 817), Milli(152, 754), Milli(152, 644), Milli(0, 492),
                                        Milli(136, 356), Milli(136, 215), Milli(200, 148), Milli(358, 148)}));
    Outline.SetInnerRect(TGPRectF{0.188f, 0.178f, 0.64f, 0.638f});
}

// Counter-clockwise: a small triangular point in the middle of each side.
void AddFormSchild15(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(537, 112), Milli(496, 0), Milli(455, 112), Milli(56, 112),
                                        Milli(56, 413), Milli(0, 505), Milli(51, 596), Milli(51, 894),
                                        Milli(467, 894), Milli(500, 1000), Milli(533, 894), Milli(949, 894),
                                        Milli(949, 577), Milli(1000, 478), Milli(949, 396), Milli(949, 112)}));
    Outline.SetInnerRect(TGPRectF{0.049f, 0.1f, 0.905f, 0.8f});
}

// A forked spike at each corner, its prongs' tips on the two sides that
// meet there; the upper left spike has a short jog between its prongs.
void AddFormSchild16(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(100, 0), Milli(230, 162), Milli(790, 162), Milli(916, 0),
                                        Milli(888, 108), Milli(998, 80), Milli(878, 220), Milli(878, 770),
                                        Milli(1000, 897), Milli(890, 888), Milli(918, 997), Milli(790, 828),
                                        Milli(230, 828), Milli(100, 1000), Milli(112, 890), Milli(0, 905),
                                        Milli(132, 770), Milli(132, 230), Milli(2, 88), Milli(114, 106),
                                        Milli(120, 95)}));
    Outline.SetInnerRect(TGPRectF{0.126f, 0.155f, 0.757f, 0.679f});
}

// Each corner cut back in two right-angled steps.
void AddFormSchild17(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(108, 0), Milli(890, 0), Milli(890, 98), Milli(950, 98),
                                        Milli(950, 210), Milli(1000, 210), Milli(1000, 801), Milli(950, 801),
                                        Milli(950, 903), Milli(884, 903), Milli(884, 1000), Milli(104, 1000),
                                        Milli(104, 903), Milli(48, 903), Milli(48, 793), Milli(0, 793),
                                        Milli(0, 203), Milli(44, 203), Milli(44, 98), Milli(108, 98)}));
    Outline.SetInnerRect(TGPRectF{0.043f, 0.088f, 0.915f, 0.823f});
}

// An octagon whose sides each dip twice, with a point between the dips.
void AddFormSchild18(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(998, 498), Milli(919, 559), Milli(1000, 619), Milli(654, 1000),
                                        Milli(577, 916), Milli(500, 1000), Milli(422, 916), Milli(344, 1000),
                                        Milli(0, 619), Milli(79, 559), Milli(2, 498), Milli(79, 437),
                                        Milli(0, 375), Milli(344, 0), Milli(422, 84), Milli(500, 0),
                                        Milli(577, 84), Milli(654, 0), Milli(1000, 375), Milli(919, 437)}));
    Outline.SetInnerRect(TGPRectF{0.168f, 0.157f, 0.664f, 0.685f});
}

// Counter-clockwise from the bar's upper left: the half-oval ends and the
// arch each in four arcs, one line for each straight stretch. Each end is two
// quarter ellipses that meet at its outermost point; the arch's halves meet at
// its top (0.501, 0.075), its left half leaving it 0.001 higher.
void AddFormSchild03(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(138, 468));
    s.ArcAlong(0.138, 0.697, 0.1, 0.229, 270, 180, 2).ArcAlong(0.138, 0.697, 0.1, 0.219, 180, 90, 2);
    s.LineTo(Milli(862, 916));
    s.ArcAlong(0.862, 0.697, 0.1, 0.219, 90, 0, 2).ArcAlong(0.862, 0.697, 0.1, 0.229, 0, -90, 2);
    s.LineTo(Milli(738, 468));
    s.ArcAlong(0.501, 0.468, 0.237, 0.393, 0, -90, 2).ArcAlong(0.501, 0.468, 0.239, 0.393, -90, -180, 2);
    s.LineTo(Milli(138, 468));
    TExactParts parts = s.Parts();
    parts[11].S2.Y = Milli(0, 76).Y;
    parts[12].S1.Y = Milli(0, 74).Y;
    AppendParts(Outline, parts);
    Outline.SetInnerRect(TGPRectF{0.089f, 0.47f, 0.823f, 0.456f});
}

// The bar crossed by an upright oval, its lower arch lowest at x 0.497; the
// control points below the bar's two ends stand 0.001 outside the square.
void AddFormSchild04(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(107, 307));
    s.ArcAlong(0.107, 0.483, 0.107, 0.176, 270, 90, 4);
    s.LineTo(Milli(244, 659));
    s.ArcAlong(0.497, 0.659, 0.253, 0.341, 180, 90, 2).ArcAlong(0.497, 0.659, 0.259, 0.341, 90, 0, 2);
    s.LineTo(Milli(893, 659));
    s.ArcAlong(0.893, 0.483, 0.107, 0.176, 90, -90, 4);
    s.LineTo(Milli(758, 307));
    s.ArcAlong(0.499, 0.307, 0.259, 0.307, 0, -180, 4);
    s.LineTo(Milli(107, 307));
    TExactParts parts = s.Parts();
    parts[2].S1 = Milli(-1, 527);
    parts[11].S2 = Milli(1001, 527);
    AppendParts(Outline, parts);
    Outline.SetInnerRect(TGPRectF{0.089f, 0.325f, 0.823f, 0.316f});
}

void AddFormSchild06(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(200, 1000));
    s.SmoothTo(-1, 0, {Knot(80, 799), Knot(20, 650), Knot(0, 505, 0, -1), Knot(20, 355), Knot(80, 211),
                       Knot(200, 0, 1, 0)});
    s.LineTo(Milli(800, 0));
    s.SmoothTo(1, 0, {Knot(920, 196), Knot(980, 340), Knot(1000, 491, 0, 1), Knot(980, 640), Knot(920, 784),
                      Knot(800, 1000, -1, 0)});
    s.LineTo(Milli(200, 1000));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.095f, 0.056f, 0.81f, 0.889f});
}

// Four outward arches meeting at inward corners.
void AddFormSchild07(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(874, 201));
    s.SmoothTo(0.6, 0.8, {Knot(960, 320), Knot(1000, 500, 0, 1), Knot(960, 680), Knot(874, 806, -0.6, 0.8)});
    s.SmoothTo(0.3, 1, {Knot(760, 950), Knot(502, 1000, -1, 0), Knot(240, 950), Knot(130, 806, -0.3, -1)});
    s.SmoothTo(-0.6, -0.8, {Knot(40, 680), Knot(0, 500, 0, -1), Knot(40, 320), Knot(130, 201, 0.6, -0.8)});
    s.SmoothTo(-0.3, -1, {Knot(245, 55), Knot(502, 0, 1, 0), Knot(760, 55), Knot(874, 201, 0.3, 1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.047f, 0.213f, 0.906f, 0.578f});
}

// Counter-clockwise: scooped corners, 0.11 deep at the top and 0.168 at
// the bottom.
void AddFormSchild08(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(775, 0));
    s.LineTo(Milli(225, 0));
    s.SmoothTo(-0.2, 1, {Knot(120, 97, -1, 0.1), Knot(0, 110, -1, 0.05)});
    s.LineTo(Milli(0, 832));
    s.SmoothTo(1, 0.05, {Knot(123, 874, 0.6, 0.8), Knot(225, 1000, 0.2, 1)});
    s.LineTo(Milli(775, 1000));
    s.SmoothTo(0.2, -1, {Knot(890, 861, 1, -0.3), Knot(1000, 832, 1, -0.05)});
    s.LineTo(Milli(1000, 110));
    s.SmoothTo(-1, -0.05, {Knot(888, 97, -1, -0.1), Knot(775, 0, -0.2, -1)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.096f, 1.0f, 0.763f});
}

// Corners stepping in by S-shaped shoulders, four curves at the top and two
// at the bottom; the bottom and left edges lean slightly.
void AddFormSchild10(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(792, 0));
    s.SmoothTo(1, 0, {Knot(850, 40), Knot(920, 60), Knot(975, 90), Knot(1000, 130, 0, 1)});
    s.LineTo(Milli(1000, 873));
    s.SmoothTo(-0.4, 1, {Knot(875, 934, -1, 0.2), Knot(786, 1000, -0.4, 1)});
    s.LineTo(Milli(214, 996));
    s.SmoothTo(-0.4, -1, {Knot(122, 935, -1, -0.2), Knot(0, 877, -0.4, -1)});
    s.LineTo(Milli(2, 120));
    s.SmoothTo(0, -1, {Knot(30, 90), Knot(90, 60), Knot(160, 40), Knot(226, 0, 1, 0)});
    s.LineTo(Milli(792, 0));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.106f, 1.0f, 0.778f});
}

// Counter-clockwise: small concave notches at the corners.
void AddFormSchild11(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(1000, 864));
    s.LineTo(Milli(1000, 153));
    s.SmoothTo(-1, 0, {Knot(917, 97, -0.6, -0.8), Knot(878, 0, 0, -1)});
    s.LineTo(Milli(107, 0));
    s.SmoothTo(0, 1, {Knot(67, 122, -0.6, 0.8), Knot(0, 161, -1, 0)});
    s.LineTo(Milli(0, 834));
    s.SmoothTo(1, 0, {Knot(78, 890, 0.6, 0.8), Knot(119, 1000, 0, 1)});
    s.LineTo(Milli(907, 1000));
    s.SmoothTo(0, -1, {Knot(932, 901, 0.6, -0.8), Knot(1000, 864, 1, 0)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.155f, 1.0f, 0.683f});
}

// An upright oval flattened at top and bottom, with a band across its
// middle out to the sides of the square.
void AddFormSchild12(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(936, 720));
    s.SmoothTo(-0.1, 1, {Knot(854, 921), Knot(720, 1000, -1, 0)});
    s.LineTo(Milli(286, 1000));
    s.SmoothTo(-1, 0, {Knot(157, 921), Knot(76, 720, -0.1, -1)});
    s.LineTo(Milli(0, 720)).LineTo(Milli(0, 265)).LineTo(Milli(76, 265));
    s.SmoothTo(0.1, -1, {Knot(160, 74), Knot(286, 0, 1, 0)});
    s.LineTo(Milli(720, 0));
    s.SmoothTo(1, 0, {Knot(846, 74), Knot(936, 265, 0.1, 1)});
    s.LineTo(Milli(1000, 265)).LineTo(Milli(1000, 720)).LineTo(Milli(936, 720));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.258f, 1.0f, 0.463f});
}

// Slightly bowed sides with a nick near each corner: a quarter drawn, the
// rest its mirrors, the left bow ends and the upper nicks then set 0.001 off
// the mirror images, as listed.
void AddFormSchild19(TGPExtPolygon& Outline)
{
    TOutlineSteps q(Milli(1000, 500));
    q.SmoothTo(0, 1, {Knot(994, 700), Knot(981, 866, -0.1, 1)});
    q.SmoothTo(-1, 0.3, {Knot(960, 873), Knot(929, 903, -0.5, 0.85)});
    q.SmoothTo(0, 1, {Knot(908, 979, -0.3, 1)});
    q.SmoothTo(-1, 0.05, {Knot(700, 996), Knot(500, 1000, -1, 0)});
    const TExactParts lower = MirrorClosed(q.Parts());
    TExactParts all = lower;
    const TExactParts upper = MappedPartsBackwards(lower, TSquareSymmetry::MirrorY, int(lower.size()) - 1);
    all.insert(all.end(), upper.begin(), upper.end());
    MoveJoint(all, 11, Milli(21, 866));
    MoveJoint(all, 15, Milli(21, 134));
    MoveJoint(all, 17, Milli(71, 96));
    MoveJoint(all, 23, Milli(929, 96));
    AppendParts(Outline, all);
    Outline.SetInnerRect(TGPRectF{0.028f, 0.101f, 0.945f, 0.798f});
}

// Lobes in the middle of the sides and flared corner pieces between sharp
// notches: a quarter drawn, the rest its mirrors, the listed notches, corner
// points and top lobe then set as drawn, up to 0.002 off the mirror images.
// Only control points reach the top and bottom edges.
void AddFormSchild20(TGPExtPolygon& Outline)
{
    TOutlineSteps q(Milli(1000, 500));
    q.SmoothTo(0, 1, {Knot(990, 580), Knot(960, 630), Knot(919, 661, -0.8, 0.6)});
    q.SmoothTo(0.8, 0.6, {Knot(980, 720), Knot(995, 850), Knot(985, 960), Knot(933, 992, -1, 0.3), Knot(850, 985),
                          Knot(740, 970), Knot(651, 922, -0.6, -0.8)});
    q.SmoothTo(0.6, 0.8, {Knot(590, 975), Knot(500, 990, -1, 0)});
    const TExactParts lower = MirrorClosed(q.Parts());
    TExactParts all = lower;
    const TExactParts upper = MappedPartsBackwards(lower, TSquareSymmetry::MirrorY, int(lower.size()) - 1);
    all.insert(all.end(), upper.begin(), upper.end());
    MoveJoint(all, 16, Milli(66, 992));
    MoveJoint(all, 20, Milli(83, 661));
    MoveJoint(all, 26, Milli(83, 340));
    MoveJoint(all, 30, Milli(66, 6));
    MoveJoint(all, 33, Milli(349, 76));
    MoveJoint(all, 35, Milli(500, 8));
    MoveJoint(all, 37, Milli(651, 76));
    MoveJoint(all, 40, Milli(933, 6));
    MoveJoint(all, 44, Milli(919, 340));
    // The top corner pieces' outer controls stay on the top edge.
    all[31].S1 = Milli(93, 0);
    all[40].S2 = Milli(906, 0);
    AppendParts(Outline, all);
    Outline.SetInnerRect(TGPRectF{0.075f, 0.068f, 0.85f, 0.864f});
}

// Waving banner folded in the middle, the left half sagging: a step in the
// bottom edge and a curl in the top edge mark the fold. Only control points
// reach the top and bottom edges.
void AddFormBanner01(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(530, 679));
    s.LineTo(Milli(530, 801));
    s.SmoothTo(-0.7, 0.7, {Knot(400, 950), Knot(260, 992, -1, 0.17), Knot(120, 960), Knot(0, 835, -0.3, -1)});
    s.LineTo(Milli(0, 96));
    s.SmoothTo(1, 0.5, {Knot(150, 210), Knot(300, 257, 1, 0), Knot(420, 200), Knot(522, 106), Knot(511, 98),
                        Knot(480, 126), Knot(463, 106), Knot(472, 62), Knot(580, 5, 1, -0.07), Knot(800, 40),
                        Knot(900, 95), Knot(1000, 169, 0.6, 0.8)});
    s.LineTo(Milli(1000, 892));
    s.SmoothTo(-0.7, -0.7, {Knot(850, 770), Knot(720, 690), Knot(637, 658, -1, 0), Knot(530, 679, -1, 0.2)});
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.26f, 1.0f, 0.394f});
}

// The same layout with the halves exchanged, the left half raised, and
// outward-bowed sides; only control points reach the edges.
void AddFormBanner02(TGPExtPolygon& Outline)
{
    TOutlineSteps s(Milli(460, 701));
    s.CurveTo(Milli(51, 821), -1, 0.1, -0.8, 0.6);
    s.SmoothTo(-0.2, -1, {Knot(5, 463, -0.04, -1), Knot(33, 110, 0.25, -1)});
    s.SmoothTo(0.25, -1, {Knot(120, 30), Knot(262, 2, 1, -0.05), Knot(400, 40), Knot(524, 85), Knot(535, 125),
                         Knot(513, 149), Knot(471, 125), Knot(454, 134), Knot(540, 230), Knot(658, 299, 1, 0),
                         Knot(820, 250), Knot(900, 190), Knot(958, 145, 0.6, -0.8)});
    s.CurveTo(Milli(966, 821), 0.19, 1, -0.15, 1);
    s.SmoothTo(-0.3, 1, {Knot(850, 950), Knot(724, 989, -1, 0.1), Knot(460, 814, -0.6, -0.8)});
    s.LineTo(Milli(460, 701));
    AppendParts(Outline, s.Parts());
    Outline.SetInnerRect(TGPRectF{0.0f, 0.26f, 1.0f, 0.394f});
}
