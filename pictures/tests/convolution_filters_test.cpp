/*
 * Tests the catalogue of convolution filters and the functions that apply them. The catalogue
 * tests check lookup by type and its bounds, odd kernel sizes, the twin filter's second filter,
 * and the lists FillStrings builds for one class. The filter tests run uniform or hand-made
 * pictures through BitmapApplyConvolution, BitmapConvolve and BitmapConvolve2. They check centre
 * values, transparent borders, that kernels are not mirrored, and that invalid kernels, too-small
 * pictures and a null filter are handled.
 */
#include "pictures/convolution_filters.h"

#include "pictures/tests/pixel_test_helpers.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

using namespace pixel_tests;

namespace {

const TGPConvolutionFilterBase* Filter(TConvolutionFilterType Type)
{
    // Returns the catalogue's entry for Type, or nullptr when there is none.
    return ConvolutionFilters().GetFilter(Type);
}

TEST(ConvolutionCatalogue, FindsEveryFilterByItsType)
{
    // cftNone and the type count both lie outside the catalogue.
    EXPECT_EQ(Filter(cftNone), nullptr);
    EXPECT_EQ(Filter(TConvolutionFilterType(ConvolutionFilterTypeCount)), nullptr);
    for (int32_t Type = cftBlur3x3; Type < ConvolutionFilterTypeCount; ++Type) {
        const TGPConvolutionFilterBase* Found = Filter(TConvolutionFilterType(Type));
        ASSERT_NE(Found, nullptr) << Type;
        EXPECT_EQ(Found->FilterType(), Type);
        EXPECT_FALSE(Found->FilterName().isEmpty());
        // An odd size gives every kernel a centre cell.
        EXPECT_EQ(Found->Matrix().size() % 2, 1u) << Type;
    }
    // This twin pairs with the Laplacian 5×5 filter as its second filter, works in grey, and uses
    // a factor of 1/16.
    const auto* Twin = dynamic_cast<const TGPConvolutionTwinFilter*>(Filter(cftLaplacian5x5OfGaussian3x3Filter));
    ASSERT_NE(Twin, nullptr);
    EXPECT_EQ(Twin->Filter2(), Filter(cftLaplacian5x5Filter));
    EXPECT_TRUE(Twin->GrayScale());
    EXPECT_FLOAT_EQ(Twin->Factor(), 1.0f / 16);
    EXPECT_NE(dynamic_cast<const TGPConvolutionFilter2Matrix*>(Filter(cftKirschFilterGray)), nullptr);
    EXPECT_EQ(Filter(cftSharpen5x5)->Matrix()[2][4], 1.0f);
}

TEST(ConvolutionCatalogue, FillStringsListsOneClassInTypeOrder)
{
    TStringList Strings;
    Strings.Add(QStringLiteral("alt"));
    // The list is cleared first. A non-empty title takes index 0 with no object, and the Gaussian
    // filters follow in type order with their types 3 and 4.
    ConvolutionFilters().FillStrings(Strings, cfcGaussian, QStringLiteral("Standardfilter"));
    ASSERT_EQ(Strings.Count(), 3);
    EXPECT_EQ(Strings[0], QStringLiteral("Standardfilter"));
    EXPECT_EQ(Strings[1], QStringLiteral("3×3 - Filter"));
    EXPECT_EQ(Strings[2], QStringLiteral("5×5 - Filter"));
    EXPECT_EQ(Strings.Objects(0), nullptr);
    EXPECT_EQ(ObjectFilterType(Strings.Objects(1)), 3);
    EXPECT_EQ(ObjectFilterType(Strings.Objects(2)), 4);

    // With an empty title, no leading entry is added: all three lines are motion filters with
    // types 5, 6 and 7, and the first filter's own name reads "Standardfilter".
    ConvolutionFilters().FillStrings(Strings, cfcMotion, QString());
    ASSERT_EQ(Strings.Count(), 3);
    EXPECT_EQ(Strings[0], QStringLiteral("Standardfilter"));
    EXPECT_EQ(Strings[1], QStringLiteral("Von Links nach Rechts"));
    EXPECT_EQ(Strings[2], QStringLiteral("Von Rechts nach Links"));
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(ObjectFilterType(Strings.Objects(I)), 5 + I);
}

// The value a filter gives the centre of a uniform opaque grey picture.
uint8_t CentreOfUniform(TConvolutionFilterType Type, uint8_t Grey)
{
    // Multiplying by 0x010101 copies the grey into all three channels, so 100 becomes 0xFF646464.
    const ARGB Color = 0xFF000000u | Grey * 0x010101u;
    auto Result = BitmapApplyConvolution(Uniform(15, 15, Color), Filter(Type));
    const ARGB Centre = PixelAt(*Result, 7, 7);
    // The centre must stay opaque and grey, with red equal to blue.
    EXPECT_EQ(Centre >> 24, 0xFFu) << Type;
    EXPECT_EQ(Centre & 0xFF, (Centre >> 16) & 0xFF) << Type;
    return uint8_t(Centre);
}

TEST(ConvolutionFilters, UniformPicturesTakeTheKernelsSumTimesTheFactor)
{
    const struct {
        TConvolutionFilterType Type;
        uint8_t Grey, Expected;
    } Cases[] = {
        {cftSoften, 200, 225},      {cftSharpen5x5, 100, 125}, {cftMotion, 180, 170},   {cftBlur3x3, 100, 100},
        {cftGaussian5x5, 77, 77},   {cftEmboss, 30, 128},      {cftEmboss45, 30, 128},  {cftEmbossTLBR, 30, 128},
        {cftIntenseEmboss, 30, 128}, {cftHighPass3x3, 200, 128}, {cftSharpen, 90, 90},
    };
    // Soften maps 200 to 225, so its kernel sum times factor is 1.125. Blur and Gaussian keep the
    // grey, and the emboss and high-pass types give 128 from their input.
    for (const auto& Case : Cases)
        EXPECT_EQ(CentreOfUniform(Case.Type, Case.Grey), Case.Expected) << Case.Type;
    // Every type from cftEdgeDetection to cftKirschFilterGray has a kernel that gives 0 on a
    // uniform picture.
    for (int32_t Type = cftEdgeDetection; Type <= cftKirschFilterGray; ++Type)
        EXPECT_EQ(CentreOfUniform(TConvolutionFilterType(Type), 150), 0) << Type;
}

TEST(ConvolutionFilters, LeaveATransparentFrameAsWideAsTheLargerKernel)
{
    const struct {
        TConvolutionFilterType Type;
        int32_t Frame;
    } Cases[] = {
        {cftBlur3x3, 1},
        {cftMotion, 4},
        {cftLaplacian3x3OfGaussian3x3Filter, 1},
        {cftLaplacian3x3OfGaussian5x5Filter1, 2},
        {cftLaplacian5x5OfGaussian3x3Filter, 2},
        {cftLaplacian5x5OfGaussian5x5Filter2, 2},
    };
    // The frame is the kernel's half-size; for a twin it is the larger of its two kernels'
    // half-sizes. Motion's frame of 4 means a 9×9 kernel.
    for (const auto& Case : Cases) {
        auto Result = BitmapApplyConvolution(Uniform(12, 11, 0xFF646464), Filter(Case.Type));
        for (int32_t Y = 0; Y < 11; ++Y)
            for (int32_t X = 0; X < 12; ++X) {
                const ARGB P = PixelAt(*Result, X, Y);
                if (InFrame(*Result, X, Y, Case.Frame))
                    EXPECT_EQ(P, 0u) << Case.Type << " at " << X << "," << Y;
                else
                    EXPECT_EQ(P >> 24, 0xFFu) << Case.Type << " at " << X << "," << Y;
            }
        if (Case.Type == cftBlur3x3) {
            // Pixel 1,1 lies just inside the blur's frame and keeps the uniform value.
            EXPECT_EQ(PixelAt(*Result, 1, 1), 0xFF646464u);
        }
    }
    // The second pass of a twin reads the first pass's frame as black.
    auto Twin = BitmapApplyConvolution(Uniform(12, 11, 0xFF646464), Filter(cftLaplacian3x3OfGaussian3x3Filter));
    // The pixel beside the frame comes out white, while the centre of the uniform area stays
    // black.
    EXPECT_EQ(PixelAt(*Twin, 1, 5), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*Twin, 5, 5), 0xFF000000u);
}

TEST(ConvolutionFilters, PicturesNoLargerThanTheKernelBecomeTransparent)
{
    for (const auto& [W, H] : {std::pair{2, 10}, std::pair{10, 2}, std::pair{8, 8}}) {
        // Both 2-pixel sides are too small for the 3×3 sharpen kernel, and 8×8 is too small for
        // motion's 9×9 kernel.
        auto Result = BitmapApplyConvolution(Uniform(W, H, 0xFF808080), Filter(W == 8 ? cftMotion : cftSharpen));
        ASSERT_EQ(int32_t(Result->GetWidth()), W);
        for (ARGB P : PixelsOf(*Result))
            EXPECT_EQ(P, 0u);
    }
}

TEST(ConvolutionFilters, KernelsAreNotMirroredAndGradientsCombineTwoSums)
{
    // A bright pixel above the centre: the kernel's top row weighs it.
    auto Source = Uniform(3, 3, 0xFF000000);
    Source->SetPixel(1, 0, 0xFF0A0A0A);
    TDyn2DArray TopOnly{{0, 2, 0}, {0, 0, 0}, {0, 0, 0}};
    // The kernel's top row weighs the row above the centre, so the weight of 2 reaches pixel 1,0
    // directly, without flipping.
    auto Result = BitmapConvolve(std::move(Source), TopOnly, 1.0f, 1.0f);
    EXPECT_EQ(PixelAt(*Result, 1, 1), 0xFF151515u);

    // Sobel: a vertical step of 30 gives sqrt((4*30)^2 + 0) = 120.
    auto Step = FromPixels(3, 3, std::vector<ARGB>(9, 0xFF000000));
    for (int32_t Y = 0; Y < 3; ++Y)
        Step->SetPixel(2, Y, 0xFF1E1E1E);
    auto Sobel = BitmapApplyConvolution(std::move(Step), Filter(cftSobel3x3Filter));
    EXPECT_EQ(PixelAt(*Sobel, 1, 1), 0xFF787878u);
}

TEST(ConvolutionFilters, AKernelThatIsNotOddAndSquareGivesATransparentPicture)
{
    // The three kernels are empty, even-sized 2×2, and non-square 1×3.
    for (const TDyn2DArray& Matrix : {TDyn2DArray{}, TDyn2DArray{{1, 1}, {1, 1}}, TDyn2DArray{{1, 1, 1}}}) {
        for (ARGB P : PixelsOf(*BitmapConvolve(Uniform(5, 5, 0xFF808080), Matrix, 1, 0)))
            EXPECT_EQ(P, 0u);
        for (ARGB P : PixelsOf(*BitmapConvolve2(Uniform(5, 5, 0xFF808080), Matrix, Matrix)))
            EXPECT_EQ(P, 0u);
    }
}

TEST(ConvolutionFilters, ANullFilterReturnsThePictureUnchanged)
{
    auto Source = Uniform(4, 4, 0x80123456);
    TGPBitmap* Same = Source.get();
    // A null filter returns the same bitmap object, with its pixels untouched.
    auto Result = BitmapApplyConvolution(std::move(Source), nullptr);
    EXPECT_EQ(Result.get(), Same);
    EXPECT_EQ(PixelAt(*Result, 0, 0), 0x80123456u);
}

}  // namespace
