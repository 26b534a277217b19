/*
 * Repeats a picture over a fill. A tile bitmap is derived from the loaded picture and a texture
 * brush from the tile, and both are kept as caches. BuildTile can grey and tint the picture
 * through FColorMatrix and scale it by FTileSize. It also caps the tile's side, and stores in
 * FTileScale how much the brush must enlarge it again. BuildBrush applies the wrap mode, angle,
 * offset and that scale. Setters drop the brush, and drop the tile too when the tile's pixels
 * depend on the changed value. Draw rebuilds whatever is missing under a lock.
 */
#include "decoration/pattern_texture.h"

#include "base/filer.h"
#include "base/texture_folder.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "pictures/color_matrix.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"

#include <algorithm>
#include <cmath>

namespace {

// A larger tile is built smaller and its brush scales it back.
constexpr double MaxTileSide = 4096;

// A null bitmap and one with a zero width or height both count as having no pixels.
bool HasPixels(const TGPBitmap* Bitmap)
{
    return Bitmap && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0;
}

// The picture of a file; null when it cannot be read.
std::unique_ptr<TGPBitmap> LoadPicture(const QString& Filename)
{
    // A file that fails to load, or loads with no pixels, gives null, so callers test only for
    // null.
    auto bitmap = std::make_unique<TGPBitmap>(Filename);
    if (bitmap->GetLastStatus() != Ok || !HasPixels(bitmap.get()))
        return nullptr;
    return bitmap;
}

}  // namespace

QString DefaultTextureFile()
{
    return GetTextureFolder() + QStringLiteral("Faltenwurf hell.jpg");
}

// The colour matrix is made in every constructor, because BuildTile uses it without checking.
TPatternTexture::TPatternTexture()
    : TPatternBasic(ptTexturen, false), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    Load(DefaultTextureFile());
}

TPatternTexture::TPatternTexture(TReader& Reader)
    : TPatternBasic(ptTexturen, false), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    Read(Reader);
}

TPatternTexture::TPatternTexture(const TPatternBasic& Source)
    : TPatternBasic(ptTexturen, false), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    const auto* source = dynamic_cast<const TPatternTexture*>(&Source);
    if (!source) {
        Load(DefaultTextureFile());
        return;
    }
    Assign(Source);
    FTextureFile = source->FTextureFile;
    // The picture and the built tile are deep copied, and FTileScale goes with that tile because
    // it belongs to it. The brush is not copied; it is built at the first Draw.
    if (source->FBmpTextureOrg)
        FBmpTextureOrg = std::make_unique<TGPBitmap>(*source->FBmpTextureOrg);
    if (source->FBmpTextureOut) {
        FBmpTextureOut = std::make_unique<TGPBitmap>(*source->FBmpTextureOut);
        FTileScale = source->FTileScale;
    }
    FTextFaerben = source->FTextFaerben;
    FTextHue = source->FTextHue;
    FTextSat = source->FTextSat;
    FTextBri = source->FTextBri;
    FTileSize = source->FTileSize;
    FOffsetX = source->FOffsetX;
    FOffsetY = source->FOffsetY;
    FAngle = source->FAngle;
    FWrapMode = source->FWrapMode;
}

TPatternTexture::~TPatternTexture() = default;

// Dropping the brush alone is enough when only the angle, offset or wrap mode changes.
void TPatternTexture::ReleaseBrush()
{
    FTextureBrush.reset();
}

// The scale is reset together with the tile, so a later tile never inherits an old enlargement.
void TPatternTexture::ReleaseTile()
{
    FBmpTextureOut.reset();
    FTileScale = 1;
}

void TPatternTexture::Load(const QString& Filename)
{
    ReleaseBrush();
    FBmpTextureOrg.reset();
    ReleaseTile();
    FTextureFile = Filename;
    FBmpTextureOrg = LoadPicture(Filename);
}

void TPatternTexture::SetTextureFile(const QString& Value)
{
    // An unchanged name keeps the picture and the caches.
    if (Value == FTextureFile)
        return;
    FBmpTextureOrg.reset();
    if (!Value.isEmpty()) {
        FBmpTextureOrg = LoadPicture(Value);
        FTextureFile = Value;
    }
    ReleaseBrush();
    ReleaseTile();
}

// Tile is true for settings that change the tile's pixels, and those drop the tile as well as the
// brush. Offsets and the angle only change the brush.
#define ZK_TEXTURE_SETTER(Name, Type, Field, Tile)                                         \
    void TPatternTexture::Set##Name(Type Value)                                           \
    {                                                                                      \
        if (Value == Field)                                                                \
            return;                                                                        \
        Field = Value;                                                                     \
        ReleaseBrush();                                                                    \
        if (Tile)                                                                          \
            ReleaseTile();                                                                 \
    }
ZK_TEXTURE_SETTER(TextFaerben, bool, FTextFaerben, true)
ZK_TEXTURE_SETTER(TextHue, int32_t, FTextHue, true)
ZK_TEXTURE_SETTER(TextSat, uint8_t, FTextSat, true)
ZK_TEXTURE_SETTER(TextBri, uint8_t, FTextBri, true)
ZK_TEXTURE_SETTER(TileSize, float, FTileSize, true)
ZK_TEXTURE_SETTER(OffsetX, float, FOffsetX, false)
ZK_TEXTURE_SETTER(OffsetY, float, FOffsetY, false)
ZK_TEXTURE_SETTER(Angle, float, FAngle, false)
#undef ZK_TEXTURE_SETTER

void TPatternTexture::SetTileFlipX(bool Value)
{
    // Clamp mode has no mirroring, so the request is ignored. Otherwise, turning X on maps Tile to
    // TileFlipX and TileFlipY to TileFlipXY; turning it off maps TileFlipX to Tile and TileFlipXY
    // to TileFlipY.
    if (Value == TileFlipX() || FWrapMode == WrapModeClamp)
        return;
    FWrapMode = Value ? (FWrapMode == WrapModeTile ? WrapModeTileFlipX : WrapModeTileFlipXY)
                      : (FWrapMode == WrapModeTileFlipX ? WrapModeTile : WrapModeTileFlipY);
    ReleaseBrush();
}

void TPatternTexture::SetTileFlipY(bool Value)
{
    // Same mapping as SetTileFlipX, with the axes swapped.
    if (Value == TileFlipY() || FWrapMode == WrapModeClamp)
        return;
    FWrapMode = Value ? (FWrapMode == WrapModeTile ? WrapModeTileFlipY : WrapModeTileFlipXY)
                      : (FWrapMode == WrapModeTileFlipY ? WrapModeTile : WrapModeTileFlipX);
    ReleaseBrush();
}

void TPatternTexture::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    // The caches are dropped first. The record may carry its own built tile, which then stands in
    // for a rebuild.
    ReleaseBrush();
    ReleaseTile();
    FTextureFile = Reader.ReadString();
    FBmpTextureOrg.reset();
    // The picture comes from the record and not from FTextureFile, so it still shows when that
    // file is absent.
    if (Reader.ReadBoolean())
        FBmpTextureOrg = ReadGPBitmap(Reader);
    if (Reader.ReadBoolean())
        FBmpTextureOut = ReadGPBitmap(Reader);
    FTextFaerben = Reader.ReadBoolean();
    FTextHue = Reader.ReadInteger();
    FTextSat = uint8_t(Reader.ReadInteger());
    FTextBri = uint8_t(Reader.ReadInteger());
    FTileSize = ReadFiniteSingle(Reader);
    FOffsetX = ReadFiniteSingle(Reader);
    FOffsetY = ReadFiniteSingle(Reader);
    FAngle = ReadFiniteSingle(Reader);
    // The wrap mode is read as an ordinal below WrapModeClamp + 1.
    FWrapMode = WrapMode(ReadOrdinal(Reader, WrapModeClamp + 1));
}

void TPatternTexture::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteString(FTextureFile);
    // A flag comes before each bitmap so that Read knows whether one follows. The field order
    // mirrors Read.
    Writer.WriteBoolean(FBmpTextureOrg != nullptr);
    if (FBmpTextureOrg)
        WriteGPBitmap(Writer, *FBmpTextureOrg, gpfNone);
    Writer.WriteBoolean(FBmpTextureOut != nullptr);
    if (FBmpTextureOut)
        WriteGPBitmap(Writer, *FBmpTextureOut, gpfNone);
    Writer.WriteBoolean(FTextFaerben);
    Writer.WriteInteger(FTextHue);
    Writer.WriteInteger(int32_t(FTextSat));
    Writer.WriteInteger(int32_t(FTextBri));
    Writer.WriteFloat(FTileSize);
    Writer.WriteFloat(FOffsetX);
    Writer.WriteFloat(FOffsetY);
    Writer.WriteFloat(FAngle);
    Writer.WriteInteger(int32_t(FWrapMode));
}

void TPatternTexture::BuildTile()
{
    const TGPBitmap* input = FBmpTextureOrg.get();
    std::unique_ptr<TGPBitmap> grey;
    // A reset matrix is used when the texture is not tinted, so the tile then takes the picture's
    // colours unchanged.
    FColorMatrix->Reset();
    if (FTextFaerben) {
        // Tinting is done in two passes: the picture is first turned grey into its own bitmap,
        // then the matrix is rebuilt with brightness and colouring for the second pass.
        FColorMatrix->GrayScale(true);
        grey = FColorMatrix->CreateBitmap(*FBmpTextureOrg, PixelFormat32bppARGB);
        FColorMatrix->Reset();
        // For example, TextBri 150 gives brightness 0.5 and saturation max(200 - 150, 0) = 50, so
        // TextSat is ignored above 100.
        if (FTextBri > 100) {
            // Brighter and paler: the saturation falls as the brightness rises.
            FColorMatrix->Brightness(float(FTextBri - 100) / 100);
            FColorMatrix->Coloring(FTextHue, uint8_t(std::max(200 - int32_t(FTextBri), 0)), 100);
        } else {
            FColorMatrix->Brightness(0);
            FColorMatrix->Coloring(FTextHue, FTextSat, FTextBri);
        }
        input = grey.get();
    }
    FTileScale = 1;
    double width = std::ceil(double(FTileSize) * input->GetWidth());
    double height = std::ceil(double(FTileSize) * input->GetHeight());
    // A tile smaller than one pixel, or a NaN size, leaves no tile, and Draw then paints nothing.
    if (!(width >= 1 && height >= 1))
        return;
    // For example, FTileSize 2 on a 3000 by 1000 picture asks for 6000 by 2000. Then fit = 4096 /
    // 6000 ≈ 0.683, the tile is built at 4096 by 1365, and FTileScale ≈ 1.465.
    const double fit = std::min({1.0, MaxTileSide / width, MaxTileSide / height});
    // At full size with no cap, the picture is only passed through the matrix, with no resampling.
    if (FTileSize == 1.0f && fit == 1) {
        FBmpTextureOut = FColorMatrix->CreateBitmap(*input, PixelFormat32bppARGB);
        return;
    }
    if (fit < 1) {
        width = std::max(1.0, std::floor(width * fit));
        height = std::max(1.0, std::floor(height * fit));
        FTileScale = float(1 / fit);
    }
    FBmpTextureOut = FColorMatrix->CreateBitmap(*input, uint32_t(width), uint32_t(height), PixelFormat32bppARGB);
}

void TPatternTexture::BuildBrush()
{
    // The brush is built over the built tile and not over the original picture.
    FTextureBrush = std::make_unique<TGPTextureBrush>(FBmpTextureOut.get(), FWrapMode);
    if (FAngle != 0)
        FTextureBrush->RotateTransform(-FAngle);
    if (FOffsetX != 0 || FOffsetY != 0)
        FTextureBrush->TranslateTransform(FOffsetX, FOffsetY);
    // Scaling by FTileScale brings a capped tile back to the size that was asked for.
    if (FTileScale != 1)
        FTextureBrush->ScaleTransform(FTileScale, FTileScale);
}

void TPatternTexture::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The lock keeps two threads from building the tile or the brush at the same time.
    const std::lock_guard<std::mutex> lock(FCacheLock);
    if (!HasPixels(FBmpTextureOrg.get()))
        return;
    // The tile is built only when missing, and the brush likewise, so drawing after a change
    // rebuilds only what that change dropped.
    if (!FBmpTextureOut)
        BuildTile();
    if (!HasPixels(FBmpTextureOut.get()))
        return;
    if (!FTextureBrush)
        BuildBrush();
    // The graphics state is saved and restored, so the smoothing mode set here does not leak to
    // later drawing.
    const GraphicsState state = Graphics.Save();
    Graphics.SetSmoothingMode(SmoothingModeDefault);
    Graphics.FillRectangle(FTextureBrush.get(), OutRect);
    Graphics.Restore(state);
}
