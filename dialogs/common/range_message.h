#pragma once

// The range message of the main window's dialogs: a numeric input whose
// value lies outside its range names the allowed minimum and maximum.

#include "controls/num_input.h"

#include <initializer_list>
#include <memory>

class QWidget;
class TExtDialog;

// "Fehlerhafter Wert!" with "Der eingegebene Wert muss" /
// "zwischen %s und %s liegen!", owned by the dialog Owner.
std::unique_ptr<TExtDialog> CreateMsgRangeError(QWidget* Owner);
// The inputs' handler that shows Message with the bounds.
TInputRangeError RangeErrorHandler(TExtDialog* Message);

// Before a dialog takes its values: the first input whose value lies
// outside its range reports it (its range message) and takes the focus;
// false then.
bool InputsInRange(std::initializer_list<TCustomInput*> Inputs);

// A float input of millimetres with one decimal.
void SetMillimetreInput(TFloatInput* Input, double Min, double Max);
