#include "controls/input_grid.h"

#include "controls/grid_editors.h"

void TInputGrid::SetCol(int32_t Value)
{
    if (Value != Col() && EditorCanLeave())
        GoToCell(Value, Row());
}

void TInputGrid::SetRow(int32_t Value)
{
    if (Value != Row() && EditorCanLeave()) {
        GoToCell(Col(), Value);
        RowEnter(Value);
    }
}

void TInputGrid::SetCurrentItem(void* Item)
{
    if (Item == CurrentItem() || !EditorCanLeave())
        return;
    for (int32_t i = 0; i < ItemCount(); ++i)
        if (ItemAt(i) == Item) {
            GoToCell(Col(), i);
            return;
        }
}

bool TInputGrid::CanSelectCell(int32_t ACol, int32_t ARow, bool AllowFixed)
{
    if (!IsValidCell(ACol, ARow))
        return false;
    if (!AllowFixed) {
        switch (FGridColumns->Items(ACol)->GridColType()) {
        case gctFixText:
        case gctFixFloat:
        case gctFixDate:
        case gctFixValue:
            return false;
        default:
            break;
        }
    }
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

bool TInputGrid::CloseEditor()
{
    if (!FEditControl)
        return true;
    TGridEditor* editor = FEditControl;
    FEditControl = nullptr;
    return editor->Hide();
}

bool TInputGrid::EditorCanLeave() { return !FEditControl || FEditControl->CanLeave(); }

void TInputGrid::PlaceEditor()
{
    if (FEditControl)
        FEditControl->Move(EditorBounds(Col(), Row(), FGridEditType == gctButton));
}

bool TInputGrid::CanLeaveGrid(bool Escape)
{
    if (!Escape)
        return EditorCanLeave();
    CloseEditor();
    return true;
}
