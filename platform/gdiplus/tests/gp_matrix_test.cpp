/*
 * Checks TGPMatrix's elementary transforms, the order in which they combine, inversion with its
 * error status, and the mapping of vectors and integer points.
 */
#include "platform/gdiplus/gp_matrix.h"

#include <gtest/gtest.h>

namespace {
// p is taken by value, so the transform works on the copy that is returned.
TGPPointF Map(const TGPMatrix& m, TGPPointF p)
{
    m.TransformPoints(&p);
    return p;
}
}  // namespace

TEST(GpMatrixTest, PrependIsTheDefaultOrder)
{
    // Prepend: the later call acts on points first.
    TGPMatrix prepend;
    prepend.Translate(10, 0);
    prepend.Rotate(90);
    // The rotation acts first, turning (1, 0) into (0, 1), and the translation then gives (10, 1).
    EXPECT_EQ(Map(prepend, {1, 0}), (TGPPointF{10, 1}));

    TGPMatrix append;
    append.Translate(10, 0);
    append.Rotate(90, MatrixOrderAppend);
    // Appended, the translation acts first, giving (11, 0), and the rotation then gives (0, 11).
    EXPECT_EQ(Map(append, {1, 0}), (TGPPointF{0, 11}));
}

TEST(GpMatrixTest, ElementaryTransforms)
{
    const struct { const char* name; TGPMatrix m; TGPPointF in, out; } cases[] = {
        {"scale", [] { TGPMatrix m; m.Scale(2, 3); return m; }(), {1, 1}, {2, 3}},
        // Positive angles turn clockwise on the y-down page.
        {"rotate", [] { TGPMatrix m; m.Rotate(90); return m; }(), {1, 0}, {0, 1}},
        {"rotateAt", [] { TGPMatrix m; m.RotateAt(90, {10, 10}); return m; }(), {20, 10}, {10, 20}},
        {"shear", [] { TGPMatrix m; m.Shear(2, 0); return m; }(), {1, 1}, {3, 1}},
        {"multiply", [] { TGPMatrix m(1, 0, 0, 1, 5, 0); m.Multiply(TGPMatrix(2, 0, 0, 2, 0, 0)); return m; }(),
         {1, 1}, {7, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map(c.m, c.in), c.out) << c.name;
}

TEST(GpMatrixTest, InvertAndVectors)
{
    TGPMatrix m(2, 0, 0, 4, 10, 20);
    ASSERT_TRUE(m.IsInvertible());
    ASSERT_EQ(m.Invert(), Ok);
    // The inverse of a scale by 2 and 4 with a shift of (10, 20) is a scale by 0.5 and 0.25 with a
    // shift of (-10/2, -20/4).
    EXPECT_EQ(m.GetElements(), (std::array<float, 6>{0.5f, 0, 0, 0.25f, -5, -5}));

    // Its determinant is 1*4 - 2*2 = 0, so it cannot be inverted, and the failed Invert leaves the
    // elements unchanged.
    TGPMatrix singular(1, 2, 2, 4, 0, 0);
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_EQ(singular.Invert(), InvalidParameter);
    EXPECT_EQ(singular.GetElements(), (std::array<float, 6>{1, 2, 2, 4, 0, 0}));
    EXPECT_EQ(singular.GetLastStatus(), InvalidParameter);
    // Reading the last status resets it to Ok.
    EXPECT_EQ(singular.GetLastStatus(), Ok);

    TGPMatrix t(1, 0, 0, 1, 100, 100);
    TGPPointF v{3, 4};
    // Vectors ignore the translation part.
    t.TransformVectors(&v);
    EXPECT_EQ(v, (TGPPointF{3, 4}));
    TGPPoint ip{1, 1};
    TGPMatrix(1.5f, 0, 0, 2.5f, 0, 0).TransformPoints(&ip);
    EXPECT_EQ(ip, (TGPPoint{2, 3}));  // 1.5 and 2.5 round half up

    EXPECT_TRUE(TGPMatrix().IsIdentity());
    EXPECT_FALSE(t.IsIdentity());
}
