/*
 * Derives edit layouts for dates, times and date-times from the locale, by formatting a known
 * sample and reading back where its numbers land. It also converts between TDateTime, TMyDate and
 * the fixed-width texts those layouts describe. The three layouts and the format settings live in
 * file-level globals, which InitDateTimeEditFormats builds together. Each accessor builds them on
 * first use, so conversion code can call them in any order. Each layout records per part its kind,
 * 1-based start and length; DatePartsText writes to those columns and PartValue reads the same
 * columns back.
 */
#include "controls/date_edit.h"
#include "controls/edit_format_settings.h"

#include "platform/vcl/date_text.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

namespace {

TDateEditFormat GDateFormat;
TTimeEditFormat GTimeFormat;
TDateTimeEditFormat GDateTimeFormat;
TFormatSettings GFormatSettings;
bool GFormatsBuilt = false;

void EnsureFormats()
{
    if (!GFormatsBuilt)
        InitDateTimeEditFormats();
}

// The numbers of a sample text: digits make up a part, any other character
// is a separator and starts the next part; no fourth part is begun.
QStringList SampleParts(const QString& sample, QChar& separator)
{
    // Starts with one empty part so the first digits have a place. Two separators in a row open an
    // empty part, which ClassifyParts rejects because it is no number. Example: "20.10.2005" gives
    // "20", "10", "2005" with separator '.'.
    QStringList parts{QString()};
    for (const QChar c : sample) {
        if (c >= u'0' && c <= u'9') {
            parts.last() += c;
            continue;
        }
        // Text after the third part, such as a trailing dot or milliseconds, is dropped. The
        // separator kept is the one that opened the third part.
        if (parts.size() == 3)
            break;
        separator = c;
        parts.append(QString());
    }
    return parts;
}

// Appends a part to display format, blank and zero texts and mask body.
void AppendPart(TEditTextPart& part, int kind, const QString& display, QString& format, QString& blank,
                QString& zero, QString& mask)
{
    part.Kind = kind;
    // Start is 1-based: after "dd." (three characters) the next part starts at 4. Blank, zero and
    // mask texts grow by the same length, so all four strings keep the same columns.
    part.Start = static_cast<int>(format.size()) + 1;
    part.Length = static_cast<int>(display.size());
    format += display;
    blank += QString(part.Length, u' ');
    zero += QString(part.Length, u'0');
    mask += QString(part.Length, u'0');
}

const char* DatePartDisplay(int kind)
{
    switch (kind) {
    case dpDay: return "dd";
    case dpMonth: return "mm";
    case dpYear2: return "yy";
    default: return "yyyy";
    }
}

const char* TimePartDisplay(int kind)
{
    return kind == tpHour ? "hh" : kind == tpMinute ? "nn" : "ss";
}

// Display, blank and zero texts with their mask body ("/" or ":" for the
// separators).
struct TComposed {
    QString Format, Blank, Zero, Mask;
};

TComposed ComposeDate(TDateEditFormat& f, const int kinds[3])
{
    TComposed c;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            c.Format += f.Separator;
            c.Blank += f.Separator;
            c.Zero += f.Separator;
            c.Mask += u'/';
        }
        AppendPart(f.Parts[i], kinds[i], QString::fromLatin1(DatePartDisplay(kinds[i])), c.Format, c.Blank,
                   c.Zero, c.Mask);
    }
    return c;
}

TComposed ComposeTime(TTimeEditFormat& f, const int kinds[3])
{
    TComposed c;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            c.Format += f.Separator;
            c.Blank += f.Separator;
            c.Zero += f.Separator;
            c.Mask += u':';
        }
        AppendPart(f.Parts[i], kinds[i], QString::fromLatin1(TimePartDisplay(kinds[i])), c.Format, c.Blank,
                   c.Zero, c.Mask);
    }
    return c;
}

// The kinds of three sample numbers, or false when they are not one each
// of the three values expected.
template <typename Classify>
bool ClassifyParts(const QStringList& parts, int kinds[3], Classify classify)
{
    if (parts.size() != 3)
        return false;
    // Indexed by kind, with the four-digit year sharing the two-digit year's slot. So a sample
    // with two year parts, or two days, fails.
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // An empty or non-numeric part makes the whole sample unusable, and the caller falls back
        // to its default layout.
        const int value = parts[i].toInt(&ok);
        if (!ok)
            return false;
        kinds[i] = classify(value);
        const int group = kinds[i] == dpYear4 ? dpYear2 : kinds[i];
        if (seen[group])
            return false;
        seen[group] = true;
    }
    return true;
}

QString PadNumber(int value, int length)
{
    // Pads with zeros to at least the part length; longer values are not cut. For example, 5 at
    // length 2 gives "05".
    return QStringLiteral("%1").arg(value, length, 10, QChar(u'0'));
}

QString DatePartsText(int day, int month, int year)
{
    const TDateEditFormat& f = DateEditFormat();
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += f.Separator;
        const int kind = f.Parts[i].Kind;
        // A two-digit year part shows the year modulo 100, so 2005 gives "05"; the other kinds
        // show the value given.
        const int value = kind == dpDay ? day : kind == dpMonth ? month : kind == dpYear2 ? year % 100 : year;
        text += PadNumber(value, f.Parts[i].Length);
    }
    return text;
}

QString TimePartsText(TDateTime time)
{
    uint16_t h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(time, h, n, s, ms);
    const TTimeEditFormat& f = TimeEditFormat();
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += f.Separator;
        const int kind = f.Parts[i].Kind;
        text += PadNumber(kind == tpHour ? h : kind == tpMinute ? n : s, 2);
    }
    return text;
}

QString DateText(TDateTime date)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return DatePartsText(d, m, y);
}

// A part of an edit text as a number; 0 when it holds none.
int PartValue(const QString& text, const TEditTextPart& part)
{
    bool ok = false;
    // Start is 1-based, hence the -1. Spaces from the blank text are trimmed, and a blank part
    // fails toInt and reads as 0.
    const int value = text.mid(part.Start - 1, part.Length).trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

void TMyDate::SetInt(int32_t value)
{
    // Packs the day in the low byte, the month in the next byte and the year in the high 16 bits.
    // For example, 0x07D50A14 gives day 20, month 10, year 2005.
    const auto bits = static_cast<uint32_t>(value);
    Tag = static_cast<uint8_t>(bits & 0xFF);
    Monat = static_cast<uint8_t>((bits >> 8) & 0xFF);
    Jahr = static_cast<uint16_t>(bits >> 16);
}

TDateEditFormat BuildDateEditFormat(const QString& shortDateFormat)
{
    TDateEditFormat f;
    // The sample date 20 October 2005 has day, month and year all different, so each number in the
    // formatted text identifies its part.
    const QString sample = QLocale().toString(QDate(2005, 10, 20), shortDateFormat);
    QChar separator = u'.';
    const QStringList parts = SampleParts(sample, separator);
    int kinds[3] = {dpDay, dpMonth, dpYear4};
    const bool numeric = ClassifyParts(parts, kinds, [](int value) {
        // 20 is the day and 10 the month. Any other value up to 2000 is taken as a two-digit year
        // (e.g. "05"), and a larger one as the four-digit year.
        return value == 10 ? dpMonth : value == 20 ? dpDay : value <= 2000 ? dpYear2 : dpYear4;
    });
    // A format that does not yield three distinct numeric parts falls back to day, month and
    // four-digit year with '.'.
    if (!numeric) {
        kinds[0] = dpDay;
        kinds[1] = dpMonth;
        kinds[2] = dpYear4;
        separator = u'.';
    }
    f.Separator = separator;
    const TComposed c = ComposeDate(f, kinds);
    f.DisplayFormat = c.Format;
    f.BlankText = c.Blank;
    f.ZeroText = c.Zero;
    // The mask is "!", then the body of '0' slots and separators, then ";0;_".
    // BuildDateTimeEditFormat strips exactly this tail, so the two must match.
    f.EditMask = QStringLiteral("!") + c.Mask + QStringLiteral(";0;_");
    return f;
}

TTimeEditFormat BuildTimeEditFormat(const QString& timeFormat)
{
    TTimeEditFormat f;
    // Hours 10, minutes 20 and seconds 30 are distinct. Any milliseconds come after the third
    // part, and SampleParts drops them.
    const QString sample = QLocale().toString(QTime(10, 20, 30, 40), timeFormat);
    QChar separator = u':';
    const QStringList parts = SampleParts(sample, separator);
    int kinds[3] = {tpHour, tpMinute, tpSecond};
    bool valid = true;
    const bool numeric = ClassifyParts(parts, kinds, [&valid](int value) {
        // Any number other than 10, 20 or 30 marks the sample invalid, although the lambda still
        // classifies it as seconds.
        valid = valid && (value == 10 || value == 20 || value == 30);
        return value == 10 ? tpHour : value == 20 ? tpMinute : tpSecond;
    });
    if (!numeric || !valid) {
        kinds[0] = tpHour;
        kinds[1] = tpMinute;
        kinds[2] = tpSecond;
        separator = u':';
    }
    f.Separator = separator;
    const TComposed c = ComposeTime(f, kinds);
    f.DisplayFormat = c.Format;
    f.BlankText = c.Blank;
    f.ZeroText = c.Zero;
    f.EditMask = QStringLiteral("!") + c.Mask + QStringLiteral("; ;_");
    // Every time part is two characters, so the first five mask characters are the first two parts
    // and their separator, e.g. "00:00".
    f.EditMaskNoSeconds = QStringLiteral("!") + c.Mask.left(5) + QStringLiteral("; ;_");
    return f;
}

TDateTimeEditFormat BuildDateTimeEditFormat(const TDateEditFormat& date, const TTimeEditFormat& time)
{
    TDateTimeEditFormat f;
    f.Date = date;
    f.Time = time;
    // Time parts move past the date and the joining space. With "dd.mm.yyyy" (10 characters) the
    // offset is 11, so a time part at 1 starts at 12.
    const int offset = static_cast<int>(date.DisplayFormat.size()) + 1;
    for (TEditTextPart& part : f.Time.Parts)
        part.Start += offset;
    const auto body = [](const QString& mask, const QString& tail) {
        // Drops the leading "!" and the given tail: "!00/00/0000;0;_" gives "00/00/0000".
        return mask.mid(1, mask.size() - 1 - tail.size());
    };
    f.DisplayFormat = date.DisplayFormat + u' ' + time.DisplayFormat;
    f.BlankText = date.BlankText + u' ' + time.BlankText;
    f.ZeroText = date.ZeroText + u' ' + time.ZeroText;
    f.EditMask = QStringLiteral("!") + body(date.EditMask, QStringLiteral(";0;_")) + u' '
                 + body(time.EditMask, QStringLiteral("; ;_")) + QStringLiteral(";0;_");
    return f;
}

void InitDateTimeEditFormats()
{
    GDateFormat = BuildDateEditFormat(ShortDateFormat());
    GTimeFormat = BuildTimeEditFormat(QLocale().timeFormat(QLocale::LongFormat));
    GDateTimeFormat = BuildDateTimeEditFormat(GDateFormat, GTimeFormat);
    GFormatSettings = TFormatSettings::FromLocale();
    TwoDigitYearCenturyWindow = 50;
    // Set last, so the accessors keep rebuilding until every global above has been assigned.
    GFormatsBuilt = true;
}

const TDateEditFormat& DateEditFormat()
{
    EnsureFormats();
    return GDateFormat;
}

const TTimeEditFormat& TimeEditFormat()
{
    EnsureFormats();
    return GTimeFormat;
}

const TDateTimeEditFormat& DateTimeEditFormat()
{
    EnsureFormats();
    return GDateTimeFormat;
}

const TFormatSettings& EditFormatSettings()
{
    EnsureFormats();
    return GFormatSettings;
}

TMyDate DateToMyDate(TDateTime Date)
{
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(Date, y, m, d);
    TMyDate result;
    result.Tag = static_cast<uint8_t>(d);
    result.Monat = static_cast<uint8_t>(m);
    result.Jahr = y;
    return result;
}

TDateTime MyDateToDate(const TMyDate& D)
{
    if (D.IsEmpty())
        return 0;
    // A missing month or day is taken as 1, so month and year alone encode the first of that
    // month.
    return EncodeDate(D.Jahr, D.Monat == 0 ? 1 : D.Monat, D.Tag == 0 ? 1 : D.Tag);
}

QString MyDateToStr(const TMyDate& D, bool ShortMonth)
{
    if (D.IsEmpty())
        return QString();
    // A month outside 1 to 12 leaves only the year. A valid day gives the full date. Otherwise the
    // result is the month name with the year, with the name cut to three characters when
    // ShortMonth is set.
    if (D.Monat < 1 || D.Monat > 12)
        return QString::number(D.Jahr);
    if (D.Tag >= 1 && D.Jahr >= 1 && D.Tag <= DaysInAMonth(D.Jahr, D.Monat))
        return DateToStr(EncodeDate(D.Jahr, D.Monat, D.Tag));
    const QString name = LongMonthName(D.Monat);
    return (ShortMonth ? name.left(3) : name) + u' ' + QString::number(D.Jahr);
}

QString DateToEditText(TDateTime Date, TDateZero Zero)
{
    // A TDateTime of 0 stands for no date here; Zero picks blanks, zeros or an empty text for it.
    if (Date != 0)
        return DateText(Date);
    switch (Zero) {
    case dzBlanks: return DateEditFormat().BlankText;
    case dzZeros: return DateEditFormat().ZeroText;
    default: return QString();
    }
}

QString MyDateToEditText(const TMyDate& D, TDateZero Zero, bool Editing)
{
    if (D.IsEmpty())
        return DateToEditText(0, Zero);
    // While editing, the raw fields go into the columns, so a day or month of 0 shows as "00" and
    // can be filled in. Otherwise the short-month form from MyDateToStr is shown.
    if (Editing)
        return DatePartsText(D.Tag, D.Monat, D.Jahr);
    return MyDateToStr(D, true);
}

QString TimeToEditText(TDateTime Time, bool ShowSeconds, TNoTime NoTime)
{
    QString text;
    // A negative time means no time; 0 is midnight unless NoTime asks for no zeros.
    if (Time < 0)
        text = NoTime == ntBlanks ? TimeEditFormat().BlankText : QString();
    else if (Time == 0 && NoTime == ntNoZeros)
        text = QString();
    else
        text = TimePartsText(Time);
    // Without seconds, only the first five characters (the first two parts) remain; an empty text
    // stays empty.
    return ShowSeconds ? text : text.left(5);
}

QString DateTimeToEditText(TDateTime DateTime, TDateTimeZero Zero)
{
    if (DateTime != 0)
        return DateText(DateTime) + u' ' + TimePartsText(DateTime);
    switch (Zero) {
    case dtzBlanks: return DateTimeEditFormat().BlankText;
    case dtzZeros: return DateTimeEditFormat().ZeroText;
    default: return QString();
    }
}

bool EditTextToMyDate(const QString& Text, TMyDate& D)
{
    int day = 0, month = 0, year = 0;
    for (const TEditTextPart& part : DateEditFormat().Parts) {
        const int value = PartValue(Text, part);
        if (part.Kind == dpDay)
            day = value;
        else if (part.Kind == dpMonth)
            month = value;
        else
            year = value;
    }
    if (day < 0 || month < 0 || year < 0 || month > 12 || year > 9999)
        return false;
    year = ExpandTwoDigitYear(year);
    // Month 0 is allowed only with day 0, which is a year alone. Day 0 with a month means month
    // and year. Otherwise the day must fit the month of the expanded year, so 29 February depends
    // on the year after expansion.
    if (month == 0 ? day != 0 : day > DaysInAMonth(year, month))
        return false;
    D.Tag = static_cast<uint8_t>(day);
    D.Monat = static_cast<uint8_t>(month);
    D.Jahr = static_cast<uint16_t>(year);
    return true;
}
