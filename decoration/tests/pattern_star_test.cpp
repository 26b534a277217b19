#include "decoration/motif_fill.h"
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_star.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Yellow = 0xFFFFFF00;
constexpr ARGB Blue = 0xFF0000FF;

void SetColours(TPatternFill& Fill, std::initializer_list<ARGB> Colors)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    for (const ARGB C : Colors)
        Fill.AddColor(C);
}

// A star of radius 100 without outline, filled red, at (100, 100).
std::unique_ptr<TPatternStar> RedStar(int32_t Corners, float Concav)
{
    auto Star = std::make_unique<TPatternStar>();
    Star->SetCorners(Corners);
    Star->SetConcav(Concav);
    Star->Line().SetUsed(false);
    SetColours(Star->Fill(), {Red});
    return Star;
}

std::unique_ptr<TGPBitmap> Paint(TPatternBasic& Pattern)
{
    return Render(200, 200, [&](TMyGraphics& G) { Pattern.Draw(G, MakeRectF(0, 0, 200, 200)); });
}

TEST(PatternStar, StraightEdgesMakeADiamond)
{
    auto Star = RedStar(4, 0);
    EXPECT_EQ(Star->ElementBounds().Width, 200);
    const auto B = Paint(*Star);
    struct Probe {
        int X, Y;
        bool Filled;
    } Probes[] = {{100, 8, true}, {60, 60, true}, {8, 100, true}, {100, 192, true}, {20, 20, false}, {180, 20, false}};
    for (const Probe& P : Probes)
        EXPECT_EQ(PixelAt(*B, P.X, P.Y) == Red, P.Filled) << P.X << "," << P.Y;
}

TEST(PatternStar, OutwardBulgesGrowTheElement)
{
    // Six corners with the control points at twice the edge midpoints: the
    // bulges left and right reach 0.25 * 86.6 + 0.75 * 173.2 from the centre.
    auto Star = RedStar(6, -100);
    EXPECT_NEAR(Star->OuterSize(), 2 * 151.55, 1.0);
    EXPECT_EQ(Star->ElementBounds().Width, Star->OuterSize());
    Star->SetConcav(40);
    EXPECT_EQ(Star->OuterSize(), 200);
}

TEST(PatternStar, RingsFromTheCentreOnEveryPaint)
{
    auto Star = RedStar(6, 0);
    Star->SetInColors(true);
    Star->SetBlendCenter(true);
    SetColours(Star->Fill(), {Red, Yellow, Blue});
    for (int Round = 0; Round < 2; ++Round) {
        const auto B = Paint(*Star);
        EXPECT_COLOUR(PixelAt(*B, 100, 100), Red, 12);
        EXPECT_COLOUR(PixelAt(*B, 100, 4), Blue, 24);
    }
    // One colour fills solid; none paints nothing.
    SetColours(Star->Fill(), {Yellow});
    EXPECT_EQ(PixelAt(*Paint(*Star), 100, 4), Yellow);
    Star->Fill().DeleteColor(0);
    EXPECT_TRUE(AllTransparent(*Paint(*Star)));
}

TEST(PatternStar, TipColoursRoundTheCentreColour)
{
    auto Star = RedStar(6, 0);
    Star->SetInColors(true);
    SetColours(Star->Fill(), {Red, Yellow, Blue});
    const auto B = Paint(*Star);
    EXPECT_COLOUR(PixelAt(*B, 100, 100), 0xFFFFFFFF, 12);
    // Tips at -90, -150, -210 degrees, probed at 92 % of the radius.
    EXPECT_COLOUR(PixelAt(*B, 100, 9), Red, 40);
    EXPECT_COLOUR(PixelAt(*B, 21, 54), Yellow, 40);
    EXPECT_COLOUR(PixelAt(*B, 21, 146), Blue, 40);

    // Another kind of fill ignores the colour mode.
    Star->Fill().SetFillType(pftHatched);
    Star->Fill().HatchInfo().SetHatchStyle(HatchStyleTotal);
    Star->Fill().HatchInfo().SetForeColor(Blue);
    EXPECT_EQ(PixelAt(*Paint(*Star), 100, 100), Blue);
}

// However the stars reach the page (from a picture per sub-pixel place,
// painted in place with their outline stroked once, or filled inside the
// outline's outer polygon), it shows what filling and outlining each star
// in its place shows: where the grid brings the same places again and where
// it brings each once, turned, and with colours that go round in turn;
// blended to the centre, and with one colour at the tips round the centre
// colour.
TEST(PatternStar, PaintsWhatEachStarPaintedInPlacePaints)
{
    const struct {
        const char* Name;
        float Scale;
        float Turn;
        bool Blend;
        bool Turns;
        bool Tips;
    } Cases[] = {
        {"places repeat", 0.25f, 0, false, false, false},
        {"places once", 0.2953f, 0, false, false, false},
        {"turned", 0.25f, 30, false, false, false},
        {"blend to the centre", 0.25f, 0, true, false, false},
        {"colours in turn", 0.25f, 0, false, true, false},
        {"tip colour", 0.25f, 0, false, false, true},
        // Outlines of two pixels and more: the fill goes inside the outer
        // polygon of the outline.
        {"outline filled inside", 0.6f, 0, false, false, false},
        {"outline filled inside, turned", 0.71f, 20, false, false, false},
        {"outline filled inside, colours in turn", 0.6f, 0, false, true, false},
    };
    const TGPRectF Area = MakeRectF(60, 60, 700, 700);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TPatternStar Star;
        Star.Line().SetWidth(4);
        if (C.Blend) {
            Star.SetInColors(true);
            Star.SetBlendCenter(true);
            SetColours(Star.Fill(), {Red, 0x80FFFF00, Blue});
        }
        if (C.Turns)
            SetColours(Star.Fill(), {Red, Yellow, Blue});
        if (C.Tips) {
            Star.SetInColors(true);
            Star.SetInnerColor(0xC0FFFF00);
            SetColours(Star.Fill(), {Blue});
        }
        const auto Page = [&](const std::function<void(TMyGraphics&)>& Paint) {
            return Render(220, 220, [&](TMyGraphics& G) {
                G.SetSmoothingMode(SmoothingModeAntiAlias);
                G.ScaleTransform(C.Scale, C.Scale);
                G.RotateTransform(C.Turn);
                Paint(G);
            });
        };
        const auto Stamped = Page([&](TMyGraphics& G) { Star.Draw(G, Area); });
        const auto InPlace = Page([&](TMyGraphics& G) {
            const auto Pen = Star.Line().CreatePen();
            const float S = Star.OuterSize();
            Star.Fill().ResetColorIdx(0);
            Star.ForEachCenter(Area, [&](const TGPPointF& At) {
                TGPGraphicsPath Path;
                // Outside a paint the star holds no pen: its element is
                // only filled.
                if (C.Tips) {
                    Star.DrawElement(G, Path, At);
                } else {
                    Star.AddElementPath(At, Path);
                    FillMotif(G, Star.Fill(), C.Blend, false, Path, MakeRectF(At.X - S / 2, At.Y - S / 2, S, S));
                }
                G.DrawPath(Pen.get(), &Path);
            });
        });
        EXPECT_FALSE(AllTransparent(*InPlace));
        EXPECT_LE(LargestDifference(*Stamped, *InPlace), 12);
    }
}

TEST(PatternStar, CornerCountsFromRecords)
{
    for (const int32_t Corners : {0, -2, 1001}) {
        auto Star = RedStar(Corners, -50);
        EXPECT_TRUE(AllTransparent(*Paint(*Star))) << Corners;
        EXPECT_EQ(Star->OuterSize(), 200) << Corners;
    }
}

TEST(PatternStar, RecordCopyAndFactory)
{
    InitPatternKinds();
    TPatternStar Star;
    Star.SetCorners(7);
    Star.SetConcav(-30);
    Star.SetAngle(12);
    Star.SetInColors(true);
    Star.SetInnerColor(0x80FFEEDD);
    Star.SetDeltaX(5);
    const QByteArray Data = Written([&](TWriter& W) { Star.Write(W); });
    TPatternPtr Back;
    EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
    auto* Read = dynamic_cast<TPatternStar*>(Back.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->InnerColor(), 0x80FFEEDDu);
    EXPECT_EQ(Read->OuterSize(), Star.OuterSize());
    EXPECT_EQ(Written([&](TWriter& W) { Read->Write(W); }), Data);
    const TPatternPtr Copy = Star.Clone();
    EXPECT_EQ(Written([&](TWriter& W) { Copy->Write(W); }), Data);
    EXPECT_EQ(static_cast<TPatternStar&>(*Copy).OuterSize(), Star.OuterSize());
    EXPECT_THROW(ReadFrom(Data.left(Data.size() - 3), [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
    DonePatternKinds();
}

}  // namespace
