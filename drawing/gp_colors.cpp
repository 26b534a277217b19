#include "drawing/gp_colors.h"

#include "platform/vcl/exceptions.h"

#include <algorithm>

ARGB ColorToARGB(TColor Color)
{
    if (Color == clTransparent || Color == clNone || Color == clDefault)
        return 0;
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
    return uint8_t((ColorRed(Color) * 77 + ColorGreen(Color) * 151 + ColorBlue(Color) * 28) >> 8);
}

namespace {

// An index outside 0..count - 1 (0..count where a colour is inserted)
// raises instead of writing outside the list.
void CheckIndex(int Index, size_t Count)
{
    if (Index < 0 || size_t(Index) >= Count)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(Index));
}

}  // namespace

void AddGPColor(TGPColors& Colors, ARGB Color)
{
    Colors.push_back(Color);
}

void InsertGPColor(TGPColors& Colors, ARGB Color, int Index)
{
    CheckIndex(Index, Colors.size() + 1);
    Colors.insert(Colors.begin() + Index, Color);
}

void DeleteGPColor(TGPColors& Colors, int Index)
{
    CheckIndex(Index, Colors.size());
    Colors.erase(Colors.begin() + Index);
}

void MoveGPColor(TGPColors& Colors, int FromIndex, int ToIndex)
{
    CheckIndex(FromIndex, Colors.size());
    CheckIndex(ToIndex, Colors.size());
    const ARGB moved = Colors[size_t(FromIndex)];
    Colors.erase(Colors.begin() + FromIndex);
    Colors.insert(Colors.begin() + ToIndex, moved);
}
