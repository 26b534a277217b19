#pragma once

// The clock that Now() and Date() read. Tests fix it so that what depends
// on today (the current year of new entries, entries that are over) gives
// the same answer on every day.

#include "platform/vcl/date_time.h"

// Makes Now() answer Value and Date() its day until FixNow(0) returns both
// to the system clock.
void FixNow(TDateTime Value);
