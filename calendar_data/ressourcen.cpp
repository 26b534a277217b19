/*
 * Implements resources and their list. A record adds the name to the common head, the list is
 * ordered and labelled by name, and StandardRessource answers ids that no resource has.
 * RessourcenName feeds FillListBox and RessourcenZeile feeds FuelleListe.
 */
#include "calendar_data/ressourcen.h"

#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "platform/vcl/string_list.h"

#include <QStandardItemModel>

int32_t RessourcenVersion = 0;
std::unique_ptr<TRessourcen> Ressourcen;
std::unique_ptr<TRessource> StandardRessource;

namespace {

QString RessourcenName(TRessource* Ressource)
{
    return Ressource->Name();
}

QString RessourcenZeile(const TRessource& Ressource)
{
    return Ressource.Name();
}

}  // namespace

TRessource::TRessource(TTerminGruppe* Gruppe, const TRessource& Source)
    : TGruppenEintrag(Gruppe, Source), FName(Source.FName)
{
}

TRessource::TRessource(TReader& Reader)
{
    ReadKopf(Reader);
    FName = Reader.ReadString();
    ReadSchluss(Reader);
}

void TRessource::Write(TWriter& Writer) const
{
    WriteKopf(Writer);
    Writer.WriteString(FName);
    WriteSchluss(Writer);
}

TRessourcen::TRessourcen()
    : TGruppenEintraege(TKalenderListeArt::Ressourcen, RessourcenVersion)
{
}

TRessource* TRessourcen::AddInfo(std::unique_ptr<TRessource> Info)
{
    return AddItem(std::move(Info));
}

void TRessourcen::DelInfo(TRessource* Info)
{
    FIndex.Delete(Info);
}

TRessource* TRessourcen::GetInfo(int32_t IntID) const
{
    // Unknown ids give StandardRessource instead of nullptr.
    return FindItem(IntID, StandardRessource.get());
}

void TRessourcen::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    TGruppenEintraege::FuelleListe(Strings, TerminGruppe, RessourcenZeile);
}

TRessource* RessourceZuID(int32_t IntID)
{
    // No fallback, unlike GetInfo; also nullptr before InitRessourcen or after DoneRessourcen.
    return Ressourcen ? Ressourcen->FindID(IntID) : nullptr;
}

void TTagResInfos::FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe)
{
    TTagAnzeigen::FillListBox(ListBox, Ressourcen->NachName(), Gruppe, RessourcenName);
}

void InitRessourcen()
{
    Ressourcen = std::make_unique<TRessourcen>();
    // TerminGruppen must already exist for the standard group.
    StandardRessource = std::make_unique<TRessource>(TerminGruppen->Standard());
}

void DoneRessourcen()
{
    // The standard resource is freed first, the list after it.
    StandardRessource.reset();
    Ressourcen.reset();
}
