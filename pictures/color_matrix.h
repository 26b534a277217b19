#pragma once

// One colour matrix built from up to five independent parts (grey, colour,
// contrast, brightness, saturation), and pictures drawn through it. Each
// change rebuilds the matrix: a colour passes saturation first, then
// brightness, then contrast and last the grey or the colour part.

#include "platform/gdiplus/gp_image_attributes.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>

class TGPBitmap;
class TStringList;

class TGPColorMatrix : public TObject {
public:
    TGPColorMatrix();

    // Each output colour becomes 0.3 red + 0.59 green + 0.11 blue; while
    // it is on, the colour part takes no part at all.
    void GrayScale(bool Value);
    // Value is added to each colour channel (0..1 scale).
    void Brightness(float Value);
    // Scales each colour channel by Value, with a translation of 0.001.
    void Contrast(float Value);
    // 0 grey, 1 unchanged, above 1 stronger colours.
    void Saturation(float Value);
    // Channel factors red / 100, green / 100, blue / 100 of Color.
    void Coloring(ARGB Color);
    // Channel factors of the HSV colour: hue in degrees, saturation and
    // value in percent.
    void Coloring(int32_t Hue, uint8_t Saturation, uint8_t Value);
    // Translations added to the channels; all three 0 return the colour
    // part to the identity (it stays in use when it was).
    void SetColors(float Red, float Green, float Blue);
    // SetColors with the channels of Color divided by 255.
    void SetColor(ARGB Color);
    void SetColorRed(float Red);
    void SetColorGreen(float Green);
    void SetColorBlue(float Blue);
    // Every part in use back to its initial value, no part in use, and the
    // matrix the identity.
    void Reset();
    // Five lines, one per row, three decimals in the user's locale.
    void Dump(TStringList& Strings) const;
    // The matrix as the attributes' colour matrix, default flags and type.
    void SetColorMatrix(TGPImageAttributes& ImageAttributes) const;

    // New pictures drawn through the matrix; Bitmap stays the caller's.
    std::unique_ptr<TGPBitmap> CreateBitmap(const TGPBitmap& Bitmap, PixelFormat Format) const;
    std::unique_ptr<TGPBitmap> CreateBitmap(const TGPBitmap& Bitmap, const TGPRect& SrcRect,
                                            PixelFormat Format) const;
    // The whole of Bitmap scaled to DestWidth x DestHeight.
    std::unique_ptr<TGPBitmap> CreateBitmap(const TGPBitmap& Bitmap, uint32_t DestWidth, uint32_t DestHeight,
                                            PixelFormat Format) const;

    const ColorMatrix& Matrix() const { return FMatrix; }
    bool UseGray() const { return FUseGray; }
    bool UseColor() const { return FUseColor; }
    bool UseContrast() const { return FUseContrast; }
    bool UseBrightness() const { return FUseBrightness; }
    bool UseSaturation() const { return FUseSaturation; }

private:
    void ResetColorPart();
    void Rebuild();

    ColorMatrix FMatrix;
    ColorMatrix FGrayMatrix;
    ColorMatrix FColorMatrix;
    ColorMatrix FContrastMatrix;
    ColorMatrix FBrightnessMatrix;
    ColorMatrix FSaturationMatrix;
    bool FUseGray = false;
    bool FUseColor = false;
    bool FUseContrast = false;
    bool FUseBrightness = false;
    bool FUseSaturation = false;
};
