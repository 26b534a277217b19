/*
 * Holds the appointment kinds. TTerminArt reads and writes its record in one field order.
 * TTerminArten gives new kinds their ids, answers StandardTerminArt for unknown ids and moves
 * kinds to the standard group when their group is deleted. Reading a kind and creating
 * StandardTerminArt both use TerminGruppen, so InitTerminGruppen must run before InitTerminArten.
 */
#include "calendar_data/termin_arten.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/string_list.h"

int32_t TerminArtenVersion = 0;
std::unique_ptr<TTerminArten> TerminArten;
std::unique_ptr<TTerminArt> StandardTerminArt;

uint8_t MusterGelesen(TReader& Reader)
{
    const int32_t muster = Reader.ReadInteger();
    // Out-of-range styles read as solid: 7 stays 7, while -1 or 60 give MusterVoll.
    return muster >= 0 && muster <= MusterVoll ? static_cast<uint8_t>(muster) : MusterVoll;
}

TTerminArt::TTerminArt(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
}

TTerminArt::TTerminArt(TTerminGruppe* Gruppe, const TTerminArt& Source)
    : FGruppe(Gruppe), FName(Source.FName), FFarbe(Source.FFarbe), FMuster(Source.FMuster)
{
}

TTerminArt::TTerminArt(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FName = Reader.ReadString();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = MusterGelesen(Reader);
}

void TTerminArt::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteString(FName);
    Writer.WriteInteger(FFarbe);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

TTerminArten::TTerminArten()
    : TIdKalenderListe(TKalenderListeArt::TerminArten, TerminArtenVersion)
{
}

TTerminArt* TTerminArten::AddInfo(std::unique_ptr<TTerminArt> Info)
{
    // The id is set before adding, so the index stores the kind under its new id.
    Info->FIntID = FIndex.NaechsteID();
    return FIndex.Add(std::move(Info));
}

void TTerminArten::DelInfo(TTerminArt* Info)
{
    FIndex.Delete(Info);
}

TTerminArt* TTerminArten::GetInfo(int32_t IntID) const
{
    TTerminArt* art = FIndex.FindID(IntID);
    // After InitTerminArten this never answers nullptr, so callers need no check.
    return art ? art : StandardTerminArt.get();
}

void TTerminArten::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TTerminArt* art : FIndex.NachID())
        if (art->Gruppe() == Gruppe)
            ++Used;
}

void TTerminArten::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TTerminArt* art : FIndex.NachID())
        if (art->Gruppe() == Gruppe) {
            art->FGruppe = TerminGruppen->Standard();
            verschoben = true;
        }
    if (verschoben)
        Write();
}

void TTerminArten::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    // Strings is cleared first, so it ends up holding only this group's kinds.
    Strings.Clear();
    for (TTerminArt* art : FIndex.NachName())
        if (art->Gruppe() == TerminGruppe)
            Strings.AddObject(art->Name(), art);
}

void InitTerminArten()
{
    TerminArten = std::make_unique<TTerminArten>();
    StandardTerminArt = std::make_unique<TTerminArt>(TerminGruppen->Standard());
}

void DoneTerminArten()
{
    // The standard kind is freed first, the reverse of the creation order.
    StandardTerminArt.reset();
    TerminArten.reset();
}
