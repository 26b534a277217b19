/*
 * Exercises free rotation of outlines by calling the rotate methods directly, counting work-layer
 * repaints on an edit canvas. One outline goes through RotateStart, RotateMove and RotateEnd; a
 * whole shape goes through RotateMoveAll, DrawRotatedAll and RotateEndAll. The angle is measured
 * at the centre, and the parts change only at the end, while DrawRotated paints the turned preview
 * into a bitmap that pixel scans check. The globals RotatingOutline, RotatingShape and ActiveShape
 * must be cleared when the objects they point to go away.
 */
#include "controls/gp_edit_box.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "shapes/ext_polygons.h"
#include "shapes/outline_editor.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

// The bitmap is cleared to opaque black, so a pure white pixel can only come from the drawn
// stroke.
constexpr ARGB Ground = 0xFF000000;
constexpr ARGB White = 0xFFFFFFFF;

// A shape edited on a canvas, with one rectangle outline (100, 100)-(300, 200)
// in the canvas's logical units; its centre is (200, 150).
class OutlineRotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TGPEditBox>();
        Box->OnPaintWork = [this](TGPEditBox*, QPainter*, const TRect&, float) { ++WorkPaints; };
        Shape = std::make_unique<TGPExtPolygons>();
        Shape->SetEditBox(Box.get());
        Shape->Add(TGPRectF(100, 100, 200, 100));
        Outline = Shape->Current();
    }
    void TearDown() override
    {
        // Rotation state lives in globals that outlive the fixture; clearing them keeps this
        // test's objects out of the next test.
        RotatingOutline = nullptr;
        RotatingShape = nullptr;
    }

    std::unique_ptr<TGPEditBox> Box;
    std::unique_ptr<TGPExtPolygons> Shape;
    TGPExtPolygon* Outline = nullptr;
    int WorkPaints = 0;
};

// Whether a white stroke crosses the column x somewhere between y0 and y1,
// and the same for a row.
bool WhiteInColumn(TGPBitmap& Bitmap, int X, int Y0, int Y1)
{
    // Each row in [Y0, Y1] checks the three pixels around X, so a stroke one pixel off still
    // counts.
    for (int y = Y0; y <= Y1; ++y)
        for (int x = X - 1; x <= X + 1; ++x) {
            ARGB c = 0;
            Bitmap.GetPixel(x, y, c);
            if (c == White)
                return true;
        }
    return false;
}

bool WhiteInRow(TGPBitmap& Bitmap, int Y, int X0, int X1)
{
    for (int x = X0; x <= X1; ++x)
        for (int y = Y - 1; y <= Y + 1; ++y) {
            ARGB c = 0;
            Bitmap.GetPixel(x, y, c);
            if (c == White)
                return true;
        }
    return false;
}

TEST_F(OutlineRotationTest, DragTurnsTheOutlineAboutItsCentre)
{
    // StartFreeRotation is called on the shape and then Drehen on the outline; the outline's call
    // takes over and leaves RotatingShape null.
    Shape->StartFreeRotation();
    Outline->Drehen();
    EXPECT_EQ(RotatingOutline, Outline);
    EXPECT_EQ(RotatingShape, nullptr) << "one rotation at a time";
    EXPECT_FALSE(Outline->Rotated());

    // Angles are measured from the centre (200, 150) with y pointing down, so a point above the
    // centre gives -90.
    Outline->RotateStart(300, 150);  // straight right of the centre: 0 degrees
    EXPECT_TRUE(Outline->Rotated());
    EXPECT_FLOAT_EQ(Outline->RotStart(), 0);
    EXPECT_EQ(WorkPaints, 1);
    Outline->RotateMove(200, 50);  // straight up: -90 degrees
    EXPECT_FLOAT_EQ(Outline->RotAngle(), -90);
    Outline->RotateMove(200, 250);  // straight down
    EXPECT_FLOAT_EQ(Outline->RotAngle(), 90);
    // One repaint for the start and one for each move.
    EXPECT_EQ(WorkPaints, 3);
    EXPECT_EQ(Outline->Bounds().Width, 200) << "the parts stay until the release";

    // A nonzero cursor set beforehand shows that RotateEnd resets it to 0.
    Box->SetCursor(2210);
    Outline->RotateEnd(200, 250);
    EXPECT_FALSE(Outline->Rotated());
    EXPECT_EQ(Box->Cursor(), 0);
    EXPECT_EQ(WorkPaints, 4);
    EXPECT_EQ(RotatingOutline, Outline) << "the outline stays ready for another turn";
    // A 90-degree turn about (200, 150) swaps width and height: 200x100 becomes 100x200 starting
    // at (150, 50).
    const TGPRectF b = Outline->Bounds();
    EXPECT_NEAR(b.X, 150, 1e-3);
    EXPECT_NEAR(b.Y, 50, 1e-3);
    EXPECT_NEAR(b.Width, 100, 1e-3);
    EXPECT_NEAR(b.Height, 200, 1e-3);
}

TEST_F(OutlineRotationTest, PreviewIsDrawnTurnedOnlyWhileRotating)
{
    TGPBitmap bitmap(400, 300, PixelFormat32bppARGB);
    {
        TMyGraphics graphics(&bitmap);
        graphics.Clear(Ground);
        Outline->DrawRotated(graphics);
    }
    // Row 100 is the unturned top edge; without RotateStart, DrawRotated draws nothing there.
    EXPECT_FALSE(WhiteInRow(bitmap, 100, 110, 290)) << "nothing without a rotation under way";

    Outline->RotateStart(300, 150);
    Outline->RotateMove(200, 250);
    {
        TMyGraphics graphics(&bitmap);
        graphics.Clear(Ground);
        Outline->DrawRotated(graphics);
    }
    // Turned by 90 degrees the rectangle spans (150, 50)-(250, 250).
    EXPECT_TRUE(WhiteInColumn(bitmap, 250, 60, 240));
    EXPECT_TRUE(WhiteInColumn(bitmap, 150, 60, 240));
    EXPECT_TRUE(WhiteInRow(bitmap, 50, 160, 240));
    EXPECT_FALSE(WhiteInRow(bitmap, 100, 260, 295)) << "the unturned top edge is not drawn";
    EXPECT_EQ(Outline->Bounds().Width, 200) << "drawing changes nothing";
}

TEST_F(OutlineRotationTest, WholeShapeTurnsEveryOutlineAsThePreviewShows)
{
    Shape->Add(TGPRectF(0, 0, 20, 40));
    ASSERT_EQ(Shape->Count(), 2);
    Outline->Drehen();
    Shape->StartFreeRotation();
    EXPECT_EQ(RotatingShape, Shape.get());
    EXPECT_EQ(RotatingOutline, nullptr);

    // All outlines span (0, 0)-(300, 200), centre (150, 100).
    Shape->RotateMoveAll(300, 100);
    EXPECT_TRUE(Shape->Rotated());
    EXPECT_FLOAT_EQ(Shape->RotAngle(), 0);
    Shape->RotateMoveAll(150, 300);
    EXPECT_FLOAT_EQ(Shape->RotAngle(), 90);
    EXPECT_EQ(WorkPaints, 2);

    TGPBitmap bitmap(400, 300, PixelFormat32bppARGB);
    {
        TMyGraphics graphics(&bitmap);
        graphics.Clear(Ground);
        Shape->DrawRotatedAll(graphics);
    }
    EXPECT_TRUE(WhiteInColumn(bitmap, 250, 60, 240)) << "each outline turns about its own centre";
    // The small one turns into (-10, 10)-(30, 30).
    EXPECT_TRUE(WhiteInRow(bitmap, 30, 2, 28));
    // The small 20x40 outline turns about its own centre (10, 20), so its old right edge at x 20
    // is gone from the picture.
    EXPECT_FALSE(WhiteInColumn(bitmap, 20, 33, 40)) << "its unturned right edge is not drawn";

    Shape->RotateEndAll();
    EXPECT_EQ(RotatingShape, nullptr);
    EXPECT_FALSE(Shape->Rotated());
    EXPECT_EQ(WorkPaints, 3);
    EXPECT_NEAR(Shape->Polygon(0)->Bounds().X, 150, 1e-3);
    EXPECT_NEAR(Shape->Polygon(0)->Bounds().Height, 200, 1e-3);
    EXPECT_NEAR(Shape->Polygon(1)->Bounds().X, -10, 1e-3);
    EXPECT_NEAR(Shape->Polygon(1)->Bounds().Width, 40, 1e-3);
}

TEST_F(OutlineRotationTest, FreedOutlinesAndShapesLeaveNoReferences)
{
    Outline->Drehen();
    // Clearing the shape frees the rotating outline, and RotatingOutline must drop to null;
    // destroying the shape must likewise null RotatingShape and ActiveShape.
    Shape->Clear();
    EXPECT_EQ(RotatingOutline, nullptr);

    Shape->Add(TGPRectF(0, 0, 10, 10));
    Shape->StartFreeRotation();
    ActiveShape = Shape.get();
    Shape.reset();
    EXPECT_EQ(RotatingShape, nullptr);
    EXPECT_EQ(ActiveShape, nullptr);
}

TEST_F(OutlineRotationTest, WithoutACanvasRotationStillWorks)
{
    // With no edit box, nothing is repainted. A turn from (300, 150) to (100, 150) is 180 degrees,
    // which leaves the rectangle's bounds unchanged.
    Shape->SetEditBox(nullptr);
    Outline->RotateStart(300, 150);
    Outline->RotateMove(100, 150);
    Outline->RotateEnd(100, 150);
    EXPECT_EQ(WorkPaints, 0);
    EXPECT_NEAR(Outline->Bounds().X, 100, 1e-3);
    EXPECT_NEAR(Outline->Bounds().Width, 200, 1e-3);
}

} // namespace
