#pragma once

// The update search's entries of the main window: the settings always;
// the first-run question, the search and the offer only while the update
// server is set up.

void InitUpdateHooks();
void DoneUpdateHooks();
