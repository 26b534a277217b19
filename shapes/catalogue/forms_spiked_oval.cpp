// The spiked oval: 25 spikes on an oval rim, all drawn in cubic parts that
// run straight. Each spike is a rim stretch, a rising and a falling flank;
// its base lies on the ellipse around the middle, 0.473 across and 0.416
// down, and its axis keeps near the upright, so that the spikes at the top
// and bottom stand tall and narrow and those towards the sides low and wide.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/ext_polygon.h"

void AddFormForm22(TGPExtPolygon& Outline)
{
    AppendParts(Outline, StraightCurves({
        Milli(986, 472), Milli(969, 502), Milli(962, 590), Milli(970, 691), Milli(935, 663), Milli(895, 729),
        Milli(891, 826), Milli(857, 773), Milli(816, 809), Milli(805, 904), Milli(778, 837), Milli(731, 863),
        Milli(719, 955), Milli(692, 880), Milli(641, 897), Milli(631, 986), Milli(601, 906), Milli(563, 912),
        Milli(543, 1000), Milli(523, 916), Milli(500, 919), Milli(475, 915), Milli(455, 1000), Milli(435, 912),
        Milli(395, 906), Milli(367, 985), Milli(355, 896), Milli(306, 879), Milli(279, 954), Milli(267, 862),
        Milli(221, 836), Milli(192, 903), Milli(182, 808), Milli(142, 772), Milli(107, 824), Milli(103, 727),
        Milli(64, 661), Milli(28, 688), Milli(37, 587), Milli(31, 501), Milli(31, 498), Milli(14, 466),
        Milli(0, 425), Milli(22, 410), Milli(43, 406), Milli(68, 331), Milli(68, 232), Milli(103, 274),
        Milli(142, 228), Milli(151, 132), Milli(181, 193), Milli(223, 163), Milli(237, 69), Milli(262, 140),
        Milli(308, 120), Milli(325, 29), Milli(347, 106), Milli(392, 95), Milli(412, 7), Milli(432, 88),
        Milli(481, 84), Milli(501, 0), Milli(521, 84), Milli(569, 88), Milli(589, 7), Milli(609, 95),
        Milli(655, 107), Milli(677, 30), Milli(695, 121), Milli(741, 142), Milli(764, 71), Milli(780, 165),
        Milli(821, 195), Milli(850, 134), Milli(860, 230), Milli(899, 276), Milli(933, 235), Milli(934, 334),
        Milli(957, 409), Milli(978, 414), Milli(1000, 430),
    }));
    Outline.CalcInnerRect();
}
