/*
 * Frees the kept instances of the four calendar object property dialogs as one shutdown step.
 */
#include "dialogs/calendar/kalender_objekt_dialoge.h"

#include "dialogs/calendar/dlg_feld_kal_bilder.h"
#include "dialogs/calendar/dlg_feld_kalender.h"
#include "dialogs/calendar/dlg_feld_text.h"
#include "dialogs/calendar/dlg_feld_wochen_kal.h"

void DoneKalenderObjektDialoge()
{
    TDlgFeldKalender::FreeInstance();
    TDlgFeldKalBilder::FreeInstance();
    TDlgFeldWochenKal::FreeInstance();
    TDlgFeldText::FreeInstance();
}
