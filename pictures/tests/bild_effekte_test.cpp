// What the effects do to pictures.

#include "pictures/bild_effekte.h"

#include "drawing/gp_shared.h"
#include "pictures/image_infos.h"
#include "pictures/tests/pixel_test_helpers.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace pixel_tests;

namespace {

// Fixture for effects that need the shared drawing and effect state: SetUp starts both, TearDown
// stops them in the opposite order, and Chain serves as the parent of every filter the tests
// build.
class Effekte : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGPShared();
        InitBildEffekte();
    }
    void TearDown() override
    {
        DoneBildEffekte();
        DoneGPShared();
    }
    TImageInfos Chain;
};

// ARGB keeps alpha in bits 24–31, red in 16–23, green in 8–15 and blue in 0–7; each helper shifts
// its channel down, and the cast to uint8_t drops the higher bits.
uint8_t Red(ARGB C)
{
    return uint8_t(C >> 16);
}
uint8_t Green(ARGB C)
{
    return uint8_t(C >> 8);
}
uint8_t Blue(ARGB C)
{
    return uint8_t(C);
}
uint8_t Alpha(ARGB C)
{
    return uint8_t(C >> 24);
}

}  // namespace

// The expected rows fit these mappings of strength s, each truncated: sepia 127·s/100, split blur
// 30·s/100, noise 511·s/100, triangle 1 + 30·s/100, posterize 1 + 255·s/100 and solarise 255 −
// 255·s/100, so s = 150 gives solarise 255 − 382 = −127. Negative strengths act as 0, while
// strengths above 100 are not capped.
TEST(BildEffektArgument, StrengthInPercentMapsOntoEachOperationsRange)
{
    struct TCase {
        int32_t Staerke;
        int32_t Sepia, SplitBlur, Noise, Triangle, Posterize, Solarise;
    };
    const TCase cases[] = {
        {100, 127, 30, 511, 31, 256, 0},
        {0, 0, 0, 0, 1, 1, 255},
        {-5, 0, 0, 0, 1, 1, 255},
        {50, 63, 15, 255, 16, 128, 128},
        {150, 190, 45, 766, 46, 383, -127},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Staerke);
        EXPECT_EQ(BildEffektArgument(1, c.Staerke), c.Sepia);
        EXPECT_EQ(BildEffektArgument(2, c.Staerke), c.Sepia);
        // Kinds 4, 5 and 8 share the split-blur range; each failure message also names the kind.
        for (uint8_t kind : {4, 5, 8})
            EXPECT_EQ(BildEffektArgument(kind, c.Staerke), c.SplitBlur) << int(kind);
        for (uint8_t kind : {6, 7, 12})
            EXPECT_EQ(BildEffektArgument(kind, c.Staerke), c.Noise) << int(kind);
        for (uint8_t kind : {9, 10, 11})
            EXPECT_EQ(BildEffektArgument(kind, c.Staerke), c.Triangle) << int(kind);
        EXPECT_EQ(BildEffektArgument(13, c.Staerke), c.Posterize);
        EXPECT_EQ(BildEffektArgument(14, c.Staerke), c.Solarise);
    }
    // Strengths beyond any stored value do not overflow.
    EXPECT_EQ(BildEffektArgument(6, INT32_MAX), INT32_MAX - 1);
}

TEST(BildEffekt, OlderKindsChangeThePictureInPlace)
{
    // Sepia mono on black: green = A, red = 2A (at most 255).
    auto bitmap = Uniform(4, 4, 0xFF000000);
    // The pointer is kept to show that the returned bitmap is the very object passed in.
    TGPBitmap* passed = bitmap.get();
    bitmap = ApplyBildEffekt(1, std::move(bitmap), 150);
    EXPECT_EQ(bitmap.get(), passed);
    // Strength 150 gives sepia argument 190 per the table above: green 190 (0xBE), red 380 capped
    // at 0xFF, blue 0.
    EXPECT_EQ(PixelAt(*bitmap, 1, 1), 0xFFFFBE00u);  // green 190

    // Posterize at full strength: steps of 256.
    bitmap = ApplyBildEffekt(13, Uniform(3, 3, 0xFF8C6410), 100);
    // Argument 256: red 0x8C (140) comes out 0xFF, while green 0x64 (100) and blue 0x10 (16) come
    // out 0.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0xFFFF0000u);
    // Solarise at strength 0 inverts nothing; at 100 everything not black.
    bitmap = ApplyBildEffekt(14, Uniform(2, 2, 0xFF102030), 0);
    // Strength 0 gives solarise argument 255, and 0x10, 0x20 and 0x30 stay as they are.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0xFF102030u);
    bitmap = ApplyBildEffekt(14, std::move(bitmap), 100);
    // Strength 100 gives argument 0: each channel becomes 255 minus itself, 0x10→0xEF, 0x20→0xDF,
    // 0x30→0xCF, with alpha kept.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0xFFEFDFCFu);
    // Other kinds leave the picture alone.
    bitmap = ApplyBildEffekt(15, std::move(bitmap), 100);
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0xFFEFDFCFu);
}

TEST_F(Effekte, NeutralParametersReturnThePictureUntouched)
{
    // Each effect gets a fresh 9 × 7 copy of these pixels, so an effect that did change something
    // could not spoil the next case.
    const std::vector<ARGB> photo = PixelsOf(*Photo(9, 7));
    std::vector<std::unique_ptr<TBildFilterBasis>> neutral;
    neutral.push_back(std::make_unique<TBF_Helligkeit>(&Chain));
    neutral.push_back(std::make_unique<TBF_Deckungsgrad>(&Chain));
    neutral.push_back(std::make_unique<TBF_Farben>(&Chain));
    // Replacing grey with the same grey keeps the picture even at threshold 255.
    auto substitution = std::make_unique<TBF_ColorSubstitution>(&Chain);
    substitution->SetSourceColor(0xFF808080);
    substitution->SetNewColor(0xFF808080);
    substitution->SetSchwellwert(255);
    neutral.push_back(std::move(substitution));
    for (const auto& effekt : neutral) {
        SCOPED_TRACE(int(effekt->FilterTyp()));
        auto bitmap = FromPixels(9, 7, photo);
        TGPBitmap* passed = bitmap.get();
        bitmap = effekt->Apply(std::move(bitmap));
        // Neutral means both: the same bitmap object comes back and every pixel is equal.
        EXPECT_EQ(bitmap.get(), passed);
        EXPECT_EQ(PixelsOf(*bitmap), photo);
    }
}

TEST_F(Effekte, BrightnessContrastAndOpacityWorkInPlace)
{
    TBF_Helligkeit helligkeit(&Chain);
    helligkeit.SetHelligkeit(20);
    auto bitmap = helligkeit.Apply(Uniform(2, 2, 0x80102030));
    // Brightness 20 adds 0x14 to each colour channel (0x10→0x24, 0x20→0x34, 0x30→0x44) and keeps
    // alpha 0x80.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0x80243444u);

    TBF_Deckungsgrad deckung(&Chain);
    deckung.SetDeckungsgrad(100);
    bitmap = deckung.Apply(std::move(bitmap));
    // Opacity 100 replaces the earlier alpha 0x80 (128) with 100.
    EXPECT_EQ(Alpha(PixelAt(*bitmap, 1, 1)), 100);
}

TEST_F(Effekte, ColoursMakeANewPictureThroughTheMatrix)
{
    TBF_Farben farben(&Chain);
    farben.SetGraustufen(true);
    auto bitmap = Uniform(3, 2, 0xFF00FF00);
    TGPBitmap* passed = bitmap.get();
    bitmap = farben.Apply(std::move(bitmap));
    // Unlike brightness, the colour matrix hands back a different bitmap object.
    EXPECT_NE(bitmap.get(), passed);
    // Equal red, green and blue at the bottom-right corner show that the result is grey.
    const ARGB c = PixelAt(*bitmap, 2, 1);
    EXPECT_EQ(Red(c), Green(c));
    EXPECT_EQ(Green(c), Blue(c));
    // 0.59 green, a touch more saturated by 256/255 (still grey).
    EXPECT_NEAR(int(Green(c)), 150, 1);

    // A red share of 255 adds full red; the saturation of 256/255 comes with it.
    TBF_Farben rot(&Chain);
    rot.SetAnteilRot(255);
    bitmap = rot.Apply(Uniform(1, 1, 0xFF000000));
    // On black only the red share shows: red reaches 255 and green stays 0.
    EXPECT_EQ(Red(PixelAt(*bitmap, 0, 0)), 255);
    EXPECT_EQ(Green(PixelAt(*bitmap, 0, 0)), 0);
}

TEST_F(Effekte, TransparencyTakesTheCornerColourWithinTheThreshold)
{
    // Bottom-right is white; threshold 4 reaches down to 251.
    const std::vector<ARGB> pixels = {0xFFFBFBFB, 0xFFFFFDFB, 0xFFFAFFFF, 0xFF000000, 0xFFFCFFFE, 0xFFFFFFFF};
    TBF_Transparenz transparenz(&Chain);
    auto bitmap = transparenz.Apply(FromPixels(3, 2, pixels));
    // Alphas of the six pixels in row order: 0xFAFFFF fails because red 250 is below 251, and
    // black is far away; all others lie within 251–255 on every channel.
    const std::vector<uint8_t> alpha = {0, 0, 255, 255, 0, 0};
    // Index i is column i % 3 of row i / 3 in the 3 × 2 picture.
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(Alpha(PixelAt(*bitmap, int32_t(i % 3), int32_t(i / 3))), alpha[i]) << i;

    // A fixed colour, threshold 0: that colour alone.
    transparenz.SetTransAuto(false);
    transparenz.SetTransColor(0xFF000000);
    transparenz.SetTransSchwelle(0);
    bitmap = transparenz.Apply(FromPixels(3, 2, pixels));
    // (0, 1) is the black pixel, now clear; the white (2, 1) stays opaque.
    EXPECT_EQ(Alpha(PixelAt(*bitmap, 0, 1)), 0);
    EXPECT_EQ(Alpha(PixelAt(*bitmap, 2, 1)), 255);
}

TEST(ColorRange, BoundsAreOpaqueAndClampedToTheChannels)
{
    ARGB lower = 0, upper = 0;
    ColorRange(0x40FE0380, 4, lower, upper);
    // Threshold 4 around red 0xFE, green 0x03 and blue 0x80 gives red 0xFA–0xFF, green 0x00–0x07
    // and blue 0x7C–0x84. Both ends are clamped to a channel, and alpha is set to 0xFF.
    EXPECT_EQ(lower, 0xFFFA007Cu);
    EXPECT_EQ(upper, 0xFFFF0784u);
    ColorRange(0x40FE0380, 0, lower, upper);
    // At threshold 0 both bounds are the colour itself, its alpha 0x40 included.
    EXPECT_EQ(lower, 0x40FE0380u);
    EXPECT_EQ(upper, 0x40FE0380u);
    ColorRange(0xFF102030, INT32_MAX, lower, upper);
    // The largest threshold spans every channel without wrapping.
    EXPECT_EQ(lower, 0xFF000000u);
    EXPECT_EQ(upper, 0xFFFFFFFFu);
}

TEST_F(Effekte, MorphologyOpensAndCloses)
{
    TBF_DilateAndErode morph(&Chain);
    // One bright pixel in the dark: opening removes it, dilation spreads it.
    auto dot = [](ARGB Ground, ARGB Dot) {
        // A 7 × 7 ground with one differing pixel in the middle at (3, 3).
        auto bitmap = Uniform(7, 7, Ground);
        bitmap->SetPixel(3, 3, Dot);
        return bitmap;
    };
    morph.SetMorphology(TBF_DilateAndErode::Open);
    EXPECT_EQ(PixelAt(*morph.Apply(dot(0xFF000000, 0xFFFFFFFF)), 3, 3), 0xFF000000u);
    morph.SetMorphology(TBF_DilateAndErode::Dilatation);
    // (2, 2) is a diagonal neighbour of the dot, so dilation reaches diagonals.
    EXPECT_EQ(PixelAt(*morph.Apply(dot(0xFF000000, 0xFFFFFFFF)), 2, 2), 0xFFFFFFFFu);
    // One dark pixel in the bright: closing fills it, erosion spreads it.
    morph.SetMorphology(TBF_DilateAndErode::Closed);
    EXPECT_EQ(PixelAt(*morph.Apply(dot(0xFFFFFFFF, 0xFF000000)), 3, 3), 0xFFFFFFFFu);
    morph.SetMorphology(TBF_DilateAndErode::Erosion);
    EXPECT_EQ(PixelAt(*morph.Apply(dot(0xFFFFFFFF, 0xFF000000)), 4, 4), 0xFF000000u);
}

TEST_F(Effekte, KernelFiltersWithoutACatalogueFilterLeaveThePicture)
{
    TBF_Blur blur(&Chain);
    EXPECT_EQ(blur.FilterType(), cftBlur3x3);
    ASSERT_NE(blur.Filter(), nullptr);
    // cftNone drops the catalogue filter, and Apply then returns the bitmap it was given.
    blur.SetFilterType(cftNone);
    EXPECT_EQ(blur.Filter(), nullptr);
    auto bitmap = Uniform(5, 5, 0xFF646464);
    TGPBitmap* passed = bitmap.get();
    bitmap = blur.Apply(std::move(bitmap));
    EXPECT_EQ(bitmap.get(), passed);

    // With its filter: the catalogue's blur, a one-pixel transparent frame.
    blur.SetFilterType(cftBlur3x3);
    bitmap = blur.Apply(std::move(bitmap));
    EXPECT_EQ(PixelAt(*bitmap, 2, 2), 0xFF646464u);
    // The uniform grey inside stays the same; the corner pixel becomes 0, alpha included.
    EXPECT_EQ(PixelAt(*bitmap, 0, 0), 0u);
}

TEST_F(Effekte, ReliefAndGaussianBlurFallBackToTheOlderEffects)
{
    const auto photo = Photo(12, 9);
    TBF_Emboss emboss(&Chain);
    EXPECT_EQ(emboss.Filter(), nullptr);
    auto expected = CopyBitmap(*photo);
    // Without a catalogue filter, emboss must equal the older BitmapEmboss run on a copy of the
    // same photo.
    BitmapEmboss(*expected);
    EXPECT_EQ(PixelsOf(*emboss.Apply(CopyBitmap(*photo))), PixelsOf(*expected));

    TBF_GaussianBlur gauss(&Chain, 20);
    expected = CopyBitmap(*photo);
    // 6 = 30 × 20 / 100, the split-blur mapping of strength 20 from the first test.
    BitmapSplitBlurRepeat(*expected, 6);
    EXPECT_EQ(PixelsOf(*gauss.Apply(CopyBitmap(*photo))), PixelsOf(*expected));

    // A catalogue type replaces them; none takes them back.
    gauss.SetFilterType(cftGaussian3x3);
    // The filter is the catalogue's own object, not a copy.
    EXPECT_EQ(gauss.Filter(), ConvolutionFilters().GetFilter(cftGaussian3x3));
    EXPECT_EQ(PixelAt(*gauss.Apply(CopyBitmap(*photo)), 0, 0), 0u);
    gauss.SetFilterType(cftNone);
    EXPECT_EQ(gauss.Filter(), nullptr);
}

TEST_F(Effekte, EveryKindIsMadeWithItsDefaultsAndCopiesItself)
{
    // Each kind from bft_Helligkeit through bft_AbstractColors must be creatable, report its kind
    // and keep the parent it was given.
    for (int32_t typ = bft_Helligkeit; typ <= bft_AbstractColors; ++typ) {
        SCOPED_TRACE(typ);
        const std::unique_ptr<TBildFilterBasis> effekt = CreateEffekt(typ, &Chain);
        ASSERT_NE(effekt, nullptr);
        EXPECT_EQ(effekt->FilterTyp(), typ);
        EXPECT_EQ(effekt->Parent(), &Chain);
        const std::unique_ptr<TBildFilterBasis> clone = effekt->Clone();
        EXPECT_EQ(clone->FilterTyp(), typ);
        EXPECT_EQ(clone->Parent(), &Chain);
        const TBildFilterBasis& original = *effekt;
        const TBildFilterBasis& copy = *clone;
        // typeid on the dereferenced objects compares their dynamic types, so the clone must be
        // the same class and not just a TBildFilterBasis.
        EXPECT_TRUE(typeid(copy) == typeid(original));
        // Every effect works on a small picture and hands one back.
        EXPECT_NE(effekt->Apply(Photo(16, 12)), nullptr);
    }
    // The older kinds take a strength.
    const TEffektMaker* maker = EffektMaker(bft_Posterize);
    ASSERT_NE(maker, nullptr);
    // CreateStaerke is empty for kinds that take no strength, so it is tested before the call.
    ASSERT_TRUE(maker->CreateStaerke);
    const auto posterize = maker->CreateStaerke(&Chain, 40);
    EXPECT_EQ(dynamic_cast<TBF_Posterize&>(*posterize).Staerke(), 40);
    EXPECT_FALSE(EffektMaker(bft_Emboss)->CreateStaerke);
    EXPECT_TRUE(EffektMaker(bft_GaussianBlur)->CreateStaerke);
}

TEST_F(Effekte, CopiesKeepTheParametersAndTheCatalogueFilter)
{
    TBF_StainedGlass glass(&Chain);
    glass.SetBlockSize(12);
    glass.SetBlockFactor(1.5);
    glass.SetEdgeColor(0xFF112233);
    const auto copy = glass.Clone();
    // dynamic_cast on a reference throws if the copy has another class, which fails the test.
    const auto& g = dynamic_cast<const TBF_StainedGlass&>(*copy);
    EXPECT_EQ(g.BlockSize(), 12);
    EXPECT_EQ(g.BlockFactor(), 1.5);
    EXPECT_EQ(g.EdgeColor(), 0xFF112233u);

    TBF_Motion motion(&Chain);
    motion.SetFilterType(cftMotionRightToLeft);
    const auto motionCopy = motion.Clone();
    // The copy shares the catalogue filter object rather than holding its own.
    EXPECT_EQ(dynamic_cast<const TBF_Motion&>(*motionCopy).Filter(), motion.Filter());
}
