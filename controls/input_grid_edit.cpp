/*
 * Runs the grid's in-cell editors: it moves the current cell, decides whether a cell may be
 * edited, opens the editor matching the column's kind, and relays its values back. OpenEditor
 * records the cell in FEditCol and FEditRow and points FEditControl at one of the grid's own
 * editor widgets; CloseEditor clears that pointer. Editors report back in two ways: the Change
 * methods only notify the OnChange handlers, while the SetEdit methods pass the value to the DoSet
 * methods with an Accept flag. Navigation setters ask EditorCanLeave first, so an editor refusing
 * its value blocks the move.
 */
#include "controls/input_grid.h"

#include "controls/grid_editors.h"
#include "controls/grid_list_editors.h"
#include "controls/grid_value_editors.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

void TInputGrid::SetCol(int32_t Value)
{
    if (Value != Col() && EditorCanLeave())
        GoToCell(Value, Row());
}

// Only a row change raises RowEnter; SetCol doesn't.
void TInputGrid::SetRow(int32_t Value)
{
    if (Value != Row() && EditorCanLeave()) {
        GoToCell(Col(), Value);
        RowEnter(Value);
    }
}

// Linear search over the items. An unknown Item leaves the cell unchanged; a found one keeps the
// current column.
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
    // Only these four kinds are refused here; gctFixTime, gctFixDateTime and gctImage stay
    // selectable.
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
    // OnSelectCell has the last word and may veto any valid cell.
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

bool TInputGrid::CloseEditor()
{
    if (!FEditControl)
        return true;
    TGridEditor* editor = FEditControl;
    // FEditControl is cleared before Hide runs, so code reached from Hide sees no open editor. It
    // stays cleared whatever Hide returns, and that result goes to the caller.
    FEditControl = nullptr;
    return editor->Hide();
}

bool TInputGrid::EditorCanLeave() { return !FEditControl || FEditControl->CanLeave(); }

void TInputGrid::PlaceEditor()
{
    // Button cells get their own bounds, chosen by the same flag OpenEditor uses.
    if (FEditControl)
        FEditControl->Move(EditorBounds(Col(), Row(), FGridEditType == gctButton));
}

bool TInputGrid::CanLeaveGrid(bool Escape)
{
    // With Escape the editor is closed and leaving is always allowed; otherwise the editor
    // decides.
    if (!Escape)
        return EditorCanLeave();
    CloseEditor();
    return true;
}

void TInputGrid::SetReadOnly(bool Value)
{
    // Switching read-only on is refused while the editor won't release its value. Switching it off
    // reopens the editor only when the grid has focus.
    if (Value == FReadOnly || (Value && !EditorCanLeave()))
        return;
    FReadOnly = Value;
    if (Value)
        CloseEditor();
    else if (GridFocused())
        OpenEditor();
    RepaintGrid();
}

void TInputGrid::SetEditorActive(bool Value)
{
    if (Value == FEditorActive)
        return;
    FEditorActive = Value;
    // Activating on a read-only grid closes the editor instead.
    if (Value && !FReadOnly)
        OpenEditor();
    else
        CloseEditor();
    StateChanged();
}

void TInputGrid::SetEditorVisible(bool Value)
{
    if (Value == EditorVisible())
        return;
    if (Value)
        OpenEditor();
    else
        CloseEditor();
}

void TInputGrid::OpenEditor()
{
    // Nothing happens while destroying, hidden or without rows. Every later early exit still
    // repaints unless FUpdate is set.
    if (FDestroying || !isVisible() || FRowCount == 0)
        return;
    const auto repaint = [this] {
        if (!FUpdate)
            RepaintGrid();
    };
    if (FReadOnly || !IsValidCell(Col(), Row())) {
        repaint();
        return;
    }
    if (OnCellCanEdit) {
        bool canEdit = true;
        OnCellCanEdit(this, Col(), Row(), ItemAt(Row()), canEdit);
        if (!canEdit) {
            repaint();
            return;
        }
    }
    // With igoNoAutoEdit, entering a cell shows no editor until it is activated, for example with
    // F2.
    if ((FOptions & igoNoAutoEdit) && !FEditorActive) {
        repaint();
        return;
    }
    FEditCol = Col();
    FEditRow = Row();
    TGridColumn* column = FGridColumns->Items(Col());
    FGridEditType = column->GridColType();
    const TRect bounds = EditorBounds(Col(), Row(), false);
    // Editors align only left or right, so a centered cell is edited left-aligned.
    const TLeftRight alignment = column->CellAlignment() == taRightJustify ? taRightJustify : taLeftJustify;
    // MinValue is truncated toward zero and MaxValue rounded up, so -2.5 and 7.2 become -2 and 8.
    const auto minValue = [column] { return static_cast<int32_t>(std::trunc(column->MinValue())); };
    const auto maxValue = [column] { return static_cast<int32_t>(std::ceil(column->MaxValue())); };
    // The editors that show text show it whole and selected.
    const auto show = [this, &bounds](auto* Editor) {
        Editor->Move(bounds);
        Editor->setFont(font());
        Editor->selectAll();
        FEditControl = Editor;
    };
    // List editors start from the value in the form the column stores it: a number, the object
    // attached to an entry, or the text.
    const auto showList = [this, column, &bounds](auto* Editor) {
        Editor->SetItems(column->Strings());
        switch (column->ListValue()) {
        case gclvAsValue:
            Editor->SetInitValue(GetCurrentValue());
            break;
        case gclvAsData:
            Editor->SetInitValue(static_cast<const void*>(GetCurrentListData()));
            break;
        case gclvAsText:
            Editor->SetInitValue(GetCurrentText());
            break;
        }
        Editor->Move(bounds);
        Editor->setFont(font());
        FEditControl = Editor;
    };
    // Change notifications follow each column's setting; the button editor is left out.
    if (TGridEditor* editor = EditorOf(FGridEditType); editor && FGridEditType != gctButton)
        editor->SetChangeEvents(column->ChangeEvents());
    switch (FGridEditType) {
    case gctEditText:
        // A column without a limit takes texts as long as an edit allows.
        FTextEdit->setMaxLength(column->MaxLength() > 0 ? column->MaxLength() : 32767);
        FTextEdit->SetInitText(GetCurrentText());
        show(FTextEdit.get());
        break;
    case gctEditButton:
        FEditButton->SetInitText(GetCurrentText());
        show(FEditButton.get());
        break;
    case gctEditFloat:
        FFloatEdit->SetAlignment(alignment);
        FFloatEdit->SetAllowMinus(column->MinValue() < 0);
        FFloatEdit->SetInitValue(GetCurrentFloat());
        show(FFloatEdit.get());
        break;
    case gctEditDate:
        FDateEdit->SetAlignment(alignment);
        FDateEdit->SetInitDate(GetCurrentDateTime());
        show(FDateEdit.get());
        break;
    case gctEditTime:
        FTimeEdit->SetAlignment(alignment);
        FTimeEdit->SetInitTime(GetCurrentDateTime());
        show(FTimeEdit.get());
        break;
    case gctEditDateTime:
        FDateTimeEdit->SetAlignment(alignment);
        FDateTimeEdit->SetInitDateTime(GetCurrentDateTime());
        show(FDateTimeEdit.get());
        break;
    case gctEditValue:
        FNumEdit->SetAlignment(alignment);
        FNumEdit->SetMaxValue(maxValue());
        FNumEdit->SetMinValue(minValue());
        FNumEdit->SetCheckRange(column->CheckRange());
        FNumEdit->SetInitValue(GetCurrentValue());
        show(FNumEdit.get());
        break;
    case gctUpDownValue:
        FUpDownEdit->SetShowButtons(true);
        FUpDownEdit->SetMin(minValue());
        FUpDownEdit->SetMax(maxValue());
        // The float increment is rounded to a whole step for the integer editors.
        FUpDownEdit->SetIncrement(static_cast<int32_t>(Round(column->Increment())));
        FUpDownEdit->SetAutoRange(column->CheckRange());
        FUpDownEdit->SetInitValue(GetCurrentValue());
        FUpDownEdit->Move(bounds);
        FUpDownEdit->setFont(font());
        FUpDownEdit->NumEdit()->selectAll();
        FEditControl = FUpDownEdit.get();
        break;
    case gctIntInput:
        FIntInput->SetShowButtons(true);
        FIntInput->SetMin(minValue());
        FIntInput->SetMax(maxValue());
        FIntInput->SetIncrement(static_cast<int32_t>(Round(column->Increment())));
        FIntInput->SetAutoRange(column->CheckRange());
        FIntInput->SetInitValue(GetCurrentValue());
        FIntInput->Move(bounds);
        FIntInput->setFont(font());
        FIntInput->SelectAll();
        FEditControl = FIntInput.get();
        break;
    case gctFloatInput:
        FFloatInput->SetShowButtons(true);
        FFloatInput->SetMin(column->MinValue());
        FFloatInput->SetMax(column->MaxValue());
        FFloatInput->SetPrecision(column->Precision());
        FFloatInput->SetIncrement(column->Increment());
        FFloatInput->SetAutoRange(column->CheckRange());
        FFloatInput->SetInitValue(GetCurrentFloat());
        FFloatInput->Move(bounds);
        FFloatInput->setFont(font());
        FFloatInput->SelectAll();
        FEditControl = FFloatInput.get();
        break;
    case gctUpDownList:
        showList(FListUpDown.get());
        break;
    case gctDropDownList:
        // The list's items stay six pixels shorter than a grid row.
        FDropDownList->SetItemHeight(FRowHeight - 6);
        showList(FDropDownList.get());
        break;
    case gctCheckBox:
        FCheckBox->Move(bounds);
        FCheckBox->SetInitCheck(GetCurrentCheck());
        FEditControl = FCheckBox.get();
        break;
    case gctButton:
        // The caption is the first string of the column's list, or empty when the list is empty.
        FButton->SetCaption(column->GetFirstString());
        FButton->SetImages(column->DefaultImages(), FEnabledImages, FDisabledImages, column->EnabledIndex(),
                           column->DisabledIndex());
        FButton->Move(EditorBounds(Col(), Row(), true));
        FButton->setFont(font());
        FEditControl = FButton.get();
        // A button cell runs as soon as it is entered.
        FButton->Click();
        break;
    case gctColorBox:
        FColorBox->SetInitValue(GetCurrentColor());
        FColorBox->Move(bounds);
        FEditControl = FColorBox.get();
        break;
    // No editor widget is shown. The handler edits the text itself, and only a reported change
    // goes through SetEditText with its Accept check.
    case gctEditExtern: {
        QString text = GetCurrentText();
        bool changed = false;
        if (OnEditExtern)
            OnEditExtern(this, Col(), Row(), ItemAt(Row()), column, text, changed);
        if (changed) {
            bool accept = true;
            SetEditText(text, accept);
        }
        break;
    }
    default:
        break;
    }
    repaint();
}

void TInputGrid::FocusEditor()
{
    if (!FEditControl)
        return;
    // Line edits get their whole text selected again so the user can retype after a refusal.
    FEditControl->FocusTarget()->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(FEditControl->FocusTarget()))
        edit->selectAll();
}

// Display-only and external kinds have no editor widget, so these return nullptr.
TGridEditor* TInputGrid::EditorOf(TGridColumnType Kind) const
{
    switch (Kind) {
    case gctEditText:
        return FTextEdit.get();
    case gctEditButton:
        return FEditButton.get();
    case gctEditFloat:
        return FFloatEdit.get();
    case gctEditDate:
        return FDateEdit.get();
    case gctEditTime:
        return FTimeEdit.get();
    case gctEditDateTime:
        return FDateTimeEdit.get();
    case gctEditValue:
        return FNumEdit.get();
    case gctUpDownValue:
        return FUpDownEdit.get();
    case gctIntInput:
        return FIntInput.get();
    case gctFloatInput:
        return FFloatInput.get();
    case gctUpDownList:
        return FListUpDown.get();
    case gctDropDownList:
        return FDropDownList.get();
    case gctCheckBox:
        return FCheckBox.get();
    case gctButton:
        return FButton.get();
    case gctColorBox:
        return FColorBox.get();
    default:
        return nullptr;
    }
}

void TInputGrid::EditorDblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TInputGrid::EditorKeyChar(const QKeyEvent& Event)
{
    // The key that opened the editor is posted, not sent, as a fresh copy to the editor's focus
    // target, so it arrives once the editor is set up. If no editor opened, the key is dropped.
    OpenEditor();
    if (FEditControl)
        QCoreApplication::postEvent(FEditControl->FocusTarget(),
                                    new QKeyEvent(Event.type(), Event.key(), Event.modifiers(), Event.text(),
                                                  Event.isAutoRepeat(), Event.count()));
}

void TInputGrid::GridKeyPress(int Key)
{
    if (Key != Qt::Key_Escape)
        return;
    CloseEditor();
    RepaintGrid();
}

// ---- Values from the editor -------------------------------------------------------

template <class Event, class Value>
void TInputGrid::ReportEditChange(const Event& Handler, const Value& AValue)
{
    // Fires only for a valid edit cell in a visible column, passing the row's item.
    if (Handler && IsValidCell(FEditCol, FEditRow) && FGridColumns->Items(FEditCol)->Visible())
        Handler(this, FEditCol, FEditRow, ItemAt(FEditRow), AValue);
}

void TInputGrid::ChangeCheck(bool Value) { ReportEditChange(OnChangeCheck, Value); }
void TInputGrid::ChangeDateTime(TDateTime Value) { ReportEditChange(OnChangeDateTime, Value); }
void TInputGrid::ChangeFloat(double Value) { ReportEditChange(OnChangeFloat, Value); }
void TInputGrid::ChangeText(const QString& Value) { ReportEditChange(OnChangeText, Value); }
void TInputGrid::ChangeValue(int32_t Value) { ReportEditChange(OnChangeValue, Value); }

void TInputGrid::ChangeListItem(const TStringList& Items, int32_t Index)
{
    if (!EditCellSet())
        return;
    // An index outside the list, such as -1, goes on unchanged as a value but becomes a null
    // object or empty text for the other two forms.
    const bool entry = Index >= 0 && Index < Items.Count();
    switch (FGridColumns->Items(FEditCol)->ListValue()) {
    case gclvAsValue:
        ChangeValue(Index);
        break;
    case gclvAsData:
        ReportEditChange(OnChangeListData, static_cast<void*>(entry ? Items.Objects(Index) : nullptr));
        break;
    case gclvAsText:
        ChangeText(entry ? Items[Index] : QString());
        break;
    }
}

// The editor's focus comes back only after a refusal: an accepted value on
// the way out must not pull the focus from where the user sent it.
void TInputGrid::SetEditCheck(bool Value, bool& Accept)
{
    if (!EditCellSet())
        return;
    DoSetCheck(FEditCol, FEditRow, Value, Accept);
    if (!Accept)
        FocusEditor();
}

void TInputGrid::SetEditDateTime(TDateTime Value, bool& Accept)
{
    if (!EditCellSet())
        return;
    DoSetDateTime(FEditCol, FEditRow, Value, Accept);
    if (!Accept)
        FocusEditor();
}

void TInputGrid::SetEditFloat(double Value, bool& Accept)
{
    if (!EditCellSet())
        return;
    DoSetFloat(FEditCol, FEditRow, Value, Accept);
    if (!Accept)
        FocusEditor();
}

void TInputGrid::SetEditText(const QString& Value, bool& Accept)
{
    if (!EditCellSet())
        return;
    DoSetText(FEditCol, FEditRow, Value, Accept);
    if (!Accept)
        FocusEditor();
}

void TInputGrid::SetEditValue(int32_t Value, bool& Accept)
{
    if (!EditCellSet())
        return;
    DoSetValue(FEditCol, FEditRow, Value, Accept);
    if (!Accept)
        FocusEditor();
}

void TInputGrid::SetEditListItem(const TStringList& Items, int32_t Index, bool& Accept)
{
    if (!EditCellSet())
        return;
    // Same mapping of an outside index as ChangeListItem, but the DoSet methods decide through
    // Accept.
    const bool entry = Index >= 0 && Index < Items.Count();
    switch (FGridColumns->Items(FEditCol)->ListValue()) {
    case gclvAsValue:
        DoSetValue(FEditCol, FEditRow, Index, Accept);
        break;
    case gclvAsData:
        DoSetListData(FEditCol, FEditRow, entry ? Items.Objects(Index) : nullptr, Accept);
        break;
    case gclvAsText:
        DoSetText(FEditCol, FEditRow, entry ? Items[Index] : QString(), Accept);
        break;
    }
    if (!Accept)
        FocusEditor();
}

void TInputGrid::CellEdited()
{
    if (!EditCellSet() || !CanAutoSort(FEditCol))
        return;
    // The row is read before SortRows runs, and that pre-sort row number is the one reported.
    const int32_t row = FEditRow;
    SortRows(row);
    ReportChange(FEditCol, row);
}

void TInputGrid::ColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    if (OnColorBtnClick)
        OnColorBtnClick(this, Color, Alpha, Changed);
    // The handler may change the colour, alpha and Changed. If Changed is set, the packed ARGB
    // goes to OnChangeValue as an int and unchanged to OnChangeColor.
    if (!Changed)
        return;
    const uint32_t argb = MakeARGB(Alpha, Color);
    ChangeValue(static_cast<int32_t>(argb));
    ReportEditChange(OnChangeColor, argb);
}

void TInputGrid::DoBtnClick(QString& Text)
{
    if (OnBtnClick)
        OnBtnClick(this, Col(), Row(), ItemAt(Row()), Text);
}

bool TInputGrid::RangeError(const QString& MinText, const QString& MaxText, const QString& NewText)
{
    // Returns whether a handler took the error, leaving the caller to handle it otherwise.
    if (!OnRangeError)
        return false;
    OnRangeError(this, MinText, MaxText, NewText);
    return true;
}

void TInputGrid::DateTimeError(const QString& Input, bool& DoReset)
{
    // With a handler, the handler decides through DoReset. Without one the grid beeps and throws
    // EDBEditError, leaving DoReset unchanged.
    if (OnDateTimeEditError) {
        OnDateTimeEditError(this, Col(), Row(), ItemAt(Row()), Input, DoReset);
        return;
    }
    QApplication::beep();
    throw EDBEditError(QStringLiteral("Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig"));
}
