/*
 * Checks the parametric forms that TGPExtPolygon builds in a unit square: stars, gears and saw
 * blades, rounded and inverted rounded rectangles, hollow and bulging rectangles, and regular
 * polygons and pointed shapes. Each test builds an outline from a form and four values through
 * Build. It then checks part counts and kinds, corner points, the per-side part lists, the inner
 * rectangle and the closure of the part chain. SetValue1, SetValue2 and SetAlterValues adjust the
 * parts, and some tests check what changes and what stays, including after parts were changed by
 * hand.
 */
#include "shapes/ext_polygon.h"

#include "shapes/tests/form_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace shapes_test;

namespace {

std::unique_ptr<TGPExtPolygon> Build(FormOwner& owner, TGPExtShapeForm form, float v1, float v2, float v3, float v4)
{
    // The owner's form is set before construction, so the outline sees that same form through
    // ClipForm while it builds.
    owner.Form = form;
    return std::make_unique<TGPExtPolygon>(&owner, form, v1, v2, v3, v4);
}

const TGPPolyBezier3Part& Arc(const TGPExtPolygon& outline, int index)
{
    // Throws std::bad_cast, failing the test, when the part is not a TGPPolyBezier3Part.
    return dynamic_cast<const TGPPolyBezier3Part&>(*outline.Part(index));
}

}  // namespace

TEST(ToothedForms, DentCountAndInnerSquareOfEveryStarGearAndSawBlade)
{
    enum Kind { Star, Gear, Saw };
    struct Row {
        TGPExtShapeForm form;
        Kind kind;
        int count;
        float dent;
    };
    const Row rows[] = {
        {esfStern03, Star, 3, 0.8f},       {esfStern04, Star, 4, 0.7f},       {esfStern05, Star, 5, 0.7f},
        {esfStern06, Star, 6, 0.7f},       {esfStern07, Star, 7, 0.7f},       {esfStern08, Star, 8, 0.7f},
        {esfStern10, Star, 10, 0.7f},      {esfStern12, Star, 12, 0.7f},      {esfStern20, Star, 20, 0.4f},
        {esfStern30, Star, 30, 0.4f},      {esfStern40, Star, 40, 0.4f},      {esfStern50, Star, 50, 0.4f},
        {esfStern60, Star, 60, 0.4f},      {esfZahnrad8, Gear, 8, 0.5f},      {esfZahnrad10, Gear, 10, 0.5f},
        {esfZahnrad12, Gear, 12, 0.5f},    {esfZahnrad15, Gear, 15, 0.45f},   {esfZahnrad20, Gear, 20, 0.4f},
        {esfZahnrad25, Gear, 25, 0.35f},   {esfZahnrad30, Gear, 30, 0.3f},    {esfSaegeblatt10, Saw, 10, 0.4f},
        {esfSaegeblatt15, Saw, 15, 0.475f}, {esfSaegeblatt20, Saw, 20, 0.45f}, {esfSaegeblatt25, Saw, 25, 0.425f},
        {esfSaegeblatt30, Saw, 30, 0.4f},  {esfSaegeblatt35, Saw, 35, 0.375f}, {esfSaegeblatt40, Saw, 40, 0.35f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.form));
        FormOwner owner;
        const auto outline = Build(owner, row.form, 0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_EQ(outline->Dellung(), row.dent);
        // A star has two line parts per point, gears and saw blades four per tooth; for example, a
        // 40-tooth saw blade has 160 parts.
        EXPECT_EQ(outline->PartCount(), row.kind == Star ? 2 * row.count : 4 * row.count);
        for (int i = 0; i < outline->PartCount(); ++i)
            EXPECT_EQ(outline->Part(i)->PartType(), pptLine);
        if (row.kind == Star)
            ExpectNearPoint(outline->Part(0)->Ps(), 0.5, 0);
        EXPECT_NEAR(Radius(outline->Part(0)->Ps()), 0.5, 1e-6);
        // Inner radius r = (1.2 - dent) / 2, so dent 0.7 gives 0.25. The inner square is inscribed
        // in that circle, with half side r / sqrt 2 = 0.1767767, which gives 0.3232233 to
        // 0.6767767 for Stern05.
        const double r = (1.2 - double(row.dent)) / 2;
        // A star's part 0 ends on the inner circle, while a gear's or saw blade's part 0 ends
        // still on the outer circle.
        EXPECT_NEAR(Radius(outline->Part(0)->Pe()), row.kind == Star ? r : 0.5, 1e-6);
        const double d = r / std::numbers::sqrt2;
        ExpectInnerRect(*outline, 0.5 - d, 0.5 - d, 0.5 + d, 0.5 + d);
        EXPECT_EQ(outline->DeformKind(), edkNone);
        EXPECT_TRUE(outline->TLParts().empty());
        ExpectClosedChain(*outline, 2e-6);
    }
}

TEST(ToothedForms, Stern05)
{
    // The one-argument constructor yields the same dent and inner square as a star built through
    // an owner.
    const TGPExtPolygon star{esfStern05};
    EXPECT_EQ(star.Dellung(), 0.7f);
    ASSERT_EQ(star.PartCount(), 10);
    ExpectNearPoint(star.Part(0)->Ps(), 0.5, 0);
    ExpectInnerRect(star, 0.3232233, 0.3232233, 0.6767767, 0.6767767);
}

TEST(ToothedForms, StarPointsFollowTheFirstValue)
{
    FormOwner owner;
    const auto star = Build(owner, esfStern05, 0.9f, 0.9f, 0.9f, 0.9f);
    // Built with given values: the dent decides until the first change.
    EXPECT_NEAR(Radius(star->Part(0)->Pe()), 0.25, 1e-6);
    // At 0, every part ends at radius 0.5, so the star's inner points lie on the outer circle.
    star->SetAlterValues(0);
    for (int i = 0; i < star->PartCount(); ++i)
        EXPECT_NEAR(Radius(star->Part(i)->Pe()), 0.5, 1e-6);
    ExpectClosedChain(*star);
    // The radii fit 0.5 * (1 - v / 100): 60 gives 0.2 here, 0 gave 0.5, and 100 below gives the
    // centre.
    star->SetValue1(60);
    EXPECT_NEAR(Radius(star->Part(2)->Pe()), 0.2, 1e-6);
    EXPECT_NEAR(Radius(star->Part(3)->Ps()), 0.2, 1e-6);
    EXPECT_NEAR(Radius(star->Part(3)->Pe()), 0.5, 1e-6);
    star->SetAlterValues(100);
    for (int i = 0; i < star->PartCount(); i += 2)
        ExpectNearPoint(star->Part(i)->Pe(), 0.5, 0.5);
    // After the collapse to the centre at 100, a further change still gives finite points, a
    // closed chain and a path that follows the parts.
    star->SetAlterValues(50);
    for (int i = 0; i < star->PartCount(); ++i)
        EXPECT_TRUE(std::isfinite(star->Part(i)->Pe().X));
    ExpectClosedChain(*star);
    // The path follows the change.
    EXPECT_NEAR(star->Path()->Points()[1].X, star->Part(0)->Pe().X, 1e-6);
}

TEST(ToothedForms, GearsIgnoreTheAlterValues)
{
    FormOwner owner;
    const auto gear = Build(owner, esfZahnrad8, 0.2f, 0.2f, 0.2f, 0.2f);
    const TGPPointF before = gear->Part(1)->Pe();
    gear->SetAlterValues(90);
    // TGPPointF equality is used, not a tolerance: the gear's parts must not move at all.
    EXPECT_EQ(gear->Part(1)->Pe(), before);
}

TEST(RoundedRectangles, Form2CornersSidesAndInnerRectangle)
{
    FormOwner owner;
    // With every value 1, eight parts alternate between sides and corners. Each side list holds
    // the side's part plus the corner arcs on either side of it; top, for example, is {7, 0, 1}.
    const auto round = Build(owner, esfRoundRect, 1, 1, 1, 1);
    ASSERT_EQ(round->PartCount(), 8);
    EXPECT_EQ(round->DeformKind(), edkBoth);
    EXPECT_EQ(round->TLParts(), (TIntegerDynArray{7, 0, 1}));
    EXPECT_EQ(round->RLParts(), (TIntegerDynArray{1, 2, 3}));
    EXPECT_EQ(round->BLParts(), (TIntegerDynArray{3, 4, 5}));
    EXPECT_EQ(round->LLParts(), (TIntegerDynArray{5, 6, 7}));
    // The corner arcs are quarter circles of radius 0.5 about (0.5, 0.5), and the inner
    // rectangle's corners sit where those arcs cross the diagonals: 0.5 * (1 - 1 / sqrt 2) =
    // 0.1464466.
    ExpectInnerRect(*round, 0.1464466, 0.1464466, 0.8535534, 0.8535534);
    // Straight parts of length zero; quarter arcs through the side midpoints.
    ExpectNearPoint(round->Part(0)->Ps(), 0.5, 0);
    ExpectNearPoint(round->Part(0)->Pe(), 0.5, 0);
    const auto& corner = dynamic_cast<const TGPPolyBezier4Part&>(*round->Part(1));
    // 0.552284 is the usual cubic Bézier factor for a quarter circle, scaled by the radius 0.5.
    ExpectNearPoint(corner.SP1(), 0.5 + 0.5 * 0.552284, 0);
    ExpectNearPoint(corner.SP2(), 1, 0.5 - 0.5 * 0.552284);
    ExpectClosedChain(*round);

    // At 0, the corners become sharp, so part 0 spans the whole top edge and the inner rectangle
    // is the unit square.
    round->SetAlterValues(0);
    ExpectInnerRect(*round, 0, 0, 1, 1);
    ExpectNearPoint(round->Part(0)->Ps(), 0, 0);
    ExpectNearPoint(round->Part(0)->Pe(), 1, 0);
    EXPECT_NEAR(round->Bounds().Width, 1, 1e-5);
    EXPECT_NEAR(round->Bounds().Height, 1, 1e-5);
}

TEST(RoundedRectangles, InnerRectanglesOfForms3To5)
{
    FormOwner owner;
    const auto one = Build(owner, esfRoundRect1, 0.4f, 0, 0.8f, 0);
    ASSERT_EQ(one->PartCount(), 6);
    EXPECT_EQ(one->TLParts(), (TIntegerDynArray{5, 0}));
    EXPECT_EQ(one->LLParts(), (TIntegerDynArray{4, 5}));
    // The insets are 1 - 1 / sqrt 2 = 0.2928932 times a radius of half the value: 0.4 gives 0.2 at
    // the top-left, and 0.8 gives 0.4 at the bottom-right.
    ExpectInnerRect(*one, 0.2928932 * 0.2, 0.2928932 * 0.2, 1 - 0.2928932 * 0.4, 1 - 0.2928932 * 0.4);
    ExpectClosedChain(*one);

    const auto two = Build(owner, esfRoundRect2, 0, 0.4f, 0, 0);
    ASSERT_EQ(two->PartCount(), 6);
    EXPECT_EQ(two->BLParts(), (TIntegerDynArray{3, 4}));
    ExpectInnerRect(*two, -0.1414214, 0.0585786, 0.8, 1);
    ExpectClosedChain(*two);

    const auto inv = Build(owner, esfInvRoundRect, 1, 1, 1, 1);
    ASSERT_EQ(inv->PartCount(), 8);
    ExpectInnerRect(*inv, 0.3535534, 0.3535534, 0.6464466, 0.6464466);
    const auto& cut = dynamic_cast<const TGPPolyBezier4Part&>(*inv->Part(1));
    ExpectNearPoint(cut.SP1(), 0.5, 0.5 * 0.552284);
    ExpectClosedChain(*inv);
}

TEST(RoundedRectangles, ChangingValuesReplacesThePartsAndTheInnerRectangle)
{
    FormOwner owner;
    const auto round = Build(owner, esfRoundRect, 0.2f, 0.2f, 0.2f, 0.2f);
    // SetValue2(60) sets one corner's radius to 0.3, so part 0 now ends at 0.7 and the next arc
    // ends at (1, 0.3). The corners built from 0.2 keep radius 0.1.
    round->SetValue2(60);
    ExpectNearPoint(round->Part(0)->Pe(), 0.7, 0);
    ExpectNearPoint(round->Part(1)->Pe(), 1, 0.3);
    ExpectInnerRect(*round, 0.1 - 0.7071068 * 0.3, 0.2928932 * 0.3, 1 - 0.3 + 0.7071068 * 0.1, 1 - 0.2928932 * 0.1);
    EXPECT_NEAR(round->Bounds().Width, 1, 1e-4);
}

TEST(HollowAndBulgingRectangles, BuildAndRebuild)
{
    struct Row {
        TGPExtShapeForm form;
        const char* kinds;
        TGPExtDeformKind deform;
        TIntegerDynArray top, right, bottom, left;
    };
    const Row rows[] = {
        {esfRectHKoncav, "LALA", edkVert, {}, {1}, {}, {3}},
        {esfRectVKoncav, "ALAL", edkHorz, {0}, {}, {2}, {}},
        {esfRectKoncav, "AAAA", edkBoth, {0}, {1}, {2}, {3}},
        {esfRectHKonvex, "LALA", edkVert, {}, {1}, {}, {3}},
        {esfRectVKonvex, "ALAL", edkHorz, {0}, {}, {2}, {}},
        {esfRectKonvex, "AAAA", edkBoth, {0}, {1}, {2}, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.form));
        FormOwner owner;
        const auto outline = Build(owner, row.form, 0, 0, 0, 0);
        ASSERT_EQ(outline->PartCount(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(outline->Part(i)->PartType(), row.kinds[i] == 'A' ? pptBezier3 : pptLine);
            if (row.kinds[i] == 'A') {
                // With values 0, each arc is straight, so its SP equals the midpoint of Ps and Pe.
                EXPECT_EQ(Arc(*outline, i).SP(), MidPoint(outline->Part(i)->Ps(), outline->Part(i)->Pe()));
            }
        }
        EXPECT_EQ(outline->DeformKind(), row.deform);
        EXPECT_EQ(outline->TLParts(), row.top);
        EXPECT_EQ(outline->RLParts(), row.right);
        EXPECT_EQ(outline->BLParts(), row.bottom);
        EXPECT_EQ(outline->LLParts(), row.left);
        ExpectNearPoint(outline->Part(0)->Ps(), 0, 0);
        ExpectNearPoint(outline->Part(2)->Ps(), 1, 1);
        ExpectInnerRect(*outline, 0, 0, 1, 1, 1e-5);
    }

    FormOwner owner;
    const auto hollow = Build(owner, esfRectHKoncav, 0.2f, 0.2f, 0.2f, 0.2f);
    // Value 0.2 puts the right arc's SP 0.1 inside the edge.
    EXPECT_EQ(Arc(*hollow, 1).SP(), (TGPPointF{0.9f, 0.5f}));
    const TGPPolyBasisPart* kept = hollow->Part(1);
    // SetAlterValues keeps the part objects and only moves each SP inward by value / 200: right 40
    // gives x 0.8, and left 60 gives x 0.3.
    hollow->SetAlterValues(10, 40, 10, 60);
    EXPECT_EQ(hollow->Part(1), kept);
    ExpectNearPoint(Arc(*hollow, 1).SP(), 0.8, 0.5);
    ExpectNearPoint(Arc(*hollow, 3).SP(), 0.3, 0.5);

    const auto bulge = Build(owner, esfRectKonvex, 0, 0, 0, 0);
    // Each value insets one corner edge by value / 200, in the order top, right, bottom, left. So
    // 20 gives y 0.1, 40 gives x 0.8, 60 gives y 0.7 and 80 gives x 0.4, while the right arc's SP
    // stays on the unit edge at x 1.
    bulge->SetAlterValues(20, 40, 60, 80);
    ExpectNearPoint(bulge->Part(0)->Ps(), 0.4, 0.1);
    ExpectNearPoint(bulge->Part(1)->Ps(), 0.8, 0.1);
    ExpectNearPoint(bulge->Part(2)->Ps(), 0.8, 0.7);
    ExpectNearPoint(bulge->Part(3)->Ps(), 0.4, 0.7);
    ExpectNearPoint(Arc(*bulge, 1).SP(), 1, 0.5);
    ExpectClosedChain(*bulge);
}

TEST(RegularPolygons, CornersSidesAndInnerRectangles)
{
    struct Row {
        TGPExtShapeForm form;
        std::vector<TGPPointF> corners;
        TGPExtDeformKind deform;
        TIntegerDynArray top, right, bottom, left;
        double l, t, r, b;
    };
    // h and H are 0.5 minus and plus sqrt 3 / 4, the coordinates that hexagon corners take in the
    // unit square.
    const float h = 0.0669873f, H = 0.9330127f;
    const Row rows[] = {
        {esfRaute, {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}}, edkHorz, {1, 2}, {}, {3, 0}, {}, 0.25, 0.25, 0.75, 0.75},
        {esfSechseckH, {{0, 0.5f}, {0.25f, h}, {0.75f, h}, {1, 0.5f}, {0.75f, H}, {0.25f, H}}, edkVert, {}, {2, 3}, {}, {5, 0},
         0.25, h, 0.75, H},
        {esfSechseckV, {{0.5f, 1}, {h, 0.75f}, {h, 0.25f}, {0.5f, 0}, {H, 0.25f}, {H, 0.75f}}, edkHorz, {2, 3}, {}, {5, 0}, {},
         h, 0.25, H, 0.75},
        {esfAchteckR,
         {{0.3086583f, 0.9619398f}, {0.0380602f, 0.6913417f}, {0.0380602f, 0.3086583f}, {0.3086583f, 0.0380602f},
          {0.6913417f, 0.0380602f}, {0.9619398f, 0.3086583f}, {0.9619398f, 0.6913417f}, {0.6913417f, 0.9619398f}},
         edkHorz, {2, 3, 4}, {}, {6, 7, 0}, {}, 0.1733593, 0.1733593, 0.8266407, 0.8266407},
        {esfAchteckU, {{0.2f, 0}, {0.8f, 0}, {1, 0.2f}, {1, 0.8f}, {0.8f, 1}, {0.2f, 1}, {0, 0.8f}, {0, 0.2f}}, edkHorz,
         {7, 0, 1}, {}, {3, 4, 5}, {}, 0.1, 0.1, 0.9, 0.9},
        {esfZehneck,
         {{0.5f, 1}, {0.2061074f, 0.9045085f}, {0.0244717f, 0.6545085f}, {0.0244717f, 0.3454915f},
          {0.2061074f, 0.0954915f}, {0.5f, 0}, {0.7938926f, 0.0954915f}, {0.9755283f, 0.3454915f},
          {0.9755283f, 0.6545085f}, {0.7938926f, 0.9045085f}},
         edkHorz, {3, 4, 5, 6}, {}, {8, 9, 0, 1}, {}, 0.2061074, 0.0954915, 0.7938926, 0.9045085},
        {esfZwoelfeck,
         {{0.5f, 1}, {0.25f, H}, {h, 0.75f}, {0, 0.5f}, {h, 0.25f}, {0.25f, h}, {0.5f, 0}, {0.75f, h}, {H, 0.25f},
          {1, 0.5f}, {H, 0.75f}, {0.75f, H}},
         edkHorz, {3, 4, 5, 6, 7, 8}, {}, {9, 10, 11, 0, 1, 2}, {}, 0.1584936, 0.1584936, 0.8415064, 0.8415064},
        {esfSpitzeO, {{0.5f, 0}, {H, 0.75f}, {h, 0.75f}}, edkNone, {}, {}, {}, {}, 0.2834936, 0.375, 0.7165064, 0.75},
        {esfSpitzeR, {{1, 0.5f}, {0.25f, H}, {0.25f, h}}, edkNone, {}, {}, {}, {}, 0.25, 0.2834936, 0.625, 0.7165064},
        {esfSpitzeU, {{0.5f, 1}, {h, 0.25f}, {H, 0.25f}}, edkNone, {}, {}, {}, {}, 0.2834936, 0.25, 0.7165064, 0.625},
        {esfSpitzeL, {{0, 0.5f}, {0.75f, h}, {0.75f, H}}, edkNone, {}, {}, {}, {}, 0.375, 0.2834936, 0.75, 0.7165064},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.form));
        FormOwner owner;
        const auto outline = Build(owner, row.form, 0.5f, 0.5f, 0.5f, 0.5f);
        ASSERT_EQ(outline->PartCount(), int(row.corners.size()));
        for (int i = 0; i < outline->PartCount(); ++i) {
            ExpectNearPoint(outline->Part(i)->Ps(), row.corners[size_t(i)].X, row.corners[size_t(i)].Y, 1e-6);
            // Straight at build time, whatever the values.
            EXPECT_EQ(Arc(*outline, i).SP(), MidPoint(outline->Part(i)->Ps(), outline->Part(i)->Pe()));
        }
        ExpectClosedChain(*outline);
        EXPECT_EQ(outline->DeformKind(), row.deform);
        EXPECT_EQ(outline->TLParts(), row.top);
        EXPECT_EQ(outline->RLParts(), row.right);
        EXPECT_EQ(outline->BLParts(), row.bottom);
        EXPECT_EQ(outline->LLParts(), row.left);
        ExpectInnerRect(*outline, row.l, row.t, row.r, row.b);
    }
}

TEST(RegularPolygons, FirstValueBendsTheEdgesTowardsTheCentre)
{
    FormOwner owner;
    const auto hexagon = Build(owner, esfSechseckH, 0.2f, 0.2f, 0.2f, 0.2f);
    const TGPPointF corner = hexagon->Part(1)->Ps();
    // At 100, every edge's SP goes to the centre while the corners stay put. At 50, it lies
    // halfway between the centre and the edge midpoint. At 0, the edges are straight again and the
    // inner rectangle is unchanged.
    hexagon->SetAlterValues(100);
    for (int i = 0; i < hexagon->PartCount(); ++i)
        ExpectNearPoint(Arc(*hexagon, i).SP(), 0.5, 0.5);
    EXPECT_EQ(hexagon->Part(1)->Ps(), corner);
    hexagon->SetValue1(50);
    const TGPPointF mid = MidPoint(hexagon->Part(1)->Ps(), hexagon->Part(1)->Pe());
    ExpectNearPoint(Arc(*hexagon, 1).SP(), 0.5 + (mid.X - 0.5) * 0.5, 0.5 + (mid.Y - 0.5) * 0.5);
    hexagon->SetAlterValues(0);
    for (int i = 0; i < hexagon->PartCount(); ++i) {
        const TGPPointF m = MidPoint(hexagon->Part(i)->Ps(), hexagon->Part(i)->Pe());
        ExpectNearPoint(Arc(*hexagon, i).SP(), m.X, m.Y);
    }
    ExpectInnerRect(*hexagon, 0.25, 0.0669873, 0.75, 0.9330127);
}

TEST(Rebuilders, LeaveAPartListChangedByHandSound)
{
    FormOwner owner;
    const auto hollow = Build(owner, esfRectHKoncav, 0.2f, 0.2f, 0.2f, 0.2f);
    // A side turned into a line by hand stays a line after the rebuild, while the remaining arc
    // still follows the value: 50 puts its SP at x 0.25.
    hollow->ChangePartTo(1, pptLine, 1);
    hollow->SetAlterValues(50);
    EXPECT_EQ(hollow->Part(1)->PartType(), pptLine);
    ExpectNearPoint(Arc(*hollow, 3).SP(), 0.25, 0.5);

    const auto bulge = Build(owner, esfRectKonvex, 0.2f, 0.2f, 0.2f, 0.2f);
    // After a part is deleted by hand, the rebuild leaves the part count and the first corner as
    // they are.
    bulge->DeletePart(0);
    const int count = bulge->PartCount();
    const TGPPointF start = bulge->Part(0)->Ps();
    bulge->SetAlterValues(80);
    EXPECT_EQ(bulge->PartCount(), count);
    EXPECT_EQ(bulge->Part(0)->Ps(), start);

    const auto polygon = Build(owner, esfZehneck, 0.2f, 0.2f, 0.2f, 0.2f);
    // A side turned into a Bézier4 keeps its type, while the next arc still bends to the centre at
    // 100.
    polygon->ChangePartTo(0, pptBezier4, 1);
    polygon->SetAlterValues(100);
    EXPECT_EQ(polygon->Part(0)->PartType(), pptBezier4);
    ExpectNearPoint(Arc(*polygon, 1).SP(), 0.5, 0.5);
}
