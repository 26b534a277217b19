#pragma once

// Connects the main window's commands of the calendar data to their
// dialogs: the holidays and the appointment groups.

void InitDatenDialogHooks();
void DoneDatenDialogHooks();
