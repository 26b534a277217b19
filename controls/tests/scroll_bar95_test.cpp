/*
 * Tests the scroll bar and the scroll box through their public setters, Qt's own slider actions
 * and synthetic mouse and wheel events, checking where each lands and what it reports. The scroll
 * bar fixture records every OnScroll call with its code and position, so a test can check both the
 * resulting Position and the notification that led to it. The scroll box fixture shows a 300 by
 * 300 box over a 1000 by 1000 child so both bars have room to move. It then drives the box with
 * right-button drags, direct StartMoving/EndMoving calls and wheel events sent straight to the
 * viewport.
 */
#include "controls/lum_scroll_box.h"
#include "controls/scroll_bar95.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// One recorded OnScroll notification: the scroll code and the position as the handler received it.
struct TScrollCall {
    TScrollCode Code;
    int32_t Pos;
};

class ScrollBar95Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Max 100 with a page of 10: the tests expect the last reachable position to be 100 - 10 +
        // 1 = 91, which is also the maximum Qt is given.
        Bar = std::make_unique<TScrollBar95>();
        Bar->SetMax(100);
        Bar->SetPageSize(10);
        // Pos arrives by reference; this handler only records it, so the bar keeps the position it
        // chose itself.
        Bar->OnScroll = [this](TObject*, TScrollCode Code, int32_t& Pos) { Calls.push_back({Code, Pos}); };
    }
    std::unique_ptr<TScrollBar95> Bar;
    std::vector<TScrollCall> Calls;
};

TEST_F(ScrollBar95Test, PositionStopsAtTheLastFullPage)
{
    // The thumb dragged to the end.
    Bar->setSliderDown(true);
    // Setting the slider position while it is held down stands for a thumb drag, which the bar
    // reports first as scTrack.
    Bar->setSliderPosition(Bar->maximum());
    Bar->setSliderDown(false);
    EXPECT_EQ(Bar->Position(), 91);
    ASSERT_FALSE(Calls.empty());
    EXPECT_EQ(Calls.front().Code, scTrack);

    Bar->SetPosition(0);
    Calls.clear();
    // 200 lies far past the range: the position clamps to 91 and exactly one scPosition call
    // carries the clamped value, not the requested one.
    Bar->SetPosition(200);
    EXPECT_EQ(Bar->Position(), 91);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Code, scPosition);
    EXPECT_EQ(Calls[0].Pos, 91);

    Bar->SetPosition(-5);
    EXPECT_EQ(Bar->Position(), 0);

    // The page and the range Qt shows: the thumb spans the page.
    EXPECT_EQ(Bar->maximum(), 91);
    // The page step equals the page size, so Qt draws the thumb one page long while its maximum
    // stays at 91 rather than 100.
    EXPECT_EQ(Bar->pageStep(), 10);
}

TEST_F(ScrollBar95Test, PageLargerThanTheRangeKeepsEveryPositionAtZero)
{
    // A page of 120 is larger than Max 100, so 100 - 120 + 1 is negative and every request,
    // SliderToMaximum included, is expected to leave the position at 0.
    Bar->SetPageSize(120);
    for (int32_t p : {1, 50, 200}) {
        Bar->SetPosition(p);
        EXPECT_EQ(Bar->Position(), 0) << p;
    }
    Bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Bar->Position(), 0);
}

TEST_F(ScrollBar95Test, LoweringMaxMovesThePositionBackFirst)
{
    Bar->SetPosition(91);
    Calls.clear();
    // With the position at 91, lowering Max to 50 first pulls it back to 50 - 10 + 1 = 41,
    // reported once as scPosition.
    Bar->SetMax(50);
    EXPECT_EQ(Bar->Position(), 41);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Code, scPosition);
    EXPECT_EQ(Calls[0].Pos, 41);
    EXPECT_EQ(Bar->Max(), 50);
}

TEST_F(ScrollBar95Test, HandlerDecidesThePositionAndChangeFollows)
{
    int changes = 0;
    Bar->OnChange = [&](TObject*) { ++changes; };
    // The handler overwrites Pos with 7, so both the SetPosition and the later single step land on
    // 7; since the step does not move it off 7, OnChange fires only once.
    Bar->OnScroll = [](TObject*, TScrollCode, int32_t& Pos) { Pos = 7; };
    Bar->SetPosition(30);
    EXPECT_EQ(Bar->Position(), 7);
    Bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Bar->Position(), 7);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollBar95Test, UserStepsUseSmallAndLargeChange)
{
    // From 0: a page step adds 5, a line step adds 2 giving 7, and SliderToMaximum jumps to 91;
    // each user action yields one call with its own scroll code.
    Bar->SetLargeChange(5);
    Bar->SetSmallChange(2);
    Bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Bar->Position(), 5);
    Bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Bar->Position(), 7);
    Bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Bar->Position(), 91);
    ASSERT_EQ(Calls.size(), 3u);
    EXPECT_EQ(Calls[0].Code, scPageDown);
    EXPECT_EQ(Calls[1].Code, scLineDown);
    EXPECT_EQ(Calls[2].Code, scBottom);
}

TEST_F(ScrollBar95Test, FocusOnlyWhenAsked)
{
    // The bar takes no focus by default; SetFocus(true) only has to give it some focus policy
    // other than NoFocus.
    EXPECT_EQ(Bar->focusPolicy(), Qt::NoFocus);
    Bar->SetFocus(true);
    EXPECT_NE(Bar->focusPolicy(), Qt::NoFocus);
}

// ---- Scroll box -------------------------------------------------------------

class LumScrollBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box = std::make_unique<TLumScrollBox>();
        Box->resize(300, 300);
        Child = new QWidget(Box->Content());
        // A 1000 by 1000 child in a 300 by 300 box leaves both bars a maximum of at least 100,
        // which the drag test asserts before relying on it.
        Child->setGeometry(0, 0, 1000, 1000);
        Box->show();
        QApplication::processEvents();
    }
    void Wheel(QPoint Delta, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        // Viewport point (50, 50) with an angle delta and no pixel delta; in the wheel test below,
        // a delta of -120 moves the view 120 down or right.
        QWheelEvent e(QPointF(50, 50), Box->mapToGlobal(QPointF(50, 50)), QPoint(), Delta, Qt::NoButton, Mods,
                      Qt::NoScrollPhase, false);
        // Sent directly to the viewport, so the wheel handling is reached without real pointer
        // input.
        QApplication::sendEvent(Box->viewport(), &e);
    }
    int H() const { return Box->horizontalScrollBar()->value(); }
    int V() const { return Box->verticalScrollBar()->value(); }

    std::unique_ptr<TLumScrollBox> Box;
    QWidget* Child = nullptr;
};

TEST_F(LumScrollBoxTest, RightDragScrollsAtTheRelease)
{
    using namespace zk::testing;
    ASSERT_GE(Box->horizontalScrollBar()->maximum(), 100);
    ASSERT_GE(Box->verticalScrollBar()->maximum(), 100);
    QWidget* vp = Box->viewport();
    // Press at (100, 100), move to (60, 70): nothing scrolls during the move; the release applies
    // 100 - 60 = 40 horizontally and 100 - 70 = 30 vertically.
    Press(vp, QPoint(100, 100), Qt::RightButton);
    EXPECT_TRUE(Box->IsMoving());
    Move(vp, QPoint(60, 70), Qt::RightButton);
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
    Release(vp, QPoint(60, 70), Qt::RightButton);
    EXPECT_FALSE(Box->IsMoving());
    EXPECT_EQ(H(), 40);
    EXPECT_EQ(V(), 30);

    // A drag back to its start changes nothing.
    Press(vp, QPoint(80, 80), Qt::RightButton);
    // Only the press and release points count: the detour to (10, 10) leaves no trace, and a
    // release at the press point scrolls by zero.
    Move(vp, QPoint(10, 10), Qt::RightButton);
    Release(vp, QPoint(80, 80), Qt::RightButton);
    EXPECT_EQ(H(), 40);
    EXPECT_EQ(V(), 30);
}

TEST_F(LumScrollBoxTest, PreviewShowsTheContentMovedOnWhite)
{
    using namespace zk::testing;
    QPalette palette = Child->palette();
    palette.setColor(QPalette::Window, Qt::blue);
    Child->setPalette(palette);
    // A blue filled child makes the moved content distinguishable from the white background of the
    // preview.
    Child->setAutoFillBackground(true);
    QApplication::processEvents();
    QWidget* vp = Box->viewport();
    Press(vp, QPoint(100, 100), Qt::RightButton);
    // A drag 50 pixels to the right shifts the preview right by 50, so x 20 shows white and x 80
    // shows the blue child.
    Move(vp, QPoint(150, 100), Qt::RightButton);
    const QImage shot = vp->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(20, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(80, 20)), QColor(Qt::blue));
    Release(vp, QPoint(150, 100), Qt::RightButton);
    // The release would scroll to 100 - 150 = -50, which clamps to 0 at the left edge.
    EXPECT_EQ(H(), 0);
}

TEST_F(LumScrollBoxTest, NoDragWithoutBarsOrWithoutPanning)
{
    using namespace zk::testing;
    // With panning switched off a right press starts no drag at all.
    Box->SetCanPan(false);
    Press(Box->viewport(), QPoint(100, 100), Qt::RightButton);
    EXPECT_FALSE(Box->IsMoving());
    Release(Box->viewport(), QPoint(100, 100), Qt::RightButton);

    Box->SetCanPan(true);
    // A 50 by 50 child fits inside the box; UpdateScrollBars has to be called for the bars to
    // disappear, and without visible bars no drag starts.
    Child->setGeometry(0, 0, 50, 50);
    Box->UpdateScrollBars();
    QApplication::processEvents();
    ASSERT_FALSE(Box->horizontalScrollBar()->isVisible());
    ASSERT_FALSE(Box->verticalScrollBar()->isVisible());
    Press(Box->viewport(), QPoint(100, 100), Qt::RightButton);
    EXPECT_FALSE(Box->IsMoving());
}

TEST_F(LumScrollBoxTest, DraggedControlHidesUntilTheRelease)
{
    auto* handle = new QWidget(Box->Content());
    handle->setGeometry(20, 20, 30, 30);
    handle->show();
    Box->StartMoving(handle, 5, 5); // box point (25, 25)
    EXPECT_TRUE(handle->isHidden());
    Box->StartMoving(nullptr, 0, 0); // ignored while a drag runs
    // The drag started at box point (25, 25); ending at (15, 5) scrolls by 25 - 15 = 10
    // horizontally and 25 - 5 = 20 vertically.
    Box->EndMoving(15, 5);
    EXPECT_FALSE(handle->isHidden());
    EXPECT_EQ(H(), 10);
    EXPECT_EQ(V(), 20);
}

TEST_F(LumScrollBoxTest, WheelScrollsByItsDistance)
{
    Wheel(QPoint(0, -120));
    EXPECT_EQ(V(), 120);
    // With Control held the wheel does not scroll, so the vertical value stays at 120.
    Wheel(QPoint(0, -120), Qt::ControlModifier);
    EXPECT_EQ(V(), 120);
    // A tilt to the right.
    Wheel(QPoint(-120, 0));
    EXPECT_EQ(H(), 120);

    // An OnMouseWheel handler that sets Handled keeps the box from scrolling itself.
    Box->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Wheel(QPoint(0, -120));
    EXPECT_EQ(V(), 120);
}

TEST_F(LumScrollBoxTest, UserScrollingIsReported)
{
    std::vector<TScrollCall> horz;
    Box->OnScrollHorz = [&](TObject*, TScrollCode Code, int32_t& Pos) { horz.push_back({Code, Pos}); };
    // A user page step on the horizontal bar reaches OnScrollHorz once as scPageDown, carrying the
    // value the bar then holds.
    Box->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(horz.size(), 1u);
    EXPECT_EQ(horz[0].Code, scPageDown);
    EXPECT_EQ(horz[0].Pos, H());
    EXPECT_GT(H(), 0);
}

TEST_F(LumScrollBoxTest, UpdateScrollBarsFitsTheChildren)
{
    auto* far = new QWidget(Box->Content());
    // The content is sized to the children's far edges: this child ends at 1500 + 20 = 1520 down,
    // while the first child still sets the width of 1000.
    far->setGeometry(100, 1500, 20, 20);
    far->show();
    Box->UpdateScrollBars();
    EXPECT_EQ(Box->Content()->height(), 1520);
    EXPECT_EQ(Box->Content()->width(), 1000);
}

} // namespace
