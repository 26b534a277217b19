// The flourishes: variants are the stated images of their drawings, and the
// four sets cover the area their strokes are drawn for.

#include "shapes/catalogue/tests/catalogue_test_util.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using catalogue_test::PartPoints;

namespace {

// Lays a part's points out as x, y pairs, from start to end, so that a whole part can be checked
// against a literal list in one EXPECT_EQ. A line gives four values and a four-point curve gives
// eight.
std::vector<float> Flat(const TGPPolyBasisPart& Part)
{
    std::vector<float> values;
    for (const TGPPointF& p : PartPoints(Part)) {
        values.push_back(p.X);
        values.push_back(p.Y);
    }
    return values;
}

float Complement(float C)
{
    // Works in thousandths so that the result lands on the same three-place grid as the stored
    // coordinates. For example, 0.104 becomes 104, then 896, then 0.896. Plain float 1 - C need
    // not equal the float literal 0.896f.
    return float((1000 - std::lround(double(C) * 1000)) / 1000.0);
}

TEST(CompositeFlourishes, VariantsKeepTheStatedParts)
{
    const struct {
        TGPExtShapeForm Form;
        int Part;
        std::vector<float> Values;
    } cases[] = {
        {esfSchnoerkel02, 0, {0.078f, 0, 0.236f, 0, 0.336f, 0.095f, 0.377f, 0.285f}},
        {esfSchnoerkel02, 44, {0, 0, 0.078f, 0}},
        {esfSchnoerkel03, 18, {0.405f, 0.317f, 0.506f, 0.163f, 0.612f, 0.086f, 0.722f, 0.086f}},
        {esfSchnoerkel10, 44, {0, 0, 0.104f, 0}},
    };
    // Each case builds its own shape and compares one part of its first outline exactly, so a
    // change to any stored coordinate of that part fails here.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Form));
        const TGPExtPolygons shape(c.Form);
        EXPECT_EQ(Flat(*shape.Polygon(0)->Part(c.Part)), c.Values);
    }
    // Part 19 must start exactly where the case above has part 18 end, (0.722, 0.086), so the
    // outline carries on without a gap.
    const TGPExtPolygons upsideDown(esfSchnoerkel03);
    EXPECT_EQ(upsideDown.Polygon(0)->PartCount(), 44);
    EXPECT_EQ(upsideDown.Polygon(0)->Part(19)->Ps().X, 0.722f);
    EXPECT_EQ(upsideDown.Polygon(0)->Part(19)->Ps().Y, 0.086f);
    const TGPExtPolygons mirroredBroad(esfSchnoerkel10);
    // Part 0 starts at 0.104, the x where part 44 in the cases ends, so the outline closes on
    // itself.
    EXPECT_EQ(mirroredBroad.Polygon(0)->Part(0)->Ps().X, 0.104f);
    const TGPExtPolygons flipped(esfSchnoerkel12);
    // The expected values are the complements of the point (0.104, 0) that esfSchnoerkel10 starts
    // from: 1 - 0.104 = 0.896 and 1 - 0 = 1.
    EXPECT_EQ(flipped.Polygon(0)->Part(0)->Ps().X, 0.896f);
    EXPECT_EQ(flipped.Polygon(0)->Part(0)->Ps().Y, 1.0f);
}

// Form 367 is form 366 mirrored about x = 0.5 and run backwards, coordinate
// for coordinate, both outlines.
TEST(CompositeFlourishes, MirroredKnotIsTheExactImage)
{
    const TGPExtPolygons knot(esfSchnoerkel05);
    const TGPExtPolygons mirrored(esfSchnoerkel06);
    // Both outlines are checked. Part i of the image pairs with part n - 1 - i of the model with
    // its points reversed, so with n = 10, part 0 is matched with part 9.
    for (int k = 0; k < 2; ++k) {
        const TGPExtPolygon& a = *knot.Polygon(k);
        const TGPExtPolygon& b = *mirrored.Polygon(k);
        ASSERT_EQ(a.PartCount(), b.PartCount());
        const int n = a.PartCount();
        for (int i = 0; i < n; ++i) {
            std::vector<TGPPointF> model = PartPoints(*a.Part(n - 1 - i));
            std::reverse(model.begin(), model.end());
            const std::vector<TGPPointF> image = PartPoints(*b.Part(i));
            ASSERT_EQ(image.size(), model.size());
            for (size_t j = 0; j < image.size(); ++j) {
                // Exact equality holds only because the image is computed on thousandths;
                // Complement rounds in the same way.
                EXPECT_EQ(image[j].X, Complement(model[j].X));
                EXPECT_EQ(image[j].Y, model[j].Y);
            }
        }
    }
}

// Draws the form onto a 1000 by 1000 square and tests the centres of a 100 by 100 grid of cells
// (5, 15, ..., 995). It returns the share of centres inside the path, in steps of 1/10000.
double FilledArea(TGPExtShapeForm Form)
{
    TGPGraphicsPath path;
    TGPExtPolygons(Form).GetPath(path, TGPRectF{0, 0, 1000, 1000});
    int filled = 0;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            filled += path.IsVisible(TGPPointF{(i + 0.5f) * 10, (j + 0.5f) * 10});
    return filled / 10000.0;
}

TEST(CompositeFlourishes, StrokesCoverTheirShareOfTheSquare)
{
    const struct {
        TGPExtShapeForm First;
        double Area;
    } sets[] = {{esfSchnoerkel01, 0.34}, {esfSchnoerkel05, 0.41}, {esfSchnoerkel09, 0.49}, {esfSchnoerkel13, 0.30}};
    // The variants are images of these four, so they cover the same share.
    for (const auto& set : sets) {
        SCOPED_TRACE(int(set.First));
        // The tolerance of 0.04 allows for the grid sampling and for stroke edges that fall
        // between sample centres.
        EXPECT_NEAR(FilledArea(set.First), set.Area, 0.04);
    }
}

}  // namespace
