#pragma once

// An object showing a picture inside its frame (the picture object, the
// calendar-pictures object) whose alignment, size and move commands work on
// the rectangle the picture really covers when the picture asks for it,
// and whose focus frame shows that rectangle too. The object says which
// picture that is; everything else is the same for every such object.

#include "document/feld_basis.h"
#include "document/feld_flaeche.h"
#include "drawing/gp_rects.h"

class TFeldBild;

template <class TBase>
class TBildAusrichtung : public TBase {
public:
    using TBase::TBase;

    float GetAlignBottom() const override;
    float GetAlignCenterH() const override;
    float GetAlignCenterV() const override;
    float GetAlignHeight() const override;
    float GetAlignLeft() const override;
    float GetAlignRight() const override;
    float GetAlignTop() const override;
    float GetAlignWidth() const override;
    void SetAlignBottom(float Value) override;
    void SetAlignCenterH(float Value) override;
    void SetAlignCenterV(float Value) override;
    void SetAlignHeight(float Value) override;
    void SetAlignLeft(float Value) override;
    void SetAlignRight(float Value) override;
    void SetAlignTop(float Value) override;
    void SetAlignWidth(float Value) override;
    void ChangeWinRect(float NewX, float NewY, float NewW, float NewH) override;
    void ChangePos(float DeltaX, float DeltaY, bool CanFlip) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    void FreeMoveBitmap() override;
    void DrawFocusRect(bool Scaling) override;
    void MoveLeft(bool Shift) override;
    void MoveHCenter(bool Shift) override;
    void MoveRight(bool Shift) override;
    void MoveTop(bool Shift) override;
    void MoveVCenter(bool Shift) override;
    void MoveBottom(bool Shift) override;

protected:
    // The picture whose rectangle the alignments and moves use; null when
    // they use the object's frame.
    virtual const TFeldBild* AusrichtBild() const = 0;
    // The picture whose rectangle the focus frame shows; null for none.
    virtual const TFeldBild* FokusBild() const = 0;
    // Places the pictures anew in the object's current rectangle.
    virtual void UpdatePicRects() = 0;
    // A move with Shift also sets the pictures' own alignment that way.
    virtual void SetBildAusrichtung(bool Horizontal, TRectAlign Align) = 0;

private:
    // After a move by the base: the picture's edge or centre where the base
    // put the object's.
    void AfterMove(bool Shift, bool Horizontal, TRectAlign Align);
};

extern template class TBildAusrichtung<TFeldBasis>;
extern template class TBildAusrichtung<TFeldFlaeche>;
