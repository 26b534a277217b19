/*
 * Tests that each extended dash style sets a custom GDI+ dash pattern. Turning inverse dashing on
 * swaps the pattern and moves the offset; turning it off restores the normal pattern at offset 0.
 */
#include "drawing/gp_ext_pen.h"

#include <gtest/gtest.h>

TEST(ExtPen, PatternsInverseFormsAndOffsets)
{
    const struct {
        TExtDashStyle Style;
        std::vector<float> Normal;
        std::vector<float> Inverse;
        float Offset;
    } cases[] = {
        {edsDot, {1, 1}, {1, 1}, 1},
        {edsDash23, {2, 3}, {3, 2}, 3},
        {edsDash31, {3, 1}, {1, 3}, 1},
        {edsDash2DotDot, {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, 1},
        {edsDash3DotDot, {3, 1, 1, 1, 1, 1}, {1, 3, 1, 1, 1, 1}, 1},
        {edsDashLong10, {10, 10}, {10, 10}, 100},
        {edsDashLong25, {25, 25}, {25, 25}, 250},
    };
    // In every case the inverse pattern is the normal one rotated right by one entry: 2,1,1,1,1,1
    // becomes 1,2,1,1,1,1. The offset equals the first inverse entry, except for the long dashes,
    // where it is ten times that.
    for (const auto& c : cases) {
        TGPExtPen pen(0xFF000000, 2);
        pen.SetExtDashStyle(c.Style);
        EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
        EXPECT_EQ(pen.GetDashPattern(), c.Normal) << int(c.Style);
        EXPECT_EQ(pen.GetDashOffset(), 0);
        pen.SetInverseDash(true);
        EXPECT_EQ(pen.GetDashPattern(), c.Inverse) << int(c.Style);
        EXPECT_EQ(pen.GetDashOffset(), c.Offset) << int(c.Style);
        // Off again: the normal pattern from offset 0.
        pen.SetInverseDash(false);
        EXPECT_EQ(pen.GetDashPattern(), c.Normal);
        EXPECT_EQ(pen.GetDashOffset(), 0);
    }
}

TEST(ExtPen, SolidAndUnchangedValues)
{
    TGPExtPen pen;
    EXPECT_EQ(pen.ExtDashStyle(), edsSolid);
    EXPECT_FALSE(pen.InverseDash());
    // Inverse dashing leaves a solid pen solid.
    pen.SetInverseDash(true);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleSolid);

    pen.SetExtDashStyle(edsDash31);
    pen.SetDashStyle(DashStyleDot);
    // The same style again leaves the pen as its last user set it.
    pen.SetExtDashStyle(edsDash31);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleDot);
    pen.SetExtDashStyle(edsSolid);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleSolid);
    // Checks every style for equal lengths of its normal and inverse patterns.
    for (int s = 0; s < ExtDashStyleCount; ++s)
        EXPECT_EQ(ExtDashPattern(TExtDashStyle(s)).Normal.size(), ExtDashPattern(TExtDashStyle(s)).Inverse.size());
}
