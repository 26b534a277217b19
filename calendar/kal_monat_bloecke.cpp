// The pieces several arrangements are built from: a month as one column
// or one row of day cells, a month with its weeks as columns, the week
// numbers under a month's name, the weekday row height of a year-overview
// block and the steps of the month block with weekdays in columns.

#include "calendar/feld_kalender.h"

#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "decoration/fill_info.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

TDateTime Datum(int32_t Jahr, int32_t Monat, int32_t Tag) { return EncodeDate(Jahr, Monat, Tag); }

}  // namespace

void TFeldKalender::PaintMonatSpalte(TGPRectF& R, TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat,
                                     int32_t Jahr, bool SpKopf, bool ZeKopf, bool Immer31, bool Dyn, bool Linien)
{
    // The background leaves out the header height only when the calendar shows a column header
    // (FSpKopf). The grid itself follows the SpKopf parameter.
    const int32_t tage = TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    TGPRectF flaeche = Rect;
    if (FSpKopf) {
        flaeche.Y += FSpKopfInfo->AktSize();
        flaeche.Height -= FSpKopfInfo->AktSize();
    }
    SchemaFillKomplett(Graphics, flaeche, Monat);
    // Rows are the month's days only with Dyn and not Immer31: a 28-day February gets 28 rows, or
    // 31 rows with 3 empty ones under Immer31.
    const int32_t zeilen = Dyn && !Immer31 ? tage : 31;
    CalcZellGroessen(R, Rect, 1, zeilen, SpKopf, ZeKopf, true, Linien);
    // Day j sits at row j-1. FZeilenHoehe is the step between rows and FZellenHoehe the painted
    // height.
    for (int32_t j = 1; j <= tage; ++j)
        PaintTagesZelle(Graphics, {R.X, R.Y + float(j - 1) * FZeilenHoehe, FZellenBreite, FZellenHoehe},
                        Datum(Jahr, Monat, j), uint16_t(j), uint16_t(Monat), uint16_t(Jahr), 0);
    // The empty cells are rows tage to 30, each filled as a cell without a day.
    if (Immer31 && LeereZellenFuellen(Monat))
        for (int32_t j = tage; j < 31; ++j)
            FillLeereZelle(Graphics, {R.X, R.Y + float(j) * FZeilenHoehe, FZellenBreite, FZellenHoehe}, Monat, 0, 0);
    if (Linien)
        PaintGitterLinien(Graphics, Rect, R, 1, Immer31 ? 31 : tage, SpKopf, ZeKopf);
}

void TFeldKalender::PaintMonatZeile(TGPRectF& R, TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat,
                                    int32_t Jahr, bool ZeKopf, bool Immer31, bool Dyn, bool Linien)
{
    // This is the row form of PaintMonatSpalte. Day j sits in column j-1, and the background
    // leaves out the row header width when FZeKopf is set.
    const int32_t tage = TageImMonat(uint16_t(Monat), uint16_t(Jahr));
    TGPRectF flaeche = Rect;
    if (FZeKopf) {
        flaeche.X += FZeKopfInfo->AktSize();
        flaeche.Width -= FZeKopfInfo->AktSize();
    }
    SchemaFillKomplett(Graphics, flaeche, Monat);
    const int32_t spalten = Dyn && !Immer31 ? tage : 31;
    CalcZellGroessen(R, Rect, spalten, 1, false, ZeKopf, Linien, true);
    for (int32_t j = 1; j <= tage; ++j)
        PaintTagesZelle(Graphics, {R.X + float(j - 1) * FSpaltenBreite, R.Y, FZellenBreite, FZellenHoehe},
                        Datum(Jahr, Monat, j), uint16_t(j), uint16_t(Monat), uint16_t(Jahr), 0);
    if (Immer31 && LeereZellenFuellen(Monat))
        for (int32_t j = tage; j < 31; ++j)
            FillLeereZelle(Graphics, {R.X + float(j) * FSpaltenBreite, R.Y, FZellenBreite, FZellenHoehe}, Monat, 0,
                           0);
    if (Linien)
        PaintGitterLinien(Graphics, Rect, R, Immer31 ? 31 : tage, 1, false, ZeKopf);
}

void TFeldKalender::PaintMonatWochenSpalten(TMyGraphics& Graphics, const TGPRectF& Rect, int32_t Monat,
                                            int32_t Jahr, int32_t ErsteSpalte, int32_t Wochen, int32_t Spalten)
{
    TGPRectF raster;
    // The raster has Spalten week columns by 7 weekday rows.
    CalcRaster(raster, Rect, Spalten, 7, false, false);
    const float c = raster.Width;
    const float h = raster.Height;
    const bool leereFuellen = LeereZellenFuellen(Monat);
    // A column without days: the whole-cell fill of a normal day, or the
    // scheme's fill of cells without a day.
    const auto leereSpalte = [&](int32_t Spalte, int32_t SchemaMonat) {
        if (!leereFuellen)
            return;
        for (int32_t j = 0; j < 7; ++j) {
            const TGPRectF zelle{Rect.X + float(Spalte) * c, Rect.Y + float(j) * h, c, h};
            if (FLZFuellen)
                FillInhaltRect(Graphics, zelle, 0, 0, 0, 0, 0, tiKomplett, true);
            else
                SchemaFillLeereZellen(Graphics, zelle, SchemaMonat);
        }
    };
    const int32_t wochen = Wochen;
    int32_t erste = 0;
    // A four-week month is shifted one column right. Column 0 becomes an empty column and one more
    // column is counted.
    if (Wochen == 4) {
        // A four-week February starts in the second column.
        erste = 1;
        Wochen = 5;
        leereSpalte(0, Monat);
    }
    uint16_t tag = 0, monat = 0, jahr = 0;
    // The first painted day is ErsteSpalte days before the 1st. It may fall in the previous month.
    PlusTage(1, uint16_t(Monat), uint16_t(Jahr), -ErsteSpalte, tag, monat, jahr);
    // Weeks stop at the last raster column even if the month has more.
    for (int32_t i = 0; i < wochen && erste + i < Spalten; ++i) {
        for (int32_t j = 0; j < 7; ++j) {
            const TGPRectF zelle{Rect.X + float(erste + i) * c, Rect.Y + float(j) * h, c, h};
            const TDateTime datum = Datum(jahr, monat, tag);
            // Days outside the month in the first and last week get the empty-cell fill of their
            // own date, or the scheme's empty fill.
            if (monat == Monat)
                PaintTagesZelleKurz(Graphics, zelle, datum, tag, monat, jahr);
            else if (FLZFuellen)
                FillZelleDatum(Graphics, zelle, *FLZFuellung, datum, tag, monat, jahr, false);
            else
                SchemaFillLeereZellen(Graphics, zelle, monat);
            // The last cell does not step on, so monat stays the month of the last painted day.
            // The trailing empty column uses it.
            if (i < wochen - 1 || j < 6)
                PlusTage(tag, monat, jahr, 1, tag, monat, jahr);
        }
    }
    // Only column 5 is ever filled here, when the month used fewer columns than the raster has.
    if (Wochen < Spalten)
        leereSpalte(5, monat);
}

void TFeldKalender::PaintMB1KWZeile(TMyGraphics& Graphics, const TGPRectF& Rect, TDateTime Datum, int32_t Wochen,
                                    int32_t Spalten)
{
    TGPRectF zelle;
    CalcRaster(zelle, Rect, Spalten, 1, false, false);
    // A four-week February starts in the second column, as its days do.
    if (Wochen == 4 && Spalten > 4)
        zelle.X += zelle.Width;
    // Without a fill for week numbers, only the text is drawn.
    TFillInfo* fuellung = FTagInhaltInfos->Items(tiKalWoche).GetFuellung();
    const TZellBereich& bereich = FTagInhaltInfos->Items(tiKomplett).Zelle();
    for (int32_t i = 0; i < Wochen; ++i) {
        if (fuellung)
            fuellung->Fill(Graphics, zelle, false);
        uint16_t jahr = 0, monat = 0, tag = 0;
        // Week i is numbered from the date 7*i days after Datum, usually the month's 1st.
        DecodeDate(Datum + 7.0 * i, jahr, monat, tag);
        TGPRectF r;
        GetInhaltRect(r, zelle, bereich);
        PaintZellText(Graphics, *FKWFontInfo, QString::number(KalenderWoche(tag, monat, jahr)), r, *FKWTextInfo, 0);
        zelle.X += zelle.Width;
    }
}

void TFeldKalender::PaintMB1KWListe(TMyGraphics& Graphics, const TGPRectF& Rect, const int32_t* Nummern,
                                    int32_t Hoechster)
{
    TFillInfo* fuellung = FTagInhaltInfos->Items(tiKalWoche).GetFuellung();
    const TZellBereich& bereich = FTagInhaltInfos->Items(tiKomplett).Zelle();
    TGPRectF zelle = Rect;
    // Numbers are drawn up to index Hoechster or until the first 0, whichever comes first. Each
    // cell is Rect.Width wide.
    for (int32_t i = 0; i <= Hoechster && Nummern[i] != 0; ++i) {
        if (fuellung)
            fuellung->Fill(Graphics, zelle, false);
        TGPRectF r;
        GetInhaltRect(r, zelle, bereich);
        PaintZellText(Graphics, *FKWFontInfo, QString::number(Nummern[i]), r, *FKWTextInfo, 0);
        zelle.X += Rect.Width;
    }
}

float TFeldKalender::CalcMB1ZellenHoehe(float H)
{
    const auto groesse = [](const TKopfZeile& Kopf, float A) {
        return Kopf.Groesse() == kgRelativ ? Kopf.Relativ() * A / 100 : Kopf.Fest();
    };
    TKopfZeile& k = *FMB1KWKopfZeile;
    TKopfZeile& s = *FSpKopfInfo;
    const bool kw = MB1KWZeigen();
    float dh = 0;
    float kh = 0;
    float sh = 0;
    // H is split among 7 weekday rows, an optional header row and an optional week-number row.
    // With neither row, each weekday gets H/7.
    if (!FSpKopf && !kw) {
        dh = H / 7;
    } else if (!kw) {
        // With only the header, sh is computed but not stored. dh is read from FZellenHoehe after
        // CalcSpKopfHoehe.
        sh = CalcSpKopfHoehe(H, 7);
        dh = FZellenHoehe;
    } else {
        // The gaps around the week-number row are taken off first. With H 200 and gaps of 10 each,
        // a is 180, and with both rows szgGleich each of 9 rows is 20.
        const float a = H - FMB1KWAbstOben - FMB1KWAbstUnten;
        const bool kGleich = k.Groesse() == kgGleich;
        const bool sGleich = s.Groesse() == kgGleich;
        if (!FSpKopf) {
            // Without a header and with the week-number row szgGleich, the rows are 8 equal rows
            // of a/8.
            kh = kGleich ? a / 8 : groesse(k, a);
            dh = kGleich ? kh : (a - kh) / 7;
        } else if (kGleich && sGleich) {
            dh = kh = sh = a / 9;
        } else if (kGleich) {
            sh = groesse(s, a);
            dh = kh = (a - sh) / 8;
        } else if (sGleich) {
            kh = groesse(k, a);
            dh = sh = (a - kh) / 8;
        } else {
            sh = groesse(s, a);
            kh = groesse(k, a);
            dh = (a - sh - kh) / 7;
        }
        // The header size is stored here only in the week-number case. The header is set to 0
        // below whenever it is off.
        s.SetAktSize(sh);
    }
    k.SetAktSize(kh);
    if (!FSpKopf)
        s.SetAktSize(0);
    // FZellenHoehe becomes the weekday row height. Callers save and restore the block height
    // around this call.
    FZellenHoehe = dh;
    return dh;
}

// ------------------------------------------- month block, weekdays in columns

void TFeldKalender::PaintMB1Tag(TMyGraphics& Graphics, TMB1Cursor& Cursor, uint16_t Tag, uint16_t ZusTag)
{
    const uint16_t monat = uint16_t(FAktMonat);
    const uint16_t jahr = uint16_t(FAktJahr);
    // With the row header shown, each week row records the week number of its first drawn day, up
    // to the capacity of Wochen.
    if (FZeKopf && Cursor.Spalte == 0 && Cursor.NaechsteWoche < int32_t(Cursor.Wochen.size()))
        Cursor.Wochen[size_t(Cursor.NaechsteWoche++)] = KalenderWoche(Tag, monat, jahr);
    PaintTagesZelle(Graphics, Cursor.Zelle, Datum(jahr, monat, Tag), Tag, monat, jahr, ZusTag);
    if (++Cursor.Spalte < 7) {
        Cursor.Zelle.X += FSpaltenBreite;
    } else {
        // After column 6 the cursor goes back six columns to column 0 and down one row.
        Cursor.Zelle.X -= 6 * FSpaltenBreite;
        Cursor.Zelle.Y += FZeilenHoehe;
        Cursor.Spalte = 0;
        ++Cursor.Zeile;
    }
}

void TFeldKalender::PaintMB1LeereVorn(TMyGraphics& Graphics, const TGPRectF& ErsteZelle, int32_t Anzahl)
{
    for (int32_t i = 0; i < Anzahl; ++i) {
        const TGPRectF zelle{ErsteZelle.X + float(i) * FSpaltenBreite, ErsteZelle.Y, FZellenBreite, FZellenHoehe};
        if (FLZFuellen) {
            uint16_t tag = 0, monat = 0, jahr = 0;
            // The leading cells show the days before the 1st: Anzahl 3 gives offsets -3, -2 and
            // -1.
            PlusTage(1, uint16_t(FAktMonat), uint16_t(FAktJahr), i - Anzahl, tag, monat, jahr);
            FillZelleDatum(Graphics, zelle, *FLZFuellung, Datum(jahr, monat, tag), tag, monat, jahr, false);
        } else {
            SchemaFillLeereZellen(Graphics, zelle, FAktMonat);
        }
    }
}

void TFeldKalender::PaintMB1LeereHinten(TMyGraphics& Graphics, TMB1Cursor& Cursor)
{
    uint16_t tag = 0, monat = 0, jahr = 0;
    // PlusMonate gives the 1st of the next month. At most six cells remain, so counting tag up
    // from 1 stays inside that month.
    PlusMonate(1, uint16_t(FAktMonat), uint16_t(FAktJahr), 1, tag, monat, jahr);
    for (; Cursor.Spalte < 7; ++Cursor.Spalte, ++tag) {
        if (FLZFuellen)
            FillZelleDatum(Graphics, Cursor.Zelle, *FLZFuellung, Datum(jahr, monat, tag), tag, monat, jahr, false);
        else
            SchemaFillLeereZellen(Graphics, Cursor.Zelle, FAktMonat);
        Cursor.Zelle.X += FSpaltenBreite;
    }
}
