#pragma once

// The tiles pattern: a tiling of rectangles, diamonds, hexagons, octagons,
// elbows or parquet boards with joints, held as one tile object that the
// pattern owns, stores after its header and draws with.

#include "decoration/pattern_basic.h"
#include "decoration/pattern_tile.h"

#include <memory>

class TPatternTiles : public TPatternBasic {
public:
    // A rectangle tile with its defaults.
    TPatternTiles();
    // A copy of Tile; the caller keeps its own.
    explicit TPatternTiles(const TPatternTileBasic& Tile);
    explicit TPatternTiles(TReader& Reader);
    // A copy of a tiles pattern with a copy of its tile; otherwise as new.
    explicit TPatternTiles(const TPatternBasic& Source);

    TPatternTileBasic& Tile() const { return *FTile; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    std::unique_ptr<TPatternTileBasic> FTile;
};
