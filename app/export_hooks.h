#pragma once

// Connects the main window's export commands to the picture exports: the
// JPEG pages by the calendar's kind and the print-shop export dialog with
// the program's folder chooser.

void InitExportHooks();
void DoneExportHooks();
