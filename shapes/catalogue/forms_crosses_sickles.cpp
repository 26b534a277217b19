// Diagonal and Latin crosses, and the four sickles.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Used by the diagonal crosses 03 and 04: x and y both run from 0.3 to 0.7. The midpoints of its
// sides are those crosses' four notch points, (0.5, 0.3), (0.7, 0.5), (0.5, 0.7) and (0.3, 0.5).
constexpr TGPRectF CentralSquare{0.3f, 0.3f, 0.4f, 0.4f};
// Spans x 0.2 to 0.8 over the full height. That is the crossbar reach and overall height of the
// Latin crosses 06 to 09, however their arm ends are drawn.
constexpr TGPRectF LatinCrossBox{0.2f, 0.0f, 0.6f, 1.0f};

// The crescent on the left: the left half of the circle of radius 0.5 about
// the centre, hollowed by the left half of the ellipse with half-axes 0.3
// across and 0.5 down.
TExactParts SickleLeft()
{
    // All four arcs share this centre; each arc's half-axes come from its endpoints. The outer
    // arcs have half-axes 0.5 and 0.5, the inner ones 0.3 and 0.5.
    const TExactPoint c = Milli(500, 500);
    TOutlineSteps steps(Milli(500, 0));
    // Gives four parts: the two outer quarters from the top point to the bottom point, then the
    // two inner quarters back up. The crescent is 0.2 thick at y 0.5 (from x 0 to 0.2) and tapers
    // to nothing at (0.5, 0) and (0.5, 1).
    steps.ArcTo(c, Milli(0, 500)).ArcTo(c, Milli(500, 1000)).ArcTo(c, Milli(200, 500)).ArcTo(c, Milli(500, 0));
    return steps.Parts();
}

}  // namespace

void AddFormKreuz03(TGPExtPolygon& Outline)
{
    // Sixteen corners, clockwise from the top-left corner. Each arm is cut square where it meets
    // the edges, 0.2 along each side from the corner; the hollows between arms reach in to 0.3
    // from the edge midpoints.
    AppendParts(Outline, CornerOutline({Milli(0, 0), Milli(200, 0), Milli(500, 300), Milli(800, 0), Milli(1000, 0),
                                        Milli(1000, 200), Milli(700, 500), Milli(1000, 800), Milli(1000, 1000),
                                        Milli(800, 1000), Milli(500, 700), Milli(200, 1000), Milli(0, 1000),
                                        Milli(0, 800), Milli(300, 500), Milli(0, 200)}));
    Outline.SetInnerRect(CentralSquare);
}

void AddFormKreuz04(TGPExtPolygon& Outline)
{
    TOutlineSteps steps(Milli(50, 250));
    // Each half circle's first point lies 0.1·√2 from its start, its second point and its end. For
    // example, (0.15, 0.15) lies that far from (0.05, 0.25), (0.05, 0.05) and (0.25, 0.05). So
    // each arm end bows out towards its corner.
    steps.HalfCircleTo(Milli(150, 150), Milli(50, 50), Milli(250, 50))
        .LineTo(Milli(500, 300))
        .LineTo(Milli(750, 50))
        .HalfCircleTo(Milli(850, 150), Milli(950, 50), Milli(950, 250))
        .LineTo(Milli(700, 500))
        .LineTo(Milli(950, 750))
        .HalfCircleTo(Milli(850, 850), Milli(950, 950), Milli(750, 950))
        .LineTo(Milli(500, 700))
        .LineTo(Milli(250, 950))
        .HalfCircleTo(Milli(150, 850), Milli(50, 950), Milli(50, 750))
        .LineTo(Milli(300, 500))
        .LineTo(Milli(50, 250));
    AppendParts(Outline, steps.Parts());
    Outline.SetInnerRect(CentralSquare);
}

void AddFormKreuz05(TGPExtPolygon& Outline)
{
    // Twelve corners and no inner rectangle. The arms meet in a small diamond with points 0.05
    // from the centre, such as (0.5, 0.45), and each corner is cut by one diagonal edge, such as
    // (0.8, 0) to (1, 0.2).
    AppendParts(Outline, CornerOutline({Milli(200, 0), Milli(500, 450), Milli(800, 0), Milli(1000, 200),
                                        Milli(550, 500), Milli(1000, 800), Milli(800, 1000), Milli(500, 550),
                                        Milli(200, 1000), Milli(0, 800), Milli(450, 500), Milli(0, 200)}));
}

void AddFormKreuz06(TGPExtPolygon& Outline)
{
    // Stem from x 0.4 to 0.6 and crossbar from y 0.2 to 0.4, drawn clockwise from the top-left of
    // the upper arm.
    AppendParts(Outline, CornerOutline({Milli(400, 0), Milli(600, 0), Milli(600, 200), Milli(800, 200),
                                        Milli(800, 400), Milli(600, 400), Milli(600, 1000), Milli(400, 1000),
                                        Milli(400, 400), Milli(200, 400), Milli(200, 200), Milli(400, 200)}));
    Outline.SetInnerRect(LatinCrossBox);
}

void AddFormKreuz07(TGPExtPolygon& Outline)
{
    TOutlineSteps steps(Milli(400, 200));
    // The arms stop 0.1 short of Kreuz06's ends, and each half circle of radius 0.1 reaches the
    // same extremes: y 0 and 1, x 0.2 and 0.8.
    steps.LineTo(Milli(400, 100))
        .HalfCircleTo(Milli(500, 100), Milli(500, 0), Milli(600, 100))
        .LineTo(Milli(600, 200))
        .LineTo(Milli(700, 200))
        .HalfCircleTo(Milli(700, 300), Milli(800, 300), Milli(700, 400))
        .LineTo(Milli(600, 400))
        .LineTo(Milli(600, 900))
        .HalfCircleTo(Milli(500, 900), Milli(500, 1000), Milli(400, 900))
        .LineTo(Milli(400, 400))
        .LineTo(Milli(300, 400))
        .HalfCircleTo(Milli(300, 300), Milli(200, 300), Milli(300, 200))
        .LineTo(Milli(400, 200));
    AppendParts(Outline, steps.Parts());
    Outline.SetInnerRect(LatinCrossBox);
}

void AddFormKreuz08(TGPExtPolygon& Outline)
{
    TOutlineSteps steps(Milli(450, 250));
    // The arms are 0.1 wide where they meet the centre (x 0.45 to 0.55, y 0.25 to 0.35). They
    // widen to 0.2 where the half circles cap them; the stem runs straight from y 0.35 to 0.75
    // before flaring.
    steps.FlareAlongYTo(Milli(400, 100))
        .HalfCircleTo(Milli(500, 100), Milli(500, 0), Milli(600, 100))
        .FlareAlongYTo(Milli(550, 250))
        .FlareAlongXTo(Milli(700, 200))
        .HalfCircleTo(Milli(700, 300), Milli(800, 300), Milli(700, 400))
        .FlareAlongXTo(Milli(550, 350))
        .LineTo(Milli(550, 750))
        .FlareAlongYTo(Milli(600, 900))
        .HalfCircleTo(Milli(500, 900), Milli(500, 1000), Milli(400, 900))
        .FlareAlongYTo(Milli(450, 750))
        .LineTo(Milli(450, 350))
        .FlareAlongXTo(Milli(300, 400))
        .HalfCircleTo(Milli(300, 300), Milli(200, 300), Milli(300, 200))
        .FlareAlongXTo(Milli(450, 250));
    AppendParts(Outline, steps.Parts());
    Outline.SetInnerRect(LatinCrossBox);
}

void AddFormKreuz09(TGPExtPolygon& Outline)
{
    TOutlineSteps steps(Milli(450, 250));
    // Each arm ends in three half circles of radius 0.05, at the end and on either side. The top
    // arm's three are about (0.45, 0.1), (0.5, 0.05) and (0.55, 0.1), so the ends still reach 0
    // and 1 vertically and 0.2 and 0.8 across.
    steps.LineTo(Milli(450, 150))
        .HalfCircleTo(Milli(450, 100), Milli(400, 100), Milli(450, 50))
        .HalfCircleTo(Milli(500, 50), Milli(500, 0), Milli(550, 50))
        .HalfCircleTo(Milli(550, 100), Milli(600, 100), Milli(550, 150))
        .LineTo(Milli(550, 250))
        .LineTo(Milli(650, 250))
        .HalfCircleTo(Milli(700, 250), Milli(700, 200), Milli(750, 250))
        .HalfCircleTo(Milli(750, 300), Milli(800, 300), Milli(750, 350))
        .HalfCircleTo(Milli(700, 350), Milli(700, 400), Milli(650, 350))
        .LineTo(Milli(550, 350))
        .LineTo(Milli(550, 850))
        .HalfCircleTo(Milli(550, 900), Milli(600, 900), Milli(550, 950))
        .HalfCircleTo(Milli(500, 950), Milli(500, 1000), Milli(450, 950))
        .HalfCircleTo(Milli(450, 900), Milli(400, 900), Milli(450, 850))
        .LineTo(Milli(450, 350))
        .LineTo(Milli(350, 350))
        .HalfCircleTo(Milli(300, 350), Milli(300, 400), Milli(250, 350))
        .HalfCircleTo(Milli(250, 300), Milli(200, 300), Milli(250, 250))
        .HalfCircleTo(Milli(300, 250), Milli(300, 200), Milli(350, 250))
        .LineTo(Milli(450, 250));
    AppendParts(Outline, steps.Parts());
    Outline.SetInnerRect(LatinCrossBox);
}

void AddFormKreuz10(TGPExtPolygon& Outline)
{
    // Each arm is 0.1 wide and ends in a bar 0.3 long across it, with a 0.05 tip beyond. The
    // outline runs clockwise, arm by arm.
    AppendParts(Outline,
                CornerOutline({// upper arm
                               Milli(450, 350), Milli(450, 150), Milli(350, 150), Milli(350, 50), Milli(450, 50),
                               Milli(450, 0), Milli(550, 0), Milli(550, 50), Milli(650, 50), Milli(650, 150),
                               Milli(550, 150),
                               // right arm
                               Milli(550, 350), Milli(750, 350), Milli(750, 250), Milli(850, 250), Milli(850, 350),
                               Milli(900, 350), Milli(900, 450), Milli(850, 450), Milli(850, 550), Milli(750, 550),
                               Milli(750, 450),
                               // lower arm
                               Milli(550, 450), Milli(550, 850), Milli(650, 850), Milli(650, 950), Milli(550, 950),
                               Milli(550, 1000), Milli(450, 1000), Milli(450, 950), Milli(350, 950), Milli(350, 850),
                               Milli(450, 850),
                               // left arm
                               Milli(450, 450), Milli(250, 450), Milli(250, 550), Milli(150, 550), Milli(150, 450),
                               Milli(100, 450), Milli(100, 350), Milli(150, 350), Milli(150, 250), Milli(250, 250),
                               Milli(250, 350)}));
    // Matches the outline's extremes: x from 0.1 to 0.9 at the side arm tips, y from 0 to 1.
    Outline.SetInnerRect(TGPRectF{0.1f, 0.0f, 0.8f, 1.0f});
}

// The other sickles are images of the left one with the part order kept;
// the maps chosen also keep each part's start.

void AddFormSichelLinks(TGPExtPolygon& Outline)
{
    AppendParts(Outline, SickleLeft());
}

void AddFormSichelRechts(TGPExtPolygon& Outline)
{
    // Offset 0 keeps the first outer quarter as part 0 in every sickle.
    AppendParts(Outline, MappedParts(SickleLeft(), TSquareSymmetry::MirrorX, 0));
}

void AddFormSichelOben(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SickleLeft(), TSquareSymmetry::Diagonal, 0));
}

void AddFormSichelUnten(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(SickleLeft(), TSquareSymmetry::QuarterTurnCCW, 0));
}
