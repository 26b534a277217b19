#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace zk::testing {

// A key press and release as the keyboard sends them to a widget.
inline void SendKey(QWidget* Widget, int Key, const QString& Text = QString(),
                    Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Modifiers, Text);
    QApplication::sendEvent(Widget, &release);
}

// Types the characters one by one.
inline void TypeText(QWidget* Widget, const QString& Text)
{
    for (const QChar c : Text) {
        int key = c.toUpper().unicode();
        if (c == u'\r')
            key = Qt::Key_Return;
        else if (c == u'\b')
            key = Qt::Key_Backspace;
        SendKey(Widget, key, QString(c));
    }
}

} // namespace zk::testing
