/*
 * Sets the main hooks' whole-calendar layout dialog entry to the dialog's Execute at start-up, and
 * clears it at shutdown.
 */
#include "app/layout_kalender_hooks.h"

#include "app/main_hooks.h"
#include "dialogs/calendar/dlg_layout_kalender.h"

void InitLayoutKalenderHooks()
{
    MainHooks().LayoutKalenderDialog = [](TLayoutKalender& Kalender, bool Neu, bool& ZeitraumGeaendert) {
        return TDlgLayoutKalender::Execute(Kalender, Neu, ZeitraumGeaendert);
    };
}

void DoneLayoutKalenderHooks() { MainHooks().LayoutKalenderDialog = nullptr; }
