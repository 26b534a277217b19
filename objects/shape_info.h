#pragma once

// The small decorative symbol that frames repeat along their edges and the
// shape dialogs show as a preview: one outline of the shape catalogue with
// a pattern fill, an optional outline pen, a size and an angle. It draws
// itself into a rectangle, or many times in a run centred on points.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"
#include "shapes/shape_forms.h"

#include <memory>

class TGPExtPen;
class TGPExtPolygons;
class TGPGraphicsPath;
class TGPMatrix;
class TLineStyle;
class TMyGraphics;
class TPatternFill;
class TReader;
class TWriter;

class TShapeInfo : public TObject {
public:
    // A 10 mm card diamond in a light-to-dark green ring blend, with a dark
    // green outline that is not used.
    TShapeInfo();
    explicit TShapeInfo(TReader& Reader);
    TShapeInfo(const TShapeInfo& Source);
    TShapeInfo& operator=(const TShapeInfo&) = delete;
    ~TShapeInfo() override;

    void Assign(const TShapeInfo& Source);
    // Width, height, angle (Floats), Square, BlendCenter, BlendReverse
    // (Booleans), then the shape, fill and line records.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // One symbol filling OutRect; Grayscale shows a silver silhouette.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Grayscale);

    // A run of symbols of one look: BeginDrawing fixes path and pen, each
    // Draw centres a symbol scaled by Size and turned by Direction degrees
    // on OutRect's centre, EndDrawing frees the pen.
    void BeginDrawing();
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, float Size, float Direction);
    void EndDrawing();

    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    float Height() const { return FHeight; }
    void SetHeight(float Value) { FHeight = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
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
    TGPRectF ShapeRect() const { return TGPRectF(0, 0, FWidth, FHeight); }

private:
    void MakePen();
    // Fills P over R as every pattern motif is filled, then draws the
    // outline with the run's pen.
    void FillShape(TMyGraphics& Graphics, const TGPGraphicsPath& P, const TGPRectF& R);

    std::unique_ptr<TGPExtPolygons> FShape;
    float FWidth = 100;
    float FHeight = 100;
    float FAngle = 0;
    bool FSquare = true;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    std::unique_ptr<TGPGraphicsPath> FShapePath;
    std::unique_ptr<TGPMatrix> FMatrix;
};
