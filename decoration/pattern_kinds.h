#pragma once

// Makes every pattern kind known to the pattern factory; start-up calls
// InitPatternKinds before any layout is read, shut-down DonePatternKinds.
void InitPatternKinds();
void DonePatternKinds();
