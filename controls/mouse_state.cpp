/*
 * Maps a Qt mouse or wheel event's keyboard modifiers and held buttons onto the class library's
 * shift state, and its changed button onto TMouseButton.
 */
#include "controls/mouse_state.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Any modifier or button not tested here, such as Meta or the extra mouse buttons, is dropped.
TShiftState ShiftOfState(Qt::KeyboardModifiers Mods, Qt::MouseButtons Buttons)
{
    TShiftState shift = 0;
    if (Mods & Qt::ShiftModifier)
        shift |= ssShift;
    if (Mods & Qt::ControlModifier)
        shift |= ssCtrl;
    if (Mods & Qt::AltModifier)
        shift |= ssAlt;
    if (Buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (Buttons & Qt::RightButton)
        shift |= ssRight;
    if (Buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

} // namespace

TShiftState ShiftOf(const QMouseEvent& Event)
{
    return ShiftOfState(Event.modifiers(), Event.buttons());
}

TShiftState ShiftOf(const QWheelEvent& Event)
{
    return ShiftOfState(Event.modifiers(), Event.buttons());
}

// Button is written only on a true result. A move event (NoButton) or an extra button returns
// false and leaves it unchanged.
bool ButtonOf(const QMouseEvent& Event, TMouseButton& Button)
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
