// Makes the effects known to the filter chain, and turns the fixed picture
// record of older layouts into the effects it stands for.

#include "pictures/bild_effekte.h"

#include "pictures/bild_effekte_filer.h"
#include "pictures/image_infos.h"

namespace {

// Builds the maker for effect class T. Create and CreateRead are always set. CreateStaerke is set
// only when T can be built from a parent and an int32_t strength, so for the other classes it
// stays empty, and calling it would throw std::bad_function_call.
template <class T>
TEffektMaker Maker()
{
    TEffektMaker maker;
    maker.Create = [](TImageInfos* Parent) -> std::unique_ptr<TBildFilterBasis> {
        return std::make_unique<T>(Parent);
    };
    maker.CreateRead = [](TImageInfos* Parent, TReader& Reader, int32_t FileVers) -> std::unique_ptr<TBildFilterBasis> {
        return std::make_unique<T>(Parent, Reader, FileVers);
    };
    // if constexpr compiles the strength constructor call only for classes that have one, so other
    // effect classes need no such constructor.
    if constexpr (std::is_constructible_v<T, TImageInfos*, int32_t>)
        maker.CreateStaerke = [](TImageInfos* Parent, int32_t Staerke) -> std::unique_ptr<TBildFilterBasis> {
            return std::make_unique<T>(Parent, Staerke);
        };
    return maker;
}

template <class T>
void Register(TBildFilterTyp Typ)
{
    RegisterEffektMaker(Typ, Maker<T>());
}

// The older effect kinds 1..14 are the effect kinds from sepia on.
constexpr int32_t ErsteAlteArt = 1;
constexpr int32_t LetzteAlteArt = 14;
// Adds to an old kind to give its TBildFilterTyp. With bft_SepiaMono = 6 the offset is 5: old kind
// 1 becomes 6 (SepiaMono), 3 becomes 8 (Emboss) and 14 becomes 19 (Solarise).
constexpr int32_t AlteArtOffset = bft_SepiaMono - ErsteAlteArt;

}  // namespace

// Turns each non-neutral value of the old record into its own effect and appends them in a fixed
// order: colours and grey, brightness, saturation, contrast, the old effect, opacity,
// transparency. Saturation and the colour shares go into separate TBF_Farben effects. Brightness
// and contrast go into separate TBF_Helligkeit effects.
void AppendBis35Effekte(TImageInfos& Chain, const TBildWerteBis35& Werte)
{
    if (Werte.Grau || Werte.AnteilRot != 0 || Werte.AnteilGruen != 0 || Werte.AnteilBlau != 0) {
        auto farben = std::make_unique<TBF_Farben>(&Chain);
        farben->SetGraustufen(Werte.Grau);
        farben->SetAnteilRot(Werte.AnteilRot);
        farben->SetAnteilGruen(Werte.AnteilGruen);
        farben->SetAnteilBlau(Werte.AnteilBlau);
        Chain.AddEffekt(std::move(farben));
    }
    if (Werte.Helligkeit != 0) {
        auto helligkeit = std::make_unique<TBF_Helligkeit>(&Chain);
        helligkeit->SetHelligkeit(Werte.Helligkeit);
        Chain.AddEffekt(std::move(helligkeit));
    }
    // 256 is the neutral saturation of the old record, so only another value adds an effect.
    if (Werte.Saettigung != 256) {
        auto farben = std::make_unique<TBF_Farben>(&Chain);
        farben->SetSaettigung(Werte.Saettigung);
        Chain.AddEffekt(std::move(farben));
    }
    if (Werte.Kontrast != 0) {
        auto kontrast = std::make_unique<TBF_Helligkeit>(&Chain);
        kontrast->SetKontrast(Werte.Kontrast);
        Chain.AddEffekt(std::move(kontrast));
    }
    // Kinds outside 1..14, such as 0, add no effect.
    if (Werte.EffektTyp >= ErsteAlteArt && Werte.EffektTyp <= LetzteAlteArt) {
        // A strength above the maximum makes the whole record fail to read rather than being
        // clamped.
        if (Werte.Staerke > bild_effekte::MaxStaerke)
            RaiseReadError();
        // For example, old kind 5 becomes 10.
        const int32_t typ = Werte.EffektTyp + AlteArtOffset;
        // The older relief has no strength.
        if (typ == bft_Emboss)
            Chain.AddEffekt(CreateEffekt(typ, &Chain));
        else
            Chain.AddEffekt(EffektMaker(typ)->CreateStaerke(&Chain, Werte.Staerke));
    }
    // 255 is full opacity in the old record, so only a lower value adds an opacity effect.
    if (Werte.Deckung != 255) {
        auto deckung = std::make_unique<TBF_Deckungsgrad>(&Chain);
        deckung->SetDeckungsgrad(Werte.Deckung);
        Chain.AddEffekt(std::move(deckung));
    }
    if (Werte.Transparenz) {
        auto transparenz = std::make_unique<TBF_Transparenz>(&Chain);
        transparenz->SetTransAuto(Werte.TransAuto);
        transparenz->SetTransColor(Werte.TransColor);
        transparenz->SetTransSchwelle(Werte.TransSchwelle);
        Chain.AddEffekt(std::move(transparenz));
    }
}

// Registers one maker for each effect kind from bft_Helligkeit to bft_AbstractColors, 37 in all,
// and then installs the converter of old records. It must run before chains are created or read,
// because CreateEffekt, ReadEffekt and AppendBis35Effekte look up these makers.
void InitBildEffekte()
{
    Register<TBF_Helligkeit>(bft_Helligkeit);
    Register<TBF_Farben>(bft_Farben);
    Register<TBF_Transparenz>(bft_Transparenz);
    Register<TBF_Deckungsgrad>(bft_Deckungsgrad);
    Register<TBF_SepiaMono>(bft_SepiaMono);
    Register<TBF_SepiaColor>(bft_SepiaColor);
    Register<TBF_Emboss>(bft_Emboss);
    Register<TBF_SplitBlur>(bft_SplitBlur);
    Register<TBF_GaussianBlur>(bft_GaussianBlur);
    Register<TBF_NoiseMono>(bft_NoiseMono);
    Register<TBF_NoiseColor>(bft_NoiseColor);
    Register<TBF_Mosaik>(bft_Mosaik);
    Register<TBF_Triangle>(bft_Triangle);
    Register<TBF_RippleTri>(bft_RippleTri);
    Register<TBF_RippleTooth>(bft_RippleTooth);
    Register<TBF_RippleRandom>(bft_RippleRandom);
    Register<TBF_Posterize>(bft_Posterize);
    Register<TBF_Solarise>(bft_Solarise);
    Register<TBF_Solarise3>(bft_Solarise3);
    Register<TBF_Inverse>(bft_Inverse);
    Register<TBF_EdgeDetection>(bft_EdgeDetection);
    Register<TBF_Cartoon>(bft_Cartoon);
    Register<TBF_OilPainting>(bft_OilPainting);
    Register<TBF_ColorAverage>(bft_ColorAverage);
    Register<TBF_ColorSubstitution>(bft_ColorSubstitution);
    Register<TBF_SwapColors>(bft_SwapColors);
    Register<TBF_Bitonal>(bft_Bitonal);
    Register<TBF_Distortion>(bft_Distortion);
    Register<TBF_Blur>(bft_Blur);
    Register<TBF_Motion>(bft_Motion);
    Register<TBF_HighPass>(bft_HighPass);
    Register<TBF_Sharpen>(bft_Sharpen);
    Register<TBF_Soften>(bft_Soften);
    Register<TBF_DilateAndErode>(bft_DilateAndErode);
    Register<TBF_StainedGlass>(bft_StainedGlass);
    Register<TBF_FuzzyBlur>(bft_FuzzyBlur);
    Register<TBF_AbstractColors>(bft_AbstractColors);
    SetBis35Converter(AppendBis35Effekte);
}

// Undoes InitBildEffekte. The converter is cleared first, then every effect kind gets an empty
// maker, so EffektMaker returns null for all of them.
void DoneBildEffekte()
{
    SetBis35Converter({});
    for (int32_t typ = bft_Helligkeit; typ <= bft_AbstractColors; ++typ)
        RegisterEffektMaker(TBildFilterTyp(typ), {});
}
