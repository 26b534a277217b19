#pragma once

// Tartan: a sett of coloured bands, each with thin stripes, laid out
// vertically and horizontally and woven into one square repeat tile by the
// woven check's rule; neighbouring bands overlap by a fraction of their
// width.

#include "base/array_editing.h"
#include "decoration/pattern_vichy.h"

#include <memory>
#include <vector>

class TPatternTartanStripe : public TObject {
public:
    explicit TPatternTartanStripe(uint32_t Color) : FColor(Color) {}
    explicit TPatternTartanStripe(TReader& Reader);
    TPatternTartanStripe(const TPatternTartanStripe& Source) = default;

    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    // 0 at the band's start edge, 1 flush with its end edge.
    float RelPos() const { return FRelPos; }
    void SetRelPos(float Value) { FRelPos = Value; }

    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque, bool Vertical) const;
    void Write(TWriter& Writer) const;

private:
    uint32_t FColor;
    float FSize = 1;
    float FRelPos = 0;
};

class TPatternTartanBand : public TObject {
public:
    // The colour with two white stripes at 0.4 and 0.6.
    explicit TPatternTartanBand(uint32_t Color);
    TPatternTartanBand(const TPatternTartanBand& Source, uint32_t Color);
    TPatternTartanBand(const TPatternTartanBand& Source);
    explicit TPatternTartanBand(TReader& Reader);

    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Overlap() const { return FOverlap; }
    void SetOverlap(float Value) { FOverlap = Value; }
    // From this band's start to the next band's start.
    float Delta() const { return FSize - FSize * FOverlap; }

    int Count() const { return int(FStripes.size()); }
    void ClearStripes() { FStripes.clear(); }
    void AddStripe(std::unique_ptr<TPatternTartanStripe> Stripe) { FStripes.push_back(std::move(Stripe)); }
    // An index outside the list raises the class library's list-index error.
    void DeleteStripe(int Index) { ArrayDelete(FStripes, Index); }
    void Exchange(int Index1, int Index2) { ArrayExchange(FStripes, Index1, Index2); }
    TPatternTartanStripe* GetStripe(int Index) const { return ArrayItem(FStripes, Index).get(); }

    void DrawBand(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque, bool Vertical) const;
    // Each stripe across the band by its RelPos.
    void DrawStripes(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque,
                     bool Vertical) const;
    void Write(TWriter& Writer) const;

private:
    uint32_t FColor;
    float FSize = 100;
    float FOverlap = 0.1f;
    std::vector<std::unique_ptr<TPatternTartanStripe>> FStripes;
};

class TPatternTartan : public TPatternBasic {
public:
    TPatternTartan();
    explicit TPatternTartan(TReader& Reader);
    explicit TPatternTartan(const TPatternBasic& Source);

    HatchStyle GetHatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(HatchStyle Value) { FHatchStyle = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool Value) { FOpaque = Value; }

    int Count() const { return int(FBands.size()); }
    void AddBand(std::unique_ptr<TPatternTartanBand> Band) { FBands.push_back(std::move(Band)); }
    // An index outside the list raises the class library's list-index error.
    void DeleteBand(int Index) { ArrayDelete(FBands, Index); }
    void Exchange(int Index1, int Index2) { ArrayExchange(FBands, Index1, Index2); }
    TPatternTartanBand* GetBand(int Index) const { return ArrayItem(FBands, Index).get(); }
    void SetBand(int Index, std::unique_ptr<TPatternTartanBand> Value) { ArrayItem(FBands, Index) = std::move(Value); }
    TPatternTartanBand* LastBand() const { return FBands.empty() ? nullptr : FBands.back().get(); }

    // Rebuilds the tile after changes; setters and list changes do not.
    void CreateTexture();
    const TWovenTile& Tile() const { return FTile; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    void Defaults();

    std::vector<std::unique_ptr<TPatternTartanBand>> FBands;
    HatchStyle FHatchStyle = HatchStyleTotal;
    float FAngle = 0;
    bool FOpaque = false;
    TWovenTile FTile;
};
