/*
 * Holds one tile object for the tiles pattern and forwards Draw and Write to it after the
 * pattern's own header. The constructors take a clone of a given tile, or fall back to a default
 * rectangle tile. Read builds whichever tile kind the stream holds.
 */
#include "decoration/pattern_tiles.h"

#include "decoration/pattern_tile_rect.h"

TPatternTiles::TPatternTiles() : TPatternBasic(ptTiles, false), FTile(std::make_unique<TPatternTileRechteck>()) {}

TPatternTiles::TPatternTiles(const TPatternTileBasic& Tile) : TPatternBasic(ptTiles, false), FTile(Tile.Clone()) {}

TPatternTiles::TPatternTiles(TReader& Reader) : TPatternBasic(ptTiles, false)
{
    Read(Reader);
}

TPatternTiles::TPatternTiles(const TPatternBasic& Source) : TPatternBasic(ptTiles, false)
{
    // Assign runs only for a tiles source; any other pattern leaves the header at its freshly
    // built values.
    if (const auto* S = dynamic_cast<const TPatternTiles*>(&Source)) {
        Assign(Source);
        FTile = S->FTile->Clone();
    } else {
        FTile = std::make_unique<TPatternTileRechteck>();
    }
}

void TPatternTiles::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    // Load chooses the tile's class from the stream and replaces any tile held before.
    FTile = TPatternTileBasic::Load(Reader);
}

void TPatternTiles::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FTile->Draw(Graphics, OutRect);
}

void TPatternTiles::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    FTile->Draw(Graphics, OutRect, FillBasic);
}

void TPatternTiles::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    FTile->Write(Writer);
}
