/*
 * Turns keyboard input into grid navigation and editing. When igoTabs is set, event and
 * focusNextPrevChild keep Tab inside the grid. keyPressEvent folds Backtab into Shift+Tab and
 * passes the key to GridKeyDown, which runs the user handler, the F2 toggle and movement. It then
 * decides whether the event counts as handled, closes the editor on Escape, or opens it with the
 * typed character. KeyDown works out a target cell and scroll origin, lets the current row veto
 * the exit, clamps or wraps both, and moves with GoToCell.
 */
#include "controls/input_grid.h"

#include <QKeyEvent>

#include <algorithm>

bool TInputGrid::event(QEvent* Event)
{
    // With tabs on, Tab moves between the cells instead of leaving the grid.
    if (Event->type() == QEvent::KeyPress && (FOptions & igoTabs)) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(Event);
}

bool TInputGrid::focusNextPrevChild(bool Next)
{
    // Returning false keeps Qt from moving focus out of the grid when it handles Tab itself.
    return (FOptions & igoTabs) ? false : QAbstractScrollArea::focusNextPrevChild(Next);
}

namespace {

// Insert and Delete count as moves because KeyDown turns their Ctrl forms into row insert and
// delete.
bool MovingKey(int Key)
{
    switch (Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Backspace and the characters of one byte open the cell's editor.
bool OpensEditor(const QKeyEvent& Event)
{
    // Only one UTF-16 unit equal to 8 or within 32 to 255 qualifies: for example, 'ä' (228) opens
    // the editor, while '€' and keys without text don't.
    if (Event.text().size() != 1)
        return false;
    const char16_t ch = Event.text().at(0).unicode();
    return ch == 8 || (ch >= 32 && ch <= 255);
}

}  // namespace

void TInputGrid::GridKeyDown(int& Key, TShiftState Shift)
{
    // OnKeyDown may rewrite Key, even to 0; the F2 toggle and movement then see the rewritten key.
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
    if (Key == Qt::Key_F2 && !FReadOnly && (FOptions & igoNoAutoEdit)) {
        // Deactivating waits until the editor allows leaving.
        if (!FEditorActive)
            SetEditorActive(true);
        else if (EditorCanLeave())
            SetEditorActive(false);
    }
    if (MovingKey(Key))
        KeyDown(Key, Shift);
}

void TInputGrid::keyPressEvent(QKeyEvent* Event)
{
    int key = Event->key();
    TShiftState shift = ShiftStateOf(*Event);
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        shift |= ssShift;
    }
    // Taken before the handler runs, so a moving key that the handler cleared is still accepted.
    const bool moving = MovingKey(key);
    GridKeyDown(key, shift);
    if (moving || key == Qt::Key_Return || key == Qt::Key_Enter || key == 0) {
        // Enter moves nothing, but a dialog's default button must not fire.
        Event->accept();
    } else if (key == Qt::Key_Escape) {
        GridKeyPress(key);
        // Escape still reaches the dialog.
        Event->ignore();
    } else if (OpensEditor(*Event)) {
        EditorKeyChar(*Event);
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TInputGrid::KeyDown(int Key, TShiftState Shift)
{
    // An editor refusing its value blocks every keyboard move.
    if (!EditorCanLeave())
        return;
    const bool ctrl = Shift & ssCtrl;
    const TGridCoord cur = FCurrent;
    TGridCoord cell = cur;
    TGridCoord topLeft = FTopLeft;
    const TGridLayout layout = MeasureLayout();
    // At least 1, so paging always moves even when no cell is fully visible.
    const int32_t pageWidth = std::max(1, layout.Horz.LastFullCell - FTopLeft.X);
    const int32_t pageHeight = std::max(1, layout.Vert.LastFullCell - FTopLeft.Y);
    const int32_t cols = ColCount();

    // Steps from a column towards the edge until a selectable one; past the
    // edge the current column stays.
    const auto leftFrom = [&](int32_t c) {
        // Example: with cur.X 3 and columns 0 to 2 all unselectable, this returns 3.
        while (c >= 0 && !CanSelectCell(c, cell.Y, false))
            --c;
        return c < 0 ? cur.X : c;
    };
    const auto rightFrom = [&](int32_t c) {
        while (c < cols && !CanSelectCell(c, cell.Y, false))
            ++c;
        return c >= cols ? cur.X : c;
    };
    // From an edge inwards, no further than the current column.
    const auto firstIn = [&](int32_t ARow) {
        int32_t c = 0;
        // Stops at the current column or the last column even if that one isn't selectable in
        // ARow.
        while (c < cols - 1 && c != cur.X && !CanSelectCell(c, ARow, false))
            ++c;
        return c;
    };
    const auto lastIn = [&](int32_t ARow) {
        int32_t c = cols - 1;
        while (c > 0 && c != cur.X && !CanSelectCell(c, ARow, false))
            --c;
        return c;
    };

    switch (Key) {
    case Qt::Key_Up:
        if (ctrl)
            --topLeft.Y;
        else
            --cell.Y;
        break;
    case Qt::Key_Down:
        if (ctrl) {
            ++topLeft.Y;
        } else if (cur.Y == FRowCount - 1 && (FOptions & igoAutoAppend)) {
            InsertRow(-1, nullptr);
            return;
        } else {
            ++cell.Y;
        }
        break;
    case Qt::Key_Left:
        cell.X = leftFrom(ctrl ? cur.X - pageWidth : cur.X - 1);
        break;
    case Qt::Key_Right:
        cell.X = rightFrom(ctrl ? cur.X + pageWidth : cur.X + 1);
        break;
    case Qt::Key_Home:
        if (ctrl)
            cell.Y = 0;
        cell.X = firstIn(cell.Y);
        break;
    case Qt::Key_End:
        if (ctrl)
            cell.Y = FRowCount - 1;
        cell.X = lastIn(cell.Y);
        break;
    case Qt::Key_PageUp:
        if (ctrl) {
            cell.Y = FTopLeft.Y;
        } else {
            cell.Y -= pageHeight;
            topLeft.Y -= pageHeight;
        }
        break;
    case Qt::Key_PageDown:
        if (ctrl) {
            cell.Y = layout.Vert.LastFullCell;
        } else {
            cell.Y += pageHeight;
            topLeft.Y += pageHeight;
        }
        break;
    case Qt::Key_Tab:
        if (ctrl || (Shift & ssAlt))
            return;
        if (Shift & ssShift) {
            cell.X = leftFrom(cur.X - 1);
            break;
        }
        {
            // With nothing selectable to the right, Tab stays put unless igoAppendOnTab sends it
            // to the next row's first selectable column. When wrapping past the last row, that
            // search runs in row 0, where the wrap below lands.
            int32_t c = cur.X + 1;
            while (c < cols && !CanSelectCell(c, cell.Y, false))
                ++c;
            if (c < cols) {
                cell.X = c;
            } else if (FOptions & igoAppendOnTab) {
                // The column is looked for in the row the move lands on.
                cell.Y = cur.Y + 1;
                cell.X = firstIn(FWrap && cell.Y >= FRowCount ? 0 : cell.Y);
            }
        }
        break;
    case Qt::Key_Insert:
        if (ctrl)
            InsertRow(cur.Y, nullptr);
        return;
    case Qt::Key_Delete:
        if (!ctrl)
            return;
        DeleteRow(cur.Y);
        break;
    default:
        return;
    }

    bool canExit = true;
    // RowExit runs only when the row changes, and its veto cancels the whole move.
    if (cell.Y != Row())
        RowExit(Row(), canExit);
    if (!canExit)
        return;
    // The scroll origin is kept between 0 and the last start that still fills the view.
    const TGridCoord last = LastScrollStart(cols - 1, FRowCount - 1);
    topLeft.X = std::clamp(topLeft.X, 0, std::max(0, last.X));
    topLeft.Y = std::clamp(topLeft.Y, 0, std::max(0, last.Y));
    if (!(topLeft == FTopLeft))
        ScrollTo(topLeft.X, topLeft.Y);
    // Without wrap, moving below the last row with FAutoAppend appends instead of clamping.
    if (!FWrap && FAutoAppend && cell.Y >= FRowCount) {
        InsertRow(-1, nullptr);
        return;
    }
    // Both axes wrap separately; Up at row 0 lands on the last row.
    if (FWrap) {
        if (cell.X >= cols)
            cell.X = 0;
        else if (cell.X < 0)
            cell.X = cols - 1;
        if (cell.Y >= FRowCount)
            cell.Y = 0;
        else if (cell.Y < 0)
            cell.Y = FRowCount - 1;
    } else {
        cell.X = std::clamp(cell.X, 0, std::max(0, cols - 1));
        cell.Y = std::clamp(cell.Y, 0, std::max(0, FRowCount - 1));
    }
    if (cell == FCurrent)
        return;
    // RowEnter runs before GoToCell, only for a new row.
    if (cell.Y != Row())
        RowEnter(cell.Y);
    GoToCell(cell.X, cell.Y);
}
