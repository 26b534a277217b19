/*
 * Helpers that build Qt mouse events at a widget-local position, with the matching global
 * position, and deliver them synchronously through sendEvent.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace zk::testing {

// Sends a mouse press, move or release at a widget position.
inline void SendMouse(QWidget* Widget, QEvent::Type Type, QPoint Pos, Qt::MouseButton Button,
                      Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QMouseEvent event(Type, QPointF(Pos), Widget->mapToGlobal(QPointF(Pos)), Button, Buttons, Modifiers);
    QApplication::sendEvent(Widget, &event);
}

inline void Press(QWidget* Widget, QPoint Pos, Qt::MouseButton Button = Qt::LeftButton,
                  Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // During a press, the pressed button is also the only button held.
    SendMouse(Widget, QEvent::MouseButtonPress, Pos, Button, Button, Modifiers);
}

inline void Release(QWidget* Widget, QPoint Pos, Qt::MouseButton Button = Qt::LeftButton,
                    Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // After a release no button is held any more.
    SendMouse(Widget, QEvent::MouseButtonRelease, Pos, Button, Qt::NoButton, Modifiers);
}

inline void Move(QWidget* Widget, QPoint Pos, Qt::MouseButtons Buttons = Qt::NoButton,
                 Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    // A move changes no button; Buttons says which ones are held while moving.
    SendMouse(Widget, QEvent::MouseMove, Pos, Qt::NoButton, Buttons, Modifiers);
}

} // namespace zk::testing
