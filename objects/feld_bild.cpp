/*
 * Keeps one picture in a TBildInfos store owned by the object, and keeps FPicRect, the rectangle
 * the picture covers inside the object's rectangle once its size mode and the two alignments place
 * it. With FAlignPic set, the align getters report FPicRect's edges, and the setters and moves
 * shift or size the object so the picture's edge lands on the wanted value; without it they fall
 * back to the frame. Moves, resizes and each paint that finishes recompute FPicRect from OrgRect,
 * so it trails any other change until one of these runs. Writing and reading keep one field order,
 * with the alignments present only from layout version 13 and FAlignPic from 22.
 */
#include "objects/feld_bild.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/math_utils.h"

#include <vector>

TFeldBild::TFeldBild(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY), FBildInfos(std::make_unique<TBildInfos>())
{
    // Every constructor sets the picture kind and allows turning, the two copy constructors too,
    // since they do not delegate to this one.
    SetFeldType(ftBild);
    SetCanRotate(true);
}

TFeldBild::TFeldBild(const QString& Filename, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX,
                     float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadFromFile(Filename, true);
    // Only objects made from a file or a bitmap are marked not new here; the empty constructor
    // leaves that flag to the base.
    SetIstNeu(false);
}

TFeldBild::TFeldBild(TGPBitmap& Bitmap, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBild(Bereich, Preview, PosX, PosY)
{
    FBildInfos->LoadBitmap(Bitmap);
    SetIstNeu(false);
}

TFeldBild::TFeldBild(const TFeldBild& Source) : TFeldBasis(), FBildInfos(std::make_unique<TBildInfos>())
{
    SetFeldType(ftBild);
    SetCanRotate(true);
    // AssignBild takes the picture data and alignments only; FPicRect stays zero until
    // UpdatePicRect runs.
    AssignBild(Source);
}

TFeldBild::TFeldBild(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY), FBildInfos(std::make_unique<TBildInfos>())
{
    SetFeldType(ftBild);
    SetCanRotate(true);
    // The picture part is taken over only when Source is itself a picture object; any other kind
    // leaves the store empty.
    if (const auto* bild = dynamic_cast<const TFeldBild*>(&Source))
        AssignBild(*bild);
}

TFeldBild::~TFeldBild() = default;

// A clone passes Copy false with no offset and a copy passes true with the offset; both use the
// converting constructor, so Source may be any object kind.
std::unique_ptr<TFeldBasis> TFeldBild::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldBild(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldBild::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldBild(Source, true, OffsetX, OffsetY));
}

// Copies the whole store and both alignments plus FAlignPic, but not FPicRect, which is always
// derived from OrgRect.
void TFeldBild::AssignBild(const TFeldBild& Source)
{
    FBildInfos->Assign(*Source.FBildInfos);
    FHAlign = Source.FHAlign;
    FVAlign = Source.FVAlign;
    FAlignPic = Source.FAlignPic;
}

void TFeldBild::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* bild = dynamic_cast<const TFeldBild*>(&Source))
        AssignBild(*bild);
}

void TFeldBild::CopyProperties(const TFeldBild& Source)
{
    // Unlike AssignBild this uses the store's CopyProperties, so the picture itself stays as it
    // is.
    FBildInfos->CopyProperties(*Source.FBildInfos);
    FHAlign = Source.FHAlign;
    FVAlign = Source.FVAlign;
    FAlignPic = Source.FAlignPic;
}

void TFeldBild::LoadFromFile(const QString& Filename) { FBildInfos->LoadFromFile(Filename, true); }

bool TFeldBild::HasImage() const { return !FBildInfos->Empty(); }

// A picture object's text is always the picture's name, whatever record number or edit flag is
// asked for.
QString TFeldBild::GetText(int32_t, bool) const { return FBildInfos->GetName(); }

// ---------------------------------------------------------------- placing

void TFeldBild::UpdatePicRect(const TGPRectF& OrgRect)
{
    // The store's size mode first fixes the picture's size for OrgRect, then AlignRectF places
    // that size inside OrgRect by the two alignments.
    const TGPRectF pic = FBildInfos->CalcPicRect(OrgRect);
    FPicRect = AlignRectF(OrgRect, pic, FHAlign, FVAlign);
}

void TFeldBild::UpdatePicFrame(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The frame kept in the store is what PaintSchatten reads back through PicFrame.
    FBildInfos->UpdatePicFrame(Graphics, nullptr, OutRect, FHAlign, FVAlign, false, false);
}

float TFeldBild::GetAlignBottom() const
{
    // The getters read FPicRect as last computed, so they are current only after UpdatePicRect ran
    // for the present OrgRect.
    return FAlignPic ? FPicRect.Y + FPicRect.Height : TFeldBasis::GetAlignBottom();
}

float TFeldBild::GetAlignCenterH() const
{
    return FAlignPic ? FPicRect.X + FPicRect.Width / 2 : TFeldBasis::GetAlignCenterH();
}

float TFeldBild::GetAlignCenterV() const
{
    return FAlignPic ? FPicRect.Y + FPicRect.Height / 2 : TFeldBasis::GetAlignCenterV();
}

float TFeldBild::GetAlignHeight() const { return FAlignPic ? FPicRect.Height : TFeldBasis::GetAlignHeight(); }
float TFeldBild::GetAlignLeft() const { return FAlignPic ? FPicRect.X : TFeldBasis::GetAlignLeft(); }

float TFeldBild::GetAlignRight() const
{
    return FAlignPic ? FPicRect.X + FPicRect.Width : TFeldBasis::GetAlignRight();
}

float TFeldBild::GetAlignTop() const { return FAlignPic ? FPicRect.Y : TFeldBasis::GetAlignTop(); }
float TFeldBild::GetAlignWidth() const { return FAlignPic ? FPicRect.Width : TFeldBasis::GetAlignWidth(); }

void TFeldBild::SetAlignLeft(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignLeft(Value);
    // Shifts the object by the gap between the picture's left and its own, so the picture's left
    // ends at Value. Example: object at 100, picture at 120, Value 50 puts the object at 30 and
    // the picture at 50.
    SetAbsPosX(Value - (FPicRect.X - AbsPosX()));
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignTop(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignTop(Value);
    SetAbsPosY(Value - (FPicRect.Y - AbsPosY()));
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignRight(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignRight(Value);
    // The base setter gets Value less the gap between the picture's right and the frame's right.
    // Example: frame right 300, picture right 280, Value 400 puts the frame's right at 420 and the
    // picture's at 400.
    TFeldBasis::SetAlignRight(Value - ((FPicRect.X + FPicRect.Width) - TFeldBasis::GetAlignRight()));
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignBottom(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignBottom(Value);
    TFeldBasis::SetAlignBottom(Value - ((FPicRect.Y + FPicRect.Height) - TFeldBasis::GetAlignBottom()));
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignCenterH(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignCenterH(Value);
    // Same scheme with centres: the frame's centre is set so that the picture's centre, at its
    // present offset, lands on Value.
    TFeldBasis::SetAlignCenterH(Value - ((FPicRect.X + FPicRect.Width / 2) - TFeldBasis::GetAlignCenterH()));
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignCenterV(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignCenterV(Value);
    TFeldBasis::SetAlignCenterV(Value - ((FPicRect.Y + FPicRect.Height / 2) - TFeldBasis::GetAlignCenterV()));
    UpdatePicRect(OrgRect());
}

// The picture's own size follows the new height (width) in the modes where
// the picture's height (width) is not already the object's. Without a
// picture rectangle there is no ratio, and only the one side changes.
void TFeldBild::SetAlignHeight(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignHeight(Value);
    // FPicRect is refreshed before the height changes so the ratio comes from the picture as it
    // sits now.
    UpdatePicRect(OrgRect());
    const TGPRectF pic = FPicRect;
    SetHeight(Value);
    const TImgOutSize mode = FBildInfos->ImgOutSize();
    const bool landscape = FBildInfos->PicLandscape();
    const bool follows = mode == iosFullWidth || (mode == iosMaxSize && landscape) ||
                         (mode == iosFullSize && !landscape);
    // Example: a picture rectangle of 200 by 100 in iosFullWidth and Value 50 gives the object a
    // width of 100.
    if (follows && pic.Width > 0 && pic.Height > 0)
        SetWidth(Value * (pic.Width / pic.Height));
    // The object's rectangles are brought up to date first, then FPicRect is derived from the new
    // OrgRect.
    UpdateRects();
    UpdatePicRect(OrgRect());
}

void TFeldBild::SetAlignWidth(float Value)
{
    if (!FAlignPic)
        return TFeldBasis::SetAlignWidth(Value);
    UpdatePicRect(OrgRect());
    const TGPRectF pic = FPicRect;
    SetWidth(Value);
    const TImgOutSize mode = FBildInfos->ImgOutSize();
    const bool landscape = FBildInfos->PicLandscape();
    const bool follows = mode == iosFullHeight || (mode == iosMaxSize && !landscape) ||
                         (mode == iosFullSize && landscape);
    // Example: a picture rectangle of 100 by 200 in iosFullHeight and Value 50 gives the object a
    // height of 100.
    if (follows && pic.Width > 0 && pic.Height > 0)
        SetHeight(Value * (pic.Height / pic.Width));
    UpdateRects();
    UpdatePicRect(OrgRect());
}

void TFeldBild::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    // After the base changes the frame, FPicRect is recomputed; ChangePos and ChangeSize do the
    // same.
    TFeldBasis::ChangeWinRect(NewX, NewY, NewW, NewH);
    UpdatePicRect(OrgRect());
}

void TFeldBild::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    TFeldBasis::ChangePos(DeltaX, DeltaY, CanFlip);
    UpdatePicRect(OrgRect());
}

void TFeldBild::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    UpdatePicRect(OrgRect());
}

void TFeldBild::AfterMove(bool Shift, bool Horizontal, TRectAlign Align)
{
    // With Shift the picture's own alignment on that axis is set, whether or not FAlignPic is set.
    if (Shift)
        (Horizontal ? FHAlign : FVAlign) = Align;
    if (!FAlignPic)
        return;
    // Only with FAlignPic: rectangles and FPicRect are refreshed, then SetAlignAn is given
    // OrgRect, the axis and the alignment of the move just made.
    UpdateRects();
    UpdatePicRect(OrgRect());
    SetAlignAn(OrgRect(), Horizontal, Align);
}

// Each move pairs the base move with AfterMove: left and top use raNear, the centres raCenter,
// right and bottom raFar.
void TFeldBild::MoveLeft(bool Shift)
{
    TFeldBasis::MoveLeft(Shift);
    AfterMove(Shift, true, raNear);
}

void TFeldBild::MoveHCenter(bool Shift)
{
    TFeldBasis::MoveHCenter(Shift);
    AfterMove(Shift, true, raCenter);
}

void TFeldBild::MoveRight(bool Shift)
{
    TFeldBasis::MoveRight(Shift);
    AfterMove(Shift, true, raFar);
}

void TFeldBild::MoveTop(bool Shift)
{
    TFeldBasis::MoveTop(Shift);
    AfterMove(Shift, false, raNear);
}

void TFeldBild::MoveVCenter(bool Shift)
{
    TFeldBasis::MoveVCenter(Shift);
    AfterMove(Shift, false, raCenter);
}

void TFeldBild::MoveBottom(bool Shift)
{
    TFeldBasis::MoveBottom(Shift);
    AfterMove(Shift, false, raFar);
}

// ------------------------------------------------------------------ record

void TFeldBild::_Write(TWriter& Writer) const
{
    // Leads with true and the picture kind tag, then the base fields, the store, both alignments
    // as integers and FAlignPic; _Read takes the fields after the base in the same order.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftBild));
    TFeldBasis::_Write(Writer);
    FBildInfos->Write(Writer);
    Writer.WriteInteger(int32_t(FHAlign));
    Writer.WriteInteger(int32_t(FVAlign));
    Writer.WriteBoolean(FAlignPic);
}

void TFeldBild::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    FBildInfos->Read(Reader, LayoutVersion, false, true, true);
    // Before version 13 both alignments and FAlignPic keep their current values; from 13 to 21
    // FAlignPic is set false, and only from 22 is it read.
    if (LayoutVersion < 13)
        return;
    FHAlign = TRectAlign(ReadOrdinal(Reader, 3));
    FVAlign = TRectAlign(ReadOrdinal(Reader, 3));
    FAlignPic = LayoutVersion >= 22 ? Reader.ReadBoolean() : false;
}

// ---------------------------------------------------------------- painting

void TFeldBild::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)
{
    FBildInfos->PaintBild(Graphics, OutRect, FHAlign, FVAlign, Angle);
}

void TFeldBild::PaintSchatten(TMyGraphics& Graphics)
{
    // The frame is updated first, even without a shadow, so the store's PicFrame matches RelRect;
    // the shadow then follows that frame and the object's angle.
    UpdatePicFrame(Graphics, RelRect());
    if (Schatten().Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(FBildInfos->PicFrame());
    Schatten().Paint(Graphics, path, FldAngle());
}

void TFeldBild::Paint(TMyGraphics& Graphics)
{
    // The graphics state is restored on both paths, before a rethrow too; FPicRect is recomputed
    // only after a paint that did not throw.
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        // Design mode shows a placeholder with the picture name, only when font, brush and format
        // all exist; a selected object without show bitmap, or any print, draws the picture live;
        // otherwise the cached show bitmap is painted.
        if (FelderEntwurf) {
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(QStringLiteral("<Bild: ") + FBildInfos->GetName() + QStringLiteral(">"), -1,
                                    EntwurfFont.get(), RelRect(), EntwurfFormat.get(), EntwurfTextBrush.get());
        } else if ((IsSelected() && !ShowBitmap()) || DruckAktiv) {
            PaintBild(Graphics, RelRect(), FldAngle());
        } else {
            PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
    UpdatePicRect(OrgRect());
}

void TFeldBild::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The bitmap gets the base part first, then the picture at the object's angle.
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintBild(Graphics, RelRect(), FldAngle());
}

void TFeldBild::FreeMoveBitmap()
{
    TFeldBasis::FreeMoveBitmap();
    // The show bitmap is dropped too when the size changed, so one made at the old size is not
    // reused.
    if (SizeChanged())
        FreeShowBitmap();
}

void TFeldBild::FreeImages(TLayoutBasisSeite* AktSeite)
{
    // Only pictures of pages other than AktSeite are invalidated; the current page keeps its
    // loaded picture.
    if (Seite() != AktSeite)
        FBildInfos->Invalidate();
}

void TFeldBild::RemoveImagePathInfos()
{
    TFeldBasis::RemoveImagePathInfos();
    FBildInfos->RemovePathInfo();
}

void TFeldBild::UpdateSDInfos()
{
    // Only pictures whose source is bqSerDru drop their show bitmap here.
    if (FBildInfos->BildQuelle() == bqSerDru)
        FreeShowBitmap();
}

// The object's frame and, in green, the picture's rectangle turned with the
// object.
void TFeldBild::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldBasis::DrawFocusRect(Scaling);
    const float bl = Bereich() ? float(Bereich()->BeschnittL()) : 0;
    const float bo = Bereich() ? float(Bereich()->BeschnittO()) : 0;
    // Corners are rounded to whole units, turned by RotatePoint, then shifted by the area's left
    // and top bleed, which is 0 without an area.
    const int32_t l = int32_t(Round(FPicRect.X));
    const int32_t t = int32_t(Round(FPicRect.Y));
    const int32_t r = int32_t(Round(FPicRect.X + FPicRect.Width));
    const int32_t b = int32_t(Round(FPicRect.Y + FPicRect.Height));
    std::vector<TGPPointF> points;
    for (const TPoint& p : {RotatePoint(l, t), RotatePoint(r, t), RotatePoint(r, b), RotatePoint(l, b)})
        points.push_back(TGPPointF{float(p.X) + bl, float(p.Y) + bo});
    TGPGraphicsPath path;
    path.AddLines(points.data(), int(points.size()));
    // The extra line closes the outline from the fourth corner back to the first.
    path.AddLine(points.back(), points.front());
    DrawFocusPath(path);
}
