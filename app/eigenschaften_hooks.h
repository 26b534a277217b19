#pragma once

// The properties panel at start-up: its model (the one the program uses),
// docked into the main window, expanded and collapsed from there, told of
// every selection by the edit helper and refreshed after undo steps, mouse
// edits and the text editors' changes.

void InitEigenschaftenHooks();
void DoneEigenschaftenHooks();
