/*
 * Checks the page painter by painting the fixture's calendar page into a bitmap and probing its
 * pixels. The page is filled red, so any pixel that is not red and not transparent is a mark. The
 * tests switch the global view flags, the calendar kind and the painter's own settings. They
 * expect the background, fold line, stapling mark and unprintable-area hatch to appear only where
 * both the kind and the flags allow them. The window fixture paints through a real layout window
 * to check the states during output and during dragging.
 */
#include "app/zkw_painter.h"

#include "app/tests/layout_test_env.h"
#include "base/program_identity.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "document/layout_window.h"

#include <QColor>

namespace {

constexpr ARGB Rot = 0xFFFF0000;

// The page painter over the fixture's calendar with every mark flag on;
// the page filled red, its areas unfilled.
struct ZKWPainterTest : LayoutTest {
    TZKWPainter Painter{nullptr};
    // Copied when the fixture is built, before SetUp turns every flag on, so TearDown can restore
    // the values the test found.
    bool Flags[4] = {MarkTrenner, MarkAnschnitte, MarkHeftung, MarkDruBereich};

    void SetUp() override
    {
        LayoutTest::SetUp();
        MarkTrenner = MarkAnschnitte = MarkHeftung = MarkDruBereich = true;
        TKalenderSeite* seite = Kalender->GetKalenderSeite(0);
        // The page gets a red fill and both areas are left unfilled, so the page fill shows
        // everywhere.
        seite->Fuellung().Reset(Rot, true);
        seite->Bereich1()->SetKeineFuellung(true);
        seite->Bereich2()->SetKeineFuellung(true);
    }
    void TearDown() override
    {
        MarkTrenner = Flags[0];
        MarkAnschnitte = Flags[1];
        MarkHeftung = Flags[2];
        MarkDruBereich = Flags[3];
        EntwurfAnzeige = false;
        TextPathEditing = false;
        TextRectEditing = false;
        DruckAktiv = false;
        LayoutTest::TearDown();
    }
    // The page at one pixel per unit on a transparent bitmap.
    std::unique_ptr<TGPBitmap> Seite()
    {
        // Each call paints a new bitmap, so each probe sees the flags as they are at that moment.
        return Render(2970, 2100, [&](TMyGraphics& Graphics) { Painter.PaintWorkSpace(Graphics); });
    }
};

bool Markiert(const TGPBitmap& Bild, int X, int Y)
{
    // A mark one pixel wide may land on either of two neighbouring columns, so X+1 is tested too;
    // transparent pixels count as unmarked.
    return (PixelAt(Bild, X, Y) != Rot && AlphaAt(Bild, X, Y) > 0) ||
           (PixelAt(Bild, X + 1, Y) != Rot && AlphaAt(Bild, X + 1, Y) > 0);
}

}  // namespace

TEST_F(ZKWPainterTest, PageBackgroundOnlyOutsideTheDesignView)
{
    // The point 1000,600 lies on the page fill, away from any mark.
    EXPECT_EQ(PixelAt(*Seite(), 1000, 600), Rot);
    EntwurfAnzeige = true;
    // The design view paints no background, so the point stays transparent.
    EXPECT_EQ(AlphaAt(*Seite(), 1000, 600), 0);
}

TEST_F(ZKWPainterTest, FoldLineAndStaplingByCalendarKindWhateverTheFlags)
{
    struct Fall {
        TKalenderArt Art;
        bool Faltlinie;
        bool Heftung;
    };
    // Each kind is listed with whether it may show a fold line and a stapling mark:
    // kaKlappKalender only the stapling mark, kaHeftKalender only the fold line, kaUebersicht
    // neither, as FaltlinieMoeglich and HeftungMoeglich decide.
    for (const Fall fall : {Fall{kaKlappKalender, false, true}, Fall{kaHeftKalender, true, false},
                            Fall{kaUebersicht, false, false}}) {
        SCOPED_TRACE(int(fall.Art));
        Kalender->SetKalenderArt(fall.Art);
        const auto bild = Seite();
        // A booklet folds across the middle; a flip calendar's thumb hole
        // sits at the top centre.
        EXPECT_EQ(Markiert(*bild, 700, 1049) || Markiert(*bild, 700, 1050), fall.Faltlinie);
        // The stapling mark is found by an exact colour at the top centre; 1485 is half of 2970.
        EXPECT_EQ(PixelAt(*bild, 1485, 100) == 0xFFE1F2FFu, fall.Heftung);
    }
    // Flags off: nothing even where the kind allows it.
    MarkHeftung = false;
    Kalender->SetKalenderArt(kaKlappKalender);
    // With MarkHeftung off, the top centre stays red even for kaKlappKalender.
    EXPECT_EQ(PixelAt(*Seite(), 1485, 100), Rot);
}

TEST_F(ZKWPainterTest, UnprintableAreaOnlyWithAPrinterOfferingTheSheet)
{
    // Only the hatch may mark the top margin.
    Painter.SetZeigeInnere(false);
    MarkAnschnitte = false;
    MarkHeftung = false;
    TStandInPrinter printer;
    printer.Rand = 100;
    printer.SetOrientation(poLandscape);
    // Called after the printer is set up, so the calendar's print area is taken while that printer
    // exists.
    Kalender->GetDruckbereich();
    const auto schraffiert = [&] {
        const auto bild = Seite();
        int n = 0;
        // Counts the non-red pixels in a 100-by-100 block of the top margin, with y from 0 to 99
        // and x from 1000 to 1099.
        for (int y = 0; y < 100; ++y)
            for (int x = 1000; x < 1100; ++x)
                n += PixelAt(*bild, x, y) != Rot;
        return n > 0;
    };
    EXPECT_FALSE(schraffiert());
    // The hatch needs both the painter's availability setting and MarkDruBereich.
    Painter.SetDruckbereichVerfuegbar(true);
    EXPECT_TRUE(schraffiert());
    MarkDruBereich = false;
    EXPECT_FALSE(schraffiert());
}

TEST_F(ZKWPainterTest, EditingTheTextPathHidesTheMarksAndRefusesFiles)
{
    TLayoutFensterEreignisse ereignisse(Painter);
    // A file drop is accepted while neither text editor is open.
    EXPECT_TRUE(ereignisse.AcceptFiles({QStringLiteral("bild.png")}));
    TextPathEditing = true;
    // While the text path is edited, PaintWorkSpace leaves out every overlay, so the top centre
    // stays red.
    EXPECT_EQ(PixelAt(*Seite(), 1485, 100), Rot);
    EXPECT_FALSE(ereignisse.AcceptFiles({QStringLiteral("bild.png")}));
    TextPathEditing = false;
    TextRectEditing = true;
    EXPECT_FALSE(ereignisse.AcceptFiles({QStringLiteral("bild.png")}));
}

// The painter in a layout window showing the A4 landscape page.
struct ZKWPainterWindowTest : ZKWPainterTest {
    // Members are built in this order: the window, then the painter drawing into it, then the
    // events bound to that painter.
    TLayoutWindow Window;
    TZKWPainter WindowPainter{&Window};
    TLayoutFensterEreignisse Ereignisse{WindowPainter};

    void SetUp() override
    {
        ZKWPainterTest::SetUp();
        Window.SetBevelOuter(bvNone);
        Window.SetShowRuler(false);
        Window.SetShowScrollBars(false);
        // A 297 by 210 sheet at print scale 10, not centred, so Probe can map page units through
        // the preview.
        Window.SetPrintScale(10);
        Window.SetCentered(false);
        Window.SetUserSize(297, 210, 0, 0);
        Window.resize(700, 500);
        Window.ArrangeControls();
        Ereignisse.Verbinde(Window);
        // The global painter points to this window's painter and is cleared in TearDown before the
        // window is destroyed.
        LayoutPainter = &WindowPainter;
    }
    void TearDown() override
    {
        LayoutPainter = nullptr;
        ZKWPainterTest::TearDown();
    }
    QColor Probe(float X, float Y)
    {
        Window.Preview()->Paint();
        // Page units are mapped to buffer pixels through the preview's own mapping, so the probe
        // reads the colour painted at that page point.
        const QPointF p = Window.Preview()->Mapping(nullptr).map(QPointF(X, Y));
        return QColor::fromRgb(Window.Preview()->Buffer().pixel(int(p.x()), int(p.y())));
    }
};

TEST_F(ZKWPainterWindowTest, NothingIsPaintedWhileAnOutputRuns)
{
    EXPECT_EQ(Probe(1000, 600), QColor(255, 0, 0));
    // The page view shows its bare sheet; the page is not drawn.
    DruckAktiv = true;
    Kalender->GetKalenderSeite(0)->Fuellung().Reset(0xFF0000FF, true);
    // While DruckAktiv is set, the paint event skips the painter, so the new blue fill is not
    // shown; once the flag is cleared, the blue fill appears.
    EXPECT_EQ(Probe(1000, 600), QColor(255, 255, 255));
    DruckAktiv = false;
    EXPECT_EQ(Probe(1000, 600), QColor(0, 0, 255));
}

TEST_F(ZKWPainterWindowTest, DragBackgroundLeavesThePageOutInTheDesignView)
{
    WindowPainter.StartMoving(false);
    // While a move is under way, the red page still shows outside the design view; in the design
    // view the same point shows grey instead.
    EXPECT_EQ(Probe(1000, 600), QColor(255, 0, 0));
    WindowPainter.EndMoving();
    EntwurfAnzeige = true;
    WindowPainter.StartMoving(false);
    EXPECT_EQ(Probe(1000, 600), QColor(240, 240, 240));
    WindowPainter.EndMoving();
}
