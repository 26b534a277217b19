/*
 * Tests the shadow, glow and gradient-rim decoration. Its record is written through Bytes and read
 * back through a TReader over a memory stream, and damaged field values must be refused on
 * reading. Painting goes onto transparent bitmaps from Render and is checked pixel by pixel with
 * AlphaAt, PixelAt and EXPECT_COLOUR. The painting tests share the rectangle from Box, so every
 * expected shadow, glow and rim position is an offset from its edges at x 60..140 and y 60..120.
 */
#include "decoration/feld_schatten.h"

#include "base/filer.h"
#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Serialises a shadow to raw bytes. The writer lives in an inner block so that it is destroyed
// before the stream's Memory and Size are read.
QByteArray Bytes(const TFeldSchatten& Schatten)
{
    TMemoryStream Stream;
    {
        TWriter Writer(Stream);
        Schatten.Write(Writer);
    }
    return QByteArray(Stream.Memory(), int(Stream.Size()));
}

TEST(FeldSchatten, DefaultRecord)
{
    // The record is compared as hex with byte separators, so a failure shows which byte differs.
    // The size assertion guards the fixture string itself against a mistyped digit.
    const QByteArray Expected = QByteArray::fromHex("0200" "0200" "0500000000000000A00340" "13808080CC00000000"
                                                    "13C0C0C0CC00000000" "13FF0000FF00000000" "08");
    ASSERT_EQ(Expected.size(), 43);
    EXPECT_EQ(Bytes(TFeldSchatten()).toHex(' '), Expected.toHex(' '));
}

TEST(FeldSchatten, DamagedKindsAndSizesAreReadErrors)
{
    // Each damage stores one value through a setter, so Write puts it into the record, and Read
    // must then refuse it: an unknown kind 4, a negative direction, a width that is NaN or
    // infinite, and a width of 500.5.
    const std::function<void(TFeldSchatten&)> Damages[] = {
        [](TFeldSchatten& S) { S.SetArt(TSchattenArt(4)); },
        [](TFeldSchatten& S) { S.SetRichtung(TGPShadowDirection(-1)); },
        [](TFeldSchatten& S) { S.SetBreite(std::numeric_limits<float>::quiet_NaN()); },
        [](TFeldSchatten& S) { S.SetBreite(std::numeric_limits<float>::infinity()); },
        [](TFeldSchatten& S) { S.SetBreite(500.5f); },
    };
    // K is streamed into each failure so the damage that read back without an error can be
    // identified.
    for (size_t K = 0; K < std::size(Damages); ++K) {
        TFeldSchatten Damaged;
        Damages[K](Damaged);
        const QByteArray Record = Bytes(Damaged);
        TMemoryStream Stream;
        // The record goes into a fresh stream, rewound to the start before the reader is made.
        Stream.WriteBuffer(Record.constData(), Record.size());
        Stream.SetPosition(0);
        TReader Reader(Stream);
        TFeldSchatten Read;
        EXPECT_THROW(Read.Read(Reader), EReadError) << K;
    }
}

TEST(FeldSchatten, WriteAndReadRestoreAllValues)
{
    TFeldSchatten Source;
    Source.SetArt(saVerlauf);
    Source.SetRichtung(sdTopRight);
    Source.SetBreite(7.5f);
    Source.SetSchattenFarbe(0x40102030);  // alpha below 0x80: a 32-bit integer
    Source.SetGluehFarbe(0xFFFFFFFF);
    Source.SetVerlaufFarbe(0x00000001);
    Source.SetHarterSchatten(true);
    const QByteArray Record = Bytes(Source);
    // The value tag at offset 15 must be vaInt32, in line with the note on the shadow colour
    // above.
    EXPECT_EQ(Record[15], char(vaInt32));

    TMemoryStream Stream;
    Stream.WriteBuffer(Record.constData(), Record.size());
    Stream.SetPosition(0);
    TFeldSchatten Read;
    {
        TReader Reader(Stream);
        Read.Read(Reader);
    }
    // Writing the read shadow again must give the same bytes, which also covers Breite, the one
    // field without a separate check.
    EXPECT_EQ(Bytes(Read), Record);
    EXPECT_EQ(Read.Art(), saVerlauf);
    EXPECT_EQ(Read.Richtung(), sdTopRight);
    EXPECT_EQ(Read.SchattenFarbe(), 0x40102030u);
    EXPECT_EQ(Read.GluehFarbe(), 0xFFFFFFFFu);
    EXPECT_TRUE(Read.HarterSchatten());
    // The copy constructor must carry every field, as its record shows.
    const TFeldSchatten Copy(Read);
    EXPECT_EQ(Bytes(Copy), Record);
}

TGPGraphicsPath Box()
{
    TGPGraphicsPath Path;
    Path.AddRectangle(TGPRectF{60, 60, 80, 60});
    return Path;
}

TEST(FeldSchatten, ANewShadowPaintsNothing)
{
    const TGPGraphicsPath Path = Box();
    // A default-constructed shadow must leave every pixel of the bitmap transparent.
    EXPECT_TRUE(AllTransparent(*Render(200, 200, [&](TMyGraphics& G) { TFeldSchatten().Paint(G, Path, 0); })));
}

TEST(FeldSchatten, ShadowTowardsTheTopLeftOnlyOutsideTheObject)
{
    // The object covers x 60..140, y 60..120; its shadow x 40..120, y 40..100.
    const TGPGraphicsPath Path = Box();
    TFeldSchatten Schatten;
    Schatten.SetArt(saSchatten);
    Schatten.SetRichtung(sdTopLeft);
    Schatten.SetHarterSchatten(true);
    auto Hard = Render(200, 200, [&](TMyGraphics& G) { Schatten.Paint(G, Path, 0); });
    EXPECT_COLOUR(PixelAt(*Hard, 45, 45), 0xCC808080u, 1);
    EXPECT_COLOUR(PixelAt(*Hard, 100, 50), 0xCC808080u, 1);
    EXPECT_COLOUR(PixelAt(*Hard, 50, 90), 0xCC808080u, 1);
    EXPECT_EQ(AlphaAt(*Hard, 100, 80), 0);   // inside the object
    EXPECT_EQ(AlphaAt(*Hard, 62, 62), 0);    // inside the object, beyond the seam
    EXPECT_EQ(AlphaAt(*Hard, 130, 50), 0);   // right of the shadow
    EXPECT_EQ(AlphaAt(*Hard, 50, 110), 0);   // below the shadow
    EXPECT_COLOUR(PixelAt(*Hard, 60, 80), 0xCC808080u, 1);  // the seam under the edge

    Schatten.SetHarterSchatten(false);
    auto Soft = Render(200, 200, [&](TMyGraphics& G) { Schatten.Paint(G, Path, 0); });
    // Without the hard flag the edge is blurred, so only a lower bound on alpha is checked, and
    // OR-ing in full alpha compares just the colour channels.
    EXPECT_GT(AlphaAt(*Soft, 48, 70), 100);
    EXPECT_COLOUR(PixelAt(*Soft, 48, 70) | 0xFF000000, 0xFF808080u, 3);
    EXPECT_EQ(AlphaAt(*Soft, 100, 80), 0);
    EXPECT_EQ(AlphaAt(*Soft, 180, 180), 0);
}

TEST(FeldSchatten, ShadowOfATurnedObjectPointsTheSameWayOnThePage)
{
    // A square about the origin turned by 90 degrees is the same square.
    TGPGraphicsPath Square;
    Square.AddRectangle(TGPRectF{-30, -30, 60, 60});
    TFeldSchatten Schatten;
    Schatten.SetArt(saSchatten);
    Schatten.SetHarterSchatten(true);
    Schatten.SetBreite(10);
    // The translation puts the square at 20..80 on the bitmap. The shadow, offset by Breite 10
    // towards the bottom right despite the 90 degree turn, reaches 90, so 85,85 is shaded while
    // 25,15 above the square is not.
    auto Bitmap = Render(120, 120, [&](TMyGraphics& G) {
        G.TranslateTransform(50, 50);
        Schatten.Paint(G, Square, 90);
    });
    EXPECT_NEAR(AlphaAt(*Bitmap, 50 + 35, 50 + 35), 0xCC, 1);
    EXPECT_EQ(AlphaAt(*Bitmap, 50 - 25, 50 - 35), 0);
}

TEST(FeldSchatten, GlowStaysOutsideTheOutline)
{
    const TGPGraphicsPath Path = Box();
    TFeldSchatten Schatten;
    Schatten.SetArt(saGluehen);
    auto Bitmap = Render(200, 200, [&](TMyGraphics& G) { Schatten.Paint(G, Path, 0); });
    // Every third pixel inside the object is probed, and ASSERT stops at the first hit so one
    // fault does not flood the output.
    for (int X = 61; X < 140; X += 3)
        for (int Y = 61; Y < 120; Y += 3)
            ASSERT_EQ(AlphaAt(*Bitmap, X, Y), 0) << X << "," << Y;
    // Fading outwards from the edge over Breite.
    EXPECT_GT(AlphaAt(*Bitmap, 100, 56), AlphaAt(*Bitmap, 100, 50));
    EXPECT_GT(AlphaAt(*Bitmap, 100, 50), AlphaAt(*Bitmap, 100, 44));
    // y 37 lies 23 units above the edge at 60, beyond the default width of 20 that the rim test
    // below relies on.
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 37), 0);
    // Grey of the glow colour; many faint strokes round off a few steps.
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 56) | 0xFF000000, 0xFFC0C0C0u, 16);
    // Blue equals green, so the glow is a neutral grey.
    EXPECT_EQ(PixelAt(*Bitmap, 100, 56) & 0xFF, (PixelAt(*Bitmap, 100, 56) >> 8) & 0xFF);
}

TEST(FeldSchatten, GradientRimHasASolidCore)
{
    const TGPGraphicsPath Path = Box();
    TFeldSchatten Schatten;
    Schatten.SetArt(saVerlauf);
    auto Bitmap = Render(200, 200, [&](TMyGraphics& G) { Schatten.Paint(G, Path, 0); });
    // A solid rim of 0.2 × 20 = 4 units outside the edge, then the fade.
    EXPECT_EQ(PixelAt(*Bitmap, 100, 58), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*Bitmap, 142, 90), 0xFF0000FFu);
    // At y 50, 10 units out, the fade is only partial, and the inside of the object stays clear.
    EXPECT_LT(AlphaAt(*Bitmap, 100, 50), 255);
    EXPECT_GT(AlphaAt(*Bitmap, 100, 50), 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 80), 0);
}

}  // namespace
