// The year overview of the calendar object: months as blocks in rows of
// blocks, each with its name, an optional row of week numbers and its
// weeks as columns, the weekday names in a header column; or, overlapping,
// the months of a row sharing one run of week columns.

#include "calendar/feld_kalender.h"

#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>
#include <vector>

namespace {

// The arguments are in the order year, month, day.
TDateTime Datum(int32_t Jahr, int32_t Monat, int32_t Tag) { return EncodeDate(Jahr, Monat, Tag); }

// The month I months after Monat/Jahr.
void MonatPlus(int32_t Monat, int32_t Jahr, int32_t I, int32_t& NeuMonat, int32_t& NeuJahr)
{
    // Months are counted from year 0. For Monat 11 of year J with I 3, monate is 12J+13, which
    // gives NeuJahr J+1 and NeuMonat 2.
    const int32_t monate = Jahr * 12 + Monat - 1 + I;
    NeuJahr = monate / 12;
    NeuMonat = monate % 12 + 1;
}

// The holidays of the date's year, resolved when another year is current.
void FeiertageFuer(uint16_t Jahr)
{
    // Holidays are computed again only when none exist yet or they belong to another year. A row
    // of blocks that crosses a year end switches back and forth as needed.
    if (!FTHFeiertage || FTHFeiertage->AktJahr() != Jahr)
        AktFeiertageBerechnen(Jahr, false);
}

}  // namespace

void TFeldKalender::PaintMonateBlock1(TMyGraphics& Graphics)
{
    // Month blocks are laid out n per row with at least one column and one month. m rounds up, so
    // 14 months in 4 columns give 4 rows.
    const int32_t n = std::max(FMB1AnzSpalten, 1);
    const int32_t anzahl = std::max(FAnzMonate, 1);
    const int32_t m = (anzahl + n - 1) / n;
    // Week columns per block column: a column whose months all need four
    // gets five, since a four-week February starts in the second one.
    std::vector<int32_t> ws(size_t(n), 6);
    // With sbGleichFest every column keeps 6 week columns. Otherwise month i goes to block column
    // i % n, and that column takes the most week rows any of its months needs.
    if (FMB1SpaBreiten != sbGleichFest) {
        std::fill(ws.begin(), ws.end(), 0);
        for (int32_t i = 0; i < anzahl; ++i) {
            int32_t monat = 0, jahr = 0, erste = 0;
            MonatPlus(FAktMonat, FAktJahr, i, monat, jahr);
            int32_t& w = ws[size_t(i % n)];
            w = std::max(w, GetWochenZeilen(monat, jahr, erste));
        }
        for (int32_t& w : ws)
            w = std::max(w, 5);
    }
    TGPRectF r;
    CalcZellGroessen(r, FInnerRect, n, m, false, FZeKopf, true, true);
    // FZellenHoehe holds the block height only until CalcMB1ZellenHoehe replaces it with the
    // weekday row height. It is saved here and put back at the end.
    const float blockHoehe = FZellenHoehe;
    // kopfBreite takes FSpKAbstand before that gap is set to 0 further down.
    const float kopfBreite = FZeKopf ? FZeKopfInfo->AktSize() + FSpKAbstand : 0;
    TGPRectF tage = FInnerRect;
    tage.X += kopfBreite;
    tage.Width -= kopfBreite;
    std::vector<float> bw(size_t(n), FSpaltenBreite);
    // With sbNotwendig, widths follow the week columns. For ws {6,5,5} (summe 16) and 640 left
    // after the gaps, the widths are 240, 200 and 200.
    if (FMB1SpaBreiten == sbNotwendig) {
        int32_t summe = 0;
        for (const int32_t w : ws)
            summe += w;
        const float breite = FInnerRect.Width - kopfBreite - FSpAbstand * float(n - 1);
        for (int32_t k = 0; k < n; ++k)
            bw[size_t(k)] = float(ws[size_t(k)]) / float(summe) * breite;
    }
    // The weekday row height is kept apart from the block height, which
    // the rows of blocks go on using.
    const float dh = CalcMB1ZellenHoehe(blockHoehe);
    const bool kwZeigen = MB1KWZeigen();
    const float spH = FSpKopf ? FSpKopfInfo->AktSize() : 0;
    const float kwH = FMB1KWKopfZeile->AktSize();
    // b runs from a block's top to its first weekday row. It covers the month-name header and,
    // with week numbers, their row and both gaps.
    const float b = kwZeigen ? kwH + FMB1KWAbstOben + FMB1KWAbstUnten + spH : spH;
    FSpKAbstand = 0;
    FZeKAbstand = 0;
    int32_t monat = FAktMonat;
    int32_t jahr = FAktJahr;
    int32_t rest = anzahl;
    float y = FInnerRect.Y;
    const float x0 = FInnerRect.X + kopfBreite;
    for (int32_t zeile = 0; zeile < m; ++zeile) {
        if (FZeKopf) {
            // The week-number label sits in the head column at the height of the week-number row.
            if (kwZeigen) {
                const TGPRectF zelle{FInnerRect.X, y + spH + FMB1KWAbstOben, kopfBreite, kwH};
                if (FZeKopfInfo->Fuellen())
                    FillZelleWoTag(Graphics, zelle, FZeKopfInfo->Fuellung(), 0);
                PaintKopfText(Graphics, *FWoTagFontInfo, FMB1KWText, zelle, *FWoTagTextInfo, monat);
            }
            // Seven weekday rows of height dh follow. The names use the row's first month.
            for (int32_t p = 0; p < 7; ++p) {
                const TGPRectF zelle{FInnerRect.X, y + b + float(p) * dh, kopfBreite, dh};
                if (FZeKopfInfo->Fuellen())
                    FillZelleWoTag(Graphics, zelle, FZeKopfInfo->Fuellung(), p);
                PaintWoTagName(Graphics, zelle, monat, p);
            }
            PaintZeKopfTrennlinie(Graphics, {x0, y, 0, blockHoehe}, {x0, y + spH, 0, blockHoehe - spH});
        }
        float x = x0;
        // rest counts the months still to draw, so the last row may have fewer blocks.
        for (int32_t k = 0; k < n && rest > 0; ++k, --rest) {
            const float breite = bw[size_t(k)];
            SchemaFillKomplett(Graphics, {x, y, breite, blockHoehe}, monat);
            if (FSpKopf) {
                const TGPRectF kopf{x, y, breite, spH};
                FillKopfZelle(Graphics, kopf, *FSpKopfInfo, 0, monat, false);
                PaintMonatsName(Graphics, kopf, monat);
            }
            int32_t erste = 0;
            // erste receives the column of the 1st, which PaintMonatWochenSpalten needs to place
            // the days.
            const int32_t wochen = GetWochenZeilen(monat, jahr, erste);
            if (kwZeigen)
                PaintMB1KWZeile(Graphics, {x, y + spH + FMB1KWAbstOben, breite, kwH}, Datum(jahr, monat, 1), wochen,
                                ws[size_t(k)]);
            PaintMonatWochenSpalten(Graphics, {x, y + b, breite, blockHoehe - b}, monat, jahr, erste, wochen,
                                    ws[size_t(k)]);
            x += breite + FSpAbstand;
            // monat and jahr carry over from row to row, so months run on across rows.
            NaechsterMonat(monat, jahr);
        }
        // The separators run from the head column to x, the end of the last block drawn.
        if (FSpKopf)
            PaintSpKopfTrennlinie(Graphics, FInnerRect.X, x0, x, y + spH + FMB1KWAbstOben / 2);
        if (kwZeigen)
            PaintMB1KWTrennlinie(Graphics, FInnerRect.X, x0, x, y + b - FMB1KWAbstUnten / 2);
        y += blockHoehe + FZeAbstand;
    }
    // This puts back the block height that CalcMB1ZellenHoehe replaced.
    FZellenHoehe = blockHoehe;
    FRaRight = FInnerRect.X + FInnerRect.Width;
    FRaBottom = FInnerRect.Y + FInnerRect.Height;
    // The grid uses the per-column widths in bw, so uneven columns get matching lines.
    PaintGitterLinienVar(Graphics, FInnerRect, tage, n, m, bw.data(), blockHoehe);
    PaintRahmen(Graphics, tage);
}

void TFeldKalender::PaintMonateBlock1Ueberlappend(TMyGraphics& Graphics)
{
    const int32_t n = std::max(FMB1AnzSpalten, 1);
    const int32_t anzahl = std::max(FAnzMonate, 1);
    const int32_t m = (anzahl + n - 1) / n;
    // Per row of blocks: the first weekday of the week of its first 1st,
    // and its last day; the week columns are the most any row needs.
    struct TReihe {
        // Start is the first day of the week holding the row's first 1st. Erster is that 1st, and
        // Letzter is the last day of the row's last month.
        TDateTime Start = 0;
        TDateTime Erster = 0;
        TDateTime Letzter = 0;
        int32_t ErsterMonat = 0;
        int32_t Monate = 0;
    };
    std::vector<TReihe> reihen(static_cast<size_t>(m));
    int32_t wc = 1;
    for (int32_t z = 0; z < m; ++z) {
        TReihe& reihe = reihen[size_t(z)];
        int32_t monat = 0, jahr = 0;
        MonatPlus(FAktMonat, FAktJahr, z * n, monat, jahr);
        reihe.ErsterMonat = monat;
        // The last row may hold fewer than n months.
        reihe.Monate = std::min(n, anzahl - z * n);
        reihe.Erster = Datum(jahr, monat, 1);
        // WochentagSpalte gives the column of the 1st. Going back that many days reaches the start
        // of its week.
        reihe.Start = reihe.Erster - WochentagSpalte(1, uint16_t(monat), uint16_t(jahr));
        int32_t lMonat = 0, lJahr = 0;
        MonatPlus(monat, jahr, reihe.Monate - 1, lMonat, lJahr);
        reihe.Letzter = Datum(lJahr, lMonat, TageImMonat(uint16_t(lMonat), uint16_t(lJahr)));
        // A row spanning 89 days from Start to Letzter needs 89/7+1 = 13 week columns. Every row
        // uses the largest such count.
        wc = std::max(wc, int32_t(reihe.Letzter - reihe.Start) / 7 + 1);
    }
    TGPRectF r;
    CalcZellGroessen(r, FInnerRect, n, m, false, FZeKopf, true, true);
    const float blockHoehe = FZellenHoehe;
    const float kopfBreite = FZeKopf ? FZeKopfInfo->AktSize() + FSpKAbstand : 0;
    TGPRectF tage = FInnerRect;
    tage.X += kopfBreite;
    tage.Width -= kopfBreite;
    // Month names get equal shares of the width and are not lined up with the week columns.
    const float hw = (FInnerRect.Width - kopfBreite) / float(n);
    const float dh = CalcMB1ZellenHoehe(blockHoehe);
    const bool kwZeigen = MB1KWZeigen();
    const float spH = FSpKopf ? FSpKopfInfo->AktSize() : 0;
    const float kwH = FMB1KWKopfZeile->AktSize();
    const float b = kwZeigen ? kwH + FMB1KWAbstOben + FMB1KWAbstUnten + spH : spH;
    FSpKAbstand = 0;
    FZeKAbstand = 0;
    const float x0 = FInnerRect.X + kopfBreite;
    std::vector<int32_t> nummern(size_t(wc), 0);
    float y = FInnerRect.Y;
    for (const TReihe& reihe : reihen) {
        TGPRectF raster;
        // One raster of wc by 7 cells gives the cell width c and height h for this row.
        CalcRaster(raster, {x0, y + b, tage.Width, blockHoehe - b}, wc, 7, false, false);
        const float c = raster.Width;
        const float h = raster.Height;
        if (FZeKopf) {
            if (kwZeigen) {
                const TGPRectF zelle{FInnerRect.X, y + spH + FMB1KWAbstOben, kopfBreite, kwH};
                if (FZeKopfInfo->Fuellen())
                    FillZelleWoTag(Graphics, zelle, FZeKopfInfo->Fuellung(), 0);
                PaintZellText(Graphics, *FWoTagFontInfo, FMB1KWText, zelle, *FWoTagTextInfo, 0);
            }
            for (int32_t p = 0; p < 7; ++p) {
                const TGPRectF zelle{FInnerRect.X, y + b + float(p) * dh, kopfBreite, dh};
                if (FZeKopfInfo->Fuellen())
                    FillZelleWoTag(Graphics, zelle, FZeKopfInfo->Fuellung(), p);
                PaintWoTagName(Graphics, zelle, reihe.ErsterMonat, p);
            }
            PaintZeKopfTrennlinie(Graphics, {x0, y, 0, blockHoehe}, {x0, y + spH, 0, blockHoehe - spH});
        }
        if (FSpKopf) {
            int32_t monat = reihe.ErsterMonat;
            for (int32_t i = 0; i < reihe.Monate; ++i) {
                const TGPRectF kopf{x0 + float(i) * hw, y, hw, spH};
                if (FSpKopfInfo->Fuellen())
                    FillZelleWoTag(Graphics, kopf, FSpKopfInfo->Fuellung(), 0);
                PaintMonatsName(Graphics, kopf, monat, MonatsNameFarbe(monat));
                // The month wraps from 12 back to 1.
                monat = monat % 12 + 1;
            }
        }
        float xe = x0;
        for (int32_t spalte = 0; spalte < wc; ++spalte) {
            const TDateTime erster = reihe.Start + 7.0 * spalte;
            nummern[size_t(spalte)] = 0;
            // Columns past the row's last day keep 0. PaintMB1KWListe stops at that 0.
            if (erster <= reihe.Letzter) {
                uint16_t j = 0, mo = 0, t = 0;
                DecodeDate(erster, j, mo, t);
                nummern[size_t(spalte)] = KalenderWoche(t, mo, j);
            }
            for (int32_t p = 0; p < 7; ++p) {
                const TDateTime datum = erster + p;
                const TGPRectF zelle{x0 + float(spalte) * c, y + b + float(p) * h, c, h};
                uint16_t j = 0, mo = 0, t = 0;
                DecodeDate(datum, j, mo, t);
                // Days of the row's months are painted in full, after their year's holidays are
                // made current. Other days are filled as empty cells, or skipped when there is no
                // such fill.
                if (datum >= reihe.Erster && datum <= reihe.Letzter) {
                    FeiertageFuer(j);
                    PaintTagesZelleKurz(Graphics, zelle, datum, t, mo, j);
                } else if (FLZFuellen) {
                    FillZelleDatum(Graphics, zelle, *FLZFuellung, datum, t, mo, j, false);
                } else {
                    continue;
                }
                // xe follows the right edge of the last cell painted or filled. Skipped cells do
                // not move it.
                xe = zelle.X + c;
            }
        }
        if (FSpKopf)
            PaintSpKopfTrennlinie(Graphics, FInnerRect.X, x0, xe, y + spH + FMB1KWAbstOben / 2);
        if (kwZeigen) {
            // wc-1 is the highest index. The list also ends at the first column without a number.
            PaintMB1KWListe(Graphics, {x0, y + spH + FMB1KWAbstOben, c, kwH}, nummern.data(), wc - 1);
            PaintMB1KWTrennlinie(Graphics, FInnerRect.X, x0, xe, y + b - FMB1KWAbstUnten / 2);
        }
        y += blockHoehe + FZeAbstand;
    }
    FZellenHoehe = blockHoehe;
    FRaRight = FInnerRect.X + FInnerRect.Width;
    FRaBottom = FInnerRect.Y + FInnerRect.Height;
    PaintRahmen(Graphics, tage);
}
