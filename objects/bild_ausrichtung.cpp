/*
 * Wraps an object base class so that alignment reads and writes use the rectangle of the object's
 * picture whenever AusrichtBild returns one, and fall through to TBase otherwise. Getters return
 * the picture's edges, centres and sizes. Setters move or resize the object by the offset between
 * picture and object so that the picture edge lands on the value, then call UpdatePicRects so that
 * the next read sees the new picture rectangle. Base moves and resizes are followed by
 * UpdatePicRects too, and the Move* calls can first change the picture's alignment inside the
 * object when Shift is given.
 */
#include "objects/bild_ausrichtung.h"

#include "document/layout_basis.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"

#include <vector>

// ------------------------------------------------------------- alignment

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignLeft() const
{
    // PicRect is read fresh on every call, so all these getters reflect the last UpdatePicRects.
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().X : TBase::GetAlignLeft();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignTop() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().Y : TBase::GetAlignTop();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignRight() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().X + bild->PicRect().Width : TBase::GetAlignRight();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignBottom() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().Y + bild->PicRect().Height : TBase::GetAlignBottom();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignCenterH() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().X + bild->PicRect().Width / 2 : TBase::GetAlignCenterH();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignCenterV() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().Y + bild->PicRect().Height / 2 : TBase::GetAlignCenterV();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignWidth() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().Width : TBase::GetAlignWidth();
}

template <class TBase>
float TBildAusrichtung<TBase>::GetAlignHeight() const
{
    const TFeldBild* bild = AusrichtBild();
    return bild ? bild->PicRect().Height : TBase::GetAlignHeight();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignLeft(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignLeft(Value);
    // Keeps the offset between object and picture. An object at x 10 with its picture at 14,
    // aligned to 50, moves to 46, which puts the picture at 50.
    this->SetAbsPosX(Value - (bild->PicRect().X - this->AbsPosX()));
    // Needed because PicRect still holds the picture's place from before the move.
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignTop(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignTop(Value);
    this->SetAbsPosY(Value - (bild->PicRect().Y - this->AbsPosY()));
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignRight(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignRight(Value);
    const TGPRectF pic = bild->PicRect();
    // Shifts the base's right edge by the gap between the picture's right edge and the object's.
    // With the picture's right at 90, the object's right at 100 and a value of 120, the object's
    // right becomes 130 and the picture's right becomes 120.
    TBase::SetAlignRight(Value - ((pic.X + pic.Width) - TBase::GetAlignRight()));
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignBottom(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignBottom(Value);
    const TGPRectF pic = bild->PicRect();
    TBase::SetAlignBottom(Value - ((pic.Y + pic.Height) - TBase::GetAlignBottom()));
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignCenterH(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignCenterH(Value);
    const TGPRectF pic = bild->PicRect();
    TBase::SetAlignCenterH(Value - ((pic.X + pic.Width / 2) - TBase::GetAlignCenterH()));
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignCenterV(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignCenterV(Value);
    const TGPRectF pic = bild->PicRect();
    TBase::SetAlignCenterV(Value - ((pic.Y + pic.Height / 2) - TBase::GetAlignCenterV()));
    UpdatePicRects();
}

// The picture's own size follows the new height (width) in the modes where
// the picture's height (width) is not already the object's. Without a
// picture rectangle there is no ratio, and only the one side changes.
template <class TBase>
void TBildAusrichtung<TBase>::SetAlignHeight(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignHeight(Value);
    // Refreshed first so that the ratio comes from the current picture rectangle, which is read
    // before SetHeight changes the object.
    UpdatePicRects();
    const TGPRectF pic = bild->PicRect();
    this->SetHeight(Value);
    const TImgOutSize mode = bild->BildInfos().ImgOutSize();
    const bool landscape = bild->BildInfos().PicLandscape();
    const bool follows = mode == iosFullWidth || (mode == iosMaxSize && landscape) ||
                         (mode == iosFullSize && !landscape);
    if (follows && pic.Width > 0 && pic.Height > 0)
        this->SetWidth(Value * (pic.Width / pic.Height));
    // Both sets of rectangles are recomputed only after width and height are final.
    this->UpdateRects();
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::SetAlignWidth(float Value)
{
    const TFeldBild* bild = AusrichtBild();
    if (!bild)
        return TBase::SetAlignWidth(Value);
    UpdatePicRects();
    const TGPRectF pic = bild->PicRect();
    this->SetWidth(Value);
    const TImgOutSize mode = bild->BildInfos().ImgOutSize();
    const bool landscape = bild->BildInfos().PicLandscape();
    // Here the roles swap: the height follows in iosFullHeight, in iosMaxSize for portrait
    // pictures and in iosFullSize for landscape ones.
    const bool follows = mode == iosFullHeight || (mode == iosMaxSize && !landscape) ||
                         (mode == iosFullSize && landscape);
    if (follows && pic.Width > 0 && pic.Height > 0)
        this->SetHeight(Value * (pic.Height / pic.Width));
    this->UpdateRects();
    UpdatePicRects();
}

// ------------------------------------------------------------------ moves

template <class TBase>
void TBildAusrichtung<TBase>::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    TBase::ChangeWinRect(NewX, NewY, NewW, NewH);
    // Each geometry change of the base is followed by a refresh, so the alignment getters read the
    // picture's new place.
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    TBase::ChangePos(DeltaX, DeltaY, CanFlip);
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TBase::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    UpdatePicRects();
}

template <class TBase>
void TBildAusrichtung<TBase>::FreeMoveBitmap()
{
    TBase::FreeMoveBitmap();
    // Only a size change releases the show bitmap as well; after a plain move it is kept.
    if (this->SizeChanged())
        this->FreeShowBitmap();
}

template <class TBase>
void TBildAusrichtung<TBase>::AfterMove(bool Shift, bool Horizontal, TRectAlign Align)
{
    // With Shift, the picture's alignment inside the object changes first. If there is a picture,
    // the rectangles are then recomputed and SetAlignAn aligns the object against OrgRect on the
    // same axis and side.
    if (Shift)
        SetBildAusrichtung(Horizontal, Align);
    if (!AusrichtBild())
        return;
    this->UpdateRects();
    UpdatePicRects();
    this->SetAlignAn(this->OrgRect(), Horizontal, Align);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveLeft(bool Shift)
{
    TBase::MoveLeft(Shift);
    // Each Move* lets the base class move first and then calls AfterMove with the axis and side.
    // Left, centre and right are near, center and far horizontally; top, middle and bottom are the
    // same vertically.
    AfterMove(Shift, true, raNear);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveHCenter(bool Shift)
{
    TBase::MoveHCenter(Shift);
    AfterMove(Shift, true, raCenter);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveRight(bool Shift)
{
    TBase::MoveRight(Shift);
    AfterMove(Shift, true, raFar);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveTop(bool Shift)
{
    TBase::MoveTop(Shift);
    AfterMove(Shift, false, raNear);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveVCenter(bool Shift)
{
    TBase::MoveVCenter(Shift);
    AfterMove(Shift, false, raCenter);
}

template <class TBase>
void TBildAusrichtung<TBase>::MoveBottom(bool Shift)
{
    TBase::MoveBottom(Shift);
    AfterMove(Shift, false, raFar);
}

// ------------------------------------------------------------------ focus

// The object's frame and, in green, the picture's rectangle turned with the
// object.
template <class TBase>
void TBildAusrichtung<TBase>::DrawFocusRect(bool Scaling)
{
    // An unselected object gets no focus frame at all, neither the base's nor the picture's.
    if (!this->IsSelected())
        return;
    TBase::DrawFocusRect(Scaling);
    // The green outline uses FokusBild; without one, only the base frame is drawn.
    const TFeldBild* bild = FokusBild();
    if (!bild)
        return;
    const TGPRectF pic = bild->PicRect();
    const float bl = this->Bereich() ? float(this->Bereich()->BeschnittL()) : 0;
    const float bo = this->Bereich() ? float(this->Bereich()->BeschnittO()) : 0;
    // Corners are rounded to integers for RotatePoint. The turned corners are then shifted by the
    // Bereich's BeschnittL and BeschnittO, or by 0 when there is no Bereich.
    const int32_t l = int32_t(Round(pic.X));
    const int32_t t = int32_t(Round(pic.Y));
    const int32_t r = int32_t(Round(pic.X + pic.Width));
    const int32_t b = int32_t(Round(pic.Y + pic.Height));
    std::vector<TGPPointF> points;
    for (const TPoint& p : {this->RotatePoint(l, t), this->RotatePoint(r, t), this->RotatePoint(r, b),
                            this->RotatePoint(l, b)})
        points.push_back(TGPPointF{float(p.X) + bl, float(p.Y) + bo});
    TGPGraphicsPath path;
    path.AddLines(points.data(), int(points.size()));
    // AddLines joins the four corners with three segments, and this fourth line closes the
    // outline.
    path.AddLine(points.back(), points.front());
    this->DrawFocusPath(path);
}

// The template bodies are in this file, so these explicit instantiations let other files use the
// two bases without seeing the bodies.
template class TBildAusrichtung<TFeldBasis>;
template class TBildAusrichtung<TFeldFlaeche>;
