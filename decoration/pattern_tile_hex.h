#pragma once

// Hexagon tiles in the honeycomb arrangement, standing on a side or on a
// corner; and octagon tiles with small squares in the gaps, in a square
// grid or in the same grid turned by 45 degrees.

#include "decoration/pattern_tile.h"

class TPatternTileSechseck : public TPatternTileBasic {
public:
    TPatternTileSechseck();
    explicit TPatternTileSechseck(TReader& Reader);
    // Source's settings and copies of its fill; the defaults for a tile of
    // another kind.
    explicit TPatternTileSechseck(const TPatternTileBasic& Source);
    TPatternTileSechseck(const TPatternTileSechseck& Source)
        : TPatternTileSechseck(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    // Twice the corner radius.
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    bool AufSpitze() const { return FAufSpitze; }
    void SetAufSpitze(bool Value) { FAufSpitze = Value; }
    TPatternFill& Fuellung() { return *FFuellung; }
    const TPatternFill& Fuellung() const { return *FFuellung; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);

    float FGroesse = 150;
    std::unique_ptr<TPatternFill> FFuellung;
    bool FAufSpitze = false;
};

class TPatternTileAchteck : public TPatternTileBasic {
public:
    TPatternTileAchteck();
    explicit TPatternTileAchteck(TReader& Reader);
    // Source's settings and copies of its fills; the defaults for a tile
    // of another kind.
    explicit TPatternTileAchteck(const TPatternTileBasic& Source);
    TPatternTileAchteck(const TPatternTileAchteck& Source)
        : TPatternTileAchteck(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    // Twice the corner radius, less 0.2.
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    // Squares upright between horizontal neighbours instead of standing on
    // a corner between four octagons.
    bool Gedreht() const { return FGedreht; }
    void SetGedreht(bool Value) { FGedreht = Value; }
    TPatternFill& FuellungA() { return *FFuellungA; }
    const TPatternFill& FuellungA() const { return *FFuellungA; }
    TPatternFill& FuellungQ() { return *FFuellungQ; }
    const TPatternFill& FuellungQ() const { return *FFuellungQ; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);

    float FGroesse = 300;
    std::unique_ptr<TPatternFill> FFuellungA;
    std::unique_ptr<TPatternFill> FFuellungQ;
    bool FGedreht = false;
};
