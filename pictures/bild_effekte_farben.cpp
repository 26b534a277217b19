// Brightness and contrast, colours, transparency and opacity.

#include "pictures/bild_effekte.h"

#include "drawing/gp_colors.h"
#include "drawing/gp_pictures.h"
#include "pictures/bild_effekte_filer.h"
#include "pictures/color_matrix.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <algorithm>

using namespace bild_effekte;

// --- brightness and contrast

TBF_Helligkeit::TBF_Helligkeit(TImageInfos* Parent) : TBildEffekt(bft_Helligkeit, Parent) {}

TBF_Helligkeit::TBF_Helligkeit(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Helligkeit(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Helligkeit::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // Contrast comes before brightness in the record. Write keeps this order after the base
    // fields, so the two sides must change together.
    FKontrast = Reader.ReadInteger();
    FHelligkeit = Reader.ReadInteger();
}

void TBF_Helligkeit::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FKontrast);
    Writer.WriteInteger(FHelligkeit);
}

std::unique_ptr<TGPBitmap> TBF_Helligkeit::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // When both values are zero the picture is returned untouched and the pass over its pixels is
    // skipped.
    if (FHelligkeit != 0 || FKontrast != 0)
        BitmapBrightnessContrast(*Source, FHelligkeit, FKontrast);
    return Source;
}

void TBF_Helligkeit::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Helligkeit*>(&Source)) {
        FKontrast = source->FKontrast;
        FHelligkeit = source->FHelligkeit;
    }
}

// --- colours

TBF_Farben::TBF_Farben(TImageInfos* Parent) : TBildEffekt(bft_Farben, Parent) {}

TBF_Farben::TBF_Farben(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Farben(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Farben::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The field order here is grey flag, red, green and blue shares, then saturation. It matches
    // Write after the base fields.
    FGraustufen = Reader.ReadBoolean();
    FAnteilRot = Reader.ReadInteger();
    FAnteilGruen = Reader.ReadInteger();
    FAnteilBlau = Reader.ReadInteger();
    FSaettigung = Reader.ReadInteger();
}

void TBF_Farben::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteBoolean(FGraustufen);
    Writer.WriteInteger(FAnteilRot);
    Writer.WriteInteger(FAnteilGruen);
    Writer.WriteInteger(FAnteilBlau);
    Writer.WriteInteger(FSaettigung);
}

std::unique_ptr<TGPBitmap> TBF_Farben::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // No grey scale, saturation 256 and all three shares zero count as no change. The same bitmap
    // comes back without building a matrix.
    if (!FGraustufen && FSaettigung == 256 && FAnteilRot == 0 && FAnteilGruen == 0 && FAnteilBlau == 0)
        return Source;
    TGPColorMatrix matrix;
    matrix.GrayScale(FGraustufen);
    // Colour shares are only used for a coloured result. In grey-scale mode they stay out of the
    // matrix. A share of 255 gives 1.0 and 0 gives 0.
    if (!FGraustufen)
        matrix.SetColors(float(FAnteilRot) / 255, float(FAnteilGruen) / 255, float(FAnteilBlau) / 255);
    // Divided by 255 like the shares, so the default 256 is a touch above 1.
    matrix.Saturation(float(FSaettigung) / 255);
    // The matrix produces a new 32-bit ARGB bitmap. The source is freed when its unique_ptr leaves
    // scope at the end of Apply.
    return matrix.CreateBitmap(*Source, PixelFormat32bppARGB);
}

void TBF_Farben::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Farben*>(&Source)) {
        FGraustufen = source->FGraustufen;
        FAnteilRot = source->FAnteilRot;
        FAnteilGruen = source->FAnteilGruen;
        FAnteilBlau = source->FAnteilBlau;
        FSaettigung = source->FSaettigung;
    }
}

// --- transparency

void ColorRange(ARGB Color, int32_t Schwelle, ARGB& Lower, ARGB& Upper)
{
    // A threshold of zero or below gives a range that holds only the colour itself, with its own
    // alpha kept.
    if (Schwelle <= 0) {
        Lower = Upper = Color;
        return;
    }
    // Each of red, green and blue is moved by Delta and clamped to 0..255, and alpha is forced to
    // FF in both bounds. For example, 0xFF808080 with threshold 4 gives 0xFF7C7C7C..0xFF848484,
    // and a channel of 0x02 clamps to 0x00 in the lower bound.
    const auto bound = [&](int64_t Delta) {
        const auto channel = [&](int Shift) {
            // The sum is done in int64_t, so a threshold near the int32 limits cannot overflow
            // before the clamp.
            return ARGB(std::clamp<int64_t>(int64_t((Color >> Shift) & 0xFF) + Delta, 0, 255)) << Shift;
        };
        return 0xFF000000u | channel(16) | channel(8) | channel(0);
    };
    Lower = bound(-int64_t(Schwelle));
    Upper = bound(Schwelle);
}

TBF_Transparenz::TBF_Transparenz(TImageInfos* Parent) : TBildEffekt(bft_Transparenz, Parent) {}

TBF_Transparenz::TBF_Transparenz(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Transparenz(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Transparenz::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // Current layout: auto flag, colour as Int64, then threshold. It matches Write after the base
    // fields.
    FTransAuto = Reader.ReadBoolean();
    FTransColor = ReadColor(Reader);
    FTransSchwelle = Reader.ReadInteger();
}

// Reads the older layouts. Version 16 and below store the colour as a TColor Integer and no
// threshold, so the threshold is set to 4. Later versions read the same fields as Read.
void TBF_Transparenz::ReadBis35(TReader& Reader, int32_t FileVers)
{
    FTransAuto = Reader.ReadBoolean();
    if (FileVers <= 16) {
        FTransColor = ColorToARGB(TColor(Reader.ReadInteger()));
        FTransSchwelle = 4;
    } else {
        FTransColor = ReadColor(Reader);
        FTransSchwelle = Reader.ReadInteger();
    }
}

void TBF_Transparenz::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteBoolean(FTransAuto);
    WriteColor(Writer, FTransColor);
    Writer.WriteInteger(FTransSchwelle);
}

std::unique_ptr<TGPBitmap> TBF_Transparenz::Apply(std::unique_ptr<TGPBitmap> Source)
{
    ARGB key = FTransColor;
    // In auto mode the key colour is the bottom-right pixel, and the stored colour is ignored.
    if (FTransAuto) {
        // A picture without pixels has no corner to take the colour from.
        const int32_t width = int32_t(Source->GetWidth());
        const int32_t height = int32_t(Source->GetHeight());
        if (width <= 0 || height <= 0 || Source->GetPixel(width - 1, height - 1, key) != Ok)
            return Source;
    }
    ARGB lower = 0, upper = 0;
    // For example, key 0xFF202020 with threshold 4 gives the range 0xFF1C1C1C..0xFF242424, which
    // is then made transparent in place.
    ColorRange(key, FTransSchwelle, lower, upper);
    MakeColorRangeTransparent(*Source, lower, upper);
    return Source;
}

void TBF_Transparenz::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Transparenz*>(&Source)) {
        FTransAuto = source->FTransAuto;
        FTransColor = source->FTransColor;
        FTransSchwelle = source->FTransSchwelle;
    }
}

// --- opacity

TBF_Deckungsgrad::TBF_Deckungsgrad(TImageInfos* Parent) : TBildEffekt(bft_Deckungsgrad, Parent) {}

TBF_Deckungsgrad::TBF_Deckungsgrad(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_Deckungsgrad(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Deckungsgrad::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The opacity is stored as a plain Integer. Only values below 255 change the picture.
    FDeckungsgrad = Reader.ReadInteger();
}

void TBF_Deckungsgrad::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FDeckungsgrad);
}

std::unique_ptr<TGPBitmap> TBF_Deckungsgrad::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The operation takes a byte: the low 8 bits of the stored opacity.
    if (FDeckungsgrad < 255)
        BitmapOpacity(*Source, uint8_t(FDeckungsgrad));
    return Source;
}

void TBF_Deckungsgrad::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Deckungsgrad*>(&Source))
        FDeckungsgrad = source->FDeckungsgrad;
}
