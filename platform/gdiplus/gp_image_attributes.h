#pragma once

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TGPBitmap;

// 5 x 5 colour matrix: a colour is the row vector (r, g, b, a, 1) with
// channels in 0..1; output channel j is the sum of input i times m[i][j].
struct ColorMatrix {
    float m[5][5];
};

enum ColorMatrixFlags {
    ColorMatrixFlagsDefault = 0,
    ColorMatrixFlagsSkipGrays = 1,
    ColorMatrixFlagsAltGray = 2,
};

enum ColorAdjustType {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};

struct ColorMap {
    ARGB oldColor;
    ARGB newColor;
};

// Colour adjustments applied to a picture's pixels when it is drawn. Each
// adjust type (bitmap, brush, pen, text) has its own settings; a type with
// none of its own uses those of ColorAdjustTypeDefault.
class TGPImageAttributes {
public:
    TGPImageAttributes();
    ~TGPImageAttributes();

    std::unique_ptr<TGPImageAttributes> Clone() const;
    Status GetLastStatus();

    // ColorMatrixFlagsSkipGrays leaves pixels with red = green = blue as
    // they are; ColorMatrixFlagsAltGray needs a grey matrix and is refused.
    Status SetColorMatrix(const ColorMatrix& matrix, ColorMatrixFlags mode = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
    // Each colour channel c becomes 255 * (c / 255) ^ gamma; gamma > 0.
    Status SetGamma(float gamma, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearGamma(ColorAdjustType type = ColorAdjustTypeDefault);
    // Pixels whose red, green and blue each lie in low..high become
    // transparent.
    Status SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
    // Pixels equal to an old colour (alpha included) take its new colour.
    Status SetRemapTable(uint32_t mapSize, const ColorMap* map, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearRemapTable(ColorAdjustType type = ColorAdjustTypeDefault);
    // How a drawn picture continues beyond its edges; read by DrawImage.
    Status SetWrapMode(WrapMode wrap, ARGB color = 0xFF000000, bool clamp = false);
    WrapMode GetWrapMode() const { return FWrapMode; }
    ARGB GetWrapColor() const { return FWrapColor; }
    bool GetWrapClamp() const { return FWrapClamp; }

    // True when type has anything to apply.
    bool HasAdjustments(ColorAdjustType type = ColorAdjustTypeBitmap) const;
    // Applies the adjustments of type, in the order remap table, colour key,
    // colour matrix, gamma, to image, which becomes straight 32-bit ARGB.
    void Apply(QImage& image, ColorAdjustType type = ColorAdjustTypeBitmap) const;
    // The same on a bitmap's pixels; WrongState while it is locked.
    Status Apply(TGPBitmap& bitmap, ColorAdjustType type = ColorAdjustTypeBitmap) const;

private:
    struct TSettings {
        bool MatrixSet = false;
        ColorMatrix Matrix{};
        ColorMatrixFlags MatrixFlags = ColorMatrixFlagsDefault;
        bool GammaSet = false;
        float Gamma = 1;
        bool KeySet = false;
        ARGB KeyLow = 0;
        ARGB KeyHigh = 0;
        std::vector<ColorMap> Remap;

        bool Any() const { return MatrixSet || GammaSet || KeySet || !Remap.empty(); }
    };

    TSettings* Settings(ColorAdjustType type);
    const TSettings& Effective(ColorAdjustType type) const;
    void ApplyToRows(uchar* scan0, qsizetype stride, int width, int height, ColorAdjustType type) const;
    Status SetStatus(Status status) const;

    std::array<TSettings, ColorAdjustTypeCount> FSettings;
    WrapMode FWrapMode = WrapModeClamp;
    ARGB FWrapColor = 0;
    bool FWrapClamp = false;
    mutable Status FLastStatus = Ok;
};
