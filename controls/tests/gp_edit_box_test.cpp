/*
 * Tests TGPEditBox, a zoomable, scrollable paint surface that builds its picture from a
 * background, an objects and a work layer. Each layer is drawn by its own event and combined into
 * the shown image, and mouse positions are reported in logical coordinates. The fixture shows a
 * 300×200 box, and Shown reads back one pixel of what the paint box renders. The tests cover how
 * zoom resizes the content and the layer bitmaps, how mouse positions are mapped and rounded, and
 * which layer events each repaint call runs. They also cover how the layers combine into colours
 * and when the popup menu opens.
 */
#include "controls/gp_edit_box.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Each test gets a fresh, shown box, so the client size is real when a test reads it.
class GPEditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TGPEditBox>();
        Box->resize(300, 200);
        Box->show();
        // Lets the show and resize events run before any test compares sizes with the client area.
        QApplication::processEvents();
    }
    // Grabs the paint box anew on every call, so the pixel comes from a fresh paint and not from a
    // layer bitmap.
    QColor Shown(int X, int Y) const { return Box->PaintBox()->grab().toImage().pixelColor(X, Y); }
    std::unique_ptr<TGPEditBox> Box;
};

TEST_F(GPEditBoxTest, ZoomScalesTheContent)
{
    // The control's resize gave the content the client size, and the
    // logical rectangle followed.
    EXPECT_EQ(Box->OutRect(), Rect(0, 0, Box->ClientWidth(), Box->ClientHeight()));
    EXPECT_EQ(Box->ObjectBmp().size(), QSize(Box->ClientWidth(), Box->ClientHeight()));
    // At zoom 100 the scroll size is taken as given, and OutRect, the logical rectangle, equals
    // it.
    Box->SetScrollWidth(400);
    Box->SetScrollHeight(300);
    EXPECT_EQ(Box->ScrollWidth(), 400);
    EXPECT_EQ(Box->OutRect(), Rect(0, 0, 400, 300));

    std::vector<float> zooms;
    std::vector<int> widthsWhenTold;
    int works = 0;
    // Logs the scroll width seen inside the event, which shows whether the event fires before or
    // after the content is resized.
    Box->OnZooming = [&](TGPEditBox* sender, float scale) {
        EXPECT_EQ(sender, Box.get());
        zooms.push_back(scale);
        widthsWhenTold.push_back(Box->ScrollWidth());
    };
    Box->OnPaintWork = [&](TGPEditBox*, QPainter*, const TRect&, float) { ++works; };
    // Setting the zoom the box already has fires neither the zoom event nor a work repaint.
    Box->SetZoom(100);
    EXPECT_TRUE(zooms.empty());
    EXPECT_EQ(works, 0);

    // At 200 % the scale becomes 2, so the 400×300 content becomes 800×600 physical pixels while
    // OutRect stays 400×300 logical. One zoom event and one work repaint follow.
    Box->SetZoom(200);
    EXPECT_FLOAT_EQ(Box->Scale(), 2.0f);
    EXPECT_EQ(Box->Zoom(), 200);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0], 2.0f);
    EXPECT_EQ(widthsWhenTold[0], 400) << "told before the content grows";
    EXPECT_EQ(works, 1);
    EXPECT_EQ(Box->ScrollWidth(), 800);
    EXPECT_EQ(Box->ScrollHeight(), 600);
    EXPECT_EQ(Box->OutRect(), Rect(0, 0, 400, 300));
    // The selection and object bitmaps are resized to the physical content size, not the logical
    // one.
    EXPECT_EQ(Box->SelectBmp().size(), QSize(800, 600)) << "the layers follow the content";
    EXPECT_EQ(Box->ObjectBmp().size(), QSize(800, 600));

    // Logical sizes are compared as logical sizes at any zoom.
    Box->SetScrollWidth(800);
    // At scale 2 a logical width of 800 becomes 1600 physical, and OutRect's right edge is the
    // logical 800.
    EXPECT_EQ(Box->ScrollWidth(), 1600);
    EXPECT_EQ(Box->OutRect().Right, 800);

    // Zooming out keeps the content at least the client size.
    Box->SetZoom(10);
    // At 10 % the 1600 physical pixels would shrink to 160, which is below the client width, so
    // the physical width is raised to the client width. The logical right edge is then that width
    // divided by 0.1.
    EXPECT_EQ(Box->ScrollWidth(), Box->ClientWidth());
    EXPECT_EQ(Box->OutRect().Right, Box->ClientWidth() * 10);

    // A zoom below 1 % would divide every position by zero.
    Box->SetZoom(0);
    Box->SetZoom(-5);
    EXPECT_EQ(Box->Zoom(), 10);
    // The two events are the ones for 200 and for 10.
    EXPECT_EQ(zooms.size(), 2u);
}

// At scale 2 each pixel position is halved, and .5 results round to the even neighbour.
TEST_F(GPEditBoxTest, MousePositionsAreLogicalAndRoundedToEven)
{
    Box->SetScrollWidth(1000);
    Box->SetScrollHeight(1000);
    Box->SetZoom(200);
    std::vector<QPoint> seen;
    Box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { seen.emplace_back(x, y); };
    Box->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { seen.emplace_back(x, y); };
    Box->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { seen.emplace_back(x, y); };
    // Pixel (101, 51) halves to (50.5, 25.5), which is reported as (50, 26).
    zk::testing::Press(Box->PaintBox(), {101, 51});
    zk::testing::Move(Box->PaintBox(), {103, 53}, Qt::LeftButton);
    zk::testing::Release(Box->PaintBox(), {10, 11});
    // The move to (103, 53) gives (51.5, 26.5), reported as (52, 26). The release at (10, 11)
    // gives (5, 5.5), reported as (5, 6).
    EXPECT_EQ(seen, (std::vector<QPoint>{{50, 26}, {52, 26}, {5, 6}}));
}

// Repaint calls only run the layer events they need, and the background event gets the logical
// rectangle and the scale.
TEST_F(GPEditBoxTest, RepaintsOnlyTheAskedLayers)
{
    std::vector<char> order;
    TRect outRect;
    float scale = 0;
    Box->OnPaintBkGrd = [&](TGPEditBox*, QPainter*, const TRect& r, float s) {
        order.push_back('b');
        outRect = r;
        scale = s;
    };
    Box->OnPaintObjs = [&](TGPEditBox*, QPainter*, const TRect&, float) { order.push_back('o'); };
    Box->OnPaintWork = [&](TGPEditBox*, QPainter*, const TRect&, float) { order.push_back('w'); };

    // While no background bitmap exists, RepaintBkGrd runs no event, and RepaintAll runs only
    // objects and then work.
    Box->RepaintBkGrd();
    Box->RepaintAll();
    EXPECT_EQ(order, (std::vector<char>{'o', 'w'})) << "no background layer yet";
    order.clear();
    // Turning the background on creates a bitmap the same size as the object layer.
    Box->SetUseBackground(true);
    ASSERT_NE(Box->Background(), nullptr);
    EXPECT_EQ(Box->Background()->size(), Box->ObjectBmp().size());
    // The four calls together log seven layer paints in the expected order.
    Box->RepaintBkGrd();
    Box->RepaintObjs();
    Box->RepaintWork();
    Box->RepaintAll();
    EXPECT_EQ(order, (std::vector<char>{'b', 'o', 'w', 'w', 'b', 'o', 'w'}));
    // The background event was handed OutRect and, at zoom 100, scale 1.
    EXPECT_EQ(outRect, Box->OutRect());
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Box->SetUseBackground(false);
    // Turning the background off frees its bitmap again.
    EXPECT_EQ(Box->Background(), nullptr);
}

// White on the objects layer lets the background show through, and black on the work layer changes
// nothing. White on the work layer inverts whatever lies below it.
TEST_F(GPEditBoxTest, ComposesBackgroundTransparentObjectsAndXorWork)
{
    Box->SetUseBackground(true);
    // The objects put a blue square over x and y 10 to 30. The work layer has a white band over x
    // 20 to 60 and y 0 to 60.
    Box->OnPaintBkGrd = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::red);
    };
    Box->OnPaintObjs = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::white);
        canvas->fillRect(10, 10, 20, 20, Qt::blue);
    };
    Box->OnPaintWork = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::black);
        canvas->fillRect(20, 0, 40, 60, Qt::white);
    };
    Box->RepaintAll();
    // At (5, 5) the objects are white and the work is black, so the red background shows.
    EXPECT_EQ(Shown(5, 5), QColor(Qt::red)) << "white objects let the background through";
    EXPECT_EQ(Shown(12, 12), QColor(Qt::blue));
    // At (25, 15) white work meets the blue square, and inverted blue shows as yellow.
    EXPECT_EQ(Shown(25, 15), QColor(Qt::yellow)) << "white work inverts the objects";
    // At (50, 5) white work lies over white objects, so the red background is inverted to cyan.
    EXPECT_EQ(Shown(50, 5), QColor(Qt::cyan)) << "and the background";
    EXPECT_EQ(Shown(70, 5), QColor(Qt::red));

    // An unassigned layer event leaves its layer as it was.
    Box->OnPaintObjs = nullptr;
    // The new work layer is black everywhere, so no pixel is inverted any more.
    Box->OnPaintWork = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::black);
    };
    Box->RepaintObjs();
    // RepaintObjs with no objects event keeps the earlier object bitmap, so the blue square stays.
    // At (25, 15) it is no longer inverted.
    EXPECT_EQ(Shown(12, 12), QColor(Qt::blue));
    EXPECT_EQ(Shown(25, 15), QColor(Qt::blue));
}

// Without a background each paint combines the layers again, so inverting white work is not
// applied on top of an earlier result.
TEST_F(GPEditBoxTest, WithoutBackgroundEveryPaintComposesAfresh)
{
    Box->OnPaintObjs = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::white);
    };
    Box->OnPaintWork = [](TGPEditBox*, QPainter* canvas, const TRect& r, float) {
        canvas->fillRect(0, 0, r.Right, r.Bottom, Qt::black);
        canvas->fillRect(10, 10, 5, 5, Qt::white);
    };
    Box->RepaintAll();
    // Five grabs mean five paints. White work over white objects must stay black at (12, 12) and
    // not flip back on each grab.
    for (int grab = 0; grab < 5; ++grab) {
        EXPECT_EQ(Shown(12, 12), QColor(Qt::black)) << "grab " << grab;
        EXPECT_EQ(Shown(30, 30), QColor(Qt::white)) << "grab " << grab;
    }
}

// The menu opens on a right-button release and only after OnMouseUp has run.
TEST_F(GPEditBoxTest, RightReleaseOpensThePopupMenuAfterMouseUp)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Eintrag"));
    std::vector<char> order;
    Box->OnMouseUp = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        order.push_back(button == mbRight ? 'r' : 'l');
        EXPECT_FALSE(menu.isVisible()) << "the menu opens only after the event";
    };
    // The menu's aboutToShow signal logs 'm', which shows where the menu opening falls relative to
    // the mouse events.
    QObject::connect(&menu, &QMenu::aboutToShow, [&] { order.push_back('m'); });

    zk::testing::Press(Box->PaintBox(), {40, 40}, Qt::RightButton);
    zk::testing::Release(Box->PaintBox(), {40, 40}, Qt::RightButton);
    // With no menu assigned, a right release only fires OnMouseUp.
    EXPECT_EQ(order, std::vector<char>{'r'}) << "no menu assigned: nothing but the event";
    order.clear();

    // From here a right release should also open the menu.
    Box->SetPopupMenu(&menu);
    zk::testing::Press(Box->PaintBox(), {40, 40}, Qt::LeftButton);
    zk::testing::Release(Box->PaintBox(), {40, 40}, Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible()) << "the left button opens no menu";
    zk::testing::Press(Box->PaintBox(), {40, 40}, Qt::RightButton);
    EXPECT_FALSE(menu.isVisible()) << "not on the press";
    // The release logs 'r' in OnMouseUp while the menu is still hidden, and then the menu opens
    // and logs 'm'.
    zk::testing::Release(Box->PaintBox(), {40, 40}, Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(order, (std::vector<char>{'l', 'r', 'm'}));
    // Closes the menu before it and the box are destroyed at the end of the test.
    menu.hide();
}

} // namespace
