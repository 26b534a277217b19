/*
 * Defines the segments of an extended polygon outline (straight lines, arcs with one control
 * point, cubic Beziers and splines through a point list), the shared outline pens and small
 * geometry helpers. Each part keeps a start point FPs, an end point FPe and its own control
 * points, plus a private path that BuildPath rebuilds from them after each change, so hit tests on
 * that path follow the points. Transforms go through MapAllPoints, which visits control points and
 * then both end points. AddPath treats stored points as fractions of the target size or rectangle.
 * InitOutlinePens must run before IsHit or HitCurvePartIndex, which use HitTestPen; Write puts a
 * type tag before the points, but Read takes only the points.
 */
#include "shapes/poly_parts.h"

#include "base/filer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/format.h"
#include "platform/vcl/string_list.h"

#include <cmath>
#include <numbers>

// Null until InitOutlinePens runs and again after DoneOutlinePens; they point into OwnedPens and
// never own the pens.
TGPPen* HitTestPen = nullptr;
TGPPen* HandlePen = nullptr;
TGPPen* RubberBandPen = nullptr;
TGPPen* GuideLinePen = nullptr;

namespace {

// Holds the pens behind the four globals above, in the same order, so their lifetime is controlled
// in one place.
std::unique_ptr<TGPPen> OwnedPens[4];

// Control points are hit within this distance on both axes, start and end
// points within PointHitTolerance.
constexpr double CtrlPointHitTolerance = 4;
constexpr double PointHitTolerance = 3;

// Flatness with which an arc or Bezier becomes a curve's point list.
constexpr float CurveFromPathFlatness = 2.0f;

// Callers do their arithmetic in double and narrow to float only here, once per coordinate.
TGPPointF Pt(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Exact comparison; setters use it only to skip rebuilding the path when the value is unchanged.
bool SamePoint(const TGPPointF& a, const TGPPointF& b)
{
    return a.X == b.X && a.Y == b.Y;
}

// A square box test, not a circle: with tolerance 3, a point at (10,10) is hit at (13,7) but not
// at (13.5,10).
bool NearPoint(const TGPPointF& p, float x, float y, double tolerance)
{
    return std::fabs(double(p.X) - x) <= tolerance && std::fabs(double(p.Y) - y) <= tolerance;
}

// Example: (0.25,0.5) with width 200 and height 100 becomes (50,50).
TGPPointF MapToSize(const TGPPointF& p, int width, int height)
{
    return Pt(double(p.X) * width, double(p.Y) * height);
}

// Example: (0.25,0.5) in a rect at (10,20) sized 200 by 100 becomes (60,70).
TGPPointF MapToRect(const TGPPointF& p, const TGPRectF& r)
{
    return Pt(r.X + double(p.X) * r.Width, r.Y + double(p.Y) * r.Height);
}

// Numbers of builder source: a point and three decimals whatever the locale.
const TFormatSettings& PointFormat()
{
    // Built once on first use from the locale, then forced to a '.' decimal separator so the
    // emitted text reads the same under every locale.
    static const TFormatSettings settings = [] {
        TFormatSettings s = TFormatSettings::FromLocale();
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = u',';
        return s;
    }();
    return settings;
}

// X before Y; ReadPoint reads them back in the same order.
void WritePoint(TWriter& writer, const TGPPointF& p)
{
    writer.WriteFloat(p.X);
    writer.WriteFloat(p.Y);
}

TGPPointF ReadPoint(TReader& reader)
{
    // Non-finite points would make every later flattening and widening
    // of the outline run to its limits.
    const float x = ReadFiniteSingle(reader);
    const float y = ReadFiniteSingle(reader);
    return {x, y};
}

// Fewer than two points adds nothing. The tension 0.5 is shared by the part's own path and by
// AddPath, so what is drawn matches what is hit tested.
void AddCurveOf(TGPGraphicsPath& path, const TPointFDynArray& points)
{
    if (points.size() >= 2)
        path.AddCurve(points.data(), int(points.size()), 0.5f);
}

// (a - c) / (b - c) without dividing by zero: a zero extent only shifts.
float Normalized(float value, float origin, float extent)
{
    // Example: value 30, origin 10, extent 40 gives 0.5; with extent 0 the result is 20.
    const double shifted = double(value) - origin;
    return static_cast<float>(extent == 0 ? shifted : shifted / extent);
}

// Moves p along the ray from the centre (0.5,0.5) to a distance of 0.5 * rel. Example: (1,0.5)
// with rel 0.5 gives (0.75,0.5). A point on the centre has no direction and is returned unchanged.
TGPPointF OnCircleAboutCentre(const TGPPointF& p, float rel)
{
    const double dx = double(p.X) - 0.5;
    const double dy = double(p.Y) - 0.5;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0)
        return p;
    return Pt(0.5 + dx / len * 0.5 * rel, 0.5 + dy / len * 0.5 * rel);
}

}  // namespace

// The hit-test pen is 5 wide, so IsOutlineVisible accepts points about 2.5 units either side of an
// outline. The guide-line pen is dashed. A second call replaces the earlier pens and re-points the
// globals.
void InitOutlinePens()
{
    OwnedPens[0] = std::make_unique<TGPPen>(0xFF000000, 5.0f);
    OwnedPens[1] = std::make_unique<TGPPen>(0xFFFFFFFF, 1.0f);
    OwnedPens[2] = std::make_unique<TGPPen>(0xFFFF0000, 1.0f);
    OwnedPens[3] = std::make_unique<TGPPen>(0xFFFFFFFF, 1.0f);
    OwnedPens[3]->SetDashStyle(DashStyleDash);
    HitTestPen = OwnedPens[0].get();
    HandlePen = OwnedPens[1].get();
    RubberBandPen = OwnedPens[2].get();
    GuideLinePen = OwnedPens[3].get();
}

// The globals are cleared before the pens are released, so they never point at freed pens.
void DoneOutlinePens()
{
    HitTestPen = HandlePen = RubberBandPen = GuideLinePen = nullptr;
    for (auto& pen : OwnedPens)
        pen.reset();
}

// ---------------------------------------------------------------- base part

TGPPolyBasisPart::TGPPolyBasisPart(TGPPolyPartType PartType, TGPExtPolygon* Parent)
    : FType(PartType), FParent(Parent), FPath(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
}

TGPPolyBasisPart::~TGPPolyBasisPart() = default;

// Rebuilds only on a real change; unlike MoveSPointTo on a curve, this does not touch the curve's
// point list.
void TGPPolyBasisPart::SetPs(const TGPPointF& Value)
{
    if (SamePoint(FPs, Value))
        return;
    FPs = Value;
    BuildPath();
}

void TGPPolyBasisPart::SetPe(const TGPPointF& Value)
{
    if (SamePoint(FPe, Value))
        return;
    FPe = Value;
    BuildPath();
}

// A plain part has no control points; subclasses override this to pass theirs to f.
void TGPPolyBasisPart::MapControlPoints(const std::function<void(TGPPointF&)>&) {}

// For a curve, the list also holds the start and end points, so both copies are mapped alike and
// stay equal.
void TGPPolyBasisPart::MapAllPoints(const std::function<void(TGPPointF&)>& f)
{
    MapControlPoints(f);
    f(FPs);
    f(FPe);
}

// Copies the type and end points only; parent and path are left alone, and each caller rebuilds
// the path afterwards.
void TGPPolyBasisPart::CopyBase(const TGPPolyBasisPart& Source)
{
    FType = Source.FType;
    FPs = Source.FPs;
    FPe = Source.FPe;
}

// Maps the box (X,Y,Width,Height) onto the unit square. Example: X 10, Width 40 sends x 50 to 1.
void TGPPolyBasisPart::NormalizeTo(float X, float Y, float Width, float Height)
{
    MapAllPoints([&](TGPPointF& p) { p = {Normalized(p.X, X, Width), Normalized(p.Y, Y, Height)}; });
    BuildPath();
}

// Rotates about (Cx,Cy) without rebuilding the path; Rotate does that. With y growing downwards,
// (Cx+1,Cy) at 90 degrees goes to (Cx,Cy+1), below the centre.
void TGPPolyBasisPart::RotateSinCos(float Cx, float Cy, double Sin, double Cos)
{
    MapAllPoints([&](TGPPointF& p) {
        const float dx = p.X - Cx;
        const float dy = p.Y - Cy;
        p = Pt(dx * Cos - dy * Sin + Cx, dx * Sin + dy * Cos + Cy);
    });
}

void TGPPolyBasisPart::Rotate(float Angle, float Cx, float Cy)
{
    // Degrees to radians.
    const float rad = static_cast<float>(Angle * std::numbers::pi / 180);
    RotateSinCos(Cx, Cy, std::sin(double(rad)), std::cos(double(rad)));
    BuildPath();
}

// Scales about (OffsetX,OffsetY), then shifts by Move. Example: x 30, OffsetX 10, ScaleX 2, MoveX
// 5 gives (30-10)*2+5+10 = 55.
void TGPPolyBasisPart::MoveAndSize(float OffsetX, float OffsetY, float MoveX, float MoveY, float ScaleX,
                                   float ScaleY)
{
    MapAllPoints([&](TGPPointF& p) {
        p = Pt((double(p.X) - OffsetX) * ScaleX + MoveX + OffsetX,
               (double(p.Y) - OffsetY) * ScaleY + MoveY + OffsetY);
    });
    BuildPath();
}

void TGPPolyBasisPart::SpiegelnHorz(const TGPRectF& Bounds)
{
    // Mirrors across the vertical centre line of Bounds: x becomes 2*X+Width-x, so with X 0 and
    // Width 100, x 30 becomes 70.
    MapAllPoints([&](TGPPointF& p) { p.X = static_cast<float>(double(Bounds.X) + Bounds.Width - (double(p.X) - Bounds.X)); });
    BuildPath();
}

void TGPPolyBasisPart::SpiegelnVert(const TGPRectF& Bounds)
{
    // The same mirror in y, across the horizontal centre line of Bounds.
    MapAllPoints([&](TGPPointF& p) { p.Y = static_cast<float>(double(Bounds.Y) + Bounds.Height - (double(p.Y) - Bounds.Y)); });
    BuildPath();
}

int TGPPolyBasisPart::HitCtrlPtIndex(float, float) const
{
    // -1 means no control point was hit; a plain part has none.
    return -1;
}

int TGPPolyBasisPart::HitCurvePartIndex(float, float) const
{
    // -1 means no segment hit; only curves report segments.
    return -1;
}

void TGPPolyBasisPart::MoveCtrlPointTo(int, const TGPPointF&)
{
    // The index is ignored; only the path is refreshed.
    BuildPath();
}

void TGPPolyBasisPart::MoveSPointTo(const TGPPointF& NewPos)
{
    // Unlike SetPs, this always rebuilds, and the curve override also moves the first list point.
    FPs = NewPos;
    BuildPath();
}

void TGPPolyBasisPart::MoveEPointTo(const TGPPointF& NewPos)
{
    FPe = NewPos;
    BuildPath();
}

void TGPPolyBasisPart::Read(TReader& Reader)
{
    // The type tag that Write puts first is not read here, so the reader of the stream must take
    // it first to choose which part to construct.
    FPs = ReadPoint(Reader);
    FPe = ReadPoint(Reader);
}

void TGPPolyBasisPart::Write(TWriter& Writer) const
{
    // Type tag first, then the end points; subclasses append their control points after these.
    Writer.WriteInteger(int32_t(FType));
    WritePoint(Writer, FPs);
    WritePoint(Writer, FPe);
}

void TGPPolyBasisPart::ChangePS(float RelFromCenter)
{
    // The start point is pushed onto a circle about the centre; see OnCircleAboutCentre.
    FPs = OnCircleAboutCentre(FPs, RelFromCenter);
    BuildPath();
}

void TGPPolyBasisPart::ChangePE(float RelFromCenter)
{
    FPe = OnCircleAboutCentre(FPe, RelFromCenter);
    BuildPath();
}

void TGPPolyBasisPart::ChangePsAndPe(const TGPPointF& NewPs, const TGPPointF& NewPe)
{
    FPs = NewPs;
    FPe = NewPe;
    BuildPath();
}

bool TGPPolyBasisPart::IsHit(float X, float Y) const
{
    // Uses HitTestPen, so InitOutlinePens must have run.
    return FPath->IsOutlineVisible(X, Y, HitTestPen);
}

bool TGPPolyBasisPart::PsIsHit(float X, float Y) const
{
    return NearPoint(FPs, X, Y, PointHitTolerance);
}

bool TGPPolyBasisPart::PsOrPeIsHit(float X, float Y) const
{
    return NearPoint(FPs, X, Y, PointHitTolerance) || NearPoint(FPe, X, Y, PointHitTolerance);
}

// Only the end points widen the bounds; control points are not counted, so a Bezier's bulge can
// lie outside them.
void TGPPolyBasisPart::AddToBounds(float& MinX, float& MaxX, float& MinY, float& MaxY) const
{
    MinX = std::min({MinX, FPs.X, FPe.X});
    MaxX = std::max({MaxX, FPs.X, FPe.X});
    MinY = std::min({MinY, FPs.Y, FPe.Y});
    MaxY = std::max({MaxY, FPs.Y, FPe.Y});
}

// ---------------------------------------------------------------- line

TGPPolyLinePart::TGPPolyLinePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptLine, Parent)
{
    FPs = P1;
    FPe = P2;
    BuildPath();
}

// Converting from any part keeps only its end points and parent.
TGPPolyLinePart::TGPPolyLinePart(const TGPPolyBasisPart& From)
    : TGPPolyLinePart(From.Ps(), From.Pe(), From.Parent())
{
}

TGPPolyLinePart::TGPPolyLinePart(TReader& Reader, TGPExtPolygon* Parent) : TGPPolyBasisPart(pptLine, Parent)
{
    Read(Reader);
    BuildPath();
}

// A null Parent keeps the source's parent.
TGPPolyLinePart::TGPPolyLinePart(const TGPPolyLinePart& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptLine, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

void TGPPolyLinePart::Copy(const TGPPolyLinePart& Source)
{
    CopyBase(Source);
    BuildPath();
}

void TGPPolyLinePart::BuildPath()
{
    FPath->Reset();
    // Reset first, so the path holds only this one line.
    FPath->AddLine(FPs, FPe);
}

void TGPPolyLinePart::AddPath(TGPGraphicsPath& Path, int Width, int Height) const
{
    Path.AddLine(MapToSize(FPs, Width, Height), MapToSize(FPe, Width, Height));
}

void TGPPolyLinePart::AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    Path.AddLine(MapToRect(FPs, OutRect), MapToRect(FPe, OutRect));
}

void TGPPolyLinePart::GetProgText(TStringList& Text, const QString& Parent) const
{
    // Emits a builder source line that recreates this part, with three decimals; Parent is
    // inserted as the last argument exactly as given.
    Text.Add(Format(QStringLiteral("    Add(TGPPolyLinePart.Create(GpPt(%.3f,%.3f),GpPt(%.3f,%.3f),%s));"),
                    {FPs.X, FPs.Y, FPe.X, FPe.Y, Parent}, PointFormat()));
}

// ---------------------------------------------------------------- arc

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBezier3Part(P1, MidPoint(P1, P2), P2, Parent)
{
}

// The two-point constructor puts SP on the midpoint, and since all points then lie on one line the
// arc starts out straight.
TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& SP, const TGPPointF& P2,
                                       TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent), FSP(SP)
{
    FPs = P1;
    FPe = P2;
    BuildPath();
}

namespace {

// An arc made from a Bezier keeps only its first control point; from any other part it starts at
// the midpoint.
TGPPointF ArcPointFrom(const TGPPolyBasisPart& from)
{
    switch (from.PartType()) {
    case pptBezier3:
        return static_cast<const TGPPolyBezier3Part&>(from).SP();
    case pptBezier4:
        return static_cast<const TGPPolyBezier4Part&>(from).SP1();
    default:
        return MidPoint(from.Ps(), from.Pe());
    }
}

}  // namespace

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPolyBasisPart& From)
    : TGPPolyBezier3Part(From.Ps(), ArcPointFrom(From), From.Pe(), From.Parent())
{
}

TGPPolyBezier3Part::TGPPolyBezier3Part(TReader& Reader, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent)
{
    Read(Reader);
    BuildPath();
}

TGPPolyBezier3Part::TGPPolyBezier3Part(const TGPPolyBezier3Part& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier3, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

void TGPPolyBezier3Part::SetSP(const TGPPointF& Value)
{
    if (SamePoint(FSP, Value))
        return;
    FSP = Value;
    BuildPath();
}

void TGPPolyBezier3Part::Copy(const TGPPolyBezier3Part& Source)
{
    CopyBase(Source);
    FSP = Source.FSP;
    BuildPath();
}

// Scales the midpoint's offset from the centre (0.5,0.5) rather than fixing the distance. Example:
// midpoint (0.5,0.9) with rel 1.2 gives SP (0.5,0.98).
void TGPPolyBezier3Part::ChangeSP(float RelFromCenter)
{
    const TGPPointF m = MidPoint(FPs, FPe);
    FSP = Pt(0.5 + (double(m.X) - 0.5) * RelFromCenter, 0.5 + (double(m.Y) - 0.5) * RelFromCenter);
    BuildPath();
}

void TGPPolyBezier3Part::BuildPath()
{
    FPath->Reset();
    // SP serves as both cubic control points, so the curve bends towards SP but does not pass
    // through it.
    FPath->AddBezier(FPs, FSP, FSP, FPe);
}

void TGPPolyBezier3Part::MapControlPoints(const std::function<void(TGPPointF&)>& f)
{
    f(FSP);
}

void TGPPolyBezier3Part::AddPath(TGPGraphicsPath& Path, int Width, int Height) const
{
    const TGPPointF sp = MapToSize(FSP, Width, Height);
    Path.AddBezier(MapToSize(FPs, Width, Height), sp, sp, MapToSize(FPe, Width, Height));
}

void TGPPolyBezier3Part::AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    const TGPPointF sp = MapToRect(FSP, OutRect);
    Path.AddBezier(MapToRect(FPs, OutRect), sp, sp, MapToRect(FPe, OutRect));
}

void TGPPolyBezier3Part::GetProgText(TStringList& Text, const QString& Parent) const
{
    Text.Add(Format(
        QStringLiteral("    Add(TGPPolyBezier3Part.Create(GpPt(%.3f,%.3f),GpPt(%.3f,%.3f),GpPt(%.3f,%.3f),%s));"),
        {FPs.X, FPs.Y, FSP.X, FSP.Y, FPe.X, FPe.Y, Parent}, PointFormat()));
}

// The arc's only control point has index 0.
int TGPPolyBezier3Part::HitCtrlPtIndex(float X, float Y) const
{
    return NearPoint(FSP, X, Y, CtrlPointHitTolerance) ? 0 : -1;
}

void TGPPolyBezier3Part::MoveCtrlPointTo(int, const TGPPointF& NewPos)
{
    // The index is ignored, since there is only one control point.
    FSP = NewPos;
    BuildPath();
}

void TGPPolyBezier3Part::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    // Order follows Write: base end points first, then SP.
    FSP = ReadPoint(Reader);
}

void TGPPolyBezier3Part::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    WritePoint(Writer, FSP);
}

// ---------------------------------------------------------------- Bezier

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPointF& P1, const TGPPointF& S1, const TGPPointF& S2,
                                       const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent), FSP1(S1), FSP2(S2)
{
    FPs = P1;
    FPe = P2;
    BuildPath();
}

namespace {

// The control points of a Bezier made from another part.
std::pair<TGPPointF, TGPPointF> BezierPointsFrom(const TGPPolyBasisPart& from)
{
    switch (from.PartType()) {
    case pptBezier3: {
        const TGPPointF sp = static_cast<const TGPPolyBezier3Part&>(from).SP();
        // A cubic with both controls on SP draws exactly the same curve as the arc.
        return {sp, sp};
    }
    case pptBezier4: {
        const auto& b = static_cast<const TGPPolyBezier4Part&>(from);
        return {b.SP1(), b.SP2()};
    }
    default: {
        const TGPPointF ps = from.Ps();
        const TGPPointF pe = from.Pe();
        // A line gets its controls at one third and two thirds of the way, so it stays straight.
        // Example: (0,0) to (3,6) gives controls (1,2) and (2,4).
        const TGPPointF d = Pt((double(pe.X) - ps.X) / 3, (double(pe.Y) - ps.Y) / 3);
        return {Pt(double(ps.X) + d.X, double(ps.Y) + d.Y), Pt(double(pe.X) - d.X, double(pe.Y) - d.Y)};
    }
    }
}

}  // namespace

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPolyBasisPart& From)
    : TGPPolyBasisPart(pptBezier4, From.Parent())
{
    FPs = From.Ps();
    FPe = From.Pe();
    std::tie(FSP1, FSP2) = BezierPointsFrom(From);
    BuildPath();
}

TGPPolyBezier4Part::TGPPolyBezier4Part(TReader& Reader, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent)
{
    Read(Reader);
    BuildPath();
}

TGPPolyBezier4Part::TGPPolyBezier4Part(const TGPPolyBezier4Part& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptBezier4, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

void TGPPolyBezier4Part::SetSP1(const TGPPointF& Value)
{
    if (SamePoint(FSP1, Value))
        return;
    FSP1 = Value;
    BuildPath();
}

void TGPPolyBezier4Part::SetSP2(const TGPPointF& Value)
{
    if (SamePoint(FSP2, Value))
        return;
    FSP2 = Value;
    BuildPath();
}

void TGPPolyBezier4Part::Copy(const TGPPolyBezier4Part& Source)
{
    CopyBase(Source);
    FSP1 = Source.FSP1;
    FSP2 = Source.FSP2;
    BuildPath();
}

void TGPPolyBezier4Part::BuildPath()
{
    FPath->Reset();
    FPath->AddBezier(FPs, FSP1, FSP2, FPe);
}

void TGPPolyBezier4Part::MapControlPoints(const std::function<void(TGPPointF&)>& f)
{
    f(FSP1);
    f(FSP2);
}

void TGPPolyBezier4Part::AddPath(TGPGraphicsPath& Path, int Width, int Height) const
{
    Path.AddBezier(MapToSize(FPs, Width, Height), MapToSize(FSP1, Width, Height), MapToSize(FSP2, Width, Height),
                   MapToSize(FPe, Width, Height));
}

void TGPPolyBezier4Part::AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    Path.AddBezier(MapToRect(FPs, OutRect), MapToRect(FSP1, OutRect), MapToRect(FSP2, OutRect),
                   MapToRect(FPe, OutRect));
}

void TGPPolyBezier4Part::GetProgText(TStringList& Text, const QString& Parent) const
{
    Text.Add(Format(QStringLiteral("    Add(TGPPolyBezier4Part.Create(GpPt(%.3f,%.3f),GpPt(%.3f,%.3f),"
                                   "GpPt(%.3f,%.3f),GpPt(%.3f,%.3f),%s));"),
                    {FPs.X, FPs.Y, FSP1.X, FSP1.Y, FSP2.X, FSP2.Y, FPe.X, FPe.Y, Parent}, PointFormat()));
}

// Indices are 1 and 2, not 0; SP1 is tested first, so it wins when both lie within tolerance.
int TGPPolyBezier4Part::HitCtrlPtIndex(float X, float Y) const
{
    if (NearPoint(FSP1, X, Y, CtrlPointHitTolerance))
        return 1;
    if (NearPoint(FSP2, X, Y, CtrlPointHitTolerance))
        return 2;
    return -1;
}

void TGPPolyBezier4Part::MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos)
{
    // Any other index moves nothing, but the path is still rebuilt.
    if (CtrlPtIdx == 1)
        FSP1 = NewPos;
    else if (CtrlPtIdx == 2)
        FSP2 = NewPos;
    BuildPath();
}

void TGPPolyBezier4Part::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    FSP1 = ReadPoint(Reader);
    FSP2 = ReadPoint(Reader);
}

void TGPPolyBezier4Part::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    WritePoint(Writer, FSP1);
    WritePoint(Writer, FSP2);
}

// ---------------------------------------------------------------- curve

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent)
    : TGPPolyCurvePart(TPointFDynArray{P1, P2}, Parent)
{
}

// SetPoints throws on an empty list; a single point leaves FPs equal to FPe and an empty path.
TGPPolyCurvePart::TGPPolyCurvePart(const TPointFDynArray& Points, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent)
{
    SetPoints(Points);
    BuildPath();
}

namespace {

// Flattens a clone, so the source path keeps its curves; flatness 2 yields the polyline points.
TPointFDynArray FlattenedPoints(const TGPGraphicsPath& path)
{
    auto copy = path.Clone();
    copy->Flatten(nullptr, CurveFromPathFlatness);
    return copy->Points();
}

// An arc or Bezier becomes its flattened outline, usually many points; another curve gives a copy
// of its list, and anything else gives its two end points.
TPointFDynArray CurvePointsFrom(const TGPPolyBasisPart& from)
{
    switch (from.PartType()) {
    case pptBezier3:
    case pptBezier4:
        return FlattenedPoints(from.Path());
    case pptCurve:
        return static_cast<const TGPPolyCurvePart&>(from).CtrlPoints();
    default:
        return {from.Ps(), from.Pe()};
    }
}

}  // namespace

TGPPolyCurvePart::TGPPolyCurvePart(const TGPGraphicsPath& FromPath, TGPExtPolygon* Parent)
    : TGPPolyCurvePart(FlattenedPoints(FromPath), Parent)
{
}

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPolyBasisPart& From)
    : TGPPolyCurvePart(CurvePointsFrom(From), From.Parent())
{
}

TGPPolyCurvePart::TGPPolyCurvePart(TReader& Reader, TGPExtPolygon* Parent) : TGPPolyBasisPart(pptCurve, Parent)
{
    Read(Reader);
    BuildPath();
}

TGPPolyCurvePart::TGPPolyCurvePart(const TGPPolyCurvePart& Source, TGPExtPolygon* Parent)
    : TGPPolyBasisPart(pptCurve, Parent ? Parent : Source.Parent())
{
    Copy(Source);
}

void TGPPolyCurvePart::SetPoints(const TPointFDynArray& Points)
{
    // Throws EListError instead of accepting an empty list; every later use of front() and back()
    // relies on there being at least one point.
    if (Points.empty())
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(0));
    FPoints = Points;
    FPs = FPoints.front();
    FPe = FPoints.back();
}

void TGPPolyCurvePart::Copy(const TGPPolyCurvePart& Source)
{
    CopyBase(Source);
    // FPs and FPe come through CopyBase and the list through here, so both copies of the ends
    // match the source.
    FPoints = Source.FPoints;
    BuildPath();
}

void TGPPolyCurvePart::AddPoint(float X, float Y, int Index)
{
    // Inserts before the point at Index, only for 1 to size-1, so the end points stay first and
    // last. Inserting at i + 1 puts a point inside the segment that HitCurvePartIndex reports as
    // i.
    if (Index >= 1 && Index <= int(FPoints.size()) - 1)
        FPoints.insert(FPoints.begin() + Index, TGPPointF{X, Y});
    BuildPath();
}

void TGPPolyCurvePart::DelPoint(int Index)
{
    // Only interior points 1 to size-2 can go, so a curve never drops below its two end points.
    if (Index >= 1 && Index <= int(FPoints.size()) - 2)
        FPoints.erase(FPoints.begin() + Index);
    BuildPath();
}

void TGPPolyCurvePart::TruncateAt(int Index)
{
    // Keeps points 0 to Index, and Index becomes the new end. Example: 5 points and Index 2 leave
    // 3 points, with FPe taken from old point 2.
    if (Index >= 1 && Index <= int(FPoints.size()) - 2) {
        FPoints.resize(size_t(Index) + 1);
        FPe = FPoints.back();
    }
    BuildPath();
}

void TGPPolyCurvePart::BuildPath()
{
    FPath->Reset();
    AddCurveOf(*FPath, FPoints);
}

void TGPPolyCurvePart::MapControlPoints(const std::function<void(TGPPointF&)>& f)
{
    for (TGPPointF& p : FPoints)
        f(p);
}

void TGPPolyCurvePart::AddPath(TGPGraphicsPath& Path, int Width, int Height) const
{
    TPointFDynArray mapped;
    mapped.reserve(FPoints.size());
    for (const TGPPointF& p : FPoints)
        mapped.push_back(MapToSize(p, Width, Height));
    AddCurveOf(Path, mapped);
}

void TGPPolyCurvePart::AddPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const
{
    TPointFDynArray mapped;
    mapped.reserve(FPoints.size());
    for (const TGPPointF& p : FPoints)
        mapped.push_back(MapToRect(p, OutRect));
    AddCurveOf(Path, mapped);
}

// Curves add no builder source line.
void TGPPolyCurvePart::GetProgText(TStringList&, const QString&) const {}

int TGPPolyCurvePart::HitCtrlPtIndex(float X, float Y) const
{
    // Interior points only; end points are hit through PsIsHit and PsOrPeIsHit. The first point
    // within tolerance wins.
    for (int i = 1; i < int(FPoints.size()) - 1; ++i)
        if (NearPoint(FPoints[i], X, Y, CtrlPointHitTolerance))
            return i;
    return -1;
}

int TGPPolyCurvePart::HitCurvePartIndex(float X, float Y) const
{
    // The own path keeps the spline as n - 1 Bezier segments; segment i runs
    // from curve point i to curve point i + 1.
    const auto& pts = FPath->Points();
    const int segments = int(FPoints.size()) - 1;
    // The size check stops at the last full segment, so a path shorter than expected, such as the
    // empty path of a one-point list, is never indexed past its end.
    for (int i = 0; i < segments && 3 * i + 3 < int(pts.size()); ++i) {
        TGPGraphicsPath scratch;
        scratch.AddBezier(pts[3 * i], pts[3 * i + 1], pts[3 * i + 2], pts[3 * i + 3]);
        if (scratch.IsOutlineVisible(X, Y, HitTestPen))
            return i;
    }
    return -1;
}

void TGPPolyCurvePart::MoveCtrlPointTo(int CtrlPtIdx, const TGPPointF& NewPos)
{
    // End points are moved only through MoveSPointTo and MoveEPointTo.
    if (CtrlPtIdx >= 1 && CtrlPtIdx <= int(FPoints.size()) - 2)
        FPoints[CtrlPtIdx] = NewPos;
    BuildPath();
}

void TGPPolyCurvePart::MoveSPointTo(const TGPPointF& NewPos)
{
    FPs = NewPos;
    // Keeps FPs and the first list point equal; the list is never empty here after SetPoints or
    // Read.
    FPoints.front() = NewPos;
    BuildPath();
}

void TGPPolyCurvePart::MoveEPointTo(const TGPPointF& NewPos)
{
    FPe = NewPos;
    FPoints.back() = NewPos;
    BuildPath();
}

void TGPPolyCurvePart::Read(TReader& Reader)
{
    TGPPolyBasisPart::Read(Reader);
    // The stored start and end are read before the list and are not checked against its first and
    // last points.
    const int32_t count = Reader.ReadInteger();
    // A curve runs through at least two points; each point takes two
    // values of at least two bytes.
    if (count < 2)
        RaiseReadError();
    // The product is taken in 64 bits, so a count near the int32 maximum cannot overflow.
    Reader.CheckAvailable(int64_t(count) * 4);
    TPointFDynArray points(count);
    for (TGPPointF& p : points)
        p = ReadPoint(Reader);
    FPoints = std::move(points);
}

void TGPPolyCurvePart::Write(TWriter& Writer) const
{
    TGPPolyBasisPart::Write(Writer);
    // The count is written before the points, as Read expects.
    Writer.WriteInteger(int32_t(FPoints.size()));
    for (const TGPPointF& p : FPoints)
        WritePoint(Writer, p);
}

// ---------------------------------------------------------------- free functions

TGPPointF MidPoint(const TGPPointF& A, const TGPPointF& B)
{
    // Summed in double, so large coordinates do not lose float precision before halving.
    return Pt((double(A.X) + B.X) / 2, (double(A.Y) + B.Y) / 2);
}

TGPPointF PartMidPoint(const TGPPolyBasisPart& Part)
{
    return MidPoint(Part.Ps(), Part.Pe());
}

TGPPointF InterpolatePoint(float X1, float Y1, float X2, float Y2, float T)
{
    // T 0 gives the first point and T 1 the second; other T extrapolate. Example: (0,0) to (10,20)
    // at T 0.25 gives (2.5,5).
    return Pt(X1 + (double(X2) - X1) * T, Y1 + (double(Y2) - Y1) * T);
}

TGPPointF CornerArcPoint(float X, float Y, float DX, float DY, float AngleDeg)
{
    // The centre is (X+DX, Y+DY) and the start point is (X+DX, Y), straight above it when DY > 0.
    // Example: X 0, Y 0, DX 10, DY 10 and 90 degrees turn (10,0) about (10,10) to (20,10).
    const double cx = double(X) + DX;
    const double cy = double(Y) + DY;
    const float angle = static_cast<float>(AngleDeg * std::numbers::pi / 180);
    // The point (X + DX, Y) and the centre, as Singles, then turned.
    const TGPPointF c = Pt(cx, cy);
    const TGPPointF p = Pt(cx, Y);
    const float dx = p.X - c.X;
    const float dy = p.Y - c.Y;
    return Pt(c.X + dx * std::cos(double(angle)) - dy * std::sin(double(angle)),
              c.Y + dx * std::sin(double(angle)) + dy * std::cos(double(angle)));
}

// Adds one point per unit of x, with y advancing by dy/|dx|, or one per unit of y when the line is
// vertical. Example: (0,0) to (3,6) gives (0,0), (1,2), (2,4), (3,6). The end is reached only
// after a whole number of steps: X2 2.5 stops at x 2.
void AddLineInSteps(TGPGraphicsPath& Path, float X1, float Y1, float X2, float Y2)
{
    const float dx = X2 - X1;
    const float dy = Y2 - Y1;
    TPointFDynArray points;
    if (dx == 0) {
        const float step = Y2 > Y1 ? 1.0f : -1.0f;
        // Equal start and end take the -1 branch and still add a single point.
        for (float y = Y1; step > 0 ? y <= Y2 : y >= Y2; y += step) {
            points.push_back({X1, y});
            if (y + step == y)
                break;  // beyond the precision of a Single: no further step
        }
    } else {
        const float step = X2 < X1 ? -1.0f : 1.0f;
        const float yStep = dy / std::fabs(dx);
        float y = Y1;
        for (float x = X1; step > 0 ? x <= X2 : x >= X2; x += step, y += yStep) {
            points.push_back({x, y});
            if (x + step == x)
                break;  // beyond the precision of a Single: no further step
        }
    }
    Path.AddLines(points.data(), int(points.size()));
}

// Each segment starts with the point the previous one ended on, so joints appear twice; a closed
// list with more than two points also gets the segment back to the first.
void AddLinesInSteps(TGPGraphicsPath& Path, const TGPPointF* Points, int Count, bool Closed)
{
    for (int i = 1; i < Count; ++i)
        AddLineInSteps(Path, Points[i - 1].X, Points[i - 1].Y, Points[i].X, Points[i].Y);
    if (Closed && Count > 2)
        AddLineInSteps(Path, Points[Count - 1].X, Points[Count - 1].Y, Points[0].X, Points[0].Y);
}

QString ShapeFormName(TGPExtShapeForm)
{
    // Returns an empty string for every form.
    return {};
}
