#pragma once

// The class library's mouse and keyboard events of controls. Key codes are
// Qt's key values; a handler clears a key by setting it to 0.

#include "platform/vcl/shift_state.h"
#include "platform/vcl/vcl_object.h"

#include <QChar>
#include <Qt>

#include <functional>

class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// The modifier keys and mouse buttons as a shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);
TShiftState ShiftStateOf(const QMouseEvent& Event);
TShiftState ShiftStateOf(const QKeyEvent& Event);
TShiftState ShiftStateOf(const QWheelEvent& Event);
// Whether the event's button is one the class library reports, and which.
bool MouseButtonOf(const QMouseEvent& Event, TMouseButton& Button);
