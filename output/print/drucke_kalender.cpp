/*
 * Prints month- and week-based calendars in one of two ways. When more than one page fits a sheet,
 * the pages are first collected into the global print list and then laid out as a grid. Otherwise
 * they are printed one after another through TSeitenDruck. Either way each page goes through
 * DruckeKalSeite, which moves the graphics to the page's place and paints it with MaleSeite. The
 * loops advance the global AktWoche, AktMonat and AktJahr while walking the calendar;
 * DrucklisteAdd records them, and DruckeRaster puts them back per entry. The public entry points
 * run inside MitAbbruch, and TDruckJob decides whether pages share one job or each opens its own.
 */
#include "output/print/drucke_kalender.h"

#include "base/program_identity.h"
#include "base/status.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/layers.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_intern.h"
#include "output/printer/lum_printers.h"

// Filled by MonateSammeln or WochenSammeln, then used up and cleared by DruckeRaster; MitAbbruch
// also clears it on an error, so it is empty between runs.
std::vector<TDruckEintrag> Druckliste;
std::function<bool(bool Drehen)> OnDruckeRueckseiten;

// The current week, month and year are stored with the page because the grid draws it later, after
// the collecting loop has moved them on.
void DrucklisteAdd(const QString& Titel, TKalenderSeite* Seite)
{
    Druckliste.push_back({Titel, Seite, AktWoche, AktMonat, AktJahr});
}

namespace Drucken {

// Each status function does nothing when FrmStatus is null, so printing also runs without a status
// window.
void StatusStart(const QString& Text, int32_t Max)
{
    if (FrmStatus)
        FrmStatus->ShowStatus(Text, Max);
}

void StatusSeite(const QString& Titel)
{
    if (FrmStatus)
        FrmStatus->ChangeText(QStringLiteral("Drucke \"%1\"...").arg(Titel));
}

void StatusSeitenZaehler(int32_t Nr)
{
    if (FrmStatus)
        FrmStatus->ChangeText(QStringLiteral("Drucke \"Seite %1\" ...").arg(Nr));
}

void Fortschritt()
{
    if (FrmStatus)
        FrmStatus->OneStep();
}

// The background is painted first so the layers land on top of it. Without layers only the
// background is drawn, and a null area is skipped.
void MaleSeite(TMyGraphics& Graphics, TKalenderSeite& Seite)
{
    Seite.PaintHintergrund(Graphics);
    TLayers* layers = Seite.Layers();
    if (!layers)
        return;
    for (const TLayoutBereich* bereich : {Seite.Bereich1(), Seite.Bereich2()})
        if (bereich)
            layers->Paint(Graphics, bereich);
}

void SetzeAktuell(const TPlanSeite& Eintrag)
{
    AktWoche = Eintrag.Woche;
    AktMonat = Eintrag.Monat;
    AktJahr = Eintrag.Jahr;
}

// In shared mode the one job opens here under the constructor's title, and Beginn then does
// nothing; in per-unit mode no job is open until Beginn.
TDruckJob::TDruckJob(TPrinter& APrinter, const QString& Titel, bool Duplex, bool Einzeln)
    : FPrinter(APrinter), FDuplex(Duplex), FEinzeln(Einzeln)
{
    if (!FEinzeln)
        FPrinter.BeginDoc(Titel, FDuplex);
}

void TDruckJob::Beginn(const QString& Titel)
{
    if (FEinzeln)
        FPrinter.BeginDoc(Titel, FDuplex);
}

// With a job per unit, the unit's job is closed here; in the shared job the unit is followed by
// NewPage(false) instead.
void TDruckJob::Ende()
{
    if (FEinzeln)
        FPrinter.EndDoc();
    else
        FPrinter.NewPage(false);
}

// Only the shared job is still open at this point; in per-unit mode each unit already ended its
// own job in Ende.
void TDruckJob::Schluss()
{
    if (!FEinzeln)
        FPrinter.EndDoc();
}

void MitAbbruch(TPrinter& APrinter, const std::function<void()>& Routine)
{
    try {
        Routine();
    } catch (...) {
        // Cleared before anything else so the next run starts with an empty list whatever Abort
        // does.
        Druckliste.clear();
        // Abort only runs when a job is open; in per-unit mode the error can fall between two
        // jobs.
        if (APrinter.Printing()) {
            try {
                APrinter.Abort();
            } catch (...) {
                // The job is given up either way; the first error is the one to show.
            }
        }
        // The inner handler has finished, so this rethrows the routine's own exception, not one
        // from Abort.
        throw;
    }
}

}  // namespace Drucken

using namespace Drucken;

// A page drawn at an offset is moved by the drawing's translation; the
// page rectangles stay at the page's own origin, as the translation
// already carries the page background along with the objects.
void DruckeKalSeite(TPrinter& APrinter, TKalenderSeite& Seite, float OX, float OY, const TGPRectF& R, bool Drehen,
                    bool Schnittmarken, bool Zentrieren, bool Loeschen)
{
    TLayoutKalender* kalender = Seite.Kalender();
    TMyGraphics graphics(&APrinter, Loeschen);
    const float sw = float(APrinter.SheetWidth());
    const float sh = float(APrinter.SheetHeight());
    // Centering happens only when the sheet is larger than the page in some direction. For
    // example, a sheet of 2100 by 2970 with R of 2000 by 2970 gives dx = 50 and dy = 0, and OX and
    // OY are ignored.
    const bool zentriert = Zentrieren && (sw > R.Width || sh > R.Height);
    // The turn is about the sheet's centre: move the centre to the origin, rotate, move back. The
    // turned sheet thus covers itself, and the turn stays in force for the cut marks too.
    if (Drehen) {
        graphics.TranslateTransform(sw / 2, sh / 2);
        graphics.RotateTransform(180);
        graphics.TranslateTransform(-sw / 2, -sh / 2);
    }
    const float dx = zentriert ? (sw - R.Width) / 2 : OX;
    const float dy = zentriert ? (sh - R.Height) / 2 : OY;
    // The offset applies only while the page is painted. The cut marks are drawn after Restore,
    // with the rectangle moved explicitly only when centred; otherwise R must already be at its
    // place on the sheet.
    const GraphicsState state = graphics.Save();
    graphics.TranslateTransform(dx, dy);
    if (kalender)
        kalender->RestoreAllRects();
    MaleSeite(graphics, Seite);
    graphics.Restore(state);
    TGPRectF rect = R;
    if (zentriert)
        OffsetRectF(rect, dx, dy);
    // Cut marks need both the caller's wish and the layout's own setting.
    if (Schnittmarken && kalender && kalender->Schnittmarken())
        kalender->PrintSchnittmarken(graphics, rect, zentriert);
}

namespace {

QString SeitenTitel(int32_t Nr) { return QStringLiteral("Seite %1").arg(Nr); }

QString StartText(const TLayoutKalender& Kalender)
{
    // Every kind other than the flip calendar gets the overview text and title.
    return Kalender.KalenderArt() == kaKlappKalender ? QStringLiteral("Drucken des Klappkalenders ...")
                                                      : QStringLiteral("Drucken der Übersicht ...");
}

QString JobTitel(const TLayoutKalender& Kalender)
{
    return Kalender.KalenderArt() == kaKlappKalender ? QStringLiteral("Klappkalender") : QStringLiteral("Übersicht");
}

// Cases A and B: every page on a sheet of its own, or spread over two or
// four sheets, in the order the caller walks them.
class TSeitenDruck {
public:
    // The job is never duplex; whether it is one job or one per page comes from the dialog.
    TSeitenDruck(TPrinter& APrinter, TLayoutKalender& Kalender, bool MonatsBasis)
        : FPrinter(APrinter), FKalender(Kalender), FMonatsBasis(MonatsBasis),
          FJob(APrinter, JobTitel(Kalender), false, DlgDrucken->DruckeEinzeln())
    {
    }

    // A null page is skipped entirely: no status text, no job, no progress step.
    void Seite(TKalenderSeite* Seite, const QString& Titel)
    {
        if (!Seite)
            return;
        StatusSeite(Titel);
        FJob.Beginn(Titel);
        const int32_t sw = FPrinter.SheetWidth();
        const int32_t sh = FPrinter.SheetHeight();
        const TGPRectF blatt = MakeRectF(0, 0, float(sw), float(sh));
        const float spb = FKalender.SeitenProBlatt();
        // With the month basis the page's own size is the rectangle, so a smaller page gets
        // centred. With the week basis the whole sheet is used, and a rectangle equal to the sheet
        // is never centred.
        if (spb >= 1) {
            const TGPRectF r = FMonatsBasis ? MakeRectF(0, 0, FKalender.Breite(), FKalender.Hoehe()) : blatt;
            DruckeKalSeite(FPrinter, *Seite, 0, 0, r, false, true, true, true);
        } else {
            // A page larger than a sheet is printed once per offset from TeilVersaetze. A new page
            // comes only between the parts, because the sheet for the first part is already open.
            const auto versaetze = TeilVersaetze(spb, sw, sh, FPrinter.Orientation() == poLandscape);
            for (size_t i = 0; i < versaetze.size(); ++i) {
                if (i > 0)
                    FPrinter.NewPage(true);
                DruckeKalSeite(FPrinter, *Seite, versaetze[i].X, versaetze[i].Y, blatt, false, true, true, true);
            }
        }
        // One step per page, however many sheets it took; Fortschritte counts the steps the same
        // way.
        Fortschritt();
        FJob.Ende();
    }

    void Schluss() { FJob.Schluss(); }

private:
    TPrinter& FPrinter;
    TLayoutKalender& FKalender;
    bool FMonatsBasis;
    TDruckJob FJob;
};

// Turns the dialog's sheet count into steps of one per page. For example, 24 sheets at 0.5 pages a
// sheet give 12 steps, and any other value below 1 is taken as a quarter, so 24 sheets give 6.
int32_t Fortschritte(const TLayoutKalender& Kalender)
{
    const int32_t blaetter = DlgDrucken->AnzBlaetter();
    const float spb = Kalender.SeitenProBlatt();
    if (spb >= 1)
        return blaetter;
    return spb == 0.5f ? blaetter / 2 : blaetter / 4;
}

// Case C: the print list as a grid, row by row, a sheet after the other.
void DruckeRaster(TPrinter& APrinter, TLayoutKalender& Kalender)
{
    const TSeitenRaster raster =
        SeitenRaster(APrinter.SheetWidth(), APrinter.SheetHeight(), Kalender.Breite(), Kalender.Hoehe());
    // A page larger than the sheet has no place on it.
    if (!raster.Passt()) {
        Druckliste.clear();
        return;
    }
    // The progress maximum is the entry count, because each entry, even one without a page, takes
    // one step.
    StatusStart(StartText(Kalender), int32_t(Druckliste.size()));
    TDruckJob job(APrinter, JobTitel(Kalender), false, DlgDrucken->DruckeEinzeln());
    size_t i = 0;
    // Each pass of the outer loop fills one sheet, and i advances in the inner loop. For example,
    // 7 entries at 4 a sheet give a sheet of 4 cells and then a sheet of 3. In per-unit mode the
    // job is titled by the sheet's first entry.
    while (i < Druckliste.size()) {
        job.Beginn(Druckliste[i].Titel);
        for (int32_t zelle = 0; zelle < raster.ProBlatt() && i < Druckliste.size(); ++zelle, ++i) {
            const TDruckEintrag& eintrag = Druckliste[i];
            SetzeAktuell(eintrag);
            StatusSeite(eintrag.Titel);
            const TGPRectF r = raster.Zelle(zelle);
            if (eintrag.Seite)
                DruckeKalSeite(APrinter, *eintrag.Seite, r.X, r.Y, r, false, true, false, zelle == 0);
            Fortschritt();
        }
        job.Ende();
    }
    job.Schluss();
    Druckliste.clear();
}

// The start of the print range's last page and the number of pages.
int32_t LetzteDruckSeite(const TLayoutKalender& Kalender, uint16_t& Monat, uint16_t& Jahr)
{
    uint16_t monat = Kalender.DruStartMonat();
    uint16_t jahr = Kalender.DruStartJahr();
    int32_t seiten = 1;
    Monat = monat;
    Jahr = jahr;
    while (!Kalender.NextPrintMonth(monat, jahr)) {
        Monat = monat;
        Jahr = jahr;
        ++seiten;
    }
    return seiten;
}

// The start month and year are set first because DrucklisteAdd records them and NextPrintMonth
// advances them. n counts every page, chosen or not, so each title keeps its position in the
// calendar.
void MonateSammeln(TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    AktMonat = Kalender.DruStartMonat();
    AktJahr = Kalender.DruStartJahr();
    if (dlg.DruckeTitelseite())
        DrucklisteAdd(QStringLiteral("Titelseite"), Kalender.Titelseite());
    const bool sonder = dlg.DruckeSonderseite(HeftSonderseite);
    if (sonder && Kalender.SonderLage() == slAnfang)
        DrucklisteAdd(QStringLiteral("Sonderseite"), Kalender.Sonderseite());
    int32_t n = 1;
    do {
        if (dlg.DruckeSeite(MonatsSchluessel(AktMonat, AktJahr)))
            DrucklisteAdd(SeitenTitel(n), Kalender.GetDruckSeite(n, AktMonat, AktJahr));
        ++n;
    } while (!Kalender.NextPrintMonth(AktMonat, AktJahr));
    if (sonder && Kalender.SonderLage() == slEnde)
        DrucklisteAdd(QStringLiteral("Sonderseite"), Kalender.Sonderseite());
}

// In reverse order the sequence is mirrored: end special page, the pages backwards from the last,
// start special page, title page. n counts down from the page count, so the titles keep their
// forward numbers.
void MonateDrucken(TPrinter& APrinter, TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    StatusStart(StartText(Kalender), Fortschritte(Kalender));
    TSeitenDruck druck(APrinter, Kalender, true);
    const bool titel = dlg.DruckeTitelseite();
    const bool sonder = dlg.DruckeSonderseite(HeftSonderseite);
    const bool sonderAnfang = sonder && Kalender.SonderLage() == slAnfang;
    const bool sonderEnde = sonder && Kalender.SonderLage() == slEnde;
    if (!dlg.Umgekehrt()) {
        AktMonat = Kalender.DruStartMonat();
        AktJahr = Kalender.DruStartJahr();
        if (titel)
            druck.Seite(Kalender.Titelseite(), QStringLiteral("Titelseite"));
        if (sonderAnfang)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
        int32_t n = 1;
        do {
            if (dlg.DruckeSeite(MonatsSchluessel(AktMonat, AktJahr)))
                druck.Seite(Kalender.GetDruckSeite(n, AktMonat, AktJahr), SeitenTitel(n));
            ++n;
        } while (!Kalender.NextPrintMonth(AktMonat, AktJahr));
        if (sonderEnde)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
    } else {
        // From the start of the last page, which with several months a
        // page is not the range's last month.
        int32_t n = LetzteDruckSeite(Kalender, AktMonat, AktJahr);
        if (sonderEnde)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
        do {
            if (dlg.DruckeSeite(MonatsSchluessel(AktMonat, AktJahr)))
                druck.Seite(Kalender.GetDruckSeite(n, AktMonat, AktJahr), SeitenTitel(n));
            --n;
        } while (!Kalender.PrevPrintMonth(AktMonat, AktJahr));
        if (sonderAnfang)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
        if (titel)
            druck.Seite(Kalender.Titelseite(), QStringLiteral("Titelseite"));
    }
    druck.Schluss();
}

// The special page is added only after the weeks, with no check of its position setting.
void WochenSammeln(TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    Kalender.BeginWeekPrint(Kalender.StartWoche(), Kalender.StartJahr());
    if (dlg.DruckeTitelseite())
        DrucklisteAdd(QStringLiteral("Titelseite"), Kalender.Titelseite());
    int32_t n = 1;
    do {
        if (dlg.DruckeSeite(WochenSchluessel(Kalender, AktWoche, AktJahr)))
            DrucklisteAdd(SeitenTitel(n), Kalender.GetStandardSeite());
        ++n;
    } while (!Kalender.NextWeek(AktWoche, AktJahr, AktMonat));
    if (dlg.DruckeSonderseite(HeftSonderseite))
        DrucklisteAdd(QStringLiteral("Sonderseite"), Kalender.Sonderseite());
}

void WochenDrucken(TPrinter& APrinter, TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    StatusStart(StartText(Kalender), Fortschritte(Kalender));
    TSeitenDruck druck(APrinter, Kalender, false);
    const bool titel = dlg.DruckeTitelseite();
    const bool sonder = dlg.DruckeSonderseite(HeftSonderseite);
    int32_t n = 1;
    if (!dlg.Umgekehrt()) {
        Kalender.BeginWeekPrint(Kalender.StartWoche(), Kalender.StartJahr());
        if (titel)
            druck.Seite(Kalender.Titelseite(), QStringLiteral("Titelseite"));
        do {
            if (dlg.DruckeSeite(WochenSchluessel(Kalender, AktWoche, AktJahr)))
                druck.Seite(Kalender.GetStandardSeite(), SeitenTitel(n));
            ++n;
        } while (!Kalender.NextWeek(AktWoche, AktJahr, AktMonat));
        if (sonder)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
    } else {
        Kalender.BeginWeekPrint(Kalender.EndeWoche(), Kalender.EndeJahr());
        if (sonder)
            druck.Seite(Kalender.Sonderseite(), QStringLiteral("Sonderseite"));
        do {
            if (dlg.DruckeSeite(WochenSchluessel(Kalender, AktWoche, AktJahr)))
                druck.Seite(Kalender.GetStandardSeite(), SeitenTitel(n));
            ++n;
        } while (!Kalender.PrevWeek(AktWoche, AktJahr));
        if (titel)
            druck.Seite(Kalender.Titelseite(), QStringLiteral("Titelseite"));
    }
    druck.Schluss();
}

}  // namespace

void DruckeMonatsKalender(TPrinter& APrinter)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender || !DlgDrucken)
        return;
    MitAbbruch(APrinter, [&] {
        // More than one page a sheet takes the grid path; exactly one or fewer prints page by
        // page. Without a layout calendar or a print dialog the function returns quietly.
        if (kalender->SeitenProBlatt() > 1) {
            MonateSammeln(*kalender);
            DruckeRaster(APrinter, *kalender);
        } else {
            MonateDrucken(APrinter, *kalender);
        }
    });
}

void DruckeWochenKalender(TPrinter& APrinter)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender || !DlgDrucken)
        return;
    MitAbbruch(APrinter, [&] {
        if (kalender->SeitenProBlatt() > 1) {
            WochenSammeln(*kalender);
            DruckeRaster(APrinter, *kalender);
        } else {
            WochenDrucken(APrinter, *kalender);
        }
    });
}

// These overloads print on the program's printer.
void DruckeMonatsKalender() { DruckeMonatsKalender(Printer()); }
void DruckeWochenKalender() { DruckeWochenKalender(Printer()); }
