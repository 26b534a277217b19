#include "dialogs/objects/objekt_dialoge.h"

#include "dialogs/objects/dlg_feld_flaeche.h"
#include "dialogs/editors/dlg_image_lists.h"

void DoneObjektDialoge()
{
    TDlgFeldFlaeche::FreeInstance();
    DoneDlgImageLists();
}
