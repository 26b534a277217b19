/*
 * Tests that TDateTimePicker round-trips values set in code, including negative ones, without
 * raising OnChange. A user step through stepBy raises OnChange once, and switching the kind to
 * time changes the shown text to hours and minutes.
 */
#include "controls/date_time_picker.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimePickerTest, ValuesRoundTripAndOnlyTheUserRaisesOnChange)
{
    TDateTimePicker picker;
    int changes = 0;
    picker.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &picker);
        ++changes;
    };
    struct Case {
        const char* Name;
        TDateTime Value;
    };
    const Case cases[] = {
        {"the zero day", 0},
        {"a day with its time", EncodeDate(2024, 10, 3) + EncodeTime(8, 15, 0, 0)},
        {"before the zero day, the time counting forward", -1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        picker.SetDateTime(c.Value);
        EXPECT_DOUBLE_EQ(picker.DateTime(), c.Value);
    }
    // None of the programmatic SetDateTime calls count as a change.
    EXPECT_EQ(changes, 0);

    picker.SetDateTime(EncodeDate(2024, 10, 3));
    EXPECT_EQ(picker.text(), QStringLiteral("03.10.2024"));
    // stepBy goes the same way as a user step, so it is the first and only change.
    picker.stepBy(1);
    EXPECT_EQ(changes, 1);

    picker.SetKind(dtkTime);
    picker.SetDateTime(EncodeTime(9, 5, 0, 0));
    EXPECT_EQ(picker.text(), QStringLiteral("09:05"));
}

}  // namespace
