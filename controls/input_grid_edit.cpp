#include "controls/input_grid.h"

#include "controls/grid_editors.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/exceptions.h"

#include <QApplication>
#include <QKeyEvent>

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

void TInputGrid::SetReadOnly(bool Value)
{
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
    if ((FOptions & igoNoAutoEdit) && !FEditorActive) {
        repaint();
        return;
    }
    FEditCol = Col();
    FEditRow = Row();
    TGridColumn* column = FGridColumns->Items(Col());
    FGridEditType = column->GridColType();
    const TRect bounds = EditorBounds(Col(), Row(), false);
    switch (FGridEditType) {
    case gctEditText:
        FTextEdit->SetChangeEvents(column->ChangeEvents());
        // A column without a limit takes texts as long as an edit allows.
        FTextEdit->setMaxLength(column->MaxLength() > 0 ? column->MaxLength() : 32767);
        FTextEdit->SetInitText(GetCurrentText());
        FTextEdit->setFont(font());
        FTextEdit->Move(bounds);
        FTextEdit->selectAll();
        FEditControl = FTextEdit.get();
        break;
    case gctEditButton:
        FEditButton->SetChangeEvents(column->ChangeEvents());
        FEditButton->SetInitText(GetCurrentText());
        FEditButton->setFont(font());
        FEditButton->Move(bounds);
        FEditButton->selectAll();
        FEditControl = FEditButton.get();
        break;
    case gctCheckBox:
        FCheckBox->SetChangeEvents(column->ChangeEvents());
        FCheckBox->Move(bounds);
        FCheckBox->SetInitCheck(GetCurrentCheck());
        FEditControl = FCheckBox.get();
        break;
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
    FEditControl->Control()->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(FEditControl->Control()))
        edit->selectAll();
}

void TInputGrid::EditorKeyChar(const QKeyEvent& Event)
{
    OpenEditor();
    if (FEditControl)
        QCoreApplication::postEvent(FEditControl->Control(),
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
    if (Handler && IsValidCell(FEditCol, FEditRow) && FGridColumns->Items(FEditCol)->Visible())
        Handler(this, FEditCol, FEditRow, ItemAt(FEditRow), AValue);
}

void TInputGrid::ChangeCheck(bool Value) { ReportEditChange(OnChangeCheck, Value); }
void TInputGrid::ChangeDateTime(TDateTime Value) { ReportEditChange(OnChangeDateTime, Value); }
void TInputGrid::ChangeFloat(double Value) { ReportEditChange(OnChangeFloat, Value); }
void TInputGrid::ChangeText(const QString& Value) { ReportEditChange(OnChangeText, Value); }
void TInputGrid::ChangeValue(int32_t Value) { ReportEditChange(OnChangeValue, Value); }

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

void TInputGrid::CellEdited()
{
    if (!EditCellSet() || !CanAutoSort(FEditCol))
        return;
    const int32_t row = FEditRow;
    SortRows(row);
    ReportChange(FEditCol, row);
}

void TInputGrid::ColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    if (OnColorBtnClick)
        OnColorBtnClick(this, Color, Alpha, Changed);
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
    if (!OnRangeError)
        return false;
    OnRangeError(this, MinText, MaxText, NewText);
    return true;
}

void TInputGrid::DateTimeError(const QString& Input, bool& DoReset)
{
    if (OnDateTimeEditError) {
        OnDateTimeEditError(this, Col(), Row(), ItemAt(Row()), Input, DoReset);
        return;
    }
    QApplication::beep();
    throw EDBEditError(QStringLiteral("Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig"));
}
