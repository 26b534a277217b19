#pragma once

#include "platform/vcl/colors.h"

#include <QString>

#include <cstdint>
#include <memory>

class TObject;
class TStringList;

// The named colours, each list holding the names with the colour as the
// entry's object (see ObjectColor). Built on demand, freed at shutdown.
extern std::unique_ptr<TStringList> ColorNames;        // English names
extern std::unique_ptr<TStringList> GermanColorNames;  // German names
void CreateColorNames();
void CreateGermanColorNames();
void FreeColorNames();

// A colour or a small number kept in a string list's object slot.
TObject* ColorObject(TColor color);
TColor ObjectColor(const TObject* object);

// Brightness classes of random colours.
enum TRandomColorRange { rcrAll, rcrVeryBright, rcrBright, rcrMiddle, rcrDark, rcrVeryDark };

// "(keine)", "Automatisch", the German name, "#rrggbb" or "<Ohne Namen>".
QString ColorToText(TColor color, bool hexIfUnnamed);
// (77 red + 151 green + 28 blue) >> 8 of the resolved colour, 0..255.
int32_t ColorBrightness(TColor color);
// The largest channel of the resolved colour.
int32_t ColorValue(TColor color);
// Percent 0 gives color1, 100 gives color2.
TColor MixColors(TColor color1, TColor color2, int32_t percent);
// A named colour (not white or black) at least this bright.
TColor RandomNamedColor(int32_t minBrightness);
// A random colour within the brightness class; unless allowGrey, no two
// channels lie within 32 of each other.
TColor RandomColor(TRandomColorRange range, bool allowGrey);
// The six texts of the brightness classes with their ordinals as objects.
void FillColorRanges(TStringList& strings);

constexpr TColor RGBToColor(int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; }
// H, S and V on 0..255.
void HSVToRGB(int32_t h, int32_t s, int32_t v, uint8_t& r, uint8_t& g, uint8_t& b);
TColor HSVToColor(int32_t h, int32_t s, int32_t v);
// H in degrees (may be 360), S and V in percent.
void RGBToHSV(int32_t r, int32_t g, int32_t b, int32_t& h, uint8_t& s, uint8_t& v);
// H in degrees 0..360, S and V in percent; R, G, B on 0..1.
void HSVToRGBF(double h, double s, double v, float& r, float& g, float& b);
// The same for 32-bit ARGB colours; alpha is ignored, and made opaque.
void GPColorToHSV(uint32_t argb, int32_t& h, uint8_t& s, uint8_t& v);
uint32_t HSVToGPColor(int32_t h, int32_t s, int32_t v);
