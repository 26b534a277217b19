/*
 * Builds the query strings for the servers and scrambles or unscrambles queries and answers with
 * the 512-entry table. Names and values are percent-encoded and joined with "&" behind "CMD=".
 * PhpEncodeQuery writes the start index followed by each byte XOR the table entry, advancing the
 * index for every byte. The two decode functions walk the table the same way, starting from the
 * index stored in the data. Every function that needs the table loads it again on each call and
 * raises EOnlineError when it is missing.
 */
#include "output/online/php_stuff.h"

#include "base/hidden_texts.h"
#include "output/online/http_transport.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/streams.h"

#include <QLocale>
#include <QRandomGenerator>

std::function<int32_t()> OnPhpStartIndex;

namespace {

const TScrambleTable& Table()
{
    static TScrambleTable table;
    // The static table is filled again on every call, so a table that becomes unavailable is
    // reported at the next use.
    if (!PhpScrambleTable(table))
        throw EOnlineError(QStringLiteral("Für diese Funktion ist kein Server eingerichtet."));
    return table;
}

// The Windows-1252 bytes, all but letters, digits and "-._~" as "%XX".
QString Encoded(const QString& Text)
{
    QString result;
    for (const char c : StringToAnsi(Text)) {
        const auto b = static_cast<uint8_t>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
            b == '_' || b == '~')
            result += QChar(b);
        else
            result += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

int HexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Characters p and p+1 (0-based) as a hexadecimal byte; 0 when invalid.
int HexPair(const QString& Text, qsizetype p)
{
    // A pair that would run past the end decodes as 0, just like invalid digits.
    if (p + 1 >= Text.size())
        return 0;
    const int high = HexValue(Text.at(p));
    const int low = HexValue(Text.at(p + 1));
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

// The index wraps from 511 to 0, so a long text cycles through all 512 entries.
int Next(int s) { return s >= 511 ? 0 : s + 1; }

}  // namespace

bool PhpScrambleTable(TScrambleTable& Table)
{
    // Exactly 1024 hexadecimal digits are required after trimming: two digits for each of the 512
    // entries.
    const QByteArray hex = BuildHiddenAnsiText(QStringLiteral("PhpScrambleTable")).trimmed();
    if (hex.size() != 1024)
        return false;
    for (int i = 0; i < 512; ++i) {
        const int high = HexValue(QChar(hex.at(2 * i)));
        const int low = HexValue(QChar(hex.at(2 * i + 1)));
        if (high < 0 || low < 0)
            return false;
        Table[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

bool OnlineServerEingerichtet()
{
    TScrambleTable table;
    return PhpScrambleTable(table) && !BuildHiddenText(QStringLiteral("OnlineServer")).isEmpty();
}

QString PhpCommand(const QString& Command, const QString& Params)
{
    QString query = QStringLiteral("CMD=") + Command;
    if (!Params.isEmpty())
        query += u'&' + Params;
    return query;
}

QString PhpAddParam(const QString& Query, const QString& Name, const QString& Value)
{
    const QString pair = Encoded(Name) + u'=' + Encoded(Value);
    return Query.isEmpty() ? pair : Query + u'&' + pair;
}

QString PhpAddIntParam(const QString& Query, const QString& Name, int32_t Value)
{
    return PhpAddParam(Query, Name, QString::number(Value));
}

QString PhpAddFloatParam(const QString& Query, const QString& Name, float Value, bool KeepLocal)
{
    // Two decimals in the user's locale with group separators removed. With a German locale,
    // 1234.5 gives "1.234,50", then "1234,50", then "1234.50" unless KeepLocal is set.
    QString text = QLocale().toString(static_cast<double>(Value), 'f', 2);
    text.remove(QLocale().groupSeparator());
    if (!KeepLocal) {
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text[comma] = u'.';
    }
    return PhpAddParam(Query, Name, text);
}

QString PhpEncodeQuery(const QString& Text)
{
    const TScrambleTable& table = Table();
    // The start index is masked to 0–255, so a value from the hook wraps; for example 300 becomes
    // 44.
    int s = OnPhpStartIndex ? OnPhpStartIndex() : static_cast<int>(QRandomGenerator::global()->bounded(256));
    s &= 0xFF;
    const QByteArray bytes = StringToAnsi(Text);
    QString result;
    // Three characters ("%XX") for the start index and for each byte.
    result.reserve(3 + 3 * bytes.size());
    const auto hex = [&result](int b) {
        result += u'%';
        result += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    };
    hex(s);
    for (const char c : bytes) {
        hex((static_cast<uint8_t>(c) ^ table[s]) & 0xFF);
        s = Next(s);
    }
    return result;
}

QString PhpDecodeAnswer(const QString& Text)
{
    const TScrambleTable& table = Table();
    // The answer has the form "%SS%XX%XX…": the start index sits in characters 1–2 and the data
    // pairs from character 4 on, one every three characters.
    int s = HexPair(Text, 1);
    QByteArray bytes;
    for (qsizetype p = 4; p + 1 < Text.size(); p += 3) {
        bytes.append(static_cast<char>(HexPair(Text, p) ^ table[s]));
        s = Next(s);
    }
    return AnsiToString(bytes);
}

void PhpDecodeStream(TStream& Stream)
{
    const int64_t size = Stream.Size();
    // A stream of fewer than two bytes is left unchanged but is still positioned at 1.
    if (size >= 2) {
        const TScrambleTable& table = Table();
        Stream.SetPosition(0);
        QByteArray bytes = Stream.ReadBytes(size);
        // The first byte holds the start index and stays in place; the following bytes are
        // unscrambled and written back over the same positions.
        int s = static_cast<uint8_t>(bytes.at(0));
        for (qsizetype i = 1; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes.at(i)) ^ table[s]);
            s = Next(s);
        }
        Stream.SetPosition(0);
        Stream.WriteBytes(bytes);
    }
    Stream.SetPosition(1);
}
