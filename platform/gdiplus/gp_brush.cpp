/*
 * Implements the brush kinds for the Qt painter. Each brush either hands the painter an equivalent
 * QBrush through EngineBrush or paints itself into an image covering the target's device rectangle
 * through Render; the base class offers no painter brush and no line colours. Errors go through
 * SetStatus, which keeps the latest non-Ok status until GetLastStatus reads and clears it, so a
 * failing constructor leaves its status behind for the caller. Transformed brushes reach brush
 * space by inverting their own matrix composed with the target's world-to-device matrix, and
 * linear gradients reduce that to an affine ramp t over device pixels. Gradient colours come from
 * TGPGradientBlend, which holds either blend factors or preset colours (setting one clears the
 * other) and turns them into per-pixel colours or painter gradient stops.
 */
#include "platform/gdiplus/gp_brush.h"

#include "platform/gdiplus/gp_brush_colours.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_image_attributes.h"
#include "platform/gdiplus/gp_path.h"

#include <QLinearGradient>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Exponent used to take 0..255 channels into linear light and back when a gradient asks for gamma
// correction.
constexpr double kGamma = 2.2;

// Rounds half up, then clamps into a byte: 254.5 gives 255, -3 gives 0 and 300 gives 255.
uint8_t Clamp255(double v)
{
    return uint8_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

}  // namespace

// Mixes each channel on its own, f = 0 giving a and f = 1 giving b. Alpha is always mixed
// straight; with gamma the colour channels are mixed in linear light, so halfway between 0 and 255
// gives 186 rather than the straight 128.
ARGB MixColours(ARGB a, ARGB b, double f, bool gamma)
{
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        if (!gamma || shift == 24)
            return Clamp255(ca + (cb - ca) * f);
        // Linearises both channel values, mixes them, and raises the result back by 1 / kGamma
        // before scaling to 0..255.
        const double la = std::pow(ca / 255, kGamma), lb = std::pow(cb / 255, kGamma);
        return Clamp255(255 * std::pow(la + (lb - la) * f, 1 / kGamma));
    };
    return MakeColor(channel(24), channel(16), channel(8), channel(0));
}

// Folds t into one period: the fractional part, or, with flip, its mirror in periods whose whole
// part is odd. t = 1.25 gives 0.25, or 0.75 with flip; t = -0.25 gives 0.75, or 0.25 with flip.
double WrapPosition(double t, bool flip)
{
    const double k = std::floor(t);
    const double r = t - k;
    return flip && std::fmod(std::abs(k), 2.0) == 1 ? 1 - r : r;
}

namespace {

// Straight (not premultiplied) ARGB32, so a Render loop can store ARGB values as they are in each
// 32-bit pixel word. An empty device rectangle gives a null image, and the loops over its rows
// then do nothing.
QImage NewTarget(const TGPBrushTarget& target)
{
    if (target.DeviceRect.isEmpty())
        return QImage();
    return QImage(target.DeviceRect.size(), QImage::Format_ARGB32);
}

// Accepts exactly the enum values from WrapModeTile through WrapModeClamp.
bool ValidWrap(WrapMode mode)
{
    return mode >= WrapModeTile && mode <= WrapModeClamp;
}

}  // namespace

// Maps a texel index into 0..n-1 by the wrap mode, or returns -1 when there is no texel (clamp
// outside the range, or n <= 0). k is floor division, also for negative i: for n = 4, i = -1 gives
// k = -1 and r = 3, which flip mirrors to 0; i = 5 gives r = 1, flipped to 2.
int WrapIndex(int i, int n, bool flip, bool clamp)
{
    if (i >= 0 && i < n)
        return i;
    if (clamp || n <= 0)
        return -1;
    const int k = i >= 0 ? i / n : -((-i - 1) / n) - 1;
    const int r = i - k * n;
    return flip && (k & 1) ? n - 1 - r : r;
}

// ---------------------------------------------------------------- base

Status TGPBrush::GetLastStatus()
{
    // Reading the status also clears it, so each error is reported once.
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

// Only failures are stored, so a later Ok never hides an earlier error. The method is const yet
// writes FLastStatus, which lets const getters record errors too; returning s lets callers write
// return SetStatus(...).
Status TGPBrush::SetStatus(Status s) const
{
    if (s != Ok)
        FLastStatus = s;
    return s;
}

// False means the brush has no painter brush of its own to offer.
bool TGPBrush::EngineBrush(const TGPBrushTarget&, QBrush&) const
{
    return false;
}

std::unique_ptr<TGPLineColours> TGPBrush::LineColours(const TGPBrushTarget&) const
{
    return nullptr;
}

// ---------------------------------------------------------------- solid

TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(BrushTypeSolidColor), FColor(color) {}

std::unique_ptr<TGPBrush> TGPSolidBrush::Clone() const
{
    return std::make_unique<TGPSolidBrush>(*this);
}

Status TGPSolidBrush::GetColor(ARGB& color) const
{
    color = FColor;
    return Ok;
}

Status TGPSolidBrush::SetColor(ARGB color)
{
    FColor = color;
    return Ok;
}

// The one colour fills the device rectangle; fromRgba keeps the straight ARGB value in the ARGB32
// image.
QImage TGPSolidBrush::Render(const TGPBrushTarget& target) const
{
    QImage image = NewTarget(target);
    if (!image.isNull())
        image.fill(QColor::fromRgba(FColor));
    return image;
}

// ---------------------------------------------------------------- hatch

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor)
    : TGPBrush(BrushTypeHatchFill), FStyle(hatchStyle), FFore(foreColor), FBack(backColor)
{
    // The brush is still built, but Render and EngineBrush then produce nothing for it.
    if (!IsHatchStyle(hatchStyle))
        SetStatus(InvalidParameter);
}

std::unique_ptr<TGPBrush> TGPHatchBrush::Clone() const
{
    return std::make_unique<TGPHatchBrush>(*this);
}

Status TGPHatchBrush::GetForegroundColor(ARGB& color) const
{
    color = FFore;
    return Ok;
}

Status TGPHatchBrush::GetBackgroundColor(ARGB& color) const
{
    color = FBack;
    return Ok;
}

QImage TGPHatchBrush::Render(const TGPBrushTarget& target) const
{
    // Invalid style: no image.
    if (!IsHatchStyle(FStyle))
        return QImage();
    QImage image = NewTarget(target);
    const QRect& r = target.DeviceRect;
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(j));
        // Pattern coordinates are taken relative to the rendering origin, so a device pixel gets
        // the same colour whatever rectangle is rendered; y is worked out once per row.
        const int y = r.y() + j - target.RenderingOrigin.Y;
        for (int i = 0; i < image.width(); ++i)
            line[i] = HatchIsForePixel(FStyle, r.x() + i - target.RenderingOrigin.X, y) ? FFore : FBack;
    }
    return image;
}

// The pattern is anchored at the rendering origin; whole-pixel steps keep
// the painter's tiling exact.
bool TGPHatchBrush::EngineBrush(const TGPBrushTarget& target, QBrush& brush) const
{
    // A null tile means the style has no pattern, and the caller gets no painter brush.
    const QImage tile = HatchTile(FStyle, FFore, FBack);
    if (tile.isNull())
        return false;
    // Premultiplied, the painter's fast format for textures.
    brush = QBrush(tile.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    brush.setTransform(QTransform::fromTranslate(target.RenderingOrigin.X, target.RenderingOrigin.Y));
    return true;
}

// ---------------------------------------------------------------- transform

Status TGPTransformedBrush::SetTransform(const TGPMatrix* matrix)
{
    // A null or singular matrix is refused, because DeviceToBrush needs its inverse.
    if (!matrix || !matrix->IsInvertible())
        return SetStatus(InvalidParameter);
    FTransform = *matrix;
    return Ok;
}

Status TGPTransformedBrush::GetTransform(TGPMatrix* matrix) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    *matrix = FTransform;
    return Ok;
}

Status TGPTransformedBrush::ResetTransform()
{
    return FTransform.Reset();
}

Status TGPTransformedBrush::MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    // The product's own status is recorded as well as returned.
    return SetStatus(FTransform.Multiply(*matrix, order));
}

Status TGPTransformedBrush::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    return SetStatus(FTransform.Translate(dx, dy, order));
}

Status TGPTransformedBrush::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    return SetStatus(FTransform.Scale(sx, sy, order));
}

Status TGPTransformedBrush::RotateTransform(float angle, MatrixOrder order)
{
    return SetStatus(FTransform.Rotate(angle, order));
}

// With QTransform's row-vector convention, FTransform is applied first and WorldToDevice second;
// the inverse then takes device points into brush space. False when that composition is singular.
bool TGPTransformedBrush::DeviceToBrush(const TGPBrushTarget& target, QTransform& map) const
{
    const QTransform brushToDevice = FTransform.ToQTransform() * target.WorldToDevice;
    bool invertible = false;
    map = brushToDevice.inverted(&invertible);
    return invertible;
}

// ---------------------------------------------------------------- blend

Status TGPGradientBlend::SetBlend(const float* factors, const float* positions, int count)
{
    // Needs at least two entries, starting at 0 and ending at 1, with positions that never
    // decrease and factors within 0..1.
    if (!factors || !positions || count < 2 || positions[0] != 0 || positions[count - 1] != 1)
        return InvalidParameter;
    for (int i = 0; i < count; ++i)
        if ((i > 0 && positions[i] < positions[i - 1]) || factors[i] < 0 || factors[i] > 1)
            return InvalidParameter;
    // Factors and preset colours exclude each other: storing factors drops any preset colours.
    FFactors.assign(factors, factors + count);
    FPositions.assign(positions, positions + count);
    FPresetColors.clear();
    FPresetPositions.clear();
    return Ok;
}

Status TGPGradientBlend::GetBlend(float* factors, float* positions, int count) const
{
    // The caller's arrays must hold every stored entry; all of them are copied.
    if (!factors || !positions || count < GetBlendCount())
        return InvalidParameter;
    std::copy(FFactors.begin(), FFactors.end(), factors);
    std::copy(FPositions.begin(), FPositions.end(), positions);
    return Ok;
}

Status TGPGradientBlend::SetInterpolationColors(const ARGB* colors, const float* positions, int count)
{
    // Same position rules as SetBlend; the colours themselves are not checked.
    if (!colors || !positions || count < 2 || positions[0] != 0 || positions[count - 1] != 1)
        return InvalidParameter;
    for (int i = 1; i < count; ++i)
        if (positions[i] < positions[i - 1])
            return InvalidParameter;
    // Storing preset colours drops any blend factors.
    FPresetColors.assign(colors, colors + count);
    FPresetPositions.assign(positions, positions + count);
    FFactors.clear();
    FPositions.clear();
    return Ok;
}

Status TGPGradientBlend::GetInterpolationColors(ARGB* colors, float* positions, int count) const
{
    if (!colors || !positions || count < GetInterpolationColorCount())
        return InvalidParameter;
    std::copy(FPresetColors.begin(), FPresetColors.end(), colors);
    std::copy(FPresetPositions.begin(), FPresetPositions.end(), positions);
    return Ok;
}

Status TGPGradientBlend::SetBellShape(float focus, float scale)
{
    // Both arguments must lie within 0..1.
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1)
        return InvalidParameter;
    // The error function over two standard deviations, normalised to run
    // from 0 to scale between the ends and the focus.
    const double range = 2 / std::numbers::sqrt2;
    // erf(-range) is about -0.9545; subtracting it makes the curve start at 0, and scaleErf
    // stretches its full rise of about 1.909 to scale, so with scale 1 the midpoint x = 0.5 gives
    // factor 0.5.
    const double minErf = std::erf(-range);
    const double scaleErf = scale / (-2 * minErf);
    constexpr int kSteps = 128;
    std::vector<float> factors, positions;
    auto add = [&](double position, double factor) {
        positions.push_back(float(position));
        factors.push_back(float(std::clamp(factor, 0.0, 1.0)));
    };
    // With focus 0 the rising half is left out, so the first entry is the peak itself at position
    // 0.
    if (focus > 0)
        for (int i = 0; i < kSteps; ++i) {
            const double x = double(i) / kSteps;
            add(x * focus, scaleErf * (std::erf(2 * range * x - range) - minErf));
        }
    // The peak: factor scale at the focus.
    add(focus, scale);
    // The falling half runs x downwards so positions still increase, from just past the focus to
    // 1, where the factor is 0, as SetBlend requires. With 0 < focus < 1 this makes 257 entries.
    if (focus < 1)
        for (int i = kSteps - 1; i >= 0; --i) {
            const double x = double(i) / kSteps;
            add(1 - x * (1 - focus), scaleErf * (std::erf(2 * range * x - range) - minErf));
        }
    // SetBlend checks the table again and drops any preset colours.
    return SetBlend(factors.data(), positions.data(), int(factors.size()));
}

Status TGPGradientBlend::SetTriangularShape(float focus, float scale)
{
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1)
        return InvalidParameter;
    // A focus at either end becomes a two-entry ramp with the peak at that end. Otherwise, for
    // focus 0.25 and scale 1, factors climb from 0 to 1 over 0..0.25 and fall back to 0 at 1.
    if (focus == 0) {
        const float f[] = {scale, 0}, p[] = {0, 1};
        return SetBlend(f, p, 2);
    }
    if (focus == 1) {
        const float f[] = {0, scale}, p[] = {0, 1};
        return SetBlend(f, p, 2);
    }
    const float f[] = {0, scale, 0}, p[] = {0, focus, 1};
    return SetBlend(f, p, 3);
}

// Maps a position to a blend factor. Without factors the factor is t itself, a plain ramp.
double TGPGradientBlend::Factor(double t) const
{
    if (FFactors.empty())
        return t;
    // Interpolates within the first segment whose end is at or past t. With positions {0, 0.5, 1}
    // and factors {0, 1, 0}, t = 0.75 gives 1 + (0 - 1) * 0.5 = 0.5. A zero-length segment
    // (repeated position) takes its right-hand factor.
    for (size_t i = 1; i < FPositions.size(); ++i)
        if (t <= FPositions[i]) {
            const double span = FPositions[i] - FPositions[i - 1];
            const double f = span > 0 ? (t - FPositions[i - 1]) / span : 1;
            return FFactors[i - 1] + (FFactors[i] - FFactors[i - 1]) * f;
        }
    return FFactors.back();
}

// Builds painter gradient stops for the current blend between from and to.
QGradientStops TGPGradientBlend::Stops(ARGB from, ARGB to, bool gamma) const
{
    QGradientStops stops;
    auto add = [&](double position, ARGB color) {
        // The painter keeps one stop per position; a step gets a sliver.
        if (!stops.isEmpty() && position <= stops.back().first)
            position = std::min(1.0, stops.back().first + 1e-6);
        if (!stops.isEmpty() && position <= stops.back().first)
            stops.back().second = QColor::fromRgba(color);
        else
            stops.append({position, QColor::fromRgba(color)});
    };
    // With gamma, 257 evenly spaced stops sample ColorAt, which also handles factors and preset
    // colours, so the painter's straight interpolation between them comes close to the curve.
    if (gamma) {
        // Mixing in linear light is no straight line between the ends.
        constexpr int kSteps = 256;
        for (int i = 0; i <= kSteps; ++i)
            add(double(i) / kSteps, ColorAt(double(i) / kSteps, from, to, true));
    } else if (!FPresetColors.empty()) {
        for (size_t i = 0; i < FPresetColors.size(); ++i)
            add(FPresetPositions[i], FPresetColors[i]);
    } else if (!FFactors.empty()) {
        // Each factor becomes a stop mixed straight; gamma is already handled above.
        for (size_t i = 0; i < FFactors.size(); ++i)
            add(FPositions[i], MixColours(from, to, FFactors[i], false));
    } else {
        add(0, from);
        add(1, to);
    }
    return stops;
}

ARGB TGPGradientBlend::ColorAt(double t, ARGB from, ARGB to, bool gamma) const
{
    // Positions outside 0..1 take the end colours.
    t = std::clamp(t, 0.0, 1.0);
    if (FPresetColors.empty())
        return MixColours(from, to, Factor(t), gamma);
    // Preset colours are mixed piecewise between neighbouring entries, with the same zero-span
    // rule as Factor.
    for (size_t i = 1; i < FPresetPositions.size(); ++i)
        if (t <= FPresetPositions[i]) {
            const double span = FPresetPositions[i] - FPresetPositions[i - 1];
            const double f = span > 0 ? (t - FPresetPositions[i - 1]) / span : 1;
            return MixColours(FPresetColors[i - 1], FPresetColors[i], f, gamma);
        }
    return FPresetColors.back();
}

// ---------------------------------------------------------------- linear gradient

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1,
                                               ARGB color2)
    : TGPGradientBrush(BrushTypeLinearGradient), FColors{color1, color2}
{
    // The rectangle reported by GetRectangle is the box spanned by the two points.
    FRect = {std::min(point1.X, point2.X), std::min(point1.Y, point2.Y), std::abs(point2.X - point1.X),
             std::abs(point2.Y - point1.Y)};
    const double dx = double(point2.X) - point1.X, dy = double(point2.Y) - point1.Y;
    const double len2 = dx * dx + dy * dy;
    // Coincident points give no direction: OutOfMemory is recorded and FT is left unset.
    if (len2 == 0) {
        SetStatus(OutOfMemory);
        return;
    }
    // FT holds t = FT[0] * x + FT[1] * y + FT[2] in brush space, the projection onto point1→point2
    // scaled so that t is 0 at point1 and 1 at point2. For (10, 0) → (20, 0), FT is {0.1, 0, -1},
    // so x = 15 gives t = 0.5.
    FT[0] = dx / len2;
    FT[1] = dy / len2;
    FT[2] = -(point1.X * dx + point1.Y * dy) / len2;
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1,
                                               ARGB color2)
    : TGPLinearGradientBrush(TGPPointF{float(point1.X), float(point1.Y)},
                             TGPPointF{float(point2.X), float(point2.Y)}, color1, color2)
{
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPGradientBrush(BrushTypeLinearGradient), FColors{color1, color2}
{
    // Indexed by mode, so the range check above must come first.
    static constexpr float kAngles[] = {0, 90, 45, 135};
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) {
        SetStatus(InvalidParameter);
        return;
    }
    // Mode-built gradients always scale their angle with the rectangle.
    InitAngle(rect, kAngles[mode], true);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2,
                                               LinearGradientMode mode)
    : TGPLinearGradientBrush(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}, color1,
                             color2, mode)
{
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle,
                                               bool isAngleScalable)
    : TGPGradientBrush(BrushTypeLinearGradient), FColors{color1, color2}
{
    InitAngle(rect, angle, isAngleScalable);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, float angle,
                                               bool isAngleScalable)
    : TGPLinearGradientBrush(TGPRectF{float(rect.X), float(rect.Y), float(rect.Width), float(rect.Height)}, color1,
                             color2, angle, isAngleScalable)
{
}

// The colour lines run across the direction of angle; the gradient starts
// at the rectangle corner that comes first along it and ends at the one
// that comes last.
void TGPLinearGradientBrush::InitAngle(const TGPRectF& rect, float angle, bool scalable)
{
    // FRect is kept even when the rectangle is refused.
    FRect = rect;
    // An empty rectangle records OutOfMemory and leaves FT unset.
    if (rect.Width <= 0 || rect.Height <= 0) {
        SetStatus(OutOfMemory);
        return;
    }
    const double a = angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    // In unit coordinates when scalable, else in world units.
    const double w = scalable ? 1 : rect.Width, h = scalable ? 1 : rect.Height;
    // Projects the four corners onto the direction (cos, sin): lo is the smallest projection and
    // extent the spread of all four, so t runs from 0 at the first corner to 1 at the last.
    const double lo = std::min({0.0, w * c, h * s, w * c + h * s});
    const double extent = w * std::abs(c) + h * std::abs(s);
    double tx = c / extent, ty = s / extent;
    // Scalable angles are taken in the unit square, so dividing by the size maps world coordinates
    // onto it. For rect (0, 0, 100, 50): angle 0 gives t = x / 100, and angle 180 gives lo = -1,
    // so t = 1 - x / 100, starting at the right.
    if (scalable) {
        tx /= rect.Width;
        ty /= rect.Height;
    }
    FT[0] = tx;
    FT[1] = ty;
    FT[2] = -(rect.X * tx + rect.Y * ty) - lo / extent;
}

std::unique_ptr<TGPBrush> TGPLinearGradientBrush::Clone() const
{
    return std::make_unique<TGPLinearGradientBrush>(*this);
}

Status TGPLinearGradientBrush::SetLinearColors(ARGB color1, ARGB color2)
{
    FColors[0] = color1;
    FColors[1] = color2;
    return Ok;
}

Status TGPLinearGradientBrush::GetLinearColors(ARGB* colors) const
{
    if (!colors)
        return SetStatus(InvalidParameter);
    colors[0] = FColors[0];
    colors[1] = FColors[1];
    return Ok;
}

Status TGPLinearGradientBrush::GetRectangle(TGPRectF& rect) const
{
    rect = FRect;
    return Ok;
}

Status TGPLinearGradientBrush::GetRectangle(TGPRect& rect) const
{
    // Rounds half up, as Clamp255 does.
    auto round = [](float v) { return int32_t(std::floor(double(v) + 0.5)); };
    rect = {round(FRect.X), round(FRect.Y), round(FRect.Width), round(FRect.Height)};
    return Ok;
}

Status TGPGradientBrush::SetGammaCorrection(bool useGammaCorrection)
{
    FGamma = useGammaCorrection;
    return Ok;
}

Status TGPGradientBrush::SetBlend(const float* blendFactors, const float* blendPositions, int count)
{
    return SetStatus(FBlend.SetBlend(blendFactors, blendPositions, count));
}

Status TGPGradientBrush::GetBlend(float* blendFactors, float* blendPositions, int count) const
{
    return SetStatus(FBlend.GetBlend(blendFactors, blendPositions, count));
}

Status TGPGradientBrush::SetInterpolationColors(const ARGB* presetColors, const float* blendPositions, int count)
{
    return SetStatus(FBlend.SetInterpolationColors(presetColors, blendPositions, count));
}

Status TGPGradientBrush::GetInterpolationColors(ARGB* presetColors, float* blendPositions, int count) const
{
    return SetStatus(FBlend.GetInterpolationColors(presetColors, blendPositions, count));
}

Status TGPGradientBrush::SetBlendBellShape(float focus, float scale)
{
    return SetStatus(FBlend.SetBellShape(focus, scale));
}

Status TGPGradientBrush::SetBlendTriangularShape(float focus, float scale)
{
    return SetStatus(FBlend.SetTriangularShape(focus, scale));
}

Status TGPLinearGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    // Clamp has no meaning for a linear gradient here and is refused along with invalid modes.
    if (!ValidWrap(wrapMode) || wrapMode == WrapModeClamp)
        return SetStatus(InvalidParameter);
    FWrap = wrapMode;
    return Ok;
}

bool TGPLinearGradientBrush::DeviceRamp(const TGPBrushTarget& target, double& ax, double& ay, double& a0) const
{
    QTransform map;
    // False for a gradient whose construction failed (both direction terms zero), for a singular
    // mapping, or for non-finite results.
    if ((FT[0] == 0 && FT[1] == 0) || !DeviceToBrush(target, map))
        return false;
    // t is affine in device coordinates.
    ax = FT[0] * map.m11() + FT[1] * map.m12();
    ay = FT[0] * map.m21() + FT[1] * map.m22();
    a0 = FT[0] * map.dx() + FT[1] * map.dy() + FT[2];
    return std::isfinite(ax) && std::isfinite(ay) && std::isfinite(a0);
}

// The painter's linear gradient runs its stops along the same line with
// the same repetition: positions 0 and 1 lie where t is 0 and 1.
bool TGPLinearGradientBrush::EngineBrush(const TGPBrushTarget& target, QBrush& brush) const
{
    double ax = 0, ay = 0, a0 = 0;
    if (!DeviceRamp(target, ax, ay, a0))
        return false;
    // A flat ramp (no change of t across the device) cannot be drawn as a painter gradient.
    const double len2 = ax * ax + ay * ay;
    if (!(len2 > 0) || !std::isfinite(len2))
        return false;
    // Stepping by (ax, ay) / len2 changes t by exactly 1, and start = -a0 * step is where t is 0,
    // so the gradient line runs from t = 0 to t = 1.
    const QPointF step(ax / len2, ay / len2);
    const QPointF start = -a0 * step;
    QLinearGradient gradient(start, start + step);
    // Only the X flip modes reflect; the ramp varies along one axis only.
    const bool flip = FWrap == WrapModeTileFlipX || FWrap == WrapModeTileFlipXY;
    gradient.setSpread(flip ? QGradient::ReflectSpread : QGradient::RepeatSpread);
    // Component interpolation mixes straight ARGB channels, matching MixColours without gamma.
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    gradient.setStops(FBlend.Stops(FColors[0], FColors[1], FGamma));
    brush = QBrush(gradient);
    return true;
}

QImage TGPLinearGradientBrush::Render(const TGPBrushTarget& target) const
{
    double ax = 0, ay = 0, a0 = 0;
    if (!DeviceRamp(target, ax, ay, a0))
        return QImage();
    QImage image = NewTarget(target);
    const bool flip = FWrap == WrapModeTileFlipX || FWrap == WrapModeTileFlipXY;
    const QRect& r = target.DeviceRect;
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(j));
        // Samples at pixel centres, hence the 0.5 offsets.
        const double y = r.y() + j + 0.5;
        for (int i = 0; i < image.width(); ++i) {
            const double t = ax * (r.x() + i + 0.5) + ay * y + a0;
            // Only t outside 0..1 is wrapped, so t = 1 keeps the end colour rather than wrapping
            // to the start.
            const double w = t >= 0 && t <= 1 ? t : WrapPosition(t, flip);
            line[i] = FBlend.ColorAt(w, FColors[0], FColors[1], FGamma);
        }
    }
    return image;
}

// ---------------------------------------------------------------- path gradient

TGPPathGradientBrush::TGPPathGradientBrush(const TGPPointF* points, int count, WrapMode wrapMode)
    : TGPGradientBrush(BrushTypePathGradient), FWrap(wrapMode)
{
    TGPGraphicsPath path;
    // Too few points records InvalidParameter, but Init still runs on an empty path so FPath is
    // always set; GetPointCount and the copy constructor dereference it.
    if (!points || count < 2) {
        SetStatus(InvalidParameter);
        Init(path);
        return;
    }
    path.AddLines(points, count);
    // The lines are closed into a polygon.
    path.CloseFigure();
    Init(path);
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPPoint* points, int count, WrapMode wrapMode)
    : TGPGradientBrush(BrushTypePathGradient), FWrap(wrapMode)
{
    TGPGraphicsPath path;
    if (!points || count < 2) {
        SetStatus(InvalidParameter);
        Init(path);
        return;
    }
    path.AddLines(points, count);
    path.CloseFigure();
    Init(path);
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path)
    : TGPGradientBrush(BrushTypePathGradient)
{
    if (!path || path->GetPointCount() < 2) {
        SetStatus(InvalidParameter);
        Init(TGPGraphicsPath());
        return;
    }
    Init(*path);
}

// The path is cloned, so each brush owns its own copy.
TGPPathGradientBrush::TGPPathGradientBrush(const TGPPathGradientBrush& source)
    : TGPGradientBrush(source), FPath(source.FPath->Clone()), FCenterColor(source.FCenterColor),
      FCenter(source.FCenter), FSurround(source.FSurround), FFocusX(source.FFocusX), FFocusY(source.FFocusY),
      FWrap(source.FWrap)
{
}

TGPPathGradientBrush::~TGPPathGradientBrush() = default;

// The centre defaults to the centroid of the area the path encloses.
void TGPPathGradientBrush::Init(const TGPGraphicsPath& path)
{
    FPath = path.Clone();
    // One white surround colour until SetSurroundColors is called.
    FSurround = {0xFFFFFFFF};
    std::unique_ptr<TGPGraphicsPath> flat = path.Clone();
    // Curves are flattened to line segments so the shoelace sums below apply.
    flat->Flatten();
    const auto& pts = flat->Points();
    const auto& types = flat->Types();
    double area = 0, cx = 0, cy = 0, sx = 0, sy = 0;
    size_t start = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        sx += pts[i].X;
        sy += pts[i].Y;
        // A figure ends at the last point or where the next point starts a new figure; its closing
        // edge goes back to the figure's first point.
        const bool last = i + 1 == pts.size() || (types[i + 1] & PathPointTypePathTypeMask) == PathPointTypeStart;
        const TGPPointF a = pts[i], b = last ? pts[start] : pts[i + 1];
        const double cross = double(a.X) * b.Y - double(b.X) * a.Y;
        area += cross;
        cx += (a.X + b.X) * cross;
        cy += (a.Y + b.Y) * cross;
        if (last)
            start = i + 1;
    }
    // The shoelace sums give twice the area, hence 3 * area in place of 6 times the area. For the
    // square (0,0), (2,0), (2,2), (0,2): area = 8, cx = cy = 24, centre (1, 1). Zero area falls
    // back to the mean of the points; an empty path leaves FCenter as it was.
    if (std::abs(area) > 1e-9)
        FCenter = {float(cx / (3 * area)), float(cy / (3 * area))};
    else if (!pts.empty())
        FCenter = {float(sx / double(pts.size())), float(sy / double(pts.size()))};
}

std::unique_ptr<TGPBrush> TGPPathGradientBrush::Clone() const
{
    return std::make_unique<TGPPathGradientBrush>(*this);
}

Status TGPPathGradientBrush::GetCenterColor(ARGB& color) const
{
    color = FCenterColor;
    return Ok;
}

Status TGPPathGradientBrush::SetCenterColor(ARGB color)
{
    FCenterColor = color;
    return Ok;
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF& point) const
{
    point = FCenter;
    return Ok;
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF& point)
{
    FCenter = point;
    return Ok;
}

int TGPPathGradientBrush::GetPointCount() const
{
    return FPath->GetPointCount();
}

Status TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, int& count)
{
    // Between one colour and one per path point; count is not changed.
    if (!colors || count < 1 || count > GetPointCount())
        return SetStatus(InvalidParameter);
    FSurround.assign(colors, colors + count);
    return Ok;
}

Status TGPPathGradientBrush::GetSurroundColors(ARGB* colors, int& count) const
{
    // On success count becomes the number of colours stored.
    if (!colors || count < GetSurroundColorCount())
        return SetStatus(InvalidParameter);
    std::copy(FSurround.begin(), FSurround.end(), colors);
    count = GetSurroundColorCount();
    return Ok;
}

Status TGPPathGradientBrush::GetRectangle(TGPRectF& rect) const
{
    return SetStatus(FPath->GetBounds(rect));
}

Status TGPPathGradientBrush::GetGraphicsPath(TGPGraphicsPath* path) const
{
    if (!path)
        return SetStatus(InvalidParameter);
    *path = *FPath;
    return Ok;
}

Status TGPPathGradientBrush::GetFocusScales(float& xScale, float& yScale) const
{
    xScale = FFocusX;
    yScale = FFocusY;
    return Ok;
}

Status TGPPathGradientBrush::SetFocusScales(float xScale, float yScale)
{
    if (xScale < 0 || xScale > 1 || yScale < 0 || yScale > 1)
        return SetStatus(InvalidParameter);
    FFocusX = xScale;
    FFocusY = yScale;
    return Ok;
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    if (!ValidWrap(wrapMode))
        return SetStatus(InvalidParameter);
    FWrap = wrapMode;
    return Ok;
}

// The colour at fraction along of the edge from point to the next, wrapping from the last point to
// point 0. Points beyond the stored colours take the last one: with four points and {A, B}, edge
// 2→3 is all B and edge 3→0 mixes B to A.
ARGB TGPPathGradientBrush::BoundaryColor(int point, double along) const
{
    auto surround = [&](int k) { return FSurround[size_t(std::min(k, int(FSurround.size()) - 1))]; };
    if (FSurround.size() == 1)
        return FSurround[0];
    const int count = GetPointCount();
    const int next = point + 1 < count ? point + 1 : 0;
    return MixColours(surround(point), surround(next), along, FGamma);
}

// ---------------------------------------------------------------- texture

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode)
    : TGPTransformedBrush(BrushTypeTextureFill), FWrap(wrapMode)
{
    Init(image, nullptr, nullptr);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect)
    : TGPTransformedBrush(BrushTypeTextureFill), FWrap(wrapMode)
{
    Init(image, &dstRect, nullptr);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, float dstX, float dstY, float dstWidth,
                                 float dstHeight)
    : TGPTextureBrush(image, wrapMode, TGPRectF{dstX, dstY, dstWidth, dstHeight})
{
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, const TGPRectF& dstRect,
                                 const TGPImageAttributes* imageAttributes)
    : TGPTransformedBrush(BrushTypeTextureFill),
      FWrap(imageAttributes ? imageAttributes->GetWrapMode() : WrapModeTile)
{
    Init(image, &dstRect, imageAttributes);
}

void TGPTextureBrush::Init(const TGPImage* image, const TGPRectF* rect, const TGPImageAttributes* attributes)
{
    // An invalid mode falls back to tiling, with InvalidParameter recorded, and the brush is still
    // built.
    if (!ValidWrap(FWrap)) {
        FWrap = WrapModeTile;
        SetStatus(InvalidParameter);
    }
    // No image leaves FTexture null, and Render then returns nothing.
    if (!image || image->NativeImage().isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    QImage source = image->NativeImage();
    if (rect) {
        // The rectangle is rounded half up and must lie inside the image, or OutOfMemory is
        // recorded and no texture is kept.
        const QRect part(int(std::floor(rect->X + 0.5f)), int(std::floor(rect->Y + 0.5f)),
                         int(std::floor(rect->Width + 0.5f)), int(std::floor(rect->Height + 0.5f)));
        if (part.isEmpty() || !source.rect().contains(part)) {
            SetStatus(OutOfMemory);
            return;
        }
        source = source.copy(part);
    }
    // Attributes are applied to a straight ARGB32 copy; the result is stored premultiplied for the
    // painter and for Render's mixing.
    source = source.convertToFormat(QImage::Format_ARGB32);
    if (attributes)
        attributes->Apply(source, ColorAdjustTypeBitmap);
    FTexture = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::unique_ptr<TGPBrush> TGPTextureBrush::Clone() const
{
    return std::make_unique<TGPTextureBrush>(*this);
}

Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode)
{
    if (!ValidWrap(wrapMode))
        return SetStatus(InvalidParameter);
    FWrap = wrapMode;
    return Ok;
}

QImage TGPTextureBrush::Render(const TGPBrushTarget& target) const
{
    QTransform map;
    if (FTexture.isNull() || !DeviceToBrush(target, map))
        return QImage();
    // Texels are stored premultiplied and are copied or mixed as they are, so the result stays
    // premultiplied.
    QImage image(target.DeviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const int w = FTexture.width(), h = FTexture.height();
    const bool clamp = FWrap == WrapModeClamp;
    const bool flipX = FWrap == WrapModeTileFlipX || FWrap == WrapModeTileFlipXY;
    const bool flipY = FWrap == WrapModeTileFlipY || FWrap == WrapModeTileFlipXY;
    auto texel = [&](int x, int y) -> quint32 {
        const int tx = WrapIndex(x, w, flipX, clamp), ty = WrapIndex(y, h, flipY, clamp);
        // Clamp outside the texture gives transparent black.
        if (tx < 0 || ty < 0)
            return 0;
        return reinterpret_cast<const quint32*>(FTexture.constScanLine(ty))[tx];
    };
    // Whole-pixel translations sample texel centres exactly: no smoothing.
    const bool exact = map.type() <= QTransform::TxTranslate && map.dx() == std::floor(map.dx())
                    && map.dy() == std::floor(map.dy());
    const bool smooth = target.Smooth && !exact;
    const QRect& r = target.DeviceRect;
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const QPointF p = map.map(QPointF(r.x() + i + 0.5, r.y() + j + 0.5));
            if (!smooth) {
                line[i] = texel(int(std::floor(p.x())), int(std::floor(p.y())));
                continue;
            }
            // Bilinear sampling: subtracting 0.5 puts texel centres on whole numbers. p = (3.75,
            // 2.5) gives x0 = 3, ux = 0.25, uy = 0, i.e. 0.75 of texel (3, 2) plus 0.25 of texel
            // (4, 2).
            const double fx = p.x() - 0.5, fy = p.y() - 0.5;
            const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
            const double ux = fx - x0, uy = fy - y0;
            const quint32 q[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
            const double wgt[4] = {(1 - ux) * (1 - uy), ux * (1 - uy), (1 - ux) * uy, ux * uy};
            quint32 out = 0;
            // Each byte, alpha included, is weighted on its own and rounded by Clamp255.
            for (int shift = 0; shift < 32; shift += 8) {
                double v = 0;
                for (int k = 0; k < 4; ++k)
                    v += wgt[k] * ((q[k] >> shift) & 0xFF);
                out |= quint32(Clamp255(v)) << shift;
            }
            line[i] = out;
        }
    }
    return image;
}
