// Forms made of one arm, lobe, point or ray turned round the middle, or of
// one half turned: the copies keep within the stated distance of the exact
// turn of their model, the quarter and half turns map parts exactly; drawn
// details that the forms name keep their measures.

#include "shapes/catalogue/catalogue_registry.h"
#include "shapes/catalogue/tests/catalogue_test_util.h"

#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <utility>
#include <vector>

using catalogue_test::PartPoints;

namespace {

TGPPointF TurnedPoint(const TGPPointF& P, double Degrees)
{
    const double t = Degrees * std::numbers::pi / 180;
    const double x = double(P.X) - 0.5;
    const double y = double(P.Y) - 0.5;
    return {float(0.5 + x * std::cos(t) - y * std::sin(t)), float(0.5 + x * std::sin(t) + y * std::cos(t))};
}

// The largest difference in x or y between Count parts of Outline from
// part First on and the model parts from part Model on turned by Degrees
// (part indexes taken modulo the part count).
double Deviation(const TGPExtPolygon& Outline, int Model, int First, int Count, double Degrees)
{
    const int n = Outline.PartCount();
    double worst = 0;
    for (int j = 0; j < Count; ++j) {
        const std::vector<TGPPointF> model = PartPoints(*Outline.Part((Model + j) % n));
        const std::vector<TGPPointF> copy = PartPoints(*Outline.Part((First + j) % n));
        EXPECT_EQ(model.size(), copy.size()) << "part " << (First + j) % n;
        for (size_t i = 0; i < model.size() && i < copy.size(); ++i) {
            const TGPPointF turned = TurnedPoint(model[i], Degrees);
            worst = std::max({worst, std::abs(double(turned.X) - copy[i].X), std::abs(double(turned.Y) - copy[i].Y)});
        }
    }
    return worst;
}

struct TTurnedForm {
    TGPExtShapeForm Form;
    int Model;       // first part of the model
    int Step;        // parts per copy
    int Copies;      // the model included
    double Degrees;  // the turn from one copy to the next
    double Limit;
};

TEST(TurnedForms, CopiesKeepCloseToTheExactTurnOfTheirModel)
{
    const TTurnedForm forms[] = {
        {esfStern101, 45, 6, 8, 45, 0.013},
        {esfStern102, 0, 12, 4, 90, 0.007},
        {esfStern115, 0, 4, 8, 45, 0.0044},
        {esfSonne5, 124, 8, 16, 22.5, 0.007},
    };
    for (const TTurnedForm& form : forms) {
        const TGPExtPolygon outline(form.Form);
        double worst = 0;
        for (int k = 1; k < form.Copies; ++k)
            worst = std::max(worst, Deviation(outline, form.Model, form.Model + k * form.Step, form.Step,
                                               k * form.Degrees));
        std::cout << "form " << form.Form << ": copies within " << worst << " of the turned model\n";
        EXPECT_LE(worst, form.Limit + 1e-6) << form.Form;
    }
}

// Part i + Shift is part i turned a quarter clockwise, exactly.
TEST(TurnedForms, SunQuartersAreExactQuarterTurns)
{
    for (const auto& [form, shift] : {std::pair{esfSonne3, 29}, std::pair{esfSonne5, 32}}) {
        const TGPExtPolygon sun(form);
        const int n = sun.PartCount();
        ASSERT_EQ(n, 4 * shift);
        for (int i = 0; i < n; ++i) {
            const std::vector<TGPPointF> part = PartPoints(*sun.Part(i));
            const std::vector<TGPPointF> image = PartPoints(*sun.Part((i + shift) % n));
            ASSERT_EQ(part.size(), image.size()) << form << " part " << i;
            for (size_t p = 0; p < part.size(); ++p) {
                const long x = std::lround(part[p].X * 1000.0);
                const long y = std::lround(part[p].Y * 1000.0);
                EXPECT_EQ(image[p].X, float((1000 - y) / 1000.0)) << form << " part " << i;
                EXPECT_EQ(image[p].Y, float(x / 1000.0)) << form << " part " << i;
            }
        }
    }
}

// Part k + Shift of Form is the half turn of part k, exactly, for k from
// First to Last.
void ExpectHalfTurned(TGPExtShapeForm Form, int First, int Last, int Shift)
{
    const TGPExtPolygon outline(Form);
    for (int k = First; k <= Last; ++k) {
        const std::vector<TGPPointF> part = PartPoints(*outline.Part(k));
        const std::vector<TGPPointF> image = PartPoints(*outline.Part(k + Shift));
        ASSERT_EQ(part.size(), image.size()) << Form << " part " << k;
        for (size_t p = 0; p < part.size(); ++p) {
            EXPECT_EQ(image[p].X, float((1000 - std::lround(part[p].X * 1000.0)) / 1000.0)) << Form << " part " << k;
            EXPECT_EQ(image[p].Y, float((1000 - std::lround(part[p].Y * 1000.0)) / 1000.0)) << Form << " part " << k;
        }
    }
}

TGPPointF CurveAt(const std::vector<TGPPointF>& P, double T)
{
    const double u = 1 - T;
    return {float(u * u * u * P[0].X + 3 * u * u * T * P[1].X + 3 * u * T * T * P[2].X + T * T * T * P[3].X),
            float(u * u * u * P[0].Y + 3 * u * u * T * P[1].Y + 3 * u * T * T * P[2].Y + T * T * T * P[3].Y)};
}

// The badges and the sun of wavy flames are their lower or first halves
// turned, but for the parts named where they differ; the one part of the
// sun that replaces two turned parts keeps close to them.
TEST(TurnedForms, HalvesAreHalfTurnsButTheNamedParts)
{
    ExpectHalfTurned(esfForm20, 2, 32, 33);
    ExpectHalfTurned(esfForm19, 1, 55, 76);
    ExpectHalfTurned(esfForm19, 57, 74, 76);
    ExpectHalfTurned(esfSonne4, 0, 90, 100);
    ExpectHalfTurned(esfSonne4, 93, 99, 99);

    const TGPExtPolygon sun(esfSonne4);
    ASSERT_EQ(sun.PartCount(), 199);
    const std::vector<TGPPointF> merged = PartPoints(*sun.Part(191));
    ASSERT_EQ(merged.size(), 4u);
    double worst = 0;
    for (const int k : {91, 92}) {
        std::vector<TGPPointF> turned = PartPoints(*sun.Part(k));
        for (TGPPointF& p : turned)
            p = {float((1000 - std::lround(p.X * 1000.0)) / 1000.0), float((1000 - std::lround(p.Y * 1000.0)) / 1000.0)};
        for (int i = 0; i <= 64; ++i) {
            const TGPPointF a = CurveAt(turned, i / 64.0);
            double nearest = 1;
            for (int j = 0; j <= 512; ++j) {
                const TGPPointF b = CurveAt(merged, j / 512.0);
                nearest = std::min(nearest, std::hypot(double(a.X) - b.X, double(a.Y) - b.Y));
            }
            worst = std::max(worst, nearest);
        }
    }
    std::cout << "the merged part keeps within " << worst << " of the turned pair\n";
    EXPECT_LE(worst, 0.002);

    // The seal-like badge: one curve in place of the turned line, its
    // control points on that line.
    const TGPExtPolygon badge(esfForm19);
    const std::vector<TGPPointF> curve = PartPoints(*badge.Part(132));
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve[1], (TGPPointF{catalogue_test::Single("0.771"), catalogue_test::Single("0.18")}));
    EXPECT_EQ(curve[2], (TGPPointF{catalogue_test::Single("0.781"), catalogue_test::Single("0.17")}));
}

// The light bulb's dome keeps to its ellipse around (0.5, 0.36), 0.5 across
// and 0.36 down, and the aeroplane's short pod corners stay parts of their own.
TEST(TurnedForms, DrawnDetailsKeepTheirMeasures)
{
    const TGPExtPolygon bulb(esfGluehbirne);
    double worst = 0;
    for (int k = 11; k <= 18; ++k) {
        const std::vector<TGPPointF> p = PartPoints(*bulb.Part(k));
        ASSERT_EQ(p.size(), 4u);
        for (int i = 0; i <= 64; ++i) {
            const double t = i / 64.0, u = 1 - t;
            const double x = u * u * u * p[0].X + 3 * u * u * t * p[1].X + 3 * u * t * t * p[2].X + t * t * t * p[3].X;
            const double y = u * u * u * p[0].Y + 3 * u * u * t * p[1].Y + 3 * u * t * t * p[2].Y + t * t * t * p[3].Y;
            double nearest = 1;
            for (int j = 0; j <= 3600; ++j) {
                const double a = j * std::numbers::pi / 3600;
                nearest = std::min(nearest, std::hypot(x - 0.5 + 0.5 * std::cos(a), y - 0.36 + 0.36 * std::sin(a)));
            }
            worst = std::max(worst, nearest);
        }
    }
    std::cout << "the bulb's dome keeps within " << worst << " of its ellipse\n";
    EXPECT_LE(worst, 0.005);
    EXPECT_EQ(bulb.Part(19)->PartType(), pptLine);
    EXPECT_EQ(bulb.Part(19)->Ps(), (TGPPointF{1, catalogue_test::Single("0.344")}));
    EXPECT_EQ(bulb.Part(19)->Pe(), (TGPPointF{1, catalogue_test::Single("0.36")}));

    const TGPExtPolygon plane(esfFlugzeug2R);
    for (const int k : {28, 36, 53}) {
        EXPECT_EQ(plane.Part(k)->PartType(), pptBezier4) << k;
        const TGPPointF& a = plane.Part(k)->Ps();
        const TGPPointF& b = plane.Part(k)->Pe();
        EXPECT_LE(std::hypot(double(a.X) - b.X, double(a.Y) - b.Y), 0.0035 + 1e-6) << k;
    }
}

// The forms from the seven rhombi on refuse warped text even with a warp
// set up: the flowers among them would take it, the leaves, the candle, the
// badges, the suns and the galaxies do not.
TEST(TurnedForms, TheLastFormsRefuseWarpedTextWhateverTheySet)
{
    const TClipFormBuilder warping = [](TGPExtPolygon& Outline) {
        Outline.AddLine({0, 0}, {1, 0});
        Outline.AddLine({1, 0}, {1, 1});
        Outline.AddLine({1, 1}, {0, 1});
        Outline.AddLine({0, 1}, {0, 0});
        Outline.SetDeformKind(edkHorz);
        Outline.SetTLParts({0});
        Outline.SetBLParts({2});
    };
    for (int form = esfSiebenRauten; form <= esfGalaxie02; ++form) {
        if (ShapeFormKind(form) != TShapeFormKind::Catalogue) {
            EXPECT_FALSE(TGPExtPolygons(TGPExtShapeForm(form)).CanDeform()) << form;
            continue;
        }
        const TClipFormBuilder own = TGPExtPolygon::ClipFormBuilder(form);
        EXPECT_FALSE(TGPExtPolygons(TGPExtShapeForm(form)).CanDeform()) << form;
        TGPExtPolygon::RegisterClipFormBuilder(TGPExtShapeForm(form), warping);
        EXPECT_EQ(TGPExtPolygons(TGPExtShapeForm(form)).CanDeform(), form < esfBlaetter01) << form;
        TGPExtPolygon::RegisterClipFormBuilder(TGPExtShapeForm(form), own);
    }
}

}  // namespace
