#pragma once

// The editors' forms made at program start beside the main window: the
// drop-down fill chooser, created by the start-up hook FormulareErzeugen
// (after any entry set there before) and freed at shutdown, with the fill
// editor kept from its first use; and the fill frame of the area dialog.

void InitEditorForms();
void DoneEditorForms();
