/*
 * Checks text, bitmap and clip drawing on an image page where one pixel is a tenth of a
 * millimetre, so the coordinates passed to the calls are pixel positions in the result.
 * PixelPrinter opens an A5 portrait document in tenths of a millimetre, and Finish ends it and
 * returns the first page. Each test draws, finishes, then scans the image for ink.
 */
#include "printer_fixture.h"

#include "platform/vcl/graphics.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// At 254 dpi a tenth of a millimetre is one pixel.
struct PixelPrinter : ImagePrinter {
    PixelPrinter() : ImagePrinter(254)
    {
        P->SetOrientation(poPortrait);
        P->SetSheetSize(ssDIN_A5);
        P->SetScaling(cscMM10);
        P->BeginDoc();
        P->SetFontSize(24);
    }

    const QImage& Finish()
    {
        P->EndDoc();
        return Page(0);
    }
};

// Text is placed by its advance; the ink of an "M" starts and ends a few
// pixels inside it.
constexpr int Bearing = 10;

// The columns holding ink within the rows [Top, Bottom).
std::pair<int, int> InkColumns(const QImage& Image, int Top, int Bottom)
{
    // first starts past the right edge and last at -1, so rows without ink yield width and -1.
    int first = Image.width();
    int last = -1;
    for (int y = Top; y < Bottom; ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (!IsWhite(Image, x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

}  // namespace

TEST(PrinterText, AlignmentAndTabStops)
{
    PixelPrinter printer;
    TPrinter& p = *printer.P;
    // A5 is 1480 wide, so the centre is 740; centred text returns its centre.
    EXPECT_EQ(p.PrintCenter(), 740);
    EXPECT_EQ(p.PrintText(0, 100, QStringLiteral("MMMM"), paCenter), 740);
    // Left-aligned text returns where it ends; end - 200 is the width of MM, used again below.
    const int32_t end = p.PrintText(200, 300, QStringLiteral("MM"), paLeft);
    EXPECT_GT(end, 200);
    EXPECT_EQ(p.PrintText(1000, 500, QStringLiteral("MM"), paRight), 1000);
    // A negative stop right-aligns its column, which ends at 100 + 300 = 400, and the call returns
    // that.
    SetTabs({-300});
    EXPECT_EQ(p.PrintTabbedText(100, 700, QStringList{QStringLiteral("MM")}), 400);
    SetTabs({250});
    // A positive stop puts the second part at 100 + 250 = 350, so the return is 350 plus the width
    // of MM.
    EXPECT_EQ(p.PrintTabbedText(100, 900, QStringLiteral("MM\tMM")), 350 + end - 200);
    SetTabs({});
    const QImage& page = printer.Finish();

    const auto centred = InkColumns(page, 100, 200);
    // The ink centre only comes near the advance centre, within Bearing.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 740, Bearing);
    const auto left = InkColumns(page, 300, 400);
    EXPECT_NEAR(left.first, 200, Bearing);
    const auto right = InkColumns(page, 500, 600);
    EXPECT_NEAR(right.second, 1000, Bearing);
    const auto column = InkColumns(page, 700, 800);
    EXPECT_NEAR(column.second, 400, Bearing);
    EXPECT_GT(column.first, 100);
    const auto tabbed = InkColumns(page, 900, 1000);
    EXPECT_NEAR(tabbed.first, 100, Bearing);
    EXPECT_GT(tabbed.second, 350);
}

TEST(PrinterText, RectColumnsStayInsideTheirStops)
{
    PixelPrinter printer;
    TPrinter& p = *printer.P;
    SetTabs({200, -300});
    const QString longText = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    // Stops 200 and -300 from x = 100 give a column ending at 300 and a right-aligned one ending
    // at 600, which is returned.
    const int32_t n = p.PrintRectText(100, 100, true, {longText, longText});
    SetTabs({});
    EXPECT_EQ(n, 600);
    const QImage& page = printer.Finish();
    const auto ink = InkColumns(page, 100, 200);
    EXPECT_GE(ink.first, 100);
    EXPECT_LT(ink.second, 600);
    // Each column is cut short of its stop: nothing in the gap before 300.
    for (int y = 100; y < 200; ++y)
        for (int x = 290; x < 300; ++x)
            EXPECT_TRUE(IsWhite(page, x, y)) << x << "," << y;
}

TEST(PrinterBitmaps, TilesShowWhatOneStretchShows)
{
    TBitmap bitmap;
    bitmap.SetSize(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            bitmap.Handle().setPixel(x, y, qRgb(x * 5, y * 5, (x * 7 + y * 3) % 256));
    QImage reference(100, 100, QImage::Format_RGB32);
    {
        QPainter painter(&reference);
        painter.drawImage(QRect(0, 0, 100, 100), bitmap.Handle());
    }

    PixelPrinter printer;
    EXPECT_EQ(printer.P->BitsPerPixel(), 24);  // 100 x 100 x 24: tiles
    printer.P->PrintBitmap(TRect{200, 300, 300, 400}, bitmap, false);
    // The source part 25..50 is a 25 x 25 quarter stretched to 100 x 100, four pixels per source
    // pixel each way.
    printer.P->PrintBitmap(TRect{500, 300, 600, 400}, bitmap, TRect{25, 25, 50, 50}, false);
    const QImage& page = printer.Finish();
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            differing += page.pixel(200 + x, 300 + y) != reference.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // Columns 199 and 300 lie just outside the 200..300 target, so the right edge is exclusive.
    EXPECT_TRUE(IsWhite(page, 199, 350));
    EXPECT_TRUE(IsWhite(page, 300, 350));
    // A part of the source: its top-left pixel fills the corner.
    EXPECT_EQ(page.pixel(500, 300), bitmap.Handle().pixel(25, 25));
    EXPECT_EQ(page.pixel(599, 399), bitmap.Handle().pixel(49, 49));
}

TEST(PrinterClip, StackOfClipRectangles)
{
    PixelPrinter printer;
    TPrinter& p = *printer.P;
    p.RestoreClipRect();  // empty stack: nothing happens
    p.SelectClipRect(TRect{0, 0, 500, 2000});
    p.SelectClipRect(TRect{0, 0, 300, 2000});
    // The inner 300-wide clip cuts this line at 300. After one restore the 500 clip applies, and
    // with the stack empty the full line shows up to 999.
    p.PrintLine(0, 1000, 100, 10);
    p.RestoreClipRect();
    p.PrintLine(0, 1000, 200, 10);
    p.RestoreClipRect();
    p.RestoreClipRect();
    p.PrintLine(0, 1000, 300, 10);
    // A vertical red line at x 800 from 500 to 700; pixel 600 on it must be pure red.
    p.PrintVLine(800, 500, 700, 10, clRed);
    const QImage& page = printer.Finish();
    EXPECT_FALSE(IsWhite(page, 299, 100));
    EXPECT_TRUE(IsWhite(page, 301, 100));
    EXPECT_FALSE(IsWhite(page, 499, 200));
    EXPECT_TRUE(IsWhite(page, 501, 200));
    EXPECT_FALSE(IsWhite(page, 999, 300));
    EXPECT_EQ(page.pixel(800, 600), 0xFFFF0000);
}
