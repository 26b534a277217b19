/*
 * Converts Qt's modifier and button flags into the class library's TShiftState bits and
 * TMouseButton values. The overloads for event types only forward their modifiers, and for mouse
 * and wheel events also the buttons held down.
 */
#include "controls/control_events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

// Each Qt flag maps to one bit, and flags with no counterpart, such as Meta or extra buttons, are
// dropped. For example, Ctrl held with the left button down gives ssCtrl | ssLeft.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    TShiftState shift = 0;
    if (Modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (Modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (Modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (Buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (Buttons & Qt::RightButton)
        shift |= ssRight;
    if (Buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

TShiftState ShiftStateOf(const QMouseEvent& Event)
{
    return ShiftStateOf(Event.modifiers(), Event.buttons());
}

TShiftState ShiftStateOf(const QKeyEvent& Event)
{
    // Key events carry no button state, so no buttons are reported.
    return ShiftStateOf(Event.modifiers());
}

TShiftState ShiftStateOf(const QWheelEvent& Event)
{
    return ShiftStateOf(Event.modifiers(), Event.buttons());
}

// Uses the button that caused the event, not the held buttons. Any other button returns false and
// leaves Button unchanged.
bool MouseButtonOf(const QMouseEvent& Event, TMouseButton& Button)
{
    switch (Event.button()) {
    case Qt::LeftButton:
        Button = mbLeft;
        return true;
    case Qt::RightButton:
        Button = mbRight;
        return true;
    case Qt::MiddleButton:
        Button = mbMiddle;
        return true;
    default:
        return false;
    }
}
