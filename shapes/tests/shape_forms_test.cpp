/*
 * Checks the clip form outlines: the enum values and kind of each form number, the dispatch from a
 * form number to its builder, and the star, gear, saw blade and regular polygon generators. Forms
 * without a builder, and numbers out of range, fall back to a unit square but keep their number.
 * Catalogue builders can be swapped through a registration table, and the tests restore the
 * default afterwards.
 */
#include "shapes/ext_polygon.h"

#include "platform/vcl/exceptions.h"
#include "shapes/tests/form_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

using namespace shapes_test;

namespace {

// The fallback outline has four parts starting at (0,0), (1,0), (1,1) and (0,1) in turn, with an
// inner rectangle spanning the whole unit square.
void ExpectUnitSquare(const TGPExtPolygon& outline)
{
    ASSERT_EQ(outline.PartCount(), 4);
    ExpectNearPoint(outline.Part(0)->Ps(), 0, 0, 0);
    ExpectNearPoint(outline.Part(1)->Ps(), 1, 0, 0);
    ExpectNearPoint(outline.Part(2)->Ps(), 1, 1, 0);
    ExpectNearPoint(outline.Part(3)->Ps(), 0, 1, 0);
    ExpectInnerRect(outline, 0, 0, 1, 1, 0);
}

}  // namespace

TEST(ShapeForms, OrdinalsAndKinds)
{
    // Pins the numbers of selected forms and checks that the form type takes two bytes.
    EXPECT_EQ(esfRoundRect, 2);
    EXPECT_EQ(esfEllipse, 19);
    EXPECT_EQ(esfStern05, 115);
    EXPECT_EQ(esfSternSymbol1, 126);
    EXPECT_EQ(esfPfeilL, 158);
    EXPECT_EQ(esfKarteKreuz1, 159);
    EXPECT_EQ(esfSchild34, 303);
    EXPECT_EQ(esfFlugzeug2R, 304);
    EXPECT_EQ(esfBlume05, 338);
    EXPECT_EQ(esfWolkeBlitz, 381);
    EXPECT_EQ(esfForm21, 428);
    EXPECT_EQ(esfGalaxie02, 437);
    EXPECT_EQ(esfSchneeflocke4, 438);
    EXPECT_EQ(esfMaxForm, 439);
    EXPECT_EQ(sizeof(TGPExtShapeForm), 2u);

    std::map<TShapeFormKind, int> counts;
    for (int form = 0; form < ShapeFormCount; ++form)
        ++counts[ShapeFormKind(form)];
    // Every number from 0 below ShapeFormCount falls into exactly one kind, and these counts pin
    // the boundaries between kinds.
    EXPECT_EQ(counts[TShapeFormKind::NoForm], 2);
    EXPECT_EQ(counts[TShapeFormKind::Parametric], 49);
    EXPECT_EQ(counts[TShapeFormKind::FixedBasic], 108);
    EXPECT_EQ(counts[TShapeFormKind::Catalogue], 137 + 84);
    EXPECT_EQ(counts[TShapeFormKind::Composite], 60);
    // Numbers outside the table count as no form.
    EXPECT_EQ(ShapeFormKind(-1), TShapeFormKind::NoForm);
    EXPECT_EQ(ShapeFormKind(500), TShapeFormKind::NoForm);
    EXPECT_EQ(ShapeFormKind(esfTropfenStern), TShapeFormKind::Composite);
    EXPECT_EQ(ShapeFormKind(esfSternSymbol2R), TShapeFormKind::FixedBasic);
    EXPECT_EQ(ShapeFormKind(esfSpitzeO), TShapeFormKind::Parametric);
}

TEST(FormDispatch, FormsWithoutABuilderAreTheUnitSquareAndKeepTheirNumber)
{
    // Numbers without a builder, including 439 and 600 beyond the enum; both constructors must
    // keep the number as given.
    for (const int form : {0, 439, 338, 126, int(esfBlitz2L), 600}) {
        FormOwner owner;
        TGPExtPolygon outline(&owner, TGPExtShapeForm(form), 0.5f, 0.5f, 0.5f, 0.5f);
        SCOPED_TRACE(form);
        EXPECT_EQ(int(outline.ClipForm()), form);
        ExpectUnitSquare(outline);
        const TGPExtPolygon clip{TGPExtShapeForm(form)};
        EXPECT_EQ(int(clip.ClipForm()), form);
        ExpectUnitSquare(clip);
    }
    EXPECT_EQ(TGPExtPolygon::ClipFormBuilder(0), nullptr);
    EXPECT_EQ(TGPExtPolygon::ClipFormBuilder(-3), nullptr);
    EXPECT_EQ(TGPExtPolygon::ClipFormBuilder(1000), nullptr);
    // Every form from 1 through esfPfeilL has a built-in builder, except esfSternSymbol1.
    for (int form = 1; form <= esfPfeilL; ++form)
        EXPECT_EQ(TGPExtPolygon::ClipFormBuilder(form) != nullptr, form != esfSternSymbol1) << form;
}

TEST(FormDispatch, CatalogueBuildersAreCalledThroughTheTable)
{
    const TClipFormBuilder triangle = [](TGPExtPolygon& p) {
        p.AddLine({0.5f, 0}, {1, 1});
        p.AddLine({1, 1}, {0, 1});
        p.AddLine({0, 1}, {0.5f, 0});
    };
    // The outline is built while the triangle is registered, so it has three parts. After
    // unregistering with nullptr the same form gives the unit square again.
    TGPExtPolygon::RegisterClipFormBuilder(esfKaktus, triangle);
    const TGPExtPolygon outline{esfKaktus};
    TGPExtPolygon::RegisterClipFormBuilder(esfKaktus, nullptr);
    EXPECT_EQ(outline.ClipForm(), esfKaktus);
    EXPECT_EQ(outline.PartCount(), 3);
    ExpectInnerRect(outline, 0, 0, 1, 1, 0);
    EXPECT_EQ(TGPExtPolygon{esfKaktus}.PartCount(), 4);

    // Basic, composite and non-form numbers keep their own builders.
    for (const TGPExtShapeForm form : {esfUserForm, esfEllipse, esfSmiley1, esfMaxForm})
        EXPECT_THROW(TGPExtPolygon::RegisterClipFormBuilder(form, triangle), EListError) << form;
    EXPECT_EQ(TGPExtPolygon{esfEllipse}.PartCount(), 4);
}

TEST(Generators, StarGearAndSawBladeGeometry)
{
    const double r = 0.25;
    // Star: tips on the outer circle, first tip straight up, inner points
    // halfway between.
    FormOwner owner;
    TGPExtPolygon star(&owner);
    // A dent of 0.7 puts the inner points on radius 0.25, half the outer 0.5.
    star.SetDellung(0.7f);
    // Four tips give eight parts, each going from a tip to an inner point or back. Tip 0 is at -90
    // degrees, its inner point at -45 and the next tip at 0.
    star.AddStar(4, 0);
    ASSERT_EQ(star.PartCount(), 8);
    ExpectNearPoint(star.Part(0)->Ps(), 0.5, 0);
    ExpectNearPoint(star.Part(0)->Pe(), 0.5 + r * std::cos(-std::numbers::pi / 4), 0.5 + r * std::sin(-std::numbers::pi / 4));
    ExpectNearPoint(star.Part(1)->Pe(), 1, 0.5);
    ExpectClosedChain(star);

    // Gear: tooth 0.33 pitch wide centred straight up; gap bottom half a pitch on.
    TGPExtPolygon gear(&owner);
    gear.SetDellung(0.7f);
    // Four teeth give 16 parts, four per tooth. The pitch is 90 degrees and a tooth t = 0.33 of
    // it, 29.7 degrees. Part 0 crosses the tooth top on radius 0.5, part 1 drops to radius 0.25,
    // part 2 runs along the gap bottom and part 3 rises to the next tooth.
    gear.AddGear(4, 0);
    ASSERT_EQ(gear.PartCount(), 16);
    auto at = [](double deg, double radius) {
        const double a = deg * std::numbers::pi / 180;
        return std::pair{0.5 + radius * std::cos(a), 0.5 + radius * std::sin(a)};
    };
    const double t = 0.33 * 90;
    auto [x0, y0] = at(-t / 2 - 90, 0.5);
    ExpectNearPoint(gear.Part(0)->Ps(), x0, y0);
    auto [x1, y1] = at(t / 2 - 90, 0.5);
    ExpectNearPoint(gear.Part(0)->Pe(), x1, y1);
    auto [x2, y2] = at(45 - t / 2 - 90, r);
    ExpectNearPoint(gear.Part(1)->Pe(), x2, y2);
    auto [x3, y3] = at(45 + t / 2 - 90, r);
    ExpectNearPoint(gear.Part(2)->Pe(), x3, y3);
    auto [x4, y4] = at(90 - t / 2 - 90, 0.5);
    ExpectNearPoint(gear.Part(3)->Pe(), x4, y4);
    ExpectClosedChain(gear);

    // Saw blade: the gap bottom lies a whole pitch after its tooth.
    TGPExtPolygon saw(&owner);
    saw.SetDellung(0.7f);
    saw.AddSawBlade(4, 0);
    ASSERT_EQ(saw.PartCount(), 16);
    // The saw's part 1 reaches the inner radius at 90 - t/2 - 90 degrees, where the gear's reached
    // 45 - t/2 - 90.
    auto [x5, y5] = at(90 - t / 2 - 90, r);
    ExpectNearPoint(saw.Part(1)->Pe(), x5, y5);
    ExpectClosedChain(saw);

    // One tooth only; a dent of 0.2 puts the inner points on the outer circle.
    TGPExtPolygon one(&owner);
    // With the default dent a single tooth still gives four parts forming a closed chain.
    one.AddGear(1, 0);
    EXPECT_EQ(one.PartCount(), 4);
    ExpectClosedChain(one);
    TGPExtPolygon flat(&owner);
    flat.SetDellung(0.2f);
    flat.AddStar(5, 0);
    // At dent 0.2 every part start lies on radius 0.5.
    for (int i = 0; i < flat.PartCount(); ++i)
        EXPECT_NEAR(Radius(flat.Part(i)->Ps()), 0.5, 1e-6);
}

TEST(Generators, RegularPolygonLeavesTheInnerRectangle)
{
    FormOwner owner;
    // Margins of 0.2 are passed, yet after the polygon is added the inner rectangle is expected to
    // cover the whole unit square.
    TGPExtPolygon outline(&owner, esfUserForm, 0.2f, 0.2f, 0.2f, 0.2f);
    outline.AddRegularPolygon(5, 0);
    ExpectInnerRect(outline, 0, 0, 1, 1, 0);
}
