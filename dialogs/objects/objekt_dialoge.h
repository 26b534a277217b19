#pragma once

// The object dialogs as one unit of the program's shutdown: the kept
// dialogs and their picture lists are freed.

void DoneObjektDialoge();
