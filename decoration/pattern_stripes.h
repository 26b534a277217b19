#pragma once

// Two patterns of long lines over a rectangle: stripes, a list of element
// fills with widths and gaps laid side by side at any angle and repeated
// until the rectangle is covered; and threads, a square tile of randomly
// scattered thin threads, straight or curved, drawn once at four times its
// size, reduced, and repeated by a texture brush from the world origin.

#include "base/array_editing.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_fill.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"

#include <memory>
#include <vector>

class TPatternStripe : public TObject {
public:
    TPatternStripe();
    TPatternStripe(const TPatternStripe& Source);
    explicit TPatternStripe(TReader& Reader);
    TPatternStripe& operator=(const TPatternStripe&) = delete;

    TPatternFill& Fill() { return *FFill; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Gap() const { return FGap; }
    void SetGap(float Value) { FGap = Value; }

    // OutRect filled with the stripe's fill, turning with the drawing.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect);
    void Write(TWriter& Writer) const;

private:
    std::unique_ptr<TPatternFill> FFill;
    float FSize = 10;
    float FGap = 10;
};

class TPatternStripes : public TPatternBasic {
public:
    TPatternStripes();
    explicit TPatternStripes(TReader& Reader);
    explicit TPatternStripes(const TPatternBasic& Source);

    int Count() const { return int(FStripes.size()); }
    // An index outside the list raises the class library's list-index error.
    TPatternStripe* GetStripe(int Index) const { return ArrayItem(FStripes, Index).get(); }
    void SetStripe(int Index, std::unique_ptr<TPatternStripe> Value) { ArrayItem(FStripes, Index) = std::move(Value); }
    void AddStripe(std::unique_ptr<TPatternStripe> Stripe) { FStripes.push_back(std::move(Stripe)); }
    void DeleteStripe(int Index) { ArrayDelete(FStripes, Index); }
    void Exchange(int Index1, int Index2) { ArrayExchange(FStripes, Index1, Index2); }

    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool SameSizes() const { return FSameSizes; }
    void SetSameSizes(bool Value) { FSameSizes = Value; }
    float StripeSize() const { return FStripeSize; }
    void SetStripeSize(float Value) { FStripeSize = Value; }
    bool SameGaps() const { return FSameGaps; }
    void SetSameGaps(bool Value) { FSameGaps = Value; }
    float StripeGap() const { return FStripeGap; }
    void SetStripeGap(float Value) { FStripeGap = Value; }

    void Read(TReader& Reader) override;
    // Nothing for an empty list or rectangle, or when a round through the
    // list does not move on by more than 0.01.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    float WidthOf(const TPatternStripe& Stripe) const { return FSameSizes ? FStripeSize : Stripe.Size(); }
    float GapOf(const TPatternStripe& Stripe) const { return FSameGaps ? FStripeGap : Stripe.Gap(); }
    void DrawHorizontal(TMyGraphics& Graphics, const TGPRectF& OutRect);
    void DrawVertical(TMyGraphics& Graphics, const TGPRectF& OutRect);
    void DrawTurned(TMyGraphics& Graphics, const TGPRectF& OutRect);

    std::vector<std::unique_ptr<TPatternStripe>> FStripes;
    float FAngle = 45;
    bool FSameSizes = false;
    float FStripeSize = 10;
    bool FSameGaps = false;
    float FStripeGap = 10;
};

class TPatternThreads : public TPatternBasic {
public:
    // The tile is built at most this large (the editor's largest).
    static constexpr int32_t MaxTileSize = 1024;

    TPatternThreads();
    explicit TPatternThreads(TReader& Reader);
    // Same settings and the same threads: a copy takes its source's tile.
    explicit TPatternThreads(const TPatternBasic& Source);

    bool Bezier() const { return FBezier; }
    void SetBezier(bool Value) { FBezier = Value; }
    int32_t PatternSize() const { return FPatternSize; }
    void SetPatternSize(int32_t Value) { FPatternSize = Value; }
    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t Value) { FAnzahl = Value; }
    int32_t Laenge() const { return FLaenge; }
    void SetLaenge(int32_t Value) { FLaenge = Value; }
    double Drehung() const { return FDrehung; }
    void SetDrehung(double Value) { FDrehung = Value; }
    int32_t Abweichung() const { return FAbweichung; }
    void SetAbweichung(int32_t Value) { FAbweichung = Value; }
    int32_t Rundung() const { return FRundung; }
    void SetRundung(int32_t Value) { FRundung = Value; }
    int32_t Dicke() const { return FDicke; }
    void SetDicke(int32_t Value) { FDicke = Value; }
    bool Zufall() const { return FZufall; }
    void SetZufall(bool Value) { FZufall = Value; }
    bool Quer() const { return FQuer; }
    void SetQuer(bool Value) { FQuer = Value; }

    // The colour list; indexes outside it change nothing, and read as
    // 0x00FFFFFF.
    void AddFarbe(ARGB Color) { FFarben.push_back(Color); }
    void DeleteFarbe(int Index);
    void MoveFarbe(int FromIndex, int ToIndex);
    int FarbenAnzahl() const { return int(FFarben.size()); }
    ARGB GetFarbe(int Index) const;
    void SetFarbe(int Index, ARGB Value);

    // New threads in a new tile; settings and colours take effect only
    // through it. No tile for a size or length of 0 or less or without
    // colours.
    void CreateTexture();
    // The reduced tile, null when there is none.
    const TGPBitmap* Tile() const { return FTile.get(); }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    void SetTile(std::unique_ptr<TGPBitmap> Tile);

    bool FBezier = false;
    int32_t FPatternSize = 256;
    int32_t FAnzahl = 300;
    int32_t FLaenge = 300;
    double FDrehung = 0;
    int32_t FAbweichung = 0;
    int32_t FRundung = 180;
    int32_t FDicke = 1;
    bool FZufall = false;
    bool FQuer = false;
    TGPColors FFarben{0xFF008000};
    std::unique_ptr<TGPBitmap> FTile;
    std::unique_ptr<TGPTextureBrush> FFillBrush;
};
