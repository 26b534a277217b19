#pragma once

// GDI+'s brushes. A solid brush paints one colour. Hatches (device pixel
// patterns) and linear gradients (their colour ramp built once) are handed
// to the painter as its own brushes; path gradients and textures compute
// their colours per device pixel here, mapped through the world transform
// and the brush's own transform, because Qt has no equivalent of GDI+'s path
// gradients or flipped tiling.

#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_types.h"

#include <QBrush>
#include <QGradientStops>
#include <QImage>
#include <QRect>
#include <QTransform>

#include <memory>
#include <vector>

class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;

// Index i into a row or column of n picture pixels that repeats by a wrap
// mode (flip: every other repetition mirrored); -1 outside when clamped.
int WrapIndex(int i, int n, bool flip, bool clamp);

enum BrushType {
    BrushTypeSolidColor = 0,
    BrushTypeHatchFill = 1,
    BrushTypeTextureFill = 2,
    BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4
};

enum LinearGradientMode {
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3
};

// Where a brush is painted: the device pixels of DeviceRect, world
// coordinates mapped to device pixels by WorldToDevice (pixel (i, j) is the
// square from (i, j) to (i + 1, j + 1)), patterns anchored at
// RenderingOrigin, pictures sampled smoothly unless Smooth is off.
struct TGPBrushTarget {
    QRect DeviceRect;
    QTransform WorldToDevice;
    TGPPoint RenderingOrigin;
    bool Smooth = true;
    // Where set (premultiplied, of DeviceRect's size): the pixels it leaves
    // transparent are not shown, so a brush may leave their colours out.
    const QImage* Coverage = nullptr;
};

// A brush's colours worked out a line at a time, for the covered pixels of
// each line alone.
class TGPLineColours {
public:
    virtual ~TGPLineColours() = default;
    // The premultiplied colours of count device pixels of line y from x on,
    // into out.
    virtual void Line(int x, int y, int count, quint32* out) = 0;
};

class TGPBrush {
public:
    virtual ~TGPBrush() = default;

    virtual std::unique_ptr<TGPBrush> Clone() const = 0;
    BrushType GetType() const { return FType; }
    Status GetLastStatus();

    // The brush's colours on target.DeviceRect as a 32-bit image (straight
    // or premultiplied ARGB, as its format says); a null image when the
    // brush cannot be painted there.
    virtual QImage Render(const TGPBrushTarget& target) const = 0;
    // The same colours as a brush the painter fills with itself in device
    // coordinates; false where only Render gives them.
    virtual bool EngineBrush(const TGPBrushTarget& target, QBrush& brush) const;
    // The colours of target (its coverage unused) a line at a time, where
    // the brush works them out so; null where only Render gives them.
    virtual std::unique_ptr<TGPLineColours> LineColours(const TGPBrushTarget& target) const;

protected:
    explicit TGPBrush(BrushType type) : FType(type) {}
    TGPBrush(const TGPBrush&) = default;
    Status SetStatus(Status s) const;

private:
    BrushType FType;
    mutable Status FLastStatus = Ok;
};

class TGPSolidBrush : public TGPBrush {
public:
    explicit TGPSolidBrush(ARGB color);

    std::unique_ptr<TGPBrush> Clone() const override;
    Status GetColor(ARGB& color) const;
    ARGB GetColor() const { return FColor; }
    Status SetColor(ARGB color);
    QImage Render(const TGPBrushTarget& target) const override;

private:
    ARGB FColor;
};

// The 8 x 8 device-pixel patterns of the hatch table, repeated from the
// rendering origin; neither world nor page transform changes them.
class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor = 0xFF000000);

    std::unique_ptr<TGPBrush> Clone() const override;
    HatchStyle GetHatchStyle() const { return FStyle; }
    Status GetForegroundColor(ARGB& color) const;
    Status GetBackgroundColor(ARGB& color) const;
    QImage Render(const TGPBrushTarget& target) const override;
    bool EngineBrush(const TGPBrushTarget& target, QBrush& brush) const override;

private:
    HatchStyle FStyle;
    ARGB FFore;
    ARGB FBack;
};

// A brush with a transform of its own, applied before the world transform.
class TGPTransformedBrush : public TGPBrush {
public:
    Status SetTransform(const TGPMatrix* matrix);
    Status GetTransform(TGPMatrix* matrix) const;
    const TGPMatrix& Transform() const { return FTransform; }
    Status ResetTransform();
    Status MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);

protected:
    using TGPBrush::TGPBrush;
    // Device pixel to brush space; false when the transforms are singular.
    bool DeviceToBrush(const TGPBrushTarget& target, QTransform& map) const;

    TGPMatrix FTransform;
};

// How a gradient's colour runs from its start (position 0) to its end
// (position 1): blend factors at positions, or preset colours, which win.
class TGPGradientBlend {
public:
    Status SetBlend(const float* factors, const float* positions, int count);
    int GetBlendCount() const { return int(FFactors.size()); }
    Status GetBlend(float* factors, float* positions, int count) const;
    Status SetInterpolationColors(const ARGB* colors, const float* positions, int count);
    int GetInterpolationColorCount() const { return int(FPresetColors.size()); }
    Status GetInterpolationColors(ARGB* colors, float* positions, int count) const;
    // A bell curve (two standard deviations each side) peaking at focus
    // with the factor scale; both in 0..1.
    Status SetBellShape(float focus, float scale);
    // Linear rise to scale at focus, linear fall after it.
    Status SetTriangularShape(float focus, float scale);

    // The colour at position t (0..1) between from and to; with gamma the
    // colours mix in linear light (gamma 2.2).
    ARGB ColorAt(double t, ARGB from, ARGB to, bool gamma) const;
    // The same ramp as gradient stops between which the straight colour
    // components run linearly.
    QGradientStops Stops(ARGB from, ARGB to, bool gamma) const;
    // Whether ColorAt ignores from and to (preset colours).
    bool HasPresetColors() const { return !FPresetColors.empty(); }
    bool operator==(const TGPGradientBlend&) const = default;

private:
    double Factor(double t) const;

    std::vector<float> FFactors;
    std::vector<float> FPositions;
    std::vector<ARGB> FPresetColors;
    std::vector<float> FPresetPositions;
};

// What linear and path gradients share: the blend and gamma correction.
class TGPGradientBrush : public TGPTransformedBrush {
public:
    Status SetGammaCorrection(bool useGammaCorrection);
    bool GetGammaCorrection() const { return FGamma; }

    Status SetBlend(const float* blendFactors, const float* blendPositions, int count);
    int GetBlendCount() const { return FBlend.GetBlendCount(); }
    Status GetBlend(float* blendFactors, float* blendPositions, int count) const;
    Status SetInterpolationColors(const ARGB* presetColors, const float* blendPositions, int count);
    int GetInterpolationColorCount() const { return FBlend.GetInterpolationColorCount(); }
    Status GetInterpolationColors(ARGB* presetColors, float* blendPositions, int count) const;
    Status SetBlendBellShape(float focus, float scale = 1.0f);
    Status SetBlendTriangularShape(float focus, float scale = 1.0f);

protected:
    using TGPTransformedBrush::TGPTransformedBrush;

    bool FGamma = false;
    TGPGradientBlend FBlend;
};

class TGPLinearGradientBrush : public TGPGradientBrush {
public:
    TGPLinearGradientBrush(const TGPPointF& point1, const TGPPointF& point2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPPoint& point1, const TGPPoint& point2, ARGB color1, ARGB color2);
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, LinearGradientMode mode);
    // Angle in degrees clockwise from the x axis; when scalable it is taken
    // in the rectangle stretched to a square.
    TGPLinearGradientBrush(const TGPRectF& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable = false);
    TGPLinearGradientBrush(const TGPRect& rect, ARGB color1, ARGB color2, float angle, bool isAngleScalable = false);

    std::unique_ptr<TGPBrush> Clone() const override;

    Status SetLinearColors(ARGB color1, ARGB color2);
    Status GetLinearColors(ARGB* colors) const;
    Status GetRectangle(TGPRectF& rect) const;
    Status GetRectangle(TGPRect& rect) const;
    // Tile and the flips; clamp is refused, as GDI+ refuses it.
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return FWrap; }

    QImage Render(const TGPBrushTarget& target) const override;
    bool EngineBrush(const TGPBrushTarget& target, QBrush& brush) const override;

private:
    // Position t = ax x + ay y + a0 at device point (x, y); false when the
    // transforms are singular or the gradient has no direction.
    bool DeviceRamp(const TGPBrushTarget& target, double& ax, double& ay, double& a0) const;
    void InitAngle(const TGPRectF& rect, float angle, bool scalable);

    ARGB FColors[2];
    TGPRectF FRect;
    // Gradient position t = x * FT[0] + y * FT[1] + FT[2] in brush space.
    double FT[3] = {0, 0, 0};
    WrapMode FWrap = WrapModeTile;
};

// Colours run from the centre point (position 1 of the blend) to the
// boundary of the path (position 0), where each point of the path has its
// surround colour, mixed along the edges. Only the inside of the path is
// painted.
class TGPPathGradientBrush : public TGPGradientBrush {
public:
    TGPPathGradientBrush(const TGPPointF* points, int count, WrapMode wrapMode = WrapModeClamp);
    TGPPathGradientBrush(const TGPPoint* points, int count, WrapMode wrapMode = WrapModeClamp);
    explicit TGPPathGradientBrush(const TGPGraphicsPath* path);
    ~TGPPathGradientBrush() override;
    TGPPathGradientBrush(const TGPPathGradientBrush& source);

    std::unique_ptr<TGPBrush> Clone() const override;

    Status GetCenterColor(ARGB& color) const;
    Status SetCenterColor(ARGB color);
    Status GetCenterPoint(TGPPointF& point) const;
    Status SetCenterPoint(const TGPPointF& point);
    int GetPointCount() const;
    int GetSurroundColorCount() const { return int(FSurround.size()); }
    // count colours for the first count points; the last one repeats for
    // the rest. count is set to the number taken.
    Status SetSurroundColors(const ARGB* colors, int& count);
    Status GetSurroundColors(ARGB* colors, int& count) const;
    Status GetRectangle(TGPRectF& rect) const;
    Status GetGraphicsPath(TGPGraphicsPath* path) const;

    // The part around the centre, scaled by xScale and yScale of the way to
    // the boundary, takes the centre colour.
    Status GetFocusScales(float& xScale, float& yScale) const;
    Status SetFocusScales(float xScale, float yScale);
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return FWrap; }

    QImage Render(const TGPBrushTarget& target) const override;
    // Given where the colours follow the blend's ramp alone (one surround
    // colour or preset colours, no focus scales, no tiling) under an affine
    // mapping, for an area small enough that Render would not share it out
    // among threads.
    std::unique_ptr<TGPLineColours> LineColours(const TGPBrushTarget& target) const override;

private:
    struct TSetup;

    void Init(const TGPGraphicsPath& path);
    ARGB BoundaryColor(int point, double along) const;
    // What painting on target needs, worked out once; false where nothing
    // is painted.
    bool Prepare(const TGPBrushTarget& target, TSetup& setup) const;

    std::unique_ptr<TGPGraphicsPath> FPath;
    ARGB FCenterColor = 0xFFFFFFFF;
    TGPPointF FCenter;
    std::vector<ARGB> FSurround;
    float FFocusX = 0;
    float FFocusY = 0;
    WrapMode FWrap = WrapModeClamp;
};

// A picture (or a rectangle of it) repeated by the wrap mode; its pixel
// (0, 0) lies at the brush-space origin, one pixel per world unit.
class TGPTextureBrush : public TGPTransformedBrush {
public:
    explicit TGPTextureBrush(const TGPImage* image, WrapMode wrapMode = WrapModeTile);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, const TGPRectF& dstRect);
    TGPTextureBrush(const TGPImage* image, WrapMode wrapMode, float dstX, float dstY, float dstWidth, float dstHeight);
    TGPTextureBrush(const TGPImage* image, const TGPRectF& dstRect, const TGPImageAttributes* imageAttributes = nullptr);

    std::unique_ptr<TGPBrush> Clone() const override;

    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return FWrap; }
    // The brush's picture (the chosen rectangle, adjusted), straight ARGB.
    const QImage& Texture() const { return FTexture; }

    QImage Render(const TGPBrushTarget& target) const override;

private:
    void Init(const TGPImage* image, const TGPRectF* rect, const TGPImageAttributes* attributes);

    QImage FTexture;
    WrapMode FWrap;
};
