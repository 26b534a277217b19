/*
 * Runs the month pop-up over a control and hands the picked day back as a TDateTime. Execute
 * places a fresh form, Zeige converts between TDateTime day numbers and QDate from NullDatum, and
 * done and showEvent drive the roll through the Aufgerollt property, which masks the window.
 * FSchliessend marks a roll-up in progress, so a second close finishes at once.
 */
#include "dialogs/calendar_data/dlg_datum_monat.h"

#include "controls/date_time_picker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Whole TDateTime days are counted from this date in both directions: 0 maps to it, 1 to the day
// after.
const QDate NullDatum(1899, 12, 30);
// How long the pop-up takes to roll open or up.
constexpr int RollDauer = 200;

bool RollenErlaubt()
{
    // The roll follows the system's tooltip animation setting; with it off the pop-up opens and
    // closes without a mask.
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
}

}  // namespace

TDlgDatumMonat::TDlgDatumMonat(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("DlgDatumMonat"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setLineWidth(1);
    MonthCalendar1 = new QCalendarWidget(rahmen);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* innen = new QVBoxLayout(rahmen);
    innen->setContentsMargins(1, 1, 1, 1);
    innen->addWidget(MonthCalendar1);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    aussen->addWidget(rahmen);
    // A day chosen by click or Enter takes it; paging through the months
    // only changes the page shown.
    connect(MonthCalendar1, &QCalendarWidget::clicked, this, [this] { done(mrOk); });
    connect(MonthCalendar1, &QCalendarWidget::activated, this, [this] { done(mrOk); });
}

TDlgDatumMonat::~TDlgDatumMonat() = default;

bool TDlgDatumMonat::Execute(TDateTimePicker* Picker)
{
    TDateTime datum = Picker->DateTime();
    // Zeige hands back only a whole day, so the time of day is kept here and added back. For
    // 45000.75 picked as day 45010 the result is 45010.75; for -3.25 (time 0.25) picked as day -5
    // the result is -5.25.
    const TDateTime zeit = std::fabs(datum - std::trunc(datum));
    TDlgDatumMonat form;
    const bool gewaehlt = form.Zeige(Picker, datum);
    if (gewaehlt)
        Picker->SetDateTime(datum < 0 ? datum - zeit : datum + zeit);
    // The owner recomputes what depends on the date, picked or not.
    if (Picker->OnChange)
        Picker->OnChange(Picker);
    return gewaehlt;
}

bool TDlgDatumMonat::Execute(QWidget* Control, TDateTime& Datum)
{
    TDlgDatumMonat form;
    return form.Zeige(Control, Datum);
}

bool TDlgDatumMonat::Zeige(QWidget* Control, TDateTime& Datum)
{
    move(Control->mapToGlobal(QPoint(0, 0)));
    MonthCalendar1->setSelectedDate(NullDatum.addDays(int64_t(std::trunc(Datum))));
    if (ShowModal() != mrOk)
        return false;
    // The fraction is lost here: Datum becomes the whole day number of the selected date.
    Datum = double(NullDatum.daysTo(MonthCalendar1->selectedDate()));
    return true;
}

void TDlgDatumMonat::SetAufgerollt(qreal Value)
{
    FAufgerollt = Value;
    // A full roll removes the mask; a partial one shows the top rows, e.g. 0.5 of a 200-pixel
    // window shows 100 rows, and at 0 a single row stays.
    if (Value >= 1)
        clearMask();
    else
        setMask(QRegion(0, 0, width(), std::max(1, int(std::lround(height() * Value)))));
}

void TDlgDatumMonat::Rolle(qreal Von, qreal Bis)
{
    // A roll still running is stopped before the new one starts, so two animations never write
    // Aufgerollt at once.
    if (FRollen)
        FRollen->stop();
    FRollen = new QPropertyAnimation(this, "Aufgerollt", this);
    FRollen->setDuration(RollDauer);
    FRollen->setStartValue(Von);
    FRollen->setEndValue(Bis);
    // The animation deletes itself when stopped, so FRollen is cleared on finishing to leave no
    // dangling pointer.
    connect(FRollen, &QPropertyAnimation::finished, this, [this] { FRollen = nullptr; });
    FRollen->start(QAbstractAnimation::DeleteWhenStopped);
}

void TDlgDatumMonat::showEvent(QShowEvent* Event)
{
    TForm::showEvent(Event);
    // A reopened form must roll up again when it closes, so an earlier closing state is dropped;
    // starting at 0 keeps the window hidden until the roll begins.
    FSchliessend = false;
    if (RollenErlaubt()) {
        SetAufgerollt(0);
        Rolle(0, 1);
    }
}

void TDlgDatumMonat::done(int Result)
{
    // With animation off, when hidden, or when a roll-up is already running, the form closes at
    // once with this result.
    if (!RollenErlaubt() || !isVisible() || FSchliessend) {
        TForm::done(Result);
        return;
    }
    // Rolls up first; the form closes with the result once it is rolled.
    FSchliessend = true;
    Rolle(FAufgerollt, 0);
    // This connects to the animation Rolle just created, so it has to follow that call.
    connect(FRollen, &QPropertyAnimation::finished, this, [this, Result] { TForm::done(Result); });
}

void TDlgDatumMonat::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Escape) {
        // Escape goes through done so that cancelling rolls up like a pick.
        done(mrCancel);
        return;
    }
    TForm::keyPressEvent(Event);
}
