#include "dialogs/calendar_data/dlg_pers_zeitplan.h"

#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/termin_arten.h"
#include "controls/data_combo_box.h"
#include "dialogs/calendar_data/dlg_termin_arten.h"
#include "platform/vcl/string_list.h"

namespace {

constexpr int32_t PersZeitplanHelpContext = 2418;

TPersZeitplan* Zeitplan(TObject* Info)
{
    return static_cast<TPersZeitplan*>(Info);
}

}  // namespace

TDlgPersZeitplan::TDlgPersZeitplan(QWidget* Parent)
    : TDlgZeitraeume(Parent, QStringLiteral("Zeit- oder Einsatzpläne von Personen:"), PersZeitplanHelpContext,
                     QStringLiteral("Terminart:"))
{
    CBTerminArt = CBArt;
    CBTerminArt->setObjectName(QStringLiteral("CBTerminArt"));
    BtnVerwTerminArten = BtnVerwArt;
}

bool TDlgPersZeitplan::Execute(TTerminGruppe* AktGruppe)
{
    TDlgPersZeitplan form;
    form.Ausfuehren(AktGruppe);
    return true;
}

TKalenderListe* TDlgPersZeitplan::Liste() const
{
    return PersZeitplaene.get();
}

void TDlgPersZeitplan::FuelleEintraege(TStringList& Strings)
{
    PersZeitplaene->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgPersZeitplan::NeuerEintrag()
{
    return std::make_unique<TPersZeitplan>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgPersZeitplan::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TPersZeitplan>(FAktGruppe, static_cast<const TPersZeitplan&>(Quelle));
}

void TDlgPersZeitplan::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    PersZeitplaene->AddInfo(std::unique_ptr<TPersZeitplan>(Zeitplan(Info.release())));
}

void TDlgPersZeitplan::EintragLoeschen(TObject* Info)
{
    PersZeitplaene->DeleteInfo(Zeitplan(Info));
}

bool TDlgPersZeitplan::HatAlteTermine() const
{
    return PersZeitplaene->HatAlteTermine(FAktGruppe);
}

void TDlgPersZeitplan::LoescheAlteTermine()
{
    PersZeitplaene->LoescheAlteTermine(FAktGruppe);
}

void TDlgPersZeitplan::Sortieren()
{
    PersZeitplaene->Sort();
}

void TDlgPersZeitplan::FuelleArten(TStringList& Strings)
{
    TerminArten->FuelleListe(Strings, FAktGruppe);
}

TObject* TDlgPersZeitplan::Art(const TZeitraumEintrag& Info) const
{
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
