#include "app/frm_main.h"
#include "app/main_hooks.h"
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
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "objects/feld_bild.h"
#include "objects/feld_form.h"
#include "objects/feld_grafik.h"
#include "objects/feld_grafik_text.h"
#include "objects/feld_linie.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_notizen.h"
#include "objects/feld_objekt.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"
#include "objects/feld_strichcode.h"

namespace {

// The dialog TDlg of the objects TFeld of kind Typ. Entries set before, by
// whoever stands in for a dialog, are kept.
template <class TDlg, class TFeld>
void DialogEinrichten(TFeldType Typ)
{
    TFeldDialogHooks& dialog = MainHooks().FeldDialoge[Typ];
    if (!dialog.Oeffnen)
        dialog.Oeffnen = [](TFrmMain& Form, int32_t PageIndex) {
            auto* feld = dynamic_cast<TFeld*>(AktFeld);
            return feld && TDlg::Execute(*feld, Form.Preview(), PageIndex);
        };
    if (!dialog.Seiten)
        dialog.Seiten = [](const TFeldBasis&) {
            QStringList seiten;
            for (const TDlgSeite& seite : TDlg::PageList())
                seiten << seite.Caption;
            return seiten;
        };
}

}  // namespace

void TFrmMain::FeldDialogeEinrichten()
{
    DialogEinrichten<TDlgFeldFlaeche, TFeldFlaeche>(ftFlaeche);
    DialogEinrichten<TDlgFeldBild, TFeldBild>(ftBild);
    DialogEinrichten<TDlgFeldGrafik, TFeldGrafik>(ftGrafik);
    DialogEinrichten<TDlgFeldObjekt, TFeldObjekt>(ftObjekt);
    DialogEinrichten<TDlgFeldForm, TFeldForm>(ftForm);
    DialogEinrichten<TDlgFeldShape, TFeldShape>(ftShape);
    DialogEinrichten<TDlgFeldStrichcode, TFeldStrichcode>(ftStrichCode);
    DialogEinrichten<TDlgFeldNotizen, TFeldNotizen>(ftNotizen);
    DialogEinrichten<TDlgFeldMengenText, TFeldMengenText>(ftMengenText);
    DialogEinrichten<TDlgFeldGrafikText, TFeldGrafikText>(ftGrafikText);
    DialogEinrichten<TDlgFeldLinie, TFeldLinie>(ftLinie);
    DialogEinrichten<TDlgFeldPassepartout, TFeldPassepartout>(ftPassepartout);
    DialogEinrichten<TDlgFeldRahmen, TFeldRahmen>(ftDynRahmen);
}
