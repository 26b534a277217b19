/*
 * Tests the edge filters: the per-channel difference check, the edge mask, edge tracing, cartoon,
 * oil painting and abstract colours. WhiteLine gives a black 7 x 6 picture with a white column 3,
 * so edges are expected in columns 2 and 4. Several filters leave a transparent one-pixel frame,
 * which InFrame identifies.
 */
#include "pictures/edge_filters.h"

#include "pictures/tests/pixel_test_helpers.h"

#include <gtest/gtest.h>

using namespace pixel_tests;

namespace {

std::unique_ptr<TGPBitmap> WhiteLine()
{
    auto Bitmap = Uniform(7, 6, 0xFF000000);
    for (int32_t Y = 0; Y < 6; ++Y)
        Bitmap->SetPixel(3, Y, 0xFFFFFFFF);
    return Bitmap;
}

TEST(EdgeTest, DifferencesDivideEachChannelFirst)
{
    int32_t Acc = 10;
    // With divisor 2 the channels 7, 5 and 3 become 3, 2 and 1. Acc rises from 10 to 16, which is
    // below 20, so the result is false. The alpha difference is not counted.
    EXPECT_FALSE(EdgeDifferenceReached(0xFF030507, 0x00000000, Acc, 20, 2));
    EXPECT_EQ(Acc, 10 + 1 + 2 + 3);
    // With divisor 1 the sum becomes 16 + 7 + 5 + 3 = 31. This reaches the limit of 31, so the
    // result is true.
    EXPECT_TRUE(EdgeDifferenceReached(0xFF030507, 0x00000000, Acc, 31, 1));
    EXPECT_EQ(Acc, 31);
}

TEST(EdgeMask, MarksTheColumnsBesideALineAtAnyThreshold)
{
    // Black against white differs in every channel, so any threshold from 1 to 255 must mark the
    // same two columns.
    for (int32_t Threshold : {1, 100, 255}) {
        auto Mask = BitmapEdgeMask(*WhiteLine(), uint8_t(Threshold));
        for (int32_t Y = 0; Y < 6; ++Y)
            for (int32_t X = 0; X < 7; ++X) {
                ARGB Expected = 0xFF000000;
                if (InFrame(*Mask, X, Y, 1))
                    Expected = 0;
                else if (X == 2 || X == 4)
                    Expected = 0xFFFFFFFF;
                EXPECT_EQ(PixelAt(*Mask, X, Y), Expected) << Threshold << " at " << X << "," << Y;
            }
    }
    // Threshold 0 marks every inner pixel of a uniform picture. Marked pixels are white but keep
    // the source alpha 0x80.
    auto All = BitmapEdgeMask(*Uniform(4, 4, 0x80404040), 0);
    EXPECT_EQ(PixelsOf(*All), (std::vector<ARGB>{0, 0, 0, 0, 0, 0x80FFFFFF, 0x80FFFFFF, 0, 0, 0x80FFFFFF,
                                                 0x80FFFFFF, 0, 0, 0, 0, 0}));
}

TEST(EdgeFilters, AUniformPictureHasNoEdges)
{
    const ARGB Colour = 0xFF5A6B7C;
    auto Source = Uniform(6, 5, Colour);
    for (ARGB P : PixelsOf(*BitmapTraceEdges(*Source, 1, 0xFFFF0000)))
        EXPECT_EQ(P, Colour);
    auto Mask = BitmapEdgeMask(*Source, 1);
    auto Cartoon = BitmapCartoon(Uniform(6, 5, Colour), 0, sftNone);
    auto Oil = BitmapOilPaintingOutlined(Uniform(6, 5, Colour), 5, 3, 1);
    for (int32_t Y = 0; Y < 5; ++Y)
        for (int32_t X = 0; X < 6; ++X) {
            // Mask, cartoon and oil painting all leave the frame transparent. Inside it they are
            // black for the mask and the source colour for the other two.
            const bool Frame = InFrame(*Mask, X, Y, 1);
            EXPECT_EQ(PixelAt(*Mask, X, Y), Frame ? 0u : 0xFF000000u);
            EXPECT_EQ(PixelAt(*Cartoon, X, Y), Frame ? 0u : Colour);
            EXPECT_EQ(PixelAt(*Oil, X, Y), Frame ? 0u : Colour);
        }
}

TEST(EdgeFilters, TracingAndCartoonPaintTheLinesEdges)
{
    auto Traced = BitmapTraceEdges(*WhiteLine(), 50, 0xFF00FF00);
    EXPECT_EQ(PixelAt(*Traced, 2, 2), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(*Traced, 3, 2), 0xFFFFFFFFu);
    // Row 0 is part of the frame and keeps its black source pixel.
    EXPECT_EQ(PixelAt(*Traced, 2, 0), 0xFF000000u);
    // The cartoon blackens pixels whose neighbours differ by more than the
    // threshold: the columns beside the line are black already, the line
    // keeps its colour.
    auto Cartoon = BitmapCartoon(WhiteLine(), 100, sftNone);
    EXPECT_EQ(PixelAt(*Cartoon, 3, 2), 0xFFFFFFFFu);
    // Threshold 0 with median smoothing must still leave a uniform centre in its own colour.
    auto Strict = BitmapCartoon(Uniform(5, 5, 0xFF0000FF), 0, sftMedian3x3);
    EXPECT_EQ(PixelAt(*Strict, 2, 2), 0xFF0000FFu);
}

TEST(OilPainting, OneLevelGivesTheWindowMean)
{
    auto Source = Uniform(3, 3, 0xFF000000);
    Source->SetPixel(0, 0, 0x40000064);  // blue 100: mean 11.1
    Source->SetPixel(2, 2, 0xFF005A00);  // green 90: mean 10
    Source->SetPixel(1, 1, 0x80000000);
    // One level over a 3 x 3 window averages all nine pixels: blue 100 / 9 gives 0x0B and green 90
    // / 9 gives 0x0A. The alpha 0x80 comes from the centre pixel.
    auto Result = BitmapOilPainting(*Source, 1, 3);
    EXPECT_EQ(PixelAt(*Result, 1, 1), 0x80000A0Bu);
    // More levels: the most frequent level wins.
    auto Mostly = Uniform(3, 3, 0xFF101010);
    Mostly->SetPixel(0, 0, 0xFFF0F0F0);
    // Eight of the nine window pixels are 0x10 grey, so that level wins over the single light
    // pixel.
    EXPECT_EQ(PixelAt(*BitmapOilPainting(*Mostly, 8, 3), 1, 1), 0xFF101010u);
    // A window size or level count of 0 or below must return the picture unchanged.
    for (int32_t Size : {0, -1}) {
        EXPECT_EQ(PixelsOf(*BitmapOilPainting(*Mostly, 8, Size)), PixelsOf(*Mostly));
        EXPECT_EQ(PixelsOf(*BitmapOilPainting(*Mostly, Size, 3)), PixelsOf(*Mostly));
        EXPECT_EQ(PixelsOf(*BitmapOilPaintingEffect(Photo(5, 5), true, Size, 3, 10)), PixelsOf(*Photo(5, 5)));
    }
}

TEST(AbstractColors, ChangesEdgePixelsByTheEdgeType)
{
    // (1, 1) lies between black and white: an edge.
    auto Make = [] {
        auto Bitmap = Uniform(5, 3, 0xFFFFFFFF);
        Bitmap->SetPixel(0, 1, 0xFF000000);
        Bitmap->SetPixel(1, 1, 0xFF030301);
        return Bitmap;
    };
    const struct {
        TEdgeTracingType Type;
        ARGB Expected;
    } Cases[] = {{ettBlack, 0xFF000000},
                 {ettWhite, 0xFFFFFFFF},
                 {ettHalfIntensity, 0xFF020200},
                 {ettDoubleIntensity, 0xFF060602},
                 {ettColorInversion, 0xFFFCFCFE}};
    // Half intensity of channels 3, 3, 1 is expected as 2, 2, 0 and double intensity as 6, 6, 2.
    // Inversion gives 255 minus each channel, which is FC, FC, FE.
    for (const auto& Case : Cases)
        EXPECT_EQ(PixelAt(*BitmapAbstractColors(Make(), 1, 100, true, true, true, Case.Type, cstNone), 1, 1),
                  Case.Expected)
            << Case.Type;
    // A size of 0 or below must return the picture unchanged, whatever the edge type.
    for (int32_t Size : {0, -1})
        EXPECT_EQ(PixelsOf(*BitmapAbstractColors(Make(), Size, 100, true, true, true, ettBlack, cstNone)),
                  PixelsOf(*Make()));
}

}  // namespace
