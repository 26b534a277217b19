/*
 * Reads and writes dates and times in the user's locale on top of the TDateTime routines.
 * Separators, field order and formats are taken from a fresh QLocale on each call, so nothing is
 * cached. Two-digit years go through ExpandTwoDigitYear, which takes the current year from
 * CurrentYear; FixCurrentYear pins that year, and TwoDigitYearCenturyWindow sets where the century
 * starts. TryStrToDateTime splits at the first blank and passes the halves to TryStrToDate and
 * TryStrToTime, whose ranges TryEncodeDate and TryEncodeTime check.
 */
#include "platform/vcl/date_text.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <QStringList>

#include <atomic>
#include <cmath>

int TwoDigitYearCenturyWindow = 50;

namespace {

// 0 means no year is pinned; being atomic, it can be set and read from different threads without a
// data race.
std::atomic<int> FixedYear{0};

// The first character of the format that is no letter and no quote.
QChar FirstSeparator(const QString& format, QChar fallback)
{
    // For "dd.MM.yyyy" this gives '.'; a format made only of letters and quotes gives the
    // fallback.
    for (const QChar c : format)
        if (!c.isLetter() && c != u'\'')
            return c;
    return fallback;
}

// Order of day, month and year in the short date format: the letters d, M
// and y in the order of their first appearance.
QString DateOrder()
{
    QString order;
    for (const QChar c : ShortDateFormat()) {
        const QChar key = c == u'd' ? u'd' : c == u'M' ? u'm' : c == u'y' ? u'y' : QChar();
        if (!key.isNull() && !order.contains(key))
            order += key;
    }
    // A format lacking any of the three letters falls back to day, month, year order.
    return order.size() == 3 ? order : QStringLiteral("dmy");
}

// An unsigned number of at most maxDigits digits, blanks around it allowed.
bool ReadNumber(const QString& text, int maxDigits, int& value, int& digits)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > maxDigits)
        return false;
    value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    // The digit count lets callers tell "24" from "0024", which TryStrToDate keeps as year 24.
    digits = static_cast<int>(t.size());
    return true;
}

}  // namespace

QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A short format with "yy" but no "yyyy" is widened, so "dd.MM.yy" becomes "dd.MM.yyyy" and
    // written years keep their century.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QChar DateSeparator()
{
    return FirstSeparator(ShortDateFormat(), u'.');
}

QChar TimeSeparator()
{
    return FirstSeparator(QLocale().timeFormat(QLocale::ShortFormat), u':');
}

int CurrentYear()
{
    const int fixed = FixedYear.load();
    return fixed != 0 ? fixed : QDate::currentDate().year();
}

void FixCurrentYear(int year)
{
    FixedYear.store(year);
}

int ExpandTwoDigitYear(int year)
{
    if (year < 0 || year >= 100)
        return year;
    // With the window at 50 and current year 2024, window is 1974: year 30 gives 1930, which is
    // below 1974, so 2030; year 80 gives 1980 and stays.
    const int window = CurrentYear() - TwoDigitYearCenturyWindow;
    int result = window / 100 * 100 + year;
    if (result < window)
        result += 100;
    return result;
}

QString DateToStr(TDateTime date)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return QLocale().toString(QDate(y, m, d), ShortDateFormat());
}

QString FormatDateTime(const QString& format, TDateTime value)
{
    uint16_t hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        // Letters compare case-insensitively, and n counts the run of that letter from i; a run
        // longer than a code consumes is read again from where it stopped, so "hhh" gives
        // two-digit hours and then one-digit hours.
        const QChar c = format[i].toLower();
        qsizetype n = 1;
        while (i + n < format.size() && format[i + n].toLower() == c)
            ++n;
        const bool two = n >= 2;
        if (c == u'h' || c == u'n' || c == u's') {
            const int part = c == u'h' ? hour : c == u'n' ? minute : second;
            text += two ? QString::asprintf("%02d", part) : QString::number(part);
            i += two ? 2 : 1;
        } else if (c == u'd' && n >= 5) {
            text += DateToStr(value);
            i += 5;
        } else if (c == u't' && n == 1) {
            text += QLocale().toString(QTime(hour, minute, second), QLocale().timeFormat(QLocale::ShortFormat));
            ++i;
        } else {
            text += format[i];
            ++i;
        }
    }
    return text;
}

QString LongMonthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QLocale().monthName(month, QLocale::LongFormat);
}

bool TryStrToDate(const QString& text, TDateTime& date)
{
    const QStringList parts = text.trimmed().split(DateSeparator());
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    const QString order = DateOrder();
    // A date without its year is in the current one; asking the clock costs
    // a look at the time zone file, so only such a date asks.
    int day = 0, month = 0, year = parts.size() == 2 ? CurrentYear() : 0;
    int field = 0;
    // Parts are taken in the short format's field order; with two parts the year key is skipped,
    // so for order "dmy" the text "3.4" is day 3, month 4 of the current year.
    for (const QChar key : order) {
        if (key == u'y' && parts.size() == 2)
            continue;
        int value = 0, digits = 0;
        // Day and month allow two digits and the year four; a year written with one or two digits
        // is expanded by the century window.
        if (!ReadNumber(parts[field++], key == u'y' ? 4 : 2, value, digits))
            return false;
        if (key == u'd')
            day = value;
        else if (key == u'm')
            month = value;
        else
            year = digits <= 2 ? ExpandTwoDigitYear(value) : value;
    }
    return TryEncodeDate(year, month, day, date);
}

bool TryStrToTime(const QString& text, TDateTime& time)
{
    const QStringList parts = text.trimmed().split(TimeSeparator());
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int hour = 0, minute = 0, second = 0, msec = 0, digits = 0;
    if (!ReadNumber(parts[0], 2, hour, digits) || !ReadNumber(parts[1], 2, minute, digits))
        return false;
    if (parts.size() == 3) {
        const QString secText = parts[2].trimmed();
        // Seconds may carry a fraction after the locale's decimal point, one to three digits
        // scaled to milliseconds: ".5" gives 500, ".25" gives 250 and ".250" gives 250.
        const qsizetype dot = secText.indexOf(QLocale().decimalPoint());
        if (!ReadNumber(dot < 0 ? secText : secText.left(dot), 2, second, digits))
            return false;
        if (dot >= 0) {
            int fraction = 0, fractionDigits = 0;
            if (!ReadNumber(secText.mid(dot + 1), 3, fraction, fractionDigits))
                return false;
            msec = fraction * (fractionDigits == 1 ? 100 : fractionDigits == 2 ? 10 : 1);
        }
    }
    return TryEncodeTime(hour, minute, second, msec, time);
}

bool TryStrToDateTime(const QString& text, TDateTime& value)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    TDateTime date = 0;
    // Without a blank, the whole text must be a date; the comma expression assigns value only
    // after the date parsed.
    if (blank < 0)
        return TryStrToDate(t, date) && (value = date, true);
    TDateTime time = 0;
    if (!TryStrToDate(t.left(blank), date) || !TryStrToTime(t.mid(blank + 1), time))
        return false;
    // Negative dates count back while the fraction stays the time of that day, so the time is
    // subtracted: day -1 at 06:00 becomes -1.25.
    value = date >= 0 ? date + time : date - time;
    return true;
}
