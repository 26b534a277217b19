/*
 * Holds the sheet format table and looks formats up by ordinal or by paper size; ordinals outside
 * the table fall back to the unknown row.
 */
#include "document/sheet_sizes.h"

#include "platform/vcl/math_utils.h"

#include <cstdlib>

const TSheetSizeInfo SheetSizes[SheetSizeCount] = {
    {"unbekannt", 0, 0},
    {"DIN A5", 1480, 2100},
    {"DIN A4", 2100, 2970},
    {"DIN A3", 2970, 4200},
    {"DIN A2", 4200, 5940},
    {"DIN A1", 5940, 8410},
    {"DIN A0", 8410, 11890},
    {"DIN R A4", 2150, 3050},
    {"DIN R A3", 3050, 4300},
    {"DIN R A2", 4300, 6100},
    {"DIN R A1", 6100, 8600},
    {"DIN R A0", 8600, 12200},
    {"DIN SR A4", 2250, 3200},
    {"DIN SR A3", 3200, 4500},
    {"DIN SR A2", 4500, 6400},
    {"DIN SR A1", 6400, 9000},
    {"DIN SR A0", 9000, 12800},
    {"DIN A3+", 3050, 4570},
};

QString SheetSizeName(TSheetSize Size)
{
    return QString::fromUtf8(SheetSizes[Size < SheetSizeCount ? Size : ssUnknown].Name);
}

QString SheetSizeText(TSheetSize Size)
{
    const TSheetSizeInfo& info = SheetSizes[Size < SheetSizeCount ? Size : ssUnknown];
    // Tenths of a millimetre become whole millimetres: DIN A4's 2100 × 2970 reads 210 × 297.
    return QStringLiteral("%1 (Blatt: %2 \u00D7 %3 mm)")
        .arg(QString::fromUtf8(info.Name))
        .arg(Round(info.Width / 10.0))
        .arg(Round(info.Height / 10.0));
}

TSheetSize SheetSizeOfPaper(int32_t Width, int32_t Height)
{
    // Starting at A5 keeps the unknown row out of the search. Only portrait sizes match, so a 2970
    // × 2100 paper gives ssUnknown while 2099 × 2971 gives DIN A4.
    for (int32_t s = ssDIN_A5; s < SheetSizeCount; ++s) {
        if (std::abs(SheetSizes[s].Width - Width) <= 2 && std::abs(SheetSizes[s].Height - Height) <= 2)
            return TSheetSize(s);
    }
    return ssUnknown;
}
