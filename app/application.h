#pragma once

#include <QApplication>

#include <functional>

class Exception;

// The application object. No exception may cross Qt's event loop: every
// event is delivered inside a handler that passes what was thrown to
// OnException and keeps the program running.
class TApplication : public QApplication {
public:
    using TExceptionEvent = std::function<void(const Exception&)>;

    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's exception handler; without one, a message box shows the text.
    void SetOnException(TExceptionEvent handler) { FOnException = std::move(handler); }

    void HandleException(const Exception& e);

private:
    TExceptionEvent FOnException;
};
