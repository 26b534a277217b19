/*
 * Rendering tests for layout painting: cut marks, hatched unprintable strips, turned contents,
 * backgrounds in the sketch view, and bleed and margin lines. Each test paints into a bitmap at
 * one unit per pixel with smoothing off, then probes pixel alpha. PaintedNear accepts a
 * neighbouring pixel, because a line of width 1 may fall on either side of a coordinate.
 * TTestPrinter registers itself as the layout printer while it lives, so tests can change sheet
 * size, left offset and printable rect. Global flags such as AktBereich, EntwurfAnzeige and
 * DruckAktiv are set and reset within a single test.
 */
#include "document/layout_basis.h"

#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "document/document_state.h"
#include "document/tests/test_document.h"

#include <gtest/gtest.h>

namespace {

// A printer with a sheet, margins and a printable rectangle of its own;
// registered while it lives.
class TTestPrinter : public TLayoutPrinter {
public:
    // Registers on construction and clears the registration on destruction. Copying is deleted so
    // the registration is cleared once.
    TTestPrinter() { SetLayoutPrinter(this); }
    ~TTestPrinter() override { SetLayoutPrinter(nullptr); }
    TTestPrinter(const TTestPrinter&) = delete;
    TTestPrinter& operator=(const TTestPrinter&) = delete;

    QString PrinterName() const override { return QStringLiteral("Testdrucker"); }
    int32_t SheetWidth() const override { return Width; }
    int32_t SheetHeight() const override { return Height; }
    int32_t LogOffsetLeft() const override { return Left; }
    int32_t LogOffsetTop() const override { return 0; }
    int32_t LogOffsetRight() const override { return 0; }
    int32_t LogOffsetBottom() const override { return 0; }
    TRect PrintableRect() const override { return Printable; }

    // By default the sheet is 1000 × 1000, fully printable, with no offsets.
    int32_t Width = 1000;
    int32_t Height = 1000;
    int32_t Left = 0;
    TRect Printable{0, 0, 1000, 1000};
};

// One unit one pixel, no smoothing, so that lines fall on whole pixels.
std::unique_ptr<TGPBitmap> RenderSharp(int W, int H, const std::function<void(TMyGraphics&)>& Paint)
{
    return Render(W, H, [&](TMyGraphics& g) {
        g.SetSmoothingMode(SmoothingModeNone);
        Paint(g);
    });
}

// Something painted on the pixel or on one of its neighbours (a line of
// width 1 on a whole coordinate may fall on either side of it).
bool PaintedNear(const TGPBitmap& Bitmap, int X, int Y)
{
    // Neighbours outside the bitmap are skipped, so a probe on an edge pixel never reads out of
    // range.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (X + dx >= 0 && Y + dy >= 0 && X + dx < int(Bitmap.GetWidth()) && Y + dy < int(Bitmap.GetHeight()) &&
                AlphaAt(Bitmap, X + dx, Y + dy) > 0)
                return true;
    return false;
}

// Checks the half-open range X0 ≤ x < X1 and Y0 ≤ y < Y1.
bool AnyPainted(const TGPBitmap& Bitmap, int X0, int Y0, int X1, int Y1)
{
    for (int y = Y0; y < Y1; ++y)
        for (int x = X0; x < X1; ++x)
            if (AlphaAt(Bitmap, x, y) > 0)
                return true;
    return false;
}

// With bleed of 30 and the page at 100, the trim line is at x = 100 + 30 = 130. Its mark runs
// above the page, painted at y 75 and 52 but not at 45, and nothing is painted inside the page at
// 115.
TEST(LayoutPaintTest, CutMarksWithBleedShowTheTrimLinesOutsideThePage)
{
    TTestLayout layout(0, 0);
    layout.SetAnschnitte(true);
    for (const auto set : {&TLayoutBasis::SetAnschnLinks, &TLayoutBasis::SetAnschnRechts, &TLayoutBasis::SetAnschnOben,
                           &TLayoutBasis::SetAnschnUnten})
        (layout.*set)(30);
    const auto bitmap = RenderSharp(400, 300, [&](TMyGraphics& g) {
        layout.PrintSchnittmarken(g, TGPRectF{100, 100, 2160, 3030}, true);
    });
    EXPECT_TRUE(PaintedNear(*bitmap, 130, 75));
    EXPECT_TRUE(PaintedNear(*bitmap, 130, 52));
    EXPECT_FALSE(PaintedNear(*bitmap, 130, 45));
    EXPECT_FALSE(PaintedNear(*bitmap, 130, 115));
    EXPECT_TRUE(PaintedNear(*bitmap, 75, 130));
    // The line falls on one of two pixels, so the two are combined before the colour is compared.
    EXPECT_COLOUR(PixelAt(*bitmap, 130, 75) | PixelAt(*bitmap, 129, 75), 0xFFC0C0C0, 0);
}

// The printable rect starts at 80, leaving 20 of room left of the page at 100. The left marks
// therefore run inwards along the edges, at y 100 and 250, while the bottom marks sit below the
// page at y 285. With false, the left marks are drawn at x 100 instead.
TEST(LayoutPaintTest, CutMarksWithoutBleedFollowThePrintableRectangle)
{
    TTestPrinter printer;
    printer.Printable = TRect{80, 80, 1000, 1000};
    TTestLayout layout(0, 0);
    const TGPRectF page{100, 100, 200, 150};
    const auto centred = RenderSharp(400, 400, [&](TMyGraphics& g) { layout.PrintSchnittmarken(g, page, true); });
    // Left: too little room for the outer form, so along the edges inwards.
    EXPECT_TRUE(PaintedNear(*centred, 125, 100));
    EXPECT_TRUE(PaintedNear(*centred, 125, 250));
    EXPECT_FALSE(PaintedNear(*centred, 100, 225));
    // Bottom: room enough, the outer form below the page.
    EXPECT_TRUE(PaintedNear(*centred, 100, 285));
    EXPECT_TRUE(PaintedNear(*centred, 300, 285));

    const auto free = RenderSharp(400, 400, [&](TMyGraphics& g) { layout.PrintSchnittmarken(g, page, false); });
    EXPECT_FALSE(PaintedNear(*free, 125, 100));
    EXPECT_FALSE(PaintedNear(*free, 125, 250));
    EXPECT_TRUE(PaintedNear(*free, 100, 125));
    EXPECT_TRUE(PaintedNear(*free, 100, 225));

    // A page closer than 5 to the printable rectangle gets no left marks.
    printer.Printable = TRect{97, 80, 1000, 1000};
    const auto near = RenderSharp(400, 400, [&](TMyGraphics& g) { layout.PrintSchnittmarken(g, page, false); });
    EXPECT_FALSE(PaintedNear(*near, 100, 225));
}

// A printer with no left offset hatches nothing. A left offset of 50 hatches x < 50, and FlipPrint
// moves the strip to the right side, 150 to 200. A sheet of width 150 leaves nothing hatched left
// of 149.
TEST(LayoutPaintTest, UnprintableStripsAreHatchedOnTheirSide)
{
    TTestPrinter printer;
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(0);
    bereich->SetValues(200, 100, 0, 0);
    EXPECT_TRUE(AllTransparent(*RenderSharp(200, 100, [&](TMyGraphics& g) { bereich->PaintDruckbereich(g); })));

    printer.Left = 50;
    const auto plain = RenderSharp(200, 100, [&](TMyGraphics& g) { bereich->PaintDruckbereich(g); });
    EXPECT_TRUE(AnyPainted(*plain, 0, 0, 50, 100));
    EXPECT_FALSE(AnyPainted(*plain, 51, 0, 200, 100));
    bereich->SetFlipPrint(true);
    const auto turned = RenderSharp(200, 100, [&](TMyGraphics& g) { bereich->PaintDruckbereich(g); });
    EXPECT_FALSE(AnyPainted(*turned, 0, 0, 149, 100));
    EXPECT_TRUE(AnyPainted(*turned, 150, 0, 200, 100));

    // An area wider than the sheet: the part beyond it.
    printer.Left = 0;
    bereich->SetFlipPrint(false);
    printer.Width = 150;
    const auto wide = RenderSharp(200, 100, [&](TMyGraphics& g) { bereich->PaintDruckbereich(g); });
    EXPECT_FALSE(AnyPainted(*wide, 0, 0, 149, 100));
}

// With FlipShow on, PaintFliped paints the marker turned, so it lands at the bottom right, while
// the marker painted after it stays top left. When the area is AktBereich, its contents are
// painted unturned.
TEST(LayoutPaintTest, TurnedAreasPaintTheirContentsTurnedUnlessEditingIsLimited)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(0);
    bereich->SetValues(100, 50, 0, 0);
    bereich->SetFlipShow(true);
    const auto marker = [](TMyGraphics& g) {
        TGPSolidBrush brush(0xFFFF0000);
        g.FillRectangle(&brush, 0.0f, 0.0f, 10.0f, 10.0f);
    };
    const auto turned = RenderSharp(100, 50, [&](TMyGraphics& g) {
        bereich->PaintFliped(g, marker);
        marker(g);
    });
    EXPECT_GT(AlphaAt(*turned, 95, 45), 0);
    EXPECT_GT(AlphaAt(*turned, 5, 5), 0);

    AktBereich = bereich;
    const auto limited = RenderSharp(100, 50, [&](TMyGraphics& g) { bereich->PaintFliped(g, marker); });
    // AktBereich is global, so it is cleared here to keep the following tests unaffected.
    AktBereich = nullptr;
    EXPECT_EQ(AlphaAt(*limited, 95, 45), 0);
    EXPECT_GT(AlphaAt(*limited, 5, 5), 0);
}

TEST(LayoutPaintTest, BackgroundsAreLeftOutInTheSketchView)
{
    TTestLayout layout(1, 0);
    TLayoutBasisSeite* seite = layout.GetSeite(0);
    seite->ChangeSize(60, 40);
    seite->Fuellung().Reset(0xFF0000FF, true);
    const TGPRectF rect{0, 0, 60, 40};

    // In the sketch view, the page's plain PaintHintergrund paints nothing. The overload with a
    // rect still paints, and with DruckAktiv set the plain call paints too.
    EntwurfAnzeige = true;
    EXPECT_TRUE(AllTransparent(*RenderSharp(60, 40, [&](TMyGraphics& g) { seite->PaintHintergrund(g); })));
    EXPECT_GT(AlphaAt(*RenderSharp(60, 40, [&](TMyGraphics& g) { seite->PaintHintergrund(g, rect); }), 30, 20), 0);
    DruckAktiv = true;
    EXPECT_GT(AlphaAt(*RenderSharp(60, 40, [&](TMyGraphics& g) { seite->PaintHintergrund(g); }), 30, 20), 0);
    DruckAktiv = false;
    EntwurfAnzeige = false;

    // The page fill behind one area, in the area's own coordinates; the
    // areas' own fills paint only when they fill.
    TLayoutBereich* bereich = seite->Bereiche(1);
    bereich->SetValues(20, 10, 30, 25);
    const auto behind = RenderSharp(60, 40, [&](TMyGraphics& g) { seite->PaintHintergrund(g, bereich); });
    EXPECT_EQ(PixelAt(*behind, 10, 5), 0xFF0000FFu);
    EXPECT_EQ(AlphaAt(*behind, 25, 5), 0);
    EXPECT_EQ(AlphaAt(*behind, 10, 15), 0);
    bereich->Fuellung().Reset(0xFF00FF00, true);
    const auto all = RenderSharp(60, 40, [&](TMyGraphics& g) { seite->PaintHintergrund(g); });
    EXPECT_EQ(PixelAt(*all, 5, 5), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*all, 40, 30), 0xFF00FF00u);
    // With KeineFuellung set, the area paints no fill of its own even with a fill set.
    bereich->SetKeineFuellung(true);
    EXPECT_TRUE(AllTransparent(*RenderSharp(60, 40, [&](TMyGraphics& g) { bereich->PaintHintergrund(g, rect); })));
}

// A bleed line is drawn only when the layout has bleed on and the area lists that side; with 30 of
// left bleed, it is drawn at x 30.
TEST(LayoutPaintTest, BleedLinesAndMarginLinesOnlyWhereTheyApply)
{
    TTestLayout layout(1, 0);
    TLayoutBereich* bereich = layout.GetBereich(0);
    bereich->SetValues(100, 60, 0, 0);
    bereich->SetAnschnSeiten({asLinks});
    layout.SetAnschnLinks(30);
    EXPECT_TRUE(AllTransparent(*RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintAnschnitte(g); })));
    layout.SetAnschnitte(true);
    const auto bleed = RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintAnschnitte(g); });
    EXPECT_TRUE(PaintedNear(*bleed, 30, 30));
    EXPECT_FALSE(AnyPainted(*bleed, 40, 0, 100, 60));
    bereich->SetAnschnSeiten({});
    EXPECT_TRUE(AllTransparent(*RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintAnschnitte(g); })));

    layout.SetAnschnitte(false);
    for (const auto set : {&TLayoutBereich::SetRandLinks, &TLayoutBereich::SetRandRechts, &TLayoutBereich::SetRandOben,
                           &TLayoutBereich::SetRandUnten})
        (bereich->*set)(0);
    // Margin lines appear only for margins above 0. The left margin of 20 is drawn at x 20, and
    // when turned it is mirrored to 100 − 20 = 80.
    EXPECT_TRUE(
        AllTransparent(*RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintMarkierungen(g, false, false); })));
    bereich->SetRandLinks(20);
    const auto margin = RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintMarkierungen(g, false, false); });
    EXPECT_TRUE(PaintedNear(*margin, 20, 30));
    EXPECT_FALSE(AnyPainted(*margin, 25, 0, 100, 60));
    const auto turned = RenderSharp(100, 60, [&](TMyGraphics& g) { bereich->PaintMarkierungen(g, false, true); });
    EXPECT_TRUE(PaintedNear(*turned, 80, 30));
    EXPECT_FALSE(AnyPainted(*turned, 0, 0, 75, 60));
}

}  // namespace
