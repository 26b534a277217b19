// The multi-month arrangements of the calendar object (months as rows or
// columns, by day number or aligned by weekday), the half month and the
// chooser of the year overview.

#include "calendar/feld_kalender.h"

#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"

#include <algorithm>

namespace {

TDateTime Datum(int32_t Jahr, int32_t Monat, int32_t Tag) { return EncodeDate(Jahr, Monat, Tag); }

}  // namespace

// Draws the header cell of each shown month, starting at FAktMonat. With Vertikal the headers run
// left to right across the top, one per column of width FSpaltenBreite and height
// FSpKopfInfo->AktSize(). Otherwise they run down the left side, one per row of height
// FZeilenHoehe. Block only gives the start of the cell area; the header strip itself starts at
// FInnerRect.
void TFeldKalender::PaintMonateKoepfe(TMyGraphics& Graphics, const TGPRectF& Block, bool Vertikal)
{
    // One header per shown month: a row header for months in rows, a
    // column header for months in columns.
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t i = 0; i < FAnzMonate; ++i) {
        const TGPRectF r = Vertikal ? TGPRectF{Block.X + float(i) * FSpaltenBreite, FInnerRect.Y, FZellenBreite,
                                               FSpKopfInfo->AktSize()}
                                    : TGPRectF{FInnerRect.X, Block.Y + float(i) * FZeilenHoehe, FZeKopfInfo->AktSize(),
                                               FZellenHoehe};
        SchemaFillKomplett(Graphics, r, monat);
        FillKopfZelle(Graphics, r, Vertikal ? *FSpKopfInfo : *FZeKopfInfo, 0, monat, false);
        PaintMonatsName(Graphics, r, monat);
        // The month wraps from 12 to 1. For example, FAktMonat 11 with FAnzMonate 3 gives headers
        // for 11, 12 and 1.
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
}

// -------------------------------------------------------- months in rows

void TFeldKalender::PaintMonateHorz1(TMyGraphics& Graphics)
{
    TGPRectF block;
    // Months are aligned by day number: 31 columns and one row per month, so day 5 of every month
    // lies in the fifth column. Shorter months leave their last columns to PaintMonatZeile.
    CalcZellGroessen(block, FInnerRect, 31, FAnzMonate, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    if (FSpKopf)
        for (int32_t d = 1; d <= 31; ++d) {
            // Column header for day d starts at block.X + (d - 1) * FSpaltenBreite. It uses
            // FAktMonat for the fill of every header cell.
            const TGPRectF r{block.X + float(d - 1) * FSpaltenBreite, FInnerRect.Y, FZellenBreite,
                             FSpKopfInfo->AktSize()};
            FillKopfZelle(Graphics, r, *FSpKopfInfo, 0, FAktMonat, true);
            PaintTagesZahl(Graphics, r, d);
        }
    if (FZeKopf)
        PaintMonateKoepfe(Graphics, block, false);
    // The row sizes from CalcZellGroessen are kept here and written back after the loop. The grid
    // lines below then use the sizes of the whole block, whatever the per-row painting leaves in
    // these fields.
    const float zeilenHoehe = FZeilenHoehe;
    const float zellenHoehe = FZellenHoehe;
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t r = 0; r < FAnzMonate; ++r) {
        // Each row spans the full inner width, header area included. FZeKopf is passed on so the
        // row painter can leave the header strip alone.
        const TGPRectF zeile{FInnerRect.X, block.Y + float(r) * zeilenHoehe, FInnerRect.Width, zellenHoehe};
        TGPRectF zellen;
        PaintMonatZeile(zellen, Graphics, zeile, monat, jahr, FZeKopf, true, false, false);
        NaechsterMonat(monat, jahr);
    }
    FZeilenHoehe = zeilenHoehe;
    FZellenHoehe = zellenHoehe;
    // Grid lines and frame come last so they lie on top of the filled cells.
    PaintGitterLinien(Graphics, FInnerRect, block, 31, FAnzMonate, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// Paints one month as a single row of Spalten cells aligned by weekday. The schema fill covers the
// row without its header strip. Cell c shows day c - s + 1, where s is the weekday column of the
// 1st. For example, s = 3 leaves columns 0 to 2 empty, and a 30-day month then ends in column 32.
void TFeldKalender::PaintMH2Monat(TMyGraphics& Graphics, const TGPRectF& Zeile, int32_t Monat, int32_t Jahr,
                                  int32_t Spalten)
{
    TGPRectF flaeche = Zeile;
    if (FZeKopf) {
        flaeche.X += FZeKopfInfo->AktSize();
        flaeche.Width -= FZeKopfInfo->AktSize();
    }
    SchemaFillKomplett(Graphics, flaeche, Monat);
    TGPRectF zellen;
    CalcZellGroessen(zellen, Zeile, Spalten, 1, false, FZeKopf, false, true);
    const int32_t s = WochentagSpalte(1, uint16_t(Monat), uint16_t(Jahr));
    const int32_t d = TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    const bool schema = SchemaMustFillLeereZellen(Monat);
    for (int32_t c = 0; c < Spalten; ++c) {
        const TGPRectF zelle = BlockZelle(zellen, c, 0);
        const int32_t tag = c - s + 1;
        // A cell outside the month gets the weekday fill when FLZFuellen is set, using c % 7 like
        // the column headers do. Otherwise it gets the schema's empty-cell fill when the schema
        // needs one. If neither applies, it is left as the row fill painted it.
        if (tag >= 1 && tag <= d)
            PaintTagesZelle(Graphics, zelle, Datum(Jahr, Monat, tag), uint16_t(tag), uint16_t(Monat), uint16_t(Jahr),
                            0);
        else if (FLZFuellen)
            FillZelleWoTag(Graphics, zelle, *FLZFuellung, c % 7);
        else if (schema)
            SchemaFillLeereZellen(Graphics, zelle, Monat);
    }
}

void TFeldKalender::PaintMonateHorz2(TMyGraphics& Graphics)
{
    // With FMH2Immer37 the grid always has 37 columns. That is 31 days plus up to 6 leading empty
    // columns when the 1st falls in the last weekday column. Otherwise GetMaxSpalten decides the
    // width.
    const int32_t spalten = FMH2Immer37 ? 37 : GetMaxSpalten();
    TGPRectF block;
    CalcZellGroessen(block, FInnerRect, spalten, FAnzMonate, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    if (FSpKopf)
        for (int32_t c = 0; c < spalten; ++c) {
            const TGPRectF r{block.X + float(c) * FSpaltenBreite, FInnerRect.Y, FZellenBreite, FSpKopfInfo->AktSize()};
            // Every column header shows weekday c % 7, so the weekday pattern repeats every seven
            // columns for all rows.
            FillKopfZelle(Graphics, r, *FSpKopfInfo, c % 7, FAktMonat, true);
            PaintWoTagName(Graphics, r, FAktMonat, c % 7);
        }
    if (FZeKopf)
        PaintMonateKoepfe(Graphics, block, false);
    // PaintMH2Monat calls CalcZellGroessen again for each row. All four block sizes are saved here
    // and restored after the loop, so the grid lines match the whole block and not the last row.
    const float zeilenHoehe = FZeilenHoehe;
    const float zellenHoehe = FZellenHoehe;
    const float zellenBreite = FZellenBreite;
    const float spaltenBreite = FSpaltenBreite;
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t r = 0; r < FAnzMonate; ++r) {
        PaintMH2Monat(Graphics, {FInnerRect.X, block.Y + float(r) * zeilenHoehe, FInnerRect.Width, zellenHoehe},
                      monat, jahr, spalten);
        NaechsterMonat(monat, jahr);
    }
    FZeilenHoehe = zeilenHoehe;
    FZellenHoehe = zellenHoehe;
    FZellenBreite = zellenBreite;
    FSpaltenBreite = spaltenBreite;
    PaintGitterLinien(Graphics, FInnerRect, block, spalten, FAnzMonate, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// ----------------------------------------------------- months in columns

void TFeldKalender::PaintMonateVert1(TMyGraphics& Graphics)
{
    TGPRectF block;
    // Transposed form of PaintMonateHorz1: one column per month and 31 rows, with day numbers as
    // row headers.
    CalcZellGroessen(block, FInnerRect, FAnzMonate, 31, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    if (FSpKopf)
        PaintMonateKoepfe(Graphics, block, true);
    if (FZeKopf)
        for (int32_t d = 1; d <= 31; ++d) {
            const TGPRectF r{FInnerRect.X, block.Y + float(d - 1) * FZeilenHoehe, FZeKopfInfo->AktSize(),
                             FZellenHoehe};
            FillKopfZelle(Graphics, r, *FZeKopfInfo, 0, FAktMonat, true);
            PaintTagesZahl(Graphics, r, d);
        }
    // The column sizes are restored after the loop for the same reason as in PaintMonateHorz1: the
    // grid must use the block's sizes.
    const float spaltenBreite = FSpaltenBreite;
    const float zellenBreite = FZellenBreite;
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t c = 0; c < FAnzMonate; ++c) {
        const TGPRectF spalte{block.X + float(c) * spaltenBreite, FInnerRect.Y, zellenBreite, FInnerRect.Height};
        TGPRectF zellen;
        PaintMonatSpalte(zellen, Graphics, spalte, monat, jahr, FSpKopf, false, true, false, false);
        NaechsterMonat(monat, jahr);
    }
    FSpaltenBreite = spaltenBreite;
    FZellenBreite = zellenBreite;
    PaintGitterLinien(Graphics, FInnerRect, block, FAnzMonate, 31, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// Column counterpart of PaintMH2Monat. The header strip at the top is cut off the schema fill, and
// row r shows day r - s + 1. Empty cells use weekday r % 7, matching the row headers of
// PaintMonateVert2.
void TFeldKalender::PaintMV2Monat(TMyGraphics& Graphics, const TGPRectF& Spalte, int32_t Monat, int32_t Jahr,
                                  int32_t Zeilen)
{
    TGPRectF flaeche = Spalte;
    if (FSpKopf) {
        flaeche.Y += FSpKopfInfo->AktSize();
        flaeche.Height -= FSpKopfInfo->AktSize();
    }
    SchemaFillKomplett(Graphics, flaeche, Monat);
    TGPRectF zellen;
    CalcZellGroessen(zellen, Spalte, 1, Zeilen, FSpKopf, false, true, false);
    const int32_t s = WochentagSpalte(1, uint16_t(Monat), uint16_t(Jahr));
    const int32_t d = TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    const bool schema = SchemaMustFillLeereZellen(Monat);
    for (int32_t r = 0; r < Zeilen; ++r) {
        const TGPRectF zelle = BlockZelle(zellen, 0, r);
        const int32_t tag = r - s + 1;
        if (tag >= 1 && tag <= d)
            PaintTagesZelle(Graphics, zelle, Datum(Jahr, Monat, tag), uint16_t(tag), uint16_t(Monat), uint16_t(Jahr),
                            0);
        else if (FLZFuellen)
            FillZelleWoTag(Graphics, zelle, *FLZFuellung, r % 7);
        else if (schema)
            SchemaFillLeereZellen(Graphics, zelle, Monat);
    }
}

void TFeldKalender::PaintMonateVert2(TMyGraphics& Graphics)
{
    // Rows play the role that columns have in PaintMonateHorz2: 37 with FMV2Immer37, otherwise
    // GetMaxSpalten.
    const int32_t zeilen = FMV2Immer37 ? 37 : GetMaxSpalten();
    TGPRectF block;
    CalcZellGroessen(block, FInnerRect, FAnzMonate, zeilen, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    if (FSpKopf)
        PaintMonateKoepfe(Graphics, block, true);
    if (FZeKopf)
        for (int32_t r = 0; r < zeilen; ++r) {
            const TGPRectF zelle{FInnerRect.X, block.Y + float(r) * FZeilenHoehe, FZeKopfInfo->AktSize(),
                                 FZellenHoehe};
            FillKopfZelle(Graphics, zelle, *FZeKopfInfo, r % 7, 0, true);
            PaintWoTagName(Graphics, zelle, 0, r % 7);
        }
    // CalcZellGroessen runs again inside each PaintMV2Monat call, so all four sizes are kept here
    // and written back before the grid lines are drawn.
    const float spaltenBreite = FSpaltenBreite;
    const float zellenBreite = FZellenBreite;
    const float zeilenHoehe = FZeilenHoehe;
    const float zellenHoehe = FZellenHoehe;
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    for (int32_t c = 0; c < FAnzMonate; ++c) {
        PaintMV2Monat(Graphics, {block.X + float(c) * spaltenBreite, FInnerRect.Y, zellenBreite, FInnerRect.Height},
                      monat, jahr, zeilen);
        NaechsterMonat(monat, jahr);
    }
    FSpaltenBreite = spaltenBreite;
    FZellenBreite = zellenBreite;
    FZeilenHoehe = zeilenHoehe;
    FZellenHoehe = zellenHoehe;
    PaintGitterLinien(Graphics, FInnerRect, block, FAnzMonate, zeilen, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// ------------------------------------------------------------- half month

void TFeldKalender::PaintHalberMonat(TMyGraphics& Graphics)
{
    // Shows one half of the current month. b is its first day and n its number of days.
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    const int32_t d = TageImMonat(monat, jahr);
    int32_t b = 1;
    int32_t n = 15;
    // Default first half is days 1 to 15. February with FHM1Feb14 gives 1 to 14. A 31-day month
    // with FHM1Bis16 gives 1 to 16.
    if (!FHMHaelfte2) {
        if (FHM1Feb14 && monat == 2)
            n = 14;
        else if (FHM1Bis16 && d == 31)
            n = 16;
    } else if (FHM2Feb15 && monat == 2) {
        b = 15;
        n = d - 14;
    } else if (FHM2Ab17 && d == 31) {
        b = 17;
        n = d - 16;
    } else {
        b = 16;
        n = d - 15;
    }
    // With FHM2Immer16 the second half always has 16 cells whatever n is, so all months share one
    // layout. k is the number of cells laid out.
    const bool sechzehn = FHMHaelfte2 && FHM2Immer16;
    const int32_t k = sechzehn ? 16 : n;
    TGPRectF block;
    if (FHMVertikal)
        CalcZellGroessen(block, FInnerRect, 1, k, false, false, true, true);
    else
        CalcZellGroessen(block, FInnerRect, k, 1, false, false, true, true);
    const auto zelle = [&](int32_t I) { return FHMVertikal ? BlockZelle(block, 0, I) : BlockZelle(block, I, 0); };
    // p is the last cell index, used to reverse the order when FHMDrehen is set. For example, a
    // 28-day month's second half with 16 cells puts days 16 to 28 into cells 15 down to 3.
    const int32_t p = sechzehn ? 15 : n - 1;
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t tag = uint16_t(b + i);
        PaintTagesZelle(Graphics, zelle(FHMDrehen ? p - i : i), Datum(jahr, monat, tag), tag, monat, jahr, 0);
    }
    // The cells after the last day get the empty-cell fill. When reversed, these are cells 15 - i,
    // so in the 28-day example cells 2, 1 and 0 are filled.
    if (sechzehn && LeereZellenFuellen(FAktMonat))
        for (int32_t i = n; i < 16; ++i)
            FillLeereZelle(Graphics, zelle(FHMDrehen ? 15 - i : i), FAktMonat, 0, 0);
    if (FHMVertikal)
        PaintGitterLinien(Graphics, FInnerRect, block, 1, k, false, false);
    else
        PaintGitterLinien(Graphics, FInnerRect, block, k, 1, false, false);
    PaintRahmen(Graphics, block);
}

// ---------------------------------------------------------- year overview

void TFeldKalender::PaintMonateBlock(TMyGraphics& Graphics)
{
    // The year overview has two painters, chosen by the column-width mode. sbUeberlappend selects
    // the overlapping variant.
    if (FMB1SpaBreiten == sbUeberlappend)
        PaintMonateBlock1Ueberlappend(Graphics);
    else
        PaintMonateBlock1(Graphics);
}
