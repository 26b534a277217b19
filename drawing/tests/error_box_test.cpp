#include "drawing/error_box.h"

#include "drawing/gp_font_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxTest, RedFrameAndDiagonalsAroundTheGrownRectangleTextOnWhite)
{
    TGPBitmap bitmap(300, 200);
    {
        TMyGraphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeNone);
        TGPFontInfo font(QStringLiteral("Arial"), 12, 0xFF000000);
        DrawErrorBox(g, font, TGPRectF(40, 40, 200, 100), QStringLiteral("WWWW"));
    }
    auto at = [&](int x, int y) {
        ARGB c = 0;
        bitmap.GetPixel(x, y, c);
        return c;
    };
    // The frame runs along the rectangle grown by 10: x = 30 and y = 30.
    EXPECT_EQ(at(30, 100), 0xFFFF0000u);
    EXPECT_EQ(at(100, 30), 0xFFFF0000u);
    EXPECT_EQ(at(250, 100), 0xFFFF0000u);
    EXPECT_EQ(at(38, 100), 0u);
    // Both diagonals: (30, 30)-(250, 150) and (30, 150)-(250, 30).
    EXPECT_EQ(at(70, 52), 0xFFFF0000u);
    EXPECT_EQ(at(70, 128), 0xFFFF0000u);
    // In the middle the text's box is white with red letters.
    int white = 0;
    int red = 0;
    for (int y = 80; y < 101; ++y)
        for (int x = 100; x < 181; ++x) {
            const ARGB c = at(x, y);
            white += c == 0xFFFFFFFF;
            red += c == 0xFFFF0000;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(red, 50);
}

}  // namespace
