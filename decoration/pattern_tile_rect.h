#pragma once

// Rectangle tiles, in rows whose start is offset by a quarter, a half or
// three quarters of a tile, alternating or running on; and diamond tiles,
// alternate rows shifted by half a diamond, which keep a texture of their
// repeat cell so that an ordinary repaint is one rectangle fill.

#include "decoration/pattern_tile.h"

enum TPatternTileRechteckVersatz : uint8_t { ptrvKein, ptrvViertel, ptrvHalbe, ptrvDreiViertel };
constexpr int PatternTileRechteckVersatzCount = ptrvDreiViertel + 1;

class TPatternTileRechteck : public TPatternTileBasic {
public:
    TPatternTileRechteck();
    explicit TPatternTileRechteck(TReader& Reader);
    // Source's settings and copies of its fill; the defaults for a tile of
    // another kind.
    explicit TPatternTileRechteck(const TPatternTileBasic& Source);
    TPatternTileRechteck(const TPatternTileRechteck& Source)
        : TPatternTileRechteck(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    float SizeX() const { return FSizeX; }
    void SetSizeX(float Value) { FSizeX = Value; }
    float SizeY() const { return FSizeY; }
    void SetSizeY(float Value) { FSizeY = Value; }
    // The joint width.
    float SizeF() const { return FFugenBreite; }
    void SetSizeF(float Value) { FFugenBreite = Value; }
    TPatternTileRechteckVersatz Versatz() const { return FVersatz; }
    void SetVersatz(TPatternTileRechteckVersatz Value) { FVersatz = Value; }
    bool Fortlaufend() const { return FFortlaufend; }
    void SetFortlaufend(bool Value) { FFortlaufend = Value; }
    TPatternFill& KachelFuellung() { return *FKachelFuellung; }
    const TPatternFill& KachelFuellung() const { return *FKachelFuellung; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);
    // Steps the row colours after a row of phase K.
    void NextRow(int K);

    float FSizeX = 100;
    float FSizeY = 50;
    TPatternTileRechteckVersatz FVersatz = ptrvViertel;
    bool FFortlaufend = true;
    std::unique_ptr<TPatternFill> FKachelFuellung;
};

class TPatternTileRaute : public TPatternTileBasic {
public:
    // A texture is built at most this many pixels wide and high.
    static constexpr int MaxTextureSide = 4096;

    TPatternTileRaute();
    explicit TPatternTileRaute(TReader& Reader);
    // Source's settings and copies of its fill, with a texture of its
    // own; the defaults for a tile of another kind.
    explicit TPatternTileRaute(const TPatternTileBasic& Source);
    TPatternTileRaute(const TPatternTileRaute& Source)
        : TPatternTileRaute(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    float RautenBreite() const { return FRautenBreite; }
    void SetRautenBreite(float Value) { FRautenBreite = Value; }
    float RautenHoehe() const { return FRautenHoehe; }
    void SetRautenHoehe(float Value) { FRautenHoehe = Value; }
    TPatternFill& RautenFuellung() { return *FRautenFuellung; }
    const TPatternFill& RautenFuellung() const { return *FRautenFuellung; }

    // The texture of n × n diamonds (n the fill's colour count), drawn
    // once; none with random list colours, a rotation, or a side that
    // rounds to 0 or exceeds MaxTextureSide.
    void CreateTexture() override;

    void Read(TReader& Reader) override;
    // With a texture, OutRect filled by it, anchored at the world origin.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    // The defaults, or what Reader holds when given; no texture yet.
    explicit TPatternTileRaute(TReader* Reader);
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);

    float FRautenBreite = 90;
    float FRautenHoehe = 150;
    std::unique_ptr<TPatternFill> FRautenFuellung;
};
