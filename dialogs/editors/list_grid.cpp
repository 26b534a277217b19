/*
 * A horizontally scrolled grid whose unit of selection is the column: there is one current column
 * FCol, rows have their own heights, and rows before FirstDataRow are fixed headers. The scroll
 * bar's value is the first shown column FLeftCol, and UpdateScrollBar sets its range so that the
 * last column can be scrolled fully into view. Columns are moved by dragging from the header or
 * the data cells, depending on FMoves, and every move is reported through OnColumnMoved. Painting
 * asks CellRect for each cell and hands the visible ones, with their fixed, selected or focused
 * state, to OnDrawCell.
 */
#include "dialogs/editors/list_grid.h"

#include "base/basics_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TListGrid::TListGrid(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // There is never a vertical bar, so the rows must fit the height; FitRowHeight gives the room
    // left beside the horizontal bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One step per column, since the bar's value is a column index.
    horizontalScrollBar()->setSingleStep(1);
    UpdateScrollBar();
}

void TListGrid::SetColCount(int32_t Value)
{
    // A negative count becomes 0. With no columns FCol is -1; otherwise it is clamped into the new
    // range.
    FColCount = std::max(Value, 0);
    if (FColCount == 0)
        FCol = -1;
    else
        FCol = std::clamp(FCol, 0, FColCount - 1);
    UpdateScrollBar();
    viewport()->update();
}

void TListGrid::SetRowCount(int32_t Value)
{
    // Keeps at least one row. New rows get the default height; rows that already exist keep
    // theirs.
    FRowHeights.resize(size_t(std::max(Value, 1)), FDefaultRowHeight);
    viewport()->update();
}

void TListGrid::SetHeaderRow(bool Value)
{
    FHeaderRow = Value;
    viewport()->update();
}

void TListGrid::SetDefaultColWidth(int32_t Value)
{
    FColWidth = std::max(Value, 1);
    UpdateScrollBar();
    viewport()->update();
}

void TListGrid::SetDefaultRowHeight(int32_t Value)
{
    FDefaultRowHeight = std::max(Value, 0);
    // Resets every row, including heights set through SetRowHeights.
    std::fill(FRowHeights.begin(), FRowHeights.end(), FDefaultRowHeight);
    viewport()->update();
}

int32_t TListGrid::RowHeights(int32_t Row) const
{
    // Rows out of range report height 0; SetRowHeights ignores them.
    return Row >= 0 && Row < RowCount() ? FRowHeights[size_t(Row)] : 0;
}

void TListGrid::SetRowHeights(int32_t Row, int32_t Height)
{
    if (Row < 0 || Row >= RowCount())
        return;
    FRowHeights[size_t(Row)] = std::max(Height, 0);
    viewport()->update();
}

void TListGrid::SetGridLineWidth(int32_t Value)
{
    FGridLineWidth = std::max(Value, 0);
    UpdateScrollBar();
    viewport()->update();
}

void TListGrid::SetColor(TColor Value)
{
    FColor = Value;
    viewport()->update();
}

void TListGrid::SetFixedColor(TColor Value)
{
    FFixedColor = Value;
    viewport()->update();
}

void TListGrid::SetCol(int32_t Value)
{
    if (FColCount == 0)
        return;
    // Scrolls just enough to show the current column fully. For example, with 3 columns fully
    // visible and the bar at 0, FCol 5 sets the bar to 3.
    FCol = std::clamp(Value, 0, FColCount - 1);
    QScrollBar* bar = horizontalScrollBar();
    if (FCol < bar->value())
        bar->setValue(FCol);
    else if (FCol >= bar->value() + FullyVisibleCols())
        bar->setValue(FCol - FullyVisibleCols() + 1);
    viewport()->update();
}

int32_t TListGrid::FullyVisibleCols() const
{
    // The line width is added because the last column needs no line after it. With a viewport 198
    // wide, lines of 2 and a step of 50, this gives 200 / 50 = 4. It is never less than 1.
    return std::max(1, (viewport()->width() + FGridLineWidth) / ColStep());
}

bool TListGrid::AllColumnsVisible() const
{
    // The bar's own height does not count: the question is whether one is needed.
    const int clientWidth = width() - 2 * frameWidth();
    // Computed in 64 bits so that a large column count cannot overflow; the total leaves out the
    // line after the last column.
    return int64_t(FColCount) * ColStep() - FGridLineWidth <= clientWidth;
}

int32_t TListGrid::FitRowHeight(int32_t Height) const
{
    // Takes the bar's height off when the columns need a bar.
    return AllColumnsVisible() ? Height : Height - ScrollBarHeight();
}

int32_t TListGrid::ScrollBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TListGrid::UpdateScrollBar()
{
    // When not all columns fit, a page is the number of fully visible columns, and the range ends
    // where the last column becomes visible: 10 columns with 4 visible give 0 to 6.
    const int32_t visible = AllColumnsVisible() ? FColCount : FullyVisibleCols();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, FColCount - visible));
    bar->setPageStep(std::max(1, visible));
}

void TListGrid::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollBar();
}

void TListGrid::scrollContentsBy(int, int)
{
    // The deltas are ignored; FLeftCol is read straight from the bar.
    FLeftCol = horizontalScrollBar()->value();
    viewport()->update();
}

QRect TListGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    // Columns left of FLeftCol, or indexes out of range, give an empty rectangle, which paintEvent
    // skips.
    if (ACol < FLeftCol || ACol >= FColCount || ARow < 0 || ARow >= RowCount())
        return QRect();
    const int left = (ACol - FLeftCol) * ColStep();
    int top = 0;
    // Sums the heights and lines of all rows above, so each call takes time linear in ARow.
    for (int32_t row = 0; row < ARow; ++row)
        top += FRowHeights[size_t(row)] + FGridLineWidth;
    // Only cells starting beyond the viewport are dropped; cells cut off at the edge keep their
    // full size and are clipped when painted.
    if (left >= viewport()->width() || top >= viewport()->height())
        return QRect();
    return QRect(left, top, FColWidth, FRowHeights[size_t(ARow)]);
}

void TListGrid::MouseToCell(QPoint Pos, int32_t& ACol, int32_t& ARow) const
{
    ACol = -1;
    ARow = -1;
    if (Pos.x() < 0 || Pos.y() < 0)
        return;
    // The line after a cell counts as part of that cell, since x is divided by the whole step.
    const int32_t col = Pos.x() / ColStep() + FLeftCol;
    if (col >= FColCount)
        return;
    int bottom = 0;
    // A point below the last row leaves both results at -1.
    for (int32_t row = 0; row < RowCount(); ++row) {
        bottom += FRowHeights[size_t(row)] + FGridLineWidth;
        if (Pos.y() < bottom) {
            ACol = col;
            ARow = row;
            return;
        }
    }
}

int32_t TListGrid::ColumnAt(int X) const
{
    if (FColCount == 0)
        return -1;
    // Points left of the viewport map to FLeftCol - 1 and points past the last column map to the
    // last one, both clamped into the column range.
    return std::clamp(X < 0 ? FLeftCol - 1 : X / ColStep() + FLeftCol, 0, FColCount - 1);
}

void TListGrid::paintEvent(QPaintEvent*)
{
    QPainter canvas(viewport());
    // With grid lines the background is the button face colour, which shows in the gaps between
    // the cells as the lines.
    canvas.fillRect(viewport()->rect(), ColorToQColor(FGridLineWidth > 0 ? clBtnFace : FColor));
    for (int32_t col = FLeftCol; col < FColCount; ++col)
        for (int32_t row = 0; row < RowCount(); ++row) {
            const QRect cell = CellRect(col, row);
            if (cell.isEmpty())
                continue;
            TGridDrawState state = 0;
            // Header rows are drawn as fixed and never as selected; the selection marks the
            // current column in the data rows.
            if (row < FirstDataRow())
                state |= gdFixed;
            else if (col == FCol) {
                state |= gdSelected;
                if (hasFocus())
                    state |= gdFocused;
            }
            canvas.fillRect(cell, ColorToQColor(state & gdFixed ? FFixedColor : FColor));
            if (OnDrawCell) {
                // The clip keeps the handler's drawing inside the cell, and restore undoes both
                // the clip and the handler's painter settings.
                canvas.save();
                canvas.setClipRect(cell);
                OnDrawCell(this, col, row, canvas, cell, state);
                canvas.restore();
            }
        }
}

void TListGrid::SelectCol(int32_t ACol)
{
    SetCol(ACol);
    if (OnSelectCell)
        OnSelectCell(this, FCol, FirstDataRow());
}

void TListGrid::MoveColumn(int32_t FromIndex, int32_t ToIndex)
{
    // Equal or out-of-range indexes move nothing and send no event.
    if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= FColCount || ToIndex >= FColCount)
        return;
    // The current column travels with its entry.
    if (FCol == FromIndex)
        FCol = ToIndex;
    else if (FromIndex < FCol && FCol <= ToIndex)
        --FCol;
    else if (ToIndex <= FCol && FCol < FromIndex)
        ++FCol;
    viewport()->update();
    if (OnColumnMoved)
        OnColumnMoved(this, FromIndex, ToIndex);
}

void TListGrid::mousePressEvent(QMouseEvent* Event)
{
    setFocus(Qt::MouseFocusReason);
    if (Event->button() != Qt::LeftButton)
        return;
    int32_t col;
    int32_t row;
    MouseToCell(Event->position().toPoint(), col, row);
    if (col < 0)
        return;
    // A press on a header starts a header move only in the lgmHeader mode, and it never changes
    // the selection.
    if (row < FirstDataRow()) {
        if (FMoves == lgmHeader)
            FMoveFrom = col;
        return;
    }
    SelectCol(col);
    // The drag starts only after the mouse has moved the platform's start-drag distance.
    if (FMoves == lgmDragGrid) {
        FDragPending = true;
        FPressPos = Event->position().toPoint();
    }
}

void TListGrid::mouseMoveEvent(QMouseEvent* Event)
{
    if (FDragPending && !FDragging
        && (Event->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        FDragging = true;
        viewport()->setCursor(Qt::DragMoveCursor);
    } else if (FMoveFrom >= 0) {
        viewport()->setCursor(Qt::SizeHorCursor);
    }
}

void TListGrid::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint pos = Event->position().toPoint();
    if (FMoveFrom >= 0) {
        const int32_t from = FMoveFrom;
        // FMoveFrom is read first because EndMouseMove resets it.
        EndMouseMove();
        MoveColumn(from, ColumnAt(pos.x()));
    } else if (FDragging) {
        EndMouseMove();
        // Dropped beside the grid or on no column: nothing moves.
        int32_t col;
        int32_t row;
        MouseToCell(pos, col, row);
        // MoveColumn has already moved FCol to col; SelectCol then reports the column in its new
        // place.
        if (viewport()->rect().contains(pos) && col >= 0 && col != FCol) {
            MoveColumn(FCol, col);
            SelectCol(col);
        }
    }
    // Also clears a press that never turned into a drag.
    EndMouseMove();
}

void TListGrid::EndMouseMove()
{
    FMoveFrom = -1;
    FDragPending = false;
    FDragging = false;
    viewport()->unsetCursor();
}

void TListGrid::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TListGrid::keyPressEvent(QKeyEvent* Event)
{
    // Without columns the keys go to the base class.
    if (FColCount == 0) {
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    switch (Event->key()) {
    case Qt::Key_Left: SelectCol(std::max(0, FCol - 1)); break;
    case Qt::Key_Right: SelectCol(std::min(FColCount - 1, FCol + 1)); break;
    case Qt::Key_Home: SelectCol(0); break;
    case Qt::Key_End: SelectCol(FColCount - 1); break;
    default: QAbstractScrollArea::keyPressEvent(Event); break;
    }
}

void DrawColorListCell(const TListGrid& Grid, int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                       bool Selected, ARGB Color)
{
    // Row 0 is drawn as a raised header showing the column number, e.g. "1." for column 0.
    if (ARow == 0) {
        DrawEdge(Canvas, Rect, true);
        Canvas.setPen(Grid.palette().buttonText().color());
        Canvas.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("%1.").arg(ACol + 1));
        return;
    }
    const auto frame = [&Canvas](const QRect& R, const QColor& FrameColor) {
        Canvas.setPen(QPen(FrameColor, 2));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(R.adjusted(1, 1, -1, -1));
    };
    // A 2-pixel frame in the highlight colour for the selected column, otherwise in the grid's
    // colour, then a white frame inside it. The inner part is filled white before the colour, so a
    // translucent ARGB colour shows over white.
    frame(Rect, ColorToQColor(Selected ? clHighlight : Grid.Color()));
    const QRect white = Rect.adjusted(2, 2, -2, -2);
    frame(white, Qt::white);
    const QRect inner = white.adjusted(2, 2, -2, -2);
    Canvas.fillRect(inner, Qt::white);
    Canvas.fillRect(inner, QColor::fromRgba(Color));
}
