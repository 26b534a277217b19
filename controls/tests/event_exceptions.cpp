/*
 * Provides the application object the tests run under. Its notify catches an Exception thrown
 * while an event is delivered, keeps the message in a file-level string and reports the event as
 * unhandled. TakeEventException hands that message over once.
 */
#include "controls/tests/event_exceptions.h"

#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <QApplication>

#include <utility>

namespace {

QString LastMessage;

class TCatchingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* Receiver, QEvent* Event) override
    {
        try {
            return QApplication::notify(Receiver, Event);
        } catch (const Exception& e) {
            LastMessage = e.Message();
            return false;
        }
    }
};

} // namespace

QString zk::testing::TakeEventException()
{
    // std::exchange returns the stored message and leaves an empty string behind, so each caught
    // exception is reported once.
    return std::exchange(LastMessage, QString());
}

QApplication* zk::testing::CreateTestApplication(int& argc, char** argv)
{
    // The caller owns the returned application; QApplication keeps argc by reference, so it must
    // outlive the object.
    return new TCatchingApplication(argc, argv);
}
