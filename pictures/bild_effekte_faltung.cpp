// The kernel filters: blur, motion, sharpen, edges, relief, Gaussian blur,
// high pass and soften.

#include "pictures/bild_effekte.h"

#include "pictures/bild_effekte_filer.h"
#include "platform/gdiplus/gp_bitmap.h"

using namespace bild_effekte;

// Wraps kernel convolutions as picture effects: each effect keeps a filter type and the kernel
// taken for that type, and Apply hands the picture and that kernel to BitmapApplyConvolution. The
// kernel has to be taken again whenever the type changes, so the constructor, SetFilterType and
// Read each call TakeFilter after setting FFilterType, and Assign copies type and kernel together.
// Emboss and Gaussian blur fall back to ApplyBildEffekt when their type is cftNone, and the
// Gaussian blur passes its strength along. High pass and soften always use one fixed catalogue
// kernel. Write puts the base fields first, then the type, then any strength.
TFaltungsEffekt::TFaltungsEffekt(TBildFilterTyp Typ, TImageInfos* Parent, TConvolutionFilterType FilterType)
    : TBildFilterBasis(Typ, Parent), FFilterType(FilterType)
{
    TakeFilter();
}

void TFaltungsEffekt::SetFilterType(TConvolutionFilterType Value)
{
    // Setting the type it already has skips TakeFilter, so the kernel it holds stays in place.
    if (Value == FFilterType)
        return;
    FFilterType = Value;
    TakeFilter();
}

TConvolutionFilterType TFaltungsEffekt::ReadFilterType(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    // A stored value outside 0..ConvolutionFilterTypeCount-1, for example -1 or the count itself,
    // reads as cftNone instead of becoming an enum value out of range.
    return value >= 0 && value < ConvolutionFilterTypeCount ? TConvolutionFilterType(value) : cftNone;
}

void TFaltungsEffekt::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FFilterType = ReadFilterType(Reader);
    TakeFilter();
}

void TFaltungsEffekt::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FFilterType));
}

// A type without a catalogue filter returns the picture unchanged.
std::unique_ptr<TGPBitmap> TFaltungsEffekt::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapApplyConvolution(std::move(Source), FFilter);
}

void TFaltungsEffekt::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    // Type and kernel are shared only with another convolution effect; from any other effect only
    // the base fields are copied.
    if (const auto* source = dynamic_cast<const TFaltungsEffekt*>(&Source)) {
        FFilterType = source->FFilterType;
        FFilter = source->FFilter;
    }
}

std::unique_ptr<TGPBitmap> TBF_Emboss::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // With no kernel type, emboss uses effect number 3 with argument 0 instead of a convolution.
    if (FilterType() == cftNone)
        return ApplyBildEffekt(3, std::move(Source), 0);
    return TFaltungsEffekt::Apply(std::move(Source));
}

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent, int32_t Staerke) : TBF_GaussianBlur(Parent)
{
    FStaerke = Staerke;
}

TBF_GaussianBlur::TBF_GaussianBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_GaussianBlur(Parent)
{
    Read(Reader, FileVers);
}

void TBF_GaussianBlur::Read(TReader& Reader, int32_t FileVers)
{
    TFaltungsEffekt::Read(Reader, FileVers);
    // The strength comes after the type in the record, the same order Write uses. A strength above
    // MaxStaerke fails the read.
    FStaerke = ReadStaerke(Reader);
}

void TBF_GaussianBlur::Write(TWriter& Writer) const
{
    TFaltungsEffekt::Write(Writer);
    Writer.WriteInteger(FStaerke);
}

std::unique_ptr<TGPBitmap> TBF_GaussianBlur::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // With no kernel type, the blur uses effect number 5 and passes the strength it stores.
    if (FilterType() == cftNone)
        return ApplyBildEffekt(5, std::move(Source), FStaerke);
    return TFaltungsEffekt::Apply(std::move(Source));
}

void TBF_GaussianBlur::Assign(const TBildFilterBasis& Source)
{
    TFaltungsEffekt::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_GaussianBlur*>(&Source))
        FStaerke = source->FStaerke;
}

TBF_HighPass::TBF_HighPass(TImageInfos* Parent) : TBildEffekt(bft_HighPass, Parent) {}

TBF_HighPass::TBF_HighPass(TImageInfos* Parent, TReader& /*Reader*/, int32_t /*FileVers*/) : TBF_HighPass(Parent) {}

std::unique_ptr<TGPBitmap> TBF_HighPass::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapApplyConvolution(std::move(Source), ConvolutionFilters().GetFilter(cftHighPass3x3));
}

TBF_Soften::TBF_Soften(TImageInfos* Parent) : TBildEffekt(bft_Soften, Parent) {}

TBF_Soften::TBF_Soften(TImageInfos* Parent, TReader& /*Reader*/, int32_t /*FileVers*/) : TBF_Soften(Parent) {}

std::unique_ptr<TGPBitmap> TBF_Soften::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapApplyConvolution(std::move(Source), ConvolutionFilters().GetFilter(cftSoften));
}
