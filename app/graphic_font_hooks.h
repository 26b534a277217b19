#pragma once

// The graphic-font dialogs: "Verwaltung → Grafikschriften ..." (and the
// button of the notice that no graphic font exists) opens the font list;
// the folder list of the picture assignment lives as long as the run.

void InitGraphicFontHooks();
void DoneGraphicFontHooks();
