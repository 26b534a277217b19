// Two spiral galaxies: a core or body with two arms or tails curling
// anticlockwise round it, each cut off from it by a gap that ends in a
// smooth U-turn. The curves run through the named points, along the
// square's edges where they touch them.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/freeform_outline.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// The core with two thin arms; only the arms' tips are corners.
TExactParts CoreWithTwoArms()
{
    return FreeformClosed({
        Cv(140, 501, -1, 0), Cv(112, 540), Cv(106, 599), Cv(150, 760), Cv(360, 935), CornerCv(711, 977),
        Cv(694, 982), Cv(553, 1000, -1, 0), Cv(250, 933), Cv(0, 553, 0, -1), Cv(30, 330), Cv(215, 219),
        Cv(310, 175), Cv(443, 163, 1, 0), Cv(700, 220), Cv(832, 472), Cv(852, 526, 1, 0), Cv(885, 477),
        Cv(910, 320), Cv(820, 150), Cv(620, 45), CornerCv(345, 13), Cv(361, 9), Cv(456, 0, 1, 0), Cv(750, 67),
        Cv(933, 250), Cv(1000, 446, 0, 1), Cv(987, 541), Cv(773, 787), Cv(556, 837, -1, 0), Cv(350, 790),
        Cv(166, 562),
    });
}

// The round body with two short blunt tails; no corner at all.
TExactParts BodyWithTwoTails()
{
    return FreeformClosed({
        Cv(558, 827), Cv(457, 836), Cv(427, 853, 0, 1), Cv(470, 915), Cv(560, 945), Cv(690, 976),
        Cv(665, 995), Cv(552, 1000, -1, 0), Cv(250, 933), Cv(67, 750), Cv(0, 563, 0, -1), Cv(70, 250),
        Cv(353, 169), Cv(442, 126, 0, -1), Cv(390, 92), Cv(300, 72), Cv(220, 64), Cv(162, 65), Cv(160, 35),
        Cv(280, 5), Cv(430, 0, 1, 0), Cv(750, 67), Cv(933, 250), Cv(1000, 435, 0, 1), Cv(907, 673),
    });
}

}  // namespace

void AddFormGalaxie01(TGPExtPolygon& Outline)
{
    TExactParts parts = CoreWithTwoArms();
    KeepControlsInSquare(parts);
    AppendParts(Outline, parts);
    Outline.CalcInnerRect();
}

void AddFormGalaxie02(TGPExtPolygon& Outline)
{
    TExactParts parts = BodyWithTwoTails();
    KeepControlsInSquare(parts);
    AppendParts(Outline, parts);
    Outline.CalcInnerRect();
}
