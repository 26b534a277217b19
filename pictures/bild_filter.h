#pragma once

// The stages and effects of a picture's filter chain: their kinds, their
// common base, the makers through which the effects are created and read,
// the menu of effects and the placeholder of a missing picture.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class TGPBitmap;
class TImageInfos;
class TReader;
class TWriter;

// Stored as an Integer: 0 the source stage, 1 the output stage, 2..38 the effects.
enum TBildFilterTyp : uint8_t {
    bft_OriginalBild, bft_Ausgabe, bft_Helligkeit, bft_Farben, bft_Transparenz, bft_Deckungsgrad,
    bft_SepiaMono, bft_SepiaColor, bft_Emboss, bft_SplitBlur, bft_GaussianBlur, bft_NoiseMono,
    bft_NoiseColor, bft_Mosaik, bft_Triangle, bft_RippleTri, bft_RippleTooth, bft_RippleRandom,
    bft_Posterize, bft_Solarise, bft_Solarise3, bft_Inverse, bft_EdgeDetection, bft_Cartoon,
    bft_OilPainting, bft_ColorAverage, bft_ColorSubstitution, bft_SwapColors, bft_Bitonal,
    bft_Distortion, bft_Blur, bft_Motion, bft_HighPass, bft_Sharpen, bft_Soften, bft_DilateAndErode,
    bft_StainedGlass, bft_FuzzyBlur, bft_AbstractColors,
};
constexpr int BildFilterTypCount = bft_AbstractColors + 1;

inline bool IsEffektTyp(int32_t Typ)
{
    return Typ >= bft_Helligkeit && Typ <= bft_AbstractColors;
}

class TBildFilterBasis : public TObject {
public:
    TBildFilterBasis(TBildFilterTyp FilterTyp, TImageInfos* Parent) : FFilterTyp(FilterTyp), FParent(Parent) {}

    TBildFilterTyp FilterTyp() const { return FFilterTyp; }
    TImageInfos* Parent() const { return FParent; }
    // A chain that takes over an effect made for another.
    void SetParent(TImageInfos* Parent) { FParent = Parent; }

    // The parameters; none in the base.
    virtual void Read(TReader& Reader, int32_t FileVers);
    // True and the kind; each class appends its parameters.
    virtual void Write(TWriter& Writer) const;
    // The filtered picture: Source changed in place, or a new one.
    virtual std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Source);
    // Copies the parameters of a filter of the same class.
    virtual void Assign(const TBildFilterBasis& Source);
    virtual std::unique_ptr<TBildFilterBasis> Clone() const = 0;

private:
    TBildFilterTyp FFilterTyp;
    TImageInfos* FParent;
};

// How the effect classes are made; the effects' unit registers one maker
// per kind at start-up.
struct TEffektMaker {
    std::function<std::unique_ptr<TBildFilterBasis>(TImageInfos* Parent)> Create;
    std::function<std::unique_ptr<TBildFilterBasis>(TImageInfos* Parent, TReader& Reader, int32_t FileVers)>
        CreateRead;
    // For the older effect kinds of the fixed picture record only.
    std::function<std::unique_ptr<TBildFilterBasis>(TImageInfos* Parent, int32_t Staerke)> CreateStaerke;
};
// An empty maker removes the registration.
void RegisterEffektMaker(TBildFilterTyp Typ, TEffektMaker Maker);
const TEffektMaker* EffektMaker(int32_t Typ);
// A new effect of the kind with its defaults; null without a maker.
std::unique_ptr<TBildFilterBasis> CreateEffekt(int32_t Typ, TImageInfos* Parent);
// An effect read from a chain record. A kind without a maker raises
// "Stream-Lesefehler": its parameters cannot be skipped.
std::unique_ptr<TBildFilterBasis> ReadEffekt(int32_t Typ, TImageInfos* Parent, TReader& Reader, int32_t FileVers);

// Appends one action per effect kind to Items, captioned and ordered for
// the user, each with the kind's ordinal as data and ClickProc on a click.
void CreatePopupMenu(QMenu& Items, const std::function<void(QAction*)>& ClickProc);
// The caption of an effect kind in the menu; empty for the stages.
QString EffektCaption(int32_t Typ);

// A placeholder for a picture that is missing: a grey crossed frame with
// "Hier fehlt Ihr Bild" in red, or a grey "?" for previews. The font is in
// pixels with PixelUnits, else in millimetres. Owned by the caller.
std::unique_ptr<TGPBitmap> MissingPictureBitmap(const TGPRect& Rect, bool PixelUnits, bool Preview);
