/*
 * Tests TPictureView, a scrolling grid of fixed-size pictures holding opaque item pointers. The
 * fixture gives it a client area 584 pixels wide and 600 high, sets 270-pixel pictures and adds
 * the addresses of twenty ints as items. The layout numbers below follow from an 8-pixel margin
 * and a 278-pixel cell pitch, which give two columns and ten rows. Mouse helpers press and release
 * at the centre of an item's rectangle, and OnSelectItem appends each notified index to Notified
 * so the tests can check when and how often selection is reported. Later tests cover sorting,
 * moving, drag-over edge scrolling and painting of the drop line and of the empty, disabled view.
 */
#include "controls/picture_view.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace zk::testing;

class PictureViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        View = std::make_unique<TPictureView>();
        View->SetPictureSize(270);
        // The client width excludes the scroll bar, so adding its width leaves exactly 584 pixels
        // for pictures.
        View->resize(584 + View->ScrollBar()->width(), 600);
        View->show();
        QApplication::processEvents();
        for (int i = 0; i < 20; ++i)
            View->AddItem(&Data[i]);
        View->OnSelectItem = [this](TPictureView*, int32_t Index, void*) { Notified.push_back(Index); };
    }
    // The centre of item i's picture.
    QPoint At(int i) const
    {
        const TRect r = View->ItemRect(i);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Down(int i, Qt::KeyboardModifiers Mods = Qt::NoModifier, Qt::MouseButton Button = Qt::LeftButton)
    {
        Press(View.get(), At(i), Button, Mods);
    }
    void Up(int i, Qt::KeyboardModifiers Mods = Qt::NoModifier, Qt::MouseButton Button = Qt::LeftButton)
    {
        Release(View.get(), At(i), Button, Mods);
    }
    void ClickItem(int i, Qt::KeyboardModifiers Mods = Qt::NoModifier, Qt::MouseButton Button = Qt::LeftButton)
    {
        Down(i, Mods, Button);
        Up(i, Mods, Button);
    }
    // Indexes of all selected items in ascending order, checked one by one through Selected.
    std::vector<int> SelectedIndexes() const
    {
        std::vector<int> result;
        for (int i = 0; i < View->Count(); ++i)
            if (View->Selected(i))
                result.push_back(i);
        return result;
    }
    int Data[20] = {};
    std::unique_ptr<TPictureView> View;
    std::vector<int32_t> Notified;
};

TEST_F(PictureViewTest, LayoutAndHitTesting)
{
    EXPECT_EQ(View->ClientRect().Width(), 584);
    // Two 278-pixel cells fit in 584 pixels, so twenty items need ten rows and a scroll range of 8
    // + 10 * 278 = 2788; one small step scrolls one cell.
    EXPECT_EQ(View->Cols(), 2);
    EXPECT_EQ(View->Rows(), 10);
    EXPECT_EQ(View->ScrollBar()->Max(), 2788);
    EXPECT_EQ(View->ScrollBar()->PageSize(), 600);
    EXPECT_EQ(View->ScrollBar()->SmallChange(), 278);

    // Hits count only inside a picture: x = 5 and y = 4 fall in the 8-pixel margin and x = 280 in
    // the gap after column 0, while x = 290 is in column 1 and y = 290 in row 1.
    EXPECT_EQ(View->GetItemIndexAtPos(5, 20), -1);
    EXPECT_EQ(View->GetItemIndexAtPos(280, 20), -1);
    EXPECT_EQ(View->GetItemIndexAtPos(290, 20), 1);
    EXPECT_EQ(View->GetItemIndexAtPos(20, 4), -1);
    EXPECT_EQ(View->GetItemIndexAtPos(20, 290), 2);
    // Drop positions count cells rather than pictures: (300, 290) is cell (1, 1), index 3, and a
    // point below the last row yields the count, 20, meaning after the last item.
    EXPECT_EQ(View->GetDragIndex(300, 290), 3);
    EXPECT_EQ(View->GetDragIndex(300, 5000), 20);

    // With the view scrolled one cell down, the top-left point hits item 2, the first of row 1.
    View->ScrollBar()->SetPosition(278);
    EXPECT_EQ(View->GetItemIndexAtPos(20, 20), 2);
    // Item 19 is in row 9 at 8 + 9 * 278 = 2510, but the position cannot exceed 2788 - 600 = 2188,
    // so the view stops there.
    View->MakeVisible(&Data[19]);
    EXPECT_EQ(View->ScrollBar()->Position(), std::min(2788 - 600, 8 + 9 * 278));
}

TEST_F(PictureViewTest, SingleSelectionNotifiesAtMouseUp)
{
    ClickItem(4);
    EXPECT_EQ(SelectedIndexes(), std::vector<int>{4});
    EXPECT_EQ(View->SelectedItem(), &Data[4]);
    EXPECT_EQ(Notified, std::vector<int32_t>{4});
    Notified.clear();
    // A press alone does not notify, even on the already selected item; the release does.
    Down(4);
    EXPECT_TRUE(Notified.empty());
    Up(4);
    EXPECT_EQ(Notified, std::vector<int32_t>{4});
    ClickItem(6);
    EXPECT_EQ(SelectedIndexes(), std::vector<int>{6});
}

TEST_F(PictureViewTest, ExtendedSelectionWithShiftAndCtrl)
{
    View->SetMultiSelect(true);
    ClickItem(3);
    Notified.clear();
    // Shift extends from the anchor 3 to 7, and only the clicked index is reported.
    ClickItem(7, Qt::ShiftModifier);
    EXPECT_EQ(SelectedIndexes(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Notified, std::vector<int32_t>{7});

    Notified.clear();
    // Ctrl on a selected item keeps it selected during the press and toggles it off at release,
    // which then notifies.
    Down(5, Qt::ControlModifier);
    EXPECT_TRUE(View->Selected(5));
    Up(5, Qt::ControlModifier);
    EXPECT_FALSE(View->Selected(5));
    EXPECT_EQ(Notified, std::vector<int32_t>{5});

    // A right click on a selected item keeps the selection; on another one
    // it selects that one alone.
    ClickItem(4, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(SelectedIndexes(), (std::vector<int>{3, 4, 6, 7}));
    EXPECT_EQ(View->ClickedItemIndex(), -1);
    ClickItem(9, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(SelectedIndexes(), std::vector<int>{9});

    // Ctrl on the only selected item keeps it.
    ClickItem(9, Qt::ControlModifier);
    EXPECT_EQ(SelectedIndexes(), std::vector<int>{9});
}

TEST_F(PictureViewTest, SelectionOperations)
{
    View->SetMultiSelect(true);
    // Inverting an empty selection selects all twenty.
    View->SelectInvert();
    EXPECT_EQ(View->SelCount(), 20);
    View->SelectNone();
    View->SetSelected(2, true);
    View->SelectInvert();
    EXPECT_EQ(View->SelCount(), 19);
    EXPECT_FALSE(View->Selected(2));
    // Of all these calls, exactly one notification was made, for index 2.
    EXPECT_TRUE(Notified.size() == 1u && Notified[0] == 2);

    View->SetSelectedItem(&Data[2]);
    EXPECT_TRUE(View->Selected(2));
    // Index 2 joins the other 19 selected items, so all twenty are selected; removing it clears
    // SelectedItem and leaves 19 items, all still selected.
    View->RemoveItem(&Data[2]);
    EXPECT_EQ(View->SelectedItem(), nullptr);
    EXPECT_EQ(View->SelCount(), 19);
    EXPECT_EQ(View->Count(), 19);

    // Leaving multi-select mode drops the whole selection.
    View->SetMultiSelect(false);
    EXPECT_EQ(View->SelCount(), 0);

    // Filling and clearing leave nothing selected, the selected item too.
    View->SetSelectedItem(&Data[3]);
    View->FillItems({&Data[3], &Data[4]});
    EXPECT_EQ(View->SelectedItem(), nullptr);
    EXPECT_FALSE(View->Selected(0));
    View->SetSelectedItem(&Data[4]);
    View->Clear();
    EXPECT_EQ(View->SelectedItem(), nullptr);
}

TEST_F(PictureViewTest, SortKeepsTheQuicksortOrder)
{
    // Keys with ties; the result is the middle-pivot quicksort's.
    int keys[6] = {3, 1, 2, 1, 3, 0};
    std::vector<void*> items;
    for (int& k : keys)
        items.push_back(&k);
    View->FillItems(items);
    View->OnCompare = [](TPictureView*, void* A, void* B, int32_t& Compare) {
        Compare = *static_cast<int*>(A) - *static_cast<int*>(B);
    };
    View->Sort();
    // Ties do not keep input order: the two 1s come out as keys[3] before keys[1], while the two
    // 3s stay as keys[0] before keys[4].
    std::vector<void*> expected = {&keys[5], &keys[3], &keys[1], &keys[2], &keys[0], &keys[4]};
    EXPECT_EQ(View->Items(), expected);
}

TEST_F(PictureViewTest, MovingItems)
{
    // A target beyond the end is clamped, moving Data[0] to the last slot and shifting the rest
    // down one, so index 5 now holds Data[6] and index 1 holds Data[2].
    View->MoveItem(0, 99);
    EXPECT_EQ(View->Item(19), &Data[0]);
    View->SetMultiSelect(true);
    View->SetSelected(5, true); // Data[6]
    View->SetSelected(1, true); // Data[2]
    // Both selected items end at the front, the one from index 5 ahead of the one from index 1.
    View->MoveSelectedItems(0);
    EXPECT_EQ(View->Item(0), &Data[6]);
    EXPECT_EQ(View->Item(1), &Data[2]);
}

TEST_F(PictureViewTest, EdgeScrollingWhileDragging)
{
    View->OnDragOver = [](TObject*, QObject*, int, int, bool& Accept) { Accept = true; };
    // With OnDragOver accepting, a point in the middle shows the drop line at cell (0, 1) without
    // scrolling.
    ASSERT_TRUE(View->DragOver(nullptr, 100, 300));
    EXPECT_FALSE(View->DragScrolling());
    EXPECT_TRUE(View->DropLineVisible());
    EXPECT_EQ(View->DropCell(), QPoint(0, 1));

    // y = 597 near the bottom edge starts downward scrolling; each timer tick moves one cell, 278
    // pixels, and hides the drop line until the next DragOver.
    ASSERT_TRUE(View->DragOver(nullptr, 100, 597));
    EXPECT_TRUE(View->DragScrolling());
    EXPECT_EQ(View->DragScrollDelta(), 1);
    View->DragScrollTimer();
    EXPECT_EQ(View->ScrollBar()->Position(), 278);
    EXPECT_FALSE(View->DropLineVisible());
    EXPECT_EQ(View->DropCell(), QPoint(-1, -1));
    View->DragScrollTimer();
    EXPECT_EQ(View->ScrollBar()->Position(), 556);

    // Moving back to the middle stops scrolling, and y = 2 near the top scrolls upward.
    View->DragOver(nullptr, 100, 300);
    EXPECT_FALSE(View->DragScrolling());
    View->DragOver(nullptr, 100, 2);
    EXPECT_EQ(View->DragScrollDelta(), -1);

    View->OnDragOver = nullptr;
    // Without a handler the drag is refused, which also stops scrolling and hides the line.
    EXPECT_FALSE(View->DragOver(nullptr, 100, 300));
    EXPECT_FALSE(View->DragScrolling());
    EXPECT_FALSE(View->DropLineVisible());
}

TEST_F(PictureViewTest, DropLineInvertsABar)
{
    // A white background makes the inverted bar pure black.
    View->SetColor(clWhite);
    View->OnDragOver = [](TObject*, QObject*, int, int, bool& Accept) { Accept = true; };
    View->DragOver(nullptr, 300, 100); // cell (1, 0)
    const QImage shot = View->grab().toImage();
    // Bar 4 wide at x 278 + 2, from y 8, as high as a picture.
    EXPECT_EQ(QColor(shot.pixel(281, 100)), QColor(Qt::black));
    // x = 285 is past the 4-pixel bar and y = 5 is above its top at 8, so both stay white.
    EXPECT_EQ(QColor(shot.pixel(285, 100)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(281, 5)), QColor(Qt::white));
}

TEST_F(PictureViewTest, DisabledEmptyViewShowsEtchedTextAndStillScrolls)
{
    View->Clear();
    View->SetEmptyText(QString(3, QChar(0x2588)));
    View->SetEnabled(false);
    // The scroll bar still moves while the view is disabled.
    View->ScrollBar()->SetMax(1000);
    View->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_GT(View->ScrollBar()->Position(), 0);

    int clicks = 0;
    View->OnClick = [&](TPictureView*, int32_t, void*) { ++clicks; };
    // A click on the disabled view does not reach OnClick.
    Press(View.get(), QPoint(100, 100));
    Release(View.get(), QPoint(100, 100));
    EXPECT_EQ(clicks, 0);

    // Highlight one pixel down and right of the shadow text.
    const QImage shot = View->grab().toImage();
    const QRgb shadow = ColorToQColor(clBtnShadow).rgb();
    const QRgb light = ColorToQColor(clBtnHighlight).rgb();
    ASSERT_NE(shadow, light);
    QRect shadowBox;
    QRect lightBox;
    // Bounding boxes of exact shadow and highlight pixels, limited to the client width so the
    // scroll bar is not sampled.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < View->ClientRect().Width(); ++x) {
            if (shot.pixel(x, y) == shadow)
                shadowBox |= QRect(x, y, 1, 1);
            else if (shot.pixel(x, y) == light)
                lightBox |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(shadowBox.isEmpty());
    EXPECT_EQ(lightBox.bottom(), shadowBox.bottom() + 1);
    EXPECT_EQ(lightBox.right(), shadowBox.right() + 1);
    // The text is centred horizontally within two pixels.
    EXPECT_NEAR(shadowBox.center().x(), View->ClientRect().Width() / 2, 2);
}

} // namespace
