/*
 * Tests the month pop-up that picks a date. Each test first queues an action through WhenShown
 * that runs once the modal pop-up is visible, then calls the blocking Execute and checks the
 * outcome after it returns. The fixture's picker starts at 3 Oct 2024, 08:30 and counts its
 * OnChange calls, so the tests can see whether the pop-up keeps the time of day, takes a new day
 * or fires the change event. Execute is tried both with a picker and with a plain widget plus a
 * date variable, and the pop-up is expected at the target widget's top-left corner.
 */
#include "dialogs/calendar_data/dlg_datum_monat.h"

#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QTimer>

#include <functional>

namespace {

// Act runs on the pop-up once it shows.
void WhenShown(std::function<void(TDlgDatumMonat&)> Act)
{
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop inside
    // Execute, so WhenShown must be called before Execute. Because the timer has a context object,
    // the functor is not called if that object is already destroyed.
    QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
        // Searches the top-level widgets for a visible pop-up and acts on the first one found; if
        // none is visible, the test records a failure.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* popup = qobject_cast<TDlgDatumMonat*>(w); popup && popup->isVisible()) {
                Act(*popup);
                return;
            }
        ADD_FAILURE() << "the pop-up did not show";
    });
}

struct DatumMonatTest : ::testing::Test {
    void SetUp() override
    {
        // The 08:30 time part lets the tests check that choosing a day keeps the picker's time of
        // day.
        Picker.SetDateTime(EncodeDate(2024, 10, 3) + EncodeTime(8, 30, 0, 0));
        // Each notification must come from this picker, and the tests compare the count with 0 or
        // 1.
        Picker.OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &Picker);
            ++Changes;
        };
    }
    TDateTimePicker Picker;
    int Changes = 0;
};

// Escape closes without accepting, so Execute returns false and the picker keeps 3 Oct 2024 08:30,
// yet OnChange still fires once.
TEST_F(DatumMonatTest, EscapeKeepsTheDateButFiresOnChange)
{
    WhenShown([](TDlgDatumMonat& Popup) {
        EXPECT_EQ(Popup.MonthCalendar1->selectedDate(), QDate(2024, 10, 3));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Popup.MonthCalendar1, &escape);
    });
    EXPECT_FALSE(TDlgDatumMonat::Execute(&Picker));
    EXPECT_DOUBLE_EQ(Picker.DateTime(), EncodeDate(2024, 10, 3) + EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(Changes, 1);
}

TEST_F(DatumMonatTest, PagingStaysOpenAndADayClickTakesTheDay)
{
    bool offen = false;
    WhenShown([&](TDlgDatumMonat& Popup) {
        // Paging to November must leave the pop-up open; only the click on 15 Nov closes it and
        // takes that day while keeping 08:30.
        Popup.MonthCalendar1->showNextMonth();
        offen = Popup.isVisible();
        EXPECT_EQ(Popup.MonthCalendar1->monthShown(), 11);
        Popup.MonthCalendar1->setSelectedDate(QDate(2024, 11, 15));
        emit Popup.MonthCalendar1->clicked(QDate(2024, 11, 15));
    });
    EXPECT_TRUE(TDlgDatumMonat::Execute(&Picker));
    EXPECT_TRUE(offen);
    EXPECT_DOUBLE_EQ(Picker.DateTime(), EncodeDate(2024, 11, 15) + EncodeTime(8, 30, 0, 0));
    EXPECT_EQ(Changes, 1);
}

// The variable form of Execute writes the chosen day into datum without a time part and touches no
// picker, so Changes stays 0.
TEST_F(DatumMonatTest, OverAnyControlTheDateVariableTakesTheDayWithoutEvent)
{
    TDateTime datum = EncodeDate(2030, 4, 22);
    QWidget fenster;
    fenster.setGeometry(120, 80, 300, 200);
    QWidget feld(&fenster);
    feld.setGeometry(30, 40, 100, 22);
    fenster.show();
    WhenShown([&](TDlgDatumMonat& Popup) {
        EXPECT_EQ(Popup.MonthCalendar1->selectedDate(), QDate(2030, 4, 22));
        // The pop-up is placed at the field's top-left corner in screen coordinates.
        EXPECT_EQ(Popup.pos(), feld.mapToGlobal(QPoint(0, 0)));
        Popup.MonthCalendar1->setSelectedDate(QDate(2030, 4, 15));
        emit Popup.MonthCalendar1->activated(QDate(2030, 4, 15));
    });
    EXPECT_TRUE(TDlgDatumMonat::Execute(&feld, datum));
    EXPECT_EQ(datum, EncodeDate(2030, 4, 15));
    EXPECT_EQ(Changes, 0);
}

// The button beside a date field opens the pop-up over the field.
TEST_F(DatumMonatTest, TheDateButtonOpensThePopupOverItsPicker)
{
    QWidget fenster;
    Picker.setParent(&fenster);
    Picker.move(40, 30);
    // DatumButton makes the button for this picker inside the window; clicking it runs the pop-up
    // over the picker.
    TImgButton* button = DatumButton(&fenster, &Picker);
    fenster.show();
    QPoint ort;
    WhenShown([&ort](TDlgDatumMonat& Popup) {
        ort = Popup.pos();
        // Cancelling closes the pop-up, and the picker's OnChange still fires once, as it does
        // with Escape.
        Popup.done(mrCancel);
    });
    button->click();
    EXPECT_EQ(ort, Picker.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(Changes, 1);
    Picker.setParent(nullptr);
}

// With the system's tooltip animation the pop-up rolls open over 200 ms;
// without it, it shows at once.
TEST_F(DatumMonatTest, RollsOnlyWithTheSystemsTooltipAnimation)
{
    // The effect flags are global to the application, so both are saved here and restored at the
    // end for later tests.
    const bool allgemein = QApplication::isEffectEnabled(Qt::UI_General);
    const bool vorher = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    // Qt reports every single effect as disabled while UI_General is off, so it is switched on to
    // make the tooltip flag count.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, an);
        TDlgDatumMonat popup;
        popup.show();
        // Rollen is present only with the tooltip animation on; right after show it runs for 200
        // ms and Aufgerollt is still below 1.0.
        EXPECT_EQ(popup.Rollen() != nullptr, an);
        if (an && popup.Rollen()) {
            EXPECT_EQ(popup.Rollen()->duration(), 200);
            EXPECT_LT(popup.Aufgerollt(), 1.0);
        }
        popup.done(mrCancel);
    }
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, vorher);
    QApplication::setEffectEnabled(Qt::UI_General, allgemein);
}

}  // namespace
