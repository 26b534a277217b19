/*
 * Tests the tagged value stream of base/filer.h: TWriter encodes values through a buffer into a
 * stream, and TReader decodes them, each value being a one-byte tag followed by its payload.
 * Expected byte strings pin down which tag the writer picks, such as the smallest integer form or
 * the string form by content. Readers are fed those bytes and malformed ones: a tag of the wrong
 * kind raises an EReadError with ValueError, while truncation, out-of-range values and impossible
 * lengths raise one with StreamReadError. Written, Fixture and ReadErrorReading produce writer
 * output, place bytes in a memory stream at position 0, and capture a failed read's message. Later
 * tests check buffering, where both sides must leave the stream right after the last value, and
 * shared routines for font styles, float arrays and memory streams.
 */
#include "base/filer.h"

#include "base/tests/error_message.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/resource.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Read errors are told apart by their exact message text, so these must match the library's
// messages.
const QString ValueError = QStringLiteral("Ungültiger Eigenschaftswert");
const QString StreamReadError = QStringLiteral("Stream-Lesefehler");

// Each int is cut to a char, so values up to 0xFF can be given as plain numbers.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// The writer lives in its own scope so its destructor flushes the buffer before the bytes are
// taken; a small bufSize forces refills.
QByteArray Written(const std::function<void(TWriter&)>& write, int bufSize = 4096)
{
    TMemoryStream stream;
    {
        TWriter writer(stream, bufSize);
        write(writer);
    }
    return stream.Bytes();
}

// A stream holding bytes, positioned at its start.
struct Fixture {
    explicit Fixture(const QByteArray& bytes)
    {
        stream.WriteBytes(bytes);
        stream.SetPosition(0);
    }
    TMemoryStream stream;
};

// When nothing is raised, ErrorMessageOf returns its note, which then shows as the mismatching
// text.
QString ReadErrorReading(const QByteArray& bytes, const std::function<void(TReader&)>& read)
{
    Fixture f(bytes);
    TReader reader(f.stream);
    return ErrorMessageOf<EReadError>([&] { read(reader); });
}

// Caps the address space for a scope so that a large allocation fails with
// std::bad_alloc instead of quietly succeeding.
class AddressSpaceCap {
public:
    // Reads the process's current virtual size from the VmSize line of /proc/self/status, which is
    // given in kB and so multiplied by 1024. It then sets the soft address-space limit to that
    // size plus headroom.
    explicit AddressSpaceCap(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &FOld);
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        rlim_t used = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                used = line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
        rlimit capped = FOld;
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft limit back to FOld.
        capped.rlim_cur = used + headroom;
        setrlimit(RLIMIT_AS, &capped);
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &FOld); }

private:
    rlimit FOld {};
};

}  // namespace

// ---------------------------------------------------------------- integers

struct IntegerCase {
    int64_t value;
    QByteArray bytes;
};

// An integer takes the smallest two's-complement little-endian form that holds it: tag 0x02 one
// byte, 0x03 two, 0x04 four, 0x13 eight. For example, 128 exceeds the one-byte maximum 127, so it
// is 03 80 00, and 70000 = 0x011170 is 04 70 11 01 00.
TEST(FilerIntegerTest, SmallestTagAtEveryBoundaryWrittenAndRead)
{
    const IntegerCase cases[] = {
        {0, Bytes({0x02, 0x00})},
        {100, Bytes({0x02, 0x64})},
        {-1, Bytes({0x02, 0xFF})},
        {127, Bytes({0x02, 0x7F})},
        {-128, Bytes({0x02, 0x80})},
        {128, Bytes({0x03, 0x80, 0x00})},
        {-129, Bytes({0x03, 0x7F, 0xFF})},
        {200, Bytes({0x03, 0xC8, 0x00})},
        {32767, Bytes({0x03, 0xFF, 0x7F})},
        {-32768, Bytes({0x03, 0x00, 0x80})},
        {32768, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
        {-32769, Bytes({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
        {70000, Bytes({0x04, 0x70, 0x11, 0x01, 0x00})},
        {2147483647, Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {-2147483647 - 1, Bytes({0x04, 0x00, 0x00, 0x00, 0x80})},
        {2147483648LL, Bytes({0x13, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00})},
        {-2147483649LL, Bytes({0x13, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF})},
        {std::numeric_limits<int64_t>::min(), Bytes({0x13, 0, 0, 0, 0, 0, 0, 0, 0x80})},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Values that fit 32 bits also go through the int32 overload and ReadInteger; the rest
        // only through ReadInt64.
        const bool fits32 = c.value >= std::numeric_limits<int32_t>::min()
                            && c.value <= std::numeric_limits<int32_t>::max();
        EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(c.value); }), c.bytes);
        if (fits32) {
            EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(static_cast<int32_t>(c.value)); }), c.bytes);
        }

        Fixture f(c.bytes);
        TReader reader(f.stream);
        if (fits32) {
            EXPECT_EQ(reader.ReadInteger(), c.value);
            f.stream.SetPosition(0);
            // A fresh reader is made because the first one may already hold buffered bytes that
            // repositioning the stream would not reset.
            TReader again(f.stream);
            // ReadInt64 accepts the smaller tags too and consumes the whole value.
            EXPECT_EQ(again.ReadInt64(), c.value);
            EXPECT_EQ(again.Remaining(), 0);
        } else {
            EXPECT_EQ(reader.ReadInt64(), c.value);
            EXPECT_EQ(reader.Remaining(), 0);
        }
    }
}

TEST(FilerIntegerTest, OpaqueBlackTakesTheSixtyFourBitForm)
{
    // 0xFF000000 is 4278190080 as unsigned, above the int32 maximum, so the unsigned overload must
    // use the eight-byte tag.
    const uint32_t black = 0xFF000000u;
    const QByteArray bytes = Bytes({0x13, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(black); }), bytes);
    // Below the sign bit an unsigned value is an ordinary small integer.
    EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(uint32_t(0x00FF00FF)); }),
              Bytes({0x04, 0xFF, 0x00, 0xFF, 0x00}));

    Fixture f(bytes);
    {
        TReader reader(f.stream);
        EXPECT_EQ(static_cast<uint32_t>(reader.ReadInt64()), black);
    }
    // The stored value does not fit 32 bits, so ReadInteger rejects it as a bad value.
    EXPECT_EQ(ReadErrorReading(bytes, [](TReader& r) { r.ReadInteger(); }), ValueError);
}

TEST(FilerIntegerTest, ReadIntegerAcceptsOnlyIntegerTags)
{
    for (const int tag : {0, 1, 5, 6, 8, 9, 10, 15, 17, 18, 19, 20, 21}) {
        SCOPED_TRACE(tag);
        // The 16 zero bytes after the tag make sure that reading past the end cannot be the cause,
        // so the error must come from the tag alone.
        QByteArray bytes = Bytes({tag});
        bytes.append(QByteArray(16, '\0'));
        EXPECT_EQ(ReadErrorReading(bytes, [](TReader& r) { r.ReadInteger(); }), ValueError);
    }
}

TEST(FilerIntegerTest, OrdinalsOutsideTheirEnumerationAreReadErrors)
{
    for (const int value : {0, 5}) {
        Fixture f(Bytes({2, value}));
        TReader reader(f.stream);
        // ReadOrdinal(r, 6) accepts 0 to 5.
        EXPECT_EQ(ReadOrdinal(reader, 6), value);
    }
    for (const int value : {6, 0xFF}) {
        SCOPED_TRACE(value);
        // 6 as an 8-bit integer, -1 as an 8-bit integer.
        EXPECT_EQ(ReadErrorReading(Bytes({2, value}), [](TReader& r) { ReadOrdinal(r, 6); }), StreamReadError);
    }
}

// ReadCount(min) accepts a count only if count × min does not exceed the bytes left and the count
// is not negative. A count of 2 at size 2 needs exactly the four bytes left; at size 3 it would
// need six.
TEST(FilerIntegerTest, RecordCountsMustFitTheBytesLeft)
{
    struct Case {
        QByteArray bytes;
        int64_t minRecordSize;
        int32_t expected;  // -1: the read error
    };
    const Case cases[] = {
        {Bytes({2, 0}), 8, 0},
        {Bytes({2, 2, 0, 0, 0, 0}), 2, 2},  // exactly the four bytes left
        {Bytes({2, 2, 0, 0, 0, 0}), 3, -1},
        {Bytes({2, 0xFF}), 0, -1},         // a negative count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString() + " min " + std::to_string(c.minRecordSize));
        if (c.expected < 0) {
            EXPECT_EQ(ReadErrorReading(c.bytes, [&](TReader& r) { r.ReadCount(c.minRecordSize); }), StreamReadError);
            continue;
        }
        Fixture f(c.bytes);
        TReader reader(f.stream);
        EXPECT_EQ(reader.ReadCount(c.minRecordSize), c.expected);
    }
}

TEST(FilerFloatTest, FloatInRangeRejectsValuesOutsideAndNonFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {0.0, -10.0, 10.0}) {
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteFloat(value);
        }
        stream.SetPosition(0);
        TReader reader(stream);
        // The bounds are inclusive: -10 and 10 themselves are accepted.
        EXPECT_EQ(ReadFloatInRange(reader, -10, 10), value);
    }
    // Anything past a bound, either infinity or NaN fails with the stream read error.
    for (const double value : {10.5, -11.0, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(value);
        TMemoryStream stream;
        {
            TWriter writer(stream);
            writer.WriteFloat(value);
        }
        EXPECT_EQ(ReadErrorReading(stream.Bytes(), [](TReader& r) { ReadFloatInRange(r, -10, 10); }),
                  StreamReadError);
    }
}

// ---------------------------------------------------------------- floats

struct ExtendedCase {
    double value;
    QByteArray payload;
};

// Tag 0x05 carries a ten-byte extended float: an 8-byte significand with its leading 1 stored
// explicitly, then 2 bytes of sign and exponent biased by 0x3FFF, all little-endian. For 100 =
// 1.5625 × 2^6 the exponent is 0x3FFF + 6 = 0x4005 and the significand starts 0xC8.
TEST(FilerFloatTest, ExtendedBytesOfTheExamplesWrittenAndRead)
{
    const ExtendedCase cases[] = {
        {1.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {-1.5, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF})},
        {100.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40})},
        {0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {-0.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {0.5, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F})},
        {std::numeric_limits<double>::infinity(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        // The smallest subnormal double is a normal extended: 2^-1074.
        {std::ldexp(1.0, -1074), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
    };
    for (const ExtendedCase& c : cases) {
        SCOPED_TRACE(c.value);
        QByteArray bytes = Bytes({0x05});
        bytes.append(c.payload);
        EXPECT_EQ(Written([&](TWriter& w) { w.WriteFloat(c.value); }), bytes);

        Fixture f(bytes);
        TReader reader(f.stream);
        const double read = reader.ReadFloat();
        EXPECT_EQ(read, c.value);
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is compared separately.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
    }
}

TEST(FilerFloatTest, EveryDoubleSurvivesTheExtendedForm)
{
    const double values[] = {3.141592653589793, -2.718281828459045e-200, 1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min() * 12345.0, -1e-310, 0.1, 45000.75};
    for (const double v : values) {
        unsigned char bytes[10];
        DoubleToExtended(v, bytes);
        // A double's 53 significant bits fill only the top of the 64-bit significand, so the
        // lowest bits stay zero.
        EXPECT_EQ(bytes[0] & 0x07, 0) << v;  // low bits of the significand stay zero
        EXPECT_EQ(ExtendedToDouble(bytes), v);
    }
    unsigned char nanBytes[10];
    DoubleToExtended(std::numeric_limits<double>::quiet_NaN(), nanBytes);
    // NaN never equals itself, so only its NaN-ness is checked.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(nanBytes)));
}

// For 1.0 the last bit a double keeps is 0x800, so 0x400 is exactly half of it. With that bit
// clear the tie stays at 1.0, while at 0xC00 it is set and the tie rounds up to the even 1 +
// 2^-51. 0x3C01 is the biased exponent of 2^-1022, so 52 below it gives 2^-1074.
TEST(FilerFloatTest, ExtendedIsRoundedToTheNearestDoubleHalvesToEven)
{
    struct RoundCase {
        uint64_t significand;
        int exponent;
        double expected;
    } const cases[] = {
        {0x8000000000000400ull, 0x3FFF, 1.0},                                  // tie, stays even
        {0x8000000000000401ull, 0x3FFF, 1.0 + std::ldexp(1.0, -52)},           // above the tie
        {0x8000000000000C00ull, 0x3FFF, 1.0 + std::ldexp(1.0, -51)},           // tie, rounds to even
        {0xFFFFFFFFFFFFFFFFull, 0x3FFF, 2.0},                                  // carries into the exponent
        {0x8000000000000000ull, 0x7FFE, std::numeric_limits<double>::infinity()},  // beyond double
        {0x8000000000000000ull, 0x0001, 0.0},                                  // far below double
        {0x4000000000000000ull, 0x3FFF, 0.5},                                  // unnormal
        {0x8000000000000000ull, 0x3C01 - 52, std::ldexp(1.0, -1074)},          // smallest subnormal
        {0x8000000000000000ull, 0x3C01 - 53, 0.0},                             // half of it: tie to zero
        {0xC000000000000000ull, 0x3C01 - 53, std::ldexp(1.0, -1074)},          // three quarters of it
    };
    for (const RoundCase& c : cases) {
        unsigned char bytes[10];
        // The significand goes in least significant byte first, followed by the exponent word.
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>(c.significand >> (8 * i));
        bytes[8] = static_cast<unsigned char>(c.exponent & 0xFF);
        bytes[9] = static_cast<unsigned char>(c.exponent >> 8);
        EXPECT_EQ(ExtendedToDouble(bytes), c.expected) << std::hex << c.significand << " " << c.exponent;
    }
}

TEST(FilerFloatTest, CheckedSinglesRefuseNonFiniteAndOutOfRangeValues)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // -3.4e38 still fits a float, while 1e300 and -1e39 are beyond its range and count as not
    // finite.
    const struct {
        double value;
        bool finite;   // ReadFiniteSingle takes it
        bool inRange;  // ReadSingleIn(0, 200) takes it
    } cases[] = {
        {0.0, true, true},
        {200.0, true, true},
        {-0.5, true, false},
        {200.5, true, false},
        {-3.4e38, true, false},
        {std::numeric_limits<double>::quiet_NaN(), false, false},
        {Inf, false, false},
        {-Inf, false, false},
        {1e300, false, false},
        {-1e39, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray bytes = Written([&](TWriter& w) { w.WriteFloat(c.value); });
        const auto finite = [](TReader& r) { ReadFiniteSingle(r); };
        const auto inRange = [](TReader& r) { ReadSingleIn(r, 0, 200); };
        if (c.finite) {
            Fixture f(bytes);
            TReader reader(f.stream);
            // The value must come back exactly as its float conversion.
            EXPECT_EQ(ReadFiniteSingle(reader), float(c.value));
        } else {
            EXPECT_EQ(ReadErrorReading(bytes, finite), StreamReadError);
        }
        // Arrays check every element the same way.
        const QByteArray array = Bytes({2, 2, 2, 1}) + bytes;
        // The first element 1 lies inside 0 to 200, so any array failure comes from the tested
        // value.
        if (!c.inRange) {
            EXPECT_EQ(ReadErrorReading(bytes, inRange), StreamReadError);
            EXPECT_EQ(ReadErrorReading(array, [](TReader& r) { ReadSingleArray(r, 0, 200); }), StreamReadError);
        }
        if (!c.finite) {
            EXPECT_EQ(ReadErrorReading(array, [](TReader& r) { ReadSingleArray(r); }), StreamReadError);
        }
    }
}

TEST(FilerFloatTest, ReadFloatAcceptsDoublesAndIntegersButNoSingles)
{
    // The input holds three values: 02 05 is 5, the eight bytes after 0x13 are 2^32, and the eight
    // after 0x15 are the double 1.5.
    Fixture f(Bytes({0x02, 0x05, 0x13, 0, 0, 0, 0, 1, 0, 0, 0, 0x15, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    TReader reader(f.stream);
    EXPECT_EQ(reader.ReadFloat(), 5.0);
    EXPECT_EQ(reader.ReadFloat(), 4294967296.0);
    EXPECT_EQ(reader.ReadFloat(), 1.5);

    // Tags 0x0F and 0x10 are refused by ReadFloat, and an extended float is refused by
    // ReadInteger.
    EXPECT_EQ(ReadErrorReading(Bytes({0x0F, 0, 0, 0x80, 0x3F}), [](TReader& r) { r.ReadFloat(); }), ValueError);
    EXPECT_EQ(ReadErrorReading(Bytes({0x10, 0, 0, 0, 0, 0, 0, 0, 0}), [](TReader& r) { r.ReadFloat(); }),
              ValueError);
    EXPECT_EQ(ReadErrorReading(Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}),
                               [](TReader& r) { r.ReadInteger(); }),
              ValueError);
}

TEST(FilerFloatTest, DatesAreDoublesAndAcceptIntegers)
{
    const double date = 45292.75;  // 1 January 2024, 18:00
    // A date is written as tag 0x11 followed by the double's own eight bytes in host order.
    const QByteArray bytes = Written([&](TWriter& w) { w.WriteDate(date); });
    QByteArray expected = Bytes({0x11});
    expected.append(QByteArray(reinterpret_cast<const char*>(&date), 8));
    EXPECT_EQ(bytes, expected);

    Fixture f(bytes + Bytes({0x03, 0x10, 0x27}));
    TReader reader(f.stream);
    EXPECT_EQ(reader.ReadDate(), date);
    // An integer, here 03 10 27 = 10000, is accepted as a date.
    EXPECT_EQ(reader.ReadDate(), 10000.0);
    EXPECT_EQ(ReadErrorReading(Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}),
                               [](TReader& r) { r.ReadDate(); }),
              ValueError);
}

// ---------------------------------------------------------------- strings

struct StringCase {
    QString text;
    QByteArray bytes;
};

// Text of only ASCII letters takes tag 0x06 with a one-byte length, or 0x0C with a four-byte
// length from 256 on. Other text takes UTF-16 (0x12, length in code units) unless UTF-8 (0x14,
// length in bytes) is strictly shorter. "äöü" needs six bytes either way and stays UTF-16, while
// "日本abc" needs nine UTF-8 bytes against ten. The empty string takes 0x12 with length 0.
TEST(FilerStringTest, TheStringRuleChoosesTheTag)
{
    const QByteArray a255(255, 'a');
    const QByteArray a256(256, 'a');
    const StringCase cases[] = {
        {QString(), Bytes({0x12, 0, 0, 0, 0})},
        {QStringLiteral("Kalend"), Bytes({0x06, 0x06}) + "Kalend"},
        {QString::fromLatin1(a255), Bytes({0x06, 0xFF}) + a255},
        {QString::fromLatin1(a256), Bytes({0x0C, 0x00, 0x01, 0x00, 0x00}) + a256},
        // Only two-byte letters: UTF-8 exactly twice the UTF-16 length.
        {QStringLiteral("äöü"), Bytes({0x12, 0x03, 0, 0, 0, 0xE4, 0, 0xF6, 0, 0xFC, 0})},
        // One more ASCII letter makes the UTF-8 form the shorter one.
        {QStringLiteral("äöüx"), Bytes({0x14, 0x07, 0, 0, 0}) + QStringLiteral("äöüx").toUtf8()},
        {QStringLiteral("Größe"), Bytes({0x14, 0x07, 0, 0, 0}) + QStringLiteral("Größe").toUtf8()},
        {QStringLiteral("€"), Bytes({0x12, 0x01, 0, 0, 0, 0xAC, 0x20})},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), Bytes({0x12, 0x02, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
        {QStringLiteral("日本abc"), Bytes({0x14, 0x09, 0, 0, 0}) + QStringLiteral("日本abc").toUtf8()},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.text.left(12).toStdString());
        EXPECT_EQ(Written([&](TWriter& w) { w.WriteString(c.text); }), c.bytes);
        Fixture f(c.bytes);
        TReader reader(f.stream);
        EXPECT_EQ(reader.ReadString(), c.text);
        EXPECT_EQ(reader.Remaining(), 0);
    }
}

TEST(FilerStringTest, AnsiStringsAreDecodedAsWindows1252)
{
    // Both the 0x06 and the 0x0C forms decode as Windows-1252, where 0x80 to 0x9F are characters
    // such as €, „, “ and Ÿ, not control codes. The 0x14 form decodes as UTF-8.
    Fixture f(Bytes({0x06, 0x04, 0x80, 0xE4, 0x9F, 0x41, 0x0C, 0x02, 0, 0, 0, 0x84, 0x93,
                     0x14, 0x03, 0, 0, 0, 0xC3, 0xA4, 0x21}));
    TReader reader(f.stream);
    EXPECT_EQ(reader.ReadString(), QStringLiteral("€äŸA"));
    EXPECT_EQ(reader.ReadString(), QStringLiteral("„“"));
    EXPECT_EQ(reader.ReadString(), QStringLiteral("ä!"));
}

TEST(FilerStringTest, CharsAreOneCharacterTexts)
{
    const QByteArray bytes = Written([](TWriter& w) {
        w.WriteChar(QChar(u'x'));
        w.WriteChar(QChar(u'ß'));
    });
    // A char is written like a one-character string: 'x' in the short form, and 'ß' in UTF-16,
    // since its two UTF-8 bytes do not beat two UTF-16 bytes.
    EXPECT_EQ(bytes, Bytes({0x06, 0x01, 0x78, 0x12, 0x01, 0, 0, 0, 0xDF, 0x00}));
    Fixture f(bytes);
    TReader reader(f.stream);
    EXPECT_EQ(reader.ReadChar(), QChar(u'x'));
    EXPECT_EQ(reader.ReadChar(), QChar(u'ß'));

    // ReadChar refuses a string of two characters or none, and ReadString refuses an integer and
    // tag 0x07.
    EXPECT_EQ(ReadErrorReading(Bytes({0x06, 0x02, 0x61, 0x62}), [](TReader& r) { r.ReadChar(); }), ValueError);
    EXPECT_EQ(ReadErrorReading(Bytes({0x12, 0, 0, 0, 0}), [](TReader& r) { r.ReadChar(); }), ValueError);
    EXPECT_EQ(ReadErrorReading(Bytes({0x02, 0x61}), [](TReader& r) { r.ReadString(); }), ValueError);
    EXPECT_EQ(ReadErrorReading(Bytes({0x07, 0x01, 0x61}), [](TReader& r) { r.ReadString(); }), ValueError);
}

// ---------------------------------------------------------------- Booleans, tags

TEST(FilerValueTest, BooleansAreBareTags)
{
    // true is the bare tag 0x09, false 0x08 and vaNull 0x00, none with a payload.
    EXPECT_EQ(Written([](TWriter& w) {
                  w.WriteBoolean(true);
                  w.WriteBoolean(false);
                  w.WriteValue(vaNull);
              }),
              Bytes({0x09, 0x08, 0x00}));
    Fixture f(Bytes({0x09, 0x08}));
    TReader reader(f.stream);
    // NextValue only peeks, so ReadBoolean still sees the tag.
    EXPECT_EQ(reader.NextValue(), vaTrue);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());

    for (int tag = 0; tag < 24; ++tag) {
        if (tag == vaFalse || tag == vaTrue)
            continue;
        SCOPED_TRACE(tag);
        // Ten padding bytes keep a payload read from hitting the end first, so the only error left
        // is the wrong tag.
        EXPECT_EQ(ReadErrorReading(Bytes({tag, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), [](TReader& r) { r.ReadBoolean(); }),
                  ValueError);
    }
}

TEST(FilerValueTest, NextValuePeeksAndReadValueConsumesOnlyTheTag)
{
    Fixture f(Bytes({0x02, 0x2A}));
    TReader reader(f.stream);
    EXPECT_EQ(reader.NextValue(), vaInt8);
    EXPECT_EQ(reader.NextValue(), vaInt8);
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_EQ(reader.ReadValue(), vaInt8);
    EXPECT_EQ(reader.Position(), 1);
    unsigned char payload = 0;
    reader.Read(&payload, 1);
    EXPECT_EQ(payload, 0x2A);
    // At the end of the stream even peeking raises the stream read error.
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { reader.NextValue(); }), StreamReadError);
}

TEST(FilerValueTest, CheckValueSkipsAWrongValueBeforeFailing)
{
    Fixture f(Bytes({0x04, 1, 2, 3, 4, 0x09, 0x0A, 0x02, 0, 0, 0, 0xAB, 0xCD}));
    TReader reader(f.stream);
    // A wrong tag makes CheckValue skip the whole value, tag and four bytes, before it raises
    // ValueError, so reading can go on at position 5.
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { reader.CheckValue(vaString); }), ValueError);
    EXPECT_EQ(reader.Position(), 5);
    EXPECT_TRUE(reader.ReadBoolean());
    reader.CheckValue(vaBinary);
    // A matching tag is the only byte consumed; the binary length that follows is left to the
    // caller.
    EXPECT_EQ(reader.Position(), 7);
}

TEST(FilerValueTest, SkipValueSkipsOneWholeValueOfEveryKind)
{
    // Tag 0x01 opens a list that runs to a 0x00 byte and may nest.
    const QByteArray values[] = {
        Bytes({0x00}),
        Bytes({0x01, 0x02, 0x05, 0x01, 0x09, 0x00, 0x06, 0x01, 0x41, 0x00}),  // nested lists
        Bytes({0x02, 0x7F}),
        Bytes({0x03, 0x00, 0x01}),
        Bytes({0x04, 1, 2, 3, 4}),
        Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}),
        Bytes({0x06, 0x03, 0x61, 0x62, 0x63}),
        Bytes({0x07, 0x02, 0x69, 0x64}),
        Bytes({0x08}),
        Bytes({0x09}),
        Bytes({0x0A, 0x03, 0, 0, 0, 0x08, 0x08, 0x08}),
        Bytes({0x0B, 0x06, 0x66, 0x73, 0x42, 0x6F, 0x6C, 0x64, 0x02, 0x66, 0x73, 0x00}),
        Bytes({0x0C, 0x02, 0, 0, 0, 0x61, 0x62}),
        Bytes({0x0D}),
        // A collection of two items, the first with an index; each holds
        // one property (name "W", an integer value).
        Bytes({0x0E, 0x02, 0x00, 0x01, 0x01, 0x57, 0x02, 0x05, 0x00, 0x01, 0x01, 0x57, 0x03, 0x00, 0x01, 0x00,
               0x00}),
        Bytes({0x0F, 0, 0, 0x80, 0x3F}),
        Bytes({0x10, 1, 2, 3, 4, 5, 6, 7, 8}),
        Bytes({0x11, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        Bytes({0x12, 0x02, 0, 0, 0, 0x61, 0, 0x62, 0}),
        Bytes({0x13, 1, 2, 3, 4, 5, 6, 7, 8}),
        Bytes({0x14, 0x02, 0, 0, 0, 0xC3, 0xA4}),
        Bytes({0x15, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        Bytes({0x40}),  // unknown tags have no payload
    };
    for (const QByteArray& value : values) {
        SCOPED_TRACE(static_cast<int>(value[0]));
        // A small buffer makes skips cross buffer refills.
        for (const int bufSize : {16, 4096}) {
            // The trailing true and padding show that the skip stops exactly at the end of the
            // value.
            Fixture f(value + Bytes({0x09}) + QByteArray(20, 'x'));
            TReader reader(f.stream, bufSize);
            reader.SkipValue();
            EXPECT_EQ(reader.Position(), value.size());
            EXPECT_TRUE(reader.ReadBoolean());
        }
    }
}

TEST(FilerValueTest, DeeplyNestedListsFailInsteadOfExhaustingTheStack)
{
    // 200000 list openings with no end must end in the stream read error rather than a stack
    // overflow.
    Fixture f(QByteArray(200000, '\x01'));
    TReader reader(f.stream);
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { reader.SkipValue(); }), StreamReadError);
}

// ---------------------------------------------------------------- the end of the stream and bad lengths

TEST(FilerReadErrorTest, ReadingPastTheEndRaisesTheStreamReadError)
{
    // Each input ends before its value's payload is complete.
    const std::pair<QByteArray, std::function<void(TReader&)>> cases[] = {
        {QByteArray(), [](TReader& r) { r.ReadValue(); }},
        {QByteArray(), [](TReader& r) { r.ReadBoolean(); }},
        {Bytes({0x02}), [](TReader& r) { r.ReadInteger(); }},
        {Bytes({0x03, 0x01}), [](TReader& r) { r.ReadInteger(); }},
        {Bytes({0x04, 1, 2, 3}), [](TReader& r) { r.ReadInteger(); }},
        {Bytes({0x13, 1, 2, 3, 4, 5, 6, 7}), [](TReader& r) { r.ReadInt64(); }},
        {Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}), [](TReader& r) { r.ReadFloat(); }},
        {Bytes({0x11, 0, 0, 0}), [](TReader& r) { r.ReadDate(); }},
        {Bytes({0x06, 0x05, 0x61, 0x62}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x0C, 0x05, 0, 0, 0, 0x61}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x12, 0x02, 0, 0, 0, 0x61, 0, 0x62}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x14, 0x03, 0, 0, 0, 0xC3, 0xA4}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x12, 0x02, 0}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x0A, 0x10, 0, 0, 0, 1, 2}), [](TReader& r) { r.SkipValue(); }},
        {Bytes({0x01, 0x02, 0x05}), [](TReader& r) { r.SkipValue(); }},
        {Bytes({0x61, 0x62}), [](TReader& r) {
             char buf[3];
             r.Read(buf, 3);
         }},
    };
    for (const auto& [bytes, read] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(ReadErrorReading(bytes, read), StreamReadError);
    }
}

TEST(FilerReadErrorTest, NegativeAndOversizedLengthsFailBeforeAllocating)
{
    // Each claims far more than the stream holds (up to 2 GB, or 4 GB of
    // UTF-16) or a negative length; none may allocate its claimed size.
    const std::pair<QByteArray, std::function<void(TReader&)>> cases[] = {
        {Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 0x61}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x14, 0x00, 0x00, 0x00, 0x7F, 0x61}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x12, 0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x00}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x12, 0x00, 0x00, 0x00, 0x40, 0x61, 0x00}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x12, 0x00, 0x00, 0x00, 0x80}), [](TReader& r) { r.ReadString(); }},
        {Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0x7F}), [](TReader& r) { r.SkipValue(); }},
        {Bytes({0x0A, 0xFE, 0xFF, 0xFF, 0xFF, 0x09}), [](TReader& r) { r.SkipValue(); }},
        {Bytes({0x0A, 0xFF, 0xFF, 0xFF, 0x7F}),
         [](TReader& r) {
             std::unique_ptr<TMemoryStream> target;
             ReadMemoryStream(r, target);
         }},
        {Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x02, 0x01}), [](TReader& r) { ReadSingleArray(r); }},
        {Bytes({0x02, 0xFF}), [](TReader& r) { ReadSingleArray(r); }},
        {Bytes({0x04, 0x00, 0x00, 0x00, 0x80}), [](TReader& r) { r.ReadBytes(r.ReadInt64()); }},
        {Bytes({0x13, 0, 0, 0, 0, 1, 0, 0, 0}), [](TReader& r) { r.ReadBytes(r.ReadInt64()); }},
    };
    // With only 256 MB of headroom, allocating any claimed size raises std::bad_alloc, which the
    // catch below reports as a failure.
    AddressSpaceCap cap(256 * 1024 * 1024);
    for (const auto& [bytes, read] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        try {
            EXPECT_EQ(ReadErrorReading(bytes, read), StreamReadError);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "allocated the claimed size";
        }
    }
}

// ---------------------------------------------------------------- buffering

TEST(FilerBufferTest, AFinishedReaderLeavesTheStreamRightAfterTheLastValue)
{
    // At size 16 nearly every value crosses a refill.
    for (const int bufSize : {16, 1024, 4096}) {
        SCOPED_TRACE(bufSize);
        TMemoryStream stream;
        int64_t valueBytes = 0;
        {
            TWriter writer(stream, bufSize);
            writer.WriteString(QStringLiteral("ZKW-Layout"));
            writer.WriteInteger(24);
            for (int i = 0; i < 40; ++i)
                writer.WriteFloat(i * 0.25);
            writer.WriteString(QString(300, u'ö'));
            // The writer's Position counts bytes still in its buffer, so this is the full length
            // of the values.
            valueBytes = writer.Position();
        }
        const QByteArray raw("raw block behind the values");
        stream.WriteBytes(raw);

        stream.SetPosition(0);
        {
            TReader reader(stream, bufSize);
            EXPECT_EQ(reader.ReadString(), QStringLiteral("ZKW-Layout"));
            EXPECT_EQ(reader.ReadInteger(), 24);
            for (int i = 0; i < 40; ++i)
                EXPECT_EQ(reader.ReadFloat(), i * 0.25);
            EXPECT_EQ(reader.ReadString(), QString(300, u'ö'));
            EXPECT_EQ(reader.Position(), valueBytes);
        }
        // Once the reader is gone, the stream stands right after the last value and no read-ahead
        // has been consumed.
        EXPECT_EQ(stream.Position(), valueBytes);
        EXPECT_EQ(stream.ReadBytes(raw.size()), raw);
    }
}

TEST(FilerBufferTest, AFileStreamIsLeftAfterTheLastValueToo)
{
    const QString fileName = zk::testing::MakeTestDir(QStringLiteral("filer")) + QStringLiteral("/values.bin");
    {
        TFileStream file(fileName, fmCreate);
        {
            TWriter writer(file);
            writer.WriteInteger(70000);
            writer.WriteBoolean(true);
        }
        file.WriteBytes("tail");
    }
    TFileStream file(fileName, fmOpenRead);
    {
        TReader reader(file);
        EXPECT_EQ(reader.ReadInteger(), 70000);
        EXPECT_TRUE(reader.ReadBoolean());
    }
    // 70000 takes five bytes (tag 0x04 and four) and true one, so the tail starts at 6.
    EXPECT_EQ(file.Position(), 6);
    EXPECT_EQ(file.ReadBytes(4), QByteArray("tail"));
}

TEST(FilerBufferTest, TheWriterBuffersUntilFlushedAndWritesLargeBlocksWhole)
{
    TMemoryStream stream;
    TWriter writer(stream, 64);
    writer.WriteInteger(1);
    // The first value stays in the 64-byte buffer until a flush.
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(writer.Position(), 2);
    const QByteArray big(1000, 'b');
    // A block larger than the buffer still lands after the bytes buffered before it.
    writer.Write(big.constData(), big.size());
    writer.WriteBoolean(false);
    writer.FlushBuffer();
    EXPECT_EQ(stream.Bytes(), Bytes({0x02, 0x01}) + big + Bytes({0x08}));
}

namespace {

// A stream that takes no bytes, as a full disk would.
class TFullStream : public TMemoryStream {
public:
    // Taking no bytes is how the write failure is produced.
    int64_t Write(const void*, int64_t) override { return 0; }
};

}  // namespace

TEST(FilerBufferTest, AWriteThatFailsIsReportedEvenFromTheDestructor)
{
    TFullStream full;
    // The buffered value is first written at destruction, and that failure becomes EWriteError.
    EXPECT_THROW(
        {
            TWriter writer(full);
            writer.WriteInteger(1);
        },
        EWriteError);
    // While another exception is on its way, that one wins.
    EXPECT_THROW(
        {
            TWriter writer(full);
            writer.WriteInteger(1);
            throw EConvertError(QStringLiteral("first"));
        },
        EConvertError);
}

TEST(FilerBufferTest, RawBlocksAndBinaryValuesRoundTrip)
{
    const QByteArray block("\x00\x01\x02\xFF", 4);
    const QByteArray bytes = Written([&](TWriter& w) {
        // A raw block is written as its integer length followed by the bytes with no tag; a binary
        // value is the tag 0x0A, then a four-byte length the caller writes itself.
        w.WriteInteger(static_cast<int64_t>(block.size()));
        w.Write(block.constData(), block.size());
        w.WriteInteger(int64_t(0));
        w.WriteValue(vaBinary);
        const unsigned char length[4] = {4, 0, 0, 0};
        w.Write(length, 4);
        w.Write(block.constData(), block.size());
    });
    EXPECT_EQ(bytes, Bytes({0x02, 0x04}) + block + Bytes({0x02, 0x00, 0x0A, 4, 0, 0, 0}) + block);

    Fixture f(bytes);
    TReader reader(f.stream);
    EXPECT_EQ(reader.ReadBytes(reader.ReadInt64()), block);
    EXPECT_EQ(reader.ReadBytes(reader.ReadInteger()), QByteArray());
    reader.CheckValue(vaBinary);
    char length[4];
    reader.Read(length, 4);
    // The length here is 4, so its first byte alone holds it.
    EXPECT_EQ(reader.ReadBytes(length[0]), block);
}

// ---------------------------------------------------------------- shared routines

TEST(FilerRoutineTest, FontStyleFlagsKeepBoldAndItalicOnly)
{
    // Only bold and italic are kept, as two Booleans in that order; underline and strikeout are
    // dropped when writing.
    const struct {
        TFontStyles style;
        QByteArray bytes;
        TFontStyles read;
    } cases[] = {
        {TFontStyles(), Bytes({0x08, 0x08}), TFontStyles()},
        {TFontStyles(fsBold) + fsUnderline, Bytes({0x09, 0x08}), TFontStyles(fsBold)},
        {TFontStyles(fsItalic) + fsStrikeOut, Bytes({0x08, 0x09}), TFontStyles(fsItalic)},
        {TFontStyles::FromBits(0x0F), Bytes({0x09, 0x09}), TFontStyles(fsBold) + fsItalic},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written([&](TWriter& w) { WriteFontStyleFlags(w, c.style); }), c.bytes);
        Fixture f(c.bytes);
        TReader reader(f.stream);
        EXPECT_EQ(ReadFontStyleFlags(reader), c.read);
    }
}

TEST(FilerRoutineTest, SingleArraysAreACountAndExtendedElements)
{
    const std::vector<float> values = {1.0f, -1.5f, 0.1f};
    const QByteArray bytes = Written([&](TWriter& w) {
        WriteSingleArray(w, values);
        WriteSingleArray(w, {});
    });
    // An array is its integer count followed by each element as an 11-byte extended float, so
    // three elements take 2 + 33 bytes and an empty array 2.
    EXPECT_EQ(bytes.left(2), Bytes({0x02, 0x03}));
    EXPECT_EQ(bytes.mid(2, 11), Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EXPECT_EQ(bytes.size(), 2 + 3 * 11 + 2);
    EXPECT_EQ(bytes.right(2), Bytes({0x02, 0x00}));

    // The appended array holds a count of 2, then 02 07 (7) and an eight-byte integer (2^32) as
    // its elements.
    Fixture f(bytes + Bytes({0x02, 0x02, 0x02, 0x07, 0x13, 0, 0, 0, 0, 1, 0, 0, 0}));
    TReader reader(f.stream);
    EXPECT_EQ(ReadSingleArray(reader), values);
    EXPECT_TRUE(ReadSingleArray(reader).empty());
    // Elements may come as integers; a float reads any integer tag.
    EXPECT_EQ(ReadSingleArray(reader), (std::vector<float>{7.0f, 4294967296.0f}));
}

TEST(FilerRoutineTest, MemoryStreamsAreBinaryValues)
{
    TMemoryStream source;
    source.WriteBytes("picture");
    source.SetPosition(3);
    // The whole content is written even though the source stands at position 3.
    const QByteArray bytes = Written([&](TWriter& w) { WriteMemoryStream(w, source); });
    EXPECT_EQ(bytes, Bytes({0x0A, 0x07, 0, 0, 0}) + QByteArray("picture"));

    {
        Fixture f(bytes);
        TReader reader(f.stream);
        std::unique_ptr<TMemoryStream> target;
        ReadMemoryStream(reader, target);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->Bytes(), QByteArray("picture"));
        // A new stream is created and left at its start.
        EXPECT_EQ(target->Position(), 0);
    }
    {
        // An existing stream is reused and resized.
        Fixture f(Bytes({0x0A, 0x02, 0, 0, 0, 0x41, 0x42}));
        TReader reader(f.stream);
        auto target = std::make_unique<TMemoryStream>();
        target->WriteBytes("much longer content");
        TMemoryStream* const kept = target.get();
        ReadMemoryStream(reader, target);
        // The existing stream object is kept and cut to the new content.
        EXPECT_EQ(target.get(), kept);
        EXPECT_EQ(target->Bytes(), QByteArray("AB"));
    }
    {
        // Any other byte means there is no stream.
        Fixture f(Bytes({0x08, 0x09}));
        TReader reader(f.stream);
        auto target = std::make_unique<TMemoryStream>();
        ReadMemoryStream(reader, target);
        // The other tag is consumed and the target is reset, so the next read sees the 0x09.
        EXPECT_FALSE(target);
        EXPECT_TRUE(reader.ReadBoolean());
    }
}
