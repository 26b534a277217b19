#pragma once

// Byte builders for hand-made metafiles: EMF (with EMF+ comments) and WMF,
// written record by record.

#include "platform/vcl/streams.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace metafile_bytes {

// Little-endian values appended to a byte array.
class TBytes {
public:
    TBytes& U8(uint8_t v) { return Raw(&v, 1); }
    TBytes& U16(uint16_t v) { return Raw(&v, 2); }
    TBytes& I16(int16_t v) { return Raw(&v, 2); }
    TBytes& U32(uint32_t v) { return Raw(&v, 4); }
    TBytes& I32(int32_t v) { return Raw(&v, 4); }
    TBytes& F32(float v) { return Raw(&v, 4); }
    TBytes& U32s(std::initializer_list<uint32_t> vs)
    {
        for (uint32_t v : vs)
            U32(v);
        return *this;
    }
    TBytes& I32s(std::initializer_list<int32_t> vs)
    {
        for (int32_t v : vs)
            I32(v);
        return *this;
    }
    TBytes& I16s(std::initializer_list<int16_t> vs)
    {
        for (int16_t v : vs)
            I16(v);
        return *this;
    }
    TBytes& F32s(std::initializer_list<float> vs)
    {
        for (float v : vs)
            F32(v);
        return *this;
    }
    TBytes& Utf16(const QString& s)
    {
        for (QChar c : s)
            U16(c.unicode());
        return *this;
    }
    TBytes& Append(const QByteArray& b)
    {
        FData += b;
        return *this;
    }
    TBytes& Pad(int alignment)
    {
        while (FData.size() % alignment)
            U8(0);
        return *this;
    }
    const QByteArray& Data() const { return FData; }
    qsizetype Size() const { return FData.size(); }

private:
    TBytes& Raw(const void* p, int n)
    {
        FData.append(static_cast<const char*>(p), n);
        return *this;
    }
    QByteArray FData;
};

// A bottom-up BITMAPINFOHEADER and 24-bit rows for a picture given top row
// first as 0xRRGGBB values.
inline QByteArray DibInfo(int32_t width, int32_t height, uint16_t bits = 24, uint32_t imageSize = 0)
{
    TBytes b;
    b.U32(40).I32(width).I32(height).U16(1).U16(bits).U32(0).U32(imageSize).I32(0).I32(0).U32(0).U32(0);
    return b.Data();
}

inline QByteArray DibBits24(int32_t width, const std::vector<std::vector<uint32_t>>& rowsTopFirst)
{
    TBytes b;
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = (*row)[size_t(x)];
            b.U8(c & 0xFF).U8((c >> 8) & 0xFF).U8((c >> 16) & 0xFF);
        }
        b.Pad(4);
    }
    return b.Data();
}

// An EMF: header, then records; Finish() fills in the sizes and counts.
class TEmf {
public:
    // frame in hundredths of a millimetre; reference device of 10 pixels a
    // millimetre (254 dpi), so a 20 x 10 mm frame is 200 x 100 pixels.
    TEmf(int32_t frameRight = 2000, int32_t frameBottom = 1000, uint16_t handles = 16)
        : FFrameRight(frameRight), FFrameBottom(frameBottom), FHandles(handles)
    {
    }
    // Another reference device: pixels in 100 mm (1000 is 254 dpi).
    TEmf& Device(int32_t pixelsIn100mm)
    {
        FDevicePixels = pixelsIn100mm;
        return *this;
    }

    TEmf& Record(uint32_t type, const QByteArray& params)
    {
        TBytes r;
        r.U32(type).U32(uint32_t(8 + params.size())).Append(params);
        FRecords.Append(r.Data());
        FOffsets.push_back(uint32_t(88 + FRecords.Size() - r.Size()));
        ++FCount;
        return *this;
    }
    TEmf& Record(uint32_t type, std::initializer_list<int32_t> values)
    {
        TBytes p;
        for (int32_t v : values)
            p.I32(v);
        return Record(type, p.Data());
    }
    // An EMF+ comment carrying the given EMF+ records.
    TEmf& Plus(const QByteArray& plusRecords)
    {
        TBytes p;
        p.U32(uint32_t(4 + plusRecords.size())).U32(0x2B464D45).Append(plusRecords);
        return Record(70, p.Data());
    }

    QByteArray Finish()
    {
        Record(14, {0, 16, 20});  // EMR_EOF
        TBytes h;
        h.U32(1).U32(88);
        h.I32s({0, 0, 199, 99});                        // bounds
        h.I32s({0, 0, FFrameRight, FFrameBottom});       // frame
        h.U32(0x464D4520).U32(0x10000).U32(uint32_t(88 + FRecords.Size())).U32(FCount + 1);
        h.U16(FHandles).U16(0).U32(0).U32(0).U32(0);
        h.I32s({FDevicePixels, FDevicePixels, 100, 100});  // device pixels in 100 mm
        return h.Data() + FRecords.Data();
    }
    // Where each record starts in the finished file (after the header).
    const std::vector<uint32_t>& Offsets() const { return FOffsets; }

private:
    int32_t FFrameRight, FFrameBottom;
    uint16_t FHandles;
    int32_t FDevicePixels = 1000;
    TBytes FRecords;
    uint32_t FCount = 0;
    std::vector<uint32_t> FOffsets;
};

// One EMF+ record.
inline QByteArray PlusRecord(uint16_t type, uint16_t flags, const QByteArray& data)
{
    TBytes r;
    QByteArray padded = data;
    while (padded.size() % 4)
        padded.append('\0');
    r.U16(type).U16(flags).U32(uint32_t(12 + padded.size())).U32(uint32_t(padded.size())).Append(padded);
    return r.Data();
}

inline QByteArray PlusHeader(bool dual, uint32_t dpi = 254)
{
    TBytes d;
    d.U32(0xDBC01002).U32(1).U32(dpi).U32(dpi);
    return PlusRecord(0x4001, dual ? 1 : 0, d.Data());
}

// A WMF: placeable or plain header, then records of 16-bit words.
class TWmf {
public:
    TWmf& Record(uint16_t function, std::initializer_list<int16_t> words)
    {
        TBytes p;
        for (int16_t w : words)
            p.I16(w);
        return Record(function, p.Data());
    }
    TWmf& Record(uint16_t function, const QByteArray& params)
    {
        QByteArray padded = params;
        if (padded.size() % 2)
            padded.append('\0');
        TBytes r;
        r.U32(uint32_t(3 + padded.size() / 2)).U16(function).Append(padded);
        FBody.Append(r.Data());
        return *this;
    }
    QByteArray Finish(bool placeable, int16_t right, int16_t bottom, uint16_t inch, uint16_t objects)
    {
        TBytes body = FBody;
        body.U32(3).U16(0);  // META_EOF
        TBytes s;
        if (placeable) {
            s.U32(0x9AC6CDD7).U16(0).I16s({0, 0, right, bottom}).U16(inch).U32(0).U16(0);
        }
        s.U16(1).U16(9).U16(0x0300).U32(uint32_t(9 + body.Size() / 2)).U16(objects).U32(64).U16(0);
        return s.Data() + body.Data();
    }

private:
    TBytes FBody;
};

}  // namespace metafile_bytes
