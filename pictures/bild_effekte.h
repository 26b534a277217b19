/*
 * Declares the effect classes of a picture's filter chain, together with the free functions that
 * apply, convert and register them. Three class templates supply Clone for three families.
 * TBildEffekt serves effects with their own fields. TStaerkeEffektT serves the strength effects,
 * which all run ApplyBildEffekt with a Kind fixed per class. TFaltungsEffektT serves kernel
 * effects that borrow a filter from the convolution catalogue. Every concrete effect is final and
 * is built either fresh from its parent chain with its default parameters, from a reader and file
 * version, or, for the strength effects, from a given strength. InitBildEffekte has to run before
 * the chain can make effects by type.
 */
#pragma once

// The 37 effects of a picture's filter chain. Each keeps its parameters,
// reads and writes them in the chain record, copies itself and changes the
// chain's working picture with one pixel operation. The older effects with
// a strength in percent share ApplyBildEffekt.

#include "pictures/bild_filter.h"
#include "pictures/convolution_filters.h"
#include "pictures/bitmap_pixels.h"
#include "pictures/displacement_filters.h"
#include "pictures/edge_filters.h"
#include "pictures/window_filters.h"

#include <cstdint>
#include <memory>

// Only declared here, because this header passes the record by reference alone.
struct TBildWerteBis35;

// The older effect kinds 1..14 with a strength in percent: every operation
// works in place and Bitmap is returned; any other kind leaves it as it is.
std::unique_ptr<TGPBitmap> ApplyBildEffekt(uint8_t Kind, std::unique_ptr<TGPBitmap> Bitmap, int32_t Staerke);
// The argument ApplyBildEffekt passes to the operation of Kind: from
// v(M) = max(0, M x Staerke div 100); 0 for kinds that take none.
int32_t BildEffektArgument(uint8_t Kind, int32_t Staerke);

// The opaque bounds of the colours within Schwelle of Color in each channel;
// Color itself for both at a threshold of 0 or below.
void ColorRange(ARGB Color, int32_t Schwelle, ARGB& Lower, ARGB& Upper);

// Supplies the copy of each effect class: a new effect of the same chain,
// assigned from this one.
template <class T>
class TBildEffekt : public TBildFilterBasis {
public:
    using TBildFilterBasis::TBildFilterBasis;
    // T must be constructible from the parent pointer alone. The clone joins the same chain as the
    // original, and Assign then copies the parameters across. Assign receives the original as a
    // TBildFilterBasis, so each override must accept its own class through the base reference.
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        auto clone = std::make_unique<T>(Parent());
        clone->Assign(*this);
        return clone;
    }
};

// Brightness and contrast, both starting at 0.
class TBF_Helligkeit final : public TBildEffekt<TBF_Helligkeit> {
public:
    explicit TBF_Helligkeit(TImageInfos* Parent);
    TBF_Helligkeit(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t Kontrast() const { return FKontrast; }
    void SetKontrast(int32_t Value) { FKontrast = Value; }
    int32_t Helligkeit() const { return FHelligkeit; }
    void SetHelligkeit(int32_t Value) { FHelligkeit = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FKontrast = 0;
    int32_t FHelligkeit = 0;
};

class TBF_Farben final : public TBildEffekt<TBF_Farben> {
public:
    explicit TBF_Farben(TImageInfos* Parent);
    TBF_Farben(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    bool Graustufen() const { return FGraustufen; }
    void SetGraustufen(bool Value) { FGraustufen = Value; }
    int32_t AnteilRot() const { return FAnteilRot; }
    void SetAnteilRot(int32_t Value) { FAnteilRot = Value; }
    int32_t AnteilGruen() const { return FAnteilGruen; }
    void SetAnteilGruen(int32_t Value) { FAnteilGruen = Value; }
    int32_t AnteilBlau() const { return FAnteilBlau; }
    void SetAnteilBlau(int32_t Value) { FAnteilBlau = Value; }
    int32_t Saettigung() const { return FSaettigung; }
    void SetSaettigung(int32_t Value) { FSaettigung = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    bool FGraustufen = false;
    int32_t FAnteilRot = 0;
    int32_t FAnteilGruen = 0;
    int32_t FAnteilBlau = 0;
    int32_t FSaettigung = 256;
};

class TBF_Transparenz final : public TBildEffekt<TBF_Transparenz> {
public:
    explicit TBF_Transparenz(TImageInfos* Parent);
    TBF_Transparenz(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    bool TransAuto() const { return FTransAuto; }
    void SetTransAuto(bool Value) { FTransAuto = Value; }
    ARGB TransColor() const { return FTransColor; }
    void SetTransColor(ARGB Value) { FTransColor = Value; }
    int32_t TransSchwelle() const { return FTransSchwelle; }
    void SetTransSchwelle(int32_t Value) { FTransSchwelle = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    // The fields of the fixed picture record of layouts up to version 35.
    void ReadBis35(TReader& Reader, int32_t FileVers);
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    bool FTransAuto = true;
    ARGB FTransColor = 0xFFFFFFFF;
    int32_t FTransSchwelle = 4;
};

class TBF_Deckungsgrad final : public TBildEffekt<TBF_Deckungsgrad> {
public:
    explicit TBF_Deckungsgrad(TImageInfos* Parent);
    TBF_Deckungsgrad(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t Deckungsgrad() const { return FDeckungsgrad; }
    void SetDeckungsgrad(int32_t Value) { FDeckungsgrad = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FDeckungsgrad = 255;
};

// An older effect: one Integer strength, applied through ApplyBildEffekt.
class TStaerkeEffekt : public TBildFilterBasis {
public:
    // Typ is the chain type of the effect, Kind the operation ApplyBildEffekt runs, and Staerke
    // the starting strength.
    TStaerkeEffekt(TBildFilterTyp Typ, TImageInfos* Parent, uint8_t Kind, int32_t Staerke);
    int32_t Staerke() const { return FStaerke; }
    void SetStaerke(int32_t Value) { FStaerke = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    // Set only by the constructor, since no setter exists, so a strength effect keeps the kind of
    // its class.
    uint8_t FKind;
    int32_t FStaerke;
};

// T is the final class itself, so Clone makes an object of that class. Typ, Kind and the default
// strength are fixed at compile time.
template <class T, TBildFilterTyp Typ, uint8_t Kind, int32_t Default>
class TStaerkeEffektT : public TStaerkeEffekt {
public:
    explicit TStaerkeEffektT(TImageInfos* Parent) : TStaerkeEffekt(Typ, Parent, Kind, Default) {}
    TStaerkeEffektT(TImageInfos* Parent, int32_t Staerke) : TStaerkeEffekt(Typ, Parent, Kind, Staerke) {}
    // Starts from the default strength and then reads the record. Read is called during
    // construction, so it resolves to TStaerkeEffekt::Read. That is correct here because the final
    // classes only inherit constructors and add no override.
    TStaerkeEffektT(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TStaerkeEffektT(Parent)
    {
        Read(Reader, FileVers);
    }
    // TBildEffekt derives from TBildFilterBasis directly and cannot sit above TStaerkeEffekt. This
    // family therefore repeats the same Clone over its own base.
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        auto clone = std::make_unique<T>(Parent());
        clone->Assign(*this);
        return clone;
    }
};

// Each class only inherits the constructors, and Name is both the class declared and the T
// argument of its base. The list below uses kinds 1, 2, 4 and 6 to 14. Default strength is 50,
// except 10 for split blur and 25 for mosaic.
#define ZK_STAERKE_EFFEKT(Name, Typ, Kind, Default)                                        \
    class Name final : public TStaerkeEffektT<Name, Typ, Kind, Default> {                  \
    public:                                                                                \
        using TStaerkeEffektT::TStaerkeEffektT;                                            \
    }
ZK_STAERKE_EFFEKT(TBF_SepiaMono, bft_SepiaMono, 1, 50);
ZK_STAERKE_EFFEKT(TBF_SepiaColor, bft_SepiaColor, 2, 50);
ZK_STAERKE_EFFEKT(TBF_SplitBlur, bft_SplitBlur, 4, 10);
ZK_STAERKE_EFFEKT(TBF_NoiseMono, bft_NoiseMono, 6, 50);
ZK_STAERKE_EFFEKT(TBF_NoiseColor, bft_NoiseColor, 7, 50);
ZK_STAERKE_EFFEKT(TBF_Mosaik, bft_Mosaik, 8, 25);
ZK_STAERKE_EFFEKT(TBF_Triangle, bft_Triangle, 9, 50);
ZK_STAERKE_EFFEKT(TBF_RippleTri, bft_RippleTri, 10, 50);
ZK_STAERKE_EFFEKT(TBF_RippleTooth, bft_RippleTooth, 11, 50);
ZK_STAERKE_EFFEKT(TBF_RippleRandom, bft_RippleRandom, 12, 50);
ZK_STAERKE_EFFEKT(TBF_Posterize, bft_Posterize, 13, 50);
ZK_STAERKE_EFFEKT(TBF_Solarise, bft_Solarise, 14, 50);
#undef ZK_STAERKE_EFFEKT

// The kernel filters: a type of the catalogue and its filter (owned by the
// catalogue). Types outside the catalogue, and cftNone, have no filter.
class TFaltungsEffekt : public TBildFilterBasis {
public:
    // FilterType is the starting catalogue type; fresh objects of the subclasses pass their class
    // default.
    TFaltungsEffekt(TBildFilterTyp Typ, TImageInfos* Parent, TConvolutionFilterType FilterType);
    TConvolutionFilterType FilterType() const { return FFilterType; }
    void SetFilterType(TConvolutionFilterType Value);
    const TGPConvolutionFilterBase* Filter() const { return FFilter; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

protected:
    // The type read from a record; ordinals outside the enumeration are none.
    static TConvolutionFilterType ReadFilterType(TReader& Reader);
    // FFilter is a borrowed pointer that must follow FFilterType. Any change of the type needs
    // this lookup afterwards, or Apply would use the filter of the old type.
    void TakeFilter() { FFilter = ConvolutionFilters().GetFilter(FFilterType); }

private:
    // No in-class default; the constructor argument always sets it.
    TConvolutionFilterType FFilterType;
    // Stays null for cftNone and for types the catalogue lacks, so Filter() can return null and
    // callers must check it.
    const TGPConvolutionFilterBase* FFilter = nullptr;
};

// Default is the catalogue type a fresh effect of class T starts with.
template <class T, TBildFilterTyp Typ, TConvolutionFilterType Default>
class TFaltungsEffektT : public TFaltungsEffekt {
public:
    explicit TFaltungsEffektT(TImageInfos* Parent) : TFaltungsEffekt(Typ, Parent, Default) {}
    // Read runs during construction and resolves to TFaltungsEffekt::Read, not to an override in
    // T. A subclass that reads more fields needs its own reader constructor, as TBF_GaussianBlur
    // has.
    TFaltungsEffektT(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TFaltungsEffektT(Parent)
    {
        Read(Reader, FileVers);
    }
    // Repeated over TFaltungsEffekt for the same reason as TStaerkeEffektT::Clone.
    std::unique_ptr<TBildFilterBasis> Clone() const override
    {
        auto clone = std::make_unique<T>(Parent());
        clone->Assign(*this);
        return clone;
    }
};

// Edge detection, blur, motion and sharpen differ only in chain type and starting catalogue
// filter. The filter type can still be changed through SetFilterType.
class TBF_EdgeDetection final : public TFaltungsEffektT<TBF_EdgeDetection, bft_EdgeDetection, cftEdgeDetection> {
public:
    using TFaltungsEffektT::TFaltungsEffektT;
};
class TBF_Blur final : public TFaltungsEffektT<TBF_Blur, bft_Blur, cftBlur3x3> {
public:
    using TFaltungsEffektT::TFaltungsEffektT;
};
class TBF_Motion final : public TFaltungsEffektT<TBF_Motion, bft_Motion, cftMotion> {
public:
    using TFaltungsEffektT::TFaltungsEffektT;
};
class TBF_Sharpen final : public TFaltungsEffektT<TBF_Sharpen, bft_Sharpen, cftSharpen> {
public:
    using TFaltungsEffektT::TFaltungsEffektT;
};

// Relief: a catalogue filter, or with cftNone the older relief.
class TBF_Emboss final : public TFaltungsEffektT<TBF_Emboss, bft_Emboss, cftNone> {
public:
    using TFaltungsEffektT::TFaltungsEffektT;
    // Overridden so that the type cftNone can take the older relief instead of a catalogue filter.
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
};

// Gaussian blur: a catalogue filter, or with cftNone the older repeated
// split blur of the strength.
class TBF_GaussianBlur final : public TFaltungsEffektT<TBF_GaussianBlur, bft_GaussianBlur, cftNone> {
public:
    // A fresh effect starts at cftNone with strength 0.
    explicit TBF_GaussianBlur(TImageInfos* Parent) : TFaltungsEffektT(Parent) {}
    // Declared here, not inherited, because the inherited reader constructor would call
    // TFaltungsEffekt::Read during construction and never reach this class's Read.
    TBF_GaussianBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    // Sets the strength used by the older split-blur path.
    TBF_GaussianBlur(TImageInfos* Parent, int32_t Staerke);
    int32_t Staerke() const { return FStaerke; }
    void SetStaerke(int32_t Value) { FStaerke = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FStaerke = 0;
};

// High pass and soften: one fixed catalogue filter, no parameters.
class TBF_HighPass final : public TBildEffekt<TBF_HighPass> {
public:
    // Declares no Read, Write or Assign, so those of TBildFilterBasis serve this effect and
    // TBF_Soften and TBF_Inverse below.
    explicit TBF_HighPass(TImageInfos* Parent);
    TBF_HighPass(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
};
class TBF_Soften final : public TBildEffekt<TBF_Soften> {
public:
    explicit TBF_Soften(TImageInfos* Parent);
    TBF_Soften(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
};
class TBF_Inverse final : public TBildEffekt<TBF_Inverse> {
public:
    explicit TBF_Inverse(TImageInfos* Parent);
    TBF_Inverse(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
};

// One 8-bit parameter per colour channel, each starting at 0.
class TBF_Solarise3 final : public TBildEffekt<TBF_Solarise3> {
public:
    explicit TBF_Solarise3(TImageInfos* Parent);
    TBF_Solarise3(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    uint8_t Blue() const { return FBlue; }
    void SetBlue(uint8_t Value) { FBlue = Value; }
    uint8_t Green() const { return FGreen; }
    void SetGreen(uint8_t Value) { FGreen = Value; }
    uint8_t Red() const { return FRed; }
    void SetRed(uint8_t Value) { FRed = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    uint8_t FBlue = 0;
    uint8_t FGreen = 0;
    uint8_t FRed = 0;
};

class TBF_Cartoon final : public TBildEffekt<TBF_Cartoon> {
public:
    explicit TBF_Cartoon(TImageInfos* Parent);
    TBF_Cartoon(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    // A uint8_t, so the threshold is limited to 0..255; it starts at 80.
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    TSmoothingFilterType SmoothFilter() const { return FSmoothFilter; }
    void SetSmoothFilter(TSmoothingFilterType Value) { FSmoothFilter = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    uint8_t FSchwellwert = 80;
    TSmoothingFilterType FSmoothFilter = sftMean5x5;
};

// All three numeric parameters are uint8_t and so range over 0..255. The filter size starts at 3,
// and the cartoon option is off.
class TBF_OilPainting final : public TBildEffekt<TBF_OilPainting> {
public:
    explicit TBF_OilPainting(TImageInfos* Parent);
    TBF_OilPainting(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    uint8_t Intensitaet() const { return FIntensitaet; }
    void SetIntensitaet(uint8_t Value) { FIntensitaet = Value; }
    uint8_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(uint8_t Value) { FFilterSize = Value; }
    bool Cartoon() const { return FCartoon; }
    void SetCartoon(bool Value) { FCartoon = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    uint8_t FSchwellwert = 100;
    uint8_t FIntensitaet = 25;
    uint8_t FFilterSize = 3;
    bool FCartoon = false;
};

// The window filters that work on chosen channels.
struct TKanaele {
    bool Blue = true;
    bool Green = true;
    bool Red = true;
};

class TBF_ColorAverage final : public TBildEffekt<TBF_ColorAverage> {
public:
    explicit TBF_ColorAverage(TImageInfos* Parent);
    TBF_ColorAverage(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t MatrixSize() const { return FMatrixSize; }
    // Takes any int32_t; nothing in this header checks the matrix size.
    void SetMatrixSize(int32_t Value) { FMatrixSize = Value; }
    bool ApplyBlue() const { return FApply.Blue; }
    void SetApplyBlue(bool Value) { FApply.Blue = Value; }
    bool ApplyGreen() const { return FApply.Green; }
    void SetApplyGreen(bool Value) { FApply.Green = Value; }
    bool ApplyRed() const { return FApply.Red; }
    void SetApplyRed(bool Value) { FApply.Red = Value; }
    TColorShiftType ShiftType() const { return FShiftType; }
    void SetShiftType(TColorShiftType Value) { FShiftType = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FMatrixSize = 3;
    TKanaele FApply;
    TColorShiftType FShiftType = cstNone;
};

// Source colour, replacement colour and a threshold of 0..255, which starts at 25.
class TBF_ColorSubstitution final : public TBildEffekt<TBF_ColorSubstitution> {
public:
    explicit TBF_ColorSubstitution(TImageInfos* Parent);
    TBF_ColorSubstitution(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    ARGB SourceColor() const { return FSourceColor; }
    void SetSourceColor(ARGB Value) { FSourceColor = Value; }
    ARGB NewColor() const { return FNewColor; }
    void SetNewColor(ARGB Value) { FNewColor = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    ARGB FSourceColor = 0xFFFFFFFF;
    ARGB FNewColor = 0xFFFFFFFF;
    uint8_t FSchwellwert = 25;
};

// The swap type starts at cwtShiftRight, with both inverting and halving off.
class TBF_SwapColors final : public TBildEffekt<TBF_SwapColors> {
public:
    explicit TBF_SwapColors(TImageInfos* Parent);
    TBF_SwapColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    TColorSwapType ColorSwap() const { return FColorSwap; }
    void SetColorSwap(TColorSwapType Value) { FColorSwap = Value; }
    bool InvertColors() const { return FInvertColors; }
    void SetInvertColors(bool Value) { FInvertColors = Value; }
    bool HalfColor() const { return FHalfColor; }
    void SetHalfColor(bool Value) { FHalfColor = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    TColorSwapType FColorSwap = cwtShiftRight;
    bool FInvertColors = false;
    bool FHalfColor = false;
};

// Two ARGB colours, a grayscale switch that starts on, and a threshold of 0..255 that starts at
// 128.
class TBF_Bitonal final : public TBildEffekt<TBF_Bitonal> {
public:
    explicit TBF_Bitonal(TImageInfos* Parent);
    TBF_Bitonal(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    ARGB DarkColor() const { return FDarkColor; }
    void SetDarkColor(ARGB Value) { FDarkColor = Value; }
    ARGB LightColor() const { return FLightColor; }
    void SetLightColor(ARGB Value) { FLightColor = Value; }
    bool Grayscale() const { return FGrayscale; }
    void SetGrayscale(bool Value) { FGrayscale = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    ARGB FDarkColor = 0xFF8B4513;
    ARGB FLightColor = 0xFFF5DEB3;
    bool FGrayscale = true;
    uint8_t FSchwellwert = 128;
};

// A single integer factor that starts at 5.
class TBF_Distortion final : public TBildEffekt<TBF_Distortion> {
public:
    explicit TBF_Distortion(TImageInfos* Parent);
    TBF_Distortion(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t Faktor() const { return FFaktor; }
    void SetFaktor(int32_t Value) { FFaktor = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FFaktor = 5;
};

class TBF_DilateAndErode final : public TBildEffekt<TBF_DilateAndErode> {
public:
    // Nested plain enum, so its values are written TBF_DilateAndErode::Dilatation and so on. The
    // ordinals follow declaration order from 0 to 3.
    enum TMorphology { Dilatation, Erosion, Open, Closed };

    explicit TBF_DilateAndErode(TImageInfos* Parent);
    TBF_DilateAndErode(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t MatrixSize() const { return FMatrixSize; }
    void SetMatrixSize(int32_t Value) { FMatrixSize = Value; }
    bool ApplyBlue() const { return FApply.Blue; }
    void SetApplyBlue(bool Value) { FApply.Blue = Value; }
    bool ApplyGreen() const { return FApply.Green; }
    void SetApplyGreen(bool Value) { FApply.Green = Value; }
    bool ApplyRed() const { return FApply.Red; }
    void SetApplyRed(bool Value) { FApply.Red = Value; }
    TMorphology Morphology() const { return FMorphology; }
    void SetMorphology(TMorphology Value) { FMorphology = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FMatrixSize = 3;
    TKanaele FApply;
    TMorphology FMorphology = Dilatation;
};

// Block size starts at 40 and block factor at 2.0. Edge highlighting starts off, with an edge
// threshold of 5 and an ARGB edge colour.
class TBF_StainedGlass final : public TBildEffekt<TBF_StainedGlass> {
public:
    explicit TBF_StainedGlass(TImageInfos* Parent);
    TBF_StainedGlass(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t BlockSize() const { return FBlockSize; }
    void SetBlockSize(int32_t Value) { FBlockSize = Value; }
    double BlockFactor() const { return FBlockFactor; }
    void SetBlockFactor(double Value) { FBlockFactor = Value; }
    TDistanceFormulaType DistanceType() const { return FDistanceType; }
    void SetDistanceType(TDistanceFormulaType Value) { FDistanceType = Value; }
    bool HighlightEdges() const { return FHighlightEdges; }
    void SetHighlightEdges(bool Value) { FHighlightEdges = Value; }
    uint8_t EdgeThreshold() const { return FEdgeThreshold; }
    void SetEdgeThreshold(uint8_t Value) { FEdgeThreshold = Value; }
    ARGB EdgeColor() const { return FEdgeColor; }
    void SetEdgeColor(ARGB Value) { FEdgeColor = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FBlockSize = 40;
    double FBlockFactor = 2.0;
    TDistanceFormulaType FDistanceType = dftEuclidean;
    bool FHighlightEdges = false;
    uint8_t FEdgeThreshold = 5;
    ARGB FEdgeColor = 0xFF000000;
};

// An integer filter size that starts at 3, and two double edge factors that start at 0.5 and 2.0.
class TBF_FuzzyBlur final : public TBildEffekt<TBF_FuzzyBlur> {
public:
    explicit TBF_FuzzyBlur(TImageInfos* Parent);
    TBF_FuzzyBlur(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(int32_t Value) { FFilterSize = Value; }
    double EdgeFactor1() const { return FEdgeFactor1; }
    void SetEdgeFactor1(double Value) { FEdgeFactor1 = Value; }
    double EdgeFactor2() const { return FEdgeFactor2; }
    void SetEdgeFactor2(double Value) { FEdgeFactor2 = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FFilterSize = 3;
    double FEdgeFactor1 = 0.5;
    double FEdgeFactor2 = 2.0;
};

// Combines a filter size, a channel set, a colour shift, an edge-tracing type and a threshold of
// 0..255 that starts at 50.
class TBF_AbstractColors final : public TBildEffekt<TBF_AbstractColors> {
public:
    explicit TBF_AbstractColors(TImageInfos* Parent);
    TBF_AbstractColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
    int32_t FilterSize() const { return FFilterSize; }
    void SetFilterSize(int32_t Value) { FFilterSize = Value; }
    bool ApplyBlue() const { return FApply.Blue; }
    void SetApplyBlue(bool Value) { FApply.Blue = Value; }
    bool ApplyGreen() const { return FApply.Green; }
    void SetApplyGreen(bool Value) { FApply.Green = Value; }
    bool ApplyRed() const { return FApply.Red; }
    void SetApplyRed(bool Value) { FApply.Red = Value; }
    TColorShiftType ShiftType() const { return FShiftType; }
    void SetShiftType(TColorShiftType Value) { FShiftType = Value; }
    TEdgeTracingType EdgeType() const { return FEdgeType; }
    void SetEdgeType(TEdgeTracingType Value) { FEdgeType = Value; }
    uint8_t Schwellwert() const { return FSchwellwert; }
    void SetSchwellwert(uint8_t Value) { FSchwellwert = Value; }
    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source) override;
    void Assign(const TBildFilterBasis& Source) override;

private:
    int32_t FFilterSize = 3;
    TKanaele FApply;
    TColorShiftType FShiftType = cstNone;
    TEdgeTracingType FEdgeType = ettBlack;
    uint8_t FSchwellwert = 50;
};

// Appends the effects that the fixed picture record of an older layout
// stands for; a strength far beyond the maximum is a read error.
void AppendBis35Effekte(TImageInfos& Chain, const TBildWerteBis35& Werte);

// Start-up: registers the makers of the 37 effects, the strength makers
// of the older effects and the converter of the older picture record with
// the filter chain. Shutdown takes them away.
void InitBildEffekte();
// Pairs with InitBildEffekte: once both have run, the makers and the converter are no longer
// registered with the chain.
void DoneBildEffekte();
