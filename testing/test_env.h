#pragma once

#include <QByteArray>
#include <QString>

class QApplication;

namespace zk::testing {

// The temporary folder that stands in for the user's home during a test run.
QString TestHome();

// A fresh, empty folder below the test home for one test.
QString MakeTestDir(const QString& name);

// The whole content of the file name; empty if it cannot be read.
QByteArray ReadFileBytes(const QString& name);

// Makes bytes the whole content of the file name; false if it cannot.
bool WriteFileBytes(const QString& name, const QByteArray& bytes);

// Creates the application object of a test executable. A plain QApplication
// unless the executable defines its own (the program's application class).
QApplication* CreateTestApplication(int& argc, char** argv);

}  // namespace zk::testing
