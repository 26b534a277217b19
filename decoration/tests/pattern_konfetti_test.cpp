/*
 * Checks the confetti pattern: its new leaves, the sizes rolled in tenths, changes to the leaf
 * count, the colour modes, where a leaf is placed on screen and in output, the cached screen
 * bitmap, how the leaf density follows a blend, and the stream record, including malformed input.
 * The fixture seeds the random generator so leaf positions, sizes and colours repeat from run to
 * run. It registers the pattern kinds so TPatternBasic::Load can rebuild a pattern from its
 * record. TearDown clears the OnDruckModus hook, because a test that sets it would otherwise
 * change how later tests draw.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_konfetti.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr ARGB Red = 0xFFFF0000;

// Scales each leaf size by 10 and requires a whole number within 1e-3, which means it lies on a
// tenth step. The smallest and largest sizes are compared exactly, so the leaf count and the fixed
// seed must make both ends occur.
void ExpectSizesInTenths(const TPatternKonfetti& Konfetti, float Min, float Max)
{
    float Smallest = 1e9f, Largest = 0;
    for (int i = 0; i < Konfetti.BlaettchenMenge(); ++i) {
        const float S = Konfetti.Blatt(i)->Size();
        EXPECT_NEAR(S * 10, std::round(S * 10), 1e-3) << S;
        Smallest = std::min(Smallest, S);
        Largest = std::max(Largest, S);
    }
    EXPECT_FLOAT_EQ(Smallest, Min);
    EXPECT_FLOAT_EQ(Largest, Max);
}

// Writes the pattern and loads it back through the factory, which needs InitPatternKinds to have
// run.
TPatternPtr ReadBack(const TPatternBasic& Pattern)
{
    const QByteArray Data = Written([&](TWriter& W) { Pattern.Write(W); });
    TPatternPtr Back;
    ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    return Back;
}

class PatternKonfetti : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitPatternKinds();
        SetRandSeed(4711);
    }
    void TearDown() override
    {
        OnDruckModus = nullptr;
        DonePatternKinds();
    }
};

TEST_F(PatternKonfetti, NewPatternAndSizes)
{
    TPatternKonfetti Konfetti;
    // A new pattern must have 1000 leaves of size 25, each fully opaque, with a brightness of at
    // least 128 and a relative position in [0, 1) on both axes.
    EXPECT_FALSE(Konfetti.CanPatternFill());
    ASSERT_EQ(Konfetti.BlaettchenMenge(), 1000);
    for (int i = 0; i < Konfetti.BlaettchenMenge(); ++i) {
        const TPatternKonfettiBlatt& Blatt = *Konfetti.Blatt(i);
        ASSERT_EQ(Blatt.Size(), 25);
        ASSERT_EQ(Blatt.Color() >> 24, 0xFFu);
        ASSERT_GE(ARGBBrightness(Blatt.Color()), 128);
        ASSERT_TRUE(Blatt.RelPosX() >= 0 && Blatt.RelPosX() < 1 && Blatt.RelPosY() >= 0 && Blatt.RelPosY() < 1);
    }

    // Tenth steps from the smallest size, never the largest one.
    Konfetti.SetMinGroesse(20);
    Konfetti.SetMaxGroesse(30);
    Konfetti.NeueGroessen();
    ExpectSizesInTenths(Konfetti, 20, 29.9f);
    // Re-rolling after a read-back or a conversion must still give 20 to 29.9, so both limits
    // survive Write, Load and the converting constructor.
    const TPatternPtr Back = ReadBack(Konfetti);
    auto* Read = dynamic_cast<TPatternKonfetti*>(Back.get());
    ASSERT_NE(Read, nullptr);
    Read->NeueGroessen();
    ExpectSizesInTenths(*Read, 20, 29.9f);
    TPatternKonfetti Copy(static_cast<const TPatternBasic&>(*Read));
    Copy.NeueGroessen();
    ExpectSizesInTenths(Copy, 20, 29.9f);

    // A largest size below the smallest gives the smallest.
    Konfetti.SetMaxGroesse(10);
    Konfetti.NeueGroessen();
    ExpectSizesInTenths(Konfetti, 20, 20);
}

TEST_F(PatternKonfetti, LeafCountAndColourModes)
{
    TPatternKonfetti Konfetti;
    // Growing the count from 10 to 12 keeps leaf 9's position and adds leaves at (0, 0). Shrinking
    // the count keeps the very same leaf object at index 4.
    Konfetti.SetBlaettchenMenge(10);
    Konfetti.Blatt(9)->SetRelPosX(0.5f);
    Konfetti.SetBlaettchenMenge(12);
    ASSERT_EQ(Konfetti.BlaettchenMenge(), 12);
    EXPECT_EQ(Konfetti.Blatt(9)->RelPosX(), 0.5f);
    for (const int i : {10, 11}) {
        EXPECT_EQ(Konfetti.Blatt(i)->RelPosX(), 0);
        EXPECT_EQ(Konfetti.Blatt(i)->RelPosY(), 0);
    }
    const TPatternKonfettiBlatt* Fifth = Konfetti.Blatt(4);
    Konfetti.SetBlaettchenMenge(5);
    ASSERT_EQ(Konfetti.BlaettchenMenge(), 5);
    EXPECT_EQ(Konfetti.Blatt(4), Fifth);

    // In the single-colour mode every leaf takes the fixed colour this new pattern starts with.
    Konfetti.SetFarben(pkfEinfarbig);
    Konfetti.Faerben();
    EXPECT_EQ(Konfetti.Blatt(0)->Color(), 0xFFFFD700u);
    Konfetti.SetFarben(pkfAuswahl);
    // The list is emptied first, so the added colour is the only choice and every leaf must take
    // it.
    Konfetti.FarbenAnzahl(0);
    Konfetti.FarbeAdd(0xFF123456);
    Konfetti.Faerben();
    EXPECT_EQ(Konfetti.Blatt(3)->Color(), 0xFF123456u);
    // An empty list falls back to the fixed colour.
    Konfetti.FarbeDelete(0);
    Konfetti.Faerben();
    EXPECT_EQ(Konfetti.Blatt(3)->Color(), 0xFFFFD700u);
}

// One red leaf of 30 at (0, 0), kept wholly inside: centred 15 from the
// edges, from the screen bitmap and drawn directly for output alike.
TEST_F(PatternKonfetti, LeafPlacementOnScreenAndInOutput)
{
    TPatternKonfetti Konfetti;
    Konfetti.SetBlaettchenMenge(1);
    Konfetti.SetFarben(pkfEinfarbig);
    Konfetti.SetFarbeFest(Red);
    Konfetti.Faerben();
    Konfetti.SetMinGroesse(30);
    Konfetti.SetMaxGroesse(30);
    Konfetti.NeueGroessen();
    Konfetti.Blatt(0)->SetRelPosX(0);
    Konfetti.Blatt(0)->SetRelPosY(0);
    ASSERT_TRUE(Konfetti.Vollstaendig());
    for (const bool Output : {false, true}) {
        SCOPED_TRACE(Output ? "output" : "screen");
        // The hook's result selects the path: false draws through the cached screen bitmap and
        // true draws directly, and both must place the leaf the same way.
        OnDruckModus = [Output] { return Output; };
        // One unit a pixel: a tenth of a millimetre at 254 dpi.
        TGPBitmap Bitmap(1000, 500);
        Bitmap.SetResolution(254, 254);
        const TGPBitmap& B = Bitmap;
        {
            TMyGraphics G(&Bitmap);
            Konfetti.Draw(G, {0, 0, 1000, 500});
        }
        // A leaf of 30 kept inside spans 0 to 30 on both axes, so (15, 15) is red while x 32 and y
        // 32 lie beyond it.
        EXPECT_EQ(PixelAt(B, 15, 15), Red);
        EXPECT_EQ(AlphaAt(B, 15, 32), 0);
        EXPECT_EQ(AlphaAt(B, 32, 15), 0);
        if (!Output) {
            // The screen path caches a bitmap as wide as the 1000-unit target.
            EXPECT_EQ(Konfetti.CachedBitmap()->GetWidth(), 1000u);
        }
    }
    OnDruckModus = nullptr;
    Konfetti.SetVollstaendig(false);
    // With Vollstaendig off the leaf is not pulled inside, and the probe at (2, 2) only checks
    // that the corner is still painted.
    const auto B = Render(100, 100, [&](TMyGraphics& G) { Konfetti.Draw(G, {0, 0, 100, 100}); });
    EXPECT_EQ(PixelAt(*B, 2, 2), Red);
}

TEST_F(PatternKonfetti, ScreenBitmapFollowsTheSize)
{
    TPatternKonfetti Konfetti;
    TGPBitmap Target(400, 400);
    TMyGraphics G(&Target);
    Konfetti.Draw(G, {0, 0, 300, 200});
    const TGPBitmap* First = Konfetti.CachedBitmap();
    ASSERT_NE(First, nullptr);
    const uint32_t Width = First->GetWidth();
    // One unit is 0.003937 inch, about 1/254, so the cache width is units × 0.003937 × dpi. At 96
    // dpi, for example, 300 units give 113.39, which rounds to 113.
    EXPECT_EQ(Width, uint32_t(std::lround(300 * 0.003937 * G.GetDpiX())));
    // Moving the rectangle at the same size reuses the cache; changing the width from 300 to 350
    // makes a new one.
    Konfetti.Draw(G, {50, 50, 300, 200});
    EXPECT_EQ(Konfetti.CachedBitmap(), First);
    Konfetti.Draw(G, {0, 0, 350, 200});
    ASSERT_NE(Konfetti.CachedBitmap(), nullptr);
    EXPECT_NE(Konfetti.CachedBitmap()->GetWidth(), Width);
    // Re-rolled leaves drop it; plain settings keep it.
    Konfetti.SetFarbeFest(Red);
    EXPECT_NE(Konfetti.CachedBitmap(), nullptr);
    Konfetti.Verteilen();
    EXPECT_EQ(Konfetti.CachedBitmap(), nullptr);
}

// The density map runs from black at colour 1 to white at colour 2.
TEST_F(PatternKonfetti, DensityFollowsTheBlend)
{
    TPatternKonfetti Konfetti;
    // Counts the leaves above and below relative y 0.5. With an even spread the two counts of 1000
    // must lie within 120 of each other.
    const auto Halves = [&] {
        int Low = 0, High = 0;
        for (int i = 0; i < Konfetti.BlaettchenMenge(); ++i)
            (Konfetti.Blatt(i)->RelPosY() < 0.5f ? Low : High) += 1;
        return std::pair{Low, High};
    };
    const auto [EvenLow, EvenHigh] = Halves();
    EXPECT_NEAR(EvenLow, EvenHigh, 120);
    Konfetti.SetVerteilMuster(bfVert);
    Konfetti.Verteilen();
    const auto [Low, High] = Halves();
    // Along bfVert more than twice as many leaves fall in the lower half, and the inverse flag
    // reverses this.
    EXPECT_GT(High, 2 * Low);
    Konfetti.SetVerteilInverse(true);
    Konfetti.Verteilen();
    const auto [InvLow, InvHigh] = Halves();
    EXPECT_GT(InvLow, 2 * InvHigh);
}

TEST_F(PatternKonfetti, RecordAndFactory)
{
    TPatternKonfetti Konfetti;
    Konfetti.SetBlaettchenMenge(3);
    Konfetti.SetVerteilMuster(bfCircular);
    Konfetti.SetFarben(pkfAuswahl);
    Konfetti.SetFarbenZufall(rcrDark);
    Konfetti.SetVollstaendig(false);
    const TPatternPtr Back = ReadBack(Konfetti);
    const auto* Read = dynamic_cast<const TPatternKonfetti*>(Back.get());
    ASSERT_NE(Read, nullptr);
    ASSERT_EQ(Read->BlaettchenMenge(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Read->Blatt(i)->RelPosX(), Konfetti.Blatt(i)->RelPosX());
        EXPECT_EQ(Read->Blatt(i)->Color(), Konfetti.Blatt(i)->Color());
    }
    EXPECT_EQ(Read->VerteilMuster(), bfCircular);
    EXPECT_EQ(Read->Farben(), pkfAuswahl);
    EXPECT_EQ(Read->FarbenZufall(), rcrDark);
    EXPECT_EQ(Read->FarbenListe(), Konfetti.FarbenListe());
    EXPECT_FALSE(Read->Vollstaendig());
    // Cloning through the base must keep the confetti type.
    EXPECT_NE(dynamic_cast<const TPatternKonfetti*>(Read->Clone().get()), nullptr);

    // A leaf count beyond the bytes left, and a colour mode out of range.
    const QByteArray Data = Written([&](TWriter& W) { Konfetti.Write(W); });
    // The leaf count starts after the type integer and the boolean. It is written as a one-byte
    // integer tag followed by its value, so raising that value from 3 to 100 claims more leaves
    // than there are bytes.
    const int CountAt = int(Written([](TWriter& W) {
                                W.WriteInteger(int32_t(ptKonfetti));
                                W.WriteBoolean(false);
                            }).size());
    ASSERT_EQ(Data[CountAt], char(vaInt8));
    QByteArray Count = Data;
    Count[CountAt + 1] = char(100);
    EXPECT_THROW(ReadFrom(Count, [](TReader& R) { TPatternBasic::Load(R); }), Exception);
    QByteArray Mode = Data;
    // Subtracting the length of everything from the mode onward from the total size, with the -1
    // and +1 cancelling, gives the offset of the mode's tag. For a tail of T bytes, ModeAt is size
    // - T, and ModeAt + 1 is the value byte, which is set to 3, outside the colour modes.
    const int ModeAt = Data.size() - 1 - int(Written([&](TWriter& W) {
                                             W.WriteInteger(int32_t(pkfAuswahl));
                                             W.WriteInteger(Konfetti.FarbeFest());
                                             WriteGPColors(W, Konfetti.FarbenListe());
                                             W.WriteInteger(int32_t(rcrDark));
                                             W.WriteBoolean(false);
                                             W.WriteFloat(25);
                                             W.WriteFloat(25);
                                             W.WriteBoolean(false);
                                         }).size()) + 1;
    ASSERT_EQ(Mode[ModeAt + 1], char(pkfAuswahl));
    Mode[ModeAt + 1] = char(3);
    EXPECT_THROW(ReadFrom(Mode, [](TReader& R) { TPatternBasic::Load(R); }), Exception);
}

}  // namespace
