#pragma once

// The filled rectangle of the layout and the base of every kind with an
// inner fill and an outer border line: it owns both, paints them into the
// object's rectangle (turning the fill with the object or keeping it
// upright) and stores them after the base record.

#include "document/feld_basis.h"

#include <memory>

class TFillInfo;
class TLineInfo;

class TFeldFlaeche : public TFeldBasis {
public:
    TFeldFlaeche(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldFlaeche() override;

    // The kind's clone (same ID) and copy (ID 0, moved by the offsets).
    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void PaintSchatten(TMyGraphics& Graphics) override;
    void AdjustInnerRect(TGPRectF& Rect) const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    bool HasFilling() const override;
    void NewFilling(const QString& Filename) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void RemoveImagePathInfos() override;
    void UpdateUsedResources() override;
    // Whether Paint draws fill and border; kinds with an outline of their
    // own decide otherwise.
    virtual bool DoPaintFlaeche() const;

    void AssignFlaeche(const TFeldFlaeche& Source);
    TGPRectF GetInnerRect() const;
    float InnerWidth() const { return GetInnerRect().Width; }
    float InnerHeight() const { return GetInnerRect().Height; }
    // Fill and border line of OutRect (drawing coordinates around the
    // origin) for an object turned by Angle degrees.
    void PaintFlaeche(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle);
    // The drop shadow of Rect.
    void PaintRectSchatten(TMyGraphics& Graphics, const TGPRectF& Rect);

    bool DoOuterFill() const { return FDoOuterFill; }
    void SetDoOuterFill(bool Value) { FDoOuterFill = Value; }
    TLineInfo& OuterFill() const { return *FOuterFill; }
    // Takes Value over and frees the line it replaces.
    void SetOuterFill(std::unique_ptr<TLineInfo> Value);
    TFillInfo& InnerFill() const { return *FInnerFill; }
    // Takes Value over and frees the fill it replaces.
    void SetInnerFill(std::unique_ptr<TFillInfo> Value);

protected:
    // For the kinds derived from it: their inner fill starts switched off.
    TFeldFlaeche(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY, TFeldType Kind);
    // For the clone and copy constructors of the kinds.
    TFeldFlaeche(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    // The filled part of the record, behind the base record.
    void WriteFuellung(TWriter& Writer) const;
    // The sketch view's placeholder: the kind's name centred in the box.
    void PaintEntwurfName(TMyGraphics& Graphics);

private:
    // Blue to cyan, switched on only for the plain filled object; a cyan
    // to blue border of half a millimetre.
    void CreateFills();
    void _ReadV13(TReader& Reader);
    void _ReadV3(TReader& Reader);
    void _ReadV2(TReader& Reader);

    bool FDoOuterFill = false;
    std::unique_ptr<TLineInfo> FOuterFill;
    std::unique_ptr<TFillInfo> FInnerFill;
};
