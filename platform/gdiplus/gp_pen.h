#pragma once

// GDI+'s pen: its geometry (what widening, pen bounds and outline hit
// tests read) and what it paints with, a colour or a brush. Drawing with a
// pen (brush fills, compound bands) belongs to the graphics layer.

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

enum PenType {
    PenTypeSolidColor = 0,
    PenTypeHatchFill = 1,
    PenTypeTextureFill = 2,
    PenTypePathGradient = 3,
    PenTypeLinearGradient = 4,
    PenTypeUnknown = -1
};

class TGPBrush;

class TGPPen {
public:
    explicit TGPPen(uint32_t color = 0xFF000000, float width = 1.0f);
    // A pen that paints with a copy of brush.
    explicit TGPPen(const TGPBrush& brush, float width = 1.0f);
    TGPPen(const TGPPen& source);
    TGPPen& operator=(const TGPPen& source);
    virtual ~TGPPen();

    std::unique_ptr<TGPPen> Clone() const;
    Status GetLastStatus();

    PenType GetPenType() const;
    // The colour of a solid pen; setting it makes the pen solid again.
    uint32_t GetColor() const { return FColor; }
    Status SetColor(uint32_t color);
    // The pen then paints with a copy of brush.
    Status SetBrush(const TGPBrush& brush);
    // A copy of what the pen paints with (a solid brush for a colour pen).
    std::unique_ptr<TGPBrush> GetBrush() const;
    // The brush of a brush pen; null for a solid colour pen.
    const TGPBrush* Brush() const { return FBrush.get(); }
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

    // Bands across the pen: pairs of positions from 0 (one edge) to 1 (the
    // other), ascending; the pen paints between the two of each pair.
    Status SetCompoundArray(const float* compoundArray, int count);
    std::vector<float> GetCompoundArray() const { return FCompound; }
    int GetCompoundArrayCount() const { return int(FCompound.size()); }

    const TGPMatrix& GetTransform() const { return FTransform; }
    Status GetTransform(TGPMatrix* matrix) const;
    Status SetTransform(const TGPMatrix& matrix);
    Status ResetTransform();
    Status MultiplyTransform(const TGPMatrix& matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);

private:
    Status SetStatus(Status s);
    // A transform change that must leave the pen's nib invertible.
    Status ChangeTransform(TGPMatrix changed);

    uint32_t FColor;
    std::unique_ptr<TGPBrush> FBrush;
    std::vector<float> FCompound;
    Status FLastStatus = Ok;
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

// The most dashes one widening cuts its lines into. Every dash is a piece
// the widening unites with the others, and where dashes overlap (a pattern
// finer than the pen along a tight curve, a line that runs back close
// beside itself) uniting them costs the square of their number. A pattern
// that would give more dashes is drawn solid, as Qt's dasher draws a
// pattern solid once it repeats too often along one line.
constexpr double MostDashes = 10000;

// Whether the pen draws its dash pattern along lines of the given total
// length, in the units its width counts in: it is dashed, and its pattern
// cuts that length into no more than MostDashes dashes. Otherwise the
// lines are drawn solid, with the dash cap at their ends.
bool DrawsDashes(const TGPPen& pen, double length);
