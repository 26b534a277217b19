/*
 * Prints a booklet calendar's current page on a single sheet. TSeitenDruck sets up the output
 * state before the job and undoes it afterwards, so a throw from BeginDoc or from DruckeKalSeite
 * still restores that state.
 */
#include "app/frm_main_druck.h"

#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "base/program_identity.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/lum_printers.h"

#include <QApplication>

namespace {

// The output flag, the page rectangles and the cursor for as long as the
// page prints, and the job ended, also on failure.
class TSeitenDruck {
public:
    TSeitenDruck(TLayoutKalender& Kalender, TPrinter& Drucker) : FKalender(Kalender), FDrucker(Drucker)
    {
        DruckAktiv = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FKalender.RestoreAllRects();
    }
    ~TSeitenDruck()
    {
        // Printing() is still true here only if the job was begun but not ended, that is, after a
        // failure.
        if (FDrucker.Printing()) {
            try {
                FDrucker.EndDoc();
            } catch (...) {
                // Ending a failed job must not hide the failure that ended it.
            }
        }
        // The rectangles are restored again after printing so that they are recomputed outside the
        // output flag.
        FKalender.RestoreAllRects();
        DruckAktiv = false;
        QApplication::restoreOverrideCursor();
        if (OnHideStatusWindow)
            OnHideStatusWindow();
    }
    TSeitenDruck(const TSeitenDruck&) = delete;
    TSeitenDruck& operator=(const TSeitenDruck&) = delete;

private:
    TLayoutKalender& FKalender;
    TPrinter& FDrucker;
};

}  // namespace

void KompletteSeiteDrucken(TLayoutKalender& Kalender, TPrinter& Drucker)
{
    const TSeitenDruck druck(Kalender, Drucker);
    Drucker.BeginDoc(QStringLiteral("Heftkalender"), false);
    // When no page exists for AktMonat and AktJahr, an empty job is begun and ended.
    if (TKalenderSeite* seite = Kalender.GetSeiteVonMonat(AktMonat, AktJahr))
        DruckeKalSeite(Drucker, *seite, 0, 0, Kalender.GetPageRect(), false, true, true, false);
    Drucker.EndDoc();
}

void TFrmMain::MIDateiKomplSeiteClick()
{
    if (!FLayoutKalender || FLayoutKalender->KalenderArt() != kaHeftKalender)
        return;
    if (MainHooks().CheckSave && !MainHooks().CheckSave(*this))
        return;
    // The PDF run stays alive until printing returns, so the driver keeps the chosen file for the
    // whole job.
    TPdfDateiLauf pdf(Printer());
    if (pdf.Erfragen(this, *FLayoutKalender))
        KompletteSeiteDrucken(*FLayoutKalender, Printer());
}
