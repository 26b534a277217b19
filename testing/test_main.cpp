// Every test executable runs headless, in German, with its own temporary
// HOME and XDG folders, so no test touches a real user's files.
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Qt's widget library is built without unwinding cleanup: an exception that
// an event handler throws on to the application's notify (the program's way
// of reporting errors) skips the release of the guarded pointer Qt holds for
// the receiver while it delivers the event.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
#endif

__attribute__((weak)) QApplication* zk::testing::CreateTestApplication(int& argc, char** argv)
{
    return new QApplication(argc, argv);
}

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zeitkorb-test-XXXXXX"));
    const QByteArray root = home.path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/.cache").constData(), 1);
    QDir().mkpath(home.path() + QStringLiteral("/.runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", (root + "/.runtime").constData(), 1);
    // A test that needs a screen of its own size starts its executable
    // again with the offscreen platform's options.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::unique_ptr<QApplication> app(zk::testing::CreateTestApplication(argc, argv));
    ::testing::InitGoogleTest(&argc, argv);
    zk::testing::InstallTestContext();
    return RUN_ALL_TESTS();
}
