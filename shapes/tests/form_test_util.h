/*
 * Shared gtest helpers for the parametric shape tests. FormOwner is a minimal outline owner that
 * reports a chosen clip form at scale 1. The other helpers check a point within a tolerance, the
 * inner rectangle, the distance from the unit centre (0.5, 0.5), and that an outline's parts form
 * a closed chain.
 */
#pragma once

#include "shapes/ext_polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shapes_test {

// A shape as an outline sees it.
class FormOwner : public TGPExtPolygonOwner {
public:
    // Form is public so a test can switch it before each outline is built; SetUserForm does
    // nothing, so no shown override changes Form.
    explicit FormOwner(TGPExtShapeForm Form = esfUserForm) : Form(Form) {}
    TGPExtShapeForm ClipForm() const override { return Form; }
    float Scale() const override { return 1; }
    void SetUserForm() override {}

    TGPExtShapeForm Form;
};

inline void ExpectNearPoint(const TGPPointF& p, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
}

// Inner rectangle as top-left and bottom-right corner.
inline void ExpectInnerRect(const TGPExtPolygon& outline, double left, double top, double right, double bottom,
                            double tolerance = 1e-6)
{
    const TGPRectF& r = outline.InnerRect();
    EXPECT_NEAR(r.X, left, tolerance);
    EXPECT_NEAR(r.Y, top, tolerance);
    // Right and bottom are summed in double so float rounding of X + Width does not use up the
    // tolerance.
    EXPECT_NEAR(double(r.X) + r.Width, right, tolerance);
    EXPECT_NEAR(double(r.Y) + r.Height, bottom, tolerance);
}

inline double Radius(const TGPPointF& p)
{
    // Distance from (0.5, 0.5), the centre of the unit square; for example, (0.5, 0) gives 0.5.
    return std::hypot(p.X - 0.5, p.Y - 0.5);
}

// Every part starts where the one before ends; the last ends at the start.
inline void ExpectClosedChain(const TGPExtPolygon& outline, double tolerance = 1e-6)
{
    const int n = outline.PartCount();
    ASSERT_GT(n, 0);
    for (int i = 0; i < n; ++i) {
        // (i + n - 1) % n wraps part 0 to the last part, so the closing joint is compared too: Pe
        // of the previous part against Ps of part i.
        const TGPPointF& end = outline.Part((i + n - 1) % n)->Pe();
        const TGPPointF& start = outline.Part(i)->Ps();
        EXPECT_NEAR(start.X, end.X, tolerance) << "part " << i;
        EXPECT_NEAR(start.Y, end.Y, tolerance) << "part " << i;
    }
}

}  // namespace shapes_test
