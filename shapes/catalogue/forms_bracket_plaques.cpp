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

// A brace along the side from K1 to K2, its cusp H outward (thousandths)
// along (Dx, Dy) from the side's middle. A swept brace's arms leave their
// corners with controls 2H outward; a flat brace's arms leave along the side,
// their first controls A from the corners towards the middle.
TExactParts Brace(const TExactPoint& K1, const TExactPoint& K2, int32_t Dx, int32_t Dy, int32_t H, int32_t A = 0)
{
    const int32_t fx = (K1.X.Milli + K2.X.Milli) / 2;
    const int32_t fy = (K1.Y.Milli + K2.Y.Milli) / 2;
    const TExactPoint f = Milli(fx, fy);
    const TExactPoint m = Milli(fx + Dx * H, fy + Dy * H);
    auto outward = [&](const TExactPoint& K) { return Milli(K.X.Milli + 2 * Dx * H, K.Y.Milli + 2 * Dy * H); };
    auto along = [&](const TExactPoint& K) {
        const int32_t sx = (fx > K.X.Milli) - (fx < K.X.Milli);
        const int32_t sy = (fy > K.Y.Milli) - (fy < K.Y.Milli);
        return Milli(K.X.Milli + sx * A, K.Y.Milli + sy * A);
    };
    const TExactPoint c1 = A ? along(K1) : outward(K1);
    const TExactPoint c2 = A ? along(K2) : outward(K2);
    return {ExactCurve(K1, c1, f, m), ExactCurve(m, f, c2, K2)};
}

TExactParts Joined(std::initializer_list<TExactParts> Sides)
{
    TExactParts all;
    for (const TExactParts& side : Sides)
        all.insert(all.end(), side.begin(), side.end());
    return all;
}

}  // namespace

void AddFormSchild28(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Joined({Brace(Milli(100, 200), Milli(900, 200), 0, -1, 200),
                                 Brace(Milli(900, 200), Milli(900, 800), 1, 0, 100, 100),
                                 Brace(Milli(900, 800), Milli(100, 800), 0, 1, 200),
                                 Brace(Milli(100, 800), Milli(100, 200), -1, 0, 100, 100)}));
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({2, 3});
    Outline.SetBLParts({4, 5});
    Outline.SetLLParts({6, 7});
    Outline.SetInnerRect(TGPRectF{0.12f, 0.058f, 0.761f, 0.885f});
}

// Braces at top and bottom; the sides set in, with rounded corners and a
// half-round bump at mid-height.
void AddFormSchild30(TGPExtPolygon& Outline)
{
    TOutlineSteps right(Milli(800, 200));
    right.ArcTo(Milli(800, 300), Milli(900, 300)).LineTo(Milli(900, 400));
    right.ArcTo(Milli(900, 500), Milli(1000, 500)).ArcTo(Milli(900, 500), Milli(900, 600));
    right.LineTo(Milli(900, 700)).ArcTo(Milli(800, 700), Milli(800, 800));
    TOutlineSteps left(Milli(200, 800));
    left.ArcTo(Milli(200, 700), Milli(100, 700)).LineTo(Milli(100, 600));
    left.ArcTo(Milli(100, 500), Milli(0, 500)).ArcTo(Milli(100, 500), Milli(100, 400));
    left.LineTo(Milli(100, 300)).ArcTo(Milli(200, 300), Milli(200, 200));
    AppendParts(Outline, Joined({Brace(Milli(200, 200), Milli(800, 200), 0, -1, 200), right.Parts(),
                                 Brace(Milli(800, 800), Milli(200, 800), 0, 1, 200), left.Parts()}));
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({2, 3, 4, 5, 6, 7});
    Outline.SetBLParts({8, 9});
    Outline.SetLLParts({10, 11, 12, 13, 14, 15});
    Outline.SetInnerRect(TGPRectF{0.115f, 0.22f, 0.771f, 0.56f});
}

// A shallow swept brace on each side; every quarter turn maps it onto itself.
void AddFormSchild31(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Joined({Brace(Milli(100, 100), Milli(900, 100), 0, -1, 100),
                                 Brace(Milli(900, 100), Milli(900, 900), 1, 0, 100),
                                 Brace(Milli(900, 900), Milli(100, 900), 0, 1, 100),
                                 Brace(Milli(100, 900), Milli(100, 100), -1, 0, 100)}));
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({2, 3});
    Outline.SetBLParts({4, 5});
    Outline.SetLLParts({6, 7});
    Outline.SetInnerRect(TGPRectF{0.042f, 0.106f, 0.917f, 0.788f});
}

void AddFormSchild33(TGPExtPolygon& Outline)
{
    AppendParts(Outline, Joined({Brace(Milli(200, 100), Milli(800, 100), 0, -1, 100, 200),
                                 Brace(Milli(800, 100), Milli(800, 900), 1, 0, 200),
                                 Brace(Milli(800, 900), Milli(200, 900), 0, 1, 100, 200),
                                 Brace(Milli(200, 900), Milli(200, 100), -1, 0, 200)}));
    Outline.SetDeformKind(edkBoth);
    Outline.SetTLParts({0, 1});
    Outline.SetRLParts({2, 3});
    Outline.SetBLParts({4, 5});
    Outline.SetLLParts({6, 7});
    Outline.SetInnerRect(TGPRectF{0.055f, 0.124f, 0.889f, 0.751f});
}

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
