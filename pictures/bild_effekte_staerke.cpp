// The older effects with a strength in percent.

#include "pictures/bild_effekte.h"

#include "pictures/bild_effekte_filer.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <algorithm>
#include <climits>

using namespace bild_effekte;

namespace {

// Scales Max by Staerke in percent through a 64-bit product, so large strengths cannot overflow,
// and rounds toward zero. Example: Max 127 at 50 gives 6350 / 100 = 63. A negative strength gives
// 0. The top limit INT32_MAX - 1 leaves room for the + 1 that some kinds add.
int32_t StaerkeWert(int32_t Max, int32_t Staerke)
{
    const int64_t value = int64_t(Max) * Staerke / 100;
    return int32_t(std::clamp<int64_t>(value, 0, INT32_MAX - 1));
}

}  // namespace

// Maps an old kind 1..14 and a strength in percent to the parameter its bitmap routine takes. Kind
// 3 and unknown kinds get 0.
int32_t BildEffektArgument(uint8_t Kind, int32_t Staerke)
{
    switch (Kind) {
    case 1:
    case 2: return StaerkeWert(127, Staerke);
    case 4:
    case 5:
    case 8: return StaerkeWert(30, Staerke);
    case 6:
    case 7:
    case 12: return StaerkeWert(511, Staerke);
    case 9:
    case 10:
    // The + 1 keeps these parameters at 1 or more even at strength 0. At 100 they reach 31.
    case 11: return StaerkeWert(30, Staerke) + 1;
    case 13: return StaerkeWert(255, Staerke) + 1;
    // Runs the other way round: 0 % gives 255 and 100 % gives 0.
    case 14: return 255 - StaerkeWert(255, Staerke);
    default: return 0;
    }
}

// Bitmap must not be null. It is changed in place and the same pointer is handed back. Kind 3
// ignores the argument, and kinds outside 1..14 leave the picture unchanged.
std::unique_ptr<TGPBitmap> ApplyBildEffekt(uint8_t Kind, std::unique_ptr<TGPBitmap> Bitmap, int32_t Staerke)
{
    TGPBitmap& bitmap = *Bitmap;
    const int32_t argument = BildEffektArgument(Kind, Staerke);
    switch (Kind) {
    case 1: BitmapSepia(bitmap, argument, true); break;
    case 2: BitmapSepia(bitmap, argument, false); break;
    case 3: BitmapEmboss(bitmap); break;
    case 4: BitmapSplitBlur(bitmap, argument); break;
    case 5: BitmapSplitBlurRepeat(bitmap, argument); break;
    case 6: BitmapNoiseMono(bitmap, argument); break;
    case 7: BitmapNoiseColor(bitmap, argument); break;
    case 8: BitmapMosaic(bitmap, argument); break;
    case 9: BitmapTriangle(bitmap, argument); break;
    case 10: BitmapRippleTriangle(bitmap, argument); break;
    case 11: BitmapRippleTooth(bitmap, argument); break;
    case 12: BitmapRippleRandom(bitmap, argument); break;
    case 13: BitmapPosterize(bitmap, argument); break;
    case 14: BitmapSolarise(bitmap, argument); break;
    default: break;
    }
    return Bitmap;
}

TStaerkeEffekt::TStaerkeEffekt(TBildFilterTyp Typ, TImageInfos* Parent, uint8_t Kind, int32_t Staerke)
    : TBildFilterBasis(Typ, Parent), FKind(Kind), FStaerke(Staerke)
{
}

// Only the strength is read. FKind stays as the constructor set it.
void TStaerkeEffekt::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FStaerke = ReadStaerke(Reader);
}

void TStaerkeEffekt::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FStaerke);
}

std::unique_ptr<TGPBitmap> TStaerkeEffekt::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return ApplyBildEffekt(FKind, std::move(Source), FStaerke);
}

// The strength is copied only when Source is also a TStaerkeEffekt. FKind is never copied.
void TStaerkeEffekt::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TStaerkeEffekt*>(&Source))
        FStaerke = source->FStaerke;
}
