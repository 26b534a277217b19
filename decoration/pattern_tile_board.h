#pragma once

// The board-like tiles: elbows, a horizontal and a vertical bar in rows
// that step sideways from row to row, plainly or mirrored; and basket-weave
// parquet, squares of two parallel boards alternately horizontal and
// vertical, in rows or columns that may be offset by a quarter.

#include "decoration/pattern_tile.h"

class TPatternTileEllenbogen : public TPatternTileBasic {
public:
    TPatternTileEllenbogen();
    explicit TPatternTileEllenbogen(TReader& Reader);
    // Source's settings and copies of its fills; the defaults for a tile
    // of another kind.
    explicit TPatternTileEllenbogen(const TPatternTileBasic& Source);
    TPatternTileEllenbogen(const TPatternTileEllenbogen& Source)
        : TPatternTileEllenbogen(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    // The bar length.
    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    bool Gespiegelt() const { return FGespiegelt; }
    void SetGespiegelt(bool Value) { FGespiegelt = Value; }
    TPatternFill& FuellungH() { return *FFuellungH; }
    const TPatternFill& FuellungH() const { return *FFuellungH; }
    TPatternFill& FuellungV() { return *FFuellungV; }
    const TPatternFill& FuellungV() const { return *FFuellungV; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);
    // Steps the row colours of Fill before a row of phase K.
    void NextRow(TPatternFill& Fill, int K) const;

    float FLaenge = 200;
    bool FGespiegelt = false;
    std::unique_ptr<TPatternFill> FFuellungH;
    std::unique_ptr<TPatternFill> FFuellungV;
};

// The order of the board pairs in the cell: horizontal or vertical first.
enum TTileParkettAnordnung : uint8_t { tpaHHVV, tpaVVHH };
constexpr int TileParkettAnordnungCount = tpaVVHH + 1;
// Rows shifted right or left, columns shifted down or up. A record may
// hold a larger number: cells then lie in unshifted columns.
enum TTileParkettVersatz : uint8_t { tpvOhne, tpvRechts, tpvLinks, tpvUnten, tpvOben };

class TPatternTileParkett : public TPatternTileBasic {
public:
    TPatternTileParkett();
    explicit TPatternTileParkett(TReader& Reader);
    // Source's settings and copies of its fills; the defaults for a tile
    // of another kind.
    explicit TPatternTileParkett(const TPatternTileBasic& Source);
    TPatternTileParkett(const TPatternTileParkett& Source)
        : TPatternTileParkett(static_cast<const TPatternTileBasic&>(Source))
    {
    }

    // The board length, the side of a square of two boards.
    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    TTileParkettAnordnung Anordnung() const { return FAnordnung; }
    void SetAnordnung(TTileParkettAnordnung Value) { FAnordnung = Value; }
    TTileParkettVersatz Versatz() const { return FVersatz; }
    // Cells lie in rows for no offset and for offsets right and left, in
    // columns otherwise.
    void SetVersatz(TTileParkettVersatz Value);
    bool Horizontal() const { return FHorizontal; }
    TPatternFill& FuellungH1() { return *FFuellungH1; }
    TPatternFill& FuellungH2() { return *FFuellungH2; }
    TPatternFill& FuellungV1() { return *FFuellungV1; }
    TPatternFill& FuellungV2() { return *FFuellungV2; }
    const TPatternFill& FuellungH1() const { return *FFuellungH1; }
    const TPatternFill& FuellungH2() const { return *FFuellungH2; }
    const TPatternFill& FuellungV1() const { return *FFuellungV1; }
    const TPatternFill& FuellungV2() const { return *FFuellungV2; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic);
    // Steps the colours of Fill before a row or column of phase K.
    void NextRow(TPatternFill& Fill, int K) const;

    float FLaenge = 100;
    std::unique_ptr<TPatternFill> FFuellungH1;
    std::unique_ptr<TPatternFill> FFuellungH2;
    std::unique_ptr<TPatternFill> FFuellungV1;
    std::unique_ptr<TPatternFill> FFuellungV2;
    TTileParkettAnordnung FAnordnung = tpaVVHH;
    TTileParkettVersatz FVersatz = tpvOhne;
    bool FHorizontal = true;
};
