// Bracket plaques: shields whose sides are swept braces, some with rounded
// corners. The braces' control points reach 0.2 beyond the square while the
// curves stay inside it.

#include "shapes/catalogue/catalogue_builders.h"

#include "shapes/catalogue/outline_steps.h"
#include "shapes/ext_polygon.h"

namespace {

// Only the two braces: the outline's closing joins draw the straight sides.
TExactParts BracesTopAndBottom()
{
    return {ExactCurve(Milli(0, 200), Milli(0, -200), Milli(500, 200), Milli(500, 0)),
            ExactCurve(Milli(500, 0), Milli(500, 200), Milli(1000, -200), Milli(1000, 200)),
            ExactCurve(Milli(1000, 800), Milli(1000, 1200), Milli(500, 800), Milli(500, 1000)),
            ExactCurve(Milli(500, 1000), Milli(500, 800), Milli(0, 1200), Milli(0, 800))};
}

}  // namespace

void AddFormSchild27(TGPExtPolygon& Outline)
{
    AppendParts(Outline, BracesTopAndBottom());
    Outline.SetDeformKind(edkHorz);
    Outline.SetTLParts({0, 1});
    Outline.SetBLParts({2, 3});
    Outline.SetInnerRect(TGPRectF{0.016f, 0.059f, 0.963f, 0.885f});
}

void AddFormSchild29(TGPExtPolygon& Outline)
{
    // Braces at top and bottom; each side a corner arc out to the square's
    // edge, a straight piece and a corner arc back in.
    const TExactParts top = {ExactCurve(Milli(100, 200), Milli(100, -200), Milli(500, 200), Milli(500, 0)),
                             ExactCurve(Milli(500, 0), Milli(500, 200), Milli(900, -200), Milli(900, 200))};
    TOutlineSteps right(Milli(900, 200));
    right.ArcTo(Milli(900, 300), Milli(1000, 300)).LineTo(Milli(1000, 700)).ArcTo(Milli(900, 700), Milli(900, 800));
    const TExactParts bottom = {ExactCurve(Milli(900, 800), Milli(900, 1200), Milli(500, 800), Milli(500, 1000)),
                                ExactCurve(Milli(500, 1000), Milli(500, 800), Milli(100, 1200), Milli(100, 800))};
    TOutlineSteps left(Milli(100, 800));
    left.ArcTo(Milli(100, 700), Milli(0, 700)).LineTo(Milli(0, 300)).ArcTo(Milli(100, 300), Milli(100, 200));
    AppendParts(Outline, top);
    AppendParts(Outline, right.Parts());
    AppendParts(Outline, bottom);
    AppendParts(Outline, left.Parts());
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({2, 3, 4});
    Outline.SetBLParts({5, 6});
    Outline.SetLLParts({7, 8, 9});
    Outline.SetInnerRect(TGPRectF{0.024f, 0.22f, 0.952f, 0.56f});
}

// The braces turned to the sides, each part keeping its index.
void AddFormSchild32(TGPExtPolygon& Outline)
{
    AppendParts(Outline, MappedParts(BracesTopAndBottom(), TSquareSymmetry::QuarterTurnCW, 0));
    Outline.SetDeformKind(edkVert);
    Outline.SetRLParts({0, 1});
    Outline.SetLLParts({2, 3});
    Outline.SetInnerRect(TGPRectF{0.055f, 0.0f, 0.889f, 1.0f});
}
