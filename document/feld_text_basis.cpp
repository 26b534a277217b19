/*
 * Keeps a layout object's text with its own font, font effects and text layout in parts owned
 * through unique pointers and created by CreateTextParts in both constructors. The laid-out glyph
 * paths are built lazily by CreateTextChars or CreateTextCharsRot, cached in FTextChars and
 * dropped by ResetTextChars, AssignText and _Read. Editing the text path runs in order:
 * EditTextPathMouseMove finds the control point under the mouse and picks the cursor, then
 * EditTextPathMouseDown adds or deletes a point, or EditTextPathPointMove drags it. _Write and
 * _Read handle the fields in the same order.
 */
#include "document/feld_text_basis.h"

#include "base/cursors.h"
#include "base/filer.h"
#include "base/layout_fonts.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/layout_lengths.h"
#include "document/preview_base.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_pen.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/colors.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/line_layout.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

namespace {

// Half the size of a path handle in tenths of a millimetre at one pixel
// per millimetre.
constexpr float CtrlPointSize = 50.0f;

// Restores the drawing state when painting ends, also by an exception.
class TStateGuard {
public:
    // Takes the state returned by BeginPaint and restores it on scope exit, so an early return in
    // Paint still undoes the transform.
    TStateGuard(TMyGraphics& Graphics, GraphicsState State) : FGraphics(Graphics), FState(State) {}
    ~TStateGuard() { FGraphics.Restore(FState); }
    TStateGuard(const TStateGuard&) = delete;
    TStateGuard& operator=(const TStateGuard&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

}  // namespace

TFeldTextBasis::TFeldTextBasis(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY,
                               TFeldType Kind)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY, Kind)
{
    // Must run first, because FFontInfo is null until the parts exist.
    CreateTextParts();
    // The area's font is copied into the own font, but FUseParentFont is true, so TextFont keeps
    // following the area until that flag is cleared.
    if (Bereich)
        FFontInfo->Assign(Bereich->CurrentFontInfo());
    SetAbstand(10.0f);
    FUseParentFont = true;
}

TFeldTextBasis::TFeldTextBasis(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, Copy, OffsetX, OffsetY)
{
    // Fresh parts come first; a source without text leaves them at their defaults, and
    // FUseParentFont stays at its initialiser true.
    CreateTextParts();
    if (const auto* text = dynamic_cast<const TFeldTextBasis*>(&Source))
        AssignText(*text);
}

TFeldTextBasis::~TFeldTextBasis() = default;

void TFeldTextBasis::CreateTextParts()
{
    FFontInfo = std::make_unique<TFontInfo>();
    FSchriftInfo = std::make_unique<TSchriftInfo>();
    FTextInfo = std::make_unique<TTextInfo>();
    FTextPath = std::make_unique<TGPGraphicsPath>();
    FDrawText = true;
}

// FTextRect, FTextAbstand, FTextPath, FTextBounds and FTxtRotCenter are not copied here.
// FTextChars is dropped so the copy lays out its own glyphs.
void TFeldTextBasis::AssignText(const TFeldTextBasis& Source)
{
    FFontInfo->Assign(*Source.FFontInfo);
    FSchriftInfo->Assign(*Source.FSchriftInfo);
    FTextInfo->Assign(*Source.FTextInfo);
    FUseParentFont = Source.FUseParentFont;
    FText = Source.FText;
    SetAbstand(Source.Abstand());
    FDrawText = Source.FDrawText;
    FTextChars.reset();
}

void TFeldTextBasis::CopyValues(const TFeldBasis& Source)
{
    TFeldFlaeche::CopyValues(Source);
    if (const auto* text = dynamic_cast<const TFeldTextBasis*>(&Source))
        AssignText(*text);
}

void TFeldTextBasis::SetText(const QString& Value)
{
    // An equal text returns early, so the inspector is not refreshed.
    if (Value == FText)
        return;
    FText = Value;
    // Any carriage return makes the text multi-line; for example "A\rB" sets it, "AB" clears it.
    FTextInfo->SetMultiLines(Value.contains(QChar('\r')));
    UpdateInspektorNode();
}

// Both arguments are ignored; every record number returns the same text.
QString TFeldTextBasis::GetText(int32_t, bool) const { return FText; }

void TFeldTextBasis::SetHorzAlignment(StringAlignment Alignment)
{
    FTextInfo->SetHorzAlignment(Alignment);
    ResetTextChars();
}

// The show bitmap is freed too, because it was painted from the glyphs being dropped.
void TFeldTextBasis::ResetTextChars()
{
    FTextChars.reset();
    FreeShowBitmap();
}

bool TFeldTextBasis::CanEditTextPath() const { return FTextInfo->CanEditTextPath(); }

const TFontInfo& TFeldTextBasis::ParentFontInfo() const
{
    // Without an area the own font is returned, so TextFont is defined even when FUseParentFont is
    // true.
    return Bereich() ? Bereich()->CurrentFontInfo() : *FFontInfo;
}

const TFontInfo& TFeldTextBasis::TextFont() const { return FUseParentFont ? ParentFontInfo() : *FFontInfo; }

void TFeldTextBasis::SetTextFont(const TFontInfo& Value) { FFontInfo->Assign(Value); }

void TFeldTextBasis::GetUsedFonts(QPainter&)
{
    AddUsedFontInfo(TextFont());
}

void TFeldTextBasis::UpdateUsedResources()
{
    TFeldFlaeche::UpdateUsedResources();
    FSchriftInfo->UpdateUsedResources();
}

// ------------------------------------------------------------ glyph paths

void TFeldTextBasis::CreateTextChars(TMyGraphics& Graphics, const TGPGraphicsPath* FormPath)
{
    // The cache wins; a changed text or font takes effect only after ResetTextChars.
    if (FTextChars)
        return;
    const QString text = GetText(0, false);
    // Blank or whitespace-only text leaves FTextChars null, so every later call tries again.
    if (text.trimmed().isEmpty())
        return;
    // The form layout needs both a form path and the form-filling direction. Otherwise the text is
    // laid out in FTextRect, rotated about the centre of RelRect.
    if (FormPath && FTextInfo->TextRichtung() == trFormFuellung)
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, *FormPath, TextFont(), *FTextInfo,
                                                   FldAngle(), *FTextPath, FTextBounds);
    else
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, TextFont(), *FTextInfo, FldAngle(),
                                                   *FTextPath, RectFCenter(RelRect()), FTxtRotCenter, FTextBounds);
}

void TFeldTextBasis::CreateTextCharsRot(TMyGraphics& Graphics, const TGPGraphicsPath*, float TxtRotate)
{
    if (FTextChars)
        return;
    QString text = GetText(0, false);
    if (text.trimmed().isEmpty())
        return;
    // Only a vertical text that fits on one line is split into one character per line; multi-line
    // vertical text keeps its own breaks.
    if (FTextInfo->TextRichtung() == trSenkrecht && FTextInfo->OnlyOneLine(text))
        text = CharsToLines(text);
    FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, TextFont(), *FTextInfo, FldAngle(),
                                               TxtRotate, *FTextPath, RectFCenter(RelRect()), FTxtRotCenter,
                                               FTextBounds);
}

// --------------------------------------------------------- path editing

TGPPointF TFeldTextBasis::TextPathPoint(const TGPPointF& MousePos) const { return UnrotatePoint(MousePos); }

void TFeldTextBasis::Repaint()
{
    // Without a preview nothing is invalidated.
    if (Preview())
        Preview()->InvalidateRect(WinRect());
}

int32_t TFeldTextBasis::EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    const TGPPointF p = TextPathPoint(MousePos);
    // The handle size shrinks as the view zooms in. At 2 pixels per unit, scale is 20 and the hit
    // tolerance is 50 / 20 = 2.5.
    const double scale = Preview() ? Preview()->PixelsPerUnit() * 10 : 1;
    // The found index is kept for the following MouseDown and PointMove calls.
    FAktCtrlPoint = FTextInfo->FindCtrlPoint(p, FTextRect, float(CtrlPointSize / scale));
    // Indices 0 and -1 get the vertical pointer on every path type, before the type is checked.
    if (FAktCtrlPoint == 0 || FAktCtrlPoint == -1)
        return crVertCtrlPtr;
    // Paths other than curves can only move points: an index of 1 or more shows the move pointer,
    // anything else shows none.
    if (FTextInfo->TextPfadTyp() != tptKurve)
        return FAktCtrlPoint >= 1 ? crMoveCtrlPtr : 0;
    if (FAktCtrlPoint >= 1) {
        // Deletion is offered only when the curve has at least four points, matching the check in
        // EditTextPathMouseDown.
        if (DelPoint && FTextInfo->CurvePts().size() >= 4)
            return crDelCtrlPtr;
        return crMoveCtrlPtr;
    }
    // Reached only with an index below -1, so an add is offered only between points that lie on
    // the curve.
    if (AddPoint && FTextInfo->CurveIsHit(p, FTextRect))
        return crAddCtrlPtr;
    return 0;
}

bool TFeldTextBasis::EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    const TGPPointF p = TextPathPoint(MousePos);
    // Adds only when the last mouse move stored -2, which is also the value before any move.
    if (AddPoint && FAktCtrlPoint == -2) {
        FTextInfo->PointAdd(p, FTextRect);
        Repaint();
        return true;
    }
    // Only a curve loses points, and only while three stay, as the cursor
    // shows; the other kinds keep their fixed number of points.
    if (DelPoint && FAktCtrlPoint >= 1 && FTextInfo->TextPfadTyp() == tptKurve &&
        FTextInfo->CurvePts().size() >= 4) {
        FTextInfo->PointDel(FAktCtrlPoint);
        Repaint();
        return true;
    }
    return false;
}

// Index 0, -1 and any index of 1 or more are dragged; only values below -1 are ignored.
void TFeldTextBasis::EditTextPathPointMove(const TGPPointF& MousePos)
{
    if (FAktCtrlPoint < -1)
        return;
    FTextInfo->PointMove(TextPathPoint(MousePos), FTextRect, FAktCtrlPoint);
    Repaint();
}

void TFeldTextBasis::DrawEditTextPath(TMyGraphics& Graphics, float Scale, bool ShowText)
{
    TStateGuard guard(Graphics, BeginPaint(Graphics));
    // The edit frame uses the inner rectangle, while the handles below use the full FTextRect.
    TGPRectF r = FTextRect;
    AdjustInnerRect(r);
    const float angle = FldAngle();
    const QString text = GetText(0, false);
    if (ShowText && !text.trimmed().isEmpty()) {
        // A nested save, so the clip and the preview's transforms are undone before the frame is
        // drawn.
        const GraphicsState state = Graphics.Save();
        // The clip is set in unrotated coordinates, then the rotation is restored for the text.
        if (angle != 0)
            Graphics.RotateTransform(-angle);
        Graphics.IntersectClip(r);
        if (angle != 0)
            Graphics.RotateTransform(angle);
        TGPGraphicsPath path;
        TGPRectF bounds;
        // The preview glyphs are built into local objects, so the cached FTextChars, FTextPath and
        // FTextBounds stay untouched.
        const auto chars = FSchriftInfo->CreateTextChars(Graphics, text, r, TextFont(), *FTextInfo, angle, path,
                                                         RectFCenter(RelRect()), FTxtRotCenter, bounds);
        const TGPPen pen(ColorToARGB(clBlue), 1);
        Graphics.DrawPath(&pen, &path);
        Graphics.Restore(state);
    }
    // Turns back so the frame and handles are drawn in the object's unrotated frame.
    if (angle != 0)
        Graphics.RotateTransform(-angle);
    if (TextRectPen)
        Graphics.DrawRectangle(TextRectPen.get(), r);
    // The handle size follows the view scale; at Scale 2 it is 25.
    FTextInfo->DrawPath(Graphics, FTextRect, CtrlPointSize / Scale);
}

void TFeldTextBasis::DrawFocusRect(bool Scaling)
{
    // Unselected objects draw no focus at all, not even the area's frame.
    if (!IsSelected())
        return;
    TFeldFlaeche::DrawFocusRect(Scaling);
    if (!FDrawText)
        return;
    // A clone, so the cached text path keeps its coordinates.
    auto path = FTextPath->Clone();
    const TGPPointF c = RectFCenter(WinRect());
    TGPMatrix m;
    m.Translate(c.X, c.Y);
    // Translates to the centre of WinRect, then rotates about that centre by OldAngle minus Angle.
    // This shows the text outline at its old angle while the object turns.
    m.RotateAt(OldAngle() - Angle(), c, MatrixOrderAppend);
    path->Transform(&m);
    DrawFocusPath(*path);
}

// ----------------------------------------------------------------- painting

void TFeldTextBasis::PaintText(TMyGraphics&, const TGPRectF&, const TGPRectF&) {}

void TFeldTextBasis::Paint(TMyGraphics& Graphics)
{
    // Without text drawing the area and backdrop are skipped too.
    if (!FDrawText)
        return;
    TStateGuard guard(Graphics, BeginPaint(Graphics));
    PaintBackdrop(Graphics);
    PaintFlaeche(Graphics, RelRect(), Angle());
    // In sketch mode the kind's name replaces the text.
    if (FelderEntwurf) {
        PaintEntwurfName(Graphics);
        return;
    }
    TGPRectF t = RelRect();
    AdjustInnerRect(t);
    PaintText(Graphics, RelRect(), t);
}

// Unlike Paint, this checks neither FDrawText nor sketch mode, so the text is always painted onto
// the bitmap.
void TFeldTextBasis::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    TGPRectF t = RelRect();
    AdjustInnerRect(t);
    PaintText(Graphics, RelRect(), t);
}

// ------------------------------------------------------------------- record

void TFeldTextBasis::_Write(TWriter& Writer) const
{
    // The order of the writes must match _Read exactly.
    TFeldFlaeche::_Write(Writer);
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
    FSchriftInfo->Write(Writer);
    Writer.WriteString(FText);
    Writer.WriteFloat(Abstand());
    FTextInfo->Write(Writer);
}

void TFeldTextBasis::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    FFontInfo->Read(Reader);
    FUseParentFont = Reader.ReadBoolean();
    FSchriftInfo->Read(Reader);
    SetText(Reader.ReadString());
    // The distance is read through ReadFloatInRange with the bounds -MaxLayoutLength and
    // MaxLayoutLength.
    SetAbstand(float(ReadFloatInRange(Reader, -MaxLayoutLength, MaxLayoutLength)));
    FTextInfo->Read(Reader);
    // A stored line height of 0 is replaced by the font's GetOldLineHeight.
    if (FTextInfo->Zeilenhoehe() == 0)
        FTextInfo->SetZeilenhoehe(FFontInfo->GetOldLineHeight());
    // SetText does not drop the glyph cache, so it is dropped here after all fields are read.
    FTextChars.reset();
}
