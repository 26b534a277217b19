/*
 * Reads and writes a tagged binary value format over a TStream: values are a one-byte TValueType
 * tag followed by a little-endian payload. TWriter picks the smallest tag that holds each value
 * and gathers bytes in the buffer it inherits from TFiler, passing them to the stream when the
 * buffer is full, on FlushBuffer and on destruction. TReader refills the same kind of buffer on
 * demand, peeks at tags with NextValue, and checks every length it reads against Remaining before
 * allocating or skipping. Floats cross the stream as 10-byte extended values through the
 * conversion pair here, and the free functions at the end build range-checked and composite values
 * on top of both classes.
 */
#include "base/filer.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/exceptions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

namespace {

// Floor for the buffer size a caller passes, so a zero or negative bufSize still gives a usable
// buffer.
constexpr int MinBufferSize = 16;
// Lists and collections nest; a crafted stream must not exhaust the stack.
constexpr int MaxSkipDepth = 1000;

// The explicit integer bit at the top of an extended significand; a normal extended value always
// has it set.
constexpr uint64_t IntegerBit = uint64_t(1) << 63;

// m shifted right by shift bits, rounded to nearest with halves to even.
uint64_t ShiftRightRounded(uint64_t m, int shift)
{
    // A shift of zero or less leaves the value unchanged; more than 64 bits shifts everything out,
    // and even the rounding cannot reach one.
    if (shift <= 0)
        return m;
    if (shift > 64)
        return 0;
    // A shift by 64 is undefined in C++, so that case is spelled out: nothing is kept and the
    // whole value is the remainder.
    const uint64_t kept = shift == 64 ? 0 : m >> shift;
    const uint64_t rest = shift == 64 ? m : m & ((uint64_t(1) << shift) - 1);
    const uint64_t half = uint64_t(1) << (shift - 1);
    // Compares the dropped bits with half a unit: m=11, shift=2 keeps 2 with rest 3 > 2, giving 3;
    // m=10 keeps 2 with rest 2 == half and 2 even, giving 2; m=14 keeps 3 with rest 2, giving 4.
    if (rest > half || (rest == half && (kept & 1) != 0))
        return kept + 1;
    return kept;
}

}  // namespace

void RaiseReadError()
{
    // Every structural fault in this file reports through here, so bad data, a bad length and an
    // early end of stream all give the same read error.
    throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
}

double ReadFloatInRange(TReader& reader, double Min, double Max)
{
    // Any tag that ReadFloat accepts works here, integers included, so a stored 5 passes a 0..10
    // range.
    const double value = reader.ReadFloat();
    // Written so that NaN fails as well.
    if (!(value >= Min && value <= Max))
        RaiseReadError();
    return value;
}

float ReadSingleIn(TReader& reader, float low, float high)
{
    // The range is checked in double before narrowing, so with bounds inside the float range the
    // cast cannot overflow.
    return static_cast<float>(ReadFloatInRange(reader, low, high));
}

float ReadSingleValueIn(TReader& reader, float low, float high)
{
    const double value = reader.ReadFloat();
    // Same check as ReadSingleIn but with the invalid-value message, so callers can tell a value
    // out of range from a damaged stream.
    if (!(value >= low && value <= high))
        throw EReadError(QString::fromUtf8(SInvalidPropertyValue));
    return static_cast<float>(value);
}

float ReadFiniteSingle(TReader& reader)
{
    // Both bounds are finite, so infinities and NaN fail the range check.
    return ReadSingleIn(reader, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

int32_t ReadOrdinal(TReader& reader, int32_t count)
{
    const int32_t value = reader.ReadInteger();
    // Accepts 0..count-1: with count 3 the values 0, 1 and 2 pass and 3 or -1 raise; a count of
    // zero or less rejects everything.
    if (value < 0 || value >= count)
        RaiseReadError();
    return value;
}

// Byte layout: bytes 0..7 the significand low byte first, bytes 8..9 the sign and biased exponent.
// For 1.0 the exponent field is 1023, giving biased 16383 and significand IntegerBit, so bytes 8
// and 9 are 0xFF and 0x3F.
void DoubleToExtended(double value, unsigned char bytes[10])
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);

    uint64_t significand = 0;
    int biased = 0;
    // Infinity keeps only the integer bit; NaN also sets bit 62 so it stays a NaN, with the
    // double's payload moved up by 11 bits.
    if (exponent == 0x7FF) {
        biased = 0x7FFF;
        significand = fraction == 0 ? IntegerBit : (IntegerBit | (uint64_t(1) << 62) | (fraction << 11));
    } else if (exponent != 0) {
        // Rebias from the double's 1023 to the extended 16383 and move the 52 fraction bits to
        // just below the integer bit.
        biased = exponent - 1023 + 16383;
        significand = IntegerBit | (fraction << 11);
    } else if (fraction != 0) {
        // A subnormal double is a normal extended.
        const int shift = std::countl_zero(fraction);
        significand = fraction << shift;
        // The subnormal is fraction*2^-1074; shifting its top bit to bit 63 makes it
        // significand*2^(-1074-shift), and with the 63-bit offset of the extended format the
        // unbiased exponent is -1011-shift. The smallest subnormal has fraction 1, shift 63,
        // biased 15309. Zero falls through with everything zero except the sign.
        biased = -1011 - shift + 16383;
    }
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(significand >> (8 * i));
    // The sign bit is ORed into the exponent word so the two bytes written after the significand
    // carry both.
    const uint16_t top = static_cast<uint16_t>((negative ? 0x8000 : 0) | biased);
    bytes[8] = static_cast<unsigned char>(top & 0xFF);
    bytes[9] = static_cast<unsigned char>(top >> 8);
}

double ExtendedToDouble(const unsigned char bytes[10])
{
    uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    const uint16_t top = static_cast<uint16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = (top & 0x8000) != 0;
    const int biased = top & 0x7FFF;
    const double sign = negative ? -1.0 : 1.0;

    if (biased == 0x7FFF) {
        // The integer bit is shifted out so that only the fraction decides between infinity and
        // NaN, whichever way the integer bit is set; a NaN comes back without its sign or payload.
        if ((significand << 1) == 0)
            return sign * std::numeric_limits<double>::infinity();
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (significand == 0)
        return negative ? -0.0 : 0.0;

    // value = significand * 2^(e - 63) with the exponent of a denormal being 1.
    int e = (biased == 0 ? 1 : biased) - 16383;
    const int lead = std::countl_zero(significand);
    // Normalizing moves the top set bit to bit 63, so denormal and unnormal encodings are handled
    // the same way as normal ones.
    significand <<= lead;
    e -= lead;
    // Above the double's largest exponent the value becomes a signed infinity.
    if (e > 1023)
        return sign * std::numeric_limits<double>::infinity();
    if (e >= -1022) {
        // Keeps the top 53 bits, rounded; if rounding gives 2^53, ldexp still yields the right
        // power of two, or infinity at the top of the range.
        const uint64_t m53 = ShiftRightRounded(significand, 11);
        return sign * std::ldexp(static_cast<double>(m53), e - 52);
    }
    // Below the normal range the result is counted in units of 2^-1074: value =
    // significand*2^(e-63) = sub*2^-1074 requires a shift of -1011-e. For e = -1030 that is 19
    // bits, and values that round to zero come back as a signed zero.
    const uint64_t sub = ShiftRightRounded(significand, 11 + (-1022 - e));
    return sign * std::ldexp(static_cast<double>(sub), -1074);
}

// The buffer is a QByteArray of fixed size; bufSize 0 gives 16 bytes, bufSize 4096 gives 4096.
TFiler::TFiler(TStream& stream, int bufSize)
    : FStream(stream), FBuffer(std::max(bufSize, MinBufferSize), '\0')
{
}

// ---------------------------------------------------------------- writer

TWriter::TWriter(TStream& stream, int bufSize)
    : TFiler(stream, bufSize), FUncaught(std::uncaught_exceptions())
{
}

// Throwing from a destructor while another exception unwinds the stack would terminate the
// program, so in that case a failing flush is swallowed and the exception already on its way wins.
TWriter::~TWriter() noexcept(false)
{
    // Counting uncaught exceptions, compared with the count at construction, tells a destruction
    // caused by unwinding from one inside a catch handler.
    if (std::uncaught_exceptions() > FUncaught) {
        try {
            FlushBuffer();
        } catch (...) {
        }
        return;
    }
    FlushBuffer();
}

void TWriter::FlushBuffer()
{
    const int count = FBufPos;
    // The position is reset before writing so that if WriteBuffer throws, the destructor does not
    // send the same bytes again.
    FBufPos = 0;
    if (count > 0)
        FStream.WriteBuffer(FBuffer.constData(), count);
}

int64_t TWriter::Position() const
{
    // Bytes still in the buffer count as written, so the position is where the next value will
    // land in the stream.
    return FStream.Position() + FBufPos;
}

void TWriter::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return;
    // If the data does not fit in what is left, pending bytes go out first so the stream keeps the
    // order of the writes.
    if (count > FBuffer.size() - FBufPos)
        FlushBuffer();
    // Blocks as large as the buffer go straight to the stream after that flush. With 4096 bytes,
    // 4000 of them used, a 200-byte write flushes and then copies, while a 5000-byte write flushes
    // and then writes directly.
    if (count >= FBuffer.size()) {
        FStream.WriteBuffer(buffer, count);
        return;
    }
    std::memcpy(FBuffer.data() + FBufPos, buffer, count);
    FBufPos += static_cast<int>(count);
}

template <typename T>
void TWriter::WriteNumber(T value)
{
    using U = std::conditional_t<sizeof(T) == 1, uint8_t,
              std::conditional_t<sizeof(T) == 2, uint16_t,
              std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    // Working on the unsigned bit pattern makes the output little-endian on any host and lets
    // doubles use the same path.
    const U raw = std::bit_cast<U>(value);
    unsigned char bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
    Write(bytes, sizeof(T));
}

void TWriter::WriteValue(TValueType value)
{
    WriteNumber<uint8_t>(value);
}

void TWriter::WriteBoolean(bool value)
{
    WriteValue(value ? vaTrue : vaFalse);
}

void TWriter::WriteInteger(int32_t value)
{
    // The smallest tag that holds the value is chosen: 100 takes vaInt8 and one byte, 200 takes
    // vaInt16 and two bytes, 70000 takes vaInt32 and four bytes.
    if (value >= -128 && value <= 127) {
        WriteValue(vaInt8);
        WriteNumber<int8_t>(static_cast<int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(vaInt16);
        WriteNumber<int16_t>(static_cast<int16_t>(value));
    } else {
        WriteValue(vaInt32);
        WriteNumber<int32_t>(value);
    }
}

void TWriter::WriteInteger(int64_t value)
{
    // Values that fit 32 bits take the shorter tags, so vaInt64 appears only for values outside
    // the int32 range.
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
        WriteInteger(static_cast<int32_t>(value));
        return;
    }
    WriteValue(vaInt64);
    WriteNumber<int64_t>(value);
}

void TWriter::WriteFloat(double value)
{
    unsigned char bytes[10];
    // Floats are always written in the 10-byte extended form, never as vaDouble or vaSingle, which
    // the reader still accepts.
    DoubleToExtended(value, bytes);
    WriteValue(vaExtended);
    Write(bytes, sizeof bytes);
}

void TWriter::WriteDate(double value)
{
    WriteValue(vaDate);
    // Dates are kept as a raw 8-byte double after their tag, not as an extended value.
    WriteNumber<double>(value);
}

void TWriter::WriteString(const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    const qsizetype units = value.size();
    if (utf8.size() > std::numeric_limits<int32_t>::max())
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));

    // UTF-16 is chosen when it is no longer than UTF-8: "é" is 2 UTF-8 bytes for 1 unit, and "€"
    // is 3 bytes, so both take vaWString, while "aé" is 3 bytes for 2 units and takes UTF-8. An
    // empty string passes 0 >= 0 and is written as a vaWString of length zero.
    if (utf8.size() >= 2 * units) {
        WriteValue(vaWString);
        WriteNumber<int32_t>(static_cast<int32_t>(units));
        for (const QChar c : value)
            WriteNumber<uint16_t>(c.unicode());
        return;
    }
    // Pure ASCII reads back the same through the reader's ANSI path, so it can use the single-byte
    // tags; anything else keeps its UTF-8 tag.
    const bool ascii = std::none_of(utf8.cbegin(), utf8.cend(),
                                    [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    if (!ascii) {
        WriteValue(vaUTF8String);
        WriteNumber<int32_t>(static_cast<int32_t>(utf8.size()));
    } else if (utf8.size() <= 255) {
        WriteValue(vaString);
        WriteNumber<uint8_t>(static_cast<uint8_t>(utf8.size()));
    } else {
        WriteValue(vaLString);
        WriteNumber<int32_t>(static_cast<int32_t>(utf8.size()));
    }
    Write(utf8.constData(), utf8.size());
}

void TWriter::WriteChar(QChar value)
{
    // A character is stored as a one-unit string; ReadChar accepts only a string of exactly one
    // unit.
    WriteString(QString(value));
}

// ---------------------------------------------------------------- reader

TReader::TReader(TStream& stream, int bufSize)
    : TFiler(stream, bufSize)
{
}

// The stream has been read ahead by the unread part of the buffer; seeking back by that negative
// amount leaves it right after the last byte consumed.
TReader::~TReader()
{
    // Give back what was buffered but not consumed.
    if (FBufEnd != FBufPos)
        FStream.Seek(FBufPos - FBufEnd, TSeekOrigin::soCurrent);
}

int64_t TReader::Position() const
{
    // The stream has run ahead by the bytes still unread in the buffer, so those are subtracted.
    return FStream.Position() - (FBufEnd - FBufPos);
}

int64_t TReader::Remaining() const
{
    return (FBufEnd - FBufPos) + FStream.Remaining();
}

void TReader::CheckAvailable(int64_t count) const
{
    // A negative count is refused as well, so lengths taken from the stream can be passed in
    // unchecked.
    if (count < 0 || count > Remaining())
        RaiseReadError();
}

int32_t TReader::ReadCount(int64_t minRecordSize)
{
    const int32_t count = ReadInteger();
    if (count < 0)
        RaiseReadError();
    // The product is computed in 64 bits: 1000 records of at least 8 bytes need 8000 bytes left,
    // otherwise the read fails before anything is allocated for them.
    CheckAvailable(minRecordSize * count);
    return count;
}

bool TReader::FillBuffer()
{
    // Unread bytes are kept; the stream is only read once the buffer has been used up, so FBufPos
    // can reset to 0 without losing data.
    if (FBufPos < FBufEnd)
        return true;
    const int64_t n = FStream.Read(FBuffer.data(), FBuffer.size());
    FBufPos = 0;
    // A negative result from the stream is treated like the end of the stream.
    FBufEnd = static_cast<int>(std::max<int64_t>(n, 0));
    return FBufEnd > 0;
}

void TReader::Read(void* buffer, int64_t count)
{
    if (count < 0)
        RaiseReadError();
    auto* out = static_cast<char*>(buffer);
    // Most values lie whole in the buffer.
    if (count <= FBufEnd - FBufPos) {
        std::memcpy(out, FBuffer.constData() + FBufPos, count);
        FBufPos += static_cast<int>(count);
        return;
    }
    while (count > 0) {
        // With the buffer empty, a large request is read straight into the destination instead of
        // going through the buffer piece by piece.
        if (FBufPos == FBufEnd && count >= FBuffer.size()) {
            FStream.ReadBuffer(out, count);
            return;
        }
        if (!FillBuffer())
            RaiseReadError();
        const int64_t n = std::min<int64_t>(count, FBufEnd - FBufPos);
        std::memcpy(out, FBuffer.constData() + FBufPos, n);
        FBufPos += static_cast<int>(n);
        out += n;
        count -= n;
    }
}

QByteArray TReader::ReadBytes(int64_t count)
{
    CheckAvailable(count);
    // CheckAvailable runs first, so a huge or negative length from the stream raises before the
    // allocation.
    QByteArray bytes(count, Qt::Uninitialized);
    Read(bytes.data(), count);
    return bytes;
}

template <typename T>
T TReader::ReadNumber()
{
    using U = std::conditional_t<sizeof(T) == 1, uint8_t,
              std::conditional_t<sizeof(T) == 2, uint16_t,
              std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    unsigned char bytes[sizeof(T)];
    Read(bytes, sizeof(T));
    U raw = 0;
    // The inner cast keeps the shift in U; for one- and two-byte types the shift would otherwise
    // be done on int.
    for (size_t i = 0; i < sizeof(T); ++i)
        raw |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    return std::bit_cast<T>(raw);
}

void TReader::ValueError()
{
    throw EReadError(QString::fromUtf8(SInvalidPropertyValue));
}

TValueType TReader::ReadValue()
{
    return static_cast<TValueType>(ReadNumber<uint8_t>());
}

TValueType TReader::NextValue()
{
    if (!FillBuffer())
        RaiseReadError();
    // Only peeks: the tag stays in the buffer, which lets CheckValue consume it just by advancing
    // FBufPos.
    return static_cast<TValueType>(static_cast<uint8_t>(FBuffer[FBufPos]));
}

void TReader::CheckValue(TValueType value)
{
    if (NextValue() != value) {
        // A wrong value is skipped as a whole before the error, so a caller that catches it stands
        // at the next value.
        SkipValue();
        ValueError();
    }
    ++FBufPos;
}

int32_t TReader::ReadLength(int unitSize)
{
    const int32_t length = ReadNumber<int32_t>();
    // The length has no tag of its own: it is four raw bytes. The product is widened to 64 bits,
    // so a length of 2^30 with unitSize 2 compares correctly.
    if (length < 0 || static_cast<int64_t>(length) * unitSize > Remaining())
        RaiseReadError();
    return length;
}

void TReader::SkipBytes(int64_t count)
{
    CheckAvailable(count);
    // Bytes already in the buffer are used first; only the rest is skipped by seeking the stream,
    // which CheckAvailable has shown to be long enough.
    const int64_t inBuffer = std::min<int64_t>(count, FBufEnd - FBufPos);
    FBufPos += static_cast<int>(inBuffer);
    if (count > inBuffer)
        FStream.Seek(count - inBuffer, TSeekOrigin::soCurrent);
}

void TReader::SkipValue()
{
    SkipValue(0);
}

void TReader::SkipValue(int depth)
{
    // Each nesting level of lists and collections adds one, so a stream nested deeper than 1000
    // levels raises instead of running out of stack.
    if (depth > MaxSkipDepth)
        RaiseReadError();
    switch (ReadValue()) {
    case vaList:
        // List items are skipped until the closing vaNull, which is then consumed too.
        while (NextValue() != vaNull)
            SkipValue(depth + 1);
        ReadValue();
        break;
    case vaInt8: SkipBytes(1); break;
    case vaInt16: SkipBytes(2); break;
    case vaInt32:
    case vaSingle: SkipBytes(4); break;
    case vaExtended: SkipBytes(10); break;
    case vaString:
    // These types carry a one-byte length and then that many bytes.
    case vaIdent: SkipBytes(ReadNumber<uint8_t>()); break;
    case vaBinary:
    case vaLString:
    case vaUTF8String: SkipBytes(ReadLength(1)); break;
    case vaWString: SkipBytes(2 * static_cast<int64_t>(ReadLength(2))); break;
    case vaSet:
        // A set is a series of one-byte-length names ended by a zero length byte.
        for (uint8_t length = ReadNumber<uint8_t>(); length != 0; length = ReadNumber<uint8_t>())
            SkipBytes(length);
        break;
    case vaCollection:
        // Items: an optional index, a list tag, then (name, value) pairs up
        // to a vaNull; the collection ends with a vaNull of its own.
        while (NextValue() != vaNull) {
            const TValueType next = NextValue();
            // An integer tag here is the optional item index; any other tag is taken to be the
            // item's list tag.
            if (next == vaInt8 || next == vaInt16 || next == vaInt32)
                SkipValue(depth + 1);
            // Skips the item's one-byte list tag without checking its value.
            SkipBytes(1);
            while (NextValue() != vaNull) {
                SkipBytes(ReadNumber<uint8_t>());
                SkipValue(depth + 1);
            }
            ReadValue();
        }
        ReadValue();
        break;
    case vaCurrency:
    case vaDate:
    case vaInt64:
    case vaDouble: SkipBytes(8); break;
    default: break;  // vaNull, vaFalse, vaTrue, vaNil and unknown tags have no payload
    }
}

bool TReader::ReadBoolean()
{
    // The tag has been consumed already when ValueError raises for any tag other than vaFalse and
    // vaTrue.
    switch (ReadValue()) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: ValueError();
    }
}

int32_t TReader::ReadInteger()
{
    switch (ReadValue()) {
    case vaInt8: return ReadNumber<int8_t>();
    case vaInt16: return ReadNumber<int16_t>();
    case vaInt32: return ReadNumber<int32_t>();
    default: ValueError();
    }
}

int64_t TReader::ReadInt64()
{
    // Anything other than vaInt64 is left to ReadInteger, which accepts the three shorter integer
    // tags and raises on the rest.
    if (NextValue() != vaInt64)
        return ReadInteger();
    ReadValue();
    return ReadNumber<int64_t>();
}

double TReader::ReadFloat()
{
    // Extended and double values are decoded here; any other tag goes to ReadInt64, so integer
    // tags are read as floats while vaSingle, strings and the rest raise there.
    switch (NextValue()) {
    case vaExtended: {
        ReadValue();
        unsigned char bytes[10];
        Read(bytes, sizeof bytes);
        return ExtendedToDouble(bytes);
    }
    case vaDouble:
        ReadValue();
        return ReadNumber<double>();
    default:
        return static_cast<double>(ReadInt64());
    }
}

double TReader::ReadDate()
{
    // A date is a vaDate double or any integer tag, read as a whole number of days.
    if (NextValue() != vaDate)
        return static_cast<double>(ReadInt64());
    ReadValue();
    return ReadNumber<double>();
}

QString TReader::ReadString()
{
    switch (ReadValue()) {
    case vaString:
        // Byte strings go through the ANSI codec; only vaUTF8String is decoded as UTF-8. vaIdent
        // is refused, like every other tag.
        return AnsiToString(ReadBytes(ReadNumber<uint8_t>()));
    case vaLString:
        return AnsiToString(ReadBytes(ReadLength(1)));
    case vaUTF8String:
        return QString::fromUtf8(ReadBytes(ReadLength(1)));
    case vaWString: {
        const int32_t units = ReadLength(2);
        const QByteArray bytes = ReadBytes(2 * static_cast<int64_t>(units));
        QString text(units, Qt::Uninitialized);
        for (int32_t i = 0; i < units; ++i)
            text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i])
                                                  | static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        return text;
    }
    default:
        ValueError();
    }
}

QChar TReader::ReadChar()
{
    const QString text = ReadString();
    // Both an empty string and a longer one are refused.
    if (text.size() != 1)
        ValueError();
    return text[0];
}

// ---------------------------------------------------------------- shared routines

void WriteFontStyleFlags(TWriter& writer, TFontStyles style)
{
    // The order is part of the format: bold first, then italic, as ReadFontStyleFlags reads them.
    writer.WriteBoolean(style.Contains(fsBold));
    writer.WriteBoolean(style.Contains(fsItalic));
}

TFontStyles ReadFontStyleFlags(TReader& reader)
{
    TFontStyles style;
    // Only bold and italic are ever set; every other style comes back unset.
    if (reader.ReadBoolean())
        style.Include(fsBold);
    if (reader.ReadBoolean())
        style.Include(fsItalic);
    return style;
}

void WriteSingleArray(TWriter& writer, const std::vector<float>& values)
{
    // The count is written with the smallest integer tag, and every element then takes 11 bytes:
    // the extended tag and its 10 bytes.
    writer.WriteInteger(static_cast<int64_t>(values.size()));
    for (const float value : values)
        writer.WriteFloat(value);
}

std::vector<float> ReadSingleArray(TReader& reader, float low, float high)
{
    const int32_t count = reader.ReadInteger();
    // The shortest element (an 8-bit integer) takes two bytes.
    if (count < 0)
        RaiseReadError();
    // Every element needs at least a tag and one payload byte, so 100 elements need 200 bytes left
    // before the vector is made.
    reader.CheckAvailable(2 * static_cast<int64_t>(count));
    std::vector<float> values(count);
    for (float& value : values)
        value = ReadSingleIn(reader, low, high);
    return values;
}

void WriteMemoryStream(TWriter& writer, TMemoryStream& stream)
{
    const int64_t size = stream.Size();
    // The size is checked before anything is written, so a stream that is too large leaves no
    // partial value behind.
    if (size > std::numeric_limits<int32_t>::max())
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    writer.WriteValue(vaBinary);
    const int32_t size32 = static_cast<int32_t>(size);
    // Four bytes low first, the layout ReadLength and ReadMemoryStream expect, written without an
    // integer tag.
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(size32), static_cast<unsigned char>(size32 >> 8),
        static_cast<unsigned char>(size32 >> 16), static_cast<unsigned char>(size32 >> 24)};
    writer.Write(bytes, 4);
    writer.Write(stream.Memory(), size);
}

void ReadMemoryStream(TReader& reader, std::unique_ptr<TMemoryStream>& stream)
{
    // Whatever byte was read is consumed; a value that is not vaBinary is not skipped.
    if (reader.ReadValue() != vaBinary) {
        stream.reset();
        return;
    }
    unsigned char bytes[4];
    reader.Read(bytes, 4);
    const int32_t size = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8
                                              | static_cast<uint32_t>(bytes[2]) << 16
                                              | static_cast<uint32_t>(bytes[3]) << 24);
    // A negative size, from a top byte of 0x80 or more, raises here just like a size larger than
    // what is left.
    reader.CheckAvailable(size);
    // An existing stream is reused and resized rather than replaced.
    if (!stream)
        stream = std::make_unique<TMemoryStream>();
    stream->SetSize(size);
    reader.Read(stream->Memory(), size);
    // Rewound so the caller can read the data from the start.
    stream->SetPosition(0);
}
