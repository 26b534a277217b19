#pragma once

// Where the pages of a calendar lie on the printer's sheets, for printing
// and for the sheet exports alike: several pages on a grid, a page
// spread over two or four sheets, the book's fronts and backs and the
// booklet's pages, whose order on the sheets comes from the calendar's
// own booklet tables. All lengths are tenths of a millimetre.

#include "calendar/druck_seiten.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class TKalenderSeite;
class TLayoutKalender;

// Several pages on a sheet: equal cells filled row by row, left to right.
// A page larger than the sheet gives no column or no row.
struct TSeitenRaster {
    int32_t Spalten = 0;
    int32_t Zeilen = 0;
    int32_t ZellBreite = 0;
    int32_t ZellHoehe = 0;

    int32_t ProBlatt() const { return Spalten * Zeilen; }
    bool Passt() const { return Spalten > 0 && Zeilen > 0; }
    // The cell of the Index-th page of a sheet.
    TGPRectF Zelle(int32_t Index) const;
};
TSeitenRaster SeitenRaster(int32_t SheetWidth, int32_t SheetHeight, float Breite, float Hoehe);

// A book's sheet side: the pages in a block centred on the sheet; on a
// back the columns run from the right, so that every page lies on the
// back of its front page.
struct TBuchRaster {
    int32_t Spalten = 0;
    int32_t Zeilen = 0;
    float Links = 0;
    float Oben = 0;
    float Breite = 0;
    float Hoehe = 0;

    int32_t ProSeite() const { return Spalten * Zeilen; }
    bool Passt() const { return Spalten > 0 && Zeilen > 0; }
    // The place of the Index-th page of a side.
    TGPRectF Seite(int32_t Index, bool Rueckseite) const;
};
TBuchRaster BuchRaster(int32_t SheetWidth, int32_t SheetHeight, float Breite, float Hoehe);

// A page spread over several sheets: the offset at which the page is
// drawn on each of them. Two sheets (SeitenProBlatt 0.5) lie one below
// the other on a landscape sheet and side by side on a portrait one;
// any smaller share takes four sheets.
std::vector<TGPPointF> TeilVersaetze(float SeitenProBlatt, int32_t SheetWidth, int32_t SheetHeight,
                                     bool Querformat);

// One page of a run, with the current week, month and year it is drawn
// with; no page stands for the template page of its side (a book's
// regular pages).
struct TPlanSeite {
    QString Titel;
    TKalenderSeite* Seite = nullptr;
    uint16_t Woche = 0;
    uint16_t Monat = 0;
    uint16_t Jahr = 0;
};

// The selection keys of the current month or week of a calendar: the day
// number of the month's first day, or of the week's Monday (the
// Thursday for the second half of a half week).
int32_t MonatsSchluessel(uint16_t Monat, uint16_t Jahr);
int32_t WochenSchluessel(const TLayoutKalender& Kalender, uint16_t Woche, uint16_t Jahr);

// The pages of a book in sheet order: fronts at even, backs at odd
// positions, each named "Titelseite", "Sonderseite" or "Seite " and its
// number. A sheet is kept or left out whole, by the key of its front
// (DruckeSeite); the special page closes the run on the back of the last
// front when Sonderseite says so for that front's key. Walks the
// program's current week, month and year through the period.
std::vector<TPlanSeite> BuchFolge(TLayoutKalender& Kalender, bool Titelseite,
                                  const std::function<bool(int32_t Key)>& Sonderseite,
                                  const std::function<bool(int32_t Key)>& DruckeSeite);

// The booklet's page Nr (0 the cover, 1 to 12 the months from the start,
// 13 the special page) with the month and year it shows.
TPlanSeite HeftSeite(const TLayoutKalender& Kalender, int32_t Nr);
