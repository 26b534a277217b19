#pragma once

// The environment's font lists: the full names of the fonts the current
// layout uses, and the font files that are never copied or embedded.

#include "platform/vcl/string_list.h"

extern TStringList UsedFonts;     // sorted without regard to case, duplicates ignored
extern TStringList NoEmbedFonts;  // upper case, sorted; lookups ignore case

// Gives the lists their order and fills NoEmbedFonts: the fonts every
// system has, the maker's own font and the files of the metric-compatible
// faces that stand in for them here.
void InitFontLists();
// Empties the used and never-embedded fonts.
void DoneFontLists();
// Whether a font file (name without folder) is never passed on.
bool IsNoEmbedFont(const QString& FileName);
