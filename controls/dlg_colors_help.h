#pragma once

#include <cstdint>

// The help topics of the colour dialog's pages "Erweitert", "Farbkreis" and
// "Standard", set at start-up; with any of them 0 the dialog shows no help
// button.
extern int32_t DlgColorsHelpErweitert;
extern int32_t DlgColorsHelpFarbkreis;
extern int32_t DlgColorsHelpStandard;
