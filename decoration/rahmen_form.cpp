/*
 * Builds the outline paths of frame forms and caches them on a shared holder. TFormBasis keeps
 * three lazily made paths: the form path and an outer and an inner path. The outer and inner paths
 * are either copies of the form or offset contours, and those contours are only traced when a
 * getter first asks for them. TRahmenForm picks a builder by its kind. Its four-argument Create*
 * overloads go through BuildParent, which voids the holder, fills the form path and then requests
 * the outer and inner paths. Any change to the kind, the hexagon flag or the settings voids the
 * holder's paths through VoidParent. The Delta* and Gap* helpers size the room between nested or
 * neighbouring cushion and cylinder frames.
 */
#include "decoration/rahmen_form.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/rahmen_linien.h"
#include "decoration/shape_formen.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

float F(double Value) { return static_cast<float>(Value); }

TGPPointF PointAt(const TGPPointF& Centre, double R, double A)
{
    // The y term is subtracted because screen y grows downwards, so angles run counter-clockwise
    // on screen. Example: Centre (0,0), R 10, A 90 gives (0,-10), the point straight above the
    // centre.
    return {F(Centre.X + R * std::cos(A * DegToRad)), F(Centre.Y - R * std::sin(A * DegToRad))};
}

TGPPointF Handle(const TGPPointF& P, double Arm, double A)
{
    // Unlike PointAt, y is added here, so callers convert the angle. Passing 270 - A gives the
    // direction of growing A along the circle through a point at angle A, and 90 - A gives the
    // opposite direction.
    return {F(P.X + Arm * std::cos(A * DegToRad)), F(P.Y + Arm * std::sin(A * DegToRad))};
}

float Gap(bool Bulging, float Own, float Neighbour)
{
    // Signbit makes -0 count as negative; a zero on either side means no gap.
    if (!Bulging || Own == 0 || Neighbour == 0 || std::signbit(Own) == std::signbit(Neighbour))
        return 0;
    // Only reached with opposite signs, so the min is the negative value and the result is its
    // size. Example: Own 4 and Neighbour -3 give 3; Own -5 and Neighbour 2 give 5.
    return -std::min(Own, Neighbour);
}

float Delta(bool Bulging, float Own, float Inner)
{
    // With a bulge of the same sign, only the part the inner frame does not already cover is
    // counted, never below 0. Example: Own 6 and Inner 4 give 2; Own 6 and Inner -4 give 6.
    if (Bulging && std::signbit(Own) == std::signbit(Inner))
        return std::max(std::fabs(Own) - std::fabs(Inner), 0.0f);
    return std::fabs(Own);
}

}  // namespace

uint8_t DrehungQuadrant(float Angle)
{
    const float a = Angle;
    // The bounds are half-open, so the exact values 45, -45, 135 and 225 fall into the lower
    // sector. Example: 90 gives 1, -90 gives 3, -135 gives 3.
    if (a > 45 && a <= 135)
        return 1;
    if ((a > 135 && a <= 225) || (a >= -180 && a < -135))
        return 2;
    if ((a > 225 && a <= 315) || (a >= -135 && a < -45))
        return 3;
    // Everything not caught above ends here, including (-45, 45], angles above 315 and below -180,
    // and NaN.
    return 0;
}

// ---- TFormBasis

TFormBasis::~TFormBasis() = default;

namespace {

TGPGraphicsPath* MadePath(std::unique_ptr<TGPGraphicsPath>& Field)
{
    // The path stays owned by the field, so the returned pointer is valid only until VoidPaths
    // resets it.
    if (!Field)
        Field = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    return Field.get();
}

}  // namespace

TGPGraphicsPath* TFormBasis::GetFormPath() { return MadePath(FFormPath); }

TGPGraphicsPath* TFormBasis::GetOuterPath()
{
    TGPGraphicsPath* path = MadePath(FOuterPath);
    // A pending offset contour is resolved before the pointer is handed out, so callers always see
    // the traced contour.
    Resolve(FOuterOffset, *path);
    return path;
}

TGPGraphicsPath* TFormBasis::GetInnerPath()
{
    TGPGraphicsPath* path = MadePath(FInnerPath);
    Resolve(FInnerOffset, *path);
    return path;
}

void TFormBasis::Request(TOffsetTrace& Trace, const TGPGraphicsPath& Form, float Offset, bool OuterSubPath)
{
    // Reuse is decided by comparing against the last traced form, not the current path. The
    // offset, fill mode, point types and points must all be equal.
    const TGPGraphicsPath* traced = Trace.TracedForm.get();
    const bool same = traced && Trace.TracedOffset == Offset && traced->GetFillMode() == Form.GetFillMode() &&
                      traced->Types() == Form.Types() && traced->Points() == Form.Points();
    // A null Form tells Resolve to reuse the kept Contours. Otherwise the form is cloned, because
    // the live form path may be rebuilt before the trace runs.
    Trace.Form = same ? nullptr : Form.Clone();
    Trace.Offset = Offset;
    Trace.OuterSubPath = OuterSubPath;
    Trace.Pending = true;
}

void TFormBasis::Resolve(TOffsetTrace& Trace, TGPGraphicsPath& Path)
{
    if (!Trace.Pending)
        return;
    // Pending is cleared before tracing, so a repeated getter call does not add the contour a
    // second time.
    Trace.Pending = false;
    if (Trace.Form) {
        // Contours and TracedForm are set together, so Contours is present whenever Request found
        // a match and left Form null.
        Trace.Contours = OffsetContours(*Trace.Form, Trace.Offset);
        Trace.TracedForm = std::move(Trace.Form);
        Trace.TracedOffset = Trace.Offset;
    }
    // Adds the chosen contour to Path, which may already hold content; Resolve does not empty it
    // first.
    PickOffsetContour(*Trace.Contours, Path, Trace.OuterSubPath);
}

void TFormBasis::SetInnerPath(float Offset, bool OuterSubPath)
{
    const TGPGraphicsPath& Form = *GetFormPath();
    // With no form yet, nothing is requested, so the inner path stays as it is.
    if (Form.GetPointCount() == 0)
        return;
    if (Offset > 0)
        Request(FInnerOffset, Form, Offset, OuterSubPath);
    else
        GetInnerPath()->AddPath(Form, false);
}

// As GetOuterOffsetPath: the inner pick with OuterSubPath turned round.
void TFormBasis::SetOuterPath(float Offset, bool OuterSubPath)
{
    const TGPGraphicsPath& Form = *GetFormPath();
    if (Form.GetPointCount() == 0)
        return;
    if (Offset > 0)
        Request(FOuterOffset, Form, Offset, !OuterSubPath);
    else
        GetOuterPath()->AddPath(Form, false);
}

void TFormBasis::VoidPaths()
{
    // The trace caches (TracedForm, Contours) are not cleared, so a rebuild with the same form and
    // offset skips the costly tracing.
    FFormPath.reset();
    FOuterPath.reset();
    FInnerPath.reset();
    // The owed contours are dropped with the paths, since they would otherwise land on the freshly
    // made paths.
    FOuterOffset.Pending = false;
    FInnerOffset.Pending = false;
}

void TFormBasis::TraceOffsets()
{
    // The getters are called only for their side effect of resolving the owed traces.
    if (FOuterOffset.Pending)
        GetOuterPath();
    if (FInnerOffset.Pending)
        GetInnerPath();
}

// ---- TRahmenForm

TRahmenForm::TRahmenForm(TFormBasis* Parent, TFormTyp Form) : FParent(Parent), FForm(Form)
{
    // The infos must exist before Copy or Read, which dereference them.
    MakeInfos();
}

TRahmenForm::TRahmenForm(TFormBasis* Parent, const TRahmenForm& Source) : FParent(Parent)
{
    MakeInfos();
    Copy(Source);
}

TRahmenForm::TRahmenForm(TFormBasis* Parent, TReader& Reader) : FParent(Parent)
{
    MakeInfos();
    Read(Reader);
}

void TRahmenForm::MakeInfos()
{
    // The lambda captures this; copying is deleted, so the pointer cannot end up in a second
    // object.
    const TNotifyEvent Changed = [this](TObject* Sender) { InfosChanged(Sender); };
    FFormInfos = std::make_unique<TPolygonInfos>(Changed);
    FRundungen = std::make_unique<TRundungenInfos>(Changed);
    FBuchtungen = std::make_unique<TBuchtungenInfos>(Changed);
}

void TRahmenForm::InfosChanged(TObject*) { VoidParent(); }

void TRahmenForm::VoidParent()
{
    if (FParent)
        FParent->VoidPaths();
}

void TRahmenForm::SetForm(TFormTyp Value)
{
    if (Value == FForm)
        return;
    FForm = Value;
    VoidParent();
}

void TRahmenForm::SetAlt6EckForm(bool Value)
{
    if (Value == FAlt6EckForm)
        return;
    FAlt6EckForm = Value;
    VoidParent();
}

void TRahmenForm::Read(TReader& Reader)
{
    // The range is wider than the enum, so stored kinds beyond ftZylinder read back unchanged, and
    // CreateFormPath then adds nothing for them.
    FForm = static_cast<TFormTyp>(ReadOrdinal(Reader, StoredFormTypRange));
    FFormInfos->Read(Reader);
    FRundungen->Read(Reader);
    FBuchtungen->Read(Reader);
    // Records older than version 36 default to the old hexagons.
    FAlt6EckForm = LayoutVersion >= 36 ? Reader.ReadBoolean() : true;
}

void TRahmenForm::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FForm));
    FFormInfos->Write(Writer);
    FRundungen->Write(Writer);
    FBuchtungen->Write(Writer);
    Writer.WriteBoolean(FAlt6EckForm);
}

void TRahmenForm::Copy(const TRahmenForm& Source)
{
    FForm = Source.FForm;
    FFormInfos->Assign(*Source.FFormInfos);
    FRundungen->Assign(*Source.FRundungen);
    FBuchtungen->Assign(*Source.FBuchtungen);
    FAlt6EckForm = Source.FAlt6EckForm;
    // Voided once at the end, after all fields match the source.
    VoidParent();
}

void TRahmenForm::CreateFormPath(TGPGraphicsPath& Path, const TGPRectF& OuterRect, const TGPRectF& FormRect) const
{
    switch (FForm) {
    case ftRechteck: CreateRechteck(Path, FormRect); break;
    case ftRoundRect: CreateRoundRect(Path, FormRect); break;
    case ftAchteck: CreateAchteck(Path, FormRect); break;
    case ftOval: CreateOval(Path, FormRect); break;
    case ftEllipse: CreateEllipse(Path, FormRect); break;
    case ftRaute: CreateRaute(Path, FormRect); break;
    case ftSechseckH: CreateSechseckH(Path, FormRect); break;
    case ftSechseckV: CreateSechseckV(Path, FormRect); break;
    case ftPolygon: CreatePolygon(Path, FormRect); break;
    case ftStern: CreateStern(Path, FormRect); break;
    case ftSternPoly: CreateSternPoly(Path, FormRect); break;
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3: CreateKreuz(Path, OuterRect, FormRect); break;
    case ftParallel: CreateParallel(Path, OuterRect, FormRect); break;
    case ftTrapez: CreateTrapez(Path, OuterRect, FormRect); break;
    case ftErhTafel:
    case ftVertTafel:
    // These kinds add nothing to the path.
    case ftDiagStreifen: break;
    case ftSternAbger: CreateSternAbger(Path, FormRect); break;
    case ftSternKonkav: CreateSternKonkav(Path, FormRect); break;
    case ftStern3D: CreateStern3D(Path, FormRect); break;
    case ftSternWeihn: CreateSternWeihn(Path, FormRect); break;
    case ftKissen: CreateKissen(Path, FormRect); break;
    case ftZylinder: CreateZylinder(Path, FormRect); break;
    }
}

void TRahmenForm::CreateRechteck(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    Path.AddRectangle(PathRect);
}

void TRahmenForm::CreateRoundRect(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineRoundRect(Path, PathRect, *FRundungen);
}

void TRahmenForm::CreateAchteck(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineAchteck(Path, PathRect, *FRundungen);
}

void TRahmenForm::CreateOval(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineOval(Path, PathRect);
}

void TRahmenForm::CreateEllipse(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    Path.AddEllipse(PathRect);
}

void TRahmenForm::CreateRaute(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineRaute(Path, PathRect);
}

void TRahmenForm::CreateSechseckH(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    if (FAlt6EckForm)
        AddAlt6EckH(Path, PathRect);
    else
        AddOutlineSechseckH(Path, PathRect);
}

void TRahmenForm::CreateSechseckV(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    if (FAlt6EckForm)
        AddAlt6EckV(Path, PathRect);
    else
        AddOutlineSechseckV(Path, PathRect);
}

void TRahmenForm::CreatePolygon(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlinePolygon(Path, PathRect, *FFormInfos);
}

void TRahmenForm::CreateStern(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineStern(Path, PathRect, *FFormInfos);
}

void TRahmenForm::CreateSternPoly(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineSternPoly(Path, PathRect, *FFormInfos);
}

void TRahmenForm::CreateKreuz(TGPGraphicsPath& Path, const TGPRectF&, const TGPRectF& PathRect) const
{
    Path.Reset();
    // The rounding value RundungA sizes the cross arms or notches. Kreuz1 is also the fallback for
    // any other kind.
    const float Size = FRundungen->RundungA();
    if (FForm == ftKreuz2)
        AddOutlineKreuz2(Path, PathRect, *FFormInfos, Size);
    else if (FForm == ftKreuz3)
        AddOutlineKreuz3(Path, PathRect, *FFormInfos, Size);
    else
        AddOutlineKreuz1(Path, PathRect, *FFormInfos, Size);
}

void TRahmenForm::CreateParallel(TGPGraphicsPath& Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const
{
    const uint8_t Q = DrehungQuadrant(FFormInfos->Drehung());
    // Even quadrants slant along the width, odd ones along the height. The base comes from OutRect
    // while the corners lie on PathRect.
    const double Base = Q % 2 == 0 ? OutRect.Width : OutRect.Height;
    // Example: OutRect width 200 and RelValue 80 give C = 40, so in quadrant 0 the top edge is
    // shifted 40 to the right of the bottom edge.
    const float C = F(Base * (100 - FFormInfos->RelValue()) / 100);
    const float X = PathRect.X, Y = PathRect.Y;
    const float R = PathRect.GetRight(), B = PathRect.GetBottom();
    std::vector<TGPPointF> P;
    switch (Q) {
    case 0: P = {{X, B}, {X + C, Y}, {R, Y}, {R - C, B}}; break;
    case 1: P = {{X, Y}, {R, Y + C}, {R, B}, {X, B - C}}; break;
    case 2: P = {{X + C, B}, {X, Y}, {R - C, Y}, {R, B}}; break;
    default: P = {{X, B}, {X, Y + C}, {R, Y}, {R, B - C}}; break;
    }
    Path.AddPolygon(P.data(), int(P.size()));
}

void TRahmenForm::CreateTrapez(TGPGraphicsPath& Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const
{
    const uint8_t Q = DrehungQuadrant(FFormInfos->Drehung());
    const double Base = Q % 2 == 0 ? OutRect.Width : OutRect.Height;
    // Divided by 200 rather than 100, so each end of the short side moves in by half the slant.
    // Example: width 200 and RelValue 80 give C = 20 on each side.
    const float C = F(Base * (100 - FFormInfos->RelValue()) / 200);
    const float X = PathRect.X, Y = PathRect.Y;
    const float R = PathRect.GetRight(), B = PathRect.GetBottom();
    std::vector<TGPPointF> P;
    // The short side is the top in quadrant 0, the right in 1, the bottom in 2 and the left
    // otherwise.
    switch (Q) {
    case 0: P = {{X, B}, {X + C, Y}, {R - C, Y}, {R, B}}; break;
    case 1: P = {{X, Y}, {R, Y + C}, {R, B - C}, {X, B}}; break;
    case 2: P = {{X, Y}, {R, Y}, {R - C, B}, {X + C, B}}; break;
    default: P = {{X, B - C}, {X, Y + C}, {R, Y}, {R, B}}; break;
    }
    Path.AddPolygon(P.data(), int(P.size()));
}

void TRahmenForm::CreateSternAbger(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    const int Count = FFormInfos->Ecken();
    // A count outside 1..MaxPolygonEcken adds nothing.
    if (Count < 1 || Count > MaxPolygonEcken)
        return;
    const TGPPointF Centre = RectFCenter(PathRect);
    const double R0 = std::min(PathRect.Width, PathRect.Height) / 2.0;
    // Schaerfe is a percentage of the tip radius. Example: R0 50 and Schaerfe 40 give valleys at
    // radius 30.
    const double Ri = R0 * (100 - double(FFormInfos->Schaerfe())) / 100;
    const double Arm = R0 * FFormInfos->Abrundung();
    const double Half = 360.0 / Count / 2;
    // The start is rotated by 90 so that with Drehung 0 the first tip points straight up. Example:
    // 5 points give Half = 36 degrees.
    double A = double(FFormInfos->Drehung()) + 90;
    TGPPointF T = PointAt(Centre, R0, A);
    for (int i = 0; i < Count; ++i) {
        // Each tip-to-valley-to-tip span is two cubic curves. Their handles lie Arm long along the
        // circle tangent, forward at the start point and backward at the end point, which rounds
        // the tips and valleys.
        const TGPPointF C1 = Handle(T, Arm, 270 - A);
        A += Half;
        const TGPPointF M = PointAt(Centre, Ri, A);
        const TGPPointF C2 = Handle(M, Arm, 90 - A);
        Path.AddBezier(T, C1, C2, M);
        const TGPPointF C3 = Handle(M, Arm, 270 - A);
        A += Half;
        const TGPPointF Next = PointAt(Centre, R0, A);
        const TGPPointF C4 = Handle(Next, Arm, 90 - A);
        Path.AddBezier(M, C3, C4, Next);
        T = Next;
    }
    // After Count steps A has turned a full 360 degrees, so the last point meets the first tip.
    Path.CloseFigure();
}

void TRahmenForm::CreateSternKonkav(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineSternKonkav(Path, PathRect, *FFormInfos);
}

void TRahmenForm::CreateStern3DFacets(const TGPRectF& R, std::vector<std::unique_ptr<TGPGraphicsPath>>& Pool) const
{
    const int Count = FFormInfos->Ecken();
    if (Count < 1 || Count > MaxPolygonEcken)
        return;
    const TGPPointF Centre = RectFCenter(R);
    const double R0 = std::min(R.Width, R.Height) / 2.0;
    const double Ri = R0 * (100 - double(FFormInfos->Schaerfe())) / 100;
    const double Half = 360.0 / Count / 2;
    double A = double(FFormInfos->Drehung()) + 90;
    TGPPointF T = PointAt(Centre, R0, A);
    const auto Triangle = [&Pool](const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3) {
        auto Facet = std::make_unique<TGPGraphicsPath>();
        const TGPPointF Points[3] = {P1, P2, P3};
        Facet->AddPolygon(Points, 3);
        Pool.push_back(std::move(Facet));
    };
    for (int i = 0; i < Count; ++i) {
        A += Half;
        const TGPPointF M = PointAt(Centre, Ri, A);
        // Each step adds two triangles that share the centre, one per half spike, for 2 * Count
        // facets in all.
        Triangle(Centre, T, M);
        A += Half;
        const TGPPointF Next = PointAt(Centre, R0, A);
        Triangle(Centre, M, Next);
        T = Next;
    }
}

void TRahmenForm::CreateStern3D(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    std::vector<std::unique_ptr<TGPGraphicsPath>> Pool;
    CreateStern3DFacets(PathRect, Pool);
    // Each facet stays its own closed figure in Path.
    for (const auto& Facet : Pool)
        Path.AddPath(*Facet, false);
}

void TRahmenForm::CreateSternWeihn(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineSternWeihn(Path, PathRect, *FFormInfos);
}

void TRahmenForm::CreateKissen(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineKissen(Path, PathRect, *FBuchtungen);
}

void TRahmenForm::CreateZylinder(TGPGraphicsPath& Path, const TGPRectF& PathRect) const
{
    AddOutlineZylinder(Path, PathRect, *FBuchtungen);
}

template <typename TBuild>
void TRahmenForm::BuildParent(TBuild Build, float DeltaO, float DeltaI, bool InnerOuterSub, bool OuterOuterSub)
{
    if (!FParent)
        return;
    // The holder is voided first, because the form path must start empty and the outer and inner
    // requests read it.
    FParent->VoidPaths();
    Build(*FParent->GetFormPath());
    // The outer path is requested before the inner one, but both trace only when their getters are
    // first called.
    FParent->SetOuterPath(DeltaO, OuterOuterSub);
    FParent->SetInnerPath(DeltaI, InnerOuterSub);
}

void TRahmenForm::CreateRechteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float, float DeltaI)
{
    if (!FParent)
        return;
    FParent->VoidPaths();
    FParent->GetFormPath()->AddRectangle(PathRect);
    FParent->GetOuterPath()->AddRectangle(OutRect);
    // The rectangle needs no traced contours. The outer path is OutRect itself and the inner path
    // is OutRect passed through InsetRectF with DeltaI, so DeltaO goes unused.
    FParent->GetInnerPath()->AddRectangle(InsetRectF(OutRect, DeltaI, DeltaI));
}

// Each expansion ignores OutRect and passes false for the inner pick and true for the outer pick,
// which SetOuterPath turns round.
#define ZK_FORM_WITH_DELTAS(Name)                                                                           \
    void TRahmenForm::Name(const TGPRectF&, const TGPRectF& PathRect, float DeltaO, float DeltaI)          \
    {                                                                                                       \
        BuildParent([&](TGPGraphicsPath& Path) { Name(Path, PathRect); }, DeltaO, DeltaI, false, true);    \
    }

ZK_FORM_WITH_DELTAS(CreateRoundRect)
ZK_FORM_WITH_DELTAS(CreateAchteck)
ZK_FORM_WITH_DELTAS(CreateOval)
ZK_FORM_WITH_DELTAS(CreateEllipse)
ZK_FORM_WITH_DELTAS(CreateRaute)
ZK_FORM_WITH_DELTAS(CreateSechseckH)
ZK_FORM_WITH_DELTAS(CreateSechseckV)
ZK_FORM_WITH_DELTAS(CreatePolygon)
ZK_FORM_WITH_DELTAS(CreateStern)
ZK_FORM_WITH_DELTAS(CreateSternPoly)
ZK_FORM_WITH_DELTAS(CreateSternAbger)
ZK_FORM_WITH_DELTAS(CreateSternKonkav)
ZK_FORM_WITH_DELTAS(CreateSternWeihn)
ZK_FORM_WITH_DELTAS(CreateKissen)
ZK_FORM_WITH_DELTAS(CreateZylinder)

#undef ZK_FORM_WITH_DELTAS

void TRahmenForm::CreateKreuz(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    // The square notches keep their outer contour outside, the curved ones
    // inside.
    const bool Square = FForm != ftKreuz2 && FForm != ftKreuz3;
    // Kreuz1 gets the same false/true pair as the other kinds, while Kreuz2 and Kreuz3 swap both
    // picks.
    BuildParent([&](TGPGraphicsPath& Path) { CreateKreuz(Path, OutRect, PathRect); }, DeltaO, DeltaI, !Square,
                Square);
}

void TRahmenForm::CreateParallel(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    // Unlike the macro kinds, OutRect is passed through because it sets the slant.
    BuildParent([&](TGPGraphicsPath& Path) { CreateParallel(Path, OutRect, PathRect); }, DeltaO, DeltaI, false,
                true);
}

void TRahmenForm::CreateTrapez(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    BuildParent([&](TGPGraphicsPath& Path) { CreateTrapez(Path, OutRect, PathRect); }, DeltaO, DeltaI, false,
                true);
}

void TRahmenForm::CreateStern3D(const TGPRectF&, const TGPRectF& PathRect, float DeltaO, float DeltaI)
{
    // The offsets are therefore traced from a rounded rectangle shaped by FRundungen, not from the
    // star facets.
    BuildParent([&](TGPGraphicsPath& Path) { CreateRoundRect(Path, PathRect); }, DeltaO, DeltaI, false, true);
}

void TRahmenForm::AddAlt6EckH(TGPGraphicsPath& Path, const TGPRectF& R)
{
    const TGPPointF C = RectFCenter(R);
    // The bevels are half the height wide but are clamped at the centre. Example: 100x40 at (0,0)
    // gives Near 20 and Far 80. At 30x40 both become 15, so the top and bottom edges shrink to a
    // point.
    const float Near = std::min(C.X, R.X + R.Height / 2);
    const float Far = std::max(C.X, R.GetRight() - R.Height / 2);
    const TGPPointF P[6] = {{R.X, C.Y}, {Near, R.Y}, {Far, R.Y}, {R.GetRight(), C.Y}, {Far, R.GetBottom()},
                            {Near, R.GetBottom()}};
    Path.AddPolygon(P, 6);
}

void TRahmenForm::AddAlt6EckV(TGPGraphicsPath& Path, const TGPRectF& R)
{
    const TGPPointF C = RectFCenter(R);
    // The standing variant clamps to the vertical centre in the same way.
    const float Near = std::min(C.Y, R.Y + R.Width / 2);
    const float Far = std::max(C.Y, R.GetBottom() - R.Width / 2);
    const TGPPointF P[6] = {{C.X, R.Y}, {R.GetRight(), Near}, {R.GetRight(), Far}, {C.X, R.GetBottom()},
                            {R.X, Far}, {R.X, Near}};
    Path.AddPolygon(P, 6);
}

TGPRectF TRahmenForm::DeflateRect(const TGPRectF& Rect) const
{
    if (!Bulging())
        return Rect;
    // Absolute values are used, so inward and outward bulges both reserve their size on that side.
    return InsetRectF(Rect, std::fabs(FBuchtungen->BuchtungO()), std::fabs(FBuchtungen->BuchtungR()),
                      std::fabs(FBuchtungen->BuchtungU()), std::fabs(FBuchtungen->BuchtungL()));
}

TGPRectF TRahmenForm::DeflateRect(const TGPRectF& Rect, const TRahmenInfos* InnerFrame) const
{
    // Without a bulging inner frame, the plain deflation applies, including unchanged Rect for
    // non-bulging kinds.
    if (!InnerFrame || !InnerFrame->Form().Bulging())
        return DeflateRect(Rect);
    if (!Bulging())
        return Rect;
    return InsetRectF(Rect, DeltaO(*InnerFrame), DeltaR(*InnerFrame), DeltaU(*InnerFrame), DeltaL(*InnerFrame));
}

float TRahmenForm::DeltaO(const TRahmenInfos& InnerFrame) const
{
    // Each side compares with the same side of the inner frame.
    return Delta(Bulging(), FBuchtungen->BuchtungO(), InnerFrame.Form().Buchtungen().BuchtungO());
}

float TRahmenForm::DeltaR(const TRahmenInfos& InnerFrame) const
{
    return Delta(Bulging(), FBuchtungen->BuchtungR(), InnerFrame.Form().Buchtungen().BuchtungR());
}

float TRahmenForm::DeltaU(const TRahmenInfos& InnerFrame) const
{
    return Delta(Bulging(), FBuchtungen->BuchtungU(), InnerFrame.Form().Buchtungen().BuchtungU());
}

float TRahmenForm::DeltaL(const TRahmenInfos& InnerFrame) const
{
    return Delta(Bulging(), FBuchtungen->BuchtungL(), InnerFrame.Form().Buchtungen().BuchtungL());
}

float TRahmenForm::GapTop(const TRahmenInfos& Neighbor) const
{
    // Each gap pairs a side with the opposite side of the neighbour: top with bottom, right with
    // left.
    return Gap(Bulging(), FBuchtungen->BuchtungO(), Neighbor.Form().Buchtungen().BuchtungU());
}

float TRahmenForm::GapRight(const TRahmenInfos& Neighbor) const
{
    return Gap(Bulging(), FBuchtungen->BuchtungR(), Neighbor.Form().Buchtungen().BuchtungL());
}

float TRahmenForm::GapBottom(const TRahmenInfos& Neighbor) const
{
    return Gap(Bulging(), FBuchtungen->BuchtungU(), Neighbor.Form().Buchtungen().BuchtungO());
}

float TRahmenForm::GapLeft(const TRahmenInfos& Neighbor) const
{
    return Gap(Bulging(), FBuchtungen->BuchtungL(), Neighbor.Form().Buchtungen().BuchtungR());
}
