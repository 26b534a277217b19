/*
 * Number formatting and parsing helpers, 1-based list and character access, and small text edits.
 * IntToThousands and LeadingIntDef take the thousands separator from FormatSettings, while
 * FmtPoint and FmtComma hold fixed separators once InitNumberFormats has run.
 */
#include "base/basics_text.h"

#include "platform/vcl/convert.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

#include <algorithm>

TFormatSettings FmtPoint;
TFormatSettings FmtComma;

void InitNumberFormats()
{
    // The other fields follow the locale and only the two separators are fixed, so this must run
    // before either format is used.
    FmtPoint = TFormatSettings::FromLocale();
    FmtPoint.ThousandSeparator = u',';
    FmtPoint.DecimalSeparator = u'.';
    FmtComma = TFormatSettings::FromLocale();
    FmtComma.ThousandSeparator = u'.';
    FmtComma.DecimalSeparator = u',';
}

QString ByteSizeText(int64_t bytes)
{
    if (bytes < 10240)
        return Format(QStringLiteral("%.0n Bytes"), {double(bytes)});
    // 10240 bytes is the first value shown as KB (10.0); from 1048576 bytes on, whole KB are
    // divided by 1024.
    if (bytes / 1024 < 1024)
        return Format(QStringLiteral("%.1n KB"), {bytes / 1024.0});
    return Format(QStringLiteral("%.1n MB"), {(bytes / 1024) / 1024.0});
}

QString IntToThousands(int64_t n)
{
    // The magnitude is taken as unsigned so that negating the most negative int64 does not
    // overflow.
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const QString digits = QString::number(magnitude);
    const QChar separator = FormatSettings().ThousandSeparator;
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of 3 digits after it: 1234567
        // gives 1,234,567 with ",".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return n < 0 ? QStringLiteral("-") + result : result;
}

QString IntToZeroStr(int32_t n, int32_t digits)
{
    return Format(QStringLiteral("%.*d"), {digits, n});
}

int32_t LeadingIntDef(const QString& s, int32_t defaultValue)
{
    const QChar separator = FormatSettings().ThousandSeparator;
    QString run;
    for (const QChar c : s) {
        // A "-" anywhere in the run is kept, so "12-3" fails toInt and gives the default, as empty
        // and overflowing runs do; "1.234 m" with "." as separator gives 1234.
        if (c == u'-' || IsDigit(c))
            run += c;
        else if (c != separator)
            break;
    }
    bool ok = false;
    const int32_t value = run.toInt(&ok);
    return ok ? value : defaultValue;
}

QString NextListItem(const QString& s, int32_t& pos)
{
    // pos below 1 counts as 1. For "a; b;c" from 1 the calls give "a" (pos 3), "b" (pos 6) and "c"
    // (pos 7, one past the end); a further call gives an empty text.
    const qsizetype start = std::max<qsizetype>(pos, 1) - 1;
    if (start >= s.size()) {
        pos = static_cast<int32_t>(s.size()) + 1;
        return QString();
    }
    const qsizetype semicolon = s.indexOf(u';', start);
    const qsizetype end = semicolon < 0 ? s.size() : semicolon;
    pos = static_cast<int32_t>(end) + 2;
    if (semicolon < 0)
        pos = static_cast<int32_t>(s.size()) + 1;
    return s.mid(start, end - start).trimmed();
}

int32_t NextIntFromList(const QString& s, int32_t& pos, int32_t defaultValue)
{
    // Each NextListItem call moves pos forward, so the loop ends; items that StrToIntDef turns
    // into defaultValue are skipped, so "x;0;5" with default 0 gives 5.
    while (pos <= s.size()) {
        const int32_t value = StrToIntDef(NextListItem(s, pos), defaultValue);
        if (value != defaultValue)
            return value;
    }
    return defaultValue;
}

QChar CharAt(const QString& s, int32_t i)
{
    return (i >= 1 && i <= s.size()) ? s[i - 1] : QChar(0);
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAllDigits(const QString& s)
{
    return std::all_of(s.begin(), s.end(), IsDigit);
}

QString RemoveChars(const QString& s, const QString& chars)
{
    TCharSet set;
    for (const QChar c : chars)
        set.set(c.unicode() & 0xFF);
    return RemoveCharsInSet(s, set);
}

QString RemoveCharsInSet(const QString& s, const TCharSet& set)
{
    QString result;
    result.reserve(s.size());
    // Characters above 255 are kept before testing, as the 256-bit set has no bit for them.
    for (const QChar c : s)
        if (c.unicode() > 255 || !set.test(c.unicode()))
            result += c;
    return result;
}

QString ReplaceAll(const QString& s, const QString& oldText, const QString& newText)
{
    // An empty search text leaves s unchanged.
    if (oldText.isEmpty())
        return s;
    QString result = s;
    return result.replace(oldText, newText, Qt::CaseSensitive);
}

QString AddTrailingDelimiter(const QString& s, QChar delim)
{
    return (!s.isEmpty() && s.back() == delim) ? s : s + delim;
}

QString RemoveTrailingDelimiter(const QString& s, QChar delim)
{
    return (!s.isEmpty() && s.back() == delim) ? s.left(s.size() - 1) : s;
}

void SortStrings(TStringList& strings)
{
    struct TEntry {
        QString Text;
        TObject* Object;
    };
    std::vector<TEntry> entries;
    entries.reserve(strings.Count());
    for (int i = 0; i < strings.Count(); ++i)
        entries.push_back({strings[i], strings.Objects(i)});
    // The stable sort keeps texts that compare equal in their old order.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return AnsiCompareText(a.Text, b.Text) < 0;
    });
    strings.Clear();
    for (const TEntry& entry : entries)
        strings.AddObject(entry.Text, entry.Object);
}
