// Effects that change each pixel by itself: inversion, per-channel
// solarisation, colour substitution, channel swaps and two colours.

#include "pictures/bild_effekte.h"

#include "pictures/bild_effekte_filer.h"
#include "platform/gdiplus/gp_bitmap.h"

using namespace bild_effekte;

// --- inversion

TBF_Inverse::TBF_Inverse(TImageInfos* Parent) : TBildEffekt(bft_Inverse, Parent) {}

// Inversion has no parameters, so the reading constructor takes nothing from the record.
TBF_Inverse::TBF_Inverse(TImageInfos* Parent, TReader& /*Reader*/, int32_t /*FileVers*/) : TBF_Inverse(Parent) {}

std::unique_ptr<TGPBitmap> TBF_Inverse::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The picture is inverted in place, and the same bitmap is handed back.
    BitmapInvert(*Source);
    return Source;
}

// --- per-channel solarisation

TBF_Solarise3::TBF_Solarise3(TImageInfos* Parent) : TBildEffekt(bft_Solarise3, Parent) {}

TBF_Solarise3::TBF_Solarise3(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Solarise3(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Solarise3::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The three thresholds are stored blue, green, red, and each keeps the low 8 bits of its
    // Integer. Write uses the same order.
    FBlue = ReadByte(Reader);
    FGreen = ReadByte(Reader);
    FRed = ReadByte(Reader);
}

void TBF_Solarise3::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FBlue));
    Writer.WriteInteger(int32_t(FGreen));
    Writer.WriteInteger(int32_t(FRed));
}

std::unique_ptr<TGPBitmap> TBF_Solarise3::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // Each channel is solarised with its own threshold, in place.
    BitmapSolarise3(*Source, FBlue, FGreen, FRed);
    return Source;
}

void TBF_Solarise3::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Solarise3*>(&Source)) {
        FBlue = source->FBlue;
        FGreen = source->FGreen;
        FRed = source->FRed;
    }
}

// --- colour substitution

TBF_ColorSubstitution::TBF_ColorSubstitution(TImageInfos* Parent) : TBildEffekt(bft_ColorSubstitution, Parent) {}

TBF_ColorSubstitution::TBF_ColorSubstitution(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_ColorSubstitution(Parent)
{
    Read(Reader, FileVers);
}

void TBF_ColorSubstitution::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The threshold comes first, then source and new colour, each as Int64. Write keeps this order
    // after the base fields.
    FSchwellwert = ReadByte(Reader);
    FSourceColor = ReadColor(Reader);
    FNewColor = ReadColor(Reader);
}

void TBF_ColorSubstitution::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FSchwellwert));
    WriteColor(Writer, FSourceColor);
    WriteColor(Writer, FNewColor);
}

std::unique_ptr<TGPBitmap> TBF_ColorSubstitution::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // When both colours are equal the pass is skipped, whatever the threshold.
    if (FSourceColor != FNewColor)
        BitmapColorSubstitution(*Source, FSourceColor, FNewColor, FSchwellwert);
    return Source;
}

void TBF_ColorSubstitution::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_ColorSubstitution*>(&Source)) {
        // Copies all three fields, but only from another colour-substitution effect.
        FSourceColor = source->FSourceColor;
        FNewColor = source->FNewColor;
        FSchwellwert = source->FSchwellwert;
    }
}

// --- channel swaps

TBF_SwapColors::TBF_SwapColors(TImageInfos* Parent) : TBildEffekt(bft_SwapColors, Parent) {}

TBF_SwapColors::TBF_SwapColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_SwapColors(Parent)
{
    Read(Reader, FileVers);
}

void TBF_SwapColors::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The swap type is bounded by cwtSwapRedAndGreen. The two flags follow it.
    FColorSwap = TColorSwapType(ReadOrdinal(Reader, cwtSwapRedAndGreen + 1));
    FInvertColors = Reader.ReadBoolean();
    FHalfColor = Reader.ReadBoolean();
}

void TBF_SwapColors::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FColorSwap));
    Writer.WriteBoolean(FInvertColors);
    Writer.WriteBoolean(FHalfColor);
}

std::unique_ptr<TGPBitmap> TBF_SwapColors::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // Swap type and both flags are applied in a single pass, in place, and the same bitmap is
    // returned.
    BitmapSwapColors(*Source, FColorSwap, FInvertColors, FHalfColor);
    return Source;
}

void TBF_SwapColors::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_SwapColors*>(&Source)) {
        FColorSwap = source->FColorSwap;
        FInvertColors = source->FInvertColors;
        FHalfColor = source->FHalfColor;
    }
}

// --- two colours

TBF_Bitonal::TBF_Bitonal(TImageInfos* Parent) : TBildEffekt(bft_Bitonal, Parent) {}

TBF_Bitonal::TBF_Bitonal(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Bitonal(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Bitonal::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // Dark colour, light colour, grey flag, then threshold. Write uses the same order after the
    // base fields.
    FDarkColor = ReadColor(Reader);
    FLightColor = ReadColor(Reader);
    FGrayscale = Reader.ReadBoolean();
    // The threshold keeps only the low 8 bits of the stored Integer.
    FSchwellwert = ReadByte(Reader);
}

void TBF_Bitonal::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    WriteColor(Writer, FDarkColor);
    WriteColor(Writer, FLightColor);
    Writer.WriteBoolean(FGrayscale);
    Writer.WriteInteger(int32_t(FSchwellwert));
}

std::unique_ptr<TGPBitmap> TBF_Bitonal::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The call takes the threshold before the grey flag, the reverse of the record order. The
    // pixels are changed in place.
    BitmapBitonal(*Source, FDarkColor, FLightColor, FSchwellwert, FGrayscale);
    return Source;
}

void TBF_Bitonal::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    // The fields are taken only from another two-colour effect. From any other effect only the
    // base fields are copied.
    if (const auto* source = dynamic_cast<const TBF_Bitonal*>(&Source)) {
        FDarkColor = source->FDarkColor;
        FLightColor = source->FLightColor;
        FGrayscale = source->FGrayscale;
        FSchwellwert = source->FSchwellwert;
    }
}
