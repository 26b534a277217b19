#pragma once

// The class library's date and time picker in its up-down form: a date in
// the locale's short date format, or a time of day as hours and minutes,
// stepped with the arrows or typed. The value is a TDateTime.

#include "platform/vcl/date_time.h"
#include "platform/vcl/vcl_object.h"

#include <QDateTimeEdit>

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public QDateTimeEdit, public TObject {
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget* Parent = nullptr);

    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind Value);
    // The date with the time of day; 0 is 30 December 1899, midnight.
    TDateTime DateTime() const;
    // Shows the value without raising OnChange.
    void SetDateTime(TDateTime Value);

    // The user changed the value.
    TNotifyEvent OnChange;
    // The focus left the picker.
    TNotifyEvent OnExit;

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TDateTimeKind FKind = dtkDate;
    bool FSetting = false;
};
