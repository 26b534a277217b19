#include "app/daten_dialog_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_termin_einzel.h"
#include "dialogs/calendar_data/dlg_termin_gruppen.h"
#include "dialogs/calendar_data/dlg_termine_einzelne.h"
#include "dialogs/calendar_data/dlg_termine_wieder.h"
#include "dialogs/calendar_data/dlg_termine_zyklisch.h"

void InitDatenDialogHooks()
{
    DialogHooks().Feiertage = [] { return TDlgFeiertage::Execute(); };
    DialogHooks().TerminGruppen = [](TTerminGruppe* Gruppe) { TDlgTerminGruppen::Execute(Gruppe); };
    DialogHooks().TermineEinzelne = [](TTerminGruppe* Gruppe) { TDlgTermineEinzelne::Execute(Gruppe); };
    DialogHooks().TerminEinzel = [](TTerminGruppe* Gruppe, TDateTime Datum) {
        return TDlgTerminEinzel::Execute(Gruppe, Datum);
    };
    DialogHooks().TermineWieder = [](TTerminGruppe* Gruppe) { TDlgTermineWieder::Execute(Gruppe); };
    DialogHooks().TermineZyklisch = [](TTerminGruppe* Gruppe) { TDlgTermineZyklisch::Execute(Gruppe); };
}

void DoneDatenDialogHooks()
{
    DialogHooks().TerminEinzel = nullptr;
    DialogHooks().TermineEinzelne = nullptr;
    DialogHooks().TermineZyklisch = nullptr;
    DialogHooks().TermineWieder = nullptr;
    DialogHooks().TerminGruppen = nullptr;
    DialogHooks().Feiertage = nullptr;
}
