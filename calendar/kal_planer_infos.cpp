/*
 * Copies, stores and sets up the planner's rows and settings. Each TKalPlaZeile owns its header
 * font, header fill and cell font. It keeps its person and resource only as integer ids, which are
 * looked up again on every request. TKalPlanerInfos holds the rows in FZeilen, plus the header
 * column, corner and column-fill settings on top of the base class's. Its Read and Write handle
 * the planner fields in one fixed order and put the rows last, so the two must always be changed
 * together.
 */
#include "calendar/kal_planer_infos.h"

#include "base/filer.h"
#include "calendar/zell_infos.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "decoration/fill_info.h"
#include "text/font_info.h"

#include <algorithm>

namespace {

// The upper bound passed to ReadOrdinal when a row's state is read, one past DE_TH.
constexpr int32_t BundeslandCount = DE_TH + 1;

}  // namespace

// -------------------------------------------------------------------- row

TKalPlaZeile::TKalPlaZeile()
    : FZekFont(std::make_unique<TFontInfo>()),
      FZekFuellung(std::make_unique<TFillInfo>(ARGB(0xFFB0E0E6), false, frtReadFirst)),
      FZellFont(std::make_unique<TFontInfo>()),
      FBundesland(AktBundesland)
{
}

// Delegates to the default constructor first, so the owned font and fill objects exist before
// Assign copies into them.
TKalPlaZeile::TKalPlaZeile(const TKalPlaZeile& Source) : TKalPlaZeile() { Assign(Source); }

// Defaults are built first; Read then overwrites every field in the stored order.
TKalPlaZeile::TKalPlaZeile(TReader& Reader) : TKalPlaZeile() { Read(Reader); }

TKalPlaZeile::~TKalPlaZeile() = default;

void TKalPlaZeile::Assign(const TKalPlaZeile& Source)
{
    // Self-assignment would only copy each owned object onto itself, so it is skipped.
    if (&Source == this)
        return;
    FZekText = Source.FZekText;
    // Fonts and fill are copied into this row's own objects; the unique_ptrs themselves are never
    // replaced.
    FZekFont->Assign(*Source.FZekFont);
    FZekFuellung->Copy(Source.FZekFuellung.get());
    FFuellen = Source.FFuellen;
    FFuellFarbe = Source.FFuellFarbe;
    FZellFont->Assign(*Source.FZellFont);
    FHatInhalt = Source.FHatInhalt;
    FPersonID = Source.FPersonID;
    FRessourceID = Source.FRessourceID;
    FBundesland = Source.FBundesland;
}

TPersonInfo* TKalPlaZeile::PersonInfo() const
{
    // The person is looked up by id on every call. Without a person list, the shared default
    // person is returned.
    return Personen ? Personen->GetPerson(FPersonID) : StandardPerson.get();
}

// A null person stores id 0.
void TKalPlaZeile::SetPersonInfo(const TPersonInfo* Value) { FPersonID = Value ? Value->IntID() : 0; }

TRessource* TKalPlaZeile::Ressource() const
{
    return Ressourcen ? Ressourcen->GetInfo(FRessourceID) : StandardRessource.get();
}

void TKalPlaZeile::SetRessource(const TRessource* Value) { FRessourceID = Value ? Value->IntID() : 0; }

// Of the row's owned objects, only the header fill reports the structures it uses.
void TKalPlaZeile::UpdateUsedResources() { FZekFuellung->UpdateUsedStruktur(); }

// The field order here must match Write exactly.
void TKalPlaZeile::Read(TReader& Reader)
{
    FZekText = Reader.ReadString();
    FZekFont->Read(Reader);
    FZekFuellung->Read(Reader);
    FFuellen = Reader.ReadBoolean();
    FFuellFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    FZellFont->Read(Reader);
    FHatInhalt = Reader.ReadBoolean();
    FPersonID = Reader.ReadInteger();
    FRessourceID = Reader.ReadInteger();
    // A stored value is bounded by BundeslandCount before it becomes a state.
    FBundesland = TDE_Bundesland(ReadOrdinal(Reader, BundeslandCount));
}

void TKalPlaZeile::Write(TWriter& Writer) const
{
    Writer.WriteString(FZekText);
    FZekFont->Write(Writer);
    FZekFuellung->Write(Writer);
    Writer.WriteBoolean(FFuellen);
    Writer.WriteInteger(uint32_t(FFuellFarbe));
    FZellFont->Write(Writer);
    Writer.WriteBoolean(FHatInhalt);
    Writer.WriteInteger(FPersonID);
    Writer.WriteInteger(FRessourceID);
    Writer.WriteInteger(int32_t(FBundesland));
}

// ---------------------------------------------------------------- planner

TKalPlanerInfos::TKalPlanerInfos()
    : TPlanerInfosBasis(5, 100, 5, 100),
      FZeKopfFont(std::make_unique<TFontInfo>()),
      FZeKFuellung(std::make_unique<TFillInfo>(ARGB(0xFFD8BFD8), false, frtReadFirst)),
      FDaKFuellung(std::make_unique<TFillInfo>(ARGB(0xFFD8BFD8), false, frtReadFirst)),
      FSpaFuellung(std::make_unique<TZellFuellung>())
{
    // Starts with four default rows.
    SetCount(4);
}

TKalPlanerInfos::~TKalPlanerInfos() = default;

void TKalPlanerInfos::Assign(const TKalPlanerInfos& Source)
{
    if (&Source == this)
        return;
    // The rows are copied first, then the base settings, then this class's own fields.
    FZeilen.Assign(Source.FZeilen);
    AssignBasis(Source);
    FKalPlanerInh = Source.FKalPlanerInh;
    FMonateVert = Source.FMonateVert;
    FZeigeMonat = Source.FZeigeMonat;
    FZeigeKuerzel = Source.FZeigeKuerzel;
    FZeKopfFont->Assign(*Source.FZeKopfFont);
    FZeKHorzAusr = Source.FZeKHorzAusr;
    FZeKVertAusr = Source.FZeKVertAusr;
    FZeKGroesse = Source.FZeKGroesse;
    FZeKRelativ = Source.FZeKRelativ;
    FZeKFest = Source.FZeKFest;
    FZeKFuellung->Copy(Source.FZeKFuellung.get());
    FDaKMonat = Source.FDaKMonat;
    FDaKJahr = Source.FDaKJahr;
    FDaKHorzAusr = Source.FDaKHorzAusr;
    FDaKVertAusr = Source.FDaKVertAusr;
    FDaKFuellung->Copy(Source.FDaKFuellung.get());
    FSpaFuellen = Source.FSpaFuellen;
    FSpaFuellung->Assign(*Source.FSpaFuellung);
}

void TKalPlanerInfos::UpdateUsedResources()
{
    for (const auto& zeile : FZeilen)
        zeile->UpdateUsedResources();
    FMonFuellung->UpdateUsedStruktur();
    FZeKFuellung->UpdateUsedStruktur();
    FDaKFuellung->UpdateUsedStruktur();
    // The column fill reports its resources only while it is in use.
    if (FSpaFuellen)
        FSpaFuellung->UpdateUsedResources();
}

// The order must match Write field for field: sizes after the month flags, separators just before
// the rows.
void TKalPlanerInfos::Read(TReader& Reader)
{
    // The content kind is bounded by KalPlanerInhCount before the cast.
    FKalPlanerInh = TKalPlanerInh(ReadOrdinal(Reader, KalPlanerInhCount));
    FMonate = ReadPlanerMonate(Reader);
    FMonateVert = Reader.ReadBoolean();
    FZeigeMonat = Reader.ReadBoolean();
    ReadGroessen(Reader);
    FZeigeKuerzel = Reader.ReadBoolean();
    FZeKopfFont->Read(Reader);
    FZeKHorzAusr = ReadPlanerAusrichtung(Reader, true);
    FZeKVertAusr = ReadPlanerAusrichtung(Reader, false);
    FZeKGroesse = ReadSpZeGroesse(Reader);
    FZeKRelativ = ReadPlanerLaenge(Reader);
    FZeKFest = ReadPlanerLaenge(Reader);
    FZeKFuellung->Read(Reader);
    FDaKMonat = Reader.ReadBoolean();
    FDaKJahr = Reader.ReadBoolean();
    FDaKHorzAusr = ReadPlanerAusrichtung(Reader, true);
    FDaKVertAusr = ReadPlanerAusrichtung(Reader, false);
    FDaKFuellung->Read(Reader);
    FSpaFuellen = Reader.ReadBoolean();
    FSpaFuellung->Read(Reader);
    ReadTrennlinien(Reader);
    // Replaces the present rows with the stored ones.
    FZeilen.Read(Reader);
}

void TKalPlanerInfos::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FKalPlanerInh));
    Writer.WriteInteger(FMonate);
    Writer.WriteBoolean(FMonateVert);
    Writer.WriteBoolean(FZeigeMonat);
    WriteGroessen(Writer);
    Writer.WriteBoolean(FZeigeKuerzel);
    FZeKopfFont->Write(Writer);
    Writer.WriteInteger(int32_t(FZeKHorzAusr));
    Writer.WriteInteger(int32_t(FZeKVertAusr));
    Writer.WriteInteger(int32_t(FZeKGroesse));
    Writer.WriteFloat(FZeKRelativ);
    Writer.WriteFloat(FZeKFest);
    FZeKFuellung->Write(Writer);
    Writer.WriteBoolean(FDaKMonat);
    Writer.WriteBoolean(FDaKJahr);
    Writer.WriteInteger(int32_t(FDaKHorzAusr));
    Writer.WriteInteger(int32_t(FDaKVertAusr));
    FDaKFuellung->Write(Writer);
    Writer.WriteBoolean(FSpaFuellen);
    FSpaFuellung->Write(Writer);
    WriteTrennlinien(Writer);
    FZeilen.Write(Writer);
}
