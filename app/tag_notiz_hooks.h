#pragma once

// Connects a calendar object's day cells to the note dialog: the date of
// the cell under the mouse, its note, and the dialog that adds or edits
// it from the cell's context menu.

void InitTagNotizHooks();
void DoneTagNotizHooks();
