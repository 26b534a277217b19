/*
 * Keeps a flat list of integer-sized items and shows it as a scrollable grid of equal cells, item
 * i in column i % ColCount and row i / ColCount. Scrolling is in whole cells: the scroll bars'
 * values are the left column and top row, which scrollContentsBy copies into FLeftCol and FTopRow
 * for CellRect, MouseToCell and painting. Clicks, arrow keys and SetItemIndex with a non-negative
 * index go through MoveCurrent, which asks SelectCell, scrolls the cell into view and raises
 * OnClick. FNotClicked silences OnClick and OnSelectCell while the program itself moves the
 * choice, and OnDrawCell draws each visible cell with the painter lent through Canvas().
 */
#include "controls/lum_grids.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

TBitmapGrid::TBitmapGrid(QWidget* Parent)
    : QAbstractScrollArea(Parent)
{
    // Strong focus lets both clicks and Tab give the grid the key events that keyPressEvent turns
    // into moves.
    setFocusPolicy(Qt::StrongFocus);
    // Sets the scroll ranges for the default one-row grid before any item is added.
    UpdateScrollBars();
}

void TBitmapGrid::SetColCount(int32_t Value)
{
    // At least one column, because ColCount divides in SetRowsForItems and SetItemIndex. The
    // current column is pulled back inside the new count.
    FColCount = std::max(Value, 1);
    FCol = std::min(FCol, FColCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetRowCount(int32_t Value)
{
    // At least one row, so an empty list still shows a row of empty cells; the current row is
    // clamped likewise.
    FRowCount = std::max(Value, 1);
    FRow = std::min(FRow, FRowCount - 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetDefaultColWidth(int32_t Value)
{
    // At least one pixel, because the width divides viewport sizes and mouse positions in
    // VisibleCols, MouseToCell and paintEvent.
    FColWidth = std::max(Value, 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetDefaultRowHeight(int32_t Value)
{
    FRowHeight = std::max(Value, 1);
    UpdateScrollBars();
    viewport()->update();
}

void TBitmapGrid::SetColor(TColor Value)
{
    FColor = Value;
    viewport()->update();
}

intptr_t TBitmapGrid::GetData(int32_t ACol, int32_t ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        return -1;
    // Widened to 64 bits so a large row times column count cannot overflow before the comparison
    // with Count.
    const int64_t i = int64_t(ACol) + int64_t(ARow) * FColCount;
    // Cells of the last row beyond the list's end answer -1, just like cells outside the grid.
    return i < Count() ? intptr_t(int32_t(FData[size_t(i)])) : -1;
}

void TBitmapGrid::SetData(int32_t ACol, int32_t ARow, intptr_t Value)
{
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        return;
    const int64_t i = int64_t(ACol) + int64_t(ARow) * FColCount;
    // A cell past the last item has no entry to replace, so nothing happens there; the list never
    // grows here.
    if (i < Count()) {
        FData[size_t(i)] = Value;
        viewport()->update();
    }
}

void TBitmapGrid::SetRowsForItems()
{
    // Rounds up so a partial last row still gets a row: 12 items in 5 columns give (12 + 4) / 5 =
    // 3 rows, and an empty list gives 0, which SetRowCount raises to 1.
    SetRowCount((Count() + FColCount - 1) / FColCount);
}

void TBitmapGrid::Add(intptr_t Value)
{
    FData.push_back(Value);
    SetRowsForItems();
}

void TBitmapGrid::Clear()
{
    FData.clear();
    SetRowCount(1);
}

void TBitmapGrid::Fill(const std::vector<int32_t>& Values)
{
    FData.assign(Values.begin(), Values.end());
    SetRowsForItems();
}

void TBitmapGrid::Fill(const std::vector<intptr_t>& Values)
{
    FData = Values;
    SetRowsForItems();
}

int32_t TBitmapGrid::VisibleCols() const
{
    // Counts only whole cells and never fewer than one: a 130-pixel viewport with 40-pixel columns
    // shows 3.
    return std::max(1, viewport()->width() / FColWidth);
}

int32_t TBitmapGrid::VisibleRows() const
{
    return std::max(1, viewport()->height() / FRowHeight);
}

void TBitmapGrid::UpdateScrollBars()
{
    // Scroll bar values count cells, not pixels: 12 rows with 3 visible give a range of 0 to 9,
    // and a page step moves by one screenful of cells.
    horizontalScrollBar()->setRange(0, std::max(0, FColCount - VisibleCols()));
    horizontalScrollBar()->setPageStep(VisibleCols());
    verticalScrollBar()->setRange(0, std::max(0, FRowCount - VisibleRows()));
    verticalScrollBar()->setPageStep(VisibleRows());
}

void TBitmapGrid::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBars();
}

void TBitmapGrid::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored; the scroll bars' values are read as the new top-left cell, and
    // the handler fires only when that cell really changed.
    const int32_t left = horizontalScrollBar()->value();
    const int32_t top = verticalScrollBar()->value();
    if (left == FLeftCol && top == FTopRow)
        return;
    FLeftCol = left;
    FTopRow = top;
    viewport()->update();
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

TRect TBitmapGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    // Cells scrolled off to the left or top, cells outside the grid and cells starting beyond the
    // viewport get an empty rectangle; a cell cut by the right or bottom edge keeps its full size.
    if (ACol < FLeftCol || ARow < FTopRow || ACol >= FColCount || ARow >= FRowCount)
        return TRect{};
    const int32_t left = (ACol - FLeftCol) * FColWidth;
    const int32_t top = (ARow - FTopRow) * FRowHeight;
    if (left >= viewport()->width() || top >= viewport()->height())
        return TRect{};
    return TRect{left, top, left + FColWidth, top + FRowHeight};
}

void TBitmapGrid::MouseToCell(int X, int Y, int32_t& ACol, int32_t& ARow) const
{
    ACol = -1;
    ARow = -1;
    // Tested before dividing because integer division truncates toward zero: X = -10 would
    // otherwise land in column 0.
    if (X < 0 || Y < 0)
        return;
    const int32_t col = X / FColWidth + FLeftCol;
    const int32_t row = Y / FRowHeight + FTopRow;
    // Points below the last row or right of the last column yield -1, -1; a cell past the last
    // item in the last row is still returned.
    if (col < FColCount && row < FRowCount) {
        ACol = col;
        ARow = row;
    }
}

void TBitmapGrid::SetItemIndex(int32_t Value)
{
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    // A negative index only clears the choice; the current cell stays, and the repaint drops the
    // white cells and the red frame.
    if (Value < 0) {
        viewport()->update();
        return;
    }
    // The flag keeps MoveCurrent and SelectCell from raising OnClick and OnSelectCell. Index 7 in
    // 5 columns becomes column 2, row 1.
    FNotClicked = true;
    MoveCurrent(Value % FColCount, Value / FColCount);
    FNotClicked = false;
    viewport()->update();
}

intptr_t TBitmapGrid::Value() const
{
    // A click on an empty cell leaves the choice past the last item.
    if (FItemIndex < 0 || FItemIndex >= Count())
        return FNoValue;
    return FData[size_t(FItemIndex)];
}

void TBitmapGrid::SetValue(intptr_t Value)
{
    // NoValue is tested first, so it clears the choice even when the list holds that value.
    if (Value == FNoValue) {
        SetItemIndex(-1);
        return;
    }
    const auto it = std::find(FData.begin(), FData.end(), Value);
    // The first matching item wins; an unknown value clears the choice.
    SetItemIndex(it == FData.end() ? -1 : int32_t(it - FData.begin()));
}

bool TBitmapGrid::SelectCell(int32_t ACol, int32_t ARow)
{
    // The index is stored even when the cell is refused, which is how a click on an empty cell
    // leaves ItemIndex past the last item.
    FItemIndex = ACol + ARow * FColCount;
    if (FItemIndex >= Count())
        return false;
    // Only a user's click or key reports the cell; program moves pass in silence.
    if (!FNotClicked && OnSelectCell)
        OnSelectCell(this, ACol, ARow, GetData(ACol, ARow));
    return true;
}

void TBitmapGrid::MoveCurrent(int32_t ACol, int32_t ARow)
{
    // Moves off the grid, such as Up in the top row, are dropped without any change.
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        return;
    // A refused cell still repaints because SelectCell has already changed ItemIndex.
    if (!SelectCell(ACol, ARow)) {
        viewport()->update();
        return;
    }
    FCol = ACol;
    FRow = ARow;
    // Scroll the current cell into view.
    if (FRow < verticalScrollBar()->value())
        verticalScrollBar()->setValue(FRow);
    else if (FRow >= verticalScrollBar()->value() + VisibleRows())
        verticalScrollBar()->setValue(FRow - VisibleRows() + 1);
    // Each setValue reaches scrollContentsBy, so LeftCol and TopRow follow; with 3 rows showing
    // from row 0, current row 4 sets the top to 4 - 3 + 1 = 2. Columns work the same way.
    if (FCol < horizontalScrollBar()->value())
        horizontalScrollBar()->setValue(FCol);
    else if (FCol >= horizontalScrollBar()->value() + VisibleCols())
        horizontalScrollBar()->setValue(FCol - VisibleCols() + 1);
    viewport()->update();
    if (!FNotClicked && OnClick)
        OnClick(this);
}

void TBitmapGrid::paintEvent(QPaintEvent*)
{
    QPainter canvas(viewport());
    canvas.fillRect(viewport()->rect(), ColorToQColor(FColor));
    if (!OnDrawCell)
        return;
    FCanvas = &canvas;
    // The extra column and row take in cells cut by the viewport's edge; CellRect drops any that
    // start past it.
    const int32_t lastCol = std::min(FColCount, FLeftCol + viewport()->width() / FColWidth + 1);
    const int32_t lastRow = std::min(FRowCount, FTopRow + viewport()->height() / FRowHeight + 1);
    for (int32_t row = FTopRow; row < lastRow; ++row)
        for (int32_t col = FLeftCol; col < lastCol; ++col) {
            const TRect cell = CellRect(col, row);
            if (cell.IsEmpty())
                continue;
            QRect r(cell.Left, cell.Top, cell.Width(), cell.Height());
            const bool current = col == FCol && row == FRow;
            // While something is chosen, every cell gets a white ground with a 2-pixel margin and
            // the current cell a red frame inside it, then 2 more pixels go; with no choice the
            // cell shrinks by the same 4 pixels without the white. A 40-pixel cell thus always
            // hands the handler 32 pixels starting 4 in.
            if (FItemIndex >= 0) {
                canvas.fillRect(r, Qt::white);
                r.adjust(2, 2, -2, -2);
                if (current) {
                    canvas.setPen(QPen(Qt::red, 1));
                    canvas.setBrush(Qt::NoBrush);
                    canvas.drawRect(r.adjusted(0, 0, -1, -1));
                }
                r.adjust(2, 2, -2, -2);
            } else {
                r.adjust(4, 4, -4, -4);
            }
            TGridDrawState state = 0;
            if (current) {
                state |= gdSelected;
                if (hasFocus())
                    state |= gdFocused;
            }
            // Save and restore keep pen, brush or clip changes made in one handler call from
            // reaching the next cell.
            canvas.save();
            // QRect's right and bottom are inclusive and TRect's exclusive, hence the +1.
            OnDrawCell(this, col, row, GetData(col, row), TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                       state);
            canvas.restore();
        }
    FCanvas = nullptr;
}

void TBitmapGrid::mousePressEvent(QMouseEvent* Event)
{
    // Any button takes the focus; only the left one moves the choice, and a click outside all
    // cells changes nothing.
    setFocus(Qt::MouseFocusReason);
    if (Event->button() != Qt::LeftButton)
        return;
    int32_t col;
    int32_t row;
    const QPoint p = Event->position().toPoint();
    MouseToCell(p.x(), p.y(), col, row);
    if (col >= 0)
        MoveCurrent(col, row);
}

void TBitmapGrid::keyPressEvent(QKeyEvent* Event)
{
    int key = Event->key();
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    // Left and Right walk the list order, not the grid: with no choice or at item 0, Left jumps to
    // the last item, and from the last, Right wraps to item 0. The move goes through SetItemIndex,
    // so OnClick stays quiet, and OnSelectCell is then raised once for the new current cell.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && !ctrl) {
        if (OnKeyDown)
            OnKeyDown(this, key, ShiftStateOf(*Event));
        if (key == Qt::Key_Left)
            SetItemIndex(FItemIndex <= 0 ? Count() - 1 : FItemIndex - 1);
        else if (key == Qt::Key_Right)
            SetItemIndex(FItemIndex + 1 >= Count() ? 0 : FItemIndex + 1);
        if (OnSelectCell)
            OnSelectCell(this, FCol, FRow, GetData(FCol, FRow));
        return;
    }
    if (OnKeyDown) {
        OnKeyDown(this, key, ShiftStateOf(*Event));
        // A handler that has cleared the key to 0 ends the handling here.
        if (key == 0)
            return;
    }
    switch (key) {
    case Qt::Key_Up:
        MoveCurrent(FCol, FRow - 1);
        break;
    case Qt::Key_Down:
        MoveCurrent(FCol, FRow + 1);
        break;
    case Qt::Key_Home:
        // Home and End jump to the first and last column of the current row; End in a short last
        // row is refused by SelectCell.
        MoveCurrent(0, FRow);
        break;
    case Qt::Key_End:
        MoveCurrent(FColCount - 1, FRow);
        break;
    default:
        // Other keys go to the scroll area's own handling.
        QAbstractScrollArea::keyPressEvent(Event);
        break;
    }
}
