#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "shapes/ext_polygon.h"
#include "shapes/poly_parts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr ARGB Ground = 0xFF000080;  // dark blue, so that white and black handles both show
constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Black = 0xFF000000;
constexpr ARGB Red = 0xFFFF0000;
constexpr float Zoom = 100;

TGPPointF P(float x, float y)
{
    return {x, y};
}

class NoShape : public TGPExtPolygonOwner {
public:
    TGPExtShapeForm ClipForm() const override { return esfUserForm; }
    float Scale() const override { return Zoom; }
    void SetUserForm() override {}
};

// A 100 × 100 bitmap showing the unit square as the editor does at zoom 100.
struct TEditorCanvas {
    TGPBitmap Bitmap{100, 100, PixelFormat32bppARGB};
    std::unique_ptr<TMyGraphics> Graphics;

    TEditorCanvas()
    {
        Graphics = std::make_unique<TMyGraphics>(&Bitmap);
        Graphics->Clear(Ground);
        Graphics->ScaleTransform(Zoom, Zoom);
    }

    ARGB At(int x, int y) const
    {
        ARGB c = 0;
        EXPECT_EQ(Bitmap.GetPixel(x, y, c), Ok);
        return c;
    }

    // Whether a one-pixel stroke through pixel (x, y) left Colour there;
    // the rasteriser may place it on either neighbour.
    bool StrokeNear(int x, int y, ARGB Colour) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == Colour)
                    return true;
        return false;
    }
};

// The square 0.2 … 0.8, its parts starting at the top-left corner, clockwise.
void AddSquare(TGPExtPolygon& Outline)
{
    Outline.AddLine(P(0.2f, 0.2f), P(0.8f, 0.2f));
    Outline.AddLine(P(0.8f, 0.2f), P(0.8f, 0.8f));
    Outline.AddLine(P(0.8f, 0.8f), P(0.2f, 0.8f));
    Outline.AddLine(P(0.2f, 0.8f), P(0.2f, 0.2f));
    Outline.UpdatePath(Zoom);
}

}  // namespace

TEST(PolyPartsDrawTest, SelectedArcShowsFilledEndsAndAWhiteControlDisc)
{
    TEditorCanvas canvas;
    const TGPPolyBezier3Part arc(P(0.2f, 0.8f), P(0.5f, 0.2f), P(0.8f, 0.8f), nullptr);
    arc.DrawPoints(*canvas.Graphics, Zoom, true);
    EXPECT_EQ(canvas.At(50, 20), White);  // inside the disc at SP
    EXPECT_EQ(canvas.At(20, 80), White);  // inside the start square
    EXPECT_EQ(canvas.At(80, 80), White);  // inside the end square
    EXPECT_EQ(canvas.At(50, 60), Ground); // under the chord: the part itself is not drawn
}

TEST(PolyPartsDrawTest, UnselectedPartShowsOnlyAnOpenSquareAtItsStart)
{
    TEditorCanvas canvas;
    const TGPPolyBezier3Part arc(P(0.2f, 0.8f), P(0.5f, 0.2f), P(0.8f, 0.8f), nullptr);
    arc.DrawPoints(*canvas.Graphics, Zoom, false);
    EXPECT_EQ(canvas.At(20, 80), Ground);  // the square is only outlined
    EXPECT_TRUE(canvas.StrokeNear(20, 78, White) || canvas.StrokeNear(20, 82, White));
    EXPECT_EQ(canvas.At(50, 20), Ground);  // no control disc
    EXPECT_EQ(canvas.At(80, 80), Ground);  // no end handle
}

TEST(PolyPartsDrawTest, StartPointPreviewDrawsTheMovedPartInRed)
{
    RubberBandPen->SetWidth(1 / Zoom);
    TEditorCanvas canvas;
    const TGPPolyLinePart line(P(0.2f, 0.2f), P(0.8f, 0.5f), nullptr);
    line.DrawMoveSPoint(*canvas.Graphics, P(0.2f, 0.5f));
    EXPECT_TRUE(canvas.StrokeNear(50, 50, Red));  // along NewPos–Pe
    EXPECT_TRUE(canvas.StrokeNear(25, 50, Red));
    EXPECT_EQ(canvas.At(50, 35), Ground);  // the unmoved line is not drawn

    const TGPPolyLinePart other(P(0.2f, 0.5f), P(0.8f, 0.2f), nullptr);
    other.DrawMoveEPoint(*canvas.Graphics, P(0.8f, 0.9f));
    EXPECT_TRUE(canvas.StrokeNear(50, 70, Red));  // Ps–NewPos
}

TEST(PolyPartsDrawTest, CurveControlPointPreviewReplacesThatPoint)
{
    RubberBandPen->SetWidth(1 / Zoom);
    TEditorCanvas canvas;
    const TGPPolyCurvePart curve(TPointFDynArray{P(0.1f, 0.5f), P(0.5f, 0.5f), P(0.9f, 0.5f)}, nullptr);
    curve.DrawMoveCtrlPoint(*canvas.Graphics, 1, P(0.5f, 0.8f), Zoom);
    EXPECT_EQ(canvas.At(50, 80), White);       // the disc at the new place
    EXPECT_EQ(canvas.At(50, 50), Ground);      // the curve no longer passes the old point
    EXPECT_TRUE(canvas.StrokeNear(10, 50, Red));  // but still starts at the first point

    // An index outside the list moves nothing: the curve is shown unchanged.
    TEditorCanvas second;
    curve.DrawMoveCtrlPoint(*second.Graphics, 7, P(0.5f, 0.8f), Zoom);
    EXPECT_TRUE(second.StrokeNear(50, 50, Red));
}

TEST(ExtPolygonDrawTest, AnchorsAreWhiteFramedBlackSquaresAndAWhiteCross)
{
    NoShape shape;
    TGPExtPolygon square(&shape);
    AddSquare(square);
    square.SetSelMode(esmSelOne);
    TEditorCanvas canvas;
    square.DrawPoints(*canvas.Graphics, -1, Zoom);
    // The top-left handle: the square (10, 10, 7, 7).
    EXPECT_TRUE(canvas.StrokeNear(10, 13, Black));
    EXPECT_TRUE(canvas.StrokeNear(10, 13, White));
    EXPECT_EQ(canvas.At(14, 14), Ground);
    // The bottom-right handle: the square (83, 83, 7, 7).
    EXPECT_TRUE(canvas.StrokeNear(86, 90, Black));
    // The move handle (46, 46, 7, 7): its diagonals cross in the middle.
    EXPECT_EQ(canvas.At(49, 49), White);
    EXPECT_EQ(canvas.At(30, 30), Ground);  // the outline itself is not drawn

    TEditorCanvas unselected;
    square.SetSelMode(esmSelNone);
    square.DrawPoints(*unselected.Graphics, -1, Zoom);
    EXPECT_EQ(unselected.At(49, 49), Ground);
}

TEST(ExtPolygonDrawTest, EditModeShowsThePointsOfEveryPart)
{
    NoShape shape;
    TGPExtPolygon square(&shape);
    AddSquare(square);
    square.SetSelMode(esmSelEdit);
    TEditorCanvas canvas;
    square.DrawPoints(*canvas.Graphics, 0, Zoom);
    // Probed beside the chord of the selected part, which runs along y = 20.
    EXPECT_EQ(canvas.At(21, 21), White);   // start of the selected part: filled
    EXPECT_EQ(canvas.At(80, 21), White);   // its end: filled
    EXPECT_EQ(canvas.At(80, 80), Ground);  // start of another part: only outlined
    EXPECT_EQ(canvas.At(20, 80), Ground);
}

TEST(ExtPolygonDrawTest, MovedPointPreviewDrawsBothNeighbouringParts)
{
    NoShape shape;
    TGPExtPolygon square(&shape);
    AddSquare(square);
    TEditorCanvas canvas;
    // Point 0 is the start of part 0 and the end of the last part.
    square.DrawMovedPoint(*canvas.Graphics, 0, 0.5f, 0.5f, Zoom);
    EXPECT_TRUE(canvas.StrokeNear(65, 35, Red));  // (0.5, 0.5)–(0.8, 0.2)
    EXPECT_TRUE(canvas.StrokeNear(35, 65, Red));  // (0.2, 0.8)–(0.5, 0.5)
    EXPECT_TRUE(canvas.StrokeNear(50, 47, Red));  // the square around the new point
    EXPECT_EQ(canvas.At(50, 20), Ground);         // the old top side is not drawn
    EXPECT_EQ(canvas.At(80, 50), Ground);         // parts 1 and 2 are not drawn
}

TEST(ExtPolygonDrawTest, MovedControlPointPreviewAsksThePart)
{
    NoShape shape;
    TGPExtPolygon outline(&shape);
    outline.Add(std::make_unique<TGPPolyBezier3Part>(P(0.2f, 0.5f), P(0.5f, 0.5f), P(0.8f, 0.5f), &outline));
    outline.AddLine(P(0.8f, 0.5f), P(0.2f, 0.5f));
    outline.UpdatePath(Zoom);
    TEditorCanvas canvas;
    outline.DrawMovedCtrlPoint(*canvas.Graphics, 0, 0, 0.5f, 0.2f, Zoom);
    EXPECT_EQ(canvas.At(50, 20), White);  // the disc at the new control point
    EXPECT_TRUE(canvas.StrokeNear(50, 27, Red));  // the arc through (0.5, 0.275)
}

TEST(ExtPolygonDrawTest, MoveOrSizePreviewOnlyWhileAMoveIsUnderWay)
{
    NoShape shape;
    TGPExtPolygon square(&shape);
    AddSquare(square);
    TEditorCanvas idle;
    square.DrawMoveOrSize(*idle.Graphics, Zoom);
    EXPECT_FALSE(idle.StrokeNear(20, 50, Red));

    square.StartMoveOrSize(0, 0.5f, 0.5f);
    square.Move(0.1f, 0);
    TEditorCanvas moving;
    square.DrawMoveOrSize(*moving.Graphics, Zoom);
    EXPECT_TRUE(moving.StrokeNear(30, 50, Red));   // the left side, shifted
    EXPECT_TRUE(moving.StrokeNear(90, 50, Red));   // the right side, shifted
    EXPECT_FALSE(moving.StrokeNear(20, 50, Red));  // not where it was
}
