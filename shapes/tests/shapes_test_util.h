#pragma once

#include "base/filer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QByteArray>

#include <functional>
#include <initializer_list>

namespace shapes_test {

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// The filer's float value: the extended tag and the 10 bytes.
inline QByteArray Ext(double value)
{
    unsigned char bytes[10];
    DoubleToExtended(value, bytes);
    return Bytes({vaExtended}) + QByteArray(reinterpret_cast<const char*>(bytes), 10);
}

// A small Integer: the one-byte tag and the value.
inline QByteArray Int8(int value)
{
    return Bytes({vaInt8, value & 0xFF});
}

inline QByteArray Written(const std::function<void(TWriter&)>& write)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        write(writer);
    }
    return stream.Bytes();
}

// Reads from bytes; the stream outlives the reader.
inline void ReadFrom(const QByteArray& bytes, const std::function<void(TReader&)>& read)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.constData(), bytes.size());
    stream.SetPosition(0);
    TReader reader(stream);
    read(reader);
}

// The message of the read error that reading bytes raises; empty when the
// bytes are read.
inline QString ReadErrorOf(const QByteArray& bytes, const std::function<void(TReader&)>& read)
{
    try {
        ReadFrom(bytes, read);
    } catch (const EReadError& e) {
        return e.Message();
    }
    return {};
}

// What the reader says of a value that the editors could not have made.
inline const QString InvalidValue = QStringLiteral("Ungültiger Eigenschaftswert");

}  // namespace shapes_test
