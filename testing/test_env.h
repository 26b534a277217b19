#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QApplication;
class QObject;

namespace zk::testing {

// The temporary folder that stands in for the user's home during a test run.
QString TestHome();

// A fresh, empty folder below the test home for one test.
QString MakeTestDir(const QString& name);

// The whole content of the file name; empty if it cannot be read.
QByteArray ReadFileBytes(const QString& name);

// Makes bytes the whole content of the file name; false if it cannot.
bool WriteFileBytes(const QString& name, const QByteArray& bytes);

// The standard output of a tool the tests read results back with (poppler's
// pdfinfo, pdftotext, pdftoppm); a test failure when it is not installed,
// empty when it does not finish within two minutes.
QString ToolOutput(const QString& program, const QStringList& arguments);

// The contents of a file of hostile input kept in testing/reproducers, once
// for that copy and once more for the shared one beside the source tree
// when the checkout has it; a test runs its checks on each.
QList<QByteArray> ReproducerContents(const QString& name);

// An object that lives as long as the running test: a timer or queued call
// a test leaves with it as context is dropped when the test ends instead of
// reaching a later test of the same process.
QObject* TestContext();
// Makes TestContext follow the tests; the tests' main calls it once.
void InstallTestContext();

// Creates the application object of a test executable. A plain QApplication
// unless the executable defines its own (the program's application class).
QApplication* CreateTestApplication(int& argc, char** argv);

}  // namespace zk::testing
