#include "platform/gdiplus/gp_pen.h"

TGPPen::TGPPen(uint32_t color, float width) : FColor(color), FWidth(width) {}

std::unique_ptr<TGPPen> TGPPen::Clone() const
{
    return std::make_unique<TGPPen>(*this);
}

Status TGPPen::SetColor(uint32_t color)
{
    FColor = color;
    return Ok;
}

Status TGPPen::SetWidth(float width)
{
    if (width < 0)
        return InvalidParameter;
    FWidth = width;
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

Status TGPPen::SetTransform(const TGPMatrix& matrix)
{
    if (!matrix.IsInvertible())
        return InvalidParameter;
    FTransform = matrix;
    return Ok;
}

Status TGPPen::ResetTransform()
{
    FTransform.Reset();
    return Ok;
}
