#pragma once

// The colours the user recently confirmed in the colour dialog, newest
// first: kept in a small file beside the user's other program data and
// stored in every layout as well.

#include "platform/gdiplus/gp_image_types.h"

#include <QString>

#include <cstdint>
#include <vector>

class TReader;
class TWriter;

// At most this many after an addition; a file may bring more.
constexpr int MaxUsedColors = 60;

extern std::vector<ARGB> UsedColors;

// Black, the twelve pure hues from red in steps of 30 degrees, white.
std::vector<ARGB> DefaultUsedColors();

// The count, then every colour as a signed 32-bit Integer. Reading takes
// any integer form and keeps its low 32 bits; a damaged block raises the
// read error and leaves the list as it was.
void ReadUsedColors(TReader& Reader);
void WriteUsedColors(TWriter& Writer);

// The ".clrs" file in the user's local program data.
QString UsedColorsFileName();
// The file's colours, else (no file, or one that cannot be read) the
// defaults. An unreadable file is kept until the list changes.
void LoadUsedColors();
// Replaces the file all or nothing; false when it cannot be written.
bool SaveUsedColors();

// Moves a known colour (alpha included) to the front, else inserts it
// there and drops the last when the list grows past MaxUsedColors.
void AddUsedColor(ARGB Color);
