#pragma once

// Connects the main window's "Layout" commands of the whole calendar to
// their dialogs: page layout, colour scheme, holiday choice, holiday
// pictures and languages.

void InitLayoutDialogHooks();
void DoneLayoutDialogHooks();
