/*
 * Builds the number inputs that the editor frames place on their pages. Each input becomes a child
 * of Parent at Geometry, gets its bounds and step settings, and is wired to the frame's range
 * message for typed values outside those bounds.
 */
#include "dialogs/editors/editor_controls.h"

#include "dialogs/common/range_message.h"
#include "controls/num_input.h"

TFloatInput* AddFloatInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                           int Precision, TExtDialog* Message)
{
    // The input is created with Parent as its Qt parent, which deletes it; the caller keeps only
    // the returned pointer.
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Geometry);
    input->SetPrecision(Precision);
    input->SetIncrement(Increment);
    input->SetMin(Min);
    input->SetMax(Max);
    // Each input gets its own handler, built around the same message dialog.
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

TIntInput* AddIntInput(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max, TExtDialog* Message)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetAutoRange(false);
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}
