// Effects that compute a pixel from the pixels around it: cartoon, oil
// painting, colour average, distortion, morphology, stained glass, fuzzy
// blur and abstract colours.

#include "pictures/bild_effekte.h"

#include "pictures/bild_effekte_filer.h"
#include "platform/gdiplus/gp_bitmap.h"

using namespace bild_effekte;

namespace {

// Channel flags are stored blue, green, red, the same order WriteKanaele uses. Changing only one
// of the two would swap channels in saved records.
void ReadKanaele(TReader& Reader, TKanaele& Kanaele)
{
    Kanaele.Blue = Reader.ReadBoolean();
    Kanaele.Green = Reader.ReadBoolean();
    Kanaele.Red = Reader.ReadBoolean();
}

void WriteKanaele(TWriter& Writer, const TKanaele& Kanaele)
{
    Writer.WriteBoolean(Kanaele.Blue);
    Writer.WriteBoolean(Kanaele.Green);
    Writer.WriteBoolean(Kanaele.Red);
}

}  // namespace

// --- cartoon

TBF_Cartoon::TBF_Cartoon(TImageInfos* Parent) : TBildEffekt(bft_Cartoon, Parent) {}

TBF_Cartoon::TBF_Cartoon(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Cartoon(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Cartoon::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The threshold keeps the low 8 bits of the stored Integer, so 300 reads as 44.
    FSchwellwert = ReadByte(Reader);
    // ReadOrdinal is given one past sftSharpen3x3 as its bound. The other enum fields in this file
    // follow the same pattern with their last value.
    FSmoothFilter = TSmoothingFilterType(ReadOrdinal(Reader, sftSharpen3x3 + 1));
}

void TBF_Cartoon::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    // The byte fields are written back as whole Integers, and ReadByte truncates them again on
    // reading.
    Writer.WriteInteger(int32_t(FSchwellwert));
    Writer.WriteInteger(int32_t(FSmoothFilter));
}

std::unique_ptr<TGPBitmap> TBF_Cartoon::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The cartoon routine takes ownership of the bitmap and returns the result, which may be a
    // different bitmap.
    return BitmapCartoon(std::move(Source), FSchwellwert, FSmoothFilter);
}

void TBF_Cartoon::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    // Fields are copied only from another cartoon effect. From any other effect only the base
    // fields are taken.
    if (const auto* source = dynamic_cast<const TBF_Cartoon*>(&Source)) {
        FSchwellwert = source->FSchwellwert;
        FSmoothFilter = source->FSmoothFilter;
    }
}

// --- oil painting

TBF_OilPainting::TBF_OilPainting(TImageInfos* Parent) : TBildEffekt(bft_OilPainting, Parent) {}

TBF_OilPainting::TBF_OilPainting(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_OilPainting(Parent)
{
    Read(Reader, FileVers);
}

void TBF_OilPainting::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FSchwellwert = ReadByte(Reader);
    // Zero levels would divide by zero.
    FIntensitaet = ReadByte(Reader);
    if (FIntensitaet < 1)
        FIntensitaet = 1;
    // The filter size is read as a byte. 0 becomes 1, and anything above MaxOilFilterSize (15)
    // fails the read.
    FFilterSize = ReadByteSize(Reader, MaxOilFilterSize);
    FCartoon = Reader.ReadBoolean();
}

void TBF_OilPainting::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FSchwellwert));
    Writer.WriteInteger(int32_t(FIntensitaet));
    Writer.WriteInteger(int32_t(FFilterSize));
    Writer.WriteBoolean(FCartoon);
}

std::unique_ptr<TGPBitmap> TBF_OilPainting::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The routine's argument order differs from the record order: cartoon flag, levels, size, then
    // threshold.
    return BitmapOilPaintingEffect(std::move(Source), FCartoon, FIntensitaet, FFilterSize, FSchwellwert);
}

void TBF_OilPainting::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_OilPainting*>(&Source)) {
        FSchwellwert = source->FSchwellwert;
        FIntensitaet = source->FIntensitaet;
        FFilterSize = source->FFilterSize;
        FCartoon = source->FCartoon;
    }
}

// --- colour average

TBF_ColorAverage::TBF_ColorAverage(TImageInfos* Parent) : TBildEffekt(bft_ColorAverage, Parent) {}

TBF_ColorAverage::TBF_ColorAverage(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_ColorAverage(Parent)
{
    Read(Reader, FileVers);
}

void TBF_ColorAverage::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The window size is clamped below and checked above: 0 or negative becomes 1, and 18 fails
    // the read because MaxMatrixSize is 17.
    FMatrixSize = ReadSize(Reader, MaxMatrixSize);
    ReadKanaele(Reader, FApply);
    // The shift type is bounded by cstShiftRight, the same bound the abstract-colours effect uses.
    FShiftType = TColorShiftType(ReadOrdinal(Reader, cstShiftRight + 1));
}

void TBF_ColorAverage::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FMatrixSize);
    WriteKanaele(Writer, FApply);
    Writer.WriteInteger(int32_t(FShiftType));
}

std::unique_ptr<TGPBitmap> TBF_ColorAverage::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The three channel flags go to the routine in blue, green, red order, matching how they are
    // stored.
    return BitmapColorAverage(std::move(Source), FMatrixSize, FApply.Blue, FApply.Green, FApply.Red, FShiftType);
}

void TBF_ColorAverage::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_ColorAverage*>(&Source)) {
        FMatrixSize = source->FMatrixSize;
        FApply = source->FApply;
        FShiftType = source->FShiftType;
    }
}

// --- distortion

TBF_Distortion::TBF_Distortion(TImageInfos* Parent) : TBildEffekt(bft_Distortion, Parent) {}

TBF_Distortion::TBF_Distortion(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Distortion(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Distortion::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FFaktor = Reader.ReadInteger();
}

void TBF_Distortion::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFaktor);
}

std::unique_ptr<TGPBitmap> TBF_Distortion::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapDistortion(std::move(Source), FFaktor);
}

void TBF_Distortion::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_Distortion*>(&Source))
        FFaktor = source->FFaktor;
}

// --- dilation and erosion

TBF_DilateAndErode::TBF_DilateAndErode(TImageInfos* Parent) : TBildEffekt(bft_DilateAndErode, Parent) {}

TBF_DilateAndErode::TBF_DilateAndErode(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_DilateAndErode(Parent)
{
    Read(Reader, FileVers);
}

void TBF_DilateAndErode::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FMatrixSize = ReadSize(Reader, MaxMatrixSize);
    ReadKanaele(Reader, FApply);
    // The morphology is bounded by Closed, the last of the four modes Apply handles.
    FMorphology = TMorphology(ReadOrdinal(Reader, Closed + 1));
}

void TBF_DilateAndErode::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FMatrixSize);
    WriteKanaele(Writer, FApply);
    Writer.WriteInteger(int32_t(FMorphology));
}

std::unique_ptr<TGPBitmap> TBF_DilateAndErode::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // Each pass takes ownership of its input and returns the new bitmap, so two passes chain by
    // feeding one result into the next call.
    const auto pass = [this](std::unique_ptr<TGPBitmap> Bitmap, bool Erode) {
        return BitmapDilateErode(std::move(Bitmap), FMatrixSize, Erode, FApply.Blue, FApply.Green, FApply.Red);
    };
    switch (FMorphology) {
    case Dilatation: return pass(std::move(Source), false);
    case Erosion: return pass(std::move(Source), true);
    // Opening erodes first and then dilates. Closing does the reverse. Swapping the nesting would
    // turn one mode into the other.
    case Open: return pass(pass(std::move(Source), true), false);
    case Closed: return pass(pass(std::move(Source), false), true);
    }
    // A morphology value outside the four cases returns the picture unchanged.
    return Source;
}

void TBF_DilateAndErode::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_DilateAndErode*>(&Source)) {
        FMatrixSize = source->FMatrixSize;
        FApply = source->FApply;
        FMorphology = source->FMorphology;
    }
}

// --- stained glass

TBF_StainedGlass::TBF_StainedGlass(TImageInfos* Parent) : TBildEffekt(bft_StainedGlass, Parent) {}

TBF_StainedGlass::TBF_StainedGlass(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_StainedGlass(Parent)
{
    Read(Reader, FileVers);
}

void TBF_StainedGlass::Read(TReader& Reader, int32_t /*FileVers*/)
{
    FBlockSize = Reader.ReadInteger();
    // A block size below 1 becomes 1. Unlike the window sizes, it has no upper limit here.
    if (FBlockSize < 1)
        FBlockSize = 1;
    // A factor that is NaN or infinite fails the read instead of reaching the effect.
    FBlockFactor = ReadFinite(Reader);
    // The distance formula is bounded by dftChebyshev.
    FDistanceType = TDistanceFormulaType(ReadOrdinal(Reader, dftChebyshev + 1));
    FHighlightEdges = Reader.ReadBoolean();
    // The edge threshold keeps the low 8 bits. The edge colour after it is read as Int64.
    FEdgeThreshold = ReadByte(Reader);
    FEdgeColor = ReadColor(Reader);
}

void TBF_StainedGlass::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FBlockSize);
    // The factor is written as a float and read back through ReadFinite.
    Writer.WriteFloat(FBlockFactor);
    Writer.WriteInteger(int32_t(FDistanceType));
    Writer.WriteBoolean(FHighlightEdges);
    Writer.WriteInteger(int32_t(FEdgeThreshold));
    WriteColor(Writer, FEdgeColor);
}

std::unique_ptr<TGPBitmap> TBF_StainedGlass::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapStainedGlass(std::move(Source), FBlockSize, FBlockFactor, FDistanceType, FHighlightEdges,
                              FEdgeThreshold, FEdgeColor);
}

void TBF_StainedGlass::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_StainedGlass*>(&Source)) {
        FBlockSize = source->FBlockSize;
        FBlockFactor = source->FBlockFactor;
        FDistanceType = source->FDistanceType;
        FHighlightEdges = source->FHighlightEdges;
        FEdgeThreshold = source->FEdgeThreshold;
        FEdgeColor = source->FEdgeColor;
    }
}

// --- fuzzy blur

TBF_FuzzyBlur::TBF_FuzzyBlur(TImageInfos* Parent) : TBildEffekt(bft_FuzzyBlur, Parent) {}

TBF_FuzzyBlur::TBF_FuzzyBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_FuzzyBlur(Parent)
{
    Read(Reader, FileVers);
}

void TBF_FuzzyBlur::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // The fuzzy window has its own limit, MaxFuzzySize (19), which is higher than the matrix
    // limit. 0 becomes 1.
    FFilterSize = ReadSize(Reader, MaxFuzzySize);
    // Both edge factors must be finite, or the read fails.
    FEdgeFactor1 = ReadFinite(Reader);
    FEdgeFactor2 = ReadFinite(Reader);
}

void TBF_FuzzyBlur::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFilterSize);
    Writer.WriteFloat(FEdgeFactor1);
    Writer.WriteFloat(FEdgeFactor2);
}

std::unique_ptr<TGPBitmap> TBF_FuzzyBlur::Apply(std::unique_ptr<TGPBitmap> Source)
{
    return BitmapFuzzyBlur(std::move(Source), FFilterSize, FEdgeFactor1, FEdgeFactor2);
}

void TBF_FuzzyBlur::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_FuzzyBlur*>(&Source)) {
        FFilterSize = source->FFilterSize;
        FEdgeFactor1 = source->FEdgeFactor1;
        FEdgeFactor2 = source->FEdgeFactor2;
    }
}

// --- abstract colours

TBF_AbstractColors::TBF_AbstractColors(TImageInfos* Parent) : TBildEffekt(bft_AbstractColors, Parent) {}

TBF_AbstractColors::TBF_AbstractColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_AbstractColors(Parent)
{
    Read(Reader, FileVers);
}

void TBF_AbstractColors::Read(TReader& Reader, int32_t /*FileVers*/)
{
    // This size is limited by MaxMatrixSize, not by the fuzzy limit, so 18 fails the read here.
    FFilterSize = ReadSize(Reader, MaxMatrixSize);
    ReadKanaele(Reader, FApply);
    FShiftType = TColorShiftType(ReadOrdinal(Reader, cstShiftRight + 1));
    // The edge tracing type comes after the shift type and is bounded by ettColorInversion. The
    // threshold follows as a byte.
    FEdgeType = TEdgeTracingType(ReadOrdinal(Reader, ettColorInversion + 1));
    FSchwellwert = ReadByte(Reader);
}

void TBF_AbstractColors::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FFilterSize);
    WriteKanaele(Writer, FApply);
    Writer.WriteInteger(int32_t(FShiftType));
    Writer.WriteInteger(int32_t(FEdgeType));
    Writer.WriteInteger(int32_t(FSchwellwert));
}

std::unique_ptr<TGPBitmap> TBF_AbstractColors::Apply(std::unique_ptr<TGPBitmap> Source)
{
    // The threshold goes to the routine before the channel flags, although it is stored last.
    return BitmapAbstractColors(std::move(Source), FFilterSize, FSchwellwert, FApply.Blue, FApply.Green, FApply.Red,
                                FEdgeType, FShiftType);
}

void TBF_AbstractColors::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = dynamic_cast<const TBF_AbstractColors*>(&Source)) {
        FFilterSize = source->FFilterSize;
        FApply = source->FApply;
        FShiftType = source->FShiftType;
        FEdgeType = source->FEdgeType;
        FSchwellwert = source->FSchwellwert;
    }
}
