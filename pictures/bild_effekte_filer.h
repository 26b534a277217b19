#pragma once

// How the effects read and write their parameters. Values that would make
// an operation divide by zero, loop without end or index below its table
// are raised to 1; sizes beyond what the effect frames offer, strengths far
// beyond the older maxima and floats that are no finite number are damaged
// input.

#include "base/filer.h"
#include "platform/gdiplus/gp_types.h"

#include <cmath>
#include <cstdint>

namespace bild_effekte {

// The largest strength read from a record: ten times the frames' maximum,
// so the older layouts' strengths above 100 still count.
constexpr int32_t MaxStaerke = 1000;
// The largest window sizes the frames offer.
constexpr int32_t MaxMatrixSize = 17;
constexpr int32_t MaxFuzzySize = 19;
constexpr int32_t MaxOilFilterSize = 15;

// A byte field keeps the low 8 bits of the Integer read.
inline uint8_t ReadByte(TReader& Reader)
{
    return uint8_t(Reader.ReadInteger());
}

// Colours are stored as the Int64 of the unsigned 32-bit value.
inline ARGB ReadColor(TReader& Reader)
{
    return ARGB(uint64_t(Reader.ReadInt64()));
}

inline void WriteColor(TWriter& Writer, ARGB Color)
{
    Writer.WriteInteger(int64_t(Color));
}

// A window or block size: below 1 raised to 1, above Max damaged.
inline int32_t ReadSize(TReader& Reader, int32_t Max)
{
    const int32_t value = Reader.ReadInteger();
    if (value > Max)
        RaiseReadError();
    return value < 1 ? 1 : value;
}

// A byte size: its low 8 bits, 0 raised to 1, above Max damaged.
inline uint8_t ReadByteSize(TReader& Reader, int32_t Max)
{
    const uint8_t value = ReadByte(Reader);
    if (value > Max)
        RaiseReadError();
    return value < 1 ? 1 : value;
}

inline int32_t ReadStaerke(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    if (value > MaxStaerke)
        RaiseReadError();
    return value;
}

inline double ReadFinite(TReader& Reader)
{
    const double value = Reader.ReadFloat();
    if (!std::isfinite(value))
        RaiseReadError();
    return value;
}

}  // namespace bild_effekte
