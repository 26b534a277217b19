/*
 * Tests the tartan pattern, a list of coloured bands, each with stripes at relative positions.
 * CreateTexture paints them into a tile bitmap, and Draw repeats that tile. The tests call
 * CreateTexture after each change and before painting. They check the default two-band sett and
 * its 180 tile, opaque painting with horizontal bands over vertical ones, a lone band's stripes in
 * both directions, copies of bands, a sett left empty by full overlap, a huge sett reduced to a
 * tile of at most 4096, and records with a damaged band count.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_tartan.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Green = 0xFF008000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB White = 0xFFFFFFFF;

// Paints the tartan over a Side x Side page starting at the origin.
std::unique_ptr<TGPBitmap> Painted(TPatternTartan& Tartan, int Side)
{
    return Render(Side, Side, [&](TMyGraphics& G) { Tartan.Draw(G, {0, 0, float(Side), float(Side)}); });
}

TEST(PatternTartan, DefaultSett)
{
    TPatternTartan Tartan;
    EXPECT_EQ(Tartan.Count(), 2);
    EXPECT_FALSE(Tartan.CanPatternFill());
    ASSERT_FALSE(Tartan.Tile().Empty());
    EXPECT_EQ(Tartan.Tile().Bitmap()->GetWidth(), 180u);
    EXPECT_EQ(Tartan.Tile().Bitmap()->GetHeight(), 180u);

    // Opaque and solid: the horizontal bands lie over the vertical ones.
    // The bands span -51..49, 39..139 and again from 129.
    Tartan.SetOpaque(true);
    Tartan.CreateTexture();
    auto B = Painted(Tartan, 180);
    EXPECT_EQ(PixelAt(*B, 100, 10), Green);
    EXPECT_EQ(PixelAt(*B, 100, 100), Blue);
    EXPECT_EQ(PixelAt(*B, 100, 160), Green);

    // Stripes 3 wide: the vertical stripe of band 2 at 77.8..80.8.
    for (int i = 0; i < Tartan.Count(); ++i)
        for (int s = 0; s < Tartan.GetBand(i)->Count(); ++s)
            Tartan.GetBand(i)->GetStripe(s)->SetSize(3);
    Tartan.CreateTexture();
    B = Painted(Tartan, 180);
    EXPECT_EQ(PixelAt(*B, 79, 120), White);
    EXPECT_EQ(PixelAt(*B, 82, 120), Blue);
}

// One red stripe 5 wide at RelPos 1 sits against the far edge of a 50-pixel area, in columns
// 45..49. The last argument of DrawStripes switches to horizontal stripes, which appear near the
// bottom rows. The band's own colour is not painted, so pixels outside the stripe keep zero alpha.
TEST(PatternTartan, StripesAcrossTheBand)
{
    TPatternTartanBand Band(0xFF000000);
    Band.ClearStripes();
    auto Stripe = std::make_unique<TPatternTartanStripe>(0xFFFF0000);
    Stripe->SetSize(5);
    Stripe->SetRelPos(1);
    Band.AddStripe(std::move(Stripe));
    const auto B = Render(50, 50, [&](TMyGraphics& G) {
        Band.DrawStripes(G, {0, 0, 50, 50}, HatchStyleTotal, false, false);
        Band.DrawStripes(G, {0, 0, 50, 50}, HatchStyleTotal, false, true);
    });
    EXPECT_EQ(PixelAt(*B, 49, 10), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(*B, 45, 10), 0xFFFF0000u);
    EXPECT_EQ(AlphaAt(*B, 44, 10), 0);
    EXPECT_EQ(PixelAt(*B, 10, 46), 0xFFFF0000u);
    EXPECT_EQ(AlphaAt(*B, 10, 44), 0);

    // The copy constructor takes a new band colour but copies the stripes as separate objects that
    // keep their RelPos. GetStripe outside 0..Count-1 throws EListError.
    const TPatternTartanBand Copy(Band, 0xFF00FF00);
    EXPECT_EQ(Copy.Color(), 0xFF00FF00u);
    ASSERT_EQ(Copy.Count(), 1);
    EXPECT_NE(Copy.GetStripe(0), Band.GetStripe(0));
    EXPECT_EQ(Copy.GetStripe(0)->RelPos(), 1);
    EXPECT_THROW(Copy.GetStripe(1), EListError);
    EXPECT_THROW(Copy.GetStripe(-1), EListError);
}

TEST(PatternTartan, EmptyAndHugeSetts)
{
    TPatternTartan Tartan;
    for (int i = 0; i < Tartan.Count(); ++i)
        Tartan.GetBand(i)->SetOverlap(1);
    Tartan.CreateTexture();
    EXPECT_TRUE(Tartan.Tile().Empty());
    EXPECT_TRUE(AllTransparent(*Painted(Tartan, 20)));

    TPatternTartan Huge;
    Huge.DeleteBand(1);
    // A single band of size 1e7 must still give a tile of at most 4096, fully green, including row
    // 0 and column 0, where the tile wraps.
    Huge.GetBand(0)->SetSize(1.0e7f);
    Huge.SetOpaque(true);
    Huge.CreateTexture();
    ASSERT_FALSE(Huge.Tile().Empty());
    EXPECT_LE(Huge.Tile().Bitmap()->GetWidth(), 4096u);
    // Every pixel of the reduced tile is covered, its first row and column
    // too, where the tile wraps.
    for (const int X : {0, 2048, 4095})
        for (const int Y : {0, 2048, 4095})
            EXPECT_EQ(PixelAt(*Huge.Tile().Bitmap(), X, Y), Green) << X << ", " << Y;
    // Drawn back at its own scale, the tile's pixels are met between their
    // centres: the colour stays the tile's.
    const auto B = Painted(Huge, 20);
    EXPECT_EQ(PixelAt(*B, 10, 10), Green);
    EXPECT_EQ(PixelAt(*B, 0, 19), Green);
}

TEST(PatternTartan, RecordAndFactory)
{
    InitPatternKinds();
    TPatternTartan Tartan;
    Tartan.SetHatchStyle(HatchStyle(7));
    Tartan.SetAngle(-15);
    // The third band copies the last band's stripes in red, so its stripe 1 reads back with the
    // copied RelPos of 0.6.
    Tartan.AddBand(std::make_unique<TPatternTartanBand>(*Tartan.LastBand(), 0xFFFF0000));
    Tartan.GetBand(2)->SetOverlap(0.25f);
    const QByteArray Data = Written([&](TWriter& W) { Tartan.Write(W); });
    TPatternPtr Back;
    ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    const auto* Read = dynamic_cast<const TPatternTartan*>(Back.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->GetHatchStyle(), HatchStyle(7));
    EXPECT_EQ(Read->Angle(), -15);
    ASSERT_EQ(Read->Count(), 3);
    EXPECT_EQ(Read->GetBand(2)->Color(), 0xFFFF0000u);
    EXPECT_EQ(Read->GetBand(2)->Overlap(), 0.25f);
    EXPECT_EQ(Read->GetBand(2)->GetStripe(1)->RelPos(), 0.6f);
    const TPatternPtr Copy = Read->Clone();
    ASSERT_NE(dynamic_cast<const TPatternTartan*>(Copy.get()), nullptr);
    EXPECT_NE(dynamic_cast<const TPatternTartan*>(Copy.get())->GetBand(0), Read->GetBand(0));

    // The band count stands after the header, style, angle and flag.
    QByteArray Count = Data;
    // The written block (the count of 3 and the three bands) ends the record, so Data.size() minus
    // its length is where the count starts. The -1 and +1 cancel. The byte at that point is the
    // vaInt8 tag, and the value byte follows it.
    const int At = Data.size() - 1 - Written([&](TWriter& W) {
                                       W.WriteInteger(3);
                                       for (int i = 0; i < 3; ++i)
                                           Tartan.GetBand(i)->Write(W);
                                   }).size() + 1;
    ASSERT_EQ(Count[At], char(vaInt8));
    // A count of 100 asks for more bands than the record holds, and Load must throw.
    Count[At + 1] = char(100);
    EXPECT_THROW(ReadFrom(Count, [&](TReader& R) { TPatternBasic::Load(R); }), Exception);
    DonePatternKinds();
}

}  // namespace
