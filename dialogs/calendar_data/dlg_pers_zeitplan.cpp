/*
 * Adapts the generic period-list dialog to persons' schedules. The base gets the caption, the help
 * context, the label of its kind box and the PersZeitplaene list. It then asks the overrides for
 * the current group's appointment kinds, for an entry's kind and that kind's ID, and to open the
 * kinds' dialog.
 */
#include "dialogs/calendar_data/dlg_pers_zeitplan.h"

#include "calendar_data/termin_arten.h"
#include "controls/data_combo_box.h"
#include "dialogs/calendar_data/dlg_termin_arten.h"
#include "platform/vcl/string_list.h"

namespace {

constexpr int32_t PersZeitplanHelpContext = 2418;

}  // namespace

TDlgPersZeitplan::TDlgPersZeitplan(QWidget* Parent)
    : TDlgZeitraumListe(Parent, QStringLiteral("Zeit- oder Einsatzpläne von Personen:"), PersZeitplanHelpContext,
                        QStringLiteral("Terminart:"), PersZeitplaene)
{
    // CBArt and BtnVerwArt are built by the base; these members are further pointers to the same
    // widgets.
    CBTerminArt = CBArt;
    CBTerminArt->setObjectName(QStringLiteral("CBTerminArt"));
    BtnVerwTerminArten = BtnVerwArt;
}

bool TDlgPersZeitplan::Execute(TTerminGruppe* AktGruppe)
{
    TDlgPersZeitplan form;
    form.Ausfuehren(AktGruppe);
    // Ausfuehren's result is dropped, so callers always get true.
    return true;
}

void TDlgPersZeitplan::FuelleArten(TStringList& Strings)
{
    TerminArten->FuelleListe(Strings, FAktGruppe);
}

TObject* TDlgPersZeitplan::Art(const TZeitraumEintrag& Info) const
{
    // The casts here and in SetArt require each entry to be a TPersZeitplan and each kind to be a
    // TTerminArt, as listed by FuelleArten.
    return static_cast<const TPersZeitplan&>(Info).TerminArt();
}

void TDlgPersZeitplan::SetArt(TZeitraumEintrag& Info, TObject* Art)
{
    static_cast<TPersZeitplan&>(Info).SetTerminArt(static_cast<TTerminArt*>(Art));
}

int32_t TDlgPersZeitplan::ArtID(const TObject* Art) const
{
    return static_cast<const TTerminArt*>(Art)->IntID();
}

bool TDlgPersZeitplan::ArtenVerwalten()
{
    return TDlgTerminArten::Execute(FAktGruppe);
}
