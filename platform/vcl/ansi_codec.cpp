/*
 * Converts between QString and single-byte Windows-1252 text with exactly one character for each
 * byte. Only the bytes 0x80..0x9F need the lookup table; every other byte equals its code point.
 * Encoding runs the table in reverse and puts '?' where no byte exists, and IsAnsiText uses the
 * same reverse lookup to test a string in advance.
 */
#include "platform/vcl/ansi_codec.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte, or -1 when none exists; table position i gives byte 0x80 + i, so position 5
// gives 0x85.
int AnsiByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

QString AnsiToString(const QByteArray& bytes)
{
    QString text;
    // Sized up front because every byte yields one QChar.
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(HighControlRange[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray StringToAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = AnsiByteOf(text[i].unicode());
        // An unmappable character becomes '?', so decoding the result cannot restore the original
        // text.
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool IsAnsiText(const QString& text)
{
    for (const QChar c : text)
        if (AnsiByteOf(c.unicode()) < 0)
            return false;
    return true;
}
