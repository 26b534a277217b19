#pragma once

// A sunburst: one set of rays round a centre anywhere in the filled
// rectangle, with an optional disc at the centre. Rays are wedges (a share
// of the angular step) or bars of constant width; they end at a share of
// the rectangle's smaller side or reach its farthest corner, and then
// their outlines follow the rectangle's border.

#include "controls/line_style.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_fill.h"

#include <memory>

// Ray counts above this are damaged data: only the disc is painted (the
// editor allows 10 to 200).
constexpr int32_t MaxRays = 10000;

class TPatternRays : public TPatternBasic {
public:
    TPatternRays();
    explicit TPatternRays(TReader& Reader);
    explicit TPatternRays(const TPatternBasic& Source);

    float InnerSize() const { return FInnerSize; }
    void SetInnerSize(float Value) { FInnerSize = Value; }
    TPatternFill& InnerFill() { return *FInnerFill; }
    TLineStyle& InnerLine() { return *FInnerLine; }
    float CenterH() const { return FCenterH; }
    void SetCenterH(float Value) { FCenterH = Value; }
    float CenterV() const { return FCenterV; }
    void SetCenterV(float Value) { FCenterV = Value; }
    int32_t Rays() const { return FRays; }
    void SetRays(int32_t Value) { FRays = Value; }
    float RayAbsWidth() const { return FRayAbsWidth; }
    void SetRayAbsWidth(float Value) { FRayAbsWidth = Value; }
    float RayRelWidth() const { return FRayRelWidth; }
    void SetRayRelWidth(float Value) { FRayRelWidth = Value; }
    float RayStart() const { return FRayStart; }
    void SetRayStart(float Value) { FRayStart = Value; }
    float RayEnd() const { return FRayEnd; }
    void SetRayEnd(float Value) { FRayEnd = Value; }
    bool RayAutoLen() const { return FRayAutoLen; }
    void SetRayAutoLen(bool Value) { FRayAutoLen = Value; }
    bool RayPeaked() const { return FRayPeaked; }
    void SetRayPeaked(bool Value) { FRayPeaked = Value; }
    bool RayAsLine() const { return FRayAsLine; }
    void SetRayAsLine(bool Value) { FRayAsLine = Value; }
    TPatternFill& RayFill() { return *FRayFill; }
    TLineStyle& RayLine() { return *FRayLine; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    // The quantities of one paint over one rectangle.
    struct TLayout;
    TLayout LayoutFor(const TGPRectF& R);
    bool PaintsRays() const { return FRays > 0 && FRays <= MaxRays; }
    void AddWedge(const TLayout& L, double Axis, double From, double Sweep, TGPGraphicsPath& Path) const;
    void AddBorderOutline(const TLayout& L, int32_t Ray, TGPGraphicsPath& Path) const;
    void AddBar(const TLayout& L, TGPGraphicsPath& Path) const;

    float FInnerSize = 0;
    std::unique_ptr<TPatternFill> FInnerFill;
    std::unique_ptr<TLineStyle> FInnerLine;
    float FCenterH = 0.5f;
    float FCenterV = 0.5f;
    int32_t FRays = 20;
    float FRayAbsWidth = 10;
    float FRayRelWidth = 0.75f;
    float FRayStart = 0.1f;
    float FRayEnd = 1;
    bool FRayAutoLen = true;
    bool FRayPeaked = false;
    bool FRayAsLine = false;
    std::unique_ptr<TPatternFill> FRayFill;
    std::unique_ptr<TLineStyle> FRayLine;
};
