#pragma once

// The builders the editor frames share: those of every run-time form, and
// number inputs that show the frame's range message.

#include "controls/form_builders.h"

#include <cstdint>

class TExtDialog;
class TFloatInput;
class TIntInput;

// A number input from Min to Max in steps of Increment with Precision
// decimals; a typed value outside shows Message with the bounds.
TFloatInput* AddFloatInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                           int Precision, TExtDialog* Message);

// A whole-number input from Min to Max; a typed value outside shows Message
// with the bounds and is not taken.
TIntInput* AddIntInput(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max, TExtDialog* Message);
