/*
 * Checks text drawing and measuring through TGPGraphics on a QImage: centring in a layout
 * rectangle, font height and GDI descriptions under different page units, default against
 * typographic measuring, character ranges, clipping by the layout rectangle, rendering hints and
 * turned text. The fixture gives each test a white 400 × 200 image, the Arial family and a black
 * brush. Drawn results are judged by the rectangle InkBounds returns for the image.
 */
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QImage>

#include <cmath>

#include "platform/gdiplus/tests/ink_bounds.h"

#include <gtest/gtest.h>

namespace {

class GpGraphicsTextTest : public ::testing::Test {
protected:
    QImage FImage{400, 200, QImage::Format_ARGB32};
    TGPFontFamily FArial{QStringLiteral("Arial")};
    TGPSolidBrush FBlack{0xFF000000};

    // Runs before each test; the centring test also refills the image for each case, since every
    // case draws onto the same image.
    void SetUp() override { FImage.fill(Qt::white); }
};

}  // namespace

TEST_F(GpGraphicsTextTest, CentredStringHasItsInkCentredInTheRectangle)
{
    const TGPRectF rect{30, 20, 300, 150};
    // Texts whose ink is symmetric within their advance: the box is
    // centred, so the ink is too.
    const struct { const char* text; int pageUnit; } cases[] = {
        {"HOH", UnitPixel},
        {"MIM", UnitPixel},
        {"HOOH", UnitMillimeter},
    };
    for (const auto& c : cases) {
        FImage.fill(Qt::white);
        // A new graphics for each case, so one case's page unit does not carry into the next.
        TGPGraphics graphics(&FImage);
        graphics.SetPageUnit(Unit(c.pageUnit));
        // The layout rectangle in page units covers the same pixels.
        const float perPixel = c.pageUnit == UnitMillimeter ? 25.4f / graphics.GetDpiX() : 1.0f;
        const TGPRectF pageRect{rect.X * perPixel, rect.Y * perPixel, rect.Width * perPixel, rect.Height * perPixel};
        TGPStringFormat format;
        format.SetAlignment(StringAlignmentCenter);
        format.SetLineAlignment(StringAlignmentCenter);
        const TGPFont font(&FArial, 24, FontStyleRegular, UnitPoint);
        ASSERT_EQ(graphics.DrawString(QString::fromLatin1(c.text), -1, &font, pageRect, &format, &FBlack), Ok);
        const QRect ink = InkBounds(FImage);
        ASSERT_FALSE(ink.isEmpty()) << c.text;
        // ink.right() is inclusive, hence the + 1 when finding the centre; horizontally the ink
        // must be centred to within a pixel.
        EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, rect.X + rect.Width / 2, 1.0) << c.text;
        // Vertically the allowance is 12 px, since the line box is what gets centred and the
        // capitals need not sit in its middle.
        EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, rect.Y + rect.Height / 2, 12.0) << c.text;
    }
}

TEST_F(GpGraphicsTextTest, MeasureStringInPageUnits)
{
    TGPGraphics graphics(&FImage);
    graphics.SetPageUnit(UnitPixel);
    const TGPFont font(&FArial, 12, FontStyleRegular, UnitPoint);
    const float dpi = graphics.GetDpiY();
    // On a pixel page the height is 12 × 2355 / 2048 points × dpi / 72, about 18.4 px at 96 dpi;
    // on a point page it is 13.80.
    EXPECT_NEAR(font.GetHeight(&graphics), 12 * 2355.0 / 2048 * dpi / 72, 1e-3);
    graphics.SetPageUnit(UnitPoint);
    EXPECT_NEAR(font.GetHeight(&graphics), 12 * 2355.0 / 2048, 1e-3);

    // The GDI description carries the em size in device pixels, also for a
    // font in world units on a scaled page.
    TGPLogFont lf;
    ASSERT_EQ(font.GetLogFont(&graphics, lf), Ok);
    // 12 points at 96 dpi are 16 device pixels, so lfHeight is −16.
    EXPECT_EQ(lf.lfHeight, -int(std::lround(12 * dpi / 72)));
    graphics.SetPageUnit(UnitMillimeter);
    graphics.SetPageScale(2);
    // 10 world units on a millimetre page at scale 2 are 20 mm, and 20 × 96 / 25.4 ≈ 75.6 gives
    // −76 at 96 dpi.
    ASSERT_EQ(TGPFont(&FArial, 10, FontStyleRegular, UnitWorld).GetLogFont(&graphics, lf), Ok);
    EXPECT_EQ(lf.lfHeight, -int(std::lround(20 * dpi / 25.4)));
    graphics.SetPageScale(1);
    graphics.SetPageUnit(UnitPoint);

    TGPRectF typo, def;
    int fitted = 0, lines = 0;
    // The typographic measure reports all 8 characters fitted on a single line.
    ASSERT_EQ(graphics.MeasureString(QStringLiteral("Kalender"), -1, &font, TGPRectF{}, TGPStringFormat::GenericTypographic(),
                                     &typo, &fitted, &lines),
              Ok);
    ASSERT_EQ(graphics.MeasureString(QStringLiteral("Kalender"), -1, &font, TGPPointF{}, &def), Ok);
    // The default format measures wider by a third of the 12-point em, 4 points.
    EXPECT_NEAR(def.Width - typo.Width, 12.0f / 3, 0.01);
    EXPECT_EQ(fitted, 8);
    EXPECT_EQ(lines, 1);

    TGPSizeF size;
    // A width of 60 with height 0 forces wrapping without a height limit, so the height is the
    // line count times the font's line height.
    ASSERT_EQ(graphics.MeasureString(QStringLiteral("Ein Kalender für jedes Jahr"), -1, &font, TGPSizeF{60, 0}, nullptr,
                                     &size, &fitted, &lines),
              Ok);
    EXPECT_GT(lines, 1);
    EXPECT_LE(size.Width, 60);
    EXPECT_NEAR(size.Height, lines * font.GetHeight(&graphics), 0.01);

    // A length of 4 is longer than the three characters, and a null font is rejected too.
    EXPECT_EQ(graphics.MeasureString(QStringLiteral("abc"), 4, &font, TGPPointF{}, &def), InvalidParameter);
    EXPECT_EQ(graphics.MeasureString(QStringLiteral("abc"), -1, nullptr, TGPPointF{}, &def), InvalidParameter);
}

TEST_F(GpGraphicsTextTest, CharacterRangesAndClipping)
{
    TGPGraphics graphics(&FImage);
    graphics.SetPageUnit(UnitPixel);
    const TGPFont font(&FArial, 30, FontStyleRegular, UnitPixel);
    TGPStringFormat format;
    const TCharacterRange ranges[] = {{0, 4}, {4, 4}};
    // "Kale" and "nder" as two ranges, each measured into its own region.
    format.SetMeasurableCharacterRanges(2, ranges);
    TGPRegion regions[2];
    ASSERT_EQ(graphics.MeasureCharacterRanges(QStringLiteral("Kalender"), -1, &font, TGPRectF{10, 10, 300, 100},
                                              &format, 2, regions),
              Ok);
    TGPRectF first, second;
    regions[0].GetBounds(first);
    regions[1].GetBounds(second);
    // The first range starts 5 px inside the layout rectangle, a sixth of the 30-pixel em, and the
    // second starts where the first ends.
    EXPECT_NEAR(first.X, 10 + 5, 0.01);
    EXPECT_NEAR(first.GetRight(), second.X, 0.5);
    // One region for two ranges, with an empty rectangle, is rejected.
    EXPECT_EQ(graphics.MeasureCharacterRanges(QStringLiteral("Kalender"), -1, &font, TGPRectF{}, &format, 1, regions),
              InvalidParameter);

    // The layout rectangle clips unless the format says otherwise.
    TGPStringFormat noWrap(StringFormatFlagsNoWrap);
    noWrap.SetTrimming(StringTrimmingNone);
    // Without wrapping or trimming, the twelve letters run past the 60-pixel rectangle, yet the
    // ink stops at its right edge at 70.
    ASSERT_EQ(graphics.DrawString(QStringLiteral("HHHHHHHHHHHH"), -1, &font, TGPRectF{10, 10, 60, 60}, &noWrap, &FBlack), Ok);
    EXPECT_LE(InkBounds(FImage).right(), 70);
    noWrap.SetFormatFlags(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
    // With NoClip the same line is drawn lower at y = 100 and runs on well past 150; InkBounds
    // covers both lines.
    ASSERT_EQ(graphics.DrawString(QStringLiteral("HHHHHHHHHHHH"), -1, &font, TGPRectF{10, 100, 60, 60}, &noWrap, &FBlack), Ok);
    EXPECT_GT(InkBounds(FImage).right(), 150);
}

TEST_F(GpGraphicsTextTest, TransformAndRenderingHintApplyToText)
{
    TGPGraphics graphics(&FImage);
    graphics.SetPageUnit(UnitPixel);
    const TGPFont font(&FArial, 30, FontStyleRegular, UnitPixel);

    // Bi-level text leaves no grey pixels, and the shapes' smoothing mode
    // stays as it was.
    graphics.SetSmoothingMode(SmoothingModeHighSpeed);
    // Single bit per pixel draws text without smoothing; the smoothing-mode check shows the hint
    // does not carry over into shapes.
    graphics.SetTextRenderingHint(TextRenderingHintSingleBitPerPixel);
    ASSERT_EQ(graphics.DrawString(QStringLiteral("Kalender"), -1, &font, TGPPointF{10, 10}, &FBlack), Ok);
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingModeHighSpeed);
    int grey = 0, black = 0;
    for (int y = 0; y < FImage.height(); ++y)
        for (int x = 0; x < FImage.width(); ++x) {
            const int g = qGray(FImage.pixel(x, y));
            // Any grey level strictly between black and white counts as a smoothed pixel.
            grey += g > 0 && g < 255;
            black += g == 0;
        }
    EXPECT_EQ(grey, 0);
    EXPECT_GT(black, 50);

    // Turned a quarter about its origin, a line of text runs downwards.
    FImage.fill(Qt::white);
    graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    graphics.TranslateTransform(200, 20);
    // The quarter turn maps (x, y) to (−y, x), so text lying below its origin lands left of x =
    // 200 and runs downwards.
    graphics.RotateTransform(90);
    ASSERT_EQ(graphics.DrawString(QStringLiteral("Kalender"), -1, &font, TGPPointF{0, 0}, &FBlack), Ok);
    const QRect ink = InkBounds(FImage);
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LE(ink.right(), 200);
}
