#pragma once

// The builders the editor frames share: those of every run-time form, and
// number inputs that show the frame's range message.

#include "controls/form_builders.h"

class TExtDialog;
class TFloatInput;

// A number input from Min to Max in steps of Increment with Precision
// decimals; a typed value outside shows Message with the bounds.
TFloatInput* AddFloatInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                           int Precision, TExtDialog* Message);
