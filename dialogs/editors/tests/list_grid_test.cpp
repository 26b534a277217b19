/*
 * Tests TListGrid's column moves and row fitting through mouse helpers sent to the viewport. SetUp
 * builds a shown 300 x 60 grid with 4 columns of 36 pixels and records every OnColumnMoved and
 * OnSelectCell callback. Center gives the centre of a cell for the press, move and release points.
 */
#include "dialogs/editors/list_grid.h"

#include "controls/tests/mouse_util.h"

#include <gtest/gtest.h>

#include <vector>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;

namespace {

struct Moved {
    int32_t From;
    int32_t To;
    bool operator==(const Moved&) const = default;
};

class ListGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid.resize(300, 60);
        Grid.SetDefaultColWidth(36);
        Grid.SetColCount(4);
        // Records each reported move as its from and to column, in order.
        Grid.OnColumnMoved = [this](TListGrid*, int32_t From, int32_t To) { Moves.push_back({From, To}); };
        Grid.OnSelectCell = [this](TListGrid*, int32_t ACol, int32_t) { Selected.push_back(ACol); };
        Grid.show();
    }
    QPoint Center(int32_t Col, int32_t Row) const { return Grid.CellRect(Col, Row).center(); }

    TListGrid Grid;
    std::vector<Moved> Moves;
    std::vector<int32_t> Selected;
};

TEST_F(ListGridTest, HeaderDragMovesTheColumnAndTheCurrentColumnTravels)
{
    Grid.SetRowCount(2);
    Grid.SetHeaderRow(true);
    Grid.SetMoves(lgmHeader);
    Grid.SetCol(0);
    QWidget* view = Grid.viewport();
    // The first row is the header here, so this press grips column 0's header.
    Press(view, Center(0, 0));
    Move(view, Center(2, 0), Qt::LeftButton);
    Release(view, Center(2, 0));
    EXPECT_EQ(Moves, (std::vector<Moved>{{0, 2}}));
    EXPECT_EQ(Grid.Col(), 2);
    // A header press selects nothing; a column left of the current one
    // moving behind it shifts the current column left.
    EXPECT_TRUE(Selected.empty());
    // Press and release without a move in between still count as a drag. Column 0 goes behind
    // column 2, so the current column shifts from 2 to 1.
    Press(view, Center(0, 0));
    Release(view, Center(3, 0));
    EXPECT_EQ(Moves.back(), (Moved{0, 3}));
    EXPECT_EQ(Grid.Col(), 1);
    // Dragging a data cell moves nothing in this mode.
    Press(view, Center(1, 1));
    Move(view, Center(3, 1), Qt::LeftButton);
    Release(view, Center(3, 1));
    EXPECT_EQ(Moves.size(), 2u);
    // The data-cell press only selects column 1, and no third move is reported.
    EXPECT_EQ(Selected, (std::vector<int32_t>{1}));
}

TEST_F(ListGridTest, DraggingTheGridOntoAColumnMovesTheCurrentOneThere)
{
    Grid.SetMoves(lgmDragGrid);
    QWidget* view = Grid.viewport();
    // A plain click selects.
    Press(view, Center(1, 0));
    Release(view, Center(1, 0));
    EXPECT_TRUE(Moves.empty());
    EXPECT_EQ(Grid.Col(), 1);

    Press(view, Center(1, 0));
    Move(view, Center(3, 0), Qt::LeftButton);
    Release(view, Center(3, 0));
    EXPECT_EQ(Moves, (std::vector<Moved>{{1, 3}}));
    EXPECT_EQ(Grid.Col(), 3);
    // Each press selects its column, including the press that starts the drag, and the move makes
    // column 3 current.
    EXPECT_EQ(Selected, (std::vector<int32_t>{1, 1, 3}));

    // Dropped beside the columns: nothing moves.
    Press(view, Center(3, 0));
    // x = 290 lies right of the four columns, which end at 4 * 36 = 144.
    Move(view, QPoint(290, 10), Qt::LeftButton);
    Release(view, QPoint(290, 10));
    EXPECT_EQ(Moves.size(), 1u);
}

TEST_F(ListGridTest, RowsLoseTheScrollBarHeightOnlyWhenColumnsOverflow)
{
    EXPECT_TRUE(Grid.AllColumnsVisible());
    // Four columns of 36 pixels fit in 300, so the row height is not reduced.
    EXPECT_EQ(Grid.FitRowHeight(32), 32);
    // Twenty columns need 720 pixels, more than the width, so a horizontal scroll bar takes its
    // height from the rows.
    Grid.SetColCount(20);
    EXPECT_FALSE(Grid.AllColumnsVisible());
    EXPECT_EQ(Grid.FitRowHeight(32), 32 - TListGrid::ScrollBarHeight());
    // The current column is scrolled into view.
    Grid.SetCol(19);
    EXPECT_GT(Grid.LeftCol(), 0);
    EXPECT_FALSE(Grid.CellRect(19, 0).isEmpty());
    // A column scrolled out of view has an empty cell rectangle.
    EXPECT_TRUE(Grid.CellRect(0, 0).isEmpty());
    // An empty list has no current column.
    Grid.SetColCount(0);
    EXPECT_EQ(Grid.Col(), -1);
}

}  // namespace
