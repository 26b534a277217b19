/*
 * Date, time and date-time cell editors, one template instantiated over three edit bases. Rejected
 * input goes to the grid's DateTimeError, and each text change goes to ChangeDateTime while change
 * events are on and no Escape is pending. A modified text fails ValidateEdit and marks the editor
 * as re-entering. CanLeave clears that mark, and only a passing ValidateEntry that leaves the mark
 * unset lets HandOver store the value through SetEditDateTime.
 */
#include "controls/grid_value_editors.h"

#include "controls/input_grid.h"

template <class Base>
TGridDateTimeEditor<Base>::TGridDateTimeEditor(TInputGrid* Grid, QWidget* Parent) : TGridLineEditor<Base>(Grid, Parent)
{
    this->OnError = [this](auto*, const QString& Input, bool& DoReset) { this->FGrid->DateTimeError(Input, DoReset); };
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (this->FChangeEvents && !this->FEscape)
            this->FGrid->ChangeDateTime(this->Value());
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
    // Escape leaves without storing and drops the edit mask.
    if (this->FEscape) {
        this->SetEditMask(QString());
        return true;
    }
    if (!this->ValidateEntry() || this->ReEntering())
        return false;
    return this->HandOver(this->Value(), FOldValue, &TInputGrid::SetEditDateTime);
}

template <class Base>
void TGridDateTimeEditor<Base>::EscapeReset()
{
    this->SetValue(this->FGrid->GetCurrentDateTime());
}

template class TGridDateTimeEditor<TCustomDateEdit>;
template class TGridDateTimeEditor<TCustomTimeEdit>;
template class TGridDateTimeEditor<TCustomDateTimeEdit>;
