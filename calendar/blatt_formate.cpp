/*
 * Chooses the sheet a calendar is printed on and says how many calendar pages go on one sheet.
 * Formats with bleed, and the special format, take the first sheet in size order that holds the
 * page in either orientation, and they count pages by dividing the sheet by the page. Fixed
 * formats map to a set sheet and read their count from a table, with one row per format and one
 * column per sheet class. Counts are codes: 0, -1 and -2 mean one, a half and a quarter page per
 * sheet, which SeitenProBlattWert turns into numbers.
 */
#include "calendar/blatt_formate.h"

#include "document/layout_printer.h"

#include <array>

namespace {

// The order in which a fitting sheet is searched: by size.
constexpr std::array<TSheetSize, 17> Suchfolge = {
    ssDIN_A5,  ssDIN_A4,  ssDIN_RA4, ssDIN_SRA4, ssDIN_A3,  ssDIN_A3P, ssDIN_RA3, ssDIN_SRA3, ssDIN_A2,
    ssDIN_RA2, ssDIN_SRA2, ssDIN_A1, ssDIN_RA1,  ssDIN_SRA1, ssDIN_A0, ssDIN_RA0, ssDIN_SRA0,
};

// The column of a sheet in the table: A5, then A4 to A0 with their RA and
// SRA sheets; -1 for the sheets no table count applies to.
int32_t BlattSpalte(TSheetSize Blatt)
{
    // RA and SRA sheets share the column of their A size, so A4, RA4 and SRA4 all read column 1;
    // A3P and ssUnknown fall to -1.
    switch (Blatt) {
    case ssDIN_A5: return 0;
    case ssDIN_A4:
    case ssDIN_RA4:
    case ssDIN_SRA4: return 1;
    case ssDIN_A3:
    case ssDIN_RA3:
    case ssDIN_SRA3: return 2;
    case ssDIN_A2:
    case ssDIN_RA2:
    case ssDIN_SRA2: return 3;
    case ssDIN_A1:
    case ssDIN_RA1:
    case ssDIN_SRA1: return 4;
    case ssDIN_A0:
    case ssDIN_RA0:
    case ssDIN_SRA0: return 5;
    default: return -1;
    }
}

using TZeile = std::array<int32_t, 6>;

// The row of a format; null for the formats without one.
const TZeile* FormatZeile(TKalenderFormat Format)
{
    // Columns run A5, A4, A3, A2, A1, A0: an A4 format on an A2 sheet reads A4[3] = 4, and an A1
    // format on an A3 sheet reads -2, a quarter page.
    static constexpr TZeile A1 = {0, 0, -2, -1, 1, 2};
    static constexpr TZeile A2 = {0, -2, -1, 1, 2, 4};
    static constexpr TZeile A3 = {-2, -1, 1, 2, 4, 8};
    static constexpr TZeile A4 = {-1, 1, 2, 4, 8, 16};
    static constexpr TZeile A5 = {1, 2, 4, 8, 16, 32};
    static constexpr TZeile A6 = {2, 4, 8, 16, 32, 64};
    static constexpr TZeile Tisch1 = {0, 3, 6, 12, 24, 48};
    static constexpr TZeile Tisch2 = {0, 2, 4, 8, 16, 32};
    static constexpr TZeile Kueche1 = {0, 0, 4, 8, 16, 32};
    static constexpr TZeile Kueche2 = {0, 0, 3, 6, 12, 24};
    switch (Format) {
    case kfDIN_A1_Hochformat:
    case kfDIN_A1_Querformat: return &A1;
    case kfDIN_A2_Hochformat:
    case kfDIN_A2_Querformat: return &A2;
    case kfDIN_A3_Hochformat:
    case kfDIN_A3_Querformat: return &A3;
    case kfDIN_A4_Hochformat:
    case kfDIN_A4_Querformat: return &A4;
    case kfDIN_A5_Hochformat:
    case kfDIN_A5_Querformat: return &A5;
    case kfDIN_A6_Hochformat:
    case kfDIN_A6_Querformat: return &A6;
    case kfTischkalender1: return &Tisch1;
    case kfTischkalender2: return &Tisch2;
    case kfKuechenkalender1: return &Kueche1;
    case kfKuechenkalender2: return &Kueche2;
    default: return nullptr;
    }
}

// How many pages of Breite × Hoehe fit on the sheet, turned or not.
int32_t BerechneteAnzahl(int32_t Breite, int32_t Hoehe, TSheetSize Blatt)
{
    // A page without size fits no count.
    if (Breite <= 0 || Hoehe <= 0)
        return 0;
    // Integer division truncates. A 1000 × 1400 page on a 2970 × 4200 sheet fits 2 × 3 = 6 upright
    // and 4 × 2 = 8 turned, so the result is 8.
    const int32_t sw = SheetSizes[Blatt].Width;
    const int32_t sh = SheetSizes[Blatt].Height;
    const int32_t ungedreht = (sw / Breite) * (sh / Hoehe);
    const int32_t gedreht = (sh / Breite) * (sw / Hoehe);
    return gedreht > ungedreht ? gedreht : ungedreht;
}

}  // namespace

TSheetSize DefaultBlattFormat(TKalenderFormat KalenderFormat, int32_t Breite, int32_t Hoehe, bool NurVerfuegbare,
                              bool MitAnschnitt)
{
    // With NurVerfuegbare, sheets the layout printer does not report as available are skipped;
    // ssUnknown is returned if no sheet holds the page.
    if (MitAnschnitt || KalenderFormat == kfSonder) {
        for (const TSheetSize blatt : Suchfolge) {
            if (NurVerfuegbare && !LayoutPrinter().SheetSizeAvailable(blatt))
                continue;
            const int32_t sw = SheetSizes[blatt].Width;
            const int32_t sh = SheetSizes[blatt].Height;
            if ((Breite <= sw && Hoehe <= sh) || (Breite <= sh && Hoehe <= sw))
                return blatt;
        }
        return ssUnknown;
    }
    // Fixed formats get a set sheet whatever the size or availability; A6 formats are printed on
    // A5 sheets.
    switch (KalenderFormat) {
    case kfDIN_A1_Hochformat:
    case kfDIN_A1_Querformat: return ssDIN_A1;
    case kfDIN_A2_Hochformat:
    case kfDIN_A2_Querformat: return ssDIN_A2;
    case kfDIN_A3_Hochformat:
    case kfDIN_A3_Querformat:
    case kfKuechenkalender1:
    case kfKuechenkalender2: return ssDIN_A3;
    case kfDIN_A4_Hochformat:
    case kfDIN_A4_Querformat:
    case kfTischkalender1:
    case kfTischkalender2: return ssDIN_A4;
    case kfDIN_A5_Hochformat:
    case kfDIN_A5_Querformat:
    case kfDIN_A6_Hochformat:
    case kfDIN_A6_Querformat: return ssDIN_A5;
    default: return ssUnknown;
    }
}

int32_t SeitenProBlattCode(TKalenderFormat KalenderFormat, int32_t Breite, int32_t Hoehe, TSheetSize BlattFormat,
                           bool MitAnschnitt)
{
    if (KalenderFormat == kfUnbekannt || BlattFormat == ssUnknown)
        return 0;
    // The same cases as the search in DefaultBlattFormat; the count is 0 when the page is larger
    // than the sheet both ways.
    if (MitAnschnitt || KalenderFormat == kfSonder)
        return BerechneteAnzahl(Breite, Hoehe, BlattFormat);
    const TZeile* zeile = FormatZeile(KalenderFormat);
    const int32_t spalte = BlattSpalte(BlattFormat);
    // 0 is returned for formats without a row and for sheets without a column, such as A3P.
    if (!zeile || spalte < 0)
        return 0;
    return (*zeile)[size_t(spalte)];
}

float SeitenProBlattWert(int32_t Code)
{
    // Any code other than these three is the count itself, so 16 gives 16.0.
    switch (Code) {
    case 0: return 1.0f;
    case -1: return 0.5f;
    case -2: return 0.25f;
    default: return float(Code);
    }
}

// A5, A3 and A1 with their RA and SRA sheets; A3P and ssUnknown belong to neither this class nor
// GeradeBlattKlasse's.
bool UngeradeBlattKlasse(TSheetSize BlattFormat)
{
    switch (BlattFormat) {
    case ssDIN_A5:
    case ssDIN_A3:
    case ssDIN_A1:
    case ssDIN_RA3:
    case ssDIN_RA1:
    case ssDIN_SRA3:
    case ssDIN_SRA1: return true;
    default: return false;
    }
}

bool GeradeBlattKlasse(TSheetSize BlattFormat)
{
    switch (BlattFormat) {
    case ssDIN_A4:
    case ssDIN_A2:
    case ssDIN_A0:
    case ssDIN_RA4:
    case ssDIN_RA2:
    case ssDIN_RA0:
    case ssDIN_SRA4:
    case ssDIN_SRA2:
    case ssDIN_SRA0: return true;
    default: return false;
    }
}
