#pragma once

// The line object: a frame along the four edges of its rectangle, or one
// horizontal or vertical line through its middle, on a band of one colour
// or a two-colour blend, optionally with a row of marks (rectangles, ovals,
// rhombs, hexagons, slanted bars) sized in percent of the line.

#include "document/feld_basis.h"
#include "drawing/band_fills.h"

#include <memory>

class TGPGraphicsPath;

enum TLinienType : uint8_t { ltRahmen, ltHLinie, ltVLinie };
constexpr int32_t LinienTypeCount = ltVLinie + 1;

enum TMusterType : uint8_t { mtKeins, mtRechteck, mtOval, mtRaute, mtSechseck, mtSchraeg1, mtSchraeg2 };
constexpr int32_t MusterTypeCount = mtSchraeg2 + 1;

// The mark outlines in the rectangle (X, Y, W, H), each one polygon.
void AddRaute(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSechseckH(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSechseckV(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSchraegH1(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSchraegH2(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSchraegV1(TGPGraphicsPath& Path, float X, float Y, float W, float H);
void AddSchraegV2(TGPGraphicsPath& Path, float X, float Y, float W, float H);

class TFeldLinie : public TFeldBasis {
public:
    TFeldLinie(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldLinie() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;

    // The line or frame in OutRect.
    void PaintLinie(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // One horizontal or vertical line or frame side in LineRect, its blends
    // laid over OutRect; the line dialog's preview calls them too.
    void PaintHorzLine(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                       TMusterType MusterType, bool FramePart, bool Reverse);
    void PaintVertLine(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                       TMusterType MusterType, bool FramePart, bool Reverse);

    TLinienType LinienType() const { return FLinienType; }
    void SetLinienType(TLinienType Value) { FLinienType = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    bool Hintergrund() const { return FHintergrund; }
    void SetHintergrund(bool Value) { FHintergrund = Value; }
    const TColorInfo& HFuellung() const { return FHFuellung; }
    void SetHFuellung(const TColorInfo& Value) { FHFuellung = Value; }
    bool Muster() const { return FMuster; }
    void SetMuster(bool Value) { FMuster = Value; }
    TMusterType MusterType() const { return FMusterType; }
    void SetMusterType(TMusterType Value) { FMusterType = Value; }
    const TColorInfo& MFuellung() const { return FMFuellung; }
    void SetMFuellung(const TColorInfo& Value) { FMFuellung = Value; }
    int32_t MusterDicke() const { return FMDicke; }
    void SetMusterDicke(int32_t Value) { FMDicke = Value; }
    int32_t MusterLaenge() const { return FMLaenge; }
    void SetMusterLaenge(int32_t Value) { FMLaenge = Value; }
    int32_t MusterAbstand() const { return FMAbstand; }
    void SetMusterAbstand(int32_t Value) { FMAbstand = Value; }

private:
    TFeldLinie(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignLinie(const TFeldLinie& Source);
    void ReadColorInfo(TReader& Reader, TColorInfo& Info);
    // The background band or single-colour line; false when marks hide it.
    void PaintBackground(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect, bool FramePart,
                         const TGPPointF& From, const TGPPointF& To, float Width);

    TLinienType FLinienType = ltHLinie;
    float FDicke = 50.0f;
    bool FHintergrund = true;
    TColorInfo FHFuellung;
    bool FMuster = false;
    TMusterType FMusterType = mtKeins;
    TColorInfo FMFuellung;
    int32_t FMDicke = 100;
    int32_t FMLaenge = 200;
    int32_t FMAbstand = 200;
};
