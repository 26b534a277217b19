/*
 * The value hand-over used by CanLeave methods, and the base of the editors built on an edit line,
 * instantiated for plain, numeric, date, time and date-time edits. HandOver stores a value through
 * one of the grid's setters. The line editor takes Tab in event while the grid wants it, runs keys
 * through EditKey, recentres its text after each resize and tells the grid when the focus goes.
 */
#include "controls/grid_value_editors.h"

#include "controls/input_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>

template <class T, class Arg>
bool TGridEditor::HandOver(const T& Value, T& Old, void (TInputGrid::*Store)(Arg, bool&), bool Always)
{
    bool result = true;
    // Example: with Old 3, Value 5 and no Escape, Store(5, result) runs, and Old becomes 5 when
    // the grid accepts. With Always, Value 3 stores nothing yet still marks the cell edited. After
    // Escape the value counts as unchanged.
    const bool changed = !FEscape && !(Value == Old);
    if (!changed && !Always)
        return true;
    if (changed)
        (FGrid->*Store)(Value, result);
    if (result) {
        Old = Value;
        FGrid->CellEdited();
    }
    return result;
}

template bool TGridEditor::HandOver(const int32_t&, int32_t&, void (TInputGrid::*)(int32_t, bool&), bool);
template bool TGridEditor::HandOver(const double&, double&, void (TInputGrid::*)(double, bool&), bool);
template bool TGridEditor::HandOver(const QString&, QString&, void (TInputGrid::*)(const QString&, bool&), bool);

template <class Base>
TGridLineEditor<Base>::TGridLineEditor(TInputGrid* Grid, QWidget* Parent) : Base(Parent), TGridEditor(Grid, true)
{
    this->setFocusPolicy(Qt::ClickFocus);
    this->setFrame(false);
    SetEditColors(this);
    this->hide();
    // Watched without focus exit, since focusOutEvent below reports it.
    Watch(this, false);
}

template <class Base>
bool TGridLineEditor<Base>::event(QEvent* Event)
{
    if (GridWantsTab(Event)) {
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    return Base::event(Event);
}

template <class Base>
void TGridLineEditor<Base>::keyPressEvent(QKeyEvent* Event)
{
    if (!EditKey(Event, this))
        Base::keyPressEvent(Event);
}

template <class Base>
void TGridLineEditor<Base>::resizeEvent(QResizeEvent* Event)
{
    Base::resizeEvent(Event);
    SetEditRect();
}

template <class Base>
void TGridLineEditor<Base>::focusOutEvent(QFocusEvent* Event)
{
    Base::focusOutEvent(Event);
    FGrid->FocusLeaving(Event->reason());
}

template class TGridLineEditor<QLineEdit>;
template class TGridLineEditor<TNumEdit>;
template class TGridLineEditor<TCustomDateEdit>;
template class TGridLineEditor<TCustomTimeEdit>;
template class TGridLineEditor<TCustomDateTimeEdit>;
