#pragma once

// The progress reports of reading and painting a layout. The status window
// and its progress line connect to them at start-up; unset, nothing is
// reported.

#include <cstdint>
#include <functional>

// The reader's stream position while a layout is read (the progress line's
// absolute position).
extern std::function<void(int64_t Position)> OnLayoutFortschritt;
// One object read or painted (one step of the progress line).
extern std::function<void()> OnLayoutSchritt;
// One step of the status window's progress count.
extern std::function<void()> OnStatusSchritt;

void LayoutFortschritt(int64_t Position);
void LayoutSchritt();
void StatusSchritt();
