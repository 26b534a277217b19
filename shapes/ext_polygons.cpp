/*
 * Keeps one shape as a list of outlines in the unit square and builds it from a form (a registered
 * builder for composite forms, else one outline from the alter values), from a relative rectangle
 * or from a path. Rotation, mirroring, paths and the bitmap path go to every outline in list
 * order, while text warp and the inner rectangle come from outline 0. FCurrent, FSelMode and the
 * parent of the alter values follow SelectPolygon, which must run with nullptr before outlines are
 * freed. The text rectangle is held as fractions of the inner rectangle; an edge drag needs
 * SetFrameRect, then EditTextRectMouseDown, then EditTextRectLineMove. Read and Write use the same
 * field order.
 */
#include "shapes/ext_polygons.h"

#include "shapes/outline_editor.h"

#include "base/filer.h"
#include "drawing/gp_paths.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/exceptions.h"
#include "shapes/text_warp.h"

#include <cmath>

namespace {

// Flatness of the outline step that leaves only the inset's boundary.
constexpr float InnerOutlineFlatness = 0.25f;
// Smallest size in bytes of an outline record: eleven values (five Floats,
// the deform kind, four list counts, the part count) of at least two bytes.
constexpr int64_t MinOutlineRecordBytes = 22;
// Edge drag of the text rectangle: grip distance and smallest size.
constexpr float FrameTolerance = 3;
// FrameTolerance is compared with pointer positions in the absolute frame rectangle, while
// MinTextRectSize is a fraction of the inner rectangle, the units EditTextRectLineMove converts
// to.
constexpr float MinTextRectSize = 0.1f;

// The composite forms warped, inset and outset outline by outline.
bool InListA(int Form)
{
    // The excluded range follows the enum order from esfSiebenRauten to esfForm21, so a form
    // inserted between them changes the result.
    return ShapeFormKind(Form) == TShapeFormKind::Composite && !(Form >= esfSiebenRauten && Form <= esfForm21);
}

// Forms whose text warp is refused whatever their outlines say.
bool NoDeform(int Form)
{
    // Every composite form is refused, plus the range esfBlaetter01 to esfGalaxie02 by enum order.
    return ShapeFormKind(Form) == TShapeFormKind::Composite || (Form >= esfBlaetter01 && Form <= esfGalaxie02);
}

// Twice the signed area of a closed polygon; negative for the holes of an
// outline, which run counter-clockwise on the page.
double SignedArea2(const std::vector<TGPPointF>& Points)
{
    // Shoelace sum in double: for the square 0,0 1,0 1,1 0,1 the terms are 0, 1, 1 and 0, giving
    // 2, twice the area of 1, positive for that order, which runs clockwise with y pointing down.
    // An empty list gives 0.
    double a = 0;
    for (size_t i = 0, n = Points.size(); i < n; ++i) {
        const TGPPointF& u = Points[i];
        // The modulo wraps the last point back to the first, closing the polygon.
        const TGPPointF& v = Points[(i + 1) % n];
        a += double(u.X) * v.Y - double(v.X) * u.Y;
    }
    return a;
}

// The inner contour at the distance Space of a path of several figures:
// the first hole of the widened path that lies inside the path's first
// figure, the outline that carries the form's text rectangle. The contours
// come in the order of their geometry, so the second one may as well be a
// hole of another figure (a small piece above the form). Nothing when the
// distance closes the first figure's inside.
void FirstFigureInnerContour(const TGPGraphicsPath& Path, TGPGraphicsPath& InnerPath, float Space)
{
    TGPGraphicsPath first;
    bool closed = false;
    // Only the first subpath is taken; it is closed and given the path's fill mode so IsVisible
    // below tests its inside by the same rule as the whole path.
    TGPGraphicsPathIterator(&Path).NextSubpath(&first, closed);
    first.CloseFigure();
    first.SetFillMode(Path.GetFillMode());
    auto widened = Path.Clone();
    // A pen of its own: the zoom thread builds these contours too.
    const TGPPen pen(0xFF000000, Space);
    // Widening then outlining leaves only the boundary of the stroked band, with no inner
    // crossings, so each subpath is one contour of the band.
    widened->Widen(&pen, nullptr, InnerOutlineFlatness);
    widened->Outline(nullptr, InnerOutlineFlatness);
    TGPGraphicsPathIterator contours(widened.get());
    TGPGraphicsPath contour;
    // InnerPath is emptied first, so when no contour matches it comes back empty.
    InnerPath.Reset();
    while (contours.NextSubpath(&contour, closed) > 0) {
        const std::vector<TGPPointF>& points = contour.Points();
        // A contour needs three points to enclose area; a negative sum marks a hole, and a first
        // point inside the first figure picks the hole belonging to it. The first match ends the
        // search.
        if (points.size() >= 3 && SignedArea2(points) < 0 && first.IsVisible(points[0].X, points[0].Y)) {
            InnerPath.AddPath(contour, false);
            return;
        }
    }
}

float Fraction(double Value)
{
    // Alter values are percentages: 25 becomes 0.25.
    return static_cast<float>(Value / 100);
}

}  // namespace

// ---------------------------------------------------------------- construction

TGPExtPolygons::TGPExtPolygons() : FPolygonInfos(std::make_unique<TGPExtPolygonInfos>()) {}

TGPExtPolygons::TGPExtPolygons(TGPExtShapeForm ClipForm) : TGPExtPolygons()
{
    // TextRectFromFirstOutline reads outline 0, so Add must leave at least one outline.
    Add(ClipForm);
    TextRectFromFirstOutline();
}

TGPExtPolygons::TGPExtPolygons(TReader& Reader, int Version) : TGPExtPolygons()
{
    // Read refills an empty record through Add; the text rectangle read from the stream is then
    // replaced by the first outline's inner rectangle.
    Read(Reader, Version);
    TextRectFromFirstOutline();
}

TGPExtPolygons::TGPExtPolygons(const TGPExtPolygons& Source) : TGPExtPolygons()
{
    // Delegating first creates FPolygonInfos, which Copy assigns into.
    Copy(Source);
}

TGPExtPolygons::~TGPExtPolygons()
{
    // Each of these pointers that names this shape is cleared so none is left naming a destroyed
    // object.
    if (ActiveShape == this)
        ActiveShape = nullptr;
    if (RotatingShape == this)
        RotatingShape = nullptr;
    if (MenuShape == this)
        MenuShape = nullptr;
    // FPolygons is declared after FPolygonInfos and so is destroyed first; detaching the alter
    // values here keeps their parent from naming a freed outline.
    FPolygonInfos->SetParent(nullptr);
}

void TGPExtPolygons::TextRectFromFirstOutline()
{
    // Items(0) needs at least one outline.
    FTextRect = FPolygons.Items(0)->InnerRect();
}

// ---------------------------------------------------------------- composite builders

std::array<TCompositeFormBuilder, ShapeFormCount>& TGPExtPolygons::CompositeTable()
{
    // A function-local static exists on first use, so registrations from other files' static
    // initialisers find it ready; every entry starts null.
    static std::array<TCompositeFormBuilder, ShapeFormCount> table{};
    return table;
}

void TGPExtPolygons::RegisterCompositeFormBuilder(TGPExtShapeForm Form, TCompositeFormBuilder Builder)
{
    // Only composite forms have a slot in the table; any other number raises before indexing.
    if (ShapeFormKind(Form) != TShapeFormKind::Composite)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(int(Form)));
    CompositeTable()[Form] = Builder;
}

TCompositeFormBuilder TGPExtPolygons::CompositeFormBuilder(int Form)
{
    // Non-composite and unregistered composite forms both give null, which makes Add build a
    // single outline.
    if (ShapeFormKind(Form) != TShapeFormKind::Composite)
        return nullptr;
    return CompositeTable()[size_t(Form)];
}

// ---------------------------------------------------------------- forms and outlines

void TGPExtPolygons::SetClipForm(TGPExtShapeForm Value)
{
    // Reselecting the current form keeps the outlines and any edits made to them.
    if (Value == FClipForm)
        return;
    // Clear empties the list, so Add takes Value as the form without turning the shape into a user
    // form.
    Clear();
    Add(Value);
}

void TGPExtPolygons::SetUserForm()
{
    // Listeners hear of the change only when the form actually becomes a user form.
    if (FClipForm == esfUserForm)
        return;
    FClipForm = esfUserForm;
    if (FOnClipFormChanged)
        FOnClipFormChanged(this, esfUserForm);
}

void TGPExtPolygons::SelectPolygon(TGPExtPolygon* Outline)
{
    // The previous outline leaves selection mode first, so at most one outline is marked.
    if (FCurrent)
        FCurrent->SetSelMode(esmSelNone);
    FCurrent = Outline;
    FPolygonInfos->SetParent(Outline);
    if (!Outline) {
        FSelMode = esmSelNone;
        return;
    }
    // Selecting an outline steps the mode: from none to all, from all or edit to one; one stays
    // one. Selecting twice in a row thus goes none, all, one.
    switch (FSelMode) {
    case esmSelNone:
        FSelMode = esmSelAll;
        break;
    case esmSelAll:
    case esmSelEdit:
        FSelMode = esmSelOne;
        break;
    case esmSelOne:
        break;
    }
    Outline->SetSelMode(FSelMode);
}

void TGPExtPolygons::AppendOutline(std::unique_ptr<TGPExtPolygon> Outline)
{
    // FCurrent is taken before the move, after which Outline is empty.
    FCurrent = Outline.get();
    FPolygons.Add(std::move(Outline));
}

TGPExtPolygon& TGPExtPolygons::NewOutline()
{
    AppendOutline(std::make_unique<TGPExtPolygon>(this));
    return *FCurrent;
}

void TGPExtPolygons::Add(TGPExtShapeForm ClipForm)
{
    // The first outline gives the shape its form; adding to a non-empty shape makes it a user form
    // and notifies listeners.
    if (FPolygons.Count() > 0)
        SetUserForm();
    else
        FClipForm = ClipForm;
    if (const TCompositeFormBuilder builder = CompositeFormBuilder(ClipForm)) {
        // The builder appends its own outlines through NewOutline and sets TextAllowed, leaving
        // FCurrent on the last one.
        builder(*this);
    } else {
        const TGPExtPolygonInfos& infos = *FPolygonInfos;
        float v[4];
        // Symmetric alter values use AltValue on all four sides, e.g. 30 gives 0.3 each; otherwise
        // each side has its own value.
        if (infos.Symetrisch())
            v[0] = v[1] = v[2] = v[3] = Fraction(infos.AltValue());
        else {
            v[0] = Fraction(infos.AltValue1());
            v[1] = Fraction(infos.AltValue2());
            v[2] = Fraction(infos.AltValue3());
            v[3] = Fraction(infos.AltValue4());
        }
        AppendOutline(std::make_unique<TGPExtPolygon>(this, ClipForm, v[0], v[1], v[2], v[3]));
        // Text is allowed only when the new outline's inner rectangle has a positive width.
        FTextAllowed = FCurrent->InnerRect().Width > 0;
    }
    FHitAnchor = 255;
    // FCurrent is the outline just added, so the selection moves to it.
    SelectPolygon(FCurrent);
}

void TGPExtPolygons::Add(const TGPRectF& RelRect)
{
    // A rectangle always turns the shape into a user form, even as the first outline.
    SetUserForm();
    AppendOutline(std::make_unique<TGPExtPolygon>(this, RelRect));
    FHitAnchor = 255;
    SelectPolygon(FCurrent);
}

void TGPExtPolygons::AddFromPath(TGPGraphicsPath& SourcePath)
{
    SetUserForm();
    TGPRectF bounds;
    SourcePath.GetBounds(bounds);
    // Zero width or height would divide by zero, so such a path is left as it is. Otherwise, with
    // bounds 10,20,50,100, the point 60,120 ends at 1,1.
    if (bounds.Width != 0 && bounds.Height != 0) {
        TGPMatrix matrix;
        matrix.Scale(1 / bounds.Width, 1 / bounds.Height);
        matrix.Translate(-bounds.X, -bounds.Y);
        SourcePath.Transform(&matrix);
    }
    const std::vector<TGPPointF>& points = SourcePath.Points();
    const std::vector<uint8_t>& types = SourcePath.Types();
    const int n = int(points.size());
    int i = 0;
    while (i < n) {
        const int end = FigureEnd(types, i);
        // FigureEnd gives the index past the figure's last point, whose close flag tells whether
        // the figure is closed.
        if (!(types[size_t(end - 1)] & PathPointTypeCloseSubpath)) {
            i = end;
            continue;  // open figures do not become outlines
        }
        auto outline = std::make_unique<TGPExtPolygon>(this);
        const TGPPointF start = points[size_t(i)];
        int runStart = i;
        // Consecutive runs share their joining point, so each run starts where the previous ended
        // and count includes both ends.
        while (runStart < end - 1) {
            const int runEnd = RunEnd(types, runStart, end);
            const int count = runEnd - runStart + 1;
            // The type of a segment sits on its last point, the run's first point being the
            // previous run's end or the figure start.
            if ((types[size_t(runEnd)] & PathPointTypePathTypeMask) == PathPointTypeBezier)
                outline->AddBeziers(&points[size_t(runStart)], count);
            else
                outline->AddLines(&points[size_t(runStart)], count, false);
            runStart = runEnd;
        }
        const TGPPointF last = points[size_t(end - 1)];
        // When the figure does not end at its start, an explicit line closes the loop of parts;
        // equal points add no zero-length part.
        if (last.X != start.X || last.Y != start.Y)
            outline->AddLine(last, start);
        outline->CloseFigure();
        AppendOutline(std::move(outline));
        // Unlike Add, no outline is selected here; FCurrent is left on the last appended outline.
        i = end;
    }
}

void TGPExtPolygons::Clear()
{
    // Deselecting before freeing keeps FCurrent and the alter values' parent from naming freed
    // outlines.
    SelectPolygon(nullptr);
    FHitAnchor = 255;
    FPolygons.Clear();
    FPartIdx = -1;
}

TGPExtAlterValues TGPExtPolygons::GetAlterValues() const
{
    // Only these rounded-rectangle and concave or convex forms have alter values; eavSymetric is
    // never returned here.
    switch (FClipForm) {
    case esfRoundRect:
    case esfInvRoundRect:
        return eavCorners;
    case esfRoundRect1:
        return eavTL_BR;
    case esfRoundRect2:
        return eavTR_BL;
    case esfRectHKoncav:
    case esfRectHKonvex:
        return eavLeftRight;
    case esfRectVKoncav:
    case esfRectVKonvex:
        return eavTopBottom;
    case esfRectKoncav:
    case esfRectKonvex:
        return eavSides;
    default:
        return eavNone;
    }
}

void TGPExtPolygons::BlowUp()
{
    // Minima start at 1 and maxima at 0, the unit square's far sides, so points within it replace
    // them.
    float minX = 1, maxX = 0, minY = 1, maxY = 0;
    for (const TGPExtPolygon* outline : FPolygons.List())
        outline->AddToBounds(minX, maxX, minY, maxY);
    // Example: a union from 0.2 to 0.6 gives w 0.4, and normalising stretches it to fill 0 to 1.
    // Without outlines w and h end at -1 but nothing is normalised.
    const float w = maxX - minX;
    const float h = maxY - minY;
    for (TGPExtPolygon* outline : FPolygons.List())
        outline->NormalizeTo(minX, minY, w, h);
}

void TGPExtPolygons::Rotate(float Angle)
{
    for (TGPExtPolygon* outline : FPolygons.List())
        outline->Rotate(Angle);
}

void TGPExtPolygons::SpiegelnHorz()
{
    for (TGPExtPolygon* outline : FPolygons.List())
        outline->SpiegelnHorz();
}

void TGPExtPolygons::SpiegelnVert()
{
    for (TGPExtPolygon* outline : FPolygons.List())
        outline->SpiegelnVert();
}

void TGPExtPolygons::ZoomChanged(float Scale)
{
    FScale = Scale;
    // Only the current outline's path is rebuilt for the new scale.
    if (FCurrent)
        FCurrent->UpdatePath(Scale);
}

void TGPExtPolygons::Copy(const TGPExtPolygons& Source)
{
    // Self-copy would free the outlines it is about to read.
    if (&Source == this)
        return;
    // The selection, editor state, FNewObject and the OnClipFormChanged handler are not taken from
    // Source.
    FClipForm = Source.FClipForm;
    FPolygonInfos->Assign(*Source.FPolygonInfos);
    FScale = Source.FScale;
    FClipBkGrd = Source.FClipBkGrd;
    FTextAllowed = Source.FTextAllowed;
    FTextRect = Source.FTextRect;
    FStandardTR = Source.FStandardTR;
    // The current outline and the alter values' parent must not outlive the
    // outlines freed here.
    SelectPolygon(nullptr);
    FPolygons.Clear();
    for (const TGPExtPolygon* outline : Source.FPolygons.List())
        FPolygons.Add(std::make_unique<TGPExtPolygon>(this, *outline));
}

// ---------------------------------------------------------------- paths

void TGPExtPolygons::GetPath(TGPGraphicsPath& Path, const TGPRectF& TargetRect) const
{
    // Reset keeps earlier figures out; AddToPath appends each outline in list order.
    Path.Reset();
    AddToPath(Path, TargetRect);
}

void TGPExtPolygons::AddToPath(TGPGraphicsPath& Path, const TGPRectF& TargetRect) const
{
    for (const TGPExtPolygon* outline : FPolygons.List())
        outline->AddPath(Path, TargetRect);
}

void TGPExtPolygons::GetBitmapPath(TGPGraphicsPath& FillPath, int BmpWidth, int BmpHeight) const
{
    for (const TGPExtPolygon* outline : FPolygons.List())
        outline->DrawToBitmap(FillPath, BmpWidth, BmpHeight);
}

void TGPExtPolygons::GetInnerPath(TGPGraphicsPath& Path, TGPGraphicsPath& InnerPath, const TGPRectF& OutRect,
                                  float Space) const
{
    // Forms in InListA are inset outline by outline; other composite forms take the first figure's
    // inner contour from the caller's Path; simple forms inset the whole path.
    if (InListA(FClipForm)) {
        for (const TGPExtPolygon* outline : FPolygons.List())
            outline->GetInnerPath(InnerPath, OutRect, Space);
    } else if (ShapeFormKind(FClipForm) == TShapeFormKind::Composite) {
        // This branch empties InnerPath before adding, whereas the per-outline branch appends to
        // it.
        FirstFigureInnerContour(Path, InnerPath, Space);
    } else {
        GetInnerOffsetPath(Path, InnerPath, Space, false);
    }
    // The final Outline flattens the result and merges overlapping contours into one boundary.
    InnerPath.Outline(nullptr, InnerOutlineFlatness);
}

void TGPExtPolygons::GetOuterPath(TGPGraphicsPath& Path, TGPGraphicsPath& OuterPath, const TGPRectF& OutRect,
                                  float Space) const
{
    // Composite forms are offset outline by outline; simple forms offset the whole path.
    if (ShapeFormKind(FClipForm) == TShapeFormKind::Composite) {
        for (const TGPExtPolygon* outline : FPolygons.List())
            outline->GetOuterPath(OuterPath, OutRect, Space);
    } else {
        GetOuterOffsetPath(Path, OuterPath, Space, false);
    }
}

// ---------------------------------------------------------------- text warp

bool TGPExtPolygons::CanDeform() const
{
    // The form's refusal wins over what outline 0 says; an empty shape cannot deform.
    if (NoDeform(FClipForm))
        return false;
    return FPolygons.Count() > 0 && FPolygons.Items(0)->DeformKind() != edkNone;
}

bool TGPExtPolygons::DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath& SourcePath,
                                TGPGraphicsPath& OutPath) const
{
    // For these forms OutPath is left untouched and false tells the caller no warp was made.
    if (InListA(FClipForm))
        return false;
    // With no outline the text passes through unchanged, yet false still reports no warp.
    if (FPolygons.Count() == 0) {
        OutPath.Reset();
        OutPath.AddPath(SourcePath, false);
        return false;
    }
    return FPolygons.Items(0)->DeformPath(OutRect, SourcePath, OutPath);
}

// ---------------------------------------------------------------- text rectangle

TGPRectF TGPExtPolygons::GetInnerRect() const
{
    // Reads outline 0, so the shape needs an outline.
    return FPolygons.Items(0)->InnerRect();
}

TGPRectF TGPExtPolygons::GetInnerRect(const TGPRectF& InnerRect) const
{
    return FPolygons.Items(0)->GetInnerRect(InnerRect);
}

TGPRectF TGPExtPolygons::GetTextRect(const TGPRectF& InnerRect) const
{
    // FTextRect is a fraction of InnerRect: 0.1,0.2,0.5,0.5 in 100,50,200,100 gives 120,70,100,50.
    return {static_cast<float>(InnerRect.X + double(FTextRect.X) * InnerRect.Width),
            static_cast<float>(InnerRect.Y + double(FTextRect.Y) * InnerRect.Height),
            static_cast<float>(double(FTextRect.Width) * InnerRect.Width),
            static_cast<float>(double(FTextRect.Height) * InnerRect.Height)};
}

void TGPExtPolygons::TextRectCenter()
{
    TextRectCenterH();
    TextRectCenterV();
}

void TGPExtPolygons::TextRectCenterH()
{
    const TGPRectF i = GetInnerRect();
    // Centred in the inner rectangle, both in unit coordinates: inner X 0.1 and width 0.8 with
    // text width 0.4 give X 0.3.
    FTextRect.X = static_cast<float>(i.X + double(i.Width) / 2 - double(FTextRect.Width) / 2);
    // Each of these manual changes clears the standard flag, which TextRectStandard sets again.
    FStandardTR = false;
}

void TGPExtPolygons::TextRectCenterV()
{
    const TGPRectF i = GetInnerRect();
    FTextRect.Y = static_cast<float>(i.Y + double(i.Height) / 2 - double(FTextRect.Height) / 2);
    FStandardTR = false;
}

void TGPExtPolygons::TextRectOuter()
{
    // 0,0,1,1 maps through GetTextRect onto the whole rectangle passed there.
    FTextRect = {0, 0, 1, 1};
    FStandardTR = false;
}

void TGPExtPolygons::TextRectStandard()
{
    FTextRect = GetInnerRect();
    FStandardTR = true;
}

void TGPExtPolygons::TextRectToLeft()
{
    const TGPRectF i = GetInnerRect();
    // The right edge stays put: text X 0.3, width 0.4 and inner X 0.1 give width 0.6 at X 0.1,
    // still ending at 0.7.
    FTextRect.Width = static_cast<float>(double(FTextRect.Width) + FTextRect.X - i.X);
    FTextRect.X = i.X;
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToTop()
{
    const TGPRectF i = GetInnerRect();
    FTextRect.Height = static_cast<float>(double(FTextRect.Height) + FTextRect.Y - i.Y);
    FTextRect.Y = i.Y;
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToRight()
{
    const TGPRectF i = GetInnerRect();
    // The left edge stays; the right edge moves to the inner rectangle's right.
    FTextRect.Width = static_cast<float>(double(i.X) + i.Width - FTextRect.X);
    FStandardTR = false;
}

void TGPExtPolygons::TextRectToBottom()
{
    const TGPRectF i = GetInnerRect();
    FTextRect.Height = static_cast<float>(double(i.Y) + i.Height - FTextRect.Y);
    FStandardTR = false;
}

void TGPExtPolygons::SetFrameRect(const TGPRectF& InnerRect)
{
    // The hit tests of the drag work on this absolute rectangle, so it must be set before
    // EditTextRectMouseDown.
    FFrameRect = GetTextRect(InnerRect);
}

bool TGPExtPolygons::EditTextRectMouseDown(float MouseX, float MouseY)
{
    const TGPRectF& f = FFrameRect;
    FFrameHit = efhNone;
    // Within the frame's height the left edge is tried before the right; the top and bottom tests
    // run afterwards and override, so a corner grabs the horizontal edge.
    if (f.Y <= MouseY && MouseY <= f.Y + f.Height) {
        if (std::fabs(MouseX - f.X) <= FrameTolerance)
            FFrameHit = efhLeft;
        else if (std::fabs(MouseX - (f.X + f.Width)) <= FrameTolerance)
            FFrameHit = efhRight;
    }
    if (f.X <= MouseX && MouseX <= f.X + f.Width) {
        if (std::fabs(MouseY - f.Y) <= FrameTolerance)
            FFrameHit = efhTop;
        else if (std::fabs(MouseY - (f.Y + f.Height)) <= FrameTolerance)
            FFrameHit = efnBottom;
    }
    return FFrameHit != efhNone;
}

TCursor TGPExtPolygons::EditTextRectMouseMove(float MouseX, float MouseY) const
{
    const TGPRectF& f = FFrameRect;
    // Here the vertical edges are tested first, so a corner returns crHSplit.
    if (f.Y <= MouseY && MouseY <= f.Y + f.Height &&
        (std::fabs(MouseX - f.X) <= FrameTolerance || std::fabs(MouseX - (f.X + f.Width)) <= FrameTolerance))
        return crHSplit;
    if (f.X <= MouseX && MouseX <= f.X + f.Width &&
        (std::fabs(MouseY - f.Y) <= FrameTolerance || std::fabs(MouseY - (f.Y + f.Height)) <= FrameTolerance))
        return crVSplit;
    return crDefault;
}

namespace {

// The leading edge (left or top) dragged to Pos: it stays inside 0 and
// keeps the minimum size before the trailing edge.
void DragLeadingEdge(float& Start, float& Size, float Pos)
{
    // limit keeps the trailing edge fixed and at least MinTextRectSize away: Start 0.2, Size 0.5
    // and Pos 0.8 give limit 0.6, so Start 0.6 and Size 0.1; Pos -0.1 gives Start 0 and Size 0.7.
    const float limit = static_cast<float>(double(Start) + Size - MinTextRectSize);
    float a = Pos;
    if (Pos < 0)
        a = 0;
    else if (Pos > limit)
        a = limit;
    Size = static_cast<float>(double(Size) - (double(a) - Start));
    Start = a;
}

// The trailing edge (right or bottom) dragged to Pos.
void DragTrailingEdge(float Start, float& Size, float Pos)
{
    // The end is clamped to 1 and to MinTextRectSize past Start: Start 0.2 and Pos 0.25 give Size
    // 0.1.
    if (Pos > 1)
        Size = 1 - Start;
    else if (Pos < Start + MinTextRectSize)
        Size = MinTextRectSize;
    else
        Size = Pos - Start;
}

float RelativePos(float Value, float Origin, float Extent)
{
    // An extent of zero yields 0 instead of dividing by zero.
    return Extent != 0 ? static_cast<float>((double(Value) - Origin) / Extent) : 0.0f;
}

}  // namespace

void TGPExtPolygons::EditTextRectLineMove(float MouseX, float MouseY, const TGPRectF& InnerRect)
{
    const float u = RelativePos(MouseX, InnerRect.X, InnerRect.Width);
    const float v = RelativePos(MouseY, InnerRect.Y, InnerRect.Height);
    // efhNone returns before the standard flag is touched, so a move without a grabbed edge
    // changes nothing.
    switch (FFrameHit) {
    case efhNone:
        return;
    case efhLeft:
        DragLeadingEdge(FTextRect.X, FTextRect.Width, u);
        break;
    case efhTop:
        DragLeadingEdge(FTextRect.Y, FTextRect.Height, v);
        break;
    case efhRight:
        DragTrailingEdge(FTextRect.X, FTextRect.Width, u);
        break;
    case efnBottom:
        DragTrailingEdge(FTextRect.Y, FTextRect.Height, v);
        break;
    }
    FStandardTR = false;
}

// ---------------------------------------------------------------- persistence

void TGPExtPolygons::Read(TReader& Reader, int Version)
{
    const int32_t form = Reader.ReadInteger();
    // The form number must lie from esfUserForm up to below esfMaxForm before it is cast.
    if (form < esfUserForm || form >= esfMaxForm)
        RaiseReadError();
    FClipForm = TGPExtShapeForm(form);
    FPolygonInfos->Read(Reader);
    // Streams older than ShapeTextAllowedVersion keep the current FTextAllowed.
    if (Version >= ShapeTextAllowedVersion)
        FTextAllowed = Reader.ReadBoolean();
    const float x = ReadFiniteSingle(Reader);
    const float y = ReadFiniteSingle(Reader);
    const float w = ReadFiniteSingle(Reader);
    const float h = ReadFiniteSingle(Reader);
    FTextRect = {x, y, w, h};
    // From ShapeStandardTRVersion the flag is always present; older streams hold it only
    // sometimes, so the type of the next value is peeked.
    if (Version >= ShapeStandardTRVersion || Reader.NextValue() == vaFalse || Reader.NextValue() == vaTrue)
        FStandardTR = Reader.ReadBoolean();
    const int32_t count = Reader.ReadInteger();
    if (count < 0)
        RaiseReadError();
    // Each outline record takes at least 22 bytes; the count is widened to 64 bits so the product
    // cannot overflow, and it is checked against what remains before any outline is built.
    Reader.CheckAvailable(int64_t(count) * MinOutlineRecordBytes);
    // Nothing may keep pointing at the outlines freed here.
    SelectPolygon(nullptr);
    FPolygons.Clear();
    for (int32_t i = 0; i < count; ++i)
        FPolygons.Add(std::make_unique<TGPExtPolygon>(this, Reader));
    if (count == 0) {
        // A shape always has an outline: an empty record gets its form anew.
        const bool textAllowed = FTextAllowed;
        Add(FClipForm);
        if (Version >= ShapeTextAllowedVersion)
            FTextAllowed = textAllowed;
    }
}

void TGPExtPolygons::Write(TWriter& Writer) const
{
    // The order matches Read; both flags are always written, as the current layout has them.
    Writer.WriteInteger(int32_t(FClipForm));
    FPolygonInfos->Write(Writer);
    Writer.WriteBoolean(FTextAllowed);
    Writer.WriteFloat(FTextRect.X);
    Writer.WriteFloat(FTextRect.Y);
    Writer.WriteFloat(FTextRect.Width);
    Writer.WriteFloat(FTextRect.Height);
    Writer.WriteBoolean(FStandardTR);
    Writer.WriteInteger(int32_t(FPolygons.Count()));
    for (const TGPExtPolygon* outline : FPolygons.List())
        outline->Write(Writer);
}
