// The main window's side of the object overview: the overview is made with
// the window, before the calendar document makes its layers, so that every
// layer gets its row; the start-up docks it through its hook.

#include "app/frm_feld_inspektor.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"

void TFrmMain::FeldInspektorEinrichten()
{
    auto* inspektor = new TFrmFeldInspektor(this);
    inspektor->hide();
    inspektor->SetPreview(LWPreview);
    inspektor->OnSelectField = [this](TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit) {
        SelectFeld(Feld, ClearSelBuffer, DoEdit);
    };
    TMainHooks& hooks = MainHooks();
    hooks.FeldInspektorAndocken = [](TFrmMain&, QWidget* Panel) {
        if (FrmFeldInspektor)
            FrmFeldInspektor->DockToMain(Panel);
    };
    hooks.InspektorInfosAktualisieren = [](TFrmMain&) {
        if (FrmFeldInspektor)
            FrmFeldInspektor->UpdateInfos();
    };
    hooks.FeldInspektorFenster = [] {
        return FrmFeldInspektor && FrmFeldInspektor->Floating() && FrmFeldInspektor->isVisible()
                   ? FrmFeldInspektor->frameGeometry()
                   : QRect();
    };
}
