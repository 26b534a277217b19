// The handles of a whole selected shape: nine handles around the union of
// the outlines' bounds, moving and sizing all outlines together about the
// union's top-left corner.

#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/colors.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

#include <algorithm>

namespace {

// Returned by HitAllAnchors when no handle is hit or the shape is empty.
constexpr uint8_t NoAnchor = 255;

}  // namespace

// Returns the union of all outline bounds, worked in double; an empty shape gives a zero
// rectangle. Bounds {0,0,2,2} and {1,1,3,1} give {0,0,4,2}.
TGPRectF TGPExtPolygons::AllBounds() const
{
    if (Count() == 0)
        return {0, 0, 0, 0};
    const TGPRectF first = Polygon(0)->Bounds();
    double left = first.X;
    double top = first.Y;
    double right = double(first.X) + first.Width;
    double bottom = double(first.Y) + first.Height;
    for (int i = 1; i < Count(); ++i) {
        const TGPRectF b = Polygon(i)->Bounds();
        left = std::min(left, double(b.X));
        top = std::min(top, double(b.Y));
        right = std::max(right, double(b.X) + b.Width);
        bottom = std::max(bottom, double(b.Y) + b.Height);
    }
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}

void TGPExtPolygons::PlaceAllAnchors()
{
    if (Count() == 0)
        FAnchors = {};
    else
        PlaceHandles(AllBounds(), FScale, FAnchors);
}

uint8_t TGPExtPolygons::HitAllAnchors(float X, float Y)
{
    // Handles are placed again before testing, so they match the current bounds and FScale.
    PlaceAllAnchors();
    if (Count() == 0)
        return NoAnchor;
    const int hit = HitHandle(FAnchors, X, Y);
    return hit < 0 ? NoAnchor : uint8_t(hit);
}

void TGPExtPolygons::StartMoveOrSizeAll(int Anchor, float X, float Y)
{
    FClickX = X;
    FClickY = Y;
    // The union is frozen here. Every later calculation of this drag sizes from this snapshot, not
    // from the bounds as they change.
    FAllBounds = AllBounds();
    // For a sizing handle, the pointer's offset from the handle's reference point is kept so the
    // grabbed edge does not jump to the pointer. Anchor 0 (move) needs no offset.
    if (Anchor >= 1 && Anchor <= 8) {
        const TGPPointF ref = HandleReference(FAllBounds, Anchor);
        FCorrX = static_cast<float>(double(X) - ref.X);
        FCorrY = static_cast<float>(double(Y) - ref.Y);
    }
    for (TGPExtPolygon* outline : FPolygons.List())
        outline->StartMoveOrSize(Anchor, X, Y);
}

TGPMoveOrSize TGPExtPolygons::CalcMoveOrSizeAll(int Anchor, float X, float Y) const
{
    return CalcHandleDrag(FAllBounds, Anchor, X, Y, FClickX, FClickY, FCorrX, FCorrY);
}

TGPMoveOrSize TGPExtPolygons::OutlineShare(const TGPExtPolygon& Outline, const TGPMoveOrSize& All) const
{
    // (p - U) * S + M + U = (p - B) * S + (M + (B - U) * (S - 1)) + B for the
    // union's corner U and the outline's corner B.
    const TGPRectF& b = Outline.Bounds();
    // Worked example: union corner x 0, outline corner x 10, scale 2, move 5 gives 5 + 10 × 1 =
    // 15. The point at x 10 then lands at 0 + 15 + 10 = 25, matching (10 − 0) × 2 + 5 + 0 = 25 for
    // the whole shape.
    return {static_cast<float>(All.MoveX + (double(b.X) - FAllBounds.X) * (double(All.ScaleX) - 1)),
            static_cast<float>(All.MoveY + (double(b.Y) - FAllBounds.Y) * (double(All.ScaleY) - 1)), All.ScaleX,
            All.ScaleY};
}

void TGPExtPolygons::MoveOrSizeAll(int Anchor, float X, float Y)
{
    const TGPMoveOrSize m = CalcMoveOrSizeAll(Anchor, X, Y);
    for (TGPExtPolygon* outline : FPolygons.List()) {
        // Anchor 0 shifts every outline by the same amount. Every other anchor sizes each outline
        // with its share of the union's move.
        if (Anchor == 0) {
            outline->Move(m.MoveX, m.MoveY);
        } else {
            const TGPMoveOrSize s = OutlineShare(*outline, m);
            outline->Size(s.MoveX, s.MoveY, s.ScaleX, s.ScaleY);
        }
    }
}

void TGPExtPolygons::EndMoveOrSizeAll(int Anchor, float X, float Y)
{
    // Only a drag that began here is applied.
    if (std::none_of(FPolygons.List().begin(), FPolygons.List().end(),
                     [](const TGPExtPolygon* o) { return o->IsMovingOrSizing(); }))
        return;
    const TGPMoveOrSize m = CalcMoveOrSizeAll(Anchor, X, Y);
    for (TGPExtPolygon* outline : FPolygons.List()) {
        if (Anchor == 0) {
            outline->EndMove(m.MoveX, m.MoveY);
        } else {
            const TGPMoveOrSize s = OutlineShare(*outline, m);
            outline->EndSize(s.MoveX, s.MoveY, s.ScaleX, s.ScaleY);
        }
    }
}

void TGPExtPolygons::DrawAllAnchors(TMyGraphics& Graphics)
{
    PlaceAllAnchors();
    if (Count() == 0)
        return;
    // Handles from index 1 up are drawn as filled squares. Index 0 is drawn as a cross of its two
    // diagonals.
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics.FillRectangle(GPWhiteBrush.get(), FAnchors[i]);
    const TGPRectF& m = FAnchors[0];
    // Dividing by FScale keeps the cross two pixels wide at any zoom.
    SetSharedPenRGB(clWhite, 2 / FScale, DashStyleSolid);
    Graphics.DrawLine(GPSharedPen.get(), m.X, m.Y, m.X + m.Width, m.Y + m.Height);
    Graphics.DrawLine(GPSharedPen.get(), m.X, m.Y + m.Height, m.X + m.Width, m.Y);
}

void TGPExtPolygons::DrawMoveOrSizeAll(TMyGraphics& Graphics) const
{
    for (const TGPExtPolygon* outline : FPolygons.List())
        outline->DrawMoveOrSize(Graphics, FScale);
}
