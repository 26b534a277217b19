/*
 * Tests the text routines of TMyGraphics by drawing onto a white TextCanvas and checking both the
 * boxes the calls return and where dark pixels land. Ink() and Image() end the painting and drop
 * the drawing context, so each test finishes drawing before it probes. Ink() gives the bounds of
 * the pixels darker than mid grey. Most tests use the shared Arial() family, either through a
 * TGPFont of a given pixel size or through overloads that take the family and a height or point
 * size.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"
#include "drawing/tests/text_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The function-local static is built once, on first use, and lives until the program ends, so the
// TGPFont objects given its address stay valid across all tests.
const TGPFontFamily& Arial()
{
    static const TGPFontFamily family(QStringLiteral("Arial"));
    return family;
}

}  // namespace

TEST(TextDrawing, BaselineIsSharedByFontsOfDifferentSizes)
{
    TextCanvas c(300, 120);
    const TGPFont small(&Arial(), 16, FontStyleRegular, UnitPixel);
    const TGPFont large(&Arial(), 48, FontStyleRegular, UnitPixel);
    const float y = 90;
    // Glyphs of 16 and 48 px are near-aligned at x 10 and 100 on the same baseline y = 90. The
    // second call goes through the overload that also takes the family. The value each call
    // returns is used below as the drawn width.
    const float w1 = c.G().DrawStringOnBaseline(QStringLiteral("H"), &small, 0xFF000000, 10, y, StringAlignmentNear);
    const float w2 = c.G().DrawStringOnBaseline(QStringLiteral("H"), &Arial(), &large, 0xFF000000, 100, y,
                                                StringAlignmentNear);
    // Far alignment ends the text at X.
    const float w3 = c.G().DrawStringOnBaseline(QStringLiteral("H"), &large, 0xFF000000, 290, y, StringAlignmentFar);
    // The three probe windows split the canvas at x 90 and 200, so each window holds one glyph. An
    // H has no descender, so the last inked row plus one is the baseline, which must be within 1
    // px of 90 for every size.
    const QRect a = c.Ink(QRect(0, 0, 90, 120));
    const QRect b = c.Ink(QRect(90, 0, 100, 120));
    const QRect f = c.Ink(QRect(200, 0, 100, 120));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(a.bottom() + 1, y, 1);
    EXPECT_NEAR(b.bottom() + 1, y, 1);
    EXPECT_NEAR(f.bottom() + 1, y, 1);
    EXPECT_LE(f.right(), 290);
    // The far-aligned glyph must lie in (290 − w3 − 1, 290], so its ink must fit within the
    // returned width ending at x 290.
    EXPECT_GT(f.left(), 290 - w3 - 1);
    // Three times the pixel size must give more than twice the width.
    EXPECT_GT(w2, 2 * w1);
}

// In millimetre mode (InPixel false) the height 40 is passed as a float together with the family
// and style, not through a TGPFont. Centre alignment must put the ink's middle within 2 px of x
// 20, while its bottom rests on y 80.
TEST(TextDrawing, BaselineWithAFamilyAndHeightInMillimetres)
{
    TextCanvas c(200, 100, false);
    const float y = 80;
    c.G().DrawStringOnBaseline(QStringLiteral("H"), &Arial(), 40.0f, FontStyleRegular, 0xFF000000, 20, y,
                               StringAlignmentCenter);
    const QRect ink = c.Ink();
    ASSERT_FALSE(ink.isEmpty());
    // One world unit is one pixel at 96 dpi.
    EXPECT_NEAR(ink.bottom() + 1, y, 1);
    // The + 1 turns the inclusive right edge into an exclusive one before halving: ink covering
    // columns 10..29 gives (10 + 30) / 2 = 20.
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 20, 2);
}

// Runs once with a transparent background (0) and once with opaque red. Centred on (100, 40), the
// returned box must have its middle at that point within half a pixel.
TEST(TextDrawing, BackgroundFillsTheMeasuredBoxUnlessTransparent)
{
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    for (ARGB background : {ARGB(0), ARGB(0xFFFF0000)}) {
        TextCanvas c(200, 80);
        const TGPRectF box = c.G().DrawString(QStringLiteral("Tag"), &font, 0xFF000000, background, 100, 40,
                                              StringAlignmentCenter, StringAlignmentCenter);
        EXPECT_NEAR(box.X + box.Width / 2, 100, 0.5);
        EXPECT_NEAR(box.Y + box.Height / 2, 40, 0.5);
        const QImage& image = c.Image();
        // The probe two pixels inside the box's top-left corner shows the fill: it is white canvas
        // when the background is transparent and red otherwise. The probe two pixels left of the
        // box must stay white, so the fill does not reach past the measured box.
        const QRgb corner = image.pixel(int(box.X) + 2, int(box.Y) + 2);
        EXPECT_EQ(corner, background == 0 ? 0xFFFFFFFFu : 0xFFFF0000u);
        EXPECT_EQ(image.pixel(int(box.X) - 2, int(box.Y) + 1), 0xFFFFFFFFu);
    }
}

// One rectangle overload takes a float height in millimetre units (PtToMM(12)) and the other an
// int32_t point size (12). Both must yield the identical box, and far/far alignment pins its right
// and bottom edges to those of rect within 0.01.
TEST(TextDrawing, RectangleOverloadsReturnTheMeasuredBox)
{
    TextCanvas c(300, 100, false);
    const TGPRectF rect{10, 10, 280, 80};
    const TGPRectF byMM = c.G().DrawString(QStringLiteral("Montag"), &Arial(), PtToMM(12), FontStyleBold, 0xFF000000,
                                           rect, StringAlignmentFar, StringAlignmentFar);
    const TGPRectF byPt = c.G().DrawString(QStringLiteral("Montag"), &Arial(), int32_t(12), FontStyleBold,
                                           0xFF000000, rect, StringAlignmentFar, StringAlignmentFar);
    EXPECT_EQ(byMM, byPt);
    EXPECT_NEAR(byMM.GetRight(), rect.GetRight(), 0.01);
    EXPECT_NEAR(byMM.GetBottom(), rect.GetBottom(), 0.01);
    // 12 points are 42.3 world units of em; the line is a little higher.
    EXPECT_GT(byMM.Height, PtToMM(12));
    // The line box is taller than the em, but by less than a quarter of it.
    EXPECT_LT(byMM.Height, 1.25f * PtToMM(12));
    const QRect ink = c.Ink();
    // The ink's right edge lies within 2 px of rect's right edge, so the returned box matches what
    // was drawn.
    EXPECT_NEAR(ink.right() + 1, rect.GetRight(), 2);
}

// Draws the same six H's into the same rect at 0 and at 90 degrees on separate canvases. The
// returned boxes must be identical, while the turned ink is taller than wide and as tall as the
// flat ink is wide.
TEST(TextDrawing, RotatedTextTurnsAboutTheCentreAndReturnsTheUnturnedBox)
{
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPRectF rect{50, 80, 200, 40};
    TextCanvas flat(300, 200);
    const TGPRectF a = flat.G().DrawRotateText(&font, 0xFF000000, QStringLiteral("HHHHHH"), rect,
                                               StringAlignmentCenter, StringAlignmentCenter, 0);
    TextCanvas turned(300, 200);
    const TGPRectF b = turned.G().DrawRotateText(&font, 0xFF000000, QStringLiteral("HHHHHH"), rect,
                                                 StringAlignmentCenter, StringAlignmentCenter, 90);
    EXPECT_EQ(a, b);
    const QRect inkA = flat.Ink();
    const QRect inkB = turned.Ink();
    EXPECT_GT(inkA.width(), inkA.height());
    EXPECT_GT(inkB.height(), inkB.width());
    EXPECT_NEAR(inkB.height(), inkA.width(), 2);
    // The turned ink is centred on the rectangle's centre, (50 + 200/2, 80 + 40/2) = (150, 100),
    // so the turn is about that centre.
    EXPECT_NEAR((inkB.top() + inkB.bottom()) / 2.0, 100, 2);
    EXPECT_NEAR((inkB.left() + inkB.right()) / 2.0, 150, 2);
    // The transform is the caller's again.
    TextCanvas again(10, 10);
    // This is checked on a fresh canvas whose transform starts as the identity. Text that the 10 ×
    // 10 canvas clips away does not matter for this check.
    again.G().DrawRotateText(&font, 0xFF000000, QStringLiteral("x"), rect, StringAlignmentNear, StringAlignmentNear,
                             45);
    TGPMatrix m;
    again.G().GetTransform(&m);
    EXPECT_TRUE(m.IsIdentity());
}

// DrawRotateTextRect lays the text out in the rectangle's turned bounds: 20 × 160 turned by 90
// becomes 160 × 20. The returned width therefore exceeds twice the original 20, and the drawn ink
// is taller than wide.
TEST(TextDrawing, RotatedTextRectLaysOutInTheTurnedBounds)
{
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    // A tall narrow rectangle turned by 90 is wide: the word fits on one line.
    const TGPRectF rect{140, 20, 20, 160};
    TextCanvas c(300, 200);
    const TGPRectF box = c.G().DrawRotateTextRect(&font, 0xFF000000, QStringLiteral("Kalender"), rect,
                                                  StringAlignmentCenter, StringAlignmentCenter, 90);
    EXPECT_GT(box.Width, rect.Width * 2);
    const QRect ink = c.Ink();
    EXPECT_GT(ink.height(), ink.width());
}

// In millimetre mode DrawText gives the same box for sizes 8 and 30, so the size argument has no
// effect there. In pixel mode it does count: 30 against 8 is a ratio of 3.75, so the larger box
// must be more than three times as high.
TEST(TextDrawing, LabelsInMillimetreModeIgnoreTheFontSize)
{
    TextCanvas c(300, 100, false);
    const TGPRectF rect{0, 0, 300, 100};
    const TGPRectF a = c.G().DrawText(QStringLiteral("Woche"), rect, ARGB(0xFF000000), 8);
    const TGPRectF b = c.G().DrawText(QStringLiteral("Woche"), rect, ARGB(0xFF000000), 30);
    EXPECT_EQ(a, b);
    TextCanvas p(300, 100, true);
    const TGPRectF small = p.G().DrawText(QStringLiteral("Woche"), rect, ARGB(0xFF000000), 8);
    const TGPRectF big = p.G().DrawText(QStringLiteral("Woche"), TRect{0, 0, 300, 100}, ARGB(0xFF000000), 30);
    EXPECT_GT(big.Height, 3 * small.Height);
    // The label stands on white over a grey ground.
    TextCanvas g(300, 100, true);
    g.G().Clear(0xFF808080);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPRectF box = g.G().DrawText(QStringLiteral("Woche"), rect, &font, 0xFF000000);
    EXPECT_NEAR(box.X + box.Width / 2, 150, 0.5);
    // The box is horizontally centred on 150, the middle of the 300-wide rect. The probe two
    // pixels inside its corner must read white rather than the cleared grey.
    EXPECT_EQ(g.Image().pixel(int(box.X) + 2, int(box.Y) + 2), 0xFFFFFFFFu);
}

// With an int32_t point size TextSize returns a whole-number size; with a float millimetre height
// it returns a fractional one. The whole size must be the exact one rounded up: for example, an
// exact width of 41.2 must give 42, which lies in [41.2, 42.2).
TEST(TextDrawing, SizesRoundUpAndCharacterBoxesOnlyMeasure)
{
    TextCanvas c(200, 100, false);
    const TGPSize whole = c.G().TextSize(QStringLiteral("Mittwoch"), &Arial(), int32_t(10), FontStyleRegular);
    const TGPSizeF exact = c.G().TextSize(QStringLiteral("Mittwoch"), &Arial(), PtToMM(10), FontStyleRegular);
    EXPECT_GE(float(whole.Width), exact.Width);
    EXPECT_LT(float(whole.Width), exact.Width + 1);
    EXPECT_GE(float(whole.Height), exact.Height);
    EXPECT_LT(float(whole.Height), exact.Height + 1);

    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    // More characters than the layer measures at once.
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    // The per-character overload fills one rectangle per character, laid out around the point
    // (100, 50). Each rectangle must have width and start where the previous one ends, within half
    // a pixel. Their widths must sum to the returned value, the row must be centred on x 100, and
    // nothing may be drawn.
    TRectFDynArray rects;
    const float sum = c.G().TextSize(text, &font, rects, TGPPointF{100, 50});
    ASSERT_EQ(rects.size(), size_t(text.size()));
    float total = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GT(rects[i].Width, 0) << i;
        if (i > 0) {
            EXPECT_NEAR(rects[i].X, rects[i - 1].GetRight(), 0.5) << i;
        }
        total += rects[i].Width;
    }
    EXPECT_FLOAT_EQ(sum, total);
    EXPECT_NEAR((rects.front().X + rects.back().GetRight()) / 2, 100, 0.5);
    EXPECT_TRUE(c.Ink().isEmpty());
}

// TextWidth fills one width per character and measures a blank as if it were an 'l', so widths[1]
// equals the width of "l". The returned total must equal the measured width of the whole string.
TEST(TextDrawing, WidthsPerCharacterTakeABlankAsAnL)
{
    TextCanvas c(10, 10);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    TSingleDynArray widths;
    const float total = c.G().TextWidth(&font, QStringLiteral("a b"), widths);
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_FLOAT_EQ(widths[1], c.G().TextSize(QStringLiteral("l"), &font).Width);
    EXPECT_FLOAT_EQ(widths[0], c.G().TextSize(QStringLiteral("a"), &font).Width);
    EXPECT_FLOAT_EQ(total, c.G().TextSize(QStringLiteral("a b"), &font).Width);

    // Wrapped at a width, the size grows in height.
    const TGPSizeF one = c.G().TextSize(QStringLiteral("Januar Februar"), &font, 1000, GPFormatTypographic.get());
    // Limiting the width to 70 % of the single-line width forces a second line, so the height
    // doubles within 1.
    const TGPSizeF two = c.G().TextSize(QStringLiteral("Januar Februar"), &font, one.Width * 0.7f,
                                        GPFormatTypographic.get());
    EXPECT_NEAR(two.Height, 2 * one.Height, 1);
}

// TGPFontInfo carries a family, a size and a colour. Measuring through it must equal measuring
// with the font it creates. DrawStringCentered must centre both the box and the ink on x 100 and
// paint in the info's ARGB colour 0xFF0000FF, checked as a blue stem at the H's left edge.
TEST(TextDrawing, CentredTextAndFontInfoMeasures)
{
    TextCanvas c(200, 100, false);
    TGPFontInfo info(QStringLiteral("Arial"), 20, 0xFF0000FF);
    const TGPSizeF size = info.TextSize(c.G(), QStringLiteral("Xy"));
    const auto font = info.CreateFont(c.G());
    EXPECT_EQ(size, c.G().TextSize(QStringLiteral("Xy"), font.get()));
    const TGPRectF box = c.G().DrawStringCentered(QStringLiteral("HOH"), info, TGPRectF{0, 0, 200, 100}, 0);
    EXPECT_NEAR(box.X + box.Width / 2, 100, 0.5);
    const QRect ink = c.Ink();
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 100, 1.5);
    const QRgb stem = c.Image().pixel(ink.left() + 1, ink.center().y());
    EXPECT_GT(qBlue(stem), 200);
    EXPECT_LT(qRed(stem), 60);
}
