#pragma once

// Lengths of the page tree read from files: finite and within what the
// layout dialogs can set (tenths of a millimetre).

#include <cstdint>

class TReader;

// Ten metres: beyond every sheet and page the program can print.
constexpr float MaxLayoutLength = 100000.0f;

// A size or bleed: 0..MaxLayoutLength, else the filer's read error.
float ReadLayoutLength(TReader& Reader);
// A margin, which may lie on either side: -MaxLayoutLength..MaxLayoutLength.
float ReadLayoutMargin(TReader& Reader);
// The Integer margins of old area records, in the same range.
float ReadOldLayoutMargin(TReader& Reader);
