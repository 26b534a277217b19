#pragma once

// The "Progress" start-up unit of the program: the progress line, and the
// progress reports of the layers below the controls, which cannot see them,
// connected to it and to the status window.
void InitProgressReports();
void DoneProgressReports();
