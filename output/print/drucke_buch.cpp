#include "output/print/drucke_kalender.h"

#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_intern.h"
#include "output/printer/lum_printers.h"

using namespace Drucken;

namespace {

// One side of a book sheet from the print list's entry Index on: every
// second entry, rows top to bottom, the columns of a back mirrored.
void DruckeBuchBlattseite(TPrinter& APrinter, TDruckJob& Job, const TBuchRaster& Raster, size_t Index,
                          bool Rueckseite, bool Drehen, bool Schnittmarken)
{
    if (Index >= Druckliste.size())
        return;
    TLayoutKalender& kalender = *GetLayoutKalender();
    Job.Beginn(Druckliste[Index].Titel);
    for (int32_t platz = 0; platz < Raster.ProSeite(); ++platz) {
        const size_t i = Index + 2 * size_t(platz);
        if (i >= Druckliste.size())
            break;
        const TDruckEintrag& eintrag = Druckliste[i];
        SetzeAktuell(eintrag);
        StatusSeite(eintrag.Titel);
        // Fronts show the odd pages, backs the even ones.
        TKalenderSeite* seite = eintrag.Seite ? eintrag.Seite : kalender.GetSeite(Rueckseite);
        const TGPRectF r = Raster.Seite(platz, Rueckseite);
        if (seite)
            DruckeKalSeite(APrinter, *seite, r.X, r.Y, r, Drehen, Schnittmarken, false, platz == 0);
        Fortschritt();
    }
    Job.Ende();
}

void Buchkalender(TPrinter& APrinter, TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    // The special page on the back of the last front belongs to that
    // front's sheet: with marked pages it follows the front's mark.
    Druckliste = BuchFolge(
        Kalender, dlg.DruckeTitelseite(), [&dlg](int32_t Key) { return dlg.DruckeSonderseite(Key); },
        [&dlg](int32_t Key) { return dlg.DruckeSeite(Key); });
    StatusStart(QStringLiteral("Drucken des Buchkalenders ..."), int32_t(Druckliste.size()));
    const TBuchRaster raster =
        BuchRaster(APrinter.SheetWidth(), APrinter.SheetHeight(), Kalender.Breite(), Kalender.Hoehe());
    // A page larger than the sheet has no place on it.
    if (!raster.Passt()) {
        Druckliste.clear();
        return;
    }
    const size_t schritt = 2 * size_t(raster.ProSeite());
    const bool drehen = Kalender.GetKalSeitenOrientation() != (APrinter.Orientation() == poLandscape);
    const bool einzeln = dlg.DruckeEinzeln();
    if (dlg.DuplexDruck()) {
        TDruckJob job(APrinter, QStringLiteral("Buchkalender"), true, einzeln);
        for (size_t i = 0; i < Druckliste.size(); i += schritt) {
            DruckeBuchBlattseite(APrinter, job, raster, i, false, false, false);
            DruckeBuchBlattseite(APrinter, job, raster, i + 1, true, drehen, true);
        }
        job.Schluss();
    } else {
        if (dlg.Vorderseiten()) {
            TDruckJob job(APrinter, QStringLiteral("Buchkalender: Vorderseiten"), false, einzeln);
            for (size_t i = 0; i < Druckliste.size(); i += schritt)
                DruckeBuchBlattseite(APrinter, job, raster, i, false, false, false);
            job.Schluss();
        }
        if (dlg.Vorderseiten() && dlg.Rueckseiten() && OnDruckeRueckseiten && OnDruckeRueckseiten(drehen)) {
            Druckliste.clear();
            return;
        }
        if (dlg.Rueckseiten()) {
            TDruckJob job(APrinter, QStringLiteral("Buchkalender: Rückseiten"), false, einzeln);
            for (size_t i = 1; i < Druckliste.size(); i += schritt)
                DruckeBuchBlattseite(APrinter, job, raster, i, true, false, true);
            job.Schluss();
        }
    }
    Druckliste.clear();
}

}  // namespace

void DruckeBuchkalender(TPrinter& APrinter)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender || !DlgDrucken)
        return;
    MitAbbruch(APrinter, [&] { Buchkalender(APrinter, *kalender); });
}

void DruckeBuchkalender() { DruckeBuchkalender(Printer()); }
