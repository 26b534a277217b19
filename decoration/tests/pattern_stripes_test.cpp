/*
 * Tests two patterns. The first lays its stripe list out as parallel bands at an angle, each
 * stripe adding its size and gap. The second paints threads into a tile bitmap and repeats it.
 * Stripe tests check band positions for several angles, list order, common sizes and gaps, where a
 * turned walk starts, cases that make no progress and paint nothing, and records, including a
 * damaged count and a negative size. Thread tests check the colour list's move, get and delete
 * edge cases, the tile's size and pixels, when no tile is built, and how copies and read-back
 * patterns treat the tile.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_stripes.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;

void SetOneColour(TPatternFill& Fill, ARGB Color)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    Fill.AddColor(Color);
}

// A new TPatternStripes already holds a stripe at index 0. Only its fill is replaced, with solid
// red, so probes can test for exactly Red.
std::unique_ptr<TPatternStripes> RedStripes()
{
    auto Stripes = std::make_unique<TPatternStripes>();
    SetOneColour(Stripes->GetStripe(0)->Fill(), Red);
    return Stripes;
}

// Draws over the whole W x H bitmap, so every pixel the pattern leaves alone stays transparent.
std::unique_ptr<TGPBitmap> Paint(TPatternBasic& Pattern, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& G) { Pattern.Draw(G, MakeRectF(0, 0, float(W), float(H))); });
}

TEST(PatternStripes, AnglesTakeTheirPaths)
{
    struct Probe {
        int X, Y;
        bool Stripe;
    };
    struct Case {
        float Angle;
        std::vector<Probe> Probes;
    } Cases[] = {
        // Bands 11 wide every 20 along (sin 45, cos 45), from the corner.
        {45, {{2, 2, true}, {18, 18, true}, {32, 32, true}, {11, 11, false}, {25, 25, false}}},
        {0, {{50, 5, true}, {50, 25, true}, {50, 15, false}}},
        {90, {{5, 50, true}, {25, 50, true}, {16, 50, false}}},
        {0.001f, {{50, 5, true}, {50, 25, true}, {50, 15, false}}},
    };
    // Each case starts from a fresh pattern, so only the angle differs between cases.
    for (const Case& C : Cases) {
        auto Stripes = RedStripes();
        Stripes->SetAngle(C.Angle);
        const auto B = Paint(*Stripes, 200, 200);
        for (const Probe& P : C.Probes)
            EXPECT_EQ(PixelAt(*B, P.X, P.Y) == Red, P.Stripe) << C.Angle << ": " << P.X << "," << P.Y;
    }
}

// The list is drawn in order and then starts again from its first stripe, so the third band is red
// once more.
TEST(PatternStripes, ListOrderAndCommonSizes)
{
    auto Stripes = RedStripes();
    auto Second = std::make_unique<TPatternStripe>();
    SetOneColour(Second->Fill(), Green);
    Second->SetSize(30);
    Stripes->AddStripe(std::move(Second));
    Stripes->SetAngle(0);
    auto B = Paint(*Stripes, 100, 100);
    // Red 0..11, green 20..51, red 60..71.
    EXPECT_EQ(PixelAt(*B, 50, 5), Red);
    EXPECT_EQ(PixelAt(*B, 50, 45), Green);
    EXPECT_EQ(PixelAt(*B, 50, 65), Red);

    // With common sizes and gaps, each stripe is 10 wide and each gap 5. The layout is red 0..10,
    // green 15..25, red 30..40, so row 20 is green and row 35 is red.
    Stripes->SetSameSizes(true);
    Stripes->SetSameGaps(true);
    Stripes->SetStripeGap(5);
    B = Paint(*Stripes, 100, 100);
    // Every stripe 10 wide and 5 apart: red, green, red.
    EXPECT_EQ(PixelAt(*B, 50, 20), Green);
    EXPECT_EQ(PixelAt(*B, 50, 35), Red);
}

TEST(PatternStripes, TurnedWalkStartsWithTheFirstStripe)
{
    // On 500 x 100 at 45 degrees the rectangle begins 42.8 along the walk:
    // tries at 10 and 30 (bands 0 .. 21, 20 .. 41) come before the first
    // red stripe (40 .. 61); green follows at 70 .. 91.
    auto Stripes = RedStripes();
    // Both stripes are 20 wide here, which makes the bands in the walk described above easy to
    // follow.
    Stripes->GetStripe(0)->SetSize(20);
    auto Second = std::make_unique<TPatternStripe>();
    SetOneColour(Second->Fill(), Green);
    Second->SetSize(20);
    Stripes->AddStripe(std::move(Second));
    const auto B = Paint(*Stripes, 500, 100);
    // (2, 2) and (16, 16) check the top-left corner: red at (2, 2) shows the walk starts with
    // stripe 0 even though earlier positions fall outside the rectangle, and (16, 16) lies in a
    // gap.
    EXPECT_EQ(PixelAt(*B, 2, 2), Red);
    EXPECT_EQ(PixelAt(*B, 16, 16), 0u);
    EXPECT_EQ(PixelAt(*B, 26, 26), Green);
}

// A stripe with zero size and zero gap never advances the walk, so nothing must be painted,
// whether the bands are straight or turned.
TEST(PatternStripes, NothingWithoutProgress)
{
    auto Stripes = RedStripes();
    Stripes->GetStripe(0)->SetSize(0);
    Stripes->GetStripe(0)->SetGap(0);
    for (const float Angle : {0.0f, 90.0f, 30.0f}) {
        Stripes->SetAngle(Angle);
        EXPECT_TRUE(AllTransparent(*Paint(*Stripes, 50, 50))) << Angle;
    }
    // With no stripe left in the list, nothing is painted either.
    Stripes->DeleteStripe(0);
    EXPECT_TRUE(AllTransparent(*Paint(*Stripes, 50, 50)));
    // An empty rectangle ends the turned walk at once.
    auto Other = RedStripes();
    Other->SetAngle(30);
    EXPECT_TRUE(AllTransparent(*Render(50, 50, [&](TMyGraphics& G) { Other->Draw(G, MakeRectF(10, 10, 0, 0)); })));
}

// Load must consume the whole record and rebuild two stripes, and both the reread pattern and a
// clone must write identical bytes.
TEST(PatternStripes, RecordCopyAndFactory)
{
    InitPatternKinds();
    auto Stripes = RedStripes();
    Stripes->AddStripe(std::make_unique<TPatternStripe>());
    Stripes->GetStripe(1)->SetGap(3);
    Stripes->SetAngle(-22.5f);
    Stripes->SetSameGaps(true);
    const QByteArray Data = Written([&](TWriter& W) { Stripes->Write(W); });
    TPatternPtr Back;
    EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
    ASSERT_EQ(Back->PatternType(), ptStripes);
    EXPECT_EQ(static_cast<TPatternStripes&>(*Back).Count(), 2);
    EXPECT_EQ(Written([&](TWriter& W) { Back->Write(W); }), Data);
    EXPECT_EQ(Written([&](TWriter& W) { Stripes->Clone()->Write(W); }), Data);

    // Counts past the end and negative widths are read errors.
    QByteArray Damaged = Data;
    ASSERT_EQ(Damaged[4], 2);  // the count after kind and flag
    // A count of 100 promises stripes past the end of the data, and reading must throw EReadError.
    Damaged[4] = 100;
    EXPECT_THROW(ReadFrom(Damaged, [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
    // A single stripe record with size -1 is read through TPatternStripe's reader constructor,
    // which must reject it.
    TPatternStripe Negative;
    Negative.SetSize(-1);
    EXPECT_THROW(ReadFrom(Written([&](TWriter& W) { Negative.Write(W); }), [](TReader& R) { TPatternStripe S(R); }),
                 EReadError);
    DonePatternKinds();
}

// A new TPatternThreads holds one colour, which is deleted first so the list is exactly A, B, C,
// D. MoveFarbe takes the item out and inserts it at To: 0 -> 2 gives B, C, A, D. A To equal to the
// count, or a From of -1, leaves the order unchanged.
TEST(PatternThreads, ColourList)
{
    constexpr ARGB A = 1, B = 2, C = 3, D = 4;
    struct Case {
        int From, To;
        std::vector<ARGB> Expected;
    } Cases[] = {{0, 2, {B, C, A, D}}, {2, 0, {C, A, B, D}}, {0, 4, {A, B, C, D}}, {-1, 0, {A, B, C, D}}};
    for (const Case& K : Cases) {
        TPatternThreads Threads;
        Threads.DeleteFarbe(0);
        for (const ARGB Color : {A, B, C, D})
            Threads.AddFarbe(Color);
        Threads.MoveFarbe(K.From, K.To);
        std::vector<ARGB> Got;
        for (int i = 0; i < Threads.FarbenAnzahl(); ++i)
            Got.push_back(Threads.GetFarbe(i));
        EXPECT_EQ(Got, K.Expected) << K.From << "->" << K.To;
    }
    TPatternThreads Threads;
    // An index outside the list returns 0x00FFFFFF instead of failing. SetFarbe at 1 and
    // DeleteFarbe at 3, both out of range, leave the count at 1.
    EXPECT_EQ(Threads.GetFarbe(-1), 0x00FFFFFFu);
    EXPECT_EQ(Threads.GetFarbe(1), 0x00FFFFFFu);
    Threads.SetFarbe(1, 5);
    Threads.DeleteFarbe(3);
    EXPECT_EQ(Threads.FarbenAnzahl(), 1);
}

TEST(PatternThreads, TileSizeAndPixels)
{
    TPatternThreads Threads;
    ASSERT_NE(Threads.Tile(), nullptr);
    EXPECT_EQ(Threads.Tile()->GetWidth(), 256u);
    EXPECT_EQ(Threads.Tile()->GetHeight(), 256u);
    // Every thread pixel is the thread colour, translucent.
    int Painted = 0;
    // Every pixel with any alpha must have the RGB 0x008000 and be translucent. More than 1000
    // such pixels shows the threads were drawn.
    for (int Y = 0; Y < 256; ++Y)
        for (int X = 0; X < 256; ++X) {
            const ARGB P = PixelAt(*Threads.Tile(), X, Y);
            if (P >> 24 == 0)
                continue;
            ++Painted;
            EXPECT_EQ(P & 0x00FFFFFF, 0x008000u);
            EXPECT_LT(P >> 24, 255u);
        }
    EXPECT_GT(Painted, 1000);

    // The brush repeats the tile from the world origin.
    const auto B = Render(300, 20, [&](TMyGraphics& G) { Threads.Draw(G, MakeRectF(10, 0, 290, 20)); });
    for (const int X : {20, 100, 270})
        EXPECT_COLOUR(PixelAt(*B, X, 7), PixelAt(*Threads.Tile(), X % 256, 7), 2);

    // A pattern size of 100000 with Bezier threads still gives a 1024-wide tile.
    Threads.SetPatternSize(100000);
    Threads.SetBezier(true);
    Threads.CreateTexture();
    EXPECT_EQ(Threads.Tile()->GetWidth(), 1024u);
}

TEST(PatternThreads, NoTileWithoutSizeLengthOrColour)
{
    using TChange = std::function<void(TPatternThreads&)>;
    // Each change on its own, zero size, negative length or no colour, must leave Tile() null, and
    // Draw must paint nothing.
    const TChange Changes[] = {[](TPatternThreads& T) { T.SetPatternSize(0); },
                               [](TPatternThreads& T) { T.SetLaenge(-4); },
                               [](TPatternThreads& T) { T.DeleteFarbe(0); }};
    for (const TChange& Change : Changes) {
        TPatternThreads Threads;
        Change(Threads);
        Threads.CreateTexture();
        EXPECT_EQ(Threads.Tile(), nullptr);
        EXPECT_TRUE(AllTransparent(*Paint(Threads, 20, 20)));
    }
}

TEST(PatternThreads, CopiesKeepTheThreads)
{
    InitPatternKinds();
    TPatternThreads Threads;
    Threads.SetQuer(true);
    Threads.SetDicke(3);
    Threads.AddFarbe(0x80102030);
    Threads.CreateTexture();
    // The clone's tile must match the original pixel for pixel, and the clone must write the same
    // record.
    const TPatternPtr Copy = Threads.Clone();
    const auto* Copied = static_cast<const TPatternThreads*>(Copy.get());
    const auto SameTile = [](const TGPBitmap& A, const TGPBitmap& B) {
        for (int Y = 0; Y < 256; ++Y)
            for (int X = 0; X < 256; ++X)
                if (PixelAt(A, X, Y) != PixelAt(B, X, Y))
                    return false;
        return true;
    };
    EXPECT_TRUE(SameTile(*Threads.Tile(), *Copied->Tile()));

    const QByteArray Data = Written([&](TWriter& W) { Threads.Write(W); });
    EXPECT_EQ(Written([&](TWriter& W) { Copy->Write(W); }), Data);
    TPatternPtr Back;
    EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
    EXPECT_EQ(Written([&](TWriter& W) { Back->Write(W); }), Data);
    // A read pattern and a rebuilt tile draw new threads.
    EXPECT_FALSE(SameTile(*Threads.Tile(), *static_cast<const TPatternThreads&>(*Back).Tile()));
    // Cutting two bytes off the record must make Load throw EReadError.
    EXPECT_THROW(ReadFrom(Data.left(Data.size() - 2), [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
    DonePatternKinds();
}

}  // namespace
