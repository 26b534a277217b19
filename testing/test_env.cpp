#include "testing/test_env.h"

#include <QDir>
#include <QFile>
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

}  // namespace zk::testing
