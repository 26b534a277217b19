/*
 * Holds a pen's stroke settings: a color or a cloned non-solid brush, plus width, compound array,
 * caps, join, miter limit, dash style and pattern, alignment and transform. SetBrush turns a solid
 * brush into a plain color, so FBrush is set only for other brush kinds. Copying clones the brush,
 * so no two pens share one. Setters that reject input keep the old value, and failures recorded by
 * SetStatus stay until GetLastStatus clears them.
 */
#include "platform/gdiplus/gp_pen.h"

#include "platform/gdiplus/gp_brush.h"

#include <cmath>

TGPPen::TGPPen(uint32_t color, float width) : FColor(color), FWidth(width) {}

// FColor starts opaque black and keeps that value when the brush is not a solid one.
TGPPen::TGPPen(const TGPBrush& brush, float width) : FColor(0xFF000000), FWidth(width)
{
    SetBrush(brush);
}

TGPPen::TGPPen(const TGPPen& source)
    : FColor(source.FColor), FBrush(source.FBrush ? source.FBrush->Clone() : nullptr), FCompound(source.FCompound),
      FWidth(source.FWidth), FStartCap(source.FStartCap), FEndCap(source.FEndCap), FDashCap(source.FDashCap),
      FLineJoin(source.FLineJoin), FMiterLimit(source.FMiterLimit), FDashStyle(source.FDashStyle),
      FCustomDash(source.FCustomDash), FDashOffset(source.FDashOffset), FAlignment(source.FAlignment),
      FTransform(source.FTransform)
{
}

TGPPen& TGPPen::operator=(const TGPPen& source)
{
    if (this != &source) {
        // The copy is built first, so a throwing brush clone leaves this pen unchanged; the swaps
        // then hand the old brush and vectors to the copy to be freed.
        TGPPen copy(source);
        std::swap(FColor, copy.FColor);
        std::swap(FBrush, copy.FBrush);
        std::swap(FCompound, copy.FCompound);
        FWidth = copy.FWidth;
        FStartCap = copy.FStartCap;
        FEndCap = copy.FEndCap;
        FDashCap = copy.FDashCap;
        FLineJoin = copy.FLineJoin;
        FMiterLimit = copy.FMiterLimit;
        FDashStyle = copy.FDashStyle;
        std::swap(FCustomDash, copy.FCustomDash);
        FDashOffset = copy.FDashOffset;
        FAlignment = copy.FAlignment;
        FTransform = copy.FTransform;
    }
    return *this;
}

TGPPen::~TGPPen() = default;

std::unique_ptr<TGPPen> TGPPen::Clone() const
{
    return std::make_unique<TGPPen>(*this);
}

Status TGPPen::GetLastStatus()
{
    const Status s = FLastStatus;
    FLastStatus = Ok;
    return s;
}

Status TGPPen::SetStatus(Status s)
{
    // Only failures are recorded, so a later success does not hide an earlier error.
    if (s != Ok)
        FLastStatus = s;
    return s;
}

PenType TGPPen::GetPenType() const
{
    return FBrush ? PenType(FBrush->GetType()) : PenTypeSolidColor;
}

Status TGPPen::SetColor(uint32_t color)
{
    FColor = color;
    FBrush.reset();
    return Ok;
}

Status TGPPen::SetBrush(const TGPBrush& brush)
{
    if (brush.GetType() == BrushTypeSolidColor) {
        FColor = static_cast<const TGPSolidBrush&>(brush).GetColor();
        FBrush.reset();
    } else {
        FBrush = brush.Clone();
    }
    return Ok;
}

std::unique_ptr<TGPBrush> TGPPen::GetBrush() const
{
    if (FBrush)
        return FBrush->Clone();
    // Each call returns a new object owned by the caller, built from FColor when there is no
    // brush.
    return std::make_unique<TGPSolidBrush>(FColor);
}

Status TGPPen::SetWidth(float width)
{
    // Zero width is accepted; only negative widths fail.
    if (width < 0)
        return SetStatus(InvalidParameter);
    FWidth = width;
    return Ok;
}

Status TGPPen::SetCompoundArray(const float* compoundArray, int count)
{
    if (!compoundArray || count < 2 || count % 2 != 0)
        return SetStatus(InvalidParameter);
    for (int i = 0; i < count; ++i)
        if (compoundArray[i] < 0 || compoundArray[i] > 1 || (i > 0 && compoundArray[i] < compoundArray[i - 1]))
            return SetStatus(InvalidParameter);
    FCompound.assign(compoundArray, compoundArray + count);
    return Ok;
}

Status TGPPen::SetStartCap(LineCap cap)
{
    FStartCap = cap;
    return Ok;
}

Status TGPPen::SetEndCap(LineCap cap)
{
    FEndCap = cap;
    return Ok;
}

Status TGPPen::SetDashCap(DashCap cap)
{
    FDashCap = cap;
    return Ok;
}

Status TGPPen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap)
{
    FStartCap = startCap;
    FEndCap = endCap;
    FDashCap = dashCap;
    return Ok;
}

Status TGPPen::SetLineJoin(LineJoin join)
{
    FLineJoin = join;
    return Ok;
}

Status TGPPen::SetMiterLimit(float limit)
{
    // GDI+ keeps the limit at 1 or above.
    FMiterLimit = limit < 1 ? 1 : limit;
    return Ok;
}

Status TGPPen::SetDashStyle(DashStyle style)
{
    // Custom is accepted only once SetDashPattern has stored a pattern.
    if (style == DashStyleCustom && FCustomDash.empty())
        return InvalidParameter;
    FDashStyle = style;
    return Ok;
}

Status TGPPen::SetDashPattern(const float* dashArray, int count)
{
    if (!dashArray || count <= 0)
        return InvalidParameter;
    for (int i = 0; i < count; ++i)
        if (dashArray[i] <= 0)
            return InvalidParameter;
    FCustomDash.assign(dashArray, dashArray + count);
    FDashStyle = DashStyleCustom;
    return Ok;
}

std::vector<float> TGPPen::GetDashPattern() const
{
    switch (FDashStyle) {
    // Built-in patterns are in units of the pen width, which DrawsDashes multiplies in.
    case DashStyleDash: return {3, 1};
    case DashStyleDot: return {1, 1};
    case DashStyleDashDot: return {3, 1, 1, 1};
    case DashStyleDashDotDot: return {3, 1, 1, 1, 1, 1};
    case DashStyleCustom: return FCustomDash;
    case DashStyleSolid: break;
    }
    return {};
}

Status TGPPen::SetDashOffset(float offset)
{
    FDashOffset = offset;
    return Ok;
}

Status TGPPen::SetAlignment(PenAlignment alignment)
{
    FAlignment = alignment;
    return Ok;
}

Status TGPPen::GetTransform(TGPMatrix* matrix) const
{
    if (!matrix)
        return InvalidParameter;
    *matrix = FTransform;
    return Ok;
}

Status TGPPen::SetTransform(const TGPMatrix& matrix)
{
    return ChangeTransform(matrix);
}

Status TGPPen::ResetTransform()
{
    FTransform.Reset();
    return Ok;
}

Status TGPPen::ChangeTransform(TGPMatrix changed)
{
    // The transform methods compose on a copy and pass it here, so a non-invertible result leaves
    // the current transform untouched.
    if (!changed.IsInvertible())
        return SetStatus(InvalidParameter);
    FTransform = changed;
    return Ok;
}

Status TGPPen::MultiplyTransform(const TGPMatrix& matrix, MatrixOrder order)
{
    TGPMatrix m = FTransform;
    m.Multiply(matrix, order);
    return ChangeTransform(m);
}

Status TGPPen::TranslateTransform(float dx, float dy, MatrixOrder order)
{
    TGPMatrix m = FTransform;
    m.Translate(dx, dy, order);
    return ChangeTransform(m);
}

Status TGPPen::ScaleTransform(float sx, float sy, MatrixOrder order)
{
    TGPMatrix m = FTransform;
    m.Scale(sx, sy, order);
    return ChangeTransform(m);
}

Status TGPPen::RotateTransform(float angle, MatrixOrder order)
{
    TGPMatrix m = FTransform;
    m.Rotate(angle, order);
    return ChangeTransform(m);
}

bool DrawsDashes(const TGPPen& pen, double length)
{
    const std::vector<float> pattern = pen.GetDashPattern();
    // A solid pen has an empty pattern and never counts as dashed.
    if (pattern.empty())
        return false;
    // The period is the pattern sum times the width: Dash {3, 1} at width 2 gives 8, and a length
    // of 80 gives 80 / 8 * 1 + 1 = 11 dashes.
    double period = 0;
    for (float v : pattern)
        period += double(v);
    // A zero width makes the period 0, so any positive length gives an infinite count, which fails
    // the comparison.
    period *= std::abs(double(pen.GetWidth()));
    // Every other entry is a dash; the lines may also end inside one.
    const double dashes = length / period * double((pattern.size() + 1) / 2) + 1;
    // A count that is no number (a dash that is none, no width along no
    // length) fails the comparison as well.
    return dashes <= MostDashes;
}
