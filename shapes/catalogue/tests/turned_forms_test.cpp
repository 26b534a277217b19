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

}  // namespace
