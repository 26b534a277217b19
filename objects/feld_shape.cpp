/*
 * Draws a text object whose outline is a shape from the shape catalogue, scaled into the object
 * rectangle. PaintShapeForm rebuilds three paths on each paint. The form path lies in the
 * rectangle inset by half the border width, the outer path grows it by the border, and the inner
 * path shrinks it by the text distance. These paths then clip the fill and the text.
 * PaintShapeArea fills and strokes from those paths and is also handed to SchriftInfo as its area
 * painter, so a masking text can cut itself out of the area. The inner-form polygons and fills are
 * copied, written and read here but never drawn.
 */
#include "objects/feld_shape.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygons.h"
#include "text/char_paths.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

namespace {

// Saves the graphics state on construction and restores it in the destructor, so every nested
// block unwinds its clip and transform even on an early return or an exception. It is not
// copyable, so each saved state is restored exactly once.
class TSavedState {
public:
    explicit TSavedState(TMyGraphics& Graphics) : FGraphics(Graphics), FState(Graphics.Save()) {}
    ~TSavedState() { FGraphics.Restore(FState); }
    TSavedState(const TSavedState&) = delete;
    TSavedState& operator=(const TSavedState&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

}  // namespace

// CreateParts has to run first, because SetOuterFill, InnerFill and the area-painter hook depend
// on the parts it builds. The new object gets a border of width 3 and a horizontal inner fill.
TFeldShape::TFeldShape(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY, ftShape)
{
    CreateParts();
    SetCanRotate(true);
    SetDoOuterFill(true);
    SetOuterFill(std::make_unique<TLineInfo>(bfColor1, 0xFFFF7F50, 0xFFBC8F8F, 3.0f));
    InnerFill().Reset(bfHorz, 0xFFEE82EE, 0xFFD8BFD8, true);
}

// The parts are built before AssignShape copies into them. A source that is not a TFeldShape
// passes on only its base values and leaves the CreateParts defaults in place.
TFeldShape::TFeldShape(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, Copy, OffsetX, OffsetY)
{
    CreateParts();
    if (const auto* shape = dynamic_cast<const TFeldShape*>(&Source))
        AssignShape(*shape);
}

TFeldShape::~TFeldShape() = default;

// The default outline is esfFahne1 and the default inner form is esfEllipse. The form path uses
// the winding fill mode, while the outer and inner paths keep the default mode.
void TFeldShape::CreateParts()
{
    FOFPolygons = std::make_unique<TGPExtPolygons>(esfFahne1);
    FIFPolygons = std::make_unique<TGPExtPolygons>(esfEllipse);
    FIFDoOuterFill = true;
    FIFOuterFill = std::make_unique<TLineInfo>(bfColor1, 0xFFBFBF00, 0xFF808000, 1.0f);
    FIFInnerFill = std::make_unique<TFillInfo>(bfToOuter, 0xFF8A2BE2, 0xFF6495ED, true, frtReadFirst);
    FOuterPath = std::make_unique<TGPGraphicsPath>();
    FFormPath = std::make_unique<TGPGraphicsPath>(FillModeWinding);
    FInnerPath = std::make_unique<TGPGraphicsPath>();
    // The hook captures this, so when SchriftInfo paints the area it draws from this object's
    // current paths.
    SchriftInfo().SetDoPaintFlaeche(
        [this](TMyGraphics& Graphics, const TGPRectF& Rect, float Angle) { PaintShapeArea(Graphics, Rect, Angle); });
}

std::unique_ptr<TFeldBasis> TFeldShape::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldShape(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldShape::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldShape(Source, true, OffsetX, OffsetY));
}

// Calls Copy on every part instead of swapping pointers, so each object keeps its own parts. The
// cached paths are then reset so the next paint rebuilds them for the new outline.
void TFeldShape::AssignShape(const TFeldShape& Source)
{
    FOFPolygons->Copy(*Source.FOFPolygons);
    FUseInnerForm = Source.FUseInnerForm;
    FIFPolygons->Copy(*Source.FIFPolygons);
    FIFDoOuterFill = Source.FIFDoOuterFill;
    FIFOuterFill->Copy(*Source.FIFOuterFill);
    FIFInnerFill->Copy(Source.FIFInnerFill.get());
    ResetPaths();
}

void TFeldShape::CopyValues(const TFeldBasis& Source)
{
    TFeldTextBasis::CopyValues(Source);
    if (const auto* shape = dynamic_cast<const TFeldShape*>(&Source))
        AssignShape(*shape);
}

bool TFeldShape::DoPaintFlaeche() const { return false; }

TGPExtShapeForm TFeldShape::OuterForm() const { return FOFPolygons->ClipForm(); }
TGPExtShapeForm TFeldShape::InnerForm() const { return FIFPolygons->ClipForm(); }

// Does nothing when the form is unchanged. Otherwise it puts the single new form in place of the
// polygon list, returns the text rectangle to its standard when the polygons ask for it, and drops
// the laid-out text so it is rebuilt against the new outline.
void TFeldShape::SetOuterForm(TGPExtShapeForm Value)
{
    if (Value == FOFPolygons->ClipForm())
        return;
    FOFPolygons->Clear();
    FOFPolygons->Add(Value);
    if (FOFPolygons->StandardTR())
        FOFPolygons->TextRectStandard();
    ResetTextChars();
}

// Unlike SetOuterForm, this resets only the inner path and leaves the text layout alone.
void TFeldShape::SetInnerForm(TGPExtShapeForm Value)
{
    if (Value == FIFPolygons->ClipForm())
        return;
    FIFPolygons->Clear();
    FIFPolygons->Add(Value);
    FInnerPath->Reset();
}

void TFeldShape::ResetPaths()
{
    FOuterPath->Reset();
    FInnerPath->Reset();
}

void TFeldShape::UpdateUsedResources()
{
    TFeldTextBasis::UpdateUsedResources();
    // The inner form's fill structure is counted as a used resource only while the inner form is
    // in use.
    if (FUseInnerForm)
        FIFInnerFill->UpdateUsedStruktur();
}

void TFeldShape::RemoveImagePathInfos()
{
    TFeldFlaeche::RemoveImagePathInfos();
    FIFInnerFill->RemoveImagePathInfos();
}

bool TFeldShape::CanEditTextRect() const { return TextInfo().CanEditTextRect(); }

// ---------------------------------------------------------- text rectangle

bool TFeldShape::EditTextRectMouseDown(const TGPPointF& MousePos)
{
    // The mouse position is unrotated first, because the text-rectangle handles are tested in the
    // object's unrotated frame.
    const TGPPointF p = UnrotatePoint(MousePos);
    return FOFPolygons->EditTextRectMouseDown(p.X, p.Y);
}

int32_t TFeldShape::EditTextRectMouseMove(const TGPPointF& MousePos)
{
    const TGPPointF p = UnrotatePoint(MousePos);
    return int32_t(FOFPolygons->EditTextRectMouseMove(p.X, p.Y));
}

void TFeldShape::EditTextRectLineMove(const TGPPointF& MousePos)
{
    const TGPPointF p = UnrotatePoint(MousePos);
    // The moved line is limited to the rectangle inside the border. Invalidate then repaints the
    // object.
    FOFPolygons->EditTextRectLineMove(p.X, p.Y, OuterFill().GetInnerRect(RelRect()));
    Invalidate();
}

// Previews the text rectangle while it is being edited. The laid-out text is filled in one solid
// colour inside the text rectangle, and the border's inner rectangle and the polygon handles are
// drawn on top.
void TFeldShape::DrawEditTextRect(TMyGraphics& Graphics, float, bool ShowText)
{
    const TSavedState saved(Graphics);
    BeginPaint(Graphics);
    const TGPRectF inner = OuterFill().GetInnerRect(RelRect());
    const float angle = FldAngle();
    const QString text = Text();
    // Text made only of whitespace is not previewed.
    if (ShowText && !text.trimmed().isEmpty()) {
        const TSavedState textState(Graphics);
        SetTextRect(InsetRectF(FOFPolygons->GetTextRect(inner), Abstand(), Abstand()));
        // The rotation is undone only while the clip is set, so TextRect clips in the unrotated
        // frame. It is then restored, because CreateTextChars applies the angle itself.
        if (angle != 0)
            Graphics.RotateTransform(-angle);
        Graphics.IntersectClip(TextRect());
        if (angle != 0)
            Graphics.RotateTransform(angle);
        TGPGraphicsPath path;
        TGPRectF bounds;
        const auto chars = SchriftInfo().CreateTextChars(Graphics, text, TextRect(), TextFont(), TextInfo(), angle,
                                                         path, RectFCenter(RelRect()), TxtRotCenter(), bounds);
        const TGPSolidBrush blue(0xFF0000FF);
        Graphics.FillPath(&blue, &path);
    }
    // The rectangle and the handles are drawn unrotated. The outer saved state undoes this on
    // return.
    if (angle != 0)
        Graphics.RotateTransform(-angle);
    if (TextRectPen)
        Graphics.DrawRectangle(TextRectPen.get(), inner);
    FOFPolygons->DrawEditTextRect(Graphics, inner);
}

// ----------------------------------------------------------------- painting

void TFeldShape::PaintShapeArea(TMyGraphics& Graphics, const TGPRectF& Rect, float Angle)
{
    // Relies on FOuterPath, FFormPath and FInnerRect as PaintShapeForm last built them, so it must
    // run after that method. With a border, the fill is clipped to the outer path and the border
    // is stroked on the form path. Without a border, Rect is filled inside the outer path, which
    // then equals the form path.
    if (Angle != 0)
        Graphics.RotateTransform(-Angle);
    // The clip narrows to the outline: a masking text painter has cut its
    // text out of the clip already.
    if (DoOuterFill()) {
        const TSavedState saved(Graphics);
        if (InnerFill().DoFill()) {
            const TSavedState fill(Graphics);
            Graphics.SetClip(FOuterPath.get(), CombineModeIntersect);
            InnerFill().FillPath(Graphics, FInnerRect, *FFormPath, OuterFill().LineWidth(),
                                 OuterFill().LineAlignment());
        }
        OuterFill().DrawPath(Graphics, *FFormPath);
    } else if (InnerFill().DoFill()) {
        const TSavedState saved(Graphics);
        Graphics.SetClip(FOuterPath.get(), CombineModeIntersect);
        InnerFill().FillPath(Graphics, Rect, *FOuterPath);
    }
    if (Angle != 0)
        Graphics.RotateTransform(Angle);
}

void TFeldShape::PaintShapeForm(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    // w is the border width. For example, a width of 3 and an Abstand of 2 give a text distance of
    // 5 and a form rectangle inset by 1.5 on each side.
    const float w = DoOuterFill() ? OuterFill().LineWidth() : 0;
    SetTextAbstand(w + Abstand());
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    FInnerRect = InsetRectF(Rect, w / 2, w / 2);
    FOFPolygons->GetPath(*FFormPath, FInnerRect);
    // The paths are emptied first so they hold only this paint's outline.
    FOuterPath->Reset();
    FInnerPath->Reset();
    if (w > 0)
        FOFPolygons->GetOuterPath(*FFormPath, *FOuterPath, FInnerRect, w);
    else
        FOuterPath->AddPath(*FFormPath, false);
    if (TextAbstand() > 0)
        FOFPolygons->GetInnerPath(*FFormPath, *FInnerPath, FInnerRect, TextAbstand());
    else
        FInnerPath->AddPath(*FFormPath, false);

    // A masking text paints no area here. The text painter cuts its mask from the clip and then
    // calls PaintShapeArea through the hook.
    const bool mask = SchriftInfo().TextFuellung() == tfMaske;
    if (!mask)
        PaintShapeArea(Graphics, Rect, 0);
    Graphics.SetClip(FOuterPath.get());
    SetTextRect(InsetRectF(FOFPolygons->GetTextRect(OuterFill().GetInnerRect(Rect)), Abstand(), Abstand()));
    CreateTextChars(Graphics, FInnerPath.get());
    TGPTextCharPaths* chars = TextChars();
    // Without text chars, the masked area would otherwise never be painted.
    if (!chars) {
        // Without a visible text nobody cuts a mask: the area shows whole.
        if (mask)
            PaintShapeArea(Graphics, Rect, 0);
        return;
    }
    // The text is clipped to the outer path and, on top of that, to the inner path. The rotation
    // is put back because PaintTextChars receives Angle itself.
    Graphics.SetClip(FInnerPath.get(), CombineModeIntersect);
    if (Angle() != 0)
        Graphics.RotateTransform(Angle());
    // Deformed text is used only when the outline supports it. If DeformPath fails, no text is
    // painted at all.
    if (TextInfo().TextRichtung() == trDeformiert && FOFPolygons->CanDeform()) {
        TGPGraphicsPath warped;
        if (FOFPolygons->DeformPath(Rect, TextPath(), warped))
            SchriftInfo().PaintTextChars(Graphics, *chars, warped, TextBounds(), Rect, TextRect(), TextFont(),
                                         TextInfo(), Angle(), 0, TGPPointF{0, 0}, 0);
        return;
    }
    SchriftInfo().PaintTextChars(Graphics, *chars, TextPath(), TextBounds(), Rect, TextRect(), TextFont(), TextInfo(),
                                 Angle(), 0, TGPPointF{0, 0}, 0);
}

// In draft mode only the name is drawn. The shape is painted when it is selected without the show
// bitmap, while printing, or when it has text. In every other case the show bitmap is drawn.
void TFeldShape::Paint(TMyGraphics& Graphics)
{
    const TSavedState saved(Graphics);
    BeginPaint(Graphics);
    PaintBackdrop(Graphics);
    if (FelderEntwurf)
        PaintEntwurfName(Graphics);
    else if ((IsSelected() && !ShowBitmap()) || DruckAktiv || !Text().isEmpty())
        PaintShapeForm(Graphics, RelRect());
    else
        PaintShowBitmap(Graphics);
}

// The saved state keeps the clip and rotation that PaintShapeForm leaves on Graphics from reaching
// the caller.
void TFeldShape::PaintOnBitmap(TMyGraphics& Graphics)
{
    TFeldTextBasis::PaintOnBitmap(Graphics);
    const TSavedState saved(Graphics);
    PaintShapeForm(Graphics, RelRect());
}

void TFeldShape::PaintSchatten(TMyGraphics& Graphics)
{
    if (Schatten().Art() == saKeine)
        return;
    // The shadow follows the outline scaled into the full RelRect, without the border inset. It is
    // built in FOuterPath, which the next PaintShapeForm rebuilds.
    FOFPolygons->GetPath(*FOuterPath, RelRect());
    Schatten().Paint(Graphics, *FOuterPath, Angle());
}

void TFeldShape::DrawFocusRect(bool Scaling)
{
    if (!IsSelected())
        return;
    TFeldTextBasis::DrawFocusRect(Scaling);
    const TGPRectF win = WinRect();
    // Builds the outline around the origin with the window rectangle's size, shifts it by the
    // area's BeschnittL and BeschnittO offsets, and then translates it to the window centre.
    // Finally it rotates the outline about that centre by the negated angle.
    TGPRectF r(-win.Width / 2, -win.Height / 2, win.Width, win.Height);
    if (Bereich()) {
        r.X += float(Bereich()->BeschnittL());
        r.Y += float(Bereich()->BeschnittO());
    }
    TGPGraphicsPath path;
    FOFPolygons->GetPath(path, r);
    const TGPPointF c = RectFCenter(win);
    TGPMatrix m;
    m.Translate(c.X, c.Y);
    m.RotateAt(-Angle(), c, MatrixOrderAppend);
    path.Transform(&m);
    DrawFocusPath(path);
}

// ------------------------------------------------------------------- record

void TFeldShape::_Write(TWriter& Writer) const
{
    // A flag and the type tag come before the base record. _Read starts at the base record, so it
    // does not read these two. The remaining fields must stay in the same order as in _Read.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftShape));
    TFeldTextBasis::_Write(Writer);
    FOFPolygons->Write(Writer);
    Writer.WriteBoolean(FUseInnerForm);
    FIFPolygons->Write(Writer);
    Writer.WriteBoolean(FIFDoOuterFill);
    FIFOuterFill->Write(Writer);
    FIFInnerFill->Write(Writer);
}

void TFeldShape::_Read(TReader& Reader)
{
    TFeldTextBasis::_Read(Reader);
    FOFPolygons->Read(Reader, LayoutVersion);
    FUseInnerForm = Reader.ReadBoolean();
    FIFPolygons->Read(Reader, LayoutVersion);
    FIFDoOuterFill = Reader.ReadBoolean();
    FIFOuterFill->Read(Reader);
    FIFInnerFill->Read(Reader);
    // After reading, the cached paths are reset so the next paint builds them from the loaded
    // forms.
    ResetPaths();
}
