#pragma once

// The program's private window messages: a Qt event whose type is the
// message number, carrying the message's two parameters.

#include <QEvent>

#include <cstdint>

class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(int Msg, intptr_t WParam = 0, intptr_t LParam = 0)
        : QEvent(static_cast<QEvent::Type>(Msg)), FWParam(WParam), FLParam(LParam)
    {
    }
    int Msg() const { return static_cast<int>(type()); }
    intptr_t WParam() const { return FWParam; }
    intptr_t LParam() const { return FLParam; }

private:
    intptr_t FWParam;
    intptr_t FLParam;
};
