/*
 * Keeps five 5×5 colour matrices, one per part, each with a flag for whether it is in use, and
 * after each setter recombines the parts in use into FMatrix. FMatrix is what SetColorMatrix hands
 * to image attributes and what the CreateBitmap overloads draw through. A colour is a row vector
 * of red, green, blue, alpha and a constant 1, so the diagonal holds the channel factors and row 4
 * holds the translations. A part whose flag is off always holds its initial value, which lets
 * Reset and ResetColorPart touch only the parts in use. A 32-bit ARGB copy of a rectangle inside
 * the source runs the pixels through the attributes directly, in parallel chunks; every other case
 * draws the source with a graphics object.
 */
#include "pictures/color_matrix.h"

#include "base/color_names.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "pictures/bitmap_pixels.h"
#include "pictures/pixel_threads.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <QImage>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

ColorMatrix Identity()
{
    ColorMatrix m{};
    for (int i = 0; i < 5; ++i)
        m.m[i][i] = 1;
    return m;
}

// The contrast part's starting value is the identity with 0.001 added to red, green and blue in
// the translation row. Contrast changes only the diagonal, so this offset stays for as long as the
// part is in use.
ColorMatrix InitialContrast()
{
    ColorMatrix m = Identity();
    m.m[4][0] = m.m[4][1] = m.m[4][2] = 0.001f;
    return m;
}

// P x M with P on the left, summed in double and stored in single precision.
ColorMatrix Multiply(const ColorMatrix& P, const ColorMatrix& M)
{
    ColorMatrix result{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            double sum = 0;
            // Row i of P times column j of M. With colours as row vectors, v·(P·M) applies P
            // first, so Rebuild puts each later part on the left to make it act earlier.
            for (int k = 0; k < 5; ++k)
                sum += double(P.m[i][k]) * double(M.m[k][j]);
            result.m[i][j] = float(sum);
        }
    return result;
}

// SrcRect of Bitmap through the attributes into a new picture. Chunks of
// rows are copied and adjusted while they are still in the cache, on
// several threads. Null when the new picture cannot be locked.
std::unique_ptr<TGPBitmap> AdjustedCopy(const TGPImageAttributes& Attributes, const TGPBitmap& Bitmap,
                                        const TGPRect& SrcRect)
{
    // The caller must have checked that SrcRect lies inside Bitmap, since source rows and byte
    // offsets are read here without any bounds check.
    const TPixelView source(Bitmap);
    auto result = std::make_unique<TGPBitmap>(SrcRect.Width, SrcRect.Height, PixelFormat32bppARGB);
    BitmapData data;
    if (result->LockBits(TGPRect{0, 0, SrcRect.Width, SrcRect.Height}, ImageLockModeWrite, PixelFormat32bppARGB,
                         data) != Ok)
        return nullptr;
    auto* const scan0 = static_cast<uchar*>(data.Scan0);
    const size_t rowBytes = size_t(SrcRect.Width) * 4;
    // Each worker gets a range First..Last of result rows and writes only those rows of the one
    // locked buffer.
    ParallelRows(SrcRect.Height, SrcRect.Width, [&](int32_t First, int32_t Last) {
        constexpr int32_t ChunkRows = 16;
        for (int32_t y = First; y < Last; y += ChunkRows) {
            const int32_t rows = std::min(ChunkRows, Last - y);
            uchar* const chunk = scan0 + std::ptrdiff_t(y) * data.Stride;
            // Result row y + r takes source row SrcRect.Y + y + r from byte 4·SrcRect.X on, so X =
            // 10 starts 40 bytes in. Rows are placed by data.Stride, which may exceed rowBytes.
            for (int32_t r = 0; r < rows; ++r)
                std::memcpy(chunk + std::ptrdiff_t(r) * data.Stride,
                            source.Row(SrcRect.Y + y + r) + std::ptrdiff_t(SrcRect.X) * 4, rowBytes);
            // The QImage wraps the chunk's memory in place with the lock's stride, so Apply
            // changes the result pixels themselves; the wrapper ends with each loop step, before
            // the unlock.
            QImage rowsImage(chunk, SrcRect.Width, rows, data.Stride, QImage::Format_ARGB32);
            Attributes.Apply(rowsImage);
        }
    });
    // The bitmap is unlocked before it is returned. The failed lock above returns null instead,
    // which makes CreateBitmap fall back to drawing.
    result->UnlockBits(data);
    return result;
}

// The byte of Color at Shift as a float: 16 is red, 8 green and 0 blue, so 0xFF8040 gives 255, 128
// and 64.
float Channel(ARGB Color, int Shift)
{
    return float((Color >> Shift) & 0xFF);
}

}  // namespace

TGPColorMatrix::TGPColorMatrix()
    : FMatrix(Identity()),
      FGrayMatrix(GPGrayMatrix()),
      FColorMatrix(Identity()),
      FContrastMatrix(InitialContrast()),
      FBrightnessMatrix(Identity()),
      FSaturationMatrix(Identity())
{
}

void TGPColorMatrix::GrayScale(bool Value)
{
    FUseGray = Value;
    Rebuild();
}

void TGPColorMatrix::Brightness(float Value)
{
    // Brightness 0 switches the part off; the translations are then 0, the identity value, so an
    // unused part still holds its initial value.
    FUseBrightness = Value != 0;
    FBrightnessMatrix.m[4][0] = FBrightnessMatrix.m[4][1] = FBrightnessMatrix.m[4][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Contrast(float Value)
{
    // A value of 1 switches the part off; the diagonal is then back to 1 and, with the untouched
    // 0.001 offsets, the matrix equals its initial value.
    FUseContrast = Value != 1;
    FContrastMatrix.m[0][0] = FContrastMatrix.m[1][1] = FContrastMatrix.m[2][2] = Value;
    Rebuild();
}

void TGPColorMatrix::Saturation(float Value)
{
    const float s = Value;
    FUseSaturation = s != 1;
    // Output channel j becomes a·(0.3086 r + 0.6094 g + 0.082 b) + s·channel j. So s = 0 gives
    // that grey in every channel, s = 1 makes a = 0 and leaves the identity, and s = 2 gives
    // 2·channel − grey.
    const float a = 1 - s;
    const float weights[3] = {a * 0.3086f, a * 0.6094f, a * 0.082f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            FSaturationMatrix.m[row][column] = weights[row] + (row == column ? s : 0.0f);
    Rebuild();
}

void TGPColorMatrix::ResetColorPart()
{
    // An unused colour part is still the identity, so only a part in use needs resetting. Each
    // Coloring and SetColors call thus replaces all earlier colour settings, scales and
    // translations alike.
    if (FUseColor)
        FColorMatrix = Identity();
}

void TGPColorMatrix::Coloring(ARGB Color)
{
    ResetColorPart();
    FUseColor = true;
    // Divided by 100, not by 255: a channel of 100 keeps that channel as it is, 200 doubles it and
    // 50 halves it.
    FColorMatrix.m[0][0] = Channel(Color, 16) / 100;
    FColorMatrix.m[1][1] = Channel(Color, 8) / 100;
    FColorMatrix.m[2][2] = Channel(Color, 0) / 100;
    Rebuild();
}

void TGPColorMatrix::Coloring(int32_t Hue, uint8_t Saturation, uint8_t Value)
{
    ResetColorPart();
    FUseColor = true;
    float r = 0, g = 0, b = 0;
    HSVToRGBF(Hue, Saturation, Value, r, g, b);
    FColorMatrix.m[0][0] = r;
    FColorMatrix.m[1][1] = g;
    FColorMatrix.m[2][2] = b;
    Rebuild();
}

void TGPColorMatrix::SetColors(float Red, float Green, float Blue)
{
    ResetColorPart();
    if (Red != 0 || Green != 0 || Blue != 0) {
        FUseColor = true;
        FColorMatrix.m[4][0] = Red;
        FColorMatrix.m[4][1] = Green;
        FColorMatrix.m[4][2] = Blue;
    }
    Rebuild();
}

void TGPColorMatrix::SetColor(ARGB Color)
{
    // For example, 0xFF8000 gives 1, about 0.502 and 0 as the red, green and blue translations.
    SetColors(Channel(Color, 16) / 255, Channel(Color, 8) / 255, Channel(Color, 0) / 255);
}

void TGPColorMatrix::SetColorRed(float Red)
{
    // Unlike SetColors, this keeps the rest of the colour part, so the scales from Coloring and
    // the other two translations stay.
    FUseColor = true;
    FColorMatrix.m[4][0] = Red;
    Rebuild();
}

void TGPColorMatrix::SetColorGreen(float Green)
{
    FUseColor = true;
    FColorMatrix.m[4][1] = Green;
    Rebuild();
}

void TGPColorMatrix::SetColorBlue(float Blue)
{
    FUseColor = true;
    FColorMatrix.m[4][2] = Blue;
    Rebuild();
}

void TGPColorMatrix::Reset()
{
    // The identity is what Rebuild would give with no part in use; Reset does not call Rebuild.
    // Only the parts in use are restored, since unused parts already hold their initial values.
    FMatrix = Identity();
    if (FUseGray)
        FGrayMatrix = GPGrayMatrix();
    if (FUseColor)
        FColorMatrix = Identity();
    if (FUseContrast)
        FContrastMatrix = InitialContrast();
    if (FUseBrightness)
        FBrightnessMatrix = Identity();
    if (FUseSaturation)
        FSaturationMatrix = Identity();
    FUseGray = FUseColor = FUseContrast = FUseBrightness = FUseSaturation = false;
}

void TGPColorMatrix::Rebuild()
{
    // The grey matrix replaces the colour part as the base, so colour settings are kept but have
    // no effect while grey is on.
    FMatrix = FUseGray ? FGrayMatrix : FColorMatrix;
    if (FUseContrast)
        FMatrix = Multiply(FContrastMatrix, FMatrix);
    if (FUseBrightness)
        FMatrix = Multiply(FBrightnessMatrix, FMatrix);
    if (FUseSaturation)
        FMatrix = Multiply(FSaturationMatrix, FMatrix);
}

void TGPColorMatrix::Dump(TStringList& Strings) const
{
    const QLocale locale;
    Strings.Clear();
    // Each line is one matrix row, with its values joined by three spaces; the list is cleared
    // first.
    for (const auto& row : FMatrix.m) {
        QStringList values;
        for (const float value : row)
            values.append(locale.toString(double(value), 'f', 3));
        Strings.Add(values.join(QStringLiteral("   ")));
    }
}

void TGPColorMatrix::SetColorMatrix(TGPImageAttributes& ImageAttributes) const
{
    ImageAttributes.SetColorMatrix(FMatrix, ColorMatrixFlagsDefault, ColorAdjustTypeDefault);
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(const TGPBitmap& Bitmap, PixelFormat Format) const
{
    return CreateBitmap(Bitmap, TGPRect{0, 0, int32_t(Bitmap.GetWidth()), int32_t(Bitmap.GetHeight())}, Format);
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(const TGPBitmap& Bitmap, const TGPRect& SrcRect,
                                                        PixelFormat Format) const
{
    TGPImageAttributes attributes;
    SetColorMatrix(attributes);
    // X + Width and Y + Height are summed in 64 bits so that they cannot overflow for large
    // values.
    const bool inside = SrcRect.X >= 0 && SrcRect.Y >= 0 && SrcRect.Width > 0 && SrcRect.Height > 0
                        && int64_t(SrcRect.X) + SrcRect.Width <= int64_t(Bitmap.GetWidth())
                        && int64_t(SrcRect.Y) + SrcRect.Height <= int64_t(Bitmap.GetHeight());
    // Any other format, a rectangle reaching outside the picture, or a failed lock in AdjustedCopy
    // takes the drawing path below.
    if (inside && Format == PixelFormat32bppARGB) {
        // Drawn 1:1 onto an empty picture, every pixel is its source pixel
        // through the matrix: that is computed directly, without the
        // premultiplied round trip of drawing.
        if (std::unique_ptr<TGPBitmap> result = AdjustedCopy(attributes, Bitmap, SrcRect))
            return result;
    }
    // The source rectangle is drawn 1:1 at the new picture's origin.
    auto result = std::make_unique<TGPBitmap>(SrcRect.Width, SrcRect.Height, Format);
    TMyGraphics graphics(result.get());
    graphics.SetPageUnit(UnitPixel);
    graphics.DrawImage(&Bitmap, TGPRect{0, 0, SrcRect.Width, SrcRect.Height}, SrcRect.X, SrcRect.Y, SrcRect.Width,
                       SrcRect.Height, UnitPixel, &attributes);
    return result;
}

std::unique_ptr<TGPBitmap> TGPColorMatrix::CreateBitmap(const TGPBitmap& Bitmap, uint32_t DestWidth,
                                                        uint32_t DestHeight, PixelFormat Format) const
{
    TGPImageAttributes attributes;
    SetColorMatrix(attributes);
    auto result = std::make_unique<TGPBitmap>(int32_t(DestWidth), int32_t(DestHeight), Format);
    const uint32_t width = Bitmap.GetWidth();
    // A width that is not a whole multiple of the picture's is drawn one
    // pixel larger, so that no transparent seam stays at the edges.
    const bool larger = width == 0 || DestWidth % width != 0;
    // A width of 0 counts as larger, which also keeps the modulo from dividing by zero. A 100
    // pixel wide picture drawn 250 wide gets a 251 × (DestHeight + 1) target, while 200 wide stays
    // exact. Only the width decides, for the height as well.
    const int32_t w = int32_t(DestWidth) + (larger ? 1 : 0);
    const int32_t h = int32_t(DestHeight) + (larger ? 1 : 0);
    TMyGraphics graphics(result.get());
    graphics.SetPageUnit(UnitPixel);
    graphics.DrawImage(&Bitmap, TGPRect{0, 0, w, h}, 0, 0, int32_t(width), int32_t(Bitmap.GetHeight()), UnitPixel,
                       &attributes);
    return result;
}
