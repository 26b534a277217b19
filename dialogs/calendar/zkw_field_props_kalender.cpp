// The calendar object in the panel: binding its frames, the groups its
// arrangement uses, the planner rows, the shared day-cell units and the
// standard values.

#include "dialogs/calendar/zkw_field_props.h"

#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/tag_inhalte.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/fra_kal_bilder.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_koepfe.h"
#include "dialogs/calendar/fra_kal_leere_zellen.h"
#include "dialogs/calendar/fra_kal_linien_tag.h"
#include "dialogs/calendar/fra_kal_personen.h"
#include "dialogs/calendar/fra_kal_pla_spalten.h"
#include "dialogs/calendar/fra_kal_pla_zeile.h"
#include "dialogs/calendar/fra_kal_tag_notizen.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"

#include <QStandardItemModel>

namespace {

// What the planner rows of an arrangement hold and how their group is
// named.
struct TPlanerZeilen {
    // The planner-content kind that PlanerZeilen writes into the calendar's planner infos when
    // this arrangement is shown.
    TKalPlanerInh Inhalt;
    const char* Caption;
};

// Maps an arrangement to its row table entry. Entry k belongs to type ktMonPlaner + k, so
// ktMonPlaner gets kpiLeer with "Monatsplaner: Zeilen". Two neighbouring entries share the
// "Ressourcenplan: Zeilen" caption. Any type outside the range returns nullptr, which callers use
// to mean "no planner rows".
const TPlanerZeilen* PlanerZeilenArt(TKalenderType Typ)
{
    // The order of the entries must follow the order of the types from ktMonPlaner to
    // ktSchulferien, because the lookup indexes by distance from ktMonPlaner.
    static const TPlanerZeilen zeilen[] = {
        {kpiLeer, "Monatsplaner: Zeilen"},
        {kpiPersZeitplan, "Zeit-/Einsatzplan: Zeilen"},
        {kpiPersResBeleg, "Ressourcenplan: Zeilen"},
        {kpiResBelgung, "Ressourcenplan: Zeilen"},
        {kpiSchulfereien, "Ferienübersicht: Zeilen"},
    };
    if (Typ < ktMonPlaner || Typ > ktSchulferien)
        return nullptr;
    return &zeilen[Typ - ktMonPlaner];
}

// Planner arrangements are those from ktFamPlaner to ktSchulferien. For them the grid spacing and
// the month-name direction are switched off.
bool IstPlaner(TKalenderType Typ) { return Typ >= ktFamPlaner && Typ <= ktSchulferien; }

}  // namespace

// Binds a calendar object to the panel. The cast requires Feld to be a TFeldKalender. The frames
// are loaded before KalenderGruppen runs, because that step reads the current planner row back
// from the row frame.
void TZKWFieldProps::BindKalender(TFeldBasis* Feld)
{
    FFeldKalender = static_cast<TFeldKalender*>(Feld);
    BindAllgemein(Feld, *FPropGrp_Kalender);
    KalenderLaden();
    KalenderGruppen();
}

// Every frame gets the same calendar object; only the shadow frame gets the address of the
// calendar's shadow settings instead. This must run before KalenderGruppen.
void TZKWFieldProps::KalenderLaden()
{
    TFeldKalender* feld = FFeldKalender;
    FFraObjKalender->SetInfos(feld);
    FFraKalPlaSpalten->SetInfos(feld);
    FFraKalPlaZeile->SetInfos(feld);
    FFraKalTagesfeld->SetInfos(feld);
    FFraKalFerien->SetInfos(feld);
    FFraKalPersonen->SetInfos(feld);
    FFraKalRessourcen->SetInfos(feld);
    FFraKalTagNotizen->SetInfos(feld);
    FFraKalBilder->SetInfos(feld);
    FFraKalLinienTag->SetInfos(feld);
    FFraKalMonatsnamen->SetInfos(feld);
    FFraKalKalenderWochen->SetInfos(feld);
    FFraKalWochentage->SetInfos(feld);
    FFraKalTagesdatum->SetInfos(feld);
    FFraKalLeereZellen->SetInfos(feld);
    FFraKalGitter->SetInfos(feld);
    FFraKalZeilenKoepfe->SetInfos(feld);
    FFraKalSpaltenKoepfe->SetInfos(feld);
    // The font frame gets the calendar's own font, the font it would inherit, and whether it
    // currently inherits.
    FFraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), QString(),
                          QStringLiteral("Feldschrift auswählen:"));
    FFraRahmenFuellung->SetFeld(feld);
    FFraSchatten->SetInfos(&feld->Schatten());
}

// Decides which property groups and controls the current arrangement offers, then lets the group
// container lay out again. Visibility is set explicitly for each group on every call, because the
// panel is reused from one calendar to the next.
void TZKWFieldProps::KalenderGruppen()
{
    TFeldKalender* feld = FFeldKalender;
    const TKalenderType typ = feld->KalenderType();
    // The free design hides the holiday group and the groups in the loop below.
    const bool design = typ == ktDesign;
    FFPG_KalFerien->SetVisible(!design);
    FFPG_KalLeereZellen->SetVisible(feld->HatLeereZellen());
    FFPG_KalZeilenKoepfe->SetVisible(feld->HatZeKopf());
    FFPG_KalSpaltenKoepfe->SetVisible(feld->HatSpKopf());
    FFPG_KalPlaSpalten->SetVisible(typ == ktFamPlaner);
    // This range matches PlanerZeilenArt exactly, so the row group is visible just for types that
    // have a table entry.
    FFPG_KalPlaZeile->SetVisible(typ >= ktMonPlaner && typ <= ktSchulferien);
    FFPG_KalKalenderWochen->SetVisible(typ == ktMonatBlock1 || typ == ktMonatBlock2 || typ == ktMonateBlock1);
    for (TFieldPropGroup* gruppe : {FFPG_KalPersonen, FFPG_KalRessourcen, FFPG_KalTagNotizen, FFPG_KalTagesdatum,
                                    FFPG_KalBilder, FFPG_KalLinienTag, FFPG_KalGitter})
        gruppe->SetVisible(!design);
    // Filling the header corner only makes sense when both row and column headers exist.
    FFraKalLeereZellen->CBLZFuelleKopf->setVisible(feld->HatZeKopf() && feld->HatSpKopf());
    FFraKalGitter->PnAbstaende->SetEnabled(!IstPlaner(typ));
    FFraKalMonatsnamen->GBRichtung->SetEnabled(!IstPlaner(typ));
    // For planner types this also writes the planner content into the calendar and renames the row
    // group. So showing the groups can change the object's data.
    if (PlanerZeilenArt(typ))
        PlanerZeilen(FFraKalPlaZeile->AktKPZeile());
    switch (typ) {
    case ktMonatBlock1:
    case ktMonatBlock2:
    case ktMonatZeile1:
    case ktMonatZeile2:
    case ktMonatZeile3:
    case ktHalberMonat:
        FFPG_KalMonatsnamen->SetVisible(false);
        FFPG_KalWochentage->SetVisible(true);
        break;
    case ktSchulferien:
        FFPG_KalMonatsnamen->SetVisible(false);
        FFPG_KalWochentage->SetVisible(false);
        break;
    // For the free design neither month names nor weekdays is touched, so both keep whatever the
    // previous calendar left.
    case ktDesign:
        break;
    default:
        FFPG_KalMonatsnamen->SetVisible(true);
        FFPG_KalWochentage->SetVisible(true);
        break;
    }
    // Several months in a block and the free design show a day only as a
    // whole, with its date and time appointments.
    const bool frei = typ != ktMonateBlock1 && !design;
    // Row i of the content list stands for TagInhaltReihenfolge[i]. Whole day, date and timed
    // appointments stay as they are. Every other row is enabled only when frei, so for
    // ktMonateBlock1 only those three remain usable. A missing row is skipped.
    for (int32_t i = 0; i < TagInhaltCount; ++i) {
        const TTagInhalt inhalt = TagInhaltReihenfolge[size_t(i)];
        if (inhalt == tiKomplett || inhalt == tiDatum || inhalt == tiZTermin)
            continue;
        if (QStandardItem* zeile = FFraKalTagesfeld->Inhaltsliste->item(i))
            zeile->setEnabled(frei);
    }
    // Must come last, after all visibility changes, so the container lays out the final set of
    // groups.
    FPropGrp_Kalender->Reorder();
}

// Applies the row table entry of the current arrangement. Without an entry nothing changes. Zeile
// may be null, in which case only content kind and caption are set.
void TZKWFieldProps::PlanerZeilen(const TKalPlaZeile* Zeile)
{
    const TPlanerZeilen* art = PlanerZeilenArt(FFeldKalender->KalenderType());
    if (!art)
        return;
    FFeldKalender->KalPlaInfos().SetKalPlanerInh(art->Inhalt);
    FFPG_KalPlaZeile->SetCaption(QString::fromUtf8(art->Caption));
    if (Zeile)
        FFraKalPlaZeile->ChangeKalPlanerInh(*Zeile);
}

// Day-cell units are shared by four frames. The frame that reported the change (Sender) is
// skipped, since it already shows the new units; frames not yet created are skipped as well. The
// change is then recorded once.
void TZKWFieldProps::TagesfeldEinheiten(TObject* Sender)
{
    if (FFraKalTagesfeld && Sender != FFraKalTagesfeld)
        FFraKalTagesfeld->UpdateEinheiten();
    if (FFraKalFerien && Sender != FFraKalFerien)
        FFraKalFerien->UpdateEinheiten();
    if (FFraKalPersonen && Sender != FFraKalPersonen)
        FFraKalPersonen->UpdateEinheiten();
    if (FFraKalRessourcen && Sender != FFraKalRessourcen)
        FFraKalRessourcen->UpdateEinheiten();
    FeldChanged(QStringLiteral("(Tagesfeld-Einheiten geändert)"));
}

// Does nothing when no calendar is bound. Otherwise it re-decides the groups for the new type
// before recording the change.
void TZKWFieldProps::KalTypeChanged()
{
    if (!FFeldKalender)
        return;
    KalenderGruppen();
    FeldChanged(QStringLiteral("(Kalendertyp geändert)"));
}

void TZKWFieldProps::Standard()
{
    // Only acts when the bound calendar is also the object currently shown.
    if (!FFeldKalender || FAktFeld != FFeldKalender)
        return;
    FFeldKalender->StandardWerte();
    // The step is taken before the frames are bound again: binding them
    // as when the object is shown records nothing and starts the next
    // change from the defaults.
    FeldChanged(QStringLiteral("(Standard-Einstellungen)"));
    ShowProps(FFeldKalender);
}
