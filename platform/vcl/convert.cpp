/*
 * Parses text into 32-bit integers and doubles; StrToIntDef wraps TryStrToInt with a fallback, and
 * the two-argument TryStrToFloat builds its settings from the current locale. Each Try function
 * writes its output only on success, so on failure the caller's variable keeps its prior value.
 */
#include "platform/vcl/convert.h"

#include <cmath>
#include <limits>

bool TryStrToInt(const QString& text, int32_t& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The "$" or "0x" prefix must come after the sign, so "-$10" is read but "$-10" fails in the
    // digit loop.
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A text of only blanks, a sign or a prefix has no digits and is rejected.
    if (i >= n)
        return false;
    int64_t result = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        if (d < 0)
            return false;
        result = result * base + d;
        // Checked after every digit, so the int64 cannot overflow however long the text is, while
        // hexadecimal texts can still use all 32 bits.
        if (result > int64_t(std::numeric_limits<uint32_t>::max()))
            return false;
    }
    if (base == 16) {
        // Hexadecimal texts give the 32-bit pattern ("$FFFFFFFF" is -1).
        const uint32_t bits = static_cast<uint32_t>(result);
        value = static_cast<int32_t>(negative ? 0u - bits : bits);
        return true;
    }
    if (negative)
        result = -result;
    // Decimal texts must fit int32 after the sign: "-2147483648" passes as 2147483648 negated, but
    // "2147483648" fails.
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(result);
    return true;
}

int32_t StrToIntDef(const QString& text, int32_t defaultValue)
{
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QString plain;
    for (const QChar c : trimmed) {
        if (c == settings.DecimalSeparator)
            plain += u'.';
        else if (c.isDigit() || c == u'-' || c == u'+' || c == u'e' || c == u'E')
            plain += c;
        else
            return false;
    }
    bool ok = false;
    const double result = plain.toDouble(&ok);
    // An overflowing text such as "1e400" is rejected rather than returned as infinity.
    if (!ok || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

bool TryStrToFloat(const QString& text, double& value)
{
    return TryStrToFloat(text, value, FormatSettings());
}
