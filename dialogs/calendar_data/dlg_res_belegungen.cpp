#include "dialogs/calendar_data/dlg_res_belegungen.h"

#include "calendar_data/ressourcen.h"
#include "controls/data_combo_box.h"
#include "dialogs/calendar_data/dlg_ressourcen.h"
#include "platform/vcl/string_list.h"

namespace {

constexpr int32_t ResBelegungenHelpContext = 2402;

TResBelegung* Belegung(TObject* Info)
{
    return static_cast<TResBelegung*>(Info);
}

}  // namespace

TDlgResBelegungen::TDlgResBelegungen(QWidget* Parent)
    : TDlgZeitraeume(Parent, QStringLiteral("Belegung / Verwendung der Ressourcen:"), ResBelegungenHelpContext,
                     QStringLiteral("Ressource:"))
{
    CBRessource = CBArt;
    CBRessource->setObjectName(QStringLiteral("CBRessource"));
    BtnVerwRessourcen = BtnVerwArt;
}

bool TDlgResBelegungen::Execute(TTerminGruppe* AktGruppe)
{
    TDlgResBelegungen form;
    form.Ausfuehren(AktGruppe);
    return true;
}

TKalenderListe* TDlgResBelegungen::Liste() const
{
    return ResBelegungen.get();
}

void TDlgResBelegungen::FuelleEintraege(TStringList& Strings)
{
    ResBelegungen->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgResBelegungen::NeuerEintrag()
{
    return std::make_unique<TResBelegung>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgResBelegungen::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TResBelegung>(FAktGruppe, static_cast<const TResBelegung&>(Quelle));
}

void TDlgResBelegungen::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    ResBelegungen->AddInfo(std::unique_ptr<TResBelegung>(Belegung(Info.release())));
}

void TDlgResBelegungen::EintragLoeschen(TObject* Info)
{
    ResBelegungen->DeleteInfo(Belegung(Info));
}

bool TDlgResBelegungen::HatAlteTermine() const
{
    return ResBelegungen->HatAlteTermine(FAktGruppe);
}

void TDlgResBelegungen::LoescheAlteTermine()
{
    ResBelegungen->LoescheAlteTermine(FAktGruppe);
}

void TDlgResBelegungen::Sortieren()
{
    ResBelegungen->Sort();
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
