// The straight-edged ribbon banner and shields of straight edges, and the
// upright plaque with side bulges.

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
