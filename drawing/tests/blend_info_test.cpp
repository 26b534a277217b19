/*
 * Tests TBlendInfo's record format and its GDI+ fills. Written and ReadFrom pass records through a
 * memory stream, and Bytes builds expected records from integers. Picture paints into a white
 * bitmap in pixel units, so the tests can probe single pixels and colour channels. The cases cover
 * the current record and three older versions, stored kinds beyond the names table, the shapes of
 * several fill kinds, clipped and rotated fills, colour list cells that carry their colour index
 * from call to call, and the hue strip.
 */
#include "drawing/blend_info.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opaque ARGB colours: alpha in the top byte, then red, green and blue.
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;

// Each value is narrowed to one char, so 0xFF and 200 each give a single byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(char(v));
    return bytes;
}

QByteArray Written(const TBlendInfo& info)
{
    TMemoryStream stream;
    {
        // The writer's scope closes before the stream's bytes are taken, so the bytes are what the
        // finished writer left.
        TWriter writer(stream);
        info.Write(writer);
    }
    return stream.Bytes();
}

void ReadFrom(const QByteArray& bytes, const std::function<void(TReader&)>& read)
{
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    // Rewound so the reader starts at the record's first byte.
    stream.SetPosition(0);
    TReader reader(stream);
    read(reader);
}

// A white bitmap painted in pixel units.
struct Picture {
    Picture(int w, int h, const std::function<void(TGPGraphics&)>& paint) : Bitmap(w, h)
    {
        TGPGraphics g(&Bitmap);
        // Pixel units make the rectangle coordinates the bitmap's pixel coordinates. Clearing to
        // opaque white lets 0xFFFFFFFF stand for an untouched pixel.
        g.SetPageUnit(UnitPixel);
        g.Clear(0xFFFFFFFF);
        paint(g);
    }
    ARGB At(int x, int y) const
    {
        ARGB c = 0;
        Bitmap.GetPixel(x, y, c);
        return c;
    }
    // Channel helpers: red is bits 16..23, green bits 8..15 and blue bits 0..7 of the ARGB value.
    int Red(int x, int y) const { return int(At(x, y) >> 16 & 0xFF); }
    int Green(int x, int y) const { return int(At(x, y) >> 8 & 0xFF); }
    int Blue(int x, int y) const { return int(At(x, y) & 0xFF); }

    TGPBitmap Bitmap;
};

TEST(BlendInfo, RecordOfTheDefaultAndTheIntegerTags)
{
    const TBlendInfo defaults;
    EXPECT_EQ(Written(defaults), Bytes({0x13, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0,  //
                                        0x13, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0,  //
                                        0x02, 0x02}));
    EXPECT_TRUE(defaults.IsSolidFill());

    const TBlendInfo half(bfConic, 0x7F0000FF, 0x7FFFFFFF);
    EXPECT_EQ(Written(half), Bytes({0x04, 0xFF, 0, 0, 0x7F, 0x04, 0xFF, 0xFF, 0xFF, 0x7F, 0x02, 20}));
    EXPECT_FALSE(half.IsSolidFill());

    // Round trip of a colour with alpha 0x80 and of a fully transparent one; both come back with
    // their alpha unchanged.
    TBlendInfo back;
    ReadFrom(Written(TBlendInfo(bfDiagBackw, 0x80123456, 0x00000001)), [&](TReader& r) { back.Read(r); });
    EXPECT_EQ(back.Color1(), 0x80123456u);
    EXPECT_EQ(back.Color2(), 1u);
    EXPECT_EQ(back.Fill(), bfDiagBackw);

    // A kind that is no byte is a damaged record.
    EXPECT_THROW(ReadFrom(Bytes({2, 0, 2, 0, 3, 0x2C, 0x01}), [&](TReader& r) { back.Read(r); }), EReadError);
}

TEST(BlendInfo, StoredKindBeyondTheTablePaintsNothingAndHasNoName)
{
    TBlendInfo info;
    // Kind 200 is kept as read, not rejected. BlendFillName answers any value outside the table,
    // including BlendFillTypeCount and -1, with an empty string.
    ReadFrom(Bytes({2, 0x11, 2, 0x22, 3, 200, 0}), [&](TReader& r) { info.Read(r); });
    EXPECT_EQ(int(info.Fill()), 200);
    EXPECT_STREQ(BlendFillName(info.Fill()), "");
    EXPECT_STREQ(BlendFillName(bfDiagBackw), BlendFillNames[bfDiagBackw]);
    EXPECT_STREQ(BlendFillName(BlendFillTypeCount), "");
    EXPECT_STREQ(BlendFillName(-1), "");

    const TBlendInfo opaque(info.Fill(), kRed, kBlue);
    // Painting such a kind leaves the white bitmap untouched at its corners and its centre.
    const Picture p(40, 20, [&](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 40, 20), opaque); });
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 10}, {39, 19}})
        EXPECT_EQ(p.At(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(BlendInfo, OldColourRecords)
{
    // Version 3: no colour becomes transparent white; kind 17.
    TBlendInfo info;
    // The same info is reused by all three readers, and each check looks at a field the latest
    // reader set.
    ReadFrom(Bytes({4, 0xFF, 0xFF, 0xFF, 0x10, 4, 0x00, 0x80, 0xFF, 0x00, 2, 17}), [&](TReader& r) { info.ReadV3(r); });
    EXPECT_EQ(info.Color1(), 0x00FFFFFFu);
    EXPECT_EQ(info.Color2(), 0xFF0080FFu);  // class-library 0x00FF8000 is blue 0xFF, green 0x80
    EXPECT_EQ(info.Fill(), bfElliptic);

    // Version 10: colours, then their alphas.
    ReadFrom(Bytes({2, 0x11, 2, 0x22, 2, 0x40, 3, 0xFF, 0x00, 2, 6}), [&](TReader& r) { info.ReadV10(r); });
    EXPECT_EQ(info.Color1(), 0x40110000u);
    EXPECT_EQ(info.Color2(), 0xFF220000u);
    EXPECT_EQ(info.Fill(), bfSquareM);

    // Version 2: old fill numbers.
    ReadFrom(Bytes({2, 1, 2, 2, 2, 5}), [&](TReader& r) { info.ReadV2(r); });
    EXPECT_EQ(info.Fill(), bfRectM);
    EXPECT_TRUE(info.IsSolidFill());
}

TEST(BlendInfo, MirroredVerticalHasColourOneAtBothEdges)
{
    // Mirrored vertical over 100 rows: colour 1 at rows 0 and 99, colour 2 at row 50.
    const Picture p(60, 100, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 60, 100), TBlendInfo(bfVertM, kRed, kBlue)); });
    for (const int y : {0, 99}) {
        EXPECT_GT(p.Red(30, y), 240) << y;
        EXPECT_LT(p.Blue(30, y), 15) << y;
    }
    EXPECT_GT(p.Blue(30, 50), 240);
    EXPECT_LT(p.Red(30, 50), 15);
}

TEST(BlendInfo, SquareInTheTopLeftCorner)
{
    // A 200 × 100 rectangle. The probes at (97, 97) inside and (150, 50) outside fit a square
    // whose side is the shorter side, 100.
    const Picture p(200, 100, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 200, 100), TBlendInfo(bfSquareTL, kRed, kBlue)); });
    // Outside the square: colour 1, the corner fill.
    EXPECT_EQ(p.At(150, 50), kRed);
    EXPECT_EQ(p.At(199, 99), kRed);
    // In the square: colour 2 at its top-left corner, fading to colour 1.
    EXPECT_GT(p.Blue(1, 1), 230);
    EXPECT_GT(p.Red(97, 97), 230);
    EXPECT_GT(p.Blue(20, 20), p.Blue(60, 60));
}

TEST(BlendInfo, RectangleFromTheMiddleHasNoCornerFill)
{
    // Colour 2 at the centre (50, 30), colour 1 at the corners, and a mix at (50, 15), halfway
    // from the centre to the top edge.
    const Picture p(100, 60, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 100, 60), TBlendInfo(bfRectM, kRed, kBlue)); });
    EXPECT_GT(p.Blue(50, 30), 230);
    EXPECT_GT(p.Red(0, 0), 230);
    EXPECT_GT(p.Red(99, 59), 230);
    EXPECT_GT(p.Blue(50, 15), 60);  // halfway out: a mix
    EXPECT_GT(p.Red(50, 15), 60);
}

TEST(BlendInfo, ConicBlendRunsFromColourTwoToColourOneAboveAndBelow)
{
    const Picture p(200, 200, [](TGPGraphics& g) { ConicFill(g, MakeRectF(0, 0, 200, 200), kRed, kBlue); });
    // Angle 0 at the right: colour 2; angle pi at the left: colour 1.
    EXPECT_GT(p.Blue(195, 98), 250);
    EXPECT_GT(p.Red(5, 98), 250);
    // Straight up and straight down: the middle of the 129 colours.
    for (const int y : {5, 194}) {
        EXPECT_NEAR(p.Red(100, y), 128, 4) << y;
        EXPECT_NEAR(p.Blue(100, y), 127, 4) << y;
    }
    // Mirrored below the horizontal.
    for (const int x : {30, 60, 140, 170})
        EXPECT_NEAR(p.Red(x, 40), p.Red(x, 159), 2) << x;
}

TEST(BlendInfo, LinearKindsInAPath)
{
    TGPGraphicsPath ellipse;
    // The ellipse inscribed in the 100 × 100 square leaves (2, 2) outside it, so that pixel must
    // stay white.
    ellipse.AddEllipse(MakeRectF(0, 0, 100, 100));
    const Picture p(100, 100, [&](TGPGraphics& g) {
        BlendFillPath(g, ellipse, MakeRectF(0, 0, 100, 100), TBlendInfo(bfHorzR, kRed, kBlue));
    });
    EXPECT_EQ(p.At(2, 2), 0xFFFFFFFFu);  // outside the path
    EXPECT_GT(p.Blue(3, 50), 240);       // reversed: colour 2 at the left
    EXPECT_GT(p.Red(96, 50), 240);
}

TEST(BlendInfo, MirroredDiagonalNeverReachesColourTwo)
{
    const Picture p(80, 80, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 80, 80), TBlendInfo(bfDiagForew, kRed, kBlue)); });
    // The brightest blue anywhere must lie near 0.8 × 255 ≈ 204, at most 6 below and 2 above, so
    // the mirrored diagonal stops at 80 % of the way to colour 2.
    int most = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            most = std::max(most, p.Blue(x, y));
    EXPECT_LE(most, 0.8 * 255 + 2);
    EXPECT_GE(most, 0.8 * 255 - 6);
    EXPECT_GT(p.Red(1, 1), 230);
}

TEST(BlendInfo, ToOuterAndToInner)
{
    // bfToOuter puts colour 1 in the centre and colour 2 at the edge; bfToInner does the reverse.
    const Picture outer(60, 60, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 60, 60), TBlendInfo(bfToOuter, kRed, kBlue)); });
    EXPECT_GT(outer.Red(30, 30), 230);
    EXPECT_GT(outer.Blue(0, 30), 230);
    const Picture inner(60, 60, [](TGPGraphics& g) { BlendFillRect(g, MakeRectF(0, 0, 60, 60), TBlendInfo(bfToInner, kRed, kBlue)); });
    EXPECT_GT(inner.Blue(30, 30), 230);
    EXPECT_GT(inner.Red(0, 30), 230);
}

TEST(BlendInfo, ClippedFillStaysInItsRectangle)
{
    const Picture p(100, 100, [](TGPGraphics& g) {
        // The clip rectangle covers x and y 10..40 inside the 100 × 100 fill area; (45, 20) lies
        // right of it and (5, 5) above and left of it, so both stay white.
        BlendFillClippedRect(g, MakeRectF(10, 10, 30, 30), MakeRectF(0, 0, 100, 100), kRed, kBlue, bfColor2);
    });
    EXPECT_EQ(p.At(20, 20), kBlue);
    EXPECT_EQ(p.At(45, 20), 0xFFFFFFFFu);
    EXPECT_EQ(p.At(5, 5), 0xFFFFFFFFu);
}

TEST(BlendInfo, OneColourFillsOnATurnedCanvasCoverTheirSquareOnly)
{
    struct Case {
        TBlendFillType Fill;
        ARGB Color1, Color2, Expected;
    };
    const Case cases[] = {
        {bfColor1, kRed, kBlue, kRed},
        {bfColor2, kRed, kBlue, kBlue},
        {bfVert, kGreen, kGreen, kGreen},
        {bfDiagForew, kGreen, kGreen, kGreen},
        {bfVert, kRed, kBlue, 0},  // a gradient, through the clipped path
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Fill));
        const Picture p(100, 100, [&](TGPGraphics& g) {
            // Worked numbers: the 40-wide square turned 45 degrees about (50, 50) reaches 20 × √2
            // ≈ 28.3 from the centre at its tips. So y 24 is inside, y 20 and x 80 lie beyond the
            // tips, and the corners of the unturned box, 25.5 out along a side's normal, lie
            // outside.
            g.TranslateTransform(50, 50);
            g.RotateTransform(45);
            BlendFillRect(g, MakeRectF(-20, -20, 40, 40), c.Color1, c.Color2, c.Fill, false, 0, 0);
        });
        // An expected value of 0 marks the gradient case, where the centre is only checked to be
        // painted, not white.
        if (c.Expected != 0)
            EXPECT_EQ(p.At(50, 50), c.Expected);
        else
            EXPECT_NE(p.At(50, 50), 0xFFFFFFFFu);
        // The square's corners point up, down, left and right: its bounding
        // box corners and the points beyond its tips stay white.
        for (const auto& [x, y] : {std::pair{32, 32}, {68, 32}, {32, 68}, {68, 68}, {50, 20}, {80, 50}})
            EXPECT_EQ(p.At(x, y), 0xFFFFFFFFu) << x << "," << y;
        EXPECT_NE(p.At(50, 24), 0xFFFFFFFFu);
    }
}

TEST(BlendInfo, ColourListCellsContinueTheSequence)
{
    // Three colours. The index passed by reference carries on from cell to cell and wraps at the
    // end of the list.
    const TGPColors colors = {kRed, kGreen, kBlue};
    int index = 0;
    TGPBitmap bitmap(200, 20);
    FillColorBandsH(bitmap, MakeRectF(0, 0, 100, 20), colors, 0, 2, index);
    // Two steps from index 0 leave it at 2. One more step wraps it to 0, since 2 + 1 = 3 equals
    // the colour count.
    EXPECT_EQ(index, 2);
    FillColorBandsH(bitmap, MakeRectF(100, 0, 100, 20), colors, 0, 1, index);
    EXPECT_EQ(index, 0);
    ARGB c = 0;
    const struct {
        int X;
        ARGB Expected;
    } probes[] = {{0, kRed}, {49, kGreen}, {50, kGreen}, {99, kBlue}, {100, kBlue}, {199, kRed}};
    for (const auto& probe : probes) {
        bitmap.GetPixel(probe.X, 10, c);
        // A tolerance of 12 per channel absorbs the blending at the band edges.
        EXPECT_NEAR(int(c >> 16 & 0xFF), int(probe.Expected >> 16 & 0xFF), 12) << probe.X;
        EXPECT_NEAR(int(c >> 8 & 0xFF), int(probe.Expected >> 8 & 0xFF), 12) << probe.X;
        EXPECT_NEAR(int(c & 0xFF), int(probe.Expected & 0xFF), 12) << probe.X;
    }

    // Reversed columns: from the right edge, from the next colour at the
    // left to the current one at the right.
    TGPBitmap reversed(100, 10);
    index = 0;
    FillColorBandsHReverse(reversed, MakeRectF(0, 0, 100, 10), colors, 50, 2, index);
    bitmap.GetPixel(0, 0, c);
    reversed.GetPixel(99, 5, c);
    EXPECT_GT(int(c >> 16 & 0xFF), 230);  // red at the right edge
    reversed.GetPixel(1, 5, c);
    EXPECT_GT(int(c & 0xFF), 230);  // blue at the left edge

    TGPBitmap rows(10, 90);
    index = 1;
    FillColorBandsVReverse(rows, MakeRectF(0, 0, 10, 90), colors, 20, 3, index);
    // Three steps from index 1 bring it back to 1: 1 + 3 = 4, and 4 mod 3 = 1.
    EXPECT_EQ(index, 1);
    rows.GetPixel(5, 89, c);
    EXPECT_GT(int(c >> 8 & 0xFF), 230);  // green at the bottom
    FillColorBandsV(rows, MakeRectF(0, 0, 10, 90), colors, 20, 3, index);
    rows.GetPixel(5, 0, c);
    EXPECT_GT(int(c >> 8 & 0xFF), 230);  // green at the top
}

TEST(BlendInfo, HueStrip)
{
    // The strip is 121 pixels wide so that x 40 and x 80 are a third and two thirds of 120, that
    // is 120 and 240 degrees of hue, and x 120 is back at red.
    const Picture p(121, 4, [](TGPGraphics& g) { FillHueGradient(g, MakeRectF(0, 0, 121, 4)); });
    EXPECT_GT(p.Red(0, 2), 250);
    EXPECT_GT(p.Green(40, 2), 240);  // 120 degrees at a third
    EXPECT_LT(p.Red(40, 2), 20);
    EXPECT_GT(p.Blue(80, 2), 240);  // 240 degrees at two thirds
    EXPECT_GT(p.Red(120, 2), 250);
}

}  // namespace
