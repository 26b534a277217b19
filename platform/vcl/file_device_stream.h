#pragma once

// A stream over a file device of the given kind (QFile, QSaveFile) on a
// file name; the derived stream opens it and says how it is finished.

#include "platform/vcl/streams.h"

#include <QString>

#include <algorithm>
#include <cstdint>

template <class Device>
class TFileDeviceStream : public TStream {
public:
    int64_t Read(void* buffer, int64_t count) override
    {
        const qint64 n = count > 0 ? FDevice.read(static_cast<char*>(buffer), count) : 0;
        return n < 0 ? 0 : n;
    }
    int64_t Write(const void* buffer, int64_t count) override
    {
        const qint64 n = count > 0 ? FDevice.write(static_cast<const char*>(buffer), count) : 0;
        return n < 0 ? 0 : n;
    }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override
    {
        int64_t target = offset;
        if (origin == TSeekOrigin::soCurrent)
            target += FDevice.pos();
        else if (origin == TSeekOrigin::soEnd)
            target += FDevice.size();
        FDevice.seek(std::max<int64_t>(target, 0));
        return FDevice.pos();
    }
    void SetSize(int64_t newSize) override { FDevice.resize(std::max<int64_t>(newSize, 0)); }
    int64_t Size() override { return FDevice.size(); }

protected:
    explicit TFileDeviceStream(const QString& fileName) : FDevice(fileName) {}

    Device FDevice;
};
