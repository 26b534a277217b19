#include "testing/test_env.h"

#include <QDir>
#include <QUuid>

namespace zk::testing {

QString TestHome()
{
    return qEnvironmentVariable("HOME");
}

QString MakeTestDir(const QString& name)
{
    const QString path = QDir(TestHome()).filePath(
        QStringLiteral("work/%1-%2").arg(name, QUuid::createUuid().toString(QUuid::Id128)));
    QDir().mkpath(path);
    return path;
}

}  // namespace zk::testing
