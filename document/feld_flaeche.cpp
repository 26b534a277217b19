/*
 * Implements a rectangle object that owns a border line (TLineInfo) and an inner filling
 * (TFillInfo), both created in every constructor and never replaced by null. FDoOuterFill switches
 * the border, and the filling's own DoFill switches the filling. Clones, copies and CopyValues
 * overwrite the default fills from a source of the same kind. Paint draws the rectangle directly
 * or through the cached show bitmap, which PaintOnBitmap fills by means of PaintFlaeche. The
 * record adds both switches and both fills after the base record, and _Read picks one of three
 * layouts by LayoutVersion.
 */
#include "document/feld_flaeche.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// The widest border line the editors set, in tenths of a millimetre.
constexpr int32_t MaxOldLineWidth = 200;

}  // namespace

TFeldFlaeche::TFeldFlaeche(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, ftFlaeche)
{
}

TFeldFlaeche::TFeldFlaeche(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY, TFeldType Kind)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    // The type must be set before CreateFills, which reads it: only ftFlaeche starts with its
    // filling on, so a derived kind passing another Kind starts unfilled and without a border.
    SetFeldType(Kind);
    CreateFills();
    FDoOuterFill = false;
    SetCanRotate(true);
}

TFeldFlaeche::TFeldFlaeche(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY)
{
    // The default fills are made first so AssignFlaeche has objects to copy into; if Source is of
    // another kind, the defaults stay.
    CreateFills();
    if (const auto* flaeche = dynamic_cast<const TFeldFlaeche*>(&Source))
        AssignFlaeche(*flaeche);
}

TFeldFlaeche::~TFeldFlaeche() = default;

std::unique_ptr<TFeldBasis> TFeldFlaeche::CreateClone(const TFeldBasis& Source)
{
    // Copy false keeps Source's ID and position, while CreateCopy gives ID 0 and shifts by the
    // offsets.
    return std::unique_ptr<TFeldBasis>(new TFeldFlaeche(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldFlaeche::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldFlaeche(Source, true, OffsetX, OffsetY));
}

void TFeldFlaeche::CreateFills()
{
    FInnerFill = std::make_unique<TFillInfo>(bfVert, 0xFF0000FF, 0xFF00FFFF, FeldType() == ftFlaeche, frtNone);
    FOuterFill = std::make_unique<TLineInfo>(bfVert, 0xFF00FFFF, 0xFF0000FF, 5.0f);
}

void TFeldFlaeche::SetOuterFill(std::unique_ptr<TLineInfo> Value)
{
    // Null is ignored, so painting and writing can dereference both fills unchecked.
    if (Value)
        FOuterFill = std::move(Value);
}

void TFeldFlaeche::SetInnerFill(std::unique_ptr<TFillInfo> Value)
{
    if (Value)
        FInnerFill = std::move(Value);
}

void TFeldFlaeche::AssignFlaeche(const TFeldFlaeche& Source)
{
    FDoOuterFill = Source.FDoOuterFill;
    // Source's values are copied into this object's own fill objects.
    FOuterFill->Copy(*Source.FOuterFill);
    FInnerFill->Copy(Source.FInnerFill.get());
}

void TFeldFlaeche::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    // The fills are copied only when Source is a TFeldFlaeche or derives from it; other sources
    // contribute their base values alone.
    if (const auto* flaeche = dynamic_cast<const TFeldFlaeche*>(&Source))
        AssignFlaeche(*flaeche);
}

TGPRectF TFeldFlaeche::GetInnerRect() const
{
    // Without a border the inner rectangle equals OrgRect; with one, the line's UpdateInnerRect
    // adjusts it.
    TGPRectF r = OrgRect();
    AdjustInnerRect(r);
    return r;
}

void TFeldFlaeche::AdjustInnerRect(TGPRectF& Rect) const
{
    if (FDoOuterFill)
        FOuterFill->UpdateInnerRect(Rect);
}

void TFeldFlaeche::PaintSchatten(TMyGraphics& Graphics) { PaintRectSchatten(Graphics, RelRect()); }

void TFeldFlaeche::PaintRectSchatten(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    // With no shadow, no path is built at all.
    if (Schatten().Art() == saKeine)
        return;
    TGPGraphicsPath path;
    path.AddRectangle(Rect);
    Schatten().Paint(Graphics, path, Angle());
}

bool TFeldFlaeche::DoPaintFlaeche() const { return true; }
bool TFeldFlaeche::HasFilling() const { return FInnerFill->DoFill(); }

void TFeldFlaeche::NewFilling(const QString& Filename)
{
    FInnerFill->ChangeBGToImage(Filename);
    FInnerFill->SetDoFill(true);
}

void TFeldFlaeche::RemoveImagePathInfos() { FInnerFill->RemoveImagePathInfos(); }
void TFeldFlaeche::UpdateUsedResources() { FInnerFill->UpdateUsedStruktur(); }

// ----------------------------------------------------------------- painting

void TFeldFlaeche::PaintFlaeche(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)
{
    TGPRectF r = OutRect;
    // With the border on, the line adjusts the fill rectangle through UpdateFillRect before
    // filling.
    if (FDoOuterFill)
        FOuterFill->UpdateFillRect(r);
    const bool turned = Angle != 0;
    if (FInnerFill->DoFill()) {
        const GraphicsState state = Graphics.Save();
        // At an Angle of 30 the system is turned by -30 so the clip follows the turned outline;
        // without RotateFilling the +30 turn cancels it, and the fill covers the clip's upright
        // bounds, so every point of the turned rectangle gets filled.
        if (turned) {
            Graphics.RotateTransform(-Angle);
            Graphics.IntersectClip(r);
            if (!RotateFilling()) {
                // The pattern stays upright inside the turned outline.
                Graphics.RotateTransform(Angle);
                Graphics.GetVisibleClipBounds(r);
            }
        } else {
            Graphics.IntersectClip(r);
        }
        FInnerFill->Fill(Graphics, r, false);
        // Restoring here keeps the fill's clip and turn out of the border drawing.
        Graphics.Restore(state);
    }
    if (FDoOuterFill) {
        TGPGraphicsPath path;
        // The border path comes from the unadjusted OutRect, not from the fill rectangle.
        path.AddRectangle(FOuterFill->GetLineRect(OutRect));
        const GraphicsState state = Graphics.Save();
        if (turned) {
            // With RotateFilling the coordinate system turns as it does for the fill; otherwise
            // only the path's points are turned about OutRect's centre and the graphics stay
            // upright.
            if (RotateFilling()) {
                Graphics.RotateTransform(-Angle);
            } else {
                TGPMatrix m;
                m.RotateAt(-Angle, RectFCenter(OutRect));
                path.Transform(&m);
            }
        }
        FOuterFill->DrawPath(Graphics, path);
        Graphics.Restore(state);
    }
}

void TFeldFlaeche::PaintEntwurfName(TMyGraphics& Graphics)
{
    // The label is drawn only when all three shared draft resources exist.
    if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
        Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                            EntwurfTextBrush.get());
}

void TFeldFlaeche::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    // The state from BeginPaint is restored on both paths, so an exception does not leave this
    // object's transform and clip behind.
    try {
        PaintBackdrop(Graphics);
        // In draft mode text kinds get no label, and the other kinds show their type name instead
        // of their content.
        if (FelderEntwurf) {
            if (FeldType() != ftText && FeldType() != ftMengenText)
                PaintEntwurfName(Graphics);
        } else if (DoPaintFlaeche()) {
            // The cached bitmap is bypassed while printing, and for a selected object that has no
            // bitmap yet.
            if ((IsSelected() && !ShowBitmap()) || DruckAktiv)
                PaintFlaeche(Graphics, RelRect(), Angle());
            else
                PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldFlaeche::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    // DoPaintFlaeche is true here, but kinds can override it to keep the rectangle off the bitmap.
    if (DoPaintFlaeche())
        PaintFlaeche(Graphics, RelRect(), Angle());
}

// ------------------------------------------------------------------- record

void TFeldFlaeche::_Write(TWriter& Writer) const
{
    // Only a plain area writes the leading flag and its type tag; a derived kind with another type
    // writes neither here.
    if (FeldType() == ftFlaeche) {
        Writer.WriteBoolean(true);
        Writer.WriteInteger(FeldTypeTag(ftFlaeche));
    }
    TFeldBasis::_Write(Writer);
    // The fill part follows even when a non-editable object wrote no base record.
    WriteFuellung(Writer);
}

void TFeldFlaeche::WriteFuellung(TWriter& Writer) const
{
    // The order of border switch, filling switch, line and fill is the one _ReadV13 reads.
    Writer.WriteBoolean(FDoOuterFill);
    Writer.WriteBoolean(FInnerFill->DoFill());
    FOuterFill->Write(Writer);
    FInnerFill->Write(Writer);
}

void TFeldFlaeche::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    if (LayoutVersion >= 13)
        _ReadV13(Reader);
    else if (LayoutVersion >= 3)
        _ReadV3(Reader);
    else
        _ReadV2(Reader);
}

void TFeldFlaeche::_ReadV13(TReader& Reader)
{
    FDoOuterFill = Reader.ReadBoolean();
    FInnerFill->SetDoFill(Reader.ReadBoolean());
    FOuterFill->Read(Reader);
    FInnerFill->Read(Reader);
}

void TFeldFlaeche::_ReadV3(TReader& Reader)
{
    FOuterFill->ReadV12(Reader);
    // Layouts 3 to 12 store no separate switches: the border is on when the line's own fill is on,
    // and the filling is on when its background is not EmptyFill.
    FDoOuterFill = FOuterFill->FillLine().DoFill();
    FInnerFill->ReadV12(Reader);
    FInnerFill->SetDoFill(FInnerFill->FillBG() != EmptyFill);
}

void TFeldFlaeche::_ReadV2(TReader& Reader)
{
    FDoOuterFill = Reader.ReadBoolean();
    const int32_t width = Reader.ReadInteger();
    // A version-2 border width outside 0..200, such as -1 or 500, raises a read error instead of
    // setting the width.
    if (width < 0 || width > MaxOldLineWidth)
        RaiseReadError();
    FOuterFill->SetLineWidth(float(width));
    FOuterFill->ReadV2(Reader);
    FInnerFill->SetDoFill(Reader.ReadBoolean());
    FInnerFill->ReadV2(Reader);
}
