#pragma once

// Hand-built bytes and files for the picture tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <initializer_list>

namespace picture_fixtures {

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// Writes the file, making its folder first; false when that fails.
inline bool WriteFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(name.section('/', 0, -2));
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace picture_fixtures
