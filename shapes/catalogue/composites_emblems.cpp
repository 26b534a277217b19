// The emblems: two suns, the Celtic cross, the ship's wheel and the looped
// square knot.

#include "shapes/catalogue/composite_builders.h"

#include "shapes/catalogue/composite_outlines.h"
#include "shapes/catalogue/outline_steps.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Rounds a unit-square coordinate to whole thousandths, halves away from zero by std::lround:
// 0.3216 gives 322, -0.0004 gives 0.
int32_t ToMilli(double Value)
{
    return static_cast<int32_t>(std::lround(Value * 1000));
}

// 2 N straight parts between tips and valleys: vertex k at the angle
// Start + k 180 / N degrees (clockwise on the page), a valley at ratio Q
// first where ValleyFirst is set.
TExactParts StarOutline(int N, double Cx, double Cy, double Rx, double Ry, double Q, double StartDegrees,
                        bool ValleyFirst)
{
    // One vertex per half step, 2 N in all; for N = 9 that is 18 vertices 20 degrees apart.
    std::vector<TExactPoint> vertices;
    for (int k = 0; k < 2 * N; ++k) {
        // Angle in radians; a positive sine points down the page, so Start 90 puts vertex 0
        // straight below the centre.
        const double t = (StartDegrees + k * 180.0 / N) * std::numbers::pi / 180;
        // With ValleyFirst the even vertices are valleys and the odd ones tips; without it, the
        // other way round.
        const bool valley = (k % 2 == 0) == ValleyFirst;
        const double rho = valley ? Q : 1.0;
        // Tips lie on the ellipse of radii Rx, Ry about (Cx, Cy), valleys on the same ellipse
        // shrunk by Q.
        vertices.push_back(Milli(ToMilli(Cx + rho * Rx * std::cos(t)), ToMilli(Cy + rho * Ry * std::sin(t))));
    }
    TExactParts parts;
    // The modulo closes the star: the last part runs from vertex 2 N - 1 back to vertex 0.
    for (size_t k = 0; k < vertices.size(); ++k)
        parts.push_back(ExactLine(vertices[k], vertices[(k + 1) % vertices.size()]));
    return parts;
}

}  // namespace

void AddFormSonne1(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // ry makes the star span y from 0 to 1: the top tip (k = 9, at 270 degrees) sits at ry - ry =
    // 0, and the two lowest tips, at 70 and 110 degrees, at ry (1 + cos 20) = 1.
    const double ry = 1 / (1 + std::cos(20 * std::numbers::pi / 180));
    // Rx = 0.5 / cos 10 puts the outermost tips, at 190 and 350 degrees, on x = 0 and x = 1; the
    // valley at 90 degrees lands at y = 1.653 ry, about 0.852.
    outlines.Add(StarOutline(9, 0.5, ry, 0.5 / std::cos(10 * std::numbers::pi / 180), ry, 0.653, 90, true));
    // The empty rectangle goes on the rayed star, the first outline, so the sun takes no text.
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The disc comes second, so it is not the outline that holds the inner rectangle.
    outlines.Add(EllipseArcs45(0.5, 0.516, 0.296, 0.301, 90, 8, false));
}

// The last ray's edge is stored twice; the path runs back along it between
// the two.
void AddFormSonne2(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // Thirty-four vertices, alternating tip and valley, run clockwise on the page from the right
    // tip at (1000, 510).
    const std::vector<TExactPoint> vertices{
        Milli(1000, 510), Milli(895, 581), Milli(960, 693), Milli(837, 719), Milli(859, 849), Milli(735, 831),
        Milli(713, 957),  Milli(597, 891), Milli(532, 1000), Milli(448, 903), Milli(349, 981), Milli(309, 857),
        Milli(182, 895),  Milli(192, 768), Milli(63, 754),  Milli(117, 640), Milli(0, 579),   Milli(92, 490),
        Milli(3, 397),    Milli(122, 344), Milli(77, 224),  Milli(203, 218), Milli(203, 89),  Milli(324, 132),
        Milli(372, 11),   Milli(470, 92),  Milli(555, 0),   Milli(616, 109), Milli(732, 56),  Milli(749, 178),
        Milli(878, 169),  Milli(846, 295), Milli(972, 330), Milli(897, 435)};
    TExactParts rays;
    // One straight part per vertex pair; the modulo part closes from (897, 435) back to (1000,
    // 510).
    for (size_t k = 0; k < vertices.size(); ++k)
        rays.push_back(ExactLine(vertices[k], vertices[(k + 1) % vertices.size()]));
    // The copy is made before Add, so the outline receives 35 parts.
    rays.push_back(rays.back());
    outlines.Add(rays);
    // Empty rectangle on the rays, so the sun takes no text.
    outlines.GivenInnerRect(0, 0, 0, 0);
    outlines.Add(EllipseArcs45(0.4975, 0.499, 0.3565, 0.358, 0, 8, false));
}

// The first outline, which carries the empty inner rectangle, is the lower
// right opening; the cross itself is the second.
void AddFormKeltischesKreuz(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // It lies opposite the lower left opening about x = 0.5, the two spanning x 533 to 730 and 270
    // to 467.
    outlines.Add({
        ExactCurve(Milli(565, 561), Milli(648, 540), Milli(703, 498), Milli(730, 434)),
        ExactLine(Milli(730, 434), Milli(653, 434)),
        ExactLine(Milli(653, 434), Milli(580, 409)),
        ExactCurve(Milli(580, 409), Milli(569, 425), Milli(554, 437), Milli(533, 445)),
        ExactLine(Milli(533, 445), Milli(565, 501)),
        ExactLine(Milli(565, 501), Milli(565, 561)),
    });
    // Given on the opening, the empty rectangle leaves the whole cross without text.
    outlines.GivenInnerRect(0, 0, 0, 0);
    // The cross's outer edge, clockwise on the page from the inner end of the left arm's lower
    // edge: the side arms are 0.101 high (y 333 to 434) and the top and bottom arms 0.13 wide (x
    // 435 to 565), with the ring's curves between them.
    outlines.Add({
        ExactLine(Milli(136, 434), Milli(0, 434)),
        ExactLine(Milli(0, 434), Milli(0, 333)),
        ExactLine(Milli(0, 333), Milli(136, 333)),
        ExactCurve(Milli(136, 333), Milli(175, 211), Milli(275, 134), Milli(435, 104)),
        ExactLine(Milli(435, 104), Milli(435, 0)),
        ExactLine(Milli(435, 0), Milli(565, 0)),
        ExactLine(Milli(565, 0), Milli(565, 105)),
        ExactCurve(Milli(565, 105), Milli(725, 135), Milli(825, 212), Milli(864, 333)),
        ExactLine(Milli(864, 333), Milli(1000, 333)),
        ExactLine(Milli(1000, 333), Milli(1000, 434)),
        ExactLine(Milli(1000, 434), Milli(864, 434)),
        ExactCurve(Milli(864, 434), Milli(825, 556), Milli(725, 632), Milli(565, 663)),
        ExactLine(Milli(565, 663), Milli(565, 1000)),
        ExactLine(Milli(565, 1000), Milli(435, 1000)),
        ExactLine(Milli(435, 1000), Milli(435, 663)),
        ExactCurve(Milli(435, 663), Milli(275, 632), Milli(175, 556), Milli(136, 434)),
    });
    // Lower left opening, x 270 to 467, y 409 to 561.
    outlines.Add({
        ExactLine(Milli(348, 434), Milli(270, 434)),
        ExactCurve(Milli(270, 434), Milli(295, 497), Milli(350, 540), Milli(435, 561)),
        ExactLine(Milli(435, 561), Milli(435, 501)),
        ExactLine(Milli(435, 501), Milli(467, 445)),
        ExactCurve(Milli(467, 445), Milli(446, 437), Milli(430, 425), Milli(419, 409)),
        ExactLine(Milli(419, 409), Milli(348, 434)),
    });
    // Upper left opening, y 207 to 358.
    outlines.Add({
        ExactCurve(Milli(419, 358), Milli(430, 342), Milli(446, 330), Milli(467, 322)),
        ExactLine(Milli(467, 322), Milli(435, 266)),
        ExactLine(Milli(435, 266), Milli(435, 207)),
        ExactCurve(Milli(435, 207), Milli(351, 228), Milli(296, 270), Milli(270, 333)),
        ExactLine(Milli(270, 333), Milli(348, 333)),
        ExactLine(Milli(348, 333), Milli(419, 358)),
    });
    // Upper right opening; it has seven parts against six in the other openings, with an extra
    // corner at (592, 214).
    outlines.Add({
        ExactCurve(Milli(533, 322), Milli(554, 330), Milli(569, 342), Milli(580, 358)),
        ExactLine(Milli(580, 358), Milli(653, 333)),
        ExactLine(Milli(653, 333), Milli(730, 333)),
        ExactCurve(Milli(730, 333), Milli(709, 284), Milli(663, 244), Milli(592, 214)),
        ExactLine(Milli(592, 214), Milli(565, 207)),
        ExactLine(Milli(565, 207), Milli(565, 266)),
        ExactLine(Milli(565, 266), Milli(533, 322)),
    });
}

namespace {

// A quarter of the wheel's rim, from the bottom point of the bottom knob
// clockwise to the outer point of the left knob.
TExactParts WheelQuarter()
{
    // Eleven curves: the bottom knob's left half, the rim arc to the lower left knob, that knob,
    // the arc to the left knob and that knob's lower half, ending at (0, 500).
    return {
        ExactCurve(Milli(500, 1000), Milli(467, 1000), Milli(450, 983), Milli(450, 950)),
        ExactCurve(Milli(450, 950), Milli(450, 931), Milli(460, 915), Milli(481, 903)),
        ExactCurve(Milli(481, 903), Milli(384, 899), Milli(300, 864), Milli(228, 798)),
        ExactCurve(Milli(228, 798), Milli(231, 808), Milli(232, 815), Milli(232, 820)),
        ExactCurve(Milli(232, 820), Milli(232, 852), Milli(215, 868), Milli(182, 868)),
        ExactCurve(Milli(182, 868), Milli(148, 868), Milli(132, 852), Milli(132, 818)),
        ExactCurve(Milli(132, 818), Milli(132, 785), Milli(148, 768), Milli(180, 768)),
        ExactCurve(Milli(180, 768), Milli(185, 768), Milli(192, 769), Milli(201, 771)),
        ExactCurve(Milli(201, 771), Milli(136, 700), Milli(101, 616), Milli(97, 519)),
        ExactCurve(Milli(97, 519), Milli(84, 540), Milli(69, 550), Milli(50, 550)),
        ExactCurve(Milli(50, 550), Milli(17, 550), Milli(0, 534), Milli(0, 500)),
    };
}

// The opening between the left spoke and the upper left spoke.
TExactParts WheelOpening()
{
    // One curve, (255, 321) to (201, 453), follows the rim; the edge along the left spoke is
    // scalloped between (222, 450) and (380, 453), and three curves step along the upper left
    // spoke from (382, 448).
    return {
        ExactCurve(Milli(382, 448), Milli(364, 438), Milli(354, 423), Milli(352, 402)),
        ExactCurve(Milli(352, 402), Milli(322, 398), Milli(306, 381), Milli(302, 352)),
        ExactCurve(Milli(302, 352), Milli(281, 349), Milli(265, 339), Milli(255, 321)),
        ExactCurve(Milli(255, 321), Milli(228, 362), Milli(210, 406), Milli(201, 453)),
        ExactCurve(Milli(201, 453), Milli(210, 451), Milli(217, 450), Milli(222, 450)),
        ExactCurve(Milli(222, 450), Milli(232, 450), Milli(243, 455), Milli(255, 464)),
        ExactCurve(Milli(255, 464), Milli(267, 455), Milli(279, 450), Milli(291, 450)),
        ExactCurve(Milli(291, 450), Milli(302, 450), Milli(314, 455), Milli(326, 464)),
        ExactCurve(Milli(326, 464), Milli(338, 455), Milli(349, 450), Milli(358, 450)),
        ExactCurve(Milli(358, 450), Milli(364, 450), Milli(371, 451), Milli(380, 453)),
        ExactLine(Milli(380, 453), Milli(382, 448)),
    };
}

}  // namespace

void AddFormSteuerrad(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The quarter and its images clockwise round the wheel, begun at the
    // quarter's third part.
    const TExactParts quarter = WheelQuarter();
    TExactParts round;
    // Four turns of the eleven-part quarter give 44 parts.
    for (const TSquareSymmetry turn : {TSquareSymmetry::Identity, TSquareSymmetry::QuarterTurnCW,
                                       TSquareSymmetry::HalfTurn, TSquareSymmetry::QuarterTurnCCW})
        for (const TExactPart& part : MappedParts(quarter, turn, 0))
            round.push_back(part);
    // Index 2 gives the start at the quarter's third part, so the rim outline begins at (481,
    // 903).
    outlines.Add(MappedParts(round, TSquareSymmetry::Identity, 2));
    // The rim is first, so its empty rectangle keeps text off the wheel.
    outlines.GivenInnerRect(0, 0, 0, 0);
    const TExactParts opening = WheelOpening();
    // Eight openings come from this one and seven images of it; every mirror image goes through
    // MappedPartsBackwards and every rotation through MappedParts, with start indices of 0, 9 or
    // 10.
    outlines.Add(opening);
    outlines.Add(MappedPartsBackwards(opening, TSquareSymmetry::MirrorY, 9));
    outlines.Add(MappedParts(opening, TSquareSymmetry::QuarterTurnCCW, 0));
    outlines.Add(MappedPartsBackwards(opening, TSquareSymmetry::Diagonal, 9));
    // The hub, a circle of radius 0.067 at the centre, is the sixth outline, added between the
    // fourth and fifth openings.
    outlines.Add(EllipseArcs45(0.5, 0.5, 0.067, 0.067, 90, 8, false));
    outlines.Add(MappedPartsBackwards(opening, TSquareSymmetry::MirrorX, 10));
    outlines.Add(MappedParts(opening, TSquareSymmetry::HalfTurn, 10));
    outlines.Add(MappedPartsBackwards(opening, TSquareSymmetry::AntiDiagonal, 10));
    outlines.Add(MappedParts(opening, TSquareSymmetry::QuarterTurnCW, 10));
}

namespace {

// Six clockwise arcs of 45 degrees of a loop of radius 0.2 from the angle
// StartDegrees, their first and last points moved onto the band's edges.
TExactParts KnotLoop(double Cx, double Cy, int StartDegrees, const TExactPoint& From, const TExactPoint& To)
{
    // Steps start at From, so the loop's parts begin on the band's edge.
    TOutlineSteps steps(From);
    TExactParts arcs = EllipseArcs45(Cx, Cy, 0.2, 0.2, StartDegrees, 6, true);
    // The first arc's start is overwritten, not joined by a line: for the loop at (0.8, 0.8), From
    // (800, 599) is a thousandth above the point 0.2 over the centre.
    arcs.front().Ps = From;
    // To is here (600, 800), the point 0.2 left of that centre.
    steps.Append(arcs).EndAt(To);
    return steps.Parts();
}

TExactParts LoopEye()
{
    // A circle of radius about 0.1 round (0.8, 0.2), the centre of the upper right loop, with the
    // quarter toward (700, 300) replaced by two straight edges meeting at a square corner.
    return {
        ExactLine(Milli(700, 300), Milli(800, 300)),
        ExactCurve(Milli(800, 300), Milli(827, 300), Milli(851, 290), Milli(871, 270)),
        ExactCurve(Milli(871, 270), Milli(890, 251), Milli(900, 227), Milli(900, 200)),
        ExactCurve(Milli(900, 200), Milli(900, 173), Milli(890, 150), Milli(871, 130)),
        ExactCurve(Milli(871, 130), Milli(851, 111), Milli(827, 101), Milli(800, 101)),
        ExactCurve(Milli(800, 101), Milli(773, 101), Milli(749, 111), Milli(729, 130)),
        ExactCurve(Milli(729, 130), Milli(710, 150), Milli(700, 173), Milli(700, 200)),
        ExactLine(Milli(700, 200), Milli(700, 300)),
    };
}

}  // namespace

// The central square's last edge is stored twice; the path runs back along
// it between the two.
void AddFormSkandSymbol(TGPExtPolygons& Shape)
{
    TCompositeOutlines outlines(Shape);
    // The band runs clockwise on the page through the lower right, lower left, upper left and
    // upper right loops; between loops it runs 0.1 outside the central square's edges (y 700 below
    // it, x 300 left of it) and ends at its start (700, 599).
    TOutlineSteps band(Milli(700, 599));
    band.LineTo(Milli(800, 599))
        .Append(KnotLoop(0.8, 0.8, 270, Milli(800, 599), Milli(600, 800)))
        .LineTo(Milli(600, 700))
        .LineTo(Milli(400, 700))
        .LineTo(Milli(400, 800))
        .Append(KnotLoop(0.2, 0.8, 0, Milli(400, 800), Milli(200, 599)))
        .LineTo(Milli(300, 599))
        .LineTo(Milli(300, 401))
        .LineTo(Milli(200, 401))
        .Append(KnotLoop(0.2, 0.2, 90, Milli(200, 401), Milli(400, 200)))
        .LineTo(Milli(400, 300))
        .LineTo(Milli(600, 300))
        .LineTo(Milli(600, 200))
        .Append(KnotLoop(0.8, 0.2, 180, Milli(600, 200), Milli(800, 401)))
        .LineTo(Milli(700, 401))
        .LineTo(Milli(700, 599));
    outlines.Add(band.Parts());
    // The band is first, so its empty rectangle keeps text off the knot.
    outlines.GivenInnerRect(0, 0, 0, 0);
    const TExactParts eye = LoopEye();
    outlines.Add(eye);
    // Mirrored about x = 0.5, (0.8, 0.2) goes to (0.2, 0.2), and half-turned to (0.2, 0.8); the
    // quarter turn supplies the eye for the loop at (0.8, 0.8).
    outlines.Add(MappedParts(eye, TSquareSymmetry::HalfTurn, 0));
    outlines.Add(MappedPartsBackwards(eye, TSquareSymmetry::MirrorX, 7));
    outlines.Add(MappedParts(eye, TSquareSymmetry::QuarterTurnCW, 0));
    // The central square that the band surrounds, x 400 to 600 and y 401 to 599, the same y values
    // that the band's arms use.
    TExactParts square = CornerOutline({Milli(600, 599), Milli(600, 401), Milli(400, 401), Milli(400, 599)});
    square.push_back(square.back());
    outlines.Add(square);
}
