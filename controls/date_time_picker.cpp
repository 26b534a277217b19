/*
 * Wraps a spin-style date-time editor so its value is a TDateTime: days counted from 30 December
 * 1899, with the time of day as the fraction. SetDateTime raises FSetting while it writes, so only
 * the user's changes reach OnChange.
 */
#include "controls/date_time_picker.h"

#include "platform/vcl/date_text.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace {

const QDate NullDatum(1899, 12, 30);

}  // namespace

TDateTimePicker::TDateTimePicker(QWidget* Parent) : QDateTimeEdit(Parent)
{
    setCalendarPopup(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    SetKind(dtkDate);
    SetDateTime(0);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FSetting && OnChange)
            OnChange(this);
    });
}

void TDateTimePicker::SetKind(TDateTimeKind Value)
{
    FKind = Value;
    // Times show 24-hour hours and minutes only.
    setDisplayFormat(Value == dtkDate ? ShortDateFormat() : QStringLiteral("HH:mm"));
}

TDateTime TDateTimePicker::DateTime() const
{
    const QDateTime wert = dateTime();
    const QTime zeit = wert.time();
    // Days before the zero day are negative, so -1 is 29 December 1899.
    const double tag = double(NullDatum.daysTo(wert.date()));
    const double anteil = EncodeTime(zeit.hour(), zeit.minute(), zeit.second(), zeit.msec());
    // Before the zero day the fraction still counts forward into the day.
    return tag < 0 ? tag - anteil : tag + anteil;
}

void TDateTimePicker::SetDateTime(TDateTime Value)
{
    uint16_t stunde = 0, minute = 0, sekunde = 0, milli = 0;
    DecodeTime(Value, stunde, minute, sekunde, milli);
    FSetting = true;
    // Truncation toward zero takes the day, so -1.25 falls on day -1, matching the formula in
    // DateTime.
    setDateTime(QDateTime(NullDatum.addDays(int64_t(std::trunc(Value))), QTime(stunde, minute, sekunde, milli)));
    FSetting = false;
}

void TDateTimePicker::focusOutEvent(QFocusEvent* Event)
{
    QDateTimeEdit::focusOutEvent(Event);
    if (OnExit)
        OnExit(this);
}
