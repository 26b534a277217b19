/*
 * Keeps a picture's filter chain and a cached result built from it. The chain is a source stage,
 * an owned list of effects and an output stage. Every change to the source or to the effect list
 * ends in Invalidate, which drops the cached result, so the next GetOutBitmap rebuilds it through
 * Build. Build runs the source picture through the effects in list order. The preview calls build
 * partial results up to a given effect into a separate bitmap. Reading depends on the file
 * version: newer layouts hold flagged stages and a list of typed effects, while older ones hold a
 * fixed record that a converter, set at start-up, turns into effects.
 */
#include "pictures/image_infos.h"

#include "base/filer.h"
#include "pictures/bild_effekte.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <algorithm>

namespace {

// A function-local static, made on first use, so SetBis35Converter works whatever runs first; one
// converter serves every chain.
TBis35Converter& Converter()
{
    static TBis35Converter converter;
    return converter;
}

}  // namespace

// An empty function is allowed and makes older records add no effects, because the reader tests
// the converter before calling it.
void SetBis35Converter(TBis35Converter Value)
{
    Converter() = std::move(Value);
}

TImageInfos::TImageInfos()
    : FOriginalBild(std::make_unique<TBF_OriginalBild>(this)), FAusgabeBild(std::make_unique<TBF_AusgabeBild>(this))
{
}

// Releases the cached bitmaps first, then the effects, then the source stage and the output stage,
// in that fixed order rather than the reverse declaration order.
TImageInfos::~TImageInfos()
{
    FOutBitmap.reset();
    FEffektBitmap.reset();
    FEffekte.clear();
    FOriginalBild.reset();
    FAusgabeBild.reset();
}

std::unique_ptr<TImageInfos> TImageInfos::Clone() const
{
    // Starts from an empty chain; Assign then copies the stages and clones each effect.
    auto clone = std::make_unique<TImageInfos>();
    clone->Assign(*this);
    return clone;
}

void TImageInfos::Assign(const TImageInfos& Source)
{
    // Without this guard, clearing FEffekte would destroy the very list about to be copied.
    if (&Source == this)
        return;
    FOriginalBild->Assign(*Source.FOriginalBild);
    FAusgabeBild->Assign(*Source.FAusgabeBild);
    FEffekte.clear();
    for (const auto& effekt : Source.FEffekte) {
        std::unique_ptr<TBildFilterBasis> clone = effekt->Clone();
        // Each clone is given this chain as parent, so it does not point back into Source.
        clone->SetParent(this);
        FEffekte.push_back(std::move(clone));
    }
    // The source's result is not copied; the copy rebuilds its own result on first use.
    Invalidate();
}

void TImageInfos::Assign(const TFillPicture& Source)
{
    // Assignment from any other kind of fill picture does nothing.
    if (const auto* source = dynamic_cast<const TImageInfos*>(&Source))
        Assign(*source);
}

void TImageInfos::Invalidate()
{
    // Only the result and the source stage's cache are dropped; a preview bitmap or placeholder
    // stays until its own next call.
    FOutBitmap.reset();
    FOriginalBild->Invalidate();
}

TBildFilterBasis* TImageInfos::AddEffekt(TBildFilterTyp Typ)
{
    std::unique_ptr<TBildFilterBasis> effekt = CreateEffekt(Typ, this);
    // CreateEffekt yields null for a kind that is not available; then nothing is added and the
    // result is kept.
    return effekt ? AddEffekt(std::move(effekt)) : nullptr;
}

TBildFilterBasis* TImageInfos::AddEffekt(std::unique_ptr<TBildFilterBasis> Effekt)
{
    Effekt->SetParent(this);
    FEffekte.push_back(std::move(Effekt));
    Invalidate();
    // The pointer stays valid while the effect is in the list, since the vector moves only the
    // owning pointers.
    return FEffekte.back().get();
}

void TImageInfos::DeleteEffekt(TBildFilterBasis* Effekt)
{
    // Matches by address and destroys the match, so the caller's pointer is dangling afterwards;
    // an unknown pointer erases nothing but still drops the result.
    std::erase_if(FEffekte, [Effekt](const auto& e) { return e.get() == Effekt; });
    Invalidate();
}

void TImageInfos::MoveEffekt(TBildFilterBasis* Effekt, int ToIndex)
{
    const auto it = std::find_if(FEffekte.begin(), FEffekte.end(), [Effekt](const auto& e) { return e.get() == Effekt; });
    if (it != FEffekte.end()) {
        // ToIndex is checked against the count before removal. With three effects, moving the
        // first to 2 erases it and inserts it at the end.
        if (ToIndex < 0 || ToIndex >= Count()) {
            Invalidate();
            throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(ToIndex));
        }
        std::unique_ptr<TBildFilterBasis> moved = std::move(*it);
        FEffekte.erase(it);
        FEffekte.insert(FEffekte.begin() + ToIndex, std::move(moved));
    }
    Invalidate();
}

std::unique_ptr<TGPBitmap> TImageInfos::Build(const TBildFilterBasis* Stop, bool Including)
{
    // Without a source bitmap there is nothing to filter, and the result stays null.
    TGPBitmap* source = FOriginalBild->GetOutBitmap();
    if (!source)
        return nullptr;
    // The filters work on a copy, so that the source stage's picture stays
    // as decoded. Without a filter to run, the result shares the pixels
    // (a later write to either detaches them). No events are let through
    // between the effects: input could otherwise change the chain while it
    // is built.
    const bool noFilter = FEffekte.empty() || (FEffekte.front().get() == Stop && !Including);
    auto work = noFilter ? std::make_unique<TGPBitmap>(source->NativeImage()) : std::make_unique<TGPBitmap>(*source);
    // Each Apply takes the working bitmap and returns the next. With effects A, B, C and Stop B,
    // only A runs without Including, A and B with it, and all three when Stop is null. A null from
    // any effect ends the chain with a null result.
    for (const auto& effekt : FEffekte) {
        if (effekt.get() == Stop && !Including)
            break;
        work = effekt->Apply(std::move(work));
        if (!work || effekt.get() == Stop)
            break;
    }
    return work;
}

void TImageInfos::PrepareOutBitmap(bool /*WithVignette*/)
{
    // WithVignette plays no part; this only ensures the cached result.
    GetOutBitmap();
}

TGPBitmap* TImageInfos::GetOutBitmap()
{
    if (!FOutBitmap)
        FOutBitmap = Build(nullptr, false);
    return FOutBitmap.get();
}

TGPBitmap* TImageInfos::GetOutBitmap(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Vignette, bool Preview)
{
    PrepareOutBitmap(Vignette);
    if (FOutBitmap && FOutBitmap->GetWidth() > 0 && FOutBitmap->GetHeight() > 0)
        return FOutBitmap.get();
    if (IsSerDruckImage())
        return nullptr;
    // Replaces the previous placeholder, so a pointer from an earlier call is no longer valid.
    FMissingBitmap = MissingPictureBitmap(MakeRect(OutRect), Graphics.GetPageUnit() == UnitPixel, Preview);
    return FMissingBitmap.get();
}

TGPBitmap* TImageInfos::GetBitmapBefore(const TBildFilterBasis* Effekt)
{
    // The previous preview is released before the next is built, so two previews are never held at
    // once.
    FEffektBitmap.reset();
    FEffektBitmap = Build(Effekt, false);
    return FEffektBitmap.get();
}

TGPBitmap* TImageInfos::GetEffektBitmap(const TBildFilterBasis* Effekt)
{
    FEffektBitmap.reset();
    FEffektBitmap = Build(Effekt, true);
    return FEffektBitmap.get();
}

void TImageInfos::LoadFromFile(const QString& Filename, bool InCache)
{
    FOriginalBild->LoadFromFile(Filename, InCache);
    Invalidate();
}

void TImageInfos::SetMemImage(TMemoryStream& ImgStream)
{
    FOriginalBild->SetMemImage(ImgStream, true);
    Invalidate();
}

// --- records

void TImageInfos::Write(TWriter& Writer) const
{
    FOriginalBild->Write(Writer);
    FAusgabeBild->Write(Writer);
    for (const auto& effekt : FEffekte)
        effekt->Write(Writer);
    Writer.WriteBoolean(false);
}

void TImageInfos::Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache)
{
    if (FileVers <= 35) {
        ReadBis35(Reader, FileVers, PicOwner, VignettenInfos, InCache);
        return;
    }
    // Each stage is preceded by a flag saying whether it is stored. Each effect is then preceded
    // by true, and the list ends with the false that Write appends. Effects read here are appended
    // to those already in the list.
    if (Reader.ReadBoolean())
        FOriginalBild->Read(Reader, FileVers);
    if (Reader.ReadBoolean())
        FAusgabeBild->Read(Reader, FileVers);
    while (Reader.ReadBoolean()) {
        const int32_t typ = Reader.ReadInteger();
        // Kinds outside the effects carry nothing further.
        if (IsEffektTyp(typ))
            FEffekte.push_back(ReadEffekt(typ, this, Reader, FileVers));
    }
}

void TImageInfos::ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool /*VignettenInfos*/, bool InCache)
{
    ReadBis35Chain(Reader, FileVers, PicOwner, InCache);
    Invalidate();
}

void TImageInfos::ReadBis35Chain(TReader& Reader, int32_t FileVers, bool PicOwner, bool InCache)
{
    // The stream holds the source stage in two parts with the output stage between them; this
    // order must match the file.
    FOriginalBild->ReadBis35A(Reader, FileVers, PicOwner, InCache);
    FAusgabeBild->ReadBis35(Reader, FileVers);
    FOriginalBild->ReadBis35B(Reader, FileVers);

    // Fields absent from an older version keep their defaults. For version 10, the transparency
    // (from 3) and the effect (from 8) are read, but the colours (from 13) and the opacity (from
    // 17) are not.
    TBildWerteBis35 werte;
    werte.FileVers = FileVers;
    // The transparency's fields follow whether it is switched on or not.
    if (FileVers >= 3)
        werte.Transparenz = Reader.ReadBoolean();
    TBF_Transparenz transparenz(this);
    transparenz.ReadBis35(Reader, FileVers);
    if (werte.Transparenz) {
        werte.TransAuto = transparenz.TransAuto();
        werte.TransColor = transparenz.TransColor();
        werte.TransSchwelle = transparenz.TransSchwelle();
    }
    if (FileVers >= 13) {
        werte.Grau = Reader.ReadBoolean();
        werte.AnteilRot = Reader.ReadInteger();
        werte.AnteilGruen = Reader.ReadInteger();
        werte.AnteilBlau = Reader.ReadInteger();
        werte.Kontrast = Reader.ReadInteger();
        werte.Helligkeit = Reader.ReadInteger();
        werte.Saettigung = Reader.ReadInteger();
    }
    if (FileVers >= 17)
        werte.Deckung = Reader.ReadInteger();
    if (FileVers >= 8) {
        werte.EffektTyp = Reader.ReadInteger();
        werte.Staerke = Reader.ReadInteger();
    }
    // The converter appends the effects the record stands for.
    if (Converter())
        Converter()(*this, werte);
}

// --- start-up

void InitBildFilter()
{
    // Each picture fill is created as an empty chain.
    SetFillPictureMaker([] { return std::make_unique<TImageInfos>(); });
}

void DoneBildFilter()
{
    SetFillPictureMaker({});
}
