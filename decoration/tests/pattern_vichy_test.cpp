/*
 * Tests TPatternVichy's tile bitmap and its drawing: the bitmap's size under different stripe
 * settings, the colours sampled after drawing on white, periods too small for a tile, oversized
 * tiles, turning by an angle, and the stream record read back through TPatternBasic::Load. Each
 * test calls CreateTexture after changing settings and before drawing or reading Tile(). OnWhite
 * clears the bitmap to white first, so every sampled pixel has the same background.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_vichy.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TGPBitmap> OnWhite(int W, int H, TPatternBasic& Pattern, const TGPRectF& OutRect)
{
    return Render(W, H, [&](TMyGraphics& G) {
        G.Clear(0xFFFFFFFF);
        Pattern.Draw(G, OutRect);
    });
}

TEST(PatternVichy, DefaultCheck)
{
    TPatternVichy Vichy;
    ASSERT_NE(Vichy.Tile().Bitmap(), nullptr);
    EXPECT_EQ(Vichy.Tile().Bitmap()->GetWidth(), 100u);
    EXPECT_EQ(Vichy.Tile().Bitmap()->GetHeight(), 100u);
    EXPECT_FALSE(Vichy.CanPatternFill());
    const auto B = OnWhite(200, 200, Vichy, {0, 0, 200, 200});
    // The points at 25 and 75 fall one in each quarter of the 100-pixel tile.
    EXPECT_COLOUR(PixelAt(*B, 75, 75), 0xFFFFFFFF, 0);
    EXPECT_COLOUR(PixelAt(*B, 75, 25), 0xFF7FBF7F, 2);
    EXPECT_COLOUR(PixelAt(*B, 25, 75), 0xFF7FBF7F, 2);
    EXPECT_COLOUR(PixelAt(*B, 25, 25), 0xFF3FA03F, 2);
    EXPECT_COLOUR(PixelAt(*B, 125, 125), 0xFF3FA03F, 2);  // the tile repeats

    // Made opaque, the same quarter must read as one exact colour, with no tolerance.
    Vichy.SetOpaque(true);
    Vichy.CreateTexture();
    EXPECT_EQ(PixelAt(*OnWhite(100, 100, Vichy, {0, 0, 100, 100}), 25, 25), 0xFF008000u);
}

TEST(PatternVichy, ModesAndStartGap)
{
    TPatternVichy Vichy;
    Vichy.SetVichyMuster(pvmHorzStreifen);
    Vichy.GetStripeH(0)->SetGap(30);
    Vichy.AddStripeH(std::make_unique<TPatternWebStripe>(0xFF0000FF));
    Vichy.GetStripeH(1)->SetSize(20);
    Vichy.GetStripeH(1)->SetGap(10);
    Vichy.CreateTexture();
    // Period 50 + 30 + 20 + 10.
    EXPECT_EQ(Vichy.Tile().Bitmap()->GetWidth(), 110u);
    EXPECT_EQ(Vichy.Tile().Bitmap()->GetHeight(), 110u);
    auto B = OnWhite(110, 110, Vichy, {0, 0, 110, 110});
    // The stripes run from y 0 to 50 and from 80 to 100, with gaps between them, so rows 25, 60
    // and 90 hit the first stripe, its gap and the second stripe.
    EXPECT_COLOUR(PixelAt(*B, 80, 25), 0xFF7FBF7F, 2);
    EXPECT_COLOUR(PixelAt(*B, 80, 60), 0xFFFFFFFF, 0);
    EXPECT_COLOUR(PixelAt(*B, 80, 90), 0xFF0000FF, 0);

    // The first stripe begins one gap (30) below the top.
    Vichy.SetStartGapH(true);
    Vichy.CreateTexture();
    B = OnWhite(110, 110, Vichy, {0, 0, 110, 110});
    // Shifted down by 30, the first stripe covers 30 to 80: row 20 is now blank and row 40 lies
    // inside it.
    EXPECT_COLOUR(PixelAt(*B, 80, 20), 0xFFFFFFFF, 0);
    EXPECT_COLOUR(PixelAt(*B, 80, 40), 0xFF7FBF7F, 2);

    // Common sizes and gaps replace the stripes' own.
    Vichy.SetStartGapH(false);
    Vichy.SetSameSizesH(true);
    Vichy.SetSameGapsH(true);
    Vichy.CreateTexture();
    EXPECT_EQ(Vichy.Tile().Bitmap()->GetWidth(), 40u);
}

TEST(PatternVichy, NoTileForEmptyPeriods)
{
    TPatternVichy Vichy;
    // A period of 0.004 + 0.004 is too small to give a tile, and drawing then paints nothing.
    Vichy.GetStripeV(0)->SetSize(0.004f);
    Vichy.GetStripeV(0)->SetGap(0.004f);
    Vichy.CreateTexture();
    EXPECT_TRUE(Vichy.Tile().Empty());
    EXPECT_TRUE(AllTransparent(*Render(50, 50, [&](TMyGraphics& G) { Vichy.Draw(G, {0, 0, 50, 50}); })));
    Vichy.DeleteStripeV(0);
    // With no vertical stripe left, pvmKarosNurVert also gives no tile.
    Vichy.SetVichyMuster(pvmKarosNurVert);
    Vichy.CreateTexture();
    EXPECT_TRUE(Vichy.Tile().Empty());
}

TEST(PatternVichy, HugeTilesAreScaledDown)
{
    TPatternVichy Vichy;
    Vichy.SetVichyMuster(pvmHorzStreifen);
    Vichy.GetStripeH(0)->SetSize(10000);
    Vichy.GetStripeH(0)->SetGap(10000);
    Vichy.SetOpaque(true);
    Vichy.CreateTexture();
    ASSERT_FALSE(Vichy.Tile().Empty());
    // The 20000 period is scaled so the bitmap is at most 4096 wide, and the drawn stripe still
    // covers the middle.
    EXPECT_LE(Vichy.Tile().Bitmap()->GetWidth(), 4096u);
    const auto B = OnWhite(100, 100, Vichy, {0, 0, 100, 100});
    EXPECT_COLOUR(PixelAt(*B, 50, 50), 0xFF008000, 4);
}

TEST(PatternVichy, AngleTurnsThePaintedBounds)
{
    TPatternVichy Vichy;
    Vichy.GetStripeH(0)->SetGap(0);
    Vichy.GetStripeV(0)->SetGap(0);
    Vichy.SetAngle(90);
    Vichy.CreateTexture();
    // Turned by 90 degrees and drawn into the band from y 25 to 75, paint must reach both side
    // edges but not the rows just outside the band.
    const auto B = Render(100, 100, [&](TMyGraphics& G) { Vichy.Draw(G, {0, 25, 100, 50}); });
    EXPECT_GT(AlphaAt(*B, 2, 50), 0);
    EXPECT_GT(AlphaAt(*B, 97, 50), 0);
    EXPECT_EQ(AlphaAt(*B, 50, 22), 0);
    EXPECT_EQ(AlphaAt(*B, 50, 78), 0);
}

TEST(PatternVichy, RecordAndFactory)
{
    InitPatternKinds();
    TPatternVichy Vichy;
    Vichy.SetVichyMuster(pvmKarosNurHorz);
    Vichy.SetHatchStyle(HatchStyle(5));
    Vichy.AddStripeV(std::make_unique<TPatternWebStripe>(0x20FF0000));
    Vichy.SetAngle(30);
    Vichy.SetStripeGapV(7);
    Vichy.SetStartGapV(true);
    const QByteArray Data = Written([&](TWriter& W) { Vichy.Write(W); });
    TPatternPtr Back;
    ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    const auto* Read = dynamic_cast<const TPatternVichy*>(Back.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->VichyMuster(), pvmKarosNurHorz);
    EXPECT_EQ(Read->GetHatchStyle(), HatchStyle(5));
    // The added stripe joins the default one, giving two.
    EXPECT_EQ(Read->CountV(), 2);
    EXPECT_EQ(Read->GetStripeV(1)->Color(), 0x20FF0000u);
    EXPECT_EQ(Read->Angle(), 30);
    EXPECT_EQ(Read->StripeGapV(), 7);
    EXPECT_TRUE(Read->StartGapV());
    EXPECT_FALSE(Read->Tile().Empty());

    const TPatternPtr Copy = Read->Clone();
    const auto* Copied = dynamic_cast<const TPatternVichy*>(Copy.get());
    ASSERT_NE(Copied, nullptr);
    // The clone holds its own stripe objects that carry the same values.
    EXPECT_NE(Copied->GetStripeV(1), Read->GetStripeV(1));
    EXPECT_EQ(Copied->GetStripeV(1)->Color(), 0x20FF0000u);

    // A hatch style past 53 and a stripe count past the bytes are damaged.
    QByteArray Style = Data;
    // At finds the byte pair 0x02, 5 that holds the hatch style. At + 1 is its value, set to 54,
    // and At + 3 is taken as the stripe count, set to 120.
    const int At = Data.indexOf(Bytes({0x02, 5}));
    ASSERT_GT(At, 0);
    Style[At + 1] = char(54);
    EXPECT_THROW(ReadFrom(Style, [&](TReader& R) { TPatternBasic::Load(R); }), Exception);
    QByteArray Count = Data;
    Count[At + 3] = char(120);
    EXPECT_THROW(ReadFrom(Count, [&](TReader& R) { TPatternBasic::Load(R); }), Exception);
    DonePatternKinds();
}

}  // namespace
