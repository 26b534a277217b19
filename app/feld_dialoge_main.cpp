#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "dialogs/objects/dlg_feld_flaeche.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"

void TFrmMain::FeldDialogeEinrichten()
{
    // Entries set before, by whoever stands in for a dialog, are kept.
    TFeldDialogHooks& flaeche = MainHooks().FeldDialoge[ftFlaeche];
    if (!flaeche.Oeffnen)
        flaeche.Oeffnen = [](TFrmMain& Form, int32_t PageIndex) {
            auto* feld = dynamic_cast<TFeldFlaeche*>(AktFeld);
            return feld && TDlgFeldFlaeche::Execute(*feld, Form.Preview(), PageIndex);
        };
    if (!flaeche.Seiten)
        flaeche.Seiten = [](const TFeldBasis&) {
            QStringList seiten;
            for (const TDlgSeite& seite : TDlgFeldFlaeche::PageList())
                seiten << seite.Caption;
            return seiten;
        };
}
