/*
 * Implements the passepartout, a mat with an outer form and an inner cut-out form. It may carry a
 * picture and a raised frame. PaintPassepartout derives the outer rectangle, then the inner one by
 * line insets and the TPPFormSize rule. It also fills the inner area, picture and mat and draws
 * both lines. The form paths it builds stay cached in FOuterPath, FInnerPath and FFramePath for
 * PaintSchatten and DrawFocusRect. FLock serialises painting with destruction. CopyFrom and _Read
 * invalidate the cached paths so the next paint rebuilds them.
 */
#include "objects/feld_passepartout.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "controls/line_style.h"
#include "decoration/feld_schatten.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "drawing/band_fills.h"
#include "drawing/gp_ext_pen.h"
#include "drawing/my_graphics.h"
#include "objects/passepartout_formen.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// Moves every side inward by D, or outward when D is negative. Example: (0,0,100,50) with D=2
// gives (2,2,96,46). When D exceeds half a side, width or height turns negative.
TGPRectF Shrunk(const TGPRectF& R, float D) { return TGPRectF(R.X + D, R.Y + D, R.Width - 2 * D, R.Height - 2 * D); }

}  // namespace

// ------------------------------------------------------------ size rule

void TPPFormSize::Assign(const TPPFormSize& Source)
{
    // A field-by-field copy of all ten values.
    SizeType = Source.SizeType;
    Relative = Source.Relative;
    RelMarginLeft = Source.RelMarginLeft;
    RelMarginTop = Source.RelMarginTop;
    RelMarginRight = Source.RelMarginRight;
    RelMarginBottom = Source.RelMarginBottom;
    AbsMarginLeft = Source.AbsMarginLeft;
    AbsMarginTop = Source.AbsMarginTop;
    AbsMarginRight = Source.AbsMarginRight;
    AbsMarginBottom = Source.AbsMarginBottom;
}

// Example for fstRelativ: O=(0,0,200,100) with Relative 0.5 gives the centred (50,25,100,50). For
// fstRelAbstand the margins are fractions: width 200 with left 0.1 and right 0.2 gives X 20 and
// width 140. For fstAbsAbstand the margins are plain units.
TGPRectF TPPFormSize::GetInnerRect(const TGPRectF& O) const
{
    switch (SizeType) {
    case fstRelativ: {
        const float w = O.Width * Relative, h = O.Height * Relative;
        return TGPRectF(O.X + (O.Width - w) / 2, O.Y + (O.Height - h) / 2, w, h);
    }
    case fstRelAbstand:
        return TGPRectF(O.X + RelMarginLeft * O.Width, O.Y + RelMarginTop * O.Height,
                        O.Width - (RelMarginLeft + RelMarginRight) * O.Width,
                        O.Height - (RelMarginTop + RelMarginBottom) * O.Height);
    case fstAbsAbstand:
        return TGPRectF(O.X + AbsMarginLeft, O.Y + AbsMarginTop, O.Width - AbsMarginLeft - AbsMarginRight,
                        O.Height - AbsMarginTop - AbsMarginBottom);
    }
    // A SizeType outside the three cases leaves the rectangle unchanged.
    return O;
}

void TPPFormSize::Read(TReader& Reader)
{
    // ReadOrdinal bounds the type by the enum count. The nine floats follow in exactly the order
    // Write uses.
    SizeType = TPPFormSizeType(ReadOrdinal(Reader, PPFormSizeTypeCount));
    for (float* v : {&Relative, &RelMarginLeft, &RelMarginTop, &RelMarginRight, &RelMarginBottom, &AbsMarginLeft,
                     &AbsMarginTop, &AbsMarginRight, &AbsMarginBottom})
        *v = ReadFiniteSingle(Reader);
}

void TPPFormSize::Write(TWriter& Writer) const
{
    // The type is written as an Int32, which ReadOrdinal reads back.
    Writer.WriteInteger(int32_t(SizeType));
    for (const float v : {Relative, RelMarginLeft, RelMarginTop, RelMarginRight, RelMarginBottom, AbsMarginLeft,
                          AbsMarginTop, AbsMarginRight, AbsMarginBottom})
        Writer.WriteFloat(v);
}

// --------------------------------------------------------------- object

TFeldPassepartout::TFeldPassepartout(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    // The parts must exist before the form sharpness below is set on them.
    CreateSubObjects();
    SetCanRotate(true);
    SetFeldType(ftPassepartout);
    FOuterForm->FormInfos().SetSchaerfe(30);
    FInnerForm->FormInfos().SetSchaerfe(30);
}

TFeldPassepartout::TFeldPassepartout(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY)
{
    CreateSubObjects();
    // Only a passepartout source supplies the forms, fills, lines and picture; any other source
    // leaves the defaults from CreateSubObjects.
    if (const auto* pp = dynamic_cast<const TFeldPassepartout*>(&Source))
        CopyFrom(*pp);
}

TFeldPassepartout::~TFeldPassepartout()
{
    // A render on the zoom thread finishes before the parts go away.
    const std::lock_guard<std::mutex> lock(FLock);
    // The cached paths are cleared before the forms that hand them out are destroyed.
    FOuterPath = nullptr;
    FInnerPath = nullptr;
    FOuterForm.reset();
    FInnerForm.reset();
    FInnerSize.reset();
    FBildSize.reset();
    FFrameFill.reset();
    FInnerFill.reset();
    FOuterLine.reset();
    FInnerLine.reset();
    FInnerBild.reset();
    FFramePath.reset();
}

std::unique_ptr<TFeldBasis> TFeldPassepartout::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldPassepartout(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldPassepartout::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldPassepartout(Source, true, OffsetX, OffsetY));
}

void TFeldPassepartout::CreateSubObjects()
{
    FOuterForm = std::make_unique<TPassepartoutInfo>(pptRoundRect);
    FInnerForm = std::make_unique<TPassepartoutInfo>(pptOval);
    FInnerSize = std::make_unique<TPPFormSize>();
    FBildSize = std::make_unique<TPPFormSize>();
    // The frame fill is on by default and the inner fill is off.
    FFrameFill = std::make_unique<TFillInfo>(bfToOuter, 0xFF5F9EA0, 0xFF008080, true, frtReadFirst);
    FInnerFill = std::make_unique<TFillInfo>(bfDiagForew, 0xFFFAFAD2, 0xFFF5F5F5, false, frtReadFirst);
    FOuterLine = std::make_unique<TLineStyle>(0xFF4682B4, 1.0f, edsSolid, false);
    FInnerLine = std::make_unique<TLineStyle>(0xFF4682B4, 1.0f, edsSolid, false);
    FInnerBild = std::make_unique<TImageInfos>();
    // Starts empty; the first PaintPassepartout fills it.
    FFramePath = std::make_unique<TGPGraphicsPath>();
}

void TFeldPassepartout::CopyFrom(const TFeldPassepartout& Source)
{
    FOuterForm->Assign(*Source.FOuterForm);
    FInnerForm->Assign(*Source.FInnerForm);
    FInnerSize->Assign(*Source.FInnerSize);
    FBildSize->Assign(*Source.FBildSize);
    // FFramePath is not copied; ResetPaths at the end makes the next paint rebuild every path from
    // the copied forms.
    FFrameFill->Copy(Source.FFrameFill.get());
    FInnerFill->Copy(Source.FInnerFill.get());
    FOuterLine->Assign(*Source.FOuterLine);
    FInnerLine->Assign(*Source.FInnerLine);
    FFrameRaised = Source.FFrameRaised;
    FRaisedWidth = Source.FRaisedWidth;
    FZeigeBild = Source.FZeigeBild;
    FBildAspect = Source.FBildAspect;
    FBildHAusr = Source.FBildHAusr;
    FBildVAusr = Source.FBildVAusr;
    FInnerBild->Assign(*Source.FInnerBild);
    ResetPaths();
}

void TFeldPassepartout::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* pp = dynamic_cast<const TFeldPassepartout*>(&Source))
        CopyFrom(*pp);
}

// True if either the frame or the inner area is filled.
bool TFeldPassepartout::HasFilling() const { return FFrameFill->DoFill() || FInnerFill->DoFill(); }

void TFeldPassepartout::NewFilling(const QString&) {}

void TFeldPassepartout::InvalidateBild() { FInnerBild->Invalidate(); }

void TFeldPassepartout::ResetPaths()
{
    // The forms free the paths the last paint kept.
    FOuterPath = nullptr;
    FInnerPath = nullptr;
    FOuterForm->Invalidate();
    FInnerForm->Invalidate();
}

void TFeldPassepartout::UpdateUsedResources()
{
    FFrameFill->UpdateUsedStruktur();
    FInnerFill->UpdateUsedStruktur();
}

// ----------------------------------------------------------------- painting

void TFeldPassepartout::Paint(TMyGraphics& Graphics)
{
    const GraphicsState state = BeginPaint(Graphics);
    try {
        if (FelderEntwurf) {
            PaintBackdrop(Graphics);
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                                    EntwurfTextBrush.get());
        } else {
            // The vector paint is used while the field is selected without a bitmap, and always
            // while printing; otherwise the cached bitmap is shown. The backdrop is painted after
            // either one.
            if ((IsSelected() && !ShowBitmap()) || DruckAktiv)
                PaintPassepartout(Graphics, RelRect());
            else
                PaintShowBitmap(Graphics);
            PaintBackdrop(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldPassepartout::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    // Draws on the bitmap without the selection and printing test that Paint applies.
    PaintPassepartout(Graphics, RelRect());
}

void TFeldPassepartout::PaintSchatten(TMyGraphics& Graphics)
{
    // Without a shadow type, no path is built.
    if (Schatten().Art() == saKeine)
        return;
    // Before the first paint, or after the paths became void, the outline
    // of the object's rectangle.
    if (!FOuterPath) {
        // Uses the same RelRect as Paint, so a shadow drawn before the first paint matches the
        // later outline.
        FOuterRect = CalcOuterRect(RelRect());
        FOuterPath = FOuterForm->GetFormPath(FOuterRect);
    }
    Schatten().Paint(Graphics, *FOuterPath, Angle());
}

TGPRectF TFeldPassepartout::CalcOuterRect(const TGPRectF& R) const
{
    TGPRectF r = R;
    // Only when a picture is shown with its aspect bound to the outer form is the outer rectangle
    // fitted to the picture, using the stored alignments.
    if (FZeigeBild && FBildAspect == iarÄußere)
        FInnerBild->AlignOutRect(r, FBildHAusr, FBildVAusr);
    return r;
}

TGPRectF TFeldPassepartout::CalcInnerRect(const TGPRectF& Outer) const
{
    TGPRectF r = Outer;
    // Each used line takes 0.8 times its width off every side. Example: outer (0,0,200,100) with
    // an outer line of width 5 gives (4,4,192,92). A relative size of 0.5 then gives
    // (52,27,96,46).
    if (FOuterLine->Used())
        r = Shrunk(r, 0.8f * FOuterLine->Width());
    if (FInnerLine->Used())
        r = Shrunk(r, 0.8f * FInnerLine->Width());
    r = FInnerSize->GetInnerRect(r);
    if (FZeigeBild && FBildAspect == iarInnere)
        FInnerBild->AlignOutRect(r, halCenter, valCenter);
    return r;
}

void TFeldPassepartout::PaintPassepartout(TMyGraphics& Graphics, const TGPRectF& R)
{
    // Held for the whole paint so the destructor cannot free parts in the middle of a render.
    const std::lock_guard<std::mutex> lock(FLock);
    const GraphicsState state = Graphics.Save();
    try {
        // The negative angle matches the rotation DrawFocusRect applies.
        if (Angle() != 0)
            Graphics.RotateTransform(-Angle());
        FOuterRect = CalcOuterRect(R);
        FOuterPath = FOuterForm->GetFormPath(FOuterRect);
        FInnerRect = CalcInnerRect(FOuterRect);
        FInnerPath = FInnerForm->GetFormPath(FInnerRect);
        // The frame path holds the outer and the inner form as separate figures. DrawFocusRect
        // outlines it.
        FFramePath->Reset();
        FFramePath->AddPath(*FOuterPath, false);
        FFramePath->StartFigure();
        FFramePath->AddPath(*FInnerPath, false);

        // The inner fill comes first so the picture and the mat are painted over it.
        if (FInnerFill->DoFill())
            FInnerFill->FillPath(Graphics, FInnerRect, *FInnerPath);
        if (FZeigeBild) {
            // The picture rectangle starts one unit outside the inner rectangle on each side. The
            // picture size rule is applied to that rectangle, and the picture is clipped to the
            // inner form's shape.
            TGPRectF bild = FBildSize->GetInnerRect(Shrunk(FInnerRect, -1));
            if (FBildAspect == iarImage)
                FInnerBild->AlignOutRect(bild, halCenter, valCenter);
            const std::unique_ptr<TGPGraphicsPath> clip = FInnerForm->CreatePath(bild);
            FInnerBild->Paint(Graphics, bild, *clip, false);
        }

        const float outerInset = FOuterLine->Used() ? 0.8f * FOuterLine->Width() : 0.0f;
        const std::unique_ptr<TGPGraphicsPath> mat = FOuterForm->CreatePath(Shrunk(FOuterRect, outerInset));
        const std::unique_ptr<TGPGraphicsPath> cut = FInnerForm->CreatePath(FInnerRect);
        // With the alternate fill mode the inner figure cuts a hole. Only the ring between the
        // inset outer form and the inner form is filled, so the picture stays visible.
        mat->SetFillMode(FillModeAlternate);
        mat->StartFigure();
        mat->AddPath(*cut, false);
        FFrameFill->FillPath(Graphics, FOuterRect, *mat);

        if (FOuterLine->Used())
            FOuterLine->Draw(Graphics, *FOuterForm->CreatePath(Shrunk(FOuterRect, 0.5f * FOuterLine->Width())));
        if (FInnerLine->Used())
            FInnerLine->Draw(Graphics, *FInnerForm->CreatePath(Shrunk(FInnerRect, -0.2f * FInnerLine->Width())));
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldPassepartout::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldBasis::DrawFocusRect(Scaling);
    // Before the first paint the outer rectangle is empty, and scaling by its size would divide by
    // zero.
    if (FOuterRect.Width == 0 || FOuterRect.Height == 0)
        return;
    // A clone keeps the cached frame path in field coordinates for the next call.
    const std::unique_ptr<TGPGraphicsPath> path = FFramePath->Clone();
    const TGPRectF win = WinRect();
    const TGPPointF c(win.X + win.Width / 2, win.Y + win.Height / 2);
    TGPMatrix m;
    // Scale comes first, then the move to the window centre, then the rotation about it. Example:
    // a 300 by 150 window over a 200 by 100 outer rectangle scales by 1.5 both ways.
    m.Scale(win.Width / FOuterRect.Width, win.Height / FOuterRect.Height);
    m.Translate(c.X, c.Y, MatrixOrderAppend);
    if (Angle() != 0)
        m.RotateAt(-Angle(), c, MatrixOrderAppend);
    path->Transform(&m);
    DrawFocusPath(*path);
}

// ------------------------------------------------------------------- record

void TFeldPassepartout::_Write(TWriter& Writer) const
{
    // _Read mirrors this sequence from TFeldBasis::_Read onward. The leading Boolean and type tag
    // are not read there.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftPassepartout));
    TFeldBasis::_Write(Writer);
    FOuterForm->Write(Writer);
    FInnerForm->Write(Writer);
    FInnerSize->Write(Writer);
    FFrameFill->Write(Writer);
    FOuterLine->Write(Writer);
    FInnerLine->Write(Writer);
    // The raised-frame values sit between the lines and the inner fill, and _Read must keep that
    // order.
    Writer.WriteBoolean(FFrameRaised);
    Writer.WriteFloat(FRaisedWidth);
    FInnerFill->Write(Writer);
    FInnerBild->Write(Writer);
    Writer.WriteBoolean(FZeigeBild);
    Writer.WriteInteger(int32_t(FBildAspect));
    Writer.WriteInteger(int32_t(FBildHAusr));
    Writer.WriteInteger(int32_t(FBildVAusr));
    FBildSize->Write(Writer);
}

void TFeldPassepartout::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    FOuterForm->Read(Reader);
    FInnerForm->Read(Reader);
    FInnerSize->Read(Reader);
    FFrameFill->Read(Reader);
    FOuterLine->Read(Reader);
    FInnerLine->Read(Reader);
    FFrameRaised = Reader.ReadBoolean();
    FRaisedWidth = ReadFiniteSingle(Reader);
    FInnerFill->Read(Reader);
    FInnerBild->Read(Reader, LayoutVersion, true, true, true);
    FZeigeBild = Reader.ReadBoolean();
    FBildAspect = TPPImageAspectRatio(ReadOrdinal(Reader, PPImageAspectRatioCount));
    // Alignments are bounded by their last enumerator plus one.
    FBildHAusr = THAlignment(ReadOrdinal(Reader, halRight + 1));
    FBildVAusr = TVAlignment(ReadOrdinal(Reader, valBottom + 1));
    FBildSize->Read(Reader);
    // Read values make the cached paths and picture stale, so both are invalidated before the next
    // paint.
    ResetPaths();
    InvalidateBild();
}
