/*
 * Keeps the pictures given to holidays and special days in one global list sorted by holiday id,
 * and reads, writes, copies and paints them. A picture holds metafile bytes from which a drawable
 * image is built, a picture description painted by TBildInfos, or both; the symbol flag chooses
 * which one is painted. Pictures refer to their holiday only by id and look it up in the global
 * Feiertage list each time. As a result, pictures whose holiday is gone are not painted, are
 * dropped on reading and are left out on writing. InitFeierBilder creates the list before use, and
 * DoneFeierBilder frees it.
 */
#include "calendar/feier_bilder.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/layout_feiertage.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <algorithm>

std::unique_ptr<TFeierBilder> FeierBilder;

void InitFeierBilder() { FeierBilder = std::make_unique<TFeierBilder>(); }

void DoneFeierBilder() { FeierBilder.reset(); }

namespace {

// Copies the bytes into a new stream positioned at 0, so the copy can be read from the start. Null
// gives null.
std::unique_ptr<TMemoryStream> KopieDerBytes(const TMemoryStream* Quelle)
{
    if (!Quelle)
        return nullptr;
    auto kopie = std::make_unique<TMemoryStream>();
    kopie->WriteBytes(Quelle->Bytes());
    kopie->SetPosition(0);
    return kopie;
}

// The largest rectangle of the aspect Breite : Hoehe in OutRect, placed
// on each axis by its alignment.
TGPRectF Eingepasst(const TGPRectF& OutRect, float Breite, float Hoehe, TRectAlign HAlign, TRectAlign VAlign)
{
    // The smaller scale makes the rectangle fit both ways. For example, OutRect 200×100 and a
    // 50×50 image give faktor min(4, 2) = 2, so the result is 100×100; centred horizontally, it
    // starts at X + 50.
    const float faktor = std::min(OutRect.Width / Breite, OutRect.Height / Hoehe);
    const float w = Breite * faktor, h = Hoehe * faktor;
    const auto lage = [](TRectAlign Align, float Start, float Frei) {
        // raNear uses the start, raCenter adds half the free space, and any other alignment adds
        // all of it.
        return Align == raNear ? Start : Align == raCenter ? Start + Frei / 2 : Start + Frei;
    };
    return TGPRectF(lage(HAlign, OutRect.X, OutRect.Width - w), lage(VAlign, OutRect.Y, OutRect.Height - h), w, h);
}

}  // namespace

// ---------------------------------------------------------------- picture

TFeierBild::TFeierBild(int32_t IntID) : FIntID(IntID) {}

// The id is 0 until Read overwrites it from the stream.
TFeierBild::TFeierBild(TReader& Reader) : FIntID(0) { Read(Reader); }

TFeierBild::TFeierBild(const TFeierBild& Source) : TObject(), FIntID(0) { Assign(Source); }

TFeierBild::~TFeierBild() = default;

void TFeierBild::Assign(const TFeierBild& Source)
{
    FIntID = Source.FIntID;
    FSymbol = Source.FSymbol;
    // The bytes, image and picture description are each copied, so the copy shares no object with
    // Source.
    FEMFImage = KopieDerBytes(Source.FEMFImage.get());
    FImage = Source.FImage ? Source.FImage->Clone() : nullptr;
    SetBildInfos(Source.FBildInfos.get());
}

// Null when there is no holiday list or the id is no longer in it.
TFeiertagInfo* TFeierBild::Feiertag() const { return Feiertage ? Feiertage->GetInfo(FIntID) : nullptr; }

void TFeierBild::SetFeiertag(const TFeiertagInfo* Info) { FIntID = Info ? Info->IntID() : 0; }

void TFeierBild::SetBildInfos(const TBildInfos* Value)
{
    if (!Value) {
        FBildInfos.reset();
        return;
    }
    // An existing description object is reused and assigned into.
    if (!FBildInfos)
        FBildInfos = std::make_unique<TBildInfos>();
    FBildInfos->Assign(*Value);
}

void TFeierBild::SetEMFImage(const TMemoryStream* Value)
{
    FEMFImage = KopieDerBytes(Value);
    MacheImage();
}

// Any old image is dropped first, so without bytes, or with bytes that do not form a usable
// metafile, FImage stays null while the bytes are kept.
void TFeierBild::MacheImage()
{
    FImage.reset();
    if (!FEMFImage)
        return;
    FEMFImage->SetPosition(0);
    auto bild = std::make_unique<TGPMetafile>(*FEMFImage);
    // The position is reset after loading as well, so a later Write or a new load reads the bytes
    // from the start.
    FEMFImage->SetPosition(0);
    // Only a metafile with positive width and height is kept. Eingepasst divides by these sizes,
    // so they must not be 0.
    if (bild->GetType() == ImageTypeMetafile && bild->GetWidth() > 0 && bild->GetHeight() > 0)
        FImage = std::move(bild);
}

void TFeierBild::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign,
                           TRectAlign VAlign) const
{
    if (!Feiertag())
        return;
    // The symbol flag decides alone: with the flag set but no image, nothing is painted, even if a
    // picture description exists.
    if (FSymbol) {
        if (FImage)
            Graphics.DrawImage(FImage.get(), Eingepasst(OutRect, float(FImage->GetWidth()),
                                                        float(FImage->GetHeight()), HAlign, VAlign));
    } else if (FBildInfos) {
        FBildInfos->PaintBild(Graphics, OutRect, HAlign, VAlign, 0);
    }
}

void TFeierBild::Read(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FSymbol = Reader.ReadBoolean();
    // The bytes are dropped before the flag is read, so a stored false leaves none from an earlier
    // state.
    FEMFImage.reset();
    if (Reader.ReadBoolean()) {
        ReadMemoryStream(Reader, FEMFImage);
        // Raises a read error when the flag promised bytes but none could be read.
        if (!FEMFImage)
            RaiseReadError();
    }
    // Rebuilds the image from the bytes just read, or clears it.
    MacheImage();
    FBildInfos.reset();
    if (Reader.ReadBoolean())
        FBildInfos = std::make_unique<TBildInfos>(Reader, LayoutVersion, LayoutVersion <= 20, true);
}

void TFeierBild::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteBoolean(FSymbol);
    // Each optional part is written as a presence flag followed by the data, which is the order
    // Read expects.
    Writer.WriteBoolean(FEMFImage != nullptr);
    if (FEMFImage)
        WriteMemoryStream(Writer, *FEMFImage);
    Writer.WriteBoolean(FBildInfos != nullptr);
    if (FBildInfos)
        FBildInfos->Write(Writer);
}

// ------------------------------------------------------------------- list

TFeierBilder::TFeierBilder() = default;

TFeierBilder::~TFeierBilder() = default;

TFeierBild* TFeierBilder::Add(std::unique_ptr<TFeierBild> Bild)
{
    const int32_t id = Bild->IntID();
    // upper_bound places the new picture after any with the same id, which keeps the list sorted.
    // GetFeierBild then finds the first picture of an id.
    const auto pos = std::upper_bound(FIntIDs.begin(), FIntIDs.end(), id,
                                      [](int32_t i, const std::unique_ptr<TFeierBild>& b) { return i < b->IntID(); });
    return FIntIDs.insert(pos, std::move(Bild))->get();
}

void TFeierBilder::Delete(const TFeierBild* Bild)
{
    // Matches by pointer and destroys the picture it removes.
    std::erase_if(FIntIDs, [&](const std::unique_ptr<TFeierBild>& b) { return b.get() == Bild; });
}

void TFeierBilder::Sort()
{
    // The stable sort keeps pictures with equal ids in their present order.
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(),
                     [](const std::unique_ptr<TFeierBild>& a, const std::unique_ptr<TFeierBild>& b) {
                         return a->IntID() < b->IntID();
                     });
}

TFeierBild* TFeierBilder::GetFeierBild(int32_t IntID) const
{
    // The binary search relies on the list being sorted by id, which Add keeps and Sort restores.
    const auto pos = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), IntID,
                                      [](const std::unique_ptr<TFeierBild>& b, int32_t i) { return b->IntID() < i; });
    return pos != FIntIDs.end() && (*pos)->IntID() == IntID ? pos->get() : nullptr;
}

TFeierBild* TFeierBilder::GetFeierBild(uint16_t Tag, uint16_t Monat, uint16_t ZusTag, bool Sondertage) const
{
    if (!Feiertage)
        return nullptr;
    const auto finde = [&](uint16_t T) {
        // FeierStaat selects the country whose holiday or special day falls on that day and month.
        return Sondertage ? Feiertage->GetSondertag(FeierStaat, T, Monat) : Feiertage->GetFeiertag(FeierStaat, T, Monat);
    };
    // The second day's picture first; a second day without one leaves the
    // first day's.
    if (ZusTag != 0)
        if (const TFeiertagInfo* info = finde(ZusTag))
            if (TFeierBild* bild = GetFeierBild(info->IntID()))
                return bild;
    // Reached when ZusTag is 0, has no holiday, or its holiday has no picture.
    const TFeiertagInfo* info = finde(Tag);
    return info ? GetFeierBild(info->IntID()) : nullptr;
}

void TFeierBilder::FillBildInfos(TStringList& Strings, bool Sondertage) const
{
    // Lists only pictures whose holiday still exists and is of the requested kind, each with the
    // picture as its object.
    Strings.Clear();
    for (const auto& bild : FIntIDs) {
        const TFeiertagInfo* info = bild->Feiertag();
        if (info && info->Sondertag() == Sondertage)
            Strings.AddObject(info->Name(), bild.get());
    }
}

void TFeierBilder::FillFeiertage(TStringList& Strings, const TFeiertagInfo* FeiertagInfo, bool Sondertage) const
{
    Strings.Clear();
    if (!Feiertage)
        return;
    for (int i = 0; i < Feiertage->Count(); ++i) {
        TFeiertagInfo* info = Feiertage->Namen(i);
        // Skips holidays of the other kind and those whose country is neither the current one nor
        // st_XY.
        if (info->Sondertag() != Sondertage || (info->Staat() != FeierStaat && info->Staat() != st_XY))
            continue;
        // FeiertagInfo is listed even when it already has a picture; every other holiday is listed
        // only without one.
        if (info == FeiertagInfo || !GetFeierBild(info->IntID()))
            Strings.AddObject(info->Name(), info);
    }
}

void TFeierBilder::Read(TReader& Reader)
{
    // Clears the list first, so reading replaces all pictures.
    Clear();
    // An id, two flags and a flag at the least.
    const int32_t anzahl = Reader.ReadCount(5);
    for (int32_t i = 0; i < anzahl; ++i) {
        auto bild = std::make_unique<TFeierBild>(Reader);
        // A picture of an unknown holiday is not added and is freed at the end of the loop body.
        if (bild->Feiertag())
            Add(std::move(bild));
    }
}

void TFeierBilder::Write(TWriter& Writer) const
{
    // The valid pictures are collected first, so the count written matches the number of pictures
    // that follow.
    std::vector<const TFeierBild*> gueltig;
    for (const auto& bild : FIntIDs)
        if (bild->Feiertag())
            gueltig.push_back(bild.get());
    Writer.WriteInteger(int32_t(gueltig.size()));
    for (const TFeierBild* bild : gueltig)
        bild->Write(Writer);
}
