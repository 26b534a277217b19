/*
 * Adapts the generic period-list dialog to resource bookings. The base gets the caption, the help
 * context, the label of its kind box and the ResBelegungen list. The overrides supply the group's
 * resources as the kinds, read and set an entry's resource, give its ID, and open the resources
 * dialog.
 */
#include "dialogs/calendar_data/dlg_res_belegungen.h"

#include "controls/data_combo_box.h"
#include "dialogs/calendar_data/dlg_ressourcen.h"
#include "platform/vcl/string_list.h"

namespace {

constexpr int32_t ResBelegungenHelpContext = 2402;

}  // namespace

TDlgResBelegungen::TDlgResBelegungen(QWidget* Parent)
    : TDlgZeitraumListe(Parent, QStringLiteral("Belegung / Verwendung der Ressourcen:"), ResBelegungenHelpContext,
                        QStringLiteral("Ressource:"), ResBelegungen)
{
    // CBArt and BtnVerwArt come from the base; these members point to the same widgets under
    // resource names.
    CBRessource = CBArt;
    CBRessource->setObjectName(QStringLiteral("CBRessource"));
    BtnVerwRessourcen = BtnVerwArt;
}

bool TDlgResBelegungen::Execute(TTerminGruppe* AktGruppe)
{
    TDlgResBelegungen form;
    form.Ausfuehren(AktGruppe);
    // Ausfuehren's result is dropped, so callers always get true.
    return true;
}

void TDlgResBelegungen::FuelleArten(TStringList& Strings)
{
    Ressourcen->FuelleListe(Strings, FAktGruppe);
}

TObject* TDlgResBelegungen::Art(const TZeitraumEintrag& Info) const
{
    return static_cast<const TResBelegung&>(Info).Ressource();
}

void TDlgResBelegungen::SetArt(TZeitraumEintrag& Info, TObject* Art)
{
    // The casts require each entry to be a TResBelegung and each kind to be a TRessource, as
    // listed by FuelleArten.
    static_cast<TResBelegung&>(Info).SetRessource(static_cast<TRessource*>(Art));
}

int32_t TDlgResBelegungen::ArtID(const TObject* Art) const
{
    return static_cast<const TRessource*>(Art)->IntID();
}

bool TDlgResBelegungen::ArtenVerwalten()
{
    return TDlgRessourcen::Execute(FAktGruppe);
}
