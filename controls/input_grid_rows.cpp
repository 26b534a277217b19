/*
 * Keeps a grid's rows in step with the untyped item pointer each row carries as rows are moved,
 * sorted, inserted, deleted and cleared. The pointers live in FData or, when FExternData is set,
 * in an external pool, while FRowCount is the number of rows shown. Changes pass through
 * CloseEditor and the RowExit/RowEnter pair, and the OnInsert, OnDelete and OnSort handlers can
 * refuse a step or do it themselves. While FUpdate is set, InsertRow skips layout and reporting,
 * and EndUpdate does that work once.
 */
#include "controls/input_grid.h"

#include <algorithm>

// Shifts the current row so it stays on the same item. The moved row goes to To, and rows in
// between slide one step toward From. Example: with From 2 and To 5, current row 4 becomes 3. With
// From 5 and To 2, current row 3 becomes 4.
void TInputGrid::MoveRowIndex(int32_t From, int32_t To)
{
    int32_t row = FCurrent.Y;
    if (row == From)
        row = To;
    else if (From < To && row > From && row <= To)
        --row;
    else if (From > To && row >= To && row < From)
        ++row;
    FCurrent.Y = row;
    MoveItem(From, To);
    SyncScrollRange();
    PlaceEditor();
}

void TInputGrid::Move(int32_t CurIndex, int32_t NewIndex)
{
    const int32_t n = ItemCount();
    // Out-of-range indexes, and a move onto the same row, do nothing and report nothing.
    if (CurIndex < 0 || CurIndex >= n || NewIndex < 0 || NewIndex >= n || CurIndex == NewIndex)
        return;
    // The current row follows its item, so the next row command still
    // works on what the user had chosen.
    MoveRowIndex(CurIndex, NewIndex);
    ReportRowsChanged();
}

void TInputGrid::MoveItemUp()
{
    if (Row() > 0)
        Move(Row(), Row() - 1);
}

void TInputGrid::MoveItemDown()
{
    if (Row() < FRowCount - 1)
        Move(Row(), Row() + 1);
}

void TInputGrid::MoveItemToTop()
{
    if (Row() > 0)
        Move(Row(), 0);
}

void TInputGrid::MoveItemToBottom()
{
    if (Row() < FRowCount - 1)
        Move(Row(), FRowCount - 1);
}

void TInputGrid::SortRows(int32_t KeepRow)
{
    // With neither an OnSort handler nor an external pool there is nothing to sort with.
    if (!OnSort && !FExternData)
        return;
    // The item under KeepRow is remembered by pointer so the current cell can be found again after
    // reordering.
    void* item = KeepRow >= 0 && KeepRow < ItemCount() ? ItemAt(KeepRow) : nullptr;
    int32_t newRow = KeepRow;
    bool done = false;
    if (!FExternData) {
        OnSort(this, FData, newRow, done);
    } else if (OnSort) {
        // The handler sorts a copy of the pool's pointers. The pool takes them back only when the
        // handler sets done.
        std::vector<void*> items = FExternData->Pointers();
        OnSort(this, items, newRow, done);
        if (done)
            FExternData->SetPointers(items);
    } else {
        FExternData->Sort();
        done = true;
    }
    if (!done)
        return;
    // A remembered item is searched for, and its position overrides any row the handler returned.
    // If the item is gone, newRow stays -1 and the current cell is left alone.
    if (item) {
        newRow = -1;
        for (int32_t i = 0; i < ItemCount(); ++i)
            if (ItemAt(i) == item) {
                newRow = i;
                break;
            }
    }
    if (newRow >= 0 && newRow < FRowCount)
        SetCurrentCell(Col(), newRow, true, false);
    RepaintGrid();
}

void TInputGrid::FreeItems()
{
    // Items are released only through OnFreeItem. Without that handler nothing is freed.
    if (!OnFreeItem)
        return;
    for (int32_t i = 0; i < ItemCount(); ++i)
        FreeItem(i);
}

void TInputGrid::AssignItems(const std::vector<void*>& Items)
{
    FreeItems();
    FData = Items;
    FRowCount = static_cast<int32_t>(FData.size());
}

void TInputGrid::AssignData(const TStringList& Source)
{
    std::vector<void*> items;
    items.reserve(Source.Count());
    for (int32_t i = 0; i < Source.Count(); ++i)
        items.push_back(static_cast<void*>(Source.Objects(i)));
    AssignItems(items);
}

void TInputGrid::SetData(const std::vector<void*>& List)
{
    // Drops the external pool so that later lookups use the grid's own list. FRowCount is left as
    // it was.
    FExternData.reset();
    FreeItems();
    FData = List;
}

intptr_t TInputGrid::GetRowTag(int32_t Index) const
{
    if (Index < 0 || Index >= static_cast<int32_t>(FData.size()))
        return -1;
    return reinterpret_cast<intptr_t>(FData[Index]);
}

void TInputGrid::SetRowTag(int32_t Index, intptr_t Value)
{
    if (Index < 0)
        return;
    // Writing past the end grows the list and fills the new slots with null pointers.
    if (Index >= static_cast<int32_t>(FData.size()))
        FData.resize(Index + 1, nullptr);
    FData[Index] = reinterpret_cast<void*>(Value);
}

bool TInputGrid::Insert(int32_t ARow, void* Item)
{
    // ARow -1 is accepted and means append. InsertRow then uses the index returned by AddItem.
    if (ARow < -1 || ARow >= FRowCount)
        return false;
    return InsertRow(ARow, Item);
}

bool TInputGrid::Delete(int32_t ARow)
{
    if (ARow < 0 || ARow >= FRowCount)
        return false;
    return DeleteRow(ARow);
}

bool TInputGrid::InsertRow(int32_t ARow, void* Item)
{
    bool ok = CloseEditor();
    if (ok)
        RowExit(Row(), ok);
    if (ok && OnInsert) {
        // A handler that leaves allowed false refuses the insert.
        bool allowed = false;
        OnInsert(this, ARow, Item, allowed);
        ok = allowed;
    }
    if (!ok)
        return false;
    if (ARow < 0)
        ARow = AddItem(Item);
    else
        InsertItem(ARow, Item);
    CreateItem(ARow);
    ApplyRowCount(FRowCount + 1);
    // During an update batch, layout, selection, sorting and the change report are left for
    // EndUpdate.
    if (!FUpdate) {
        RowCountChange(igrInsert);
        SyncScrollRange();
        PlaceEditor();
        SetRow(ARow);
        if (FAutoSort)
            SortRows(Row());
        ReportRowsChanged();
    }
    // Puts the cursor on the first selectable column of the current row.
    for (int32_t i = 0; i < ColCount(); ++i)
        if (CanSelectCell(i, Row(), false)) {
            GoToCell(i, Row());
            RowEnter(Row());
            if (!FUpdate)
                CalcFirstColWidth();
            break;
        }
    return true;
}

bool TInputGrid::DeleteRow(int32_t ARow)
{
    if (FRowCount <= 0)
        return false;
    // The editor is closed only when the row being deleted is the one being edited.
    bool ok = ARow == FEditRow ? CloseEditor() : true;
    if (ok && ARow == Row())
        RowExit(Row(), ok);
    if (ok && OnDelete) {
        bool done = false;
        OnDelete(this, ARow, ItemAt(ARow), done);
        ok = done;
    }
    if (ok) {
        RemoveRow(ARow);
        RowEnter(Row());
    }
    return ok;
}

void TInputGrid::RemoveRow(int32_t Index)
{
    // Frees the item, moves its slot to the end, then shrinks the count to cut it off. Example
    // with 5 rows and current row 3: deleting row 1 moves the current row to 2. Deleting row 3
    // itself sends the current row to 4, which the clamp below turns into 3.
    FreeItem(Index);
    MoveRowIndex(Index, FRowCount - 1);
    ApplyRowCount(FRowCount - 1);
    if (Row() >= FRowCount)
        SetRow(FRowCount - 1);
    RepaintGrid();
    RowCountChange(igrDelete);
    ReportRowsChanged();
}

void TInputGrid::Clear()
{
    CloseEditor();
    FreeItems();
    FData.clear();
    // The items were offered above; the pool is emptied like the own list.
    if (FExternData)
        FExternData->SetCount(0);
    SetRowCount(0);
    FTopLeft = {0, 0};
    FCurrent = {0, 0};
    SyncScrollRange();
    RepaintGrid();
}

void TInputGrid::EndUpdate()
{
    if (!FUpdate)
        return;
    FUpdate = false;
    CalcFirstColWidth();
    RowCountChange(igrInsert);
    SyncScrollRange();
    PlaceEditor();
    // After a batch, the first row becomes current before sorting.
    SetRow(0);
    if (FAutoSort)
        SortRows(Row());
    ReportRowsChanged();
    RepaintGrid();
}

// Replaces the list as AssignItems does, but keeps FRowCount and only repaints.
void TInputGrid::CopyData(const std::vector<void*>& List)
{
    FreeItems();
    FData = List;
    UpdateData();
}

void TInputGrid::UpdateData() { RepaintGrid(); }
