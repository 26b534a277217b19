/*
 * Tests that TApplication catches exceptions thrown inside event handlers. A test object throws a
 * read error, a bad_alloc or a runtime_error for three user event types. Each send must return
 * false and hand exactly one message to the installed exception callback.
 */
#include "app/application.h"

#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>

// These tests run under the program's own application object.
QApplication* zk::testing::CreateTestApplication(int& argc, char** argv)
{
    return new TApplication(argc, argv);
}

namespace {

class TThrowingObject : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
        if (e->type() == QEvent::User + 1)
            throw std::bad_alloc();
        if (e->type() == QEvent::User + 2)
            throw std::runtime_error("kaputt");
        return QObject::event(e);
    }
};

}  // namespace

TEST(ApplicationTest, ExceptionsNeverLeaveTheEventLoop)
{
    auto* app = dynamic_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    QStringList caught;
    app->SetOnException([&](const Exception& e) { caught << e.Message(); });

    TThrowingObject target;
    for (int offset : {0, 1, 2}) {
        QEvent event(static_cast<QEvent::Type>(QEvent::User + offset));
        EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    }
    // The read error keeps its own message, the bad_alloc is reported with a fixed text, and the
    // runtime_error with its what() text.
    EXPECT_EQ(caught, QStringList({"Stream-Lesefehler", "Zu wenig Arbeitsspeicher", "kaputt"}));

    // An event that throws nothing must not reach the callback.
    QEvent harmless(QEvent::None);
    QCoreApplication::sendEvent(&target, &harmless);
    EXPECT_EQ(caught.size(), 3);
    // Reset because the lambda captures the local list, which ends with the test.
    app->SetOnException(nullptr);
}
