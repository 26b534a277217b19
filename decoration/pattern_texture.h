#pragma once

// The texture pattern: a picture repeated over the fill, optionally turned
// grey and tinted, scaled, mirrored from tile to tile, shifted and turned.
// The picture travels with the pattern's record, so a layout shows it where
// the file is missing. The tinted, scaled tile and the brush are caches,
// built at the first drawing after a change.

#include "decoration/pattern_basic.h"
#include "platform/gdiplus/gp_image_types.h"

#include <QString>

#include <memory>
#include <mutex>

class TGPBitmap;
class TGPColorMatrix;
class TGPTextureBrush;

// The texture folder's default picture.
QString DefaultTextureFile();

class TPatternTexture : public TPatternBasic {
public:
    TPatternTexture();
    explicit TPatternTexture(TReader& Reader);
    explicit TPatternTexture(const TPatternBasic& Source);
    ~TPatternTexture() override;

    const QString& TextureFile() const { return FTextureFile; }
    // Loads a new name's picture (an empty name only drops the picture).
    void SetTextureFile(const QString& Value);
    TGPBitmap* BmpTextureOrg() const { return FBmpTextureOrg.get(); }
    TGPBitmap* BmpTextureOut() const { return FBmpTextureOut.get(); }
    bool TextFaerben() const { return FTextFaerben; }
    void SetTextFaerben(bool Value);
    int32_t TextHue() const { return FTextHue; }
    void SetTextHue(int32_t Value);
    uint8_t TextSat() const { return FTextSat; }
    void SetTextSat(uint8_t Value);
    uint8_t TextBri() const { return FTextBri; }
    void SetTextBri(uint8_t Value);
    float TileSize() const { return FTileSize; }
    void SetTileSize(float Value);
    float OffsetX() const { return FOffsetX; }
    void SetOffsetX(float Value);
    float OffsetY() const { return FOffsetY; }
    void SetOffsetY(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value);
    WrapMode GetWrapMode() const { return FWrapMode; }
    bool TileFlipX() const { return FWrapMode == WrapModeTileFlipX || FWrapMode == WrapModeTileFlipXY; }
    void SetTileFlipX(bool Value);
    bool TileFlipY() const { return FWrapMode == WrapModeTileFlipY || FWrapMode == WrapModeTileFlipXY; }
    void SetTileFlipY(bool Value);
    // The matrix the last tile was built through.
    const TGPColorMatrix& ColorMatrix() const { return *FColorMatrix; }

    // Drops brush, picture and tile and loads the picture of Filename.
    void Load(const QString& Filename);
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    // Fills OutRect with the tiles, anchored at the world origin.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;

private:
    void ReleaseBrush();
    void ReleaseTile();
    void BuildTile();
    void BuildBrush();

    QString FTextureFile;
    std::unique_ptr<TGPBitmap> FBmpTextureOrg;
    std::unique_ptr<TGPBitmap> FBmpTextureOut;
    bool FTextFaerben = false;
    int32_t FTextHue = 180;
    uint8_t FTextSat = 50;
    uint8_t FTextBri = 100;
    float FTileSize = 1.0f;
    float FOffsetX = 0;
    float FOffsetY = 0;
    float FAngle = 0;
    WrapMode FWrapMode = WrapModeTile;
    std::unique_ptr<TGPTextureBrush> FTextureBrush;
    std::unique_ptr<TGPColorMatrix> FColorMatrix;
    // The tile was built smaller than asked; the brush scales it back.
    float FTileScale = 1.0f;
    // The caches are built by whichever thread draws first.
    std::mutex FCacheLock;
};
