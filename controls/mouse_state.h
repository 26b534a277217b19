#pragma once

// The class library's view of a Qt mouse event: the shift state (keys and
// buttons held) and the button that changed.

#include "platform/vcl/shift_state.h"
#include "platform/vcl/vcl_object.h"

#include <functional>

class QMouseEvent;
class QWheelEvent;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

TShiftState ShiftOf(const QMouseEvent& Event);
TShiftState ShiftOf(const QWheelEvent& Event);
// Whether the event's button is one the class library reports, and which.
bool ButtonOf(const QMouseEvent& Event, TMouseButton& Button);
