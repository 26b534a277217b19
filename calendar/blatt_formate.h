#pragma once

// Which printer sheet a calendar page of a format goes on, and how many
// pages one sheet takes. Sizes are in tenths of a millimetre.

#include "calendar/kalender_typen.h"
#include "document/sheet_sizes.h"

#include <cstdint>

// The sheet format a page of the format is printed on by default. With
// MitAnschnitt (bleed added to the sheet) or for kfSonder: the first
// sheet, from A5 upwards, that holds the page in either orientation, among
// the printer's sheets only when NurVerfuegbare; ssUnknown when none does.
TSheetSize DefaultBlattFormat(TKalenderFormat KalenderFormat, int32_t Breite, int32_t Hoehe, bool NurVerfuegbare,
                              bool MitAnschnitt);

// Pages per sheet: a positive count, 0 when no count applies, -1 when a
// page takes two sheets, -2 when it takes four.
int32_t SeitenProBlattCode(TKalenderFormat KalenderFormat, int32_t Breite, int32_t Hoehe, TSheetSize BlattFormat,
                           bool MitAnschnitt);

// The code read as a number of pages: 0 as 1, -1 as 0.5, -2 as 0.25.
float SeitenProBlattWert(int32_t Code);

// The sheet classes of the orientation rule.
bool UngeradeBlattKlasse(TSheetSize BlattFormat);
bool GeradeBlattKlasse(TSheetSize BlattFormat);
