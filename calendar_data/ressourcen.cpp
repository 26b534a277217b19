#include "calendar_data/ressourcen.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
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

}  // namespace

TRessource::TRessource(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
}

TRessource::TRessource(TTerminGruppe* Gruppe, const TRessource& Source)
    : FGruppe(Gruppe), FName(Source.FName), FKuerzel(Source.FKuerzel), FFarbe(Source.FFarbe), FMuster(Source.FMuster)
{
}

TRessource::TRessource(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FName = Reader.ReadString();
    FKuerzel = Reader.ReadString();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = MusterGelesen(Reader);
}

void TRessource::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteString(FName);
    Writer.WriteString(FKuerzel);
    Writer.WriteInteger(FFarbe);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

TRessourcen::TRessourcen()
    : TIdKalenderListe(TKalenderListeArt::Ressourcen, RessourcenVersion)
{
}

TRessource* TRessourcen::AddInfo(std::unique_ptr<TRessource> Info)
{
    Info->FIntID = FIndex.NaechsteID();
    return FIndex.Add(std::move(Info));
}

void TRessourcen::DelInfo(TRessource* Info)
{
    FIndex.Delete(Info);
}

TRessource* TRessourcen::GetInfo(int32_t IntID) const
{
    TRessource* ressource = FIndex.FindID(IntID);
    return ressource ? ressource : StandardRessource.get();
}

void TRessourcen::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TRessource* ressource : FIndex.NachID())
        if (ressource->Gruppe() == Gruppe)
            ++Used;
}

void TRessourcen::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TRessource* ressource : FIndex.NachID())
        if (ressource->Gruppe() == Gruppe) {
            ressource->FGruppe = TerminGruppen->Standard();
            verschoben = true;
        }
    if (verschoben)
        Write();
}

void TRessourcen::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (TRessource* ressource : FIndex.NachName())
        if (ressource->Gruppe() == TerminGruppe)
            Strings.AddObject(ressource->Name(), ressource);
}

TRessource* RessourceZuID(int32_t IntID)
{
    return Ressourcen ? Ressourcen->GetInfo(IntID) : nullptr;
}

void TTagResInfos::FillListBox(QStandardItemModel& ListBox, const TTerminGruppe* Gruppe)
{
    TTagAnzeigen::FillListBox(ListBox, Ressourcen->NachName(), Gruppe, RessourcenName);
}

void InitRessourcen()
{
    Ressourcen = std::make_unique<TRessourcen>();
    StandardRessource = std::make_unique<TRessource>(TerminGruppen->Standard());
}

void DoneRessourcen()
{
    StandardRessource.reset();
    Ressourcen.reset();
}
