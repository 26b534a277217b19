#include "controls/input_grid.h"

#include <algorithm>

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
}

void TInputGrid::Move(int32_t CurIndex, int32_t NewIndex)
{
    const int32_t n = ItemCount();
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
    if (!OnSort && !FExternData)
        return;
    void* item = KeepRow >= 0 && KeepRow < ItemCount() ? ItemAt(KeepRow) : nullptr;
    int32_t newRow = KeepRow;
    bool done = false;
    if (!FExternData) {
        OnSort(this, FData, newRow, done);
    } else if (OnSort) {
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
    if (Index >= static_cast<int32_t>(FData.size()))
        FData.resize(Index + 1, nullptr);
    FData[Index] = reinterpret_cast<void*>(Value);
}
