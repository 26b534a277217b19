/*
 * Checks the flower and circle patterns in two ways: by painting them into a bitmap and probing
 * single pixels, and by writing them to a stream and reading them back. TestFlower sets known
 * colours and a gap, so each probe lands on a predictable part of an element. SetOneColour and
 * SetColours replace a fill's colour list so the expected pixel colours are exact. Each test
 * builds its own pattern. The record test registers the pattern kinds with InitPatternKinds before
 * calling TPatternBasic::Load, and removes them afterwards with DonePatternKinds.
 */
#include "decoration/pattern_flower.h"
#include "decoration/pattern_kinds.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB C1 = 0xFFFF0000, C2 = 0xFF00FF00, C3 = 0xFF0000FF;

// Switches the fill to multi-colour and deletes index 0 until the list is empty, so the fill ends
// with exactly the one given colour whatever it held before.
void SetOneColour(TPatternFill& Fill, ARGB Color)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    Fill.AddColor(Color);
}

// The list must not be empty, because begin() is dereferenced unchecked. The first colour replaces
// the whole list and the rest are appended in order, so list index n is the n-th argument.
void SetColours(TPatternFill& Fill, std::initializer_list<ARGB> Colors)
{
    SetOneColour(Fill, *Colors.begin());
    for (auto It = Colors.begin() + 1; It != Colors.end(); ++It)
        Fill.AddColor(*It);
}

// Centre red, petals green, a gap of 10: elements of 140.
std::unique_ptr<TPatternFlower> TestFlower()
{
    auto Flower = std::make_unique<TPatternFlower>();
    Flower->SetAbstand(10);
    SetOneColour(Flower->CenterFill(), Red);
    SetOneColour(Flower->PentalFill(), Green);
    return Flower;
}

// Paints over the full bitmap from the origin, so a pixel coordinate equals a pattern coordinate.
std::unique_ptr<TGPBitmap> Paint(TPatternBasic& Pattern, int W, int H)
{
    return Render(W, H, [&](TMyGraphics& G) { Pattern.Draw(G, MakeRectF(0, 0, float(W), float(H))); });
}

TEST(PatternFlower, ElementsAndPetals)
{
    auto Flower = TestFlower();
    // A gap of 10 widens the element from the default 124 to 140. The 280 by 140 paint therefore
    // holds two elements, centred at x 70 and x 210.
    EXPECT_EQ(Flower->ElementBounds().Width, 140);
    EXPECT_EQ(TPatternFlower().ElementBounds().Width, 124);
    const auto B = Paint(*Flower, 280, 140);
    struct Probe {
        int X, Y;
        ARGB Colour;
    } Probes[] = {
        {70, 70, Red},       // centre
        {210, 70, Red},      // the next element's centre
        {70, 20, Green},     // the first petal points up
        {70, 45, 0},         // the gap between centre and petals
        {20, 70, Green},     // the third petal, to the left
        {210, 20, Green},
    };
    // Streams the coordinates on failure so a failing probe can be identified.
    for (const Probe& P : Probes)
        EXPECT_EQ(PixelAt(*B, P.X, P.Y), P.Colour) << P.X << "," << P.Y;
}

TEST(PatternFlower, ColourPerPetalOrPerFlower)
{
    struct Case {
        bool DiffColors;
        // With three list colours and DiffColors on, petal n takes colour n mod 3. Petal 2 gives
        // C3, petal 4 gives C2, petal 6 gives C1, and the second flower's first petal, number 8,
        // gives C3. With DiffColors off, each flower takes the next colour instead: C1 for the
        // first and C2 for the second.
        ARGB Up, Left, Down, Right, SecondUp;
    } Cases[] = {
        // Petals 0, 2, 4 and 6; the second flower goes on from petal 8.
        {true, C1, C3, C2, C1, C3},
        {false, C1, C1, C1, C1, C2},
    };
    for (const Case& C : Cases) {
        auto Flower = TestFlower();
        Flower->SetDiffColors(C.DiffColors);
        SetColours(Flower->PentalFill(), {C1, C2, C3});
        const auto B = Paint(*Flower, 280, 140);
        EXPECT_EQ(PixelAt(*B, 70, 20), C.Up) << C.DiffColors;
        EXPECT_EQ(PixelAt(*B, 20, 70), C.Left) << C.DiffColors;
        EXPECT_EQ(PixelAt(*B, 70, 120), C.Down) << C.DiffColors;
        EXPECT_EQ(PixelAt(*B, 120, 70), C.Right) << C.DiffColors;
        EXPECT_EQ(PixelAt(*B, 210, 20), C.SecondUp) << C.DiffColors;
    }
}

TEST(PatternFlower, LastPetalUnderTheFirstWhenOpaque)
{
    // Broad petals overlap; the last one (up right) meets the first (up).
    // Opaque, each petal in its own colour: the first shows there.
    auto Flower = TestFlower();
    Flower->SetBlattBreite(60);
    Flower->SetDiffColors(true);
    // Eight colours give petal 0 the colour C1 and petal 7 the colour C3, with C2 for the rest, so
    // the probe in their overlap tells the first petal from the last.
    SetColours(Flower->PentalFill(), {C1, C2, C2, C2, C2, C2, C2, C3});
    EXPECT_EQ(PixelAt(*Paint(*Flower, 140, 140), 89, 24), C1);

    // A half-transparent gradient does not cover: the last petal lies over
    // the first like all others.
    Flower->PentalFill().SetFillType(pftBlending);
    Flower->PentalFill().BlendInfo().SetFill(bfColor1);
    Flower->PentalFill().BlendInfo().SetColor1(0x80FF0000);
    // The result is compared with Composite of two alphas of 128, which stands for both petals
    // being drawn there. A tolerance of 2 allows for rounding.
    EXPECT_NEAR(AlphaAt(*Paint(*Flower, 140, 140), 89, 24), Composite({128, 128}), 2);
}

TEST(PatternFlower, SatelliteCounts)
{
    struct Case {
        int32_t Count;
        bool Centre, Petal;
    } Cases[] = {{0, true, false}, {-3, true, false}, {1, true, true}, {1001, false, false}};
    for (const Case& C : Cases) {
        auto Flower = TestFlower();
        Flower->SetBlaetter(C.Count);
        const auto B = Paint(*Flower, 140, 140);
        EXPECT_EQ(PixelAt(*B, 70, 70) == Red, C.Centre) << C.Count;
        EXPECT_EQ(PixelAt(*B, 70, 20) == Green, C.Petal) << C.Count;
    }
}

TEST(PatternCircles, ElementAndCounts)
{
    TPatternCircles Circles;
    EXPECT_EQ(Circles.ElementBounds().Width, 90);
    SetOneColour(Circles.InnerFill(), Red);
    SetOneColour(Circles.OuterFill(), Green);
    auto B = Paint(Circles, 90, 90);
    EXPECT_EQ(PixelAt(*B, 45, 45), Red);
    EXPECT_EQ(PixelAt(*B, 45, 10), Green);  // first circle straight above
    EXPECT_EQ(PixelAt(*B, 45, 23), 0u);     // the gap
    // With no outer circles, only the inner circle remains, so the probe above it finds nothing.
    Circles.SetOuterCircles(0);
    B = Paint(Circles, 90, 90);
    EXPECT_EQ(PixelAt(*B, 45, 45), Red);
    EXPECT_EQ(PixelAt(*B, 45, 10), 0u);
}

TEST(PatternFlower, RecordsCopiesAndFactory)
{
    InitPatternKinds();
    TPatternFlower Flower;
    Flower.SetRadius(12);
    Flower.SetBlaetter(5000);  // kept as stored
    Flower.SetAngle(30);
    Flower.SetDiffColors(true);
    Flower.SetStagger(true);
    Flower.CenterLine().SetColor(0xFF112233);
    Flower.PentalLine().SetColor(0xFF445566);
    TPatternCircles Circles;
    Circles.SetOuterCircles(9);
    Circles.SetOuterAngle(15);
    Circles.InnerLine().SetWidth(3);
    // Each kind must load through the factory to the same type and consume exactly the written
    // bytes. Rewriting the loaded pattern and writing a clone must both reproduce the bytes, and
    // cutting 4 bytes off must make Load throw EReadError.
    for (const TPatternBasic* Pattern : std::initializer_list<const TPatternBasic*>{&Flower, &Circles}) {
        const QByteArray Data = Written([&](TWriter& W) { Pattern->Write(W); });
        TPatternPtr Back;
        EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
        ASSERT_EQ(Back->PatternType(), Pattern->PatternType());
        EXPECT_EQ(Written([&](TWriter& W) { Back->Write(W); }), Data);
        const TPatternPtr Copy = Pattern->Clone();
        EXPECT_EQ(Written([&](TWriter& W) { Copy->Write(W); }), Data);
        EXPECT_THROW(ReadFrom(Data.left(Data.size() - 4), [&](TReader& R) { TPatternBasic::Load(R); }),
                     EReadError);
    }
    // Each outline is copied from its own counterpart.
    TPatternFlower Copy(static_cast<const TPatternBasic&>(Flower));
    EXPECT_EQ(Copy.CenterLine().Color(), 0xFF112233u);
    EXPECT_EQ(Copy.PentalLine().Color(), 0xFF445566u);
    // Another kind gives the defaults.
    EXPECT_EQ(TPatternFlower(Circles).Blaetter(), 8);
    EXPECT_EQ(TPatternCircles(Flower).OuterCircles(), 6);
    DonePatternKinds();
}

}  // namespace
