/*
 * Keeps the holidays and vacation periods, each tied to an appointment group and one of a fixed
 * set of categories. The global list owns its records in a container sorted by group, then start
 * date. The list reads and writes the records through its base list's stream hooks. It answers
 * group and category queries by date and paints matching periods into a cell. It can also import
 * an older file format. A small fixed array type holds per-day holiday infos and streams them in
 * index order.
 */
#include "calendar_data/urlaub.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QFileInfo>

#include <exception>

// Passed to the list base as its file version.
int32_t UrlaubeVersion = 0;
std::unique_ptr<TUrlaube> Urlaube;

namespace {

// Returns -1, 0 or 1 by comparison rather than by subtraction, so large values cannot overflow.
template <class T>
int Vergleiche(T A, T B)
{
    return (A > B) - (A < B);
}

// Sort order of the list: group id first, then start year, month and day. For example, two entries
// of one group starting 5 March and 2 April 2024 tie on the year and are ordered by month.
int NachGruppeUndStart(TUrlaubInfo* A, TUrlaubInfo* B)
{
    if (int r = Vergleiche(A->Gruppe()->IntID(), B->Gruppe()->IntID()))
        return r;
    if (int r = Vergleiche(A->StartJahr(), B->StartJahr()))
        return r;
    if (int r = Vergleiche(A->StartMonat(), B->StartMonat()))
        return r;
    return Vergleiche(A->StartTag(), B->StartTag());
}

QString InfoName(TUrlaubInfo* Info)
{
    return Info->Name();
}

// Raises a read error unless the stored value is a valid category index, 0 to UKategorieAnzahl -
// 1.
TUKategorie KategorieGelesen(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert >= UKategorieAnzahl)
        RaiseReadError();
    return static_cast<TUKategorie>(wert);
}

// Accepts only values that fit 16 bits, so 65536 or -1 raises a read error instead of wrapping.
uint16_t WortGelesen(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > 65535)
        RaiseReadError();
    return static_cast<uint16_t>(wert);
}

}  // namespace

QString UKategorieName(TUKategorie Kategorie)
{
    static const char* const Namen[UKategorieAnzahl] = {
        "Schulferien", "sonstige Ferien", "Urlaub 1",    "Urlaub 2",    "Urlaub 3",
        "Urlaub 4",    "Sonstiges 1",     "Sonstiges 2", "Sonstiges 3", "Sonstiges 4"};
    // Returns an empty string for a value past the table.
    return Kategorie < UKategorieAnzahl ? QString::fromUtf8(Namen[Kategorie]) : QString();
}

// ---------------------------------------------------------------------------
// TUrlaubInfo

TUrlaubInfo::TUrlaubInfo(TTerminGruppe* Gruppe, TUKategorie Kategorie) : FGruppe(Gruppe), FKategorie(Kategorie) {}

// Takes a new group and category, carries over the three name flags, and copies everything else
// through CopyFrom.
TUrlaubInfo::TUrlaubInfo(TTerminGruppe* Gruppe, TUKategorie Kategorie, const TUrlaubInfo& Source)
    : FGruppe(Gruppe), FKategorie(Kategorie), FNameStart(Source.FNameStart), FNameMonat(Source.FNameMonat),
      FNameEnde(Source.FNameEnde)
{
    CopyFrom(Source);
}

TUrlaubInfo::TUrlaubInfo(TReader& Reader)
{
    // The qualified call makes the constructor read exactly this class's fields.
    TUrlaubInfo::Read(Reader);
}

// Reads one record of the older file. The first integer is skipped, the record lands in the
// standard group, and its color is converted from TColor.
std::unique_ptr<TUrlaubInfo> TUrlaubInfo::CreateOld(TReader& Reader)
{
    Reader.ReadInteger();
    const TUKategorie kategorie = KategorieGelesen(Reader);
    auto info = std::make_unique<TUrlaubInfo>(TerminGruppen->Standard(), kategorie);
    info->SetName(Reader.ReadString());
    info->SetStartTag(WortGelesen(Reader));
    info->SetStartMonat(WortGelesen(Reader));
    info->SetStartJahr(WortGelesen(Reader));
    info->SetEndeTag(WortGelesen(Reader));
    info->SetEndeMonat(WortGelesen(Reader));
    info->SetEndeJahr(WortGelesen(Reader));
    info->SetAnzeigen(Reader.ReadBoolean());
    info->SetFarbe(ColorToARGB(static_cast<TColor>(Reader.ReadInteger())));
    // Recalculates the combined start and end once all six day, month and year parts are set.
    info->UpdateStartEnde();
    return info;
}

// Field order must match Write: base fields, then group id, category and the three name flags.
void TUrlaubInfo::Read(TReader& Reader)
{
    TFerienUrlaub::Read(Reader);
    // The group is looked up by its stored id.
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FKategorie = KategorieGelesen(Reader);
    FNameStart = Reader.ReadBoolean();
    FNameMonat = Reader.ReadBoolean();
    FNameEnde = Reader.ReadBoolean();
}

void TUrlaubInfo::Write(TWriter& Writer) const
{
    TFerienUrlaub::Write(Writer);
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteInteger(static_cast<int32_t>(FKategorie));
    Writer.WriteBoolean(FNameStart);
    Writer.WriteBoolean(FNameMonat);
    Writer.WriteBoolean(FNameEnde);
}

// ---------------------------------------------------------------------------
// TUrlaube

TUrlaube::TUrlaube()
    : TKalenderListe(TKalenderListeArt::Urlaube, UrlaubeVersion), FInfos(NachGruppeUndStart, InfoName, true, false)
{
}

TUrlaube::~TUrlaube() = default;

// The raw pointer is taken before the move, because the container then owns the record.
TUrlaubInfo* TUrlaube::AddInfo(std::unique_ptr<TUrlaubInfo> Info)
{
    TUrlaubInfo* info = Info.get();
    FInfos.Add(std::move(Info));
    return info;
}

void TUrlaube::DeleteInfo(TUrlaubInfo* Info)
{
    FInfos.DeleteItem(Info);
}

// Adds to Used without resetting it, so counts from several lists can be summed.
void TUrlaube::CountGruppe(const TTerminGruppe* Gruppe, int32_t& Used) const
{
    for (const TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe)
            ++Used;
}

// Moves the group's entries to the standard group. The list is re-sorted because the group id is
// the first sort key, and it is written only if an entry moved.
void TUrlaube::DeleteGruppe(const TTerminGruppe* Gruppe)
{
    bool verschoben = false;
    for (TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe) {
            info->SetGruppe(TerminGruppen->Standard());
            verschoben = true;
        }
    if (verschoben) {
        FInfos.Sort();
        Write();
    }
}

// Clears Strings first and attaches each matching record as the line's object.
void TUrlaube::FillStrings(TStringList& Strings, const TTerminGruppe* Gruppe, TUKategorie Kategorie) const
{
    Strings.Clear();
    for (TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe && info->Kategorie() == Kategorie)
            Strings.AddObject(info->Name(), info);
}

// Appends to Liste without clearing it.
void TUrlaube::FuelleListe(const TTerminGruppe* Gruppe, TDateTime VonDatum, TDateTime BisDatum,
                           std::vector<TUrlaubInfo*>& Liste)
{
    for (TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe && info->Ueberlappt(VonDatum, BisDatum))
            Liste.push_back(info);
}

bool TUrlaube::IstInUrlaub(const TTerminGruppe* Gruppe, TUKategorie Kategorie, TDateTime Datum)
{
    for (TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe && info->Kategorie() == Kategorie && info->Markiert(Datum))
            return true;
    return false;
}

// An invalid date paints nothing. Every matching entry fills the whole rectangle, so a later
// overlapping entry covers an earlier one. A nonzero AndereFarbe replaces the entry's own color.
void TUrlaube::PaintZeitraum(TGPGraphics& Graphics, const TGPRectF& OutRect, const TTerminGruppe* Gruppe,
                             TUKategorie Kategorie, uint16_t Tag, uint16_t Monat, uint16_t Jahr, uint32_t AndereFarbe)
{
    TDateTime datum = 0;
    if (!TryEncodeDate(Jahr, Monat, Tag, datum))
        return;
    for (TUrlaubInfo* info : FInfos.List())
        if (info->Gruppe() == Gruppe && info->Kategorie() == Kategorie && info->Markiert(datum)) {
            const TGPSolidBrush brush(AndereFarbe != 0 ? AndereFarbe : info->Farbe());
            Graphics.FillRectangle(&brush, OutRect);
        }
}

void TUrlaube::ReadItem(TReader& Reader)
{
    AddInfo(std::make_unique<TUrlaubInfo>(Reader));
}

void TUrlaube::WriteItems(TWriter& Writer)
{
    for (const TUrlaubInfo* info : FInfos.List())
        info->Write(Writer);
}

// Start and end are recomputed after a block is read, and the read result is passed through
// unchanged.
bool TUrlaube::BlockGelesen(bool Gelesen)
{
    for (TUrlaubInfo* info : FInfos.List())
        info->UpdateStartEnde();
    return Gelesen;
}

// Imports the older file if one exists, and returns true when there is none. Sorting is off during
// the import and back on afterwards, so it is restored even when reading fails. Records added
// before a failure stay in the list, and the failure is reported through AlteDateiUnvollstaendig.
bool TUrlaube::DateiFehlt()
{
    const QString pfad = DatenVerzeichnis + QStringLiteral("FerienUrlaub.dcl");
    if (!QFileInfo::exists(pfad))
        return true;
    bool gelesen = false;
    SortierungAus();
    try {
        TFileStream stream(pfad, fmOpenRead);
        TReader reader(stream, 1024);
        // A negative record count counts as damage.
        const int32_t anzahl = reader.ReadInteger();
        if (anzahl < 0)
            RaiseReadError();
        for (int32_t i = 0; i < anzahl; ++i)
            AddInfo(TUrlaubInfo::CreateOld(reader));
        gelesen = true;
    } catch (const std::exception&) {
        gelesen = false;
    }
    SortierungEin();
    // Not written back: the list's file appears when the user saves.
    if (!gelesen)
        AlteDateiUnvollstaendig();
    return gelesen;
}

// ---------------------------------------------------------------------------
// TTagFerienInfos

TTagFerienInfos::TTagFerienInfos()
{
    // Every slot gets its own object, so Assign, Read and Write can use each element without a
    // null check.
    for (auto& item : FItems)
        item = std::make_unique<TTagFerienInfo>();
}

TTagFerienInfos::~TTagFerienInfos() = default;

// Copies element by element into the existing objects. Both arrays have the same fixed size.
void TTagFerienInfos::Assign(const TTagFerienInfos& Source)
{
    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i]->Assign(*Source.FItems[i]);
}

void TTagFerienInfos::Read(TReader& Reader, int32_t DateiVersion)
{
    for (auto& item : FItems)
        item->Read(Reader, DateiVersion);
}

void TTagFerienInfos::Write(TWriter& Writer) const
{
    for (const auto& item : FItems)
        item->Write(Writer);
}

// Creates the global list. DoneUrlaube destroys it, and the global is null until InitUrlaube runs.
void InitUrlaube()
{
    Urlaube = std::make_unique<TUrlaube>();
}

void DoneUrlaube()
{
    Urlaube.reset();
}
