#pragma once

// Connects the main window's export commands to the picture exports: the
// JPEG pages by the calendar's kind, the print-shop export dialog with
// the program's folder chooser and the print order with the print file.

void InitExportHooks();
void DoneExportHooks();
