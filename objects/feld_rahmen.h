#pragma once

// The frame object: a decorative border drawn inside the object's
// rectangle with an optional fill and picture in the area it encloses. It
// holds the settings of five kinds side by side and paints the one chosen:
// a stack of frame lines, a bevelled picture frame, runs of symbols, wavy
// pattern strips, or an ornament kind that paints nothing.

#include "document/feld_basis.h"
#include "drawing/shape_params.h"
#include "objects/rahmen_symbole.h"

#include <memory>

class TFillInfo;
class TGPImage;
class TGPMetafile;
class TImageInfos;
class TRahmenInfos;
class TRMusterInfos;
class TShapeInfo;

enum TRahmenType : uint8_t { rtLinien, rtBild, rtSymbol, rtMuster, rtSchmuck };
constexpr int32_t RahmenTypeCount = rtSchmuck + 1;

enum TRBRahmenType : uint8_t { brtFlach, brtErhoben, brtVertieft };
constexpr int32_t RBRahmenTypeCount = brtVertieft + 1;

class TFeldRahmen : public TFeldBasis {
public:
    TFeldRahmen(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldRahmen() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void GetUsedFonts(QPainter& Canvas) override;
    bool HasFilling() const override;
    void NewFilling(const QString& Filename) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetPaths() override;
    void UpdateUsedResources() override;

    // Every setting of the frame from Source; the texture is shared.
    void CopyFrom(const TFeldRahmen& Source);
    // The frame in OutRect, a rectangle of the object's own coordinates.
    void PaintRahmen(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // The inner fill, then the picture centred, in Rect.
    void PaintInner(TMyGraphics& Graphics, const TGPRectF& Rect);

    // The metafile symbols the object dialog makes when a metafile is
    // picked, and the release of the vertical one.
    void CreateMetaInfoH(const TGPMetafile& Graphic, int32_t Width, int32_t Height);
    void CreateMetaInfoV(const TGPMetafile& Graphic, int32_t Width, int32_t Height);
    void FreeMetaInfoV();

    TRahmenType RahmenType() const { return FRahmenType; }
    void SetRahmenType(TRahmenType Value) { FRahmenType = Value; }
    TFillInfo& InnerFill() const { return *FInnerFill; }
    TImageInfos& InnerBild() const { return *FInnerBild; }
    bool ZeigeBild() const { return FZeigeBild; }
    void SetZeigeBild(bool Value) { FZeigeBild = Value; }
    bool RahmenAnBild() const { return FRahmenAnBild; }
    void SetRahmenAnBild(bool Value) { FRahmenAnBild = Value; }
    THAlignment HBildAusr() const { return FHBildAusr; }
    void SetHBildAusr(THAlignment Value) { FHBildAusr = Value; }
    TVAlignment VBildAusr() const { return FVBildAusr; }
    void SetVBildAusr(TVAlignment Value) { FVBildAusr = Value; }
    bool FuellungInnen() const { return FFuellInnen; }
    void SetFuellungInnen(bool Value) { FFuellInnen = Value; }
    const TGPRectF& InnerRect() const { return FInnerRect; }

    TRahmenInfos& LinienInfos() const { return *FRahmenInfos; }

    TRBRahmenType BilderRahmenType() const { return FRBRahmenType; }
    void SetBilderRahmenType(TRBRahmenType Value) { FRBRahmenType = Value; }
    int32_t BilderRahmenBreite() const { return FRahmenBreite; }
    void SetBilderRahmenBreite(int32_t Value) { FRahmenBreite = Value; }
    TFuellung BilderRahmenFuellung() const { return FRFuellung; }
    void SetBilderRahmenFuellung(TFuellung Value) { FRFuellung = Value; }
    TColor BilderRahmenFarbe() const { return FRFarbe; }
    void SetBilderRahmenFarbe(TColor Value) { FRFarbe = Value; }
    const QString& BilderRahmenName() const { return FRMusterName; }
    // Looks the texture up in the texture library; a name it does not know
    // is cleared.
    void SetBilderRahmenName(const QString& Value);
    const TGPImage* BilderRahmenImage() const { return FRMusterImage.get(); }

    TRSymbolArt SymbolArt() const { return FRSymbolArt; }
    void SetSymbolArt(TRSymbolArt Value) { FRSymbolArt = Value; }
    TRSFontChar& SFontCharH() const { return *FRSFontCharH; }
    TRSFontChar& SFontCharV() const { return *FRSFontCharV; }
    bool SFontVert() const { return FRSFontVert; }
    void SetSFontVert(bool Value) { FRSFontVert = Value; }
    TRSMetaInfo* SMetaInfoH() const { return FRSMetaInfoH.get(); }
    TRSMetaInfo* SMetaInfoV() const { return FRSMetaInfoV.get(); }
    bool SShapeVert() const { return FRSShapeVert; }
    void SetSShapeVert(bool Value) { FRSShapeVert = Value; }
    TShapeInfo& SShapeInfoH() const { return *FRSShapeInfoH; }
    TShapeInfo& SShapeInfoV() const { return *FRSShapeInfoV; }
    bool SSpiegeln() const { return FSymbole.Spiegeln; }
    void SetSSpiegeln(bool Value) { FSymbole.Spiegeln = Value; }
    int32_t SMinAbstand() const { return FSymbole.MinAbstand; }
    void SetSMinAbstand(int32_t Value) { FSymbole.MinAbstand = Value; }
    bool SFixAbstand() const { return FSymbole.FixAbstand; }
    void SetSFixAbstand(bool Value) { FSymbole.FixAbstand = Value; }
    TRSVarGroesse SVarGroesse() const { return FSymbole.VarGroesse; }
    void SetSVarGroesse(TRSVarGroesse Value) { FSymbole.VarGroesse = Value; }
    int32_t SMinGroesse() const { return FSymbole.MinGroesse; }
    void SetSMinGroesse(int32_t Value) { FSymbole.MinGroesse = Value; }

    TRMusterInfos& MusterInfos() const { return *FRMusterInfos; }

private:
    TFeldRahmen(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void CreateSubObjects();
    void SetDefaults();
    // The width of the border round a picture the frame is fitted to.
    float BorderWidth() const;

    void PaintLinienRahmen(TMyGraphics& Graphics, const TGPRectF& R);
    void PaintBilderRahmen(TMyGraphics& Graphics, const TGPRectF& R);
    void PaintSymbolRahmen(TMyGraphics& Graphics, const TGPRectF& R);
    void PaintMusterRahmen(TMyGraphics& Graphics, const TGPRectF& R);

    void ReadV35(TReader& Reader);
    void ReadV12(TReader& Reader);
    void ReadKindPart(TReader& Reader, bool Current, bool WithSymbolsAndStrips);
    void ReadBilderRahmen(TReader& Reader);
    void ReadSymbolRahmen(TReader& Reader);
    void ReadSymbolRahmenV35(TReader& Reader);
    void ReadSymbolSettings(TReader& Reader);
    static std::unique_ptr<TRSMetaInfo> ReadMetaInfo(TReader& Reader);
    static void WriteMetaInfo(TWriter& Writer, const TRSMetaInfo* Info);

    TRahmenType FRahmenType = rtLinien;
    std::unique_ptr<TFillInfo> FInnerFill;
    std::unique_ptr<TImageInfos> FInnerBild;
    bool FZeigeBild = false;
    bool FRahmenAnBild = false;
    THAlignment FHBildAusr = halCenter;
    TVAlignment FVBildAusr = valCenter;
    bool FFuellInnen = false;
    TGPRectF FInnerRect;

    std::unique_ptr<TRahmenInfos> FRahmenInfos;

    TRBRahmenType FRBRahmenType = brtErhoben;
    int32_t FRahmenBreite = 50;
    TFuellung FRFuellung = fueVerlauf;
    TColor FRFarbe = 0xC0C0C0;
    QString FRMusterName;
    // The texture library's picture for the name; copies of the frame
    // share it, painting only reads it.
    std::shared_ptr<const TGPImage> FRMusterImage;

    TRSymbolArt FRSymbolArt = rsaTTFont;
    std::unique_ptr<TRSFontChar> FRSFontCharH;
    std::unique_ptr<TRSFontChar> FRSFontCharV;
    bool FRSFontVert = false;
    std::unique_ptr<TRSMetaInfo> FRSMetaInfoH;
    std::unique_ptr<TRSMetaInfo> FRSMetaInfoV;
    bool FRSShapeVert = false;
    std::unique_ptr<TShapeInfo> FRSShapeInfoH;
    std::unique_ptr<TShapeInfo> FRSShapeInfoV;
    TRSymbolSettings FSymbole;

    std::unique_ptr<TRMusterInfos> FRMusterInfos;
};
