/*
 * Holds the three help topic numbers, each 0 until set.
 */
#include "controls/dlg_colors_help.h"

int32_t DlgColorsHelpErweitert = 0;
int32_t DlgColorsHelpFarbkreis = 0;
int32_t DlgColorsHelpStandard = 0;
