#pragma once

// What the print routines share: the status window's texts and progress,
// one job or one job per unit, painting a page and a booklet half, and the
// clean-up after an error inside a page.

#include "output/print/drucke_kalender.h"

#include <QString>

#include <cstdint>

class TMyGraphics;
class TLayoutKalender;
class TDlgDrucken;

namespace Drucken {

// The start text with a progress line of Max steps.
void StatusStart(const QString& Text, int32_t Max);
// "Drucke "Titel"..." for a page.
void StatusSeite(const QString& Titel);
// "Drucke "Seite n" ..." for a booklet sheet side.
void StatusSeitenZaehler(int32_t Nr);
void Fortschritt();

// The page's background, then the layers of its first and second area.
void MaleSeite(TMyGraphics& Graphics, TKalenderSeite& Seite);
// The entry's week, month and year become the program's current ones.
void SetzeAktuell(const TPlanSeite& Eintrag);

// Turns everything drawn afterwards by 180 degrees within Rect.
void Umdrehen(TMyGraphics& Graphics, const TGPRectF& Rect);
// One half of a booklet sheet: booklet page Nr, current, clipped to
// Haelfte and turned within it when Drehen.
void MaleHaelfte(TMyGraphics& Graphics, const TLayoutKalender& Kalender, int32_t Nr, const TGPRectF& Haelfte,
                 bool Drehen);

// One job with a fixed title, or one job per unit titled by the unit.
// After each unit of the one job a new page follows lazily, so that no
// empty page ends the job.
class TDruckJob {
public:
    TDruckJob(TPrinter& APrinter, const QString& Titel, bool Duplex, bool Einzeln);
    void Beginn(const QString& Titel);
    void Ende();
    void Schluss();

private:
    TPrinter& FPrinter;
    bool FDuplex;
    bool FEinzeln;
};

// Runs a print routine; an error inside it aborts the open job and
// empties the print list before it goes on to the caller.
void MitAbbruch(TPrinter& APrinter, const std::function<void()>& Routine);

}  // namespace Drucken
