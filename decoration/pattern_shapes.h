#pragma once

// Two patterns that repeat filled outlines: any shape of the catalogue (a
// heart by default) scaled to a width and height and turned about its own
// centre, and rhombi, either as stars of rhombi round a point or as
// isometric cubes laid out as tumbling blocks. Each motif is filled by the
// motif fill (optionally a blend towards its centre) and outlined.

#include "controls/line_style.h"
#include "decoration/pattern_basic.h"
#include "decoration/pattern_fill.h"
#include "shapes/shape_forms.h"

#include <memory>
#include <vector>

class TGPExtPolygons;
class TGPMitredOutline;

class TPatternShapes : public TPatternRepeat {
public:
    TPatternShapes();
    explicit TPatternShapes(TReader& Reader);
    explicit TPatternShapes(const TPatternBasic& Source);
    ~TPatternShapes() override;

    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    float Height() const { return FHeight; }
    void SetHeight(float Value) { FHeight = Value; }
    // Clockwise turn of each motif about its centre, in degrees.
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    // The fill dialog keeps width and height equal; drawing does not.
    bool Square() const { return FSquare; }
    void SetSquare(bool Value) { FSquare = Value; }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }
    TPatternFill& Fill() const { return *FFill; }
    TLineStyle& Line() const { return *FLine; }
    TGPExtPolygons& Shape() const { return *FShape; }
    TGPExtShapeForm ShapeForm() const;
    void SetShapeForm(TGPExtShapeForm Value);

    // Width, height, angle, Square and the blend flags; the constructor
    // reading a record then reads shape, fill and line.
    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternRepeat::Draw;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    TGPRectF ElementBounds() const override;

private:
    TGPRectF TargetBox(const TGPPointF& Center) const;

    std::unique_ptr<TGPExtPolygons> FShape;
    float FWidth = 70;
    float FHeight = 70;
    float FAngle = 0;
    bool FSquare = true;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
};

// Stars of rhombi (tips together at the motif's centre) with a count
// outside this range, and rhombi of no length, paint nothing: below three
// the rhombi would open by 90 degrees or more.
constexpr int32_t MinRautenAnzahl = 3;
constexpr int32_t MaxRautenAnzahl = 1000;

class TPatternRauten : public TPatternRepeat {
public:
    TPatternRauten();
    explicit TPatternRauten(TReader& Reader);
    explicit TPatternRauten(const TPatternBasic& Source);
    ~TPatternRauten() override;

    // Stars of rhombi, or the tumbling-blocks tiling of cubes.
    bool Stars() const { return FStars; }
    void SetStars(bool Value) { FStars = Value; }
    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t Value);
    // The long diagonal of one rhombus.
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }
    TPatternFill& Fill() const { return *FFill; }
    TLineStyle& Line() const { return *FLine; }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternRepeat::Draw;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path) override;
    void DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // One rhombus: tip, direction of the long diagonal and half of the
    // opening at the tip, in degrees (clockwise on the page).
    struct TRaute {
        TGPPointF Tip;
        double Direction;
        double HalfOpening;
    };
    // The rhombi of the motif at Center; none when it cannot be painted.
    std::vector<TRaute> Motif(const TGPPointF& Center) const;
    // The corners of a rhombus with the long diagonal G.
    static void AddRaute(TGPGraphicsPath& Path, const TRaute& Raute, float G);

private:
    void DrawBlocks(TMyGraphics& Graphics, const TGPRectF& OutRect);
    // DrawElement, with Ring keeping the outline's offsets from one
    // rhombus to the next.
    void DrawRauten(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center, TGPMitredOutline& Ring);

    bool FStars = false;
    int32_t FAnzahl = 6;
    float FGroesse = 100;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    float FOuterSize = 200;
};
