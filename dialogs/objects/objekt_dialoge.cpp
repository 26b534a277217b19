/*
 * Frees, at shutdown, the kept instance of each object dialog and then the shared dialog picture
 * lists. Each FreeInstance call stands alone, so their order among themselves follows no
 * dependency shown here.
 */
#include "dialogs/objects/objekt_dialoge.h"

#include "dialogs/editors/dlg_image_lists.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/dlg_feld_flaeche.h"
#include "dialogs/objects/dlg_feld_form.h"
#include "dialogs/objects/dlg_feld_grafik.h"
#include "dialogs/objects/dlg_feld_grafik_text.h"
#include "dialogs/objects/dlg_feld_linie.h"
#include "dialogs/objects/dlg_feld_mengen_text.h"
#include "dialogs/objects/dlg_feld_notizen.h"
#include "dialogs/objects/dlg_feld_objekt.h"
#include "dialogs/objects/dlg_feld_passepartout.h"
#include "dialogs/objects/dlg_feld_rahmen.h"
#include "dialogs/objects/dlg_feld_shape.h"
#include "dialogs/objects/dlg_feld_strichcode.h"
#include "dialogs/objects/dlg_shape_info.h"

void DoneObjektDialoge()
{
    TDlgFeldFlaeche::FreeInstance();
    TDlgFeldForm::FreeInstance();
    TDlgFeldBild::FreeInstance();
    TDlgBildInfo::FreeInstance();
    TDlgFeldGrafik::FreeInstance();
    TDlgFeldObjekt::FreeInstance();
    TDlgFeldLinie::FreeInstance();
    TDlgFeldPassepartout::FreeInstance();
    TDlgFeldRahmen::FreeInstance();
    TDlgFeldShape::FreeInstance();
    TDlgShapeInfo::FreeInstance();
    TDlgFeldGrafikText::FreeInstance();
    TDlgFeldMengenText::FreeInstance();
    TDlgFeldNotizen::FreeInstance();
    TDlgFeldStrichcode::FreeInstance();
    // Runs last, after all the dialogs above have been freed.
    DoneDlgImageLists();
}
