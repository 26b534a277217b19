/*
 * Tests the date, time and date-time edit controls and the text helpers behind them: building
 * formats from a locale pattern, the packed TMyDate value and its texts, and parsing edit text.
 * The first tests call the free functions directly. The fixture tests put an edit on a shown
 * window beside a plain line edit so focus can move in and out. Entering an edit shows its mask
 * and default text, and leaving validates the typed text, then either stores it or calls OnError.
 */
#include "controls/date_edit.h"

#include "platform/vcl/date_text.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace {

// Fixes the current year for one scope, so two-digit years in typed text resolve the same way on
// every run. The destructor passes 0 to undo it.
struct FixedYear {
    explicit FixedYear(int year) { FixCurrentYear(year); }
    ~FixedYear() { FixCurrentYear(0); }
};

TEST(DateEditFormatTest, FormatsFollowTheSampleDate)
{
    // One row per pattern: the display format, the empty text in blanks and in zeros, and the edit
    // mask the pattern should give.
    const struct {
        const char* Format;
        const char* Display;
        const char* Blank;
        const char* Zero;
        const char* Mask;
    } cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy", "  .  .    ", "00.00.0000", "!00/00/0000;0;_"},
        {"dd.MM.yy", "dd.mm.yy", "  .  .  ", "00.00.00", "!00/00/00;0;_"},
        {"yyyy-MM-dd", "yyyy-mm-dd", "    -  -  ", "0000-00-00", "!0000/00/00;0;_"},
        {"M/d/yy", "mm/dd/yy", "  /  /  ", "00/00/00", "!00/00/00;0;_"},
        // Not three numbers: day, month, four-digit year with ".".
        {"d. MMMM yyyy", "dd.mm.yyyy", "  .  .    ", "00.00.0000", "!00/00/0000;0;_"},
        {"dd.MM.", "dd.mm.yyyy", "  .  .    ", "00.00.0000", "!00/00/0000;0;_"},
    };
    // Every pattern comes out as three padded numeric fields. For example, "M/d/yy" widens to
    // mm/dd/yy. Patterns that are not day, month and year numbers fall back to dd.mm.yyyy.
    for (const auto& c : cases) {
        const TDateEditFormat f = BuildDateEditFormat(QString::fromLatin1(c.Format));
        EXPECT_EQ(f.DisplayFormat, QString::fromLatin1(c.Display)) << c.Format;
        EXPECT_EQ(f.BlankText, QString::fromLatin1(c.Blank)) << c.Format;
        EXPECT_EQ(f.ZeroText, QString::fromLatin1(c.Zero)) << c.Format;
        EXPECT_EQ(f.EditMask, QString::fromLatin1(c.Mask)) << c.Format;
    }
    const TDateEditFormat iso = BuildDateEditFormat(QStringLiteral("yyyy-MM-dd"));
    // Part starts count from 1. In "yyyy-mm-dd" the day begins at the tenth character (index 8),
    // so Start is 9.
    EXPECT_EQ(iso.Parts[0].Kind, dpYear4);
    EXPECT_EQ(iso.Parts[2].Start, 9);
    EXPECT_EQ(iso.Parts[2].Kind, dpDay);

    // The time pattern maps minutes to "nn". Its mask has a second variant without the seconds
    // field, used when seconds are hidden.
    const TTimeEditFormat t = BuildTimeEditFormat(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(t.DisplayFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(t.BlankText, QStringLiteral("  :  :  "));
    EXPECT_EQ(t.EditMask, QStringLiteral("!00:00:00; ;_"));
    EXPECT_EQ(t.EditMaskNoSeconds, QStringLiteral("!00:00; ;_"));
    // A pattern with "." between hour and minute still yields the colon format with seconds.
    EXPECT_EQ(BuildTimeEditFormat(QStringLiteral("HH.mm")).DisplayFormat, QStringLiteral("hh:nn:ss"));

    // The locale's own: German.
    EXPECT_EQ(DateEditFormat().DisplayFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(TimeEditFormat().DisplayFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(DateTimeEditFormat().DisplayFormat, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    // The date-time mask joins the date mask and the time mask with one space.
    EXPECT_EQ(DateTimeEditFormat().EditMask, QStringLiteral("!00/00/0000 00:00:00;0;_"));
    // The time part starts after the ten date characters and the space: 10 + 1 + 1 = 12.
    EXPECT_EQ(DateTimeEditFormat().Time.Parts[0].Start, 12);
}

TEST(MyDateTest, PackedDateAndItsTexts)
{
    // The packed integer is year << 16 plus month << 8 plus day. For 20.10.2005 that is 131399680
    // + 2560 + 20 = 131402260.
    const TMyDate date = DateToMyDate(EncodeDate(2005, 10, 20));
    EXPECT_EQ(date.Int(), 131402260);
    TMyDate copy;
    copy.SetInt(date.Int());
    EXPECT_EQ(copy, date);

    // TMyDate takes day, month, year in that order. A day of 0 means a whole month and a month of
    // 0 a whole year.
    TMyDate october{0, 10, 2005};
    // Conversion to a TDateTime fills a missing day with the 1st and a missing month with January.
    // An empty TMyDate gives 0.
    EXPECT_EQ(MyDateToDate(october), EncodeDate(2005, 10, 1));
    EXPECT_EQ(MyDateToDate(TMyDate{0, 0, 2005}), EncodeDate(2005, 1, 1));
    EXPECT_EQ(MyDateToDate(TMyDate()), 0);

    // An invalid day such as 31 February falls back to the month-and-year text. An invalid month
    // such as 13 falls back to the year alone. The Short flag only changes the month name.
    const struct {
        TMyDate Date;
        bool Short;
        const char* Text;
    } texts[] = {
        {{}, true, ""},
        {{0, 0, 2005}, true, "2005"},
        {{0, 10, 2005}, true, "Okt 2005"},
        {{0, 10, 2005}, false, "Oktober 2005"},
        {{20, 10, 2005}, true, "20.10.2005"},
        {{31, 2, 2005}, true, "Feb 2005"},
        {{5, 13, 2005}, true, "2005"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(MyDateToStr(c.Date, c.Short), QString::fromUtf8(c.Text)) << c.Text;

    // A true third argument gives the numeric edit text with zeros in the missing fields. False
    // gives the display text, "Okt 2005".
    EXPECT_EQ(MyDateToEditText(october, dzZeros, true), QStringLiteral("00.10.2005"));
    EXPECT_EQ(MyDateToEditText(october, dzZeros, false), QStringLiteral("Okt 2005"));
    EXPECT_EQ(MyDateToEditText(TMyDate(), dzBlanks, true), QStringLiteral("  .  .    "));
    EXPECT_EQ(DateToEditText(0, dzZeros), QStringLiteral("00.00.0000"));
    // dzClear turns a zero date into an empty string. A real date is shown in full either way.
    EXPECT_EQ(DateToEditText(0, dzClear), QString());
    EXPECT_EQ(DateToEditText(EncodeDate(2005, 10, 20), dzClear), QStringLiteral("20.10.2005"));
    // The 40 milliseconds do not appear; the text stops at seconds.
    EXPECT_EQ(DateTimeToEditText(EncodeDate(2005, 10, 20) + EncodeTime(10, 20, 30, 40), dtzZeros),
              QStringLiteral("20.10.2005 10:20:30"));
    EXPECT_EQ(DateTimeToEditText(0, dtzZeros), QStringLiteral("00.00.0000 00:00:00"));
}

TEST(MyDateTest, TimeTexts)
{
    // A value of -1 stands for no time here. The NoTime mode chooses between blanks and empty
    // text, and for ntNoZeros midnight (0) is also shown empty. ntBlanks and ntClear still show
    // midnight as "00:00".
    const TDateTime t = EncodeTime(10, 20, 30, 0);
    const struct {
        TDateTime Time;
        bool Seconds;
        TNoTime NoTime;
        const char* Text;
    } cases[] = {
        {t, true, ntBlanks, "10:20:30"}, {t, false, ntBlanks, "10:20"},  {-1, true, ntBlanks, "  :  :  "},
        {-1, false, ntBlanks, "  :  "},  {-1, true, ntClear, ""},        {-1, true, ntNoZeros, ""},
        {0, false, ntNoZeros, ""},       {0, false, ntBlanks, "00:00"},  {0, false, ntClear, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeToEditText(c.Time, c.Seconds, c.NoTime), QString::fromLatin1(c.Text)) << c.Text;
}

TEST(MyDateTest, EditTextToMyDate)
{
    // With 2026 fixed, "05" is expected to read as 2005 and "80" as 1980.
    const FixedYear year(2026);
    const struct {
        const char* Text;
        bool Ok;
        TMyDate Date;
    } cases[] = {
        {"20.10.2005", true, {20, 10, 2005}}, {"00.10.2005", true, {0, 10, 2005}},
        {"00.00.2005", true, {0, 0, 2005}},   {"20.10.05  ", true, {20, 10, 2005}},
        {"01.01.80  ", true, {1, 1, 1980}},   {"29.02.2004", true, {29, 2, 2004}},
        {"31.02.2005", false, {}},            {"29.02.2005", false, {}},
        {"01.13.2005", false, {}},            {"05.00.2005", false, {}},
    };
    for (const auto& c : cases) {
        // The date is preset to 9.9.9 so a successful parse must overwrite it. On failure the
        // contents are not checked.
        TMyDate date{9, 9, 9};
        EXPECT_EQ(EditTextToMyDate(QString::fromLatin1(c.Text), date), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(date, c.Date) << c.Text;
        }
    }
}

// An edit on a shown window beside a second control that takes the focus.
class EditFixture : public ::testing::Test {
protected:
    // The window is shown and activated before any test, because setFocus only gives real focus to
    // a widget in an active window. The fixture tests rely on focus moving.
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(300, 100);
        Other = new QLineEdit(Window.get());
        Other->move(150, 10);
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
    }
    template <typename Edit>
    Edit* Make()
    {
        // The edit is a child of Window, so it is destroyed with the window in teardown.
        auto* edit = new Edit(Window.get());
        edit->move(10, 10);
        edit->show();
        return edit;
    }
    void Enter(QWidget* edit)
    {
        edit->setFocus();
        QApplication::processEvents();
        // ASSERT_TRUE here only ends this helper, not the calling test.
        ASSERT_TRUE(edit->hasFocus());
    }
    void Leave()
    {
        Other->setFocus();
        QApplication::processEvents();
    }
    // As if the user had typed the text.
    static void Type(TCustomMaskEdit* edit, const QString& text)
    {
        edit->SetEditText(text);
        // Setting modified matters: without it, leaving acts as in the first fixture test, where
        // unmodified text shown on entering is not taken as the value.
        edit->setModified(true);
    }
    std::unique_ptr<QWidget> Window;
    QLineEdit* Other = nullptr;
};

TEST_F(EditFixture, DateEditShowsItsEmptyValueAndDefault)
{
    auto* edit = Make<TCustomDateEdit>();
    // With the default dzZeros, an empty date shows as zeros when not editing.
    EXPECT_EQ(edit->size(), QSize(65, 24));
    EXPECT_EQ(edit->text(), QStringLiteral("00.00.0000"));
    edit->SetDateZero(dzBlanks);
    EXPECT_EQ(edit->text(), QStringLiteral("  .  .    "));
    edit->SetDateZero(dzClear);
    EXPECT_EQ(edit->text(), QString());

    // Entering an edit with value 0 shows the default date and installs the date mask. Leaving
    // removes the mask.
    edit->SetDefaultDate(EncodeDate(2026, 3, 1));
    Enter(edit);
    EXPECT_EQ(edit->EditMask(), QStringLiteral("!00/00/0000;0;_"));
    EXPECT_EQ(edit->EditText(), QStringLiteral("01.03.2026"));
    Leave();
    EXPECT_TRUE(edit->EditMask().isEmpty());
    EXPECT_EQ(edit->Value(), 0) << "entering alone does not take the default";

    edit->SetValue(EncodeDate(2005, 10, 20));
    EXPECT_EQ(edit->text(), QStringLiteral("20.10.2005"));
    EXPECT_EQ(edit->MyDate().Int(), 131402260);
    Enter(edit);
    Type(edit, QStringLiteral("01.02.2006"));
    // While focused, Value is parsed from the current text rather than the stored value.
    EXPECT_EQ(edit->Value(), EncodeDate(2006, 2, 1)) << "read from the text while editing";
    Leave();
    EXPECT_EQ(edit->Value(), EncodeDate(2006, 2, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("01.02.2006"));

    Enter(edit);
    // An all-zero entry stores 0 and an empty TMyDate.
    Type(edit, QStringLiteral("00.00.0000"));
    Leave();
    EXPECT_EQ(edit->Value(), 0);
    EXPECT_TRUE(edit->MyDate().IsEmpty());
}

TEST_F(EditFixture, MonthAndYearDatesWithUseMyDate)
{
    auto* edit = Make<TCustomDateEdit>();
    // With UseMyDate, partial dates with day or month 0 are accepted and stored packed. The
    // handler must only ever see the one invalid entry typed later.
    edit->SetUseMyDate(true);
    int errors = 0;
    edit->OnError = [&](TCustomDateEdit* sender, const QString& input, bool&) {
        EXPECT_EQ(sender, edit);
        EXPECT_EQ(input, QStringLiteral("31.02.2005"));
        ++errors;
    };
    const struct {
        const char* Typed;
        const char* Shown;
        int32_t Int;
    } cases[] = {
        {"00.10.2005", "Okt 2005", (2005 << 16) + (10 << 8)},
        {"00.00.2005", "2005", 2005 << 16},
        {"20.10.2005", "20.10.2005", 131402260},
    };
    for (const auto& c : cases) {
        Enter(edit);
        Type(edit, QString::fromLatin1(c.Typed));
        Leave();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.Shown)) << c.Typed;
        EXPECT_EQ(edit->MyDate().Int(), c.Int) << c.Typed;
        EXPECT_EQ(errors, 0);
    }
    // After the last accepted case, entering shows the full stored date again.
    Enter(edit);
    EXPECT_EQ(edit->EditText(), QStringLiteral("20.10.2005"));
    // 31.02.2005 is refused: OnError runs once, focus returns to the edit and the caret goes to
    // the day field. The typed text stays while the stored date is kept.
    Type(edit, QStringLiteral("31.02.2005"));
    Leave();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(edit->hasFocus()) << "focus back in the refused edit";
    EXPECT_EQ(edit->cursorPosition(), 0) << "caret at the day";
    EXPECT_EQ(edit->EditText(), QStringLiteral("31.02.2005"));
    EXPECT_EQ(edit->MyDate().Int(), 131402260) << "a refused entry keeps the stored date";

    // Without a handler the masked edit's error is raised.
    edit->OnError = nullptr;
    // Without a handler, ValidateEdit throws. The caret goes to the offending field: position 3
    // for a bad month, or position 1 for the blank in the day.
    Type(edit, QStringLiteral("01.13.2005"));
    EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
    EXPECT_EQ(edit->cursorPosition(), 3) << "caret at the month";
    Type(edit, QStringLiteral("1 .10.2005"));
    EXPECT_THROW(edit->ValidateEdit(), EDBEditError);
    EXPECT_EQ(edit->cursorPosition(), 1) << "caret at the unfilled place";
}

TEST_F(EditFixture, ResetOnErrorRestoresTheTextBeforeEditing)
{
    auto* edit = Make<TCustomDateEdit>();
    edit->SetValue(EncodeDate(2005, 10, 20));
    // Setting doReset in the handler makes the refused edit restore the text it had before editing
    // and clear its modified flag.
    edit->OnError = [](TCustomDateEdit*, const QString&, bool& doReset) { doReset = true; };
    Enter(edit);
    Type(edit, QStringLiteral("31.02.2005"));
    Leave();
    EXPECT_EQ(edit->EditText(), QStringLiteral("20.10.2005"));
    EXPECT_FALSE(edit->Modified());
    // The second Leave moves focus away again, and the restored date is then shown and kept as the
    // value.
    Leave();
    EXPECT_EQ(edit->text(), QStringLiteral("20.10.2005"));
    EXPECT_EQ(edit->Value(), EncodeDate(2005, 10, 20));
}

TEST_F(EditFixture, TimeEditMidnightAndNoTime)
{
    auto* edit = Make<TCustomTimeEdit>();
    // An empty time edit holds -1 and shows the blank text without seconds.
    EXPECT_EQ(edit->size(), QSize(65, 21));
    EXPECT_EQ(edit->text(), QStringLiteral("  :  "));
    EXPECT_EQ(edit->Value(), -1);

    Enter(edit);
    EXPECT_EQ(edit->EditMask(), QStringLiteral("!00:00; ;_"));
    edit->setCursorPosition(0);
    // Real key presses go through the mask, unlike Type. Four zeros fill both fields and give
    // midnight, 0, not -1.
    for (const char* digit : {"0", "0", "0", "0"}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QString::fromLatin1(digit));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(edit->EditText(), QStringLiteral("00:00"));
    Leave();
    EXPECT_EQ(edit->Value(), 0);
    EXPECT_EQ(edit->text(), QStringLiteral("00:00"));

    // The value is set to 8:00 first so that setting 0 is a real change. Under ntNoZeros midnight
    // then shows empty but stays 0.
    edit->SetNoTime(ntNoZeros);
    edit->SetValue(EncodeTime(8, 0, 0, 0));
    edit->SetValue(0);
    EXPECT_EQ(edit->text(), QString()) << "midnight shows empty";
    EXPECT_EQ(edit->Value(), 0) << "and is still midnight";

    Enter(edit);
    // Clearing the fields gives -1, no time.
    Type(edit, QStringLiteral("  :  "));
    Leave();
    EXPECT_EQ(edit->Value(), -1);

    // With seconds shown and a default time, entering an edit with no time shows the default in
    // the longer format.
    edit->SetShowSeconds(true);
    edit->SetDefaultTime(EncodeTime(12, 0, 0, 0));
    Enter(edit);
    EXPECT_EQ(edit->EditText(), QStringLiteral("12:00:00"));
    // "3 " in the minutes reads as 30 because blank places count as zeros.
    Type(edit, QStringLiteral("07:3 :  "));
    Leave();
    EXPECT_DOUBLE_EQ(edit->Value(), EncodeTime(7, 30, 0, 0)) << "blank places count as zeros";

    int errors = 0;
    edit->OnError = [&](TCustomTimeEdit*, const QString&, bool&) { ++errors; };
    Enter(edit);
    // Minute 75 is refused, and the caret goes to the minutes at position 3.
    Type(edit, QStringLiteral("10:75:00"));
    Leave();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(EditFixture, DateTimeEdit)
{
    auto* edit = Make<TCustomDateTimeEdit>();
    // An empty date-time edit shows zeros for both the date and the time.
    EXPECT_EQ(edit->size(), QSize(130, 21));
    EXPECT_EQ(edit->text(), QStringLiteral("00.00.0000 00:00:00"));
    Enter(edit);
    Type(edit, QStringLiteral("20.10.2005 10:20:30"));
    Leave();
    EXPECT_DOUBLE_EQ(edit->Value(), EncodeDate(2005, 10, 20) + EncodeTime(10, 20, 30, 0));
    edit->SetAlignment(taRightJustify);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);

    int errors = 0;
    edit->OnError = [&](TCustomDateTimeEdit*, const QString&, bool&) { ++errors; };
    Enter(edit);
    Type(edit, QStringLiteral("20.10.2005 25:20:30"));
    Leave();
    EXPECT_EQ(errors, 1);
    // Hour 25 puts the caret at 11, the first hour character counted from 0. The format's 1-based
    // Start of 12 marks the same place.
    EXPECT_EQ(edit->cursorPosition(), 11);
}

}  // namespace
