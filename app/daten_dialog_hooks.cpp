#include "app/daten_dialog_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"

void InitDatenDialogHooks()
{
    DialogHooks().Feiertage = [] { return TDlgFeiertage::Execute(); };
    DialogHooks().TerminGruppen = [](TTerminGruppe* Gruppe) { TDlgTerminGruppen::Execute(Gruppe); };
}

void DoneDatenDialogHooks()
{
    DialogHooks().TerminGruppen = nullptr;
    DialogHooks().Feiertage = nullptr;
}
