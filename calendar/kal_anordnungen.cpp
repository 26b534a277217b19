// The single-month arrangements of the calendar object (month blocks,
// one or two columns, one to three rows) and the steps all arrangements
// share: header fills, fills of cells without a day, month names, day and
// week numbers in headers and the move to the next month.

#include "calendar/feld_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// Takes year, month, day in the same order as EncodeDate.
TDateTime Datum(int32_t Jahr, int32_t Monat, int32_t Tag) { return EncodeDate(Jahr, Monat, Tag); }

}  // namespace

// ------------------------------------------------------------ shared steps

void TFeldKalender::FillKopfZelle(TMyGraphics& Graphics, const TGPRectF& R, const TKopfInfo& Kopf, int32_t WoTag,
                                  int32_t Monat, bool NurWennGesetzt) const
{
    // A header with its own fill is filled by weekday. Without one it falls back to the schema
    // fill, unless NurWennGesetzt is set, in which case the cell stays unfilled.
    if (Kopf.Fuellen())
        FillZelleWoTag(Graphics, R, Kopf.Fuellung(), WoTag);
    else if (!NurWennGesetzt)
        SchemaFillKopfZellen(Graphics, R, Monat);
}

// Cells without a day are filled when the object's own empty-cell fill is on or when the schema
// requires a fill for this month.
bool TFeldKalender::LeereZellenFuellen(int32_t Monat) const { return FLZFuellen || SchemaMustFillLeereZellen(Monat); }

void TFeldKalender::FillLeereZelle(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, int32_t Tag,
                                   int32_t Jahr) const
{
    // Without the object's own fill, the schema fills the cell. Tag 0 means the cell stands for no
    // date and gets a plain fill. Any other Tag gets the date-aware fill for that day of Monat and
    // Jahr.
    if (!FLZFuellen)
        SchemaFillLeereZellen(Graphics, R, Monat);
    else if (Tag == 0)
        FillZelle(Graphics, R, *FLZFuellung);
    else
        FillZelleDatum(Graphics, R, *FLZFuellung, Datum(Jahr, Monat, Tag), uint16_t(Tag), uint16_t(Monat),
                       uint16_t(Jahr), false);
}

void TFeldKalender::PaintMonatsName(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, ARGB Farbe) const
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    // The month name uses the layout calendar's month languages when there is one, and the
    // standard languages otherwise.
    const QString text = MonatsText(Monat, kalender ? kalender->MonSprachen : StandardSprachenInfo, FMonatFormat,
                                    FMonatName, FMonatGrossBst);
    PaintZellText(Graphics, *FMonatFontInfo, text, R, *FMonatTextInfo, Farbe);
}

void TFeldKalender::PaintTagesZahl(TMyGraphics& Graphics, const TGPRectF& R, int32_t Tag) const
{
    // Colour 0 is passed here and in PaintKWText, while PaintMonatsName passes on the caller's
    // colour.
    PaintZellText(Graphics, *FTagDaFontInfo, TagText(Tag, FTagDaFormat), R, *FTagDaTextInfo, 0);
}

void TFeldKalender::PaintKWText(TMyGraphics& Graphics, const TGPRectF& R, int32_t Woche) const
{
    PaintZellText(Graphics, *FKWFontInfo, QString::number(Woche), R, *FKWTextInfo, 0);
}

void TFeldKalender::NaechsterMonat(int32_t& Monat, int32_t& Jahr)
{
    // Monat advances in place, and only the wrap from 12 to 1 touches Jahr. On that wrap Jahr
    // grows by one and the holidays are recalculated for it. The clamp to 1..9999 keeps the
    // uint16_t cast from wrapping.
    if (++Monat <= 12)
        return;
    Monat = 1;
    ++Jahr;
    AktFeiertageBerechnen(uint16_t(std::clamp(Jahr, 1, 9999)), false);
}

TGPRectF TFeldKalender::BlockZelle(const TGPRectF& Block, int32_t Spalte, int32_t Zeile) const
{
    // The cell's origin moves by the pitch (FSpaltenBreite, FZeilenHoehe) while its size is
    // FZellenBreite by FZellenHoehe; these are separate fields.
    return {Block.X + float(Spalte) * FSpaltenBreite, Block.Y + float(Zeile) * FZeilenHoehe, FZellenBreite,
            FZellenHoehe};
}

// ------------------------------------------------- month block, 7 columns

void TFeldKalender::PaintMonatBlock1(TMyGraphics& Graphics)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    // d is the month's length and s is the 0-based column of the 1st. With dynamic height the row
    // count is ceil((d + s) / 7), capped at FZeilen. For d = 31, s = 5 this gives (31 + 5 + 6) / 7
    // = 6, cut to 5 when FZeilen is 5.
    const int32_t d = TageImMonat(monat, jahr);
    const int32_t s = WochentagSpalte(1, monat, jahr);
    const int32_t z = FDynZeilenHoehe ? std::min((d + s + 6) / 7, FZeilen) : FZeilen;
    TGPRectF block;
    CalcZellGroessen(block, FInnerRect, 7, z, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    // u is non-zero only when a five-row block cannot hold the month (31 days from column 5 or 6,
    // 30 days from column 6). It is then 1 for a 30-day month and 2 for a 31-day month.
    const int32_t u = FZeilen == 5 && ((d == 31 && s >= 5) || (d == 30 && s == 6)) ? d - 29 : 0;
    bool amAnfang = false;
    // amAnfang decides whether the surplus days share cells at the start of the block or at its
    // end. tdAutoA shares at the start for any month beginning in the last column. tdAutoE does so
    // only for a 31-day month beginning there.
    if (u > 0) {
        switch (FTageDoppelt) {
        case tdAutoA:
            amAnfang = u == 1 || s == 6;
            break;
        case tdAutoE:
            amAnfang = u == 2 && s == 6;
            break;
        case tdAnfang:
            amAnfang = true;
            break;
        case tdEnde:
            break;
        }
    }
    // The cursor carries the current cell, its column and row, and the week numbers collected for
    // the row headers.
    TMB1Cursor cursor;
    cursor.Zelle = BlockZelle(block, 0, 0);
    // The leading cells with the previous month's dates and, in the first
    // cell, the week number of that week.
    const auto vorn = [&] {
        PaintMB1LeereVorn(Graphics, cursor.Zelle, s);
        if (s == 0)
            return;
        uint16_t t = 0, m = 0, j = 0;
        PlusTage(1, monat, jahr, -s, t, m, j);
        if (FZeKopf)
            cursor.Wochen[size_t(cursor.NaechsteWoche++)] = KalenderWoche(1, monat, jahr);
        PaintTagInhalt(Graphics, tiKalWoche, cursor.Zelle, Datum(j, m, t), t, m, j, 0, 0);
        // After the leading cells the cursor jumps s columns right, so the 1st lands in column s.
        cursor.Zelle.X += float(s) * FSpaltenBreite;
        cursor.Spalte = s;
    };
    if (u == 0) {
        vorn();
        for (int32_t tag = 1; tag <= d; ++tag)
            PaintMB1Tag(Graphics, cursor, uint16_t(tag), 0);
    } else if (amAnfang) {
        // The block begins with the first full week; the days before it
        // share the cells of the days one week later.
        const int32_t f = 8 - s;
        for (int32_t tag = f; tag <= d; ++tag) {
            uint16_t zus = 0;
            if (tag == 8)
                zus = 1;
            else if (tag == 9 && f == 3)
                zus = 2;
            PaintMB1Tag(Graphics, cursor, uint16_t(tag), zus);
        }
    } else {
        // The days past the fifth row share the cells one week earlier.
        vorn();
        // Days 1 to 35 - s fill exactly the remaining 5 × 7 cells. For s = 6 and d = 31, day 23
        // falls in column 0 and takes day 30, and day 24 in column 1 takes day 31. For s = 5, only
        // day 24 (column 0) takes day 31.
        for (int32_t tag = 1; tag <= 35 - s; ++tag) {
            uint16_t zus = 0;
            if (tag == 23 && cursor.Spalte == 0)
                zus = 30;
            else if (tag == 24 && cursor.Spalte <= 1 && d == 31)
                zus = 31;
            PaintMB1Tag(Graphics, cursor, uint16_t(tag), zus);
        }
    }
    // Trailing empty cells are painted when the last day did not end a row or when rows of the
    // z-row block remain.
    if (cursor.Spalte > 0 || cursor.Zeile < z)
        PaintMB1LeereHinten(Graphics, cursor);
    if (FSpKopf)
        for (int32_t c = 0; c < 7; ++c) {
            // The column headers sit at the top of the inner rectangle, one per weekday column,
            // with the header's current size as height.
            const TGPRectF r{block.X + float(c) * FSpaltenBreite, FInnerRect.Y, FZellenBreite, FSpKopfInfo->AktSize()};
            FillKopfZelle(Graphics, r, *FSpKopfInfo, c, FAktMonat, false);
            PaintWoTagName(Graphics, r, FAktMonat, c);
        }
    if (FZeKopf)
        for (int32_t r = 0; r < z; ++r) {
            const TGPRectF zelle{FInnerRect.X, block.Y + float(r) * FZeilenHoehe, FZeKopfInfo->AktSize(),
                                 FZellenHoehe};
            FillKopfZelle(Graphics, zelle, *FZeKopfInfo, 0, FAktMonat, false);
            // A row header shows a week number only where a positive one was recorded.
            if (cursor.Wochen[size_t(r + 1)] > 0)
                PaintKWText(Graphics, zelle, cursor.Wochen[size_t(r + 1)]);
        }
    // Grid lines and frame are drawn after all fills, so they lie on top of them.
    PaintGitterLinien(Graphics, FInnerRect, block, 7, z, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// ---------------------------------------------------- month block, 7 rows

void TFeldKalender::PaintMonatBlock2(TMyGraphics& Graphics)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    int32_t s = 0;
    // Weeks run as columns and weekdays as rows. GetWochenZeilen returns the week count and sets
    // s, the number of days that precede the 1st in its week.
    int32_t w = GetWochenZeilen(FAktMonat, FAktJahr, s);
    // msMindFuenf raises the column count to at least 5, and msImmerSechs fixes it at 6.
    if (FMB2Spalten == msMindFuenf)
        w = std::max(w, 5);
    else if (FMB2Spalten == msImmerSechs)
        w = 6;
    TGPRectF block;
    CalcZellGroessen(block, FInnerRect, w, 7, FSpKopf, FZeKopf, true, true);
    FillEckZelle(Graphics);
    std::array<int32_t, 7> wochen{-1, -1, -1, -1, -1, -1, -1};
    uint16_t t = 0, m = 0, j = 0;
    // The walk starts s days before the 1st and advances one day per cell, top to bottom, then
    // column by column. This way the first column begins on the first weekday of the 1st's week.
    PlusTage(1, monat, jahr, -s, t, m, j);
    for (int32_t c = 0; c < w; ++c)
        for (int32_t r = 0; r < 7; ++r) {
            const TGPRectF zelle = BlockZelle(block, c, r);
            const TDateTime datum = Datum(j, m, t);
            if (r == 0)
                wochen[size_t(c)] = KalenderWoche(t, m, j);
            if (m == monat) {
                PaintTagesZelle(Graphics, zelle, datum, t, m, j, 0);
            } else {
                FillLeereZelle(Graphics, zelle, m, t, j);
                if (!FNurMonat)
                    for (const TTagInhalt inhalt : {tiDatum, tiWoTag, tiKalWoche})
                        PaintTagInhalt(Graphics, inhalt, zelle, datum, t, m, j, FFremdFarbe, 0);
            }
            PlusTage(t, m, j, 1, t, m, j);
        }
    if (FSpKopf)
        for (int32_t c = 0; c < w; ++c) {
            const TGPRectF r{block.X + float(c) * FSpaltenBreite, FInnerRect.Y, FZellenBreite, FSpKopfInfo->AktSize()};
            FillKopfZelle(Graphics, r, *FSpKopfInfo, 0, FAktMonat, false);
            // Columns keep -1 unless a week number was recorded, so the check skips them.
            if (wochen[size_t(c)] > 0)
                PaintKWText(Graphics, r, wochen[size_t(c)]);
        }
    if (FZeKopf)
        for (int32_t r = 0; r < 7; ++r) {
            const TGPRectF zelle{FInnerRect.X, block.Y + float(r) * FZeilenHoehe, FZeKopfInfo->AktSize(),
                                 FZellenHoehe};
            FillKopfZelle(Graphics, zelle, *FZeKopfInfo, r, FAktMonat, false);
            PaintWoTagName(Graphics, zelle, FAktMonat, r);
        }
    PaintGitterLinien(Graphics, FInnerRect, block, w, 7, FSpKopf, FZeKopf);
    PaintRahmen(Graphics, block);
}

// ------------------------------------------------------ one or two columns

void TFeldKalender::PaintMonatSpalte1(TMyGraphics& Graphics)
{
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    TGPRectF block;
    // A single column is drawn by PaintMonatSpalte, and the month name is added above it when
    // there is a column header.
    PaintMonatSpalte(block, Graphics, FInnerRect, FAktMonat, FAktJahr, FSpKopf, false, FImmer31, FDynGroesse, true);
    if (FSpKopf) {
        const TGPRectF r{block.X, FInnerRect.Y, FZellenBreite, FZellenHoehe};
        FillKopfZelle(Graphics, r, *FSpKopfInfo, 0, FAktMonat, false);
        PaintMonatsName(Graphics, r, FAktMonat);
    }
    PaintRahmen(Graphics, block);
}

void TFeldKalender::PaintMonatSpalte2(TMyGraphics& Graphics)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    const int32_t d = TageImMonat(monat, jahr);
    // n is the number of days in the first column; m2sImmer16 keeps the default of 16. m2sMind15
    // uses 16 only for 31 days and 15 otherwise. m2sAusgl uses 14 for 28 days, 16 for 31 and 15
    // for 29 or 30, so the columns split 14/14, 15/14, 15/15 or 16/15.
    int32_t n = 16;
    if (FM2SUmbruch == m2sMind15)
        n = d == 31 ? 16 : 15;
    else if (FM2SUmbruch == m2sAusgl)
        n = d == 28 ? 14 : (d == 31 ? 16 : 15);
    TGPRectF block;
    // Cell sizes are first computed for 16 rows. That row height is what the shrinking branch
    // below builds on.
    CalcZellGroessen(block, FInnerRect, 2, 16, FSpKopf, false, true, true);
    int32_t z = 16;
    // With fewer than 16 rows and a box that is not fixed, the block shrinks to n rows of the
    // 16-row height. With a fixed box and free rows, n rows are spread over the whole inner
    // rectangle. With both fixed, the 16-row grid stays.
    if (FM2SUmbruch != m2sImmer16 && n < 16) {
        if (!FM2SKastenFest) {
            // The block shrinks to N rows of the 16-row height; the header
            // keeps its share above them.
            const TGPRectF r{FInnerRect.X, FInnerRect.Y, FInnerRect.Width,
                             float(n) * FZeilenHoehe + (block.Y - FInnerRect.Y)};
            CalcZellGroessen(block, r, 2, n, FSpKopf, false, true, true);
            z = n;
        } else if (!FM2SZeilenFest) {
            CalcZellGroessen(block, FInnerRect, 2, n, FSpKopf, false, true, true);
            z = n;
        }
    }
    for (int32_t tag = 1; tag <= d; ++tag) {
        // Days 1..n fill column 0 from the top, and the rest fill column 1 from row 0. For
        // example, with n = 15, day 16 goes to column 1, row 0.
        const bool erste = tag <= n;
        PaintTagesZelle(Graphics, BlockZelle(block, erste ? 0 : 1, erste ? tag - 1 : tag - n - 1),
                        Datum(jahr, monat, tag), uint16_t(tag), monat, jahr, 0);
    }
    // The empty cells are the rows from n (column 0) and from d - n (column 1) up to z. For d =
    // 28, n = 14, z = 16, that is rows 14 and 15 of both columns.
    if (LeereZellenFuellen(FAktMonat)) {
        for (int32_t r = n; r < z; ++r)
            FillLeereZelle(Graphics, BlockZelle(block, 0, r), FAktMonat, 0, 0);
        for (int32_t r = d - n; r < z; ++r)
            FillLeereZelle(Graphics, BlockZelle(block, 1, r), FAktMonat, 0, 0);
    }
    if (FSpKopf) {
        // The header spans both columns, at the height of one cell.
        const TGPRectF r{block.X, FInnerRect.Y, block.Width, FZellenHoehe};
        FillKopfZelle(Graphics, r, *FSpKopfInfo, 0, FAktMonat, false);
        PaintMonatsName(Graphics, r, FAktMonat);
    }
    PaintGitterLinien(Graphics, FInnerRect, block, 2, z, FSpKopf, false);
    PaintRahmen(Graphics, block);
}

// ------------------------------------------------------- one to three rows

void TFeldKalender::PaintMonatZeile1(TMyGraphics& Graphics)
{
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    TGPRectF block;
    PaintMonatZeile(block, Graphics, FInnerRect, FAktMonat, FAktJahr, false, FImmer31, FDynGroesse, true);
    PaintRahmen(Graphics, block);
}

void TFeldKalender::PaintMonatZeile2(TMyGraphics& Graphics)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    const int32_t d = TageImMonat(monat, jahr);
    const int32_t s = WochentagSpalte(1, monat, jahr);
    // By default the first row holds d - 14 days and the second row holds days n + 1..d
    // right-aligned from column d - 28. For d = 31 that is 17 columns, with days 18–31 in columns
    // 3–16. m2zLinks puts 14 days in each row starting at column 0. m2zMitte puts 15 days in the
    // first row and starts the second at column 1.
    int32_t n = d - 14;
    int32_t c = d - 14;
    int32_t start = n - 14;
    if (FM2ZAusr == m2zLinks) {
        n = 14;
        start = 0;
    } else if (FM2ZAusr == m2zMitte) {
        n = 15;
        c = d == 31 ? 17 : (d == 30 ? 16 : 15);
        start = 1;
    }
    TGPRectF block;
    CalcZellGroessen(block, FInnerRect, c, 2, FSpKopf, false, true, true);
    if (FSpKopf)
        for (int32_t i = 0; i < c; ++i) {
            const TGPRectF r{block.X + float(i) * FSpaltenBreite, FInnerRect.Y, FZellenBreite, FSpKopfInfo->AktSize()};
            // Column 0 holds the 1st, so each column's weekday is shifted by s.
            FillKopfZelle(Graphics, r, *FSpKopfInfo, (i + s) % 7, FAktMonat, false);
            PaintWoTagName(Graphics, r, FAktMonat, (i + s) % 7);
        }
    for (int32_t tag = 1; tag <= n; ++tag)
        PaintTagesZelle(Graphics, BlockZelle(block, tag - 1, 0), Datum(jahr, monat, tag), uint16_t(tag), monat, jahr,
                        0);
    const bool leere = LeereZellenFuellen(FAktMonat);
    // The first row's trailing cells pass i + 1 as the day, the day number their column would
    // hold.
    if (leere)
        for (int32_t i = n; i < c; ++i)
            FillLeereZelle(Graphics, BlockZelle(block, i, 0), FAktMonat, i + 1, FAktJahr);
    for (int32_t tag = n + 1; tag <= d; ++tag)
        PaintTagesZelle(Graphics, BlockZelle(block, start + tag - n - 1, 1), Datum(jahr, monat, tag), uint16_t(tag),
                        monat, jahr, 0);
    if (leere) {
        // Empty cells of the second row are filled by their column's weekday, not by a date.
        const auto leer = [&](int32_t Spalte) {
            const TGPRectF zelle = BlockZelle(block, Spalte, 1);
            if (FLZFuellen)
                FillZelleWoTag(Graphics, zelle, *FLZFuellung, (Spalte + s) % 7);
            else
                SchemaFillLeereZellen(Graphics, zelle, FAktMonat);
        };
        for (int32_t i = 0; i < start; ++i)
            leer(i);
        // start + d - n is the column right after the second row's last day.
        for (int32_t i = start + d - n; i < c; ++i)
            leer(i);
    }
    PaintGitterLinien(Graphics, FInnerRect, block, c, 2, FSpKopf, false);
    PaintRahmen(Graphics, block);
}

void TFeldKalender::PaintMonatZeile3(TMyGraphics& Graphics)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    SchemaFillKomplett(Graphics, FInnerRect, FAktMonat);
    TGPRectF block;
    // The block has 14 columns by 3 rows, 42 cells. Headers repeat the weekday names every 7
    // columns.
    CalcZellGroessen(block, FInnerRect, 14, 3, FSpKopf, false, true, true);
    if (FSpKopf)
        for (int32_t i = 0; i < 14; ++i) {
            const TGPRectF r{block.X + float(i) * FSpaltenBreite, FInnerRect.Y, FZellenBreite, FSpKopfInfo->AktSize()};
            FillKopfZelle(Graphics, r, *FSpKopfInfo, i % 7, FAktMonat, false);
            PaintWoTagName(Graphics, r, FAktMonat, i % 7);
        }
    const int32_t d = TageImMonat(monat, jahr);
    const int32_t s = WochentagSpalte(1, monat, jahr);
    // A cell without a day of the month, with the date it stands for.
    const auto leer = [&](const TGPRectF& Zelle, uint16_t T, uint16_t M, uint16_t J) {
        if (FLZFuellen)
            FillZelleDatum(Graphics, Zelle, *FLZFuellung, Datum(J, M, T), T, M, J, false);
        else if (SchemaMustFillLeereZellen(FAktMonat))
            SchemaFillLeereZellen(Graphics, Zelle, FAktMonat);
    };
    for (int32_t i = 0; i < s; ++i) {
        uint16_t t = 0, m = 0, j = 0;
        // The s leading cells get the previous month's dates, ending on the day before the 1st.
        PlusTage(1, monat, jahr, i - s, t, m, j);
        leer(BlockZelle(block, i, 0), t, m, j);
    }
    int32_t spalte = s;
    int32_t zeile = 0;
    for (int32_t tag = 1; tag <= d; ++tag) {
        PaintTagesZelle(Graphics, BlockZelle(block, spalte, zeile), Datum(jahr, monat, tag), uint16_t(tag), monat,
                        jahr, 0);
        // The days wrap to the next row after the 14th column.
        if (++spalte == 14) {
            spalte = 0;
            ++zeile;
        }
    }
    // d + s lies between 28 and 37, so the month always ends inside the third row, or exactly at
    // its start. The rest of that row takes the next month's days from its 1st. At most 14 cells
    // follow, so t never passes that month's end.
    if (zeile < 3) {
        uint16_t t = 0, m = 0, j = 0;
        PlusMonate(1, monat, jahr, 1, t, m, j);
        for (; spalte < 14; ++spalte, ++t)
            leer(BlockZelle(block, spalte, zeile), t, m, j);
    }
    PaintGitterLinien(Graphics, FInnerRect, block, 14, 3, FSpKopf, false);
    PaintRahmen(Graphics, block);
}
