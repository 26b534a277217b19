#pragma once

// Lists of font names in combo boxes: the installed families, and the
// name a layout stores even where the machine lacks that font.

#include <cstdint>

class QString;
class TMyComboBox;

// Fills Box with the installed TrueType families, each item's value its
// place in that list.
void FillFontNameBox(TMyComboBox& Box);

// Selects Name (case ignored). A name the list lacks is put in at its
// alphabetical place first, with the value -1: a layout may ask for a font
// that is not installed here, where the desktop draws another in its
// place, and the user should see which one it asks for and can change it.
// An empty name selects nothing.
void SelectFontName(TMyComboBox& Box, const QString& Name);
