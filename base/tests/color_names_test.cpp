/*
 * Checks the colour name tables, colour-to-text conversion, brightness, mixing, HSV conversions
 * and random colour picking. CreateColorNames and CreateGermanColorNames build two global string
 * lists that hold the same colour objects at the same indexes. FreeColorNames releases them and
 * leaves ColorNames null. The random tests call SetRandSeed first, so every run draws the same
 * sequence.
 */
#include "base/color_names.h"
#include "platform/vcl/random.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <set>

TEST(ColorNamesTest, TheTablesHold144DistinctColours)
{
    // Both tables list the same 144 colours in the same order, and no colour occurs twice, as the
    // set of 144 distinct values shows.
    CreateColorNames();
    CreateGermanColorNames();
    ASSERT_EQ(ColorNames->Count(), 144);
    ASSERT_EQ(GermanColorNames->Count(), 144);
    std::set<TColor> colours;
    for (int i = 0; i < 144; ++i) {
        // ObjectColor turns the object stored beside a name back into its TColor.
        colours.insert(ObjectColor(ColorNames->Objects(i)));
        EXPECT_EQ(ColorNames->Objects(i), GermanColorNames->Objects(i));
    }
    EXPECT_EQ(colours.size(), 144u);
    EXPECT_EQ((*ColorNames)[0], QStringLiteral("Black"));
    EXPECT_EQ((*GermanColorNames)[143], QStringLiteral("Mittleres Violettrot"));
    EXPECT_EQ(ObjectColor(ColorNames->Objects(ColorNames->IndexOf(QStringLiteral("Burlywood")))),
              RGBColor(0xDE, 0xD8, 0x87));
    EXPECT_EQ(ObjectColor(ColorNames->Objects(ColorNames->IndexOf(QStringLiteral("Tomato")))),
              RGBColor(0xFF, 0x63, 0x47));
    FreeColorNames();
    EXPECT_FALSE(ColorNames);
}

TEST(ColorNamesTest, ColorToText)
{
    // Names are German, and an unnamed colour gives a placeholder when the second argument is
    // false or a #RRGGBB text when it is true. With it set, clNone and clDefault have fixed texts
    // of their own.
    EXPECT_EQ(ColorToText(RGBColor(0xFF, 0x80, 0x00), false), QStringLiteral("Orange"));
    EXPECT_EQ(ColorToText(RGBColor(0xFF, 0xA5, 0x00), false), QStringLiteral("Hellorange"));
    EXPECT_EQ(ColorToText(RGBColor(0xFF, 0xFF, 0xFF), false), QStringLiteral("Weiß"));
    EXPECT_EQ(ColorToText(RGBColor(1, 2, 3), false), QStringLiteral("<Ohne Namen>"));
    EXPECT_EQ(ColorToText(RGBColor(1, 0xAB, 0xFF), true), QStringLiteral("#01ABFF"));
    EXPECT_EQ(ColorToText(clNone, true), QStringLiteral("(keine)"));
    EXPECT_EQ(ColorToText(clDefault, true), QStringLiteral("Automatisch"));
    // A system colour is named by its current value.
    EXPECT_EQ(ColorToText(clBtnFace, true), ColorToText(ColorToRGB(clBtnFace), true));
}

TEST(ColorNamesTest, BrightnessValueAndMixing)
{
    // The channels are weighted differently: 255 in red, green or blue alone gives 76, 150 and 27,
    // and white gives 255. ColorValue is the largest channel, 200 here.
    EXPECT_EQ(ColorBrightness(clWhite), 255);
    EXPECT_EQ(ColorBrightness(RGBColor(255, 0, 0)), 76);
    EXPECT_EQ(ColorBrightness(RGBColor(0, 255, 0)), 150);
    EXPECT_EQ(ColorBrightness(RGBColor(0, 0, 255)), 27);
    EXPECT_EQ(ColorValue(RGBColor(10, 200, 30)), 200);

    // The percentage is the share of the second colour, truncated: 50 % from black to white gives
    // 0x7F, and 25 % moves 200, 100 a quarter of the way to 100, 200.
    EXPECT_EQ(MixColors(clBlack, clWhite, 50), RGBColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(MixColors(clBlack, clWhite, 100), clWhite);
    EXPECT_EQ(MixColors(clRed, clBlue, 0), clRed);
    EXPECT_EQ(MixColors(RGBColor(200, 100, 0), RGBColor(100, 200, 0), 25), RGBColor(175, 125, 0));
}

TEST(ColorNamesTest, HsvConversions)
{
    // HSVToColor takes hue on a 0..255 scale, so 85 and 170 are a third and two thirds round the
    // circle; zero saturation gives grey at the value.
    EXPECT_EQ(HSVToColor(0, 255, 255), RGBColor(255, 0, 0));
    EXPECT_EQ(HSVToColor(85, 255, 255), RGBColor(0, 255, 0));
    EXPECT_EQ(HSVToColor(170, 255, 255), RGBColor(0, 0, 255));
    EXPECT_EQ(HSVToColor(40, 0, 77), RGBColor(77, 77, 77));

    int32_t h = -1;
    uint8_t s = 0, v = 0;
    // RGBToHSV answers in degrees and percent: orange 255, 128, 0 gives 30°, 100 %, 100 %, and
    // black gives all zeros.
    RGBToHSV(255, 128, 0, h, s, v);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(v, 100);
    RGBToHSV(0, 0, 0, h, s, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(v, 0);
    // The hue is reported as 360 here, not wrapped to 0.
    RGBToHSV(255, 0, 1, h, s, v);  // just below 360 degrees
    EXPECT_EQ(h, 360);
    RGBToHSV(0, 0, 255, h, s, v);
    EXPECT_EQ(h, 240);

    float r, g, b;
    // HSVToRGBF gives channels from 0 to 1, and hue 360 comes out as pure red.
    HSVToRGBF(360, 100, 100, r, g, b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 0.0f);
    // GP colours are ARGB words: HSVToGPColor sets alpha to 0xFF, and GPColorToHSV gives 30° even
    // for an input whose alpha is 0x00.
    EXPECT_EQ(HSVToGPColor(30, 100, 100), 0xFFFF8000u);
    GPColorToHSV(0x00FF8000u, h, s, v);
    EXPECT_EQ(h, 30);
    // Round trip of every hue in degrees at full saturation and value.
    for (int hue = 0; hue < 360; ++hue) {
        const uint32_t argb = HSVToGPColor(hue, 100, 100);
        GPColorToHSV(argb, h, s, v);
        // Each hue must come back within one degree.
        EXPECT_NEAR(h, hue, 1) << hue;
    }
}

TEST(ColorNamesTest, RandomColoursStayInTheirRange)
{
    // For each range, all 500 draws must lie in its brightness band, keep every pair of channels
    // more than 32 apart and keep every channel below 255. With the second argument true, a
    // near-grey draw is allowed and one must turn up within 2000 draws.
    SetRandSeed(4711);
    const struct {
        TRandomColorRange Range;
        int Min, Max;
    } ranges[] = {
        {rcrAll, 0, 255}, {rcrVeryBright, 192, 255}, {rcrBright, 128, 255},
        {rcrMiddle, 64, 192}, {rcrDark, 0, 128}, {rcrVeryDark, 0, 64},
    };
    for (const auto& range : ranges) {
        for (int i = 0; i < 500; ++i) {
            const TColor c = RandomColor(range.Range, false);
            const int brightness = ColorBrightness(c);
            ASSERT_GE(brightness, range.Min);
            ASSERT_LE(brightness, range.Max);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            ASSERT_GT(std::abs(r - g), 32);
            ASSERT_GT(std::abs(r - b), 32);
            ASSERT_GT(std::abs(g - b), 32);
            ASSERT_LE(std::max({r, g, b}), 254);
        }
    }
    bool sawGrey = false;
    for (int i = 0; i < 2000 && !sawGrey; ++i) {
        const TColor c = RandomColor(rcrAll, true);
        sawGrey = std::abs(GetRValue(c) - GetGValue(c)) <= 32;
    }
    EXPECT_TRUE(sawGrey);
}

TEST(ColorNamesTest, RandomNamedColours)
{
    // Every colour drawn is a named colour at or above the requested brightness, and white is
    // never drawn.
    SetRandSeed(42);
    CreateGermanColorNames();
    for (int i = 0; i < 300; ++i) {
        const TColor c = RandomNamedColor(200);
        EXPECT_GE(ColorBrightness(c), 200);
        EXPECT_NE(c, clWhite);
        EXPECT_GE(GermanColorNames->IndexOfObject(ColorObject(c)), 0);
    }
    // A minimum no named colour reaches returns the brightest instead of hanging.
    EXPECT_EQ(ColorBrightness(RandomNamedColor(255)), 253);
    // After FreeColorNames the calls still honour the minimum brightness, and a minimum of 256
    // yields brightness 254.
    FreeColorNames();
    for (int i = 0; i < 100; ++i)
        EXPECT_GE(ColorBrightness(RandomNamedColor(100)), 100);
    EXPECT_EQ(ColorBrightness(RandomNamedColor(256)), 254);
}

TEST(ColorNamesTest, ColorRanges)
{
    // The old entry is replaced, leaving six range names, each with its TRandomColorRange value
    // stored as the object.
    TStringList list;
    list.Add(QStringLiteral("alt"));
    FillColorRanges(list);
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list[0], QStringLiteral("Alle möglichen Farben"));
    EXPECT_EQ(list[3], QStringLiteral("nur Farben mit mittlerer Helligkeit"));
    EXPECT_EQ(list[5], QStringLiteral("nur sehr dunkle Farben"));
    EXPECT_EQ(ObjectColor(list.Objects(5)), rcrVeryDark);
}
