#pragma once

// Connects the whole-calendar layout dialog to the main window's "Neu ..."
// and "Kalender-Layout ...".

void InitLayoutKalenderHooks();
void DoneLayoutKalenderHooks();
