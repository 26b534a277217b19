#include "calendar_data/termin_arten.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/text_compare.h"

int32_t TerminArtenVersion = 0;
std::unique_ptr<TTerminArten> TerminArten;
std::unique_ptr<TTerminArt> StandardTerminArt;

namespace {

// A class-library colour as opaque ARGB.
uint32_t OpakesARGB(TColor Farbe)
{
    const TColor rgb = ColorToRGB(Farbe);
    return 0xFF000000u | static_cast<uint32_t>(GetRValue(rgb)) << 16
           | static_cast<uint32_t>(GetGValue(rgb)) << 8 | static_cast<uint32_t>(GetBValue(rgb));
}

int VergleicheIDs(TTerminArt* Item1, TTerminArt* Item2)
{
    return (Item1->IntID() > Item2->IntID()) - (Item1->IntID() < Item2->IntID());
}

int VergleicheNamen(TTerminArt* Item1, TTerminArt* Item2)
{
    return AnsiCompareText(Item1->Name(), Item2->Name());
}

QString ArtName(TTerminArt* Art)
{
    return Art->Name();
}

}  // namespace

TTerminArt::TTerminArt(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(OpakesARGB(RandomNamedColor(128)))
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
    // A style no hatch has would index past the hatch patterns: solid instead.
    const int32_t muster = Reader.ReadInteger();
    FMuster = muster >= 0 && muster <= MusterVoll ? static_cast<uint8_t>(muster) : MusterVoll;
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
    : TKalenderListe(TKalenderListeArt::TerminArten, TerminArtenVersion),
      FIntIDs(VergleicheIDs, ArtName, true, false),
      FNamen(VergleicheNamen, ArtName, false, false),
      FKey(std::make_unique<TTerminArt>(nullptr))
{
}

TTerminArt* TTerminArten::AddInfo(std::unique_ptr<TTerminArt> Info)
{
    const TTerminArt* letzte = FIntIDs.Last();
    // Counted without overflow: past the largest id the ids wrap round.
    Info->FIntID = static_cast<int32_t>(letzte ? static_cast<uint32_t>(letzte->IntID()) + 1u : 1u);
    TTerminArt* neu = Info.get();
    FIntIDs.Add(std::move(Info));
    FNamen.Add(neu);
    return neu;
}

void TTerminArten::DelInfo(TTerminArt* Info)
{
    FNamen.RemoveItem(Info);
    FIntIDs.DeleteItem(Info);
}

TTerminArt* TTerminArten::GetInfo(int32_t IntID) const
{
    FKey->FIntID = IntID;
    TTerminArt* art = FIntIDs.FindItem(FKey.get());
    return art ? art : StandardTerminArt.get();
}

void TTerminArten::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TTerminArt* art : FIntIDs.List())
        if (art->Gruppe() == Gruppe)
            ++Used;
}

void TTerminArten::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TTerminArt* art : FIntIDs.List())
        if (art->Gruppe() == Gruppe) {
            art->FGruppe = TerminGruppen->Standard();
            verschoben = true;
        }
    if (verschoben)
        Write();
}

void TTerminArten::FuelleListe(TStringList& Strings, const TTerminGruppe* TerminGruppe) const
{
    Strings.Clear();
    for (TTerminArt* art : FNamen.List())
        if (art->Gruppe() == TerminGruppe)
            Strings.AddObject(art->Name(), art);
}

void TTerminArten::Leeren()
{
    FNamen.RemoveAll();
    FIntIDs.Clear();
}

void TTerminArten::SortierungAus()
{
    FIntIDs.SetSorted(false);
    FNamen.SetSorted(false);
}

void TTerminArten::SortierungEin()
{
    FIntIDs.SetSorted(true);
    FNamen.SetSorted(true);
}

void TTerminArten::ReadItem(TReader& Reader)
{
    auto art = std::make_unique<TTerminArt>(Reader);
    TTerminArt* neu = art.get();
    FIntIDs.Add(std::move(art));
    FNamen.Add(neu);
}

void TTerminArten::WriteItems(TWriter& Writer)
{
    for (const TTerminArt* art : FIntIDs.List())
        art->Write(Writer);
}

void InitTerminArten()
{
    TerminArten = std::make_unique<TTerminArten>();
    StandardTerminArt = std::make_unique<TTerminArt>(TerminGruppen->Standard());
}

void DoneTerminArten()
{
    StandardTerminArt.reset();
    TerminArten.reset();
}
