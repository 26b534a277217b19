/*
 * Saves the date fields on construction and puts them back in the destructor before the page
 * rectangles are restored, so leaving by an exception also undoes the printing state.
 */
#include "output/print/ausgabe_zustand.h"

#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/edit_helper.h"

#include <QApplication>

TAusgabeZustand::TAusgabeZustand(TLayoutKalender& Kalender)
    : FKalender(Kalender), FWoche(AktWoche), FMonat(AktMonat), FJahr(AktJahr)
{
    DruckAktiv = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TAusgabeZustand::~TAusgabeZustand()
{
    AktWoche = FWoche;
    AktMonat = FMonat;
    AktJahr = FJahr;
    FKalender.RestoreAllRects();
    DruckAktiv = false;
    QApplication::restoreOverrideCursor();
    if (OnHideStatusWindow)
        OnHideStatusWindow();
}
