/*
 * Implements the three masked date and time edits. On focus, the base switches to the format's
 * edit mask and an entry text. On exit, FinishEntry validates a modified entry (or clears the
 * value when the entry is empty), then removes the mask and shows the stored value's plain text.
 * Each edit caches its value in a mutable FValue. Value() returns that cache while the edit text
 * still equals ValueText(), and otherwise parses the text again. CheckEditText returns -1 for a
 * valid text or the 0-based position of the fault, and ValidateError offers the error to OnError
 * before the masked edit's default handling.
 */
#include "controls/date_edit.h"

#include "platform/vcl/convert.h"
#include "platform/vcl/date_text.h"

namespace {

// True when the text, literals removed, is empty or all zeros.
bool IsZeroEntry(const QString& digits)
{
    const QString t = digits.trimmed();
    if (t.isEmpty())
        return true;
    // The && means a text that fails to parse is never empty: "00000000" counts as empty, "0a"
    // does not.
    int32_t value = -1;
    return TryStrToInt(t, value) && value == 0;
}

// Where a date text that is no valid date is wrong: at its month when that
// is no month, else at its day.
int DateFaultPos(const QString& text, const TDateEditFormat& f, int offset)
{
    // The month is checked before the day. For "dd.mm.yyyy" (month Start 4) with offset 0,
    // "31.13.2005" gives 3, the month's position.
    for (const TEditTextPart& part : f.Parts) {
        if (part.Kind != dpMonth)
            continue;
        bool ok = false;
        const int month = text.mid(offset + part.Start - 1, part.Length).trimmed().toInt(&ok);
        if (!ok || month < 1 || month > 12)
            return offset + part.Start - 1;
    }
    // A valid month means the day is what the month lacks: "31.02.2005" gives 0, the day's
    // position.
    for (const TEditTextPart& part : f.Parts)
        if (part.Kind == dpDay)
            return offset + part.Start - 1;
    return offset;
}

// Where a time text is wrong: its first part out of range.
int TimeFaultPos(const QString& text, const TTimeEditFormat& f)
{
    for (const TEditTextPart& part : f.Parts) {
        // Parts past the text's end are not read, so a text without seconds is checked only for
        // hours and minutes. For example, "10:75" gives 3.
        if (part.Start - 1 >= text.size())
            break;
        bool ok = false;
        const int value = text.mid(part.Start - 1, part.Length).trimmed().toInt(&ok);
        if (!ok || value < 0 || value > (part.Kind == tpHour ? 23 : 59))
            return part.Start - 1;
    }
    return 0;
}

// Raises the masked edit's error unless the handler takes it; a handler
// that asks for it has the text before editing restored.
template <typename Sender, typename Handler>
bool HandledByEvent(Sender* sender, const Handler& handler)
{
    if (!handler)
        return false;
    // The handler leaves doReset false unless it wants the text before editing back.
    bool doReset = false;
    handler(sender, sender->EditText(), doReset);
    if (doReset)
        sender->Reset();
    // True even without a reset: once a handler is assigned, the masked edit's own error is never
    // raised.
    return true;
}

}  // namespace

TDateTimeEditBase::TDateTimeEditBase(QWidget* AOwner) : TCustomMaskEdit(AOwner) {}

void TDateTimeEditBase::SetAlignment(TLeftRight Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    // Vertical centring is kept for both alignments.
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TDateTimeEditBase::DoEnter()
{
    // The mask is set before the text so that the entry text is laid into the mask.
    SetEditMask(EnterMask());
    SetEditText(EnterText());
    TCustomMaskEdit::DoEnter();
}

void TDateTimeEditBase::DoExit()
{
    // A refused entry skips the masked edit's own exit handling.
    if (FinishEntry(true))
        TCustomMaskEdit::DoExit();
}

bool TDateTimeEditBase::FinishEntry(bool ByOverride)
{
    // An unmasked or unmodified text is not validated, but it is still replaced by the value's
    // text below.
    if (IsMasked() && Modified()) {
        if (IsEmptyEntry())
            ClearValue();
        else if (!(ByOverride ? ValidateEdit() : TCustomMaskEdit::ValidateEdit()))
            return false;
    }
    // The shown text comes from the stored value, not from what was typed, so every accepted entry
    // ends in display form.
    const QString shown = ValueText();
    SetEditMask(QString());
    setText(shown);
    return true;
}

// Date edit.

TCustomDateEdit::TCustomDateEdit(QWidget* AOwner) : TDateTimeEditBase(AOwner)
{
    resize(65, 24);
    // With the value 0, the text follows FDateZero.
    setText(DateToEditText(0, FDateZero));
}

void TCustomDateEdit::SetDateZero(TDateZero Value)
{
    FDateZero = Value;
    // Only the text of an empty value depends on DateZero, so a set date keeps its text.
    if (FValue == 0)
        setText(DateToEditText(0, Value));
}

void TCustomDateEdit::SetMyDate(const TMyDate& Value)
{
    // FValue and FMyDate are kept in step; per the header, a month-only or year-only date becomes
    // a date with day and month 1.
    FValue = MyDateToDate(Value);
    FMyDate = Value;
    setText(MyDateToEditText(Value, FDateZero, false));
}

void TCustomDateEdit::SetUseMyDate(bool Value)
{
    FUseMyDate = Value;
    update();
}

TDateTime TCustomDateEdit::Value() const
{
    const QString text = EditText();
    // The text still shows the stored value, so the cache is returned without parsing.
    if (text == ValueText())
        return FValue;
    TDateTime value = 0;
    // Text that is not a date yields and stores 0, meaning no date.
    FValue = TryStrToDate(text, value) ? value : 0;
    return FValue;
}

void TCustomDateEdit::SetValue(TDateTime Value)
{
    FValue = Value;
    // 0 gives an empty TMyDate instead of a converted one.
    FMyDate = Value == 0 ? TMyDate() : DateToMyDate(Value);
    setText(DateToEditText(Value, FDateZero));
}

QString TCustomDateEdit::EnterMask() const
{
    return DateEditFormat().EditMask;
}

QString TCustomDateEdit::EnterText() const
{
    // Chosen in order: the stored value for the current mode, then the default, then the zero
    // text.
    if (FUseMyDate && !FMyDate.IsEmpty())
        return MyDateToEditText(FMyDate, FDateZero, true);
    if (!FUseMyDate && FValue != 0)
        return DateToEditText(FValue, FDateZero);
    if (FDefault != 0)
        return DateToEditText(FDefault, FDateZero);
    return DateEditFormat().ZeroText;
}

QString TCustomDateEdit::ValueText() const
{
    return FUseMyDate ? MyDateToEditText(FMyDate, FDateZero, false) : DateToEditText(FValue, FDateZero);
}

// Both blanks and zeros mean no date.
bool TCustomDateEdit::IsEmptyEntry() const
{
    return IsZeroEntry(TextWithoutLiterals());
}

void TCustomDateEdit::ClearValue()
{
    FValue = 0;
    FMyDate = TMyDate();
}

int TCustomDateEdit::CheckEditText()
{
    // Mask faults are reported before any date check.
    const int maskError = MaskErrorPos();
    if (maskError >= 0)
        return maskError;
    const QString text = EditText();
    if (FUseMyDate) {
        TMyDate date;
        // The text fails as a TMyDate: the position is the month when it is outside 1..12, else
        // the day.
        if (!EditTextToMyDate(text, date))
            return DateFaultPos(text, DateEditFormat(), 0);
        FMyDate = date;
        FValue = MyDateToDate(date);
        return -1;
    }
    TDateTime value = 0;
    if (!TryStrToDate(text, value))
        return DateFaultPos(text, DateEditFormat(), 0);
    FValue = value;
    // Both representations are updated, whichever mode is active.
    FMyDate = DateToMyDate(value);
    return -1;
}

void TCustomDateEdit::ValidateError()
{
    if (!HandledByEvent(this, OnError))
        TCustomMaskEdit::ValidateError();
}

// Time edit.

TCustomTimeEdit::TCustomTimeEdit(QWidget* AOwner) : TDateTimeEditBase(AOwner)
{
    resize(65, 21);
    // FValue starts at -1, so the text shows no time as FNoTime asks.
    setText(TimeToEditText(FValue, FShowSeconds, FNoTime));
}

void TCustomTimeEdit::SetNoTime(TNoTime Value)
{
    FNoTime = Value;
    // Only a negative, that is empty, time's text depends on NoTime.
    if (FValue < 0)
        setText(TimeToEditText(FValue, FShowSeconds, Value));
}

void TCustomTimeEdit::SetShowSeconds(bool Value)
{
    FShowSeconds = Value;
    update();
}

TDateTime TCustomTimeEdit::Value() const
{
    const QString text = EditText();
    if (text == ValueText())
        return FValue;
    TDateTime value = 0;
    // Text that is not a time yields and stores -1, meaning no time.
    FValue = TryStrToTime(text, value) ? value : -1;
    return FValue;
}

void TCustomTimeEdit::SetValue(TDateTime Value)
{
    // An equal value leaves the text as it is.
    if (Value == FValue)
        return;
    FValue = Value;
    setText(TimeToEditText(Value, FShowSeconds, FNoTime));
}

QString TCustomTimeEdit::EnterMask() const
{
    return FShowSeconds ? TimeEditFormat().EditMask : TimeEditFormat().EditMaskNoSeconds;
}

QString TCustomTimeEdit::EnterText() const
{
    if (FValue >= 0)
        return TimeToEditText(FValue, FShowSeconds, FNoTime);
    if (FDefault >= 0)
        return TimeToEditText(FDefault, FShowSeconds, FNoTime);
    const QString blank = TimeEditFormat().BlankText;
    // Without seconds, the blank text is cut to its first five characters.
    return FShowSeconds ? blank : blank.left(5);
}

QString TCustomTimeEdit::ValueText() const
{
    return TimeToEditText(FValue, FShowSeconds, FNoTime);
}

bool TCustomTimeEdit::IsEmptyEntry() const
{
    // Only blanks mean no time; unlike in the date edits, "00:00" is an entry to validate
    // (midnight).
    return TextWithoutLiterals().trimmed().isEmpty();
}

void TCustomTimeEdit::ClearValue()
{
    FValue = -1;
}

int TCustomTimeEdit::CheckEditText()
{
    // Blank places of a partly filled time count as zeros.
    QString text = EditText();
    // For example, "1 :3 " becomes "10:30" before parsing.
    for (QChar& c : text)
        if (c == u' ')
            c = u'0';
    TDateTime value = 0;
    if (!TryStrToTime(text, value))
        return TimeFaultPos(text, TimeEditFormat());
    FValue = value;
    return -1;
}

void TCustomTimeEdit::ValidateError()
{
    if (!HandledByEvent(this, OnError))
        TCustomMaskEdit::ValidateError();
}

// Date-time edit.

TCustomDateTimeEdit::TCustomDateTimeEdit(QWidget* AOwner) : TDateTimeEditBase(AOwner)
{
    resize(130, 21);
    setText(DateTimeToEditText(0, FDateTimeZero));
}

void TCustomDateTimeEdit::SetDateTimeZero(TDateTimeZero Value)
{
    FDateTimeZero = Value;
    if (FValue == 0)
        setText(DateTimeToEditText(0, Value));
}

TDateTime TCustomDateTimeEdit::Value() const
{
    const QString text = EditText();
    if (text == ValueText())
        return FValue;
    TDateTime value = 0;
    // Text that is not a date-time yields and stores 0, meaning none.
    FValue = TryStrToDateTime(text, value) ? value : 0;
    return FValue;
}

void TCustomDateTimeEdit::SetValue(TDateTime Value)
{
    if (Value == FValue)
        return;
    FValue = Value;
    setText(DateTimeToEditText(Value, FDateTimeZero));
}

QString TCustomDateTimeEdit::EnterMask() const
{
    return DateTimeEditFormat().EditMask;
}

QString TCustomDateTimeEdit::EnterText() const
{
    if (FValue != 0)
        return DateTimeToEditText(FValue, FDateTimeZero);
    if (FDefault != 0)
        return DateTimeToEditText(FDefault, FDateTimeZero);
    return DateTimeEditFormat().ZeroText;
}

QString TCustomDateTimeEdit::ValueText() const
{
    return DateTimeToEditText(FValue, FDateTimeZero);
}

bool TCustomDateTimeEdit::IsEmptyEntry() const
{
    return IsZeroEntry(TextWithoutLiterals());
}

void TCustomDateTimeEdit::ClearValue()
{
    FValue = 0;
}

int TCustomDateTimeEdit::CheckEditText()
{
    const int maskError = MaskErrorPos();
    if (maskError >= 0)
        return maskError;
    const QString text = EditText();
    TDateTime value = 0;
    // The whole text is valid, so it is stored at once.
    if (TryStrToDateTime(text, value)) {
        FValue = value;
        return -1;
    }
    const TDateTimeEditFormat& f = DateTimeEditFormat();
    TDateTime date = 0;
    // The leading part, as long as the date display format, is checked as a date first; if it is a
    // valid date, the fault is looked for in the time parts.
    if (!TryStrToDate(text.left(f.Date.DisplayFormat.size()), date))
        return DateFaultPos(text, f.Date, 0);
    return TimeFaultPos(text, f.Time);
}

void TCustomDateTimeEdit::ValidateError()
{
    if (!HandledByEvent(this, OnError))
        TCustomMaskEdit::ValidateError();
}
