#include "document/preview.h"

#include "base/basics_forms.h"
#include "document/layout_printer.h"
#include "document/layout_window.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

void ProcessEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The editor's page view: tenths of a millimetre, 220 × 140 mm, not centred.
struct TEditorView {
    TPreview View;
    explicit TEditorView(int32_t Zoom = 100, bool Centered = false)
    {
        View.SetPrintScale(10);
        View.SetCentered(Centered);
        View.SetUserSize(140, 220);
        View.SetZoom(Zoom);
        View.SetBounds(0, 0, 908, 588);
    }
};

}  // namespace

TEST(PreviewTest, GeometryFitsTheSheetIntoTheControl)
{
    TEditorView e;
    EXPECT_EQ(e.View.SheetRect(), Bounds(0, 0, 900, 573));
    EXPECT_EQ(e.View.MouseXToMM(0), 0);
    EXPECT_EQ(e.View.MouseXToMM(900), 2200);
    EXPECT_EQ(e.View.MouseYToMM(e.View.SheetRect().Bottom), 1401);
    EXPECT_EQ(e.View.PixelsToUnitsX(450), 1100);
    EXPECT_EQ(e.View.SheetPosToWinPos({2200, 0}).X, 900);
    EXPECT_EQ(e.View.PageRect().Right, 2200);

    // Zoomed beyond the control and centred, the sheet still starts at the
    // corner and is as large as the control.
    TEditorView big(200, true);
    EXPECT_EQ(big.View.SheetRect(), Bounds(0, 0, 908, 588));
    // Scrolled by 100 pixels, a click at the left edge lies 100 pixels in.
    big.View.SetOffsetH(100);
    EXPECT_EQ(big.View.MouseXToMM(0), big.View.PixelsToUnitsX(100));
    EXPECT_FLOAT_EQ(big.View.GetOffsetH(), 100 * 10 / big.View.ScaleX() / 2);
}

TEST(PreviewTest, SettersClampTheirValues)
{
    TPreview view;
    struct Case {
        int32_t Zoom;
        int32_t Stored;
    };
    for (const Case c : {Case{10, 50}, Case{50, 50}, Case{51, 51}}) {
        view.SetZoom(c.Zoom);
        EXPECT_EQ(view.Zoom(), c.Stored);
    }
    for (const int32_t w : {0, -5}) {
        view.SetUserWidth(w);
        EXPECT_EQ(view.UserWidth(), 1);
    }
    view.SetUserSize(0, -3);
    EXPECT_EQ(view.UserHeight(), 1);
    view.SetViewport(210.4, 148.6, 105.5, 0);
    EXPECT_EQ(view.UserWidth(), 210);
    EXPECT_EQ(view.UserHeight(), 149);
    EXPECT_EQ(view.UserOffsetX(), 106);
}

TEST(PreviewTest, ControlTooSmallOrScaleZeroKeepsConversionsAtZero)
{
    // A control of 8 pixels or less leaves the geometry as it was.
    TEditorView e;
    e.View.SetBounds(0, 0, 8, 300);
    EXPECT_EQ(e.View.SheetRect(), Bounds(0, 0, 900, 573));

    // A sheet less than a millimetre high never gets a scale.
    class TTinyPrinter : public TLayoutPrinter {
    public:
        QString PrinterName() const override { return QStringLiteral("tiny"); }
        int32_t SheetWidth() const override { return 3; }
        int32_t SheetHeight() const override { return 3; }
        int32_t LogOffsetLeft() const override { return 0; }
        int32_t LogOffsetTop() const override { return 0; }
        int32_t LogOffsetRight() const override { return 0; }
        int32_t LogOffsetBottom() const override { return 0; }
        TRect PrintableRect() const override { return {0, 0, 3, 3}; }
    } printer;
    SetLayoutPrinter(&printer);
    TPreview view;
    SetLayoutPrinter(nullptr);
    view.SetPrintScale(10);
    EXPECT_EQ(view.ScaleX(), 0);
    EXPECT_EQ(view.PixelsToUnitsX(100), 0);
    EXPECT_EQ(view.MouseYToMM(100), 0);
    EXPECT_EQ(view.GetOffsetV(), 0);
    EXPECT_EQ(view.SheetPosToWinPos({100, 100}).X, 0);
}

TEST(PreviewTest, RotRectTurnsTheMappingWithinTheRectangle)
{
    TEditorView e;
    const TRect rot{0, 0, 1000, 500};
    const QTransform plain = e.View.Mapping(nullptr);
    const QTransform turned = e.View.Mapping(&rot);
    EXPECT_EQ(turned.map(QPointF(0, 0)), plain.map(QPointF(1000, 500)));
    EXPECT_EQ(turned.map(QPointF(1000, 500)), plain.map(QPointF(0, 0)));
    // The user offset moves the window origin.
    e.View.SetUserOffsetX(10);
    EXPECT_EQ(e.View.Mapping(nullptr).map(QPointF(100, 0)).x(), plain.map(QPointF(0, 0)).x());
}

TEST(PreviewTest, PaintGuardMergesRequestsAndSurvivesAFailure)
{
    TEditorView e;
    e.View.show();
    ProcessEvents();
    int paints = 0;
    e.View.OnPaint = [&](TObject*) {
        ++paints;
        if (paints == 1)
            e.View.Paint();  // a request during the paint
    };
    e.View.Paint();
    EXPECT_EQ(paints, 1);
    ProcessEvents();
    EXPECT_EQ(paints, 2);
    ProcessEvents();
    EXPECT_EQ(paints, 2);

    e.View.OnPaint = [](TObject*) { throw std::runtime_error("paint"); };
    EXPECT_THROW(e.View.Paint(), std::runtime_error);
    paints = 0;
    e.View.OnPaint = [&](TObject*) { ++paints; };
    e.View.Paint();
    EXPECT_EQ(paints, 1);
}

TEST(PreviewTest, OnPaintDrawsInLayoutUnitsClippedToTheSheet)
{
    TEditorView e;
    e.View.SetSheetColor(clWhite);
    e.View.OnPaint = [&](TObject*) {
        QPainter* canvas = e.View.PaintCanvas();
        ASSERT_NE(canvas, nullptr);
        canvas->fillRect(QRectF(1100, 0, 1100, 1400), Qt::black);  // the right half
        canvas->fillRect(QRectF(2300, 0, 500, 1400), Qt::black);   // beyond the sheet
    };
    e.View.Paint();
    const QImage& buffer = e.View.Buffer();
    EXPECT_EQ(buffer.pixelColor(200, 200), QColor(Qt::white));
    EXPECT_EQ(buffer.pixelColor(700, 200), QColor(Qt::black));
    // Outside the sheet (and one pixel) the styled background shows.
    SetStyleServicesEnabled(true);
    e.View.Paint();
    EXPECT_EQ(e.View.Buffer().pixelColor(905, 200), QColor(225, 242, 255));
}

TEST(PreviewTest, PrintRectBandsAndHatchingWithoutAStyle)
{
    SetStyleServicesEnabled(false);
    TEditorView e;
    e.View.SetUserSize(140, 220, 10, 10);
    e.View.SetShowPrintRect(true);
    e.View.Paint();
    const QImage& buffer = e.View.Buffer();
    const TRect& print = e.View.PrintRect();
    EXPECT_EQ(buffer.pixelColor(print.Left + 20, print.Top + 20), QColor(Qt::white));
    // The margin of the sheet is hatched red on white.
    bool red = false;
    for (int x = 0; x < print.Left; ++x)
        red = red || buffer.pixelColor(x, 100) == QColor(Qt::red);
    EXPECT_TRUE(red);
    EXPECT_EQ(buffer.pixelColor(905, 200), ColorToQColor(clBtnFace));
    SetStyleServicesEnabled(true);
}

TEST(PreviewTest, FocusRectanglesAreInvertedOverlayItems)
{
    TEditorView e;
    e.View.show();
    ProcessEvents();
    const QImage before = e.View.grab().toImage();
    const TRect r{100, 100, 600, 400};
    e.View.DrawFocusRect(r, nullptr);
    ProcessEvents();
    EXPECT_NE(e.View.grab().toImage(), before);
    e.View.DrawFocusRect(r, nullptr);
    ProcessEvents();
    EXPECT_TRUE(e.View.Overlay().IsEmpty());
    EXPECT_EQ(e.View.grab().toImage(), before);

    // An expose keeps the marks; a sheet repaint empties the overlay.
    e.View.DrawSelectRect(r);
    e.View.update();
    ProcessEvents();
    EXPECT_FALSE(e.View.Overlay().IsEmpty());
    e.View.Paint();
    EXPECT_TRUE(e.View.Overlay().IsEmpty());
}

TEST(PreviewTest, GetTextRectMeasuresInLayoutUnits)
{
    TEditorView e;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(20);
    TRect r{0, 0, 2000, 1000};
    e.View.GetTextRect(QStringLiteral("Text"), font, r, Qt::AlignLeft | Qt::AlignTop);
    // 20 pt are about 7 mm high; the text is wider than high.
    EXPECT_GT(r.Height(), 50);
    EXPECT_LT(r.Height(), 120);
    EXPECT_GT(r.Width(), r.Height());
}

TEST(PreviewTest, PrinterPageNeedsARegisteredPrinter)
{
    TPreview none;
    EXPECT_FALSE(none.PrinterPage());
    none.SetPrinterPage(true);
    EXPECT_FALSE(none.PrinterPage());

    class TA4Printer : public TLayoutPrinter {
    public:
        QString PrinterName() const override { return QStringLiteral("A4"); }
        int32_t SheetWidth() const override { return 2100; }
        int32_t SheetHeight() const override { return 2970; }
        int32_t LogOffsetLeft() const override { return 50; }
        int32_t LogOffsetTop() const override { return 40; }
        int32_t LogOffsetRight() const override { return 50; }
        int32_t LogOffsetBottom() const override { return 40; }
        TRect PrintableRect() const override { return {50, 40, 2050, 2930}; }
    } printer;
    SetLayoutPrinter(&printer);
    TPreview view;
    SetLayoutPrinter(nullptr);
    EXPECT_TRUE(view.PrinterPage());
    EXPECT_EQ(view.PageWidth(), 210);
    EXPECT_EQ(view.PageHeight(), 297);
    EXPECT_EQ(view.PrintWidth(), 200);
    EXPECT_EQ(view.PrintHeight(), 289);
}

TEST(PreviewTest, MouseAndDroppedFilesArriveInLayoutUnits)
{
    TEditorView e;
    int x = -1;
    int y = -1;
    e.View.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { x = X, y = Y; };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(450, 100), QPointF(450, 100), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&e.View, &press);
    EXPECT_EQ(x, 1100);
    EXPECT_EQ(y, e.View.MouseYToMM(100));
    e.View.SetRawMousePos(true);
    QCoreApplication::sendEvent(&e.View, &press);
    EXPECT_EQ(x, 450);
    e.View.SetRawMousePos(false);

    // A double click reports the click first, then its press with the
    // double state; a first press carries none.
    std::vector<QString> order;
    e.View.OnDblClick = [&](TObject*) { order.push_back(QStringLiteral("dbl")); };
    e.View.OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) {
        order.push_back(Shift & ssDouble ? QStringLiteral("down2") : QStringLiteral("down"));
    };
    QCoreApplication::sendEvent(&e.View, &press);
    QMouseEvent doppelt(QEvent::MouseButtonDblClick, QPointF(450, 100), QPointF(450, 100), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&e.View, &doppelt);
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("down"), QStringLiteral("dbl"), QStringLiteral("down2")}));

    // A move outside the control while it holds the mouse reports leaving.
    int left = 0;
    e.View.OnMouseLeaving = [&](TObject*) { ++left; };
    e.View.SetMouseCapture(true);
    QMouseEvent move(QEvent::MouseMove, QPointF(950, 100), QPointF(950, 100), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&e.View, &move);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(e.View.MouseCapture());

    QStringList dropped;
    TPoint at;
    bool refuse = false;
    e.View.SetAcceptFiles(true);
    e.View.OnAcceptFiles = [&](TObject*, const QStringList&, bool& Accept) { Accept = !refuse; };
    e.View.OnDropFiles = [&](TObject*, const QStringList& Files, const TPoint& P) { dropped = Files, at = P; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), QUrl(QStringLiteral("https://x/b.png"))});
    const QStringList files = TPreview::LocalFiles(&data);
    EXPECT_EQ(files, QStringList{QStringLiteral("/tmp/a.png")});
    // A user offset on y alone shows that y is converted vertically.
    e.View.SetUserOffsetY(10);
    e.View.DropFiles(files, QPoint(450, 286));
    EXPECT_EQ(dropped, files);
    EXPECT_EQ(at.X, 1100);
    EXPECT_EQ(at.Y, e.View.MouseYToMM(286));
    EXPECT_NE(at.Y, e.View.MouseXToMM(286));
    dropped.clear();
    refuse = true;
    e.View.DropFiles(files, QPoint(450, 286));
    EXPECT_TRUE(dropped.isEmpty());
}

// ------------------------------------------------------------- layout window

namespace {

struct TWindow {
    TLayoutWindow Window;
    TWindow()
    {
        Window.SetBevelOuter(bvNone);
        Window.resize(400, 300);
        Window.ArrangeControls();
    }
};

QRect Geometry(const QWidget* Widget) { return Widget->geometry(); }

}  // namespace

TEST(LayoutWindowTest, ArrangesRulersBarsAndView)
{
    TWindow w;
    // Each ruler is 24 pixels thick unless its labels need more.
    const int rw = w.Window.VRulerWidth();
    const int rh = w.Window.HRulerHeight();
    EXPECT_GE(rw, 24);
    EXPECT_GE(rh, 24);
    EXPECT_EQ(Geometry(w.Window.HorzScrollBar()), QRect(rw, 285, 400 - 2 - rw, 13));
    EXPECT_EQ(Geometry(w.Window.VertScrollBar()), QRect(385, rh, 13, 300 - 15 - rh));
    EXPECT_EQ(Geometry(w.Window.Preview()), QRect(rw + 1, rh + 1, 400 - 17 - 2 - rw, 300 - 17 - 2 - rh));
    EXPECT_EQ(w.Window.HRulerRect().Left, rw + 1);
    EXPECT_EQ(w.Window.HRulerRect().Bottom, rh - 2);
    EXPECT_EQ(w.Window.VRulerRect().Bottom, 300 - 17 - 1);

    w.Window.SetShowRuler(false);
    EXPECT_EQ(Geometry(w.Window.Preview()).topLeft(), QPoint(1, 1));
    // An inner bevel moves the view in by the bevel width.
    w.Window.SetBevelInner(bvLowered);
    EXPECT_EQ(Geometry(w.Window.Preview()).topLeft(), QPoint(2, 2));
    // Ruler sizes stay within 12 to 64.
    w.Window.SetRulerWidth(100);
    EXPECT_EQ(w.Window.RulerWidth(), 64);
}

// The columns of Image between Left and Right (exclusive) that hold dark
// ink in the rows Top to Bottom (exclusive): first and last, or -1, -1.
std::pair<int, int> InkColumns(const QImage& Image, int Left, int Right, int Top, int Bottom)
{
    int first = -1;
    int last = -1;
    for (int x = Left; x < Right; ++x)
        for (int y = Top; y < Bottom; ++y)
            if (qGray(Image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(LayoutWindowTest, EveryVerticalRulerLabelIsDrawnWhole)
{
    for (const int zoom : {100, 400}) {
        TWindow w;
        w.Window.SetUserSize(297, 210, 0, 0);
        w.Window.SetZoom(zoom);
        // Tall enough for the whole page at this zoom.
        w.Window.resize(400, w.Window.Preview()->PrintRect().Height() + 100);
        w.Window.ArrangeControls();
        const QImage bild = w.Window.grab().toImage();
        const TRect ruler = w.Window.VRulerRect();
        // The labels end 10 pixels before the ticks start.
        const int labelsRight = w.Window.Preview()->geometry().left() - 1 - 2 - 10;

        // The rows of each label's ink, top to bottom.
        std::vector<std::pair<int, int>> baender;
        for (int y = ruler.Top; y < ruler.Bottom; ++y) {
            if (InkColumns(bild, ruler.Left, labelsRight, y, y + 1).first < 0)
                continue;
            if (baender.empty() || baender.back().second < y - 1)
                baender.push_back({y, y});
            baender.back().second = y;
        }
        // Labels from 0 on, one every so many centimetres as the zoom
        // gives room for; two-digit ones among them.
        ASSERT_GE(baender.size(), 12u) << zoom;
        const double proZentimeter = 10 * w.Window.Preview()->ScaleY() * zoom / 100.0;
        const int schritt = int(std::lround((baender[2].first - baender[1].first) / proZentimeter));
        ASSERT_GE(schritt, 1) << zoom;
        for (size_t i = 0; i < baender.size(); ++i) {
            const auto [top, bottom] = baender[i];
            const auto [first, last] = InkColumns(bild, ruler.Left, labelsRight, top, bottom + 1);
            // Nothing reaches the ruler's left edge, where the clip cuts.
            EXPECT_GT(first, ruler.Left) << zoom << " % label " << i;
            // As wide as the label drawn on its own, give or take the
            // pixel its position rounds to.
            QImage allein(100, 40, QImage::Format_RGB32);
            allein.fill(Qt::white);
            QPainter painter(&allein);
            painter.setFont(w.Window.font());
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, 100, 40), Qt::AlignCenter, QString::number(int(i) * schritt));
            painter.end();
            const auto [aFirst, aLast] = InkColumns(allein, 0, 100, 0, 40);
            EXPECT_NEAR(last - first, aLast - aFirst, 1) << zoom << " % label " << i;
        }
    }
}

// The rows of Image between Top and Bottom (exclusive) that hold dark ink
// in the columns Left to Right (exclusive): first and last, or -1, -1.
std::pair<int, int> InkRows(const QImage& Image, int Left, int Right, int Top, int Bottom)
{
    int first = -1;
    int last = -1;
    for (int y = Top; y < Bottom; ++y)
        if (InkColumns(Image, Left, Right, y, y + 1).first >= 0) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

TEST(LayoutWindowTest, HorizontalRulerLabelsStandWholeAboveTheTicks)
{
    struct TFall {
        int Zoom;
        int PointSize;
    };
    // The desktop's font, and one as large as Linux desktops often use.
    const QFont desktop = QApplication::font();
    for (const TFall fall : {TFall{100, desktop.pointSize()}, TFall{400, desktop.pointSize()}, TFall{100, 14}}) {
        TWindow w;
        QFont font = desktop;
        font.setPointSize(fall.PointSize);
        w.Window.setFont(font);
        w.Window.SetUserSize(297, 210, 0, 0);
        w.Window.SetZoom(fall.Zoom);
        w.Window.resize(w.Window.Preview()->PrintRect().Width() + 100, 300);
        w.Window.ArrangeControls();
        const QImage bild = w.Window.grab().toImage();
        const TRect ruler = w.Window.HRulerRect();
        const QFontMetrics metrics(font);
        // The ticks' base lies the bevel and 2 pixels above the view's
        // client rectangle; the labels end 7 pixels above it.
        const int base = w.Window.Preview()->geometry().top() - 1 - w.Window.BevelWidth() - 2;
        const int labelsBottom = base - 7;
        EXPECT_GE(labelsBottom - metrics.height(), ruler.Top) << fall.Zoom << " % at " << fall.PointSize << " pt";

        // The columns of each label's ink, left to right; the gap between
        // two digits of one label is narrower than half a digit.
        const int ziffernLuecke = metrics.horizontalAdvance(QLatin1Char('0')) / 2;
        std::vector<std::pair<int, int>> baender;
        for (int x = ruler.Left; x < ruler.Right; ++x) {
            if (InkRows(bild, x, x + 1, ruler.Top, labelsBottom + 1).first < 0)
                continue;
            if (baender.empty() || baender.back().second < x - ziffernLuecke)
                baender.push_back({x, x});
            baender.back().second = x;
        }
        // Labels from 0 to 29 cm, one every so many centimetres as the
        // zoom gives room for.
        ASSERT_GE(baender.size(), 3u) << fall.Zoom << " % at " << fall.PointSize << " pt";
        const double proZentimeter = 10 * w.Window.Preview()->ScaleX() * fall.Zoom / 100.0;
        // Labels are centred on their ticks.
        const auto mitte = [&](size_t I) { return (baender[I].first + baender[I].second) / 2.0; };
        const int schritt = int(std::lround((mitte(2) - mitte(1)) / proZentimeter));
        ASSERT_GE(schritt, 1);
        for (size_t i = 0; i < baender.size(); ++i) {
            const auto [first, last] = baender[i];
            const auto [top, bottom] = InkRows(bild, first, last + 1, ruler.Top, labelsBottom + 1);
            // Nothing touches the ruler's top edge, where the clip cuts.
            EXPECT_GT(top, ruler.Top) << fall.Zoom << " % label " << i;
            QImage allein(100, 60, QImage::Format_RGB32);
            allein.fill(Qt::white);
            QPainter painter(&allein);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, 100, 60), Qt::AlignCenter, QString::number(int(i) * schritt));
            painter.end();
            const auto [aFirst, aLast] = InkColumns(allein, 0, 100, 0, 60);
            const auto [aTop, aBottom] = InkRows(allein, 0, 100, 0, 60);
            EXPECT_NEAR(last - first, aLast - aFirst, 1) << fall.Zoom << " % label " << i;
            EXPECT_EQ(bottom - top, aBottom - aTop) << fall.Zoom << " % label " << i;
        }
    }
}

TEST(LayoutWindowTest, EventsArriveFromTheOrigin)
{
    TWindow w;
    w.Window.SetOriginX(10);
    w.Window.SetOriginY(20);
    int x = 0;
    int y = 0;
    w.Window.OnLayoutMouseDown = [&](TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
        EXPECT_EQ(Sender, &w.Window);
        x = X, y = Y;
    };
    w.Window.Preview()->OnMouseDown(w.Window.Preview(), mbLeft, 0, 100, 300);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 100);
    w.Window.OnLayoutMouseUp = w.Window.OnLayoutMouseDown;
    w.Window.Preview()->OnMouseUp(w.Window.Preview(), mbLeft, 0, 150, 250);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 50);
    // Dropped files land where a click there would.
    TPoint drop;
    w.Window.OnDropFiles = [&](TObject*, const QStringList&, const TPoint& DropPos) { drop = DropPos; };
    w.Window.Preview()->OnDropFiles(w.Window.Preview(), {QStringLiteral("a.png")}, TPoint{150, 250});
    EXPECT_EQ(drop.X, 50);
    EXPECT_EQ(drop.Y, 50);
}

TEST(LayoutWindowTest, ZoomAndOptimalZoom)
{
    TWindow w;
    w.Window.SetZoom(30);
    EXPECT_EQ(w.Window.Zoom(), 50);
    EXPECT_EQ(w.Window.Preview()->Zoom(), 50);
    w.Window.SetUserSize(100, 200, 0, 0);
    EXPECT_EQ(w.Window.OptimalZoom(100, 100), 100);   // min(200 %, 100 %)
    EXPECT_EQ(w.Window.OptimalZoom(80, 40), 250);     // min(250 %, 250 %)
    w.Window.SetPrintScale(10);
    EXPECT_TRUE(w.Window.PtInLayoutRect(2000, 1000));
    EXPECT_FALSE(w.Window.PtInLayoutRect(2001, 0));
    EXPECT_FALSE(w.Window.PtInLayoutRect(0, -1));
}

TEST(LayoutWindowTest, RulerMarksFollowTheMouseInsideThePrintableArea)
{
    TWindow w;
    w.Window.SetPrintScale(10);
    w.Window.SetUserSize(100, 100, 0, 0);
    TPreview* view = w.Window.Preview();
    int moves = 0;
    w.Window.OnLayoutMouseMove = [&](TObject*, TShiftState, int, int) { ++moves; };
    view->OnMouseMove(view, 0, 500, 500);
    EXPECT_NE(w.Window.RulerMarkX(), TLayoutWindow::NoMark);
    EXPECT_NE(w.Window.RulerMarkY(), TLayoutWindow::NoMark);
    EXPECT_TRUE(view->MouseCapture());
    view->OnMouseMove(view, 0, 1500, 500);
    EXPECT_EQ(w.Window.RulerMarkX(), TLayoutWindow::NoMark);
    EXPECT_EQ(w.Window.RulerMarkY(), TLayoutWindow::NoMark);
    view->OnMouseMove(view, 0, 500, 500);
    view->OnMouseLeaving(view);
    EXPECT_EQ(w.Window.RulerMarkX(), TLayoutWindow::NoMark);
    EXPECT_EQ(moves, 3);
}

TEST(LayoutWindowTest, ScrollBarsMoveTheView)
{
    TWindow w;
    w.Window.SetZoom(400);
    TScrollBar95* bar = w.Window.VertScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->Max(), w.Window.Preview()->PrintRect().Height());
    EXPECT_EQ(bar->SmallChange(), w.Window.Preview()->height() / 10);
    w.Window.MouseWheelDown(0);
    EXPECT_EQ(w.Window.Preview()->OffsetV(), bar->SmallChange());
    w.Window.MouseWheelDown(ssShift);
    EXPECT_EQ(w.Window.Preview()->OffsetH(), w.Window.HorzScrollBar()->SmallChange());
    w.Window.MouseWheelUp(0);
    EXPECT_EQ(w.Window.Preview()->OffsetV(), 0);
    // While the thumb is tracked the view waits for its release.
    int32_t pos = 40;
    w.Window.VertScrollBarScroll(bar, scTrack, pos);
    EXPECT_EQ(w.Window.Preview()->OffsetV(), 0);
    w.Window.VertScrollBarScroll(bar, scEndScroll, pos);
    EXPECT_EQ(w.Window.Preview()->OffsetV(), 40);
    // Painting the frame with rulers does not disturb anything.
    w.Window.grab();
}
