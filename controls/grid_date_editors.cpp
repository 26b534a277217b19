#include "controls/grid_value_editors.h"

#include "controls/input_grid.h"

#include <QFocusEvent>
#include <QKeyEvent>

template <class Base>
TGridDateTimeEditor<Base>::TGridDateTimeEditor(TInputGrid* Grid, QWidget* Parent) : Base(Parent), TGridEditor(Grid, true)
{
    this->setFocusPolicy(Qt::ClickFocus);
    this->setFrame(false);
    SetEditColors(this);
    this->hide();
    Watch(this, false);
    this->OnError = [this](auto*, const QString& Input, bool& DoReset) { FGrid->DateTimeError(Input, DoReset); };
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeDateTime(this->Value());
    });
}

template <class Base>
void TGridDateTimeEditor<Base>::SetInitValue(TDateTime InitValue)
{
    FOldValue = InitValue;
    this->SetValue(InitValue);
}

template <class Base>
bool TGridDateTimeEditor<Base>::ValidateEdit()
{
    // Losing the focus checks nothing: a typed text waits for the editor's
    // return or for the cell to be left.
    if (!this->Modified())
        return true;
    this->SetReEntering(true);
    return false;
}

template <class Base>
bool TGridDateTimeEditor<Base>::CanLeave()
{
    this->SetReEntering(false);
    if (FEscape) {
        this->SetEditMask(QString());
        return true;
    }
    if (!this->ValidateEntry() || this->ReEntering())
        return false;
    bool result = true;
    const TDateTime value = this->Value();
    if (value == FOldValue)
        return true;
    FGrid->SetEditDateTime(value, result);
    if (result) {
        FOldValue = value;
        FGrid->CellEdited();
    }
    return result;
}

template <class Base>
void TGridDateTimeEditor<Base>::EscapeReset()
{
    this->SetValue(FGrid->GetCurrentDateTime());
}

template <class Base>
bool TGridDateTimeEditor<Base>::event(QEvent* Event)
{
    if (GridWantsTab(Event)) {
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    return Base::event(Event);
}

template <class Base>
void TGridDateTimeEditor<Base>::keyPressEvent(QKeyEvent* Event)
{
    if (!EditKey(Event, this))
        Base::keyPressEvent(Event);
}

template <class Base>
void TGridDateTimeEditor<Base>::resizeEvent(QResizeEvent* Event)
{
    Base::resizeEvent(Event);
    SetEditRect();
}

template <class Base>
void TGridDateTimeEditor<Base>::focusOutEvent(QFocusEvent* Event)
{
    Base::focusOutEvent(Event);
    FGrid->FocusLeaving(Event->reason());
}

template class TGridDateTimeEditor<TCustomDateEdit>;
template class TGridDateTimeEditor<TCustomTimeEdit>;
template class TGridDateTimeEditor<TCustomDateTimeEdit>;
