/*
 * Tests the luminous colour box and the colour blend control by reading their state and by
 * counting pixels in grabbed images. Count scans the box's colour area inside a four-pixel margin,
 * and Near compares colours channel by channel within a tolerance, so the pixel checks are
 * thresholds rather than exact pictures. The blend tests cover the list of fill kinds, the
 * notifications from its colour boxes and a round trip through a stream with TWriter and TReader.
 */
#include "base/basics_forms.h"
#include "base/filer.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "drawing/blend_info.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

namespace {

// Pixels of the box's colour area (left of the button) matching a test.
int Count(const QImage& Image, int Width, const std::function<bool(const QColor&)>& Test)
{
    // Rows and columns within four pixels of the edges are skipped, and Width bounds only the
    // columns, so the button on the right is never counted.
    int n = 0;
    for (int y = 4; y < Image.height() - 4; ++y)
        for (int x = 4; x < Width - 4; ++x)
            n += Test(Image.pixelColor(x, y));
    return n;
}

bool Near(const QColor& A, const QColor& B, int Tolerance = 40)
{
    // Red, green and blue may each differ by at most Tolerance; alpha is not compared.
    return std::abs(A.red() - B.red()) <= Tolerance && std::abs(A.green() - B.green()) <= Tolerance &&
           std::abs(A.blue() - B.blue()) <= Tolerance;
}

TEST(LumColorBox, ShowsColourAlphaTransparencyAndNoColour)
{
    // Style services stay off until the test's last line, which switches them back on.
    SetStyleServicesEnabled(false);
    TLumColorBox box;
    box.resize(120, 30);
    const int area = box.width() - box.Button()->width();
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);

    // A GPColor of 0 means no colour: InnerColor becomes clNone and the area shows the button face
    // colour.
    box.SetGPColor(0);
    EXPECT_EQ(box.GPColor(), 0u);
    EXPECT_EQ(box.InnerColor(), clNone);
    EXPECT_GT(Count(box.grab().toImage(), area, [&](const QColor& c) { return c == ColorToQColor(clBtnFace); }), 20);

    box.SetGPColor(0x80FF0000);
    // The ARGB red 0x80FF0000 comes back as InnerColor 0x0000FF, with red in the low byte, and
    // GPColor keeps the alpha.
    EXPECT_EQ(box.InnerColor(), 0x0000FF);
    EXPECT_EQ(box.GPColor(), 0x80FF0000u);
    QImage image = box.grab().toImage();
    EXPECT_GT(Count(image, area, [&](const QColor& c) { return c == red; }), 100);
    const int halfText = Count(image, area, [&](const QColor& c) { return Near(c, white); });
    EXPECT_GT(halfText, 5);

    // At alpha 0 near-white pixels appear, and at alpha 255 none are left.
    box.SetInnerAlpha(0);
    EXPECT_GT(Count(box.grab().toImage(), area, [&](const QColor& c) { return Near(c, white); }), 5);
    box.SetInnerAlpha(255);
    EXPECT_EQ(Count(box.grab().toImage(), area, [&](const QColor& c) { return Near(c, white); }), 0);

    // GPColor drops a colour's special meaning: $10FFFFFF is white at alpha 16.
    box.SetGPColor(0x10FFFFFF);
    EXPECT_EQ(box.InnerColor(), clWhite);
    EXPECT_EQ(box.InnerAlpha(), 0x10);
    // A transparent colour paints 0xC0 grey pixels together with some dark ones.
    box.SetInnerColor(clTransparent);
    image = box.grab().toImage();
    EXPECT_GT(Count(image, area, [&](const QColor& c) { return c == QColor(0xC0, 0xC0, 0xC0); }), 20);
    EXPECT_GT(Count(image, area, [&](const QColor& c) { return c.lightness() < 100; }), 5);

    box.SetGPColor(0x80FF0000);
    box.SetEnabled(false);
    EXPECT_FALSE(box.Button()->isEnabled());
    image = box.grab().toImage();
    // When disabled, the area shows greys that are not red and no near-white pixels.
    EXPECT_GT(Count(image, area, [&](const QColor& c) { return Near(c, QColor(0xC0, 0xC0, 0xC0), 30) && c != red; }), 5);
    EXPECT_EQ(Count(image, area, [&](const QColor& c) { return Near(c, white, 20); }), 0);
    SetStyleServicesEnabled(true);
}

TEST(LumColorBox, ButtonAsksTheOwner)
{
    TLumColorBox box;
    int changes = 0;
    box.OnChanged = [&](TObject*) { ++changes; };
    // Without OnBtnClick the button does nothing and fires no OnChanged.
    box.BtnClick();
    EXPECT_EQ(changes, 0);
    box.OnBtnClick = [](TObject*, TColor& color, uint8_t& alpha, bool& changed) {
        color = clRed;
        alpha = 100;
        changed = true;
    };
    // The handler's colour and alpha are taken because it sets changed, and OnChanged fires once.
    box.Button()->Click();
    EXPECT_EQ(box.InnerColor(), clRed);
    EXPECT_EQ(box.InnerAlpha(), 100);
    EXPECT_EQ(changes, 1);
    box.SetNewStyle(false);
    // The old style gives a box 25 pixels high with a 25 by 25 button at its right edge.
    EXPECT_EQ(box.height(), 25);
    EXPECT_EQ(box.Button()->geometry(), QRect(box.width() - 25, 0, 25, 25));
}

TEST(ColorBlend, ListsTheKindsAndNotifiesOnce)
{
    TColorBlend blend;
    TDataComboBox* combo = blend.ComboBox();
    // The combo lists 31 fill kinds, and SetBlendFill(bfVertR) selects the fourth.
    ASSERT_EQ(combo->Items().Count(), 31);
    EXPECT_EQ(combo->Items().Get(0), QStringLiteral("einfarbig 1"));
    EXPECT_EQ(combo->ItemIndex(), 0);
    blend.SetBlendFill(bfVertR);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Items().Get(3), QStringLiteral("vertikal (umgekehrt)"));

    int changes = 0;
    blend.OnChange = [&](TObject*) { ++changes; };
    // Setting both colours and the fill at once fires OnChange a single time.
    blend.SetBlendInfo(TBlendInfo(bfHorz, 0x80112233, 0x40445566));
    EXPECT_EQ(changes, 1);
    TBlendInfo back;
    blend.GetBlendInfo(back);
    EXPECT_EQ(back.Color1(), 0x80112233u);
    EXPECT_EQ(back.Color2(), 0x40445566u);
    EXPECT_EQ(back.Fill(), bfHorz);

    // Without a handler the first box's button changes nothing.
    blend.ColorBox1()->BtnClick();
    EXPECT_EQ(changes, 1);
    blend.OnColorBox1Click = [](TObject*, TColor& color, uint8_t&, bool& changed) {
        color = clLime;
        changed = true;
    };
    blend.ColorBox1()->BtnClick();
    EXPECT_EQ(blend.Color1(), clLime);
    EXPECT_EQ(changes, 2);
}

TEST(ColorBlend, WritesAndReadsItsRecord)
{
    TColorBlend blend;
    TMemoryStream stream;
    {
        // The writer's scope closes before the stream's bytes are compared.
        TWriter writer(stream);
        blend.Write(writer);
    }
    // The bytes written for a blend at its defaults must match this record exactly.
    EXPECT_EQ(stream.Bytes().toHex(' '), QByteArray("02 00 04 00 ff ff 00 04 00 00 ff 00 03 ff 00 03 ff 00 09"));

    TColorBlend other;
    other.SetColor1(clRed);
    int changes = 0;
    other.OnChange = [&](TObject*) { ++changes; };
    stream.SetPosition(0);
    {
        TReader reader(stream);
        other.Read(reader);
    }
    // Reading fires OnChange once and replaces clRed with the default Color1, 0xFFFF00.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(other.Color1(), 0xFFFF00);
    EXPECT_TRUE(other.Enabled());
}

}  // namespace
