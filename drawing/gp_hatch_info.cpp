/*
 * Hatch fills. TGPHatchInfo holds a GDI+ hatch style with a foreground and a background ARGB
 * colour, reads them from two record layouts and writes them. Free functions build a brush for a
 * style and use it to fill paths, rectangles or a QPainter rectangle. HatchStyleTotal stands for a
 * solid fill in the foreground colour. Instead of a hatch brush, a texture brush tiled from an 8×8
 * hatch bitmap can be used, optionally turned by 90°.
 */
#include "drawing/gp_hatch_info.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// A style read from a file: the patterns and the solid fill; anything else
// is a damaged record.
HatchStyle CheckedStyle(int32_t Style)
{
    // Values from HatchStyleMin up to and including HatchStyleTotal pass; any other raises a read
    // error before anything is stored.
    if (Style < HatchStyleMin || Style > HatchStyleTotal)
        RaiseReadError();
    return HatchStyle(Style);
}

// A class-library colour (red in the low byte) with its alpha.
ARGB ColorWithAlpha(int32_t Color, int32_t Alpha)
{
    const auto c = uint32_t(Color);
    // Moves the low byte to the red position, swaps blue to the low byte and puts the alpha on
    // top; colour 0x0000FF with alpha 255 gives 0xFFFF0000.
    return (uint32_t(Alpha & 0xFF) << 24) | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::unique_ptr<TGPBrush> FillBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor, bool AsTexture, bool Rotate90)
{
    if (Style == HatchStyleTotal)
        return std::make_unique<TGPSolidBrush>(ForeColor);
    if (AsTexture)
        return CreateHatchTextureBrush(Style, ForeColor, BackColor, Rotate90);
    return std::make_unique<TGPHatchBrush>(Style, ForeColor, BackColor);
}

}  // namespace

TGPHatchInfo::TGPHatchInfo() : TGPHatchInfo(HatchStyleBackwardDiagonal, 0xFFBFBF00, 0xFFF0E68C) {}

TGPHatchInfo::TGPHatchInfo(HatchStyle Style, ARGB ForeColor, ARGB BackColor)
    : FHatchStyle(Style), FForeColor(ForeColor), FBackColor(BackColor)
{
}

TGPHatchInfo::TGPHatchInfo(const TGPHatchInfo& Source)
    : TObject(), FHatchStyle(Source.FHatchStyle), FForeColor(Source.FForeColor), FBackColor(Source.FBackColor)
{
}

void TGPHatchInfo::Copy(const TGPHatchInfo& Source)
{
    FHatchStyle = Source.FHatchStyle;
    FForeColor = Source.FForeColor;
    FBackColor = Source.FBackColor;
}

bool TGPHatchInfo::IsSolidFill() const
{
    // True only when both colours are fully opaque, whatever the style.
    return (FForeColor >> 24) == 0xFF && (FBackColor >> 24) == 0xFF;
}

void TGPHatchInfo::ReadV10(TReader& Reader)
{
    const HatchStyle style = CheckedStyle(Reader.ReadInteger());
    const int32_t fore = Reader.ReadInteger();
    const int32_t foreAlpha = Reader.ReadInteger();
    const int32_t back = Reader.ReadInteger();
    const int32_t backAlpha = Reader.ReadInteger();
    // The fields are assigned only after every value has been read, so a failing read leaves the
    // object as it was.
    FHatchStyle = style;
    FForeColor = ColorWithAlpha(fore, foreAlpha);
    FBackColor = ColorWithAlpha(back, backAlpha);
}

void TGPHatchInfo::ReadV13(TReader& Reader)
{
    const HatchStyle style = CheckedStyle(Reader.ReadInteger());
    // The colours are stored as 64-bit integers and truncated to 32-bit ARGB.
    const auto fore = ARGB(Reader.ReadInt64());
    const auto back = ARGB(Reader.ReadInt64());
    FHatchStyle = style;
    FForeColor = fore;
    FBackColor = back;
}

void TGPHatchInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FHatchStyle));
    Writer.WriteInteger(FForeColor);
    Writer.WriteInteger(FBackColor);
}

void ReadHatchInfo(TReader& Reader, THatchInfo& Info)
{
    // Unlike ReadV10, the colours are kept as read with no conversion, and only the low byte of
    // each alpha is kept.
    Info.hiHatchStyle = CheckedStyle(Reader.ReadInteger());
    Info.hiForeColor = Reader.ReadInteger();
    Info.hiForeAlpha = uint8_t(Reader.ReadInteger());
    Info.hiBackColor = Reader.ReadInteger();
    Info.hiBackAlpha = uint8_t(Reader.ReadInteger());
}

std::unique_ptr<TGPTextureBrush> CreateHatchTextureBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor,
                                                         bool Rotate90)
{
    // Drawing happens in its own scope, so the graphics on the tile is gone before the tile
    // becomes the brush's image.
    TGPBitmap tile(8, 8, PixelFormat32bppARGB);
    {
        TGPGraphics graphics(&tile);
        const TGPHatchBrush hatch(Style, ForeColor, BackColor);
        graphics.FillRectangle(&hatch, 0, 0, 8, 8);
    }
    auto brush = std::make_unique<TGPTextureBrush>(&tile, WrapModeTile);
    // MatrixOrderPrepend applies the rotation before the brush's existing transform, so the
    // pattern itself turns by 90°.
    if (Rotate90)
        brush->RotateTransform(90, MatrixOrderPrepend);
    return brush;
}

Status HatchFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, HatchStyle Style, ARGB ForeColor,
                     ARGB BackColor, bool AsTexture, bool Rotate90)
{
    const auto brush = FillBrush(Style, ForeColor, BackColor, AsTexture, Rotate90);
    return Graphics.FillPath(brush.get(), &Path);
}

Status HatchFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPHatchInfo& HatchInfo,
                     bool AsTexture, bool Rotate90)
{
    return HatchFillPath(Graphics, Path, HatchInfo.GetHatchStyle(), HatchInfo.ForeColor(), HatchInfo.BackColor(),
                         AsTexture, Rotate90);
}

Status HatchFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, HatchStyle Style, ARGB ForeColor, ARGB BackColor,
                     bool AsTexture, bool Rotate90)
{
    // A fully transparent white foreground with the solid style is replaced by the background
    // colour, so the rectangle gets the background instead of staying invisible.
    if (Style == HatchStyleTotal && ForeColor == 0x00FFFFFF)
        ForeColor = BackColor;
    const auto brush = FillBrush(Style, ForeColor, BackColor, AsTexture, Rotate90);
    return Graphics.FillRectangle(brush.get(), Rect);
}

Status HatchFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, const TGPHatchInfo& HatchInfo, bool AsTexture,
                     bool Rotate90)
{
    return HatchFillRect(Graphics, Rect, HatchInfo.GetHatchStyle(), HatchInfo.ForeColor(), HatchInfo.BackColor(),
                         AsTexture, Rotate90);
}

Status HatchFillCanvasRect(QPainter& Canvas, const TRect& Rect, HatchStyle Style, ARGB ForeColor, ARGB BackColor)
{
    TGPGraphics graphics(&Canvas);
    // Pixel page units make the rectangle's coordinates canvas pixels. This path always uses a
    // plain hatch brush, never a texture and never rotated.
    graphics.SetPageUnit(UnitPixel);
    return HatchFillRect(graphics, MakeRectF(Rect), Style, ForeColor, BackColor, false, false);
}
