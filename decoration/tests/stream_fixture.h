#pragma once

// Records written into memory and read back from hand-built bytes.

#include "base/filer.h"
#include "base/layout_version.h"
#include "platform/vcl/streams.h"

#include <QByteArray>

#include <functional>
#include <initializer_list>

inline QByteArray Bytes(std::initializer_list<int> Values)
{
    QByteArray bytes;
    for (const int v : Values)
        bytes.append(char(v));
    return bytes;
}

inline QByteArray Written(const std::function<void(TWriter&)>& Write)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        Write(writer);
    }
    return stream.Bytes();
}

// Reads Bytes at layout version Version; returns how many bytes were read.
inline int64_t ReadFrom(const QByteArray& Data, const std::function<void(TReader&)>& Read,
                        int32_t Version = NewestLayoutVersion)
{
    const int32_t saved = LayoutVersion;
    LayoutVersion = Version;
    TMemoryStream stream;
    stream.WriteBytes(Data);
    stream.SetPosition(0);
    int64_t consumed = 0;
    try {
        TReader reader(stream);
        Read(reader);
        consumed = reader.Position();
    } catch (...) {
        LayoutVersion = saved;
        throw;
    }
    LayoutVersion = saved;
    return consumed;
}
