/*
 * Prints a booklet calendar whose sheet sides show halves of pages, in the order given by the
 * calendar's booklet tables. Heftkalender builds a list of fronts and a list of backs that pair up
 * index for index. Each entry holds its sheet's key and a closure that draws the side. The lists
 * are printed in one duplex job, or in separate jobs for fronts and backs. Every half is drawn
 * through MaleHaelfte, which sets the page's week, month and year before drawing it clipped to its
 * half.
 */
#include "output/print/drucke_kalender.h"

#include "base/program_identity.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_intern.h"
#include "output/printer/lum_printers.h"

#include <algorithm>

using namespace Drucken;

void Drucken::Umdrehen(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    Graphics.TranslateTransform(Rect.X + Rect.Width, Rect.Y + Rect.Height);
    Graphics.ScaleTransform(-1, -1);
}

void Drucken::MaleHaelfte(TMyGraphics& Graphics, const TLayoutKalender& Kalender, int32_t Nr,
                          const TGPRectF& Haelfte, bool Drehen)
{
    const TPlanSeite seite = HeftSeite(Kalender, Nr);
    // Sets the globals before the null check, so the month moves on even for a half with no page.
    SetzeAktuell(seite);
    if (!seite.Seite)
        return;
    // Save and Restore keep the clip and the turn to this half only.
    const GraphicsState state = Graphics.Save();
    Graphics.IntersectClip(Haelfte);
    if (Drehen)
        Umdrehen(Graphics, Haelfte);
    MaleSeite(Graphics, *seite.Seite);
    Graphics.Restore(state);
}

namespace {

// One side of a booklet sheet as the print run sees it: the key of its
// sheet and how to draw it.
struct THeftSeite {
    // A back also carries its front's number, so DruckeSeite keeps or drops both sides of a sheet
    // together.
    int32_t Schluessel;
    std::function<void()> Zeichne;
};

void ZeichneHaelfte(TMyGraphics& Graphics, const TLayoutKalender& Kalender, int32_t Nr, const TGPRectF& Haelfte,
                    bool Drehen)
{
    // Progress advances once per half, including halves with no page.
    Fortschritt();
    MaleHaelfte(Graphics, Kalender, Nr, Haelfte, Drehen);
}

// A sheet side of two halves: the upper half of page Oben over the lower
// half of page Unten, centred on a larger sheet; the back cover (page 0
// above) stands on its head.
void ZweiHaelften(TPrinter& APrinter, const TLayoutKalender& Kalender, int32_t Oben, int32_t Unten, bool Gedreht)
{
    const TGPRectF r = Kalender.GetPageRect();
    const float sw = float(APrinter.SheetWidth());
    const float sh = float(APrinter.SheetHeight());
    // A sheet 2970 wide for a page 2100 wide gives dx = 435.
    const bool zentriert = sw > r.Width || sh > r.Height;
    const float dx = zentriert ? (sw - r.Width) / 2 : 0;
    const float dy = zentriert ? (sh - r.Height) / 2 : 0;
    TMyGraphics graphics(&APrinter, true);
    // The whole-sheet turn comes before Save, so it also holds for the cut marks drawn after
    // Restore.
    if (Gedreht)
        Umdrehen(graphics, MakeRectF(0, 0, sw, sh));
    const GraphicsState state = graphics.Save();
    graphics.TranslateTransform(dx, dy);
    ZeichneHaelfte(graphics, Kalender, Unten, Kalender.SeitenHaelfteUnten(), false);
    ZeichneHaelfte(graphics, Kalender, Oben, Kalender.SeitenHaelfteOben(), Oben == HeftTitelseite);
    graphics.Restore(state);
    if (Kalender.Schnittmarken())
        Kalender.PrintSchnittmarken(graphics, MakeRectF(r.X + dx, r.Y + dy, r.Width, r.Height), zentriert);
}

// A sheet side of one half: the lower half of a page fills the sheet, or
// its upper half, the back cover standing on its head.
void EineHaelfte(TPrinter& APrinter, const TLayoutKalender& Kalender, int32_t Nr, bool Oben)
{
    const float sw = float(APrinter.SheetWidth());
    const float sh = float(APrinter.SheetHeight());
    TMyGraphics graphics(&APrinter, true);
    if (Oben) {
        ZeichneHaelfte(graphics, Kalender, Nr, MakeRectF(0, 0, sw, sh), Nr == HeftTitelseite);
    } else {
        // The page is twice the sheet's height here. Shifting up by one sheet height brings its
        // lower half, from sh to 2 sh, onto the sheet.
        graphics.TranslateTransform(0, -sh);
        ZeichneHaelfte(graphics, Kalender, Nr, MakeRectF(0, sh, sw, sh), false);
    }
}

void Heftkalender(TPrinter& APrinter, TLayoutKalender& Kalender)
{
    const TDlgDrucken& dlg = *DlgDrucken;
    StatusStart(QStringLiteral("Drucken des Heftkalenders ..."), dlg.AnzBlaetter());
    // Fronts and backs of the sheets in normal order.
    std::vector<THeftSeite> vorne;
    std::vector<THeftSeite> hinten;
    // At two sheets per page, a front shows the lower half of its Vorne page and a back the upper
    // half of its Hinten page. Otherwise each side shows two halves, A over B in front and C over
    // D behind, and the back is turned when printing duplex.
    if (Kalender.BlaetterProSeite() == 2.0f) {
        for (const THeftBlatt& blatt : HeftBlaetter(Kalender.HeftKalType())) {
            vorne.push_back({blatt.Vorne, [&, nr = blatt.Vorne] { EineHaelfte(APrinter, Kalender, nr, false); }});
            hinten.push_back({blatt.Vorne, [&, nr = blatt.Hinten] { EineHaelfte(APrinter, Kalender, nr, true); }});
        }
    } else {
        const bool duplex = dlg.DuplexDruck();
        for (const THeftBogen& bogen : HeftBogen(Kalender.HeftKalType())) {
            vorne.push_back({bogen.A, [&, bogen] { ZweiHaelften(APrinter, Kalender, bogen.A, bogen.B, false); }});
            hinten.push_back(
                {bogen.A, [&, bogen, duplex] { ZweiHaelften(APrinter, Kalender, bogen.C, bogen.D, duplex); }});
        }
    }
    // Both lists are reversed together, so index i still pairs a front with its own back.
    if (dlg.Umgekehrt()) {
        std::reverse(vorne.begin(), vorne.end());
        std::reverse(hinten.begin(), hinten.end());
    }
    AktMonat = Kalender.StartMonat();
    AktJahr = Kalender.StartJahr();
    const bool einzeln = dlg.DruckeEinzeln();
    int32_t zaehler = 0;
    const auto seite = [&](TDruckJob& Job, const THeftSeite& Seite) {
        ++zaehler;
        Job.Beginn(QStringLiteral("Seite %1").arg(zaehler));
        StatusSeitenZaehler(zaehler);
        Seite.Zeichne();
        Job.Ende();
    };
    // Each kept sheet is one job entry: front, NewPage(true), then back. The counter rises by two,
    // and the entry is named after the front.
    if (dlg.DuplexDruck()) {
        TDruckJob job(APrinter, QStringLiteral("Heftkalender"), true, einzeln);
        for (size_t i = 0; i < vorne.size(); ++i) {
            if (!dlg.DruckeSeite(vorne[i].Schluessel))
                continue;
            job.Beginn(QStringLiteral("Seite %1").arg(zaehler + 1));
            StatusSeitenZaehler(++zaehler);
            vorne[i].Zeichne();
            APrinter.NewPage(true);
            StatusSeitenZaehler(++zaehler);
            hinten[i].Zeichne();
            job.Ende();
        }
        job.Schluss();
        return;
    }
    if (dlg.Vorderseiten()) {
        TDruckJob job(APrinter, QStringLiteral("Heftkalender: Vorderseiten"), false, einzeln);
        for (const THeftSeite& s : vorne)
            if (dlg.DruckeSeite(s.Schluessel))
                seite(job, s);
        job.Schluss();
    }
    // A true answer from OnDruckeRueckseiten ends the run after the fronts, so no backs are
    // printed here.
    if (dlg.Vorderseiten() && dlg.Rueckseiten() && OnDruckeRueckseiten && OnDruckeRueckseiten(true))
        return;
    if (dlg.Rueckseiten()) {
        TDruckJob job(APrinter, QStringLiteral("Heftkalender: Rückseiten"), false, einzeln);
        for (const THeftSeite& s : hinten)
            if (dlg.DruckeSeite(s.Schluessel))
                seite(job, s);
        job.Schluss();
    }
}

}  // namespace

void DruckeHeftkalender(TPrinter& APrinter)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    // The print routine reads its choices from the dialog, so nothing is printed before the dialog
    // exists.
    if (!kalender || !DlgDrucken)
        return;
    MitAbbruch(APrinter, [&] { Heftkalender(APrinter, *kalender); });
}

void DruckeHeftkalender() { DruckeHeftkalender(Printer()); }
