/*
 * Holds a closed outline as an ordered list of parts (lines, three- and four-point Béziers,
 * curves), where each part's end is the next part's start and the last part wraps to the first.
 * UpdatePath rebuilds the cached fill path, the bounds and the nine editor handles from the parts,
 * and every editing method that changes the parts calls it afterwards. Four side lists name the
 * parts forming the top, right, bottom and left; they feed the inner rectangle and the side paths
 * and points. A drag starts with StartMoveOrSize, which creates the preview path data; the preview
 * and end calls do nothing until it exists, and applying a drag clears it again. Read and Write
 * handle one stream record in the same field order.
 */
#include "shapes/ext_polygon.h"

#include "shapes/outline_editor.h"

#include "base/filer.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/string_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Flatness of the side paths.
constexpr float SideFlatness = 0.05f;

// Smallest size in bytes of a part record (tag and four values of at least
// two bytes each) and of one Integer value.
constexpr int64_t MinPartRecordBytes = 10;
constexpr int64_t MinIntegerBytes = 2;

// Narrows to Single once, at the end, so callers can compute in double and round only one time.
TGPPointF Pt(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Reads a count and asks the reader for n times minBytesEach bytes before anything is sized to n,
// so a corrupt count fails early. For example, 1000 parts need at least 10000 bytes. The product
// is taken in 64 bits, so even the largest Integer cannot overflow it.
int32_t CheckedCount(TReader& reader, int64_t minBytesEach)
{
    const int32_t n = reader.ReadInteger();
    if (n < 0)
        RaiseReadError();
    reader.CheckAvailable(int64_t(n) * minBytesEach);
    return n;
}

// The layout is a count followed by the values, which is exactly what ReadIntegerList reads back.
void WriteIntegerList(TWriter& writer, const TIntegerDynArray& list)
{
    writer.WriteInteger(int32_t(list.size()));
    for (const int32_t v : list)
        writer.WriteInteger(v);
}

TIntegerDynArray ReadIntegerList(TReader& reader)
{
    // The list is sized only after CheckedCount has tested the stream length.
    TIntegerDynArray list(size_t(CheckedCount(reader, MinIntegerBytes)));
    for (int32_t& v : list)
        v = reader.ReadInteger();
    return list;
}

// An empty list passes, and so does any list whose values all lie in 0 to count - 1.
bool ValidIndexes(const TIntegerDynArray& list, int count)
{
    for (const int32_t v : list)
        if (v < 0 || v >= count)
            return false;
    return true;
}

// Builds a part of the requested kind from any existing part through the converting constructors.
// A kind outside the four listed yields nullptr.
std::unique_ptr<TGPPolyBasisPart> ConvertedPart(const TGPPolyBasisPart& from, TGPPolyPartType type)
{
    switch (type) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(from);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(from);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(from);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(from);
    }
    return nullptr;
}

// Dispatches on the part's own kind so that each kind's copy constructor runs, and the copy is
// attached to the new parent.
std::unique_ptr<TGPPolyBasisPart> CopiedPart(const TGPPolyBasisPart& source, TGPExtPolygon* parent)
{
    switch (source.PartType()) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(static_cast<const TGPPolyLinePart&>(source), parent);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(static_cast<const TGPPolyBezier3Part&>(source), parent);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(static_cast<const TGPPolyBezier4Part&>(source), parent);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(static_cast<const TGPPolyCurvePart&>(source), parent);
    }
    return nullptr;
}

// Reads one part record, with the tag first and the rest read by the kind's constructor; the new
// part is attached to parent.
std::unique_ptr<TGPPolyBasisPart> ReadPart(TReader& reader, TGPExtPolygon* parent)
{
    // The low byte of the Integer tag names the kind.
    switch (uint8_t(reader.ReadInteger())) {
    case pptLine:
        return std::make_unique<TGPPolyLinePart>(reader, parent);
    case pptBezier3:
        return std::make_unique<TGPPolyBezier3Part>(reader, parent);
    case pptBezier4:
        return std::make_unique<TGPPolyBezier4Part>(reader, parent);
    case pptCurve:
        return std::make_unique<TGPPolyCurvePart>(reader, parent);
    default:
        // Nothing tells how long an unknown record is: the rest of the
        // stream cannot be read in step.
        RaiseReadError();
    }
}

// Gives the factor that turns an old extent into a new one: a numerator of 30 over an extent of 20
// gives 1.5.
float ScaleOf(double numerator, float extent)
{
    return static_cast<float>(extent == 0 ? 1.0 : numerator / extent);
}

}  // namespace

// ---------------------------------------------------------------- editor handles

void PlaceHandles(const TGPRectF& Bounds, float Scale, std::array<TGPRectF, 9>& Handles)
{
    // Divides by Scale so the handles keep a fixed screen size at any zoom; at Scale 2 each side
    // is 3.5 units.
    const double s = Scale;
    const double x0 = Bounds.X;
    const double y0 = Bounds.Y;
    const double w = Bounds.Width;
    const double h = Bounds.Height;
    // Columns sit 10/s left of the bounds, 4/s left of the middle and 3/s right of the bounds. A
    // 7/s wide square therefore ends 3/s short of the left edge, straddles the middle and starts
    // just past the right edge. Rows follow the same scheme.
    const double cols[3] = {x0 - 10 / s, x0 + w / 2 - 4 / s, x0 + w + 3 / s};
    const double rows[3] = {y0 - 10 / s, y0 + h / 2 - 4 / s, y0 + h + 3 / s};
    // Column and row of each handle: centre, then the corners and edges.
    static constexpr int place[9][2] = {{1, 1}, {0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {2, 1}};
    // The index order set by place (centre, top-left, top, top-right, bottom-left, bottom,
    // bottom-right, left, right) is the anchor numbering used by HandleReference and
    // CalcHandleDrag.
    const float side = static_cast<float>(7 / s);
    for (int i = 0; i < 9; ++i)
        Handles[size_t(i)] = {static_cast<float>(cols[place[i][0]]), static_cast<float>(rows[place[i][1]]), side, side};
}

// Edges count as inside. The first match in index order wins, so the centre handle takes
// precedence where handles overlap; no match gives -1.
int HitHandle(const std::array<TGPRectF, 9>& Handles, float X, float Y)
{
    for (int i = 0; i < 9; ++i) {
        const TGPRectF& r = Handles[size_t(i)];
        if (X >= r.X && X <= r.X + r.Width && Y >= r.Y && Y <= r.Y + r.Height)
            return i;
    }
    return -1;
}

// Returns the point of the bounds that each anchor 1 to 8 drags. Anchor 0 and unknown anchors give
// the origin.
TGPPointF HandleReference(const TGPRectF& Bounds, int Anchor)
{
    const double x0 = Bounds.X;
    const double y0 = Bounds.Y;
    const double w = Bounds.Width;
    const double h = Bounds.Height;
    switch (Anchor) {
    case 1: return Pt(x0, y0);
    case 2: return Pt(x0 + w / 2, y0);
    case 3: return Pt(x0 + w, y0);
    case 4: return Pt(x0, y0 + h);
    case 5: return Pt(x0 + w / 2, y0 + h);
    case 6: return Pt(x0 + w, y0 + h);
    case 7: return Pt(x0, y0 + h / 2);
    case 8: return Pt(x0 + w, y0 + h / 2);
    default: return {0, 0};
    }
}

// X and Y minus the grab offset give where the dragged edge should now lie. The edge opposite the
// dragged one stays put through MoveX and MoveY. Anchor 1 with w 100, when x0 + w - x comes to 50,
// gives a factor of 0.5 and MoveX 100 - 50 = 50, so the left edge moves right by 50 and the right
// edge stays.
TGPMoveOrSize CalcHandleDrag(const TGPRectF& Bounds, int Anchor, float X, float Y, float ClickX, float ClickY,
                             float CorrX, float CorrY)
{
    TGPMoveOrSize r;
    const double x0 = Bounds.X;
    const double y0 = Bounds.Y;
    const float w = Bounds.Width;
    const float h = Bounds.Height;
    const double x = double(X) - CorrX;
    const double y = double(Y) - CorrY;
    // A zero extent never divides: its factor stays 1.
    auto uniform = [&](float sx, float sy) { r.ScaleX = r.ScaleY = std::min(sx, sy); };
    switch (Anchor) {
    case 0:
        r.MoveX = static_cast<float>(double(X) - ClickX);
        r.MoveY = static_cast<float>(double(Y) - ClickY);
        break;
    case 1:
        uniform(ScaleOf(x0 + w - x, w), ScaleOf(y0 + h - y, h));
        r.MoveX = static_cast<float>(w - double(r.ScaleX) * w);
        r.MoveY = static_cast<float>(h - double(r.ScaleY) * h);
        break;
    case 2:
        // This equals h - ScaleY * h. With CorrY = ClickY - y0, y - y0 is Y - ClickY, and ScaleY
        // is 1 - (y - y0) / h.
        r.MoveY = static_cast<float>(double(Y) - ClickY);
        r.ScaleY = ScaleOf(y0 + h - y, h);
        break;
    case 3:
        uniform(ScaleOf(x - x0, w), ScaleOf(y0 + h - y, h));
        r.MoveY = static_cast<float>(h - double(r.ScaleY) * h);
        break;
    case 4:
        uniform(ScaleOf(x0 + w - x, w), ScaleOf(y - y0, h));
        r.MoveX = static_cast<float>(w - double(r.ScaleX) * w);
        break;
    case 5:
        // Bottom and right edges grow from the fixed top-left, so no move is needed here or for
        // anchor 6 or 8.
        r.ScaleY = ScaleOf(y - y0, h);
        break;
    case 6:
        uniform(ScaleOf(x - x0, w), ScaleOf(y - y0, h));
        break;
    case 7:
        r.MoveX = static_cast<float>(double(X) - ClickX);
        r.ScaleX = ScaleOf(x0 + w - x, w);
        break;
    case 8:
        r.ScaleX = ScaleOf(x - x0, w);
        break;
    default:
        break;
    }
    return r;
}

// ---------------------------------------------------------------- construction

TGPExtPolygon::TGPExtPolygon(TGPExtShapeForm ClipForm)
{
    // Init is not called on this path; the four values start at 0.2 before BuildClipForm adds the
    // form's parts.
    FValue1 = FValue2 = FValue3 = FValue4 = 0.2f;
    BuildClipForm(ClipForm);
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent) : FParent(Parent)
{
    // Every other parented constructor delegates here, so each of them has a fill path before it
    // adds parts.
    Init();
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent, float Value1, float Value2, float Value3, float Value4)
    : TGPExtPolygon(Parent)
{
    // Set after delegation, so these values replace nothing but the defaults.
    FValue1 = Value1;
    FValue2 = Value2;
    FValue3 = Value3;
    FValue4 = Value4;
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent, const TGPRectF& RelRect) : TGPExtPolygon(Parent)
{
    const float x = RelRect.X;
    const float y = RelRect.Y;
    const float r = RelRect.X + RelRect.Width;
    const float b = RelRect.Y + RelRect.Height;
    // Runs top, right, bottom, left, each line starting where the last ended, so the outline
    // closes on itself.
    AddLine({x, y}, {r, y});
    AddLine({r, y}, {r, b});
    AddLine({r, b}, {x, b});
    AddLine({x, b}, {x, y});
    UpdatePath();
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent, TGPExtShapeForm ClipForm, float Value1, float Value2,
                             float Value3, float Value4)
    : TGPExtPolygon(Parent, Value1, Value2, Value3, Value4)
{
    // The delegating constructor has already stored the four values when the form is built.
    BuildClipForm(ClipForm);
    UpdatePath();
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent, TReader& Reader) : TGPExtPolygon(Parent)
{
    // Read ends with UpdatePath, which needs the path that Init created during delegation.
    Read(Reader);
}

TGPExtPolygon::TGPExtPolygon(TGPExtPolygonOwner* Parent, const TGPExtPolygon& Source) : TGPExtPolygon(Parent)
{
    Copy(Source);
}

TGPExtPolygon::TGPExtPolygon(const TGPExtPolygon& Source, TGPExtPolygonOwner* Parent)
    : TGPExtPolygon(Parent, Source)
{
}

TGPExtPolygon::~TGPExtPolygon()
{
    // Clears the shared pointer so that it does not go on naming a destroyed outline.
    if (RotatingOutline == this)
        RotatingOutline = nullptr;
}

void TGPExtPolygon::Init()
{
    // Alternate fill leaves regions covered an even number of times unfilled.
    FPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
}

int TGPExtPolygon::Add(std::unique_ptr<TGPPolyBasisPart> Part)
{
    // The part is owned by FParts from here on.
    return FParts.Add(std::move(Part));
}

void TGPExtPolygon::AddFormRectangle()
{
    // The lines must exist before the side lists are set, because SetSideList rejects indexes at
    // or beyond the part count.
    AddLine({0, 0}, {1, 0});
    AddLine({1, 0}, {1, 1});
    AddLine({1, 1}, {0, 1});
    AddLine({0, 1}, {0, 0});
    FDeformKind = edkNone;
    // Each side of the unit square is exactly one part: top 0, right 1, bottom 2, left 3.
    SetTLParts({0});
    SetRLParts({1});
    SetBLParts({2});
    SetLLParts({3});
}

void TGPExtPolygon::AddRegularPolygon(int Count, float StartAngle)
{
    // A count below one adds nothing.
    if (Count < 1)
        return;
    auto corner = [&](int k) {
        // Corners lie on the circle of radius 0.5 about (0.5, 0.5), and 90 degrees are added to
        // StartAngle. With Count 4 and StartAngle 0 the corners are (0.5, 1), (0, 0.5), (0.5, 0)
        // and (1, 0.5).
        const double a = (double(StartAngle) + 90 + k * 360.0 / Count) * std::numbers::pi / 180;
        return Pt(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a));
    };
    TGPPointF previous = corner(0);
    // k runs to Count, so the last part ends at corner(Count), which is corner(0) up to rounding,
    // closing the polygon.
    for (int k = 1; k <= Count; ++k) {
        const TGPPointF next = corner(k);
        Add(std::make_unique<TGPPolyBezier3Part>(previous, next, this));
        previous = next;
    }
}

// ---------------------------------------------------------------- path, handles, inner rectangle

void TGPExtPolygon::UpdatePath()
{
    // Without a parent the scale is 0, so the path and bounds are rebuilt but the handles are not
    // placed.
    UpdatePath(FParent ? FParent->Scale() : 0);
}

void TGPExtPolygon::UpdatePath(float Scale)
{
    if (!FPath)
        return;
    FPath->Reset();
    for (const TGPPolyBasisPart* part : FParts.List())
        FPath->AddPath(part->Path(), true);
    FPath->CloseFigure();
    FBounds = PathOutlineBounds(*FPath);
    // Handles depend on the zoom; a zero scale would divide by zero in PlaceHandles.
    if (Scale != 0)
        PlaceAnchors(Scale);
}

void TGPExtPolygon::PlaceAnchors(float Scale)
{
    PlaceHandles(FBounds, Scale, FAnchors);
}

void TGPExtPolygon::SetSideList(TIntegerDynArray& List, const TIntegerDynArray& Parts) const
{
    // All indexes are checked before the list is assigned, so a rejected call leaves the list as
    // it was. With four parts, {4} throws EListError naming 4.
    for (const int32_t index : Parts)
        if (index < 0 || index >= FParts.Count())
            throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(index));
    List = Parts;
}

void TGPExtPolygon::SetTLParts(std::initializer_list<int32_t> Parts)
{
    SetSideList(FTLParts, Parts);
}

void TGPExtPolygon::SetRLParts(std::initializer_list<int32_t> Parts)
{
    SetSideList(FRLParts, Parts);
}

void TGPExtPolygon::SetBLParts(std::initializer_list<int32_t> Parts)
{
    SetSideList(FBLParts, Parts);
}

void TGPExtPolygon::SetLLParts(std::initializer_list<int32_t> Parts)
{
    SetSideList(FLLParts, Parts);
}

void TGPExtPolygon::SetInnerRect(const TGPPointF& TopLeft, const TGPPointF& BottomRight)
{
    // The corners are not reordered: a BottomRight left of TopLeft gives a negative width.
    FInnerRect = {TopLeft.X, TopLeft.Y, BottomRight.X - TopLeft.X, BottomRight.Y - TopLeft.Y};
}

void TGPExtPolygon::SetInnerRectFromParts(int Index1, int Index2)
{
    // Uses the midpoints of two parts as the opposite corners.
    SetInnerRect(PartMidPoint(*FParts.Items(Index1)), PartMidPoint(*FParts.Items(Index2)));
}

// Indexes are not checked here; they rely on SetSideList and Read having validated the lists.
std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::SidePath(const TIntegerDynArray& Side) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    for (const int32_t index : Side)
        path->AddPath(FParts.Items(index)->Path(), true);
    return path;
}

void TGPExtPolygon::CalcInnerRect()
{
    auto flattened = [this](const TIntegerDynArray& side) {
        auto path = SidePath(side);
        path->Flatten(nullptr, SideFlatness);
        return path->Points();
    };
    // Left takes the largest x of the left side, top the largest y of the top side, right the
    // smallest x and bottom the smallest y. The rectangle therefore stays inside every side's
    // flattened points. The starting values 0 and 1 keep it within the unit square, and an empty
    // side leaves that square's edge, so a left side reaching x 0.1 gives left 0.1.
    float left = 0;
    for (const TGPPointF& p : flattened(FLLParts))
        left = std::max(left, p.X);
    float top = 0;
    for (const TGPPointF& p : flattened(FTLParts))
        top = std::max(top, p.Y);
    float right = 1;
    for (const TGPPointF& p : flattened(FRLParts))
        right = std::min(right, p.X);
    float bottom = 1;
    for (const TGPPointF& p : flattened(FBLParts))
        bottom = std::min(bottom, p.Y);
    FInnerRect = MakeRectF(left, top, right - left, bottom - top);
}

// ---------------------------------------------------------------- scaled paths

void TGPExtPolygon::AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    // Each part maps itself into OutRect before the figure is closed.
    for (const TGPPolyBasisPart* part : FParts.List())
        part->AddPath(Path, OutRect);
    Path.CloseFigure();
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetSizedPath(int Width, int Height) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    // Each part scales itself to Width by Height; the result is a fresh path the caller owns.
    for (const TGPPolyBasisPart* part : FParts.List())
        part->AddPath(*path, Width, Height);
    path->CloseFigure();
    return path;
}

void TGPExtPolygon::DrawToBitmap(TGPGraphicsPath& FillPath, int OutWidth, int OutHeight) const
{
    FillPath.AddPath(*GetSizedPath(OutWidth, OutHeight), false);
}

const TGPGraphicsPath* TGPExtPolygon::GetPath()
{
    // The path is rebuilt first so it matches the current parts. The same object is reset and
    // refilled by later UpdatePath calls, so the pointer stays valid while this outline lives.
    UpdatePath();
    return FPath.get();
}

TGPRectF TGPExtPolygon::GetInnerRect(const TGPRectF& OutRect) const
{
    // Maps the unit inner rectangle into OutRect: inner (0.1, 0.2, 0.8, 0.6) in OutRect (10, 20,
    // 100, 50) gives (20, 30, 80, 30).
    return TGPRectF{static_cast<float>(OutRect.X + double(FInnerRect.X) * OutRect.Width),
                              static_cast<float>(OutRect.Y + double(FInnerRect.Y) * OutRect.Height),
                              static_cast<float>(double(FInnerRect.Width) * OutRect.Width),
                              static_cast<float>(double(FInnerRect.Height) * OutRect.Height)};
}

void TGPExtPolygon::GetInnerPath(TGPGraphicsPath& InnerPath, const TGPRectF& OutRect, float Space) const
{
    TGPGraphicsPath temp(FillModeAlternate);
    AddPath(temp, OutRect);
    // The offset is taken in place, with temp as both source and target, then appended unconnected
    // so it stays a figure of its own.
    GetInnerOffsetPath(temp, temp, Space, false);
    InnerPath.AddPath(temp, false);
}

void TGPExtPolygon::GetOuterPath(TGPGraphicsPath& OuterPath, const TGPRectF& OutRect, float Space) const
{
    TGPGraphicsPath temp(FillModeAlternate);
    AddPath(temp, OutRect);
    GetOuterOffsetPath(temp, temp, Space, false);
    OuterPath.AddPath(temp, false);
}

void TGPExtPolygon::MovePathTo(TGPGraphicsPath& Path, const TGPRectF& TargetRect)
{
    // Scales unit coordinates by the target size and then shifts them: (0.5, 1) in (10, 20, 100,
    // 50) lands at (60, 70).
    const TGPMatrix matrix(TargetRect.Width, 0, 0, TargetRect.Height, TargetRect.X, TargetRect.Y);
    Path.Transform(&matrix);
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::MappedSidePath(const TIntegerDynArray& Side,
                                                               const TGPRectF& OutRect) const
{
    auto path = SidePath(Side);
    MovePathTo(*path, OutRect);
    return path;
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetTLPath(const TGPRectF& OutRect) const
{
    return MappedSidePath(FTLParts, OutRect);
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetRLPath(const TGPRectF& OutRect) const
{
    return MappedSidePath(FRLParts, OutRect);
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetBLPath(const TGPRectF& OutRect) const
{
    return MappedSidePath(FBLParts, OutRect);
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::GetLLPath(const TGPRectF& OutRect) const
{
    return MappedSidePath(FLLParts, OutRect);
}

void TGPExtPolygon::SidePoints(const TIntegerDynArray& Side, const TGPRectF& OutRect, bool Reversed,
                               TPointFDynArray& Points) const
{
    auto path = MappedSidePath(Side, OutRect);
    // Reversing precedes flattening so that the points come out in the reversed order.
    if (Reversed)
        path->Reverse();
    path->Flatten(nullptr, SideFlatness);
    Points = path->Points();
}

void TGPExtPolygon::GetTLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const
{
    SidePoints(FTLParts, OutRect, false, Points);
}

void TGPExtPolygon::GetRLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const
{
    SidePoints(FRLParts, OutRect, false, Points);
}

void TGPExtPolygon::GetBLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const
{
    // Bottom and left run backwards round the outline: in the unit rectangle the bottom goes from
    // (1, 1) to (0, 1). Reversed, it runs left to right like the top, and the left side runs top
    // to bottom like the right.
    SidePoints(FBLParts, OutRect, true, Points);
}

void TGPExtPolygon::GetLLPoints(const TGPRectF& OutRect, TPointFDynArray& Points) const
{
    SidePoints(FLLParts, OutRect, true, Points);
}

bool TGPExtPolygon::HatDellung() const
{
    // Without a parent the answer is false. Otherwise it depends only on the parent's form number
    // falling in one of three fixed ranges.
    if (!FParent)
        return false;
    const int form = FParent->ClipForm();
    return (form >= 6 && form <= 18) || (form >= 113 && form <= 125) || (form >= 143 && form <= 146);
}

void TGPExtPolygon::GetProgText(TStringList& Text, const QString& Parent) const
{
    // Each part adds its own lines, in part order.
    for (const TGPPolyBasisPart* part : FParts.List())
        part->GetProgText(Text, Parent);
}

// ---------------------------------------------------------------- building from point lists

void TGPExtPolygon::AddLine(const TGPPointF& Ps, const TGPPointF& Pe)
{
    Add(std::make_unique<TGPPolyLinePart>(Ps, Pe, this));
}

void TGPExtPolygon::AddLines(const TGPPointF* Points, int PointCount, bool Close)
{
    // Consecutive points are joined, so N points give N - 1 lines.
    for (int i = 1; i < PointCount; ++i)
        AddLine(Points[i - 1], Points[i]);
    // The closing line is added only for more than two points and when the last point differs from
    // the first, so an already closed list gets no zero-length line.
    if (Close && PointCount > 2 && !(Points[PointCount - 1] == Points[0]))
        AddLine(Points[PointCount - 1], Points[0]);
}

void TGPExtPolygon::AddBeziers(const TGPPointF* Points, int PointCount)
{
    // Consecutive parts share an end point: 7 points give parts 0 to 3 and 3 to 6, and leftover
    // points that cannot fill a part are ignored.
    for (int i = 1; i + 2 < PointCount; i += 3)
        Add(std::make_unique<TGPPolyBezier4Part>(Points[i - 1], Points[i], Points[i + 1], Points[i + 2], this));
}

void TGPExtPolygon::CloseFigure()
{
    // Only rebuilds the path; UpdatePath already closes the figure every time.
    UpdatePath();
}

// ---------------------------------------------------------------- editing

void TGPExtPolygon::NotifyUserForm()
{
    // Each hand edit tells the parent through SetUserForm; with no parent nothing is told.
    if (FParent)
        FParent->SetUserForm();
}

int TGPExtPolygon::PreviousIndex(int Index) const
{
    // Wraps round, so part 0's predecessor is the last part.
    return Index == 0 ? FParts.Count() - 1 : Index - 1;
}

void TGPExtPolygon::AddPoint(int PartIdx, const TGPPointF& P, float Scale)
{
    TGPPolyBasisPart* part = FParts.Items(PartIdx);
    // The new line runs from P to the old end, and the old part now ends at P, so the outline
    // stays joined. The inserted piece is always a line, whatever kind the part was.
    FParts.Insert(PartIdx + 1, std::make_unique<TGPPolyLinePart>(P, part->Pe(), this));
    part->MoveEPointTo(P);
    UpdatePath(Scale);
    NotifyUserForm();
}

void TGPExtPolygon::AddCurvePoint(float X, float Y, int PartIdx, int Index)
{
    TGPPolyBasisPart* part = FParts.Items(PartIdx);
    // Parts other than curves are left unchanged.
    if (part->PartType() != pptCurve)
        return;
    static_cast<TGPPolyCurvePart*>(part)->AddPoint(X, Y, Index);
    UpdatePath();
    NotifyUserForm();
}

bool TGPExtPolygon::DelCurvePoint(float X, float Y, int PartIdx)
{
    TGPPolyBasisPart* part = FParts.Items(PartIdx);
    if (part->PartType() != pptCurve)
        return false;
    // Returns false when the part is not a curve or no control point lies under (X, Y).
    const int index = part->HitCtrlPtIndex(X, Y);
    if (index < 0)
        return false;
    static_cast<TGPPolyCurvePart*>(part)->DelPoint(index);
    UpdatePath(FParent ? FParent->Scale() : 0);
    return true;
}

void TGPExtPolygon::ChangePartTo(int PartIdx, TGPPolyPartType NewType, float Scale)
{
    // Kinds past pptCurve are ignored.
    if (NewType > pptCurve)
        return;
    TGPPolyBasisPart* old = FParts.Items(PartIdx);
    // The old part is still read here. It is released through freed only after the list holds its
    // replacement.
    auto converted = ConvertedPart(*old, NewType);
    FParts.SetItems(PartIdx, converted.release());
    std::unique_ptr<TGPPolyBasisPart> freed(old);
    UpdatePath(Scale);
    NotifyUserForm();
}

void TGPExtPolygon::SplitPart(int PartIdx, float PosX, float PosY)
{
    TGPPolyBasisPart* part = FParts.Items(PartIdx);
    if (part->PartType() == pptCurve) {
        auto* curve = static_cast<TGPPolyCurvePart*>(part);
        // A hit control point is used as the split point as it stands. Otherwise the point is
        // inserted into the segment under (X, Y), just after that segment's first point; a miss on
        // both leaves the part unchanged.
        int index = curve->HitCtrlPtIndex(PosX, PosY);
        if (index < 0) {
            index = curve->HitCurvePartIndex(PosX, PosY);
            if (index < 0)
                return;
            ++index;
            curve->AddPoint(PosX, PosY, index);
        }
        const TPointFDynArray& points = curve->CtrlPoints();
        // The tail is copied before TruncateAt because points refers into the curve's own list.
        // The new curve starts at the split point.
        const TPointFDynArray tail(points.begin() + index, points.end());
        FParts.Insert(PartIdx + 1, std::make_unique<TGPPolyCurvePart>(tail, this));
        curve->TruncateAt(index);
    } else {
        // A non-curve part splits as in AddPoint: a line from the split point to the old end
        // follows the shortened part.
        FParts.Insert(PartIdx + 1, std::make_unique<TGPPolyLinePart>(TGPPointF{PosX, PosY}, part->Pe(), this));
        part->MoveEPointTo({PosX, PosY});
    }
    UpdatePath();
    NotifyUserForm();
}

void TGPExtPolygon::DeletePart(int PartIdx)
{
    TGPPolyBasisPart* part = FParts.Items(PartIdx);
    // Deleting the last part moves the start of part 0.
    const int next = PartIdx == FParts.Count() - 1 ? 0 : PartIdx + 1;
    // Through MoveSPointTo, so that a curve's first point moves with its start.
    FParts.Items(next)->MoveSPointTo(part->Ps());
    FParts.Delete(PartIdx);
    UpdatePath();
    NotifyUserForm();
}

void TGPExtPolygon::DelPoint(int PointIdx, float Scale)
{
    // At least three parts are kept: with three or fewer nothing is removed, but the path is still
    // rebuilt and the parent told.
    if (FParts.Count() > 3) {
        TGPPolyBasisPart* part = FParts.Items(PointIdx);
        // Point i is the start of part i. Removing it lets the previous part run on to this part's
        // end. For example, parts A(P0→P1) and B(P1→P2) become A(P0→P2) when point 1 is deleted.
        FParts.Items(PreviousIndex(PointIdx))->MoveEPointTo(part->Pe());
        FParts.Delete(PointIdx);
    }
    UpdatePath(Scale);
    NotifyUserForm();
}

void TGPExtPolygon::MovePointTo(int PointIdx, int X, int Y, float Scale)
{
    // Subtracts the offset recorded by HitPointIndex, so the point keeps its distance from the
    // pointer: grabbed 2 right of the point, a pointer at 50 puts it at 48.
    const TGPPointF p = Pt(double(X) - FCorrX, double(Y) - FCorrY);
    TGPPolyBasisPart* part = FParts.Items(PointIdx);
    TGPPolyBasisPart* previous = FParts.Items(PreviousIndex(PointIdx));
    // The point is shared, so it moves as this part's start and as the previous part's end.
    part->MoveSPointTo(p);
    previous->MoveEPointTo(p);
    UpdatePath(Scale);
    NotifyUserForm();
}

void TGPExtPolygon::MoveCtrlPointTo(int PartIdx, int PointIdx, int X, int Y, float Scale)
{
    // The offset comes from HitCtrlPtIndex, so the control point does not jump to the pointer.
    FParts.Items(PartIdx)->MoveCtrlPointTo(PointIdx, Pt(double(X) - FCorrX, double(Y) - FCorrY));
    UpdatePath(Scale);
    NotifyUserForm();
}

bool TGPExtPolygon::PartTypeIs(int PartIdx, TGPPolyPartType PartType) const
{
    // A negative index, such as the -1 of a missed hit test, gives false.
    return PartIdx >= 0 && FParts.Items(PartIdx)->PartType() == PartType;
}

bool TGPExtPolygon::PartTypeIs(int PartIdx, TGPPolyPartTypes PartTypes) const
{
    return PartIdx >= 0 && PartTypes.Contains(FParts.Items(PartIdx)->PartType());
}

// ---------------------------------------------------------------- hit tests

int TGPExtPolygon::HitAnchor(float X, float Y) const
{
    return HitHandle(FAnchors, X, Y);
}

int TGPExtPolygon::HitPointIndex(float X, float Y)
{
    // Returns the first part whose start is hit and records the pointer's offset from it for
    // MovePointTo; that recording is why this is not const.
    for (int i = 0; i < FParts.Count(); ++i) {
        const TGPPolyBasisPart* part = FParts.Items(i);
        if (part->PsIsHit(X, Y)) {
            FCorrX = X - part->Ps().X;
            FCorrY = Y - part->Ps().Y;
            return i;
        }
    }
    return -1;
}

int TGPExtPolygon::HitPartIndex(float X, float Y) const
{
    for (int i = 0; i < FParts.Count(); ++i)
        if (FParts.Items(i)->IsHit(X, Y))
            return i;
    return -1;
}

int TGPExtPolygon::HitCtrlPtIndex(float X, float Y, int PartIdx)
{
    if (PartIdx < 0)
        return -1;
    const TGPPolyBasisPart* part = FParts.Items(PartIdx);
    // Records the offset to the grabbed control point for MoveCtrlPointTo. On a four-point Bézier,
    // index 1 is SP1 and any other hit index is SP2.
    const int index = part->HitCtrlPtIndex(X, Y);
    if (index < 0)
        return index;
    TGPPointF grabbed;
    switch (part->PartType()) {
    case pptBezier3:
        grabbed = static_cast<const TGPPolyBezier3Part*>(part)->SP();
        break;
    case pptBezier4: {
        const auto* bezier = static_cast<const TGPPolyBezier4Part*>(part);
        grabbed = index == 1 ? bezier->SP1() : bezier->SP2();
        break;
    }
    case pptCurve:
        grabbed = static_cast<const TGPPolyCurvePart*>(part)->CtrlPoints()[size_t(index)];
        break;
    case pptLine:
        break;
    }
    FCorrX = X - grabbed.X;
    FCorrY = Y - grabbed.Y;
    return index;
}

int TGPExtPolygon::HitCurvePartIndex(float X, float Y, int PartIdx) const
{
    return PartIdx < 0 ? -1 : FParts.Items(PartIdx)->HitCurvePartIndex(X, Y);
}

bool TGPExtPolygon::HitStartOrEnd(float X, float Y, int PartIdx) const
{
    return FParts.Items(PartIdx)->PsOrPeIsHit(X, Y);
}

// ---------------------------------------------------------------- whole-outline transforms

void TGPExtPolygon::StartMoveOrSize(int Anchor, float X, float Y)
{
    // Creates the preview data that every later drag call requires. Anchor 0 moves by the
    // pointer's travel since the click, so it needs no offset.
    FPathData = std::make_unique<TGPPathData>();
    FClickX = X;
    FClickY = Y;
    if (Anchor >= 1 && Anchor <= 8) {
        // The offset runs from the handle's reference point to the pointer. A click at (95, 95) on
        // the top-left handle of bounds at (100, 100) gives (-5, -5).
        const TGPPointF ref = HandleReference(FBounds, Anchor);
        FCorrX = static_cast<float>(double(X) - ref.X);
        FCorrY = static_cast<float>(double(Y) - ref.Y);
    }
}

void TGPExtPolygon::RefillPathData()
{
    // Refills from the unchanged outline path. Each preview step therefore maps the original
    // points and drags do not compound.
    FPath->GetPathData(*FPathData);
}

std::unique_ptr<TGPGraphicsPath> TGPExtPolygon::PreviewPath() const
{
    // There is no preview before StartMoveOrSize or after a drag has been applied.
    if (!FPathData)
        return nullptr;
    return std::make_unique<TGPGraphicsPath>(FPathData->Points.data(), FPathData->Types.data(),
                                             FPathData->Count, FillModeAlternate);
}

void TGPExtPolygon::Move(float DeltaX, float DeltaY)
{
    if (!FPathData)
        return;
    RefillPathData();
    // Moves the refilled points by the given delta, without touching the parts.
    for (TGPPointF& p : FPathData->Points)
        p = Pt(double(p.X) + DeltaX, double(p.Y) + DeltaY);
}

TGPMoveOrSize TGPExtPolygon::CalcMoveOrSize(int Anchor, float X, float Y)
{
    if (!FPathData)
        return {};
    // Refills here, so the MapPreview that follows in MoveOrSize starts from the original points.
    RefillPathData();
    return CalcHandleDrag(FBounds, Anchor, X, Y, FClickX, FClickY, FCorrX, FCorrY);
}

void TGPExtPolygon::MapPreview(const TGPMoveOrSize& M)
{
    const double x0 = FBounds.X;
    const double y0 = FBounds.Y;
    // Maps about the bounds origin: with x0 100, ScaleX 0.5 and MoveX 50, x 100 goes to 150 and x
    // 200 stays at 200. Callers must have checked FPathData first.
    for (TGPPointF& p : FPathData->Points)
        p = Pt((p.X - x0) * M.ScaleX + M.MoveX + x0, (p.Y - y0) * M.ScaleY + M.MoveY + y0);
}

void TGPExtPolygon::ApplyMoveOrSize(const TGPMoveOrSize& M)
{
    for (TGPPolyBasisPart* part : FParts.List())
        part->MoveAndSize(FBounds.X, FBounds.Y, M.MoveX, M.MoveY, M.ScaleX, M.ScaleY);
    // Ends the drag, so the preview calls return early until the next StartMoveOrSize.
    FPathData.reset();
    UpdatePath();
}

void TGPExtPolygon::MoveOrSize(int Anchor, float X, float Y)
{
    if (!FPathData)
        return;
    MapPreview(CalcMoveOrSize(Anchor, X, Y));
}

void TGPExtPolygon::EndMove(float DeltaX, float DeltaY)
{
    // A pure shift with both factors 1. It applies without checking for a drag session.
    ApplyMoveOrSize({DeltaX, DeltaY, 1, 1});
}

void TGPExtPolygon::MoveTo(float X, float Y)
{
    // The delta runs from the bounds origin, so the bounds' top-left corner lands on (X, Y).
    EndMove(static_cast<float>(double(X) - FBounds.X), static_cast<float>(double(Y) - FBounds.Y));
}

void TGPExtPolygon::EndMoveOrSize(int Anchor, float X, float Y)
{
    if (!FPathData)
        return;
    ApplyMoveOrSize(CalcMoveOrSize(Anchor, X, Y));
}

void TGPExtPolygon::Size(float MoveX, float MoveY, float ScaleX, float ScaleY)
{
    if (!FPathData)
        return;
    RefillPathData();
    // Previews caller-supplied numbers rather than numbers derived from a handle.
    MapPreview({MoveX, MoveY, ScaleX, ScaleY});
}

void TGPExtPolygon::EndSize(float MoveX, float MoveY, float ScaleX, float ScaleY)
{
    // Applies only inside a drag session.
    if (FPathData)
        ApplyMoveOrSize({MoveX, MoveY, ScaleX, ScaleY});
}

void TGPExtPolygon::Rotate(float Angle)
{
    Rotate(Angle, FBounds);
}

void TGPExtPolygon::Rotate(float Angle, const TGPRectF& Bounds)
{
    // Turns about the centre of the given bounds.
    Rotate(Angle, static_cast<float>(Bounds.X + double(Bounds.Width) / 2),
           static_cast<float>(Bounds.Y + double(Bounds.Height) / 2));
}

void TGPExtPolygon::Rotate(float Angle, float Cx, float Cy)
{
    // Every part turns about the same centre, so shared end points stay joined.
    for (TGPPolyBasisPart* part : FParts.List())
        part->Rotate(Angle, Cx, Cy);
    UpdatePath();
}

void TGPExtPolygon::SpiegelnHorz()
{
    // Mirrors within the outline's own bounds.
    SpiegelnHorz(FBounds);
}

void TGPExtPolygon::SpiegelnVert()
{
    SpiegelnVert(FBounds);
}

void TGPExtPolygon::SpiegelnHorz(const TGPRectF& Bounds)
{
    for (TGPPolyBasisPart* part : FParts.List())
        part->SpiegelnHorz(Bounds);
    UpdatePath();
}

void TGPExtPolygon::SpiegelnVert(const TGPRectF& Bounds)
{
    for (TGPPolyBasisPart* part : FParts.List())
        part->SpiegelnVert(Bounds);
    UpdatePath();
}

void TGPExtPolygon::NormalizeTo(float X, float Y, float W, float H)
{
    // The path is not rebuilt here; the caller must call UpdatePath afterwards.
    for (TGPPolyBasisPart* part : FParts.List())
        part->NormalizeTo(X, Y, W, H);
}

void TGPExtPolygon::AddToBounds(float& MinX, float& MaxX, float& MinY, float& MaxY) const
{
    // Only widens the four values, so the caller seeds them before the first outline.
    for (const TGPPolyBasisPart* part : FParts.List())
        part->AddToBounds(MinX, MaxX, MinY, MaxY);
}

// ---------------------------------------------------------------- copy and persistence

void TGPExtPolygon::Copy(const TGPExtPolygon& Source)
{
    // Freeing the own parts first would lose a copy of itself.
    if (&Source == this)
        return;
    // The form goes with the copy, so that the copy's alter values rebuild
    // it as they rebuild the source.
    FClipForm = Source.FClipForm;
    FValue1 = Source.FValue1;
    FValue2 = Source.FValue2;
    FValue3 = Source.FValue3;
    FValue4 = Source.FValue4;
    // FParent is not copied: the copy keeps the parent it was given.
    FDellung = Source.FDellung;
    FInnerRect = Source.FInnerRect;
    FDeformKind = Source.FDeformKind;
    FTLParts = Source.FTLParts;
    FRLParts = Source.FRLParts;
    FBLParts = Source.FBLParts;
    FLLParts = Source.FLLParts;
    // Old parts go before the copies are added, so the part indexes in the copied side lists match
    // the new parts.
    FParts.Clear();
    for (const TGPPolyBasisPart* part : Source.FParts.List())
        Add(CopiedPart(*part, this));
    UpdatePath();
}

void TGPExtPolygon::Read(TReader& Reader)
{
    // The field order must match Write exactly, because the record has no field tags.
    FDellung = ReadFiniteSingle(Reader);
    const float x = ReadFiniteSingle(Reader);
    const float y = ReadFiniteSingle(Reader);
    const float w = ReadFiniteSingle(Reader);
    const float h = ReadFiniteSingle(Reader);
    FInnerRect = {x, y, w, h};
    const int32_t deformKind = Reader.ReadInteger();
    // A deform kind outside the known range is rejected as a read error.
    if (deformKind < edkNone || deformKind > edkBoth)
        RaiseReadError();
    FDeformKind = TGPExtDeformKind(deformKind);
    FTLParts = ReadIntegerList(Reader);
    FRLParts = ReadIntegerList(Reader);
    FBLParts = ReadIntegerList(Reader);
    FLLParts = ReadIntegerList(Reader);
    // A part record takes at least 10 bytes, so the count is checked against the stream before any
    // part is read.
    const int32_t count = CheckedCount(Reader, MinPartRecordBytes);
    for (int32_t i = 0; i < count; ++i)
        Add(ReadPart(Reader, this));
    // Side lists name parts; an index beyond the parts would be followed later.
    for (const TIntegerDynArray* side : {&FTLParts, &FRLParts, &FBLParts, &FLLParts})
        if (!ValidIndexes(*side, FParts.Count()))
            RaiseReadError();
    UpdatePath();
}

void TGPExtPolygon::Write(TWriter& Writer) const
{
    // FClipForm and the four values are not part of the record.
    Writer.WriteFloat(FDellung);
    Writer.WriteFloat(FInnerRect.X);
    Writer.WriteFloat(FInnerRect.Y);
    Writer.WriteFloat(FInnerRect.Width);
    Writer.WriteFloat(FInnerRect.Height);
    Writer.WriteInteger(int32_t(FDeformKind));
    WriteIntegerList(Writer, FTLParts);
    WriteIntegerList(Writer, FRLParts);
    WriteIntegerList(Writer, FBLParts);
    WriteIntegerList(Writer, FLLParts);
    // The count precedes the parts, as Read expects it.
    Writer.WriteInteger(int32_t(FParts.Count()));
    for (const TGPPolyBasisPart* part : FParts.List())
        part->Write(Writer);
}
