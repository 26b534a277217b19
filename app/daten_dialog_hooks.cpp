/*
 * Fills the main window's dialog hooks with lambdas that open the calendar data dialogs, and
 * empties them again. Each lambda forwards its arguments to the static Execute of one dialog
 * class. Most hooks take the TTerminGruppe the dialog works on. Feiertage and TerminEinzel pass
 * the dialog's result back to the caller; the other lambdas return nothing. InitDatenDialogHooks
 * has to run before the main window calls a hook. DoneDatenDialogHooks clears every hook it set.
 */
#include "app/daten_dialog_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "dialogs/calendar_data/dlg_feiertage.h"
#include "dialogs/calendar_data/dlg_ferien.h"
#include "dialogs/calendar_data/dlg_festtage.h"
#include "dialogs/calendar_data/dlg_namenstage.h"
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
#include "dialogs/calendar_data/dlg_urlaub.h"

// Calling this again replaces the lambdas set before; it has no effect on any instance a dialog
// class keeps.
void InitDatenDialogHooks()
{
    DialogHooks().Feiertage = [] { return TDlgFeiertage::Execute(); };
    DialogHooks().TerminGruppen = [](TTerminGruppe* Gruppe) { TDlgTerminGruppen::Execute(Gruppe); };
    DialogHooks().TermineEinzelne = [](TTerminGruppe* Gruppe) { TDlgTermineEinzelne::Execute(Gruppe); };
    // The only hook with two arguments: it passes the date Datum on to the dialog along with the
    // group, and returns the dialog's result.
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
    DialogHooks().Schulferien = [] { TDlgFerien::Execute(); };
    DialogHooks().Urlaub = [](TTerminGruppe* Gruppe) { TDlgUrlaub::Execute(Gruppe); };
    DialogHooks().Festtage = [](TTerminGruppe* Gruppe) { TDlgFesttage::Execute(Gruppe); };
    DialogHooks().Namenstage = [] { TDlgNamenstage::Execute(); };
}

// Sets every hook set by InitDatenDialogHooks back to nullptr, so a later command finds an empty
// hook rather than a dialog.
void DoneDatenDialogHooks()
{
    DialogHooks().Namenstage = nullptr;
    DialogHooks().Festtage = nullptr;
    DialogHooks().Urlaub = nullptr;
    DialogHooks().Schulferien = nullptr;
    // The Namenstage dialog's instance is released only after its hook is cleared, so no call
    // through the hook can reach the released instance.
    TDlgNamenstage::FreeInstance();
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
