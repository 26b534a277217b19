#pragma once

// Two repeated motifs made of a ring of satellites round a central circle:
// flowers, whose satellites are petals, and circle rings. The satellites
// are painted one after the other by turning the drawing about the
// element's centre; the last one is tucked under the first when the fill
// covers, so the ring overlaps evenly all round; the centre comes last.

#include "controls/line_style.h"
#include "decoration/pattern_basic.h"
#include "decoration/paint_pens.h"
#include "decoration/pattern_fill.h"

#include <memory>

// Satellite counts above this are damaged data: such an element is not
// painted (the editor allows 3 to 40).
constexpr int32_t MaxSatellites = 1000;

class TPatternFlower : public TPatternRepeat {
public:
    TPatternFlower();
    explicit TPatternFlower(TReader& Reader);
    explicit TPatternFlower(const TPatternBasic& Source);

    float Radius() const { return FRadius; }
    void SetRadius(float Value) { FRadius = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    float BlattLaenge() const { return FBlattLaenge; }
    void SetBlattLaenge(float Value) { FBlattLaenge = Value; }
    float BlattBreite() const { return FBlattBreite; }
    void SetBlattBreite(float Value) { FBlattBreite = Value; }
    int32_t Blaetter() const { return FBlaetter; }
    void SetBlaetter(int32_t Value) { FBlaetter = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool DiffColors() const { return FDiffColors; }
    void SetDiffColors(bool Value) { FDiffColors = Value; }
    TPatternFill& CenterFill() { return *FCenterFill; }
    TPatternFill& PentalFill() { return *FPentalFill; }
    TLineStyle& CenterLine() { return *FCenterLine; }
    TLineStyle& PentalLine() { return *FPentalLine; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternRepeat::Draw;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    float FRadius = 20;
    float FAbstand = 2;
    float FBlattLaenge = 40;
    float FBlattBreite = 20;
    int32_t FBlaetter = 8;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FCenterFill;
    std::unique_ptr<TLineStyle> FCenterLine;
    std::unique_ptr<TPatternFill> FPentalFill;
    std::unique_ptr<TLineStyle> FPentalLine;
    bool FDiffColors = false;
    std::unique_ptr<TGPExtPen> FCenterPen;
    std::unique_ptr<TGPExtPen> FPentalPen;
};

class TPatternCircles : public TPatternRepeat {
public:
    TPatternCircles();
    explicit TPatternCircles(TReader& Reader);
    explicit TPatternCircles(const TPatternBasic& Source);

    float InnerRadius() const { return FInnerRadius; }
    void SetInnerRadius(float Value) { FInnerRadius = Value; }
    int32_t OuterCircles() const { return FOuterCircles; }
    void SetOuterCircles(int32_t Value) { FOuterCircles = Value; }
    float OuterDistance() const { return FOuterDistance; }
    void SetOuterDistance(float Value) { FOuterDistance = Value; }
    float OuterRadius() const { return FOuterRadius; }
    void SetOuterRadius(float Value) { FOuterRadius = Value; }
    float OuterAngle() const { return FOuterAngle; }
    void SetOuterAngle(float Value) { FOuterAngle = Value; }
    bool DiffColors() const { return FDiffColors; }
    void SetDiffColors(bool Value) { FDiffColors = Value; }
    TPatternFill& InnerFill() { return *FInnerFill; }
    TPatternFill& OuterFill() { return *FOuterFill; }
    TLineStyle& InnerLine() { return *FInnerLine; }
    TLineStyle& OuterLine() { return *FOuterLine; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternRepeat::Draw;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

private:
    float FInnerRadius = 20;
    std::unique_ptr<TPatternFill> FInnerFill;
    std::unique_ptr<TLineStyle> FInnerLine;
    int32_t FOuterCircles = 6;
    float FOuterDistance = 5;
    float FOuterRadius = 10;
    float FOuterAngle = 0;
    std::unique_ptr<TPatternFill> FOuterFill;
    std::unique_ptr<TLineStyle> FOuterLine;
    bool FDiffColors = false;
    std::unique_ptr<TGPExtPen> FInnerPen;
    std::unique_ptr<TGPExtPen> FOuterPen;
};

// The ring of satellites both motifs paint: Count copies of Satellite (a
// path lying to the right of Center, at the first satellite's angle 0),
// turned about Center from FirstAngle on, falling by 360 / Count degrees.
// The last goes under the first when Fill covers.
void DrawSatelliteRing(TMyGraphics& Graphics, const TGPGraphicsPath& Satellite, const TGPRectF& FillRect,
                       const TGPPointF& Center, int32_t Count, float FirstAngle, TPatternFill& Fill,
                       bool DiffColors, const TGPPen* Pen);
