/*
 * Drives a six-column bitmap grid of 40-pixel cells filled with the seven values 10 to 16, so
 * items run left to right and wrap into a second row. The fixture shows and lays out the grid
 * before filling it. It counts OnClick calls and keeps the data passed to each OnSelectCell, so
 * every test can tell choices made by keys, clicks and code apart. The tests cover cell geometry
 * and data lookup, arrow-key wrapping, choosing from code, clicks on filled and empty cells, and
 * the frame painted round the chosen cell.
 */
#include "controls/lum_grids.h"
#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <memory>
#include <vector>

namespace {

class BitmapGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid = std::make_unique<TBitmapGrid>();
        Grid->SetColCount(6);
        // Six 40-pixel columns plus 40 pixels of slack each way: 280 by 160.
        Grid->resize(6 * 40 + 40, 3 * 40 + 40);
        Grid->show();
        QApplication::processEvents();
        Grid->Fill(std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16});
        Grid->OnClick = [this](TObject*) { ++Clicks; };
        Grid->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Data) { Selected.push_back(Data); };
    }
    void Key(int K)
    {
        QKeyEvent e(QEvent::KeyPress, K, Qt::NoModifier);
        QApplication::sendEvent(Grid.get(), &e);
    }
    void Click(int Col, int Row)
    {
        // Presses at the centre of a cell; cell (2, 0), for example, goes to viewport point (100,
        // 20).
        zk::testing::Press(Grid->viewport(), QPoint(Col * 40 + 20, Row * 40 + 20));
    }
    std::unique_ptr<TBitmapGrid> Grid;
    int Clicks = 0;
    std::vector<intptr_t> Selected;
};

TEST_F(BitmapGridTest, ItemsFillRowsByColumns)
{
    // Seven items in six columns need two rows. Item 6 lands in cell (0, 1), and from cell (1, 1)
    // on no item exists, so GetData gives -1 there and SetData there is dropped.
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->CellRect(2, 1), (TRect{80, 40, 120, 80}));
    int32_t col;
    int32_t row;
    Grid->MouseToCell(85, 45, col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Grid->GetData(0, 1), 16);
    EXPECT_EQ(Grid->GetData(1, 1), -1);
    // Column 6 lies outside the six columns 0 to 5.
    EXPECT_EQ(Grid->GetData(6, 0), -1);
    Grid->SetData(1, 1, 99); // past the last item
    EXPECT_EQ(Grid->GetData(1, 1), -1);
    Grid->SetData(2, 0, 99);
    EXPECT_EQ(Grid->GetData(2, 0), 99);
    // The eighth item fills cell (1, 1) without adding a row.
    Grid->Add(17);
    EXPECT_EQ(Grid->RowCount(), 2);
    EXPECT_EQ(Grid->GetData(1, 1), 17);
    Grid->Clear();
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->Count(), 0);

}

TEST_F(BitmapGridTest, LeftAndRightWrapAround)
{
    struct TCase {
        int32_t Start;
        int Key;
        int32_t Expected;
    };
    // Index 6 is the last of seven items, so Right from it wraps to 0 and Left from 0 wraps to 6.
    // With nothing chosen (-1), Left also starts from the end. Each key raises exactly one
    // OnSelectCell carrying 10 plus the new index, and never OnClick.
    for (const TCase& c : {TCase{6, Qt::Key_Right, 0}, TCase{0, Qt::Key_Left, 6}, TCase{-1, Qt::Key_Left, 6},
                           TCase{2, Qt::Key_Right, 3}, TCase{2, Qt::Key_Left, 1}}) {
        Grid->SetItemIndex(c.Start);
        Selected.clear();
        Key(c.Key);
        EXPECT_EQ(Grid->ItemIndex(), c.Expected) << c.Start;
        ASSERT_EQ(Selected.size(), 1u) << c.Start;
        EXPECT_EQ(Selected[0], 10 + c.Expected);
    }
    EXPECT_EQ(Clicks, 0);
}

TEST_F(BitmapGridTest, ProgramChoiceRaisesNoEvents)
{
    Grid->SetItemIndex(3);
    EXPECT_EQ(Grid->Value(), 13);
    EXPECT_EQ(Grid->Col(), 3);
    Grid->SetValue(16);
    EXPECT_EQ(Grid->ItemIndex(), 6);
    EXPECT_EQ(Grid->Row(), 1);
    // Each round starts from the chosen value 13; both an unknown value and NoValue then clear the
    // choice.
    for (intptr_t v : {intptr_t(42), Grid->NoValue()}) {
        Grid->SetValue(13);
        Grid->SetValue(v);
        EXPECT_EQ(Grid->ItemIndex(), -1);
        EXPECT_EQ(Grid->Value(), Grid->NoValue());
    }
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Selected.empty());
}

TEST_F(BitmapGridTest, ClicksChooseItemsAndEmptyCellsAreRefused)
{
    Click(2, 0);
    EXPECT_EQ(Grid->ItemIndex(), 2);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Selected, std::vector<intptr_t>{12});

    // Cell (3, 1) is index 6 + 3 = 9, beyond the seven items. The expectations keep Col at 2, give
    // no value and raise no further event.
    Click(3, 1);
    EXPECT_EQ(Grid->ItemIndex(), 9);
    EXPECT_EQ(Grid->Value(), Grid->NoValue());
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Selected.size(), 1u);
}

TEST_F(BitmapGridTest, ChosenCellHasARedFrame)
{
    std::vector<intptr_t> drawn;
    TRect inner;
    Grid->OnDrawCell = [&](TBitmapGrid*, int32_t, int32_t, intptr_t Data, TRect R, TGridDrawState) {
        drawn.push_back(Data);
        if (Data == 13)
            inner = R;
    };
    Grid->SetItemIndex(3);
    const QImage shot = Grid->viewport()->grab().toImage();
    // Twelve calls: every cell of both rows is drawn, the empty ones included.
    EXPECT_EQ(drawn.size(), 12u);
    // Cell 3 covers x 120..160 and y 0..40; the rectangle handed to OnDrawCell is that cell inset
    // by 4 on each side.
    EXPECT_EQ(inner, (TRect{124, 4, 156, 36}));
    // Cell 3 spans x 120..159: white ring, red frame 2 pixels in, white inside.
    EXPECT_EQ(QColor(shot.pixel(120, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(122, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(157, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(140, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(140, 20)), QColor(Qt::white));
    // Another cell: white, no frame.
    EXPECT_EQ(QColor(shot.pixel(42, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(82, 2)), QColor(Qt::white));
}

} // namespace
