#pragma once

// Stars repeated over a grid: tips on a circle joined by curves whose bulge
// one percentage sets, from pointed through straight to rounded. With a
// multi-colour fill a star can take a gradient instead: rings of the list
// colours from the centre out, or the list colours at its tips round a
// centre colour.

#include "controls/line_style.h"
#include "decoration/pattern_basic.h"
#include "decoration/paint_pens.h"
#include "decoration/pattern_fill.h"

#include <memory>

// Corner counts above this are damaged data and paint nothing (the editor
// allows 3 to 40).
constexpr int32_t MaxStarCorners = 1000;

class TPatternStar : public TPatternRepeat {
public:
    TPatternStar();
    explicit TPatternStar(TReader& Reader);
    explicit TPatternStar(const TPatternBasic& Source);

    int32_t Corners() const { return FCorners; }
    void SetCorners(int32_t Value);
    float Concav() const { return FConcav; }
    void SetConcav(float Value);
    float Radius() const { return FRadius; }
    void SetRadius(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value);
    TPatternFill& Fill() { return *FFill; }
    TLineStyle& Line() { return *FLine; }
    bool InColors() const { return FInColors; }
    void SetInColors(bool Value) { FInColors = Value; }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    ARGB InnerColor() const { return FInnerColor; }
    void SetInnerColor(ARGB Value) { FInnerColor = Value; }
    // The side of one element.
    float OuterSize() const { return FOuterSize; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternRepeat::Draw;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    bool PaintsCorners() const { return FCorners > 0 && FCorners <= MaxStarCorners; }
    void UpdateOuterSize();
    // Whether every star is painted alike about its centre.
    bool FillAlike() const;
    // Whether the fill covers every pixel of a star opaque in colours that
    // its box alone lays out, so that it may fill an outline within it.
    bool FillOpaqueByBox() const;
    // Fills Path, the star centred at Center.
    void FillStar(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center);
    void FillTips(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center);

    int32_t FCorners = 6;
    float FConcav = 40;
    float FRadius = 100;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FInColors = false;
    bool FBlendCenter = false;
    ARGB FInnerColor = 0xFFFFFFFF;
    float FOuterSize = 200;
};
