/*
 * Handles mouse work on the grid's viewport. A click selects a cell, or through the row header
 * that row's first cell. A double click sizes a column to fit, appends a row or calls the owner,
 * and a drag on a column border in the header row resizes that column. The sizing state in
 * FGridState, FSizingIndex, FSizingPos and FSizingOfs is set by StartSizing from MouseDown.
 * MouseMove moves the dotted line, MouseUp stores the new width, and EndSizing clears the state.
 * Positions are flipped against the viewport width when mirrored.
 */
#include "controls/input_grid.h"

#include "controls/grid_editors.h"

#include <QMouseEvent>

#include <algorithm>

bool TInputGrid::IsRowHeaderCell(TGridCoord Cell) const
{
    return FFixedCols > 0 && Cell.X == -1 && Cell.Y >= 0 && Cell.Y < FRowCount;
}

void TInputGrid::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    // A grid whose editor has the focus is entered already.
    if (focusPolicy() != Qt::NoFocus && !GridFocused())
        setFocus(Qt::MouseFocusReason);
    // A press the grid could not take focus for is dropped and the mouse grab released.
    if (!GridFocused()) {
        viewport()->releaseMouse();
        return;
    }
    if (FEditControl)
        FEditControl->FocusTarget()->setFocus(Qt::MouseFocusReason);
    RepaintGrid();
    TGridCoord cell = CellAtPoint(X, Y, FAutoAppend);
    // The current cell may change only with no editor, a click into the editor's own cell, or an
    // editor that agrees to be left.
    const bool mayLeave =
        !FEditControl || (cell.X == FEditCol && cell.Y == FEditRow) || EditorCanLeave();
    int32_t sizingIndex = 0, sizingPos = 0;
    if (mayLeave && Button == mbLeft) {
        if (Shift & ssDouble) {
            if (cell.Y == -1 && cell.X >= 0 && (FOptions & igoColSizing))
                AutoSizeColumn(cell.X);
            else if (FAutoAppend && cell.Y == FRowCount && cell.X >= 0)
                InsertRow(-1, nullptr);
            else if (OnDblClick)
                OnDblClick(this);
        } else if (FindSizingBorder(X, Y, sizingIndex, sizingPos)) {
            StartSizing(X, sizingIndex, sizingPos);
            return;
        } else {
            // Only a double click appends; a single click on the append position is treated as the
            // header row.
            if (cell.Y >= FRowCount)
                cell.Y = -1;
            const bool header = IsRowHeaderCell(cell);
            if (header || CanSelectCell(cell.X, cell.Y, true)) {
                bool canExit = true;
                // RowExit may veto the move; the current cell is then selected again and the
                // cursor stays.
                if (cell.Y != Row())
                    RowExit(Row(), canExit);
                if (canExit) {
                    if (cell.Y != Row())
                        RowEnter(cell.Y);
                    // A row header click selects the row's first column and closes any editor.
                    if (header) {
                        SetCurrentCell(0, cell.Y, true, false);
                        CloseEditor();
                    } else {
                        SetCurrentCell(cell.X, cell.Y, true, true);
                    }
                } else {
                    SetCurrentCell(Col(), Row(), true, false);
                }
                if (OnClick)
                    OnClick(this);
            }
        }
    }
    // What the owner's handler raises must not break the grid's mouse state.
    try {
        if (OnMouseDown)
            OnMouseDown(this, Button, Shift, X, Y);
    } catch (...) {
    }
}

// Works only with column sizing and a header row, and only for a pointer in the header row. Each
// visible column's border is hit from 2 px before its end to 2 px past its line; an end at 120
// with 1 px lines gives 118 to 123. Index is the column and Pos the pixel where its line starts.
bool TInputGrid::FindSizingBorder(int32_t X, int32_t Y, int32_t& Index, int32_t& Pos) const
{
    if (!(FOptions & igoColSizing) || FFixedRows <= 0)
        return false;
    const TGridLayout layout = MeasureLayout();
    const TAxisLayout& h = layout.Horz;
    if (Y < 0 || Y >= layout.Vert.FixedEnd)
        return false;
    if (Mirrored())
        X = h.ClientExtent - X;
    // A border is grabbed a few pixels to either side of the line.
    constexpr int32_t Reach = 2;
    int32_t x = h.FixedEnd - (ColCount() == 1 ? FColOffset : 0);
    for (int32_t c = std::max(FTopLeft.X, 0); c < ColCount() && x <= h.ClientExtent; ++c) {
        if (!FGridColumns->Items(c)->Visible())
            continue;
        x += GetColWidths(c);
        if (X >= x - Reach && X <= x + h.LineWidth + Reach) {
            Index = c;
            Pos = x;
            return true;
        }
        x += h.LineWidth;
    }
    return false;
}

// While sizing, the line follows the pointer plus the offset taken at the press, so it does not
// jump to the pointer; otherwise only the cursor shows whether a border is under it.
void TInputGrid::MouseMove(int32_t X, int32_t Y)
{
    if (FGridState == igsColSizing) {
        FSizingPos = (Mirrored() ? viewport()->width() - X : X) + FSizingOfs;
        viewport()->update();
        return;
    }
    int32_t index = 0, pos = 0;
    if (FindSizingBorder(X, Y, index, pos))
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

// The new width is the sizing line less the column's left edge, found by adding up the visible
// columns before it. Widths below 2 px are dropped and the rest stored without DPI scaling.
void TInputGrid::MouseUp()
{
    if (FGridState != igsColSizing)
        return;
    const TGridLayout layout = MeasureLayout();
    int32_t left = layout.Horz.FixedEnd;
    for (int32_t c = std::max(FTopLeft.X, 0); c < FSizingIndex && c < ColCount(); ++c)
        if (FGridColumns->Items(c)->Visible())
            left += GetColWidths(c) + layout.Horz.LineWidth;
    const int32_t width = FSizingPos - left;
    const int32_t index = FSizingIndex;
    EndSizing();
    if (width > 1)
        SetColWidths(index, UnscaleFromDPI(width));
}

void TInputGrid::StartSizing(int32_t X, int32_t Index, int32_t Pos)
{
    FGridState = igsColSizing;
    FSizingIndex = Index;
    FSizingPos = Pos;
    // FSizingOfs keeps the gap between border and press, e.g. a press at 119 on a border at 120
    // gives 1.
    FSizingOfs = Pos - (Mirrored() ? viewport()->width() - X : X);
    viewport()->setCursor(Qt::SplitHCursor);
    viewport()->update();
}

void TInputGrid::EndSizing()
{
    if (FGridState != igsColSizing)
        return;
    FGridState = igsNormal;
    viewport()->unsetCursor();
    viewport()->update();
}
