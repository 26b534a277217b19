/*
 * Tests the GDI band fill. Each case paints PaintBlendFill onto a QImage through a TGdiDC, then
 * probes single pixels or the set of colours down one column. The cases pin down the colour
 * table's rounding, the lower limit on steps, the kinds and colour pairs that leave the background
 * untouched, blending with the background when one colour is missing, clip handling, mirrored,
 * conic, circular and corner shapes, and the readers of older colour records.
 */
#include "drawing/band_fills.h"

#include "base/filer.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/exceptions.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// A bitmap of one colour with a device context on it.
QImage Painted(int w, int h, QRgb background, const std::function<void(TGdiDC&)>& paint)
{
    // RGB32 carries no alpha, so the known background shows exactly where nothing was painted.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(background);
    {
        // The inner scope ends the device context before the image is returned.
        TGdiDC dc(&image);
        paint(dc);
    }
    return image;
}

// The number of distinct colours down column x counts the visible bands, plus the background
// wherever it is left.
std::set<QRgb> ColumnColours(const QImage& image, int x)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        colours.insert(image.pixel(x, y));
    return colours;
}

TEST(BandFills, ColourTableRoundsHalfToEven)
{
    const std::vector<TColor> table = BlendColorTable(0xFF000000 | 0x0A00FF, 0x000A00, 4);
    // Red 255 -> 0; green 0 -> 10 (2.5 and 7.5 go to the even neighbour);
    // entry 0 keeps only the low three bytes.
    const std::vector<TColor> expected = {0x0A00FF, RGBColor(191, 2, 8), RGBColor(128, 5, 5), RGBColor(64, 8, 2),
                                          RGBColor(0, 10, 0)};
    // Blue runs the other way, from 10 to 0: 7.5, 5 and 2.5 become 8, 5 and 2, and red's 127.5
    // becomes 128.
    EXPECT_EQ(table, expected);
}

TEST(BandFills, StepsBelowThreeCountAsThree)
{
    // N steps: N + 1 table colours, of which the bands show the first N
    // (the band of the last one starts at the bottom edge).
    const struct {
        uint8_t Steps;
        size_t Colours;
        QRgb Bottom;
    } cases[] = {{0, 3, qRgb(85, 85, 85)}, {1, 3, qRgb(85, 85, 85)}, {2, 3, qRgb(85, 85, 85)},
                 {3, 3, qRgb(85, 85, 85)}, {5, 5, qRgb(51, 51, 51)}};
    // Worked case: with 3 steps the table is 255, 170, 85, 0, and the bottom band shows 85. With 5
    // steps it is 255, 204, 153, 102, 51, 0, and the bottom shows 51. Steps 0 to 2 give the same
    // picture as 3.
    for (const auto& c : cases) {
        const QImage image = Painted(10, 60, qRgb(9, 9, 9), [&](TGdiDC& dc) {
            PaintBlendFill(dc, Rect(0, 0, 10, 60), Rect(0, 0, 10, 60), clWhite, clBlack, bfVert, c.Steps, 2);
        });
        EXPECT_EQ(ColumnColours(image, 5).size(), c.Colours) << int(c.Steps);
        EXPECT_EQ(image.pixel(5, 0), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(5, 59), c.Bottom);
    }
}

TEST(BandFills, KindsOfGdiPlusAloneAndNoColoursPaintNothing)
{
    const QRgb background = qRgb(1, 2, 3);
    const struct {
        int Kind;
        TColor C1;
        TColor C2;
    } cases[] = {{bfDiagForew, clRed, clBlue},        {bfDiagBackw, clRed, clBlue}, {31, clRed, clBlue},
                 {200, clRed, clBlue},                {bfVert, clTransparent, clTransparent},
                 {bfColor1, clTransparent, clBlue},   {bfColor2, clRed, clTransparent},
                 {bfDiagForew, clRed, clTransparent}};
    // Kinds 31 and 200 are cast from plain integers to cover stored values beyond the named kinds.
    // Both the middle column and the edge column must keep only the background.
    for (const auto& c : cases) {
        const QImage image = Painted(20, 20, background, [&](TGdiDC& dc) {
            PaintBlendFill(dc, Rect(0, 0, 20, 20), Rect(0, 0, 20, 20), c.C1, c.C2, TBlendFillType(c.Kind), 10, 2);
        });
        EXPECT_EQ(ColumnColours(image, 10), std::set<QRgb>{background}) << c.Kind;
        EXPECT_EQ(ColumnColours(image, 0), std::set<QRgb>{background}) << c.Kind;
    }
}

TEST(BandFills, OneColourFadesIntoTheBackground)
{
    // Colour 1 is transparent, so the fill blends colour 2 into the image's existing pixels. The
    // green background still shows at the top and fades out downward.
    const QImage image = Painted(10, 100, qRgb(0, 200, 0), [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 10, 100), Rect(0, 0, 10, 100), clTransparent, clBlue, bfVert, 20, 2);
    });
    // Top: nearly the background; bottom: colour 2; between: a blend.
    const QColor top = image.pixelColor(5, 1);
    EXPECT_LE(top.blue(), 2);
    EXPECT_GE(top.green(), 195);
    const QColor bottom = image.pixelColor(5, 99);
    EXPECT_GT(bottom.blue(), 230);
    EXPECT_LT(bottom.green(), 20);
    const QColor middle = image.pixelColor(5, 50);
    EXPECT_GT(middle.green(), 60);
    EXPECT_GT(middle.blue(), 60);

    // Only bitmap contexts can give their pixels to blend with.
    QPixmap pixmap(10, 10);
    QPainter painter(&pixmap);
    TGdiDC screen(&painter);
    // A painter on a pixmap has no bitmap pixels behind it, so the one-colour fill raises EOSError
    // instead of painting.
    EXPECT_THROW(PaintBlendFill(screen, Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), clRed, clTransparent, bfVert, 5, 2),
                 EOSError);
}

TEST(BandFills, ClippedAndTheClipRestored)
{
    const QRgb background = qRgb(7, 7, 7);
    // Two clips work together here. The context's own region keeps x below 30, while the first
    // rectangle given to PaintBlendFill limits the fill to 10..60; the bands themselves are laid
    // out over the whole 100 x 100 area.
    HRGN outer = CreateRectRgn(0, 0, 30, 100);
    const QImage image = Painted(100, 100, background, [&](TGdiDC& dc) {
        dc.SelectClipRgn(outer);
        PaintBlendFill(dc, Rect(10, 10, 60, 60), Rect(0, 0, 100, 100), clRed, clBlue, bfHorz, 10, 2);
        // After the fill, the context's clip must still be the outer region, so PaintBlendFill has
        // to put back the clip it narrowed.
        const HRGN probe = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(dc.GetClipRgn(probe), 1);
        TRect box;
        GetRgnBox(probe, box);
        EXPECT_EQ(box, Rect(0, 0, 30, 100));
        DeleteObject(probe);
        dc.SelectClipRgn(0);
        // With no clip set beforehand, the fill must leave none behind either.
        PaintBlendFill(dc, Rect(70, 70, 80, 80), Rect(70, 70, 80, 80), clRed, clBlue, bfColor2, 10, 2);
        EXPECT_EQ(dc.GetClipRgn(probe), 0);
    });
    DeleteObject(outer);
    EXPECT_EQ(image.pixel(5, 5), background);    // outside the clip rectangle
    EXPECT_EQ(image.pixel(40, 40), background);  // outside the context's clip
    // Band 1 spans x 10..20 of a 10-step red-to-blue blend: red 229.5 and blue 25.5 round to 230
    // and 26.
    EXPECT_EQ(image.pixel(10, 30), qRgb(230, 0, 26));  // band 1 of 10, halves to even
    EXPECT_EQ(image.pixel(75, 75), qRgb(0, 0, 255));
}

TEST(BandFills, MirroredBandsAndWedges)
{
    const QImage bands = Painted(100, 10, 0, [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 100, 10), Rect(0, 0, 100, 10), clRed, clBlue, bfHorzM, 10, 2);
    });
    EXPECT_EQ(bands.pixel(0, 5), qRgb(255, 0, 0));
    EXPECT_EQ(bands.pixel(50, 5), qRgb(0, 0, 255));
    // The probes at x 7 and x 97 lie in mirrored bands, so their colours match.
    EXPECT_EQ(bands.pixel(97, 5), bands.pixel(7, 5));

    const QImage wedges = Painted(100, 100, 0, [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 100, 100), Rect(0, 0, 100, 100), clRed, clBlue, bfConic, 16, 2);
    });
    EXPECT_GT(qBlue(wedges.pixel(98, 48)), 230);  // colour 2 at the right
    EXPECT_LT(qRed(wedges.pixel(98, 48)), 25);
    EXPECT_GT(qRed(wedges.pixel(1, 48)), 230);  // colour 1 at the left
    EXPECT_LT(qBlue(wedges.pixel(1, 48)), 25);
    // Rows 10 and 89 are mirror images about the horizontal middle of 100 rows, so the wedges must
    // match there.
    EXPECT_EQ(wedges.pixel(30, 10), wedges.pixel(30, 89));
}

TEST(BandFills, CircleInAFlatRectangle)
{
    // The 100-wide square about the centre shrinks by 22 on each side: the
    // rings lie between x 22 and 78; outside them colour 1 stays.
    const QImage image = Painted(100, 10, 0, [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 100, 10), Rect(0, 0, 100, 10), clRed, clBlue, bfCircular, 20, 2);
    });
    // x 10 and x 90 lie outside the rings and keep colour 1, while x 30 and x 50 fall in different
    // rings.
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(90, 5), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(50, 5), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(30, 5), image.pixel(50, 5));
}

TEST(BandFills, RectanglesAnchoredInACorner)
{
    // Squares anchored bottom-right, 10 steps on a 50 x 50 square: an inset
    // of 5 on every side leaves five squares, entry 4 in the corner.
    const QImage image = Painted(100, 50, 0, [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 100, 50), Rect(0, 0, 100, 50), clRed, clBlue, bfSquareBR, 10, 2);
    });
    EXPECT_EQ(image.pixel(20, 25), qRgb(255, 0, 0));  // left of the 50 x 50 square
    // Entry 4 of 10 steps: red 255 × 6/10 = 153 and blue 255 × 4/10 = 102.
    EXPECT_EQ(image.pixel(98, 48), qRgb(153, 0, 102));
    EXPECT_EQ(image.pixel(52, 2), qRgb(255, 0, 0));

    const QImage diagonal = Painted(60, 60, 0, [](TGdiDC& dc) {
        PaintBlendFill(dc, Rect(0, 0, 60, 60), Rect(0, 0, 60, 60), clRed, clBlue, bfDiagTL, 10, 2);
    });
    EXPECT_GT(qRed(diagonal.pixel(1, 1)), 200);
    EXPECT_EQ(diagonal.pixel(58, 58), qRgb(0, 0, 255));
    // bfDiagTL is symmetric about the top-left to bottom-right diagonal, so (40, 10) and (10, 40)
    // match.
    EXPECT_EQ(diagonal.pixel(40, 10), diagonal.pixel(10, 40));
}

TEST(BandFills, OldColourRecords)
{
    // Reads one old record from raw bytes, through the given version reader, into a fresh
    // TColorInfo.
    auto read = [](const QByteArray& bytes, void (*reader)(TReader&, TColorInfo&)) {
        TMemoryStream stream;
        stream.WriteBytes(bytes);
        stream.SetPosition(0);
        TReader r(stream);
        TColorInfo info;
        reader(r, info);
        return info;
    };
    const TColorInfo v2 = read(QByteArray("\x02\x05\x02\x06\x02\x04", 6), ReadColorInfoV2);
    EXPECT_EQ(v2.ciFill, bfSquareM);
    EXPECT_EQ(v2.ciColor1, 5);
    EXPECT_EQ(v2.ciAlpha2, 255);
    EXPECT_TRUE(v2.ciUsed);
    const TColorInfo v3 = read(QByteArray("\x04\xFF\xFF\xFF\x10\x02\x06\x02\x1C", 9), ReadColorInfoV3);
    EXPECT_EQ(v3.ciColor1, clWhite);
    EXPECT_EQ(v3.ciAlpha1, 0);
    EXPECT_EQ(v3.ciAlpha2, 255);
    EXPECT_EQ(v3.ciFill, bfToInner);
    const TColorInfo v10 = read(QByteArray("\x02\x01\x02\x02\x02\x03\x02\x04\x02\x05", 10), ReadColorInfoV10);
    EXPECT_EQ(v10.ciAlpha1, 3);
    EXPECT_EQ(v10.ciAlpha2, 4);
    EXPECT_EQ(v10.ciFill, bfHorzM);
    // An old fill number outside the old table is a damaged record.
    EXPECT_THROW(read(QByteArray("\x02\x05\x02\x06\x02\x08", 6), ReadColorInfoV2), EReadError);

    // Two entries of the kind names table are pinned, one of them with a non-ASCII character, so a
    // change in the table's order or encoding shows up.
    EXPECT_STREQ(BlendFillNames[bfDiagBackw], " diag. \\ nach innen");
    EXPECT_STREQ(BlendFillNames[bfToOuter], "nach außen");
}

}  // namespace
