/*
 * Tests a scrolling area whose content size is set by ScrollWidth and ScrollHeight and whose
 * content is painted by an overridable PaintBoxPaint. A counting subclass records each
 * ScrollSizeChanged call and each paint, and it paints its whole content green, so a grab shows
 * where the content ends and the control colour begins. The tests cover how the content size
 * follows the client area, MakeVisible for points and for rectangles with a margin, and mouse
 * events reported in content coordinates.
 */
#include "controls/lum_scrolling_paint_box.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <memory>

namespace {

class TCountingBox : public TLumScrollingPaintBox {
public:
    int SizeChanges = 0;
    int Paints = 0;

protected:
    void ScrollSizeChanged() override { ++SizeChanges; }
    void PaintBoxPaint(TObject*) override
    {
        ++Paints;
        // Fills exactly the content size, so anything outside it shows the control's own
        // background.
        Canvas()->fillRect(0, 0, ScrollWidth(), ScrollHeight(), Qt::green);
    }
};

class ScrollingPaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TCountingBox>();
        Box->resize(300, 200);
        Box->show();
        // Lets the shown box settle its geometry before the tests read ClientWidth and
        // ClientHeight.
        QApplication::processEvents();
    }
    std::unique_ptr<TCountingBox> Box;
};

TEST_F(ScrollingPaintBoxTest, ContentNeverSmallerThanClientWithoutAutoSize)
{
    EXPECT_EQ(Box->ScrollWidth(), Box->ClientWidth());
    // Without AutoSize, a width below the client width is raised to it.
    Box->SetScrollWidth(100);
    EXPECT_EQ(Box->ScrollWidth(), Box->ClientWidth());
    Box->SetScrollWidth(1000);
    QApplication::processEvents();
    EXPECT_EQ(Box->ScrollWidth(), 1000);
    // The scroll range is the content width less the visible width.
    EXPECT_EQ(Box->horizontalScrollBar()->maximum(), 1000 - Box->ClientWidth());

    // Growing the control grows a content that only filled the client area.
    Box->resize(300, 500);
    QApplication::processEvents();
    EXPECT_EQ(Box->ScrollHeight(), Box->ClientHeight());
    // A client height above 300, up from the original 200, shows that the control and its content
    // really grew.
    EXPECT_GT(Box->ClientHeight(), 300);
}

TEST_F(ScrollingPaintBoxTest, SettingTheCurrentSizeChangesNothing)
{
    Box->SetScrollHeight(700);
    QApplication::processEvents();
    const int changes = Box->SizeChanges;
    const int paints = Box->Paints;
    // Writing the current height again triggers neither a size change nor a repaint.
    Box->SetScrollHeight(700);
    QApplication::processEvents();
    EXPECT_EQ(Box->SizeChanges, changes);
    EXPECT_EQ(Box->Paints, paints);
    Box->SetScrollHeight(800);
    // A new height reports its change at once, before any events are processed.
    EXPECT_EQ(Box->SizeChanges, changes + 1);
}

TEST_F(ScrollingPaintBoxTest, AutoSizeLeavesTheRestInTheControlColour)
{
    Box->SetColor(clRed);
    Box->SetAutoSize(true);
    EXPECT_EQ(Box->ScrollWidth(), Box->ClientWidth()) << "writing AutoSize resizes nothing";
    // With AutoSize the content may be smaller than the client area.
    Box->SetScrollWidth(100);
    Box->SetScrollHeight(80);
    EXPECT_EQ(Box->ScrollWidth(), 100);
    EXPECT_EQ(Box->ScrollHeight(), 80);
    const QImage picture = Box->viewport()->grab().toImage();
    EXPECT_EQ(picture.pixelColor(50, 40), QColor(Qt::green));
    // The content covers x 0..99 and y 0..79, so x 100 and y 80 already show the red control
    // colour.
    EXPECT_EQ(picture.pixelColor(100, 40), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(50, 80), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(250, 150), QColor(Qt::red));
}

TEST_F(ScrollingPaintBoxTest, MakeVisibleOfAPoint)
{
    Box->SetScrollWidth(1000);
    Box->SetScrollHeight(1000);
    QApplication::processEvents();
    // The content spans 0..999, so 1000 and -1 lie outside it.
    Box->MakeVisible(1000, 10);
    Box->MakeVisible(-1, 10);
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 0) << "points outside the content do nothing";
    Box->MakeVisible(Box->ClientWidth() + 20, 10);
    // A point 20 pixels beyond the right edge scrolls just far enough, by 20. A point left of the
    // view later scrolls back until it is the first visible column, 5.
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 20);
    EXPECT_EQ(Box->VisibleRect(), Bounds(20, 0, Box->ClientWidth(), Box->ClientHeight()));
    Box->MakeVisible(5, 10);
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 5);
    Box->MakeVisible(5, Box->ClientHeight() + 30);
    EXPECT_EQ(Box->verticalScrollBar()->value(), 30);
}

TEST_F(ScrollingPaintBoxTest, MakeVisibleOfARectangleKeepsItsLeftEdge)
{
    Box->SetScrollWidth(2000);
    Box->SetScrollHeight(2000);
    QApplication::processEvents();
    Box->SetHorzMargin(5);
    const int cw = Box->ClientWidth();
    // Wider than the client area: the left edge less the margin goes to the left.
    Box->MakeVisible(Rect(200, 10, 200 + cw + 50, 20));
    // With margin 5, a rectangle starting at 200 puts the view at 200 - 5 = 195.
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 195);
    // Left of the visible area: scrolled back to the left edge less the margin.
    Box->MakeVisible(Rect(100, 10, 120, 20));
    // Left edge 100 less margin 5 gives 95.
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 95);
    // A fitting rectangle right of the view: its right edge plus margin at the right.
    Box->MakeVisible(Rect(95 + cw, 10, 115 + cw, 20));
    // The right edge 115 + cw plus the 5-pixel margin must meet the view's right edge, so the view
    // starts at 120 + cw - cw = 120.
    EXPECT_EQ(Box->horizontalScrollBar()->value(), 120);
}

TEST_F(ScrollingPaintBoxTest, MouseEventsCarryContentCoordinates)
{
    Box->SetScrollWidth(1000);
    Box->SetScrollHeight(1000);
    QApplication::processEvents();
    Box->horizontalScrollBar()->setValue(100);
    Box->verticalScrollBar()->setValue(50);
    EXPECT_EQ(Box->VisibleRect().Left, 100);
    EXPECT_EQ(Box->VisibleRect().Top, 50);

    TObject* sender = nullptr;
    TMouseButton button = mbMiddle;
    TShiftState shift = 0;
    QPoint down, up;
    int clicks = 0;
    Box->OnMouseDown = [&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        sender = s;
        button = b;
        shift = sh;
        down = {x, y};
    };
    Box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { up = {x, y}; };
    Box->OnClick = [&](TObject*) { ++clicks; };
    // The viewport position (10, 20) is content position (110, 70).
    const QPoint content = Box->PaintBox()->mapFrom(Box->viewport(), QPoint(10, 20));
    // A press with Shift and the left button reports the button as well as Shift in the shift
    // state. The sender is the box, not its inner paint box.
    zk::testing::Press(Box->PaintBox(), content, Qt::LeftButton, Qt::ShiftModifier);
    zk::testing::Release(Box->PaintBox(), content + QPoint(1, 1));
    EXPECT_EQ(sender, Box.get());
    EXPECT_EQ(button, mbLeft);
    EXPECT_EQ(shift, TShiftState(ssShift | ssLeft));
    // Both positions include the scroll offset (100, 50). The release one pixel further on gives
    // (111, 71), and the press plus release make one OnClick.
    EXPECT_EQ(down, QPoint(110, 70));
    EXPECT_EQ(up, QPoint(111, 71));
    EXPECT_EQ(clicks, 1);
}

} // namespace
