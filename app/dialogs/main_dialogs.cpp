/*
 * Releases the shared instances of TDlgKlonen, TDlgBereichLayout and the Willkommen form, and
 * resets QDV_Viewer.
 */
#include "app/dialogs/main_dialogs.h"

#include "app/dialogs/dlg_bereich_layout.h"
#include "app/dialogs/dlg_klonen.h"
#include "app/dialogs/frm_willkommen.h"
#include "app/dialogs/qdv_viewer.h"

void DoneMainDialogs()
{
    TDlgKlonen::FreeInstance();
    TDlgBereichLayout::FreeInstance();
    FreeFrmWillkommen();
    QDV_Viewer.reset();
}
