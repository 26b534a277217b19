/*
 * Reads, writes and copies the family planner's settings. The planner holds a list of member
 * columns, and each column holds its header text, fonts, header fill, a group id and one cell
 * place per kind of information. At each level (planner, column, cell place), Read and Write
 * handle the same fields in the same order, so any change to one must be matched in the other.
 * Counts and unit values taken from the stream are range-checked, and a value out of range raises
 * a read error. Each column keeps its group only as an id and resolves it through the global group
 * list when asked.
 */
#include "calendar/fam_planer_infos.h"

#include "base/filer.h"
#include "calendar/tag_gitter.h"
#include "calendar/zell_infos.h"
#include "calendar_data/termin_gruppen.h"
#include "decoration/fill_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <array>

namespace {

// Indexed by a kind's ordinal, so the names must stay in the order of TFamPlaInfoTyp.
constexpr std::array<const char*, FamPlaInfoTypCount> FamPlaInfoTypNamen = {
    "Schulferien", "sonstige Ferien", "Urlaub 1",    "Urlaub 2",    "Urlaub 3",
    "Urlaub 4",    "Sonstiges 1",     "Sonstiges 2", "Sonstiges 3", "Sonstiges 4",
};

// A column's number of units must lie in 1..MaxTagEinheiten. A stored 0 or a value above the
// maximum raises a read error.
int32_t LiesEinheiten(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 1 || wert > MaxTagEinheiten)
        RaiseReadError();
    return wert;
}

// A place's edge on the unit grid may be 0 as well as MaxTagEinheiten, so the range is
// 0..MaxTagEinheiten.
int32_t LiesEinheit(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > MaxTagEinheiten)
        RaiseReadError();
    return wert;
}

}  // namespace

void FillFamPlaInfoTypen(TStringList& Strings)
{
    // Add returns the new line's index, and SetNumber tags that line with the kind's ordinal i.
    for (int32_t i = 0; i < FamPlaInfoTypCount; ++i)
        Strings.SetNumber(Strings.Add(QString::fromUtf8(FamPlaInfoTypNamen[size_t(i)])), i);
}

int32_t ReadPlanerAnzahl(TReader& Reader)
{
    // A column or row record takes more than four bytes.
    const int32_t anzahl = Reader.ReadCount(4);
    // A planner needs at least one entry, so a stored count of 0 is rejected.
    if (anzahl < 1)
        RaiseReadError();
    return anzahl;
}

// ------------------------------------------------------------- cell place

void TFamPlaZellInfo::Assign(const TFamPlaZellInfo& Source)
{
    FAnzeigen = Source.FAnzeigen;
    FZelle = Source.FZelle;
}

void TFamPlaZellInfo::Read(TReader& Reader)
{
    // Same order as Write: the flag, then Left, Top, Right, Bottom, each coordinate checked by
    // LiesEinheit.
    FAnzeigen = Reader.ReadBoolean();
    FZelle.Left = LiesEinheit(Reader);
    FZelle.Top = LiesEinheit(Reader);
    FZelle.Right = LiesEinheit(Reader);
    FZelle.Bottom = LiesEinheit(Reader);
}

void TFamPlaZellInfo::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteInteger(FZelle.Left);
    Writer.WriteInteger(FZelle.Top);
    Writer.WriteInteger(FZelle.Right);
    Writer.WriteInteger(FZelle.Bottom);
}

// ----------------------------------------------------------------- column

TFamPlaSpalte::TFamPlaSpalte()
    : FUebFont(std::make_unique<TFontInfo>()),
      FUebFuellung(std::make_unique<TFillInfo>(ARGB(0xFFB0E0E6), false, frtReadFirst)),
      FZellFont(std::make_unique<TFontInfo>())
{
    // The array starts out with null pointers. Filling every slot here lets GetZellInfo, Assign,
    // Read and Write dereference any kind without checking.
    for (auto& info : FZellInfos)
        info = std::make_unique<TFamPlaZellInfo>();
}

// Delegating first gives the fonts, fill and cell places their objects, which Assign then copies
// into.
TFamPlaSpalte::TFamPlaSpalte(const TFamPlaSpalte& Source) : TFamPlaSpalte() { Assign(Source); }

TFamPlaSpalte::TFamPlaSpalte(TReader& Reader) : TFamPlaSpalte() { Read(Reader); }

TFamPlaSpalte::~TFamPlaSpalte() = default;

void TFamPlaSpalte::Assign(const TFamPlaSpalte& Source)
{
    // Guards against self-assignment.
    if (&Source == this)
        return;
    FUebText = Source.FUebText;
    FUebFont->Assign(*Source.FUebFont);
    // The fill is copied through Copy, which takes a pointer.
    FUebFuellung->Copy(Source.FUebFuellung.get());
    FZellFont->Assign(*Source.FZellFont);
    FVerwGruppe = Source.FVerwGruppe;
    FGruppeID = Source.FGruppeID;
    // Both arrays hold FamPlaInfoTypCount entries, so each kind is copied onto the same kind.
    for (size_t i = 0; i < FZellInfos.size(); ++i)
        FZellInfos[i]->Assign(*Source.FZellInfos[i]);
    FHorzEinheiten = Source.FHorzEinheiten;
    FVertEinheiten = Source.FVertEinheiten;
}

TTerminGruppe* TFamPlaSpalte::Gruppe() const
{
    // The group is looked up by id on every call; with no group list the result is null.
    return TerminGruppen ? TerminGruppen->GetGruppe(FGruppeID) : nullptr;
}

// Null stores id 0.
void TFamPlaSpalte::SetGruppe(const TTerminGruppe* Value) { FGruppeID = Value ? Value->IntID() : 0; }

void TFamPlaSpalte::UpdateUsedResources() { FUebFuellung->UpdateUsedStruktur(); }

void TFamPlaSpalte::Read(TReader& Reader)
{
    FUebText = Reader.ReadString();
    FUebFont->Read(Reader);
    FUebFuellung->Read(Reader);
    FZellFont->Read(Reader);
    FVerwGruppe = Reader.ReadBoolean();
    FGruppeID = Reader.ReadInteger();
    for (auto& info : FZellInfos)
        info->Read(Reader);
    // The unit counts come after the cell places and must lie in 1..MaxTagEinheiten.
    FHorzEinheiten = LiesEinheiten(Reader);
    FVertEinheiten = LiesEinheiten(Reader);
}

void TFamPlaSpalte::Write(TWriter& Writer) const
{
    Writer.WriteString(FUebText);
    FUebFont->Write(Writer);
    FUebFuellung->Write(Writer);
    FZellFont->Write(Writer);
    Writer.WriteBoolean(FVerwGruppe);
    Writer.WriteInteger(FGruppeID);
    for (const auto& info : FZellInfos)
        info->Write(Writer);
    Writer.WriteInteger(FHorzEinheiten);
    Writer.WriteInteger(FVertEinheiten);
}

// ---------------------------------------------------------------- planner

TFamPlanerInfos::TFamPlanerInfos()
    : TPlanerInfosBasis(10, 50, 10, 300),
      FZeiFuellung(std::make_unique<TZellFuellung>()),
      FSpKopfFont(std::make_unique<TFontInfo>()),
      FSpKFuellung(std::make_unique<TFillInfo>(ARGB(0xFFD8BFD8), false, frtReadFirst))
{
    // The planner starts with four default columns.
    SetCount(4);
}

TFamPlanerInfos::~TFamPlanerInfos() = default;

void TFamPlanerInfos::Assign(const TFamPlanerInfos& Source)
{
    if (&Source == this)
        return;
    // The columns are copied first, then the base settings, then this planner's own fields. The
    // working sizes FAktDatWidth, FAktMonWidth and FAktSpKHeight are not copied.
    FSpalten.Assign(Source.FSpalten);
    AssignBasis(Source);
    FZeigeMonat = Source.FZeigeMonat;
    FZeiFuellen = Source.FZeiFuellen;
    FZeiFuellung->Assign(*Source.FZeiFuellung);
    FSpKopfFont->Assign(*Source.FSpKopfFont);
    FSpKHorzAusr = Source.FSpKHorzAusr;
    FSpKVertAusr = Source.FSpKVertAusr;
    FSpKGroesse = Source.FSpKGroesse;
    FSpKRelativ = Source.FSpKRelativ;
    FSpKFest = Source.FSpKFest;
    FSpKFuellung->Copy(Source.FSpKFuellung.get());
    FZeigeJahr = Source.FZeigeJahr;
    FJahrHorzAusr = Source.FJahrHorzAusr;
    FJahrVertAusr = Source.FJahrVertAusr;
}

void TFamPlanerInfos::UpdateUsedResources()
{
    // The row fill counts only while it is switched on. The month fill and the header fill are
    // always counted.
    if (FZeiFuellen)
        FZeiFuellung->UpdateUsedResources();
    FMonFuellung->UpdateUsedStruktur();
    FSpKFuellung->UpdateUsedStruktur();
    for (const auto& spalte : FSpalten)
        spalte->UpdateUsedResources();
}

void TFamPlanerInfos::Read(TReader& Reader)
{
    // The order must match Write exactly. The display mode goes through ReadOrdinal with
    // FamPlaZeigeMonatCount, which bounds it by the enum's size.
    FMonate = ReadPlanerMonate(Reader);
    FZeigeMonat = TFamPlaZeigeMonat(ReadOrdinal(Reader, FamPlaZeigeMonatCount));
    ReadGroessen(Reader);
    FZeiFuellen = Reader.ReadBoolean();
    FZeiFuellung->Read(Reader);
    FSpKopfFont->Read(Reader);
    FSpKHorzAusr = ReadPlanerAusrichtung(Reader, true);
    FSpKVertAusr = ReadPlanerAusrichtung(Reader, false);
    FSpKGroesse = ReadSpZeGroesse(Reader);
    FSpKRelativ = ReadPlanerLaenge(Reader);
    FSpKFest = ReadPlanerLaenge(Reader);
    FSpKFuellung->Read(Reader);
    FZeigeJahr = Reader.ReadBoolean();
    FJahrHorzAusr = ReadPlanerAusrichtung(Reader, true);
    FJahrVertAusr = ReadPlanerAusrichtung(Reader, false);
    ReadTrennlinien(Reader);
    // The columns come last. Reading them replaces the columns already present.
    FSpalten.Read(Reader);
}

void TFamPlanerInfos::Write(TWriter& Writer) const
{
    // Each enum is written as a plain integer, in the order Read expects.
    Writer.WriteInteger(FMonate);
    Writer.WriteInteger(int32_t(FZeigeMonat));
    WriteGroessen(Writer);
    Writer.WriteBoolean(FZeiFuellen);
    FZeiFuellung->Write(Writer);
    FSpKopfFont->Write(Writer);
    Writer.WriteInteger(int32_t(FSpKHorzAusr));
    Writer.WriteInteger(int32_t(FSpKVertAusr));
    Writer.WriteInteger(int32_t(FSpKGroesse));
    Writer.WriteFloat(FSpKRelativ);
    Writer.WriteFloat(FSpKFest);
    FSpKFuellung->Write(Writer);
    Writer.WriteBoolean(FZeigeJahr);
    Writer.WriteInteger(int32_t(FJahrHorzAusr));
    Writer.WriteInteger(int32_t(FJahrVertAusr));
    WriteTrennlinien(Writer);
    FSpalten.Write(Writer);
}
