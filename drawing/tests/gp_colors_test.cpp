/*
 * Tests conversions between colour values and ARGB. It also tests the index rules of the colour
 * list helpers, which throw EListError when an index is out of range.
 */
#include "drawing/gp_colors.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

TEST(ColorConversion, ColorToARGBEdgeValues)
{
    // clNone, clDefault and a value with 0x10 in its top byte all map to 0, which is fully
    // transparent. Plain RGB values come out opaque.
    const struct {
        TColor Color;
        ARGB Expected;
    } cases[] = {
        {0x10FFFFFF, 0},
        {clNone, 0},
        {clDefault, 0},
        {clBlack, 0xFF000000},
        {clGray, 0xFF808080},
        {RGBColor(0x12, 0x34, 0x56), 0xFF123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToARGB(c.Color), c.Expected) << std::hex << c.Color;
    // System colours are resolved and opaque.
    EXPECT_EQ(ColorToARGB(clWindowText), MakeARGB(255, ColorToRGB(clWindowText)));
}

TEST(ColorConversion, ARGBRoundTripsAndChannels)
{
    const ARGB c = 0x80123456;
    EXPECT_EQ(ARGBToColor(c), RGBColor(0x12, 0x34, 0x56));
    EXPECT_EQ(MakeARGB(255, ARGBToColor(c)), 0xFF123456u);
    uint8_t alpha = 0;
    TColor rgb = 0;
    ARGBToColorAlpha(c, alpha, rgb);
    EXPECT_EQ(alpha, 0x80);
    EXPECT_EQ(rgb, RGBColor(0x12, 0x34, 0x56));
    uint8_t r = 0, g = 0, b = 0;
    ARGBToRGB(c, r, g, b);
    EXPECT_EQ(r, 0x12);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x56);
    EXPECT_EQ(ARGBBrightness(0xFFFFFFFF), 255);
    EXPECT_EQ(ARGBBrightness(0xFF000000), 0);
    // Blue counts for 28/256 of its channel: 28 * 255 >> 8 = 27.
    EXPECT_EQ(ARGBBrightness(0xFF0000FF), 28 * 255 >> 8);
}

TEST(ColorList, InsertDeleteMove)
{
    constexpr ARGB A = 1, B = 2, C = 3, D = 4;
    TGPColors colors = {A, B, C, D};
    // MoveGPColor takes the from index, then the to index. InsertGPColor takes the value, then the
    // index; an index equal to the size appends.
    MoveGPColor(colors, 0, 2);
    EXPECT_EQ(colors, (TGPColors{B, C, A, D}));
    MoveGPColor(colors, 3, 0);
    EXPECT_EQ(colors, (TGPColors{D, B, C, A}));
    InsertGPColor(colors, 9, 4);
    EXPECT_EQ(colors, (TGPColors{D, B, C, A, 9}));
    InsertGPColor(colors, 8, 0);
    // After inserting 8 the list is 8, D, B, C, A, 9, so deleting index 2 removes B.
    DeleteGPColor(colors, 2);
    EXPECT_EQ(colors, (TGPColors{8, D, C, A, 9}));
    AddGPColor(colors, 7);
    EXPECT_EQ(colors.back(), 7u);
    // After AddGPColor the size is 6, so index 6 is one past the end.
    EXPECT_THROW(DeleteGPColor(colors, 6), EListError);
    EXPECT_THROW(MoveGPColor(colors, -1, 0), EListError);
    TGPColors empty;
    EXPECT_THROW(DeleteGPColor(empty, 0), EListError);
    EXPECT_THROW(InsertGPColor(empty, 1, 1), EListError);
}
