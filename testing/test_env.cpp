/*
 * Gives test executables paths below the temporary home, file and tool-output access, and a
 * QObject that lives only as long as the running test. A listener is installed once with the test
 * framework. It creates that object as each test starts and deletes it as the test ends, and
 * TestContext hands the object out in between.
 */
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QUuid>

#include <memory>

namespace zk::testing {

namespace {

// Makes the object of each test as it starts and deletes it as it ends.
class TestContextListener : public ::testing::EmptyTestEventListener {
public:
    QObject* Context() { return FContext.get(); }

private:
    void OnTestStart(const ::testing::TestInfo&) override { FContext = std::make_unique<QObject>(); }
    // Deleting the object here drops any timer or queued call that used it as context.
    void OnTestEnd(const ::testing::TestInfo&) override { FContext.reset(); }

    std::unique_ptr<QObject> FContext;
};

TestContextListener* ContextListener = nullptr;

}  // namespace

void InstallTestContext()
{
    // The framework's listener list takes ownership, and the global keeps a plain pointer for
    // TestContext.
    ContextListener = new TestContextListener;
    ::testing::UnitTest::GetInstance()->listeners().Append(ContextListener);
}

QObject* TestContext()
{
    QObject* context = ContextListener ? ContextListener->Context() : nullptr;
    // Before installation or outside a running test the result is null, and a failure is added.
    if (!context)
        ADD_FAILURE() << "no test is running";
    return context;
}

QString TestHome()
{
    return qEnvironmentVariable("HOME");
}

QString MakeTestDir(const QString& name)
{
    // The UUID in Id128 form is 32 hex digits without braces, so calls with the same name get
    // different folders.
    const QString path = QDir(TestHome()).filePath(
        QStringLiteral("work/%1-%2").arg(name, QUuid::createUuid().toString(QUuid::Id128)));
    QDir().mkpath(path);
    return path;
}

QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForStarted fails when the program cannot be run, which is reported as a missing poppler
    // tool; a run longer than 120000 ms returns empty without a failure.
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " fehlt (poppler-utils)";
        return QString();
    }
    if (!process.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ReadFileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<QByteArray> ReproducerContents(const QString& name)
{
    // The first element is always present, and it is empty when the local copy cannot be read.
    QList<QByteArray> contents{ReadFileBytes(QStringLiteral(ZK_REPRODUCERS "/") + name)};
    const QString shared = QStringLiteral(ZK_SHARED_REPRODUCERS "/") + name;
    if (QFile::exists(shared))
        contents << ReadFileBytes(shared);
    return contents;
}

}  // namespace zk::testing
