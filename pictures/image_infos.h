#pragma once

// The filter chain of one picture: the source stage, the effects in the
// order they are applied and the output stage. The chain builds its result
// once and keeps it until something changes; it places and paints the
// result into an object's rectangle and reads and writes itself as part of
// the layout file. It is the picture of picture fills.

#include "decoration/fill_picture.h"
#include "drawing/gp_rects.h"
#include "drawing/shape_params.h"
#include "pictures/bild_stages.h"

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRect;
class TGPGraphics;
class TGPGraphicsPath;
class TGPImageAttributes;

// The fixed picture record of layouts up to version 35, read whole; the
// effects it stands for are made from it by the converter below.
struct TBildWerteBis35 {
    int32_t FileVers = 0;
    // The transparency switch and its fields.
    bool Transparenz = false;
    bool TransAuto = true;
    ARGB TransColor = 0xFFFFFFFF;
    int32_t TransSchwelle = 4;
    // Colours.
    bool Grau = false;
    int32_t AnteilRot = 0;
    int32_t AnteilGruen = 0;
    int32_t AnteilBlau = 0;
    int32_t Kontrast = 0;
    int32_t Helligkeit = 0;
    int32_t Saettigung = 256;
    int32_t Deckung = 255;
    // The older effect (1 to 14; others add nothing) and its strength.
    int32_t EffektTyp = 0;
    int32_t Staerke = 0;
};

// Appends the effects of an older record to a chain; the effects' unit sets
// it at start-up. Without it an older record yields no effects.
using TBis35Converter = std::function<void(TImageInfos& Chain, const TBildWerteBis35& Werte)>;
void SetBis35Converter(TBis35Converter Converter);

class TImageInfos : public TObject, public TFillPicture {
public:
    TImageInfos();
    ~TImageInfos() override;
    TImageInfos(const TImageInfos&) = delete;
    TImageInfos& operator=(const TImageInfos&) = delete;

    std::unique_ptr<TImageInfos> Clone() const;

    TBF_OriginalBild& OriginalBild() const { return *FOriginalBild; }
    TBF_AusgabeBild& AusgabeBild() const { return *FAusgabeBild; }
    TBildQuelle BildQuelle() const { return FOriginalBild->BildQuelle(); }
    const QString& Datei() const { return FOriginalBild->Datei(); }
    QString FullName() const { return FOriginalBild->Pfad() + FOriginalBild->Datei(); }
    // No picture in the store (a dialog's working bitmap does not count).
    bool Empty() const { return FOriginalBild->MemImage() == nullptr; }
    TImgOutSize ImgOutSize() const { return FAusgabeBild->ImgOutSize(); }
    void SetImgOutSize(TImgOutSize Value) { FAusgabeBild->SetImgOutSize(Value); }
    int32_t OutWidth() const { return FOriginalBild->OutWidth(); }
    int32_t OutHeight() const { return FOriginalBild->OutHeight(); }
    const TGPRectF& PicFrame() const { return FPicFrame; }
    const TGPRectF& PicRect() const { return FPicRect; }
    bool PicLandscape() const { return FPicLandscape; }

    // Makes sure the result exists.
    virtual void PrepareOutBitmap(bool WithVignette);
    void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache) override;
    void Write(TWriter& Writer) const override;
    virtual void Assign(const TImageInfos& Source);
    virtual void Invalidate();
    void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache) override;

    // The effects.
    int Count() const { return int(FEffekte.size()); }
    TBildFilterBasis* GetEffekt(int Idx) const { return FEffekte[size_t(Idx)].get(); }
    // A new effect of the kind with its defaults at the end of the list;
    // null when the effects' unit has not made the kind available.
    TBildFilterBasis* AddEffekt(TBildFilterTyp Typ);
    // An effect made elsewhere, at the end of the list.
    TBildFilterBasis* AddEffekt(std::unique_ptr<TBildFilterBasis> Effekt);
    TBildFilterBasis* AddHelligkeit() { return AddEffekt(bft_Helligkeit); }
    TBildFilterBasis* AddFarben() { return AddEffekt(bft_Farben); }
    TBildFilterBasis* AddTransparenz() { return AddEffekt(bft_Transparenz); }
    TBildFilterBasis* AddDeckungsgrad() { return AddEffekt(bft_Deckungsgrad); }
    TBildFilterBasis* AddSepiaMono() { return AddEffekt(bft_SepiaMono); }
    TBildFilterBasis* AddSepiaColor() { return AddEffekt(bft_SepiaColor); }
    TBildFilterBasis* AddEmboss() { return AddEffekt(bft_Emboss); }
    TBildFilterBasis* AddSplitBlur() { return AddEffekt(bft_SplitBlur); }
    TBildFilterBasis* AddGaussianBlur() { return AddEffekt(bft_GaussianBlur); }
    TBildFilterBasis* AddNoiseMono() { return AddEffekt(bft_NoiseMono); }
    TBildFilterBasis* AddNoiseColor() { return AddEffekt(bft_NoiseColor); }
    TBildFilterBasis* AddMosaik() { return AddEffekt(bft_Mosaik); }
    TBildFilterBasis* AddTriangle() { return AddEffekt(bft_Triangle); }
    TBildFilterBasis* AddRippleTri() { return AddEffekt(bft_RippleTri); }
    TBildFilterBasis* AddRippleTooth() { return AddEffekt(bft_RippleTooth); }
    TBildFilterBasis* AddRippleRandom() { return AddEffekt(bft_RippleRandom); }
    TBildFilterBasis* AddPosterize() { return AddEffekt(bft_Posterize); }
    TBildFilterBasis* AddSolarise() { return AddEffekt(bft_Solarise); }
    TBildFilterBasis* AddSolarise3() { return AddEffekt(bft_Solarise3); }
    TBildFilterBasis* AddInverse() { return AddEffekt(bft_Inverse); }
    TBildFilterBasis* AddEdgeDetection() { return AddEffekt(bft_EdgeDetection); }
    TBildFilterBasis* AddCartoon() { return AddEffekt(bft_Cartoon); }
    TBildFilterBasis* AddOilPainting() { return AddEffekt(bft_OilPainting); }
    TBildFilterBasis* AddColorAverage() { return AddEffekt(bft_ColorAverage); }
    TBildFilterBasis* AddColorSubstitution() { return AddEffekt(bft_ColorSubstitution); }
    TBildFilterBasis* AddSwapColors() { return AddEffekt(bft_SwapColors); }
    TBildFilterBasis* AddBitonal() { return AddEffekt(bft_Bitonal); }
    TBildFilterBasis* AddDistortion() { return AddEffekt(bft_Distortion); }
    TBildFilterBasis* AddBlur() { return AddEffekt(bft_Blur); }
    TBildFilterBasis* AddMotion() { return AddEffekt(bft_Motion); }
    TBildFilterBasis* AddHighPass() { return AddEffekt(bft_HighPass); }
    TBildFilterBasis* AddSharpen() { return AddEffekt(bft_Sharpen); }
    TBildFilterBasis* AddSoften() { return AddEffekt(bft_Soften); }
    TBildFilterBasis* AddDilateAndErode() { return AddEffekt(bft_DilateAndErode); }
    TBildFilterBasis* AddStainedGlass() { return AddEffekt(bft_StainedGlass); }
    TBildFilterBasis* AddFuzzyBlur() { return AddEffekt(bft_FuzzyBlur); }
    TBildFilterBasis* AddAbstractColors() { return AddEffekt(bft_AbstractColors); }
    // Nothing when the effect is not in the list.
    void DeleteEffekt(TBildFilterBasis* Effekt);
    // Moves an effect of the list to ToIndex; drops the result in any case.
    void MoveEffekt(TBildFilterBasis* Effekt, int ToIndex);

    // The result, built when missing; owned by the chain, null without a
    // picture.
    TGPBitmap* GetOutBitmap();
    // The picture to paint for OutRect: the result, the placeholder of a
    // missing picture (owned by the chain until the next call), or null for
    // a serial-print source.
    TGPBitmap* GetOutBitmap(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Vignette, bool Preview);
    // The pictures before and after an effect, for previews; owned by the
    // chain until the next call. They need a picture.
    TGPBitmap* GetBitmapBefore(const TBildFilterBasis* Effekt);
    TGPBitmap* GetEffektBitmap(const TBildFilterBasis* Effekt);

    void LoadFromFile(const QString& Filename, bool InCache) override;
    void SetMemImage(TMemoryStream& ImgStream);
    void RemovePathInfo() { FOriginalBild->SetPfad(QString()); }
    void ClearSourcePath() override { RemovePathInfo(); }
    QString GetName() const { return FOriginalBild->Datei(); }
    TGPRect GetOutRect() const { return FOriginalBild->GetOutRect(); }
    bool IsSerDruckImage() const { return BildQuelle() == bqSerDru; }

    // Placement: the destination on the page and the part of the picture
    // shown, for OutBitmap (the chain's picture when null).
    void UpdatePicFrame(TGPGraphics& Graphics, TGPBitmap* OutBitmap, const TGPRectF& OutRect, TRectAlign HAlign,
                        TRectAlign VAlign, bool Preview, bool ZeigeStreifen);
    // Where the picture would lie in OutRect, centred in the stored mode;
    // empty without a picture.
    TGPRectF CalcPicRect(const TGPRectF& OutRect);
    // Shrinks OutRect to its picture, with a margin of Delta.
    void AlignOutRect(TGPRectF& OutRect, THAlignment PicHAlign, TVAlignment PicVAlign);
    void AlignOutRect(TGPRectF& OutRect, float Delta, THAlignment PicHAlign, TVAlignment PicVAlign);
    // Paints the result, when it exists, into OutRect.
    void Paint(TGPGraphics& Graphics, const TGPRectF& OutRect);
    // Builds the result first when it is missing.
    void Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Preview);
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview) override;
    // Clipped to ClipPath.
    void Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& ClipPath, bool Preview);

    void Assign(const TFillPicture& Source) override;

protected:
    TGPBitmap* OutBitmap() const { return FOutBitmap.get(); }
    // The source picture run through the effects up to Stop (all when null);
    // Stop itself with Including.
    std::unique_ptr<TGPBitmap> Build(const TBildFilterBasis* Stop, bool Including);
    // The older record's source, output and effects.
    void ReadBis35Chain(TReader& Reader, int32_t FileVers, bool PicOwner, bool InCache);

private:
    std::unique_ptr<TBF_OriginalBild> FOriginalBild;
    std::unique_ptr<TBF_AusgabeBild> FAusgabeBild;
    std::vector<std::unique_ptr<TBildFilterBasis>> FEffekte;
    std::unique_ptr<TGPBitmap> FOutBitmap;
    std::unique_ptr<TGPBitmap> FEffektBitmap;
    std::unique_ptr<TGPBitmap> FMissingBitmap;
    TGPRectF FPicFrame{0, 0, 0, 0};
    TGPRectF FPicRect{0, 0, 0, 0};
    bool FPicLandscape = false;
};

// Draws Bitmap fitted into a paint box's client rectangle over a
// checkerboard, through Attributes; without a bitmap "Kein Bild verfügbar!".
// Canvas is the paint box's painter in its paint event. DestRect receives
// where the bitmap went, or the client rectangle. True with a bitmap.
bool DrawPreviewBitmap(QPainter& Canvas, const QRect& ClientRect, TGPBitmap* Bitmap,
                       TGPImageAttributes* Attributes);
bool DrawPreviewBitmapRect(QPainter& Canvas, const QRect& ClientRect, TGPBitmap* Bitmap, QRect& DestRect,
                           TGPImageAttributes* Attributes);

// Start-up: picture fills are made as empty chains. Shutdown takes that away.
void InitBildFilter();
void DoneBildFilter();
