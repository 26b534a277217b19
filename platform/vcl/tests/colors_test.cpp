/*
 * Checks that RGBColor and the component accessors agree on byte layout, that the special colours
 * are fixed values, and that ColorToRGB passes plain and special colours through but resolves
 * system colours.
 */
#include "platform/vcl/colors.h"

#include <gtest/gtest.h>

TEST(ColorsTest, RgbComponentsUseTheBgrLayout)
{
    EXPECT_EQ(clRed, RGBColor(255, 0, 0));
    EXPECT_EQ(clBlue, 0xFF0000);
    EXPECT_EQ(GetRValue(RGBColor(1, 2, 3)), 1);
    EXPECT_EQ(GetGValue(RGBColor(1, 2, 3)), 2);
    EXPECT_EQ(GetBValue(RGBColor(1, 2, 3)), 3);
}

TEST(ColorsTest, SpecialAndSystemColours)
{
    EXPECT_EQ(clNone, 0x1FFFFFFF);
    EXPECT_EQ(clDefault, 0x20000000);
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(clWhite));
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    EXPECT_EQ(ColorToRGB(clTeal), clTeal);
    EXPECT_FALSE(IsSystemColor(ColorToRGB(clBtnFace)));
    EXPECT_FALSE(IsSystemColor(ColorToRGB(clGrayText)));
    EXPECT_FALSE(IsSystemColor(ColorToRGB(clGradientActiveCaption)));
}
