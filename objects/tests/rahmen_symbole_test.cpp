#include "objects/rahmen_symbole.h"

#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/tests/metafile_bytes.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

using metafile_bytes::TEmf;

// A square EMF, red in its upper half and blue in its lower half.
std::unique_ptr<TGPMetafile> RedOverBlue()
{
    TEmf e(2000, 2000);
    e.Record(37, {int32_t(0x80000008)});  // null pen
    e.Record(39, {1, 0, 0x0000FF, 0});     // red brush
    e.Record(37, {1});
    e.Record(43, {0, 0, 200, 100});
    e.Record(39, {2, 0, 0xFF0000, 0});  // blue brush
    e.Record(37, {2});
    e.Record(43, {0, 100, 200, 200});
    TMemoryStream stream;
    stream.WriteBytes(e.Finish());
    stream.SetPosition(0);
    return std::make_unique<TGPMetafile>(stream);
}

TEST(RahmenSymboleTest, SpareLengthWidensTheSpacingOrShrinksTheFrame)
{
    TRSymbolSettings s;
    const TGPRectF r(0, 0, 1000, 600);
    const TRSymbolLayout grow = LayoutMetaSymbols(r, 45, 30, 30, 45, s);
    ASSERT_EQ(grow.Top.size(), 20u);
    EXPECT_FLOAT_EQ(grow.Top[0].Cell.X, 0);
    EXPECT_NEAR(grow.Top[2].Cell.X - grow.Top[0].Cell.X, 45 + 100.0f / 19, 1e-3);
    EXPECT_FLOAT_EQ(grow.Top[1].Cell.X, 955);
    // Clockwise runs are drawn from the left on top, from the right below.
    s.VarGroesse = rsvWKleiner;
    const TRSymbolLayout clockwise = LayoutMetaSymbols(r, 45, 30, 30, 45, s);
    EXPECT_FLOAT_EQ(clockwise.Top.front().Cell.X, 0);
    EXPECT_FLOAT_EQ(clockwise.Bottom.front().Cell.X, 955);
    EXPECT_FLOAT_EQ(clockwise.Bottom.front().Cell.Y + clockwise.Bottom.front().Cell.Height, 600);

    s.VarGroesse = rsvGleich;
    s.FixAbstand = true;
    const TRSymbolLayout fix = LayoutMetaSymbols(r, 45, 30, 30, 45, s);
    ASSERT_EQ(fix.Top.size(), 20u);
    EXPECT_FLOAT_EQ(fix.Top[0].Cell.X, 2.5f);
    EXPECT_FLOAT_EQ(fix.Top[2].Cell.X, 52.5f);
    EXPECT_FLOAT_EQ(fix.Top[1].Cell.X + 45, 997.5f);
}

TEST(RahmenSymboleTest, SizesChangeInPairsTowardsTheMiddle)
{
    TRSymbolSettings s;
    s.VarGroesse = rsvIKleiner;
    // 7 symbols of 45 with 5 between them on an edge of 345.
    const TRSymbolLayout l = LayoutFontSymbols(TGPRectF(0, 0, 345, 400), 45, 45, 45, 45, s);
    const float q = 0.5f / 3.5f;
    const std::vector<float> expected = {1, 1, 1 - q, 1 - q, 1 - 2 * q, 1 - 2 * q, 1 - 3 * q};
    ASSERT_EQ(l.Top.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(l.Top[i].Size, expected[i], 1e-5) << i;
    EXPECT_NEAR(l.Top[6].Size, 0.5714286f, 1e-5);
    EXPECT_FLOAT_EQ(l.Top[6].Cell.X, 150);
    // Larger pairs start at the smallest size.
    s.VarGroesse = rsvIGroesser;
    EXPECT_FLOAT_EQ(LayoutFontSymbols(TGPRectF(0, 0, 345, 400), 45, 45, 45, 45, s).Top[0].Size, 0.5f);
}

TEST(RahmenSymboleTest, SideRunsLeaveTheCornersOrFillBetweenThem)
{
    TRSymbolSettings s;
    struct Case {
        TRSVarGroesse Var;
        size_t FontSide;
    };
    // 8 symbols fit a side of 400; character runs leave both ends free.
    for (const Case& c : {Case{rsvGleich, 6}, Case{rsvWKleiner, 6}}) {
        s.VarGroesse = c.Var;
        const TRSymbolLayout font = LayoutFontSymbols(TGPRectF(0, 0, 300, 395), 45, 45, 45, 45, s);
        EXPECT_EQ(font.Left.size(), c.FontSide);
        EXPECT_EQ(font.Right.size(), c.FontSide);
        // Shapes are laid out between the top and bottom runs: 395 - 100
        // hold 6, every one drawn.
        const TRSymbolLayout shape = LayoutShapeSymbols(TGPRectF(0, 0, 300, 395), 45, 45, 45, 45, s);
        EXPECT_EQ(shape.Left.size(), 6u);
        EXPECT_FLOAT_EQ(shape.Right.front().Cell.Y, 50);
    }
    // A side of one symbol: the clockwise character run draws nothing.
    s.VarGroesse = rsvWGroesser;
    EXPECT_TRUE(LayoutFontSymbols(TGPRectF(0, 0, 300, 50), 45, 45, 45, 45, s).Left.empty());
    // Facing outwards: right 90 degrees, left 270, bottom 180.
    s.VarGroesse = rsvGleich;
    const TRSymbolLayout turned = LayoutShapeSymbols(TGPRectF(0, 0, 300, 395), 45, 45, 45, 45, s);
    EXPECT_EQ(turned.Right.front().Turn, 1);
    EXPECT_EQ(turned.Left.front().Turn, 3);
    EXPECT_EQ(turned.Bottom.front().Turn, 2);
    EXPECT_EQ(turned.Top.front().Turn, 0);
}

TEST(RahmenSymboleTest, EmptyAndZeroSymbolsDrawNothing)
{
    TRSymbolSettings s;
    s.MinAbstand = 0;
    const TRSymbolLayout none = LayoutMetaSymbols(TGPRectF(0, 0, 300, 300), 0, 0, 0, 0, s);
    EXPECT_TRUE(none.Top.empty() && none.Left.empty());
    // An edge shorter than a symbol: that run is empty, the others are not.
    s.MinAbstand = 5;
    const TRSymbolLayout narrow = LayoutMetaSymbols(TGPRectF(0, 0, 30, 300), 45, 45, 20, 45, s);
    EXPECT_TRUE(narrow.Top.empty());
    EXPECT_FALSE(narrow.Left.empty());
}

TEST(RahmenSymboleTest, FilledPathsAreTurnedAndCentredInTheirCell)
{
    TGPGraphicsPath bar;
    bar.AddRectangle(TGPRectF(100, 100, 20, 10));
    const TGPSolidBrush red(0xFFFF0000);
    const auto flat = Render(40, 40, [&](TMyGraphics& g) { FillPathInCell(g, bar, red, 1, TGPRectF(0, 0, 40, 40), 0); });
    EXPECT_EQ(AlphaAt(*flat, 11, 20), 255);
    EXPECT_EQ(AlphaAt(*flat, 20, 12), 0);
    const auto turned =
        Render(40, 40, [&](TMyGraphics& g) { FillPathInCell(g, bar, red, 1, TGPRectF(0, 0, 40, 40), 1); });
    EXPECT_EQ(AlphaAt(*turned, 20, 11), 255);
    EXPECT_EQ(AlphaAt(*turned, 12, 20), 0);
    const auto half =
        Render(40, 40, [&](TMyGraphics& g) { FillPathInCell(g, bar, red, 0.5f, TGPRectF(0, 0, 40, 40), 2); });
    EXPECT_EQ(AlphaAt(*half, 20, 20), 255);
    EXPECT_EQ(AlphaAt(*half, 13, 20), 0);
}

TEST(RahmenSymboleTest, MetafileSymbolsAreMirroredOnTheBottomRun)
{
    const auto emf = RedOverBlue();
    const TRSMetaInfo meta(*emf, 40, 40);
    TRSymbolSettings s;
    TGPRectF inner;
    const auto bitmap = Render(400, 300, [&](TMyGraphics& g) {
        inner = PaintMetaSymbols(g, TGPRectF(0, 0, 400, 300), meta, nullptr, s);
    });
    // Top left cell: red above blue; bottom left cell upside down.
    EXPECT_COLOUR(PixelAt(*bitmap, 20, 8), 0xFFFF0000, 40);
    EXPECT_COLOUR(PixelAt(*bitmap, 20, 32), 0xFF0000FF, 40);
    EXPECT_COLOUR(PixelAt(*bitmap, 20, 268), 0xFF0000FF, 40);
    EXPECT_COLOUR(PixelAt(*bitmap, 20, 292), 0xFFFF0000, 40);
    // The sides use the horizontal symbol when there is no vertical one.
    EXPECT_COLOUR(PixelAt(*bitmap, 380, 55), 0xFFFF0000, 40);
    EXPECT_FLOAT_EQ(inner.X, 40);
    EXPECT_FLOAT_EQ(inner.Y, 45);
}

TEST(RahmenSymboleTest, RecordsRoundTripAndReadTheOldCharacterForm)
{
    TRSFontChar c;
    c.SetFontName(QStringLiteral("Arial"));
    c.SetFontSize(12.5f);
    c.SetFontColor(0x80FF0000);
    c.SetChar(QChar(0xE9));
    const QByteArray bytes = Written([&](TWriter& w) { c.Write(w); });
    TRSFontChar back;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back.Read(r); }), bytes.size());
    EXPECT_EQ(back.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(back.FontSize(), 12.5f);
    EXPECT_EQ(back.FontColor(), 0x80FF0000u);
    EXPECT_EQ(back.Char(), QChar(0xE9));

    const QByteArray v35 = Written([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("Wingdings"));
        w.WriteInteger(24);
        w.WriteInteger(int32_t(0x00FF00));
        w.WriteChar(QChar(u'J'));
    });
    TRSFontChar old;
    EXPECT_EQ(ReadFrom(v35, [&](TReader& r) { old.Read(r); }, 35), v35.size());
    EXPECT_FLOAT_EQ(old.FontSize(), 24);
    EXPECT_EQ(old.FontColor(), 0xFF00FF00u);

    const auto emf = RedOverBlue();
    const TRSMetaInfo meta(*emf, 40, 30);
    const QByteArray metaBytes = Written([&](TWriter& w) { meta.Write(w); });
    std::unique_ptr<TRSMetaInfo> metaBack;
    ReadFrom(metaBytes, [&](TReader& r) {
        ASSERT_TRUE(r.ReadBoolean());
        metaBack = std::make_unique<TRSMetaInfo>(r);
    });
    ASSERT_TRUE(metaBack);
    EXPECT_EQ(metaBack->Width(), 40);
    EXPECT_EQ(metaBack->Height(), 30);
    EXPECT_EQ(metaBack->EMF().Bytes(), emf->Bytes());
    // A block that is no binary value is a read error.
    const QByteArray noBlock = Written([](TWriter& w) { w.WriteInteger(5); });
    EXPECT_THROW(ReadFrom(noBlock, [](TReader& r) { TRSMetaInfo bad(r); }), EReadError);
}

TEST(RahmenSymboleTest, WingdingsCharactersDrawTheirSubstitute)
{
    // The default character, "!" of Wingdings, is a pencil: wider than high
    // and unlike the exclamation mark of the substitute face.
    const TRSFontChar pencil;
    TRSFontChar bang;
    bang.SetFontName(QStringLiteral("DejaVu Sans"));
    const auto bitmap = Render(10, 10, [&](TMyGraphics& g) {
        TGPRectF a, b;
        pencil.CreatePath(g)->GetBounds(a);
        bang.CreatePath(g)->GetBounds(b);
        EXPECT_GT(a.Width, 2 * b.Width);
        EXPECT_GT(a.Height, 0);
    });
}

}  // namespace
