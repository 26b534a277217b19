/*
 * Tests how TMyGraphics lays out and draws several texts in a row. The cases are texts with their
 * own fonts sharing one top, coloured or hatched legend markers in front of texts, plain position
 * lists with line breaks, and text bent along a circle. Most tests draw on a TextCanvas and
 * compare where ink lands. The comparison is either against the same letters drawn one by one with
 * DrawString or against regions of the image. Positions returned in a TTxtPos supply the
 * coordinates for pixel probes.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_font_info.h"
#include "drawing/tests/text_canvas.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One Arial family, built on first use and shared by every test, so that fonts can keep a pointer
// to it.
const TGPFontFamily& Arial()
{
    static const TGPFontFamily family(QStringLiteral("Arial"));
    return family;
}

// Compares only red, green and blue, each within 7, which allows for anti-aliased edges.
bool Near(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) < 8 && std::abs(qGreen(pixel) - qGreen(colour)) < 8 &&
        std::abs(qBlue(pixel) - qBlue(colour)) < 8;
}

}  // namespace

TEST(MultiFontText, AllTopsSitWhereTheLargestIsCentred)
{
    const TGPRectF out{10, 10, 380, 100};
    const TGPFont f10(&Arial(), 10, FontStyleRegular, UnitPoint);
    const TGPFont f20(&Arial(), 20, FontStyleRegular, UnitPoint);
    const QStringList texts{QStringLiteral("H"), QStringLiteral("H"), QStringLiteral("H")};
    const std::vector<const TGPFont*> fonts{&f10, &f20, &f10};

    TextCanvas c(400, 120);
    const float h20 = c.G().TextSize(QStringLiteral("H"), &f20).Height;
    const float w10 = c.G().TextSize(QStringLiteral("H"), &f10).Width;
    const float w20 = c.G().TextSize(QStringLiteral("H"), &f20).Width;
    // The texts are aligned near horizontally and centred vertically as one line, so the tallest
    // font decides the shared top: with out.Y = 10 and out.Height = 100 it is 10 + (100 − h20) /
    // 2.
    c.G().DrawMultiFontText(out, texts, fonts, {0xFF000000, 0xFF000000, 0xFF000000}, StringAlignmentNear,
                            StringAlignmentCenter);
    // The same letters drawn one by one with their tops at the expected y.
    const float top = out.Y + (out.Height - h20) / 2;
    TextCanvas r(400, 120);
    const TGPSolidBrush black(0xFF000000);
    // Each letter advances x by its own font's width, as the multi-font call is expected to do.
    float x = out.X;
    for (const TGPFont* f : fonts) {
        r.G().DrawString(QStringLiteral("H"), -1, f, TGPPointF{x, top}, &black);
        x += f == &f10 ? w10 : w20;
    }
    // Three columns, one per letter, split at the advances, so each letter's ink is compared on
    // its own.
    const QRect parts[] = {QRect(0, 0, int(out.X + w10), 120), QRect(int(out.X + w10), 0, int(w20), 120),
                           QRect(int(out.X + w10 + w20), 0, 100, 120)};
    for (const QRect& part : parts) {
        const QRect drawn = c.Ink(part);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn, r.Ink(part));
    }

    TextCanvas none(400, 120);
    // With one colour for three texts, the call draws nothing.
    none.G().DrawMultiFontText(out, texts, fonts, {0xFF000000}, StringAlignmentNear, StringAlignmentNear);
    EXPECT_TRUE(none.Ink().isEmpty());
}

TEST(MultiColorText, FilledMarkersBeforeColouredItemsOnly)
{
    TextCanvas c(400, 100);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPRectF out{0, 0, 400, 100};
    const QStringList texts{QStringLiteral("Ferien"), QStringLiteral("Feiertag")};
    // Colour 0 gives the first item no marker, while the red item gets a filled marker.
    const TGPColors colours{0, 0xFFFF0000};
    const TGPSizeF probe = c.G().TextSize(QStringLiteral("Xmmy"), &font);
    const float H = probe.Height;
    const float w = H;  // square markers
    TTxtPos pos;
    // Computes the positions that the drawing call uses, with marker width w and height H both
    // taken from the height of "Xmmy".
    GetMultiColorTextPos(c.G(), &font, out, texts, StringAlignmentNear, StringAlignmentNear, w, H, -1, pos, colours);
    TGPGraphicsPath path;
    c.G().DrawMultiColorText(&font, 0xFF000000, out, texts, colours, StringAlignmentNear, StringAlignmentNear, true,
                             &path);
    // The second item sits right after the first one's text.
    EXPECT_FLOAT_EQ(pos[1].X, c.G().TextWidth(&font, texts[0]));
    const QImage& image = c.Image();
    // The centre of the marker cell at pos[1] is red.
    EXPECT_TRUE(Near(image.pixel(int(pos[1].X + w / 2), int(pos[1].Y + H / 2)), 0xFFFF0000));
    // No marker in front of the first item.
    EXPECT_FALSE(Near(image.pixel(int(pos[0].X + w / 2), int(pos[0].Y + H / 2)), 0xFFFF0000));
    TGPRectF bounds;
    path.GetBounds(bounds);
    // The outlines gathered in the path start between pos[1].Y and pos[1].Y + H / 2 and extend
    // past the marker into the text.
    EXPECT_NEAR(bounds.Y, pos[1].Y + H / 4, H / 4);
    EXPECT_GT(bounds.GetRight(), pos[1].X + w);
}

TEST(MultiColorText, HatchedLegendStartsALineAtNewLineBefore)
{
    TextCanvas c(600, 200);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPRectF out{0, 0, 600, 200};
    const QStringList texts{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const TGPColors colours{0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    const TGPSizeF mm = c.G().TextSize(QStringLiteral("mm"), &font);
    // The 2 before the flags makes item 2, "C", start a new line, so its blue marker lies one line
    // height below the red one.
    c.G().DrawMultiColorText(&font, 0xFF000000, out, texts, colours,
                             {HatchStyleTotal, HatchStyleTotal, HatchStyleTotal}, StringAlignmentNear,
                             StringAlignmentNear, 2, false, nullptr);
    const QImage& image = c.Image();
    // 0.7 of the width of "mm" is the x the test expects inside the markers, probed at half a line
    // height and at one and a half.
    const int markerX = int(0.3f * mm.Width + 0.4f * mm.Width);
    EXPECT_TRUE(Near(image.pixel(markerX, int(mm.Height / 2)), 0xFFFF0000));
    EXPECT_TRUE(Near(image.pixel(markerX, int(mm.Height * 1.5f)), 0xFF0000FF));
}

TEST(MultiColorText, FontInfoDrawsInItsColour)
{
    TextCanvas c(600, 100, false);
    TGPFontInfo info(QStringLiteral("Arial"), 10, 0xFF0000FF);
    // The description supplies both the font and the brush colour; colour 0 adds no marker, so the
    // ink is the blue text itself.
    info.DrawMultiColorText(c.G(), TGPRectF{0, 0, 600, 100}, {QStringLiteral("IIII")}, TGPColors{0},
                            StringAlignmentCenter, StringAlignmentCenter, false, nullptr);
    const QRect ink = c.Ink();
    ASSERT_FALSE(ink.isEmpty());
    // One pixel inside the left ink edge, at mid height, lands on the first stroke.
    const QRgb p = c.Image().pixel(ink.left() + 1, ink.center().y());
    EXPECT_GT(qBlue(p), 200);
    EXPECT_LT(qRed(p), 60);
}

TEST(MultiTextPos, TextsOnOneLineAreSeparatedByTheLineHeight)
{
    TextCanvas c(10, 10);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    TStringList texts;
    texts.Add(QStringLiteral("Mo"));
    texts.Add(QStringLiteral("Di"));
    texts.Add(QStringLiteral("Mi"));
    const TGPRectF out{5, 5, 400, 100};
    TTxtPos pos;
    // With these arguments each text is followed by 10 units, so pos[1].X = out.X + width("Mo") +
    // 10.
    c.G().GetMultiTextPos(&font, out, texts, StringAlignmentNear, StringAlignmentNear, 0, 10, pos);
    ASSERT_EQ(pos.size(), 3u);
    EXPECT_FLOAT_EQ(pos[0].X, out.X);
    EXPECT_FLOAT_EQ(pos[1].X, pos[0].X + c.G().TextRect(QStringLiteral("Mo"), &font, false).Width + 10);
    EXPECT_FLOAT_EQ(pos[2].X, pos[1].X + c.G().TextRect(QStringLiteral("Di"), &font, false).Width + 10);
    for (const TGPPointF& p : pos)
        EXPECT_FLOAT_EQ(p.Y, out.Y);

    // Too narrow for two: every text on its own line, centred vertically.
    const float widest = c.G().TextRect(QStringLiteral("Mo"), &font, false).Width;
    c.G().GetMultiTextPos(&font, TGPRectF{0, 0, widest + 15, 100}, texts, StringAlignmentNear,
                          StringAlignmentCenter, 0, 10, pos);
    EXPECT_FLOAT_EQ(pos[1].Y - pos[0].Y, 10);
    EXPECT_FLOAT_EQ(pos[2].Y - pos[1].Y, 10);
    // Three lines of 10 make 30, centred in 100, so the first top is (100 − 30) / 2 = 35.
    EXPECT_FLOAT_EQ(pos[0].Y, (100 - 30) / 2.0f);
}

TEST(CircularText, FullCircleSpreadsTheTextAllAround)
{
    TextCanvas c(300, 300);
    const TGPFont font(&Arial(), 20, FontStyleBold, UnitPixel);
    const TGPSolidBrush black(0xFF000000);
    const QString text = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    // Near alignment over 0 to 360 degrees with a long line of Ms spreads the letters around the
    // circle.
    c.G().DrawCircularText(&font, &black, TGPRectF{0, 0, 300, 300}, text, 0, 360, StringAlignmentNear, false, false,
                           nullptr);
    // Ink in every quadrant near the rim: the line runs around the whole circle.
    const QRect quadrants[] = {QRect(150, 150, 150, 150), QRect(0, 150, 150, 150), QRect(0, 0, 150, 150),
                               QRect(150, 0, 150, 150)};
    for (const QRect& q : quadrants)
        EXPECT_FALSE(c.Ink(q).isEmpty()) << q.x() << "," << q.y();
    // Just above 3 o'clock (the end of the line) is ink, the centre is free.
    EXPECT_FALSE(c.Ink(QRect(250, 110, 50, 38)).isEmpty());
    // The 60 × 60 square around the centre (150, 150) stays empty.
    EXPECT_TRUE(c.Ink(QRect(120, 120, 60, 60)).isEmpty());
}

TEST(CircularText, CentredLineSitsAtNineOClock)
{
    TextCanvas c(300, 300);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPSolidBrush black(0xFF000000);
    // The TRect overload is used with the same box; centred, the line's middle lands at 9 o'clock,
    // left of x 60 and at height 150 within 3.
    c.G().DrawCircularText(&font, &black, TRect{0, 0, 300, 300}, QStringLiteral("HHHH"), 0, 360,
                           StringAlignmentCenter, false, false, nullptr);
    const QRect ink = c.Ink();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), 60);
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 150, 3);
}

TEST(CircularText, PathTakesTheOutlinesAndNothingIsDrawn)
{
    TextCanvas c(300, 300);
    // The translation set here must survive the call unchanged, as checked below.
    c.G().TranslateTransform(5, 7);
    TGPMatrix before;
    c.G().GetTransform(&before);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPSolidBrush black(0xFF000000);
    TGPGraphicsPath path;
    // A rectangle at the origin sits in the path beforehand; the check X > 100 below holds only if
    // the call replaces it with the text outlines.
    path.AddRectangle(TGPRectF{0, 0, 1, 1});
    c.G().DrawCircularText(&font, &black, TGPRectF{0, 0, 300, 300}, QStringLiteral("HH"), 0, 360,
                           StringAlignmentNear, false, false, &path);
    TGPMatrix after;
    c.G().GetTransform(&after);
    EXPECT_TRUE(before.Equals(after));
    // The outlines lie around 3 o'clock, relative to the circle's centre.
    TGPRectF bounds;
    path.GetBounds(bounds);
    // More than eight points is more than a lone rectangle's four, so text outlines were added.
    EXPECT_GT(path.GetPointCount(), 8);
    EXPECT_GT(bounds.X, 100);
    EXPECT_LE(bounds.GetRight(), 151);
    EXPECT_GT(bounds.Y, -3);
    EXPECT_LT(bounds.Y, 40);
    // When a path is given, the outlines are collected in it instead of being painted.
    EXPECT_TRUE(c.Ink().isEmpty());
}

TEST(CircularText, ReversedFarEndsAtTheEndAngle)
{
    TextCanvas c(300, 300);
    const TGPFont font(&Arial(), 20, FontStyleRegular, UnitPixel);
    const TGPSolidBrush black(0xFF000000);
    // From 0 to 90, reversed and far: reading counter-clockwise, the text
    // ends at 6 o'clock, so it lies on the arc just past it, towards 9.
    c.G().DrawCircularText(&font, &black, TGPRectF{0, 0, 300, 300}, QStringLiteral("HHH"), 0, 90,
                           StringAlignmentFar, true, false, nullptr);
    const QRect ink = c.Ink();
    ASSERT_FALSE(ink.isEmpty());
    // A bottom beyond 250 places the ink near 6 o'clock on the 150 radius circle; a right edge of
    // 135 to 152 and a left edge below 120 place it just left of the vertical centre line, towards
    // 9.
    EXPECT_GT(ink.bottom(), 250);
    EXPECT_GT(ink.right(), 135);
    EXPECT_LE(ink.right(), 152);
    EXPECT_LT(ink.left(), 120);
}
