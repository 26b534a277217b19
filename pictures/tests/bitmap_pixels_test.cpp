/*
 * Tests the per-pixel bitmap operations by building a one-row bitmap from a list of ARGB values,
 * running an operation on it and comparing the pixels read back with an expected list. MakeRow and
 * PixelsOf convert between vectors and bitmaps, and the table test runs every TPointCase through
 * both. Further tests cover posterize on a 3×2 bitmap, noise drawn from the seeded program
 * generator, empty bitmaps, and the match between straight and premultiplied storage. The noise
 * test only works if SetRandSeed is called directly before each noise call.
 */
#include "pictures/bitmap_pixels.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

// The bitmap is one pixel high and as wide as the vector, with pixel X taking Pixels[X]. Format
// lets a test choose premultiplied storage while still handing straight ARGB values to SetPixel.
TGPBitmap MakeRow(const std::vector<ARGB>& Pixels, PixelFormat Format = PixelFormat32bppARGB)
{
    TGPBitmap Bitmap(int32_t(Pixels.size()), 1, Format);
    for (size_t X = 0; X < Pixels.size(); ++X)
        Bitmap.SetPixel(int32_t(X), 0, Pixels[X]);
    return Bitmap;
}

std::vector<ARGB> PixelsOf(const TGPBitmap& Bitmap)
{
    // The bitmap is read row by row, left to right, so a single row comes back in MakeRow's order
    // and taller bitmaps come back in row-major order.
    std::vector<ARGB> Result;
    for (uint32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
        for (uint32_t X = 0; X < Bitmap.GetWidth(); ++X) {
            ARGB C = 0;
            Bitmap.GetPixel(int32_t(X), int32_t(Y), C);
            Result.push_back(C);
        }
    return Result;
}

using TOperation = std::function<void(TGPBitmap&)>;

// Before is the input row and After is the expected row in the same order. Name is streamed into
// the failure message.
struct TPointCase {
    const char* Name;
    TOperation Operation;
    std::vector<ARGB> Before;
    std::vector<ARGB> After;
};

// Values below 0 become 0, values above 255 become 255, and values in between pass through.
TEST(BitmapPixels, ClampByteLimitsToAByte)
{
    EXPECT_EQ(ClampByte(-1), 0);
    EXPECT_EQ(ClampByte(0), 0);
    EXPECT_EQ(ClampByte(128), 128);
    EXPECT_EQ(ClampByte(255), 255);
    EXPECT_EQ(ClampByte(256), 255);
}

TEST(BitmapPixels, PointOperationsMapPixelsAsTheirRulesSay)
{
    // Some traced cases: brightness 10 on 0x00FA0A00 clamps red at 255, lifts blue from 0 to 10
    // and leaves alpha 0 alone. Grey turns pure red, green and blue into 0x4C, 0x96 and 0x1C, and
    // it also greys a fully transparent pixel. With tolerance 3, a red channel off by 2 (0x12) is
    // substituted as 0x3E, one off by 3 (0x13) is kept, and a transparent pixel is kept. Channel
    // sum 30 takes the first bitonal colour and 31 takes the second. Fill transparent drops the
    // given colour's alpha 0xCC to 0.
    const TPointCase Cases[] = {
        {"contrast 256", [](TGPBitmap& B) { BitmapBrightnessContrast(B, 0, 256); },
         {0xFF000000, 0xFF404040, 0xFF7F7F7F, 0xFF808080, 0xFFC0C0C0},
         {0xFF000000, 0xFF000000, 0xFF808080, 0xFF808080, 0xFFFFFFFF}},
        {"contrast -256 pulls toward 128", [](TGPBitmap& B) { BitmapContrast(B, -256); },
         {0xFF000000, 0x40FF7F10}, {0xFF808080, 0x40807E80}},
        {"brightness after contrast", [](TGPBitmap& B) { BitmapBrightnessContrast(B, 10, 0); },
         {0x00FA0A00}, {0x00FF140A}},
        {"brightness and contrast 0", [](TGPBitmap& B) { BitmapBrightnessContrast(B, 0, 0); },
         {0xFF123456, 0x00FEDCBA}, {0xFF123456, 0x00FEDCBA}},
        {"extreme contrast and brightness from a file",
         [](TGPBitmap& B) { BitmapBrightnessContrast(B, INT32_MIN, INT32_MAX); },
         {0xFF64807F}, {0xFF000000}},
        {"extreme contrast alone", [](TGPBitmap& B) { BitmapContrast(B, INT32_MAX); },
         {0xFF64807F, 0xFFC80000}, {0xFF0080FF, 0xFFFF0000}},
        {"grey keeps alpha at 255", [](TGPBitmap& B) { BitmapGrayScale(B, 255); },
         {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0x00FF0000},
         {0xFF4C4C4C, 0xFF969696, 0xFF1C1C1C, 0xFFFFFFFF, 0x004C4C4C}},
        {"grey lowers alpha", [](TGPBitmap& B) { BitmapGrayScale(B, 128); },
         {0xC8FFFFFF, 0x32FFFFFF}, {0x80FFFFFF, 0x32FFFFFF}},
        {"invert", [](TGPBitmap& B) { BitmapInvert(B); }, {0x80102030}, {0x80EFDFCF}},
        {"opacity", [](TGPBitmap& B) { BitmapOpacity(B, 128); }, {0xC8102030, 0x32102030},
         {0x80102030, 0x32102030}},
        {"fill transparent", [](TGPBitmap& B) { BitmapFillTransparent(B, 0xCC808040); },
         {0xFF123456, 0x80FFFFFF}, {0x00808040, 0x00808040}},
        {"sepia mono 0 is grey", [](TGPBitmap& B) { BitmapSepia(B, 0, true); }, {0xFFFF0000},
         {0xFF4C4C4C}},
        {"sepia mono 127 keeps white", [](TGPBitmap& B) { BitmapSepia(B, 127, true); },
         {0xFFFFFFFF, 0xFF000000}, {0xFFFFFFFF, 0xFFFE7F00}},
        {"sepia colour", [](TGPBitmap& B) { BitmapSepia(B, 20, false); }, {0xFF102030},
         {0xFF383430}},
        {"bitonal grey at threshold 255", [](TGPBitmap& B) { BitmapBitonal(B, 0xFF010203, 0xFFFFFFFF, 255, true); },
         {0xFFFFFFFF, 0x01000000, 0x00AABBCC}, {0xFF010203, 0x01010203, 0x00AABBCC}},
        {"bitonal by channel sum", [](TGPBitmap& B) { BitmapBitonal(B, 0xFF000000, 0xFFFFFFFF, 10, false); },
         {0xFF0A0A0A, 0xFF0A0A0B}, {0xFF000000, 0xFFFFFFFF}},
        {"substitution tolerance 0", [](TGPBitmap& B) { BitmapColorSubstitution(B, 0xFF102030, 0xFF405060, 0); },
         {0xFF102030}, {0xFF102030}},
        {"substitution", [](TGPBitmap& B) { BitmapColorSubstitution(B, 0xFF102030, 0xFF405060, 3); },
         {0xFF102030, 0xFF122030, 0xFF132030, 0x00102030}, {0xFF405060, 0xFF3E5060, 0xFF132030, 0x00102030}},
        {"solarise 255", [](TGPBitmap& B) { BitmapSolarise(B, 255); }, {0xFFFFFFFF}, {0xFFFFFFFF}},
        {"solarise 0", [](TGPBitmap& B) { BitmapSolarise(B, 0); }, {0x00010101, 0xFF000002},
         {0x00FEFEFE, 0xFF000002}},
        {"solarise 3 inverts dark channels", [](TGPBitmap& B) { BitmapSolarise3(B, 0x20, 0x20, 0x10); },
         {0xFF101010, 0x00101010}, {0xFF10EFEF, 0x00101010}},
        {"swap blue and red, inverted and halved", [](TGPBitmap& B) { BitmapSwapColors(B, cwtSwapBlueAndRed, true, true); },
         {0xFF0F1F3F, 0x000F1F3F}, {0xFF607078, 0x000F1F3F}},
        {"shift left", [](TGPBitmap& B) { BitmapSwapColors(B, cwtShiftLeft, false, false); }, {0xFF112233},
         {0xFF223311}},
        {"swap blue and green", [](TGPBitmap& B) { BitmapSwapColors(B, cwtSwapBlueAndGreen, false, false); },
         {0xFF112233}, {0xFF113322}},
        {"swap red and green", [](TGPBitmap& B) { BitmapSwapColors(B, cwtSwapRedAndGreen, false, false); },
         {0xFF112233}, {0xFF221133}},
        {"shift right three times restores", [](TGPBitmap& B) {
             // Three right shifts rotate the three colour channels back to where they started.
             for (int I = 0; I < 3; ++I)
                 BitmapSwapColors(B, cwtShiftRight, false, false);
         },
         {0xFF112233}, {0xFF112233}},
        {"noise 0 and 1 change nothing", [](TGPBitmap& B) {
             // No seed is set here, so amounts 0 and 1 must leave pixels unchanged whatever state
             // the generator is in.
             BitmapNoiseMono(B, 0);
             BitmapNoiseMono(B, 1);
             BitmapNoiseColor(B, 0);
             BitmapNoiseColor(B, 1);
         },
         {0xFF000000, 0xFFFFFFFF, 0x80123456}, {0xFF000000, 0xFFFFFFFF, 0x80123456}},
    };
    // Each case gets a fresh row, so no case sees another case's output.
    for (const TPointCase& Case : Cases) {
        TGPBitmap Bitmap = MakeRow(Case.Before);
        Case.Operation(Bitmap);
        EXPECT_EQ(PixelsOf(Bitmap), Case.After) << Case.Name;
    }
}

TEST(BitmapPixels, PosterizeRoundsHalvesToEvenAndKeepsTheLastRowAndColumn)
{
    TGPBitmap Bitmap(3, 2);
    const ARGB Odd = 0xFF01FF03;  // red 1 -> 0, green 255 stays, blue 3 -> 4
    for (int32_t Y = 0; Y < 2; ++Y)
        for (int32_t X = 0; X < 3; ++X)
            Bitmap.SetPixel(X, Y, Odd);
    // With step 2, only the first two pixels of the first row change. The last column and the
    // whole last row keep their odd values.
    BitmapPosterize(Bitmap, 2);
    EXPECT_EQ(PixelsOf(Bitmap), (std::vector<ARGB>{0xFF00FF04, 0xFF00FF04, Odd, Odd, Odd, Odd}));

    // Steps of 1 and below leave the pixel as it was.
    for (int32_t Step : {1, 0, -1}) {
        TGPBitmap Same(3, 2);
        Same.SetPixel(0, 0, Odd);
        BitmapPosterize(Same, Step);
        EXPECT_EQ(PixelsOf(Same)[0], Odd) << "step " << Step;
    }
}

TEST(BitmapPixels, NoiseDrawsFromTheProgramGenerator)
{
    // Amount 10: offsets Random(10) - 5. After seed 1 the draws Random(10)
    // are 0, 8, 2, 2, 6 (the Random(100) sequence 3, 86, 20, 27, 67 / 10).
    TGPBitmap Mono = MakeRow({0xFF646464, 0xFF646464});
    // Seeding before each call makes the mono and colour calls start from the same draws.
    SetRandSeed(1);
    BitmapNoiseMono(Mono, 10);
    // There is one draw per pixel, applied to all three channels: 100 + (0 - 5) = 95 is 0x5F, and
    // 100 + (8 - 5) = 103 is 0x67.
    EXPECT_EQ(PixelsOf(Mono), (std::vector<ARGB>{0xFF5F5F5F, 0xFF676767}));

    TGPBitmap Colour = MakeRow({0xFF646464});
    SetRandSeed(1);
    // The colour pixel uses three draws: 0, 8 and 2 give offsets -5, +3 and -3, which turn 0x64
    // into 0x5F, 0x67 and 0x61.
    BitmapNoiseColor(Colour, 10);
    // Red first, then green, then blue.
    EXPECT_EQ(PixelsOf(Colour), (std::vector<ARGB>{0xFF5F6761}));
}

// Every operation must run on a 0×0 bitmap and leave its size at 0×0.
TEST(BitmapPixels, EmptyBitmapsStayEmpty)
{
    const std::vector<TOperation> Operations = {
        [](TGPBitmap& B) { BitmapBrightnessContrast(B, 10, 10); },
        [](TGPBitmap& B) { BitmapGrayScale(B, 128); },
        [](TGPBitmap& B) { BitmapInvert(B); },
        [](TGPBitmap& B) { BitmapFillTransparent(B, 0xFF000000); },
        [](TGPBitmap& B) { BitmapNoiseColor(B, 100); },
        [](TGPBitmap& B) { BitmapPosterize(B, 2); },
        [](TGPBitmap& B) { BitmapSwapColors(B, cwtShiftLeft, true, true); },
    };
    for (const TOperation& Operation : Operations) {
        TGPBitmap Bitmap(0, 0);
        Operation(Bitmap);
        EXPECT_EQ(Bitmap.GetWidth(), 0u);
        EXPECT_EQ(Bitmap.GetHeight(), 0u);
    }
}

// For opaque pixels, premultiplied and straight values are the same, so each operation must give
// equal results on both. The EXPECT_NE checks that each operation really changes the source, so
// the equality is not met by doing nothing.
TEST(BitmapPixels, AnOpaquePremultipliedBitmapGivesItsStraightCopysResults)
{
    const std::vector<ARGB> Source{0xFF102030, 0xFF7F8081, 0xFFFEDCBA, 0xFF000000};
    const std::vector<TOperation> Operations = {
        [](TGPBitmap& B) { BitmapContrast(B, 100); },
        [](TGPBitmap& B) { BitmapGrayScale(B, 255); },
        [](TGPBitmap& B) { BitmapSepia(B, 40, true); },
        [](TGPBitmap& B) { BitmapSolarise3(B, 100, 100, 100); },
        [](TGPBitmap& B) { BitmapSwapColors(B, cwtShiftRight, true, false); },
    };
    for (size_t I = 0; I < Operations.size(); ++I) {
        TGPBitmap Straight = MakeRow(Source);
        TGPBitmap Premultiplied = MakeRow(Source, PixelFormat32bppPARGB);
        Operations[I](Straight);
        Operations[I](Premultiplied);
        EXPECT_EQ(PixelsOf(Premultiplied), PixelsOf(Straight)) << "operation " << I;
        EXPECT_NE(PixelsOf(Straight), Source) << "operation " << I;
    }
}

}  // namespace
