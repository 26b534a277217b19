/*
 * Frees, at the program's end, the two kept dialogs, the welcome form and the program-wide help
 * link.
 */
#include "dialogs/common/main_dialogs.h"

#include "dialogs/common/dlg_bereich_layout.h"
#include "dialogs/common/dlg_klonen.h"
#include "dialogs/common/frm_willkommen.h"
#include "dialogs/common/qdv_viewer.h"

void DoneMainDialogs()
{
    TDlgKlonen::FreeInstance();
    TDlgBereichLayout::FreeInstance();
    FreeFrmWillkommen();
    QDV_Viewer.reset();
}
