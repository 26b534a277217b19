// The basic forms that follow the alter values or a dent: rectangles with
// rounded, hollow or bulging corners and sides, regular polygons and pointed
// triangles, stars, gear wheels and saw blades, and their rebuilders.

#include "shapes/ext_polygon.h"

#include "shapes/outline_notation.h"

#include <algorithm>
#include <iterator>

namespace {

// A quarter circle of radius r is one Bezier part whose control points lie
// Kappa * r from its ends along the tangents.
constexpr double Kappa = 0.552284;
// Cos45 and OneMinusCos45 place the inner rectangle at the 45° point of a rounded corner.
constexpr double Cos45 = 0.7071068;
constexpr double OneMinusCos45 = 0.2928932;

TGPPointF Pt(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Appends parts one after the other, each starting where the last ended.
class TPartChain {
public:
    // Parts are added to Outline and owned by it. The chain only tracks where the next part
    // starts.
    TPartChain(TGPExtPolygon& Outline, TGPPointF Start) : FOutline(Outline), FCurrent(Start) {}
    void L(TGPPointF End)
    {
        FOutline.Add(std::make_unique<TGPPolyLinePart>(FCurrent, End, &FOutline));
        FCurrent = End;
    }
    void A(TGPPointF Control, TGPPointF End)
    {
        FOutline.Add(std::make_unique<TGPPolyBezier3Part>(FCurrent, Control, End, &FOutline));
        FCurrent = End;
    }
    void B(TGPPointF C1, TGPPointF C2, TGPPointF End)
    {
        FOutline.Add(std::make_unique<TGPPolyBezier4Part>(FCurrent, C1, C2, End, &FOutline));
        FCurrent = End;
    }

private:
    TGPExtPolygon& FOutline;
    TGPPointF FCurrent;
};

struct TRegularForm {
    TGPExtShapeForm Form;
    int Count;
    float StartAngle;
    // Written in the compact outline notation and read by AddOutline.
    const char* OwnOutline;  // instead of the regular figure, when set
    TGPExtDeformKind DeformKind;
    // Side-list text for ParseSideLists. The four floats that follow are the inner rectangle in
    // unit coordinates.
    const char* Sides;
    float Left, Top, Right, Bottom;
};

// A form missing from this table falls back to a plain rectangle in AddFormRegular.
constexpr TRegularForm RegularForms[] = {
    {esfRaute, 4, 0, nullptr, edkHorz, "top 1, 2; bottom 3, 0", 0.25f, 0.25f, 0.75f, 0.75f},
    {esfSechseckH, 6, 90, nullptr, edkVert, "left 5, 0; right 2, 3", 0.25f, 0.0669873f, 0.75f, 0.9330127f},
    {esfSechseckV, 6, 0, nullptr, edkHorz, "top 2, 3; bottom 5, 0", 0.0669873f, 0.25f, 0.9330127f, 0.75f},
    {esfAchteckR, 8, 22.5f, nullptr, edkHorz, "top 2, 3, 4; bottom 6, 7, 0", 0.1733593f, 0.1733593f, 0.8266407f,
     0.8266407f},
    {esfAchteckU, 0, 0, "0.2,0 A 0.8,0 A 1,0.2 A 1,0.8 A 0.8,1 A 0.2,1 A 0,0.8 A 0,0.2 A 0.2,0", edkHorz,
     "top 7, 0, 1; bottom 3, 4, 5", 0.1f, 0.1f, 0.9f, 0.9f},
    {esfZehneck, 10, 0, nullptr, edkHorz, "top 3, 4, 5, 6; bottom 8, 9, 0, 1", 0.2061074f, 0.0954915f, 0.7938926f,
     0.9045085f},
    {esfZwoelfeck, 12, 0, nullptr, edkHorz, "top 3, 4, 5, 6, 7, 8; bottom 9, 10, 11, 0, 1, 2", 0.1584936f, 0.1584936f,
     0.8415064f, 0.8415064f},
    {esfSpitzeO, 3, 180, nullptr, edkNone, "none", 0.2834936f, 0.375f, 0.7165064f, 0.75f},
    {esfSpitzeR, 3, -90, nullptr, edkNone, "none", 0.25f, 0.2834936f, 0.625f, 0.7165064f},
    {esfSpitzeU, 3, 0, nullptr, edkNone, "none", 0.2834936f, 0.25f, 0.7165064f, 0.625f},
    {esfSpitzeL, 3, 90, nullptr, edkNone, "none", 0.375f, 0.2834936f, 0.75f, 0.7165064f},
};

enum class TToothed : uint8_t { Star, Gear, SawBlade };

struct TToothedForm {
    TGPExtShapeForm Form;
    TToothed Kind;
    int Count;
    // Copied into FDellung before the toothed form is built.
    float Dellung;
};

constexpr TToothedForm ToothedForms[] = {
    {esfStern03, TToothed::Star, 3, 0.8f},       {esfStern04, TToothed::Star, 4, 0.7f},
    {esfStern05, TToothed::Star, 5, 0.7f},       {esfStern06, TToothed::Star, 6, 0.7f},
    {esfStern07, TToothed::Star, 7, 0.7f},       {esfStern08, TToothed::Star, 8, 0.7f},
    {esfStern10, TToothed::Star, 10, 0.7f},      {esfStern12, TToothed::Star, 12, 0.7f},
    {esfStern20, TToothed::Star, 20, 0.4f},      {esfStern30, TToothed::Star, 30, 0.4f},
    {esfStern40, TToothed::Star, 40, 0.4f},      {esfStern50, TToothed::Star, 50, 0.4f},
    {esfStern60, TToothed::Star, 60, 0.4f},      {esfZahnrad8, TToothed::Gear, 8, 0.5f},
    {esfZahnrad10, TToothed::Gear, 10, 0.5f},    {esfZahnrad12, TToothed::Gear, 12, 0.5f},
    {esfZahnrad15, TToothed::Gear, 15, 0.45f},   {esfZahnrad20, TToothed::Gear, 20, 0.4f},
    {esfZahnrad25, TToothed::Gear, 25, 0.35f},   {esfZahnrad30, TToothed::Gear, 30, 0.3f},
    {esfSaegeblatt10, TToothed::SawBlade, 10, 0.4f}, {esfSaegeblatt15, TToothed::SawBlade, 15, 0.475f},
    {esfSaegeblatt20, TToothed::SawBlade, 20, 0.45f}, {esfSaegeblatt25, TToothed::SawBlade, 25, 0.425f},
    {esfSaegeblatt30, TToothed::SawBlade, 30, 0.4f}, {esfSaegeblatt35, TToothed::SawBlade, 35, 0.375f},
    {esfSaegeblatt40, TToothed::SawBlade, 40, 0.35f},
};

// A linear search by Form that returns null when no row matches.
template <typename Row, size_t N>
const Row* FindRow(const Row (&Rows)[N], int Form)
{
    const Row* row = std::find_if(std::begin(Rows), std::end(Rows), [Form](const Row& r) { return r.Form == Form; });
    return row == std::end(Rows) ? nullptr : row;
}

// The four sides of the hollow and bulging rectangles: corner i to corner
// i + 1, an arc part through Controls[i] where ArcSides has bit i set.
struct TRectSides {
    std::array<TGPPointF, 4> Corners;
    std::array<TGPPointF, 4> Controls;
    // Bit i marks side i, from Corners[i] to Corners[i + 1]. With UnitCorners that is bit 0 top,
    // bit 1 right, bit 2 bottom, bit 3 left.
    unsigned ArcSides;
};

// Corners run top-left, top-right, bottom-right, bottom-left. Side midpoints follow the same side
// order.
const std::array<TGPPointF, 4> UnitCorners{TGPPointF{0, 0}, TGPPointF{1, 0}, TGPPointF{1, 1}, TGPPointF{0, 1}};
const std::array<TGPPointF, 4> SideMidpoints{TGPPointF{0.5f, 0}, TGPPointF{1, 0.5f}, TGPPointF{0.5f, 1},
                                              TGPPointF{0, 0.5f}};

}  // namespace

// ---------------------------------------------------------------- the builder table

void TGPExtPolygon::InstallBasicFormBuilders(std::array<TClipFormBuilder, ShapeFormCount>& Table)
{
    Table[esfRectangle] = [](TGPExtPolygon& p) { p.AddFormRectangle(); };
    Table[esfRoundRect] = [](TGPExtPolygon& p) { p.AddFormRoundRect(); };
    Table[esfRoundRect1] = [](TGPExtPolygon& p) { p.AddFormRoundRect1(); };
    Table[esfRoundRect2] = [](TGPExtPolygon& p) { p.AddFormRoundRect2(); };
    Table[esfInvRoundRect] = [](TGPExtPolygon& p) { p.AddFormInvRoundRect(); };
    Table[esfRectHKoncav] = [](TGPExtPolygon& p) { p.AddFormRectHKoncav(); };
    Table[esfRectVKoncav] = [](TGPExtPolygon& p) { p.AddFormRectVKoncav(); };
    Table[esfRectKoncav] = [](TGPExtPolygon& p) { p.AddFormRectKoncav(); };
    Table[esfRectHKonvex] = [](TGPExtPolygon& p) { p.AddFormRectHKonvex(); };
    Table[esfRectVKonvex] = [](TGPExtPolygon& p) { p.AddFormRectVKonvex(); };
    Table[esfRectKonvex] = [](TGPExtPolygon& p) { p.AddFormRectKonvex(); };
    // Every regular form shares one builder, which finds its row through FClipForm when it runs.
    for (const TRegularForm& row : RegularForms)
        Table[row.Form] = [](TGPExtPolygon& p) { p.AddFormRegular(); };
    for (const TToothedForm& row : ToothedForms)
        Table[row.Form] = [](TGPExtPolygon& p) { p.AddFormToothed(); };
    // This loop runs last, so any form below esfKarteKreuz1 that ShapeFormKind reports as
    // FixedBasic gets AddFormFixed, even if an earlier line gave it another builder.
    for (int form = 1; form < esfKarteKreuz1; ++form)
        if (ShapeFormKind(form) == TShapeFormKind::FixedBasic)
            Table[size_t(form)] = [](TGPExtPolygon& p) { p.AddFormFixed(); };
}

// ---------------------------------------------------------------- rounded corners

void TGPExtPolygon::AddFormRoundRect()
{
    RebuildRoundRect(false);
    SetRectSides(edkBoth, {7, 0, 1}, {1, 2, 3}, {3, 4, 5}, {5, 6, 7});
}

void TGPExtPolygon::AddFormRoundRect1()
{
    RebuildRoundRect1(false);
    SetRectSides(edkBoth, {5, 0}, {1, 2}, {2, 3}, {4, 5});
}

void TGPExtPolygon::AddFormRoundRect2()
{
    RebuildRoundRect2(false);
    SetRectSides(edkBoth, {0, 1}, {1, 2}, {3, 4}, {4, 5});
}

void TGPExtPolygon::AddFormInvRoundRect()
{
    RebuildInvRoundRect(false);
    SetRectSides(edkBoth, {7, 0, 1}, {1, 2, 3}, {3, 4, 5}, {5, 6, 7});
}

void TGPExtPolygon::RebuildRoundRect(bool DoUpdate)
{
    // Each radius is half its value: value 0.4 rounds its corner with radius 0.2. r1 is the
    // top-left corner, r2 top-right, r3 bottom-right, r4 bottom-left.
    const double r1 = FValue1 / 2.0, r2 = FValue2 / 2.0, r3 = FValue3 / 2.0, r4 = FValue4 / 2.0;
    const double k = Kappa;
    // Clearing first makes a rebuild replace the parts instead of appending to them.
    FParts.Clear();
    TPartChain c(*this, Pt(r1, 0));
    c.L(Pt(1 - r2, 0));
    // Control points sit Kappa × r from the ends along the tangents. With r2 = 0.2 they are
    // (0.910, 0) and (1, 0.090), ending at (1, 0.2).
    c.B(Pt(1 - r2 + k * r2, 0), Pt(1, r2 - k * r2), Pt(1, r2));
    c.L(Pt(1, 1 - r3));
    c.B(Pt(1, 1 - r3 + k * r3), Pt(1 - r3 + k * r3, 1), Pt(1 - r3, 1));
    c.L(Pt(r4, 1));
    c.B(Pt(r4 - k * r4, 1), Pt(0, 1 - r4 + k * r4), Pt(0, 1 - r4));
    c.L(Pt(0, r1));
    c.B(Pt(0, r1 - k * r1), Pt(r1 - k * r1, 0), Pt(r1, 0));
    const double a = std::max(r1, r4), b = std::max(r1, r2), cc = std::max(r2, r3), d = std::max(r3, r4);
    // With every radius 0.2, the inner rectangle runs from (0.0586, 0.0586) to (0.9414, 0.9414),
    // the 45° points of the corner arcs.
    SetInnerRect(Pt(a - Cos45 * b, OneMinusCos45 * b), Pt(1 - cc + Cos45 * d, 1 - OneMinusCos45 * d));
    // The AddForm builders pass false; the rebuilders pass true to refresh the path.
    if (DoUpdate)
        UpdatePath();
}

void TGPExtPolygon::RebuildRoundRect1(bool DoUpdate)
{
    const double r1 = FValue1 / 2.0, r3 = FValue3 / 2.0;
    const double k = Kappa;
    FParts.Clear();
    TPartChain c(*this, Pt(r1, 0));
    c.L(Pt(1, 0));
    c.L(Pt(1, 1 - r3));
    c.B(Pt(1, 1 - r3 + k * r3), Pt(1 - r3 + k * r3, 1), Pt(1 - r3, 1));
    c.L(Pt(0, 1));
    c.L(Pt(0, r1));
    c.B(Pt(0, r1 - k * r1), Pt(r1 - k * r1, 0), Pt(r1, 0));
    SetInnerRect(Pt(OneMinusCos45 * r1, OneMinusCos45 * r1), Pt(1 - OneMinusCos45 * r3, 1 - OneMinusCos45 * r3));
    if (DoUpdate)
        UpdatePath();
}

void TGPExtPolygon::RebuildRoundRect2(bool DoUpdate)
{
    const double r2 = FValue2 / 2.0, r4 = FValue4 / 2.0;
    const double k = Kappa;
    FParts.Clear();
    TPartChain c(*this, Pt(0, 0));
    c.L(Pt(1 - r2, 0));
    c.B(Pt(1 - r2 + k * r2, 0), Pt(1, r2 - k * r2), Pt(1, r2));
    c.L(Pt(1, 1));
    c.L(Pt(r4, 1));
    c.B(Pt(r4 - k * r4, 1), Pt(0, 1 - r4 + k * r4), Pt(0, 1 - r4));
    c.L(Pt(0, 0));
    SetInnerRect(Pt(r4 - Cos45 * r2, OneMinusCos45 * r2), Pt(1 - r2 + Cos45 * r4, 1 - OneMinusCos45 * r4));
    if (DoUpdate)
        UpdatePath();
}

void TGPExtPolygon::RebuildInvRoundRect(bool DoUpdate)
{
    const double r1 = FValue1 / 2.0, r2 = FValue2 / 2.0, r3 = FValue3 / 2.0, r4 = FValue4 / 2.0;
    const double k = Kappa;
    FParts.Clear();
    TPartChain c(*this, Pt(r1, 0));
    c.L(Pt(1 - r2, 0));
    // The control points bend each corner into the rectangle, as a quarter circle about the
    // rectangle's corner. With r2 = 0.2 it runs from (0.8, 0) to (1, 0.2).
    c.B(Pt(1 - r2, k * r2), Pt(1 - k * r2, r2), Pt(1, r2));
    c.L(Pt(1, 1 - r3));
    c.B(Pt(1 - k * r3, 1 - r3), Pt(1 - r3, 1 - k * r3), Pt(1 - r3, 1));
    c.L(Pt(r4, 1));
    c.B(Pt(r4, 1 - k * r4), Pt(k * r4, 1 - r4), Pt(0, 1 - r4));
    c.L(Pt(0, r1));
    c.B(Pt(k * r1, r1), Pt(r1, k * r1), Pt(r1, 0));
    const double m = std::max(r1, r4), n = std::max(r2, r3);
    // The inner rectangle keeps clear of the deepest notch on each side.
    SetInnerRect(Pt(Cos45 * m, Cos45 * m), Pt(1 - Cos45 * n, 1 - Cos45 * n));
    if (DoUpdate)
        UpdatePath();
}

// ---------------------------------------------------------------- hollow and bulging sides

namespace {

TRectSides KoncavSides(const TGPExtPolygon& P, unsigned ArcSides)
{
    const double r1 = P.Value1() / 2.0, r2 = P.Value2() / 2.0, r3 = P.Value3() / 2.0, r4 = P.Value4() / 2.0;
    // Corners stay on the unit square while each arc's control point moves inward from its side by
    // r. Value1 0.4 puts the top control at (0.5, 0.2).
    return {UnitCorners, {Pt(0.5, r1), Pt(1 - r2, 0.5), Pt(0.5, 1 - r3), Pt(r4, 0.5)}, ArcSides};
}

TRectSides KonvexSides(const TGPExtPolygon& P, unsigned ArcSides, bool Horizontal, bool Vertical)
{
    // The Horizontal flag brings in the left and right sides (r4, r2), and Vertical brings in the
    // top and bottom (r1, r3). Controls stay on the unit square's midpoints, so the arcs bulge out
    // to the edge. Value2 0.4 puts the right corners at x 0.8 with the control at (1, 0.5).
    const double r1 = Vertical ? P.Value1() / 2.0 : 0, r3 = Vertical ? P.Value3() / 2.0 : 0;
    const double r2 = Horizontal ? P.Value2() / 2.0 : 0, r4 = Horizontal ? P.Value4() / 2.0 : 0;
    return {{Pt(r4, r1), Pt(1 - r2, r1), Pt(1 - r2, 1 - r3), Pt(r4, 1 - r3)}, SideMidpoints, ArcSides};
}

// Makes exactly four parts with part i equal to side i. SetRectSides' indexes and ArcPart(i) rely
// on this.
void AddRectSides(TGPExtPolygon& P, const TRectSides& Sides)
{
    TPartChain c(P, Sides.Corners[0]);
    for (size_t i = 0; i < 4; ++i) {
        const TGPPointF& end = Sides.Corners[(i + 1) % 4];
        if (Sides.ArcSides & (1u << i))
            c.A(Sides.Controls[i], end);
        else
            c.L(end);
    }
}

// Left and right are bits 3 and 1; top and bottom are bits 0 and 2.
constexpr unsigned ArcLeftRight = 0b1010;
constexpr unsigned ArcTopBottom = 0b0101;
constexpr unsigned ArcAll = 0b1111;

}  // namespace

void TGPExtPolygon::AddFormRectHKoncav()
{
    AddRectSides(*this, KoncavSides(*this, ArcLeftRight));
    SetRectSides(edkVert, {}, {1}, {}, {3});
    // The inner rectangle is computed from the parts here, whereas the rounded rectangles set it
    // explicitly.
    CalcInnerRect();
}

void TGPExtPolygon::AddFormRectVKoncav()
{
    AddRectSides(*this, KoncavSides(*this, ArcTopBottom));
    SetRectSides(edkHorz, {0}, {}, {2}, {});
    CalcInnerRect();
}

void TGPExtPolygon::AddFormRectKoncav()
{
    AddRectSides(*this, KoncavSides(*this, ArcAll));
    SetRectSides(edkBoth, {0}, {1}, {2}, {3});
    CalcInnerRect();
}

void TGPExtPolygon::AddFormRectHKonvex()
{
    AddRectSides(*this, KonvexSides(*this, ArcLeftRight, true, false));
    SetRectSides(edkVert, {}, {1}, {}, {3});
    CalcInnerRect();
}

void TGPExtPolygon::AddFormRectVKonvex()
{
    AddRectSides(*this, KonvexSides(*this, ArcTopBottom, false, true));
    SetRectSides(edkHorz, {0}, {}, {2}, {});
    CalcInnerRect();
}

void TGPExtPolygon::AddFormRectKonvex()
{
    AddRectSides(*this, KonvexSides(*this, ArcAll, true, true));
    SetRectSides(edkBoth, {0}, {1}, {2}, {3});
    CalcInnerRect();
}

TGPPolyBezier3Part* TGPExtPolygon::ArcPart(int Index) const
{
    // Gives null for an index out of range, or when the part is not a TGPPolyBezier3Part, for
    // example after it was converted to another type.
    if (Index < 0 || Index >= FParts.Count())
        return nullptr;
    return dynamic_cast<TGPPolyBezier3Part*>(FParts.Items(Index));
}

namespace {

// Moves the control points of the arc sides; parts that are no longer the
// arcs the builder made are left alone.
void SetArcControls(const TRectSides& Sides, const std::function<TGPPolyBezier3Part*(int)>& Arc)
{
    // Side i is looked up as part i, and a null part is skipped.
    for (int i = 0; i < 4; ++i)
        if (Sides.ArcSides & (1u << i))
            if (TGPPolyBezier3Part* part = Arc(i))
                part->SetSP(Sides.Controls[size_t(i)]);
}

}  // namespace

void TGPExtPolygon::RebuildRectHKoncav()
{
    // Unlike the rounded rectangles, these rebuilders keep the parts and only move the arcs'
    // control points.
    SetArcControls(KoncavSides(*this, ArcLeftRight), [this](int i) { return ArcPart(i); });
    UpdatePath();
}

void TGPExtPolygon::RebuildRectVKoncav()
{
    SetArcControls(KoncavSides(*this, ArcTopBottom), [this](int i) { return ArcPart(i); });
    UpdatePath();
}

void TGPExtPolygon::RebuildRectKoncav()
{
    SetArcControls(KoncavSides(*this, ArcAll), [this](int i) { return ArcPart(i); });
    UpdatePath();
}

namespace {

void MoveCorners(const TObjPool<TGPPolyBasisPart>& Parts, const TRectSides& Sides)
{
    // An outline that no longer has exactly four parts is left unchanged.
    if (Parts.Count() != 4)
        return;
    // Part i gets corners i and i + 1, so neighbouring parts keep their shared corner.
    for (int i = 0; i < 4; ++i)
        Parts.Items(i)->ChangePsAndPe(Sides.Corners[size_t(i)], Sides.Corners[size_t(i + 1) % 4]);
}

}  // namespace

void TGPExtPolygon::RebuildRectHKonvex()
{
    // Only the corners move; the control points stay where the builder put them.
    MoveCorners(FParts, KonvexSides(*this, ArcLeftRight, true, false));
    UpdatePath();
}

void TGPExtPolygon::RebuildRectVKonvex()
{
    MoveCorners(FParts, KonvexSides(*this, ArcTopBottom, false, true));
    UpdatePath();
}

void TGPExtPolygon::RebuildRectKonvex()
{
    MoveCorners(FParts, KonvexSides(*this, ArcAll, true, true));
    UpdatePath();
}

// ---------------------------------------------------------------- polygons, stars, gears, saw blades

void TGPExtPolygon::AddFormRegular()
{
    // An unknown form falls back to a rectangle. Otherwise the row supplies either its own outline
    // or a regular polygon, then side lists parsed from its text and its inner rectangle.
    const TRegularForm* row = FindRow(RegularForms, FClipForm);
    if (!row) {
        AddFormRectangle();
        return;
    }
    if (row->OwnOutline)
        AddOutline(*this, row->OwnOutline);
    else
        AddRegularPolygon(row->Count, row->StartAngle);
    const TSideLists sides = ParseSideLists(row->Sides);
    SetRectSides(row->DeformKind, sides.Top, sides.Right, sides.Bottom, sides.Left);
    SetInnerRect({row->Left, row->Top}, {row->Right, row->Bottom});
}

void TGPExtPolygon::AddFormToothed()
{
    // Unknown forms fall back to a rectangle. FDellung is set from the row before the star, gear
    // or saw blade is built.
    const TToothedForm* row = FindRow(ToothedForms, FClipForm);
    if (!row) {
        AddFormRectangle();
        return;
    }
    FDellung = row->Dellung;
    switch (row->Kind) {
    case TToothed::Star:
        AddStar(row->Count, 0);
        break;
    case TToothed::Gear:
        AddGear(row->Count, 0);
        break;
    case TToothed::SawBlade:
        AddSawBlade(row->Count, 0);
        break;
    }
}

void TGPExtPolygon::RebuildPolygonArcs()
{
    // The same amount goes to every arc part, and non-arc parts are skipped. Value1 0.25 passes
    // 0.75 to ChangeSP.
    const float rel = static_cast<float>(1.0 - double(FValue1));
    for (int i = 0; i < FParts.Count(); ++i)
        if (TGPPolyBezier3Part* part = ArcPart(i))
            part->ChangeSP(rel);
    UpdatePath();
}

void TGPExtPolygon::RebuildStarPoints()
{
    // Even parts get ChangePE and odd parts ChangePS, all with 1 − Value1. Value1 0.3 passes 0.7.
    const float rel = static_cast<float>(1.0 - double(FValue1));
    for (int i = 0; i < FParts.Count(); ++i) {
        if (i % 2 == 0)
            FParts.Items(i)->ChangePE(rel);
        else
            FParts.Items(i)->ChangePS(rel);
    }
    UpdatePath();
}
