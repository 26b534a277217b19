#pragma once

// The pen's geometry: what widening, pen bounds and outline hit tests read.
// Drawing with a pen (brush fills, compound bands, custom caps) belongs to
// the graphics layer.

#include "platform/gdiplus/gp_matrix.h"

#include <cstdint>
#include <memory>
#include <vector>

enum LineCap {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xFF,
    LineCapAnchorMask = 0xF0
};

enum DashCap { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

enum LineJoin { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };

enum DashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5
};

enum PenAlignment { PenAlignmentCenter = 0, PenAlignmentInset = 1 };

class TGPPen {
public:
    explicit TGPPen(uint32_t color = 0xFF000000, float width = 1.0f);

    std::unique_ptr<TGPPen> Clone() const;

    uint32_t GetColor() const { return FColor; }
    Status SetColor(uint32_t color);
    float GetWidth() const { return FWidth; }
    Status SetWidth(float width);

    LineCap GetStartCap() const { return FStartCap; }
    LineCap GetEndCap() const { return FEndCap; }
    DashCap GetDashCap() const { return FDashCap; }
    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    Status SetDashCap(DashCap cap);
    Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);

    LineJoin GetLineJoin() const { return FLineJoin; }
    Status SetLineJoin(LineJoin join);
    float GetMiterLimit() const { return FMiterLimit; }
    Status SetMiterLimit(float limit);

    DashStyle GetDashStyle() const { return FDashStyle; }
    Status SetDashStyle(DashStyle style);
    // Dash and gap lengths in pen widths; a custom pattern switches the
    // style to DashStyleCustom. The pattern of a preset style is returned
    // by GetDashPattern too.
    Status SetDashPattern(const float* dashArray, int count);
    std::vector<float> GetDashPattern() const;
    float GetDashOffset() const { return FDashOffset; }
    Status SetDashOffset(float offset);

    PenAlignment GetAlignment() const { return FAlignment; }
    Status SetAlignment(PenAlignment alignment);

    const TGPMatrix& GetTransform() const { return FTransform; }
    Status SetTransform(const TGPMatrix& matrix);
    Status ResetTransform();

private:
    uint32_t FColor;
    float FWidth;
    LineCap FStartCap = LineCapFlat;
    LineCap FEndCap = LineCapFlat;
    DashCap FDashCap = DashCapFlat;
    LineJoin FLineJoin = LineJoinMiter;
    float FMiterLimit = 10.0f;
    DashStyle FDashStyle = DashStyleSolid;
    std::vector<float> FCustomDash;
    float FDashOffset = 0;
    PenAlignment FAlignment = PenAlignmentCenter;
    TGPMatrix FTransform;
};
