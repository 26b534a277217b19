#pragma once

// The property dialogs of the calendar objects as one unit of the
// program's shutdown: the kept dialogs are freed.

void DoneKalenderObjektDialoge();
