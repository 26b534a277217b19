// The form dispatcher, the generators of regular figures and the alter
// values of an outline.

#include "shapes/ext_polygon.h"

#include "platform/vcl/exceptions.h"

#include <cmath>
#include <numbers>

namespace {

// Gives the point at AngleDeg degrees on a circle of Radius about (0.5, 0.5), the centre of the
// unit square. For example, (-90, 0.5) gives (0.5, 0), the point with the smallest y.
TGPPointF OnCircle(double AngleDeg, double Radius)
{
    const double a = AngleDeg * std::numbers::pi / 180;
    return {static_cast<float>(0.5 + Radius * std::cos(a)), static_cast<float>(0.5 + Radius * std::sin(a))};
}

}  // namespace

std::array<TClipFormBuilder, ShapeFormCount>& TGPExtPolygon::BuilderTable()
{
    // The table is built once, on first use, from InstallBasicFormBuilders; every lookup and
    // registration then works on this same instance.
    static std::array<TClipFormBuilder, ShapeFormCount> table = [] {
        std::array<TClipFormBuilder, ShapeFormCount> t{};
        InstallBasicFormBuilders(t);
        return t;
    }();
    return table;
}

TClipFormBuilder TGPExtPolygon::ClipFormBuilder(int Form)
{
    // An out-of-range form yields no builder, and BuildClipForm turns that into a plain rectangle.
    if (Form < 0 || Form >= ShapeFormCount)
        return nullptr;
    return BuilderTable()[size_t(Form)];
}

void TGPExtPolygon::RegisterClipFormBuilder(TGPExtShapeForm Form, TClipFormBuilder Builder)
{
    // Only catalogue forms may be replaced; any other form throws the list-index error carrying
    // the form's number.
    if (ShapeFormKind(Form) != TShapeFormKind::Catalogue)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(int(Form)));
    BuilderTable()[Form] = Builder;
}

void TGPExtPolygon::BuildClipForm(TGPExtShapeForm Form)
{
    // The form and a unit inner rectangle are set before the builder runs, so a builder can still
    // narrow the inner rectangle, as the star and toothed generators do.
    FClipForm = Form;
    FInnerRect = {0, 0, 1, 1};
    if (const TClipFormBuilder builder = ClipFormBuilder(Form))
        builder(*this);
    else
        AddFormRectangle();
}

// ---------------------------------------------------------------- generators

void TGPExtPolygon::SetToothedInnerRect(double InnerRadius)
{
    // d is the half-side of the square inscribed in a circle of InnerRadius, so the inner
    // rectangle is that square centred at (0.5, 0.5). For InnerRadius 0.35, d ≈ 0.247 and the
    // rectangle runs from about 0.253 to 0.747.
    const double d = InnerRadius / std::numbers::sqrt2;
    SetInnerRect({static_cast<float>(0.5 - d), static_cast<float>(0.5 - d)},
                 {static_cast<float>(0.5 + d), static_cast<float>(0.5 + d)});
}

void TGPExtPolygon::AddStar(int Count, float StartAngle)
{
    if (Count < 1)
        return;
    // The inner radius shrinks as FDellung grows: FDellung 0.2 gives r = 0.5, the outer radius,
    // and 0.6 gives 0.3.
    const float r = static_cast<float>((1.2 - double(FDellung)) * 0.5);
    // Each point spans two steps, one out and one back. With 5 points the step is 36°, and the
    // first tip lies at StartAngle - 90, the smallest y for StartAngle 0.
    const double step = 360.0 / (2 * Count);
    double angle = double(StartAngle) - 90;
    TGPPointF previous = OnCircle(angle, 0.5);
    for (int k = 0; k < Count; ++k) {
        angle += step;
        const TGPPointF inner = OnCircle(angle, r);
        // Each segment starts where the last one ended. After Count points the angle has advanced
        // 360°, so the final segment closes on the first tip.
        Add(std::make_unique<TGPPolyLinePart>(previous, inner, this));
        angle += step;
        const TGPPointF outer = OnCircle(angle, 0.5);
        Add(std::make_unique<TGPPolyLinePart>(inner, outer, this));
        previous = outer;
    }
    SetToothedInnerRect(r);
}

namespace {

// Gear wheel and saw blade differ only in where the bottom of each gap
// starts: half a pitch or a whole pitch after its tooth.
void AddToothed(TGPExtPolygon& Outline, int Count, float StartAngle, double GapOffsetPitches, float Dellung,
                double& InnerRadius)
{
    // Each pitch holds four segments: a tooth arc of 0.33 pitch on the outer circle, a flank down,
    // a gap of the same width on the inner circle and a flank up. With 4 teeth the pitch is 90°
    // and the tooth 29.7°. The first tooth is centred on StartAngle - 90, and each gap is centred
    // GapOffsetPitches pitches after its tooth.
    const double pitch = 360.0 / Count;
    const double tooth = 0.33 * pitch;
    const float r = static_cast<float>((1.2 - double(Dellung)) * 0.5);
    // Hands r back so the caller can size the inner rectangle to the gap circle.
    InnerRadius = r;
    double outer = double(StartAngle) - tooth / 2 - 90;
    double inner = double(StartAngle) + GapOffsetPitches * pitch - tooth / 2 - 90;
    TGPPointF previous = OnCircle(outer, 0.5);
    for (int k = 0; k < Count; ++k) {
        const TGPPointF tipEnd = OnCircle(outer + tooth, 0.5);
        Outline.Add(std::make_unique<TGPPolyLinePart>(previous, tipEnd, &Outline));
        outer += pitch;
        const TGPPointF gapStart = OnCircle(inner, r);
        Outline.Add(std::make_unique<TGPPolyLinePart>(tipEnd, gapStart, &Outline));
        const TGPPointF gapEnd = OnCircle(inner + tooth, r);
        Outline.Add(std::make_unique<TGPPolyLinePart>(gapStart, gapEnd, &Outline));
        inner += pitch;
        // previous becomes the start of the next tooth, so segments share endpoints. After Count
        // teeth, outer has gained 360° and the outline returns to its first point.
        previous = OnCircle(outer, 0.5);
        Outline.Add(std::make_unique<TGPPolyLinePart>(gapEnd, previous, &Outline));
    }
}

}  // namespace

void TGPExtPolygon::AddGear(int Count, float StartAngle)
{
    // A count below 1 adds nothing and leaves the inner rectangle unit-sized; the guard also keeps
    // AddToothed from dividing by zero.
    if (Count < 1)
        return;
    double r = 0;
    AddToothed(*this, Count, StartAngle, 0.5, FDellung, r);
    SetToothedInnerRect(r);
}

void TGPExtPolygon::AddSawBlade(int Count, float StartAngle)
{
    if (Count < 1)
        return;
    double r = 0;
    AddToothed(*this, Count, StartAngle, 1.0, FDellung, r);
    SetToothedInnerRect(r);
}

// ---------------------------------------------------------------- alter values

void TGPExtPolygon::SetAlterValues(float Value)
{
    SetAlterValues(Value, Value, Value, Value);
}

void TGPExtPolygon::SetAlterValues(float Value1, float Value2, float Value3, float Value4)
{
    // Values arrive as percentages and are stored as fractions, so 25 becomes 0.25, before the
    // outline is rebuilt for its form.
    FValue1 = static_cast<float>(double(Value1) / 100);
    FValue2 = static_cast<float>(double(Value2) / 100);
    FValue3 = static_cast<float>(double(Value3) / 100);
    FValue4 = static_cast<float>(double(Value4) / 100);
    RebuildFromValues();
}

void TGPExtPolygon::SetValue1(float Value)
{
    FValue1 = static_cast<float>(double(Value) / 100);
    RebuildFromValues();
}

void TGPExtPolygon::SetValue2(float Value)
{
    FValue2 = static_cast<float>(double(Value) / 100);
    RebuildFromValues();
}

void TGPExtPolygon::SetValue3(float Value)
{
    FValue3 = static_cast<float>(double(Value) / 100);
    RebuildFromValues();
}

void TGPExtPolygon::SetValue4(float Value)
{
    FValue4 = static_cast<float>(double(Value) / 100);
    RebuildFromValues();
}

void TGPExtPolygon::RebuildFromValues()
{
    // The ten listed forms each have their own rebuilder, and the round-rect ones are passed true.
    // Other forms fall to the range tests below, which rely on each family's enumerators being
    // contiguous. A form in no range is left unchanged.
    switch (FClipForm) {
    case esfRoundRect:
        RebuildRoundRect(true);
        return;
    case esfRoundRect1:
        RebuildRoundRect1(true);
        return;
    case esfRoundRect2:
        RebuildRoundRect2(true);
        return;
    case esfInvRoundRect:
        RebuildInvRoundRect(true);
        return;
    case esfRectHKoncav:
        RebuildRectHKoncav();
        return;
    case esfRectVKoncav:
        RebuildRectVKoncav();
        return;
    case esfRectKoncav:
        RebuildRectKoncav();
        return;
    case esfRectHKonvex:
        RebuildRectHKonvex();
        return;
    case esfRectVKonvex:
        RebuildRectVKonvex();
        return;
    case esfRectKonvex:
        RebuildRectKonvex();
        return;
    default:
        break;
    }
    if ((FClipForm >= esfRaute && FClipForm <= esfZwoelfeck) || (FClipForm >= esfSpitzeO && FClipForm <= esfSpitzeL))
        RebuildPolygonArcs();
    else if (FClipForm >= esfStern03 && FClipForm <= esfStern60)
        RebuildStarPoints();
}
