#pragma once

#include <cstdint>

// The month and weekday name tables, one row per language that has such
// names. Names are UTF-8 and stored as shown, first letter capital.

struct TMonatsNamenZeile {
    uint8_t Sprache;
    const char* Namen[12];  // January first
};

struct TWochentagsNamenZeile {
    uint8_t Sprache;
    const char* Namen[7];  // Monday first
};

extern const TMonatsNamenZeile MonatsNamen[];
extern const int MonatsNamenZeilen;
// The Roman month numerals "I" .. "XII".
extern const char* const RoemischeMonate[12];

extern const TWochentagsNamenZeile WochentagsNamen[];
extern const int WochentagsNamenZeilen;
