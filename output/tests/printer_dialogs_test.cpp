/*
 * Tests the printer info dialog and the printer selection dialog against two listed printers, a
 * PDF driver and an image driver. WhenShown queues a callback on the event loop that finds the
 * open modal dialog, acts on it and closes it with OK, so the static Execute calls finish without
 * user input. Each test builds its own printer with its PDF target in a temporary directory.
 */
#include "printer_fixture.h"

#include "controls/data_combo_box.h"
#include "output/printer/dlg_printer_info.h"
#include "output/printer/dlg_select_printer.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// "PDF": A4 at 300 dpi with 5 mm margins; "Bild": pictures at 100 dpi
// without margins, the default printer.
std::unique_ptr<TPrinter> ZweiDrucker(const QString& PdfFile)
{
    // Each entry pairs a name with a factory that builds a fresh driver; the PDF driver gets 300
    // dpi, A4 and 5 mm margins before it is returned.
    std::vector<TListedPrinterSystem::TEntry> entries;
    entries.push_back({QStringLiteral("PDF"), [PdfFile] {
                           auto driver = std::make_unique<TPdfPrinterDriver>(PdfFile);
                           driver->Settings().setResolution(300);
                           driver->Settings().setPageSize(QPageSize(QPageSize::A4));
                           driver->Settings().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
                           return std::unique_ptr<TPrinterDriver>(std::move(driver));
                       }});
    entries.push_back({QStringLiteral("Bild"), [] {
                           return std::unique_ptr<TPrinterDriver>(std::make_unique<TImagePrinterDriver>(100));
                       }});
    // Bild is named as the system's default printer.
    return std::make_unique<TPrinter>(true,
                                      std::make_unique<TListedPrinterSystem>(std::move(entries), QStringLiteral("Bild")));
}

template <class Dialog>
void WhenShown(std::function<void(Dialog*)> Act)
{
    // A zero-delay single shot runs only once control reaches an event loop, which by then is the
    // dialog's modal loop, so activeModalWidget finds the dialog.
    QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Act(dialog);
        // Closing with mrOk makes Execute report acceptance.
        dialog->SetModalResult(mrOk);
    });
}

TEST(PrinterDialogs, TechnologyNames)
{
    // The names come in German; 7 and -1 give an empty string.
    EXPECT_EQ(PrinterTechnologyName(0), QStringLiteral("Plotter"));
    EXPECT_EQ(PrinterTechnologyName(2), QStringLiteral("Raster-Drucker"));
    EXPECT_EQ(PrinterTechnologyName(6), QStringLiteral("Display File"));
    EXPECT_EQ(PrinterTechnologyName(7), QString());
    EXPECT_EQ(PrinterTechnologyName(-1), QString());
}

TEST(PrinterDialogs, InfoShowsBothOrientationsAndLeavesTheOrientation)
{
    QTemporaryDir dir;
    auto printer = ZweiDrucker(dir.filePath(QStringLiteral("x.pdf")));
    printer->SetPrinterName(QStringLiteral("PDF"));
    printer->SetOrientation(poLandscape);
    // 5 mm at 300 dpi are 59.06 pixels, not the 58 of Qt's whole points.
    EXPECT_EQ(printer->PhysOffsetX(), 59);

    // Landscape shows as a 90° rotation. Both orientations' sizes are listed whatever the current
    // one is, and the printer's orientation is unchanged afterwards.
    TDlgPrinterInfo dialog(*printer);
    dialog.FillPrinters();
    EXPECT_EQ(dialog.CBDrucker->Text(), QStringLiteral("PDF"));
    EXPECT_EQ(dialog.TxtType->text(), QStringLiteral("Raster-Drucker"));
    EXPECT_EQ(dialog.TxtDrehung->text(), QStringLiteral("90°"));
    const TDlgPrinterInfo::TWerte& h = dialog.Hochformat;
    EXPECT_EQ(h.Breite->text(), QStringLiteral("210 mm"));
    EXPECT_EQ(h.Hoehe->text(), QStringLiteral("297 mm"));
    // The printable width is 210 mm less two 5 mm margins, 200 mm.
    EXPECT_EQ(h.DruckBreite->text(), QStringLiteral("200 mm"));
    // 300 / 25.4 gives 11.81 pixels per mm, written with a decimal comma.
    EXPECT_EQ(h.HAufloesung->text(), QStringLiteral("300 DPI / 11,81 Px/mm"));
    EXPECT_EQ(h.VAufloesung->text(), QStringLiteral("300 DPI / 11,81 Px/mm"));
    EXPECT_EQ(h.RandOben->text(), QStringLiteral(" 5,00 mm"));
    EXPECT_EQ(h.RandLinks->text(), QStringLiteral(" 5,00 mm"));
    EXPECT_EQ(dialog.Querformat.Breite->text(), QStringLiteral("297 mm"));
    EXPECT_EQ(dialog.Querformat.Hoehe->text(), QStringLiteral("210 mm"));
    EXPECT_EQ(dialog.Querformat.RandOben->text(), QStringLiteral(" 5,00 mm"));
    EXPECT_EQ(printer->Orientation(), poLandscape);
}

TEST(PrinterDialogs, InfoChoosingAnotherPrinterKeepsIt)
{
    QTemporaryDir dir;
    auto printer = ZweiDrucker(dir.filePath(QStringLiteral("x.pdf")));
    printer->SetPrinterName(QStringLiteral("PDF"));
    WhenShown<TDlgPrinterInfo>([](TDlgPrinterInfo* Dialog) {
        const int bild = Dialog->CBDrucker->findText(QStringLiteral("Bild"));
        Dialog->CBDrucker->setCurrentIndex(bild);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to make the
        // dialog reload its values.
        emit Dialog->CBDrucker->activated(bild);
        // 100 / 25.4 gives 3.94, padded to the same width as 11.81.
        EXPECT_EQ(Dialog->Hochformat.HAufloesung->text(), QStringLiteral("100 DPI /  3,94 Px/mm"));
        EXPECT_EQ(Dialog->Hochformat.RandLinks->text(), QStringLiteral(" 0,00 mm"));
    });
    // Accepting the dialog keeps the printer chosen in it.
    EXPECT_TRUE(TDlgPrinterInfo::Execute(*printer));
    EXPECT_EQ(printer->PrinterName(), QStringLiteral("Bild"));
}

TEST(PrinterDialogs, ChoiceDialogPagesAndResult)
{
    QTemporaryDir dir;
    auto printer = ZweiDrucker(dir.filePath(QStringLiteral("x.pdf")));
    printer->SetPrinterName(QStringLiteral("PDF"));

    // Closed untouched: the printer selected before, listed in sorted order.
    WhenShown<TDlgSelectPrinter>([](TDlgSelectPrinter* Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Bevorzugter Drucker nicht gefunden!"));
        EXPECT_EQ(Dialog->Notebook1->currentWidget()->objectName(), QStringLiteral("Vorlage"));
        EXPECT_EQ(Dialog->CBDrucker->itemText(0), QStringLiteral("Bild"));
        EXPECT_EQ(Dialog->CBDrucker->itemText(1), QStringLiteral("PDF"));
    });
    // Without a preferred name the dialog opens on the Vorlage page and returns the current
    // printer.
    EXPECT_EQ(TDlgSelectPrinter::Execute(*printer), QStringLiteral("PDF"));
    EXPECT_EQ(printer->PrinterName(), QStringLiteral("PDF"));

    // With a missing preferred name, the name appears quoted on the Layout page, and the printer
    // picked in the dialog becomes both the result and the printer's selection.
    WhenShown<TDlgSelectPrinter>([](TDlgSelectPrinter* Dialog) {
        EXPECT_EQ(Dialog->Notebook1->currentWidget()->objectName(), QStringLiteral("Layout"));
        EXPECT_EQ(Dialog->LbDrucker->text(), QStringLiteral("\"Laser im Büro\""));
        Dialog->CBDrucker->SetText(QStringLiteral("Bild"));
    });
    EXPECT_EQ(TDlgSelectPrinter::Execute(*printer, QStringLiteral("Laser im Büro")), QStringLiteral("Bild"));
    EXPECT_EQ(printer->PrinterName(), QStringLiteral("Bild"));
}

}  // namespace
