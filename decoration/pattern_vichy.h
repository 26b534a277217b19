#pragma once

// Woven check: horizontal and vertical stripes of translucent colours woven
// into one repeat tile that a texture brush repeats over the fill. Where
// stripes cross, a hatch style decides how they interleave: horizontal
// stripes paint the hatch's background pixels, vertical ones its
// foreground pixels; with the solid style the vertical ones lie on top.

#include "base/array_editing.h"
#include "decoration/pattern_basic.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_hatch.h"

#include <memory>
#include <vector>


class TPatternWebStripe : public TObject {
public:
    explicit TPatternWebStripe(uint32_t Color) : FColor(Color) {}
    explicit TPatternWebStripe(TReader& Reader);
    TPatternWebStripe(const TPatternWebStripe& Source) = default;

    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Gap() const { return FGap; }
    void SetGap(float Value) { FGap = Value; }

    // Paints OutRect in the colour (alpha 255 when Opaque): vertical
    // stripes as the hatch's foreground, horizontal ones as its background.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque, bool Vertical) const;
    void Write(TWriter& Writer) const;

private:
    uint32_t FColor;
    float FSize = 50;
    float FGap = 50;
};

enum TPatternVichyMuster : uint8_t { pvmHorzStreifen, pvmVertStreifen, pvmKarosNurHorz, pvmKarosNurVert, pvmKaros };

// A stripe, a tartan band or its stripe painted by the woven rule.
void DrawWebStripe(TMyGraphics& Graphics, const TGPRectF& OutRect, uint32_t Color, HatchStyle Style, bool Opaque,
                   bool Vertical);

// A woven tile and the brush that repeats it from a rectangle's top-left
// corner. A tile larger than MaxTileSide pixels a side is painted at the
// largest scale that fits and its brush scaled back.
class TWovenTile {
public:
    static constexpr float MaxTileSide = 4096;

    // Width and Height below MinPeriod give no tile.
    void Build(float Width, float Height, const std::function<void(TMyGraphics&, float W, float H)>& Paint);
    void Clear();
    bool Empty() const { return !FBrush; }
    // Fills OutRect, turned by Angle degrees, with the tile.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle) const;
    const TGPBitmap* Bitmap() const { return FBitmap.get(); }

private:
    std::unique_ptr<TGPBitmap> FBitmap;
    std::unique_ptr<TGPTextureBrush> FBrush;
    float FScaleX = 1;
    float FScaleY = 1;
};

// Periods of at most this length give no tile and paint nothing.
constexpr float MinPeriod = 0.01f;

class TPatternVichy : public TPatternBasic {
public:
    TPatternVichy();
    explicit TPatternVichy(TReader& Reader);
    explicit TPatternVichy(const TPatternBasic& Source);

    TPatternVichyMuster VichyMuster() const { return FVichyMuster; }
    void SetVichyMuster(TPatternVichyMuster Value) { FVichyMuster = Value; }
    HatchStyle GetHatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(HatchStyle Value) { FHatchStyle = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool SameSizesH() const { return FSameSizesH; }
    void SetSameSizesH(bool Value) { FSameSizesH = Value; }
    bool SameSizesV() const { return FSameSizesV; }
    void SetSameSizesV(bool Value) { FSameSizesV = Value; }
    float StripeSizeH() const { return FStripeSizeH; }
    void SetStripeSizeH(float Value) { FStripeSizeH = Value; }
    float StripeSizeV() const { return FStripeSizeV; }
    void SetStripeSizeV(float Value) { FStripeSizeV = Value; }
    bool SameGapsH() const { return FSameGapsH; }
    void SetSameGapsH(bool Value) { FSameGapsH = Value; }
    bool SameGapsV() const { return FSameGapsV; }
    void SetSameGapsV(bool Value) { FSameGapsV = Value; }
    float StripeGapH() const { return FStripeGapH; }
    void SetStripeGapH(float Value) { FStripeGapH = Value; }
    float StripeGapV() const { return FStripeGapV; }
    void SetStripeGapV(float Value) { FStripeGapV = Value; }
    bool StartGapH() const { return FStartGapH; }
    void SetStartGapH(bool Value) { FStartGapH = Value; }
    bool StartGapV() const { return FStartGapV; }
    void SetStartGapV(bool Value) { FStartGapV = Value; }
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool Value) { FOpaque = Value; }

    int CountH() const { return int(FStripesH.size()); }
    int CountV() const { return int(FStripesV.size()); }
    void AddStripeH(std::unique_ptr<TPatternWebStripe> Stripe) { FStripesH.push_back(std::move(Stripe)); }
    void AddStripeV(std::unique_ptr<TPatternWebStripe> Stripe) { FStripesV.push_back(std::move(Stripe)); }
    // An index outside the list raises the class library's list-index error.
    void DeleteStripeH(int Index) { ArrayDelete(FStripesH, Index); }
    void DeleteStripeV(int Index) { ArrayDelete(FStripesV, Index); }
    void ExchangeH(int Index1, int Index2) { ArrayExchange(FStripesH, Index1, Index2); }
    void ExchangeV(int Index1, int Index2) { ArrayExchange(FStripesV, Index1, Index2); }
    TPatternWebStripe* GetStripeH(int Index) const { return ArrayItem(FStripesH, Index).get(); }
    TPatternWebStripe* GetStripeV(int Index) const { return ArrayItem(FStripesV, Index).get(); }
    void SetStripeH(int Index, std::unique_ptr<TPatternWebStripe> Value) { ArrayItem(FStripesH, Index) = std::move(Value); }
    void SetStripeV(int Index, std::unique_ptr<TPatternWebStripe> Value) { ArrayItem(FStripesV, Index) = std::move(Value); }

    // Rebuilds the tile after changes; setters and list changes do not.
    void CreateTexture();
    const TWovenTile& Tile() const { return FTile; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    using TStripes = std::vector<std::unique_ptr<TPatternWebStripe>>;
    struct TListSettings {
        const TStripes& Stripes;
        bool SameSizes;
        float StripeSize;
        bool SameGaps;
        float StripeGap;
        bool StartGap;
    };
    TListSettings ListH() const;
    TListSettings ListV() const;
    static float Period(const TListSettings& List);
    void Pass(TMyGraphics& Graphics, const TListSettings& List, float W, float H, bool Vertical) const;
    void Defaults();

    TPatternVichyMuster FVichyMuster = pvmKaros;
    HatchStyle FHatchStyle = HatchStyleTotal;
    TStripes FStripesH;
    TStripes FStripesV;
    float FAngle = 0;
    bool FSameSizesH = false;
    bool FSameSizesV = false;
    float FStripeSizeH = 10;
    float FStripeSizeV = 10;
    bool FSameGapsH = false;
    bool FSameGapsV = false;
    float FStripeGapH = 10;
    float FStripeGapV = 10;
    bool FStartGapH = false;
    bool FStartGapV = false;
    bool FOpaque = false;
    TWovenTile FTile;
};
