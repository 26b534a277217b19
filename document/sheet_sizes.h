#pragma once

// The sheet formats of layouts and printers: the DIN sheets with their
// display names and portrait sizes in tenths of a millimetre. Layouts
// store the ordinal; the printer maps its papers onto them.

#include <QString>

#include <cstdint>

enum TSheetSize : uint8_t {
    ssUnknown,
    ssDIN_A5,
    ssDIN_A4,
    ssDIN_A3,
    ssDIN_A2,
    ssDIN_A1,
    ssDIN_A0,
    ssDIN_RA4,
    ssDIN_RA3,
    ssDIN_RA2,
    ssDIN_RA1,
    ssDIN_RA0,
    ssDIN_SRA4,
    ssDIN_SRA3,
    ssDIN_SRA2,
    ssDIN_SRA1,
    ssDIN_SRA0,
    ssDIN_A3P,
};
constexpr int32_t SheetSizeCount = ssDIN_A3P + 1;

struct TSheetSizeInfo {
    const char* Name;
    int32_t Width;
    int32_t Height;
};

// One row per sheet format, in enumeration order.
extern const TSheetSizeInfo SheetSizes[SheetSizeCount];

// The display name of a sheet format.
QString SheetSizeName(TSheetSize Size);
// "DIN A4 (Blatt: 210 × 297 mm)".
QString SheetSizeText(TSheetSize Size);
// The first format whose portrait size lies within 2 tenths of a
// millimetre of the paper's width and height; ssUnknown when none.
TSheetSize SheetSizeOfPaper(int32_t Width, int32_t Height);
