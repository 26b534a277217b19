/*
 * Installs the calendar's dialog callbacks into DialogHooks for page layout, colour scheme,
 * holiday selection, holiday pictures and languages. Each callback runs its dialog on the given
 * calendar's data and returns the dialog's result. DoneLayoutDialogHooks clears all five, then
 * frees the colour-scheme and page dialogs' instances.
 */
#include "app/layout_dialog_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "dialogs/calendar/dlg_farbschema.h"
#include "dialogs/calendar/dlg_layout_seite.h"
#include "dialogs/calendar/dlg_sprachen.h"
#include "dialogs/calendar_data/dlg_feiertag_bilder.h"
#include "dialogs/calendar_data/dlg_feiertage_verw.h"
#include "document/document_state.h"

void InitLayoutDialogHooks()
{
    DialogHooks().LayoutSeite = [](TLayoutSeite& Seite, bool SeiteHatFuellung, bool& AlleSeiten) {
        // A page that is not a TKalenderSeite gets no dialog, and the callback returns false.
        auto* seite = dynamic_cast<TKalenderSeite*>(&Seite);
        return seite && TDlgLayoutSeite::Execute(*seite, SeiteHatFuellung, AlleSeiten);
    };
    // The main window marks nothing after this dialog.
    DialogHooks().Farbschema = [](TLayoutKalender& Kalender) {
        const bool ja = TDlgFarbschema::Execute(Kalender.FarbSchema());
        // Only a confirmed dialog marks the layout as changed.
        if (ja)
            LayoutGeaendert = true;
        return ja;
    };
    DialogHooks().FeiertageWahl = [](TLayoutKalender& Kalender) {
        return TDlgFeiertageVerw::Execute(Kalender.Feiertage());
    };
    DialogHooks().FeiertagBilder = [](TLayoutKalender&) { return TDlgFeiertagBilder::Execute(); };
    DialogHooks().Sprachen = [](TLayoutKalender& Kalender) {
        return TDlgSprachen::Execute(Kalender.MonSprachen, Kalender.TagSprachen);
    };
}

void DoneLayoutDialogHooks()
{
    DialogHooks().Sprachen = nullptr;
    DialogHooks().FeiertagBilder = nullptr;
    DialogHooks().FeiertageWahl = nullptr;
    DialogHooks().Farbschema = nullptr;
    DialogHooks().LayoutSeite = nullptr;
    // The dialog instances are freed only after the hooks that open them have been cleared.
    TDlgFarbschema::FreeInstance();
    TDlgLayoutSeite::FreeInstance();
}
