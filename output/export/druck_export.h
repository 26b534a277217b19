#pragma once

// The print-shop export: the calendar as picture files of its pages or
// printed sheet sides (PNG, JPEG, TIFF or GIF at 300 or 600 dpi), one
// page or sheet side a picture: single pages for flip calendars and
// overviews, booklet sheets with two half pages, front and back, and book
// sheets with the pages of the sheet plan, fronts and backs. Files of the
// same name are overwritten.

#include "platform/vcl/exceptions.h"

#include <QList>
#include <QString>

#include <cstdint>

class TLayoutKalender;

// What the dialog chose.
struct TDruckExportWahl {
    // The destination folder, ending with a delimiter.
    QString Zielverzeichnis;
    // ".png", ".jpg", ".tif" or ".gif".
    QString DateiEndung = QStringLiteral(".png");
    int32_t DPI = 300;
    // The whole calendar, or the pages whose keys are marked.
    bool Komplett = true;
    QList<int32_t> Selected;
    // "Mit Titelseite" and "Mit Sonderseite" enabled and checked.
    bool MitTitelseite = false;
    bool MitSonderseite = false;
    // The number of files, the progress line's length.
    int32_t AnzBlaetter = 0;
};

// Raised before anything is written when the export cannot be made as
// chosen; the message tells why and what to choose instead.
class EDruckExportNichtMoeglich : public Exception {
public:
    using Exception::Exception;
};

// The number of files, one a page or sheet side: for the whole calendar
// its pages (a book's in pairs of sides, with the title or special page
// when used and checked; the other kinds plus the title and special page
// when enabled and checked), else the marked entries, two sides each for
// a book or booklet sheet.
int32_t DruckExportAnzahl(const TLayoutKalender& Kalender, bool Komplett, int32_t Markiert, bool TitelAn,
                          bool TitelGewaehlt, bool SonderAn, bool SonderGewaehlt);

// The size in pixels of one picture: the layout's page, 10 mm larger with
// cut marks, at DPI.
void DruckExportBildGroesse(const TLayoutKalender& Kalender, int32_t DPI, int32_t& Breite, int32_t& Hoehe);

// Writes the files. Sets the printing flag and the current week, month
// and year meanwhile and restores the flag, the week, the month, the year,
// the page rectangles, the cursor and the status window afterwards, also
// when a failure ends it (the files written so far stay).
void DruckExportieren(TLayoutKalender& Kalender, const TDruckExportWahl& Wahl);
