#pragma once

// The end of the main window's dialogs: frees the forms that are kept
// from one call to the next and the splash screen.
void DoneMainDialogs();
