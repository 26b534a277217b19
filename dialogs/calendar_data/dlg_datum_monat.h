#pragma once

// The month pop-up over a date field: a month calendar laid over the
// field's top-left corner, so that a date is picked with one click. A click
// on a day takes it and closes; the arrows page through the months; Escape
// cancels. With the system's tooltip animation on, the pop-up rolls open
// downwards and rolls up when it closes.

#include "controls/forms.h"
#include "platform/vcl/date_time.h"

class QCalendarWidget;
class QPropertyAnimation;
class TDateTimePicker;

class TDlgDatumMonat : public TForm {
    Q_OBJECT
    Q_PROPERTY(qreal Aufgerollt READ Aufgerollt WRITE SetAufgerollt)
public:
    explicit TDlgDatumMonat(QWidget* Parent = nullptr);
    ~TDlgDatumMonat() override;

    // Over the picker, from its date; a picked day goes into the picker.
    // The picker's OnChange fires afterwards either way. True when a day
    // was picked.
    static bool Execute(TDateTimePicker* Picker);
    // Over any control, from Datum; a picked day goes into Datum. No event.
    static bool Execute(QWidget* Control, TDateTime& Datum);

    QCalendarWidget* MonthCalendar1;

    // The share of the window shown while it rolls, 0..1.
    qreal Aufgerollt() const { return FAufgerollt; }
    void SetAufgerollt(qreal Value);
    // The roll running, null when none is.
    QPropertyAnimation* Rollen() const { return FRollen; }

    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Places the form over Control and runs it from Datum; the picked day.
    bool Zeige(QWidget* Control, TDateTime& Datum);
    void Rolle(qreal Von, qreal Bis);

    QPropertyAnimation* FRollen = nullptr;
    qreal FAufgerollt = 1;
    bool FSchliessend = false;
};
