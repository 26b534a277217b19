/*
 * Holds colour adjustments (colour matrix, gamma, colour key, remap table) separately for each
 * ColorAdjustType, plus one wrap mode shared by all types. The setters check their arguments and
 * record the values; Effective picks the settings of the requested type when any of them are set,
 * and otherwise the Default settings. ApplyToRows then changes 32-bit ARGB pixels in place in a
 * fixed order: remap, then key, then matrix, then gamma. The two Apply overloads bring a QImage or
 * a locked bitmap into that pixel layout first.
 */
#include "platform/gdiplus/gp_image_attributes.h"

#include "platform/gdiplus/gp_bitmap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

TGPImageAttributes::TGPImageAttributes() = default;
TGPImageAttributes::~TGPImageAttributes() = default;

std::unique_ptr<TGPImageAttributes> TGPImageAttributes::Clone() const
{
    // A clone copies all settings but starts with status Ok.
    auto clone = std::make_unique<TGPImageAttributes>(*this);
    clone->FLastStatus = Ok;
    return clone;
}

Status TGPImageAttributes::GetLastStatus()
{
    const Status status = FLastStatus;
    FLastStatus = Ok;
    return status;
}

Status TGPImageAttributes::SetStatus(Status status) const
{
    if (status != Ok)
        FLastStatus = status;
    return status;
}

TGPImageAttributes::TSettings* TGPImageAttributes::Settings(ColorAdjustType type)
{
    // A type outside the array gives null, which every setter turns into InvalidParameter.
    if (type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount)
        return nullptr;
    return &FSettings[size_t(type)];
}

const TGPImageAttributes::TSettings& TGPImageAttributes::Effective(ColorAdjustType type) const
{
    // The fallback takes the whole set, not single settings: if the Bitmap type has only a gamma
    // set, a matrix set on Default is not used for bitmaps.
    if (type > ColorAdjustTypeDefault && type < ColorAdjustTypeCount && FSettings[size_t(type)].Any())
        return FSettings[size_t(type)];
    return FSettings[ColorAdjustTypeDefault];
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix& matrix, ColorMatrixFlags mode, ColorAdjustType type)
{
    TSettings* s = Settings(type);
    // Only the Default and SkipGrays flags are accepted.
    if (!s || (mode != ColorMatrixFlagsDefault && mode != ColorMatrixFlagsSkipGrays))
        return SetStatus(InvalidParameter);
    s->MatrixSet = true;
    s->Matrix = matrix;
    s->MatrixFlags = mode;
    return Ok;
}

Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type)
{
    TSettings* s = Settings(type);
    if (!s)
        return SetStatus(InvalidParameter);
    s->MatrixSet = false;
    return Ok;
}

Status TGPImageAttributes::SetGamma(float gamma, ColorAdjustType type)
{
    TSettings* s = Settings(type);
    // The negated test also rejects NaN, along with zero and negative values.
    if (!s || !(gamma > 0))
        return SetStatus(InvalidParameter);
    s->GammaSet = true;
    s->Gamma = gamma;
    return Ok;
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type)
{
    TSettings* s = Settings(type);
    if (!s)
        return SetStatus(InvalidParameter);
    s->GammaSet = false;
    return Ok;
}

Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type)
{
    TSettings* s = Settings(type);
    if (!s)
        return SetStatus(InvalidParameter);
    s->KeySet = true;
    s->KeyLow = colorLow;
    s->KeyHigh = colorHigh;
    return Ok;
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type)
{
    TSettings* s = Settings(type);
    if (!s)
        return SetStatus(InvalidParameter);
    s->KeySet = false;
    return Ok;
}

Status TGPImageAttributes::SetRemapTable(uint32_t mapSize, const ColorMap* map, ColorAdjustType type)
{
    TSettings* s = Settings(type);
    // An empty or null table is rejected; a valid table replaces the previous one completely.
    if (!s || mapSize == 0 || !map)
        return SetStatus(InvalidParameter);
    s->Remap.assign(map, map + mapSize);
    return Ok;
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type)
{
    TSettings* s = Settings(type);
    if (!s)
        return SetStatus(InvalidParameter);
    s->Remap.clear();
    return Ok;
}

Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, bool clamp)
{
    // The wrap mode is checked against its range; it is not kept per adjustment type.
    if (wrap < WrapModeTile || wrap > WrapModeClamp)
        return SetStatus(InvalidParameter);
    FWrapMode = wrap;
    FWrapColor = color;
    FWrapClamp = clamp;
    return Ok;
}

bool TGPImageAttributes::HasAdjustments(ColorAdjustType type) const
{
    return Effective(type).Any();
}

void TGPImageAttributes::ApplyToRows(uchar* scan0, qsizetype stride, int width, int height,
                                     ColorAdjustType type) const
{
    const TSettings& s = Effective(type);
    if (!s.Any())
        return;
    std::unordered_map<ARGB, ARGB> remap;
    for (const ColorMap& entry : s.Remap)
        remap.emplace(entry.oldColor, entry.newColor);
    std::array<uint8_t, 256> gamma{};
    // Each byte v maps to 255·(v/255)^gamma: with gamma 2, 128 maps to 64.
    for (int v = 0; v < 256; ++v)
        gamma[size_t(v)] = uint8_t(std::lround(255.0 * std::pow(v / 255.0, double(s.Gamma))));
    // A channel is clamped to [0, 1] and rounded: 0.5 gives 128.
    auto channelToByte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };

    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(scan0 + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            ARGB c = line[x];
            // The remap runs first, so the colour key tests the remapped colour.
            if (!remap.empty()) {
                const auto found = remap.find(c);
                if (found != remap.end())
                    c = found->second;
            }
            int a = ColorAlpha(c), r = ColorRed(c), g = ColorGreen(c), b = ColorBlue(c);
            // The key compares red, green and blue against inclusive ranges and ignores alpha. A
            // matched pixel becomes fully transparent zero and skips the matrix and gamma.
            if (s.KeySet && r >= ColorRed(s.KeyLow) && r <= ColorRed(s.KeyHigh) && g >= ColorGreen(s.KeyLow)
                && g <= ColorGreen(s.KeyHigh) && b >= ColorBlue(s.KeyLow) && b <= ColorBlue(s.KeyHigh)) {
                line[x] = 0;
                continue;
            }
            const bool grey = r == g && g == b;
            // SkipGrays leaves pixels with r = g = b out of the matrix, but gamma still applies to
            // them.
            if (s.MatrixSet && !(grey && s.MatrixFlags == ColorMatrixFlagsSkipGrays)) {
                // The constant 1 makes matrix row 4 a translation: with an identity matrix and
                // m[4][0] = 0.2, about 51 is added to red.
                const float in[5] = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f, 1.0f};
                float out[4];
                for (int j = 0; j < 4; ++j) {
                    out[j] = 0;
                    for (int i = 0; i < 5; ++i)
                        out[j] += in[i] * s.Matrix.m[i][j];
                }
                r = channelToByte(out[0]);
                g = channelToByte(out[1]);
                b = channelToByte(out[2]);
                a = channelToByte(out[3]);
            }
            // Gamma changes only the colour channels; alpha is left as it is.
            if (s.GammaSet) {
                r = gamma[size_t(r)];
                g = gamma[size_t(g)];
                b = gamma[size_t(b)];
            }
            line[x] = MakeColor(uint8_t(a), uint8_t(r), uint8_t(g), uint8_t(b));
        }
    }
}

void TGPImageAttributes::Apply(QImage& image, ColorAdjustType type) const
{
    if (image.isNull())
        return;
    // The conversion happens even when there is nothing to apply, so the caller always gets
    // straight ARGB32 back.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (!HasAdjustments(type))
        return;
    ApplyToRows(image.bits(), image.bytesPerLine(), image.width(), image.height(), type);
}

Status TGPImageAttributes::Apply(TGPBitmap& bitmap, ColorAdjustType type) const
{
    const TGPRect whole{0, 0, int32_t(bitmap.GetWidth()), int32_t(bitmap.GetHeight())};
    BitmapData data;
    // The bits are locked as straight 32-bit ARGB for reading and writing; if the lock fails,
    // nothing is changed and its status is returned.
    const Status status =
        bitmap.LockBits(whole, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, data);
    if (status != Ok)
        return SetStatus(status);
    ApplyToRows(static_cast<uchar*>(data.Scan0), data.Stride, int(data.Width), int(data.Height), type);
    // The result of the unlock is what the caller sees.
    return SetStatus(bitmap.UnlockBits(data));
}
