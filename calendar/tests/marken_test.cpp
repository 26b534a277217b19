/*
 * Renders the marks a layout calendar paints (the fold line, binding marks, bleed lines and the
 * printable area) into a bitmap the size of the page, then probes single pixels against white.
 * Marken clears the bitmap to white and calls one paint member through a member pointer, so any
 * pixel that is not white came from that member. A last test writes the page preview and checks
 * its record: a six-byte head with a length, then a PNG a fifth of the page size.
 */
#include "base/filer.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/streams.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Opaque white in ARGB; every pixel probe compares against it.
constexpr ARGB Weiss = 0xFFFFFFFF;

// The marks of an A4 landscape page at 254 dpi: one unit one pixel.
std::unique_ptr<TGPBitmap> Marken(TLayoutKalender& Kalender, void (TLayoutKalender::*Paint)(TMyGraphics&) const)
{
    // 2970 by 2100 is A4 landscape (297 by 210 mm) in tenths of a millimetre. At 254 dpi there are
    // 10 pixels per millimetre, so each unit is one pixel.
    return Render(2970, 2100, [&](TMyGraphics& Graphics) {
        Graphics.Clear(Weiss);
        (Kalender.*Paint)(Graphics);
    });
}

TEST(MarkenTest, FoldLineRunsDownTheMiddleOrAcrossInABooklet)
{
    auto kalender = NeuerKalender();
    auto bild = Marken(*kalender, &TLayoutKalender::PaintTrenner);
    // A dashed line of ten-unit dashes: blue or yellow where a dash lies.
    int markiert = 0;
    for (int y = 0; y < 2100; ++y) {
        SCOPED_TRACE(y);
        // Half of 2970 is 1485, so the fold line may land on pixel 1484 or 1485. The probe takes
        // 1484 when it is marked and 1485 otherwise.
        const ARGB c = PixelAt(*bild, 1484, y) != Weiss ? PixelAt(*bild, 1484, y) : PixelAt(*bild, 1485, y);
        if (c == Weiss)
            continue;
        ++markiert;
        const int rot = int((c >> 16) & 0xFF);
        const int gruen = int((c >> 8) & 0xFF);
        const int blau = int(c & 0xFF);
        // Either blue is the strongest channel, or red and green both exceed blue as in yellow;
        // this covers both dash colours.
        EXPECT_TRUE((blau > rot && blau > gruen) || (rot > blau && gruen > blau));
        // The pixel four to the left of the middle stays white, so the line is narrow.
        EXPECT_EQ(PixelAt(*bild, 1480, y), Weiss);
    }
    // More than 900 of the 2100 rows are marked. The rows near the top, the middle and the bottom
    // are each checked as well.
    EXPECT_GT(markiert, 900);
    for (const int y : {5, 1005, 2085})
        EXPECT_TRUE(PixelAt(*bild, 1484, y) != Weiss || PixelAt(*bild, 1485, y) != Weiss) << y;

    // A Heft calendar folds across instead: there is a line at y 1049 or 1050, half of 2100, and
    // nothing in the middle column.
    kalender->SetKalenderArt(kaHeftKalender);
    bild = Marken(*kalender, &TLayoutKalender::PaintTrenner);
    EXPECT_TRUE(PixelAt(*bild, 700, 1049) != Weiss || PixelAt(*bild, 700, 1050) != Weiss);
    EXPECT_EQ(PixelAt(*bild, 700, 1045), Weiss);
    EXPECT_EQ(PixelAt(*bild, 1485, 500), Weiss);
}

TEST(MarkenTest, BindingMarksNotchAndHoles)
{
    auto kalender = NeuerKalender();
    const auto bild = Marken(*kalender, &TLayoutKalender::PaintHeftung);
    struct Probe {
        int X, Y;
        bool Markiert;
    };
    // Probes along the middle column and along row 50, each with whether it should be marked, so
    // the gaps between the marks are checked as well.
    const Probe proben[] = {
        {1485, 100, true}, {1485, 125, false}, {1345, 50, true},  {1625, 50, true},
        {1305, 50, false}, {1264, 50, true},   {1706, 50, true},  {1485, 5, true},
    };
    for (const Probe& p : proben) {
        SCOPED_TRACE(p.X * 10000 + p.Y);
        EXPECT_EQ(PixelAt(*bild, p.X, p.Y) != Weiss, p.Markiert);
    }
    // The notch at (1485, 100) has this exact fill colour.
    EXPECT_EQ(PixelAt(*bild, 1485, 100), 0xFFE1F2FFu);

    // With bleed the marks move inside it.
    kalender->SetAnschnitte(true);
    const auto mitAnschnitt = Marken(*kalender, &TLayoutKalender::PaintHeftung);
    // With bleed, the same colour appears 60 pixels lower at y 160, and the top at y 25 stays
    // white.
    EXPECT_EQ(PixelAt(*mitAnschnitt, 1485, 160), 0xFFE1F2FFu);
    EXPECT_EQ(PixelAt(*mitAnschnitt, 1485, 25), Weiss);
}

TEST(MarkenTest, BleedLinesAndPrintableArea)
{
    TStandInPrinter printer;
    printer.Rand = 100;
    auto kalender = NeuerKalender();
    auto bild = Marken(*kalender, &TLayoutKalender::PaintAnschnitte);
    EXPECT_EQ(PixelAt(*bild, 50, 1000), Weiss);

    kalender->SetAnschnitte(true);
    // With bleed on and the right bleed at 0, lines appear near the left and bottom edges, but not
    // at the right edge, x 2969.
    kalender->SetAnschnRechts(0);
    bild = Marken(*kalender, &TLayoutKalender::PaintAnschnitte);
    EXPECT_NE(PixelAt(*bild, 50, 1001), Weiss);
    EXPECT_NE(PixelAt(*bild, 1000, 2050), Weiss);
    EXPECT_EQ(PixelAt(*bild, 2969, 1000), Weiss);

    // On its own A4 paper, turned as printed: the margins come out hatched.
    printer.Papier = ssDIN_A4;
    printer.SetOrientation(poLandscape);
    kalender->GetDruckbereich();
    bild = Marken(*kalender, &TLayoutKalender::PaintDruckbereich);
    int gelb = 0;
    // The top 100 rows of a column strip lie within the printer's margin of 100 and must hold
    // hatching. Rows 500 to 599 inside the page stay white.
    for (int y = 0; y < 100; ++y)
        for (int x = 1000; x < 1100; ++x)
            gelb += PixelAt(*bild, x, y) != Weiss;
    EXPECT_GT(gelb, 0);
    for (int y = 500; y < 600; ++y)
        for (int x = 1000; x < 1100; ++x)
            ASSERT_EQ(PixelAt(*bild, x, y), Weiss);
}

TEST(MarkenTest, PreviewIsAPngOfAFifthOfThePage)
{
    auto kalender = NeuerKalender();
    const QByteArray bytes = Written([&](TWriter& Writer) {
        kalender->SchreibeVorschau(
            Writer,
            [&](void* Data, TMyGraphics& Graphics) {
                // The callback gets, as Data, the pointer passed as the last argument of
                // SchreibeVorschau.
                EXPECT_EQ(Data, kalender.get());
                const TGPSolidBrush brush(0xFF204080);
                // Filling the whole page dark means every pixel of the preview must differ from
                // white.
                Graphics.FillRectangle(&brush, MakeRectF(0, 0, 2970, 2100));
            },
            kalender.get());
    });
    ASSERT_GT(bytes.size(), 6 + 8);
    // The record opens with the fixed bytes 0x09 and 0x0A, followed by a four-byte length.
    EXPECT_EQ(uint8_t(bytes[0]), 0x09);
    EXPECT_EQ(uint8_t(bytes[1]), 0x0A);
    // The length is little-endian, low byte first, and must equal the number of bytes after the
    // six-byte head.
    const uint32_t laenge = uint8_t(bytes[2]) | uint8_t(bytes[3]) << 8 | uint8_t(bytes[4]) << 16 |
                            uint32_t(uint8_t(bytes[5])) << 24;
    ASSERT_EQ(qsizetype(laenge), bytes.size() - 6);
    const QByteArray png = bytes.mid(6);
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // IHDR: 8 bits per channel, colour type 2 (RGB, no alpha).
    EXPECT_EQ(uint8_t(png[24]), 8);
    EXPECT_EQ(uint8_t(png[25]), 2);
    const QImage bild = QImage::fromData(png, "PNG");
    // 594 by 420 is 2970 by 2100 divided by five.
    ASSERT_EQ(bild.width(), 594);
    ASSERT_EQ(bild.height(), 420);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_NE(bild.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

}  // namespace
