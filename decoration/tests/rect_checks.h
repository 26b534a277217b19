/*
 * Rectangle helpers for the frame tests: compare a rectangle field by field within a tolerance,
 * and get a path's bounding rectangle.
 */
#pragma once

// Rectangle comparisons of the frame tests.

#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"

#include <gtest/gtest.h>

inline void ExpectRect(const TGPRectF& Actual, const TGPRectF& Expected, float Tol = 1e-3f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tol);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tol);
    EXPECT_NEAR(Actual.Width, Expected.Width, Tol);
    EXPECT_NEAR(Actual.Height, Expected.Height, Tol);
}

inline TGPRectF Bounds(const TGPGraphicsPath& Path)
{
    TGPRectF R;
    Path.GetBounds(R);
    return R;
}
