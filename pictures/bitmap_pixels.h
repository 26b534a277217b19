#pragma once

// Pixel work on 32-bit ARGB bitmaps through locked data. A pixel is the
// little-endian value 0xAARRGGBB: byte 0 blue, 1 green, 2 red, 3 alpha,
// not premultiplied. Routines lock the whole bitmap and unlock it before
// they return; a bitmap that cannot be locked stays as it was.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"

#include <cstdint>

class TGPBitmap;

// The first byte of row Y of locked data.
uint8_t* ScanLine(const BitmapData& Data, int32_t Y);
// 255 above 255, 0 below 0, else the value.
uint8_t ClampByte(int32_t Value);

// Every pixel gets the red, green and blue of Color and alpha 0: a fully
// transparent canvas whose colour channels already hold the colour, so
// that soft edges drawn on it later fade in that colour.
void BitmapFillTransparent(TGPBitmap& Bitmap, ARGB Color);
