#include "controls/input_grid.h"

#include "controls/grid_editors.h"

#include <QMouseEvent>

bool TInputGrid::IsRowHeaderCell(TGridCoord Cell) const
{
    return FFixedCols > 0 && Cell.X == -1 && Cell.Y >= 0 && Cell.Y < FRowCount;
}

void TInputGrid::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    if (!GridFocused()) {
        viewport()->releaseMouse();
        return;
    }
    if (FEditControl)
        FEditControl->Control()->setFocus(Qt::MouseFocusReason);
    RepaintGrid();
    TGridCoord cell = CellAtPoint(X, Y, FAutoAppend);
    const bool mayLeave =
        !FEditControl || (cell.X == FEditCol && cell.Y == FEditRow) || EditorCanLeave();
    if (mayLeave && Button == mbLeft) {
        if (Shift & ssDouble) {
            if (cell.Y == -1 && cell.X >= 0 && (FOptions & igoColSizing))
                AutoSizeColumn(cell.X);
            else if (FAutoAppend && cell.Y == FRowCount && cell.X >= 0)
                InsertRow(-1, nullptr);
            else if (OnDblClick)
                OnDblClick(this);
        } else {
            if (cell.Y >= FRowCount)
                cell.Y = -1;
            const bool header = IsRowHeaderCell(cell);
            if (header || CanSelectCell(cell.X, cell.Y, true)) {
                bool canExit = true;
                if (cell.Y != Row())
                    RowExit(Row(), canExit);
                if (canExit) {
                    if (cell.Y != Row())
                        RowEnter(cell.Y);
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
