#pragma once

// Checked little-endian views of metafile records. A read past the view's
// end gives 0 and marks the view broken, so a record handler can read its
// fields plainly and test Whole() once before it acts.

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

class TMetaView {
public:
    TMetaView() = default;
    TMetaView(const uint8_t* data, uint32_t size) : FData(data), FSize(size) {}

    uint32_t Size() const { return FSize; }
    const uint8_t* Data() const { return FData; }
    bool Has(uint64_t offset, uint64_t count) const { return offset <= FSize && count <= FSize - offset; }
    // False once a read went past the end or met a float that is not finite.
    bool Whole() const { return !FBroken; }
    void Break() const { FBroken = true; }

    uint8_t U8(uint32_t at) const { return Has(at, 1) ? FData[at] : Fail(); }
    uint16_t U16(uint32_t at) const
    {
        return Has(at, 2) ? uint16_t(FData[at] | (FData[at + 1] << 8)) : Fail();
    }
    int16_t I16(uint32_t at) const { return int16_t(U16(at)); }
    uint32_t U32(uint32_t at) const
    {
        if (!Has(at, 4))
            return Fail();
        return uint32_t(FData[at]) | (uint32_t(FData[at + 1]) << 8) | (uint32_t(FData[at + 2]) << 16)
               | (uint32_t(FData[at + 3]) << 24);
    }
    int32_t I32(uint32_t at) const { return int32_t(U32(at)); }
    float F32(uint32_t at) const
    {
        const uint32_t bits = U32(at);
        float f;
        std::memcpy(&f, &bits, 4);
        if (!std::isfinite(f)) {
            FBroken = true;
            return 0;
        }
        return f;
    }
    // The part [offset, offset + count) as a view of its own; broken and
    // empty when it does not lie inside this one.
    TMetaView Sub(uint64_t offset, uint64_t count) const
    {
        if (!Has(offset, count)) {
            FBroken = true;
            TMetaView none;
            none.FBroken = true;
            return none;
        }
        return TMetaView(FData + offset, uint32_t(count));
    }
    QByteArray Bytes(uint64_t offset, uint64_t count) const
    {
        if (!Has(offset, count)) {
            FBroken = true;
            return {};
        }
        return QByteArray(reinterpret_cast<const char*>(FData + offset), qsizetype(count));
    }
    // UTF-16 text of count characters at offset.
    QString Utf16(uint64_t offset, uint64_t count) const
    {
        if (count > FSize || !Has(offset, count * 2)) {
            FBroken = true;
            return {};
        }
        QString s(qsizetype(count), Qt::Uninitialized);
        for (uint32_t i = 0; i < count; ++i)
            s[i] = QChar(U16(uint32_t(offset + 2 * i)));
        return s;
    }

private:
    uint8_t Fail() const
    {
        FBroken = true;
        return 0;
    }

    const uint8_t* FData = nullptr;
    uint32_t FSize = 0;
    mutable bool FBroken = false;
};

// A count of items of itemSize bytes from offset on fits into the view.
inline bool FitsItems(const TMetaView& v, uint64_t offset, uint64_t count, uint64_t itemSize)
{
    return itemSize != 0 && count <= v.Size() / itemSize && v.Has(offset, count * itemSize);
}
