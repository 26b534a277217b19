/*
 * Keeps one table of named colours from which an English and a German string list are built, each
 * entry's object slot holding the colour value itself rather than a pointer to an object.
 * ColorToText builds the German list on first use and looks the resolved colour up in it;
 * RandomNamedColor draws from that list only when it exists and otherwise draws plain RGB values.
 * Brightness, mixing and random colours work on colours resolved by ColorToRGB. The HSV functions
 * convert between scales: 0..255 for HSVToRGB, degrees and percent for the others.
 */
#include "base/color_names.h"

#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"
#include "platform/vcl/string_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Null until the matching Create function runs, and again after FreeColorNames.
std::unique_ptr<TStringList> ColorNames;
std::unique_ptr<TStringList> GermanColorNames;

namespace {

// One table row: both names and the colour, in list order.
struct TNamedColor {
    const char* English;
    const char* German;
    uint32_t Rgb;  // 0xRRGGBB
};

// Row order is list order; IndexOfObject returns the first match, so if two rows held the same
// value, ColorToText would show the earlier name.
constexpr TNamedColor NamedColors[] = {
    {"Black", "Schwarz", 0x000000},
    {"DarkSlateGray", "Dunkles Schiefergrau", 0x2F4F4F},
    {"DimGray", "Mattes Grau", 0x696969},
    {"Gray", "Grau", 0x808080},
    {"SlateGray", "Schiefergrau", 0x708090},
    {"LightSlateGray", "Helles Schiefergrau", 0x778899},
    {"DarkGray", "Dunkelgrau", 0x555555},
    {"Silver", "Silbern", 0xC0C0C0},
    {"Gainsboro", "Gainsboro", 0xDCDCDC},
    {"LightGrey", "Hellgrau", 0xD3D3D3},
    {"WhiteSmoke", "Weißer Rauch", 0xF5F5F5},
    {"White", "Weiß", 0xFFFFFF},
    {"FloralWhite", "Blütenweiß", 0xFFFAF0},
    {"Ivory", "Elfenbein", 0xFFFFF0},
    {"Snow", "Schneeweiß", 0xFFFAFA},
    {"GhostWhite", "Gespenster-Weiß", 0xF8F8FF},
    {"MediumGray", "Mittleres Grau", 0xA9A9A9},
    {"DirtyWhite", "Dreckiges Weiß", 0xEEEEEE},
    {"Maroon", "Kastanienbraun", 0x800000},
    {"DarkRed", "Dunkelrot", 0x8B0000},
    {"Red", "Rot", 0xFF0000},
    {"OrangeRed", "Orangerot", 0xFF4500},
    {"Firebrick", "Schamotte", 0xB22222},
    {"Crimson", "Karmesinrot", 0xDC143C},
    {"Tomato", "Tomatenrot", 0xFF6347},
    {"Coral", "Korallenrot", 0xFF7F50},
    {"IndianRed", "Indian-Red", 0xCD5C5C},
    {"Salmon", "Salmrot", 0xFA8072},
    {"DarkSalmon", "Dunkeles Salmrot", 0xE9967A},
    {"LightSalmon", "Helles Salmrot", 0xFFA07A},
    {"LightCoral", "Helles Korallenrot", 0xF08080},
    {"RosyBrown", "Rostbraun", 0xBC8F8F},
    {"MistyRose", "Leichtrosa", 0xFFE4E1},
    {"LavenderBlush", "Blassrosa", 0xFFF0F5},
    {"SaddleBrown", "Sattelbraun", 0x8B4513},
    {"Sienna", "Sienna", 0xA0522D},
    {"Brown", "Braun", 0xA52A2A},
    {"Chocolate", "Schokoladenbraun", 0xD2691E},
    {"DarkGoldenrod", "Dunkles Goldgelb", 0xB8860B},
    {"Peru", "Peru", 0xCD853F},
    {"Goldenrod", "Goldgelb", 0xDAA520},
    {"Tan", "Gelbbraun", 0xD2B48C},
    {"NavajoWhite", "Navajo-Weiß", 0xFFDEAD},
    {"Wheat", "Weizen-Gelb", 0xF5DEB3},
    {"Moccasin", "Mokasin-Braun", 0xFFE4B5},
    {"Bisque", "Bisque", 0xFFE4C4},
    {"BlancedAlmond", "Mandelfarben", 0xFFEBCD},
    {"AntiqueWhite", "Altweiß", 0xFAEBD7},
    {"Beige", "Beige", 0xF5F5DC},
    {"Linen", "Leinen", 0xFAF0E6},
    {"Orange", "Orange", 0xFF8000},
    {"DarkOrange", "Dunkelorange", 0xFF8C00},
    {"LightOrange", "Hellorange", 0xFFA500},
    {"SandyBrown", "Sandbraun", 0xF4A460},
    {"Gold", "Gold", 0xFFD700},
    {"Khaki", "Khaki", 0xF0E68C},
    {"Yellow", "Gelb", 0xFFFF00},
    {"PaleGoldenrod", "Blasses Goldgelb", 0xEEE8AA},
    {"LemonChiffon", "Zitronen-Chiffon", 0xFFFACD},
    {"LightGoldenrodYellow", "Helles Goldgelb", 0xFAFAD2},
    {"PapayaWhip", "Papaya", 0xFFEFD5},
    {"Peachpuff", "Zartpfirsich", 0xFFDAB9},
    {"Cornsilk", "Maisgelb", 0xFFF8DC},
    {"LightYellow", "Hellgelb", 0xFFFFE0},
    {"Seashell", "Altrosa", 0xFFF5EE},
    {"Oldlace", "Hellbeige", 0xFDF5E6},
    {"Burlywood", "Burlywood", 0xDED887},
    {"DarkKhaki", "Dunkelkhaki", 0xBDB76B},
    {"DarkYellow", "Dunkelgelb", 0xBFBF00},
    {"Olive", "Olive", 0x808000},
    {"DarkGreen", "Dunkelgrün", 0x006400},
    {"OliveDrab", "Olivgrün", 0x6B8E23},
    {"DarkOliveGreen", "Dunkles Olivgrün", 0x556B2F},
    {"Green", "Grün", 0x008000},
    {"ForestGreen", "Waldgrün", 0x228B22},
    {"SeaGreen", "Meeresgrün", 0x2E8B57},
    {"MediumSeaGreen", "Mittleres Meeresgrün", 0x3CB371},
    {"LimeGreen", "Dunkeles Lindgrün", 0x32CD32},
    {"YellowGreen", "Gelbgrün", 0x9ACD32},
    {"LightGreen", "Hellgrün", 0x90EE90},
    {"MediumSpringGreen", "Mittleres Frühlingsgrün", 0x00FA9A},
    {"PaleGreen", "Blassgrün", 0x98FB98},
    {"LawnGreen", "Rasengrün", 0x7CFC00},
    {"Lime", "Lindgrün", 0x00FF00},
    {"GreenYellow", "Grüngelb", 0xADFF2F},
    {"Chartreuse", "Chartreuse", 0x7FFF00},
    {"SpringGreen", "Frühlingsgrün", 0x00FF7F},
    {"LightLime", "Helles Lindgrün", 0x7FFF7F},
    {"DarkSeaGreen", "Dunkles Meeresgrün", 0x8FBC8B},
    {"Honeydew", "Honigtau", 0xF0FFF0},
    {"Lavender", "Blasslila", 0xE6E6FA},
    {"MintCream", "Helles Minzgrün", 0xF5FFFA},
    {"AliceBlue", "Blassblau", 0xF0F8FF},
    {"Teal", "Blaugrün", 0x008080},
    {"DarkCyan", "Dunkles Cyan", 0x008B8B},
    {"CadetBlue", "Kadetten Blau", 0x5F9EA0},
    {"LightSeaGreen", "Helles Meeresgrün", 0x20B2AA},
    {"MediumAquamarin", "Mittleres Aquamarin", 0x66CDAA},
    {"MediumTurquoise", "Mittleres Türkis", 0x48D1CC},
    {"Turquoise", "Türkis", 0x40E0D0},
    {"DarkTurquoise", "Dunkles Türkis", 0x00CED1},
    {"LightSkyBlue", "Helles Himmelblau", 0x87CEFA},
    {"SkyBlue", "Himmelblau", 0x87CEEB},
    {"Aquamarine", "Aquamarin", 0x7FFFD4},
    {"Cyan", "Cyan", 0x00FFFF},
    {"MediumCyan", "Mittleres Cyan", 0x00F0F0},
    {"PaleTurquoise", "Blasstürkis", 0xAFEEEE},
    {"LightCyan", "Helles Cyan", 0xE0FFFF},
    {"Azure", "Azurblau", 0xF0FFFF},
    {"MidnightBlue", "Mitternachtsblau", 0x191970},
    {"Navy", "Marineblau", 0x000080},
    {"DarkBlue", "Dunkelblau", 0x00008B},
    {"DarkSlateBlue", "Dunkles Schieferblau", 0x483D8B},
    {"MediumBlue", "Mittleres Blau", 0x0000CD},
    {"SlateBlue", "Schieferblau", 0x6A5ACD},
    {"SteelBlue", "Stahlblau", 0x4682B4},
    {"Blue", "Blau", 0x0000FF},
    {"RoyalBlue", "Königsblau", 0x4169E1},
    {"MediumSlateBlue", "Mittleres Schieferblau", 0x7B68EE},
    {"CornflowerBlue", "Kornblumenblau", 0x6495ED},
    {"LightBlue", "Hellblau", 0xADD8E6},
    {"DodgerBlue", "Dodger Blau", 0x1E90FF},
    {"DeepSkyBlue", "Dunkles Himmelblau", 0x00BFFF},
    {"LightSteelBlue", "Helles Stahlblau", 0xB0C4DE},
    {"PowderBlue", "Puderblau", 0xB0E0E6},
    {"MediumPurple", "Mittleres Purpurrot", 0x9370DB},
    {"BlueViolet", "Blauviolett", 0x8A2BE2},
    {"Inidigo", "Inidigo", 0x4B0082},
    {"Purple", "Purpurrot", 0x800080},
    {"DarkMagenta", "Dunkles Magenta", 0x8B008B},
    {"DarkOrchid", "Orchidee (dunkel)", 0x9932CC},
    {"DarkViolet", "Dunkles Violett", 0x9400D3},
    {"MediumOrchid", "Orchidee (mittel)", 0xBA55D3},
    {"Fuchsia", "Fuchsie", 0xFF00FF},
    {"Orchid", "Orchidee", 0xDA70D6},
    {"Violet", "Violett", 0xEE82EE},
    {"Plum", "Pflaume", 0xDDA0DD},
    {"Thistle", "Hellviolett", 0xD8BFD8},
    {"LightPink", "Hellrosa", 0xFFB6C1},
    {"Pink", "Rosa", 0xFFC0CB},
    {"HotPink", "Intensivrosa", 0xFF69B4},
    {"PaleVioletRed", "Blasses Violettrot", 0xDB7093},
    {"DeepPink", "Dunkelrosa", 0xFF1493},
    {"MediumVioletRed", "Mittleres Violettrot", 0xC71585},
};

constexpr TColor TableColor(const TNamedColor& c)
{
    // 0xFF4500 splits into red 255, green 69 and blue 0.
    return RGBColor((c.Rgb >> 16) & 0xFF, (c.Rgb >> 8) & 0xFF, c.Rgb & 0xFF);
}

std::unique_ptr<TStringList> BuildNames(bool german)
{
    auto list = std::make_unique<TStringList>();
    // The names are read as UTF-8 so the German umlauts and ß survive the conversion.
    for (const TNamedColor& c : NamedColors)
        list->AddObject(QString::fromUtf8(german ? c.German : c.English),
                        ColorObject(TableColor(c)));
    return list;
}

struct TBrightnessRange {
    int32_t Min;
    int32_t Max;
};

// Indexed by TRandomColorRange; both bounds are inclusive and the classes overlap, e.g. a
// brightness of 128 lies in bright, middle and dark.
constexpr TBrightnessRange RangeLimits[] = {
    {0, 255}, {192, 255}, {128, 255}, {64, 192}, {0, 128}, {0, 64},
};

// Same order as RangeLimits and the enum, as FillColorRanges pairs each text with its index.
const char* const RangeTexts[] = {
    "Alle möglichen Farben",
    "nur sehr helle Farben",
    "nur helle Farben",
    "nur Farben mit mittlerer Helligkeit",
    "nur dunkle Farben",
    "nur sehr dunkle Farben",
};

// White and black are left out of random named picks.
bool IsWhiteOrBlack(TColor c)
{
    return c == clWhite || c == clBlack;
}

}  // namespace

void CreateColorNames()
{
    // Replaces any earlier list.
    ColorNames = BuildNames(false);
}

void CreateGermanColorNames()
{
    GermanColorNames = BuildNames(true);
}

void FreeColorNames()
{
    // Both lists go; ColorToText rebuilds the German one on its next call.
    ColorNames.reset();
    GermanColorNames.reset();
}

TObject* ColorObject(TColor color)
{
    // The colour's bits become the pointer value; the result is no object and must not be
    // dereferenced or freed. ObjectColor turns it back.
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(color));
}

TColor ObjectColor(const TObject* object)
{
    return static_cast<TColor>(reinterpret_cast<intptr_t>(object));
}

QString ColorToText(TColor color, bool hexIfUnnamed)
{
    // The two special values are answered before the colour is resolved to plain RGB.
    if (color == clNone)
        return QStringLiteral("(keine)");
    if (color == clDefault)
        return QStringLiteral("Automatisch");
    const TColor rgb = ColorToRGB(color);
    if (!GermanColorNames)
        CreateGermanColorNames();
    // The lookup uses the resolved value, so a system colour equal to a named RGB value gets that
    // name.
    const int index = GermanColorNames->IndexOfObject(ColorObject(rgb));
    if (index >= 0)
        return GermanColorNames->Get(index);
    // Red 18, green 52, blue 86 with no name gives "#123456".
    if (hexIfUnnamed)
        return Format(QStringLiteral("#%.2x%.2x%.2x"),
                      {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)});
    return QStringLiteral("<Ohne Namen>");
}

int32_t ColorBrightness(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // The weights sum to 256, so white gives 255 and pure green gives 151 × 255 >> 8 = 150.
    return (77 * GetRValue(rgb) + 151 * GetGValue(rgb) + 28 * GetBValue(rgb)) >> 8;
}

int32_t ColorValue(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return std::max({GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)});
}

TColor MixColors(TColor color1, TColor color2, int32_t percent)
{
    const TColor a = ColorToRGB(color1);
    const TColor b = ColorToRGB(color2);
    // The step per percent is held in single precision, as the colour
    // dialogs have always mixed: black to white at 50 % gives 7F7F7F.
    const auto mix = [percent](int c1, int c2) {
        const float step = static_cast<float>(c2 - c1) / 100.0f;
        // A percent outside 0..100 extrapolates and is clamped: black to white at 150 gives 255.
        return static_cast<int>(std::clamp<int64_t>(Round(c1 + percent * double(step)), 0, 255));
    };
    return RGBColor(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
                    mix(GetBValue(a), GetBValue(b)));
}

TColor RandomNamedColor(int32_t minBrightness)
{
    // A minimum above the brightest candidate would never be met; it is
    // lowered to that candidate's brightness.
    int32_t brightest = 254;  // three channels of at most 254
    if (GermanColorNames) {
        brightest = 0;
        for (int i = 0; i < GermanColorNames->Count(); ++i) {
            const TColor c = ObjectColor(GermanColorNames->Objects(i));
            if (!IsWhiteOrBlack(c))
                brightest = std::max(brightest, ColorBrightness(c));
        }
    }
    // With the list built, brightest is the brightest entry that is neither white nor black, so
    // the loop below can end.
    const int32_t wanted = std::min(minBrightness, brightest);
    for (;;) {
        TColor c;
        // Without the German list, channels are drawn independently by Random(255) and the
        // brightness test alone decides.
        if (GermanColorNames && GermanColorNames->Count() > 0) {
            // Draws again until the pick is neither white nor black.
            do
                c = ObjectColor(GermanColorNames->Objects(Random(GermanColorNames->Count())));
            while (IsWhiteOrBlack(c));
        } else {
            c = RGBColor(Random(255), Random(255), Random(255));
        }
        if (ColorBrightness(c) >= wanted)
            return c;
    }
}

TColor RandomColor(TRandomColorRange range, bool allowGrey)
{
    // range must be a valid ordinal, as it indexes RangeLimits directly.
    const TBrightnessRange limits = RangeLimits[range];
    for (;;) {
        const int b = Random(255);
        const int g = Random(255);
        const int r = Random(255);
        // Near-grey draws are rejected whole: red 200 and green 180 differ by 20 and force a new
        // draw, whatever the brightness.
        if (!allowGrey
            && (std::abs(r - g) <= 32 || std::abs(r - b) <= 32 || std::abs(g - b) <= 32))
            continue;
        const TColor c = RGBColor(r, g, b);
        const int32_t brightness = ColorBrightness(c);
        // For rcrAll the bounds 0..255 accept every brightness, so only the grey test can repeat
        // the loop.
        if (brightness >= limits.Min && brightness <= limits.Max)
            return c;
    }
}

void FillColorRanges(TStringList& strings)
{
    strings.Clear();
    // The objects are the ordinals 0..5 stored by ColorObject; ObjectColor returns them for a cast
    // to TRandomColorRange.
    for (int i = 0; i <= rcrVeryDark; ++i)
        strings.AddObject(QString::fromUtf8(RangeTexts[i]), ColorObject(i));
}

namespace {

// The channel order of the six 60-degree sectors of the colour wheel.
template <typename T>
void AssignHueSector(int sector, T v, T p, T q, T t, T& r, T& g, T& b)
{
    // Sector is floor(hue / 60); v, p, q and t are the largest, smallest, falling and rising
    // channels. Any value other than 0..4 takes the last sector.
    switch (sector) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
}

}  // namespace

void HSVToRGB(int32_t h, int32_t s, int32_t v, uint8_t& r, uint8_t& g, uint8_t& b)
{
    // With no saturation all three channels equal v, whatever the hue.
    if (s == 0) {
        r = g = b = static_cast<uint8_t>(v);
        return;
    }
    // h on 0..255 maps to degrees, e.g. h = 128 gives 180.7°, sector 3; only h = 255 reaches 360
    // and is wrapped to 0.
    double hue = h / 255.0 * 360.0;
    if (hue >= 360.0)
        hue = 0;
    const int i = static_cast<int>(std::floor(hue / 60.0));
    const double f = hue / 60.0 - i;
    const double sf = s / 255.0;
    const double vf = v / 255.0;
    // Channels are rounded and clamped to 0..255, but v itself is taken as it is, so v must
    // already lie in 0..255.
    const auto channel = [](double x) { return static_cast<uint8_t>(std::clamp<int64_t>(Round(x * 255.0), 0, 255)); };
    const uint8_t p = channel(vf * (1 - sf));
    const uint8_t q = channel(vf * (1 - sf * f));
    const uint8_t t = channel(vf * (1 - sf * (1 - f)));
    const uint8_t V = static_cast<uint8_t>(v);
    // h 0, s 255, v 255 gives p = t = 0 and q = 255, so sector 0 yields pure red.
    AssignHueSector(i, V, p, q, t, r, g, b);
}

TColor HSVToColor(int32_t h, int32_t s, int32_t v)
{
    uint8_t r, g, b;
    HSVToRGB(h, s, v, r, g, b);
    return RGBToColor(r, g, b);
}

void RGBToHSV(int32_t r, int32_t g, int32_t b, int32_t& h, uint8_t& s, uint8_t& v)
{
    const double rf = r / 255.0;
    const double gf = g / 255.0;
    const double bf = b / 255.0;
    const double max = std::max({rf, gf, bf});
    const double min = std::min({rf, gf, bf});
    // V and S are percents of the largest channel; S is tested after rounding, so a near-grey
    // colour whose saturation rounds to 0 gets hue 0.
    v = static_cast<uint8_t>(Round(max * 100));
    s = max == 0 ? 0 : static_cast<uint8_t>(Round((max - min) / max * 100));
    if (s == 0) {
        h = 0;
        return;
    }
    const double d = max - min;
    double x;
    // x is the position within the sector around the largest channel, between -1 and 5.
    if (rf == max)
        x = (gf - bf) / d;
    else if (gf == max)
        x = (bf - rf) / d + 2;
    else
        x = (rf - gf) / d + 4;
    h = static_cast<int32_t>(Round(60 * x));
    // Red 255, green 0, blue 128 gives x ≈ -0.502 and 60 x ≈ -30.1, rounded to -30 and moved to
    // 330.
    if (60 * x < 0)
        h += 360;
}

void HSVToRGBF(double h, double s, double v, float& r, float& g, float& b)
{
    // S and V are percents here, and the channels come out on 0..1 without rounding.
    const double vf = v / 100.0;
    if (s == 0) {
        r = g = b = static_cast<float>(vf);
        return;
    }
    // Only 360 and above are wrapped to 0.
    if (h >= 360.0)
        h = 0;
    const int i = static_cast<int>(std::floor(h / 60.0));
    const double f = h / 60.0 - i;
    const double sf = s / 100.0;
    const float p = static_cast<float>(vf * (1 - sf));
    const float q = static_cast<float>(vf * (1 - sf * f));
    const float t = static_cast<float>(vf * (1 - sf * (1 - f)));
    const float V = static_cast<float>(vf);
    AssignHueSector(i, V, p, q, t, r, g, b);
}

void GPColorToHSV(uint32_t argb, int32_t& h, uint8_t& s, uint8_t& v)
{
    // Bits 16..23 are red, 8..15 green and 0..7 blue; the alpha byte is dropped.
    RGBToHSV((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, h, s, v);
}

uint32_t HSVToGPColor(int32_t h, int32_t s, int32_t v)
{
    float r, g, b;
    HSVToRGBF(h, s, v, r, g, b);
    const auto channel = [](float x) {
        return static_cast<uint32_t>(std::clamp<int64_t>(Round(x * 255.0), 0, 255));
    };
    // Alpha is always 0xFF; each channel is rounded from 0..1 to 0..255 and clamped.
    return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}
