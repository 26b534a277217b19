/*
 * Formats numbers and arguments as text for Format, FormatFloat and FloatToStr. Separators and the
 * currency symbol come from a TFormatSettings; the overloads without one build it from the current
 * QLocale on each call. Format walks its pattern once, reads each % specifier's index, alignment,
 * width and precision, takes the matching TVarRec and renders it through FixedText, ExponentText
 * or GeneralText before padding. FormatFloat splits a picture pattern into sections, chooses one
 * by the value's sign and by whether it rounds to zero, and lays the digits into that section with
 * FormatSection.
 */
#include "platform/vcl/format.h"

#include "platform/vcl/exceptions.h"

#include <QLocale>

#include <cmath>
#include <vector>

TFormatSettings TFormatSettings::FromLocale()
{
    const QLocale locale;
    TFormatSettings settings;
    settings.DecimalSeparator = locale.decimalPoint().at(0);
    const QString group = locale.groupSeparator();
    // A locale without a group separator gets '.'.
    settings.ThousandSeparator = group.isEmpty() ? QChar(u'.') : group.at(0);
    settings.CurrencyString = locale.currencySymbol();
    return settings;
}

TFormatSettings FormatSettings()
{
    return TFormatSettings::FromLocale();
}

namespace {

bool HasNonZeroDigit(const QString& text)
{
    for (const QChar c : text)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

QString GroupThousands(const QString& digits, QChar separator)
{
    QString result;
    const qsizetype n = digits.size();
    // A separator goes before each digit that has a multiple of three digits after it: "1234567"
    // with '.' gives "1.234.567".
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

// Fixed notation with the settings' separators; thousands grouping on request.
QString FixedText(double value, int decimals, bool thousands, const TFormatSettings& s)
{
    QString text = QString::number(std::fabs(value), 'f', decimals);
    QString intPart = text;
    QString fracPart;
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        intPart = text.left(dot);
        fracPart = text.mid(dot + 1);
    }
    if (thousands)
        intPart = GroupThousands(intPart, s.ThousandSeparator);
    QString result = intPart;
    if (!fracPart.isEmpty())
        result += s.DecimalSeparator + fracPart;
    // The minus is added only when a non-zero digit is shown, so -0.001 with 2 decimals and ','
    // gives "0,00", never "-0,00".
    const bool negative = std::signbit(value) && HasNonZeroDigit(result);
    return negative ? QStringLiteral("-") + result : result;
}

QString ExponentText(double value, int digits, int minExponentDigits, bool forcePlus,
                     const TFormatSettings& s)
{
    // digits counts significant digits, one before the point and digits-1 after; Qt's exponent
    // such as "+04" is re-read as a number and rewritten, so 12345 with 3 digits, 3 exponent
    // digits and forcePlus gives "1,23E+004" when the separator is ','.
    QString text = QString::number(value, 'e', std::max(digits - 1, 0));
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    int exponent = text.mid(e + 1).toInt();
    mantissa.replace(u'.', s.DecimalSeparator);
    QString expDigits = QString::number(std::abs(exponent));
    while (expDigits.size() < minExponentDigits)
        expDigits.prepend(u'0');
    QString sign;
    if (exponent < 0)
        sign = QStringLiteral("-");
    else if (forcePlus)
        sign = QStringLiteral("+");
    return mantissa + u'E' + sign + expDigits;
}

QString GeneralText(double value, int precision, const TFormatSettings& s)
{
    // Qt writes exponents as "e+20" or "e-05"; they are rewritten without the plus or leading
    // zeros, so 1e20 gives "1E20" and 1e-5 gives "1E-5".
    QString text = QString::number(value, 'g', precision);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = text.left(e);
        const int exponent = text.mid(e + 1).toInt();
        text = mantissa + u'E' + QString::number(exponent);
    }
    text.replace(u'.', s.DecimalSeparator);
    return text;
}

[[noreturn]] void InvalidFormat(const QString& format)
{
    throw EConvertError(QString::fromUtf8(vcl_messages::SInvalidFormat).arg(format));
}

}  // namespace

QString Format(const QString& format, std::initializer_list<TVarRec> args)
{
    return Format(format, args, FormatSettings());
}

QString Format(const QString& format, std::initializer_list<TVarRec> args,
               const TFormatSettings& settings)
{
    const std::vector<TVarRec> argv(args);
    size_t argIndex = 0;
    QString result;
    const qsizetype n = format.size();
    qsizetype p = 0;

    // Throws SArgumentMissing when the specifiers ask for more arguments than were given,
    // including after an index jump.
    auto nextArg = [&]() -> const TVarRec& {
        if (argIndex >= argv.size())
            throw EConvertError(QString::fromUtf8(vcl_messages::SArgumentMissing).arg(format));
        return argv[argIndex++];
    };
    // Reads a run of digits into value, or at '*' takes it from the next argument, which must be
    // an integer; returns false when there is neither.
    auto readNumber = [&](int& value) -> bool {
        if (p < n && format[p] == u'*') {
            const TVarRec& arg = nextArg();
            if (!std::holds_alternative<int64_t>(arg.Value()))
                InvalidFormat(format);
            value = static_cast<int>(std::get<int64_t>(arg.Value()));
            ++p;
            return true;
        }
        bool any = false;
        value = 0;
        while (p < n && format[p].isDigit()) {
            value = value * 10 + format[p].digitValue();
            ++p;
            any = true;
        }
        return any;
    };

    while (p < n) {
        const QChar c = format[p++];
        if (c != u'%') {
            result += c;
            continue;
        }
        if (p < n && format[p] == u'%') {
            result += u'%';
            ++p;
            continue;
        }
        int width = -1;
        int precision = -1;
        bool leftAlign = false;
        int number = 0;
        const qsizetype start = p;
        // A number followed by ':' is an argument index ("%1:s" uses args[1]) and moves the
        // argument cursor there; otherwise p is reset and the number is read again as the width.
        if (readNumber(number) && p < n && format[p] == u':') {
            argIndex = static_cast<size_t>(number);
            ++p;
        } else {
            p = start;
        }
        if (p < n && format[p] == u'-') {
            leftAlign = true;
            ++p;
        }
        if (readNumber(number))
            width = number;
        if (p < n && format[p] == u'.') {
            ++p;
            // A point with no number after it gives precision 0.
            precision = readNumber(number) ? number : 0;
        }
        // A specifier cut off before its type letter is invalid.
        if (p >= n)
            InvalidFormat(format);
        const QChar type = format[p++].toLower();
        const TVarRec& arg = nextArg();
        const auto& v = arg.Value();
        QString text;
        switch (type.unicode()) {
        case u'd':
        case u'u':
        case u'x': {
            if (!std::holds_alternative<int64_t>(v))
                InvalidFormat(format);
            int64_t value = std::get<int64_t>(v);
            // For 'u', a negative value is read as its low 32 bits: -1 gives 4294967295.
            if (type == u'u' && value < 0)
                value = static_cast<int64_t>(static_cast<uint32_t>(value));
            QString digits;
            // The magnitude is taken in uint64 so that INT64_MIN does not overflow; the sign is
            // put back after zero padding, so precision 4 on -7 gives "-0007".
            if (type != u'x')
                digits = QString::number(value < 0 ? 0 - static_cast<uint64_t>(value)
                                                   : static_cast<uint64_t>(value));
            else if (value < 0 && value >= INT32_MIN)  // an Integer argument: 32-bit two's complement
                digits = QString::number(static_cast<uint32_t>(value), 16).toUpper();
            else
                digits = QString::number(static_cast<uint64_t>(value), 16).toUpper();
            while (precision > 0 && digits.size() < precision)
                digits.prepend(u'0');
            text = (type != u'x' && value < 0) ? QStringLiteral("-") + digits : digits;
            break;
        }
        case u'e':
        case u'f':
        case u'g':
        case u'n':
        case u'm': {
            double value = 0;
            if (std::holds_alternative<double>(v))
                value = std::get<double>(v);
            else
                InvalidFormat(format);
            // Defaults: 'e' uses 15 significant digits with a signed three-digit exponent and 'g'
            // uses 15 digits; 'f', 'n' and 'm' use two decimals, 'n' and 'm' group thousands, and
            // 'm' appends a blank and the currency string.
            if (type == u'e')
                text = ExponentText(value, precision < 0 ? 15 : precision, 3, true, settings);
            else if (type == u'g')
                text = GeneralText(value, precision < 0 ? 15 : std::max(precision, 1), settings);
            else if (type == u'f')
                text = FixedText(value, precision < 0 ? 2 : precision, false, settings);
            else if (type == u'n')
                text = FixedText(value, precision < 0 ? 2 : precision, true, settings);
            else
                text = FixedText(value, precision < 0 ? 2 : precision, true, settings) + u' '
                    + settings.CurrencyString;
            break;
        }
        case u's':
            if (!std::holds_alternative<QString>(v))
                InvalidFormat(format);
            text = std::get<QString>(v);
            // A precision caps the string's length and never pads it.
            if (precision >= 0)
                text.truncate(precision);
            break;
        case u'p':
            if (!std::holds_alternative<int64_t>(v))
                InvalidFormat(format);
            // The integer is shown as 16 upper-case hex digits, zero-filled.
            text = QStringLiteral("%1").arg(static_cast<uint64_t>(std::get<int64_t>(v)), 16, 16,
                                            QChar(u'0')).toUpper();
            break;
        default:
            InvalidFormat(format);
        }
        // Width only pads with blanks, on the left unless '-' was given; a longer text is never
        // cut.
        if (width > text.size()) {
            const QString pad(width - text.size(), u' ');
            text = leftAlign ? text + pad : pad + text;
        }
        result += text;
    }
    return result;
}

namespace {

// Splits a FormatFloat pattern at the semicolons outside quotes.
std::vector<QString> SplitSections(const QString& format)
{
    // Starts with one section, so a pattern without ';' yields itself; quote characters stay in
    // the section text for FormatSection, and "0.00;(0.00);'zero'" gives three sections.
    std::vector<QString> sections(1);
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

QString FormatSection(const QString& section, double value, const TFormatSettings& s,
                      bool withSign)
{
    // Scan the digit placeholders.
    int intZeros = 0, intDigits = 0, fracZeros = 0, fracDigits = 0;
    bool thousands = false, inFrac = false, scientific = false, expPlus = false;
    int expDigits = 0;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (scientific) {
            if (c == u'0')
                ++expDigits;
        } else if (c == u'0' || c == u'#') {
            // fracDigits counts all fraction placeholders, and fracZeros is the position of the
            // last '0' among them, the number of fraction digits always shown: "0.0#" gives 2 and
            // 1.
            if (inFrac) {
                ++fracDigits;
                if (c == u'0')
                    fracZeros = fracDigits;
            } else {
                ++intDigits;
                if (c == u'0')
                    ++intZeros;
            }
        } else if (c == u'.') {
            inFrac = true;
        } else if (c == u',') {
            // A ',' anywhere in the section turns grouping on.
            thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            // Once "E+" or "E-" is seen, every later '0' counts as an exponent digit.
            scientific = true;
            expPlus = section[i + 1] == u'+';
            ++i;
        }
    }

    // The number's own digits.
    QString intText;
    QString fracText;
    QString expText;
    double magnitude = std::fabs(value);
    if (scientific) {
        const int mantDigits = std::max(intDigits, 1);
        // The exponent is chosen so that the mantissa has mantDigits integer digits; if rounding
        // to fracDigits carries into one more digit, the exponent goes up: 9.96 with "0.0E+00"
        // rounds to "10.0", so it is redone as "1.0" with exponent 1.
        int exponent = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) - (mantDigits - 1);
        double mantissa = magnitude / std::pow(10.0, exponent);
        QString m = QString::number(mantissa, 'f', fracDigits);
        if (m.indexOf(u'.') > mantDigits || (m.indexOf(u'.') < 0 && m.size() > mantDigits)) {
            ++exponent;
            m = QString::number(magnitude / std::pow(10.0, exponent), 'f', fracDigits);
        }
        const qsizetype dot = m.indexOf(u'.');
        intText = dot >= 0 ? m.left(dot) : m;
        fracText = dot >= 0 ? m.mid(dot + 1) : QString();
        expText = QString::number(std::abs(exponent));
        while (expText.size() < expDigits)
            expText.prepend(u'0');
        if (exponent < 0)
            expText.prepend(u'-');
        else if (expPlus)
            expText.prepend(u'+');
    } else {
        const QString fixed = QString::number(magnitude, 'f', fracDigits);
        const qsizetype dot = fixed.indexOf(u'.');
        intText = dot >= 0 ? fixed.left(dot) : fixed;
        fracText = dot >= 0 ? fixed.mid(dot + 1) : QString();
    }
    // A lone integer zero is dropped when no '0' placeholder demands it, so "#.##" shows 0.5 as
    // ".5" with '.' as separator.
    if (intText == u"0" && intZeros == 0)
        intText.clear();
    while (intText.size() < intZeros)
        intText.prepend(u'0');
    // Trailing fraction zeros beyond fracZeros are dropped: "0.0#" shows 1.5 as "1.5", not "1.50".
    while (fracText.size() > fracZeros && fracText.endsWith(u'0'))
        fracText.chop(1);
    if (thousands)
        intText = GroupThousands(intText, s.ThousandSeparator);

    // Lay the digits into the pattern: all integer digits at the first
    // integer placeholder, the fraction at the decimal point.
    QString result;
    // The minus goes before everything, quoted text included.
    if (withSign)
        result += u'-';
    bool intDone = false, expDone = false;
    inFrac = false;
    bool inExp = false;
    quote = QChar();
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                result += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (inExp) {
            if (c == u'0' || c == u'#') {
                if (!expDone) {
                    result += expText;
                    expDone = true;
                }
            } else {
                result += c;
            }
        } else if (c == u'0' || c == u'#') {
            if (!inFrac && !intDone) {
                result += intText;
                intDone = true;
            }
        } else if (c == u'.') {
            // If no placeholder comes before the point, the integer digits still go out here, and
            // an empty fraction leaves out the decimal separator as well.
            if (!inFrac) {
                if (!intDone) {
                    result += intText;
                    intDone = true;
                }
                if (!fracText.isEmpty())
                    result += s.DecimalSeparator + fracText;
                inFrac = true;
            }
        } else if (c == u',') {
            // Grouping is applied to the integer digits as a whole.
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            // The sign character after the exponent letter is skipped, since expText already
            // carries '-' or, for "E+", '+'.
            result += c;
            ++i;
            inExp = true;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

QString FormatFloat(const QString& format, double value)
{
    return FormatFloat(format, value, FormatSettings());
}

QString FormatFloat(const QString& format, double value, const TFormatSettings& settings)
{
    if (format.isEmpty())
        return FloatToStr(value, settings);
    const std::vector<QString> sections = SplitSections(format);
    // Which section applies is decided on the value as it will be shown.
    auto decimalsOf = [](const QString& section) {
        const qsizetype dot = section.indexOf(u'.');
        if (dot < 0)
            return 0;
        int count = 0;
        for (qsizetype i = dot + 1; i < section.size(); ++i)
            if (section[i] == u'0' || section[i] == u'#')
                ++count;
        return count;
    };
    const QString& first = sections[0];
    // Zeroness is judged on the value rounded to the first section's decimals, so 0.001 with
    // "0.00;-0.00;'zero'" counts as zero and shows "zero".
    const bool isZero =
        !HasNonZeroDigit(QString::number(std::fabs(value), 'f', decimalsOf(first)));
    if (isZero && sections.size() >= 3 && !sections[2].isEmpty())
        return FormatSection(sections[2], 0.0, settings, false);
    // The negative section gets no minus from the code, so its own text supplies any sign; when it
    // is empty or missing, the first section is used with a leading '-'.
    if (value < 0 && !isZero && sections.size() >= 2 && !sections[1].isEmpty())
        return FormatSection(sections[1], value, settings, false);
    return FormatSection(first, value, settings, value < 0 && !isZero);
}

QString FloatToStr(double value)
{
    return FloatToStr(value, FormatSettings());
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    // Fifteen significant digits in general notation.
    return GeneralText(value, 15, settings);
}
