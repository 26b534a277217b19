#pragma once

#include "platform/vcl/font_styles.h"
#include "platform/vcl/streams.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

// The value-type tag that starts every value of a data file or stream record.
enum TValueType : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// The message of a value whose tag the reading operation does not accept.
inline constexpr const char* SInvalidPropertyValue = "Ungültiger Eigenschaftswert";

// The 10-byte 80-bit extended float: 64-bit significand with an explicit
// integer bit, then sign and 15-bit exponent biased by 16383.
void DoubleToExtended(double value, unsigned char bytes[10]);
// Rounds to the nearest double, halves to even; too large gives infinity.
double ExtendedToDouble(const unsigned char bytes[10]);

// Common ground of writer and reader: the stream and the buffer between.
// Not a TObject: the writer's destructor may raise its write error.
class TFiler {
public:
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;

protected:
    TFiler(TStream& stream, int bufSize);
    ~TFiler() = default;

    TStream& FStream;
    QByteArray FBuffer;
    int FBufPos = 0;
    int FBufEnd = 0;
};

// Writes values to a stream, buffered. The buffer is written out by
// FlushBuffer and when the writer is destroyed; a failing write raises
// "Stream-Schreibfehler" (from the destructor only when no other exception
// is on its way, otherwise that one wins).
class TWriter : public TFiler {
public:
    explicit TWriter(TStream& stream, int bufSize = 4096);
    ~TWriter() noexcept(false);

    void FlushBuffer();
    // Where the next value goes in the stream.
    int64_t Position() const;

    void Write(const void* buffer, int64_t count);
    void WriteValue(TValueType value);

    void WriteBoolean(bool value);
    void WriteInteger(int32_t value);
    void WriteInteger(int64_t value);
    // Unsigned 32-bit values take the 64-bit form: FF000000 is a vaInt64.
    void WriteInteger(uint32_t value) { WriteInteger(static_cast<int64_t>(value)); }
    void WriteFloat(double value);
    void WriteDate(double value);
    void WriteString(const QString& value);
    void WriteChar(QChar value);

private:
    template <typename T>
    void WriteNumber(T value);

    int FUncaught;
};

// Reads values from a stream, buffered. When the reader is destroyed the
// stream is set back to stand right after the last byte consumed, so raw
// data behind the values can be read from the stream afterwards.
//
// Every length or count read from the stream is checked against the bytes
// that remain before anything is allocated; a bad one raises
// "Stream-Lesefehler" like reading past the end does.
class TReader : public TFiler {
public:
    explicit TReader(TStream& stream, int bufSize = 4096);
    ~TReader();

    // Where the next value starts in the stream.
    int64_t Position() const;
    // Bytes between Position and the end of the stream.
    int64_t Remaining() const;
    // Raises "Stream-Lesefehler" unless count lies in 0..Remaining.
    void CheckAvailable(int64_t count) const;
    // A stored count of records that take at least minRecordSize bytes each:
    // "Stream-Lesefehler" when it is negative or more than the bytes left hold.
    int32_t ReadCount(int64_t minRecordSize);

    void Read(void* buffer, int64_t count);
    // count raw bytes, checked against what remains before allocating.
    QByteArray ReadBytes(int64_t count);

    TValueType ReadValue();
    TValueType NextValue();
    void CheckValue(TValueType value);
    void SkipValue();

    bool ReadBoolean();
    int32_t ReadInteger();
    int64_t ReadInt64();
    double ReadFloat();
    double ReadDate();
    QString ReadString();
    QChar ReadChar();

private:
    template <typename T>
    T ReadNumber();
    // Makes at least one unread byte available; false at the end of the stream.
    bool FillBuffer();
    void SkipBytes(int64_t count);
    void SkipValue(int depth);
    // A 4-byte length checked to lie in 0..Remaining / unitSize.
    int32_t ReadLength(int unitSize);
    [[noreturn]] static void ValueError();
};

[[noreturn]] void RaiseReadError();

// An Integer holding the ordinal of an enumeration of Count values; any
// other value raises "Stream-Lesefehler".
int32_t ReadOrdinal(TReader& reader, int32_t count);

// A Float that lies in Min..Max; NaN, an infinity or a value outside the
// range raises "Stream-Lesefehler".
double ReadFloatInRange(TReader& reader, double Min, double Max);
// A Float kept as a Single: any finite Single; NaN, infinity and values
// beyond the Single range raise "Stream-Lesefehler".
float ReadFiniteSingle(TReader& reader);
// A Float kept as a Single within low..high (what the editors allow);
// anything else, NaN included, raises "Stream-Lesefehler".
float ReadSingleIn(TReader& reader, float low, float high);

// A Float kept as a Single within low..high, refused as the reader refuses
// a value its property cannot take: anything else, NaN included, raises
// "Ungültiger Eigenschaftswert".
float ReadSingleValueIn(TReader& reader, float low, float high);

// Bold and italic as two Booleans; underline and strike-out are not stored.
void WriteFontStyleFlags(TWriter& writer, TFontStyles style);
TFontStyles ReadFontStyleFlags(TReader& reader);

// The element count (smallest integer tag), then every element as a float;
// reading checks each element like ReadSingleIn.
void WriteSingleArray(TWriter& writer, const std::vector<float>& values);
std::vector<float> ReadSingleArray(TReader& reader, float low = std::numeric_limits<float>::lowest(),
                                   float high = std::numeric_limits<float>::max());

// A binary value of the whole stream: the tag, the size as 4 bytes, the bytes.
void WriteMemoryStream(TWriter& writer, TMemoryStream& stream);
// Reads one byte; on vaBinary fills stream (created when there is none) with
// the bytes, positioned at 0. Any other byte frees stream and leaves it null.
void ReadMemoryStream(TReader& reader, std::unique_ptr<TMemoryStream>& stream);
