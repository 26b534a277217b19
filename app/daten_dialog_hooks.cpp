#include "app/daten_dialog_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_ortslagen.h"
#include "dialogs/calendar_data/dlg_pers_zeitplan.h"
#include "dialogs/calendar_data/dlg_personen.h"
#include "dialogs/calendar_data/dlg_res_belegungen.h"
#include "dialogs/calendar_data/dlg_ressourcen.h"
#include "dialogs/calendar_data/dlg_sternzeichen.h"
#include "dialogs/calendar_data/dlg_termin_arten.h"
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
    DialogHooks().Personen = [](TTerminGruppe* Gruppe) { TDlgPersonen::Execute(Gruppe); };
    DialogHooks().TerminArten = [](TTerminGruppe* Gruppe) { TDlgTerminArten::Execute(Gruppe); };
    DialogHooks().Ressourcen = [](TTerminGruppe* Gruppe) { TDlgRessourcen::Execute(Gruppe); };
    DialogHooks().ResBelegungen = [](TTerminGruppe* Gruppe) { TDlgResBelegungen::Execute(Gruppe); };
    DialogHooks().PersZeitplan = [](TTerminGruppe* Gruppe) { TDlgPersZeitplan::Execute(Gruppe); };
    DialogHooks().Ortslagen = [] { TDlgOrtslagen::Execute(); };
    DialogHooks().Sternzeichen = [] { TDlgSternzeichen::Execute(); };
}

void DoneDatenDialogHooks()
{
    DialogHooks().TerminEinzel = nullptr;
    DialogHooks().TermineEinzelne = nullptr;
    DialogHooks().TermineZyklisch = nullptr;
    DialogHooks().TermineWieder = nullptr;
    DialogHooks().Sternzeichen = nullptr;
    DialogHooks().Ortslagen = nullptr;
    DialogHooks().PersZeitplan = nullptr;
    DialogHooks().ResBelegungen = nullptr;
    DialogHooks().Ressourcen = nullptr;
    DialogHooks().TerminArten = nullptr;
    DialogHooks().Personen = nullptr;
    DialogHooks().TerminGruppen = nullptr;
    DialogHooks().Feiertage = nullptr;
}
