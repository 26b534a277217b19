/*
 * Runs every event delivery inside a try block, so an Exception, a failed allocation or any other
 * standard exception raised while Qt delivers an event reaches HandleException instead of leaving
 * the event loop.
 */
#include "app/application.h"

#include "platform/vcl/exceptions.h"

#include <QMessageBox>

#include <new>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& e) {
        HandleException(e);
    } catch (const std::bad_alloc&) {
        HandleException(EOutOfMemory(QString::fromUtf8(vcl_messages::SOutOfMemory)));
    } catch (const std::exception& e) {
        HandleException(Exception(QString::fromLocal8Bit(e.what())));
    }
    // A caught exception reports the event as not handled.
    return false;
}

void TApplication::HandleException(const Exception& e)
{
    if (FOnException) {
        FOnException(e);
        return;
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), e.Message());
}
