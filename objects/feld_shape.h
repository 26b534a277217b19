#pragma once

// The outline-shape object: a text-bearing object whose outline is any
// shape of the outline catalogue scaled into its rectangle. Fill and border
// follow the outline; the text is laid out in the shape's text rectangle
// and can be warped into the shape. A second shape, the inner form with
// its own border and fill, travels with the object but is not drawn.

#include "document/feld_text_basis.h"
#include "shapes/shape_forms.h"

#include <memory>

class TFillInfo;
class TGPExtPolygons;
class TGPGraphicsPath;
class TLineInfo;

class TFeldShape : public TFeldTextBasis {
public:
    TFeldShape(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldShape() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void PaintSchatten(TMyGraphics& Graphics) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    bool CanEditTextRect() const override;
    void CopyValues(const TFeldBasis& Source) override;
    void DrawEditTextRect(TMyGraphics& Graphics, float Scale, bool ShowText) override;
    void DrawFocusRect(bool Scaling) override;
    bool EditTextRectMouseDown(const TGPPointF& MousePos) override;
    int32_t EditTextRectMouseMove(const TGPPointF& MousePos) override;
    void EditTextRectLineMove(const TGPPointF& MousePos) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void RemoveImagePathInfos() override;
    void ResetPaths() override;
    void UpdateUsedResources() override;
    // The outline replaces the inherited rectangle's fill and border.
    bool DoPaintFlaeche() const override;

    // The shape with its text in Rect, the object rectangle around the
    // origin; turns the drawing by the object's angle, which the caller
    // restores.
    void PaintShapeForm(TMyGraphics& Graphics, const TGPRectF& Rect);
    // Fill and border of the outline: the area painter of the font
    // effects, which cuts a masking text out of it.
    void PaintShapeArea(TMyGraphics& Graphics, const TGPRectF& Rect, float Angle);

    TGPExtShapeForm OuterForm() const;
    void SetOuterForm(TGPExtShapeForm Value);
    TGPExtShapeForm InnerForm() const;
    void SetInnerForm(TGPExtShapeForm Value);
    TGPExtPolygons& OFPolygons() const { return *FOFPolygons; }
    TGPExtPolygons& IFPolygons() const { return *FIFPolygons; }
    bool UseInnerForm() const { return FUseInnerForm; }
    void SetUseInnerForm(bool Value) { FUseInnerForm = Value; }
    bool IFDoOuterFill() const { return FIFDoOuterFill; }
    void SetIFDoOuterFill(bool Value) { FIFDoOuterFill = Value; }
    TLineInfo& IFOuterFill() const { return *FIFOuterFill; }
    TFillInfo& IFInnerFill() const { return *FIFInnerFill; }
    const TGPGraphicsPath& FormPath() const { return *FFormPath; }
    const TGPGraphicsPath& OuterPath() const { return *FOuterPath; }
    const TGPGraphicsPath& InnerPath() const { return *FInnerPath; }
    const TGPRectF& InnerRect() const { return FInnerRect; }

private:
    TFeldShape(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void CreateParts();
    void AssignShape(const TFeldShape& Source);

    std::unique_ptr<TGPExtPolygons> FOFPolygons;
    bool FUseInnerForm = false;
    std::unique_ptr<TGPExtPolygons> FIFPolygons;
    bool FIFDoOuterFill = true;
    std::unique_ptr<TLineInfo> FIFOuterFill;
    std::unique_ptr<TFillInfo> FIFInnerFill;
    std::unique_ptr<TGPGraphicsPath> FOuterPath;
    std::unique_ptr<TGPGraphicsPath> FFormPath;
    std::unique_ptr<TGPGraphicsPath> FInnerPath;
    TGPRectF FInnerRect;
};
