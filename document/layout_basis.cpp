/*
 * Reads and writes the layout record across layout versions, computes the sheet, print and bleed
 * rectangles, and implements the sheet kind that owns its pages. TLayoutBasis::_Read or _ReadPrint
 * leads into ReadValues, which branches on the global LayoutVersion. Up to 12 it reads the old
 * area record, and later versions read a field list. Pages then come either from sheet kind 0
 * directly (up to 27) or from true-flagged records matched to FBlattArten by position. Writing
 * always emits the newest form. Most operations fan out over FBlattArten and each sheet kind's
 * FSeiten, so the tree must be built before a record is read.
 */
#include "document/layout_basis.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "document/layout_lengths.h"
#include "document/layout_progress.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <algorithm>

void SkipPreviewImage(TReader& Reader)
{
    if (Reader.ReadBoolean())
        Reader.SkipValue();
}

// ------------------------------------------------------------------ layout

TLayoutBasis::TLayoutBasis()
    : FFontInfo(std::make_unique<TFontInfo>()), FRaender(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
    // Runs after the initializer list has made FFontInfo, which SetDefault uses. Width and height
    // stay 0, so IsDefault holds until a size is set.
    TLayoutBasis::SetDefault();
}

TLayoutBasis::~TLayoutBasis() = default;

// The base leaves Rect unchanged.
void TLayoutBasis::AdjustOuterRect(TGPRectF&, TAnschnSeiten) {}

std::unique_ptr<TLayoutBlatt> TLayoutBasis::CreateBlatt(TBlattArt BlattArt)
{
    return std::make_unique<TLayoutBlatt>(this, BlattArt);
}

std::unique_ptr<TLayoutBereich> TLayoutBasis::CreateBereich()
{
    // Type 0, placed on page 0 of sheet kind 0 (null when that page does not exist), image index
    // 0, with empty icon name and name.
    return std::make_unique<TLayoutBereich>(0, GetSeite(0), 0, QString(), QString());
}

void TLayoutBasis::_ReadV2(TReader&) {}

void TLayoutBasis::_ReadV12(TReader& Reader)
{
    {
        // The temporary area only parses the old record; its size, font and fill are taken over,
        // and it is freed at the end of this block.
        const std::unique_ptr<TLayoutBereich> temp = CreateBereich();
        temp->_ReadV12(Reader);
        FBreite = temp->Breite();
        FHoehe = temp->Hoehe();
        FFontInfo->Assign(temp->DefinedFontInfo());
        if (TLayoutBasisSeite* seite = GetSeite(0)) {
            seite->Fuellung().Copy(&temp->Fuellung());
            seite->SetFontInfo(temp->DefinedFontInfo());
        }
    }
    // After the layout part, each area of that page reads its own old record in list order.
    if (TLayoutBasisSeite* seite = GetSeite(0))
        for (int32_t i = 0; i < seite->AnzahlBereiche(); ++i)
            seite->Bereiche(i)->_ReadV12(Reader);
}

void TLayoutBasis::_ReadV27(TReader& Reader)
{
    // Only sheet kind 0 reads pages here; other sheet kinds keep their current values.
    if (TLayoutBlatt* blatt = GetBlatt(0))
        for (int32_t i = 0; i < blatt->AnzSeiten(); ++i)
            blatt->Seiten(i)->_Read(Reader);
}

void TLayoutBasis::ReadBlattArten(TReader& Reader)
{
    size_t n = 0;
    // Each record starts with true and ends the list at false, as WriteBlattArten writes it. Fewer
    // records than sheet kinds leave the remaining ones untouched.
    while (Reader.ReadBoolean()) {
        // The stored kind number is read and dropped, not compared with FBlattArten[n].
        Reader.ReadInteger();
        // Records are matched to sheet kinds by position; one too many is
        // a damaged file.
        if (n >= FBlattArten.size())
            RaiseReadError();
        FBlattArten[n]->_Read(Reader);
        ++n;
    }
}

void TLayoutBasis::ReadValues(TReader& Reader)
{
    // Version steps: up to 12 the old record only; from 13 size and font; from 20 the bleed; from
    // 21 the add-bleed flag; from 24 printer, formats and cut marks; from 27 the sheet-size flag.
    // For example, version 24 reads everything up to the cut-mark colour, then pages via _ReadV27.
    if (LayoutVersion <= 12) {
        _ReadV12(Reader);
        return;
    }
    FBreite = ReadLayoutLength(Reader);
    FHoehe = ReadLayoutLength(Reader);
    FFontInfo->Read(Reader);
    if (LayoutVersion >= 20) {
        FAnschnitte = Reader.ReadBoolean();
        FAnschnLinks = ReadLayoutLength(Reader);
        FAnschnRechts = ReadLayoutLength(Reader);
        FAnschnOben = ReadLayoutLength(Reader);
        FAnschnUnten = ReadLayoutLength(Reader);
    }
    if (LayoutVersion >= 21)
        FAddAnschnitte = Reader.ReadBoolean();
    if (LayoutVersion >= 24) {
        // Before version 27 the flag is set to false rather than left at its default of true.
        FAvailSheetSizes = LayoutVersion >= 27 ? Reader.ReadBoolean() : false;
        FSelDrucker = Reader.ReadString();
        FSelBlattFormat = TSheetSize(ReadOrdinal(Reader, SheetSizeCount));
        FAktBlattFormat = TSheetSize(ReadOrdinal(Reader, SheetSizeCount));
        FSchnittmarken = Reader.ReadBoolean();
        // Read as a 64-bit integer and cut to its low 32 bits; WriteValues writes it back through
        // WriteInteger.
        FSchnittmFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    }
    if (LayoutVersion <= 27)
        _ReadV27(Reader);
    else
        ReadBlattArten(Reader);
}

void TLayoutBasis::WriteBlattArten(TWriter& Writer) const
{
    // Each sheet kind writes its true flag, kind number and pages; the closing false ends
    // ReadBlattArten's loop.
    for (const auto& blatt : FBlattArten)
        blatt->_Write(Writer);
    Writer.WriteBoolean(false);
}

void TLayoutBasis::WriteValues(TWriter& Writer) const
{
    // Always the newest field order, matching ReadValues' path from version 28 on.
    Writer.WriteFloat(FBreite);
    Writer.WriteFloat(FHoehe);
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FAnschnitte);
    Writer.WriteFloat(FAnschnLinks);
    Writer.WriteFloat(FAnschnRechts);
    Writer.WriteFloat(FAnschnOben);
    Writer.WriteFloat(FAnschnUnten);
    Writer.WriteBoolean(FAddAnschnitte);
    Writer.WriteBoolean(FAvailSheetSizes);
    Writer.WriteString(FSelDrucker);
    Writer.WriteInteger(int32_t(FSelBlattFormat));
    Writer.WriteInteger(int32_t(FAktBlattFormat));
    Writer.WriteBoolean(FSchnittmarken);
    Writer.WriteInteger(uint32_t(FSchnittmFarbe));
    WriteBlattArten(Writer);
}

void TLayoutBasis::SetSelBlattFormat(TSheetSize Value)
{
    // An unchanged value also leaves FAktBlattFormat alone, so a format set by SetAktBlattFormat
    // survives. A new value resets both fields.
    if (Value == FSelBlattFormat)
        return;
    FSelBlattFormat = Value;
    FAktBlattFormat = Value;
}

bool TLayoutBasis::_Read(TReader& Reader)
{
    try {
        // Up to version 2 only the _ReadV2 hook runs, and the base version reads nothing.
        if (LayoutVersion <= 2)
            _ReadV2(Reader);
        else
            ReadValues(Reader);
    } catch (...) {
        return false;
    }
    return true;
}

void TLayoutBasis::FillBereiche(TStringList&) {}

void TLayoutBasis::FillBereiche(TBlattArt BlattArt, TStringList& Strings)
{
    // The list is cleared even when the page does not exist. Each entry carries the area pointer,
    // which the page still owns.
    Strings.Clear();
    if (TLayoutBasisSeite* seite = GetSeite(BlattArt, 0))
        for (int32_t i = 0; i < seite->AnzahlBereiche(); ++i)
            Strings.AddObject(seite->Bereiche(i)->Name(), seite->Bereiche(i));
}

void TLayoutBasis::Assign(const TLayoutBasis& Source)
{
    FBreite = Source.FBreite;
    FHoehe = Source.FHoehe;
    FAnschnitte = Source.FAnschnitte;
    FAnschnLinks = Source.FAnschnLinks;
    FAnschnRechts = Source.FAnschnRechts;
    FAnschnOben = Source.FAnschnOben;
    FAnschnUnten = Source.FAnschnUnten;
    FAddAnschnitte = Source.FAddAnschnitte;
    FSchnittmarken = Source.FSchnittmarken;
    FSchnittmFarbe = Source.FSchnittmFarbe;
    FAvailSheetSizes = Source.FAvailSheetSizes;
    FSelDrucker = Source.FSelDrucker;
    FSelBlattFormat = Source.FSelBlattFormat;
    FAktBlattFormat = Source.FAktBlattFormat;
    FFontInfo->Assign(*Source.FFontInfo);
    // The margin path is emptied first, so Source's figures replace the old ones instead of being
    // added to them.
    FRaender->Reset();
    FRaender->AddPath(*Source.FRaender, false);
}

// Both shorter overloads use sheet kind 0.
TLayoutBereich* TLayoutBasis::GetBereich(TBereichTyp Bereich) { return GetBereich(0, 0, Bereich); }

TLayoutBereich* TLayoutBasis::GetBereich(int32_t SeitenIdx, TBereichTyp Bereich)
{
    return GetBereich(0, SeitenIdx, Bereich);
}

TLayoutBereich* TLayoutBasis::GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, TBereichTyp Bereich)
{
    const TLayoutBasisSeite* seite = GetSeite(BlattArt, SeitenIdx);
    // The area type serves directly as the list index; a type beyond the list gives null.
    return seite ? seite->Bereiche(Bereich) : nullptr;
}

// A zero in either dimension counts, and the constructor leaves both at 0.
bool TLayoutBasis::IsDefault() const { return FBreite == 0 || FHoehe == 0; }

// Size and FAktBlattFormat are not touched. Bleed defaults to 50 on each side, which is 5 mm in
// tenths of a millimetre.
void TLayoutBasis::SetDefault()
{
    FFontInfo->SetDefault();
    FAnschnitte = false;
    FAnschnLinks = 50.0f;
    FAnschnRechts = 50.0f;
    FAnschnOben = 50.0f;
    FAnschnUnten = 50.0f;
    FAddAnschnitte = true;
    FSchnittmarken = true;
    FSchnittmFarbe = 0xFFC0C0C0;
    FAvailSheetSizes = true;
    FSelDrucker = LayoutPrinter().PrinterName();
    FSelBlattFormat = ssUnknown;
}

void TLayoutBasis::ReadLayer(TReader& Reader)
{
    // ReadLayer and WriteLayer walk sheet kinds and pages in the same order, so layer data only
    // lines up with an identically built tree.
    for (const auto& blatt : FBlattArten)
        blatt->ReadLayer(Reader);
}

void TLayoutBasis::Reset()
{
    for (const auto& blatt : FBlattArten)
        blatt->Reset();
}

void TLayoutBasis::UpdateUsedResources()
{
    for (const auto& blatt : FBlattArten)
        blatt->UpdateUsedResources();
}

void TLayoutBasis::WriteLayer(TWriter& Writer) const
{
    for (const auto& blatt : FBlattArten)
        blatt->WriteLayer(Writer);
}

// Freeing the sheet kinds also frees their pages.
void TLayoutBasis::Clear() { FBlattArten.clear(); }

TLayoutBlatt* TLayoutBasis::AddBlattArt(TBlattArt BlattArt)
{
    // Every sheet kind has the same ordering key, and a new one goes
    // before the first whose key is not smaller: at the front.
    FBlattArten.insert(FBlattArten.begin(), CreateBlatt(BlattArt));
    // The newest sheet kind becomes index 0, so BlattArten(0) is the last one added.
    return FBlattArten.front().get();
}

TLayoutBlatt* TLayoutBasis::GetBlatt(TBlattArt BlattArt) const
{
    // Linear search; with duplicate kinds the most recently added one wins because of
    // AddBlattArt's front insertion.
    for (const auto& blatt : FBlattArten)
        if (blatt->BlattArt() == BlattArt)
            return blatt.get();
    return nullptr;
}

TLayoutBlatt* TLayoutBasis::BlattArten(int32_t Index) const
{
    if (Index < 0 || Index >= AnzBlattArten())
        return nullptr;
    return FBlattArten[size_t(Index)].get();
}

TLayoutBasisSeite* TLayoutBasis::GetSeite(int32_t SeitenIdx) const { return GetSeite(0, SeitenIdx); }

TLayoutBasisSeite* TLayoutBasis::GetSeite(TBlattArt BlattArt, int32_t SeitenIdx) const
{
    const TLayoutBlatt* blatt = GetBlatt(BlattArt);
    return blatt ? blatt->Seiten(SeitenIdx) : nullptr;
}

void TLayoutBasis::SetFontInfo(const TFontInfo& Value) { FFontInfo->Assign(Value); }

float TLayoutBasis::DruckBreite() const
{
    // Example: width 2100 with 50 bleed on left and right gives 2000; with bleed off it gives
    // 2100.
    return FAnschnitte ? FBreite - FAnschnLinks - FAnschnRechts : FBreite;
}

float TLayoutBasis::DruckHoehe() const { return FAnschnitte ? FHoehe - FAnschnOben - FAnschnUnten : FHoehe; }

float TLayoutBasis::GetAnschnittLinks() const { return FAnschnitte ? FAnschnLinks : 0; }
float TLayoutBasis::GetAnschnittRechts() const { return FAnschnitte ? FAnschnRechts : 0; }
float TLayoutBasis::GetAnschnittOben() const { return FAnschnitte ? FAnschnOben : 0; }
float TLayoutBasis::GetAnschnittUnten() const { return FAnschnitte ? FAnschnUnten : 0; }

TGPRectF TLayoutBasis::GetPageRect() const { return MakeRectF(0, 0, FBreite, FHoehe); }

// Placed at the origin, unlike GetBlattRect, which offsets by the bleed.
TGPRectF TLayoutBasis::GetPrintRect() const { return MakeRectF(0, 0, DruckBreite(), DruckHoehe()); }

TGPRectF TLayoutBasis::GetBlattRect() const
{
    // Example: 2100 x 2970 with 50 on every side gives (50, 50, 2000, 2870).
    if (FAnschnitte)
        return MakeRectF(FAnschnLinks, FAnschnOben, DruckBreite(), DruckHoehe());
    return MakeRectF(0, 0, FBreite, FHoehe);
}

// The split is at half the height: for 2970, the top half spans 0 to 1485 and the bottom half
// spans 1485 to 2970.
TGPRectF TLayoutBasis::SeitenHaelfteOben() const { return MakeRectF(0, 0, FBreite, FHoehe / 2); }

TGPRectF TLayoutBasis::SeitenHaelfteUnten() const { return MakeRectF(0, FHoehe / 2, FBreite, FHoehe / 2); }

void TLayoutBasis::SubAnschnitte(TGPRectF& Rect, TAnschnSeiten Sides, bool Gedreht) const
{
    // Without bleed Rect stays unchanged, whatever Sides holds.
    if (!FAnschnitte)
        return;
    // Unturned, the left and top bleed move the origin and shrink the rect, while right and bottom
    // only shrink it. Turned, right and bottom take the origin role. Example: turned, {asRechts},
    // right bleed 30, X 0 and Width 1000 becomes X 30 and Width 970.
    if (!Gedreht) {
        if (Sides.Contains(asLinks)) {
            Rect.X += FAnschnLinks;
            Rect.Width -= FAnschnLinks;
        }
        if (Sides.Contains(asRechts))
            Rect.Width -= FAnschnRechts;
        if (Sides.Contains(asOben)) {
            Rect.Y += FAnschnOben;
            Rect.Height -= FAnschnOben;
        }
        if (Sides.Contains(asUnten))
            Rect.Height -= FAnschnUnten;
    } else {
        if (Sides.Contains(asRechts)) {
            Rect.X += FAnschnRechts;
            Rect.Width -= FAnschnRechts;
        }
        if (Sides.Contains(asLinks))
            Rect.Width -= FAnschnLinks;
        if (Sides.Contains(asUnten)) {
            Rect.Y += FAnschnUnten;
            Rect.Height -= FAnschnUnten;
        }
        if (Sides.Contains(asOben))
            Rect.Height -= FAnschnOben;
    }
}

int32_t TLayoutBasis::AnzAlleLayer() const
{
    // The sum of the layer counts of every page in every sheet kind.
    int32_t n = 0;
    for (const auto& blatt : FBlattArten)
        n += blatt->AnzAlleLayer();
    return n;
}

void TLayoutBasis::RemoveImagePathInfos()
{
    for (const auto& blatt : FBlattArten)
        blatt->RemoveImagePathInfos();
}

bool TLayoutBasis::_ReadPrint(TReader& Reader)
{
    bool ok = true;
    try {
        // Unlike _Read, this reads ReadValues at any version, including 2 and below.
        ReadValues(Reader);
    } catch (...) {
        ok = false;
    }
    // Progress is reported with the reader position even after a failed read.
    LayoutFortschritt(Reader.Position());
    return ok;
}

void TLayoutBasis::_Write(TWriter& Writer) const { WriteValues(Writer); }

// The print form writes exactly the same record as _Write.
void TLayoutBasis::_WritePrint(TWriter& Writer) const { WriteValues(Writer); }

// --------------------------------------------------------------- sheet kind

TLayoutBlatt::TLayoutBlatt(TLayoutBasis*, TBlattArt BlattArt) : FBlattArt(BlattArt) {}

TLayoutBlatt::~TLayoutBlatt() = default;

void TLayoutBlatt::ReadSeiten(TReader& Reader)
{
    // Before version 28, pages are read by TLayoutBasis::_ReadV27 instead. The flag and kind
    // number have already been consumed by ReadBlattArten, so only pages follow.
    if (LayoutVersion < 28)
        return;
    for (const auto& seite : FSeiten)
        seite->_Read(Reader);
}

void TLayoutBlatt::WriteSeiten(TWriter& Writer) const
{
    // This prefix is what ReadBlattArten consumes before calling _Read; the pages follow in array
    // order.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FBlattArt));
    for (const auto& seite : FSeiten)
        seite->_Write(Writer);
}

bool TLayoutBlatt::_Read(TReader& Reader)
{
    ReadSeiten(Reader);
    // Reports progress after each sheet kind; the result is always true.
    LayoutFortschritt(Reader.Position());
    return true;
}

void TLayoutBlatt::_Write(TWriter& Writer) const { WriteSeiten(Writer); }

void TLayoutBlatt::Reset() { SetDefaultValues(); }

TLayoutBasisSeite* TLayoutBlatt::Seiten(int32_t Index) const
{
    if (Index < 0 || Index >= AnzSeiten())
        return nullptr;
    return FSeiten[size_t(Index)].get();
}

void TLayoutBlatt::AddSeite(std::unique_ptr<TLayoutBasisSeite> Seite)
{
    // A null page is ignored.
    if (Seite)
        FSeiten.push_back(std::move(Seite));
}

std::unique_ptr<TLayoutBasisSeite> TLayoutBlatt::DelSeite(TLayoutBasisSeite* Seite)
{
    const auto it = std::find_if(FSeiten.begin(), FSeiten.end(), [Seite](const auto& s) { return s.get() == Seite; });
    // A null argument or a page not owned by this sheet kind gives null and leaves the array
    // unchanged.
    if (Seite == nullptr || it == FSeiten.end())
        return nullptr;
    std::unique_ptr<TLayoutBasisSeite> removed = std::move(*it);
    const auto from = FSeiten.erase(it);
    // The following pages get their new positions. Example: removing index 1 of 4 turns the old 2
    // and 3 into 1 and 2.
    for (auto i = from; i != FSeiten.end(); ++i)
        (*i)->FIndex = int32_t(i - FSeiten.begin());
    return removed;
}

void TLayoutBlatt::ClearSeiten() { ClearSeiten(0); }

void TLayoutBlatt::ClearSeiten(int32_t FromIdx)
{
    // FromIdx is clamped to 0..AnzSeiten: a negative value clears all pages, and one beyond the
    // count clears none. Example: 5 pages with FromIdx 3 deletes the objects of pages 3 and 4 and
    // keeps 3 pages.
    const size_t from = size_t(std::clamp(FromIdx, 0, AnzSeiten()));
    for (size_t i = from; i < FSeiten.size(); ++i)
        FSeiten[i]->DelFelder();
    FSeiten.resize(from);
}

void TLayoutBlatt::ClearSeiten(int32_t FromIdx, TLayer* CopyToLayer)
{
    const size_t from = size_t(std::clamp(FromIdx, 0, AnzSeiten()));
    // Same clamp; the objects move to CopyToLayer before their pages are freed.
    for (size_t i = from; i < FSeiten.size(); ++i)
        FSeiten[i]->MoveFelderTo(CopyToLayer);
    FSeiten.resize(from);
}

TLayoutBereich* TLayoutBlatt::GetBereich(TBereichTyp Bereich) const
{
    // Only the first page is consulted; null when the sheet kind has no pages.
    const TLayoutBasisSeite* seite = Seiten(0);
    return seite ? seite->Bereiche(Bereich) : nullptr;
}

int32_t TLayoutBlatt::AnzAlleLayer() const
{
    int32_t n = 0;
    for (const auto& seite : FSeiten)
        n += seite->AnzLayer();
    return n;
}

void TLayoutBlatt::ReadLayer(TReader& Reader)
{
    for (const auto& seite : FSeiten)
        seite->ReadLayer(Reader);
}

void TLayoutBlatt::WriteLayer(TWriter& Writer) const
{
    for (const auto& seite : FSeiten)
        seite->WriteLayer(Writer);
}

void TLayoutBlatt::SetDefaultValues()
{
    for (const auto& seite : FSeiten)
        seite->SetDefaultValues();
}

void TLayoutBlatt::UpdateUsedResources()
{
    for (const auto& seite : FSeiten)
        seite->UpdateUsedResources();
}

void TLayoutBlatt::RemoveImagePathInfos()
{
    for (const auto& seite : FSeiten)
        seite->RemoveImagePathInfos();
}
