#pragma once

// The program entry after the start-up units: the splash form, the
// application title, the main window with the forms made beside it, and
// the event loop. Returns when the loop ends.
int RunProgram();
