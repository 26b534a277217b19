// Corner arrows of families 02 and 03, the straight arrows of family 03 and
// the X-shaped cross.
// A corner arrow has its apex in a corner, its two arms along the sides that
// meet there, and a shaft at 45 degrees towards the opposite corner.

#include "shapes/catalogue/catalogue_builders.h"

#include "drawing/gp_rects.h"
#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Family 02 pointing up-right, symmetric about its diagonal; it begins at
// the end cut of the right arm.
TExactParts CornerArrow02UpRight(int32_t RightArmCut)
{
    return CornerOutline({Milli(1000, RightArmCut), Milli(842, 1000), Milli(842, 271), Milli(112, 1000),
                          Milli(0, 888), Milli(729, 158), Milli(0, 158), Milli(158, 0), Milli(1000, 0)});
}

// The arrow as stored, its right arm cut one thousandth short of the
// diagonal image of the top arm's cut.
TExactParts CornerArrow02OR()
{
    return CornerArrow02UpRight(841);
}

// Turned from the symmetric arrow, so the left arm's cut begins at 0.158.
TExactParts CornerArrow02UR()
{
    return MappedParts(CornerArrow02UpRight(842), TSquareSymmetry::QuarterTurnCW, 0);
}

// Family 03 pointing down-right, from the end cut of the bottom arm.
TExactParts CornerArrow03OR()
{
    return CornerOutline({Milli(274, 1000), Milli(0, 726), Milli(533, 726), Milli(0, 194), Milli(194, 0),
                          Milli(726, 533), Milli(726, 0), Milli(1000, 274), Milli(1000, 1000)});
}

TExactParts CornerArrow03UR()
{
    return MappedParts(CornerArrow03OR(), TSquareSymmetry::QuarterTurnCCW, 0);
}

// The broad upright arrow: the slim arrow's course with its own numbers.
TExactParts BroadArrowUp()
{
    return CornerOutline({Milli(500, 0), Milli(1000, 402), Milli(1000, 705), Milli(633, 410), Milli(633, 1000),
                          Milli(367, 1000), Milli(367, 410), Milli(0, 705), Milli(0, 402)});
}

}  // namespace

void AddFormPfeil02OR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerArrow02OR());
}

void AddFormPfeil02UR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerArrow02UR());
}

// The mirror images run backwards and stay clockwise.
void AddFormPfeil02UL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(CornerArrow02UR(), TSquareSymmetry::MirrorX, 7));
}

void AddFormPfeil02OL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(CornerArrow02OR(), TSquareSymmetry::MirrorX, 7));
}

void AddFormPfeil03O(TGPExtPolygon& Outline)
{
    AppendParts(Outline, BroadArrowUp());
}

void AddFormPfeil03OR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerArrow03OR());
}

// Turned to the right, the outline begins at the outer end of the lower wing.
void AddFormPfeil03R(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(BroadArrowUp(), TSquareSymmetry::QuarterTurnCW, 1));
}

void AddFormPfeil03UR(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerArrow03UR());
}

void AddFormPfeil03U(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(BroadArrowUp(), TSquareSymmetry::HalfTurn, 0));
}

// Turned a quarter clockwise it begins in its apex corner; being symmetric
// about its diagonal, it is also the mirror image of the down-right arrow.
void AddFormPfeil03UL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(CornerArrow03OR(), TSquareSymmetry::QuarterTurnCW, 8));
}

void AddFormPfeil03L(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(BroadArrowUp(), TSquareSymmetry::QuarterTurnCCW, 0));
}

void AddFormPfeil03OL(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedPartsBackwards(CornerArrow03UR(), TSquareSymmetry::MirrorX, 7));
}

// The X-shaped cross: arms cut square across the corners between the
// quarter points, notches at the middles of the quarter lines.
void AddFormKreuzX(TGPExtPolygon& Outline)
{
    AppendParts(Outline, CornerOutline({Milli(500, 250), Milli(750, 0), Milli(1000, 250), Milli(750, 500),
                                        Milli(1000, 750), Milli(750, 1000), Milli(500, 750), Milli(250, 1000),
                                        Milli(0, 750), Milli(250, 500), Milli(0, 250), Milli(250, 0)}));
    Outline.SetInnerRect(MakeRectF(0.25f, 0.25f, 0.5f, 0.5f));
}
