/*
 * Tests for the printer object, each run over a printer system the test builds itself.
 * TListedPrinterSystem entries pair a name with an opener that makes a driver: a 300 dpi image
 * driver, a PDF driver writing to a chosen file, or no opener at all. The tests cover the mapping
 * between sheet sizes and paper codes, the life of a print job, the conversion between tenths of a
 * millimetre and pixels, the choice of printer, duplex, and copying a QPrinter's settings.
 * Failures are checked by the German message of the EPrinter each call raises, caught by
 * RaisedMessage.
 */
#include "printer_fixture.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/exceptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one printer per name. A name listed in WithoutSettings gets an empty opener, which makes
// it a printer without device settings; every other name opens a 300 dpi image driver. The empty
// default name means no system default is given.
std::unique_ptr<TPrinter> ListedPrinter(const QStringList& Names, const QStringList& WithoutSettings = {})
{
    std::vector<TListedPrinterSystem::TEntry> entries;
    for (const QString& name : Names) {
        TListedPrinterSystem::TOpen open;
        if (!WithoutSettings.contains(name))
            open = [] { return std::unique_ptr<TPrinterDriver>(std::make_unique<TImagePrinterDriver>(300)); };
        entries.push_back({name, open});
    }
    return std::make_unique<TPrinter>(false, std::make_unique<TListedPrinterSystem>(std::move(entries), QString()));
}

// Returns the message of an EPrinter that Call raises, or an empty string when Call returns
// normally. Other exception types are not caught and still fail the test.
template <class F>
QString RaisedMessage(F&& Call)
{
    try {
        Call();
    } catch (const EPrinter& e) {
        return e.Message();
    }
    return QString();
}

// Counts page objects in the raw file text, or returns -1 if the file cannot be opened. Latin-1
// maps each byte to one character. The negative lookahead rejects a following "s" or word
// character, so the page tree entry "/Type /Pages" and longer names are not counted.
int PdfPageCount(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

}  // namespace

// Paper sizes are in tenths of a millimetre. 2102 x 2968 is slightly under A4 and still counts as
// A4, while 2103 x 2970 is a tenth over and is unknown. The turned sheet 2970 x 2100 is also
// unknown, so only the upright order is matched. A zero size matches nothing.
TEST(SheetFormats, RecognisedByPaperSize)
{
    struct Case {
        int Width, Height;
        TSheetSize Expected;
    };
    for (const Case& c : {Case{2102, 2968, ssDIN_A4}, Case{2970, 2100, ssUnknown}, Case{3048, 4572, ssDIN_A3P},
                          Case{1478, 2102, ssDIN_A5}, Case{2103, 2970, ssUnknown}, Case{0, 0, ssUnknown}})
        EXPECT_EQ(SheetSizeOfPaper(c.Width, c.Height), c.Expected) << c.Width << " x " << c.Height;
    EXPECT_EQ(SheetSizeText(ssDIN_A4), QStringLiteral("DIN A4 (Blatt: 210 \u00D7 297 mm)"));
    EXPECT_EQ(SheetSizeText(ssDIN_A3P), QStringLiteral("DIN A3+ (Blatt: 305 \u00D7 457 mm)"));
    EXPECT_EQ(PrinterOrientationName(poLandscape), QStringLiteral("Querformat"));
}

TEST(SheetFormats, SettingTheSheetWritesPaperCodes)
{
    ImagePrinter printer(300);
    TPrinter& p = *printer.P;
    p.SetOrientation(poPortrait);
    struct Case {
        TSheetSize Size;
        int Code;
    };
    // Each sheet size writes its paper code and reads back as the same sheet size.
    for (const Case& c : {Case{ssDIN_A5, 11}, Case{ssDIN_A4, 9}, Case{ssDIN_A3, 8}, Case{ssDIN_A2, 66}}) {
        p.SetSheetSize(c.Size);
        EXPECT_EQ(p.PaperSize(), c.Code) << int(c.Size);
        EXPECT_EQ(p.SheetSize(), c.Size);
    }
    // SRA3 is written with code 256, and its sheet reads back as 3200 x 4500 tenths in portrait.
    p.SetSheetSize(ssDIN_SRA3);
    EXPECT_EQ(p.PaperSize(), 256);
    EXPECT_EQ(p.SheetSize(), ssDIN_SRA3);
    EXPECT_EQ(p.SheetWidth(), 3200);
    EXPECT_EQ(p.SheetHeight(), 4500);
    // Landscape keeps the paper; its sheet turns.
    p.SetOrientation(poLandscape);
    EXPECT_EQ(p.SheetSize(), ssDIN_SRA3);
    EXPECT_EQ(p.SheetWidth(), 4500);
    // Turning the sheet to landscape does not affect which sheet sizes are available, and code 9
    // still maps back to A4.
    EXPECT_TRUE(p.SheetSizeAvailable(ssDIN_A4));
    ASSERT_NE(p.FindPaperSize(9), nullptr);
    EXPECT_EQ(p.FindPaperSize(9)->psSheetSize, ssDIN_A4);
}

TEST(PrinterJobs, PagesOfAPdfJob)
{
    QTemporaryDir dir;
    const QString single = dir.filePath(QStringLiteral("eins.pdf"));
    const QString twice = dir.filePath(QStringLiteral("zwei.pdf"));
    QString file;
    std::vector<TListedPrinterSystem::TEntry> entries;
    // The opener reads file by reference when it runs. That is why file is set before
    // SetPrinterIndex(0) picks the entry, so the job writes to the new file.
    entries.push_back({QStringLiteral("PDF"), [&file] {
                           return std::unique_ptr<TPrinterDriver>(std::make_unique<TPdfPrinterDriver>(file));
                       }});
    TPrinter p(false, std::make_unique<TListedPrinterSystem>(std::move(entries), QString()));
    p.SetScaling(cscMM10);

    // A page break asked for after the last page leaves no empty page.
    file = single;
    p.SetPrinterIndex(0);
    p.BeginDoc();
    EXPECT_EQ(p.PageNumber(), 1);
    // A second BeginDoc while a job is running is refused, and the running job is left as it is.
    EXPECT_EQ(RaisedMessage([&] { p.BeginDoc(); }), QStringLiteral("Druckvorgang läuft"));
    p.PrintLine(100, 1000, 500, 5);
    p.NewPage(false);
    p.EndDoc();
    // PageNumber falls back to 0 once the job has ended.
    EXPECT_EQ(p.PageNumber(), 0);
    EXPECT_EQ(PdfPageCount(single), 1);

    // The next drawing starts the page that was asked for, once.
    file = twice;
    p.SetPrinterIndex(0);
    p.BeginDoc();
    p.PrintLine(100, 1000, 500, 5);
    // NewPage(false) only asks for a page. The page number has already moved to 2, and WantNewPage
    // stays set until something is drawn.
    p.NewPage(false);
    EXPECT_EQ(p.PageNumber(), 2);
    EXPECT_TRUE(p.WantNewPage());
    // Changing the scaling during a job is ignored; the scaling set before BeginDoc stays in
    // force.
    p.SetScaling(cscDot);
    EXPECT_EQ(p.Scaling(), cscMM10);
    // The first drawing starts the page that was asked for. The second drawing stays on that page,
    // so the file ends with exactly 2 pages.
    p.PrintLine(100, 1000, 500, 5);
    p.PrintLine(100, 1000, 700, 5);
    EXPECT_EQ(p.PageNumber(), 2);
    EXPECT_FALSE(p.PageIsEmpty());
    p.EndDoc();
    EXPECT_EQ(PdfPageCount(twice), 2);

    // Outside a job, both a page break and ending the job raise the same error.
    EXPECT_EQ(RaisedMessage([&] { p.NewPage(true); }), QStringLiteral("Der Drucker druckt aktuell nicht"));
    EXPECT_EQ(RaisedMessage([&] { p.EndDoc(); }), QStringLiteral("Der Drucker druckt aktuell nicht"));
}

TEST(PrinterJobs, AbortEndsTheJob)
{
    // The driver is given 100 dpi.
    ImagePrinter printer(100);
    TPrinter& p = *printer.P;
    p.BeginDoc();
    p.PrintLine(0, 100, 100, 1);
    // After Abort, no page has reached the driver and the printer is idle, not still marked as
    // aborted. A new job can start right away.
    p.Abort();
    EXPECT_FALSE(p.Printing());
    EXPECT_FALSE(p.Aborted());
    EXPECT_TRUE(printer.Driver->Pages().empty());
    p.BeginDoc();
    // A forced page break keeps the empty first page, so the driver receives 2 pages even though
    // nothing was drawn.
    p.NewPage(true);
    p.EndDoc();
    EXPECT_EQ(printer.Driver->Pages().size(), 2u);
}

// At 300 dpi, one tenth of a millimetre is 300/254 pixels. An A4 width of 2100 tenths gives 2480
// pixels. The rectangle from 100 to 1100 across and 100 to 600 down maps to 118.1..1299.2 by
// 118.1..708.7 pixels. The checks below therefore expect columns 118..1299 and rows 118..708 to be
// covered, with the next pixel outside each edge left clear.
TEST(PrinterCoordinates, TenthsOfAMillimetreFromTheSheetCorner)
{
    ImagePrinter printer(300);
    TPrinter& p = *printer.P;
    p.SetOrientation(poPortrait);
    p.SetSheetSize(ssDIN_A4);
    p.SetScaling(cscMM10);
    EXPECT_EQ(p.SheetWidth(), 2100);
    EXPECT_EQ(p.PrintableRect(), (TRect{0, 0, 2100, 2970}));
    p.BeginDoc();
    {
        // The graphics object exists only for the fill and ends before the page break.
        TMyGraphics g(&p, false);
        TGPSolidBrush black(0xFF000000);
        g.FillRectangle(&black, 100.0f, 100.0f, 1000.0f, 500.0f);
    }
    p.NewPage(false);
    p.PrintLine(0, 2000, 600, 1);
    p.EndDoc();
    ASSERT_EQ(printer.Driver->Pages().size(), 2u);
    // Anti-aliased edges: a pixel counts as covered by more than a fifth.
    const QImage& rect = printer.Page(0);
    // A pixel counts as covered when its gray value is below 200 of 255.
    const auto covered = [&rect](int x, int y) { return qGray(rect.pixel(x, y)) < 200; };
    EXPECT_EQ(rect.width(), 2480);
    for (int y : {150, 400, 690}) {
        EXPECT_TRUE(covered(118, y)) << y;
        EXPECT_TRUE(covered(1299, y)) << y;
        EXPECT_FALSE(covered(117, y)) << y;
        EXPECT_FALSE(covered(1300, y)) << y;
    }
    for (int x : {150, 700, 1280}) {
        EXPECT_TRUE(covered(x, 118)) << x;
        EXPECT_TRUE(covered(x, 708)) << x;
        EXPECT_FALSE(covered(x, 117)) << x;
        EXPECT_FALSE(covered(x, 709)) << x;
    }
    // Page 1 holds only the line. Height 600 maps to row 708, as the rectangle's bottom edge does.
    // The rows on either side stay white, so the line is one pixel high.
    const QImage& line = printer.Page(1);
    EXPECT_FALSE(IsWhite(line, 1000, 708));
    EXPECT_TRUE(IsWhite(line, 1000, 707));
    EXPECT_TRUE(IsWhite(line, 1000, 709));
}

TEST(PrinterChoice, SelectionAndFirstUsablePrinter)
{
    // Selection passes over the first printer and settles on Laser.
    auto p = ListedPrinter({QStringLiteral("Fax Büro"), QStringLiteral("Laser")});
    EXPECT_TRUE(SelectFirstUsablePrinter(*p));
    EXPECT_EQ(p->PrinterName(), QStringLiteral("Laser"));
    EXPECT_EQ(RaisedMessage([&] { p->SetPrinterIndex(5); }),
              QStringLiteral("Druckerindex außerhalb des zulässigen Bereichs"));
    EXPECT_EQ(RaisedMessage([&] { p->SetPrinterIndex(-2); }),
              QStringLiteral("Druckerindex außerhalb des zulässigen Bereichs"));

    // Kaputt has no device settings, so selection falls to index 1. Chosen explicitly, Kaputt is
    // not valid. Reading a setting and starting a job raise different messages.
    auto broken = ListedPrinter({QStringLiteral("Kaputt"), QStringLiteral("Tinte")}, {QStringLiteral("Kaputt")});
    EXPECT_TRUE(SelectFirstUsablePrinter(*broken));
    EXPECT_EQ(broken->PrinterIndex(), 1);
    broken->SetPrinterIndex(0);
    EXPECT_FALSE(PrinterValid(*broken));
    EXPECT_EQ(RaisedMessage([&] { broken->Orientation(); }),
              QStringLiteral("Operation auf ausgewähltem Drucker nicht verfügbar"));
    EXPECT_EQ(RaisedMessage([&] { broken->BeginDoc(); }), QStringLiteral("Ausgewählter Drucker ist ungültig"));

    // No printers: creating the object is fine, needing one is not.
    auto none = ListedPrinter({});
    EXPECT_FALSE(SelectFirstUsablePrinter(*none));
    EXPECT_FALSE(PrinterValid(*none));
    // With no printers, reading the index itself raises an error.
    EXPECT_EQ(RaisedMessage([&] { none->PrinterIndex(); }),
              QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
}

TEST(PrinterChoice, DefaultPrinterByNameElseTheLast)
{
    // The entries have no openers. Only the choice of the default index is tested here.
    const auto make = [](const QString& Default) {
        std::vector<TListedPrinterSystem::TEntry> entries;
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            entries.push_back({QString::fromLatin1(name), nullptr});
        return TPrinter(false, std::make_unique<TListedPrinterSystem>(std::move(entries), Default));
    };
    // The default name matches regardless of case, so "beta" picks Beta. An unknown or empty name
    // falls back to the last entry, index 2.
    EXPECT_EQ(make(QStringLiteral("beta")).PrinterIndex(), 1);
    EXPECT_EQ(make(QStringLiteral("Delta")).PrinterIndex(), 2);
    EXPECT_EQ(make(QString()).PrinterIndex(), 2);
}

TEST(PrinterSettings, DuplexIsTestedWithoutChangingIt)
{
    ImagePrinter simplex(100);
    // A driver offering only DuplexNone cannot duplex. Duplex still reports pdCanDuplex, even
    // during a job that asked for duplex.
    EXPECT_FALSE(simplex.P->CanDuplex());
    EXPECT_EQ(simplex.P->Duplex(), pdCanDuplex);
    simplex.P->BeginDoc(QStringLiteral("Kalender"), true);
    EXPECT_EQ(simplex.P->Duplex(), pdCanDuplex);
    simplex.P->EndDoc();

    ImagePrinter shortSide(100, {QPrinter::DuplexNone, QPrinter::DuplexShortSide});
    EXPECT_TRUE(shortSide.P->CanDuplex());
    EXPECT_EQ(shortSide.P->Duplex(), pdCanDuplex);
    // Asking for duplex at BeginDoc switches a short-side driver to pdDuplexHorizontal for that
    // job only. A later job that does not ask for duplex is back at pdCanDuplex.
    shortSide.P->BeginDoc(QStringLiteral("Kalender"), true);
    EXPECT_EQ(shortSide.P->Duplex(), pdDuplexHorizontal);
    EXPECT_EQ(shortSide.P->Title(), QStringLiteral("Kalender"));
    shortSide.P->EndDoc();
    shortSide.P->BeginDoc(QStringLiteral("Kalender"), false);
    EXPECT_EQ(shortSide.P->Duplex(), pdCanDuplex);
    shortSide.P->EndDoc();
}

TEST(PrinterSettings, ScalingConvertsMarginsAndBorders)
{
    ImagePrinter printer(300);
    TPrinter& p = *printer.P;
    p.SetOrientation(poPortrait);
    p.SetSheetSize(ssDIN_A4);
    // The bounds are in pixels: 300 left, 150 top, 600 right and 1200 bottom, on an A4 sheet of
    // 2480 x 3508 pixels at 300 dpi.
    p.SetPrintBounds(int32_t(300), 150, 600, 1200);  // pixels
    EXPECT_EQ(p.PrintRect(), (TRect{300, 150, 2480 - 600, 3508 - 1200}));
    // In tenths of a millimetre, each pixel value becomes value x 254 / 300. So 300 -> 254, 150 ->
    // 127, 600 -> 508 and 1200 -> 1016. The centre is the midpoint of left 254 and right 2100 -
    // 508 = 1592.
    p.SetScaling(cscMM10);
    EXPECT_EQ(p.MarginLeft(), 254);
    EXPECT_EQ(p.MarginTop(), 127);
    EXPECT_EQ(p.PageWidth(), 2100);
    EXPECT_EQ(p.PrintRect(), (TRect{254, 127, 2100 - 508, 2970 - 1016}));
    EXPECT_EQ(p.PrintCenter(), (254 + 1592) / 2);
    p.SetScaling(cscDot);
    EXPECT_EQ(p.MarginLeft(), 300);
    EXPECT_EQ(p.PageWidth(), 2480);
    p.SetCopies(3);
    EXPECT_EQ(p.Copies(), 3);
}

TEST(PrinterSettings, TakesOverTheSettingsOfAPrintDialog)
{
    ImagePrinter printer(300, {QPrinter::DuplexNone, QPrinter::DuplexLongSide});
    TPrinter& p = *printer.P;
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setPageSize(QPageSize(QPageSize::A3));
    chosen.setPageOrientation(QPageLayout::Portrait);
    chosen.setCopyCount(4);
    // Sheet size, orientation and copy count are taken from the dialog's QPrinter. The selected
    // printer stays the image printer "Bild", and A3 portrait is 2970 tenths wide.
    p.TakeOverSettings(chosen);
    EXPECT_EQ(p.SheetSize(), ssDIN_A3);
    EXPECT_EQ(p.Orientation(), poPortrait);
    EXPECT_EQ(p.Copies(), 4);
    EXPECT_EQ(p.SheetWidth(), 2970);
    EXPECT_EQ(p.PrinterName(), QStringLiteral("Bild"));
}
