/*
 * Tests the colour circle and colour slider controls: setters wrap or clamp their inputs without
 * notifying, the painted ring and the triangle marker land where the geometry puts them, and
 * presses on either control pick a colour and fire OnColorChanged. The circle tests show the
 * widget so its paint box has a size, and the press test prepares the bitmaps before clicking.
 * Mouse input goes through the shared Press, Move and Release helpers.
 */
#include "base/color_names.h"
#include "controls/color_controls.h"

#include "mouse_util.h"

#include <gtest/gtest.h>

#include <QImage>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;

namespace {

TEST(ColorControls, SettersNormaliseAndFireNothing)
{
    TColorCircle circle;
    int changes = 0;
    circle.OnColorChanged = [&](TColorControl*) { ++changes; };
    struct Case {
        int32_t Set;
        int32_t Hue;
    };
    // Hue wraps into 0..359: -30 + 360 = 330, 360 - 360 = 0, 725 - 720 = 5 and -400 + 720 = 320;
    // each setting also rebuilds GPColor at full saturation and value.
    for (const Case& c : {Case{-30, 330}, Case{360, 0}, Case{725, 5}, Case{-400, 320}}) {
        circle.SetHue(c.Set);
        EXPECT_EQ(circle.Hue(), c.Hue) << c.Set;
        EXPECT_EQ(circle.GPColor(), HSVToGPColor(c.Hue, 100, 100)) << c.Set;
    }
    circle.SetSaturation(150);
    EXPECT_EQ(circle.Saturation(), 100);
    circle.SetValue(150);
    EXPECT_EQ(circle.Value(), 100);
    circle.SetRed(10);
    circle.SetGreen(20);
    circle.SetBlue(30);
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E in the low three bytes, under an opaque 0xFF alpha.
    EXPECT_EQ(circle.GPColor(), 0xFF0A141Eu);
    circle.SetGPColor(0x80FF8000);
    EXPECT_EQ(circle.GPColor(), 0x80FF8000u);
    // 0x80FF8000 keeps its half alpha 0x80 and splits into red 0xFF = 255, green 0x80 = 128 and
    // blue 0, which reads back as hue 30.
    EXPECT_EQ(circle.Hue(), 30);
    EXPECT_EQ(circle.Red(), 255);
    EXPECT_EQ(circle.Green(), 128);
    // None of the setters above, even those that change the colour, may call OnColorChanged.
    EXPECT_EQ(changes, 0);

    // A brightness slider keeps values above 100; its colour stays at 100.
    TColorSlider slider;
    slider.SetSliderType(cstBrightness);
    slider.SetGPColor(0xFF0000FF);
    slider.SetValue(150);
    EXPECT_EQ(slider.Value(), 150);
    EXPECT_EQ(slider.GPColor(), 0xFF0000FFu);
    // The slider's range ends at 200, so 250 is clamped to it.
    slider.SetValue(250);
    EXPECT_EQ(slider.Value(), 200);
}

TEST(ColorControls, CircleRingAndMarker)
{
    TColorCircle circle;
    circle.resize(200, 200);
    circle.show();
    const QImage image = circle.PaintBox()->grab().toImage();
    const int y = image.height() / 2;
    const QColor white(255, 255, 255);
    // Along the middle row, column 9 lies outside the ring, columns 12 and 23 lie on it, and
    // column 27 lies in the white gap inside it.
    EXPECT_EQ(image.pixelColor(9, y), white);
    EXPECT_NE(image.pixelColor(12, y), white);
    EXPECT_NE(image.pixelColor(23, y), white);
    // The left of the ring is cyan, lightened towards the inside.
    EXPECT_LT(image.pixelColor(12, y).red(), image.pixelColor(12, y).blue());
    EXPECT_EQ(image.pixelColor(27, y), white);

    // The marker of saturation 50 and value 100 halves the white-hue edge.
    circle.SetGPColor(HSVToGPColor(0, 50, 100));
    const TGPPointF c = circle.Center();
    const float r = circle.InnenRadius();
    const TGPPointF hue{c.X + r, c.Y};
    // The white corner lies a third of a turn from the hue corner on the inner radius: half the
    // radius to the left and 0.8660254 times it downwards.
    const TGPPointF whiteCorner{c.X - r / 2, c.Y + r * 0.8660254f};
    EXPECT_NEAR(circle.TrianglePos().X, (hue.X + whiteCorner.X) / 2, 0.05);
    EXPECT_NEAR(circle.TrianglePos().Y, (hue.Y + whiteCorner.Y) / 2, 0.05);
    // Black, with value 0, puts the marker in the corner above the centre, mirroring the white
    // one.
    circle.SetGPColor(0xFF000000);
    EXPECT_NEAR(circle.TrianglePos().Y, c.Y - r * 0.8660254f, 0.05);
}

TEST(ColorControls, PressesOnTheCircle)
{
    TColorCircle circle;
    circle.resize(200, 200);
    circle.show();
    circle.PrepareBitmaps();
    int changes = 0;
    circle.OnColorChanged = [&](TColorControl*) { ++changes; };
    QWidget* box = circle.PaintBox();
    const TGPPointF c = circle.Center();
    // On the ring straight above the centre: hue 90, also when it stays.
    const QPoint top(qRound(c.X), qRound(c.Y - circle.InnenRadius() - 7));
    // A second click on the same hue still counts as a change.
    for (int i = 1; i <= 2; ++i) {
        Press(box, top);
        Release(box, top);
        EXPECT_EQ(circle.Hue(), 90);
        EXPECT_EQ(changes, i);
    }
    // Outside ring and triangle nothing starts.
    Press(box, QPoint(2, 2));
    Release(box, QPoint(2, 2));
    EXPECT_EQ(changes, 2);

    // In the triangle of hue 0 near the white corner: low saturation, full value.
    circle.SetHue(0);
    const QPoint nearWhite(qRound(c.X - circle.InnenRadius() / 2 + 3), qRound(c.Y + circle.InnenRadius() * 0.8f));
    Press(box, nearWhite);
    Move(box, nearWhite, Qt::LeftButton);
    Release(box, nearWhite);
    // The press, move and release together add two notifications, taking the count from 2 to 4.
    EXPECT_EQ(changes, 4);
    EXPECT_LT(circle.Saturation(), 20);
    EXPECT_GT(circle.Value(), 85);
}

TEST(ColorControls, SliderPressesTakeTheirPosition)
{
    TColorSlider slider;
    slider.SetSliderType(cstRed);
    slider.show();
    slider.SetRed(128);
    int changes = 0;
    slider.OnColorChanged = [&](TColorControl*) { ++changes; };
    QWidget* box = slider.PaintBox();
    const int w = box->width();
    const auto click = [&](int X) {
        Press(box, QPoint(X, 10));
        Release(box, QPoint(X, 10));
    };
    // Column 2 lies outside the slider's track, so neither red nor the change count moves, while
    // column 4 is the track's left end, which gives red 0.
    click(2);
    EXPECT_EQ(slider.Red(), 128);
    EXPECT_EQ(changes, 0);
    click(4);
    EXPECT_EQ(slider.Red(), 0);
    EXPECT_EQ(changes, 1);
    click(w - 4);
    EXPECT_EQ(slider.Red(), 255);
    EXPECT_EQ(changes, 2);
    // Unlike the circle, clicking where the value already is fires nothing.
    click(w - 4);
    EXPECT_EQ(changes, 2);

    // The hue's right end is 360, which is 0.
    slider.SetSliderType(cstHue);
    slider.SetHue(100);
    // The right end maps to 360, which wraps to 0.
    click(w - 4);
    EXPECT_EQ(slider.Hue(), 0);
}

}  // namespace
