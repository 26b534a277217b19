/*
 * Converts colours between the class library's TColor and GDI+ ARGB, and edits ARGB colour lists
 * by forwarding to the shared array helpers.
 */
#include "drawing/gp_colors.h"

#include "base/array_editing.h"

#include <algorithm>

ARGB ColorToARGB(TColor Color)
{
    if (Color == clTransparent || Color == clNone || Color == clDefault)
        return 0;
    // ColorToRGB resolves a system colour first, because MakeARGB only takes the low three bytes
    // of whatever it is given.
    return MakeARGB(255, ColorToRGB(Color));
}

ARGB MakeARGB(uint8_t Alpha, TColor Color)
{
    return MakeColor(Alpha, uint8_t(GetRValue(Color)), uint8_t(GetGValue(Color)), uint8_t(GetBValue(Color)));
}

TColor ARGBToColor(ARGB Color)
{
    return RGBColor(ColorRed(Color), ColorGreen(Color), ColorBlue(Color));
}

void ARGBToColorAlpha(ARGB Color, uint8_t& Alpha, TColor& RGB)
{
    Alpha = ColorAlpha(Color);
    RGB = ARGBToColor(Color);
}

void ARGBToRGB(ARGB Color, uint8_t& Red, uint8_t& Green, uint8_t& Blue)
{
    Red = ColorRed(Color);
    Green = ColorGreen(Color);
    Blue = ColorBlue(Color);
}

uint8_t ARGBBrightness(ARGB Color)
{
    // The weights add up to 256, so the shift keeps the result in 0..255: white gives 255*256>>8 =
    // 255, pure red gives 19635>>8 = 76 and pure green gives 38505>>8 = 150.
    return uint8_t((ColorRed(Color) * 77 + ColorGreen(Color) * 151 + ColorBlue(Color) * 28) >> 8);
}

void AddGPColor(TGPColors& Colors, ARGB Color)
{
    Colors.push_back(Color);
}

void InsertGPColor(TGPColors& Colors, ARGB Color, int Index)
{
    ArrayInsert(Colors, Color, Index);
}

void DeleteGPColor(TGPColors& Colors, int Index)
{
    ArrayDelete(Colors, Index);
}

void MoveGPColor(TGPColors& Colors, int FromIndex, int ToIndex)
{
    ArrayMove(Colors, FromIndex, ToIndex);
}
