/*
 * Fills three hooks that read and edit a calendar object's day notes. Each hook first casts the
 * object to a calendar object and answers 0, null or false for any other kind. Shutdown clears the
 * hooks in reverse and frees the note and picture dialogs' instances.
 */
#include "app/tag_notiz_hooks.h"

#include "app/frm_main_einfuegen.h"
#include "app/main_hooks.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_notizen.h"
#include "dialogs/calendar/dlg_bild.h"
#include "dialogs/calendar/dlg_notiz.h"

void InitTagNotizHooks()
{
    // The cell is looked up by the page-view point, so a point outside every day cell is left to
    // GetCellDate.
    MainHooks().ZellDatum = [](const TFeldBasis& Feld, int32_t X, int32_t Y) -> TDateTime {
        const auto* kalender = dynamic_cast<const TFeldKalender*>(&Feld);
        return kalender ? kalender->GetCellDate(TPoint{X, Y}) : 0;
    };
    MainHooks().ZellNotiz = [](const TFeldBasis& Feld, TDateTime Datum) -> TNotizInfo* {
        const auto* kalender = dynamic_cast<const TFeldKalender*>(&Feld);
        return kalender ? kalender->Notizen().FindNotiz(Datum) : nullptr;
    };
    DialogHooks().Notiz = [](TFeldBasis& Feld, TNotizInfo* Notiz, TDateTime Datum) {
        auto* kalender = dynamic_cast<TFeldKalender*>(&Feld);
        // The && short-circuits, so the dialog never opens for a non-calendar object.
        return kalender && TDlgNotiz::Execute(*kalender, Notiz, Datum);
    };
}

void DoneTagNotizHooks()
{
    DialogHooks().Notiz = nullptr;
    MainHooks().ZellNotiz = nullptr;
    MainHooks().ZellDatum = nullptr;
    TDlgNotiz::FreeInstance();
    TDlgBild::FreeInstance();
}
