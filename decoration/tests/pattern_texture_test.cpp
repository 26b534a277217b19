/*
 * Tests TPatternTexture, a pattern that tiles a picture file: each test writes a small generated
 * picture, loads it, draws into an offscreen page through Render and checks pixels, the wrap mode,
 * the built tile and its colour matrix. SetUp calls InitPatternKinds and TearDown DonePatternKinds
 * around every test, so TPatternBasic::Load can rebuild a texture from a written record. Pictures
 * live in the fixture's temporary directory. Load or SetTextureFile reads the original bitmap,
 * Draw builds the output tile BmpTextureOut from it, and changing a tint setting discards that
 * tile until the next Draw.
 */
#include "decoration/pattern_texture.h"

#include "decoration/pattern_kinds.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "pictures/color_matrix.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class PatternTexture : public ::testing::Test {
protected:
    void SetUp() override { InitPatternKinds(); }
    void TearDown() override { DonePatternKinds(); }

    // A picture file of W x H: the left half Left, the right half Right.
    QString Picture(const QString& Name, int W, int H, QRgb Left, QRgb Right, const char* Format = "PNG")
    {
        QImage image(W, H, QImage::Format_ARGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                image.setPixel(x, y, x < (W + 1) / 2 ? Left : Right);
        const QString path = Dir.filePath(Name);
        // Quality 100 keeps JPEG output as close to the two colours as the encoder allows, which
        // the tolerant colour checks after reading rely on.
        image.save(path, Format, 100);
        return path;
    }

    // Owned by the fixture, so every picture written by Picture is deleted when the test ends.
    QTemporaryDir Dir;
};

// Opaque red and blue in ARGB, the same colours as qRgb(255, 0, 0) and qRgb(0, 0, 255) used for
// the pictures.
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;

}  // namespace

TEST_F(PatternTexture, NewPatternHasItsDefaults)
{
    TPatternTexture texture;
    EXPECT_EQ(texture.PatternType(), ptTexturen);
    EXPECT_FALSE(texture.CanPatternFill());
    EXPECT_EQ(texture.TextureFile(), DefaultTextureFile());
    EXPECT_TRUE(texture.TextureFile().endsWith(QStringLiteral("Gemeinsame Dateien/Füllmuster/Texturen/Faltenwurf hell.jpg")));
    EXPECT_FALSE(texture.TextFaerben());
    // The tint values already hold their defaults while TextFaerben is false.
    EXPECT_EQ(texture.TextHue(), 180);
    EXPECT_EQ(texture.TextSat(), 50);
    EXPECT_EQ(texture.TextBri(), 100);
    EXPECT_EQ(texture.TileSize(), 1.0f);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTile);
}

TEST_F(PatternTexture, TilesFollowTheWrapModeFromTheWorldOrigin)
{
    TPatternTexture texture;
    texture.Load(Picture(QStringLiteral("rb.png"), 2, 1, qRgb(255, 0, 0), qRgb(0, 0, 255)));
    texture.SetTileFlipX(true);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTileFlipX);
    // The picture is one unit high, so every row repeats row 0 and only row 0 is probed.
    const auto page = Render(6, 2, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 6, 2}); });
    // The picture is 2 units wide, red then blue; flipping in x mirrors every second tile, and
    // tiling starts at world x 0, so x = 0..5 reads red, blue, blue, red, red, blue.
    const ARGB expected[] = {Red, Blue, Blue, Red, Red, Blue};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(PixelAt(*page, x, 0), expected[x]) << x;

    // Plain tiles, shifted by one unit.
    texture.SetTileFlipX(false);
    // With a period of two units, shifting by one swaps the colours: pixel 0 becomes blue and
    // pixel 1 red.
    texture.SetOffsetX(1);
    const auto shifted = Render(4, 1, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 4, 1}); });
    EXPECT_EQ(PixelAt(*shifted, 0, 0), Blue);
    EXPECT_EQ(PixelAt(*shifted, 1, 0), Red);
}

TEST_F(PatternTexture, FlipsAreViewsOfTheWrapMode)
{
    TPatternTexture texture;
    // Each flip setter changes only its own axis of the wrap mode, so X and Y combine to FlipXY
    // and clearing one leaves the other set.
    texture.SetTileFlipY(true);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTileFlipY);
    texture.SetTileFlipX(true);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTileFlipXY);
    EXPECT_TRUE(texture.TileFlipX());
    EXPECT_TRUE(texture.TileFlipY());
    texture.SetTileFlipY(false);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTileFlipX);
    texture.SetTileFlipX(false);
    EXPECT_EQ(texture.GetWrapMode(), WrapModeTile);
}

TEST_F(PatternTexture, TheTileIsScaledAndTinted)
{
    TPatternTexture texture;
    texture.Load(Picture(QStringLiteral("big.png"), 300, 201, qRgb(200, 100, 50), qRgb(20, 40, 60)));
    // Size 0.5 halves the picture: 300 x 201 gives 150 x 101, so the half unit of 100.5 is rounded
    // up.
    texture.SetTileSize(0.5f);
    // BmpTextureOut is built by Draw, so a render must come before the size checks.
    Render(10, 10, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 10, 10}); });
    ASSERT_NE(texture.BmpTextureOut(), nullptr);
    EXPECT_EQ(texture.BmpTextureOut()->GetWidth(), 150u);
    EXPECT_EQ(texture.BmpTextureOut()->GetHeight(), 101u);

    // Brighter than 100: brightness 0.5 and the tint at saturation 50,
    // value 100, i.e. red halved before the brightness is added.
    texture.SetTextFaerben(true);
    texture.SetTextBri(150);
    // Changing a tint setting drops the built tile; the next Draw rebuilds it and its colour
    // matrix.
    EXPECT_EQ(texture.BmpTextureOut(), nullptr);
    Render(10, 10, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 10, 10}); });
    // m[4] is the offset row of the 5 x 5 colour matrix; red's scale and offset come out at half
    // of green's (0.5 against 1.0, 0.25 against 0.5), and UseBrightness must be on above 100.
    const ColorMatrix& m = texture.ColorMatrix().Matrix();
    EXPECT_FLOAT_EQ(m.m[0][0], 0.5f);
    EXPECT_FLOAT_EQ(m.m[1][1], 1.0f);
    EXPECT_FLOAT_EQ(m.m[4][0], 0.25f);
    EXPECT_FLOAT_EQ(m.m[4][1], 0.5f);
    EXPECT_TRUE(texture.ColorMatrix().UseBrightness());
}

TEST_F(PatternTexture, RecordCarriesThePicture)
{
    TPatternTexture texture;
    // JPEG is lossy, so the pixel checks after reading allow a tolerance of 40.
    const QString file = Picture(QStringLiteral("rb.jpg"), 8, 8, qRgb(255, 0, 0), qRgb(0, 0, 255), "JPEG");
    texture.Load(file);
    texture.SetAngle(30);
    texture.SetTileFlipY(true);
    Render(4, 4, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 4, 4}); });
    const QByteArray data = Written([&](TWriter& W) { texture.Write(W); });
    // Deleting the file before reading shows that the picture travels inside the record and is not
    // loaded again from disk.
    QFile::remove(file);

    TPatternPtr back;
    ReadFrom(data, [&](TReader& R) { back = TPatternBasic::Load(R); });
    auto* read = dynamic_cast<TPatternTexture*>(back.get());
    ASSERT_NE(read, nullptr);
    // The name is kept as well, even though the picture itself is embedded.
    EXPECT_EQ(read->TextureFile(), file);
    EXPECT_EQ(read->Angle(), 30.0f);
    EXPECT_EQ(read->GetWrapMode(), WrapModeTileFlipY);
    // The tile made in memory is not stored.
    EXPECT_EQ(read->BmpTextureOut(), nullptr);
    // With angle 0 the 8 x 8 tile lies unturned: pixel 1 falls in its red columns 0 to 3 and pixel
    // 6 in its blue columns 4 to 7.
    read->SetAngle(0);
    const auto page = Render(8, 8, [&](TMyGraphics& G) { read->Draw(G, {0, 0, 8, 8}); });
    EXPECT_COLOUR(PixelAt(*page, 1, 1), Red, 40);
    EXPECT_COLOUR(PixelAt(*page, 6, 1), Blue, 40);
    // The same name again reloads nothing, though the file is gone.
    read->SetTextureFile(file);
    EXPECT_NE(read->BmpTextureOrg(), nullptr);
    // A copy keeps picture and settings.
    const TPatternPtr copy = back->Clone();
    EXPECT_NE(dynamic_cast<TPatternTexture&>(*copy).BmpTextureOrg(), nullptr);
}

TEST_F(PatternTexture, DamagedRecordsReadAndDrawNothing)
{
    TPatternTexture texture;
    texture.Load(Picture(QStringLiteral("p.png"), 4, 4, qRgb(1, 2, 3), qRgb(4, 5, 6)));
    QByteArray data = Written([&](TWriter& W) { texture.Write(W); });
    // Spoil the picture bytes after the PNG signature.
    const int png = data.indexOf("PNG");
    ASSERT_GT(png, 0);
    for (int i = png + 8; i < png + 40; ++i)
        data[i] = char(0xAB);
    TPatternPtr back;
    ReadFrom(data, [&](TReader& R) { back = TPatternBasic::Load(R); });
    const auto page = Render(4, 4, [&](TMyGraphics& G) { back->Draw(G, {0, 0, 4, 4}); });
    // A picture that cannot be decoded does not throw on reading; the pattern then leaves the page
    // fully transparent.
    EXPECT_TRUE(AllTransparent(*page));

    // A wrap mode out of range is damage.
    QByteArray bad = Written([&](TWriter& W) { texture.Write(W); });
    // Wrap modes run from 0 to 4, so 5 in the last byte must make Load raise EReadError instead of
    // returning a pattern.
    bad[bad.size() - 1] = char(5);
    EXPECT_THROW(ReadFrom(bad, [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
}

TEST_F(PatternTexture, AMissingFileDrawsNothing)
{
    TPatternTexture texture;
    // With no file on disk the original bitmap stays null, and Draw paints nothing rather than
    // failing.
    texture.SetTextureFile(Dir.filePath(QStringLiteral("missing.jpg")));
    EXPECT_EQ(texture.BmpTextureOrg(), nullptr);
    const auto page = Render(4, 4, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 4, 4}); });
    EXPECT_TRUE(AllTransparent(*page));
}

TEST_F(PatternTexture, AHugeTileIsBuiltSmallerAndScaledBack)
{
    TPatternTexture texture;
    texture.Load(Picture(QStringLiteral("rb.png"), 300, 10, qRgb(255, 0, 0), qRgb(0, 0, 255)));
    texture.SetTileSize(20);  // 6000 x 200 asked
    const auto page = Render(6000, 150, [&](TMyGraphics& G) { texture.Draw(G, {0, 0, 6000, 150}); });
    ASSERT_NE(texture.BmpTextureOut(), nullptr);
    // The tile is built 4096 wide instead of 6000 and stretched when drawn, so the colour split
    // still lands at 3000 units.
    EXPECT_EQ(texture.BmpTextureOut()->GetWidth(), 4096u);
    // The tile still covers 6000 x 200 units: red up to 3000, blue after.
    EXPECT_COLOUR(PixelAt(*page, 2900, 70), Red, 8);
    EXPECT_COLOUR(PixelAt(*page, 3100, 70), Blue, 8);
    // Row 140 lies inside the first tile's 200 unit height, so the 150 row page shows a single row
    // of tiles.
    EXPECT_COLOUR(PixelAt(*page, 5900, 140), Blue, 8);

    // A picture that large at its own size is built smaller too.
    TPatternTexture wide;
    // At size 1.0 a width of 5000 is also more than 4096; red runs to 2500, so x 2400 and 2600 sit
    // on either side of the split.
    wide.Load(Picture(QStringLiteral("wide.png"), 5000, 2, qRgb(255, 0, 0), qRgb(0, 0, 255)));
    const auto row = Render(5000, 2, [&](TMyGraphics& G) { wide.Draw(G, {0, 0, 5000, 2}); });
    ASSERT_NE(wide.BmpTextureOut(), nullptr);
    EXPECT_EQ(wide.BmpTextureOut()->GetWidth(), 4096u);
    EXPECT_COLOUR(PixelAt(*row, 2400, 0), Red, 8);
    EXPECT_COLOUR(PixelAt(*row, 2600, 1), Blue, 8);
}
