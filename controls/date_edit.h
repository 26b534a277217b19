#pragma once

// Masked edits of a date, a time and a date with a time, whose formats
// follow the user's locale, and the packed date TMyDate, which can also
// hold only a month of a year or only a year.

#include "controls/mask_edit.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/geometry_types.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>

// Day 1-31 (0: none), month 1-12 (0: none) and year; Int is the same four
// bytes as one number, 0 for no date.
struct TMyDate {
    uint8_t Tag = 0;
    uint8_t Monat = 0;
    uint16_t Jahr = 0;

    int32_t Int() const { return int32_t(Jahr) * 65536 + int32_t(Monat) * 256 + Tag; }
    void SetInt(int32_t value);
    bool IsEmpty() const { return Int() == 0; }
    friend bool operator==(const TMyDate&, const TMyDate&) = default;
};

// How an empty value is shown.
enum TDateZero { dzClear, dzBlanks, dzZeros };
enum TNoTime { ntClear, ntBlanks, ntNoZeros };
enum TDateTimeZero { dtzClear, dtzBlanks, dtzZeros };

enum TDatePartKind { dpDay, dpMonth, dpYear2, dpYear4 };
enum TTimePartKind { tpHour, tpMinute, tpSecond };

// A part of an edit text: its 1-based start and its length.
struct TEditTextPart {
    int Kind = 0;
    int Start = 1;
    int Length = 2;
};

// Display format (class library notation: "dd.mm.yyyy"), blank text, zero
// text and edit mask of a date edit, with the parts in display order.
struct TDateEditFormat {
    TEditTextPart Parts[3];
    QChar Separator = u'.';
    QString DisplayFormat;
    QString BlankText;
    QString ZeroText;
    QString EditMask;
};

struct TTimeEditFormat {
    TEditTextPart Parts[3];
    QChar Separator = u':';
    QString DisplayFormat;
    QString BlankText;
    QString ZeroText;
    QString EditMask;
    // Hours and minutes only.
    QString EditMaskNoSeconds;
};

struct TDateTimeEditFormat {
    TDateEditFormat Date;
    TTimeEditFormat Time;
    QString DisplayFormat;
    QString BlankText;
    QString ZeroText;
    QString EditMask;
};

// Built from how the format (Qt notation) shows 20 October 2005; a format
// that does not show it as three numbers is read as day, month and
// four-digit year with ".".
TDateEditFormat BuildDateEditFormat(const QString& shortDateFormat);
// Built from how the format (Qt notation) shows 10:20:30.040.
TTimeEditFormat BuildTimeEditFormat(const QString& timeFormat);
TDateTimeEditFormat BuildDateTimeEditFormat(const TDateEditFormat& date, const TTimeEditFormat& time);

// Start-up: builds the edits' formats from the user's locale and sets the
// century window of two-digit years to 50.
void InitDateTimeEditFormats();
const TDateEditFormat& DateEditFormat();
const TTimeEditFormat& TimeEditFormat();
const TDateTimeEditFormat& DateTimeEditFormat();

TMyDate DateToMyDate(TDateTime Date);
// 0 for an empty value; a missing day or month counts as 1.
TDateTime MyDateToDate(const TMyDate& D);
// The year alone, the date, or month name and year ("Okt 2005" with ShortMonth).
QString MyDateToStr(const TMyDate& D, bool ShortMonth);
QString DateToEditText(TDateTime Date, TDateZero Zero);
QString MyDateToEditText(const TMyDate& D, TDateZero Zero, bool Editing);
// A negative time is no time.
QString TimeToEditText(TDateTime Time, bool ShowSeconds, TNoTime NoTime);
QString DateTimeToEditText(TDateTime DateTime, TDateTimeZero Zero);
// Reads the parts at their places; false for a month above 12 or a day the
// month does not have. Two-digit years are expanded.
bool EditTextToMyDate(const QString& Text, TMyDate& D);

class TCustomDateEdit;
class TCustomTimeEdit;
class TCustomDateTimeEdit;
using TDateEditError = std::function<void(TCustomDateEdit* Sender, const QString& Input, bool& DoReset)>;
using TTimeEditError = std::function<void(TCustomTimeEdit* Sender, const QString& Input, bool& DoReset)>;
using TDateTimeEditError = std::function<void(TCustomDateTimeEdit* Sender, const QString& Input, bool& DoReset)>;

// Shared by the three edits: alignment, and the rule that a value read
// back from the text the control shows for it is the stored value.
class TDateTimeEditBase : public TCustomMaskEdit {
    Q_OBJECT
public:
    explicit TDateTimeEditBase(QWidget* AOwner = nullptr);

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    // The check of leaving, while the focus stays: an unmodified, empty or
    // zero entry passes; otherwise the text must be valid. A valid entry is
    // shown as the value's text without the mask; false when refused.
    bool ValidateEntry() { return FinishEntry(false); }

protected:
    // The edit mask while focused.
    virtual QString EnterMask() const = 0;
    // The text for entering: the value, the default, or the empty text.
    virtual QString EnterText() const = 0;
    // The plain text of the stored value.
    virtual QString ValueText() const = 0;
    // Whether the text shown (edit text, literals removed) means no value.
    virtual bool IsEmptyEntry() const = 0;
    virtual void ClearValue() = 0;
    void DoEnter() override;
    void DoExit() override;

private:
    // ByOverride checks through the overridable ValidateEdit.
    bool FinishEntry(bool ByOverride);

    TLeftRight FAlignment = taLeftJustify;
};

class TCustomDateEdit : public TDateTimeEditBase {
    Q_OBJECT
public:
    explicit TCustomDateEdit(QWidget* AOwner = nullptr);

    TDateZero DateZero() const { return FDateZero; }
    void SetDateZero(TDateZero Value);
    TDateTime DefaultDate() const { return FDefault; }
    void SetDefaultDate(TDateTime Value) { FDefault = Value; }
    const TMyDate& MyDate() const { return FMyDate; }
    void SetMyDate(const TMyDate& Value);
    bool UseMyDate() const { return FUseMyDate; }
    void SetUseMyDate(bool Value);
    // 0 is no date.
    TDateTime Value() const;
    void SetValue(TDateTime Value);

    TDateEditError OnError;

protected:
    QString EnterMask() const override;
    QString EnterText() const override;
    QString ValueText() const override;
    bool IsEmptyEntry() const override;
    void ClearValue() override;
    int CheckEditText() override;
    void ValidateError() override;

private:
    TDateZero FDateZero = dzZeros;
    TDateTime FDefault = 0;
    TMyDate FMyDate;
    bool FUseMyDate = false;
    mutable TDateTime FValue = 0;
};

class TCustomTimeEdit : public TDateTimeEditBase {
    Q_OBJECT
public:
    explicit TCustomTimeEdit(QWidget* AOwner = nullptr);

    TNoTime NoTime() const { return FNoTime; }
    void SetNoTime(TNoTime Value);
    // Negative: none.
    TDateTime DefaultTime() const { return FDefault; }
    void SetDefaultTime(TDateTime Value) { FDefault = Value; }
    bool ShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool Value);
    // -1 is no time.
    TDateTime Value() const;
    void SetValue(TDateTime Value);

    TTimeEditError OnError;

protected:
    QString EnterMask() const override;
    QString EnterText() const override;
    QString ValueText() const override;
    bool IsEmptyEntry() const override;
    void ClearValue() override;
    int CheckEditText() override;
    void ValidateError() override;

private:
    TNoTime FNoTime = ntBlanks;
    TDateTime FDefault = -1;
    bool FShowSeconds = false;
    mutable TDateTime FValue = -1;
};

class TCustomDateTimeEdit : public TDateTimeEditBase {
    Q_OBJECT
public:
    explicit TCustomDateTimeEdit(QWidget* AOwner = nullptr);

    TDateTimeZero DateTimeZero() const { return FDateTimeZero; }
    void SetDateTimeZero(TDateTimeZero Value);
    TDateTime DefaultDateTime() const { return FDefault; }
    void SetDefaultDateTime(TDateTime Value) { FDefault = Value; }
    // 0 is none.
    TDateTime Value() const;
    void SetValue(TDateTime Value);

    TDateTimeEditError OnError;

protected:
    QString EnterMask() const override;
    QString EnterText() const override;
    QString ValueText() const override;
    bool IsEmptyEntry() const override;
    void ClearValue() override;
    int CheckEditText() override;
    void ValidateError() override;

private:
    TDateTimeZero FDateTimeZero = dtzZeros;
    TDateTime FDefault = 0;
    mutable TDateTime FValue = 0;
};
