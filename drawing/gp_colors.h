#pragma once

// Moving colours between the class library (TColor, 0x00BBGGRR, system
// colours negative) and GDI+ (ARGB, 0xAARRGGBB), and the colour lists of
// multi-colour texts and patterns.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/colors.h"

#include <cstdint>
#include <vector>

using TGPColors = std::vector<ARGB>;

// The system's own "no colour" besides clNone and clDefault.
constexpr TColor clTransparent = 0x10FFFFFF;

// 0 (transparent) for the three no-colour values; any other colour has its
// system colour resolved and becomes opaque.
ARGB ColorToARGB(TColor Color);
// The colour's low three bytes with the alpha; system colours are not resolved.
ARGB MakeARGB(uint8_t Alpha, TColor Color);
// Drops the alpha.
TColor ARGBToColor(ARGB Color);
void ARGBToColorAlpha(ARGB Color, uint8_t& Alpha, TColor& RGB);
void ARGBToRGB(ARGB Color, uint8_t& Red, uint8_t& Green, uint8_t& Blue);
// (77 red + 151 green + 28 blue) / 256, in 0..255.
uint8_t ARGBBrightness(ARGB Color);

void AddGPColor(TGPColors& Colors, ARGB Color);
// Index 0..size; the entries from Index on move one place up.
void InsertGPColor(TGPColors& Colors, ARGB Color, int Index);
void DeleteGPColor(TGPColors& Colors, int Index);
// Entry FromIndex moves to ToIndex; the others keep their order.
void MoveGPColor(TGPColors& Colors, int FromIndex, int ToIndex);
