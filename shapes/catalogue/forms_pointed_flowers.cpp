// Flowers whose every joint is named: five broad petals, seven flame-like
// petals and six broad petals with short points. The curves run through the
// named points; each tip is a corner, each notch turns the outline straight
// back, leaving it away from the flower's heart.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/ext_polygon.h"

namespace {

// A notch reached straight inwards and left straight outwards from the
// heart at (Cx, Cy).
constexpr TFreeKnot Notch(int32_t X, int32_t Y, int32_t Cx, int32_t Cy)
{
    return Cusp(X, Y, double(X - Cx), double(Y - Cy));
}

// A notch whose outgoing part is straight: the outline turns back along it.
constexpr TFreeKnot NotchLine(int32_t X, int32_t Y, int32_t ToX, int32_t ToY)
{
    return {X, Y, true, double(ToX - X), double(ToY - Y), false, true};
}

TExactParts SevenPointedPetals()
{
    constexpr int32_t cx = 517, cy = 499;
    return FreeformClosed({
        CornerCv(629, 1000), Cv(543, 884), Ln(486, 665),
        Notch(497, 597, cx, cy), Cv(424, 760), Cv(312, 837), CornerCv(187, 902), Cv(228, 774),
        Notch(435, 536, cx, cy), Cv(265, 584), Cv(101, 552),
        // The left tip is a short line on the left side.
        {0, 494, true, -0.788, -0.616, false}, Cv(0, 491, 1, 0), Cv(122, 437), Cv(270, 412),
        Notch(418, 452, cx, cy), Cv(300, 364), Cv(224, 192), CornerCv(191, 84), Cv(281, 137), Cv(407, 223),
        Notch(497, 409, cx, cy), Cv(498, 233), Cv(595, 88), CornerCv(646, 0), Cv(654, 100), Cv(665, 273),
        NotchLine(586, 419, 667, 347), Cv(667, 347), Ln(839, 280), Ln(958, 283), CornerCv(990, 276), Cv(928, 341),
        Cv(864, 415),
        Notch(598, 498, cx, cy), Cv(786, 528), Cv(924, 661), CornerCv(1000, 741), Cv(850, 723), Ln(616, 612),
        // Reached along the straight part 39, left back along it.
        Cusp(586, 579, 30, 33), Cv(658, 866),
    });
}

TExactParts SixPointedPetals()
{
    constexpr int32_t cx = 497, cy = 488;
    return FreeformClosed({
        Cv(337, 931), Cv(312, 737),
        Notch(415, 567, cx, cy), Cv(259, 676), Cv(112, 656), CornerCv(0, 626), Cv(62, 563), Cv(168, 471),
        Notch(398, 466, cx, cy), Ln(224, 373), Ln(197, 339), Ln(172, 295), Ln(161, 249), Cv(158, 215),
        CornerCv(140, 136), Ln(210, 153), Cv(266, 159), Cv(381, 222),
        Notch(468, 385, cx, cy), Cv(460, 227), Cv(529, 101), CornerCv(640, 0), Cv(685, 109), Cv(697, 251),
        Notch(574, 417, cx, cy), Cv(722, 324), Ln(849, 324), Cv(906, 344), CornerCv(1000, 370), Cv(947, 425),
        Cv(869, 512), Cv(762, 543),
        Notch(603, 510, cx, cy), Cv(787, 599), Cv(853, 753), CornerCv(869, 866), Cv(758, 842), Cv(619, 774),
        Notch(525, 583, cx, cy), Cv(556, 734), Cv(529, 862), Cv(423, 951), CornerCv(361, 1000),
    });
}

// Five broad petals of unequal size leaning a little clockwise. The curve
// keeps just inside the square; four control points reach its sides.
TExactParts FiveBroadPetals()
{
    constexpr int32_t cx = 474, cy = 485;
    TExactParts parts = FreeformClosed({
        Cv(550, 993, -51, 7), Cv(423, 959), Cv(365, 870), Cv(358, 774),
        Notch(392, 650, cx, cy), Cv(266, 822), Cv(181, 844), Cv(64, 797), Cv(5, 703, -5, -43), Cv(16, 588), Cv(51, 538),
        Cv(158, 481),
        Notch(278, 466, cx, cy), Cv(100, 409), Cv(43, 345), Cv(24, 261), Cv(89, 130), Cv(258, 99), Cv(368, 166),
        Notch(430, 295, cx, cy), Cv(439, 120), Cv(526, 16, 1, -0.2), Cv(621, 1, 23, 1), Cv(736, 37), Cv(804, 133), Cv(806, 215),
        Notch(654, 389, cx, cy), Cv(881, 366), Cv(956, 412, 0.7, 1), Cv(988, 548, -12, 44), Cv(915, 672), Cv(808, 706),
        Notch(617, 626, cx, cy), Cv(723, 791), Cv(654, 956),
    });
    parts[0].S1 = Milli(499, 1000);
    parts[8].S1 = Milli(0, 660);
    parts[21].S2 = Milli(598, 0);
    parts[28].S2 = Milli(1000, 504);
    return parts;
}

}  // namespace

void AddFormBlume07(TGPExtPolygon& Outline)
{
    AppendParts(Outline, FiveBroadPetals());
    Outline.CalcInnerRect();
}

void AddFormBlume12(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SevenPointedPetals());
    Outline.CalcInnerRect();
}

void AddFormBlume13(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SixPointedPetals());
    Outline.CalcInnerRect();
}
