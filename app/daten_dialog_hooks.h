#pragma once

// Connects the main window's commands of the calendar data to their
// dialogs.

void InitDatenDialogHooks();
void DoneDatenDialogHooks();
